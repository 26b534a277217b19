#pragma once

#include "calendar_data/feiertag_kinds.h"
#include "calendar_data/staaten.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TFeiertagInfo;
class TFillInfo;
class TLayoutFeiertage;
class TLHFeiertagInfo;
class TMyGraphics;
class TStringList;

// One country's share of a resolved holiday, as one place of the layout's
// selection shows it: the name, the country and region, and the fill of
// its part of the day cell (the place's, not owned).
class TNatFeiertag : public TObject {
public:
    // The share of a general special day: its text, no country, no fill.
    explicit TNatFeiertag(const TFeiertagInfo& FeiertagInfo);
    // The share of a place of the selection.
    TNatFeiertag(const TLHFeiertagInfo& LHFeiertag, const TFeiertagInfo& FeiertagInfo);

    const QString& NatName() const { return FNatName; }
    TStaat Staat() const { return FStaat; }
    TOrgEinheit OEFeier() const { return FOEFeier; }
    TOrgEinheiten OrgEinh() const { return FOrgEinh; }
    TFillInfo* Fuellung() const { return FFuellung; }
    bool NurOrgEinh() const { return FNurOrgEinh; }
    bool AndereOE() const { return FAndereOE; }

    // Fills the rectangle with the share's fill; nothing without one.
    void FillCell(TMyGraphics& Graphics, const TGPRectF& OutRect) const;

private:
    QString FNatName;
    TStaat FStaat = st_XY;
    TOrgEinheit FOEFeier = OE_XY;
    TOrgEinheiten FOrgEinh;
    TFillInfo* FFuellung = nullptr;
    bool FNurOrgEinh = false;
    bool FAndereOE = false;
};

// Collects per country the regions chosen by places in which a holiday
// holds and the other regions in which it holds, for region texts and
// legend keys.
class TNatOEFeiertage {
public:
    void AddNew(TStaat Staat, TOrgEinheit OEFeier, TOrgEinheiten OrgEinh);
    void Add(TStaat Staat, TOrgEinheit OEFeier, TOrgEinheiten OrgEinh);
    void AddSonstige(TStaat Staat, TOrgEinheit OEFeier, TOrgEinheiten OrgEinh);
    // The keys of every country's chosen regions.
    void GetKuerzel(std::vector<uint32_t>& Kuerzel) const;
    // "abbreviation = name" of the country's other regions less the chosen
    // ones; the country's record is used up.
    QString GetOEText(TStaat Staat);
    // The chosen regions' abbreviations (IstFrei, when there are other
    // regions too) or the other regions' ones; the record is used up.
    QString GetOEText(TStaat Staat, bool IstFrei);
    // One text of other regions per place's country, in place order, with
    // the place's fill of other regions as object when it shows them.
    void GetSonstige(TStringList& Sonstige, const TLayoutFeiertage& LayoutFeiertage);

private:
    struct TEintrag {
        TStaat Staat;
        TOrgEinheiten Gewaehlt;
        TOrgEinheiten Andere;
    };
    TEintrag* Finde(TStaat Staat);
    void Entferne(TStaat Staat);

    // Sorted by country, at most one per country.
    std::vector<TEintrag> FEintraege;
};

// A holiday or special day of one day as the selection shows it: the
// holidays of the same kind (user holidays: of the same name) that several
// countries share are one entry with a share per country.
class TFTHFeiertag : public TObject {
public:
    // An empty entry (a search key).
    TFTHFeiertag() = default;
    explicit TFTHFeiertag(TFeiertagInfo* FeiertagInfo);

    uint16_t Tag() const { return FTag; }
    uint16_t Monat() const { return FMonat; }
    bool Sondertag() const { return FSondertag; }
    TFeiertag Feiertag() const { return FFeiertag; }
    const QString& Name() const { return FName; }
    bool IstFrei() const { return FIstFrei; }
    void SetIstFrei(bool Value) { FIstFrei = Value; }
    TFeiertagInfo* FTInfo() const { return FFTInfo; }
    int Count() const { return static_cast<int>(FInfos.size()); }
    const TNatFeiertag& Infos(int Index) const { return *FInfos[size_t(Index)]; }

