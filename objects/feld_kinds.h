#pragma once

// The table of the layout object kinds: for each kind its type tag, its
// type name, the class that carries it and which object list makes it.
// The kinds of this folder register their factories with the object list
// at start-up.

#include "document/feld_types.h"

#include <QString>

#include <cstdint>

// Which list makes a kind: none (a name without class), the plain object
// list, or the calendar list.
enum TFeldMaker : uint8_t { fmKeine, fmFelder, fmKalender };

struct TFeldKindInfo {
    TFeldType Kind;
    const char* ClassName;
    TFeldMaker MadeBy;

    uint16_t Tag() const { return FeldTypeTag(Kind); }
    QString TypeName() const { return FeldTypeName(Kind); }
};

// The kind's row; every kind has one.
const TFeldKindInfo& FeldKindInfo(TFeldType Kind);
// The kinds a list makes.
TFeldTypes FeldKindsMadeBy(TFeldMaker Maker);

// Registers the factories of the kinds of this folder with the object
// list, and takes them back.
void InitObjectKinds();
void DoneObjectKinds();
