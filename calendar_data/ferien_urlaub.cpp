/*
 * Stores holiday and vacation periods as day, month and year fields, and derives from them the
 * marked day range that calendars test and paint. With Brutto set, that range is widened over
 * neighbouring free days. TFerienUrlaub serialises the fields and caches the marks together with
 * the holiday-table revision they were computed against, so Markiert and Ueberlappt recompute them
 * when that revision changes. TFerienInfo adds a German state and a kind, and widens with Germany
 * and that state. TSchulferien keeps each period in two sorted pools plus a set of start years,
 * and reads, writes and imports a 17-line school-year file.
 */
#include "calendar_data/ferien_urlaub.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "base/program_identity.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/zell_einheit.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <exception>

int32_t SchulferienVersion = 0;
// State used by the one-argument IstInFerien.
TDE_Bundesland AktBundesland = DE_BW;
std::unique_ptr<TSchulferien> Schulferien;

namespace {

// Reads an integer and raises the filer's read error unless it lies within 0..65535, so a stored
// -1 or 70000 never wraps into a 16-bit date field.
uint16_t WortGelesen(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > 65535)
        RaiseReadError();
    return static_cast<uint16_t>(wert);
}

// A day is free when its weekday index is 5 or more. It is also free when it is a holiday or
// special day of the country and region, but that test runs only when FTHFeiertage exists; without
// the table only the weekday test applies.
bool IstFreierTag(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag)
{
    const auto datum = static_cast<TDateTime>(Tag);
    return WochentagIndexDatum(datum) >= 5 || (FTHFeiertage && AktIstFeierOderSondertag(Staat, OrgEinh, datum));
}

template <class T>
int Vergleiche(T A, T B)
{
    // Three-way result 1, 0 or -1 from two bools. For example, A=3 and B=5 give 0-1 = -1, with
    // none of the overflow that A-B could have for wide types.
    return (A > B) - (A < B);
}

// Order of the owning pool: state, then start year, month and day. Two periods of one state
// starting the same day compare equal.
int NachDatum(TFerienInfo* A, TFerienInfo* B)
{
    if (int r = Vergleiche(A->Bundesland(), B->Bundesland()))
        return r;
    if (int r = Vergleiche(A->StartJahr(), B->StartJahr()))
        return r;
    if (int r = Vergleiche(A->StartMonat(), B->StartMonat()))
        return r;
    return Vergleiche(A->StartTag(), B->StartTag());
}

// Order of the import pool: state, start year and kind, the same key that GetInfo and Import
// search by.
int FuerImport(TFerienInfo* A, TFerienInfo* B)
{
    if (int r = Vergleiche(A->Bundesland(), B->Bundesland()))
        return r;
    if (int r = Vergleiche(A->StartJahr(), B->StartJahr()))
        return r;
    return Vergleiche(A->FerienArt(), B->FerienArt());
}

QString InfoName(TFerienInfo* Info)
{
    return Info->Name();
}

