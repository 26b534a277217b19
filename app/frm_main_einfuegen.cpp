// The main window's insert commands, which choose what the next drag on
// the page draws, and its commands that open the layout, calendar data and
// basic-settings dialogs and the note and appointment entries of a
// calendar object.

#include "app/frm_main_einfuegen.h"

#include "dialogs/common/dlg_bereich_layout.h"
#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "app/menu_mit_titel.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "text/graphic_font.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

// A function-local static, so it is built on first use and every caller shares the same entries.
// Each entry stays empty until its owner assigns it.
TDialogHooks& DialogHooks()
{
    static TDialogHooks hooks;
    return hooks;
}

namespace {

// The property key that tags each insert action with its object type. Haken finds the actions
// through it.
const char* const FeldTypEigenschaft = "FeldTyp";

// The check marks of the new-object mode Typ: its insertion action, or
// the selection mode for ftKeins.
void Haken(TFrmMain& Form, TFeldType Typ)
{
    // Only actions carrying the property are touched. An action is checked exactly when its stored
    // type equals Typ, and every other tagged action is unchecked.
    for (QAction* action : Form.findChildren<QAction*>())
        if (action->property(FeldTypEigenschaft).isValid())
            action->setChecked(action->property(FeldTypEigenschaft).toInt() == int(Typ));
    Form.AcFelderPfeil->setChecked(Typ == ftKeins);
    Form.BtnFelderPfeil->setChecked(Typ == ftKeins);
}

}  // namespace

// Makes Action one of the insert commands. The graphic-text command gets its own handler, because
// that handler must first look for graphic fonts. Without the NeuesFeldSetzen hook, the click only
// restores the marks of the current mode FNeuesFeld. Qt has already toggled the clicked checkable
// action, and that toggle must be undone.
void TFrmMain::NeuesFeldAktion(QAction* Action, TFeldType Typ, int32_t Cursor)
{
    Action->setCheckable(true);
    Action->setProperty(FeldTypEigenschaft, int(Typ));
    if (Typ == ftGrafikText) {
        connect(Action, &QAction::triggered, this, &TFrmMain::AcFelderGrafikTextExecute);
        return;
    }
    // Typ and Cursor are captured by value, so each action keeps its own table row after the table
    // is gone.
    connect(Action, &QAction::triggered, this, [this, Typ, Cursor] {
        if (!MainHooks().NeuesFeldSetzen) {
            Haken(*this, FNeuesFeld);
            return;
        }
        MainHooks().NeuesFeldSetzen(*this, Typ, Cursor);
        Haken(*this, Typ);
    });
}

