#include "output/printer/printer_drivers.h"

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
    FSettings->setFullPage(true);
}

TPrinterDriver::~TPrinterDriver() = default;

QPrinter::DuplexMode TPrinterDriver::Duplex() const
{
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
    const int dpi = FSettings->resolution() > 0 ? FSettings->resolution() : 300;
    const QSizeF mm = FSettings->pageLayout().fullRect(QPageLayout::Millimeter).size();
    return QSize(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi));
}

QList<QPageSize> TPrinterDriver::SupportedPageSizes() const
{
    QList<QPageSize> sizes;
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

// ---------------------------------------------------------------- pictures

TImagePrinterDriver::TImagePrinterDriver(int Resolution, QList<QPrinter::DuplexMode> DuplexModes)
    : TPrinterDriver(FilePrinter(QPrinter::PdfFormat)), FDuplexModes(std::move(DuplexModes))
{
    Settings().setResolution(Resolution);
    Settings().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool TImagePrinterDriver::StartPage(QPainter& Canvas)
{
    const int dpi = Settings().resolution();
    FPage = QImage(SheetPixels(), QImage::Format_RGB32);
    if (FPage.isNull())
        return false;
    const int dotsPerMeter = qRound(dpi / 0.0254);
    FPage.setDotsPerMeterX(dotsPerMeter);
    FPage.setDotsPerMeterY(dotsPerMeter);
    FPage.fill(Qt::white);
    return Canvas.begin(&FPage);
}

bool TImagePrinterDriver::BeginJob(QPainter& Canvas)
{
    FPages.clear();
    return StartPage(Canvas);
}

bool TImagePrinterDriver::NewPage(QPainter& Canvas)
{
    Canvas.end();
    FPages.push_back(FPage);
    return StartPage(Canvas);
}

void TImagePrinterDriver::EndJob(QPainter& Canvas)
{
    Canvas.end();
    FPages.push_back(FPage);
    FPage = QImage();
}

void TImagePrinterDriver::AbortJob(QPainter& Canvas)
{
    Canvas.end();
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
        if (entry.Name == Name)
            return entry.Open ? entry.Open() : nullptr;
    }
    return nullptr;
}
