/*
 * Tests the zodiac module: the default table of twelve signs, the sign for a day and month, sign
 * lists for months, symbol font mapping, the settings file, the layout block of the print stream
 * and the drawing of a day's band. Expected bytes are built by hand with Utf8Str, Bool,
 * Einstellungen and Datei, so written output can be compared with a fixture and hand-made files
 * can be read back. Each fixture test starts from InitSternzeichen with the file name "Standard"
 * and ends with DoneSternzeichen, so changes to the global tables and settings do not carry into
 * the next test.
 */
#include "calendar_data/sternzeichen.h"

#include "base/filer.h"
#include "calendar_data/datum.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using namespace kalender_test;

namespace {

// Writes a tag byte, the UTF-8 byte count as four bytes and then the UTF-8 bytes. "Löwe" gives a
// count of 5, because the umlaut takes two bytes.
QByteArray Utf8Str(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray b("\x14", 1);
    // Shifting by 0, 8, 16 and 24 bits and keeping the low byte each time puts the least
    // significant byte first, so 5 becomes 05 00 00 00.
    for (int i = 0; i < 4; ++i)
        b += static_cast<char>((utf8.size() >> (8 * i)) & 0xFF);
    return b + utf8;
}

// A single tag byte that differs for true and false, with no payload after it.
QByteArray Bool(bool v)
{
    return QByteArray(1, v ? '\x09' : '\x08');
}

// Font, symbols, start and the twelve sign records as the defaults write
// them; pattern of sign 3 and shown flag of sign 5 as given.
QByteArray Einstellungen(int32_t muster3 = 0, bool zeige5 = true)
{
    // Three colour bytes per sign, in the same order as namen; the zero fourth byte is added when
    // the record is written.
    static const char* const farben[] = {"\xF5\xF5\xF5", "\xAF\xEE\xEE", "\xD8\xBF\xD8", "\xFA\xFA\xD2",
                                         "\xF0\xE6\x8C", "\x98\xFB\x98", "\xFF\xE4\xE1", "\xEE\xE8\xAA",
                                         "\xFA\xEB\xD7", "\xB0\xE0\xE6", "\xFF\xDA\xB9", "\xE6\xE6\xFA"};
    // Slot i holds the sign whose szIndex is i + 1, starting with Steinbock as the defaults do.
    static const char* const namen[] = {"Steinbock", "Wassermann", "Fische", "Widder", "Stier", "Zwillinge",
                                        "Krebs", "Löwe", "Jungfrau", "Waage", "Skorpion", "Schütze"};
    // Header: the symbol font, one symbol character per sign and the start value, all matching the
    // defaults the first test checks.
    QByteArray b = Str("Wingdings") + Str("ghi^_`abcdef") + Int8(4);
    for (int i = 0; i < 12; ++i) {
        const QString name = QString::fromUtf8(namen[i]);
        // Names whose Latin-1 and UTF-8 bytes agree go through Str; "Löwe" (4 Latin-1 bytes, 5
        // UTF-8 bytes) and "Schütze" are written in the UTF-8 form.
        b += name.toLatin1() == name.toUtf8() ? Str(name.toLatin1()) : Utf8Str(name);
        // The colour as Integer: four little-endian bytes of 0x00BBGGRR.
        b += QByteArray("\x04", 1) + QByteArray(farben[i], 3) + QByteArray(1, '\0');
        // Only slot 2 (Fische) takes the given pattern and only slot 4 (Stier) the given shown
        // flag; every other sign has pattern 0 and is shown.
        b += Int8(static_cast<int8_t>(i == 2 ? muster3 : 0));
        b += Bool(i == 4 ? zeige5 : true);
    }
    return b;
}

// Prefixes a payload with the magic string and a one-byte version. SettingsFileFailures shows that
// version 0 yields only the header and that another magic yields nothing.
QByteArray Datei(int32_t version, const QByteArray& rest)
{
    return Str("@DZKSZ@") + Int8(static_cast<int8_t>(version)) + rest;
}

class SternzeichenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rebuilds the sign table before each test, so every test starts from the defaults.
        InitSternzeichen();
        // With this name the settings path is Standard.dzksz in DatenVerzeichnis, which the file
        // tests rely on.
        SZeichenDatei = QStringLiteral("Standard");
    }
    void TearDown() override
    {
        DoneSternzeichen();
        // Restored because SettingsFileFailures leaves names in it that lead to no path.
        SZeichenDatei = QStringLiteral("Standard");
    }

    // Changes every stored kind of value away from the defaults.
    static void Aendern()
    {
        SZSymbolFont = QStringLiteral("Symbol");
        SZSymbole = QStringLiteral("abc");
        SZStart = 7;
        // Only the label changes; szName stays, and the read-back test checks that reading
        // restores the label but leaves the name alone.
        Sternzeichen[0]->szBezeichnung = QStringLiteral("Capricorn");
        Sternzeichen[2]->szFuellMuster = 4;
        Sternzeichen[4]->szAnzeigen = false;
        Sternzeichen[11]->szFuellFarbe = 0x123456;
    }

    TDatenOrdner Ordner{QStringLiteral("sternzeichen")};
};

