/*
 * Exercises button face layout and painting, TImgButton kinds inside modal forms, and TImgSpeedBtn
 * grouping, auto-repeat, sizing and action links. The layout tests call CalcButtonFaceLayout
 * directly and compare its result with the caption rectangle DrawButtonFace returns. The form
 * tests start TForm::ShowModal and hand in their action through a zero-delay timer, which fires
 * inside the modal loop. Speed button tests send presses, moves and releases through the mouse
 * helpers and record the button's events as text. Tests that turn the styled look off with
 * SetStyleServicesEnabled(false) to get the classic look turn it back on before they end.
 */
#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/forms.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "controls/tests/mouse_util.h"
#include "platform/vcl/colors.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <memory>
#include <vector>

using namespace zk::testing;

namespace {

// ---- Face layout ------------------------------------------------------

TEST(ButtonFaceLayout, PlacesPictureAndCaptionByMarginAndSpacing)
{
    // Each case gives margin and spacing, where -1 lets the layout choose, the caption size, and
    // the expected left edge of the 22-pixel picture and of the caption in a 125x30 face.
    struct Case {
        int Margin;
        int Spacing;
        TSize Text;
        int Glyph;
        int TextPos;
    };
    // First row worked through: 125 − 22 − 40 = 63 free pixels split three ways, 21 before the
    // picture, 21 between picture and caption and 21 after, so the caption starts at 21 + 22 + 21
    // = 64. With spacing 4 the 66-pixel block is centred, and of the 59 free pixels 30 go to the
    // left. Without a caption the picture lands at 52 and the empty caption at its right edge, 74.
    const Case cases[] = {
        {-1, -1, {40, 16}, 21, 64},
        {-1, 4, {40, 16}, 30, 56},
        {4, -2, {40, 16}, 4, 42},
        {-1, -1, {0, 0}, 52, 74},
        {4, -1, {40, 16}, 4, 4 + 22 + 29},
        {3, 5, {40, 16}, 3, 30},
    };
    // Margin 4 with automatic spacing centres the caption in the 99 pixels right of the picture,
    // 29 of them on its left. Spacing -2 gives 42, which equals (125 − 40) / 2 rounded down.
    for (const Case& c : cases) {
        const TButtonFaceLayout x =
            CalcButtonFaceLayout(Rect(0, 0, 125, 30), {}, {22, 22}, c.Text, blGlyphLeft, c.Margin, c.Spacing);
        EXPECT_EQ(x.GlyphPos.X, c.Glyph) << c.Margin << "/" << c.Spacing;
        EXPECT_EQ(x.TextBounds.Left, c.TextPos) << c.Margin << "/" << c.Spacing;
        // The picture is centred vertically, (30 − 22) / 2 = 4, in every case.
        EXPECT_EQ(x.GlyphPos.Y, 4);
        // The same along Y for a picture on top.
        const TButtonFaceLayout y = CalcButtonFaceLayout(Rect(0, 0, 30, 125), {}, {22, 22},
                                                         {c.Text.cy, c.Text.cx}, blGlyphTop, c.Margin, c.Spacing);
        // The second run swaps face and caption sizes, so each expected X position must come back
        // as a Y position for blGlyphTop.
        EXPECT_EQ(y.GlyphPos.Y, c.Glyph);
        EXPECT_EQ(y.TextBounds.Top, c.TextPos);
    }
}

TEST(ButtonFaceLayout, RightLayoutAndOffsetsMoveEverything)
{
    // Offsets {1, 1} shift picture and caption one pixel on each axis, on top of the face origin
    // (10, 5).
    const TButtonFaceLayout x = CalcButtonFaceLayout(Rect(10, 5, 135, 35), {1, 1}, {22, 22}, {40, 16},
                                                     blGlyphRight, -1, 4);
    // Margin 30 from the right: picture at 125 - 30 - 22 = 73.
    EXPECT_EQ(x.GlyphPos, Point(10 + 1 + 73, 5 + 1 + 4));
    // The caption ends spacing 4 before the picture, so its left edge is 73 − 4 − 40 = 29 into the
    // face. It is centred vertically at (30 − 16) / 2 = 7.
    EXPECT_EQ(x.TextBounds, Bounds(10 + 1 + 73 - 4 - 40, 5 + 1 + 7, 40, 16));
}

TEST(ButtonFace, DropDownNarrowsTheFace)
{
    // DrawButtonFace returns the caption rectangle it used. The test feeds that size back into
    // CalcButtonFaceLayout to check that the drop-down flag only takes ScaleToDPI(14) pixels off
    // the face width.
    QImage image(125, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without a list an index above 4 is an empty picture place of that size.
    const TRect plain = DrawButtonFace(painter, nullptr, 22, Rect(0, 0, 125, 30), {}, QStringLiteral("Text"),
                                       blGlyphLeft, -1, -1, false, false, TButtonState::bsUp, true, nullptr);
    // The only difference from the first call is the drop-down argument, now true.
    const TRect narrow = DrawButtonFace(painter, nullptr, 22, Rect(0, 0, 125, 30), {}, QStringLiteral("Text"),
                                        blGlyphLeft, -1, -1, false, true, TButtonState::bsUp, true, nullptr);
    // The returned size is the measured caption. Both layout calls reuse it, so they compare like
    // with like.
    const TSize text{plain.Width(), plain.Height()};
    EXPECT_EQ(plain, CalcButtonFaceLayout(Rect(0, 0, 125, 30), {}, {22, 22}, text, blGlyphLeft, -1, -1).TextBounds);
    EXPECT_EQ(narrow, CalcButtonFaceLayout(Rect(0, 0, 125 - ScaleToDPI(14), 30), {}, {22, 22}, text, blGlyphLeft,
                                           -1, -1).TextBounds);
}

TEST(ButtonFace, DisabledPictureOfAPlainListIsEmbossedInTheClassicLook)
{
    // The embossed shadow and highlight are only expected in the classic look. The call at the end
    // of the test turns the styled look back on.
    SetStyleServicesEnabled(false);
    // A plain TCustomImageList holding one black 10x10 picture, and a TMyImageList holding one red
    // one.
    TCustomImageList plain(10, 10);
    QImage black(10, 10, QImage::Format_ARGB32);
    black.fill(0xFF000000);
    plain.AddImage(black);
    TMyImageList own(10, 10);
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(0xFFFF0000);
    own.AddImage(red);

    QImage image(30, 30, QImage::Format_ARGB32);
    // An odd background colour, so untouched pixels can be told apart from painted ones.
    image.fill(0xFF123456);
    {
        QPainter painter(&image);
        // No caption, margin 0 and spacing 0 put the picture at x 0, and (30 − 10) / 2 = 10
        // centres it vertically.
        DrawButtonFace(painter, &plain, 0, Rect(0, 0, 30, 30), {}, QString(), blGlyphLeft, 0, 0, false, false,
                       TButtonState::bsDisabled, false, nullptr);
    }
    // Picture at (0, 10): shadow on its place, highlight one pixel down and right.
    EXPECT_EQ(image.pixelColor(0, 10), ColorToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(9, 19), ColorToQColor(clBtnShadow));
    // The highlight copy is offset one pixel down and right. Its bottom-right pixel lands at (10,
    // 20), just outside the shadow copy, and (11, 21) stays background.
    EXPECT_EQ(image.pixelColor(10, 20), ColorToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixel(11, 21), 0xFF123456u);

    image.fill(0xFF123456);
    {
        QPainter painter(&image);
        DrawButtonFace(painter, &own, 0, Rect(0, 0, 30, 30), {}, QString(), blGlyphLeft, 0, 0, false, false,
                       TButtonState::bsDisabled, false, nullptr);
    }
    // The own list greys its picture instead: red and blue are equal inside the picture, and no
    // highlight appears at (10, 20).
    const QRgb grey = image.pixel(5, 15);
    EXPECT_EQ(qRed(grey), qBlue(grey));
    EXPECT_EQ(image.pixel(10, 20), 0xFF123456u);
    // The checks above are EXPECT rather than ASSERT, so this line still runs and restores the
    // styled look when one of them fails.
    SetStyleServicesEnabled(true);
}

// ---- Kinds and forms ----------------------------------------------------

TEST(ImgButton, KindsSetCaptionFlagsAndResult)
{
    struct Case {
        TImgButtonKind Kind;
        const char* Caption;
        bool Default;
        bool Cancel;
        TModalResult Result;
    };
    // OK and Yes become the default button and Cancel and No the cancel button. The remaining
    // kinds set neither flag.
    const Case cases[] = {
        {bkOK, "OK", true, false, 1},           {bkCancel, "Abbrechen", false, true, 2},
        {bkYes, "Ja", true, false, 6},          {bkNo, "Nein", false, true, 7},
        {bkErase, "Löschen", false, false, 17}, {bkImageAdd, "Bild hinzufügen", false, false, 58},
        {bkPictureAdd, "Piktogramm hinzufügen", false, false, 85},
        {bkSelectAll, "Alles auswählen", false, false, 89},
    };
    for (const Case& c : cases) {
        // A fresh button per case, so no earlier kind's caption or flags carry over.
        TImgButton button;
        button.SetKind(c.Kind);
        EXPECT_EQ(button.Caption(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(button.Default(), c.Default);
        EXPECT_EQ(button.Cancel(), c.Cancel);
        EXPECT_EQ(button.ModalResult(), c.Result);
        EXPECT_EQ(button.Kind(), c.Kind);
    }
}

TEST(ImgButton, ChangedValuesMakeTheKindCustom)
{
    TImgButton button;
    button.SetKind(bkOK);
    // A modal result that differs from the kind's own turns the kind into bkCustom.
    button.SetModalResult(2);
    EXPECT_EQ(button.Kind(), bkCustom);

    TImgButton arrow;
    // A caption set before choosing an arrow kind survives the SetKind call.
    arrow.SetCaption(QStringLiteral("Mein Text"));
    arrow.SetKind(bkArrowUp);
    EXPECT_EQ(arrow.Caption(), QStringLiteral("Mein Text"));
    arrow.SetMargin(3);
    // The negative margin is not taken, and the margin stays 3.
    arrow.SetMargin(-2);
    EXPECT_EQ(arrow.Margin(), 3);
    // The width is 18 while the kind supplies the picture.
    EXPECT_EQ(arrow.GetImageWidth(), 18);
    // Choosing an index of its own turns the kind into bkCustom, and the reported picture width
    // drops to 0.
    arrow.SetEnabledIndex(2);
    EXPECT_EQ(arrow.Kind(), bkCustom);
    EXPECT_EQ(arrow.GetImageWidth(), 0);
}

// The picture the face paints follows the default size for kinds and
// default pictures, the own list otherwise; none without an index.
TEST(ImgButton, FaceImageSizeIsThePaintedPicture)
{
    // Kind, default size, whether an own list with index 1 is set, and the picture size the face
    // should paint.
    const struct {
        TImgButtonKind Kind;
        TBtnDefaultSize Groesse;
        bool Eigene;
        QSize Bild;
    } faelle[] = {{bkOK, dsImages18, false, QSize(18, 18)},
                  {bkOK, dsImages22, false, QSize(22, 22)},
                  {bkHelp, dsImages32, false, QSize(32, 32)},
                  {bkCustom, dsImages22, true, QSize(16, 16)},
                  {bkCustom, dsImages22, false, QSize()}};
    for (const auto& fall : faelle) {
        TImgButton button;
        button.SetKind(fall.Kind);
        button.SetDefaultSize(fall.Groesse);
        // StdImages16 is the own list for the custom case, so the painted size becomes 16x16.
        // Without it a custom button has no picture, and FaceImageSize is an empty QSize.
        if (fall.Eigene)
            button.SetImages(false, &DMStdImages->StdImages16, nullptr, 1, 1);
        EXPECT_EQ(button.FaceImageSize(), fall.Bild) << fall.Kind << " " << fall.Groesse;
        if (fall.Kind != bkCustom) {
            // GetImageWidth stays 18 for every kind, even when the face paints at 22 or 32.
            EXPECT_EQ(button.GetImageWidth(), 18);
        }
    }
}

// Runs the form modally and, once it runs, hands it to Act.
TModalResult RunForm(TForm& Form, std::function<void()> Act)
{
    // The zero-delay timer fires inside the event loop that ShowModal starts, so Act runs while
    // the form is modal. With the form as context the timer is dropped if the form is gone first.
    // The returned value is whatever result ended the loop.
    QTimer::singleShot(0, &Form, Act);
    return Form.ShowModal();
}

// Only a press, no release, delivered straight to Widget.
void SendKey(QWidget* Widget, int Key)
{
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Widget, &press);
}

TEST(TForm, KeysAndButtonsEndTheForm)
{
    struct Case {
        const char* Name;
        std::function<void(TForm&, TImgButton&, TImgButton&)> Act;
        TModalResult Expected;
    };
    // By kind, Yes is the default button and No the cancel button. So Escape yields No's result 7
    // and Enter Yes's result 6. Closing the window gives mrCancel, and with the cancel button
    // disabled Escape still cancels the form.
    const Case cases[] = {
        {"Escape clicks the cancel button", [](TForm& f, TImgButton&, TImgButton&) { SendKey(&f, Qt::Key_Escape); }, 7},
        {"Enter clicks the default button", [](TForm& f, TImgButton&, TImgButton&) { SendKey(&f, Qt::Key_Return); }, 6},
        {"a click passes the result", [](TForm&, TImgButton&, TImgButton& no) { no.click(); }, 7},
        {"the close box cancels", [](TForm& f, TImgButton&, TImgButton&) { f.close(); }, mrCancel},
        {"Escape without cancel button cancels",
         [](TForm& f, TImgButton&, TImgButton& no) {
             no.setEnabled(false);
             SendKey(&f, Qt::Key_Escape);
         },
         mrCancel},
    };
    for (const Case& c : cases) {
        TForm form;
        // The buttons are children of the form and are destroyed with it at the end of each
        // iteration.
        auto* yes = new TImgButton(&form);
        yes->SetKind(bkYes);
        auto* no = new TImgButton(&form);
        no->SetKind(bkNo);
        // The case's action runs inside the modal loop. The expected value is the result that ends
        // it.
        EXPECT_EQ(RunForm(form, [&] { c.Act(form, *yes, *no); }), c.Expected) << c.Name;
    }
}

TEST(TForm, HelpButtonOpensTheContextAndStaysOpen)
{
    std::vector<int32_t> shown;
    // The viewer records each context it is asked to show and reports success.
    SetHelpViewer([&](int32_t context) {
        shown.push_back(context);
        return true;
    });
    TForm form;
    // Context 140 is set on the form, and the help button finds it there.
    SetWidgetHelpContext(&form, 140);
    auto* help = new TImgButton(&form);
    help->SetKind(bkHelp);
    const TModalResult result = RunForm(form, [&] {
        help->click();
        // The help click must not end the modal loop, so the form is still visible, and the test
        // ends it with mrOk.
        EXPECT_TRUE(form.isVisible());
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(shown, std::vector<int32_t>{140});

    // Without a context anywhere it is a plain button with result 9.
    TForm plain;
    auto* plainHelp = new TImgButton(&plain);
    plainHelp->SetKind(bkHelp);
    EXPECT_EQ(RunForm(plain, [&] { plainHelp->click(); }), mrHelp);
    // With no context anywhere the viewer is not called again, so shown keeps its single entry.
    EXPECT_EQ(shown.size(), 1u);
    // With the viewer cleared, HelpContext fails for any context.
    SetHelpViewer({});
    EXPECT_FALSE(HelpContext(5));
}

TEST(TForm, CloseKindClosesTheForm)
{
    TForm form;
    auto* close = new TImgButton(&form);
    close->SetKind(bkClose);
    // A bkClose click ends the modal loop with mrCancel.
    EXPECT_EQ(RunForm(form, [&] { close->click(); }), mrCancel);
}

// A window that records the menu messages it receives.
class MenuWatcher : public QWidget {
public:
    // The kept event types, in arrival order.
    std::vector<int> Messages;

protected:
    bool event(QEvent* Event) override
    {
        const int type = Event->type();
        // Only event types between the two popup list constants are recorded. Every event,
        // recorded or not, still goes on to QWidget::event.
        if (type >= TPopupListEx::WM_MENUCLOSED && type <= TPopupListEx::WM_EXITMENULOOP)
            Messages.push_back(type);
        return QWidget::event(Event);
    }
};

TEST(ImgButton, DropDownMenuOpensInsteadOfClicking)
{
    MenuWatcher window;
    window.resize(200, 100);
    auto* button = new TImgButton(&window);
    QMenu menu;
    menu.addAction(QStringLiteral("Eintrag"));
    button->SetDropDownMenu(&menu);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    window.show();
    // The window is made active and events are processed, so the press reaches a shown, laid-out
    // button.
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    QPoint shownAt;
    // The menu runs its own loop while open. This timer fires inside that loop, notes where the
    // menu stands and closes it, so the mouse call that opened it can return.
    QTimer::singleShot(0, &menu, [&] {
        shownAt = menu.pos();
        menu.close();
    });
    Press(button, {10, 10});
    Release(button, {10, 10});
    // With a drop-down menu set, the click opens the menu instead of firing OnClick, and the
    // button is not left pressed.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isDown());
    // Three messages from the watched range reach the window, in exactly this order.
    EXPECT_EQ(window.Messages, (std::vector<int>{2301, 2300, 2302}));
    // The menu opens at the button's bottom-left corner, in global coordinates.
    EXPECT_EQ(shownAt, button->mapToGlobal(QPoint(0, button->height())));
}

TEST(ImgButton, PaintsItsKindPicture)
{
    TImgButton button;
    button.resize(60, 30);
    button.SetKind(bkArrowUp);
    // The grab is taken in the classic look, and the styled look is turned back on right after it.
    SetStyleServicesEnabled(false);
    const QImage classic = button.grab().toImage();
    SetStyleServicesEnabled(true);
    // Neither focused nor down, the face is the whole client: the picture
    // stands in its middle (no caption).
    const QImage& picture = DMStdImages->StdImages22.Image(bkArrowUp - 1);
    // Centred with rounding up: (60 − 22 + 1) / 2 = 19 across and (30 − 22 + 1) / 2 = 4 down.
    const QPoint at((60 - 22 + 1) / 2, (30 - 22 + 1) / 2);
    // Only fully opaque picture pixels are compared, because translucent ones blend with the face.
    // More than 50 matches count as the picture being painted there.
    int same = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                same += classic.pixel(at.x() + x, at.y() + y) == picture.pixel(x, y);
    EXPECT_GT(same, 50);
}

// A button at its size hint shows picture and caption whole: the face
// laid out in the style's contents rectangle keeps both inside it.
TEST(ImgButton, AtItsSizeHintPictureAndCaptionFit)
{
    // Kind, default picture size, layout and caption per case. An ampersand marks a mnemonic
    // character.
    struct TFall {
        TImgButtonKind Kind;
        TBtnDefaultSize Groesse;
        TButtonLayout Layout;
        const char* Text;
    };
    const TFall faelle[] = {
        {bkCancel, dsImages22, blGlyphLeft, "&Abbrechen"},
        {bkOK, dsImages18, blGlyphRight, "&Übernehmen"},
        {bkHelp, dsImages32, blGlyphTop, "&Hilfe"},
        {bkCustom, dsImages22, blGlyphLeft, "Neues Verzeichnis anlegen ..."},
    };
    for (const TFall& fall : faelle) {
        TImgButton button;
        button.SetKind(fall.Kind);
        button.SetDefaultSize(fall.Groesse);
        button.SetLayout(fall.Layout);
        button.SetCaption(QString::fromUtf8(fall.Text));
        // The size under test: the button is resized to exactly its hint.
        button.resize(button.sizeHint());
        QStyleOptionButton option;
        option.initFrom(&button);
        // The caption has to be in the option, so the style computes the contents rectangle for a
        // button with this text.
        option.text = button.text();
        const QRect inhalt = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        // TextShowMnemonic measures the caption the way it is drawn, with the ampersand not shown.
        const QRect gemessen = button.fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, button.text());
        // The custom kind has no picture. The other kinds use their default size in pixels.
        const int bild = fall.Kind == bkCustom ? 0
                         : fall.Groesse == dsImages18 ? 18
                         : fall.Groesse == dsImages32 ? 32
                                                      : 22;
        // QRect's right() and bottom() are inclusive while Rect takes exclusive ends, hence the +
        // 1. Margin is automatic and spacing is 4.
        const TButtonFaceLayout face =
            CalcButtonFaceLayout(Rect(inhalt.left(), inhalt.top(), inhalt.right() + 1, inhalt.bottom() + 1), {0, 0},
                                 {bild, bild}, {gemessen.width(), gemessen.height()}, fall.Layout, -1, 4);
        // Caption and picture must stay inside the contents rectangle. Right and bottom edges are
        // checked against the exclusive end.
        EXPECT_GE(face.TextBounds.Left, inhalt.left()) << fall.Text;
        EXPECT_LE(face.TextBounds.Right, inhalt.right() + 1) << fall.Text;
        EXPECT_LE(face.TextBounds.Bottom, inhalt.bottom() + 1) << fall.Text;
        EXPECT_GE(face.GlyphPos.X, inhalt.left()) << fall.Text;
        EXPECT_GE(face.GlyphPos.Y, inhalt.top()) << fall.Text;
    }
}

// ---- Speed buttons ------------------------------------------------------

struct Recorder {
    // Each entry is the watched name followed by what happened, in firing order.
    std::vector<QString> Events;
    // Watch replaces the button's three handlers. They capture this, so the recorder must outlive
    // any event the button still fires.
    void Watch(TCustomSpeedBtn* Button, const QString& Name)
    {
        // The clicked flag separates changes made by the mouse from changes made by SetDown.
        Button->OnBtnDown = [this, Name](TCustomSpeedBtn*, bool clicked) {
            Events.push_back(Name + (clicked ? " down clicked" : " down"));
        };
        Button->OnBtnUp = [this, Name](TCustomSpeedBtn*, bool clicked) {
            Events.push_back(Name + (clicked ? " up clicked" : " up"));
        };
        Button->OnClick = [this, Name](TObject*) { Events.push_back(Name + " click"); };
    }
};

// Press and release at the same point, inside the button by default.
void ClickAt(QWidget* Widget, QPoint Pos = {5, 5})
{
    Press(Widget, Pos);
    Release(Widget, Pos);
}

TEST(SpeedBtn, GroupLatchesOneButton)
{
    QWidget parent;
    // Raw pointers, because the parent widget owns and deletes the buttons.
    TImgSpeedBtn* buttons[3];
    Recorder rec;
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new TImgSpeedBtn(&parent);
        // The same non-zero group index makes the three buttons latch one at a time.
        buttons[i]->SetGroupIndex(1);
        rec.Watch(buttons[i], QString::number(i));
    }
    buttons[0]->SetDown(true);
    // SetDown reports the change without the clicked flag and fires no OnClick.
    EXPECT_EQ(rec.Events, (std::vector<QString>{"0 down"}));
    rec.Events.clear();

    ClickAt(buttons[1]);
    // The clicked button goes down before the one it replaces comes up, and OnClick comes last.
    EXPECT_EQ(rec.Events, (std::vector<QString>{"1 down clicked", "0 up clicked", "1 click"}));
    EXPECT_FALSE(buttons[0]->Down());
    EXPECT_TRUE(buttons[1]->Down());
    EXPECT_EQ(buttons[1]->State(), TButtonState::bsExclusive);

    rec.Events.clear();
    // Clicking the latched button again keeps it down and only fires OnClick.
    ClickAt(buttons[1]);
    EXPECT_TRUE(buttons[1]->Down());
    EXPECT_EQ(rec.Events, (std::vector<QString>{"1 click"}));

    // AllowAllUp is shared through the group.
    buttons[2]->SetAllowAllUp(true);
    // AllowAllUp set on button 2 is read back from button 1.
    EXPECT_TRUE(buttons[1]->AllowAllUp());
    rec.Events.clear();
    ClickAt(buttons[1]);
    EXPECT_FALSE(buttons[1]->Down());
    // With AllowAllUp, clicking the latched button lets it up, and no button in the group stays
    // down.
    EXPECT_EQ(rec.Events, (std::vector<QString>{"1 up clicked", "1 click"}));
}

TEST(SpeedBtn, WithoutGroupDownStaysUpAndReleaseOutsideDoesNotClick)
{
    TImgSpeedBtn button;
    Recorder rec;
    rec.Watch(&button, QStringLiteral("b"));
    // Without a group index, SetDown(true) does nothing and reports nothing.
    button.SetDown(true);
    EXPECT_FALSE(button.Down());
    EXPECT_TRUE(rec.Events.empty());

    Press(&button, {5, 5});
    EXPECT_EQ(button.State(), TButtonState::bsDown);
    // Dragging out of the button while holding it shows the button up again.
    Move(&button, {50, 5}, Qt::LeftButton);
    EXPECT_EQ(button.State(), TButtonState::bsUp);
    Release(&button, {50, 5});
    EXPECT_EQ(button.State(), TButtonState::bsUp);
    // Press and release both report with the clicked flag, although the release outside fires no
    // OnClick.
    EXPECT_EQ(rec.Events, (std::vector<QString>{"b down clicked", "b up clicked"}));
}

TEST(SpeedBtn, AutoRepeatClicksWhileHeldUnderTheMouse)
{
    TImgSpeedBtn button;
    button.SetAutoRepeat(true);
    int clicks = 0;
    button.OnClick = [&](TObject*) { ++clicks; };
    // One repeat timer serves every speed button. The test drives it with Tick instead of waiting
    // for real time.
    TRepeatTimer& timer = SpeedBtnRepeatTimer();

    Press(&button, {5, 5});
    EXPECT_TRUE(timer.Active());
    // The first delay is 400 ms, and after the first tick the repeat runs every 100 ms.
    EXPECT_EQ(timer.Interval(), 400);
    EXPECT_EQ(timer.Button(), &button);
    timer.Tick();
    EXPECT_EQ(timer.Interval(), 100);
    EXPECT_EQ(clicks, 1);
    timer.Tick();
    EXPECT_EQ(clicks, 2);

    Move(&button, {50, 5}, Qt::LeftButton);
    // While the mouse is outside the button a tick does not click; back inside, clicking resumes.
    timer.Tick();
    EXPECT_EQ(clicks, 2);
    Move(&button, {5, 5}, Qt::LeftButton);
    timer.Tick();
    EXPECT_EQ(clicks, 3);

    Release(&button, {5, 5});
    EXPECT_FALSE(timer.Active());
    // Release stops the timer and clicks once more, four clicks in all.
    EXPECT_EQ(clicks, 4);
}

TEST(SpeedBtn, AcceleratorClicksWhenEnabled)
{
    TImgSpeedBtn button;
    button.SetCaption(QStringLiteral("&Weiter"));
    int clicks = 0;
    button.OnClick = [&](TObject*) { ++clicks; };
    // The mnemonic in the caption makes Alt+W the button's accelerator.
    QShortcutEvent accelerator(QKeySequence(QStringLiteral("Alt+W")), 0);
    QApplication::sendEvent(&button, &accelerator);
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    QApplication::sendEvent(&button, &accelerator);
    // While disabled, the button ignores the accelerator.
    EXPECT_EQ(clicks, 1);
}

TEST(SpeedBtn, CalcOptSizeMeasuresPictureAndCaption)
{
    TMyImageList own;
    QImage picture(22, 22, QImage::Format_ARGB32);
    picture.fill(0xFF0000FF);
    own.AddImage(picture);

    TImgSpeedBtn button;
    button.SetEnabledImages(&own);
    button.SetEnabledIndex(0);
    // 30 = 22 + 8: the picture plus 4 pixels on each side in both directions.
    EXPECT_EQ(button.CalcOptSize(), QSize(30, 30));

    TImgSpeedBtn kind;
    kind.SetDefaultSize(dsImages32);
    kind.SetKind(bkOK);
    // A kind's picture counts as 18 even with dsImages32 set: 18 + 8 = 26.
    EXPECT_EQ(kind.CalcOptSize(), QSize(26, 26));

    kind.SetCaption(QStringLiteral("OK"));
    const QRect text = kind.fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, QStringLiteral("OK"));
    // With a caption the width is 4 + picture 18 + 4 + caption + 4, and the height is the larger
    // of picture and caption plus 8.
    EXPECT_EQ(kind.CalcOptSize(), QSize(4 + 18 + 4 + text.width() + 4, std::max(18, text.height()) + 8));
    kind.SetAutoSize(true);
    // Turning AutoSize on resizes the button to CalcOptSize at once.
    EXPECT_EQ(kind.size(), kind.CalcOptSize());
}

TEST(SpeedBtn, LatchedClassicButtonShowsThePattern)
{
    SetStyleServicesEnabled(false);
    QWidget parent;
    auto* button = new TImgSpeedBtn(&parent);
    button->SetGroupIndex(1);
    // Latched down in its group, the button paints the down pattern.
    button->SetDown(true);
    const QImage image = button->grab().toImage();
    SetStyleServicesEnabled(true);
    // Highlight and face pixels alternate along row 2, and the top-left corner carries the shadow
    // colour.
    EXPECT_EQ(image.pixelColor(2, 2), ColorToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(3, 2), ColorToQColor(clBtnFace));
    EXPECT_EQ(image.pixelColor(0, 0), ColorToQColor(clBtnShadow));
}

TEST(SpeedBtn, ActionLinkFollowsTheAction)
{
    QWidget parent;
    auto* button = new TImgSpeedBtn(&parent);
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
    QAction action;
    action.setCheckable(true);
    // The action's image index property becomes the button's EnabledIndex.
    action.setProperty(ActionImageIndexProperty, 3);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    new TImgButtonActionLink(button, &action);
    EXPECT_EQ(button->EnabledIndex(), 3);

    // The action's enabled state is mirrored on the button.
    action.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    action.setEnabled(true);
    // Checking the action latches the button down, which its group of 1 allows.
    action.setChecked(true);
    EXPECT_TRUE(button->Down());
    // Click on the button is passed on to the action, which triggers once.
    button->Click();
    EXPECT_EQ(triggered, 1);
}

}  // namespace