// Day and month both 0 stand for 1 January, e.g. (0,0,2021) gives 1 January 2021. A day that does
// not exist, such as 31 April or day 0 of March, gives 0, which this file treats as no date.
TDateTime DatumDerFelder(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    if (Tag == 0 && Monat == 0) {
        Tag = 1;
        Monat = 1;
    }
    TDateTime datum = 0;
    return TryEncodeDate(Jahr, Monat, Tag, datum) ? datum : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFerienUrlaub

TFerienUrlaub::TFerienUrlaub()
    : FStartJahr(AktJahr), FEndeJahr(AktJahr), FFarbe(ColorToARGB(RandomNamedColor(128)))
{
}

TFerienUrlaub::~TFerienUrlaub() = default;

// Copies the cached marks and their revision too, so the copy needs no recomputation while the
// holiday revision stays the same.
void TFerienUrlaub::CopyFrom(const TFerienUrlaub& Source)
{
    FName = Source.FName;
    FStartTag = Source.FStartTag;
    FStartMonat = Source.FStartMonat;
    FStartJahr = Source.FStartJahr;
    FEndeTag = Source.FEndeTag;
    FEndeMonat = Source.FEndeMonat;
    FEndeJahr = Source.FEndeJahr;
    FBrutto = Source.FBrutto;
    FAnzeigen = Source.FAnzeigen;
    FFarbe = Source.FFarbe;
    FMarkStart = Source.FMarkStart;
    FMarkEnde = Source.FMarkEnde;
    FMarkRevision = Source.FMarkRevision;
}

// The field order must match Write. A date field outside 0..65535 raises the read error, and the
// fields read before it have already been replaced.
void TFerienUrlaub::Read(TReader& Reader)
{
    FName = Reader.ReadString();
    FStartTag = WortGelesen(Reader);
    FStartMonat = WortGelesen(Reader);
    FStartJahr = WortGelesen(Reader);
    FEndeTag = WortGelesen(Reader);
    FEndeMonat = WortGelesen(Reader);
    FEndeJahr = WortGelesen(Reader);
    FBrutto = Reader.ReadBoolean();
    FAnzeigen = Reader.ReadBoolean();
    // The colour is stored as a 64-bit integer; only its low 32 bits are kept as the ARGB value.
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    // Virtual call, so for a TFerienInfo it uses that class's state, which at this point is still
    // the value from before the read.
    UpdateStartEnde();
}

void TFerienUrlaub::Write(TWriter& Writer) const
{
    Writer.WriteString(FName);
    // The six date fields in the order Read expects them, each widened to a 32-bit integer.
    for (uint16_t wert : {FStartTag, FStartMonat, FStartJahr, FEndeTag, FEndeMonat, FEndeJahr})
        Writer.WriteInteger(static_cast<int32_t>(wert));
    Writer.WriteBoolean(FBrutto);
    Writer.WriteBoolean(FAnzeigen);
    // Written as 64-bit to match ReadInt64 in Read.
    Writer.WriteInteger(static_cast<int64_t>(FFarbe));
}

void TFerienUrlaub::UpdateStartEnde()
{
    // Uses the standard holiday country and region; TFerienInfo overrides this with Germany and
    // its own state.
    UpdateStartEnde(FeierStaat, FeierOEinh);
}

void TFerienUrlaub::UpdateStartEnde(TStaat Staat, TOrgEinheit OrgEinh)
{
    // A hidden period or a month of 0 gets mark 0, which Markiert and Ueberlappt treat as
    // unmarked. Without Brutto the mark is simply the encoded day.
    FMarkStart = FAnzeigen && FStartMonat != 0
                     ? BruttoStartDatum(Staat, OrgEinh, FStartTag, FStartMonat, FStartJahr, FBrutto)
                     : 0;
    FMarkEnde =
        FAnzeigen && FEndeMonat != 0 ? BruttoEndeDatum(Staat, OrgEinh, FEndeTag, FEndeMonat, FEndeJahr, FBrutto) : 0;
    // Remembers which holiday revision the marks were widened against, or 0 when there is no
    // holiday table.
    FMarkRevision = FTHFeiertage ? FTHFeiertage->Revision() : 0;
}

void TFerienUrlaub::MarkenAktualisieren()
{
    // Recomputes only when a holiday table exists and its revision differs. For example, marks
    // made at revision 4 are redone once the table reports 5.
    if (FTHFeiertage && FMarkRevision != FTHFeiertage->Revision())
        UpdateStartEnde();
}

TDateTime TFerienUrlaub::StartDate() const
{
    return DatumDerFelder(FStartTag, FStartMonat, FStartJahr);
}

void TFerienUrlaub::SetStartDate(TDateTime Value)
{
    // Overwrites all three fields, so the day-and-month-0 shorthand of the fields is replaced by a
    // real day and month.
    DecodeDate(Value, FStartJahr, FStartMonat, FStartTag);
}

TDateTime TFerienUrlaub::EndeDate() const
{
    return DatumDerFelder(FEndeTag, FEndeMonat, FEndeJahr);
}

void TFerienUrlaub::SetEndeDate(TDateTime Value)
{
    DecodeDate(Value, FEndeJahr, FEndeMonat, FEndeTag);
}

bool TFerienUrlaub::Markiert(TDateTime Datum)
{
    MarkenAktualisieren();
    const int64_t tag = TagesNummer(Datum);
    // Inclusive at both ends, compared by day numbers of Datum and the two marks.
    return FAnzeigen && FMarkStart != 0 && FMarkEnde != 0 && TagesNummer(FMarkStart) <= tag
           && tag <= TagesNummer(FMarkEnde);
}

bool TFerienUrlaub::Ueberlappt(TDateTime VonDatum, TDateTime BisDatum)
{
    MarkenAktualisieren();
    // Hidden periods have both marks 0 from UpdateStartEnde and so never overlap.
    if (FMarkStart == 0 || FMarkEnde == 0)
        return false;
    const int64_t von = TagesNummer(VonDatum), bis = TagesNummer(BisDatum);
    const int64_t start = TagesNummer(FMarkStart), ende = TagesNummer(FMarkEnde);
    // Either mark lies within Von..Bis, or Von..Bis lies wholly inside the marks. For example,
    // marks 10..20 with range 12..15 match only through the third test.
    return (von <= start && start <= bis) || (von <= ende && ende <= bis) || (start <= von && bis <= ende);
}

TDateTime BruttoEnde(TStaat Staat, TOrgEinheit OrgEinh, TDateTime Datum, bool Brutto)
{
    // Without Brutto, and for no date (0), the date is returned unchanged.
    if (!Brutto || Datum == 0)
        return Datum;
    int64_t tag = TagesNummer(Datum);
    // Steps forward while the next day is free. For example, an end on a Friday before a weekend
    // whose Monday is a holiday moves to that Monday, and the working Tuesday stops the loop.
    while (IstFreierTag(Staat, OrgEinh, tag + 1))
        ++tag;
    return static_cast<TDateTime>(tag);
}

TDateTime BruttoStart(TStaat Staat, TOrgEinheit OrgEinh, TDateTime Datum, bool Brutto)
{
    if (!Brutto || Datum == 0)
        return Datum;
    int64_t tag = TagesNummer(Datum);
    // The same backwards. For example, a start on the Monday after a plain weekend moves back to
    // Saturday.
    while (IstFreierTag(Staat, OrgEinh, tag - 1))
        --tag;
    return static_cast<TDateTime>(tag);
}

TDateTime BruttoEndeDatum(TStaat Staat, TOrgEinheit OrgEinh, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                          bool Brutto)
{
    TDateTime datum = 0;
    // Any zero field gives 0, so the 1 January shorthand of DatumDerFelder does not reach the
    // marks: a period with day 0 gets no mark.
    if (Tag == 0 || Monat == 0 || Jahr == 0 || !TryEncodeDate(Jahr, Monat, Tag, datum))
        return 0;
    return BruttoEnde(Staat, OrgEinh, datum, Brutto);
}

TDateTime BruttoStartDatum(TStaat Staat, TOrgEinheit OrgEinh, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                           bool Brutto)
{
    TDateTime datum = 0;
    // Same zero and validity checks as BruttoEndeDatum, then widened backwards.
    if (Tag == 0 || Monat == 0 || Jahr == 0 || !TryEncodeDate(Jahr, Monat, Tag, datum))
        return 0;
    return BruttoStart(Staat, OrgEinh, datum, Brutto);
}

// ---------------------------------------------------------------------------
// TTagFerienInfo

void TTagFerienInfo::Assign(const TTagFerienInfo& Source)
{
    FAnzeigen = Source.FAnzeigen;
    FZelle = Source.FZelle;
    FFarbeEigen = Source.FFarbeEigen;
    FFarbe = Source.FFarbe;
}

void TTagFerienInfo::Read(TReader& Reader, int32_t DateiVersion)
{
    // All values are read into locals and stored only after the last read, so a read error part
    // way leaves the object unchanged.
    const bool anzeigen = Reader.ReadBoolean();
    TRect zelle;
    zelle.Left = LiesZellEinheit(Reader);
    zelle.Top = LiesZellEinheit(Reader);
    zelle.Right = LiesZellEinheit(Reader);
    zelle.Bottom = LiesZellEinheit(Reader);
    const bool farbeEigen = Reader.ReadBoolean();
    // Files before version 13 hold a class-library colour as a 32-bit integer, converted here to
    // ARGB; later files hold the ARGB value as a 64-bit integer.
    const uint32_t farbe = DateiVersion < 13 ? ColorToARGB(static_cast<TColor>(Reader.ReadInteger()))
                                             : static_cast<uint32_t>(Reader.ReadInt64());
    FAnzeigen = anzeigen;
    FZelle = zelle;
    FFarbeEigen = farbeEigen;
    FFarbe = farbe;
}

void TTagFerienInfo::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteInteger(FZelle.Left);
    Writer.WriteInteger(FZelle.Top);
    Writer.WriteInteger(FZelle.Right);
    Writer.WriteInteger(FZelle.Bottom);
    Writer.WriteBoolean(FFarbeEigen);
    // Always the newer 64-bit colour form, so the result must be read with a DateiVersion of 13 or
    // more.
    Writer.WriteInteger(static_cast<int64_t>(FFarbe));
}

