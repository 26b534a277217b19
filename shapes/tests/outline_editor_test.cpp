/*
 * Drives an outline shape through a real edit canvas. The fixture routes the canvas's mouse
 * callbacks to the shape, has the shape paint the work layer, and sends simulated Qt mouse and key
 * events at logical positions scaled to device pixels. The tests cover the editor's menus, images
 * and cursors; stepping through the selection modes; sizing and moving all outlines with handles;
 * part editing by menu and by Ctrl clicks; rubber-band creation; copy and paste; and free
 * rotation. Cursors, menus and the keyboard hook are set up once per suite, while each test gets a
 * fresh canvas and shape.
 */
#include "shapes/outline_editor.h"

#include "controls/gp_edit_box.h"
#include "controls/my_img_list.h"
#include "controls/tests/mouse_util.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/string_list.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"
#include "shapes/poly_parts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

using zk::testing::Move;
using zk::testing::Press;
using zk::testing::Release;

// A host: an edit canvas whose mouse events and work layer go to a shape,
// at a zoom; positions given to the helpers are logical.
class OutlineEditorTest : public ::testing::Test {
protected:
    // The cursors, the two menus and the keyboard hook are suite-wide. TearDownTestSuite removes
    // the hook before freeing the menus, then drops any copied outline or shape so nothing
    // outlives the suite.
    static void SetUpTestSuite()
    {
        LoadEditorCursors();
        CreateEditorMenus();
        InstallPolygonKeyboardHook();
    }
    static void TearDownTestSuite()
    {
        RemovePolygonKeyboardHook();
        FreeEditorMenus();
        CopiedOutline.reset();
        CopiedShape.reset();
    }

