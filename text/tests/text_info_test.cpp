/*
 * Exercises TTextInfo through its public methods: defaults and copying, the versioned record read
 * back at several layout versions, the two alignment schemes, angles and directions, path building
 * for every path kind, and the path editor's hit tests and point edits. Record, OldRecord and
 * NewRecord build byte records with a TWriter. ReadAt replays a record under a chosen layout
 * version and reports whether every byte was consumed. The path and drawing tests rely on the
 * shared pens, brush and path-kind texts that the global test environment creates before any test
 * runs.
 */
#include "text/text_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// A record laid out value by value as the given layout version stores it.
QByteArray Record(const std::function<void(TWriter&)>& Values)
{
    TMemoryStream stream;
    {
        // The writer exists only inside this inner scope, so it is gone before the stream's bytes
        // are taken, and anything it still held has reached the stream by then.
        TWriter writer(stream);
        Values(writer);
    }
    return stream.Bytes();
}

// Reads Bytes with the layout version; true when all of it was read.
bool ReadAt(int32_t Version, TTextInfo& Info, const QByteArray& Bytes)
{
    // The scope carries Version while this function runs, because ReadFields branches on
    // LayoutVersion.
    TLayoutVersionScope v(Version);
    TMemoryStream stream;
    stream.Write(Bytes.constData(), Bytes.size());
    stream.SetPosition(0);
    TReader reader(stream);
    Info.Read(reader);
    // Leftover bytes mean the layout read fewer values than were written, so the test gets false
    // instead of a silent partial match.
    return reader.Remaining() == 0;
}

void WritePoints(TWriter& W, std::initializer_list<TGPPointF> Points)
{
    // A count followed by X and Y for each point, the shape in which NewRecord lays out each of
    // its point lists.
    W.WriteInteger(int32_t(Points.size()));
    for (const TGPPointF& p : Points) {
        W.WriteFloat(p.X);
        W.WriteFloat(p.Y);
    }
}

// The record of the versions before 23: alignments, flags, angle, then the
// vertical flag and (from 12) the circle part.
QByteArray OldRecord(int32_t Version, int32_t HorzValue, int32_t VertValue, int32_t Angle, bool Vertical,
                     bool Circular)
{
    return Record([&](TWriter& w) {
        w.WriteInteger(HorzValue);
        w.WriteInteger(VertValue);
        w.WriteBoolean(true);   // WordBreak
        w.WriteBoolean(false);  // MultiLines
        // Before version 13 the angle is an integer in tenths of a degree; from 13 on it is a
        // float in degrees, so 900 is written as 90.0.
        if (Version < 13)
            w.WriteInteger(Angle);
        else
            w.WriteFloat(Angle / 10.0);
        w.WriteBoolean(Vertical);
        // The circle part: circular flag, circle kind, start and end angle, and the reversed flag.
        if (Version >= 12) {
            w.WriteBoolean(Circular);
            w.WriteInteger(2);  // ktaHalbUnten
            w.WriteFloat(200.0);
            w.WriteFloat(20.0);
            w.WriteBoolean(true);
        }
    });
}

// The newer record: direction first, line height from version 28.
QByteArray NewRecord(int32_t Version, float LineHeight)
{
    return Record([&](TWriter& w) {
        // Values in ReadFields order: direction, horizontal and vertical alignment, word break,
        // multi lines, angle, new-alignment flag and justification.
        w.WriteInteger(int32_t(trGeschwungen));
        w.WriteInteger(2);  // Far
        w.WriteInteger(0);  // Near
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteFloat(30.0);
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(btjustFull));
        if (Version >= 28)
            w.WriteFloat(LineHeight);
        // Add descent, variable character width, text fill and line-break exchange, followed by
        // the exchange characters.
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteString(QStringLiteral(" / "));
        // Circle kind 0, which reads back as ktaVollkreis, then the start and end angles.
        w.WriteInteger(0);
        w.WriteFloat(180.0);
        w.WriteFloat(0.0);
        w.WriteBoolean(true);
        // The path kind, then the five point lists in the order curve, Bezier3, Bezier4, Bezier5,
        // Bezier7; the last list is written empty.
        w.WriteInteger(int32_t(tptBezier4));
        WritePoints(w, {{0, 0.1f}, {0.3f, 0.3f}, {0.6f, 0.6f}, {1, 0.9f}});
        WritePoints(w, {{0, 0}, {0.5f, 1}, {1, 0}});
        WritePoints(w, {{0, 1}, {0.2f, 0}, {0.8f, 0}, {1, 1}});
        WritePoints(w, {{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.6f, 0}, {1, 0}});
        WritePoints(w, {});
        w.WriteBoolean(false);
    });
}

TGPRectF Bounds(const TGPGraphicsPath& Path)
{
    TGPRectF r;
    // GetBounds fills r with the bounding box of every point on the path.
    Path.GetBounds(r);
    return r;
}

}  // namespace

