/*
 * Computes the dates of recurring entries and keeps the result for painting and lookups.
 * TZTerminInfo turns its rule into candidate days (Kandidaten, with TageMitAbweichung for a
 * deviating interval inside a period) and shifts each day by its weekday and holiday settings
 * (Verschoben). When asked, it replaces a day by the exception stored in its TAusgZTTage, then
 * adds the day to a TZTBerechTermine, a day-sorted list of TZTBerechTag that gathers the entries
 * falling on the same day. TZTermine recomputes that list only when NeueBerechnung reports a
 * change, and FillCellPart and GetAlleTermine read the last result, so BerechneTermine must run
 * first. The global ZTermine lives from InitZTermine to DoneZTermine.
 */
#include "calendar_data/ztermine.h"

#include "drawing/gp_hatch_info.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/date_text.h"

#include <QStandardItemModel>

#include <algorithm>

int32_t ZTermineVersion = 0;
std::unique_ptr<TZTermine> ZTermine;

namespace {

uint16_t WoTagIndex(TDateTime Datum)
{
    // Shifts IsoWochentag's 1-based result to a 0-based index, as used by the FAusgWoTag and
    // FAusgWoTage arrays.
    return static_cast<uint16_t>(IsoWochentag(TerminTag(Datum)) - 1);
}

uint16_t LiesWoTag(TReader& Reader)
{
    return static_cast<uint16_t>(ReadOrdinal(Reader, 7));
}

// Month steps as the class library adds months: the day stays where the
// target month has it, else it becomes the month's last day. False beyond
// the last year a date can have.
bool MonateWeiter(int64_t Tag, int64_t Monate, int64_t& Ergebnis)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(static_cast<TDateTime>(Tag), jahr, monat, tag);
    // Counts months from year 0, so adding months is a single addition. Example: 31 January 2024
    // plus 1 gives index 2024*12 + 0 + 1, which is February 2024, and the day is clamped to
    // min(31, 29) = 29.
    const int64_t index = int64_t(jahr) * 12 + (monat - 1) + Monate;
    // Stops a step beyond year 9999 before TagNummer is asked for a date that cannot exist.
    if (index / 12 > 9999)
        return false;
    const int j = static_cast<int>(index / 12), m = static_cast<int>(index % 12) + 1;
    return TagNummer(j, m, std::min<int>(tag, DaysInAMonth(j, m)), Ergebnis);
}

