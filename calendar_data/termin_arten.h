#pragma once

#include "calendar_data/id_index.h"

#include <QString>

#include <cstdint>
#include <memory>

class TStringList;
class TTerminGruppe;

// The hatch style that stands for a solid fill, one past the last GDI+ style.
constexpr uint8_t MusterVoll = 53;
// A hatch style read as an Integer: a style no hatch has would index past
// the hatch patterns, so it reads as solid.
uint8_t MusterGelesen(TReader& Reader);

// An appointment kind of a group: the name, colour (ARGB) and hatch style
// of the bars that the personal schedules draw for its entries.
class TTerminArt : public TObject {
public:
    // A new kind of the group: no name, a random named colour of brightness
    // at least 128 made opaque, a solid fill; id 0 until added.
    explicit TTerminArt(TTerminGruppe* Gruppe);
    // A copy of Source's name, colour and hatch in the group, id 0.
    TTerminArt(TTerminGruppe* Gruppe, const TTerminArt& Source);
    // The item record: id, group id (resolved through TerminGruppen), name,
    // colour, hatch style.
    explicit TTerminArt(TReader& Reader);
    void Write(TWriter& Writer) const;

    int32_t IntID() const { return FIntID; }
    TTerminGruppe* Gruppe() const { return FGruppe; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }
    uint8_t Muster() const { return FMuster; }
    void SetMuster(uint8_t Value) { FMuster = Value; }

private:
    friend class TTerminArten;
    int32_t FIntID = 0;
    TTerminGruppe* FGruppe = nullptr;
    QString FName;
    uint32_t FFarbe = 0;
    uint8_t FMuster = MusterVoll;
};

// The version of the kinds block being read.
extern int32_t TerminArtenVersion;

// The appointment kinds, indexed by id (owning) and by name.
class TTerminArten : public TIdKalenderListe<TTerminArt> {
public:
    TTerminArten();

    // Gives the kind the last id plus 1 (1 for an empty list) and adds it.
    TTerminArt* AddInfo(std::unique_ptr<TTerminArt> Info);
    // Takes the kind out of both indexes and frees it.
    void DelInfo(TTerminArt* Info);
    // The kind with that id, else StandardTerminArt.
    TTerminArt* GetInfo(int32_t IntID) const;
    // Adds the number of the group's kinds to Used.
    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const;
    // Moves the group's kinds to the standard group; writes the file when
    // at least one was moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe);
    // The names of the group's kinds in name order, each kind as object.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const;
};

// The program-wide kinds list, and the kind answered for ids that no kind
// has: of the standard group, without a name. Both live from
// InitTerminArten (after InitTerminGruppen) to DoneTerminArten.
extern std::unique_ptr<TTerminArten> TerminArten;
extern std::unique_ptr<TTerminArt> StandardTerminArt;

void InitTerminArten();
void DoneTerminArten();
