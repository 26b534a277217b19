/*
 * Tests the language dialog that edits two language records, one for month names and one for
 * weekday names. It covers the combo lists, how gaps and cleared slots count, the separator limit,
 * the previews and Execute's write-back. The fixture loads two default records into a dialog
 * directly; the last test goes through Execute with actions queued by WhenModal.
 */
#include "dialogs/calendar/dlg_sprachen.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/program_identity.h"
#include "calendar_data/datum_texte.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

using dialog_test::WhenModal;

namespace {

constexpr int Englisch = 3;
constexpr int Franzoesisch = 4;

void Waehle(TDataComboBox* Box, int32_t Sprache)
{
    // Setting the value is followed by the change handler, so the records are updated as after a
    // user choice.
    Box->SetValue(Sprache);
    Box->OnChange(Box);
}

struct DlgSprachenTest : ::testing::Test {
    DlgSprachenTest() { Dialog.SetInfos(Mon, Tag); }

    TSprachenInfo Mon;
    TSprachenInfo Tag;
    TDlgSprachen Dialog;
};

TEST_F(DlgSprachenTest, TheListsOfferTheLanguagesWithNamesAndNoneBelowTheFirst)
{
    // The lists below the first have one more entry, the none choice with value 0, which the first
    // list lacks.
    EXPECT_EQ(Dialog.CBMonSprache[0]->count(), 36);
    EXPECT_EQ(Dialog.CBMonSprache[1]->count(), 37);
    EXPECT_EQ(Dialog.CBMonSprache[1]->Items().Get(0), QStringLiteral("<Keine ausgewählt>"));
    EXPECT_EQ(Dialog.CBMonSprache[1]->Value(), 0);
    EXPECT_EQ(Dialog.CBTagSprache[0]->count(), 40);
    EXPECT_EQ(Dialog.CBMonSprache[0]->Value(), SpracheDeutsch);
}

TEST_F(DlgSprachenTest, GapsCountOnlyTheChosenSlotsAndStay)
{
    // Slots 1 and 3 are filled and slot 2 left empty: three languages count (slots 0, 1 and 3),
    // slot 2 stays 0 and French is not moved down, so the line count may reach 3.
    Waehle(Dialog.CBMonSprache[1], Englisch);
    Waehle(Dialog.CBMonSprache[3], Franzoesisch);
    EXPECT_EQ(Dialog.MonSprachen().siSprachen, 3);
    EXPECT_EQ(Dialog.MonSprachen().siSprache[2], 0);
    EXPECT_EQ(Dialog.MonSprachen().siSprache[3], Franzoesisch);
    EXPECT_EQ(Dialog.IIMonSprZeilen->Max(), 3);
    EXPECT_EQ(Dialog.TagSprachen(), Tag);
}

TEST_F(DlgSprachenTest, ClearedLanguagesLowerTheLinesAndTheirMaximum)
{
    Waehle(Dialog.CBTagSprache[1], Englisch);
    Waehle(Dialog.CBTagSprache[2], Franzoesisch);
    Dialog.IITagSprZeilen->SetValue(3);
    Dialog.IITagSprZeilen->OnChangeValue(Dialog.IITagSprZeilen);
    ASSERT_EQ(Dialog.TagSprachen().siZeilen, 3);
    // Value 0 clears a slot; with one language left, both the line count and its maximum drop from
    // 3 to 1.
    Waehle(Dialog.CBTagSprache[1], 0);
    Waehle(Dialog.CBTagSprache[2], 0);
    EXPECT_EQ(Dialog.TagSprachen().siSprachen, 1);
    EXPECT_EQ(Dialog.TagSprachen().siZeilen, 1);
    EXPECT_EQ(Dialog.IITagSprZeilen->Value(), 1);
    EXPECT_EQ(Dialog.IITagSprZeilen->Max(), 1);
}

TEST_F(DlgSprachenTest, ASeparatorTakesFiveCharactersAtMost)
{
    Dialog.EdtMonSprTrenner->clear();
    // Six characters go in, and only the first five are kept.
    Dialog.EdtMonSprTrenner->insert(QStringLiteral(" - + -"));
    EXPECT_EQ(Dialog.EdtMonSprTrenner->text(), QStringLiteral(" - + "));
    EXPECT_EQ(Dialog.MonSprachen().siTrenner, QStringLiteral(" - + "));
}

TEST_F(DlgSprachenTest, ThePreviewsShowTheCurrentMonthAndTodayInTheChosenLanguages)
{
    const uint16_t monat = AktMonat;
    const uint16_t wochentag = AktWochentag;
    // The globals for today's month and weekday are set for the preview and restored at the end.
    AktMonat = 3;
    AktWochentag = 2;
    Waehle(Dialog.CBMonSprache[1], Englisch);
    EXPECT_EQ(Dialog.MonatsVorschau(), MonatsText(3, Dialog.MonSprachen(), mfName, mnKomplett, false));
    EXPECT_TRUE(Dialog.MonatsVorschau().contains(QStringLiteral("März")));
    EXPECT_TRUE(Dialog.MonatsVorschau().contains(QStringLiteral("March")));
    EXPECT_TRUE(Dialog.WochentagsVorschau().contains(QStringLiteral("Dienstag")));
    Dialog.PBMonSprachen->resize(200, 60);
    // The first pixel is the white background; a dark pixel in the top 24 rows shows that text was
    // drawn.
    const QImage bild = Dialog.PBMonSprachen->grab().toImage();
    EXPECT_EQ(bild.pixelColor(1, 1), QColor(Qt::white));
    bool schwarz = false;
    for (int x = 0; x < bild.width() && !schwarz; ++x)
        for (int y = 0; y < 24 && !schwarz; ++y)
            schwarz = bild.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(schwarz);
    AktMonat = monat;
    AktWochentag = wochentag;
}

TEST(DlgSprachen, OnlyYesHandsTheRecordsBack)
{
    TSprachenInfo mon;
    TSprachenInfo tag;
    tag.siTrenner = QStringLiteral("|");
    const TSprachenInfo monVorher = mon;
    const TSprachenInfo tagVorher = tag;
    // First cancel, which must leave both records untouched, then OK, which writes the month slot
    // and the day separator back.
    for (const bool ja : {false, true}) {
        WhenModal<TDlgSprachen>([ja](TDlgSprachen& D) {
            Waehle(D.CBMonSprache[1], Englisch);
            D.EdtTagSprTrenner->setText(QStringLiteral("/"));
            (ja ? D.BtnOK : D.BtnCancel)->click();
        });
        EXPECT_EQ(TDlgSprachen::Execute(mon, tag), ja);
        if (!ja) {
            EXPECT_EQ(mon, monVorher);
            EXPECT_EQ(tag, tagVorher);
        }
    }
    // Two languages: the default in slot 0 and English in slot 1.
    EXPECT_EQ(mon.siSprachen, 2);
    EXPECT_EQ(mon.siSprache[1], Englisch);
    EXPECT_EQ(tag.siTrenner, QStringLiteral("/"));
}

}  // namespace
