/*
 * Builds the fill-dialog editor pages for shape patterns and rhombus patterns, and registers them
 * with the dialog. Each constructor lays out its controls, and every control's callback writes
 * straight into the pattern object the dialog currently holds, reached through Shapes() or
 * Rauten(). LoadControls works the other way: it copies the pattern's stored values into the
 * controls, converting units with ShownValue where a control shows millimetres. Fill and line
 * boxes read the pattern through getters that yield null while no pattern is bound. The loader
 * registered for each kind calls that page's Load.
 */
#include "dialogs/editors/fill/shape_pages.h"

#include "base/basics_forms.h"
#include "controls/expand_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_fill.h"
#include "decoration/pattern_shapes.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_verteilung.h"
#include "shapes/shape_thumbnails.h"

#include <QPainter>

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

// Builds the two check flags of a fill box for patterns that can blend colours from their centre.
// Both flags read and write only through the passed callbacks, which are evaluated on each call,
// so the spec follows whichever pattern Fill returns at that moment. Flag1 is enabled for
// multi-colour fills. Flag2 also needs the centre blend on and random colours off; for example, a
// multi-colour fill with BlendCenter false leaves the reverse flag disabled.
TFillBoxSpec CentreBlendSpec(std::function<TPatternFill&()> Fill, std::function<bool()> BlendCenter,
                             std::function<void(bool)> SetBlendCenter, std::function<bool()> BlendReverse,
                             std::function<void(bool)> SetBlendReverse)
{
    const auto multi = [Fill] { return Fill().FillType() == pftMultiColor; };
    TFillBoxSpec spec;
    // BlendCenter is copied here, not moved, because the Flag2 predicate below still needs it.
    spec.Flag1 = TFillBoxFlag{QStringLiteral("von innen heraus"), BlendCenter, std::move(SetBlendCenter), multi};
    spec.Flag2 = TFillBoxFlag{QStringLiteral("Reihenfolge drehen"), std::move(BlendReverse), std::move(SetBlendReverse),
                              [Fill, multi, BlendCenter] { return multi() && BlendCenter() && !Fill().RandomColors(); }};
    return spec;
}

// Creates the three pattern pages of this group and registers a loader for each pattern kind.
void CreateShapePages(TDlgFuellung& Dialog)
{
    CreatePage<TPageShapes>(Dialog, ptShapes);
    CreatePage<TPageRauten>(Dialog, ptRauten);
    CreatePage<TPageWeihnachten>(Dialog, ptXmasStar);
}

// --- Shapes

