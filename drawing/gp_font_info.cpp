/*
 * Describes fonts whose metrics derive from a GDI+ family, with helpers for GDI+ fonts, unit
 * conversion, style names and the installed-font lists. UpdateFamily opens the family, gets its
 * faces and class from a process-wide cache or from GDI+ and GDI, clamps the style to existing
 * faces and calls UpdateMetrics. Size and style setters rerun only UpdateMetrics. The cache and
 * each description record the font generation they were built under; a new generation empties the
 * cache and makes UpToDate false. The installed-font lists are built on first use and carry each
 * face's family class in the object slot.
 */
#include "drawing/gp_font_info.h"

#include "base/basics_forms.h"
#include "drawing/my_graphics.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/math_utils.h"

#include <QHash>

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace {

const QString DefaultFontName = QStringLiteral("Arial");

TObject* IntObject(int value)
{
    // Stores an integer in a string list's object slot; FillFontNames and InstalledFontFamily read
    // it back with the reverse cast.
    return reinterpret_cast<TObject*>(static_cast<intptr_t>(value));
}

// The class nibble of GDI's pitch-and-family byte as a family class.
TFontFamily FamilyClassOf(uint8_t pitchAndFamily)
{
    // Uses the high nibble of the byte; values 1 to 5 become TFontFamily ordinals directly, so
    // 0x22 gives class 2, and anything else gives ffDontCare.
    const int nibble = pitchAndFamily >> 4;
    return nibble >= 1 && nibble <= 5 ? TFontFamily(nibble) : ffDontCare;
}

TStringList BuildFontList(bool withFamilies)
{
    TStringList list;
    for (const TEnumFontEntry& e : EnumFontFamilies(QString(), DEFAULT_CHARSET)) {
        // Faces that are not TrueType, and names starting with '@', stay out of both lists.
        if (!e.TrueType || e.FaceName.startsWith(QLatin1Char('@')))
            continue;
        // A face comes once per script in a row.
        if (list.Count() > 0 && list[list.Count() - 1].compare(e.FaceName, Qt::CaseInsensitive) == 0)
            continue;
        // The symbol character set wins over the class nibble.
        const TFontFamily family = e.CharSet == SYMBOL_CHARSET ? ffSymbol : FamilyClassOf(e.PitchAndFamily);
        list.AddObject(e.FaceName, withFamilies ? IntObject(family) : nullptr);
    }
    // Sorting comes after the duplicate check, so that check relies on the enumeration's own
    // order.
    list.Sort();
    return list;
}

// What a family name tells of its faces and class.
struct TFamilyFacts {
    bool HasRegular = false;
    bool HasBold = false;
    bool HasItalic = false;
    bool HasBldIt = false;
    TFontFamily FontClass = ffDontCare;
};

// The facts of family names and the x-heights of faces at a size, kept
// while the fonts stay as they are: every font description made anew (each
// text of a calendar cell makes some) would otherwise open the font files
// and lay out an "x" again.
class TFontFactsCache {
public:
    std::optional<TFamilyFacts> Facts(const QString& Name)
    {
        // Each accessor takes the current generation and runs Refresh under the lock, so entries
        // from an older generation are never returned.
        const int generation = TGPFontFamily::FontGeneration();
        const std::lock_guard guard(FLock);
        Refresh(generation);
        const auto it = FFacts.constFind(Name);
        return it == FFacts.constEnd() ? std::nullopt : std::optional<TFamilyFacts>(*it);
    }
    void StoreFacts(const QString& Name, const TFamilyFacts& Facts)
    {
        const int generation = TGPFontFamily::FontGeneration();
        const std::lock_guard guard(FLock);
        Refresh(generation);
        FFacts.insert(Name, Facts);
    }
    std::optional<float> XHeight(const QString& Family, int Style, float Size)
    {
        const int generation = TGPFontFamily::FontGeneration();
        const std::lock_guard guard(FLock);
        Refresh(generation);
        const auto it = FXHeights.find({Family, Style, Size});
        return it == FXHeights.end() ? std::nullopt : std::optional<float>(it->second);
    }
    void StoreXHeight(const QString& Family, int Style, float Size, float XHeight)
    {
        const int generation = TGPFontFamily::FontGeneration();
        const std::lock_guard guard(FLock);
        Refresh(generation);
        // Sizes are as many as the texts' sizes; a bound keeps a program
        // that scales fonts freely from collecting them without end.
        constexpr size_t kMaxXHeights = 4096;
        // A full map is emptied completely rather than losing single entries.
        if (FXHeights.size() >= kMaxXHeights)
            FXHeights.clear();
        // The key holds the exact float size, so sizes differing by any amount are stored apart.
        FXHeights[{Family, Style, Size}] = XHeight;
    }

private:
    // Forgets what an older font generation gave; under the lock.
    void Refresh(int Generation)
    {
        if (Generation == FGeneration)
            return;
        FGeneration = Generation;
        FFacts.clear();
        FXHeights.clear();
    }

    std::mutex FLock;
    // The value -1 makes the first call with any other generation clear the still-empty maps and
    // record that generation.
    int FGeneration = -1;
    QHash<QString, TFamilyFacts> FFacts;
    std::map<std::tuple<QString, int, float>, float> FXHeights;
};

TFontFactsCache& FontFacts()
{
    // Function-local static: built on first use, with its construction synchronised by the
    // language.
    static TFontFactsCache cache;
    return cache;
}

}  // namespace

