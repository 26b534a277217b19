/*
 * Recurring appointments are read, written, converted from an older exchange file, expanded into
 * dated occurrences and drawn into day cells. TWTerminInfo lists candidate days from its rule
 * (Kandidaten), drops those that Ausgeschlossen rejects and appends the rest as TWTBerechTag
 * entries. TWTermine ranks the texts, runs every appointment for one group and range of years, and
 * sorts the result by day so that TermineAmTag can binary-search it. Painting and TermineAmTag do
 * not compute anything; they read the last computation. TWTerminInfo::PaintZeitraum stores the
 * rectangle that its PaintText then uses, so bars must be drawn before texts.
 */
#include "calendar_data/wtermine.h"

#include "base/color_names.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/tages_balken.h"
#include "controls/date_edit.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/text_compare.h"
#include "text/font_info.h"

#include <QStandardItemModel>

#include <algorithm>
#include <exception>
#include <set>

// LiesAlteDatei overwrites this with the exchange file's version before it reads the records.
int32_t WTermineVersion = 0;
std::unique_ptr<TWTermine> WTermine;

namespace {

// Gives -1, 0 or 1 with no subtraction, so large or fractional gaps cannot overflow; 3 against 5
// gives 0 - 1 = -1, and a NaN on either side gives 0.
int Vergleiche(double A, double B)
{
    return (A > B) - (A < B);
}

// Stable by the day alone, counting the entries per day; Puffer keeps its
// memory for the next computation.
void SortiereNachTag(std::vector<TWTBerechTag>& Liste, std::vector<TWTBerechTag>& Puffer)
{
    // An empty list returns at once, because minmax_element would have no elements to point to.
    if (Liste.empty())
        return;
    const auto [kleinster, groesster] = std::minmax_element(
        Liste.begin(), Liste.end(),
        [](const TWTBerechTag& A, const TWTBerechTag& B) { return TerminTag(A.Datum) < TerminTag(B.Datum); });
    const int64_t von = TerminTag(kleinster->Datum);
    // There is one slot per day from the smallest to the largest day, plus two. Day d is counted
    // in slot d - von + 1, so after the running sum slot d - von holds the first output position
    // of day d. Example: days 10, 12, 10 count to [0,2,0,1], which sums to [0,2,2,3]; both entries
    // of day 10 go to 0 and 1, and day 12 goes to 2.
    std::vector<size_t> anfang(size_t(TerminTag(groesster->Datum) - von) + 2, 0);
    for (const TWTBerechTag& e : Liste)
        ++anfang[size_t(TerminTag(e.Datum) - von) + 1];
    for (size_t i = 1; i < anfang.size(); ++i)
        anfang[i] += anfang[i - 1];
    Puffer.resize(Liste.size());
    // The input is walked in order and each day's slot moves forward by one per entry, which keeps
    // entries of the same day in their input order.
    for (const TWTBerechTag& e : Liste)
        Puffer[anfang[size_t(TerminTag(e.Datum) - von)]++] = e;
    // The sorted entries end up in Liste, and the old storage moves to Puffer, which still holds
    // stale entries the caller must clear.
    Liste.swap(Puffer);
}

}  // namespace

// Orders by whole day, then by rule kind (Art), then all-day before timed, then start time (only
// when both are timed), then FTextRang. The result is negative, zero or positive.
int VergleicheBerechTage(const TWTBerechTag& A, const TWTBerechTag& B)
{
    if (int r = Vergleiche(double(TerminTag(A.Datum)), double(TerminTag(B.Datum))))
        return r;
    const TWTerminInfo& a = *A.Termin;
    const TWTerminInfo& b = *B.Termin;
    if (int r = int(a.Art()) - int(b.Art()))
        return r;
    if (a.Ganztaegig() != b.Ganztaegig())
        return a.Ganztaegig() ? -1 : 1;
    if (!a.Ganztaegig())
        if (int r = Vergleiche(a.Beginn(), b.Beginn()))
            return r;
    return a.FTextRang - b.FTextRang;
}

namespace {

// Stable, so entries that compare equal keep the order in which they were computed.
void SortiereBerechTage(std::vector<TWTBerechTag>& Liste)
{
    std::stable_sort(Liste.begin(), Liste.end(), [](const TWTBerechTag& A, const TWTBerechTag& B) {
        return VergleicheBerechTage(A, B) < 0;
    });
}

}  // namespace

