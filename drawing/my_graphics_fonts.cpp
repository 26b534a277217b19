/*
 * Builds GDI+ fonts in the context's units and keeps or replaces a font the caller owns. Point
 * sizes go through PtEmSize and PtUnit, giving pixels in pixel mode and millimetres scaled by
 * FFaktor otherwise; the QFont-based overloads always build millimetre fonts scaled by FFaktor.
 * Each FontChangeOrCreate overload first checks whether the font already in the caller's pointer
 * fits, then replaces it through CreateGPFont, CreateFont or the description's CreateFont.
 */
#include "drawing/my_graphics.h"

#include "base/basics_forms.h"
#include "drawing/gp_font_info.h"

#include <QFont>

namespace {

// Bold alone gives FontStyleBold, both flags give FontStyleBold | FontStyleItalic, and neither
// gives 0, the regular style.
int StyleOf(bool Bold, bool Italic)
{
    return (Bold ? FontStyleBold : 0) | (Italic ? FontStyleItalic : 0);
}

// Matched by family name only, ignoring case.
bool SameFamily(const TGPFont& Font, const TGPFontFamily& Family)
{
    return Font.Family().FamilyName().compare(Family.FamilyName(), Qt::CaseInsensitive) == 0;
}

// The family a font of that name ends up with, the fallback included.
const TGPFontFamily& EffectiveFamily(const TGPFontFamily& Named)
{
    return Named.IsAvailable() ? Named : *TGPFontFamily::GenericSansSerif();
}

}  // namespace

// Example: 12 points in pixel mode at a ScreenDPI of 96 give 12 × 96 / 72 = 16. Both branches must
// stay in step with PtUnit, which names the unit of this number.
float TMyGraphics::PtEmSize(float SizeInPt) const
{
    if (GetPageUnit() == UnitPixel)
        return SizeInPt * float(ScreenDPI) / 72;
    return PtToMM(SizeInPt) * FFaktor;
}

Unit TMyGraphics::PtUnit() const
{
    return GetPageUnit() == UnitPixel ? UnitPixel : UnitMillimeter;
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const QString& FontName, float SizeInPt, bool Bold, bool Italic)
{
    return CreateFont(FontName, SizeInPt, StyleOf(Bold, Italic));
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const QString& FontName, float SizeInPt, TFontStyles Styles)
{
    return CreateFont(FontName, SizeInPt, StyleOf(Styles.Contains(fsBold), Styles.Contains(fsItalic)));
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const QString& FontName, float SizeInPt, int Style)
{
    return CreateGPFont(FontName, PtEmSize(SizeInPt), Style, PtUnit());
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const TGPFontFamily* FontFamily, float SizeInMM, int Style)
{
    return std::make_unique<TGPFont>(FontFamily, SizeInMM * FFaktor, Style, UnitMillimeter);
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const TGPFontFamily* FontFamily, int32_t SizeInPt, int Style)
{
    return std::make_unique<TGPFont>(FontFamily, PtEmSize(float(SizeInPt)), Style, PtUnit());
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent, int Style)
{
    return CreateFontAscent(FontFamily, Ascent * FFaktor, Style, UnitMillimeter);
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent, int Style,
                                                       Unit Unit_)
{
    // Without a family the ascent serves as the em size unchanged; with one, AscentScaledSize
    // converts it.
    const float emSize = FontFamily ? AscentScaledSize(*FontFamily, Ascent, Style) : Ascent;
    return std::make_unique<TGPFont>(FontFamily, emSize, Style, Unit_);
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFontPx(const QString& FontName, float SizeInPx, bool Bold, bool Italic)
{
    const TGPFontFamily family(FontName);
    const int requested = StyleOf(Bold, Italic);
    // Tried in order: the requested style, then bold, then italic, then regular, then bold alone.
    // Example: Bold false and Italic true try italic, bold italic, italic again, then regular; if
    // the family has none of them, italic is used.
    const int candidates[] = {requested, StyleOf(true, Italic), StyleOf(Bold, true), FontStyleRegular,
                              FontStyleBold};
    int style = FontStyleItalic;
    for (int candidate : candidates)
        if (family.IsStyleAvailable(candidate)) {
            style = candidate;
            break;
        }
    return CreateGPFont(FontName, SizeInPx, style, UnitPixel);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QFont& Font)
{
    FontChangeOrCreate(GPFont, Font, VclFontGPStyle(Font));
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QFont& Font, const QString& Fontname)
{
    // Replaced unconditionally, and in millimetres even in pixel mode.
    GPFont = CreateGPFont(Fontname, PtToMM(float(VclFontSize(Font))) * FFaktor, VclFontGPStyle(Font),
                          UnitMillimeter);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QFont& Font, int NewStyle)
{
    // Only the style is compared; a kept font may differ from Font in family or size.
    if (GPFont && GPFont->GetStyle() == NewStyle)
        return;
    GPFont = CreateGPFont(Font.family(), PtToMM(float(VclFontSize(Font))) * FFaktor, NewStyle, UnitMillimeter);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontFamily* FontFamily,
                                     int32_t NewSize, int NewStyle)
{
    // The family is compared too: a font of another family at the same
    // size and style would otherwise be kept.
    if (GPFont && FontFamily && GPFont->GetStyle() == NewStyle && GPFont->GetSize() == PtEmSize(float(NewSize)) &&
        GPFont->GetUnit() == PtUnit() && SameFamily(*GPFont, *FontFamily))
        return;
    // A null family never counts as a match. The exact float comparison holds because a kept font
    // was made by CreateFont through the same PtEmSize.
    GPFont = CreateFont(FontFamily, NewSize, NewStyle);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QString& Fontname, int32_t NewSize,
                                     int NewStyle)
{
    const float emSize = PtToMM(float(NewSize)) * FFaktor;
    // Compared with the family the name really yields, so a name that falls back to the generic
    // sans-serif family still matches its own fallback font instead of being rebuilt on every
    // call.
    if (GPFont && GPFont->GetStyle() == NewStyle && GPFont->GetSize() == emSize &&
        GPFont->GetUnit() == UnitMillimeter && SameFamily(*GPFont, EffectiveFamily(TGPFontFamily(Fontname))))
        return;
    GPFont = CreateGPFont(Fontname, emSize, NewStyle, UnitMillimeter);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo& FontInfo)
{
    FontChangeOrCreate(GPFont, FontInfo, FontInfo.GPStyle());
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo& FontInfo,
                                     const QString& Fontname)
{
    GPFont = FontInfo.CreateFont(*this, Fontname);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo& FontInfo, int NewStyle)
{
    if (GPFont && GPFont->GetStyle() == NewStyle)
        return;
    GPFont = FontInfo.CreateFont(*this);
}
