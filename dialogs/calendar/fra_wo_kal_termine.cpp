/*
 * Builds the appointments page: two check panels for single and recurring appointments, each
 * holding a font group made by SchriftGruppe, and three boxes for how appointments are marked.
 * Each control writes to the object through its handler, and the font groups hand their writes to
 * this frame's Aendere. ShowInfos copies the object back and sets each font group's enabled state
 * from its panel.
 */
#include "dialogs/calendar/fra_wo_kal_termine.h"

#include "calendar/feld_wo_kal.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/wo_kal_schrift.h"

TFraWoKalTermine::TFraWoKalTermine(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(400, 400);
    CPETermineZeigen = new TLumCheckPanel(this);
    CPETermineZeigen->SetCaption(QStringLiteral("Einzelne Termine anzeigen:"));
    CPETermineZeigen->setGeometry(8, 8, 346, 140);
    GBETermFont = SchriftGruppe(CPETermineZeigen);
    CPWTermineZeigen = new TLumCheckPanel(this);
    CPWTermineZeigen->SetCaption(QStringLiteral("Wiederkehrende Termine anzeigen:"));
    CPWTermineZeigen->setGeometry(8, 156, 346, 140);
    GBWTermFont = SchriftGruppe(CPWTermineZeigen);

    CBTermMarkDauer = AddCheckBox(this, QStringLiteral("Dauer des Termins mit Linie markieren"), QRect(8, 304, 346, 20));
    CBTermGTDrehen = AddCheckBox(
        this, QStringLiteral("Der Text von ganztägigen Terminen wird gedreht angezeigt."), QRect(8, 328, 392, 20));
    CBTermGTPfeile = AddCheckBox(
        this, QStringLiteral("Ganztägige Termine werden zusätzlich mit Pfeilen markiert."), QRect(8, 352, 392, 20));

    // The panels enable all their controls again; the use boxes decide.
    CPETermineZeigen->OnChange = [this](TObject*) { GBETermFont->Freigabe(CPETermineZeigen->Enabled()); };
    CPWTermineZeigen->OnChange = [this](TObject*) { GBWTermFont->Freigabe(CPWTermineZeigen->Enabled()); };
    VerbindeCheckPanel(CPETermineZeigen, [this](bool Wert) { FFeld->SetETermineZeigen(Wert); });
    VerbindeCheckPanel(CPWTermineZeigen, [this](bool Wert) { FFeld->SetWTermineZeigen(Wert); });
    VerbindeCheckBox(CBTermMarkDauer, [this](bool Wert) { FFeld->SetTermMarkDauer(Wert); });
    // The extra list names CBTermGTPfeile, the box that ShowInfos enables only while rotated text
    // is on.
    VerbindeCheckBox(CBTermGTDrehen, [this](bool Wert) { FFeld->SetTermGTDrehen(Wert); }, {CBTermGTPfeile});
    VerbindeCheckBox(CBTermGTPfeile, [this](bool Wert) { FFeld->SetTermGTPfeile(Wert); });
}

TFraWoKalTermine::~TFraWoKalTermine() = default;

TWoKalSchrift* TFraWoKalTermine::SchriftGruppe(TLumCheckPanel* Panel)
{
    // Edits the group makes are handed to this frame's Aendere.
    auto* gruppe = new TWoKalSchrift(Panel, MsgRangeError.get());
    gruppe->move(8, 22);
    gruppe->SetAendere([this](const std::function<void()>& Schreiben) { Aendere(Schreiben); });
    return gruppe;
}

void TFraWoKalTermine::SetInfos(TFeldWochenKal* Feld)
{
    FFeld = Feld;
    InfosGesetzt();
}

void TFraWoKalTermine::ShowInfos()
{
    if (!FFeld)
        return;
    CPETermineZeigen->SetChecked(FFeld->ETermineZeigen());
    GBETermFont->Zeigen(&FFeld->ETerminFont());
    // The font group's enabled state is set after Zeigen and follows its panel, so the font is
    // only editable while those appointments are shown.
    GBETermFont->Freigabe(CPETermineZeigen->Enabled());
    CPWTermineZeigen->SetChecked(FFeld->WTermineZeigen());
    GBWTermFont->Zeigen(&FFeld->WTerminFont());
    GBWTermFont->Freigabe(CPWTermineZeigen->Enabled());
    CBTermMarkDauer->SetChecked(FFeld->TermMarkDauer());
    CBTermGTDrehen->SetChecked(FFeld->TermGTDrehen());
    CBTermGTPfeile->SetChecked(FFeld->TermGTPfeile());
    // Arrows can only be chosen while rotated text is on.
    CBTermGTPfeile->setEnabled(FFeld->TermGTDrehen());
}
