#pragma once

// A slider with text labels under (or beside) its tick marks: the zoom of
// the main window, the value sliders of the picture filters, the opacity
// bar of the colour dialog. The slider is the platform's; the panel around
// it paints the labels.

#include "controls/lum_panel.h"
#include "controls/scroll_bar95.h"
#include "platform/vcl/string_list.h"

#include <cstdint>

class QSlider;
class TTrackBarSlider;

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

class TZoomTrackBar : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TZoomTrackBar(QWidget* Parent = nullptr);
    ~TZoomTrackBar() override;

    // One text per tick; empty texts leave their tick unlabelled.
    const TStringList& Labels() const { return FLabels; }
    void SetLabels(const TStringList& Value);
    bool LabelsVisible() const { return FLabelsVisible; }
    void SetLabelsVisible(bool Value);
    int32_t Min() const;
    void SetMin(int32_t Value);
    int32_t Max() const;
    void SetMax(int32_t Value);
    int32_t Frequency() const;
    void SetFrequency(int32_t Value);
    int32_t Position() const;
    // The limited value goes to OnScroll as scEndScroll, whose answer the
    // slider then shows.
    void SetPosition(int32_t Value);
    int32_t LineSize() const;
    void SetLineSize(int32_t Value);
    int32_t PageSize() const;
    void SetPageSize(int32_t Value);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation Value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark Value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle Value);
    // The style's slider thickness until set.
    int32_t ThumbLength();
    void SetThumbLength(int32_t Value);
    bool SliderVisible() const { return FSliderVisible; }
    void SetSliderVisible(bool Value);
    int32_t SelStart() const { return FSelStart; }
    void SetSelStart(int32_t Value) { FSelStart = Value; }
    int32_t SelEnd() const { return FSelEnd; }
    void SetSelEnd(int32_t Value) { FSelEnd = Value; }

    void SetEnabled(bool Value) override;

    QSlider* TrackBar() const;
    // Where the slider shows Value, in the panel's coordinates along its
    // orientation.
    int ValuePixel(int32_t Value) const;

    TScrollEvent OnScroll;

protected:
    virtual void DoScroll(TScrollCode ScrollCode, int32_t& ScrollPos);
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LayoutTrackBar();
    void UpdateTicks();
    void SliderAction(int Action);
    void SliderReleased();
    void UserScroll(TScrollCode ScrollCode);
    void PaintLabels(QPainter& Canvas);
    void PaintLabel(QPainter& Canvas, const QString& Text, int Pos);

    TTrackBarSlider* FTrackBar;
    TStringList FLabels;
    bool FLabelsVisible = true;
    TTrackBarOrientation FOrientation = trHorizontal;
    TTickMark FTickMarks = tmBottomRight;
    TTickStyle FTickStyle = tsAuto;
    int32_t FThumbLength = -1;
    bool FSliderVisible = true;
    int32_t FSelStart = 0;
    int32_t FSelEnd = 0;
};
