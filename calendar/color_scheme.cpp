/*
 * Holds per-month fill and text colours for calendar cells, and flags that decide which of them
 * replace the calendar objects' own colours. TColorScheme owns twelve TMonthColors. Each of those
 * owns eight TColorInfo records (whole cells, four day kinds, empty cells, header cells, month
 * name), and each record owns its TFillInfo. Copies are deep, and Assign copies into the existing
 * objects. Drawing code asks through the Fill* and Text* methods, which all pass through Aktiv, so
 * nothing is painted or overridden unless the scheme is in use and the month is 1..12. Read and
 * Write stream the same fields in the same order, and DoExport/DoImport wrap that record in a
 * header that import checks before touching the scheme.
 */
#include "calendar/color_scheme.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "base/safe_file.h"
#include "calendar_data/feiertage_helper.h"
#include "decoration/fill_info.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <algorithm>

namespace Farbschema {

// Indexed by month minus one; the default constructor and both Reset overloads derive each month's
// colours from its entry.
const std::array<ARGB, 12> StandardMonatsFarben = {
    0xFF8FF3FF, 0xFFA7CAFF, 0xFFFFB1FC, 0xFFFFEC83, 0xFFEFFF99, 0xFFDBFF8D,
    0xFF79FF79, 0xFFFFDF93, 0xFFFFC389, 0xFFFFA767, 0xFFFFB847, 0xFFBEB3FF,
};

namespace {

constexpr ARGB Schwarz = 0xFF000000;

// Written first by DoExport and compared by DoImport; a file that does not start with it is
// rejected with SKeinFarbschema.
const char* const SchemaMagic = "@@@ZKZK@@@";
// Written after the magic; DoImport refuses any file whose format is higher than this.
constexpr int32_t SchemaFormat = 1;
// The fill of empty cells in a fresh or reset month.
constexpr ARGB Weiss = 0xFFFFFFFF;

// The fill shift of each day kind.
constexpr std::array<int32_t, FillTypeCount> TagesVerschiebung = {50, 25, 10, 10};

}  // namespace

// Each channel is shifted as a signed int and clamped, and the alpha byte of Color is dropped.
// With Delta 50, a channel of 240 gives 255, not 290. With Delta -80, a channel of 48 gives 0.
ARGB ShiftColor(ARGB Color, int32_t Delta)
{
    const auto channel = [&](int Shift) {
        return uint32_t(std::clamp(int32_t((Color >> Shift) & 0xFF) + Delta, 0, 255)) << Shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// -------------------------------------------------------------- colour info

TColorInfo::TColorInfo(ARGB FillColor, ARGB TextColor)
    : FFillInfo(std::make_unique<TFillInfo>(FillColor, true, frtReadFirst)), FTextColor(TextColor)
{
}

// Gives the copy its own TFillInfo built from the source's, so a later change to one record's fill
// does not reach the other.
TColorInfo::TColorInfo(const TColorInfo& Source)
    : FFillInfo(std::make_unique<TFillInfo>(*Source.FFillInfo)), FTextColor(Source.FTextColor)
{
}

TColorInfo::~TColorInfo() = default;

// Copies into the existing TFillInfo instead of replacing it, so references already handed out by
// FillInfo() stay valid across an Assign.
void TColorInfo::Assign(const TColorInfo& Source)
{
    FFillInfo->Copy(Source.FFillInfo.get());
    FTextColor = Source.FTextColor;
}

void TColorInfo::Reset(ARGB FillColor, ARGB TextColor)
{
    FFillInfo->ChangeBGTo(MakeFill<TFillBlending>(FillColor));
    FTextColor = TextColor;
}

void TColorInfo::UpdateUsedResources() { FFillInfo->UpdateUsedStruktur(); }

// Must mirror Write: the fill record first, then the text colour.
void TColorInfo::Read(TReader& Reader)
{
    FFillInfo->Read(Reader);
    FTextColor = ARGB(uint32_t(Reader.ReadInt64()));
}

void TColorInfo::Write(TWriter& Writer) const
{
    FFillInfo->Write(Writer);
    Writer.WriteInteger(uint32_t(FTextColor));
}

// ------------------------------------------------------------ month colours

TMonthColors::TMonthColors(ARGB FillColor, ARGB TextColor)
    : FKomplett(std::make_unique<TColorInfo>(FillColor, TextColor)),
      FLeereZellen(std::make_unique<TColorInfo>(Weiss, TextColor)),
      FKopfZellen(std::make_unique<TColorInfo>(FillColor, TextColor)),
      FMonatsName(std::make_unique<TColorInfo>(FillColor, ShiftColor(FillColor, -80)))
{
    // Each day kind gets the month colour lightened by its TagesVerschiebung entry. For a channel
    // of 128 that is 178 for normal days, 153 for Saturdays and 138 for Sundays and holidays. The
    // month name's text is the colour darkened by 80.
    for (int t = 0; t < FillTypeCount; ++t)
        FTagesZellen[size_t(t)] = std::make_unique<TColorInfo>(ShiftColor(FillColor, TagesVerschiebung[size_t(t)]), TextColor);
}

TMonthColors::TMonthColors(const TMonthColors& Source)
    : FKomplett(std::make_unique<TColorInfo>(*Source.FKomplett)),
      FLeereZellen(std::make_unique<TColorInfo>(*Source.FLeereZellen)),
      FKopfZellen(std::make_unique<TColorInfo>(*Source.FKopfZellen)),
      FMonatsName(std::make_unique<TColorInfo>(*Source.FMonatsName))
{
    for (size_t t = 0; t < FTagesZellen.size(); ++t)
        FTagesZellen[t] = std::make_unique<TColorInfo>(*Source.FTagesZellen[t]);
}

TMonthColors::~TMonthColors() = default;

// Fixes the order of the eight records. Read and Write both go through it, so reordering it
// changes the file layout and breaks reading files written before.
template <typename F>
void TMonthColors::ForEach(F&& Action) const
{
    Action(*FKomplett);
    for (const auto& info : FTagesZellen)
        Action(*info);
    Action(*FLeereZellen);
    Action(*FKopfZellen);
    Action(*FMonatsName);
}

void TMonthColors::Assign(const TMonthColors& Source)
{
    FKomplett->Assign(*Source.FKomplett);
    for (size_t t = 0; t < FTagesZellen.size(); ++t)
        FTagesZellen[t]->Assign(*Source.FTagesZellen[t]);
    FLeereZellen->Assign(*Source.FLeereZellen);
    FKopfZellen->Assign(*Source.FKopfZellen);
    FMonatsName->Assign(*Source.FMonatsName);
}

// Unlike the constructor, every text colour becomes black here, except the month name's, which is
// again the fill darkened by 80.
void TMonthColors::Reset(ARGB FillColor)
{
    FKomplett->Reset(FillColor, Schwarz);
    for (size_t t = 0; t < FTagesZellen.size(); ++t)
        FTagesZellen[t]->Reset(ShiftColor(FillColor, TagesVerschiebung[t]), Schwarz);
    FLeereZellen->Reset(Weiss, Schwarz);
    FKopfZellen->Reset(FillColor, Schwarz);
    FMonatsName->Reset(FillColor, ShiftColor(FillColor, -80));
}

void TMonthColors::UpdateUsedResources()
{
    ForEach([](TColorInfo& Info) { Info.UpdateUsedResources(); });
}

void TMonthColors::Read(TReader& Reader)
{
    ForEach([&](TColorInfo& Info) { Info.Read(Reader); });
}

void TMonthColors::Write(TWriter& Writer) const
{
    ForEach([&](TColorInfo& Info) { Info.Write(Writer); });
}

TFillInfo& TMonthColors::FillKomplett() const { return FKomplett->FillInfo(); }
// FillType indexes the four-entry array unchecked, so it must be one of the four kinds.
TFillInfo& TMonthColors::FillTagesZelle(TFillType FillType) const { return FTagesZellen[FillType]->FillInfo(); }
TFillInfo& TMonthColors::FillLeereZellen() const { return FLeereZellen->FillInfo(); }
TFillInfo& TMonthColors::FillKopfZellen() const { return FKopfZellen->FillInfo(); }
TFillInfo& TMonthColors::FillMonatsName() const { return FMonatsName->FillInfo(); }

// ------------------------------------------------------------- colour scheme

TColorScheme::TColorScheme()
{
    // StandardMonatsFarben[m] belongs to month m + 1; FUseScheme keeps its member default, false.
    for (size_t m = 0; m < FMonthColors.size(); ++m)
        FMonthColors[m] = std::make_unique<TMonthColors>(StandardMonatsFarben[m], Schwarz);
    // Overrides the all-false member defaults of the day-kind flags: by default all four day kinds
    // are filled and coloured.
    ResetFlags();
}

TColorScheme::TColorScheme(const TColorScheme& Source)
{
    for (size_t m = 0; m < FMonthColors.size(); ++m)
        FMonthColors[m] = std::make_unique<TMonthColors>(*Source.FMonthColors[m]);
    // The months copied just above are copied again by Assign, which also takes FUseScheme and
    // every flag from Source.
    Assign(Source);
}

TColorScheme::~TColorScheme() = default;

void TColorScheme::ResetFlags()
{
    FUseKomplFill = false;
    FUseKomplText = false;
    FUseTagesFill.fill(true);
    FUseTagesText.fill(true);
    FUseLeereZFill = false;
    FUseLeereZText = false;
    FUseKopfZFill = true;
    FUseKopfZText = true;
    FUseMonatsNFill = false;
    FUseMonatsNText = true;
}

void TColorScheme::Assign(const TColorScheme& Source)
{
    FUseScheme = Source.FUseScheme;
    for (size_t m = 0; m < FMonthColors.size(); ++m)
        FMonthColors[m]->Assign(*Source.FMonthColors[m]);
    FUseKomplFill = Source.FUseKomplFill;
    FUseKomplText = Source.FUseKomplText;
    FUseTagesFill = Source.FUseTagesFill;
    FUseTagesText = Source.FUseTagesText;
    FUseLeereZFill = Source.FUseLeereZFill;
    FUseLeereZText = Source.FUseLeereZText;
    FUseKopfZFill = Source.FUseKopfZFill;
    FUseKopfZText = Source.FUseKopfZText;
    FUseMonatsNFill = Source.FUseMonatsNFill;
    FUseMonatsNText = Source.FUseMonatsNText;
}

void TColorScheme::Reset()
{
    for (size_t m = 0; m < FMonthColors.size(); ++m)
        FMonthColors[m]->Reset(StandardMonatsFarben[m]);
    ResetFlags();
}

void TColorScheme::Reset(int32_t Monat)
{
    // Months outside 1..12 are ignored.
    if (Monat >= 1 && Monat <= 12)
        FMonthColors[size_t(Monat - 1)]->Reset(StandardMonatsFarben[size_t(Monat - 1)]);
}

void TColorScheme::UpdateUsedResources()
{
    // With the scheme off nothing is reported; otherwise, per month, only the fills whose flag is
    // set.
    if (!FUseScheme)
        return;
    for (const auto& month : FMonthColors) {
        if (FUseKomplFill)
            month->Komplett().UpdateUsedResources();
        for (int t = 0; t < FillTypeCount; ++t)
            if (FUseTagesFill[size_t(t)])
                month->TagesZellen(TFillType(t)).UpdateUsedResources();
        if (FUseLeereZFill)
            month->LeereZellen().UpdateUsedResources();
        if (FUseKopfZFill)
            month->KopfZellen().UpdateUsedResources();
        if (FUseMonatsNFill)
            month->MonatsName().UpdateUsedResources();
    }
}

// The field order must match Write exactly. The day-kind flags come as fill/text pairs per kind,
// not as two blocks.
void TColorScheme::Read(TReader& Reader)
{
    FUseScheme = Reader.ReadBoolean();
    for (const auto& month : FMonthColors)
        month->Read(Reader);
    FUseKomplFill = Reader.ReadBoolean();
    FUseKomplText = Reader.ReadBoolean();
    for (size_t t = 0; t < FUseTagesFill.size(); ++t) {
        FUseTagesFill[t] = Reader.ReadBoolean();
        FUseTagesText[t] = Reader.ReadBoolean();
    }
    FUseLeereZFill = Reader.ReadBoolean();
    FUseLeereZText = Reader.ReadBoolean();
    FUseKopfZFill = Reader.ReadBoolean();
    FUseKopfZText = Reader.ReadBoolean();
    FUseMonatsNFill = Reader.ReadBoolean();
    FUseMonatsNText = Reader.ReadBoolean();
}

void TColorScheme::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FUseScheme);
    for (const auto& month : FMonthColors)
        month->Write(Writer);
    Writer.WriteBoolean(FUseKomplFill);
    Writer.WriteBoolean(FUseKomplText);
    for (size_t t = 0; t < FUseTagesFill.size(); ++t) {
        Writer.WriteBoolean(FUseTagesFill[t]);
        Writer.WriteBoolean(FUseTagesText[t]);
    }
    Writer.WriteBoolean(FUseLeereZFill);
    Writer.WriteBoolean(FUseLeereZText);
    Writer.WriteBoolean(FUseKopfZFill);
    Writer.WriteBoolean(FUseKopfZText);
    Writer.WriteBoolean(FUseMonatsNFill);
    Writer.WriteBoolean(FUseMonatsNText);
}

const TMonthColors* TColorScheme::Aktiv(int32_t Monat) const
{
    // Every Fill*, Text* and MustFillLeereZellen call goes through this guard, which also keeps
    // Monat - 1 inside the twelve-entry array.
    if (!FUseScheme || Monat < 1 || Monat > 12)
        return nullptr;
    return FMonthColors[size_t(Monat - 1)].get();
}

TFillType TColorScheme::TagesZellenTyp(int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                       bool ImMonat) const
{
    // A day counts as a holiday only when it lies in the drawn month, the holiday fill flag is on
    // and AktTagHervorheben reports it; the holiday text flag plays no part. A highlighted
    // Saturday with the holiday fill flag off is therefore ftSamstag.
    if (ImMonat && FUseTagesFill[ftFeiertag] && AktTagHervorheben(Tag, Monat, Jahr))
        return ftFeiertag;
    if (NormWoTag == 5)
        return ftSamstag;
    if (NormWoTag == 6)
        return ftSonntag;
    return ftNormal;
}

namespace {

// The shared body of the four whole-area fills. Fuellung picks which TMonthColors fill is painted.
// A null Farben (scheme off or month out of range) or a cleared flag paints nothing.
void FuelleWenn(const TMonthColors* Farben, bool Verwenden, TFillInfo& (TMonthColors::*Fuellung)() const,
                TMyGraphics& Graphics, const TGPRectF& FillRect)
{
    if (Farben && Verwenden)
        (Farben->*Fuellung)().Fill(Graphics, FillRect, false);
}

}  // namespace

void TColorScheme::FillKomplett(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const
{
    FuelleWenn(Aktiv(Monat), FUseKomplFill, &TMonthColors::FillKomplett, Graphics, FillRect);
}

void TColorScheme::FillLeereZellen(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const
{
    FuelleWenn(Aktiv(Monat), FUseLeereZFill, &TMonthColors::FillLeereZellen, Graphics, FillRect);
}

void TColorScheme::FillKopfZellen(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const
{
    FuelleWenn(Aktiv(Monat), FUseKopfZFill, &TMonthColors::FillKopfZellen, Graphics, FillRect);
}

void TColorScheme::FillMonatsName(TMyGraphics& Graphics, const TGPRectF& FillRect, int32_t Monat) const
{
    FuelleWenn(Aktiv(Monat), FUseMonatsNFill, &TMonthColors::FillMonatsName, Graphics, FillRect);
}

TFillInfo* TColorScheme::FillTagesZelle(TDateTime Datum, int32_t NormWoTag, uint16_t Tag, uint16_t Monat,
                                        uint16_t Jahr) const
{
    const TMonthColors* farben = Aktiv(Monat);
    if (!farben)
        return nullptr;
    uint16_t j = 0, m = 0, t = 0;
    // Only the month of Datum is used. ImMonat holds when it equals Monat, so a date of another
    // month is never typed as a holiday here, though it can still be a Saturday or Sunday.
    DecodeDate(Datum, j, m, t);
    const TFillType art = TagesZellenTyp(NormWoTag, Tag, Monat, Jahr, m == Monat);
    // When the holiday fill is off, TagesZellenTyp has already fallen back to the weekday kind,
    // and that kind's fill flag decides here.
    return FUseTagesFill[art] ? &farben->FillTagesZelle(art) : nullptr;
}

bool TColorScheme::MustFillLeereZellen(int32_t Monat) const { return Aktiv(Monat) && FUseLeereZFill; }

ARGB TColorScheme::TextTagesZelle(int32_t Monat, int32_t NormWoTag, bool Feiertag) const
{
    const TMonthColors* farben = Aktiv(Monat);
    if (!farben)
        return 0;
    // The kind comes from Feiertag and NormWoTag alone, without the in-month test and
    // AktTagHervorheben that TagesZellenTyp applies.
    const TFillType art = Feiertag ? ftFeiertag : NormWoTag == 5 ? ftSamstag : NormWoTag == 6 ? ftSonntag : ftNormal;
    return FUseTagesText[art] ? farben->TextTagesZelle(art) : 0;
}

ARGB TColorScheme::TextKopfZellen(int32_t Monat) const
{
    const TMonthColors* farben = Aktiv(Monat);
    return farben && FUseKopfZText ? farben->TextKopfZellen() : 0;
}

ARGB TColorScheme::TextMonatsName(int32_t Monat) const
{
    const TMonthColors* farben = Aktiv(Monat);
    return farben && FUseMonatsNText ? farben->TextMonatsName() : 0;
}

// -------------------------------------------------------- colour-scheme file

void TColorScheme::DoExport(const QString& Filename) const
{
    TMemoryStream stream;
    {
        // The writer lives in its own block, so it is done with the stream before the stream's
        // bytes go to SpeichereDateiSicher.
        TWriter writer(stream, 4096);
        // The header order (magic, format, file version) must match what DoImport reads.
        writer.WriteString(QString::fromLatin1(SchemaMagic));
        writer.WriteInteger(SchemaFormat);
        writer.WriteInteger(NewestDateiVersion);
        Write(writer);
    }
    SpeichereDateiSicher(Filename, stream.Bytes());
}

bool TColorScheme::DoImport(const QString& Filename, QString& ErrorMsg)
{
    // Opened outside the try, so a failure to open the file is not turned into ErrorMsg.
    TFileStream stream(Filename, fmOpenRead);
    try {
        TReader reader(stream, 4096);
        if (reader.ReadString() != QLatin1String(SchemaMagic)) {
            ErrorMsg = QString::fromUtf8(SKeinFarbschema);
            return false;
        }
        const int32_t format = reader.ReadInteger();
        const int32_t dateiVersion = reader.ReadInteger();
        // Files of an equal or older format and file version are read; only newer ones are
        // refused.
        if (format > SchemaFormat || dateiVersion > NewestDateiVersion) {
            ErrorMsg = QString::fromUtf8(SNeueresFarbschema);
            return false;
        }
        // Read into a copy, so that a damaged file changes nothing.
        TColorScheme gelesen(*this);
        {
            // The scope object lives only around the Read call and is built from the file's
            // version.
            TLayoutVersionScope version(LayoutVersion, dateiVersion);
            gelesen.Read(reader);
        }
        // Reached only after the whole record was read. An Exception thrown inside Read leaves
        // *this as it was, since only the local copy was changed.
        Assign(gelesen);
        return true;
    } catch (const Exception& E) {
        ErrorMsg = E.Message();
        return false;
    }
}

}  // namespace Farbschema