TGPFontInfo::TGPFontInfo() : FName(DefaultFontName)
{
    UpdateFamily();
}

TGPFontInfo::TGPFontInfo(const TGPFontInfo& Source) : TObject()
{
    // Fields start at their defaults and Assign either copies the source's built state or rebuilds
    // from its name, size and style.
    Assign(Source);
}

TGPFontInfo::TGPFontInfo(const QString& FontName, float FontSize, ARGB FontColor)
    : FName(FontName), FSize(FontSize), FColor(FontColor)
{
    UpdateFamily();
}

TGPFontInfo::TGPFontInfo(float FontSize, TFontStyles FontStyle, ARGB FontColor)
    : FName(DefaultFontName), FSize(FontSize), FStyle(FontStyle), FColor(FontColor)
{
    UpdateFamily();
}

TGPFontInfo::~TGPFontInfo() = default;

void TGPFontInfo::Assign(const TGPFontInfo& FontInfo)
{
    FName = FontInfo.FName;
    FSize = FontInfo.FSize;
    FStyle = FontInfo.FStyle;
    FColor = FontInfo.FColor;
    // A stale source's metrics would be wrong for this object, so it rebuilds from the just-copied
    // fields, as it does when assigned to itself.
    if (&FontInfo == this || !FontInfo.UpToDate()) {
        UpdateFamily();
        return;
    }
    FFontClass = FontInfo.FFontClass;
    // Each description owns its own family object, so the copy outlives its source.
    FFontFamily = std::make_unique<TGPFontFamily>(*FontInfo.FFontFamily);
    FCellHeight = FontInfo.FCellHeight;
    FAscent = FontInfo.FAscent;
    FDescent = FontInfo.FDescent;
    FLineSpacing = FontInfo.FLineSpacing;
    FEmHeight = FontInfo.FEmHeight;
    FIntLeading = FontInfo.FIntLeading;
    FExtLeading = FontInfo.FExtLeading;
    FxHeight = FontInfo.FxHeight;
    FHasRegular = FontInfo.FHasRegular;
    FHasBold = FontInfo.FHasBold;
    FHasItalic = FontInfo.FHasItalic;
    FHasBldIt = FontInfo.FHasBldIt;
    FBuilt = true;
    FBuiltGeneration = FontInfo.FBuiltGeneration;
}

void TGPFontInfo::SetFields(const QString& Name, float Size, TFontStyles Style, ARGB Color)
{
    // Nothing is rebuilt here; a change of name, size or style only clears FBuilt, so Rebuild must
    // run before the metrics are used again. The colour has no part in the metrics.
    if (Name != FName || Size != FSize || Style != FStyle)
        FBuilt = false;
    FName = Name;
    FSize = Size;
    FStyle = Style;
    FColor = Color;
}

