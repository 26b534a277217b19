/*
 * Tests the holiday dialog, covering listing of built-in and own days for the program's year,
 * fixed and based days, refusal of missing, circular or out-of-range bases, deletion, and country
 * and region choices. It also checks that the Standard box stores the defaults. The fixture fixes
 * the clock at noon on 1 June 2024, sets the year, country and region globals, reads the holidays
 * from a data folder of its own, then opens and initialises the dialog. The destructor frees the
 * dialog before the holidays and resets the globals and the clock for later tests. Helpers find
 * rows by the name after ': ', set number inputs and run their change handler, and fill the edit
 * fields before calling OK.
 */
#include "dialogs/calendar_data/dlg_feiertage.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/program_identity.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/combo_check_box.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "platform/vcl/clock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// The built-in holidays in a data folder of the test's own, shown for 2024
// while the clock stands in 2024, Germany the default country.
class FeiertageDialogTest : public ::testing::Test {
protected:
    // The data folder is a member built before this body, so Read finds its own folder. The 0.5
    // added to the date is half a day, which is noon.
    FeiertageDialogTest() : FOrdner(QStringLiteral("feiertage_dialog"))
    {
        FixNow(EncodeDate(2024, 6, 1) + 0.5);
        AktJahr = 2024;
        FeierStaat = st_DE;
        FeierOEinh = OE_XY;
        // The year, country and region are set before the holidays are set up and read, so the
        // list and dialog start from 2024 and Germany.
        InitFeiertage();
        Feiertage->Read();
        Dialog = std::make_unique<TDlgFeiertage>();
        Dialog->Oeffnen();
        Dialog->Init();
    }
    ~FeiertageDialogTest() override
    {
        // The dialog goes first because it shows the list that DoneFeiertage tears down. The
        // globals and clock then go back to the values the next test expects.
        Dialog.reset();
        DoneFeiertage();
        FeierStaat = st_DE;
        FeierOEinh = OE_XY;
        FixNow(0);
    }

    // The row showing the day of that name.
    int Zeile(const QString& Name) const
    {
        // Rows read as 'dd.mm.yy: Name', so a name is matched after ': '. For example, 'Hoftag'
        // matches '03.10.24: Hoftag', and -1 means no row has the name.
        for (int i = 0; i < Dialog->LBListe->count(); ++i)
            if (Dialog->LBListe->item(i)->text().endsWith(QStringLiteral(": ") + Name))
                return i;
        return -1;
    }
    QString ZeilenText(const QString& Name) const
    {
        const int zeile = Zeile(Name);
        return zeile >= 0 ? Dialog->LBListe->item(zeile)->text() : QString();
    }
    TFeiertagInfo* Waehle(const QString& Name)
    {
        Dialog->LBListe->setCurrentRow(Zeile(Name));
        return static_cast<TFeiertagInfo*>(Dialog->AktInfo());
    }
    static void Setze(TIntInput* Input, int32_t Wert)
    {
        Input->SetValue(Wert);
        // The change handler is run after SetValue so the dialog reacts as it would to typed
        // input, for example a month of 2 capping the day at 28.
        if (Input->OnChangeValue)
            Input->OnChangeValue(Input);
    }
    // A new day of the tab shown, fixed on Tag.Monat.
    TFeiertagInfo* NeuerTag(const QString& Text, int32_t Tag, int32_t Monat)
    {
        Dialog->BtnNeuClick();
        Dialog->EdtFTText->setText(Text);
        Dialog->RBDatumFest->setChecked(true);
        // The month is set before the day because the day's limit follows the month; day 30 set
        // first would not fit month 2.
        Setze(Dialog->IIFTMonat, Monat);
        Setze(Dialog->IIFTTag, Tag);
        Dialog->BtnOKClick();
        return static_cast<TFeiertagInfo*>(Dialog->AktInfo());
    }
    // Edits (or, with Neu, makes) a day based on Basis, shifted by Tage.
    void Basiere(bool Neu, const QString& Text, const TFeiertagInfo* Basis, int32_t Tage)
    {
        if (Neu)
            Dialog->BtnNeuClick();
        else
            Dialog->BtnAendernClick();
        Dialog->EdtFTText->setText(Text);
        Dialog->RBBasiertAuf->setChecked(true);
        // The base day is picked in the box by the data value of its holiday object.
        Dialog->CBBasiertAuf->SetData(ItemValue(Basis));
        Setze(Dialog->IITage, Tage);
        Dialog->BtnOKClick();
    }
    void Land(TStaat Staat)
    {
        Dialog->CBStaaten->SetValue(Staat);
        Dialog->CBStaatenChange();
    }

    kalender_test::TDatenOrdner FOrdner;
    std::unique_ptr<TDlgFeiertage> Dialog;
};

