/*
 * Builds the line page of a calendar object: two grid line groups of identical layout, horizontal
 * and vertical, plus the outline and the row and column gaps. Each control is bound to a setter on
 * the TFeldKalender given by SetInfos, and ShowInfos fills the controls back from it.
 * TGitterGruppe holds references to the frame's member pointers. This lets ErzeugeGitter store the
 * controls it creates straight into those members, which VerbindeGitter and ZeigeGitter then read.
 * The bound lambdas dereference FFeld only when a control changes, so a calendar must be set
 * before the user edits.
 */
#include "dialogs/calendar/fra_kal_gitter.h"

#include "calendar/feld_kalender.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/hand_line.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "dialogs/editors/editor_controls.h"

TFraKalGitter::TFraKalGitter(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(420, 560);
    // The group refers to the member pointers themselves, not to their current values, so it can
    // be made before any of the controls exist.
    const TGitterGruppe horz{CBHorzGitter, PnHorzGitter, FIHorzDicke,    CBHorzFarbe,
                             CBZeKopfGitter, CPnHGHandLinie, IIHGSegmente, FIHGAbweichung};
    const TGitterGruppe vert{CBVertGitter, PnVertGitter, FIVertDicke,    CBVertFarbe,
                             CBSpKopfGitter, CPnVGHandLinie, IIVGSegmente, FIVGAbweichung};
    // Each group spans 22 + 112 = 134 pixels. The horizontal group runs from 8 to 142, the
    // vertical group from 144 to 278, and the outline checkbox follows at 280.
    ErzeugeGitter(horz, QStringLiteral("Horizontale Gitterlinien:"), QStringLiteral("Auch im Zeilenkopf"), 8);
    ErzeugeGitter(vert, QStringLiteral("Vertikale Gitterlinien:"), QStringLiteral("Auch im Spaltenkopf"), 144);

    CBRahmen = AddCheckBox(this, QStringLiteral("Umrahmung:"), QRect(8, 280, 250, 20));
    PnRahmen = AddPanel(this, QRect(24, 302, 390, 150));
    RBRahmenAussen = AddRadio(PnRahmen, QStringLiteral("Komplett"), QRect(0, 2, 120, 20));
    RBRahmenInnen = AddRadio(PnRahmen, QStringLiteral("Nur Tagesfelder"), QRect(130, 2, 160, 20));
    AddLabel(PnRahmen, QStringLiteral("Dicke:"), 0, 32);
    FIRahmenDicke = AddFloatInput(PnRahmen, QRect(80, 28, 64, 22), 0.1, 5.0, 0.1, 1, MsgRangeError.get());
    AddLabel(PnRahmen, QStringLiteral("mm"), 148, 32);
    AddLabel(PnRahmen, QStringLiteral("Farbe:"), 190, 32);
    CBRahmenFarbe = AddColorBox(PnRahmen, QRect(240, 28, 110, 24));
    CBRaHandLinie = AddCheckBox(PnRahmen, QStringLiteral("Als Handlinie:"), QRect(0, 60, 200, 20));
    PnRaHandLinie = AddPanel(PnRahmen, QRect(16, 84, 370, 60));
    // Starts at Y 0 because the outline's hand-line checkbox sits outside this panel, whereas a
    // grid group's check panel carries its own caption above its inputs at Y 22.
    ErzeugeHandLinie(PnRaHandLinie, 0, IIRaHLSegmente, FIRaHLAbweichnung);

    PnAbstaende = AddPanel(this, QRect(8, 458, 400, 36));
    AddLabel(PnAbstaende, QStringLiteral("Abstand zwischen\nden Zeilen (mm):"), 0, 4);
    FIZeAbstand = AddFloatInput(PnAbstaende, QRect(122, 8, 64, 22), 0, 10.0, 0.1, 1, MsgRangeError.get());
    AddLabel(PnAbstaende, QStringLiteral("Abstand zwischen\nden Spalten (mm):"), 204, 4);
    FISpAbstand = AddFloatInput(PnAbstaende, QRect(326, 8, 64, 22), 0, 10.0, 0.1, 1, MsgRangeError.get());

    // The line getter calls FFeld->HGitter() anew on each change, so it always acts on the
    // calendar that SetInfos stored last.
    VerbindeGitter(
        horz, [this]() -> TLinienInfo& { return FFeld->HGitter(); },
        [this](bool Wert) { FFeld->ZeKopfInfo().SetGitter(Wert); });
    VerbindeGitter(
        vert, [this]() -> TLinienInfo& { return FFeld->VGitter(); },
        [this](bool Wert) { FFeld->SpKopfInfo().SetGitter(Wert); });
    // Besides storing the flag, this re-derives the hand-line panel, whose enabled state depends
    // on both outline checkboxes.
    VerbindeCheckBox(CBRahmen, [this](bool Wert) {
        FFeld->SetRaZeigen(Wert);
        PnRahmen->SetEnabled(Wert);
        RaHandLinieFreigabe();
    });
    // Index 0 is "Komplett", so it maps to SetRaKomplett(true); ShowInfos uses the same mapping in
    // reverse.
    VerbindeRadioGruppe({RBRahmenAussen, RBRahmenInnen}, [this](int32_t Wahl) { FFeld->SetRaKomplett(Wahl == 0); });
    VerbindeLaenge(FIRahmenDicke, [this](float Wert) { FFeld->SetRaDicke(Wert); });
    VerbindeFarbe(CBRahmenFarbe, [this](ARGB Wert) { FFeld->SetRaFarbe(Wert); });
    VerbindeCheckBox(CBRaHandLinie, [this](bool Wert) {
        FFeld->SetRaAlsHandLinie(Wert);
        RaHandLinieFreigabe();
    });
    VerbindeZahl(IIRaHLSegmente, [this](int32_t Wert) { FFeld->RaHandLinie().SetSegments(Wert); });
    VerbindeLaenge(FIRaHLAbweichnung, [this](float Wert) { FFeld->RaHandLinie().SetDelta(Wert); });
    VerbindeLaenge(FIZeAbstand, [this](float Wert) { FFeld->SetZeAbstand(Wert); });
    VerbindeLaenge(FISpAbstand, [this](float Wert) { FFeld->SetSpAbstand(Wert); });
    ScaleFrameToDPI(this);
}

