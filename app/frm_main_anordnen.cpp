// The main window's arrange commands: aligning and sizing the selection to
// the current object or to its area, grouping, the stacking order, the
// keyboard step, the grid and the guide lines of the page shown.

#include "dialogs/common/dlg_fuehrungslinien.h"
#include "dialogs/common/dlg_gitterlinien.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "app/menu_mit_titel.h"
#include "base/basics_forms.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_gruppe.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

// Sets up the main window's arrange commands. It gives captions to existing actions and creates
// the checkable step, grid and guide-line actions. It rebuilds the menu bar and a tool bar around
// them and connects each action to a handler. Alignment and sizing handlers run a TEditHelper step
// on the selection, stacking handlers run a TLayer step on AktFeld, and the grid and guide-line
// handlers change AktGitter and AktFLinien. CheckGitterItems and CheckFLinienItems bring the
// actions' checked and enabled states back in line with those objects, and a MainHooks entry lets
// other code call both.
void TFrmMain::AnordnenBefehleEinrichten()
{
    // These actions already exist and only get their captions here; the menus below are built from
    // them.
    const auto text = [](QAction* Action, const QString& Caption) { Action->setText(Caption); };
    text(AcGruppeHLeft, QStringLiteral("&Linksbündig"));
    text(AcGruppeHCenter, QStringLiteral("&Zentriert, horizontal"));
    text(AcGruppeHCentered, QStringLiteral("&Horizontal im Bereich zentriert"));
    text(AcGruppeHSame, QStringLiteral("&Gleicher horizontaler Abstand"));
    text(AcGruppeHRight, QStringLiteral("&Rechtsbündig"));
    text(AcGruppeVTop, QStringLiteral("Nach &oben"));
    text(AcGruppeVCenter, QStringLiteral("&Zentriert, vertikal"));
    text(AcGruppeVCentered, QStringLiteral("&Vertikal im Bereich zentriert"));
    text(AcGruppeVSame, QStringLiteral("&Gleicher vertikaler Abstand"));
    text(AcGruppeVBottom, QStringLiteral("Nach &unten"));
    text(ACGruppeBreite, QStringLiteral("Gleiche &Breite"));
    text(AcGruppeHoehe, QStringLiteral("Gleiche H&öhe"));
    text(AcPosBereichLeft, QStringLiteral("&Linksbündig"));
    text(AcPosBereichHCenter, QStringLiteral("&Horizontal zentriert"));
    text(AcPosBereichRight, QStringLiteral("&Rechtsbündig"));
    text(AcPosBereichTop, QStringLiteral("Nach &oben"));
    text(AcPosBereichVCenter, QStringLiteral("&Vertikal zentriert"));
    text(AcPosBereichBottom, QStringLiteral("Nach &unten"));
    text(AcPosBlattBreite, QStringLiteral("Breite wie Kalenderblatt"));
    text(AcPosBlattHoehe, QStringLiteral("Höhe wie Kalenderblatt"));
    text(AcAnordnenVorne, QStringLiteral("Nach &vorne"));
    text(AcAnordnenHinten, QStringLiteral("Nach &hinten"));
    text(AcAnordnen1Vorne, QStringLiteral("&Eins nach vorn"));
    text(AcAnordnen1Hinten, QStringLiteral("E&ins nach hinten"));

    // Each new action has the window as its Qt parent and an object name equal to its member name,
    // and starts checkable.
    const auto neu = [this](const char* Name, const QString& Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(QString::fromLatin1(Name));
        action->setCheckable(true);
        return action;
    };
    AcWZZehntel = neu("AcWZZehntel", QStringLiteral("1/10 mm Schritte"));
    AcWZHundertstel = neu("AcWZHundertstel", QStringLiteral("1/100 mm Schritte"));
    // A step of 1.0 checks the tenth action and 0.1 checks the hundredth action; any other step,
    // such as the 10 set by WZSchrittClick, leaves both unchecked.
    AcWZZehntel->setChecked(MoveSizeStep == 1.0f);
    AcWZHundertstel->setChecked(MoveSizeStep == 0.1f);
    AcGitterAnzeigen = neu("AcGitterAnzeigen", QStringLiteral("Gitterlinien anzeigen"));
    AcGitterEinfangen = neu("AcGitterEinfangen", QStringLiteral("Gitterlinien: Objekte einfangen "));
    AcGitterEinrasten = neu("AcGitterEinrasten", QStringLiteral("Gitterlinien: Objekte einrasten"));
    AcGitterBearbeiten = neu("AcGitterBearbeiten", QStringLiteral("Gitterlinien bearbeiten"));
    AcFLinienAnzeigen = neu("AcFLinienAnzeigen", QStringLiteral("Führungslinien anzeigen"));
    AcFLinienEinfangen = neu("AcFLinienEinfangen", QStringLiteral("Führungslinien: Objekte einfangen"));
    AcFLinienBearbeiten = neu("AcFLinienBearbeiten", QStringLiteral("Führungslinien bearbeiten"));
    // The two edit commands open dialogs, so they are made plain commands again after neu marked
    // them checkable.
    AcGitterBearbeiten->setCheckable(false);
    AcFLinienBearbeiten->setCheckable(false);

    // The group and position menus; "&Anordnen" keeps the stacking order
    // and moves under "&Objekte".
    QMenuBar& leiste = *menuBar();
    // The menu is taken out of the bar and emptied, so it keeps only the four stacking actions;
    // without an "&Objekte" menu it stays out of the bar.
    if (QMenu* anordnen = MenuMitTitel(leiste, QStringLiteral("&Anordnen"))) {
        leiste.removeAction(anordnen->menuAction());
        anordnen->clear();
        anordnen->addActions({AcAnordnenVorne, AcAnordnenHinten, AcAnordnen1Vorne, AcAnordnen1Hinten});
        if (QMenu* objekte = MenuMitTitel(leiste, QStringLiteral("&Objekte"))) {
            objekte->addSeparator();
            objekte->addMenu(anordnen);
        }
    }
    // With no display menu this stays null, and Qt's insertMenu then appends the new menus at the
    // end of the bar.
    QAction* vorAnzeige = nullptr;
    if (QMenu* anzeige = MenuMitTitel(leiste, QStringLiteral("A&nzeige")))
        vorAnzeige = anzeige->menuAction();
    auto* gruppe = new QMenu(QStringLiteral("&Gruppe"), this);
    MIGruppeH = gruppe->addMenu(QStringLiteral("&Horizontale Ausrichtung"));
    MIGruppeH->addActions({AcGruppeHLeft, AcGruppeHCenter, AcGruppeHRight, AcGruppeHCentered, AcGruppeHSame});
    MIGruppeV = gruppe->addMenu(QStringLiteral("&Vertikale Ausrichtung"));
    MIGruppeV->addActions({AcGruppeVTop, AcGruppeVCenter, AcGruppeVCentered, AcGruppeVSame, AcGruppeVBottom});
    gruppe->addActions({ACGruppeBreite, AcGruppeHoehe});
    gruppe->addSeparator();
    gruppe->addAction(AcGruppeGruppiert);
    auto* position = new QMenu(QStringLiteral("&Position"), this);
    position->addActions({AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichTop,
                          AcPosBereichVCenter, AcPosBereichBottom});
    position->addSeparator();
    position->addActions({AcPosAutomBreite, AcPosAutomHoehe, AcPosBlattBreite, AcPosBlattHoehe});
    position->addSeparator();
    position->addActions({AcPosBereich1, AcPosBereich2});
    auto* werkzeuge = new QMenu(QStringLiteral("&Werkzeuge"), this);
    werkzeuge->addActions({AcWZZehntel, AcWZHundertstel});
    werkzeuge->addSeparator();
    werkzeuge->addActions({AcGitterAnzeigen, AcGitterEinfangen, AcGitterEinrasten, AcGitterBearbeiten});
    werkzeuge->addSeparator();
    werkzeuge->addActions({AcFLinienAnzeigen, AcFLinienEinfangen, AcFLinienBearbeiten});
    // Each menu is inserted just before the display menu, so the three end up in the order group,
    // position, tools.
    for (QMenu* menu : {gruppe, position, werkzeuge})
        leiste.insertMenu(vorAnzeige, menu);

    // The guide-line toggle gets its own QToolButton so CheckFLinienItems can set its pressed
    // state.
    QToolBar* werkzeugLeiste = addToolBar(QStringLiteral("Werkzeuge"));
    werkzeugLeiste->setObjectName(QStringLiteral("TBWerkzeuge"));
    werkzeugLeiste->addActions({AcWZZehntel, AcWZHundertstel, AcGitterAnzeigen});
    TBFLinienAnzeigen = new QToolButton(werkzeugLeiste);
    TBFLinienAnzeigen->setObjectName(QStringLiteral("TBFLinienAnzeigen"));
    TBFLinienAnzeigen->setDefaultAction(AcFLinienAnzeigen);
    werkzeugLeiste->addWidget(TBFLinienAnzeigen);

    // The page's context menu gets four guide-line entries that pass their angle in degrees to
    // NeueFLinie; the -45 entry is the one named 315.
    PMBlatt->addSeparator();
    PMNeueFLinieH = PMBlatt->addAction(QStringLiteral("Neue horizontale Führungslinie"));
    PMNeueFLinieV = PMBlatt->addAction(QStringLiteral("Neue vertikale Führungslinie"));
    PMNeueFLinie45 = PMBlatt->addAction(QStringLiteral("Neue um 45° gedrehte Führungslinie"));
    PMNeueFLinie315 = PMBlatt->addAction(QStringLiteral("Neue um -45° gedrehte Führungslinie"));
    connect(PMNeueFLinieH, &QAction::triggered, this, [this] { NeueFLinie(0); });
    connect(PMNeueFLinieV, &QAction::triggered, this, [this] { NeueFLinie(90); });
    connect(PMNeueFLinie45, &QAction::triggered, this, [this] { NeueFLinie(45); });
    connect(PMNeueFLinie315, &QAction::triggered, this, [this] { NeueFLinie(-45); });

    // Aligning to the current object or to the area.
    const auto ausrichten = [this](QAction* Action, void (TEditHelper::*Schritt)(), bool Infos) {
        // Without an EditHelper the command does nothing. Infos is true for the centring,
        // equal-spacing, same-size, automatic and page-size steps, which also refresh the field
        // info; plain edge and centre alignment only redraw the preview.
        connect(Action, &QAction::triggered, this, [this, Schritt, Infos] {
            if (!EditHelper)
                return;
            (EditHelper->*Schritt)();
            if (Infos)
                ShowFeldInfos();
            LWPreview->LayoutUpdate();
        });
    };
    ausrichten(AcGruppeHLeft, &TEditHelper::GruppeHLeft, false);
    ausrichten(AcGruppeHCenter, &TEditHelper::GruppeHCenter, false);
    ausrichten(AcGruppeHCentered, &TEditHelper::GruppeHCentered, true);
    ausrichten(AcGruppeHSame, &TEditHelper::GruppeHSame, true);
    ausrichten(AcGruppeHRight, &TEditHelper::GruppeHRight, false);
    ausrichten(AcGruppeVTop, &TEditHelper::GruppeVTop, false);
    ausrichten(AcGruppeVCenter, &TEditHelper::GruppeVCenter, false);
    ausrichten(AcGruppeVCentered, &TEditHelper::GruppeVCentered, true);
    ausrichten(AcGruppeVSame, &TEditHelper::GruppeVSame, true);
    ausrichten(AcGruppeVBottom, &TEditHelper::GruppeVBottom, false);
    ausrichten(ACGruppeBreite, &TEditHelper::GruppeBreite, true);
    ausrichten(AcGruppeHoehe, &TEditHelper::GruppeHoehe, true);
    ausrichten(AcPosAutomBreite, &TEditHelper::PosBereichHAuto, true);
    ausrichten(AcPosAutomHoehe, &TEditHelper::PosBereichVAuto, true);
    ausrichten(AcPosBlattBreite, &TEditHelper::BreiteWieSeite, true);
    ausrichten(AcPosBlattHoehe, &TEditHelper::HoeheWieSeite, true);
    // The area positions pass on whether Shift is held.
    const auto bereich = [this](QAction* Action, void (TEditHelper::*Schritt)(bool)) {
        connect(Action, &QAction::triggered, this, [this, Schritt] {
            if (!EditHelper)
                return;
            (EditHelper->*Schritt)((GetShiftState() & ssShift) != 0);
            ShowFeldInfos();
            LWPreview->LayoutUpdate();
        });
    };
    bereich(AcPosBereichLeft, &TEditHelper::PosBereichLeft);
    bereich(AcPosBereichHCenter, &TEditHelper::PosBereichHCenter);
    bereich(AcPosBereichRight, &TEditHelper::PosBereichRight);
    bereich(AcPosBereichTop, &TEditHelper::PosBereichTop);
    bereich(AcPosBereichVCenter, &TEditHelper::PosBereichVCenter);
    bereich(AcPosBereichBottom, &TEditHelper::PosBereichBottom);
    const auto nachBereich = [this](QAction* Action, int32_t Nummer) {
        connect(Action, &QAction::triggered, this, [this, Nummer] {
            // Nummer 1 targets FAktBereich1 and any other number targets FAktBereich2; if that
            // area or the EditHelper is missing, nothing happens.
            TLayoutBereich* ziel = Nummer == 1 ? FAktBereich1 : FAktBereich2;
            if (!EditHelper || !ziel)
                return;
            // The text passed ends in the area's number, for example " zum Bereich 2" for the
            // second area.
            EditHelper->PosNachBereich(ziel, QStringLiteral(" zum Bereich %1").arg(Nummer));
            CheckBereichItems();
            LWPreview->LayoutUpdate();
        });
    };
    nachBereich(AcPosBereich1, 1);
    nachBereich(AcPosBereich2, 2);
    const auto ordnen = [this](QAction* Action, void (TLayer::*Schritt)(TFeldBasis*)) {
        // The stacking commands act only on AktFeld within the current layer, not on the whole
        // selection.
        connect(Action, &QAction::triggered, this, [this, Schritt] {
            TLayer* layer = GetAktLayer();
            if (!layer || !AktFeld)
                return;
            (layer->*Schritt)(AktFeld);
            LWPreview->LayoutUpdate();
        });
    };
    // Front maps to MoveToLast and back maps to MoveToFirst; the one-step variants map to
    // MoveToNext and MoveToPrev.
    ordnen(AcAnordnenVorne, &TLayer::MoveToLast);
    ordnen(AcAnordnenHinten, &TLayer::MoveToFirst);
    ordnen(AcAnordnen1Vorne, &TLayer::MoveToNext);
    ordnen(AcAnordnen1Hinten, &TLayer::MoveToPrev);

    connect(AcGruppeGruppiert, &QAction::triggered, this, &TFrmMain::AcGruppeGruppiertExecute);
    // Both step actions share WZSchrittClick, and the flag says which one was clicked.
    connect(AcWZHundertstel, &QAction::triggered, this, [this] { WZSchrittClick(true); });
    connect(AcWZZehntel, &QAction::triggered, this, [this] { WZSchrittClick(false); });
    connect(AcGitterAnzeigen, &QAction::triggered, this, &TFrmMain::AcGitterAnzeigenExecute);
    connect(AcGitterBearbeiten, &QAction::triggered, this, &TFrmMain::AcGitterBearbeitenExecute);
    // After the change, the check mark is set from the grid's own state, so it is cleared when
    // there is no grid.
    connect(AcGitterEinfangen, &QAction::triggered, this, [this](bool An) {
        if (AktGitter)
            AktGitter->SetEinfangen(An);
        AcGitterEinfangen->setChecked(AktGitter && AktGitter->Einfangen());
    });
    connect(AcGitterEinrasten, &QAction::triggered, this, [this](bool An) {
        if (AktGitter)
            AktGitter->SetEinrasten(An);
        AcGitterEinrasten->setChecked(AktGitter && AktGitter->Einrasten());
    });
    connect(AcFLinienAnzeigen, &QAction::triggered, this, &TFrmMain::AcFLinienAnzeigenExecute);
    connect(AcFLinienBearbeiten, &QAction::triggered, this, &TFrmMain::AcFLinienBearbeitenExecute);
    connect(AcFLinienEinfangen, &QAction::triggered, this, [this](bool An) {
        if (AktFLinien)
            AktFLinien->SetEinfangen(An);
        AcFLinienEinfangen->setChecked(AktFLinien && AktFLinien->Einfangen());
    });

    // The hook lets code outside this window refresh the grid and guide-line actions together.
    MainHooks().GitterAktionenPruefen = [](TFrmMain& Form) {
        Form.CheckGitterItems();
        Form.CheckFLinienItems();
    };
    // Sets the initial state now that every action and the tool button exist.
    CheckGitterItems();
    CheckFLinienItems();
}