void TGPFontInfo::Rebuild()
{
    if (!UpToDate())
        UpdateFamily();
}

bool TGPFontInfo::UpToDate() const
{
    // The style test fails when a setter left a style the family lacks, so Rebuild then reruns
    // UpdateFamily, which clamps it.
    return FBuilt && FBuiltGeneration == TGPFontFamily::FontGeneration() && AvailableStyle(FStyle) == FStyle;
}

TFontStyles TGPFontInfo::AvailableStyle(TFontStyles Value) const
{
    // An empty style without a regular face becomes italic if italic exists, otherwise bold.
    // Without a bold-italic face, a bold or italic flag the family lacks is dropped, so {bold,
    // italic} on a family with regular and bold becomes {bold}. Underline and strike-out pass
    // through.
    if (!FHasRegular && Value.IsEmpty())
        Value.Include(FHasItalic ? fsItalic : fsBold);
    if (!FHasBldIt) {
        if (!FHasBold)
            Value.Exclude(fsBold);
        if (!FHasItalic)
            Value.Exclude(fsItalic);
    }
    return Value;
}

void TGPFontInfo::SetDefault()
{
    FName = DefaultFontName;
    FSize = 10;
    FStyle = TFontStyles();
    FColor = 0xFF000000;
    UpdateFamily();
}

void TGPFontInfo::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    UpdateFamily();
}

void TGPFontInfo::SetSize(float Value)
{
    if (Value == FSize)
        return;
    FSize = Value;
    // Only the metrics depend on size and style; the family and its facts stay as they are, and
    // the style is not clamped here.
    UpdateMetrics();
}

void TGPFontInfo::SetStyle(TFontStyles Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    UpdateMetrics();
}

void TGPFontInfo::SetColor(ARGB Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    // A colour change touches no metrics and only notifies the listener.
    if (OnColorChanged)
        OnColorChanged(this);
}

void TGPFontInfo::SetBold(bool Value)
{
    if (Value)
        FStyle.Include(fsBold);
    else
        FStyle.Exclude(fsBold);
    UpdateMetrics();
}

void TGPFontInfo::SetItalic(bool Value)
{
    if (Value)
        FStyle.Include(fsItalic);
    else
        FStyle.Exclude(fsItalic);
    UpdateMetrics();
}

void TGPFontInfo::SetUnderline(bool Value)
{
    if (Value)
        FStyle.Include(fsUnderline);
    else
        FStyle.Exclude(fsUnderline);
}

void TGPFontInfo::SetStrikeOut(bool Value)
{
    if (Value)
        FStyle.Include(fsStrikeOut);
    else
        FStyle.Exclude(fsStrikeOut);
}

float TGPFontInfo::SizeMM() const
{
    return PtToMM(FSize);
}

int TGPFontInfo::GPStyle() const
{
    // Only bold and italic reach GDI+; underline and strike-out never change the metrics or the
    // cached x-heights.
    return (Bold() ? FontStyleBold : 0) | (Italic() ? FontStyleItalic : 0);
}

std::unique_ptr<TGPFontFamily> TGPFontInfo::CreateFamily() const
{
    return std::make_unique<TGPFontFamily>(FName);
}

std::unique_ptr<TGPFont> TGPFontInfo::CreateFont(TMyGraphics& Graphics, const QString& FontName) const
{
    // An empty FontName uses this description's name; the graphics object gets the full style set,
    // underline and strike-out included.
    return Graphics.CreateFont(FontName.isEmpty() ? FName : FontName, FSize, FStyle);
}

TGPLogFont TGPFontInfo::GetLogFont() const
{
    TGPLogFont lf;
    // The height is SizeMM rounded and negated: 10 pt gives 35.28 and so -35.
    lf.lfHeight = -Round(SizeMM());
    lf.lfWeight = Bold() ? 700 : 400;
    lf.lfItalic = Italic() ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = 7;  // OUT_TT_PRECIS
    lf.lfClipPrecision = 0;
    lf.lfQuality = 0;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    // The face-name field holds 31 characters and the terminator.
    lf.lfFaceName = FName.left(31);
    return lf;
}

