#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>
#include <utility>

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
ZK_EXCEPTION_KIND(EInvalidOp, Exception)
ZK_EXCEPTION_KIND(EOutOfMemory, Exception)
ZK_EXCEPTION_KIND(EOutOfResources, EOutOfMemory)
ZK_EXCEPTION_KIND(EPrinter, Exception)
ZK_EXCEPTION_KIND(EInvalidGraphic, Exception)
ZK_EXCEPTION_KIND(EResNotFound, Exception)
ZK_EXCEPTION_KIND(EInvalidOperation, Exception)
// A masked edit's text that does not fill its mask or is no valid value.
ZK_EXCEPTION_KIND(EDBEditError, Exception)
// A grid operation its state does not allow.
ZK_EXCEPTION_KIND(EInvalidGridOperation, Exception)

#undef ZK_EXCEPTION_KIND

// A failed call of an operating-system service, with its error code.
class EOSError : public Exception {
public:
    EOSError(QString message, uint32_t errorCode) : Exception(std::move(message)), FErrorCode(errorCode) {}
    uint32_t ErrorCode() const { return FErrorCode; }

private:
    uint32_t FErrorCode;
};

// Raises EOSError for errorCode ("Systemfehler. Code: n." and the code's
// text), or the unknown-failure text for code 0.
[[noreturn]] void RaiseLastOSError(uint32_t errorCode);

// The class library's German message texts used by more than one unit.
namespace vcl_messages {
inline const char* const SReadError = "Stream-Lesefehler";
inline const char* const SWriteError = "Stream-Schreibfehler";
inline const char* const SFOpenError = "Datei %1 kann nicht geöffnet werden";
inline const char* const SFCreateError = "Datei %1 kann nicht erstellt werden";
inline const char* const SListIndexError = "Listenindex überschreitet das Maximum (%1)";
inline const char* const SListIndexOutOfRange = "Listenindex außerhalb des gültigen Bereichs (%1)";
inline const char* const SInsertLineError = "Zeile kann nicht eingefügt werden";
inline const char* const SDuplicateString = "Stringliste erlaubt keine Duplikate";
inline const char* const SSortedListError = "Operation bei sortierten Stringlisten nicht erlaubt";
inline const char* const SDateEncodeError = "Ungültiges Argument für Datumscodierung";
inline const char* const STimeEncodeError = "Ungültiges Argument für Zeitcodierung";
inline const char* const SInvalidOp = "Ungültige Gleitkommaoperation";
inline const char* const SOutOfMemory = "Zu wenig Arbeitsspeicher";
inline const char* const SInvalidFormat = "Format '%1' ungültig oder nicht kompatibel mit Argument";
inline const char* const SArgumentMissing = "Kein Argument für Format '%1'";
inline const char* const SInvalidBitmap = "Bitmap ist ungültig";
inline const char* const SUnknownExtension = "Unbekannte Bilddateierweiterung (.%1)";
inline const char* const SResNotFound = "Ressource %1 nicht gefunden";
inline const char* const SOSError = "Systemfehler. Code: %1.\n%2";
inline const char* const SMaskEditErr = "Ungültiger Eingabewert. Benutzen Sie die Esc-Taste, um die Änderungen rückgängig zu machen";
inline const char* const SUnkOSError = "Ein Aufruf einer Betriebssystemfunktion ist fehlgeschlagen";
}  // namespace vcl_messages
