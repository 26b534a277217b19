#pragma once

// The settings calendar objects keep for the parts of their grid that are
// not day contents: fills of header and empty cells, header rows and
// columns, separator lines, the week calendar's rows and columns, grid
// lines and the strings that join several entries of a day; and the list
// of painted day cells by which a date is found under the mouse.

#include "calendar/color_scheme.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TFillInfo;
class TGPPen;
class THandLine;
class TMyGraphics;
class TReader;
class TWriter;

// The day cells of the last paint with their dates, in painting order.
class TZellInfos {
public:
    // The rectangle with position and size rounded.
    void Add(TDateTime Datum, const TGPRectF& ZellRect);
    void Clear() { FItems.clear(); }
    // The date of the first cell that holds the point, 0 when none does.
    TDateTime FindZelle(const TPoint& MousePos) const;
    int32_t Count() const { return int32_t(FItems.size()); }
    TDateTime Datum(int32_t Index) const { return FItems[size_t(Index)].Datum; }
    const TRect& Rect(int32_t Index) const { return FItems[size_t(Index)].Rect; }

private:
    struct TZelle {
        TRect Rect;
        TDateTime Datum;
    };
    std::vector<TZelle> FItems;
};

// A cell filled like the day cell, always with one fill, or by kind of day.
enum TZellenFuellArt : uint8_t { zfaWieTagesfeld, zfaImmer, zfaWieAngegeben };
constexpr int32_t ZellenFuellArtCount = zfaWieAngegeben + 1;

// A header as large as a cell, a percentage, or a fixed size.
enum TKopfGroesse : uint8_t { kgGleich, kgRelativ, kgFest };
constexpr int32_t KopfGroesseCount = kgFest + 1;

// The fill of header cells and cells without a day.
class TZellFuellung {
public:
    TZellFuellung();
    ~TZellFuellung();
    TZellFuellung(const TZellFuellung&) = delete;
    TZellFuellung& operator=(const TZellFuellung&) = delete;

    void Assign(const TZellFuellung& Source);
    // Paints the fill the kind chooses: TagFeldFuellung (the day cell's,
    // may be null), the one fill, or the normal day's fill.
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, TFillInfo* TagFeldFuellung) const;
    // The same, choosing by the kind of day when filled as given.
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, Farbschema::TFillType FillType,
              TFillInfo* TagFeldFuellung) const;
    void UpdateUsedResources();
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TZellenFuellArt FuellArt() const { return FFuellArt; }
    void SetFuellArt(TZellenFuellArt Value) { FFuellArt = Value; }
    TFillInfo& Fuellung() const { return *FFuellung; }
    TFillInfo& FuellungNo() const { return *FFuellungNo; }
    TFillInfo& FuellungSa() const { return *FFuellungSa; }
    TFillInfo& FuellungSo() const { return *FFuellungSo; }
    TFillInfo& FuellungFe() const { return *FFuellungFe; }

private:
    TFillInfo* Gewaehlt(Farbschema::TFillType FillType, TFillInfo* TagFeldFuellung) const;

    TZellenFuellArt FFuellArt = zfaWieTagesfeld;
    std::unique_ptr<TFillInfo> FFuellung;
    std::unique_ptr<TFillInfo> FFuellungNo;
    std::unique_ptr<TFillInfo> FFuellungSa;
    std::unique_ptr<TFillInfo> FFuellungSo;
    std::unique_ptr<TFillInfo> FFuellungFe;
};

class TLinienInfo;

// A separator line: drawn or not, with its own thickness and colour or
// those of the grid.
class TTrennlinie {
public:
    TTrennlinie() = default;
    virtual ~TTrennlinie() = default;
    TTrennlinie(const TTrennlinie&) = delete;
    TTrennlinie& operator=(const TTrennlinie&) = delete;

