#include "platform/vcl/graphics.h"

#include <gtest/gtest.h>

namespace {

// Reads nothing: it only tells which class the registry chose.
class TProbeGraphic : public TGraphic {
public:
    void LoadFromStream(TStream&) override {}
    void SaveToStream(TStream&) override {}
};

}  // namespace

TEST(PictureRegistry, ExtensionsChooseTheNewestClassAndUnknownOnesAreRefused)
{
    TPicture::RegisterFileFormat("PRB", "Probe", "TProbeGraphic", [] { return std::make_unique<TProbeGraphic>(); });
    EXPECT_EQ(TPicture::FileFormatDescription("prb"), "Probe");
    try {
        (void)TPicture::LoadFromFile("/no/such/folder/bild.xyz");
        FAIL() << "no class reads .xyz";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Unbekannte Bilddateierweiterung (.xyz)");
    }
    TPicture::UnregisterGraphicClass("TProbeGraphic");
    EXPECT_TRUE(TPicture::FileFormatDescription("prb").isEmpty());
}

TEST(ClassLibraryBitmap, BmpStreamsKeepSizeAndPixels)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(3, 2);
    EXPECT_EQ(bitmap.Handle().pixel(1, 1), 0xFF000000u);
    bitmap.Handle().setPixel(2, 1, 0xFF102030u);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    EXPECT_TRUE(stream.Bytes().startsWith("BM"));
    stream.SetPosition(0);
    TBitmap back;
    back.LoadFromStream(stream);
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Handle().pixel(2, 1), 0xFF102030u);

    TMemoryStream junk;
    junk.WriteBytes("no bitmap");
    junk.SetPosition(0);
    EXPECT_THROW(back.LoadFromStream(junk), EInvalidGraphic);
}
