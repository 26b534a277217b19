#include "document/painter.h"

#include "document/fuehrungslinien.h"
#include "document/tests/edit_helper_fixture.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>

#include <algorithm>

namespace {

void ProcessEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A block of one colour; it notes when its text rectangle is edited.
class TBlock : public TFeldBasis {
public:
    TBlock(TLayoutBereich* Bereich, ARGB Color, float X, float Y, float W, float H)
        : TFeldBasis(Bereich, nullptr, X, Y), FColor(Color)
    {
        SetWidth(W);
        SetHeight(H);
        SetIstNeu(false);
    }
    void Paint(TMyGraphics& Graphics) override
    {
        const GraphicsState state = BeginPaint(Graphics);
        PaintOnBitmap(Graphics);
        Graphics.Restore(state);
    }
    void PaintOnBitmap(TMyGraphics& Graphics) override
    {
        const TGPSolidBrush brush(FColor);
        Graphics.FillRectangle(&brush, RelRect());
    }
    void DrawEditTextRect(TMyGraphics&, float, bool ShowText) override { EditFrames.push_back(ShowText); }

    std::vector<bool> EditFrames;

private:
    ARGB FColor;
};

// Paints the layers as the work space, so that the text-edit view shows
// them greyed.
class TTestPainter : public TPainter {
public:
    using TPainter::TPainter;
    void PaintWorkSpace(TMyGraphics& Graphics) override
    {
        TPainter::PaintWorkSpace(Graphics);
        PaintLayers(Graphics);
    }
};

QColor ColorAt(const TGPBitmap& Bitmap, int X, int Y) { return QColor::fromRgba(Bitmap.NativeImage().pixel(X, Y)); }

// A 1200 × 800 sheet in a layout window at zoom 100, the selection of the
// edit helper fixture, and a painter registered as the layout painter.
struct PainterTest : EditHelperTest {
    TLayoutWindow Window;
    TTestPainter Painter{&Window};
    int Paints = 0;
    bool MouseDown = false;

    void SetUp() override
    {
        EditHelperTest::SetUp();
        Window.SetBevelOuter(bvNone);
        Window.SetShowRuler(false);
        Window.SetShowScrollBars(false);
        Window.SetPrintScale(10);
        Window.SetCentered(false);
        Window.SetUserSize(80, 120, 0, 0);
        Window.resize(700, 500);
        Window.ArrangeControls();
        Window.OnPaint = [this](TObject*) {
            ++Paints;
            Painter.Paint(MouseDown);
        };
        LayoutPainter = &Painter;
    }
    void TearDown() override
    {
        TextRectEditing = false;
        AktGitter = nullptr;
        AktFLinien = nullptr;
        EditHelperTest::TearDown();
    }

    TBlock* Block(ARGB Color, float X, float Y, float W, float H)
    {
        auto block = std::make_unique<TBlock>(Area.Bereich, Color, X, Y, W, H);
        return static_cast<TBlock*>(Layers.AktLayer()->AddFeld(std::move(block), nullptr));
    }
    // The page view's pixel at a layout point after a synchronous paint.
    QColor Probe(float X, float Y)
    {
        const QPointF p = Window.Preview()->Mapping(nullptr).map(QPointF(X, Y));
        return QColor::fromRgb(Window.Preview()->Buffer().pixel(int(p.x()), int(p.y())));
    }
    void PaintNow() { Window.Preview()->Paint(); }
};

}  // namespace

TEST_F(PainterTest, MovingFrameComposesThePageAroundTheMovedObjects)
{
    Block(0xFF0000FF, 100, 100, 200, 200);             // below, blue
    TBlock* moved = Block(0xFFFF0000, 200, 100, 300, 200);  // red
    Block(0xFF00FF00, 400, 100, 300, 200);             // above, green
    Select({moved});
    Painter.StartMoving(true);
    EXPECT_TRUE(Painter.Moving());
    EXPECT_EQ(Status, QStringLiteral("~Ein~ Objekt mit der Maus verschieben. Mit ~Strg~ nur horizontal oder "
                                     "vertikal. ~Umschalt~ + Ziehen löst Objekt von diagonalen Linien."));
    PaintNow();
    EXPECT_EQ(Probe(1000, 600), QColor(240, 240, 240));
    EXPECT_EQ(Probe(150, 200), QColor(0, 0, 255));
    EXPECT_EQ(Probe(250, 200), QColor(255, 0, 0));
    // The object above lies half transparent over the moved one.
    const QColor over = Probe(450, 200);
    EXPECT_NEAR(over.red(), 127, 3);
    EXPECT_NEAR(over.green(), 128, 3);
    EXPECT_EQ(over.blue(), 0);

    // The page around comes from the pictures of the drag's start.
    moved->ChangePos(0, 300, false);
    PaintNow();
    EXPECT_EQ(Probe(250, 200), QColor(0, 0, 255));
    EXPECT_EQ(Probe(250, 500), QColor(255, 0, 0));

    Painter.EndMoving();
    EXPECT_FALSE(Painter.Moving());
    EXPECT_EQ(moved->MoveBitmap(), nullptr);
}

