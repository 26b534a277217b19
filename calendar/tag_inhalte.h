#pragma once

// The settings of the contents of a day cell: for each kind of content
// whether it shows, the part of the cell's unit grid it takes, its font,
// its colours and styles by kind of day, its alignment and angle, four
// frame lines and four fills by kind of day; and the rules that choose a
// content's fill, font and colour for a date.

#include "calendar/color_scheme.h"
#include "calendar_data/sternzeichen.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "drawing/gp_rects.h"
#include "platform/vcl/font_styles.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class TFillInfo;
class TGPFontInfo;
class TReader;
class TStringList;
class TWriter;

// The contents of a calendar object's day cell.
enum TTagInhalt : uint8_t {
    tiKomplett,
    tiDatum,
    tiWoTag,
    tiFeiertag,
    tiSondertag,
    tiFesttag,
    tiKalWoche,
    tiJahresTag,
    tiMPhasen,
    tiMPhasenZeit,
    tiMAufUnter,
    tiSAufUnter,
    tiWTermin,
    tiETermin,
    tiSZeichen,
    tiNotiz,
    tiBild,
    tiFesttagBild,
    tiZTermin,
    tiFeierBild,
    tiSonderBild,
    tiNamenstag,
};
constexpr int32_t TagInhaltCount = tiNamenstag + 1;

// The contents of a week calendar's day cell.
enum TWKInhalt : uint8_t {
    wkiKomplett,
    wkiDatum,
    wkiWoTag,
    wkiMonat,
    wkiFeiertag,
    wkiSondertag,
    wkiFesttag,
    wkiKalWoche,
    wkiJahresTag,
    wkiMPhasen,
    wkiMPhasenZeit,
    wkiMAufUnter,
    wkiSAufUnter,
    wkiTermine,
    wkiFuellungSa,
    wkiFuellungSo,
    wkiFuellungFe,
    wkiZTermine,
    wkiNamenstag,
};
constexpr int32_t WKInhaltCount = wkiNamenstag + 1;

// Display names by ordinal.
extern const std::array<const char*, TagInhaltCount> TagInhaltNamen;
extern const std::array<const char*, WKInhaltCount> WKInhaltNamen;

// The ordinals in the order lists show them: each picture kind follows its
// text kind.
inline constexpr std::array<TTagInhalt, TagInhaltCount> TagInhaltReihenfolge = {
    tiKomplett,    tiDatum,     tiWoTag,   tiFeiertag, tiFeierBild, tiSondertag,   tiSonderBild, tiFesttag,
    tiFesttagBild, tiNamenstag, tiWTermin, tiZTermin,  tiETermin,   tiKalWoche,    tiJahresTag,  tiNotiz,
    tiBild,        tiMPhasen,   tiMPhasenZeit, tiMAufUnter, tiSAufUnter, tiSZeichen};
inline constexpr std::array<TWKInhalt, WKInhaltCount> WKInhaltReihenfolge = {
    wkiKomplett,  wkiDatum,     wkiWoTag,     wkiKalWoche,    wkiMonat,     wkiJahresTag, wkiFeiertag,
    wkiSondertag, wkiFesttag,   wkiNamenstag, wkiTermine,     wkiZTermine,  wkiMPhasen,   wkiMPhasenZeit,
    wkiMAufUnter, wkiSAufUnter, wkiFuellungSa, wkiFuellungSo, wkiFuellungFe};

// The list position of a kind in display order, -1 when absent.
constexpr int32_t TagInhaltListPos(TTagInhalt Inhalt)
{
    for (int32_t i = 0; i < TagInhaltCount; ++i)
        if (TagInhaltReihenfolge[size_t(i)] == Inhalt)
            return i;
    return -1;
}
constexpr int32_t WKInhaltListPos(TWKInhalt Inhalt)
{
    for (int32_t i = 0; i < WKInhaltCount; ++i)
        if (WKInhaltReihenfolge[size_t(i)] == Inhalt)
            return i;
    return -1;
}

