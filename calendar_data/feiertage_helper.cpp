/*
 * Resolves the holiday list for one calendar layout. For each year, TFTHFeiertage builds a list of
 * TFTHFeiertag entries sorted by date, and list entries that compare equal share one entry (same
 * day and kind, and for user entries also the same name). Each entry gets one TNatFeiertag share
 * for every layout place that shows it, carrying that place's choice of name and its cell fill.
 * Day queries binary-search the resolution of the current year, while range functions fetch or
 * build each year's resolution through Aufloesung. TNatOEFeiertage collects, per country, the
 * chosen and the other regions, which are used to word region notes and legend lines. The Akt
 * functions work on the current layout and the global FTHFeiertage, which InitFeiertageHelper must
 * create first; the date-based ones first make the date's year current, which also recomputes the
 * dates stored in Feiertage.
 */
#include "calendar_data/feiertage_helper.h"

#include "base/basics_text.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/festtage.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "decoration/fill_info.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <algorithm>
#include <cmath>

// Created by InitFeiertageHelper and freed by DoneFeiertageHelper. The Akt functions dereference
// it without a check, so they may only run between those two calls.
std::unique_ptr<TFTHFeiertage> FTHFeiertage;

namespace {

// The default selection used when no layout supplies one. It is built on first use and freed in
// DoneFeiertageHelper.
std::unique_ptr<TLayoutFeiertage> StandardAuswahl;

template <class T>
int Vergleiche3(T A, T B)
{
    // Yields -1, 0 or 1, so it can be used as a three-way comparison. For example, A=3 and B=5
    // give 0-1 = -1. With bools, false sorts before true, which puts holidays ahead of special
    // days on the same day.
    return (A > B) - (A < B);
}

QString OhneMarken(const QString& Text)
{
    // Removes the marks from a copy, so the caller's text stays unchanged.
    return QString(Text).remove(u'¬').remove(u'¦');
}

// Name=value lines whose names match without the marks "¬" and "¦" and
// ignoring case.
class TMultiText {
public:
    int IndexOfName(const QString& Name) const
    {
        // A linear search that returns the first matching line, or -1. Both sides are compared
        // without marks, so names that differ only in marks or case share one line.
        const QString gesucht = OhneMarken(Name);
        for (size_t i = 0; i < FZeilen.size(); ++i)
            if (AnsiCompareText(OhneMarken(FZeilen[i].first), gesucht) == 0)
                return static_cast<int>(i);
        return -1;
    }
    void Add(const QString& Name, const QString& Wert) { FZeilen.emplace_back(Name, Wert); }
    QString& Wert(int Index) { return FZeilen[size_t(Index)].second; }
    // "name (value)" per line (the name alone without value), joined by ", ".
    QString Text() const
    {
        QStringList teile;
        for (const auto& [name, wert] : FZeilen)
            teile << (wert.isEmpty() ? name : name + QStringLiteral(" (") + wert + u')');
        return teile.join(QStringLiteral(", "));
    }

private:
    std::vector<std::pair<QString, QString>> FZeilen;
};

void AnWertFuegen(QString& Wert, const QString& Teil)
{
    // The first part gets no leading separator, so the value reads as a ", "-separated list that
    // HatKuerzel can split again.
    if (!Wert.isEmpty())
        Wert += QStringLiteral(", ");
    Wert += Teil;
}

bool HatKuerzel(const QString& Wert, const QString& Kuerzel)
{
    // Compares whole list items, so a code that is only a prefix of an item does not count as
    // present.
    return Wert.split(QStringLiteral(", ")).contains(Kuerzel);
}

QString DatumsPrefix(uint16_t Tag, uint16_t Monat, bool AuchMonat, bool Vornullen)
{
    // Day and month are both formatted to the same minimum width: 2 digits with Vornullen,
    // otherwise 1. The prefix always ends in a blank, ready for the text that follows.
    const int stellen = Vornullen ? 2 : 1;
    QString prefix = IntToZeroStr(Tag, stellen) + u'.';
    if (AuchMonat)
        prefix += IntToZeroStr(Monat, stellen) + u'.';
    return prefix + u' ';
}

// Each day of the period with its year, month and day.
template <class F>
void JedenTag(TDateTime VonDatum, TDateTime BisDatum, F Tue)
{
    // Both ends are included. When BisDatum lies before VonDatum, Tue is never called.
    for (int64_t tag = TagesNummer(VonDatum); tag <= TagesNummer(BisDatum); ++tag) {
        uint16_t jahr = 0, monat = 0, t = 0;
        DecodeDate(static_cast<TDateTime>(tag), jahr, monat, t);
        Tue(jahr, monat, t);
    }
}

// The day's entries of a resolution: the range of month and day.
std::pair<size_t, size_t> TagesBereich(const TFTHFeiertage::TAufloesung& A, uint16_t Tag, uint16_t Monat)
{
    // Relies on Eintraege being sorted by month and then day (as TFTHFeiertag::Vergleiche orders
    // them). lower_bound finds the first entry of the day, and the loop walks over the rest of
    // that day. For example, with entries on 1.1., 6.1., 6.1. and 1.5., the day 6.1. gives the
    // range [1, 3).
    const auto& e = A.Eintraege;
    const auto datum = std::pair(Monat, Tag);
    const auto von = std::lower_bound(e.begin(), e.end(), datum, [](const auto& eintrag, auto d) {
        return std::pair(eintrag->Monat(), eintrag->Tag()) < d;
    });
    auto bis = von;
    while (bis != e.end() && (*bis)->Monat() == Monat && (*bis)->Tag() == Tag)
        ++bis;
    return {size_t(von - e.begin()), size_t(bis - e.begin())};
}

template <class F>
void JedenEintrag(const TFTHFeiertage::TAufloesung* A, uint16_t Tag, uint16_t Monat, F Tue)
{
    // When the current year has not been resolved yet, Aktuell passes nullptr, so day queries find
    // nothing.
    if (!A)
        return;
    const auto [von, bis] = TagesBereich(*A, Tag, Monat);
    for (size_t i = von; i < bis; ++i)
        Tue(*A->Eintraege[i]);
}

TFeiertagInfo* ErsteMitText(const TFTHFeiertage::TAufloesung* A, uint16_t Tag, uint16_t Monat, bool Sondertag)
{
    TFeiertagInfo* gefunden = nullptr;
    JedenEintrag(A, Tag, Monat, [&](const TFTHFeiertag& e) {
        if (e.Sondertag() != Sondertag || e.GetText(A->MultiNat, A->MultiOE, true).isEmpty())
            return;
        // Keeps the first entry that has a text. A later highlighted entry replaces a
        // non-highlighted one, but never another highlighted one.
        if (!gefunden || (e.FTInfo()->Hervorheben() && !gefunden->Hervorheben()))
            gefunden = e.FTInfo();
    });
    return gefunden;
}

TFeiertagInfo* ErsteDesLandes(const TFTHFeiertage::TAufloesung* A, TStaat Staat, TOrgEinheit OrgEinheit,
                              uint16_t Tag, uint16_t Monat, bool Sondertag)
{
    TFeiertagInfo* gefunden = nullptr;
    JedenEintrag(A, Tag, Monat, [&](const TFTHFeiertag& e) {
        const TFeiertagInfo* info = e.FTInfo();
        // Tests only the info the entry was created from. OE_XY accepts any region; any other
        // region requires the entry to hold there.
        if (!gefunden && e.Sondertag() == Sondertag && info->Staat() == Staat
            && (OrgEinheit == OE_XY || info->IstFeiertag(OrgEinheit)))
            gefunden = e.FTInfo();
    });
    return gefunden;
}

QString TagesText(const TFTHFeiertage::TAufloesung* A, uint16_t Tag, uint16_t Monat, bool Sondertag,
                  const QString& Trenner)
{
    QStringList texte;
    JedenEintrag(A, Tag, Monat, [&](const TFTHFeiertag& e) {
        // Empty texts are joined as well.
        if (e.Sondertag() == Sondertag)
            texte << e.GetText(A->MultiNat, A->MultiOE, true);
    });
    return texte.join(Trenner);
}

void FuelleZelle(const TFTHFeiertage::TAufloesung* A, TMyGraphics& Graphics, const TGPRectF& InhRect,
                 uint16_t Tag, uint16_t Monat, bool Sondertag)
{
    std::vector<const TNatFeiertag*> anteile;
    JedenEintrag(A, Tag, Monat, [&](const TFTHFeiertag& e) {
        if (e.Sondertag() == Sondertag)
            e.GetFillInfos(anteile);
    });
    // Without shares nothing is painted, not even an empty stripe.
    if (anteile.empty())
        return;
    const auto n = static_cast<float>(anteile.size());
    // The cell is split into equal stripes along its longer side. For example, 3 shares in a cell
    // 30 wide and 10 high give stripes 10 wide at X, X+10 and X+20.
    const bool gestapelt = InhRect.Height > InhRect.Width;
    for (size_t i = 0; i < anteile.size(); ++i) {
        TGPRectF streifen = InhRect;
        if (gestapelt) {
            streifen.Height = InhRect.Height / n;
            streifen.Y = InhRect.Y + streifen.Height * float(i);
        } else {
            streifen.Width = InhRect.Width / n;
            streifen.X = InhRect.X + streifen.Width * float(i);
        }
        anteile[i]->FillCell(Graphics, streifen);
    }
}

bool PasstFilter(const TFTHFeiertag& E, bool Feiertage, bool Sondertage)
{
    // A special day passes only with Sondertage, a holiday only with Feiertage.
    return E.Sondertag() ? Sondertage : Feiertage;
}

}  // namespace

