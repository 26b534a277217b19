#pragma once

#include "calendar_data/kalender_dateien.h"
#include "calendar_data/staaten.h"
#include "calendar_data/termin_regeln.h"
#include "platform/gdiplus/gp_types.h"

#include <array>
#include <memory>
#include <vector>

class QStandardItemModel;
class TMyGraphics;
class TStringList;
class TTerminGruppe;
class TZTBerechTermine;
class TZTerminInfo;

// The rules of cyclic appointments are those of recurring ones.
using TZTerminArt = TWTerminArt;

// An exception day: the occurrence computed for Date moves to AltTag.
class TAusgZTTag : public TObject {
public:
    explicit TAusgZTTag(TDateTime Datum);
    explicit TAusgZTTag(TReader& Reader);

    TDateTime Date() const { return FDate; }
    // 0 = Monday .. 6 = Sunday.
    uint16_t WoTag() const { return FWoTag; }
    TDateTime AltTag() const { return FAltTag; }
    // Stores the whole day and its weekday.
    void SetAltTag(TDateTime Value);
    uint16_t AltWoTag() const { return FAltWoTag; }

    // "03.05.2024, Fr >> 04.05.2024, Sa" for a moved day, else the
    // occurrence line of the date.
    QString GetListBoxText() const;
    void Write(TWriter& Writer) const;

private:
    TDateTime FDate = 0;
    uint16_t FWoTag = 0;
    TDateTime FAltTag = 0;
    uint16_t FAltWoTag = 0;
};

// The exception days of an appointment, by the day of Date; owned.
class TAusgZTTage : public TObject {
public:
    TAusgZTTage() = default;
    TAusgZTTage(const TAusgZTTage& Source) : TObject() { Assign(Source); }
    TAusgZTTage& operator=(const TAusgZTTage& Source)
    {
        Assign(Source);
        return *this;
    }

    int Count() const { return static_cast<int>(FTage.size()); }
    TAusgZTTag* Items(int Index) const { return FTage.at(size_t(Index)).get(); }
    void Add(std::unique_ptr<TAusgZTTag> AusgTag);
    void Assign(const TAusgZTTage& Source);
    void Clear() { FTage.clear(); }
    // Removes the exception of the day, if there is one.
    void Remove(TDateTime Date);
    TAusgZTTag* GetAusnahme(TDateTime Date) const;
    // The day the occurrence of Date moves to: Date itself without one.
    TDateTime GetTermin(TDateTime Date) const;

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    std::vector<std::unique_ptr<TAusgZTTag>> FTage;
};

// A cyclic appointment: a rule with an optional deviating interval for a
// period, shifts by weekday and around holidays, and exception days. It
// marks whole days with its colour and hatch.
class TZTerminInfo : public TObject {
public:
    TZTerminInfo() = default;
    explicit TZTerminInfo(TTerminGruppe* Gruppe);
    TZTerminInfo(TTerminGruppe* Gruppe, const TZTerminInfo& Source);
    explicit TZTerminInfo(TReader& Reader);

    // The group, every value and the exception days.
    void Assign(const TZTerminInfo& Source);

