#pragma once

// The pages of the repeated outline motifs in the fill editor: a shape of
// the shape catalogue, rhombi alone or gathered into stars, and Christmas
// stars of three kinds in a fixed repeat or at random.

#include "dialogs/editors/fill/fill_editor_page.h"

#include <array>

class TBitmapGrid;
class TDataComboBox;
class TFraVerteilung;
class TImgSpeedBtn;
class TLumCheckPanel;
class TLumPanel;
class TMyPageControl;
class TMyTabSheet;
class TPatternRauten;
class TPatternShapes;
class TPatternXmasStar;
class TPatternXmasStarTypeInfo;

// Builds the three pages into their tab sheets and registers their loaders.
void CreateShapePages(TDlgFuellung& Dialog);

// The drop-down of an outline motif's fill: blending from the centre and,
// for blends that are not random, the reversed order.
TFillBoxSpec CentreBlendSpec(std::function<TPatternFill&()> Fill, std::function<bool()> BlendCenter,
                             std::function<void(bool)> SetBlendCenter, std::function<bool()> BlendReverse,
                             std::function<void(bool)> SetBlendReverse);

class TPageShapes : public TFillEditorPage {
    Q_OBJECT
public:
    TPageShapes(TDlgFuellung& Dialog, QWidget* Parent);

    TFloatInput* FIShapeWidth;
    TFloatInput* FIShapeHeight;
    TImgSpeedBtn* BtnShapeSquare;
    TFloatInput* FIShapeAngle;
    TFraVerteilung* Verteilung;
    TExpandBox* EBShapeFill;
    TLineStyleBox* LSBShapeLine;
    TBitmapGrid* BGShapeForm;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternShapes* Shapes() const;
    // Stores both sizes; while "=" is down the size given in Input is the
    // other one's too.
    void SquareSizes(TFloatInput* Input, TFloatInput* Other);
    void BtnShapeSquareClick();
};

class TPageRauten : public TFillEditorPage {
    Q_OBJECT
public:
    TPageRauten(TDlgFuellung& Dialog, QWidget* Parent);

    TFloatInput* FIRauteSize;
    TLumCheckPanel* CPRauteStars;
    TIntInput* IIRauteAnzahl;
    TFloatInput* FIRauteAngle;
    TFraVerteilung* Verteilung;
    TExpandBox* EBRauteFill;
    TLineStyleBox* LSBRauteLine;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternRauten* Rauten() const;
};

// The controls of one star kind's page.
struct TXmasKindControls {
    TIntInput* SpitzenMax;
    TIntInput* SpitzenMin;
    TFloatInput* GroesseMax;
    TFloatInput* GroesseMin;
    TFloatInput* DrehungMax;
    TFloatInput* DrehungMin;
    TIntInput* SchaerfeMax;
    TIntInput* SchaerfeMin;
    TLumPanel* PnMax;
    TExpandBox* EBFill;
    TLineStyleBox* LSBLine;
};

class TPageWeihnachten : public TFillEditorPage {
    Q_OBJECT
public:
    TPageWeihnachten(TDlgFuellung& Dialog, QWidget* Parent);

    // By TPatternWeihSternTyp.
    std::array<TXmasKindControls, 3> Kinds;
    TIntInput* IIAbgrAbrundung;
    TMyPageControl* PCWeihVerteilung;
    TMyTabSheet* TSWeihFesteVerteilung;
    TMyTabSheet* TSWeihZufVerteilung;
    TFraVerteilung* Verteilung;
    TIntInput* IIWeihAnzahl;
    TDataComboBox* CBWeihVerteilung;
    TMyCheckBox* CBWeihInvertieren;
    TMyCheckBox* CBWeihnachts;
    TMyCheckBox* CBAbgerundet;
    TMyCheckBox* CBKonkav;
    TMyCheckBox* CBWeihVollstaendig;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternXmasStar* Stars() const;
    void BuildKindPage(int Typ, QWidget* Sheet, const QString& Prefix);
    // Stores a star-kind value; Always redistributes also under the fixed repeat.
    void KindChanged(const std::function<void()>& Store, bool Always);
    void PCWeihVerteilungChange();
    void PCWeihnachtssterneChange();
    void KindBoxClick();
    // The minima only count for random stars.
    void EnableMinima();
};
