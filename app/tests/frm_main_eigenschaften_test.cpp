/*
 * Tests the main form's docked properties panel: which property groups it shows for each
 * selection, how shadow changes reach the undo list, and how the open or closed state of groups is
 * saved and read back. The fixture expands the panel after the base start-up. Helpers read the
 * visible group captions in screen order and drive the shadow frame's combo box. Further helpers
 * place objects of a given class on the current layer and look up a group by its frame class name
 * within one list. Selection goes through Waehle, and the panel's state through FieldProps().
 */
#include "app/frm_main_einfuegen.h"
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "controls/data_combo_box.h"
#include "controls/lum_scroll_box.h"
#include "decoration/feld_schatten.h"
#include "decoration/tests/stream_fixture.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/objects/panel/field_props.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "document/document_state.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "objects/feld_form.h"
#include "objects/feld_objekt.h"
#include "objects/feld_shape.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace {

// The main window after its start-up with the panel expanded by its
// button.
struct FrmMainEigenschaftenTest : FrmMainFormTest {
    // A fatal failure in the base SetUp leaves no form, so the panel button is clicked only when
    // the base SetUp succeeded.
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Form->BtnOpenEigenschaften->click();
    }
    // The panel is a single instance reached through its class, not through the form.
    static TFraEigenschaften* Panel() { return TFraEigenschaften::Instance(); }
    // The captions of the groups shown, top to bottom, "+" for open ones.
    static QStringList Gezeigt()
    {
        std::vector<TFraEigenschaft*> gruppen;
        // Only the scroll content's direct children are groups. Hidden ones are left out, and the
        // sort by y gives the on-screen order.
        for (auto* g : Panel()->SBEigenschaften->Content()->findChildren<TFraEigenschaft*>(Qt::FindDirectChildrenOnly))
            if (!g->isHidden())
                gruppen.push_back(g);
        std::sort(gruppen.begin(), gruppen.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QStringList captions;
        for (TFraEigenschaft* g : gruppen)
            captions << g->TxtCaption->text() + (g->IsOpen() ? QStringLiteral(" +") : QString());
        return captions;
    }
    // The panel's shadow frame: the group frame of that caption hosts it.
    static TFraSchatten* Schatten() { return Panel()->SBEigenschaften->findChild<TFraSchatten*>(); }
    static void SchattenWaehlen(TSchattenArt Art)
    {
        // Takes the first shadow frame found in the scroll box. The caller's test must show a
        // group hosting one.
        TFraSchatten* frame = Schatten();
        frame->CBSchattenArt->SetItemIndex(Art);
        // The handler is invoked by hand after the index is set, so the change runs the frame's
        // own update and undo code.
        frame->CBSchattenArt->OnChange(frame->CBSchattenArt);
    }
    static QString LetzterSchritt()
    {
        // Returns an empty string when nothing can be undone.
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
    template <class TFeld>
    TFeld* LegeArt()
    {
        // Every object made here sits at 300, 300 in area 1 and measures 500 by 300.
        auto feld = std::make_unique<TFeld>(Form->AktBereich1(), nullptr, 300.0f, 300.0f);
        feld->SetWidth(500);
        feld->SetHeight(300);
        // Marked as not new, so it is treated as a finished object when selected.
        feld->SetIstNeu(false);
        // The layer takes ownership, and the pointer it returns is cast back to the requested
        // class.
        return static_cast<TFeld*>(GetAktLayer()->AddFeld(std::move(feld), nullptr));
    }
    // The shape list's or the form list's group of that frame class.
    static TFieldPropGroup* Gruppe(TFieldPropGroups& Liste, const char* Name)
    {
        // Looks the group up by its frame class name within that one list. The same frame class
        // appears in several lists.
        return Liste.Items(Liste.IndexOf(QString::fromLatin1(Name)));
    }
};

TEST_F(FrmMainEigenschaftenTest, TheHooksAreSetAndTheButtonExpandsThePanel)
{
    const TMainHooks& hooks = MainHooks();
    EXPECT_TRUE(hooks.EigenschaftenAndocken && hooks.EigenschaftenEinklappen && hooks.EigenschaftenGruppenErzeugen &&
                hooks.EigenschaftenAktualisieren && hooks.LageGroesseAktualisieren &&
                hooks.TextFormatierungAktualisieren && DialogHooks().EigenschaftenAusklappen);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(FieldProps()->GroupsCreated());
    EXPECT_TRUE(Panel()->isVisible());
    // Expanded, the panel is 412 wide. Collapsed, it shrinks to the 20-wide strip that holds the
    // open button.
    EXPECT_EQ(Form->PnEigenschaften->width(), 412);
    EXPECT_EQ(Panel()->FeldText(), QStringLiteral("(Kein Objekt ausgewählt)"));

    Panel()->BtnClose->click();
    EXPECT_EQ(Form->PnEigenschaften->width(), 20);
    EXPECT_TRUE(Form->BtnOpenEigenschaften->isVisible());
}

TEST_F(FrmMainEigenschaftenTest, AShadowChangeIsOneStepAndItsUndoRefreshesThePanel)
{
    TFeldBasis* feld = Lege(300, 300);
    LayoutGeaendert = false;
    const int32_t schritte = UndoRedo->UndoCount();
    Waehle(feld);
    EXPECT_TRUE(Panel()->FeldText().startsWith(QStringLiteral("Fläche (")));
    EXPECT_EQ(Gezeigt(), (QStringList{"Rahmen + Füllung +", "Objektschatten", "Lage + Größe", "Einrastpunkt"}));
    // Selecting changes nothing.
    EXPECT_EQ(UndoRedo->UndoCount(), schritte);
    EXPECT_FALSE(LayoutGeaendert);

    // Each shadow choice adds exactly one undo step and marks the layout changed.
    SchattenWaehlen(saSchatten);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("(Objektschatten geändert)"));
    EXPECT_TRUE(LayoutGeaendert);
    SchattenWaehlen(saGluehen);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 2);

    // Undo brings back a copy of the object. The panel must follow the new current object, so its
    // combo box shows the restored shadow kind.
    Form->AcEditUndo->trigger();
    ASSERT_NE(AktFeld, nullptr);
    EXPECT_EQ(AktFeld->Schatten().Art(), saSchatten);
    EXPECT_EQ(FieldProps()->AktFeld(), AktFeld);
    EXPECT_EQ(Schatten()->CBSchattenArt->ItemIndex(), int(saSchatten));
    Form->AcEditUndo->trigger();
    ASSERT_NE(AktFeld, nullptr);
    EXPECT_EQ(AktFeld->Schatten().Art(), saKeine);
}

