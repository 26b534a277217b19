/*
 * Edits the place file one line per place. Oeffnen has TOrteDatei provide the file, reads its
 * lines through FDatei and wraps each line in a TOrt. It then sorts them and selects the place
 * named OrtName. LeseOrtsZeile splits a line into the fields and OrtsZeile joins them back. Every
 * accepted edit sorts and writes the whole file, and every delete writes it too. With OK, the
 * shown place becomes the program's location in OrtName, Breite, Laenge and Offset, and the
 * options are written. Liste returns nullptr because the places live only in FOrte.
 */
#include "dialogs/calendar_data/dlg_ortslagen.h"

#include "dialogs/common/range_message.h"
#include "base/basics_folders.h"
#include "base/zkw_options.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/ortslage.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/string_list.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

constexpr int32_t OrtslagenHelpContext = 2400;

// A 56 px wide whole-number input limited to Min to Max.
TIntInput* Zahl(QWidget* Parent, int32_t Min, int32_t Max, int X, int Y)
{
    auto* input = new TIntInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    input->setGeometry(X, Y, 56, 22);
    return input;
}

}  // namespace

// One line of the file, as the list's entry.
class TDlgOrtslagen::TOrt : public TObject {
public:
    // The line is kept whole; the name and the location are read from it when needed.
    QString Zeile;
};

TDlgOrtslagen::TDlgOrtslagen(QWidget* Parent) : TDatenDialog(Parent, TTeile{false, false, false, false})
{
    setWindowTitle(QStringLiteral("Geografische Lage der Orte"));
    SetWidgetHelpContext(this, OrtslagenHelpContext);
    LBListe->setObjectName(QStringLiteral("LBOrte"));
    PnInfo->setObjectName(QStringLiteral("PnOrtsInfo"));

    // The inputs' column leaves the captions before it the width of a Linux
    // face.
    AddLabel(PnInfo, QStringLiteral("Name:"), 10, 13);
    EdtName = new QLineEdit(PnInfo);
    EdtName->setGeometry(120, 10, 210, 22);
    // "=" ends the name in the file.
    EdtName->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^=]*")), EdtName));
    AddLabel(PnInfo, QStringLiteral("Nördl. Breite:"), 10, 45);
    IIBreiteG = Zahl(PnInfo, 0, 89, 120, 42);
    AddLabel(PnInfo, QStringLiteral("°"), 178, 45);
    IIBreiteM = Zahl(PnInfo, 0, 59, 190, 42);
    AddLabel(PnInfo, QStringLiteral("'"), 248, 45);
    // The group makes the two longitude sides exclusive.
    auto* seiten = new QButtonGroup(this);
    RBOestlLaenge = new QRadioButton(QStringLiteral("Östl. Länge:"), PnInfo);
    RBOestlLaenge->setGeometry(10, 76, 108, 20);
    RBWestlLaenge = new QRadioButton(QStringLiteral("Westl. Länge:"), PnInfo);
    RBWestlLaenge->setGeometry(10, 100, 108, 20);
    seiten->addButton(RBOestlLaenge);
    seiten->addButton(RBWestlLaenge);
    // The degree inputs allow 0 to 89 and the minute inputs 0 to 59.
    IILaengeG = Zahl(PnInfo, 0, 89, 120, 86);
    AddLabel(PnInfo, QStringLiteral("°"), 178, 89);
    IILaengeM = Zahl(PnInfo, 0, 59, 190, 86);
    AddLabel(PnInfo, QStringLiteral("'"), 248, 89);
    AddLabel(PnInfo, QStringLiteral("Abweichung der errechneten\nzur lokalen Zeit in Stunden:"), 10, 130);
    // The hours input allows -3 to 3.
    IIStunden = Zahl(PnInfo, -3, 3, 200, 134);
    for (TIntInput* input : {IIBreiteG, IIBreiteM, IILaengeG, IILaengeM, IIStunden}) {
        // Any of the five inputs out of range reports through MsgRangeError.
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        input->SetCancelButton(BtnCancel);
    }
    SetzeGroesse(340, 180);

    DlgLoeschen = NeueFrage(this, QStringLiteral("Löschen?"),
                            {"Soll der markierte Ort", "\"%s\"", "wirklich gelöscht werden?"});
    DlgFileNotFound = NeueMeldung(this, QStringLiteral("Fehler!"), mtError,
                                  {"Die Datei (%s) mit den Ortsnamen und -lagedaten",
                                   "kann nicht im Verzeichnis \"%s\" gefunden werden!", "",
                                   "Bitte kopieren Sie die betreffende Datei in das angegeben Verzeichnis",
                                   "oder installieren Sie das Programm neu."});
    MsgZuGross = NeueMeldung(this, QStringLiteral("Fehler!"), mtError, {"Die Datei (%s) ist zu groß."});
}

TDlgOrtslagen::~TDlgOrtslagen() = default;

bool TDlgOrtslagen::Execute()
{
    // The dialog is made per call and destroyed on return. A file that is missing or too large
    // shows its message in Oeffnen and ends the call, which still returns true.
    TDlgOrtslagen form;
    if (!form.Oeffnen())
        return true;
    if (form.ShowModal() == mrOk)
        form.OrtUebernehmen();
    return true;
}

