#pragma once

// The colour scheme of a calendar's day cells: for every month a fill and
// a text colour for whole cells, the four kinds of day cell, empty cells,
// header cells and the month name, and flags that tell which of them
// replace the calendar objects' own colours. The fill toolkit and the
// drawing toolkit have types of the same names, so the scheme's types
// live in their own namespace.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class TFillInfo;
class TMyGraphics;
class TReader;
class TWriter;

namespace Farbschema {

// The kinds of day cell.
enum TFillType : uint8_t { ftNormal, ftSamstag, ftSonntag, ftFeiertag };
constexpr int32_t FillTypeCount = ftFeiertag + 1;

// The messages of a failed import.
inline constexpr const char* SKeinFarbschema = "Die Datei enthält kein gespeichertes Farbschema.";
inline constexpr const char* SNeueresFarbschema =
    "Diese Datei wurde von einer neueren Version\rvon Lumak's Zeitkorb exportiert.";

// The colours of the months, January first.
extern const std::array<ARGB, 12> StandardMonatsFarben;

// The colour with Delta added to red, green and blue, each kept within
// 0..255; always opaque.
ARGB ShiftColor(ARGB Color, int32_t Delta);

// A fill and a text colour.
class TColorInfo {
public:
    // A solid fill of FillColor, switched on.
    TColorInfo(ARGB FillColor, ARGB TextColor);
    TColorInfo(const TColorInfo& Source);
    ~TColorInfo();
    TColorInfo& operator=(const TColorInfo&) = delete;

    void Assign(const TColorInfo& Source);
    // The background becomes the solid FillColor; pattern, structure and
    // the fill's switch stay.
    void Reset(ARGB FillColor, ARGB TextColor);
    void UpdateUsedResources();
    // The fill record (its switch first), then the text colour.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TFillInfo& FillInfo() const { return *FFillInfo; }
    ARGB TextColor() const { return FTextColor; }
    void SetTextColor(ARGB Value) { FTextColor = Value; }

private:
    std::unique_ptr<TFillInfo> FFillInfo;
    ARGB FTextColor;
};

// The colours of one month, derived from its colour.
class TMonthColors {
public:
    // The table's colours of FillColor, with TextColor wherever the text
    // is black by default.
    TMonthColors(ARGB FillColor, ARGB TextColor);
    TMonthColors(const TMonthColors& Source);
    ~TMonthColors();
    TMonthColors& operator=(const TMonthColors&) = delete;

    void Assign(const TMonthColors& Source);
    // Back to the table's colours of FillColor, text black.
    void Reset(ARGB FillColor);
    void UpdateUsedResources();
    // Whole cells, the four day kinds, empty cells, header cells, month
    // name.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TColorInfo& Komplett() const { return *FKomplett; }
    TColorInfo& TagesZellen(TFillType FillType) const { return *FTagesZellen[FillType]; }
    TColorInfo& LeereZellen() const { return *FLeereZellen; }
    TColorInfo& KopfZellen() const { return *FKopfZellen; }
    TColorInfo& MonatsName() const { return *FMonatsName; }

    TFillInfo& FillKomplett() const;
    TFillInfo& FillTagesZelle(TFillType FillType) const;
    TFillInfo& FillLeereZellen() const;
    TFillInfo& FillKopfZellen() const;
    TFillInfo& FillMonatsName() const;
    ARGB TextTagesZelle(TFillType FillType) const { return FTagesZellen[FillType]->TextColor(); }
    ARGB TextKopfZellen() const { return FKopfZellen->TextColor(); }
    ARGB TextMonatsName() const { return FMonatsName->TextColor(); }

private:
    template <typename F>
    void ForEach(F&& Action) const;

    std::unique_ptr<TColorInfo> FKomplett;
    std::array<std::unique_ptr<TColorInfo>, FillTypeCount> FTagesZellen;
    std::unique_ptr<TColorInfo> FLeereZellen;
    std::unique_ptr<TColorInfo> FKopfZellen;
    std::unique_ptr<TColorInfo> FMonatsName;
};

// Twelve months of colours and the flags of what they replace.
class TColorScheme {
public:
    // The months' colours with black text, the default flags, not in use.
    TColorScheme();
    TColorScheme(const TColorScheme& Source);
    ~TColorScheme();
    TColorScheme& operator=(const TColorScheme&) = delete;

