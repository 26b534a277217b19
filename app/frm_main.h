#pragma once

// The main window: it starts the program in two steps on the event loop,
// holds the calendar document for the whole run, and keeps its commands,
// status area, popup menus and page tabs in step with the selection, the
// clipboard and the current page.

#include "app/layout_datei.h"
#include "base/basics_rects.h"
#include "controls/my_tab_ctrls.h"
#include "controls/scroll_bar95.h"
#include "controls/control_events.h"
#include "document/feld_types.h"
#include "drawing/shape_params.h"
#include "platform/vcl/date_time.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QPushButton;
class QResizeEvent;
class Exception;
class TLayoutFensterEreignisse;
class TZKWFelder;
class TZKWPainter;
class TExtDialog;
class TDlgBereichLayout;
class TFeldBasis;
class TLayoutBereich;
class TLayoutKalender;
class TLayoutSeite;
class TLayoutWindow;
class TNotizInfo;
class TZoomTrackBar;
class TStream;
struct TGPSize;
struct TPoint;

// The private messages through which other parts ask the main window for
// deferred work: Qt events of these types (TMessageEvent, platform/vcl).
enum : int {
    WM_FELDEIGENSCHAFTEN = 34769,
    WM_FELDLOESCHEN = 34770,
    WM_CHECKITEMS = 34771,
    WM_SEITENEBENEN = 34772,
    WM_SEITEZEIGEN = 34773,
    WM_CHECKTEXTRECT = 34775,
    WM_CHECKTEXTPATH = 34776,
};

// 0 until the start-up opened something, 2 when it opened a file named on
// the command line or ran the diagnostic start.
extern int32_t Startzustand;
// Set when a print file replaced the calendar data lists; cleared when
// they are loaded again before a layout is read.
extern bool DatenNeuLaden;
// The inner marks of the pages are shown.
extern bool ZeigeInnere;

class TFrmMain : public QMainWindow, public TLayoutDateiForm {
public:
    explicit TFrmMain(QWidget* Parent = nullptr);
    ~TFrmMain() override;

    // --- the window's side of the layout file
    TLayoutDatei& LayoutDatei() { return *FLayoutDatei; }
    void SetFormEnabled(bool Enabled) override;
    void DatenNachladen() override;
    void ClearInspektor() override;
    void EigenschaftenEinklappen() override;
    void NachLesen() override;
    void InitNachLaden(bool AlsVorlage) override;
    void AddToHistory(const QString& FileName) override;

    // --- start-up and life cycle
    void StartVorbereiten();
    void StartAbschliessen();
    void VerzeichnisseEinrichten();
    void FillHistoryMenu();
    void DatenLaden();
    bool KalenderLayoutBearbeiten();

    // --- command state and status
    void CheckItems();
    void CheckFormatItems();
    void CheckBereichItems();
    void CheckClipboardItems();
    void ChangeFeld(TFeldBasis* NewFeld, bool ClearSelBuffer, bool DoMark, bool DoEdit);
    void SelectFeld(TFeldBasis* NewFeld, bool ClearSelBuffer, bool DoEdit)
    {
        ChangeFeld(NewFeld, ClearSelBuffer, true, DoEdit);
    }
    void NextFeld();
    void PrevFeld();
    void SelectHitFeld(TFeldBasis* Feld, int32_t X, int32_t Y);
    void SetFeldCursor(int32_t Cursor);
    void UpdateHitCursor(bool LeftButton);
    void ShowFeldInfos();
    void DoShowHint(QString& HintStr) const;
    void UpdateCaptions() override;
    void DoEigenschaften(int32_t PageIndex);
    void ShowSpeicher();
    void AppException(const Exception& E);

    // --- popups
    void PMFeldPopup();
    void PMBlattPopup();

    // --- pages
    // Fills the page tabs from the calendar document, each tab's data its
    // page index, and selects the tab of the page shown.
    void UpdateSeitenTabs();
    bool TCPreviewChanging() const;
    void TCPreviewChange();
    void SelectSeite(int32_t Index);
    void SetAktSeite(TLayoutSeite* Seite);
    void ShowSeite(int32_t Index);