    void Assign(const TTrennlinie& Source);
    // With the caller's pen, which takes the own thickness and colour;
    // drawn whatever the shown flag says.
    void DrawHorzTrennLinie(TMyGraphics& Graphics, TGPPen& Pen, float X1, float X2, float Y) const;
    void DrawVertTrennLinie(TMyGraphics& Graphics, TGPPen& Pen, float X, float Y1, float Y2) const;
    // Only when shown: the grid line's look, then the own values.
    void DrawHorzTrennLinie(TMyGraphics& Graphics, const TLinienInfo& HGitter, float X1, float X2, float Y) const;
    void DrawVertTrennLinie(TMyGraphics& Graphics, const TLinienInfo& VGitter, float X, float Y1, float Y2) const;
    virtual void Read(TReader& Reader);
    virtual void Write(TWriter& Writer) const;

    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    bool VerwDicke() const { return FVerwDicke; }
    void SetVerwDicke(bool Value) { FVerwDicke = Value; }
    float Dicke() const { return FDicke; }
    void SetDicke(float Value) { FDicke = Value; }
    bool VerwFarbe() const { return FVerwFarbe; }
    void SetVerwFarbe(bool Value) { FVerwFarbe = Value; }
    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value) { FFarbe = Value; }

private:
    void Eigene(TGPPen& Pen) const;

    bool FAnzeigen = true;
    bool FVerwDicke = false;
    float FDicke = 6.0f;
    bool FVerwFarbe = false;
    ARGB FFarbe = 0xFF808080;
};

// A header row or column.
class TKopfZeile {
public:
    explicit TKopfZeile(float Fest);
    virtual ~TKopfZeile();
    TKopfZeile(const TKopfZeile&) = delete;
    TKopfZeile& operator=(const TKopfZeile&) = delete;

    void Assign(const TKopfZeile& Source);
    virtual void Read(TReader& Reader);
    virtual void Write(TWriter& Writer) const;

    TKopfGroesse Groesse() const { return FGroesse; }
    void SetGroesse(TKopfGroesse Value) { FGroesse = Value; }
    float Relativ() const { return FRelativ; }
    void SetRelativ(float Value) { FRelativ = Value; }
    float Fest() const { return FFest; }
    void SetFest(float Value) { FFest = Value; }
    TTrennlinie& Trennlinie() const { return *FTrennlinie; }
    bool TLKurz() const { return FTLKurz; }
    void SetTLKurz(bool Value) { FTLKurz = Value; }
    float AktSize() const { return FAktSize; }
    void SetAktSize(float Value) { FAktSize = Value; }

protected:
    TKopfGroesse FGroesse = kgGleich;
    float FRelativ = 5;
    float FFest;
    std::unique_ptr<TTrennlinie> FTrennlinie;
    bool FTLKurz = false;
    float FAktSize = 0;
};

// A header with grid lines through it and a fill of its own.
class TKopfInfo : public TKopfZeile {
public:
    explicit TKopfInfo(float Fest);
    ~TKopfInfo() override;

    void Assign(const TKopfInfo& Source);
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, TFillInfo* TagFeldFuellung) const;
    // The fill's, when the header is filled.
    void UpdateUsedResources();
    // From file version 13 the header record, then the flags and the fill;
    // older files hold integer sizes and no fill.
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

    bool Gitter() const { return FGitter; }
    void SetGitter(bool Value) { FGitter = Value; }
    bool Fuellen() const { return FFuellen; }
    void SetFuellen(bool Value) { FFuellen = Value; }
    TZellFuellung& Fuellung() const { return *FFuellung; }

private:
    bool FGitter = true;
    bool FFuellen = false;
    std::unique_ptr<TZellFuellung> FFuellung;
};

// A row or column of the week calendar, with the separator after it.
class TSpaZeiInfo : public TTrennlinie {
public:
    explicit TSpaZeiInfo(float Fest);
    ~TSpaZeiInfo() override;

    void Assign(const TSpaZeiInfo& Source);
    void Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, TFillInfo* TagFeldFuellung) const;
    void UpdateUsedResources();
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

    float Fest() const { return FFest; }
    void SetFest(float Value) { FFest = Value; }
    float Relativ() const { return FRelativ; }
    void SetRelativ(float Value) { FRelativ = Value; }
    bool Gitter() const { return FGitter; }
    void SetGitter(bool Value) { FGitter = Value; }
    bool Fuellen() const { return FFuellen; }
    void SetFuellen(bool Value) { FFuellen = Value; }
    TZellFuellung& Fuellung() const { return *FFuellung; }