// ---------------------------------------------------------------------------
// TFerienInfo

QString FerienArtName(TFerienArt Art)
{
    // Indexed by TFerienArt, so faAnwender maps to an empty name.
    static const char* const Namen[FerienArtAnzahl] = {
        "", "Winter", "Frühjahr", "Ostern", "Himmelfahrt", "Pfingsten", "Sommer", "Herbst", "Weihnachten"};
    // A value outside the table gives an empty name rather than reading past Namen.
    return Art < FerienArtAnzahl ? QString::fromUtf8(Namen[Art]) : QString();
}

TFerienInfo::TFerienInfo(TDE_Bundesland Land) : FBundesland(Land) {}

TFerienInfo::TFerienInfo(TReader& Reader)
{
    TFerienInfo::Read(Reader);
}

QString TFerienInfo::NameUndJahr() const
{
    // Start 2019 and end 2020 give "Weihnachten 2019/2020"; equal years give a single year.
    if (StartJahr() == EndeJahr())
        return QStringLiteral("%1 %2").arg(Name()).arg(StartJahr());
    return QStringLiteral("%1 %2/%3").arg(Name()).arg(StartJahr()).arg(EndeJahr());
}

void TFerienInfo::UpdateStartEnde()
{
    // Always Germany and the period's own state, so each state's periods widen over that state's
    // holidays and not over the standard region's.
    TFerienUrlaub::UpdateStartEnde(st_DE, FBundesland);
}

