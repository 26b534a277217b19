/*
 * Paints a barcode object and stores its settings, with a fallback for older file records.
 * PaintStrichcode fills the background and then follows one of two routes. The EAN kinds draw into
 * EANSymbolRect with their own digits. The other kinds reserve a text band above or below the
 * bars, draw the bars with smoothing off, and place the text across the width the drawer returns.
 * The bars encode CodeText, which strips spaces and separators, while the text shown is the
 * unchanged FText.
 */
#include "objects/feld_strichcode.h"

#include "base/basics_text.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_text_measure.h"
#include "drawing/my_graphics.h"
#include "objects/barcode_stuff.h"
#include "platform/gdiplus/gp_brush.h"
#include "text/font_info.h"

#include <algorithm>

namespace {

// Files before this version keep margins as Integers, colours as
// class-library colours and the font in its older record.
constexpr int32_t FloatRecordVersion = 13;

bool AllDigits(const QString& Text)
{
    // An empty text also counts as all digits, so a bt128Auto object with an empty code text uses
    // code set C.
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

uint32_t ReadARGB(TReader& Reader)
{
    // The colour is read as 64 bits and rejected outside 0 to UINT32_MAX, so a negative or
    // oversized value fails the read instead of wrapping.
    const int64_t value = Reader.ReadInt64();
    if (value < 0 || value > int64_t(UINT32_MAX))
        RaiseReadError();
    return uint32_t(value);
}

// taCenter, and any value not listed, centres the text.
StringAlignment HorzAlignment(TAlignment Alignment)
{
    switch (Alignment) {
    case taLeftJustify:
        return StringAlignmentNear;
    case taRightJustify:
        return StringAlignmentFar;
    case taCenter:
        break;
    }
    return StringAlignmentCenter;
}

}  // namespace

TFeldStrichcode::TFeldStrichcode(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY), FFontInfo(std::make_unique<TFontInfo>())
{
    SetFeldType(ftStrichCode);
    // Without an area, the own font keeps its TFontInfo defaults.
    if (Bereich)
        FFontInfo->Assign(Bereich->CurrentFontInfo());
    SetCanRotate(true);
}

// The own font exists before AssignStrichcode assigns into it. A source that is not a barcode
// leaves the field defaults in place.
TFeldStrichcode::TFeldStrichcode(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldBasis(Source, Copy, OffsetX, OffsetY), FFontInfo(std::make_unique<TFontInfo>())
{
    if (const auto* strichcode = dynamic_cast<const TFeldStrichcode*>(&Source))
        AssignStrichcode(*strichcode);
}

TFeldStrichcode::~TFeldStrichcode() = default;

std::unique_ptr<TFeldBasis> TFeldStrichcode::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldStrichcode(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldStrichcode::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldStrichcode(Source, true, OffsetX, OffsetY));
}

void TFeldStrichcode::AssignStrichcode(const TFeldStrichcode& Source)
{
    FText = Source.FText;
    FBarcodeType = Source.FBarcodeType;
    FEANNormHoehe = Source.FEANNormHoehe;
    FEANVertLage = Source.FEANVertLage;
    FOhneBlanks = Source.FOhneBlanks;
    FOhneTrenner = Source.FOhneTrenner;
    FHorzAbstand = Source.FHorzAbstand;
    FVertAbstand = Source.FVertAbstand;
    FTextZeigen = Source.FTextZeigen;
    FTextOben = Source.FTextOben;
    FTextAbstand = Source.FTextAbstand;
    FTextHorzAusr = Source.FTextHorzAusr;
    FBarColor = Source.FBarColor;
    FBackColor = Source.FBackColor;
    // The font is assigned into this object's own TFontInfo rather than sharing the source's
    // object.
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
}

void TFeldStrichcode::CopyValues(const TFeldBasis& Source)
{
    TFeldBasis::CopyValues(Source);
    if (const auto* strichcode = dynamic_cast<const TFeldStrichcode*>(&Source))
        AssignStrichcode(*strichcode);
}

QString TFeldStrichcode::GetFeldTypeName() const { return QStringLiteral("Strichcode"); }
bool TFeldStrichcode::IsSpecial() const { return true; }

const TFontInfo& TFeldStrichcode::ParentFont() const
{
    // Without an area, the own font serves as the parent font, so TextFont always has a font to
    // return.
    return Bereich() ? Bereich()->CurrentFontInfo() : *FFontInfo;
}

const TFontInfo& TFeldStrichcode::TextFont() const { return FUseParentFont ? ParentFont() : *FFontInfo; }
void TFeldStrichcode::SetTextFont(const TFontInfo& Value) { FFontInfo->Assign(Value); }

// ------------------------------------------------------------------- record

void TFeldStrichcode::_Write(TWriter& Writer) const
{
    // The field order must match _Read. Lengths are written as floats and colours as 64-bit
    // integers, the current record format.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftStrichCode));
    TFeldBasis::_Write(Writer);
    Writer.WriteString(FText);
    Writer.WriteInteger(int32_t(FBarcodeType));
    Writer.WriteBoolean(FEANNormHoehe);
    Writer.WriteInteger(int32_t(FEANVertLage));
    Writer.WriteBoolean(FOhneBlanks);
    Writer.WriteString(FOhneTrenner);
    Writer.WriteFloat(FHorzAbstand);
    Writer.WriteFloat(FVertAbstand);
    Writer.WriteBoolean(FTextZeigen);
    Writer.WriteBoolean(FTextOben);
    Writer.WriteFloat(FTextAbstand);
    Writer.WriteInteger(int32_t(FTextHorzAusr));
    Writer.WriteInteger(int64_t(FBarColor));
    Writer.WriteInteger(int64_t(FBackColor));
    FFontInfo->Write(Writer);
    Writer.WriteBoolean(FUseParentFont);
}

void TFeldStrichcode::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    // Files older than FloatRecordVersion store lengths as integers, which are widened to float,
    // so a stored 25 becomes 25.0f. Newer files store them as finite singles.
    const bool old = DateiVersion < FloatRecordVersion;
    auto readLength = [&]() { return old ? float(Reader.ReadInteger()) : ReadFiniteSingle(Reader); };
    FText = Reader.ReadString();
    // Each enumeration is read against its count of values: 9 barcode kinds, and 3 values each for
    // the vertical layout and the alignment.
    FBarcodeType = TBarcodeType(ReadOrdinal(Reader, BarcodeTypeCount));
    FEANNormHoehe = Reader.ReadBoolean();
    FEANVertLage = TTextLayout(ReadOrdinal(Reader, 3));
    FOhneBlanks = Reader.ReadBoolean();
    FOhneTrenner = Reader.ReadString();
    FHorzAbstand = readLength();
    FVertAbstand = readLength();
    FTextZeigen = Reader.ReadBoolean();
    FTextOben = Reader.ReadBoolean();
    FTextAbstand = readLength();
    FTextHorzAusr = TAlignment(ReadOrdinal(Reader, 3));
    if (old) {
        // Old class-library colours are converted to ARGB, and the font is read from its older
        // record.
        FBarColor = ColorToARGB(TColor(Reader.ReadInteger()));
        FBackColor = ColorToARGB(TColor(Reader.ReadInteger()));
        FFontInfo->ReadAsFont(Reader);
    } else {
        FBarColor = ReadARGB(Reader);
        FBackColor = ReadARGB(Reader);
        FFontInfo->Read(Reader);
    }
    FUseParentFont = Reader.ReadBoolean();
}

