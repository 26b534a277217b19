/*
 * Builds and tears down the program's main window. The constructor creates actions, then menus,
 * controls, dialogs and signal connections, in the order their use requires: menus and tool bars
 * take the actions, and the connections need the controls. FormCreate then sets up settings, the
 * printer, the layout calendar and its objects, the painter, the window events and the callbacks,
 * and queues the deferred start through InstallIdle. Much of the state is global (FrmMain,
 * StatusPanel, LayoutPainter, the current layers, page and object). FormDestroy resets every
 * callback and every global that points into the window before it releases the objects the window
 * owns.
 */
#include "app/frm_main.h"

#include "app/application.h"
#include "app/dm_zentral.h"
#include "dialogs/common/qdv_viewer.h"
#include "app/main_hooks.h"
#include "app/zkw_painter.h"
#include "base/basics_forms.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "base/zkw_options.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/ortslage.h"
#include "controls/ext_dlg.h"
#include "controls/zoom_track_bar.h"
#include "dialogs/editors/editor_hooks.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "app/frm_feld_inspektor.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "document/undo_redo.h"
#include "document/zkw_edit_helper.h"
#include "output/printer/lum_printers.h"
#include "platform/vcl/messages.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

int32_t Startzustand = 0;
// Set elsewhere to request a reload; DatenNachladen consumes it.
bool DatenNeuLaden = false;
// Linked to the "Mark-Innere" setting in FormCreate, which first resets it to true.
bool ZeigeInnere = true;
// Set in the constructor. The destructor clears it only if it still points at this window.
TFrmMain* FrmMain = nullptr;

