// The main window's pages and messages: the page tabs and the page shown,
// the private messages of other parts, and the object and sheet popups.

#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/program_identity.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/feld_text_basis.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "platform/vcl/messages.h"
#include "text/text_info.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace {

bool HatFeldDialog(const TFeldBasis& Feld)
{
    // True when a dialog opener is registered for the object's kind.
    return bool(MainHooks().FeldDialoge[Feld.FeldType()].Oeffnen);
}

}  // namespace

// Rebuilds the tab bar from the calendar's tabs, storing each tab's page index as its data. The
// tab matching the shown month's page is selected, else the first. FTabsFilling stays raised for
// the whole rebuild.
void TFrmMain::UpdateSeitenTabs()
{
    FTabsFilling = true;
    while (TCPreview->count() > 0)
        TCPreview->removeTab(0);
    int32_t auswahl = 0;
    const int32_t aktIdx = FLayoutKalender ? FLayoutKalender->GetSeitenIndex(AktMonat, AktJahr) : 0;
    if (FLayoutKalender) {
        for (const TSeitenTab& tab : FLayoutKalender->CreateTabs()) {
            const int index = TCPreview->addTab(tab.Caption);
            TCPreview->setTabData(index, tab.SeitenIdx);
            if (tab.SeitenIdx == aktIdx)
                auswahl = index;
        }
    }
    if (TCPreview->count() > 0)
        TCPreview->setCurrentIndex(auswahl);
    FOldTab = TCPreview->currentIndex();
    FAktSeitenIdx = aktIdx;
    FTabsFilling = false;
}

bool TFrmMain::TCPreviewChanging() const
{
    // Tab switching is refused while a text path or text rectangle is being edited.
    return TextPathEditing || TextRectEditing;
}

// Reads the page index from the current tab's data. For indices -4 to -2, date navigation and the
// today button are switched off. For any other page, the date is moved from the old page to the
// new one and navigation is refreshed through the hooks.
void TFrmMain::TCPreviewChange()
{
    if (TCPreview->currentIndex() < 0)
        return;
    const int32_t index = TCPreview->tabData(TCPreview->currentIndex()).toInt();
    TMainHooks& hooks = MainHooks();
    if (index >= -4 && index <= -2) {
        GBAktMonat->setEnabled(false);
        GBAktWoche->setEnabled(false);
        BtnMonHeute->setEnabled(false);
    } else {
        GBAktMonat->setEnabled(true);
        GBAktWoche->setEnabled(true);
        const TLayoutVorlage* vorlage = FLayoutKalender ? FLayoutKalender->AktLayout() : nullptr;
        // The today button and the year input are disabled for ltLayoutJS and ltLayoutFR layouts,
        // and enabled otherwise or without a layout.
        const bool jahr = !vorlage || (vorlage->LayoutType() != ltLayoutJS && vorlage->LayoutType() != ltLayoutFR);
        BtnMonHeute->setEnabled(jahr);
        IIAktJahr->setEnabled(jahr);
        // When OffsetAktDatum reports true for the step from FAktSeitenIdx to the new index, the
        // hook goes to the new month; otherwise only the buttons are rechecked.
        if (FLayoutKalender && FLayoutKalender->OffsetAktDatum(FAktSeitenIdx, index, AktMonat, AktJahr)) {
            if (hooks.GeheZuMonat)
                hooks.GeheZuMonat(*this);
        } else if (hooks.CheckMonatButtons) {
            hooks.CheckMonatButtons(*this);
        }
    }
    SelectSeite(index);
}

// Makes the page for Index current, with its layers, grid and guide lines, and takes its two areas
// for new objects. Negative indices are shown but not stored in FAktSeitenIdx, so the next
// OffsetAktDatum starts from the last non-negative index.
void TFrmMain::SelectSeite(int32_t Index)
{
    if (!FLayoutKalender)
        return;
    SetAktSeite(FLayoutKalender->GetSeiteVonIndex(Index));
    if (Index >= 0)
        FAktSeitenIdx = Index;
    const bool heft = FLayoutKalender->KalenderArt() == kaHeftKalender;
    if (heft && MainHooks().UpdateViewport)
        MainHooks().UpdateViewport(*this);
    // For kaHeftKalender, pages -2 and -4 get no fill; every other page, and every page of other
    // kinds, does.
    FSeiteHatFuellung = !heft || (Index != -2 && Index != -4);
    if (TKalenderSeite* seite = GetAktSeite()) {
        FAktBereich1 = seite->Bereich1();
        FAktBereich2 = seite->Bereich2();
    } else {
        FAktBereich1 = nullptr;
        FAktBereich2 = nullptr;
    }
    LWPreview->LayoutUpdate();
}

