#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file all or nothing: the bytes go to a temporary file in the
// same folder, which is then renamed over the old one. Raises
// EFCreateError when the file cannot be created, EWriteError when writing
// or renaming fails; the old file is then untouched.
void SpeichereDateiSicher(const QString& Pfad, const QByteArray& Daten);
