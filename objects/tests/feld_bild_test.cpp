/*
 * Tests TFeldBild, the picture object. Records are written and read back in the current layout,
 * and hand-built records of layout versions 12 and 21 are read. Alignment setters and getters are
 * checked against the picture rectangle rather than the object, Shift moves are shown to change
 * the picture's alignment, and painting during printing is checked. The helpers build solid-colour
 * bitmaps, sized objects and old record parts, and the fixture gives each test an empty picture
 * store.
 */
#include "objects/feld_bild.h"

#include "base/layout_version.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/feld_kinds_registry.h"
#include "document/feld_resources.h"
#include "document/tests/test_document.h"
#include "objects/feld_kinds.h"
#include "pictures/bild_infos.h"
#include "pictures/image_cache.h"
#include "pictures/tests/chain_test_helpers.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::unique_ptr<TGPBitmap> Picture(int W, int H, ARGB Colour)
{
    // Set pixel by pixel, so every pixel of the bitmap has exactly Colour.
    auto bmp = std::make_unique<TGPBitmap>(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            bmp->SetPixel(x, y, Colour);
    return bmp;
}

std::unique_ptr<TFeldBild> Bild(const TTestArea& Area, float W, float H)
{
    auto feld = std::make_unique<TFeldBild>(Area.Bereich, nullptr, 0.0f, 0.0f);
    feld->SetWidth(W);
    feld->SetHeight(H);
    // Recomputes the rectangles after resizing, so the sizes set above take effect before any
    // alignment query.
    feld->UpdateRects();
    return feld;
}

// The record behind the list entry (Boolean true, Integer 65283).
QByteArray Record(const TFeldBild& Feld)
{
    // Dropping the leading bytes leaves exactly what _Read consumes, so a read-back can be checked
    // against the record's length.
    return Written([&](TWriter& w) { Feld._Write(w); }).mid(6);
}

// The vignette part of an older picture record: off, over the page.
QByteArray OldVignette(int32_t V)
{
    return Written([&](TWriter& w) {
        w.WriteBoolean(false);
        w.WriteInteger(int32_t(vmHintergrund));
        // Before version 13 the colour is a 32-bit integer; from 13 on it is written as a 64-bit
        // one.
        if (V < 13)
            w.WriteInteger(int32_t(0x0000FF));
        else
            w.WriteInteger(int64_t(0xFFFF0000));
        w.WriteInteger(5);
        w.WriteInteger(0);
        w.WriteInteger(100);
        w.WriteInteger(100);
        // Versions above 18 add three floats and a Boolean to the vignette part.
        if (V > 18) {
            for (int i = 0; i < 3; ++i)
                w.WriteFloat(0.25);
            w.WriteBoolean(true);
        }
    });
}

// The object base of a version 12 record (no area) and of versions 18 to
// 27 (no area, shadow and fixing).
QByteArray OldBase(int32_t V)
{
    // Version 12 uses hand-written bytes plus one float and a closing byte, not writer calls.
    if (V < 13)
        return Bytes({0x02, 0xFF, 0x02, 0, 0x02, 0, 0x02, 100, 0x02, 50, 0x08, 0x08, 0x02, 0, 0x02, 0}) +
               Written([](TWriter& w) { w.WriteFloat(0.0); }) + Bytes({0x08});
    // Versions 13 and up are written field by field.
    return Written([](TWriter& w) {
        w.WriteInteger(-1);
        for (double v : {0.0, 0.0, 100.0, 50.0})
            w.WriteFloat(v);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteFloat(0.0);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteFloat(10.0);
        for (int i = 0; i < 3; ++i)
            w.WriteInteger(int64_t(0xFF000000));
        w.WriteBoolean(false);
        w.WriteBoolean(false);
    });
}

// Each test starts with an empty picture store in a folder of its own; a
// fresh one is left for the tests after it.
class FeldBildTest : public ::testing::Test {
protected:
    void SetUp() override { InitImageCache(); }
    void TearDown() override
    {
        // The store is torn down and set up again, so no picture cached in one test reaches the
        // next.
        DoneImageCache();
        InitImageCache();
    }
};

}  // namespace