// ---------------------------------------------------------------------------
// TWTerminInfo

TWTerminInfo::TWTerminInfo(TTerminGruppe* Gruppe) : TTerminRegelInfo(Gruppe, false, 4), FBeginn(0.5), FEnde(0.5) {}

TWTerminInfo::TWTerminInfo(TTerminGruppe* Gruppe, const TWTerminInfo& Source)
{
    // Assign keeps this object's own FTxtRect, so the copy starts with a default rectangle rather
    // than Source's.
    Assign(Source);
    FGruppe = Gruppe;
}

// Copies every field, including FGruppe and FTextRang, then puts back this object's rectangle,
// because the rectangle belongs to the last drawing of this object.
void TWTerminInfo::Assign(const TWTerminInfo& Source)
{
    const TGPRectF txtRect = FTxtRect;
    *this = Source;
    FTxtRect = txtRect;
}

// The field order must mirror Write exactly; any change has to be made in both places.
TWTerminInfo::TWTerminInfo(TReader& Reader)
{
    LiesKopf(Reader);
    FBeginn = LiesTerminDatum(Reader);
    FEnde = LiesTerminDatum(Reader);
    FGanztaegig = Reader.ReadBoolean();
    FEndeOffen = Reader.ReadBoolean();
    LiesRegel(Reader);
    for (bool& aus : FAusgWoTag)
        aus = Reader.ReadBoolean();
    FAusgVorFT = Reader.ReadBoolean();
    FAusgAnFT = Reader.ReadBoolean();
    FAusgNachFT = Reader.ReadBoolean();
    FAusgFerien = Reader.ReadBoolean();
    for (bool& aus : FAusgUrlaub)
        aus = Reader.ReadBoolean();
    const int32_t anzahl = Reader.ReadCount(2);
    FAusgTage.reserve(size_t(anzahl));
    for (int32_t i = 0; i < anzahl; ++i)
        FAusgTage.push_back(Reader.ReadInteger());
    // The single excluded dates are sorted here because IstAusgTermin uses a binary search on
    // them.
    std::sort(FAusgTage.begin(), FAusgTage.end());
}

// FAusgTage is written as it is kept, already sorted, after its count.
void TWTerminInfo::Write(TWriter& Writer) const
{
    SchreibeKopf(Writer);
    Writer.WriteDate(FBeginn);
    Writer.WriteDate(FEnde);
    Writer.WriteBoolean(FGanztaegig);
    Writer.WriteBoolean(FEndeOffen);
    SchreibeRegel(Writer);
    for (bool aus : FAusgWoTag)
        Writer.WriteBoolean(aus);
    Writer.WriteBoolean(FAusgVorFT);
    Writer.WriteBoolean(FAusgAnFT);
    Writer.WriteBoolean(FAusgNachFT);
    Writer.WriteBoolean(FAusgFerien);
    for (bool aus : FAusgUrlaub)
        Writer.WriteBoolean(aus);
    Writer.WriteInteger(static_cast<int32_t>(FAusgTage.size()));
    for (int32_t tag : FAusgTage)
        Writer.WriteInteger(tag);
}