protected:
    // 0 when not shown, else the fixed size or the share of Groesse.
    void UpdateAktGroesse(bool Zeige, float Groesse);
    void UpdateAktGroesse(bool Zeige, float Einheit, int32_t Anzahl);

    bool FFesteGroesse = true;
    float FFest;
    float FRelativ = 5;
    bool FGitter = true;
    bool FFuellen = false;
    std::unique_ptr<TZellFuellung> FFuellung;
    float FAktGroesse = 0;
};

class TZeilenInfo : public TSpaZeiInfo {
public:
    using TSpaZeiInfo::TSpaZeiInfo;

    void UpdateAktHoehe(bool Zeige, float Height) { UpdateAktGroesse(Zeige, Height); }
    void UpdateAktHoehe(bool Zeige, float ZeHoehe, int32_t Zeilen) { UpdateAktGroesse(Zeige, ZeHoehe, Zeilen); }
    float AktHoehe() const { return FAktGroesse; }
    bool FesteHoehe() const { return FFesteGroesse; }
    void SetFesteHoehe(bool Value) { FFesteGroesse = Value; }
};

class TSpaltenInfo : public TSpaZeiInfo {
public:
    using TSpaZeiInfo::TSpaZeiInfo;

    void UpdateAktBreite(bool Zeige, float Width) { UpdateAktGroesse(Zeige, Width); }
    void UpdateAktBreite(bool Zeige, float SpBreite, int32_t Spalten) { UpdateAktGroesse(Zeige, SpBreite, Spalten); }
    float AktBreite() const { return FAktGroesse; }
    bool FesteBreite() const { return FFesteGroesse; }
    void SetFesteBreite(bool Value) { FFesteGroesse = Value; }
};

// A grid line of a calendar object, straight or hand-drawn.
class TLinienInfo {
public:
    explicit TLinienInfo(bool Anzeigen);
    ~TLinienInfo();
    TLinienInfo(const TLinienInfo&) = delete;
    TLinienInfo& operator=(const TLinienInfo&) = delete;

    void Assign(const TLinienInfo& Source);
    void DrawHorzLine(TMyGraphics& Graphics, const TGPPen& Pen, float Xs, float Xe, float Y) const;
    void DrawVertLine(TMyGraphics& Graphics, const TGPPen& Pen, float X, float Ys, float Ye) const;
    // The hand-drawn look from file version 18.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    float Dicke() const { return FDicke; }
    void SetDicke(float Value) { FDicke = Value; }
    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value) { FFarbe = Value; }
    bool AlsHandLinie() const { return FAlsHandLinie; }
    void SetAlsHandLinie(bool Value) { FAlsHandLinie = Value; }
    THandLine& HandLinie() const { return *FHandLinie; }

private:
    bool FAnzeigen;
    float FDicke = 1.0f;
    ARGB FFarbe = 0xFFC0C0C0;
    bool FAlsHandLinie = false;
    std::unique_ptr<THandLine> FHandLinie;
};

// The strings that join several entries of one day in a text.
class TInfoTrenner {
public:
    void Assign(const TInfoTrenner& Source);
    // The recurring appointments' string from file version 6, the single
    // appointments' one from 10.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    const QString& FeiertageTrenner() const { return FFeiertageTrenner; }
    void SetFeiertageTrenner(const QString& Value) { FFeiertageTrenner = Value; }
    const QString& SondertageTrenner() const { return FSondertageTrenner; }
    void SetSondertageTrenner(const QString& Value) { FSondertageTrenner = Value; }
    const QString& FesttageTrenner() const { return FFesttageTrenner; }
    void SetFesttageTrenner(const QString& Value) { FFesttageTrenner = Value; }
    const QString& ETermineTrenner() const { return FETermineTrenner; }
    void SetETermineTrenner(const QString& Value) { FETermineTrenner = Value; }
    const QString& WTermineTrenner() const { return FWTermineTrenner; }
    void SetWTermineTrenner(const QString& Value) { FWTermineTrenner = Value; }

private:
    // Line feed first, then carriage return.
    QString FFeiertageTrenner = QStringLiteral("\n\r");
    QString FSondertageTrenner = QStringLiteral("\n\r");
    QString FFesttageTrenner = QStringLiteral("; ");
    QString FETermineTrenner = QStringLiteral("; ");
    QString FWTermineTrenner = QStringLiteral("; ");
};