    TTerminGruppe* Gruppe() const { return FGruppe; }
    void SetGruppe(TTerminGruppe* Value) { FGruppe = Value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    bool Markieren() const { return FMarkieren; }
    void SetMarkieren(bool Value) { FMarkieren = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }
    uint8_t Muster() const { return FMuster; }
    void SetMuster(uint8_t Value) { FMuster = Value; }
    bool Zeitraum() const { return FZeitraum; }
    void SetZeitraum(bool Value) { FZeitraum = Value; }
    TDateTime AbDatum() const { return FAbDatum; }
    void SetAbDatum(TDateTime Value) { FAbDatum = Value; }
    TDateTime BisDatum() const { return FBisDatum; }
    void SetBisDatum(TDateTime Value) { FBisDatum = Value; }
    TZTerminArt Art() const { return FArt; }
    void SetArt(TZTerminArt Value) { FArt = Value; }
    int32_t XValue() const { return FXValue; }
    void SetXValue(int32_t Value) { FXValue = Value; }
    uint16_t WTag() const { return FWTag; }
    void SetWTag(uint16_t Value) { FWTag = Value; }
    uint16_t Tag() const { return FTag; }
    void SetTag(uint16_t Value) { FTag = Value; }
    uint16_t Monat() const { return FMonat; }
    void SetMonat(uint16_t Value) { FMonat = Value; }
    TDateTime StartDatum() const { return FStartDatum; }
    void SetStartDatum(TDateTime Value) { FStartDatum = Value; }
    bool AltZeitraum() const { return FAltZeitraum; }
    void SetAltZeitraum(bool Value) { FAltZeitraum = Value; }
    TDateTime AltAbDatum() const { return FAltAbDatum; }
    void SetAltAbDatum(TDateTime Value) { FAltAbDatum = Value; }
    TDateTime AltBisDatum() const { return FAltBisDatum; }
    void SetAltBisDatum(TDateTime Value) { FAltBisDatum = Value; }
    int32_t AltIntervall() const { return FAltIntervall; }
    void SetAltIntervall(int32_t Value) { FAltIntervall = Value; }
    // Index 0 = Monday .. 6 = Sunday.
    bool GetAusgWoTag(int Index) const { return FAusgWoTag.at(size_t(Index)); }
    void SetAusgWoTag(int Index, bool Value) { FAusgWoTag.at(size_t(Index)) = Value; }
    int32_t GetAusgWoTage(int Index) const { return FAusgWoTage.at(size_t(Index)); }
    void SetAusgWoTage(int Index, int32_t Value) { FAusgWoTage.at(size_t(Index)) = Value; }
    bool AusgFT() const { return FAusgFT; }
    void SetAusgFT(bool Value) { FAusgFT = Value; }
    int32_t AusgVorFT() const { return FAusgVorFT; }
    void SetAusgVorFT(int32_t Value) { FAusgVorFT = Value; }
    int32_t AusgAnFT() const { return FAusgAnFT; }
    void SetAusgAnFT(int32_t Value) { FAusgAnFT = Value; }
    int32_t AusgNachFT() const { return FAusgNachFT; }
    void SetAusgNachFT(int32_t Value) { FAusgNachFT = Value; }
    bool AusgFTSa() const { return FAusgFTSa; }
    void SetAusgFTSa(bool Value) { FAusgFTSa = Value; }
    bool AusgFTSo() const { return FAusgFTSo; }
    void SetAusgFTSo(bool Value) { FAusgFTSo = Value; }
    bool AusgFTArbFrei() const { return FAusgFTArbFrei; }
    void SetAusgFTArbFrei(bool Value) { FAusgFTArbFrei = Value; }
    TAusgZTTage& AusgTage() { return FAusgTage; }
    const TAusgZTTage& AusgTage() const { return FAusgTage; }

    // Adds the appointment's days for Gruppe and the years (its exception
    // days only with AlleAusnahmen; hidden ones only with Immer).
    void BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                         uint16_t BisJahr, bool AlleAusnahmen, bool Immer, TZTBerechTermine& Termine);
    // Fills the rectangle with colour and hatch on a transparent ground.
    void FillCellPart(TMyGraphics& Graphics, const TGPRectF& OutRect) const;
    // Computes the next three years' days into Termine and lists them as
    // check lines, each with an exception day in Objekte (owned by the
    // caller) as Qt::UserRole pointer: a copy of the day's exception
    // (ticked) or a new one for the date (not ticked).
    void FuelleAusgTermine(TStaat Staat, TOrgEinheit OrgEinh, QStandardItemModel& CheckListBox,
                           TZTBerechTermine& Termine, std::vector<std::unique_ptr<TAusgZTTag>>& Objekte);
    // The listed dates' exceptions become those of the ticked lines; the
    // exceptions of dates the list does not hold stay.
    void SetzteAusgTermine(const QStandardItemModel& CheckListBox);

    QString GetTerminText() const { return FText; }
    QString TerminArtText() const;
    QString ZeitraumText() const;

    void Write(TWriter& Writer) const;

private:
    template <class F>
    void Kandidaten(uint16_t VonJahr, uint16_t BisJahr, F&& Ziel) const;
    int64_t Verschoben(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag) const;

