#pragma once

// Parts of object records of older layout versions, for reading tests.

#include "decoration/feld_schatten.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_flaeche.h"

// The base record of layout version 21, without area.
inline QByteArray BaseV21()
{
    return Written([](TWriter& w) {
        w.WriteInteger(-1);
        for (double v : {10.0, 20.0, 400.0, 200.0})
            w.WriteFloat(v);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteFloat(0.0);
        w.WriteBoolean(false);
        TFeldSchatten().Write(w);
        w.WriteBoolean(false);
    });
}

// The filled part of a new object of the kind (the same from version 13
// on), without its base record.
template <class TKind>
QByteArray FilledPart()
{
    TKind filled(nullptr, nullptr, 0, 0);
    const QByteArray all = Written([&](TWriter& w) { filled.TFeldFlaeche::_Write(w); });
    const QByteArray base = Written([&](TWriter& w) { filled.TFeldBasis::_Write(w); });
    return all.mid(base.size());
}

