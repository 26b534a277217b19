/*
 * Tests the form-text edit control and the graphic-font dialog through Qt events sent directly to
 * the widgets. The FormTextEditControl fixture builds an edit on a document it writes back to.
 * Load formats the document, shows the edit, focuses it and paints it once. Each test then drives
 * the edit with key presses, mouse presses or scroll-bar calls, and checks the resulting text,
 * caret, menu or scroll state. GraphicFontQuestion runs the modal font dialog: a zero-delay timer
 * acts on the dialog while it is open, and the test compares the font it returns.
 */
#include "text/dlg_graphic_font.h"
#include "text/form_text_edit.h"
#include "text/form_text_undo.h"
#include "text/graphic_font.h"

#include "controls/data_combo_box.h"
#include "controls/format_label.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "controls/text_box.h"
#include "platform/win/clipboard_formats.h"
#include "testing/test_env.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Sends only a key press, never a release, so each call is exactly one keystroke for the control;
// Text carries the character the control inserts, if any.
void Key(QWidget* Widget, int KeyCode, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
         const QString& Text = QString())
{
    QKeyEvent press(QEvent::KeyPress, KeyCode, Modifiers, Text);
    QApplication::sendEvent(Widget, &press);
}

// Every non-space character goes out as Key_A with the real character in the event text, so the
// control must take the inserted character from the text, not the key code.
void Type(QWidget* Widget, const QString& Text)
{
    for (const QChar ch : Text)
        Key(Widget, ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(ch));
}

// An edit control on a document it writes back to, shown offscreen.
class FormTextEditControl : public ::testing::Test {
protected:
    // The standard image lists must exist before any edit builds its popup menu icons, and are
    // released once after the whole suite.
    static void SetUpTestSuite() { InitStdImages(); }
    static void TearDownTestSuite() { DoneStdImages(); }

    TMyFormText Source{QStringLiteral("Liberation Sans"), 12, false, false};
    std::unique_ptr<TMyFormTextEdit> Edit;

    void SetUp() override
    {
        // Clearing first keeps paste-enabled checks and clipboard comparisons from seeing data
        // left by an earlier test.
        QGuiApplication::clipboard()->clear();
        Edit = std::make_unique<TMyFormTextEdit>();
        Edit->resize(400, 300);
    }
    // Width and Height are the edit size passed to SetEditSize, not widget pixels; the defaults
    // give the buffer size checked in EditSizeGivesTheBufferSize.
    void Load(const QString& Text, float Width = 1000, float Height = 500)
    {
        Source.SetText(Text, btjustLeft);
        Edit->SetEditSize(Width, Height);
        Edit->SetFormText(&Source);
        Edit->show();
        Edit->activateWindow();
        Edit->setFocus();
        // Focus and activation only take effect once pending events are processed; the grab then
        // forces formatting, so caret and text queries are valid afterwards.
        QApplication::processEvents();
        Paint();
    }
    // Lets the control format and draw what is pending.
    void Paint() { Edit->viewport()->grab(); }
    // Reads the edit's own document, which is not necessarily Source; AsString ends each paragraph
    // with a CR LF pair.
    QString Text() const { return Edit->FormText()->AsString(); }
};