TEST_F(FrmMainEigenschaftenTest, APictureObjectAndTheEmptyStates)
{
    TFeldBild* bild = LegeArt<TFeldBild>();
    Waehle(bild);
    EXPECT_TRUE(Panel()->FeldText().startsWith(QStringLiteral("Bild (")));
    EXPECT_EQ(Gezeigt(), (QStringList{"Bild / Bild-Vignette +", "Bildausrichtung +", "Bildschatten", "Lage + Größe",
                                      "Einrastpunkt"}));
    TFeldBasis* flaeche = Lege(1200, 300);
    // Selecting with false leaves two objects selected, as the text shows. The panel then lists no
    // groups.
    Waehle(flaeche, false);
    EXPECT_EQ(Panel()->FeldText(), QStringLiteral("(Mehrere Objekte ausgewählt)"));
    EXPECT_TRUE(Gezeigt().isEmpty());
    EditHelper->ClearSelBuffer();
    EXPECT_EQ(Panel()->FeldText(), QStringLiteral("(Kein Objekt ausgewählt)"));

    // An object of this class has no editable properties, so the panel shows only its notice.
    TFeldObjekt* ole = LegeArt<TFeldObjekt>();
    Waehle(ole);
    EXPECT_EQ(Panel()->FeldText(), QStringLiteral("(Objekt nicht bearbeitbar)"));
    EXPECT_TRUE(Gezeigt().isEmpty());
}

