/*
 * Checks AddString, which turns text set in an Arial family into glyph outlines inside a path, by
 * measuring what it adds. Bounds are compared with the raw font's cap height and cell ascent, and
 * further checks cover the offset added by the default string format, the length argument and the
 * error codes for bad input. Other tests look at the extra bars of underline, strikeout and a
 * shown hotkey prefix, and at how each character with an outline ends in its own marker section.
 * Arial must be present; the first test asserts its raw font is valid.
 */
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_string_format.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GpPathStringTest, CapitalHStandsCapHeightHighOnTheBaseline)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    const float em = 100;
    const QRawFont raw = arial.RawFont(FontStyleRegular, em);
    ASSERT_TRUE(raw.isValid());

    TGPGraphicsPath path;
    ASSERT_EQ(path.AddString(QStringLiteral("H"), -1, &arial, FontStyleRegular, em, TGPPointF{10, 20},
                             TGPStringFormat::GenericTypographic()),
              Ok);
    TGPRectF bounds;
    path.GetBounds(bounds);
    // A capital H has no descender or accent, so its outline should be as tall as the cap height,
    // within 2%.
    EXPECT_NEAR(bounds.Height, raw.capHeight(), raw.capHeight() * 0.02);
    // Its foot stands on the baseline, one cell ascent below the origin.
    const float ascent = em * arial.GetCellAscent(FontStyleRegular) / arial.GetEmHeight(FontStyleRegular);
    EXPECT_NEAR(bounds.GetBottom(), 20 + ascent, 0.5);
    // The H sits a little right of the origin x = 10, but by less than a sixth of an em.
    EXPECT_GT(bounds.X, 10);
    EXPECT_LT(bounds.X, 10 + em / 6);
    // Every figure of a glyph outline is closed.
    int starts = 0, closes = 0;
    for (uint8_t t : path.Types()) {
        // Start points and close flags are counted; equal counts mean each figure was closed.
        starts += (t & PathPointTypePathTypeMask) == PathPointTypeStart;
        closes += (t & PathPointTypeCloseSubpath) != 0;
    }
    EXPECT_EQ(starts, closes);
}

TEST(GpPathStringTest, DefaultFormatPadsAndLengthLimitsTheText)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    TGPGraphicsPath typographic, padded, shortened;
    // Only the format differs between the first two paths, and only the length between the last
    // two.
    typographic.AddString(QStringLiteral("HH"), -1, &arial, 0, 60, TGPPointF{0, 0}, TGPStringFormat::GenericTypographic());
    padded.AddString(QStringLiteral("HH"), -1, &arial, 0, 60, TGPPointF{0, 0}, nullptr);
    shortened.AddString(QStringLiteral("HH"), 1, &arial, 0, 60, TGPPointF{0, 0}, nullptr);
    TGPRectF a, b, c;
    typographic.GetBounds(a);
    padded.GetBounds(b);
    shortened.GetBounds(c);
    // The default format shifts the text 10 units right at size 60.
    EXPECT_NEAR(b.X - a.X, 10, 0.01);
    // With length 1 only the first H is set, well under two thirds of the two-letter width.
    EXPECT_LT(c.Width, b.Width / 1.5);

    TGPGraphicsPath blank;
    // Blanks have no outlines: Ok, and no points are added.
    EXPECT_EQ(blank.AddString(QStringLiteral("   "), -1, &arial, 0, 60, TGPPointF{0, 0}, nullptr), Ok);
    EXPECT_EQ(blank.GetPointCount(), 0);
    // A length of 5 for a one-character string and a null family are both refused.
    EXPECT_EQ(blank.AddString(QStringLiteral("H"), 5, &arial, 0, 60, TGPPointF{0, 0}, nullptr), InvalidParameter);
    EXPECT_EQ(blank.AddString(QStringLiteral("H"), -1, nullptr, 0, 60, TGPPointF{0, 0}, nullptr), InvalidParameter);
}

TEST(GpPathStringTest, UnderlineAndHotkeyAddBarsBelowTheBaseline)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    const float em = 100;
    const float baseline = em * arial.GetCellAscent(FontStyleRegular) / arial.GetEmHeight(FontStyleRegular);
    const TGPStringFormat* typographic = TGPStringFormat::GenericTypographic();

    TGPGraphicsPath plain, underlined, struck;
    plain.AddString(QStringLiteral("HH"), -1, &arial, FontStyleRegular, em, TGPPointF{0, 0}, typographic);
    underlined.AddString(QStringLiteral("HH"), -1, &arial, FontStyleUnderline, em, TGPPointF{0, 0}, typographic);
    struck.AddString(QStringLiteral("HH"), -1, &arial, FontStyleStrikeout, em, TGPPointF{0, 0}, typographic);
    TGPRectF p, u, s;
    plain.GetBounds(p);
    underlined.GetBounds(u);
    struck.GetBounds(s);
    // The underline bar reaches more than 5 units below the baseline; the strikeout bar stays
    // within the letters' height, so the bottom is unchanged while points are still added.
    EXPECT_GT(u.GetBottom(), baseline + 5);
    EXPECT_GT(underlined.GetPointCount(), plain.GetPointCount());
    EXPECT_NEAR(s.GetBottom(), p.GetBottom(), 0.01);
    EXPECT_GT(struck.GetPointCount(), plain.GetPointCount());

    // "&D" underlines the D alone.
    auto hotkey = typographic->Clone();
    hotkey->SetHotkeyPrefix(HotkeyPrefixShow);
    TGPGraphicsPath marked;
    marked.AddString(QStringLiteral("&DH"), -1, &arial, FontStyleRegular, em, TGPPointF{0, 0}, hotkey.get());
    TGPRectF m;
    marked.GetBounds(m);
    EXPECT_GT(m.GetBottom(), baseline + 5);
    // The prefix character adds no glyph of its own: the width stays within a tenth of an em of
    // plain "HH".
    EXPECT_NEAR(m.Width, p.Width, em * 0.1);
}

TEST(GpPathStringTest, EveryCharacterWithAnOutlineEndsInAMarker)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    TGPGraphicsPath path;
    ASSERT_EQ(path.AddString(QStringLiteral("Hi H\r\nH"), -1, &arial, FontStyleRegular, 60, TGPPointF{0, 0},
                             TGPStringFormat::GenericTypographic()),
              Ok);
    // Blanks and line breaks add no section; the two figures of "i" are one.
    TGPGraphicsPathIterator iterator(&path);
    TGPGraphicsPath section;
    std::vector<TGPRectF> boxes;
    std::vector<int> figures;
    while (iterator.NextMarker(&section) > 0) {
        TGPRectF box;
        section.GetBounds(box);
        boxes.push_back(box);
        TGPGraphicsPathIterator inner(&section);
        figures.push_back(inner.GetSubpathCount());
    }
    // Four sections: H, i and H on the first line, H on the second; the i has a dot and a stem,
    // hence two figures.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(figures, (std::vector<int>{1, 2, 1, 1}));
    // Sections come in text order, left to right along the first line.
    EXPECT_LT(boxes[0].GetRight(), boxes[1].X);
    EXPECT_LT(boxes[1].GetRight(), boxes[2].X);
    // The fourth starts the second line.
    EXPECT_GT(boxes[3].Y, boxes[2].GetBottom());
    // The last section ends in a marker too, though no character follows it.
    EXPECT_TRUE(path.Types().back() & PathPointTypePathMarker);
}
