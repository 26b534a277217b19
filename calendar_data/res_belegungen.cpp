/*
 * Implements resource bookings and their list. A booking's record stores its resource id and then
 * its person id, resolved through Ressourcen and Personen, so both must be loaded first. Its
 * default colour and hatch come from the person, not the resource. The list paints one day
 * filtered either by resource or by person.
 */
#include "calendar_data/ressourcen.h"

#include "base/filer.h"
#include "calendar_data/personen.h"

int32_t ResBelegungenVersion = 0;
std::unique_ptr<TResBelegungen> ResBelegungen;

// Needs StandardRessource, so InitRessourcen must have run.
TResBelegung::TResBelegung(TTerminGruppe* Gruppe)
    : TZeitraumEintrag(Gruppe), FRessource(StandardRessource.get())
{
}

TResBelegung::TResBelegung(TTerminGruppe* Gruppe, const TResBelegung& Source)
    : TZeitraumEintrag(Gruppe, Source), FRessource(Source.FRessource)
{
}

TResBelegung::TResBelegung(TReader& Reader)
{
    ReadKopf(Reader);
    FRessource = Ressourcen->GetInfo(Reader.ReadInteger());
    // Unknown ids fall back to StandardPerson.
    SetPerson(Personen->GetPerson(Reader.ReadInteger()));
    ReadSchluss(Reader);
}

void TResBelegung::Write(TWriter& Writer) const
{
    WriteKopf(Writer);
    // Same order as reading: resource id before person id.
    Writer.WriteInteger(FRessource->IntID());
    Writer.WriteInteger(Person()->IntID());
    WriteSchluss(Writer);
}

// The tip follows the cell's width whichever way the day runs.
void TResBelegung::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                 const TRessource* Ressource, uint32_t Farbe) const
{
    if (Ressource == FRessource)
        PaintBalken(Graphics, InhRect, Vertikal, Date, InhRect.Width / 24, Farbe);
}

void TResBelegung::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                 const TPersonInfo* Person, uint32_t Farbe) const
{
    // Same width-based tip as the resource overload; Person is matched by pointer.
    if (Person == this->Person())
        PaintBalken(Graphics, InhRect, Vertikal, Date, InhRect.Width / 24, Farbe);
}

uint8_t TResBelegung::VorgabeMuster() const
{
    return Person()->Muster();
}

uint32_t TResBelegung::VorgabeFarbe() const
{
    return Person()->Farbe();
}

TResBelegungen::TResBelegungen()
    : TZeitraumEintraege(TKalenderListeArt::ResBelegungen, ResBelegungenVersion)
{
}

int32_t TResBelegungen::CountRessource(const TRessource* Ressource) const
{
    // Counts bookings whose resource pointer equals Ressource.
    return Zaehle([Ressource](const TResBelegung* info) { return info->Ressource() == Ressource; });
}

// The overload is chosen by the pointer type of the filter argument; a plain nullptr matches both
// and does not compile.
void TResBelegungen::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat,
                                   int Jahr, const TRessource* Ressource, uint32_t Farbe) const
{
    PaintTag(Graphics, InhRect, Vertikal, Tag, Monat, Jahr, Ressource, Farbe);
}

void TResBelegungen::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat,
                                   int Jahr, const TPersonInfo* Person, uint32_t Farbe) const
{
    PaintTag(Graphics, InhRect, Vertikal, Tag, Monat, Jahr, Person, Farbe);
}

void ResBelegungListText(const TResBelegung& Info, QString& Datum, QString& Zeit, QString& Text)
{
    ZeitraumListSpalten(Info.Zeitraum(), Datum, Zeit);
    Text = Info.Text();
}

void InitResBelegungen()
{
    ResBelegungen = std::make_unique<TResBelegungen>();
}

void DoneResBelegungen()
{
    ResBelegungen.reset();
}
