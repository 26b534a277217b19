/*
 * Provides the printer drivers and printer systems behind TPrinter. A driver owns a QPrinter with
 * the device settings and runs a job on one painter: BeginJob, NewPage for each further page, then
 * EndJob or AbortJob. The CUPS driver reports what QPrinterInfo says of its printer; the PDF
 * drivers write files, and TPdfDateiDriver numbers the files of repeated jobs. TMitPdfDateiSystem
 * adds that PDF printer after the printers of another system, the image driver keeps each page as
 * a QImage, and the listed system maps fixed names to factory functions.
 */
#include "output/printer/printer_drivers.h"

#include "document/sheet_sizes.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

namespace {

// A printer of the system: what it accepts is what CUPS reports of it.
class TCupsPrinterDriver : public TPrinterDriver {
public:
    explicit TCupsPrinterDriver(const QPrinterInfo& Info)
        : TPrinterDriver(std::make_unique<QPrinter>(Info, QPrinter::HighResolution)), FInfo(Info)
    {
    }

    QList<QPageSize> SupportedPageSizes() const override { return FInfo.supportedPageSizes(); }
    bool SupportsCustomPageSizes() const override { return FInfo.supportsCustomPageSizes(); }
    QList<QPrinter::DuplexMode> SupportedDuplexModes() const override { return FInfo.supportedDuplexModes(); }

private:
    QPrinterInfo FInfo;
};

std::unique_ptr<QPrinter> FilePrinter(QPrinter::OutputFormat Format)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(Format);
    return printer;
}

}  // namespace

// ---------------------------------------------------------------- driver

TPrinterDriver::TPrinterDriver(std::unique_ptr<QPrinter> Settings) : FSettings(std::move(Settings))
{
    // Coordinates then start at the paper's corner instead of the printable area.
    FSettings->setFullPage(true);
}

TPrinterDriver::~TPrinterDriver() = default;

QPrinter::DuplexMode TPrinterDriver::Duplex() const
{
    // The PDF drivers and the image driver all use PdfFormat, so for them the mode lives in
    // FFileDuplex.
    return FSettings->outputFormat() == QPrinter::PdfFormat ? FFileDuplex : FSettings->duplex();
}

void TPrinterDriver::SetDuplex(QPrinter::DuplexMode Mode)
{
    if (FSettings->outputFormat() == QPrinter::PdfFormat)
        FFileDuplex = Mode;
    else
        FSettings->setDuplex(Mode);
}

// From the millimetres of the page size: its points lose up to a pixel.
QSize TPrinterDriver::SheetPixels() const
{
    // Without a positive resolution 300 dpi is assumed. A4 at 600 dpi: 210 / 25.4 * 600 = 4960.6
    // and 297 → 7015.7, so 4961 x 7016.
    const int dpi = FSettings->resolution() > 0 ? FSettings->resolution() : 300;
    const QSizeF mm = FSettings->pageLayout().fullRect(QPageLayout::Millimeter).size();
    return QSize(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi));
}

QList<QPageSize> TPrinterDriver::SupportedPageSizes() const
{
    QList<QPageSize> sizes;
    // Every predefined id up to LastPageSize inclusive, except Custom.
    for (int id = 0; id < QPageSize::LastPageSize + 1; ++id) {
        if (id != QPageSize::Custom)
            sizes.append(QPageSize(QPageSize::PageSizeId(id)));
    }
    return sizes;
}

QList<QPrinter::DuplexMode> TPrinterDriver::SupportedDuplexModes() const
{
    return {QPrinter::DuplexNone, QPrinter::DuplexLongSide, QPrinter::DuplexShortSide};
}

bool TPrinterDriver::BeginJob(QPainter& Canvas)
{
    return Canvas.begin(FSettings.get());
}

bool TPrinterDriver::NewPage(QPainter&)
{
    return FSettings->newPage();
}

void TPrinterDriver::EndJob(QPainter& Canvas)
{
    Canvas.end();
}

void TPrinterDriver::AbortJob(QPainter& Canvas)
{
    // The print run is aborted before the painter is ended.
    FSettings->abort();
    Canvas.end();
}

// ---------------------------------------------------------------- CUPS

QStringList TCupsPrinterSystem::PrinterNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString TCupsPrinterSystem::DefaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<TPrinterDriver> TCupsPrinterSystem::OpenPrinter(const QString& Name) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(Name);
    // An unknown name, or settings that turn out invalid, yield null.
    if (info.isNull())
        return nullptr;
    auto driver = std::make_unique<TCupsPrinterDriver>(info);
    if (!driver->Settings().isValid())
        return nullptr;
    return driver;
}

// ---------------------------------------------------------------- PDF

TPdfPrinterDriver::TPdfPrinterDriver(const QString& FileName) : TPrinterDriver(FilePrinter(QPrinter::PdfFormat))
{
    Settings().setOutputFileName(FileName);
}

// ---------------------------------------------------------------- PDF-Datei

