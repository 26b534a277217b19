/*
 * Holds and paints the layered fill of an area and moves it to and from several record layouts.
 * Painting runs Fill inside a saved graphics state: the background fill first, then the pattern,
 * then the structure overlay if it is switched on. The setters and Change methods swap a layer
 * out, or change it in place when it is already of the wanted kind. Read takes the current record;
 * ReadV12, ReadV2 and ReadOhneBild turn older records into a background fill. FDoFillRead decides
 * where DoFill sits in both Read and Write.
 */
#include "decoration/fill_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/structure_patterns.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/math_utils.h"

#include <QPainter>
#include <QRect>

namespace {

// Old records mark a colour as no colour: white with alpha 0.
constexpr int32_t OldTransparent = 0x10FFFFFF;

// The preview draws at 0.4 of a pixel per unit.
constexpr float PreviewScale = 0.4f;

// Kind is checked against the count of blend kinds before the cast, so a damaged record raises a
// read error instead of yielding an enumerator with no meaning.
TColorInfo OldColourInfo(int32_t Color1, int32_t Color2, uint8_t Alpha1, uint8_t Alpha2, int32_t Kind)
{
    if (Kind < 0 || Kind >= BlendFillTypeCount)
        RaiseReadError();
    TColorInfo info;
    info.ciColor1 = TColor(Color1);
    info.ciColor2 = TColor(Color2);
    info.ciAlpha1 = Alpha1;
    info.ciAlpha2 = Alpha2;
    info.ciFill = TBlendFillType(Kind);
    return info;
}

}  // namespace

// Returns a structure owned by GPNoStruktur; every TFillInfo may point at it, and none owns it.
TStruktur* DefaultStructure()
{
    return GPNoStruktur.get();
}

// --- Construction

TFillInfo::TFillInfo(bool Fill, TFillReadType ReadType)
    : FFillBG(EmptyFill),
      FFillPF(EmptyFill),
      FPattern(EmptyPattern),
      FStructure(DefaultStructure()),
      FDoFill(Fill),
      FDoFillRead(ReadType)
{
}

// Starts from an empty, non-filling state; Read then replaces every layer, and DoFill too when
// ReadType names a place for it.
TFillInfo::TFillInfo(TReader& Reader, TFillReadType ReadType) : TFillInfo(false, ReadType)
{
    Read(Reader);
}

// Fills and pattern are cloned, so the copy owns its own layers; the structure pointer is shared,
// as it is in Copy.
TFillInfo::TFillInfo(const TFillInfo& Source)
    : TObject(),
      FFillBG(Source.FFillBG->Clone()),
      FFillPF(Source.FFillPF->Clone()),
      FPattern(Source.FPattern->Clone()),
      FDrawStructure(Source.FDrawStructure),
      FStructure(Source.FStructure),
      FDoFill(Source.FDoFill),
      FDoFillRead(Source.FDoFillRead)
{
}

// Each constructor from here on builds the empty fill first and then replaces only the background.
TFillInfo::TFillInfo(const TFillPicture& Bild, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(MakeFill<TFillImage>(Bild));
}

TFillInfo::TFillInfo(const TColorInfo& ColorInfo, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(MakeFill<TFillBlending>(ColorInfo));
}

TFillInfo::TFillInfo(const QString& MusterName, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(MakeFill<TFillTexture>(MusterName));
}

TFillInfo::TFillInfo(const THatchInfo& HatchInfo, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(MakeFill<TFillHatch>(HatchInfo));
}

TFillInfo::TFillInfo(ARGB Color, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(MakeFill<TFillBlending>(Color));
}

TFillInfo::TFillInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill, TFillReadType ReadType)
    : TFillInfo(Fill, ReadType)
{
    SetFillBG(MakeFill<TFillBlending>(FillType, Color1, Color2));
}

TFillInfo::TFillInfo(HatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill, TFillReadType ReadType)
    : TFillInfo(Fill, ReadType)
{
    SetFillBG(MakeFill<TFillHatch>(Style, ForeColor, BackColor));
}

// --- Setters and changes

