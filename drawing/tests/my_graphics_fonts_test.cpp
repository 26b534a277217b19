/*
 * Checks how TMyGraphics turns point sizes, families, face names and style flags into TGPFont
 * objects in both of its modes. Each test builds a Surface, which is a 40 × 40 image at 96 dpi
 * with a painter and a context on it. It then compares the size, unit and style of the fonts the
 * context returns. Pixel-mode contexts yield fonts in UnitPixel, and millimetre-mode contexts
 * yield fonts in UnitMillimeter scaled by Faktor(). The last test calls each FontChangeOrCreate
 * overload twice on one pointer to see when the existing font is kept and when it is replaced.
 */
#include "drawing/gp_font_info.h"
#include "drawing/my_graphics.h"

#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 96-dpi surface with a context in millimetre or pixel mode.
struct Surface {
    explicit Surface(bool InPixel) : Image(40, 40, QImage::Format_ARGB32_Premultiplied)
    {
        // 3780 dots per metre is 3780 × 0.0254 ≈ 96 dots per inch, the resolution that the
        // expected sizes below assume.
        Image.setDotsPerMeterX(3780);
        Image.setDotsPerMeterY(3780);
        Painter.begin(&Image);
        Graphics = std::make_unique<TMyGraphics>(&Painter, false, InPixel);
    }
    ~Surface()
    {
        // Painter.end() runs in the destructor body, before any member is destroyed, so the
        // context is reset by hand first and does not outlive an active painter.
        Graphics.reset();
        Painter.end();
    }
    QImage Image;
    QPainter Painter;
    std::unique_ptr<TMyGraphics> Graphics;
};

TEST(MyGraphicsFonts, PointSizesInBothModes)
{
    Surface px(true);
    const auto pixelFont = px.Graphics->CreateFont(QStringLiteral("Arial"), 12, false, false);
    // 12 pt at 96 dpi is 12 × 96 / 72 = 16 pixels.
    EXPECT_FLOAT_EQ(pixelFont->GetSize(), 16);
    EXPECT_EQ(pixelFont->GetUnit(), UnitPixel);

    Surface mm(false);
    const float faktor = mm.Graphics->Faktor();
    // The two trues ask for bold and italic, which is checked as FontStyleBoldItalic below.
    const auto mmFont = mm.Graphics->CreateFont(QStringLiteral("Arial"), 12, true, true);
    EXPECT_FLOAT_EQ(mmFont->GetSize(), PtToMM(12) * faktor);
    EXPECT_EQ(mmFont->GetUnit(), UnitMillimeter);
    EXPECT_EQ(mmFont->GetStyle(), FontStyleBoldItalic);
    // In millimetre mode a world unit is a pixel of 96 dpi, so the em spans
    // PtToMM(12) world units: the owner's mapping makes them tenths of a
    // millimetre.
    EXPECT_NEAR(mmFont->EmSizeInPixels(96), PtToMM(12), 1e-3);

    const TGPFontFamily arial(QStringLiteral("Arial"));
    // The int32_t overload takes points like the name overload, so both give the same size.
    const auto byFamily = mm.Graphics->CreateFont(&arial, int32_t(12), FontStyleRegular);
    EXPECT_FLOAT_EQ(byFamily->GetSize(), mmFont->GetSize());
    // The float overload reads the size as millimetres even on a pixel-mode context, so 30 becomes
    // 30 × Faktor() with UnitMillimeter.
    const auto inMM = px.Graphics->CreateFont(&arial, 30.0f, FontStyleRegular);
    EXPECT_FLOAT_EQ(inMM->GetSize(), 30 * px.Graphics->Faktor());
    EXPECT_EQ(inMM->GetUnit(), UnitMillimeter);
}

TEST(MyGraphicsFonts, StylesKeepOnlyBoldAndItalic)
{
    Surface s(false);
    const struct {
        TFontStyles Styles;
        int Expected;
    } cases[] = {{TFontStyles(fsBold) + fsUnderline, FontStyleBold},
                 {TFontStyles(fsItalic) + fsStrikeOut, FontStyleItalic},
                 {TFontStyles(fsUnderline), FontStyleRegular}};
    // A TFontStyles set passes on only bold and italic; underline and strike-out are dropped, so
    // underline alone leaves FontStyleRegular.
    for (const auto& c : cases)
        EXPECT_EQ(s.Graphics->CreateFont(QStringLiteral("Arial"), 10, c.Styles)->GetStyle(), c.Expected);
    EXPECT_EQ(s.Graphics->CreateFont(QStringLiteral("Arial"), 10, fsItalic)->GetStyle(), FontStyleItalic);
    // An int style, unlike a TFontStyles set, reaches the font whole, underline included.
    EXPECT_EQ(s.Graphics->CreateFont(QStringLiteral("Arial"), 10, FontStyleBold | FontStyleUnderline)->GetStyle(),
              FontStyleBold | FontStyleUnderline);
}

TEST(MyGraphicsFonts, UnknownNameFallsBackFamilyIsTakenAsGiven)
{
    Surface s(true);
    // A face name that is not installed still yields a font with status Ok, while a family built
    // from that name makes creation fail with a status other than Ok.
    const auto named = s.Graphics->CreateFont(QStringLiteral("Kein Solcher Zeichensatz"), 10, false, false);
    EXPECT_EQ(named->GetLastStatus(), Ok);
    const TGPFontFamily missing(QStringLiteral("Kein Solcher Zeichensatz"));
    EXPECT_NE(s.Graphics->CreateFont(&missing, 10.0f, 0)->GetLastStatus(), Ok);
}

