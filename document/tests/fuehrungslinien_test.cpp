/*
 * Tests the guide lines. TFuehrungslinie is one line through a rotation point at an angle, clipped
 * to a page rectangle; TFuehrungslinien owns the lines, numbers them, tracks the active one and
 * handles visibility, colours, the record, mouse dragging, the catching of moved objects, and
 * drawing. Most tests use TLines, a shown list on a 1200 × 800 page, and TMovable, an object
 * already moving whose deltas a test has corrected and then applies as a drag would. Several steps
 * go through program-wide state: the status text callback, the screen cursor, the active grid and
 * the layout-changed flag, which the tests set and reset around their checks.
 */
#include "document/fuehrungslinien.h"

#include "base/cursors.h"
#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/gitter.h"
#include "document/layers.h"
#include "document/tests/test_document.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// A page rectangle of 2970 × 2100 at the origin, used to clip single lines.
const TGPRectF A4Quer{0, 0, 2970, 2100};

// The guide lines of a 1200 × 800 page, shown.
struct TLines {
    TFuehrungslinien Linien{nullptr};
    TLines()
    {
        Linien.SetSichtbar(true);
        // The page is given before any line is made; the lines the tests create run across it.
        Linien.UpdatePosition(TGPRectF{0, 0, 1200, 800});
    }
};

// An object of W × H placed at (X, Y) of a 1200 × 800 area at the origin.
struct TMovable {
    TTestArea Area;
    std::unique_ptr<TFeldBasis> Feld;
    TMovable(float X, float Y, float W, float H)
    {
        Feld = std::make_unique<TFeldBasis>(Area.Bereich, nullptr, X, Y);
        Feld->SetWidth(W);
        Feld->SetHeight(H);
        // Moving starts at creation, before any catching call of a test.
        Feld->StartMoving();
    }
    void MoveBy(float dx, float dy)
    {
        // Applies the deltas a catching call has corrected, as a drag does.
        Feld->SetPosX(Feld->PosX() + dx);
        Feld->SetPosY(Feld->PosY() + dy);
    }
};

}  // namespace

TEST(FuehrungslinienTest, SetDrehungBringsTheAngleIntoRange)
{
    struct Case {
        float In;
        float Out;
        TLineType Type;
    };
    // Each case lands between −45 and 135 by adding or subtracting 180: 315 becomes 135, −60
    // becomes 120 and 180 becomes 0. An angle of 0 is horizontal, 90 is vertical, and the other
    // angles here are diagonal.
    const Case cases[] = {
        {315, 135, ltDiagonal}, {-60, 120, ltDiagonal}, {135, 135, ltDiagonal},
        {180, 0, ltHorizontal}, {90, 90, ltVertikal},   {-45, -45, ltDiagonal},
    };
    for (const Case& c : cases) {
        TFuehrungslinie linie(nullptr, 0, 0, c.In);
        EXPECT_EQ(linie.Drehung(), c.Out) << c.In;
        EXPECT_EQ(linie.LineType(), c.Type) << c.In;
    }
}

TEST(FuehrungslinienTest, LinesRunAcrossThePage)
{
    struct Case {
        float X;
        float Y;
        float Drehung;
        TGPPointF Start;
        TGPPointF Ende;
    };
    // Positive angles turn downward, as y grows down the page: at 45° from (100, 0), the line
    // reaches the bottom at x = 100 + 2100 = 2200.
    const Case cases[] = {
        {100, 0, 45, {100, 0}, {2200, 2100}},
        {0, 500, 0, {0, 500}, {2970, 500}},
        {700, 0, 90, {700, 0}, {700, 2100}},
        // Flat, entering on the left edge and leaving on the right one.
        {0, 1000, -10, {0, 1000}, {2970, float(1000 - 2970 * std::tan(10 * M_PI / 180))}},
        // Steep, from the top edge to the bottom edge.
        {1000, 0, 60, {1000, 0}, {float(1000 + 2100 / std::tan(60 * M_PI / 180)), 2100}},
    };
    for (const Case& c : cases) {
        TFuehrungslinie linie(nullptr, c.X, c.Y, c.Drehung);
        linie.UpdatePosition(A4Quer);
        EXPECT_NEAR(linie.StartX(), c.Start.X, 0.01) << c.Drehung;
        EXPECT_NEAR(linie.StartY(), c.Start.Y, 0.01) << c.Drehung;
        EXPECT_NEAR(linie.EndeX(), c.Ende.X, 0.01) << c.Drehung;
        EXPECT_NEAR(linie.EndeY(), c.Ende.Y, 0.01) << c.Drehung;
    }
}

