/*
 * Keeps the twelve zodiac signs and the symbol settings as globals, finds the sign of a date, and
 * maps signs to symbol characters and brushes. It reads and writes the settings both as a file of
 * their own and as a block inside print files. InitSternzeichen must run before the sign lookups
 * and readers, since they dereference the entries of Sternzeichen; DoneSternzeichen frees them.
 * Reading happens in two stages: LeseKopf and LeseZeichen fill a TEinstellungen, and only after
 * each value is read and checked do UebernimmKopf and UebernimmZeichen copy it into the globals.
 * SchreibeEinstellungen writes the same fields in the order those readers expect.
 */
#include "calendar_data/sternzeichen.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "calendar_data/kalender_dateien.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/symbol_fonts.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

// Entry m - 1 is the sign whose range ends in month m; SternzeichenVonTag relies on this order.
std::array<std::unique_ptr<TSternzeichen>, SternzeichenAnzahl> Sternzeichen;
QString SZSymbolFont;
QString SZSymbole;
int32_t SZStart = SZStandardStart;
int32_t SZVersion = 0;
// The default name, giving the file "Standard.dzksz" in the data folder.
QString SZeichenDatei = QStringLiteral("Standard");

namespace {

// The first string of a settings file; a file that starts with anything else is not read. Print
// blocks carry no magic string.
constexpr const char* Magic = "@DZKSZ@";
// LeseSternzeichen reads the signs only for a version above 0.
constexpr int32_t DateiVersion = 1;
constexpr int32_t BlockVersion = 1;

struct TStandardZeichen {
    const char* Name;
    uint16_t VonTag, VonMonat, BisTag, BisMonat;
    TColor Farbe;
};

// Rows are in month-end order, matching Sternzeichen: Steinbock (22.12 to 20.1) ends in January,
// so it is row 0 and gets szIndex 1.
constexpr std::array<TStandardZeichen, SternzeichenAnzahl> StandardZeichen{{
    {"Steinbock", 22, 12, 20, 1, 0xF5F5F5},
    {"Wassermann", 21, 1, 19, 2, 0xEEEEAF},
    {"Fische", 20, 2, 20, 3, 0xD8BFD8},
    {"Widder", 21, 3, 20, 4, 0xD2FAFA},
    {"Stier", 21, 4, 20, 5, 0x8CE6F0},
    {"Zwillinge", 21, 5, 21, 6, 0x98FB98},
    {"Krebs", 22, 6, 22, 7, 0xE1E4FF},
    {"Löwe", 23, 7, 23, 8, 0xAAE8EE},
    {"Jungfrau", 24, 8, 23, 9, 0xD7EBFA},
    {"Waage", 24, 9, 23, 10, 0xE6E0B0},
    {"Skorpion", 24, 10, 22, 11, 0xB9DAFF},
    {"Schütze", 23, 11, 21, 12, 0xFAE6E6},
}};


// What a settings file or print block holds, read whole before it replaces
// the settings in memory.
struct TEinstellungen {
    struct TZeichen {
        QString Bezeichnung;
        TColor FuellFarbe = 0;
        int32_t FuellMuster = 0;
        bool Anzeigen = true;
    };
    QString SymbolFont;
    QString Symbole;
    int32_t Start = SZStandardStart;
    std::array<TZeichen, SternzeichenAnzahl> Zeichen;
};

void LeseKopf(TReader& Reader, TEinstellungen& E)
{
    E.SymbolFont = Reader.ReadString();
    E.Symbole = Reader.ReadString();
    E.Start = Reader.ReadInteger();
    // A start sign outside 1..12 marks the data as damaged, and RaiseReadError is called before
    // anything reaches the globals.
    if (E.Start < 1 || E.Start > SternzeichenAnzahl)
        RaiseReadError();
}

void LeseZeichen(TReader& Reader, TEinstellungen& E)
{
    // Exactly twelve records in Sternzeichen order, with no count stored, so the writer must
    // produce the same number.
    for (TEinstellungen::TZeichen& z : E.Zeichen) {
        z.Bezeichnung = Reader.ReadString();
        z.FuellFarbe = Reader.ReadInteger();
        z.FuellMuster = Reader.ReadInteger();
        // Styles beyond 7 (the diagonal cross) are rejected, so SternzeichenBrush only receives a
        // known brush style.
        if (z.FuellMuster < 0 || z.FuellMuster > SZMaxFuellMuster)
            RaiseReadError();
        z.Anzeigen = Reader.ReadBoolean();
    }
}

void UebernimmKopf(const TEinstellungen& E)
{
    SZSymbolFont = E.SymbolFont;
    SZSymbole = E.Symbole;
    SZStart = E.Start;
}

void UebernimmZeichen(const TEinstellungen& E)
{
    for (int i = 0; i < SternzeichenAnzahl; ++i) {
        // Dereferences each entry, so InitSternzeichen must have run; the fixed name, dates and
        // index stay as they are.
        TSternzeichen& s = *Sternzeichen[i];
        s.szBezeichnung = E.Zeichen[i].Bezeichnung;
        s.szFuellFarbe = E.Zeichen[i].FuellFarbe;
        s.szFuellMuster = E.Zeichen[i].FuellMuster;
        s.szAnzeigen = E.Zeichen[i].Anzeigen;
    }
}

// The field order is font, symbols, start, then for each sign its shown name, colour, pattern and
// shown flag; it mirrors LeseKopf and LeseZeichen.
void SchreibeEinstellungen(TWriter& Writer)
{
    Writer.WriteString(SZSymbolFont);
    Writer.WriteString(SZSymbole);
    Writer.WriteInteger(SZStart);
    for (const auto& s : Sternzeichen) {
        Writer.WriteString(s->szBezeichnung);
        Writer.WriteInteger(s->szFuellFarbe);
        Writer.WriteInteger(s->szFuellMuster);
        Writer.WriteBoolean(s->szAnzeigen);
    }
}

// The sign that ends in month Monat; a month outside 1..12 is an index
// beyond the list.
TSternzeichen* EndetIm(int Monat)
{
    // Reported with the index Monat - 1, for example 12 for month 13.
    if (Monat < 1 || Monat > 12)
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(Monat - 1));
    return Sternzeichen[Monat - 1].get();
}