TEST_F(FeiertageDialogTest, OwnDaysFixedAndBasedListWithTheShownYear)
{
    // Text keeps the ¬ sign while Name drops it, and the list row shows the name with the 2024
    // date.
    TFeiertagInfo* hoftag = NeuerTag(QString::fromUtf8("Hof¬tag"), 3, 10);
    ASSERT_NE(hoftag, nullptr);
    EXPECT_EQ(hoftag->Name(), QStringLiteral("Hoftag"));
    EXPECT_EQ(hoftag->Text(), QString::fromUtf8("Hof¬tag"));
    EXPECT_EQ(ZeilenText(QStringLiteral("Hoftag")), QStringLiteral("03.10.24: Hoftag"));
    // A new day based on Hoftag plus 1 lists as 04.10.24, and once stored the dialog has left edit
    // mode.
    Basiere(true, QStringLiteral("Nachfeier"), hoftag, 1);
    EXPECT_EQ(ZeilenText(QStringLiteral("Nachfeier")), QStringLiteral("04.10.24: Nachfeier"));
    EXPECT_FALSE(Dialog->Editing());
    EXPECT_TRUE(Dialog->Changed());
}

TEST_F(FeiertageDialogTest, BaseDaysRefusedWhenMissingOrCircular)
{
    TFeiertagInfo* a = NeuerTag(QStringLiteral("Anfang"), 1, 5);
    Basiere(true, QStringLiteral("Mitte"), a, 2);
    TFeiertagInfo* mitte = static_cast<TFeiertagInfo*>(Dialog->AktInfo());

    struct Case {
        const char* Name;
        std::function<void()> Eingabe;
        const char* Titel;
        const char* Text;
    };
    // Each case fills the form with bad input; OK then shows the given error, stores nothing and
    // stays in edit mode, and Cancel ends the edit.
    const Case cases[] = {
        {"a circle back to the edited day",
         [&] {
             Waehle(QStringLiteral("Anfang"));
             Dialog->BtnAendernClick();
             Dialog->RBBasiertAuf->setChecked(true);
             // Mitte is based on Anfang, so basing Anfang on Mitte would close a circle, and the
             // message names Mitte as the link.
             Dialog->CBBasiertAuf->SetData(ItemValue(mitte));
         },
         "Fehler!", "hängt (indirekt) vom aktuellen Feiertag ab!\n\nDer Bezug erfolgt über folgende Tage:\nMitte\n"},
        {"no base day chosen",
         [&] {
             Dialog->BtnNeuClick();
             Dialog->EdtFTText->setText(QStringLiteral("Ohne"));
             Dialog->RBBasiertAuf->setChecked(true);
         },
         "Fehler!", "Bei \"Datum hängt ab von ...\" ist kein Tag ausgewählt!"},
        {"days beyond a year",
         [&] {
             Dialog->BtnNeuClick();
             Dialog->EdtFTText->setText(QStringLiteral("Weit"));
             Dialog->RBBasiertAuf->setChecked(true);
             Dialog->CBBasiertAuf->SetData(ItemValue(mitte));
             // The text goes straight into the edit, so OK's range check sees 400, which lies
             // outside -365 to 365.
             Dialog->IITage->Edit()->setText(QStringLiteral("400"));
         },
         "Fehlerhafter Wert!", "zwischen -365 und 365 liegen!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Eingabe();
        // The answer is set up before OK so the error message does not block, and shown keeps its
        // title and text.
        const auto shown = AnswerMessage(1);
        Dialog->BtnOK->click();
        EXPECT_EQ(shown->Title, QString::fromUtf8(c.Titel));
        EXPECT_TRUE(shown->Text.contains(QString::fromUtf8(c.Text))) << shown->Text.toStdString();
        EXPECT_TRUE(Dialog->Editing()) << "nothing is stored";
        Dialog->BtnCancelClick();
    }
    // Anfang stays fixed, so the refused circle was not stored, and neither Ohne nor Weit reached
    // the list.
    EXPECT_EQ(a->Art(), ftaFestesDatum);
    EXPECT_EQ(Zeile(QStringLiteral("Ohne")), -1);
    EXPECT_EQ(Zeile(QStringLiteral("Weit")), -1);
}

// A damaged file may hold two days based on each other: a new day based
// on them is refused instead of following them round for ever.
TEST_F(FeiertageDialogTest, ACircleOfOtherDaysEndsInTheCircleMessage)
{
    TFeiertagInfo* p = NeuerTag(QStringLiteral("Pe"), 1, 3);
    TFeiertagInfo* q = NeuerTag(QStringLiteral("Qu"), 2, 3);
    // The circle is set directly on the holiday objects, outside the dialog's checks, as a damaged
    // file could hold it.
    p->SetArt(ftaBasiertAuf);
    p->SetBasiertAuf(q);
    q->SetArt(ftaBasiertAuf);
    q->SetBasiertAuf(p);
    const auto shown = AnswerMessage(1);
    // Basing a new day on Pe leads into the circle; the message lists Pe then Qu, and the dialog
    // stays in edit mode.
    Basiere(true, QStringLiteral("Neu"), p, 1);
    EXPECT_EQ(shown->Title, QStringLiteral("Fehler!"));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("folgende Tage:\nPe\nQu\n"))) << shown->Text.toStdString();
    EXPECT_TRUE(Dialog->Editing());
}

