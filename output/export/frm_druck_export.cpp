/*
 * Builds and runs the print-shop export dialog. Execute makes one instance, owned by the main
 * window or, when there is none, by a module-level pointer. Run fills the dialog from the
 * calendar, shows it modally, remembers the choices and hands them as one TDruckExportWahl to
 * DruckExportieren. Format, resolution and folder live in fields that the button handlers write
 * and that keep their values from one run to the next. An EDruckExportNichtMoeglich is shown as a
 * warning, line by line, and any other exception passes on to the caller.
 */
#include "output/export/frm_druck_export.h"

#include "base/basics_forms.h"
#include "base/environment.h"
#include "calendar/layout_kalender.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "output/print/dialog_bausteine.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

// While this is empty, Run hides the folder button and BtnZielverzeichnisClick does nothing.
std::function<bool(const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath)>
    OnDruckExportVerzeichnis;
// The QPointer turns null when an owning main window deletes the dialog, and Execute then makes a
// new one.
QPointer<TFrmDruckExport> FrmDruckExport;

namespace {

constexpr int32_t HelpDruckExport = 2600;

// Holds the dialog only when no main window existed at its creation; FreeFrmDruckExport releases
// it.
std::unique_ptr<TFrmDruckExport> Unowned;

// A group box added to Layout.
TLumGroupBox* GruppeIn(const QString& Caption, QLayout* Layout)
{
    TLumGroupBox* group = Gruppe(Caption);
    Layout->addWidget(group);
    return group;
}

}  // namespace

TFrmDruckExport::TFrmDruckExport(QWidget* Parent) : TSeitenDialog(Parent), FZielverzeichnis(ExportPath)
{
    setWindowTitle(QStringLiteral("Export für Druckerei:"));
    SetWidgetHelpContext(this, HelpDruckExport);
    BuildForm();
}

TFrmDruckExport::~TFrmDruckExport() = default;

void TFrmDruckExport::BuildForm()
{
    auto* layout = new QVBoxLayout(this);

    auto* ziel = new QHBoxLayout(GruppeIn(QStringLiteral("Zielverzeichnis:"), layout));
    TxtZielverzeichnis = new TInfoLabel;
    TxtZielverzeichnis->SetAlignment(taLeftJustify);
    TxtZielverzeichnis->setMinimumSize(360, 22);
    ziel->addWidget(TxtZielverzeichnis, 1);
    BtnZielverzeichnis = Knopf(bkFolderFind, QStringLiteral("Ändern ..."), this);
    ziel->addWidget(BtnZielverzeichnis);

    auto* optionen = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* format = new QVBoxLayout(GruppeIn(QStringLiteral("Dateiformat:"), links));
    RBFormatJPG = Radio(QStringLiteral("JPEG"), format);
    RBFormatPNG = Radio(QStringLiteral("PNG"), format);
    RBFormatTIF = Radio(QStringLiteral("TIFF"), format);
    RBFormatGIF = Radio(QStringLiteral("GIF"), format);
    // These defaults match the field defaults ".png" and 300. The handlers react to clicked, not
    // toggled, so setChecked here leaves the fields as they are; changing one default means
    // changing the other.
    RBFormatPNG->setChecked(true);
    auto* aufloesung = new QVBoxLayout(GruppeIn(QStringLiteral("Auflösung:"), links));
    RBAufl300DPI = Radio(QStringLiteral("300 DPI"), aufloesung);
    RBAufl600DPI = Radio(QStringLiteral("600 DPI"), aufloesung);
    RBAufl300DPI->setChecked(true);
    links->addStretch();
    optionen->addLayout(links);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(BaueZeitraum(QStringLiteral("Zeitraum:")));
    rechts->addWidget(BaueUmfang(QStringLiteral("Exportumfang:"), QStringLiteral("Kalender komplett exportieren:"),
                                 QStringLiteral("Anzahl der Export-Dateien:")));
    optionen->addLayout(rechts);
    layout->addLayout(optionen);

    layout->addLayout(Knopfzeile(this, QStringLiteral("Exportieren"), BtnExportieren, BtnAbbrechen, BtnHilfe));

    MsgNichtMoeglich = std::make_unique<TExtDialog>(this);
    MsgNichtMoeglich->DialogType = mtWarning;
    MsgNichtMoeglich->Title = QStringLiteral("Export nicht möglich:");

    BtnZielverzeichnis->OnClick = [this](TObject*) { BtnZielverzeichnisClick(); };
    // The print range is written before the modal result is set, so it is stored by the time Run
    // continues after ShowModal.
    BtnExportieren->OnClick = [this](TObject*) {
        SchreibeDruckbereich();
        SetModalResult(mrOk);
    };
    // Endung points to a string literal with static storage, so the connected lambda may keep the
    // pointer.
    const auto endung = [this](TMyRadioButton* Button, const char* Endung) {
        connect(Button, &QAbstractButton::clicked, this, [this, Endung] { FDateiEndung = QString::fromLatin1(Endung); });
    };
    endung(RBFormatJPG, ".jpg");
    endung(RBFormatPNG, ".png");
    endung(RBFormatTIF, ".tif");
    endung(RBFormatGIF, ".gif");
    connect(RBAufl300DPI, &QAbstractButton::clicked, this, [this] { FDPI = 300; });
    connect(RBAufl600DPI, &QAbstractButton::clicked, this, [this] { FDPI = 600; });
}

