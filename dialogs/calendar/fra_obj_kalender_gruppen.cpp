// Connecting the pages' shared control groups to the fields they edit.

#include "base/layout_fonts.h"
#include "calendar/zell_infos.h"
#include "dialogs/common/range_message.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/kalender_frame.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "platform/vcl/math_utils.h"
#include "text/font_info.h"

#include <QLabel>

// Wires a size group. The radio index goes to Art, followed by Freigabe; the whole-number relative
// input is passed on as a float; the fixed input uses VerbindeLaenge; a change on the group box
// itself also reruns Freigabe. Gruppe is captured by reference and must outlive its controls.
void TKalenderFrame::VerbindeGroesse(TGroesseGruppe& Gruppe, std::function<void(int32_t)> Art,
                                      std::function<void(float)> Relativ, std::function<void(float)> Fest)
{
    VerbindeRadioGruppe(Gruppe.Radios(), std::move(Art), [&Gruppe] { Gruppe.Freigabe(); });
    VerbindeZahl(Gruppe.IIRelativ, [Relativ](int32_t Wert) { Relativ(float(Wert)); });
    VerbindeLaenge(Gruppe.FIFest, std::move(Fest));
    Gruppe.Box->OnChange = [&Gruppe](TObject*) { Gruppe.Freigabe(); };
}

void TKalenderFrame::VerbindeLinien(TLinienGruppe& Gruppe, std::function<void(bool)> VwDicke,
                                     std::function<void(float)> Dicke, std::function<void(bool)> VwFarbe,
                                     std::function<void(ARGB)> Farbe)
{
    // Each checkbox is passed the widgets that go with it: the thickness input and its mm label
    // here, the colour box for the colour flag.
    VerbindeCheckBox(Gruppe.VwDicke, std::move(VwDicke), {Gruppe.Dicke, Gruppe.LbMM});
    VerbindeLaenge(Gruppe.Dicke, std::move(Dicke));
    VerbindeCheckBox(Gruppe.VwFarbe, std::move(VwFarbe), {Gruppe.Farbe});
    VerbindeFarbe(Gruppe.Farbe, std::move(Farbe));
    Gruppe.Box->OnChange = [&Gruppe](TObject*) { Gruppe.Freigabe(); };
}

// Binds a row fill group to a getter that is evaluated again on every change, so the handlers
// follow whichever fill object is current.
void TKalenderFrame::VerbindeTagFuellung(TTagFuellGruppe& Gruppe, std::function<TZellFuellung*()> Fuellung,
                                          std::function<void(bool)> Fuellen)
{
    VerbindeCheckPanel(Gruppe.Panel, std::move(Fuellen));
    Gruppe.Panel->OnChange = [&Gruppe](TObject*) { Gruppe.Freigabe(); };
    VerbindeRadioGruppe(
        Gruppe.Radios(), [Fuellung](int32_t Wahl) { Fuellung()->SetFuellArt(TZellenFuellArt(Wahl)); },
        [&Gruppe] { Gruppe.Freigabe(); });
    VerbindeFuellung(Gruppe.FImmer.Btn, Gruppe.FImmer.Box, [Fuellung] { return &Fuellung()->Fuellung(); });
    // Member pointers in the same order as Tage and FTage, and as ZeigeTagFuellung reads them.
    const std::array<TFillInfo& (TZellFuellung::*)() const, 4> tage = {
        &TZellFuellung::FuellungNo, &TZellFuellung::FuellungSa, &TZellFuellung::FuellungSo,
        &TZellFuellung::FuellungFe};
    for (size_t i = 0; i < tage.size(); ++i) {
        const auto tag = tage[i];
        // The day kind's panel keeps its own enabled state, which the
        // group's rules read.
        VerbindeCheckBox(Gruppe.Tage[i], [&Gruppe, Fuellung, tag](bool Wert) {
            (Fuellung()->*tag)().SetDoFill(Wert);
            // Runs after DoFill is set, so the group's day-kind rules see the new value.
            Gruppe.TagFreigabe();
        });
        VerbindeFuellung(Gruppe.FTage[i].Btn, Gruppe.FTage[i].Box, [Fuellung, tag] { return &(Fuellung()->*tag)(); });
    }
}

// Shows a stored size. The radio is set by the Art index, the relative value is rounded for the
// whole-number input (33.6 shows as 34), and the fixed length goes through LaengeAnzeige. Freigabe
// runs last because it reads the radio just set.
void TKalenderFrame::ZeigeGroesse(TGroesseGruppe& Gruppe, int32_t Art, float Relativ, float Fest)
{
    ZeigeRadio(Gruppe.Radios(), Art);
    Gruppe.IIRelativ->SetValue(int32_t(Round(double(Relativ))));
    Gruppe.FIFest->SetValue(LaengeAnzeige(Fest));
    Gruppe.Freigabe();
}

void TKalenderFrame::ZeigeLinien(TLinienGruppe& Gruppe, bool VwDicke, float Dicke, bool VwFarbe, ARGB Farbe)
{
    Gruppe.VwDicke->setChecked(VwDicke);
    Gruppe.Dicke->SetValue(LaengeAnzeige(Dicke));
    Gruppe.VwFarbe->setChecked(VwFarbe);
    Gruppe.Farbe->SetGPColor(Farbe);
    Gruppe.Freigabe();
}

// Tage indexes 0 to 3 must follow the order of the tage array in VerbindeTagFuellung. Freigabe
// runs last, after the panel, radio and checkboxes are set.
void TKalenderFrame::ZeigeTagFuellung(TTagFuellGruppe& Gruppe, bool Fuellen, const TZellFuellung& Fuellung)
{
    Gruppe.Panel->SetChecked(Fuellen);
    ZeigeRadio(Gruppe.Radios(), Fuellung.FuellArt());
    Gruppe.Tage[0]->setChecked(Fuellung.FuellungNo().DoFill());
    Gruppe.Tage[1]->setChecked(Fuellung.FuellungSa().DoFill());
    Gruppe.Tage[2]->setChecked(Fuellung.FuellungSo().DoFill());
    Gruppe.Tage[3]->setChecked(Fuellung.FuellungFe().DoFill());
    Gruppe.Freigabe();
}
