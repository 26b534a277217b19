#pragma once

// A printer over one named device made by the test: the pictures of a
// page device, a PDF file, or a printer without device settings.

#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"

#include <QImage>

#include <memory>

struct ImagePrinter {
    explicit ImagePrinter(int Dpi, QList<QPrinter::DuplexMode> Duplex = {QPrinter::DuplexNone})
    {
        std::vector<TListedPrinterSystem::TEntry> entries;
        entries.push_back({QStringLiteral("Bild"), [this, Dpi, Duplex] {
                               auto driver = std::make_unique<TImagePrinterDriver>(Dpi, Duplex);
                               Driver = driver.get();
                               return std::unique_ptr<TPrinterDriver>(std::move(driver));
                           }});
        P = std::make_unique<TPrinter>(true, std::make_unique<TListedPrinterSystem>(std::move(entries), QString()));
    }

    const QImage& Page(size_t Index) const { return Driver->Pages().at(Index); }

    TImagePrinterDriver* Driver = nullptr;
    std::unique_ptr<TPrinter> P;
};

inline bool IsWhite(const QImage& Image, int X, int Y)
{
    return Image.pixel(X, Y) == 0xFFFFFFFF;
}