namespace {

// The status line: the program's status text with its emphasis.
class TStatusPanel : public QWidget {
public:
    // A status strip at least 20 pixels tall whose whole painting is delegated to
    // PaintStatusPanel.
    explicit TStatusPanel(QWidget* Parent) : QWidget(Parent) { setMinimumHeight(20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintStatusPanel(*this, painter);
    }
};

QLabel* FieldLabel(const QString& Text, QWidget* Parent)
{
    // Caption labels are disabled so that they show greyed next to the value labels.
    auto* label = new QLabel(Text, Parent);
    label->setEnabled(false);
    return label;
}

}  // namespace

TFrmMain::TFrmMain(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(QStringLiteral("FrmMain"));
    resize(1024, 700);
    // FrmMain points at the window before any of the creation steps below runs.
    FrmMain = this;
    // Dialogs are owned by and centred on the program's main form.
    SetMainForm(this);
    // Order matters: menus, tool bars and signal connections all use actions and controls made by
    // the steps before them.
    CreateActions();
    CreateMenus();
    CreateControls();
    CreateDialogs();
    ConnectSignals();
    DruckBefehleEinrichten();
    FormCreate();
    // Pages that edit a month's content show that month's page.
    EditorHooks().AktMonatSetzen = [this](int32_t Monat) { SetAktMonat(Monat); };
    EditorHooks().AktSeiteSetzen = [this](const TAktSeite& Seite) {
        SetAktZeitraum(Seite.Woche, Seite.Monat, Seite.Jahr);
    };
}

TFrmMain::~TFrmMain()
{
    EditorHooks().AktMonatSetzen = nullptr;
    EditorHooks().AktSeiteSetzen = nullptr;
    FormDestroy();
    if (FrmMain == this)
        FrmMain = nullptr;
}

void TFrmMain::CreateActions()
{
    // Every action is owned by the window and named after its member. check also makes an action
    // checkable, for toggles.
    const auto act = [this](const char* Name, const QString& Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(QString::fromLatin1(Name));
        return action;
    };
    const auto check = [&](const char* Name, const QString& Caption) {
        QAction* action = act(Name, Caption);
        action->setCheckable(true);
        return action;
    };
    AcDateiNeu = act("AcDateiNeu", QStringLiteral("&Neu ..."));
    AcDateiOeffnen = act("AcDateiOeffnen", QStringLiteral("Ö&ffnen ..."));
    AcDateiSpeichern = act("AcDateiSpeichern", QStringLiteral("&Speichern"));
    AcDateiSpeichernUnter = act("AcDateiSpeichernUnter", QStringLiteral("Speichern &unter ..."));
    AcDateiDrucken = act("AcDateiDrucken", QStringLiteral("&Drucken ..."));
    AcDateiMengenDruck = act("AcDateiMengenDruck", QStringLiteral("&Mengendruck ..."));
    AcDruckerEinrichten = act("AcDruckerEinrichten", QStringLiteral("Drucker &einrichten ..."));
    AcEditUndo = act("AcEditUndo", QStringLiteral("&Rückgängig"));
    AcEditRedo = act("AcEditRedo", QStringLiteral("&Wiederherstellen"));
    AcEditCut = act("AcEditCut", QStringLiteral("&Ausschneiden"));
    AcEditCopy = act("AcEditCopy", QStringLiteral("&Kopieren"));
    AcEditPaste = act("AcEditPaste", QStringLiteral("&Einfügen"));
    AcEditDelete = act("AcEditDelete", QStringLiteral("&Löschen"));
    AcEditDuplicate = act("AcEditDuplicate", QStringLiteral("&Duplizieren"));
    AcEditClone = act("AcEditClone", QStringLiteral("&Vervielfältigen ..."));
    AcEditClipCopy = act("AcEditClipCopy", QStringLiteral("In die &Zwischenablage kopieren"));
    AcEditClipPaste = act("AcEditClipPaste", QStringLiteral("Aus der Zwischenablage einfügen"));
    AcEditPasteBild = act("AcEditPasteBild", QStringLiteral("&Bild einfügen"));
    AcEditPasteBilder = act("AcEditPasteBilder", QStringLiteral("Bilder ein&fügen"));
    AcEditTextPath = act("AcEditTextPath", QStringLiteral("Text&pfad bearbeiten"));
    AcEditTextRect = act("AcEditTextRect", QStringLiteral("Text&rahmen bearbeiten"));
    AcFelderEigenschaft = act("AcFelderEigenschaft", QStringLiteral("&Eigenschaften ..."));
    AcFelderText = act("AcFelderText", QStringLiteral("&Text"));
    AcFelderRahmen = act("AcFelderRahmen", QStringLiteral("&Rahmen"));
    AcFelderPassepartout = act("AcFelderPassepartout", QStringLiteral("&Passepartout"));
    AcFelderBild = act("AcFelderBild", QStringLiteral("&Bild"));
    AcFelderGrafik = act("AcFelderGrafik", QStringLiteral("&Grafik"));
    AcFelderFlaeche = act("AcFelderFlaeche", QStringLiteral("&Fläche"));
    AcFelderForm = act("AcFelderForm", QStringLiteral("F&orm"));
    AcFelderLinie = act("AcFelderLinie", QStringLiteral("&Linie"));
    AcFelderObjekt = act("AcFelderObjekt", QStringLiteral("&Objekt"));
    AcFelderKalender = act("AcFelderKalender", QStringLiteral("&Kalender"));
    AcFelderKalBilder = act("AcFelderKalBilder", QStringLiteral("Kalender-&Bilder"));
    AcFelderMengentext = act("AcFelderMengentext", QStringLiteral("&Mengentext"));
    AcFelderGrafikText = act("AcFelderGrafikText", QStringLiteral("Grafik-&Text"));
    AcFelderShape = act("AcFelderShape", QStringLiteral("&Shape"));
    AcFelderPfeil = act("AcFelderPfeil", QStringLiteral("&Pfeil"));
    AcFelderWochenKal = act("AcFelderWochenKal", QStringLiteral("&Wochenkalender"));
    AcFelderStrichcode = act("AcFelderStrichcode", QStringLiteral("&Strichcode"));
    AcGruppeHLeft = act("AcGruppeHLeft", QStringLiteral("Links ausrichten"));
    AcGruppeHCenter = act("AcGruppeHCenter", QStringLiteral("Horizontal mittig ausrichten"));
    AcGruppeHCentered = act("AcGruppeHCentered", QStringLiteral("Horizontal zentrieren"));
    AcGruppeHSame = act("AcGruppeHSame", QStringLiteral("Horizontal gleiche Abstände"));
    AcGruppeHRight = act("AcGruppeHRight", QStringLiteral("Rechts ausrichten"));
    AcGruppeVTop = act("AcGruppeVTop", QStringLiteral("Oben ausrichten"));
    AcGruppeVCenter = act("AcGruppeVCenter", QStringLiteral("Vertikal mittig ausrichten"));
    AcGruppeVCentered = act("AcGruppeVCentered", QStringLiteral("Vertikal zentrieren"));
    AcGruppeVSame = act("AcGruppeVSame", QStringLiteral("Vertikal gleiche Abstände"));
    AcGruppeVBottom = act("AcGruppeVBottom", QStringLiteral("Unten ausrichten"));
    ACGruppeBreite = act("ACGruppeBreite", QStringLiteral("Gleiche Breite"));
    AcGruppeHoehe = act("AcGruppeHoehe", QStringLiteral("Gleiche Höhe"));
    AcGruppeGruppiert = check("AcGruppeGruppiert", QStringLiteral("&Gruppiert"));
    AcPosBereichLeft = act("AcPosBereichLeft", QStringLiteral("Am linken Rand"));
    AcPosBereichHCenter = act("AcPosBereichHCenter", QStringLiteral("Horizontal in der Mitte"));
    AcPosBereichRight = act("AcPosBereichRight", QStringLiteral("Am rechten Rand"));
    AcPosBereichTop = act("AcPosBereichTop", QStringLiteral("Am oberen Rand"));
    AcPosBereichVCenter = act("AcPosBereichVCenter", QStringLiteral("Vertikal in der Mitte"));
    AcPosBereichBottom = act("AcPosBereichBottom", QStringLiteral("Am unteren Rand"));
    AcPosAutomBreite = act("AcPosAutomBreite", QStringLiteral("Automatische Breite"));
    AcPosAutomHoehe = act("AcPosAutomHoehe", QStringLiteral("Automatische Höhe"));
    AcPosBlattBreite = act("AcPosBlattBreite", QStringLiteral("Blattbreite"));
    AcPosBlattHoehe = act("AcPosBlattHoehe", QStringLiteral("Blatthöhe"));
    // These two entries start with empty captions.
    AcPosBereich1 = act("AcPosBereich1", QString());
    AcPosBereich2 = act("AcPosBereich2", QString());
    AcAnzeigeFeld = act("AcAnzeigeFeld", QStringLiteral("Objekt &anzeigen"));
    AcAnordnenVorne = act("AcAnordnenVorne", QStringLiteral("In den &Vordergrund"));
    AcAnordnenHinten = act("AcAnordnenHinten", QStringLiteral("In den &Hintergrund"));
    AcAnordnen1Vorne = act("AcAnordnen1Vorne", QStringLiteral("Eine Ebene nach vorne"));
    AcAnordnen1Hinten = act("AcAnordnen1Hinten", QStringLiteral("Eine Ebene nach hinten"));
    AcLayoutBereich1 = act("AcLayoutBereich1", QStringLiteral("Bereich &1 ..."));
    AcLayoutBereich2 = act("AcLayoutBereich2", QStringLiteral("Bereich &2 ..."));
    AcLayoutKalender = act("AcLayoutKalender", QStringLiteral("&Kalender-Layout ..."));
    AcAnzeigeVorschau = check("AcAnzeigeVorschau", QStringLiteral("&Vorschau"));
    AcAnzeigeEntwurf = check("AcAnzeigeEntwurf", QStringLiteral("&Entwurf"));
    AcAnzeigeMarkB = check("AcAnzeigeMarkB", QStringLiteral("Nicht &bedruckbarer Bereich"));
    AcAnzeigeMarkT = check("AcAnzeigeMarkT", QStringLiteral("&Blattgrenze"));
    AcAnzeigeMarkI = check("AcAnzeigeMarkI", QStringLiteral("&Innere Markierungen"));
    AcAnzeigeAnschnitte = check("AcAnzeigeAnschnitte", QStringLiteral("&Anschnitte"));
    AcAnzeigeHeftung = check("AcAnzeigeHeftung", QStringLiteral("&Heftung"));

    MIDateiDruckdatei = act("MIDateiDruckdatei", QStringLiteral("Druck&datei ..."));
    MIDateiSchriften = act("MIDateiSchriften", QStringLiteral("Schriften e&xportieren ..."));
    MIDateiShopBilder = act("MIDateiShopBilder", QStringLiteral("Bilder für den &Shop ..."));
    MIDateiWebBilder = act("MIDateiWebBilder", QStringLiteral("Bilder für das &Web ..."));
    MIDateiExportJPEG = act("MIDateiExportJPEG", QStringLiteral("Als &JPEG exportieren ..."));
    MIDateiKomplSeite = act("MIDateiKomplSeite", QStringLiteral("&Komplette Kalenderseite drucken ..."));
    MIGrundAutoUpdate = check("MIGrundAutoUpdate", QStringLiteral("&Automatisch aktualisieren"));
    MIHilfeDruckerInfo = act("MIHilfeDruckerInfo", QStringLiteral("&Drucker-Informationen ..."));
    // These entries stay hidden while the window is built, and FormCreate shows them again at its
    // end.
    for (QAction* hidden : {MIDateiDruckdatei, MIDateiSchriften, MIDateiShopBilder, MIDateiWebBilder,
                            MIDateiExportJPEG, MIDateiKomplSeite, AcFelderStrichcode})
        hidden->setVisible(false);
}

void TFrmMain::CreateMenus()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    // The history menu has no title and is not added to any menu here. AddToHistory refreshes it
    // through FillHistoryMenu.
    PMHistory = new QMenu(this);
    PMDrucker = new QMenu(QStringLiteral("Drucker"), this);
    datei->addActions({AcDateiNeu, AcDateiOeffnen, AcDateiSpeichern, AcDateiSpeichernUnter});
    datei->addSeparator();
    datei->addActions({AcDateiDrucken, AcDateiMengenDruck, AcDruckerEinrichten, MIDateiDruckdatei,
                       MIDateiKomplSeite});
    datei->addMenu(PMDrucker);
    datei->addSeparator();
    datei->addActions({MIDateiSchriften, MIDateiShopBilder, MIDateiWebBilder, MIDateiExportJPEG});

    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->addActions({AcEditUndo, AcEditRedo});
    bearbeiten->addSeparator();
    bearbeiten->addActions({AcEditCut, AcEditCopy, AcEditPaste, AcEditDelete, AcEditDuplicate, AcEditClone});
    bearbeiten->addSeparator();
    bearbeiten->addActions({AcEditClipCopy, AcEditClipPaste, AcEditPasteBild, AcEditPasteBilder});
    bearbeiten->addSeparator();
    bearbeiten->addActions({AcEditTextPath, AcEditTextRect});

