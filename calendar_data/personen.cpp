/*
 * Implements persons and their list. A person's record adds last name, first name and display text
 * to the common head. The list sorts by NachNamen and labels by AnzeigeText, and StandardPerson
 * answers ids that no person has. InitPersonen needs TerminGruppen for the standard person's
 * group; DonePersonen frees StandardPerson before the list.
 */
#include "calendar_data/personen.h"

#include "base/filer.h"
#include "calendar_data/termin_gruppen.h"
#include "platform/vcl/string_list.h"

#include <QStandardItemModel>

int32_t PersonenVersion = 0;
std::unique_ptr<TPersonen> Personen;
std::unique_ptr<TPersonInfo> StandardPerson;

namespace {

// Orders by last name ignoring case, then by first name; the result is negative, zero or positive
// as for AnsiCompareText.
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

TPersonInfo::TPersonInfo(TTerminGruppe* Gruppe, const TPersonInfo& Source)
    : TGruppenEintrag(Gruppe, Source), FNachname(Source.FNachname), FVorname(Source.FVorname),
      FAnzeige(Source.FAnzeige)
{
}

TPersonInfo::TPersonInfo(TReader& Reader)
{
    ReadKopf(Reader);
    // Same field order as Write.
    FNachname = Reader.ReadString();
    FVorname = Reader.ReadString();
    FAnzeige = Reader.ReadString();
    ReadSchluss(Reader);
}

void TPersonInfo::Write(TWriter& Writer) const
{
    WriteKopf(Writer);
    Writer.WriteString(FNachname);
    Writer.WriteString(FVorname);
    Writer.WriteString(FAnzeige);
    WriteSchluss(Writer);
}

TPersonen::TPersonen()
    : TGruppenEintraege(TKalenderListeArt::Personen, PersonenVersion, NachNamen, AnzeigeText)
{
}

TPersonInfo* TPersonen::AddPerson(std::unique_ptr<TPersonInfo> Person)
{
    return AddItem(std::move(Person));
}

void TPersonen::DelPerson(TPersonInfo* Person)
{
    FIndex.Delete(Person);
}

TPersonInfo* TPersonen::GetPerson(int32_t IntID) const
{
    // Falls back to StandardPerson for unknown ids, so readers never get nullptr from here while
    // StandardPerson exists.
    return FindItem(IntID, StandardPerson.get());
}

void TPersonen::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    TGruppenEintraege::FuelleListe(Strings, TerminGruppe, PersonListText);
}

QString PersonListText(const TPersonInfo& Person)
{
    QString text;
    // Example: last name "X", first name "Y" and display "Z" give "X, Y (Z)". With both names
    // empty the text is empty, or " (Z)" when there is a display text.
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
    // Unlike GetPerson there is no fallback, so callers must handle nullptr.
    return Personen ? Personen->FindID(IntID) : nullptr;
}

void TTagPersonenInfos::FillListBox(QStandardItemModel& ListBox, const TTerminGruppe* Gruppe)
{
    // Rows come from the name-ordered index and show AnzeigeText.
    TTagAnzeigen::FillListBox(ListBox, Personen->NachName(), Gruppe, AnzeigeText);
}
