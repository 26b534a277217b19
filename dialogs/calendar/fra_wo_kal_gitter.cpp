/*
 * Builds the week calendar's page for grid lines, frame line and row and column gaps, and ties
 * each control to a setter on the TFeldWochenKal given by SetInfos. LinienGruppe makes each of the
 * three line groups: a check box plus a panel holding the line's thickness and colour. Edits flow
 * from the controls straight into the object through the handlers wired in the constructor.
 * ShowInfos runs the other way, copying the object's values into the controls and enabling each
 * panel from its flag. The handlers use FFeld unchecked, so SetInfos must come before any edit.
 */
#include "dialogs/calendar/fra_wo_kal_gitter.h"

#include "calendar/feld_wo_kal.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"

#include <QLabel>

TFraWoKalGitter::TFraWoKalGitter(QWidget* Parent) : TKalenderFrame(Parent)
{
    // The three line groups sit 76 pixels apart (Y 8, 84, 160) and each takes 68 of them: the
    // check box at Y and its 44-high panel at Y+24. The last group therefore ends at 228, and the
    // gap panels start below it at 240.
    resize(420, 330);
    PnHorzGitter = LinienGruppe(QStringLiteral("Horizontale Gitterlinien:"), 8, CBHorzGitter, FIHorzDicke,
                                CBHorzFarbe, QStringLiteral("mm"));
    PnVertGitter = LinienGruppe(QStringLiteral("Vertikale Gitterlinien:"), 84, CBVertGitter, FIVertDicke,
                                CBVertFarbe, QStringLiteral("mm"));
    PnRahmen = LinienGruppe(QStringLiteral("Umrahmung:"), 160, CBRahmen, FIRahmenDicke, CBRahmenFarbe,
                            QStringLiteral(" mm"));

    PnZeAbstand = AddPanel(this, QRect(8, 240, 200, 80));
    AddLabel(PnZeAbstand, QStringLiteral("Abstand zwischen\nden Zeilen (mm):"), 0, 4);
    // The gap inputs accept 0 to 10 in steps of 0.1 with one decimal, so a gap of zero is allowed,
    // unlike the line thicknesses whose minimum is 0.1.
    FIZeAbstand = AddFloatInput(PnZeAbstand, QRect(120, 8, 64, 22), 0, 10.0, 0.1, 1, MsgRangeError.get());
    PnSpAbstand = AddPanel(this, QRect(212, 240, 200, 80));
    AddLabel(PnSpAbstand, QStringLiteral("Abstand zwischen\nden Spalten (mm):"), 0, 4);
    FISpAbstand = AddFloatInput(PnSpAbstand, QRect(120, 8, 64, 22), 0, 10.0, 0.1, 1, MsgRangeError.get());

    // Each box both writes its flag to the object and enables or disables its own panel, so the
    // panel follows the box at once rather than at the next ShowInfos.
    VerbindeCheckBox(CBHorzGitter, [this](bool Wert) {
        FFeld->HGitter().SetAnzeigen(Wert);
        PnHorzGitter->SetEnabled(Wert);
    });
    VerbindeCheckBox(CBVertGitter, [this](bool Wert) {
        FFeld->VGitter().SetAnzeigen(Wert);
        PnVertGitter->SetEnabled(Wert);
    });
    VerbindeCheckBox(CBRahmen, [this](bool Wert) {
        FFeld->SetRaZeigen(Wert);
        PnRahmen->SetEnabled(Wert);
    });
    VerbindeLaenge(FIHorzDicke, [this](float Wert) { FFeld->HGitter().SetDicke(Wert); });
    VerbindeLaenge(FIVertDicke, [this](float Wert) { FFeld->VGitter().SetDicke(Wert); });
    VerbindeLaenge(FIRahmenDicke, [this](float Wert) { FFeld->SetRaDicke(Wert); });
    VerbindeLaenge(FIZeAbstand, [this](float Wert) { FFeld->SetZeAbstand(Wert); });
    VerbindeLaenge(FISpAbstand, [this](float Wert) { FFeld->SetSpAbstand(Wert); });
    VerbindeFarbe(CBHorzFarbe, [this](ARGB Wert) { FFeld->HGitter().SetFarbe(Wert); });
    VerbindeFarbe(CBVertFarbe, [this](ARGB Wert) { FFeld->VGitter().SetFarbe(Wert); });
    VerbindeFarbe(CBRahmenFarbe, [this](ARGB Wert) { FFeld->SetRaFarbe(Wert); });
}

TFraWoKalGitter::~TFraWoKalGitter() = default;

// Box, Dicke and Farbe are out-parameters filled with the new controls; the returned panel starts
// disabled until ShowInfos or the box's handler enables it.
TLumPanel* TFraWoKalGitter::LinienGruppe(const QString& Caption, int Y, TMyCheckBox*& Box, TFloatInput*& Dicke,
                                         TLumColorBox*& Farbe, const QString& Einheit)
{
    Box = AddCheckBox(this, Caption, QRect(8, Y, 250, 20));
    TLumPanel* panel = AddPanel(this, QRect(24, Y + 24, 380, 44));
    AddLabel(panel, QStringLiteral("Liniendicke:"), 0, 4);
    Dicke = AddFloatInput(panel, QRect(80, 0, 64, 22), 0.1, 5.0, 0.1, 1, MsgRangeError.get());
    AddLabel(panel, Einheit, 148, 4);
    AddLabel(panel, QStringLiteral("Linienfarbe:"), 190, 4);
    Farbe = AddColorBox(panel, QRect(266, 0, 110, 24));
    panel->SetEnabled(false);
    return panel;
}

void TFraWoKalGitter::SetInfos(TFeldWochenKal* Feld)
{
    FFeld = Feld;
    InfosGesetzt();
}

void TFraWoKalGitter::ShowInfos()
{
    // With no object yet, the controls keep whatever they already show.
    if (!FFeld)
        return;
    const TLinienInfo& horz = FFeld->HGitter();
    CBHorzGitter->SetChecked(horz.Anzeigen());
    PnHorzGitter->SetEnabled(horz.Anzeigen());
    FIHorzDicke->SetValue(LaengeAnzeige(horz.Dicke()));
    CBHorzFarbe->SetGPColor(horz.Farbe());
    const TLinienInfo& vert = FFeld->VGitter();
    CBVertGitter->SetChecked(vert.Anzeigen());
    PnVertGitter->SetEnabled(vert.Anzeigen());
    FIVertDicke->SetValue(LaengeAnzeige(vert.Dicke()));
    CBVertFarbe->SetGPColor(vert.Farbe());
    CBRahmen->SetChecked(FFeld->RaZeigen());
    PnRahmen->SetEnabled(FFeld->RaZeigen());
    FIRahmenDicke->SetValue(LaengeAnzeige(FFeld->RaDicke()));
    CBRahmenFarbe->SetGPColor(FFeld->RaFarbe());
    FIZeAbstand->SetValue(LaengeAnzeige(FFeld->ZeAbstand()));
    FISpAbstand->SetValue(LaengeAnzeige(FFeld->SpAbstand()));
}