void TFrmMain::AcGruppeGruppiertExecute()
{
    if (!EditHelper)
        return;
    auto* gruppe = dynamic_cast<TFeldGruppe*>(AktFeld);
    // A current group with at most one selected object is ungrouped. With more than one selected
    // object a new group is created. Otherwise the command returns without refreshing anything.
    if (gruppe && EditHelper->SelCount() <= 1) {
        // Undo is recorded while the group still exists, before its members are moved out and it
        // is deleted.
        if (UndoRedo)
            UndoRedo->AddUndoRemoved(*gruppe, true);
        EditHelper->ClearSelBuffer();
        // The first member returned becomes the current object, and every field that SelBuffer
        // holds afterwards is marked selected.
        TFeldBasis* erstes = gruppe->MoveObjects();
        for (TFeldBasis* feld : EditHelper->SelBuffer())
            feld->SetSelected(true);
        AktFeld = erstes;
        // The group is removed from its layer first and then deleted from the field collection.
        if (TLayer* layer = gruppe->Layer())
            layer->DelFeld(gruppe);
        if (GetFelder())
            GetFelder()->Delete(gruppe);
    } else if (EditHelper->SelCount() > 1) {
        // The member list is copied before CreateGruppe, so the members can still be deselected
        // after the selection turns into the new group.
        const std::vector<TFeldBasis*> mitglieder = EditHelper->SelBuffer();
        TFeldGruppe* neu = EditHelper->CreateGruppe();
        // If no group was created, the command stops and the selection is left unchanged.
        if (!neu)
            return;
        for (TFeldBasis* feld : mitglieder)
            feld->SetSelected(false);
        EditHelper->AddSelBuffer(neu, true);
        neu->SetSelected(true);
        AktFeld = neu;
    } else {
        return;
    }
    // Both the grouping and the ungrouping path end here; they refresh the items and flag the
    // layout as changed.
    CheckItems();
    CheckBereichItems();
    LWPreview->LayoutUpdate();
    LayoutGeaendert = true;
}

