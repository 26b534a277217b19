/*
 * Holds the per-content display settings of calendar day cells (22 items) and week calendar
 * columns (19 items) and streams them in a format that has grown over file versions. Each
 * TTagInhaltInfo keeps a content's place in the cell's unit grid, font overrides for the day kinds
 * normal, Saturday, Sunday and holiday, alignment, angle, four frame lines and four fills. The two
 * collections own fixed arrays of them and set their defaults. Reading branches on the global
 * DateiVersion and LayoutVersion, which must be set before Read, while writing always emits the
 * newest layout. SchriftFuerTag and the GetFillInfo methods pick a day kind's font and fill at
 * paint time.
 */
#include "calendar/tag_inhalte.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/sternzeichen.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_font_info.h"
#include "platform/vcl/string_list.h"

using Farbschema::ftFeiertag;
using Farbschema::ftNormal;
using Farbschema::ftSamstag;
using Farbschema::ftSonntag;

// Indexed by TTagInhalt value, so the entries must stay in the enum's order.
const std::array<const char*, TagInhaltCount> TagInhaltNamen = {
    "Komplettes Feld",       "Tagesdatum",          "Wochentage",          "Feiertage",
    "Sondertage",            "Persönliche Festtage", "Kalenderwoche",      "Tag des Jahres",
    "Mondphasen",            "Mondphasen mit Uhrzeit", "Mond: Auf-/Untergänge", "Sonne: Auf-/Untergänge",
    "Wiederkehr. Termine",   "Einzelne Termine",    "Sternzeichen",        "Notiz",
    "Bild",                  "Bild zu pers. Festtag", "Zyklische Termine", "Bild zu Feiertag",
    "Bild zu Sondertag",     "Namenstage",
};

// Indexed by TWKInhalt value, in that enum's order.
const std::array<const char*, WKInhaltCount> WKInhaltNamen = {
    "Komplettes Feld",       "Tagesdatum",          "Wochentage",          "Monat",
    "Feiertage",             "Sondertage",          "Persönliche Festtage", "Kalenderwoche",
    "Tag des Jahres",        "Mondphasen",          "Mondphasen mit Uhrzeit", "Mond: Auf-/Untergänge",
    "Sonne: Auf-/Untergänge", "Termine",            "Füllung am Samstag",  "Füllung am Sonntag",
    "Füllung an Feiertagen", "Zyklische Termine",   "Namenstage",
};

void FillTagInhalte(TStringList& Items)
{
    // Adds the names in TagInhaltReihenfolge order, so list position i stands for
    // TagInhaltReihenfolge[i], not for enum value i.
    for (const TTagInhalt inhalt : TagInhaltReihenfolge)
        Items.Add(QString::fromUtf8(TagInhaltNamen[inhalt]));
}

void FillWKInhalte(TStringList& Items)
{
    // Same for the week calendar, in WKInhaltReihenfolge order.
    for (const TWKInhalt inhalt : WKInhaltReihenfolge)
        Items.Add(QString::fromUtf8(WKInhaltNamen[inhalt]));
}

namespace {

// The largest unit index: a cell has at most 35 units per direction.
constexpr int32_t MaxEinheit = 34;
// Upper bounds for a frame's thickness and a font size as read from a file.
constexpr float MaxLinienDicke = 200;
constexpr float MaxSchriftGroesse = 1638;

// Reads a 64-bit value and keeps its low 32 bits as the ARGB colour Write stored as unsigned
// 32-bit.
ARGB LiesFarbe(TReader& Reader) { return ARGB(uint32_t(Reader.ReadInt64())); }

// A colour of the class library's form, as older files hold it.
ARGB LiesAlteFarbe(TReader& Reader) { return ColorToARGB(TColor(Reader.ReadInteger())); }

// Cell units run 0..34; any other value raises a read error.
int32_t LiesEinheit(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > MaxEinheit)
        RaiseReadError();
    return wert;
}

}  // namespace

// ------------------------------------------------------------- frame line

void TRahmenLinie::Assign(const TRahmenLinie& Source)
{
    FZeigen = Source.FZeigen;
    FDicke = Source.FDicke;
    FFarbe = Source.FFarbe;
}

