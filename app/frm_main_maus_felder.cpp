// Drawing new objects on the page and opening an object's property dialog
// by its kind; the lock of the main window while a text path or text
// rectangle is edited.

#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_bilder.h"
#include "calendar/kal_text.h"
#include "calendar/layout_kalender.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "objects/feld_form.h"
#include "objects/feld_grafik.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_linie.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_notizen.h"
#include "objects/feld_objekt.h"
#include "objects/feld_passepartout.h"
#include "objects/feld_rahmen.h"
#include "objects/feld_shape.h"
#include "objects/feld_strichcode.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QToolBar>

#include <memory>

namespace {

// One row of the kinds the user can draw: its insertion action, whether a
// cancelled new object is deleted as the delete command does (one undo
// step) or thrown away unrecorded, and its maker at a page position.
struct TNeuesFeldArt {
    TFeldType Typ;
    // Pointer to the TFrmMain member that holds the tool action; it is null for a kind with no
    // action (ftNotizen), which SetNeuesFeld then leaves untouched.
    QAction* TFrmMain::*Aktion;
    // Read by FeldDialogOeffnen when a dialog is cancelled: true routes the removal through
    // EditHelper->EditDelete, false through DeleteNewField.
    bool MitUndo;
    std::unique_ptr<TFeldBasis> (*Erzeugen)(TLayoutBereich* Bereich, TPreviewBase* Preview, float X, float Y);
};

// Each row's maker is this template instantiated for its class, so every kind listed in the table
// must have a constructor taking area, preview, X and Y.
template <typename TKind>
std::unique_ptr<TFeldBasis> Neu(TLayoutBereich* Bereich, TPreviewBase* Preview, float X, float Y)
{
    return std::make_unique<TKind>(Bereich, Preview, X, Y);
}

// Lookup is linear by Typ and the first matching row wins. A type without a row can neither be
// drawn nor have its dialog opened by FeldDialogOeffnen.
const TNeuesFeldArt NeueFeldArten[] = {
    {ftText, &TFrmMain::AcFelderText, false, &Neu<TFeldText>},
    {ftBild, &TFrmMain::AcFelderBild, false, &Neu<TFeldBild>},
    {ftFlaeche, &TFrmMain::AcFelderFlaeche, false, &Neu<TFeldFlaeche>},
    {ftForm, &TFrmMain::AcFelderForm, false, &Neu<TFeldForm>},
    {ftLinie, &TFrmMain::AcFelderLinie, false, &Neu<TFeldLinie>},
    {ftGrafik, &TFrmMain::AcFelderGrafik, false, &Neu<TFeldGrafik>},
    {ftObjekt, &TFrmMain::AcFelderObjekt, false, &Neu<TFeldObjekt>},
    {ftDynRahmen, &TFrmMain::AcFelderRahmen, false, &Neu<TFeldRahmen>},
    {ftKalender, &TFrmMain::AcFelderKalender, false, &Neu<TFeldKalender>},
    {ftKalBilder, &TFrmMain::AcFelderKalBilder, false, &Neu<TFeldKalBilder>},
    {ftWochenKal, &TFrmMain::AcFelderWochenKal, false, &Neu<TFeldWochenKal>},
    {ftNotizen, nullptr, false, &Neu<TFeldNotizen>},
    {ftMengenText, &TFrmMain::AcFelderMengentext, false, &Neu<TFeldMengenText>},
    {ftShape, &TFrmMain::AcFelderShape, true, &Neu<TFeldShape>},
    {ftGrafikText, &TFrmMain::AcFelderGrafikText, true, &Neu<TFeldGrafikText>},
    {ftStrichCode, &TFrmMain::AcFelderStrichcode, true, &Neu<TFeldStrichcode>},
    {ftPassepartout, &TFrmMain::AcFelderPassepartout, true, &Neu<TFeldPassepartout>},
};

// Returns null for any type without a row, for example ftKeins after SetNeuesFeld(ftKeins, ...) or
// a group. Callers treat null as nothing to do.
const TNeuesFeldArt* ArtVon(TFeldType Typ)
{
    for (const TNeuesFeldArt& art : NeueFeldArten)
        if (art.Typ == Typ)
            return &art;
    return nullptr;
}

}  // namespace

// Picks the kind that the next page press will create and makes the tool actions behave like radio
// items. The arrow action is unchecked and only the action whose row matches Feldtyp is checked.
// With ftKeins every table action ends up unchecked, so the caller re-checks the arrow itself, as
// NeuesFeldFertig does.
void TFrmMain::SetNeuesFeld(TFeldType Feldtyp, int32_t Cursor)
{
    SetFeldCursor(Cursor);
    FNeuesFeld = Feldtyp;
    // The actions are made checkable at each call, so the check marks work even if the actions
    // were created as plain actions.
    const auto haken = [](QAction* Aktion, bool An) {
        Aktion->setCheckable(true);
        Aktion->setChecked(An);
    };
    haken(AcFelderPfeil, false);
    for (const TNeuesFeldArt& art : NeueFeldArten)
        if (art.Aktion)
            haken(this->*art.Aktion, art.Typ == Feldtyp);
}

