/*
 * Tests the main window's insert commands and the dialog commands tied to them. SetUp wraps the
 * new-object-mode hook so every mode switch is recorded in Modi and then passed on to the hook
 * that was there before. Einfuegeaktionen finds the insert commands by their "FeldTyp" property,
 * and Haken counts how many of them are checked. The tests cover which command selects which kind
 * and cursor, graphic text with and without graphic fonts, and commands that are switched on by
 * their dialog hooks. They also cover the auto-update entry, adding a single appointment, and the
 * area layout dialog's captions and font.
 */
#include "dialogs/common/dlg_bereich_layout.h"
#include "app/frm_main_einfuegen.h"
#include "app/graphic_font_hooks.h"
#include "app/tests/frm_main_anordnen_fixture.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/fill/bereich_fill_frame.h"
#include "dialogs/editors/text/bereich_font_frame.h"
#include "dialogs/editors/text/dlg_graphic_fonts.h"
#include "dialogs/editors/text/dlg_graphics_font_verw.h"
#include "testing/test_env.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar_data/termin_gruppen.h"
#include "document/undo_redo.h"
#include "platform/vcl/string_list.h"
#include "text/graphic_font.h"

#include <QFileDialog>
#include <QImage>
#include <QMenu>

namespace {

struct FrmMainEinfuegenTest : FrmMainBefehleTest {
    // One recorded call of the new-object-mode hook: the object kind and the cursor number it was
    // given.
    struct TModus {
        TFeldType Typ;
        int32_t Cursor;
    };
    // Filled in call order by the wrapper from SetUp. Tests clear it before each trigger, so its
    // size tells how many mode switches that one command caused.
    std::vector<TModus> Modi;

    // Records each switch of the new-object mode on its way to the
    // window's own.
    void SetUp() override
    {
        FrmMainBefehleTest::SetUp();
        // The hook installed by the base SetUp is captured by value as echt. The wrapper records
        // the call first and then forwards it. If no hook was installed, it only records. If a
        // test replaces the hook, as the no-mode test does, nothing is recorded at all.
        MainHooks().NeuesFeldSetzen = [this, echt = MainHooks().NeuesFeldSetzen](TFrmMain& F, TFeldType Typ,
                                                                                 int32_t Cursor) {
            Modi.push_back({Typ, Cursor});
            if (echt)
                echt(F, Typ, Cursor);
        };
    }
    void TearDown() override
    {
        // Several tests install lambdas that capture their own locals by reference. All dialog
        // hooks are reset to their defaults before the base teardown so none of them can be called
        // once the test's frame is gone.
        DialogHooks() = TDialogHooks();
        FrmMainBefehleTest::TearDown();
    }
    // Any child action of the window that carries a valid "FeldTyp" property counts as an insert
    // command, whether or not it is enabled or visible.
    std::vector<QAction*> Einfuegeaktionen() const
    {
        std::vector<QAction*> liste;
        for (QAction* action : Form->findChildren<QAction*>())
            if (action->property("FeldTyp").isValid())
                liste.push_back(action);
        return liste;
    }
    // Adds each isChecked() as 0 or 1. A result of 1 means exactly one insert command carries the
    // mark.
    int Haken() const
    {
        int n = 0;
        for (QAction* action : Einfuegeaktionen())
            n += action->isChecked();
        return n;
    }
};

// The area dialog's frames, keeping the captions they are given.
class TSchriftRahmen : public TBereichFontFrame {
public:
    // Owns its widget, so the dialog can place it without any further setup.
    QWidget* Widget() override { return &FWidget; }
    void SetInfos(TFontInfo&, const TFontInfo&, bool, const QString&, const QString&) override {}
    // Keeps both captions so the area-dialog test can read back what SetBereichLayoutTexte passed
    // in.
    void SetParentCaptions(const QString& RB, const QString& Btn) override
    {
        FRB = RB;
        FBtn = Btn;
    }
    QString RBFontParentCaption() const override { return FRB; }
    QString BtnBereichCaption() const override { return FBtn; }
    // Always reports the area's own font, so this frame never asks for the page's font.
    bool UseParentFont() const override { return false; }

private:
    QWidget FWidget;
    QString FRB;
    QString FBtn;
};

// Fill frame that does nothing and only supplies a widget, letting the area dialog be built
// without the real fill editor.
class TFuellRahmen : public TBereichFillFrame {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetTitle(const QString&) override {}
    void SetFillInfo(const TFillInfo&, bool, TLayoutBereich*) override {}
    void GetFillInfo(TLayoutBereich&) override {}
    void FreeFillInfo() override {}

private:
    QWidget FWidget;
};

}  // namespace