TEST(FuehrungslinienTest, NamesGiveThePositionInMillimetres)
{
    // Positions are tenths of a millimetre, shown with two decimals and a decimal comma: 1234.5
    // gives 123,45 mm and 500 gives 50,00 mm.
    EXPECT_EQ(TFuehrungslinie(nullptr, 1234.5f, 0, 90).Name(), QStringLiteral("vertikal bei 123,45 mm"));
    EXPECT_EQ(TFuehrungslinie(nullptr, 0, 500, 0).Name(), QStringLiteral("horizontal bei 50,00 mm"));
    // A diagonal line names its angle and both coordinates of its rotation point.
    EXPECT_EQ(TFuehrungslinie(nullptr, 100, 200, 45).GetBezeichnung(),
              QStringLiteral("~Führunglinie:~ gedreht um 45,00° bei 10,00/20,00 mm"));
    QString shown;
    OnStatusText = [&shown](const QString& Text) { shown = Text; };
    TFuehrungslinie(nullptr, 0, 500, 0).ShowHint();
    OnStatusText = nullptr;
    EXPECT_EQ(shown, QStringLiteral("~Führunglinie:~ horizontal bei 50,00 mm ~Umschalt+Ziehen~ rotiert, "
                                    "~Strg+Ziehen~ Drehpunk entlang Linie verschieben, ~Entf~ löscht."));
}

TEST(FuehrungslinienTest, IdsAreHighestPlusOneAndDeletingNeedsAnActiveLine)
{
    TLines l;
    for (int i = 0; i < 3; ++i)
        l.Linien.CreateNewLine(1, 100.0f * float(i + 1), 0, 90);
    EXPECT_EQ(l.Linien.Linie(2)->ID(), 3);
    EXPECT_EQ(l.Linien.AktLinie()->ID(), 3);
    LayoutGeaendert = false;
    // Deleting the active line marks the layout as changed and leaves no line active, so a second
    // delete fails.
    EXPECT_TRUE(l.Linien.DeleteAktLinie(1));
    EXPECT_TRUE(LayoutGeaendert);
    EXPECT_EQ(l.Linien.AktLinie(), nullptr);
    EXPECT_FALSE(l.Linien.DeleteAktLinie(1));
    EXPECT_EQ(l.Linien.Count(), 2);
    EXPECT_EQ(l.Linien.CreateNewLine(1, 50, 0, 90)->ID(), 3);
    EXPECT_EQ(l.Linien.FindLine(2)->DrehPosX(), 200);
    EXPECT_EQ(l.Linien.FindLine(9), nullptr);

    QString shown;
    OnStatusText = [&shown](const QString& Text) { shown = Text; };
    // An unknown ID activates nothing and shows the no-selection status; a known one shows that
    // line's hint, where 200 units give 20,00 mm.
    EXPECT_EQ(l.Linien.ActivateLine(9), nullptr);
    EXPECT_EQ(shown, QStringLiteral("Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen."));
    EXPECT_EQ(l.Linien.ActivateLine(2)->ID(), 2);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("~Führunglinie:~ vertikal bei 20,00 mm")));
    OnStatusText = nullptr;
}

