/*
 * Checks the panel family: a plain panel, a panel switched by a check box, a drop target for files
 * and a group box. A recurring rule is that SetEnabled passes the state to the controls inside,
 * while the panel widget itself stays enabled for Qt. OnChange fires only when the state really
 * changes. Painting checks switch style services off around grab() to get the classic frame
 * colours and switch them back on at once, so later tests see the default. Drops are delivered by
 * calling the panel's event handler directly.
 */
#include "base/basics_forms.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

using namespace zk::testing;

namespace {

// Counts mouse presses that reach the panel, showing that it still takes them while its own
// Enabled is false.
class PressCounter : public TLumPanel {
public:
    int Presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++Presses; }
};

TEST(LumPanel, PassesItsEnabledStateToEveryControlInside)
{
    PressCounter panel;
    auto* edit = new QLineEdit(&panel);
    auto* container = new QWidget(&panel);
    auto* inner = new QLineEdit(container);
    auto* nested = new TLumPanel(container);
    auto* nestedEdit = new QLineEdit(nested);
    int changes = 0;
    panel.OnChange = [&](TObject*) { ++changes; };
    int nestedChanges = 0;
    nested->OnChange = [&](TObject*) { ++nestedChanges; };

    // Disabling reaches the direct child, a plain container and that container's child. It also
    // reaches the nested panel's child through that panel's own Enabled, which reports the change
    // through its OnChange.
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.Enabled());
    EXPECT_TRUE(panel.isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(edit), container, static_cast<QWidget*>(inner), static_cast<QWidget*>(nestedEdit)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(nested->Enabled());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(nestedChanges, 1);
    // Setting the same state again raises no OnChange.
    panel.SetEnabled(false);
    EXPECT_EQ(changes, 1);

    Press(&panel, {3, 3});
    EXPECT_EQ(panel.Presses, 1);

    panel.SetEnabled(true);
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_TRUE(nestedEdit->isEnabled());
    EXPECT_EQ(changes, 2);
}

TEST(LumPanel, InnerRectFollowsEdgesBevelsAndBorder)
{
    TLumPanel panel;
    panel.resize(100, 50);
    struct Case {
        bool Flat;
        TBevelEdges Edges;
        TBevelCut Inner;
        TBevelCut Outer;
        int Border;
        TRect Expected;
    };
    // Each bevel on a listed edge takes one pixel, and BorderWidth is added on every side. The
    // third case has 1 + 1 + 3 = 5 on each side; the fourth loses two pixels on the right and
    // bottom only. A flat panel takes one pixel per listed edge whatever its bevels and border, as
    // the first and last cases expect.
    const Case cases[] = {
        {true, beLeft | beTop, bvNone, bvRaised, 0, Rect(1, 1, 100, 50)},
        {false, AllBevelEdges, bvNone, bvRaised, 0, Rect(1, 1, 99, 49)},
        {false, AllBevelEdges, bvLowered, bvRaised, 3, Rect(5, 5, 95, 45)},
        {false, beRight | beBottom, bvLowered, bvRaised, 0, Rect(0, 0, 98, 48)},
        {true, AllBevelEdges, bvLowered, bvRaised, 3, Rect(1, 1, 99, 49)},
    };
    for (const Case& c : cases) {
        panel.SetFlat(c.Flat);
        panel.SetBevelEdges(c.Edges);
        panel.SetBevelInner(c.Inner);
        panel.SetBevelOuter(c.Outer);
        panel.SetBorderWidth(c.Border);
        EXPECT_EQ(panel.InnerRect(), c.Expected);
    }
}

TEST(LumPanel, ClassicFrameAndEtchedCaption)
{
    // Turned back on right after the grab, so the global setting does not carry into other tests.
    SetStyleServicesEnabled(false);
    TLumPanel panel;
    panel.resize(100, 40);
    panel.SetBevelOuter(bvLowered);
    panel.SetColor(clWhite);
    const QImage image = panel.grab().toImage();
    SetStyleServicesEnabled(true);
    // A lowered outer bevel puts the shadow colour at the top left and the highlight at the bottom
    // right; the middle shows the panel colour.
    EXPECT_EQ(image.pixelColor(0, 0), ColorToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(99, 39), ColorToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::white));
}

TEST(LumCheckPanel, BoxSwitchesTheContents)
{
    TLumCheckPanel panel;
    auto* edit = new QLineEdit(&panel);
    edit->move(10, 30);
    panel.show();
    QApplication::processEvents();
    int changes = 0;
    int checks = 0;
    panel.OnChange = [&](TObject*) { ++changes; };
    panel.OnChecked = [&](TObject*) { ++checks; };

    // Unchecked: contents disabled, box enabled.
    EXPECT_FALSE(edit->isEnabled());
    // The box stays usable so the user can switch the contents on.
    EXPECT_TRUE(panel.CheckBox()->isEnabled());

    // Enabling an unchecked panel counts as one change but leaves the contents off until the box
    // is checked.
    panel.SetEnabled(true);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(changes, 1);

    panel.SetChecked(true);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(checks, 1);

    // A click on the box switches the contents off again.
    panel.CheckBox()->click();
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(panel.CheckBox()->isEnabled());
    EXPECT_EQ(checks, 2);

    // Disabled: Checked changes only the box.
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.CheckBox()->isEnabled());
    // Counting restarts, so only checks made while the panel is disabled are seen.
    checks = 0;
    panel.SetChecked(true);
    EXPECT_TRUE(panel.Checked());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(checks, 0);
}