// ------------------------------------------------------------------ calls

bool TFrmDruckExport::Execute(TLayoutKalender& LayoutKalender)
{
    // Null on the first call, and again after an owning main window has deleted the dialog.
    if (!FrmDruckExport) {
        if (QWidget* owner = MainForm()) {
            FrmDruckExport = new TFrmDruckExport(owner);
        } else {
            Unowned = std::make_unique<TFrmDruckExport>();
            FrmDruckExport = Unowned.get();
        }
    }
    return FrmDruckExport->Run(LayoutKalender);
}

void FreeFrmDruckExport() { Unowned.reset(); }

bool TFrmDruckExport::Run(TLayoutKalender& LayoutKalender)
{
    TxtZielverzeichnis->SetCaption(QDir::toNativeSeparators(FZielverzeichnis));
    BtnZielverzeichnis->setVisible(bool(OnDruckExportVerzeichnis));
    FUpdating = true;
    // The file count is computed after the calendar is shown, so it reflects this calendar's pages
    // and marks.
    ZeigeKalender(LayoutKalender);
    UpdateBlaetter();
    FUpdating = false;
    FDruChanged = false;

    CenterFormOnMainForm(*this);
    const bool ok = ShowModal() == mrOk;

    // The choices are remembered on cancel too, before the result is checked.
    MerkeAuswahl();
    if (!ok)
        return false;
    // Only EDruckExportNichtMoeglich is caught here. Any other failure leaves Run and Execute with
    // the files written so far.
    try {
        DruckExportieren(LayoutKalender, Wahl());
    } catch (const EDruckExportNichtMoeglich& fehler) {
        MsgNichtMoeglich->Info.Clear();
        // Each line of the message becomes one line of the warning; for example, "A\nB" gives two
        // lines.
        for (const QString& zeile : fehler.Message().split(QLatin1Char('\n')))
            MsgNichtMoeglich->Info.Add(zeile);
        MsgNichtMoeglich->Execute();
        return false;
    }
    return true;
}

TDruckExportWahl TFrmDruckExport::Wahl() const
{
    TDruckExportWahl wahl;
    wahl.Zielverzeichnis = FZielverzeichnis;
    wahl.DateiEndung = FDateiEndung;
    wahl.DPI = FDPI;
    wahl.Komplett = FKomplett;
    wahl.Selected = FSelected;
    // A checkbox counts only when it is both enabled and checked. This is the same test
    // DruckExportAnzahl applies, so AnzBlaetter matches the files written.
    wahl.MitTitelseite = CBTitelseite->isEnabled() && CBTitelseite->isChecked();
    wahl.MitSonderseite = CBSonderseite->isEnabled() && CBSonderseite->isChecked();
    wahl.AnzBlaetter = FAnzBlaetter;
    return wahl;
}

// ------------------------------------------------------------ refreshing

void TFrmDruckExport::UpdateBlaetter()
{
    // A result of zero disables Exportieren, so a run that would write no files cannot be started.
    FAnzBlaetter = DruckExportAnzahl(*FKalenderLayout, RBKomplett->isChecked(), int32_t(MarkierteSeiten().size()),
                                     CBTitelseite->isEnabled(), CBTitelseite->isChecked(),
                                     CBSonderseite->isEnabled(), CBSonderseite->isChecked());
    TxtBlaetter->SetValue(FAnzBlaetter);
    BtnExportieren->setEnabled(FAnzBlaetter > 0);
}

// -------------------------------------------------------------- handlers

void TFrmDruckExport::BtnZielverzeichnisClick()
{
    QString neu;
    // A false result (the chooser was cancelled) leaves the folder unchanged. CanCreate true lets
    // the chooser offer a new folder.
    if (!OnDruckExportVerzeichnis ||
        !OnDruckExportVerzeichnis(QStringLiteral("Neues Zielverzeichnis für Export:"), FZielverzeichnis, true, neu))
        return;
    FZielverzeichnis = neu;
    TxtZielverzeichnis->SetCaption(QDir::toNativeSeparators(FZielverzeichnis));
}
