#pragma once

#include "calendar_data/id_index.h"

#include <QString>

#include <cstdint>
#include <memory>

class QStandardItemModel;
class TStringList;

// An appointment group: every personal calendar item belongs to one, and a
// calendar layout shows the data of one. User groups have ids from 1 up;
// the standard group has 0, the pseudo group "(Keine)" -1.
class TTerminGruppe : public TObject {
public:
    TTerminGruppe(int32_t IntID, const QString& Name) : FIntID(IntID), FName(Name) {}
    // The item record: Integer id, string name.
    explicit TTerminGruppe(TReader& Reader);
    void Write(TWriter& Writer) const;

    int32_t IntID() const { return FIntID; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }

private:
    int32_t FIntID;
    QString FName;
};

// The version of the groups block being read.
extern int32_t TerminGruppenVersion;

// The appointment groups, indexed by id (owning) and by name. Ids that no
// group has are answered with the standard group, which lives as long as
// the list and is never in the indexes or in files.
class TTerminGruppen : public TIdKalenderListe<TTerminGruppe> {
public:
    TTerminGruppen();

    TTerminGruppe* Standard() const { return FStandard.get(); }

    // A new group with the last id plus 1 (1 for an empty list).
    TTerminGruppe* AddGruppe(const QString& Name);
    // Takes the group out of both indexes and frees it. The caller first
    // moves the group's members of every list to the standard group.
    void DelGruppe(TTerminGruppe* Gruppe);
    // One row per group in name order: caption the name, the group as data.
    void FillListView(QStandardItemModel& ListView) const;
    // "(Keine)" (with Keine), "(Standard)", then the groups in name order,
    // each with its group as object.
    void FillStrings(TStringList& Strings, bool Keine) const;
    // The group with that id; the standard group for 0 or less and for an
    // id that no group has.
    TTerminGruppe* GetGruppe(int32_t IntID) const;

private:
    std::unique_ptr<TTerminGruppe> FStandard;
};

// The program-wide groups list and the pseudo group "(Keine)" (id -1),
// which only FillStrings offers.
extern std::unique_ptr<TTerminGruppen> TerminGruppen;
extern std::unique_ptr<TTerminGruppe> KeineGruppe;
// The program's current group, chosen by the user; null before the
// calendar data are loaded and after DoneTerminGruppen.
extern TTerminGruppe* AktTerminGruppe;

// Creates the empty list with its standard group, then KeineGruppe;
// DoneTerminGruppen frees them in the opposite order.
void InitTerminGruppen();
void DoneTerminGruppen();