    void SetUp() override
    {
        Box = std::make_unique<TGPEditBox>();
        Box->resize(400, 300);
        Box->SetScrollWidth(1000);
        Box->SetScrollHeight(800);
        Shape = std::make_unique<TGPExtPolygons>();
        // Each callback goes through this to whatever Shape holds at call time, so a test may
        // replace Shape, as selectAll does, without rewiring the canvas.
        Box->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            Shape->MouseDown(Box.get(), b, s, x, y);
        };
        Box->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { Shape->MouseMove(Box.get(), s, x, y); };
        Box->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            Shape->MouseUp(Box.get(), b, s, x, y);
        };
        // Counts object repaints; a test compares ObjectPaints before and after an action to see
        // that the host was asked to redraw.
        Box->OnPaintObjs = [this](TGPEditBox*, QPainter* canvas, const TRect&, float) {
            canvas->fillRect(canvas->viewport(), Qt::white);
            ++ObjectPaints;
        };
        // The work layer is cleared to black, then the shape paints through a transform scaled by
        // the canvas zoom, so it draws in logical units.
        Box->OnPaintWork = [this](TGPEditBox*, QPainter* canvas, const TRect&, float scale) {
            canvas->fillRect(canvas->viewport(), Qt::black);
            TMyGraphics graphics(canvas, false, true);
            graphics.ScaleTransform(scale, scale);
            Shape->PaintWork(graphics, scale);
        };
        // The canvas is shown and pending events are processed, so the paint box exists and is
        // laid out before the first simulated event.
        Box->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The menus outlive the test, so one left open by a right click would still be visible in
        // the next test. The rotation globals are cleared before the shape they may point to is
        // destroyed.
        PartMenu->hide();
        ObjectMenu->hide();
        RotatingOutline = nullptr;
        RotatingShape = nullptr;
        Shape.reset();
        Box.reset();
    }

    void SetZoom(int Zoom)
    {
        // The canvas and the shape both need the zoom; the shape is given the scale the canvas
        // derives from it.
        Box->SetZoom(Zoom);
        Shape->ZoomChanged(Box->Scale());
    }
    QPoint Device(int X, int Y) const
    {
        // Converts logical to device pixels with truncation; at scale 1.5, (21, 50) becomes (31,
        // 75).
        return {int(X * Box->Scale()), int(Y * Box->Scale())};
    }
    void Hover(int X, int Y, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        Move(Box->PaintBox(), Device(X, Y), Qt::NoButton, Mods);
    }
    void Click(int X, int Y, Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        // Open menus are hidden first, because RightClick decides what opened by checking
        // visibility. The hover before the press lets the shape update its cursor and hit state,
        // as a real pointer would.
        PartMenu->hide();
        ObjectMenu->hide();
        Hover(X, Y, Mods);
        Press(Box->PaintBox(), Device(X, Y), Button, Mods);
        Release(Box->PaintBox(), Device(X, Y), Button, Mods);
    }
    void Drag(std::initializer_list<QPoint> Path)
    {
        // Path needs at least one point. The first point is hovered and pressed, each later point
        // is a move with the left button held, and the release happens at the last point.
        const QPoint* p = Path.begin();
        Hover(p->x(), p->y());
        Press(Box->PaintBox(), Device(p->x(), p->y()));
        for (++p; p != Path.end(); ++p)
            Move(Box->PaintBox(), Device(p->x(), p->y()), Qt::LeftButton);
        const QPoint last = *(Path.end() - 1);
        Release(Box->PaintBox(), Device(last.x(), last.y()));
    }
    void Key(QEvent::Type Type, Qt::Key Which, bool AutoRepeat = false)
    {
        // The event is sent synchronously to the paint box with no modifiers; AutoRepeat marks the
        // repeat of a held key.
        QKeyEvent event(Type, Which, Qt::NoModifier, QString(), AutoRepeat);
        QApplication::sendEvent(Box->PaintBox(), &event);
    }
    static QAction* Item(QMenu* Menu, const char* Caption)
    {
        // Captions are compared exactly, umlauts included, after UTF-8 decoding; returns null when
        // nothing matches.
        for (QAction* a : Menu->actions())
            if (a->text() == QString::fromUtf8(Caption))
                return a;
        return nullptr;
    }
    static bool Shown(QMenu* Menu, const char* Caption) { return Item(Menu, Caption)->isVisible(); }
    // Right click; the menu the canvas opened, or null.
    QMenu* RightClick(int X, int Y)
    {
        Click(X, Y, Qt::RightButton);
        // The part menu is checked before the object menu; null means neither became visible.
        return PartMenu->isVisible() ? PartMenu : ObjectMenu->isVisible() ? ObjectMenu : nullptr;
    }
    // The middle of the stroke of part PartIdx of the current outline at x,
    // searched between Y0 and Y1.
    int PartY(int X, int Y0, int Y1, int PartIdx) const
    {
        // Scans every integer y in [Y0, Y1] at column X and keeps the rows that hit part PartIdx.
        // The middle hit is the centre of the stroke's hit band; hits at 78 to 82, for example,
        // give 80. With no hit, it records a failure and returns Y0 so the test can continue.
        std::vector<int> hits;
        for (int y = Y0; y <= Y1; ++y)
            if (Shape->Current()->HitPartIndex(float(X), float(y)) == PartIdx)
                hits.push_back(y);
        if (hits.empty()) {
            ADD_FAILURE() << "no point of part " << PartIdx << " at x " << X;
            return Y0;
        }
        return hits[hits.size() / 2];
    }
    static void ExpectBounds(const TGPRectF& B, float X, float Y, float W, float H)
    {
        EXPECT_NEAR(B.X, X, 1e-3);
        EXPECT_NEAR(B.Y, Y, 1e-3);
        EXPECT_NEAR(B.Width, W, 1e-3);
        EXPECT_NEAR(B.Height, H, 1e-3);
    }

    std::unique_ptr<TGPEditBox> Box;
    std::unique_ptr<TGPExtPolygons> Shape;
    int ObjectPaints = 0;
};

