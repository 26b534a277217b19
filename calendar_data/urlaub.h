#pragma once

#include "base/obj_pool.h"
#include "calendar_data/ferien_urlaub.h"

#include <array>
#include <memory>
#include <vector>

class TTerminGruppe;

// The ten categories of vacations; each has its own marker in calendars.
enum TUKategorie : uint8_t {
    ukFerien1,
    ukFerien2,
    ukUrlaub1,
    ukUrlaub2,
    ukUrlaub3,
    ukUrlaub4,
    ukSonst1,
    ukSonst2,
    ukSonst3,
    ukSonst4,
};
constexpr int UKategorieAnzahl = ukSonst4 + 1;
// "Schulferien", "sonstige Ferien", "Urlaub 1" … "Sonstiges 4".
QString UKategorieName(TUKategorie Kategorie);

// A vacation of an appointment group in one category.
class TUrlaubInfo : public TFerienUrlaub {
public:
    TUrlaubInfo(TTerminGruppe* Gruppe, TUKategorie Kategorie);
    // A copy of Source's name, dates, switches, colour and marks.
    TUrlaubInfo(TTerminGruppe* Gruppe, TUKategorie Kategorie, const TUrlaubInfo& Source);
    // The item record (group id resolved through TerminGruppen).
    explicit TUrlaubInfo(TReader& Reader);
    // An item of "FerienUrlaub.dcl", in the standard group.
    static std::unique_ptr<TUrlaubInfo> CreateOld(TReader& Reader);

    TTerminGruppe* Gruppe() const { return FGruppe; }
    void SetGruppe(TTerminGruppe* Value) { FGruppe = Value; }
    TUKategorie Kategorie() const { return FKategorie; }
    void SetKategorie(TUKategorie Value) { FKategorie = Value; }
    bool NameStart() const { return FNameStart; }
    void SetNameStart(bool Value) { FNameStart = Value; }
    bool NameMonat() const { return FNameMonat; }
    void SetNameMonat(bool Value) { FNameMonat = Value; }
    bool NameEnde() const { return FNameEnde; }
    void SetNameEnde(bool Value) { FNameEnde = Value; }

    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

private:
    TTerminGruppe* FGruppe = nullptr;
    TUKategorie FKategorie = ukFerien1;
    bool FNameStart = false;
    bool FNameMonat = false;
    bool FNameEnde = false;
};

// The version of the vacations block being read.
extern int32_t UrlaubeVersion;

// The program-wide vacations, by group id, then start.
class TUrlaube : public TKalenderListe {
public:
    TUrlaube();
    ~TUrlaube() override;

    int Count() const { return FInfos.Count(); }
    TUrlaubInfo* Items(int Index) const { return FInfos[Index]; }

    TUrlaubInfo* AddInfo(std::unique_ptr<TUrlaubInfo> Info);
    void DeleteInfo(TUrlaubInfo* Info);
    void Sort() { FInfos.Sort(); }

    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const;
    // Moves the group's vacations to the standard group; writes the file
    // when at least one moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe);
    // The names of the group's vacations of the category, each as object.
    void FillStrings(TStringList& Strings, const TTerminGruppe* Gruppe, TUKategorie Kategorie) const;
    // Appends the group's vacations (any category) whose marks overlap.
    void FuelleListe(const TTerminGruppe* Gruppe, TDateTime VonDatum, TDateTime BisDatum,
                     std::vector<TUrlaubInfo*>& Liste);
    bool IstInUrlaub(const TTerminGruppe* Gruppe, TUKategorie Kategorie, TDateTime Datum);
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& OutRect, const TTerminGruppe* Gruppe,
                       TUKategorie Kategorie, uint16_t Tag, uint16_t Monat, uint16_t Jahr, uint32_t AndereFarbe);

protected:
    void Leeren() override { FInfos.Clear(); }
    void SortierungAus() override { FInfos.SetSorted(false); }
    void SortierungEin() override { FInfos.SetSorted(true); }
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return FInfos.Count(); }
    void WriteItems(TWriter& Writer) override;
    bool DateiFehlt() override;
    bool BlockGelesen(bool Gelesen) override;

private:
    TObjPool<TUrlaubInfo> FInfos;
};

// A calendar object's markers of the ten categories.
class TTagFerienInfos : public TObject {
public:
    TTagFerienInfos();
    ~TTagFerienInfos() override;

    TTagFerienInfo& GetItems(TUKategorie Index) const { return *FItems[Index]; }
    void Assign(const TTagFerienInfos& Source);
    // The ten marker records in category order.
    void Read(TReader& Reader, int32_t DateiVersion);
    void Write(TWriter& Writer) const;

private:
    std::array<std::unique_ptr<TTagFerienInfo>, UKategorieAnzahl> FItems;
};

extern std::unique_ptr<TUrlaube> Urlaube;

void InitUrlaube();
void DoneUrlaube();
