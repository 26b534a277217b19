/*
 * Declares the notes field, a TFeldFlaeche subclass whose settings are plain getter and setter
 * pairs over private fields with in-class defaults. Each either-or choice keeps both alternatives
 * stored: FesteGroesse beside Fest and Relativ, FesterAbstand beside LinienFest and LinienAnzahl.
 * Switching a flag therefore never loses the other value. SplitRect divides the inner rectangle
 * into heading and lines area, and LinienPositionen then works on that lines area. Font, text
 * layout and cached glyph paths are owned parts held by unique_ptr.
 */
#pragma once

// The notes object: a bordered writing field for the printed calendar with
// a heading at its top, left or right side, a title line between heading
// and writing area, and ruled lines by a fixed spacing or a fixed number.

#include "document/feld_flaeche.h"
#include "platform/gdiplus/gp_image_types.h"

#include <QString>

#include <memory>
#include <vector>

// Forward declarations are enough here because these types are used only through pointers and
// references.
class TFontInfo;
class TGPGraphicsPath;
class TGPTextCharPaths;
class TSchriftInfo;
class TTextInfo;

// Stored as int32_t with the default enumerator values 0, 1 and 2.
enum TUberschriftLage : int32_t { ulOben, ulLinks, ulRechts };

class TFeldNotizen : public TFeldFlaeche {
public:
    TFeldNotizen(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // Declared here and defined out of line because a unique_ptr to an incomplete type needs its
    // destructor compiled where TFontInfo, TSchriftInfo, TTextInfo and the path types are
    // complete.
    ~TFeldNotizen() override;

    // Both factories return the new field as its base type, so the caller owns it through
    // TFeldBasis.
    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void ResetTextChars() override;
    void UpdateUsedResources() override;

    // The heading rectangle and the lines area inside the inner rectangle R
    // (H empty without a heading).
    void SplitRect(const TGPRectF& R, TGPRectF& H, TGPRectF& L) const;
    // Where the ruled lines of the lines area L lie; none closer than one
    // unit apart.
    std::vector<float> LinienPositionen(const TGPRectF& L) const;
    // The font in effect: the area's current font or the own one.
    const TFontInfo& TextFont() const;
    // Counterpart of TextFont for the area side; the choice between them follows UseParentFont.
    const TFontInfo& ParentFontInfo() const;

    bool ZeigeUeberschrift() const { return FZeigeUeberschrift; }
    void SetZeigeUeberschrift(bool Value) { FZeigeUeberschrift = Value; }
    TUberschriftLage UeberSchriftLage() const { return FUeberSchriftLage; }
    void SetUeberSchriftLage(TUberschriftLage Value) { FUeberSchriftLage = Value; }
    const QString& Text() const { return FText; }
    // Unlike the other setters this one is not inline, so setting the text may do more than store
    // it.
    void SetText(const QString& Value);
    bool FesteGroesse() const { return FFesteGroesse; }
    void SetFesteGroesse(bool Value) { FFesteGroesse = Value; }
    float Fest() const { return FFest; }
    void SetFest(float Value) { FFest = Value; }
    float Relativ() const { return FRelativ; }
    void SetRelativ(float Value) { FRelativ = Value; }
    float UebHorzAbstand() const { return FUebHorzAbstand; }
    void SetUebHorzAbstand(float Value) { FUebHorzAbstand = Value; }
    float UebVertAbstand() const { return FUebVertAbstand; }
    void SetUebVertAbstand(float Value) { FUebVertAbstand = Value; }
    bool TLAnzeigen() const { return FTLAnzeigen; }
    void SetTLAnzeigen(bool Value) { FTLAnzeigen = Value; }
    float TLDicke() const { return FTLDicke; }
    void SetTLDicke(float Value) { FTLDicke = Value; }
    ARGB TLFarbe() const { return FTLFarbe; }
    void SetTLFarbe(ARGB Value) { FTLFarbe = Value; }
    // Returns a mutable reference from a const method by dereferencing the owned pointer, so
    // FFontInfo must already exist; a null FFontInfo here is undefined behaviour.
    TFontInfo& FontInfo() const { return *FFontInfo; }
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    // Same rule as FontInfo: FSchriftInfo and FTextInfo must be created before these accessors are
    // used.
    TSchriftInfo& SchriftInfo() const { return *FSchriftInfo; }
    TTextInfo& TextInfo() const { return *FTextInfo; }
    bool LinienAnzeigen() const { return FLinienAnzeigen; }
    void SetLinienAnzeigen(bool Value) { FLinienAnzeigen = Value; }
    bool FesterAbstand() const { return FFesterAbstand; }
    void SetFesterAbstand(bool Value) { FFesterAbstand = Value; }
    float LinienFest() const { return FLinienFest; }
    void SetLinienFest(float Value) { FLinienFest = Value; }
    int32_t LinienAnzahl() const { return FLinienAnzahl; }
    void SetLinienAnzahl(int32_t Value) { FLinienAnzahl = Value; }
    float LinienDicke() const { return FLinienDicke; }
    void SetLinienDicke(float Value) { FLinienDicke = Value; }
    ARGB LinienFarbe() const { return FLinienFarbe; }
    void SetLinienFarbe(ARGB Value) { FLinienFarbe = Value; }
    float AbstLinks() const { return FAbstLinks; }
    void SetAbstLinks(float Value) { FAbstLinks = Value; }
    float AbstOben() const { return FAbstOben; }
    void SetAbstOben(float Value) { FAbstOben = Value; }
    float AbstRechts() const { return FAbstRechts; }
    void SetAbstRechts(float Value) { FAbstRechts = Value; }
    float AbstUnten() const { return FAbstUnten; }
    void SetAbstUnten(float Value) { FAbstUnten = Value; }

private:
    // Private so that fields are only built through CreateClone and CreateCopy.
    TFeldNotizen(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void CreateParts();
    void AssignNotizen(const TFeldNotizen& Source);
    void PaintNotizen(TMyGraphics& Graphics, const TGPRectF& Rect);
    void PaintUeberschrift(TMyGraphics& Graphics, const TGPRectF& R, const TGPRectF& H);
    void PaintLinien(TMyGraphics& Graphics, const TGPRectF& L);

    // The defaults below apply to any field that is neither read nor copied.
    bool FZeigeUeberschrift = true;
    TUberschriftLage FUeberSchriftLage = ulOben;
    QString FText;
    bool FFesteGroesse = true;
    // Used when FesteGroesse is true; FRelativ is used otherwise.
    float FFest = 50.0f;
    float FRelativ = 0.1f;
    float FUebHorzAbstand = 0;
    float FUebVertAbstand = 0;
    bool FTLAnzeigen = true;
    float FTLDicke = 2.0f;
    ARGB FTLFarbe = 0xFF808080;
    std::unique_ptr<TFontInfo> FFontInfo;
    // True by default, so a new field follows the area's font until this is cleared.
    bool FUseParentFont = true;
    std::unique_ptr<TSchriftInfo> FSchriftInfo;
    std::unique_ptr<TTextInfo> FTextInfo;
    bool FLinienAnzeigen = true;
    bool FFesterAbstand = true;
    // FLinienFest is used when FFesterAbstand is true, FLinienAnzahl otherwise; the default is 10
    // lines.
    float FLinienFest = 40.0f;
    int32_t FLinienAnzahl = 10;
    float FLinienDicke = 1.0f;
    ARGB FLinienFarbe = 0xFFC0C0C0;
    float FAbstLinks = 0;
    float FAbstOben = 0;
    float FAbstRechts = 0;
    float FAbstUnten = 0;
    // Cached text geometry, kept apart from the settings so it can be rebuilt without touching
    // them.
    std::unique_ptr<TGPGraphicsPath> FTextPath;
    std::unique_ptr<TGPTextCharPaths> FTextChars;
    // Starts as an empty rectangle at the origin.
    TGPRectF FTextBounds{0, 0, 0, 0};
};
