#pragma once

// The scrambling of the gallery's picture containers: RC4 under a key
// derived from a password. It only keeps the pictures from lying open on
// the server; their integrity comes from HTTPS.

#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QString>

class TMemoryStream;

// RC4 of Data in place under Key (1 to 256 bytes); the key's state starts
// anew at every call, so the same call decrypts again.
void RC4Crypt(const QByteArray& Key, char* Data, qsizetype Count);

class TCryptClass : public TObject {
public:
    // The key is the 16-byte MD5 digest of the password's bytes.
    explicit TCryptClass(const QByteArray& Password);
    // The password as Windows-1252 bytes.
    explicit TCryptClass(const QString& Password);

    void CryptMemoryStream(TMemoryStream& MemStream) const;
    void DecryptMemoryStream(TMemoryStream& MemStream) const;

    const QByteArray& Key() const { return FKey; }

private:
    QByteArray FKey;
};
