/*
 * Implements RC4 scrambling for TCryptClass. The key is the MD5 digest of the password, and the
 * same keystream pass both encrypts and decrypts a memory stream in place, because XOR with an
 * identical keystream undoes itself.
 */
#include "output/online/crypt_stuff.h"

#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/streams.h"

#include <QCryptographicHash>

#include <array>
#include <cstdint>
#include <utility>

void RC4Crypt(const QByteArray& Key, char* Data, qsizetype Count)
{
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[size_t(i)] = uint8_t(i);
    const qsizetype length = Key.size();
    // An empty key leaves Data unchanged.
    if (length == 0)
        return;
    uint8_t j = 0;
    // Key scheduling: the key repeats over the 256 state bytes, and uint8_t arithmetic wraps every
    // sum modulo 256.
    for (int i = 0; i < 256; ++i) {
        j = uint8_t(j + s[size_t(i)] + uint8_t(Key[i % length]));
        std::swap(s[size_t(i)], s[j]);
    }
    uint8_t a = 0;
    uint8_t b = 0;
    for (qsizetype n = 0; n < Count; ++n) {
        a = uint8_t(a + 1);
        b = uint8_t(b + s[a]);
        std::swap(s[a], s[b]);
        Data[n] = char(uint8_t(Data[n]) ^ s[uint8_t(s[a] + s[b])]);
    }
}

TCryptClass::TCryptClass(const QByteArray& Password)
    : FKey(QCryptographicHash::hash(Password, QCryptographicHash::Md5))
{
}

TCryptClass::TCryptClass(const QString& Password) : TCryptClass(StringToAnsi(Password)) {}

void TCryptClass::CryptMemoryStream(TMemoryStream& MemStream) const
{
    RC4Crypt(FKey, MemStream.Memory(), qsizetype(MemStream.Size()));
}

void TCryptClass::DecryptMemoryStream(TMemoryStream& MemStream) const
{
    CryptMemoryStream(MemStream);
}
