/*
 * Lets the user tick single appointments of one group and export them as text lines with chosen
 * columns and flag words. The filter frame lists the group's appointments from ETermine and
 * reports each change of the ticks. Export is enabled only while at least one appointment is
 * ticked. On export, Optionen reads the widgets once, Zeilen builds the header and one line per
 * ticked appointment, and Speichern writes the file through SpeichereDateiSicher. A successful
 * write closes the form with mrOk.
 */
#include "dialogs/calendar_data/dlg_text_export.h"

#include "base/basics_folders.h"
#include "base/safe_file.h"
#include "calendar_data/etermine.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/fra_termin_filter.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/exceptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int32_t ExportHelpContext = 2405;

// Lists the Eintrag of each word pair in order. Optionen passes the chosen index on as the pair
// number, so the list's order must stay that of ExportWortPaare.
QComboBox* WortListe(QWidget* Parent, const QRect& Rect)
{
    auto* combo = new QComboBox(Parent);
    for (const TWortPaar& paar : ExportWortPaare())
        combo->addItem(QString::fromUtf8(paar.Eintrag));
    combo->setCurrentIndex(0);
    combo->setGeometry(Rect);
    return combo;
}

// Only one button per QButtonGroup can be checked, so the start and end each get their own group.
QRadioButton* Knopf(QWidget* Parent, const QString& Caption, const QRect& Rect, QButtonGroup* Gruppe)
{
    auto* button = new QRadioButton(Caption, Parent);
    button->setGeometry(Rect);
    Gruppe->addButton(button);
    return button;
}

}  // namespace

TFrmTextExport::TFrmTextExport(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Export der Termine in eine Textdatei ..."));
    SetWidgetHelpContext(this, ExportHelpContext);
    FraTerminFilter = new TFraZKWTerminFilter(this);
    FraTerminFilter->move(8, 8);
    FraTerminFilter->SetAktion(QStringLiteral("exportiert"));

    // The options start below the filter frame, and every row is placed relative to this value.
    const int y = 348;
    auto* titel = new QLabel(QStringLiteral("Folgende Informationen werden exportiert:"), this);
    titel->setGeometry(8, y, 400, 18);
    CBFeldnamen = new QCheckBox(QStringLiteral("Feldnamen in den ersten Datensatz"), this);
    CBFeldnamen->setGeometry(8, y + 22, 360, 20);
    CBFeldnamen->setChecked(true);
    CBText2 = new QCheckBox(QStringLiteral("Text in zwei Felder aufteilen, getrennt durch:"), this);
    CBText2->setGeometry(8, y + 46, 320, 20);
    EdtTrenner = new QLineEdit(QStringLiteral("/"), this);
    EdtTrenner->setGeometry(330, y + 44, 40, 22);
    // Starts disabled to match the unchecked CBText2. The connections further down keep each
    // dependent widget in step with its box.
    EdtTrenner->setEnabled(false);

    auto* beginn = new QLabel(QStringLiteral("Beginn:"), this);
    beginn->setGeometry(8, y + 74, 80, 20);
    auto* beginnArt = new QButtonGroup(this);
    auto* datum = new QLabel(QStringLiteral("Datum und Uhrzeit"), this);
    datum->setGeometry(90, y + 74, 130, 20);
    RBBeginn2 = Knopf(this, QStringLiteral("in zwei Feldern"), QRect(224, y + 74, 130, 20), beginnArt);
    RBBeginn1 = Knopf(this, QStringLiteral("in ein Feld"), QRect(360, y + 74, 130, 20), beginnArt);
    RBBeginn2->setChecked(true);
    CBEnde = new QCheckBox(QStringLiteral("Ende:"), this);
    CBEnde->setGeometry(8, y + 98, 80, 20);
    CBEnde->setChecked(true);
    PnEnde = new QWidget(this);
    PnEnde->setGeometry(90, y + 98, 400, 20);
    auto* endeArt = new QButtonGroup(this);
    auto* datumEnde = new QLabel(QStringLiteral("Datum und Uhrzeit"), PnEnde);
    datumEnde->setGeometry(0, 0, 130, 20);
    RBEnde2 = Knopf(PnEnde, QStringLiteral("in zwei Feldern"), QRect(134, 0, 130, 20), endeArt);
    RBEnde1 = Knopf(PnEnde, QStringLiteral("in ein Feld"), QRect(270, 0, 130, 20), endeArt);
    RBEnde2->setChecked(true);
    CBGanztaegig = new QCheckBox(QStringLiteral("Ganztägig:"), this);
    CBGanztaegig->setGeometry(8, y + 124, 120, 20);
    CBGanztaegig->setChecked(true);
    CoBGanztaegig = WortListe(this, QRect(130, y + 122, 140, 24));
    CBEndeOffen = new QCheckBox(QStringLiteral("Ende \"offen\":"), this);
    CBEndeOffen->setGeometry(8, y + 150, 120, 20);
    CobEndeOffen = WortListe(this, QRect(130, y + 148, 140, 24));
    // Disabled because CBEndeOffen starts unchecked, while CoBGanztaegig stays enabled since
    // CBGanztaegig starts checked.
    CobEndeOffen->setEnabled(false);

    BtnExport = new TImgButton(this);
    BtnExport->SetCaption(QStringLiteral("Exportieren"));
    BtnExport->setGeometry(436, y + 184, 100, 27);
    // Stays disabled until the filter frame reports a ticked appointment.
    BtnExport->setEnabled(false);
    BtnAbbrechen = new TImgButton(this);
    BtnAbbrechen->SetKind(bkCancel);
    BtnAbbrechen->SetCaption(QStringLiteral("&Abbrechen"));
    BtnAbbrechen->setGeometry(542, y + 184, 100, 27);
    BtnHilfe = new TImgButton(this);
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    BtnHilfe->setGeometry(648, y + 184, 100, 27);
    setFixedSize(756, y + 220);
    MsgFehler = NeueMeldung(this, QStringLiteral("Fehler!"), mtError, {"%s"});

    connect(CBText2, &QCheckBox::toggled, EdtTrenner, &QWidget::setEnabled);
    connect(CBEnde, &QCheckBox::toggled, PnEnde, &QWidget::setEnabled);
    connect(CBGanztaegig, &QCheckBox::toggled, CoBGanztaegig, &QWidget::setEnabled);
    connect(CBEndeOffen, &QCheckBox::toggled, CobEndeOffen, &QWidget::setEnabled);
    FraTerminFilter->FOnChange = [this](TObject*) { BtnExport->setEnabled(FraTerminFilter->EinerGewaehlt()); };
    BtnExport->OnClick = [this](TObject*) { BtnExportClick(); };
}