    QMenu* objekte = menuBar()->addMenu(QStringLiteral("&Objekte"));
    objekte->addActions({AcFelderText, AcFelderRahmen, AcFelderPassepartout, AcFelderBild, AcFelderGrafik,
                         AcFelderFlaeche, AcFelderForm, AcFelderLinie, AcFelderObjekt, AcFelderKalender,
                         AcFelderKalBilder, AcFelderWochenKal, AcFelderMengentext, AcFelderGrafikText,
                         AcFelderShape, AcFelderPfeil, AcFelderStrichcode});
    objekte->addSeparator();
    objekte->addAction(AcFelderEigenschaft);

    QMenu* anordnen = menuBar()->addMenu(QStringLiteral("&Anordnen"));
    anordnen->addActions({AcAnordnenVorne, AcAnordnenHinten, AcAnordnen1Vorne, AcAnordnen1Hinten});
    anordnen->addSeparator();
    anordnen->addActions({AcGruppeHLeft, AcGruppeHCenter, AcGruppeHRight, AcGruppeVTop, AcGruppeVCenter,
                          AcGruppeVBottom, AcGruppeHCentered, AcGruppeVCentered, AcGruppeHSame, AcGruppeVSame,
                          ACGruppeBreite, AcGruppeHoehe, AcGruppeGruppiert});
    anordnen->addSeparator();
    anordnen->addActions({AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichTop,
                          AcPosBereichVCenter, AcPosBereichBottom, AcPosAutomBreite, AcPosAutomHoehe,
                          AcPosBlattBreite, AcPosBlattHoehe, AcPosBereich1, AcPosBereich2});

    QMenu* layout = menuBar()->addMenu(QStringLiteral("&Layout"));
    layout->addActions({AcLayoutKalender, AcLayoutBereich1, AcLayoutBereich2});

    QMenu* anzeige = menuBar()->addMenu(QStringLiteral("A&nzeige"));
    anzeige->addActions({AcAnzeigeVorschau, AcAnzeigeEntwurf});
    anzeige->addSeparator();
    anzeige->addActions({AcAnzeigeMarkB, AcAnzeigeMarkT, AcAnzeigeMarkI, AcAnzeigeAnschnitte, AcAnzeigeHeftung,
                         AcAnzeigeFeld});

