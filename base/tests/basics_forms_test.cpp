/*
 * Checks the form helpers against a live Qt screen: DPI scaling of numbers and rects, placing
 * forms relative to the main form or the primary screen, enabling check boxes so one stays
 * checked, and painting etched text and menu items into images whose pixels are then inspected.
 * Several tests register a main form with SetMainForm and change the global DPI values. The
 * fixture's TearDown resets all of them after every test, so no test sees another's state.
 * Placement expectations are computed from the primary screen's geometry at run time rather than
 * fixed numbers.
 */
#include "base/basics_forms.h"
#include "platform/vcl/colors.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// Fixture whose only job is cleanup: it clears the main form and sets the three DPI globals back
// to 96 DPI, scaling off and a factor of 1.
class BasicsFormsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetMainForm(nullptr);
        ScreenDPI = 96;
        DPIScaling = false;
        DPIFactor = 1.0f;
    }

    // Geometry of the primary screen, which the placement tests use as the expected area when no
    // shown main form gives a place.
    static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }
};

// Turns a TColor, which may be a system colour such as clBtnShadow, into a QColor through its RGB
// value so it can be compared with image pixels.
QColor Rgb(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

TEST_F(BasicsFormsTest, ScalingByScreenDpi)
{
    QWidget form;
    // The factor follows whatever DPI the test machine reports, so only its relation to ScreenDPI
    // is checked, not a fixed number.
    EXPECT_FLOAT_EQ(UpdateScreenScale(form), ScreenDPI / 96.0f);
    EXPECT_EQ(DPIScaling, ScreenDPI != 96);

    // At 144 DPI every value grows by 144 / 96 = 1.5, so 100 becomes 150 and UnscaleFromDPI takes
    // 150 back to 100.
    ScreenDPI = 144;
    DPIScaling = true;
    EXPECT_EQ(ScaleToDPI(100), 150);
    EXPECT_EQ(ScaleToDPI(3), 5);  // 4.5 rounds away from zero, as MulDiv does
    EXPECT_EQ(UnscaleFromDPI(150), 100);
    // Each coordinate is scaled on its own: 2, 4, 10, 20 become 3, 6, 15, 30.
    EXPECT_EQ(ScaledRect(2, 4, 10, 20), Rect(3, 6, 15, 30));
    // With scaling off the value passes unchanged even though ScreenDPI is still 144.
    DPIScaling = false;
    EXPECT_EQ(ScaleToDPI(3), 3);
}

// With no main form, poParentCenter centres on the screen; the expected corner is the screen's
// offset plus half the space left beside the frame, using integer division.
TEST_F(BasicsFormsTest, PositionFormFallsBackToTheScreen)
{
    QWidget form;
    form.resize(200, 100);
    PositionForm(form, poParentCenter);
    const QRect screen = Screen();
    EXPECT_EQ(form.frameGeometry().topLeft(),
              QPoint(screen.left() + (screen.width() - form.frameGeometry().width()) / 2,
                     screen.top() + (screen.height() - form.frameGeometry().height()) / 2));

    QWidget mainForm;
    mainForm.setGeometry(0, 0, 300, 200);
    SetMainForm(&mainForm);
    // Not shown yet, the main form gives no place.
    PositionForm(form, poAppCenter);
    // poAppCenter therefore also ends on the screen centre.
    EXPECT_EQ(form.frameGeometry().center(), screen.center());
    mainForm.setGeometry(100, 100, 600, 400);
    mainForm.show();
    // Once shown, poParentCenter centres on the main form's frame, computed the same way as on the
    // screen.
    PositionForm(form, poParentCenter);
    const QRect main = mainForm.frameGeometry();
    EXPECT_EQ(form.frameGeometry().left(), main.left() + (main.width() - form.frameGeometry().width()) / 2);
    EXPECT_EQ(form.frameGeometry().top(), main.top() + (main.height() - form.frameGeometry().height()) / 2);

    form.move(5, 5);
    // poDefault leaves a form that was already moved where it is.
    PositionForm(form, poDefault);
    EXPECT_EQ(form.pos(), QPoint(5, 5));
}

// A form larger than the main window, which stands near a corner of the
// screen, is centred on it only as far as it stays on the screen.
TEST_F(BasicsFormsTest, CentringKeepsTheFormOnTheScreen)
{
    // The main form covers the top-left quarter of the screen, so centring a large form on it
    // would push the form past the top-left corner.
    const QRect screen = Screen();
    QWidget mainForm;
    mainForm.setGeometry(screen.left(), screen.top(), screen.width() / 2, screen.height() / 2);
    mainForm.show();
    SetMainForm(&mainForm);
    // Groesse is the form size and Ecke the expected top-left frame corner: the three-quarter form
    // and the one larger than the screen both stop at the screen's corner, while the 100 by 80
    // form fits and is centred on the main form.
    const struct {
        QSize Groesse;
        QPoint Ecke;
    } faelle[] = {
        {QSize(screen.width() * 3 / 4, screen.height() * 3 / 4), screen.topLeft()},
        {QSize(screen.width() + 40, screen.height() + 30), screen.topLeft()},
        {QSize(100, 80), mainForm.frameGeometry().center() - QPoint(49, 39)},
    };
    for (const auto& fall : faelle) {
        QWidget form;
        form.resize(fall.Groesse);
        PositionForm(form, poAppCenter);
        // The width in the message tells which case failed.
        EXPECT_EQ(form.frameGeometry().topLeft(), fall.Ecke) << fall.Groesse.width();
    }
    SetMainForm(nullptr);
}

TEST_F(BasicsFormsTest, CenterFormOnMainForm)
{
    QWidget mainForm;
    mainForm.setGeometry(0, 0, 800, 600);
    QWidget form;
    form.resize(200, 100);
    CenterFormOnMainForm(form);  // no main form: a sizeable form takes the screen
    EXPECT_EQ(form.size(), Screen().size());

    SetMainForm(&mainForm);
    // A fixed-size form keeps its size and is only moved.
    QWidget fixed;
    fixed.setFixedSize(200, 100);
    CenterFormOnMainForm(fixed);
    // The centre is checked only on screens at least 700 pixels wide; the size check below holds
    // on any screen.
    if (Screen().width() >= 700) {
        const QRect main = mainForm.frameGeometry();
        EXPECT_EQ(fixed.frameGeometry().center().x(), main.center().x());
    }
    EXPECT_EQ(fixed.size(), QSize(200, 100));
}

TEST_F(BasicsFormsTest, KeepOneChecked)
{
    // A single checked box is disabled, so it cannot be cleared, while the unchecked ones stay
    // enabled.
    QCheckBox a, b, c;
    a.setChecked(true);
    KeepOneChecked({&a, &b, &c});
    EXPECT_FALSE(a.isEnabled());
    EXPECT_TRUE(b.isEnabled());
    EXPECT_TRUE(c.isEnabled());
    // With two boxes checked, both are enabled again, since either can be cleared and one still
    // stays checked.
    b.setChecked(true);
    KeepOneChecked({&a, &b, &c});
    EXPECT_TRUE(a.isEnabled());
    EXPECT_TRUE(b.isEnabled());
    a.setChecked(false);
    b.setChecked(false);
    // With none checked, nothing is disabled.
    KeepOneChecked({&a, &b, &c});
    EXPECT_TRUE(a.isEnabled() && b.isEnabled() && c.isEnabled());
    EXPECT_EQ(GetShiftState(), 0);  // nothing is held in a headless test
}

TEST_F(BasicsFormsTest, EtchedTextIsTwoColouredAndOffset)
{
    // The purple background differs from both button colours, so each pixel can be told apart.
    const QColor background(128, 0, 128);
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"), 16, QFont::Black);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        DrawEtchedText(painter, QStringLiteral("|"), QRect(0, 0, 60, 30), Qt::AlignCenter);
    }
    // The shadow colour is drawn last, in place; the highlight shows only
    // right of the stroke, one pixel further.
    int shadowRight = -1;
    // Scans the middle row and keeps the rightmost pixel in the shadow colour.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 15) == Rgb(clBtnShadow))
            shadowRight = x;
    // ASSERT stops the test if no shadow pixel was found, because the two reads below would then
    // look at x = 0 and 1 by accident.
    ASSERT_GE(shadowRight, 0);
    EXPECT_EQ(image.pixelColor(shadowRight + 1, 15), Rgb(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(shadowRight + 2, 15), background);
}

TEST_F(BasicsFormsTest, MenuItemPictureColumnAndEdges)
{
    // The black background shows which pixels DrawMenuItemWithImage leaves untouched.
    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    TMenuItemDrawInfo item;
    item.Caption = QStringLiteral("&Öffnen");
    item.Image = picture;
    // Checked is set, which gives the sunken picture column the pixel checks below expect.
    item.Checked = true;
    {
        QPainter painter(&image);
        // The painter's brush colour is what fills the text area, as the checks at x = 20 and x =
        // 119 show.
        painter.setBrush(Qt::green);
        DrawMenuItemWithImage(painter, item, QRect(0, 0, 120, 20), 0);
    }
    // Column from x = 1 to 17 in the menu colour, sunken (shadow on top),
    // the picture at (2, 1), the text area from x = 20 in the brush colour.
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(5, 0), Rgb(clBtnShadow));
    EXPECT_EQ(image.pixelColor(5, 19), Rgb(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::red));
    // The column's right edge at x = 17 is highlight as well, and x = 18 between column and text
    // area stays black.
    EXPECT_EQ(image.pixelColor(17, 18), Rgb(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(18, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(119, 19), QColor(Qt::green));
}

// Covers both placing functions for a form that has a layout but no size of its own yet. Each must
// first resize it to its sizeHint, and showing it later must not change that size. As a result,
// the centre computed before the first show stays within 2 pixels of the main form's centre.
TEST_F(BasicsFormsTest, AFormCentredBeforeItsFirstShowIsCentredAtItsLayoutsSize)
{
    QWidget mainForm;
    mainForm.setGeometry(0, 0, 1000, 700);
    mainForm.show();
    SetMainForm(&mainForm);
    const QRect main = mainForm.frameGeometry();
    const struct {
        const char* Name;
        // Place calls one of the two functions under test, and Name labels any failure.
        std::function<void(QWidget&)> Place;
    } faelle[] = {
        {"CenterFormOnMainForm", [](QWidget& Form) { CenterFormOnMainForm(Form); }},
        {"PositionForm", [](QWidget& Form) { PositionForm(Form, poAppCenter); }},
    };
    for (const auto& fall : faelle) {
        QWidget form;
        // The layout and the label become children of form through Qt's parent chain, so they are
        // destroyed with it at the end of each pass.
        auto* layout = new QVBoxLayout(&form);
        auto* inhalt = new QLabel(QStringLiteral("Inhalt"));
        inhalt->setFixedSize(300, 150);
        layout->addWidget(inhalt);
        fall.Place(form);
        EXPECT_EQ(form.size(), form.sizeHint()) << fall.Name;
        form.show();
        EXPECT_EQ(form.size(), form.sizeHint()) << fall.Name;
        EXPECT_LE(std::abs(form.frameGeometry().center().x() - main.center().x()), 2) << fall.Name;
        EXPECT_LE(std::abs(form.frameGeometry().center().y() - main.center().y()), 2) << fall.Name;
    }
}
