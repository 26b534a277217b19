/*
 * Edits the four bulges of one bound TBuchtungenInfos. Each input writes its value times ten into
 * the matching side, and SetInfos loads the stored values divided by ten. The left and right
 * inputs sit in panels that are hidden for forms bulging only at the top and bottom. On resize,
 * the top and bottom arrows and inputs keep their horizontal share of the frame's width.
 */
#include "dialogs/objects/fra_buchtung.h"

#include "controls/lum_panel.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/objects/outline_arrow.h"
#include "drawing/shape_params.h"

#include <cmath>

namespace {

// The largest bulge in either direction, in the inputs' units. The stored value is ten times
// larger, so it is at most 300.
constexpr double Grenze = 30;

}  // namespace

TFraBuchtung::TFraBuchtung(QWidget* Parent) : TOutlineFrame(Parent)
{
    resize(392, 92);
    AddBevel(QRect(4, 8, 384, 80));
    PfeilO = new TOutlineArrow(adUp, this);
    PfeilO->move(150, 16);
    // For example, an input of 2.5 stores 25.
    FIBuchtungO = AddInput(this, QRect(174, 15, 64, 22), -Grenze, Grenze,
                           [this](double Value) { FInfos->SetBuchtungO(float(Value * 10)); });
    PfeilU = new TOutlineArrow(adDown, this);
    PfeilU->move(150, 60);
    FIBuchtungU = AddInput(this, QRect(174, 59, 64, 22), -Grenze, Grenze,
                           [this](double Value) { FInfos->SetBuchtungU(float(Value * 10)); });
    PnBuchtungL = AddPanel(this, QRect(12, 36, 96, 26));
    (new TOutlineArrow(adLeft, PnBuchtungL))->move(0, 2);
    FIBuchtungL = AddInput(PnBuchtungL, QRect(24, 2, 64, 22), -Grenze, Grenze,
                           [this](double Value) { FInfos->SetBuchtungL(float(Value * 10)); });
    PnBuchtungR = AddPanel(this, QRect(284, 36, 96, 26));
    (new TOutlineArrow(adRight, PnBuchtungR))->move(0, 2);
    FIBuchtungR = AddInput(PnBuchtungR, QRect(24, 2, 64, 22), -Grenze, Grenze,
                           [this](double Value) { FInfos->SetBuchtungR(float(Value * 10)); });
    for (TFloatInput* input : {FIBuchtungO, FIBuchtungU, FIBuchtungL, FIBuchtungR})
        input->SetAutoSelect(true);
    // The fractions are taken after DPI scaling, so they describe the scaled layout.
    ScaleFrameToDPI(this);
    const float breite = float(width());
    FRelPfeilO = float(PfeilO->x()) / breite;
    FRelPfeilU = float(PfeilU->x()) / breite;
    FRelFloatO = float(FIBuchtungO->x()) / breite;
    FRelFloatU = float(FIBuchtungU->x()) / breite;
    SetTitel(QStringLiteral(" Aus- und Einbuchtungen: "));
}

// Infos is dereferenced at once, so it must not be null.
void TFraBuchtung::SetInfos(TBuchtungenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten)
{
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    PnBuchtungL->setVisible(!NurObenUndUnten);
    PnBuchtungR->setVisible(!NurObenUndUnten);
    SetTitel(NurAusbuchtung ? QStringLiteral(" Ausbuchtungen: ") : QStringLiteral(" Aus- und Einbuchtungen: "));
    for (TFloatInput* input : {FIBuchtungO, FIBuchtungU, FIBuchtungL, FIBuchtungR})
        input->SetMin(NurAusbuchtung ? 0 : -Grenze);
    FIBuchtungO->SetValue(Infos->BuchtungO() / 10.0);
    FIBuchtungR->SetValue(Infos->BuchtungR() / 10.0);
    FIBuchtungU->SetValue(Infos->BuchtungU() / 10.0);
    FIBuchtungL->SetValue(Infos->BuchtungL() / 10.0);
}

void TFraBuchtung::resizeEvent(QResizeEvent* Event)
{
    TOutlineFrame::resizeEvent(Event);
    // For example, an arrow at x 150 in a 392-wide frame sits at 0.3827 of the width; at width 500
    // it moves to nearbyint(191.3), which is 191.
    const auto links = [this](float Anteil) { return int(std::nearbyint(Anteil * float(width()))); };
    PfeilO->move(links(FRelPfeilO), PfeilO->y());
    PfeilU->move(links(FRelPfeilU), PfeilU->y());
    FIBuchtungO->move(links(FRelFloatO), FIBuchtungO->y());
    FIBuchtungU->move(links(FRelFloatU), FIBuchtungU->y());
}
