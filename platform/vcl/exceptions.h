#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The program's exceptions: each carries the German message shown to the user.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& message);
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

#define ZK_EXCEPTION_KIND(Name, Base)                 \
    class Name : public Base {                        \
    public:                                           \
        using Base::Base;                             \
    };

ZK_EXCEPTION_KIND(EStreamError, Exception)
ZK_EXCEPTION_KIND(EReadError, EStreamError)
ZK_EXCEPTION_KIND(EWriteError, EStreamError)
ZK_EXCEPTION_KIND(EFileStreamError, EStreamError)
ZK_EXCEPTION_KIND(EFOpenError, EFileStreamError)
ZK_EXCEPTION_KIND(EFCreateError, EFileStreamError)
ZK_EXCEPTION_KIND(EListError, Exception)
ZK_EXCEPTION_KIND(EStringListError, EListError)
ZK_EXCEPTION_KIND(EConvertError, Exception)
ZK_EXCEPTION_KIND(EOutOfMemory, Exception)
ZK_EXCEPTION_KIND(EPrinter, Exception)
ZK_EXCEPTION_KIND(EInvalidGraphic, Exception)
ZK_EXCEPTION_KIND(EResNotFound, Exception)

#undef ZK_EXCEPTION_KIND

// The class library's German message texts used by more than one unit.
namespace vcl_messages {
inline const char* const SReadError = "Stream-Lesefehler";
inline const char* const SWriteError = "Stream-Schreibfehler";
inline const char* const SFOpenError = "Datei %1 kann nicht geöffnet werden";
inline const char* const SFCreateError = "Datei %1 kann nicht erstellt werden";
inline const char* const SListIndexError = "Listenindex überschreitet das Maximum (%1)";
inline const char* const SDuplicateString = "Stringliste erlaubt keine Duplikate";
inline const char* const SSortedListError = "Operation bei sortierten Stringlisten nicht erlaubt";
inline const char* const SDateEncodeError = "Ungültiges Argument für Datumscodierung";
inline const char* const STimeEncodeError = "Ungültiges Argument für Zeitcodierung";
inline const char* const SOutOfMemory = "Zu wenig Arbeitsspeicher";
inline const char* const SInvalidFormat = "Format '%1' ungültig oder nicht kompatibel mit Argument";
inline const char* const SArgumentMissing = "Kein Argument für Format '%1'";
inline const char* const SUnknownExtension = "Unbekannte Bilddateierweiterung (.%1)";
inline const char* const SResNotFound = "Ressource %1 nicht gefunden";
}  // namespace vcl_messages
