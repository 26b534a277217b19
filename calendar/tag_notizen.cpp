/*
 * Implements the notes and dated pictures of a calendar object and the sorted lists that hold
 * them. Each entry writes its fields in a fixed order, and its Read takes them back in that same
 * order. TTagesListe keeps its entries ascending by day number: Add inserts after the entries of
 * the same day, and Find uses a binary search for the first entry of a day. After an entry's date
 * changes, Umsortieren must be called, or Find can miss it. TNotizen and TTagBilder turn a day,
 * month and year into a date and pass the entry found to drawing or to the picture lookup.
 */
#include "calendar/tag_notizen.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar_data/datum.h"
#include "decoration/fill_info.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_font_info.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/string_list.h"

#include <algorithm>
#include <cmath>

namespace {

// Upper bound handed to ReadSingleIn for a note's stored font size.
constexpr float MaxSchriftGroesse = 1638;

// Notes and pictures store their date as a float; both read it through this one range check.
TDateTime LiesDatum(TReader& Reader) { return TDateTime(ReadFloatInRange(Reader, -693593, 2958466)); }

}  // namespace

// ------------------------------------------------------------------- note

TNotizInfo::TNotizInfo()
    : FDatum(Date()),
      FFuellung(std::make_unique<TFillInfo>(ColorToARGB(RandomColor(rcrVeryBright, false)), false, frtReadFirst))
{
}

// The date and fill are placeholders here, because Read at once replaces every field, the fill
// included.
TNotizInfo::TNotizInfo(TReader& Reader) : FDatum(0), FFuellung(std::make_unique<TFillInfo>(false, frtReadFirst))
{
    Read(Reader);
}

// Copying goes through Assign, so a copy and an assignment can never differ in which fields they
// take.
TNotizInfo::TNotizInfo(const TNotizInfo& Source)
    : TObject(), FDatum(0), FFuellung(std::make_unique<TFillInfo>(false, frtReadFirst))
{
    Assign(Source);
}

TNotizInfo::~TNotizInfo() = default;

void TNotizInfo::Assign(const TNotizInfo& Source)
{
    FDatum = Source.FDatum;
    FText = Source.FText;
    FSArtEigen = Source.FSArtEigen;
    FSArt = Source.FSArt;
    FSGroesseEigen = Source.FSGroesseEigen;
    FSGroesse = Source.FSGroesse;
    FSStyleEigen = Source.FSStyleEigen;
    FSStyle = Source.FSStyle;
    FSFarbeEigen = Source.FSFarbeEigen;
    FSFarbe = Source.FSFarbe;
    // The fill is copied into this note's own TFillInfo, so each note keeps sole ownership of its
    // fill object.
    FFuellung->Copy(Source.FFuellung.get());
}

void TNotizInfo::FillCellPart(TMyGraphics& Graphics, const TGPRectF& InhRect) const
{
    FFuellung->Fill(Graphics, InhRect, false);
}

void TNotizInfo::PaintText(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& OutRect,
                           StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle) const
{
    // A local copy, so the caller's font stays unchanged. Each override applies only when its own
    // flag is set: with just FSGroesseEigen on, the family, style and colour stay the caller's and
    // only the size becomes FSGroesse.
    TGPFontInfo schrift(FontInfo);
    if (FSArtEigen)
        schrift.SetName(FSArt);
    if (FSGroesseEigen)
        schrift.SetSize(FSGroesse);
    if (FSStyleEigen)
        schrift.SetStyle(FSStyle);
    if (FSFarbeEigen)
        schrift.SetColor(FSFarbe);
    const auto font = schrift.CreateFont(Graphics);
    Graphics.DrawRotateTextRect(font.get(), schrift.Color(), FText, OutRect, AlignmentH, AlignmentV, -Angle);
}

QString TNotizInfo::ListText() const
{
    // Only the text before the first carriage return is used. "Meeting\r\nRoom 4" gives "date:
    // Meeting"; text without a CR shows whole.
    const qsizetype ende = FText.indexOf(QChar(u'\r'));
    return DateToStr(FDatum) + QStringLiteral(": ") + (ende < 0 ? FText : FText.left(ende));
}

void TNotizInfo::Read(TReader& Reader)
{
    FDatum = LiesDatum(Reader);
    FText = Reader.ReadString();
    FSArtEigen = Reader.ReadBoolean();
    FSArt = Reader.ReadString();
    FSGroesseEigen = Reader.ReadBoolean();
    FSGroesse = ReadSingleIn(Reader, 0, MaxSchriftGroesse);
    FSStyleEigen = Reader.ReadBoolean();
    FSStyle = ReadFontStyleFlags(Reader);
    FSFarbeEigen = Reader.ReadBoolean();
    // Write stores the colour as an unsigned 32-bit integer; truncating the 64-bit read back to 32
    // bits restores the same ARGB value.
    FSFarbe = ARGB(uint32_t(Reader.ReadInt64()));
    FFuellung->Read(Reader);
}