void TFrmMain::WZSchrittClick(bool Hundertstel)
{
    // Example: checking the hundredth action unchecks the tenth one and sets the step to 0.1.
    // Unchecking it leaves both unchecked and sets the step to 10.
    QAction* geklickt = Hundertstel ? AcWZHundertstel : AcWZZehntel;
    QAction* andere = Hundertstel ? AcWZZehntel : AcWZHundertstel;
    if (geklickt->isChecked()) {
        andere->setChecked(false);
        MoveSizeStep = Hundertstel ? 0.1f : 1.0f;
    } else {
        MoveSizeStep = 10;
    }
}

void TFrmMain::AcGitterAnzeigenExecute()
{
    if (!AktGitter)
        return;
    // Each click flips the visibility. Catching and snapping are enabled only while the grid is
    // visible.
    AktGitter->SetSichtbar(!AktGitter->Sichtbar());
    AcGitterAnzeigen->setChecked(AktGitter->Sichtbar());
    AcGitterEinfangen->setEnabled(AktGitter->Sichtbar());
    AcGitterEinrasten->setEnabled(AktGitter->Sichtbar());
    LWPreview->LayoutUpdate();
}

void TFrmMain::AcGitterBearbeitenExecute()
{
    if (!AktGitter || !AktSeite)
        return;
    // If the dialog returns false, nothing is redrawn and the layout is not marked as changed.
    if (!TDlgGitterlinien::Execute(*AktGitter, AktSeite->SeitenID()))
        return;
    LWPreview->LayoutUpdate();
    CheckGitterItems();
    LayoutGeaendert = true;
}