TEST(MyGraphicsFonts, AscentAndPixelFonts)
{
    Surface s(false);
    const TGPFontFamily arial(QStringLiteral("Arial"));
    // AscentScaledSize gives the reference size in pixels; the millimetre default multiplies it by
    // Faktor(), and asking for UnitPixel returns it as is.
    const float expected = AscentScaledSize(arial, 20, FontStyleRegular);
    const auto ascent = s.Graphics->CreateFontAscent(&arial, 20, FontStyleRegular);
    EXPECT_FLOAT_EQ(ascent->GetSize(), expected * s.Graphics->Faktor());
    EXPECT_EQ(ascent->GetUnit(), UnitMillimeter);
    const auto inPixels = s.Graphics->CreateFontAscent(&arial, 20, FontStyleRegular, UnitPixel);
    EXPECT_FLOAT_EQ(inPixels->GetSize(), expected);
    EXPECT_EQ(inPixels->GetUnit(), UnitPixel);

    // CreateFontPx takes the size as pixels even in millimetre mode, and its last flag selects
    // italic.
    const auto px = s.Graphics->CreateFontPx(QStringLiteral("Arial"), 13, false, true);
    EXPECT_FLOAT_EQ(px->GetSize(), 13);
    EXPECT_EQ(px->GetUnit(), UnitPixel);
    EXPECT_EQ(px->GetStyle(), FontStyleItalic);
}

TEST(MyGraphicsFonts, FontChangeOrCreateKeepsMatchingFonts)
{
    Surface s(false);
    TMyGraphics& g = *s.Graphics;
    const TGPFontFamily arial(QStringLiteral("Arial"));
    const TGPFontFamily serif(QStringLiteral("Times New Roman"));
    QFont widgetFont(QStringLiteral("Arial"));
    widgetFont.setPointSize(9);
    TGPFontInfo info(QStringLiteral("Arial"), 11, 0xFF000000);

    const struct {
        const char* Name;
        std::function<void(std::unique_ptr<TGPFont>&)> Call;
        // AlwaysNew marks the overloads that take an extra face name: they replace the font on
        // every call, even with the same arguments, while the others keep it when nothing changed.
        bool AlwaysNew;
    } cases[] = {
        {"widget font", [&](auto& f) { g.FontChangeOrCreate(f, widgetFont); }, false},
        {"widget font, name", [&](auto& f) { g.FontChangeOrCreate(f, widgetFont, QStringLiteral("Arial")); }, true},
        {"widget font, style", [&](auto& f) { g.FontChangeOrCreate(f, widgetFont, 1); }, false},
        {"family", [&](auto& f) { g.FontChangeOrCreate(f, &arial, 12, 0); }, false},
        {"name", [&](auto& f) { g.FontChangeOrCreate(f, QStringLiteral("Arial"), 12, 2); }, false},
        {"description", [&](auto& f) { g.FontChangeOrCreate(f, info); }, false},
        {"description, name", [&](auto& f) { g.FontChangeOrCreate(f, info, QStringLiteral("Arial")); }, true},
        {"description, style", [&](auto& f) { g.FontChangeOrCreate(f, info, 0); }, false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TGPFont> font;
        c.Call(font);
        ASSERT_TRUE(font) << c.Name;
        const TGPFont* first = font.get();
        // The second call with identical arguments shows whether the object from the first call is
        // reused.
        c.Call(font);
        EXPECT_EQ(font.get() == first, !c.AlwaysNew) << c.Name;
    }

    std::unique_ptr<TGPFont> font;
    g.FontChangeOrCreate(font, &arial, 12, 0);
    EXPECT_FLOAT_EQ(font->GetSize(), PtToMM(12) * g.Faktor());
    const TGPFont* first = font.get();
    // A new size replaces the font, and so does a new family at the same size.
    g.FontChangeOrCreate(font, &arial, 14, 0);
    EXPECT_NE(font.get(), first);
    first = font.get();
    g.FontChangeOrCreate(font, &serif, 14, 0);
    EXPECT_NE(font.get(), first);
    EXPECT_EQ(font->Family().FamilyName(), serif.FamilyName());

    // The name overload switches the family back to Arial, and changing only the style from 0 to 1
    // then yields a new bold font.
    g.FontChangeOrCreate(font, QStringLiteral("Arial"), 14, 0);
    EXPECT_EQ(font->Family().FamilyName(), arial.FamilyName());
    first = font.get();
    g.FontChangeOrCreate(font, QStringLiteral("Arial"), 14, 1);
    EXPECT_NE(font.get(), first);
    EXPECT_EQ(font->GetStyle(), FontStyleBold);

    // A face name given next to a description overrides its family, while its 11 point size still
    // goes through PtToMM and Faktor().
    g.FontChangeOrCreate(font, info, QStringLiteral("Times New Roman"));
    EXPECT_EQ(font->Family().FamilyName(), serif.FamilyName());
    EXPECT_FLOAT_EQ(font->GetSize(), PtToMM(11) * g.Faktor());
}

}  // namespace
