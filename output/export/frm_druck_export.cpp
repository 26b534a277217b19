#include "output/export/frm_druck_export.h"

#include "base/basics_forms.h"
#include "base/environment.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/datum_texte.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "output/print/dialog_bausteine.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

std::function<bool(const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath)>
    OnDruckExportVerzeichnis;
QPointer<TFrmDruckExport> FrmDruckExport;

namespace {

constexpr int32_t HelpDruckExport = 2600;

std::unique_ptr<TFrmDruckExport> Unowned;

// A group box added to Layout.
TLumGroupBox* GruppeIn(const QString& Caption, QLayout* Layout)
{
    TLumGroupBox* group = Gruppe(Caption);
    Layout->addWidget(group);
    return group;
}

}  // namespace

TFrmDruckExport::TFrmDruckExport(QWidget* Parent) : TForm(Parent), FZielverzeichnis(ExportPath)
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
    RBFormatPNG->setChecked(true);
    auto* aufloesung = new QVBoxLayout(GruppeIn(QStringLiteral("Auflösung:"), links));
    RBAufl300DPI = Radio(QStringLiteral("300 DPI"), aufloesung);
    RBAufl600DPI = Radio(QStringLiteral("600 DPI"), aufloesung);
    RBAufl300DPI->setChecked(true);
    links->addStretch();
    optionen->addLayout(links);

    auto* rechts = new QVBoxLayout;
    auto* zeitraum = new QVBoxLayout(GruppeIn(QStringLiteral("Kalenderzeitraum:"), rechts));
    auto* zeitraumGrid = new QGridLayout;
    TxtKalZeitraum = Info(zeitraumGrid, QStringLiteral("Zeitraum:"));
    TxtKalSeiten = Info(zeitraumGrid, QStringLiteral("Kalenderseiten:"));
    zeitraum->addLayout(zeitraumGrid);
    auto* wahl = new QGridLayout;
    RBWieLayout = new TMyRadioButton;
    RBWieLayout->setText(QStringLiteral("Wie bei Layout angegeben:"));
    RBWieLayout->setChecked(true);
    wahl->addWidget(RBWieLayout, 0, 0);
    TxtDruZeitraum = new TInfoLabel;
    TxtDruZeitraum->SetAlignment(taLeftJustify);
    TxtDruZeitraum->setMinimumWidth(200);
    wahl->addWidget(TxtDruZeitraum, 0, 1);
    RBAndererStart = new TMyRadioButton;
    RBAndererStart->setText(QStringLiteral("Anderer Startmonat:"));
    wahl->addWidget(RBAndererStart, 1, 0);
    PnAndererStart = new QWidget;
    auto* start = new QHBoxLayout(PnAndererStart);
    CBAnfangMonat = new TMyComboBox;
    CBAnfangMonat->SetStyle(csOwnerDrawFixed);
    CBAnfangMonat->SetItemHeight(18);
    for (int monat = 1; monat <= 12; ++monat)
        CBAnfangMonat->Items().Add(MonatsnameDeutsch(monat, false));
    CBAnfangMonat->SetItemIndex(0);
    start->addWidget(CBAnfangMonat);
    IIAnfangJahr = new TIntInput;
    IIAnfangJahr->SetMin(99);
    IIAnfangJahr->SetMax(2099);
    IIAnfangJahr->SetValue(2000);
    start->addWidget(IIAnfangJahr);
    PnAndererStart->setEnabled(false);
    wahl->addWidget(PnAndererStart, 1, 1);
    zeitraum->addLayout(wahl);

    auto* umfang = new QVBoxLayout(GruppeIn(QStringLiteral("Exportumfang:"), rechts));
    RBKomplett = Radio(QStringLiteral("Kalender komplett exportieren:"), umfang);
    RBKomplett->setChecked(true);
    PnZusatzseiten = new QWidget;
    auto* zusatz = new QHBoxLayout(PnZusatzseiten);
    CBTitelseite = Check(QStringLiteral("Mit Titelseite"), zusatz);
    CBSonderseite = Check(QStringLiteral("Mit Sonderseite"), zusatz);
    umfang->addWidget(PnZusatzseiten);
    RBAuswahl = Radio(QStringLiteral("Nur die markierten Seiten:"), umfang);
    LVSeiten = new QListWidget;
    LVSeiten->setEnabled(false);
    umfang->addWidget(LVSeiten);
    auto* anzahl = new QGridLayout;
    TxtBlaetter = Info(anzahl, QStringLiteral("Anzahl der Export-Dateien:"));
    umfang->addLayout(anzahl);
    optionen->addLayout(rechts);
    layout->addLayout(optionen);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    BtnExportieren = Knopf(bkOK, QStringLiteral("Exportieren"), this);
    BtnExportieren->SetModalResult(mrNone);
    BtnExportieren->SetDefault(true);
    BtnAbbrechen = Knopf(bkCancel, QStringLiteral("Abbrechen"), this);
    BtnAbbrechen->SetModalResult(mrCancel);
    BtnAbbrechen->SetCancel(true);
    BtnHilfe = Knopf(bkHelp, QStringLiteral("Hilfe"), this);
    for (TImgButton* button : {BtnExportieren, BtnAbbrechen, BtnHilfe})
        knoepfe->addWidget(button);
    layout->addLayout(knoepfe);

    MsgNichtMoeglich = std::make_unique<TExtDialog>(this);
    MsgNichtMoeglich->DialogType = mtWarning;
    MsgNichtMoeglich->Title = QStringLiteral("Export nicht möglich:");

    BtnZielverzeichnis->OnClick = [this](TObject*) { BtnZielverzeichnisClick(); };
    BtnExportieren->OnClick = [this](TObject*) {
        SchreibeDruckbereich();
        SetModalResult(mrOk);
    };
    const auto endung = [this](TMyRadioButton* Button, const char* Endung) {
        connect(Button, &QAbstractButton::clicked, this, [this, Endung] { FDateiEndung = QString::fromLatin1(Endung); });
    };
    endung(RBFormatJPG, ".jpg");
    endung(RBFormatPNG, ".png");
    endung(RBFormatTIF, ".tif");
    endung(RBFormatGIF, ".gif");
    connect(RBAufl300DPI, &QAbstractButton::clicked, this, [this] { FDPI = 300; });
    connect(RBAufl600DPI, &QAbstractButton::clicked, this, [this] { FDPI = 600; });
    connect(RBKomplett, &QAbstractButton::clicked, this, [this] { RBKomplettClick(); });
    connect(RBAuswahl, &QAbstractButton::clicked, this, [this] { RBAuswahlClick(); });
    connect(RBWieLayout, &QAbstractButton::clicked, this, [this] { RBWieLayoutClick(); });
    connect(RBAndererStart, &QAbstractButton::clicked, this, [this] { RBAndererStartClick(); });
    for (TMyCheckBox* box : {CBTitelseite, CBSonderseite})
        connect(box, &QAbstractButton::clicked, this, [this] { UpdateBlaetter(); });
    connect(LVSeiten, &QListWidget::itemChanged, this, [this] {
        if (!FUpdating)
            UpdateBlaetter();
    });
    connect(CBAnfangMonat, &QComboBox::currentIndexChanged, this, [this] {
        if (!FUpdating)
            UpdateZeitraum();
    });
    IIAnfangJahr->OnChangeValue = [this](TObject*) {
        if (!FUpdating)
            UpdateZeitraum();
    };
}