    QMenu* grund = menuBar()->addMenu(QStringLiteral("&Grundeinstellungen"));
    grund->addAction(MIGrundAutoUpdate);
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->addAction(MIHilfeDruckerInfo);

    PMFeld = new QMenu(this);
    PMTextLinks = PMFeld->addAction(QStringLiteral("Text linksbündig"));
    PMTextZentriert = PMFeld->addAction(QStringLiteral("Text zentriert"));
    PMTextRechts = PMFeld->addAction(QStringLiteral("Text rechtsbündig"));
    // The three alignment entries are checkable, and each calls TextAusrichten with 0, 1 or 2 (see
    // ConnectSignals).
    for (QAction* entry : {PMTextLinks, PMTextZentriert, PMTextRechts})
        entry->setCheckable(true);
    PMTextTrenner = PMFeld->addSeparator();
    PMEigenschaften = PMFeld->addMenu(QStringLiteral("&Eigenschaften"));
    PMEigenschaftenZuletzt = PMEigenschaften->addAction(QStringLiteral("Zuletzt ausgewählte &Eigenschaft"));
    // -1 is the value DoEigenschaften receives when this entry is chosen.
    PMEigenschaftenZuletzt->setData(-1);
    PMBildEigenschaften = PMFeld->addAction(QStringLiteral("&Bild-Eigenschaften"));
    PMEinzeltermin = PMFeld->addAction(QStringLiteral("Einzeltermin hinzufügen ..."));
    PMNotizNeu = PMFeld->addAction(QStringLiteral("Notiz hinzufügen ..."));
    PMNotizBearbeiten = PMFeld->addAction(QStringLiteral("Notiz bearbeiten ..."));
    PMNotizLoeschen = PMFeld->addAction(QStringLiteral("Notiz löschen"));
    PMFeld->addSeparator();
    // The same actions appear in the menu bar and in this context menu, so either one runs the
    // same command.
    PMFeld->addActions({AcEditCut, AcEditCopy, AcEditDelete, AcAnordnenVorne, AcAnordnenHinten});

    PMBlatt = new QMenu(this);
    // These are separate entries that copy the area actions' captions; ConnectSignals forwards
    // them to those actions.
    PMLayoutBereich1 = PMBlatt->addAction(AcLayoutBereich1->text());
    PMLayoutBereich2 = PMBlatt->addAction(AcLayoutBereich2->text());
    PMBlatt->addActions({AcEditPaste, AcLayoutKalender});
}

