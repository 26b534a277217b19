/*
 * Tests FitCaptions, which widens captions that are placed narrower than their size hint. The
 * first test places one caption at 140, 10, 30 x 22 in a 400 x 100 parent, optionally with a
 * neighbour, and checks whether it grows and which edge stays put; the second checks that a
 * caption at its parent's border and a caption managed by a layout keep their geometry.
 */
#include "controls/caption_fit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// One caption placed too narrow in a 400 x 100 parent, sometimes with a
// neighbour; what FitCaptions gives it.
TEST(CaptionFit, ACaptionTakesTheFreeRoomBesideIt)
{
    const struct {
        const char* Fall;
        std::function<QWidget*(QWidget*)> Neu;
        QRect Nachbar;        // empty: none
        bool Waechst;
        int FesteKante;       // -1: left edge kept, 1: right edge kept, 0: centre kept
    } faelle[] = {
        {"check box, room to the right", [](QWidget* p) { return new QCheckBox(QStringLiteral("Durchgestrichen"), p); },
         {}, true, -1},
        {"check box, neighbour right of it", [](QWidget* p) { return new QCheckBox(QStringLiteral("Durchgestrichen"), p); },
         QRect(200, 10, 60, 22), false, -1},
        {"right-aligned label grows to the left",
         [](QWidget* p) {
             auto* label = new QLabel(QStringLiteral("Bezeichnung des Termins:"), p);
             label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
             return label;
         },
         {}, true, 1},
        {"push button grows on both sides", [](QWidget* p) { return new QPushButton(QStringLiteral("Übernehmen"), p); },
         {}, true, 0},
        {"word-wrapped label is left as it is",
         [](QWidget* p) {
             auto* label = new QLabel(QStringLiteral("Ein langer Text, der umbricht"), p);
             label->setWordWrap(true);
             return label;
         },
         {}, false, -1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        QWidget parent;
        parent.resize(400, 100);
        QWidget* caption = fall.Neu(&parent);
        // 30 pixels is narrower than the size hint of each caption used, so a caption that may
        // grow must change its geometry.
        const QRect alt(140, 10, 30, 22);
        caption->setGeometry(alt);
        // The neighbour starts at x 200 while the caption ends at 169, leaving 30 free pixels; the
        // case expects the check box to stay exactly as it was rather than take part of that room.
        if (!fall.Nachbar.isEmpty())
            (new QWidget(&parent))->setGeometry(fall.Nachbar);
        FitCaptions(parent);
        const QRect neu = caption->geometry();
        // Word-wrapped labels and captions blocked by a neighbour must keep their old rectangle
        // unchanged.
        if (!fall.Waechst) {
            EXPECT_EQ(neu, alt);
            continue;
        }
        // A grown caption reaches at least its size hint in width and never loses height.
        EXPECT_GE(neu.width(), caption->sizeHint().width());
        EXPECT_GE(neu.height(), alt.height());
        if (fall.FesteKante < 0)
            EXPECT_EQ(neu.left(), alt.left());
        else if (fall.FesteKante > 0)
            EXPECT_EQ(neu.right(), alt.right());
        else
            EXPECT_LE(std::abs(neu.center().x() - alt.center().x()), 1);
    }
}

TEST(CaptionFit, NothingGrowsOutOfItsParentOrInsideALayout)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* amRand = new QCheckBox(QStringLiteral("Durchgestrichen"), &parent);
    // The check box ends at x 189, 10 pixels before the parent's right edge at 200, so it has no
    // room to reach its size hint and must not grow past the parent.
    amRand->setGeometry(150, 10, 40, 22);
    QWidget gruppe(&parent);
    gruppe.setGeometry(0, 50, 200, 40);
    auto* reihe = new QHBoxLayout(&gruppe);
    auto* imLayout = new QLabel(QStringLiteral("Schnitt:"), &gruppe);
    reihe->addWidget(imLayout);
    reihe->addStretch();
    // The fixed width is set after the label joins the layout; FitCaptions must leave a
    // layout-managed label at these 10 pixels even with a stretch beside it.
    imLayout->setFixedWidth(10);
    FitCaptions(parent);
    EXPECT_EQ(amRand->geometry(), QRect(150, 10, 40, 22));
    EXPECT_EQ(imLayout->width(), 10);
}

}  // namespace
