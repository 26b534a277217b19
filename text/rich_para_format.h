#pragma once

// The tab ruler above a rich edit: a centimetre scale as wide as the
// edit's text, the three indent markers and the tab stops of the
// paragraph at the caret, dragged with the mouse; a click into the tab
// strip adds a stop, dragging one off the strip removes it, the middle
// button changes its kind and a context menu sets kind and leader. Every
// change goes to the edit's selected paragraphs at once.

#include "controls/lum_panel.h"
#include "text/rich_edit.h"

#include <QImage>
#include <QPointer>
#include <QRegion>

#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class TMyRichEdit;

enum TDownObj { doNone, doFirst, doNext, doLeft, doRight, doTabs };

struct TTabMarker {
    int32_t Pos = 0;  // buffer pixels; -1 while dragged off the strip
    TTabJustify Justify = tjLeft;
    TTabFiller Filler = tfNone;
    TRect Rect;  // x - 3, strip top, x + 4, strip top + 6
};

// The 8 x 6 picture of a tab kind, black on white.
const QImage& TabPicture(TTabJustify Justify);

class TRichParaFormat : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TRichParaFormat(QWidget* Parent = nullptr);
    ~TRichParaFormat() override;

    TMyRichEdit* Associate() const { return FRichEdit; }
    void SetAssociate(TMyRichEdit* Value);
    int32_t TextWidth() const { return FBuffer.width(); }
    void SetTextWidth(int32_t Value);
    int32_t Offset() const { return FOffset; }
    void SetOffset(int32_t Value);

    // Draws the whole ruler into the buffer (the edit's format read unless
    // a drag is under way).
    void PaintRuler();

    const QImage& Buffer() const { return FBuffer; }
    TRect RulerRect() const { return FRulerRect; }
    TRect TabRect() const { return FTabRect; }
    int32_t PosFirst() const { return FPosFirst; }
    int32_t PosLeft() const { return FPosLeft; }
    int32_t PosRight() const { return FPosRight; }
    const std::vector<TTabMarker>& TabInfos() const { return FTabInfos; }
    const std::vector<int32_t>& Raster() const { return FRaster; }
    TDownObj DownObj() const { return FDownObj; }
    // The position a pixel snaps to: the nearest scale tick.
    int32_t Snap(int32_t X) const;
    // The x positions of the default-tab ticks of the last paint.
    const std::vector<int32_t>& DefaultTicks() const { return FDefaultTicks; }
    // The guide line over the edit while a drag is under way (nullptr before the first).
    QWidget* GuideLine() const { return FGuide; }
    QMenu* TabsPopup() const { return FTabsPopup; }

protected:
    // Opens the tab menu at a global position and waits for the choice.
    virtual void ExecTabsPopup(const QPoint& Global);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    double PixelsPerInch() const;
    int32_t ToTwips(int32_t Pixels) const;
    int32_t ToPixels(int32_t Twips) const;
    void PaintScale(QPainter& Canvas, TColor Background);
    void ReadTabMarkers(QPainter& Canvas);
    void DrawTabMarker(QPainter& Canvas, const TTabMarker& Marker);
    void PaintMarkers(QPainter& Canvas);
    TTabMarker MakeMarker(int32_t X, TTabJustify Justify, TTabFiller Filler) const;
    void MoveMarker(TTabMarker& Marker, int32_t X) const;
    void SendTabs();
    void OpenTabsPopup(int32_t X, TTabJustify Justify, TTabFiller Filler);
    void TabsPopupClick(int Group, int Tag);
    void StartGuideLine();
    void MoveGuideLine();
    void EndGuideLine();

    QPointer<TMyRichEdit> FRichEdit;
    TParaFormat2 FParaFormat;
    TRect FRulerRect;
    TRect FTabRect;
    int32_t FIndent = 6;
    int32_t FOffset = 0;
    QImage FBuffer;
    QRegion FRgnFirst, FRgnNext, FRgnLeft, FRgnRight;
    int32_t FPosFirst = 0, FPosLeft = 0, FPosRight = 0;
    std::vector<TTabMarker> FTabInfos;
    std::vector<int32_t> FRaster;
    std::vector<int32_t> FDefaultTicks;
    TDownObj FDownObj = doNone;
    int32_t FLinePos = 0;
    int32_t FTabIndex = -1;
    TTabJustify FNewJustify = tjLeft;
    TTabFiller FNewFiller = tfNone;
    bool FGreyFirst = false, FGreyLeft = false, FGreyRight = false;
    QPointer<QWidget> FGuide;
    QMenu* FTabsPopup = nullptr;
    std::vector<QAction*> FJustifyItems;
    std::vector<QAction*> FFillerItems;
};