// Each insert command must choose exactly its object kind and cursor number, mark only itself, and
// take the mark from the arrow. The arrow in turn clears every mark and returns to no kind and the
// default cursor.
TEST_F(FrmMainEinfuegenTest, EachInsertCommandChoosesItsKindAndCursor)
{
    struct TFall {
        QAction* Action;
        TFeldType Typ;
        int32_t Cursor;
    };
    const TFall faelle[] = {
        {Form->AcFelderText, ftText, 301},           {Form->AcFelderBild, ftBild, 303},
        {Form->AcFelderFlaeche, ftFlaeche, 304},     {Form->AcFelderForm, ftForm, 305},
        {Form->AcFelderLinie, ftLinie, 306},         {Form->AcFelderGrafik, ftGrafik, 307},
        {Form->AcFelderObjekt, ftObjekt, 308},       {Form->AcFelderRahmen, ftDynRahmen, 309},
        {Form->AcFelderKalender, ftKalender, 310},   {Form->AcFelderKalBilder, ftKalBilder, 311},
        {Form->AcFelderStrichcode, ftStrichCode, 313}, {Form->AcFelderWochenKal, ftWochenKal, 314},
        {Form->AcFelderNotizen, ftNotizen, 315},     {Form->AcFelderMengentext, ftMengenText, 316},
        {Form->AcFelderShape, ftShape, 317},         {Form->AcFelderPassepartout, ftPassepartout, 324},
    };
    // The window must hold exactly one insert command more than the table lists.
    EXPECT_EQ(Einfuegeaktionen().size(), std::size(faelle) + 1);
    for (const TFall& fall : faelle) {
        Modi.clear();
        // The command is enabled first, because QAction::trigger does nothing on a disabled
        // action.
        fall.Action->setEnabled(true);
        fall.Action->trigger();
        // A single recorded switch per command. The action's text is printed on failure to show
        // which entry of the table broke.
        ASSERT_EQ(Modi.size(), 1u) << fall.Action->text().toStdString();
        EXPECT_EQ(Modi[0].Typ, fall.Typ);
        EXPECT_EQ(Modi[0].Cursor, fall.Cursor);
        EXPECT_EQ(Form->NeuesFeld(), fall.Typ);
        EXPECT_TRUE(fall.Action->isChecked());
        EXPECT_EQ(Haken(), 1);
        // Choosing any kind of object takes the mark away from the arrow, which stands for "no new
        // object".
        EXPECT_FALSE(Form->AcFelderPfeil->isChecked());
    }
    // The same command again keeps its mark.
    Form->AcFelderText->trigger();
    EXPECT_TRUE(Form->AcFelderText->isChecked());

    // The arrow ends the new-object mode: all insert marks go, both the arrow action and its
    // button are checked, and the screen cursor returns to crDefault.
    Form->AcFelderPfeil->trigger();
    EXPECT_EQ(Haken(), 0);
    EXPECT_TRUE(Form->AcFelderPfeil->isChecked());
    EXPECT_TRUE(Form->BtnFelderPfeil->isChecked());
    EXPECT_EQ(Form->NeuesFeld(), ftKeins);
    EXPECT_EQ(ScreenCursorNumber(), crDefault);
}

// When the new-object-mode hook is removed, triggering a command does not switch the mode. The
// command's mark is then withdrawn, and the arrow keeps its mark.
TEST_F(FrmMainEinfuegenTest, WithoutTheNewObjectModeTheMarksStay)
{
    MainHooks().NeuesFeldSetzen = nullptr;
    Form->AcFelderText->setEnabled(true);
    Form->AcFelderText->trigger();
    EXPECT_FALSE(Form->AcFelderText->isChecked());
    EXPECT_TRUE(Form->AcFelderPfeil->isChecked());
}

