/*
 * Tests GIF loading and saving, the registration of picture formats, and the preview picture read
 * from the head of a layout file. The GIFs are built in memory with giflib through a write
 * callback. The layout heads are written with TWriter in the field order that the preview loader
 * reads. The suite sets up the shared drawing support once for all tests.
 */
#include "pictures/gif_image.h"
#include "pictures/picture_formats.h"
#include "pictures/preview_image.h"

#include "base/filer.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_shared.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <gif_lib.h>

#include <optional>

namespace {

// The encoders the GIF class saves with are looked up at start-up.
class GifPreviewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitGPShared(); }
    static void TearDownTestSuite() { DoneGPShared(); }
};

int SchreibeGif(GifFileType* Gif, const GifByteType* Daten, int Anzahl)
{
    // UserData holds the QByteArray passed to EGifOpen. Returning the full count tells giflib that
    // every byte was written.
    static_cast<QByteArray*>(Gif->UserData)->append(reinterpret_cast<const char*>(Daten), Anzahl);
    return Anzahl;
}

// A 4 x 3 GIF of two frames: the first red, the second blue.
QByteArray ZweiBilderGif()
{
    QByteArray bytes;
    int fehler = 0;
    GifFileType* gif = EGifOpen(&bytes, SchreibeGif, &fehler);
    EGifSetGifVersion(gif, true);
    GifColorType farben[2] = {{255, 0, 0}, {0, 0, 255}};
    ColorMapObject* palette = GifMakeMapObject(2, farben);
    // Defines a 4 x 3 screen with background index 0 and the two-entry palette: index 0 is red and
    // index 1 is blue.
    EGifPutScreenDesc(gif, 4, 3, 1, 0, palette);
    for (GifPixelType index : {0, 1}) {
        // Each frame covers the whole screen, is not interlaced and has no palette of its own.
        EGifPutImageDesc(gif, 0, 0, 4, 3, false, nullptr);
        GifPixelType zeile[4] = {index, index, index, index};
        for (int y = 0; y < 3; ++y)
            EGifPutLine(gif, zeile, 4);
    }
    EGifCloseFile(gif, &fehler);
    GifFreeMapObject(palette);
    return bytes;
}

// The head of a layout file: magic, file version, the layout version from
// 17 on, the preview flag, the preview picture (or another value), then
// more layout data.
QByteArray LayoutKopf(const QString& Magic, int32_t Version, bool MitBild, bool BildWert)
{
    TMemoryStream s;
    {
        // The writer lives in its own block, so it is finished before s.Bytes() is read.
        TWriter w(s, 4096);
        w.WriteString(Magic);
        w.WriteInteger(Version);
        // The layout version exists only in files of version 17 and later, matching the cases 16
        // and 17 below.
        if (Version > 16)
            w.WriteInteger(37);
        w.WriteBoolean(MitBild);
        if (BildWert) {
            // The left half is green and the right half blue, so pixel (1, 1) must be green and
            // pixel (4, 2) blue.
            TGPBitmap bild(6, 4);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 6; ++x)
                    bild.SetPixel(x, y, x < 3 ? 0xFF00FF00 : 0xFF0000FF);
            WriteGPBitmapAs(w, bild, gpfPng, 100);
        } else {
            // Writing an integer where the picture should be makes the preview read fail.
            w.WriteInteger(5);
        }
        // Plenty of layout data follows. The test expects the loader to leave the stream at its
        // end.
        for (int i = 0; i < 3000; ++i)
            w.WriteString(QStringLiteral("Layoutdaten"));
    }
    return s.Bytes();
}

}  // namespace

