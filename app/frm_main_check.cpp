// The main window's command state: which actions are enabled, the current
// object and the selection, the cursor by hit area, the status area, the
// captions and the property dialogs.

#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/basics_system.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/program_environment.h"
#include "base/program_identity.h"
#include "calendar/layout_kalender.h"
#include "controls/ext_dlg.h"
#include "controls/texte.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "pictures/ext_clipboard.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

namespace {

// German number format with one decimal and no grouping: 1234.5 becomes "1234,5".
QString Zahl(double Value)
{
    QLocale deutsch(QLocale::German);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(Value, 'f', 1);
}

void Enable(std::initializer_list<QAction*> Actions, bool Value)
{
    for (QAction* action : Actions)
        action->setEnabled(Value);
}

// The current object has a property dialog.
bool HatFeldDialog(const TFeldBasis* Feld)
{
    // Looks up the dialog hooks by object type; a null object or a type without an Oeffnen
    // function gives false.
    return Feld && bool(MainHooks().FeldDialoge[Feld->FeldType()].Oeffnen);
}

// The screen cursor of a hit area of an object, turned (Gedreht) or not.
void SetHitCursor(THitArea HitArea, bool Gedreht, bool LeftButton)
{
    // On a turned object every side and corner handle shows the hand cursor, closed while the left
    // button is down.
    const int32_t drehGriff = LeftButton ? crHandZu : crHand;
    switch (HitArea) {
    case haNoHit:
        // With no hit, a running drag keeps its crDrag cursor; any other cursor goes back to the
        // default.
        if (ScreenCursorNumber() != crDrag)
            SetScreenCursorNumber(crDefault);
        break;
    case haTLeft:
    case haBRight:
        SetScreenCursorNumber(Gedreht ? drehGriff : crSizeNWSE);
        break;
    case haTop:
    case haBottom:
        SetScreenCursorNumber(Gedreht ? drehGriff : crSizeNS);
        break;
    case haTRight:
    case haBLeft:
        SetScreenCursorNumber(Gedreht ? drehGriff : crSizeNESW);
        break;
    case haLeft:
    case haRight:
        SetScreenCursorNumber(Gedreht ? drehGriff : crSizeWE);
        break;
    case haCenter:
        SetScreenCursorNumber(crSizeAll);
        break;
    case haRotate:
        SetScreenCursorNumber(crRotate);
        break;
    // On an object that is not turned, a fixed area leaves the cursor as it is.
    case haFixed:
        if (Gedreht)
            SetScreenCursorNumber(drehGriff);
        break;
    }
}

bool IstGruppe(const TFeldBasis* Feld)
{
    return Feld && Feld->FeldType() == ftGruppe;
}

}  // namespace

// n is the selection count, g tells whether the current object is a group, and einzeln means
// exactly one selected object that is not a group. Paste follows the internal copy buffer, not the
// clipboard. Alignment within a group needs at least two selected objects. Grouping is enabled for
// several objects or a current group, and is shown checked only when a group is current and at
// most one object is selected. The closing CheckBereichItems also refreshes the info panel.
void TFrmMain::CheckItems()
{
    const int32_t n = EditHelper ? EditHelper->SelCount() : 0;
    const bool g = IstGruppe(AktFeld);
    const bool einzeln = n == 1 && !g && AktFeld;
    const TMainHooks& hooks = MainHooks();
    Enable({AcEditCut, AcEditCopy, AcEditDelete, AcEditDuplicate, AcEditClone, AcEditClipCopy}, n > 0);
    AcEditPaste->setEnabled(EditHelper && EditHelper->CopyCount() > 0);
    // The text path and text rectangle commands also need their hooks, so they stay disabled while
    // no hook is registered.
    AcEditTextPath->setEnabled(einzeln && AktFeld->CanEditTextPath() && hooks.TextPfadBearbeiten);
    AcEditTextRect->setEnabled(einzeln && AktFeld->CanEditTextRect() && hooks.TextRechteckBearbeiten);
    AcFelderEigenschaft->setEnabled(n > 0 && !g && HatFeldDialog(AktFeld));
    Enable({AcGruppeHLeft, AcGruppeHCenter, AcGruppeHCentered, AcGruppeHSame, AcGruppeHRight, AcGruppeVTop,
            AcGruppeVCenter, AcGruppeVCentered, AcGruppeVSame, AcGruppeVBottom, ACGruppeBreite, AcGruppeHoehe},
           n > 1);
    AcGruppeGruppiert->setEnabled(n > 1 || g);
    AcGruppeGruppiert->setChecked(g && n <= 1);
    Enable({AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichTop, AcPosBereichVCenter,
            AcPosBereichBottom, AcPosAutomBreite, AcPosAutomHoehe, AcPosBlattBreite, AcPosBlattHoehe, AcAnzeigeFeld,
            AcAnordnenVorne, AcAnordnenHinten, AcAnordnen1Vorne, AcAnordnen1Hinten},
           n > 0);
    AcLayoutKalender->setEnabled(bool(hooks.LayoutKalenderDialog));
    CheckBereichItems();
}