TEST(FuehrungslinienTest, RecordReadsBackAndOldVersionsKeepTheTouchColour)
{
    TLines l;
    l.Linien.CreateNewLine(1, 100, 200, 45);
    l.Linien.CreateNewLine(1, 0, 300, 0);
    l.Linien.FindLine(2)->SetEinfangen(false);
    l.Linien.SetFarbe(0xFF112233);
    l.Linien.SetBerFarbe(0xFF445566);
    l.Linien.SetFangDelta(35);
    l.Linien.SetObjRastPunkt(true);
    const QByteArray bytes = Written([&](TWriter& w) { l.Linien.Write(w); });
    // Shown, then the colours in the 64-bit integer form (tag 13).
    EXPECT_EQ(bytes.left(10), Bytes({0x09, 0x13, 0x33, 0x22, 0x11, 0xFF, 0, 0, 0, 0}));

    TFuehrungslinien read(nullptr);
    // Reading into a list without lines gives back the same record, including the touch colour and
    // the second line's angle of 0.
    ReadFrom(bytes, [&](TReader& r) { read.Read(r); });
    EXPECT_EQ(Written([&](TWriter& w) { read.Write(w); }), bytes);
    EXPECT_EQ(read.BerFarbe(), 0xFF445566u);
    EXPECT_EQ(read.FindLine(2)->Drehung(), 0);

    // Layout version 31 has no touch colour: the current one stays.
    QByteArray old = bytes;
    old.remove(19, 9);
    TFuehrungslinien older(nullptr);
    ReadFrom(old, [&](TReader& r) { older.Read(r); }, 31);
    // The touch colour keeps the value of a new list, while the line colour and both lines are
    // still read.
    EXPECT_EQ(older.BerFarbe(), 0xFFFFA500u);
    EXPECT_EQ(older.Farbe(), 0xFF112233u);
    EXPECT_EQ(older.Count(), 2);

    // Lines read are numbered after those present.
    ReadFrom(bytes, [&](TReader& r) { read.Read(r); });
    EXPECT_EQ(read.Count(), 4);
    EXPECT_EQ(read.Linie(3)->ID(), 4);

    // A record one byte short throws.
    EXPECT_THROW(ReadFrom(bytes.left(bytes.size() - 1), [&](TReader& r) { read.Read(r); }), Exception);
}

TEST(FuehrungslinienTest, LineWithUnusablePositionIsSkipped)
{
    TLines l;
    l.Linien.CreateNewLine(1, 100, 0, 90);
    l.Linien.CreateNewLine(1, 200, 0, 90);
    l.Linien.CreateNewLine(1, 300, 0, 90);
    l.Linien.FindLine(2)->SetDrehPosX(std::numeric_limits<float>::infinity());
    const QByteArray bytes = Written([&](TWriter& w) { l.Linien.Write(w); });
    TFuehrungslinien read(nullptr);
    ReadFrom(bytes, [&](TReader& r) { read.Read(r); });
    ASSERT_EQ(read.Count(), 2);
    // The lines read are numbered anew: the line at 300 comes second and gets ID 2, not the 3 it
    // was written with.
    EXPECT_EQ(read.Linie(1)->DrehPosX(), 300);
    EXPECT_EQ(read.Linie(1)->ID(), 2);
}

TEST(FuehrungslinienTest, CloneAndAssignCopyLinesAndKeepTheActiveLine)
{
    TLines l;
    l.Linien.CreateNewLine(1, 100, 0, 90);
    l.Linien.CreateNewLine(1, 0, 100, 0);
    l.Linien.SetAktFarbe(0xFF00FF00);
    // Clone copies the lines as new objects owned by the copy, and the active colour with them.
    const auto copy = l.Linien.Clone();
    EXPECT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->AktFarbe(), 0xFF00FF00u);
    EXPECT_NE(copy->Linie(0), l.Linien.Linie(0));
    EXPECT_EQ(copy->Linie(0)->Owner(), copy.get());

    copy->FindLine(2)->SetDrehPosY(400);
    l.Linien.ActivateLine(2);
    l.Linien.Assign(*copy);
    ASSERT_NE(l.Linien.AktLinie(), nullptr);
    EXPECT_EQ(l.Linien.AktLinie()->DrehPosY(), 400);

    // Clear removes the lines, hides the list and sets the active colour back to red.
    l.Linien.Clear();
    EXPECT_FALSE(l.Linien.HatLinien());
    EXPECT_FALSE(l.Linien.Sichtbar());
    EXPECT_EQ(l.Linien.AktFarbe(), 0xFFFF0000u);
}