void TFerienInfo::Read(TReader& Reader)
{
    TFerienUrlaub::Read(Reader);
    const int32_t land = Reader.ReadInteger();
    const int32_t art = Reader.ReadInteger();
    // A state outside DE_BW..DE_TH or a kind outside the kind table raises the read error before
    // either field is stored.
    if (land < DE_BW || land > DE_TH || art < 0 || art >= FerienArtAnzahl)
        RaiseReadError();
    FBundesland = static_cast<TDE_Bundesland>(land);
    FFerienArt = static_cast<TFerienArt>(art);
    // Needed again because the call inside the base Read ran before the state was known.
    UpdateStartEnde();
}

void TFerienInfo::Write(TWriter& Writer) const
{
    TFerienUrlaub::Write(Writer);
    Writer.WriteInteger(static_cast<int32_t>(FBundesland));
    Writer.WriteInteger(static_cast<int32_t>(FFerienArt));
}

// ---------------------------------------------------------------------------
// TSchulferien

TSchulferien::TSchulferien()
    : TKalenderListe(TKalenderListeArt::Schulferien, SchulferienVersion), FNachDatum(NachDatum, InfoName, true, false),
      FFuerImport(FuerImport, InfoName, false, false)
{
}

TSchulferien::~TSchulferien() = default;

TFerienInfo* TSchulferien::AddInfo(std::unique_ptr<TFerienInfo> Info)
{
    TFerienInfo* info = Info.get();
    // FNachDatum takes ownership; FFuerImport gets only the raw pointer.
    FNachDatum.Add(std::move(Info));
    FFuerImport.Add(info);
    // The start year is added directly; it is not recounted.
    FJahre.insert(info->StartJahr());
    return info;
}

void TSchulferien::DeleteInfo(TFerienInfo* Info)
{
    // The non-owning pool drops the pointer before the owning pool deletes the period, so
    // FFuerImport never holds a freed pointer.
    FFuerImport.RemoveItem(Info);
    FNachDatum.DeleteItem(Info);
    // Years are rebuilt because another period may still start in the same year.
    JahreNeu();
}

void TSchulferien::Sort()
{
    FNachDatum.Sort();
    FFuerImport.Sort();
    // Dates edited in place can leave both pools out of order and the year set stale, so all three
    // are renewed.
    JahreNeu();
}

void TSchulferien::JahreNeu()
{
    FJahre.clear();
    for (const TFerienInfo* info : FNachDatum.List())
        FJahre.insert(info->StartJahr());
}

void TSchulferien::FillStrings(TStringList& Strings, TDE_Bundesland Land) const
{
    // Cleared first, then filled in date order.
    Strings.Clear();
    for (TFerienInfo* info : FNachDatum.List())
        if (info->Bundesland() == Land)
            Strings.AddObject(info->Name(), info);
}

void TSchulferien::FuelleListe(TDE_Bundesland Land, TDateTime VonDatum, TDateTime BisDatum,
                               std::vector<TFerienInfo*>& Liste)
{
    // Appends without clearing Liste; each period's marks refresh inside Ueberlappt.
    for (TFerienInfo* info : FNachDatum.List())
        if (info->Bundesland() == Land && info->Ueberlappt(VonDatum, BisDatum))
            Liste.push_back(info);
}

