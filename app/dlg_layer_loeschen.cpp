/*
 * Builds the layer deletion dialog in code at fixed positions; Execute runs it modally over
 * AktLayers. The constructor fills the combo box with the names from FillStrings, and each item
 * carries its TLayer pointer as data. ToLayer reads that pointer back only while the move option
 * is checked, so a null result means the objects go with the layer.
 */
#include "app/dlg_layer_loeschen.h"

#include "base/basics_forms.h"
#include "controls/data_combo_box.h"
#include "controls/format_label.h"
#include "controls/image_buttons.h"
#include "document/layer.h"
#include "document/layers.h"
#include "platform/vcl/string_list.h"

#include <QRadioButton>

TDlgLayerLoeschen::TDlgLayerLoeschen(TLayers& Layers, TLayer& DelLayer, QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Ebene löschen ..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ScaleToDPI(400), ScaleToDPI(210));

    FLText = new TFormatLabel(this);
    FLText->setGeometry(12, 10, 376, 40);
    FLText->setWordWrap(true);
    FLText->SetFormat(QStringLiteral("Auf der Ebene, die Sie löschen wollen, befinden sich noch %d Objekte.\r\n"
                                     "Was soll mit diesen Objekten beim Löschen passieren?"));
    // The %d of the format takes the layer's object count; for example, 5 objects give "… noch 5
    // Objekte."
    FLText->Values({DelLayer.Count()});

    RBObjekteVerschieben =
        new QRadioButton(QStringLiteral("Alle Objekte dieser Ebene zu folgender Ebene verschieben:"), this);
    RBObjekteVerschieben->setGeometry(12, 58, 376, 20);
    RBObjekteVerschieben->setChecked(true);
    CBLayer = new TDataComboBox(this);
    CBLayer->SetStyle(csDropDownList);
    CBLayer->setGeometry(32, 82, 240, 22);
    TStringList namen;
    // FillStrings returns names paired with their TLayer pointers in namen; each pointer becomes
    // its item's data for ToLayer.
    Layers.FillStrings(namen, &DelLayer);
    for (int i = 0; i < namen.Count(); ++i)
        CBLayer->Items().AddObject(namen[i], ItemValue(static_cast<TLayer*>(namen.Objects(i))));
    // With no other layer, nothing is selected (index -1).
    CBLayer->SetItemIndex(CBLayer->Items().Count() > 0 ? 0 : -1);
    RBObjekteLoeschen = new QRadioButton(QStringLiteral("Alle Objekte dieser Ebene ebenfalls löschen."), this);
    RBObjekteLoeschen->setGeometry(12, 116, 376, 20);

    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkOK);
    BtnOK->SetCaption(QStringLiteral("OK"));
    BtnOK->setGeometry(210, 170, 85, 27);
    BtnAbbrechen = new TImgButton(this);
    BtnAbbrechen->SetKind(bkCancel);
    BtnAbbrechen->SetCaption(QStringLiteral("Abbrechen"));
    BtnAbbrechen->setGeometry(303, 170, 85, 27);
}

TLayer* TDlgLayerLoeschen::ToLayer() const
{
    if (!RBObjekteVerschieben->isChecked())
        return nullptr;
    // This is the pointer the constructor stored with AddObject for the chosen item.
    return reinterpret_cast<TLayer*>(CBLayer->Data());
}

bool TDlgLayerLoeschen::Execute(TLayer* DelLayer, TLayer*& ToLayer)
{
    ToLayer = nullptr;
    // Without a layer to delete or without AktLayers, no dialog is shown and ToLayer stays null.
    if (!DelLayer || !AktLayers)
        return false;
    TDlgLayerLoeschen dialog(*AktLayers, *DelLayer);
    CenterFormOnMainForm(dialog);
    // Cancel returns false with ToLayer still null from the start.
    if (dialog.ShowModal() != mrOk)
        return false;
    ToLayer = dialog.ToLayer();
    return true;
}
