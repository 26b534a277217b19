/*
 * Keeps festivals, which are yearly days with a text, group and optional picture, and expands them
 * into dated entries for lists. TFesttage owns every TFesttagInfo in a pool sorted by name and
 * also holds them in a second pool sorted by month, day and name, which day lookups search by
 * binary search. TPTTermine caches, per group and year, the concrete dates of Festtage's festivals
 * as TPTTermin entries in date order; deleting, regrouping or emptying festivals resets that
 * cache. The list reads its own block format and imports two older file formats through
 * DateiFehlt.
 */
#include "calendar_data/festtage.h"

#include "base/basics_folders.h"
#include "base/basics_text.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <exception>

int32_t FesttageVersion = 0;
// Picture layout version for the block being read; ReadKopf sets it before any item is read.
int32_t FesttageBildVersion = NewestLayoutVersion;
std::unique_ptr<TFesttage> Festtage;
std::unique_ptr<TPTTermine> PTTermine;

namespace {

// Blocks of version 1 carry no layout version for their pictures.
constexpr int32_t BildVersionV1 = 13;

template <class T>
int Vergleiche(T A, T B)
{
    return (A > B) - (A < B);
}

int VergleicheNamen(TFesttagInfo* Item1, TFesttagInfo* Item2)
{
    // Compared with AnsiCompareText, so the name order follows that function's text comparison.
    return AnsiCompareText(Item1->Name(), Item2->Name());
}

int VergleicheDaten(TFesttagInfo* Item1, TFesttagInfo* Item2)
{
    // Month before day, so 31 January sorts before 1 February; the name breaks ties within a day.
    if (int r = Vergleiche(Item1->Monat(), Item2->Monat()))
        return r;
    if (int r = Vergleiche(Item1->Tag(), Item2->Tag()))
        return r;
    return AnsiCompareText(Item1->Name(), Item2->Name());
}

QString InfoName(TFesttagInfo* Item)
{
    return Item->Name();
}

int64_t TagesNummer(TDateTime Datum)
{
    // Whole day number by truncation; for example, 45000.75 gives 45000.
    return static_cast<int64_t>(std::trunc(Datum));
}

int VergleicheTermine(TPTTermin* Item1, TPTTermin* Item2)
{
    // Compares day numbers only, so entries on the same day compare equal whatever their time.
    return Vergleiche(TagesNummer(Item1->Datum()), TagesNummer(Item2->Datum()));
}

// A stored number that must lie within Min..Max.
uint16_t ZahlImBereich(int32_t Wert, int32_t Min, int32_t Max)
{
    if (Wert < Min || Wert > Max)
        RaiseReadError();
    return static_cast<uint16_t>(Wert);
}

uint16_t AktuellesJahr()
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    // Year of today's date, used as the default year of a new festival.
    DecodeDate(Date(), jahr, monat, tag);
    return jahr;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFesttagInfo

TFesttagInfo::TFesttagInfo(TTerminGruppe* Gruppe) : FGruppe(Gruppe), FJahr(AktuellesJahr())
{
    // A new festival is shown by default and dated to the current year.
    FAnzeigen = true;
}

// Copies every field except the group, which the caller supplies.
TFesttagInfo::TFesttagInfo(TTerminGruppe* Gruppe, const TFesttagInfo& Source)
    : FGruppe(Gruppe), FVerwJahr(Source.FVerwJahr), FJahr(Source.FJahr), FEinmalig(Source.FEinmalig),
      FXMal(Source.FXMal), FVerwBild(Source.FVerwBild)
{
    SetText(Source.FText);
    FAnzeigen = Source.FAnzeigen;
    FHervorheben = Source.FHervorheben;
    FAktMonat = Source.FAktMonat;
    FAktTag = Source.FAktTag;
    // The picture infos are copied into a new object, so the two festivals never share one.
    if (Source.BildInfos)
        BildInfos = std::make_unique<TBildInfos>(*Source.BildInfos);
}

TFesttagInfo::TFesttagInfo(TReader& Reader)
{
    Read(Reader);
}

TFesttagInfo::~TFesttagInfo() = default;

// Old record format: one ignored integer, plus a second from version 3 on; then the shown and
// highlighted flags and the text; then either one ignored boolean (before version 3) or seven
// ignored integers; then month 0..12 and day 0..31.
std::unique_ptr<TFesttagInfo> TFesttagInfo::CreateOld(TReader& Reader, int32_t AktFileVers, TTerminGruppe* Gruppe)
{
    auto info = std::make_unique<TFesttagInfo>(Gruppe);
    Reader.ReadInteger();
    if (AktFileVers >= 3)
        Reader.ReadInteger();
    info->FAnzeigen = Reader.ReadBoolean();
    info->FHervorheben = Reader.ReadBoolean();
    info->SetText(Reader.ReadString());
    if (AktFileVers < 3) {
        Reader.ReadBoolean();
    } else {
        for (int i = 0; i < 7; ++i)
            Reader.ReadInteger();
    }
    info->FAktMonat = ZahlImBereich(Reader.ReadInteger(), 0, 12);
    info->FAktTag = ZahlImBereich(Reader.ReadInteger(), 0, 31);
    return info;
}

bool TFesttagInfo::Found(const TTerminGruppe* Gruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr) const
{
    // A shown festival of the group on that day and month. When both VerwJahr and Einmalig are
    // set, it matches only in its own year.
    return FAnzeigen && FGruppe == Gruppe && FAktMonat == Monat && FAktTag == Tag
           && (!(FVerwJahr && FEinmalig) || Jahr == FJahr);
}

QString TFesttagInfo::GetText(uint16_t Jahr) const
{
    // Counts anniversaries: year 2024 with FJahr 2000 gives "24. " plus the text. In FJahr itself
    // or earlier, the plain text is returned.
    if (FVerwJahr && FXMal && Jahr > FJahr)
        return QString::number(Jahr - FJahr) + QStringLiteral(". ") + FText;
    return FText;
}

bool TFesttagInfo::ZeigeBild() const
{
    // Needs both the flag and loaded picture infos.
    return FVerwBild && BildInfos;
}

void TFesttagInfo::Read(TReader& Reader)
{
    TFTagInfo::Read(Reader);
    // The group is looked up by its stored integer ID.
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FAktMonat = ZahlImBereich(Reader.ReadInteger(), 0, 12);
    FAktTag = ZahlImBereich(Reader.ReadInteger(), 0, 31);
    FVerwJahr = Reader.ReadBoolean();
    FJahr = ZahlImBereich(Reader.ReadInteger(), 0, 65535);
    FEinmalig = Reader.ReadBoolean();
    FXMal = Reader.ReadBoolean();
    FVerwBild = Reader.ReadBoolean();
    // The old picture is dropped first, so a record without one leaves none.
    BildInfos.reset();
    // Pictures are read with FesttageBildVersion, so ReadKopf must have run before the first item.
    if (Reader.ReadBoolean())
        BildInfos = std::make_unique<TBildInfos>(Reader, FesttageBildVersion, true, false);
    // Files before version 3 have no marks in their texts.
    if (FesttageVersion < 3)
        FText = FName;
    else
        SetText(FName);
}

void TFesttagInfo::Write(TWriter& Writer) const
{
    TFTagInfo::Write(Writer);
    // Writes the group's ID; every written festival needs a group.
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteInteger(static_cast<int32_t>(FAktMonat));
    Writer.WriteInteger(static_cast<int32_t>(FAktTag));
    Writer.WriteBoolean(FVerwJahr);
    Writer.WriteInteger(static_cast<int32_t>(FJahr));
    Writer.WriteBoolean(FEinmalig);
    Writer.WriteBoolean(FXMal);
    Writer.WriteBoolean(FVerwBild);
    // Presence flag before the picture, matching Read.
    Writer.WriteBoolean(BildInfos != nullptr);
    if (BildInfos)
        BildInfos->Write(Writer);
}

// ---------------------------------------------------------------------------
// TFesttage

TFesttage::TFesttage()
    : TKalenderListe(TKalenderListeArt::Festtage, FesttageVersion), FNamen(VergleicheNamen, InfoName, true, false),
      FNachDatum(VergleicheDaten, InfoName, false, false)
{
}

TFesttage::~TFesttage() = default;

TFesttagInfo* TFesttage::AddInfo(std::unique_ptr<TFesttagInfo> Info)
{
    TFesttagInfo* info = Info.get();
    // FNamen takes ownership; FNachDatum holds the same pointer.
    FNamen.Add(std::move(Info));
    FNachDatum.Add(info);
    return info;
}

void TFesttage::DeleteInfo(TFesttagInfo* Info)
{
    // The cache is reset first because its entries point at festivals, including the one about to
    // be freed.
    if (PTTermine)
        PTTermine->Reset();
    // The non-owning date pool drops the pointer before FNamen deletes the festival.
    FNachDatum.RemoveItem(Info);
    FNamen.DeleteItem(Info);
}

// Re-sorts both pools after names or dates were edited in place.
void TFesttage::Sort()
{
    FNamen.Sort();
    FNachDatum.Sort();
}

void TFesttage::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    // Adds to Used without resetting it, so a caller can sum counts.
    for (const TFesttagInfo* info : FNamen.List())
        if (info->Gruppe() == Gruppe)
            ++Used;
}

