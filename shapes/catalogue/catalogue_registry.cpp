/*
 * Pairs catalogue and composite form numbers with their builder functions in two constant tables,
 * then installs them in the form dispatchers. Rows of CatalogueTable hold builders that fill one
 * TGPExtPolygon outline, and RegisterCatalogueForms passes them to
 * TGPExtPolygon::RegisterClipFormBuilder. Rows of CompositeTable hold builders that fill a
 * TGPExtPolygons shape of several outlines, and go to
 * TGPExtPolygons::RegisterCompositeFormBuilder. The same tables back the read-only views
 * CatalogueBuilders and CompositeBuilders, so one added row is both registered and listed.
 */
#include "shapes/catalogue/catalogue_registry.h"

#include "shapes/catalogue/catalogue_builders.h"
#include "shapes/catalogue/composite_builders.h"

#include <array>

namespace {

// std::array deduces its element type and length from the rows, so a new row needs no size change,
// but it must be a TCatalogueBuilder whose builder takes one TGPExtPolygon&. The anonymous
// namespace keeps the table private to this file; other files reach it only through
// CatalogueBuilders. Only forms with a row here are installed. For example, AddFormKarteKreuz1 is
// declared in catalogue_builders.h but has no row, so RegisterCatalogueForms never registers it.
// The header describes CatalogueBuilders as being in form order, so a new row belongs at its
// form's place rather than at the end.
const std::array CatalogueTable{
    TCatalogueBuilder{esfKarteKaro1, AddFormKarteKaro1},
    TCatalogueBuilder{esfTropfen, AddFormTropfen},
    TCatalogueBuilder{esfEisTueteO, AddFormEisTueteO},
    TCatalogueBuilder{esfEisTueteR, AddFormEisTueteR},
    TCatalogueBuilder{esfEisTueteU, AddFormEisTueteU},
    TCatalogueBuilder{esfEisTueteL, AddFormEisTueteL},
    TCatalogueBuilder{esfSehnen5EckO, AddFormSehnen5EckO},
    TCatalogueBuilder{esfSehnen5EckR, AddFormSehnen5EckR},
    TCatalogueBuilder{esfSehnen5EckU, AddFormSehnen5EckU},
    TCatalogueBuilder{esfSehnen5EckL, AddFormSehnen5EckL},
    TCatalogueBuilder{esfBaum01, AddFormBaum01},
    TCatalogueBuilder{esfKarteKaro2, AddFormKarteKaro2},
    TCatalogueBuilder{esfEi1Oben, AddFormEi1Oben},
    TCatalogueBuilder{esfEi1Rechts, AddFormEi1Rechts},
    TCatalogueBuilder{esfEi1Unten, AddFormEi1Unten},
    TCatalogueBuilder{esfEi1Links, AddFormEi1Links},
    TCatalogueBuilder{esfEi2Oben, AddFormEi2Oben},
    TCatalogueBuilder{esfEi2Rechts, AddFormEi2Rechts},
    TCatalogueBuilder{esfEi2Unten, AddFormEi2Unten},
    TCatalogueBuilder{esfEi2Links, AddFormEi2Links},
    TCatalogueBuilder{esfEi3Oben, AddFormEi3Oben},
    TCatalogueBuilder{esfEi3Rechts, AddFormEi3Rechts},
    TCatalogueBuilder{esfEi3Unten, AddFormEi3Unten},
    TCatalogueBuilder{esfEi3Links, AddFormEi3Links},
    TCatalogueBuilder{esfMondAb, AddFormMondAb},
    TCatalogueBuilder{esfMondZu, AddFormMondZu},
    TCatalogueBuilder{esfTropfen2, AddFormTropfen2},
    TCatalogueBuilder{esfSpielfigur, AddFormSpielfigur},
    TCatalogueBuilder{esfBlitzR, AddFormBlitzR},
    TCatalogueBuilder{esfBlitzL, AddFormBlitzL},
    TCatalogueBuilder{esfFlugzeug1R, AddFormFlugzeug1R},
    TCatalogueBuilder{esfFlugzeug1L, AddFormFlugzeug1L},
    TCatalogueBuilder{esfPfeil02O, AddFormPfeil02O},
    TCatalogueBuilder{esfPfeil02OR, AddFormPfeil02OR},
    TCatalogueBuilder{esfPfeil02R, AddFormPfeil02R},
    TCatalogueBuilder{esfPfeil02UR, AddFormPfeil02UR},
    TCatalogueBuilder{esfPfeil02U, AddFormPfeil02U},
    TCatalogueBuilder{esfPfeil02UL, AddFormPfeil02UL},
    TCatalogueBuilder{esfPfeil02L, AddFormPfeil02L},
    TCatalogueBuilder{esfPfeil02OL, AddFormPfeil02OL},
    TCatalogueBuilder{esfPfeil03O, AddFormPfeil03O},
    TCatalogueBuilder{esfPfeil03OR, AddFormPfeil03OR},
    TCatalogueBuilder{esfPfeil03R, AddFormPfeil03R},
    TCatalogueBuilder{esfPfeil03UR, AddFormPfeil03UR},
    TCatalogueBuilder{esfPfeil03U, AddFormPfeil03U},
    TCatalogueBuilder{esfPfeil03UL, AddFormPfeil03UL},
    TCatalogueBuilder{esfPfeil03L, AddFormPfeil03L},
    TCatalogueBuilder{esfPfeil03OL, AddFormPfeil03OL},
    TCatalogueBuilder{esfKreuzX, AddFormKreuzX},
    TCatalogueBuilder{esfKissen, AddFormKissen},
    TCatalogueBuilder{esfBlitz2L, AddFormBlitz2L},
    TCatalogueBuilder{esfBlitz2R, AddFormBlitz2R},
    TCatalogueBuilder{esfSchild09, AddFormSchild09},
    TCatalogueBuilder{esfSchild13, AddFormSchild13},
    TCatalogueBuilder{esfSchild27, AddFormSchild27},
    TCatalogueBuilder{esfSchild29, AddFormSchild29},
    TCatalogueBuilder{esfSchild32, AddFormSchild32},
    TCatalogueBuilder{esfKaro, AddFormKaro},
    TCatalogueBuilder{esfRunderPfeilO, AddFormRunderPfeilO},
    TCatalogueBuilder{esfRunderPfeilR, AddFormRunderPfeilR},
    TCatalogueBuilder{esfRunderPfeilU, AddFormRunderPfeilU},
    TCatalogueBuilder{esfRunderPfeilL, AddFormRunderPfeilL},
    TCatalogueBuilder{esfGedellterPfeilO, AddFormGedellterPfeilO},
    TCatalogueBuilder{esfGedellterPfeilR, AddFormGedellterPfeilR},
    TCatalogueBuilder{esfGedellterPfeilU, AddFormGedellterPfeilU},
    TCatalogueBuilder{esfGedellterPfeilL, AddFormGedellterPfeilL},
    TCatalogueBuilder{esfHerz, AddFormHerz},
    TCatalogueBuilder{esfStern105, AddFormStern105},
    TCatalogueBuilder{esfStern106, AddFormStern106},
    TCatalogueBuilder{esfStern107, AddFormStern107},
    TCatalogueBuilder{esfStern108, AddFormStern108},
    TCatalogueBuilder{esfStern109, AddFormStern109},
    TCatalogueBuilder{esfStern110, AddFormStern110},
    TCatalogueBuilder{esfStern111, AddFormStern111},
    TCatalogueBuilder{esfStern112, AddFormStern112},
    TCatalogueBuilder{esfStern113, AddFormStern113},
    TCatalogueBuilder{esfStern114, AddFormStern114},
    TCatalogueBuilder{esfStern116, AddFormStern116},
    TCatalogueBuilder{esfStern117, AddFormStern117},
    TCatalogueBuilder{esfBlume03, AddFormBlume03},
    TCatalogueBuilder{esfBlume04, AddFormBlume04},
    TCatalogueBuilder{esfSprechBlase07, AddFormSprechBlase07},
    TCatalogueBuilder{esfSprechBlase08, AddFormSprechBlase08},
    TCatalogueBuilder{esfSprechBlase09, AddFormSprechBlase09},
    TCatalogueBuilder{esfSprechBlase10, AddFormSprechBlase10},
    TCatalogueBuilder{esfSprechBlase11, AddFormSprechBlase11},
    TCatalogueBuilder{esfSprechBlase12, AddFormSprechBlase12},
    TCatalogueBuilder{esfSprechBlase13, AddFormSprechBlase13},
    TCatalogueBuilder{esfSprechBlase14, AddFormSprechBlase14},
    TCatalogueBuilder{esfSprechBlase15, AddFormSprechBlase15},
    TCatalogueBuilder{esfSprechBlase16, AddFormSprechBlase16},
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
    TCatalogueBuilder{esfForm11, AddFormForm11},
    TCatalogueBuilder{esfForm12, AddFormForm12},
    TCatalogueBuilder{esfForm13, AddFormForm13},
    TCatalogueBuilder{esfForm14, AddFormForm14},
    TCatalogueBuilder{esfForm15, AddFormForm15},
    TCatalogueBuilder{esfForm16, AddFormForm16},
    TCatalogueBuilder{esfForm17, AddFormForm17},
};

// This works like CatalogueTable, but for builders that take the whole TGPExtPolygons shape. Only
// the first nine composite builders declared in composite_builders.h have rows here, from
// AddFormSternSymbol1 to AddFormBlume08. Each later declaration needs a row of its own before
// RegisterCatalogueForms will install it.
const std::array CompositeTable{
    TCompositeBuilder{esfSternSymbol1, AddFormSternSymbol1},
    TCompositeBuilder{esfAusrufeZchn1, AddFormAusrufeZchn1},
    TCompositeBuilder{esfSymbol02, AddFormSymbol02},
    TCompositeBuilder{esfRadioAktiv, AddFormRadioAktiv},
    TCompositeBuilder{esfMaennlich, AddFormMaennlich},
    TCompositeBuilder{esfSanduhr, AddFormSanduhr},
    TCompositeBuilder{esfWolkeBlitz, AddFormWolkeBlitz},
    TCompositeBuilder{esfSiebenRauten, AddFormSiebenRauten},
    TCompositeBuilder{esfBlume08, AddFormBlume08},
};

}  // namespace