    // --- state other parts read
    TLayoutKalender* LayoutKalender() const { return FLayoutKalender.get(); }
    TLayoutWindow* Preview() const { return LWPreview; }
    THitArea HitArea() const { return FHitArea; }
    void SetHitArea(THitArea Value) { FHitArea = Value; }
    TLayoutBereich* AktBereich1() const { return FAktBereich1; }
    TLayoutBereich* AktBereich2() const { return FAktBereich2; }
    int32_t AktSeitenIdx() const { return FAktSeitenIdx; }
    bool SeiteHatFuellung() const { return FSeiteHatFuellung; }
    bool PrinterFound() const { return FPrinterFound; }
    bool AutoNew() const { return FAutoNew; }
    bool WasVisible() const { return FWasVisible; }
    // Ctrl or Shift pressed in the form and not yet released there.
    bool CtrlDown() const { return FCtrlDown; }
    bool ShiftDown() const { return FShiftDown; }
    void SetLastMouse(int32_t X, int32_t Y)
    {
        FLastMouseX = X;
        FLastMouseY = Y;
    }
    TDateTime ClickedCellDate() const { return FClickedCellDate; }
    TNotizInfo* ClickedNotiz() const { return FClickedNotiz; }
    TFeldType NeuesFeld() const { return FNeuesFeld; }
    int32_t Kopien() const { return FKopien; }
    bool Sortiert() const { return FSortiert; }

    // --- controls
    TLayoutWindow* LWPreview;
    TLumTabControl* TCPreview;
    QWidget* PnStatus;
    QWidget* PnEigenschaften;
    QWidget* PnFeldInspektor;
    QStackedWidget* NBAuswahl;
    QLabel* LbFeldArt;
    QLabel* LbFeldBereich;
    QLabel* LbFeldPosition;
    QLabel* LbFeldGroesse;
    QLabel* TxtFeldArt;
    QLabel* TxtFeldBereich;
    QLabel* TxtFeldPosition;
    QLabel* TxtFeldGroesse;
    QGroupBox* GBAktAuswahl;
    QListWidget* LBAktAuswahl;
    QGroupBox* GBSpeicher;
    QLabel* TxtMemPhys;
    QLabel* TxtMemPage;
    QLabel* TxtMemVirtual;
    QLabel* TxtAktOrt;
    QGroupBox* GBAktMonat;
    QComboBox* CBAktMonat;
    QSpinBox* UDAktMonat;
    QSpinBox* IIAktJahr;
    QGroupBox* GBAktWoche;
    QSpinBox* IIAktWoche;
    QPushButton* BtnMonHeute;
    TZoomTrackBar* ZTBZoom;
    QToolBar* TBDatei;
    QToolBar* TBPosSeite;
    QToolBar* TBLayout;
    QToolButton* TBDateiOeffnen;
    QMenu* PMHistory;
    QMenu* PMDrucker;

    // Object popup and its entries.
    QMenu* PMFeld;
    QAction* PMTextLinks;
    QAction* PMTextZentriert;
    QAction* PMTextRechts;
    QAction* PMTextTrenner;
    QMenu* PMEigenschaften;
    QAction* PMEigenschaftenZuletzt;
    QAction* PMBildEigenschaften;
    QAction* PMEinzeltermin;
    QAction* PMNotizNeu;
    QAction* PMNotizBearbeiten;
    QAction* PMNotizLoeschen;
    // Sheet popup and its entries.
    QMenu* PMBlatt;
    QAction* PMLayoutBereich1;
    QAction* PMLayoutBereich2;

    // Menu entries shown or checked by the start-up.
    QAction* MIDateiDruckdatei;
    QAction* MIDateiSchriften;
    QAction* MIDateiShopBilder;
    QAction* MIDateiWebBilder;
    QAction* MIDateiExportJPEG;
    QAction* MIDateiKomplSeite;
    QAction* MIGrundAutoUpdate;
    QAction* MIHilfeDruckerInfo;