TEST_F(FeiertageDialogTest, DeletingADayOthersAreBasedOnIsRefused)
{
    TFeiertagInfo* a = NeuerTag(QStringLiteral("Anfang"), 1, 5);
    Basiere(true, QStringLiteral("Folge"), a, 1);
    Waehle(QStringLiteral("Anfang"));
    ASSERT_TRUE(Dialog->BtnLoeschen->isEnabled());
    const auto shown = AnswerMessage(1);
    // Anfang has a dependant, so Delete only explains which day depends on it and keeps the row;
    // no yes/no question is asked.
    Dialog->BtnLoeschen->click();
    EXPECT_EQ(shown->Title, QStringLiteral("Löschen ..."));
    EXPECT_TRUE(shown->Text.startsWith(QStringLiteral("Sie wollen Anfang löschen.")));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("Auf diesen Feiertag basiert folgender Tag:\nFolge\n")))
        << shown->Text.toStdString();
    EXPECT_NE(Zeile(QStringLiteral("Anfang")), -1);

    // Without dependants the question follows, and Yes deletes.
    Waehle(QStringLiteral("Folge"));
    // With no dependants, the Löschen? question comes, and the prepared answer deletes Folge.
    const auto frage = AnswerMessage(1);
    Dialog->BtnLoeschen->click();
    EXPECT_EQ(frage->Title, QStringLiteral("Löschen?"));
    EXPECT_EQ(Zeile(QStringLiteral("Folge")), -1);
}

TEST_F(FeiertageDialogTest, BuiltInDaysAreComputedAndCannotBeDeleted)
{
    // Easter Monday is computed for 2024, giving 1 April, and a built-in day cannot be deleted but
    // can be changed.
    Waehle(QStringLiteral("Ostermontag"));
    EXPECT_EQ(ZeilenText(QStringLiteral("Ostermontag")), QStringLiteral("01.04.24: Ostermontag"));
    EXPECT_EQ(Dialog->TxtFTDatum->text(), QStringLiteral("01.04."));
    EXPECT_FALSE(Dialog->BtnLoeschen->isEnabled());
    EXPECT_TRUE(Dialog->BtnAendern->isEnabled());
    Dialog->BtnAendernClick();
    EXPECT_TRUE(Dialog->RBBerechnet->isEnabled());
    EXPECT_TRUE(Dialog->RBBerechnet->isChecked());

    // The list shows the program's year, not the clock's.
    AktJahr = 2030;
    Dialog->BtnOKClick();
    EXPECT_EQ(ZeilenText(QStringLiteral("Ostermontag")), QStringLiteral("22.04.30: Ostermontag"));
}

