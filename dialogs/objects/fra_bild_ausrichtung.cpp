/*
 * Edits where one bound picture object sits within its area, using three horizontal radio buttons,
 * three vertical ones and a check box. Each control writes straight into the bound TFeldBild and
 * then reports OnChanged. SetInfos loads the controls under a lock on FChanging. Every handler
 * checks that flag, so loading writes nothing back.
 */
#include "dialogs/objects/fra_bild_ausrichtung.h"

#include "controls/app_help.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "objects/feld_bild.h"

#include <array>

namespace {

// Help context number given to the frame for its help topic.
constexpr int32_t AusrichtungHelpContext = 213;

}  // namespace

TFraBildAusrichtung::TFraBildAusrichtung(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, AusrichtungHelpContext);
    resize(430, 300);
    AddLabel(this,
             QStringLiteral("Falls das ausgegebene Bild die Objektfläche nicht komplett ausfüllt,\n"
                            "dann wird das Bild im Bezug auf die Objektfläche wie folgt ausgerichtet:"),
             8, 8);
    auto* horizontal = new TLumGroupBox(this);
    horizontal->SetCaption(QStringLiteral("Horizontale Ausrichtung:"));
    horizontal->setGeometry(8, 48, 200, 100);
    RBHAlignNear = AddRadio(horizontal, QStringLiteral("am linken Rand"), QRect(10, 22, 180, 20));
    RBHAlignCenter = AddRadio(horizontal, QStringLiteral("zentriert"), QRect(10, 46, 180, 20));
    RBHAlignFar = AddRadio(horizontal, QStringLiteral("am rechten Rand"), QRect(10, 70, 180, 20));
    auto* vertikal = new TLumGroupBox(this);
    vertikal->SetCaption(QStringLiteral("Vertikale Ausrichtung:"));
    vertikal->setGeometry(216, 48, 200, 100);
    RBVAlignNear = AddRadio(vertikal, QStringLiteral("am oberen Rand"), QRect(10, 22, 180, 20));
    RBVAlignCenter = AddRadio(vertikal, QStringLiteral("zentriert"), QRect(10, 46, 180, 20));
    RBVAlignFar = AddRadio(vertikal, QStringLiteral("am unteren Rand"), QRect(10, 70, 180, 20));
    CBAlignPic = new TMultilineCheckBox(this);
    CBAlignPic->setText(QStringLiteral("Alle Aktionen im Hauptfenster bei \"Position\" und \"Ausrichten / Größe\" "
                                       "beziehen sich\nauf das dargestellte Bild und nicht auf die umgebende "
                                       "Objektfläche."));
    CBAlignPic->setGeometry(8, 160, 414, 48);

    // Pairs each horizontal button with the alignment it writes. The order Near, Center, Far must
    // match the index order that SetInfos uses.
    const std::array<std::pair<TMyRadioButton*, TRectAlign>, 3> horizontale = {
        {{RBHAlignNear, raNear}, {RBHAlignCenter, raCenter}, {RBHAlignFar, raFar}}};
    for (const auto& [knopf, wert] : horizontale)
        knopf->OnClick = [this, knopf = knopf, wert = wert](TObject*) {
            // Only the button that is now checked writes. Nothing happens while loading or while
            // no object is bound.
            if (FChanging || !FFeld || !knopf->Checked())
                return;
            FFeld->SetHAlign(wert);
            Changed();
        };
    const std::array<std::pair<TMyRadioButton*, TRectAlign>, 3> vertikale = {
        {{RBVAlignNear, raNear}, {RBVAlignCenter, raCenter}, {RBVAlignFar, raFar}}};
    for (const auto& [knopf, wert] : vertikale)
        knopf->OnClick = [this, knopf = knopf, wert = wert](TObject*) {
            if (FChanging || !FFeld || !knopf->Checked())
                return;
            FFeld->SetVAlign(wert);
            Changed();
        };
    CBAlignPic->OnClick = [this](TObject*) {
        if (FChanging || !FFeld)
            return;
        // The check box writes its state whether it is turned on or off.
        FFeld->SetAlignPic(CBAlignPic->Checked());
        Changed();
    };
}

TFraBildAusrichtung::~TFraBildAusrichtung() = default;

void TFraBildAusrichtung::SetInfos(TFeldBild* Feld)
{
    // Null unbinds the frame; the controls then keep their last values and the handlers do
    // nothing.
    FFeld = Feld;
    if (!Feld)
        return;
    TLadeSperre sperre(FChanging);
    const std::array<TMyRadioButton*, 3> horizontale = {RBHAlignNear, RBHAlignCenter, RBHAlignFar};
    const std::array<TMyRadioButton*, 3> vertikale = {RBVAlignNear, RBVAlignCenter, RBVAlignFar};
    // HAlign() and VAlign() index the arrays directly, so their values must lie from 0 to 2, in
    // the order near, center, far.
    horizontale[Feld->HAlign()]->SetChecked(true);
    vertikale[Feld->VAlign()]->SetChecked(true);
    CBAlignPic->SetChecked(Feld->AlignPic());
}

void TFraBildAusrichtung::Changed()
{
    if (OnChanged)
        OnChanged(this);
}
