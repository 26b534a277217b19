/*
 * Paints, aligns and records a calendar picture object that holds one picture, vector graphic or
 * embedded object per month and shows the one for the current page's month. The alignment getters
 * and setters look up the shown month's picture through AlignBild, which also refreshes
 * FAktBildFeld. When that picture aligns its picture, they work on its PicRect and shift the frame
 * by the gap between the two; otherwise they fall back to the surface's own values. Moves, size
 * changes and reads end with UpdatePicRects or FreeShowBitmap, so the picture rectangles and the
 * cached bitmap follow the frame. The cached show bitmap remembers its month in FBmpMonat, and
 * Paint frees it when the page's month differs.
 */
#include "calendar/kal_bilder.h"

#include "platform/vcl/math_utils.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "base/program_identity.h"
#include "calendar_data/datum_texte.h"
#include "decoration/feld_schatten.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"
#include "objects/feld_grafik.h"
#include "objects/feld_objekt.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/streams.h"

namespace {

// The placeholder of an empty month: grey, 5 wide.
constexpr ARGB PlatzhalterGrau = 0xFF808080;
constexpr float PlatzhalterBreite = 5.0f;
constexpr ARGB PlatzhalterRot = 0xFFFF0000;

// Restores the drawing state when painting ends, also by an exception.
class TStateGuard {
public:
    TStateGuard(TMyGraphics& Graphics, GraphicsState State) : FGraphics(Graphics), FState(State) {}
    // The destructor restores the state in every case, including Paint's early return in the
    // sketch view.
    ~TStateGuard() { FGraphics.Restore(FState); }
    TStateGuard(const TStateGuard&) = delete;
    TStateGuard& operator=(const TStateGuard&) = delete;

private:
    TMyGraphics& FGraphics;
    GraphicsState FState;
};

}  // namespace

// ------------------------------------------------------------ alignment

TFeldBild* TFeldKalBilder::AlignBild() const
{
    // FAktBildFeld is refreshed on every call, so it follows page changes. BildMonat is 1..12,
    // which gives slot 0..11. Graphics and embedded objects cast to null, so the alignment falls
    // back to the frame.
    FAktBildFeld = dynamic_cast<TFeldBild*>(FBilder[size_t(BildMonat() - 1)].get());
    // A picture that does not align its picture (AlignPic false) also gives null.
    return FAktBildFeld && FAktBildFeld->AlignPic() ? FAktBildFeld : nullptr;
}

float TFeldKalBilder::GetAlignLeft() const
{
    const TFeldBild* bild = AlignBild();
    return bild ? bild->PicRect().X : TFeldFlaeche::GetAlignLeft();
}

float TFeldKalBilder::GetAlignTop() const
{
    const TFeldBild* bild = AlignBild();
    return bild ? bild->PicRect().Y : TFeldFlaeche::GetAlignTop();
}

float TFeldKalBilder::GetAlignRight() const
{
    const TFeldBild* bild = AlignBild();
    // The right edge, bottom and centres come from PicRect in the same way: PicRect X 10 and Width
    // 40 give a right edge of 50 and a horizontal centre of 30.
    return bild ? bild->PicRect().X + bild->PicRect().Width : TFeldFlaeche::GetAlignRight();
}

float TFeldKalBilder::GetAlignBottom() const
{
    const TFeldBild* bild = AlignBild();
    return bild ? bild->PicRect().Y + bild->PicRect().Height : TFeldFlaeche::GetAlignBottom();
}

float TFeldKalBilder::GetAlignCenterH() const
{
    const TFeldBild* bild = AlignBild();
    return bild ? bild->PicRect().X + bild->PicRect().Width / 2 : TFeldFlaeche::GetAlignCenterH();
}

float TFeldKalBilder::GetAlignCenterV() const
{
    const TFeldBild* bild = AlignBild();
    return bild ? bild->PicRect().Y + bild->PicRect().Height / 2 : TFeldFlaeche::GetAlignCenterV();
}

float TFeldKalBilder::GetAlignWidth() const
{
    const TFeldBild* bild = AlignBild();
    return bild ? bild->PicRect().Width : TFeldFlaeche::GetAlignWidth();
}