TEST(LumCheckPanel, BoxIsSizedFromGlyphAndCaption)
{
    TLumCheckPanel panel;
    const QFontMetrics metrics(panel.font());
    const QSize glyph = CheckBoxGlyphSize();
    // Expected box width: the caption's advance with two leading spaces plus the check glyph's
    // width, but never less than the box's own size hint.
    const auto breite = [&](const QString& Text) {
        return std::max(metrics.horizontalAdvance(QStringLiteral("  ") + Text) + glyph.width(),
                        panel.CheckBox()->sizeHint().width());
    };
    EXPECT_EQ(panel.CheckBox()->width(), breite(QString()));
    // Short and long captions, with the spaces a caption may carry: the
    // box is never narrower than its style asks, so the caption shows whole.
    for (const QString& caption : {QStringLiteral("Rahmen"), QStringLiteral("Füllung:"),
                                   QStringLiteral(" Hintergrund-Füllung: ")}) {
        panel.SetCaption(caption);
        EXPECT_EQ(panel.CheckBox()->text(), caption);
        EXPECT_EQ(panel.CheckBox()->width(), breite(caption)) << caption.toStdString();
        EXPECT_GE(panel.CheckBox()->width(), panel.CheckBox()->sizeHint().width()) << caption.toStdString();
    }
    EXPECT_EQ(panel.GetFrameRect().Top, 8);
}

// Builds a drop of local files under /tmp and hands it to the panel. QObject::event is public
// while QWidget's override is protected, so the cast lets the test reach the handler without a
// real drag.
void Drop(TDropFilesPanel& Panel, const QStringList& Names)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& name : Names)
        urls.append(QUrl::fromLocalFile(QStringLiteral("/tmp/") + name));
    data.setUrls(urls);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the panel's handler, as the platform's drop would go.
    static_cast<QObject&>(Panel).event(&event);
}

TEST(DropFilesPanel, AcceptsFilesByExtension)
{
    TDropFilesPanel panel;
    EXPECT_TRUE(panel.acceptDrops());
    TStringList allowed;
    allowed.Add(QStringLiteral("PNG"));
    allowed.Add(QStringLiteral(".Jpg"));
    allowed.Add(QString());
    // Entries are normalised on the way in: lower case, a leading dot added where missing, and
    // empty entries dropped, so three inputs give two.
    panel.SetAllowedFileExt(allowed);
    ASSERT_EQ(panel.AllowedFileExt().Count(), 2);
    EXPECT_EQ(panel.AllowedFileExt()[0], QStringLiteral(".png"));
    EXPECT_EQ(panel.AllowedFileExt()[1], QStringLiteral(".jpg"));

    int drops = 0;
    panel.OnDropFiles = [&](TObject*) { ++drops; };
    // Extensions match regardless of case: Bild.JPG passes, Bild.gif is filtered out, and one
    // OnDropFiles reports the single accepted path.
    Drop(panel, {QStringLiteral("Bild.JPG"), QStringLiteral("Bild.gif")});
    EXPECT_EQ(drops, 1);
    ASSERT_EQ(panel.DropedFiles().Count(), 1);
    EXPECT_EQ(panel.DropedFiles()[0], QStringLiteral("/tmp/Bild.JPG"));

    // A drop with no accepted file raises no event and leaves the list empty.
    Drop(panel, {QStringLiteral("Bild.gif")});
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(panel.DropedFiles().Count(), 0);

    // An empty list accepts every file.
    panel.SetAllowedFileExt(TStringList());
    EXPECT_TRUE(panel.IsAllowedFile(QStringLiteral("Bild.gif")));
}

TEST(LumGroupBox, PassesItsStateOnAndEtchesTheCaption)
{
    TLumGroupBox box;
    box.SetCaption(QStringLiteral("Gruppe"));
    QFont big = box.font();
    big.setPointSize(20);
    big.setBold(true);
    box.setFont(big);
    box.resize(200, 100);
    auto* edit = new QLineEdit(&box);
    int changes = 0;
    box.OnChange = [&](TObject*) { ++changes; };
    box.SetEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(changes, 1);
    SetStyleServicesEnabled(false);
    const QImage image = box.grab().toImage();
    SetStyleServicesEnabled(true);
    bool highlight = false;
    bool shadow = false;
    // Scans the strip where the large bold caption sits. An etched caption leaves pixels in both
    // the highlight and the shadow colour there.
    for (int y = 0; y < 40; ++y)
        for (int x = 8; x < 150; ++x) {
            highlight |= image.pixelColor(x, y) == ColorToQColor(clBtnHighlight);
            shadow |= image.pixelColor(x, y) == ColorToQColor(clBtnShadow);
        }
    EXPECT_TRUE(highlight && shadow);
}

}  // namespace