// Wires the insert actions into the "&Objekte" menu, the object toolbar and its popup. It also
// creates the layout, data and basic-settings commands, links their menus to the dialog hooks, and
// fills in the calendar object's note and appointment hooks. It must run once, after the
// designer-made actions, menus and toolbars exist, because it reads and inserts before them.
void TFrmMain::EinfuegenBefehleEinrichten()
{
    struct TEinfuegen {
        QAction* Action;
        const char* Caption;
        TFeldType Typ;
        int32_t Cursor;
    };
    // One row per insert command: action, caption, object type and drag cursor. The notes row has
    // no action of its own yet.
    const TEinfuegen tabelle[] = {
        {AcFelderBild, "Neues &Bild", ftBild, crObjBild},
        {AcFelderFlaeche, "Neue &Fläche", ftFlaeche, crObjFlaeche},
        {AcFelderForm, "Neue F&orm", ftForm, crObjForm},
        {AcFelderGrafik, "Neue &Grafik", ftGrafik, crObjGrafik},
        {AcFelderGrafikText, "Neuer Grafiktext", ftGrafikText, crObjGrafiktext},
        {AcFelderKalender, "Neues &Kalenderfeld", ftKalender, crObjKalender},
        {AcFelderKalBilder, "Neue Kalenderb&ilder", ftKalBilder, crObjKalBilder},
        {AcFelderLinie, "Neue &Linie", ftLinie, crObjLinie},
        {AcFelderMengentext, "Neuer &Mengentext", ftMengenText, crObjMengentext},
        {nullptr, "Neues Notizfeld", ftNotizen, crObjNotizen},
        {AcFelderPassepartout, "Neues &Passepartout", ftPassepartout, crObjPassepartout},
        {AcFelderRahmen, "Neuer &Rahmen", ftDynRahmen, crObjRahmen},
        {AcFelderShape, "Neues Shape", ftShape, crObjShape},
        {AcFelderStrichcode, "Neues Strichcodefeld", ftStrichCode, crObjStrichcode1D},
        {AcFelderText, "Neuer &Text", ftText, crObjText},
        {AcFelderWochenKal, "Neues &Wochenkalenderfeld", ftWochenKal, crObjWochenKal},
        {AcFelderObjekt, "Neues &Objekt", ftObjekt, crObjObjekt},
    };
    // Created before the loop, since the loop uses it for the notes row whose action is null.
    AcFelderNotizen = new QAction(this);
    AcFelderNotizen->setObjectName(QStringLiteral("AcFelderNotizen"));
    QList<QAction*> menu;
    // AcFelderObjekt gets its handler but stays out of the menu list, so it appears in no menu or
    // toolbar built here.
    for (TEinfuegen eintrag : tabelle) {
        QAction* action = eintrag.Action ? eintrag.Action : AcFelderNotizen;
        action->setText(QString::fromUtf8(eintrag.Caption));
        NeuesFeldAktion(action, eintrag.Typ, eintrag.Cursor);
        if (action != AcFelderObjekt)
            menu.append(action);
    }
    // The notes command copies the text command's enabled state only at this moment.
    AcFelderNotizen->setEnabled(AcFelderText->isEnabled());
    AcFelderPfeil->setText(QStringLiteral("&Auswahlmodus"));
    AcFelderPfeil->setCheckable(true);
    AcFelderPfeil->setChecked(true);
    AcFelderEigenschaft->setText(QStringLiteral("&Eigenschaften"));
    connect(AcFelderPfeil, &QAction::triggered, this, &TFrmMain::AcFelderPfeilExecute);
    connect(AcFelderEigenschaft, &QAction::triggered, this, &TFrmMain::AcFelderEigenschaftExecute);

    QMenuBar& leiste = *menuBar();
    // When no "&Objekte" menu exists, the insert commands are reachable only through the toolbar.
    if (QMenu* objekte = MenuMitTitel(leiste, QStringLiteral("&Objekte"))) {
        objekte->clear();
        objekte->addActions(menu);
        objekte->addSeparator();
        objekte->addActions({AcFelderPfeil, AcFelderEigenschaft});
    }
    // The toolbar shows every listed insert action except the barcode one. That one is reached
    // through the menu and the right-click popup.
    QToolBar* objektLeiste = addToolBar(QStringLiteral("Objekte:"));
    objektLeiste->setObjectName(QStringLiteral("GBObjekte"));
    BtnFelderPfeil = new QPushButton(AcFelderPfeil->text(), objektLeiste);
    BtnFelderPfeil->setObjectName(QStringLiteral("BtnFelderPfeil"));
    BtnFelderPfeil->setCheckable(true);
    BtnFelderPfeil->setChecked(true);
    // The button only triggers the action, so selection mode has one handler. Haken keeps the
    // button's check in step with the action.
    connect(BtnFelderPfeil, &QPushButton::clicked, AcFelderPfeil, &QAction::trigger);
    objektLeiste->addWidget(BtnFelderPfeil);
    objektLeiste->addAction(AcFelderEigenschaft);
    for (QAction* action : menu)
        if (action != AcFelderStrichcode)
            objektLeiste->addAction(action);
    PMFelder = new QMenu(this);
    PMFelder->addActions({AcFelderRahmen, AcFelderGrafik, AcFelderFlaeche, AcFelderLinie, AcFelderStrichcode});
    // A right click on the toolbar opens PMFelder at the click position, mapped to screen
    // coordinates.
    objektLeiste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(objektLeiste, &QToolBar::customContextMenuRequested, this,
            [this, objektLeiste](const QPoint& Pos) { PMFelder->popup(objektLeiste->mapToGlobal(Pos)); });

    // The message shown when the graphic-text command finds no graphic fonts. Its buttons are
    // added each time it is shown.
    DlgNoGraphicFont = std::make_unique<TExtDialog>(this);
    DlgNoGraphicFont->Title = QStringLiteral("Keine Grafik-Schriften gefunden!");
    DlgNoGraphicFont->DialogType = mtInformation;
    for (const char* zeile :
         {"Das Grafik-Textfeld zeigt Texte auf Basis einer ausgewählten Grafik-Schrift.",
          "Es wurden auf diesem Rechner aber keine Grafik-Schriften gefunden!", "",
          "Das Grafik-Textfeld kann nur verwendet werden, wenn zuvor mindestens",
          "eine Grafik-Schrift definiert wurde. Weitere Informationen dazu finden Sie", "in der Programm-Hilfe."})
        DlgNoGraphicFont->Info.Add(QString::fromUtf8(zeile));

    // The layout and data dialogs.
    const auto neu = [this](const char* Name, const QString& Caption) {
        // Each new action is owned by the window and named so that it can be found by object name.
        auto* action = new QAction(Caption, this);
        action->setObjectName(QString::fromLatin1(Name));
        return action;
    };
    AcLayoutSeite = neu("AcLayoutSeite", QStringLiteral("Aktuelle Seite ..."));
    AcLayoutFarbschema = neu("AcLayoutFarbschema", QStringLiteral("Farbschema ..."));
    AcLayoutFeiertage = neu("AcLayoutFeiertage", QStringLiteral("Feier- und Sondertage ..."));
    AcLayoutFBilder = neu("AcLayoutFBilder", QStringLiteral("Bilder zu Feiertagen ..."));
    AcLayoutSprachen = neu("AcLayoutSprachen", QStringLiteral("&Sprachen ..."));
    AcVerwGraphicFonts = neu("AcVerwGraphicFonts", QStringLiteral("Grafikschriften ..."));
    AcLayoutKalender->setText(QStringLiteral("&Kompletter Kalender ..."));
    if (QMenu* layout = MenuMitTitel(leiste, QStringLiteral("&Layout"))) {
        // The page command goes before the first area command in the menu, the layout toolbar and
        // the sheet popup alike.
        layout->insertAction(AcLayoutBereich1, AcLayoutSeite);
        layout->addSeparator();
        layout->addActions({AcLayoutFarbschema, AcLayoutFeiertage, AcLayoutFBilder, AcLayoutSprachen});
    }
    TBLayout->insertAction(AcLayoutBereich1, AcLayoutSeite);
    PMBlatt->insertAction(PMLayoutBereich1, AcLayoutSeite);
    connect(AcLayoutSeite, &QAction::triggered, this, &TFrmMain::AcLayoutSeiteExecute);
    // FAktBereich1 and FAktBereich2 are read when the command fires, so the dialog gets the area
    // current at that moment.
    connect(AcLayoutBereich1, &QAction::triggered, this, [this] { AcLayoutBereichExecute(FAktBereich1); });
    connect(AcLayoutBereich2, &QAction::triggered, this, [this] { AcLayoutBereichExecute(FAktBereich2); });
    // Connects a command to the calendar dialog chosen by the member pointer Hook. Hook and
    // calendar are checked at click time. Danach runs only when the dialog reports a change, but
    // the preview is refreshed even after a cancel.
    const auto kalenderDialog = [this](QAction* Action, std::function<bool(TLayoutKalender&)> TDialogHooks::*Hook,
                                       std::function<void()> Danach) {
        connect(Action, &QAction::triggered, this, [this, Hook, Danach] {
            if (!(DialogHooks().*Hook) || !FLayoutKalender)
                return;
            if ((DialogHooks().*Hook)(*FLayoutKalender) && Danach)
                Danach();
            LWPreview->LayoutUpdate();
        });
    };
    kalenderDialog(AcLayoutFarbschema, &TDialogHooks::Farbschema, nullptr);
    kalenderDialog(AcLayoutFeiertage, &TDialogHooks::FeiertageWahl, [this] {
        // Place 1 may have changed: the week calendars and the holiday
        // pictures follow it at once, as the month calendars do.
        SetAktStaat(FLayoutKalender->Feiertage());
        FLayoutKalender->BerechneTermine();
        AktFeiertageBerechnen(AktJahr, true);
        LayoutGeaendert = true;
    });
    kalenderDialog(AcLayoutFBilder, &TDialogHooks::FeiertagBilder, [] { LayoutGeaendert = true; });
    kalenderDialog(AcLayoutSprachen, &TDialogHooks::Sprachen, [] { LayoutGeaendert = true; });

    MIVerwaltung = new QMenu(QStringLiteral("&Verwaltung"), this);
    // Adds a data entry whose enabled state is recomputed each time the menu is about to show, and
    // once now. The trigger checks Vorhanden again before opening, so a hook cleared in between
    // does nothing.
    const auto verwaltung = [this](const char* Name, const QString& Caption, std::function<void()> Oeffnen,
                                   std::function<bool()> Vorhanden) {
        QAction* action = MIVerwaltung->addAction(Caption);
        action->setObjectName(QString::fromLatin1(Name));
        connect(action, &QAction::triggered, this, [this, Oeffnen, Vorhanden] {
            if (!Vorhanden())
                return;
            Oeffnen();
            LWPreview->LayoutUpdate();
        });
        connect(MIVerwaltung, &QMenu::aboutToShow, action, [action, Vorhanden] { action->setEnabled(Vorhanden()); });
        action->setEnabled(Vorhanden());
        return action;
    };
    // The calendar's own appointment group, or the program's current one.
    const auto kalenderGruppe = [this] { return FLayoutKalender ? FLayoutKalender->TerminGruppe() : nullptr; };
    using TGruppenDialog = std::function<void(TTerminGruppe*)> TDialogHooks::*;
    // Kalender true hands the dialog the calendar's group, and false hands it AktTerminGruppe,
    // which is read at click time. The inner lambdas copy what they need, so the reference capture
    // only matters while this function runs.
    const auto gruppe = [&](const char* Name, const QString& Caption, TGruppenDialog Hook, bool Kalender) {
        verwaltung(
            Name, Caption,
            [Hook, Kalender, kalenderGruppe] { (DialogHooks().*Hook)(Kalender ? kalenderGruppe() : AktTerminGruppe); },
            [Hook] { return bool(DialogHooks().*Hook); });
    };
    verwaltung(
        "MIVerwFeiertage", QStringLiteral("&Feier- und Sondertage ..."),
        [] {
            // Holidays for AktJahr are recalculated only when the dialog reports a change.
            if (DialogHooks().Feiertage())
                AktFeiertageBerechnen(AktJahr, true);
        },
        [] { return bool(DialogHooks().Feiertage); });
    gruppe("MIVerwFesttage", QStringLiteral("Persönliche Festtage ...."), &TDialogHooks::Festtage, true);
    verwaltung(
        "MIVerwNamenstage", QStringLiteral("Namenstage ..."), [] { DialogHooks().Namenstage(); },
        [] { return bool(DialogHooks().Namenstage); });
    gruppe("MIVerwFerien", QStringLiteral("Ferien und &Urlaube ..."), &TDialogHooks::Urlaub, true);
    verwaltung(
        "MIVerwSchulferien", QStringLiteral("Schulferien (Deutschland) ..."), [] { DialogHooks().Schulferien(); },
        [] { return bool(DialogHooks().Schulferien); });
    MIVerwaltung->addSeparator();
    gruppe("MIVerwWTermine", QStringLiteral("&Wiederkehrende Termine ..."), &TDialogHooks::TermineWieder, true);
    gruppe("MIVerwZTermine", QStringLiteral("Zyklische Termine ..."), &TDialogHooks::TermineZyklisch, true);
    gruppe("MIVerwETermine", QStringLiteral("&Einzelne Termine ..."), &TDialogHooks::TermineEinzelne, true);
    gruppe("MIVerwPersZeitplan", QStringLiteral("Zeit- und Einsatzpläne von Personen ..."),
           &TDialogHooks::PersZeitplan, false);
    gruppe("MIVerwRessourcenBel", QStringLiteral("Belegung/Verwendung von Ressourcen ..."),
           &TDialogHooks::ResBelegungen, false);
    gruppe("MIVerwPersonen", QStringLiteral("Personen ..."), &TDialogHooks::Personen, false);
    gruppe("MIVerwRessourcen", QStringLiteral("Ressourcen ..."), &TDialogHooks::Ressourcen, false);
    gruppe("MIVerwTerminArten", QStringLiteral("Terminarten ..."), &TDialogHooks::TerminArten, false);
    gruppe("MIVerwTerminGruppen", QStringLiteral("Termingruppen ...."), &TDialogHooks::TerminGruppen, true);
    MIVerwaltung->addSeparator();
    MIVerwaltung->addAction(AcVerwGraphicFonts);
    connect(AcVerwGraphicFonts, &QAction::triggered, this, [] {
        if (DialogHooks().GrafikSchriften)
            DialogHooks().GrafikSchriften();
    });
    verwaltung(
        "MIVerwDwnlTexturen", QStringLiteral("Download: Füllmuster ..."), [] { DialogHooks().TexturDownload(0); },
        [] { return bool(DialogHooks().TexturDownload); });

    MIGrundOrte = new QAction(QStringLiteral("Geografische Lage ..."), this);
    MIGrundOrte->setObjectName(QStringLiteral("MIGrundOrte"));
    MIGrundSZeichen = new QAction(QStringLiteral("&Sternzeichen ..."), this);
    MIGrundSZeichen->setObjectName(QStringLiteral("MIGrundSZeichen"));
    MIGrundAutoUpdate->setText(QStringLiteral("Automatische Aktualisierung"));
    MIGrundAutoUpdate->setToolTip(QStringLiteral(
        "Änderungen bei den Feld-Eigenschaften\nwerden sofort in der Vorschau-Ansicht\nangezeigt."));
    // The check mark starts from the global DlgAutoUpdate, and each toggle writes back to it.
    MIGrundAutoUpdate->setChecked(DlgAutoUpdate);
    connect(MIGrundAutoUpdate, &QAction::triggered, this, [](bool An) { DlgAutoUpdate = An; });
    connect(MIGrundOrte, &QAction::triggered, this, [this] {
        if (!DialogHooks().Ortslagen)
            return;
        DialogHooks().Ortslagen();
        // The place label is refreshed from OrtName after the dialog, whether or not anything
        // changed.
        TxtAktOrt->setText(OrtName);
        LWPreview->LayoutUpdate();
    });
    connect(MIGrundSZeichen, &QAction::triggered, this, [this] {
        if (!DialogHooks().Sternzeichen)
            return;
        DialogHooks().Sternzeichen();
        LWPreview->LayoutUpdate();
    });
    // The data menu goes into the menu bar just before "&Grundeinstellungen". If that menu is
    // missing, MIVerwaltung gets no place in the bar.
    if (QMenu* grund = MenuMitTitel(leiste, QStringLiteral("&Grundeinstellungen"))) {
        grund->insertActions(MIGrundAutoUpdate, {MIGrundOrte, MIGrundSZeichen});
        grund->insertSeparator(MIGrundAutoUpdate);
        leiste.insertMenu(grund->menuAction(), MIVerwaltung);
        // Both menus recompute the dialog commands' enabled state on every opening, so hooks set
        // after start-up are picked up.
        connect(grund, &QMenu::aboutToShow, this, &TFrmMain::DialogBefehlePruefen);
    }
    if (QMenu* layout = MenuMitTitel(leiste, QStringLiteral("&Layout")))
        connect(layout, &QMenu::aboutToShow, this, &TFrmMain::DialogBefehlePruefen);

    // The place shown, with its button.
    auto* ortLeiste = qobject_cast<QToolBar*>(BtnMonHeute->parentWidget());
    GBAktOrt = new QGroupBox(QStringLiteral("Aktueller Ort:"), ortLeiste);
    auto* ort = new QHBoxLayout(GBAktOrt);
    TxtAktOrt->setParent(GBAktOrt);
    ort->addWidget(TxtAktOrt);
    ImgButton1 = new QPushButton(QStringLiteral("Ändern ..."), GBAktOrt);
    ImgButton1->setObjectName(QStringLiteral("ImgButton1"));
    ort->addWidget(ImgButton1);
    // The button triggers MIGrundOrte, so the button and the menu entry share one handler and one
    // enabled check.
    connect(ImgButton1, &QPushButton::clicked, MIGrundOrte, &QAction::trigger);
    if (ortLeiste)
        ortLeiste->addWidget(GBAktOrt);

    // A calendar object's day: its note and appointment entries stay
    // hidden while their dialogs are missing.
    MainHooks().EinzelterminHinzufuegen = [](TFrmMain& Form) {
        auto* kalender = dynamic_cast<TFeldKalender*>(AktFeld);
        if (!kalender || !DialogHooks().TerminEinzel || !Form.LayoutKalender())
            return;
        if (!DialogHooks().TerminEinzel(AktTerminGruppe, Form.ClickedCellDate()))
            return;
        TTagInhaltInfo& termine = kalender->TagInhaltInfos().Items(tiETermin);
        if (!termine.Anzeigen()) {
            if (UndoRedo)
                UndoRedo->AddUndoChanged(QStringLiteral(" geändert"), *kalender, true);
            termine.SetAnzeigen(true);
            kalender->Invalidate();
            LayoutGeaendert = true;
        }
        Form.LWPreview->LayoutUpdate();
    };
    // Neu true asks for a new note on the clicked date, with no note and that date. Neu false
    // edits the clicked note, with date 0. The layout is marked changed only when the dialog
    // confirms.
    const auto notiz = [](TFrmMain& Form, bool Neu) {
        if (!AktFeld || !DialogHooks().Notiz)
            return;
        const bool bestaetigt = Neu ? DialogHooks().Notiz(*AktFeld, nullptr, Form.ClickedCellDate())
                                    : DialogHooks().Notiz(*AktFeld, Form.ClickedNotiz(), 0);
        if (!bestaetigt)
            return;
        LayoutGeaendert = true;
        Form.LWPreview->LayoutUpdate();
    };
    MainHooks().NotizHinzufuegen = [notiz](TFrmMain& Form) { notiz(Form, true); };
    MainHooks().NotizBearbeiten = [notiz](TFrmMain& Form) { notiz(Form, false); };
    // Popup entries whose dialog hook is empty are hidden as the popup opens.
    connect(PMFeld, &QMenu::aboutToShow, this, [this] {
        if (!DialogHooks().TerminEinzel)
            PMEinzeltermin->setVisible(false);
        if (!DialogHooks().Notiz) {
            PMNotizNeu->setVisible(false);
            PMNotizBearbeiten->setVisible(false);
        }
    });
    connect(PMBlatt, &QMenu::aboutToShow, this, [this] { AcLayoutSeite->setVisible(bool(DialogHooks().LayoutSeite)); });
    // Sets the initial enabled states, since the menus have not been opened yet.
    DialogBefehlePruefen();
}

