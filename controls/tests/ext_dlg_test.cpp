/*
 * Tests for the extended message dialog and the input query form. Most tests go through RunWith,
 * which queues a callback and then blocks in Execute or another showing call. The callback runs
 * once the dialog window exists, inspects it and clicks a button to end the modal loop, so every
 * callback must close the dialog or the test hangs. The cases cover the result of each key and
 * button, captions, button sizing and placement, symbol sizes, text formatting, and the input
 * form's OK rule and width. They also cover a balloon shown above a widget near the bottom of the
 * screen.
 */
#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/my_button_controls.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

void SendKey(QWidget* Widget, int Key)
{
    // Only a press is sent; the Escape and Return cases show the dialog acts on it.
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Widget, &press);
}

// Runs Call while Act is queued to run once the dialog shows.
int32_t RunWith(TExtDialog& Dialog, std::function<void(TExtDlgWindow&)> Act,
                std::function<int32_t()> Call = {})
{
    // The zero-delay timer fires once events are processed, which happens inside the modal loop
    // that Call or Execute opens, so Window is set by then; Act is captured by value and Dialog by
    // reference.
    QTimer::singleShot(0, zk::testing::TestContext(), [&Dialog, Act] {
        ASSERT_TRUE(Dialog.Window());
        Act(*Dialog.Window());
    });
    // Without Call, plain Execute runs; tests that need ExecuteParams or ShowBalloon pass that
    // call in.
    return Call ? Call() : Dialog.Execute();
}

TEST(ExtDialog, ResultsOfKeysAndButtons)
{
    struct Case {
        const char* Name;
        std::function<void(TExtDialog&)> Setup;
        std::function<void(TExtDlgWindow&)> Act;
        int32_t Expected;
    };
    // Expected results: a box with no buttons gets a single OK; Escape returns Cancel when there
    // is one and No otherwise; Enter returns the button chosen by the 1-based SetBtnDefault;
    // custom buttons return their 1-based position, such as 3 for the third.
    const Case cases[] = {
        {"no buttons gives one OK", [](TExtDialog& d) { d.SetBtnSystem(0); },
         [](TExtDlgWindow& w) {
             ASSERT_EQ(w.Buttons.size(), 1u);
             w.Buttons[0]->click();
         },
         mrOk},
        {"Escape with cancel", [](TExtDialog& d) { d.SetBtnSystem(BtnSet({mbYes, mbNo, mbCancel})); },
         [](TExtDlgWindow& w) { SendKey(&w, Qt::Key_Escape); }, mrCancel},
        {"Escape without cancel", [](TExtDialog& d) { d.SetBtnSystem(BtnSet({mbYes, mbNo})); },
         [](TExtDlgWindow& w) { SendKey(&w, Qt::Key_Escape); }, mrNo},
        {"Enter takes the default",
         [](TExtDialog& d) {
             d.SetBtnSystem(BtnSet({mbYes, mbNo}));
             d.SetBtnDefault(2);
         },
         [](TExtDlgWindow& w) { SendKey(&w, Qt::Key_Return); }, mrNo},
        {"third custom button",
         [](TExtDialog& d) {
             for (const char* c : {"Eins", "Zwei", "Drei"})
                 d.AddButton(QString::fromUtf8(c), false, -1, -1);
             d.SetBtnSystem(0);
         },
         [](TExtDlgWindow& w) {
             ASSERT_EQ(w.Buttons.size(), 3u);
             w.Buttons[2]->click();
         },
         3},
        {"second custom button",
         [](TExtDialog& d) {
             for (const char* c : {"Eins", "Zwei", "Drei"})
                 d.AddButton(QString::fromUtf8(c), false, -1, -1);
             d.SetBtnSystem(0);
         },
         [](TExtDlgWindow& w) { w.Buttons[1]->click(); }, 2},
    };
    for (const Case& c : cases) {
        TExtDialog dialog;
        dialog.Info.Add(QStringLiteral("Eine Frage"));
        c.Setup(dialog);
        EXPECT_EQ(RunWith(dialog, c.Act), c.Expected) << c.Name;
        // Once it has a result, the dialog is hidden again.
        EXPECT_FALSE(dialog.IsVisible());
    }
}