void TFrmMain::SetAktSeite(TLayoutSeite* Seite)
{
    // A null page clears only AktBereich and AktSeite; the layers, grid and guide lines of the
    // previous page stay set.
    AktBereich = nullptr;
    AktSeite = Seite;
    if (!Seite)
        return;
    SetAktLayers(Seite->Layers());
    AktGitter = Seite->Gitter();
    AktFLinien = Seite->FLinien();
    if (MainHooks().GitterAktionenPruefen)
        MainHooks().GitterAktionenPruefen(*this);
}

// Selects the tab holding Index and then runs the change handler directly. Nothing happens if no
// tab holds that index.
void TFrmMain::ShowSeite(int32_t Index)
{
    for (int tab = 0; tab < TCPreview->count(); ++tab) {
        if (TCPreview->tabData(tab).toInt() != Index)
            continue;
        FTabsFilling = true;
        TCPreview->setCurrentIndex(tab);
        FTabsFilling = false;
        FOldTab = tab;
        TCPreviewChange();
        return;
    }
}

bool TFrmMain::event(QEvent* Event)
{
    const int type = int(Event->type());
    // Event types from WM_FELDEIGENSCHAFTEN to WM_CHECKTEXTPATH are the private messages; all
    // others go to QMainWindow. The static cast below requires every event in that range to be a
    // TMessageEvent.
    if (type < WM_FELDEIGENSCHAFTEN || type > WM_CHECKTEXTPATH)
        return QMainWindow::event(Event);
    const auto* message = static_cast<const TMessageEvent*>(Event);
    switch (type) {
    case WM_FELDEIGENSCHAFTEN:
        AcFelderEigenschaft->trigger();
        break;
    case WM_FELDLOESCHEN:
        AcEditDelete->trigger();
        break;
    case WM_CHECKITEMS:
        CheckItems();
        break;
    case WM_SEITENEBENEN:
        // WParam carries a page pointer, and only a TLayoutSeite is taken.
        if (auto* seite = dynamic_cast<TLayoutSeite*>(reinterpret_cast<TLayoutBasisSeite*>(message->WParam())))
            SetAktLayers(seite->Layers());
        break;
    case WM_SEITEZEIGEN: {
        auto* seite = dynamic_cast<TLayoutSeite*>(reinterpret_cast<TLayoutBasisSeite*>(message->WParam()));
        // The switch happens only when a different page is named.
        if (seite && seite != AktSeite) {
            SetAktSeite(seite);
            CheckItems();
        }
        break;
    }
    case WM_CHECKTEXTRECT:
        AcEditTextRect->setEnabled(AktFeld && AktFeld->CanEditTextRect() && MainHooks().TextRechteckBearbeiten);
        break;
    case WM_CHECKTEXTPATH:
        AcEditTextPath->setEnabled(AktFeld && AktFeld->CanEditTextPath() && MainHooks().TextPfadBearbeiten);
        break;
    default:
        return QMainWindow::event(Event);
    }
    return true;
}

// Rebuilds the properties submenu. Every entry except PMEigenschaftenZuletzt is deleted, then one
// entry per dialog page is appended after it, each calling DoEigenschaften with its page number.
void TFrmMain::FillEigenschaftenMenu(const TFeldBasis& Feld)
{
    const QList<QAction*> eintraege = PMEigenschaften->actions();
    for (QAction* eintrag : eintraege)
        if (eintrag != PMEigenschaftenZuletzt)
            delete eintrag;
    const TFeldDialogHooks& dialog = MainHooks().FeldDialoge[Feld.FeldType()];
    if (!dialog.Seiten)
        return;
    const QStringList seiten = dialog.Seiten(Feld);
    for (int32_t i = 0; i < seiten.size(); ++i) {
        QAction* eintrag = PMEigenschaften->addAction(seiten[i]);
        eintrag->setData(i);
        connect(eintrag, &QAction::triggered, this, [this, i] { DoEigenschaften(i); });
    }
}

