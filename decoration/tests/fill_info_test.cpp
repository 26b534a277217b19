/*
 * Tests TFillInfo, which combines a background fill and a PF fill drawn through a pattern, an
 * optional structure and a DoFill switch. Records are built with Record and the fixture's Written
 * and Bytes, then read back through ReadFrom. The tests cover the three read types, old record
 * versions and the need for a picture maker. The FillInfo fixture registers TTestPattern for
 * ptStripes around each test, so every pattern read or copied comes back as a TTestPattern.
 * Painting is checked on Render bitmaps and on QImages from FillPaintBox.
 */
#include "decoration/fill_info.h"

#include "decoration/tests/fake_fill_picture.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "platform/gdiplus/gp_path.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB Yellow = 0xFFFFFF00;

// Serialises a fill info to bytes through Written.
QByteArray Record(const TFillInfo& Fill)
{
    return Written([&](TWriter& w) { Fill.Write(w); });
}

// A pattern that can be drawn with the foreground fill: its own painting
// is blue over the whole rectangle, its mask the left half.
class TTestPattern : public TPatternBasic {
public:
    // Reports the kind ptStripes, so the readers registered in the fixture make a TTestPattern
    // again.
    TTestPattern() : TPatternBasic(ptStripes, true) {}
    // Builds a TTestPattern and copies Source into it; the fixture registers this as the copy
    // maker.
    explicit TTestPattern(const TPatternBasic& Source) : TTestPattern() { Assign(Source); }
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override
    {
        TGPSolidBrush blue(Blue);
        Graphics.FillRectangle(&blue, OutRect);
    }
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override
    {
        // Fills only the left half with the given fill, so the masked PF fill can be told apart
        // from the background.
        FillBasic.Fill(Graphics, MakeRectF(OutRect.X, OutRect.Y, OutRect.Width / 2, OutRect.Height), false);
    }
};

class FillInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The empty pattern is set up before the kind is registered, and TearDown undoes both
        // steps in reverse order.
        InitEmptyPattern();
        // Reading a ptStripes pattern creates a TTestPattern that reads its own fields, and
        // copying one creates it from the source.
        RegisterPatternKind(
            ptStripes,
            [](TReader& r) {
                TPatternPtr pattern = MakePattern<TTestPattern>();
                pattern->Read(r);
                return pattern;
            },
            [](const TPatternBasic& s) { return MakePattern<TTestPattern>(s); });
    }
    void TearDown() override
    {
        UnregisterPatternKind(ptStripes);
        DoneEmptyPattern();
    }
};

// Paints the preview of Fill, which may be null, into a transparent ARGB image of W by H through
// FillPaintBox.
QImage PaintBox(int W, int H, TFillInfo* Fill)
{
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TFillInfo::FillPaintBox(Fill, painter, QRect(0, 0, W, H));
    return image;
}

}  // namespace

TEST_F(FillInfo, RecordsOfTheThreeReadTypesReadBackEqual)
{
    const QByteArray first = Record(TFillInfo(Red, true, frtReadFirst));
    const QByteArray last = Record(TFillInfo(Red, true, frtReadLast));
    const QByteArray none = Record(TFillInfo(Red, true, frtNone));
    // With frtReadFirst the True for DoFill is written before the body, with frtReadLast after it,
    // and with frtNone not at all.
    EXPECT_EQ(first, Bytes({9}) + none);
    EXPECT_EQ(last, none + Bytes({9}));
    // DrawStructure, BG gradient, empty PF fill, empty pattern, structure.
    const QByteArray body = Bytes({8}) + Written([](TWriter& w) { TFillBlending(Red).Write(w); }) + Bytes({2, 0, 2, 0})
                            + Written([](TWriter& w) { DefaultStructure()->WriteIdent(w); });
    EXPECT_EQ(none, body);

    // For each read type, a record with a gradient background, a hatch PF fill, a pattern and the
    // structure flag must round-trip.
    for (const TFillReadType type : {frtNone, frtReadFirst, frtReadLast}) {
        TFillInfo source(bfDiagTL, Red, Blue, true, type);
        source.SetFillPF(MakeFill<TFillHatch>(HatchStyleCross, Red, Yellow));
        TTestPattern pattern;
        source.SetPattern(&pattern);
        source.SetDrawStructure(true);
        const QByteArray record = Record(source);
        std::unique_ptr<TFillInfo> back;
        // A True is appended after the record, so consumed proves that the reader stops at the
        // record's end and leaves the next value alone.
        const int64_t consumed = ReadFrom(record + Bytes({9}), [&](TReader& r) {
            back = std::make_unique<TFillInfo>(r, type);
        });
        EXPECT_EQ(consumed, record.size());
        EXPECT_EQ(Record(*back), record);
        EXPECT_EQ(back->Pattern()->PatternType(), ptStripes);
        EXPECT_TRUE(back->DrawStructure());
        EXPECT_EQ(back->DoFill(), type != frtNone);  // not in the record: stays as constructed
    }
}