TEST(ExtDialog, AutoCloseCancelsAfterItsTime)
{
    TExtDialog dialog;
    // With AutoClose set and no click, Execute ends by itself and reports Cancel.
    dialog.AutoClose = 1;
    dialog.Info.Add(QStringLiteral("Gleich weg"));
    EXPECT_EQ(dialog.Execute(), mrCancel);
}

TEST(ExtDialog, HelpButtonCallsTheHelpAndStaysOpen)
{
    std::vector<int32_t> shown;
    // The viewer records each context it is asked to show and reports success.
    SetHelpViewer([&](int32_t context) {
        shown.push_back(context);
        return true;
    });
    TExtDialog dialog;
    dialog.HelpContext = 77;
    const int32_t result = RunWith(dialog, [&](TExtDlgWindow& w) {
        // With a HelpContext the box has OK at index 0 and Help at index 1; Help shows the help
        // and leaves the window up, and only OK ends the loop.
        ASSERT_EQ(w.Buttons.size(), 2u);
        w.Buttons[1]->click();
        EXPECT_TRUE(w.isVisible());
        w.Buttons[0]->click();
    });
    // The viewer captures shown by reference, so it is removed before shown goes out of scope.
    SetHelpViewer({});
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(shown, std::vector<int32_t>{77});
}

TEST(ExtDialog, CaptionsAndCheckBox)
{
    struct Case {
        TMsgDlgType Type;
        const char* Caption;
    };
    // Each dialog type has its own default caption; mtCustom uses "Information:".
    const Case cases[] = {{mtWarning, "Warnung!"},
                          {mtError, "Fehler!"},
                          {mtInformation, "Hinweis:"},
                          {mtConfirmation, "Bestätigung:"},
                          {mtCustom, "Information:"}};
    for (const Case& c : cases) {
        TExtDialog dialog;
        dialog.DialogType = c.Type;
        QString caption;
        RunWith(dialog, [&](TExtDlgWindow& w) {
            caption = w.windowTitle();
            w.Buttons[0]->click();
        });
        EXPECT_EQ(caption, QString::fromUtf8(c.Caption));
    }
    // An explicit Title wins over the type's caption, and a CheckBoxCaption adds a check box whose
    // state is reported in CheckBoxChecked after closing.
    TExtDialog titled;
    titled.Title = QStringLiteral("Eigener Titel");
    titled.DialogType = mtError;
    titled.CheckBoxCaption = QStringLiteral("Nicht mehr zeigen");
    QString caption;
    RunWith(titled, [&](TExtDlgWindow& w) {
        caption = w.windowTitle();
        ASSERT_TRUE(w.CheckBox);
        w.CheckBox->setChecked(true);
        w.Buttons[0]->click();
    });
    EXPECT_EQ(caption, QStringLiteral("Eigener Titel"));
    EXPECT_TRUE(titled.CheckBoxChecked);
}

// The buttons leave the designed margins around the picture they paint: the
// 22-pixel set in new-style boxes, the 18-pixel one otherwise.
TEST(ExtDialog, ButtonsAreSizedFromThePictureTheyPaint)
{
    for (const bool neu : {false, true}) {
        TExtDialog dialog;
        dialog.PixelsPerInch = 96;
        dialog.NewStyle = neu;
        dialog.BtnSize = bsNeededSize;
        dialog.SetBtnSystem(BtnSet({mbCancel}));
        RunWith(dialog, [&](TExtDlgWindow& w) {
            TImgButton& knopf = *w.Buttons[0];
            const int bild = neu ? 22 : 18;
            EXPECT_EQ(knopf.FaceImageSize(), QSize(bild, bild)) << neu;
            const int text = QFontMetrics(dialog.BtnFont()).horizontalAdvance(QStringLiteral("Abbrechen"));
            // Width traced: the 22- or 18-pixel picture, 8 pixels, the button's spacing, the
            // caption's advance, and 16 more; it must also not fall below the size hint.
            EXPECT_EQ(knopf.width(), bild + 8 + knopf.Spacing() + text + 16) << neu;
            EXPECT_GE(knopf.width(), knopf.sizeHint().width()) << neu;
            EXPECT_GE(knopf.height(), knopf.sizeHint().height()) << neu;
            knopf.click();
        });
    }
}

