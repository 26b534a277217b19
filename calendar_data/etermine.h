#pragma once

#include "calendar_data/kalender_dateien.h"
#include "calendar_data/termin_liste.h"
#include "calendar_data/termin_regeln.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"

#include <memory>
#include <vector>

class TFontInfo;
class TMyGraphics;
class TStringList;
class TTerminGruppe;

// A single appointment: a begin and an end (date and time), all day or
// with an open end, possibly over several days.
class TETerminInfo : public TObject {
public:
    // Without group, times or colour (for the readers).
    TETerminInfo() = default;
    // A new appointment of the group: now for an hour, shown, marked,
    // selected.
    explicit TETerminInfo(TTerminGruppe* Gruppe);
    // A new appointment of the group from Beginn to Ende; the importers
    // make many, and asking the clock for a begin they replace costs more
    // than reading their lines.
    TETerminInfo(TTerminGruppe* Gruppe, TDateTime Beginn, TDateTime Ende);
    // A copy of Source's values in Gruppe.
    TETerminInfo(TTerminGruppe* Gruppe, const TETerminInfo& Source);
    // The data-file record.
    explicit TETerminInfo(TReader& Reader);
    // A record of the older exchange file, into Gruppe.
    static std::unique_ptr<TETerminInfo> CreateOld(TReader& Reader, TTerminGruppe* Gruppe);

    TTerminGruppe* Gruppe() const { return FGruppe; }
    void SetGruppe(TTerminGruppe* Value) { FGruppe = Value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }
    uint8_t Muster() const { return FMuster; }
    void SetMuster(uint8_t Value) { FMuster = Value; }
    TDateTime Beginn() const { return FBeginn; }
    void SetBeginn(TDateTime Value);
    TDateTime Ende() const { return FEnde; }
    void SetEnde(TDateTime Value);
    bool EndeOffen() const { return FEndeOffen; }
    void SetEndeOffen(bool Value) { FEndeOffen = Value; }
    bool Ganztaegig() const { return FGanztaegig; }
    void SetGanztaegig(bool Value) { FGanztaegig = Value; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    bool Markieren() const { return FMarkieren; }
    void SetMarkieren(bool Value) { FMarkieren = Value; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value) { FSelected = Value; }
    // The bar rectangle on the first day, after its bar was drawn.
    const TGPRectF& TxtRect() const { return FTxtRect; }

    // The day is not before the day of Beginn and not after that of Ende.
    bool Deckt(int64_t Tag) const { return Tag >= TerminTag(FBeginn) && Tag <= TerminTag(FEnde); }
    // "hh:nn: Text", or the text of an all-day appointment.
    QString GetTerminText() const;
    // Same group, text (ignoring case), begin, end, all-day and open end.
    bool GleicherTermin(const TETerminInfo& Termin) const;
    // Over at Jetzt: the end (for all-day appointments the end of the day
    // of Ende) lies before it.
    bool Vorbei(TDateTime Jetzt) const;

    void PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                   StringAlignment AlignmentV, float Angle, TDateTime Date, const TTerminGruppe* Gruppe) const;
    void PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                       const TTerminGruppe* Gruppe);

    void Write(TWriter& Writer) const;

    // Counts the changes of the days of appointments held by a list, so
    // that lists know when to index them again. An appointment not yet in
    // a list (one being made or imported) changes no list's index.
    static uint64_t Aenderungen() { return FAenderungen; }

private:
    TTerminGruppe* FGruppe = nullptr;
    QString FText;
    uint32_t FFarbe = 0;
    uint8_t FMuster = 0;
    TDateTime FBeginn = 0;
    TDateTime FEnde = 0;
    bool FEndeOffen = false;
    bool FGanztaegig = false;
    bool FAnzeigen = true;
    bool FMarkieren = true;
    bool FSelected = true;
    TGPRectF FTxtRect;
    // Set while a list holds the appointment.
    bool FInListe = false;
    static inline uint64_t FAenderungen = 0;

    friend class TETermine;
};

// The version of the single appointments block being read.
extern int32_t ETermineVersion;