// Returns a view of CatalogueTable through the implicit conversion from std::array to
// std::span<const T>. The table is a namespace-scope constant that lives until the program ends,
// so the span stays valid for any caller. Callers can read rows but not change them.
std::span<const TCatalogueBuilder> CatalogueBuilders()
{
    return CatalogueTable;
}

// Returns a view of CompositeTable in the same way as CatalogueBuilders, with the same lifetime
// and the same read-only access.
std::span<const TCompositeBuilder> CompositeBuilders()
{
    return CompositeTable;
}

// Walks both tables once and hands each form number and its builder to the matching dispatcher,
// composite forms first. Nothing here records that the function has run, so the effect of a second
// call rests on the two Register functions. The header requires one call at program start, before
// any outline is built.
void RegisterCatalogueForms()
{
    // Each composite form goes to TGPExtPolygons, whose builders produce a shape made of several
    // outlines.
    for (const TCompositeBuilder& entry : CompositeTable)
        TGPExtPolygons::RegisterCompositeFormBuilder(entry.Form, entry.Builder);
    // Each single-outline form goes to TGPExtPolygon as a clip form builder, keyed by its form
    // number just like the composite rows.
    for (const TCatalogueBuilder& entry : CatalogueTable)
        TGPExtPolygon::RegisterClipFormBuilder(entry.Form, entry.Builder);
}