float TGPFontInfo::RealHeight(const TGPRectF& PathRect) const
{
    // Zero, negative and NaN line spacing all give 0, because the negated comparison is also true
    // for NaN.
    if (!(FLineSpacing > 0))
        return 0;
    const int lines = Trunc(PathRect.Height / FLineSpacing);
    // Counts the whole line spacings in the height plus one, minus the last line's external
    // leading. Example: spacing 40, external leading 4 and height 100 give 2 lines, so 3*40 - 4 =
    // 116.
    return float((lines + 1) * FLineSpacing - FExtLeading);
}

float TGPFontInfo::RealHeight(const TGPGraphicsPath& Path) const
{
    TGPRectF bounds;
    Path.GetBounds(bounds);
    return RealHeight(bounds);
}

void TGPFontInfo::UpdateFamily()
{
    // The generation is read before building, so if the fonts change meanwhile, the recorded
    // generation is already old and the next UpToDate call rebuilds.
    const int generation = TGPFontFamily::FontGeneration();
    FFontFamily = CreateFamily();
    std::optional<TFamilyFacts> facts = FontFacts().Facts(FName);
    // Facts are cached by name alone; on a miss, the faces come from GDI+ and the class from GDI's
    // text metrics.
    if (!facts) {
        facts.emplace();
        facts->HasRegular = FFontFamily->IsStyleAvailable(FontStyleRegular);
        facts->HasBold = FFontFamily->IsStyleAvailable(FontStyleBold);
        facts->HasItalic = FFontFamily->IsStyleAvailable(FontStyleItalic);
        facts->HasBldIt = FFontFamily->IsStyleAvailable(FontStyleBoldItalic);
        // The class as GDI sees the face at 10 points on the screen.
        TGPLogFont lf;
        // The negative height asks GDI for a 10-point character height in screen pixels, whatever
        // this description's own size is.
        lf.lfHeight = -Round(PtToPixels(10));
        lf.lfFaceName = FName;
        const TTextMetric tm = TGdiFont(lf).TextMetrics();
        facts->FontClass = tm.tmCharSet == SYMBOL_CHARSET ? ffSymbol : FamilyClassOf(tm.tmPitchAndFamily);
        FontFacts().StoreFacts(FName, *facts);
    }
    FHasRegular = facts->HasRegular;
    FHasBold = facts->HasBold;
    FHasItalic = facts->HasItalic;
    FHasBldIt = facts->HasBldIt;
    FFontClass = facts->FontClass;
    // The style is clamped before UpdateMetrics, so the design metrics are read for a face the
    // family has.
    FStyle = AvailableStyle(FStyle);
    UpdateMetrics();
    FBuilt = true;
    FBuiltGeneration = generation;
}

void TGPFontInfo::UpdateMetrics()
{
    const float s = SizeMM();
    const int style = GPStyle();
    const TGPFontDesignMetrics m = FFontFamily->DesignMetrics(style);
    FEmHeight = s;
    // Design units are scaled to the size: EmHeight 1000, CellAscent 900 and s = 10 give an ascent
    // of 9.
    if (m.EmHeight > 0) {
        FAscent = s * m.CellAscent / m.EmHeight;
        FDescent = s * m.CellDescent / m.EmHeight;
        FLineSpacing = s * m.LineSpacing / m.EmHeight;
    } else {
        // A family without metrics: lines of one em, all above the baseline.
        FAscent = s;
        FDescent = 0;
        FLineSpacing = s;
    }
    // Internal leading is the part of the cell above the em, and external leading is the rest of
    // the line spacing below the cell.
    FIntLeading = FAscent + FDescent - FEmHeight;
    FExtLeading = FLineSpacing - (FAscent + FDescent);
    FCellHeight = FIntLeading + FAscent + FDescent;

    // The x-height stays 0 for an unavailable family or a zero size.
    FxHeight = 0;
    if (FFontFamily->IsAvailable() && s > 0) {
        const QString family = FFontFamily->FamilyName();
        // A cached value ends the method early; everything above it has already been set.
        if (const std::optional<float> known = FontFacts().XHeight(family, style, s)) {
            FxHeight = *known;
            return;
        }
        TGPGraphicsPath path;
        const std::unique_ptr<TGPStringFormat> format = TGPStringFormat::GenericDefault()->Clone();
        path.AddString(QStringLiteral("x"), -1, FFontFamily.get(), style, s, TGPPointF(0, 0), format.get());
        TGPRectF bounds;
        path.GetBounds(bounds);
        // The bounds' height is truncated and divided by ten, so 52.7 gives 5.2.
        FxHeight = float(Trunc(bounds.Height)) / 10;
        FontFacts().StoreXHeight(family, style, s, FxHeight);
    }
}

