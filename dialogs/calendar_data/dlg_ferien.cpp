/*
 * Manages school holiday periods per German state on top of TDatenDialog, which drives the list,
 * the editing and the buttons and calls back into the overrides here for the list, new entries,
 * names and age. FBundesland is the state shown: it filters the list, is given to every new entry
 * and reaches the period fields through the lambda handed to Felder. The stored default state
 * Bundesland changes only through the "Standard" box. Importing reads a file into Schulferien,
 * asks before overwriting a year that already has data, and reports the outcome.
 */
#include "dialogs/calendar_data/dlg_ferien.h"

#include "base/basics_folders.h"
#include "base/zkw_options.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/kalender_dateien.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>

#include <vector>

namespace {

constexpr int32_t FerienHelpContext = 2413;
// Margin and row height that make room for the state panel above the list and for the import
// button's row below it.
constexpr int Rand = 8;
constexpr int ZeilenHoehe = 31;

// Unchecked casts: every object this dialog creates and hands to the list is a TFerienInfo, so
// these hold only for such objects.
TFerienInfo* Ferien(TObject* Info)
{
    return static_cast<TFerienInfo*>(Info);
}

const TFerienInfo* Ferien(const TObject* Info)
{
    return static_cast<const TFerienInfo*>(Info);
}

// The year from the system date; EintragAlt compares against it, so which entries count as old
// moves with the clock.
uint16_t AktuellesJahr()
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    return jahr;
}

}  // namespace

TDlgFerien::TDlgFerien(QWidget* Parent)
    : TDatenDialog(Parent, TTeile{.AlteLoeschen = true, .DoppelklickAendern = false}),
      Felder(PnInfo, [this] { return std::pair(st_DE, static_cast<TOrgEinheit>(FBundesland)); })
{
    setWindowTitle(QStringLiteral("Schulferien in Deutschland:"));
    SetWidgetHelpContext(this, FerienHelpContext);
    LBListe->setObjectName(QStringLiteral("LBFerien"));

    PnBundesland = AddPanel(this, QRect());
    PnBundesland->setObjectName(QStringLiteral("PnBundesland"));
    AddLabel(PnBundesland, QStringLiteral("Bundesland:"), 0, 6);
    CBBundesland = new TDataComboBox(PnBundesland);
    CBBundesland->SetStyle(csDropDownList);
    CBBundesland->setGeometry(90, 3, 200, 24);
    TStringList laender;
    FuelleBundeslaender(laender);
    // Each state's name carries its enum value as item data, which SetValue and Value use to map
    // between the combo and TDE_Bundesland.
    for (int i = 0; i < laender.Count(); ++i)
        CBBundesland->Items().AddObject(laender[i], ItemValue(laender.Objects(i)));
    CBDefBundesland = new QCheckBox(QStringLiteral("Standard"), PnBundesland);
    CBDefBundesland->setGeometry(300, 5, 100, 20);
    BtnImportieren = AddButton(this, QStringLiteral("Schulferien importieren ..."), QRect());

    // The state stands above the list and the panel; the import button
    // takes a row below the list.
    SetzeGroesse(580, TZeitraumFelder::Hoehe());
    // Worked numbers: everything moves down by ZeilenHoehe + Rand = 39 px, the list then loses 31
    // px and its buttons move back up 31 px. BtnImportieren takes the row just below BtnDeleteOld,
    // and the window grows by 39 px.
    for (QWidget* w : std::initializer_list<QWidget*>{LBListe, BtnNeu, BtnAendern, BtnLoeschen, BtnDeleteOld, PnInfo,
                                                      BtnSchliessen, BtnHilfe})
        w->move(w->x(), w->y() + ZeilenHoehe + Rand);
    PnBundesland->setGeometry(Rand, Rand, width() - 2 * Rand, ZeilenHoehe);
    LBListe->resize(LBListe->width(), LBListe->height() - ZeilenHoehe);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnNeu, BtnAendern, BtnLoeschen, BtnDeleteOld})
        w->move(w->x(), w->y() - ZeilenHoehe);
    BtnImportieren->setGeometry(BtnDeleteOld->x(), BtnDeleteOld->y() + ZeilenHoehe, BtnDeleteOld->width(),
                                BtnDeleteOld->height());
    setFixedSize(width(), height() + ZeilenHoehe + Rand);

    DlgDeleteOld = NeueFrage(this, QStringLiteral("Alte Einträge löschen?"),
                             {"Sollen alle in der Liste angezeigten Einträge gelöscht werden,",
                              "deren letzter Tag vor dem aktuellen Jahr liegt?"});
    DlgDeleteOld->CheckBoxCaption = QStringLiteral("Auch die Ferien der anderen Bundesländer löschen.");
    // The %d is filled with the year that Schulferien->Import passes to the callback in
    // Importieren.
    DlgImport = NeueFrage(this, QStringLiteral("Schulferien importieren ..."),
                          {"Die ausgewählte Datei beinhaltet Schulferien des Jahres %d.", "",
                           "Für dieses Jahr sind bereits Informationen vorhanden.",
                           "Wird der Import fortgesetzt, so werden die vorhandenen",
                           "Informationen ggf. mit denen dieses Imports überschrieben.", "",
                           "Soll der Import fortgesetzt werden?"});
    MsgImportOK = NeueMeldung(this, QStringLiteral("Schulferien importieren ..."), mtInformation,
                              {"Die Termine der Schulferien wurden importiert.", "", "Hinweis:",
                               "Alle Angaben zu den importierten Ferienterminen ohne Gewähr!"});
    // The two %s take the file path and the error text, in that order, as Importieren supplies
    // them.
    MsgImportError = NeueMeldung(this, QStringLiteral("Schulferien importieren ..."), mtError,
                                 {"Beim Lesen der Datei ", "\"%s\"", "trat folgender Fehler auf:", "%s", "",
                                  "Es wurden keine Daten importiert!"});

    CBBundesland->OnChange = [this](TObject*) { CBBundeslandChange(); };
    connect(CBDefBundesland, &QCheckBox::clicked, this, [this] { CBDefBundeslandClick(); });
    BtnImportieren->OnClick = [this](TObject*) { BtnImportierenClick(); };
    BtnDeleteOld->OnClick = [this](TObject*) { AlteLoeschen(); };
}

