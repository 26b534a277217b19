#pragma once

#include "base/obj_pool.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/staaten.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/modal_result.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class TGPGraphics;
class TStringList;

// A named range of days with a colour that calendars mark: the base of
// school holidays and vacations. Widened ("Brutto"), the marks reach over
// the Saturdays, Sundays and highlighted holidays next to the range.
class TFerienUrlaub : public TObject {
public:
    // Start and end on 1 January of the program's current year, shown,
    // a random named colour.
    TFerienUrlaub();
    ~TFerienUrlaub() override;

    // Reads the period record, then computes the marks.
    virtual void Read(TReader& Reader);
    virtual void Write(TWriter& Writer) const;
    // The marks with the standard holiday country and region.
    virtual void UpdateStartEnde();
    void UpdateStartEnde(TStaat Staat, TOrgEinheit OrgEinh);
    // Computes the marks again when the holidays they were made with were
    // rebuilt since.
    void MarkenAktualisieren();

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    uint16_t StartTag() const { return FStartTag; }
    void SetStartTag(uint16_t Value) { FStartTag = Value; }
    uint16_t StartMonat() const { return FStartMonat; }
    void SetStartMonat(uint16_t Value) { FStartMonat = Value; }
    uint16_t StartJahr() const { return FStartJahr; }
    void SetStartJahr(uint16_t Value) { FStartJahr = Value; }
    uint16_t EndeTag() const { return FEndeTag; }
    void SetEndeTag(uint16_t Value) { FEndeTag = Value; }
    uint16_t EndeMonat() const { return FEndeMonat; }
    void SetEndeMonat(uint16_t Value) { FEndeMonat = Value; }
    uint16_t EndeJahr() const { return FEndeJahr; }
    void SetEndeJahr(uint16_t Value) { FEndeJahr = Value; }
    bool Brutto() const { return FBrutto; }
    void SetBrutto(bool Value) { FBrutto = Value; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }
    TDateTime MarkStart() const { return FMarkStart; }
    TDateTime MarkEnde() const { return FMarkEnde; }

    // The dates of the fields (month and day 0: 1 January); 0 for a day
    // that does not exist. Setting splits a date into the fields.
    TDateTime StartDate() const;
    void SetStartDate(TDateTime Value);
    TDateTime EndeDate() const;
    void SetEndeDate(TDateTime Value);

    // Both marks set and the day within them.
    bool Markiert(TDateTime Datum);
    // The marked range overlaps Von..Bis.
    bool Ueberlappt(TDateTime VonDatum, TDateTime BisDatum);

protected:
    void CopyFrom(const TFerienUrlaub& Source);

private:
    QString FName;
    uint16_t FStartTag = 1;
    uint16_t FStartMonat = 1;
    uint16_t FStartJahr = 0;
    uint16_t FEndeTag = 1;
    uint16_t FEndeMonat = 1;
    uint16_t FEndeJahr = 0;
    bool FBrutto = false;
    bool FAnzeigen = true;
    uint32_t FFarbe = 0;
    TDateTime FMarkStart = 0;
    TDateTime FMarkEnde = 0;
    uint32_t FMarkRevision = 0;
};

// The widened end (start) of a period: the day itself, or with Brutto the
// last (first) of the Saturdays, Sundays and highlighted holidays of the
// country and region that follow (precede) it without a gap. 0 stays 0.
TDateTime BruttoEnde(TStaat Staat, TOrgEinheit OrgEinh, TDateTime Datum, bool Brutto);
TDateTime BruttoStart(TStaat Staat, TOrgEinheit OrgEinh, TDateTime Datum, bool Brutto);
// The same for a day, month and year; 0 for a 0 among them or a day that
// does not exist.
TDateTime BruttoEndeDatum(TStaat Staat, TOrgEinheit OrgEinh, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                          bool Brutto);
TDateTime BruttoStartDatum(TStaat Staat, TOrgEinheit OrgEinh, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                           bool Brutto);