    void Assign(const TColorScheme& Source);
    // Every month back to its colour and the flags to their defaults;
    // UseScheme stays.
    void Reset();
    // One month (1..12) back to its colour; the flags stay.
    void Reset(int32_t Monat);
    // The structures of the fills in use, when the scheme is.
    void UpdateUsedResources();
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The colour-scheme file: magic, format version, file version, record.
    // Export replaces the file only after a complete write.
    void DoExport(const QString& Filename) const;
    // False with ErrorMsg set when the file holds no scheme, comes from a
    // newer program or cannot be read; the scheme then stays as it was. A
    // file that cannot be opened raises.
    bool DoImport(const QString& Filename, QString& ErrorMsg);

    // The kind of a day cell: a highlighted day of the drawn month is a
    // holiday when holiday fills are used, else its weekday decides
    // (NormWoTag 0 = Monday).
    TFillType TagesZellenTyp(int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr, bool ImMonat) const;

    // Paint the month's fill into FillRect when the scheme is in use, the
    // flag is set and Monat is 1..12; otherwise nothing.
    void FillKomplett(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const;
    void FillLeereZellen(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const;
    void FillKopfZellen(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const;
    void FillMonatsName(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const;
    // The fill of a day cell of the month Monat, which the caller paints;
    // null when the scheme does not fill it.
    TFillInfo* FillTagesZelle(TDateTime Datum, int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr) const;
    bool MustFillLeereZellen(int32_t Monat) const;
    // Text colours; 0 keeps the object's own colour. The day cell's kind
    // comes from the caller's holiday flag alone.
    ARGB TextTagesZelle(int32_t Monat, int32_t NormWoTag, bool Feiertag) const;
    ARGB TextKopfZellen(int32_t Monat) const;
    ARGB TextMonatsName(int32_t Monat) const;

    bool UseScheme() const { return FUseScheme; }
    void SetUseScheme(bool Value) { FUseScheme = Value; }
    // Month 1..12.
    TMonthColors& MonthColors(int32_t Monat) const { return *FMonthColors[size_t(Monat - 1)]; }

    bool UseKomplFill() const { return FUseKomplFill; }
    void SetUseKomplFill(bool Value) { FUseKomplFill = Value; }
    bool UseKomplText() const { return FUseKomplText; }
    void SetUseKomplText(bool Value) { FUseKomplText = Value; }
    bool UseTagesFill(TFillType FillType) const { return FUseTagesFill[FillType]; }
    void SetUseTagesFill(TFillType FillType, bool Value) { FUseTagesFill[FillType] = Value; }
    bool UseTagesText(TFillType FillType) const { return FUseTagesText[FillType]; }
    void SetUseTagesText(TFillType FillType, bool Value) { FUseTagesText[FillType] = Value; }
    bool UseLeereZFill() const { return FUseLeereZFill; }
    void SetUseLeereZFill(bool Value) { FUseLeereZFill = Value; }
    bool UseLeereZText() const { return FUseLeereZText; }
    void SetUseLeereZText(bool Value) { FUseLeereZText = Value; }
    bool UseKopfZFill() const { return FUseKopfZFill; }
    void SetUseKopfZFill(bool Value) { FUseKopfZFill = Value; }
    bool UseKopfZText() const { return FUseKopfZText; }
    void SetUseKopfZText(bool Value) { FUseKopfZText = Value; }
    bool UseMonatsNFill() const { return FUseMonatsNFill; }
    void SetUseMonatsNFill(bool Value) { FUseMonatsNFill = Value; }
    bool UseMonatsNText() const { return FUseMonatsNText; }
    void SetUseMonatsNText(bool Value) { FUseMonatsNText = Value; }

private:
    void ResetFlags();
    // The month's colours when the scheme is in use and Monat is 1..12.
    const TMonthColors* Aktiv(int32_t Monat) const;

    bool FUseScheme = false;
    std::array<std::unique_ptr<TMonthColors>, 12> FMonthColors;
    bool FUseKomplFill = false;
    bool FUseKomplText = false;
    std::array<bool, FillTypeCount> FUseTagesFill{};
    std::array<bool, FillTypeCount> FUseTagesText{};
    bool FUseLeereZFill = false;
    bool FUseLeereZText = false;
    bool FUseKopfZFill = true;
    bool FUseKopfZText = true;
    bool FUseMonatsNFill = false;
    bool FUseMonatsNText = true;
};

}  // namespace Farbschema