TDlgFerien::~TDlgFerien() = default;

bool TDlgFerien::Execute()
{
    TDlgFerien form;
    form.Oeffnen();
    form.Ausfuehren();
    return true;
}

void TDlgFerien::Oeffnen()
{
    // Stored values above DE_TH, the highest one accepted, fall back to DE_BW.
    FBundesland = Bundesland <= DE_TH ? static_cast<TDE_Bundesland>(Bundesland) : DE_BW;
    // The combo's Qt signals stay blocked while the stored state is put in.
    const QSignalBlocker sperre(CBBundesland);
    CBBundesland->SetValue(FBundesland);
    StandardZeigen();
}

void TDlgFerien::StandardZeigen()
{
    // The box is disabled once the shown state is the default, because CBDefBundeslandClick
    // ignores unticking; it is also disabled while a print file is loaded.
    const bool standard = FBundesland == Bundesland;
    CBDefBundesland->setChecked(standard);
    CBDefBundesland->setEnabled(!standard && !DruckdateiGeladen());
}

void TDlgFerien::CBBundeslandChange()
{
    FBundesland = static_cast<TDE_Bundesland>(CBBundesland->Value());
    FillList();
    StandardZeigen();
}

void TDlgFerien::CBDefBundeslandClick()
{
    // Only a tick counts; it makes the shown state the default, after which StandardZeigen shows
    // the box ticked and disabled.
    if (!CBDefBundesland->isChecked())
        return;
    Bundesland = static_cast<uint8_t>(FBundesland);
    StandardZeigen();
}

void TDlgFerien::SetEditing(bool Editing)
{
    // The state can't change under an open entry, and import is offered only when not editing and
    // not locked.
    TDatenDialog::SetEditing(Editing);
    PnBundesland->SetEnabled(!Editing);
    BtnImportieren->setEnabled(!Editing && !Gesperrt());
}

TKalenderListe* TDlgFerien::Liste() const
{
    return Schulferien.get();
}

void TDlgFerien::FuelleListe(TStringList& Strings)
{
    // FillStrings already filters by state; each line's text is then replaced by NameUndJahr while
    // its object stays.
    Schulferien->FillStrings(Strings, FBundesland);
    for (int i = 0; i < Strings.Count(); ++i)
        Strings.Put(i, Ferien(Strings.Objects(i))->NameUndJahr());
}