// Checks the popup menu item by item: captions, shortcuts and icons from the 22-pixel standard
// image list; an entry with a negative image index stands for a separator.
TEST_F(FormTextEditControl, ContextMenuEntries)
{
    struct TEntry {
        QString Caption;
        QKeySequence Shortcut;
        int Image;
    };
    const std::vector<TEntry> entries = {
        {QStringLiteral("Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z), 38},
        {QString(), QKeySequence(), -1},
        {QStringLiteral("Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X), 39},
        {QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), 40},
        {QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V), 41},
        {QStringLiteral("Löschen"), QKeySequence(Qt::Key_Delete), 13},
        {QString(), QKeySequence(), -1},
        {QStringLiteral("Alles auswählen"), QKeySequence(Qt::CTRL | Qt::Key_A), 86},
    };
    const QList<QAction*> actions = Edit->PopupMenu()->actions();
    ASSERT_EQ(actions.size(), qsizetype(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const QAction* a = actions[qsizetype(i)];
        EXPECT_EQ(a->isSeparator(), entries[i].Image < 0);
        if (entries[i].Image < 0)
            continue;
        EXPECT_EQ(a->text(), entries[i].Caption);
        EXPECT_EQ(a->shortcut(), entries[i].Shortcut);
        // Both sides are converted to ARGB32 so the comparison is between pixels, not between
        // pixel formats.
        EXPECT_EQ(a->icon().pixmap(22).toImage().convertToFormat(QImage::Format_ARGB32),
                  DMStdImages->StdImages22.Image(entries[i].Image).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(FormTextEditControl, MenuStatesFollowSelectionUndoAndClipboard)
{
    Load(QStringLiteral("abc"));
    // PopupMenuPopup recomputes the enabled states, so it is called again after every change
    // before the items are read.
    Edit->PopupMenuPopup();
    EXPECT_FALSE(Edit->MIUndo()->isEnabled());
    EXPECT_FALSE(Edit->MICut()->isEnabled());
    EXPECT_FALSE(Edit->MICopy()->isEnabled());
    EXPECT_FALSE(Edit->MIPaste()->isEnabled());
    EXPECT_TRUE(Edit->MIDelete()->isEnabled());
    EXPECT_TRUE(Edit->MISelectAll()->isEnabled());

    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // An image alone on the clipboard does not enable Paste; plain text does, and so does data in
    // the edit's own clipboard format.
    QGuiApplication::clipboard()->setImage(picture);
    Edit->PopupMenuPopup();
    EXPECT_FALSE(Edit->MIPaste()->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("t"));
    Edit->PopupMenuPopup();
    EXPECT_TRUE(Edit->MIPaste()->isEnabled());
    auto data = std::make_unique<QMimeData>();
    data->setData(ClipboardFormatMimeType(FormTextClipboardFormat), QByteArray("\x08", 1));
    QGuiApplication::clipboard()->setMimeData(data.release());
    Edit->PopupMenuPopup();
    EXPECT_TRUE(Edit->MIPaste()->isEnabled());

    // Replacing the whole selection with "x" creates an undo step; Shift+Left then selects that
    // character, which enables Cut and Copy.
    Edit->MISelectAll()->trigger();
    Type(Edit.get(), QStringLiteral("x"));
    Edit->PopupMenuPopup();
    EXPECT_TRUE(Edit->MIUndo()->isEnabled());
    Key(Edit.get(), Qt::Key_Left, Qt::ShiftModifier);
    Edit->PopupMenuPopup();
    EXPECT_TRUE(Edit->MICut()->isEnabled());
    EXPECT_TRUE(Edit->MICopy()->isEnabled());
}

TEST_F(FormTextEditControl, KeysEditTheTextAndWriteItBack)
{
    Load(QStringLiteral("ac"));
    int changes = 0;
    // Counts change notices and checks that each one comes from the edit itself.
    Edit->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Edit.get());
        ++changes;
    };
    Key(Edit.get(), Qt::Key_Right);
    Type(Edit.get(), QStringLiteral("b"));
    Paint();
    EXPECT_EQ(Text(), QStringLiteral("abc\r\n"));
    // Ctrl+Minus inserts a soft hyphen at the caret, here between "b" and "c"; Backspace removes
    // it again, and the Tab press leaves the text as it was.
    Key(Edit.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("ab") + FormTextSoftHyphen + QStringLiteral("c\r\n"));
    Key(Edit.get(), Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    Key(Edit.get(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(Text(), QStringLiteral("abc\r\n"));
    // Shift+Return does not start a new paragraph, while plain Return does; the two Ctrl+Z presses
    // then bring the text back to "abc".
    Key(Edit.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Edit->FormText()->ParaCount(), 1);
    Key(Edit.get(), Qt::Key_Return);
    EXPECT_EQ(Edit->FormText()->ParaCount(), 2);
    Key(Edit.get(), Qt::Key_Z, Qt::ControlModifier);
    Key(Edit.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("abc\r\n"));

    EXPECT_GE(changes, 2);
    // Edits reach Source as well, so the document passed to SetFormText holds the final text.
    EXPECT_EQ(Source.AsString(), QStringLiteral("abc\r\n"));
}

TEST_F(FormTextEditControl, InsertKeysAndTheCaret)
{
    Load(QStringLiteral("abc"));
    EXPECT_TRUE(Edit->CaretShown());
    EXPECT_EQ(Edit->CaretPos()->CaretRect().width(), 1);
    // Insert switches to overwrite mode, where the caret is wider than one pixel and typing
    // replaces the next character: "x" over "a" gives "xbc".
    Key(Edit.get(), Qt::Key_Insert);
    EXPECT_FALSE(Edit->CaretPos()->InsertMode());
    EXPECT_GT(Edit->CaretPos()->CaretRect().width(), 1);
    Type(Edit.get(), QStringLiteral("x"));
    EXPECT_EQ(Text(), QStringLiteral("xbc\r\n"));
    Key(Edit.get(), Qt::Key_Insert);
    EXPECT_TRUE(Edit->CaretPos()->InsertMode());

    // Ctrl+Insert copies, Shift+Insert pastes and Shift+Delete cuts; the cut after select-all
    // leaves only the paragraph end, and the clipboard receives the text including its CR LF.
    Key(Edit.get(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Edit->SelText(), QStringLiteral("x"));
    Key(Edit.get(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
    Key(Edit.get(), Qt::Key_End);
    Key(Edit.get(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text(), QStringLiteral("xbcx\r\n"));
    Key(Edit.get(), Qt::Key_A, Qt::ControlModifier);
    Key(Edit.get(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Text(), QStringLiteral("\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("xbcx\r\n"));
}

TEST_F(FormTextEditControl, MouseClicksPlaceTheCaret)
{
    Load(QStringLiteral("abc def"));
    const QRect client = Edit->ClientRect();
    // Presses a button at X pixels from the client's left edge, 8 pixels below its top, i.e. on
    // the first line.
    auto click = [&](Qt::MouseButton Button, int X, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        const QPointF at(client.left() + X, client.top() + 8);
        QMouseEvent press(QEvent::MouseButtonPress, at, Edit->viewport()->mapToGlobal(at), Button, Button, Modifiers);
        QApplication::sendEvent(Edit->viewport(), &press);
    };
    // X 1000 lies beyond the end of "abc def", so the caret lands after the last character at
    // offset 7; Shift+click at 0 then selects the whole paragraph including its end.
    click(Qt::LeftButton, 1000);
    EXPECT_EQ(Edit->CaretPos()->ParaOffset(), 7);
    click(Qt::LeftButton, 0, Qt::ShiftModifier);
    EXPECT_EQ(Edit->SelText(), QStringLiteral("abc def\r\n"));
    // A right click inside the selection keeps it; outside it moves.
    click(Qt::RightButton, 10);
    EXPECT_FALSE(Edit->FormText()->SelRange()->IsEmpty());
    // Collapses the selection to 0:1 so that the next right click, at X 1000, is outside it and
    // moves the caret.
    Edit->CaretPos()->SetPosition(0, 1);
    Edit->FormText()->SelRange()->SetStartPos(*Edit->CaretPos());
    click(Qt::RightButton, 1000);
    EXPECT_EQ(Edit->CaretPos()->ParaOffset(), 7);
}

TEST_F(FormTextEditControl, NoSourceShowsTheNoticeInRed)
{
    Load(QStringLiteral("abc"));
    // Without a source the edit is disabled and draws a red notice; more than 50 strongly red
    // pixels count as that notice.
    Edit->SetNoSource(true);
    EXPECT_FALSE(Edit->isEnabled());
    const QImage shot = Edit->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 50);
    Edit->SetNoSource(false);
    EXPECT_TRUE(Edit->isEnabled());
}

// The document's function-text check goes through the edit's OnFuncTextOK handler, whose
// IsFuncText output is what IsFuncText returns; here only "Datum" passes.
TEST_F(FormTextEditControl, FuncTextQuestionsReachTheHandler)
{
    Edit->OnFuncTextOK = [&](TObject* Sender, const QString& FuncText, bool& IsFuncText) {
        EXPECT_EQ(Sender, Edit.get());
        IsFuncText = FuncText == QStringLiteral("Datum");
    };
    EXPECT_TRUE(Edit->FormText()->IsFuncText(QStringLiteral("Datum")));
    EXPECT_FALSE(Edit->FormText()->IsFuncText(QStringLiteral("x")));
}

// --- sizes and scrolling ---

TEST_F(FormTextEditControl, EditSizeGivesTheBufferSize)
{
    // An edit size of 1000 by 500 gives a 587 by 284 pixel buffer, and both scroll ranges equal
    // the buffer extents.
    Edit->SetEditSize(1000, 500);
    EXPECT_EQ(Edit->BmpWidth(), 587);
    EXPECT_EQ(Edit->BmpHeight(), 284);
    EXPECT_EQ(Edit->HorzScrollBar()->Range(), 587);
    EXPECT_EQ(Edit->VertScrollBar()->Range(), 284);
}

TEST_F(FormTextEditControl, TheCaretIsScrolledIntoView)
{
    // The edit size is larger than the client so both bars can scroll; the view starts at the
    // origin.
    Load(QStringLiteral("abc"), 1500, 2000);
    const QRect v = Edit->GetVisibleRect();
    ASSERT_EQ(v.topLeft(), QPoint(0, 0));
    // Within 20 pixels of the right edge: 100 pixels inside.
    EXPECT_TRUE(Edit->ScrollCaretInView(QPoint(v.width() - 10, 100)));
    // A caret 10 pixels from the right edge is within the 20-pixel margin, so the view moves until
    // the caret is 100 pixels inside: position = caret x + 100 - view width.
    EXPECT_EQ(Edit->HorzScrollBar()->Position(), v.width() - 10 + 100 - v.width());
    EXPECT_EQ(Edit->VertScrollBar()->Position(), 0);
    // Within 40 pixels of the bottom: to the middle.
    EXPECT_TRUE(Edit->ScrollCaretInView(QPoint(150, v.height() - 30)));
    // A caret 30 pixels above the bottom is within the 40-pixel margin, so the view is centred on
    // it: position = caret y - half the view height.
    EXPECT_EQ(Edit->VertScrollBar()->Position(), v.height() - 30 - v.height() / 2);
    // At the end of the buffer the bar stops at its largest position.
    EXPECT_TRUE(Edit->ScrollCaretInView(QPoint(150, Edit->BmpHeight() - 1)));
    // The position cannot pass CalcRange; a second call at the same spot changes nothing and
    // returns false.
    EXPECT_EQ(Edit->VertScrollBar()->Position(), Edit->VertScrollBar()->CalcRange());
    EXPECT_FALSE(Edit->ScrollCaretInView(QPoint(150, Edit->BmpHeight() - 1)));
}

TEST_F(FormTextEditControl, TypingPastTheBottomGrowsTheEditArea)
{
    // An edit height of 100 holds only a few lines; twelve more paragraphs push the caret past the
    // bottom.
    Load(QStringLiteral("a"), 1000, 100);
    const float height = Edit->EditHeight();
    const int range = Edit->VertScrollBar()->Range();
    for (int i = 0; i < 12; ++i) {
        Key(Edit.get(), Qt::Key_Return);
        Type(Edit.get(), QStringLiteral("Zeile"));
        Paint();
    }
    EXPECT_GT(Edit->EditHeight(), height);
    EXPECT_GT(Edit->VertScrollBar()->Range(), range);
    // The grown area keeps the vertical range equal to the buffer height.
    EXPECT_EQ(Edit->VertScrollBar()->Range(), Edit->BmpHeight());
    // The caret stays in view.
    const QPoint caret = Edit->CaretPos()->CaretPos();
    const QRect v = Edit->GetVisibleRect();
    EXPECT_GE(caret.y(), v.top());
    EXPECT_LE(caret.y(), v.top() + v.height());
}

// With 300 paragraphs the document is taller than 4000 pixels, yet the buffer holds fewer than
// 1000 rows; after scrolling to 3000 the buffered rows must cover the whole visible client.
TEST_F(FormTextEditControl, ALongTextKeepsOnlyRowsAroundTheVisiblePart)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("Absatz %1\r").arg(i);
    Load(text);
    EXPECT_GT(Edit->BmpHeight(), 4000);
    EXPECT_LT(Edit->BufferRows(), 1000);
    Edit->VertScrollBar()->SetPosition(3000);
    Paint();
    EXPECT_LE(Edit->BufferTop(), 3000);
    EXPECT_GE(Edit->BufferTop() + Edit->BufferRows(), 3000 + Edit->ClientRect().height());
    // Text is drawn where the rows are: some dark pixels in the client.
    const QImage shot = Edit->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width() / 2; ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 100);
}

TEST_F(FormTextEditControl, ScrollBarRangesPagesAndClamping)
{
    Edit->show();
    TMFTEScrollBar* bar = Edit->VertScrollBar();
    // Resizes so the bar's client extent is exactly 300 pixels, which the numbers below are based
    // on.
    Edit->resize(Edit->width(), Edit->height() + 300 - bar->ClientExtent(true, false));
    ASSERT_EQ(bar->ClientExtent(true, false), 300);
    bar->SetRange(1000);
    // For a range of 1000 and an extent of 300: page step 270, which is 90 percent of the extent,
    // and largest position 1000 - 300 = 700.
    EXPECT_EQ(bar->PageIncrement(), 270);
    EXPECT_EQ(bar->CalcRange(), 700);
    // Positions are clamped into 0..700, so 5000 becomes 700 and -3 becomes 0.
    bar->SetPosition(5000);
    EXPECT_EQ(bar->Position(), 700);
    bar->SetPosition(-3);
    EXPECT_EQ(bar->Position(), 0);
    bar->SetPosition(100);
    // A line step adds the increment of 8 (100 to 108); a page step back from 108 subtracts 270
    // and clamps at 0; ToMaximum goes to 700 and is mirrored in the Qt scroll bar.
    bar->HandleScroll(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->Position(), 108);
    bar->HandleScroll(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar->Position(), 0);
    bar->HandleScroll(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar->Position(), 700);
    EXPECT_EQ(Edit->verticalScrollBar()->value(), 700);

    // A range no larger than the extent leaves nothing to scroll: largest position 0 and the Qt
    // bar disabled.
    bar->SetRange(300);
    EXPECT_EQ(bar->CalcRange(), 0);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_FALSE(Edit->verticalScrollBar()->isEnabled());

    // Assign copies range, position and increment from another bar.
    TMFTEScrollBar copy(Edit.get(), sbVertical);
    bar->SetRange(900);
    bar->SetPosition(40);
    copy.Assign(*bar);
    EXPECT_EQ(copy.Range(), 900);
    EXPECT_EQ(copy.Position(), 40);
    EXPECT_EQ(copy.Increment(), bar->Increment());
}

TEST_F(FormTextEditControl, SmoothLineStepsTakeTheirTime)
{
    Edit->show();
    TMFTEScrollBar* bar = Edit->VertScrollBar();
    // With smooth scrolling and an increment of 8, one line step from 100 to 108 arrives as four
    // moves of 2 pixels, each at least 10 ms after the previous one.
    bar->SetRange(5000);
    bar->SetSmooth(true);
    bar->SetIncrement(8);
    bar->SetPosition(100);
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<int, qint64>> steps;
    const QMetaObject::Connection watch =
        QObject::connect(Edit->verticalScrollBar(), &QScrollBar::valueChanged, Edit.get(),
                         [&](int Value) { steps.emplace_back(Value, clock.elapsed()); });
    bar->HandleScroll(QAbstractSlider::SliderSingleStepAdd);
    // Events are processed until the target is reached, with 5 seconds as a limit, so the
    // timer-driven steps can run.
    while (bar->Position() < 108 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(watch);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].first, 102);
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].first - steps[i - 1].first, 2);
        EXPECT_GE(steps[i].second - steps[i - 1].second, 10);
    }
}

// --- graphic-font question ---

class GraphicFontQuestion : public ::testing::Test {
protected:
    // Each test installs its own font pool in the global, so it is reset after each test.
    void TearDown() override { GraphicsFontsPool.reset(); }
    // Execute runs the dialog modally; the zero-delay timer fires inside that modal loop, finds
    // the dialog as the active modal widget and hands it to Act, which must close it.
    static TGraphicFont* Answer(std::function<void(TDlgGraphicFont*)> Act)
    {
        QTimer::singleShot(0, zk::testing::TestContext(), [Act] {
            auto* dialog = qobject_cast<TDlgGraphicFont*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Act(dialog);
        });
        return TDlgGraphicFont::Execute(QStringLiteral("Zauber"), QStringLiteral("Frohe Weihnachten"));
    }
};

TEST_F(GraphicFontQuestion, TheDialogNamesTheFontAndReturnsTheChoice)
{
    // A pool with exactly two fonts, "Alpha" and "Beta", in that order.
    GraphicsFontsPool = std::make_unique<TGraphicsFontsPool>();
    GraphicsFontsPool->ClearFonts();
    for (const char* name : {"Alpha", "Beta"}) {
        auto font = std::make_unique<TGraphicFont>();
        font->SetFilename(QString::fromLatin1(name));
        GraphicsFontsPool->AddNewFont(std::move(font));
    }
    TGraphicFont* alpha = GraphicsFontsPool->FindFont(QStringLiteral("Alpha"));
    TGraphicFont* beta = GraphicsFontsPool->FindFont(QStringLiteral("Beta"));

    // The dialog names the missing font and shows the sample text; the list has one entry per pool
    // font, with the first preselected, and OK returns that font.
    EXPECT_EQ(Answer([](TDlgGraphicFont* Dialog) {
                  EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Grafikschrift nicht gefunden!"));
                  EXPECT_EQ(Dialog->size(), QSize(326, 292));
                  EXPECT_EQ(Dialog->FLSchrift->Caption(),
                            QStringLiteral("Die Grafikschrift \"Zauber\" konnte auf diesem Rechner nicht "
                                           "gefunden werden!"));
                  EXPECT_EQ(Dialog->TBText->Text(), QStringLiteral("Frohe Weihnachten"));
                  EXPECT_EQ(Dialog->CBSchrift->ItemHeight(), 40);
                  EXPECT_EQ(Dialog->CBSchrift->Items().Count(), 2);
                  EXPECT_EQ(Dialog->CBSchrift->ItemIndex(), 0);
                  Dialog->BtnOK->click();
              }),
              alpha);
    // Rejecting the dialog still returns the font selected in the list, here the second one.
    EXPECT_EQ(Answer([](TDlgGraphicFont* Dialog) {
                  Dialog->CBSchrift->SetItemIndex(1);
                  Dialog->reject();
              }),
              beta);
}

TEST_F(GraphicFontQuestion, WithoutGraphicFontsTheAnswerIsNone)
{
    GraphicsFontsPool = std::make_unique<TGraphicsFontsPool>();
    GraphicsFontsPool->ClearFonts();
    // An empty pool gives no font to choose, so the answer is null.
    EXPECT_EQ(Answer([](TDlgGraphicFont* Dialog) { Dialog->BtnOK->click(); }), nullptr);
}

}  // namespace
