/*
 * Keeps the holidays and special days as TFeiertagInfo entries, reads and writes them in the
 * current record layout while carrying older file versions forward, and works out each entry's day
 * and month for a given year. Every entry sits in three sorted views: FNamen by name, which owns
 * it, and FNachDatum by date and FIntIDs by id, which hold pointers only. After reading,
 * ReadSchluss and BlockGelesen give ids to migrated copies, turn stored base ids into pointers and
 * compute the current year. TFTTermine gathers the shown entries of a range of years into one
 * record per day. The globals FeiertageVersion, Feiertage and FTTermine tie these together.
 */
#include "calendar_data/feiertage.h"

#include "base/basics_folders.h"
#include "base/basics_text.h"
#include "base/filer.h"
#include "base/list_common.h"
#include "calendar_data/feiertage_helper.h"
#include "platform/vcl/format.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <QDate>
#include <QFileInfo>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

// Version of the file being read; TFeiertagInfo::Read, ReadItem and ReadSchluss choose the record
// layout by it, so it must be set before items are read.
int32_t FeiertageVersion = 0;
// Created by InitFeiertage; TFTTermine::BerechneTermine reads entries through it and does nothing
// while it is null.
std::unique_ptr<TFeiertage> Feiertage;
std::unique_ptr<TFTTermine> FTTermine;

