#include "calendar/kal_bilder.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "base/program_identity.h"
#include "calendar_data/datum_texte.h"
#include "decoration/feld_schatten.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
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
    ~TStateGuard() { FGraphics.Restore(FState); }
    TStateGuard(const TStateGuard&) = delete;
    TStateGuard& operator=(const TStateGuard&) = delete;

private:
    TMyGraphics& FGraphics;
    GraphicsState FState;
};

}  // namespace

// ------------------------------------------------------------ alignment

const TFeldBild* TFeldKalBilder::FokusBild() const
{
    FAktBildFeld = dynamic_cast<TFeldBild*>(FBilder[size_t(BildMonat() - 1)].get());
    return FAktBildFeld;
}

const TFeldBild* TFeldKalBilder::AusrichtBild() const
{
    const TFeldBild* bild = FokusBild();
    return bild && bild->AlignPic() ? bild : nullptr;
}

void TFeldKalBilder::SetBildAusrichtung(bool Horizontal, TRectAlign Align)
{
    for (auto& objekt : FBilder)
        if (auto* bild = dynamic_cast<TFeldBild*>(objekt.get()))
            Horizontal ? bild->SetHAlign(Align) : bild->SetVAlign(Align);
}

// -------------------------------------------------------------- painting

void TFeldKalBilder::CreateShowBitmap(TMyGraphics& Graphics)
{
    TFeldFlaeche::CreateShowBitmap(Graphics);
    FBmpMonat = BildMonat();
}

void TFeldKalBilder::PaintSchatten(TMyGraphics& Graphics)
{
    TFeldBasis* objekt = FBilder[size_t(BildMonat() - 1)].get();
    if (!objekt)
        return;
    TGPRectF rect = RelRect();
    if (auto* bild = dynamic_cast<TFeldBild*>(objekt)) {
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
        Graphics.DrawLine(&pen, rect.X, rect.Y, rect.X + rect.Width, rect.Y + rect.Height);
        Graphics.DrawLine(&pen, rect.X + rect.Width, rect.Y, rect.X, rect.Y + rect.Height);
        const std::unique_ptr<TGPFont> font = Graphics.CreateFont(TGPFontFamily::GenericSansSerif(), 12, 0);
        const TGPSolidBrush brush(PlatzhalterRot);
        const QString text = QStringLiteral("Hier fehlt Ihr Bild f\u00fcr den ") + MonatsnameDeutsch(Monat, false) +
                             QStringLiteral("!\r\n[Einf\u00fcgen mit Doppelklick]");
        Graphics.DrawString(text, -1, font.get(), rect, nullptr, &brush);
    }
    UpdatePicRects();
}

void TFeldKalBilder::PaintKalBilder(TMyGraphics& Graphics, const TGPRectF& OutRect, int Monat)
{
    PaintFlaeche(Graphics, OutRect, Angle());
    PaintMonatsBild(Graphics, OutRect, Monat);
}

void TFeldKalBilder::Paint(TMyGraphics& Graphics)
{
    TStateGuard guard(Graphics, BeginPaint(Graphics));
    // The drop shadow, or the sketch view's box.
    PaintBackdrop(Graphics);
    if (FelderEntwurf)
        return;
    const int monat = BildMonat();
    if (monat != FBmpMonat)
        FreeShowBitmap();
    if ((IsSelected() && !ShowBitmap()) || DruckAktiv)
        PaintKalBilder(Graphics, RelRect(), monat);
    else
        PaintShowBitmap(Graphics);
}

void TFeldKalBilder::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    PaintMonatsBild(Graphics, RelRect(), BildMonat());
}

// ----------------------------------------------------------------- record

void TFeldKalBilder::_Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftKalBilder));
    TFeldFlaeche::_Write(Writer);
    Writer.WriteInteger(FMonOffset);
    for (const auto& objekt : FBilder) {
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
            Writer.WriteBoolean(false);
        }
    }
}

void TFeldKalBilder::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    if (DateiVersion > 12)
        FMonOffset = Reader.ReadInteger();
    FAktBildFeld = nullptr;
    for (auto& slot : FBilder) {
        slot.reset();
        if (DateiVersion >= 24 && !Reader.ReadBoolean())
            continue;
        const int32_t tag = Reader.ReadInteger();
        if (tag == FeldTypeTag(ftBild)) {
            auto bild = std::make_unique<TFeldBild>(nullptr, Preview(), 0.0f, 0.0f);
            bild->_Read(Reader);
            slot = std::move(bild);
        } else if (tag == FeldTypeTag(ftGrafik)) {
            auto grafik = std::make_unique<TFeldGrafik>(nullptr, Preview(), 0.0f, 0.0f);
            grafik->_Read(Reader);
            if (LayoutVersion <= 16)
                grafik->_ReadGrafik(Reader);
            slot = std::move(grafik);
        } else if (tag == FeldTypeTag(ftObjekt)) {
            auto ole = std::make_unique<TFeldObjekt>(nullptr, Preview(), 0.0f, 0.0f);
            ole->_Read(Reader);
            ole->_ReadObject(Reader);
            slot = std::move(ole);
        }
    }
    FreeShowBitmap();
}