// ---------------------------------------------------------------------------
// TNatFeiertag

TNatFeiertag::TNatFeiertag(const TFeiertagInfo& FeiertagInfo) : FNatName(FeiertagInfo.Text()) {}

TNatFeiertag::TNatFeiertag(const TLHFeiertagInfo& LHFeiertag, const TFeiertagInfo& FeiertagInfo)
    : FNatName(LHFeiertag.NatName() ? FeiertagInfo.GetNatName() : FeiertagInfo.Text()),
      FStaat(LHFeiertag.AnzStaat()), FNurOrgEinh(LHFeiertag.NurOrgEinh()), FAndereOE(LHFeiertag.AndereOE())
{
    // Only regional entries carry their region set; for the others the set stays empty.
    if (FeiertagInfo.NurInOrgEinh())
        FOrgEinh = FeiertagInfo.OrgEinheiten();
    // A place for the whole country uses the country fill. A place for one region records that
    // region as OEFeier and uses the country fill only when the entry holds there; otherwise it
    // uses the fill for other regions.
    if (!LHFeiertag.NurOrgEinh()) {
        FFuellung = &LHFeiertag.FuelStaat();
    } else if (FeiertagInfo.IstFeiertag(LHFeiertag.AnzOrgEinh())) {
        FOEFeier = LHFeiertag.AnzOrgEinh();
        FFuellung = &LHFeiertag.FuelStaat();
    } else {
        FFuellung = &LHFeiertag.FuelAndere();
    }
}

