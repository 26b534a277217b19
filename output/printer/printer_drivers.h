#pragma once

// Where the printer class gets its printers from. A printer system lists
// the printers by name, names the default one and opens a printer: an
// opened printer (a driver) holds the device settings in a QPrinter,
// tells which papers and duplex modes the printer accepts and runs the
// pages of a job on a painter. The system's printers come through CUPS;
// after them every machine has the printer "PDF-Datei", which writes PDF
// files. A plain PDF file and a device that keeps every page as a picture
// serve tests and diagnostics and never appear among the printers.

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

class TPrinterDriver {
public:
    explicit TPrinterDriver(std::unique_ptr<QPrinter> Settings);
    virtual ~TPrinterDriver();

    TPrinterDriver(const TPrinterDriver&) = delete;
    TPrinterDriver& operator=(const TPrinterDriver&) = delete;

    // The device settings.
    QPrinter& Settings() const { return *FSettings; }
    // The duplex setting; a file output keeps it itself, as its print
    // engine does not.
    QPrinter::DuplexMode Duplex() const;
    void SetDuplex(QPrinter::DuplexMode Mode);
    // The sheet in device pixels at the printer's resolution.
    QSize SheetPixels() const;

    // The papers the printer offers, and whether it takes any other size.
    virtual QList<QPageSize> SupportedPageSizes() const;
    virtual bool SupportsCustomPageSizes() const { return true; }
    virtual QList<QPrinter::DuplexMode> SupportedDuplexModes() const;

    // A job: BeginJob opens the painter on the first page; false when the
    // device refuses.
    virtual bool BeginJob(QPainter& Canvas);
    virtual bool NewPage(QPainter& Canvas);
    virtual void EndJob(QPainter& Canvas);
    virtual void AbortJob(QPainter& Canvas);

private:
    std::unique_ptr<QPrinter> FSettings;
    QPrinter::DuplexMode FFileDuplex = QPrinter::DuplexNone;
};

class TPrinterSystem {
public:
    virtual ~TPrinterSystem() = default;

    virtual QStringList PrinterNames() const = 0;
    // Empty when the system names no default printer.
    virtual QString DefaultPrinterName() const = 0;
    // Null when the printer offers no device settings.
    virtual std::unique_ptr<TPrinterDriver> OpenPrinter(const QString& Name) const = 0;
};

// The printers of the system, through CUPS.
class TCupsPrinterSystem : public TPrinterSystem {
public:
    QStringList PrinterNames() const override;
    QString DefaultPrinterName() const override;
    std::unique_ptr<TPrinterDriver> OpenPrinter(const QString& Name) const override;
};

// Prints into a PDF file.
class TPdfPrinterDriver : public TPrinterDriver {
public:
    explicit TPdfPrinterDriver(const QString& FileName);
};

// The printer "PDF-Datei": the DIN papers A5 to A2 and SR A3 in both
// orientations, no margins, 600 dpi, two-sided printing by hand only. A
// job needs a file name; the jobs after the first of the same name go to
// numbered files beside it ("Kalender-2.pdf", …), so that the back sides
// printed by hand do not overwrite the fronts.
class TPdfDateiDriver : public TPdfPrinterDriver {
public:
    TPdfDateiDriver();

    // The file of the next jobs; empty: none, a job is refused.
    void SetDateiName(const QString& FileName);
    const QString& DateiName() const { return FDateiName; }

    QList<QPageSize> SupportedPageSizes() const override;
    bool SupportsCustomPageSizes() const override { return false; }
    QList<QPrinter::DuplexMode> SupportedDuplexModes() const override { return {QPrinter::DuplexNone}; }
    bool BeginJob(QPainter& Canvas) override;

private:
    QString FDateiName;
    int FJobs = 0;
};

// The name of the printer that writes PDF files.
QString PdfDateiDruckerName();

// The printers of another system with the printer "PDF-Datei" after them.
// The default printer is the other system's; when it names none, its last
// printer, and "PDF-Datei" only when it has no printer at all.
class TMitPdfDateiSystem : public TPrinterSystem {
public:
    explicit TMitPdfDateiSystem(std::unique_ptr<TPrinterSystem> Basis);

    QStringList PrinterNames() const override;
    QString DefaultPrinterName() const override;
    std::unique_ptr<TPrinterDriver> OpenPrinter(const QString& Name) const override;

private:
    std::unique_ptr<TPrinterSystem> FBasis;
};

// Renders every page into a picture at the given resolution (white paper,
// full sheet); the pictures of the last job stay readable. The duplex
// modes it accepts are given; by default only one-sided printing.
class TImagePrinterDriver : public TPrinterDriver {
public:
    explicit TImagePrinterDriver(int Resolution,
                                 QList<QPrinter::DuplexMode> DuplexModes = {QPrinter::DuplexNone});

    QList<QPrinter::DuplexMode> SupportedDuplexModes() const override { return FDuplexModes; }
    bool BeginJob(QPainter& Canvas) override;
    bool NewPage(QPainter& Canvas) override;
    void EndJob(QPainter& Canvas) override;
    void AbortJob(QPainter& Canvas) override;

    const std::vector<QImage>& Pages() const { return FPages; }

private:
    bool StartPage(QPainter& Canvas);

    QList<QPrinter::DuplexMode> FDuplexModes;
    std::vector<QImage> FPages;
    QImage FPage;
};

// A fixed list of printers made by the given functions (a null function
// or a null result: a printer without device settings).
class TListedPrinterSystem : public TPrinterSystem {
public:
    using TOpen = std::function<std::unique_ptr<TPrinterDriver>()>;
    struct TEntry {
        QString Name;
        TOpen Open;
    };

    TListedPrinterSystem(std::vector<TEntry> Entries, QString DefaultName);

    QStringList PrinterNames() const override;
    QString DefaultPrinterName() const override { return FDefaultName; }
    std::unique_ptr<TPrinterDriver> OpenPrinter(const QString& Name) const override;

private:
    std::vector<TEntry> FEntries;
    QString FDefaultName;
};
