/*
 * Shared fixtures for the filter chain tests. They provide a test effect registered under
 * bft_Inverse, helpers that write records to bytes and read them back, helpers that make
 * two-colour pictures, encode them and store them in a temporary directory, and a builder for
 * picture records in older layouts. ChainTest sets up the shared drawing state and the image cache
 * before each test and shuts them down in reverse order. A TTestEffekte object must live as long
 * as the effect is looked up, because its destructor registers an empty maker.
 */
#pragma once

// Pictures, records and a test effect for the filter chain tests.

#include "base/filer.h"
#include "drawing/gp_shared.h"
#include "pictures/bild_filter.h"
#include "pictures/bild_stages.h"
#include "pictures/image_cache.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

namespace chain_tests {

// Inverts red, green and blue in place; its parameter travels in the record.
class TTestEffekt : public TBildFilterBasis {
public:
    explicit TTestEffekt(TImageInfos* Parent) : TBildFilterBasis(bft_Inverse, Parent) {}
    // Only Wert is read; the version argument is ignored.
    void Read(TReader& Reader, int32_t) override { Wert = Reader.ReadInteger(); }
    void Write(TWriter& Writer) const override
    {
        TBildFilterBasis::Write(Writer);
        Writer.WriteInteger(Wert);
    }
    // Each pixel is XORed with 0x00FFFFFF, which flips every colour bit and keeps alpha, so
    // 0xFF102030 becomes 0xFFEFDFCF. The source bitmap is changed in place and then returned.
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override
    {
        for (uint32_t y = 0; y < Source->GetHeight(); ++y)
            for (uint32_t x = 0; x < Source->GetWidth(); ++x) {
                ARGB c = 0;
                Source->GetPixel(int32_t(x), int32_t(y), c);
                Source->SetPixel(int32_t(x), int32_t(y), c ^ 0x00FFFFFF);
            }
        return Source;
    }
    // The static_cast is unchecked, so Source must really be a TTestEffekt.
    void Assign(const TBildFilterBasis& Source) override
    {
        TBildFilterBasis::Assign(Source);
        Wert = static_cast<const TTestEffekt&>(Source).Wert;
    }
    // The clone gets the same parent, and through Assign it gets the base fields and Wert.
    std::unique_ptr<TBildFilterBasis> Clone() const override
    {
        auto clone = std::make_unique<TTestEffekt>(Parent());
        clone->Assign(*this);
        return clone;
    }
    // Wert stays 7 until Read or Assign replaces it.
    int32_t Wert = 7;
};

// Registers the test effect for the kind of TTestEffekt while it lives.
class TTestEffekte {
public:
    TTestEffekte()
    {
        // The first maker builds an effect with default values. The second builds one and fills it
        // from a reader and version. The third slot is left null.
        RegisterEffektMaker(bft_Inverse, {[](TImageInfos* p) { return std::make_unique<TTestEffekt>(p); },
                                          [](TImageInfos* p, TReader& r, int32_t v) {
                                              auto e = std::make_unique<TTestEffekt>(p);
                                              e->Read(r, v);
                                              return e;
                                          },
                                          nullptr});
    }
    // Registering an empty maker on destruction keeps the test effect from being found in later
    // tests.
    ~TTestEffekte() { RegisterEffektMaker(bft_Inverse, {}); }
};

inline QByteArray Written(const std::function<void(TWriter&)>& Write)
{
    TMemoryStream stream;
    {
        // The writer lives in its own block, so it is destroyed before the stream's bytes are
        // taken.
        TWriter writer(stream);
        Write(writer);
    }
    return stream.Bytes();
}

// A reader over bytes, with its stream.
struct TBytesReader {
    explicit TBytesReader(const QByteArray& Bytes)
    {
        Stream.Write(Bytes.constData(), Bytes.size());
        // The stream is rewound so the reader starts at the first written byte. AtEnd is true once
        // the reader has consumed every byte, which lets a test check that a read took exactly one
        // record.
        Stream.Seek(0, TSeekOrigin::soBeginning);
        Reader = std::make_unique<TReader>(Stream);
    }
    bool AtEnd() { return Reader->Position() == Stream.Size(); }
    TMemoryStream Stream;
    std::unique_ptr<TReader> Reader;
};

// A picture of W × H: the left half Left, the right half Right.
inline QImage TwoColours(int W, int H, QRgb Left, QRgb Right)
{
    // x < W / 2 gives the middle column of an odd width to Right: with W = 5, columns 0 and 1 are
    // Left and columns 2 to 4 are Right.
    QImage image(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, x < W / 2 ? Left : Right);
    return image;
}

inline QByteArray Encoded(const QImage& Image, const char* Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of save is not checked; a format that can't be written leaves the array empty.
    Image.save(&buffer, Format);
    return bytes;
}

inline QString SaveFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes)
{
    // The file is written into Dir, so it disappears with the test's temporary directory. The
    // results of open and write are not checked.
    const QString path = Dir.filePath(Name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Bytes);
    return path;
}