TEST_F(FillInfo, OldRecords)
{
    // The chain makes the old picture-kind records load as TFakeFillPicture instead of failing.
    TFakePictureChain chain;
    // DoFill first, kind, colour record, texture name, [hatch], picture.
    const QByteArray v9 = Bytes({9, 2, 4, 2, 0x10, 2, 0x20, 2, 4, 6, 0, 6, 1, 'p'});
    const QByteArray hatch = Bytes({2, 9, 2, 0x10, 2, 0x40, 2, 0x20, 3, 0xFF, 0});
    const QByteArray v10 = Bytes({9, 2, 4, 2, 0x10, 2, 0x20, 2, 0x40, 3, 0xFF, 0, 2, 4, 6, 0}) + hatch
                           + Bytes({6, 1, 'p'});
    {
        TFillInfo fill(false, frtReadFirst);
        // The third argument of ReadFrom is the file version. The returned count must cover the
        // whole record.
        EXPECT_EQ(ReadFrom(v9, [&](TReader& r) { fill.ReadV12(r); }, 9), v9.size());
        ASSERT_EQ(fill.FillBG()->FillType(), ftHatched);  // the defaults: no hatch record
        EXPECT_EQ(static_cast<TFillHatch*>(fill.FillBG())->HatchInfo().GetHatchStyle(), HatchStyleBackwardDiagonal);
        EXPECT_TRUE(fill.DoFill());
    }
    {
        TFillInfo fill(false, frtReadFirst);
        EXPECT_EQ(ReadFrom(v10, [&](TReader& r) { fill.ReadV12(r); }, 10), v10.size());
        ASSERT_EQ(fill.FillBG()->FillType(), ftHatched);
        const auto& info = static_cast<TFillHatch*>(fill.FillBG())->HatchInfo();
        EXPECT_EQ(info.GetHatchStyle(), HatchStyle(9));
        EXPECT_EQ(info.ForeColor(), 0x40100000u);
        EXPECT_EQ(info.BackColor(), 0xFF200000u);
    }
    // Old kind 3: the picture at the end; old kind 1: the colour record.
    for (const auto& [kind, expected] : {std::pair{3, ftImage}, std::pair{1, ftBlending}, std::pair{0, ftNone}}) {
        QByteArray record = v9;
        record[2] = char(kind);
        TFillInfo fill(false, frtReadFirst);
        ReadFrom(record, [&](TReader& r) { fill.ReadV12(r); }, 9);
        EXPECT_EQ(fill.FillBG()->FillType(), expected) << kind;
        if (expected == ftImage) {
            EXPECT_EQ(static_cast<TFakeFillPicture&>(static_cast<TFillImage*>(fill.FillBG())->Bild()).Path, "p");
        }
        if (expected == ftBlending) {
            EXPECT_EQ(static_cast<TFillBlending*>(fill.FillBG())->BlendInfo().Color2(), 0xFF200000u);
        }
    }

    TFillInfo oldest(false, frtNone);
    // ReadV2 reads the oldest layout, and this record gives a gradient background.
    ReadFrom(Bytes({2, 1, 2, 2, 2, 5}), [&](TReader& r) { oldest.ReadV2(r); }, 2);
    EXPECT_EQ(oldest.FillBG()->FillType(), ftBlending);

    TFillInfo ohneBild(false, frtNone);
    // ReadOhneBild reads the layout without a picture and yields a texture fill with DoFill set.
    ReadFrom(Bytes({2, 2, 2, 1, 2, 2, 2, 0x10, 2, 0x20, 2, 3}) + Bytes({2, 9, 2, 1, 2, 2, 2, 3, 2, 4}) + Bytes({6, 0}),
             [&](TReader& r) { ohneBild.ReadOhneBild(r); }, 11);
    EXPECT_EQ(ohneBild.FillBG()->FillType(), ftTexture);
    EXPECT_TRUE(ohneBild.DoFill());
}

TEST_F(FillInfo, OldRecordsNeedThePictureChain)
{
    // Without a TFakePictureChain there is no picture maker, so an old record of picture kind must
    // throw EReadError.
    TFillInfo fill(false, frtNone);
    EXPECT_THROW(ReadFrom(Bytes({2, 1, 2, 0x10, 2, 0x20, 2, 4, 6, 0, 6, 0}), [&](TReader& r) { fill.ReadV12(r); }, 9),
                 EReadError);
}

