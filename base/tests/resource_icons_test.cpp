#include "base/resource_icons.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A red square of the test's own resources.
constexpr const char* Vorhanden = "ICO_PRUEFUNG";

TEST(ResourceIcons, APresentResourceLoadsAndAMissingOneClearsTheIcon)
{
    struct Fall {
        const char* Name;
        bool Gefunden;
    };
    const Fall faelle[] = {{Vorhanden, true}, {"ICO_FEHLT", false}, {"", false}};
    // Twice each: a second load must give the same result as the first.
    for (int runde = 0; runde < 2; ++runde) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.Name) + " round " + std::to_string(runde));
            QPixmap blau(4, 4);
            blau.fill(Qt::blue);
            QIcon icon(blau);
            EXPECT_EQ(LoadIconFromResource(icon, QString::fromLatin1(fall.Name)), fall.Gefunden);
            EXPECT_EQ(icon.isNull(), !fall.Gefunden);
            if (fall.Gefunden) {
                EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
            }
        }
    }
}

}  // namespace
