/*
 * Builds the fill-dialog editor pages for star patterns and ray patterns, and registers them with
 * the dialog together with two other motif pages. Each constructor lays out controls whose
 * callbacks write directly into the dialog's current pattern object through Star() or Rays().
 * LoadControls copies that object's values back into the controls, converting units with
 * ShownValue. Fill and line boxes read through getters that return null while no pattern is bound.
 * On the ray page the width input changes meaning with the line mode, so ShowWidth runs whenever
 * that mode is switched or loaded.
 */
#include "dialogs/editors/fill/motif_pages.h"

#include "controls/expand_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_fill.h"
#include "decoration/pattern_rays.h"
#include "decoration/pattern_star.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_verteilung.h"

#include <QLabel>

namespace {

// Creates a page of type TPage inside the dialog's container for Kind, then registers a loader for
// that kind that reloads the page. The loader captures only the page pointer.
template <class TPage>
void CreatePage(TDlgFuellung& Dialog, TPatternType Kind)
{
    auto* page = new TPage(Dialog, Dialog.PatternPage(Kind));
    Dialog.SetPatternLoader(Kind, [page](TDlgFuellung&) { page->Load(); });
}

}  // namespace

// Creates four motif pages and registers a loader for each pattern kind.
void CreateMotifPages(TDlgFuellung& Dialog)
{
    CreatePage<TPageBlumen>(Dialog, ptFlower);
    CreatePage<TPageSterne>(Dialog, ptStar);
    CreatePage<TPageKreise>(Dialog, ptCircles);
    CreatePage<TPageStrahlen>(Dialog, ptRays);
}

// --- Polygons and stars

TPageSterne::TPageSterne(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    TLumGroupBox* form = AddGroup(this, QStringLiteral("Form:"), QRect(4, 4, 260, 150));
    AddLabel(form, QStringLiteral("Ecken:"), 8, 30);
    // Corner count from 3 to 40.
    IIStarCorners = AddCountInput(form, QStringLiteral("IIStarCorners"), QRect(96, 26, 70, 22), 3, 40,
                                  [this](int32_t Value) { Star()->SetCorners(Value); });
    AddLabel(form, QStringLiteral("Drehung:"), 8, 60);
    FIStarAngle = AddValueInput(form, QStringLiteral("FIStarAngle"), QRect(96, 56, 70, 22), 0, 360, TValueUnit::Plain,
                                [this](float Value) { Star()->SetAngle(Value); });
    AddLabel(form, QStringLiteral("Dellung:"), 8, 90);
    // Concavity from -100 to 100, passed to the pattern unconverted.
    FIStarConcav = AddValueInput(form, QStringLiteral("FIStarConcav"), QRect(96, 86, 70, 22), -100, 100,
                                 TValueUnit::Plain, [this](float Value) { Star()->SetConcav(Value); });
    AddLabel(form, QStringLiteral("Größe:"), 8, 120);
    // The size is shown in the diameter unit and written through SetRadius. LoadControls shows the
    // radius through ShownValue with the same unit.
    FIStarSize = AddValueInput(form, QStringLiteral("FIStarSize"), QRect(96, 116, 70, 22), 0, 500,
                               TValueUnit::Diameter, [this](float Value) { Star()->SetRadius(Value); });

    TLumGroupBox* colors = AddGroup(this, QStringLiteral("Farben:"), QRect(270, 4, 330, 100));
    AddLabel(colors, QStringLiteral("Füllung:"), 8, 30);
    AddLabel(colors, QStringLiteral("Umrahmung:"), 8, 60);
    // Evaluated on every call, so enabling follows the current fill type.
    const auto multi = [this] { return Star()->Fill().FillType() == pftMultiColor; };
    TFillBoxSpec spec;
    // Flag1 switches the centre blend and passes no enabling predicate.
    spec.Flag1 = TFillBoxFlag{QStringLiteral("innerhalb der Form"), [this] { return Star()->BlendCenter(); },
                              [this](bool Value) { Star()->SetBlendCenter(Value); }, nullptr};
    // The star keeps the reversed order of a centre blend in InColors.
    spec.Flag2 = TFillBoxFlag{QStringLiteral("von innen heraus"), [this] { return Star()->InColors(); },
                              [this](bool Value) { Star()->SetInColors(Value); },
                              [this, multi] { return Star()->BlendCenter() && multi(); }};
    // The inner colour is enabled only for a multi-colour fill with centre blend on and InColors
    // off. For example, BlendCenter true with InColors true disables it, so the reversed order and
    // the inner colour are never active together.
    spec.ExtColorCaption = QStringLiteral("Innere Farbe:");
    spec.GetExtColor = [this] { return Star()->InnerColor(); };
    spec.SetExtColor = [this](ARGB Value) { Star()->SetInnerColor(Value); };
    spec.ExtColorEnabled = [this, multi] { return Star()->BlendCenter() && !Star()->InColors() && multi(); };
    EBStarFill = AddFillBox(colors, QStringLiteral("EBStarFill"), QRect(96, 26, 150, 25),
                            [this] { return Bound() ? &Star()->Fill() : nullptr; }, spec);
    LSBStarLine = AddLineBox(colors, QStringLiteral("LSBStarLine"), QRect(96, 56, 150, 25),
                             [this] { return Bound() ? &Star()->Line() : nullptr; });

    // Distribution frame with no caption argument, placed to the right of the colour group.
    Verteilung = new TFraVerteilung(*this, this, QStringLiteral("Star"), [this] { return Star(); });
    Verteilung->move(608, 4);
}