void TNotizInfo::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FDatum);
    Writer.WriteString(FText);
    Writer.WriteBoolean(FSArtEigen);
    Writer.WriteString(FSArt);
    Writer.WriteBoolean(FSGroesseEigen);
    Writer.WriteFloat(FSGroesse);
    Writer.WriteBoolean(FSStyleEigen);
    WriteFontStyleFlags(Writer, FSStyle);
    Writer.WriteBoolean(FSFarbeEigen);
    Writer.WriteInteger(uint32_t(FSFarbe));
    FFuellung->Write(Writer);
}

// ---------------------------------------------------------------- picture

TTagBildInfo::TTagBildInfo() : FDatum(Date()), FBildInfo(std::make_unique<TBildInfos>()) {}

TTagBildInfo::TTagBildInfo(TReader& Reader) : FDatum(0), FBildInfo(std::make_unique<TBildInfos>())
{
    Read(Reader);
}

TTagBildInfo::TTagBildInfo(const TTagBildInfo& Source)
    : TObject(), FDatum(0), FBildInfo(std::make_unique<TBildInfos>())
{
    Assign(Source);
}

TTagBildInfo::~TTagBildInfo() = default;

void TTagBildInfo::Assign(const TTagBildInfo& Source)
{
    FDatum = Source.FDatum;
    FName = Source.FName;
    FBildInfo->Assign(*Source.FBildInfo);
}

QString TTagBildInfo::ListText() const
{
    return FName.isEmpty() ? DateToStr(FDatum) : DateToStr(FDatum) + QStringLiteral(": ") + FName;
}

void TTagBildInfo::Read(TReader& Reader)
{
    FDatum = LiesDatum(Reader);
    FName = Reader.ReadString();
    FBildInfo->Read(Reader, LayoutVersion, false, true, true);
}

void TTagBildInfo::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FDatum);
    Writer.WriteString(FName);
    FBildInfo->Write(Writer);
}

// ------------------------------------------------------------ dated lists

template <typename T>
void TTagesListe<T>::Assign(const TTagesListe& Source)
{
    // Each entry is deep-copied through its copy constructor. The source is already sorted, so
    // appending in its order keeps this list sorted.
    FItems.clear();
    for (const auto& eintrag : Source.FItems)
        FItems.push_back(std::make_unique<T>(*eintrag));
}

template <typename T>
T* TTagesListe<T>::Add(std::unique_ptr<T> Eintrag)
{
    // upper_bound finds the first entry of a later day. With days 5, 7, 7, 9, a new day-7 entry
    // goes to index 3, after both existing 7s.
    const int64_t tag = TagesNummer(Eintrag->Datum());
    const auto pos = std::upper_bound(FItems.begin(), FItems.end(), tag, [](int64_t t, const std::unique_ptr<T>& e) {
        return t < TagesNummer(e->Datum());
    });
    return FItems.insert(pos, std::move(Eintrag))->get();
}

template <typename T>
void TTagesListe<T>::Delete(const T* Eintrag)
{
    // Matches by pointer, not by date. The entry is destroyed, and a pointer not in the list
    // changes nothing.
    std::erase_if(FItems, [&](const std::unique_ptr<T>& e) { return e.get() == Eintrag; });
}

template <typename T>
void TTagesListe<T>::Umsortieren(const T* Eintrag)
{
    const auto pos = std::find_if(FItems.begin(), FItems.end(),
                                  [&](const std::unique_ptr<T>& e) { return e.get() == Eintrag; });
    if (pos == FItems.end())
        return;
    // The entry is removed before Add, because Add's binary search needs a sorted list and the
    // entry with its changed date may sit out of place.
    std::unique_ptr<T> eintrag = std::move(*pos);
    FItems.erase(pos);
    Add(std::move(eintrag));
}

template <typename T>
T* TTagesListe<T>::FindAnderen(TDateTime Datum, const T* Ausser) const
{
    const int64_t tag = TagesNummer(Datum);
    // A linear scan, since the excluded entry can be anywhere among the entries of that day.
    for (const auto& e : FItems)
        if (e.get() != Ausser && TagesNummer(e->Datum()) == tag)
            return e.get();
    return nullptr;
}

