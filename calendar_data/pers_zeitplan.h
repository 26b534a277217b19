#pragma once

#include "base/obj_pool.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/termin_arten.h"
#include "calendar_data/zeitraum_eintrag.h"

#include <QString>

#include <cstdint>
#include <memory>

class TGPGraphics;
class TPersonInfo;
class TStringList;
class TTerminGruppe;

// A personal schedule entry (a shift, a duty, an absence): a period of a
// person with an appointment kind, drawn in the kind's colour and hatch
// unless the entry has its own.
class TPersZeitplan : public TObject {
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

    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    TTerminGruppe* Gruppe() const { return FGruppe; }
    void SetGruppe(TTerminGruppe* Value) { FGruppe = Value; }
    TPersonInfo* Person() const { return FPerson; }
    void SetPerson(TPersonInfo* Value) { FPerson = Value; }
    TTerminArt* TerminArt() const { return FTerminArt; }
    void SetTerminArt(TTerminArt* Value) { FTerminArt = Value; }
    TDateTime Beginn() const { return FZeitraum.Beginn; }
    void SetBeginn(TDateTime Value) { FZeitraum.Beginn = Value; }
    TDateTime Ende() const { return FZeitraum.Ende; }
    void SetEnde(TDateTime Value) { FZeitraum.Ende = Value; }
    bool EndeOffen() const { return FZeitraum.EndeOffen; }
    void SetEndeOffen(bool Value) { FZeitraum.EndeOffen = Value; }
    bool Ganztaegig() const { return FZeitraum.Ganztaegig; }
    void SetGanztaegig(bool Value) { FZeitraum.Ganztaegig = Value; }
    bool VerwFarbe() const { return FVerwFarbe; }
    void SetVerwFarbe(bool Value) { FVerwFarbe = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }
    bool VerwMuster() const { return FVerwMuster; }
    void SetVerwMuster(bool Value) { FVerwMuster = Value; }
    uint8_t Muster() const { return FMuster; }
    void SetMuster(uint8_t Value) { FMuster = Value; }
    const TZeitraum& Zeitraum() const { return FZeitraum; }

    // Same group, kind, person, text (ignoring case), begin, end and flags.
    bool GleicherTermin(const TPersZeitplan& Termin) const;
    // The entry's bar on the day Date when Person is its person and the
    // entry covers that day. Farbe, when not 0, overrides the colour; the
    // arrow tip is a 24th of the cell's extent along the day.
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                       const TPersonInfo* Person, uint32_t Farbe) const;

private:
    QString FText;
    TTerminGruppe* FGruppe = nullptr;
    TPersonInfo* FPerson = nullptr;
    TTerminArt* FTerminArt = nullptr;
    TZeitraum FZeitraum;
    bool FVerwFarbe = false;
    uint32_t FFarbe = 0;
    bool FVerwMuster = false;
    uint8_t FMuster = MusterVoll;
};

// The version of the schedules block being read.
extern int32_t PersZeitplaeneVersion;

// The schedule entries of all groups, in list order (day of the begin,
// all-day first, begin time, text).
class TPersZeitplaene : public TKalenderListe {
public:
    TPersZeitplaene();
    ~TPersZeitplaene() override;

    int Count() const { return FTermine.Count(); }
    TPersZeitplan* GetInfo(int Index) const { return FTermine[Index]; }

    TPersZeitplan* AddInfo(std::unique_ptr<TPersZeitplan> Info);
    void DeleteInfo(TPersZeitplan* Info);
    // Takes the entry out of the list without freeing it.
    std::unique_ptr<TPersZeitplan> RemoveInfo(TPersZeitplan* Info);
    void Clear() { FTermine.Clear(); }
    void Sort() { FTermine.Sort(); }

    bool TerminExists(const TPersZeitplan& Termin) const;
    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const;
    // Moves the group's entries to the standard group; writes the file when
    // at least one moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe);
    int32_t CountPerson(const TPersonInfo* Person) const;
    int32_t CountTerminArt(const TTerminArt* TerminArt) const;
    // "X" with the entry as object for every entry of the group in list
    // order; the list's owner draws the columns of PersZeitplanListText.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const;
    // Whether an entry of the group is over, and deleting those; neither
    // writes the file.
    bool HatAlteTermine(const TTerminGruppe* TerminGruppe) const;
    void LoescheAlteTermine(const TTerminGruppe* TerminGruppe);
    // Every entry's bar on the date, in list order.
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat, int Jahr,
                       const TPersonInfo* Person, uint32_t Farbe) const;

protected:
    void Leeren() override { FTermine.Clear(); }
    void SortierungAus() override { FTermine.SetSorted(false); }
    void SortierungEin() override { FTermine.SetSorted(true); }
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return FTermine.Count(); }
    void WriteItems(TWriter& Writer) override;

private:
    TObjPool<TPersZeitplan> FTermine;
};

// The three list columns of an entry: its begin's short date and ": ";
// "[ganztägig] " or the begin's short time in brackets and a blank; its text.
void PersZeitplanListText(const TPersZeitplan& Info, QString& Datum, QString& Zeit, QString& Text);

extern std::unique_ptr<TPersZeitplaene> PersZeitplaene;

void InitPersZeitplaene();
void DonePersZeitplaene();
