#pragma once

#include "base/obj_pool.h"
#include "calendar_data/feiertag_kinds.h"
#include "calendar_data/ftag_info.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/staaten.h"
#include "platform/vcl/date_time.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QStandardItemModel;
class TStringList;

// How the date of a holiday is found in a year.
enum TFTArt : uint8_t {
    ftaBerechnet,    // the date of its kind
    ftaBasiertAuf,   // Tage days from the date of another entry
    ftaNachDem,      // the XWoTag-th weekday WoTag on or after NDTag.NDMonat
    ftaFestesDatum,  // the fixed date Tag.Monat
};

// The version of the holidays block being read.
extern int32_t FeiertageVersion;

// One public holiday or special day of a country (country 0: of every
// country), with its date rule and the date in the year last computed.
class TFeiertagInfo : public TFTagInfo {
public:
    // A new entry for the dialog: shown, used, fixed on 1 January.
    TFeiertagInfo(TStaat Staat, bool Sondertag);
    // A built-in entry: the kind's default name, computed by its kind,
    // limited to the regions when there are any, id 0.
    TFeiertagInfo(TStaat Staat, bool Sondertag, TFeiertag Feiertag, const QString& LandName, bool Anzeigen,
                  bool Hervorheben, bool IstWerktag, TOrgEinheiten OrgEinheiten);
    // The same for Germany without a name in the country's language.
    TFeiertagInfo(bool Sondertag, TFeiertag Feiertag, bool Anzeigen, bool Hervorheben, bool IstWerktag,
                  TOrgEinheiten OrgEinheiten);
    // The entry record of the block version in FeiertageVersion.
    explicit TFeiertagInfo(TReader& Reader);
    // A copy of every field, id and base included.
    TFeiertagInfo(const TFeiertagInfo& Source);
    TFeiertagInfo& operator=(const TFeiertagInfo&) = delete;
    // An entry of the older file "Feiertage.dcl" of file version AktFileVers.
    static std::unique_ptr<TFeiertagInfo> CreateOld(TReader& Reader, int32_t AktFileVers, bool Sondertag);

    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

    // "dd.mm.: Name" (NachDatum) or "Name (dd.mm.)", then the regions and,
    // with ZeigeStaat, the country code in brackets.
    QString GetBezeichnung(bool NachDatum, bool ZeigeStaat) const;
    // The region abbreviations joined by " " for a regional entry of
    // Germany, Austria or Switzerland; empty otherwise.
    QString GetOrgEinheiten() const;
    // LandName, or Text when there is none.
    QString GetNatName() const { return FLandName.isEmpty() ? FText : FLandName; }
    // Whether the entry holds in that region.
    bool IstFeiertag(TOrgEinheit OrgEinheit) const
    {
        return !FNurInOrgEinh || FOrgEinheiten.Contains(OrgEinheit);
    }
    // The region set from the checked rows of a list view whose rows hold
    // region numbers in the user role, and the check marks from the set.
    void GetBundeslaender(const QStandardItemModel& Items);
    void SetBundeslaender(QStandardItemModel& Items) const;

    TStaat Staat() const { return FStaat; }
    TFeiertag Feiertag() const { return FFeiertag; }
    bool Sondertag() const { return FSondertag; }
    TOrgEinheiten OrgEinheiten() const { return FOrgEinheiten; }
    const QString& LandName() const { return FLandName; }
    void SetLandName(const QString& Value) { FLandName = Value; }
    int32_t IntID() const { return FIntID; }
    void SetIntID(int32_t Value) { FIntID = Value; }
    bool IstWerktag() const { return FIstWerktag; }
    void SetIstWerktag(bool Value) { FIstWerktag = Value; }
    bool Verwenden() const { return FVerwenden; }
    void SetVerwenden(bool Value) { FVerwenden = Value; }
    bool VerwTemp() const { return FVerwTemp; }
    void SetVerwTemp(bool Value) { FVerwTemp = Value; }
    bool NurInOrgEinh() const { return FNurInOrgEinh; }
    void SetNurInOrgEinh(bool Value) { FNurInOrgEinh = Value; }
    TFTArt Art() const { return FArt; }
    void SetArt(TFTArt Value) { FArt = Value; }
    TFeiertagInfo* BasiertAuf() const { return FBasiertAuf; }
    void SetBasiertAuf(TFeiertagInfo* Value) { FBasiertAuf = Value; }
    int32_t Tage() const { return FTage; }
    void SetTage(int32_t Value) { FTage = Value; }
    uint16_t XWoTag() const { return FXWoTag; }
    void SetXWoTag(uint16_t Value) { FXWoTag = Value; }
    uint16_t WoTag() const { return FWoTag; }
    void SetWoTag(uint16_t Value) { FWoTag = Value; }
    uint16_t NDMonat() const { return FNDMonat; }
    void SetNDMonat(uint16_t Value) { FNDMonat = Value; }
    uint16_t NDTag() const { return FNDTag; }
    void SetNDTag(uint16_t Value) { FNDTag = Value; }
    uint16_t Monat() const { return FMonat; }
    void SetMonat(uint16_t Value) { FMonat = Value; }
    uint16_t Tag() const { return FTag; }
    void SetTag(uint16_t Value) { FTag = Value; }

private:
    friend class TFeiertage;

