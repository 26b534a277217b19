/*
 * Builds the colour scheme dialog's cell editors and the eight-row column that holds them.
 * SetInfos binds each TFraFS_ColorInfo to one TColorInfo of the scheme, and that cell writes its
 * fill and text colour edits straight into it. Every change repaints the cell's preview and fires
 * OnChanged. TFraFS_MonthColors stacks eight such cells, binds them to the parts of one
 * TMonthColors and forwards each cell's OnChanged with that cell as the sender. The enabled state
 * of the fill button and of the colour box decides what the preview paints and whether a
 * double-click opens the fill editor.
 */
#include "dialogs/calendar/fra_fs_farben.h"

#include "calendar/color_scheme.h"
#include "controls/color_stuff.h"
#include "controls/dlg_colors.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/kalender_frame.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_font.h"

#include <QPainter>

namespace {

// The cell preview is drawn at this factor: its coordinates cover the box
// divided by it.
constexpr float VorschauFaktor = 0.4f;
// Font height in the preview's unscaled coordinates; at the factor 0.4 it appears 32 pixels high.
constexpr float TextHoehe = 80.0f;

}  // namespace

TFraFS_ColorInfo::TFraFS_ColorInfo(QWidget* Parent) : QWidget(Parent)
{
    resize(TFraFS_MonthColors::Breite, TFraFS_MonthColors::ZeilenHoehe);
    auto* vorschau = new TDlgPaintBox(this);
    vorschau->setGeometry(4, 6, 84, 68);
    vorschau->OnPaint = [this](QPainter& Canvas) { PBColorInfoPaint(Canvas); };
    PBColorInfo = vorschau;
    PBFuellung = new TFuellungsVorschau(this);
    PBFuellung->setGeometry(94, 6, 52, 30);
    // The fill preview asks for the fill on each paint and gets null while no cell is bound.
    PBFuellung->Fuellung = [this]() -> TFillInfo* { return FColorInfo ? &FColorInfo->FillInfo() : nullptr; };
    // A double-click on the fill preview only works while the fill button is enabled.
    PBFuellung->OnDblClick = [this] {
        if (BtnFuellung->isEnabled())
            BtnFuellungClick();
    };
    BtnFuellung = AddPictureButton(this, bkEdit, QStringLiteral("Füllung bearbeiten"), QRect(150, 6, 30, 30));
    BtnFuellung->OnClick = [this](TObject*) { BtnFuellungClick(); };
    CBTextColor = AddColorBox(this, QRect(94, 44, 86, 30));
    CBTextColor->OnChanged = [this](TObject*) {
        // Ignored while no cell is bound; otherwise the new colour goes straight into the scheme.
        if (!FColorInfo)
            return;
        FColorInfo->SetTextColor(CBTextColor->GPColor());
        Changed();
    };
}

void TFraFS_ColorInfo::SetInfos(Farbschema::TColorInfo* ColorInfo)
{
    FColorInfo = ColorInfo;
    // A null cell shows colour 0 and leaves the cell unbound.
    CBTextColor->SetGPColor(ColorInfo ? ColorInfo->TextColor() : 0);
    PBFuellung->update();
    // Binding also fires OnChanged, so the host hears of every rebinding.
    Changed();
}

void TFraFS_ColorInfo::EnableFuellung(bool Enable)
{
    PBFuellung->setEnabled(Enable);
    // The button's enabled state is the flag that the preview painting and the double-click read.
    BtnFuellung->setEnabled(Enable);
    PBFuellung->update();
    Changed();
}

void TFraFS_ColorInfo::EnableTextColor(bool Enable)
{
    CBTextColor->SetEnabled(Enable);
    Changed();
}

void TFraFS_ColorInfo::BtnFuellungClick()
{
    // Nothing happens while unbound or when the fill dialog is cancelled; only a confirmed edit
    // repaints and notifies.
    if (!FColorInfo || !TDlgFuellung::Execute(FColorInfo->FillInfo(), nullptr))
        return;
    PBFuellung->update();
    Changed();
}

void TFraFS_ColorInfo::Changed()
{
    // The combined preview repaints before the listeners hear of the change.
    PBColorInfo->update();
    if (OnChanged)
        OnChanged(this);
}