// With the pool as loaded at start-up, the font "Zeitkorb Verlauf" is among its names. The
// graphic-text command then starts the mode straight away, without the "no graphic fonts" message.
TEST_F(FrmMainEinfuegenTest, TheShippedGraphicFontIsListedAndTheGraphicTextCommandTakesIt)
{
    ASSERT_TRUE(GraphicsFontsPool);
    TStringList namen;
    GraphicsFontsPool->FillStrings(namen);
    EXPECT_NE(namen.IndexOf(QStringLiteral("Zeitkorb Verlauf")), -1);
    Form->AcFelderGrafikText->setEnabled(true);
    Form->AcFelderGrafikText->trigger();
    EXPECT_EQ(Anzahl(QStringLiteral("Keine Grafik-Schriften gefunden!")), 0);
    ASSERT_EQ(Modi.size(), 1u);
    EXPECT_EQ(Modi[0].Typ, ftGrafikText);
    EXPECT_TRUE(Form->AcFelderGrafikText->isChecked());
}

TEST_F(FrmMainEinfuegenTest, AGraphicTextWithoutGraphicFontsOffersToMakeOne)
{
    // A machine whose graphic fonts are all gone.
    ASSERT_TRUE(GraphicsFontsPool);
    // Emptying the pool makes the graphic-text command find no font.
    GraphicsFontsPool->ClearFonts();
    // First without the fonts dialog, which the start-up provides.
    DialogHooks().GrafikSchriften = nullptr;
    // DialogBefehlePruefen re-reads the hooks. It must run after each hook change, or the no-font
    // dialog keeps the buttons it had before.
    Form->DialogBefehlePruefen();
    Form->AcFelderGrafikText->setEnabled(true);
    Form->AcFelderGrafikText->trigger();
    // Without fonts, the mode is not switched, the command stays unmarked and the window keeps
    // ftKeins.
    EXPECT_TRUE(Modi.empty());
    EXPECT_FALSE(Form->AcFelderGrafikText->isChecked());
    EXPECT_EQ(Form->NeuesFeld(), ftKeins);
    ASSERT_EQ(Anzahl(QStringLiteral("Keine Grafik-Schriften gefunden!")), 1);
    // The message is expected to hold six lines.
    EXPECT_EQ(Dialoge.back().Zeilen.size(), 6);
    // Without the fonts dialog only "Schließen" is offered.
    ASSERT_EQ(Form->DlgNoGraphicFont->DlgButtons().Count(), 1);
    EXPECT_EQ(Form->DlgNoGraphicFont->DlgButtons().Items(0)->Caption, QStringLiteral("Schließen"));

    // With it, the second button opens it.
    int geoeffnet = 0;
    DialogHooks().GrafikSchriften = [&] { ++geoeffnet; };
    Form->DialogBefehlePruefen();
    // The dialog result 2 stands for the second button, which is the one that opens the font list
    // through the hook.
    OnDialogAusfuehren = [](TExtDialog&) { return 2; };
    Form->AcFelderGrafikText->trigger();
    EXPECT_EQ(Form->DlgNoGraphicFont->DlgButtons().Count(), 2);
    EXPECT_EQ(geoeffnet, 1);
    // Opening the font list does not start the mode, because the pool is still empty at that
    // point.
    EXPECT_TRUE(Modi.empty());
}