TEST_F(PainterTest, DragPicturesCoverTheShownSheetWhereverItLies)
{
    // Centred, the sheet begins inside the view; zoomed and scrolled, left
    // of and above it; a view of the lower half of the page begins halfway
    // down the sheet.
    struct TFall {
        const char* Name;
        bool Mittig;
        int32_t Zoom;
        int32_t Versatz;
        int32_t Oben;
    };
    const TFall faelle[] = {
        {"centred", true, 100, 0, 0},
        {"zoomed and scrolled", false, 300, 200, 0},
        {"lower half", true, 100, 0, 40},
    };
    // Away from every corner probed below.
    Select({Block(0xFFFF0000, 700, 250, 100, 100)});
    TPreview& view = *Window.Preview();
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Window.SetViewport(120, 80 - fall.Oben, 0, fall.Oben);
        Window.SetCentered(fall.Mittig);
        Window.SetZoom(fall.Zoom);
        view.SetOffsetH(fall.Versatz);
        view.SetOffsetV(fall.Versatz);
        Painter.StartMoving(false);
        PaintNow();
        // The corners of the 1200 x 800 sheet's shown part, two units in.
        const int32_t links = view.MouseXToMM(view.SheetRect().Left) + 2;
        const int32_t oben = view.MouseYToMM(view.SheetRect().Top) + 2;
        const int32_t rechts = std::min(1200, view.MouseXToMM(view.width() - 1)) - 2;
        const int32_t unten = std::min(800, view.MouseYToMM(view.height() - 1)) - 2;
        ASSERT_LT(links, rechts);
        ASSERT_LT(oben, unten);
        for (const int32_t x : {links, rechts})
            for (const int32_t y : {oben, unten})
                EXPECT_EQ(Probe(float(x), float(y)), QColor(240, 240, 240)) << x << ", " << y;
        Painter.EndMoving();
    }
}

TEST_F(PainterTest, KeysStartDragsOnlyWithASelectionAndNoButtonDown)
{
    TBlock* block = Block(0xFFFF0000, 200, 100, 300, 200);
    Painter.KeyDown(Qt::Key_Control, ssCtrl);
    EXPECT_FALSE(Painter.Moving());

    Select({block});
    Painter.KeyDown(Qt::Key_Control, ssCtrl | ssLeft);
    Painter.KeyDown(Qt::Key_Shift, ssShift | ssRight);
    EXPECT_FALSE(Painter.Moving());
    EXPECT_FALSE(Painter.Sizing());

    Painter.KeyDown(Qt::Key_Control, ssCtrl);
    Painter.KeyDown(Qt::Key_Shift, ssShift | ssCtrl);
    EXPECT_TRUE(Painter.Moving());
    EXPECT_TRUE(Painter.Sizing());
    Painter.KeyUp(Qt::Key_Control, ssShift);
    EXPECT_FALSE(Painter.Moving());
    EXPECT_TRUE(Painter.Sizing());
    Painter.KeyUp(Qt::Key_Shift, 0);
    EXPECT_FALSE(Painter.Sizing());
}

TEST_F(PainterTest, EndingAModeThatIsOffDoesNotRepaint)
{
    Window.show();
    ProcessEvents();
    const int before = Paints;
    Painter.EndMoving();
    Painter.EndSizing();
    Painter.EndLineMoving();
    ProcessEvents();
    EXPECT_EQ(Paints, before);
    Painter.StartLineMoving(false);
    ProcessEvents();
    EXPECT_GT(Paints, before);
}

TEST_F(PainterTest, SizingFrameRenewsTheMoveBitmapsWhenAsked)
{
    TBlock* block = Block(0xFFFF0000, 200, 100, 100, 100);
    Select({block});
    Painter.StartSizing(true);
    PaintNow();
    EXPECT_EQ(Probe(250, 150), QColor(255, 0, 0));
    EXPECT_EQ(Probe(350, 150), QColor(240, 240, 240));

    // The move bitmap stays until the sizing timer's update has the grown
    // object drawn anew.
    block->SetWidth(200);
    PaintNow();
    EXPECT_EQ(Probe(380, 150), QColor(240, 240, 240));
    Painter.UpdateSizing();
    PaintNow();
    EXPECT_EQ(Probe(380, 150), QColor(255, 0, 0));
    Painter.EndSizing();
    EXPECT_EQ(block->MoveBitmap(), nullptr);
}