TEST_F(FillInfo, SharedObjectsAndCopies)
{
    TFillInfo fill(false, frtReadFirst);
    // A new fill info has no background and counts as NoFilling, which setting a background colour
    // changes.
    EXPECT_TRUE(fill.NoFilling());
    fill.SetBGColor(Red);
    EXPECT_FALSE(fill.NoFilling());

    TFillBasic* before = fill.FillBG();
    // ChangeBGTo with a fill of the same kind copies into the existing background object, so the
    // pointer stays the same.
    fill.ChangeBGTo(TFillBlending(bfHorz, Blue, Red));
    EXPECT_EQ(fill.FillBG(), before);
    EXPECT_EQ(static_cast<TFillBlending*>(fill.FillBG())->BlendInfo().Fill(), bfHorz);
    // With a different kind, a new object of that kind is installed.
    fill.ChangeBGTo(TFillHatch());
    EXPECT_EQ(fill.FillBG()->FillType(), ftHatched);

    // Null resets the background to the shared EmptyFill.
    fill.SetFillBG(nullptr);
    EXPECT_EQ(fill.FillBG(), EmptyFill);

    TTestPattern pattern;
    // SetPattern installs a copy made by the registered copy maker, not the given object. Passing
    // the installed pattern back keeps it, and null gives EmptyPattern.
    fill.SetPattern(&pattern);
    EXPECT_NE(fill.Pattern(), &pattern);
    EXPECT_EQ(fill.Pattern()->PatternType(), ptStripes);
    TPatternBasic* installed = fill.Pattern();
    fill.SetPattern(installed);
    EXPECT_EQ(fill.Pattern(), installed);
    fill.SetPattern(nullptr);
    EXPECT_EQ(fill.Pattern(), EmptyPattern);

    TFillInfo source(HatchStyleCross, Red, Blue, true, frtReadLast);
    source.SetPattern(&pattern);
    // Clone gives its own background and pattern objects with an equal record.
    std::unique_ptr<TFillInfo> clone = source.Clone();
    EXPECT_NE(clone->FillBG(), source.FillBG());
    EXPECT_NE(clone->Pattern(), source.Pattern());
    EXPECT_EQ(Record(*clone), Record(source));
    fill.Copy(&source);
    EXPECT_EQ(Record(fill), Record(source));
    // Copy from null resets to an empty fill with DoFill off, but the read type from construction
    // stays.
    fill.Copy(nullptr);
    EXPECT_TRUE(fill.NoFilling());
    EXPECT_FALSE(fill.DoFill());
    EXPECT_EQ(fill.DoFillRead(), frtReadFirst);

    TFillInfo structure(Red, false, frtNone);
    structure.SetDrawStructure(true);
    DefaultStructure()->SetUsed(false);
    // UpdateUsedStruktur marks the default structure used only once DoFill is also on. The flag is
    // cleared afterwards because the structure is shared by all tests.
    structure.UpdateUsedStruktur();
    EXPECT_FALSE(DefaultStructure()->Used());
    structure.SetDoFill(true);
    structure.UpdateUsedStruktur();
    EXPECT_TRUE(DefaultStructure()->Used());
    DefaultStructure()->SetUsed(false);
}

TEST_F(FillInfo, LayersAndTheMasterSwitch)
{
    TFillInfo fill(Red, true, frtNone);
    TTestPattern pattern;
    fill.SetPattern(&pattern);
    // Own painting while the PF fill is empty: blue everywhere.
    auto own = Render(20, 10, [&](TMyGraphics& g) { fill.Fill(g, MakeRectF(0, 0, 20, 10), false); });
    EXPECT_COLOUR(PixelAt(*own, 15, 5), Blue, 2);
    // With a PF fill: yellow left half over the red background.
    fill.ChangePFTo(TFillBlending(Yellow));
    auto masked = Render(20, 10, [&](TMyGraphics& g) { fill.Fill(g, MakeRectF(0, 0, 20, 10), false); });
    EXPECT_COLOUR(PixelAt(*masked, 5, 5), Yellow, 2);
    EXPECT_COLOUR(PixelAt(*masked, 15, 5), Red, 2);
    // The fill stays within its rectangle.
    auto clipped = Render(20, 10, [&](TMyGraphics& g) { fill.Fill(g, MakeRectF(0, 0, 10, 10), false); });
    EXPECT_EQ(AlphaAt(*clipped, 15, 5), 0);

    // DoFill off hides everything painted, while NoFilling still sees a configured fill.
    fill.SetDoFill(false);
    EXPECT_FALSE(fill.NoFilling());
    EXPECT_TRUE(AllTransparent(*Render(20, 10, [&](TMyGraphics& g) { fill.Fill(g, MakeRectF(0, 0, 20, 10), false); })));
}

