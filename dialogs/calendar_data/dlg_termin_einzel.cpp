/*
 * Adds one appointment to ETermine without opening the management dialog. Init fills the
 * TETerminFelder with a new appointment of the group on the given day. OK checks the fields,
 * builds a fresh TETerminInfo from them, stores it and writes the store, and only then sets mrOk.
 * Execute reports whether that happened.
 */
#include "dialogs/calendar_data/dlg_termin_einzel.h"

#include "calendar_data/etermine.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/etermin_felder.h"

#include <QWidget>

#include <cmath>

TDlgTerminEinzel::TDlgTerminEinzel(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Einzelnen Termin hinzufügen :"));
    auto* panel = new QWidget(this);
    panel->setGeometry(8, 8, 410, 190);
    Felder = new TETerminFelder(panel);
    Felder->Schalten(true);
    BtnETOK = new TImgButton(this);
    BtnETOK->SetCaption(QStringLiteral("&Übernehmen"));
    BtnETOK->SetDefault(true);
    BtnETOK->setGeometry(224, 204, 94, 27);
    BtnETCancel = new TImgButton(this);
    BtnETCancel->SetCaption(QStringLiteral("&Verwerfen"));
    BtnETCancel->SetCancel(true);
    BtnETCancel->SetModalResult(mrCancel);
    BtnETCancel->setGeometry(324, 204, 94, 27);
    setFixedSize(426, 240);
    // The OK button has no modal result of its own, so the dialog closes with mrOk only after
    // BtnETOKClick has passed its checks.
    BtnETOK->OnClick = [this](TObject*) { BtnETOKClick(); };
}

TDlgTerminEinzel::~TDlgTerminEinzel() = default;

bool TDlgTerminEinzel::Execute(TTerminGruppe* AktGruppe, TDateTime Datum)
{
    TDlgTerminEinzel dialog;
    dialog.Init(AktGruppe, Datum);
    return dialog.ShowModal() == mrOk;
}

void TDlgTerminEinzel::Init(TTerminGruppe* AktGruppe, TDateTime Datum)
{
    FAktGruppe = AktGruppe;
    TETerminInfo neu(AktGruppe);
    // TDateTime counts days, so floor drops the time of day and 8/24 is 08:00. For example,
    // 45000.7 becomes 45000, with the begin at 45000.333 and the end at 45000.75.
    const TDateTime tag = std::floor(Datum);
    neu.SetBeginn(tag + 8.0 / HoursPerDay);
    neu.SetEnde(tag + 18.0 / HoursPerDay);
    neu.SetAnzeigen(true);
    neu.SetMarkieren(true);
    // The local object only seeds the fields; the appointment stored on OK is built afresh from
    // them.
    Felder->Zeigen(&neu);
}

void TDlgTerminEinzel::BtnETOKClick()
{
    // Here an open end does not excuse an end that is not after the begin.
    if (!Felder->Pruefen(false, Now()))
        return;
    auto info = std::make_unique<TETerminInfo>(FAktGruppe);
    Felder->Uebernehmen(*info);
    ETermine->AddInfo(std::move(info));
    // The store is written immediately, so the addition takes effect even though no management
    // dialog is open.
    ETermine->Write();
    SetModalResult(mrOk);
}
