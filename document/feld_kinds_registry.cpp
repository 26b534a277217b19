/*
 * Keeps a lazily built table of one optional factory entry per object kind, seeded with the area
 * and group kinds. Callers replace, drop or look up entries by kind through the three functions
 * below.
 */
#include "document/feld_kinds_registry.h"

#include "document/feld_flaeche.h"
#include "document/feld_gruppe.h"

#include <array>
#include <optional>

namespace {

std::array<std::optional<TFeldKindEntry>, FeldTypeCount>& Registry()
{
    // The table is built by this lambda on the first call, so the two seeded entries exist before
    // any register, unregister or find. Every other slot starts empty.
    static std::array<std::optional<TFeldKindEntry>, FeldTypeCount> registry = [] {
        std::array<std::optional<TFeldKindEntry>, FeldTypeCount> r;
        r[ftFlaeche] = TFeldKindEntry{
            [](TPreviewBase* Preview) -> std::unique_ptr<TFeldBasis> {
                return std::make_unique<TFeldFlaeche>(nullptr, Preview, 0.0f, 0.0f);
            },
            &TFeldFlaeche::CreateClone, &TFeldFlaeche::CreateCopy};
        r[ftGruppe] = TFeldKindEntry{
            [](TPreviewBase* Preview) -> std::unique_ptr<TFeldBasis> { return std::make_unique<TFeldGruppe>(Preview); },
            &TFeldGruppe::CreateClone, &TFeldGruppe::CreateCopy};
        return r;
    }();
    return registry;
}

}  // namespace

TFeldTypes FelderKinds()
{
    return {ftGruppe, ftBild,     ftFlaeche,   ftForm,  ftLinie,      ftGrafik,      ftObjekt,
            ftDynRahmen, ftNotizen, ftMengenText, ftShape, ftGrafikText, ftPassepartout};
}

bool RegisterFeldKind(TFeldType Kind, TFeldKindEntry Entry)
{
    // The bounds check runs before any indexing. A kind in range but not listed by FelderKinds, or
    // an entry lacking any of its three factories, leaves the table as it was.
    if (Kind >= FeldTypeCount || !FelderKinds().Contains(Kind) || !Entry.Create || !Entry.Clone || !Entry.Copy)
        return false;
    Registry()[Kind] = std::move(Entry);
    return true;
}

void UnregisterFeldKind(TFeldType Kind)
{
    if (Kind < FeldTypeCount)
        Registry()[Kind].reset();
}

const TFeldKindEntry* FindFeldKind(TFeldType Kind)
{
    if (Kind >= FeldTypeCount || !Registry()[Kind])
        return nullptr;
    // The pointer addresses the slot inside the static table. A later register or unregister of
    // the same kind replaces or destroys the entry it points at.
    return &*Registry()[Kind];
}