// The list positions the property pages address their rows by.
inline constexpr int32_t LPWoTag = TagInhaltListPos(tiWoTag);
inline constexpr int32_t LPFeiertag = TagInhaltListPos(tiFeiertag);
inline constexpr int32_t LPFeierBild = TagInhaltListPos(tiFeierBild);
inline constexpr int32_t LPSondertag = TagInhaltListPos(tiSondertag);
inline constexpr int32_t LPSonderBild = TagInhaltListPos(tiSonderBild);
inline constexpr int32_t LPFesttag = TagInhaltListPos(tiFesttag);
inline constexpr int32_t LPFesttagBild = TagInhaltListPos(tiFesttagBild);
inline constexpr int32_t LPNamenstag = TagInhaltListPos(tiNamenstag);
inline constexpr int32_t LPWTermin = TagInhaltListPos(tiWTermin);
inline constexpr int32_t LPZTermin = TagInhaltListPos(tiZTermin);
inline constexpr int32_t LPETermin = TagInhaltListPos(tiETermin);
inline constexpr int32_t LPKalWoche = TagInhaltListPos(tiKalWoche);
inline constexpr int32_t LPJahresTag = TagInhaltListPos(tiJahresTag);
inline constexpr int32_t LPNotiz = TagInhaltListPos(tiNotiz);
inline constexpr int32_t LPBild = TagInhaltListPos(tiBild);
inline constexpr int32_t LPMPhasen = TagInhaltListPos(tiMPhasen);
inline constexpr int32_t LPMPhasenZeit = TagInhaltListPos(tiMPhasenZeit);
inline constexpr int32_t LPMAufUnter = TagInhaltListPos(tiMAufUnter);
inline constexpr int32_t LPSAufUnter = TagInhaltListPos(tiSAufUnter);
inline constexpr int32_t LPSZeichen = TagInhaltListPos(tiSZeichen);
inline constexpr int32_t LPWKTermine = WKInhaltListPos(wkiTermine);

// Adds the display names in display order to Items.
void FillTagInhalte(TStringList& Items);
void FillWKInhalte(TStringList& Items);

// The unit rectangle of a content: first column, first row, last column,
// last row, the last ones included.
struct TZellBereich {
    int32_t Left = 3;
    int32_t Top = 3;
    int32_t Right = 3;
    int32_t Bottom = 3;
    bool operator==(const TZellBereich&) const = default;
};

// The frame lines of a content's part that TTagInhaltInfo::SetLage switches
// on, by bit.
constexpr int32_t LinieLinks = 1;
constexpr int32_t LinieOben = 2;
constexpr int32_t LinieRechts = 4;
constexpr int32_t LinieUnten = 8;

// One frame line along an edge of a content's part.
class TRahmenLinie {
public:
    void Assign(const TRahmenLinie& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    bool Zeigen() const { return FZeigen; }
    void SetZeigen(bool Value) { FZeigen = Value; }
    float Dicke() const { return FDicke; }
    void SetDicke(float Value) { FDicke = Value; }
    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value) { FFarbe = Value; }

private:
    bool FZeigen = false;
    float FDicke = 1.0f;
    ARGB FFarbe = 0xFF808080;
};

// One fill of a content's part, switched off at the start.
class TTagFuellung {
public:
    explicit TTagFuellung(ARGB Color);
    ~TTagFuellung();
    TTagFuellung(const TTagFuellung&) = delete;
    TTagFuellung& operator=(const TTagFuellung&) = delete;

    void Assign(const TTagFuellung& Source);
    // The fill record from file version 13; older files hold the switch
    // and a class-library colour.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TFillInfo& Fuellung() const { return *FFuellung; }
    bool Verwenden() const;
    void SetVerwenden(bool Value);

private:
    std::unique_ptr<TFillInfo> FFuellung;
};

// The settings of one content kind.
class TTagInhaltInfo {
public:
    TTagInhaltInfo();
    ~TTagInhaltInfo();
    TTagInhaltInfo(const TTagInhaltInfo&) = delete;
    TTagInhaltInfo& operator=(const TTagInhaltInfo&) = delete;

