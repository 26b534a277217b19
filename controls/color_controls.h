#pragma once

// Colour pickers painted with GDI+: a hue ring around a saturation and
// value triangle, and a strip for one channel. Both hold their colour as
// hue, saturation and value and as red, green and blue at once.

#include "controls/control_events.h"
#include "controls/lum_panel.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QMouseEvent;
class TGPBitmap;
class TGPGraphicsPath;
class TColorControl;

using TOnColorChanged = std::function<void(TColorControl* Sender)>;

// The child that carries the pictures and the mouse input.
class TColorPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TColorPaintBox(TColorControl* Owner);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TColorControl* FOwner;
};

class TColorControl : public TLumPanel {
    Q_OBJECT
public:
    explicit TColorControl(QWidget* Parent = nullptr);
    ~TColorControl() override;

    // None of the setters fires OnColorChanged.
    ARGB GPColor() const { return FGPColor; }
    void SetGPColor(ARGB Value);
    int32_t Hue() const { return FHue; }
    // Any whole number of degrees, taken modulo 360.
    void SetHue(int32_t Value);
    uint8_t Saturation() const { return FSaturation; }
    void SetSaturation(int32_t Value);
    uint8_t Value() const { return FValue; }
    // Up to GetMaxValue; the colour stays at value 100 above it.
    void SetValue(int32_t Value);
    uint8_t Red() const { return FRed; }
    void SetRed(uint8_t Value);
    uint8_t Green() const { return FGreen; }
    void SetGreen(uint8_t Value);
    uint8_t Blue() const { return FBlue; }
    void SetBlue(uint8_t Value);

    TColorPaintBox* PaintBox() const { return FPaintBox; }

    TOnColorChanged OnColorChanged;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    friend class TColorPaintBox;

    virtual void CreateBuffer() = 0;
    virtual int32_t GetMaxValue() const { return 100; }
    virtual void ColorUpdated() = 0;
    virtual void PaintBoxMouseDown(QMouseEvent* Event) = 0;
    virtual void PaintBoxMouseMove(QMouseEvent* Event) = 0;
    virtual void PaintBoxMouseUp(QMouseEvent* Event) = 0;
    virtual void PaintBoxPaint(QPainter& Canvas) = 0;
    // Drops the pictures that depend on the size.
    virtual void DropBitmaps();

    void DoColorChanged();
    // Hue, saturation and value as they are: the colour and channels follow.
    void HSVChanged();
    // Saturation and value of a pick together.
    void SetSaturationValue(int32_t Saturation, int32_t Value);
    void FireMouse(const TMouseEvent& Handler, QMouseEvent* Event);
    void FireMouseMove(QMouseEvent* Event);
    void resizeEvent(QResizeEvent* Event) override;
    // The inner area is the pictures'.
    void PaintBackground(QPainter& Canvas) override;

    TColorPaintBox* FPaintBox;
    std::unique_ptr<TGPBitmap> FBmpBuffer;
    ARGB FGPColor = 0xFFFF0000;
    int32_t FHue = 0;
    uint8_t FSaturation = 100;
    uint8_t FValue = 100;
    uint8_t FRed = 255;
    uint8_t FGreen = 0;
    uint8_t FBlue = 0;

private:
    void RGBChanged();
};

class TColorCircle : public TColorControl {
    Q_OBJECT
public:
    explicit TColorCircle(QWidget* Parent = nullptr);
    ~TColorCircle() override;

    // The marker point of the current saturation and value in the
    // unrotated triangle, and the geometry it is computed on.
    TGPPointF TrianglePos() const { return FTrianglePos; }
    TGPPointF Center() const { return FCenter; }
    float InnenRadius() const { return FInnenRadius; }
    // Builds the ring picture now when it is missing.
    void PrepareBitmaps();

protected:
    void CreateBuffer() override;
    void ColorUpdated() override;
    void PaintBoxMouseDown(QMouseEvent* Event) override;
    void PaintBoxMouseMove(QMouseEvent* Event) override;
    void PaintBoxMouseUp(QMouseEvent* Event) override;
    void PaintBoxPaint(QPainter& Canvas) override;
    void DropBitmaps() override;

private:
    void CreateCircle();
    void CalcTrianglePos();
    void TakeHue(const TGPPointF& Point);
    void TakeTrianglePoint(const TGPPointF& Point);
    void BuildTrianglePath();

    std::unique_ptr<TGPBitmap> FBmpCircle;
    float FInnenRadius = 0;
    TGPPointF FCenter;
    TGPPointF FTrianglePos;
    std::unique_ptr<TGPGraphicsPath> FCirclePath;
    std::unique_ptr<TGPGraphicsPath> FTrianglePath;
    bool FMouseInCircle = false;
    bool FMouseInTriangle = false;
};

enum TColorSliderType { cstHue, cstSaturation, cstValue, cstRed, cstGreen, cstBlue, cstBrightness };

class TColorSlider : public TColorControl {
    Q_OBJECT
public:
    explicit TColorSlider(QWidget* Parent = nullptr);
    ~TColorSlider() override;

    TColorSliderType SliderType() const { return FSliderType; }
    void SetSliderType(TColorSliderType Value);
    // The strip's rectangle in the paint box.
    QRect ColorsRect() const;

protected:
    void CreateBuffer() override;
    int32_t GetMaxValue() const override;
    void ColorUpdated() override;
    void PaintBoxMouseDown(QMouseEvent* Event) override;
    void PaintBoxMouseMove(QMouseEvent* Event) override;
    void PaintBoxMouseUp(QMouseEvent* Event) override;
    void PaintBoxPaint(QPainter& Canvas) override;
    void DropBitmaps() override;

private:
    void CreateColors();
    void TakeX(int X);
    double Fraction() const;

    TColorSliderType FSliderType = cstHue;
    std::unique_ptr<TGPBitmap> FBmpColors;
    QRect FColorsRect;
    bool FMouseInRect = false;
};