void TNatFeiertag::FillCell(TMyGraphics& Graphics, const TGPRectF& OutRect) const
{
    // A share without a fill, such as one built from a country-0 entry alone, paints nothing.
    if (FFuellung)
        FFuellung->Fill(Graphics, OutRect, false);
}

// ---------------------------------------------------------------------------
// TNatOEFeiertage

TNatOEFeiertage::TEintrag* TNatOEFeiertage::Finde(TStaat Staat)
{
    // Linear search for the first record of the country, or nullptr.
    for (TEintrag& e : FEintraege)
        if (e.Staat == Staat)
            return &e;
    return nullptr;
}

void TNatOEFeiertage::Entferne(TStaat Staat)
{
    std::erase_if(FEintraege, [Staat](const TEintrag& e) { return e.Staat == Staat; });
}

void TNatOEFeiertage::AddNew(TStaat Staat, TOrgEinheit OEFeier, TOrgEinheiten OrgEinh)
{
    // Keeps FEintraege sorted by country. It does not look for an existing record, so callers use
    // Add or AddSonstige when the country may already be present.
    const auto pos = std::lower_bound(FEintraege.begin(), FEintraege.end(), Staat,
                                      [](const TEintrag& e, TStaat s) { return e.Staat < s; });
    FEintraege.insert(pos, TEintrag{Staat, TOrgEinheiten{OEFeier}, OrgEinh});
}

void TNatOEFeiertage::Add(TStaat Staat, TOrgEinheit OEFeier, TOrgEinheiten OrgEinh)
{
    // For a country already present, the region counts as chosen and is no longer one of the
    // others.
    if (TEintrag* e = Finde(Staat)) {
        e->Gewaehlt.Include(OEFeier);
        e->Andere.Exclude(OEFeier);
    } else {
        AddNew(Staat, OEFeier, OrgEinh);
    }
}

void TNatOEFeiertage::AddSonstige(TStaat Staat, TOrgEinheit OEFeier, TOrgEinheiten OrgEinh)
{
    // An entry whose own region set includes its chosen region adds no other regions. Otherwise
    // the sets are united; for example, others {A,B} plus {C} give {A,B,C}.
    if (OrgEinh.Contains(OEFeier))
        OrgEinh = {};
    if (TEintrag* e = Finde(Staat)) {
        e->Gewaehlt.Include(OEFeier);
        e->Andere = TOrgEinheiten::FromBits(e->Andere.Bits() | OrgEinh.Bits());
    } else {
        AddNew(Staat, OEFeier, OrgEinh);
    }
}

void TNatOEFeiertage::GetKuerzel(std::vector<uint32_t>& Kuerzel) const
{
    // Countries with no chosen region add no keys.
    for (const TEintrag& e : FEintraege)
        if (!e.Gewaehlt.Empty())
            StaatOEKeysAdd(Kuerzel, e.Staat, e.Gewaehlt);
}

QString TNatOEFeiertage::GetOEText(TStaat Staat)
{
    TEintrag* e = Finde(Staat);
    if (!e)
        return {};
    // Lists the regions that are others but not chosen; for example, others {A,B,C} with chosen
    // {B} give the names of {A,C}. The country's record is then removed, so the next call for that
    // country returns an empty text.
    const TOrgEinheiten andere = TOrgEinheiten::FromBits(e->Andere.Bits() & ~e->Gewaehlt.Bits());
    const QString text = andere.Empty() ? QString() : OrgEinheitenNamenText(Staat, andere);
    Entferne(Staat);
    return text;
}

QString TNatOEFeiertage::GetOEText(TStaat Staat, bool IstFrei)
{
    TEintrag* e = Finde(Staat);
    if (!e)
        return {};
    QString text;
    // On a free day, the chosen regions are named only when other regions exist too. On other
    // days, the other regions are named.
    if (IstFrei) {
        if (!e->Gewaehlt.Empty() && !e->Andere.Empty())
            text = OrgEinheitenKuerzelText(Staat, e->Gewaehlt);
    } else if (!e->Andere.Empty()) {
        text = OrgEinheitenKuerzelText(Staat, e->Andere);
    }
    // The record is removed, so in GetText only the first share of a country yields region text,
    // and later shares give an empty value that is skipped.
    Entferne(Staat);
    return text;
}

void TNatOEFeiertage::GetSonstige(TStringList& Sonstige, const TLayoutFeiertage& LayoutFeiertage)
{
    for (int i = 0; i < LayoutFeiertage.Count(); ++i) {
        const TLHFeiertagInfo& platz = LayoutFeiertage.GetInfo(i);
        // Country-0 places carry no regions.
        if (platz.AnzStaat() == st_XY)
            continue;
        // The country's text is taken and its record removed before the flags are checked. So when
        // the first place of a country has neither flag, a later place of that country gets
        // nothing.
        const QString text = GetOEText(platz.AnzStaat());
        if (text.isEmpty())
            continue;
        // With AnzAndere the line carries the place's fill for other regions, so the legend can
        // show it.
        if (platz.AnzAndere())
            Sonstige.AddObject(text, &platz.FuelAndere());
        else if (platz.AndereOE())
            Sonstige.Add(text);
    }
}

// ---------------------------------------------------------------------------
// TFTHFeiertag