void TRahmenLinie::Read(TReader& Reader)
{
    // The order shown flag, thickness, colour must match Write.
    FZeigen = Reader.ReadBoolean();
    FDicke = ReadSingleIn(Reader, 0, MaxLinienDicke);
    FFarbe = LiesFarbe(Reader);
}

void TRahmenLinie::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FZeigen);
    Writer.WriteFloat(FDicke);
    // Written as unsigned 32-bit, so LiesFarbe gets the full ARGB value back.
    Writer.WriteInteger(uint32_t(FFarbe));
}

// ------------------------------------------------------------------- fill

TTagFuellung::TTagFuellung(ARGB Color) : FFuellung(std::make_unique<TFillInfo>(Color, false, frtReadFirst)) {}

TTagFuellung::~TTagFuellung() = default;

// Copies the whole fill info into the existing object.
void TTagFuellung::Assign(const TTagFuellung& Source) { FFuellung->Copy(Source.FFuellung.get()); }

// The fill counts as used exactly when its fill info's DoFill flag is set.
bool TTagFuellung::Verwenden() const { return FFuellung->DoFill(); }

void TTagFuellung::SetVerwenden(bool Value) { FFuellung->SetDoFill(Value); }

void TTagFuellung::Read(TReader& Reader)
{
    // Version 13 and later store the full fill info.
    if (DateiVersion >= 13) {
        FFuellung->Read(Reader);
        return;
    }
    // Older files hold only a used flag and one class-library colour, which becomes a blending
    // fill of that colour; the used flag is applied after the new background is set.
    const bool verwenden = Reader.ReadBoolean();
    FFuellung->ChangeBGTo(MakeFill<TFillBlending>(LiesAlteFarbe(Reader)));
    FFuellung->SetDoFill(verwenden);
}

// Always writes the full form, which only the version 13 branch of Read reads back.
void TTagFuellung::Write(TWriter& Writer) const { FFuellung->Write(Writer); }

// -------------------------------------------------------- content settings

TTagInhaltInfo::TTagInhaltInfo()
    : FLinieLinks(std::make_unique<TRahmenLinie>()),
      FLinieOben(std::make_unique<TRahmenLinie>()),
      FLinieRechts(std::make_unique<TRahmenLinie>()),
      FLinieUnten(std::make_unique<TRahmenLinie>()),
      FFuellung{std::make_unique<TTagFuellung>(0xFFDCDCDC), std::make_unique<TTagFuellung>(0x10808000),
                std::make_unique<TTagFuellung>(0x10FF0000), std::make_unique<TTagFuellung>(0x10FF0000)}
{
}

TTagInhaltInfo::~TTagInhaltInfo() = default;

void TTagInhaltInfo::SetLage(bool Anzeigen, const TZellBereich& Zelle)
{
    // Short form: alignment, angle and frame lines stay as they are.
    FAnzeigen = Anzeigen;
    FZelle = Zelle;
}

void TTagInhaltInfo::SetLage(bool Anzeigen, const TZellBereich& Zelle, StringAlignment AlignH,
                             StringAlignment AlignV, int32_t Linien)
{
    SetLage(Anzeigen, Zelle);
    FAlignmentH = AlignH;
    FAlignmentV = AlignV;
    FAngle = 0;
    // Each frame line is shown when its bit is set in Linien: LinieLinks | LinieUnten shows left
    // and bottom and hides top and right.
    FLinieLinks->SetZeigen((Linien & ::LinieLinks) != 0);
    FLinieOben->SetZeigen((Linien & ::LinieOben) != 0);
    FLinieRechts->SetZeigen((Linien & ::LinieRechts) != 0);
    FLinieUnten->SetZeigen((Linien & ::LinieUnten) != 0);
}