void TFesttage::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TFesttagInfo* info : FNamen.List())
        if (info->Gruppe() == Gruppe) {
            // Festivals of the group move to the standard group instead of being deleted.
            info->SetGruppe(TerminGruppen->Standard());
            verschoben = true;
        }
    // The computed dates belong to a group about to be freed.
    if (PTTermine && (verschoben || PTTermine->Gruppe() == Gruppe))
        PTTermine->Reset();
    // The list is written only when a festival actually moved.
    if (verschoben)
        Write();
}

void TFesttage::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    // Cleared first, then filled in name order.
    Strings.Clear();
    for (TFesttagInfo* info : FNamen.List())
        if (info->Gruppe() == TerminGruppe)
            Strings.AddObject(info->Name(), info);
}

// Half-open index range of the date pool for the month and day, found by binary search; the date
// pool must be sorted. For example, with entries 1 Jan, 1 Jan, 6 Jan, (1,1) gives {0,2}, and (2,1)
// gives the empty {2,2}.
std::pair<int, int> TFesttage::TagesBereich(uint16_t Tag, uint16_t Monat) const
{
    const auto& liste = FNachDatum.List();
    const auto frueher = [](const TFesttagInfo* info, std::pair<uint16_t, uint16_t> datum) {
        return std::pair(info->Monat(), info->Tag()) < datum;
    };
    const auto spaeter = [](std::pair<uint16_t, uint16_t> datum, const TFesttagInfo* info) {
        return datum < std::pair(info->Monat(), info->Tag());
    };
    const auto datum = std::pair(Monat, Tag);
    const auto von = std::lower_bound(liste.begin(), liste.end(), datum, frueher);
    // The upper bound search starts at von, since no match can lie before it.
    const auto bis = std::upper_bound(von, liste.end(), datum, spaeter);
    return {static_cast<int>(von - liste.begin()), static_cast<int>(bis - liste.begin())};
}

