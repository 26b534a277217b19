#include "controls/form_builders.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

namespace {

TEST(FormBuilders, AControlMovesRightOfTheLabelItWouldCover)
{
    QWidget form;
    QLabel* label = AddLabel(&form, QStringLiteral("Termine dieser Gruppe verwenden:"), 10, 26);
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

}  // namespace