// Builds an appointment from an older exchange-file record, in which only some fields exist; every
// other field keeps the default constructor's zero or empty value.
std::unique_ptr<TWTerminInfo> TWTerminInfo::CreateOld(TReader& Reader, int32_t FileVersion, TTerminGruppe* Gruppe)
{
    auto info = std::make_unique<TWTerminInfo>();
    TWTerminInfo& t = *info;
    t.FGruppe = Gruppe;
    t.FText = Reader.ReadString();
    t.FAnzeigen = Reader.ReadBoolean();
    // The old format has one weekday switch. It is stored at index 6, the slot that Ausgeschlossen
    // checks for ISO weekday 7.
    t.FAusgWoTag[6] = Reader.ReadBoolean();
    t.FAusgAnFT = Reader.ReadBoolean();
    t.FXValue = Reader.ReadInteger();
    t.FArt = LiesTerminArt(Reader);
    // Each rule kind is followed only by the fields its rule needs; wtaJedenXTag has none.
    switch (t.FArt) {
    case wtaJedenWoTag:
        t.FStartDatum = LiesTerminDatum(Reader);
        t.FWTag = LiesTerminWort(Reader);
        break;
    case wtaAlleXTage:
    case wtaAlleXWochen:
    case wtaAlleXMonate:
        t.FStartDatum = LiesTerminDatum(Reader);
        break;
    case wtaJedenXWoTag:
        t.FWTag = LiesTerminWort(Reader);
        break;
    case wtaDerXWoTag:
        t.FWTag = LiesTerminWort(Reader);
        t.FTag = LiesTerminWort(Reader);
        t.FMonat = LiesTerminWort(Reader);
        break;
    case wtaJedenXTag:
        break;
    }
    if (FileVersion >= 2) {
        t.FMarkieren = Reader.ReadBoolean();
        // The colour's RGB comes from a TColor and its alpha from the low byte of a separate
        // integer. An alpha of 128 puts 0x80 into the top byte.
        const ARGB farbe = ColorToARGB(static_cast<TColor>(Reader.ReadInteger()));
        const auto alpha = static_cast<uint32_t>(Reader.ReadInteger()) & 0xFFu;
        t.FFarbe = (farbe & 0x00FFFFFFu) | (alpha << 24);
        t.FMuster = LiesTerminMuster(Reader);
        t.FGanztaegig = Reader.ReadBoolean();
        t.FBeginn = LiesTerminFloat(Reader);
        t.FEnde = LiesTerminFloat(Reader);
        t.FEndeOffen = Reader.ReadBoolean();
    } else {
        // Files before version 2 have no look or time, so they get a random named colour, the
        // HatchStyleTotal pattern and an all-day entry.
        t.FFarbe = ColorToARGB(RandomNamedColor(128));
        t.FMuster = HatchStyleTotal;
        t.FGanztaegig = true;
        t.FBeginn = 0.5;
        t.FEnde = 0.5;
    }
    // The older program kept no period: the start date's year stands in.
    if (t.FStartDatum == 0) {
        uint16_t jahr = 0, monat = 0, tag = 0;
        DecodeDate(t.FAbDatum, jahr, monat, tag);
        t.FStartDatum = EncodeDate(jahr, 1, 1);
    }
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(t.FStartDatum, jahr, monat, tag);
    // The period runs from the start date to 31 December of the same year, so a start in March of
    // year Y covers March to December of Y.
    t.FAbDatum = t.FStartDatum;
    t.FBisDatum = EncodeDate(jahr, 12, 31);
    return info;
}

bool TWTerminInfo::IstAusgTermin(TDateTime Datum) const
{
    // Rounds to the nearest whole day, so 45000.6 looks up day 45001. The range test rejects NaN
    // and values outside int32 before the cast.
    const double tag = std::nearbyint(Datum);
    if (!(tag >= INT32_MIN && tag <= INT32_MAX))
        return false;
    return std::binary_search(FAusgTage.begin(), FAusgTage.end(), static_cast<int32_t>(tag));
}

// Sends each day number of the rule within VonJahr..BisJahr to Ziel; the helper chosen depends on
// FArt.
template <class F>
void TWTerminInfo::Kandidaten(uint16_t VonJahr, uint16_t BisJahr, F&& Ziel) const
{
    switch (FArt) {
    case wtaJedenWoTag: {
        // A zero or negative interval, or a weekday outside 1..7, yields no days.
        if (FXValue <= 0 || FWTag < 1 || FWTag > 7)
            return;
        int64_t start = TerminTag(FStartDatum);
        // Moves the start forward 0 to 6 days to the first day with weekday FWTag. Example: a
        // start on weekday 5 with FWTag 1 moves (1 - 5 + 7) % 7 = 3 days.
        start += (FWTag - IsoWochentag(start) + 7) % 7;
        TageMitSchritt(start, 7 * int64_t(FXValue), VonJahr, BisJahr, Ziel);
        break;
    }
    case wtaAlleXTage:
        TageMitSchritt(TerminTag(FStartDatum), FXValue, VonJahr, BisJahr, Ziel);
        break;
    case wtaAlleXWochen:
        TageMitSchritt(TerminTag(FStartDatum), 7 * int64_t(FXValue), VonJahr, BisJahr, Ziel);
        break;
    case wtaAlleXMonate:
        TageAlleXMonate(FStartDatum, FXValue, VonJahr, BisJahr, Ziel);
        break;
    case wtaJedenXTag:
        TageJedenXTag(FXValue, VonJahr, BisJahr, Ziel);
        break;
    case wtaJedenXWoTag:
        TageJedenXWoTag(FXValue, FWTag, VonJahr, BisJahr, Ziel);
        break;
    case wtaDerXWoTag:
        TageDerXWoTag(FXValue, FWTag, FTag, FMonat, VonJahr, BisJahr, Ziel);
        break;
    }
}