// f is false without a calendar or with an unknown format; the preview is then hidden and creating
// objects, saving and the area layouts are disabled.
void TFrmMain::CheckFormatItems()
{
    const bool f = FLayoutKalender && FLayoutKalender->KalenderFormat() != kfUnbekannt;
    LWPreview->setVisible(f);
    Enable({AcFelderText, AcFelderRahmen, AcFelderPassepartout, AcFelderBild, AcFelderGrafik, AcFelderFlaeche,
            AcFelderForm, AcFelderLinie, AcFelderObjekt, AcFelderKalender, AcFelderKalBilder, AcFelderMengentext,
            AcFelderGrafikText, AcFelderShape, AcFelderPfeil, AcDateiSpeichern, AcDateiSpeichernUnter,
            AcLayoutBereich1, AcLayoutBereich2},
           f);
    // Here the property command depends only on the format and the current object's dialog, not on
    // the selection count as in CheckItems; whichever of the two runs last decides.
    AcFelderEigenschaft->setEnabled(f && HatFeldDialog(AktFeld));
    // Short-circuiting means FLayoutKalender is used only when f is true.
    AcFelderWochenKal->setEnabled(f && FLayoutKalender->KalenderArt() != kaHeftKalender);
    Enable({AcDateiDrucken, AcDateiMengenDruck}, f && FPrinterFound);
    AcLayoutKalender->setEnabled(bool(MainHooks().LayoutKalenderDialog));
    DruckBefehleAktualisieren();
}

// With no current object, or an object without an area, both move commands are off. The method
// ends by refreshing the info panel.
void TFrmMain::CheckBereichItems()
{
    if (AktFeld && AktFeld->Bereich()) {
        AcPosBereich1->setEnabled(AktFeld->Bereich()->BereichTyp() == 1);
        AcPosBereich2->setEnabled(AktFeld->Bereich()->BereichTyp() == 0);
    } else {
        AcPosBereich1->setEnabled(false);
        AcPosBereich2->setEnabled(false);
    }
    ShowFeldInfos();
}

// HasGraphic reports the file count through its out parameter. Pasting several pictures into one
// object needs more than one file, and ClipPaste needs either of the two object formats.
void TFrmMain::CheckClipboardItems()
{
    TExtClipboard clipboard;
    int32_t dateien = 0;
    const bool grafik = clipboard.HasGraphic(dateien);
    AcEditPasteBild->setEnabled(grafik);
    AcEditPasteBilder->setEnabled(grafik && dateien > 1);
    AcEditClipPaste->setEnabled(clipboard.HasFormat(RktFieldFormat()) || clipboard.HasFormat(ZkwFieldFormat()));
}

// This method has three paths. Passing the current object again while clearing changes nothing,
// and only opens the dialog if DoEdit is set. Adding an object that is already selected, without
// clearing, takes it out of the selection and leaves AktFeld unchanged. Any other call selects the
// object and makes it current.
void TFrmMain::ChangeFeld(TFeldBasis* NewFeld, bool ClearSelBuffer, bool DoMark, bool DoEdit)
{
    if (!NewFeld || !EditHelper)
        return;
    if (ClearSelBuffer && NewFeld == AktFeld) {
        if (DoEdit)
            DoEigenschaften(-1);
        return;
    }
    if (!ClearSelBuffer && EditHelper->IsInSelBuffer(NewFeld)) {
        EditHelper->DelSelBuffer(NewFeld);
        NewFeld->SetSelected(false);
        if (DoMark && NewFeld->Seite() == AktSeite)
            NewFeld->PaintMarks(true);
        ShowFeldInfos();
        CheckItems();
        return;
    }
    EditHelper->AddSelBuffer(NewFeld, ClearSelBuffer);
    AktFeld = NewFeld;
    // An object on another page first switches the view there: a BlattArt of 0 passes the page's
    // own index to ShowSeite, 1 passes -2, and anything else passes -3.
    if (NewFeld->Seite() && NewFeld->Seite() != AktSeite) {
        const int32_t index = NewFeld->Seite()->BlattArt() == 0 ? NewFeld->Seite()->Index()
                              : NewFeld->Seite()->BlattArt() == 1 ? -2
                                                                   : -3;
        ShowSeite(index);
    }
    NewFeld->SetSelected(true);
    if (DoMark && NewFeld->Seite() == AktSeite)
        NewFeld->PaintMarks(true);
    ShowFeldInfos();
    CheckItems();
    if (DoEdit)
        DoEigenschaften(-1);
}