// A box asked to centre on the screen comes up over the main window while
// that shows, on the screen before it does.
TEST(ExtDialog, ScreenCentredBoxComesUpOverTheMainWindow)
{
    QWidget haupt;
    haupt.setGeometry(30, 40, 500, 400);
    // The main form is a widget on this stack frame, so it is cleared at the end, before it is
    // destroyed.
    SetMainForm(&haupt);
    for (const bool gezeigt : {true, false}) {
        haupt.setVisible(gezeigt);
        TExtDialog dialog;
        ASSERT_EQ(dialog.Position, poScreenCenter);
        QPoint mitte;
        RunWith(dialog, [&](TExtDlgWindow& w) {
            mitte = w.frameGeometry().center();
            w.Buttons[0]->click();
        });
        // While shown, the main window's frame centre is the target; while hidden, the primary
        // screen's centre is; the 2-pixel slack allows for rounding.
        const QPoint soll = gezeigt ? haupt.frameGeometry().center() : QGuiApplication::primaryScreen()->geometry().center();
        EXPECT_LE(std::abs(mitte.x() - soll.x()), 2) << gezeigt;
        EXPECT_LE(std::abs(mitte.y() - soll.y()), 2) << gezeigt;
    }
    SetMainForm(nullptr);
}

TEST(ExtDialog, ButtonSetRules)
{
    TExtDialog dialog;
    // The default button is kept within 1 and the button count: 0 becomes 1, and 5 with three
    // buttons becomes 3.
    dialog.SetBtnDefault(0);
    EXPECT_EQ(dialog.BtnDefault(), 1);
    dialog.SetBtnSystem(BtnSet({mbYes, mbNo, mbCancel}));
    dialog.SetBtnDefault(5);
    EXPECT_EQ(dialog.BtnDefault(), 3);
    // An empty system set falls back to OK alone and resets the default to 1, but only while there
    // are no custom buttons; with one, the set stays 0.
    dialog.SetBtnSystem(0);
    EXPECT_EQ(dialog.BtnSystem(), BtnSet({mbOK}));
    EXPECT_EQ(dialog.BtnDefault(), 1);
    dialog.AddButton(QStringLiteral("Extra"), false, -1, -1);
    dialog.SetBtnSystem(0);
    EXPECT_EQ(dialog.BtnSystem(), 0);
}

TEST(ExtDialog, SymbolSizeFollowsTheResolution)
{
    struct Case {
        int Ppi;
        int Size;
    };
    // ssAuto picks by resolution: 32 at 96 ppi, 48 at 120 and 144, and 64 at 150; a fixed size
    // ignores the resolution.
    for (const Case& c : {Case{96, 32}, Case{120, 48}, Case{144, 48}, Case{150, 64}})
        EXPECT_EQ(DlgSymbolSize(ssAuto, c.Ppi), c.Size) << c.Ppi;
    EXPECT_EQ(DlgSymbolSize(ss64x64, 96), 64);
}

TEST(ExtDialog, PictureSymbolGivesTheBoxItsSize)
{
    TExtDialog dialog;
    dialog.PixelsPerInch = 96;
    dialog.NewStyle = true;
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(0xFF00FF00);
    const TGPBitmap bitmap(picture);
    // A picture symbol replaces the stock one; the paint box takes the picture's 40 by 20 size and
    // shows its green at the centre.
    dialog.Symbol.SetImage(&bitmap);
    RunWith(dialog, [](TExtDlgWindow& w) {
        ASSERT_TRUE(w.PaintBox);
        EXPECT_EQ(w.PaintBox->size(), QSize(40, 20));
        EXPECT_EQ(w.PaintBox->grab().toImage().pixelColor(20, 10), QColor(0, 255, 0));
        w.Buttons[0]->click();
    });
}