template <typename T>
void TTagesListe<T>::DelOld()
{
    const int64_t heute = TagesNummer(Date());
    // Only the day numbers are compared, so entries dated today stay.
    std::erase_if(FItems, [&](const std::unique_ptr<T>& e) { return TagesNummer(e->Datum()) < heute; });
}

template <typename T>
bool TTagesListe<T>::HatAlteDaten() const
{
    const int64_t heute = TagesNummer(Date());
    return std::any_of(FItems.begin(), FItems.end(),
                       [&](const std::unique_ptr<T>& e) { return TagesNummer(e->Datum()) < heute; });
}

template <typename T>
T* TTagesListe<T>::Find(TDateTime Datum) const
{
    const int64_t tag = TagesNummer(Datum);
    // lower_bound returns the first entry not before the day; it counts only when its day matches.
    // With days 5, 7, 7, Find on day 7 gives index 1, while day 6 lands on a 7 and yields null.
    const auto pos = std::lower_bound(FItems.begin(), FItems.end(), tag, [](const std::unique_ptr<T>& e, int64_t t) {
        return TagesNummer(e->Datum()) < t;
    });
    return pos != FItems.end() && TagesNummer((*pos)->Datum()) == tag ? pos->get() : nullptr;
}

template <typename T>
void TTagesListe<T>::FillStrings(TStringList& Strings) const
{
    Strings.Clear();
    for (const auto& e : FItems)
        Strings.AddObject(e->ListText(), e.get());
}

template <typename T>
void TTagesListe<T>::Read(TReader& Reader)
{
    FItems.clear();
    // A float date, a string and a flag at the least.
    const int32_t anzahl = Reader.ReadCount(14);
    std::vector<std::unique_ptr<T>> gelesen;
    gelesen.reserve(size_t(anzahl));
    for (int32_t i = 0; i < anzahl; ++i)
        gelesen.push_back(std::make_unique<T>(Reader));
    // The file's order is not trusted to be sorted. A stable sort keeps the file order within a
    // day, so Find returns the same first entry as before saving.
    std::stable_sort(gelesen.begin(), gelesen.end(), [](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
        return TagesNummer(a->Datum()) < TagesNummer(b->Datum());
    });
    FItems = std::move(gelesen);
}

template <typename T>
void TTagesListe<T>::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FItems.size()));
    for (const auto& e : FItems)
        e->Write(Writer);
}

// The template's members are defined in this file, so both list types used elsewhere are
// instantiated here.
template class TTagesListe<TNotizInfo>;
template class TTagesListe<TTagBildInfo>;

// ------------------------------------------------------------------ notes

namespace {

TDateTime DatumOderNull(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    TDateTime datum = 0;
    // An impossible date such as 31 February gives a day far before the range that reading
    // accepts.
    return TryEncodeDate(Jahr, Monat, Tag, datum) ? datum : -1e9;
}

}  // namespace

QString TNotizen::GetNotizText(uint16_t Tag, uint16_t Monat, uint16_t Jahr) const
{
    const TNotizInfo* notiz = FindNotiz(DatumOderNull(Tag, Monat, Jahr));
    return notiz ? notiz->Text() : QString();
}

void TNotizen::FillCellPart(TMyGraphics& Graphics, const TGPRectF& InhRect, TDateTime Datum) const
{
    if (const TNotizInfo* notiz = FindNotiz(Datum))
        notiz->FillCellPart(Graphics, InhRect);
}

void TNotizen::PaintText(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& OutRect,
                         StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle, uint16_t Tag,
                         uint16_t Monat, uint16_t Jahr) const
{
    if (const TNotizInfo* notiz = FindNotiz(DatumOderNull(Tag, Monat, Jahr)))
        notiz->PaintText(Graphics, FontInfo, OutRect, AlignmentH, AlignmentV, Angle);
}

// --------------------------------------------------------------- pictures

TBildInfos* TTagBilder::GetBildInfo(uint16_t Tag, uint16_t Monat, uint16_t Jahr, uint16_t ZusTag) const
{
    // Falls back to day ZusTag of the same month and year. For example, 29 February in a non-leap
    // year encodes to no date, and a ZusTag of 28 then gives that day's picture.
    if (const TTagBildInfo* bild = FindBild(DatumOderNull(Tag, Monat, Jahr)))
        return &bild->BildInfo();
    if (ZusTag != 0)
        if (const TTagBildInfo* bild = FindBild(DatumOderNull(ZusTag, Monat, Jahr)))
            return &bild->BildInfo();
    return nullptr;
}
