/*
 * Keeps the calendar's single appointments. TETerminInfo holds text, colour, hatch pattern, begin,
 * end and flags; TETermine owns them in FTermine, ordered by VorInListe once sorting is on. A
 * change counter returned by TETerminInfo::Aenderungen grows when a listed appointment's begin or
 * end changes. Index stamps its lazily built day index with that counter, and every day query
 * (TermineAmTag, BeginnenIn, the paint and text routines) goes through the index. Records are
 * written and read field by field through TWriter and TReader, with CreateOld and Import reading
 * the older layout. InitETermine creates the global lists ETermine and ETermineImport, and
 * DoneETermine releases them.
 */
#include "calendar_data/etermine.h"

#include "base/color_names.h"
#include "calendar_data/tages_balken.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/zeitraum_eintrag.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"


#include <algorithm>
#include <exception>

// Passed to the TTerminDateiListe base of every TETermine.
int32_t ETermineVersion = 0;
// Day queries such as ETermineTagesText and the duplicate check in ETerminImportieren read this
// list.
std::unique_ptr<TETermine> ETermine;
// ETerminImportieren collects new appointments here rather than in ETermine.
std::unique_ptr<TETermine> ETermineImport;

namespace {

int Vergleiche(double A, double B)
{
    // Returns -1, 0 or 1 from two comparisons, so no subtraction of doubles can round a small
    // difference to zero.
    return (A > B) - (A < B);
}

double Uhrzeit(TDateTime Datum)
{
    // The time of day as a fraction; 0.75 is 18:00.
    return Datum - std::trunc(Datum);
}

// Orders by begin day, then all-day before timed, then timed ones by start time, then by text
// ignoring case.
bool VorInListe(const TETerminInfo& A, const TETerminInfo& B)
{
    if (int r = Vergleiche(double(TerminTag(A.Beginn())), double(TerminTag(B.Beginn()))))
        return r < 0;
    if (A.Ganztaegig() != B.Ganztaegig())
        return A.Ganztaegig();
    if (!A.Ganztaegig())
        if (int r = Vergleiche(Uhrzeit(A.Beginn()), Uhrzeit(B.Beginn())))
            return r < 0;
    return AnsiCompareText(A.Text(), B.Text()) < 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// TETerminInfo

TETerminInfo::TETerminInfo(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FFarbe(ColorToARGB(RandomNamedColor(128))), FMuster(HatchStyleTotal), FBeginn(Now()),
      FEnde(FBeginn + 60 / MinsPerDay)
{
}

// Colour is a random named colour and the pattern is HatchStyleTotal; text and flags keep their
// defaults.
TETerminInfo::TETerminInfo(TTerminGruppe* Gruppe, TDateTime Beginn, TDateTime Ende)
    : FGruppe(Gruppe), FFarbe(ColorToARGB(RandomNamedColor(128))), FMuster(HatchStyleTotal), FBeginn(Beginn),
      FEnde(Ende)
{
}

// Copies everything except the group, which is given, so a copy can be placed in another group
// with the same times and look.
TETerminInfo::TETerminInfo(TTerminGruppe* Gruppe, const TETerminInfo& Source)
    : FGruppe(Gruppe), FText(Source.FText), FFarbe(Source.FFarbe), FMuster(Source.FMuster), FBeginn(Source.FBeginn),
      FEnde(Source.FEnde), FEndeOffen(Source.FEndeOffen), FGanztaegig(Source.FGanztaegig),
      FAnzeigen(Source.FAnzeigen), FMarkieren(Source.FMarkieren), FSelected(Source.FSelected)
{
}

// Fields are read in exactly the order Write writes them, so a change to one needs the same change
// to the other. The stored group id is turned back into a group by TerminGruppen.
TETerminInfo::TETerminInfo(TReader& Reader)
{
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FText = Reader.ReadString();
    FBeginn = LiesTerminDatum(Reader);
    FEnde = LiesTerminDatum(Reader);
    FGanztaegig = Reader.ReadBoolean();
    FEndeOffen = Reader.ReadBoolean();
    // Read as a 64-bit integer and cut to the 32 bits of an ARGB value.
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FMuster = LiesTerminMuster(Reader);
    FAnzeigen = Reader.ReadBoolean();
    FMarkieren = Reader.ReadBoolean();
    FSelected = Reader.ReadBoolean();
}

// The older layout has no group id, so the group comes from the caller. Colour is stored as a
// TColor plus a separate alpha, begin and end as floats, and the flags in a different order.
std::unique_ptr<TETerminInfo> TETerminInfo::CreateOld(TReader& Reader, TTerminGruppe* Gruppe)
{
    auto info = std::make_unique<TETerminInfo>();
    TETerminInfo& t = *info;
    t.FGruppe = Gruppe;
    t.FText = Reader.ReadString();
    t.FAnzeigen = Reader.ReadBoolean();
    t.FMarkieren = Reader.ReadBoolean();
    const ARGB farbe = ColorToARGB(static_cast<TColor>(Reader.ReadInteger()));
    // Only the low 8 bits count: an alpha of 300 becomes 44, which then replaces the top byte of
    // the colour.
    const auto alpha = static_cast<uint32_t>(Reader.ReadInteger()) & 0xFFu;
    t.FFarbe = (farbe & 0x00FFFFFFu) | (alpha << 24);
    t.FMuster = LiesTerminMuster(Reader);
    t.FBeginn = LiesTerminFloat(Reader);
    t.FEnde = LiesTerminFloat(Reader);
    t.FEndeOffen = Reader.ReadBoolean();
    t.FGanztaegig = Reader.ReadBoolean();
    t.FSelected = Reader.ReadBoolean();
    return info;
}

void TETerminInfo::Write(TWriter& Writer) const
{
    // Stores the group's IntID, so FGruppe must not be null here.
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteString(FText);
    Writer.WriteDate(FBeginn);
    Writer.WriteDate(FEnde);
    Writer.WriteBoolean(FGanztaegig);
    Writer.WriteBoolean(FEndeOffen);
    Writer.WriteInteger(FFarbe);
    Writer.WriteInteger(int32_t(FMuster));
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteBoolean(FMarkieren);
    Writer.WriteBoolean(FSelected);
}

void TETerminInfo::SetBeginn(TDateTime Value)
{
    FBeginn = Value;
    // Only appointments inside a list bump the counter, which makes the next Index call of any
    // list rebuild. The list is not re-sorted here.
    if (FInListe)
        ++FAenderungen;
}

void TETerminInfo::SetEnde(TDateTime Value)
{
    FEnde = Value;
    if (FInListe)
        ++FAenderungen;
}

QString TETerminInfo::GetTerminText() const
{
    // Timed appointments get their start time in front, e.g. "09:30: Text"; all-day ones show the
    // text alone.
    return FGanztaegig ? FText : FormatDateTime(QStringLiteral("hh:nn"), FBeginn) + QStringLiteral(": ") + FText;
}

bool TETerminInfo::GleicherTermin(const TETerminInfo& Termin) const
{
    // Text is compared ignoring case and times exactly; colour, pattern and the display flags play
    // no part.
    return FGruppe == Termin.FGruppe && AnsiCompareText(FText, Termin.FText) == 0 && FBeginn == Termin.FBeginn
        && FEnde == Termin.FEnde && FGanztaegig == Termin.FGanztaegig && FEndeOffen == Termin.FEndeOffen;
}

bool TETerminInfo::Vorbei(TDateTime Jetzt) const
{
    // An all-day appointment ending 5 March counts as past only from 6 March 00:00; a timed one
    // from its end time.
    const TDateTime ende = FGanztaegig ? static_cast<TDateTime>(TerminTag(FEnde) + 1) : FEnde;
    return ende < Jetzt;
}

void TETerminInfo::PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                             StringAlignment AlignmentV, float Angle, TDateTime Date,
                             const TTerminGruppe* Gruppe) const
{
    if (!FAnzeigen || FGruppe != Gruppe || TerminTag(Date) != TerminTag(FBeginn))
        return;
    const std::unique_ptr<TGPFont> font = FontInfo.CreateFont(Graphics);
    // Draws into FTxtRect, which PaintZeitraum sets on the begin day, so that call has to come
    // first for the text to sit on the current bar. The angle is passed negated.
    Graphics.DrawRotateTextRect(font.get(), FontInfo.Color(), GetTerminText(), FTxtRect, AlignmentH, AlignmentV,
                                0 - Angle);
}

void TETerminInfo::PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                 const TTerminGruppe* Gruppe)
{
    const int64_t tag = TerminTag(Date);
    if (!FAnzeigen || FGruppe != Gruppe || !Deckt(tag))
        return;
    TGPGraphicsPath pfad(FillModeAlternate);
    TGPRectF balken = InhRect;
    if (FGanztaegig) {
        pfad.AddRectangle(InhRect);
    } else {
        // On the begin day the bar starts at the start time; on later days it starts at midnight
        // (0).
        const double a = tag == TerminTag(FBeginn) ? Uhrzeit(FBeginn) : 0;
        const bool letzterTag = tag == TerminTag(FEnde);
        double e = 1;
        // On the last day the bar ends at the end time, except that an open end not after the
        // start runs to the end of the day. For 9:00 to 17:00 on one day, a is 0.375 and e about
        // 0.708; on a middle day they are 0 and 1.
        if (letzterTag && !(FEndeOffen && Uhrzeit(FEnde) <= a))
            e = Uhrzeit(FEnde);
        const bool pfeil = letzterTag && BalkenMitPfeil(FEndeOffen, a, e);
        balken = BalkenRect(InhRect, Vertikal, a, e);
        const float L = Vertikal ? InhRect.Height : InhRect.Width;
        // L / 24 is the length of one hour along the bar.
        BalkenPfad(pfad, balken, Vertikal, pfeil, L / 24);
    }
    // The fill happens only when marked, but the bar is still computed so that FTxtRect gets set
    // below.
    if (FMarkieren)
        HatchFillPath(Graphics, pfad, static_cast<HatchStyle>(FMuster), FFarbe, 0, false, false);
    if (tag == TerminTag(FBeginn))
        FTxtRect = balken;
}

// ---------------------------------------------------------------------------
// TETermine

TETermine::TETermine(bool Angemeldet)
    : TTerminDateiListe(TKalenderListeArt::ETermine, ETermineVersion, Angemeldet)
{
}

TETermine::~TETermine() = default;

TETerminInfo* TETermine::AddInfo(std::unique_ptr<TETerminInfo> Info)
{
    TETerminInfo* info = Info.get();
    // Unsorted lists append at the end.
    auto stelle = FTermine.end();
    if (FSortiert)
        stelle = std::lower_bound(FTermine.begin(), FTermine.end(), info,
                                  [](const auto& A, const TETerminInfo* B) { return VorInListe(*A, *B); });
    // Lets SetBeginn and SetEnde count changes to this appointment.
    info->FInListe = true;
    FTermine.insert(stelle, std::move(Info));
    // UINT64_MAX as the stamp forces the next Index call to rebuild.
    FIndexStand = UINT64_MAX;
    // The returned pointer stays owned by the list and is valid until the item is removed or the
    // list cleared.
    return info;
}

std::unique_ptr<TETerminInfo> TETermine::RemoveInfo(TETerminInfo* Info)
{
    const auto stelle =
        std::find_if(FTermine.begin(), FTermine.end(), [Info](const auto& A) { return A.get() == Info; });
    if (stelle == FTermine.end())
        return nullptr;
    // Ownership passes back to the caller; the result is nullptr when Info is not in this list.
    std::unique_ptr<TETerminInfo> info = std::move(*stelle);
    FTermine.erase(stelle);
    FIndexStand = UINT64_MAX;
    // From now on, SetBeginn and SetEnde no longer bump the change counter for this item.
    info->FInListe = false;
    return info;
}

void TETermine::DeleteInfo(TETerminInfo* Info)
{
    // Dropping the returned owner destroys the appointment.
    RemoveInfo(Info);
}

void TETermine::Clear()
{
    // Destroys every appointment, so pointers obtained earlier no longer point to anything.
    FTermine.clear();
    FIndexStand = UINT64_MAX;
}

void TETermine::Sort()
{
    // Stable, so equal appointments keep their relative order.
    std::stable_sort(FTermine.begin(), FTermine.end(),
                     [](const auto& A, const auto& B) { return VorInListe(*A, *B); });
    FIndexStand = UINT64_MAX;
}

void TETermine::SortierungEin()
{
    // From now on AddInfo inserts at the sorted place.
    FSortiert = true;
    Sort();
}

void TETermine::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    // Adds to Used without resetting it, so a caller can sum over several lists.
    for (const auto& info : FTermine)
        if (info->Gruppe() == Gruppe)
            ++Used;
}

