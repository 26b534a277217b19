/*
 * Keeps the name days in two pools of the same objects: FIndexSort owns them and orders them by
 * month, day and the user's index, while FNamenSort holds the same pointers ordered by month, day
 * and name. Add, Delete, Leeren and the destructor always touch both pools, and the non-owning
 * pool is emptied first so it never keeps pointers the owning pool has freed. The TKalenderListe
 * frame drives reading and writing through ReadItem, WriteItems and DateiFehlt. GetText builds a
 * day's printed text from one or two runs over either order.
 */
#include "calendar_data/namenstage.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <QFile>
#include <QFileInfo>

#include <climits>

std::unique_ptr<TNamenstage> Namenstage;

namespace {

// The list has no version; the frame still wants a place for one.
int32_t NamenstageVersion = 0;

template <class T>
int Vergleiche(T A, T B)
{
    // Gives -1, 0 or 1 without subtracting, so extreme values such as INT32_MIN cannot overflow;
    // Vergleiche(3, 7) is 0 - 1 = -1.
    return (A > B) - (A < B);
}

int NachTag(TNamenstag* A, TNamenstag* B)
{
    // Month before day keeps each day's names together in both pools, which Lauf needs to stop at
    // the first item of another day.
    if (const int r = Vergleiche(A->Monat(), B->Monat()))
        return r;
    return Vergleiche(A->Tag(), B->Tag());
}

int NachIndex(TNamenstag* A, TNamenstag* B)
{
    if (const int r = NachTag(A, B))
        return r;
    return Vergleiche(A->Index(), B->Index());
}

int NachName(TNamenstag* A, TNamenstag* B)
{
    if (const int r = NachTag(A, B))
        return r;
    // Within a day the name order ignores case.
    return AnsiCompareText(A->Name(), B->Name());
}

QString NamensText(TNamenstag* Item)
{
    return Item->Name();
}

// Month 1 to 12 and a day that month can have in a leap year.
void PruefeTag(int32_t Monat, int32_t Tag)
{
    // The leap year 2000 lets 29 February pass: Monat 2 with Tag 29 is accepted, Tag 30 raises the
    // read error.
    if (Monat < 1 || Monat > 12 || Tag < 1 || Tag > DaysInAMonth(2000, Monat))
        RaiseReadError();
}

}  // namespace

TNamenstag::TNamenstag(TReader& Reader)
{
    Read(Reader);
}

void TNamenstag::Read(TReader& Reader)
{
    const int32_t monat = Reader.ReadInteger();
    const int32_t tag = Reader.ReadInteger();
    // Checked before the narrowing casts, so an out-of-range integer is rejected rather than cut
    // to 16 bits.
    PruefeTag(monat, tag);
    FMonat = static_cast<uint16_t>(monat);
    FTag = static_cast<uint16_t>(tag);
    // The field order must match Write exactly, as the file has no field tags.
    FIndex = Reader.ReadInteger();
    FWeiblich = Reader.ReadBoolean();
    FName = Reader.ReadString();
    FAnzeigen = Reader.ReadBoolean();
}

void TNamenstag::Write(TWriter& Writer) const
{
    Writer.WriteInteger(static_cast<int32_t>(FMonat));
    Writer.WriteInteger(static_cast<int32_t>(FTag));
    Writer.WriteInteger(FIndex);
    Writer.WriteBoolean(FWeiblich);
    Writer.WriteString(FName);
    Writer.WriteBoolean(FAnzeigen);
}

TNamenstage::TNamenstage()
    : TKalenderListe(TKalenderListeArt::Namenstage, NamenstageVersion), FIndexSort(NachIndex, NamensText, true, false),
      FNamenSort(NachName, NamensText, false, false)
{
}

TNamenstage::~TNamenstage()
{
    FNamenSort.RemoveAll();
}

TNamenstag* TNamenstage::Add(std::unique_ptr<TNamenstag> Item)
{
    // The raw pointer is taken before the move empties Item; FIndexSort gets ownership, FNamenSort
    // only the pointer.
    TNamenstag* item = Item.get();
    FIndexSort.Add(std::move(Item));
    FNamenSort.Add(item);
    return item;
}

void TNamenstage::Delete(TNamenstag* Item)
{
    // Taken out of the non-owning pool first, because DeleteItem frees the object.
    FNamenSort.RemoveItem(Item);
    FIndexSort.DeleteItem(Item);
}