void TFillInfo::SetFillBG(TFillPtr Value)
{
    if (!Value)
        Value.reset(EmptyFill);
    // When Value holds the very fill already installed, it is released rather than assigned; the
    // assignment would free the object it is installing.
    if (Value.get() == FFillBG.get()) {
        (void)Value.release();
        return;
    }
    FFillBG = std::move(Value);
}

void TFillInfo::SetFillPF(TFillPtr Value)
{
    if (!Value)
        Value.reset(EmptyFill);
    if (Value.get() == FFillPF.get()) {
        (void)Value.release();
        return;
    }
    FFillPF = std::move(Value);
}

void TFillInfo::SetPattern(const TPatternBasic* Value)
{
    if (!Value)
        Value = EmptyPattern;
    // Setting the held pattern again returns at once; any other pattern is cloned, so the fill
    // never shares the caller's object.
    if (Value == FPattern.get())
        return;
    FPattern = Value->Clone();
}

void TFillInfo::SetStructure(TStruktur* Value)
{
    FStructure = Value ? Value : DefaultStructure();
}

namespace {

// Copies NewFill into Current when Current is of NewFill's kind, otherwise
// replaces Current by a copy of NewFill.
template <class T>
void ChangeTo(TFillPtr& Current, const T& NewFill)
{
    // Copying in place keeps the same object, so a pointer taken earlier from FillBG or FillPF
    // stays valid; a fill of another kind is replaced.
    if (dynamic_cast<T*>(Current.get()))
        Current->Copy(NewFill);
    else
        Current = MakeFill<T>(NewFill);
}

}  // namespace

void TFillInfo::ChangeBGTo(TFillPtr NewFill)
{
    SetFillBG(std::move(NewFill));
}

void TFillInfo::ChangeBGTo(const TFillImage& NewFill)
{
    ChangeTo(FFillBG, NewFill);
}

void TFillInfo::ChangeBGTo(const TFillBlending& NewFill)
{
    ChangeTo(FFillBG, NewFill);
}

void TFillInfo::ChangeBGTo(const TFillTexture& NewFill)
{
    ChangeTo(FFillBG, NewFill);
}

void TFillInfo::ChangeBGTo(const TFillHatch& NewFill)
{
    ChangeTo(FFillBG, NewFill);
}

void TFillInfo::ChangeBGTo(TBlendFillType FillType, ARGB Color1, ARGB Color2)
{
    // Unlike the other overloads, this one always installs a new blending, even when the
    // background already is one.
    FFillBG = MakeFill<TFillBlending>(FillType, Color1, Color2);
}

void TFillInfo::ChangeBGToImage(const QString& Filename)
{
    // An image background loads the file itself; a background of any other kind is replaced by a
    // new image fill.
    if (auto* image = dynamic_cast<TFillImage*>(FFillBG.get()))
        image->LoadFromFile(Filename);
    else
        FFillBG = MakeFill<TFillImage>(Filename);
}

void TFillInfo::ChangePFTo(TFillPtr NewFill)
{
    SetFillPF(std::move(NewFill));
}

void TFillInfo::ChangePFTo(const TFillImage& NewFill)
{
    ChangeTo(FFillPF, NewFill);
}

void TFillInfo::ChangePFTo(const TFillBlending& NewFill)
{
    ChangeTo(FFillPF, NewFill);
}

void TFillInfo::ChangePFTo(const TFillTexture& NewFill)
{
    ChangeTo(FFillPF, NewFill);
}

void TFillInfo::ChangePFTo(const TFillHatch& NewFill)
{
    ChangeTo(FFillPF, NewFill);
}

void TFillInfo::SetBGColor(ARGB Color)
{
    // A blending background only changes its colour; SetPFColor below always installs a new
    // blending.
    if (auto* blending = dynamic_cast<TFillBlending*>(FFillBG.get()))
        blending->SetSolidColor(Color);
    else
        FFillBG = MakeFill<TFillBlending>(Color);
}

void TFillInfo::SetPFColor(ARGB Color)
{
    FFillPF = MakeFill<TFillBlending>(Color);
}