void TFrmMain::AcFLinienAnzeigenExecute()
{
    if (!AktFLinien)
        return;
    AktFLinien->SetSichtbar(!AktFLinien->Sichtbar());
    AcFLinienAnzeigen->setChecked(AktFLinien->Sichtbar());
    AcFLinienEinfangen->setEnabled(AktFLinien->Sichtbar());
    LWPreview->LayoutUpdate();
}

void TFrmMain::AcFLinienBearbeitenExecute()
{
    if (!AktFLinien || !AktSeite)
        return;
    // The dialog also receives the first current area, which may be null.
    if (!TDlgFuehrungslinien::Execute(*AktFLinien, AktSeite->SeitenID(), FAktBereich1))
        return;
    LWPreview->LayoutUpdate();
    CheckFLinienItems();
    LayoutGeaendert = true;
}

void TFrmMain::CheckGitterItems()
{
    // Returns early while the actions are not created yet, for example if the hook runs before
    // AnordnenBefehleEinrasten has set them up.
    if (!AcGitterAnzeigen)
        return;
    const bool sichtbar = AktGitter && AktGitter->Sichtbar();
    // The pointer converts to bool, so the display toggle is enabled only when a grid exists.
    AcGitterAnzeigen->setEnabled(AktGitter);
    AcGitterAnzeigen->setChecked(sichtbar);
    AcGitterEinfangen->setChecked(AktGitter && AktGitter->Einfangen());
    AcGitterEinrasten->setChecked(AktGitter && AktGitter->Einrasten());
    AcGitterEinfangen->setEnabled(sichtbar);
    AcGitterEinrasten->setEnabled(sichtbar);
    // Editing needs both a grid and a page, matching the early return in
    // AcGitterBearbeitenExecute.
    AcGitterBearbeiten->setEnabled(AktGitter && AktSeite);
}

