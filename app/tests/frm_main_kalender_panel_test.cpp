/*
 * Tests of the main window's property panel for calendar, week-calendar, text, notes and picture
 * objects. A test lays an object on the current layer with LegeArt and selects it with Waehle. It
 * then reads the captions of the groups the panel shows through Gezeigt, or drives a frame's
 * inputs through the Waehle and Eingabe overloads, which set a value and then call its change
 * handler. Frame and Gruppe find a group of one property list by class name, so a test can reach
 * the frame the panel built for it. Undo counts and the text of the newest undo step check that a
 * change records one step and that selecting records none. The last tests write and read the
 * record of open group states across every property list.
 */
#include "app/layout_datei.h"
#include "app/tests/frm_main_form_fixture.h"

#include "calendar/fam_planer_infos.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_bilder.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/kal_text.h"
#include "calendar/tag_inhalte.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "controls/panels.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "decoration/tests/stream_fixture.h"
#include "dialogs/calendar/fra_kal_datum_texte.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/calendar/fra_kal_feld_lage.h"
#include "dialogs/calendar/fra_kal_gitter.h"
#include "dialogs/calendar/fra_kal_personen.h"
#include "dialogs/calendar/fra_kal_pla_spalten.h"
#include "dialogs/calendar/fra_obj_kal_bilder.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"
#include "dialogs/calendar/zkw_field_props.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "document/document_state.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "objects/feld_notizen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// The main window after its start-up with the panel expanded, calendar
// objects laid on the page and chosen as the user chooses them.
struct FrmMainKalenderPanelTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // A fatal failure in the base set-up can leave Form unusable, so the click is skipped and
        // the test stops on that failure.
        if (HasFatalFailure())
            return;
        // The panel is opened once here, so every test selects its objects with the property
        // groups on screen.
        Form->BtnOpenEigenschaften->click();
    }
    void TearDown() override
    {
        // The picture test puts an image on the system clipboard, and the clipboard outlives the
        // test, so it is emptied before the base tear-down runs.
        QGuiApplication::clipboard()->clear();
        FrmMainFormTest::TearDown();
    }
    template <class TFeld>
    TFeld* LegeArt()
    {
        // Each object is placed at 300,300 in the first area of the form and then handed to the
        // current layer, which takes ownership through the moved unique_ptr.
        auto feld = std::make_unique<TFeld>(Form->AktBereich1(), nullptr, 300.0f, 300.0f);
        feld->SetWidth(1400);
        feld->SetHeight(900);
        feld->SetIstNeu(false);
        // The cast back to TFeld assumes AddFeld returns the object it was given; the pointer
        // stays owned by the layer and must not be deleted by the test.
        return static_cast<TFeld*>(GetAktLayer()->AddFeld(std::move(feld), nullptr));
    }
    // The list is dereferenced without a check, so Index must name an existing list of the field
    // properties.
    static TFieldPropGroups& Liste(int32_t Index) { return *FieldProps()->PropGrp(Index); }
    static TFieldPropGroup* Gruppe(int32_t ListIndex, const char* Klasse)
    {
        TFieldPropGroups& liste = Liste(ListIndex);
        // IndexOf gives -1 for a class name the list does not hold, and the lookup then returns
        // nullptr instead of reading past the list.
        const int32_t i = liste.IndexOf(QString::fromLatin1(Klasse));
        return i < 0 ? nullptr : liste.Items(i);
    }
    // The property frame of a class, as the panel made it.
    template <class TFrame>
    static TFrame* Frame(int32_t ListIndex, const char* Klasse)
    {
        TFieldPropGroup* gruppe = Gruppe(ListIndex, Klasse);
        // Null comes back both when the group is missing and when its frame is not a TFrame,
        // because dynamic_cast fails in the second case.
        return gruppe ? dynamic_cast<TFrame*>(gruppe->Group()->PropFrame()) : nullptr;
    }
    // The captions of the groups shown, top to bottom.
    static QStringList Gezeigt()
    {
        std::vector<TFraEigenschaft*> gruppen;
        TLumScrollBox* kasten = TFraEigenschaften::Instance()->SBEigenschaften;
        // Only direct children of the scroll box content count as groups, and only those not
        // hidden are kept.
        for (auto* g : kasten->Content()->findChildren<TFraEigenschaft*>(Qt::FindDirectChildrenOnly))
            if (!g->isHidden())
                gruppen.push_back(g);
        // findChildren returns widgets in their child order, which need not match the order on
        // screen, so the groups are sorted by their y position before the captions are read.
        std::sort(gruppen.begin(), gruppen.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QStringList captions;
        for (TFraEigenschaft* g : gruppen)
            captions << g->TxtCaption->text();
        return captions;
    }
    static QString LetzterSchritt()
    {
        // The newest step is the one at UndoCount() - 1; with no steps at all the result is an
        // empty string.
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
    static void Waehle(TDataComboBox* Liste, int32_t Wert)
    {
        Liste->SetValue(Wert);
        // The change handler is called by hand once the value is set, so the frame reacts as it
        // would to a choice made in the list.
        Liste->OnChange(Liste);
    }
    static void Eingabe(TIntInput* Input, int32_t Wert)
    {
        Input->SetValue(Wert);
        // As with the combo box, the value handler is called directly after the value is set.
        Input->OnChangeValue(Input);
    }
    using FrmMainFormTest::Waehle;
};

// Short names for the indexes of the calendar and week-calendar property lists.
constexpr int32_t plKalender = TZKWFieldProps::plKalender;
constexpr int32_t plWochenKal = TZKWFieldProps::plWochenKal;

TEST_F(FrmMainKalenderPanelTest, TheSchoolHolidayOverviewRenamesTheRowsAndHidesMonthNamesAndWeekdays)
{
    auto* kalender = LegeArt<TFeldKalender>();
    Waehle(kalender);
    EXPECT_TRUE(TFraEigenschaften::Instance()->FeldText().startsWith(QStringLiteral("Kalenderfeld (")));
    const QStringList vorher = Gezeigt();
    ASSERT_FALSE(vorher.isEmpty());
    EXPECT_EQ(vorher.front(), QStringLiteral("Angezeigte Informationen"));
    EXPECT_TRUE(vorher.contains(QStringLiteral("Linien in Tagesfeld")));
    // The count is taken after selecting, so the check below sees exactly the one step that the
    // arrangement change adds.
    const int32_t schritte = UndoRedo->UndoCount();

    // Choosing the school-holiday arrangement in the calendar frame's combo box both changes which
    // groups are shown and sets the planner content.
    Waehle(Frame<TFraObjKalender>(plKalender, "TFraObjKalender")->CBDarstArt, ktSchulferien);
    const QStringList gezeigt = Gezeigt();
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Ferienübersicht: Zeilen")));
    EXPECT_FALSE(gezeigt.contains(QStringLiteral("Monatsnamen")));
    EXPECT_FALSE(gezeigt.contains(QStringLiteral("Wochentage")));
    EXPECT_EQ(kalender->KalPlaInfos().KalPlanerInh(), kpiSchulfereien);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("(Kalendertyp geändert)"));
}