namespace {

// Marks a based-on date not computed yet.
constexpr uint16_t NochNichtBerechnet = 99;

// The regions older records did not store, taken from the kind.
TOrgEinheiten AlteOrgEinheiten(TFeiertag Feiertag)
{
    // Every other kind gets the empty set, which Read and CreateOld turn into FNurInOrgEinh false.
    switch (Feiertag) {
    case ftDreiKoenige:
        return {DE_BW, DE_BY};
    case ftFronleichnam:
        return {DE_BW, DE_BY, DE_HE, DE_NW, DE_RP, DE_SL};
    case ftMariaeHimmelfahrt:
        return {DE_SL};
    case ftReformationstag:
        return {DE_BB, DE_MV, DE_SN, DE_ST, DE_TH};
    case ftAllerheiligen:
        return {DE_BW, DE_BY, DE_NW, DE_RP, DE_SL};
    case ftBussUndBettag:
        return {DE_SN};
    default:
        return {};
    }
}

// Kinds outside the known range become ftAnwender, which BerechneDaten never computes under
// ftaBerechnet, so the entry keeps the date it had.
TFeiertag FeiertagAusZahl(int32_t Wert)
{
    return Wert >= 0 && Wert < FeiertagAnzahl ? static_cast<TFeiertag>(Wert) : ftAnwender;
}

// State numbers outside the known range become st_XY.
TStaat StaatAusZahl(int32_t Wert)
{
    return Wert >= 0 && Wert < StaatenAnzahl ? static_cast<TStaat>(Wert) : st_XY;
}

TFTArt ArtAusZahl(int32_t Wert)
{
    // Rule numbers outside the range become a fixed date, which only uses the stored FTag and
    // FMonat.
    return Wert >= ftaBerechnet && Wert <= ftaFestesDatum ? static_cast<TFTArt>(Wert) : ftaFestesDatum;
}

uint16_t WortAusZahl(int32_t Wert)
{
    // Clamps instead of wrapping: -3 becomes 0 and 70000 becomes 65535.
    return static_cast<uint16_t>(std::clamp(Wert, 0, 65535));
}

int VergleicheNamen(TFeiertagInfo* Item1, TFeiertagInfo* Item2)
{
    return AnsiCompareText(Item1->Name(), Item2->Name());
}

template <class T>
int Vergleiche(T A, T B)
{
    // Three-way result of -1, 0 or 1 without a subtraction that could overflow; A=3, B=5 gives 0-1
    // = -1.
    return (A > B) - (A < B);
}

int VergleicheDaten(TFeiertagInfo* Item1, TFeiertagInfo* Item2)
{
    // Orders by month, day, state, then holidays (false) before special days (true), so all
    // entries of one state and day lie next to each other; ErsterDesTages and TagesText depend on
    // that.
    if (int r = Vergleiche(Item1->AktMonat(), Item2->AktMonat()))
        return r;
    if (int r = Vergleiche(Item1->AktTag(), Item2->AktTag()))
        return r;
    if (int r = Vergleiche(Item1->Staat(), Item2->Staat()))
        return r;
    return Vergleiche(Item1->Sondertag(), Item2->Sondertag());
}

int VergleicheIDs(TFeiertagInfo* Item1, TFeiertagInfo* Item2)
{
    return Vergleiche(Item1->IntID(), Item2->IntID());
}

QString InfoName(TFeiertagInfo* Item)
{
    return Item->Name();
}

int VergleicheTermine(TFTTermin* Item1, TFTTermin* Item2)
{
    // Only whole days count, so two times on the same day find the same record.
    return Vergleiche(std::trunc(Item1->Datum()), std::trunc(Item2->Datum()));
}

// The day and month of a date, or false when it does not exist.
bool NimmTagMonat(const QDate& Datum, uint16_t& Tag, uint16_t& Monat)
{
    if (!Datum.isValid())
        return false;
    Tag = static_cast<uint16_t>(Datum.day());
    Monat = static_cast<uint16_t>(Datum.month());
    return true;
}

void Anfuegen(QString& Text, const QString& Teil, const QString& Trenner)
{
    if (!Text.isEmpty())
        Text += Trenner;
    Text += Teil;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFeiertagInfo

TFeiertagInfo::TFeiertagInfo(TStaat Staat, bool Sondertag)
    : FStaat(Staat), FSondertag(Sondertag), FIstWerktag(Sondertag)
{
    // A special day counts as a working day unless told otherwise; this form builds the search key
    // and the start of CreateOld, which fills the rest.
    FAnzeigen = true;
}

TFeiertagInfo::TFeiertagInfo(TStaat Staat, bool Sondertag, TFeiertag Feiertag, const QString& LandName,
                             bool Anzeigen, bool Hervorheben, bool IstWerktag, TOrgEinheiten OrgEinheiten)
    : FStaat(Staat),
      FLandName(LandName),
      FFeiertag(Feiertag),
      FSondertag(Sondertag),
      FIstWerktag(IstWerktag),
      FNurInOrgEinh(!OrgEinheiten.Empty()),
      FOrgEinheiten(OrgEinheiten),
      FArt(ftaBerechnet)
{
    // Table entries are always computed from their kind, and they are limited to regions just when
    // a region set is given.
    SetText(FeiertagName(Feiertag, false));
    FAnzeigen = Anzeigen;
    FHervorheben = Hervorheben;
}

TFeiertagInfo::TFeiertagInfo(bool Sondertag, TFeiertag Feiertag, bool Anzeigen, bool Hervorheben, bool IstWerktag,
                             TOrgEinheiten OrgEinheiten)
    : TFeiertagInfo(st_DE, Sondertag, Feiertag, QString(), Anzeigen, Hervorheben, IstWerktag, OrgEinheiten)
{
}

TFeiertagInfo::TFeiertagInfo(TReader& Reader)
{
    Read(Reader);
}

TFeiertagInfo::TFeiertagInfo(const TFeiertagInfo& Source) = default;

// Fields are read in exactly the order Write puts them; the version decides which fields exist.
void TFeiertagInfo::Read(TReader& Reader)
{
    const int32_t version = FeiertageVersion;
    TFTagInfo::Read(Reader);
    // The base Read fills FName; the stored name is kept so that versions below 3 can pass it
    // through FeiertagText.
    const QString gespeichert = FName;
    // Versions below 4 stored neither a state nor a country name, so the entry counts as German.
    if (version < 4) {
        FStaat = st_DE;
        FLandName.clear();
    } else {
        FStaat = StaatAusZahl(Reader.ReadInteger());
        FLandName = Reader.ReadString();
    }
    FFeiertag = FeiertagAusZahl(Reader.ReadInteger());
    FSondertag = Reader.ReadBoolean();
    FIntID = Reader.ReadInteger();
    FIstWerktag = Reader.ReadBoolean();
    // In old records a special day belongs to no state, and the regions come from the kind alone.
    if (version < 4) {
        if (FSondertag)
            FStaat = st_XY;
        FOrgEinheiten = AlteOrgEinheiten(FFeiertag);
        FNurInOrgEinh = !FOrgEinheiten.Empty();
    } else {
        FNurInOrgEinh = Reader.ReadBoolean();
        FOrgEinheiten = {};
        // The regions follow as pairs of true and a number, ended by false; numbers outside the
        // range are skipped.
        while (Reader.ReadBoolean()) {
            const int32_t nummer = Reader.ReadInteger();
            if (nummer >= 0 && nummer < OrgEinheitenAnzahl)
                FOrgEinheiten.Include(static_cast<TOrgEinheit>(nummer));
        }
    }
    FArt = ArtAusZahl(Reader.ReadInteger());
    // The base pointer is filled later by BasisIDsAufloesen from FBasisID, once every entry is in
    // the id view.
    FBasiertAuf = nullptr;
    FBasisID = Reader.ReadInteger();
    FTage = Reader.ReadInteger();
    FXWoTag = WortAusZahl(Reader.ReadInteger());
    FWoTag = WortAusZahl(Reader.ReadInteger());
    FNDMonat = WortAusZahl(Reader.ReadInteger());
    FNDTag = WortAusZahl(Reader.ReadInteger());
    FMonat = WortAusZahl(Reader.ReadInteger());
    FTag = WortAusZahl(Reader.ReadInteger());
    SetText(version < 3 ? FeiertagText(FFeiertag, gespeichert) : gespeichert);
}

// Always writes the newest layout, the version 4 branch of Read.
void TFeiertagInfo::Write(TWriter& Writer) const
{
    TFTagInfo::Write(Writer);
    Writer.WriteInteger(static_cast<int32_t>(FStaat));
    Writer.WriteString(FLandName);
    Writer.WriteInteger(static_cast<int32_t>(FFeiertag));
    Writer.WriteBoolean(FSondertag);
    Writer.WriteInteger(FIntID);
    Writer.WriteBoolean(FIstWerktag);
    Writer.WriteBoolean(FNurInOrgEinh);
    // Regions go out in ascending number as true/number pairs, then false ends the run.
    for (int e = 0; e < OrgEinheitenAnzahl; ++e)
        if (FOrgEinheiten.Contains(static_cast<TOrgEinheit>(e))) {
            Writer.WriteBoolean(true);
            Writer.WriteInteger(static_cast<int32_t>(e));
        }
    Writer.WriteBoolean(false);
    Writer.WriteInteger(static_cast<int32_t>(FArt));
    // The base is stored by its id, 0 when there is none, and comes back as FBasisID.
    Writer.WriteInteger(FBasiertAuf ? FBasiertAuf->FIntID : 0);
    Writer.WriteInteger(FTage);
    Writer.WriteInteger(static_cast<int32_t>(FXWoTag));
    Writer.WriteInteger(static_cast<int32_t>(FWoTag));
    Writer.WriteInteger(static_cast<int32_t>(FNDMonat));
    Writer.WriteInteger(static_cast<int32_t>(FNDTag));
    Writer.WriteInteger(static_cast<int32_t>(FMonat));
    Writer.WriteInteger(static_cast<int32_t>(FTag));
}

// Reads one record of the import file; from file version 3 on it also holds an id and the rule
// fields, while older records only carry a flag that chooses between computed and fixed, with the
// rule fields set to 1.
std::unique_ptr<TFeiertagInfo> TFeiertagInfo::CreateOld(TReader& Reader, int32_t AktFileVers, bool Sondertag)
{
    auto info = std::make_unique<TFeiertagInfo>(st_DE, Sondertag);
    info->FFeiertag = FeiertagAusZahl(Reader.ReadInteger());
    info->FIntID = AktFileVers > 2 ? Reader.ReadInteger() : 0;
    info->FAnzeigen = Reader.ReadBoolean();
    info->FHervorheben = Reader.ReadBoolean();
    info->SetText(FeiertagText(info->FFeiertag, Reader.ReadString()));
    if (AktFileVers > 2) {
        info->FArt = ArtAusZahl(Reader.ReadInteger());
        info->FBasisID = Reader.ReadInteger();
        info->FTage = Reader.ReadInteger();
        info->FXWoTag = WortAusZahl(Reader.ReadInteger());
        info->FWoTag = WortAusZahl(Reader.ReadInteger());
        info->FNDMonat = WortAusZahl(Reader.ReadInteger());
        info->FNDTag = WortAusZahl(Reader.ReadInteger());
    } else {
        info->FArt = Reader.ReadBoolean() ? ftaBerechnet : ftaFestesDatum;
        info->FXWoTag = info->FWoTag = info->FNDMonat = info->FNDTag = 1;
    }
    info->FMonat = WortAusZahl(Reader.ReadInteger());
    info->FTag = WortAusZahl(Reader.ReadInteger());
    // The working-day flag is not stored, so the kinds listed here are days off and every other
    // kind a working day.
    switch (info->FFeiertag) {
    case ftNeujahr: case ftKarfreitag: case ftOstersonntag: case ftOstermontag: case ftMaifeiertag:
    case ftChristiHimmelfahrt: case ftPfinstsonntag: case ftPfinstmontag: case ftDeutscheEinheit:
    case ftWeihnachtstag1: case ftWeihnachtstag2:
        info->FIstWerktag = false;
        break;
    default:
        info->FIstWerktag = true;
    }
    info->FOrgEinheiten = AlteOrgEinheiten(info->FFeiertag);
    info->FNurInOrgEinh = !info->FOrgEinheiten.Empty();
    return info;
}

// For day 3 of month 10 and the name X: by date gives "03.10.: X", otherwise "X (03.10.)"; then "
// [state: regions]", or just " [regions]" when the state is hidden or st_XY.
QString TFeiertagInfo::GetBezeichnung(bool NachDatum, bool ZeigeStaat) const
{
    const QString d = Format(QStringLiteral("%.02d.%.02d."), {int(FAktTag), int(FAktMonat)});
    QString text = NachDatum ? d + QStringLiteral(": ") + FName : FName + QStringLiteral(" (") + d + u')';
    const QString r = GetOrgEinheiten();
    if (ZeigeStaat && FStaat != st_XY)
        text += QStringLiteral(" [") + StaatKuerzel(FStaat) + (r.isEmpty() ? QString() : QStringLiteral(": ") + r)
                + u']';
    else if (!r.isEmpty())
        text += QStringLiteral(" [") + r + u']';
    return text;
}

QString TFeiertagInfo::GetOrgEinheiten() const
{
    // Region codes are listed only for DE, AT and CH entries that are limited to regions.
    if (!FNurInOrgEinh || FOrgEinheiten.Empty() || (FStaat != st_DE && FStaat != st_AT && FStaat != st_CH))
        return {};
    QStringList kuerzel;
    for (int e = 0; e < OrgEinheitenAnzahl; ++e)
        if (FOrgEinheiten.Contains(static_cast<TOrgEinheit>(e)))
            kuerzel << OrgEinheitKuerzel(static_cast<TOrgEinheit>(e));
    return kuerzel.join(u' ');
}

// Takes the checked rows, each carrying its region number in UserRole; numbers outside the range
// are dropped. FNurInOrgEinh is left unchanged.
void TFeiertagInfo::GetBundeslaender(const QStandardItemModel& Items)
{
    TOrgEinheiten einheiten;
    for (int i = 0; i < Items.rowCount(); ++i) {
        const QStandardItem* zeile = Items.item(i);
        const int nummer = zeile->data(Qt::UserRole).toInt();
        if (zeile->checkState() == Qt::Checked && nummer >= 0 && nummer < OrgEinheitenAnzahl)
            einheiten.Include(static_cast<TOrgEinheit>(nummer));
    }
    FOrgEinheiten = einheiten;
}

// Reverse of GetBundeslaender: every row is made checkable and checked just when its region is in
// the set.
void TFeiertagInfo::SetBundeslaender(QStandardItemModel& Items) const
{
    for (int i = 0; i < Items.rowCount(); ++i) {
        QStandardItem* zeile = Items.item(i);
        const int nummer = zeile->data(Qt::UserRole).toInt();
        const bool drin = nummer >= 0 && nummer < OrgEinheitenAnzahl
                          && FOrgEinheiten.Contains(static_cast<TOrgEinheit>(nummer));
        zeile->setCheckable(true);
        zeile->setCheckState(drin ? Qt::Checked : Qt::Unchecked);
    }
}

// ---------------------------------------------------------------------------
// TFeiertage

TFeiertage::TFeiertage()
    : TKalenderListe(TKalenderListeArt::Feiertage, FeiertageVersion),
      FNamen(VergleicheNamen, InfoName, true, false),
      FNachDatum(VergleicheDaten, InfoName, false, false),
      FIntIDs(VergleicheIDs, InfoName, false, false),
      FKey(std::make_unique<TFeiertagInfo>(st_XY, false))
{
}

// FNamen owns the entries, so the two pointer views are emptied before it deletes them.
TFeiertage::~TFeiertage()
{
    FNachDatum.RemoveAll();
    FIntIDs.RemoveAll();
    FNamen.Clear();
}

// Called before every change to the entries, so the resolved results of FTHFeiertage are dropped.
void TFeiertage::Geaendert()
{
    // The resolved holidays point into the list.
    if (FTHFeiertage)
        FTHFeiertage->Verwerfen();
}

// Puts the entry into all three views without giving it an id; the pointer returned stays valid
// while FNamen holds it.
TFeiertagInfo* TFeiertage::Einfuegen(std::unique_ptr<TFeiertagInfo> Info)
{
    Geaendert();
    TFeiertagInfo* info = Info.get();
    FNamen.Add(std::move(Info));
    FNachDatum.Add(info);
    FIntIDs.Add(info);
    return info;
}

TFeiertagInfo* TFeiertage::AddInfo(std::unique_ptr<TFeiertagInfo> Info)
{
    // Id 0 means none yet; the entry takes the next free one.
    if (Info->FIntID == 0)
        Info->FIntID = FNextID++;
    return Einfuegen(std::move(Info));
}

// Every pointer to the entry is removed first: dependent entries lose their base, the copy list
// and FTTermine forget it, and FNamen, the owner, deletes it last.
void TFeiertage::DeleteInfo(TFeiertagInfo* Info)
{
    Geaendert();
    for (TFeiertagInfo* info : FNamen.List())
        if (info->FBasiertAuf == Info)
            info->FBasiertAuf = nullptr;
    std::erase(FKopienOhneID, Info);
    if (FTTermine)
        FTTermine->EntferneInfo(Info);
    FNachDatum.RemoveItem(Info);
    FIntIDs.RemoveItem(Info);
    FNamen.DeleteItem(Info);
}

void TFeiertage::Sort()
{
    FNamen.Sort();
    FNachDatum.Sort();
}

// Two passes: first computed, weekday-relative and fixed entries get their date and based-on
// entries are marked; then based-on chains are resolved, since a base may come later in date
// order. FAktJahr is not changed here.
void TFeiertage::BerechneDaten(uint16_t Jahr)
{
    for (TFeiertagInfo* info : FNachDatum.List()) {
        switch (info->FArt) {
        case ftaBerechnet:
            if (info->FFeiertag != ftAnwender) {
                // FeiertagDatum writes into these; they start from the entry's current date.
                uint16_t tag = info->FAktTag;
                uint16_t monat = info->FAktMonat;
                try {
                    FeiertagDatum(info->FFeiertag, Jahr, tag, monat);
                } catch (const std::exception&) {
                    // A year in which the kind has no date: the entry is left out.
                    tag = 0;
                    monat = 0;
                }
                info->SetzeDatum(tag, monat);
            }
            break;
        case ftaBasiertAuf:
            info->FAktTag = NochNichtBerechnet;
            break;
        case ftaNachDem: {
            // The FXWoTag-th FWoTag on or after FNDTag.FNDMonat, with dayOfWeek 1 for Monday
            // through 7 for Sunday. Start on a Wednesday (3) with FWoTag 1: 1-3+7 = 5 days on to
            // Monday; FXWoTag 2 adds 7 more.
            QDate datum(Jahr, info->FNDMonat, info->FNDTag);
            if (datum.isValid()) {
                const int f = datum.dayOfWeek();
                const int woTag = info->FWoTag;
                if (f < woTag)
                    datum = datum.addDays(woTag - f);
                else if (f > woTag)
                    datum = datum.addDays(woTag - f + 7);
                if (info->FXWoTag > 1)
                    datum = datum.addDays(7 * (info->FXWoTag - 1));
            }
            // When the start date does not exist that year the entry gets day 0 and month 0, which
            // no real date matches.
            uint16_t tag = 0;
            uint16_t monat = 0;
            NimmTagMonat(datum, tag, monat);
            info->SetzeDatum(tag, monat);
            break;
        }
        case ftaFestesDatum:
            info->SetzeDatum(info->FTag, info->FMonat);
            break;
        }
    }
    for (TFeiertagInfo* info : FNachDatum.List())
        if (info->FArt == ftaBasiertAuf && info->FAktTag == NochNichtBerechnet)
            BerechneBasiert(info, Jahr);
    // Dates changed, so the date view is sorted again.
    FNachDatum.Sort();
}

// Follows FBasiertAuf from Info while entries are still marked, then works back from the farthest
// one: each gets its base's date plus FTage. A base on 20.3. with FTage 39 gives 28.4.; a base
// with no valid date gives 0.0.
void TFeiertage::BerechneBasiert(TFeiertagInfo* Info, uint16_t Jahr)
{
    // The chain of entries still waiting for their base, Info first.
    std::vector<TFeiertagInfo*> kette;
    std::unordered_set<TFeiertagInfo*> gesehen;
    TFeiertagInfo* p = Info;
    while (p && p->FArt == ftaBasiertAuf && p->FAktTag == NochNichtBerechnet) {
        if (!gesehen.insert(p).second) {
            // A circle: none of its entries can be computed.
            for (TFeiertagInfo* e : kette)
                e->FAktTag = 1;
            return;
        }
        kette.push_back(p);
        p = p->FBasiertAuf;
    }
    for (auto it = kette.rbegin(); it != kette.rend(); ++it) {
        TFeiertagInfo* e = *it;
        const TFeiertagInfo* basis = e->FBasiertAuf;
        if (!basis) {
            // No base: the marker is cleared by setting day 1, and the month stays as it was.
            e->FAktTag = 1;
            continue;
        }
        uint16_t tag = 0;
        uint16_t monat = 0;
        const QDate datum(Jahr, basis->FAktMonat, basis->FAktTag);
        if (datum.isValid())
            NimmTagMonat(datum.addDays(e->FTage), tag, monat);
        e->SetzeDatum(tag, monat);
    }
}

// Recomputes only when the year differs from the last one, unless Immer forces it.
void TFeiertage::BerechneAlleDaten(uint16_t Jahr, bool Immer)
{
    if (!Immer && Jahr == FAktJahr)
        return;
    BerechneDaten(Jahr);
    FAktJahr = Jahr;
}

// FKey is a single shared search entry; GetFirstIndex and GetInfo overwrite it on each call.
void TFeiertage::SetzeKey(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag)
{
    FKey->FStaat = Staat;
    FKey->SetzeDatum(Tag, Monat);
    FKey->FSondertag = SonderTag;
}

bool TFeiertage::GetFirstIndex(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag, int& Index)
{
    SetzeKey(Staat, Tag, Monat, SonderTag);
    // The found flag is ignored and the function always returns true; callers scan forward from
    // Index and rely on it being the first position of the key's date.
    FNachDatum.Find(FKey.get(), Index);
    return true;
}

// Gives the first shown and used entry of that state, day and kind, stopping at the first entry
// that differs in any of them.
TFeiertagInfo* TFeiertage::ErsterDesTages(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag)
{
    int i = 0;
    GetFirstIndex(Staat, Tag, Monat, SonderTag, i);
    for (; i < FNachDatum.Count(); ++i) {
        TFeiertagInfo* info = FNachDatum[i];
        if (info->FStaat != Staat || info->FAktMonat != Monat || info->FAktTag != Tag
            || info->FSondertag != SonderTag)
            break;
        if (info->FAnzeigen && info->FVerwenden)
            return info;
    }
    return nullptr;
}

TFeiertagInfo* TFeiertage::GetFeiertag(TStaat Staat, uint16_t Tag, uint16_t Monat)
{
    return ErsterDesTages(Staat, Tag, Monat, false);
}

TFeiertagInfo* TFeiertage::GetSondertag(TStaat Staat, uint16_t Tag, uint16_t Monat)
{
    return ErsterDesTages(Staat, Tag, Monat, true);
}

QString TFeiertage::TagesText(TStaat Staat, uint16_t Tag, uint16_t Monat, bool SonderTag, const QString& Trenner,
                              bool NimmName)
{
    QString text;
    int i = 0;
    // Starts at the holidays of the day so that the scan also passes its special days; SonderTag
    // is checked inside, and the loop stops once state or date changes.
    GetFirstIndex(Staat, Tag, Monat, false, i);
    for (; i < FNachDatum.Count(); ++i) {
        const TFeiertagInfo* info = FNachDatum[i];
        if (info->FStaat != Staat || info->FAktMonat != Monat || info->FAktTag != Tag)
            break;
        if (info->FSondertag == SonderTag && info->FAnzeigen && info->FVerwenden)
            Anfuegen(text, NimmName ? info->FName : info->FText, Trenner);
    }
    return text;
}

QString TFeiertage::GetFeiertagText(TStaat Staat, uint16_t Tag, uint16_t Monat, const QString& Trenner,
                                    bool NimmName)
{
    return TagesText(Staat, Tag, Monat, false, Trenner, NimmName);
}

QString TFeiertage::GetSondertagText(TStaat Staat, uint16_t Tag, uint16_t Monat, const QString& Trenner,
                                     bool NimmName)
{
    return TagesText(Staat, Tag, Monat, true, Trenner, NimmName);
}

// Recomputes the whole list for the date's year when that differs, which moves FAktJahr and every
// entry's date.
QString TFeiertage::GetFeiertagText(TStaat Staat, TDateTime Datum, const QString& Trenner, bool NimmName)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    BerechneAlleDaten(jahr, false);
    return GetFeiertagText(Staat, tag, monat, Trenner, NimmName);
}

QString TFeiertage::GetSondertagText(TStaat Staat, TDateTime Datum, const QString& Trenner, bool NimmName)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    BerechneAlleDaten(jahr, false);
    return GetSondertagText(Staat, tag, monat, Trenner, NimmName);
}

