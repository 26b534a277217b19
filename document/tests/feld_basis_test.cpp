/*
 * Tests TFeldBasis, the base of placed objects. The tests cover stream records across file
 * versions and damaged input, length-prefixed binary blocks, snap points and guide lines,
 * alignment, angle ranges, turned corners and hit tests, selection handles and focus frames drawn
 * on a preview overlay, anchored positions, sizing, show bitmaps, backdrop painting, names, and
 * clones versus copies. TRegisteredLayout makes a test layout the current document for its
 * lifetime. TTestFeld is a minimal object kind with switchable image and text and a red shadow.
 * TPlaced puts one such object into area 0 of that layout, and TFakePreview records overlay items
 * and repaints.
 */
#include "document/feld_basis.h"

#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_progress.h"
#include "document/preview_base.h"
#include "document/tests/test_document.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <numbers>

namespace {

// Rotations are given to SetRotate in radians.
constexpr double Pi = std::numbers::pi;

// A page view at one device pixel per unit that records what is repainted.
class TFakePreview : public TPreviewBase {
public:
    double PixelsPerUnit() const override { return Scale; }
    // The device transform is a plain scale. With RotRect it first mirrors each point through the
    // rectangle's center (x becomes Left+Right−x and y becomes Top+Bottom−y), a half turn inside
    // it. With (0, 0, 20, 20), the point (2, 2) maps to (18, 18).
    QTransform AreaToDevice(const TRect* RotRect) const override
    {
        QTransform t = QTransform::fromScale(Scale, Scale);
        if (RotRect)
            t = QTransform(-1, 0, 0, -1, RotRect->Left + RotRect->Right, RotRect->Top + RotRect->Bottom) * t;
        return t;
    }
    // Only the number of repaint requests is kept, not the region.
    void InvalidateRect(const TGPRectF&) override { ++Invalidated; }

    double Scale = 1;
    int Invalidated = 0;
};

// A layout registered as the document while it lives.
class TRegisteredLayout : public TTestLayout {
public:
    // The constructor registers the layout as the current document and the destructor unregisters
    // it. Objects that look up their area by reference therefore resolve against this layout only
    // while it lives.
    TRegisteredLayout() : TTestLayout(2, 1) { SetLayout(this); }
    ~TRegisteredLayout() override { SetLayout(nullptr); }
};

// An object kind with a picture, a text and a red shadow.
class TTestFeld : public TFeldBasis {
public:
    using TFeldBasis::TFeldBasis;
    bool HasImage() const override { return Image; }
    QString GetText(int32_t, bool) const override { return Text; }
    // A solid red fill over the object's rectangle, which the backdrop test reads back as red
    // pixels.
    void PaintSchatten(TMyGraphics& Graphics) override
    {
        TGPSolidBrush red(0xFFFF0000);
        Graphics.FillRectangle(&red, RelRect());
    }
    void PaintOnBitmap(TMyGraphics& Graphics) override
    {
        // The state saved by BeginPaint is restored afterwards so the transforms set for the
        // object do not leak to the caller.
        const GraphicsState state = BeginPaint(Graphics);
        PaintBackdrop(Graphics);
        Graphics.Restore(state);
    }

    bool Image = false;
    QString Text;
};

// Each component is checked separately so a failure names the one that differs.
void ExpectRect(const TGPRectF& Actual, float X, float Y, float W, float H)
{
    EXPECT_FLOAT_EQ(Actual.X, X);
    EXPECT_FLOAT_EQ(Actual.Y, Y);
    EXPECT_FLOAT_EQ(Actual.Width, W);
    EXPECT_FLOAT_EQ(Actual.Height, H);
}

void ExpectMark(const TRect& Actual, const TRect& Expected)
{
    EXPECT_EQ(Actual.Left, Expected.Left);
    EXPECT_EQ(Actual.Top, Expected.Top);
    EXPECT_EQ(Actual.Right, Expected.Right);
    EXPECT_EQ(Actual.Bottom, Expected.Bottom);
}

// An object in area 0 of the first page; the area 1200 × 800 at the
// origin with margins of 100.
struct TPlaced {
    // Layout is declared first, so it is constructed before the area and object that use it, and
    // destroyed after them.
    TRegisteredLayout Layout;
    TLayoutBereich* Bereich;
    std::unique_ptr<TTestFeld> Feld;

