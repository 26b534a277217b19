#pragma once

#include <QByteArray>
#include <QString>

// The program's ANSI code page is Windows-1252 (German). Bytes 0x80..0x9F
// carry the typographic characters (euro sign, quotes, dashes); the five
// unassigned ones decode to the control character of the same number.
QString AnsiToString(const QByteArray& bytes);

// Characters outside Windows-1252 become '?'.
QByteArray StringToAnsi(const QString& text);

// Whether every character of text exists in Windows-1252.
bool IsAnsiText(const QString& text);
