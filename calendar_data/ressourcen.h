#pragma once

#include "calendar_data/gruppen_eintrag.h"
#include "calendar_data/tag_anzeige.h"
#include "calendar_data/zeitraum_eintrag.h"
#include "calendar_data/zeitraum_liste.h"

#include <QString>

#include <cstdint>
#include <memory>

class QStandardItemModel;
class TGPGraphics;
class TPersonInfo;
class TStringList;
class TTerminGruppe;

// A thing of an appointment group that can be booked: a room, a vehicle.
class TRessource : public TGruppenEintrag {
public:
    // A new resource of the group: no name, a random named colour of
    // brightness at least 128 made opaque, a solid fill; id 0 until added.
    explicit TRessource(TTerminGruppe* Gruppe) : TGruppenEintrag(Gruppe) {}
    // A copy of Source's name, abbreviation, colour and hatch in the group, id 0.
    TRessource(TTerminGruppe* Gruppe, const TRessource& Source);
    // The item record: id, group id (resolved through TerminGruppen), name,
    // abbreviation, colour, hatch style.
    explicit TRessource(TReader& Reader);
    void Write(TWriter& Writer) const;

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }

private:
    QString FName;
};

// The versions of the resources and bookings blocks being read.
extern int32_t RessourcenVersion;
extern int32_t ResBelegungenVersion;

// The resources of all groups, indexed by id (owning) and by name.
class TRessourcen : public TGruppenEintraege<TRessource> {
public:
    TRessourcen();

    // Gives the resource the last id plus 1 (1 for an empty list) and adds it.
    TRessource* AddInfo(std::unique_ptr<TRessource> Info);
    // Takes the resource out of both indexes and frees it.
    void DelInfo(TRessource* Info);
    // The resource with that id, else StandardRessource.
    TRessource* GetInfo(int32_t IntID) const;
    // The names of the group's resources in name order, each as object.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const;
};

// The program-wide resources list, and the resource answered for ids that
// no resource has: of the standard group, without a name. Both live from
// InitRessourcen (after InitTerminGruppen) to DoneRessourcen, so bookings
// and planner entries that refer to it stay valid across reads.
extern std::unique_ptr<TRessourcen> Ressourcen;
extern std::unique_ptr<TRessource> StandardRessource;

// The resource of the list with that id; nullptr when none has it (the
// standard resource included) or there is no resources list.
TRessource* RessourceZuID(int32_t IntID);

// Whether a planner shows one resource, and where in the day cell; the
// resource is looked up by id when asked.
class TTagResInfo : public TTagAnzeige<TRessource, RessourceZuID> {
public:
    using TTagAnzeige::TTagAnzeige;
    TRessource* Ressource() const { return Item(); }
};

// A planner's resource entries, sorted by the resources' ids.
class TTagResInfos : public TTagAnzeigen<TTagResInfo, TRessource> {
public:
    // One checkable row per resource of the group in name order, showing
    // the resource's name.
    void FillListBox(QStandardItemModel& ListBox, const TTerminGruppe* Gruppe);
};

// A booking of one resource for one person, from a begin to an end.
class TResBelegung : public TZeitraumEintrag {
public:
    // A new booking of the group of the standard resource for the default
    // person, from tomorrow 08:00 to 18:00, with a random named colour of
    // brightness at least 128 made opaque and a solid hatch, both unused.
    explicit TResBelegung(TTerminGruppe* Gruppe);
    // A copy of every field of Source but the group.
    TResBelegung(TTerminGruppe* Gruppe, const TResBelegung& Source);
    // The item record; ids resolve through TerminGruppen, Ressourcen and
    // Personen.
    explicit TResBelegung(TReader& Reader);
    void Write(TWriter& Writer) const;

    TRessource* Ressource() const { return FRessource; }
    void SetRessource(TRessource* Value) { FRessource = Value; }

    // The booking's bar on the day Date when Ressource (or Person) is the
    // booking's and the booking covers that day. Farbe, when not 0,
    // overrides the colour; the arrow tip is a 24th of the cell's width.
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                       const TRessource* Ressource, uint32_t Farbe) const;
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                       const TPersonInfo* Person, uint32_t Farbe) const;

private:
    uint8_t VorgabeMuster() const override;
    uint32_t VorgabeFarbe() const override;

    TRessource* FRessource = nullptr;
};

// The bookings of all groups, in list order (day of the begin, all-day
// first, begin time, text). Read after the resources.
class TResBelegungen : public TZeitraumEintraege<TResBelegung> {
public:
    TResBelegungen();

    int32_t CountRessource(const TRessource* Ressource) const;
    // Every booking's bar on the date, in list order.
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat, int Jahr,
                       const TRessource* Ressource, uint32_t Farbe) const;
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat, int Jahr,
                       const TPersonInfo* Person, uint32_t Farbe) const;
};

// The three list columns of a booking: its begin's short date and ": ";
// "[ganztägig] " or the begin's short time in brackets and a blank; its text.
void ResBelegungListText(const TResBelegung& Info, QString& Datum, QString& Zeit, QString& Text);

extern std::unique_ptr<TResBelegungen> ResBelegungen;

// Resources (with StandardRessource) after InitTerminGruppen; bookings
// after them.
void InitRessourcen();
void DoneRessourcen();
void InitResBelegungen();
void DoneResBelegungen();
