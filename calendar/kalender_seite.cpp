/*
 * Calendar pages with two areas that split the page by a share of its height or, for
 * kaBuchKalender, of its width. TKalenderBereich shows its B icon and image index while the
 * calendar is a kaBuchKalender. TKalenderSeite creates both areas in its constructor and stores
 * FProzSeite and FProzHoehe1 after the base page data. It recomputes the area sizes when either
 * value changes and after Assign. AktProzHoehe1 decides whether the page's own share or the
 * calendar's share applies.
 */
#include "calendar/kalender_seite.h"

#include "base/filer.h"
#include "base/resource_icons.h"
#include "calendar/layout_kalender.h"
#include "decoration/fill_info.h"
#include "document/document_state.h"
#include "document/fuehrungslinien.h"
#include "document/layers.h"
#include "drawing/gp_rects.h"

// ---------------------------------------------------------------------- area

TKalenderBereich::TKalenderBereich(TBereichTyp BereichTyp, TLayoutBasisSeite* Seite, int32_t ImageIdxN,
                                   int32_t ImageIdxB, const QString& IconNameN, const QString& IconNameB,
                                   const QString& Name)
    : TLayoutBereich(BereichTyp, Seite, ImageIdxN, IconNameN, Name), FImageIdxB(ImageIdxB)
{
    // The B icon is loaded once here, and InBuch chooses at every call which icon is returned.
    LoadIconFromResource(FDlgIconB, IconNameB);
}

bool TKalenderBereich::InBuch() const
{
    // dynamic_cast makes any layout that is not a TLayoutKalender count as not in book form.
    const auto* kalender = dynamic_cast<const TLayoutKalender*>(Layout());
    return kalender && kalender->KalenderArt() == kaBuchKalender;
}

const QIcon& TKalenderBereich::GetDlgIcon() const
{
    return InBuch() ? FDlgIconB : TLayoutBereich::GetDlgIcon();
}

int32_t TKalenderBereich::GetImageIdx() const { return InBuch() ? FImageIdxB : TLayoutBereich::GetImageIdx(); }

// ---------------------------------------------------------------------- page

TKalenderSeite::TKalenderSeite(TLayoutKalender* Layout, TLayoutBlatt* Blatt, int32_t Index, int32_t ImgIdx1,
                               int32_t ImgIdx2, const QString& Name)
    : TLayoutSeite(Layout ? Layout->Preview() : nullptr, Layout, Blatt, Index, Name)
{
    ErneuereGitter();
    // Each area's B image index is its normal index + 1.
    AddBereich(std::make_unique<TKalenderBereich>(0, this, ImgIdx1, ImgIdx1 + 1, QStringLiteral("ICO_BEARBBEREICH_1N"),
                                                  QStringLiteral("ICO_BEARBBEREICH_1B"), QStringLiteral("Bereich 1")));
    AddBereich(std::make_unique<TKalenderBereich>(1, this, ImgIdx2, ImgIdx2 + 1, QStringLiteral("ICO_BEARBBEREICH_2N"),
                                                  QStringLiteral("ICO_BEARBBEREICH_2B"), QStringLiteral("Bereich 2")));
    // Defaults are set only after both areas exist.
    SetDefaultValues();
}

// Builds only the base page through TCloneTag. Clone fills in the values afterwards with Assign.
TKalenderSeite::TKalenderSeite(TKopie, const TKalenderSeite& Source)
    : TLayoutSeite(TCloneTag{}, Source.Layout(), Source.Blatt(), Source.Index(), Source.Name())
{
}

TKalenderSeite::~TKalenderSeite()
{
    // Clears the global AktLayers when it points at this page's layers, so it never refers to
    // layers of a destroyed page.
    if (AktLayers && AktLayers == Layers())
        AktLayers = nullptr;
}

void TKalenderSeite::_Read(TReader& Reader)
{
    TLayoutSeite::_Read(Reader);
    FProzSeite = Reader.ReadBoolean();
    // The share must lie in 0 to 1, and the order matches _Write.
    FProzHoehe1 = ReadSingleIn(Reader, 0.0f, 1.0f);
}

void TKalenderSeite::_Write(TWriter& Writer) const
{
    TLayoutSeite::_Write(Writer);
    Writer.WriteBoolean(FProzSeite);
    Writer.WriteFloat(FProzHoehe1);
}

