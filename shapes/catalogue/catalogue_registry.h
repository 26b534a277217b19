#pragma once

// Installs the builders of the catalogue forms in the form dispatcher, by
// form number. Run once at program start, before any outline is built.

#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"

#include <span>

struct TCatalogueBuilder {
    TGPExtShapeForm Form;
    TClipFormBuilder Builder;
};

struct TCompositeBuilder {
    TGPExtShapeForm Form;
    TCompositeFormBuilder Builder;
};

// Every catalogue builder that exists, in form order.
std::span<const TCatalogueBuilder> CatalogueBuilders();
// Every composite builder that exists, in form order.
std::span<const TCompositeBuilder> CompositeBuilders();

void RegisterCatalogueForms();
