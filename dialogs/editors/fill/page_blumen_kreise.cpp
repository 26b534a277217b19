/*
 * Builds two fill-editor pages, one for the flower pattern and one for the circles pattern, with
 * the same layout: an inner-circle group, a group for the outer shapes, and a distribution frame
 * on the right. Each input's callback writes its value straight into the pattern the dialog holds,
 * through a setter. LoadControls copies the pattern's values back into the inputs. The fill and
 * line boxes reach the pattern through getters that return nullptr while the dialog holds no such
 * pattern, which is what Bound reports. Changing the inner radius also moves the lowest distance
 * the outer shapes may take.
 */
#include "dialogs/editors/fill/motif_pages.h"

#include "controls/expand_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/pattern_flower.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_verteilung.h"

namespace {

// A fill box and a line box below it, labelled "Füllung:" and "Umrahmung:".
void AddFillAndLine(QWidget* Group, int Y)
{
    // The labels sit 4 pixels below the tops of the boxes from FillBoxAt and LineBoxAt. For Y = 56
    // they land at 60 and 90, beside boxes at 56 and 86.
    AddLabel(Group, QStringLiteral("Füllung:"), 8, Y + 4);
    AddLabel(Group, QStringLiteral("Umrahmung:"), 8, Y + 34);
}

// Both boxes are 25 pixels high, 30 pixels apart and 150 wide, and start at x 96 like the value
// inputs beside their labels.
constexpr QRect FillBoxAt(int Y) { return QRect(96, Y, 150, 25); }
constexpr QRect LineBoxAt(int Y) { return QRect(96, Y + 30, 150, 25); }

}  // namespace

// --- Flowers

TPageBlumen::TPageBlumen(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    // The page uses fixed pixel positions, and every group and input below is placed by an
    // absolute rectangle inside this size.
    resize(836, 290);
    TLumGroupBox* inner = AddGroup(this, QStringLiteral("Innerer Kreis:"), QRect(4, 4, 260, 130));
    AddLabel(inner, QStringLiteral("Durchmesser:"), 8, 30);
    // The radius is entered as a diameter. After it is stored, the lowest allowed petal distance
    // is recomputed, because that minimum depends on the radius.
    FIFlowerRadius = AddValueInput(inner, QStringLiteral("FIFlowerRadius"), QRect(96, 26, 70, 22), 0, 200,
                                   TValueUnit::Diameter, [this](float Value) {
                                       Flower()->SetRadius(Value);
                                       UpdateAbstandMin();
                                   });
    AddFillAndLine(inner, 56);
    // The getter returns nullptr while no flower pattern is bound, so the box then has nothing to
    // show or edit.
    EBFlowerCenter = AddFillBox(inner, QStringLiteral("EBFlowerCenter"), FillBoxAt(56),
                                [this] { return Bound() ? &Flower()->CenterFill() : nullptr; }, TFillBoxSpec{});
    LSBFlowerCenter = AddLineBox(inner, QStringLiteral("LSBFlowerCenter"), LineBoxAt(56),
                                 [this] { return Bound() ? &Flower()->CenterLine() : nullptr; });

    TLumGroupBox* petal = AddGroup(this, QStringLiteral("Blütenblatt:"), QRect(270, 4, 330, 250));
    AddFillAndLine(petal, 24);
    TFillBoxSpec petalSpec;
    // This flag adds the check box "Jedes Blatt anders" to the petal fill box, reading and writing
    // the pattern's DiffColors setting.
    petalSpec.Flag1 = TFillBoxFlag{QStringLiteral("Jedes Blatt anders"), [this] { return Flower()->DiffColors(); },
                                   [this](bool Value) { Flower()->SetDiffColors(Value); }, nullptr};
    EBFlowerPental = AddFillBox(petal, QStringLiteral("EBFlowerPental"), FillBoxAt(24),
                                [this] { return Bound() ? &Flower()->PentalFill() : nullptr; }, petalSpec);
    LSBFlowerPental = AddLineBox(petal, QStringLiteral("LSBFlowerPental"), LineBoxAt(24),
                                 [this] { return Bound() ? &Flower()->PentalLine() : nullptr; });
    AddLabel(petal, QStringLiteral("Abstand:"), 8, 96);
    // The range is -50 to 100 mm, but UpdateAbstandMin replaces the lower end with a value tied to
    // the inner radius.
    FIFlowerAbstand = AddValueInput(petal, QStringLiteral("FIFlowerAbstand"), QRect(96, 92, 70, 22), -50, 100,
                                    TValueUnit::MM, [this](float Value) { Flower()->SetAbstand(Value); });
    FIFlowerAbstand->SetAutoRange(true);
    AddLabel(petal, QStringLiteral("Blattlänge:"), 8, 126);
    FIFlowerLaenge = AddValueInput(petal, QStringLiteral("FIFlowerLaenge"), QRect(96, 122, 70, 22), 0, 200,
                                   TValueUnit::MM, [this](float Value) { Flower()->SetBlattLaenge(Value); });
    AddLabel(petal, QStringLiteral("Blattbreite:"), 8, 156);
    FIFlowerBreite = AddValueInput(petal, QStringLiteral("FIFlowerBreite"), QRect(96, 152, 70, 22), 0, 200,
                                   TValueUnit::MM, [this](float Value) { Flower()->SetBlattBreite(Value); });
    AddLabel(petal, QStringLiteral("Anzahl Blätter:"), 8, 186);
    // Petal counts outside 3 to 40 are beyond this input's range.
    IIFlowerBlaetter = AddCountInput(petal, QStringLiteral("IIFlowerBlaetter"), QRect(96, 182, 70, 22), 3, 40,
                                     [this](int32_t Value) { Flower()->SetBlaetter(Value); });
    AddLabel(petal, QStringLiteral("Startwinkel:"), 8, 216);
    FIFlowerWinkel = AddValueInput(petal, QStringLiteral("FIFlowerWinkel"), QRect(96, 212, 70, 22), 0, 359,
                                   TValueUnit::Plain, [this](float Value) { Flower()->SetAngle(Value); });

    // The distribution frame gets a getter rather than a pattern, so it follows whichever flower
    // pattern the dialog holds at the time.
    Verteilung = new TFraVerteilung(*this, this, QStringLiteral("Flower"), [this] { return Flower(); });
    Verteilung->move(608, 4);
}