bool TDlgOrtslagen::Oeffnen()
{
    TOrteDatei::Bereitstellen();
    FDateiName = TOrteDatei::Pfad();
    QStringList zeilen;
    switch (FDatei.Lesen(FDateiName, zeilen)) {
    case TOrteDatei::TLesen::Fehlt:
        // The message gets the file name and the data folder it was looked for in.
        DlgFileNotFound->ExecuteParams({QStringLiteral("Orte.txt"), DatenVerzeichnis});
        return false;
    case TOrteDatei::TLesen::ZuGross: MsgZuGross->ExecuteParams({FDateiName}); return false;
    case TOrteDatei::TLesen::Gelesen: break;
    }
    FOrte.clear();
    for (const QString& zeile : zeilen) {
        auto ort = std::make_unique<TOrt>();
        ort->Zeile = zeile;
        FOrte.push_back(std::move(ort));
    }
    Sortieren();
    Init();
    // The first place whose name matches OrtName, ignoring case, starts out selected.
    for (const auto& ort : FOrte)
        if (OrtsName(ort->Zeile).compare(OrtName, Qt::CaseInsensitive) == 0) {
            FAktInfo = ort.get();
            break;
        }
    FillList();
    SetEditing(false);
    return true;
}

void TDlgOrtslagen::OrtUebernehmen()
{
    // Nothing is taken over while a print file is loaded or no place is selected.
    if (DruckdateiGeladen() || !FAktInfo)
        return;
    OrtName = EdtName->text();
    // Minutes become a fraction of a degree: 52° 31' gives 52 + 31/60 ≈ 52.517.
    Breite = IIBreiteG->Value() + IIBreiteM->Value() / 60.0;
    const double laenge = IILaengeG->Value() + IILaengeM->Value() / 60.0;
    // The program counts eastern longitudes negative.
    Laenge = RBOestlLaenge->isChecked() ? -laenge : laenge;
    Offset = IIStunden->Value();
    if (TZKWOptionen* optionen = Optionen())
        optionen->WriteOrtslage();
}

void TDlgOrtslagen::Sortieren()
{
    // The sort compares whole lines without case. Since a line starts with the name, this orders
    // by name. Equal lines keep their order because the sort is stable.
    std::stable_sort(FOrte.begin(), FOrte.end(), [](const auto& A, const auto& B) {
        return A->Zeile.compare(B->Zeile, Qt::CaseInsensitive) < 0;
    });
}

void TDlgOrtslagen::Speichern()
{
    QStringList zeilen;
    for (const auto& ort : FOrte)
        zeilen << ort->Zeile;
    // The file is rewritten from all of FOrte in its current order.
    FDatei.Schreiben(FDateiName, zeilen);
}

TKalenderListe* TDlgOrtslagen::Liste() const
{
    return nullptr;
}

void TDlgOrtslagen::FuelleListe(TStringList& Strings)
{
    // The rows show the names.
    for (const auto& ort : FOrte)
        Strings.AddObject(OrtsName(ort->Zeile), ort.get());
}

std::unique_ptr<TObject> TDlgOrtslagen::NeuerEintrag()
{
    return std::make_unique<TOrt>();
}

void TDlgOrtslagen::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // A new place goes to the end; NachUebernehmen then sorts it into place.
    FOrte.push_back(std::unique_ptr<TOrt>(static_cast<TOrt*>(Info.release())));
}

void TDlgOrtslagen::EintragLoeschen(TObject* Info)
{
    // The file is written at once, so a delete cannot be undone by Cancel.
    std::erase_if(FOrte, [Info](const auto& Ort) { return Ort.get() == Info; });
    Speichern();
}

QString TDlgOrtslagen::EintragName(const TObject*) const
{
    // Info is ignored and the shown name is returned, which matches the entry only while its
    // fields are shown.
    return EdtName->text();
}

void TDlgOrtslagen::NachUebernehmen()
{
    // The sort runs before the save so the file stays in name order.
    Sortieren();
    Speichern();
}

void TDlgOrtslagen::BtnLoeschenClick()
{
    TDatenDialog::BtnLoeschenClick();
    // After a delete that leaves no selection, the first remaining place is selected and shown.
    if (!FAktInfo && !FOrte.empty()) {
        FAktInfo = FOrte.front().get();
        FillList();
    }
}

void TDlgOrtslagen::FelderZeigen(const TObject* Info)
{
    // A null Info reads an empty line, which fills the inputs for a new place.
    const TOrtsLage lage = LeseOrtsZeile(Info ? static_cast<const TOrt*>(Info)->Zeile : QString());
    EdtName->setText(lage.Name);
    IIBreiteG->SetValue(lage.BreiteG);
    IIBreiteM->SetValue(lage.BreiteM);
    IILaengeG->SetValue(lage.LaengeG);
    IILaengeM->SetValue(lage.LaengeM);
    IIStunden->SetValue(lage.Stunden);
    if (Info) {
        (lage.Westlich ? RBWestlLaenge : RBOestlLaenge)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button ticked, so exclusivity is switched off to untick both
    // and back on afterwards. A new place therefore shows no side until one is chosen.
    RBOestlLaenge->group()->setExclusive(false);
    RBOestlLaenge->setChecked(false);
    RBWestlLaenge->setChecked(false);
    RBOestlLaenge->group()->setExclusive(true);
}

void TDlgOrtslagen::FelderUebernehmen(TObject* Info)
{
    TOrtsLage lage;
    lage.Name = EdtName->text();
    lage.BreiteG = IIBreiteG->Value();
    lage.BreiteM = IIBreiteM->Value();
    lage.Westlich = RBWestlLaenge->isChecked();
    lage.LaengeG = IILaengeG->Value();
    lage.LaengeM = IILaengeM->Value();
    lage.Stunden = IIStunden->Value();
    // The fields are joined back into one line in the file's format.
    static_cast<TOrt*>(Info)->Zeile = OrtsZeile(lage);
}

QLineEdit* TDlgOrtslagen::NameEdit() const
{
    return EdtName;
}

bool TDlgOrtslagen::EingabenPruefen()
{
    // The range check runs only after the base checks pass.
    return TDatenDialog::EingabenPruefen() && InputsInRange({IIBreiteG, IIBreiteM, IILaengeG, IILaengeM, IIStunden});
}
