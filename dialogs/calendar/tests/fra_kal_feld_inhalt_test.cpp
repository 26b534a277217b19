/*
 * Tests the content page of a day field, together with the font page it is built with, and the
 * upper date row page of a week calendar. The fixtures count change notices and unit notices
 * separately and bind through Binde. Kinds are addressed by list row through TagInhaltListPos or
 * WKInhaltListPos rather than by their enum values. Selecting a kind decides which tabs are
 * visible and which text-info page is current, and reloads the controls without a notice. Ticking
 * a kind writes Anzeigen and enables or disables its controls at once. Each control writes one
 * field of the bound object or set and raises one notice.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "controls/char_list_box.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/format_label.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/up_down_edits.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>

#include <memory>

namespace {

using Tab = TFraKalFeldInhalt::TTab;

// Types Text into the edit as the keyboard does.
void Tippe(QLineEdit* Edit, const QString& Text)
{
    // Sends one KeyPress per character, with key code 0 and the character as its text, so the
    // edit's own key handling inserts the character. No release events are sent.
    for (const QChar c : Text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Edit, &druck);
    }
}

// Kept apart because a count change must raise OnEinhChanged only, while other edits raise
// OnChanged.
struct TZaehler {
    int Meldungen = 0;
    int Einheiten = 0;
};

// The content page of a calendar object's day field with the host's font
// page, counting the page's notices.
struct FraKalFeldInhaltTest : ::testing::Test {
    FraKalFeldInhaltTest()
    {
        // The host font name reappears later as the family shown when a stored family is not
        // installed.
        HostFont.SetName(QStringLiteral("Liberation Serif"));
        // The font page gets its infos before the content page is initialised with it.
        FraSchrift.SetInfos(HostFont, HostFont, false, QString(), QString());
        Frame.InitFrame(kfttTagesfeld, &FraSchrift);
        Frame.OnChanged = [this](TObject*) { ++Z.Meldungen; };
        Frame.OnEinhChanged = [this](TObject*) { ++Z.Einheiten; };
        Frame.show();
    }
    void Binde() { Frame.SetInfos(Feld.get()); }
    void Waehle(TTagInhalt Kind)
    {
        // Converts the kind to its display row before setting the view's current index, since rows
        // follow the display order rather than the enum.
        const int row = TagInhaltListPos(Kind);
        Frame.CLBInhalte->setCurrentIndex(Frame.Inhaltsliste->index(row, 0));
    }
    void Markiere(TTagInhalt Kind, bool An)
    {
        Frame.Inhaltsliste->item(TagInhaltListPos(Kind))->setCheckState(An ? Qt::Checked : Qt::Unchecked);
    }
    TTagInhaltInfo& Info(TTagInhalt Kind) const { return Feld->TagInhaltInfos().Items(Kind); }
    // Reads visibility by tab index straight from the tab widget.
    bool TabSichtbar(Tab T) const { return Frame.PCFeldInhalt->isTabVisible(T); }

    TFontInfo HostFont;
    TFraSchrift FraSchrift;
    // Feld comes before Frame, so it outlives the page that points into it after binding.
    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TFraKalFeldInhalt Frame;
    TZaehler Z;
};

TEST_F(FraKalFeldInhaltTest, RowsFollowTheDisplayOrderAndBindingPicksTheDate)
{
    // One row per content kind. Binding has not happened yet, and the position tab is current.
    ASSERT_EQ(Frame.Inhaltsliste->rowCount(), TagInhaltCount);
    EXPECT_EQ(Frame.Inhaltsliste->item(4)->text(), QStringLiteral("Bild zu Feiertag"));
    EXPECT_EQ(Frame.Inhaltsliste->item(21)->text(), QStringLiteral("Sternzeichen"));
    EXPECT_EQ(Frame.PCFeldInhalt->currentIndex(), int(Tab::tabLage));
    Info(tiFeiertag).SetAnzeigen(true);
    Binde();
    // A kind stored as shown is loaded as a ticked row.
    EXPECT_EQ(Frame.Inhaltsliste->item(LPFeiertag)->checkState(), Qt::Checked);
    Waehle(tiNotiz);
    EXPECT_EQ(Frame.InhaltInfo(), &Info(tiNotiz));
    // Rebinding drops the earlier choice of tiNotiz and makes row 1, the date, current.
    Binde();
    EXPECT_EQ(Frame.CLBInhalte->currentIndex().row(), 1);
    EXPECT_EQ(Frame.TagInhaltIndex(), tiDatum);
    EXPECT_EQ(Frame.InhaltInfo(), &Info(tiDatum));
    EXPECT_EQ(Z.Meldungen, 0);
}

TEST_F(FraKalFeldInhaltTest, EachKindShowsItsTabs)
{
    // Expected visibility for each tab; the position tab is always expected to be visible.
    struct TFall {
        TTagInhalt Kind;
        bool Schrift, Text, Rahmen, Fuellung, BildAusr;
    };
    const TFall faelle[] = {
        {tiKomplett, true, true, true, true, false}, {tiDatum, true, true, true, true, false},
        {tiFeierBild, false, false, true, true, true}, {tiBild, false, false, true, true, true},
        {tiZTermin, false, false, false, false, false}, {tiSZeichen, true, true, true, true, false},
    };
    Binde();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(int(f.Kind));
        // Each case starts from the date with the frame tab in front, so the check below shows
        // whether the new kind moves the current tab.
        Waehle(tiDatum);
        Frame.PCFeldInhalt->setCurrentIndex(Tab::tabRahmen);
        Waehle(f.Kind);
        EXPECT_EQ(TabSichtbar(Tab::tabLage), true);
        EXPECT_EQ(TabSichtbar(Tab::tabSchrift), f.Schrift);
        EXPECT_EQ(TabSichtbar(Tab::tabText), f.Text);
        EXPECT_EQ(TabSichtbar(Tab::tabRahmen), f.Rahmen);
        EXPECT_EQ(TabSichtbar(Tab::tabFuellung), f.Fuellung);
        EXPECT_EQ(TabSichtbar(Tab::tabBildAusr), f.BildAusr);
        // A picture kind brings the position to the front.
        const bool lage = f.BildAusr || !f.Rahmen;
        EXPECT_EQ(Frame.PCFeldInhalt->currentIndex(), lage ? int(Tab::tabLage) : int(Tab::tabRahmen));
    }
    EXPECT_EQ(Z.Meldungen, 0);
}

TEST_F(FraKalFeldInhaltTest, TheWholeFieldHasNoFontButAllFourFills)
{
    Info(tiKomplett).SetAnzeigen(true);
    Binde();
    Waehle(tiKomplett);
    // The whole field keeps the font tab visible but disables its font panel and direction group,
    // and it enables all four fills. The position frame switches to complete mode.
    EXPECT_TRUE(TabSichtbar(Tab::tabSchrift));
    EXPECT_FALSE(Frame.PnTagSchrift->Enabled());
    EXPECT_FALSE(Frame.GBRichtung->Enabled());
    for (TFraFuellung3* fuellung : Frame.FraTagFuellung)
        EXPECT_TRUE(fuellung->isEnabled());
    EXPECT_TRUE(Frame.FraKalFeldLage->Komplett());

    Waehle(tiSZeichen);
    Markiere(tiSZeichen, true);
    EXPECT_TRUE(Info(tiSZeichen).Anzeigen());
    // For the zodiac sign the first two fills are disabled. The two notices expected below are one
    // for the tick and one for the name option.
    EXPECT_FALSE(Frame.FraTagFuellung[0]->isEnabled());
    EXPECT_FALSE(Frame.FraTagFuellung[1]->isEnabled());
    EXPECT_TRUE(Frame.GBSternzeichen->Enabled());
    Frame.CBSZBezeichnung->click();
    EXPECT_TRUE(Info(tiSZeichen).SternZchnContains(szaoBezeichng));
    EXPECT_EQ(Z.Meldungen, 2);
}

TEST_F(FraKalFeldInhaltTest, UncheckingADateDisablesItsControlsAtOnce)
{
    Info(tiDatum).SetAnzeigen(true);
    // Only Saturday gets its own style, so style combo 1 is enabled and combo 2 is not.
    Info(tiDatum).SetSStyleEigen(Farbschema::ftSamstag, true);
    Binde();
    EXPECT_TRUE(Frame.PnTagSchrift->Enabled());
    EXPECT_TRUE(Frame.GBTag[1]->Enabled());
    EXPECT_TRUE(Frame.CoBTagStyle[1]->isEnabled());
    EXPECT_FALSE(Frame.CoBTagStyle[2]->isEnabled());
    EXPECT_TRUE(Frame.FraKalFeldLage->Enabled());

    // One unticking raises one notice and disables the font, style, frame, position and every fill
    // control in the same step; ticking again re-enables them with a second notice.
    Markiere(tiDatum, false);
    EXPECT_FALSE(Info(tiDatum).Anzeigen());
    EXPECT_EQ(Z.Meldungen, 1);
    EXPECT_FALSE(Frame.PnTagSchrift->Enabled());
    EXPECT_FALSE(Frame.GBTag[1]->Enabled());
    EXPECT_FALSE(Frame.CoBTagStyle[1]->isEnabled());
    EXPECT_FALSE(Frame.PnTagRahmen->Enabled());
    EXPECT_FALSE(Frame.FraKalFeldLage->Enabled());
    for (TFraFuellung3* fuellung : Frame.FraTagFuellung)
        EXPECT_FALSE(fuellung->isEnabled());

    Markiere(tiDatum, true);
    EXPECT_TRUE(Frame.PnTagSchrift->Enabled());
    EXPECT_TRUE(Frame.CoBTagStyle[1]->isEnabled());
    EXPECT_TRUE(Frame.FraKalFeldLage->Enabled());
    EXPECT_EQ(Z.Meldungen, 2);
}

TEST_F(FraKalFeldInhaltTest, ASeparatorKeepsItsBlanksAndShowsThemAsSigns)
{
    Info(tiFeiertag).SetAnzeigen(true);
    Binde();
    Waehle(tiFeiertag);
    // The caption is built per kind. The newline option is the default, and it keeps the character
    // edit disabled.
    EXPECT_EQ(Frame.FLbTrenner->Caption(), QStringLiteral("Mehrere Feiertage am\ngleichen Tag trennen durch:"));
    EXPECT_FALSE(Frame.PnTrenner->isHidden());
    EXPECT_TRUE(Frame.CBKeinTerminText->isHidden());
    EXPECT_TRUE(Frame.RBTrennerCR->isChecked());
    EXPECT_FALSE(Frame.PnTrennerCH->Enabled());

    Frame.RBTrennerCH->click();
    EXPECT_TRUE(Frame.PnTrennerCH->Enabled());
    // Typing gives four notices: one for the radio click and one per character of "a b". The blank
    // is stored as typed but shown as a visible sign in the edit.
    Tippe(Frame.EdtTrennerCH, QStringLiteral("a b"));
    EXPECT_EQ(Feld->InfoTrenner().FeiertageTrenner(), QStringLiteral("a b"));
    EXPECT_EQ(Frame.EdtTrennerCH->text(), QStringLiteral("a\u02FDb"));
    EXPECT_EQ(Z.Meldungen, 4);

    Frame.RBTrennerCR->click();
    // Switching back to the newline option stores the line break pair and raises notice five.
    EXPECT_EQ(Feld->InfoTrenner().FeiertageTrenner(), QStringLiteral("\n\r"));
    EXPECT_FALSE(Frame.PnTrennerCH->Enabled());
    EXPECT_EQ(Z.Meldungen, 5);

    // Written straight into the object, so selecting the special days reloads it without a notice;
    // a separator other than the line break pair ticks the character option.
    Feld->InfoTrenner().SetSondertageTrenner(QStringLiteral(" / "));
    Waehle(tiSondertag);
    EXPECT_EQ(Frame.FLbTrenner->Caption(), QStringLiteral("Mehrere Sondertage am\ngleichen Tag trennen durch:"));
    EXPECT_TRUE(Frame.RBTrennerCH->isChecked());
    EXPECT_EQ(Frame.EdtTrennerCH->text(), QStringLiteral("\u02FD/\u02FD"));
    EXPECT_EQ(Z.Meldungen, 5);
}

TEST_F(FraKalFeldInhaltTest, AppointmentsOfferTheMarkedTextSwitchInsteadOfTheSeparator)
{
    Info(tiWTermin).SetAnzeigen(true);
    Binde();
    Waehle(tiWTermin);
    // Weekly appointments show the marked-text switch in place of the separator panel, and notes
    // show neither. Only the switch click raises a notice.
    EXPECT_TRUE(Frame.PnTrenner->isHidden());
    EXPECT_FALSE(Frame.CBKeinTerminText->isHidden());
    EXPECT_EQ(Frame.CBKeinTerminText->text(), QStringLiteral("Bei farblich markierten Terminen keinen Text ausgeben"));
    Frame.CBKeinTerminText->click();
    EXPECT_TRUE(Info(tiWTermin).KeinTerminText());
    Waehle(tiNotiz);
    EXPECT_TRUE(Frame.PnTrenner->isHidden());
    EXPECT_TRUE(Frame.CBKeinTerminText->isHidden());
    EXPECT_EQ(Z.Meldungen, 1);
}

TEST_F(FraKalFeldInhaltTest, ASpecialCharacterIsOneNotice)
{
    // The dialog instance is freed before and after, so this test neither reuses nor leaves behind
    // a held dialog.
    TDlgSonderzeichen::FreeInstance();
    Info(tiFesttag).SetAnzeigen(true);
    Binde();
    Waehle(tiFesttag);
    Frame.RBTrennerCH->click();
    Frame.EdtTrennerCH->clear();
    // The count is taken after the radio click and the clearing, so only the insert itself is
    // measured.
    const int vorher = Z.Meldungen;
    QString schrift;
    // Runs when the dialog turns modal: it records the font handed in, picks one character and
    // inserts it. The test expects that font to be the object's text font and the insert to raise
    // exactly one notice.
    dialog_test::WhenModal<TDlgSonderzeichen>([&schrift](TDlgSonderzeichen& Dialog) {
        schrift = Dialog.Fontname();
        Dialog.CharListBox1->SetSelChar(QChar(0xB7));
        Dialog.BtnInsert->click();
    });
    Frame.BtnSonderzeichen->OnClick(Frame.BtnSonderzeichen);
    EXPECT_EQ(schrift, Feld->TextFontInfo().Name());
    EXPECT_EQ(Feld->InfoTrenner().FesttageTrenner(), QString(QChar(0xB7)));
    EXPECT_EQ(Z.Meldungen, vorher + 1);
    TDlgSonderzeichen::FreeInstance();
}

TEST_F(FraKalFeldInhaltTest, DirectionAndAlignmentAreStoredAndShown)
{
    Info(tiWoTag).SetAnzeigen(true);
    Info(tiJahresTag).SetAnzeigen(true);
    Info(tiJahresTag).SetAngle(90);
    Info(tiJahresTag).SetAlignmentV(StringAlignmentFar);
    Binde();
    Waehle(tiWoTag);
    // The three direction buttons store 270, 90 and 0, and "Unten" maps to StringAlignmentFar;
    // together that makes four notices. The head direction button is hidden for the weekday.
    Frame.RBRichtNachUnten->click();
    EXPECT_FLOAT_EQ(Info(tiWoTag).Angle(), 270);
    Frame.RBRichtNachOben->click();
    EXPECT_FLOAT_EQ(Info(tiWoTag).Angle(), 90);
    Frame.RBRichtNormal->click();
    EXPECT_FLOAT_EQ(Info(tiWoTag).Angle(), 0);
    Frame.CBVertAusrichtung->setCurrentIndex(Frame.CBVertAusrichtung->findText(QStringLiteral("Unten")));
    Frame.CBVertAusrichtung->OnChange(Frame.CBVertAusrichtung);
    EXPECT_EQ(Info(tiWoTag).AlignmentV(), StringAlignmentFar);
    EXPECT_EQ(Z.Meldungen, 4);
    EXPECT_FALSE(Frame.RBRichtKopf->isVisibleTo(&Frame));

    // Selecting another kind loads its stored angle and alignment without a notice. The alignment
    // group moves to whichever text-info page is current: TSNormal for the day of the year,
    // TSKalWocheMK for the calendar week.
    Waehle(tiJahresTag);
    EXPECT_TRUE(Frame.RBRichtNachOben->isChecked());
    EXPECT_EQ(Frame.CBVertAusrichtung->currentText(), QStringLiteral("Unten"));
    EXPECT_EQ(Frame.GBAusrichtung->parentWidget(), Frame.TSNormal);
    Waehle(tiKalWoche);
    EXPECT_EQ(Frame.PCTextInfos->currentWidget(), Frame.TSKalWocheMK);
    EXPECT_EQ(Frame.GBAusrichtung->parentWidget(), Frame.TSKalWocheMK);
    EXPECT_EQ(Z.Meldungen, 4);
}

TEST_F(FraKalFeldInhaltTest, AnUninstalledFamilyShowsTheHostsAndKeepsTheName)
{
    Info(tiDatum).SetAnzeigen(true);
    Info(tiDatum).SetSArtEigen(true);
    Info(tiDatum).SetSArt(QStringLiteral("Keine Solche Schrift"));
    Binde();
    // A stored family that is not installed is shown as the host's family, while the stored name
    // stays untouched and no notice is raised.
    EXPECT_EQ(Frame.CoBTagSchriftArt->currentText(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(Frame.CoBTagSchriftArt->isEnabled());
    EXPECT_EQ(Info(tiDatum).SArt(), QStringLiteral("Keine Solche Schrift"));
    EXPECT_EQ(Z.Meldungen, 0);

    // Another family keeps the styles shown and does not touch the stored ones.
    Frame.CBTagStyle[0]->click();
    Frame.CoBTagStyle[0]->SetValue(1);
    Frame.CoBTagStyle[0]->OnChange(Frame.CoBTagStyle[0]);
    EXPECT_EQ(Info(tiDatum).SStyle(Farbschema::ftNormal), TFontStyles(fsBold));
    Info(tiDatum).SetSStyle(Farbschema::ftSonntag, TFontStyles(fsItalic));
    Frame.CoBTagSchriftArt->setCurrentIndex(Frame.CoBTagSchriftArt->findText(QStringLiteral("DejaVu Sans")));
    Frame.CoBTagSchriftArt->OnChange(Frame.CoBTagSchriftArt);
    EXPECT_EQ(Info(tiDatum).SArt(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Frame.CoBTagStyle[0]->Value(), 1);
    EXPECT_EQ(Info(tiDatum).SStyle(Farbschema::ftSonntag), TFontStyles(fsItalic));
    EXPECT_EQ(Z.Meldungen, 3);
}

TEST_F(FraKalFeldInhaltTest, ASizeOutOfRangeShowsTheLimits)
{
    Info(tiDatum).SetAnzeigen(true);
    Info(tiDatum).SetSGroesseEigen(true);
    Info(tiDatum).SetSGroesse(12);
    Binde();
    Frame.FITagSchriftGroesse->Edit()->setText(QStringLiteral("3"));
    // Size 3 is refused when leaving the edit. The queued message is answered after event
    // processing; it names the 4,0 to 72,0 range and the stored 12 stays.
    EXPECT_FALSE(InputCanExit(Frame.FITagSchriftGroesse->Edit()));
    auto meldung = dialog_test::AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("zwischen 4,0 und 72,0 liegen!"))) << meldung->Text.toStdString();
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_FLOAT_EQ(Info(tiDatum).SGroesse(), 12.0f);
    EXPECT_EQ(Z.Meldungen, 0);
}

TEST_F(FraKalFeldInhaltTest, FrameLinesAreStoredInTenthsAndDrawnOnTheInnerEdge)
{
    Info(tiDatum).SetAnzeigen(true);
    Binde();
    Frame.PCFeldInhalt->setCurrentIndex(Tab::tabRahmen);
    EXPECT_FALSE(Frame.PnTagRahmenSeite[0]->Enabled());
    // Ticking the left side enables its panel. The colour and the width 0.5 follow, stored as 5.0
    // in tenths, for three notices in all.
    Frame.CBTagRahmen[0]->click();
    EXPECT_TRUE(Info(tiDatum).LinieLinks().Zeigen());
    EXPECT_TRUE(Frame.PnTagRahmenSeite[0]->Enabled());
    Frame.CBxTagRahmen[0]->SetGPColor(0xFFFF0000);
    Frame.CBxTagRahmen[0]->OnChanged(Frame.CBxTagRahmen[0]);
    EXPECT_EQ(Info(tiDatum).LinieLinks().Farbe(), 0xFFFF0000u);
    dialog_test::Change(Frame.FITagRahmen[0], 0.5);
    EXPECT_FLOAT_EQ(Info(tiDatum).LinieLinks().Dicke(), 5.0f);
    EXPECT_EQ(Z.Meldungen, 3);

    // The preview: outer edge 5, inner edge 15 pixels inside the box.
    const QImage bild = Frame.PnTagRahmenVorschau->grab().toImage();
    // Width 0.5 shows as a red band five pixels wide centred on x 15, with white at 12 and 18. The
    // silver box lies 15 pixels in from the top and the right, and the pixel at y 7 is white.
    const int x = 15;
    const int y = bild.height() / 2;
    const QRgb rot = qRgb(255, 0, 0);
    const QRgb weiss = qRgb(255, 255, 255);
    const QRgb silber = qRgb(192, 192, 192);
    for (int dx = -2; dx <= 2; ++dx)
        EXPECT_EQ(bild.pixel(x + dx, y), rot) << dx;
    EXPECT_EQ(bild.pixel(x - 3, y), weiss);
    EXPECT_EQ(bild.pixel(x + 3, y), weiss);
    EXPECT_EQ(bild.pixel(bild.width() / 2, 15), silber);
    EXPECT_EQ(bild.pixel(bild.width() - 16, y), silber);
    EXPECT_EQ(bild.pixel(bild.width() / 2, 7), weiss);

    dialog_test::Change(Frame.FITagRahmen[0], 1.0);
    const QImage breit = Frame.PnTagRahmenVorschau->grab().toImage();
    int rotePixel = 0;
    // Doubling the width to 1.0 gives ten red pixels in columns 6 to 29.
    for (int px = 6; px < 30; ++px)
        rotePixel += breit.pixel(px, y) == rot;
    EXPECT_EQ(rotePixel, 10);
}

// The content page of a week calendar's upper date field.
struct FraDatumsZeileTest : ::testing::Test {
    FraDatumsZeileTest()
    {
        // The date row page is initialised without a font page.
        Frame.InitFrame(kfttDatumOben, nullptr);
        Frame.OnChanged = [this](TObject*) { ++Z.Meldungen; };
        Frame.OnEinhChanged = [this](TObject*) { ++Z.Einheiten; };
        Frame.show();
    }
    TZellInhalte& Oben() const { return Feld->DatOInhalte(); }
    // Binding needs both the calendar and the set being edited, here the upper date contents.
    void Binde() { Frame.SetInfos(Feld.get(), &Oben()); }
    // Calls the list's click handler directly with the row of the kind.
    void Waehle(TWKInhalt Kind) { Frame.CLBInhalteClick(WKInhaltListPos(Kind)); }

    std::unique_ptr<TFeldWochenKal> Feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    TFraDatumsZeileO Frame;
    TZaehler Z;
};

TEST_F(FraDatumsZeileTest, AppointmentsAreOfferedOnlyForVerticalKindsWithDateFieldsOnly)
{
    ASSERT_EQ(Frame.Inhaltsliste->rowCount(), WKInhaltCount);
    // The picture tab never shows on this page.
    EXPECT_FALSE(Frame.PCFeldInhalt->isTabVisible(TFraKalFeldInhalt::tabBildAusr));
    QStandardItem* termine = Frame.Inhaltsliste->item(LPWKTermine);
    EXPECT_EQ(termine->text(), QStringLiteral("Termine"));
    Feld->SetKalenderType(wktWocheHorz);
    // The appointments row is enabled only for the vertical week type with the date-fields-only
    // switch on. WoKalTypeChanged re-evaluates this without a notice.
    Binde();
    EXPECT_FALSE(termine->isEnabled());
    Feld->SetKalenderType(wktWocheVert);
    Feld->SetNurDatumsfeld(true);
    Frame.WoKalTypeChanged();
    EXPECT_TRUE(termine->isEnabled());
    Feld->SetNurDatumsfeld(false);
    Frame.WoKalTypeChanged();
    EXPECT_FALSE(termine->isEnabled());
    EXPECT_EQ(Z.Meldungen, 0);
}

TEST_F(FraDatumsZeileTest, ACountChangeIsAUnitNoticeOnly)
{
    Binde();
    // Counts go to the upper set rather than the calendar, as a unit notice only.
    Frame.FraKalFeldLage->IISpalten->SetValue(10);
    Frame.FraKalFeldLage->IISpalten->OnChangeValue(Frame.FraKalFeldLage->IISpalten);
    EXPECT_EQ(Oben().HorzEinheiten(), 10);
    EXPECT_EQ(Z.Einheiten, 1);
    EXPECT_EQ(Z.Meldungen, 0);
    Oben().SetVertEinheiten(4);
    Frame.UpdateEinheiten();
    EXPECT_EQ(Frame.FraKalFeldLage->IIZeilen->Value(), 4);
    EXPECT_EQ(Z.Einheiten, 1);
}

TEST_F(FraDatumsZeileTest, AFillKindKeepsItsOwnFillEditableWhileUnchecked)
{
    Binde();
    // The Saturday fill kind is unticked, yet its own fill, number 1, stays editable while the
    // other two are disabled. The font tab is hidden and the fill tab shown.
    Waehle(wkiFuellungSa);
    ASSERT_FALSE(Oben().InhaltInfos().Items(wkiFuellungSa).Anzeigen());
    EXPECT_FALSE(Frame.FraTagFuellung[0]->isEnabled());
    EXPECT_TRUE(Frame.FraTagFuellung[1]->isEnabled());
    EXPECT_FALSE(Frame.FraTagFuellung[2]->isEnabled());
    EXPECT_FALSE(Frame.PCFeldInhalt->isTabVisible(TFraKalFeldInhalt::tabSchrift));
    EXPECT_TRUE(Frame.PCFeldInhalt->isTabVisible(TFraKalFeldInhalt::tabFuellung));
    TFillInfo& samstag = Oben().InhaltInfos().Items(wkiFuellungSa).FuellungSa().Fuellung();
    const bool vorher = samstag.DoFill();
    EXPECT_EQ(Frame.FraTagFuellung[1]->CPFuellung->Checked(), vorher);
    // The fill checkbox writes DoFill of the set's Saturday fill with one notice.
    Frame.FraTagFuellung[1]->CPFuellung->CheckBox()->click();
    EXPECT_EQ(samstag.DoFill(), !vorher);
    EXPECT_EQ(Z.Meldungen, 1);

    Waehle(wkiTermine);
    EXPECT_TRUE(Frame.PCFeldInhalt->isTabVisible(TFraKalFeldInhalt::tabRahmen));
    EXPECT_FALSE(Frame.PCFeldInhalt->isTabVisible(TFraKalFeldInhalt::tabFuellung));
}

TEST_F(FraDatumsZeileTest, DateTextFormatsAreStoredInTheSet)
{
    Oben().InhaltInfos().Items(wkiMonat).SetAnzeigen(true);
    Binde();
    Waehle(wkiMonat);
    EXPECT_EQ(Frame.PCTextInfos->currentWidget(), Frame.TSMonat);
    EXPECT_TRUE(Frame.PnMonatName->Enabled());
    // The numeric month format disables the month name panel, and the female name kind disables
    // the order combo. The format, the weekday index 6 and the name kind make three notices.
    Frame.CoBMonatFormat->SetValue(mfZahl);
    Frame.CoBMonatFormat->OnChange(Frame.CoBMonatFormat);
    EXPECT_EQ(Oben().MonatFormat(), mfZahl);
    EXPECT_FALSE(Frame.PnMonatName->Enabled());
    Frame.LUDKWAnzWoTag->SetItemIndex(6);
    EXPECT_EQ(Oben().KWAnzWoTag(), 6);
    Frame.CBNTArten->SetValue(ntaWeibliche);
    Frame.CBNTArten->OnChange(Frame.CBNTArten);
    EXPECT_EQ(Oben().NTArten(), ntaWeibliche);
    EXPECT_FALSE(Frame.CBNTReihenfolge->isEnabled());
    EXPECT_EQ(Z.Meldungen, 3);

    Oben().InhaltInfos().Items(wkiFeiertag).SetAnzeigen(true);
    Binde();
    Waehle(wkiFeiertag);
    EXPECT_FALSE(Frame.PnTrenner->isHidden());
    Frame.RBTrennerCH->click();
    // The holiday separator is stored on the calendar's InfoTrenner, not in the set.
    Tippe(Frame.EdtTrennerCH, QStringLiteral(", "));
    EXPECT_EQ(Feld->InfoTrenner().FeiertageTrenner(), QStringLiteral(", "));
}

}  // namespace
