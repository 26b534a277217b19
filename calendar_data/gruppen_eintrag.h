#pragma once

#include "calendar_data/id_index.h"
#include "calendar_data/termin_arten.h"
#include "calendar_data/termin_gruppen.h"
#include "platform/vcl/string_list.h"

#include <QString>

#include <cstdint>
#include <memory>

// What persons and resources share: an id, the group they belong to, an
// abbreviation and the colour and hatch style of their bars.
class TGruppenEintrag : public TObject {
public:
    int32_t IntID() const { return FIntID; }
    TTerminGruppe* Gruppe() const { return FGruppe; }
    const QString& Kuerzel() const { return FKuerzel; }
    void SetKuerzel(const QString& Value) { FKuerzel = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }
    uint8_t Muster() const { return FMuster; }
    void SetMuster(uint8_t Value) { FMuster = Value; }

protected:
    TGruppenEintrag() = default;
    // An item of the group: no abbreviation, a random named colour of
    // brightness at least 128 made opaque, a solid fill; id 0 until added.
    explicit TGruppenEintrag(TTerminGruppe* Gruppe);
    // Source's abbreviation, colour and hatch in the group, id 0.
    TGruppenEintrag(TTerminGruppe* Gruppe, const TGruppenEintrag& Source);

    // The head of the item record: Integer id, Integer group id (resolved
    // through TerminGruppen).
    void ReadKopf(TReader& Reader);
    void WriteKopf(TWriter& Writer) const;
    // The tail of the item record: string abbreviation, Int64 colour,
    // Integer hatch style.
    void ReadSchluss(TReader& Reader);
    void WriteSchluss(TWriter& Writer) const;

private:
    template <class T>
    friend class TGruppenEintraege;

    int32_t FIntID = 0;
    TTerminGruppe* FGruppe = nullptr;
    QString FKuerzel;
    uint32_t FFarbe = 0;
    uint8_t FMuster = MusterVoll;
};

// A calendar list of persons or resources (T, a TGruppenEintrag), indexed
// by id and by name.
template <class T>
class TGruppenEintraege : public TIdKalenderListe<T> {
public:
    // Adds the number of the group's items to Used.
    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
    {
        for (const T* item : this->FIndex.NachID())
            if (item->Gruppe() == Gruppe)
                ++Used;
    }
    // Moves the group's items to the standard group; writes the file when
    // at least one was moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe)
    {
        bool verschoben = false;
        for (T* item : this->FIndex.NachID())
            if (item->Gruppe() == Gruppe) {
                item->FGruppe = TerminGruppen->Standard();
                verschoben = true;
            }
        if (verschoben)
            this->Write();
    }

protected:
    using TIdKalenderListe<T>::TIdKalenderListe;

    // Gives the item the last id plus 1 (1 for an empty list) and adds it.
    T* AddItem(std::unique_ptr<T> Item)
    {
        Item->FIntID = this->FIndex.NaechsteID();
        return this->FIndex.Add(std::move(Item));
    }
    // The item with that id, else Vorgabe.
    T* FindItem(int32_t IntID, T* Vorgabe) const
    {
        T* item = this->FIndex.FindID(IntID);
        return item ? item : Vorgabe;
    }
    // One line Text per item of the group in name order, the item as object.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe, QString (*Text)(const T&)) const
    {
        Strings.Clear();
        for (T* item : this->FIndex.NachName())
            if (item->Gruppe() == TerminGruppe)
                Strings.AddObject(Text(*item), item);
    }
};