    explicit TPlaced(bool Neu = false)
    {
        Bereich = Layout.GetBereich(0);
        Bereich->SetValues(1200, 800, 0, 0);
        Feld = std::make_unique<TTestFeld>(Bereich, nullptr, 0, 0);
        Feld->SetIstNeu(Neu);
        // Every placed object may rotate, so the handle and alignment tests can turn it.
        Feld->SetCanRotate(true);
    }
};

TEST(FeldBasisTest, BaseRecordOfAnObjectWithoutArea)
{
    TTestFeld feld(nullptr, nullptr, 100, 250);
    feld.SetID(7);
    feld.SetWidth(500);
    feld.SetHeight(300);
    // The record of an object with no area, written with ID 7, position 100/250 and size 500×300.
    const QByteArray bytes = Written([&](TWriter& w) { feld._Write(w); });
    const QByteArray shadow = Written([&](TWriter& w) { feld.Schatten().Write(w); });
    const QByteArray rotation = Written([&](TWriter& w) { w.WriteFloat(0.0); });
    QByteArray expected = Bytes({0x02, 0x07, 0x02, 0xFF});
    for (const double v : {100.0, 250.0, 500.0, 300.0})
        expected += Written([&](TWriter& w) { w.WriteFloat(v); });
    expected += Bytes({0x08, 0x08, 0x02, 0x00, 0x02, 0x00}) + rotation + Bytes({0x09}) + shadow +
                Bytes({0x08, 0x02, 0x00, 0x02, 0x00, 0x08});
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    TTestFeld read(nullptr, nullptr, 0, 0);
    // ReadFrom returns the bytes consumed, and matching the full size shows that the read takes
    // the whole record and no more.
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { read._Read(r); }), bytes.size());
    EXPECT_EQ(read.ID(), 7);
    EXPECT_EQ(read.PosX(), 100);
    EXPECT_EQ(read.PosY(), 250);
    EXPECT_EQ(read.Width(), 500);
    EXPECT_EQ(read.Height(), 300);
    // After reading, RotateFilling is set, the object is not new and it has no area.
    EXPECT_TRUE(read.RotateFilling());
    EXPECT_FALSE(read.IstNeu());
    EXPECT_EQ(read.Bereich(), nullptr);
}

TEST(FeldBasisTest, RecordsKeepTheirAreaAndTheValuesOfTheirVersion)
{
    TRegisteredLayout layout;
    // The area is taken from the registered layout, so the written reference can be resolved on
    // reading.
    TTestFeld source(layout.GetBereich(1, 1), nullptr, 0, 0);
    source.SetID(9);
    source.SetFixiert(true);
    source.SetSnapMove(true);
    source.SetSnapHPos(shpRight);
    source.Schatten().SetBreite(33);
    source.SetFldAngle(30);
    const QByteArray bytes = Written([&](TWriter& w) { source._Write(w); });
    TTestFeld read(nullptr, nullptr, 0, 0);
    ReadFrom(bytes, [&](TReader& r) { read._Read(r); });
    EXPECT_EQ(read.Bereich(), layout.GetBereich(1, 1));
    EXPECT_TRUE(read.Fixiert());
    EXPECT_TRUE(read.SnapMove());
    EXPECT_EQ(read.SnapHPos(), shpRight);
    EXPECT_EQ(read.Schatten().Breite(), 33);
    EXPECT_FLOAT_EQ(read.FldAngle(), 30);
    // Reading sets OldAngle to the angle that was read, as well as FldAngle.
    EXPECT_FLOAT_EQ(read.OldAngle(), 30);

    // Version 30 has the area of three Integers but no SnapMove; version
    // 20 no ID; version 16 no shadow.
    const auto record = [&](int32_t Version) {
        return Written([&](TWriter& w) {
            if (Version >= 28)
                w.WriteInteger(9);
            if (Version >= 28)
                w.WriteInteger(0);
            w.WriteInteger(1);
            w.WriteInteger(1);
            for (const double v : {10.0, 20.0, 30.0, 40.0})
                w.WriteFloat(v);
            w.WriteBoolean(false);
            w.WriteBoolean(false);
            w.WriteInteger(0);
            w.WriteInteger(0);
            w.WriteFloat(0.0);
            w.WriteBoolean(true);
            if (Version >= 17)
                source.Schatten().Write(w);
            if (Version >= 18)
                w.WriteBoolean(true);
            if (Version >= 28) {
                w.WriteInteger(1);
                w.WriteInteger(2);
            }
        });
    };
    // Each version has to consume exactly its own record. Version 30 gets ID 9, the others 0.
    // Version 16 keeps the default shadow width, and versions 20 and 30 read width 33 and Fixiert.
    for (const int32_t version : {16, 20, 30}) {
        SCOPED_TRACE(version);
        TTestFeld feld(nullptr, nullptr, 0, 0);
        const QByteArray data = record(version);
        EXPECT_EQ(ReadFrom(data, [&](TReader& r) { feld._Read(r); }, version), data.size());
        EXPECT_EQ(feld.ID(), version >= 28 ? 9 : 0);
        EXPECT_EQ(feld.Bereich(), layout.GetBereich(1, 1));
        EXPECT_FALSE(feld.SnapMove());
        EXPECT_EQ(feld.Schatten().Breite(), version >= 17 ? 33 : TFeldSchatten().Breite());
        EXPECT_EQ(feld.Fixiert(), version >= 18);
    }
}