bool IstDateiName(const QString& Name)
{
    // Rejects names that would point the path elsewhere: separators of either kind, or the "." and
    // ".." entries.
    return !Name.isEmpty() && Name != QStringLiteral(".") && Name != QStringLiteral("..")
        && !Name.contains(u'/') && !Name.contains(u'\\');
}

}  // namespace

PSternzeichen SternzeichenVonTag(uint16_t Tag, uint16_t Monat)
{
    TSternzeichen* endet = EndetIm(Monat);
    // For 25 March, the sign ending in March is Fische (to 20.3). Since 25 is past that, the next
    // entry, Widder, is taken. For 25 December, Schütze ends on 21.12 and 12 % 12 wraps to
    // Steinbock.
    if (Tag <= endet->szBisTag && endet->szBisMonat == Monat)
        return endet;
    return Sternzeichen[Monat % SternzeichenAnzahl].get();
}

bool IstSternzeichenBeginn(uint16_t Tag, uint16_t Monat, PSternzeichen& Zeichen)
{
    Zeichen = SternzeichenVonTag(Tag, Monat);
    // 21 March resolves to Widder, whose range starts on 21.3, so the result is true; 22 March
    // gives Widder and false.
    return Zeichen->szVonTag == Tag && Zeichen->szVonMonat == Monat;
}

void SternzeichenDerMonate(uint16_t Monat, int Anzahl, TList<TSternzeichen>& Liste)
{
    Liste.Clear();
    int m = Monat;
    // The upper bound is inclusive: there are Anzahl + 1 passes, and a negative Anzahl still gives
    // one. For Monat 11 and Anzahl 2, the 1st of November, December and January give Skorpion,
    // Schütze and Steinbock.
    for (int i = 0; i <= std::max(Anzahl, 0); ++i) {
        Liste.Add(SternzeichenVonTag(1, static_cast<uint16_t>(m)));
        // Steps from 12 to 1, since 12 % 12 + 1 = 1. A month outside 1..12 raises in the first
        // pass, after Liste has already been emptied.
        m = m % 12 + 1;
    }
}

void FuelleSternzeichen(TStringList& Strings)
{
    Strings.Clear();
    // Uses the fixed szName, not the user's shown name, with the sign itself as object.
    for (const auto& s : Sternzeichen)
        Strings.AddObject(s->szName, s.get());
}

TSternzeichenSymbol SternzeichenSymbol(const TSternzeichen& Zeichen)
{
    // szIndex counts from 1, and a symbols text shorter than szIndex gives an empty Text. With the
    // default "ghi^_`abcdef", Steinbock (szIndex 1) takes 'g'.
    if (Zeichen.szIndex < 1 || Zeichen.szIndex > SZSymbole.size())
        return {SZSymbolFont, QString()};
    const TSymbolText symbol = SymbolFontText(SZSymbolFont, QString(SZSymbole.at(Zeichen.szIndex - 1)));
    return {symbol.Font, symbol.Text};
}

TSternzeichenSymbol SymbolSchriftZeichen(const QString& Font, QChar Zeichen)
{
    static constexpr char16_t Mondphasen[] = {0x25CF, 0x25D0, 0x25CB, 0x25D1};
    const char16_t c = Zeichen.unicode();
    // The family is compared case-insensitively, and only '0'..'3' are replaced; for example, '2'
    // becomes Mondphasen[2], U+25CB.
    if (Font.compare(QString::fromLatin1(ProgrammSymbolFont), Qt::CaseInsensitive) == 0 && c >= u'0' && c <= u'3')
        return {QString::fromLatin1(FreierSymbolFont), QString(QChar(Mondphasen[c - u'0']))};
    return {Font, QString(Zeichen)};
}