TEST_F(FrmMainEigenschaftenTest, CollapsedSelectionsChangeNothingAndExpandingShowsTheCurrentObject)
{
    TFeldBasis* feld = Lege(300, 300);
    // While collapsed, the panel ignores selections and keeps no current object. Expanding takes
    // over whatever is current at that moment.
    Panel()->Collapse();
    Waehle(feld);
    EXPECT_EQ(FieldProps()->AktFeld(), nullptr);
    EXPECT_EQ(Panel()->FeldText(), QStringLiteral("(Kein Objekt ausgewählt)"));
    Form->BtnOpenEigenschaften->click();
    EXPECT_EQ(FieldProps()->AktFeld(), feld);
    EXPECT_TRUE(Panel()->FeldText().startsWith(QStringLiteral("Fläche (")));
    // The groups span the widened panel once its layout has settled.
    QApplication::processEvents();
    // The panel widens only after the queued layout events have run. Each visible group must then
    // fill the viewport width.
    const int breite = Panel()->SBEigenschaften->viewport()->width();
    EXPECT_GE(breite, 400);
    for (auto* g : Panel()->SBEigenschaften->Content()->findChildren<TFraEigenschaft*>(Qt::FindDirectChildrenOnly)) {
        if (!g->isHidden()) {
            EXPECT_EQ(g->width(), breite) << g->TxtCaption->text().toStdString();
        }
    }
}

TEST_F(FrmMainEigenschaftenTest, UndoingADeletionWhileThePanelShowsAnObjectThenAChange)
{
    TFeldBasis* feld = Lege(300, 300);
    Waehle(feld);
    Form->AcEditDelete->trigger();
    Form->AcEditUndo->trigger();
    // The object came back as a clone with the same ID.
    TFeldBasis* zurueck = GetAktLayer()->Last();
    // Last() is the restored copy, not the deleted pointer. It has to be selected again before the
    // shadow is changed.
    ASSERT_NE(zurueck, nullptr);
    Waehle(zurueck);
    const int32_t schritte = UndoRedo->UndoCount();
    SchattenWaehlen(saSchatten);
    EXPECT_EQ(UndoRedo->UndoCount(), schritte + 1);
    EXPECT_EQ(zurueck->Schatten().Art(), saSchatten);
}

TEST_F(FrmMainEigenschaftenTest, AGroupClosedForShapesIsClosedForShapesOnlyInAFreshRun)
{
    TFeldShape* shape = LegeArt<TFeldShape>();
    TFeldForm* form = LegeArt<TFeldForm>();
    Waehle(form);
    TFieldPropGroup* formSchrift = nullptr;
    TFieldPropGroup* shapeSchrift = nullptr;
    // Finds the list holding the form frame and the one holding the shape frame, then takes the
    // font group from each. The same group name has its own state per list.
    for (int32_t i = 0; i < FieldProps()->ListCount(); ++i) {
        TFieldPropGroups* liste = FieldProps()->PropGrp(i);
        if (liste->IndexOf(QStringLiteral("TFraObjForm")) >= 0)
            formSchrift = Gruppe(*liste, "TFraSchrift");
        if (liste->IndexOf(QStringLiteral("TFraObjShape")) >= 0)
            shapeSchrift = Gruppe(*liste, "TFraSchrift");
    }
    ASSERT_TRUE(formSchrift && shapeSchrift);
    // The group is opened for forms. For shapes it is opened and closed again, so only that list
    // ends closed.
    formSchrift->Group()->GrpFrame()->FrameOpen();
    Waehle(shape);
    shapeSchrift->Group()->GrpFrame()->FrameOpen();
    shapeSchrift->Group()->GrpFrame()->FrameClose();
    EXPECT_TRUE(formSchrift->Open());
    EXPECT_FALSE(shapeSchrift->Open());
    // The record is taken before the restart and serves both as the input for reading and as the
    // expected output.
    const QByteArray datensatz = Written([](TWriter& w) { EigenschaftenSchreiben(w); });

    // A fresh run reads the file's record.
    NeuerLauf();
    // ReadFrom returns the bytes consumed, so reading must use up the whole record.
    EXPECT_EQ(ReadFrom(datensatz, [](TReader& r) { EigenschaftenLesen(r); }), datensatz.size());
    // After the restart, each list gets its own saved state back: open for forms, closed for
    // shapes.
    for (int32_t i = 0; i < FieldProps()->ListCount(); ++i) {
        TFieldPropGroups* liste = FieldProps()->PropGrp(i);
        if (liste->IndexOf(QStringLiteral("TFraObjForm")) >= 0) {
            EXPECT_TRUE(Gruppe(*liste, "TFraSchrift")->Open());
        }
        if (liste->IndexOf(QStringLiteral("TFraObjShape")) >= 0) {
            EXPECT_FALSE(Gruppe(*liste, "TFraSchrift")->Open());
        }
    }
    // The whole record, the five calendar lists kept as read, comes back.
    EXPECT_EQ(Written([](TWriter& w) { EigenschaftenSchreiben(w); }), datensatz);
}

} // namespace
