#pragma once

#include "calendar_data/gruppen_eintrag.h"
#include "calendar_data/tag_anzeige.h"

#include <QString>

#include <cstdint>
#include <memory>

class QStandardItemModel;
class TStringList;
class TTerminGruppe;

// A person of an appointment group: whom schedules and bookings are for.
class TPersonInfo : public TGruppenEintrag {
public:
    // A new person of the group: no names, a random named colour of
    // brightness at least 128 made opaque, a solid fill; id 0 until added.
    explicit TPersonInfo(TTerminGruppe* Gruppe) : TGruppenEintrag(Gruppe) {}
    // A copy of Source's names, display text, abbreviation, colour and
    // hatch in the group, id 0.
    TPersonInfo(TTerminGruppe* Gruppe, const TPersonInfo& Source);
    // The item record: id, group id (resolved through TerminGruppen), last
    // name, first name, display text, abbreviation, colour, hatch style.
    explicit TPersonInfo(TReader& Reader);
    void Write(TWriter& Writer) const;

    const QString& Nachname() const { return FNachname; }
    void SetNachname(const QString& Value) { FNachname = Value; }
    const QString& Vorname() const { return FVorname; }
    void SetVorname(const QString& Value) { FVorname = Value; }
    const QString& Anzeige() const { return FAnzeige; }
    void SetAnzeige(const QString& Value) { FAnzeige = Value; }

private:
    QString FNachname;
    QString FVorname;
    QString FAnzeige;
};

// The version of the persons block being read.
extern int32_t PersonenVersion;

// The persons of all groups, indexed by id (owning) and by last name, then
// first name (ignoring case).
class TPersonen : public TGruppenEintraege<TPersonInfo> {
public:
    TPersonen();

    // Gives the person the last id plus 1 (1 for an empty list) and adds it.
    TPersonInfo* AddPerson(std::unique_ptr<TPersonInfo> Person);
    // Takes the person out of both indexes and frees it.
    void DelPerson(TPersonInfo* Person);
    // The person with that id, else StandardPerson.
    TPersonInfo* GetPerson(int32_t IntID) const;
    // One line per person of the group in name order, the person as object:
    // "Nachname, Vorname", or the one name given, followed by
    // " (Anzeige)" when there is a display text.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const;
};

// The line FuelleListe shows for a person.
QString PersonListText(const TPersonInfo& Person);

// The program-wide persons list, and the person answered for ids that no
// person has: of the standard group, without names. Both live from
// InitPersonen (after InitTerminGruppen) to DonePersonen, so entries that
// refer to the default person stay valid across reads.
extern std::unique_ptr<TPersonen> Personen;
extern std::unique_ptr<TPersonInfo> StandardPerson;

void InitPersonen();
void DonePersonen();

// The person of the list with that id; nullptr when none has it (the
// default person included) or there is no persons list.
TPersonInfo* PersonZuID(int32_t IntID);

// Whether a planner shows one person, and where in the day cell; the
// person is looked up by id when asked.
class TTagPersonInfo : public TTagAnzeige<TPersonInfo, PersonZuID> {
public:
    using TTagAnzeige::TTagAnzeige;
    TPersonInfo* Person() const { return Item(); }
};

// A planner's person entries, sorted by the persons' ids.
class TTagPersonenInfos : public TTagAnzeigen<TTagPersonInfo, TPersonInfo> {
public:
    // One checkable row per person of the group in name order, showing the
    // person's display text.
    void FillListBox(QStandardItemModel& ListBox, const TTerminGruppe* Gruppe);
};
