/*
 * Tests TFrmStatus with the global progress objects. InitProgress has to run before the form
 * exists, and DoneProgress only after the form is destroyed. ShowStatus with true starts a marquee
 * and makes the form's bar the ActiveProgressBar, while a count switches to a stepped bar scaled
 * to percent. Hide clears the active bar and resets it, and then ProgressLine draws on the active
 * window.
 */
#include "base/status.h"
#include "controls/info_label.h"
#include "controls/progress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

namespace {

TEST(FrmStatus, DrivesTheProgressWhileShown)
{
    InitProgress();
    {
        TFrmStatus status;
        EXPECT_EQ(status.size(), QSize(441, 92));
        status.ShowStatus(QStringLiteral("Lade ..."), true);
        EXPECT_TRUE(status.isVisible());
        EXPECT_EQ(ActiveProgressBar, status.MyProgressBar);
        EXPECT_TRUE(status.MyProgressBar->Marquee());
        EXPECT_EQ(status.TxtMsg->Caption(), QStringLiteral("Lade ..."));

        status.ShowStatus(QStringLiteral("Zähle"), 0);
        // A count of 0 still gives the line a maximum of 1.
        EXPECT_EQ(ProgressLine->Max(), 1);
        EXPECT_FALSE(status.MyProgressBar->Marquee());
        status.ShowStatus(QStringLiteral("Zähle"), 10);
        status.SetValue(5);
        // 5 of 10 shows as 50 percent, and a negative value is held at 0.
        EXPECT_EQ(status.MyProgressBar->Position(), 50);
        status.SetValue(-5);
        EXPECT_EQ(status.MyProgressBar->Position(), 0);
        status.OneStep();
        // One step of ten adds 10 percent to the position of 0.
        EXPECT_EQ(status.MyProgressBar->Position(), 10);

        status.Hide(true);
        EXPECT_FALSE(status.isVisible());
        EXPECT_EQ(ActiveProgressBar, nullptr);
        EXPECT_FALSE(status.MyProgressBar->Marquee());
        EXPECT_EQ(status.MyProgressBar->Position(), 0);

        // Afterwards the line is painted on the active window.
        QWidget window;
        window.resize(200, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        ProgressLine->InitLine(2, true, false);
        ASSERT_EQ(ProgressLine->Target(), &window);
        ProgressLine->OneStep();
        const QImage image = window.grab().toImage();
        EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::red));
        // InitLine with 2 steps and one OneStep fills about half of the 200-pixel-wide window. The
        // pixel at 10 is red and the one at 150 is not.
        EXPECT_NE(image.pixelColor(150, 0), QColor(Qt::red));
        ProgressLine->RemoveLine();
    }
    DoneProgress();
}

}  // namespace