void TETermine::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (const auto& info : FTermine)
        if (info->Gruppe() == Gruppe) {
            // Appointments of the removed group move to the standard group; the file is written
            // only if at least one moved.
            info->SetGruppe(TerminGruppen->Standard());
            verschoben = true;
        }
    if (verschoben)
        Write();
}

void TETermine::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    Strings.Clear();
    for (const auto& info : FTermine)
        if (info->Gruppe() == TerminGruppe)
            Strings.AddObject(QStringLiteral("X"), info.get());
}

bool TETermine::TerminExists(const TETerminInfo& Termin) const
{
    // An equal appointment begins on the same day, so it covers that day.
    const std::vector<TETerminInfo*> amTag = TermineAmTag(TerminTag(Termin.Beginn()));
    return std::any_of(amTag.begin(), amTag.end(),
                       [&Termin](const TETerminInfo* A) { return A->GleicherTermin(Termin); });
}

bool TETermine::HatAlteTermine(const TTerminGruppe* TerminGruppe) const
{
    const TDateTime jetzt = Now();
    return std::any_of(FTermine.begin(), FTermine.end(), [&](const auto& A) {
        return A->Gruppe() == TerminGruppe && A->Vorbei(jetzt);
    });
}

void TETermine::LoescheAlteTermine(const TTerminGruppe* TerminGruppe)
{
    const TDateTime jetzt = Now();
    // Walks backwards so that erasing does not shift items not yet visited.
    for (size_t i = FTermine.size(); i-- > 0;)
        if (FTermine[i]->Gruppe() == TerminGruppe && FTermine[i]->Vorbei(jetzt))
            FTermine.erase(FTermine.begin() + std::ptrdiff_t(i));
    FIndexStand = UINT64_MAX;
}