float TFeldKalBilder::GetAlignHeight() const
{
    const TFeldBild* bild = AlignBild();
    return bild ? bild->PicRect().Height : TFeldFlaeche::GetAlignHeight();
}

void TFeldKalBilder::SetAlignLeft(float Value)
{
    const TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignLeft(Value);
    // The picture's offset from the frame's left is kept while the frame moves. For example, with
    // AbsPosX 100, PicRect.X 120 and Value 200, the frame goes to 180 and the picture lands at
    // 200.
    SetAbsPosX(Value - (bild->PicRect().X - AbsPosX()));
    // The frame has moved, so the picture rectangle is recomputed from it.
    UpdatePicRects();
}

void TFeldKalBilder::SetAlignTop(float Value)
{
    const TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignTop(Value);
    SetAbsPosY(Value - (bild->PicRect().Y - AbsPosY()));
    UpdatePicRects();
}

void TFeldKalBilder::SetAlignRight(float Value)
{
    const TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignRight(Value);
    const TGPRectF pic = bild->PicRect();
    // The gap between the picture's right edge and the frame's right edge is kept. For example,
    // with frame right 300, picture right 280 and Value 400, the frame's right edge is set to 420.
    TFeldFlaeche::SetAlignRight(Value - ((pic.X + pic.Width) - TFeldFlaeche::GetAlignRight()));
    UpdatePicRects();
}

void TFeldKalBilder::SetAlignBottom(float Value)
{
    const TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignBottom(Value);
    const TGPRectF pic = bild->PicRect();
    TFeldFlaeche::SetAlignBottom(Value - ((pic.Y + pic.Height) - TFeldFlaeche::GetAlignBottom()));
    UpdatePicRects();
}

void TFeldKalBilder::SetAlignCenterH(float Value)
{
    const TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignCenterH(Value);
    const TGPRectF pic = bild->PicRect();
    TFeldFlaeche::SetAlignCenterH(Value - ((pic.X + pic.Width / 2) - TFeldFlaeche::GetAlignCenterH()));
    UpdatePicRects();
}

void TFeldKalBilder::SetAlignCenterV(float Value)
{
    const TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignCenterV(Value);
    const TGPRectF pic = bild->PicRect();
    TFeldFlaeche::SetAlignCenterV(Value - ((pic.Y + pic.Height / 2) - TFeldFlaeche::GetAlignCenterV()));
    UpdatePicRects();
}

void TFeldKalBilder::SetAlignHeight(float Value)
{
    TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignHeight(Value);
    // PicRect is recomputed first so that its ratio matches the current frame before it is read.
    UpdatePicRects();
    const TGPRectF pic = bild->PicRect();
    SetHeight(Value);
    const TImgOutSize mode = bild->BildInfos().ImgOutSize();
    const bool quer = bild->BildInfos().PicLandscape();
    // In these modes the picture fills the width, and its height follows the frame width. The
    // width is therefore scaled by the picture's aspect ratio: with PicRect 200 x 100 and Value
    // 50, the width becomes 100. The Height > 0 test avoids a division by zero.
    if ((mode == iosFullWidth || (mode == iosMaxSize && quer) || (mode == iosFullSize && !quer)) && pic.Height > 0)
        SetWidth(Value * pic.Width / pic.Height);
    // Both dimensions are set before the frame and picture rectangles are recomputed, in that
    // order.
    UpdateRects();
    UpdatePicRects();
}

void TFeldKalBilder::SetAlignWidth(float Value)
{
    TFeldBild* bild = AlignBild();
    if (!bild)
        return TFeldFlaeche::SetAlignWidth(Value);
    UpdatePicRects();
    const TGPRectF pic = bild->PicRect();
    SetWidth(Value);
    const TImgOutSize mode = bild->BildInfos().ImgOutSize();
    const bool quer = bild->BildInfos().PicLandscape();
    // This mirrors SetAlignHeight: in these modes the picture fills the height, so the height
    // follows the new width by PicRect's ratio, guarded against a zero width.
    if ((mode == iosFullHeight || (mode == iosMaxSize && !quer) || (mode == iosFullSize && quer)) && pic.Width > 0)
        SetHeight(Value * pic.Height / pic.Width);
    UpdateRects();
    UpdatePicRects();
}