// The page owns no pattern. It borrows the dialog's, which may be null.
TPatternFlower* TPageBlumen::Flower() const { return Dialog().FPatternFlower.get(); }

bool TPageBlumen::Bound() const { return Flower() != nullptr; }

// Petals may reach inward by at most a tenth of the inner radius. A radius of 40 gives a minimum
// distance of -4.
void TPageBlumen::UpdateAbstandMin() { FIFlowerAbstand->SetMin(-Flower()->Radius() / 10.0); }

void TPageBlumen::LoadControls()
{
    // Expects a bound flower pattern, since the reference is taken without a check.
    TPatternFlower& flower = *Flower();
    FIFlowerRadius->SetValue(ShownValue(TValueUnit::Diameter, flower.Radius()));
    // Runs before the distance is set, so the distance input already carries the minimum for the
    // loaded radius.
    UpdateAbstandMin();
    FIFlowerAbstand->SetValue(ShownValue(TValueUnit::MM, flower.Abstand()));
    FIFlowerLaenge->SetValue(ShownValue(TValueUnit::MM, flower.BlattLaenge()));
    FIFlowerBreite->SetValue(ShownValue(TValueUnit::MM, flower.BlattBreite()));
    IIFlowerBlaetter->SetValue(flower.Blaetter());
    FIFlowerWinkel->SetValue(flower.Angle());
    LSBFlowerCenter->SetInfos(flower.CenterLine());
    LSBFlowerPental->SetInfos(flower.PentalLine());
    // Fill boxes read the pattern through their getters, so a repaint is enough. The line boxes,
    // by contrast, are handed their lines explicitly above.
    EBFlowerCenter->update();
    EBFlowerPental->update();
    Verteilung->Load(flower);
}

// --- Circles