TEST_F(GifPreviewTest, TwoFrameGifLoadsItsFirstFrame)
{
    TMemoryStream s;
    s.WriteBytes(ZweiBilderGif());
    s.SetPosition(0);
    TGifImage gif;
    gif.LoadFromStream(s);
    ASSERT_EQ(gif.Width(), 4);
    ASSERT_EQ(gif.Height(), 3);
    // Both corners are red, which shows that the blue second frame was not drawn over the first.
    EXPECT_EQ(gif.Handle().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(gif.Handle().pixel(3, 2) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(GifPreviewTest, FewColoursSurviveSavingAndLoading)
{
    const uint32_t farben[] = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808040};
    TGifImage gif;
    gif.SetPixelFormat(pf24bit);
    gif.SetSize(13, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            gif.Handle().setPixel(x, y, farben[(x + 2 * y) % 6]);
    TMemoryStream s;
    gif.SaveToStream(s);
    EXPECT_TRUE(s.Bytes().startsWith("GIF8"));
    s.SetPosition(0);
    TGifImage wieder;
    wieder.LoadFromStream(s);
    ASSERT_EQ(wieder.Width(), 13);
    ASSERT_EQ(wieder.Height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(wieder.Handle().pixel(x, y) | 0xFF000000u, farben[(x + 2 * y) % 6]) << x << "," << y;

    TMemoryStream kaputt;
    // A valid header followed by garbage must raise EInvalidGraphic.
    kaputt.WriteBytes("GIF89a kaputt");
    kaputt.SetPosition(0);
    EXPECT_THROW(wieder.LoadFromStream(kaputt), EInvalidGraphic);
}

TEST_F(GifPreviewTest, APanoramaIsSavedAndReadBackWithTheSamePixels)
{
    // Each reproducer is a 512-byte file for a 24582 x 614 picture. Saving and loading it again
    // must keep every pixel.
    for (const QByteArray& bytes : zk::testing::ReproducerContents("gif-24582x614.gif")) {
        ASSERT_EQ(bytes.size(), 512);
        TMemoryStream s;
        s.WriteBytes(bytes);
        s.SetPosition(0);
        TGifImage gif;
        gif.LoadFromStream(s);
        ASSERT_EQ(gif.Width(), 24582);
        ASSERT_EQ(gif.Height(), 614);
        TMemoryStream saved;
        gif.SaveToStream(saved);
        saved.SetPosition(0);
        TGifImage wieder;
        wieder.LoadFromStream(saved);
        ASSERT_EQ(wieder.Width(), gif.Width());
        ASSERT_EQ(wieder.Height(), gif.Height());
        const QImage vorher = gif.Handle().convertToFormat(QImage::Format_ARGB32);
        const QImage nachher = wieder.Handle().convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(vorher == nachher);
    }
}

TEST_F(GifPreviewTest, ClassesAreRegisteredOnlyBetweenStartAndShutdown)
{
    const QString endungen[] = {QStringLiteral("gif"), QStringLiteral("tzg"), QStringLiteral("zkl")};
    InitPictureFormats();
    // The lookup is done with an upper-case GIF as well as a lower-case extension.
    EXPECT_EQ(TPicture::FileFormatDescription(QStringLiteral("GIF")), QStringLiteral("Graphics Interchange Format"));
    EXPECT_EQ(TPicture::FileFormatDescription(QStringLiteral("zkl")), QStringLiteral("Lumak's Zeitkorb"));
    DonePictureFormats();
    // After DonePictureFormats every one of the three extensions must have no description left.
    for (const QString& e : endungen)
        EXPECT_TRUE(TPicture::FileFormatDescription(e).isEmpty()) << e.toStdString();
}

TEST_F(GifPreviewTest, PreviewOfALayoutFile)
{
    const struct {
        const char* Fall;
        QString Magic;
        int32_t Version;
        bool MitBild, BildWert;
        std::optional<QString> Fehler;
    } faelle[] = {
        {"version 16", QStringLiteral("@@ZKW-ZKL@@"), 16, true, true, std::nullopt},
        {"version 17", QStringLiteral("@@ZKW-ZKL@@"), 17, true, true, std::nullopt},
        {"version 12", QStringLiteral("@@ZKW-ZKL@@"), 12, true, true, QStringLiteral("Frühere Datei-Version")},
        {"no preview", QStringLiteral("@@ZKW-ZKL@@"), 17, false, true, QStringLiteral("Kein Image vorhanden")},
        {"other magic", QStringLiteral("@@ZKW-ZKX@@"), 17, true, true, QStringLiteral("Unbekannter Inhalt")},
        {"no picture value", QStringLiteral("@@ZKW-ZKL@@"), 17, true, false,
         QStringLiteral("Fehler beim Lesen des Images")},
    };
    // Versions 16 and 17 must load the 6 x 4 picture. Version 12, a cleared preview flag, another
    // magic or an integer instead of a picture must each raise EInvalidGraphic with its own
    // message.
    for (const auto& f : faelle) {
        TMemoryStream s;
        s.WriteBytes(LayoutKopf(f.Magic, f.Version, f.MitBild, f.BildWert));
        s.SetPosition(0);
        TPreviewImage bild;
        try {
            bild.LoadFromStream(s);
            EXPECT_FALSE(f.Fehler) << f.Fall;
            EXPECT_EQ(s.Position(), s.Size()) << f.Fall;
            ASSERT_EQ(bild.Width(), 6) << f.Fall;
            EXPECT_EQ(bild.Handle().pixel(1, 1) & 0xFFFFFF, 0x00FF00u) << f.Fall;
            EXPECT_EQ(bild.Handle().pixel(4, 2) & 0xFFFFFF, 0x0000FFu) << f.Fall;
        } catch (const EInvalidGraphic& e) {
            ASSERT_TRUE(f.Fehler) << f.Fall << ": " << e.what();
            EXPECT_EQ(e.Message(), *f.Fehler) << f.Fall;
        }
    }
    TMemoryStream leer;
    TPreviewImage bild;
    // An empty stream must also raise EInvalidGraphic.
    EXPECT_THROW(bild.LoadFromStream(leer), EInvalidGraphic);
}
