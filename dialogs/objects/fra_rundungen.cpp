/*
 * Edits a TRundungenInfos: four corner boxes choose the corners, and either one radius or a
 * horizontal and a vertical one set the size, each shown in millimetres and stored in tenths. Each
 * control hands its store to the base frame's Write. SetInfos loads every control under the
 * FUpdating lock and then sets the enabling and the title.
 */
#include "dialogs/objects/fra_rundungen.h"

#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "drawing/shape_params.h"

#include <QLabel>

TFraRundungen::TFraRundungen(QWidget* Parent) : TOutlineFrame(Parent)
{
    resize(384, 92);
    AddBevel(QRect(4, 8, 376, 80));
    // All four corners share one handler shape; the member-function pointer picks which corner
    // flag the box writes.
    const auto ecke = [this](int X, int Y, void (TRundungenInfos::*Setter)(bool)) {
        TMyCheckBox* box = AddCheckBox(this, QString(), QRect(X, Y, 18, 18));
        box->OnClick = [this, box, Setter](TObject*) { Write([&] { (FInfos->*Setter)(box->isChecked()); }); };
        return box;
    };
    // These coordinates put the boxes at the four corners of the bevel.
    CBEckeOL = ecke(10, 16, &TRundungenInfos::SetEckeOL);
    CBEckeOR = ecke(356, 16, &TRundungenInfos::SetEckeOR);
    CBEckeUL = ecke(10, 64, &TRundungenInfos::SetEckeUL);
    CBEckeUR = ecke(356, 64, &TRundungenInfos::SetEckeUR);

    RBRundungG = AddRadio(this, QStringLiteral("Gleichmäßig:"), QRect(36, 22, 120, 20));
    PnRundungG = AddPanel(this, QRect(160, 18, 120, 26));
    // The range is 0 to 30 mm, and the value is stored times ten, so 2.5 mm becomes 25.
    FIRundungA = AddInput(PnRundungG, QRect(0, 2, 64, 22), 0, 30,
                          [this](double Value) { FInfos->SetRundungA(float(Value * 10)); });
    // This value is shown until SetInfos loads the bound one.
    FIRundungA->SetValue(30);
    AddLabel(PnRundungG, QStringLiteral("mm"), 68, 5);

    RBRundungU = AddRadio(this, QStringLiteral("Unterschiedlich:"), QRect(36, 54, 120, 20));
    PnRundungU = AddPanel(this, QRect(160, 50, 190, 26));
    AddLabel(PnRundungU, QStringLiteral("horiz.:"), 0, 5);
    FIRundungH = AddInput(PnRundungU, QRect(38, 2, 56, 22), 0, 30,
                          [this](double Value) { FInfos->SetRundungH(float(Value * 10)); });
    AddLabel(PnRundungU, QStringLiteral("vert.:"), 98, 5);
    FIRundungV = AddInput(PnRundungU, QRect(128, 2, 56, 22), 0, 30,
                          [this](double Value) { FInfos->SetRundungV(float(Value * 10)); });
    AddLabel(this, QStringLiteral("mm"), 352, 45);

    // Besides storing the mode, each radio swaps which value panel can be used.
    RBRundungG->OnClick = [this](TObject*) {
        Write([&] {
            FInfos->SetRundungG(true);
            EnablePanels(true);
        });
    };
    RBRundungU->OnClick = [this](TObject*) {
        Write([&] {
            FInfos->SetRundungG(false);
            EnablePanels(false);
        });
    };
    ScaleFrameToDPI(this);
    SetTitel(QStringLiteral(" Rundungen: "));
}

// Infos must not be null. Stored tenths are divided by ten for display, so 25 shows as 2.5.
void TFraRundungen::SetInfos(TRundungenInfos* Infos, bool Rundungen)
{
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    (Infos->RundungG() ? RBRundungG : RBRundungU)->setChecked(true);
    FIRundungA->SetValue(Infos->RundungA() / 10.0);
    FIRundungH->SetValue(Infos->RundungH() / 10.0);
    FIRundungV->SetValue(Infos->RundungV() / 10.0);
    CBEckeOL->SetChecked(Infos->EckeOL());
    CBEckeOR->SetChecked(Infos->EckeOR());
    CBEckeUL->SetChecked(Infos->EckeUL());
    CBEckeUR->SetChecked(Infos->EckeUR());
    EnablePanels(Infos->RundungG());
    ChangeTyp(Rundungen);
}

void TFraRundungen::ChangeTyp(bool Rundungen)
{
    SetTitel(Rundungen ? QStringLiteral(" Rundungen: ") : QStringLiteral(" Abflachungen: "));
}

// Exactly one of the two value panels is enabled at any time.
void TFraRundungen::EnablePanels(bool Gleich)
{
    PnRundungG->SetEnabled(Gleich);
    PnRundungU->SetEnabled(!Gleich);
}
