/*
 * Holds the declarations for the font-effects frame and the character count its colour and value
 * lists use. The constructor builds the five pages through the Create*Page methods. Those methods
 * place controls with the Add* helpers, which take a TSchriftInfo setter as a member pointer so
 * that each control can write its own value. The outline and fill colour lists share one
 * TColorList layout in FMUL and FMFF, so one set of Color* handlers serves both. The *Enabling
 * methods turn each page's panels on or off to match the chosen kind.
 */
#pragma once

// The font effects of a text-bearing object on five pages: the effect
// around the letters (shadow, relief, engraving, glow, extrusion), their
// outline, their fill, a shape behind the text and the dancing characters.
// Every change goes straight into the bound TSchriftInfo and is reported
// through OnChange; the host decides what it means.

#include "dialogs/editors/text/fra_tanzende_zeichen.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;
class QPainter;
class QStackedWidget;
class TDataComboBox;
class TFloatInput;
class TImgButton;
class TImgSpeedBtn;
class TListGrid;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TSchriftInfo;

// The characters of a host's text that count for the colour and value
// lists: those above the space, at least 4.
int32_t CountTextChars(const QString& Text);

// Derives from both QWidget and TObject, so it can sit in a Qt layout and also be passed as the
// sender of the TNotifyEvent handlers.
class TFraSchriftEffekte : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraSchriftEffekte(QWidget* Parent = nullptr);

    // Binds the frame to Info and loads its values.
    void SetInfos(TSchriftInfo* Info);
    // The frame and its pages take Value when it differs from the frame's state.
    void ChangeEnabled(bool Value);

    bool Changing() const { return FChanging; }
    // The character count of the host, 4 without a handler.
    int32_t CharCount();
    // The help topic of the active page.
    int32_t HelpTopic() const;

    // Carries the frame itself as sender; what a change means is up to the handler.
    TNotifyEvent OnChange;
    TNotifyEvent OnChangeInput;
    // Supplies the count behind the "Werteanzahl = Zeichenanzahl" buttons; CountTextChars gives a
    // matching value from a text.
    TOnGetCharCount OnGetCharCount;

    TMyPageControl* PCSchriftEffekte;
    TMyTabSheet* TSEffekte;
    TMyTabSheet* TSUmriss;
    TMyTabSheet* TSFuellung;
    // The page for the shape behind the text; its controls are the RBHG*, PnHG*, CBHG* and FIHG*
    // members below.
    TMyTabSheet* TSHintergrunrd;
    TMyTabSheet* TSTanzende;

    // "Effekte"
    TMyRadioButton* RBOhneEffekt;
    TMyRadioButton* RBSchatten;
    TMyRadioButton* RBRelief;
    TMyRadioButton* RBGravur;
    TMyRadioButton* RBGluehen;
    TMyRadioButton* RBExtruiert;
    TLumPanel* PnSchatten;
    TFloatInput* FISchatten;
    TLumColorBox* CBSchatten;
    TLumPanel* PnRelief;
    TFloatInput* FIRelief;
    TLumColorBox* CBReliefHell;
    TLumColorBox* CBReliefDunkel;
    TLumPanel* PnGluehen;
    TFloatInput* FIGluehen;
    TLumColorBox* CBGluehen;
    TLumPanel* PnExtruiert;
    TFloatInput* FIExtruiert;
    TLumColorBox* CBExtruiert;
    TLumGroupBox* GBEffekte;
    TImgSpeedBtn* BtnRichtungUR;
    TImgSpeedBtn* BtnRichtungUL;
    TImgSpeedBtn* BtnRichtungOL;
    TImgSpeedBtn* BtnRichtungOR;
    TMyCheckBox* CBHarterRand;

    // "Umrisslinien"
    TMyRadioButton* RBOhneUmriss;
    TMyRadioButton* RBEinfLinie;
    TMyRadioButton* RBDoppelLinie;
    TMyRadioButton* RBGluehLinie;
    TMyRadioButton* RBMehrfLinie;
    TMyCheckBox* CBAbgerundet;
    TLumPanel* PnLinie1;
    TFloatInput* FIBreiteUL1;
    TLumColorBox* CBFarbeUl1;
    TLumPanel* PnLinie2;
    TFloatInput* FIBreiteUL2;
    TLumColorBox* CBFarbeUL2;
    TLumPanel* PnGluehLinie;
    TFloatInput* FIBreiteGL1;
    TLumColorBox* CBFarbeGL1;
    TFloatInput* FIBreiteGL2;
    TLumColorBox* CBFarbeGL2;
    TLumPanel* PnMehrfLinie;
    TImgSpeedBtn* BtnMULColorAppend;
    TImgSpeedBtn* BtnMULColorInsert;
    TImgSpeedBtn* BtnMULColorDelete;
    TLumColorBox* CBMULCurrentColor;
    TListGrid* DGMULColors;
    TMyCheckBox* CBMULOszilieren;
    TImgButton* BtnMULAnzahl;
    TImgButton* BtnMULZufall;
    TDataComboBox* CBMULColorRange;
    TMyCheckBox* CBMULGrayAllowed;

    // "Füllung"
    TMyRadioButton* RBMaske;
    TMyRadioButton* RBHintergrund;
    TMyRadioButton* RBOhneFuellung;
    TMyRadioButton* RBSchriftfarbe;
    TMyRadioButton* RBFuellung;
    TMyRadioButton* RBMehrfarbig;
    TLumPanel* PnTextFuelllung;
    QWidget* PBPreview;
    TImgSpeedBtn* BtnFuellung;
    TDataComboBox* CBRotFuellung;
    TLumPanel* PnMehrfFuellung;
    TImgSpeedBtn* BtnMFFColorAppend;
    TImgSpeedBtn* BtnMFFColorInsert;
    TImgSpeedBtn* BtnMFFColorDelete;
    TLumColorBox* CBMFFCurrentColor;
    TListGrid* DGMFFColors;
    TMyCheckBox* CBMFFOszilieren;
    TImgButton* BtnMFFAnzahl;
    TImgButton* BtnMFFZufall;
    TDataComboBox* CBMFFColorRange;
    TMyCheckBox* CBMFFGrayAllowed;

    // "Texthintergrund"
    TMyRadioButton* RBHGOhne;
    TMyRadioButton* RBHGGluehen;
    TMyRadioButton* RBHGOversized;
    TMyRadioButton* RBHGPolygon;
    TLumPanel* PnHGGluehen;
    TFloatInput* FIHGGluehen;
    TLumColorBox* CBHGGluehen;
    TLumPanel* PnHGOversized;
    TFloatInput* FIHGOversized;
    TLumColorBox* CBHGOversized;
    TLumPanel* PnHGPolygon;
    TDataComboBox* CBHGPolygonForm;
    TLumColorBox* CBHGPolygon;
    TFloatInput* FIHGPolySizeX;
    TFloatInput* FIHGPolySizeY;
    TFloatInput* FIHGPolyVerlauf;
    TMyCheckBox* CBHGPolyKomplett;
    // A stack with one page per size setting (none, round, level, hexa, bulge), so only the size
    // input that fits the chosen polygon form is shown; ShowFormSize picks the page.
    QStackedWidget* PCFormSize;
    QWidget* TSNoSize;
    QWidget* TSRoundSize;
    QWidget* TSLevelSize;
    QWidget* TSHexaSize;
    QWidget* TSBulgeSize;
    TFloatInput* FIHGRoundSize;
    TFloatInput* FIHGLevelSize;
    TFloatInput* FIHGHexaSize;
    TFloatInput* FIHGBulgeSize;

    // "Tanzende Zeichen"
    TFraTanzendeZeichen* FraTanzendeZeichen;

