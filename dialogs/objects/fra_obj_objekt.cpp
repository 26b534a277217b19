/*
 * Builds the page for an embedded object: four buttons, of which only removal is left enabled, a
 * notice, and a choice between keeping the aspect ratio and stretching. SetInfos binds a
 * TFeldObjekt and loads the choice and the remove button's state. The remove button clears the
 * stored object bytes, and the radio buttons write the stretch flag. Both then report through
 * Changed to OnObjektChanged. Every handler does nothing while no object is bound.
 */
#include "dialogs/objects/fra_obj_objekt.h"

#include "controls/app_help.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "objects/feld_objekt.h"

#include <QLabel>

namespace {

constexpr int32_t ObjektHelpContext = 6;

}  // namespace

TFraObjObjekt::TFraObjObjekt(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, ObjektHelpContext);
    resize(430, 300);
    BtnBearbeiten = AddButton(this, QStringLiteral("Objekt bearbeiten ..."), QRect(16, 12, 300, 28));
    BtnDatei = AddButton(this, QStringLiteral("Neues Objekt erzeugen und einfügen ..."), QRect(16, 46, 300, 28));
    BtnZwischenablage = AddButton(this, QStringLiteral("Objekt aus Zwischenablage einfügen"), QRect(16, 80, 300, 28));
    BtnLoeschen = AddButton(this, QStringLiteral("Objekt entfernen"), QRect(16, 114, 300, 28));
    // Creating, pasting and editing need the document's server program.
    for (TImgButton* knopf : {BtnBearbeiten, BtnDatei, BtnZwischenablage})
        knopf->setEnabled(false);
    LbHinweis = AddLabel(this,
                         QStringLiteral("Das eingebettete Dokument kann auf diesem System weder angezeigt\n"
                                        "noch bearbeitet werden."),
                         16, 150);
    GBAnzeige = new TLumGroupBox(this);
    GBAnzeige->SetCaption(QStringLiteral("Anzeige des Objektes:"));
    GBAnzeige->setGeometry(16, 190, 320, 80);
    RBScale = AddRadio(GBAnzeige, QStringLiteral("Seitenverhältnis beibehalten"), QRect(12, 24, 290, 20));
    RBStretch = AddRadio(GBAnzeige, QStringLiteral("Komplett ausfüllend (sofern möglich)"), QRect(12, 48, 290, 20));

    BtnLoeschen->OnClick = [this](TObject*) {
        if (!FFeld)
            return;
        // An empty byte array drops the stored object; the button stays disabled until a later
        // SetInfos finds HasObject again.
        FFeld->SetOLEObject(QByteArray());
        BtnLoeschen->setEnabled(false);
        Changed();
    };
    for (TMyRadioButton* knopf : {RBScale, RBStretch})
        knopf->OnClick = [this, knopf](TObject*) {
            // Both radio buttons run this handler, so only the one that became checked writes; the
            // value written is always RBStretch's state.
            if (FUpdating || !FFeld || !knopf->Checked())
                return;
            FFeld->SetStretch(RBStretch->Checked());
            Changed();
        };
}

TFraObjObjekt::~TFraObjObjekt() = default;

void TFraObjObjekt::SetInfos(TFeldObjekt* Feld)
{
    // FFeld is assigned before the null test, so passing nil unbinds the frame and every handler
    // returns early from then on.
    FFeld = Feld;
    if (!Feld)
        return;
    // The guard on FUpdating covers the loading below, so the radio handlers, which return while
    // FUpdating is set, do not write the loaded value back.
    TLadeSperre sperre(FUpdating);
    (Feld->Stretch() ? RBStretch : RBScale)->SetChecked(true);
    BtnLoeschen->setEnabled(Feld->HasObject());
    // The class name of the embedded document would need its server's
    // registration.
    if (OnChangeCaption)
        OnChangeCaption(this, QStringLiteral("Informationen zum Objekt (OLE): "));
}

void TFraObjObjekt::Changed()
{
    if (OnObjektChanged)
        OnObjektChanged(this);
}