// Single appointments of every group, sorted by the day of their begin,
// all-day ones first, then by start time and text.
class TETermine : public TTerminDateiListe {
public:
    // Angemeldet: the program's list that is loaded at start and goes into
    // print files; a list of appointments to take over is not.
    explicit TETermine(bool Angemeldet = true);
    ~TETermine() override;

    int Count() const { return static_cast<int>(FTermine.size()); }
    TETerminInfo* GetInfo(int Index) const { return FTermine.at(size_t(Index)).get(); }

    TETerminInfo* AddInfo(std::unique_ptr<TETerminInfo> Info);
    void DeleteInfo(TETerminInfo* Info);
    // Takes the appointment out; the caller owns it.
    std::unique_ptr<TETerminInfo> RemoveInfo(TETerminInfo* Info);
    void Clear();
    // Restores the order after appointments were edited.
    void Sort();

    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const;
    void DeleteGruppe(const TTerminGruppe* Gruppe);
    // "X" per appointment of the group, with it as object.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const;
    bool TerminExists(const TETerminInfo& Termin) const;
    bool HatAlteTermine(const TTerminGruppe* TerminGruppe) const;
    void LoescheAlteTermine(const TTerminGruppe* TerminGruppe);

    // The appointments that cover the day, in list order (found through
    // an index by day, not by walking the list).
    std::vector<TETerminInfo*> TermineAmTag(int64_t Tag) const;
    // The same into Ziel (emptied first), so that a caller asking every
    // day reuses its memory.
    void TermineAmTag(int64_t Tag, std::vector<TETerminInfo*>& Ziel) const;
    // The appointments whose begin lies on a day from Von to Bis, in
    // list order.
    std::vector<TETerminInfo*> BeginnenIn(int64_t Von, int64_t Bis) const;

    void PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                   StringAlignment AlignmentV, float Angle, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                   const TTerminGruppe* TermGruppe, bool KeinTerminText) const;
    void PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Datum,
                       const TTerminGruppe* Gruppe) const;

    // Reads an older exchange file ("@DZKET@") into the group without
    // writing the list's file.
    bool Import(const QString& Filename, TTerminGruppe* TerminGruppe);

    // Many appointments added at once are sorted once at the end: sorting
    // each into place moves the list's tail for every one.
    void SortierungAus() override { FSortiert = false; }
    void SortierungEin() override;

protected:
    void Leeren() override { Clear(); }
    void ReadItem(TReader& Reader) override;
    int32_t ItemCount() const override { return Count(); }
    void WriteItems(TWriter& Writer) override;
    bool DateiFehlt() override;

private:
    struct TTagIndex {
        int64_t Von;
        int64_t Bis;
        TETerminInfo* Info;
    };
    const std::vector<TTagIndex>& Index() const;

    std::vector<std::unique_ptr<TETerminInfo>> FTermine;
    bool FSortiert = true;
    // The appointments by the day of their begin, rebuilt after changes.
    mutable std::vector<TTagIndex> FIndex;
    mutable int64_t FLaengsteDauer = 0;
    mutable uint64_t FIndexStand = UINT64_MAX;
};

extern std::unique_ptr<TETermine> ETermine;
extern std::unique_ptr<TETermine> ETermineImport;

// The columns of an appointment's line: "dd.mm.yyyy: ", "[ganztägig] " or
// "(10:00) ", and the text.
void ETerminListText(const TETerminInfo& Info, QString& Datum, QString& Zeit, QString& Text);
// The texts of the group's shown appointments that cover the day, joined
// by Trenner (marked ones left out with OhneMarkierte); Gefunden becomes
// true when the day has any.
QString ETermineTagesText(const TTerminGruppe* Gruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                          const QString& Trenner, bool OhneMarkierte, bool& Gefunden);
// An appointment read by the text import: added to ETermineImport unless
// ETermine holds the same one.
void ETerminImportieren(TTerminGruppe* Gruppe, const QString& Text, TDateTime Beginn, TDateTime Ende,
                        bool Ganztaegig, bool EndeOffen);

void InitETermine();
void DoneETermine();