void TFrmMain::CreateControls()
{
    TBDatei = addToolBar(QStringLiteral("Datei"));
    TBDatei->setObjectName(QStringLiteral("TBDatei"));
    TBDatei->addAction(AcDateiNeu);
    TBDateiOeffnen = new QToolButton(TBDatei);
    TBDateiOeffnen->setObjectName(QStringLiteral("TBDateiOeffnen"));
    TBDateiOeffnen->setDefaultAction(AcDateiOeffnen);
    TBDatei->addWidget(TBDateiOeffnen);
    TBDatei->addActions({AcDateiSpeichern, AcDateiDrucken, AcEditUndo, AcEditRedo});

    TBPosSeite = addToolBar(QStringLiteral("Position"));
    TBPosSeite->setObjectName(QStringLiteral("TBPosSeite"));
    TBPosSeite->addActions({AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichTop,
                            AcPosBereichVCenter, AcPosBereichBottom});
    TBLayout = addToolBar(QStringLiteral("Layout"));
    TBLayout->setObjectName(QStringLiteral("TBLayout"));
    TBLayout->addActions({AcLayoutKalender, AcLayoutBereich1, AcLayoutBereich2});

    // Navigation: month, year and week shown.
    QToolBar* navigation = addToolBar(QStringLiteral("Navigation"));
    navigation->setObjectName(QStringLiteral("TBNavigation"));
    GBAktMonat = new QGroupBox(QStringLiteral("Monat"), navigation);
    auto* monat = new QHBoxLayout(GBAktMonat);
    CBAktMonat = new QComboBox(GBAktMonat);
    // The combo's index is month minus one (January is index 0), which FormCreate relies on when
    // it sets the current month.
    for (int m = 1; m <= 12; ++m)
        CBAktMonat->addItem(QLocale(QLocale::German).standaloneMonthName(m));
    UDAktMonat = new QSpinBox(GBAktMonat);
    UDAktMonat->setRange(1, 12);
    IIAktJahr = new QSpinBox(GBAktMonat);
    // The year can be set from 1900 to 2199.
    IIAktJahr->setRange(1900, 2199);
    monat->addWidget(CBAktMonat);
    monat->addWidget(UDAktMonat);
    monat->addWidget(IIAktJahr);
    GBAktWoche = new QGroupBox(QStringLiteral("Woche"), navigation);
    auto* woche = new QHBoxLayout(GBAktWoche);
    IIAktWoche = new QSpinBox(GBAktWoche);
    // The week range starts at 1 to 53; FormCreate narrows the maximum to the last week of the
    // current year.
    IIAktWoche->setRange(1, 53);
    woche->addWidget(IIAktWoche);
    BtnMonHeute = new QPushButton(QStringLiteral("Heute"), navigation);
    ZTBZoom = new TZoomTrackBar(navigation);
    // The slider asks for no width of its own in the bar.
    ZTBZoom->setMinimumSize(160, 40);
    navigation->addWidget(GBAktMonat);
    navigation->addWidget(GBAktWoche);
    navigation->addWidget(BtnMonHeute);
    navigation->addWidget(ZTBZoom);

    // The page: tabs above the layout window, the object overview on the
    // left, the properties panel on the right.
    auto* central = new QWidget(this);
    auto* mitte = new QHBoxLayout(central);
    mitte->setContentsMargins(0, 0, 0, 0);
    // An empty panel that the object overview docks into through its hook. PnEigenschaften plays
    // the same part for the properties panel.
    PnFeldInspektor = new QWidget(central);
    PnFeldInspektor->setObjectName(QStringLiteral("PnFeldInspektor"));
    PnFeldInspektor->setLayout(new QVBoxLayout);
    auto* seite = new QVBoxLayout;
    TCPreview = new TLumTabControl(central);
    TCPreview->setObjectName(QStringLiteral("TCPreview"));
    LWPreview = new TLayoutWindow(central);
    LWPreview->setObjectName(QStringLiteral("LWPreview"));
    seite->addWidget(TCPreview);
    // Stretch factor 1 gives the layout window all spare height, and the page column gets all
    // spare width.
    seite->addWidget(LWPreview, 1);
    PnEigenschaften = new QWidget(central);
    PnEigenschaften->setObjectName(QStringLiteral("PnEigenschaften"));
    PnEigenschaften->setLayout(new QVBoxLayout);
    mitte->addWidget(PnFeldInspektor);
    mitte->addLayout(seite, 1);
    mitte->addWidget(PnEigenschaften);
    setCentralWidget(central);

    // The status area: object information or the selection list, memory
    // use, place and the status line.
    auto* status = new QWidget(this);
    auto* zeile = new QHBoxLayout(status);
    zeile->setContentsMargins(2, 0, 2, 0);
    // Page 0 is the object information and page 1 is the selection list, in the order they are
    // added below.
    NBAuswahl = new QStackedWidget(status);
    auto* info = new QWidget(NBAuswahl);
    auto* infoZeile = new QHBoxLayout(info);
    LbFeldArt = FieldLabel(QStringLiteral("Objekt:"), info);
    TxtFeldArt = new QLabel(info);
    LbFeldBereich = FieldLabel(QStringLiteral("Bereich:"), info);
    TxtFeldBereich = new QLabel(info);
    LbFeldPosition = FieldLabel(QStringLiteral("Position:"), info);
    TxtFeldPosition = new QLabel(info);
    LbFeldGroesse = FieldLabel(QStringLiteral("Größe:"), info);
    TxtFeldGroesse = new QLabel(info);
    for (QWidget* w : {static_cast<QWidget*>(LbFeldArt), static_cast<QWidget*>(TxtFeldArt),
                       static_cast<QWidget*>(LbFeldBereich), static_cast<QWidget*>(TxtFeldBereich),
                       static_cast<QWidget*>(LbFeldPosition), static_cast<QWidget*>(TxtFeldPosition),
                       static_cast<QWidget*>(LbFeldGroesse), static_cast<QWidget*>(TxtFeldGroesse)})
        infoZeile->addWidget(w);
    GBAktAuswahl = new QGroupBox(NBAuswahl);
    auto* auswahl = new QVBoxLayout(GBAktAuswahl);
    auswahl->setContentsMargins(4, 0, 4, 2);
    LBAktAuswahl = new QListWidget(GBAktAuswahl);
    // The notebook is as tall as its taller page: the list shows two rows
    // and scrolls, so the status area stays a strip below the page.
    LBAktAuswahl->setFixedHeight(2 * LBAktAuswahl->fontMetrics().lineSpacing() + 2 * LBAktAuswahl->frameWidth() + 4);
    auswahl->addWidget(LBAktAuswahl);
    NBAuswahl->addWidget(info);
    NBAuswahl->addWidget(GBAktAuswahl);
    GBSpeicher = new QGroupBox(QStringLiteral("Speicherauslastung:"), status);
    auto* speicher = new QVBoxLayout(GBSpeicher);
    TxtMemPhys = new QLabel(GBSpeicher);
    TxtMemPage = new QLabel(GBSpeicher);
    TxtMemVirtual = new QLabel(GBSpeicher);
    speicher->addWidget(TxtMemPhys);
    speicher->addWidget(TxtMemPage);
    speicher->addWidget(TxtMemVirtual);
    // The memory group starts hidden, and ShowSpeicher runs after a paint only while the group is
    // shown.
    GBSpeicher->hide();
    TxtAktOrt = new QLabel(status);
    PnStatus = new TStatusPanel(status);
    PnStatus->setObjectName(QStringLiteral("PnStatus"));
    zeile->addWidget(NBAuswahl);
    zeile->addWidget(GBSpeicher);
    zeile->addWidget(TxtAktOrt);
    zeile->addWidget(PnStatus, 1);
    // The status row sits in a fixed tool bar at the bottom rather than in a status bar.
    auto* unten = new QToolBar(QStringLiteral("Status"), this);
    unten->setObjectName(QStringLiteral("TBStatus"));
    unten->setMovable(false);
    unten->addWidget(status);
    addToolBar(Qt::BottomToolBarArea, unten);
}