TEST(FuehrungslinienTest, HitsActivateLinesAndDragsMoveThem)
{
    TLines l;
    l.Linien.CreateNewLine(1, 0, 300, 0);
    l.Linien.ClearAktLinie();
    // The hit band is 5 units at zoom 100 on either side.
    EXPECT_FALSE(l.Linien.IsHitLinie(600, 320));
    EXPECT_EQ(l.Linien.AktLinie(), nullptr);
    EXPECT_TRUE(l.Linien.IsHitLinie(600, 303));
    ASSERT_NE(l.Linien.AktLinie(), nullptr);

    // A press on the line starts moving it vertically; the grab offset stays.
    EXPECT_TRUE(l.Linien.Touched(1, 600, 303, ssLeft));
    EXPECT_EQ(ScreenCursorNumber(), crLineVMove);
    EXPECT_TRUE(l.Linien.LineMoving());
    EXPECT_EQ(l.Linien.Aktion(), QStringLiteral("Vertikal verschieben"));
    EXPECT_TRUE(l.Linien.Touched(1, 640, 403, ssLeft));
    EXPECT_EQ(l.Linien.AktLinie()->DrehPosY(), 400);
    EXPECT_EQ(l.Linien.AktLinie()->StartY(), 400);
    // Only the first EndMoving ends a move.
    EXPECT_TRUE(l.Linien.EndMoving());
    EXPECT_FALSE(l.Linien.EndMoving());

    // With Shift the cursor turns the line; rotating follows the mouse.
    EXPECT_TRUE(l.Linien.ShiftKeyDown());
    EXPECT_EQ(ScreenCursorNumber(), crLineRotate);
    EXPECT_TRUE(l.Linien.ShiftKeyUp());
    EXPECT_EQ(ScreenCursorNumber(), crLineVMove);
    EXPECT_TRUE(l.Linien.Touched(1, 600, 401, ssLeft | ssShift));
    EXPECT_TRUE(l.Linien.Rotating());
    l.Linien.Touched(1, 100, 900, ssLeft | ssShift);  // from (0, 400) towards (100, 900)
    // The rotation point is now (0, 400), so the angle is atan(500 / 100) ≈ 78.69°.
    EXPECT_NEAR(l.Linien.AktLinie()->Drehung(), 78.69, 0.01);
    l.Linien.EndMoving();

    // Control slides the rotation point along the line.
    TFuehrungslinie* linie = l.Linien.CreateNewLine(1, 500, 0, 90);
    l.Linien.IsHitLinie(500, 200);
    // The new vertical line at x 500 is active from its creation; a press with Control on it moves
    // the rotation point to y 200 along the line, and its X stays 500.
    EXPECT_TRUE(l.Linien.Touched(1, 500, 200, ssLeft | ssCtrl));
    EXPECT_TRUE(l.Linien.PointMoving());
    EXPECT_EQ(linie->DrehPosY(), 200);
    EXPECT_EQ(linie->DrehPosX(), 500);
    l.Linien.EndMoving();

    // Hiding the lines with an active line gives the cursor back.
    l.Linien.SetSichtbar(false);
    // Hiding gives up the line cursor, and presses no longer touch a hidden list.
    EXPECT_EQ(ScreenCursorNumber(), crDefault);
    EXPECT_FALSE(l.Linien.Touched(1, 500, 200, ssLeft));
}

TEST(FuehrungslinienTest, VerticalLineCatchesWhileTheGridCorrectsY)
{
    TLines l;
    l.Linien.CreateNewLine(1, 500, 0, 90);
    // m's left edge is at 485 and its right edge at 525; far's left edge is 30 from the line.
    TMovable m(485, 100, 40, 40);
    TMovable far(470, 100, 5, 5);
    TGitter gitter(true);
    gitter.SetEinfangen(true);
    // The program's active grid, default spacing 50 with catching on, corrects each move alongside
    // the line.
    AktGitter = &gitter;
    l.Linien.StartObjMoving();
    float dx = 5;
    float dy = 15;
    // Moving 5 right leaves the left edge 10 short of the line, so dx grows to 15; moving 15 down
    // puts the top at 115, which the grid holds at 100.
    EXPECT_TRUE(l.Linien.FeldEinfangen(*m.Feld, dx, dy, false));
    EXPECT_EQ(dx, 15);  // the left edge onto the line
    EXPECT_EQ(dy, 0);   // held on the grid line at 100
    EXPECT_NE(l.Linien.TouchedVLine(), nullptr);
    EXPECT_EQ(l.Linien.TouchedHLine(), nullptr);
    EXPECT_EQ(l.Linien.TouchPos(), tpTopLeft);

    // An object 30 away is not caught; the grid alone corrects it.
    l.Linien.StartObjMoving();
    dx = 5;
    dy = 0;
    l.Linien.FeldEinfangen(*far.Feld, dx, dy, false);
    EXPECT_EQ(l.Linien.TouchedVLine(), nullptr);
    EXPECT_EQ(dx, 5);
    // The active grid is reset so it does not keep pointing at this local grid.
    AktGitter = nullptr;
    l.Linien.EndObjMoving();
}