// ------------------------------------------------------------------ calls

bool TFrmDruckExport::Execute(TLayoutKalender& LayoutKalender)
{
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
    if (&LayoutKalender != FKalenderLayout) {
        // The marks of another calendar's list mean nothing here.
        FSelected.clear();
        LVSeiten->clear();
        FKalenderLayout = &LayoutKalender;
        RBWieLayout->setChecked(true);
        CBAnfangMonat->SetItemIndex(LayoutKalender.StartMonat() - 1);
        IIAnfangJahr->SetValue(LayoutKalender.StartJahr());
    }
    TLayoutKalender& kalender = *FKalenderLayout;
    // Only month-based flip calendars export from another start month;
    // the other kinds would list pages they do not write.
    const bool andererStart = kalender.KalenderArt() == kaKlappKalender && kalender.BasisIstMonat();
    if (!andererStart)
        RBWieLayout->setChecked(true);
    RBWieLayout->setEnabled(andererStart);
    RBAndererStart->setEnabled(andererStart);
    PnAndererStart->setVisible(andererStart);
    PnAndererStart->setEnabled(RBAndererStart->isChecked());
    TxtDruZeitraum->setEnabled(!RBAndererStart->isChecked());
    TxtKalZeitraum->SetCaption(kalender.GetZeitraum());
    TxtKalSeiten->SetValue(kalender.KalenderSeiten());
    UpdateZeitraum();
    PnZusatzseiten->setEnabled(kalender.KalenderArt() != kaHeftKalender && RBKomplett->isChecked());
    LVSeiten->setEnabled(RBAuswahl->isChecked());
    UpdateZusatzseiten();
    UpdateBlaetter();
    FUpdating = false;
    FDruChanged = false;

    CenterFormOnMainForm(*this);
    const bool ok = ShowModal() == mrOk;

    FSelected = MarkierteSeiten();
    FKomplett = RBKomplett->isChecked();
    if (!ok)
        return false;
    try {
        DruckExportieren(kalender, Wahl());
    } catch (const EDruckExportNichtMoeglich& fehler) {
        MsgNichtMoeglich->Info.Clear();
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
    wahl.MitTitelseite = CBTitelseite->isEnabled() && CBTitelseite->isChecked();
    wahl.MitSonderseite = CBSonderseite->isEnabled() && CBSonderseite->isChecked();
    wahl.AnzBlaetter = FAnzBlaetter;
    return wahl;
}

// ------------------------------------------------------------ refreshing

QList<int32_t> TFrmDruckExport::MarkierteSeiten() const { return ::MarkierteSeiten(*LVSeiten); }

void TFrmDruckExport::UpdateZeitraum()
{
    TLayoutKalender& kalender = *FKalenderLayout;
    if (RBAndererStart->isChecked()) {
        FSMonat = CBAnfangMonat->ItemIndex() + 1;
        FSJahr = IIAnfangJahr->Value();
        TxtDruZeitraum->SetCaption(AndererZeitraum(kalender, FSMonat, FSJahr, FEMonat, FEJahr));
    } else {
        TxtDruZeitraum->SetCaption(kalender.GetZeitraum());
        FSMonat = kalender.StartMonat();
        FSJahr = kalender.StartJahr();
    }
    const bool updating = FUpdating;
    FUpdating = true;
    FSelected = MarkierteSeiten();
    kalender.FuelleDruckSeiten(*LVSeiten, FSelected, uint16_t(FSMonat), uint16_t(FSJahr));
    FUpdating = updating;
    if (!FUpdating)
        UpdateBlaetter();
}

void TFrmDruckExport::UpdateZusatzseiten()
{
    const bool an = PnZusatzseiten->isEnabled();
    CBTitelseite->setEnabled(an && FKalenderLayout->HatTitelseite());
    CBSonderseite->setEnabled(an && FKalenderLayout->HatSonderseite());
}

void TFrmDruckExport::UpdateBlaetter()
{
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
    if (!OnDruckExportVerzeichnis ||
        !OnDruckExportVerzeichnis(QStringLiteral("Neues Zielverzeichnis für Export:"), FZielverzeichnis, true, neu))
        return;
    FZielverzeichnis = neu;
    TxtZielverzeichnis->SetCaption(QDir::toNativeSeparators(FZielverzeichnis));
}

void TFrmDruckExport::RBKomplettClick()
{
    PnZusatzseiten->setEnabled(FKalenderLayout->KalenderArt() != kaHeftKalender);
    UpdateZusatzseiten();
    LVSeiten->setEnabled(false);
    UpdateBlaetter();
}

void TFrmDruckExport::RBAuswahlClick()
{
    PnZusatzseiten->setEnabled(false);
    UpdateZusatzseiten();
    LVSeiten->setEnabled(true);
    UpdateBlaetter();
}

void TFrmDruckExport::RBWieLayoutClick()
{
    TxtDruZeitraum->setEnabled(true);
    PnAndererStart->setEnabled(false);
    if (!FUpdating)
        UpdateZeitraum();
}

void TFrmDruckExport::RBAndererStartClick()
{
    TxtDruZeitraum->setEnabled(false);
    PnAndererStart->setEnabled(true);
    if (!FUpdating)
        UpdateZeitraum();
}

void TFrmDruckExport::SchreibeDruckbereich()
{
    SetzeDruckbereich(*FKalenderLayout, RBAndererStart->isChecked(), FSMonat, FSJahr, FEMonat, FEJahr);
}