TPageKreise::TPageKreise(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    TLumGroupBox* inner = AddGroup(this, QStringLiteral("Innerer Kreis:"), QRect(4, 4, 260, 130));
    AddLabel(inner, QStringLiteral("Durchmesser:"), 8, 30);
    // As on the flower page, the inner radius limits how far the outer circles may move inward, so
    // changing it updates that minimum.
    FICirclesInnerRadius = AddValueInput(inner, QStringLiteral("FICirclesInnerRadius"), QRect(96, 26, 70, 22), 0, 200,
                                         TValueUnit::Diameter, [this](float Value) {
                                             Circles()->SetInnerRadius(Value);
                                             UpdateDistanceMin();
                                         });
    AddFillAndLine(inner, 56);
    EBCirclesInner = AddFillBox(inner, QStringLiteral("EBCirclesInner"), FillBoxAt(56),
                                [this] { return Bound() ? &Circles()->InnerFill() : nullptr; }, TFillBoxSpec{});
    LSBCirclesInner = AddLineBox(inner, QStringLiteral("LSBCirclesInner"), LineBoxAt(56),
                                 [this] { return Bound() ? &Circles()->InnerLine() : nullptr; });

    TLumGroupBox* outer = AddGroup(this, QStringLiteral("Äußere Kreise:"), QRect(270, 4, 330, 220));
    AddFillAndLine(outer, 24);
    TFillBoxSpec outerSpec;
    outerSpec.Flag1 = TFillBoxFlag{QStringLiteral("Jeder Kreis anders"), [this] { return Circles()->DiffColors(); },
                                   [this](bool Value) { Circles()->SetDiffColors(Value); }, nullptr};
    EBCirclesOuter = AddFillBox(outer, QStringLiteral("EBCirclesOuter"), FillBoxAt(24),
                                [this] { return Bound() ? &Circles()->OuterFill() : nullptr; }, outerSpec);
    LSBCirclesOuter = AddLineBox(outer, QStringLiteral("LSBCirclesOuter"), LineBoxAt(24),
                                 [this] { return Bound() ? &Circles()->OuterLine() : nullptr; });
    AddLabel(outer, QStringLiteral("Abstand:"), 8, 96);
    // The range starts as -50 to 100 mm. UpdateDistanceMin then resets the bottom end to minus a
    // tenth of the inner radius.
    FICirclesOuterDistance = AddValueInput(outer, QStringLiteral("FICirclesOuterDistance"), QRect(96, 92, 70, 22), -50,
                                           100, TValueUnit::MM,
                                           [this](float Value) { Circles()->SetOuterDistance(Value); });
    FICirclesOuterDistance->SetAutoRange(true);
    AddLabel(outer, QStringLiteral("Durchmesser:"), 8, 126);
    FICirclesOuterRadius = AddValueInput(outer, QStringLiteral("FICirclesOuterRadius"), QRect(96, 122, 70, 22), 0, 200,
                                         TValueUnit::Diameter,
                                         [this](float Value) { Circles()->SetOuterRadius(Value); });
    AddLabel(outer, QStringLiteral("Anzahl Kreise:"), 8, 156);
    IICirclesOuterCircles = AddCountInput(outer, QStringLiteral("IICirclesOuterCircles"), QRect(96, 152, 70, 22), 3,
                                          40, [this](int32_t Value) { Circles()->SetOuterCircles(Value); });
    AddLabel(outer, QStringLiteral("Startwinkel:"), 8, 186);
    FICirclesOuterAngle = AddValueInput(outer, QStringLiteral("FICirclesOuterAngle"), QRect(96, 182, 70, 22), 0, 359,
                                        TValueUnit::Plain, [this](float Value) { Circles()->SetOuterAngle(Value); });

    // Like the flower page, the frame reads the pattern through a getter and is loaded from the
    // same pattern in LoadControls.
    Verteilung = new TFraVerteilung(*this, this, QStringLiteral("Circles"), [this] { return Circles(); });
    Verteilung->move(608, 4);
}

TPatternCircles* TPageKreise::Circles() const { return Dialog().FPatternCircles.get(); }

bool TPageKreise::Bound() const { return Circles() != nullptr; }

// An inner radius of 25 gives a minimum outer distance of -2.5.
void TPageKreise::UpdateDistanceMin() { FICirclesOuterDistance->SetMin(-Circles()->InnerRadius() / 10.0); }

void TPageKreise::LoadControls()
{
    // Needs a bound circles pattern, as the flower page does.
    TPatternCircles& circles = *Circles();
    FICirclesInnerRadius->SetValue(ShownValue(TValueUnit::Diameter, circles.InnerRadius()));
    // Called before the distance is set, for the same reason as on the flower page.
    UpdateDistanceMin();
    FICirclesOuterDistance->SetValue(ShownValue(TValueUnit::MM, circles.OuterDistance()));
    FICirclesOuterRadius->SetValue(ShownValue(TValueUnit::Diameter, circles.OuterRadius()));
    IICirclesOuterCircles->SetValue(circles.OuterCircles());
    FICirclesOuterAngle->SetValue(circles.OuterAngle());
    LSBCirclesInner->SetInfos(circles.InnerLine());
    LSBCirclesOuter->SetInfos(circles.OuterLine());
    EBCirclesInner->update();
    EBCirclesOuter->update();
    Verteilung->Load(circles);
}