TEST_F(FrmMainKalenderPanelTest, StandardValuesAreOneStepAndTheFramesShowThem)
{
    auto* kalender = LegeArt<TFeldKalender>();
    // The type is set before selection, so the panel builds its frames for this arrangement.
    kalender->SetKalenderType(ktMonatSpalte1);
    Waehle(kalender);
    auto* infos = Frame<TFraObjKalender>(plKalender, "TFraObjKalender");
    // An offset of 3 gives the defaults something to reset.
    Eingabe(infos->IIOffset, 3);
    EXPECT_EQ(kalender->MonatOffset(), 3);
    const int32_t schritte = UndoRedo->UndoCount();

    infos->BtnStandard->Click();
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("(Standard-Einstellungen)"));
    // After the defaults, the offset input shows the object's new value rather than the 3 entered
    // before.
    EXPECT_EQ(infos->IIOffset->Value(), kalender->MonatOffset());
    // The defaults keep the calendar's property list as the current one.
    EXPECT_EQ(FieldProps()->PropGrp_Aktuell(), &Liste(plKalender));
    EXPECT_FALSE(Gezeigt().isEmpty());
    // The step keeps the values from before the defaults.
    Form->AcEditUndo->trigger();
    // After undo, the selected object is read through AktFeld rather than the earlier pointer; the
    // assertion stops the test if nothing is selected.
    ASSERT_NE(AktFeld, nullptr);
    EXPECT_EQ(static_cast<TFeldKalender*>(AktFeld)->MonatOffset(), 3);
}