void TKalenderSeite::Assign(const TLayoutBasisSeite& Source)
{
    TLayoutSeite::Assign(Source);
    // The share settings are copied only from another TKalenderSeite. Area sizes are recomputed in
    // either case.
    if (const auto* seite = dynamic_cast<const TKalenderSeite*>(&Source)) {
        FProzSeite = seite->FProzSeite;
        FProzHoehe1 = seite->FProzHoehe1;
    }
    UpdateBereichGroessen();
}

std::unique_ptr<TLayoutBasisSeite> TKalenderSeite::Clone() const
{
    auto clone = std::unique_ptr<TKalenderSeite>(new TKalenderSeite(TKopie{}, *this));
    clone->Assign(*this);
    // Assign does not carry the page ID, so it is copied explicitly.
    clone->SetSeitenID(SeitenID());
    return clone;
}

void TKalenderSeite::PaintHintergrund(TMyGraphics& Graphics)
{
    // Nothing is painted while EntwurfAktiv() is true.
    if (EntwurfAktiv())
        return;
    const TLayoutKalender* kalender = Kalender();
    // The page fill is skipped only for index -2 on a kaHeftKalender. Area backgrounds are still
    // painted.
    if (!(Index() == -2 && kalender && kalender->KalenderArt() == kaHeftKalender))
        Fuellung().Fill(Graphics, FullRect(), false);
    for (int32_t i = 0; i < AnzahlBereiche(); ++i)
        Bereiche(i)->PaintHintergrund(Graphics);
}

bool TKalenderSeite::GitterSichtbar() const { return false; }

TLayoutKalender* TKalenderSeite::Kalender() const { return dynamic_cast<TLayoutKalender*>(Layout()); }

TLayer* TKalenderSeite::AktLayer() const { return Layers() ? Layers()->AktLayer() : nullptr; }

float TKalenderSeite::AktProzHoehe1() const
{
    // With FProzSeite the page's own share applies. Otherwise the calendar's share applies, with
    // the page's share as the fallback when there is no calendar.
    if (FProzSeite)
        return FProzHoehe1;
    const TLayoutKalender* kalender = Kalender();
    return kalender ? kalender->ProzHoehe1() : FProzHoehe1;
}

void TKalenderSeite::SetProzSeite(bool Value)
{
    if (Value == FProzSeite)
        return;
    FProzSeite = Value;
    UpdateBereichGroessen();
}

void TKalenderSeite::SetProzHoehe1(float Value)
{
    if (Value == FProzHoehe1)
        return;
    FProzHoehe1 = Value;
    UpdateBereichGroessen();
}

void TKalenderSeite::UpdateBereichGroessen()
{
    const float s = AktProzHoehe1();
    const float w = Breite();
    const float h = Hoehe();
    const TLayoutKalender* kalender = Kalender();
    TLayoutBereich* bereich1 = Bereich1();
    TLayoutBereich* bereich2 = Bereich2();
    if (bereich1 && bereich2) {
        // Worked example: with w 200 and s 0.4 in book form, area 1 is 80 wide at x 0 and area 2
        // is 120 wide at x 80. Otherwise height is split the same way.
        if (kalender && kalender->KalenderArt() == kaBuchKalender) {
            bereich1->SetValues(w * s, h, 0, 0);
            bereich2->SetValues(w - w * s, h, w * s, 0);
        } else {
            bereich1->SetValues(w, h * s, 0, 0);
            bereich2->SetValues(w, h - h * s, 0, h * s);
        }
    }
    // The lines always follow the whole page rectangle at the origin.
    if (FLinien())
        FLinien()->UpdatePosition(MakeRectF(0, 0, w, h));
}

void TKalenderSeite::OffsetAllRects(float OffsetX, float OffsetY)
{
    SetFullRect(MakeRectF(OffsetX, OffsetY, Breite(), Hoehe()));
    const TLayoutBasis* layout = Layout();
    // With Anschnitte the fill rectangle is shifted by the left and top offsets and takes the
    // print size. Without them it equals the full rectangle.
    if (layout && layout->Anschnitte())
        SetFillRect(MakeRectF(OffsetX + layout->AnschnLinks(), OffsetY + layout->AnschnOben(), layout->DruckBreite(),
                              layout->DruckHoehe()));
    else
        SetFillRect(FullRect());
}

void TKalenderSeite::PaintMarkierungen(TMyGraphics& Graphics)
{
    if (Bereich1())
        Bereich1()->PaintMarkierungen(Graphics, false, false);
    // At a share of 1, area 2 has zero size, so its markings are skipped.
    if (Bereich2() && AktProzHoehe1() < 1)
        Bereich2()->PaintMarkierungen(Graphics, false, false);
}
