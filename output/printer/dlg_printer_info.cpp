/*
 * Shows a modal dialog about the selected printer: its technology, the rotation used for landscape
 * and, for portrait and landscape, the sheet size, printable size, resolution and unprintable
 * margins. Execute builds the dialog and fills the printer list, which in turn fills the values.
 * Choosing another entry switches the selected printer of the TPrinter object the dialog was
 * given, not of a copy. FillValues switches that printer's orientation to read each group and then
 * puts it back.
 */
#include "output/printer/dlg_printer_info.h"

#include "base/basics_forms.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "output/printer/lum_printers.h"
#include "platform/vcl/format.h"
#include "platform/vcl/math_utils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

// Indexed by the value of TPrinter::Technology; PrinterTechnologyName returns an empty string for
// anything outside 0 to 6.
const std::array<const char*, 7> TechnologyNames{"Plotter",          "Raster-Anzeige", "Raster-Drucker",
                                                 "Raster-Camera",    "Character Stream", "Metafile",
                                                 "Display File"};

QLabel* AddRow(QGridLayout& Grid, const QString& Caption)
{
    // Each call appends a caption and an empty value label at the grid's current row count, and
    // returns the value label for later filling.
    const int row = Grid.rowCount();
    Grid.addWidget(new QLabel(Caption), row, 0);
    auto* value = new QLabel;
    Grid.addWidget(value, row, 1);
    return value;
}

QString Millimeter(double Value) { return Format(QStringLiteral("%5.2f mm"), {Value}); }

// There are 25.4 mm per inch, so 600 DPI shows as 23.62 Px/mm.
QString Aufloesung(int32_t Dpi) { return Format(QStringLiteral("%d DPI / %5.2f Px/mm"), {Dpi, Dpi / 25.4}); }

}  // namespace

QString PrinterTechnologyName(int32_t Technology)
{
    if (Technology < 0 || Technology >= int32_t(TechnologyNames.size()))
        return {};
    return QString::fromLatin1(TechnologyNames[size_t(Technology)]);
}

TDlgPrinterInfo::TDlgPrinterInfo(TPrinter& APrinter, QWidget* Parent) : TForm(Parent), FPrinter(APrinter)
{
    setWindowTitle(QStringLiteral("Informationen des aktuellen Druckers"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* LumPanel1 = new TLumPanel(this);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LumPanel1);
    auto* inner = new QVBoxLayout(LumPanel1);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Drucker:")), 0, 0);
    CBDrucker = new TDataComboBox;
    CBDrucker->SetStyle(csDropDownList);
    top->addWidget(CBDrucker, 0, 1);
    TxtType = AddRow(*top, QStringLiteral("Druckertyp:"));
    TxtDrehung = AddRow(*top, QStringLiteral("Drehung bei \"Querformat\":"));
    inner->addLayout(top);

    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeGroup(QStringLiteral(" Hochformat: "), Hochformat));
    groups->addWidget(MakeGroup(QStringLiteral(" Querformat: "), Querformat));
    inner->addLayout(groups);

    BntOK = new TImgButton(LumPanel1);
    BntOK->SetKind(bkOK);
    BntOK->SetCaption(QStringLiteral("OK"));
    BntOK->SetDefault(true);
    BntOK->SetModalResult(mrOk);
    BntOK->setFixedSize(105, 30);
    inner->addWidget(BntOK, 0, Qt::AlignHCenter);

    QObject::connect(CBDrucker, &QComboBox::activated, this, [this] { CBDruckerChange(); });
}

// The value labels are stored in Werte for FillGroup. Of the two rows captioned "bedruckbar:", the
// first receives the printable width and the second the height.
QWidget* TDlgPrinterInfo::MakeGroup(const QString& Caption, TWerte& Werte)
{
    auto* group = new TLumGroupBox;
    group->setTitle(Caption);
    auto* layout = new QVBoxLayout(group);
    auto* grid = new QGridLayout;
    Werte.Breite = AddRow(*grid, QStringLiteral("Blattbreite:"));
    Werte.Hoehe = AddRow(*grid, QStringLiteral("Blatthöhe:"));
    Werte.DruckBreite = AddRow(*grid, QStringLiteral("bedruckbar:"));
    Werte.DruckHoehe = AddRow(*grid, QStringLiteral("bedruckbar:"));
    Werte.HAufloesung = AddRow(*grid, QStringLiteral("Horiz. Auflösung:"));
    Werte.VAufloesung = AddRow(*grid, QStringLiteral("Vert. Auflösung:"));
    layout->addLayout(grid);

    auto* raender = new TLumGroupBox;
    raender->setTitle(QStringLiteral("\"nichtbedruckbare\" Bereiche:"));
    auto* randGrid = new QGridLayout(raender);
    Werte.RandOben = AddRow(*randGrid, QStringLiteral("Oben:"));
    Werte.RandLinks = AddRow(*randGrid, QStringLiteral("Links:"));
    Werte.RandUnten = AddRow(*randGrid, QStringLiteral("Unten:"));
    Werte.RandRechts = AddRow(*randGrid, QStringLiteral("Rechts:"));
    layout->addWidget(raender);
    return group;
}