// Version 12 records hold a single area index and integer sizes, and the file version decides how
// the index maps to an area.
TEST(FeldBasisTest, OldRecordsNumberTheirAreasByTheFileVersion)
{
    TRegisteredLayout layout;
    struct Case {
        int32_t Index;
        int32_t Datei;
        TLayoutBereich* Expected;
    };
    // With file version 2 the index points one area further than with version 3: index 0 gives
    // GetBereichAlt(1) instead of GetBereichAlt(0). Index -1 gives GetBereichAlt(0) under version
    // 2 and GetBereich(0, 0, 0) under version 3.
    const Case cases[] = {
        {-1, 2, layout.GetBereichAlt(0)},
        {-1, 3, layout.GetBereich(0, 0, 0)},
        {0, 2, layout.GetBereichAlt(1)},
        {0, 3, layout.GetBereichAlt(0)},
    };
    for (const Case& c : cases) {
        // The trace shows Index*10 + Datei, so the first case shows -8 and the last shows 3.
        SCOPED_TRACE(c.Index * 10 + c.Datei);
        const QByteArray data = Written([&](TWriter& w) {
            w.WriteInteger(c.Index);
            for (const int32_t v : {10, 20, 30, 40})
                w.WriteInteger(v);
            w.WriteBoolean(false);
            w.WriteBoolean(true);
            w.WriteInteger(1);
            w.WriteInteger(2);
            w.WriteFloat(0.5);
            w.WriteBoolean(true);
        });
        TTestFeld feld(nullptr, nullptr, 0, 0);
        // The scope holds record version 12 and the file version while this iteration reads.
        const TLayoutVersionScope scope(12, c.Datei);
        EXPECT_EQ(ReadFrom(data, [&](TReader& r) { feld._Read(r); }, 12), data.size());
        EXPECT_EQ(feld.Bereich(), c.Expected);
        // Sizes are integers in this record, so the height comes back as 40, and the trailing
        // float becomes the rotation 0.5.
        EXPECT_EQ(feld.Height(), 40);
        EXPECT_EQ(feld.RelYPos(), rypRahmenMitte);
        EXPECT_DOUBLE_EQ(feld.Rotate(), 0.5);
    }
}

TEST(FeldBasisTest, DamagedRecordsRaiseTheReadError)
{
    // Non-finite positions are rejected with Exception rather than loaded.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        TTestFeld source(nullptr, nullptr, 0, 0);
        QByteArray bytes = Written([&](TWriter& w) { source._Write(w); });
        const QByteArray zero = Written([](TWriter& w) { w.WriteFloat(0.0); });
        const QByteArray value = Written([&](TWriter& w) { w.WriteFloat(bad); });
        // The first Float of the record, the position.
        bytes.replace(bytes.indexOf(zero), zero.size(), value);
        TTestFeld read(nullptr, nullptr, 0, 0);
        EXPECT_THROW(ReadFrom(bytes, [&](TReader& r) { read._Read(r); }), Exception);
    }
    TRegisteredLayout layout;
    // An area reference outside the tree leaves the object without area.
    const QByteArray outside = Written([](TWriter& w) {
        w.WriteInteger(1);
        for (const int32_t v : {0, 7, 0})
            w.WriteInteger(v);
        for (int i = 0; i < 4; ++i)
            w.WriteFloat(1.0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteFloat(0.0);
        w.WriteBoolean(false);
        TFeldSchatten().Write(w);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteBoolean(false);
    });
    // The object starts with an area, so reading an unresolved reference clears it rather than
    // keeping the old one.
    TTestFeld read(layout.GetBereich(0), nullptr, 0, 0);
    ReadFrom(outside, [&](TReader& r) { read._Read(r); });
    EXPECT_EQ(read.Bereich(), nullptr);
}