// Searches the id view, so it needs FIntIDs sorted; returns null for an unknown id.
TFeiertagInfo* TFeiertage::GetInfo(int32_t IntID)
{
    FKey->FIntID = IntID;
    return FIntIDs.FindItem(FKey.get());
}

// Lists only entries based directly on Info, not those further down a chain.
void TFeiertage::FindeBasiertAuf(const TFeiertagInfo* Info, TStringList& Strings) const
{
    Strings.Clear();
    for (TFeiertagInfo* info : FNamen.List())
        if (info->FBasiertAuf == Info)
            Strings.AddObject(info->FName, info);
}

void TFeiertage::FuelleListe(TStringList& Strings, TStaat Staat_, bool Sondertage) const
{
    Strings.Clear();
    for (TFeiertagInfo* info : FNachDatum.List())
        if (info->FStaat == Staat_ && info->FSondertag == Sondertage)
            Strings.AddObject(info->FName, info);
}

// Lines read like "03.10.: Name", in date order.
void TFeiertage::FuelleListe(TStringList& Strings, TStaat Staat_, const TFeiertagInfo* Exclude) const
{
    Strings.Clear();
    for (TFeiertagInfo* info : FNachDatum.List())
        if (info->FStaat == Staat_ && info != Exclude)
            Strings.AddObject(Format(QStringLiteral("%s.%s.: %s"),
                                     {IntToZeroStr(info->FAktTag, 2), IntToZeroStr(info->FAktMonat, 2), info->FName}),
                              info);
}