void TFrmMain::CreateDialogs()
{
    // Each dialog is owned by a window member through unique_ptr. Lines are added in order, and
    // empty strings separate the paragraphs.
    const auto dialog = [this](const QString& Title, TMsgDlgType Type, std::initializer_list<QString> Lines) {
        auto d = std::make_unique<TExtDialog>(this);
        d->Title = Title;
        d->DialogType = Type;
        for (const QString& line : Lines)
            d->Info.Add(line);
        return d;
    };
    MsgKeinDrucker = dialog(QStringLiteral("Kein Drucker gefunden!"), mtWarning,
                            {QStringLiteral("Das Programm konnte keinen installierten Drucker"),
                             QStringLiteral("bzw. Drucker-Treiber finden!"), QString(),
                             QStringLiteral("Alle Funktionen des Programms, für die ein Drucker(-Treiber)"),
                             QStringLiteral("vorhanden sein muss, wurden deaktiviert."), QString(),
                             QStringLiteral("Wird das Programm erneut mit mind. einem verfügbaren"),
                             QStringLiteral("Drucker bzw. Drucker-Treiber gestartet, so stehen diese"),
                             QStringLiteral("Funktionen wieder zur Verfügung.")});
    // This dialog offers a check box to stop the warning from being shown again.
    MsgKeinDrucker->CheckBoxCaption = QStringLiteral("Diese Warnung nicht mehr anzeigen.");
    DlgNewFunc3 = dialog(QStringLiteral("Wichtiger Hinweis!"), mtInformation,
                         {QStringLiteral("Durch die Überarbeitung einiger Effekte und Funktionen könnten sich "),
                          QStringLiteral("Änderungen bei den ausgedruckten Kalendern ergeben."), QString(),
                          QStringLiteral("Falls Sie Layouts einer älteren Version verwenden und "),
                          QStringLiteral("ausdrucken wollen, so überprüfen Sie zunächst am Bildschirm und"),
                          QStringLiteral("ggf. mit Probedrucken, ob das Ergebnis immer noch Ihren Erwartungen"),
                          QStringLiteral("entspricht.")});
    DlgNewFunc4 = dialog(
        QStringLiteral("Wichtiger Hinweis!"), mtInformation,
        {QStringLiteral("Mit der Version 4 wurden die Ausgaberoutinen für die Textfelder überarbeitet."), QString(),
         QStringLiteral("Dabei könnte es zu kleineren Änderungen bei der Positionierung und Formatierung"),
         QStringLiteral("der Texte kommen. Es empfiehlt sich vor dem Ausdrucken oder dem"),
         QStringLiteral("Erstellen eines Druckauftrages die Texte zu überprüfen"),
         QStringLiteral("und ggf. z.B. die Ausrichtung anzupassen.")});
    for (TExtDialog* d : {DlgNewFunc3.get(), DlgNewFunc4.get()})
        d->CheckBoxCaption = QStringLiteral("Diese Meldung nicht mehr anzeigen.");
    // This dialog starts without text; OnKalenderDatenWarnung replaces its title and lines each
    // time it is shown.
    MsgDataReadError = dialog(KalenderWarnungTitel(), mtWarning, {});
    // These lines keep %s placeholders.
    MsgPrinterException = dialog(QStringLiteral("Fehler bei Zugriff auf Drucker!"), mtError,
                                 {QStringLiteral("Beim Zugriff auf den Drucker \"%s\""),
                                  QStringLiteral("trat folgender Fehler auf:"), QStringLiteral("%s %s")});
    MsgException = dialog(QStringLiteral("Schwerer Programm-Fehler"), mtError,
                          {QStringLiteral("Im Programm trat folgender Fehler auf:"), QStringLiteral("%s"), QString(),
                           QStringLiteral("%s")});
}

void TFrmMain::ConnectSignals()
{
    connect(TCPreview, &QTabBar::currentChanged, this, [this](int) {
        // FTabsFilling blocks re-entry while the code sets the tab itself. If TCPreviewChanging
        // returns true, the change is refused and the previous tab (FOldTab) is restored under
        // that guard.
        if (FTabsFilling)
            return;
        if (TCPreviewChanging()) {
            FTabsFilling = true;
            TCPreview->setCurrentIndex(FOldTab);
            FTabsFilling = false;
            return;
        }
        TCPreviewChange();
    });
    connect(PMEigenschaftenZuletzt, &QAction::triggered, this, [this] { DoEigenschaften(-1); });
    connect(PMBildEigenschaften, &QAction::triggered, this, [this] { BildQuelleBearbeiten(); });
    connect(PMTextLinks, &QAction::triggered, this, [this] { TextAusrichten(0); });
    connect(PMTextZentriert, &QAction::triggered, this, [this] { TextAusrichten(1); });
    connect(PMTextRechts, &QAction::triggered, this, [this] { TextAusrichten(2); });
    // The member is read from MainHooks only when the entry is triggered, so a hook set after this
    // point still works. An unset hook makes the entry do nothing.
    const auto hook = [this](QAction* Entry, std::function<void(TFrmMain&)> TMainHooks::*Member) {
        connect(Entry, &QAction::triggered, this, [this, Member] {
            if (MainHooks().*Member)
                (MainHooks().*Member)(*this);
        });
    };
    hook(PMEinzeltermin, &TMainHooks::EinzelterminHinzufuegen);
    hook(PMNotizNeu, &TMainHooks::NotizHinzufuegen);
    hook(PMNotizBearbeiten, &TMainHooks::NotizBearbeiten);
    connect(AcLayoutKalender, &QAction::triggered, this, [this] {
        KalenderLayoutBearbeiten();
        // The items are checked again after the calendar layout dialog returns.
        CheckItems();
    });
    connect(PMLayoutBereich1, &QAction::triggered, AcLayoutBereich1, &QAction::trigger);
    connect(PMLayoutBereich2, &QAction::triggered, AcLayoutBereich2, &QAction::trigger);
    // Both context menus update their entries just before they open.
    connect(PMFeld, &QMenu::aboutToShow, this, &TFrmMain::PMFeldPopup);
    connect(PMBlatt, &QMenu::aboutToShow, this, &TFrmMain::PMBlattPopup);
    // Every clipboard change calls CheckClipboardItems; FormDestroy removes this connection first.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TFrmMain::CheckClipboardItems);
}

