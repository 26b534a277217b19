#pragma once

#include "calendar_data/termin_arten.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>

class TGPGraphics;
class TGPGraphicsPath;
class TPersonInfo;
class TReader;
class TTerminGruppe;
class TWriter;

// What personal schedule entries and resource bookings share: a begin and
// an end, all day or by the hour, possibly with an open end.
struct TZeitraum {
    TDateTime Beginn = 0;
    TDateTime Ende = 0;
    bool Ganztaegig = false;
    bool EndeOffen = false;
};

// The whole day of a date and time, and its time of day as a fraction.
double TagVon(TDateTime Wert);
double ZeitVon(TDateTime Wert);

// A new entry's begin (tomorrow 08:00) and end (begin + 600 minutes).
TDateTime NeuerBeginn();
TDateTime NeuesEnde(TDateTime Beginn);

// Whether the day Datum lies from the day of Beginn to the day of Ende.
bool ZeitraumDeckt(const TZeitraum& Zeitraum, TDateTime Datum);

// The bar of the entry on the day Datum in the cell InhRect (the day runs
// downwards when Vertikal, else to the right): the whole cell all day, else
// the part of the day that is taken, ending in an arrow with a tip of
// length Spitze on the end day of an open end at least a second long.
void ZeitraumPfad(TGPGraphicsPath& Pfad, const TZeitraum& Zeitraum, const TGPRectF& InhRect, bool Vertikal,
                  TDateTime Datum, float Spitze);

// The list order: the day of the begin, all-day entries first, timed ones
// by their begin time, then the text ignoring case.
int VergleicheZeitraeume(const TZeitraum& A, const QString& TextA, const TZeitraum& B, const QString& TextB);

// Whether the entry is over at Jetzt: its end, for all-day entries the end
// of the day of Ende, lies before it.
bool ZeitraumVorbei(const TZeitraum& Zeitraum, TDateTime Jetzt);

// The first two list columns of an entry: the begin's short date and ": ";
// "[ganztägig] " or the begin's short time in brackets and a blank.
void ZeitraumListSpalten(const TZeitraum& Zeitraum, QString& Datum, QString& Zeit);

// A date value read from a file: finite and within the years 1 to 9999,
// else the filer's read error.
TDateTime DatumGelesen(TReader& Reader);

// A personal schedule entry or a resource booking: a text, the group and
// person it belongs to, its period and its own colour and hatch, each used
// only when chosen; otherwise the entry's bar takes those of its default
// (the kind of a schedule entry, the person of a booking).
class TZeitraumEintrag : public TObject {
public:
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    TTerminGruppe* Gruppe() const { return FGruppe; }
    void SetGruppe(TTerminGruppe* Value) { FGruppe = Value; }
    TPersonInfo* Person() const { return FPerson; }
    void SetPerson(TPersonInfo* Value) { FPerson = Value; }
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

protected:
    TZeitraumEintrag() = default;
    // A new entry of the group for the default person, from tomorrow 08:00
    // to 18:00, with a random named colour of brightness at least 128 made
    // opaque and a solid hatch, both unused.
    explicit TZeitraumEintrag(TTerminGruppe* Gruppe);
    // A copy of Source's text, person, period, colour and hatch in the group.
    TZeitraumEintrag(TTerminGruppe* Gruppe, const TZeitraumEintrag& Source);

    // The head of the item record: string text, Integer group id (resolved
    // through TerminGruppen).
    void ReadKopf(TReader& Reader);
    void WriteKopf(TWriter& Writer) const;
    // The tail of the item record: date begin, date end, Booleans open end
    // and all day, Boolean own colour, Int64 colour, Boolean own hatch,
    // Integer hatch style.
    void ReadSchluss(TReader& Reader);
    void WriteSchluss(TWriter& Writer) const;

    // The entry's bar on the day Date when the entry covers that day, with
    // an arrow tip of length Spitze. Farbe, when not 0, overrides the colour.
    void PaintBalken(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date, float Spitze,
                     uint32_t Farbe) const;

private:
    // The colour and hatch of the entry's default.
    virtual uint8_t VorgabeMuster() const = 0;
    virtual uint32_t VorgabeFarbe() const = 0;

    QString FText;
    TTerminGruppe* FGruppe = nullptr;
    TPersonInfo* FPerson = nullptr;
    TZeitraum FZeitraum;
    bool FVerwFarbe = false;
    uint32_t FFarbe = 0;
    bool FVerwMuster = false;
    uint8_t FMuster = MusterVoll;
};