TEST(TextInfo, DefaultsAndCopy)
{
    TTextInfo info;
    EXPECT_EQ(info.TextRichtung(), trNormal);
    EXPECT_EQ(info.AlignmentV(), StringAlignmentCenter);
    EXPECT_TRUE(info.NeueAusricht());
    EXPECT_EQ(info.Justification(), btjustCenter);
    EXPECT_FLOAT_EQ(info.Zeilenhoehe(), 1.0f);
    EXPECT_TRUE(info.LFExchange());
    EXPECT_EQ(info.LFExChars(), QString::fromUtf8(" · "));
    EXPECT_FLOAT_EQ(info.TxtAngle(), 45.0f);
    EXPECT_EQ(info.KreisTextArt(), ktaHalbOben);
    EXPECT_FLOAT_EQ(info.VonWinkel(), 225.0f);
    EXPECT_FLOAT_EQ(info.BisWinkel(), 45.0f);
    EXPECT_EQ(info.Bezier7Pts().size(), 7u);
    EXPECT_FLOAT_EQ(info.Bezier7Pts()[4].X, 0.67f);
    EXPECT_TRUE(info.RotateChars());

    info.SetTextPfadTyp(tptKurve);
    info.SetTextRichtung(trGeschwungen);
    TTextInfo copy(info);
    EXPECT_EQ(copy.TextPfadTyp(), tptKurve);
    // The point lists are independent arrays.
    copy.PointMove(TGPPointF(50, 50), TGPRectF(0, 0, 100, 100), 1);
    // PointMove at (50, 50) in a 100 by 100 rectangle sets point 1 of the copy to unit (0.5, 0.5),
    // while the source keeps its default 0.2.
    EXPECT_FLOAT_EQ(info.CurvePts()[1].Y, 0.2f);
    EXPECT_FLOAT_EQ(copy.CurvePts()[1].Y, 0.5f);
}

TEST(TextInfoRecord, NewestRecordRoundTrips)
{
    TTextInfo info;
    info.SetTextRichtung(trKreisfoermig);
    info.SetAlignmentH(StringAlignmentFar);
    info.SetAlignmentV(StringAlignmentNear);
    info.SetWordBreak(true);
    info.SetTxtAngle(12.5f);
    info.SetJustification(btjustHard);
    info.SetZeilenhoehe(1.25f);
    info.SetVarCharWidth(true);
    info.SetLFExChars(QStringLiteral(" + "));
    info.SetKreisTextArt(ktaVollkreis);
    info.SetVonWinkel(190);
    info.SetUmgekehrt(true);
    info.SetTextPfadTyp(tptBezier7);
    info.SetCurvePts({{0, 0.1f}, {0.4f, 0.9f}, {0.7f, 0.3f}, {1, 0.2f}});
    info.SetRotateChars(false);
    // Write always produces the newest layout, so reading at NewestLayoutVersion has to consume
    // every byte.
    const QByteArray bytes = Record([&](TWriter& w) { info.Write(w); });

    TTextInfo back;
    ASSERT_TRUE(ReadAt(NewestLayoutVersion, back, bytes));
    EXPECT_EQ(back.TextRichtung(), trKreisfoermig);
    EXPECT_EQ(back.AlignmentH(), StringAlignmentFar);
    EXPECT_EQ(back.AlignmentV(), StringAlignmentNear);
    EXPECT_TRUE(back.WordBreak());
    EXPECT_FLOAT_EQ(back.TxtAngle(), 12.5f);
    EXPECT_EQ(back.Justification(), btjustHard);
    EXPECT_FLOAT_EQ(back.Zeilenhoehe(), 1.25f);
    EXPECT_TRUE(back.VarCharWidth());
    EXPECT_EQ(back.LFExChars(), QStringLiteral(" + "));
    EXPECT_EQ(back.KreisTextArt(), ktaVollkreis);
    EXPECT_FLOAT_EQ(back.VonWinkel(), 190.0f);
    EXPECT_TRUE(back.Umgekehrt());
    EXPECT_EQ(back.TextPfadTyp(), tptBezier7);
    ASSERT_EQ(back.CurvePts().size(), 4u);
    EXPECT_FLOAT_EQ(back.CurvePts()[1].Y, 0.9f);
    // The test never touches this list, so it keeps its five default points through the round
    // trip.
    EXPECT_EQ(back.Bezier5Pts().size(), 5u);
    EXPECT_FALSE(back.RotateChars());
}