// Enables each dialog command exactly when its hook is set. Emitting aboutToShow on MIVerwaltung
// reruns the data entries' own checks without opening that menu.
void TFrmMain::DialogBefehlePruefen()
{
    const TDialogHooks& hooks = DialogHooks();
    AcLayoutSeite->setEnabled(bool(hooks.LayoutSeite));
    AcLayoutFarbschema->setEnabled(bool(hooks.Farbschema));
    AcLayoutFeiertage->setEnabled(bool(hooks.FeiertageWahl));
    AcLayoutFBilder->setEnabled(bool(hooks.FeiertagBilder));
    AcLayoutSprachen->setEnabled(bool(hooks.Sprachen));
    AcVerwGraphicFonts->setEnabled(bool(hooks.GrafikSchriften));
    MIGrundOrte->setEnabled(bool(hooks.Ortslagen));
    ImgButton1->setEnabled(bool(hooks.Ortslagen));
    MIGrundSZeichen->setEnabled(bool(hooks.Sternzeichen));
    emit MIVerwaltung->aboutToShow();
}

// Back to selection mode: default cursor, check marks moved to the arrow, and no object type
// pending for the next drag.
void TFrmMain::AcFelderPfeilExecute()
{
    SetFeldCursor(crDefault);
    Haken(*this, ftKeins);
    FNeuesFeld = ftKeins;
}