TEST_F(OutlineEditorTest, TheUnitMakesMenusPicturesAndCursors)
{
    // Separators are recorded as "-" so the expected list shows the menu's layout.
    std::vector<QString> captions;
    for (const QAction* a : PartMenu->actions())
        captions.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (std::vector<QString>{"Stützpunkt einfügen", "Stützpunkt entfernen", "-", "Zur Linie umwandeln",
                                              "Zum Bogen umwandeln", "Zur Beziérkurve umwandeln", "Zur Kurve umwandeln",
                                              "-", "Teilen", "Löschen"}));
    EXPECT_EQ(ObjectMenu->actions().size(), 11);
    ASSERT_NE(MenuImages, nullptr);
    // Every non-separator action in both menus has an icon, and its data is an index into
    // MenuImages whose image is 16x16.
    EXPECT_EQ(MenuImages->Count(), 17);
    for (QMenu* menu : {PartMenu, ObjectMenu})
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
                EXPECT_EQ(MenuImages->Image(a->data().toInt()).size(), QSize(16, 16));
            }
    // Every cursor id from crEPMove to crEPRotate2 must be a 32x32 bitmap cursor; the loop relies
    // on these ids being consecutive.
    for (int32_t n = crEPMove; n <= crEPRotate2; ++n) {
        const QCursor c = ScreenCursor(n);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << n;
        EXPECT_EQ(c.pixmap().size(), QSize(32, 32)) << n;
    }
    EXPECT_EQ(ScreenCursor(crEPMovePoint).hotSpot(), QPoint(1, 1));
    EXPECT_EQ(ScreenCursor(crEPMove).hotSpot(), QPoint(16, 16));
}

TEST_F(OutlineEditorTest, ClicksWalkThroughTheSelectionModesAndHandlesSetTheCursor)
{
    SetZoom(200);
    Shape->Add(TGPRectF(20, 20, 100, 60));
    Shape->Add(TGPRectF(200, 20, 100, 60));
    TGPExtPolygon* first = Shape->Polygon(0);

    // A click on empty space clears the selection. The first click on an outline then selects the
    // whole shape, and a second click on the same outline narrows the selection to that outline.
    Click(160, 200);
    EXPECT_EQ(Shape->SelMode(), esmSelNone);
    Click(20, 50);
    EXPECT_EQ(Shape->SelMode(), esmSelAll);
    Click(20, 50);
    EXPECT_EQ(Shape->SelMode(), esmSelOne);
    EXPECT_EQ(Shape->Current(), first);

    // Handles of (20, 20, 100, 60) at zoom 200: 3.5 wide, columns at 15,
    // 68 and 121.5, rows at 15, 48 and 81.5.
    struct {
        int X, Y;
        int32_t Cursor;
    } const hovers[] = {
        {70, 50, crEPMove},      {17, 17, crEPSizeNWSO}, {70, 17, crEPSizeV},    {123, 17, crEPSizeNOSW},
        {17, 83, crEPSizeNOSW},  {70, 83, crEPSizeV},    {123, 83, crEPSizeNWSO}, {17, 50, crEPSizeH},
        {123, 50, crEPSizeH},    {160, 200, 0},          {70, 30, 0},
    };
    // The last two rows lie away from every handle and edge, one outside the shape and one inside
    // the outline, and both give cursor 0.
    for (const auto& h : hovers) {
        Hover(h.X, h.Y);
        EXPECT_EQ(Box->Cursor(), h.Cursor) << h.X << ", " << h.Y;
    }

    // A click on an edge of the selected outline starts part editing on that part. A click on
    // another part moves PartIdx there, and a second click on the same part returns to whole-shape
    // selection with no part.
    Click(70, 20);
    EXPECT_EQ(Shape->SelMode(), esmSelEdit);
    EXPECT_EQ(Shape->PartIdx(), 0);
    EXPECT_EQ(first->SelMode(), esmSelEdit);
    Click(120, 50);
    EXPECT_EQ(Shape->PartIdx(), 1) << "another part is selected";
    Click(120, 50);
    EXPECT_EQ(Shape->SelMode(), esmSelAll);
    EXPECT_EQ(Shape->PartIdx(), -1);
    Click(160, 200);
    EXPECT_EQ(Shape->SelMode(), esmSelNone);
    EXPECT_EQ(Shape->Current(), nullptr);
}