TEST(TextInfoRecord, Version28ReadsInTheTableOrder)
{
    TTextInfo info;
    // Version 28 carries every field that the newest writer emits, including the line height of
    // 1.5.
    ASSERT_TRUE(ReadAt(28, info, NewRecord(28, 1.5f)));
    EXPECT_EQ(info.TextRichtung(), trGeschwungen);
    EXPECT_EQ(info.AlignmentH(), StringAlignmentFar);
    EXPECT_EQ(info.AlignmentV(), StringAlignmentNear);
    EXPECT_FALSE(info.WordBreak());
    EXPECT_TRUE(info.MultiLines());
    EXPECT_FLOAT_EQ(info.TxtAngle(), 30.0f);
    EXPECT_EQ(info.Justification(), btjustFull);
    EXPECT_FLOAT_EQ(info.Zeilenhoehe(), 1.5f);
    EXPECT_TRUE(info.AddDescent());
    EXPECT_TRUE(info.VarCharWidth());
    EXPECT_FALSE(info.LFExchange());
    EXPECT_EQ(info.LFExChars(), QStringLiteral(" / "));
    // The circle kind written as 0 reads back as ktaVollkreis.
    EXPECT_EQ(info.KreisTextArt(), ktaVollkreis);
    EXPECT_FLOAT_EQ(info.VonWinkel(), 180.0f);
    EXPECT_EQ(info.TextPfadTyp(), tptBezier4);
    EXPECT_FLOAT_EQ(info.CurvePts()[3].Y, 0.9f);
    // The fifth list was written with a count of zero and reads back as an empty array.
    EXPECT_TRUE(info.Bezier7Pts().empty());
    EXPECT_FALSE(info.RotateChars());
    // A short point list gives an empty path, not a crash.
    info.SetTextPfadTyp(tptBezier7);
    ASSERT_NE(info.CreatePath(TGPRectF(0, 0, 10, 10), 0), nullptr);
    // Bezier7 needs seven points and this list has none, so the path comes back with no points.
    EXPECT_EQ(info.CreatePath(TGPRectF(0, 0, 10, 10), 0)->GetPointCount(), 0);
}

TEST(TextInfoRecord, Version25HasNoLineHeight)
{
    TTextInfo info;
    // Below version 28 the line height is not in the record; ReadFields stores 0 itself, and the 0
    // passed here is never written.
    ASSERT_TRUE(ReadAt(25, info, NewRecord(25, 0)));
    EXPECT_FLOAT_EQ(info.Zeilenhoehe(), 0.0f);
    EXPECT_EQ(info.LFExChars(), QStringLiteral(" / "));
    EXPECT_EQ(info.TextPfadTyp(), tptBezier4);
}

TEST(TextInfoRecord, Version22HasNewAlignmentsAndDirectionFlags)
{
    // Both flags set: the circular flag is read second and wins.
    TTextInfo info;
    ASSERT_TRUE(ReadAt(22, info, OldRecord(22, 2, 0, 0, true, true)));
    EXPECT_EQ(info.TextRichtung(), trKreisfoermig);
    EXPECT_EQ(info.AlignmentH(), StringAlignmentFar);
    EXPECT_EQ(info.AlignmentV(), StringAlignmentNear);
    // Before version 23 NeueAusricht is forced off and no line height is read, so Zeilenhoehe
    // keeps the default 1.0 checked below.
    EXPECT_FALSE(info.NeueAusricht());
    EXPECT_EQ(info.KreisTextArt(), ktaHalbUnten);
    EXPECT_FLOAT_EQ(info.VonWinkel(), 200.0f);
    EXPECT_FLOAT_EQ(info.BisWinkel(), 20.0f);
    EXPECT_TRUE(info.Umgekehrt());
    EXPECT_FLOAT_EQ(info.Zeilenhoehe(), 1.0f);

    TTextInfo vertical;
    // An angle of 90 alone would give trNachOben, but the vertical flag has already moved the
    // direction off trNormal, so the angle is not consulted.
    ASSERT_TRUE(ReadAt(22, vertical, OldRecord(22, 0, 0, 900, true, false)));
    EXPECT_EQ(vertical.TextRichtung(), trSenkrecht);
}

TEST(TextInfoRecord, Version21MapsTheOlderAlignmentValues)
{
    struct Case {
        int32_t Horz, Vert;
        StringAlignment H, V;
    };
    // The horizontal order is near, far, centre, and the vertical order is near, centre, far; any
    // other value maps to centre.
    const Case cases[] = {
        {0, 0, StringAlignmentNear, StringAlignmentNear},
        {1, 1, StringAlignmentFar, StringAlignmentCenter},
        {2, 2, StringAlignmentCenter, StringAlignmentFar},
        // Only the low byte counts.
        {0x101, 0x302, StringAlignmentFar, StringAlignmentFar},
    };
    for (const Case& c : cases) {
        TTextInfo info;
        // Zero angle and no flags, so the direction stays trNormal.
        ASSERT_TRUE(ReadAt(21, info, OldRecord(21, c.Horz, c.Vert, 0, false, false)));
        EXPECT_EQ(info.AlignmentH(), c.H) << c.Horz;
        EXPECT_EQ(info.AlignmentV(), c.V) << c.Vert;
        EXPECT_EQ(info.TextRichtung(), trNormal);
        EXPECT_TRUE(info.WordBreak());
    }
}

