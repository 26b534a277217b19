#pragma once

// The rich-text object: a formatted text of any length kept as an RTF
// document in the ANSI code page, drawn over the fill and inside the border
// line of the filled base, with a vertical alignment and a spacing on every
// side. Multi-line texts of older layouts become objects of this kind.

#include "document/feld_flaeche.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QByteArray>
#include <QString>

#include <memory>

// One empty paragraph in Arial, 10 points.
extern const QByteArray DefaultMengenText;

class TFeldMengenText : public TFeldFlaeche {
public:
    TFeldMengenText(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // An older text object's multi-line text: Source's place, ID, fill and
    // border, with Text (converted to the ANSI code page) and AlignmentV.
    TFeldMengenText(const TFeldFlaeche& Source, const QString& Text, StringAlignment AlignmentV);
    ~TFeldMengenText() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    QString GetFeldTypeName() const override;
    // Shrinks by the spacing on every side, then by the border line.
    void AdjustInnerRect(TGPRectF& Rect) const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;

    // Fill, border and text into OutRect.
    void PaintText(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // The rectangle the text is laid into for Rect.
    TGPRectF TextRect(const TGPRectF& Rect) const;

    const QByteArray& MengenText() const { return FMengenText; }
    void SetMengenText(const QByteArray& Value) { FMengenText = Value; }
    StringAlignment AlignmentV() const { return FAlignmentV; }
    void SetAlignmentV(StringAlignment Value) { FAlignmentV = Value; }

private:
    TFeldMengenText(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignMengenText(const TFeldMengenText& Source);
    void DrawText(TMyGraphics& Graphics, const TGPRectF& Rect);

    QByteArray FMengenText;
    StringAlignment FAlignmentV = StringAlignmentNear;
};