TPatternStar* TPageSterne::Star() const { return Dialog().FPatternStar.get(); }

bool TPageSterne::Bound() const { return Star() != nullptr; }

// Requires a bound star pattern, since Star() is dereferenced without a check.
void TPageSterne::LoadControls()
{
    TPatternStar& star = *Star();
    IIStarCorners->SetValue(star.Corners());
    FIStarAngle->SetValue(star.Angle());
    FIStarConcav->SetValue(star.Concav());
    FIStarSize->SetValue(ShownValue(TValueUnit::Diameter, star.Radius()));
    LSBStarLine->SetInfos(star.Line());
    EBStarFill->update();
    Verteilung->Load(star);
}

// --- Rays

TPageStrahlen::TPageStrahlen(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    TLumGroupBox* centre = AddGroup(this, QStringLiteral("Zentrum:"), QRect(4, 4, 300, 220));
    AddLabel(centre, QStringLiteral("Durchmesser*:"), 8, 30);
    // Centre size from 0 to 50 percent.
    FIRaysInnerSize = AddValueInput(centre, QStringLiteral("FIRaysInnerSize"), QRect(104, 26, 70, 22), 0, 50,
                                    TValueUnit::Percent, [this](float Value) { Rays()->SetInnerSize(Value); });
    AddLabel(centre, QStringLiteral("Füllung:"), 8, 60);
    // The centre fill switches off multi-colour and random colours, so it gets no blend flags.
    TFillBoxSpec innerSpec;
    innerSpec.MultiColor = false;
    innerSpec.RandomColors = false;
    EBRaysInnerFill = AddFillBox(centre, QStringLiteral("EBRaysInnerFill"), QRect(104, 56, 150, 25),
                                 [this] { return Bound() ? &Rays()->InnerFill() : nullptr; }, innerSpec);
    AddLabel(centre, QStringLiteral("Umrahmung:"), 8, 90);
    LSBRaysInnerLine = AddLineBox(centre, QStringLiteral("LSBRaysInnerLine"), QRect(104, 86, 150, 25),
                                  [this] { return Bound() ? &Rays()->InnerLine() : nullptr; });
    AddLabel(centre, QStringLiteral("Horiz. Lage: "), 8, 124);
    // Centre position from -50 to 50 on each axis in the Centre unit, relative to the fill area as
    // the label beside it says.
    FIRaysCenterH = AddValueInput(centre, QStringLiteral("FIRaysCenterH"), QRect(104, 120, 70, 22), -50, 50,
                                  TValueUnit::Centre, [this](float Value) { Rays()->SetCenterH(Value); });
    AddLabel(centre, QStringLiteral("Vert. Lage: "), 8, 154);
    FIRaysCenterV = AddValueInput(centre, QStringLiteral("FIRaysCenterV"), QRect(104, 150, 70, 22), -50, 50,
                                  TValueUnit::Centre, [this](float Value) { Rays()->SetCenterV(Value); });
    auto* relative = new QLabel(QStringLiteral("relativ zur\nBreite bzw.\nHöhe der\nFüllfläche"), centre);
    relative->move(184, 120);

    TLumGroupBox* rays = AddGroup(this, QStringLiteral("Strahlen:"), QRect(310, 4, 520, 220));
    AddLabel(rays, QStringLiteral("Anzahl:"), 8, 30);
    // Ray count from 10 to 200.
    IIRaysRays = AddCountInput(rays, QStringLiteral("IIRaysRays"), QRect(96, 26, 70, 22), 10, 200,
                               [this](int32_t Value) { Rays()->SetRays(Value); });
    AddLabel(rays, QStringLiteral("Abstand*:"), 8, 60);
    FIRaysRayStart = AddValueInput(rays, QStringLiteral("FIRaysRayStart"), QRect(96, 56, 70, 22), 0, 50,
                                   TValueUnit::Percent, [this](float Value) { Rays()->SetRayStart(Value); });
    // Ray start from 0 to 50 percent, with auto range switched on for this input.
    FIRaysRayStart->SetAutoRange(true);
    AddLabel(rays, QStringLiteral("Länge*:"), 8, 90);
    FIRaysRayEnd = AddValueInput(rays, QStringLiteral("FIRaysRayEnd"), QRect(96, 86, 70, 22), 50, 200,
                                 TValueUnit::Percent, [this](float Value) { Rays()->SetRayEnd(Value); });
    // Automatic length disables the manual length input. LoadControls repeats this, so a loaded
    // pattern shows the same state.
    CBRaysAutoLen = AddFlagBox(rays, QStringLiteral("CBRaysAutoLen"), QStringLiteral("Automatisch"),
                               QRect(174, 88, 120, 20), [this](bool Value) {
                                   Rays()->SetRayAutoLen(Value);
                                   FIRaysRayEnd->setEnabled(!Value);
                               });
    LbRaysRayWidth = AddLabel(rays, QStringLiteral("Rel. Breite:"), 8, 120);
    // One input serves two widths. In line mode the value is stored as millimetres into the
    // absolute width; otherwise it is stored as a percentage into the relative width. The range 1
    // to 100 holds in both modes. For example, entering 5 with lines on sets RayAbsWidth to
    // StoredValue(MM, 5) and leaves RayRelWidth untouched.
    FIRaysRayWidth = AddValueInput(rays, QStringLiteral("FIRaysRayWidth"), QRect(96, 116, 70, 22), 1, 100,
                                   TValueUnit::Plain, [this](float Value) {
                                       if (Rays()->RayAsLine())
                                           Rays()->SetRayAbsWidth(float(StoredValue(TValueUnit::MM, Value)));
                                       else
                                           Rays()->SetRayRelWidth(float(StoredValue(TValueUnit::Percent, Value)));
                                   });
    // Starting value shown before any pattern is loaded.
    FIRaysRayWidth->SetValue(1);
    CBRaysPeaked = AddFlagBox(rays, QStringLiteral("CBRaysPeaked"), QStringLiteral("Spitzer Beginn"),
                              QRect(8, 150, 140, 20), [this](bool Value) { Rays()->SetRayPeaked(Value); });
    // Switching line mode calls ShowWidth, which relabels and reloads the width input so it shows
    // the width that belongs to the new mode.
    CBRaysAsLines = AddFlagBox(rays, QStringLiteral("CBRaysAsLines"), QStringLiteral("Linien"),
                               QRect(8, 176, 140, 20), [this](bool Value) {
                                   Rays()->SetRayAsLine(Value);
                                   ShowWidth();
                               });
    AddLabel(rays, QStringLiteral("Füllung:"), 260, 30);
    EBRaysRayFill = AddFillBox(rays, QStringLiteral("EBRaysRayFill"), QRect(350, 26, 150, 25),
                               [this] { return Bound() ? &Rays()->RayFill() : nullptr; }, TFillBoxSpec{});
    AddLabel(rays, QStringLiteral("Umrahmung:"), 260, 60);
    LSBRaysRayLine = AddLineBox(rays, QStringLiteral("LSBRaysRayLine"), QRect(350, 56, 150, 25),
                                [this] { return Bound() ? &Rays()->RayLine() : nullptr; });

    auto* note = new QLabel(QStringLiteral("* relativ zur kürzesten Seite der Füllfläche "), this);
    note->move(8, 232);
}