TEST(TextInfoRecord, Version12AnglesInTenthsPickTheDirection)
{
    struct Case {
        int32_t Tenths;
        TTextRichtung Richtung;
        float Angle;
    };
    // Old records keep the angle as read: 900 tenths give 90 degrees and trNachOben, whereas
    // SetAngle would reset the angle to 45.
    const Case cases[] = {
        {900, trNachOben, 90},
        {2700, trNachUnten, 270},
        {450, trGedreht, 45},
        {0, trNormal, 0},
    };
    for (const Case& c : cases) {
        TTextInfo info;
        ASSERT_TRUE(ReadAt(12, info, OldRecord(12, 0, 0, c.Tenths, false, false)));
        EXPECT_EQ(info.TextRichtung(), c.Richtung) << c.Tenths;
        EXPECT_FLOAT_EQ(info.TxtAngle(), c.Angle);
        // Version 12 already has the circle part, and OldRecord writes circle kind 2.
        EXPECT_EQ(info.KreisTextArt(), ktaHalbUnten);
    }
}

TEST(TextInfoRecord, Version11HasNoCirclePart)
{
    TTextInfo info;
    // Below version 12 the circle part is not read, so the circle kind and the start angle keep
    // their defaults.
    ASSERT_TRUE(ReadAt(11, info, OldRecord(11, 0, 0, 450, false, false)));
    EXPECT_EQ(info.TextRichtung(), trGedreht);
    EXPECT_EQ(info.KreisTextArt(), ktaHalbOben);
    EXPECT_FLOAT_EQ(info.VonWinkel(), 225.0f);
}

TEST(TextInfoRecord, HugePointCountIsAReadError)
{
    // Starts from a complete, valid version 28 record.
    QByteArray bytes = NewRecord(28, 1);
    TTextInfo info;
    // Replace the first point list's count (an 8-bit 4) by a 32-bit 10^9.
    const QByteArray count4 = QByteArray("\x02\x04", 2);
    const int at = bytes.indexOf(count4, bytes.indexOf(QByteArray("\x02\x06", 2)) + 2);
    ASSERT_GT(at, 0);
    bytes.replace(at, 2, QByteArray("\x04\x00\xCA\x9A\x3B", 5));
    // ReadAt never returns here; the read has to end with EReadError instead of going on.
    EXPECT_THROW(ReadAt(28, info, bytes), EReadError);
}

TEST(TextInfoRecord, DamagedValuesAreReadErrorsThatChangeNothing)
{
    // The writer's record with one value out of its range.
    const std::pair<const char*, std::function<void(TTextInfo&)>> faelle[] = {
        {"direction 9", [](TTextInfo& i) { i.SetTextRichtung(TTextRichtung(9)); }},
        {"direction -1", [](TTextInfo& i) { i.SetTextRichtung(TTextRichtung(-1)); }},
        {"justification 5", [](TTextInfo& i) { i.SetJustification(TBTJustification(5)); }},
        {"circle kind 3", [](TTextInfo& i) { i.SetKreisTextArt(TKreisTextArt(3)); }},
        {"path kind 13", [](TTextInfo& i) { i.SetTextPfadTyp(TTextPfadTyp(13)); }},
        {"path kind far beyond", [](TTextInfo& i) { i.SetTextPfadTyp(TTextPfadTyp(INT32_MAX)); }},
        {"line height not finite",
         [](TTextInfo& i) { i.SetZeilenhoehe(std::numeric_limits<float>::infinity()); }},
    };
    // vorher holds values unlike the defaults, so any field that a failed read overwrote would
    // show up in its record.
    TTextInfo vorher;
    vorher.SetTextRichtung(trGedreht);
    vorher.SetTxtAngle(33);
    vorher.SetLFExChars(QStringLiteral("#"));
    vorher.SetCurvePts({{0, 0}, {1, 1}});
    const auto satz = [](const TTextInfo& Info) { return Record([&](TWriter& w) { Info.Write(w); }); };
    const QByteArray vorherSatz = satz(vorher);
    // Each case changes exactly one field of a default object and writes it with the newest
    // layout.
    for (const auto& [name, aendern] : faelle) {
        SCOPED_TRACE(name);
        TTextInfo quelle;
        aendern(quelle);
        TTextInfo ziel(vorher);
        // ReadFields rejects out-of-range ordinals and non-finite floats with EReadError.
        EXPECT_THROW(ReadAt(NewestLayoutVersion, ziel, satz(quelle)), EReadError);
        // Read parses into a copy and assigns only on success, so the target still writes exactly
        // its earlier record.
        EXPECT_EQ(satz(ziel), vorherSatz);
    }
    // A default record must be read in full and then written back byte for byte.
    const QByteArray sauber = satz(TTextInfo());
    TTextInfo ziel(vorher);
    ASSERT_TRUE(ReadAt(NewestLayoutVersion, ziel, sauber));
    EXPECT_EQ(satz(ziel), sauber);
}

