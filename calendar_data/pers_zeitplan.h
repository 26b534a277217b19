#pragma once

#include "calendar_data/termin_arten.h"
#include "calendar_data/zeitraum_eintrag.h"
#include "calendar_data/zeitraum_liste.h"

#include <QString>

#include <cstdint>
#include <memory>

class TGPGraphics;
class TPersonInfo;
class TTerminGruppe;

// A personal schedule entry (a shift, a duty, an absence): a period of a
// person with an appointment kind, drawn in the kind's colour and hatch
// unless the entry has its own.
class TPersZeitplan : public TZeitraumEintrag {
public:
    // A new entry of the group for the default person and kind, from
    // tomorrow 08:00 to 18:00, with a random named colour of brightness at
    // least 128 made opaque and a solid hatch, both unused.
    explicit TPersZeitplan(TTerminGruppe* Gruppe);
    // A copy of every field of Source in the group.
    TPersZeitplan(TTerminGruppe* Gruppe, const TPersZeitplan& Source);
    // The item record; ids resolve through TerminGruppen, Personen and
    // TerminArten.
    explicit TPersZeitplan(TReader& Reader);
    void Write(TWriter& Writer) const;

    TTerminArt* TerminArt() const { return FTerminArt; }
    void SetTerminArt(TTerminArt* Value) { FTerminArt = Value; }

    // Same group, kind, person, text (ignoring case), begin, end and flags.
    bool GleicherTermin(const TPersZeitplan& Termin) const;
    // The entry's bar on the day Date when Person is its person and the
    // entry covers that day. Farbe, when not 0, overrides the colour; the
    // arrow tip is a 24th of the cell's extent along the day.
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                       const TPersonInfo* Person, uint32_t Farbe) const;

private:
    uint8_t VorgabeMuster() const override;
    uint32_t VorgabeFarbe() const override;

    TTerminArt* FTerminArt = nullptr;
};

// The version of the schedules block being read.
extern int32_t PersZeitplaeneVersion;

// The schedule entries of all groups, in list order (day of the begin,
// all-day first, begin time, text).
class TPersZeitplaene : public TZeitraumEintraege<TPersZeitplan> {
public:
    TPersZeitplaene();

    // Takes the entry out of the list without freeing it.
    std::unique_ptr<TPersZeitplan> RemoveInfo(TPersZeitplan* Info);
    void Clear() { FTermine.Clear(); }

    bool TerminExists(const TPersZeitplan& Termin) const;
    int32_t CountTerminArt(const TTerminArt* TerminArt) const;
    // Every entry's bar on the date, in list order.
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat, int Jahr,
                       const TPersonInfo* Person, uint32_t Farbe) const;
};

// The three list columns of an entry: its begin's short date and ": ";
// "[ganztägig] " or the begin's short time in brackets and a blank; its text.
void PersZeitplanListText(const TPersZeitplan& Info, QString& Datum, QString& Zeit, QString& Text);

extern std::unique_ptr<TPersZeitplaene> PersZeitplaene;

void InitPersZeitplaene();
void DonePersZeitplaene();
