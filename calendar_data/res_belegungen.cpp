#include "calendar_data/ressourcen.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/personen.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"

int32_t ResBelegungenVersion = 0;
std::unique_ptr<TResBelegungen> ResBelegungen;

namespace {

int InListenfolge(TResBelegung* A, TResBelegung* B)
{
    return VergleicheZeitraeume(A->Zeitraum(), A->Text(), B->Zeitraum(), B->Text());
}

QString BelegungText(TResBelegung* Info)
{
    return Info->Text();
}

}  // namespace

TResBelegung::TResBelegung(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FRessource(StandardRessource.get()), FPerson(StandardPerson.get()),
      FFarbe(ColorToARGB(RandomNamedColor(128)))
{
    FZeitraum.Beginn = NeuerBeginn();
    FZeitraum.Ende = NeuesEnde(FZeitraum.Beginn);
}

TResBelegung::TResBelegung(TTerminGruppe* Gruppe, const TResBelegung& Source)
    : FText(Source.FText), FGruppe(Gruppe), FRessource(Source.FRessource), FPerson(Source.FPerson),
      FZeitraum(Source.FZeitraum), FVerwFarbe(Source.FVerwFarbe), FFarbe(Source.FFarbe),
      FVerwMuster(Source.FVerwMuster), FMuster(Source.FMuster)
{
}

TResBelegung::TResBelegung(TReader& Reader)
{
    FText = Reader.ReadString();
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FRessource = Ressourcen->GetInfo(Reader.ReadInteger());
    FPerson = Personen->GetPerson(Reader.ReadInteger());
    FZeitraum.Beginn = DatumGelesen(Reader);
    FZeitraum.Ende = DatumGelesen(Reader);
    FZeitraum.EndeOffen = Reader.ReadBoolean();
    FZeitraum.Ganztaegig = Reader.ReadBoolean();
    FVerwFarbe = Reader.ReadBoolean();
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FVerwMuster = Reader.ReadBoolean();
    FMuster = MusterGelesen(Reader);
}

void TResBelegung::Write(TWriter& Writer) const
{
    Writer.WriteString(FText);
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteInteger(FRessource->IntID());
    Writer.WriteInteger(FPerson->IntID());
    Writer.WriteDate(FZeitraum.Beginn);
    Writer.WriteDate(FZeitraum.Ende);
    Writer.WriteBoolean(FZeitraum.EndeOffen);
    Writer.WriteBoolean(FZeitraum.Ganztaegig);
    Writer.WriteBoolean(FVerwFarbe);
    Writer.WriteInteger(FFarbe);
    Writer.WriteBoolean(FVerwMuster);
    Writer.WriteInteger(static_cast<int32_t>(FMuster));
}

void TResBelegung::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                 const TRessource* Ressource, uint32_t Farbe) const
{
    if (Ressource == FRessource)
        PaintBalken(Graphics, InhRect, Vertikal, Date, Farbe);
}

void TResBelegung::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                 const TPersonInfo* Person, uint32_t Farbe) const
{
    if (Person == FPerson)
        PaintBalken(Graphics, InhRect, Vertikal, Date, Farbe);
}

void TResBelegung::PaintBalken(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                               uint32_t Farbe) const
{
    if (!ZeitraumDeckt(FZeitraum, Date))
        return;
    // The tip follows the cell's width whichever way the day runs.
    TGPGraphicsPath pfad;
    ZeitraumPfad(pfad, FZeitraum, InhRect, Vertikal, Date, InhRect.Width / 24);
    const uint8_t muster = FVerwMuster ? FMuster : FPerson->Muster();
    const uint32_t farbe = Farbe != 0 ? Farbe : FVerwFarbe ? FFarbe : FPerson->Farbe();
    HatchFillPath(Graphics, pfad, static_cast<HatchStyle>(muster), farbe, 0, false, false);
}

TResBelegungen::TResBelegungen()
    : TKalenderListe(TKalenderListeArt::ResBelegungen, ResBelegungenVersion),
      FTermine(InListenfolge, BelegungText, true, false)
{
}

TResBelegungen::~TResBelegungen() = default;

TResBelegung* TResBelegungen::AddInfo(std::unique_ptr<TResBelegung> Info)
{
    TResBelegung* info = Info.get();
    FTermine.Add(std::move(Info));
    return info;
}

void TResBelegungen::DeleteInfo(TResBelegung* Info)
{
    FTermine.DeleteItem(Info);
}

void TResBelegungen::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    for (const TResBelegung* info : FTermine.List())
        if (info->Gruppe() == Gruppe)
            ++Used;
}

void TResBelegungen::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TResBelegung* info : FTermine.List())
        if (info->Gruppe() == Gruppe) {
            info->SetGruppe(TerminGruppen->Standard());
            verschoben = true;
        }
    if (verschoben)
        Write();
}

int32_t TResBelegungen::CountPerson(const TPersonInfo* Person) const
{
    int32_t anzahl = 0;
    for (const TResBelegung* info : FTermine.List())
        if (info->Person() == Person)
            ++anzahl;
    return anzahl;
}

int32_t TResBelegungen::CountRessource(const TRessource* Ressource) const
{
    int32_t anzahl = 0;
    for (const TResBelegung* info : FTermine.List())
        if (info->Ressource() == Ressource)
            ++anzahl;
    return anzahl;
}

void TResBelegungen::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    Strings.Clear();
    for (TResBelegung* info : FTermine.List())
        if (info->Gruppe() == TerminGruppe)
            Strings.AddObject(QStringLiteral("X"), info);
}

bool TResBelegungen::HatAlteTermine(const TTerminGruppe* TerminGruppe) const
{
    const TDateTime jetzt = Now();
    for (const TResBelegung* info : FTermine.List())
        if (info->Gruppe() == TerminGruppe && ZeitraumVorbei(info->Zeitraum(), jetzt))
            return true;
    return false;
}

void TResBelegungen::LoescheAlteTermine(const TTerminGruppe* TerminGruppe)
{
    const TDateTime jetzt = Now();
    for (int i = FTermine.Count() - 1; i >= 0; --i) {
        const TResBelegung* info = FTermine[i];
        if (info->Gruppe() == TerminGruppe && ZeitraumVorbei(info->Zeitraum(), jetzt))
            FTermine.Delete(i);
    }
}

void TResBelegungen::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat,
                                   int Jahr, const TRessource* Ressource, uint32_t Farbe) const
{
    TDateTime datum = 0;
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return;
    for (const TResBelegung* info : FTermine.List())
        info->PaintZeitraum(Graphics, InhRect, Vertikal, datum, Ressource, Farbe);
}

void TResBelegungen::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat,
                                   int Jahr, const TPersonInfo* Person, uint32_t Farbe) const
{
    TDateTime datum = 0;
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return;
    for (const TResBelegung* info : FTermine.List())
        info->PaintZeitraum(Graphics, InhRect, Vertikal, datum, Person, Farbe);
}

void TResBelegungen::ReadItem(TReader& Reader)
{
    AddInfo(std::make_unique<TResBelegung>(Reader));
}

void TResBelegungen::WriteItems(TWriter& Writer)
{
    for (const TResBelegung* info : FTermine.List())
        info->Write(Writer);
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