    void Assign(const TTagInhaltInfo& Source);
    // Whether the content shows, and the unit rectangle it takes.
    void SetLage(bool Anzeigen, const TZellBereich& Zelle);
    // Also the alignments, angle 0 and the frame lines by the bits of
    // Linien.
    void SetLage(bool Anzeigen, const TZellBereich& Zelle, StringAlignment AlignH, StringAlignment AlignV,
                 int32_t Linien);
    // The normal fill when it is used, else null.
    TFillInfo* GetFuellung() const;
    void SternZchnInclude(TSZAnzObjekt Objekt);
    void SternZchnExclude(TSZAnzObjekt Objekt);
    bool SternZchnContains(TSZAnzObjekt Objekt) const { return FSternzeichen.Contains(Objekt); }

    // The font and text colour of the content on a date. FontInfo comes
    // in as the calendar object's text font and takes the own family, size,
    // style and colour; a highlighted holiday, special day or festival takes
    // the holiday style and colour where own, a Saturday or Sunday that is
    // not highlighted the weekend ones; Farbe, when not 0, replaces the
    // colour. True when the day counts as highlighted.
    bool SchriftFuerTag(TGPFontInfo& FontInfo, int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                        ARGB Farbe = 0) const;

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    const TZellBereich& Zelle() const { return FZelle; }
    void SetZelle(const TZellBereich& Value) { FZelle = Value; }
    bool SArtEigen() const { return FSArtEigen; }
    void SetSArtEigen(bool Value) { FSArtEigen = Value; }
    const QString& SArt() const { return FSArt; }
    void SetSArt(const QString& Value) { FSArt = Value; }
    bool SGroesseEigen() const { return FSGroesseEigen; }
    void SetSGroesseEigen(bool Value) { FSGroesseEigen = Value; }
    float SGroesse() const { return FSGroesse; }
    void SetSGroesse(float Value) { FSGroesse = Value; }
    // Styles and colours by kind of day: normal, Saturday, Sunday,
    // highlighted holiday.
    bool SStyleEigen(Farbschema::TFillType Art) const { return FSStyleEigen[Art]; }
    void SetSStyleEigen(Farbschema::TFillType Art, bool Value) { FSStyleEigen[Art] = Value; }
    TFontStyles SStyle(Farbschema::TFillType Art) const { return FSStyle[Art]; }
    void SetSStyle(Farbschema::TFillType Art, TFontStyles Value) { FSStyle[Art] = Value; }
    bool SFarbeEigen(Farbschema::TFillType Art) const { return FSFarbeEigen[Art]; }
    void SetSFarbeEigen(Farbschema::TFillType Art, bool Value) { FSFarbeEigen[Art] = Value; }
    ARGB SFarbe(Farbschema::TFillType Art) const { return FSFarbe[Art]; }
    void SetSFarbe(Farbschema::TFillType Art, ARGB Value) { FSFarbe[Art] = Value; }
    StringAlignment AlignmentH() const { return FAlignmentH; }
    void SetAlignmentH(StringAlignment Value) { FAlignmentH = Value; }
    StringAlignment AlignmentV() const { return FAlignmentV; }
    void SetAlignmentV(StringAlignment Value) { FAlignmentV = Value; }
    TRectAlign BildHAlign() const { return TRectAlign(FAlignmentH); }
    void SetBildHAlign(TRectAlign Value) { FAlignmentH = StringAlignment(Value); }
    TRectAlign BildVAlign() const { return TRectAlign(FAlignmentV); }
    void SetBildVAlign(TRectAlign Value) { FAlignmentV = StringAlignment(Value); }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    TRahmenLinie& LinieLinks() const { return *FLinieLinks; }
    TRahmenLinie& LinieOben() const { return *FLinieOben; }
    TRahmenLinie& LinieRechts() const { return *FLinieRechts; }
    TRahmenLinie& LinieUnten() const { return *FLinieUnten; }
    TTagFuellung& Fuellung(Farbschema::TFillType Art) const { return *FFuellung[Art]; }
    TTagFuellung& FuellungNo() const { return Fuellung(Farbschema::ftNormal); }
    TTagFuellung& FuellungSa() const { return Fuellung(Farbschema::ftSamstag); }
    TTagFuellung& FuellungSo() const { return Fuellung(Farbschema::ftSonntag); }
    TTagFuellung& FuellungFe() const { return Fuellung(Farbschema::ftFeiertag); }
    TSZAnzeige Sternzeichen() const { return FSternzeichen; }
    void SetSternzeichen(TSZAnzeige Value) { FSternzeichen = Value; }
    bool KeinTerminText() const { return FKeinTerminText; }
    void SetKeinTerminText(bool Value) { FKeinTerminText = Value; }

