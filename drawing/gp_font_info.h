#pragma once

// The font description of texts: family name, size in points, style and
// ARGB colour, with the vertical metrics text layout needs in layout units
// (tenths of a millimetre). Around it the fonts made with a sans-serif
// fallback, point conversions, style names and the lists of installed
// TrueType families that the font choosers show.

#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/font_styles.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class TGPGraphicsPath;
class TMyGraphics;

// The class of a family: of an installed one, and of a font description's.
enum TFontFamily { ffDontCare, ffRoman, ffSwiss, ffModern, ffScript, ffDecorative, ffSymbol };

class TFontFamilies {
public:
    constexpr TFontFamilies() = default;
    constexpr TFontFamilies(std::initializer_list<TFontFamily> families)
    {
        for (TFontFamily f : families)
            Include(f);
    }
    // Every class.
    static constexpr TFontFamilies All()
    {
        return {ffDontCare, ffRoman, ffSwiss, ffModern, ffScript, ffDecorative, ffSymbol};
    }
    constexpr bool Contains(TFontFamily family) const { return (FBits & Bit(family)) != 0; }
    constexpr void Include(TFontFamily family) { FBits |= Bit(family); }
    constexpr void Exclude(TFontFamily family) { FBits &= static_cast<uint8_t>(~Bit(family)); }
    constexpr bool Empty() const { return FBits == 0; }

private:
    static constexpr uint8_t Bit(TFontFamily family) { return static_cast<uint8_t>(1u << family); }
    uint8_t FBits = 0;
};

class TGPFontInfo : public TObject {
public:
    // "Arial", 10 points, opaque black, no style.
    TGPFontInfo();
    explicit TGPFontInfo(const TGPFontInfo& Source);
    TGPFontInfo(const QString& FontName, float FontSize, ARGB FontColor);
    // Family "Arial".
    TGPFontInfo(float FontSize, TFontStyles FontStyle, ARGB FontColor);
    TGPFontInfo& operator=(const TGPFontInfo&) = delete;
    ~TGPFontInfo() override;

    // Name, size, style and colour; OnColorChanged is not raised.
    virtual void Assign(const TGPFontInfo& FontInfo);
    virtual void SetDefault();

    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    float Size() const { return FSize; }
    void SetSize(float Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value);
    bool Bold() const { return FStyle.Contains(fsBold); }
    void SetBold(bool Value);
    bool Italic() const { return FStyle.Contains(fsItalic); }
    void SetItalic(bool Value);
    // Underline and strike-out leave the metrics as they are.
    bool Underline() const { return FStyle.Contains(fsUnderline); }
    void SetUnderline(bool Value);
    bool StrikeOut() const { return FStyle.Contains(fsStrikeOut); }
    void SetStrikeOut(bool Value);

    TFontFamily FontClass() const { return FFontClass; }
    bool HasRegular() const { return FHasRegular; }
    bool HasBold() const { return FHasBold; }
    bool HasItalic() const { return FHasItalic; }
    bool HasBoldItalic() const { return FHasBldIt; }
    const TGPFontFamily* FontFamily() const { return FFontFamily.get(); }

    // Metrics in layout units.
    float CellHeight() const { return FCellHeight; }
    float Ascent() const { return FAscent; }
    float Descent() const { return FDescent; }
    float LineSpacing() const { return FLineSpacing; }
    float EmHeight() const { return FEmHeight; }
    float IntLeading() const { return FIntLeading; }
    float ExtLeading() const { return FExtLeading; }
    float xHeight() const { return FxHeight; }

    TNotifyEvent OnColorChanged;

    // The size in layout units.
    float SizeMM() const;
    // Bold and italic as a GDI+ style (0..3).
    int GPStyle() const;
    std::unique_ptr<TGPFontFamily> CreateFamily() const;
    // A font of Size and Style made by Graphics, of FontName when given.
    std::unique_ptr<TGPFont> CreateFont(TMyGraphics& Graphics, const QString& FontName = QString()) const;
    // The GDI description: the em height in layout units, weight and italic.
    TGPLogFont GetLogFont() const;

