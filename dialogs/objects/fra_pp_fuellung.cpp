/*
 * Edits the inner area of a TFeldPassepartout: its fill, an optional picture, the picture's size
 * within the inner form, how the aspect ratios are matched, and the picture's alignment. SetInfos
 * binds the record and loads every control while TLadeSperre holds FUpdating. Every handler
 * returns while FUpdating is set or nothing is bound; otherwise it writes into FInfos and reports
 * through Changed, which raises OnChanged. The choice of the picture itself goes through
 * BtnBildClick and is reported through OnImageChanged instead.
 */
#include "dialogs/objects/fra_pp_fuellung.h"

#include "dialogs/common/range_message.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/objects/fra_pp_inner_size.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "drawing/shape_params.h"
#include "objects/feld_passepartout.h"
#include "pictures/image_infos.h"

namespace {

// Builds a drop-down list whose items carry their position as data (0, 1, 2, ...), so Data() and
// ItemIndex() give the same number; for example, the third text carries 2.
TDataComboBox* AddList(QWidget* Parent, const QRect& Geometry, std::initializer_list<const char*> Texts)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Geometry);
    intptr_t wert = 0;
    for (const char* text : Texts)
        box->Items().AddObject(QString::fromUtf8(text), wert++);
    return box;
}

}  // namespace

TFraPPFuellung::TFraPPFuellung(QWidget* Parent) : QWidget(Parent)
{
    resize(430, 420);
    MsgRangeError = CreateMsgRangeError(this);
    FraFuellung = new TFraFuellung3(this);
    FraFuellung->setGeometry(8, 4, 414, 120);
    CPBild = new TLumCheckPanel(this);
    CPBild->SetCaption(QStringLiteral("Zusätzlich ein Bild anzeigen:"));
    CPBild->setGeometry(8, 128, 414, 288);
    BtnBild = AddButton(CPBild, QStringLiteral("Bild ..."), QRect(12, 24, 120, 26));
    FraBildSize = new TFraPPInnerSize(CPBild);
    FraBildSize->move(8, 56);
    FraBildSize->Init(QStringLiteral("Bild"), QStringLiteral("des Bildes zur inneren Form:"));
    // Range errors in any of the size frame's inputs are shown by this frame's own message dialog.
    FraBildSize->SetOnRangeError(RangeErrorHandler(MsgRangeError.get()));
    // Each entry carries its TPPImageAspectRatio, in that order.
    CBAspect = AddList(CPBild, QRect(8, 200, 396, 22),
                       {"Keine Anpassung des Seitenverhältnis", "Seitenverhältnis der äußeren Form an Bild anpassen",
                        "Seitenverhältnis der inneren Form an Bild anpassen", "Seitenverhältnis des Bildes beibehalten"});
    PnAusrichtung = AddPanel(CPBild, QRect(8, 228, 396, 56));
    CBHAusr = AddList(PnAusrichtung, QRect(0, 2, 250, 22),
                      {"Objekt an linken Feldrand", "Objekt horizontal zentrieren", "Objekt an rechten Feldrand"});
    CBVAusr = AddList(PnAusrichtung, QRect(0, 30, 250, 22),
                      {"Objekt an oberen Feldrand", "Objekt vertikal zentrieren", "Objekt an unteren Feldrand"});

    // Changes in the child frames go through Changed, so they stay silent while this frame is
    // loading.
    FraFuellung->OnChange = [this](TObject*) { Changed(); };
    FraBildSize->OnChanged = [this](TObject*) { Changed(); };
    BtnBild->OnClick = [this](TObject*) { BtnBildClick(); };
    // EnableAusrichtung runs before the guard, so the alignment panel follows the check box even
    // while loading.
    CPBild->OnChecked = [this](TObject*) {
        EnableAusrichtung();
        if (FUpdating || !FInfos)
            return;
        FInfos->SetZeigeBild(CPBild->Checked());
        // Turning the picture on with none chosen opens the source dialog at once; this branch
        // returns without Changed, and a chosen picture is reported by BtnBildClick through
        // OnImageChanged.
        if (CPBild->Checked() && FInfos->InnerBild().Empty()) {
            BtnBildClick();
            // Without a picture there is nothing to show.
            if (FInfos->InnerBild().Empty()) {
                // The lock makes any OnChecked raised by SetChecked(false) return after
                // EnableAusrichtung, so the dialog is not opened a second time.
                TLadeSperre sperre(FUpdating);
                CPBild->SetChecked(false);
                FInfos->SetZeigeBild(false);
                EnableAusrichtung();
            }
            return;
        }
        Changed();
    };
    CBAspect->OnChange = [this](TObject*) {
        if (FUpdating || !FInfos)
            return;
        // The item data is cast straight to TPPImageAspectRatio, so the order of CBAspect's texts
        // must follow that enum.
        FInfos->SetBildAspect(TPPImageAspectRatio(CBAspect->Data()));
        EnableAusrichtung();
        Changed();
    };
    CBHAusr->OnChange = [this](TObject*) {
        if (FUpdating || !FInfos)
            return;
        // The item index is cast straight to THAlignment (left, centre, right), so the texts must
        // keep the enum's order; the same holds for TVAlignment below.
        FInfos->SetBildHAusr(THAlignment(CBHAusr->ItemIndex()));
        Changed();
    };
    CBVAusr->OnChange = [this](TObject*) {
        if (FUpdating || !FInfos)
            return;
        FInfos->SetBildVAusr(TVAlignment(CBVAusr->ItemIndex()));
        Changed();
    };
    ScaleFrameToDPI(this);
}

TFraPPFuellung::~TFraPPFuellung() = default;

void TFraPPFuellung::SetInfos(TFeldPassepartout* Infos)
{
    // With a null Infos the binding is cleared, but the controls keep the values they showed
    // before.
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    if (!Infos)
        return;
    FraFuellung->SetFillInfo(&Infos->InnerFill(), true, nullptr);
    CPBild->SetChecked(Infos->ZeigeBild());
    FraBildSize->SetInfos(&Infos->BildSize());
    CBAspect->SetData(Infos->BildAspect());
    CBHAusr->SetItemIndex(Infos->BildHAusr());
    CBVAusr->SetItemIndex(Infos->BildVAusr());
    // Runs after both CPBild and CBAspect are loaded, because the panel's state depends on both.
    EnableAusrichtung();
}

void TFraPPFuellung::BtnBildClick()
{
    // Nothing happens when no record is bound or when Execute returns false.
    if (!FInfos || !TDlgBildQuelle::Execute(FInfos->InnerBild(), true, false))
        return;
    if (OnImageChanged)
        OnImageChanged(this);
}

void TFraPPFuellung::EnableAusrichtung()
{
    // The alignment only applies when the picture is shown and the outer form's aspect ratio
    // follows the picture (iarÄußere).
    PnAusrichtung->SetEnabled(CPBild->Checked() && CBAspect->Data() == iarÄußere);
}

void TFraPPFuellung::Changed()
{
    // Silent while loading, so loading a record never reports a change.
    if (!FUpdating && OnChanged)
        OnChanged(this);
}
