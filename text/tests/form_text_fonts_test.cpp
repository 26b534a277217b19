/*
 * Checks the shared font cache FormTextFonts. It keeps one font object per name, size, bold and
 * italic, compares names without regard to case, and ignores colour. The tests also check metrics
 * in tenths of a millimetre, glyph advances, kerning and the derived small font. They only look
 * fonts up and never release them, so they rely on the cache handing out the same pointer on every
 * lookup.
 */
#include "text/form_text_fonts.h"

#include <gtest/gtest.h>

namespace {

TEST(FormTextFonts, OneObjectPerNameSizeAndStyleWhateverTheColour)
{
    TMyFormTextFont* a = FormTextFonts->GetFont(QStringLiteral("Liberation Sans"), 12, false, false);
    // The case of the name does not matter, and a font info with a colour maps to the same object.
    // A size off by 0.001, bold or italic does not.
    EXPECT_EQ(FormTextFonts->GetFont(QStringLiteral("liberation sans"), 12, false, false), a);
    TGPFontInfo red(QStringLiteral("LIBERATION SANS"), 12, 0xFFFF0000);
    EXPECT_EQ(FormTextFonts->GetFont(red), a);
    EXPECT_NE(FormTextFonts->GetFont(QStringLiteral("Liberation Sans"), 12.001f, false, false), a);
    EXPECT_NE(FormTextFonts->GetFont(QStringLiteral("Liberation Sans"), 12, true, false), a);
    EXPECT_NE(FormTextFonts->GetFont(QStringLiteral("Liberation Sans"), 12, false, true), a);
}

TEST(FormTextFonts, MetricsAreTenthsOfAMillimetre)
{
    TMyFormTextFont* f = FormTextFonts->GetFont(QStringLiteral("Liberation Sans"), 12, false, false);
    EXPECT_FLOAT_EQ(f->LineHeight(), f->Ascent() + f->Descent() + f->ExtLeading());
    EXPECT_FLOAT_EQ(f->Leading(), f->Descent() + f->ExtLeading());
    // 12 points are 42.3 tenths of a millimetre of em height.
    EXPECT_GT(f->Ascent(), 30);
    EXPECT_LT(f->Ascent(), 45);
    EXPECT_GT(f->XHeight(), 0);
    EXPECT_LT(f->XHeight(), f->Ascent());
    EXPECT_FLOAT_EQ(f->UnderlinePos(), f->Descent() / 2);
    EXPECT_FLOAT_EQ(f->UnderlineWidth(), f->Descent() / 4);
    // The hyphen width is the advance of a hyphen with no character before it, so no kerning is
    // added.
    EXPECT_FLOAT_EQ(f->HyphenWidth(), f->GlyphWidth(QChar(), QLatin1Char('-')));
}

TEST(FormTextFonts, GlyphWidthAndKerning)
{
    TMyFormTextFont* f = FormTextFonts->GetFont(QStringLiteral("Liberation Sans"), 12, false, false);
    const float advance = f->GetGlyphData(QLatin1Char('V'))->CellInc().X;
    EXPECT_GT(advance, 0);
    EXPECT_FLOAT_EQ(f->GlyphWidth(QChar(), QLatin1Char('V')), advance);
    const float kern = float(f->KerningPairs().GetAmount(QLatin1Char('A'), QLatin1Char('V')));
    EXPECT_NE(kern, 0) << "Liberation Sans kerns A and V";
    // With a previous character, GlyphWidth adds the kerning amount of the pair to the plain
    // advance.
    EXPECT_FLOAT_EQ(f->GlyphWidth(QLatin1Char('A'), QLatin1Char('V')), advance + kern);

    TGPGraphicsPath path;
    float x = 100;
    // AddGlyph returns the plain advance but moves x by the kerning only, so the caller adds the
    // advance itself. From 100, x becomes 100 + kern, and the glyph outline starts there.
    EXPECT_FLOAT_EQ(f->AddGlyph(QLatin1Char('A'), QLatin1Char('V'), x, &path), advance);
    EXPECT_FLOAT_EQ(x, 100 + kern);
    TGPRectF bounds;
    path.GetBounds(bounds);
    EXPECT_GE(bounds.X, x - 1);
    EXPECT_LT(bounds.Y + bounds.Height, 1);  // ink above the baseline, y down

    float y = 0;
    // With no previous character and no path, nothing is kerned and y stays 0.
    EXPECT_FLOAT_EQ(f->AddGlyph(QChar(), QLatin1Char('V'), y, nullptr), advance);
    EXPECT_FLOAT_EQ(y, 0);
}

TEST(FormTextFonts, SpaceHasNoInkButAnAdvance)
{
    TMyFormTextFont* f = FormTextFonts->GetFont(QStringLiteral("Liberation Sans"), 12, false, false);
    const TGlyphData* space = f->GetGlyphData(QLatin1Char(' '));
    EXPECT_EQ(space->Path()->GetPointCount(), 0);
    EXPECT_GT(space->CellInc().X, 0);
    EXPECT_FLOAT_EQ(f->SpaceWidth(), space->CellInc().X);
}

TEST(FormTextFonts, SmallFontFromXHeightAndLeading)
{
    TMyFormTextFont* f = FormTextFonts->GetFont(QStringLiteral("Liberation Serif"), 20, true, true);
    TMyFormTextFont* small = FormTextFonts->GetSmallFont(f);
    // The small size is x-height plus leading converted from tenths of a millimetre to points,
    // times 72 / 254. For 20 points it lands between 10 and 20, and a second call returns the same
    // object.
    EXPECT_FLOAT_EQ(small->FontSize(), (f->XHeight() + f->Leading()) * 72.0f / 254.0f);
    EXPECT_GT(small->FontSize(), 10);
    EXPECT_LT(small->FontSize(), 20);
    EXPECT_EQ(small->Fontname(), f->Fontname());
    EXPECT_TRUE(small->Bold());
    EXPECT_TRUE(small->Italic());
    EXPECT_EQ(FormTextFonts->GetSmallFont(f), small);
}

}  // namespace