    TTerminGruppe* FGruppe = nullptr;
    QString FText;
    bool FAnzeigen = false;
    bool FMarkieren = false;
    uint32_t FFarbe = 0;
    uint8_t FMuster = 0;
    bool FZeitraum = false;
    TDateTime FAbDatum = 0;
    TDateTime FBisDatum = 0;
    TZTerminArt FArt = wtaJedenWoTag;
    int32_t FXValue = 0;
    uint16_t FWTag = 0;
    uint16_t FTag = 0;
    uint16_t FMonat = 0;
    TDateTime FStartDatum = 0;
    bool FAltZeitraum = false;
    TDateTime FAltAbDatum = 0;
    TDateTime FAltBisDatum = 0;
    int32_t FAltIntervall = 0;
    std::array<bool, 7> FAusgWoTag{};
    std::array<int32_t, 7> FAusgWoTage{};
    bool FAusgFT = false;
    int32_t FAusgVorFT = 0;
    int32_t FAusgAnFT = 0;
    int32_t FAusgNachFT = 0;
    bool FAusgFTSa = false;
    bool FAusgFTSo = false;
    bool FAusgFTArbFrei = false;
    TAusgZTTage FAusgTage;
};

// One computed day and its appointments in the order they were added.
class TZTBerechTag : public TObject {
public:
    TZTBerechTag(TDateTime Datum, TZTerminInfo* Termin) : FDatum(Datum), FTermine{Termin} {}
    TDateTime Datum() const { return FDatum; }
    const std::vector<TZTerminInfo*>& Termine() const { return FTermine; }
    void Add(TZTerminInfo* Termin) { FTermine.push_back(Termin); }

private:
    TDateTime FDatum;
    std::vector<TZTerminInfo*> FTermine;
};

// The computed days in date order.
class TZTBerechTermine : public TObject {
public:
    TZTBerechTag* AddTermin(TDateTime Datum, TZTerminInfo* Termin);
    void Clear() { FTage.clear(); }
    int Count() const { return static_cast<int>(FTage.size()); }
    TZTBerechTag* GetItem(int Index) const { return FTage.at(size_t(Index)).get(); }
    TZTBerechTag* FindeTermin(TDateTime Datum) const;
    // The index of the first day not before Datum.
    int Suche(TDateTime Datum) const;

private:
    std::vector<std::unique_ptr<TZTBerechTag>> FTage;
};

// The version of the cyclic appointments block being read.
extern int32_t ZTermineVersion;

// The program-wide cyclic appointments of every group, in text order,
// with the days computed for one group, place and range of years.
class TZTermine : public TKalenderListe {
public:
    TZTermine();
    ~TZTermine() override;

    int Count() const { return FTermine.Count(); }
    TZTerminInfo* Items(int Index) const { return FTermine.Items(Index); }
    TZTerminInfo* AddInfo(std::unique_ptr<TZTerminInfo> Info);
    void DeleteInfo(TZTerminInfo* Info);
    void Sort() { FTermine.Sort(); }
    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const { FTermine.CountGruppe(Gruppe, Used); }
    // Moves the group's appointments to the standard group; writes the
    // file when any moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe);
    // The texts of the group's appointments, each as object.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const;

    // Computes the days unless group, years, country and region are those
    // of the last computation.
    void BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                         uint16_t BisJahr);
    void ResetBerechnung();
    const TZTBerechTermine& BerechTermine() const { return FBerechTermine; }

    // The day's appointments in equal parts of the rectangle: side by side
    // when it is at least as wide as high, else stacked.
    void FillCellPart(TMyGraphics& Graphics, const TGPRectF& InhRect, TDateTime Datum) const;
    // Appends the computed days of the period (Einzeln) or their
    // appointments, each once; whether Termine holds any.
    bool GetAlleTermine(TDateTime VDatum, TDateTime BDatum, bool Einzeln, std::vector<TObject*>& Termine) const;

protected:
    void Leeren() override;
    void SortierungAus() override { FTermine.SetSorted(false); }
    void SortierungEin() override { FTermine.SetSorted(true); }
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return Count(); }
    void WriteItems(TWriter& Writer) override;

private:
    TTerminTextListe<TZTerminInfo> FTermine;
    TZTBerechTermine FBerechTermine;
    const TTerminGruppe* FAktGruppe = nullptr;
    uint16_t FAktVonJahr = 0;
    uint16_t FAktBisJahr = 0;
    TStaat FAktStaat = st_XY;
    TOrgEinheit FAktOrgEinh = OE_XY;
};

extern std::unique_ptr<TZTermine> ZTermine;

void InitZTermine();
void DoneZTermine();
