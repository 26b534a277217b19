/*
 * Tests two layout helpers for labels that share a row with inputs. PlaceBeside shifts a control
 * that overlaps the end of a label's text to 4 pixels past it, keeping its right edge, top and
 * height; it leaves a control that is already clear alone. SplitLabelAroundInputs cuts a label at
 * the runs of spaces in its text and keeps the first piece in the original label. It returns new
 * labels for the other pieces and moves the inputs so that text and inputs alternate without
 * overlap.
 */
#include "controls/form_builders.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

namespace {

TEST(FormBuilders, AControlMovesRightOfTheLabelItWouldCover)
{
    QWidget form;
    QLabel* label = AddLabel(&form, QStringLiteral("Termine dieser Gruppe verwenden:"), 10, 26);
    // The text ends at the label's left of 10 plus its size hint width.
    const int labelEnde = 10 + label->sizeHint().width();
    const struct {
        int Links;
        int Breite;
        int ErwartetLinks;
    } faelle[] = {
        {labelEnde - 30, 200, labelEnde + 4},  // covers the text's end: moves, right edge kept
        {labelEnde + 10, 100, labelEnde + 10}, // clear of it: stays
        {labelEnde + 4, 100, labelEnde + 4},   // just clear: stays
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Links);
        QWidget control(&form);
        control.setGeometry(fall.Links, 22, fall.Breite, 24);
        const int rechts = control.geometry().right();
        PlaceBeside(label, &control);
        EXPECT_EQ(control.x(), fall.ErwartetLinks);
        EXPECT_EQ(control.geometry().right(), rechts);
        EXPECT_EQ(control.y(), 22);
        EXPECT_EQ(control.height(), 24);
    }
}

TEST(FormBuilders, ALabelSplitsAroundTheInputsInItsGaps)
{
    QWidget form;
    QLabel* label = AddLabel(&form, QStringLiteral("Beginnt bei:              Uhr und endet bei:               Uhr ..."), 8, 26);
    QWidget von(&form);
    von.setGeometry(20, 22, 44, 22);  // inside the text before its gap: moves right
    QWidget bis(&form);
    bis.setGeometry(600, 22, 44, 22);  // far right: stays
    // The text has two runs of spaces, which give three pieces and so one new label after each
    // input.
    const QList<QLabel*> neu = SplitLabelAroundInputs(label, {&von, &bis});
    ASSERT_EQ(neu.size(), 2);
    EXPECT_EQ(label->text(), QStringLiteral("Beginnt bei:"));
    EXPECT_EQ(neu[0]->text(), QStringLiteral("Uhr und endet bei:"));
    EXPECT_EQ(neu[1]->text(), QStringLiteral("Uhr ..."));
    // Text, input, text, input, text from left to right, none on another.
    const QList<QWidget*> reihe{label, &von, neu[0], &bis, neu[1]};
    for (qsizetype i = 1; i < reihe.size(); ++i) {
        EXPECT_GE(reihe[i]->x(), reihe[i - 1]->x() + reihe[i - 1]->width()) << i;
        EXPECT_GE(reihe[i]->width(), reihe[i]->sizeHint().width()) << i;
    }
    // An input already right of everything stays at 600; the new labels take the original label's
    // top of 26, while the inputs keep theirs.
    EXPECT_EQ(bis.x(), 600);
    EXPECT_EQ(neu[0]->y(), 26);
    EXPECT_EQ(von.y(), 22);
}

}  // namespace