inline ARGB PixelAt(const TGPBitmap& Bitmap, int32_t X, int32_t Y)
{
    ARGB c = 0;
    Bitmap.GetPixel(X, Y, c);
    return c;
}

struct TOldRecord {
    int32_t Version;
    bool Transparenz;
    int32_t Kontrast;
};

// The fixed picture record of a layout of version V, with a section of the
// picture, a framed and filled output and the given transparency, contrast
// and older effect.
inline QByteArray OldRecord(int32_t V, bool Transparenz, int32_t Kontrast, int32_t EffektTyp = 0,
                            int32_t Staerke = 0)
{
    // Fields are added by version. From 26 there is a leading integer, and from 8 a flag and two
    // strings. Below 13 come an integer width and class-library colours; from 13 a float width and
    // ARGB colours. From 3 come the section and transparency. Up to 16 there is one class-library
    // colour; after that an ARGB colour and 9. From 13 comes a contrast block with Kontrast
    // fourth, from 17 an extra 255, and from 8 the effect type and strength.
    return Written([&](TWriter& w) {
        if (V >= 8) {
            if (V >= 26)
                w.WriteInteger(1);
            w.WriteBoolean(false);
            w.WriteString(QString());
            w.WriteString(QString());
        }
        w.WriteInteger(int32_t(iosFullWidth));
        w.WriteBoolean(true);
        w.WriteInteger(2);
        w.WriteBoolean(true);
        if (V < 13) {
            w.WriteInteger(3);
            w.WriteInteger(0x0000FF);  // red as a class-library colour
            w.WriteBoolean(true);
            w.WriteInteger(0x00FF00);
        } else {
            w.WriteFloat(3.0);
            w.WriteInteger(int64_t(0xFFFF0000));
            w.WriteBoolean(true);
            w.WriteInteger(int64_t(0xFF00FF00));
        }
        if (V >= 3) {
            w.WriteBoolean(false);
            // The four section values follow the flag that comes before them.
            for (int32_t v : {10, 20, 110, 70})
                w.WriteInteger(v);
            w.WriteBoolean(Transparenz);
        }
        w.WriteBoolean(false);
        if (V <= 16) {
            w.WriteInteger(0xFF0000);  // blue as a class-library colour
        } else {
            w.WriteInteger(int64_t(0xFF0000FF));
            w.WriteInteger(9);
        }
        if (V >= 13) {
            w.WriteBoolean(false);
            for (int32_t v : {0, 0, 0, Kontrast, 0, 256})
                w.WriteInteger(v);
        }
        if (V >= 17)
            w.WriteInteger(255);
        if (V >= 8) {
            w.WriteInteger(EffektTyp);
            w.WriteInteger(Staerke);
        }
    });
}

// The picture store for one test.
class ChainTest : public ::testing::Test {
protected:
    // The image cache is started after the shared drawing state and shut down before it.
    void SetUp() override
    {
        InitGPShared();
        InitImageCache();
    }
    void TearDown() override
    {
        DoneImageCache();
        DoneGPShared();
    }
    // Each test gets a new temporary directory, which is removed with the fixture.
    QTemporaryDir Dir;
};

}  // namespace chain_tests
