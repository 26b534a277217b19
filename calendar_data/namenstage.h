#pragma once

#include "base/obj_pool.h"
#include "calendar_data/kalender_dateien.h"

#include <QString>

#include <cstdint>
#include <memory>

class TStringList;

// One first name on one day of the year.
class TNamenstag : public TObject {
public:
    TNamenstag() = default;
    // The item record: Integers month, day and index, Boolean female,
    // string name, Boolean shown.
    explicit TNamenstag(TReader& Reader);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    uint16_t Monat() const { return FMonat; }
    void SetMonat(uint16_t Value) { FMonat = Value; }
    uint16_t Tag() const { return FTag; }
    void SetTag(uint16_t Value) { FTag = Value; }
    // The place of the name in its day's list (the user's order).
    int32_t Index() const { return FIndex; }
    void SetIndex(int32_t Value) { FIndex = Value; }
    bool Weiblich() const { return FWeiblich; }
    void SetWeiblich(bool Value) { FWeiblich = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }

private:
    uint16_t FMonat = 0;
    uint16_t FTag = 0;
    int32_t FIndex = 0;
    bool FWeiblich = false;
    QString FName;
    bool FAnzeigen = false;
};

// Which names of a day a calendar prints.
enum TNTArten : uint8_t { ntaAlle, ntaMaennlich, ntaWeibliche };
// In which order: as the day's list gives them, women then men, men then women.
enum TNTReihenfolge : uint8_t { ntrWieListe, ntrWdannM, ntrMdannW };

// The name days, kept by day in the user's order (owning) and by day and
// name (ignoring case). The file has no magic and no version; when the
// user has none, the program's shipped list is copied in first.
class TNamenstage : public TKalenderListe {
public:
    TNamenstage();
    ~TNamenstage() override;

    int Count() const { return FIndexSort.Count(); }
    TNamenstag* Items(int Index) const { return FIndexSort[Index]; }

    // Inserts the name into both orders at its sorted places.
    TNamenstag* Add(std::unique_ptr<TNamenstag> Item);
    // Takes the name out of both orders and frees it.
    void Delete(TNamenstag* Item);
    // Sorts the day order again after an Index was changed; the name order
    // is sorted again when the list is written.
    void SortIndex() { FIndexSort.Sort(); }
    // Every name of the day, shown or not, in the day's order, each as object.
    void FillStrings(TStringList& Strings, uint16_t AktTag, uint16_t AktMonat) const;
    // The shown names of the day joined by ", ": of one gender or both in
    // the given order, from the day's order or alphabetically, at most
    // DieErsten of each run when DieErsten is above 0.
    QString GetText(uint16_t AktTag, uint16_t AktMonat, TNTArten Arten, TNTReihenfolge Reihenfolge, bool Alphabetisch,
                    int32_t DieErsten) const;

    // The shipped list: "Namenstage.zkd4" in "Gemeinsame Dateien" of the
    // installed data folder.
    static QString VorlagePfad();

protected:
    void Leeren() override;
    void SortierungAus() override;
    void SortierungEin() override;
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return FIndexSort.Count(); }
    void WriteItems(TWriter& Writer) override;
    // Copies the shipped list into the data folder and reads it; without
    // one the list stays empty and Read gives false.
    bool DateiFehlt() override;

private:
    // Gender filter of a run: 0 all, 1 male, 2 female.
    QString Lauf(const TObjPool<TNamenstag>& Pool, uint16_t AktTag, uint16_t AktMonat, int Geschlecht,
                 int32_t DieErsten) const;

    TObjPool<TNamenstag> FIndexSort;
    TObjPool<TNamenstag> FNamenSort;
};

extern std::unique_ptr<TNamenstage> Namenstage;

void InitNamenstage();
void DoneNamenstage();
