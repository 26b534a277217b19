/*
 * Implements the tartan editor frames: a stripe row with colour, width and relative position, and
 * a band frame with base colour, width, overlap and a scroll box of stripe rows. The band frame
 * changes its stripe list itself. It deletes, swaps or adds in the band and then rebinds the rows
 * by index, so row i always shows stripe i. Rows are not moved. Inputs store millimetres times 10
 * and percentages as fractions. The band's own move and delete buttons only report its index to
 * the owner.
 */
#include "dialogs/editors/fill/fra_fuellung_tartan.h"

#include "controls/color_stuff.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "controls/num_input.h"
#include "decoration/pattern_tartan.h"
#include "dialogs/editors/editor_controls.h"

#include <QScrollBar>

namespace {

// A band without stripes gets one as a new band makes them.
constexpr uint32_t NewStripeColor = 0x90FFFFFF;
// Colour and position of the stripe that BtnStripeAddClick makes for a band that has none yet.
constexpr float NewStripeRelPos = 0.4f;

}  // namespace

// ---- TFraFuellungTartanStripe

TFraFuellungTartanStripe::TFraFuellungTartanStripe(QWidget* Parent) : TElementFrame(Parent)
{
    resize(300, 54);
    PnWebStripe = AddPanel(this, QRect(0, 0, 300, 54));
    AddLabel(PnWebStripe, QStringLiteral("Streifenfarbe:"), 4, 8);
    // The colour goes straight into the bound stripe; the call does nothing while none is bound.
    CBFarbe = AddElementColorBox(PnWebStripe, QRect(90, 4, 74, 24), [this](ARGB Color) {
        if (FStripe)
            FStripe->SetColor(Color);
    });
    BtnMoveUp = AddPictureButton(PnWebStripe, bkArrowUp, QStringLiteral("Verschiebt den Streifen\neine Position höher"),
                                 QRect(222, 5, 22, 22));
    BtnMoveUp->OnClick = [this](TObject*) { Fire(OnUpClick); };
    BtnMoveDown = AddPictureButton(PnWebStripe, bkArrowDown,
                                   QStringLiteral("Verschiebt den Streifen\neine Position tiefer"),
                                   QRect(246, 5, 22, 22));
    BtnMoveDown->OnClick = [this](TObject*) { Fire(OnDownClick); };
    BtnDelete = AddPictureButton(PnWebStripe, bkEditDelete, QStringLiteral("Entfernt den Streifen"),
                                 QRect(270, 5, 22, 22));
    BtnDelete->OnClick = [this](TObject*) { Fire(OnDeleteClick); };
    AddLabel(PnWebStripe, QStringLiteral("-breite (mm):"), 4, 32);
    // The width runs from 0.1 to 50 mm in steps of 0.1 and is stored times 10: 0.5 mm becomes 5.
    FIBreite = AddFloatInput(PnWebStripe, QRect(90, 28, 60, 22), 0.1, 50, 0.1, 1, MsgRangeError.get());
    FIBreite->OnChangeValue = [this](TObject*) {
        if (FStripe)
            FStripe->SetSize(float(FIBreite->Value() * 10));
        Notify();
    };
    AddLabel(PnWebStripe, QStringLiteral("Rel. Pos.:"), 160, 32);
    // The position is entered as a whole percentage and stored as a fraction: 40 becomes 0.4.
    FIRelPos = AddFloatInput(PnWebStripe, QRect(222, 28, 60, 22), 0, 100, 1, 0, MsgRangeError.get());
    FIRelPos->OnChangeValue = [this](TObject*) {
        if (FStripe)
            FStripe->SetRelPos(float(FIRelPos->Value() / 100));
        Notify();
    };
    ScaleFrameToDPI(this);
}

void TFraFuellungTartanStripe::SetStripe(TPatternTartanStripe* Stripe, int32_t Index, int32_t Stripes)
{
    if (Stripe != FStripe) {
        FIndex = Index;
        FStripe = Stripe;
        CBFarbe->SetGPColor(Stripe->Color());
        FIBreite->SetValue(Stripe->Size() / 10.0);
        FIRelPos->SetValue(Stripe->RelPos() * 100.0);
    }
    BtnMoveUp->setEnabled(Index > 0);
    BtnMoveDown->setEnabled(Index < Stripes - 1);
    // Delete stays enabled even for the only stripe. A band may be left with none, and adding
    // handles that case.
    BtnDelete->setEnabled(true);
}

void TFraFuellungTartanStripe::ColorBtnClick()
{
    CBFarbe->BtnClick();
}

