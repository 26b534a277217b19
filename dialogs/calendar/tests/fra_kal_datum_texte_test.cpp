/*
 * Tests the four date-text pages of the calendar object editor, for day dates, weekdays, calendar
 * weeks and month names. The table Seiten pairs each page's factory with member pointers to the
 * font and text records it edits, so shared behaviour is checked on every page in one loop. A page
 * writes user changes into the bound calendar object and reports each through OnChanged, which
 * TGebunden counts, while loading with SetInfos reports nothing. A page that is not shown defers
 * loading until it is shown.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/feld_kalender.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_datum_texte.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <memory>

namespace {

using Seite = std::function<std::unique_ptr<TFraKalDatumText>()>;

struct TPage {
    const char* Name;
    Seite Neu;
    // Getters for the font and text records this page edits, called through the object as
    // (Feld->*Text)().
    TFontInfo& (TFeldKalender::*Font)() const;
    TTextInfo& (TFeldKalender::*Text)() const;
};

const TPage Seiten[] = {
    {"Tagesdatum", [] { return std::make_unique<TFraKalTagesdatum>(); }, &TFeldKalender::TagDaFontInfo,
     &TFeldKalender::TagDaTextInfo},
    {"Wochentage", [] { return std::make_unique<TFraKalWochentage>(); }, &TFeldKalender::WoTagFontInfo,
     &TFeldKalender::WoTagTextInfo},
    {"Kalenderwochen", [] { return std::make_unique<TFraKalKalenderWochen>(); }, &TFeldKalender::KWFontInfo,
     &TFeldKalender::KWTextInfo},
    {"Monatsnamen", [] { return std::make_unique<TFraKalMonatsnamen>(); }, &TFeldKalender::MonatFontInfo,
     &TFeldKalender::MonatTextInfo},
};

// One page bound to a new calendar object, counting its notices.
struct TGebunden {
    explicit TGebunden(const TPage& Page) : Frame(Page.Neu())
    {
        // The counter is hooked and the frame shown before SetInfos, so the load happens at once
        // and is not counted.
        Frame->OnChanged = [this](TObject*) { ++Meldungen; };
        Frame->show();
        Frame->SetInfos(Feld.get());
    }
    // Declared before Frame, so it is built first, which lets the constructor bind it, and
    // destroyed after the frame that points to it.
    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    std::unique_ptr<TFraKalDatumText> Frame;
    int Meldungen = 0;
};

TEST(FraKalDatumText, EveryPageStoresTheDirectionAndAlignmentOfItsText)
{
    for (const TPage& page : Seiten) {
        SCOPED_TRACE(page.Name);
        TGebunden s(page);
        TTextInfo& text = (s.Feld.get()->*page.Text)();
        // Two radio clicks and two alignment changes make four notices.
        s.Frame->RBNachOben->click();
        EXPECT_EQ(text.TextRichtung(), trNachOben);
        s.Frame->RBNachUnten->click();
        EXPECT_EQ(text.TextRichtung(), trNachUnten);
        s.Frame->CoBHorzAusr->SetValue(StringAlignmentFar);
        s.Frame->CoBHorzAusr->OnChange(s.Frame->CoBHorzAusr);
        EXPECT_EQ(text.AktAlignmentH(), StringAlignmentFar);
        s.Frame->CoBVertAusr->SetValue(StringAlignmentNear);
        s.Frame->CoBVertAusr->OnChange(s.Frame->CoBVertAusr);
        EXPECT_EQ(text.AlignmentV(), StringAlignmentNear);
        EXPECT_EQ(s.Meldungen, 4);
    }
}

TEST(FraKalDatumText, ADirectionSetElsewhereLeavesTheRadiosAlone)
{
    for (const TPage& page : Seiten) {
        SCOPED_TRACE(page.Name);
        TGebunden s(page);
        EXPECT_TRUE(s.Frame->RBNormal->isChecked());
        TGebunden gedreht(page);
        (gedreht.Feld.get()->*page.Text)().SetTextRichtung(trNachOben);
        gedreht.Frame->SetInfos(gedreht.Feld.get());
        ASSERT_TRUE(gedreht.Frame->RBNachOben->isChecked());
        (gedreht.Feld.get()->*page.Text)().SetTextRichtung(trGedreht);
        gedreht.Frame->SetInfos(gedreht.Feld.get());
        EXPECT_TRUE(gedreht.Frame->RBNachOben->isChecked());
        EXPECT_EQ((gedreht.Feld.get()->*page.Text)().TextRichtung(), trGedreht);
        EXPECT_EQ(gedreht.Meldungen, 0);
    }
}

TEST(FraKalDatumText, UseFlagsEnableTheirValuesAndKeepTheValue)
{
    TGebunden s(Seiten[1]);
    TFontInfo& font = s.Feld->WoTagFontInfo();
    font.SetUseName(true);
    font.SetName(QStringLiteral("Liberation Serif"));
    s.Frame->SetInfos(s.Feld.get());
    TSchriftGruppe& schrift = *s.Frame->Schrift;
    EXPECT_TRUE(schrift.Name->isEnabled());
    EXPECT_EQ(schrift.Name->currentText(), QStringLiteral("Liberation Serif"));
    // Unticking the use flag clears only the flag; the name stays stored and its combo is
    // disabled.
    schrift.UseName->click();
    EXPECT_FALSE(font.UseName());
    EXPECT_EQ(font.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_FALSE(schrift.Name->isEnabled());
    EXPECT_EQ(s.Meldungen, 1);
}

TEST(FraKalDatumText, AnotherFamilyKeepsTheStyleShownBefore)
{
    TGebunden s(Seiten[3]);
    TFontInfo& font = s.Feld->MonatFontInfo();
    font.SetName(QStringLiteral("Liberation Sans"));
    font.SetStyle(TFontStyles(fsItalic) + TFontStyles(fsUnderline));
    font.SetUseName(true);
    font.SetUseStyle(true);
    s.Frame->SetInfos(s.Feld.get());
    TSchriftGruppe& schrift = *s.Frame->Schrift;
    // Changing the family keeps italic from the stored style and adds no bold.
    schrift.Name->setCurrentIndex(schrift.Name->findText(QStringLiteral("DejaVu Sans")));
    schrift.Name->OnChange(schrift.Name);
    EXPECT_EQ(font.Name(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(font.Style().Contains(fsItalic));
    EXPECT_FALSE(font.Style().Contains(fsBold));
    EXPECT_EQ(s.Meldungen, 1);
}

TEST(FraKalDatumText, TheMonthNameFormFollowsTheFormat)
{
    TGebunden s(Seiten[3]);
    EXPECT_TRUE(s.Frame->PnMonatName->Enabled());
    // A numeric month format disables the name form and the capitals box with it.
    s.Frame->CoBFormat->SetValue(mfZahl);
    s.Frame->CoBFormat->OnChange(s.Frame->CoBFormat);
    EXPECT_EQ(s.Feld->MonatFormat(), mfZahl);
    EXPECT_FALSE(s.Frame->PnMonatName->Enabled());
    EXPECT_FALSE(s.Frame->CoBMonatName->isEnabled());
    EXPECT_FALSE(s.Frame->CBGrossBst->isEnabled());

    // Another object with month names shows the form enabled again.
    auto anderes = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    anderes->SetMonatName(mnKurz3);
    // Rebinding to another object loads its month name form, and the next click writes to that
    // object, not the first; the format change and this click make two notices.
    s.Frame->SetInfos(anderes.get());
    EXPECT_TRUE(s.Frame->PnMonatName->Enabled());
    EXPECT_EQ(s.Frame->CoBMonatName->Value(), mnKurz3);
    s.Frame->CBGrossBst->click();
    EXPECT_TRUE(anderes->MonatGrossBst());
    EXPECT_EQ(s.Meldungen, 2);
}

TEST(FraKalDatumText, FormatsAndWeekendsOfTheWeekdayPage)
{
    TGebunden s(Seiten[1]);
    s.Frame->CoBFormat->SetValue(tnKurz1);
    s.Frame->CoBFormat->OnChange(s.Frame->CoBFormat);
    EXPECT_EQ(s.Feld->WoTagName(), tnKurz1);
    const bool farbe = s.Feld->WoTagSaColorUse();
    EXPECT_EQ(s.Frame->CoBSFarbeSa->Enabled(), farbe);
    // Ticking the Saturday colour flag toggles whether its colour combo is enabled.
    s.Frame->CBSFarbeSa->click();
    EXPECT_EQ(s.Feld->WoTagSaColorUse(), !farbe);
    EXPECT_EQ(s.Frame->CoBSFarbeSa->Enabled(), !farbe);
    EXPECT_FALSE(s.Frame->CoBSStyleSo->isEnabled());
    s.Frame->CBSStyleSo->click();
    // The Sunday style combo is only enabled once its flag is ticked; of its four entries, value 3
    // gives bold plus italic.
    s.Frame->CoBSStyleSo->SetValue(3);
    s.Frame->CoBSStyleSo->OnChange(s.Frame->CoBSStyleSo);
    EXPECT_TRUE(s.Feld->WoTagSoStyleUse());
    EXPECT_EQ(s.Feld->WoTagSoStyle(), TFontStyles(fsBold) + TFontStyles(fsItalic));
    EXPECT_EQ(s.Frame->CoBSStyleSo->Items().Count(), 4);
    EXPECT_EQ(s.Meldungen, 4);

    TGebunden tag(Seiten[0]);
    tag.Frame->CoBFormat->SetValue(tfZahlR);
    tag.Frame->CoBFormat->OnChange(tag.Frame->CoBFormat);
    EXPECT_EQ(tag.Feld->TagDaFormat(), tfZahlR);
    EXPECT_EQ(tag.Frame->CoBFormat->Items().Get(1), QStringLiteral("Zahl mit Vornull (z.B. \"09\")   "));
    // The calendar-week page has no format group.
    EXPECT_EQ(TGebunden(Seiten[2]).Frame->GBFormat, nullptr);
}

TEST(FraKalDatumText, AHiddenPageLoadsWhenShown)
{
    auto feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    feld->SetWoTagGrossBst(true);
    TFraKalWochentage frame;
    frame.SetInfos(feld.get());
    // The hidden frame only marks itself for update; its controls show the weekday capitals once
    // it is shown.
    EXPECT_TRUE(frame.MustUpdate());
    EXPECT_FALSE(frame.CBGrossBst->isChecked());
    frame.show();
    EXPECT_TRUE(frame.CBGrossBst->isChecked());
    EXPECT_FALSE(frame.MustUpdate());
}

TEST(FraKalDatumText, ASizeOutOfRangeShowsTheLimitsAndStoresNothing)
{
    TGebunden s(Seiten[2]);
    TFontInfo& font = s.Feld->KWFontInfo();
    font.SetUseSize(true);
    font.SetSize(12);
    s.Frame->SetInfos(s.Feld.get());
    TFloatInput* groesse = s.Frame->Schrift->Size;
    groesse->Edit()->setText(QStringLiteral("3"));
    // 3 is below the allowed range of 4.0 to 72.0, so the field may not be left; the warning is
    // answered with AnswerMessage while events are processed, and the stored size stays 12 with no
    // notice.
    EXPECT_FALSE(InputCanExit(groesse->Edit()));
    auto meldung = dialog_test::AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("zwischen 4,0 und 72,0 liegen!"))) << meldung->Text.toStdString();
    EXPECT_FLOAT_EQ(font.Size(), 12.0f);
    EXPECT_EQ(s.Meldungen, 0);
}

}  // namespace