TEST_F(SternzeichenTest, DefaultsFollowOneAnotherThroughTheYear)
{
    for (int i = 0; i < SternzeichenAnzahl; ++i) {
        const TSternzeichen& s = *Sternzeichen[i];
        SCOPED_TRACE(s.szName.toStdString());
        EXPECT_EQ(s.szIndex, i + 1);
        EXPECT_EQ(s.szBezeichnung, s.szName);
        EXPECT_EQ(s.szBisMonat, i + 1);  // entry m - 1 ends in month m
        EXPECT_EQ(s.szFuellMuster, 0);
        EXPECT_TRUE(s.szAnzeigen);
        // Each sign begins the day after the previous one ends.
        const TSternzeichen& vorher = *Sternzeichen[(i + 11) % 12];
        // (i + 11) % 12 is the previous sign with wrap-around: for i = 0 it is slot 11, so
        // Steinbock has to begin the day after Schütze ends.
        uint16_t j = 0, m = 0, t = 0;
        // Adding one day to the previous sign's end date crosses month and year ends, so Schütze
        // ending on 21.12. must give Steinbock a start of 22.12.; 2023 is not a leap year.
        DecodeDate(EncodeDate(2023, vorher.szBisMonat, vorher.szBisTag) + 1, j, m, t);
        EXPECT_EQ(s.szVonMonat, m);
        EXPECT_EQ(s.szVonTag, t);
    }
    EXPECT_EQ(Sternzeichen[7]->szName, QStringLiteral("Löwe"));
    EXPECT_EQ(Sternzeichen[1]->szFuellFarbe, 0xEEEEAF);
    EXPECT_EQ(SZSymbolFont, QStringLiteral("Wingdings"));
    EXPECT_EQ(SZSymbole, QStringLiteral("ghi^_`abcdef"));
    EXPECT_EQ(SZStart, 4);
}

TEST_F(SternzeichenTest, SignOfTheDay)
{
    // Each pair of rows is the last day of one sign and the first day of the next. 1.1. and 31.12.
    // both give Steinbock because its range spans the turn of the year, and 29.2. falls in Fische.
    const struct {
        uint16_t Tag, Monat;
        const char* Name;
    } faelle[] = {
        {20, 1, "Steinbock"}, {21, 1, "Wassermann"}, {21, 12, "Schütze"}, {22, 12, "Steinbock"},
        {29, 2, "Fische"},    {1, 1, "Steinbock"},   {31, 12, "Steinbock"}, {21, 6, "Zwillinge"},
        {22, 6, "Krebs"},     {23, 10, "Waage"},     {24, 10, "Skorpion"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Tag << "." << f.Monat);
        EXPECT_EQ(SternzeichenVonTag(f.Tag, f.Monat)->szName, QString::fromUtf8(f.Name));
    }
    // Every day of a leap year lies within its sign's range.
    for (TDateTime d = EncodeDate(2024, 1, 1); d < EncodeDate(2025, 1, 1); d += 1) {
        uint16_t j = 0, m = 0, t = 0;
        DecodeDate(d, j, m, t);
        const TSternzeichen& s = *SternzeichenVonTag(t, m);
        // Comparing month first and day second orders dates within one year without building a
        // date.
        const bool nachBeginn = m > s.szVonMonat || (m == s.szVonMonat && t >= s.szVonTag);
        const bool vorEnde = m < s.szBisMonat || (m == s.szBisMonat && t <= s.szBisTag);
        // A sign whose start month lies after its end month wraps the year, as Steinbock does from
        // 22.12. to 20.1. A day belongs to such a sign if it is on or after the start, or on or
        // before the end; every other sign needs both.
        EXPECT_TRUE(s.szVonMonat > s.szBisMonat ? nachBeginn || vorEnde : nachBeginn && vorEnde)
            << t << "." << m << " " << s.szName.toStdString();
    }
    // Months outside 1 to 12 raise EListError instead of returning a sign.
    EXPECT_THROW(SternzeichenVonTag(1, 0), EListError);
    EXPECT_THROW(SternzeichenVonTag(1, 13), EListError);
}

