/*
 * Provides the three update dialogs. TDlgProgUpdate announces a found version, shows its release
 * notes and downloads the installer. TDlgProgUpdateStart asks once for the search interval.
 * TDlgProgUpdateEinst edits the interval and the download folder. All three read and write the
 * update settings through Optionen(). Opening a folder and choosing one go through the replaceable
 * hooks OnDownloadOrdnerOeffnen and OnDownloadVerzeichnis, so a test can answer in place of the
 * desktop.
 */
#include "output/online/prog_update_dlg.h"

#include "base/program_identity.h"
#include "base/status.h"
#include "base/zkw_options.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/format_label.h"
#include "controls/my_button_controls.h"
#include "output/online/online_meldungen.h"
#include "output/online/prog_update.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

// By default the folder is opened in the desktop's file manager.
std::function<bool(const QString& Folder)> OnDownloadOrdnerOeffnen = [](const QString& Folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Folder));
};
// There is no default. While the hook is unset, the "Anderes Verzeichnis ..." buttons are hidden;
// this is decided when each form is built.
std::function<bool(const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath)>
    OnDownloadVerzeichnis;

namespace {

const QString VerzeichnisInfo = QStringLiteral("Download-Verzeichnis für Updates ändern:");

// The folder as shown: without its final delimiter.
QString OhneTrenner(QString Folder)
{
    // Only one trailing slash is removed. The settings store the path with a slash, and callers
    // add it back when saving.
    if (Folder.endsWith(u'/'))
        Folder.chop(1);
    return Folder;
}

TButton* NeuerKnopf(QWidget* Parent, const QString& Caption, TModalResult Result)
{
    auto* button = new TButton(Parent);
    button->setText(Caption);
    button->SetModalResult(Result);
    return button;
}

QLabel* NeuesLabel(QWidget* Parent, const QString& Text)
{
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Returns nothing for every resource, so no image or file referenced by the notes page is loaded.
QVariant TNotesBrowser::loadResource(int, const QUrl&) { return {}; }

TMyRadioGroup* NewIntervallGroup(QWidget* Parent)
{
    auto* group = new TMyRadioGroup(Parent);
    group->setTitle(QStringLiteral("Wann soll nach einem Programm-Update gesucht werden?"));
    group->SetItems({QStringLiteral("Bei jedem Programmstart"),
                     QStringLiteral("Nur beim ersten Programmstart des Tages (empfohlen)"),
                     QStringLiteral("Nur beim ersten Programmstart der aktuellen Kalenderwoche"),
                     QStringLiteral("Keine Suche nach Programm-Updates")});
    // Item index 1, "once a day", is preselected. The settings store the index + 1 as
    // TUpdIntervall.
    group->SetItemIndex(1);
    return group;
}

TDlgProgUpdate::TDlgProgUpdate(QWidget* Parent) : TForm(Parent)
{
    auto* layout = new QVBoxLayout(this);
    FLbText = new TFormatLabel(this);
    FLbText->SetFormat(QStringLiteral("Es ist eine neue Version (%s) dieses Programms verfügbar!"));
    layout->addWidget(FLbText);
    WebBrowser1 = new TNotesBrowser(this);
    WebBrowser1->setOpenLinks(false);
    WebBrowser1->setMinimumSize(520, 300);
    layout->addWidget(WebBrowser1);
    layout->addWidget(new QLabel(QStringLiteral("Download des Installationsprogramms nach:"), this));
    auto* pfad = new QHBoxLayout;
    TxtDownloadPath = new QLabel(this);
    BtnDownloadPath = NeuerKnopf(this, QStringLiteral("Anderes Verzeichnis ..."), mrNone);
    BtnDownloadPath->OnClick = [this](TObject*) { VerzeichnisWaehlen(); };
    BtnDownloadPath->setVisible(bool(OnDownloadVerzeichnis));
    pfad->addWidget(TxtDownloadPath, 1);
    pfad->addWidget(BtnDownloadPath);
    layout->addLayout(pfad);
    CBAutoSetup = new TMyCheckBox(this);
    CBAutoSetup->setText(QStringLiteral("Nach dem Download den Download-Ordner öffnen."));
    CBAutoSetup->SetChecked(true);
    layout->addWidget(CBAutoSetup);
    auto* knoepfe = new QHBoxLayout;
    BtnUpdate = NeuerKnopf(this, QStringLiteral("Update laden ..."), mrNone);
    BtnUpdate->SetDefault(true);
    BtnUpdate->OnClick = [this](TObject*) { UpdateLaden(); };
    BtnCancel = NeuerKnopf(this, QStringLiteral("Abbrechen"), mrNo);
    BtnCancel->SetCancel(true);
    BtnHelp = NeuerKnopf(this, QStringLiteral("Hilfe"), mrNone);
    BtnHelp->OnClick = [](TObject*) { HelpContext(245); };
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnUpdate);
    knoepfe->addWidget(BtnCancel);
    knoepfe->addWidget(BtnHelp);
    layout->addLayout(knoepfe);
    MsgDownloadBeendet = NeueOnlineMeldung(
        this, QStringLiteral("Download beendet ..."), mtInformation,
        {QStringLiteral("Der Download der Datei \"%s\""), QStringLiteral("in das Verzeichnis \"%s\""),
         QStringLiteral("wurde ohne Fehler beendet."), QString(),
         QStringLiteral("Sie können die Installation der neuen Version"), QStringLiteral("durch Aufruf der Datei \"%s\""),
         QStringLiteral("jederzeit - nach dem Beenden dieses Programmes -"), QStringLiteral("manuell durchführen.")},
        BtnSet({mbOK}));
}

TDlgProgUpdate::~TDlgProgUpdate() = default;

bool TDlgProgUpdate::Execute(const QString& NewVersion)
{
    // A malformed version text ends the dialog before it is shown, with false.
    if (!ParseUpdateVersion(NewVersion, FNewMajor, FNewMinor))
        return false;
    setWindowTitle(ProgTitleVersion);
    FLbText->Values({NewVersion});
    TxtDownloadPath->setText(OhneTrenner(Optionen()->UpdDownloadPath()));
    FNewVersion = NewVersion;
    ZeigeNotizen();
    // True only after a download with the folder-open option checked, which is the only path that
    // sets mrYes.
    return ShowModal() == mrYes;
}

void TDlgProgUpdate::ZeigeNotizen()
{
    // The notes are fetched synchronously, one GET sequence per version, so the wait cursor covers
    // the whole page build.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WebBrowser1->setHtml(UpdateNotesPage(FNewMajor, FNewMinor, VersionMajor, VersionMinor));
    QApplication::restoreOverrideCursor();
}

void TDlgProgUpdate::UpdateLaden()
{
    FCountMax = 0;
    QString name;
    // Only read progress counts. Done 64 MiB of an announced 128 MiB gives 50 %; while the size is
    // announced as 0, the bar is not changed.
    const bool ok = DownloadSetup(FNewVersion, name, [this](TWorkMode Mode, int64_t Announced, int64_t Done) {
        if (Mode != TWorkMode::wmRead)
            return;
        FCountMax = Announced;
        if (FCountMax > 0 && FrmStatus)
            FrmStatus->SetValue(
                static_cast<int32_t>(Round(static_cast<double>(Done) / static_cast<double>(FCountMax) * 100.0)));
    });
    // A failed download leaves the dialog open so the user can try again or cancel.
    if (!ok)
        return;
    const QString folder = Optionen()->UpdDownloadPath();
    if (CBAutoSetup->Checked()) {
        OnDownloadOrdnerOeffnen(folder);
        SetModalResult(mrYes);
        return;
    }
    // The values fill the three "%s" placeholders in order: file name, folder, file name.
    OnlineMeldung(*MsgDownloadBeendet, {name, OhneTrenner(folder), name});
    SetModalResult(mrNo);
}

void TDlgProgUpdate::VerzeichnisWaehlen()
{
    QString folder;
    // A chosen folder is saved at once; if the hook is unset or returns false, nothing changes.
    if (!OnDownloadVerzeichnis || !OnDownloadVerzeichnis(VerzeichnisInfo, Optionen()->UpdDownloadPath(), true, folder))
        return;
    Optionen()->SetUpdDownloadPath(folder);
    Optionen()->WriteOptUpdate();
    TxtDownloadPath->setText(OhneTrenner(folder));
}

TDlgProgUpdateStart::TDlgProgUpdateStart(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Automatisches Programm-Update:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NeuesLabel(this, QStringLiteral("Dieses Programm kann automatisch im Internet nach neueren "
                                                      "Programm-Versionen (Programm-Updates) suchen.")));
    layout->addWidget(NeuesLabel(
        this, QStringLiteral("Wird eine neuere Version gefunden, so können Sie dann entscheiden, ob dann das "
                             "notwendige Installationsprogramm automatisch aus dem Internet auf Ihren Rechner "
                             "geladen wird.")));
    layout->addWidget(NeuesLabel(
        this, QStringLiteral("Es ist zu empfehlen regelmäßig nach Programm-Updates zu suchen, da entdeckte Fehler im "
                             "Programm so schnell wie möglich korrigiert werden. Es kann auch sein, dass in "
                             "aktuelleren Versionen des Programms neue Funktionen oder Möglichkeiten eingebaut "
                             "wurden.")));
    RGIntervall = NewIntervallGroup(this);
    layout->addWidget(RGIntervall);
    BtnOK = NeuerKnopf(this, QStringLiteral("OK"), mrOk);
    BtnOK->SetDefault(true);
    layout->addWidget(BtnOK, 0, Qt::AlignRight);
}