TEST_F(FrmMainEinfuegenTest, AGraphicFontMadeInTheFontListIsThenUsedForGraphicText)
{
    ASSERT_TRUE(GraphicsFontsPool);
    GraphicsFontsPool->ClearFonts();
    // Installs the real graphic-font hooks so the font-list command is enabled and opens the list
    // and editor dialogs.
    InitGraphicFontHooks();
    Form->DialogBefehlePruefen();
    ASSERT_TRUE(Form->AcVerwGraphicFonts->isEnabled());
    const QString folder = zk::testing::MakeTestDir(QStringLiteral("grafikschrift-bilder")) + u'/';
    QStringList bilder;
    // Three 20 × 30 red images are written as c, a and b, in that order, into a fresh test folder.
    for (const char* name : {"c.png", "a.png", "b.png"}) {
        QImage image(20, 30, QImage::Format_ARGB32);
        image.fill(Qt::red);
        bilder << folder + QString::fromUtf8(name);
        image.save(bilder.back(), "PNG");
    }
    const QString datei = GraphicFontsPath() + QStringLiteral("Test.ubf");
    QString gewaehlt;
    // Each WhenModal handler is registered before the action that opens its dialog. The list
    // handler waits for the trigger further down, the editor handler for BtnNeu, and the file
    // dialog handler for BtnUebernehmen.
    dialog_test::WhenModal<TDlgGraphicsFontVerw>([&](TDlgGraphicsFontVerw& Liste) {
        EXPECT_EQ(Liste.LBSchriften->Count(), 0);
        EXPECT_FALSE(Liste.BtnAendern->isEnabled());
        dialog_test::WhenModal<TDlgGraphicFonts>([&](TDlgGraphicFonts& Editor) {
            // The editor gets all three images for its characters, starting at character 0.
            Editor.SetMultiChars(bilder, 0);
            dialog_test::WhenModal<QFileDialog>([&](QFileDialog& Dateien) {
                Dateien.selectFile(datei);
                // The file dialog is accepted directly, and synchronously, with the chosen
                // Test.ubf path.
                QMetaObject::invokeMethod(&Dateien, "accept", Qt::DirectConnection);
            });
            Editor.BtnUebernehmenClick();
        });
        Liste.BtnNeu->click();
        // After the new font is made, the list's current row names it. If no row is current,
        // gewaehlt stays empty and the check below fails.
        if (Liste.LBSchriften->currentRow() >= 0)
            gewaehlt = Liste.LBSchriften->ItemText(Liste.LBSchriften->currentRow());
        Liste.BtnSchliessen->click();
    });
    Form->AcVerwGraphicFonts->trigger();
    EXPECT_EQ(gewaehlt, QStringLiteral("Test"));
    ASSERT_TRUE(QFile::exists(datei));
    // A pool built anew must read the font back from the saved file. Its character 0 must hold the
    // bytes of a.png, although c.png was passed first.
    TGraphicsFontsPool neu;
    ASSERT_NE(neu.FindFont(QStringLiteral("Test")), nullptr);
    ASSERT_NE(neu.FindFont(QStringLiteral("Test"))->CharInfos(0), nullptr);
    EXPECT_EQ(neu.FindFont(QStringLiteral("Test"))->CharInfos(0)->Stream().Bytes(),
              zk::testing::ReadFileBytes(folder + QStringLiteral("a.png")));

    // The graphic-text command now starts a new object.
    Form->AcFelderGrafikText->setEnabled(true);
    Form->AcFelderGrafikText->trigger();
    EXPECT_EQ(Anzahl(QStringLiteral("Keine Grafik-Schriften gefunden!")), 0);
    ASSERT_EQ(Modi.size(), 1u);
    EXPECT_EQ(Modi[0].Typ, ftGrafikText);
    // The hooks are undone and the file is removed so later tests see the fonts as they were.
    DoneGraphicFontHooks();
    QFile::remove(datei);
}