TEST(FeldBasisTest, BinaryBlocksCarryTheirLength)
{
    const QByteArray bytes = Written([](TWriter& w) {
        WriteBinaryStream(w, [](TMemoryStream& s) { s.WriteBytes(QByteArray("abc")); });
        w.WriteInteger(5);
    });
    // After the block tag come the length 3 in four bytes and then the data itself.
    EXPECT_EQ(bytes.left(8), Bytes({0x0A, 3, 0, 0, 0, 'a', 'b', 'c'}));
    QByteArray loaded;
    bool found = false;
    ReadFrom(bytes, [&](TReader& r) {
        // ReadBinaryStream returns true for a block and leaves the reader just after it, so the
        // following integer 5 is read next.
        found = ReadBinaryStream(r, [&](TMemoryStream& s) { loaded = s.Bytes(); });
        EXPECT_EQ(r.ReadInteger(), 5);
    });
    EXPECT_TRUE(found);
    EXPECT_EQ(loaded, QByteArray("abc"));
    // A stream that does not hold a block gives false.
    ReadFrom(Bytes({0x08}), [&](TReader& r) { found = ReadBinaryStream(r, [](TMemoryStream&) {}); });
    EXPECT_FALSE(found);
    // A length beyond the data is the read error, not a huge allocation.
    EXPECT_THROW(ReadFrom(Bytes({0x0A, 0xFF, 0xFF, 0xFF, 0x7F, 1}),
                          [&](TReader& r) { ReadBinaryStream(r, [](TMemoryStream&) {}); }),
                 Exception);
}

// The object spans x 100 to 400 and y 200 to 350. Left, center and right snap to x 100, 250 and
// 400, and top, center and bottom to y 200, 275 and 350.
TEST(FeldBasisTest, SnapPointsFollowTheSnapPositions)
{
    TPlaced p;
    p.Feld->SetPosX(100);
    p.Feld->SetPosY(200);
    p.Feld->SetWidth(300);
    p.Feld->SetHeight(150);
    struct Case {
        TSnapHPos H;
        TSnapVPos V;
        TTouchPos Touch;
        float X;
        float Y;
    };
    const Case cases[] = {
        {shpLeft, svpTop, tpTopLeft, 100, 200},
        {shpCenter, svpTop, tpTopCenter, 250, 200},
        {shpLeft, svpBottom, tpBottomLeft, 100, 350},
        {shpRight, svpCenter, tpMiddleRight, 400, 275},
    };
    for (const Case& c : cases) {
        p.Feld->SetSnapHPos(c.H);
        p.Feld->SetSnapVPos(c.V);
        EXPECT_EQ(p.Feld->SnapPos(), c.Touch);
        // StartMoving copies the current snap point into MovePosX and MovePosY.
        p.Feld->StartMoving();
        EXPECT_EQ(p.Feld->MovePosX(), c.X);
        EXPECT_EQ(p.Feld->MovePosY(), c.Y);
    }
    // Sizing from the bottom handle uses the bottom middle point (250, 350) whatever the snap
    // setting is.
    p.Feld->StartSizing(haBottom);
    EXPECT_EQ(p.Feld->MovePosX(), 250);
    EXPECT_EQ(p.Feld->MovePosY(), 350);

    // A horizontal guide line through y = 350 catches the bottom left.
    p.Feld->SetSnapHPos(shpLeft);
    p.Feld->SetSnapVPos(svpTop);
    p.Feld->StartMoving();
    // The band y 348 to 352 holds the bottom edge at 350, so the bottom left corner is reported
    // even though the snap position is top left.
    const TGPRegion line(TGPRectF{0, 348, 1000, 4});
    EXPECT_EQ(p.Feld->LineIsTouched(line, ltHorizontal), tpBottomLeft);
    EXPECT_EQ(p.Feld->LineIsTouched(TGPRegion(TGPRectF{0, 600, 1000, 4}), ltHorizontal), tpNone);
}

TEST(FeldBasisTest, AlignmentMovesAndSizesByTheBounds)
{
    TPlaced p;
    p.Feld->SetWidth(300);
    p.Feld->SetHeight(150);
    // A right bound of 1000 with width 300 gives the left 700. A vertical center of 400 with
    // height 150 gives the top 325.
    p.Feld->SetAlignRight(1000);
    EXPECT_EQ(p.Feld->GetAlignLeft(), 700);
    p.Feld->SetAlignCenterV(400);
    EXPECT_EQ(p.Feld->GetAlignTop(), 325);
    p.Feld->SetFldAngle(30);
    p.Feld->UpdateRects();
    const float breit = p.Feld->GetAlignWidth();
    // The right-most corner is the bottom right one: the right and bottom
    // sides take the change turned into the object's frame.
    p.Feld->SetAlignWidth(breit + 100);
    EXPECT_FALSE(p.Feld->Changing());
    // At 30 degrees the extra 100 turns into 100·cos 30 ≈ 86.6 more width (300 becomes 386.6) and
    // 100·sin 30 = 50 more height (150 becomes 200).
    EXPECT_NEAR(p.Feld->Width(), 386.6, 1);
    EXPECT_NEAR(p.Feld->Height(), 200, 1);
    EXPECT_NEAR(p.Feld->GetAlignWidth(), breit + 100, 2);

    float leftS = 0, leftE = 5000, topS = 0, topE = 5000, rightS = 0, rightE = 5000, bottomS = 0, bottomE = 5000;
    TPlaced other;
    other.Feld->SetPosX(700);
    other.Feld->SetPosY(50);
    other.Feld->SetWidth(100);
    other.Feld->SetHeight(100);
    // The other object's left edge at x 700 lines up with the bound's left, so leftS takes its
    // top, 50, while leftE keeps 5000.
    other.Feld->GetAlignLines(700, 325, 1000, 475, leftS, leftE, topS, topE, rightS, rightE, bottomS, bottomE);
    EXPECT_EQ(leftS, 50);
    EXPECT_EQ(leftE, 5000);
}

