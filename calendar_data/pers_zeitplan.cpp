/*
 * Implements personal schedule entries and their program-wide list. An entry's record stores its
 * person and appointment kind as ids, resolved through Personen and TerminArten when read, so
 * those lists must be loaded first. Its default colour and hatch come from the kind. The list
 * extends TZeitraumEintraege with a duplicate search, counting by kind and one-day painting for
 * one person.
 */
#include "calendar_data/pers_zeitplan.h"

#include "base/filer.h"
#include "calendar_data/personen.h"
#include "platform/vcl/text_compare.h"

int32_t PersZeitplaeneVersion = 0;
std::unique_ptr<TPersZeitplaene> PersZeitplaene;

// Needs StandardTerminArt to exist, since its pointer becomes the kind.
TPersZeitplan::TPersZeitplan(TTerminGruppe* Gruppe)
    : TZeitraumEintrag(Gruppe), FTerminArt(StandardTerminArt.get())
{
}

TPersZeitplan::TPersZeitplan(TTerminGruppe* Gruppe, const TPersZeitplan& Source)
    : TZeitraumEintrag(Gruppe, Source), FTerminArt(Source.FTerminArt)
{
}

TPersZeitplan::TPersZeitplan(TReader& Reader)
{
    // Same field order as Write: head, person id, kind id, trailer.
    ReadKopf(Reader);
    // An id that no listed person has yields StandardPerson rather than nullptr.
    SetPerson(Personen->GetPerson(Reader.ReadInteger()));
    FTerminArt = TerminArten->GetInfo(Reader.ReadInteger());
    ReadSchluss(Reader);
}

void TPersZeitplan::Write(TWriter& Writer) const
{
    WriteKopf(Writer);
    Writer.WriteInteger(Person()->IntID());
    Writer.WriteInteger(FTerminArt->IntID());
    WriteSchluss(Writer);
}

bool TPersZeitplan::GleicherTermin(const TPersZeitplan& Termin) const
{
    // Group, kind and person are compared as pointers, so two entries with equal-looking but
    // distinct kinds count as different.
    return Gruppe() == Termin.Gruppe() && FTerminArt == Termin.FTerminArt && Person() == Termin.Person()
        && AnsiCompareText(Text(), Termin.Text()) == 0 && Beginn() == Termin.Beginn() && Ende() == Termin.Ende()
        && Ganztaegig() == Termin.Ganztaegig() && EndeOffen() == Termin.EndeOffen();
}

void TPersZeitplan::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                  const TPersonInfo* Person, uint32_t Farbe) const
{
    // Matched by pointer, so an entry holding StandardPerson is drawn only when StandardPerson
    // itself is asked for.
    if (Person == this->Person())
        PaintBalken(Graphics, InhRect, Vertikal, Date, (Vertikal ? InhRect.Height : InhRect.Width) / 24, Farbe);
}

uint8_t TPersZeitplan::VorgabeMuster() const
{
    return FTerminArt->Muster();
}

uint32_t TPersZeitplan::VorgabeFarbe() const
{
    return FTerminArt->Farbe();
}

TPersZeitplaene::TPersZeitplaene()
    : TZeitraumEintraege(TKalenderListeArt::PersZeitplaene, PersZeitplaeneVersion)
{
}

// IndexOf gives a negative index for an entry that is not in the list; then nothing is removed.
// Otherwise the caller becomes the owner of the entry.
std::unique_ptr<TPersZeitplan> TPersZeitplaene::RemoveInfo(TPersZeitplan* Info)
{
    const int index = FTermine.IndexOf(Info);
    if (index < 0)
        return nullptr;
    return std::unique_ptr<TPersZeitplan>(FTermine.Remove(index));
}

bool TPersZeitplaene::TerminExists(const TPersZeitplan& Termin) const
{
    // A linear scan that stops at the first equal entry.
    for (const TPersZeitplan* info : FTermine.List())
        if (info->GleicherTermin(Termin))
            return true;
    return false;
}

int32_t TPersZeitplaene::CountTerminArt(const TTerminArt* TerminArt) const
{
    // Counts entries whose kind pointer equals TerminArt.
    return Zaehle([TerminArt](const TPersZeitplan* info) { return info->TerminArt() == TerminArt; });
}

void TPersZeitplaene::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat,
                                    int Jahr, const TPersonInfo* Person, uint32_t Farbe) const
{
    PaintTag(Graphics, InhRect, Vertikal, Tag, Monat, Jahr, Person, Farbe);
}

void PersZeitplanListText(const TPersZeitplan& Info, QString& Datum, QString& Zeit, QString& Text)
{
    ZeitraumListSpalten(Info.Zeitraum(), Datum, Zeit);
    Text = Info.Text();
}

void InitPersZeitplaene()
{
    PersZeitplaene = std::make_unique<TPersZeitplaene>();
}

void DonePersZeitplaene()
{
    PersZeitplaene.reset();
}