// Creates an object of the pending kind at the press position and makes it the only selection.
// Nothing happens when no kind is pending, there is no object list, or the page has no first area.
void TFrmMain::MausDruckNeuesFeld(int32_t X, int32_t Y)
{
    const TNeuesFeldArt* art = ArtVon(FNeuesFeld);
    TFelder* felder = GetFelder();
    if (!art || !felder || !FAktBereich1)
        return;
    // The old selection (the current guide line, the current object and the edit helper's buffer)
    // is cleared first, so the new object ends up as the sole selected one.
    if (AktFLinien)
        AktFLinien->ClearAktLinie();
    if (AktFeld) {
        AktFeld->SetSelected(false);
        AktFeld->ClearMarks();
    }
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    // The press goes to the second area when that area exists and contains the point. Otherwise
    // the first area owns the new object, so a press outside both areas still lands in area 1.
    TLayoutBereich* bereich =
        FAktBereich2 && FAktBereich2->PtIsInBereichRect(TGPPointF{float(X), float(Y)}) ? FAktBereich2 : FAktBereich1;
    // A new graphics object takes no clipboard metafile: there is none on
    // this platform.
    TFeldBasis* feld = felder->Add(art->Erzeugen(bereich, LWPreview->Preview(), float(X), float(Y)));
    // Add takes ownership of the made object; the raw pointer it returns becomes AktFeld.
    AktFeld = feld;
    if (EditHelper)
        EditHelper->AddSelBuffer(feld, true);
    feld->SetSelected(true);
    // The hit area is set to the bottom-right handle, as if the user had grabbed it.
    FHitArea = haBRight;
    FPreviewUpdate = true;
    ShowFeldInfos();
}

// Finishes creating AktFeld. The object is added to the current layer if it is not there yet, the
// preview is refreshed, the dialog opens at the default page (-1), and the tool returns to the
// arrow. AktFeld must be set on entry, because its name is read before the dialog. It is checked
// again afterwards, since a cancelled dialog may have removed the object.
void TFrmMain::NeuesFeldFertig()
{
    EigenschaftenEinklappen();
    // A negative index means the layer does not hold the object yet, so it is never added twice.
    if (TLayer* layer = GetAktLayer(); layer && layer->IndexOfFeld(AktFeld) < 0)
        layer->AddFeld(AktFeld, nullptr);
    LWPreview->LayoutUpdate();
    SetStatusText(QStringLiteral("Neues Objekt ~") + AktFeld->FeldName() +
                  QStringLiteral("~: Eigenschaften festlegen."));
    SizeUndoDone = false;
    LayoutGeaendert = true;
    FeldDialogOeffnen(-1);
    if (AktFeld)
        SetStatusText(AktFeld->StatusText());
    // ftKeins has no table row, so this call unchecks every drawing action; the arrow is then
    // checked by hand.
    SetNeuesFeld(ftKeins, crDefault);
    AcFelderPfeil->setChecked(true);
}

// Opens the property dialog registered in MainHooks for the current object's kind, at PageIndex. A
// confirmed dialog, or a kind without a dialog, makes the object permanent. A cancelled dialog
// removes the object only if it is still new afterwards.
void TFrmMain::FeldDialogOeffnen(int32_t PageIndex)
{
    TFeldBasis* feld = AktFeld;
    const TNeuesFeldArt* art = feld ? ArtVon(feld->FeldType()) : nullptr;
    // Kinds without a table row, such as groups, open nothing.
    if (!art)
        return;
    SetFeldCursor(crDefault);
    const bool neu = feld->IstNeu();
    // This is taken before the dialog, because a confirmed dialog resets the new flag just below.
    const bool wochenNeu = neu && feld->FeldType() == ftWochenKal;
    const TFeldDialogHooks& dialog = MainHooks().FeldDialoge[feld->FeldType()];
    bool bestaetigt = true;
    if (dialog.Oeffnen) {
        bestaetigt = dialog.Oeffnen(*this, PageIndex);
    } else if (neu) {
        // Without its dialog the new object keeps its defaults and is
        // recorded as a confirmed dialog records it.
        if (UndoRedo)
            UndoRedo->AddUndoNew(QStringLiteral("neu"), *feld, true);
    }
    if (bestaetigt) {
        feld->SetIstNeu(false);
        CheckBereichItems();
        // A newly created weekly calendar on a month-based calendar switches the page period to
        // one week, resets the shown date and shows the weeks message.
        if (wochenNeu && FLayoutKalender && FLayoutKalender->BasisIstMonat()) {
            FLayoutKalender->SetSeitenZeitraum(sz1Woche);
            if (MainHooks().InitAktDatum)
                MainHooks().InitAktDatum(*this);
            DialogAusfuehren(*MsgWochen);
        }
    } else if (feld->IstNeu() && EditHelper) {
        // Read after the dialog: an object assigned in it is no longer new
        // and stays.
        if (art->MitUndo)
            EditHelper->EditDelete();
        else
            EditHelper->DeleteNewField();
        CheckItems();
    }
    LWPreview->LayoutUpdate();
}

// Disables or re-enables, in one call, the menus, the layout toolbar, the object, position and
// alignment group boxes and both side panels, and records the state in FGesperrt. The groups are
// found by object name, and a name with no matching widget is skipped.
void TFrmMain::SperreBedienung(bool Sperren)
{
    FGesperrt = Sperren;
    for (QAction* eintrag : menuBar()->actions())
        eintrag->setEnabled(!Sperren);
    TBLayout->setEnabled(!Sperren);
    for (const char* name : {"GBObjekte", "GBPosition", "GBAusrichten"})
        if (auto* gruppe = findChild<QWidget*>(QString::fromLatin1(name)))
            gruppe->setEnabled(!Sperren);
    PnEigenschaften->setEnabled(!Sperren);
    PnFeldInspektor->setEnabled(!Sperren);
}

// Runs only for a picture object with the hook registered. The preview is redrawn afterwards
// whatever the hook did.
void TFrmMain::BildQuelleBearbeiten()
{
    if (!MainHooks().BildQuelleBearbeiten || !AktFeld || AktFeld->FeldType() != ftBild)
        return;
    MainHooks().BildQuelleBearbeiten(*this);
    LWPreview->LayoutUpdate();
}