// Each dialog command is enabled only while its hook is set. The holiday, repeating-appointment
// and persons commands hand their hooks the layout's calendar or the right appointment group.
TEST_F(FrmMainEinfuegenTest, TheDialogCommandsFollowTheirHooks)
{
    // Empty hooks: the commands are off. (The start-up sets the data
    // dialogs' hooks.)
    DialogHooks() = TDialogHooks();
    Form->DialogBefehlePruefen();
    for (QAction* action : {Form->AcLayoutSeite, Form->AcLayoutFarbschema, Form->AcLayoutFeiertage,
                            Form->AcLayoutSprachen, Form->AcVerwGraphicFonts, Form->MIGrundOrte})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // The persons entry is found by its object name, so the check below also fails if the entry is
    // missing.
    auto* personen = Form->findChild<QAction*>(QStringLiteral("MIVerwPersonen"));
    ASSERT_NE(personen, nullptr);
    EXPECT_FALSE(personen->isEnabled());

    // The holiday choice: a change recomputes the appointments.
    int feiertage = 0;
    // The hook must receive the layout's own calendar. Returning true reports a change, which is
    // what makes the window mark the layout as changed.
    DialogHooks().FeiertageWahl = [&](TLayoutKalender& K) {
        EXPECT_EQ(&K, Form->LayoutKalender());
        ++feiertage;
        return true;
    };
    std::vector<TTerminGruppe*> gruppen;
    DialogHooks().TermineWieder = [&](TTerminGruppe* G) { gruppen.push_back(G); };
    DialogHooks().Personen = [&](TTerminGruppe* G) { gruppen.push_back(G); };
    Form->DialogBefehlePruefen();
    EXPECT_TRUE(Form->AcLayoutFeiertage->isEnabled());
    EXPECT_TRUE(personen->isEnabled());
    // Cleared first so that the check after the trigger shows the holiday command set the flag.
    LayoutGeaendert = false;
    Form->AcLayoutFeiertage->trigger();
    EXPECT_EQ(feiertage, 1);
    EXPECT_TRUE(LayoutGeaendert);

    Form->findChild<QAction*>(QStringLiteral("MIVerwWTermine"))->trigger();
    personen->trigger();
    ASSERT_EQ(gruppen.size(), 2u);
    // The repeating-appointment command passes the calendar's own group, while the persons command
    // passes the current global group AktTerminGruppe.
    EXPECT_EQ(gruppen[0], Form->LayoutKalender()->TerminGruppe());
    EXPECT_EQ(gruppen[1], AktTerminGruppe);
}

TEST_F(FrmMainEinfuegenTest, TheAutomaticUpdateEntrySetsTheFlag)
{
    // The global flag is saved and put back at the end so that later tests are not affected.
    const bool vorher = DlgAutoUpdate;
    // Unchecked first, so the first trigger checks the entry and sets the flag. The second trigger
    // clears both.
    Form->MIGrundAutoUpdate->setChecked(false);
    Form->MIGrundAutoUpdate->trigger();
    EXPECT_TRUE(DlgAutoUpdate);
    Form->MIGrundAutoUpdate->trigger();
    EXPECT_FALSE(DlgAutoUpdate);
    DlgAutoUpdate = vorher;
}

TEST_F(FrmMainEinfuegenTest, AnAddedAppointmentSwitchesOnTheObjectsSingleAppointments)
{
    // A calendar object with its single-appointment display turned off, added to the current layer
    // and chosen.
    auto neu = std::make_unique<TFeldKalender>(Form->AktBereich1(), nullptr, 100.0f, 100.0f);
    neu->SetIstNeu(false);
    TFeldBasis* kalender = GetAktLayer()->AddFeld(std::move(neu), nullptr);
    TTagInhaltInfo& termine = static_cast<TFeldKalender*>(kalender)->TagInhaltInfos().Items(tiETermin);
    termine.SetAnzeigen(false);
    Waehle(kalender);
    // The start-up must have installed the main window's single-appointment hook.
    ASSERT_TRUE(MainHooks().EinzelterminHinzufuegen);

    // The dialog missing or adding nothing: nothing changes.
    DialogHooks().TerminEinzel = nullptr;
    // With no dialog hook, the call must leave the display and the layout alone. The checks after
    // the next call cover both cases.
    MainHooks().EinzelterminHinzufuegen(*Form);
    std::vector<TTerminGruppe*> gruppen;
    // A dialog that adds nothing returns false. The group it received is still recorded.
    DialogHooks().TerminEinzel = [&](TTerminGruppe* G, TDateTime) {
        gruppen.push_back(G);
        return false;
    };
    LayoutGeaendert = false;
    MainHooks().EinzelterminHinzufuegen(*Form);
    EXPECT_FALSE(termine.Anzeigen());
    EXPECT_FALSE(LayoutGeaendert);

    // An added appointment: shown from now on, with its undo step.
    DialogHooks().TerminEinzel = [&](TTerminGruppe* G, TDateTime) {
        gruppen.push_back(G);
        return true;
    };
    // Only an added appointment turns the display on, marks the layout changed and pushes one undo
    // step. Both dialog calls got AktTerminGruppe, and the second is checked.
    const int32_t schritte = UndoRedo->UndoCount();
    MainHooks().EinzelterminHinzufuegen(*Form);
    EXPECT_TRUE(termine.Anzeigen());
    EXPECT_TRUE(LayoutGeaendert);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    ASSERT_EQ(gruppen.size(), 2u);
    EXPECT_EQ(gruppen[1], AktTerminGruppe);
}