TEST(TextInfo, AlignmentSchemes)
{
    TTextInfo info;
    struct Case {
        TBTJustification J;
        StringAlignment A;
        TAlignment T;
    };
    // Full and hard justification both give near or left alignment for StringFormat and
    // TAlignment, while AktJustification keeps them as they are.
    for (const Case& c : {Case{btjustLeft, StringAlignmentNear, taLeftJustify},
                          Case{btjustCenter, StringAlignmentCenter, taCenter},
                          Case{btjustRight, StringAlignmentFar, taRightJustify},
                          Case{btjustFull, StringAlignmentNear, taLeftJustify},
                          Case{btjustHard, StringAlignmentNear, taLeftJustify}}) {
        info.SetJustification(c.J);
        EXPECT_EQ(info.AktAlignmentH(), c.A);
        EXPECT_EQ(info.AktHorzAlignment(), c.T);
        EXPECT_EQ(info.AktJustification(), c.J);
    }
    // Under the new scheme SetHorzAlignment changes only the justification, so AlignmentH keeps
    // its default, centre.
    info.SetHorzAlignment(StringAlignmentFar);
    EXPECT_EQ(info.Justification(), btjustRight);
    EXPECT_EQ(info.AlignmentH(), StringAlignmentCenter);

    // With the old scheme, horizontal alignment is stored in AlignmentH, and the justification is
    // derived from it.
    info.SetNeueAusricht(false);
    info.SetHorzAlignment(StringAlignmentNear);
    EXPECT_EQ(info.AlignmentH(), StringAlignmentNear);
    EXPECT_EQ(info.AktJustification(), btjustLeft);
    info.SetAlignmentH(StringAlignmentFar);
    EXPECT_EQ(info.AktHorzAlignment(), taRightJustify);
    EXPECT_EQ(info.AktJustification(), btjustRight);
    EXPECT_EQ(info.GetHorzAlignment(), StringAlignmentFar);

    // With NeueAusricht off, the format takes its alignment from AlignmentH (far); word break is
    // off, so NoWrap is set, and multi lines is off, so trimming is by character.
    info.SetAlignmentV(StringAlignmentNear);
    TGPStringFormat* format = info.StringFormat();
    EXPECT_EQ(format->GetAlignment(), StringAlignmentFar);
    EXPECT_EQ(format->GetLineAlignment(), StringAlignmentNear);
    EXPECT_EQ(format->GetFormatFlags(), int(StringFormatFlagsNoWrap));
    EXPECT_EQ(format->GetTrimming(), StringTrimmingEllipsisCharacter);
    info.SetWordBreak(true);
    info.SetMultiLines(true);
    // With word break on, no flags are set; with multi lines on, trimming is by word.
    EXPECT_EQ(info.StringFormat()->GetFormatFlags(), 0);
    EXPECT_EQ(info.StringFormat()->GetTrimming(), StringTrimmingEllipsisWord);
}

TEST(TextInfo, AnglesAndDirections)
{
    TTextInfo info;
    // The argument is in tenths: 900 is 90 degrees, which sets trNachOben and resets the stored
    // angle to 45.
    info.SetAngle(900);
    EXPECT_EQ(info.TextRichtung(), trNachOben);
    EXPECT_FLOAT_EQ(info.TxtAngle(), 45.0f);
    EXPECT_FLOAT_EQ(info.AktAngle(), 90.0f);
    // Zero leaves the direction as it was and also resets the angle to 45.
    info.SetAngle(0);
    EXPECT_EQ(info.TextRichtung(), trNachOben);
    EXPECT_FLOAT_EQ(info.TxtAngle(), 45.0f);
    info.SetAngle(2700);
    EXPECT_EQ(info.TextRichtung(), trNachUnten);
    EXPECT_FLOAT_EQ(info.AktAngle(), 270.0f);
    // 125 tenths is 12.5 degrees; any angle other than 0, 90 and 270 selects trGedreht and keeps
    // the angle.
    info.SetAngle(125);
    EXPECT_EQ(info.TextRichtung(), trGedreht);
    EXPECT_FLOAT_EQ(info.AktAngle(), 12.5f);
    info.SetTextRichtung(trSenkrecht);
    // Directions other than up, down and rotated report an angle of 0.
    EXPECT_FLOAT_EQ(info.AktAngle(), 0.0f);
    EXPECT_TRUE(info.Senkrecht());
}

TEST(TextInfo, LineBreakReplacementAndEditability)
{
    TTextInfo info;
    // These are the directions for which the exchange characters are used.
    for (TTextRichtung r : {trNormal, trNachUnten, trNachOben, trGedreht, trFormFuellung}) {
        info.SetTextRichtung(r);
        EXPECT_EQ(info.UseLFExChars(), QString::fromUtf8(" · ")) << r;
    }
    for (TTextRichtung r : {trSenkrecht, trKreisfoermig, trGeschwungen, trDeformiert}) {
        info.SetTextRichtung(r);
        EXPECT_TRUE(info.UseLFExChars().isEmpty()) << r;
    }
    info.SetTextRichtung(trNormal);
    info.SetLFExchange(false);
    EXPECT_TRUE(info.UseLFExChars().isEmpty());

    // Under the new scheme only a carriage return makes a second line; a lone line feed does not.
    EXPECT_TRUE(info.OnlyOneLine(QStringLiteral("a\nb")));
    EXPECT_FALSE(info.OnlyOneLine(QStringLiteral("a\r\nb")));
    info.SetNeueAusricht(false);
    // Under the old scheme the text is ignored and only MultiLines decides.
    EXPECT_TRUE(info.OnlyOneLine(QStringLiteral("a\r\nb")));
    info.SetMultiLines(true);
    EXPECT_FALSE(info.OnlyOneLine(QStringLiteral("a")));

    info.SetTextRichtung(trGeschwungen);
    // Only the point-list kinds, tptKurve through tptBezier7, are editable, and only while the
    // direction is trGeschwungen.
    for (int k = 0; k <= int(tptKreisUntenU); ++k) {
        info.SetTextPfadTyp(TTextPfadTyp(k));
        EXPECT_EQ(info.CanEditTextPath(), k >= tptKurve && k <= tptBezier7) << k;
    }
    info.SetTextRichtung(trNormal);
    info.SetTextPfadTyp(tptKurve);
    EXPECT_FALSE(info.CanEditTextPath());
    EXPECT_TRUE(info.CanEditTextRect());
    info.SetTextRichtung(trFormFuellung);
    EXPECT_FALSE(info.CanEditTextRect());
}