TFerienInfo* TSchulferien::GetInfo(TDE_Bundesland Land, int32_t Jahr, TFerienArt Art) const
{
    // Linear search of the import pool; the first period matching state, start year and kind wins.
    for (TFerienInfo* info : FFuerImport.List())
        if (info->Bundesland() == Land && info->StartJahr() == Jahr && info->FerienArt() == Art)
            return info;
    return nullptr;
}

bool TSchulferien::IstInFerien(TDE_Bundesland Land, TDateTime Datum)
{
    // True at the first period of the state whose refreshed marks contain the day.
    for (TFerienInfo* info : FNachDatum.List())
        if (info->Bundesland() == Land && info->Markiert(Datum))
            return true;
    return false;
}

bool TSchulferien::IstInFerien(TDateTime Datum)
{
    return IstInFerien(AktBundesland, Datum);
}

void TSchulferien::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& OutRect, TDE_Bundesland Land, uint16_t Tag,
                                 uint16_t Monat, uint16_t Jahr, uint32_t AndereFarbe)
{
    TDateTime datum = 0;
    // A day that does not exist paints nothing.
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return;
    // Every matching period fills the same rectangle, so where periods overlap the one later in
    // date order ends up on top.
    for (TFerienInfo* info : FNachDatum.List())
        if (info->Bundesland() == Land && info->Markiert(datum)) {
            // AndereFarbe 0 means the period's own colour.
            const TGPSolidBrush brush(AndereFarbe != 0 ? AndereFarbe : info->Farbe());
            Graphics.FillRectangle(&brush, OutRect);
        }
}

namespace {

// One state's field of an import line: days and months by fixed places.
struct TImportFeld {
    uint16_t StartTag, StartMonat, EndeTag, EndeMonat;
};

uint16_t ZahlAn(const QString& Feld, int Pos)
{
    bool ok = false;
    // Two characters at Pos read as a number; text that does not parse, such as "--", gives 0.
    const int zahl = Feld.mid(Pos, 2).toInt(&ok);
    // Negative readings such as "-1" also give 0.
    return ok && zahl >= 0 ? static_cast<uint16_t>(zahl) : 0;
}

TImportFeld LiesFeld(const QString& Feld)
{
    // Day and month pairs start at characters 0, 3, 6 and 9; for example, "23.12-06.01" gives
    // 23/12 to 6/1.
    return {ZahlAn(Feld, 0), ZahlAn(Feld, 3), ZahlAn(Feld, 6), ZahlAn(Feld, 9)};
}

}  // namespace