TEST_F(FeldBildTest, RecordsOfTheNewestAndOlderVersions)
{
    TTestArea area;
    auto feld = Bild(area, 400, 300);
    EXPECT_EQ(feld->FeldType(), ftBild);
    // A new object centres the picture horizontally and aligns by the picture.
    EXPECT_EQ(feld->HAlign(), raCenter);
    EXPECT_TRUE(feld->AlignPic());
    auto picture = Picture(4, 2, 0xFF00FF00);
    feld->BildInfos().LoadBitmap(*picture);
    feld->SetHAlign(raFar);
    feld->SetVAlign(raNear);
    feld->SetAlignPic(false);
    feld->BildInfos().SetVignetteFaktor(9);
    const QByteArray bytes = Record(*feld);
    // The record ends with the horizontal alignment (raFar as 2), then the vertical one (raNear as
    // 0), then the switch, in that order.
    EXPECT_TRUE(bytes.endsWith(Written([](TWriter& w) {
        w.WriteInteger(2);
        w.WriteInteger(0);
        w.WriteBoolean(false);
    })));

    TFeldBild back(area.Bereich, nullptr, 0, 0);
    // _Read must consume the whole record, no more and no less.
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }), bytes.size());
    EXPECT_EQ(back.HAlign(), raFar);
    EXPECT_EQ(back.VAlign(), raNear);
    EXPECT_FALSE(back.AlignPic());
    EXPECT_TRUE(back.HasImage());
    EXPECT_EQ(back.BildInfos().VignetteFaktor(), 9);
    // Writing the read object again reproduces the record byte for byte, and so does writing a
    // clone.
    EXPECT_EQ(Record(back), bytes);
    EXPECT_EQ(Record(static_cast<TFeldBild&>(*TFeldBild::CreateClone(*feld))), bytes);

    // Version 12 stops after the picture; 13 to 21 have the alignments but
    // no switch, which is then off.
    struct TCase {
        int32_t Version;
        QByteArray Tail;
        TRectAlign H, V;
        bool AlignPic;
    };
    const TCase cases[] = {
        {12, {}, raCenter, raCenter, true},
        {21, Written([](TWriter& w) {
             w.WriteInteger(0);
             w.WriteInteger(2);
         }),
         raNear, raFar, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Version);
        // An old record is the object base, then the picture chain from the shared helpers, then
        // the vignette, then the alignment tail for that version.
        const QByteArray old = OldBase(c.Version) + chain_tests::OldRecord(c.Version, false, 0) + OldVignette(c.Version) + c.Tail;
        TFeldBild read(area.Bereich, nullptr, 0, 0);
        // The scope makes _Read choose the layout of c.Version.
        TLayoutVersionScope scope(c.Version, c.Version);
        TMemoryStream stream;
        stream.WriteBytes(old);
        stream.SetPosition(0);
        {
            TReader reader(stream);
            read._Read(reader);
            // The reader is checked inside the block, before it goes out of scope.
            EXPECT_EQ(reader.Position(), old.size());
        }
        EXPECT_EQ(read.HAlign(), c.H);
        EXPECT_EQ(read.VAlign(), c.V);
        EXPECT_EQ(read.AlignPic(), c.AlignPic);
        EXPECT_FLOAT_EQ(read.Width(), 100);
    }

    // An alignment out of range is a read error.
    QByteArray bad = bytes;
    // Sets a byte of the alignment fields to 3, one past raFar's written value of 2.
    bad[bad.size() - 4] = 3;
    TFeldBild damaged(area.Bereich, nullptr, 0, 0);
    EXPECT_THROW(ReadFrom(bad, [&](TReader& r) { damaged._Read(r); }), EReadError);
}

