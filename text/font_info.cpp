/*
 * Adds to TGPFontInfo the four use-flags of the layout font record and the code that reads, writes
 * and converts them. An effective font is always made in two steps: Assign copies the parent,
 * including its flags, and Overlay then takes from Current each attribute whose flag Current has
 * set. Change and the two-font constructor both use this order. Read and ReadAsFont range-check
 * the size and handle the older whole-point record. Glyph outlines get a typographic format built
 * per call. The style combo-box helpers work on items whose data is the GDI+ style number, as
 * listed by FillFontStyles.
 */
#include "text/font_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/math_utils.h"

#include <QComboBox>

namespace {

// Below this layout version sizes were whole points and colours class-library
// colours.
constexpr int32_t FirstFloatFontVersion = 13;
// The largest font size in points that fonts are made in.
constexpr int32_t MaxFontSize = 1638;

// Indexed by GDI+ style number 0 to 3, so only the four combinations of bold and italic have
// names.
const char* const StyleNames[] = {"Standard", "Fett", "Kursiv", "Fett Kursiv"};

int StyleNumber(const QComboBox& Box, int Index)
{
    return Box.itemData(Index).toInt();
}

}  // namespace

void FillFontStyles(const QString& Name, QComboBox& Box)
{
    Box.clear();
    const TGPFontFamily family(Name);
    // Only the styles the family reports as available are listed, each item carrying its style
    // number as data.
    for (int style = FontStyleRegular; style <= FontStyleBoldItalic; ++style)
        if (family.IsStyleAvailable(style))
            Box.addItem(QString::fromUtf8(StyleNames[style]), style);
    // A family that offers no style still gets one "Standard" item, so the box is never left
    // empty.
    if (Box.count() == 0)
        Box.addItem(QString::fromUtf8(StyleNames[0]), int(FontStyleRegular));
}

TFontInfo::TFontInfo(const TGPFontInfo& Source) : TGPFontInfo(Source)
{
    // The base copy does not include the flags; Assign adds them when Source is a TFontInfo.
    Assign(Source);
}

TFontInfo::TFontInfo(const TFontInfo& Source) : TGPFontInfo(Source)
{
    Assign(Source);
}

TFontInfo::TFontInfo(const QString& FontName, float FontSize, ARGB FontColor)
    : TGPFontInfo(FontName, FontSize, FontColor)
{
}

TFontInfo::TFontInfo(const TFontInfo& Current, const TFontInfo& Parent)
    : TGPFontInfo(Parent), FUseName(Parent.FUseName), FUseSize(Parent.FUseSize), FUseStyle(Parent.FUseStyle),
      FUseColor(Parent.FUseColor)
{
    Overlay(Current);
}

void TFontInfo::Assign(const TGPFontInfo& FontInfo)
{
    TGPFontInfo::Assign(FontInfo);
    // The flags are copied only from another TFontInfo; a plain TGPFontInfo has none, so all four
    // are cleared.
    if (const auto* source = dynamic_cast<const TFontInfo*>(&FontInfo)) {
        FUseName = source->FUseName;
        FUseSize = source->FUseSize;
        FUseStyle = source->FUseStyle;
        FUseColor = source->FUseColor;
    } else {
        FUseName = FUseSize = FUseStyle = FUseColor = false;
    }
}

void TFontInfo::SetDefault()
{
    TGPFontInfo::SetDefault();
    FUseName = FUseSize = FUseStyle = FUseColor = false;
}

void TFontInfo::Change(const TFontInfo& Current, const TFontInfo& Parent)
{
    // For x.Change(x, p), Current is this object, so it is copied before Assign(Parent) overwrites
    // it; otherwise Overlay would read the parent's values back.
    if (&Current == this) {
        const TFontInfo current(Current);
        Assign(Parent);
        Overlay(current);
        return;
    }
    // When Parent is this object it already holds the parent's values, and assigning it to itself
    // is skipped.
    if (&Parent != this)
        Assign(Parent);
    Overlay(Current);
}