void TFrmMain::FormCreate()
{
    // The screen scale is updated before ScaleToDPI is used on the next line.
    UpdateScreenScale(*this);
    CBAktMonat->setMinimumHeight(ScaleToDPI(CBAktMonat->sizeHint().height()));

    // StatusPanel is global; FormDestroy clears it only if it still points at this window's panel.
    StatusPanel = PnStatus;
    if (MainHooks().EigenschaftenAndocken)
        MainHooks().EigenschaftenAndocken(PnEigenschaften);
    // Exceptions caught by the application are routed to AppException until FormDestroy removes
    // the handler.
    if (auto* app = dynamic_cast<TApplication*>(QCoreApplication::instance()))
        app->SetOnException([this](const Exception& E) { AppException(E); });

    // These defaults are set before the settings are linked and the options file is read below.
    EntwurfAnzeige = false;
    ZeigeInnere = true;
    MarkDruBereich = true;
    MarkTrenner = true;
    FStwReload = false;
    FPersReload = false;
    LinkBoolSetting(QStringLiteral("Entwurf"),
                    {[] { return EntwurfAnzeige; }, [](bool Value) { EntwurfAnzeige = Value; }});
    LinkBoolSetting(QStringLiteral("Mark-Innere"),
                    {[] { return ZeigeInnere; }, [](bool Value) { ZeigeInnere = Value; }});
    LinkFloatSetting(QStringLiteral("MoveSizeStep"),
                     {[] { return MoveSizeStep; }, [](float Value) { MoveSizeStep = Value; }});

    // The saved window state is applied only if the options exist and the file could be read.
    if (Optionen() && Optionen()->ReadOptions(OptFileName))
        Optionen()->ReadFormState(*this);

    try {
        TPrinter& printer = Printer();
        // Scaling and landscape orientation are set only when at least one printer exists.
        if (printer.Printers().Count() > 0) {
            printer.SetScaling(cscMM10);
            printer.SetOrientation(poLandscape);
        }
    } catch (...) {
        // A printer that cannot be set up is only a missing printer here.
    }

    QDV_Viewer = std::make_unique<TQDV_Viewer>(ProgName);

    LWPreview->SetPrintScale(10);
    TxtAktOrt->setText(OrtName);

    // The overview is set up before TLayoutKalender makes its layers, so that each layer gets a
    // row.
    FeldInspektorEinrichten();
    FLayoutKalender = std::make_unique<TLayoutKalender>(LWPreview, kfDIN_A4_Querformat);
    // The first calendar page's layers become current. Without a page 0, the current layers stay
    // as they were.
    if (TKalenderSeite* seite = FLayoutKalender->GetKalenderSeite(0))
        SetAktLayers(seite->Layers());
    FLayoutDatei = std::make_unique<TLayoutDatei>(this);
    FFelder = std::make_unique<TZKWFelder>(LWPreview->Preview());
    SetFelder(FFelder.get());
    FPainter = std::make_unique<TZKWPainter>(LWPreview);
    // LayoutPainter is a global alias to the owned painter; FormDestroy clears it only while it
    // still matches.
    LayoutPainter = FPainter.get();
    FFensterEreignisse = std::make_unique<TLayoutFensterEreignisse>(*FPainter);
    // Both areas must be set for the areas to count as known.
    FFensterEreignisse->BereicheBekannt = [this] { return FAktBereich1 && FAktBereich2; };
    // The memory display follows every paint of the page.
    FFensterEreignisse->ShowSpeicher = [this] {
        if (!GBSpeicher->isHidden())
            ShowSpeicher();
    };
    FFensterEreignisse->ZoomPosition = [this] { return ZTBZoom->Position(); };
    FFensterEreignisse->SetZoomPosition = [this](int32_t Position) { ZTBZoom->SetPosition(Position); };
    FFensterEreignisse->UpdateScrollBars = [this] {
        if (MainHooks().UpdateScrollBars)
            MainHooks().UpdateScrollBars(*this);
    };
    // The window events are connected to the layout window only after every callback above is set.
    FFensterEreignisse->Verbinde(*LWPreview);
    DateiDialogEinrichten();
    FeldDialogeEinrichten();

    // Shift with Page Up/Down moves an object fully to the front or back; Ctrl moves it one step.
    AcAnordnenVorne->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_PageUp));
    AcAnordnenHinten->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_PageDown));
    AcAnordnen1Vorne->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    AcAnordnen1Hinten->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));

    FNeuesFeld = ftKeins;
    // singleShot(0) runs StartVorbereiten from the event loop, after the construction has
    // finished.
    InstallIdle(&TFrmMain::StartVorbereiten);
    FKopien = 1;
    FSortiert = false;

    if (MainHooks().FillDruckerMenu)
        MainHooks().FillDruckerMenu(*this);
    UDAktMonat->setValue(AktMonat);
    // The combo index is the month minus one, matching how it was filled.
    CBAktMonat->setCurrentIndex(AktMonat - 1);
    IIAktJahr->setValue(AktJahr);
    // 28 December always lies in the last ISO week of its year, so the maximum becomes 52 or 53.
    IIAktWoche->setMaximum(QDate(AktJahr, 12, 28).weekNumber());
    IIAktWoche->setValue(AktWoche);
    BearbeitungsBefehleEinrichten();

    // The output entries hidden in CreateActions become visible again.
    for (QAction* shown : {MIDateiDruckdatei, MIDateiSchriften, MIDateiShopBilder, MIDateiWebBilder,
                           MIDateiExportJPEG, MIDateiKomplSeite, AcFelderStrichcode})
        shown->setVisible(true);

    if (UndoRedo) {
        // The manager drives the undo and redo actions until FormDestroy hands it null.
        UndoRedo->SetUndoAction(AcEditUndo);
        UndoRedo->SetRedoAction(AcEditRedo);
    }

    // Deferred work asked for by the edit helper, the undo manager and the
    // object overview reaches the form as its private messages.
    OnCheckItems = [this] {
        // sendEvent delivers the message synchronously, so the window handles it before the
        // callback returns.
        TMessageEvent message(WM_CHECKITEMS);
        QCoreApplication::sendEvent(this, &message);
    };
    OnAktLayers = [this](TLayoutBasisSeite* Seite) {
        // The page pointer travels inside the message as an intptr_t.
        TMessageEvent message(WM_SEITENEBENEN, reinterpret_cast<intptr_t>(Seite));
        QCoreApplication::sendEvent(this, &message);
    };
    OnAktSeite = [this](TLayoutBasisSeite* Seite) {
        TMessageEvent message(WM_SEITEZEIGEN, reinterpret_cast<intptr_t>(Seite));
        QCoreApplication::sendEvent(this, &message);
    };
    OnChangeFeld = [this](TFeldBasis* Feld, bool ClearSel, bool DoMark, bool DoEdit) {
        ChangeFeld(Feld, ClearSel, DoMark, DoEdit);
    };
    OnKalenderDatenWarnung = [this](const QString& Titel, const QStringList& Zeilen) {
        // The shared dialog's title and lines are replaced on each warning before it is shown.
        MsgDataReadError->Title = Titel;
        MsgDataReadError->Info.Clear();
        for (const QString& zeile : Zeilen)
            MsgDataReadError->Info.Add(zeile);
        DialogAusfuehren(*MsgDataReadError);
    };
    CheckClipboardItems();
    MausBefehleEinrichten();
    // The output entries follow hooks that the groups above have set.
    DruckBefehleAktualisieren();
    BefehlsBilderEinrichten();
    LeistenAnordnen();
}