// True when Tag must not produce an occurrence. The period bounds are inclusive and are checked
// only when FZeitraum is set.
bool TWTerminInfo::Ausgeschlossen(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, int64_t Tag,
                                  bool AlleAusnahmen) const
{
    if (FZeitraum && (Tag < TerminTag(FAbDatum) || Tag > TerminTag(FBisDatum)))
        return true;
    if (FAusgWoTag[size_t(IsoWochentag(Tag) - 1)])
        return true;
    // The before, on and after holiday switches test Tag + 1, Tag and Tag - 1, so with FAusgVorFT
    // the day before a holiday is dropped.
    if (FAusgVorFT && TerminIstFeiertag(Staat, OrgEinh, Tag + 1))
        return true;
    if (FAusgAnFT && TerminIstFeiertag(Staat, OrgEinh, Tag))
        return true;
    if (FAusgNachFT && TerminIstFeiertag(Staat, OrgEinh, Tag - 1))
        return true;
    const auto datum = static_cast<TDateTime>(Tag);
    // Vacations are tested only when the global list exists, and only in the categories whose
    // switch is set.
    if (Urlaube)
        for (int k = 0; k < UKategorieAnzahl; ++k)
            if (FAusgUrlaub[size_t(k)] && Urlaube->IstInUrlaub(Gruppe, static_cast<TUKategorie>(k), datum))
                return true;
    // The single excluded dates and the school holidays apply only with AlleAusnahmen.
    if (AlleAusnahmen
        && (IstAusgTermin(datum) || (FAusgFerien && Schulferien && Schulferien->IstInFerien(datum))))
        return true;
    return false;
}

void TWTerminInfo::BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe,
                                   uint16_t VonJahr, uint16_t BisJahr, bool FolgeTag, bool AlleAusnahmen,
                                   bool Immer, std::vector<TWTBerechTag>& Liste)
{
    // Appointments of other groups add nothing, and hidden ones add nothing unless Immer is set.
    if (FGruppe != Gruppe || (!FAnzeigen && !Immer))
        return;
    // Only a marked appointment whose start is later than its end runs past midnight, for example
    // 0.9 to 0.1. It then adds the next day, which is not tested against the exclusions.
    const bool mitFolgeTag = FolgeTag && FMarkieren && FBeginn > FEnde;
    Kandidaten(VonJahr, BisJahr, [&](int64_t Tag) {
        if (!TerminTagGueltig(Tag) || Ausgeschlossen(Staat, OrgEinh, Gruppe, Tag, AlleAusnahmen))
            return;
        Liste.push_back({static_cast<TDateTime>(Tag), this, false});
        if (mitFolgeTag && TerminTagGueltig(Tag + 1))
            Liste.push_back({static_cast<TDateTime>(Tag + 1), this, true});
    });
}

QString TWTerminInfo::GetTerminText() const
{
    // Timed appointments get their start time in hh:nn followed by ": " before the text.
    return FGanztaegig ? FText : FormatDateTime(QStringLiteral("hh:nn"), FBeginn) + QStringLiteral(": ") + FText;
}

QString TWTerminInfo::ListenText() const
{
    if (FGanztaegig)
        return FText + QStringLiteral(" (ganztägig)");
    QString text = FText + QStringLiteral(" (") + TimeToEditText(FBeginn, false, ntClear) + QStringLiteral(" -");
    if (FEndeOffen)
        return text + QStringLiteral("> ???") + u')';
    return text + u' ' + TimeToEditText(FEnde, false, ntClear) + u')';
}

void TWTerminInfo::FuelleAusgTermine(TStaat Staat, TOrgEinheit OrgEinh, QStandardItemModel& CheckListBox)
{
    std::vector<TWTBerechTag> liste;
    const uint16_t jahr = AktuellesJahr();
    // Hidden appointments are listed too, and dates already excluded stay
    // visible so that they can be ticked off again.
    const TTerminBerechnung berechnung;
    // Takes the current year and the two after it, with no next days and without the single-date
    // and school-holiday exclusions, and with hidden appointments included.
    BerechneTermine(Staat, OrgEinh, FGruppe, jahr, uint16_t(jahr + 2), false, false, true, liste);
    SortiereBerechTage(liste);
    CheckListBox.clear();
    QList<QStandardItem*> zeilen;
    for (const TWTBerechTag& eintrag : liste) {
        const int64_t tag = TerminTag(eintrag.Datum);
        auto zeile = std::make_unique<QStandardItem>(TerminTagZeile(tag));
        zeile->setData(QVariant::fromValue(static_cast<qlonglong>(tag)), Qt::UserRole);
        zeile->setCheckable(true);
        // A line is ticked when its day is already one of the excluded single dates.
        zeile->setCheckState(IstAusgTermin(eintrag.Datum) ? Qt::Checked : Qt::Unchecked);
        // Ownership passes to the model through appendRows.
        zeilen.append(zeile.release());
    }
    CheckListBox.invisibleRootItem()->appendRows(zeilen);
}