TFraKalGitter::~TFraKalGitter() = default;

// Although Gruppe is const, its members are references, so these assignments write into the
// frame's own control pointers.
void TFraKalGitter::ErzeugeGitter(const TGitterGruppe& Gruppe, const QString& Caption, const QString& KopfCaption,
                                  int Y)
{
    Gruppe.Box = AddCheckBox(this, Caption, QRect(8, Y, 250, 20));
    // The panel sits 22 pixels below its checkbox and is indented by 16.
    Gruppe.Panel = AddPanel(this, QRect(24, Y + 22, 390, 112));
    AddLabel(Gruppe.Panel, QStringLiteral("Liniendicke:"), 0, 4);
    Gruppe.Dicke = AddFloatInput(Gruppe.Panel, QRect(80, 0, 64, 22), 0.1, 5.0, 0.1, 1, MsgRangeError.get());
    AddLabel(Gruppe.Panel, QStringLiteral("mm"), 148, 4);
    AddLabel(Gruppe.Panel, QStringLiteral("Linienfarbe:"), 190, 4);
    Gruppe.Farbe = AddColorBox(Gruppe.Panel, QRect(266, 0, 110, 24));
    Gruppe.KopfGitter = AddCheckBox(Gruppe.Panel, KopfCaption, QRect(0, 28, 200, 20));
    Gruppe.HandLinie = AddCheckPanel(Gruppe.Panel, QStringLiteral("Als Handlinie:"), QRect(0, 50, 380, 60));
    ErzeugeHandLinie(Gruppe.HandLinie, 22, Gruppe.Segmente, Gruppe.Abweichung);
}

// The created inputs are handed back through the reference parameters, which point into member
// fields.
void TFraKalGitter::ErzeugeHandLinie(QWidget* Parent, int Y, TIntInput*& Segmente, TFloatInput*& Abweichung)
{
    AddLabel(Parent, QStringLiteral("Segmente:"), 10, Y + 4);
    Segmente = AddIntInput(Parent, QRect(80, Y, 56, 22), 1, 30);
    AddLabel(Parent, QStringLiteral("Abweichung:"), 160, Y + 4);
    Abweichung = AddFloatInput(Parent, QRect(240, Y, 64, 22), 0.1, 9.9, 0.1, 1, MsgRangeError.get());
    AddLabel(Parent, QStringLiteral("mm"), 308, Y + 4);
}

