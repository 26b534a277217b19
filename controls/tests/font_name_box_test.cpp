/*
 * Checks that selecting a stored font name matches an installed name without regard to case and
 * shows the installed spelling. A name the machine lacks is added as one extra entry. Repeated
 * calls must not list any name twice, the list must stay sorted without regard to case, and an
 * added entry must carry Data -1. An empty name selects nothing and adds nothing.
 */
#include "controls/data_combo_box.h"
#include "controls/font_name_box.h"
#include "drawing/gp_font_info.h"

#include <gtest/gtest.h>

TEST(FontNameBox, SelectsAStoredNameAndListsOneTheMachineLacksInItsPlace)
{
    const TStringList& installiert = TrueTypeFontNames();
    ASSERT_GT(installiert.Count(), 1);
    // The last installed name serves as one known to be present.
    const QString vorhanden = installiert[installiert.Count() - 1];

    struct TFall {
        QString Name;
        QString Gezeigt;
        int Mehr;  // entries added to the installed ones
    };
    const TFall faelle[] = {
        {vorhanden, vorhanden, 0},
        {vorhanden.toUpper(), vorhanden, 0},
        {QStringLiteral("Times New Roman"), QStringLiteral("Times New Roman"), 1},
        {QStringLiteral("Zz Nirgends"), QStringLiteral("Zz Nirgends"), 1},
        {QString(), QString(), 0},
    };
    for (const TFall& fall : faelle) {
        TDataComboBox box;
        box.SetStyle(csDropDownList);
        FillFontNameBox(box);
        ASSERT_EQ(box.Items().Count(), installiert.Count());
        // The second identical call checks that a missing name is not inserted again.
        SelectFontName(box, fall.Name);
        // Asked again, a name is not listed twice.
        SelectFontName(box, fall.Name);
        EXPECT_EQ(box.Text(), fall.Gezeigt) << fall.Name.toStdString();
        EXPECT_EQ(box.Items().Count(), installiert.Count() + fall.Mehr) << fall.Name.toStdString();
        for (int i = 1; i < box.Items().Count(); ++i)
            EXPECT_LE(box.Items().Get(i - 1).compare(box.Items().Get(i), Qt::CaseInsensitive), 0)
                << fall.Name.toStdString() << " at " << i;
        if (fall.Mehr > 0) {
            EXPECT_EQ(box.Data(), -1);
        }
    }
}