void TFillInfo::Reset(bool Fill)
{
    // FDoFillRead is left alone, so the record layout of the owner survives a reset.
    FDoFill = Fill;
    FStructure = DefaultStructure();
    FDrawStructure = false;
    FPattern.reset(EmptyPattern);
    FFillPF.reset(EmptyFill);
    FFillBG.reset(EmptyFill);
}

void TFillInfo::Reset(ARGB Color, bool Fill)
{
    Reset(Fill);
    // The whole fill is cleared first, pattern and structure included; only the background is then
    // set.
    FFillBG = MakeFill<TFillBlending>(Color);
}

void TFillInfo::Reset(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill)
{
    Reset(Fill);
    FFillBG = MakeFill<TFillBlending>(FillType, Color1, Color2);
}

void TFillInfo::Reset(HatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill)
{
    Reset(Fill);
    FFillBG = MakeFill<TFillHatch>(Style, ForeColor, BackColor);
}

// --- Queries

std::unique_ptr<TFillInfo> TFillInfo::Clone() const
{
    return std::make_unique<TFillInfo>(*this);
}

void TFillInfo::Copy(const TFillInfo* Source)
{
    // A null Source clears everything and also puts DoFill first in the record.
    if (!Source) {
        Reset(false);
        FDoFillRead = frtReadFirst;
        return;
    }
    if (Source == this)
        return;
    FFillBG = Source->FFillBG->Clone();
    FFillPF = Source->FFillPF->Clone();
    FPattern = Source->FPattern->Clone();
    FDrawStructure = Source->FDrawStructure;
    // The structure is shared, not cloned.
    FStructure = Source->FStructure;
    FDoFill = Source->FDoFill;
    FDoFillRead = Source->FDoFillRead;
}

bool TFillInfo::NoFilling() const
{
    // Compares against the shared empty objects by address, so a separately made fill of kind
    // ftNone still counts as filling. The structure switch is not looked at either.
    return FFillBG.get() == EmptyFill && FFillPF.get() == EmptyFill && FPattern.get() == EmptyPattern
           && FStructure == DefaultStructure();
}

bool TFillInfo::CanPatternFill() const
{
    return FPattern->CanPatternFill();
}

void TFillInfo::RemoveImagePathInfos()
{
    FFillBG->RemoveImagePathInfos();
    FFillPF->RemoveImagePathInfos();
}

void TFillInfo::UpdateUsedStruktur()
{
    // Marks the structure only when it would really be painted: the fill is on and the overlay is
    // switched on.
    if (FDoFill && FDrawStructure)
        FStructure->SetUsed(true);
}

// --- Painting

void TFillInfo::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen)
{
    // With the master switch off nothing is painted, though all the layers stay set.
    if (!FDoFill)
        return;
    TGraphicsStateGuard guard(Graphics);
    // The clip is intersected, so a clip already set, such as the path from FillPath, still
    // applies.
    Graphics.SetClip(FillRect, CombineModeIntersect);
    FFillBG->Fill(Graphics, FillRect, Streifen);
    // The pattern takes the pattern-foreground fill only when it can use one and that fill is not
    // empty; otherwise it paints with its own element fills.
    if (FPattern->CanPatternFill() && FFillPF->FillType() != ftNone)
        FPattern->Draw(Graphics, FillRect, *FFillPF);
    else
        FPattern->Draw(Graphics, FillRect);
    if (FDrawStructure)
        FStructure->Fill(Graphics, FillRect, false);
}

void TFillInfo::FillPath(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Path)
{
    TGraphicsStateGuard guard(Graphics);
    Graphics.SetClip(&Path, CombineModeIntersect);
    Fill(Graphics, FillRect, false);
}

