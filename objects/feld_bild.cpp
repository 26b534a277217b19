#include "objects/feld_bild.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_string_format.h"

TFeldBild::TFeldBild(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TBildAusrichtung(Bereich, Preview, PosX, PosY), FBildInfos(std::make_unique<TBildInfos>())
{
    SetFeldType(ftBild);
    SetCanRotate(true);
}

TFeldBild::TFeldBild(const QString& Filename, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX,
                     float PosY)
    : TFeldBild(Bereich, Preview, PosX, PosY)
{
    FBildInfos->LoadFromFile(Filename, true);
    SetIstNeu(false);
}

TFeldBild::TFeldBild(TGPBitmap& Bitmap, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldBild(Bereich, Preview, PosX, PosY)
{
    FBildInfos->LoadBitmap(Bitmap);
    SetIstNeu(false);
}

TFeldBild::TFeldBild(const TFeldBild& Source) : TBildAusrichtung(), FBildInfos(std::make_unique<TBildInfos>())
{
    SetFeldType(ftBild);
    SetCanRotate(true);
    AssignBild(Source);
}

TFeldBild::TFeldBild(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TBildAusrichtung(Source, Copy, OffsetX, OffsetY), FBildInfos(std::make_unique<TBildInfos>())
{
    SetFeldType(ftBild);
    SetCanRotate(true);
    if (const auto* bild = dynamic_cast<const TFeldBild*>(&Source))
        AssignBild(*bild);
}

TFeldBild::~TFeldBild() = default;

std::unique_ptr<TFeldBasis> TFeldBild::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldBild(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldBild::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldBild(Source, true, OffsetX, OffsetY));
}

void TFeldBild::AssignBild(const TFeldBild& Source)
{
    FBildInfos->Assign(*Source.FBildInfos);
    FHAlign = Source.FHAlign;
    FVAlign = Source.FVAlign;
    FAlignPic = Source.FAlignPic;
}

void TFeldBild::CopyValues(const TFeldBasis& Source)
{
    TFeldBasis::CopyValues(Source);
    if (const auto* bild = dynamic_cast<const TFeldBild*>(&Source))
        AssignBild(*bild);
}

void TFeldBild::CopyProperties(const TFeldBild& Source)
{
    FBildInfos->CopyProperties(*Source.FBildInfos);
    FHAlign = Source.FHAlign;
    FVAlign = Source.FVAlign;
    FAlignPic = Source.FAlignPic;
}

void TFeldBild::LoadFromFile(const QString& Filename) { FBildInfos->LoadFromFile(Filename, true); }

bool TFeldBild::HasImage() const { return !FBildInfos->Empty(); }

QString TFeldBild::GetText(int32_t, bool) const { return FBildInfos->GetName(); }

// ---------------------------------------------------------------- placing

void TFeldBild::UpdatePicRect(const TGPRectF& OrgRect)
{
    const TGPRectF pic = FBildInfos->CalcPicRect(OrgRect);
    FPicRect = AlignRectF(OrgRect, pic, FHAlign, FVAlign);
}

void TFeldBild::UpdatePicFrame(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    FBildInfos->UpdatePicFrame(Graphics, nullptr, OutRect, FHAlign, FVAlign, false, false);
}

const TFeldBild* TFeldBild::AusrichtBild() const { return FAlignPic ? this : nullptr; }

const TFeldBild* TFeldBild::FokusBild() const { return this; }

void TFeldBild::UpdatePicRects() { UpdatePicRect(OrgRect()); }

void TFeldBild::SetBildAusrichtung(bool Horizontal, TRectAlign Align) { (Horizontal ? FHAlign : FVAlign) = Align; }

// ------------------------------------------------------------------ record

void TFeldBild::_Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftBild));
    TFeldBasis::_Write(Writer);
    FBildInfos->Write(Writer);
    Writer.WriteInteger(int32_t(FHAlign));
    Writer.WriteInteger(int32_t(FVAlign));
    Writer.WriteBoolean(FAlignPic);
}

void TFeldBild::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    FBildInfos->Read(Reader, LayoutVersion, false, true, true);
    if (LayoutVersion < 13)
        return;
    FHAlign = TRectAlign(ReadOrdinal(Reader, 3));
    FVAlign = TRectAlign(ReadOrdinal(Reader, 3));
    FAlignPic = LayoutVersion >= 22 ? Reader.ReadBoolean() : false;
}

// ---------------------------------------------------------------- painting

void TFeldBild::PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle)
{
    FBildInfos->PaintBild(Graphics, OutRect, FHAlign, FVAlign, Angle);
}

void TFeldBild::PaintSchatten(TMyGraphics& Graphics)
{
    UpdatePicFrame(Graphics, RelRect());
    if (Schatten().Art() == saKeine)
        return;
    TGPGraphicsPath path;
    path.AddRectangle(FBildInfos->PicFrame());
    Schatten().Paint(Graphics, path, FldAngle());
}

void TFeldBild::Paint(TMyGraphics& Graphics)
{
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        if (FelderEntwurf) {
            if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
                Graphics.DrawString(QStringLiteral("<Bild: ") + FBildInfos->GetName() + QStringLiteral(">"), -1,
                                    EntwurfFont.get(), RelRect(), EntwurfFormat.get(), EntwurfTextBrush.get());
        } else if ((IsSelected() && !ShowBitmap()) || DruckAktiv) {
            PaintBild(Graphics, RelRect(), FldAngle());
        } else {
            PaintShowBitmap(Graphics);
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
    UpdatePicRect(OrgRect());
}

void TFeldBild::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintBild(Graphics, RelRect(), FldAngle());
}

void TFeldBild::FreeImages(TLayoutBasisSeite* AktSeite)
{
    if (Seite() != AktSeite)
        FBildInfos->Invalidate();
}

void TFeldBild::RemoveImagePathInfos()
{
    TFeldBasis::RemoveImagePathInfos();
    FBildInfos->RemovePathInfo();
}

void TFeldBild::UpdateSDInfos()
{
    if (FBildInfos->BildQuelle() == bqSerDru)
        FreeShowBitmap();
}
