#include "document/gitter.h"

#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "drawing/my_graphics.h"
#include "document/tests/test_document.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// The record of a new page's grid: spacing 50 × 50, no offsets, shown,
// no catching, catch distance 20 × 20, raster 50 × 50, no raster offsets,
// no snapping. Floats are 10-byte extended values (tag 05).
const QByteArray Fifty = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40});
const QByteArray Twenty = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x03, 0x40});
const QByteArray Zero = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
const QByteArray True = Bytes({0x09});
const QByteArray False = Bytes({0x08});

QByteArray DefaultRecord(const QByteArray& GitterX = Fifty)
{
    return GitterX + Fifty + Zero + Zero + True + False + Twenty + Twenty + Fifty + Fifty + Zero + Zero + False;
}

// An object of 50 × 50 placed at (X, Y) of a 1200 × 800 area at the origin.
struct TMovable {
    TTestArea Area;
    std::unique_ptr<TFeldBasis> Feld;
    explicit TMovable(float X, float Y = 100)
    {
        Feld = std::make_unique<TFeldBasis>(Area.Bereich, nullptr, X, Y);
        Feld->SetWidth(50);
        Feld->SetHeight(50);
        Feld->StartMoving();
    }
    void MoveBy(float dx, float dy)
    {
        Feld->SetPosX(Feld->PosX() + dx);
        Feld->SetPosY(Feld->PosY() + dy);
    }
};

}  // namespace

TEST(GitterTest, DefaultsAndRecordMatchTheHandBuiltBytes)
{
    TGitter gitter(true);
    EXPECT_EQ(gitter.GitterX(), 50);
    EXPECT_EQ(gitter.RasterY(), 50);
    EXPECT_EQ(gitter.FangDeltaX(), 20);
    EXPECT_TRUE(gitter.Sichtbar());
    EXPECT_FALSE(gitter.Einfangen());
    EXPECT_FALSE(gitter.Einrasten());
    EXPECT_FALSE(gitter.ZeigeSnapPos());
    EXPECT_EQ(Written([&](TWriter& w) { gitter.Write(w); }), DefaultRecord());

    // A changed grid reads back equal, and Assign and Clone copy all values.
    gitter.SetGitterX(25.5f);
    gitter.SetGVersatzY(-7);
    gitter.SetEinfangen(true);
    gitter.SetRVersatzX(3);
    gitter.SetEinrasten(true);
    gitter.SetSichtbar(false);
    const QByteArray bytes = Written([&](TWriter& w) { gitter.Write(w); });
    TGitter read(true);
    ReadFrom(bytes, [&](TReader& r) { read.Read(r); });
    EXPECT_EQ(Written([&](TWriter& w) { read.Write(w); }), bytes);
    EXPECT_EQ(Written([&](TWriter& w) { gitter.Clone()->Write(w); }), bytes);
    // Clear goes back to the defaults, with the visibility of creation.
    read.Clear();
    EXPECT_EQ(read.GitterX(), 50);
    EXPECT_TRUE(read.Sichtbar());
    EXPECT_EQ(read.GVersatzY(), -7);
}

TEST(GitterTest, StepsThatCannotDivideTakeTheirDefaults)
{
    // A spacing of 0 in a record reads as 50; the record goes on.
    TGitter gitter(true);
    ReadFrom(DefaultRecord(Zero), [&](TReader& r) { gitter.Read(r); });
    EXPECT_EQ(gitter.GitterX(), 50);
    EXPECT_EQ(gitter.GitterY(), 50);

    gitter.SetRasterX(0.001f);
    gitter.SetFangDeltaY(std::numeric_limits<float>::quiet_NaN());
    gitter.SetGitterY(-5);
    EXPECT_EQ(gitter.RasterX(), 50);
    EXPECT_EQ(gitter.FangDeltaY(), 20);
    EXPECT_EQ(gitter.GitterY(), 50);
    gitter.SetRasterX(0.5f);
    EXPECT_EQ(gitter.RasterX(), 0.5f);

    // A record cut short is the read error.
    EXPECT_THROW(ReadFrom(DefaultRecord().left(40), [&](TReader& r) { gitter.Read(r); }), Exception);
}