TEST(FeldBasisTest, AnglesAreBroughtIntoRange)
{
    struct Case {
        double Rotate;
        float Angle;
    };
    // FldAngle is the negated angle in degrees, brought into ±180. So -90° gives 90, -270° gives
    // 270 and then -90, and 270° gives -270 and then 90.
    for (const Case& c : {Case{-Pi / 2, 90}, Case{-3 * Pi / 2, -90}, Case{3 * Pi / 2, 90}}) {
        TTestFeld feld;
        feld.SetRotate(c.Rotate);
        EXPECT_NEAR(feld.FldAngle(), c.Angle, 1e-4);
    }
    TTestFeld feld;
    feld.SetFldAngle(45);
    feld.SetRotate(0);
    feld.SetFldAngle(45);
    // Setting FldAngle after SetRotate(0) leaves Rotate at 0.
    EXPECT_EQ(feld.Rotate(), 0);
}

TEST(FeldBasisTest, TurnedCornersAndBounds)
{
    TPlaced p;
    p.Bereich->SetRandLinks(0);
    p.Feld->SetWidth(500);
    p.Feld->SetHeight(300);
    // A quarter turn about the center (250, 150) swaps the extents, so the 500×300 object becomes
    // 300 wide and 500 high.
    p.Feld->SetRotate(Pi / 2);
    p.Feld->UpdateRects();
    const TRotRect& c = p.Feld->RotRect();
    const TPoint expected[4] = {{400, -100}, {400, 400}, {100, 400}, {100, -100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c[size_t(i)].X, expected[i].X) << i;
        EXPECT_EQ(c[size_t(i)].Y, expected[i].Y) << i;
    }
    ExpectRect(p.Feld->RotBounds(), 100, -100, 300, 500);
    ASSERT_NE(p.Feld->RotRegion(), nullptr);
    EXPECT_TRUE(p.Feld->IsHit(TPoint{250, 0}));
    // (50, 150) lies outside the turned shape, so the hit test follows the turned shape rather
    // than the unturned rectangle.
    EXPECT_FALSE(p.Feld->IsHit(TPoint{50, 150}));
    // The filtered hit tests also need the object's area type, its kind or its area to match. A
    // null area accepts any area.
    EXPECT_TRUE(p.Feld->IsHit(250, 0, TBereichTypen{0, 1}));
    EXPECT_FALSE(p.Feld->IsHit(250, 0, TBereichTypen{1}));
    EXPECT_TRUE(p.Feld->IsHit(250, 0, TFeldTypes{ftKeins}));
    EXPECT_FALSE(p.Feld->IsHit(250, 0, TFeldTypes{ftText}));
    EXPECT_TRUE(p.Feld->IsHit(250, 0, nullptr));
    EXPECT_FALSE(p.Feld->IsHit(250, 0, p.Layout.GetBereich(1)));
}

TEST(FeldBasisTest, TheOverlayInvertsWhatLiesBelowAndForgetsTwiceDrawnItems)
{
    TFakePreview preview;
    preview.DrawFocusRect(TRect{2, 2, 12, 8}, nullptr);
    QImage picture(20, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        // Painting the overlay inverts the pixels below the outline only. The inside at (6, 5)
        // stays white.
        preview.Overlay().Paint(painter);
    }
    int changed = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            changed += picture.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_GT(changed, 0);
    EXPECT_EQ(picture.pixel(6, 5), QColor(Qt::white).rgb());
    // Turned within (0, 0, 20, 20): the frame lies at (8, 12)-(18, 18).
    preview.DrawFocusRect(TRect{2, 2, 12, 8}, nullptr);
    EXPECT_TRUE(preview.Overlay().IsEmpty());
    const TRect turn{0, 0, 20, 20};
    preview.DrawFocusRect(TRect{2, 2, 12, 8}, &turn);
    const auto& points = preview.Overlay().Items().front().Points;
    EXPECT_EQ(points.front(), QPointF(18, 18));
}