void TFillInfo::FillPath(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Path,
                         float LineWidth, TLineAlignment LineAlignment)
{
    TGraphicsStateGuard guard(Graphics);
    Graphics.SetClip(&Path, CombineModeIntersect);
    TGPRectF rect = FillRect;
    // A line without width has no band to widen the fill by.
    if (LineAlignment != laCenter && LineWidth > 0) {
        const std::unique_ptr<TGPGraphicsPath> widened = Path.Clone();
        // A solid pen of its own: fills are also painted on workers, and a
        // dash style would cut the band into pieces.
        const TGPPen pen(0xFF000000, LineWidth);
        widened->Widen(&pen, nullptr, 0.25f);
        const float half = LineWidth / 2;
        if (LineAlignment == laInner) {
            Graphics.SetClip(widened.get(), CombineModeUnion);
            rect = MakeRectF(rect.X - half, rect.Y - half, rect.Width + LineWidth, rect.Height + LineWidth);
        } else {
            Graphics.SetClip(widened.get(), CombineModeExclude);
            rect = MakeRectF(rect.X + half, rect.Y + half, rect.Width - LineWidth, rect.Height - LineWidth);
        }
    }
    Fill(Graphics, rect, false);
}

void TFillInfo::FillPaintBox(QPainter& Canvas, const QRect& ClientRect)
{
    // Forwards to the static form, which also handles an empty fill.
    FillPaintBox(this, Canvas, ClientRect);
}

void TFillInfo::FillPaintBox(TFillInfo* Fill, QPainter& Canvas, const QRect& ClientRect)
{
    // A missing fill or one with nothing in it shows a white box with a grey label. The grey cross
    // is drawn only when the box is wider than 250 and higher than 50 pixels.
    if (!Fill || Fill->NoFilling()) {
        Canvas.save();
        Canvas.fillRect(ClientRect, Qt::white);
        if (ClientRect.width() > 250 && ClientRect.height() > 50) {
            Canvas.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 5));
            // QRect's right and bottom lie one pixel inside the edge, so the +1 carries each line
            // to the outer corner.
            Canvas.drawLine(ClientRect.topLeft(), ClientRect.bottomRight() + QPoint(1, 1));
            Canvas.drawLine(QPoint(ClientRect.right() + 1, ClientRect.top()),
                            QPoint(ClientRect.left(), ClientRect.bottom() + 1));
        }
        Canvas.setPen(QColor(0x80, 0x80, 0x80));
        Canvas.drawText(ClientRect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Keine Füllung"));
        Canvas.restore();
        return;
    }
    TMyGraphics graphics(&Canvas, false, true);
    graphics.SetFaktor(PreviewScale);
    graphics.SetPageScale(PreviewScale);
    // The width and height are in fill units: a box whose right is 99 and left is 0 gets Round(100
    // / 0.4) = 250 units, which at 0.4 cover its 100 pixels.
    const TGPRectF rect = MakeRectF(float(ClientRect.left()), float(ClientRect.top()),
                                    float(Round((ClientRect.right() + 1) / double(PreviewScale))) - ClientRect.left(),
                                    float(Round((ClientRect.bottom() + 1) / double(PreviewScale))) - ClientRect.top());
    // The checkerboard goes down first, so transparent parts of the fill show it.
    graphics.FillRectangle(GPCheckerBrush.get(), rect);
    Fill->Fill(graphics, rect, false);
}

// --- Streams

void TFillInfo::Read(TReader& Reader)
{
    Read(Reader, FDoFillRead);
}

void TFillInfo::Read(TReader& Reader, TFillReadType DoFillRead)
{
    // DoFill is read before or after the layers as DoFillRead says; with frtNone, FDoFill keeps
    // its value.
    if (DoFillRead == frtReadFirst)
        FDoFill = Reader.ReadBoolean();
    FDrawStructure = Reader.ReadBoolean();
    FFillBG = TFillBasic::Load(Reader);
    FFillPF = TFillBasic::Load(Reader);
    FPattern = TPatternBasic::Load(Reader);
    // The structure is looked up in the shared list, not created, so the fill never owns it.
    FStructure = GPStrukturen->GetItem(Reader);
    if (DoFillRead == frtReadLast)
        FDoFill = Reader.ReadBoolean();
}

void TFillInfo::ReadV12(TReader& Reader)
{
    ReadV12(Reader, FDoFillRead);
}

