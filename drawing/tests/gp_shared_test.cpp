/*
 * Tests of the drawing objects shared across the program, which already exist when the tests run,
 * and of the helpers that reconfigure them or map styles and encoders. Several tests change the
 * shared pens, so later code sees whatever the last test left, which is why the extended pen is
 * reset to solid black at the end.
 */
#include "drawing/gp_shared.h"

#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>
#include <QPainter>

#include "testing/test_env.h"

#include <gtest/gtest.h>

TEST(SharedObjects, CreatedByStartUp)
{
    // Nothing here creates these objects, so their defaults come from start-up.
    EXPECT_EQ(GPSharedPen->GetColor(), 0xFF000000);
    EXPECT_EQ(GPSharedExtPen->ExtDashStyle(), edsSolid);
    EXPECT_EQ(GPWhiteBrush->GetColor(), 0xFFFFFFFF);
    EXPECT_EQ(GPGrayBrush->GetColor(), 0xFF808080);
    EXPECT_EQ(GPCheckerBrush->GetHatchStyle(), HatchStyleLargeCheckerBoard);
    EXPECT_GE(GdiPlusVersion[0], 6);
    ASSERT_EQ(JpegEncoderParams.Parameter.size(), 1u);
    EXPECT_EQ(JpegEncoderParams.Parameter[0].Guid, EncoderQuality);
    EXPECT_EQ(JpegEncoderParams.Parameter[0].Type, uint32_t(EncoderParameterValueTypeLong));
    EXPECT_NE(JpegEncoderParams.Parameter[0].Value, nullptr);
}

TEST(SharedObjects, StringFormatsAndFamilies)
{
    EXPECT_EQ(GPFormatWordTrim->GetTrimming(), StringTrimmingWord);
    EXPECT_EQ(GPFormatWordTrim->GetFormatFlags(), 0);
    EXPECT_EQ(GPFormatCentered->GetAlignment(), StringAlignmentCenter);
    EXPECT_EQ(GPFormatCentered->GetLineAlignment(), StringAlignmentCenter);
    EXPECT_TRUE(GPFormatTypographic->IsTypographic());
    // The typographic format is a separate object of its own, not the library's generic instance.
    EXPECT_NE(GPFormatTypographic.get(), TGPStringFormat::GenericTypographic());
    EXPECT_TRUE(GPFamilyArial->IsAvailable());
    EXPECT_FALSE(GPFamilyScratch->IsAvailable());
}

TEST(SharedObjects, SetAlignments)
{
    const struct {
        TAlignment Alignment;
        TTextLayout Layout;
        StringAlignment Horizontal;
        StringAlignment Vertical;
    } cases[] = {{taLeftJustify, tlTop, StringAlignmentNear, StringAlignmentNear},
                 {taRightJustify, tlCenter, StringAlignmentFar, StringAlignmentCenter},
                 {taCenter, tlBottom, StringAlignmentCenter, StringAlignmentFar}};
    TGPStringFormat format;
    for (const auto& c : cases) {
        SetAlignments(format, c.Alignment, c.Layout);
        EXPECT_EQ(format.GetAlignment(), c.Horizontal);
        EXPECT_EQ(format.GetLineAlignment(), c.Vertical);
    }
}

TEST(SharedObjects, SetSharedPensAndNoColour)
{
    SetSharedPen(0xFF112233, 3, DashStyleDot);
    GPSharedPen->SetDashCap(DashCapRound);
    // clNone gives colour 0, which is fully transparent. Setting the pen this way also resets the
    // round dash cap set just before back to flat.
    SetSharedPenRGB(clNone, 2, DashStyleSolid);
    EXPECT_EQ(GPSharedPen->GetColor(), 0u);
    EXPECT_EQ(GPSharedPen->GetWidth(), 2);
    EXPECT_EQ(GPSharedPen->GetDashCap(), DashCapFlat);
    SetSharedPenRGB(clRed, 1, DashStyleDash);
    EXPECT_EQ(GPSharedPen->GetColor(), 0xFFFF0000);
    EXPECT_EQ(GPSharedPen->GetDashStyle(), DashStyleDash);

    SetSharedExtPen(0xFF00FF00, 4, edsDash21);
    EXPECT_EQ(GPSharedExtPen->GetColor(), 0xFF00FF00);
    EXPECT_EQ(GPSharedExtPen->GetDashPattern(), (std::vector<float>{2, 1}));
    // Return the shared extended pen to solid black for code that runs later.
    SetSharedExtPen(0xFF000000, 1, edsSolid);
}