TEST_F(SternzeichenTest, BeginningOfASign)
{
    const struct {
        uint16_t Tag, Monat;
        bool Beginn;
        int Index;
    } faelle[] = {{22, 12, true, 1}, {1, 1, false, 1}, {21, 3, true, 4}, {20, 3, false, 3}, {23, 7, true, 8}};
    // IstSternzeichenBeginn is true only on a sign's first day, but it sets zeichen to the day's
    // sign in every case. So 20.3. gives false with Fische (index 3), and 22.12. gives true with
    // Steinbock (index 1).
    for (const auto& f : faelle) {
        PSternzeichen zeichen = nullptr;
        EXPECT_EQ(IstSternzeichenBeginn(f.Tag, f.Monat, zeichen), f.Beginn) << f.Tag << "." << f.Monat;
        ASSERT_NE(zeichen, nullptr);
        EXPECT_EQ(zeichen->szIndex, f.Index);
    }
}

TEST_F(SternzeichenTest, SignsOfMonthsAndNameList)
{
    // Each case lists the indices the call must return: first the sign whose index equals the
    // month, then Anzahl more, wrapping after 12. Zero or negative Anzahl still returns the single
    // sign, and 12 plus 13 wraps back to 1 twice.
    const struct {
        uint16_t Monat;
        int Anzahl;
        std::vector<int> Indizes;
    } faelle[] = {{11, 3, {11, 12, 1, 2}}, {5, 0, {5}}, {5, -2, {5}}, {12, 13, {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}}};
    TList<TSternzeichen> liste;
    // Filled beforehand and reused across the cases: the expected lists never contain this entry
    // or an earlier result, so the call clears the list before filling it.
    liste.Add(Sternzeichen[6].get());
    for (const auto& f : faelle) {
        SternzeichenDerMonate(f.Monat, f.Anzahl, liste);
        std::vector<int> indizes;
        for (const TSternzeichen* s : liste)
            indizes.push_back(s->szIndex);
        EXPECT_EQ(indizes, f.Indizes) << f.Monat << " + " << f.Anzahl;
    }

    TStringList strings;
    strings.Add(QStringLiteral("alt"));
    Sternzeichen[3]->szBezeichnung = QStringLiteral("Aries");
    // The list is replaced, not extended: "alt" is gone and the count is 12. Each line is szName,
    // not the changed label "Aries", and its object is the sign itself.
    FuelleSternzeichen(strings);
    ASSERT_EQ(strings.Count(), 12);
    EXPECT_EQ(strings[3], QStringLiteral("Widder"));
    EXPECT_EQ(strings.Objects(3), Sternzeichen[3].get());
}

