/*
 * Tests the check box, radio button and radio group controls. Several tests contrast a change made
 * by the user with one made by code: which raises OnClick, and which a control refuses. Painting
 * is checked with style services off, restored right after the grab. Tooltips are shown by sending
 * a ToolTip help event and hidden again afterwards.
 */
#include "base/basics_forms.h"
#include "controls/forms.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace zk::testing;

namespace {

TEST(MyCheckBox, CheckedFromCodeRaisesOnClick)
{
    TMyCheckBox box;
    int clicks = 0;
    box.OnClick = [&](TObject*) { ++clicks; };
    // Checking from code raises OnClick only when the state changes, so the second call adds
    // nothing.
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    box.click();
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks, 2);
}

TEST(MultilineCheckBox, DontUncheckRefusesTheUserButNotTheProgram)
{
    TMultilineCheckBox box;
    box.resize(120, 40);
    box.setText(QStringLiteral("Eine Beschriftung, die umbrechen muss"));
    int clicks = 0;
    box.OnClick = [&](TObject*) { ++clicks; };
    box.SetDontUncheck(true);
    box.show();

    // While DontUncheck is set, a mouse click and the space key both leave the box unchecked.
    Press(&box, {5, 20});
    Release(&box, {5, 20});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    EXPECT_FALSE(box.Checked());

    // Code may still check the box, and here that raises no OnClick.
    box.SetChecked(true);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks, 0);

    // Without DontUncheck the user toggles it.
    box.SetDontUncheck(false);
    Press(&box, {5, 20});
    Release(&box, {5, 20});
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks, 1);
    // The caption wraps: two lines need more height than one.
    EXPECT_GT(box.heightForWidth(120), box.heightForWidth(2000));
}

TEST(MyCheckBox, FillsItsOwnColourOnAPanel)
{
    SetStyleServicesEnabled(false);
    TLumPanel panel;
    panel.SetColor(clGray);
    panel.resize(200, 60);
    auto* box = new TMyCheckBox(&panel);
    box->setText(QStringLiteral("Gelb"));
    box->SetColor(clYellow);
    box->setGeometry(20, 20, 120, 24);
    const QImage image = panel.grab().toImage();
    SetStyleServicesEnabled(true);
    // Right of the caption, inside the box: yellow; outside it: the panel's grey.
    EXPECT_EQ(image.pixelColor(135, 22), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(150, 30), QColor(128, 128, 128));
}

TEST(MyCheckBox, HintHandlerChangesTheShownHint)
{
    TMyCheckBox box;
    box.setToolTip(QStringLiteral("Hinweis"));
    QString seen;
    // The handler sees the tooltip text and may change it in place; the changed text is what
    // appears.
    box.OnGetHintStr = [&](QWidget*, QString& hint) {
        seen = hint;
        hint += QStringLiteral(" und mehr");
    };
    box.show();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(seen, QStringLiteral("Hinweis"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Hinweis und mehr"));
    // Hides the tooltip so it does not stay up into later tests.
    QToolTip::hideText();
}

// A widget that tries to check the radio button while its form shows.
class Meddler : public QWidget {
public:
    Meddler(QWidget* Parent, TMyRadioButton* Radio) : QWidget(Parent), FRadio(Radio) {}

protected:
    // Runs as the form is shown, so it tries to check the radio button at that moment.
    void showEvent(QShowEvent*) override { FRadio->SetChecked(true); }

private:
    TMyRadioButton* FRadio;
};

TEST(MyRadioButton, IgnoresCheckingWhileItsFormShows)
{
    TForm form;
    auto* radio = new TMyRadioButton(&form);
    radio->setText(QStringLiteral("Eins"));
    new Meddler(&form, radio);
    radio->setFocus();
    form.show();
    // The check attempted during showing is ignored; a later one from code works.
    EXPECT_FALSE(radio->Checked());
    radio->SetChecked(true);
    EXPECT_TRUE(radio->Checked());
}

TEST(MyRadioGroup, ItemsColumnsAndIndex)
{
    TMyRadioGroup group;
    group.resize(300, 120);
    group.SetColumns(2);
    group.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // After SetItems no item is chosen.
    EXPECT_EQ(group.ItemIndex(), -1);
    int clicks = 0;
    group.OnClick = [&](TObject*) { ++clicks; };
    // A click on a button sets ItemIndex and raises OnClick.
    group.Button(2)->click();
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    // Choosing from code checks that button and unchecks the others.
    group.SetItemIndex(0);
    EXPECT_TRUE(group.Button(0)->isChecked());
    EXPECT_FALSE(group.Button(2)->isChecked());
    // Two per column: the third button starts the second column.
    EXPECT_EQ(group.Button(1)->x(), group.Button(0)->x());
    EXPECT_GT(group.Button(2)->x(), group.Button(0)->x());
}

// In a layout the group gets room for every button at its full size.
TEST(MyRadioGroup, ALayoutGivesEveryButtonItsHeight)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* group = new TMyRadioGroup(&form);
    group->setTitle(QStringLiteral("Wann?"));
    group->SetItems({QStringLiteral("Bei jedem Programmstart"), QStringLiteral("Nie"), QStringLiteral("Immer"),
                     QStringLiteral("Manchmal")});
    layout->addWidget(group);
    form.adjustSize();
    form.show();
    for (int i = 0; i < 4; ++i) {
        const TMyRadioButton* button = group->Button(i);
        // Each button gets at least its size hint and lies inside the group's contents rectangle.
        EXPECT_GE(button->height(), button->sizeHint().height()) << i;
        EXPECT_GE(button->width(), button->sizeHint().width()) << i;
        EXPECT_TRUE(group->contentsRect().contains(button->geometry())) << i;
    }
}

}  // namespace