// Wraps around: with no current object, or with the last one current, the first object comes next.
// Example: 3 objects with index 2 current go to the first.
void TFrmMain::NextFeld()
{
    TLayer* layer = GetAktLayer();
    if (!layer || layer->Count() == 0)
        return;
    const int32_t index = layer->IndexOfFeld(AktFeld);
    TFeldBasis* feld = index < 0 || index + 1 >= layer->Count() ? layer->First() : layer->GetFeld(index + 1);
    // Selects the object alone, with marks and without the dialog; on a layer with a single,
    // already current object nothing changes.
    ChangeFeld(feld, true, true, false);
}

void TFrmMain::PrevFeld()
{
    // The counterpart of NextFeld: index 0, or no current object (-1), goes to the last object.
    TLayer* layer = GetAktLayer();
    if (!layer || layer->Count() == 0)
        return;
    const int32_t index = layer->IndexOfFeld(AktFeld);
    TFeldBasis* feld = index <= 0 ? layer->Last() : layer->GetFeld(index - 1);
    ChangeFeld(feld, true, true, false);
}

// The previous current object loses its selection and marks before the selection is cleared and
// set to Feld alone. Rotate and fixed areas leave the cursor unchanged; every other hit gets the
// cursor for an object that is not turned.
void TFrmMain::SelectHitFeld(TFeldBasis* Feld, int32_t X, int32_t Y)
{
    if (!Feld || !EditHelper)
        return;
    if (AktFeld && AktFeld != Feld) {
        AktFeld->SetSelected(false);
        AktFeld->ClearMarks();
    }
    EditHelper->AddSelBuffer(Feld, true);
    AktFeld = Feld;
    Feld->SetSelected(true);
    FHitArea = Feld->HitArea(X, Y);
    if (FHitArea == haNoHit)
        SetFeldCursor(crDefault);
    else if (FHitArea != haRotate && FHitArea != haFixed)
        SetHitCursor(FHitArea, false, false);
}

// Sets the global screen cursor and, once the layout view exists, the view's own cursor.
void TFrmMain::SetFeldCursor(int32_t Cursor)
{
    SetScreenCursorNumber(Cursor);
    if (LWPreview)
        LWPreview->SetLayoutCursor(ScreenCursor(Cursor));
}

// Turned state is taken from the current object; without one the cursor for an object that is not
// turned is used.
void TFrmMain::UpdateHitCursor(bool LeftButton)
{
    SetHitCursor(FHitArea, AktFeld && AktFeld->Rotated(), LeftButton);
}

// NBAuswahl shows page 1, the list of names, for two or more selected objects, and page 0, the
// details, otherwise. Positions and sizes are divided by ten to show millimetres: a width of 500
// shows as "50,0".
void TFrmMain::ShowFeldInfos()
{
    const int32_t n = EditHelper ? EditHelper->SelCount() : 0;
    const QList<QLabel*> labels{LbFeldArt, LbFeldBereich, LbFeldPosition, LbFeldGroesse};
    if (n >= 2) {
        GBAktAuswahl->setTitle(QString::number(n) + QStringLiteral(" Felder ausgewählt:"));
        TStringList liste;
        EditHelper->GetSelected(liste);
        LBAktAuswahl->clear();
        for (int i = 0; i < liste.Count(); ++i)
            LBAktAuswahl->addItem(liste[i]);
        NBAuswahl->setCurrentIndex(1);
        return;
    }
    // With one object selected but no current object, or with a current object but no selection,
    // the detail fields are cleared and their labels greyed.
    if (AktFeld && n == 1) {
        TxtFeldArt->setText(AktFeld->FeldName());
        TxtFeldBereich->setText(AktFeld->Bereich() ? AktFeld->Bereich()->Name() : QString());
        TxtFeldPosition->setText(Zahl(AktFeld->AbsPosX() / 10.0) + QStringLiteral(" / ") +
                                 Zahl(AktFeld->AbsPosY() / 10.0));
        TxtFeldGroesse->setText(Zahl(AktFeld->Width() / 10.0) + QStringLiteral(" × ") +
                                Zahl(AktFeld->Height() / 10.0));
        for (QLabel* label : labels)
            label->setEnabled(true);
    } else {
        for (QLabel* text : {TxtFeldArt, TxtFeldBereich, TxtFeldPosition, TxtFeldGroesse})
            text->clear();
        for (QLabel* label : labels)
            label->setEnabled(false);
    }
    NBAuswahl->setCurrentIndex(0);
}