void TDlgPrinterInfo::FillPrinters()
{
    CBDrucker->Items().Clear();
    const TStringList& printers = FPrinter.Printers();
    for (int i = 0; i < printers.Count(); ++i)
        CBDrucker->Items().Add(printers.Get(i));
    // The selection follows the printer's current index, and then the values are filled for it.
    CBDrucker->SetItemIndex(FPrinter.PrinterIndex());
    FillValues();
}

void TDlgPrinterInfo::FillValues()
{
    TxtDrehung->setText(Format(QStringLiteral("%d°"), {FPrinter.DCOrientation()}));
    TxtType->setText(PrinterTechnologyName(FPrinter.Technology()));
    // The orientation is read for each group and restored afterwards, also when reading throws, so
    // the dialog leaves the printer as it found it.
    const TPrinterOrientation orientation = FPrinter.Orientation();
    try {
        FPrinter.SetOrientation(poPortrait);
        FillGroup(Hochformat);
        FPrinter.SetOrientation(poLandscape);
        // Qt gives a landscape sheet's offsets in landscape terms already,
        // so they stand as they are, whichever way the driver turns it.
        FillGroup(Querformat);
    } catch (...) {
        FPrinter.SetOrientation(orientation);
        throw;
    }
    FPrinter.SetOrientation(orientation);
}

void TDlgPrinterInfo::FillGroup(TWerte& Werte)
{
    const double dpiX = FPrinter.XResolution();
    const double dpiY = FPrinter.YResolution();
    // The physical size in device pixels divided by the resolution, times 25.4, gives millimetres.
    // For example, 4960 pixels at 600 DPI give 209.97 mm, shown as 210 mm.
    const double breite = FPrinter.PhysWidth() / dpiX * 25.4;
    const double hoehe = FPrinter.PhysHeight() / dpiY * 25.4;
    const double links = FPrinter.PhysOffsetX() / dpiX * 25.4;
    const double oben = FPrinter.PhysOffsetY() / dpiY * 25.4;
    Werte.Breite->setText(Format(QStringLiteral("%d mm"), {int32_t(Round(breite))}));
    Werte.Hoehe->setText(Format(QStringLiteral("%d mm"), {int32_t(Round(hoehe))}));
    Werte.DruckBreite->setText(Format(QStringLiteral("%d mm"), {FPrinter.HorzSize()}));
    Werte.DruckHoehe->setText(Format(QStringLiteral("%d mm"), {FPrinter.VertSize()}));
    Werte.HAufloesung->setText(Aufloesung(FPrinter.XResolution()));
    Werte.VAufloesung->setText(Aufloesung(FPrinter.YResolution()));
    Werte.RandLinks->setText(Millimeter(links));
    Werte.RandOben->setText(Millimeter(oben));
    // The right margin is the sheet width minus the left offset minus the printable width. For
    // example, 209.97 − 4.23 − 202 gives 3.74 mm. The unrounded width is used, so the margins do
    // not carry the display rounding.
    Werte.RandRechts->setText(Millimeter(breite - links - FPrinter.HorzSize()));
    Werte.RandUnten->setText(Millimeter(hoehe - oben - FPrinter.VertSize()));
}

void TDlgPrinterInfo::CBDruckerChange()
{
    FPrinter.SetPrinterIndex(CBDrucker->ItemIndex());
    FillValues();
}

bool TDlgPrinterInfo::Execute(TPrinter& APrinter)
{
    // The dialog is deleted on return; the result is true only when it closed with OK.
    auto dialog = std::make_unique<TDlgPrinterInfo>(APrinter, MainForm());
    dialog->FillPrinters();
    CenterFormOnMainForm(*dialog);
    return dialog->ShowModal() == mrOk;
}

bool TDlgPrinterInfo::Execute() { return Execute(Printer()); }