void TWTerminInfo::SetzteAusgTermine(const QStandardItemModel& CheckListBox)
{
    // Only the listed dates change: dates excluded outside the listed
    // years stay excluded.
    std::set<int32_t> tage(FAusgTage.begin(), FAusgTage.end());
    for (int i = 0; i < CheckListBox.rowCount(); ++i) {
        const QStandardItem* zeile = CheckListBox.item(i);
        // The day number stored by FuelleAusgTermine is read back and narrowed to int32.
        const auto tag = static_cast<int32_t>(zeile->data(Qt::UserRole).toLongLong());
        if (zeile->checkState() == Qt::Checked)
            tage.insert(tag);
        else
            tage.erase(tag);
    }
    // Taking the days from the set keeps FAusgTage sorted and free of duplicates, as IstAusgTermin
    // requires.
    FAusgTage.assign(tage.begin(), tage.end());
}

void TWTerminInfo::PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, bool FolgeTag)
{
    // The graphics state is saved here and restored at the end, so nothing the hatch fill changes
    // outlasts this call.
    const GraphicsState zustand = Graphics.Save();
    TGPGraphicsPath pfad(FillModeAlternate);
    TGPRectF balken = InhRect;
    if (FGanztaegig) {
        pfad.AddRectangle(InhRect);
    } else {
        double a = FBeginn, e = FEnde;
        bool pfeil = false;
        // On its own day an appointment past midnight is drawn from its start to the cell's end (e
        // = 1). On the next day it is drawn from 0 to its end, so 0.9 to 0.1 becomes 0.9..1 and
        // then 0..0.1.
        if (a > e && !FolgeTag) {
            e = 1;
        } else {
            if (a > e)
                a = 0;
            // The arrow is decided only for bars that reach the appointment's real end, never for
            // the own-day part of a night appointment.
            pfeil = BalkenMitPfeil(FEndeOffen, a, e);
        }
        balken = BalkenRect(InhRect, Vertikal, a, e);
        const float L = Vertikal ? InhRect.Height : InhRect.Width;
        // L / 24 is one hour's length along the cell.
        BalkenPfad(pfad, balken, Vertikal, pfeil, L / 24);
    }
    // The hatch's gaps stay transparent, as with every other bar.
    if (FMarkieren)
        HatchFillPath(Graphics, pfad, static_cast<HatchStyle>(FMuster), FFarbe, 0, false, false);
    // Only the own day's bar becomes the text rectangle, so the text of a night appointment stays
    // on its first day.
    if (!FolgeTag)
        FTxtRect = balken;
    Graphics.Restore(zustand);
}

void TWTerminInfo::PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                             StringAlignment AlignmentV, float Angle) const
{
    const std::unique_ptr<TGPFont> font = FontInfo.CreateFont(Graphics);
    // The rotation passed on is the negative of Angle.
    Graphics.DrawRotateTextRect(font.get(), FontInfo.Color(), GetTerminText(), FTxtRect, AlignmentH, AlignmentV,
                                0 - Angle);
}

// ---------------------------------------------------------------------------
// TWTermine

TWTermine::TWTermine() : TTerminListe(TKalenderListeArt::WTermine, WTermineVersion) {}

TWTermine::~TWTermine() = default;