TFrmTextExport::~TFrmTextExport() = default;

bool TFrmTextExport::Execute(TTerminGruppe* Gruppe)
{
    TFrmTextExport form;
    form.Init(Gruppe);
    // False only when the form closed with mrCancel, either by the cancel button or without a
    // successful export.
    return form.ShowModal() != mrCancel;
}

void TFrmTextExport::Init(TTerminGruppe* Gruppe)
{
    FraTerminFilter->FillListBox(ETermine.get(), Gruppe);
}

TExportOptionen TFrmTextExport::Optionen() const
{
    TExportOptionen optionen;
    optionen.Feldnamen = CBFeldnamen->isChecked();
    optionen.Text2 = CBText2->isChecked();
    optionen.Trenner = EdtTrenner->text();
    optionen.Beginn2 = RBBeginn2->isChecked();
    optionen.Ende = CBEnde->isChecked();
    optionen.Ende2 = RBEnde2->isChecked();
    optionen.Ganztaegig = CBGanztaegig->isChecked();
    // currentIndex is -1 for an empty combo, which is mapped to word pair 0.
    optionen.GanztaegigPaar = std::max(CoBGanztaegig->currentIndex(), 0);
    optionen.EndeOffen = CBEndeOffen->isChecked();
    optionen.EndeOffenPaar = std::max(CobEndeOffen->currentIndex(), 0);
    return optionen;
}

QStringList TFrmTextExport::Zeilen() const
{
    const TExportOptionen optionen = Optionen();
    QStringList zeilen;
    // The header comes first, as the first record, only when field names are wanted.
    if (optionen.Feldnamen)
        zeilen << ExportKopf(optionen);
    // The lines follow the order of the filter list, and unticked rows are skipped.
    for (int i = 0; i < FraTerminFilter->Anzahl(); ++i)
        if (FraTerminFilter->Angehakt(i))
            zeilen << ExportZeile(*FraTerminFilter->Termin(i), optionen);
    return zeilen;
}

bool TFrmTextExport::Speichern(const QString& Datei)
{
    try {
        // Any Exception thrown while building or writing is shown in the message, and false is
        // returned.
        SpeichereDateiSicher(Datei, ExportDatei(Zeilen()));
        return true;
    } catch (const Exception& E) {
        MsgFehler->ExecuteParams({E.Message()});
        return false;
    }
}

void TFrmTextExport::BtnExportClick()
{
    // The same test as the button's enabled state. It is repeated because this method is public.
    if (!FraTerminFilter->EinerGewaehlt())
        return;
    QFileDialog dialog(this, QStringLiteral("Export in Textdatei speichern ..."), DatenVerzeichnis,
                       QStringLiteral("Text-Dateien (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The form closes only after the file was written. A failed write keeps it open for another
    // try.
    if (Speichern(dialog.selectedFiles().first()))
        SetModalResult(mrOk);
}
