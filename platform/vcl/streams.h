#pragma once

#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>
#include <type_traits>

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A byte stream with little-endian helpers for fixed-size numbers.
class TStream : public TObject {
public:
    // Reads up to count bytes; returns how many were read.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    // Writes up to count bytes; returns how many were written.
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual void SetSize(int64_t newSize) = 0;

    int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t pos) { Seek(pos, TSeekOrigin::soBeginning); }
    virtual int64_t Size();
    // Bytes between the position and the end.
    int64_t Remaining() { return Size() - Position(); }

    // Exactly count bytes or EReadError ("Stream-Lesefehler").
    void ReadBuffer(void* buffer, int64_t count);
    // Exactly count bytes or EWriteError ("Stream-Schreibfehler").
    void WriteBuffer(const void* buffer, int64_t count);

    // Copies count bytes from source's position; count 0 copies the whole
    // source from its start. Returns the bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);

    template <typename T>
    T ReadNumber()
    {
        static_assert(std::is_arithmetic_v<T>);
        unsigned char bytes[sizeof(T)];
        ReadBuffer(bytes, sizeof(T));
        return FromLittleEndian<T>(bytes);
    }

    template <typename T>
    void WriteNumber(T value)
    {
        static_assert(std::is_arithmetic_v<T>);
        unsigned char bytes[sizeof(T)];
        ToLittleEndian(value, bytes);
        WriteBuffer(bytes, sizeof(T));
    }

    QByteArray ReadBytes(int64_t count);
    void WriteBytes(const QByteArray& bytes) { WriteBuffer(bytes.constData(), bytes.size()); }

private:
    template <typename T>
    static T FromLittleEndian(const unsigned char* bytes)
    {
        using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                  std::conditional_t<sizeof(T) == 2, uint16_t,
                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        U raw = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            raw |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
        T value;
        std::memcpy(&value, &raw, sizeof(T));
        return value;
    }

    template <typename T>
    static void ToLittleEndian(T value, unsigned char* bytes)
    {
        using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                  std::conditional_t<sizeof(T) == 2, uint16_t,
                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        U raw;
        std::memcpy(&raw, &value, sizeof(T));
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<unsigned char>(raw >> (8 * i));
    }
};

// A stream over a growable block of memory.
class TMemoryStream : public TStream {
public:
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t newSize) override;
    int64_t Size() override { return FData.size(); }

    char* Memory() { return FData.data(); }
    const char* Memory() const { return FData.constData(); }
    const QByteArray& Bytes() const { return FData; }

    void Clear();
    // Bytes become the whole content, positioned at 0. The block is shared,
    // not copied; a later write copies it first.
    void SetBytes(QByteArray bytes);
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream);
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName);

private:
    QByteArray FData;
    int64_t FPosition = 0;
};

// File open modes; the share modes of the class library have no meaning here.
enum : uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmCreate = 0xFF00,
};

// A stream over a file. Opening failures raise EFOpenError, creating
// failures EFCreateError, both with the file name in the message.
class TFileStream : public TStream {
public:
    TFileStream(const QString& fileName, uint16_t mode);

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t newSize) override;
    int64_t Size() override { return FFile.size(); }

    const QString& FileName() const { return FFileName; }

private:
    QString FFileName;
    QFile FFile;
};
