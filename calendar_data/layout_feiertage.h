#pragma once

#include "calendar_data/staaten.h"
#include "platform/vcl/vcl_object.h"

#include <array>
#include <functional>
#include <memory>

class TFillInfo;
class TTerminGruppe;
class TReader;
class TWriter;

// The standard holiday country and region of the options, read at start
// and written back with them.
extern TStaat FeierStaat;
extern TOrgEinheit FeierOEinh;

// One place of a layout's holiday selection: a country with the fill of
// its holidays, optionally limited to one region, and how holidays of
// other regions show.
class TLHFeiertagInfo : public TObject {
public:
    TLHFeiertagInfo();
    ~TLHFeiertagInfo() override;

    TStaat AnzStaat() const { return FAnzStaat; }
    void SetAnzStaat(TStaat Value) { FAnzStaat = Value; }
    bool NatName() const { return FNatName; }
    void SetNatName(bool Value) { FNatName = Value; }
    TFillInfo& FuelStaat() const { return *FFuelStaat; }
    bool NurOrgEinh() const { return FNurOrgEinh; }
    void SetNurOrgEinh(bool Value) { FNurOrgEinh = Value; }
    bool AndereOE() const { return FAndereOE; }
    void SetAndereOE(bool Value) { FAndereOE = Value; }
    TOrgEinheit AnzOrgEinh() const { return FAnzOrgEinh; }
    void SetAnzOrgEinh(TOrgEinheit Value) { FAnzOrgEinh = Value; }
    bool AnzAndere() const { return FAnzAndere; }
    void SetAnzAndere(bool Value) { FAnzAndere = Value; }
    TFillInfo& FuelAndere() const { return *FFuelAndere; }

    // The place's record; a country or region outside its range raises
    // the filer's read error.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    TStaat FAnzStaat = st_XY;
    bool FNatName = false;
    std::unique_ptr<TFillInfo> FFuelStaat;
    bool FNurOrgEinh = false;
    bool FAndereOE = false;
    TOrgEinheit FAnzOrgEinh = OE_XY;
    bool FAnzAndere = false;
    std::unique_ptr<TFillInfo> FFuelAndere;
};

// A layout's holiday selection: the holidays of up to four countries at
// once, each place with its own fills. Places are indexed 0..3; an index
// outside raises EListError.
class TLayoutFeiertage : public TObject {
public:
    static constexpr int PlatzAnzahl = 4;

    TLayoutFeiertage();
    ~TLayoutFeiertage() override;

    int Count() const { return PlatzAnzahl; }
    TLHFeiertagInfo& GetInfo(int Index) const;

    // The fields of the place Index (0..3), as the place's own accessors.
    TStaat AnzStaat(int Index) const { return GetInfo(Index).AnzStaat(); }
    void SetAnzStaat(int Index, TStaat Value) { GetInfo(Index).SetAnzStaat(Value); }
    bool NatName(int Index) const { return GetInfo(Index).NatName(); }
    void SetNatName(int Index, bool Value) { GetInfo(Index).SetNatName(Value); }
    TFillInfo& FuelStaat(int Index) const { return GetInfo(Index).FuelStaat(); }
    bool NurOrgEinh(int Index) const { return GetInfo(Index).NurOrgEinh(); }
    void SetNurOrgEinh(int Index, bool Value) { GetInfo(Index).SetNurOrgEinh(Value); }
    bool AndereOE(int Index) const { return GetInfo(Index).AndereOE(); }
    void SetAndereOE(int Index, bool Value) { GetInfo(Index).SetAndereOE(Value); }
    TOrgEinheit AnzOrgEinh(int Index) const { return GetInfo(Index).AnzOrgEinh(); }
    void SetAnzOrgEinh(int Index, TOrgEinheit Value) { GetInfo(Index).SetAnzOrgEinh(Value); }
    bool AnzAndere(int Index) const { return GetInfo(Index).AnzAndere(); }
    void SetAnzAndere(int Index, bool Value) { GetInfo(Index).SetAnzAndere(Value); }
    TFillInfo& FuelAndere(int Index) const { return GetInfo(Index).FuelAndere(); }

    // The four places in a row, without count or version. Reading takes
    // all four or, when it raises, none.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // Another place shows a country other than that of place 1.
    bool MultiNat() const;
    // More than one place is limited to a region of Germany, Austria or
    // Switzerland.
    bool MultiOE() const;
    // A place with a country, not limited to a region, marks holidays
    // that hold only in some regions.
    bool AndereOE() const;
    bool SonstigeOE() const { return MultiOE() || AndereOE(); }

    // Place 1 shows the standard holiday country and region of the
    // options, the others nothing; each place gets its default colours.
    // NatName, AndereOE and AnzAndere stay as they are.
    void SetDefault();

private:
    std::array<std::unique_ptr<TLHFeiertagInfo>, PlatzAnzahl> FInfos;
};

// The calendar choices of the current layout that the holiday,
// school-holiday and vacation lists read: its holiday selection, its
// appointment group and whether and for which German state school
// holidays show. The calendar document's start-up unit sets the hook; while
// it is unset, or no calendar exists (null selection and group), the lists
// take their own defaults.
struct TLayoutKalenderWahl {
    TLayoutFeiertage* Feiertage = nullptr;
    TTerminGruppe* Gruppe = nullptr;
    bool Schulferien = false;
    TOrgEinheit Bundesland = DE_NW;
};
extern std::function<TLayoutKalenderWahl()> OnLayoutKalenderWahl;