TEST(TextInfoPath, ArcKindsInTheirBoxes)
{
    struct Case {
        TTextPfadTyp Kind;
        TGPRectF Rect;
        float Offset;
        TGPRectF Expected;  // bounds of the arc
    };
    // Rectangles are x, y, width, height.
    const Case cases[] = {
        // A square of side 100 centred, moved down by half the height.
        {tptKreisObenU, {0, 0, 300, 100}, 0, {100, 50, 100, 50}},
        {tptKreisUntenU, {0, 0, 300, 100}, 0, {100, 0, 100, 50}},
        // Narrowed by the offset and moved down by it.
        {tptEllipseObenO, {0, 0, 300, 100}, 10, {10, 10, 280, 50}},
        {tptEllipseUntenO, {0, 0, 300, 100}, 10, {10, 40, 280, 50}},
        {tptKreisObenO, {0, 0, 300, 100}, 10, {100, 10, 100, 50}},
        // An offset beyond 1.8 times the width keeps the full width, and
        // beyond 1.8 times the height shifts by a quarter of the height.
        {tptEllipseObenO, {0, 0, 100, 40}, 200, {0, 10, 100, 20}},
        {tptEllipseObenU, {0, 0, 100, 40}, 200, {0, 20, 100, 20}},
    };
    TTextInfo info;
    for (const Case& c : cases) {
        info.SetTextPfadTyp(c.Kind);
        const auto path = info.CreatePath(c.Rect, c.Offset);
        ASSERT_NE(path, nullptr);
        const TGPRectF b = Bounds(*path);
        // The tolerance allows for the arc being approximated by Bezier segments.
        EXPECT_NEAR(b.X, c.Expected.X, 0.01) << c.Kind;
        EXPECT_NEAR(b.Y, c.Expected.Y, 0.01) << c.Kind;
        EXPECT_NEAR(b.Width, c.Expected.Width, 0.01) << c.Kind;
        EXPECT_NEAR(b.Height, c.Expected.Height, 0.01) << c.Kind;
        // Every arc runs from its left end.
        TGPPointF first;
        std::vector<TGPPointF> pts(path->GetPointCount());
        path->GetPathPoints(pts.data(), int(pts.size()));
        // All arcs start at 180 degrees, so the first point lies at the left edge of the bounds.
        EXPECT_NEAR(pts.front().X, c.Expected.X, 0.01) << c.Kind;
    }
    // 13 lies past the last path kind, so CreatePath returns null instead of a path.
    info.SetTextPfadTyp(TTextPfadTyp(13));
    EXPECT_EQ(info.CreatePath(TGPRectF(0, 0, 10, 10), 0), nullptr);
}