// The check states of the rows on screen are first saved into FVerwTemp so they survive the
// refill. Staaten holds one bit per state number; OEinh is a region mask, 0 for no filter, and
// entries not limited to regions always pass. Each row keeps its entry pointer in UserRole.
void TFeiertage::FuelleListe(QStandardItemModel& CheckList, uint64_t Staaten, uint64_t OEinh, bool NachDatum,
                             bool Sondertage, bool ZeigeStaat) const
{
    for (int i = 0; i < CheckList.rowCount(); ++i) {
        const QStandardItem* zeile = CheckList.item(i);
        if (auto* info = static_cast<TFeiertagInfo*>(zeile->data(Qt::UserRole).value<void*>()))
            info->FVerwTemp = zeile->checkState() == Qt::Checked;
    }
    CheckList.clear();
    QList<QStandardItem*> zeilen;
    for (TFeiertagInfo* info : (NachDatum ? FNachDatum : FNamen).List()) {
        if (!((Staaten >> info->FStaat) & 1u) || info->FSondertag != Sondertage)
            continue;
        if (OEinh != 0 && info->FNurInOrgEinh && (info->FOrgEinheiten.Bits() & OEinh) == 0)
            continue;
        auto zeile = std::make_unique<QStandardItem>(info->GetBezeichnung(NachDatum, ZeigeStaat));
        zeile->setData(QVariant::fromValue(static_cast<void*>(info)), Qt::UserRole);
        zeile->setCheckable(true);
        zeile->setCheckState(info->FVerwTemp ? Qt::Checked : Qt::Unchecked);
        zeilen.append(zeile.release());
    }
    CheckList.invisibleRootItem()->appendRows(zeilen);
}