TEST(FeldBasisTest, AnchoredPositionsMoveTheirWay)
{
    TPlaced p;
    p.Feld->SetWidth(200);
    p.Feld->SetRelXPos(rxpRahmenRechts);
    p.Feld->SetPosX(30);
    p.Feld->UpdateRects();
    // Anchored to the right, PosX counts from the inner right edge, which is 1200 − 100 = 1100.
    // The left is then 1100 − 200 − 30 = 870.
    EXPECT_EQ(p.Feld->AbsPosX(), 870);
    EXPECT_EQ(p.Feld->WinRect().X, 870);
    // Moving right by 10 lowers the right-anchored PosX to 20 and puts the left at 880.
    p.Feld->ChangePos(10, 0, false);
    EXPECT_EQ(p.Feld->PosX(), 20);
    EXPECT_EQ(p.Feld->WinRect().X, 880);
    p.Bereich->SetFlipShow(true);
    // With the area flipped, the same move works the other way: +10 gives 30 and −10 gives 20
    // again.
    p.Feld->ChangePos(10, 0, true);
    EXPECT_EQ(p.Feld->PosX(), 30);
    p.Feld->ChangePos(-10, 0, true);
    EXPECT_EQ(p.Feld->PosX(), 20);
    p.Feld->SetPosX(30);
    p.Feld->ChangePos(10, 0, true);
    EXPECT_EQ(p.Feld->PosX(), 40);

    for (const TRelXPos rel : {rxpAbsolut, rxpRahmenLinks, rxpRahmenMitte, rxpRahmenRechts}) {
        const TGPRectF r{0, 0, 1200, 800};
        const TGPRectF i{100, 100, 1000, 600};
        // Converting to absolute and back gives 37 again for every anchor.
        EXPECT_FLOAT_EQ(AbsToRelX(rel, RelToAbsX(rel, 37, 200, r, i), 200, r, i), 37);
    }
}

TEST(FeldBasisTest, EndChangingGivesSmallObjectsTheirSize)
{
    struct Case {
        bool Neu;
        bool Gleichseitig;
        float DX;
        float DY;
        float W;
        float H;
    };
    // A new object dragged only slightly ends at 500×500. An existing one keeps the dragged 10×10.
    // A square object takes the larger drag, so 300×200 ends as 300×300.
    const Case cases[] = {
        {true, false, 15, 8, 500, 500},
        {false, false, 15, 8, 10, 10},
        {false, true, 300, 200, 300, 300},
    };
    for (const Case& c : cases) {
        // The trace shows W+H: 1000, 20 and 600.
        SCOPED_TRACE(c.W + c.H);
        TPlaced p(c.Neu);
        p.Feld->SetGleichseitig(c.Gleichseitig);
        p.Feld->ChangeSize(c.DX, c.DY, {stRight, stBottom}, false);
        p.Feld->EndChanging();
        EXPECT_EQ(p.Feld->Width(), c.W);
        EXPECT_EQ(p.Feld->Height(), c.H);
        EXPECT_FALSE(p.Feld->Changing());
    }

    // A left edge dragged past the right one.
    TPlaced p;
    p.Feld->SetPosX(200);
    p.Feld->SetWidth(100);
    p.Feld->SetHeight(100);
    // Dragging the left edge of x 200..300 right by 150 leaves a width of −50. WinRect already
    // shows the normal rectangle at 300 with width 50, and EndChanging makes the stored values
    // match it.
    p.Feld->ChangeSize(150, 0, {stLeft}, false);
    EXPECT_EQ(p.Feld->Width(), -50);
    ExpectRect(p.Feld->WinRect(), 300, 0, 50, 100);
    p.Feld->EndChanging();
    EXPECT_EQ(p.Feld->Width(), 50);
    EXPECT_EQ(p.Feld->PosX(), 300);
}