void TTagInhaltInfo::Assign(const TTagInhaltInfo& Source)
{
    // Every stored setting is copied; frame lines and fills are copied into the existing objects.
    FAnzeigen = Source.FAnzeigen;
    FZelle = Source.FZelle;
    FSArtEigen = Source.FSArtEigen;
    FSArt = Source.FSArt;
    FSGroesseEigen = Source.FSGroesseEigen;
    FSGroesse = Source.FSGroesse;
    FSStyleEigen = Source.FSStyleEigen;
    FSStyle = Source.FSStyle;
    FSFarbeEigen = Source.FSFarbeEigen;
    FSFarbe = Source.FSFarbe;
    FAlignmentH = Source.FAlignmentH;
    FAlignmentV = Source.FAlignmentV;
    FAngle = Source.FAngle;
    FLinieLinks->Assign(*Source.FLinieLinks);
    FLinieOben->Assign(*Source.FLinieOben);
    FLinieRechts->Assign(*Source.FLinieRechts);
    FLinieUnten->Assign(*Source.FLinieUnten);
    for (size_t i = 0; i < Arten; ++i)
        FFuellung[i]->Assign(*Source.FFuellung[i]);
    FSternzeichen = Source.FSternzeichen;
    FKeinTerminText = Source.FKeinTerminText;
}

TFillInfo* TTagInhaltInfo::GetFuellung() const
{
    // Only the normal fill, and null when that fill is not in use.
    return FuellungNo().Verwenden() ? &FuellungNo().Fuellung() : nullptr;
}

void TTagInhaltInfo::SternZchnInclude(TSZAnzObjekt Objekt)
{
    // Objects beyond szaoZeitraum are ignored; Read and Write stream one flag for each object up
    // to it.
    if (Objekt <= szaoZeitraum)
        FSternzeichen.Include(Objekt);
}

void TTagInhaltInfo::SternZchnExclude(TSZAnzObjekt Objekt)
{
    if (Objekt <= szaoZeitraum)
        FSternzeichen.Exclude(Objekt);
}

void TTagInhaltInfo::SetEigeneFarbe(Farbschema::TFillType Art, ARGB Farbe)
{
    // Setting a colour also marks it as the item's own, so SchriftFuerTag applies it.
    FSFarbeEigen[Art] = true;
    FSFarbe[Art] = Farbe;
}

void TTagInhaltInfo::SetEigeneFarben(ARGB Normal, ARGB Samstag, ARGB Sonntag, ARGB Feiertag)
{
    SetEigeneFarbe(ftNormal, Normal);
    SetEigeneFarbe(ftSamstag, Samstag);
    SetEigeneFarbe(ftSonntag, Sonntag);
    SetEigeneFarbe(ftFeiertag, Feiertag);
}

bool TTagInhaltInfo::SchriftFuerTag(TGPFontInfo& FontInfo, int32_t NormWoTag, uint16_t Tag, uint16_t Monat,
                                    uint16_t Jahr, ARGB Farbe) const
{
    // Face and size overrides hold for every day kind; style and colour are applied per kind
    // below.
    if (FSArtEigen)
        FontInfo.SetName(FSArt);
    if (FSGroesseEigen)
        FontInfo.SetSize(FSGroesse);
    const auto nimm = [&](Farbschema::TFillType Art) {
        if (FSStyleEigen[Art])
            FontInfo.SetStyle(FSStyle[Art]);
        if (FSFarbeEigen[Art])
            FontInfo.SetColor(FSFarbe[Art]);
    };
    // Normal first, then at most one of holiday, Saturday or Sunday on top, each overriding only
    // what that kind sets.
    nimm(ftNormal);
    // The holiday lookup runs only when the item overrides the holiday colour or style; otherwise
    // a holiday falls through to the Saturday/Sunday test. E.g. NormWoTag 6 with an own Sunday
    // colour and no holiday overrides gets the Sunday colour.
    const bool hervorgehoben =
        (FSFarbeEigen[ftFeiertag] || FSStyleEigen[ftFeiertag]) && AktTagHervorheben(Tag, Monat, Jahr);
    if (hervorgehoben)
        nimm(ftFeiertag);
    else if (NormWoTag == 5)
        nimm(ftSamstag);
    else if (NormWoTag == 6)
        nimm(ftSonntag);
    // A nonzero Farbe from the caller beats every kind's colour.
    if (Farbe != 0)
        FontInfo.SetColor(Farbe);
    // True only when the holiday settings were applied.
    return hervorgehoben;
}