TFTHFeiertag::TFTHFeiertag(TFeiertagInfo* FeiertagInfo)
    : FTag(FeiertagInfo->AktTag()), FMonat(FeiertagInfo->AktMonat()), FSondertag(FeiertagInfo->Sondertag()),
      FFeiertag(FeiertagInfo->Feiertag()), FName(FeiertagInfo->Name()), FFTInfo(FeiertagInfo)
{
}

void TFTHFeiertag::AddNatFeiertag(const TFeiertagInfo& FeiertagInfo)
{
    // A share from the entry alone, without a place. Baue uses it for country-0 entries.
    FInfos.push_back(std::make_unique<TNatFeiertag>(FeiertagInfo));
}

void TFTHFeiertag::AddNatFeiertag(const TLHFeiertagInfo& LHFeiertag, const TFeiertagInfo& FeiertagInfo)
{
    FInfos.push_back(std::make_unique<TNatFeiertag>(LHFeiertag, FeiertagInfo));
}

int TFTHFeiertag::Vergleiche(const TFTHFeiertag& A, const TFTHFeiertag& B)
{
    // Orders by month, day, holiday before special day, and kind. Two built-in entries of the same
    // kind on the same day compare equal, so FindeOderNeu merges them into one entry; only user
    // entries (ftAnwender) are also told apart by name, ignoring case.
    if (int r = Vergleiche3(A.FMonat, B.FMonat))
        return r;
    if (int r = Vergleiche3(A.FTag, B.FTag))
        return r;
    if (int r = Vergleiche3(A.FSondertag, B.FSondertag))
        return r;
    if (int r = Vergleiche3(A.FFeiertag, B.FFeiertag))
        return r;
    return A.FFeiertag == ftAnwender ? AnsiCompareText(A.FName, B.FName) : 0;
}

QString TFTHFeiertag::GetText(bool MultiNat, bool MultiOE, bool ZeigeOrgEinh) const
{
    // Without shares there is no text.
    if (FInfos.empty())
        return {};
    const TNatFeiertag& erster = *FInfos.front();

    if (MultiNat) {
        // Case 3 collects the regions of every share first.
        TNatOEFeiertage sammler;
        // The first share opens the first share's country; each later share adds its region to its
        // country's chosen set.
        if (MultiOE) {
            sammler.AddNew(erster.Staat(), erster.OEFeier(), erster.OrgEinh());
            for (size_t i = 1; i < FInfos.size(); ++i)
                sammler.Add(FInfos[i]->Staat(), FInfos[i]->OEFeier(), FInfos[i]->OrgEinh());
        }
        TMultiText zeilen;
        for (const auto& anteil : FInfos) {
            // Country-0 shares get no value. Shares with regions get region abbreviations, and all
            // others get the country code.
            const bool mitLand = anteil->Staat() != st_XY;
            const bool mitRegionen = MultiOE && mitLand && ZeigeOrgEinh && !anteil->OrgEinh().Empty();
            const QString wert = !mitLand        ? QString()
                                 : mitRegionen ? sammler.GetOEText(anteil->Staat(), FIstFrei)
                                               : StaatKuerzel(anteil->Staat());
            // Shares with equal national names share one line. Region texts are appended when they
            // are not empty, and country codes only when not listed yet; for example, two shares
            // with codes X and Y under one name give "Name (X, Y)".
            const int index = zeilen.IndexOfName(anteil->NatName());
            if (index < 0) {
                zeilen.Add(anteil->NatName(), wert);
            } else if (mitRegionen) {
                if (!wert.isEmpty())
                    AnWertFuegen(zeilen.Wert(index), wert);
            } else if (mitLand && !HatKuerzel(zeilen.Wert(index), wert)) {
                AnWertFuegen(zeilen.Wert(index), wert);
            }
        }
        return zeilen.Text();
    }

    QString text = erster.NatName();
    // Without regions, the first share's name alone is the text.
    if (!ZeigeOrgEinh)
        return text;
    if (MultiOE) {
        // Only shares of the first share's country count. Each later share's region joins the
        // chosen set and leaves the others.
        TOrgEinheiten gewaehlt{erster.OEFeier()};
        TOrgEinheiten andere = erster.OrgEinh();
        for (size_t i = 1; i < FInfos.size(); ++i)
            if (FInfos[i]->Staat() == erster.Staat()) {
                gewaehlt.Include(FInfos[i]->OEFeier());
                andere.Exclude(FInfos[i]->OEFeier());
            }
        if (FIstFrei) {
            if (!gewaehlt.Empty() && !andere.Empty())
                text += QStringLiteral(" (") + OrgEinheitenKuerzelText(erster.Staat(), gewaehlt) + u')';
        } else if (!andere.Empty()) {
            text += QStringLiteral(" (") + OrgEinheitenKuerzelText(erster.Staat(), andere) + u')';
        }
    } else if (!FIstFrei && erster.AndereOE() && !erster.OrgEinh().Empty()) {
        text += QStringLiteral(" (") + OrgEinheitenKuerzelText(erster.Staat(), erster.OrgEinh()) + u')';
    }
    return text;
}

void TFTHFeiertag::GetFillInfos(std::vector<const TNatFeiertag*>& FillInfos) const
{
    // The pointers are not owning. They stay valid only while this entry lives, that is until its
    // resolution is cleared.
    for (const auto& anteil : FInfos)
        FillInfos.push_back(anteil.get());
}

