#include "calendar_data/pers_zeitplan.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/personen.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"

int32_t PersZeitplaeneVersion = 0;
std::unique_ptr<TPersZeitplaene> PersZeitplaene;

namespace {

int InListenfolge(TPersZeitplan* A, TPersZeitplan* B)
{
    return VergleicheZeitraeume(A->Zeitraum(), A->Text(), B->Zeitraum(), B->Text());
}

QString TerminText(TPersZeitplan* Info)
{
    return Info->Text();
}

}  // namespace

TPersZeitplan::TPersZeitplan(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FPerson(StandardPerson.get()), FTerminArt(StandardTerminArt.get()),
      FFarbe(ColorToARGB(RandomNamedColor(128)))
{
    FZeitraum.Beginn = NeuerBeginn();
    FZeitraum.Ende = NeuesEnde(FZeitraum.Beginn);
}

TPersZeitplan::TPersZeitplan(TTerminGruppe* Gruppe, const TPersZeitplan& Source)
    : FText(Source.FText), FGruppe(Gruppe), FPerson(Source.FPerson), FTerminArt(Source.FTerminArt),
      FZeitraum(Source.FZeitraum), FVerwFarbe(Source.FVerwFarbe), FFarbe(Source.FFarbe),
      FVerwMuster(Source.FVerwMuster), FMuster(Source.FMuster)
{
}

TPersZeitplan::TPersZeitplan(TReader& Reader)
{
    FText = Reader.ReadString();
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FPerson = Personen->GetPerson(Reader.ReadInteger());
    FTerminArt = TerminArten->GetInfo(Reader.ReadInteger());
    FZeitraum.Beginn = DatumGelesen(Reader);
    FZeitraum.Ende = DatumGelesen(Reader);
    FZeitraum.EndeOffen = Reader.ReadBoolean();
    FZeitraum.Ganztaegig = Reader.ReadBoolean();
    FVerwFarbe = Reader.ReadBoolean();
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FVerwMuster = Reader.ReadBoolean();
    FMuster = MusterGelesen(Reader);
}

void TPersZeitplan::Write(TWriter& Writer) const
{
    Writer.WriteString(FText);
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteInteger(FPerson->IntID());
    Writer.WriteInteger(FTerminArt->IntID());
    Writer.WriteDate(FZeitraum.Beginn);
    Writer.WriteDate(FZeitraum.Ende);
    Writer.WriteBoolean(FZeitraum.EndeOffen);
    Writer.WriteBoolean(FZeitraum.Ganztaegig);
    Writer.WriteBoolean(FVerwFarbe);
    Writer.WriteInteger(FFarbe);
    Writer.WriteBoolean(FVerwMuster);
    Writer.WriteInteger(static_cast<int32_t>(FMuster));
}

bool TPersZeitplan::GleicherTermin(const TPersZeitplan& Termin) const
{
    return FGruppe == Termin.FGruppe && FTerminArt == Termin.FTerminArt && FPerson == Termin.FPerson
        && AnsiCompareText(FText, Termin.FText) == 0 && FZeitraum.Beginn == Termin.FZeitraum.Beginn
        && FZeitraum.Ende == Termin.FZeitraum.Ende && FZeitraum.Ganztaegig == Termin.FZeitraum.Ganztaegig
        && FZeitraum.EndeOffen == Termin.FZeitraum.EndeOffen;
}

void TPersZeitplan::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                  const TPersonInfo* Person, uint32_t Farbe) const
{
    if (Person != FPerson || !ZeitraumDeckt(FZeitraum, Date))
        return;
    const float laenge = Vertikal ? InhRect.Height : InhRect.Width;
    TGPGraphicsPath pfad;
    ZeitraumPfad(pfad, FZeitraum, InhRect, Vertikal, Date, laenge / 24);
    const uint8_t muster = FVerwMuster ? FMuster : FTerminArt->Muster();
    const uint32_t farbe = Farbe != 0 ? Farbe : FVerwFarbe ? FFarbe : FTerminArt->Farbe();
    HatchFillPath(Graphics, pfad, static_cast<HatchStyle>(muster), farbe, 0, false, false);
}

