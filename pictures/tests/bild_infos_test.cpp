#include "pictures/bild_infos.h"

#include "chain_test_helpers.h"

#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/structure_patterns.h"
#include "platform/gdiplus/gp_graphics.h"

using namespace chain_tests;

namespace {

class BildInfos : public ChainTest {
protected:
    // A picture object's picture: W × H, opaque, green on the left, blue on the right.
    std::unique_ptr<TBildInfos> PictureOf(int W, int H)
    {
        // Encoded to PNG and handed over as bytes in a memory stream.
        auto bild = std::make_unique<TBildInfos>();
        TMemoryStream stream;
        const QByteArray bytes = Encoded(TwoColours(W, H, 0xFF00FF00, 0xFF0000FF), "PNG");
        stream.Write(bytes.constData(), bytes.size());
        bild->SetMemImage(stream);
        return bild;
    }
};

uint8_t AlphaAt(const TGPBitmap& Bitmap, int32_t X, int32_t Y)
{
    return uint8_t(PixelAt(Bitmap, X, Y) >> 24);
}

}  // namespace

TEST_F(BildInfos, FadeWidthsFollowTheShorterSide)
{
    TBildInfos bild;
    bild.SetVerlAnders(false);
    struct TCase {
        double W, H, FX, FY;
    };
    // With VerlAnders false both fractions follow the shorter side: for 400 × 200 the vertical is
    // 0.25 and the horizontal 0.25 × 200 / 400 = 0.125, while a square keeps 0.25 on both.
    for (const TCase& c : {TCase{400, 200, 0.125, 0.25}, TCase{200, 400, 0.25, 0.125}, TCase{100, 100, 0.25, 0.25}}) {
        double fx = 0;
        double fy = 0;
        bild.FadeFractions(c.W, c.H, fx, fy);
        EXPECT_DOUBLE_EQ(fx, c.FX);
        EXPECT_DOUBLE_EQ(fy, c.FY);
    }
    bild.SetVerlAnders(true);
    bild.SetVerlHorz(0.1f);
    double fx = 0;
    double fy = 0;
    // With VerlAnders true the horizontal fraction is VerlHorz, 0.1, while the vertical stays
    // 0.25.
    bild.FadeFractions(400, 200, fx, fy);
    EXPECT_FLOAT_EQ(float(fx), 0.1f);
    EXPECT_FLOAT_EQ(float(fy), 0.25f);
}

TEST_F(BildInfos, VignetteFadesTheEdgesAndIsKeptUntilASettingChanges)
{
    const std::unique_ptr<TBildInfos> bild = PictureOf(101, 101);
    bild->SetVignette(true);
    bild->SetVignetteModus(vmSchwarz);
    TGPBitmap target(101, 101);
    {
        TGPGraphics graphics(&target);
        graphics.Clear(0xFFFFFFFF);
        // Painting builds the vignette bitmap, which BmpVignette then exposes.
        bild->Paint(graphics, {0, 0, 101, 101}, false);
    }
    TGPBitmap* faded = bild->BmpVignette();
    ASSERT_NE(faded, nullptr);
    EXPECT_EQ(AlphaAt(*faded, 50, 50), 255);
    // Centre fully opaque, all four corners fully transparent.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{100, 0}, std::pair{0, 100}, std::pair{100, 100}})
        EXPECT_EQ(AlphaAt(*faded, x, y), 0) << x << "," << y;
    // Black shows through the faded corners; the middle is the picture.
    EXPECT_EQ(PixelAt(target, 1, 1), 0xFF000000u);
    // x = 25 lies in the left, green half of the 101-pixel-wide picture.
    EXPECT_EQ(PixelAt(target, 25, 50), 0xFF00FF00u);

    // A setting changed to its own value keeps the faded picture; the
    // percentages always drop it.
    bild->SetVerlauf(bfElliptic);
    bild->SetVignetteModus(vmSchwarz);
    EXPECT_EQ(bild->BmpVignette(), faded);
    bild->SetDeckung(100);
    EXPECT_EQ(bild->BmpVignette(), nullptr);

    // With the page showing through, nothing is painted under the corners.
    bild->SetVignetteModus(vmHintergrund);
    // This bitmap is not cleared first, so alpha 0 at (1, 1) means nothing was drawn there.
    TGPBitmap page(101, 101);
    {
        TGPGraphics graphics(&page);
        bild->Paint(graphics, {0, 0, 101, 101}, false);
    }
    EXPECT_EQ(AlphaAt(page, 1, 1), 0);

    // Without fading at the edge the picture stays whole.
    bild->SetTransparenz(0);
    // PrepareOutBitmap(true) rebuilds the vignette bitmap, now with Transparenz 0.
    bild->PrepareOutBitmap(true);
    EXPECT_EQ(AlphaAt(*bild->BmpVignette(), 0, 50), 255);
}

