#pragma once

// RTF into and out of the rich edit's document. Reading goes through the
// program's RTF reader; writing uses only the words that reader knows.

#include <QByteArray>
#include <QTextCharFormat>

#include <cstdint>

class QTextDocument;

// Replaces the document's content; false (and nothing changed) for a text
// that is no RTF.
bool ReadRichRTF(QTextDocument& Document, const QByteArray& RTF, int32_t Dpi);
// Default gives what the fragments leave unset.
QByteArray WriteRichRTF(const QTextDocument& Document, const QTextCharFormat& Default);
