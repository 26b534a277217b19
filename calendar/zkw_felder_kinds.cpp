/*
 * Keeps one optional factory entry per object kind in a static table indexed by the kind. Only
 * kinds in KalenderFeldKinds can be filled. InitKalenderFeldKinds registers the five entries and
 * DoneKalenderFeldKinds resets them again. FindKalenderFeldKind returns null for a kind outside
 * the table or without an entry.
 */
#include "calendar/zkw_felder_kinds.h"

#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_bilder.h"
#include "calendar/kal_text.h"
#include "objects/feld_strichcode.h"

#include <array>
#include <optional>

namespace {

std::array<std::optional<TFeldKindEntry>, FeldTypeCount>& Registry()
{
    // As a function-local static, the table is built on first use, before any registration reaches
    // it.
    static std::array<std::optional<TFeldKindEntry>, FeldTypeCount> registry;
    return registry;
}

}  // namespace

TFeldTypes KalenderFeldKinds() { return {ftText, ftKalender, ftKalBilder, ftStrichCode, ftWochenKal}; }

bool RegisterKalenderFeldKind(TFeldType Kind, TFeldKindEntry Entry)
{
    // The range test comes first, so the index below stays inside the table.
    if (Kind >= FeldTypeCount || !KalenderFeldKinds().Contains(Kind) || !Entry.Create || !Entry.Clone ||
        !Entry.Copy)
        return false;
    // Any earlier entry of the kind is replaced.
    Registry()[Kind] = std::move(Entry);
    return true;
}

void UnregisterKalenderFeldKind(TFeldType Kind)
{
    if (Kind < FeldTypeCount)
        Registry()[Kind].reset();
}

const TFeldKindEntry* FindKalenderFeldKind(TFeldType Kind)
{
    if (Kind >= FeldTypeCount || !Registry()[Kind])
        return nullptr;
    // The pointer points into the static table; unregistering the kind destroys the entry it
    // points to.
    return &*Registry()[Kind];
}

void InitKalenderFeldKinds()
{
    RegisterKalenderFeldKind(ftStrichCode, FeldKindEntryOf<TFeldStrichcode>());
    RegisterKalenderFeldKind(ftKalender, FeldKindEntryOf<TFeldKalender>());
    RegisterKalenderFeldKind(ftText, FeldKindEntryOf<TFeldText>());
    RegisterKalenderFeldKind(ftKalBilder, FeldKindEntryOf<TFeldKalBilder>());
    RegisterKalenderFeldKind(ftWochenKal, FeldKindEntryOf<TFeldWochenKal>());
}

void DoneKalenderFeldKinds()
{
    for (const TFeldType kind : {ftStrichCode, ftKalender, ftText, ftKalBilder, ftWochenKal})
        UnregisterKalenderFeldKind(kind);
}