const std::vector<TETermine::TTagIndex>& TETermine::Index() const
{
    // Rebuilds only when the change counter has moved or the stamp was reset to UINT64_MAX.
    if (FIndexStand == TETerminInfo::Aenderungen())
        return FIndex;
    FIndex.clear();
    FIndex.reserve(FTermine.size());
    // The longest span in whole days, which TermineAmTag uses to bound its search.
    FLaengsteDauer = 0;
    for (const auto& info : FTermine) {
        const int64_t von = TerminTag(info->Beginn()), bis = TerminTag(info->Ende());
        FIndex.push_back({von, bis, info.get()});
        FLaengsteDauer = std::max(FLaengsteDauer, bis - von);
    }
    // A stable sort by begin day, so appointments of the same day keep their list order.
    std::stable_sort(FIndex.begin(), FIndex.end(), [](const TTagIndex& A, const TTagIndex& B) { return A.Von < B.Von; });
    FIndexStand = TETerminInfo::Aenderungen();
    return FIndex;
}

std::vector<TETerminInfo*> TETermine::TermineAmTag(int64_t Tag) const
{
    std::vector<TETerminInfo*> termine;
    TermineAmTag(Tag, termine);
    return termine;
}

void TETermine::TermineAmTag(int64_t Tag, std::vector<TETerminInfo*>& Ziel) const
{
    Ziel.clear();
    const std::vector<TTagIndex>& index = Index();
    // Any appointment covering Tag begins no earlier than Tag - FLaengsteDauer. With a longest
    // span of 3 days and Tag 100, the scan starts at begin day 97; one lasting 98..99 is then
    // dropped by the end check.
    auto it = std::lower_bound(index.begin(), index.end(), Tag - FLaengsteDauer,
                               [](const TTagIndex& A, int64_t B) { return A.Von < B; });
    for (; it != index.end() && it->Von <= Tag; ++it)
        if (it->Bis >= Tag)
            Ziel.push_back(it->Info);
}