TEST(GitterTest, GridModTakesTheSignOfTheDividendInHundredths)
{
    EXPECT_FLOAT_EQ(GridMod(-30, 50), -30);
    EXPECT_FLOAT_EQ(GridMod(130, 50), 30);
    EXPECT_FLOAT_EQ(GridMod(0.125f, 1), 0.12f);  // 12.5 hundredths round to 12
    EXPECT_FLOAT_EQ(GridMod(0.375f, 1), 0.38f);
    EXPECT_FLOAT_EQ(GridMod(100, 50), 0);
    EXPECT_FLOAT_EQ(GridMod(100, 0.004f), 0);
}

TEST(GitterTest, KorrigierePosCatchesOrRoundsAPoint)
{
    struct Case {
        bool Einfangen;
        bool Einrasten;
        float In;
        float Out;
    };
    const Case cases[] = {
        {true, false, 115, 100}, {true, false, 135, 150}, {true, false, 125, 125},
        {false, true, 125, 100}, {false, true, 126, 150}, {false, false, 126, 126},
        // Caught points are not rounded by the raster (offset 10) as well.
        {true, true, 118, 100},  {true, true, 126, 110},
    };
    for (const Case& c : cases) {
        TGitter gitter(true);
        gitter.SetEinfangen(c.Einfangen);
        gitter.SetEinrasten(c.Einrasten);
        gitter.SetRVersatzX(c.Einfangen ? 10 : 0);
        float x = c.In;
        float y = c.In;
        gitter.KorrigierePos(x, y);
        EXPECT_EQ(x, c.Out) << c.In << " " << c.Einfangen << c.Einrasten;
        // The point is rounded even while the grid is hidden.
        gitter.SetSichtbar(false);
        x = c.In;
        gitter.KorrigierePos(x, y);
        EXPECT_EQ(x, c.Out);
    }
}

TEST(GitterTest, NewObjectsArePlacedThroughTheGridOfThePageShown)
{
    TTestArea area;
    TGitter gitter(true);
    gitter.SetEinfangen(true);
    AktGitter = &gitter;
    TFeldBasis feld(area.Bereich, nullptr, 115, 135);
    AktGitter = nullptr;
    EXPECT_EQ(feld.PosX(), 100);
    EXPECT_EQ(feld.PosY(), 150);
}

TEST(GitterTest, CatchingHoldsAnObjectOnTheLineThenLetsItGo)
{
    TMovable m(100);
    TGitter gitter(true);
    gitter.SetEinfangen(true);
    const float steps[] = {15, 10, 10};
    const float expected[] = {100, 125, 150};
    for (int i = 0; i < 3; ++i) {
        float dx = steps[i];
        float dy = 0;
        gitter.FeldEinfangen(*m.Feld, dx, dy);
        m.MoveBy(dx, dy);
        EXPECT_EQ(m.Feld->PosX(), expected[i]) << i;
    }
    // Moving left from 150, ahead of the virtual position 135, the object is
    // caught on the line at or left of the virtual position.
    float dx = -30;
    float dy = 0;
    EXPECT_TRUE(gitter.FeldEinfangen(*m.Feld, dx, dy));
    EXPECT_EQ(dx, -50);
}

TEST(GitterTest, RasterSnapsMovesToItsSteps)
{
    TMovable m(100);
    TGitter gitter(true);
    gitter.SetEinrasten(true);
    // Less than half a step from a raster line the object stays.
    float dx = 20;
    float dy = 0;
    EXPECT_FALSE(gitter.FeldEinfangen(*m.Feld, dx, dy));
    // Past half a step it goes to the next line.
    dx = 10;
    gitter.FeldEinfangen(*m.Feld, dx, dy);
    EXPECT_EQ(dx, 50);
}