// Run before the first FuelleListe so that the check boxes start from FVerwenden.
void TFeiertage::PrepareFilling()
{
    for (TFeiertagInfo* info : FNamen.List())
        info->FVerwTemp = info->FVerwenden;
}

void TFeiertage::AlleVerwenden()
{
    Geaendert();
    for (TFeiertagInfo* info : FNamen.List())
        info->FVerwenden = true;
}

// Stores only the unused entries, as true/id pairs in id order, ended by false.
void TFeiertage::WriteLayout(TWriter& Writer) const
{
    for (const TFeiertagInfo* info : FIntIDs.List())
        if (!info->FVerwenden) {
            Writer.WriteBoolean(true);
            Writer.WriteInteger(info->FIntID);
        }
    Writer.WriteBoolean(false);
}

// Everything counts as used first; layouts up to version 17 store nothing here, and ids no entry
// has are skipped.
void TFeiertage::ReadLayout(TReader& Reader, int32_t LayoutVersion)
{
    AlleVerwenden();
    if (LayoutVersion <= 17)
        return;
    while (Reader.ReadBoolean())
        if (TFeiertagInfo* info = GetInfo(Reader.ReadInteger()))
            info->FVerwenden = false;
    Geaendert();
}

// Same order as the destructor; the id counter and current year are reset so the next
// BerechneAlleDaten computes again.
void TFeiertage::Leeren()
{
    Geaendert();
    if (FTTermine)
        FTTermine->Reset();
    FKopienOhneID.clear();
    FNachDatum.RemoveAll();
    FIntIDs.RemoveAll();
    FNamen.Clear();
    FNextID = 1;
    FAktJahr = 0;
}