// ----------------------------------------------------------------- painting

void TFeldStrichcode::Paint(TMyGraphics& Graphics)
{
    // Always drawn directly: no shadow, no sketch box, no show bitmap.
    const GraphicsState state = BeginPaint(Graphics);
    // The catch restores the saved state before rethrowing, so the rotation PaintStrichcode
    // applies never outlives the call. In draft mode the name is drawn only when the font, brush
    // and format all exist.
    try {
        if (FelderEntwurf) {
            if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
                Graphics.DrawString(FeldName(), -1, EntwurfFont.get(), RelRect(), EntwurfFormat.get(),
                                    EntwurfTextBrush.get());
        } else {
            PaintStrichcode(Graphics, RelRect());
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldStrichcode::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintStrichcode(Graphics, RelRect());
}

QString TFeldStrichcode::CodeText() const
{
    // With OhneBlanks and an OhneTrenner of "-", the text "40 0123-4" becomes "4001234".
    QString code = FText;
    if (FOhneBlanks)
        code.remove(u' ');
    if (!FOhneTrenner.isEmpty())
        code = RemoveChars(code, FOhneTrenner);
    return code;
}

bool TFeldStrichcode::UsesCodeSetC() const
{
    // bt128C always uses set C, bt128Auto only when the code text is all digits (for example
    // "123456"), and bt128B never.
    return FBarcodeType == bt128C || (FBarcodeType == bt128Auto && AllDigits(CodeText()));
}

TGPRectF TFeldStrichcode::EANSymbolRect(const TGPRectF& OutRect) const
{
    // For example, an OutRect 400 high with a vertical margin of 25 leaves 350. With a normal
    // height of 200, tlCenter moves the symbol down by 75 and tlBottom by 150, while other layouts
    // keep it at the top.
    TGPRectF k = OutRect;
    InflateRectF(k, -FHorzAbstand, -FVertAbstand);
    if (FEANNormHoehe) {
        const float height = FBarcodeType == btEAN8 ? EAN8NormHeight(k.Width) : EAN13NormHeight(k.Width);
        if (FEANVertLage == tlCenter)
            k.Y += (k.Height - height) / 2;
        else if (FEANVertLage == tlBottom)
            k.Y += k.Height - height;
        k.Height = height;
    }
    return k;
}

TGPRectF TFeldStrichcode::DrawSymbol(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPRectF& Rect,
                                     const QString& Code) const
{
    const TFontInfo& font = TextFont();
    // Each drawer is given a local copy of Code.
    QString code = Code;
    switch (FBarcodeType) {
    case btEAN13:
        return DrawEAN13(Graphics, BarBrush, font, Rect, code);
    case btEAN8:
        return DrawEAN8(Graphics, BarBrush, font, Rect, code);
    case bt2of5N:
    case bt2of5I:
        return Draw2of5(Graphics, BarBrush, font, Rect, code, FBarcodeType == bt2of5I);
    case btC39N:
    case btC39E:
        return DrawCode39(Graphics, BarBrush, font, Rect, code, FBarcodeType == btC39E, false);
    case bt128B:
    case bt128C:
    case bt128Auto:
        break;
    }
    // The three Code 128 kinds reach this call, and so does any value outside the cases above.
    return DrawCode128(Graphics, BarBrush, font, Rect, code, UsesCodeSetC());
}

void TFeldStrichcode::PaintStrichcode(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    const QString shown = FText;
    const QString code = CodeText();
    TGPSolidBrush backBrush(FBackColor);
    TGPSolidBrush barBrush(FBarColor);
    // The whole OutRect is filled, margins included, in the unrotated frame.
    if (Angle() != 0)
        Graphics.RotateTransform(-Angle());
    Graphics.FillRectangle(&backBrush, OutRect);

    // EAN kinds get no separate text band; their drawers place the digits.
    if (FBarcodeType == btEAN13 || FBarcodeType == btEAN8) {
        DrawSymbol(Graphics, &barBrush, EANSymbolRect(OutRect), code);
        return;
    }

    TGPRectF k = OutRect;
    InflateRectF(k, -FHorzAbstand, -FVertAbstand);
    // The text band is reserved only when TextZeigen is set and FText is not empty. A text made of
    // spaces still counts as not empty.
    const bool withText = FTextZeigen && !shown.isEmpty();
    std::unique_ptr<TGPFont> font;
    TGPRectF t;
    if (withText) {
        font = TextFont().CreateFont(Graphics);
        t = MeasureTextBounds(Graphics, shown, font.get());
        // For example, a bar area 300 high, a text 40 high and a TextAbstand of 25 leave 235 for
        // the bars. With TextOben the text sits at the top and the bars start 65 lower; otherwise
        // the text starts 25 below the bars.
        k.Height -= t.Height + FTextAbstand;
        if (FTextOben) {
            t.Y = k.Y;
            k.Y += t.Height + FTextAbstand;
        } else {
            t.Y = k.Y + k.Height + FTextAbstand;
        }
    }
    // Smoothing is switched off only for the bars, so the text is drawn with the previous mode.
    const GraphicsState state = Graphics.Save();
    Graphics.SetSmoothingMode(SmoothingModeNone);
    k = DrawSymbol(Graphics, &barBrush, k, code);
    Graphics.Restore(state);

    if (withText) {
        // The text spans the rectangle the drawer returned, so its alignment follows the bars
        // rather than the margins. The bar brush is reused in the font colour.
        t.X = k.X;
        t.Width = k.Width;
        barBrush.SetColor(TextFont().Color());
        TGPStringFormat format;
        format.SetAlignment(HorzAlignment(FTextHorzAusr));
        format.SetLineAlignment(StringAlignmentCenter);
        Graphics.DrawString(shown, -1, font.get(), t, &format, &barBrush);
    }
}