void TFraFS_ColorInfo::PBColorInfoPaint(QPainter& Canvas)
{
    TMyGraphics graphics(&Canvas, false, true);
    graphics.ScaleTransform(VorschauFaktor, VorschauFaktor);
    // The area is the widget's size divided by the factor, so after scaling it covers the widget
    // exactly: 84 by 68 pixels become 210 by 170 units.
    const TGPRectF flaeche(0, 0, float(PBColorInfo->width()) / VorschauFaktor,
                           float(PBColorInfo->height()) / VorschauFaktor);
    // The checker pattern is drawn first, so the fill and the text are painted over it.
    if (GPCheckerBrush)
        graphics.FillRectangle(GPCheckerBrush.get(), flaeche);
    if (!FColorInfo)
        return;
    // The fill and the text are only drawn while their controls are enabled.
    if (BtnFuellung->isEnabled())
        FColorInfo->FillInfo().Fill(graphics, flaeche, false);
    if (CBTextColor->Enabled()) {
        const TGPFont font(TGPFontFamily::GenericSansSerif(), TextHoehe, FontStyleBold, UnitPixel);
        graphics.DrawString(QStringLiteral("Text"), &font, FColorInfo->TextColor(), flaeche, StringAlignmentCenter,
                            StringAlignmentCenter);
    }
}

TFraFS_MonthColors::TFraFS_MonthColors(QWidget* Parent) : QWidget(Parent)
{
    // Eight rows of 80 pixels, one per cell.
    resize(Breite, 8 * ZeilenHoehe);
    for (size_t i = 0; i < FZellen.size(); ++i) {
        auto* zelle = new TFraFS_ColorInfo(this);
        zelle->move(0, int(i) * ZeilenHoehe);
        // Each cell's change is passed on with the cell itself as the sender.
        zelle->OnChanged = [this](TObject* Sender) {
            if (OnChanged)
                OnChanged(Sender);
        };
        FZellen[i] = zelle;
    }
    // The order of FZellen fixes the rows that Zelle returns: the whole month, the four kinds of
    // day cell, empty cells, header cells and the month name.
    FraKomplett = FZellen[0];
    FraTagZelleNo = FZellen[1];
    FraTagZelleSa = FZellen[2];
    FraTagZelleSo = FZellen[3];
    FraTagZelleFe = FZellen[4];
    FraLeereZelle = FZellen[5];
    FraKopfZellen = FZellen[6];
    FraMonatsname = FZellen[7];
}

void TFraFS_MonthColors::SetInfos(Farbschema::TMonthColors* MonthColors)
{
    // MonthColors must not be null. Binding each cell to its part also makes every cell notify
    // through OnChanged.
    FMonthColors = MonthColors;
    FraKomplett->SetInfos(&MonthColors->Komplett());
    FraTagZelleNo->SetInfos(&MonthColors->TagesZellen(Farbschema::ftNormal));
    FraTagZelleSa->SetInfos(&MonthColors->TagesZellen(Farbschema::ftSamstag));
    FraTagZelleSo->SetInfos(&MonthColors->TagesZellen(Farbschema::ftSonntag));
    FraTagZelleFe->SetInfos(&MonthColors->TagesZellen(Farbschema::ftFeiertag));
    FraLeereZelle->SetInfos(&MonthColors->LeereZellen());
    FraKopfZellen->SetInfos(&MonthColors->KopfZellen());
    FraMonatsname->SetInfos(&MonthColors->MonatsName());
}

// Each of these calls forwards to a single cell and switches either its fill or its text colour.
void TFraFS_MonthColors::EnableFillKomplett(bool Enable) { FraKomplett->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextKomplett(bool Enable) { FraKomplett->EnableTextColor(Enable); }
void TFraFS_MonthColors::EnableFillTagNo(bool Enable) { FraTagZelleNo->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextTagNo(bool Enable) { FraTagZelleNo->EnableTextColor(Enable); }
void TFraFS_MonthColors::EnableFillTagSa(bool Enable) { FraTagZelleSa->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextTagSa(bool Enable) { FraTagZelleSa->EnableTextColor(Enable); }
void TFraFS_MonthColors::EnableFillTagSo(bool Enable) { FraTagZelleSo->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextTagSo(bool Enable) { FraTagZelleSo->EnableTextColor(Enable); }
void TFraFS_MonthColors::EnableFillTagFe(bool Enable) { FraTagZelleFe->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextTagFe(bool Enable) { FraTagZelleFe->EnableTextColor(Enable); }
void TFraFS_MonthColors::EnableFillLeere(bool Enable) { FraLeereZelle->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextLeere(bool Enable) { FraLeereZelle->EnableTextColor(Enable); }
void TFraFS_MonthColors::EnableFillKopf(bool Enable) { FraKopfZellen->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextKopf(bool Enable) { FraKopfZellen->EnableTextColor(Enable); }
void TFraFS_MonthColors::EnableFillMonat(bool Enable) { FraMonatsname->EnableFuellung(Enable); }
void TFraFS_MonthColors::EnableTextMonat(bool Enable) { FraMonatsname->EnableTextColor(Enable); }