TPatternRays* TPageStrahlen::Rays() const { return Dialog().FPatternRays.get(); }

bool TPageStrahlen::Bound() const { return Rays() != nullptr; }

// Requires a bound pattern. Picks the label text and the value from the current line mode, so a
// switch shows that mode's stored width instead of carrying the number across. adjustSize resizes
// the label to fit its new text.
void TPageStrahlen::ShowWidth()
{
    const TPatternRays& rays = *Rays();
    if (rays.RayAsLine()) {
        LbRaysRayWidth->setText(QStringLiteral("Breite (mm):"));
        FIRaysRayWidth->SetValue(ShownValue(TValueUnit::MM, rays.RayAbsWidth()));
    } else {
        LbRaysRayWidth->setText(QStringLiteral("Rel. Breite:"));
        FIRaysRayWidth->SetValue(ShownValue(TValueUnit::Percent, rays.RayRelWidth()));
    }
    LbRaysRayWidth->adjustSize();
}

// Requires a bound ray pattern. ShowWidth runs last, after the line flag is set, so the width
// label and value match the loaded mode.
void TPageStrahlen::LoadControls()
{
    TPatternRays& rays = *Rays();
    FIRaysInnerSize->SetValue(ShownValue(TValueUnit::Percent, rays.InnerSize()));
    FIRaysCenterH->SetValue(ShownValue(TValueUnit::Centre, rays.CenterH()));
    FIRaysCenterV->SetValue(ShownValue(TValueUnit::Centre, rays.CenterV()));
    IIRaysRays->SetValue(rays.Rays());
    FIRaysRayStart->SetValue(ShownValue(TValueUnit::Percent, rays.RayStart()));
    FIRaysRayEnd->SetValue(ShownValue(TValueUnit::Percent, rays.RayEnd()));
    CBRaysAutoLen->SetChecked(rays.RayAutoLen());
    // Keeps the length input's enabled state in step with automatic length, as the flag callback
    // does.
    FIRaysRayEnd->setEnabled(!rays.RayAutoLen());
    CBRaysPeaked->SetChecked(rays.RayPeaked());
    CBRaysAsLines->SetChecked(rays.RayAsLine());
    LSBRaysInnerLine->SetInfos(rays.InnerLine());
    LSBRaysRayLine->SetInfos(rays.RayLine());
    // Both fill boxes read the pattern through their getters, so a repaint is enough to show the
    // loaded fills.
    EBRaysInnerFill->update();
    EBRaysRayFill->update();
    ShowWidth();
}