    void SetzeDatum(uint16_t Tag, uint16_t Monat)
    {
        FAktTag = Tag;
        FAktMonat = Monat;
    }

    TStaat FStaat = st_DE;
    QString FLandName;
    TFeiertag FFeiertag = ftAnwender;
    bool FSondertag = false;
    int32_t FIntID = 0;
    bool FIstWerktag = false;
    bool FVerwenden = true;
    bool FVerwTemp = false;
    bool FNurInOrgEinh = false;
    TOrgEinheiten FOrgEinheiten;
    TFTArt FArt = ftaFestesDatum;
    TFeiertagInfo* FBasiertAuf = nullptr;
    // The stored base id until the list resolves it.
    int32_t FBasisID = 0;
    int32_t FTage = 0;
    uint16_t FXWoTag = 1;
    uint16_t FWoTag = 1;
    uint16_t FNDMonat = 1;
    uint16_t FNDTag = 1;
    uint16_t FMonat = 1;
    uint16_t FTag = 1;
};

// The program-wide list of public holidays and special days, in name
// order (owning), date order and id order. Its file is "Feiertage.zkd3";
// without one it imports "Feiertage.dcl" or builds the built-in tables.
class TFeiertage : public TKalenderListe {
public:
    TFeiertage();
    ~TFeiertage() override;

    int Count() const { return FNamen.Count(); }
    TFeiertagInfo* Namen(int Index) const { return FNamen[Index]; }
    TFeiertagInfo* Datum(int Index) const { return FNachDatum[Index]; }
    TFeiertagInfo* IntID(int Index) const { return FIntIDs[Index]; }
    uint16_t AktJahr() const { return FAktJahr; }
    int32_t NextID() const { return FNextID; }

    // Adds the entry to the three orders; id 0 first gets the next id.
    TFeiertagInfo* AddInfo(std::unique_ptr<TFeiertagInfo> Info);
    // Takes the entry out of the three orders and frees it; entries based
    // on it lose their base.
    void DeleteInfo(TFeiertagInfo* Info);
    void Sort();

    // The dates of every entry in Jahr. An entry whose date does not exist
    // that year (anchored on 29 February) gets day and month 0; entries
    // whose based-on chain closes into a circle get day 1.
    void BerechneDaten(uint16_t Jahr);
    // BerechneDaten when Immer or when Jahr is not the year last computed.
    void BerechneAlleDaten(uint16_t Jahr, bool Immer);

    // The first shown and used holiday (special day) of the country on the
    // day, nullptr when there is none.
    TFeiertagInfo* GetFeiertag(TStaat Staat, uint16_t Tag, uint16_t Monat);
    TFeiertagInfo* GetSondertag(TStaat Staat, uint16_t Tag, uint16_t Monat);
    // The names (NimmName) or texts of the shown and used holidays
    // (special days) of the day, joined by Trenner.
    QString GetFeiertagText(TStaat Staat, uint16_t Tag, uint16_t Monat, const QString& Trenner, bool NimmName);
    QString GetSondertagText(TStaat Staat, uint16_t Tag, uint16_t Monat, const QString& Trenner, bool NimmName);
    // The same for a date, computing its year first when needed.
    QString GetFeiertagText(TStaat Staat, TDateTime Datum, const QString& Trenner, bool NimmName);
    QString GetSondertagText(TStaat Staat, TDateTime Datum, const QString& Trenner, bool NimmName);

    TFeiertagInfo* GetInfo(int32_t IntID);
    // The position in date order at which such an entry stands or would.
    bool GetFirstIndex(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag, int& Index);
    // The names of the entries based on Info, in name order.
    void FindeBasiertAuf(const TFeiertagInfo* Info, TStringList& Strings) const;

    // The names of the country's holidays or special days in date order.
    void FuelleListe(TStringList& Strings, TStaat Staat_, bool Sondertage) const;
    // The choice of a base: "dd.mm.: Name" of every entry of the country
    // but Exclude, in date order.
    void FuelleListe(TStringList& Strings, TStaat Staat_, const TFeiertagInfo* Exclude) const;
    // The check list of the choice dialog: the check marks shown so far go
    // into the entries' VerwTemp, then the list is refilled with the
    // entries of the countries in the mask Staaten (bit per country) and,
    // when OEinh is not 0, of those regions.
    void FuelleListe(QStandardItemModel& CheckList, uint64_t Staaten, uint64_t OEinh, bool NachDatum,
                     bool Sondertage, bool ZeigeStaat) const;
    // Every entry's VerwTemp takes its Verwenden.
    void PrepareFilling();
    void AlleVerwenden();