TEST_F(FrmMainEinfuegenTest, TheAreaDialogSpeaksOfTheAreaAndItsPage)
{
    // The dialog is built directly with the two frames from this file.
    TDlgBereichLayout dialog(std::make_unique<TSchriftRahmen>(), std::make_unique<TFuellRahmen>());
    TLayoutBereich* bereich = Form->AktBereich1();
    ASSERT_NE(bereich, nullptr);
    // SetBereichLayoutTexte names the area in the title, for example "Layout-Infos zum " + name +
    // ":". It tells the font frame that the parent is the page.
    TFrmMain::SetBereichLayoutTexte(&dialog, bereich);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Layout-Infos zum ") + bereich->Name() + QLatin1Char(':'));
    EXPECT_EQ(dialog.FraSchrift()->RBFontParentCaption(), QStringLiteral("wie Seite"));
    EXPECT_EQ(dialog.FraSchrift()->BtnBereichCaption(), QStringLiteral("Übernehme Schrift der Seite"));
}

// With the editors' frames registered the area command edits the area's
// own font through the font page; "Verwerfen" leaves it as it was.
TEST_F(FrmMainEinfuegenTest, TheAreaCommandSetsTheAreasOwnFontThroughTheFontPage)
{
    // The shared dialog instance is freed so that the dialog opened next is created with the
    // frames registered below. The same is done at the end so later tests build it afresh.
    TDlgBereichLayout::FreeInstance();
    RegisterBereichFontFrame();
    RegisterBereichFillFrame();
    TLayoutBereich* bereich = Form->AktBereich1();
    ASSERT_NE(bereich, nullptr);
    // The area starts by using the page font, so choosing its own font is a visible change.
    bereich->SetUseParentFont(true);
    // First discard, then accept. Discarding must keep the page font and add no undo step.
    // Accepting must switch to the area's own font with exactly one step.
    for (const bool yes : {false, true}) {
        const int32_t undo = UndoRedo->UndoCount();
        dialog_test::WhenModal<TDlgBereichLayout>([yes](TDlgBereichLayout& Dialog) {
            // The cast succeeds only if the registered editor frame was used, not the stand-alone
            // frames of the other test.
            auto* page = dynamic_cast<TFraBereichSchrift*>(Dialog.FraSchrift());
            ASSERT_NE(page, nullptr);
            TFraSchrift* frame = page->Frame();
            EXPECT_EQ(frame->RBFontParent->text(), QStringLiteral("wie Seite"));
            frame->RBFontDefined->click();
            const int index = frame->CBFontName->findText(QStringLiteral("Liberation Serif"));
            EXPECT_GE(index, 0);
            frame->CBFontName->setCurrentIndex(index);
            // setCurrentIndex does not emit activated in Qt, so the signal is sent by hand for the
            // frame to take the new name.
            emit frame->CBFontName->activated(index);
            dialog_test::Change(frame->FIFontSize, 14);
            (yes ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->click();
        });
        Form->AcLayoutBereich1->trigger();
        EXPECT_EQ(bereich->UseParentFont(), !yes);
        EXPECT_EQ(UndoRedo->UndoCount(), undo + (yes ? 1 : 0));
    }
    // The name and size come from the accepted pass. They are checked after the loop.
    EXPECT_EQ(bereich->DefinedFontInfo().Name(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(bereich->DefinedFontInfo().Size(), 14.0f);
    TDlgBereichLayout::FreeInstance();
    SetBereichFontFrameFactory(nullptr);
    SetBereichFillFrameFactory(nullptr);
}