TSFImportError TSchulferien::Import(const QString& Filename,
                                    const std::function<TModalResult(int32_t Jahr)>& DlgImport)
{
    // A school year takes a few hundred bytes; anything far larger is not
    // such a file and is not read whole.
    constexpr qint64 GroessteDatei = 64 * 1024;
    const QFileInfo datei(Filename);
    // A file that does not exist passes this test and is left to LoadFromFile.
    if (datei.exists() && datei.size() > GroessteDatei)
        return sfieWrongFile;
    TStringList zeilen;
    try {
        zeilen.LoadFromFile(Filename);
    } catch (const std::exception&) {
        return sfieReadError;
    }
    // Exactly 17 lines: the year header and one line for each state.
    if (zeilen.Count() != 17)
        return sfieWrongFile;
    const QString kopf = zeilen[0];
    bool ok = false;
    const int32_t jahr = kopf.left(4).toInt(&ok);
    // The header must start with four digits and ';', with a year of 2000..2099; for example,
    // "2024;" gives 2024. The digit check also rejects "+202" or " 202", which toInt accepts.
    if (kopf.size() < 5 || kopf[4] != u';' || !ok || jahr < 2000 || jahr > 2099
        || !std::all_of(kopf.begin(), kopf.begin() + 4, [](QChar c) { return c.isDigit(); }))
        return sfieWrongFile;
    // Every state line is checked before anything changes.
    std::vector<QStringList> felder;
    for (int land = DE_BW; land <= DE_TH; ++land) {
        const QString& zeile = zeilen[land + 1];
        // Each state line must start, in state order, with that state's abbreviation and ';',
        // followed by exactly nine fields.
        const QString kuerzel = OrgEinheitKuerzel(static_cast<TOrgEinheit>(land)) + u';';
        if (!zeile.startsWith(kuerzel))
            return sfieWrongFile;
        const QStringList teile = zeile.mid(kuerzel.size()).split(u';');
        if (teile.size() != 9)
            return sfieWrongFile;
        felder.push_back(teile);
    }
    // A start year already present is replaced only after DlgImport answers mrYes; with no dialog
    // the import is refused.
    if (FJahre.contains(jahr) && (!DlgImport || DlgImport(jahr) != mrYes))
        return sfieNoImport;

    for (int land = DE_BW; land <= DE_TH; ++land) {
        const auto bundesland = static_cast<TDE_Bundesland>(land);
        for (int f = 0; f < 9; ++f) {
            const QString& text = felder[size_t(land)][f];
            // An empty field leaves that kind untouched for the state.
            if (text.isEmpty())
                continue;
            const TImportFeld feld = LiesFeld(text);
            // Field 0 holds the Christmas holidays begun the year before. Fields 1..8 hold
            // faWinter..faWeihnachten in order, so field 8 is the Christmas holidays starting this
            // year.
            const TFerienArt art = f == 0 ? faWeihnachten : static_cast<TFerienArt>(f);
            const int32_t startJahr = f == 0 ? jahr - 1 : jahr;
            int32_t endeJahr = jahr;
            // Field 0 ends in the previous year only with end month 12; for example, 2024's field
            // "23.12-30.12" lies wholly in 2023. Field 8 with end month 1 ends in the next year.
            // All other kinds end in the import year.
            if (f == 0)
                endeJahr = feld.EndeMonat == 12 ? jahr - 1 : jahr;
            else if (art == faWeihnachten)
                endeJahr = feld.EndeMonat == 12 ? jahr : jahr + 1;
            // An existing period with the same state, start year and kind is overwritten in place
            // and keeps its name, colour and flags. A new period gets the kind's name.
            TFerienInfo* info = GetInfo(bundesland, startJahr, art);
            const bool neu = info == nullptr;
            std::unique_ptr<TFerienInfo> neues;
            if (neu) {
                neues = std::make_unique<TFerienInfo>(bundesland);
                neues->SetFerienArt(art);
                neues->SetName(FerienArtName(art));
                info = neues.get();
            }
            info->SetStartTag(feld.StartTag);
            info->SetStartMonat(feld.StartMonat);
            info->SetStartJahr(static_cast<uint16_t>(startJahr));
            info->SetEndeTag(feld.EndeTag);
            info->SetEndeMonat(feld.EndeMonat);
            info->SetEndeJahr(static_cast<uint16_t>(endeJahr));
            // Only the date pool is re-sorted for an edited period, because its import key of
            // state, start year and kind is unchanged.
            if (neu)
                AddInfo(std::move(neues));
            else
                FNachDatum.Sort();
            // Marks are computed only after all six fields are set.
            info->UpdateStartEnde();
        }
    }
    JahreNeu();
    return sfieNoError;
}

void TSchulferien::Leeren()
{
    // The non-owning pool is emptied before the owning pool frees the periods.
    FFuerImport.RemoveAll();
    FNachDatum.Clear();
    FJahre.clear();
}

void TSchulferien::SortierungAus()
{
    // Both pools stop sorting together, and SortierungEin switches both back on, so their orders
    // stay alike.
    FNachDatum.SetSorted(false);
    FFuerImport.SetSorted(false);
}

void TSchulferien::SortierungEin()
{
    FNachDatum.SetSorted(true);
    FFuerImport.SetSorted(true);
}

void TSchulferien::ReadItem(TReader& Reader)
{
    // The constructor reads and checks the record, then computes its marks.
    AddInfo(std::make_unique<TFerienInfo>(Reader));
}

void TSchulferien::WriteItems(TWriter& Writer)
{
    // Written in date order; reading back adds each period through AddInfo.
    for (const TFerienInfo* info : FNachDatum.List())
        info->Write(Writer);
}

bool TSchulferien::BlockGelesen(bool Gelesen)
{
    // After a block is read, the years are rebuilt and every period's marks are computed again
    // with the holiday table present now. The read result passes through unchanged.
    JahreNeu();
    for (TFerienInfo* info : FNachDatum.List())
        info->UpdateStartEnde();
    return Gelesen;
}

void InitSchulferien()
{
    Schulferien = std::make_unique<TSchulferien>();
}

void DoneSchulferien()
{
    Schulferien.reset();
}
