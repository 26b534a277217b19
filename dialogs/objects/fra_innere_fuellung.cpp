/*
 * Builds the frame for a frame object's inner area and writes each user change straight into the
 * bound TFeldRahmen, then reports it through OnChanged. SetInfos binds the object and loads every
 * control while FUpdating is held by a TLadeSperre. The handlers all return at once while
 * FUpdating is set or no object is bound, so loading does not write the loaded values back.
 * PnBildChange works out whether the fit box and the alignment controls are enabled, from the
 * picture panel and the frame's kind, and runs again after every change that can affect them. The
 * picture checkbox opens the picture source dialog when no picture is set yet, and unchecks itself
 * when the dialog leaves the picture empty.
 */
#include "dialogs/objects/fra_innere_fuellung.h"

#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "objects/feld_rahmen.h"
#include "pictures/image_infos.h"

#include <QLabel>

#include <utility>

namespace {

// Makes a list the user can only pick from, holding the texts in the given order. The alignment
// handlers cast the item index straight to the alignment enum, so the text order is taken as the
// enum order.
TDataComboBox* AddList(QWidget* Parent, const QRect& Geometry, std::initializer_list<const char*> Texts)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Geometry);
    for (const char* text : Texts)
        box->Items().Add(QString::fromUtf8(text));
    return box;
}

}  // namespace

TFraInnereFuellung::TFraInnereFuellung(QWidget* Parent) : QWidget(Parent)
{
    resize(430, 400);
    FraFuellung = new TFraFuellung3(this);
    FraFuellung->setGeometry(8, 4, 414, 120);
    CBFuellInnen = AddCheckBox(this, QStringLiteral("Nur den inneren Bereich des Rahmens füllen"),
                               QRect(8, 130, 414, 20));
    CPBild = new TLumCheckPanel(this);
    CPBild->SetCaption(QStringLiteral("Zusätzlich ein Bild im Rahmen anzeigen:"));
    CPBild->setGeometry(8, 158, 414, 230);
    PnBild = AddPanel(CPBild, QRect(4, 20, 404, 204));
    BtnBild = AddButton(PnBild, QStringLiteral("Bild-Infos"), QRect(8, 4, 120, 26));
    CBRahmenAnBild = AddCheckBox(PnBild, QStringLiteral("Rahmen an Bildgröße anpassen\nund Bild dabei ..."),
                                 QRect(8, 40, 390, 36));
    PnAusrichtung = AddPanel(PnBild, QRect(24, 80, 376, 60));
    LbHAusr = AddLabel(PnAusrichtung, QStringLiteral("... im Feld horizontal"), 0, 6);
    CBHAusr = AddList(PnAusrichtung, QRect(150, 2, 220, 22),
                      {"nach links verschieben", "zentrieren", "nach rechts verschieben"});
    LbVAusr = AddLabel(PnAusrichtung, QStringLiteral("... im Feld vertikal"), 0, 36);
    CBVAusr = AddList(PnAusrichtung, QRect(150, 32, 220, 22),
                      {"nach oben verschieben", "zentrieren", "nach unten verschieben"});
    // Everything about the picture starts switched off.
    PnBild->setEnabled(false);
    // No object is bound yet, so the frame's kind plays no part here. Because PnBild is disabled,
    // the fit box and the whole alignment group start disabled as well.
    PnBildChange();

    FraFuellung->OnChange = [this](TObject*) { Changed(); };
    CBFuellInnen->OnClick = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetFuellungInnen(CBFuellInnen->Checked());
        Changed();
    };
    BtnBild->OnClick = [this](TObject*) { BtnBildClick(); };
    // The show flag is written before the dialog opens. If a picture is then chosen, BtnBildClick
    // has already reported the change, which is why this branch returns without calling Changed.
    CPBild->OnChecked = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetZeigeBild(CPBild->Checked());
        PnBild->setEnabled(CPBild->Checked());
        PnBildChange();
        if (CPBild->Checked() && FFeld->InnerBild().Empty()) {
            BtnBildClick();
            // Without a picture there is nothing to show.
            if (FFeld->InnerBild().Empty()) {
                // The reset runs with FUpdating held, so that if SetChecked fires OnChecked again,
                // this handler returns at once instead of writing to the object a second time.
                TLadeSperre sperre(FUpdating);
                CPBild->SetChecked(false);
                FFeld->SetZeigeBild(false);
                PnBild->setEnabled(false);
                PnBildChange();
            }
            return;
        }
        Changed();
    };
    CBRahmenAnBild->OnClick = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        // Switching the fit on or off enables or disables the alignment lists, so PnBildChange
        // runs before the change is reported.
        FFeld->SetRahmenAnBild(CBRahmenAnBild->Checked());
        PnBildChange();
        Changed();
    };
    CBHAusr->OnChange = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetHBildAusr(THAlignment(CBHAusr->ItemIndex()));
        Changed();
    };
    CBVAusr->OnChange = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetVBildAusr(TVAlignment(CBVAusr->ItemIndex()));
        Changed();
    };
    ScaleFrameToDPI(this);
}

