#pragma once

// The notes and pictures a calendar object keeps for single dates, each
// list sorted by day (the time of day does not count); a day may hold
// several entries, of which a search finds the first.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/font_styles.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBildInfos;
class TFillInfo;
class TGPFontInfo;
class TMyGraphics;
class TReader;
class TStringList;
class TWriter;

// A note: its text with its own font overrides and a fill.
class TNotizInfo : public TObject {
public:
    // Dated today, with a random very bright fill that is switched off.
    TNotizInfo();
    explicit TNotizInfo(TReader& Reader);
    explicit TNotizInfo(const TNotizInfo& Source);
    ~TNotizInfo() override;
    TNotizInfo& operator=(const TNotizInfo&) = delete;

    void Assign(const TNotizInfo& Source);
    // The note's fill into the rectangle; nothing when it is off.
    void FillCellPart(TMyGraphics& Graphics, const TGPRectF& InhRect) const;
    // The text in FontInfo with the own overrides, turned by -Angle degrees
    // in the bounds of OutRect turned about its centre.
    void PaintText(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& OutRect,
                   StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle) const;
    // "date: first line of the text".
    QString ListText() const;
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TDateTime Datum() const { return FDatum; }
    void SetDatum(TDateTime Value) { FDatum = Value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    bool SArtEigen() const { return FSArtEigen; }
    void SetSArtEigen(bool Value) { FSArtEigen = Value; }
    const QString& SArt() const { return FSArt; }
    void SetSArt(const QString& Value) { FSArt = Value; }
    bool SGroesseEigen() const { return FSGroesseEigen; }
    void SetSGroesseEigen(bool Value) { FSGroesseEigen = Value; }
    float SGroesse() const { return FSGroesse; }
    void SetSGroesse(float Value) { FSGroesse = Value; }
    bool SStyleEigen() const { return FSStyleEigen; }
    void SetSStyleEigen(bool Value) { FSStyleEigen = Value; }
    TFontStyles SStyle() const { return FSStyle; }
    void SetSStyle(TFontStyles Value) { FSStyle = Value; }
    bool SFarbeEigen() const { return FSFarbeEigen; }
    void SetSFarbeEigen(bool Value) { FSFarbeEigen = Value; }
    ARGB SFarbe() const { return FSFarbe; }
    void SetSFarbe(ARGB Value) { FSFarbe = Value; }
    TFillInfo& Fuellung() const { return *FFuellung; }

private:
    TDateTime FDatum;
    QString FText;
    bool FSArtEigen = false;
    QString FSArt = QStringLiteral("Arial");
    bool FSGroesseEigen = false;
    float FSGroesse = 10;
    bool FSStyleEigen = false;
    TFontStyles FSStyle;
    bool FSFarbeEigen = false;
    ARGB FSFarbe = 0xFF0000FF;
    std::unique_ptr<TFillInfo> FFuellung;
};

// A picture of a date with its caption.
class TTagBildInfo : public TObject {
public:
    // Dated today, without a picture.
    TTagBildInfo();
    explicit TTagBildInfo(TReader& Reader);
    explicit TTagBildInfo(const TTagBildInfo& Source);
    ~TTagBildInfo() override;
    TTagBildInfo& operator=(const TTagBildInfo&) = delete;

    void Assign(const TTagBildInfo& Source);
    // "date: caption", or the date alone.
    QString ListText() const;
    // The picture record is read at the layout version being read, with
    // its vignette, its picture kept in the picture store.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TDateTime Datum() const { return FDatum; }
    void SetDatum(TDateTime Value) { FDatum = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    TBildInfos& BildInfo() const { return *FBildInfo; }

private:
    TDateTime FDatum;
    QString FName;
    std::unique_ptr<TBildInfos> FBildInfo;
};

// A list of dated entries, sorted by day, owning its entries.
template <typename T>
class TTagesListe {
public:
    void Assign(const TTagesListe& Source);
    // At its place by day, after the entries of the same day.
    T* Add(std::unique_ptr<T> Eintrag);
    void Delete(const T* Eintrag);
    // After the entry's date changed: takes it out and puts it back at the
    // place of its new day, so that a search by day finds it there.
    void Umsortieren(const T* Eintrag);
    // Another entry than Ausser on the day of Datum, null when none.
    T* FindAnderen(TDateTime Datum, const T* Ausser) const;
    // Removes every entry dated before today.
    void DelOld();
    bool HatAlteDaten() const;
    // The first entry of the day of Datum, null when there is none.
    T* Find(TDateTime Datum) const;
    void FillStrings(TStringList& Strings) const;
    int32_t Count() const { return int32_t(FItems.size()); }
    T& Items(int32_t Index) const { return *FItems[size_t(Index)]; }
    // A count, then the entries in list order.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    std::vector<std::unique_ptr<T>> FItems;
};

class TNotizen : public TTagesListe<TNotizInfo> {
public:
    TNotizInfo* AddNotiz(std::unique_ptr<TNotizInfo> Notiz) { return Add(std::move(Notiz)); }
    void DelNotiz(const TNotizInfo* Notiz) { Delete(Notiz); }
    void DelOldNotizen() { DelOld(); }
    TNotizInfo* FindNotiz(TDateTime Datum) const { return Find(Datum); }
    // Empty when the date has no note.
    QString GetNotizText(uint16_t Tag, uint16_t Monat, uint16_t Jahr) const;
    void FillCellPart(TMyGraphics& Graphics, const TGPRectF& InhRect, TDateTime Datum) const;
    void PaintText(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& OutRect,
                   StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle, uint16_t Tag, uint16_t Monat,
                   uint16_t Jahr) const;
};

class TTagBilder : public TTagesListe<TTagBildInfo> {
public:
    TTagBildInfo* AddBild(std::unique_ptr<TTagBildInfo> Bild) { return Add(std::move(Bild)); }
    void DelBild(const TTagBildInfo* Bild) { Delete(Bild); }
    void DelOldBilder() { DelOld(); }
    TTagBildInfo* FindBild(TDateTime Datum) const { return Find(Datum); }
    // The picture of the date, else (ZusTag not 0) that of day ZusTag of
    // the same month, else null.
    TBildInfos* GetBildInfo(uint16_t Tag, uint16_t Monat, uint16_t Jahr, uint16_t ZusTag) const;
};
