#pragma once

#include "calendar_data/kalender_dateien.h"
#include "calendar_data/staaten.h"
#include "calendar_data/termin_liste.h"
#include "calendar_data/termin_regeln.h"
#include "calendar_data/urlaub.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/gdiplus/gp_string_format.h"

#include <array>
#include <memory>
#include <vector>

class QStandardItemModel;
class TFontInfo;
class TMyGraphics;
class TTerminGruppe;
class TWTerminInfo;

// A recurring appointment: a rule, an optional period, a time of day or
// the whole day, and the days on which it is left out.
class TWTerminInfo : public TTerminRegelInfo {
public:
    // Everything zero or empty (for the readers).
    TWTerminInfo() = default;
    // A new appointment of the group with the defaults of the editor.
    explicit TWTerminInfo(TTerminGruppe* Gruppe);
    // A copy of Source in Gruppe.
    TWTerminInfo(TTerminGruppe* Gruppe, const TWTerminInfo& Source);
    // The data-file record.
    explicit TWTerminInfo(TReader& Reader);
    // A record of the older exchange file of that version, into Gruppe.
    static std::unique_ptr<TWTerminInfo> CreateOld(TReader& Reader, int32_t FileVersion, TTerminGruppe* Gruppe);

    // The group and every value (not the text rectangle).
    void Assign(const TWTerminInfo& Source);

    bool Ganztaegig() const { return FGanztaegig; }
    void SetGanztaegig(bool Value) { FGanztaegig = Value; }
    // Times of day as fractions; an end before the start runs past midnight.
    TDateTime Beginn() const { return FBeginn; }
    void SetBeginn(TDateTime Value) { FBeginn = Value; }
    TDateTime Ende() const { return FEnde; }
    void SetEnde(TDateTime Value) { FEnde = Value; }
    bool EndeOffen() const { return FEndeOffen; }
    void SetEndeOffen(bool Value) { FEndeOffen = Value; }
    bool AusgVorFT() const { return FAusgVorFT; }
    void SetAusgVorFT(bool Value) { FAusgVorFT = Value; }
    bool AusgAnFT() const { return FAusgAnFT; }
    void SetAusgAnFT(bool Value) { FAusgAnFT = Value; }
    bool AusgNachFT() const { return FAusgNachFT; }
    void SetAusgNachFT(bool Value) { FAusgNachFT = Value; }
    bool AusgFerien() const { return FAusgFerien; }
    void SetAusgFerien(bool Value) { FAusgFerien = Value; }
    bool GetAusgUrlaub(TUKategorie Index) const { return FAusgUrlaub.at(Index); }
    void SetAusgUrlaub(TUKategorie Index, bool Value) { FAusgUrlaub.at(Index) = Value; }
    // The rectangle of the bar drawn last on the appointment's own day.
    const TGPRectF& TxtRect() const { return FTxtRect; }
    // The place of the text in the list's text order as of the last
    // computation; equal texts share it.
    int TextRang() const { return FTextRang; }

    // Whether the date (to the nearest whole day) is one of the excluded
    // single dates.
    bool IstAusgTermin(TDateTime Datum) const;
    // The next three years' dates of the appointment as check lines (the
    // whole day number as Qt::UserRole), those excluded ticked; and back:
    // the listed dates become excluded as ticked, dates the list does not
    // hold stay as they are.
    void FuelleAusgTermine(TStaat Staat, TOrgEinheit OrgEinh, QStandardItemModel& CheckListBox);
    void SetzteAusgTermine(const QStandardItemModel& CheckListBox);
    const std::vector<int32_t>& AusgTage() const { return FAusgTage; }

    // An entry per date of the rule for Gruppe and the years that passes
    // the exclusions (the single dates and school holidays only with
    // AlleAusnahmen); with FolgeTag a marked appointment past midnight adds
    // the next day too. Hidden appointments count only with Immer.
    void BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                         uint16_t BisJahr, bool FolgeTag, bool AlleAusnahmen, bool Immer,
                         std::vector<struct TWTBerechTag>& Liste);

    // "hh:nn: Text", or the text of an all-day appointment.
    QString GetTerminText() const;
    // "Text (ganztägig)", "Text (10:00 - 11:00)", "Text (10:00 -> ???)".
    QString ListenText() const;

    // The bar in a day cell (FolgeTag: the next day of a night appointment).
    void PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, bool FolgeTag);
    // The text into the last bar's rectangle.
    void PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                   StringAlignment AlignmentV, float Angle) const;

    void Write(TWriter& Writer) const;