void TFrmMain::DoShowHint(QString& HintStr) const
{
    if (TextPool)
        TextPool->ShowHint(HintStr);
}

// Without a calendar the title is the bare program title, and the position and layout bars are
// disabled. Otherwise it reads "<title> - <format>: <name>", or ": <Ohne Namen>" for a layout
// without a name.
void TFrmMain::UpdateCaptions()
{
    if (!FLayoutKalender) {
        setWindowTitle(ProgTitleVersion);
        TBPosSeite->setEnabled(false);
        TBLayout->setEnabled(false);
        return;
    }
    const TKalenderFormat format = FLayoutKalender->KalenderFormat();
    setWindowTitle(ProgTitleVersion + QStringLiteral(" - ") + KalenderFormatNamen[format] +
                   (AktLayoutName.isEmpty() ? QStringLiteral(": <Ohne Namen>") : QStringLiteral(": ") + AktLayoutName));
    TBPosSeite->setEnabled(true);
    TBLayout->setEnabled(true);
    const QString bereich = QStringLiteral("zum Bereich");
    for (int32_t nr : {1, 2}) {
        QAction* action = nr == 1 ? AcPosBereich1 : AcPosBereich2;
        // The & before the number makes the number the entry's access key in the menu caption; the
        // tool tip omits it.
        action->setText(QStringLiteral("%1 &%2 verschieben").arg(bereich).arg(nr));
        action->setToolTip(QStringLiteral("%1 %2 verschieben").arg(bereich).arg(nr));
        action->setStatusTip(action->toolTip());
    }
    const auto markT = [this](const QString& Caption, const QString& Hint, int32_t Image) {
        AcAnzeigeMarkT->setText(Caption);
        AcAnzeigeMarkT->setToolTip(Hint);
        // The status tip is the tool tip with its line breaks turned into spaces.
        AcAnzeigeMarkT->setStatusTip(QString(Hint).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        MarkTBildSetzen(Image);
    };
    // Calendar kinds other than these two leave the mark command as it was last set.
    if (FLayoutKalender->KalenderArt() == kaHeftKalender)
        markT(QStringLiteral("&Blattgrenze"), QStringLiteral("Blattgrenze bei\nHeftkalendern anzeigen"), ImgBlattgrenze);
    else if (FLayoutKalender->KalenderArt() == kaBuchKalender)
        markT(QStringLiteral("&Knicklinie"), QStringLiteral("Knicklinie bei\nBuchkalendern anzeigen"), ImgKnicklinie);
}

// Returns silently without a current object or a dialog for its type, and collapses the properties
// view through the hook, when one is set, before the dialog opens.
void TFrmMain::DoEigenschaften(int32_t PageIndex)
{
    if (!AktFeld)
        return;
    const TFeldDialogHooks& dialog = MainHooks().FeldDialoge[AktFeld->FeldType()];
    if (!dialog.Oeffnen)
        return;
    if (MainHooks().EigenschaftenEinklappen)
        MainHooks().EigenschaftenEinklappen();
    FeldDialogOeffnen(PageIndex);
}

void TFrmMain::ShowSpeicher()
{
    // Zero-initialised, so any field that GetMemoryStatusMB does not set shows as 0.
    TMemoryStatusMB status{};
    GetMemoryStatusMB(status);
    TxtMemPhys->setText(QStringLiteral("%1 / %2 MB %3%").arg(status[2]).arg(status[1]).arg(status[0]));
    TxtMemPage->setText(QStringLiteral("%1 / %2 MB").arg(status[4]).arg(status[3]));
    TxtMemVirtual->setText(QStringLiteral("%1 / %2 MB").arg(status[6]).arg(status[5]));
}

void TFrmMain::AppException(const Exception& E)
{
    // dynamic_cast also matches classes derived from EPrinter, which get the printer message too.
    if (dynamic_cast<const EPrinter*>(&E))
        HandleAppException(*MsgPrinterException, E);
    else
        HandleAppException(*MsgException, E);
}