// Prepares the object popup before it shows. Alignment entries appear only for text objects, and
// properties only for kinds with a dialog that are not groups. Date and note entries appear only
// when the hooks find a calendar cell date under the last mouse position.
void TFrmMain::PMFeldPopup()
{
    TFeldBasis* feld = AktFeld;
    const bool text = feld && feld->FeldType() == ftText && dynamic_cast<TFeldTextBasis*>(feld);
    for (QAction* eintrag : {PMTextLinks, PMTextZentriert, PMTextRechts, PMTextTrenner})
        eintrag->setVisible(text);
    if (text) {
        const int32_t ausrichtung = int32_t(static_cast<TFeldTextBasis*>(feld)->TextInfo().AktAlignmentH());
        // Alignment values 0, 1 and 2 tick the left, centre and right entries.
        PMTextLinks->setChecked(ausrichtung == 0);
        PMTextZentriert->setChecked(ausrichtung == 1);
        PMTextRechts->setChecked(ausrichtung == 2);
    }
    const bool eigenschaften = feld && feld->FeldType() != ftGruppe && HatFeldDialog(*feld);
    PMEigenschaften->menuAction()->setVisible(eigenschaften);
    if (eigenschaften)
        FillEigenschaftenMenu(*feld);
    PMBildEigenschaften->setVisible(feld && feld->FeldType() == ftBild && MainHooks().BildQuelleBearbeiten);

    // Both values are reset on each popup, so a date or note from an earlier click never carries
    // over.
    FClickedCellDate = 0;
    FClickedNotiz = nullptr;
    const TMainHooks& hooks = MainHooks();
    if (feld && feld->FeldType() == ftKalender && hooks.ZellDatum)
        FClickedCellDate = hooks.ZellDatum(*feld, FLastMouseX, FLastMouseY);
    const bool datum = FClickedCellDate != 0;
    if (datum && hooks.ZellNotiz)
        FClickedNotiz = hooks.ZellNotiz(*feld, FClickedCellDate);
    PMEinzeltermin->setVisible(datum && hooks.EinzelterminHinzufuegen);
    PMNotizNeu->setVisible(datum && hooks.NotizHinzufuegen);
    PMNotizBearbeiten->setVisible(datum && hooks.NotizBearbeiten);
    PMEinzeltermin->setEnabled(datum);
    PMNotizNeu->setEnabled(datum && !FClickedNotiz);
    PMNotizBearbeiten->setEnabled(datum && FClickedNotiz);
    PMNotizLoeschen->setEnabled(datum && FClickedNotiz);
    // Note deletion is never shown in this popup.
    PMNotizLoeschen->setVisible(false);
}

void TFrmMain::PMBlattPopup()
{
    const TGPPointF punkt{float(FLastMouseX), float(FLastMouseY)};
    // Each area entry shows only when that area exists and contains the last mouse position.
    PMLayoutBereich1->setVisible(FAktBereich1 && FAktBereich1->PtIsInBereichRect(punkt));
    PMLayoutBereich2->setVisible(FAktBereich2 && FAktBereich2->PtIsInBereichRect(punkt));
}

// An undo step is recorded before the change, so undo restores the old alignment. Ausrichtung uses
// the same 0, 1, 2 numbering as PMFeldPopup.
void TFrmMain::TextAusrichten(int32_t Ausrichtung)
{
    auto* feld = dynamic_cast<TFeldTextBasis*>(AktFeld);
    if (!feld)
        return;
    if (UndoRedo)
        UndoRedo->AddUndoChanged(QStringLiteral(" - Text-Ausrichtung"), *feld, true);
    feld->SetHorzAlignment(StringAlignment(Ausrichtung));
    LayoutGeaendert = true;
    feld->Invalidate();
    LWPreview->LayoutUpdate();
}