namespace {

// Older files store the horizontal alignment with far and centre swapped.
StringAlignment LiesAusrichtung(TReader& Reader, bool Horizontal)
{
    const int32_t wert = ReadOrdinal(Reader, 3);
    const bool neu = DateiVersion >= 13 && LayoutVersion >= 22;
    // Files before version 13, or with a layout version below 22, store a horizontal 1 for far: a
    // stored 1 becomes Far, any other nonzero value Center, and 0 stays Near. Vertical values are
    // taken as stored.
    if (neu || !Horizontal || wert == 0)
        return StringAlignment(wert);
    return wert == 1 ? StringAlignmentFar : StringAlignmentCenter;
}

}  // namespace

void TTagInhaltInfo::Read(TReader& Reader)
{
    // Version 13 and later hold float size and angle and 32-bit colours; older files hold integers
    // and class-library colours.
    const bool neu = DateiVersion >= 13;
    FAnzeigen = Reader.ReadBoolean();
    // Each edge of the cell range is checked to 0..34.
    FZelle.Left = LiesEinheit(Reader);
    FZelle.Top = LiesEinheit(Reader);
    FZelle.Right = LiesEinheit(Reader);
    FZelle.Bottom = LiesEinheit(Reader);
    FSArtEigen = Reader.ReadBoolean();
    FSArt = Reader.ReadString();
    FSGroesseEigen = Reader.ReadBoolean();
    if (neu)
        FSGroesse = ReadSingleIn(Reader, 0, MaxSchriftGroesse);
    else {
        // The old integer size, checked against the same 0..1638 range.
        const int32_t groesse = Reader.ReadInteger();
        if (groesse < 0 || groesse > MaxSchriftGroesse)
            RaiseReadError();
        FSGroesse = float(groesse);
    }
    for (size_t i = 0; i < Arten; ++i) {
        FSStyleEigen[i] = Reader.ReadBoolean();
        FSStyle[i] = ReadFontStyleFlags(Reader);
    }
    for (size_t i = 0; i < Arten; ++i) {
        FSFarbeEigen[i] = Reader.ReadBoolean();
        FSFarbe[i] = neu ? LiesFarbe(Reader) : LiesAlteFarbe(Reader);
    }
    FAlignmentH = LiesAusrichtung(Reader, true);
    FAlignmentV = LiesAusrichtung(Reader, false);
    FAngle = neu ? ReadFiniteSingle(Reader) : float(Reader.ReadInteger());
    FLinieLinks->Read(Reader);
    FLinieOben->Read(Reader);
    FLinieRechts->Read(Reader);
    FLinieUnten->Read(Reader);
    for (const auto& fuellung : FFuellung)
        fuellung->Read(Reader);
    // Cleared first, so files before version 8, which hold no zodiac flags, end with an empty set
    // instead of the constructor's default.
    FSternzeichen = TSZAnzeige();
    // One flag per object from 0 to szaoZeitraum, in order.
    if (DateiVersion >= 8)
        for (int32_t i = 0; i <= szaoZeitraum; ++i)
            if (Reader.ReadBoolean())
                SternZchnInclude(TSZAnzObjekt(i));
    // Files before version 10 read nothing here and get false.
    FKeinTerminText = DateiVersion >= 10 && Reader.ReadBoolean();
}

void TTagInhaltInfo::Write(TWriter& Writer) const
{
    // Always the newest layout: float size and angle, 32-bit colours, zodiac flags and the
    // no-appointment-text flag; alignments are written as stored.
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteInteger(FZelle.Left);
    Writer.WriteInteger(FZelle.Top);
    Writer.WriteInteger(FZelle.Right);
    Writer.WriteInteger(FZelle.Bottom);
    Writer.WriteBoolean(FSArtEigen);
    Writer.WriteString(FSArt);
    Writer.WriteBoolean(FSGroesseEigen);
    Writer.WriteFloat(FSGroesse);
    for (size_t i = 0; i < Arten; ++i) {
        Writer.WriteBoolean(FSStyleEigen[i]);
        WriteFontStyleFlags(Writer, FSStyle[i]);
    }
    for (size_t i = 0; i < Arten; ++i) {
        Writer.WriteBoolean(FSFarbeEigen[i]);
        Writer.WriteInteger(uint32_t(FSFarbe[i]));
    }
    Writer.WriteInteger(int32_t(FAlignmentH));
    Writer.WriteInteger(int32_t(FAlignmentV));
    Writer.WriteFloat(FAngle);
    FLinieLinks->Write(Writer);
    FLinieOben->Write(Writer);
    FLinieRechts->Write(Writer);
    FLinieUnten->Write(Writer);
    for (const auto& fuellung : FFuellung)
        fuellung->Write(Writer);
    for (int32_t i = 0; i <= szaoZeitraum; ++i)
        Writer.WriteBoolean(SternZchnContains(TSZAnzObjekt(i)));
    Writer.WriteBoolean(FKeinTerminText);
}

