#pragma once

// Parts of object records of older layout versions, for reading tests.

#include "decoration/feld_schatten.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_flaeche.h"
#include "objects/feld_objekt.h"

#include <QtEndian>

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


// An embedded object's container as its stream holds it: the header
// (signature or the old rectangle, then the data size at offset 8) and
// Size data bytes of Fill.
inline QByteArray OleContainer(bool Signature, int32_t Size, char Fill)
{
    QByteArray header(OleHeaderSize, '\0');
    if (Signature)
        qToLittleEndian<uint32_t>(0x434F4442, header.data());
    else
        qToLittleEndian<int16_t>(25, header.data() + 4);
    qToLittleEndian<int32_t>(Size, header.data() + 8);
    return header + QByteArray(Size, Fill);
}

// An embedded object's record of layout version 21: stretched, 7.5 apart,
// with or without a container behind the object list.
inline QByteArray ObjektV21(bool LoadObject)
{
    return Written([](TWriter& w) { w.WriteInteger(0xFF08); }) + BaseV21() + FilledPart<TFeldObjekt>() +
           Written([&](TWriter& w) {
               w.WriteBoolean(true);
               w.WriteFloat(7.5);
               w.WriteBoolean(LoadObject);
           });
}