TFraInnereFuellung::~TFraInnereFuellung() = default;

// FFeld is set while the lock is held; a null object unbinds and leaves the controls as they were.
// PnBild's enabled state is set before PnBildChange runs, because PnBildChange reads it.
void TFraInnereFuellung::SetInfos(TFeldRahmen* Feld)
{
    TLadeSperre sperre(FUpdating);
    FFeld = Feld;
    if (!Feld)
        return;
    FraFuellung->SetFillInfo(&Feld->InnerFill(), true, nullptr);
    CPBild->SetChecked(Feld->ZeigeBild());
    PnBild->setEnabled(Feld->ZeigeBild());
    CBRahmenAnBild->SetChecked(Feld->RahmenAnBild());
    // The stored alignment is used directly as the item index, the reverse of the cast in the list
    // handlers.
    CBHAusr->SetItemIndex(Feld->HBildAusr());
    CBVAusr->SetItemIndex(Feld->VBildAusr());
    SetCBFuellInnen();
    PnBildChange();
}

void TFraInnereFuellung::SetCBFuellInnen()
{
    if (!FFeld)
        return;
    // Also called while the frame loads: the flag goes back as it was.
    const bool laden = std::exchange(FUpdating, true);
    // A picture frame (rtBild) shows the box checked and disabled whatever FuellungInnen holds;
    // the object's own flag is not written.
    const bool bild = FFeld->RahmenType() == rtBild;
    CBFuellInnen->SetChecked(bild || FFeld->FuellungInnen());
    CBFuellInnen->setEnabled(!bild);
    FUpdating = laden;
}

void TFraInnereFuellung::PnBildChange()
{
    const bool symbol = FFeld && FFeld->RahmenType() == rtSymbol;
    CBRahmenAnBild->setEnabled(PnBild->isEnabled() && !symbol);
    // The alignment is enabled only while the fit box is both enabled and checked. For example,
    // with the panel on and a symbol frame the fit box is disabled, so the alignment stays off
    // even when the box is checked.
    const bool ausrichten = CBRahmenAnBild->isEnabled() && CBRahmenAnBild->Checked();
    for (QWidget* w : {static_cast<QWidget*>(PnAusrichtung), static_cast<QWidget*>(CBHAusr),
                       static_cast<QWidget*>(CBVAusr), static_cast<QWidget*>(LbHAusr),
                       static_cast<QWidget*>(LbVAusr)})
        w->setEnabled(ausrichten);
}

void TFraInnereFuellung::BtnBildClick()
{
    if (!FFeld || !TDlgBildQuelle::Execute(FFeld->InnerBild(), false, false))
        return;
    // OnChanged is called directly rather than through Changed, so this report does not depend on
    // FUpdating.
    if (OnChanged)
        OnChanged(this);
}

void TFraInnereFuellung::Changed()
{
    if (!FUpdating && OnChanged)
        OnChanged(this);
}