void TFTHFeiertag::GetKuerzel(std::vector<uint32_t>& Kuerzel, bool MultiNat, bool MultiOE) const
{
    if (FInfos.empty())
        return;
    const TNatFeiertag& erster = *FInfos.front();
    // Four cases: with both flags, keys for each country's chosen regions; with MultiNat only, one
    // key per country, skipping country 0 and codes already listed; with MultiOE only, the chosen
    // regions, and only on a free day; otherwise, one key for the first share's country.
    if (MultiNat && MultiOE) {
        TNatOEFeiertage sammler;
        sammler.AddNew(erster.Staat(), erster.OEFeier(), erster.OrgEinh());
        for (size_t i = 1; i < FInfos.size(); ++i)
            sammler.Add(FInfos[i]->Staat(), FInfos[i]->OEFeier(), FInfos[i]->OrgEinh());
        sammler.GetKuerzel(Kuerzel);
    } else if (MultiNat) {
        for (const auto& anteil : FInfos) {
            const uint32_t key = StaatOEKey(anteil->Staat(), OE_XY);
            if (anteil->Staat() != st_XY && std::find(Kuerzel.begin(), Kuerzel.end(), key) == Kuerzel.end())
                Kuerzel.push_back(key);
        }
    } else if (MultiOE) {
        TOrgEinheiten gewaehlt;
        for (const auto& anteil : FInfos)
            gewaehlt.Include(anteil->OEFeier());
        if (FIstFrei && !gewaehlt.Empty())
            StaatOEKeysAdd(Kuerzel, erster.Staat(), gewaehlt);
    } else {
        Kuerzel.push_back(StaatOEKey(erster.Staat(), OE_XY));
    }
}

void TFTHFeiertag::GetSonstige(TNatOEFeiertage& NatOE) const
{
    // Each share is passed on, so the collector can later word the other regions of each country.
    for (const auto& anteil : FInfos)
        NatOE.AddSonstige(anteil->Staat(), anteil->OEFeier(), anteil->OrgEinh());
}

// ---------------------------------------------------------------------------
// TFTHFeiertage

TFTHFeiertage::TFTHFeiertage() = default;
TFTHFeiertage::~TFTHFeiertage() = default;

const TFTHFeiertage::TAufloesung* TFTHFeiertage::Aktuell() const
{
    // The resolution of the current year, or nullptr while that year has not been built.
    const auto it = FJahre.find(FJahr);
    return it == FJahre.end() ? nullptr : &it->second;
}

int TFTHFeiertage::Count() const
{
    const TAufloesung* a = Aktuell();
    // Reports 0 while the current year has no resolution.
    return a ? static_cast<int>(a->Eintraege.size()) : 0;
}

const TFTHFeiertag& TFTHFeiertage::Items(int Index) const
{
    // Requires a resolved current year. at() throws std::out_of_range for a bad index.
    return *Aktuell()->Eintraege.at(size_t(Index));
}

void TFTHFeiertage::Update(const TLayoutFeiertage& LayoutFeiertage, uint16_t Jahr, bool Immer)
{
    // The cache is keyed by year alone, so a changed layout takes effect only with Immer or after
    // Verwerfen.
    if (!Immer && Jahr == FJahr && FJahre.contains(Jahr))
        return;
    // Immer discards every cached year, and the raised revision lets holders of older results see
    // that they are stale.
    if (Immer) {
        FJahre.clear();
        ++FRevision;
    }
    FJahr = Jahr;
    // The dates must be computed before Baue, because Baue reads each entry's current day and
    // month.
    if (Feiertage)
        Feiertage->BerechneAlleDaten(Jahr, Immer);
    if (!FJahre.contains(Jahr))
        Baue(FJahre[Jahr], LayoutFeiertage);
}

void TFTHFeiertage::Verwerfen()
{
    // Every year is built again on its next use.
    FJahre.clear();
    ++FRevision;
}

const TFTHFeiertage::TAufloesung& TFTHFeiertage::Aufloesung(uint16_t Jahr)
{
    const auto it = FJahre.find(Jahr);
    // Cached years are returned as they are; the returned reference stays valid until the cache is
    // cleared.
    if (it != FJahre.end())
        return it->second;
    // A new year is built with the current layout, not with the one last passed to Update. Without
    // Feiertage, an empty resolution is stored.
    TAufloesung& neu = FJahre[Jahr];
    if (Feiertage) {
        // The holiday list keeps the dates of the current year.
        Feiertage->BerechneAlleDaten(Jahr, false);
        Baue(neu, AktLayoutFeiertage());
        // FJahr 0 means no Update has run yet, so there is no year whose dates must be restored.
        if (FJahr != 0)
            Feiertage->BerechneAlleDaten(FJahr, false);
    }
    return neu;
}

TFTHFeiertag* TFTHFeiertage::FindeOderNeu(TAufloesung& Ziel, TFeiertagInfo* Info)
{
    // The candidate takes the info's current date, kind and name. If an equal entry exists, that
    // entry is returned and the candidate dropped, so the entry's FTInfo stays the first info
    // found.
    auto neu = std::make_unique<TFTHFeiertag>(Info);
    auto& e = Ziel.Eintraege;
    const auto pos = std::lower_bound(e.begin(), e.end(), neu, [](const auto& a, const auto& b) {
        return TFTHFeiertag::Vergleiche(*a, *b) < 0;
    });
    if (pos != e.end() && TFTHFeiertag::Vergleiche(**pos, *neu) == 0)
        return pos->get();
    // A country-0 entry gets its one share here, since no place adds one.
    if (Info->Staat() == st_XY)
        neu->AddNatFeiertag(*Info);
    // Inserting at the lower_bound position keeps the order that TagesBereich depends on.
    return e.insert(pos, std::move(neu))->get();
}