void TFillInfo::ReadV12(TReader& Reader, TFillReadType DoFillRead)
{
    if (DoFillRead == frtReadFirst)
        FDoFill = Reader.ReadBoolean();
    // Every part of the old record is read whatever the kind, so the reader ends after the record.
    // Only the part that matches the kind becomes the background, and FFillPF, FPattern and
    // FStructure are not touched.
    const TFillType kind = ConvertOldFillType(Reader.ReadInteger());
    TFillPtr blending = MakeFill<TFillBlending>();
    static_cast<TFillBlending&>(*blending).ReadV12(Reader);
    const QString musterName = Reader.ReadString();
    bool hasHatch = false;
    THatchInfo hatch;
    // Records before layout version 10 have no hatch part, so a hatched kind then gets a default
    // hatch.
    if (LayoutVersion >= 10) {
        ReadHatchInfo(Reader, hatch);
        hasHatch = true;
    }
    // The picture record is there for every kind.
    if (!HasFillPictureMaker())
        RaiseReadError();
    const std::unique_ptr<TFillPicture> picture = NewFillPicture();
    picture->Read(Reader, LayoutVersion, false, false, true);
    if (DoFillRead == frtReadLast)
        FDoFill = Reader.ReadBoolean();

    switch (kind) {
    case ftImage:
        FFillBG = MakeFill<TFillImage>(*picture);
        break;
    case ftBlending:
        FFillBG = std::move(blending);
        break;
    case ftTexture:
        FFillBG = MakeFill<TFillTexture>(musterName);
        break;
    case ftHatched:
        FFillBG = hasHatch ? MakeFill<TFillHatch>(hatch) : MakeFill<TFillHatch>();
        break;
    default:
        FFillBG.reset(EmptyFill);
        break;
    }
}

// Only the background is replaced; DoFill and the other layers keep their values.
void TFillInfo::ReadV2(TReader& Reader)
{
    auto blending = std::make_unique<TFillBlending>();
    blending->ReadV2(Reader);
    FFillBG = TFillPtr(blending.release());
}

void TFillInfo::ReadOhneBild(TReader& Reader)
{
    const TFillType kind = ConvertOldFillType(Reader.ReadInteger());
    int32_t color1 = Reader.ReadInteger();
    int32_t color2 = Reader.ReadInteger();
    uint8_t alpha1 = 0xFF;
    uint8_t alpha2 = 0xFF;
    // Before version 10 a colour equal to OldTransparent becomes white with alpha 0; from version
    // 10 on the alphas are stored and cast to a byte, which keeps the low 8 bits.
    if (LayoutVersion < 10) {
        if (color1 == OldTransparent) {
            color1 = 0xFFFFFF;
            alpha1 = 0;
        }
        if (color2 == OldTransparent) {
            color2 = 0xFFFFFF;
            alpha2 = 0;
        }
    } else {
        alpha1 = uint8_t(Reader.ReadInteger());
        alpha2 = uint8_t(Reader.ReadInteger());
    }
    // This integer is the blend kind of the colours, not the fill kind read first.
    const TColorInfo colours = OldColourInfo(color1, color2, alpha1, alpha2, Reader.ReadInteger());
    THatchInfo hatch;
    ReadHatchInfo(Reader, hatch);
    const QString musterName = Reader.ReadString();
    switch (kind) {
    case ftBlending:
        FFillBG = MakeFill<TFillBlending>(colours);
        break;
    case ftTexture:
        FFillBG = MakeFill<TFillTexture>(musterName);
        break;
    case ftHatched:
        FFillBG = MakeFill<TFillHatch>(hatch);
        break;
    // Any other kind, ftImage included, leaves an empty background, while DoFill is still set for
    // every kind but ftNone.
    default:
        FFillBG.reset(EmptyFill);
        break;
    }
    FDoFill = kind != ftNone;
}

void TFillInfo::Write(TWriter& Writer) const
{
    // Writes only the current layout, with DoFill placed as FDoFillRead says, so Read with the
    // same FDoFillRead reads it back.
    if (FDoFillRead == frtReadFirst)
        Writer.WriteBoolean(FDoFill);
    Writer.WriteBoolean(FDrawStructure);
    FFillBG->Write(Writer);
    FFillPF->Write(Writer);
    FPattern->Write(Writer);
    FStructure->WriteIdent(Writer);
    if (FDoFillRead == frtReadLast)
        Writer.WriteBoolean(FDoFill);
}