TEST_F(FillInfo, FillPathWithALineAlignment)
{
    TFillInfo fill(Red, true, frtNone);
    TGPGraphicsPath path;
    path.AddRectangle(MakeRectF(30, 30, 40, 40));
    const TGPRectF rect = MakeRectF(30, 30, 40, 40);
    // Whatever the shared pen holds neither cuts the band nor is changed:
    // fills are also painted on workers while the UI thread draws.
    SetSharedPen(0xFF000000, 1, DashStyleDash);
    // The shared pen's width and dash style must come out unchanged from FillPath.
    auto inner = Render(100, 100, [&](TMyGraphics& g) { fill.FillPath(g, rect, path, 20, laInner); });
    EXPECT_EQ(GPSharedPen->GetWidth(), 1);
    EXPECT_EQ(GPSharedPen->GetDashStyle(), DashStyleDash);
    // The pen is set back to solid so later tests see a plain pen.
    SetSharedPen(0xFF000000, 1, DashStyleSolid);
    EXPECT_COLOUR(PixelAt(*inner, 50, 50), Red, 2);
    // With laInner and width 20 the fill reaches out to beyond x 22 but stops before x 18, more
    // than 10 units from the path.
    for (int y = 25; y <= 75; y += 5)
        EXPECT_COLOUR(PixelAt(*inner, 22, y), Red, 2);   // under the widened outline
    EXPECT_EQ(AlphaAt(*inner, 18, 50), 0);            // more than 10 beyond the path
    auto outer = Render(100, 100, [&](TMyGraphics& g) { fill.FillPath(g, rect, path, 20, laOuter); });
    EXPECT_COLOUR(PixelAt(*outer, 50, 50), Red, 2);
    // With laOuter, x 37, seven units inside the path, stays clear. With laCenter the fill ends
    // between x 28 and 32, and a zero width adds nothing outside the path.
    EXPECT_EQ(AlphaAt(*outer, 37, 50), 0);            // in the band of the line
    auto centre = Render(100, 100, [&](TMyGraphics& g) { fill.FillPath(g, rect, path, 20, laCenter); });
    EXPECT_COLOUR(PixelAt(*centre, 32, 50), Red, 2);
    EXPECT_EQ(AlphaAt(*centre, 28, 50), 0);
    auto zero = Render(100, 100, [&](TMyGraphics& g) { fill.FillPath(g, rect, path, 0, laInner); });
    EXPECT_EQ(AlphaAt(*zero, 28, 50), 0);
}

TEST_F(FillInfo, PaintBoxPreview)
{
    // A 251 by 51 box of the empty fill shows the diagonal cross near the top-left corner, and a
    // 250 by 50 box does not.
    for (const auto& [w, h, cross] : {std::tuple{251, 51, true}, std::tuple{250, 50, false}}) {
        TFillInfo empty(false, frtReadFirst);
        const QImage image = PaintBox(w, h, &empty);
        EXPECT_EQ(image.pixel(w / 2, 1), 0xFFFFFFFFu);
        // Near the top-left corner on the diagonal, away from the text.
        EXPECT_EQ(qRed(image.pixel(30, 6)) < 0xF0, cross) << w;
        // Some pixel on the middle row must be darker than 0xA0 in red, as the caption text makes
        // it.
        bool grey = false;
        for (int x = 0; x < w; ++x)
            grey = grey || qRed(image.pixel(x, h / 2)) < 0xA0;
        EXPECT_TRUE(grey) << "the caption";
    }
    // A null fill gives a white box.
    EXPECT_EQ(PaintBox(60, 20, nullptr).pixel(1, 1), 0xFFFFFFFFu);

    // Switched off: the bare checkerboard.
    TFillInfo off(Red, false, frtNone);
    const QImage board = PaintBox(60, 40, &off);
    for (const QPoint p : {QPoint(1, 1), QPoint(30, 20), QPoint(58, 38)}) {
        const QRgb c = board.pixel(p);
        // Each probed pixel must be one of the two checkerboard greys.
        EXPECT_TRUE(c == 0xFFA9A9A9u || c == 0xFFC0C0C0u) << std::hex << c;
    }
    TFillInfo on(Red, true, frtNone);
    const QImage red = PaintBox(60, 40, &on);
    // A switched-on red fill covers the box up to its corners.
    EXPECT_EQ(red.pixel(57, 37), 0xFFFF0000u);
    EXPECT_EQ(red.pixel(2, 2), 0xFFFF0000u);
}