    void AddNatFeiertag(const TFeiertagInfo& FeiertagInfo);
    void AddNatFeiertag(const TLHFeiertagInfo& LHFeiertag, const TFeiertagInfo& FeiertagInfo);

    // The display text by the selection's kind: several countries, several
    // regions, both or neither.
    QString GetText(bool MultiNat, bool MultiOE, bool ZeigeOrgEinh) const;
    // Appends every share.
    void GetFillInfos(std::vector<const TNatFeiertag*>& FillInfos) const;
    // Appends the legend keys (country and region) of the entry.
    void GetKuerzel(std::vector<uint32_t>& Kuerzel, bool MultiNat, bool MultiOE) const;
    void GetSonstige(TNatOEFeiertage& NatOE) const;

    // Month, day, holidays before special days, kind; user holidays by
    // name, ignoring case.
    static int Vergleiche(const TFTHFeiertag& A, const TFTHFeiertag& B);

private:
    friend class TFTHFeiertage;
    uint16_t FTag = 0;
    uint16_t FMonat = 0;
    bool FSondertag = false;
    TFeiertag FFeiertag{};
    QString FName;
    bool FIstFrei = false;
    TFeiertagInfo* FFTInfo = nullptr;
    std::vector<std::unique_ptr<TNatFeiertag>> FInfos;
};

// The holidays and special days that the current layout's selection shows,
// resolved per year. The year last resolved is the current one; a range of
// days asks each day in its own year, whose resolution is kept beside the
// current one until the next rebuild.
class TFTHFeiertage : public TObject {
public:
    TFTHFeiertage();
    ~TFTHFeiertage() override;

    uint16_t AktJahr() const { return FJahr; }
    // Counts the rebuilds that dropped resolutions: marks computed with an
    // older count are stale.
    uint32_t Revision() const { return FRevision; }
    // The entries of the current year in entry order.
    int Count() const;
    const TFTHFeiertag& Items(int Index) const;

    // Resolves Jahr for the selection: nothing when Jahr is resolved and
    // not Immer; Immer drops every resolution and computes the holiday
    // list's dates anew.
    void Update(const TLayoutFeiertage& LayoutFeiertage, uint16_t Jahr, bool Immer);
    // Drops every resolution, which points into the holiday list, when the
    // list changes; the current year is resolved again when next asked.
    void Verwerfen();

    // For colour and highlighting: the day's first entry with a text, a
    // later highlighted one before a plain one.
    TFeiertagInfo* GetFeiertagInfo(uint16_t Tag, uint16_t Monat) const;
    TFeiertagInfo* GetSondertagInfo(uint16_t Tag, uint16_t Monat) const;
    // The day's first entry of that country that holds in the region.
    TFeiertagInfo* GetFeiertagInfo(TStaat Staat, TOrgEinheit OrgEinheit, uint16_t Tag, uint16_t Monat) const;
    TFeiertagInfo* GetSondertagInfo(TStaat Staat, TOrgEinheit OrgEinheit, uint16_t Tag, uint16_t Monat) const;
    QString GetFeiertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner) const;
    QString GetSondertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner) const;
    // The day cell in one strip per share: stacked when higher than wide,
    // else side by side.
    void FillFeiertag(TMyGraphics& Graphics, const TGPRectF& InhRect, uint16_t Tag, uint16_t Monat) const;
    void FillSondertag(TMyGraphics& Graphics, const TGPRectF& InhRect, uint16_t Tag, uint16_t Monat) const;
    // Appends a line per entry (Zusammen: per day) of the period, each day
    // in its own year: "d." or "dd." (AuchMonat: and the month), a blank,
    // the text.
    void FuelleListe(TStringList& Strings, TDateTime VonDatum, TDateTime BisDatum, bool ZeigeOrgEinh,
                     bool AuchMonat, bool Feiertage, bool Sondertage, bool Vornullen, bool Zusammen);
    // The legend keys (StaatOEKey) of the period's entries.
    void FuelleKuerzel(std::vector<uint32_t>& Kuerzel, TDateTime VonDatum, TDateTime BisDatum, bool Feiertage,
                       bool Sondertage);
    // The texts of other regions whose holidays the period shows.
    void GetSonstige(TStringList& Sonstige, const TLayoutFeiertage& LayoutFeiertage, TDateTime VonDatum,
                     TDateTime BisDatum, bool Feiertage, bool Sondertage);
    // False when an entry of the day makes it work-free.
    bool IstArbeitstag(uint16_t Tag, uint16_t Monat) const;
    // The country's holiday (else special day) of the day exists and is
    // highlighted.
    bool IstFeierOderSondertag(TStaat Staat, TOrgEinheit OrgEinheit, uint16_t Tag, uint16_t Monat) const;

    // The entries of a year's resolution, resolving it with the current
    // layout's selection when it is not kept.
    struct TAufloesung {
        bool MultiNat = false;
        bool MultiOE = false;
        std::vector<std::unique_ptr<TFTHFeiertag>> Eintraege;
    };
    const TAufloesung& Aufloesung(uint16_t Jahr);