void TFraKalGitter::VerbindeGitter(const TGitterGruppe& Gruppe, std::function<TLinienInfo&()> Linie,
                                   std::function<void(bool)> KopfGitter)
{
    // Copies the panel pointer out of the group because the group is a local of the constructor,
    // while the lambda outlives it.
    TLumPanel* panel = Gruppe.Panel;
    VerbindeCheckBox(Gruppe.Box, [Linie, panel](bool Wert) {
        Linie().SetAnzeigen(Wert);
        panel->SetEnabled(Wert);
    });
    VerbindeLaenge(Gruppe.Dicke, [Linie](float Wert) { Linie().SetDicke(Wert); });
    VerbindeFarbe(Gruppe.Farbe, [Linie](ARGB Wert) { Linie().SetFarbe(Wert); });
    // Moved into the binding since it is not used again here.
    VerbindeCheckBox(Gruppe.KopfGitter, std::move(KopfGitter));
    VerbindeCheckPanel(Gruppe.HandLinie, [Linie](bool Wert) { Linie().SetAlsHandLinie(Wert); });
    VerbindeZahl(Gruppe.Segmente, [Linie](int32_t Wert) { Linie().HandLinie().SetSegments(Wert); });
    VerbindeLaenge(Gruppe.Abweichung, [Linie](float Wert) { Linie().HandLinie().SetDelta(Wert); });
}

// Called by both outline checkboxes and by ShowInfos, so the panel tracks whichever of them
// changed last.
void TFraKalGitter::RaHandLinieFreigabe()
{
    PnRaHandLinie->SetEnabled(CBRahmen->isChecked() && CBRaHandLinie->isChecked());
}

void TFraKalGitter::SetInfos(TFeldKalender* FeldKalender)
{
    FFeld = FeldKalender;
    InfosGesetzt();
}

// Enables the panel from Anzeigen last, matching what the group checkbox's binding does on a
// click.
void TFraKalGitter::ZeigeGitter(const TGitterGruppe& Gruppe, const TLinienInfo& Linie, bool KopfGitter)
{
    Gruppe.Box->SetChecked(Linie.Anzeigen());
    Gruppe.Dicke->SetValue(LaengeAnzeige(Linie.Dicke()));
    Gruppe.Farbe->SetGPColor(Linie.Farbe());
    Gruppe.KopfGitter->SetChecked(KopfGitter);
    Gruppe.HandLinie->SetChecked(Linie.AlsHandLinie());
    Gruppe.Segmente->SetValue(Linie.HandLinie().Segments());
    Gruppe.Abweichung->SetValue(LaengeAnzeige(Linie.HandLinie().Delta()));
    Gruppe.Panel->SetEnabled(Linie.Anzeigen());
}

void TFraKalGitter::ShowInfos()
{
    // Without a calendar the controls keep their current values.
    if (!FFeld)
        return;
    // The groups are rebuilt from the members, which by now hold the controls created in the
    // constructor.
    ZeigeGitter({CBHorzGitter, PnHorzGitter, FIHorzDicke, CBHorzFarbe, CBZeKopfGitter, CPnHGHandLinie, IIHGSegmente,
                 FIHGAbweichung},
                FFeld->HGitter(), FFeld->ZeKopfInfo().Gitter());
    ZeigeGitter({CBVertGitter, PnVertGitter, FIVertDicke, CBVertFarbe, CBSpKopfGitter, CPnVGHandLinie, IIVGSegmente,
                 FIVGAbweichung},
                FFeld->VGitter(), FFeld->SpKopfInfo().Gitter());
    CBRahmen->SetChecked(FFeld->RaZeigen());
    ZeigeRadio({RBRahmenAussen, RBRahmenInnen}, FFeld->RaKomplett() ? 0 : 1);
    FIRahmenDicke->SetValue(LaengeAnzeige(FFeld->RaDicke()));
    CBRahmenFarbe->SetGPColor(FFeld->RaFarbe());
    CBRaHandLinie->SetChecked(FFeld->RaAlsHandLinie());
    IIRaHLSegmente->SetValue(FFeld->RaHandLinie().Segments());
    FIRaHLAbweichnung->SetValue(LaengeAnzeige(FFeld->RaHandLinie().Delta()));
    // Comes after both outline checkboxes are set, because RaHandLinieFreigabe reads their states
    // to enable the hand-line panel.
    PnRahmen->SetEnabled(FFeld->RaZeigen());
    RaHandLinieFreigabe();
    FIZeAbstand->SetValue(LaengeAnzeige(FFeld->ZeAbstand()));
    FISpAbstand->SetValue(LaengeAnzeige(FFeld->SpAbstand()));
}