void TFeldKalBilder::AfterMove(bool Shift, bool Horizontal, int Align)
{
    // With Shift, every month's picture takes the new alignment on that axis, not only the shown
    // month's picture. Graphics and embedded objects are skipped.
    if (Shift)
        for (auto& objekt : FBilder)
            if (auto* bild = dynamic_cast<TFeldBild*>(objekt.get()))
                Horizontal ? bild->SetHAlign(TRectAlign(Align)) : bild->SetVAlign(TRectAlign(Align));
    // Without an aligning picture, the surface's own move stands as it is.
    if (!AlignBild())
        return;
    UpdateRects();
    UpdatePicRects();
    // The rectangles are refreshed first so that SetAlignAn sees the picture's current position.
    SetAlignAn(OrgRect(), Horizontal, TRectAlign(Align));
}

void TFeldKalBilder::MoveLeft(bool Shift)
{
    TFeldFlaeche::MoveLeft(Shift);
    // Each Move passes its axis and side (raNear, raCenter or raFar) to AfterMove.
    AfterMove(Shift, true, raNear);
}

void TFeldKalBilder::MoveHCenter(bool Shift)
{
    TFeldFlaeche::MoveHCenter(Shift);
    AfterMove(Shift, true, raCenter);
}

void TFeldKalBilder::MoveRight(bool Shift)
{
    TFeldFlaeche::MoveRight(Shift);
    AfterMove(Shift, true, raFar);
}

void TFeldKalBilder::MoveTop(bool Shift)
{
    TFeldFlaeche::MoveTop(Shift);
    AfterMove(Shift, false, raNear);
}

void TFeldKalBilder::MoveVCenter(bool Shift)
{
    TFeldFlaeche::MoveVCenter(Shift);
    AfterMove(Shift, false, raCenter);
}

void TFeldKalBilder::MoveBottom(bool Shift)
{
    TFeldFlaeche::MoveBottom(Shift);
    AfterMove(Shift, false, raFar);
}

void TFeldKalBilder::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    TFeldFlaeche::ChangePos(DeltaX, DeltaY, CanFlip);
    // The base class changes the frame, and the picture rectangles are then derived from it again.
    UpdatePicRects();
}

void TFeldKalBilder::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    TFeldFlaeche::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    UpdatePicRects();
}

void TFeldKalBilder::ChangeWinRect(float NewX, float NewY, float NewW, float NewH)
{
    TFeldFlaeche::ChangeWinRect(NewX, NewY, NewW, NewH);
    UpdatePicRects();
}

void TFeldKalBilder::FreeMoveBitmap()
{
    TFeldFlaeche::FreeMoveBitmap();
    // Only a change of size makes the cached show bitmap stale; a pure move keeps it.
    if (SizeChanged())
        FreeShowBitmap();
}

void TFeldKalBilder::DrawFocusRect(bool Scaling)
{
    if (!IsSelected())
        return;
    TFeldFlaeche::DrawFocusRect(Scaling);
    // The cache is set directly here, not through AlignBild, so the picture outline is drawn even
    // when the picture does not align its picture.
    FAktBildFeld = dynamic_cast<TFeldBild*>(FBilder[size_t(BildMonat() - 1)].get());
    if (!FAktBildFeld)
        return;
    const TGPRectF pic = FAktBildFeld->PicRect();
    // The area's cut margins shift the outline; without an area there is no shift.
    const float bl = Bereich() ? float(Bereich()->BeschnittL()) : 0;
    const float bo = Bereich() ? float(Bereich()->BeschnittO()) : 0;
    // The corners are rounded to integers for RotatePoint and taken in order around the rectangle,
    // so the lines form its outline at the object's angle.
    const int32_t l = int32_t(Round(pic.X));
    const int32_t t = int32_t(Round(pic.Y));
    const int32_t r = int32_t(Round(pic.X + pic.Width));
    const int32_t b = int32_t(Round(pic.Y + pic.Height));
    std::vector<TGPPointF> points;
    for (const TPoint& p : {RotatePoint(l, t), RotatePoint(r, t), RotatePoint(r, b), RotatePoint(l, b)})
        points.push_back(TGPPointF{float(p.X) + bl, float(p.Y) + bo});
    TGPGraphicsPath path;
    path.AddLines(points.data(), int(points.size()));
    // This closes the outline back to the first corner.
    path.AddLine(points.back(), points.front());
    DrawFocusPath(path);
}

