/*
 * Tests TGPHatchInfo, a hatch style with foreground and background ARGB colours. It checks writing
 * through TWriter and reading back through ReadV13, the older ReadV10 layout, and the raw
 * THatchInfo record read by ReadHatchInfo. It also checks rejection of out-of-range styles,
 * IsSolidFill and copying. Finally, it paints with HatchFillPath, HatchFillRect and
 * HatchFillCanvasRect, on 16 x 16 images or a QPainter, and checks the pixels.
 */
#include "drawing/gp_hatch_info.h"

#include "base/filer.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray Bytes(TMemoryStream& stream)
{
    // The stream size is cast to int for the QByteArray length.
    return QByteArray(static_cast<const char*>(stream.Memory()), int(stream.Size()));
}

// A stream of Integers as an old layout wrote them.
void WriteIntegers(TMemoryStream& stream, std::initializer_list<int32_t> values)
{
    // The writer lives only inside this function, so its output is complete in the stream by the
    // time the caller rewinds it.
    TWriter writer(stream);
    for (int32_t v : values)
        writer.WriteInteger(v);
}

// Fills a 16 x 16 picture that starts opaque blue and returns it.
QImage Filled(const std::function<void(TGPGraphics&)>& fill)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // Opaque blue marks pixels that no fill touched.
    image.fill(QColor(0, 0, 255));
    TGPGraphics graphics(&image);
    // Pixel page units make rectangle coordinates equal image pixels.
    graphics.SetPageUnit(UnitPixel);
    fill(graphics);
    return image;
}

}  // namespace

TEST(HatchInfo, DefaultRecordBytesAndReadBack)
{
    const TGPHatchInfo info;
    TMemoryStream stream;
    {
        TWriter writer(stream);
        info.Write(writer);
    }
    const QByteArray expected = QByteArray::fromHex("0203"
                                                    "1300bfbfff00000000"
                                                    "138ce6f0ff00000000");
    EXPECT_EQ(Bytes(stream).toHex(), expected.toHex());

    // Start from non-default values so that ReadV13 must overwrite the style and both colours.
    TGPHatchInfo back(HatchStyleCross, 1, 2);
    stream.SetPosition(0);
    TReader reader(stream);
    back.ReadV13(reader);
    EXPECT_EQ(back.GetHatchStyle(), HatchStyleBackwardDiagonal);
    EXPECT_EQ(back.ForeColor(), 0xFFBFBF00u);
    EXPECT_EQ(back.BackColor(), 0xFFF0E68Cu);
}

TEST(HatchInfo, SmallColoursTakeSmallIntegers)
{
    // Write picks the integer size by value, so these colours take fewer bytes than the default
    // record's.
    const TGPHatchInfo info(HatchStyleTotal, 0x00000010, 0x7F000000);
    TMemoryStream stream;
    {
        TWriter writer(stream);
        info.Write(writer);
    }
    EXPECT_EQ(Bytes(stream).toHex(), QByteArray("0235" "0210" "040000007f"));
}

TEST(HatchInfo, ReadV10JoinsColourAndAlpha)
{
    TMemoryStream stream;
    WriteIntegers(stream, {3, 255, 128, 0, 255});
    stream.SetPosition(0);
    TGPHatchInfo info;
    TReader reader(stream);
    // ReadV10 reads style, colour, alpha, colour, alpha and puts each alpha in the top byte:
    // colour 255 with alpha 128 gives 0x80FF0000, so the integer's low byte becomes the red
    // channel.
    info.ReadV10(reader);
    EXPECT_EQ(info.GetHatchStyle(), HatchStyleBackwardDiagonal);
    EXPECT_EQ(info.ForeColor(), 0x80FF0000u);
    EXPECT_EQ(info.BackColor(), 0xFF000000u);
}

TEST(HatchInfo, OldRecordIsTakenUnchanged)
{
    TMemoryStream stream;
    WriteIntegers(stream, {5, 0x123456, 64, 0xFF, 200});
    stream.SetPosition(0);
    THatchInfo record;
    TReader reader(stream);
    // ReadHatchInfo stores the five integers in the record as they are, without joining colour and
    // alpha.
    ReadHatchInfo(reader, record);
    EXPECT_EQ(record.hiHatchStyle, HatchStyleDiagonalCross);
    EXPECT_EQ(record.hiForeColor, 0x123456);
    EXPECT_EQ(record.hiForeAlpha, 64);
    EXPECT_EQ(record.hiBackColor, 0xFF);
    EXPECT_EQ(record.hiBackAlpha, 200);
}

TEST(HatchInfo, StyleOutOfRangeIsAReadErrorAndLeavesTheInfo)
{
    for (int32_t style : {-1, 54, 1000}) {
        TMemoryStream stream;
        WriteIntegers(stream, {style, 0, 0});
        stream.SetPosition(0);
        TGPHatchInfo info;
        TReader reader(stream);
        // -1, 54 and 1000 are all rejected.
        EXPECT_THROW(info.ReadV13(reader), EReadError) << style;
        // The default style survives, so the range check happens before anything is assigned.
        EXPECT_EQ(info.GetHatchStyle(), HatchStyleBackwardDiagonal);
    }
}