TEST_F(BildInfos, AlignedTurnedAndFramedPainting)
{
    const std::unique_ptr<TBildInfos> bild = PictureOf(20, 20);
    bild->AusgabeBild().SetRahmen(true);
    bild->AusgabeBild().SetRahmenDicke(4.0f);
    bild->AusgabeBild().SetRahmenFarbe(0xFFFF0000);
    TGPBitmap target(60, 40);
    {
        TGPGraphics graphics(&target);
        graphics.Clear(0xFFFFFFFF);
        // raNear puts the picture at the left and raCenter centres it vertically, with no turn.
        bild->Paint(graphics, {0, 0, 60, 40}, raNear, raCenter, 0, false);
    }
    EXPECT_EQ(PixelAt(target, 1, 20), 0xFFFF0000u);   // the frame around the picture
    EXPECT_EQ(PixelAt(target, 10, 20), 0xFF00FF00u);  // the picture inside it
    EXPECT_EQ(PixelAt(target, 50, 20), 0xFFFFFFFFu);  // nothing right of it

    // Turned by 90 degrees about the origin: the picture lands above it.
    TGPBitmap turned(60, 60);
    {
        TGPGraphics graphics(&turned);
        graphics.Clear(0xFFFFFFFF);
        // Moving the origin to the middle keeps the turned picture inside the 60 × 60 bitmap.
        graphics.TranslateTransform(30, 30);
        // The frame is off, so the sampled pixels are the picture's own colours.
        bild->AusgabeBild().SetRahmen(false);
        bild->Paint(graphics, {0, 0, 20, 20}, raCenter, raCenter, 90, false);
    }
    // The left half (green) is now at the bottom.
    EXPECT_EQ(PixelAt(turned, 35, 25), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(turned, 35, 15), 0xFF0000FFu);
}

TEST_F(BildInfos, WithoutAPictureTheFillFrameOrPlaceholder)
{
    TBildInfos bild;
    TGPBitmap target(80, 60);
    {
        TGPGraphics graphics(&target);
        graphics.Clear(0xFFFFFFFF);
        bild.Paint(graphics, {0, 0, 80, 60}, true);
    }
    EXPECT_EQ(PixelAt(target, 40, 30), 0xFF808080u);  // where the diagonals cross

    // With bqSerDru as the source and filling on, the target shows the fill colour 0xFFFFDAB9, the
    // same value the output stage reads back as FuellFarbe in its own test.
    bild.OriginalBild().SetBildQuelle(bqSerDru);
    bild.AusgabeBild().SetFuellung(true);
    TGPBitmap filled(20, 20);
    {
        TGPGraphics graphics(&filled);
        bild.Paint(graphics, {0, 0, 20, 20}, false);
    }
    EXPECT_EQ(PixelAt(filled, 10, 10), 0xFFFFDAB9u);
}