TEST_F(PainterTest, TextEditingWinsOverMovingAndGreysThePage)
{
    Block(0xFF0000FF, 100, 100, 200, 200);
    TBlock* edited = Block(0xFFFF0000, 500, 100, 200, 200);
    Select({edited});
    Painter.StartMoving(false);
    TextRectEditing = true;
    PaintNow();
    EXPECT_EQ(edited->EditFrames, std::vector<bool>{true});
    const QColor grey = Probe(150, 200);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_LT(grey.red(), 255);
    // A missing painter is accepted.
    TPainter::ClearEditBGBitmap(nullptr);
    TPainter::AfterScrolling(nullptr);
    TPainter::AfterZooming(nullptr);
    // With the mouse down the frame leaves the text out.
    MouseDown = true;
    PaintNow();
    EXPECT_EQ(edited->EditFrames, (std::vector<bool>{true, false}));
}

TEST_F(PainterTest, SnapCrossAtZoom200)
{
    TBlock* block = Block(0xFFFF0000, 123, 137, 100, 100);
    AktFeld = block;
    TGitter gitter(true);
    gitter.SetEinfangen(true);
    AktGitter = &gitter;
    Window.SetZoom(200);
    // Ten pixels per unit, the snap point (123, 137) at pixel (100, 100).
    TGPBitmap bitmap(200, 200, PixelFormat32bppARGB);
    {
        TMyGraphics g(&bitmap);
        g.Clear(0);
        g.ScaleTransform(10, 10);
        g.TranslateTransform(-113, -127);
        Painter.PaintMovingMarks(g);
    }
    EXPECT_EQ(ColorAt(bitmap, 145, 145), QColor(255, 0, 0));  // 4.5 units out on the diagonal
    EXPECT_EQ(ColorAt(bitmap, 55, 145), QColor(255, 0, 0));
    EXPECT_EQ(ColorAt(bitmap, 157, 157).alpha(), 0);           // beyond 5 units
    EXPECT_EQ(ColorAt(bitmap, 135, 125), QColor(255, 0, 0));  // 0.7 units across: the red pen is 2 wide
    EXPECT_EQ(ColorAt(bitmap, 140, 120), QColor(255, 255, 255));  // 1.4 units: the white pen is 4 wide
    EXPECT_EQ(ColorAt(bitmap, 147, 113).alpha(), 0);
}

TEST_F(PainterTest, AlignmentLinesJoinObjectsSharingAnEdge)
{
    Block(0xFF000000, 300, 100, 100, 50);
    TBlock* moved = Block(0xFF000000, 300, 300, 100, 100);
    TBlock* below = Block(0xFF000000, 300, 600, 100, 100);
    AktFeld = moved;
    const auto render = [this] {
        auto bitmap = std::make_unique<TGPBitmap>(800, 800, PixelFormat32bppARGB);
        TMyGraphics g(bitmap.get());
        g.Clear(0);
        Painter.PaintAlignLines(g, 100);
        return bitmap;
    };
    auto lines = render();
    EXPECT_NE(ColorAt(*lines, 300, 110).alpha(), 0);
    EXPECT_NE(ColorAt(*lines, 300, 690).alpha(), 0);
    EXPECT_EQ(ColorAt(*lines, 300, 90).alpha(), 0);
    EXPECT_EQ(ColorAt(*lines, 300, 710).alpha(), 0);
    bool green = false;
    for (int y = 100; y < 700; ++y)
        green = green || ColorAt(*lines, 300, y) == QColor(0, 128, 0);
    EXPECT_TRUE(green);

    // With only the object above, the line ends at the moved object's bottom.
    Layers.AktLayer()->DelFeld(below);
    lines = render();
    EXPECT_NE(ColorAt(*lines, 300, 390).alpha(), 0);
    EXPECT_EQ(ColorAt(*lines, 300, 420).alpha(), 0);
}

TEST_F(PainterTest, DraggingAGuideLineRunsTheLineMode)
{
    TFuehrungslinien linien(&Window);
    linien.SetSichtbar(true);
    linien.UpdatePosition(TGPRectF{0, 0, 1200, 800});
    linien.CreateNewLine(1, 0, 300, 0);
    AktFLinien = &linien;
    ASSERT_TRUE(linien.IsHitLinie(600, 303));
    linien.Touched(1, 600, 303, ssLeft);
    EXPECT_TRUE(Painter.LineMoving());
    PaintNow();
    EXPECT_EQ(Probe(100, 100), QColor(240, 240, 240));
    EXPECT_TRUE(linien.EndMoving());
    EXPECT_FALSE(Painter.LineMoving());
}
