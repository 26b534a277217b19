#pragma once

// The barcode object: a one-dimensional barcode of one of nine kinds on
// a solid background, inset by margins, with the human-readable text above
// or below the bars (the EAN kinds draw their digits themselves).

#include "document/feld_basis.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <memory>

class TFontInfo;
class TGPBrush;

enum TBarcodeType : uint8_t { btEAN13, btEAN8, bt2of5N, bt2of5I, btC39N, btC39E, bt128B, bt128C, bt128Auto };
constexpr int BarcodeTypeCount = 9;

class TFeldStrichcode : public TFeldBasis {
public:
    // A new object with an own font taken from Bereich's current font.
    TFeldStrichcode(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldStrichcode() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    QString GetFeldTypeName() const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    bool IsSpecial() const override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;

    // The symbol, its background and its text drawn into OutRect.
    void PaintStrichcode(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // The text that is encoded: Text without spaces (OhneBlanks) and
    // without the characters of OhneTrenner.
    QString CodeText() const;
    // Whether a Code 128 object uses code set C for its code text.
    bool UsesCodeSetC() const;
    // The symbol rectangle of an EAN kind inside OutRect: shrunk by the
    // margins and, with EANNormHoehe, of normal height placed by EANVertLage.
    TGPRectF EANSymbolRect(const TGPRectF& OutRect) const;

    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    TBarcodeType BarcodeType() const { return FBarcodeType; }
    void SetBarcodeType(TBarcodeType Value) { FBarcodeType = Value; }
    bool EANNormHoehe() const { return FEANNormHoehe; }
    void SetEANNormHoehe(bool Value) { FEANNormHoehe = Value; }
    TTextLayout EANVertLage() const { return FEANVertLage; }
    void SetEANVertLage(TTextLayout Value) { FEANVertLage = Value; }
    bool OhneBlanks() const { return FOhneBlanks; }
    void SetOhneBlanks(bool Value) { FOhneBlanks = Value; }
    const QString& OhneTrenner() const { return FOhneTrenner; }
    void SetOhneTrenner(const QString& Value) { FOhneTrenner = Value; }
    float HorzAbstand() const { return FHorzAbstand; }
    void SetHorzAbstand(float Value) { FHorzAbstand = Value; }
    float VertAbstand() const { return FVertAbstand; }
    void SetVertAbstand(float Value) { FVertAbstand = Value; }
    bool TextZeigen() const { return FTextZeigen; }
    void SetTextZeigen(bool Value) { FTextZeigen = Value; }
    bool TextOben() const { return FTextOben; }
    void SetTextOben(bool Value) { FTextOben = Value; }
    float TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(float Value) { FTextAbstand = Value; }
    TAlignment TextHorzAusr() const { return FTextHorzAusr; }
    void SetTextHorzAusr(TAlignment Value) { FTextHorzAusr = Value; }
    uint32_t BarColor() const { return FBarColor; }
    void SetBarColor(uint32_t Value) { FBarColor = Value; }
    uint32_t BackColor() const { return FBackColor; }
    void SetBackColor(uint32_t Value) { FBackColor = Value; }
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    // The own font.
    const TFontInfo& DefinedFont() const { return *FFontInfo; }
    // The own font for editing in place (the font page of the dialog).
    TFontInfo& DefinedFont() { return *FFontInfo; }
    // The current font of the object's area; the own font without area.
    const TFontInfo& ParentFont() const;
    // The font in effect; setting it sets the own font.
    const TFontInfo& TextFont() const;
    void SetTextFont(const TFontInfo& Value);

private:
    TFeldStrichcode(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignStrichcode(const TFeldStrichcode& Source);
    // The kind's drawer on Rect with the code text; the rectangle it gives.
    TGPRectF DrawSymbol(TMyGraphics& Graphics, const TGPBrush* BarBrush, const TGPRectF& Rect,
                        const QString& Code) const;

    QString FText;
    TBarcodeType FBarcodeType = btEAN13;
    bool FEANNormHoehe = true;
    TTextLayout FEANVertLage = tlCenter;
    bool FOhneBlanks = false;
    QString FOhneTrenner;
    float FHorzAbstand = 25.0f;
    float FVertAbstand = 25.0f;
    bool FTextZeigen = true;
    bool FTextOben = false;
    float FTextAbstand = 25.0f;
    TAlignment FTextHorzAusr = taCenter;
    uint32_t FBarColor = 0xFF000000;
    uint32_t FBackColor = 0xFFFFFFFF;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
};