std::unique_ptr<TGPFont> CreateGPFont(const QString& familyName, float emSize, int style, Unit unit,
                                      const TGPFontCollection* fontCollection)
{
    const TGPFontFamily family(familyName, fontCollection);
    const TGPFontFamily* sansSerif = TGPFontFamily::GenericSansSerif();
    // A family that fails to open is replaced by the generic sans serif, and a font that then
    // fails with the requested family is made once more with the sans serif.
    const TGPFontFamily* used = family.GetLastStatus() == Ok ? &family : sansSerif;
    auto font = std::make_unique<TGPFont>(used, emSize, style, unit);
    if (font->GetLastStatus() != Ok && used != sansSerif)
        font = std::make_unique<TGPFont>(sansSerif, emSize, style, unit);
    return font;
}

int32_t VclFontHeight(const QFont& Font)
{
    // A pixel size gives its negative directly; otherwise points convert at ScreenDPI, so 12 pt at
    // 96 DPI gives -16.
    if (Font.pixelSize() > 0)
        return -Font.pixelSize();
    return -Round(Font.pointSizeF() * ScreenDPI / 72);
}

int32_t VclFontSize(const QFont& Font)
{
    if (Font.pointSizeF() > 0)
        return Round(Font.pointSizeF());
    // Without a point size, the pixel height converts back: -MulDiv(-16, 72, 96) = 12.
    return -MulDiv(VclFontHeight(Font), 72, ScreenDPI);
}

int VclFontGPStyle(const QFont& Font)
{
    return (Font.bold() ? FontStyleBold : 0) | (Font.italic() ? FontStyleItalic : 0);
}

std::unique_ptr<TGPFont> CreateGPFont(const QFont& Font, float Faktor)
{
    // Factor 1 makes a pixel font of the absolute height; any other factor scales the point size
    // by 254/72 and the factor, in millimetres.
    if (Faktor == 1)
        return CreateGPFont(Font.family(), float(std::abs(VclFontHeight(Font))), VclFontGPStyle(Font), UnitPixel);
    return CreateGPFont(Font.family(), float(VclFontSize(Font)) * 254 / 72 * Faktor, VclFontGPStyle(Font),
                        UnitMillimeter);
}

float PtToMM(float Pt)
{
    return Pt * 254 / 72;
}

float PtToPixels(float Pt)
{
    return Pt * float(ScreenDPI) / 72;
}

int AvailableFontStyle(const TGPFontFamily& Family, int Style)
{
    // One row per GDI+ style (regular 0, bold 1, italic 2, bold italic 3). The first two entries
    // are checked in order and the third is returned unchecked, so a missing italic tries regular,
    // then bold italic, and otherwise gives bold.
    static const int order[4][3] = {
        {FontStyleBold, FontStyleItalic, FontStyleBoldItalic},
        {FontStyleRegular, FontStyleBoldItalic, FontStyleItalic},
        {FontStyleRegular, FontStyleBoldItalic, FontStyleBold},
        {FontStyleBold, FontStyleItalic, FontStyleRegular},
    };
    // Values outside 0 to 3, such as the underline bit 4, give regular at once.
    if (Style < 0 || Style > 3)
        return FontStyleRegular;
    if (Family.IsStyleAvailable(Style))
        return Style;
    for (int i = 0; i < 2; ++i)
        if (Family.IsStyleAvailable(order[Style][i]))
            return order[Style][i];
    return order[Style][2];
}