TFesttagInfo* TFesttage::GetFesttag(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat,
                                    uint16_t Jahr) const
{
    // The first festival in the day's range that matches the group and year.
    const auto [von, bis] = TagesBereich(Tag, Monat);
    for (int i = von; i < bis; ++i)
        if (FNachDatum[i]->Found(TerminGruppe, Tag, Monat, Jahr))
            return FNachDatum[i];
    return nullptr;
}

QString TFesttage::GetFesttagName(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                  const QString& Trenner) const
{
    // Within a day the date order is the name order.
    const auto [von, bis] = TagesBereich(Tag, Monat);
    QString text;
    for (int i = von; i < bis; ++i) {
        const TFesttagInfo* info = FNachDatum[i];
        if (!info->Found(TerminGruppe, Tag, Monat, Jahr))
            continue;
        // Trenner goes only between texts that matched, never before the first one.
        if (!text.isEmpty())
            text += Trenner;
        text += info->GetText(Jahr);
    }
    return text;
}

TBildInfos* TFesttage::GetBildInfo(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                   uint16_t ZusTag) const
{
    const TFesttagInfo* info = GetFesttag(TerminGruppe, Tag, Monat, Jahr);
    // ZusTag, a second day of the same month, is tried when it is set and the first day has no
    // picture to show.
    if (ZusTag != 0 && (!info || !info->ZeigeBild()))
        info = GetFesttag(TerminGruppe, ZusTag, Monat, Jahr);
    return info && info->ZeigeBild() ? info->BildInfos.get() : nullptr;
}

