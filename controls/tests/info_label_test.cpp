/*
 * Checks how TInfoLabel fits a caption into its width. Paths are shortened inside their folder
 * part and keep the file name; other text is cut at the end. With auto-size on, the label grows to
 * the text instead. Also covers reading and writing the caption as an integer, and AutoSizeText's
 * height change.
 */
#include "controls/info_label.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoLabel, ShortensPathsInsideTheFoldersAndTextsAtTheEnd)
{
    TInfoLabel label;
    // 150 wide, so each shown text must fit in 150 − 4 pixels.
    label.resize(150, 20);
    struct Case {
        QString Text;
        bool Path;
    };
    // A drive path, a UNC path and a slash path count as paths. "C:x" followed by prose does not.
    const Case cases[] = {
        {QStringLiteral("C:\\Bilder\\Urlaub\\Sommer 2026\\Nordsee\\Strand.jpg"), true},
        {QStringLiteral("\\\\server\\freigabe\\Bilder\\Urlaub\\Sommer\\Strand.jpg"), true},
        {QStringLiteral("/home/anna/Bilder/Urlaub/Sommer 2026/Strand.jpg"), true},
        {QStringLiteral("C:x Ein langer Satz, der nicht in das Feld passt, und weiter"), false},
    };
    for (const Case& c : cases) {
        label.SetCaption(c.Text);
        EXPECT_EQ(TInfoLabel::IsPath(c.Text), c.Path) << c.Text.toStdString();
        const QString shown = label.DisplayText();
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), 150 - 4);
        if (c.Path) {
            // A path keeps its file name whole and places the ellipsis somewhere in the folder
            // part.
            EXPECT_TRUE(shown.endsWith(QStringLiteral("Strand.jpg"))) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("\u2026"))) << shown.toStdString();
        } else {
            // Other text is cut at its end with an ellipsis.
            EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026"))) << shown.toStdString();
        }
    }
}

TEST(InfoLabel, AutoSizeValueAndAutoSizeText)
{
    TInfoLabel label;
    label.resize(150, 40);
    const QString text = QStringLiteral("C:\\Bilder\\Urlaub\\Sommer 2026\\Nordsee\\Strand.jpg");
    // With AutoSize on, the label widens to the text plus 4 and shows it unshortened.
    label.SetAutoSize(true);
    label.SetCaption(text);
    EXPECT_EQ(label.DisplayText(), text);
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance(text) + 4);

    label.SetCaption(QStringLiteral("abc"));
    // A caption that is not a number reads as 0.
    EXPECT_EQ(label.Value(), 0);
    label.SetValue(-5);
    EXPECT_EQ(label.Caption(), QStringLiteral("-5"));
    EXPECT_EQ(label.Value(), -5);

    TInfoLabel fit;
    fit.resize(150, 40);
    const int line = fit.fontMetrics().boundingRect(QStringLiteral("X")).height();
    // For an empty text the height becomes one line, measured in a 146-pixel rectangle, plus 2.
    // The return value is the change from the old height of 40.
    const int change = fit.AutoSizeText(QString());
    EXPECT_EQ(fit.height(), fit.fontMetrics().boundingRect(QRect(0, 0, 146, 0), Qt::TextSingleLine, QStringLiteral("X")).height() + 2);
    EXPECT_EQ(change, fit.height() - 40);
    EXPECT_GT(line, 0);
}

}  // namespace