TEST(SharedObjects, EncodersByMimeType)
{
    TGUID clsid;
    // The MIME type is matched with case ignored, so upper-case letters still find the PNG
    // encoder.
    EXPECT_EQ(GetEncoderClsid("IMAGE/PNG", clsid), 4);
    EXPECT_EQ(clsid, PngEncoderClsid);
    EXPECT_NE(PngEncoderClsid, TGUID());
    EXPECT_NE(JpegEncoderClsid, BmpEncoderClsid);
    // Icons can be read but not written: no encoder, the identifier stays zero.
    TGUID untouched = BmpEncoderClsid;
    // Failure returns -1 and leaves the out parameter as it was.
    EXPECT_EQ(GetEncoderClsid("image/x-icon", untouched), -1);
    EXPECT_EQ(untouched, BmpEncoderClsid);
    EXPECT_EQ(IconEncoderClsid, TGUID());
    TGPBitmap bitmap(2, 2);
    EXPECT_NE(bitmap.Save(zk::testing::MakeTestDir("enc") + "/x.ico", IconEncoderClsid), Ok);
}

TEST(SharedObjects, StyleMappings)
{
    EXPECT_EQ(BrushStyleToHatchStyle(0), HatchStyle90Percent);
    EXPECT_EQ(BrushStyleToHatchStyle(1), HatchStyleTotal);
    EXPECT_EQ(BrushStyleToHatchStyle(2), HatchStyleHorizontal);
    EXPECT_EQ(BrushStyleToHatchStyle(7), HatchStyle(5));
    EXPECT_EQ(PenStyleToExtDashStyle(1), edsDash31);
    EXPECT_EQ(PenStyleToExtDashStyle(2), edsDot);
    EXPECT_EQ(PenStyleToExtDashStyle(3), edsDash3Dot);
    EXPECT_EQ(PenStyleToExtDashStyle(4), edsDash3DotDot);
    // Style 5 and style 0 both map to a solid line.
    EXPECT_EQ(PenStyleToExtDashStyle(5), edsSolid);
    EXPECT_EQ(PenStyleToExtDashStyle(0), edsSolid);
}

TEST(SharedObjects, GrayAttributesKeepAlpha)
{
    TGPBitmap bitmap(3, 1);
    bitmap.SetPixel(0, 0, 0x00FF0000);  // transparent red
    bitmap.SetPixel(1, 0, 0x800000FF);  // half-transparent blue
    bitmap.SetPixel(2, 0, 0xFF00FF00);
    // Conversion to gray keeps each pixel's alpha and sets all three channels to the same weighted
    // value. Pure blue gives about 0.11 × 255 ≈ 28, and pure green about 0.59 × 255 ≈ 150.
    ASSERT_EQ(GPGrayAttributes->Apply(bitmap), Ok);
    ARGB c = 0;
    bitmap.GetPixel(0, 0, c);
    EXPECT_EQ(ColorAlpha(c), 0);
    bitmap.GetPixel(1, 0, c);
    EXPECT_EQ(ColorAlpha(c), 0x80);
    EXPECT_EQ(ColorRed(c), ColorBlue(c));
    EXPECT_NEAR(ColorRed(c), 0.11 * 255, 1);
    bitmap.GetPixel(2, 0, c);
    EXPECT_EQ(c, MakeColor(255, ColorRed(c), ColorRed(c), ColorRed(c)));
    EXPECT_NEAR(ColorGreen(c), 0.59 * 255, 1);
}

TEST(SharedObjects, DashStyleSample)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor(0, 0, 255));
    DrawDashStyleSample(painter, DashStyleSolid, TRect{0, 0, 40, 20}, true);
    painter.end();
    // The solid sample draws a black line through the middle over the painter's blue brush fill.
    EXPECT_EQ(image.pixel(20, 10), 0xFF000000);
    EXPECT_EQ(image.pixel(20, 2), 0xFF0000FF);
    EXPECT_EQ(image.pixel(1, 10), 0xFF0000FF);  // inset by 2
}