private:
    // The controls of one of the two colour lists and how they reach it.
    struct TColorList {
        // Tells the shared colour-list handlers which list this is: the one on the outline page or
        // the one on the fill page.
        bool Outline = false;
        TLumPanel* Panel = nullptr;
        TImgSpeedBtn* BtnAppend = nullptr;
        TImgSpeedBtn* BtnInsert = nullptr;
        TImgSpeedBtn* BtnDelete = nullptr;
        TLumColorBox* CBCurrent = nullptr;
        TListGrid* Grid = nullptr;
        TMyCheckBox* CBOszilieren = nullptr;
        TImgButton* BtnAnzahl = nullptr;
        TImgButton* BtnZufall = nullptr;
        TDataComboBox* CBRange = nullptr;
        TMyCheckBox* CBGray = nullptr;
    };

    void CreateEffectPage();
    void CreateOutlinePage();
    void CreateFillPage();
    void CreateBackgroundPage();
    // Builds the add, insert and delete buttons, the current-colour box, the grid and the option
    // controls inside Parent at Geometry, and stores them in List.
    void CreateColorList(TColorList& List, QWidget* Parent, const QRect& Geometry);
    // Setter is called on the bound TSchriftInfo with the box's colour, so each box needs no
    // handler of its own.
    TLumColorBox* AddEffectColorBox(QWidget* Parent, const QRect& Geometry, void (TSchriftInfo::*Setter)(ARGB));
    TFloatInput* AddWidthInput(QWidget* Parent, const QRect& Geometry, void (TSchriftInfo::*Setter)(float));
    // Min is the lower bound of the input; the float setter receives the entered percentage.
    TFloatInput* AddPercentInput(QWidget* Parent, const QRect& Geometry, double Min,
                                 void (TSchriftInfo::*Setter)(float));
    // Click runs when the radio button is chosen; the kind buttons on a page are exclusive.
    TMyRadioButton* AddKind(QWidget* Parent, const QString& Caption, const QRect& Geometry,
                            std::function<void()> Click);
    // The common end of every edit; hosts hear of it through OnChange.
    void Notify();

    void EffectEnabling();
    void OutlineEnabling();
    void FillEnabling();
    void BackgroundEnabling();
    void ShowFormSize();

    // The colour lists.
    const TGPColors& Colors(const TColorList& List) const;
    void SetColors(const TColorList& List, const TGPColors& Colors);
    ARGB RandomListColor(const TColorList& List) const;
    void LoadColorList(TColorList& List);
    void ColorListLengthChanged(TColorList& List);
    void ColorAppend(TColorList& List, bool Insert);
    void ColorDelete(TColorList& List);
    void ColorAnzahl(TColorList& List);
    void ColorZufall(TColorList& List);
    void ColorSelect(TColorList& List);
    void CurrentColorChanged(TColorList& List);
    // The grid has already moved the column, and the colour list must follow the same
    // FromIndex/ToIndex move.
    void ColorMoved(TColorList& List, int32_t FromIndex, int32_t ToIndex);
    void UpdateDeleteRule(TColorList& List);
    void SetRowHeight(TColorList& List);
    void DrawColorCell(const TColorList& List, int32_t ACol, QPainter& Canvas, const QRect& Rect, bool Selected);

    void PaintPreview(QPainter& Canvas, const QRect& Rect);
    void BtnFuellungClick();
    void PageChanged();

    // Set while the frame fills its controls from FInfo, so handlers can tell loading apart from
    // user edits.
    bool FChanging = false;
    // Not owned; set by SetInfos and the target of every setter.
    TSchriftInfo* FInfo = nullptr;
    // The multi-colour outline list, built from the PnMehrfLinie controls.
    TColorList FMUL;
    // The multi-colour fill list, built from the PnMehrfFuellung controls.
    TColorList FMFF;
};