TEST_F(SternzeichenTest, SymbolsMapOntoAFreeFont)
{
    // The symbol of a sign is SZSymbole at szIndex - 1: Widder (index 4) is '^' and Steinbock
    // (index 1) is 'g'.
    EXPECT_EQ(SZSymbole.at(Sternzeichen[3]->szIndex - 1), u'^');
    EXPECT_EQ(SZSymbole.at(Sternzeichen[0]->szIndex - 1), u'g');
    const TSternzeichenSymbol widder = SternzeichenSymbol(*Sternzeichen[3]);
    const TSternzeichenSymbol steinbock = SternzeichenSymbol(*Sternzeichen[0]);
    // With the stored default font, the symbols come from DejaVu Sans as the zodiac code points,
    // Widder U+2648 and Fische U+2653.
    EXPECT_EQ(widder.Font, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(widder.Text, QString(QChar(0x2648)));
    EXPECT_EQ(steinbock.Text, QString(QChar(0x2651)));
    EXPECT_EQ(SternzeichenSymbol(*Sternzeichen[2]).Text, QString(QChar(0x2653)));
    const QFontMetrics metrik(QFont(widder.Font));
    // U+2648 to U+2653 is twelve characters, one per sign; the font must hold all of them or the
    // mapped symbols would draw nothing.
    for (char16_t c = 0x2648; c <= 0x2653; ++c)
        EXPECT_TRUE(metrik.inFont(QChar(c))) << int(c);

    // Another font is taken as it is; a sign beyond the symbols has none.
    SZSymbolFont = QStringLiteral("Symbol");
    SZSymbole = QStringLiteral("^x");
    EXPECT_EQ(SternzeichenSymbol(*Sternzeichen[0]).Font, QStringLiteral("Symbol"));
    EXPECT_EQ(SternzeichenSymbol(*Sternzeichen[0]).Text, QStringLiteral("^"));
    // Fische has index 3, but "^x" has only two characters, so its symbol text is empty instead of
    // an out-of-range read.
    EXPECT_TRUE(SternzeichenSymbol(*Sternzeichen[2]).Text.isEmpty());
}

TEST(SymbolSchriftTest, MoonPhasesOfTheProgramsSymbolFontMapOntoAFreeFont)
{
    const QString programm = QStringLiteral("Lumak's Symbole");
    const char16_t erwartet[] = {0x25CF, 0x25D0, 0x25CB, 0x25D1};
    const QFontMetrics metrik(QFont(QStringLiteral("DejaVu Sans")));
    for (int phase = 0; phase < 4; ++phase) {
        // u'0' + phase gives the characters '0' to '3', each mapped to its own code point in
        // DejaVu Sans.
        const TSternzeichenSymbol s = SymbolSchriftZeichen(programm, QChar(u'0' + phase));
        EXPECT_EQ(s.Font, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(s.Text, QString(QChar(erwartet[phase])));
        EXPECT_TRUE(metrik.inFont(QChar(erwartet[phase]))) << phase;
    }
    // Other characters and other fonts stay as they are.
    EXPECT_EQ(SymbolSchriftZeichen(programm, QChar(u'4')).Font, programm);
    EXPECT_EQ(SymbolSchriftZeichen(QStringLiteral("Arial"), QChar(u'1')).Text, QStringLiteral("1"));
    EXPECT_EQ(SymbolSchriftZeichen(QStringLiteral("Arial"), QChar(u'1')).Font, QStringLiteral("Arial"));
}

TEST_F(SternzeichenTest, SettingsFileMatchesFixtureAndReadsBack)
{
    // Writing the defaults must produce exactly the hand-built fixture: magic, version 1 and the
    // settings.
    SchreibeSternzeichen();
    const QString pfad = DatenVerzeichnis + QStringLiteral("Standard.dzksz");
    EXPECT_EQ(SternzeichenDateiPfad(), pfad);
    EXPECT_EQ(LeseDatei(pfad), Datei(1, Einstellungen()));

    Aendern();
    SchreibeSternzeichen();
    // The table is reset before reading, so every value checked afterwards must come from the file
    // rather than from memory.
    InitSternzeichen();
    EXPECT_TRUE(LeseSternzeichen());
    EXPECT_EQ(SZVersion, 1);
    EXPECT_EQ(SZSymbolFont, QStringLiteral("Symbol"));
    EXPECT_EQ(SZSymbole, QStringLiteral("abc"));
    EXPECT_EQ(SZStart, 7);
    EXPECT_EQ(Sternzeichen[0]->szBezeichnung, QStringLiteral("Capricorn"));
    // The built-in name is not read from the file; only the label is.
    EXPECT_EQ(Sternzeichen[0]->szName, QStringLiteral("Steinbock"));
    EXPECT_EQ(Sternzeichen[2]->szFuellMuster, 4);
    EXPECT_FALSE(Sternzeichen[4]->szAnzeigen);
    EXPECT_EQ(Sternzeichen[11]->szFuellFarbe, 0x123456);

    // The hand-built file puts the defaults back, with the two changes it carries.
    SchreibeDatei(pfad, Datei(1, Einstellungen(6, false)));
    EXPECT_TRUE(LeseSternzeichen());
    EXPECT_EQ(SZSymbolFont, QStringLiteral("Wingdings"));
    EXPECT_EQ(Sternzeichen[0]->szBezeichnung, QStringLiteral("Steinbock"));
    EXPECT_EQ(Sternzeichen[2]->szFuellMuster, 6);
    EXPECT_FALSE(Sternzeichen[4]->szAnzeigen);
    // Schütze's colour returns to the default that the file carries.
    EXPECT_EQ(Sternzeichen[11]->szFuellFarbe, 0xFAE6E6);
}

TEST_F(SternzeichenTest, SettingsFileFailures)
{
    // Each case reinitialises the table and marks sign 0's label, so the label check shows that no
    // failed read applies any sign records.
    const QString pfad = DatenVerzeichnis + QStringLiteral("Standard.dzksz");
    // The header alone, with values that differ from the defaults, so the checks below show
    // whether it was applied.
    const QByteArray kopf = Str("Symbol") + Str("xyz") + Int8(9);
    const struct {
        const char* Fall;
        QByteArray Inhalt;
        bool KopfUebernommen;
    } faelle[] = {
        {"version 0 takes the head only", Datei(0, kopf), true},
        {"foreign magic", Str("@DZKFT@") + Int8(1) + Einstellungen(), false},
        {"truncated in the signs", Datei(1, kopf + Str("Capri")), false},
        {"pattern beyond the hatches", Datei(1, Einstellungen(8)), false},
        {"start sign 0", Datei(1, Str("Symbol") + Str("xyz") + Int8(0)), false},
        {"empty file", QByteArray(), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        InitSternzeichen();
        Sternzeichen[0]->szBezeichnung = QStringLiteral("bleibt");
        SchreibeDatei(pfad, f.Inhalt);
        EXPECT_FALSE(LeseSternzeichen());
        EXPECT_EQ(Sternzeichen[0]->szBezeichnung, QStringLiteral("bleibt"));
        // Only version 0 keeps the header, even though the read still reports failure. A truncated
        // sign list, pattern 8 (while 6 is accepted above), start 0, a foreign magic or an empty
        // file leave the header at its defaults as well.
        EXPECT_EQ(SZSymbolFont, f.KopfUebernommen ? QStringLiteral("Symbol") : QStringLiteral("Wingdings"));
        EXPECT_EQ(SZSymbole, f.KopfUebernommen ? QStringLiteral("xyz") : QStringLiteral("ghi^_`abcdef"));
        EXPECT_EQ(SZStart, f.KopfUebernommen ? 9 : 4);
    }

    // A missing file is a failed read as well, not an error that is raised.
    QFile::remove(pfad);
    EXPECT_FALSE(LeseSternzeichen());

    // A name from the options never leads out of the data folder.
    for (const char* name : {"../Standard", "a/b", "..", ""}) {
        // Names that contain a path separator, "..", or nothing at all give an empty path: reading
        // fails and writing raises EFCreateError.
        SZeichenDatei = QString::fromLatin1(name);
        EXPECT_TRUE(SternzeichenDateiPfad().isEmpty()) << name;
        EXPECT_FALSE(LeseSternzeichen()) << name;
        EXPECT_THROW(SchreibeSternzeichen(), EFCreateError) << name;
    }
}

TEST_F(SternzeichenTest, PrintBlock)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        SchreibeSternzeichenLayout(writer);
    }
    // The layout block is the version byte followed by the same settings as the file, without the
    // magic string.
    EXPECT_EQ(stream.Bytes(), Int8(1) + Einstellungen());

    // Copies the bytes into a fresh stream and rewinds it to 0, so the reader starts at the
    // version byte.
    const auto lies = [](const QByteArray& bytes) {
        TMemoryStream s;
        s.WriteBuffer(bytes.constData(), bytes.size());
        s.SetPosition(0);
        TReader reader(s);
        LeseSternzeichenLayout(reader);
    };
    Aendern();
    // Version 2 is accepted and stored in SZVersion, and the block replaces the values Aendern
    // set.
    lies(Int8(2) + Einstellungen(5));
    EXPECT_EQ(SZVersion, 2);
    EXPECT_EQ(SZSymbolFont, QStringLiteral("Wingdings"));
    EXPECT_EQ(Sternzeichen[0]->szBezeichnung, QStringLiteral("Steinbock"));
    EXPECT_EQ(Sternzeichen[2]->szFuellMuster, 5);

    // A damaged block raises and leaves the settings as they were.
    Aendern();
    // Cut off after 60 bytes, inside the settings. Reading raises EReadError, and the checks after
    // it show that nothing read before the break was applied.
    EXPECT_THROW(lies(Int8(1) + Einstellungen().left(60)), EReadError);
    EXPECT_EQ(SZSymbolFont, QStringLiteral("Symbol"));
    EXPECT_EQ(Sternzeichen[0]->szBezeichnung, QStringLiteral("Capricorn"));
}

// Draws the band of a day into a transparent 40 x 40 bitmap, in pixels.
class Band {
public:
    // The band rectangle covers pixels 8 to 31 in both directions; pixels outside it stay
    // transparent.
    Band(uint16_t tag, uint16_t monat) : FBitmap(40, 40)
    {
        QPainter painter(&FBitmap.NativeImage());
        TMyGraphics g(&painter, false, true);
        ZeichneSternzeichenBand(g, TGPRectF(8, 8, 24, 24), tag, monat);
    }
    ARGB At(int x, int y)
    {
        ARGB c = 0;
        FBitmap.GetPixel(x, y, c);
        return c;
    }

private:
    TGPBitmap FBitmap;
};

TEST_F(SternzeichenTest, BandPixels)
{
    // Widder, solid 0xD2FAFA (blue D2, green FA, red FA).
    Band solid(1, 4);
    // 1.4. lies in Widder. A TColor of 0x00BBGGRR becomes the opaque ARGB 0xFFRRGGBB, so 0xD2FAFA
    // reads back as 0xFFFAFAD2.
    EXPECT_EQ(solid.At(10, 10), 0xFFFAFAD2u);
    EXPECT_EQ(solid.At(30, 30), 0xFFFAFAD2u);
    // Columns 5 and 34 lie outside the band's 8 to 32, so nothing is drawn there.
    EXPECT_EQ(solid.At(5, 20), 0u);
    EXPECT_EQ(solid.At(34, 20), 0u);

    // Horizontal hatch: the top row of every 8 x 8 cell in the sign's
    // colour, the rows between transparent.
    Sternzeichen[3]->szFuellMuster = 2;
    // 0x0000FF in the 0x00BBGGRR layout is pure red, read back as 0xFFFF0000.
    Sternzeichen[3]->szFuellFarbe = 0x0000FF;
    Band hatch(1, 4);
    // Rows 16 and 24 lie on cell tops, rows 17 and 20 between them, and row 0 lies above the band
    // altogether.
    EXPECT_EQ(hatch.At(12, 16), 0xFFFF0000u);
    EXPECT_EQ(hatch.At(12, 24), 0xFFFF0000u);
    EXPECT_EQ(ColorAlpha(hatch.At(12, 17)), 0);
    EXPECT_EQ(ColorAlpha(hatch.At(12, 20)), 0);
    EXPECT_EQ(ColorAlpha(hatch.At(12, 0)), 0);

    // A sign not shown, and the clear brush style, draw nothing.
    Sternzeichen[3]->szFuellMuster = 0;
    Sternzeichen[3]->szAnzeigen = false;
    Sternzeichen[4]->szFuellMuster = 1;
    for (const uint16_t monat : {4, 5}) {
        Band leer(1, monat);
        for (const int p : {10, 20, 30})
            EXPECT_EQ(ColorAlpha(leer.At(p, p)), 0) << monat;
    }
}

}  // namespace
