/*
 * Tests TFontInfo: the binary record it writes and reads through TWriter and TReader on a memory
 * stream, records of older layout versions chosen with TLayoutVersionScope, the older font-only
 * record, and the range checks that raise EReadError. Further tests cover inheritance, where each
 * Use flag picks an attribute from the font itself instead of from a parent, as well as Assign and
 * SetDefault, line height, conversion to and from QFont, glyph outlines, and style combo boxes.
 * Bytes builds a raw record, Written serialises a font, and ReadRecord reports whether the read
 * used up the record exactly, so both short and over-long reads show up.
 */
#include "text/font_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each int is cut to a char, so 0xFF becomes the byte 0xFF.
QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (int b : bytes)
        result.append(char(b));
    return result;
}

QByteArray Written(const TFontInfo& Font)
{
    TMemoryStream stream;
    {
        // The writer's scope ends before stream.Bytes() is taken, so whatever it wrote has reached
        // the stream.
        TWriter writer(stream);
        Font.Write(writer);
    }
    return stream.Bytes();
}

// Reads Record into Font; true when the record was used up exactly.
bool ReadRecord(TFontInfo& Font, const QByteArray& Record, bool AsFont = false)
{
    TMemoryStream stream;
    stream.Write(Record.constData(), Record.size());
    // Rewind after writing so the reader starts at the record's first byte.
    stream.SetPosition(0);
    TReader reader(stream);
    if (AsFont)
        Font.ReadAsFont(reader);
    else
        Font.Read(reader);
    // Bytes left over mean the read stopped before the end of the record.
    return reader.Remaining() == 0;
}

}  // namespace

TEST(FontInfoRecord, DefaultFontIsTheDesigned33Bytes)
{
    const QByteArray expected = QByteArray("\x06\x05") + "Arial"
        + Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40, 0x08, 0x08, 0x13, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0x08,
                 0x08, 0x08, 0x08});
    // Guards the expected table itself before it is compared.
    ASSERT_EQ(expected.size(), 33);
    // The hex strings are compared so that a failure prints readable bytes.
    EXPECT_EQ(Written(TFontInfo()).toHex(' '), expected.toHex(' '));
}

TEST(FontInfoRecord, Version12HoldsWholePointsAndClassLibraryColours)
{
    // The scope sets layout version 12 until the end of the test.
    TLayoutVersionScope v(12);
    // "Arial", size 12 as an 8-bit integer, bold, not italic, clRed as a
    // 16-bit integer, then UseName and UseColor set.
    const QByteArray record = QByteArray("\x06\x05") + "Arial"
        + Bytes({0x02, 12, 0x09, 0x08, 0x03, 0xFF, 0x00, 0x09, 0x08, 0x08, 0x09});
    TFontInfo font;
    ASSERT_TRUE(ReadRecord(font, record));
    EXPECT_FLOAT_EQ(font.Size(), 12.0f);
    EXPECT_EQ(font.Color(), 0xFFFF0000u);
    EXPECT_TRUE(font.Bold());
    EXPECT_FALSE(font.Italic());
    EXPECT_TRUE(font.UseName());
    EXPECT_FALSE(font.UseSize());
    EXPECT_FALSE(font.UseStyle());
    EXPECT_TRUE(font.UseColor());
}

TEST(FontInfoRecord, Version12NoColourValuesBecomeTransparent)
{
    TLayoutVersionScope v(12);
    // clNone (0x1FFFFFFF) as a 32-bit integer.
    const QByteArray record = QByteArray("\x06\x05") + "Arial"
        + Bytes({0x02, 9, 0x08, 0x08, 0x04, 0xFF, 0xFF, 0xFF, 0x1F, 0x08, 0x08, 0x08, 0x08});
    TFontInfo font;
    ASSERT_TRUE(ReadRecord(font, record));
    EXPECT_EQ(font.Color(), 0u);
    EXPECT_FLOAT_EQ(font.Size(), 9.0f);
}

TEST(FontInfoRecord, ColoursTakeTheSmallestIntegerThatHoldsThem)
{
    struct Case {
        ARGB Color;
        char Tag;
    };
    for (const Case& c : {Case{0xFF000000, 0x13}, Case{0, 0x02}, Case{0x7FFFFFFF, 0x04}, Case{0x80FF0000, 0x13}}) {
        // UseSize is set so the round trip also checks that this flag survives; UseName stays
        // unset.
        TFontInfo font(QStringLiteral("Arial"), 11.5f, c.Color);
        font.SetUseSize(true);
        const QByteArray bytes = Written(font);
        // Name (7), size (11), two style flags: the colour's tag follows.
        EXPECT_EQ(bytes.at(20), c.Tag) << std::hex << c.Color;
        TFontInfo back;
        ASSERT_TRUE(ReadRecord(back, bytes));
        EXPECT_EQ(back.Color(), c.Color);
        EXPECT_FLOAT_EQ(back.Size(), 11.5f);
        EXPECT_TRUE(back.UseSize());
        EXPECT_FALSE(back.UseName());
    }
}