TEST(FeldBasisTest, HandlesLieAroundTheObjectAndAreHit)
{
    TPlaced p;
    TFakePreview preview;
    p.Feld->SetPreview(&preview);
    p.Feld->SetPosX(100);
    p.Feld->SetPosY(200);
    p.Feld->SetWidth(300);
    p.Feld->SetHeight(150);
    // Handles are 14-pixel squares just outside the object: the top left one spans 86..100. The
    // middle ones center on the side's midpoint, so the top middle spans 243..257 around 250 and
    // the middle left spans 268..282 around 275.
    p.Feld->PaintMarks(false);
    ExpectMark(p.Feld->Mark(mpTopLeft), {86, 186, 100, 200});
    ExpectMark(p.Feld->Mark(mpTopMiddle), {243, 186, 257, 200});
    ExpectMark(p.Feld->Mark(mpBottomRight), {400, 350, 414, 364});
    ExpectMark(p.Feld->Mark(mpMiddleLeft), {86, 268, 100, 282});
    EXPECT_EQ(preview.Overlay().Items().size(), 8u);
    // The object's own corner counts as the center. (414, 364), the outer corner of the bottom
    // right handle, lies outside the handle.
    EXPECT_EQ(p.Feld->HitArea(90, 190), haTLeft);
    EXPECT_EQ(p.Feld->HitArea(100, 200), haCenter);
    EXPECT_EQ(p.Feld->HitArea(250, 355), haBottom);
    EXPECT_EQ(p.Feld->HitArea(414, 364), haNoHit);
    // A second PaintMarks removes the handles it drew.
    p.Feld->PaintMarks(false);
    EXPECT_TRUE(preview.Overlay().IsEmpty());

    p.Feld->SetShowRotMarks(true);
    p.Feld->PaintMarks(false);
    // With rotation marks the side handles stop hitting, and the top left area becomes the rotate
    // handle.
    EXPECT_EQ(p.Feld->HitArea(250, 193), haNoHit);
    EXPECT_EQ(p.Feld->HitArea(100, 200), haCenter);
    EXPECT_EQ(p.Feld->HitArea(90, 190), haRotate);
    p.Feld->PaintMarks(false);
    EXPECT_TRUE(preview.Overlay().IsEmpty());

    p.Feld->SetFixiert(true);
    // A fixed object reports haFixed for any point, even far outside it.
    EXPECT_EQ(p.Feld->HitArea(5000, 5000), haFixed);

    p.Feld->SetSelected(true);
    // Selecting the object turns the rotation marks off.
    EXPECT_FALSE(p.Feld->ShowRotMarks());
    p.Feld->DrawFocusRect(false);
    EXPECT_EQ(preview.Overlay().Items().size(), 1u);
    p.Feld->DrawFocusRect(false);
    EXPECT_TRUE(preview.Overlay().IsEmpty());
}

TEST(FeldBasisTest, TurnedObjectsHoverTheirResizeArrows)
{
    TPlaced p;
    TFakePreview preview;
    p.Feld->SetPreview(&preview);
    p.Feld->SetWidth(300);
    p.Feld->SetHeight(150);
    p.Feld->SetFldAngle(30);
    p.Feld->UpdateRects();
    p.Feld->PaintMarks(false);
    EXPECT_EQ(preview.Overlay().Items().size(), 8u);
    // Hovering a handle of the turned object records which handle is under the mouse and keeps the
    // overlay at eight items.
    p.Feld->MouseOverHitArea(haTLeft);
    EXPECT_EQ(p.Feld->OverMarkPos(), mpTopLeft);
    EXPECT_EQ(preview.Overlay().Items().size(), 8u);
    p.Feld->MouseOverHitArea(haNoHit);
    p.Feld->PaintMarks(false);
    EXPECT_TRUE(preview.Overlay().IsEmpty());
}

TEST(FeldBasisTest, RubberBandsSelectTurnedObjectsByTouch)
{
    TPlaced p;
    p.Feld->SetPosX(100);
    p.Feld->SetPosY(100);
    p.Feld->SetWidth(200);
    p.Feld->SetHeight(100);
    // Unturned, the rubber band has to hold the whole object. {90, 90, 100, 120} ends at x 190,
    // which overlaps the object but is not enough.
    EXPECT_TRUE(p.Feld->IsInRect({90, 90, 220, 120}));
    EXPECT_FALSE(p.Feld->IsInRect({90, 90, 100, 120}));
    p.Feld->SetFldAngle(90);
    p.Feld->UpdateRects();
    // The turned object spans x 150..250, y 50..250.
    EXPECT_TRUE(p.Feld->IsInRect({240, 240, 100, 100}));
    EXPECT_FALSE(p.Feld->IsInRect({260, 260, 100, 100}));
}