    // Text measured and legends drawn by Graphics in a font of this
    // description (its colour for the texts).
    TGPSizeF TextSize(TMyGraphics& Graphics, const QString& Text) const;
    void DrawMultiColorText(TMyGraphics& Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, StringAlignment HorzJustify, StringAlignment VertJustify,
                            bool Square, TGPGraphicsPath* Path) const;
    void DrawMultiColorText(TMyGraphics& Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                            const TGPColors& Colors, const std::vector<HatchStyle>& Muster,
                            StringAlignment HorzJustify, StringAlignment VertJustify, int NewLineBefore, bool Square,
                            TGPGraphicsPath* Path) const;

    // The height of a text block rounded up to whole lines.
    float RealHeight(const TGPRectF& PathRect) const;
    float RealHeight(const TGPGraphicsPath& Path) const;

protected:
    // For record readers and overlays: the stored attributes without a
    // rebuild of the family and without OnColorChanged.
    void SetFields(const QString& Name, float Size, TFontStyles Style, ARGB Color);
    // Family, Has-flags, font class and metrics made again from the name,
    // unless they are those of the name, size and style already.
    void Rebuild();

private:
    void UpdateFamily();
    void UpdateMetrics();
    // Style without the faces the family lacks (regular needs one of them).
    TFontStyles AvailableStyle(TFontStyles Value) const;
    // Whether family, Has-flags, class and metrics are what UpdateFamily
    // would make of the fields now: copies and overlays take them over
    // instead of asking the fonts again.
    bool UpToDate() const;

    QString FName;
    float FSize = 10;
    TFontStyles FStyle;
    ARGB FColor = 0xFF000000;
    TFontFamily FFontClass = ffDontCare;
    std::unique_ptr<TGPFontFamily> FFontFamily;
    float FCellHeight = 0;
    float FAscent = 0;
    float FDescent = 0;
    float FLineSpacing = 0;
    float FEmHeight = 0;
    float FIntLeading = 0;
    float FExtLeading = 0;
    float FxHeight = 0;
    bool FHasRegular = false;
    bool FHasBold = false;
    bool FHasItalic = false;
    bool FHasBldIt = false;
    // Set by UpdateFamily, with the font generation it saw; cleared when
    // SetFields changes name, size or style.
    bool FBuilt = false;
    int FBuiltGeneration = -1;
};

// A font of familyName; when that family or font cannot be made, of the
// generic sans-serif family. When that fails too the font carries its error.
std::unique_ptr<TGPFont> CreateGPFont(const QString& familyName, float emSize, int style = FontStyleRegular,
                                      Unit unit = UnitPoint, const TGPFontCollection* fontCollection = nullptr);
// A font like a widget's: at Faktor 1 its pixel height, otherwise its point
// size in millimetres × Faktor. Bold and italic only.
std::unique_ptr<TGPFont> CreateGPFont(const QFont& Font, float Faktor);

// A widget font's size in whole points and its height in screen pixels
// (negative: the em height), as the class library's font gives them.
int32_t VclFontSize(const QFont& Font);
int32_t VclFontHeight(const QFont& Font);
// Bold 1 plus italic 2 of a widget font.
int VclFontGPStyle(const QFont& Font);

// Points to layout units (tenths of a millimetre).
float PtToMM(float Pt);
// Points to screen pixels.
float PtToPixels(float Pt);

// Style when Family has it, else the nearest face it has.
int AvailableFontStyle(const TGPFontFamily& Family, int Style);
// The em size whose cell ascent above the descent is Size; Size itself
// when the family's metrics give no ratio.
float AscentScaledSize(const TGPFontFamily& Family, float Size, int Style);
// The part of the font's line height above the baseline.
float FontAscentHeight(const TGPGraphics& Graphics, const TGPFont& Font, const TGPFontFamily& Family);

// "Fett", "Kursiv", "Fett Kursiv", "Unterstrichen", "Durchgestrichen",
// otherwise "Standard".
QString FontStyleName(int Style);
// The names of styles 0..3, each with its number as object.
void FillFontStyleNames(TStringList& Strings);

// The installed TrueType families, sorted; built on first use.
const TStringList& TrueTypeFontNames();
// The same with each family's TFontFamily as object.
const TStringList& TrueTypeFontFamilies();
// The families of the given classes, with the class as object; Current is
// listed whatever its class, also when it is not installed.
void FillFontNames(TStringList& Strings, TFontFamilies Families, const QString& Current);
// The class of an installed family (case ignored); for another name the
// class of the family the font configuration puts in its place, and
// ffDontCare when there is none.
TFontFamily GetFontFamily(const QString& Name);