// Turned off around bulk insertion in Importiere and turned on again afterwards.
void TFeiertage::SortierungAus()
{
    FNamen.SetSorted(false);
    FNachDatum.SetSorted(false);
    FIntIDs.SetSorted(false);
}

void TFeiertage::SortierungEin()
{
    FNamen.SetSorted(true);
    FNachDatum.SetSorted(true);
    FIntIDs.SetSorted(true);
}

// The record keeps its stored id; a migrated copy starts with id 0 and waits in FKopienOhneID
// until the highest id is known.
void TFeiertage::ReadItem(TReader& Reader)
{
    TFeiertagInfo* info = Einfuegen(std::make_unique<TFeiertagInfo>(Reader));
    if (FeiertageVersion < 4 && info->FStaat == st_XY && !info->FOrgEinheiten.Empty()) {
        // An older special day of some states: a German regional holiday,
        // and a general special day for everyone else.
        info->FStaat = st_DE;
        info->FSondertag = false;
        info->FIstWerktag = true;
        // The copy is taken after the original was changed and then adjusted into the special day.
        auto kopie = std::make_unique<TFeiertagInfo>(*info);
        kopie->FStaat = st_XY;
        kopie->FOrgEinheiten = {};
        kopie->FNurInOrgEinh = false;
        kopie->FSondertag = true;
        kopie->FIntID = 0;
        FKopienOhneID.push_back(Einfuegen(std::move(kopie)));
    }
}