TEST_F(FeiertageDialogTest, RegionsOfGermanyAustriaAndSwitzerland)
{
    struct Case {
        TStaat Staat;
        int Regionen;
        const char* Keine;
    };
    // Austria has 9 regions, Switzerland 26 and Germany 16; the default box has one extra first
    // entry, Keine Angabe, and the check box lists only the regions.
    const Case cases[] = {
        {st_AT, 9, "allen Bundesländern"}, {st_CH, 26, "allen Kantonen"}, {st_DE, 16, "allen Bundesländern"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(StaatKuerzel(c.Staat).toStdString());
        Land(c.Staat);
        ASSERT_EQ(Dialog->CBDefOrgEinh->Items().Count(), c.Regionen + 1);
        EXPECT_EQ(Dialog->CBDefOrgEinh->Items().Get(0), QStringLiteral("Keine Angabe"));
        EXPECT_TRUE(Dialog->CBDefOrgEinh->isEnabled());
        EXPECT_EQ(Dialog->CCBOrgEinheiten->Items()->count(), c.Regionen);
        // Each pass adds a Landestag and restricts it to list item 1, which the stored set shows
        // as von + 1, the value after the start of the country's range.
        NeuerTag(QStringLiteral("Landestag"), 5, 5);
        Dialog->BtnAendernClick();
        EXPECT_TRUE(Dialog->CBNurIn->isEnabled());
        EXPECT_EQ(Dialog->CCBOrgEinheiten->Text(), QString::fromUtf8(c.Keine));
        Dialog->CBNurIn->setChecked(true);
        Dialog->CCBOrgEinheiten->Items()->item(1)->setCheckState(Qt::Checked);
        Dialog->BtnOKClick();
        const auto* tag = static_cast<const TFeiertagInfo*>(Dialog->AktInfo());
        ASSERT_NE(tag, nullptr);
        EXPECT_TRUE(tag->NurInOrgEinh());
        TOrgEinheit von, bis;
        ASSERT_TRUE(OrgEinheitenBereich(c.Staat, von, bis));
        EXPECT_EQ(tag->OrgEinheiten(), TOrgEinheiten({static_cast<TOrgEinheit>(von + 1)}));
        EXPECT_EQ(Dialog->CCBOrgEinheiten->Text(), OrgEinheitKuerzel(static_cast<TOrgEinheit>(von + 1)) + " ");
    }
    // "Nur in:" belongs to the holidays' tab only.
    Dialog->TCFeiertage->setCurrentIndex(2);
    Dialog->BtnNeuClick();
    EXPECT_FALSE(Dialog->CBNurIn->isEnabled());
    Dialog->BtnCancelClick();
    // France has no regions here, so the default region box is empty and disabled.
    Land(st_FR);
    EXPECT_FALSE(Dialog->CBDefOrgEinh->isEnabled());
    EXPECT_EQ(Dialog->CBDefOrgEinh->Items().Count(), 0);
}

TEST_F(FeiertageDialogTest, FebruaryLimitsTheDayTo28AndNewDaysFollowTheirTab)
{
    Dialog->BtnNeuClick();
    // February caps the day at 28 even in the leap year 2024, and April caps it at 30.
    Setze(Dialog->IIFTMonat, 2);
    EXPECT_EQ(Dialog->IIFTTag->Max(), 28);
    Setze(Dialog->IIFTMonat, 4);
    EXPECT_EQ(Dialog->IIFTTag->Max(), 30);
    EXPECT_EQ(Dialog->CBIstWerktag->checkState(), Qt::Unchecked) << "a holiday is no working day";
    // The tab stays while an entry is edited.
    Dialog->TCFeiertage->setCurrentIndex(1);
    EXPECT_EQ(Dialog->TCFeiertage->currentIndex(), 0);
    Dialog->BtnCancelClick();
    Dialog->TCFeiertage->setCurrentIndex(1);
    // On tab 1 the country panel is disabled, and a day made there gets st_XY and is stored as a
    // special day that counts as a working day.
    EXPECT_FALSE(Dialog->PnStaaten->Enabled());
    const TFeiertagInfo* sondertag = NeuerTag(QStringLiteral("Sonder"), 9, 9);
    ASSERT_NE(sondertag, nullptr);
    EXPECT_EQ(sondertag->Staat(), st_XY);
    EXPECT_TRUE(sondertag->Sondertag());
    EXPECT_TRUE(sondertag->IstWerktag());
}

TEST_F(FeiertageDialogTest, StandardMakesTheCountryAndRegionTheDefaults)
{
    // The fixture's dialog is freed, and the static Execute opens its own dialog, which WhenModal
    // acts on once it is modal.
    Dialog.reset();
    WhenModal<TDlgFeiertage>([](TDlgFeiertage& D) {
        D.CBStaaten->SetValue(st_CH);
        D.CBStaatenChange();
        EXPECT_FALSE(D.CBStandard->isChecked());
        D.CBStandard->setChecked(true);
        D.CBDefOrgEinh->SetValue(CH_ZH);
        D.BtnSchliessen->click();
    });
    // Closing with the button makes Execute return false, yet the checked Standard box has stored
    // st_CH and CH_ZH in the globals.
    EXPECT_FALSE(TDlgFeiertage::Execute());
    EXPECT_EQ(FeierStaat, st_CH);
    EXPECT_EQ(FeierOEinh, CH_ZH);

    // The second run opens with the stored defaults. Choosing France with Standard stores st_FR
    // and resets the region to OE_XY, since France offers no regions.
    WhenModal<TDlgFeiertage>([](TDlgFeiertage& D) {
        EXPECT_EQ(D.Staat(), st_CH);
        EXPECT_EQ(D.CBDefOrgEinh->Value(), CH_ZH);
        D.CBStaaten->SetValue(st_FR);
        D.CBStaatenChange();
        D.CBStandard->setChecked(true);
        D.BtnSchliessen->click();
    });
    TDlgFeiertage::Execute();
    EXPECT_EQ(FeierStaat, st_FR);
    EXPECT_EQ(FeierOEinh, OE_XY);
}

}  // namespace
