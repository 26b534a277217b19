/*
 * Builds, copies, stores and paints the rich-text object. The RTF is kept as ANSI bytes and
 * converted to and from a string only in _Write and _Read. Painting lays the fill and border
 * through the base, then draws the RTF into TextRect, which is the rectangle shrunk by the spacing
 * and the border, turned by -FldAngle() and aligned vertically by FAlignmentV.
 */
#include "objects/feld_mengen_text.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "document/feld_resources.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/ansi_codec.h"
#include "text/rtf_draw.h"

const QByteArray DefaultMengenText = QByteArrayLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\par}");

TFeldMengenText::TFeldMengenText(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, ftMengenText), FMengenText(DefaultMengenText)
{
    // A new object starts with zero spacing; copies take the source's spacing in AssignMengenText.
    SetAbstand(0);
}

// A fresh object is created at Source's place and Source's base values are copied over it. The
// kind is set after that copy, so the object stays rich text whatever Source was.
TFeldMengenText::TFeldMengenText(const TFeldFlaeche& Source, const QString& Text, StringAlignment AlignmentV)
    : TFeldMengenText(Source.Bereich(), Source.Preview(), Source.PosX(), Source.PosY())
{
    TFeldFlaeche::CopyValues(Source);
    SetFeldType(ftMengenText);
    FMengenText = StringToAnsi(Text);
    FAlignmentV = AlignmentV;
}

// Sources of another kind keep DefaultMengenText, zero spacing and near alignment.
TFeldMengenText::TFeldMengenText(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, Copy, OffsetX, OffsetY), FMengenText(DefaultMengenText)
{
    if (const auto* text = dynamic_cast<const TFeldMengenText*>(&Source))
        AssignMengenText(*text);
}

TFeldMengenText::~TFeldMengenText() = default;

std::unique_ptr<TFeldBasis> TFeldMengenText::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldMengenText(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldMengenText::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldMengenText(Source, true, OffsetX, OffsetY));
}

void TFeldMengenText::AssignMengenText(const TFeldMengenText& Source)
{
    FMengenText = Source.FMengenText;
    SetAbstand(Source.Abstand());
    FAlignmentV = Source.FAlignmentV;
}

void TFeldMengenText::CopyValues(const TFeldBasis& Source)
{
    TFeldFlaeche::CopyValues(Source);
    if (const auto* text = dynamic_cast<const TFeldMengenText*>(&Source))
        AssignMengenText(*text);
}

QString TFeldMengenText::GetFeldTypeName() const { return QStringLiteral("Mengentextfeld"); }

void TFeldMengenText::AdjustInnerRect(TGPRectF& Rect) const
{
    // Example: spacing 5 on a 100×50 rectangle at (0,0) gives (5,5,90,40) before the base takes
    // off the border.
    const float a = Abstand();
    Rect.X += a;
    Rect.Y += a;
    Rect.Width -= 2 * a;
    Rect.Height -= 2 * a;
    TFeldFlaeche::AdjustInnerRect(Rect);
}

TGPRectF TFeldMengenText::TextRect(const TGPRectF& Rect) const
{
    TGPRectF r = Rect;
    AdjustInnerRect(r);
    return r;
}

// ------------------------------------------------------------------ record

void TFeldMengenText::_Write(TWriter& Writer) const
{
    // A true flag and the kind's tag, then the base record, then text, spacing and alignment, in
    // the order _Read takes them.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftMengenText));
    TFeldFlaeche::_Write(Writer);
    Writer.WriteString(AnsiToString(FMengenText));
    Writer.WriteFloat(Abstand());
    Writer.WriteInteger(int32_t(FAlignmentV));
}

void TFeldMengenText::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    FMengenText = StringToAnsi(Reader.ReadString());
    // The spacing must be a finite Float; the alignment is bounded by 3, the three StringAlignment
    // values.
    SetAbstand(ReadFiniteSingle(Reader));
    // Below version 22 the older text's top, centre and bottom, which
    // number alike.
    FAlignmentV = StringAlignment(ReadOrdinal(Reader, 3));
}

// ---------------------------------------------------------------- painting

void TFeldMengenText::DrawText(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    PaintRTFText(Graphics, FMengenText, TextRect(Rect), -FldAngle(), FAlignmentV);
}

void TFeldMengenText::PaintText(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // Fill first, so the text lies on top of it.
    PaintFlaeche(Graphics, OutRect, Angle());
    DrawText(Graphics, OutRect);
}

void TFeldMengenText::Paint(TMyGraphics& Graphics)
{
    // The state is restored on both the normal and the throwing path.
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        if (FelderEntwurf)
            PaintEntwurfName(Graphics);
        else
            PaintText(Graphics, RelRect());
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldMengenText::PaintOnBitmap(TMyGraphics& Graphics)
{
    // The base puts the fill and border on the bitmap; only the text is added here.
    TFeldFlaeche::PaintOnBitmap(Graphics);
    DrawText(Graphics, RelRect());
}