void TFTHFeiertage::Baue(TAufloesung& Ziel, const TLayoutFeiertage& LayoutFeiertage)
{
    Ziel.MultiNat = LayoutFeiertage.MultiNat();
    Ziel.MultiOE = LayoutFeiertage.MultiOE();
    // Clears the entries first, so a rebuild adds nothing twice.
    Ziel.Eintraege.clear();
    if (!Feiertage)
        return;
    // Works in date order over the list, which leaves merged entries with the earliest info in
    // that order.
    for (int i = 0; i < Feiertage->Count(); ++i) {
        TFeiertagInfo* info = Feiertage->Datum(i);
        // Without a date this year (29 February), or not shown.
        if (!info->Anzeigen() || !info->Verwenden() || info->AktMonat() == 0)
            continue;
        // A country-0 entry frees its day unless it is a working day.
        if (info->Staat() == st_XY) {
            TFTHFeiertag* eintrag = FindeOderNeu(Ziel, info);
            if (!info->IstWerktag())
                eintrag->SetIstFrei(true);
            continue;
        }
        bool genommen = false;
        for (int p = 0; p < LayoutFeiertage.Count(); ++p) {
            const TLHFeiertagInfo& platz = LayoutFeiertage.GetInfo(p);
            // A place counts when it shows the entry's country; a place restricted to one region
            // also requires the entry to hold in that region.
            if (platz.AnzStaat() == st_XY || platz.AnzStaat() != info->Staat()
                || (platz.NurOrgEinh() && !info->IstFeiertag(platz.AnzOrgEinh())))
                continue;
            TFTHFeiertag* eintrag = FindeOderNeu(Ziel, info);
            eintrag->AddNatFeiertag(platz, *info);
            genommen = true;
            // A working-day holiday frees the first place's day only when
            // it holds in some regions, that place's among them.
            if (p == 0
                && (!info->IstWerktag()
                    || (platz.NurOrgEinh() && info->NurInOrgEinh()
                        && info->OrgEinheiten().Contains(platz.AnzOrgEinh()))))
                eintrag->SetIstFrei(true);
        }
        // An entry that some place took skips the fallback below.
        if (genommen)
            continue;
        // Fallback: places of the country that show one region where the entry does not hold, but
        // also show other regions, get a share with the fill for other regions. These shares never
        // free the day.
        for (int p = 0; p < LayoutFeiertage.Count(); ++p) {
            const TLHFeiertagInfo& platz = LayoutFeiertage.GetInfo(p);
            if (platz.AnzStaat() == info->Staat() && platz.NurOrgEinh() && platz.AnzAndere()
                && !info->IstFeiertag(platz.AnzOrgEinh()))
                FindeOderNeu(Ziel, info)->AddNatFeiertag(platz, *info);
        }
    }
}

TFeiertagInfo* TFTHFeiertage::GetFeiertagInfo(uint16_t Tag, uint16_t Monat) const
{
    // Queries for one day use the current year only and find nothing while it is unresolved.
    return ErsteMitText(Aktuell(), Tag, Monat, false);
}

TFeiertagInfo* TFTHFeiertage::GetSondertagInfo(uint16_t Tag, uint16_t Monat) const
{
    return ErsteMitText(Aktuell(), Tag, Monat, true);
}

TFeiertagInfo* TFTHFeiertage::GetFeiertagInfo(TStaat Staat, TOrgEinheit OrgEinheit, uint16_t Tag,
                                              uint16_t Monat) const
{
    return ErsteDesLandes(Aktuell(), Staat, OrgEinheit, Tag, Monat, false);
}

TFeiertagInfo* TFTHFeiertage::GetSondertagInfo(TStaat Staat, TOrgEinheit OrgEinheit, uint16_t Tag,
                                               uint16_t Monat) const
{
    return ErsteDesLandes(Aktuell(), Staat, OrgEinheit, Tag, Monat, true);
}

QString TFTHFeiertage::GetFeiertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner) const
{
    return TagesText(Aktuell(), Tag, Monat, false, Trenner);
}

QString TFTHFeiertage::GetSondertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner) const
{
    return TagesText(Aktuell(), Tag, Monat, true, Trenner);
}

void TFTHFeiertage::FillFeiertag(TMyGraphics& Graphics, const TGPRectF& InhRect, uint16_t Tag, uint16_t Monat) const
{
    // Draws one stripe per share of the day's holidays.
    FuelleZelle(Aktuell(), Graphics, InhRect, Tag, Monat, false);
}

void TFTHFeiertage::FillSondertag(TMyGraphics& Graphics, const TGPRectF& InhRect, uint16_t Tag,
                                 uint16_t Monat) const
{
    FuelleZelle(Aktuell(), Graphics, InhRect, Tag, Monat, true);
}

void TFTHFeiertage::FuelleListe(TStringList& Strings, TDateTime VonDatum, TDateTime BisDatum, bool ZeigeOrgEinh,
                                bool AuchMonat, bool Feiertage, bool Sondertage, bool Vornullen, bool Zusammen)
{
    // Each day uses its own year's resolution, so a range that crosses New Year builds each year
    // on demand.
    JedenTag(VonDatum, BisDatum, [&](uint16_t Jahr, uint16_t Monat, uint16_t Tag) {
        const TAufloesung& a = Aufloesung(Jahr);
        QStringList texte;
        JedenEintrag(&a, Tag, Monat, [&](const TFTHFeiertag& e) {
            if (PasstFilter(e, Feiertage, Sondertage))
                texte << e.GetText(a.MultiNat, a.MultiOE, ZeigeOrgEinh);
        });
        if (texte.isEmpty())
            return;
        const QString prefix = DatumsPrefix(Tag, Monat, AuchMonat, Vornullen);
        // With Zusammen, one line per day holds all its texts joined by " / ", for example "3.10.
        // A / B". Otherwise every text gets its own line with the same date prefix.
        if (Zusammen) {
            Strings.Add(prefix + texte.join(QStringLiteral(" / ")));
            return;
        }
        for (const QString& text : texte)
            Strings.Add(prefix + text);
    });
}