void TWTermine::BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                                uint16_t BisJahr, bool MitFolgeTag)
{
    // This is set before the cache test, so switching MitFolgeTag alone changes what BerechTage
    // returns, without a new computation.
    FAktMitFolgeTag = MitFolgeTag;
    if (!NeueBerechnung(Staat, OrgEinh, Gruppe, VonJahr, BisJahr))
        return;
    const TTerminBerechnung berechnung;
    FMitFolgeTag.clear();
    FOhneFolgeTag.clear();
    // The list is kept in text order; only after an edit without Sort do
    // the ranks need a sort of their own.
    std::vector<TWTerminInfo*> nachText;
    for (const auto& info : Liste())
        nachText.push_back(info.get());
    // vergleich[i] holds the comparison of item i - 1 with item i; slot 0 stays unused.
    std::vector<int> vergleich(nachText.size(), 0);
    bool sortiert = true;
    for (size_t i = 1; i < nachText.size() && sortiert; ++i) {
        vergleich[i] = AnsiCompareText(nachText[i - 1]->Text(), nachText[i]->Text());
        sortiert = vergleich[i] <= 0;
    }
    if (!sortiert) {
        std::stable_sort(nachText.begin(), nachText.end(), [](const TWTerminInfo* A, const TWTerminInfo* B) {
            return AnsiCompareText(A->Text(), B->Text()) < 0;
        });
        for (size_t i = 1; i < nachText.size(); ++i)
            vergleich[i] = AnsiCompareText(nachText[i - 1]->Text(), nachText[i]->Text());
    }
    for (size_t i = 0; i < nachText.size(); ++i)
        nachText[i]->FTextRang = i > 0 && vergleich[i] == 0 ? nachText[i - 1]->FTextRang : int(i);
    // Computed once with the next days; the answers without them use a
    // copy that leaves them out. The appointments are taken in the order of
    // the keys after the day, so that a stable sort by day alone gives the
    // full order.
    std::vector<TWTerminInfo*> folge = nachText;
    std::stable_sort(folge.begin(), folge.end(), [](const TWTerminInfo* A, const TWTerminInfo* B) {
        // With day 0 on both sides the comparison falls through to rule kind, all-day, start time
        // and rank.
        const TWTBerechTag a{0, const_cast<TWTerminInfo*>(A), false}, b{0, const_cast<TWTerminInfo*>(B), false};
        return VergleicheBerechTage(a, b) < 0;
    });
    for (TWTerminInfo* info : folge)
        info->BerechneTermine(Staat, OrgEinh, Gruppe, VonJahr, BisJahr, true, true, false, FMitFolgeTag);
    // FOhneFolgeTag serves as the sort's scratch and then holds stale entries, so it is cleared
    // before it is refilled.
    SortiereNachTag(FMitFolgeTag, FOhneFolgeTag);
    FOhneFolgeTag.clear();
    FHatFolgeTage = std::any_of(FMitFolgeTag.begin(), FMitFolgeTag.end(),
                                [](const TWTBerechTag& Eintrag) { return Eintrag.FolgeTag; });
    // The list without next days is built only when some entry is a next day; otherwise BerechTage
    // answers both cases from FMitFolgeTag.
    if (FHatFolgeTage)
        std::copy_if(FMitFolgeTag.begin(), FMitFolgeTag.end(), std::back_inserter(FOhneFolgeTag),
                     [](const TWTBerechTag& Eintrag) { return !Eintrag.FolgeTag; });
}

void TWTermine::BerechnungLeeren()
{
    // FAktMitFolgeTag is kept, so the next computation's answers still follow the last choice.
    FMitFolgeTag.clear();
    FOhneFolgeTag.clear();
    FHatFolgeTage = false;
}

const std::vector<TWTBerechTag>& TWTermine::BerechTage() const
{
    return FAktMitFolgeTag || !FHatFolgeTage ? FMitFolgeTag : FOhneFolgeTag;
}

std::pair<const TWTBerechTag*, const TWTBerechTag*> TWTermine::TermineAmTag(int64_t Tag) const
{
    const std::vector<TWTBerechTag>& liste = BerechTage();
    // equal_range calls the comparer with the element first and also with the day first, so the
    // lambda tests which argument is the entry. The search needs the list sorted by day, as the
    // computation leaves it.
    const auto [von, bis] = std::equal_range(liste.begin(), liste.end(), Tag, [](const auto& A, const auto& B) {
        if constexpr (std::is_same_v<std::decay_t<decltype(A)>, TWTBerechTag>)
            return TerminTag(A.Datum) < B;
        else
            return A < TerminTag(B.Datum);
    });
    // The pointers are valid only until the next computation or clear. An empty result gives two
    // equal pointers, so the callers' loops do nothing.
    return {liste.data() + (von - liste.begin()), liste.data() + (bis - liste.begin())};
}