std::vector<TETerminInfo*> TETermine::BeginnenIn(int64_t Von, int64_t Bis) const
{
    const std::vector<TTagIndex>& index = Index();
    std::vector<TETerminInfo*> termine;
    auto it = std::lower_bound(index.begin(), index.end(), Von,
                               [](const TTagIndex& A, int64_t B) { return A.Von < B; });
    // Both Von and Bis are inclusive.
    for (; it != index.end() && it->Von <= Bis; ++it)
        termine.push_back(it->Info);
    return termine;
}

void TETermine::PaintText(TMyGraphics& Graphics, const TFontInfo& FontInfo, StringAlignment AlignmentH,
                          StringAlignment AlignmentV, float Angle, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                          const TTerminGruppe* TermGruppe, bool KeinTerminText) const
{
    int64_t tag = 0;
    // A triple that is no real date paints nothing.
    if (!TagNummer(Jahr, Monat, Tag, tag))
        return;
    for (TETerminInfo* info : TermineAmTag(tag))
        if (!(KeinTerminText && info->Markieren()))
            info->PaintText(Graphics, FontInfo, AlignmentH, AlignmentV, Angle, static_cast<TDateTime>(tag),
                            TermGruppe);
}

void TETermine::PaintZeitraum(TMyGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Datum,
                              const TTerminGruppe* Gruppe) const
{
    // Only appointments covering the day are visited; the group filter is applied in each one's
    // PaintZeitraum.
    for (TETerminInfo* info : TermineAmTag(TerminTag(Datum)))
        info->PaintZeitraum(Graphics, InhRect, Vertikal, Datum, Gruppe);
}