void TFrmMain::CheckFLinienItems()
{
    if (!AcFLinienAnzeigen)
        return;
    const bool linien = AktFLinien && AktFLinien->HatLinien();
    const bool sichtbar = AktFLinien && AktFLinien->Sichtbar();
    AcFLinienAnzeigen->setChecked(sichtbar);
    // The display toggle is enabled only when lines exist, and catching is enabled only when lines
    // exist and are shown.
    AcFLinienAnzeigen->setEnabled(linien);
    AcFLinienEinfangen->setChecked(AktFLinien && AktFLinien->Einfangen());
    AcFLinienEinfangen->setEnabled(linien && sichtbar);
    // Editing stays enabled even without AktFLinien; the handler then simply returns.
    AcFLinienBearbeiten->setEnabled(true);
    TBFLinienAnzeigen->setDown(sichtbar);
    // While a guide line is current, the object selection is cleared and AktFeld is reset, so
    // objects and a guide line are never current together.
    if (AktFLinien && AktFLinien->AktLinie()) {
        if (EditHelper)
            EditHelper->ClearSelBuffer();
        AktFeld = nullptr;
    }
}

void TFrmMain::NeueFLinie(float Drehung)
{
    if (!AktFLinien || !AktSeite)
        return;
    // Lines are made visible first so the new line shows at once. It is created at the last mouse
    // position with the given angle, for example 90 from the vertical entry.
    AktFLinien->SetSichtbar(true);
    AktFLinien->CreateNewLine(AktSeite->SeitenID(), float(FLastMouseX), float(FLastMouseY), Drehung);
    LWPreview->LayoutUpdate();
    // Refreshing here may also clear the object selection if the new line became current.
    CheckFLinienItems();
}