private:
    bool Ausgeschlossen(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, int64_t Tag,
                        bool AlleAusnahmen) const;
    template <class F>
    void Kandidaten(uint16_t VonJahr, uint16_t BisJahr, F&& Ziel) const;

    bool FGanztaegig = false;
    TDateTime FBeginn = 0;
    TDateTime FEnde = 0;
    bool FEndeOffen = false;
    bool FAusgVorFT = false;
    bool FAusgAnFT = false;
    bool FAusgNachFT = false;
    bool FAusgFerien = false;
    std::array<bool, UKategorieAnzahl> FAusgUrlaub{};
    // Sorted whole day numbers.
    std::vector<int32_t> FAusgTage;
    TGPRectF FTxtRect;
    // The place of the text among the list's texts (equal texts share it),
    // so that sorting computed occurrences compares numbers.
    int FTextRang = 0;
    friend class TWTermine;
    friend int VergleicheBerechTage(const struct TWTBerechTag& A, const struct TWTBerechTag& B);
};

// One computed occurrence: the day, the appointment (not owned), and
// whether it is the next day of an appointment past midnight.
struct TWTBerechTag {
    TDateTime Datum = 0;
    TWTerminInfo* Termin = nullptr;
    bool FolgeTag = false;
};

// The version of the recurring appointments block being read.
extern int32_t WTermineVersion;

// The program-wide recurring appointments of every group, in text order.
// For one group, place and range of years it computes the occurrences,
// which the calendar objects then ask per day.
class TWTermine : public TTerminListe<TWTerminInfo> {
public:
    TWTermine();
    ~TWTermine() override;

    // Computes the occurrences unless the group, years, country and region
    // are those of the last computation; MitFolgeTag chooses whether the
    // answers include the next days of appointments past midnight.
    void BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                         uint16_t BisJahr, bool MitFolgeTag);
    // The occurrences of the last computation, sorted by day, rule,
    // all-day first, start time and text.
    const std::vector<TWTBerechTag>& BerechTage() const;

    QString GetTerminName(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t Tag,
                          uint16_t Monat, uint16_t Jahr, const QString& Trenner, bool KeinTerminText,
                          bool& HatTermine);
    TWTerminInfo* GetTermin(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t Tag,
                            uint16_t Monat, uint16_t Jahr);
    void PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                   StringAlignment AlignmentV, float Angle, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                   bool KeinTerminText) const;
    void PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Datum) const;

    // Reads an older exchange file ("@DZKWT@") into the group without
    // writing the list's file; a damaged file adds nothing.
    bool Import(const QString& Filename, TTerminGruppe* TerminGruppe);

    // The occurrences of one day in the last computation.
    std::pair<const TWTBerechTag*, const TWTBerechTag*> TermineAmTag(int64_t Tag) const;

protected:
    QString ListenZeile(const TWTerminInfo& Info) const override { return Info.ListenText(); }
    void BerechnungLeeren() override;
    bool DateiFehlt() override;

private:
    // True when the magic matched; raises when the file is damaged.
    bool LiesAlteDatei(const QString& Filename, TTerminGruppe* Gruppe);

    // The last computation's occurrences with and without next days, and
    // which of them the answers use.
    bool FAktMitFolgeTag = false;
    std::vector<TWTBerechTag> FMitFolgeTag;
    // Without the next days; empty when there are none (then both answers
    // use the one list). It also serves as the sort's scratch.
    std::vector<TWTBerechTag> FOhneFolgeTag;
    bool FHatFolgeTage = false;
};

extern std::unique_ptr<TWTermine> WTermine;

void InitWTermine();
void DoneWTermine();
