#pragma once

// The factories of the object kinds only the calendar object list makes:
// the calendar text, the calendar, the calendar pictures, the barcode and
// the week calendar. Each kind registers its entry at start-up; a tag of a
// kind without an entry cannot be read.

#include "document/feld_kinds_registry.h"

// The kinds the calendar object list makes itself.
TFeldTypes KalenderFeldKinds();

// Replaces the kind's entry; false (and nothing registered) for a kind
// outside KalenderFeldKinds or an entry without its three factories.
bool RegisterKalenderFeldKind(TFeldType Kind, TFeldKindEntry Entry);
void UnregisterKalenderFeldKind(TFeldType Kind);
// The kind's entry, null when none is registered.
const TFeldKindEntry* FindKalenderFeldKind(TFeldType Kind);

// Registers every kind the calendar list makes (the calendar text, the
// calendar, the calendar pictures, the barcode and the week calendar), and
// takes them back.
void InitKalenderFeldKinds();
void DoneKalenderFeldKinds();