    // The own colours of the four kinds of day, all switched on.
    void SetEigeneFarben(ARGB Normal, ARGB Samstag, ARGB Sonntag, ARGB Feiertag);
    void SetEigeneFarbe(Farbschema::TFillType Art, ARGB Farbe);

private:
    static constexpr size_t Arten = Farbschema::FillTypeCount;

    bool FAnzeigen = false;
    TZellBereich FZelle;
    bool FSArtEigen = false;
    QString FSArt;
    bool FSGroesseEigen = false;
    float FSGroesse = 10.0f;
    std::array<bool, Arten> FSStyleEigen{};
    std::array<TFontStyles, Arten> FSStyle{};
    std::array<bool, Arten> FSFarbeEigen{};
    std::array<ARGB, Arten> FSFarbe{0xFF000000, 0xFF808000, 0xFFFF0000, 0xFFFF0000};
    StringAlignment FAlignmentH = StringAlignmentCenter;
    StringAlignment FAlignmentV = StringAlignmentCenter;
    float FAngle = 0;
    std::unique_ptr<TRahmenLinie> FLinieLinks;
    std::unique_ptr<TRahmenLinie> FLinieOben;
    std::unique_ptr<TRahmenLinie> FLinieRechts;
    std::unique_ptr<TRahmenLinie> FLinieUnten;
    std::array<std::unique_ptr<TTagFuellung>, Arten> FFuellung;
    TSZAnzeige FSternzeichen;
    bool FKeinTerminText = false;
};

// The 22 content settings of a calendar object.
class TTagInhaltInfos {
public:
    TTagInhaltInfos();
    ~TTagInhaltInfos();
    TTagInhaltInfos(const TTagInhaltInfos&) = delete;
    TTagInhaltInfos& operator=(const TTagInhaltInfos&) = delete;

    void Assign(const TTagInhaltInfos& Source);
    TTagInhaltInfo& Items(TTagInhalt Inhalt) const { return *FInfos[Inhalt]; }

    // The kind of day: a highlighted day when Feiertage asks for it, else
    // Saturday, Sunday or a normal day by NormWoTag (0 = Monday).
    static Farbschema::TFillType GetFillType(int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                             bool Feiertage);
    // The fill of a content on a kind of day: the kind's fill when used,
    // else the normal fill when used, else null; NurNormal always the
    // normal one.
    TFillInfo* GetFillInfo(Farbschema::TFillType FillType, TTagInhalt Inhalt, bool NurNormal) const;
    // The same for a date; holidays count only when the content's holiday
    // fill is used.
    TFillInfo* GetFillInfo(int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr, TTagInhalt Inhalt,
                           bool NurNormal) const;

    // The items the file version holds, in order, without a count.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    std::array<std::unique_ptr<TTagInhaltInfo>, TagInhaltCount> FInfos;
};

// The 19 content settings of a week calendar's day cell.
class TWKInhaltInfos {
public:
    TWKInhaltInfos();
    ~TWKInhaltInfos();
    TWKInhaltInfos(const TWKInhaltInfos&) = delete;
    TWKInhaltInfos& operator=(const TWKInhaltInfos&) = delete;

    void Assign(const TWKInhaltInfos& Source);
    TTagInhaltInfo& Items(TWKInhalt Inhalt) const { return *FInfos[Inhalt]; }

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    std::array<std::unique_ptr<TTagInhaltInfo>, WKInhaltCount> FInfos;
};