void TFTHFeiertage::FuelleKuerzel(std::vector<uint32_t>& Kuerzel, TDateTime VonDatum, TDateTime BisDatum,
                                  bool Feiertage, bool Sondertage)
{
    // The list starts empty and then collects the keys of every day in the range.
    Kuerzel.clear();
    JedenTag(VonDatum, BisDatum, [&](uint16_t Jahr, uint16_t Monat, uint16_t Tag) {
        const TAufloesung& a = Aufloesung(Jahr);
        JedenEintrag(&a, Tag, Monat, [&](const TFTHFeiertag& e) {
            if (PasstFilter(e, Feiertage, Sondertage))
                e.GetKuerzel(Kuerzel, a.MultiNat, a.MultiOE);
        });
    });
}

void TFTHFeiertage::GetSonstige(TStringList& Sonstige, const TLayoutFeiertage& LayoutFeiertage, TDateTime VonDatum,
                                TDateTime BisDatum, bool Feiertage, bool Sondertage)
{
    // One collector for the whole range, so each country yields at most one legend line.
    TNatOEFeiertage sammler;
    JedenTag(VonDatum, BisDatum, [&](uint16_t Jahr, uint16_t Monat, uint16_t Tag) {
        const TAufloesung& a = Aufloesung(Jahr);
        JedenEintrag(&a, Tag, Monat, [&](const TFTHFeiertag& e) {
            if (PasstFilter(e, Feiertage, Sondertage))
                e.GetSonstige(sammler);
        });
    });
    sammler.GetSonstige(Sonstige, LayoutFeiertage);
}

bool TFTHFeiertage::IstArbeitstag(uint16_t Tag, uint16_t Monat) const
{
    bool frei = false;
    // Any entry of the day that frees it, holiday or special day, makes it a non-working day. An
    // unresolved year counts as a working day.
    JedenEintrag(Aktuell(), Tag, Monat, [&](const TFTHFeiertag& e) { frei = frei || e.IstFrei(); });
    return !frei;
}

bool TFTHFeiertage::IstFeierOderSondertag(TStaat Staat, TOrgEinheit OrgEinheit, uint16_t Tag, uint16_t Monat) const
{
    // When the country has a holiday that day, its highlight flag decides, and special days are
    // not looked at.
    if (const TFeiertagInfo* info = GetFeiertagInfo(Staat, OrgEinheit, Tag, Monat))
        return info->Hervorheben();
    const TFeiertagInfo* info = GetSondertagInfo(Staat, OrgEinheit, Tag, Monat);
    return info && info->Hervorheben();
}

// ---------------------------------------------------------------------------
// Routines for the current layout

const TLayoutFeiertage& AktLayoutFeiertage()
{
    // A selection supplied by the layout callback comes first. Otherwise the lazily built default
    // selection is used, whose reference stays valid until DoneFeiertageHelper.
    if (OnLayoutKalenderWahl)
        if (const TLayoutFeiertage* auswahl = OnLayoutKalenderWahl().Feiertage)
            return *auswahl;
    if (!StandardAuswahl) {
        StandardAuswahl = std::make_unique<TLayoutFeiertage>();
        StandardAuswahl->SetDefault();
    }
    return *StandardAuswahl;
}

namespace {

void JahrAufloesen(uint16_t Jahr)
{
    // Makes the year current without forcing a rebuild.
    AktFeiertageBerechnen(Jahr, false);
}

void DatumAufloesen(TDateTime Datum, uint16_t& Tag, uint16_t& Monat)
{
    uint16_t jahr = 0;
    // Makes the date's year current, so the following day queries of FTHFeiertage see that year.
    DecodeDate(Datum, jahr, Monat, Tag);
    JahrAufloesen(jahr);
}

}  // namespace

void AktFeiertageBerechnen(uint16_t Jahr, bool Immer)
{
    // With Immer every cached year is dropped and the current year is rebuilt, which is what a
    // changed list or layout needs.
    FTHFeiertage->Update(AktLayoutFeiertage(), Jahr, Immer);
}

void AktFeiertageFuelleListe(TDateTime VonDatum, TDateTime BisDatum, bool Feiertage, bool Sondertage, bool Festtage,
                             bool ZeigeOrgEinh, bool AuchMonat, bool Vornullen, bool Zusammen, TStringList& Strings)
{
    // Festive days are appended after all holiday lines, not merged with them by day.
    if (Feiertage || Sondertage)
        FTHFeiertage->FuelleListe(Strings, VonDatum, BisDatum, ZeigeOrgEinh, AuchMonat, Feiertage, Sondertage,
                                  Vornullen, Zusammen);
    if (Festtage && PTTermine)
        PTTermine->FuelleListe(Strings, VonDatum, BisDatum, AuchMonat, Vornullen, Zusammen);
}

