/*
 * Adapts the fill frame TFraFuellung3 to the area dialog's fill-frame interface. The frame is
 * created together with the adapter and is given a clone of the fill to edit. GetFillInfo writes
 * the result into the area, and the register function installs a factory that makes this adapter.
 */
#include "dialogs/editors/fill/bereich_fill_frame.h"

#include "controls/lum_panel.h"
#include "decoration/fill_info.h"

TFraBereichFuellung::TFraBereichFuellung(QWidget* Parent) : FFrame(new TFraFuellung3(Parent)) {}

TFraBereichFuellung::~TFraBereichFuellung() { delete FFrame.data(); }

QWidget* TFraBereichFuellung::Widget() { return FFrame; }

void TFraBereichFuellung::SetTitle(const QString& Title) { FFrame->CPFuellung->SetCaption(Title); }

void TFraBereichFuellung::SetFillInfo(const TFillInfo& Fill, bool PictureAllowed, TLayoutBereich* Bereich)
{
    FFrame->SetFillInfo(Fill.Clone(), PictureAllowed, Bereich);
}

void TFraBereichFuellung::GetFillInfo(TLayoutBereich& Bereich) { FFrame->GetFillInfo(Bereich); }

void TFraBereichFuellung::FreeFillInfo() { FFrame->FreeFillInfo(); }

void RegisterBereichFillFrame()
{
    SetBereichFillFrameFactory([](QWidget* Parent) { return std::make_unique<TFraBereichFuellung>(Parent); });
}