TEST(TextInfoPath, PointKindsRunThroughTheirPoints)
{
    TTextInfo info;
    const TGPRectF r(10, 20, 200, 100);
    struct Case {
        TTextPfadTyp Kind;
        int PointCount;
    };
    // Bezier3 and Bezier4 each form one cubic segment of 4 path points; Bezier5 and Bezier7 form
    // two segments that share their joint, 7 points in all.
    for (const Case& c : {Case{tptBezier3, 4}, Case{tptBezier4, 4}, Case{tptBezier5, 7}, Case{tptBezier7, 7}}) {
        info.SetTextPfadTyp(c.Kind);
        const auto path = info.CreatePath(r, 5);
        ASSERT_EQ(path->GetPointCount(), c.PointCount) << c.Kind;
        std::vector<TGPPointF> pts(c.PointCount);
        path->GetPathPoints(pts.data(), c.PointCount);
        // Every default list starts at unit (0, 0.5) and ends at (1, 0.5), which in r map to (10,
        // 70) and (210, 70).
        EXPECT_FLOAT_EQ(pts.front().X, 10);
        EXPECT_FLOAT_EQ(pts.front().Y, 70);
        EXPECT_FLOAT_EQ(pts.back().X, 210);
        EXPECT_FLOAT_EQ(pts.back().Y, 70);
    }
    // Bezier3 uses its middle point as both control points.
    info.SetTextPfadTyp(tptBezier3);
    std::vector<TGPPointF> pts(4);
    info.CreatePath(r, 0)->GetPathPoints(pts.data(), 4);
    // The middle point (0.5, 0.2) maps to (10 + 0.5 * 200, 20 + 0.2 * 100), which is (110, 40).
    EXPECT_FLOAT_EQ(pts[1].X, 110);
    EXPECT_FLOAT_EQ(pts[1].Y, 40);
    EXPECT_FLOAT_EQ(pts[2].X, 110);
    // Bezier5 joins at point 2.
    info.SetTextPfadTyp(tptBezier5);
    std::vector<TGPPointF> five(7);
    info.CreatePath(r, 0)->GetPathPoints(five.data(), 7);
    // Path point 3 is the shared joint, list point 2 = (0.5, 0.5), which maps to (110, 70).
    EXPECT_FLOAT_EQ(five[3].X, 110);
    EXPECT_FLOAT_EQ(five[3].Y, 70);
    // The curve passes through every point.
    info.SetTextPfadTyp(tptKurve);
    const auto curve = info.CreatePath(r, 0);
    EXPECT_GT(curve->GetPointCount(), 3);
    // A pen 2 wide gives the outline test some tolerance at (110, 40), the default curve's middle
    // point.
    GPSharedPen->SetWidth(2);
    EXPECT_TRUE(curve->IsOutlineVisible(TGPPointF(110, 40), GPSharedPen.get()));
}

TEST(TextInfoEdit, FindControlPoints)
{
    TTextInfo info;
    info.SetTextPfadTyp(tptKurve);
    const TGPRectF r(0, 0, 100, 100);
    // Handles are squares reaching 3 pixels to each side: (2, 48) lies within 3 of the first point
    // at (0, 50).
    EXPECT_EQ(info.FindCtrlPoint(TGPPointF(2, 48), r, 3), 0);
    EXPECT_EQ(info.FindCtrlPoint(TGPPointF(53, 17), r, 3), 1);
    // A hit on the last point at (100, 50) is reported as -1 instead of as its index.
    EXPECT_EQ(info.FindCtrlPoint(TGPPointF(99, 50), r, 3), -1);
    EXPECT_EQ(info.FindCtrlPoint(TGPPointF(50, 50), r, 3), -2);
    // dx is 4, which is larger than 3, so the middle point at (50, 20) is missed.
    EXPECT_EQ(info.FindCtrlPoint(TGPPointF(54, 20), r, 3), -2);
    info.SetTextPfadTyp(tptEllipseObenO);
    // Arc kinds have no point list, so nothing can be found.
    EXPECT_EQ(info.FindCtrlPoint(TGPPointF(0, 50), r, 3), -2);
}

TEST(TextInfoEdit, OnlyTheFreeCurveGainsAndLosesPointsAndTheSharedPenStaysAsItWas)
{
    TTextInfo info;
    const TGPRectF r(0, 0, 100, 100);
    info.SetTextPfadTyp(tptKurve);
    ASSERT_EQ(info.PointAdd(TGPPointF(25, 32), r), 1);  // four points now, one deletable
    const TPointFDynArray curve = info.CurvePts();
    // Bezier and arc kinds must neither delete nor insert points, in their own lists or in the
    // curve list.
    for (const TTextPfadTyp kind : {tptBezier3, tptBezier4, tptBezier5, tptBezier7, tptEllipseObenO}) {
        SCOPED_TRACE(int(kind));
        info.SetTextPfadTyp(kind);
        const TPointFDynArray bezier5 = info.Bezier5Pts();
        info.PointDel(1);
        EXPECT_EQ(info.CurvePts(), curve);
        EXPECT_EQ(info.Bezier5Pts(), bezier5);
        EXPECT_EQ(info.PointAdd(TGPPointF(25, 32), r), -1);
        EXPECT_EQ(info.CurvePts(), curve);
    }

    info.SetTextPfadTyp(tptKurve);
    GPSharedPen->SetWidth(1.5f);
    // CurveIsHit and PointAdd widen with a pen of their own, so the shared pen's width of 1.5 must
    // survive them.
    EXPECT_TRUE(info.CurveIsHit(TGPPointF(25, 32), r));
    EXPECT_GE(info.PointAdd(TGPPointF(25, 32), r), 1);
    EXPECT_EQ(GPSharedPen->GetWidth(), 1.5f);
}