void TFrmMain::AcFelderEigenschaftExecute()
{
    // Without a current field nothing happens, and the insert mode stays as it was.
    if (!AktFeld)
        return;
    // Leaves insert mode before the properties of AktFeld open.
    AcFelderPfeilExecute();
    DoEigenschaften(-1);
}

void TFrmMain::AcFelderGrafikTextExecute()
{
    // Without graphic fonts (or without the new-object mode) the mode
    // stays as it was.
    Haken(*this, FNeuesFeld);
    // With at least one graphic font loaded the mode is set as for the other insert commands. An
    // empty or missing pool leads to the message instead.
    if (GraphicsFontsPool && GraphicsFontsPool->Count() > 0) {
        if (!MainHooks().NeuesFeldSetzen)
            return;
        MainHooks().NeuesFeldSetzen(*this, ftGrafikText, crObjGrafiktext);
        Haken(*this, ftGrafikText);
        return;
    }
    const bool neueSchrift = bool(DialogHooks().GrafikSchriften);
    // The buttons are rebuilt on each showing, so the second button exists only while the
    // graphic-font dialog hook is set.
    DlgNoGraphicFont->DlgButtons().Clear();
    DlgNoGraphicFont->DlgButtons().Add()->Caption = QStringLiteral("Schließen");
    if (neueSchrift)
        DlgNoGraphicFont->DlgButtons().Add()->Caption = QStringLiteral("Neue Grafik-Schrift ...");
    // An answer of 2 opens the font manager only when that button was added.
    if (DialogAusfuehren(*DlgNoGraphicFont) == 2 && neueSchrift)
        AcVerwGraphicFonts->trigger();
}

