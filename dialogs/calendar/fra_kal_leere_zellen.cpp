/*
 * Builds the empty-cells page of a calendar field: a fill-by-day group and a multiline check box
 * for the corner cell, both writing straight to the field's empty-cell settings. SetInfos stores
 * the field, and ShowInfos loads both controls from it.
 */
#include "dialogs/calendar/fra_kal_leere_zellen.h"

#include "calendar/feld_kalender.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/planer_gruppen.h"

TFraKalLeereZellen::TFraKalLeereZellen(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(360, 320);
    LZFuellung = std::make_unique<TTagFuellGruppe>(this, QRect(8, 8, 340, 232),
                                                   QStringLiteral("Leere Zellen werden gefüllt ..."));
    CBLZFuelleKopf = new TMultilineCheckBox(this);
    CBLZFuelleKopf->setText(QStringLiteral("Werden sowohl Spalten- wie auch Zeilenköpfe angezeigt, so\n"
                                           "wird die linke, obere Zelle ebenfalls wie angegeben gefüllt."));
    CBLZFuelleKopf->setGeometry(8, 250, 340, 40);

    // The getter reads FFeld on each call, so the group follows whichever field SetInfos set last.
    VerbindeTagFuellung(
        *LZFuellung, [this] { return &FFeld->LZFuellung(); }, [this](bool Wert) { FFeld->SetLZFuellen(Wert); });
    // No helper wires this check box, so its click is wrapped in Aendere by hand, like the writes
    // the helpers make.
    CBLZFuelleKopf->OnClick = [this](TObject*) { Aendere([this] { FFeld->SetLZFuelleKopf(CBLZFuelleKopf->isChecked()); }); };
    ScaleFrameToDPI(this);
}

TFraKalLeereZellen::~TFraKalLeereZellen() = default;

void TFraKalLeereZellen::SetInfos(TFeldKalender* FeldKalender)
{
    FFeld = FeldKalender;
    InfosGesetzt();
}

void TFraKalLeereZellen::ShowInfos()
{
    // Nothing can be shown before SetInfos has provided a field.
    if (!FFeld)
        return;
    ZeigeTagFuellung(*LZFuellung, FFeld->LZFuellen(), FFeld->LZFuellung());
    CBLZFuelleKopf->SetChecked(FFeld->LZFuelleKopf());
}