QString TWTermine::GetTerminName(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t Tag,
                                 uint16_t Monat, uint16_t Jahr, const QString& Trenner, bool KeinTerminText,
                                 bool& HatTermine)
{
    int64_t tag = 0;
    // An invalid date returns an empty text and leaves HatTermine as it is, so the caller must set
    // it beforehand.
    if (!TagNummer(Jahr, Monat, Tag, tag))
        return QString();
    BerechneTermine(Staat, OrgEinh, Gruppe, Jahr, uint16_t(Jahr + 2), true);
    QString text;
    const auto [von, bis] = TermineAmTag(tag);
    for (const TWTBerechTag* e = von; e != bis; ++e) {
        // HatTermine is set for every occurrence, even one whose text is then skipped because it
        // is marked.
        HatTermine = true;
        if (KeinTerminText && e->Termin->Markieren())
            continue;
        if (!text.isEmpty())
            text += Trenner;
        text += e->Termin->Text();
    }
    return text;
}

TWTerminInfo* TWTermine::GetTermin(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t Tag,
                                   uint16_t Monat, uint16_t Jahr)
{
    int64_t tag = 0;
    if (!TagNummer(Jahr, Monat, Tag, tag))
        return nullptr;
    BerechneTermine(Staat, OrgEinh, Gruppe, Jahr, uint16_t(Jahr + 2), true);
    const auto [von, bis] = TermineAmTag(tag);
    // The first occurrence in the sort order, so the rule kind and all-day come before time and
    // text.
    return von != bis ? von->Termin : nullptr;
}

void TWTermine::PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                          StringAlignment AlignmentV, float Angle, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                          bool KeinTerminText) const
{
    int64_t tag = 0;
    if (!TagNummer(Jahr, Monat, Tag, tag))
        return;
    // Does not compute; it uses whatever the last BerechneTermine left.
    const auto [von, bis] = TermineAmTag(tag);
    for (const TWTBerechTag* e = von; e != bis; ++e)
        if (!e->FolgeTag && !(KeinTerminText && e->Termin->Markieren()))
            e->Termin->PaintText(Graphics, FontInfo, AlignmentH, AlignmentV, Angle);
}

void TWTermine::PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Datum) const
{
    const auto [von, bis] = TermineAmTag(TerminTag(Datum));
    for (const TWTBerechTag* e = von; e != bis; ++e)
        e->Termin->PaintZeitraum(Graphics, InhRect, Vertikal, e->FolgeTag);
}

bool TWTermine::LiesAlteDatei(const QString& Filename, TTerminGruppe* Gruppe)
{
    TFileStream stream(Filename, fmOpenRead);
    TReader reader(stream, 1024);
    // A first value that is not a string means the file is not an exchange file, and false is
    // returned without an exception.
    if (!IstString(reader.NextValue()))
        return false;
    if (reader.ReadString() != QStringLiteral("@DZKWT@"))
        return false;
    // The global version is set before the records are read, and stays set even when a record then
    // fails.
    WTermineVersion = reader.ReadInteger();
    const int32_t anzahl = reader.ReadCount(1);
    // Read whole before anything is added: a damaged record leaves the
    // list as it was.
    std::vector<std::unique_ptr<TWTerminInfo>> gelesen;
    for (int32_t i = 0; i < anzahl; ++i)
        gelesen.push_back(TWTerminInfo::CreateOld(reader, WTermineVersion, Gruppe));
    for (auto& info : gelesen)
        AddInfo(std::move(info));
    return true;
}

bool TWTermine::Import(const QString& Filename, TTerminGruppe* TerminGruppe)
{
    // The cached computation is reset before reading. Any std::exception from the reading becomes
    // false, and since nothing was added the list is unchanged.
    ResetBerechnung();
    try {
        return LiesAlteDatei(Filename, TerminGruppe);
    } catch (const std::exception&) {
        return false;
    }
}

bool TWTermine::DateiFehlt()
{
    // Import is the reader handed to AlteDateiUebernehmen for the file "Standard.dzkwt".
    return AlteDateiUebernehmen(QStringLiteral("Standard.dzkwt"), [this](const QString& Pfad, TTerminGruppe* Gruppe) {
        return Import(Pfad, Gruppe);
    });
}

void InitWTermine()
{
    // Creates the global list that the calendar objects ask; DoneWTermine destroys it again.
    WTermine = std::make_unique<TWTermine>();
}

void DoneWTermine()
{
    WTermine.reset();
}