void TFrmMain::AcLayoutSeiteExecute()
{
    // A missing dialog, page or calendar makes the command do nothing, with no preview refresh.
    if (!DialogHooks().LayoutSeite || !AktSeite || !FLayoutKalender)
        return;
    bool alleSeiten = false;
    // The page layout is copied to every page only when the dialog confirms and its all-pages box
    // is ticked.
    if (DialogHooks().LayoutSeite(*AktSeite, FSeiteHatFuellung, alleSeiten) && alleSeiten)
        FLayoutKalender->CopyToAllPages(*AktSeite);
    LWPreview->LayoutUpdate();
    CheckBereichItems();
}

void TFrmMain::AcLayoutBereichExecute(TLayoutBereich* Bereich)
{
    if (!Bereich || !FLayoutKalender)
        return;
    // SetBereichLayoutTexte is passed to fill the dialog's title and font captions for Bereich.
    // The all-pages box is read from the dialog instance after Execute returns, and only when it
    // was confirmed.
    if (TDlgBereichLayout::Execute(*Bereich, &TFrmMain::SetBereichLayoutTexte, true, Bereich) &&
        TDlgBereichLayout::Instance()->CBAlleSeiten->isChecked())
        FLayoutKalender->CopyToAllPages(*Bereich);
    LWPreview->LayoutUpdate();
    CheckBereichItems();
}

// Titles the dialog with the area's name and relabels its font frame so that it refers to the
// page, when that frame exists.
void TFrmMain::SetBereichLayoutTexte(TDlgBereichLayout* Dialog, TLayoutBereich* Bereich)
{
    if (!Dialog || !Bereich)
        return;
    Dialog->setWindowTitle(QStringLiteral("Layout-Infos zum ") + Bereich->Name() + QLatin1Char(':'));
    if (Dialog->FraSchrift())
        Dialog->FraSchrift()->SetParentCaptions(QStringLiteral("wie Seite"),
                                                QStringLiteral("Übernehme Schrift der Seite"));
}
