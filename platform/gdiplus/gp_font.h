#pragma once

// Font families, fonts and font collections of the GDI+ layer. Windows
// face names ("Arial", "Times New Roman") are resolved to the installed
// metric twins through fontconfig's strong aliases; a name that resolves to
// nothing reports FontFamilyNotFound so that callers can fall back.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TGPGraphics;

enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8
};

// GDI+ measures fonts in the design units of the font file.
struct TGPFontDesignMetrics {
    uint16_t EmHeight = 0;
    uint16_t CellAscent = 0;
    uint16_t CellDescent = 0;
    uint16_t LineSpacing = 0;
};

class TGPFontCollection;

class TGPFontFamily {
public:
    // An empty family (status FontFamilyNotFound until assigned).
    TGPFontFamily();
    explicit TGPFontFamily(const QString& name, const TGPFontCollection* fontCollection = nullptr);
    TGPFontFamily(const TGPFontFamily&) = default;
    TGPFontFamily& operator=(const TGPFontFamily&) = default;

    static const TGPFontFamily* GenericSansSerif();
    static const TGPFontFamily* GenericSerif();
    static const TGPFontFamily* GenericMonospace();

    std::unique_ptr<TGPFontFamily> Clone() const { return std::make_unique<TGPFontFamily>(*this); }

    bool IsAvailable() const { return FStatus == Ok; }
    // The installed family the name resolved to.
    Status GetFamilyName(QString& name) const;
    QString FamilyName() const { return FName; }
    bool IsStyleAvailable(int style) const;

    uint16_t GetEmHeight(int style) const { return DesignMetrics(style).EmHeight; }
    uint16_t GetCellAscent(int style) const { return DesignMetrics(style).CellAscent; }
    uint16_t GetCellDescent(int style) const { return DesignMetrics(style).CellDescent; }
    uint16_t GetLineSpacing(int style) const { return DesignMetrics(style).LineSpacing; }
    TGPFontDesignMetrics DesignMetrics(int style) const;

    // A Qt font of this family with the bold, italic, underline and
    // strike-out bits of style at a pixel size.
    QFont MakeQFont(int style, qreal pixelSize) const;
    // The font file's face for the bold and italic bits of style.
    QRawFont RawFont(int style, qreal pixelSize) const;

    Status GetLastStatus() const { return FStatus; }

    // The installed family for a (Windows) face name, empty when none;
    // answers are kept until ForgetResolvedNames.
    static QString ResolveFamilyName(const QString& name);
    // To be called whenever fonts are added to or removed from the
    // program.
    static void ForgetResolvedNames();
    // Counts the changes of the fonts (the font database's and each
    // ForgetResolvedNames): a family name may stand for other faces once
    // fonts come or go, so whatever was measured in it before is stale.
    static int FontGeneration();

private:
    TGPFontDesignMetrics ReadDesignMetrics(int style) const;

    QString FName;
    Status FStatus = FontFamilyNotFound;
    // The metrics of the four faces, read from the font file on first use
    // (or taken from what another family of the same name read).
    mutable std::array<std::optional<TGPFontDesignMetrics>, 4> FMetrics;
};

// What GDI+ calls a LOGFONT: the face and its GDI attributes; the height is
// minus the em height in device pixels, as GDI+ fills it.
struct TGPLogFont {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 400;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 1;  // DEFAULT_CHARSET
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    QString lfFaceName;
};

class TGPFont {
public:
    TGPFont(const TGPFontFamily* family, float emSize, int style = FontStyleRegular, Unit unit = UnitPoint);
    TGPFont(const QString& familyName, float emSize, int style = FontStyleRegular, Unit unit = UnitPoint,
            const TGPFontCollection* fontCollection = nullptr);
    TGPFont(const TGPFont&) = default;

    std::unique_ptr<TGPFont> Clone() const { return std::make_unique<TGPFont>(*this); }

    bool IsAvailable() const { return FStatus == Ok; }
    Status GetFamily(TGPFontFamily* family) const;
    const TGPFontFamily& Family() const { return FFamily; }
    float GetSize() const { return FSize; }
    int GetStyle() const { return FStyle; }
    Unit GetUnit() const { return FUnit; }

    // Line spacing in pixels at dpi.
    float GetHeight(float dpi) const;
    // Line spacing in the graphics' page units.
    float GetHeight(const TGPGraphics* graphics) const;
    // The em size in pixels at dpi.
    float EmSizeInPixels(float dpi) const;

    // The GDI description of the font; its height is minus the em size in
    // device pixels (at dpi, or on the graphics with its page unit).
    Status GetLogFont(float dpi, TGPLogFont& logFont) const;
    Status GetLogFont(const TGPGraphics* graphics, TGPLogFont& logFont) const;

    Status GetLastStatus() const { return FStatus; }

private:
    Status FillLogFont(float emPixels, TGPLogFont& logFont) const;

    TGPFontFamily FFamily;
    float FSize = 0;
    int FStyle = FontStyleRegular;
    Unit FUnit = UnitPoint;
    Status FStatus = Ok;
};

// Pixels per unit at dpi; world and display count as pixels.
float GPUnitToPixels(Unit unit, float dpi);

class TGPFontCollection {
public:
    virtual ~TGPFontCollection() = default;
    int GetFamilyCount() const { return int(Families().size()); }
    // Up to numSought families; numFound receives how many were given.
    Status GetFamilies(int numSought, TGPFontFamily* gpfamilies, int& numFound) const;
    // The family names, sorted.
    virtual QStringList Families() const = 0;
    bool Contains(const QString& familyName) const;
};

class TGPInstalledFontCollection : public TGPFontCollection {
public:
    QStringList Families() const override;
};

// Fonts added from files or memory; they are registered with Qt, so the
// whole program can use them, until the collection is destroyed.
class TGPPrivateFontCollection : public TGPFontCollection {
public:
    TGPPrivateFontCollection() = default;
    TGPPrivateFontCollection(const TGPPrivateFontCollection&) = delete;
    TGPPrivateFontCollection& operator=(const TGPPrivateFontCollection&) = delete;
    ~TGPPrivateFontCollection() override;

    Status AddFontFile(const QString& filename);
    Status AddMemoryFont(const void* memory, int length);
    QStringList Families() const override;

private:
    Status Register(int id);
    std::vector<int> FFontIds;
};