void TETermine::ReadItem(TReader& Reader)
{
    // Goes through AddInfo so that sorting and FInListe hold for read items.
    AddInfo(std::make_unique<TETerminInfo>(Reader));
}

void TETermine::WriteItems(TWriter& Writer)
{
    for (const auto& info : FTermine)
        info->Write(Writer);
}

bool TETermine::Import(const QString& Filename, TTerminGruppe* TerminGruppe)
{
    try {
        TFileStream stream(Filename, fmOpenRead);
        TReader reader(stream, 1024);
        // The file has to begin with the tag string; otherwise it is refused before anything else
        // is read.
        if (!IstString(reader.NextValue()) || reader.ReadString() != QStringLiteral("@DZKET@"))
            return false;
        // The integer after the tag is read and ignored.
        reader.ReadInteger();
        const int32_t anzahl = reader.ReadCount(1);
        // Read whole before anything is added: a damaged file adds nothing.
        std::vector<std::unique_ptr<TETerminInfo>> gelesen;
        for (int32_t i = 0; i < anzahl; ++i)
            gelesen.push_back(TETerminInfo::CreateOld(reader, TerminGruppe));
        for (auto& info : gelesen)
            AddInfo(std::move(info));
        return true;
    } catch (const std::exception&) {
        // On any std::exception nothing has been added yet, because adding starts only after the
        // whole file has been read.
        return false;
    }
}

bool TETermine::DateiFehlt()
{
    // Hands over the old file name and Import as the callback, and passes the result through.
    return AlteDateiUebernehmen(QStringLiteral("Standard.dzket"), [this](const QString& Pfad, TTerminGruppe* Gruppe) {
        return Import(Pfad, Gruppe);
    });
}

// ---------------------------------------------------------------------------

void ETerminListText(const TETerminInfo& Info, QString& Datum, QString& Zeit, QString& Text)
{
    // The date and time columns are built from a TZeitraum with the appointment's times and both
    // flags.
    ZeitraumListSpalten(TZeitraum{Info.Beginn(), Info.Ende(), Info.Ganztaegig(), Info.EndeOffen()}, Datum, Zeit);
    Text = Info.Text();
}

QString ETermineTagesText(const TTerminGruppe* Gruppe, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                          const QString& Trenner, bool OhneMarkierte, bool& Gefunden)
{
    int64_t tag = 0;
    // Returns empty when the list does not exist or the triple is no real date.
    if (!ETermine || !TagNummer(Jahr, Monat, Tag, tag))
        return QString();
    QString text;
    for (const TETerminInfo* info : ETermine->TermineAmTag(tag)) {
        if (!info->Anzeigen() || info->Gruppe() != Gruppe)
            continue;
        // Gefunden is only ever set, never cleared, so the caller starts it false. It is also set
        // for marked appointments that OhneMarkierte leaves out of the text.
        Gefunden = true;
        if (OhneMarkierte && info->Markieren())
            continue;
        if (!text.isEmpty())
            text += Trenner;
        text += info->Text();
    }
    return text;
}

void ETerminImportieren(TTerminGruppe* Gruppe, const QString& Text, TDateTime Beginn, TDateTime Ende,
                        bool Ganztaegig, bool EndeOffen)
{
    auto info = std::make_unique<TETerminInfo>(Gruppe, Beginn, Ende);
    info->SetText(Text);
    info->SetGanztaegig(Ganztaegig);
    info->SetEndeOffen(EndeOffen);
    // New imports start out selected.
    info->SetSelected(true);
    // Duplicates are checked only against ETermine, not against appointments already in
    // ETermineImport.
    if (ETermine && ETermine->TerminExists(*info))
        return;
    // Without an import list, the new appointment is destroyed when the function returns.
    if (ETermineImport)
        ETermineImport->AddInfo(std::move(info));
}

void InitETermine()
{
    ETermine = std::make_unique<TETermine>();
    // The import list is the only one built with Angemeldet false.
    ETermineImport = std::make_unique<TETermine>(false);
}

void DoneETermine()
{
    // The import list is released before the main list.
    ETermineImport.reset();
    ETermine.reset();
}