void TNamenstage::FillStrings(TStringList& Strings, uint16_t AktTag, uint16_t AktMonat) const
{
    Strings.Clear();
    // A linear pass over every item, hidden ones included, kept in the day's order.
    for (TNamenstag* item : FIndexSort.List())
        if (item->Monat() == AktMonat && item->Tag() == AktTag)
            Strings.AddObject(item->Name(), item);
}

QString TNamenstage::Lauf(const TObjPool<TNamenstag>& Pool, uint16_t AktTag, uint16_t AktMonat, int Geschlecht,
                          int32_t DieErsten) const
{
    // The lowest key of the day: no name sorts before the empty one, no
    // index before the smallest.
    TNamenstag key;
    key.SetMonat(AktMonat);
    key.SetTag(AktTag);
    key.SetIndex(INT32_MIN);
    int i = 0;
    // The loop starts at the position Find gives for this key and ends at the first item of
    // another day.
    Pool.Find(&key, i);
    QString text;
    int32_t anzahl = 0;
    for (; i < Pool.Count(); ++i) {
        const TNamenstag* item = Pool[i];
        if (item->Monat() != AktMonat || item->Tag() != AktTag)
            break;
        if (!item->Anzeigen() || (Geschlecht == ntaMaennlich && item->Weiblich())
            || (Geschlecht == ntaWeibliche && !item->Weiblich()))
            continue;
        // Only names actually taken are counted. With DieErsten 2, the third shown name ends the
        // run; 0 or less means no limit.
        if (DieErsten > 0 && anzahl >= DieErsten)
            break;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += item->Name();
        ++anzahl;
    }
    return text;
}

QString TNamenstage::GetText(uint16_t AktTag, uint16_t AktMonat, TNTArten Arten, TNTReihenfolge Reihenfolge,
                             bool Alphabetisch, int32_t DieErsten) const
{
    const TObjPool<TNamenstag>& pool = Alphabetisch ? FNamenSort : FIndexSort;
    if (Arten != ntaAlle)
        return Lauf(pool, AktTag, AktMonat, Arten, DieErsten);
    if (Reihenfolge == ntrWieListe)
        return Lauf(pool, AktTag, AktMonat, ntaAlle, DieErsten);
    // Each gender run is limited on its own, so DieErsten 2 can give up to four names; an empty
    // run is dropped so no stray ", " appears.
    const bool frauenZuerst = Reihenfolge == ntrWdannM;
    const QString erste = Lauf(pool, AktTag, AktMonat, frauenZuerst ? ntaWeibliche : ntaMaennlich, DieErsten);
    const QString zweite = Lauf(pool, AktTag, AktMonat, frauenZuerst ? ntaMaennlich : ntaWeibliche, DieErsten);
    if (erste.isEmpty())
        return zweite;
    if (zweite.isEmpty())
        return erste;
    return erste + QStringLiteral(", ") + zweite;
}

QString TNamenstage::VorlagePfad()
{
    return GetCommonDataFolder() + QStringLiteral("Gemeinsame Dateien") + PathDelim
         + QString::fromUtf8(KalenderDatei(TKalenderListeArt::Namenstage).Datei);
}

void TNamenstage::Leeren()
{
    // Non-owning pool first, then the owning pool frees the items.
    FNamenSort.RemoveAll();
    FIndexSort.Clear();
}

void TNamenstage::SortierungAus()
{
    FIndexSort.SetSorted(false);
    FNamenSort.SetSorted(false);
}

void TNamenstage::SortierungEin()
{
    FIndexSort.SetSorted(true);
    FNamenSort.SetSorted(true);
}

void TNamenstage::ReadItem(TReader& Reader)
{
    Add(std::make_unique<TNamenstag>(Reader));
}

void TNamenstage::WriteItems(TWriter& Writer)
{
    // The name order is restored here; the records themselves go out in the owning pool's
    // day-and-index order.
    FNamenSort.Sort();
    for (const TNamenstag* item : FIndexSort.List())
        item->Write(Writer);
}

bool TNamenstage::DateiFehlt()
{
    const QString vorlage = VorlagePfad();
    // QFile::copy does not overwrite, so an existing target also makes this give false.
    if (!QFileInfo::exists(vorlage) || !QFile::copy(vorlage, DateiPfad()))
        return false;
    // The installed copy may be read-only; the user's copy is the user's to edit.
    QFile::setPermissions(DateiPfad(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return Read();
}

void InitNamenstage()
{
    Namenstage = std::make_unique<TNamenstage>();
}

void DoneNamenstage()
{
    Namenstage.reset();
}
