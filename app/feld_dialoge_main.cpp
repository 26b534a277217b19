/*
 * Sets up, for each kind of object, how the main window opens its dialog and which page captions
 * it offers. Entries already set for a kind are left alone, so only empty slots take the default
 * dialog. Opening casts the current object AktFeld to the expected type and fails when it is of
 * another kind. The calendar object differs: its page list depends on its arrangement, so a
 * position in that list is first turned into a page number.
 */
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_bilder.h"
#include "calendar/kal_text.h"
#include "dialogs/calendar/dlg_feld_kal_bilder.h"
#include "dialogs/calendar/dlg_feld_kalender.h"
#include "dialogs/calendar/dlg_feld_text.h"
#include "dialogs/calendar/dlg_feld_wochen_kal.h"
#include "dialogs/objects/dlg_feld_bild.h"
#include "dialogs/objects/dlg_feld_flaeche.h"
#include "dialogs/objects/dlg_feld_form.h"
#include "dialogs/objects/dlg_feld_grafik.h"
#include "dialogs/objects/dlg_feld_grafik_text.h"
#include "dialogs/objects/dlg_feld_linie.h"
#include "dialogs/objects/dlg_feld_mengen_text.h"
#include "dialogs/objects/dlg_feld_notizen.h"
#include "dialogs/objects/dlg_feld_objekt.h"
#include "dialogs/objects/dlg_feld_passepartout.h"
#include "dialogs/objects/dlg_feld_rahmen.h"
#include "dialogs/objects/dlg_feld_shape.h"
#include "dialogs/objects/dlg_feld_strichcode.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"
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

namespace {

// The dialog TDlg of the objects TFeld of kind Typ. Entries set before, by
// whoever stands in for a dialog, are kept.
template <class TDlg, class TFeld>
void DialogEinrichten(TFeldType Typ)
{
    TFeldDialogHooks& dialog = MainHooks().FeldDialoge[Typ];
    // Opening returns false when AktFeld is not a TFeld, without showing a dialog.
    if (!dialog.Oeffnen)
        dialog.Oeffnen = [](TFrmMain& Form, int32_t PageIndex) {
            auto* feld = dynamic_cast<TFeld*>(AktFeld);
            return feld && TDlg::Execute(*feld, Form.Preview(), PageIndex);
        };
    if (!dialog.Seiten)
        dialog.Seiten = [](const TFeldBasis&) {
            QStringList seiten;
            for (const TDlgSeite& seite : TDlg::PageList())
                seiten << seite.Caption;
            return seiten;
        };
}

// The calendar object offers the pages of its arrangement; an entry's
// position in that list names the page it opens.
void KalenderDialogEinrichten()
{
    TFeldDialogHooks& dialog = MainHooks().FeldDialoge[ftKalender];
    if (!dialog.Oeffnen)
        dialog.Oeffnen = [](TFrmMain& Form, int32_t Position) {
            auto* feld = dynamic_cast<TFeldKalender*>(AktFeld);
            if (!feld)
                return false;
            // A negative position stays -1 and goes to the dialog as given.
            int32_t seite = -1;
            if (Position >= 0) {
                const std::vector<int32_t> seiten = TDlgFeldKalender::Seiten(*feld);
                // Example: with pages {0, 2, 5}, position 1 opens page 2, and position 3 is out of
                // range and opens page 0.
                seite = Position < int32_t(seiten.size()) ? seiten[size_t(Position)] : 0;
            }
            return TDlgFeldKalender::Execute(*feld, Form.Preview(), seite);
        };
    if (!dialog.Seiten)
        dialog.Seiten = [](const TFeldBasis& Feld) {
            const auto* feld = dynamic_cast<const TFeldKalender*>(&Feld);
            // An object that is not a calendar gets no pages.
            return feld ? TDlgFeldKalender::SeitenCaptions(*feld) : QStringList();
        };
}

}  // namespace

void TFrmMain::FeldDialogeEinrichten()
{
    DialogEinrichten<TDlgFeldFlaeche, TFeldFlaeche>(ftFlaeche);
    DialogEinrichten<TDlgFeldBild, TFeldBild>(ftBild);
    DialogEinrichten<TDlgFeldGrafik, TFeldGrafik>(ftGrafik);
    DialogEinrichten<TDlgFeldObjekt, TFeldObjekt>(ftObjekt);
    DialogEinrichten<TDlgFeldForm, TFeldForm>(ftForm);
    DialogEinrichten<TDlgFeldShape, TFeldShape>(ftShape);
    DialogEinrichten<TDlgFeldStrichcode, TFeldStrichcode>(ftStrichCode);
    DialogEinrichten<TDlgFeldNotizen, TFeldNotizen>(ftNotizen);
    DialogEinrichten<TDlgFeldMengenText, TFeldMengenText>(ftMengenText);
    DialogEinrichten<TDlgFeldGrafikText, TFeldGrafikText>(ftGrafikText);
    DialogEinrichten<TDlgFeldLinie, TFeldLinie>(ftLinie);
    DialogEinrichten<TDlgFeldPassepartout, TFeldPassepartout>(ftPassepartout);
    DialogEinrichten<TDlgFeldRahmen, TFeldRahmen>(ftDynRahmen);
    // The calendar object has its own setup because its pages vary with the object.
    KalenderDialogEinrichten();
    DialogEinrichten<TDlgFeldKalBilder, TFeldKalBilder>(ftKalBilder);
    DialogEinrichten<TDlgFeldWochenKal, TFeldWochenKal>(ftWochenKal);
    DialogEinrichten<TDlgFeldText, TFeldText>(ftText);
}