void TFeiertage::WriteItems(TWriter& Writer)
{
    for (const TFeiertagInfo* info : FNamen.List())
        info->Write(Writer);
}

// Linear scan; 0 when the list is empty.
int32_t TFeiertage::GroessteID() const
{
    int32_t groesste = 0;
    for (const TFeiertagInfo* info : FNamen.List())
        groesste = std::max(groesste, info->FIntID);
    return groesste;
}

// Ids start above both FNextID and every stored id, so none collides: FNextID 10 with highest 12
// gives 13, 14. The id view then needs sorting again.
void TFeiertage::VergibIDsDerKopien()
{
    if (FKopienOhneID.empty())
        return;
    FNextID = std::max(FNextID, GroessteID() + 1);
    for (TFeiertagInfo* kopie : FKopienOhneID)
        kopie->FIntID = FNextID++;
    FKopienOhneID.clear();
}

void TFeiertage::ReadSchluss(TReader& Reader)
{
    if (FeiertageVersion < 2)
        FNextID = std::max(Count() - static_cast<int32_t>(FKopienOhneID.size()) + 1, GroessteID() + 1);
    else
        FNextID = Reader.ReadInteger();
    VergibIDsDerKopien();
    if (FeiertageVersion < 4)
        // Older files held only the German holidays and the special days.
        for (TStaat staat : {st_AT, st_CH, st_LI, st_LU, st_NL, st_BE, st_DK, st_FR, st_PL, st_CZ})
            StandardFeiertage(staat);
}

void TFeiertage::WriteSchluss(TWriter& Writer)
{
    Writer.WriteInteger(FNextID);
}

void TFeiertage::BasisIDsAufloesen()
{
    for (TFeiertagInfo* info : FNamen.List())
        info->FBasiertAuf = info->FBasisID != 0 ? GetInfo(info->FBasisID) : nullptr;
}

void TFeiertage::BerechneAktJahr()
{
    BerechneAlleDaten(static_cast<uint16_t>(QDate::currentDate().year()), true);
}

// When the block was not read, the copies get ids, the id view is sorted and an empty list is
// filled with the defaults; bases and the current year are done in both cases.
bool TFeiertage::BlockGelesen(bool Gelesen)
{
    if (!Gelesen) {
        if (!FKopienOhneID.empty()) {
            VergibIDsDerKopien();
            FIntIDs.Sort();
        }
        // A list without a single entry is of no use; a partial one is
        // kept as read rather than mixed with the tables.
        if (Count() == 0)
            StandardFeiertage();
    }
    BasisIDsAufloesen();
    BerechneAktJahr();
    return Gelesen;
}

// Reads Feiertage.dcl: an optional "@DCL@" string with a version (0 without it), then a count and
// records for holidays and another for special days. A different string reads nothing; a negative
// count or any read error counts as failure, but entries already inserted stay.
bool TFeiertage::Importiere()
{
    bool gelesen = false;
    std::vector<TFeiertagInfo*> gelesene;
    {
        SortierungAus();
        try {
            TFileStream stream(DatenVerzeichnis + QStringLiteral("Feiertage.dcl"), fmOpenRead);
            TReader reader(stream, 1024);
            int32_t version = 0;
            bool mitMagic = reader.NextValue() == vaString;
            if (!mitMagic || reader.ReadString() == QStringLiteral("@DCL@")) {
                if (mitMagic)
                    version = reader.ReadInteger();
                for (bool sondertag : {false, true}) {
                    const int32_t anzahl = reader.ReadInteger();
                    if (anzahl < 0)
                        RaiseReadError();
                    for (int32_t i = 0; i < anzahl; ++i)
                        gelesene.push_back(Einfuegen(TFeiertagInfo::CreateOld(reader, version, sondertag)));
                }
                // The oldest form goes on with festival records, which are
                // the festival list's to import.
                gelesen = true;
            }
        } catch (const std::exception&) {
            gelesen = false;
        }
        // Entries without stored ids (file versions up to 2) get theirs in
        // file order, after every stored one.
        int32_t naechste = GroessteID() + 1;
        for (TFeiertagInfo* info : gelesene)
            if (info->FIntID == 0)
                info->FIntID = naechste++;
        // The next id is at least one past the entry count.
        FNextID = std::max(Count() + 1, naechste);
        SortierungEin();
    }
    if (gelesen) {
        // After a successful import the state-less entries and those of the other states are
        // added, and the list is saved in the new layout.
        StandardFeiertage(st_XY);
        for (TStaat staat : {st_AT, st_CH, st_LI, st_LU, st_NL, st_BE, st_DK, st_FR, st_PL, st_CZ})
            StandardFeiertage(staat);
    } else if (Count() == 0) {
        StandardFeiertage();
    }
    BasisIDsAufloesen();
    BerechneAktJahr();
    if (gelesen) {
        try {
            Write();
        } catch (const std::exception&) {
            // The import stands in memory; the next start imports again.
        }
    }
    return gelesen;
}

