#pragma once

#include "base/filer.h"
#include "base/obj_pool.h"
#include "calendar_data/zell_einheit.h"
#include "platform/vcl/geometry_types.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TTerminGruppe;

// Whether a planner shows one person or resource, and the part of the day
// cell its bars use (four distances from the cell's edges, in the units of
// the planner's cell grid). The item is kept by its id and looked up when
// asked, so deleting it or reading other lists leaves nothing dangling:
// Aufloesen answers the list's item of an id, nullptr when there is none.
// T has IntID() and Gruppe().
template <class T, T* (*Aufloesen)(int32_t IntID)>
class TTagAnzeige : public TObject {
public:
    explicit TTagAnzeige(const T* Item) : FItemID(Item->IntID()) {}
    TTagAnzeige(const TTagAnzeige& Source) : TObject() { Assign(Source); }
    TTagAnzeige& operator=(const TTagAnzeige&) = delete;
    explicit TTagAnzeige(TReader& Reader) { Read(Reader); }

    T* Item() const { return Aufloesen(FItemID); }
    int32_t ItemID() const { return FItemID; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    const TRect& Zelle() const { return FZelle; }
    void SetZelle(const TRect& Value) { FZelle = Value; }

    void Assign(const TTagAnzeige& Source)
    {
        FItemID = Source.FItemID;
        FAnzeigen = Source.FAnzeigen;
        FZelle = Source.FZelle;
    }
    // Integer id of the item, Boolean Anzeigen, Integers Left, Top, Right,
    // Bottom of the cell part, each within 0..MaxZellEinheit; a damaged
    // record raises the filer's read error and changes nothing.
    void Read(TReader& Reader)
    {
        const int32_t itemID = Reader.ReadInteger();
        const bool anzeigen = Reader.ReadBoolean();
        TRect zelle;
        zelle.Left = LiesZellEinheit(Reader);
        zelle.Top = LiesZellEinheit(Reader);
        zelle.Right = LiesZellEinheit(Reader);
        zelle.Bottom = LiesZellEinheit(Reader);
        FItemID = itemID;
        FAnzeigen = anzeigen;
        FZelle = zelle;
    }
    void Write(TWriter& Writer) const
    {
        Writer.WriteInteger(FItemID);
        Writer.WriteBoolean(FAnzeigen);
        Writer.WriteInteger(FZelle.Left);
        Writer.WriteInteger(FZelle.Top);
        Writer.WriteInteger(FZelle.Right);
        Writer.WriteInteger(FZelle.Bottom);
    }

private:
    int32_t FItemID = 0;
    bool FAnzeigen = false;
    TRect FZelle{0, 0, 6, 0};
};

// A planner's entries of TInfo (a TTagAnzeige over T), sorted by the items'
// ids and owning the entries.
template <class TInfo, class T>
class TTagAnzeigen : public TObject {
public:
    TTagAnzeigen() : FInfos(NachID, nullptr, true, false) {}
    TTagAnzeigen(const TTagAnzeigen&) = delete;
    TTagAnzeigen& operator=(const TTagAnzeigen&) = delete;

    int Count() const { return FInfos.Count(); }
    TInfo* GetItems(int Index) const { return FInfos[Index]; }
    // The entry of that item (by its id), else nullptr.
    TInfo* GetItem(const T* Item) const
    {
        for (TInfo* info : FInfos.List())
            if (info->ItemID() == Item->IntID())
                return info;
        return nullptr;
    }
    TInfo* Add(std::unique_ptr<TInfo> Info)
    {
        TInfo* info = Info.get();
        FInfos.Add(std::move(Info));
        return info;
    }
    // Empties the list and adds a copy of every entry of Source.
    void Assign(const TTagAnzeigen& Source)
    {
        if (&Source == this)
            return;
        FInfos.Clear();
        for (const TInfo* info : Source.FInfos.List())
            Add(std::make_unique<TInfo>(*info));
    }
    // Integer count, then the entries. Reading adds to the entries there,
    // each keeping its id whether or not an item has it now; a read error
    // adds none.
    void Read(TReader& Reader)
    {
        // An entry record takes at least 11 bytes: six values of which the
        // five Integers take two bytes or more.
        const int32_t anzahl = Reader.ReadCount(11);
        std::vector<std::unique_ptr<TInfo>> gelesen;
        for (int32_t i = 0; i < anzahl; ++i)
            gelesen.push_back(std::make_unique<TInfo>(Reader));
        for (auto& info : gelesen)
            Add(std::move(info));
    }
    void Write(TWriter& Writer) const
    {
        Writer.WriteInteger(FInfos.Count());
        for (const TInfo* info : FInfos.List())
            info->Write(Writer);
    }

protected:
    // Clears the check list and adds a checkable row for every item of the
    // group in the given order, creating a hidden entry for an item without
    // one; the row shows Text of the item, holds the entry in the user role
    // and is ticked when the entry is shown. Entries of other groups stay.
    void FillListBox(QStandardItemModel& ListBox, const TList<T>& Items, const TTerminGruppe* Gruppe,
                     QString (*Text)(T*))
    {
        ListBox.clear();
        for (T* item : Items) {
            if (item->Gruppe() != Gruppe)
                continue;
            TInfo* info = GetItem(item);
            if (!info)
                info = Add(std::make_unique<TInfo>(item));
            auto zeile = std::make_unique<QStandardItem>(Text(item));
            zeile->setCheckable(true);
            zeile->setCheckState(info->Anzeigen() ? Qt::Checked : Qt::Unchecked);
            zeile->setData(QVariant::fromValue(static_cast<void*>(info)), Qt::UserRole);
            ListBox.appendRow(zeile.release());
        }
    }

private:
    static int NachID(TInfo* A, TInfo* B)
    {
        const int32_t a = A->ItemID(), b = B->ItemID();
        return (a > b) - (a < b);
    }

    TObjPool<TInfo> FInfos;
};
