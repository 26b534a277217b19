#include "calendar_data/personen.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/string_list.h"

#include <QStandardItemModel>

int32_t PersonenVersion = 0;
std::unique_ptr<TPersonen> Personen;
std::unique_ptr<TPersonInfo> StandardPerson;

namespace {

int NachNamen(TPersonInfo* A, TPersonInfo* B)
{
    if (const int r = AnsiCompareText(A->Nachname(), B->Nachname()))
        return r;
    return AnsiCompareText(A->Vorname(), B->Vorname());
}

QString AnzeigeText(TPersonInfo* Person)
{
    return Person->Anzeige();
}

}  // namespace

TPersonInfo::TPersonInfo(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FFarbe(ColorToARGB(RandomNamedColor(128)))
{
}

TPersonInfo::TPersonInfo(TTerminGruppe* Gruppe, const TPersonInfo& Source)
    : FGruppe(Gruppe), FNachname(Source.FNachname), FVorname(Source.FVorname), FAnzeige(Source.FAnzeige),
      FKuerzel(Source.FKuerzel), FFarbe(Source.FFarbe), FMuster(Source.FMuster)
{
}

TPersonInfo::TPersonInfo(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FNachname = Reader.ReadString();
    FVorname = Reader.ReadString();
    FAnzeige = Reader.ReadString();
    FKuerzel = Reader.ReadString();
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FMuster = MusterGelesen(Reader);
}

void TPersonInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FIntID);
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteString(FNachname);
    Writer.WriteString(FVorname);
    Writer.WriteString(FAnzeige);
    Writer.WriteString(FKuerzel);
    Writer.WriteInteger(static_cast<int64_t>(FFarbe));
    Writer.WriteInteger(static_cast<int32_t>(FMuster));
}

TPersonen::TPersonen()
    : TIdKalenderListe(TKalenderListeArt::Personen, PersonenVersion, NachNamen, AnzeigeText)
{
}

TPersonInfo* TPersonen::AddPerson(std::unique_ptr<TPersonInfo> Person)
{
    Person->FIntID = FIndex.NaechsteID();
    return FIndex.Add(std::move(Person));
}

void TPersonen::DelPerson(TPersonInfo* Person)
{
    FIndex.Delete(Person);
}

TPersonInfo* TPersonen::GetPerson(int32_t IntID) const
{
    TPersonInfo* person = FIndex.FindID(IntID);
    return person ? person : StandardPerson.get();
}

void TPersonen::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    for (const TPersonInfo* person : FIndex.NachID())
        if (person->Gruppe() == Gruppe)
            ++Used;
}

void TPersonen::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TPersonInfo* person : FIndex.NachID())
        if (person->Gruppe() == Gruppe) {
            person->FGruppe = TerminGruppen->Standard();
            verschoben = true;
        }
    if (verschoben)
        Write();
}

void TPersonen::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    Strings.Clear();
    for (TPersonInfo* person : FIndex.NachName())
        if (person->Gruppe() == TerminGruppe)
            Strings.AddObject(PersonListText(*person), person);
}

QString PersonListText(const TPersonInfo& Person)
{
    QString text;
    if (Person.Nachname().isEmpty())
        text = Person.Vorname();
    else if (Person.Vorname().isEmpty())
        text = Person.Nachname();
    else
        text = Person.Nachname() + QStringLiteral(", ") + Person.Vorname();
    if (!Person.Anzeige().isEmpty())
        text += QStringLiteral(" (") + Person.Anzeige() + u')';
    return text;
}

void InitPersonen()
{
    Personen = std::make_unique<TPersonen>();
    StandardPerson = std::make_unique<TPersonInfo>(TerminGruppen->Standard());
}

void DonePersonen()
{
    StandardPerson.reset();
    Personen.reset();
}

TPersonInfo* PersonZuID(int32_t IntID)
{
    return Personen ? Personen->GetPerson(IntID) : nullptr;
}

void TTagPersonenInfos::FillListBox(QStandardItemModel& ListBox, const TTerminGruppe* Gruppe)
{
    TTagAnzeigen::FillListBox(ListBox, Personen->NachName(), Gruppe, AnzeigeText);
}