// Imports when the old file exists and reports it as incomplete when that fails; without it the
// defaults are used and true is returned.
bool TFeiertage::DateiFehlt()
{
    if (QFileInfo::exists(DatenVerzeichnis + QStringLiteral("Feiertage.dcl"))) {
        const bool importiert = Importiere();
        if (!importiert)
            AlteDateiUnvollstaendig();
        return importiert;
    }
    StandardFeiertage();
    BerechneAktJahr();
    return true;
}

// ---------------------------------------------------------------------------
// TFTTermin, TFTTermine

TFTTermin::TFTTermin(TDateTime Datum, TFeiertagInfo* Info) : FDatum(Datum)
{
    if (Info)
        FInfos.push_back(Info);
}

// Joins the texts of the wanted kinds with " / "; the date goes in front only when some text is
// left. Day 3, month 10 with leading zeros gives "03.10. Text", without them "3.10. Text".
QString TFTTermin::GetText(bool AuchDatum, bool AuchMonat, bool Vornullen, bool Feiertage, bool Sondertage) const
{
    QString text;
    for (const TFeiertagInfo* info : FInfos)
        if (info->Sondertag() ? Sondertage : Feiertage)
            Anfuegen(text, info->Text(), QStringLiteral(" / "));
    if (!AuchDatum || text.isEmpty())
        return text;
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(FDatum, jahr, monat, tag);
    const int stellen = Vornullen ? 2 : 1;
    QString datum = IntToZeroStr(tag, stellen) + u'.';
    if (AuchMonat)
        datum += IntToZeroStr(monat, stellen) + u'.';
    return datum + u' ' + text;
}

// FTermine owns its records and sorts them by whole day.
TFTTermine::TFTTermine()
    : FTermine(VergleicheTermine, nullptr, true, false), FKey(std::make_unique<TFTTermin>(0.0, nullptr))
{
}

TFTTermine::~TFTTermine() = default;

TFTTermin* TFTTermine::FindeTermin(TDateTime Datum)
{
    FKey->FDatum = Datum;
    return FTermine.FindItem(FKey.get());
}

// One record per day; further entries of that day join it.
void TFTTermine::AddTermin(TDateTime Datum, TFeiertagInfo* Info)
{
    if (TFTTermin* termin = FindeTermin(Datum))
        termin->AddInfo(Info);
    else
        FTermine.Add(std::make_unique<TFTTermin>(Datum, Info));
}

// Years inside the stored range are skipped; afterwards the stored range becomes the given one.
// Reset leaves a range that covers no year.
void TFTTermine::BerechneTermine(uint16_t VonJahr, uint16_t BisJahr)
{
    if (!Feiertage)
        return;
    const uint16_t aktJahr = Feiertage->AktJahr();
    bool berechnet = false;
    for (int jahr = VonJahr; jahr <= BisJahr; ++jahr) {
        if (jahr >= FVonJahr && jahr <= FBisJahr)
            continue;
        Feiertage->BerechneDaten(static_cast<uint16_t>(jahr));
        berechnet = true;
        for (int i = 0; i < Feiertage->Count(); ++i) {
            TFeiertagInfo* info = Feiertage->Datum(i);
            TDateTime datum = 0;
            // Entries without a date that year (29 February) are left out.
            if (info->Anzeigen() && info->Verwenden()
                && TryEncodeDate(jahr, info->AktMonat(), info->AktTag(), datum))
                AddTermin(datum, info);
        }
    }
    // The list's dates stay those of its current year.
    if (berechnet && aktJahr != 0)
        Feiertage->BerechneDaten(aktJahr);
    FVonJahr = VonJahr;
    FBisJahr = BisJahr;
}

// Walks backwards so that deleting a record does not shift those not yet visited; records left
// without entries are removed.
void TFTTermine::EntferneInfo(const TFeiertagInfo* Info)
{
    for (int i = FTermine.Count() - 1; i >= 0; --i) {
        TFTTermin* termin = FTermine[i];
        std::erase(termin->FInfos, Info);
        if (termin->FInfos.empty())
            FTermine.Delete(i);
    }
}

void TFTTermine::Reset()
{
    FTermine.Clear();
    // An empty range, so the next BerechneTermine computes every year.
    FVonJahr = 65535;
    FBisJahr = 0;
}

void FeiertageBerechneJahr(uint16_t Jahr, bool Immer)
{
    if (Feiertage)
        Feiertage->BerechneAlleDaten(Jahr, Immer);
}

// Only the year of the date counts.
void FeiertageBerechneDatum(TDateTime Datum, bool Immer)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    FeiertageBerechneJahr(jahr, Immer);
}

void InitFeiertage()
{
    // Feiertage comes first; FTTermine reads entries through it.
    Feiertage = std::make_unique<TFeiertage>();
    FTTermine = std::make_unique<TFTTermine>();
}

void DoneFeiertage()
{
    // FTTermine holds pointers into Feiertage's entries and is reached from Feiertage's DeleteInfo
    // and Leeren, so it goes first.
    FTTermine.reset();
    Feiertage.reset();
}