void TFesttage::Leeren()
{
    // Reset before the festivals the cache points at are freed.
    if (PTTermine)
        PTTermine->Reset();
    // The non-owning pool is emptied before FNamen frees the festivals.
    FNachDatum.RemoveAll();
    FNamen.Clear();
}

void TFesttage::SortierungAus()
{
    FNamen.SetSorted(false);
    FNachDatum.SetSorted(false);
}

void TFesttage::SortierungEin()
{
    FNamen.SetSorted(true);
    FNachDatum.SetSorted(true);
}

void TFesttage::ReadKopf(TReader& Reader)
{
    // Blocks from version 2 on store the picture layout version; older blocks use BildVersionV1.
    // Values outside 1..NewestLayoutVersion raise the read error.
    FesttageBildVersion = FesttageVersion >= 2 ? Reader.ReadInteger() : BildVersionV1;
    if (FesttageBildVersion < 1 || FesttageBildVersion > NewestLayoutVersion)
        RaiseReadError();
}

void TFesttage::WriteKopf(TWriter& Writer)
{
    // Always the newest layout version, which ReadKopf reads back as the picture version.
    Writer.WriteInteger(NewestLayoutVersion);
}

void TFesttage::ReadItem(TReader& Reader)
{
    AddInfo(std::make_unique<TFesttagInfo>(Reader));
}

void TFesttage::WriteItems(TWriter& Writer)
{
    // Written in name order.
    for (const TFesttagInfo* info : FNamen.List())
        info->Write(Writer);
}

bool TFesttage::DateiFehlt()
{
    const bool mitStandard = QFileInfo::exists(DatenVerzeichnis + QStringLiteral("Standard.dzkft"));
    const bool mitFeiertagen = QFileInfo::exists(DatenVerzeichnis + QStringLiteral("Feiertage.dcl"));
    // With neither old file present nothing is imported.
    if (!mitStandard && !mitFeiertagen)
        return true;
    const int32_t vorher = Count();
    // The second import runs only after the first one succeeded, or when Standard.dzkft is absent.
    const bool gelesen = (!mitStandard || ImportiereStandard()) && (!mitFeiertagen || ImportiereAlteFeiertage());
    if (!gelesen) {
        AlteDateiUnvollstaendig();
        return false;
    }
    // Written when Standard.dzkft existed, even if it held no festivals, or when the old holiday
    // file added some.
    if (mitStandard || Count() > vorher) {
        try {
            Write();
        } catch (const std::exception&) {
            // The import stands in memory; the next start imports again.
        }
    }
    return true;
}

bool TFesttage::ImportiereStandard()
{
    return Import(DatenVerzeichnis + QStringLiteral("Standard.dzkft"), TerminGruppen->Standard());
}

bool TFesttage::Import(const QString& Filename, TTerminGruppe* Gruppe)
{
    std::vector<std::unique_ptr<TFesttagInfo>> gelesen;
    try {
        TFileStream stream(Filename, fmOpenRead);
        TReader reader(stream, 1024);
        // A file that does not start with the string "@DZKFT@" is refused without an exception.
        if (!IstString(reader.NextValue()) || reader.ReadString() != QStringLiteral("@DZKFT@"))
            return false;
        const int32_t version = reader.ReadInteger();
        const int32_t anzahl = reader.ReadInteger();
        // A negative count raises the read error, which the catch below turns into false.
        if (anzahl < 0)
            RaiseReadError();
        for (int32_t i = 0; i < anzahl; ++i)
            gelesen.push_back(TFesttagInfo::CreateOld(reader, version, Gruppe));
    } catch (const std::exception&) {
        return false;
    }
    // Only a file read whole adds its festivals.
    for (std::unique_ptr<TFesttagInfo>& info : gelesen)
        AddInfo(std::move(info));
    return true;
}