private:
    void Baue(TAufloesung& Ziel, const TLayoutFeiertage& LayoutFeiertage);
    TFTHFeiertag* FindeOderNeu(TAufloesung& Ziel, TFeiertagInfo* Info);
    const TAufloesung* Aktuell() const;

    std::map<uint16_t, TAufloesung> FJahre;
    uint16_t FJahr = 0;
    uint32_t FRevision = 0;
};

extern std::unique_ptr<TFTHFeiertage> FTHFeiertage;

// The current layout's holiday selection (through `OnLayoutKalenderWahl`);
// without a calendar, a selection with the options' defaults serves.
const TLayoutFeiertage& AktLayoutFeiertage();

// Resolves the year for the current layout's selection.
void AktFeiertageBerechnen(uint16_t Jahr, bool Immer);
// The holiday lines of the period, then the festival lines (PTTermine).
void AktFeiertageFuelleListe(TDateTime VonDatum, TDateTime BisDatum, bool Feiertage, bool Sondertage, bool Festtage,
                             bool ZeigeOrgEinh, bool AuchMonat, bool Vornullen, bool Zusammen, TStringList& Strings);
// The month's days Monday to Friday (Saturday too when asked) that are
// working days.
int AktArbeitstageImMonat(uint16_t Monat, uint16_t Jahr, bool SamstagArbeitstag);
// nullptr (or "") for day or month 0, else the answer of the resolved year.
TFeiertagInfo* AktFeiertagInfo(uint16_t Tag, uint16_t Monat);
TFeiertagInfo* AktSondertagInfo(uint16_t Tag, uint16_t Monat);
TFeiertagInfo* AktFeiertagInfoDatum(TDateTime Datum);
QString AktFeiertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner);
QString AktSondertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner);
QString AktFeiertagTextDatum(TDateTime Datum, const QString& Trenner);
QString AktSondertagTextDatum(TDateTime Datum, const QString& Trenner);
// The day's holiday, special day or festival of the standard group is
// highlighted.
bool AktTagHervorheben(uint16_t Tag, uint16_t Monat, uint16_t Jahr);
bool AktIstFeiertag(TStaat Staat, TOrgEinheit OrgEinheit, TDateTime Datum);
bool AktIstFeierOderSondertag(TStaat Staat, TOrgEinheit OrgEinheit, TDateTime Datum);
// The first holiday (work-free, or any with AuchWerktage) of the date's
// week, Monday to Friday and Saturday and Sunday when asked, each day in
// its own year: Abstand becomes the date minus that day.
bool AktFeiertagInWoche(TStaat Staat, TOrgEinheit OrgEinheit, TDateTime Datum, bool AuchWerktage, bool MitSamstag,
                        bool MitSonntag, int32_t& Abstand);

void InitFeiertageHelper();
void DoneFeiertageHelper();
