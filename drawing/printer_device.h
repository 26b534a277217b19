#pragma once

// What a drawing context needs of the program's printer: the painter on
// its device (the printer creates it on first use and sets its scaling
// mapping on it before anything is drawn) and its horizontal resolution.
// The printer class of the output subsystem implements it.

#include <cstdint>

class QPainter;

class TPrinterDevice {
public:
    virtual ~TPrinterDevice() = default;

    // The printer's canvas; the printer keeps it.
    virtual QPainter* Canvas() = 0;
    // Horizontal dots per inch.
    virtual int32_t LogPixelsX() const = 0;
};
