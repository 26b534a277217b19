#pragma once

// The program's one colour dialog: a grid of standard colours with the
// recently used ones, a colour space with a brightness strip and an
// eyedropper, and a colour circle with channel sliders; optionally a
// "Transparent" box or an opacity bar.

#include "controls/forms.h"
#include "controls/lum_panel.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/colors.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QMouseEvent;
class QStackedWidget;
class TColorCircle;
class TColorSlider;
class TImgButton;
class TIntInput;
class TLumPanel;
class TMultilineCheckBox;
class TMyImageList;
class TMyPageControl;
class TMyTabSheet;
class TZoomTrackBar;

// Hue across, white to the full colour in the upper half, the full colour
// to black in the lower one; 256 x 256, built at start-up.
extern QImage ColorSpaceBitmap;
void BuildColorSpaceBitmap();

// Start-up and end of the dialog's unit: the colour space picture, then
// the used colours, which are saved again at the end.
void InitDlgColors();
void DoneDlgColors();

// The help topics of the three pages; 0 hides the help button.
extern int32_t HelpContextStandard;
extern int32_t HelpContextErweitert;
extern int32_t HelpContextFarbkreis;

// The 11 rows (0 to 9 and "-") of 13 columns (A to M), as $RRGGBB.
extern const std::array<std::array<uint32_t, 13>, 11> StandardColors;

// The colour of the screen pixel at a global position as $RRGGBB; false
// where none can be read.
using TScreenPixelReader = std::function<bool(QPoint Global, uint32_t& RGB)>;
bool ReadScreenPixel(QPoint Global, uint32_t& RGB);
// Replaces the reader (none restores the platform's).
void SetScreenPixelReader(TScreenPixelReader Reader);

// A plain area painted and clicked by its owner.
class TDlgPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TDlgPaintBox(QWidget* Parent) : QWidget(Parent) {}
    std::function<void(QPainter&)> OnPaint;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void(QMouseEvent*)> OnDblClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};

// One used colour: a checkerboard under a colour that is not opaque.
class TColorSwatch : public TLumPanel {
    Q_OBJECT
public:
    TColorSwatch(QWidget* Parent, ARGB Color);
    ARGB Color() const { return FColor; }
    TNotifyEvent OnClick;

protected:
    void PaintBackground(QPainter& Canvas) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    ARGB FColor;
    bool FPressed = false;
};

class TDlgColors : public TForm {
    Q_OBJECT
public:
    explicit TDlgColors(QWidget* Parent = nullptr);
    ~TDlgColors() override;

    // The class library's colour, with a "Transparent" box when asked.
    static bool Execute(TColor& Color, bool Transparent);
    // The colour and its opacity (Deckung, 0 to 255).
    static bool Execute(TColor& Color, uint8_t& Deckung);
    static bool Execute(ARGB& Color);

    // The current colour and its parts.
    ARGB AktColor() const { return FAktColor; }
    uint8_t ColorA() const { return FColorA; }
    int32_t IdxX() const { return FIdxX; }
    int32_t IdxY() const { return FIdxY; }
    // A standard cell shows its selection mark.
    bool CellMarked() const;
    TColor PipetteColor() const { return FPipetteClr; }
    bool PipetteMode() const { return FPipetteMode; }
    // The rectangle of a grid cell (column 0..26, row 0..22).
    QRect CellRect(int Col, int Row) const;

    void Setup(TColor Color, uint8_t Alpha);
    void SetCurrentColor(ARGB Color);
    // The form's key preview: true when the key was used.
    bool FormKeyDown(int Key, const QString& Text);

    TMyPageControl* PageControl1;
    TMyTabSheet* TSStandard;
    TMyTabSheet* TSErweitert;
    TMyTabSheet* TSFarbkreis;
    TDlgPaintBox* DGColors;
    QLabel* LbFarbe;
    TLumPanel* PnFarbe;
    TLumPanel* PnFarbraum;
    TDlgPaintBox* PBFarbraum;
    TDlgPaintBox* PBSlider;
    TImgButton* BtnPipette;
    TDlgPaintBox* PBPipette;
    TColorCircle* ColorCircle1;
    TLumPanel* PnFarbwerte;
    TColorSlider* CSHue;
    TColorSlider* CSSat;
    TColorSlider* CSVal;
    TColorSlider* CSRed;
    TColorSlider* CSGreen;
    TColorSlider* CSBlue;
    TIntInput* IIHue;
    TIntInput* IISat;
    TIntInput* IIVal;
    TIntInput* IIRed;
    TIntInput* IIGreen;
    TIntInput* IIBlue;
    TLumPanel* PnVorschau;
    TDlgPaintBox* PBAktuell;
    TDlgPaintBox* PBVorher;
    TDlgPaintBox* PBAktTrans;
    TDlgPaintBox* PBVorTrans;
    QStackedWidget* NBZusatz;
    TMultilineCheckBox* CBTransparent;
    QLabel* Label9;
    TZoomTrackBar* TBDeckung;
    TLumPanel* FPUsedColors;
    TImgButton* BtnOK;
    TImgButton* BtnKeineFarbe;
    TImgButton* BtnCancel;
    TImgButton* BtnHelp;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    enum TNotebookPage { nbNichts, nbTransparent, nbDeckung };

    void CreateControls();
    void CreateStandardPage();
    void CreateErweitertPage();
    void CreateFarbkreisPage();
    void CreateSharedControls();
    void AddUsedColorSwatches();
    void SetNotebookPage(TNotebookPage Page);

    void FindStandardColor();
    void UpdateControls();
    void UpdateErweitert();
    void UpdateColorName();
    void ApplyTransparent();
    void HSVChanged();
    void RGBChanged();
    void PageChanged();
    void SelectCell(int X, int Y);
    void TakeColorSpacePoint(int X, int Y);
    void DrawBrightnessStrip();
    void PaintGrid(QPainter& Canvas);
    void GridMouseDown(QMouseEvent* Event);
    void PaintColorSpace(QPainter& Canvas);
    void PaintSlider(QPainter& Canvas);
    void PaintTransPreview(QPainter& Canvas, ARGB Color);
    void OpacityScrolled(int32_t Position);
    void CircleChanged();
    void SliderChanged(TColorSlider* Slider);
    void InputChanged(TIntInput* Input);
    void StartPipette();
    void HelpClick();
    // Ends an Execute: adds the confirmed colour to the used ones.
    void OkClick();

    int32_t FColClicked = -1;
    int32_t FRowClicked = -1;
    int32_t FIdxX = -1;
    int32_t FIdxY = -1;
    QImage FBmpSlider;
    QImage FBmpTransBG;
    uint8_t FColorA = 255;
    uint8_t FColorR = 0;
    uint8_t FColorG = 0;
    uint8_t FColorB = 0;
    int32_t FColorH = 0;
    uint8_t FColorS = 0;
    uint8_t FColorV = 0;
    bool FMouseDown = false;
    TColor FPipetteClr = clNone;
    bool FPipetteMode = false;
    ARGB FAktColor = 0xFF000000;
    ARGB FOldColor = 0xFF000000;
    // While the form moves the opacity bar itself.
    bool FSettingBar = false;
    std::unique_ptr<TMyImageList> MyImageList1;
    QImage FColorSpace;
};