    // Actions.
    QAction* AcDateiNeu;
    QAction* AcDateiOeffnen;
    QAction* AcDateiSpeichern;
    QAction* AcDateiSpeichernUnter;
    QAction* AcDateiDrucken;
    QAction* AcDateiMengenDruck;
    QAction* AcDruckerEinrichten;
    QAction* AcEditUndo;
    QAction* AcEditRedo;
    QAction* AcEditCut;
    QAction* AcEditCopy;
    QAction* AcEditPaste;
    QAction* AcEditDelete;
    QAction* AcEditDuplicate;
    QAction* AcEditClone;
    QAction* AcEditClipCopy;
    QAction* AcEditClipPaste;
    QAction* AcEditPasteBild;
    QAction* AcEditPasteBilder;
    QAction* AcEditTextPath;
    QAction* AcEditTextRect;
    QAction* AcFelderEigenschaft;
    QAction* AcFelderText;
    QAction* AcFelderRahmen;
    QAction* AcFelderPassepartout;
    QAction* AcFelderBild;
    QAction* AcFelderGrafik;
    QAction* AcFelderFlaeche;
    QAction* AcFelderForm;
    QAction* AcFelderLinie;
    QAction* AcFelderObjekt;
    QAction* AcFelderKalender;
    QAction* AcFelderKalBilder;
    QAction* AcFelderMengentext;
    QAction* AcFelderGrafikText;
    QAction* AcFelderShape;
    QAction* AcFelderPfeil;
    QAction* AcFelderWochenKal;
    QAction* AcFelderStrichcode;
    QAction* AcGruppeHLeft;
    QAction* AcGruppeHCenter;
    QAction* AcGruppeHCentered;
    QAction* AcGruppeHSame;
    QAction* AcGruppeHRight;
    QAction* AcGruppeVTop;
    QAction* AcGruppeVCenter;
    QAction* AcGruppeVCentered;
    QAction* AcGruppeVSame;
    QAction* AcGruppeVBottom;
    QAction* ACGruppeBreite;
    QAction* AcGruppeHoehe;
    QAction* AcGruppeGruppiert;
    QAction* AcPosBereichLeft;
    QAction* AcPosBereichHCenter;
    QAction* AcPosBereichRight;
    QAction* AcPosBereichTop;
    QAction* AcPosBereichVCenter;
    QAction* AcPosBereichBottom;
    QAction* AcPosAutomBreite;
    QAction* AcPosAutomHoehe;
    QAction* AcPosBlattBreite;
    QAction* AcPosBlattHoehe;
    QAction* AcPosBereich1;
    QAction* AcPosBereich2;
    QAction* AcAnzeigeFeld;
    QAction* AcAnordnenVorne;
    QAction* AcAnordnenHinten;
    QAction* AcAnordnen1Vorne;
    QAction* AcAnordnen1Hinten;
    QAction* AcLayoutBereich1;
    QAction* AcLayoutBereich2;
    QAction* AcLayoutKalender;
    QAction* AcAnzeigeVorschau;
    QAction* AcAnzeigeEntwurf;
    QAction* AcAnzeigeMarkB;
    QAction* AcAnzeigeMarkT;
    QAction* AcAnzeigeMarkI;
    QAction* AcAnzeigeAnschnitte;
    QAction* AcAnzeigeHeftung;

    // Message dialogs.
    std::unique_ptr<TExtDialog> MsgKeinDrucker;
    std::unique_ptr<TExtDialog> DlgNewFunc3;
    std::unique_ptr<TExtDialog> DlgNewFunc4;
    std::unique_ptr<TExtDialog> MsgDataReadError;
    std::unique_ptr<TExtDialog> MsgPrinterException;
    std::unique_ptr<TExtDialog> MsgException;

    // --- print file, printing, picture export, pasted pictures, complete page and templates
    // Writes the print file of the current layout into Stream.
    void DruckDateiErzeugen(TStream& Stream);
    void MIDateiDruckAufbereitenClick();
    void MIDateiDruckdateiClick();
    void KalenderDrucken();
    // Every page as a picture of Groesse pixels into the export folder.
    void BilderExportieren(const TGPSize& Groesse);
    void DruckExport();
    // Orders printed copies of the calendar from the print service.
    void DruckAuftrag();
    QAction* AcDateiKalDruck = nullptr;
    // VomBlatt: started from the sheet popup, at the last mouse position.
    void AcEditPasteBildExecute(bool VomBlatt);
    void AcEditPasteBilderExecute(bool VomBlatt);
    void MIDateiKomplSeiteClick();
    void ACDateiVorlagenExecute();
    QAction* MIDateiDruckAufbereiten = nullptr;
    QAction* ACDateiVorlagen = nullptr;
    QAction* PMEditPasteBild = nullptr;
    QAction* PMEditPasteBilder = nullptr;
    std::unique_ptr<TExtDialog> DlgPasteBilder;
    std::unique_ptr<TExtDialog> DlgAndererDrucker;