TEST_F(OutlineEditorTest, WholeShapeHandlesSizeAndMoveAllOutlines)
{
    // Builds a fresh shape with two 100x100 squares and selects everything; a failed ASSERT leaves
    // only the lambda.
    const auto selectAll = [this] {
        Shape = std::make_unique<TGPExtPolygons>();
        Shape->Add(TGPRectF(0, 0, 100, 100));
        Shape->Add(TGPRectF(200, 0, 100, 100));
        Click(150, 300);
        Click(50, 0);
        ASSERT_EQ(Shape->SelMode(), esmSelAll);
    };
    selectAll();
    Box->RepaintWork();  // the handles are placed for the drawing
    // Anchor 6 is the 7x7 box just past the bottom-right of the combined bounds (0, 0)-(300, 100).
    ExpectBounds(Shape->Anchor(6), 303, 103, 7, 7);

    Hover(306, 106);
    EXPECT_EQ(Box->Cursor(), crEPSizeNWSO);
    // The handle moves by 150 in x. Both outlines end up 1.5 times their size in each direction,
    // and positions scale from the top-left, so the second square's X goes from 200 to 300.
    Press(Box->PaintBox(), Device(306, 106));
    Move(Box->PaintBox(), Device(400, 180), Qt::LeftButton);
    EXPECT_TRUE(Shape->Polygon(1)->IsMovingOrSizing()) << "a preview, nothing applied yet";
    ExpectBounds(Shape->Polygon(1)->Bounds(), 200, 0, 100, 100);
    Move(Box->PaintBox(), Device(456, 206), Qt::LeftButton);
    // The count is taken just before the release, so the check below sees only the repaint that
    // applying the sizing causes.
    const int paints = ObjectPaints;
    Release(Box->PaintBox(), Device(456, 206));
    ExpectBounds(Shape->Polygon(0)->Bounds(), 0, 0, 150, 150);
    ExpectBounds(Shape->Polygon(1)->Bounds(), 300, 0, 150, 150);
    EXPECT_GT(ObjectPaints, paints) << "the host repaints its objects";
    for (int i = 0; i < Shape->Count(); ++i)
        EXPECT_FALSE(Shape->Polygon(i)->IsMovingOrSizing()) << i;

    selectAll();
    // A drag from inside the selection moves everything by the last point minus the first, (20,
    // 30); the middle point only feeds the preview.
    Drag({{150, 50}, {160, 60}, {170, 80}});
    ExpectBounds(Shape->Polygon(0)->Bounds(), 20, 30, 100, 100);
    ExpectBounds(Shape->Polygon(1)->Bounds(), 220, 30, 100, 100);
    for (int i = 0; i < Shape->Count(); ++i)
        EXPECT_FALSE(Shape->Polygon(i)->IsMovingOrSizing()) << i;
}

// A square (100, 100)-(300, 300): a curve through (200, 80) on top, a line
// on the right, an arc at the bottom and a line on the left.
class PartEditingTest : public OutlineEditorTest {
protected:
    void SetUp() override
    {
        OutlineEditorTest::SetUp();
        Shape->Add(TGPRectF(100, 100, 200, 200));
        TGPExtPolygon* square = Shape->Current();
        // Part 0 (top) becomes a curve bent through (200, 80), and part 2 (bottom) becomes a cubic
        // arc. The clicks then step from no selection, to all, to one outline, to editing the
        // curve.
        square->ChangePartTo(0, pptCurve, 1);
        square->AddCurvePoint(200, 80, 0, 1);
        square->ChangePartTo(2, pptBezier3, 1);
        Click(500, 500);
        Click(300, 200);
        Click(300, 200);
        ASSERT_EQ(Shape->SelMode(), esmSelOne);
        Click(200, 80);
        ASSERT_EQ(Shape->SelMode(), esmSelEdit);
        ASSERT_EQ(Shape->PartIdx(), 0);
        // The cast holds because part 0 was turned into pptCurve; it has three control points, the
        // added one among them.
        Curve = static_cast<TGPPolyCurvePart*>(square->Part(0));
        ASSERT_EQ(Curve->CtrlPoints().size(), 3u);
    }
    TGPPolyCurvePart* Curve = nullptr;
};