TEST(TextInfoEdit, AddDeleteAndMovePoints)
{
    TTextInfo info;
    info.SetTextPfadTyp(tptKurve);
    const TGPRectF r(0, 0, 100, 100);
    // The list has only three points, and PointDel keeps at least three, so nothing changes.
    info.PointDel(1);
    EXPECT_EQ(info.CurvePts().size(), 3u);

    EXPECT_TRUE(info.CurveIsHit(TGPPointF(50, 20), r));
    EXPECT_FALSE(info.CurveIsHit(TGPPointF(50, 80), r));
    // A point off the curve is not inserted.
    EXPECT_EQ(info.PointAdd(TGPPointF(50, 80), r), -1);
    // On the second stretch of the curve, between points 1 and 2.
    const TGPPointF onCurve(75, 0.5f * (20 + 50) - 3);
    // The hit point is 3 above the midpoint of the chord between (50, 20) and (100, 50), within
    // the hit width of 9.
    ASSERT_TRUE(info.CurveIsHit(onCurve, r));
    EXPECT_EQ(info.PointAdd(onCurve, r), 2);
    ASSERT_EQ(info.CurvePts().size(), 4u);
    // The inserted point is stored in unit coordinates: 75 / 100 = 0.75.
    EXPECT_FLOAT_EQ(info.CurvePts()[2].X, 0.75f);
    // On the first stretch.
    EXPECT_EQ(info.PointAdd(TGPPointF(25, 32), r), 1);
    EXPECT_EQ(info.CurvePts().size(), 5u);

    info.PointDel(1);
    EXPECT_EQ(info.CurvePts().size(), 4u);
    // Deleting index 1 removes the point just added at x 0.25, so point 1 is again the one at x
    // 0.5.
    EXPECT_FLOAT_EQ(info.CurvePts()[1].X, 0.5f);

    // The ends move only vertically and stay inside.
    info.PointMove(TGPPointF(30, -40), r, 0);
    EXPECT_FLOAT_EQ(info.CurvePts()[0].X, 0);
    EXPECT_FLOAT_EQ(info.CurvePts()[0].Y, 0);
    // -1, the value FindCtrlPoint returns for the last point, selects the last point.
    info.PointMove(TGPPointF(30, 140), r, -1);
    EXPECT_FLOAT_EQ(info.CurvePts().back().X, 1);
    EXPECT_FLOAT_EQ(info.CurvePts().back().Y, 1);
    // Inner points are not clamped.
    info.PointMove(TGPPointF(130, -20), r, 1);
    EXPECT_FLOAT_EQ(info.CurvePts()[1].X, 1.3f);
    EXPECT_FLOAT_EQ(info.CurvePts()[1].Y, -0.2f);

    // Other kinds move their own list; arcs have none.
    info.SetTextPfadTyp(tptBezier4);
    // Bezier4 moves its own list: 40 / 100 = 0.4 for point 2.
    info.PointMove(TGPPointF(40, 60), r, 2);
    EXPECT_FLOAT_EQ(info.Bezier4Pts()[2].X, 0.4f);
    info.SetTextPfadTyp(tptKreisObenO);
    // Arcs have no list, so the move does nothing and the curve list keeps its four points.
    info.PointMove(TGPPointF(40, 60), r, 1);
    EXPECT_EQ(info.CurvePts().size(), 4u);
}

TEST(TextInfoEdit, DrawPathShowsCurveAndHandles)
{
    TGPBitmap bitmap(120, 120, PixelFormat32bppARGB);
    {
        TMyGraphics g(&bitmap);
        TTextInfo info;
        info.SetTextPfadTyp(tptBezier4);
        // The handles are filled with the shared brush in blue; the path itself is drawn with the
        // red TextPathPen.
        GPSharedBrush->SetColor(0xFF0000FF);
        info.DrawPath(g, TGPRectF(10, 10, 100, 100), 4);
    }
    ARGB c = 0;
    // The start point's diamond, an inner point's circle.
    bitmap.GetPixel(10, 60, c);
    EXPECT_EQ(c, 0xFF0000FFu);
    // Point 1 (0.25, 0.2) maps to (35, 30), the centre of a circle of diameter 2 * 4 + 1 = 9.
    bitmap.GetPixel(35, 30, c);
    EXPECT_EQ(c, 0xFF0000FFu);
    // Far from the path nothing is drawn.
    bitmap.GetPixel(100, 15, c);
    EXPECT_EQ(c >> 24, 0u);
    // Somewhere along the middle of the curve there is red.
    bool red = false;
    for (int y = 0; y < 120 && !red; ++y) {
        bitmap.GetPixel(60, y, c);
        // Red means the red channel is strong and the blue channel is weak, which tells the path
        // apart from the blue handles.
        red = (c & 0x00FFFFFF) != 0 && ((c >> 16) & 0xFF) > 0x80 && (c & 0xFF) < 0x40;
    }
    EXPECT_TRUE(red);
}

TEST(TextInfo, PathKindTexts)
{
    // One entry for each of the 13 path kinds, with the kind stored as the entry's object.
    ASSERT_EQ(TextPfadTypTexte->Count(), 13);
    EXPECT_EQ((*TextPfadTypTexte)[1], QString::fromUtf8("Obere Hälfte einer Ellipse (untere Objektfläche)"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(TextPfadTypTexte->Objects(1)), intptr_t(tptEllipseObenU));
    EXPECT_EQ((*TextPfadTypTexte)[8], QString::fromUtf8("Eine Kurve mit %d Verlaufspunkten"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(TextPfadTypTexte->Objects(12)), intptr_t(tptBezier7));
}
