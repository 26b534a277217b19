#pragma once

// The base of every layout object that carries a text: the text with its
// font (its own or the area's), font effects and text frame, the cached
// glyph paths of the laid-out text, and the interactive editing of the
// path along which the text runs.

#include "document/feld_flaeche.h"
#include "platform/gdiplus/gp_string_format.h"

#include <memory>

class TFontInfo;
class TGPGraphicsPath;
class TGPTextCharPaths;
class TSchriftInfo;
class TTextInfo;

class TFeldTextBasis : public TFeldFlaeche {
public:
    ~TFeldTextBasis() override;

    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    bool CanEditTextPath() const override;
    void CopyValues(const TFeldBasis& Source) override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void DrawEditTextPath(TMyGraphics& Graphics, float Scale, bool ShowText) override;
    void DrawFocusRect(bool Scaling) override;
    bool EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint) override;
    int32_t EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint) override;
    void EditTextPathPointMove(const TGPPointF& MousePos) override;
    // Adds the text font to the layout's used fonts, which print files embed.
    void GetUsedFonts(QPainter& Canvas) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void ResetTextChars() override;
    void UpdateUsedResources() override;
    // Draws the text into TxtRect of the object's rectangle FldRect; the
    // kinds that show their text replace it.
    virtual void PaintText(TMyGraphics& Graphics, const TGPRectF& FldRect, const TGPRectF& TxtRect);

    void AssignText(const TFeldTextBasis& Source);
    // Stores a changed text and sets the multi-line flag by its carriage
    // returns; the glyph paths stay until ResetTextChars.
    void SetText(const QString& Value);
    QString Text() const { return FText; }
    void SetHorzAlignment(StringAlignment Alignment);

    // Builds the glyph paths unless they exist; nothing for a blank text.
    // FormPath lays a form-filling text into the object's form.
    void CreateTextChars(TMyGraphics& Graphics, const TGPGraphicsPath* FormPath);
    // The same turned by TxtRotate; a vertical single-line text is laid
    // out one character a line.
    void CreateTextCharsRot(TMyGraphics& Graphics, const TGPGraphicsPath* FormPath, float TxtRotate);

    // The own font, or the area's current font when UseParentFont.
    const TFontInfo& TextFont() const;
    void SetTextFont(const TFontInfo& Value);
    TFontInfo& DefinedFontInfo() const { return *FFontInfo; }
    // The area's current font; the own one without area.
    const TFontInfo& ParentFontInfo() const;
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    TSchriftInfo& SchriftInfo() const { return *FSchriftInfo; }
    TTextInfo& TextInfo() const { return *FTextInfo; }
    bool DrawText() const { return FDrawText; }
    void SetDrawText(bool Value) { FDrawText = Value; }
    const TGPRectF& TextRect() const { return FTextRect; }
    void SetTextRect(const TGPRectF& Value) { FTextRect = Value; }
    float TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(float Value) { FTextAbstand = Value; }
    const TGPTextCharPaths* TextChars() const { return FTextChars.get(); }
    // The painters of the kinds run the laid-out characters through their passes.
    TGPTextCharPaths* TextChars() { return FTextChars.get(); }
    const TGPGraphicsPath& TextPath() const { return *FTextPath; }
    const TGPRectF& TextBounds() const { return FTextBounds; }
    const TGPPointF& TxtRotCenter() const { return FTxtRotCenter; }
    void SetTxtRotCenter(const TGPPointF& Value) { FTxtRotCenter = Value; }
    int32_t AktCtrlPoint() const { return FAktCtrlPoint; }

protected:
    TFeldTextBasis(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY, TFeldType Kind);
    TFeldTextBasis(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);

private:
    void CreateTextParts();
    // MousePos of the page view in the object's drawing coordinates.
    TGPPointF TextPathPoint(const TGPPointF& MousePos) const;
    void Repaint();

    int32_t FAktCtrlPoint = -2;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    std::unique_ptr<TSchriftInfo> FSchriftInfo;
    QString FText;
    std::unique_ptr<TTextInfo> FTextInfo;
    TGPRectF FTextRect;
    bool FDrawText = true;
    float FTextAbstand = 0;
    std::unique_ptr<TGPGraphicsPath> FTextPath;
    std::unique_ptr<TGPTextCharPaths> FTextChars;
    TGPRectF FTextBounds;
    TGPPointF FTxtRotCenter;
};