// How a calendar object marks one kind of period in its day cells.
class TTagFerienInfo : public TObject {
public:
    void Assign(const TTagFerienInfo& Source);
    // DateiVersion: the version of the layout file being read; before 13
    // the colour is a class-library colour. A cell place outside the cell's
    // 35 units raises the filer's read error and changes nothing.
    void Read(TReader& Reader, int32_t DateiVersion);
    void Write(TWriter& Writer) const;

    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    const TRect& Zelle() const { return FZelle; }
    void SetZelle(const TRect& Value) { FZelle = Value; }
    bool FarbeEigen() const { return FFarbeEigen; }
    void SetFarbeEigen(bool Value) { FFarbeEigen = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }

private:
    bool FAnzeigen = false;
    TRect FZelle{0, 6, 6, 6};
    bool FFarbeEigen = false;
    uint32_t FFarbe = 0xFF9ACD32;
};

enum TFerienArt : uint8_t {
    faAnwender,
    faWinter,
    faFruehjahr,
    faOstern,
    faHimmelfahrt,
    faPfingsten,
    faSommer,
    faHerbst,
    faWeihnachten,
};
constexpr int FerienArtAnzahl = faWeihnachten + 1;
// The name an imported period of the kind gets.
QString FerienArtName(TFerienArt Art);

// A school-holiday period of a German state.
class TFerienInfo : public TFerienUrlaub {
public:
    explicit TFerienInfo(TDE_Bundesland Land);
    explicit TFerienInfo(TReader& Reader);

    TDE_Bundesland Bundesland() const { return FBundesland; }
    void SetBundesland(TDE_Bundesland Value) { FBundesland = Value; }
    TFerienArt FerienArt() const { return FFerienArt; }
    void SetFerienArt(TFerienArt Value) { FFerienArt = Value; }

    // "Name 2020", or "Name 2019/2020" across a year's end.
    QString NameUndJahr() const;
    // The marks with Germany and the period's state.
    void UpdateStartEnde() override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;

private:
    TDE_Bundesland FBundesland = DE_BW;
    TFerienArt FFerienArt = faAnwender;
};

enum TSFImportError : uint8_t { sfieNoError, sfieNoImport, sfieWrongFile, sfieReadError };

// The version of the school-holiday block being read.
extern int32_t SchulferienVersion;

// The program-wide school holidays, by state and start, owning, and by
// state, start year and kind for the import.
class TSchulferien : public TKalenderListe {
public:
    TSchulferien();
    ~TSchulferien() override;

    int Count() const { return FNachDatum.Count(); }
    TFerienInfo* Items(int Index) const { return FNachDatum[Index]; }
    // The distinct start years.
    const std::set<int32_t>& Jahre() const { return FJahre; }

    TFerienInfo* AddInfo(std::unique_ptr<TFerienInfo> Info);
    void DeleteInfo(TFerienInfo* Info);
    // Sorts again after a period's dates were edited.
    void Sort();

    // The names of the state's periods in date order, each as object.
    void FillStrings(TStringList& Strings, TDE_Bundesland Land) const;
    // Appends the state's periods whose marks overlap Von..Bis.
    void FuelleListe(TDE_Bundesland Land, TDateTime VonDatum, TDateTime BisDatum, std::vector<TFerienInfo*>& Liste);
    TFerienInfo* GetInfo(TDE_Bundesland Land, int32_t Jahr, TFerienArt Art) const;
    bool IstInFerien(TDE_Bundesland Land, TDateTime Datum);
    bool IstInFerien(TDateTime Datum);
    // Fills OutRect for each shown period of the state that marks the day,
    // in AndereFarbe when it is not 0, else in the period's colour.
    void PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& OutRect, TDE_Bundesland Land, uint16_t Tag,
                       uint16_t Monat, uint16_t Jahr, uint32_t AndereFarbe);
    // Imports a school year of every state from a 17-line text. The file
    // is checked whole before anything changes; DlgImport (called with the
    // year) must answer mrYes before an imported year is replaced.
    TSFImportError Import(const QString& Filename, const std::function<TModalResult(int32_t Jahr)>& DlgImport);

protected:
    void Leeren() override;
    void SortierungAus() override;
    void SortierungEin() override;
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return FNachDatum.Count(); }
    void WriteItems(TWriter& Writer) override;
    bool BlockGelesen(bool Gelesen) override;

private:
    void JahreNeu();

    TObjPool<TFerienInfo> FNachDatum;
    TObjPool<TFerienInfo> FFuerImport;
    std::set<int32_t> FJahre;
};

// The state whose school holidays the current layout shows.
extern TDE_Bundesland AktBundesland;
extern std::unique_ptr<TSchulferien> Schulferien;

void InitSchulferien();
void DoneSchulferien();