TEST(ExtDialog, LayoutAroundTheSymbol)
{
    TExtDialog shortText;
    shortText.PixelsPerInch = 96;
    shortText.DialogType = mtWarning;
    shortText.Info.Add(QStringLiteral("Kurz."));
    RunWith(shortText, [&](TExtDlgWindow& w) {
        ASSERT_TRUE(w.PaintBox);
        EXPECT_EQ(w.PaintBox->objectName(), QStringLiteral("PaintBox"));
        // Short text at 96 ppi: the symbol is 32 by 32 at top 8, the text centres on the symbol's
        // middle at 8 + 16 = 24, the text starts at 10 + 32 + 10 = 52, and the buttons sit at 8 +
        // 32 + 8 + 6 = 54.
        const QRect symbol = w.PaintBox->geometry();
        EXPECT_EQ(symbol.size(), QSize(32, 32));
        const TRect text = shortText.TextRect();
        ASSERT_LT(text.Height(), 32);
        EXPECT_EQ(symbol.top(), 8);
        EXPECT_LE(std::abs((text.Top + text.Bottom) / 2 - (symbol.top() + 16)), 1);
        EXPECT_EQ(text.Left, 10 + 32 + 10);
        EXPECT_EQ(w.Buttons[0]->y(), symbol.top() + 32 + 8 + 6);
        EXPECT_GE(w.height(), 55);
        w.Buttons[0]->click();
    });

    TExtDialog tallText;
    tallText.PixelsPerInch = 96;
    tallText.DialogType = mtWarning;
    for (int i = 0; i < 5; ++i)
        tallText.Info.Add(QStringLiteral("Zeile %1").arg(i));
    tallText.SetBtnSystem(BtnSet({mbYes, mbNo, mbCancel}));
    tallText.BtnMinWidth = 90;
    RunWith(tallText, [&](TExtDlgWindow& w) {
        // Text taller than the symbol starts at 10 and the symbol centres on it instead; the
        // buttons sit at the text bottom + 12 + 6, share the widest width of at least BtnMinWidth,
        // and stand 6 pixels apart.
        const TRect text = tallText.TextRect();
        EXPECT_EQ(text.Top, 10);
        const QRect symbol = w.PaintBox->geometry();
        EXPECT_LE(std::abs(symbol.center().y() - (text.Top + text.Bottom) / 2), 1);
        int widest = 0;
        for (TImgButton* b : w.Buttons) {
            EXPECT_EQ(b->y(), text.Bottom + 12 + 6);
            widest = std::max(widest, b->width());
        }
        for (TImgButton* b : w.Buttons)
            EXPECT_EQ(b->width(), widest);
        EXPECT_GE(widest, 90);
        EXPECT_EQ(w.Buttons[1]->x(), w.Buttons[0]->x() + widest + 6);
        w.Buttons[0]->click();
    });

    // A row narrower than the text is centred.
    TExtDialog wide;
    wide.PixelsPerInch = 96;
    wide.Info.Add(QString(60, QLatin1Char('W')));
    RunWith(wide, [&](TExtDlgWindow& w) {
        // Sixty W's make the text wider than the button row, so the row is centred within 2 pixels
        // instead of starting at the left margin.
        const QRect button = w.Buttons[0]->geometry();
        EXPECT_GT(button.left(), 15);
        EXPECT_LE(std::abs(button.center().x() - w.width() / 2), 2);
        w.Buttons[0]->click();
    });
}

TEST(ExtDialog, ExecuteParamsFormatsAndCleansUpOnErrors)
{
    TExtDialog dialog;
    // ExecuteParams formats the lines with its arguments only for this showing: Text reads "Datei:
    // 3" plus a line break while open and is empty again afterwards.
    dialog.Info.Add(QStringLiteral("%s: %d"));
    QString shown;
    RunWith(
        dialog,
        [&](TExtDlgWindow& w) {
            shown = dialog.Text();
            w.Buttons[0]->click();
        },
        [&] { return dialog.ExecuteParams({QStringLiteral("Datei"), 3}); });
    EXPECT_EQ(shown, QStringLiteral("Datei: 3\n"));
    EXPECT_TRUE(dialog.Text().isEmpty());

    TExtDialog broken;
    broken.Info.Add(QStringLiteral("%d"));
    // A string given for %d throws EConvertError, and neither the dialog nor any dialog window is
    // left behind.
    EXPECT_THROW(broken.ExecuteParams({QStringLiteral("Text")}), EConvertError);
    EXPECT_FALSE(broken.IsVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TExtDlgWindow*>(w), nullptr);
}