TPageShapes::TPageShapes(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    TLumGroupBox* size = AddGroup(this, QStringLiteral("Größe:"), QRect(4, 4, 220, 120));
    AddLabel(size, QStringLiteral("Breite:"), 8, 30);
    // Width and height accept 2 to 200 in shown millimetres. Each change goes through SquareSizes
    // with the edited input first, so the square button can mirror it into the other input.
    FIShapeWidth = AddValueInput(size, QStringLiteral("FIShapeWidth"), QRect(80, 26, 70, 22), 2, 200, TValueUnit::MM,
                                 [this](float) { SquareSizes(FIShapeWidth, FIShapeHeight); });
    AddLabel(size, QStringLiteral("Höhe:"), 8, 60);
    FIShapeHeight = AddValueInput(size, QStringLiteral("FIShapeHeight"), QRect(80, 56, 70, 22), 2, 200, TValueUnit::MM,
                                  [this](float) { SquareSizes(FIShapeHeight, FIShapeWidth); });
    // Speed button with group index 1 and AllowAllUp, so it acts as a toggle that can be released.
    // Its Down state decides whether width and height are kept equal.
    BtnShapeSquare = new TImgSpeedBtn(size);
    BtnShapeSquare->setObjectName(QStringLiteral("BtnShapeSquare"));
    BtnShapeSquare->SetCaption(QStringLiteral("="));
    BtnShapeSquare->setGeometry(158, 38, 26, 26);
    BtnShapeSquare->SetGroupIndex(1);
    BtnShapeSquare->SetAllowAllUp(true);
    BtnShapeSquare->OnClick = [this](TObject*) { BtnShapeSquareClick(); };
    AddLabel(size, QStringLiteral("Drehung:"), 8, 90);
    // The angle, from -180 to 180, is passed to the pattern unconverted.
    FIShapeAngle = AddValueInput(size, QStringLiteral("FIShapeAngle"), QRect(80, 86, 70, 22), -180, 180,
                                 TValueUnit::Plain, [this](float Value) { Shapes()->SetAngle(Value); });

    // Distribution frame bound through a getter, so it follows the current Shapes() object.
    Verteilung = new TFraVerteilung(*this, this, QStringLiteral("Shape"), [this] { return Shapes(); },
                                    QStringLiteral("Abst.:"));
    Verteilung->move(4, 130);

    TLumGroupBox* colors = AddGroup(this, QStringLiteral("Farben:"), QRect(230, 4, 270, 100));
    AddLabel(colors, QStringLiteral("Füllung:"), 8, 30);
    AddLabel(colors, QStringLiteral("Umrahmung:"), 8, 60);
    // The fill getter yields null while no shape pattern is bound. The blend flags come from
    // CentreBlendSpec.
    EBShapeFill = AddFillBox(colors, QStringLiteral("EBShapeFill"), QRect(100, 26, 150, 25),
                             [this] { return Bound() ? &Shapes()->Fill() : nullptr; },
                             CentreBlendSpec([this]() -> TPatternFill& { return Shapes()->Fill(); },
                                             [this] { return Shapes()->BlendCenter(); },
                                             [this](bool Value) { Shapes()->SetBlendCenter(Value); },
                                             [this] { return Shapes()->BlendReverse(); },
                                             [this](bool Value) { Shapes()->SetBlendReverse(Value); }));
    LSBShapeLine = AddLineBox(colors, QStringLiteral("LSBShapeLine"), QRect(100, 56, 150, 25),
                              [this] { return Bound() ? &Shapes()->Line() : nullptr; });

    BGShapeForm = new TBitmapGrid(this);
    BGShapeForm->setObjectName(QStringLiteral("BGShapeForm"));
    BGShapeForm->setGeometry(508, 8, 322, 276);
    BGShapeForm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Cells are 40 pixels, scaled for screen DPI. The column count is the number of whole cells
    // that fit the viewport, at least 1; for example, a 300-pixel viewport with 40-pixel cells
    // gives 7 columns.
    const int cell = ScaleToDPI(40);
    BGShapeForm->SetDefaultColWidth(cell);
    BGShapeForm->SetDefaultRowHeight(cell);
    BGShapeForm->SetColCount(std::max(1, BGShapeForm->viewport()->width() / cell));
    // The grid is filled with clip-form values only when polygon bitmaps exist; otherwise it stays
    // empty.
    if (TGPPolygonBitmaps* bitmaps = PolygonBitmaps())
        bitmaps->FillClipForms([this](const TIntegerDynArray& Values) {
            BGShapeForm->Fill(std::vector<int32_t>(Values.begin(), Values.end()));
        });
    // Each cell's Data is a clip-form value. Drawing is skipped for negative values, a missing
    // canvas or missing bitmaps, and the grid's TRect is turned into a QRect for drawing.
    BGShapeForm->OnDrawCell = [this](TBitmapGrid* Grid, int32_t, int32_t, intptr_t Data, TRect OutRect,
                                     TGridDrawState) {
        if (Grid->Canvas() && PolygonBitmaps() && Data >= 0)
            PolygonBitmaps()->DrawClipForm(*Grid->Canvas(), QRect(OutRect.Left, OutRect.Top, OutRect.Width(),
                                                                  OutRect.Height()),
                                           int(Data));
    };
    // Picking a cell with a non-negative value sets the shape form inside Changed.
    BGShapeForm->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Data) {
        if (Data >= 0)
            Changed([this, Data] { Shapes()->SetShapeForm(TGPExtShapeForm(Data)); });
    };
}

TPatternShapes* TPageShapes::Shapes() const { return Dialog().FPatternShapes.get(); }

bool TPageShapes::Bound() const { return Shapes() != nullptr; }

// Copies Input into Other when the square button is down. It then writes both width and height
// back, converted from shown millimetres with StoredValue, because either one may just have
// changed.
void TPageShapes::SquareSizes(TFloatInput* Input, TFloatInput* Other)
{
    if (BtnShapeSquare->Down())
        Other->SetValue(Input->Value());
    Shapes()->SetWidth(float(StoredValue(TValueUnit::MM, FIShapeWidth->Value())));
    Shapes()->SetHeight(float(StoredValue(TValueUnit::MM, FIShapeHeight->Value())));
}

// Runs inside Changed. Turning square on aligns the height to the width, so the width wins, and
// stores the new height. Turning it off leaves both sizes as they are.
void TPageShapes::BtnShapeSquareClick()
{
    Changed([this] {
        const bool square = BtnShapeSquare->Down();
        Shapes()->SetSquare(square);
        if (square) {
            FIShapeHeight->SetValue(FIShapeWidth->Value());
            Shapes()->SetHeight(float(StoredValue(TValueUnit::MM, FIShapeHeight->Value())));
        }
    });
}

