#pragma once

// The calendar object's page of the lines inside every day cell: the cell
// drawn enlarged with a marker at each inner unit boundary; a click on a
// marker picks its line, which then gets its style and the stretch of
// units it runs over.

#include "dialogs/calendar/kalender_frame.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"

#include <QImage>

class TFeldKalender;
class TImgSpeedBtn;
class TKalLinienBox;
class TLineStyleBox;
class TLumCheckPanel;
class TLumGroupBox;
class TTagGitterLinie;

class TFraKalLinienTag : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraKalLinienTag(QWidget* Parent = nullptr);
    ~TFraKalLinienTag() override;

    void SetInfos(TFeldKalender* FeldKalender);
    // Shows Linie, or none, in the line group; writes nothing.
    void ShowLine(TTagGitterLinie* Linie);
    TTagGitterLinie* GitterLine() const { return FGitterLine; }
    const TGPRectF& ZellRect() const { return FZellRect; }
    const QImage& BmpBuffer() const { return FBmpBuffer; }

    TLumCheckPanel* CPGitterLinien;
    TKalLinienBox* PBGitter;
    TLumGroupBox* GBGitterLinie;
    TLineStyleBox* LSBGLStil;
    TIntInput* IIGLStartIdx;
    TIntInput* IIGLEndeIdx;
    TImgSpeedBtn* BtnGLReset;

protected:
    void ShowInfos() override;

private:
    friend class TKalLinienBox;

    // Draws the enlarged cell into the buffer, sized to the box.
    void PBGitterPaint();
    void PBGitterMouseDown(const TPoint& P);
    void GruppeFreigabe();

    TFeldKalender* FFeld = nullptr;
    TTagGitterLinie* FGitterLine = nullptr;
    TGPRectF FZellRect;
    // Set once a paint placed the cell; picking needs its rectangle.
    bool FZellRectGemalt = false;
    QImage FBmpBuffer;
};

// The paint box of the page: shows the page's buffer and reports left
// clicks.
class TKalLinienBox : public QWidget {
    Q_OBJECT
public:
    TKalLinienBox(TFraKalLinienTag* Frame, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    TFraKalLinienTag* FFrame;
};