bool TFesttage::ImportiereAlteFeiertage()
{
    try {
        TFileStream stream(DatenVerzeichnis + QStringLiteral("Feiertage.dcl"), fmOpenRead);
        TReader reader(stream, 1024);
        // Later forms begin with their magic and hold no festivals.
        if (IstString(reader.NextValue()))
            return true;
        // Holidays, then special days: the holidays list's to import.
        for (bool sondertag : {false, true}) {
            const int32_t anzahl = reader.ReadInteger();
            if (anzahl < 0)
                RaiseReadError();
            // Holiday and special-day records are read only to move past them; the results are not
            // kept.
            for (int32_t i = 0; i < anzahl; ++i)
                TFeiertagInfo::CreateOld(reader, 0, sondertag);
        }
        // A file that ends after the two lists holds no festivals.
        if (reader.Position() >= stream.Size())
            return true;
        const int32_t anzahl = reader.ReadInteger();
        if (anzahl < 0)
            RaiseReadError();
        // Festivals are added one by one, so a read error after some records returns false with
        // the earlier ones already added.
        for (int32_t i = 0; i < anzahl; ++i)
            AddInfo(TFesttagInfo::CreateOld(reader, 0, TerminGruppen->Standard()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// TPTTermin, TPTTermine

TPTTermin::TPTTermin(TDateTime Datum, TFesttagInfo* Info) : FDatum(Datum)
{
    // A null Info gives an entry without festivals, as used for the search key.
    if (Info)
        FInfos.push_back(Info);
}

void TPTTermin::AddText(TStringList& Strings, bool AuchDatum, bool AuchMonat, bool Vornullen, bool Zusammen) const
{
    const int64_t nummer = TagesNummer(FDatum);
    // The day number is narrowed to 32 bits to match the numbers stored with the lines.
    const auto tagesNummer = static_cast<int32_t>(nummer);
    QString prefix;
    if (AuchDatum) {
        uint16_t jahr = 0, monat = 0, tag = 0;
        DecodeDate(FDatum, jahr, monat, tag);
        // With Vornullen, 5 March gives "05.03. "; without it, "5.3. ". Without AuchMonat only the
        // day is shown.
        const int stellen = Vornullen ? 2 : 1;
        prefix = IntToZeroStr(tag, stellen) + u'.';
        if (AuchMonat)
            prefix += IntToZeroStr(monat, stellen) + u'.';
        prefix += u' ';
    }

    // After the lines of the same day, else before the first line of an
    // earlier day or of none (number 0).
    int index = 0;
    while (index < Strings.Count() && Strings.Numbers(index) != tagesNummer)
        ++index;
    const bool tagDa = index < Strings.Count();
    if (tagDa) {
        while (index < Strings.Count() && Strings.Numbers(index) == tagesNummer)
            ++index;
    } else {
        index = 0;
        while (index < Strings.Count() && Strings.Numbers(index) > tagesNummer)
            ++index;
    }

    // Zusammen joins the names with " / ". If the day already has lines, the names are appended to
    // its last line with no prefix; otherwise one new line is inserted. An empty name list inserts
    // an empty line without prefix.
    if (Zusammen) {
        QStringList namen;
        for (const TFesttagInfo* info : FInfos)
            namen << info->Name();
        const QString text = namen.join(QStringLiteral(" / "));
        if (tagDa)
            Strings.Put(index - 1, Strings[index - 1] + QStringLiteral(" / ") + text);
        else
            Strings.InsertNumber(index, text.isEmpty() ? text : prefix + text, tagesNummer);
        return;
    }
    // Otherwise one line per festival, inserted one after another from index.
    for (const TFesttagInfo* info : FInfos)
        Strings.InsertNumber(index++, prefix + info->Name(), tagesNummer);
}

// FKey is a reusable search key holding no festival.
TPTTermine::TPTTermine()
    : FTermine(VergleicheTermine, nullptr, true, false), FKey(std::make_unique<TPTTermin>(0.0, nullptr))
{
}

TPTTermine::~TPTTermine() = default;

void TPTTermine::Reset()
{
    FTermine.Clear();
    FGruppe = nullptr;
    // 65535 and 0 make an empty year range.
    FVonJahr = 65535;
    FBisJahr = 0;
    FJahre.clear();
}

TPTTermin* TPTTermine::FindeTermin(TDateTime Datum) const
{
    // Sets the shared key's date and searches the sorted pool. Because VergleicheTermine compares
    // day numbers, any time of that day finds the entry.
    FKey->FDatum = Datum;
    return FTermine.FindItem(FKey.get());
}

void TPTTermine::AddTermin(TDateTime Datum, TFesttagInfo* Info)
{
    // One entry per day; further festivals of the day join the existing entry.
    if (TPTTermin* termin = FindeTermin(Datum))
        termin->AddInfo(Info);
    else
        FTermine.Add(std::make_unique<TPTTermin>(Datum, Info));
}

void TPTTermine::BerechneTermine(const TTerminGruppe* FuerGruppe, uint16_t VonJahr, uint16_t BisJahr)
{
    // A different group discards all cached dates and years. For the same group, asking 2020..2022
    // and then 2021..2024 computes only 2023 and 2024.
    if (FuerGruppe != FGruppe) {
        FTermine.Clear();
        FJahre.clear();
    }
    // The loop variable is int, so BisJahr 65535 still ends the loop instead of wrapping.
    for (int jahr = VonJahr; jahr <= BisJahr; ++jahr) {
        // Every year once, whatever ranges came before.
        if (!FJahre.insert(static_cast<uint16_t>(jahr)).second || !Festtage)
            continue;
        for (int i = 0; i < Festtage->Count(); ++i) {
            TFesttagInfo* info = Festtage->GetItem(i);
            TDateTime datum = 0;
            // TryEncodeDate rejects 29 February in common years and a day or month of 0, so such
            // festivals get no entry in that year.
            if (info->Anzeigen() && info->Gruppe() == FuerGruppe
                && !(info->VerwJahr() && info->Einmalig() && info->Jahr() != jahr)
                && TryEncodeDate(jahr, info->Monat(), info->Tag(), datum))
                AddTermin(datum, info);
        }
    }
    // Records only the last requested range, not the union of the years in FJahre.
    FGruppe = FuerGruppe;
    FVonJahr = VonJahr;
    FBisJahr = BisJahr;
}

void TPTTermine::FuelleListe(TStringList& Strings, TDateTime VonDatum, TDateTime BisDatum, bool AuchMonat,
                             bool Vornullen, bool Zusammen) const
{
    const int64_t von = TagesNummer(VonDatum);
    const int64_t bis = TagesNummer(BisDatum);
    const auto& liste = FTermine.List();
    // Binary search for the first entry on or after Von, then every entry up to Bis inclusive,
    // each with its date prefix.
    auto it = std::lower_bound(liste.begin(), liste.end(), von,
                               [](const TPTTermin* termin, int64_t tag) { return TagesNummer(termin->Datum()) < tag; });
    for (; it != liste.end() && TagesNummer((*it)->Datum()) <= bis; ++it)
        (*it)->AddText(Strings, true, AuchMonat, Vornullen, Zusammen);
}

// ---------------------------------------------------------------------------

TFesttagInfo* FesttagInfo(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    // Day or month 0, or no festival list, gives no festival.
    if (Tag == 0 || Monat == 0 || !Festtage)
        return nullptr;
    return Festtage->GetFesttag(TerminGruppe, Tag, Monat, Jahr);
}

QString FesttagName(const TTerminGruppe* TerminGruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                    const QString& Trenner)
{
    // Same guards as FesttagInfo, giving an empty text.
    if (Tag == 0 || Monat == 0 || !Festtage)
        return {};
    return Festtage->GetFesttagName(TerminGruppe, Tag, Monat, Jahr, Trenner);
}

void InitFesttage()
{
    Festtage = std::make_unique<TFesttage>();
    PTTermine = std::make_unique<TPTTermine>();
}

void DoneFesttage()
{
    // PTTermine goes first because its entries point at festivals owned by Festtage.
    PTTermine.reset();
    Festtage.reset();
}