TEST_F(FeldBildTest, AlignmentsWorkOnThePictureRectangle)
{
    TTestArea area;
    // Landscape 400 × 200 in a square object, mode "largest size".
    auto feld = Bild(area, 400, 400);
    auto wide = Picture(400, 200, 0xFFFF0000);
    feld->BildInfos().LoadBitmap(*wide);
    feld->BildInfos().SetImgOutSize(iosMaxSize);
    // Fitting a 400 × 200 picture into a 400 × 400 object at its largest size gives a 400 × 200
    // picture rectangle, centred 100 from the top.
    feld->UpdatePicRect(feld->OrgRect());
    EXPECT_FLOAT_EQ(feld->GetAlignHeight(), 200);
    EXPECT_FLOAT_EQ(feld->GetAlignTop(), 100) << "centred";
    EXPECT_FLOAT_EQ(feld->GetAlignBottom(), 300);
    EXPECT_FLOAT_EQ(feld->GetAlignCenterV(), 200);

    feld->SetAlignTop(0);
    // The picture sits 100 below the object's top, so putting the picture's top at 0 moves the
    // object to −100.
    EXPECT_FLOAT_EQ(feld->AbsPosY(), -100);
    EXPECT_FLOAT_EQ(feld->GetAlignTop(), 0);
    feld->SetAlignBottom(800);
    EXPECT_FLOAT_EQ(feld->GetAlignBottom(), 800);
    feld->SetAlignRight(1000);
    EXPECT_FLOAT_EQ(feld->GetAlignRight(), 1000);

    feld->SetAlignHeight(500);
    EXPECT_FLOAT_EQ(feld->Height(), 500);
    // Setting the picture's height to 500 resizes the object in the picture's 2:1 proportion, so
    // the width becomes 1000.
    EXPECT_FLOAT_EQ(feld->Width(), 1000);

    // A portrait picture: only the height.
    auto tall = Bild(area, 400, 400);
    auto high = Picture(200, 400, 0xFFFF0000);
    tall->BildInfos().LoadBitmap(*high);
    tall->BildInfos().SetImgOutSize(iosMaxSize);
    tall->UpdatePicRect(tall->OrgRect());
    tall->SetAlignHeight(500);
    EXPECT_FLOAT_EQ(tall->Height(), 500);
    EXPECT_FLOAT_EQ(tall->Width(), 400);

    // Without a picture: one side only, every answer finite.
    auto empty = Bild(area, 400, 300);
    empty->BildInfos().SetImgOutSize(iosFullWidth);
    // With no picture, each setter changes only its own side of the object.
    empty->SetAlignHeight(500);
    empty->SetAlignWidth(200);
    EXPECT_FLOAT_EQ(empty->Height(), 500);
    EXPECT_FLOAT_EQ(empty->Width(), 200);
    // Without a picture there is no aspect ratio to divide by, yet every getter must stay finite.
    for (float v : {empty->GetAlignLeft(), empty->GetAlignTop(), empty->GetAlignRight(), empty->GetAlignBottom(),
                    empty->GetAlignCenterH(), empty->GetAlignCenterV(), empty->GetAlignWidth(),
                    empty->GetAlignHeight()})
        EXPECT_TRUE(std::isfinite(v));

    // With the switch off, the object's own answers.
    feld->SetAlignPic(false);
    EXPECT_FLOAT_EQ(feld->GetAlignHeight(), feld->Height());
    EXPECT_FLOAT_EQ(feld->GetAlignLeft(), feld->AbsPosX());
}

TEST_F(FeldBildTest, MovesWithShiftTakeThePictureAlong)
{
    TTestArea area;
    area.Bereich->SetValues(1200, 800, 0, 0);
    auto feld = Bild(area, 400, 400);
    auto wide = Picture(400, 200, 0xFFFF0000);
    feld->BildInfos().LoadBitmap(*wide);
    feld->BildInfos().SetImgOutSize(iosOrgSize);
    feld->SetAbsPosY(200);
    feld->UpdateRects();
    // With Shift, moving to the top also sets the picture's vertical alignment to raNear, so the
    // picture's top meets the area's inner top.
    feld->MoveTop(true);
    EXPECT_EQ(feld->VAlign(), raNear);
    EXPECT_FLOAT_EQ(feld->GetAlignTop(), area.Bereich->InnerRect().Y);
    feld->MoveBottom(false);
    EXPECT_EQ(feld->VAlign(), raNear) << "no Shift, no change of the picture's alignment";
}

TEST_F(FeldBildTest, PaintsThePictureWhilePrinting)
{
    TTestArea area;
    // The kind registry must be set up for FindFeldKind to find the picture kind. It is torn down
    // again once the copy is checked.
    InitObjectKinds();
    auto feld = Bild(area, 40, 20);
    auto green = Picture(4, 2, 0xFF00FF00);
    feld->BildInfos().LoadBitmap(*green);
    feld->BildInfos().SetImgOutSize(iosFullSize);
    const auto kept = FindFeldKind(ftBild)->CopyBild(*feld);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->HasImage());
    DoneObjectKinds();

    // DruckAktiv is global, so it is reset straight after painting and cannot leak into later
    // tests.
    DruckAktiv = true;
    const auto bmp = Render(40, 20, [&](TMyGraphics& g) { feld->Paint(g); });
    DruckAktiv = false;
    // At full size the 4 × 2 picture is stretched over all 40 × 20 pixels, so the centre and
    // points near two corners are green, within a tolerance of 8.
    EXPECT_COLOUR(PixelAt(*bmp, 20, 10), 0xFF00FF00, 8);
    EXPECT_COLOUR(PixelAt(*bmp, 2, 2), 0xFF00FF00, 8);
    EXPECT_COLOUR(PixelAt(*bmp, 37, 17), 0xFF00FF00, 8);

    // Any page other than its own drops the cached pictures.
    feld->FreeImages(nullptr);
    // The object still reports a picture after freeing images for another page.
    EXPECT_TRUE(feld->HasImage());
}