    // --- pictures of the commands
    void BefehlsBilderEinrichten();
    void LeistenAnordnen();
    // The pictures of the area commands for a book calendar or any other.
    void BereichsBilderSetzen(bool Buch);
    void MarkTBildSetzen(int32_t Bild);

    // --- arrange, align, grid and guide lines; insert commands and calendar navigation; view, zoom and keys
    // Arrange and align.
    void AcGruppeGruppiertExecute();
    // The keyboard steps: Hundertstel the 1/100 mm entry, else the 1/10 mm one.
    void WZSchrittClick(bool Hundertstel);
    void AcGitterAnzeigenExecute();
    void AcGitterBearbeitenExecute();
    void AcFLinienAnzeigenExecute();
    void AcFLinienBearbeitenExecute();
    void CheckGitterItems();
    void CheckFLinienItems();
    // A guide line through the last mouse position, turned by Drehung degrees.
    void NeueFLinie(float Drehung);
    QAction* AcWZZehntel = nullptr;
    QAction* AcWZHundertstel = nullptr;
    QAction* AcGitterAnzeigen = nullptr;
    QAction* AcGitterEinfangen = nullptr;
    QAction* AcGitterEinrasten = nullptr;
    QAction* AcGitterBearbeiten = nullptr;
    QAction* AcFLinienAnzeigen = nullptr;
    QAction* AcFLinienEinfangen = nullptr;
    QAction* AcFLinienBearbeiten = nullptr;
    QToolButton* TBFLinienAnzeigen = nullptr;
    QAction* PMNeueFLinieH = nullptr;
    QAction* PMNeueFLinieV = nullptr;
    QAction* PMNeueFLinie45 = nullptr;
    QAction* PMNeueFLinie315 = nullptr;
    QMenu* MIGruppeH = nullptr;
    QMenu* MIGruppeV = nullptr;
    // Insert commands and the layout and data dialogs.
    void AcFelderPfeilExecute();
    void AcFelderEigenschaftExecute();
    void AcFelderGrafikTextExecute();
    void AcLayoutSeiteExecute();
    void AcLayoutBereichExecute(TLayoutBereich* Bereich);
    // Enables the dialog commands whose dialogs are there.
    void DialogBefehlePruefen();
    // The area dialog's captions for the area.
    static void SetBereichLayoutTexte(TDlgBereichLayout* Dialog, TLayoutBereich* Bereich);
    QAction* AcFelderNotizen = nullptr;
    QAction* AcLayoutSeite = nullptr;
    QAction* AcLayoutFarbschema = nullptr;
    QAction* AcLayoutFeiertage = nullptr;
    QAction* AcLayoutFBilder = nullptr;
    QAction* AcLayoutSprachen = nullptr;
    QAction* AcVerwGraphicFonts = nullptr;
    QMenu* MIVerwaltung = nullptr;
    QAction* MIGrundOrte = nullptr;
    QAction* MIGrundSZeichen = nullptr;
    QPushButton* ImgButton1 = nullptr;
    QPushButton* BtnFelderPfeil = nullptr;
    QMenu* PMFelder = nullptr;
    std::unique_ptr<TExtDialog> DlgNoGraphicFont;
    // Calendar navigation.
    void SetAktJahr(int32_t Jahr);
    void SetAktMonat(int32_t Monat);
    void SetAktWoche(int32_t Woche);
    // Shows again the period named by its week, month and year, as it was.
    void SetAktZeitraum(int32_t Woche, int32_t Monat, int32_t Jahr);
    void GeheZuMonat(int32_t Monat, int32_t Jahr);
    void InitAktDatum();
    // Whether the month or week shown lies within the calendar's period.
    bool AktDatumImKalender() const;
    void CheckMonatButtons();
    void ShowMonatSeite();
    void ShowWochenZeitraum();
    void UDAktMonatClick();
    void CBAktMonatChange();
    void IIAktJahrChangeValue();
    void IIAktWocheChangeValue();
    // After the week input stepped its value; Hoch: the up button.
    void IIAktWocheBtnClick(bool Hoch);
    void BtnMonKalAnfangClick();
    void BtnMonateDecClick();
    void BtnMonateIncClick();
    void BtnMonHeuteClick();
    void BtnMonKalEndeClick();
    QStackedWidget* NBAktDatum = nullptr;
    QPushButton* BtnMonKalAnfang = nullptr;
    QPushButton* BtnMonateDec = nullptr;
    QPushButton* BtnMonateInc = nullptr;
    QPushButton* BtnMonKalEnde = nullptr;
    QLabel* TxtAktZeitraum = nullptr;
    QGroupBox* GBAktOrt = nullptr;
    // View, zoom and keys.
    void ScrollToFeld();
    void UpdateScrollBars();
    void UpdateViewport();
    void ZTBZoomScroll(TScrollCode ScrollCode, int32_t ScrollPos);
    // The wheel over the form: AngleDelta in eighths of a degree, one step
    // per 120 of them.
    void FormWheel(int32_t AngleDelta, Qt::KeyboardModifiers Modifiers);
    void FormMouseWheelDown(Qt::KeyboardModifiers Modifiers);
    void FormMouseWheelUp(Qt::KeyboardModifiers Modifiers);
    // The form's key preview; true when the key was used up.
    bool FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    bool FormKeyUp(int Key, Qt::KeyboardModifiers Modifiers);
    void PnEigenschaftenResize();
    QAction* AcAnzeigeAktualisieren = nullptr;
    QAction* MIZoom100 = nullptr;
    QAction* MIZoom150 = nullptr;
    QAction* MIZoom200 = nullptr;
    QAction* MIZoom300 = nullptr;
    QAction* MIZoom400 = nullptr;
    QLabel* TxtZoom = nullptr;
    QToolButton* BtnOpenEigenschaften = nullptr;

