#include "app/tests/frm_main_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// The buttons of a tool bar for its actions (not its embedded controls).
std::vector<std::pair<QAction*, QToolButton*>> Knoepfe(QToolBar& Leiste)
{
    std::vector<std::pair<QAction*, QToolButton*>> knoepfe;
    for (QAction* aktion : Leiste.actions()) {
        if (aktion->isSeparator() || !aktion->isVisible())
            continue;
        QWidget* widget = Leiste.widgetForAction(aktion);
        auto* knopf = qobject_cast<QToolButton*>(widget);
        if (knopf && knopf->defaultAction())
            knoepfe.emplace_back(knopf->defaultAction(), knopf);
    }
    return knoepfe;
}

}  // namespace

// Every command with a numbered picture shows it, in the menus and on the
// tool bars alike; tool bar buttons show the picture alone and the caption
// as tool tip.
TEST_F(FrmMainTest, CommandsShowTheirPicturesAndToolBarButtonsTheirCaptionAsToolTip)
{
    std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->WasVisible());
    int nummeriert = 0;
    for (QAction* aktion : form->findChildren<QAction*>()) {
        if (!aktion->property("ImageIndex").isValid())
            continue;
        ++nummeriert;
        EXPECT_FALSE(aktion->icon().isNull()) << aktion->objectName().toStdString();
    }
    EXPECT_GE(nummeriert, 5);

    int knoepfe = 0;
    for (QToolBar* leiste : form->findChildren<QToolBar*>())
        for (const auto& [aktion, knopf] : Knoepfe(*leiste)) {
            ++knoepfe;
            const std::string name = aktion->objectName().toStdString();
            EXPECT_FALSE(aktion->icon().isNull()) << name;
            EXPECT_EQ(knopf->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
            // The caption, or the hint the command was given.
            EXPECT_FALSE(aktion->toolTip().isEmpty()) << name;
            EXPECT_FALSE(aktion->toolTip().contains(QLatin1Char('&'))) << name;
        }
    EXPECT_GE(knoepfe, 20);
    EXPECT_FALSE(form->BtnFelderPfeil->icon().isNull());
}

// On a 1280 x 800 screen every tool bar has room for all its buttons: no
// tool bar needs its extension arrow and every button is shown.
TEST_F(FrmMainTest, AtTwelveEightyByEightHundredEveryToolBarShowsAllItsButtons)
{
    std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->WasVisible());
    form->setWindowState(Qt::WindowNoState);
    form->resize(1280, 800);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    int leisten = 0;
    for (QToolBar* leiste : form->findChildren<QToolBar*>()) {
        if (!leiste->isVisible())
            continue;
        ++leisten;
        const std::string name = leiste->objectName().toStdString();
        EXPECT_LE(leiste->geometry().right(), form->width()) << name;
        if (auto* pfeil = leiste->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
            EXPECT_FALSE(pfeil->isVisible()) << name;
        }
        for (QAction* aktion : leiste->actions()) {
            if (!aktion->isVisible() || aktion->isSeparator())
                continue;
            if (QWidget* widget = leiste->widgetForAction(aktion)) {
                EXPECT_TRUE(widget->isVisible()) << name << ": " << aktion->text().toStdString();
                EXPECT_GT(widget->width(), 0) << name << ": " << widget->metaObject()->className();
            }
        }
    }
    EXPECT_GE(leisten, 5);
}