std::unique_ptr<TGPBrush> SternzeichenBrush(const TSternzeichen& Zeichen)
{
    const ARGB farbe = ColorToARGB(Zeichen.szFuellFarbe);
    // Any nonzero style goes to the hatch brush with background 0; only style 0 gives a solid
    // fill.
    if (Zeichen.szFuellMuster != 0)
        return std::make_unique<TGPHatchBrush>(BrushStyleToHatchStyle(Zeichen.szFuellMuster), farbe, 0);
    return std::make_unique<TGPSolidBrush>(farbe);
}

void FuelleSternzeichenRect(TMyGraphics& Graphics, const TGPRectF& Rect, const TSternzeichen& Zeichen)
{
    const std::unique_ptr<TGPBrush> brush = SternzeichenBrush(Zeichen);
    Graphics.FillRectangle(brush.get(), Rect);
}

void ZeichneSternzeichenBand(TMyGraphics& Graphics, const TGPRectF& Rect, uint16_t Tag, uint16_t Monat)
{
    const TSternzeichen& zeichen = *SternzeichenVonTag(Tag, Monat);
    if (zeichen.szAnzeigen)
        FuelleSternzeichenRect(Graphics, Rect, zeichen);
}

QString SternzeichenDateiPfad()
{
    // Without a usable name there is no path: LeseSternzeichen then returns false and
    // SchreibeSternzeichen raises.
    if (!IstDateiName(SZeichenDatei))
        return QString();
    return DatenVerzeichnis + SZeichenDatei + QStringLiteral(".dzksz");
}

bool LeseSternzeichen()
{
    const QString pfad = SternzeichenDateiPfad();
    // A missing file returns before the try, leaving every setting as it was.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return false;
    try {
        TFileStream stream(pfad, fmOpenRead);
        TReader reader(stream, 1024);
        if (reader.ReadString() != QString::fromLatin1(Magic))
            return false;
        const int32_t version = reader.ReadInteger();
        TEinstellungen e;
        LeseKopf(reader, e);
        if (version > 0)
            LeseZeichen(reader, e);
        // SZVersion and the head are taken over before the version check, so a version-0 file
        // changes font, symbols and start sign yet returns false.
        SZVersion = version;
        UebernimmKopf(e);
        if (version <= 0)
            return false;
        UebernimmZeichen(e);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void SchreibeSternzeichen()
{
    const QString pfad = SternzeichenDateiPfad();
    if (pfad.isEmpty())
        throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(SZeichenDatei));
    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        writer.WriteString(QString::fromLatin1(Magic));
        writer.WriteInteger(DateiVersion);
        SchreibeEinstellungen(writer);
    }
    // The whole file is built in memory first and handed over in one call.
    SpeichereDateiSicher(pfad, stream.Bytes());
}

void LeseSternzeichenLayout(TReader& Reader)
{
    // Unlike the file, a print block has no magic string, and its signs are read whatever the
    // version.
    const int32_t version = Reader.ReadInteger();
    TEinstellungen e;
    LeseKopf(Reader, e);
    LeseZeichen(Reader, e);
    // Reached only when every read and check above succeeded, so the globals change together or
    // not at all.
    SZVersion = version;
    UebernimmKopf(e);
    UebernimmZeichen(e);
}

void SchreibeSternzeichenLayout(TWriter& Writer)
{
    // The version comes first, then the same settings as in the file.
    Writer.WriteInteger(BlockVersion);
    SchreibeEinstellungen(Writer);
}

void InitSternzeichen()
{
    for (int i = 0; i < SternzeichenAnzahl; ++i) {
        const TStandardZeichen& d = StandardZeichen[i];
        auto s = std::make_unique<TSternzeichen>();
        // szIndex counts from 1 in table order, which is the order of SZSymbole's characters.
        s->szIndex = i + 1;
        s->szName = QString::fromUtf8(d.Name);
        // The shown name starts as the fixed name until settings change it.
        s->szBezeichnung = s->szName;
        s->szVonTag = d.VonTag;
        s->szVonMonat = d.VonMonat;
        s->szBisTag = d.BisTag;
        s->szBisMonat = d.BisMonat;
        s->szFuellFarbe = d.Farbe;
        s->szFuellMuster = 0;
        s->szAnzeigen = true;
        Sternzeichen[i] = std::move(s);
    }
    // Resets symbols, start and version as well, so the defaults hold until a read succeeds.
    SZSymbolFont = QString::fromLatin1(SZStandardSymbolFont);
    SZSymbole = QString::fromLatin1(SZStandardSymbole);
    SZStart = SZStandardStart;
    SZVersion = 0;
}

void DoneSternzeichen()
{
    // Afterwards every entry is null, and the lookups here must not be called until
    // InitSternzeichen runs again.
    for (auto& s : Sternzeichen)
        s.reset();
}