// -------------------------------------------------------------- painting

void TFeldKalBilder::CreateShowBitmap(TMyGraphics& Graphics)
{
    TFeldFlaeche::CreateShowBitmap(Graphics);
    // This records the month the bitmap was built for; Paint compares it with the page's month.
    FBmpMonat = BildMonat();
}

void TFeldKalBilder::PaintSchatten(TMyGraphics& Graphics)
{
    // An empty month has no shadow.
    TFeldBasis* objekt = FBilder[size_t(BildMonat() - 1)].get();
    if (!objekt)
        return;
    TGPRectF rect = RelRect();
    if (auto* bild = dynamic_cast<TFeldBild*>(objekt)) {
        // For a picture, the frame of the visible picture is recomputed first, so the shadow
        // follows it rather than the whole object. Other kinds cast their shadow from RelRect.
        bild->UpdatePicFrame(Graphics, RelRect());
        rect = bild->BildInfos().PicFrame();
    }
    if (Schatten().Art() == saKeine)
        return;
    TGPGraphicsPath path;
    path.AddRectangle(rect);
    Schatten().Paint(Graphics, path, FldAngle());
}

void TFeldKalBilder::PaintMonatsBild(TMyGraphics& Graphics, const TGPRectF& OutRect, int Monat)
{
    TGPRectF rect = OutRect;
    AdjustInnerRect(rect);
    // A month outside 1..12 counts as empty and gets the placeholder on screen.
    TFeldBasis* objekt = Monat >= 1 && Monat <= 12 ? FBilder[size_t(Monat - 1)].get() : nullptr;
    if (auto* bild = dynamic_cast<TFeldBild*>(objekt)) {
        bild->PaintBild(Graphics, rect, FldAngle());
    } else if (auto* grafik = dynamic_cast<TFeldGrafik*>(objekt)) {
        grafik->PaintGrafik(Graphics, rect, FldAngle());
    } else if (auto* ole = dynamic_cast<TFeldObjekt*>(objekt)) {
        ole->PaintObjekt(Graphics, rect, FldAngle());
    } else if (!objekt && !DruckAktiv) {
        // A pen of its own: the zoom thread may paint a clone meanwhile.
        const TGPPen pen(PlatzhalterGrau, PlatzhalterBreite);
        Graphics.DrawRectangle(&pen, rect);
        // The two diagonals cross the rectangle from corner to corner.
        Graphics.DrawLine(&pen, rect.X, rect.Y, rect.X + rect.Width, rect.Y + rect.Height);
        Graphics.DrawLine(&pen, rect.X + rect.Width, rect.Y, rect.X, rect.Y + rect.Height);
        const std::unique_ptr<TGPFont> font = Graphics.CreateFont(TGPFontFamily::GenericSansSerif(), 12, 0);
        const TGPSolidBrush brush(PlatzhalterRot);
        // The red text names the month, so the user can see which picture is missing.
        const QString text = QStringLiteral("Hier fehlt Ihr Bild f\u00fcr den ") + MonatsnameDeutsch(Monat, false) +
                             QStringLiteral("!\r\n[Einf\u00fcgen mit Doppelklick]");
        Graphics.DrawString(text, -1, font.get(), rect, nullptr, &brush);
    }
    // The picture rectangles are refreshed after every paint of a month.
    UpdatePicRects();
}

void TFeldKalBilder::PaintKalBilder(TMyGraphics& Graphics, const TGPRectF& OutRect, int Monat)
{
    // The surface is drawn with Angle(), and the month picture above it with FldAngle().
    PaintFlaeche(Graphics, OutRect, Angle());
    PaintMonatsBild(Graphics, OutRect, Monat);
}