TPdfDateiDriver::TPdfDateiDriver() : TPdfPrinterDriver(QString())
{
    // Defaults until a page size is chosen: 600 dpi, A4, no margins.
    Settings().setResolution(600);
    Settings().setPageSize(QPageSize(QPageSize::A4));
    Settings().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void TPdfDateiDriver::SetDateiName(const QString& FileName)
{
    FDateiName = FileName;
    // The counter restarts, so the first job of a new name writes to that name itself.
    FJobs = 0;
}

// A5 to A2 by their paper codes, SR A3 at the size of the sheet table.
QList<QPageSize> TPdfDateiDriver::SupportedPageSizes() const
{
    const TSheetSizeInfo& sra3 = SheetSizes[ssDIN_SRA3];
    // The sheet table's Width and Height are divided by 10 and taken as millimetres; ExactMatch
    // keeps the size from being snapped to a standard one.
    return {QPageSize(QPageSize::A5), QPageSize(QPageSize::A4), QPageSize(QPageSize::A3), QPageSize(QPageSize::A2),
            QPageSize(QSizeF(sra3.Width / 10.0, sra3.Height / 10.0), QPageSize::Millimeter,
                      QString::fromUtf8(sra3.Name), QPageSize::ExactMatch)};
}

bool TPdfDateiDriver::BeginJob(QPainter& Canvas)
{
    if (FDateiName.isEmpty())
        return false;
    // Counted before naming: a second job of "/tmp/Kalender.pdf" writes "/tmp/Kalender-2.pdf";
    // completeBaseName keeps inner dots, so "a.b.pdf" becomes "a.b-2.pdf", and a name without
    // suffix just gets "-2".
    ++FJobs;
    QString datei = FDateiName;
    if (FJobs > 1) {
        const QFileInfo info(FDateiName);
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        datei = info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1").arg(FJobs) + suffix);
    }
    Settings().setOutputFileName(datei);
    return TPdfPrinterDriver::BeginJob(Canvas);
}

QString PdfDateiDruckerName()
{
    return QStringLiteral("PDF-Datei");
}

TMitPdfDateiSystem::TMitPdfDateiSystem(std::unique_ptr<TPrinterSystem> Basis) : FBasis(std::move(Basis)) {}

QStringList TMitPdfDateiSystem::PrinterNames() const
{
    // The PDF printer always comes last.
    return FBasis->PrinterNames() << PdfDateiDruckerName();
}

QString TMitPdfDateiSystem::DefaultPrinterName() const
{
    const QString name = FBasis->DefaultPrinterName();
    if (!name.isEmpty())
        return name;
    const QStringList andere = FBasis->PrinterNames();
    // With no default, the base system's last printer is chosen.
    return andere.isEmpty() ? PdfDateiDruckerName() : andere.constLast();
}

std::unique_ptr<TPrinterDriver> TMitPdfDateiSystem::OpenPrinter(const QString& Name) const
{
    // Checked first, so a base printer of the same name is never opened.
    if (Name == PdfDateiDruckerName())
        return std::make_unique<TPdfDateiDriver>();
    return FBasis->OpenPrinter(Name);
}

// ---------------------------------------------------------------- pictures

TImagePrinterDriver::TImagePrinterDriver(int Resolution, QList<QPrinter::DuplexMode> DuplexModes)
    : TPrinterDriver(FilePrinter(QPrinter::PdfFormat)), FDuplexModes(std::move(DuplexModes))
{
    // The QPrinter only supplies the page layout and resolution for SheetPixels; the painter draws
    // on FPage, never on the printer.
    Settings().setResolution(Resolution);
    Settings().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool TImagePrinterDriver::StartPage(QPainter& Canvas)
{
    const int dpi = Settings().resolution();
    // A null image, e.g. when the allocation fails, makes the page, and with it the job, fail.
    FPage = QImage(SheetPixels(), QImage::Format_RGB32);
    if (FPage.isNull())
        return false;
    // 600 dpi gives 23622 dots per metre.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    FPage.setDotsPerMeterX(dotsPerMeter);
    FPage.setDotsPerMeterY(dotsPerMeter);
    FPage.fill(Qt::white);
    return Canvas.begin(&FPage);
}

bool TImagePrinterDriver::BeginJob(QPainter& Canvas)
{
    // Pages of the previous job stay readable until here.
    FPages.clear();
    return StartPage(Canvas);
}

bool TImagePrinterDriver::NewPage(QPainter& Canvas)
{
    Canvas.end();
    // The finished page is stored before StartPage replaces FPage with a fresh one.
    FPages.push_back(FPage);
    return StartPage(Canvas);
}

void TImagePrinterDriver::EndJob(QPainter& Canvas)
{
    Canvas.end();
    FPages.push_back(FPage);
    // Afterwards only FPages holds the job's pages.
    FPage = QImage();
}

void TImagePrinterDriver::AbortJob(QPainter& Canvas)
{
    Canvas.end();
    // Pages finished before the abort stay in FPages; only the current one is dropped.
    FPage = QImage();
}

// ---------------------------------------------------------------- listed

TListedPrinterSystem::TListedPrinterSystem(std::vector<TEntry> Entries, QString DefaultName)
    : FEntries(std::move(Entries)), FDefaultName(std::move(DefaultName))
{
}

QStringList TListedPrinterSystem::PrinterNames() const
{
    QStringList names;
    for (const TEntry& entry : FEntries)
        names.append(entry.Name);
    return names;
}

std::unique_ptr<TPrinterDriver> TListedPrinterSystem::OpenPrinter(const QString& Name) const
{
    for (const TEntry& entry : FEntries) {
        // The first entry of that name wins; a null Open gives null.
        if (entry.Name == Name)
            return entry.Open ? entry.Open() : nullptr;
    }
    return nullptr;
}
