#pragma once

#include "base/obj_pool.h"
#include "calendar_data/ftag_info.h"
#include "calendar_data/kalender_dateien.h"
#include "platform/vcl/date_time.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class TBildInfos;
class TStringList;
class TTerminGruppe;

// A personal festival (a birthday, an anniversary) of an appointment group:
// a fixed month and day, optionally its first year, so that calendars count
// the years before the text or show it in that year only, and optionally a
// picture for the day cell.
class TFesttagInfo : public TFTagInfo {
public:
    // A new festival of the group: shown, first year the current one.
    explicit TFesttagInfo(TTerminGruppe* Gruppe);
    // A copy of Source in Gruppe, with a copy of its picture.
    TFesttagInfo(TTerminGruppe* Gruppe, const TFesttagInfo& Source);
    // The item record of the block being read (FesttageVersion,
    // FesttageBildVersion).
    explicit TFesttagInfo(TReader& Reader);
    ~TFesttagInfo() override;
    TFesttagInfo(const TFesttagInfo&) = delete;
    TFesttagInfo& operator=(const TFesttagInfo&) = delete;

    // An item of "Standard.dzkft" or of the oldest "Feiertage.dcl" of file
    // version AktFileVers, as a festival of Gruppe.
    static std::unique_ptr<TFesttagInfo> CreateOld(TReader& Reader, int32_t AktFileVers, TTerminGruppe* Gruppe);

    TTerminGruppe* Gruppe() const { return FGruppe; }
    void SetGruppe(TTerminGruppe* Value) { FGruppe = Value; }
    uint16_t Monat() const { return FAktMonat; }
    void SetMonat(uint16_t Value) { FAktMonat = Value; }
    uint16_t Tag() const { return FAktTag; }
    void SetTag(uint16_t Value) { FAktTag = Value; }
    bool VerwJahr() const { return FVerwJahr; }
    void SetVerwJahr(bool Value) { FVerwJahr = Value; }
    uint16_t Jahr() const { return FJahr; }
    void SetJahr(uint16_t Value) { FJahr = Value; }
    bool Einmalig() const { return FEinmalig; }
    void SetEinmalig(bool Value) { FEinmalig = Value; }
    bool XMal() const { return FXMal; }
    void SetXMal(bool Value) { FXMal = Value; }
    bool VerwBild() const { return FVerwBild; }
    void SetVerwBild(bool Value) { FVerwBild = Value; }

    // Shown, of Gruppe, on that month and day, and not a one-off festival
    // of another year.
    bool Found(const TTerminGruppe* Gruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr) const;
    // The text, preceded by the count of years and ". " when the years
    // are counted and Jahr is later than the first year.
    QString GetText(uint16_t Jahr) const;
    // The picture is switched on and there is one.
    bool ZeigeBild() const;

    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

    // The picture with its settings; none by default.
    std::unique_ptr<TBildInfos> BildInfos;

private:
    TTerminGruppe* FGruppe = nullptr;
    bool FVerwJahr = false;
    uint16_t FJahr = 0;
    bool FEinmalig = false;
    bool FXMal = false;
    bool FVerwBild = false;
};

// The version of the festival block being read, and the layout version of
// the pictures in its items (13 for blocks of version 1).
extern int32_t FesttageVersion;
extern int32_t FesttageBildVersion;

// The program-wide list of festivals, in name order (owning) and in date
// order (month, day, name). Its file is "Festtage.zkd3"; without one it
// imports "Standard.dzkft" and the festivals of the oldest "Feiertage.dcl".
class TFesttage : public TKalenderListe {
public:
    TFesttage();
    ~TFesttage() override;

    // The festivals in date order.
    int Count() const { return FNachDatum.Count(); }
    TFesttagInfo* GetItem(int Index) const { return FNachDatum[Index]; }
    TFesttagInfo* Namen(int Index) const { return FNamen[Index]; }

    TFesttagInfo* AddInfo(std::unique_ptr<TFesttagInfo> Info);
    // Takes the festival out of both orders and frees it; the computed
    // dates, which refer to it, are dropped.
    void DeleteInfo(TFesttagInfo* Info);
    // Sorts both orders again after a name or date was edited.
    void Sort();

    // Adds the number of the group's festivals to Used.
    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const;
    // Moves the group's festivals to the standard group; writes the file
    // when at least one was moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe);
    // The names of the group's festivals in name order, each as object.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const;