TEST(FuehrungslinienTest, ShiftReleasesAnObjectFromADiagonalLine)
{
    TLines l;
    l.Linien.CreateNewLine(1, 300, 0, 45);
    l.Linien.StartObjMoving();
    // The centre (400, 100) lies on the line y = x - 300.
    TMovable m(395, 95, 10, 10);
    float dx = 10;
    float dy = 0;
    // The first move catches the object by its centre.
    EXPECT_TRUE(l.Linien.FeldEinfangen(*m.Feld, dx, dy, false));
    EXPECT_NE(l.Linien.TouchedDLine(), nullptr);
    EXPECT_EQ(l.Linien.TouchPos(), tpMiddleCenter);
    m.MoveBy(dx, dy);
    // Caught, it slides along the line.
    dx = 10;
    dy = 0;
    l.Linien.FeldEinfangen(*m.Feld, dx, dy, false);
    EXPECT_FLOAT_EQ(dx, 10);
    EXPECT_FLOAT_EQ(dy, 10);
    m.MoveBy(dx, dy);
    // With Shift it follows the mouse again: 20 right of where it started.
    dx = 0;
    dy = 0;
    // With Shift the catch is given up, and the deltas bring the object to its start plus the
    // mouse moves so far: 395 + 10 + 10 = 405, and y back to 95.
    l.Linien.FeldEinfangen(*m.Feld, dx, dy, true);
    m.MoveBy(dx, dy);
    EXPECT_EQ(l.Linien.TouchedDLine(), nullptr);
    EXPECT_FLOAT_EQ(m.Feld->PosX(), 405);
    EXPECT_FLOAT_EQ(m.Feld->PosY(), 95);
}

TEST(FuehrungslinienTest, ZoomScalesPensRegionsAndTheRotationPoint)
{
    TLines l;
    l.Linien.CreateNewLine(1, 0, 300, 0);
    // At zoom 100 the rotation point is 21 pixels wide, and a point 4 units off the line still
    // hits.
    EXPECT_EQ(l.Linien.DrehPunkt()->GetWidth(), 21u);
    EXPECT_TRUE(l.Linien.IsHitLinie(600, 304));
    // At zoom 400 the rotation point shrinks to 6 and the band narrows, so only a point on the
    // line itself hits.
    l.Linien.UpdateZoom(400);
    EXPECT_EQ(l.Linien.DrehPunkt()->GetWidth(), 6u);
    EXPECT_FALSE(l.Linien.IsHitLinie(600, 304));
    EXPECT_TRUE(l.Linien.IsHitLinie(600, 300));
}

TEST(FuehrungslinienTest, DrawsLinesOnAWhiteGroundAndTheActiveOneRed)
{
    TLines l;
    l.Linien.CreateNewLine(1, 0, 100, 0);
    // Created last, this line is the active one and is drawn in the active colour.
    l.Linien.CreateNewLine(1, 200, 0, 90);  // active
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        TMyGraphics graphics(&painter, false, true);
        l.Linien.DrawLines(graphics, 100);
    }
    EXPECT_EQ(QColor(image.pixel(50, 100)), QColor(Qt::blue));
    // The white ground is wider than the line.
    EXPECT_GT(qRed(image.pixel(50, 102)), 100);
    EXPECT_GT(qBlue(image.pixel(50, 102)), 100);
    EXPECT_EQ(QColor(image.pixel(200, 50)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(50, 50)), QColor(Qt::black));
    // The rotation point of the active line is drawn at its position.
    EXPECT_NE(QColor(image.pixel(207, 5)), QColor(Qt::black));

    // Hidden lines draw nothing.
    image.fill(Qt::black);
    l.Linien.SetSichtbar(false);
    {
        QPainter painter(&image);
        TMyGraphics graphics(&painter, false, true);
        l.Linien.DrawLines(graphics, 100);
    }
    EXPECT_EQ(QColor(image.pixel(50, 100)), QColor(Qt::black));
}
