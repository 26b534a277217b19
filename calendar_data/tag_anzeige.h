#pragma once

#include "base/filer.h"
#include "base/obj_pool.h"
#include "platform/vcl/geometry_types.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>

#include <cstdint>
#include <memory>

class TTerminGruppe;

// Whether a planner shows one person or resource, and the part of the day
// cell its bars use (four distances from the cell's edges, in the units of
// the planner's cell grid). T has IntID() and Gruppe(); Aufloesen answers
// the item of an id read from a file (a default item for unknown ids,
// nullptr while there is none).
template <class T, T* (*Aufloesen)(int32_t IntID)>
class TTagAnzeige : public TObject {
public:
    explicit TTagAnzeige(T* Item) : FItem(Item) {}
    TTagAnzeige(const TTagAnzeige& Source) : TObject() { Assign(Source); }
    TTagAnzeige& operator=(const TTagAnzeige&) = delete;
    explicit TTagAnzeige(TReader& Reader) { Read(Reader); }

    T* Item() const { return FItem; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    const TRect& Zelle() const { return FZelle; }
    void SetZelle(const TRect& Value) { FZelle = Value; }

    void Assign(const TTagAnzeige& Source)
    {
        FItem = Source.FItem;
        FAnzeigen = Source.FAnzeigen;
        FZelle = Source.FZelle;
    }
    // Integer id of the item, Boolean Anzeigen, Integers Left, Top, Right,
    // Bottom of the cell part.
    void Read(TReader& Reader)
    {
        FItem = Aufloesen(Reader.ReadInteger());
        FAnzeigen = Reader.ReadBoolean();
        FZelle.Left = Reader.ReadInteger();
        FZelle.Top = Reader.ReadInteger();
        FZelle.Right = Reader.ReadInteger();
        FZelle.Bottom = Reader.ReadInteger();
    }
    void Write(TWriter& Writer) const
    {
        Writer.WriteInteger(FItem->IntID());
        Writer.WriteBoolean(FAnzeigen);
        Writer.WriteInteger(FZelle.Left);
        Writer.WriteInteger(FZelle.Top);
        Writer.WriteInteger(FZelle.Right);
        Writer.WriteInteger(FZelle.Bottom);
    }

private:
    T* FItem = nullptr;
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
    // The entry of that item, else nullptr.
    TInfo* GetItem(const T* Item) const
    {
        for (TInfo* info : FInfos.List())
            if (info->Item() == Item)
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
    // Integer count, then the entries. Reading adds to the entries there;
    // an entry whose item resolves to none is dropped.
    void Read(TReader& Reader)
    {
        const int32_t anzahl = Reader.ReadInteger();
        if (anzahl < 0)
            RaiseReadError();
        for (int32_t i = 0; i < anzahl; ++i) {
            auto info = std::make_unique<TInfo>(Reader);
            if (info->Item())
                Add(std::move(info));
        }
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
        const int32_t a = A->Item()->IntID(), b = B->Item()->IntID();
        return (a > b) - (a < b);
    }

    TObjPool<TInfo> FInfos;
};