void TFraFuellungTartanStripe::Fire(const TFraTartanStripeClick& Event)
{
    if (Event)
        Event(this, FIndex);
}

// ---- TFraFuellungTartanBand

TFraFuellungTartanBand::TFraFuellungTartanBand(QWidget* Parent) : TElementFrame(Parent)
{
    resize(330, 292);
    PnBand = AddPanel(this, QRect(0, 0, 330, 86));
    AddLabel(PnBand, QStringLiteral("Grundfarbe:"), 6, 8);
    CBFarbe = AddElementColorBox(PnBand, QRect(100, 4, 74, 24), [this](ARGB Color) {
        if (FBand)
            FBand->SetColor(Color);
    });
    BtnMoveLeft = AddPictureButton(PnBand, bkArrowLeft,
                                   QStringLiteral("Verschiebt dieses Band\num eine Position nach Links"),
                                   QRect(244, 5, 22, 22));
    BtnMoveLeft->OnClick = [this](TObject*) { Fire(OnLeftClick); };
    BtnDelete = AddPictureButton(PnBand, bkEditDelete, QStringLiteral("Entfernt dieses Band"), QRect(270, 5, 22, 22));
    BtnDelete->OnClick = [this](TObject*) { Fire(OnDeleteClick); };
    BtnMoveRight = AddPictureButton(PnBand, bkArrowRight,
                                    QStringLiteral("Verschiebt dieses Band\num eine Position nach Rechts"),
                                    QRect(296, 5, 22, 22));
    BtnMoveRight->OnClick = [this](TObject*) { Fire(OnRightClick); };
    AddLabel(PnBand, QStringLiteral("Breite (mm):"), 6, 36);
    // The band width runs from 5 to 300 mm and is stored times 10.
    FIBreite = AddFloatInput(PnBand, QRect(100, 32, 64, 22), 5, 300, 1, 1, MsgRangeError.get());
    FIBreite->OnChangeValue = [this](TObject*) {
        if (FBand)
            FBand->SetSize(float(FIBreite->Value() * 10));
        Notify();
    };
    AddLabel(PnBand, QStringLiteral("Überlappung*:"), 6, 62);
    // The overlap is a percentage of the width, from 0 to 40, stored as a fraction: 25 becomes
    // 0.25.
    FIUeberlappung = AddFloatInput(PnBand, QRect(100, 58, 64, 22), 0, 40, 1, 0, MsgRangeError.get());
    FIUeberlappung->OnChangeValue = [this](TObject*) {
        if (FBand)
            FBand->SetOverlap(float(FIUeberlappung->Value() / 100));
        Notify();
    };
    AddLabel(PnBand, QStringLiteral("* in % der Breite "), 170, 62);

    SBStripes = new TLumScrollBox(this);
    // The scroll box fills the space between the band panel and the add button at y 264.
    SBStripes->setGeometry(0, 90, 330, 170);
    BtnStripeAdd = new TImgButton(this);
    BtnStripeAdd->SetCaption(QStringLiteral("Weiteren Streifen hinzufügen"));
    BtnStripeAdd->setGeometry(0, 264, 210, 26);
    BtnStripeAdd->OnClick = [this](TObject*) { BtnStripeAddClick(); };
    ScaleFrameToDPI(this);
}

void TFraFuellungTartanBand::SetBand(TPatternTartanBand* Band, int32_t Index, int32_t Bands)
{
    if (Band != FBand) {
        FIndex = Index;
        FBand = Band;
        CBFarbe->SetGPColor(Band->Color());
        FIBreite->SetValue(Band->Size() / 10.0);
        FIUeberlappung->SetValue(Band->Overlap() * 100.0);
    }
    BtnMoveLeft->setEnabled(Index > 0);
    BtnMoveRight->setEnabled(Index < Bands - 1);
    BtnDelete->setEnabled(Bands > 1);
    // The rows are rebuilt on every call, even for the same band, so they follow stripe counts
    // changed elsewhere.
    RebuildStripeFrames();
}

bool TFraFuellungTartanBand::CanMoveRight() const
{
    return BtnMoveRight->isEnabled();
}

void TFraFuellungTartanBand::SetCanMoveRight(bool Value)
{
    BtnMoveRight->setEnabled(Value);
}

void TFraFuellungTartanBand::ColorBtnClick()
{
    CBFarbe->BtnClick();
}

void TFraFuellungTartanBand::Fire(const TFraTartanBandClick& Event)
{
    if (Event)
        Event(this, FIndex);
}