std::unique_ptr<TObject> TDlgFerien::NeuerEintrag()
{
    return std::make_unique<TFerienInfo>(FBundesland);
}

void TDlgFerien::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes from the base dialog to the list: the pointer is released and rewrapped as
    // a TFerienInfo.
    Schulferien->AddInfo(std::unique_ptr<TFerienInfo>(Ferien(Info.release())));
}

void TDlgFerien::EintragLoeschen(TObject* Info)
{
    Schulferien->DeleteInfo(Ferien(Info));
}

QString TDlgFerien::EintragName(const TObject* Info) const
{
    return Ferien(Info)->Name();
}

bool TDlgFerien::EintragAlt(const TObject* Info) const
{
    // With current year J, a period ending in J-1 is old, while one running from J-1 into J is
    // not.
    return Ferien(Info)->EndeJahr() < AktuellesJahr();
}

bool TDlgFerien::EintragVergangen(const TObject* Info) const
{
    // A null entry is never old.
    return Info && EintragAlt(Info);
}

void TDlgFerien::NachUebernehmen()
{
    Schulferien->Sort();
}

void TDlgFerien::FelderZeigen(const TObject* Info)
{
    Felder.Zeigen(Ferien(Info));
}

void TDlgFerien::FelderUebernehmen(TObject* Info)
{
    TFerienInfo* ferien = Ferien(Info);
    Felder.Uebernehmen(*ferien);
    // Germany and the period's state, the state shown.
    ferien->UpdateStartEnde();
}

QLineEdit* TDlgFerien::NameEdit() const
{
    return Felder.EdtName;
}

void TDlgFerien::AlteLoeschen()
{
    // No deleting while an entry is being edited or the data are locked.
    if (FEditing || Gesperrt())
        return;
    // Reset every time so that a tick from a previous run is not carried over.
    DlgDeleteOld->CheckBoxChecked = false;
    if (DlgDeleteOld->Execute() != mrYes)
        return;
    const bool alle = DlgDeleteOld->CheckBoxChecked;
    // Candidates are collected first, because deleting while walking Count and Items would shift
    // the indices and skip entries.
    std::vector<TFerienInfo*> alte;
    for (int i = 0; i < Schulferien->Count(); ++i) {
        TFerienInfo* info = Schulferien->Items(i);
        if ((alle || info->Bundesland() == FBundesland) && EintragAlt(info))
            alte.push_back(info);
    }
    for (TFerienInfo* info : alte) {
        // The base dialog must not keep pointing at a deleted entry.
        if (info == FAktInfo)
            FAktInfo = nullptr;
        Schulferien->DeleteInfo(info);
        FChanged = true;
    }
    // The list is refilled only when something was removed.
    if (!alte.empty())
        FillList();
}

void TDlgFerien::BtnImportierenClick()
{
    if (FEditing || Gesperrt())
        return;
    QFileDialog dialog(this, QStringLiteral("Schulferien importieren ..."),
                       GetCommonDataFolder() + QStringLiteral("Lumak's Zeitkorb") + PathDelim,
                       QStringLiteral("Schulferien-Daten (*.zksf)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("zksf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        Importieren(dialog.selectedFiles().first());
}

void TDlgFerien::Importieren(const QString& Datei)
{
    // When the file's year already has data, the callback shows DlgImport with that year and
    // returns the answer to Import.
    const TSFImportError fehler = Schulferien->Import(
        Datei, [this](int32_t Jahr) { return static_cast<TModalResult>(DlgImport->ExecuteParams({Jahr})); });
    // Only success refills the list and marks the data changed; sfieNoImport ends silently with no
    // message.
    switch (fehler) {
    case sfieNoError:
        FillList();
        MsgImportOK->Execute();
        FChanged = true;
        break;
    case sfieNoImport: break;
    case sfieWrongFile:
        MsgImportError->ExecuteParams({Datei, QStringLiteral("Die Datei hat falschen Inhalt oder falsches Format.")});
        break;
    case sfieReadError:
        MsgImportError->ExecuteParams({Datei, QStringLiteral("Es kam zu einem allgemeinen Lesefehler.")});
        break;
    }
}
