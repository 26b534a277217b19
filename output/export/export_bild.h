#pragma once

// The picture of one exported page or sheet side and its file, shared by
// the JPEG export and the print-shop export.

#include <QString>

#include <cstdint>
#include <memory>

class TGPBitmap;
class TMyGraphics;

// The largest picture an export makes: 1024 MiB of 32-bit pixels.
constexpr int64_t MaxExportBildBytes = int64_t(1024) * 1024 * 1024;

// The bytes of a 32-bit picture of Width × Height pixels.
inline int64_t ExportBildBytes(int64_t Width, int64_t Height) { return Width * Height * 4; }

// A new 32-bit ARGB picture, or without alpha when Deckend (pictures that
// are cleared white and saved without transparency: the encoder then takes
// the rows as they are); an empty or too large size, or one that cannot be
// allocated, raises an exception.
std::unique_ptr<TGPBitmap> NeuesExportBild(int32_t Width, int32_t Height, bool Deckend = false);

// Saves the picture with the encoder of the file's extension (JPEG at
// quality 100, streamed from the picture's rows); a failure raises an
// exception naming the file.
void SaveExportBitmap(TGPBitmap& Bitmap, const QString& FileName);

// A drawing context on an export picture draws in tenths of a millimetre
// at the picture's resolution, with anti-aliased text and lines.
void RichteExportGraphicsEin(TMyGraphics& Graphics);