TPersZeitplaene::TPersZeitplaene()
    : TKalenderListe(TKalenderListeArt::PersZeitplaene, PersZeitplaeneVersion),
      FTermine(InListenfolge, TerminText, true, false)
{
}

TPersZeitplaene::~TPersZeitplaene() = default;

TPersZeitplan* TPersZeitplaene::AddInfo(std::unique_ptr<TPersZeitplan> Info)
{
    TPersZeitplan* info = Info.get();
    FTermine.Add(std::move(Info));
    return info;
}

void TPersZeitplaene::DeleteInfo(TPersZeitplan* Info)
{
    FTermine.DeleteItem(Info);
}

std::unique_ptr<TPersZeitplan> TPersZeitplaene::RemoveInfo(TPersZeitplan* Info)
{
    const int index = FTermine.IndexOf(Info);
    if (index < 0)
        return nullptr;
    return std::unique_ptr<TPersZeitplan>(FTermine.Remove(index));
}

bool TPersZeitplaene::TerminExists(const TPersZeitplan& Termin) const
{
    for (const TPersZeitplan* info : FTermine.List())
        if (info->GleicherTermin(Termin))
            return true;
    return false;
}

void TPersZeitplaene::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    for (const TPersZeitplan* info : FTermine.List())
        if (info->Gruppe() == Gruppe)
            ++Used;
}

void TPersZeitplaene::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TPersZeitplan* info : FTermine.List())
        if (info->Gruppe() == Gruppe) {
            info->SetGruppe(TerminGruppen->Standard());
            verschoben = true;
        }
    if (verschoben)
        Write();
}

int32_t TPersZeitplaene::CountPerson(const TPersonInfo* Person) const
{
    int32_t anzahl = 0;
    for (const TPersZeitplan* info : FTermine.List())
        if (info->Person() == Person)
            ++anzahl;
    return anzahl;
}

int32_t TPersZeitplaene::CountTerminArt(const TTerminArt* TerminArt) const
{
    int32_t anzahl = 0;
    for (const TPersZeitplan* info : FTermine.List())
        if (info->TerminArt() == TerminArt)
            ++anzahl;
    return anzahl;
}

void TPersZeitplaene::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    Strings.Clear();
    for (TPersZeitplan* info : FTermine.List())
        if (info->Gruppe() == TerminGruppe)
            Strings.AddObject(QStringLiteral("X"), info);
}

bool TPersZeitplaene::HatAlteTermine(const TTerminGruppe* TerminGruppe) const
{
    const TDateTime jetzt = Now();
    for (const TPersZeitplan* info : FTermine.List())
        if (info->Gruppe() == TerminGruppe && ZeitraumVorbei(info->Zeitraum(), jetzt))
            return true;
    return false;
}

void TPersZeitplaene::LoescheAlteTermine(const TTerminGruppe* TerminGruppe)
{
    const TDateTime jetzt = Now();
    for (int i = FTermine.Count() - 1; i >= 0; --i) {
        const TPersZeitplan* info = FTermine[i];
        if (info->Gruppe() == TerminGruppe && ZeitraumVorbei(info->Zeitraum(), jetzt))
            FTermine.Delete(i);
    }
}

void TPersZeitplaene::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat,
                                    int Jahr, const TPersonInfo* Person, uint32_t Farbe) const
{
    TDateTime datum = 0;
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return;
    for (const TPersZeitplan* info : FTermine.List())
        info->PaintZeitraum(Graphics, InhRect, Vertikal, datum, Person, Farbe);
}

void TPersZeitplaene::ReadItem(TReader& Reader)
{
    AddInfo(std::make_unique<TPersZeitplan>(Reader));
}

void TPersZeitplaene::WriteItems(TWriter& Writer)
{
    for (const TPersZeitplan* info : FTermine.List())
        info->Write(Writer);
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