    // --- open-file dialog
    // The open command's choice of a layout: 6 and the chosen file, 7
    // "Abbrechen", 2 the window was closed.
    int32_t DlgOpenFile(bool Alle, QString& FileName) override;

    // --- mouse editing on the page; file, edit, extras and help commands
    void LWPreviewLayoutMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void LWPreviewLayoutMouseMove(TShiftState Shift, int32_t X, int32_t Y);
    void LWPreviewLayoutMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void LWPreviewLayoutMouseLeaving();
    void LWPreviewLayoutDblClick();
    // Files dropped on the page, DropPos in page units.
    void LWPreviewDropFiles(const QStringList& Files, const TPoint& DropPos);
    // The next drag on the page draws an object of Feldtyp (ftKeins: back
    // to selecting).
    void SetNeuesFeld(TFeldType Feldtyp, int32_t Cursor);
    // The property dialog of the current object's kind on that page (-1:
    // the page last used); a cancelled new object is removed.
    void FeldDialogOeffnen(int32_t PageIndex);
    // Locks everything but the page view while a text path or text
    // rectangle is edited.
    void SperreBedienung(bool Sperren);
    bool BedienungGesperrt() const { return FGesperrt; }
    void BildQuelleBearbeiten();
    // The rubber band from the press to (X, Y); drawn twice it is gone.
    void ZeichneAuswahlrahmen(int32_t X, int32_t Y);
    bool CheckSave();
    void AcDateiNeuExecute();
    void HistoryItemClick(int32_t Index);
    void UpdateLayout();
    // The program's appointment group, school-holiday state and holiday
    // country and region from the calendar.
    void KalenderAuswahlUebernehmen();
    void UpdateDrucker(bool Fragen);
    void FillDruckerMenu();
    void AcDruckerEinrichtenExecute();
    // Asked before the back sides are printed; true stops printing.
    bool DruckeRueckseiten(bool Drehen);
    void MIDateiSchriftenClick();
    void AcEditUndoExecute();
    void AcEditRedoExecute();
    void AcEditCloneExecute();
    void AcEditTextPathExecute();
    void AcEditTextRectExecute();
    void EndEditTextPath();
    void EndEditTextRect();
    void MIStdVerzVerschiebenClick();
    void ApplicationEvents1Help(int32_t Context);
    void ApplicationEvents1HelpKeyword(const QString& Keyword);
    QLabel* TxtPosX = nullptr;
    QLabel* TxtPosY = nullptr;
    QToolButton* TBDateiDrucken = nullptr;
    QMenu* PMDrucken = nullptr;
    QAction* MIDruLine = nullptr;
    QAction* MIDruEinrichten = nullptr;
    QAction* AcDateiBeenden = nullptr;
    QAction* MIStdVerzVerschieben = nullptr;
    QAction* MIUpdSearch = nullptr;
    QAction* MIUpdEinstellungen = nullptr;
    QAction* MIDirekteHilfe = nullptr;
    QAction* MIHilfeInhalt = nullptr;
    QAction* MIHilfeInfo = nullptr;
    QAction* MIDateiExport = nullptr;
    std::unique_ptr<TExtDialog> MsgWochen;
    std::unique_ptr<TExtDialog> DlgDropBilder;
    std::unique_ptr<TExtDialog> DlgBilderErsetzen;
    std::unique_ptr<TExtDialog> DlgGrafikErsetzen;
    std::unique_ptr<TExtDialog> DlgBildErsetzen;
    std::unique_ptr<TExtDialog> DlgNeueFuellung;
    std::unique_ptr<TExtDialog> DlgAenderungen;
    std::unique_ptr<TExtDialog> DlgDruRueckseite;
    std::unique_ptr<TExtDialog> MsgNoHelpViewer;
    std::unique_ptr<TExtDialog> MsgNoUpdate;
    std::unique_ptr<TExtDialog> MsgSamePath;
    std::unique_ptr<TExtDialog> MsgStdVerzMove;
    std::unique_ptr<TExtDialog> MsgKloneFeld;
    std::unique_ptr<TExtDialog> MsgKloneGruppe;
    std::unique_ptr<TExtDialog> MsgPrinterError;

protected:
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The form's creation and destruction, in the designed order.
    void FormCreate();
    void FormDestroy();
    void CreateActions();
    void CreateMenus();
    void CreateControls();
    void CreateDialogs();
    void ConnectSignals();
    // Runs the idle step installed, after removing it.
    void RunIdle();
    void InstallIdle(void (TFrmMain::*Step)());
    void Kommandozeile();
    void ZeigeHinweise();
    void TextAusrichten(int32_t Ausrichtung);
    // The "&Eigenschaften" submenu: its first entry, then one entry per
    // page of the kind's property dialog.
    void FillEigenschaftenMenu(const TFeldBasis& Feld);

