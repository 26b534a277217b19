#pragma once

#include "calendar_data/staaten.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TETerminInfo;
class TFontInfo;
class TMyGraphics;
class TTerminGruppe;
class TWTerminInfo;

// One appointment as a day column or a period list shows it.
struct TTagesTermin {
    // A fraction of the day in the per-day list; a date and time (or a
    // fraction) in the period list. Ende 1 is the end of the day.
    double Beginn = 0;
    bool Ganztaegig = false;
    double Ende = 0;
    bool EndeOffen = false;
    uint32_t Farbe = 0;
    int32_t Muster = 0;
    QString Text;
    // The recurring appointment (the period list with MitInfo only).
    TWTerminInfo* Termin = nullptr;
    // From a single appointment (the per-day list only).
    bool Einzeln = false;
};

// The collected appointments: recurring ones (without an appointment
// reference) first, by date, all-day before timed, start time and text.
class TTagesTermine : public TObject {
public:
    int Count() const { return static_cast<int>(FEintraege.size()); }
    const TTagesTermin& Items(int Index) const { return FEintraege.at(size_t(Index)); }
    void Clear() { FEintraege.clear(); }
    void Add(TTagesTermin Eintrag) { FEintraege.push_back(std::move(Eintrag)); }
    void Sort();

private:
    friend bool SammleTermineTag(TStaat, TOrgEinheit, const TTerminGruppe*, uint16_t, uint16_t, uint16_t, bool, bool);
    std::vector<TTagesTermin> FEintraege;
    // Kept between the days a calendar collects, for their memory.
    std::vector<TTagesTermin> FEinzeln;
    std::vector<std::pair<TTagesTermin, int>> FWieder;
    std::vector<TETerminInfo*> FETermine;
};

extern std::unique_ptr<TTagesTermine> TagesTermine;

// The appointments of the group on the day: its recurring occurrences
// (computed for Jahr to Jahr + 2) and its single appointments. True when
// there are any.
bool SammleTermineTag(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t Tag, uint16_t Monat,
                      uint16_t Jahr, bool Wiederkehrend, bool Einzeln);
// The marked recurring occurrences of the last computation in the period
// (with MitInfo each appointment once) and the group's single appointments
// that begin in it.
bool SammleTermineZeitraum(TDateTime VonDatum, TDateTime BisDatum, bool Wiederkehrend, bool Einzeln, bool MitInfo,
                           const TTerminGruppe* Gruppe);
// The line of an entry in a day column: "X (ganztägig)", "bis 16:00 X",
// "10:00 -> ??? X" or "10:00 - 11:00 X".
QString TagesTerminText(const TTagesTermin& Eintrag);
// Draws the collected entries into a day column whose top is the time
// VonZeit and whose bottom BisZeit (fractions of the day).
void ZeichneTermine(TMyGraphics& Graphics, const TGPRectF& Rect, double VonZeit, double BisZeit,
                    const TFontInfo& FontEinzeln, const TFontInfo& FontWieder, bool TermMarkDauer, bool TermGTDrehen,
                    bool TermGTPfeile);

void InitTagesTermine();
void DoneTagesTermine();
