#pragma once

// The hand-drawn look of grid and separator lines: each line becomes a
// chain of Bezier curves wobbling around the straight line, drawn anew on
// every paint. Delta is the largest sideways swing of a control point in
// the units of the graphics, Segments the number of curves per line.

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>

class TGPPen;
class TMyGraphics;
class TReader;
class TWriter;

class THandLine : public TObject {
public:
    THandLine(float Delta, int32_t Segments);
    explicit THandLine(TReader& Reader);

    void Assign(const THandLine& Source);

    float Delta() const { return FDelta; }
    void SetDelta(float Value);
    int32_t Segments() const { return FSegments; }
    void SetSegments(int32_t Value);

    // Record: Delta (Float), Segments (Integer).
    virtual void Read(TReader& Reader);
    virtual void Write(TWriter& Writer) const;

    // From Start to the right, or downwards, over LineLength.
    void DrawHLine(TMyGraphics& Graphics, const TGPPen* Pen, const TGPPointF& Start, float LineLength) const;
    void DrawVLine(TMyGraphics& Graphics, const TGPPen* Pen, const TGPPointF& Start, float LineLength) const;
    // The outline of Rect as one closed figure of four hand-drawn sides.
    void DrawRectangle(TMyGraphics& Graphics, const TGPPen* Pen, const TGPRectF& Rect) const;

protected:
    // Called after a setter changed a value.
    virtual void Changed() {}

private:
    int32_t FSegments = 10;
    float FDelta = 10.0f;
};