void TFontInfo::Overlay(const TFontInfo& Current)
{
    // Each attribute comes from Current only where Current's flag is set, otherwise this object
    // keeps its own; the flags of this object are not changed, and Rebuild then remakes the font
    // from the new fields.
    SetFields(Current.FUseName ? Current.Name() : Name(), Current.FUseSize ? Current.Size() : Size(),
              Current.FUseStyle ? Current.Style() : Style(), Current.FUseColor ? Current.Color() : Color());
    Rebuild();
}

void TFontInfo::UpdateFontInfo(TGPFontInfo& FontInfo) const
{
    if (FUseName)
        FontInfo.SetName(Name());
    if (FUseSize)
        FontInfo.SetSize(Size());
    if (FUseStyle)
        FontInfo.SetStyle(Style());
    if (FUseColor)
        FontInfo.SetColor(Color());
}

ARGB TFontInfo::CurrentColor(const TFontInfo& Parent) const
{
    return FUseColor ? Color() : Parent.Color();
}

float TFontInfo::GetOldLineHeight() const
{
    const TTextMetric tm = TGdiFont(GetLogFont()).TextMetrics();
    // A GDI cell height of zero or less gives a factor of 1 instead of dividing by it.
    if (!(tm.tmHeight > 0))
        return 1;
    return 1 + tm.tmInternalLeading / tm.tmHeight;
}

void TFontInfo::Read(TReader& Reader)
{
    const QString name = Reader.ReadString();
    float size;
    // Records older than FirstFloatFontVersion store whole points, checked against 0 to
    // MaxFontSize before conversion; newer ones are read as a float checked against the same
    // range.
    if (LayoutVersion < FirstFloatFontVersion) {
        const int32_t points = Reader.ReadInteger();
        if (points < 0 || points > MaxFontSize)
            RaiseReadError();
        size = float(points);
    } else {
        size = ReadSingleIn(Reader, 0, MaxFontSize);
    }
    const TFontStyles style = ReadFontStyleFlags(Reader);
    ARGB color;
    // The colour field matches the record's version: a class-library colour converted to ARGB in
    // older records, a 64-bit ARGB value in newer ones.
    if (LayoutVersion < FirstFloatFontVersion)
        color = ColorToARGB(TColor(Reader.ReadInteger()));
    else
        color = ARGB(Reader.ReadInt64());
    // Everything is read before anything is set: a damaged record changes nothing.
    const bool useName = Reader.ReadBoolean();
    const bool useSize = Reader.ReadBoolean();
    const bool useStyle = Reader.ReadBoolean();
    const bool useColor = Reader.ReadBoolean();
    // Fields and flags are set only after the last read, so a read error raised earlier leaves the
    // object as it was.
    SetFields(name, size, style, color);
    FUseName = useName;
    FUseSize = useSize;
    FUseStyle = useStyle;
    FUseColor = useColor;
}

void TFontInfo::Write(TWriter& Writer) const
{
    Writer.WriteString(Name());
    Writer.WriteFloat(Size());
    WriteFontStyleFlags(Writer, Style());
    // The ARGB value is widened to 64 bits, which matches the ReadInt64 that Read uses for newer
    // records.
    Writer.WriteInteger(int64_t(Color()));
    Writer.WriteBoolean(FUseName);
    Writer.WriteBoolean(FUseSize);
    Writer.WriteBoolean(FUseStyle);
    Writer.WriteBoolean(FUseColor);
}

void TFontInfo::ReadAsFont(TReader& Reader)
{
    const QString name = Reader.ReadString();
    const int32_t points = Reader.ReadInteger();
    if (points < 0 || points > MaxFontSize)
        RaiseReadError();
    const ARGB color = ColorToARGB(TColor(Reader.ReadInteger()));
    TFontStyles style;
    if (Reader.ReadBoolean())
        style.Include(fsBold);
    if (Reader.ReadBoolean())
        style.Include(fsItalic);
    // SetFields keeps the present style, and SetStyle then replaces it with exactly the bold and
    // italic read from the record.
    SetFields(name, float(points), Style(), color);
    SetStyle(style);
}