TEST_F(FrmMainKalenderPanelTest, ACalendarTextAlignsBothOfItsMemos)
{
    auto* text = LegeArt<TFeldText>();
    Waehle(text);
    EXPECT_EQ(Gezeigt().front(), QStringLiteral("Angezeigte Informationen"));
    text->TextInfo().SetHorzAlignment(StringAlignmentFar);
    const TAlignment rechts = text->TextInfo().AktHorzAlignment();
    // The check is only telling when the right alignment differs from left justification;
    // otherwise the memos could match without following it.
    ASSERT_NE(rechts, taLeftJustify);
    auto* textInfos = Frame<TFraTextInfos>(TZKWFieldProps::plText, "TFraTextInfos");
    // The handler is called directly below, so the test first makes sure the frame and its handler
    // exist.
    ASSERT_TRUE(textInfos && textInfos->OnTextAusrChanged);
    textInfos->OnTextAusrChanged(textInfos);
    auto* objText = Frame<TFraObjText>(TZKWFieldProps::plText, "TFraObjText");
    EXPECT_EQ(objText->MmFixText->Alignment(), rechts);
    EXPECT_EQ(objText->MmVarText->Alignment(), rechts);
}

TEST_F(FrmMainKalenderPanelTest, TheArrangementDecidesTheGroupsAndWhatTheirFramesOffer)
{
    // The groups that follow the arrangement (the empty-cell and head
    // groups follow the calendar's own answers, checked below).
    const QStringList folgend = {"Familienplaner: Spalten", "Ferien / Urlaube", "Zeit-/Einsatztermine",
                                 "Ressourcen",              "Notizen",          "Bilder",
                                 "Linien in Tagesfeld",     "Monatsnamen",      "Kalenderwochen",
                                 "Wochentage",              "Tagesdatum",       "Gitterlinien / Abstände"};
    // Groups that every arrangement with day cells shows; each case adds its own to this list.
    const QStringList tag = {"Ferien / Urlaube", "Zeit-/Einsatztermine", "Ressourcen",
                             "Notizen",          "Bilder",               "Linien in Tagesfeld",
                             "Tagesdatum",       "Gitterlinien / Abstände"};
    // Sichtbar holds which of the following groups appear; PlanerZeilen is the expected caption of
    // the planner rows group, or nullptr when it is hidden; Abstaende says whether the grid
    // spacing panel and the month-name direction box are enabled; Inhalte says whether every day
    // content item is enabled.
    struct TFall {
        TKalenderType Typ;
        QStringList Sichtbar;
        const char* PlanerZeilen;
        bool Abstaende;
        bool Inhalte;
    };
    const TFall faelle[] = {
        {ktMonatBlock1, tag + QStringList{"Kalenderwochen", "Wochentage"}, nullptr, true, true},
        {ktMonatBlock2, tag + QStringList{"Kalenderwochen", "Wochentage"}, nullptr, true, true},
        {ktMonatSpalte1, tag + QStringList{"Monatsnamen", "Wochentage"}, nullptr, true, true},
        {ktMonateBlock1, tag + QStringList{"Monatsnamen", "Kalenderwochen", "Wochentage"}, nullptr, true, false},
        {ktFamPlaner, tag + QStringList{"Familienplaner: Spalten", "Monatsnamen", "Wochentage"}, nullptr, false,
         true},
        {ktMonPlaner, tag + QStringList{"Monatsnamen", "Wochentage"}, "Monatsplaner: Zeilen", false, true},
        // The free design leaves month names and weekdays as they were.
        {ktDesign, QStringList{"Monatsnamen", "Wochentage"}, nullptr, true, false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(int(fall.Typ));
        // Each case lays a fresh object, so no setting carries over from the previous case.
        auto* kalender = LegeArt<TFeldKalender>();
        kalender->SetKalenderType(fall.Typ);
        Waehle(kalender);
        const QStringList gezeigt = Gezeigt();
        // Only the captions in folgend are compared; other groups may also be shown without
        // failing the case.
        for (const QString& caption : folgend)
            EXPECT_EQ(gezeigt.contains(caption), fall.Sichtbar.contains(caption)) << caption.toStdString();
        TFieldPropGroup* zeilen = Gruppe(plKalender, "TFraKalPlaZeile");
        EXPECT_EQ(zeilen->Visible(), fall.PlanerZeilen != nullptr);
        if (fall.PlanerZeilen) {
            EXPECT_EQ(zeilen->Caption(), QString::fromUtf8(fall.PlanerZeilen));
        }
        EXPECT_EQ(Gruppe(plKalender, "TFraKalLeereZellen")->Visible(), kalender->HatLeereZellen());
        EXPECT_EQ(Gruppe(plKalender, "TFraKalZeilenKoepfe")->Visible(), kalender->HatZeKopf());
        EXPECT_EQ(Gruppe(plKalender, "TFraKalSpaltenKoepfe")->Visible(), kalender->HatSpKopf());
        EXPECT_EQ(Frame<TFraKalGitter>(plKalender, "TFraKalGitter")->PnAbstaende->Enabled(), fall.Abstaende);
        EXPECT_EQ(Frame<TFraKalMonatsnamen>(plKalender, "TFraKalMonatsnamen")->GBRichtung->Enabled(),
                  fall.Abstaende);
        QStandardItemModel* inhalte = Frame<TFraKalFeldInhalt>(plKalender, "TFraKalFeldInhalt")->Inhaltsliste;
        // Item i of the content list stands for TagInhaltReihenfolge[i]. For ktMonateBlock1, with
        // Inhalte false, only the items for tiKomplett, tiDatum and tiZTermin stay enabled.
        for (int32_t i = 0; i < TagInhaltCount; ++i) {
            const TTagInhalt inhalt = TagInhaltReihenfolge[size_t(i)];
            const bool immer = inhalt == tiKomplett || inhalt == tiDatum || inhalt == tiZTermin;
            EXPECT_EQ(inhalte->item(i)->isEnabled(), immer || fall.Inhalte) << i;
        }
        // Selecting records nothing.
        EXPECT_EQ(UndoRedo->UndoCount(), 0);
    }
}

TEST_F(FrmMainKalenderPanelTest, TheWeekCalendarNamesItsDateColumnsAfterItsArrangement)
{
    auto* woche = LegeArt<TFeldWochenKal>();
    // A vertical week with two columns and the date not split left and right, so the date and
    // holiday groups come in outer and inner pairs.
    woche->SetKalenderType(wktWocheVert);
    woche->SetNurDatumsfeld(false);
    woche->SetZweiSpalten(true);
    woche->SetDatLinksRechts(false);
    woche->SetDatRSpalte1(true);
    Waehle(woche);
    QStringList gezeigt = Gezeigt();
    for (const char* caption :
         {"Datumsspalte (außen)", "Datumsspalte (innen)", "Ferien / Urlaub (außen)", "Ferien / Urlaub (innen)"})
        EXPECT_TRUE(gezeigt.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Uhrzeiten")));
    EXPECT_FALSE(gezeigt.contains(QStringLiteral("Linien in Datumsfeld")));

    // Only the date field: one date group and one holiday group remain.
    Waehle(LegeArt<TFeldKalender>());
    // The setting is changed while another object is selected, so the panel reads it when the week
    // calendar is chosen again.
    woche->SetNurDatumsfeld(true);
    Waehle(woche);
    gezeigt = Gezeigt();
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Datumsfeld")));
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Ferien / Urlaub")));
    for (const char* caption : {"Datumsspalte (außen)", "Datumsspalte (innen)", "Ferien / Urlaub (außen)",
                                "Ferien / Urlaub (innen)", "Uhrzeiten", "Linien in Tagesfeld"})
        EXPECT_FALSE(gezeigt.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Linien in Datumsfeld")));
    auto* oben = Frame<TFraKalFeldInhalt>(plWochenKal, "TFraDatumsZeileO");
    auto* unten = Frame<TFraKalFeldInhalt>(plWochenKal, "TFraDatumsZeileU");
    // In the vertical arrangement, the upper date row still offers single appointments.
    EXPECT_TRUE(oben->Inhaltsliste->item(LPWKTermine)->isEnabled());

    // Horizontal weeks take no single appointments in their date rows.
    Waehle(Frame<TFraObjWochenKal>(plWochenKal, "TFraObjWochenKal")->CBDarstArt, wktWocheHorz);
    EXPECT_FALSE(oben->Inhaltsliste->item(LPWKTermine)->isEnabled());
    EXPECT_FALSE(unten->Inhaltsliste->item(LPWKTermine)->isEnabled());
    gezeigt = Gezeigt();
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Datumszeile (oben)")));
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Linien in Tagesfeld")));
    EXPECT_FALSE(gezeigt.contains(QStringLiteral("Linien in Datumsfeld")));
}

TEST_F(FrmMainKalenderPanelTest, TheDayCellFramesShareTheirUnitsAndThePlannerColumnsTheirCount)
{
    auto* kalender = LegeArt<TFeldKalender>();
    kalender->SetKalenderType(ktFamPlaner);
    // Four planner columns set before selection, so the insert below has a known count to grow
    // from.
    kalender->FamPlaInfos().SetCount(4);
    Waehle(kalender);
    const int32_t schritte = UndoRedo->UndoCount();

    auto* ferien = Frame<TFraKalFeldFerien>(plKalender, "TFraKalFeldFerien");
    // Two more than the current count, so the input holds a value that differs from what every
    // frame showed before.
    const int32_t spalten = kalender->HorzEinheiten() + 2;
    // The units are entered in the holiday frame's position input; the content, persons and
    // resource frames must show the same value afterwards.
    Eingabe(ferien->FraKalFeldLage->IISpalten, spalten);
    EXPECT_EQ(kalender->HorzEinheiten(), spalten);
    EXPECT_EQ(Frame<TFraKalFeldInhalt>(plKalender, "TFraKalFeldInhalt")->FraKalFeldLage->IISpalten->Value(), spalten);
    EXPECT_EQ(Frame<TFraKalPersonen>(plKalender, "TFraKalPersonen")->FraKalFeldLage->IISpalten->Value(), spalten);
    EXPECT_EQ(Frame<TFraKalRessourcen>(plKalender, "TFraKalRessourcen")->FraKalFeldLage->IISpalten->Value(), spalten);
    // The shared units are changed by one undo step, not one step per frame.
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("(Tagesfeld-Einheiten geändert)"));

    auto* planer = Frame<TFraKalPlaSpalten>(plKalender, "TFraKalPlaSpalten");
    auto* infos = Frame<TFraObjKalender>(plKalender, "TFraObjKalender");
    // Inserting a planner column grows the count from 4 to 5, and the count input follows.
    planer->BtnFPSpalteInsert->click();
    EXPECT_EQ(kalender->FamPlaInfos().Count(), 5);
    EXPECT_EQ(infos->IIFPSpalten->Value(), 5);
    Eingabe(infos->IIFPSpalten, 3);
    // Lowering the count to 3 caps the input for choosing a single planner column at 3.
    EXPECT_EQ(planer->IIFPSpalte->Max(), 3);
}

TEST_F(FrmMainKalenderPanelTest, TheTwoFramesOfADateRowShareItsUnits)
{
    auto* woche = LegeArt<TFeldWochenKal>();
    woche->SetKalenderType(wktWocheHorz);
    // The upper date row is switched on, so its holiday and date frames are shown.
    woche->SetZeigeDatOZeile(true);
    Waehle(woche);
    const int32_t schritte = UndoRedo->UndoCount();
    auto* ferien = Frame<TFraKalFeldFerien>(plWochenKal, "TFraFerienOben");
    auto* datum = Frame<TFraKalFeldInhalt>(plWochenKal, "TFraDatumsZeileO");
    // One more unit than the holiday frame shows, so the date frame's change can be seen.
    const int32_t spalten = ferien->FraKalFeldLage->IISpalten->Value() + 1;
    Eingabe(ferien->FraKalFeldLage->IISpalten, spalten);
    EXPECT_EQ(datum->FraKalFeldLage->IISpalten->Value(), spalten);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("(Datums-/Tagesfeld-Einheiten geändert)"));
}

TEST_F(FrmMainKalenderPanelTest, ANotesObjectShowsItsOwnGroups)
{
    Waehle(LegeArt<TFeldNotizen>());
    // A notes object shows exactly these groups, in this order from the top, and none of the
    // calendar groups.
    EXPECT_EQ(Gezeigt(), (QStringList{"Eigenschaften", "Textformatierung", "Schrifteffekte", "Schrift",
                                      "Rahmen + Füllung", "Objektschatten", "Lage + Größe", "Einrastpunkt"}));
    EXPECT_EQ(FieldProps()->PropGrp_Aktuell(), &Liste(TZKWFieldProps::plNotizen));
    // Selecting a notes object records no undo step.
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

TEST_F(FrmMainKalenderPanelTest, ThePasteButtonsFollowTheClipboardOnlyWhileCalendarPicturesAreShown)
{
    auto* bilder = LegeArt<TFeldKalBilder>();
    // One picture at index 0 gives the frame content for its paste buttons to act on.
    bilder->SetBilder(0, std::make_unique<TFeldBild>(nullptr, nullptr, 0, 0));
    // The clipboard is emptied before selecting, so the paste buttons start from an empty
    // clipboard.
    QGuiApplication::clipboard()->clear();
    Waehle(bilder);
    EXPECT_EQ(Gezeigt().front(), QStringLiteral("Bilder/Grafiken"));
    auto* frame = Frame<TFraObjKalBilder>(TZKWFieldProps::plKalBilder, "TFraObjKalBilder");
    EXPECT_FALSE(frame->BtnPaste->Buttons(1)->Enabled);

    QImage bild(8, 8, QImage::Format_ARGB32);
    bild.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(bild);
    // Processing events lets the clipboard's change notice reach the frame before its buttons are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->BtnPaste->Buttons(0)->Enabled);
    EXPECT_TRUE(frame->BtnPaste->Buttons(1)->Enabled);
    EXPECT_TRUE(frame->BtnPaste->Buttons(11)->Enabled);

    // With another object selected the picture groups are not shown, so the cleared clipboard
    // leaves button 1 enabled.
    Waehle(LegeArt<TFeldKalender>());
    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->BtnPaste->Buttons(1)->Enabled);
}

// Every group of the seventeen lists with open states of its own.
QByteArray Datensatz()
{
    // The five lists after the registry's lists, each given as its group class names in order.
    const std::vector<std::vector<const char*>> kalenderListen = {
        {"TFraObjKalBilder", "TFraRahmenFuellung", "TFraSchatten", "TFraLageGroesse", "TFraEinrastpunkt"},
        {"TFraObjNotizen", "TFraTextInfos", "TFraSchriftEffekte", "TFraSchrift", "TFraRahmenFuellung", "TFraSchatten",
         "TFraLageGroesse", "TFraEinrastpunkt"},
        {"TFraObjText", "TFraTextInfos", "TFraSchriftEffekte", "TFraSchrift", "TFraRahmenFuellung", "TFraSchatten",
         "TFraLageGroesse", "TFraEinrastpunkt"},
        {"TFraObjKalender", "TFraKalPlaSpalten", "TFraKalPlaZeile", "TFraKalFeldInhalt", "TFraKalFeldFerien",
         "TFraKalPersonen", "TFraKalRessourcen", "TFraKalTagNotizen", "TFraKalBilder", "TFraKalLinienTag",
         "TFraKalMonatsnamen", "TFraKalKalenderWochen", "TFraKalWochentage", "TFraKalTagesdatum",
         "TFraKalLeereZellen", "TFraKalGitter", "TFraKalZeilenKoepfe", "TFraKalSpaltenKoepfe", "TFraSchrift",
         "TFraRahmenFuellung", "TFraSchatten", "TFraLageGroesse", "TFraEinrastpunkt"},
        {"TFraObjWochenKal", "TFraDatumsZeileO", "TFraDatumsZeileU", "TFraFerienOben", "TFraFerienUnten",
         "TFraWoKalUhrzeiten", "TFraWoKalLinienTag", "TFraWoKalLinienDatum", "TFraWoKalTermine", "TFraWoKalGitter",
         "TFraSchrift", "TFraRahmenFuellung", "TFraSchatten", "TFraLageGroesse", "TFraEinrastpunkt"},
    };
    // For each group the record holds true, the group's name and its open flag; false closes a
    // list.
    return Written([&](TWriter& w) {
        int32_t n = 0;
        // The first lists are read from the registry in index order, using each group's own name.
        for (int32_t i = 0; i < TFieldProps::PropGrpCount; ++i) {
            const TFieldPropGroups& liste = *FieldProps()->PropGrp(i);
            for (int32_t j = 0; j < liste.Count(); ++j) {
                w.WriteBoolean(true);
                w.WriteString(liste.Items(j)->Group()->Name());
                // n counts across every list, so the 3rd, 6th, 9th group and so on are written as
                // open.
                w.WriteBoolean(++n % 3 == 0);
            }
            w.WriteBoolean(false);
        }
        for (const auto& liste : kalenderListen) {
            for (const char* name : liste) {
                w.WriteBoolean(true);
                w.WriteString(QString::fromLatin1(name));
                w.WriteBoolean(++n % 3 == 0);
            }
            w.WriteBoolean(false);
        }
    });
}

TEST_F(FrmMainKalenderPanelTest, TheRecordOfSeventeenListsComesBackByteForByte)
{
    // The record below only fits when the registry holds as many lists as the stored state
    // expects.
    ASSERT_EQ(FieldProps()->ListCount(), TEigenschaftenZustand::ListenAnzahl);
    const QByteArray datensatz = Datensatz();
    // Reading must use the whole record, so the bytes consumed equal its size.
    EXPECT_EQ(ReadFrom(datensatz, [](TReader& r) { EigenschaftenLesen(r); }), datensatz.size());
    // Writing the state read back gives the same bytes, so every group keeps its open flag.
    EXPECT_EQ(Written([](TWriter& w) { EigenschaftenSchreiben(w); }), datensatz);
}

TEST_F(FrmMainKalenderPanelTest, AGridGroupClosedForCalendarsStaysClosedForCalendarsOnlyInAFreshRun)
{
    auto* kalender = LegeArt<TFeldKalender>();
    auto* woche = LegeArt<TFeldWochenKal>();
    TFieldPropGroup* gitter = Gruppe(plKalender, "TFraKalGitter");
    TFieldPropGroup* woGitter = Gruppe(plWochenKal, "TFraWoKalGitter");
    Waehle(kalender);
    // Opening and then closing leaves the calendar grid group closed, while the week grid group
    // below is left open.
    gitter->Group()->GrpFrame()->FrameOpen();
    gitter->Group()->GrpFrame()->FrameClose();
    Waehle(woche);
    woGitter->Group()->GrpFrame()->FrameOpen();
    EXPECT_FALSE(gitter->Open());
    EXPECT_TRUE(woGitter->Open());
    const QByteArray datensatz = Written([](TWriter& w) { EigenschaftenSchreiben(w); });

    // A new run starts before the record is read, as on the next start of the program.
    NeuerLauf();
    // Opened in this run before the file is read.
    Gruppe(plKalender, "TFraKalGitter")->SetOpen(true);
    EXPECT_EQ(ReadFrom(datensatz, [](TReader& r) { EigenschaftenLesen(r); }), datensatz.size());
    EXPECT_FALSE(Gruppe(plKalender, "TFraKalGitter")->Open());
    EXPECT_TRUE(Gruppe(plWochenKal, "TFraWoKalGitter")->Open());
    // After the new run the written record matches the one saved before it.
    EXPECT_EQ(Written([](TWriter& w) { EigenschaftenSchreiben(w); }), datensatz);
}

}  // namespace