float AscentScaledSize(const TGPFontFamily& Family, float Size, int Style)
{
    if (Family.GetLastStatus() != Ok)
        return Size;
    const float a = Family.GetCellAscent(Style);
    const float d = Family.GetCellDescent(Style);
    // A zero ascent, or one equal to the descent, would make the result zero or divide by zero, so
    // the size is returned unchanged. Otherwise ascent 800 and descent 200 give Size*800/600.
    if (a == 0 || a == d)
        return Size;
    return Size * a / (a - d);
}

float FontAscentHeight(const TGPGraphics& Graphics, const TGPFont& Font, const TGPFontFamily& Family)
{
    const float height = Font.GetHeight(&Graphics);
    if (Family.GetLastStatus() != Ok)
        return height;
    const float lineSpacing = Family.GetLineSpacing(Font.GetStyle());
    if (lineSpacing == 0)
        return height;
    // Scales the font's height by the ascent's share of the line spacing.
    return height * Family.GetCellAscent(Font.GetStyle()) / lineSpacing;
}

QString FontStyleName(int Style)
{
    // Only the four plain styles and the single bits 4 and 8 have names; any combination, such as
    // 5, gets the default name.
    switch (Style) {
    case 1:
        return QStringLiteral("Fett");
    case 2:
        return QStringLiteral("Kursiv");
    case 3:
        return QStringLiteral("Fett Kursiv");
    case 4:
        return QStringLiteral("Unterstrichen");
    case 8:
        return QStringLiteral("Durchgestrichen");
    default:
        return QStringLiteral("Standard");
    }
}

void FillFontStyleNames(TStringList& Strings)
{
    Strings.Clear();
    // Lists only the four styles 0 to 3, each with its number in the object slot.
    for (int style = 0; style <= 3; ++style)
        Strings.AddObject(FontStyleName(style), IntObject(style));
}

const TStringList& TrueTypeFontNames()
{
    // Built once, on the first call; later font installs do not change it.
    static const TStringList names = BuildFontList(false);
    return names;
}

const TStringList& TrueTypeFontFamilies()
{
    static const TStringList families = BuildFontList(true);
    return families;
}

void FillFontNames(TStringList& Strings, TFontFamilies Families, const QString& Current)
{
    Strings.Clear();
    const TStringList& list = TrueTypeFontFamilies();
    // An empty Current counts as listed, so nothing is inserted for it.
    bool currentListed = Current.isEmpty();
    for (int i = 0; i < list.Count(); ++i) {
        const auto family = TFontFamily(reinterpret_cast<intptr_t>(list.Objects(i)));
        const bool current = list[i].compare(Current, Qt::CaseInsensitive) == 0;
        currentListed = currentListed || current;
        // The current name is kept even when its class is not among Families.
        if (Families.Contains(family) || current)
            Strings.AddObject(list[i], list.Objects(i));
    }
    // A name that is not installed stays choosable: a layout may name it.
    if (!currentListed) {
        int at = 0;
        // Walks to the first name not less than Current, ignoring case, so the inserted name keeps
        // the list's order.
        while (at < Strings.Count() && Strings[at].compare(Current, Qt::CaseInsensitive) < 0)
            ++at;
        // The class comes from GetFontFamily, which also tries a substitute name.
        Strings.InsertObject(at, Current, IntObject(GetFontFamily(Current)));
    }
}

namespace {

// The class of an installed family; none for another name.
std::optional<TFontFamily> InstalledFontFamily(const QString& Name)
{
    const TStringList& list = TrueTypeFontFamilies();
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].compare(Name, Qt::CaseInsensitive) == 0)
            return TFontFamily(reinterpret_cast<intptr_t>(list.Objects(i)));
    return std::nullopt;
}

}  // namespace

TFontFamily GetFontFamily(const QString& Name)
{
    if (const std::optional<TFontFamily> installed = InstalledFontFamily(Name))
        return *installed;
    // A name that is not installed is resolved to a substitute, and that substitute must itself be
    // in the installed list to give a class.
    const QString substitute = TGPFontFamily::ResolveFamilyName(Name);
    if (substitute.isEmpty())
        return ffDontCare;
    return InstalledFontFamily(substitute).value_or(ffDontCare);
}