// Requires a bound pattern, since Shapes() is dereferenced without a check. Sizes are converted to
// shown millimetres. The fill box only needs update() because it reads the pattern itself through
// its getter.
void TPageShapes::LoadControls()
{
    const TPatternShapes& shapes = *Shapes();
    FIShapeWidth->SetValue(ShownValue(TValueUnit::MM, shapes.Width()));
    FIShapeHeight->SetValue(ShownValue(TValueUnit::MM, shapes.Height()));
    BtnShapeSquare->SetDown(shapes.Square());
    FIShapeAngle->SetValue(shapes.Angle());
    LSBShapeLine->SetInfos(shapes.Line());
    EBShapeFill->update();
    // Selects the grid cell whose value equals the pattern's shape form.
    BGShapeForm->SetValue(intptr_t(shapes.ShapeForm()));
    Verteilung->Load(shapes);
}

// --- Rhombi

TPageRauten::TPageRauten(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    TLumGroupBox* rauten = AddGroup(this, QStringLiteral("Rauten:"), QRect(4, 4, 500, 280));
    AddLabel(rauten, QStringLiteral("Größe:"), 8, 30);
    // Size input from 0 to 500, shown in millimetres.
    FIRauteSize = AddValueInput(rauten, QStringLiteral("FIRauteSize"), QRect(80, 26, 70, 22), 0, 500, TValueUnit::MM,
                                [this](float Value) { Rauten()->SetGroesse(Value); });
    // Checkable panel that holds the star settings. It starts checked, and each toggle writes
    // Stars inside Changed. The count input, the angle input and the distribution frame are its
    // children.
    CPRauteStars = new TLumCheckPanel(rauten);
    CPRauteStars->setObjectName(QStringLiteral("CPRauteStars"));
    CPRauteStars->setGeometry(8, 60, 484, 212);
    CPRauteStars->SetCaption(QStringLiteral("In Sternform:"));
    CPRauteStars->SetChecked(true);
    CPRauteStars->OnChecked = [this](TObject*) { Changed([this] { Rauten()->SetStars(CPRauteStars->Checked()); }); };
    AddLabel(CPRauteStars, QStringLiteral("Anzahl pro Stern:"), 8, 32);
    // Rhombi per star, from 5 to 15.
    IIRauteAnzahl = AddCountInput(CPRauteStars, QStringLiteral("IIRauteAnzahl"), QRect(140, 28, 70, 22), 5, 15,
                                  [this](int32_t Value) { Rauten()->SetAnzahl(Value); });
    AddLabel(CPRauteStars, QStringLiteral("Drehung der Sterne:"), 8, 62);
    FIRauteAngle = AddValueInput(CPRauteStars, QStringLiteral("FIRauteAngle"), QRect(140, 58, 70, 22), 0, 360,
                                 TValueUnit::Plain, [this](float Value) { Rauten()->SetAngle(Value); });
    // Distribution frame placed inside the star panel, reading the current Rauten() object.
    Verteilung = new TFraVerteilung(*this, CPRauteStars, QStringLiteral("Raute"), [this] { return Rauten(); },
                                    QStringLiteral("Abst.:"));
    Verteilung->move(270, 24);

    TLumGroupBox* colors = AddGroup(this, QStringLiteral("Farben:"), QRect(510, 4, 280, 100));
    AddLabel(colors, QStringLiteral("Füllung:"), 8, 30);
    AddLabel(colors, QStringLiteral("Umrahmung:"), 8, 60);
    // The fill getter yields null while no rhombus pattern is bound. The blend flags come from
    // CentreBlendSpec.
    EBRauteFill = AddFillBox(colors, QStringLiteral("EBRauteFill"), QRect(100, 26, 150, 25),
                             [this] { return Bound() ? &Rauten()->Fill() : nullptr; },
                             CentreBlendSpec([this]() -> TPatternFill& { return Rauten()->Fill(); },
                                             [this] { return Rauten()->BlendCenter(); },
                                             [this](bool Value) { Rauten()->SetBlendCenter(Value); },
                                             [this] { return Rauten()->BlendReverse(); },
                                             [this](bool Value) { Rauten()->SetBlendReverse(Value); }));
    LSBRauteLine = AddLineBox(colors, QStringLiteral("LSBRauteLine"), QRect(100, 56, 150, 25),
                              [this] { return Bound() ? &Rauten()->Line() : nullptr; });
}

TPatternRauten* TPageRauten::Rauten() const { return Dialog().FPatternRauten.get(); }

bool TPageRauten::Bound() const { return Rauten() != nullptr; }

// Requires a bound rhombus pattern. Setting the panel's check state here mirrors Stars.
void TPageRauten::LoadControls()
{
    const TPatternRauten& rauten = *Rauten();
    FIRauteSize->SetValue(ShownValue(TValueUnit::MM, rauten.Groesse()));
    CPRauteStars->SetChecked(rauten.Stars());
    IIRauteAnzahl->SetValue(rauten.Anzahl());
    FIRauteAngle->SetValue(rauten.Angle());
    LSBRauteLine->SetInfos(rauten.Line());
    EBRauteFill->update();
    Verteilung->Load(rauten);
}