int AktArbeitstageImMonat(uint16_t Monat, uint16_t Jahr, bool SamstagArbeitstag)
{
    JahrAufloesen(Jahr);
    int tage = 0;
    for (uint16_t tag = 1; tag <= TageImMonat(Monat, Jahr); ++tag) {
        // The index starts at 0 on the week's first day. Indices 0 to 4 always count, 5 counts
        // only with SamstagArbeitstag, and 6 never counts.
        const int wochentag = WochentagIndex(tag, Monat, Jahr);
        if ((wochentag < 5 || (wochentag == 5 && SamstagArbeitstag)) && FTHFeiertage->IstArbeitstag(tag, Monat))
            ++tage;
    }
    return tage;
}

TFeiertagInfo* AktFeiertagInfo(uint16_t Tag, uint16_t Monat)
{
    // Day or month 0, as given to an entry without a date that year, returns nullptr instead of
    // looking anything up. The current year is used as it is.
    return Tag == 0 || Monat == 0 ? nullptr : FTHFeiertage->GetFeiertagInfo(Tag, Monat);
}

TFeiertagInfo* AktSondertagInfo(uint16_t Tag, uint16_t Monat)
{
    return Tag == 0 || Monat == 0 ? nullptr : FTHFeiertage->GetSondertagInfo(Tag, Monat);
}

TFeiertagInfo* AktFeiertagInfoDatum(TDateTime Datum)
{
    uint16_t tag = 0, monat = 0;
    // Changes the current year, and the dates in Feiertage, as a side effect.
    DatumAufloesen(Datum, tag, monat);
    return FTHFeiertage->GetFeiertagInfo(tag, monat);
}

QString AktFeiertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner)
{
    return Tag == 0 || Monat == 0 ? QString() : FTHFeiertage->GetFeiertagText(Tag, Monat, Trenner);
}

QString AktSondertagText(uint16_t Tag, uint16_t Monat, const QString& Trenner)
{
    return Tag == 0 || Monat == 0 ? QString() : FTHFeiertage->GetSondertagText(Tag, Monat, Trenner);
}

QString AktFeiertagTextDatum(TDateTime Datum, const QString& Trenner)
{
    uint16_t tag = 0, monat = 0;
    DatumAufloesen(Datum, tag, monat);
    return FTHFeiertage->GetFeiertagText(tag, monat, Trenner);
}

QString AktSondertagTextDatum(TDateTime Datum, const QString& Trenner)
{
    uint16_t tag = 0, monat = 0;
    DatumAufloesen(Datum, tag, monat);
    return FTHFeiertage->GetSondertagText(tag, monat, Trenner);
}

bool AktTagHervorheben(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    // A holiday found that day decides alone, even when it is not highlighted; then a special day;
    // and only then a festive day. Jahr is used only for the festive-day lookup.
    if (const TFeiertagInfo* info = AktFeiertagInfo(Tag, Monat))
        return info->Hervorheben();
    if (const TFeiertagInfo* info = AktSondertagInfo(Tag, Monat))
        return info->Hervorheben();
    const TFesttagInfo* festtag =
        TerminGruppen ? FesttagInfo(TerminGruppen->Standard(), Tag, Monat, Jahr) : nullptr;
    return festtag && festtag->Hervorheben();
}

bool AktIstFeiertag(TStaat Staat, TOrgEinheit OrgEinheit, TDateTime Datum)
{
    uint16_t tag = 0, monat = 0;
    DatumAufloesen(Datum, tag, monat);
    return FTHFeiertage->GetFeiertagInfo(Staat, OrgEinheit, tag, monat) != nullptr;
}

bool AktIstFeierOderSondertag(TStaat Staat, TOrgEinheit OrgEinheit, TDateTime Datum)
{
    uint16_t tag = 0, monat = 0;
    DatumAufloesen(Datum, tag, monat);
    return FTHFeiertage->IstFeierOderSondertag(Staat, OrgEinheit, tag, monat);
}

bool AktFeiertagInWoche(TStaat Staat, TOrgEinheit OrgEinheit, TDateTime Datum, bool AuchWerktage, bool MitSamstag,
                        bool MitSonntag, int32_t& Abstand)
{
    const int64_t tag0 = TagesNummer(Datum);
    // Steps back to the week's first day. For example, a date with weekday index 2 starts its week
    // two days earlier.
    const int64_t montag = tag0 - WochentagIndexDatum(static_cast<TDateTime>(tag0));
    for (int i = 0; i < 7; ++i) {
        if ((i == 5 && !MitSamstag) || (i == 6 && !MitSonntag))
            continue;
        uint16_t jahr = 0, monat = 0, tag = 0;
        DecodeDate(static_cast<TDateTime>(montag + i), jahr, monat, tag);
        // Each day uses its own year's resolution without changing the current year, so a week
        // spanning New Year stays correct.
        const TFTHFeiertage::TAufloesung& a = FTHFeiertage->Aufloesung(jahr);
        const TFeiertagInfo* info = ErsteDesLandes(&a, Staat, OrgEinheit, tag, monat, false);
        if (info && (!info->IstWerktag() || AuchWerktage)) {
            // Positive when the holiday lies before the date. For example, a Wednesday date gives
            // 2 for a Monday holiday and -2 for a Friday one. When nothing is found, Abstand stays
            // unchanged.
            Abstand = static_cast<int32_t>(tag0 - (montag + i));
            return true;
        }
    }
    return false;
}

void InitFeiertageHelper()
{
    // Must run before any Akt function.
    FTHFeiertage = std::make_unique<TFTHFeiertage>();
}

void DoneFeiertageHelper()
{
    FTHFeiertage.reset();
    // After this, the Akt functions must not be called, since FTHFeiertage is null.
    StandardAuswahl.reset();
}
