#pragma once

// The graphic-text object: a text set in a graphic font (characters that
// are pictures), on lines in its rectangle or along the text path of its
// text frame, whose points the user edits on the page. Cyclic lists of
// per-character turns and offsets make the characters dance.

#include "base/obj_pool.h"
#include "document/feld_flaeche.h"
#include "platform/gdiplus/gp_types.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TGPGraphicsPath;
class TGraphicFont;
class TGraphicTextChar;
class TTextInfo;

// Asked when a record names a graphic font the pool lacks: the font to use
// instead (nullptr for none). The start-up connects the question dialog;
// unset, the object keeps the font it had.
using TGraphicFontMissing = std::function<TGraphicFont*(const QString& FontName, const QString& Text)>;
extern TGraphicFontMissing OnGraphicFontMissing;
// Forgets the answers: each missing name is asked once per file read.
void ForgetGraphicFontAnswers();

class TFeldGrafikText : public TFeldFlaeche {
public:
    TFeldGrafikText(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldGrafikText() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    bool CanEditTextPath() const override;
    void CopyValues(const TFeldBasis& Source) override;
    void FreeMoveBitmap() override;
    void DrawEditTextPath(TMyGraphics& Graphics, float Scale, bool ShowText) override;
    void DrawFocusRect(bool Scaling) override;
    bool EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint) override;
    int32_t EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint) override;
    void EditTextPathPointMove(const TGPPointF& MousePos) override;
    void MoveLeft(bool Shift) override;
    void MoveHCenter(bool Shift) override;
    void MoveRight(bool Shift) override;
    void MoveTop(bool Shift) override;
    void MoveVCenter(bool Shift) override;
    void MoveBottom(bool Shift) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void ResetTextChars() override;

    // Only the text and the characters, into OutRect.
    void PaintGrafikText(TMyGraphics& Graphics, const TGPRectF& OutRect);

    // The lists of per-character turns and offsets.
    void CharRotatesAdd(float Rotate);
    void CharRotatesAnzahl(int Anzahl);
    void CharRotatesDelete(int Index);
    void CharRotatesInsert(float Rotate, int Index);
    void CharRotatesMove(int FromIndex, int ToIndex);
    void CharOffsetsAdd(const TGPPointF& Offset);
    void CharOffsetsAnzahl(int Anzahl);
    void CharOffsetsDelete(int Index);
    void CharOffsetsInsert(const TGPPointF& Offset, int Index);
    void CharOffsetsMove(int FromIndex, int ToIndex);

    const QString& Text() const { return FText; }
    void SetText(const QString& Value);
    TGraphicFont* GraphicFont() const { return FGraphicFont; }
    void SetGraphicFont(TGraphicFont* Value);
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    float LineSpace() const { return FLineSpace; }
    void SetLineSpace(float Value);
    TTextInfo& TextInfo() const { return *FTextInfo; }
    bool CharRotate() const { return FCharRotate; }
    void SetCharRotate(bool Value);
    float CharMaxRotate() const { return FCharMaxRotate; }
    void SetCharMaxRotate(float Value) { FCharMaxRotate = Value; }
    const std::vector<float>& CharRotates() const { return FCharRotates; }
    void SetCharRotates(const std::vector<float>& Value);
    bool CharOffset() const { return FCharOffset; }
    void SetCharOffset(bool Value);
    float CharMaxOffsetX() const { return FCharMaxOffsetX; }
    void SetCharMaxOffsetX(float Value) { FCharMaxOffsetX = Value; }
    float CharMaxOffsetY() const { return FCharMaxOffsetY; }
    void SetCharMaxOffsetY(float Value) { FCharMaxOffsetY = Value; }
    const std::vector<TGPPointF>& CharOffsets() const { return FCharOffsets; }
    void SetCharOffsets(const std::vector<TGPPointF>& Value);
    // The laid-out characters; null until the next paint lays them out.
    const TObjPool<TGraphicTextChar>* TextChars() const { return FTextChars.get(); }
    const TGPGraphicsPath& CharBounds() const { return *FCharBounds; }

private:
    TFeldGrafikText(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignGrafikText(const TFeldGrafikText& Source);
    // The text rectangle for OutRect: inside the border line and the spacing.
    TGPRectF InnerTextRect(const TGPRectF& OutRect) const;
    void LayoutChars(TMyGraphics& Graphics, const TGPRectF& R);
    void Repaint();

    QString FText;
    TGraphicFont* FGraphicFont = nullptr;
    float FFontSize = 200.0f;
    float FLineSpace = 10.0f;
    std::unique_ptr<TTextInfo> FTextInfo;
    bool FCharRotate = false;
    float FCharMaxRotate = 10.0f;
    std::vector<float> FCharRotates{-5.0f, 5.0f};
    bool FCharOffset = false;
    float FCharMaxOffsetX = 9.9f;
    float FCharMaxOffsetY = 9.9f;
    std::vector<TGPPointF> FCharOffsets{{0, 2}, {0, -2}};
    std::unique_ptr<TObjPool<TGraphicTextChar>> FTextChars;
    // The font's change count when FTextChars was laid out.
    uint32_t FTextCharsCount = 0;
    TGPRectF FTextRect{0, 0, 0, 0};
    std::unique_ptr<TGPGraphicsPath> FCharBounds;
    int32_t FAktCtrlPoint = -2;
};