    std::unique_ptr<TLayoutKalender> FLayoutKalender;
    // The calendar object list and the page painter on the layout window,
    // with the window's events; freed after the calendar document, whose
    // layers still list the objects while they go.
    std::unique_ptr<TZKWFelder> FFelder;
    std::unique_ptr<TLayoutDatei> FLayoutDatei;
    std::unique_ptr<TZKWPainter> FPainter;
    std::unique_ptr<TLayoutFensterEreignisse> FFensterEreignisse;
    // The event filters that call into the form (the collapsed properties
    // panel, the question before closing). They go with the form's own
    // members: a window destroyed while shown (a quit from a command) is
    // hidden by Qt's widget teardown, which still sends the panels events
    // after this class's part of the window is gone.
    std::unique_ptr<QObject> FEigenschaftenStreifen;
    std::unique_ptr<QObject> FSchliessenFrage;
    void (TFrmMain::*FIdle)() = nullptr;

    THitArea FHitArea = haNoHit;
    TFeldBasis* FHitFeld = nullptr;
    bool FMouseDown = false;
    int32_t FLastMouseX = 0;
    int32_t FLastMouseY = 0;
    int32_t FSelStartX = 0;
    int32_t FSelStartY = 0;
    double FKorrWinkel = 0;
    bool FGroupSelect = false;
    bool FIsOldHit = false;
    bool FPosOrSizeChanged = false;
    bool FRotateChanged = false;
    bool FOnlyHMove = false;
    bool FOnlyVMove = false;
    TLayoutBereich* FAktBereich1 = nullptr;
    TLayoutBereich* FAktBereich2 = nullptr;
    int32_t FAktSeitenIdx = -1;
    bool FSeiteHatFuellung = true;
    bool FPrinterFound = false;
    bool FLoading = false;
    bool FAutoNew = false;
    TDateTime FClickedCellDate = 0;
    TNotizInfo* FClickedNotiz = nullptr;
    bool FWasVisible = false;
    bool FCtrlDown = false;
    bool FShiftDown = false;
    bool FStwReload = false;
    bool FPersReload = false;
    TFeldType FNeuesFeld = ftKeins;
    bool FMengenDruck = false;
    int32_t FKopien = 1;
    bool FSortiert = false;
    // The page tab shown before the current change; a refused change
    // goes back to it.
    int32_t FOldTab = -1;
    bool FTabsFilling = false;

