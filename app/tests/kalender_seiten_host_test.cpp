/*
 * Checks the layout page and holiday marking page of a calendar drawn in the main window. A change
 * of arrangement and of month offset are two labelled undo steps that survive saving, and a unit
 * count change on the marking page is a third step. Undo restores the arrangement and offset, and
 * binding a page to an object records nothing. SetUp connects each page notice to a handler built
 * by melde, which records a step with its own label against Kopie and then refreshes Kopie. Binde
 * clones the object and binds both pages, and must come before any change.
 */
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "calendar/feld_kalender.h"
#include "controls/data_combo_box.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QAbstractButton>
#include <QFile>

namespace {

// The layout page and the holiday marking page of a calendar object drawn
// in the main window, hosted as the properties panel hosts them: each
// notice is one undo step against the panel's copy of the object, which
// then takes the object's values, and marks the layout changed.
struct KalenderSeitenHostTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        MainHooks().FeldDialoge[ftKalender].Oeffnen = [](TFrmMain&, int32_t) { return true; };
        // Only the marking page needs setting up before binding: for holidays, with "Tagesfeld" as
        // its text.
        Ferien.InitFrame(kfttFerien, QStringLiteral("Tagesfeld"));
        // Builds one handler per step label; the label is captured by value so each handler keeps
        // its own. Each records the step against Kopie's old values, then moves Kopie to the new
        // ones.
        const auto melde = [this](const QString& Text) {
            return [this, Text](TObject*) {
                UndoRedo->AddUndoChanged(Text, *Kopie, true);
                Kopie->CopyValues(*Feld);
                Feld->Invalidate();
                LayoutGeaendert = true;
            };
        };
        Lage.OnChanged = melde(QStringLiteral("(Angezeigte Infos geändert)"));
        // An arrangement change is labelled as a calendar type change, separate from other layout
        // changes.
        Lage.OnKalTypeChanged = melde(QStringLiteral("(Kalendertyp geändert)"));
        Ferien.OnChanged = melde(QStringLiteral("(Angezeigte Infos geändert)"));
        Ferien.OnEinhChanged = melde(QStringLiteral("(Tagesfeld-Einheiten geändert)"));
    }
    void TearDown() override
    {
        MainHooks().FeldDialoge[ftKalender].Oeffnen = nullptr;
        Kopie.reset();
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    // A calendar object drawn with the mouse in the insert mode.
    TFeldKalender* Zeichne(int X, int Y)
    {
        Form->SetNeuesFeld(ftKalender, crObjKalender);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, X, Y);
        Form->LWPreviewLayoutMouseMove(ssLeft, X + 600, Y + 400);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, X + 600, Y + 400);
        return dynamic_cast<TFeldKalender*>(AktFeld);
    }
    void Binde(TFeldKalender* Kalender)
    {
        Feld = Kalender;
        Kopie = GetFelder()->CloneFeld(Kalender);
        Lage.SetInfos(Kalender);
        Ferien.SetInfos(Kalender);
    }
    // Returns the label of the undo item at the given index; index undo is the first step after
    // binding.
    static QString Schritt(int Index) { return UndoRedo->UndoItem(Index)->Text(); }

    TFraObjKalender Lage;
    TFraKalFeldFerien Ferien;
    TFeldKalender* Feld = nullptr;
    std::unique_ptr<TFeldBasis> Kopie;
};

TEST_F(KalenderSeitenHostTest, ArrangementAndOffsetAreTwoUndoStepsThatSurviveSavingAndUndo)
{
    TFeldKalender* kalender = Zeichne(300, 300);
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    // A newly drawn calendar starts as ktMonatBlock1; the undo test relies on this as the value to
    // return to.
    ASSERT_EQ(kalender->KalenderType(), ktMonatBlock1);
    const int undo = UndoRedo->UndoCount();
    LayoutGeaendert = false;
    Binde(kalender);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_FALSE(LayoutGeaendert);

    // The arrangement goes through OnKalTypeChanged and the offset through OnChanged, so the step
    // labels follow the call order.
    Lage.CBDarstArt->SetValue(ktMonPlaner);
    Lage.CBDarstArt->OnChange(Lage.CBDarstArt);
    Lage.IIOffset->SetValue(2);
    Lage.IIOffset->OnChangeValue(Lage.IIOffset);
    EXPECT_EQ(kalender->KalenderType(), ktMonPlaner);
    EXPECT_EQ(kalender->MonatOffset(), 2);
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 2);
    EXPECT_EQ(Schritt(undo), QStringLiteral("(Kalendertyp geändert)"));
    EXPECT_EQ(Schritt(undo + 1), QStringLiteral("(Angezeigte Infos geändert)"));
    EXPECT_TRUE(LayoutGeaendert);

    // The marking page's unit counts are a step of their own.
    Ferien.FraKalFeldLage->IISpalten->SetValue(10);
    Ferien.FraKalFeldLage->IISpalten->OnChangeValue(Ferien.FraKalFeldLage->IISpalten);
    EXPECT_EQ(kalender->HorzEinheiten(), 10);
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 3);
    EXPECT_EQ(Schritt(undo + 2), QStringLiteral("(Tagesfeld-Einheiten geändert)"));
    // The unit step is undone before saving, leaving the arrangement and offset, which the
    // reopened object still shows.
    Form->AcEditUndo->trigger();

    AktLayoutName = QStringLiteral("Seiten");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Seiten");
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    auto* gelesen = dynamic_cast<TFeldKalender*>(GetFelder()->Find(id));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->KalenderType(), ktMonPlaner);
    EXPECT_EQ(gelesen->MonatOffset(), 2);
    QFile::remove(datei);
}

TEST_F(KalenderSeitenHostTest, UndoRestoresArrangementAndOffsetAndBindingRecordsNothing)
{
    TFeldKalender* kalender = Zeichne(300, 300);
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    Binde(kalender);
    Lage.CBDarstArt->SetValue(ktMonPlaner);
    Lage.CBDarstArt->OnChange(Lage.CBDarstArt);
    Lage.IIOffset->SetValue(2);
    Lage.IIOffset->OnChangeValue(Lage.IIOffset);

    // Two undos take back the offset and then the arrangement, returning to ktMonatBlock1 and
    // offset 0.
    Form->AcEditUndo->trigger();
    Form->AcEditUndo->trigger();
    auto* zurueck = dynamic_cast<TFeldKalender*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->KalenderType(), ktMonatBlock1);
    EXPECT_EQ(zurueck->MonatOffset(), 0);

    // A second calendar drawn further right gets its arrangement and offset set directly on the
    // object, before the undo count is taken.
    TFeldKalender* anderes = Zeichne(1200, 300);
    ASSERT_TRUE(anderes);
    anderes->SetKalenderType(ktHalberMonat);
    anderes->SetMonatOffset(-3);
    const int undo = UndoRedo->UndoCount();
    LayoutGeaendert = false;
    // Binding only shows the object's values in the page: the controls read ktHalberMonat and -3,
    // with no step and no change mark.
    Binde(anderes);
    EXPECT_EQ(Lage.CBDarstArt->Value(), ktHalberMonat);
    EXPECT_EQ(Lage.IIOffset->Value(), -3);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_FALSE(LayoutGeaendert);
}

}  // namespace
