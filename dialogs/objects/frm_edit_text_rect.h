#pragma once

// The small window that floats over the main window while the user drags
// the (red) edges of a shape's text output rectangle on the page: its
// buttons move single edges onto the form's standard rectangle, centre the
// output rectangle in it or reset it. It edits the outline itself;
// discarding gives back the rectangle and the standard flag it had when
// the window showed. In the designer mode it also shows the shape form and
// copies the rectangle as a source line for the shape catalogue. It is not
// modal and ends by hiding itself. One instance serves the whole program.

#include "platform/gdiplus/gp_types.h"
#include "dialogs/objects/text_werkzeug_fenster.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class TCustomImageList;
class TGPExtPolygons;
class TImgButton;
class TImgSpeedBtn;
class TLayoutWindow;

constexpr int32_t EditTextRectHelpContext = 116;

class TFrmEditTextRect : public TTextWerkzeugFenster {
    Q_OBJECT
public:
    TFrmEditTextRect();
    ~TFrmEditTextRect() override;

    // Starts editing the text rectangle of Polygons, shown on Preview; the
    // window shows at the client point (412, 0) of MainWindow.
    void ShowForm(TGPExtPolygons& Polygons, TLayoutWindow* Preview, QWidget* MainWindow);

    // The source line BtnCopy puts on the clipboard for the rectangle
    // (X, Y, W, H): three decimals each, a point as decimal separator.
    static QString InnerRectLine(const TGPRectF& Rect);

    QLabel* LbInfo;
    TImgSpeedBtn* BtnMoveLeft;
    TImgSpeedBtn* BtnMoveUp;
    TImgSpeedBtn* BtnMoveDown;
    TImgSpeedBtn* BtnMoveRight;
    TImgSpeedBtn* BtnCenter;
    TImgSpeedBtn* BtnHCenter;
    TImgSpeedBtn* BtnVCenter;
    TImgButton* BtnStandard;
    TImgButton* BtnFeldRand;
    // Designer aids.
    QLabel* LbShapeName;
    TImgSpeedBtn* BtnCopy;

protected:
    bool Bearbeitet() const override { return bool(FPolygons); }
    void Uebernehmen() override;
    void Verwerfen() override;

private:
    // Runs one operation of the outline on its text rectangle.
    void Ausfuehren(void (TGPExtPolygons::*Operation)());
    void BtnCopyClick();

    std::unique_ptr<TCustomImageList> ImageList1;
    TGPExtPolygons* FPolygons = nullptr;
    TGPRectF FOldTextRect{0, 0, 0, 0};
    bool FOldStandard = true;
    TLayoutWindow* FPreview = nullptr;
};

// The program's one text-rectangle editor, made by CreateFrmEditTextRect
// at start-up and freed by FreeFrmEditTextRect at shutdown; null outside
// that time.
extern TFrmEditTextRect* FrmEditTextRect;
void CreateFrmEditTextRect();
void FreeFrmEditTextRect();