void TFeldKalBilder::Paint(TMyGraphics& Graphics)
{
    TStateGuard guard(Graphics, BeginPaint(Graphics));
    // The drop shadow, or the sketch view's box.
    PaintBackdrop(Graphics);
    // The sketch view stops after the backdrop.
    if (FelderEntwurf)
        return;
    const int monat = BildMonat();
    // A bitmap built for another month is dropped, so it is never shown for the wrong page.
    if (monat != FBmpMonat)
        FreeShowBitmap();
    // The object is painted directly while printing, or when it is selected and has no bitmap;
    // otherwise the cached bitmap is used.
    if ((IsSelected() && !ShowBitmap()) || DruckAktiv)
        PaintKalBilder(Graphics, RelRect(), monat);
    else
        PaintShowBitmap(Graphics);
}

void TFeldKalBilder::PaintOnBitmap(TMyGraphics& Graphics)
{
    // The bitmap holds the surface and the picture of the current page's month.
    TFeldFlaeche::PaintOnBitmap(Graphics);
    PaintMonatsBild(Graphics, RelRect(), BildMonat());
}

// ----------------------------------------------------------------- record

void TFeldKalBilder::_Write(TWriter& Writer) const
{
    // The presence flag and type tag come first, the same pair that _Read checks for each month
    // slot.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftKalBilder));
    TFeldFlaeche::_Write(Writer);
    Writer.WriteInteger(FMonOffset);
    for (const auto& objekt : FBilder) {
        // An embedded object writes its layout record. Its bytes follow in a binary block only
        // when it holds an object.
        if (const auto* ole = dynamic_cast<const TFeldObjekt*>(objekt.get())) {
            // The reader takes the embedded object back with its bytes.
            ole->WriteLayoutRecord(Writer);
            if (ole->HasObject())
                WriteBinaryStream(Writer, [&](TMemoryStream& Block) {
                    Block.WriteBuffer(ole->OLEObject().constData(), ole->OLEObject().size());
                });
        } else if (objekt) {
            objekt->_Write(Writer);
        } else {
            // False marks an empty month; _Read then moves on to the next slot.
            Writer.WriteBoolean(false);
        }
    }
}

void TFeldKalBilder::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    // Files up to version 12 have no month offset, and the current value stays.
    if (DateiVersion > 12)
        FMonOffset = Reader.ReadInteger();
    // The cache points into the slots that are about to be replaced, so it is cleared.
    FAktBildFeld = nullptr;
    for (auto& slot : FBilder) {
        // Each slot is emptied first, so months missing from the file end empty.
        slot.reset();
        // Files before version 24 have no presence flag, so every slot starts with a tag there.
        if (DateiVersion >= 24 && !Reader.ReadBoolean())
            continue;
        const int32_t tag = Reader.ReadInteger();
        // Any other tag leaves the slot empty.
        if (tag == FeldTypeTag(ftBild)) {
            // Slot objects get no area but the same preview.
            auto bild = std::make_unique<TFeldBild>(nullptr, Preview(), 0.0f, 0.0f);
            bild->_Read(Reader);
            slot = std::move(bild);
        } else if (tag == FeldTypeTag(ftGrafik)) {
            auto grafik = std::make_unique<TFeldGrafik>(nullptr, Preview(), 0.0f, 0.0f);
            grafik->_Read(Reader);
            // Files of layout version 16 or lower keep the graphic's data in a part of its own,
            // which follows here.
            if (LayoutVersion <= 16)
                grafik->_ReadGrafik(Reader);
            slot = std::move(grafik);
        } else if (tag == FeldTypeTag(ftObjekt)) {
            auto ole = std::make_unique<TFeldObjekt>(nullptr, Preview(), 0.0f, 0.0f);
            ole->_Read(Reader);
            // The embedded bytes follow the layout record, as _Write stores them.
            ole->_ReadObject(Reader);
            slot = std::move(ole);
        }
    }
    // The next paint rebuilds the bitmap from the pictures just read.
    FreeShowBitmap();
}
