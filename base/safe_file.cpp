#include "base/safe_file.h"

#include "platform/vcl/exceptions.h"

#include <QSaveFile>

void SpeichereDateiSicher(const QString& Pfad, const QByteArray& Daten)
{
    QSaveFile datei(Pfad);
    datei.setDirectWriteFallback(false);
    // Unbuffered: QSaveFile notices only failures of its own writes, not
    // those of a buffer flushed on commit, and would then rename a
    // truncated file over the old one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(Pfad));
    // Without commit the temporary file is removed and the old one stays.
    if (datei.write(Daten) != Daten.size() || !datei.commit())
        throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
}