TEST_F(PartEditingTest, PartMenuShowsWhatFitsThePartUnderThePointer)
{
    // The rows of the curve, the arc and the curve's end are measured with PartY because the
    // strokes' positions follow their shapes.
    const int curveY = PartY(150, 70, 110, 0);
    const int arcY = PartY(200, 290, 400, 2);
    const int endY = PartY(297, 90, 110, 0);
    struct {
        int X, Y;
        bool NewPoint, DelPoint, ToLine, ToArc, Split;
    } const cases[] = {
        {200, 80, false, true, true, true, true},     // on the curve's control point
        {150, curveY, true, false, true, true, true}, // on the curve away from its points
        {297, endY, false, false, true, true, true},  // at the curve's end
        {300, 200, false, false, false, true, true},  // a line part
        {200, arcY, false, false, true, false, false}, // an arc
    };
    for (const auto& c : cases) {
        ASSERT_EQ(RightClick(c.X, c.Y), PartMenu) << c.X << ", " << c.Y;
        EXPECT_EQ(Shown(PartMenu, "Stützpunkt einfügen"), c.NewPoint) << c.X << ", " << c.Y;
        EXPECT_EQ(Shown(PartMenu, "Stützpunkt entfernen"), c.DelPoint) << c.X << ", " << c.Y;
        EXPECT_EQ(Shown(PartMenu, "Zur Linie umwandeln"), c.ToLine) << c.X << ", " << c.Y;
        EXPECT_EQ(Shown(PartMenu, "Zum Bogen umwandeln"), c.ToArc) << c.X << ", " << c.Y;
        EXPECT_EQ(Shown(PartMenu, "Teilen"), c.Split) << c.X << ", " << c.Y;
        EXPECT_TRUE(Shown(PartMenu, "Löschen")) << "four parts";
    }
    EXPECT_EQ(RightClick(500, 500), nullptr) << "off every part no menu opens";

    ASSERT_EQ(RightClick(300, 200), PartMenu);
    // Deleting part 1 through the menu leaves three parts and clears the part index.
    Item(PartMenu, "Löschen")->trigger();
    EXPECT_EQ(Shape->Current()->PartCount(), 3);
    EXPECT_EQ(Shape->PartIdx(), -1);
    ASSERT_EQ(RightClick(200, 80), PartMenu);
    EXPECT_FALSE(Shown(PartMenu, "Löschen")) << "three parts";
}

