#pragma once

// Barcodes in tests: libzint's own module rows and rasters to compare
// with, and libzbar to read drawn symbols back.

#include "platform/gdiplus/gp_bitmap.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The modules of one row of libzint's symbol for Data, true for a bar;
// empty when libzint refuses the data.
std::vector<bool> ZintRow(int Symbology, const QByteArray& Data, int Row = 0);

// The runs of a module row: each element's width in modules, bar first.
std::vector<int> Runs(const std::vector<bool>& Modules);

// Dark or light at every module centre of a row drawn from X0 at Y.
std::vector<bool> SampleModules(const TGPBitmap& Bitmap, float X0, float Module, int Count, int Y);

// Every symbol zbar finds in the bitmap (dark on light), as its text.
// MinLen2of5 lowers zbar's least length for interleaved 2 of 5.
QStringList ZbarDecode(const TGPBitmap& Bitmap, bool MinLen2of5 = false);

bool IsDark(ARGB Color);
