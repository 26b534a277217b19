#pragma once

// Texts laid out in a graphic font: every character a picture placed in
// lines or along a path. The result is a list of positioned characters
// that the caller keeps, moves and turns further and draws; the characters
// refer to the font's, so the font must outlive the list.

#include "drawing/gp_text_measure.h"
#include "platform/gdiplus/gp_types.h"
#include "text/graphic_font.h"

class TGPGraphics;
class TGPGraphicsPath;

class TGraphicTextChar : public TObject {
public:
    // The picture of CharInfo at its present layout size, its centre at
    // (CenterX, CenterY) of the text rectangle.
    TGraphicTextChar(TGFCharInfo* CharInfo, float CenterX, float CenterY);

    // Appends the picture's box (turned with the character) to Path; OutRect
    // is the text rectangle.
    void AddChar(TGPGraphicsPath& Path, const TGPRectF& OutRect) const;
    // Draws the picture stretched into its box, turned with the character.
    void DrawChar(TGPGraphics& Graphics, const TGPRectF& OutRect) const;
    float HalfWidth() const { return FOutRect.Width / 2; }
    float LeftSide() const { return FCenterX - HalfWidth(); }
    float RightSide() const { return FCenterX + HalfWidth(); }
    // Puts the centre on CharPos (page coordinates) and turns it by Angle.
    void MoveAndRotate(const TGPRectF& OutRect, const TGPPointF& CharPos, float Angle);

    TGFCharInfo* CharInfo() const { return FCharInfo; }
    float CenterX() const { return FCenterX; }
    float CenterY() const { return FCenterY; }
    float Rotate() const { return FRotate; }
    const TGPRectF& OutRect() const { return FOutRect; }

private:
    friend void ApplyCharOffsets(TObjPool<TGraphicTextChar>& Chars, const TPointFDynArray& Offsets);
    friend void ApplyCharRotates(TObjPool<TGraphicTextChar>& Chars, const TSingleDynArray& Rotates);

    TGFCharInfo* FCharInfo;
    float FCenterX;
    float FCenterY;
    float FRotate = 0;
    TGPRectF FOutRect;
};

// Each character moved by the next offset, or turned by the next angle, the
// list running round; an empty list changes nothing.
void ApplyCharOffsets(TObjPool<TGraphicTextChar>& Chars, const TPointFDynArray& Offsets);
void ApplyCharRotates(TObjPool<TGraphicTextChar>& Chars, const TSingleDynArray& Rotates);
