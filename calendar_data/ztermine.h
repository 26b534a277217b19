#pragma once

#include "calendar_data/kalender_dateien.h"
#include "calendar_data/staaten.h"
#include "calendar_data/termin_liste.h"
#include "calendar_data/termin_regeln.h"
#include "platform/gdiplus/gp_types.h"

#include <array>
#include <memory>
#include <vector>

class QStandardItemModel;
class TMyGraphics;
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
class TZTerminInfo : public TTerminRegelInfo {
public:
    TZTerminInfo() = default;
    explicit TZTerminInfo(TTerminGruppe* Gruppe);
    TZTerminInfo(TTerminGruppe* Gruppe, const TZTerminInfo& Source);
    explicit TZTerminInfo(TReader& Reader);

    // The group, every value and the exception days.
    void Assign(const TZTerminInfo& Source);

    bool AltZeitraum() const { return FAltZeitraum; }
    void SetAltZeitraum(bool Value) { FAltZeitraum = Value; }
    TDateTime AltAbDatum() const { return FAltAbDatum; }
    void SetAltAbDatum(TDateTime Value) { FAltAbDatum = Value; }
    TDateTime AltBisDatum() const { return FAltBisDatum; }
    void SetAltBisDatum(TDateTime Value) { FAltBisDatum = Value; }
    int32_t AltIntervall() const { return FAltIntervall; }
    void SetAltIntervall(int32_t Value) { FAltIntervall = Value; }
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

    void Write(TWriter& Writer) const;

private:
    template <class F>
    void Kandidaten(uint16_t VonJahr, uint16_t BisJahr, F&& Ziel) const;
    int64_t Verschoben(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag) const;

    bool FAltZeitraum = false;
    TDateTime FAltAbDatum = 0;
    TDateTime FAltBisDatum = 0;
    int32_t FAltIntervall = 0;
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
class TZTermine : public TTerminListe<TZTerminInfo> {
public:
    TZTermine();
    ~TZTermine() override;

    // Computes the days unless group, years, country and region are those
    // of the last computation.
    void BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                         uint16_t BisJahr);
    const TZTBerechTermine& BerechTermine() const { return FBerechTermine; }

    // The day's appointments in equal parts of the rectangle: side by side
    // when it is at least as wide as high, else stacked.
    void FillCellPart(TMyGraphics& Graphics, const TGPRectF& InhRect, TDateTime Datum) const;
    // Appends the computed days of the period (Einzeln) or their
    // appointments, each once; whether Termine holds any.
    bool GetAlleTermine(TDateTime VDatum, TDateTime BDatum, bool Einzeln, std::vector<TObject*>& Termine) const;

protected:
    QString ListenZeile(const TZTerminInfo& Info) const override { return Info.Text(); }
    void BerechnungLeeren() override { FBerechTermine.Clear(); }

private:
    TZTBerechTermine FBerechTermine;
};

extern std::unique_ptr<TZTermine> ZTermine;

void InitZTermine();
void DoneZTermine();