// Callbacks and the clipboard connection go first, then the options are written and the selection
// and globals are cleared. Only after that are the owned objects released. Each global that may
// point at an owned object is cleared only if it still does.
void TFrmMain::FormDestroy()
{
    OnKalenderDatenWarnung = nullptr;
    OnChangeFeld = nullptr;
    OnAktSeite = nullptr;
    OnAktLayers = nullptr;
    OnCheckItems = nullptr;
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    if (auto* app = dynamic_cast<TApplication*>(QCoreApplication::instance()))
        app->SetOnException(nullptr);
    if (UndoRedo) {
        UndoRedo->SetUndoAction(nullptr);
        UndoRedo->SetRedoAction(nullptr);
    }
    if (Optionen()) {
        Optionen()->WriteOptions();
        Optionen()->UpdateFile();
    }
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    AktFeld = nullptr;
    // The current layers are cleared before the layout calendar, whose pages hold them, is
    // destroyed.
    SetAktLayers(nullptr);
    AktSeite = nullptr;
    AktBereich = nullptr;
    AktGitter = nullptr;
    AktFLinien = nullptr;
    FAktBereich1 = nullptr;
    FAktBereich2 = nullptr;
    FLayoutKalender.reset();
    // The layout window's callbacks are cleared before the window events that may have set them
    // are destroyed.
    LWPreview->OnPaint = nullptr;
    LWPreview->OnHorzScroll = nullptr;
    LWPreview->OnVertScroll = nullptr;
    LWPreview->OnAcceptFiles = nullptr;
    FFensterEreignisse.reset();
    if (LayoutPainter == FPainter.get())
        LayoutPainter = nullptr;
    FPainter.reset();
    if (GetFelder() == FFelder.get())
        SetFelder(nullptr);
    FFelder.reset();
    QDV_Viewer.reset();
    // The window state is saved only if the window was ever shown.
    if (FWasVisible && Optionen()) {
        Optionen()->WriteFormState(*this);
        Optionen()->UpdateFile();
    }
    SetFeldCursor(crDefault);
    if (StatusPanel == PnStatus)
        StatusPanel = nullptr;
}

void TFrmMain::SetFormEnabled(bool Enabled) { setEnabled(Enabled); }

void TFrmMain::DatenNachladen()
{
    if (!DatenNeuLaden)
        return;
    // The flag is cleared before DatenLaden runs, so a request made during the load stays set for
    // the next call.
    DatenNeuLaden = false;
    DatenLaden();
}

void TFrmMain::ClearInspektor()
{
    // Fallbacks in order: the overview form, then the model returned by InspektorModel, then only
    // the type nodes.
    if (FrmFeldInspektor)
        FrmFeldInspektor->ClearAll();
    else if (QStandardItemModel* model = InspektorModel())
        ClearInspektorTree(*model);
    else
        ClearInspektorTypeNodes();
}

void TFrmMain::EigenschaftenEinklappen()
{
    // Does nothing while no hook is set.
    if (MainHooks().EigenschaftenEinklappen)
        MainHooks().EigenschaftenEinklappen();
}

void TFrmMain::NachLesen()
{
    CheckFormatItems();
    // The shown page's index is reset to -1 before TCPreviewChange runs.
    FAktSeitenIdx = -1;
    TCPreviewChange();
}

void TFrmMain::AddToHistory(const QString& FileName)
{
    // Without options there is no history to update.
    if (!Optionen())
        return;
    Optionen()->HistoryAdd(FileName);
    FillHistoryMenu();
}

void TFrmMain::resizeEvent(QResizeEvent* Event)
{
    QMainWindow::resizeEvent(Event);
    // Resizes that arrive before FormCreate has made the window events are ignored.
    if (FFensterEreignisse)
        FFensterEreignisse->Resize();
}

void TFrmMain::InstallIdle(void (TFrmMain::*Step)())
{
    // Only one step can be pending: a second call before the timer fires replaces the step, and
    // RunIdle then runs only the newer one.
    FIdle = Step;
    QTimer::singleShot(0, this, &TFrmMain::RunIdle);
}

void TFrmMain::RunIdle()
{
    void (TFrmMain::*step)() = FIdle;
    // The step is cleared before it runs, so the step may install the next one.
    FIdle = nullptr;
    if (step)
        (this->*step)();
}
