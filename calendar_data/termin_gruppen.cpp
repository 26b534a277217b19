/*
 * Keeps the appointment groups. Each group reads and writes itself as an id and a name. The list
 * hands out new groups with the next id, fills list views and string lists in name order, and maps
 * stored ids back to groups. InitTerminGruppen must run before any lookup. The standard group and
 * KeineGruppe are held outside the id index.
 */
#include "calendar_data/termin_gruppen.h"

#include "base/filer.h"
#include "base/list_common.h"
#include "platform/vcl/string_list.h"

#include <QStandardItemModel>

int32_t TerminGruppenVersion = 0;
std::unique_ptr<TTerminGruppen> TerminGruppen;
std::unique_ptr<TTerminGruppe> KeineGruppe;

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
    : TIdKalenderListe(TKalenderListeArt::TerminGruppen, TerminGruppenVersion),
      FStandard(std::make_unique<TTerminGruppe>(0, QStringLiteral("(Standard)")))
{
}

TTerminGruppe* TTerminGruppen::AddGruppe(const QString& Name)
{
    return FIndex.Add(std::make_unique<TTerminGruppe>(FIndex.NaechsteID(), Name));
}

void TTerminGruppen::DelGruppe(TTerminGruppe* Gruppe)
{
    FIndex.Delete(Gruppe);
}

void TTerminGruppen::FillListView(QStandardItemModel& ListView) const
{
    ListView.clear();
    for (TTerminGruppe* gruppe : FIndex.NachName())
        AddListViewItem(ListView, gruppe->Name(), gruppe);
}

void TTerminGruppen::FillStrings(TStringList& Strings, bool Keine) const
{
    Strings.Clear();
    if (Keine)
        Strings.AddObject(QStringLiteral("(Keine)"), KeineGruppe.get());
    Strings.AddObject(FStandard->Name(), FStandard.get());
    for (TTerminGruppe* gruppe : FIndex.NachName())
        Strings.AddObject(gruppe->Name(), gruppe);
}

TTerminGruppe* TTerminGruppen::GetGruppe(int32_t IntID) const
{
    // Ids of 0 or less give the standard group, and that includes KeineGruppe's -1, so a stored -1
    // reads back as the standard group and not as KeineGruppe.
    if (IntID <= 0)
        return FStandard.get();
    TTerminGruppe* gruppe = FIndex.FindID(IntID);
    return gruppe ? gruppe : FStandard.get();
}

TTerminGruppe* AktTerminGruppe = nullptr;

void InitTerminGruppen()
{
    TerminGruppen = std::make_unique<TTerminGruppen>();
    KeineGruppe = std::make_unique<TTerminGruppe>(-1, QStringLiteral("(Keine)"));
}

void DoneTerminGruppen()
{
    // This is cleared first because it may point at a group that the list frees below.
    AktTerminGruppe = nullptr;
    KeineGruppe.reset();
    TerminGruppen.reset();
}
