#include "shapes/catalogue/catalogue_registry.h"

#include "shapes/catalogue/catalogue_builders.h"

#include <array>

namespace {

const std::array CatalogueTable{
    TCatalogueBuilder{esfKarteKaro1, AddFormKarteKaro1},
    TCatalogueBuilder{esfEisTueteO, AddFormEisTueteO},
    TCatalogueBuilder{esfEisTueteR, AddFormEisTueteR},
    TCatalogueBuilder{esfEisTueteU, AddFormEisTueteU},
    TCatalogueBuilder{esfEisTueteL, AddFormEisTueteL},
    TCatalogueBuilder{esfSehnen5EckO, AddFormSehnen5EckO},
    TCatalogueBuilder{esfSehnen5EckR, AddFormSehnen5EckR},
    TCatalogueBuilder{esfSehnen5EckU, AddFormSehnen5EckU},
    TCatalogueBuilder{esfSehnen5EckL, AddFormSehnen5EckL},
    TCatalogueBuilder{esfKreuz03, AddFormKreuz03},
    TCatalogueBuilder{esfKreuz04, AddFormKreuz04},
    TCatalogueBuilder{esfKreuz05, AddFormKreuz05},
    TCatalogueBuilder{esfKreuz06, AddFormKreuz06},
    TCatalogueBuilder{esfKreuz07, AddFormKreuz07},
    TCatalogueBuilder{esfKreuz08, AddFormKreuz08},
    TCatalogueBuilder{esfKreuz09, AddFormKreuz09},
    TCatalogueBuilder{esfKreuz10, AddFormKreuz10},
    TCatalogueBuilder{esfSichelLinks, AddFormSichelLinks},
    TCatalogueBuilder{esfSichelRechts, AddFormSichelRechts},
    TCatalogueBuilder{esfSichelOben, AddFormSichelOben},
    TCatalogueBuilder{esfSichelUnten, AddFormSichelUnten},
};

}  // namespace

std::span<const TCatalogueBuilder> CatalogueBuilders()
{
    return CatalogueTable;
}

void RegisterCatalogueForms()
{
    for (const TCatalogueBuilder& entry : CatalogueTable)
        TGPExtPolygon::RegisterClipFormBuilder(entry.Form, entry.Builder);
}