void TFraFuellungTartanBand::FreeStripeFrame(TFraFuellungTartanStripe* Frame)
{
    // Hiding takes the row off screen at once. It is deleted only later because the click being
    // handled may have come from this row's own button.
    Frame->hide();
    Frame->deleteLater();
}

void TFraFuellungTartanBand::RebuildStripeFrames()
{
    for (TFraFuellungTartanStripe* frame : FStripeFrames)
        FreeStripeFrame(frame);
    FStripeFrames.clear();
    // This needs a bound band; SetBand sets FBand before calling it.
    for (int32_t i = 0; i < FBand->Count(); ++i)
        FStripeFrames.push_back(AddStripeFrame(i));
    if (!FStripeFrames.empty())
        SBStripes->verticalScrollBar()->setSingleStep(FStripeFrames.front()->height());
    SBStripes->UpdateScrollBars();
}

TFraFuellungTartanStripe* TFraFuellungTartanBand::AddStripeFrame(int32_t Index)
{
    // Rows sit at index times the row height: at the unscaled height of 54, index 2 sits at y 108.
    auto* frame = new TFraFuellungTartanStripe(SBStripes->Content());
    frame->setObjectName(QStringLiteral("FraTartanStripe%1").arg(Index));
    frame->move(0, Index * frame->height());
    frame->SetStripe(FBand->GetStripe(Index), Index, FBand->Count());
    frame->OnChange = [this](TObject*) { Notify(); };
    frame->OnDeleteClick = [this](TFraFuellungTartanStripe*, int32_t I) { StripeDeleteClick(I); };
    // Down swaps the stripe with the next one, up with the previous; StripeExchange ignores a
    // partner out of range.
    frame->OnDownClick = [this](TFraFuellungTartanStripe*, int32_t I) { StripeExchange(I, I + 1); };
    frame->OnUpClick = [this](TFraFuellungTartanStripe*, int32_t I) { StripeExchange(I, I - 1); };
    frame->show();
    return frame;
}

void TFraFuellungTartanBand::RebindStripeFrames()
{
    // A row whose stripe changed reloads its inputs and takes index i. A row whose stripe stayed
    // the same updates only its buttons.
    for (size_t i = 0; i < FStripeFrames.size(); ++i)
        FStripeFrames[i]->SetStripe(FBand->GetStripe(int32_t(i)), int32_t(i), FBand->Count());
}

void TFraFuellungTartanBand::StripeDeleteClick(int32_t Index)
{
    // Stale indices are ignored: a row may report an index the band no longer has.
    if (Index < 0 || Index >= FBand->Count())
        return;
    FBand->DeleteStripe(Index);
    // The last row goes because rebinding refills the rest by index. With 3 stripes, deleting 0
    // leaves old stripes 1 and 2 in rows 0 and 1, and row 2 is freed.
    FreeStripeFrame(FStripeFrames.back());
    FStripeFrames.pop_back();
    RebindStripeFrames();
    SBStripes->UpdateScrollBars();
    Notify();
}

void TFraFuellungTartanBand::StripeExchange(int32_t Index1, int32_t Index2)
{
    if (Index1 < 0 || Index2 < 0 || Index1 >= FBand->Count() || Index2 >= FBand->Count())
        return;
    // The rows stay in place and are rebound, so moving stripe 1 down makes rows 1 and 2 swap what
    // they show.
    FBand->Exchange(Index1, Index2);
    RebindStripeFrames();
    Notify();
}

void TFraFuellungTartanBand::BtnStripeAddClick()
{
    if (!FBand)
        return;
    // The count before adding is also the new stripe's index.
    const int32_t count = FBand->Count();
    std::unique_ptr<TPatternTartanStripe> stripe;
    if (count > 0) {
        // A new stripe copies the current last one.
        stripe = std::make_unique<TPatternTartanStripe>(*FBand->GetStripe(count - 1));
    } else {
        stripe = std::make_unique<TPatternTartanStripe>(NewStripeColor);
        stripe->SetRelPos(NewStripeRelPos);
    }
    FBand->AddStripe(std::move(stripe));
    // The band already holds the new stripe, so the new row reads the larger count and gets its
    // buttons right.
    TFraFuellungTartanStripe* frame = AddStripeFrame(count);
    FStripeFrames.push_back(frame);
    SBStripes->verticalScrollBar()->setSingleStep(frame->height());
    SBStripes->UpdateScrollBars();
    // The colour dialog opens at once for the new stripe.
    frame->ColorBtnClick();
    // Rebinding enables the down button of the row that used to be last; its stripe is unchanged,
    // so only its buttons change.
    RebindStripeFrames();
    Notify();
}