TEST(FontInfoRecord, ReadKeepsTheStoredStyleWithoutRebuilding)
{
    TFontInfo font(QStringLiteral("Liberation Serif"), 20, 0xFF112233);
    font.SetStyle(TFontStyles(fsBold) + TFontStyles(fsItalic));
    font.SetUseName(true);
    font.SetUseStyle(true);
    TFontInfo back;
    ASSERT_TRUE(ReadRecord(back, Written(font)));
    EXPECT_EQ(back.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(back.Style(), font.Style());
    EXPECT_TRUE(back.UseName());
    EXPECT_TRUE(back.UseStyle());
    EXPECT_FALSE(back.UseColor());
    // A copy of the record read is built from what was read.
    const TFontInfo copy(back);
    EXPECT_EQ(copy.FontFamily()->FamilyName(), font.FontFamily()->FamilyName());
    EXPECT_FLOAT_EQ(copy.Ascent(), font.Ascent());
    EXPECT_FLOAT_EQ(copy.LineSpacing(), font.LineSpacing());
}

TEST(FontInfoRecord, StoredStyleSurvivesReadingButNotTheRebuild)
{
    // A family with a regular face only.
    const QString name = QStringLiteral("DejaVu Math TeX Gyre");
    const TGPFontFamily family(name);
    // Skips where no such family is installed.
    if (!family.IsAvailable() || family.IsStyleAvailable(FontStyleBold) || family.IsStyleAvailable(FontStyleItalic))
        GTEST_SKIP() << "no family with a regular face only";
    TFontInfo stored(name, 12, 0xFF000000);
    stored.SetStyle(TFontStyles(fsBold) + TFontStyles(fsItalic));
    TFontInfo read;
    ASSERT_TRUE(ReadRecord(read, Written(stored)));
    EXPECT_EQ(read.Style(), TFontStyles(fsBold) + TFontStyles(fsItalic));
    read.SetUseName(true);
    read.SetUseStyle(true);
    // Combining with a default parent rebuilds the font; the family has no bold or italic face, so
    // the effective style is empty although read kept both.
    const TFontInfo effective(read, TFontInfo());
    EXPECT_EQ(effective.Name(), name);
    EXPECT_TRUE(effective.Style().IsEmpty());
    // Liberation Serif has every face: bold italic stays.
    TFontInfo full(QStringLiteral("Liberation Serif"), 12, 0xFF000000);
    full.SetStyle(TFontStyles(fsBold) + TFontStyles(fsItalic));
    full.SetUseStyle(true);
    full.SetUseName(true);
    EXPECT_EQ(TFontInfo(full, TFontInfo()).Style(), full.Style());
}

TEST(FontInfoRecord, OldFontRecordHasNoFlags)
{
    // Name, 14 points, clBlue (0xFF0000) as a 32-bit integer, not bold, italic.
    const QByteArray record = QByteArray("\x06\x05") + "Arial"
        + Bytes({0x02, 14, 0x04, 0x00, 0x00, 0xFF, 0x00, 0x08, 0x09});
    TFontInfo font;
    // UseColor is set before reading; ReadAsFont leaves the flags as they were, as the last two
    // checks show.
    font.SetUseColor(true);
    ASSERT_TRUE(ReadRecord(font, record, true));
    EXPECT_FLOAT_EQ(font.Size(), 14.0f);
    // A class-library colour keeps blue in its high byte, so it reads as opaque blue in ARGB.
    EXPECT_EQ(font.Color(), 0xFF0000FFu);
    EXPECT_TRUE(font.Italic());
    EXPECT_FALSE(font.Bold());
    EXPECT_TRUE(font.UseColor());
    EXPECT_FALSE(font.UseName());
}

TEST(FontInfoRecord, TruncatedRecordRaisesTheReadError)
{
    const QByteArray record = Written(TFontInfo());
    TFontInfo font;
    // The first 25 of the 33 bytes: the read throws instead of stopping short.
    EXPECT_THROW(ReadRecord(font, record.left(25)), EReadError);
}

TEST(FontInfoRecord, SizeBeyondTheFontRangeRaisesTheReadError)
{
    const QByteArray record = Written(TFontInfo());
    // The size is the Float after the seven bytes of the name.
    for (const double size : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -1.0, 1e300, 1639.0}) {
        SCOPED_TRACE(size);
        TMemoryStream stream;
        {
            TWriter writer(stream);
            writer.WriteFloat(size);
        }
        TFontInfo font;
        // The first 7 bytes are the name and the rest from byte 18 follows the 11-byte size, so
        // only the size is replaced.
        EXPECT_THROW(ReadRecord(font, record.left(7) + stream.Bytes() + record.mid(18)), EReadError);
    }
    {
        TLayoutVersionScope v(12);
        TFontInfo font;
        // A whole-point size out of range in the version-12 record throws as well.
        EXPECT_THROW(ReadRecord(font, QByteArray("\x06\x05") + "Arial" + Bytes({0x03, 0x00, 0x70}) +
                                          Bytes({8, 8, 2, 0, 8, 8, 8, 8})),
                     EReadError);
    }
}

