#pragma once

#include <QString>

#include <cstdint>

// Clipboard formats registered by name. A name gets a stable number for the
// run (from 0xC000 up, as registered formats are numbered); the clipboard
// carries the data under a MIME type of that name.
uint32_t RegisterClipboardFormat(const QString& name);

// The MIME type of a registered format; empty for an unknown number.
QString ClipboardFormatMimeType(uint32_t format);

// The standard formats the program uses: a bitmap, a metafile picture and
// the shell's list of file names.
constexpr uint16_t CF_BITMAP = 2;
constexpr uint16_t CF_METAFILEPICT = 3;
constexpr uint16_t CF_HDROP = 15;