// Steps from Start by N, and by M inside the deviating period [AltAb,
// AltBis): the step into the period and out of it take the shorter
// interval when that still lands inside, or outside, the period.
template <class Weiter, class F>
void TageMitAbweichung(int64_t Start, int64_t N, int64_t M, int64_t AltAb, int64_t AltBis, int64_t Von,
                       int64_t Bis, Weiter&& Schritt, F&& Ziel)
{
    bool drin = false;
    int64_t tag = Start;
    // Days before Von are still stepped through but not reported, because the series is anchored
    // at Start and not at the range. The loop ends once a day passes Bis or a step fails.
    while (tag <= Bis) {
        if (tag >= Von)
            Ziel(tag);
        int64_t t = 0, kurz = 0;
        if (!drin) {
            if (!Schritt(tag, N, t))
                return;
            // Example with AltAb 100, AltBis 120, N 7, M 14 and Start 95: 95, then 102, which
            // enters the period, then 116. Stepping 14 from 116 gives 130, which leaves the
            // period. The shorter step of 7 gives 123, which is also outside, so 123 is taken.
            if (t >= AltAb && t < AltBis) {
                drin = true;
                if (M < N && Schritt(tag, M, kurz) && kurz >= AltAb)
                    t = kurz;
            }
        } else {
            if (!Schritt(tag, M, t))
                return;
            if (t >= AltBis) {
                drin = false;
                if (N < M && Schritt(tag, N, kurz) && kurz >= AltBis)
                    t = kurz;
            }
        }
        tag = t;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// TAusgZTTag, TAusgZTTage

TAusgZTTag::TAusgZTTag(TDateTime Datum)
    : FDate(Datum), FWoTag(WoTagIndex(Datum)), FAltTag(Datum), FAltWoTag(FWoTag)
{
}

TAusgZTTag::TAusgZTTag(TReader& Reader)
{
    FDate = LiesTerminDatum(Reader);
    FWoTag = LiesWoTag(Reader);
    FAltTag = LiesTerminDatum(Reader);
    FAltWoTag = LiesWoTag(Reader);
}

void TAusgZTTag::SetAltTag(TDateTime Value)
{
    // The raw value is compared before it is reduced to its whole day, so an equal value skips the
    // weekday recomputation.
    if (Value == FAltTag)
        return;
    FAltTag = static_cast<TDateTime>(TerminTag(Value));
    FAltWoTag = WoTagIndex(FAltTag);
}

QString TAusgZTTag::GetListBoxText() const
{
    // A day moved onto itself is shown as a normal line. Otherwise " << " marks a move to an
    // earlier day and " >> " a move to a later day.
    if (TerminTag(FAltTag) == TerminTag(FDate))
        return TerminTagZeile(TerminTag(FDate));
    return TerminDatumKurz(TerminTag(FDate)) + (FDate > FAltTag ? QStringLiteral(" << ") : QStringLiteral(" >> "))
        + TerminDatumKurz(TerminTag(FAltTag));
}

void TAusgZTTag::Write(TWriter& Writer) const
{
    Writer.WriteDate(FDate);
    Writer.WriteInteger(int32_t(FWoTag));
    Writer.WriteDate(FAltTag);
    Writer.WriteInteger(int32_t(FAltWoTag));
}

void TAusgZTTage::Add(std::unique_ptr<TAusgZTTag> AusgTag)
{
    const int64_t tag = TerminTag(AusgTag->Date());
    // lower_bound keeps FTage sorted by whole day, which GetAusnahme's binary search relies on. A
    // second exception for the same day is inserted before the first and is not replaced.
    const auto stelle = std::lower_bound(FTage.begin(), FTage.end(), tag,
                                         [](const auto& A, int64_t B) { return TerminTag(A->Date()) < B; });
    FTage.insert(stelle, std::move(AusgTag));
}

void TAusgZTTage::Assign(const TAusgZTTage& Source)
{
    // Without this check, clearing FTage would empty the source before it is copied.
    if (&Source == this)
        return;
    FTage.clear();
    for (const auto& tag : Source.FTage)
        FTage.push_back(std::make_unique<TAusgZTTag>(*tag));
}

void TAusgZTTage::Remove(TDateTime Date)
{
    std::erase_if(FTage, [Date](const auto& A) { return TerminTag(A->Date()) == TerminTag(Date); });
}

TAusgZTTag* TAusgZTTage::GetAusnahme(TDateTime Date) const
{
    const int64_t tag = TerminTag(Date);
    const auto stelle = std::lower_bound(FTage.begin(), FTage.end(), tag,
                                         [](const auto& A, int64_t B) { return TerminTag(A->Date()) < B; });
    // Returns the first entry of that day, or null when the insertion point holds another day or
    // lies past the end.
    return stelle != FTage.end() && TerminTag((*stelle)->Date()) == tag ? stelle->get() : nullptr;
}

TDateTime TAusgZTTage::GetTermin(TDateTime Date) const
{
    const TAusgZTTag* ausnahme = GetAusnahme(Date);
    return ausnahme ? ausnahme->AltTag() : Date;
}

void TAusgZTTage::Read(TReader& Reader)
{
    FTage.clear();
    const int32_t anzahl = Reader.ReadCount(4);
    // Each day goes through Add, so the stored order need not be sorted.
    for (int32_t i = 0; i < anzahl; ++i)
        Add(std::make_unique<TAusgZTTag>(Reader));
}

void TAusgZTTage::Write(TWriter& Writer) const
{
    // The count comes first because Read takes it to know how many day records follow.
    Writer.WriteInteger(Count());
    for (const auto& tag : FTage)
        tag->Write(Writer);
}

// ---------------------------------------------------------------------------
// TZTerminInfo

TZTerminInfo::TZTerminInfo(TTerminGruppe* Gruppe)
    : TTerminRegelInfo(Gruppe, true, 1), FAltIntervall(2), FAusgFT(true), FAusgVorFT(-1), FAusgAnFT(1),
      FAusgNachFT(1), FAusgFTArbFrei(true)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(FStartDatum, jahr, monat, tag);
    // A new entry's deviating period defaults to 1 April to 30 September of its start year, with a
    // deviating interval of 2.
    FAltAbDatum = EncodeDate(jahr, 4, 1);
    FAltBisDatum = EncodeDate(jahr, 9, 30);
}

TZTerminInfo::TZTerminInfo(TTerminGruppe* Gruppe, const TZTerminInfo& Source)
{
    Assign(Source);
    // Assign copies the source's group as well, so the group is overridden afterwards.
    FGruppe = Gruppe;
}

void TZTerminInfo::Assign(const TZTerminInfo& Source)
{
    *this = Source;
}

TZTerminInfo::TZTerminInfo(TReader& Reader)
{
    // The field order mirrors Write exactly; any change must be made in both places.
    LiesKopf(Reader);
    LiesRegel(Reader);
    FAltZeitraum = Reader.ReadBoolean();
    FAltAbDatum = LiesTerminDatum(Reader);
    FAltBisDatum = LiesTerminDatum(Reader);
    FAltIntervall = Reader.ReadInteger();
    for (bool& aus : FAusgWoTag)
        aus = Reader.ReadBoolean();
    for (int32_t& tage : FAusgWoTage)
        tage = Reader.ReadInteger();
    FAusgFT = Reader.ReadBoolean();
    FAusgVorFT = Reader.ReadInteger();
    FAusgAnFT = Reader.ReadInteger();
    FAusgNachFT = Reader.ReadInteger();
    FAusgFTSa = Reader.ReadBoolean();
    FAusgFTSo = Reader.ReadBoolean();
    FAusgFTArbFrei = Reader.ReadBoolean();
    FAusgTage.Read(Reader);
}

void TZTerminInfo::Write(TWriter& Writer) const
{
    SchreibeKopf(Writer);
    SchreibeRegel(Writer);
    Writer.WriteBoolean(FAltZeitraum);
    Writer.WriteDate(FAltAbDatum);
    Writer.WriteDate(FAltBisDatum);
    Writer.WriteInteger(FAltIntervall);
    for (bool aus : FAusgWoTag)
        Writer.WriteBoolean(aus);
    for (int32_t tage : FAusgWoTage)
        Writer.WriteInteger(tage);
    Writer.WriteBoolean(FAusgFT);
    Writer.WriteInteger(FAusgVorFT);
    Writer.WriteInteger(FAusgAnFT);
    Writer.WriteInteger(FAusgNachFT);
    Writer.WriteBoolean(FAusgFTSa);
    Writer.WriteBoolean(FAusgFTSo);
    Writer.WriteBoolean(FAusgFTArbFrei);
    FAusgTage.Write(Writer);
}

template <class F>
void TZTerminInfo::Kandidaten(uint16_t VonJahr, uint16_t BisJahr, F&& Ziel) const
{
    int64_t von = 0, bis = 0;
    // Nothing is produced when either year bound has no valid day number.
    if (!TagNummer(VonJahr, 1, 1, von) || !TagNummer(BisJahr, 12, 31, bis))
        return;
    const int64_t start = TerminTag(FStartDatum);
    // A deviating interval of 0 or less would never leave its period.
    const bool abweichend = FAltZeitraum && FAltIntervall > 0;
    const int64_t altAb = TerminTag(FAltAbDatum), altBis = TerminTag(FAltBisDatum);
    switch (FArt) {
    case wtaJedenWoTag:
        if (FXValue > 0)
            TageMitSchritt(start, 7 * int64_t(FXValue), VonJahr, BisJahr, Ziel);
        break;
    case wtaAlleXTage:
    case wtaAlleXWochen: {
        if (FXValue <= 0)
            return;
        const int64_t einheit = FArt == wtaAlleXTage ? 1 : 7;
        if (!abweichend) {
            TageMitSchritt(start, einheit * FXValue, VonJahr, BisJahr, Ziel);
            return;
        }
        const auto schritt = [](int64_t Tag, int64_t Tage, int64_t& Ergebnis) {
            Ergebnis = Tag + Tage;
            return true;
        };
        TageMitAbweichung(start, einheit * FXValue, einheit * FAltIntervall, altAb, altBis, von, bis, schritt,
                          Ziel);
        break;
    }
    case wtaAlleXMonate:
        if (FXValue <= 0)
            return;
        // Without a deviation, a period of bis + 1 to bis + 1 is empty, so TageMitAbweichung never
        // switches to the deviating interval and steps by FXValue throughout.
        TageMitAbweichung(start, FXValue, abweichend ? FAltIntervall : FXValue, abweichend ? altAb : bis + 1,
                          abweichend ? altBis : bis + 1, von, bis, MonateWeiter, Ziel);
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

int64_t TZTerminInfo::Verschoben(TStaat Staat, TOrgEinheit OrgEinh, int64_t Tag) const
{
    const int wochentag = IsoWochentag(Tag) - 1;
    // The weekday shift applies only to these three kinds. The holiday check below then sees the
    // already shifted day.
    if (FAusgWoTag[size_t(wochentag)] && (FArt == wtaAlleXTage || FArt == wtaAlleXMonate || FArt == wtaJedenXTag))
        Tag += FAusgWoTage[size_t(wochentag)];
    int32_t abstand = 0;
    if (FAusgFT && TerminFeiertagInWoche(Staat, OrgEinh, Tag, !FAusgFTArbFrei, FAusgFTSa, FAusgFTSo, abstand))
        Tag += abstand < 0 ? FAusgVorFT : abstand == 0 ? FAusgAnFT : FAusgNachFT;
    return Tag;
}

void TZTerminInfo::BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe,
                                   uint16_t VonJahr, uint16_t BisJahr, bool AlleAusnahmen, bool Immer,
                                   TZTBerechTermine& Termine)
{
    // A hidden entry is still calculated when Immer is set, as the exception dialog needs.
    if (FGruppe != Gruppe || (!FAnzeigen && !Immer))
        return;
    Kandidaten(VonJahr, BisJahr, [&](int64_t Tag) {
        // The FAbDatum..FBisDatum limit is tested on the unshifted candidate, so a shift may move
        // a day past FBisDatum.
        if (FZeitraum && (Tag < TerminTag(FAbDatum) || Tag > TerminTag(FBisDatum)))
            return;
        Tag = Verschoben(Staat, OrgEinh, Tag);
        TDateTime datum = static_cast<TDateTime>(Tag);
        // Exceptions are looked up by the shifted day, which is the date FuelleAusgTermine lists.
        if (AlleAusnahmen)
            datum = FAusgTage.GetTermin(datum);
        if (TerminTagGueltig(TerminTag(datum)))
            Termine.AddTermin(datum, this);
    });
}

void TZTerminInfo::FillCellPart(TMyGraphics& Graphics, const TGPRectF& OutRect) const
{
    HatchFillRect(Graphics, OutRect, static_cast<HatchStyle>(FMuster), FFarbe, 0, false, false);
}

void TZTerminInfo::FuelleAusgTermine(TStaat Staat, TOrgEinheit OrgEinh, QStandardItemModel& CheckListBox,
                                     TZTBerechTermine& Termine, std::vector<std::unique_ptr<TAusgZTTag>>& Objekte)
{
    Termine.Clear();
    const uint16_t jahr = AktuellesJahr();
    {
        const TTerminBerechnung berechnung;
        // Exceptions are left out here (AlleAusnahmen false), so every row shows the calculated
        // day and GetAusnahme decides its check mark and text.
        BerechneTermine(Staat, OrgEinh, FGruppe, jahr, uint16_t(jahr + 2), false, true, Termine);
    }
    CheckListBox.clear();
    QList<QStandardItem*> zeilen;
    for (int i = 0; i < Termine.Count(); ++i) {
        const TDateTime datum = Termine.GetItem(i)->Datum();
        const TAusgZTTag* ausnahme = FAusgTage.GetAusnahme(datum);
        auto objekt = ausnahme ? std::make_unique<TAusgZTTag>(*ausnahme) : std::make_unique<TAusgZTTag>(datum);
        auto zeile = std::make_unique<QStandardItem>(ausnahme ? ausnahme->GetListBoxText()
                                                              : TerminTagZeile(TerminTag(datum)));
        // The row stores a raw pointer to objekt, which Objekte owns. Objekte must therefore
        // outlive the model's use in SetzteAusgTermine. Objekte is appended to and never cleared
        // here.
        zeile->setData(QVariant::fromValue(static_cast<void*>(objekt.get())), Qt::UserRole);
        zeile->setCheckable(true);
        zeile->setCheckState(ausnahme ? Qt::Checked : Qt::Unchecked);
        zeilen.append(zeile.release());
        Objekte.push_back(std::move(objekt));
    }
    CheckListBox.invisibleRootItem()->appendRows(zeilen);
}

void TZTerminInfo::SetzteAusgTermine(const QStandardItemModel& CheckListBox)
{
    // Only the listed dates change; exceptions of other years stay.
    std::vector<const TAusgZTTag*> angehakt;
    // Removing and collecting happen in one pass and adding happens after it. Otherwise a later
    // row for the same day would remove an exception that was just added.
    for (int i = 0; i < CheckListBox.rowCount(); ++i) {
        const QStandardItem* zeile = CheckListBox.item(i);
        const auto* tag = static_cast<const TAusgZTTag*>(zeile->data(Qt::UserRole).value<void*>());
        if (!tag)
            continue;
        FAusgTage.Remove(tag->Date());
        if (zeile->checkState() == Qt::Checked)
            angehakt.push_back(tag);
    }
    for (const TAusgZTTag* tag : angehakt)
        FAusgTage.Add(std::make_unique<TAusgZTTag>(*tag));
}

// ---------------------------------------------------------------------------
// TZTBerechTermine

int TZTBerechTermine::Suche(TDateTime Datum) const
{
    const int64_t tag = TerminTag(Datum);
    const auto stelle = std::lower_bound(FTage.begin(), FTage.end(), tag,
                                         [](const auto& A, int64_t B) { return TerminTag(A->Datum()) < B; });
    // Returns the insertion point: the first day not before Datum's day, or Count() when there is
    // none.
    return static_cast<int>(stelle - FTage.begin());
}

TZTBerechTag* TZTBerechTermine::FindeTermin(TDateTime Datum) const
{
    const int index = Suche(Datum);
    return index < Count() && TerminTag(FTage[size_t(index)]->Datum()) == TerminTag(Datum) ? FTage[size_t(index)].get()
                                                                                          : nullptr;
}

TZTBerechTag* TZTBerechTermine::AddTermin(TDateTime Datum, TZTerminInfo* Termin)
{
    const int index = Suche(Datum);
    // Each day holds one TZTBerechTag, and further entries on that day join it instead of adding a
    // second one.
    if (index < Count() && TerminTag(FTage[size_t(index)]->Datum()) == TerminTag(Datum)) {
        FTage[size_t(index)]->Add(Termin);
        return FTage[size_t(index)].get();
    }
    auto tag = std::make_unique<TZTBerechTag>(Datum, Termin);
    TZTBerechTag* neu = tag.get();
    FTage.insert(FTage.begin() + index, std::move(tag));
    return neu;
}

// ---------------------------------------------------------------------------
// TZTermine

TZTermine::TZTermine() : TTerminListe(TKalenderListeArt::ZTermine, ZTermineVersion) {}

TZTermine::~TZTermine() = default;

void TZTermine::BerechneTermine(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                                uint16_t BisJahr)
{
    // The previous result is kept when nothing relevant changed.
    if (!NeueBerechnung(Staat, OrgEinh, Gruppe, VonJahr, BisJahr))
        return;
    const TTerminBerechnung berechnung;
    FBerechTermine.Clear();
    for (const auto& info : Liste())
        info->BerechneTermine(Staat, OrgEinh, Gruppe, VonJahr, BisJahr, true, false, FBerechTermine);
}

void TZTermine::FillCellPart(TMyGraphics& Graphics, const TGPRectF& InhRect, TDateTime Datum) const
{
    const TZTBerechTag* tag = FBerechTermine.FindeTermin(Datum);
    if (!tag)
        return;
    const auto n = static_cast<float>(tag->Termine().size());
    // The cell is split into equal strips along its longer side. Example: a cell 60 wide and 20
    // high with 3 entries gives strips 20 wide at X, X+20 and X+40.
    const bool nebeneinander = InhRect.Width >= InhRect.Height;
    for (size_t i = 0; i < tag->Termine().size(); ++i) {
        TGPRectF teil = InhRect;
        if (nebeneinander) {
            teil.Width = InhRect.Width / n;
            teil.X = InhRect.X + teil.Width * float(i);
        } else {
            teil.Height = InhRect.Height / n;
            teil.Y = InhRect.Y + teil.Height * float(i);
        }
        tag->Termine()[i]->FillCellPart(Graphics, teil);
    }
}

bool TZTermine::GetAlleTermine(TDateTime VDatum, TDateTime BDatum, bool Einzeln, std::vector<TObject*>& Termine) const
{
    const int64_t bis = TerminTag(BDatum);
    // Starts at the first calculated day not before VDatum and stops at the first day after
    // BDatum's day.
    for (int i = FBerechTermine.Suche(VDatum); i < FBerechTermine.Count(); ++i) {
        TZTBerechTag* tag = FBerechTermine.GetItem(i);
        if (TerminTag(tag->Datum()) > bis)
            break;
        // With Einzeln, every day object is listed, so an entry appears once per day. Otherwise
        // each TZTerminInfo is listed once however many days it has.
        if (Einzeln) {
            Termine.push_back(tag);
            continue;
        }
        for (TZTerminInfo* info : tag->Termine())
            if (std::find(Termine.begin(), Termine.end(), info) == Termine.end())
                Termine.push_back(info);
    }
    // Termine is only appended to, so the result is also true when it held items before the call.
    return !Termine.empty();
}

void InitZTermine()
{
    ZTermine = std::make_unique<TZTermine>();
}

void DoneZTermine()
{
    ZTermine.reset();
}