    // Adds the built-in tables in their order (see feiertag_tabellen.cpp).
    void StandardFeiertage();
    void StandardFeiertage(TStaat Staat);

    // The entries a layout does not use. LayoutVersion is the version of
    // the layout file being read; before 18 the block is absent.
    void WriteLayout(TWriter& Writer) const;
    void ReadLayout(TReader& Reader, int32_t LayoutVersion);

protected:
    void Leeren() override;
    void SortierungAus() override;
    void SortierungEin() override;
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return FNamen.Count(); }
    void WriteItems(TWriter& Writer) override;
    void ReadSchluss(TReader& Reader) override;
    void WriteSchluss(TWriter& Writer) override;
    bool DateiFehlt() override;
    bool BlockGelesen(bool Gelesen) override;

private:
    // Drops the resolutions of the current selection, made from the list as
    // it was.
    static void Geaendert();
    // Adds to the orders without giving an id.
    TFeiertagInfo* Einfuegen(std::unique_ptr<TFeiertagInfo> Info);
    void SetzeKey(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag);
    TFeiertagInfo* ErsterDesTages(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag);
    QString TagesText(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag, const QString& Trenner,
                      bool NimmName);
    void BerechneBasiert(TFeiertagInfo* Info, uint16_t Jahr);
    void VergibIDsDerKopien();
    void BasisIDsAufloesen();
    int32_t GroessteID() const;
    void BerechneAktJahr();
    bool Importiere();

    TObjPool<TFeiertagInfo> FNamen;
    TObjPool<TFeiertagInfo> FNachDatum;
    TObjPool<TFeiertagInfo> FIntIDs;
    std::unique_ptr<TFeiertagInfo> FKey;
    int32_t FNextID = 1;
    uint16_t FAktJahr = 0;
    // Copies split off older records while a block is read; they get ids
    // once the block's next id is known.
    std::vector<TFeiertagInfo*> FKopienOhneID;
};

// The dated occurrences of the shown and used entries over a range of
// years: one per day, listing the entries of that day.
class TFTTermin : public TObject {
public:
    TFTTermin(TDateTime Datum, TFeiertagInfo* Info);
    TDateTime Datum() const { return FDatum; }
    const std::vector<TFeiertagInfo*>& Infos() const { return FInfos; }
    void AddInfo(TFeiertagInfo* Info) { FInfos.push_back(Info); }
    // The texts of the listed holidays and/or special days joined by
    // " / "; with AuchDatum a non-empty result is preceded by the day (and
    // with AuchMonat the month), each followed by ".", then a blank.
    QString GetText(bool AuchDatum, bool AuchMonat, bool Vornullen, bool Feiertage, bool Sondertage) const;

private:
    friend class TFTTermine;
    TDateTime FDatum;
    std::vector<TFeiertagInfo*> FInfos;
};

class TFTTermine : public TObject {
public:
    TFTTermine();
    ~TFTTermine() override;

    int Count() const { return FTermine.Count(); }
    TFTTermin* Termine(int Index) const { return FTermine[Index]; }
    uint16_t VonJahr() const { return FVonJahr; }
    uint16_t BisJahr() const { return FBisJahr; }

    void AddTermin(TDateTime Datum, TFeiertagInfo* Info);
    TFTTermin* FindeTermin(TDateTime Datum);
    // Collects the years of the range not collected yet from Feiertage.
    void BerechneTermine(uint16_t VonJahr, uint16_t BisJahr);
    void Reset();
    // Drops an entry about to be freed from every occurrence, and the
    // occurrences it leaves without an entry.
    void EntferneInfo(const TFeiertagInfo* Info);

private:
    TObjPool<TFTTermin> FTermine;
    std::unique_ptr<TFTTermin> FKey;
    uint16_t FVonJahr = 65535;
    uint16_t FBisJahr = 0;
};

extern std::unique_ptr<TFeiertage> Feiertage;
extern std::unique_ptr<TFTTermine> FTTermine;

// BerechneAlleDaten of Feiertage for the year, or the year of the date.
void FeiertageBerechneJahr(uint16_t Jahr, bool Immer);
void FeiertageBerechneDatum(TDateTime Datum, bool Immer);

// Creates the empty list and the occurrences; DoneFeiertage frees the
// occurrences first.
void InitFeiertage();
void DoneFeiertage();