TEST(FontInfoRecord, OldFontRecordWithASizeBeyondTheFontRangeChangesNothing)
{
    // The record before use-flags, with whole points, as older layouts hold it.
    const auto satz = [](int32_t Punkte) {
        TMemoryStream stream;
        {
            TWriter writer(stream);
            writer.WriteString(QStringLiteral("Arial"));
            writer.WriteInteger(Punkte);
            writer.WriteInteger(int32_t(0xFF0000));
            writer.WriteBoolean(true);
            writer.WriteBoolean(false);
        }
        return stream.Bytes();
    };
    TFontInfo vorher;
    vorher.SetName(QStringLiteral("Courier New"));
    vorher.SetSize(20);
    vorher.SetItalic(true);
    const QByteArray vorherSatz = Written(vorher);
    // -1, 1639 and both int32 extremes are rejected; 1638 below is accepted, the upper end of the
    // range.
    for (const int32_t punkte : {-1, 1639, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(punkte);
        TFontInfo font;
        font.Assign(vorher);
        EXPECT_THROW(ReadRecord(font, satz(punkte), true), EReadError);
        // After a failed read the font writes exactly as before, so nothing read before the bad
        // size, such as the name, was applied.
        EXPECT_EQ(Written(font), vorherSatz);
    }
    TFontInfo font;
    font.Assign(vorher);
    ASSERT_TRUE(ReadRecord(font, satz(1638), true));
    EXPECT_EQ(font.Name(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(font.Size(), 1638);
    EXPECT_TRUE(font.Bold());
    EXPECT_FALSE(font.Italic());
    EXPECT_EQ(font.Color(), 0xFF0000FFu);
}

TEST(FontInfoInheritance, OnlyTheFlaggedAttributesOverrideTheParent)
{
    TFontInfo parent(QStringLiteral("Liberation Serif"), 14, 0xFF0000FF);
    parent.SetStyle(fsBold);
    parent.SetUseSize(true);
    TFontInfo current(QStringLiteral("Liberation Mono"), 30, 0xFFFF0000);
    current.SetStyle(fsItalic);

    current.SetUseColor(true);
    // The two-argument constructor starts from the parent and takes from current only the
    // attributes whose Use flag current sets; the flags themselves are the parent's.
    const TFontInfo colourOnly(current, parent);
    EXPECT_EQ(colourOnly.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(colourOnly.Size(), 14.0f);
    EXPECT_EQ(colourOnly.Style(), TFontStyles(fsBold));
    EXPECT_EQ(colourOnly.Color(), 0xFFFF0000u);
    // The flags are the parent's.
    EXPECT_TRUE(colourOnly.UseSize());
    EXPECT_FALSE(colourOnly.UseColor());
    // CurrentColor gives current's colour while UseColor is set, else the parent's.
    EXPECT_EQ(current.CurrentColor(parent), 0xFFFF0000u);

    current.SetUseColor(false);
    const TFontInfo none(current, parent);
    EXPECT_EQ(none.Name(), parent.Name());
    EXPECT_FLOAT_EQ(none.Size(), parent.Size());
    EXPECT_EQ(none.Style(), parent.Style());
    EXPECT_EQ(none.Color(), parent.Color());
    EXPECT_TRUE(none.UseSize());
    EXPECT_EQ(current.CurrentColor(parent), 0xFF0000FFu);

    current.SetUseName(true);
    current.SetUseSize(true);
    current.SetUseStyle(true);
    TFontInfo all;
    // Change fills an existing object the same way; UseColor is unset here, so the colour comes
    // from the parent.
    all.Change(current, parent);
    EXPECT_EQ(all.Name(), QStringLiteral("Liberation Mono"));
    EXPECT_FLOAT_EQ(all.Size(), 30.0f);
    EXPECT_EQ(all.Style(), TFontStyles(fsItalic));
    EXPECT_EQ(all.Color(), 0xFF0000FFu);
    ASSERT_NE(all.FontFamily(), nullptr);
    EXPECT_TRUE(all.FontFamily()->IsAvailable());
}

TEST(FontInfoInheritance, ChangeOnItselfOverlaysItsOwnAttributes)
{
    TFontInfo parent(QStringLiteral("Liberation Serif"), 14, 0xFF0000FF);
    TFontInfo font(QStringLiteral("Liberation Mono"), 30, 0xFFFF0000);
    font.SetUseSize(true);
    // With itself as source the size stays 30 because of UseSize, the other attributes come from
    // the parent, and the flags afterwards are the parent's.
    font.Change(font, parent);
    EXPECT_EQ(font.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(font.Size(), 30.0f);
    EXPECT_EQ(font.Color(), 0xFF0000FFu);
    EXPECT_FALSE(font.UseSize());
}

TEST(FontInfoInheritance, AssignTakesFlagsOnlyFromAFontInfo)
{
    TFontInfo source(QStringLiteral("Liberation Serif"), 14, 0xFF0000FF);
    source.SetUseName(true);
    source.SetUseColor(true);
    TFontInfo target;
    target.Assign(source);
    EXPECT_TRUE(target.UseName());
    EXPECT_TRUE(target.UseColor());
    EXPECT_FALSE(target.UseSize());
    // Copying a TFontInfo keeps its flags.
    EXPECT_TRUE(TFontInfo(source).UseColor());

    const TGPFontInfo plain(QStringLiteral("Liberation Mono"), 8, 0xFF00FF00);
    // Assigning a plain TGPFontInfo takes the attributes but clears the flags.
    target.Assign(plain);
    EXPECT_EQ(target.Name(), QStringLiteral("Liberation Mono"));
    EXPECT_FALSE(target.UseName());
    EXPECT_FALSE(target.UseColor());
    EXPECT_FALSE(TFontInfo(plain).UseName());

    target.SetUseStyle(true);
    // SetDefault resets name and size and clears the flags.
    target.SetDefault();
    EXPECT_EQ(target.Name(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(target.Size(), 10.0f);
    EXPECT_FALSE(target.UseStyle());
}

TEST(FontInfoInheritance, UpdateFontInfoWritesFlaggedAttributesThroughSetters)
{
    TFontInfo common(QStringLiteral("Liberation Mono"), 22, 0xFF123456);
    common.SetStyle(fsBold);
    common.SetUseSize(true);
    common.SetUseColor(true);
    TGPFontInfo part(QStringLiteral("Liberation Serif"), 9, 0xFF000000);
    int colourChanges = 0;
    part.OnColorChanged = [&](TObject*) { ++colourChanges; };
    common.UpdateFontInfo(part);
    EXPECT_EQ(part.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(part.Size(), 22.0f);
    EXPECT_FALSE(part.Bold());
    EXPECT_EQ(part.Color(), 0xFF123456u);
    EXPECT_EQ(colourChanges, 1);
}

TEST(FontInfo, OldLineHeightIsNeverBelowOne)
{
    // Includes a family name that is not installed; the line height must still stay within [1, 2).
    for (const char* name : {"Arial", "Liberation Serif", "NoSuchFontAtAll"}) {
        for (float size : {1.0f, 10.0f, 72.0f}) {
            TFontInfo font(QString::fromUtf8(name), size, 0xFF000000);
            const float h = font.GetOldLineHeight();
            EXPECT_GE(h, 1.0f) << name << " " << size;
            EXPECT_LT(h, 2.0f) << name << " " << size;
        }
    }
}

TEST(FontInfo, WidgetFontBothWays)
{
    QFont qfont(QStringLiteral("Liberation Serif"));
    qfont.setPointSizeF(11.6);
    qfont.setBold(true);
    qfont.setUnderline(true);
    TFontInfo font;
    // The results show sizes rounded to whole points both ways: 11.6 reads as 12 and 9.5 is
    // written as 10.
    font.Update(qfont, clRed);
    EXPECT_EQ(font.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(font.Size(), 12.0f);
    EXPECT_TRUE(font.Bold());
    EXPECT_TRUE(font.Underline());
    EXPECT_FALSE(font.Italic());
    EXPECT_EQ(font.Color(), 0xFFFF0000u);

    font.SetSize(9.5f);
    font.SetStyle(fsItalic);
    QFont out;
    TColor colour = clBlack;
    font.UpdateFont(out, colour);
    EXPECT_EQ(out.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(out.pointSize(), 10);
    EXPECT_TRUE(out.italic());
    EXPECT_FALSE(out.bold());
    // UpdateFont also writes the font's colour back into colour.
    EXPECT_EQ(colour, clRed);
}

TEST(FontInfo, AddTextAddsGlyphOutlinesAtTheEmSize)
{
    TFontInfo font(QStringLiteral("Arial"), 72, 0xFF000000);
    TGPGraphicsPath atPoint;
    font.AddText(atPoint, QStringLiteral("H"), TGPPointF(100, 100), StringAlignmentNear, StringAlignmentNear);
    TGPRectF bounds;
    atPoint.GetBounds(bounds);
    // A capital of a 72-point font is about 0.7 of 254 units tall.
    EXPECT_GT(bounds.Height, 150.0f);
    EXPECT_LT(bounds.Height, 210.0f);
    // With near alignment the outline starts at or to the right of the given point.
    EXPECT_GE(bounds.X, 100.0f);

    TGPGraphicsPath centred;
    font.AddText(centred, QStringLiteral("H"), TGPRectF(0, 0, 1000, 1000), StringAlignmentCenter,
                 StringAlignmentCenter);
    centred.GetBounds(bounds);
    // Centred in a 1000 x 1000 box, the glyph's middle lies within 20 of x = 500.
    EXPECT_NEAR(bounds.X + bounds.Width / 2, 500.0f, 20.0f);
}

TEST(FontInfoStyleBox, StylesRoundTripThroughTheBox)
{
    QComboBox box;
    FillFontStyles(QStringLiteral("Liberation Sans"), box);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemText(3), QStringLiteral("Fett Kursiv"));
    EXPECT_EQ(box.itemData(2).toInt(), 2);

    TFontInfo font(QStringLiteral("Liberation Sans"), 10, 0xFF000000);
    font.SetStyle(fsBold);
    // SetStyles selects the item for the font's style plus the extra styles, here bold and italic
    // at index 3, and returns false when that item exists.
    EXPECT_FALSE(font.SetStyles(box, TFontStyles(fsItalic)));
    EXPECT_EQ(box.currentIndex(), 3);
    TFontStyles styles;
    TFontInfo::GetStyles(box, styles);
    EXPECT_EQ(styles, TFontStyles(fsBold) + TFontStyles(fsItalic));

    font.SetStyle(TFontStyles());
    EXPECT_FALSE(font.SetStyles(box));
    EXPECT_EQ(box.currentIndex(), 0);
    box.setCurrentIndex(2);
    // The member GetStyles sets the font's style from the selected item; item 2 is italic.
    font.GetStyles(box);
    EXPECT_EQ(font.Style(), TFontStyles(fsItalic));

    // A box without the wanted items falls back to its first item.
    QComboBox single;
    single.addItem(QStringLiteral("Kursiv"), 2);
    // -1 leaves the box with no selection before SetStyles.
    single.setCurrentIndex(-1);
    // With no item for an empty style the box falls back to its first item and SetStyles returns
    // true.
    EXPECT_TRUE(font.SetStyles(single, TFontStyles()));
    EXPECT_EQ(single.currentIndex(), 0);

    QComboBox empty;
    // An empty box yields an empty style set.
    TFontInfo::GetStyles(empty, styles);
    EXPECT_TRUE(styles.IsEmpty());
}

TEST(FontInfoStyleBox, ChangeFontKeepsTheChosenStyle)
{
    QComboBox box;
    TFontInfo font(QStringLiteral("Liberation Sans"), 10, 0xFF000000);
    FillFontStyles(font.Name(), box);
    box.setCurrentIndex(box.findData(3));
    // ChangeFont switches the family and refills the box; the style comes from the item selected
    // before the change.
    font.ChangeFont(QStringLiteral("Liberation Serif"), box);
    EXPECT_EQ(font.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(font.Style(), TFontStyles(fsBold) + TFontStyles(fsItalic));
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(box.currentData().toInt(), 2);
}