TEST(InputQueryDlg, OkFollowsTheTextAndTheWidthRule)
{
    // OK stays disabled for empty or blank text and becomes enabled once there is a non-blank
    // character.
    TDlgForm form(QStringLiteral("T"), QStringLiteral("P"), QString(), 0, 0);
    for (const char* text : {"", "   "}) {
        form.FEdit->setText(QString::fromUtf8(text));
        EXPECT_FALSE(form.FBtnOK->isEnabled());
    }
    form.FEdit->setText(QStringLiteral("x"));
    EXPECT_TRUE(form.FBtnOK->isEnabled());

    const QFontMetrics metrics(form.font());
    const QString longCaption(40, QLatin1Char('C'));
    const QString longPrompt(60, QLatin1Char('P'));
    struct Case {
        QString Caption;
        QString Prompt;
        int MinWidth;
        int Expected;
    };
    // In each case one term decides the width: the minimum width of 400, the caption's advance
    // plus 70, a floor of 250, or the prompt's advance plus 20.
    const Case cases[] = {
        {QStringLiteral("T"), QStringLiteral("P"), 400, 400},
        {longCaption, QStringLiteral("P"), 0, metrics.horizontalAdvance(longCaption) + 70},
        {QStringLiteral("T"), QStringLiteral("P"), 0, 250},
        {QStringLiteral("T"), longPrompt, 0, metrics.horizontalAdvance(longPrompt) + 20},
    };
    for (const Case& c : cases) {
        TDlgForm f(c.Caption, c.Prompt, QString(), c.MinWidth, 0);
        EXPECT_EQ(f.width(), c.Expected) << c.Caption.size() << " " << c.Prompt.size();
    }
}

TEST(InputQueryDlg, OkAndCancel)
{
    QString value = QStringLiteral("alt");
    // The callback finds the form as the active modal widget, which InputQueryDlg opens after the
    // timer is queued.
    QTimer::singleShot(0, zk::testing::TestContext(), [] {
        auto* form = qobject_cast<TDlgForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        form->FEdit->setText(QStringLiteral("neu"));
        form->FBtnOK->click();
    });
    // OK writes the edited text back into value and returns true; Cancel returns false and leaves
    // value as it was.
    EXPECT_TRUE(InputQueryDlg(QStringLiteral("Titel"), QStringLiteral("Name:"), value, 0, 20));
    EXPECT_EQ(value, QStringLiteral("neu"));

    QTimer::singleShot(0, zk::testing::TestContext(), [] {
        auto* form = qobject_cast<TDlgForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        form->FEdit->setText(QStringLiteral("verworfen"));
        form->FBtnCancel->click();
    });
    EXPECT_FALSE(InputQueryDlg(QStringLiteral("Titel"), QStringLiteral("Name:"), value, 0, 20));
    EXPECT_EQ(value, QStringLiteral("neu"));
}

TEST(ExtDialog, BalloonPopsAboveNearTheBottom)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect work = screen->availableGeometry();
    QWidget host;
    // The host sits 60 pixels above the bottom of the available area.
    host.setGeometry(work.left() + 100, work.bottom() - 60, 200, 40);
    host.show();
    TExtDialog dialog;
    dialog.Title = QStringLiteral("Achtung");
    dialog.Info.Add(QStringLiteral("Hier fehlt etwas."));
    QImage image;
    int windowTop = 0;
    int windowHeight = 0;
    QPoint stem;
    RunWith(
        dialog,
        [&](TExtDlgWindow& w) {
            windowTop = w.y();
            windowHeight = w.height();
            stem = dialog.StemPoint();
            image = w.grab().toImage();
            w.Buttons[0]->click();
        },
        [&] { return dialog.ShowBalloon(&host, 0); });
    EXPECT_TRUE(dialog.PopAbove());
    EXPECT_EQ(stem.y(), windowHeight);
    // The right side reduces to the host's global top minus 4, so the balloon's bottom edge, where
    // its stem point lies, ends 4 pixels above the host.
    EXPECT_EQ(windowTop + windowHeight, host.mapToGlobal(QPoint(0, 0)).y() + host.height() + 4 - host.height() - 8);
    ASSERT_FALSE(image.isNull());
    const int x = 6;
    // Sampled colours: near white at the top, close to (227, 228, 239) 13 pixels above the bottom,
    // and a frame of (118, 118, 118) within the first four rows at x = 20.
    const QColor top = image.pixelColor(x, 3);
    const QColor bottom = image.pixelColor(x, windowHeight - 10 - 3);
    EXPECT_GE(top.blue(), 250);
    EXPECT_GE(top.red(), 245);
    EXPECT_NEAR(bottom.red(), 227, 4);
    EXPECT_NEAR(bottom.green(), 228, 4);
    EXPECT_NEAR(bottom.blue(), 239, 4);
    bool frame = false;
    for (int y = 0; y < 4; ++y)
        frame |= image.pixelColor(20, y) == QColor(118, 118, 118);
    EXPECT_TRUE(frame);
}

}  // namespace