TEST(HatchInfo, SolidFillNeedsBothColoursOpaque)
{
    const struct { ARGB fore, back; bool solid; } cases[] = {
        {0xFF000000, 0xFFFFFFFF, true},
        {0xFE000000, 0xFFFFFFFF, false},
        {0xFF000000, 0x00FFFFFF, false},
        {0x80FF0000, 0x80FF0000, false},
    };
    for (const auto& c : cases) {
        const TGPHatchInfo info(HatchStyleCross, c.fore, c.back);
        // Only a pair with both alphas at 0xFF is solid; a single 0xFE alpha is enough to fail.
        EXPECT_EQ(info.IsSolidFill(), c.solid) << std::hex << c.fore << " " << c.back;
        const TGPHatchInfo total(HatchStyleTotal, c.fore, c.back);
        // The result depends only on the colours, not on the style.
        EXPECT_EQ(total.IsSolidFill(), c.solid);
    }
}

TEST(HatchInfo, CopyTakesStyleAndColours)
{
    TGPHatchInfo a(HatchStyleWave, 1, 2);
    const TGPHatchInfo b(HatchStyleTrellis, 3, 4);
    // Copy replaces the style and both colours, and the copy constructor then keeps them.
    a.Copy(b);
    const TGPHatchInfo c(a);
    EXPECT_EQ(c.GetHatchStyle(), HatchStyleTrellis);
    EXPECT_EQ(c.ForeColor(), 3u);
    EXPECT_EQ(c.BackColor(), 4u);
}

TEST(HatchFill, SolidStyleFillsForeColourAndTransparentWhiteRectWithBack)
{
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{2, 2, 10, 10});
    const TGPRectF rect{2, 2, 10, 10};
    const TGPHatchInfo red(HatchStyleTotal, 0xFFFF0000, 0xFF00FF00);
    // HatchStyleTotal fills with the foreground colour only.
    EXPECT_EQ(Filled([&](TGPGraphics& g) { HatchFillPath(g, path, red, false, false); }).pixel(6, 6), 0xFFFF0000u);
    EXPECT_EQ(Filled([&](TGPGraphics& g) { HatchFillRect(g, rect, red, true, true); }).pixel(6, 6), 0xFFFF0000u);

    const TGPHatchInfo clear(HatchStyleTotal, 0x00FFFFFF, 0xFF00FF00);
    // A rectangle whose foreground is transparent white is filled with the background colour
    // instead.
    EXPECT_EQ(Filled([&](TGPGraphics& g) { HatchFillRect(g, rect, clear, false, false); }).pixel(6, 6),
              0xFF00FF00u);
    // A path takes the transparent white as it is: the blue stays.
    EXPECT_EQ(Filled([&](TGPGraphics& g) { HatchFillPath(g, path, clear, false, false); }).pixel(6, 6),
              0xFF0000FFu);
}

TEST(HatchFill, HatchBrushFollowsThePatternAndTheTextureTurns)
{
    const ARGB fore = 0xFF000000;
    const ARGB back = 0xFFFFFFFF;
    const QImage hatch = Filled([&](TGPGraphics& g) {
        HatchFillRect(g, TGPRectF{0, 0, 16, 16}, HatchStyleDiagonalBrick, fore, back, false, false);
    });
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(hatch.pixel(x, y), HatchIsForePixel(HatchStyleDiagonalBrick, x, y) ? fore : back) << x << "," << y;

    // Horizontal lines turned by a quarter become vertical lines: every
    // column is of one colour, and both colours occur.
    const QImage turned = Filled([&](TGPGraphics& g) {
        // Without antialiasing, no blended pixels can break the one-colour-per-column check.
        g.SetSmoothingMode(SmoothingModeNone);
        // With these two flags set, the horizontal pattern must come out as vertical lines.
        HatchFillRect(g, TGPRectF{0, 0, 16, 16}, HatchStyleHorizontal, fore, back, true, true);
    });
    int foreColumns = 0;
    for (int x = 0; x < 16; ++x) {
        for (int y = 1; y < 16; ++y)
            ASSERT_EQ(turned.pixel(x, y), turned.pixel(x, 0)) << x << "," << y;
        foreColumns += turned.pixel(x, 0) == fore;
    }
    EXPECT_GT(foreColumns, 0);
    // Both colours occur, so the turned fill is still a pattern and not a solid area.
    EXPECT_LT(foreColumns, 16);
}

TEST(HatchFill, CanvasRectIsInPixels)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(2, 2);
        // The TRect holds left, top, right and bottom; scaled by 2, it covers device pixels 2 to
        // 8, so (4, 4) is red and (9, 9) keeps the white.
        HatchFillCanvasRect(painter, TRect{1, 1, 4, 4}, HatchStyleTotal, 0xFFFF0000, 0xFF000000);
    }
    // The owner's mapping (here a scale of 2) still applies.
    EXPECT_EQ(image.pixel(4, 4), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(9, 9), 0xFFFFFFFFu);
}