// ---------------------------------------------------- calendar object's 22

TTagInhaltInfos::TTagInhaltInfos()
{
    // All items exist before the defaults below are set through Items.
    for (auto& info : FInfos)
        info = std::make_unique<TTagInhaltInfo>();
    // Date and weekday get own colours for all four day kinds.
    Items(tiDatum).SetEigeneFarben(0xFF0000FF, 0xFF808000, 0xFFFF0000, 0xFFFF0000);
    Items(tiWoTag).SetEigeneFarben(0xFF0000FF, 0xFF808000, 0xFFFF0000, 0xFFFF0000);
    Items(tiFeiertag).SetEigeneFarbe(ftNormal, 0xFFFFA500);
    Items(tiMPhasen).SetSArtEigen(true);
    // Moon phases switch to the program's symbol font.
    Items(tiMPhasen).SetSArt(QString::fromLatin1(ProgrammSymbolFont));
    Items(tiMPhasen).SetEigeneFarbe(ftNormal, 0xFF000000);
    Items(tiWTermin).SetEigeneFarbe(ftNormal, 0xFF000000);
    Items(tiETermin).SetSFarbe(ftNormal, 0xFF000000);
    // Only the background colour is set; whether this fill is used stays as constructed.
    Items(tiETermin).FuellungNo().Fuellung().SetBGColor(0xFFFFE4C4);
    Items(tiSZeichen).SetEigeneFarbe(ftNormal, 0xFF000000);
    Items(tiSZeichen).SetAlignmentH(StringAlignmentNear);
    // The zodiac item shows its symbol by default.
    Items(tiSZeichen).SternZchnInclude(szaoSymbol);
    Items(tiNotiz).SetEigeneFarbe(ftNormal, 0xFF0000FF);
    Items(tiNotiz).FuellungNo().Fuellung().SetBGColor(0xFFADD8E6);
}

TTagInhaltInfos::~TTagInhaltInfos() = default;

void TTagInhaltInfos::Assign(const TTagInhaltInfos& Source)
{
    // Copies item by item into the existing objects.
    for (size_t i = 0; i < FInfos.size(); ++i)
        FInfos[i]->Assign(*Source.FInfos[i]);
}

Farbschema::TFillType TTagInhaltInfos::GetFillType(int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                       bool Feiertage)
{
    // Holiday wins over Saturday and Sunday: a holiday on NormWoTag 5 gives ftFeiertag when
    // Feiertage is true, and ftSamstag otherwise.
    if (Feiertage && AktTagHervorheben(Tag, Monat, Jahr))
        return ftFeiertag;
    if (NormWoTag == 5)
        return ftSamstag;
    if (NormWoTag == 6)
        return ftSonntag;
    return ftNormal;
}

TFillInfo* TTagInhaltInfos::GetFillInfo(Farbschema::TFillType FillType, TTagInhalt Inhalt, bool NurNormal) const
{
    const TTagInhaltInfo& info = Items(Inhalt);
    // A kind's own fill is taken only when it is in use; otherwise the normal fill if used, else
    // null.
    if (!NurNormal && FillType != ftNormal && info.Fuellung(FillType).Verwenden())
        return &info.Fuellung(FillType).Fuellung();
    return info.GetFuellung();
}

TFillInfo* TTagInhaltInfos::GetFillInfo(int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                        TTagInhalt Inhalt, bool NurNormal) const
{
    if (NurNormal)
        return Items(Inhalt).GetFuellung();
    // The holiday check is enabled by the item's holiday fill being in use, so with that fill off
    // a holiday Sunday falls back to the Sunday fill.
    const Farbschema::TFillType art = GetFillType(NormWoTag, Tag, Monat, Jahr, Items(Inhalt).FuellungFe().Verwenden());
    return GetFillInfo(art, Inhalt, false);
}

