/*
 * Tests three shape parameter classes, TBuchtungenInfos, TRundungenInfos and TPolygonInfos: the
 * record each Write produces, reading that record back, when the change handler fires, and Assign.
 * Written and ReadFrom round-trip an object through a TMemoryStream with the filer's TWriter and
 * TReader. Listener counts handler calls, so each step can be checked for exactly how many events
 * it raised.
 */
#include "drawing/shape_params.h"

#include "base/filer.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(char(v));
    return bytes;
}

// Extended floats: tag 5, significand, then sign and exponent.
const QByteArray Zero = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
const QByteArray Fifty = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40});
const QByteArray Hundred = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x05, 0x40});

template <typename T>
QByteArray Written(const T& object)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        object.Write(writer);
    }
    return stream.Bytes();
}

template <typename T>
void ReadFrom(T& object, const QByteArray& bytes)
{
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TReader reader(stream);
    object.Read(reader);
}

// Counts the events and remembers the last sender.
struct Listener {
    int Count = 0;
    TObject* Sender = nullptr;
    // The lambda captures this, so the Listener must outlive every object it hands the handler to.
    TNotifyEvent Handler()
    {
        return [this](TObject* sender) {
            ++Count;
            Sender = sender;
        };
    }
};

// Objects built with a handler start from non-zero defaults, and those built without one start
// from zeros. Construction itself raises no event. For the polygon the defaults are 5 corners,
// rounding 0.2, relative, and value 25.
TEST(ShapeParams, DefaultsAndRecordsInOrder)
{
    Listener l;
    const TBuchtungenInfos bulges(l.Handler());
    EXPECT_EQ(Written(bulges), Fifty + Zero + Fifty + Zero);  // top, right, bottom, left
    EXPECT_EQ(Written(TBuchtungenInfos()), Zero + Zero + Zero + Zero);

    const TRundungenInfos corners(l.Handler());
    EXPECT_EQ(Written(corners), Bytes({9, 9, 9, 9, 9}) + Fifty + Fifty + Hundred);
    EXPECT_EQ(Written(TRundungenInfos()), Bytes({8, 8, 8, 8, 8}) + Zero + Zero + Zero);

    const TPolygonInfos star(l.Handler());
    EXPECT_EQ(star.Ecken(), 5);
    EXPECT_FLOAT_EQ(star.Abrundung(), 0.2f);
    EXPECT_TRUE(star.Relativ());
    EXPECT_EQ(star.RelValue(), 25);
    const QByteArray record = Written(star);
    EXPECT_TRUE(record.startsWith(Bytes({2, 5}) + Zero + Fifty));
    EXPECT_TRUE(record.endsWith(Bytes({9, 2, 25})));
    EXPECT_EQ(Written(TPolygonInfos()), Bytes({2, 0}) + Zero + Zero + Zero + Bytes({8, 2, 0}));
    EXPECT_EQ(l.Count, 0);
}

// Reading a record replaces every value without raising the handler, and the handler itself stays
// attached.
TEST(ShapeParams, ReadBackRaisesNoEvent)
{
    TPolygonInfos source;
    source.SetEcken(7);
    source.SetDrehung(12.5f);
    source.SetSchaerfe(30);
    source.SetAbrundung(0.75f);
    source.SetRelativ(true);
    source.SetRelValue(-3);
    Listener l;
    TPolygonInfos target(l.Handler());
    ReadFrom(target, Written(source));
    EXPECT_EQ(l.Count, 0);
    EXPECT_EQ(target.Ecken(), 7);
    EXPECT_FLOAT_EQ(target.Drehung(), 12.5f);
    EXPECT_FLOAT_EQ(target.Abrundung(), 0.75f);
    EXPECT_EQ(target.RelValue(), -3);
    EXPECT_TRUE(target.OnChanged());

    TRundungenInfos corners(l.Handler());
    // The five leading bytes are the corner flags; as EckeOL and EckeOR show, 8 reads back as
    // false and 9 as true.
    ReadFrom(corners, Bytes({8, 9, 8, 9, 8}) + Hundred + Zero + Fifty);
    EXPECT_EQ(l.Count, 0);
    EXPECT_FALSE(corners.EckeOL());
    EXPECT_TRUE(corners.EckeOR());
    EXPECT_FALSE(corners.RundungG());
    EXPECT_EQ(corners.RundungA(), 100);
    EXPECT_EQ(corners.RundungV(), 50);

    // A cut-off record is the filer's read error, never a silent default.
    TBuchtungenInfos bulges(l.Handler());
    // Only two of the four values are present, so reading throws EReadError and still raises no
    // event.
    EXPECT_THROW(ReadFrom(bulges, Fifty + Zero), EReadError);
    EXPECT_EQ(l.Count, 0);
}

// SetEcken(5), SetSchaerfe(50) and SetRelativ(true) repeat the handler-built defaults, so they
// raise nothing. SetEcken(6) raises once, with the object as sender.
TEST(ShapeParams, SettersRaiseOnlyOnChange)
{
    Listener l;
    TPolygonInfos star(l.Handler());
    star.SetEcken(5);
    EXPECT_EQ(l.Count, 0);
    star.SetEcken(6);
    EXPECT_EQ(l.Count, 1);
    EXPECT_EQ(l.Sender, &star);
    star.SetSchaerfe(50);
    star.SetRelativ(true);
    EXPECT_EQ(l.Count, 1);
    // Not a number never equals, not even itself.
    star.SetDrehung(NAN);
    star.SetDrehung(NAN);
    EXPECT_EQ(l.Count, 3);

    TRundungenInfos corners(l.Handler());
    // SetEckeOL(true) and SetRundungV(100) match the defaults. SetEckeUR(false) and SetRundungH(1)
    // change values, so the count goes from 3 to 5.
    corners.SetEckeOL(true);
    corners.SetRundungV(100);
    EXPECT_EQ(l.Count, 3);
    corners.SetEckeUR(false);
    corners.SetRundungH(1);
    EXPECT_EQ(l.Count, 5);

    // Without a handler the setter still stores the value.
    TBuchtungenInfos quiet;
    quiet.SetBuchtungL(7);
    EXPECT_EQ(quiet.BuchtungL(), 7);
}

// Assign copies every value and raises the target's own handler once; the
// source's owner hears nothing of it.
template <typename T, typename Change>
void CheckAssign(Change change)
{
    // The target is default-built, so it starts from the handler-less zero defaults while the
    // source starts from the handler defaults. Assign must therefore carry over those differences
    // as well as the one change.
    Listener own;
    Listener other;
    T source(other.Handler());
    change(source);
    T target;
    target.SetOnChanged(own.Handler());
    target.Assign(source);
    EXPECT_EQ(Written(target), Written(source));
    EXPECT_EQ(own.Count, 1);
    EXPECT_EQ(own.Sender, &target);
    EXPECT_EQ(other.Count, 1);  // the source's own change only
}

TEST(ShapeParams, AssignKeepsTheTargetsHandler)
{
    CheckAssign<TBuchtungenInfos>([](TBuchtungenInfos& s) { s.SetBuchtungR(3); });
    CheckAssign<TPolygonInfos>([](TPolygonInfos& s) { s.SetEcken(9); });
    CheckAssign<TRundungenInfos>([](TRundungenInfos& s) { s.SetEckeUL(false); });
}

}  // namespace
