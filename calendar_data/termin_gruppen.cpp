#include "calendar_data/termin_gruppen.h"

#include "base/filer.h"
#include "base/list_common.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <QStandardItemModel>

int32_t TerminGruppenVersion = 0;
std::unique_ptr<TTerminGruppen> TerminGruppen;
std::unique_ptr<TTerminGruppe> KeineGruppe;

namespace {

int VergleicheIDs(TTerminGruppe* Item1, TTerminGruppe* Item2)
{
    return (Item1->IntID() > Item2->IntID()) - (Item1->IntID() < Item2->IntID());
}

int VergleicheNamen(TTerminGruppe* Item1, TTerminGruppe* Item2)
{
    return AnsiCompareText(Item1->Name(), Item2->Name());
}

QString GruppenName(TTerminGruppe* Gruppe)
{
    return Gruppe->Name();
}

}  // namespace

TTerminGruppe::TTerminGruppe(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    FName = Reader.ReadString();
}

void TTerminGruppe::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FIntID);
    Writer.WriteString(FName);
}

TTerminGruppen::TTerminGruppen()
    : TKalenderListe(TKalenderListeArt::TerminGruppen, TerminGruppenVersion),
      FIntIDs(VergleicheIDs, GruppenName, true, false),
      FNamen(VergleicheNamen, GruppenName, false, false),
      FKey(std::make_unique<TTerminGruppe>(0, QString())),
      FStandard(std::make_unique<TTerminGruppe>(0, QStringLiteral("(Standard)")))
{
}

TTerminGruppe* TTerminGruppen::AddGruppe(const QString& Name)
{
    const TTerminGruppe* letzte = FIntIDs.Last();
    // Counted without overflow: past the largest id the ids wrap round.
    const auto id = static_cast<int32_t>(letzte ? static_cast<uint32_t>(letzte->IntID()) + 1u : 1u);
    auto gruppe = std::make_unique<TTerminGruppe>(id, Name);
    TTerminGruppe* neu = gruppe.get();
    FIntIDs.Add(std::move(gruppe));
    FNamen.Add(neu);
    return neu;
}

void TTerminGruppen::DelGruppe(TTerminGruppe* Gruppe)
{
    FNamen.RemoveItem(Gruppe);
    FIntIDs.DeleteItem(Gruppe);
}

void TTerminGruppen::FillListView(QStandardItemModel& ListView) const
{
    ListView.clear();
    for (TTerminGruppe* gruppe : FNamen.List())
        AddListViewItem(ListView, gruppe->Name(), gruppe);
}

void TTerminGruppen::FillStrings(TStringList& Strings, bool Keine) const
{
    Strings.Clear();
    if (Keine)
        Strings.AddObject(QStringLiteral("(Keine)"), KeineGruppe.get());
    Strings.AddObject(FStandard->Name(), FStandard.get());
    for (TTerminGruppe* gruppe : FNamen.List())
        Strings.AddObject(gruppe->Name(), gruppe);
}

TTerminGruppe* TTerminGruppen::GetGruppe(int32_t IntID) const
{
    if (IntID <= 0)
        return FStandard.get();
    FKey->FIntID = IntID;
    TTerminGruppe* gruppe = FIntIDs.FindItem(FKey.get());
    return gruppe ? gruppe : FStandard.get();
}

void TTerminGruppen::Leeren()
{
    FNamen.RemoveAll();
    FIntIDs.Clear();
}

void TTerminGruppen::SortierungAus()
{
    FIntIDs.SetSorted(false);
    FNamen.SetSorted(false);
}

void TTerminGruppen::SortierungEin()
{
    FIntIDs.SetSorted(true);
    FNamen.SetSorted(true);
}

void TTerminGruppen::ReadItem(TReader& Reader)
{
    auto gruppe = std::make_unique<TTerminGruppe>(Reader);
    TTerminGruppe* neu = gruppe.get();
    FIntIDs.Add(std::move(gruppe));
    FNamen.Add(neu);
}

void TTerminGruppen::WriteItems(TWriter& Writer)
{
    for (const TTerminGruppe* gruppe : FIntIDs.List())
        gruppe->Write(Writer);
}

void InitTerminGruppen()
{
    TerminGruppen = std::make_unique<TTerminGruppen>();
    KeineGruppe = std::make_unique<TTerminGruppe>(-1, QStringLiteral("(Keine)"));
}

void DoneTerminGruppen()
{
    KeineGruppe.reset();
    TerminGruppen.reset();
}