    // --- print file, printing, picture export, pasted pictures, complete page and templates
    // Creates the actions, entries and messages of these commands and
    // connects them.
    void DruckBefehleEinrichten();
    void DruckBefehleAktualisieren();
    // The picture objects of the clipboard's files, laid out from the
    // start position in rows across the area.
    TFeldBasis* BilderEinfuegen(const QStringList& Dateien, TLayoutBereich* Bereich, int32_t X, int32_t Y);
    void NachEinfuegen(TFeldBasis* Feld, const QString& Undo);
    // The last of the pasted or dropped objects chosen alone, sized from its
    // bottom right corner by the next drag.
    void EingefuegtWaehlen(TFeldBasis& Feld);

    // --- arrange, align, grid and guide lines; insert commands and calendar navigation; view, zoom and keys
    void AnordnenBefehleEinrichten();
    void EinfuegenBefehleEinrichten();
    void NavigationEinrichten();
    void AnsichtEinrichten();
    // The four groups above, from the form's creation.
    void BearbeitungsBefehleEinrichten();
    // The insertion actions with their object kinds and cursors.
    void NeuesFeldAktion(QAction* Action, TFeldType Typ, int32_t Cursor);
    // The wheel's turn not yet used up, in eighths of a degree.
    int32_t FWheelRest = 0;

    // --- layer panel and object overview
    // Makes the object overview, which registers the layer rows and the
    // object tree before the calendar document makes its layers, and sets
    // the overview's hooks.
    void FeldInspektorEinrichten();

    // --- open-file dialog
    // Sets the start and template hooks and the layout preview of the zoom.
    void DateiDialogEinrichten();

    // --- object property dialogs
    // Sets the hooks of the kinds whose dialogs exist.
    void FeldDialogeEinrichten();

    // --- mouse editing on the page; file, edit, extras and help commands
    // Creates the actions, entries and messages of these commands,
    // connects them and the page view's events, and sets their hooks.
    void MausBefehleEinrichten();
    void DateiBefehleEinrichten();
    void BearbeitenBefehleEinrichten();
    void ExtrasBefehleEinrichten();
    // The default cursor, and the page view lets the mouse go.
    void MausFreigeben();
    // (X, Y) clamped into the page rectangle of the page view.
    void AufSeite(int32_t& X, int32_t& Y) const;
    bool InBereichen(const TFeldBasis* Feld) const;
    void MausDruckNeuesFeld(int32_t X, int32_t Y);
    void MausDruckTreffer(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y, bool Doppelt);
    void MausZiehen(TShiftState Shift, int32_t X, int32_t Y);
    void MausSchweben(TShiftState Shift, int32_t X, int32_t Y);
    void MausAuswahlUmschalten(TFeldBasis* Feld);
    void MausRahmenAuswaehlen();
    void NeuesFeldFertig();
    // Makes an object of a file at a page position in the area.
    using TObjektMacher =
        std::function<std::unique_ptr<TFeldBasis>(const QString& Datei, TLayoutBereich* Bereich, float X, float Y)>;
    // The objects of the files laid out in rows across the area from (X,
    // Y) of the area, each 500 units square, current and recorded as new;
    // the last one made.
    TFeldBasis* ObjekteEinfuegen(const QStringList& Dateien, TLayoutBereich* Bereich, int32_t X, int32_t Y,
                                 const TObjektMacher& Erzeugen, const QString& Status, const QString& Undo);
    // The questions of dropped files.
    void DropEinrichten();
    void DropAufFeld(TFeldBasis& Ziel, const QStringList& Bilder, const QStringList& Grafiken);
    // After a drop changed the page.
    void DropFertig();
    void UndoRedoObjekt(bool Undo);
    // Shows a restored object on its page as the current one.
    void ZeigeWiederhergestellt(TFeldBasis* Feld);
    void TextBearbeitenStarten(QAction* Aktion, bool& Modus, const std::function<void(TFrmMain&)>& Editor);
    void TextBearbeitenBeenden(QAction* Aktion, bool& Modus);
    void DruckenAuf(int32_t PrinterIndex);
    bool FMausClip = false;
    bool FDoppelDruck = false;
    bool FGesperrt = false;
    QMenu* FPopup = nullptr;
};

// The main window, while it exists.
extern TFrmMain* FrmMain;

// Whether the update server is to be asked on Heute: at every start, once
// a day, once an ISO week, never.
bool UpdateSucheFaellig(TUpdIntervall Intervall, TDateTime LetzteSuche, const QDate& Heute);