TEST_F(PartEditingTest, ShiftAndCtrlChangeTheCursorAndCtrlClicksAddAndRemovePoints)
{
    // The line on the right selected; the pointer rests on it.
    Click(300, 200);
    ASSERT_EQ(Shape->PartIdx(), 1);
    Hover(300, 200);
    EXPECT_EQ(Box->Cursor(), 0);
    // Over the selected line, a Shift press alone switches the cursor. Over (300, 300), the corner
    // where parts 1 and 2 meet, Shift leaves crEPMovePoint.
    Key(QEvent::KeyPress, Qt::Key_Shift);
    EXPECT_EQ(Box->Cursor(), crEPAddPart) << "without a mouse move";
    Key(QEvent::KeyRelease, Qt::Key_Shift);
    EXPECT_EQ(Box->Cursor(), 0);
    Key(QEvent::KeyPress, Qt::Key_Shift, true);
    EXPECT_EQ(Box->Cursor(), 0) << "an auto-repeat changes nothing";
    Hover(300, 300);
    EXPECT_EQ(Box->Cursor(), crEPMovePoint);
    Key(QEvent::KeyPress, Qt::Key_Shift);
    Key(QEvent::KeyRelease, Qt::Key_Shift);
    EXPECT_EQ(Box->Cursor(), crEPMovePoint) << "over a point";

    // The curve on top.
    Click(200, 80);
    ASSERT_EQ(Shape->SelMode(), esmSelEdit);
    ASSERT_EQ(Shape->PartIdx(), 0);
    const int y = PartY(150, 70, 110, 0);
    // With Ctrl held, the cursor offers a new point over the curve away from its points and
    // deletion over its control point. Pressing Ctrl while resting on the point switches the
    // cursor without a move.
    Hover(150, y, Qt::ControlModifier);
    EXPECT_EQ(Box->Cursor(), crEPNewPoint);
    Hover(200, 80, Qt::ControlModifier);
    EXPECT_EQ(Box->Cursor(), crEPDelPoint);
    Hover(200, 80);
    EXPECT_EQ(Box->Cursor(), crEPMovePoint);
    Key(QEvent::KeyPress, Qt::Key_Control);
    EXPECT_EQ(Box->Cursor(), crEPDelPoint);
    Key(QEvent::KeyRelease, Qt::Key_Control);

    Hover(150, y, Qt::ControlModifier);
    // A Ctrl press and release at (150, y) inserts a control point at index 1, between the curve's
    // start and (200, 80). A second Ctrl click on the same spot, now a point, removes it.
    Press(Box->PaintBox(), Device(150, y), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Curve->CtrlPoints().size(), 3u) << "nothing until the release";
    Release(Box->PaintBox(), Device(150, y), Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(Curve->CtrlPoints().size(), 4u);
    EXPECT_FLOAT_EQ(Curve->CtrlPoints()[1].X, 150);
    EXPECT_FLOAT_EQ(Curve->CtrlPoints()[1].Y, float(y));
    Click(150, y, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Curve->CtrlPoints().size(), 3u);
}

TEST_F(OutlineEditorTest, RubberBandAddsARectangleOnlyWithAnArea)
{
    // SetNewObject arms rubber-band mode. The drag spans (20, 20)-(60, 50) and adds a 40x30
    // rectangle, after which the mode is off and NewX is back at -1.
    Shape->SetNewObject(true);
    Drag({{20, 20}, {40, 30}, {60, 50}});
    ASSERT_EQ(Shape->Count(), 1);
    ExpectBounds(Shape->Polygon(0)->Bounds(), 20, 20, 40, 30);
    EXPECT_FALSE(Shape->NewObject());
    EXPECT_EQ(Shape->NewX(), -1);

    Click(500, 500);
    Shape->SetNewObject(true);
    // A drag that returns to its start encloses no area, so nothing is added, yet the mode still
    // ends.
    Drag({{400, 400}, {440, 430}, {400, 400}});
    EXPECT_EQ(Shape->Count(), 1);
    EXPECT_FALSE(Shape->NewObject());
}

TEST_F(OutlineEditorTest, ObjectMenuCopiesPastesCutsAndDeletesOutlines)
{
    // CopiedOutline is suite-wide; it is reset so a copy from another test cannot enable Einfügen.
    CopiedOutline.reset();
    Shape->Add(TGPRectF(20, 20, 100, 60));
    Shape->Add(TGPRectF(200, 20, 100, 60));
    Click(500, 500);
    Click(20, 50);
    ASSERT_EQ(Shape->SelMode(), esmSelAll);
    ASSERT_EQ(RightClick(20, 50), ObjectMenu);
    EXPECT_FALSE(Item(ObjectMenu, "Einfügen")->isEnabled()) << "outside one selected outline";
    EXPECT_FALSE(Item(ObjectMenu, "Ausschneiden")->isEnabled());
    Click(20, 50);
    ASSERT_EQ(Shape->SelMode(), esmSelOne);

    ASSERT_EQ(RightClick(20, 50), ObjectMenu);
    EXPECT_FALSE(Item(ObjectMenu, "Einfügen")->isEnabled()) << "nothing copied";
    EXPECT_TRUE(Item(ObjectMenu, "Ausschneiden")->isEnabled());
    EXPECT_TRUE(Item(ObjectMenu, "Löschen")->isEnabled());
    Item(ObjectMenu, "Kopieren")->trigger();
    ASSERT_NE(CopiedOutline, nullptr);
    EXPECT_EQ(CopiedOutline->Parent(), nullptr);

    ASSERT_EQ(RightClick(400, 300), ObjectMenu);
    ASSERT_TRUE(Item(ObjectMenu, "Einfügen")->isEnabled());
    // Pasting after a right click on empty space puts the copy's top-left at the click point (400,
    // 300), appends it as the third outline and selects it.
    Item(ObjectMenu, "Einfügen")->trigger();
    ASSERT_EQ(Shape->Count(), 3);
    EXPECT_EQ(Shape->Current(), Shape->Polygon(2));
    ExpectBounds(Shape->Current()->Bounds(), 400, 300, 100, 60);
    EXPECT_EQ(Shape->Current()->SelMode(), esmSelOne);

    TStringList text;
    // The first line ends in ",FCurrent));" while several outlines exist, and in ",Self));" once
    // only one remains, as checked at the end of the test.
    Shape->GetProgText(text);
    ASSERT_EQ(text.Count(), 15) << "four lines and an empty one per outline";
    EXPECT_TRUE(text[0].endsWith(QStringLiteral(",FCurrent));"))) << text[0].toStdString();
    EXPECT_EQ(text[4], QString());

    // Cut removes the pasted outline and clears the selection; the copy keeps the bounds it had at
    // (400, 300).
    Item(ObjectMenu, "Ausschneiden")->trigger();
    EXPECT_EQ(Shape->Count(), 2);
    EXPECT_EQ(Shape->SelMode(), esmSelNone);
    EXPECT_EQ(Shape->Current(), nullptr);
    ExpectBounds(CopiedOutline->Bounds(), 400, 300, 100, 60);

    // Two clicks select just the first outline again before it is deleted.
    Click(20, 50);
    Click(20, 50);
    ASSERT_EQ(RightClick(20, 50), ObjectMenu);
    Item(ObjectMenu, "Löschen")->trigger();
    ASSERT_EQ(Shape->Count(), 1);
    ExpectBounds(Shape->Polygon(0)->Bounds(), 200, 20, 100, 60);

    Click(200, 50);
    Click(200, 50);
    ASSERT_EQ(RightClick(200, 50), ObjectMenu);
    EXPECT_FALSE(Item(ObjectMenu, "Löschen")->isEnabled()) << "the last outline stays";
    TStringList single;
    Shape->GetProgText(single);
    ASSERT_EQ(single.Count(), 5);
    EXPECT_TRUE(single[0].endsWith(QStringLiteral(",Self));"))) << single[0].toStdString();
}

TEST_F(OutlineEditorTest, FreeRotationOfOneOutlineFollowsTheMouse)
{
    // The 200x100 rectangle is centred at (200, 150). Once free rotation starts, hovering inside
    // shows crEPRotate1 and pressing shows crEPRotate2.
    Shape->Add(TGPRectF(100, 100, 200, 100));
    Click(500, 500);
    Click(100, 150);
    Click(100, 150);
    ASSERT_EQ(RightClick(100, 150), ObjectMenu);
    Item(ObjectMenu, "Freies Drehen")->trigger();
    EXPECT_EQ(RotatingOutline, Shape->Current());
    Hover(250, 150);
    EXPECT_EQ(Box->Cursor(), crEPRotate1);
    Hover(300, 150);
    // Pressing right of the centre and releasing straight below it turns the rectangle by 90
    // degrees, so it becomes 100x200 at (150, 50).
    Press(Box->PaintBox(), Device(300, 150));
    EXPECT_EQ(Box->Cursor(), crEPRotate2);
    Move(Box->PaintBox(), Device(200, 250), Qt::LeftButton);
    Release(Box->PaintBox(), Device(200, 250));
    ExpectBounds(Shape->Current()->Bounds(), 150, 50, 100, 200);
    Click(600, 600);
    EXPECT_EQ(RotatingOutline, nullptr) << "a press outside its bounds ends the free rotation";
}

}  // namespace