    // Adds the festivals of an older festivals file ("@DZKFT@") to Gruppe.
    // The file is read whole first: on any fault nothing is added and the
    // answer is false.
    bool Import(const QString& Filename, TTerminGruppe* Gruppe);

    // The first festival in date order found on the day, else nullptr.
    TFesttagInfo* GetFesttag(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr) const;
    // The texts (for Jahr) of every festival found on the day in name
    // order, joined by Trenner.
    QString GetFesttagName(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                           const QString& Trenner) const;
    // The picture of the day's festival; when ZusTag is not 0 and the day
    // shows none, that of the festival on day ZusTag of the month.
    TBildInfos* GetBildInfo(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                            uint16_t ZusTag) const;

protected:
    void Leeren() override;
    void SortierungAus() override;
    void SortierungEin() override;
    void ReadKopf(TReader& Reader) override;
    void WriteKopf(TWriter& Writer) override;
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return FNamen.Count(); }
    void WriteItems(TWriter& Writer) override;
    bool DateiFehlt() override;

private:
    // The date-order range of the day.
    std::pair<int, int> TagesBereich(uint16_t Tag, uint16_t Monat) const;
    // Reads the festivals of "Standard.dzkft" into the standard group.
    bool ImportiereStandard();
    // Reads the festival records that end the oldest "Feiertage.dcl"
    // (true when there is none or the file has another form).
    bool ImportiereAlteFeiertage();

    TObjPool<TFesttagInfo> FNamen;
    TObjPool<TFesttagInfo> FNachDatum;
};

// The festivals of one day of a computed range, in the order added.
class TPTTermin : public TObject {
public:
    TPTTermin(TDateTime Datum, TFesttagInfo* Info);
    TDateTime Datum() const { return FDatum; }
    const std::vector<TFesttagInfo*>& Infos() const { return FInfos; }
    void AddInfo(TFesttagInfo* Info) { FInfos.push_back(Info); }
    // Puts the day's lines into Strings, each tagged with the whole day
    // number: with Zusammen one line of the names joined by " / " (added
    // to an existing line of the day), else a line per festival; with
    // AuchDatum after the prefix "d." (AuchMonat: "d.m."; Vornullen: two
    // digits each) and a blank. A new day goes after the lines of its own
    // day or before the first line of an earlier or no day.
    void AddText(TStringList& Strings, bool AuchDatum, bool AuchMonat, bool Vornullen, bool Zusammen) const;

private:
    friend class TPTTermine;
    TDateTime FDatum;
    std::vector<TFesttagInfo*> FInfos;
};

// The festivals' dates computed for one group over a range of years.
class TPTTermine : public TObject {
public:
    TPTTermine();
    ~TPTTermine() override;

    int Count() const { return FTermine.Count(); }
    TPTTermin* Termine(int Index) const { return FTermine[Index]; }
    const TTerminGruppe* Gruppe() const { return FGruppe; }
    uint16_t VonJahr() const { return FVonJahr; }
    uint16_t BisJahr() const { return FBisJahr; }

    void Reset();
    TPTTermin* FindeTermin(TDateTime Datum) const;
    void AddTermin(TDateTime Datum, TFesttagInfo* Info);
    // Adds the dates of the years not computed yet for the group (each
    // year once, whatever ranges came before); another group drops what
    // was computed. A date that does not exist in a year (29 February) is
    // left out.
    void BerechneTermine(const TTerminGruppe* FuerGruppe, uint16_t VonJahr, uint16_t BisJahr);
    // The lines (AddText with the date) of every day of the period.
    void FuelleListe(TStringList& Strings, TDateTime VonDatum, TDateTime BisDatum, bool AuchMonat, bool Vornullen,
                     bool Zusammen) const;

private:
    TObjPool<TPTTermin> FTermine;
    std::unique_ptr<TPTTermin> FKey;
    const TTerminGruppe* FGruppe = nullptr;
    uint16_t FVonJahr = 65535;
    uint16_t FBisJahr = 0;
    std::set<uint16_t> FJahre;
};

extern std::unique_ptr<TFesttage> Festtage;
extern std::unique_ptr<TPTTermine> PTTermine;

// nullptr (or "") for day or month 0, else the list's answer.
TFesttagInfo* FesttagInfo(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr);
QString FesttagName(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                    const QString& Trenner);

// Creates the empty list and the computed dates; DoneFesttage frees the
// computed dates first.
void InitFesttage();
void DoneFesttage();