namespace {

// The items a file version holds: the first Anzahl, and for file versions
// 8 and 9 the zodiac item after them.
int32_t TagInhalteInDatei(int32_t Version)
{
    // Each later file version added items in the enum's order, e.g. version 12 reads items 0
    // through tiSZeichen.
    if (Version < 6)
        return tiSAufUnter + 1;
    if (Version < 10)
        return tiWTermin + 1;
    if (Version < 13)
        return tiSZeichen + 1;
    if (Version < 14)
        return tiFesttagBild + 1;
    if (Version < 17)
        return tiZTermin + 1;
    if (Version < 22)
        return tiSonderBild + 1;
    return TagInhaltCount;
}

}  // namespace

void TTagInhaltInfos::Read(TReader& Reader)
{
    // Items a file does not hold keep whatever settings they already have.
    const int32_t anzahl = TagInhalteInDatei(DateiVersion);
    for (int32_t i = 0; i < anzahl; ++i)
        FInfos[size_t(i)]->Read(Reader);
    // Versions 8 and 9 stored the zodiac item after tiWTermin, out of enum order, so it is read
    // separately.
    if (DateiVersion == 8 || DateiVersion == 9)
        Items(tiSZeichen).Read(Reader);
}

void TTagInhaltInfos::Write(TWriter& Writer) const
{
    // All 22 items, matching the newest version's count in Read.
    for (const auto& info : FInfos)
        info->Write(Writer);
}

// ------------------------------------------------------- week calendar's 19

TWKInhaltInfos::TWKInhaltInfos()
{
    for (auto& info : FInfos)
        info = std::make_unique<TTagInhaltInfo>();
    Items(wkiDatum).SetEigeneFarben(0xFF0000FF, 0xFF808000, 0xFFFF0000, 0xFFFF0000);
    Items(wkiWoTag).SetEigeneFarben(0xFF0000FF, 0xFF808000, 0xFFFF0000, 0xFFFF0000);
    Items(wkiFeiertag).SetEigeneFarbe(ftNormal, 0xFFFFA500);
    Items(wkiMPhasen).SetSArtEigen(true);
    Items(wkiMPhasen).SetSArt(QString::fromLatin1(ProgrammSymbolFont));
    Items(wkiMPhasen).SetEigeneFarbe(ftNormal, 0xFF000000);
    // Sets the fill of the given day kind in the given item and turns it on.
    const auto tagesFuellung = [this](TWKInhalt Inhalt, Farbschema::TFillType Art, ARGB Farbe) {
        TTagFuellung& fuellung = Items(Inhalt).Fuellung(Art);
        fuellung.Fuellung().SetBGColor(Farbe);
        fuellung.SetVerwenden(true);
    };
    // The three week fill items each carry their colour in their own day kind's fill.
    tagesFuellung(wkiFuellungSa, ftSamstag, 0x40808000);
    tagesFuellung(wkiFuellungSo, ftSonntag, 0x40FF0000);
    tagesFuellung(wkiFuellungFe, ftFeiertag, 0x40FFA500);
}

TWKInhaltInfos::~TWKInhaltInfos() = default;

void TWKInhaltInfos::Assign(const TWKInhaltInfos& Source)
{
    for (size_t i = 0; i < FInfos.size(); ++i)
        FInfos[i]->Assign(*Source.FInfos[i]);
}

void TWKInhaltInfos::Read(TReader& Reader)
{
    // Before version 14 the file holds the items through wkiFuellungFe, before 22 those through
    // wkiZTermine, and after that all 19; items not in the file keep their settings.
    const int32_t anzahl = DateiVersion < 14 ? wkiFuellungFe + 1 : DateiVersion < 22 ? wkiZTermine + 1 : WKInhaltCount;
    for (int32_t i = 0; i < anzahl; ++i)
        FInfos[size_t(i)]->Read(Reader);
}

void TWKInhaltInfos::Write(TWriter& Writer) const
{
    // All 19 items, in the newest layout.
    for (const auto& info : FInfos)
        info->Write(Writer);
}