TEST(GitterTest, HiddenGridOrRotatedObjectIsNotCorrected)
{
    TMovable m(100);
    TGitter gitter(false);
    gitter.SetEinfangen(true);
    gitter.SetEinrasten(true);
    float dx = 15;
    float dy = 15;
    EXPECT_TRUE(gitter.FeldEinfangen(*m.Feld, dx, dy));
    EXPECT_EQ(dx, 15);
    EXPECT_EQ(dy, 15);
    dx = 15;
    EXPECT_TRUE(gitter.FeldEinfangen(*m.Feld, TSizeTypeSet{stRight}, dx, dy));
    EXPECT_EQ(dx, 15);

    gitter.SetSichtbar(true);
    gitter.SetEinrasten(false);
    m.Feld->SetCanRotate(true);
    m.Feld->SetFldAngle(30);
    ASSERT_TRUE(m.Feld->Rotated());
    dx = 15;
    gitter.FeldEinfangen(*m.Feld, TSizeTypeSet{stRight}, dx, dy);
    EXPECT_EQ(dx, 15);
}

TEST(GitterTest, ResizeCorrectsOnlyTheSizedSides)
{
    // The right edge at 150 lies on a grid line and is held within 20.
    TMovable m(100);
    m.Feld->StartSizing(haRight);
    TGitter gitter(true);
    gitter.SetEinfangen(true);
    float dx = 12;
    float dy = 12;
    EXPECT_FALSE(gitter.FeldEinfangen(*m.Feld, TSizeTypeSet{stRight}, dx, dy) && dx != 0);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 12);
}

TEST(GitterTest, KeyboardStepsGoToTheNextRasterLine)
{
    TMovable m(120, 200);  // snap point (120, 200), right edge 170, bottom 250
    TGitter gitter(true);
    EXPECT_EQ(gitter.GetNextLeftRaster(*m.Feld, true), -20);
    EXPECT_EQ(gitter.GetNextRightRaster(*m.Feld, true), 30);
    EXPECT_EQ(gitter.GetNextTopRaster(*m.Feld, true), -50);
    EXPECT_EQ(gitter.GetNextBottomRaster(*m.Feld, true), 50);
    EXPECT_EQ(gitter.GetNextRightRaster(*m.Feld, false), 30);
    EXPECT_EQ(gitter.GetNextBottomRaster(*m.Feld, false), 50);
}

TEST(GitterTest, ZeigeStatusNamesTheModesShiftPrevents)
{
    QString shown;
    OnStatusText = [&shown](const QString& Text) { shown = Text; };
    struct Case {
        bool Einfangen;
        bool Einrasten;
        const char* Text;
    };
    const Case cases[] = {
        {true, true, "T ~Umschalt~ verhindert Einfangen/Einrasten."},
        {false, true, "T ~Umschalt~ verhindert Einrasten."},
        {true, false, "T ~Umschalt~ verhindert Einfangen."},
        {false, false, "T"},
    };
    TGitter gitter(true);
    for (const Case& c : cases) {
        gitter.SetEinfangen(c.Einfangen);
        gitter.SetEinrasten(c.Einrasten);
        gitter.ZeigeStatus(QStringLiteral("T"));
        EXPECT_EQ(shown, QString::fromUtf8(c.Text));
        EXPECT_EQ(gitter.ZeigeSnapPos(), c.Einfangen || c.Einrasten);
    }
    OnStatusText = nullptr;
}

TEST(GitterTest, DrawsDottedGreyLinesOverTheVisibleRectangle)
{
    // A window whose visible rectangle is 1000 × 1000 units; one unit is
    // one pixel of the picture.
    TLayoutWindow window;
    window.SetPrintScale(10);
    window.SetUserSize(100, 100, 0, 0);
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TMyGraphics graphics(&painter, false, true);
        TGitter gitter(true);
        gitter.DrawGitter(graphics, window);
        gitter.SetSichtbar(false);
        gitter.SetGVersatzX(25);
        gitter.DrawGitter(graphics, window);
    }
    // Between the horizontal lines at 50 and 100.
    const auto greyIn = [&image](int X) {
        for (int y = 55; y < 95; ++y)
            if (qGray(image.pixel(X, y)) < 200)
                return true;
        return false;
    };
    EXPECT_TRUE(greyIn(50));
    EXPECT_TRUE(greyIn(100));
    EXPECT_FALSE(greyIn(75));
    EXPECT_FALSE(greyIn(25));
}