void TFontInfo::Update(const QFont& Font, TColor FontColor)
{
    TFontStyles style;
    if (Font.bold())
        style.Include(fsBold);
    if (Font.italic())
        style.Include(fsItalic);
    if (Font.underline())
        style.Include(fsUnderline);
    if (Font.strikeOut())
        style.Include(fsStrikeOut);
    SetFields(Font.family(), float(VclFontSize(Font)), style, ColorToARGB(FontColor));
}

void TFontInfo::UpdateFont(QFont& Font, TColor& FontColor) const
{
    Font.setFamily(Name());
    // The point size is rounded, because the widget font takes only whole points.
    Font.setPointSize(Round(Size()));
    Font.setBold(Bold());
    Font.setItalic(Italic());
    Font.setUnderline(Underline());
    Font.setStrikeOut(StrikeOut());
    FontColor = ARGBToColor(Color());
}

void TFontInfo::AddText(TGPGraphicsPath& Path, const QString& Text, const TGPPointF& origin,
                        StringAlignment HAlignment, StringAlignment VAlignment) const
{
    // A format of its own: texts are also laid out on workers.
    TGPStringFormat format(*TGPStringFormat::GenericTypographic());
    format.SetAlignment(HAlignment);
    format.SetLineAlignment(VAlignment);
    Path.AddString(Text, -1, FontFamily(), GPStyle(), SizeMM(), origin, &format);
}

void TFontInfo::AddText(TGPGraphicsPath& Path, const QString& Text, const TGPRectF& layoutRect,
                        StringAlignment HAlignment, StringAlignment VAlignment) const
{
    TGPStringFormat format(*TGPStringFormat::GenericTypographic());
    format.SetAlignment(HAlignment);
    format.SetLineAlignment(VAlignment);
    Path.AddString(Text, -1, FontFamily(), GPStyle(), SizeMM(), layoutRect, &format);
}

void TFontInfo::GetStyles(const QComboBox& ComboBox, TFontStyles& Styles)
{
    Styles = TFontStyles();
    // An empty box or a box with nothing selected yields an empty style set, which means regular.
    if (ComboBox.count() == 0 || ComboBox.currentIndex() < 0)
        return;
    const int style = StyleNumber(ComboBox, ComboBox.currentIndex());
    // The style number's bits map to the set: 1 is bold, 2 is italic, and 3 gives both.
    if (style & FontStyleBold)
        Styles.Include(fsBold);
    if (style & FontStyleItalic)
        Styles.Include(fsItalic);
}

void TFontInfo::GetStyles(const QComboBox& ComboBox)
{
    TFontStyles styles;
    GetStyles(ComboBox, styles);
    SetStyle(styles);
}

bool TFontInfo::SetStyles(QComboBox& ComboBox, TFontStyles Styles) const
{
    // The bold bit is this font's own; italic comes from Styles.
    int style = Bold() ? FontStyleBold : FontStyleRegular;
    // The entry for this font's own bold state is tried first; findData returns -1 when it is
    // missing, and that clears the selection.
    ComboBox.setCurrentIndex(ComboBox.findData(style));
    if (Styles.Contains(fsItalic))
        style += FontStyleItalic;
    const int index = ComboBox.findData(style);
    // Example: with the font not bold and Styles holding italic, style is 2; in a box listing
    // Standard (0) and Kursiv (2), index 1 is selected.
    if (index > 0)
        ComboBox.setCurrentIndex(index);
    // When no entry matched, the first item is selected and true is returned so the caller knows
    // the style was replaced.
    if (ComboBox.currentIndex() < 0) {
        ComboBox.setCurrentIndex(0);
        return true;
    }
    return false;
}

bool TFontInfo::SetStyles(QComboBox& ComboBox) const
{
    return SetStyles(ComboBox, Style());
}

void TFontInfo::ChangeFont(const QString& Name, QComboBox& StyleBox)
{
    // The current choice is read before FillFontStyles clears the box, then re-selected in the new
    // family's list where that family offers it.
    TFontStyles styles;
    GetStyles(StyleBox, styles);
    SetName(Name);
    FillFontStyles(Name, StyleBox);
    SetStyles(StyleBox, styles);
    SetStyle(styles);
}