TEST_F(BildInfos, RecordsOfNowAndOfOlderLayouts)
{
    TBildInfos bild;
    bild.SetVignette(true);
    bild.SetVignetteModus(vmFarbe);
    bild.SetVerlauf(bfRectM);
    bild.SetDeckung(80);
    bild.SetTransparenz(30);
    bild.SetVerlAnders(false);
    bild.SetVerlGleich(0.4f);
    const QByteArray record = Written([&](TWriter& w) { bild.Write(w); });
    {
        TBytesReader in(record);
        // 37 is the layout version the record is read as; the reader must end exactly at the
        // record's end.
        TBildInfos read(*in.Reader, 37, false, true);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_TRUE(read.Vignette());
        EXPECT_EQ(read.VignetteModus(), vmFarbe);
        // Colour and factor were never set and come back as 0xFFFF0000 and 5.
        EXPECT_EQ(read.VignetteFarbe(), 0xFFFF0000u);
        EXPECT_EQ(read.VignetteFaktor(), 5);
        EXPECT_EQ(read.Verlauf(), bfRectM);
        EXPECT_EQ(read.Deckung(), 80);
        // Opacity 80 gives grey 0x33, 51 = 255 × (100 − 80) / 100.
        EXPECT_EQ(read.ColDeckung(), TColor(0x333333));
        EXPECT_EQ(read.Transparenz(), 30);
        EXPECT_FLOAT_EQ(read.VerlGleich(), 0.4f);
        EXPECT_FALSE(read.VerlAnders());
    }

    // Older records: the chain's fixed record, then the vignette fields.
    const auto older = [](int32_t V) {
        return Written([&](TWriter& w) {
            if (V >= 8) {
                w.WriteBoolean(false);
                w.WriteString(QString());
                w.WriteString(QString());
            }
            w.WriteInteger(int32_t(iosMaxSize));
            w.WriteBoolean(false);
            w.WriteInteger(0);
            w.WriteBoolean(false);
            for (int32_t v : {10, 0})
                w.WriteInteger(v);
            w.WriteBoolean(false);
            w.WriteInteger(0);
            if (V >= 3) {
                w.WriteBoolean(true);
                for (int32_t v : {0, 0, 0, 0})
                    w.WriteInteger(v);
                w.WriteBoolean(false);
            }
            w.WriteBoolean(false);
            w.WriteInteger(0);
            if (V >= 8) {
                w.WriteInteger(0);
                w.WriteInteger(0);
            }
            if (V > 2) {
                w.WriteBoolean(true);
                w.WriteInteger(int32_t(vmSchwarz));
                // TColor keeps red in its low byte, so 0x0000FF is red, read back as 0xFFFF0000.
                w.WriteInteger(0x0000FF);
                w.WriteInteger(7);
                if (V >= 9) {
                    w.WriteInteger(int32_t(bfCircular));
                    w.WriteInteger(0x404040);  // opacity grey
                    w.WriteInteger(0x808080);  // transparency grey
                }
            }
        });
    };
    struct TCase {
        int32_t Version;
        bool Vignette;
        TBlendFillType Verlauf;
        int Deckung, Transparenz;
    };
    // Version 9 has every field: grey 0x40 (64 of 255) reads as opacity 75 and 0x80 (128) as
    // transparency 50. Version 7 lacks the fade and the greys, leaving bfColor1, 0 and 0; version
    // 2 lacks the vignette as well.
    for (const TCase& c : {TCase{9, true, bfCircular, 75, 50}, TCase{7, true, bfColor1, 0, 0},
                           TCase{2, false, bfColor1, 0, 0}}) {
        SCOPED_TRACE(c.Version);
        TBytesReader in(older(c.Version));
        TBildInfos read(*in.Reader, c.Version, false, true);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(read.Vignette(), c.Vignette);
        // Without vignette fields the mode and colour stay at vmWeiss and 0.
        EXPECT_EQ(read.VignetteModus(), c.Vignette ? vmSchwarz : vmWeiss);
        EXPECT_EQ(read.VignetteFarbe(), c.Vignette ? 0xFFFF0000u : 0u);
        EXPECT_EQ(read.Verlauf(), c.Verlauf);
        EXPECT_EQ(read.Deckung(), c.Deckung);
        EXPECT_EQ(read.Transparenz(), c.Transparenz);
        // The older layouts write neither value, and every case reads 0.25 and true.
        EXPECT_FLOAT_EQ(read.VerlHorz(), 0.25f);
        EXPECT_TRUE(read.VerlAnders());
    }

    // Values outside what the editors allow are read errors.
    QByteArray damaged = record;
    // Dropping the last byte leaves the record short, and reading must throw EReadError.
    damaged.chop(1);
    TBytesReader cut(damaged);
    EXPECT_THROW({ const TBildInfos damagedRead(*cut.Reader, 37, false, true); }, EReadError);
}

namespace {

// The units picture fills need, started as at program start.
struct TFillUnits {
    // Started in this order and stopped in the reverse one.
    TFillUnits()
    {
        InitStrukturen();
        InitFillTypes();
        InitEmptyPattern();
        InitBildFilter();
    }
    ~TFillUnits()
    {
        DoneBildFilter();
        DoneEmptyPattern();
        DoneFillTypes();
        DoneStrukturen();
    }
};

}  // namespace

TEST_F(BildInfos, PictureFillsPaintThroughTheChain)
{
    // A 10 × 10 file of plain green, so any sampled pixel of the fill is green.
    const QString file = SaveFile(Dir, QStringLiteral("fill.png"), Encoded(TwoColours(10, 10, 0xFF00FF00, 0xFF00FF00), "PNG"));
    {
        const TFillUnits units;
        // The record is written and read under the newest layout version while this scope lives.
        const TLayoutVersionScope version(NewestLayoutVersion);
        TFillInfo fill(true, frtReadFirst);
        fill.ChangeBGToImage(file);
        const QByteArray record = Written([&](TWriter& w) { fill.Write(w); });
        TBytesReader in(record);
        TFillInfo read(*in.Reader, frtReadFirst);
        EXPECT_TRUE(in.AtEnd());
        ASSERT_EQ(read.FillBG()->FillType(), ftImage);
        TGPBitmap target(40, 40);
        {
            TMyGraphics graphics(&target);
            // The fill read back paints the picture over the 40 × 40 target.
            read.Fill(graphics, TGPRectF{0, 0, 40, 40}, false);
        }
        EXPECT_EQ(PixelAt(target, 20, 20), 0xFF00FF00u);
    }
    // Shutdown takes the maker away again.
    EXPECT_FALSE(HasFillPictureMaker());
}