TEST(FeldBasisTest, ShowBitmapsTakeTheSizeOfTheBoundsOrOfTheDevice)
{
    TPlaced p;
    p.Feld->SetWidth(500);
    p.Feld->SetHeight(300);
    // Without an image the bitmap is the bounds plus 4, so 500 becomes 504.
    EXPECT_EQ(p.Feld->CreateBitmap(4, 4)->GetWidth(), 504u);
    p.Feld->Image = true;
    const auto bitmap = p.Feld->CreateBitmap(4, 4);
    // With an image it is also scaled by 4: 504 × 4 = 2016 and 304 × 4 = 1216. BmpRect is centered
    // on the origin.
    EXPECT_EQ(bitmap->GetWidth(), 2016u);
    EXPECT_EQ(bitmap->GetHeight(), 1216u);
    ExpectRect(p.Feld->BmpRect(), -252, -152, 504, 304);
}

TEST(FeldBasisTest, BackdropShowsTheSketchBoxAndStepsOnlyOnScreen)
{
    int steps = 0;
    OnLayoutSchritt = [&] { ++steps; };
    TPlaced p;
    p.Feld->SetWidth(40);
    p.Feld->SetHeight(20);
    const auto paint = [&] {
        return Render(60, 40, [&](TMyGraphics& g) {
            g.TranslateTransform(10, 10);
            p.Feld->PaintOnBitmap(g);
        });
    };
    // The object fills 10..50 by 10..30 after the translation, so (30, 20) shows the red shadow.
    EXPECT_EQ(PixelAt(*paint(), 30, 20), 0xFFFF0000u);
    EXPECT_EQ(steps, 1);
    FelderEntwurf = true;
    // In sketch mode the same pixel shows the sketch box's fill instead.
    EXPECT_EQ(PixelAt(*paint(), 30, 20), 0xFFC0C0C0u);
    FelderEntwurf = false;
    DruckAktiv = true;
    paint();
    DruckAktiv = false;
    // The sketch paint counts a step and the print paint does not, so the total stays at 2.
    EXPECT_EQ(steps, 2);
    OnLayoutSchritt = nullptr;
}

TEST(FeldBasisTest, NamesComeFromTheTextOrThePosition)
{
    TPlaced p;
    p.Bereich->SetRandLinks(0);
    p.Bereich->SetRandOben(0);
    p.Feld->SetFeldType(ftFlaeche);
    p.Feld->SetPosX(100);
    p.Feld->SetPosY(250);
    // With no text, the name is the position divided by 10 with a comma as decimal mark, after a
    // prefix that depends on the kind.
    EXPECT_EQ(p.Feld->GetFeldName(), QStringLiteral("Position: 10,00 / 25,00"));
    p.Feld->SetFeldType(ftForm);
    EXPECT_EQ(p.Feld->GetFeldName(), QStringLiteral("Form: 10,00 / 25,00"));
    p.Feld->Text = QStringLiteral("Erste\r\nZweite");
    // Only the first line of a multi-line text is kept, followed by an ellipsis.
    EXPECT_EQ(p.Feld->GetFeldName(), QStringLiteral("Erste…"));
    p.Feld->Text = QStringLiteral("Eine");
    EXPECT_EQ(p.Feld->GetFeldName(), QStringLiteral("Eine"));
    EXPECT_EQ(p.Feld->TypImg22Idx(), 5);
    EXPECT_TRUE(p.Feld->CanBeFilled());
    EXPECT_EQ(FeldTypeTag(ftBild), 0xFF03);
    EXPECT_EQ(FeldTypeTag(ftStrichCode), 0xFF0E);
}

TEST(FeldBasisTest, ClonesKeepTheIdAndCopiesMove)
{
    class TKopie : public TTestFeld {
    public:
        TKopie(const TFeldBasis& Source, bool Copy, float DX, float DY) : TTestFeld(Source, Copy, DX, DY) {}
    };
    TPlaced p;
    p.Feld->SetID(12);
    p.Feld->SetFeldType(ftLinie);
    p.Feld->SetFldAngle(20);
    p.Feld->Schatten().SetBreite(44);
    // Passing false makes a clone, which keeps the ID, kind, angle and shadow.
    const TKopie clone(*p.Feld, false, 0, 0);
    EXPECT_EQ(clone.ID(), 12);
    EXPECT_EQ(clone.FeldType(), ftLinie);
    EXPECT_FLOAT_EQ(clone.FldAngle(), 20);
    EXPECT_EQ(clone.Schatten().Breite(), 44);
    // Passing true makes a copy, which gets ID 0 and moves PosX by 50, while WinRect still shows
    // the source's x.
    const TKopie copy(*p.Feld, true, 50, 0);
    EXPECT_EQ(copy.ID(), 0);
    EXPECT_EQ(copy.PosX(), p.Feld->PosX() + 50);
    EXPECT_EQ(copy.WinRect().X, p.Feld->WinRect().X);
}

}  // namespace