void TDlgProgUpdateStart::Execute()
{
    ShowModal();
    // Stored after any close of the form; item 0 becomes interval 1.
    Optionen()->SetUpdIntervall(TUpdIntervall(RGIntervall->ItemIndex() + 1));
    Optionen()->WriteOptUpdate();
}

QString LetzteSucheText(TDateTime LetzteSuche, const QDate& Heute)
{
    // A stored 0 means no search has been made yet.
    if (LetzteSuche == 0)
        return QStringLiteral("Noch nie");
    const TDateTime heute = EncodeDate(Heute.year(), Heute.month(), Heute.day());
    // Truncation drops the time of day. For example, a search on the 9th at 14:00 shows "Gestern"
    // when Heute is the 10th.
    const TDateTime tag = static_cast<TDateTime>(static_cast<int64_t>(LetzteSuche));
    if (tag == heute)
        return QStringLiteral("Heute");
    if (tag == heute - 1)
        return QStringLiteral("Gestern");
    return DateToStr(LetzteSuche);
}

TDlgProgUpdateEinst::TDlgProgUpdateEinst(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Einstellungen des automatischen Programm-Updates: "));
    auto* layout = new QVBoxLayout(this);
    auto* suche = new QHBoxLayout;
    suche->addWidget(new QLabel(QStringLiteral("Letzte Suche nach einem Programm-Update:"), this));
    TxtLastSearch = new QLabel(this);
    suche->addWidget(TxtLastSearch, 1);
    layout->addLayout(suche);
    layout->addWidget(new QLabel(QStringLiteral("Download des Installationsprogramms nach:"), this));
    auto* pfad = new QHBoxLayout;
    TxtDownloadPath = new QLabel(this);
    BtnDownloadPath = NeuerKnopf(this, QStringLiteral("Anderes Verzeichnis ..."), mrNone);
    BtnDownloadPath->OnClick = [this](TObject*) {
        QString folder;
        if (OnDownloadVerzeichnis &&
            OnDownloadVerzeichnis(VerzeichnisInfo, TxtDownloadPath->text() + u'/', true, folder))
            TxtDownloadPath->setText(OhneTrenner(folder));
    };
    BtnDownloadPath->setVisible(bool(OnDownloadVerzeichnis));
    pfad->addWidget(TxtDownloadPath, 1);
    pfad->addWidget(BtnDownloadPath);
    layout->addLayout(pfad);
    RGIntervall = NewIntervallGroup(this);
    layout->addWidget(RGIntervall);
    auto* knoepfe = new QHBoxLayout;
    BtnUebernehmen = NeuerKnopf(this, QStringLiteral("Übernehmen"), mrYes);
    BtnUebernehmen->SetDefault(true);
    BtnCancel = NeuerKnopf(this, QStringLiteral("Verwerfen"), mrNo);
    BtnCancel->SetCancel(true);
    BtnHelp = NeuerKnopf(this, QStringLiteral("Hilfe"), mrNone);
    BtnHelp->OnClick = [](TObject*) { HelpContext(246); };
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnUebernehmen);
    knoepfe->addWidget(BtnCancel);
    knoepfe->addWidget(BtnHelp);
    layout->addLayout(knoepfe);
}

void TDlgProgUpdateEinst::Execute(const QDate& Heute)
{
    TxtLastSearch->setText(LetzteSucheText(Optionen()->UpdLastSearch(), Heute));
    // The reverse of the +1 mapping used when storing the interval.
    RGIntervall->SetItemIndex(int(Optionen()->UpdIntervall()) - 1);
    TxtDownloadPath->setText(OhneTrenner(Optionen()->UpdDownloadPath()));
    // Only "Übernehmen" (mrYes) stores the settings, with the slash added back to the folder.
    // "Verwerfen" discards a folder chosen in this dialog.
    if (ShowModal() != mrYes)
        return;
    Optionen()->SetUpdIntervall(TUpdIntervall(RGIntervall->ItemIndex() + 1));
    Optionen()->SetUpdDownloadPath(TxtDownloadPath->text() + u'/');
    Optionen()->WriteOptUpdate();
}
