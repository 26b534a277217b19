/*
 * Tests of the calendar text field TFeldText: its defaults and list-kind texts, month texts kept
 * per month index, alignment set by shifted moves, and the date context taken from the current
 * page with month and week offsets. They also cover placeholders of variable texts, writing and
 * reading of records at the newest and old file versions, damaged records, holiday lists with
 * their legend, and painting. TAktDatum sets the global current year, month and week for one scope
 * and restores them afterwards. Record writes a field through _Write. Gelesen reads a record body
 * inside a TLayoutVersionScope for a given file version, and AlterKopf writes by hand the head
 * that old versions put before the field's own values. Painting tests draw with TMyGraphics on a
 * TGPBitmap and check the result with Bemalt for pixels or with Umriss for the text outline.
 */
#include "calendar/kal_text.h"

#include "base/program_identity.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/ztermine.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "document/tests/test_document.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Sets the program's current date for the page being painted.
class TAktDatum {
public:
    // The globals are saved in the initialiser list before they are overwritten, so the destructor
    // restores the earlier values. Nested objects restore in reverse order of their construction.
    TAktDatum(uint16_t Jahr, uint16_t Monat, uint16_t Woche = 1)
        : FJahr(AktJahr), FMonat(AktMonat), FWoche(AktWoche)
    {
        AktJahr = Jahr;
        AktMonat = Monat;
        AktWoche = Woche;
    }
    ~TAktDatum()
    {
        AktJahr = FJahr;
        AktMonat = FMonat;
        AktWoche = FWoche;
    }
    // Copying is deleted so that the restore happens only once.
    TAktDatum(const TAktDatum&) = delete;
    TAktDatum& operator=(const TAktDatum&) = delete;

private:
    uint16_t FJahr;
    uint16_t FMonat;
    uint16_t FWoche;
};

// Both pointer arguments are null. Tests that paint inside an area build the field with the area
// of TTestArea instead.
std::unique_ptr<TFeldText> NeuerText() { return std::make_unique<TFeldText>(nullptr, nullptr, 0.0f, 0.0f); }

std::unique_ptr<TMonatsText> MonatsText(const QString& Text)
{
    auto text = std::make_unique<TMonatsText>();
    text->mtText = Text;
    return text;
}

QByteArray Record(const TFeldText& Feld)
{
    // Written collects the bytes that _Write puts out. The record begins with a head that the
    // callers of Gelesen drop with mid(6).
    return Written([&](TWriter& w) { Feld._Write(w); });
}

// Reads a record (without its head of Boolean and tag) at file version V.
std::unique_ptr<TFeldText> Gelesen(const QByteArray& Daten, int32_t V, int64_t* Gelesen = nullptr)
{
    auto feld = NeuerText();
    // The scope makes the reader treat the data as written at version V for as long as the read
    // runs.
    const TLayoutVersionScope scope(NewestLayoutVersion, V);
    // ReadFrom returns the number of bytes consumed. Tests compare it with the data size to prove
    // that the whole record was read and nothing was left over.
    const int64_t n = ReadFrom(Daten, [&](TReader& r) { feld->_Read(r); });
    if (Gelesen)
        *Gelesen = n;
    return feld;
}

// The text head of file versions up to 21: the filled object, the font
// (old form for V up to 12), the effects' old form, the text frame, the
// parent-font flag, the text and the spacing.
QByteArray AlterKopf(int32_t V)
{
    return Written([&](TWriter& w) {
        const TFeldText text(nullptr, nullptr, 0, 0);
        text.TFeldFlaeche::_Write(w);
        // Up to version 12 the font is a name, a size and three further values. From version 13 on
        // it is the record of TFontInfo.
        if (V <= 12) {
            w.WriteString(QStringLiteral("Arial"));
            w.WriteInteger(12);
            w.WriteInteger(0);
            w.WriteBoolean(true);
            w.WriteBoolean(false);
        } else {
            TFontInfo(QStringLiteral("Arial"), 12, 0xFF000000).Write(w);
        }
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        TFillInfo(bfColor1, 0xFFFFFFFF, 0xFFFFFF00, true, frtNone).Write(w);
        TTextInfo().Write(w);
        w.WriteBoolean(false);
        w.WriteString(QStringLiteral("alt"));
        // The spacing is an Integer up to version 12 and a float from 13 on. In both cases it is
        // 7, which OldRecords reads back as Abstand 7.
        if (V <= 12)
            w.WriteInteger(7);
        else
            w.WriteFloat(7.0);
    });
}

}  // namespace

TEST(KalTextTest, DefaultsAndListTexts)
{
    // The current date is September 2024, so the month and year texts come out as "September" and
    // "2024".
    const TAktDatum datum(2024, 9);
    auto feld = NeuerText();
    EXPECT_EQ(feld->FeldType(), ftText);
    EXPECT_EQ(feld->GetFeldTypeName(), QStringLiteral("Textfeld"));
    EXPECT_TRUE(feld->IsSpecial());
    EXPECT_FLOAT_EQ(feld->Abstand(), 0);
    EXPECT_FALSE(feld->InnerFill().DoFill());
    EXPECT_EQ(feld->FeierTrenner(), QStringLiteral(" \u2022 "));
    EXPECT_EQ(feld->KWoText(), QStringLiteral(". Woche"));
    EXPECT_TRUE(feld->Farbschema());

    EXPECT_EQ(feld->GetText(0, false), QStringLiteral("<?\?\?>"));
    feld->SetText(QStringLiteral("Hallo"));
    EXPECT_EQ(feld->GetText(0, false), QStringLiteral("Hallo"));

    feld->SetTextType(ttMon);
    EXPECT_EQ(feld->GetText(0, false), QStringLiteral("<?Monats-Text?>"));
    // Index 8 holds the text for September, the current month, so month indices count from 0.
    feld->SetMonatsText(8, MonatsText(QStringLiteral("Herbst")));
    EXPECT_EQ(feld->GetText(0, false), QStringLiteral("Herbst"));
    feld->SetMonOffset(3);
    EXPECT_EQ(feld->GetText(0, false), QStringLiteral("Herbst")) << "the list ignores the month offset";

    feld->SetTextType(ttVar);
    feld->SetMonOffset(0);
    const std::vector<std::pair<TVarText, QString>> faelle = {
        {vtMonat, QStringLiteral("September")},
        {vtJahr, QStringLiteral("2024")},
        {vtMonatJahr, QStringLiteral("September 2024")},
        {vtFeiertag, QStringLiteral("Feier-/Sonder-/Festtage")},
        {vtFerien, QStringLiteral("Ferien / Urlaube")},
        {vtSZeichen, QStringLiteral("Sternzeichen")},
        {vtTermine, QStringLiteral("Termine")},
        {vtKWoche, QStringLiteral("Kalenderwoche")},
        {vtVariable, QString()},
        {vtZTermine, QString()},
        {vtLandName, QString()},
    };
    // Kinds that depend on data, such as the variable text, cyclic appointments and the country
    // name, give an empty text while nothing is set for them.
    for (const auto& [art, text] : faelle) {
        feld->SetVarText(art);
        EXPECT_EQ(feld->GetText(0, false), text) << int(art);
    }
    feld->SetTextType(ttMenge);
    // The quantity kind reports that it has a quantity text, yet GetText gives an empty string.
    EXPECT_TRUE(feld->HatMengenText());
    EXPECT_EQ(feld->GetText(0, false), QString());
}

TEST(KalTextTest, MonthTextsAreExchangedMovedAndCopied)
{
    auto feld = NeuerText();
    // Indices 0 to 11 hold the twelve months. SetMonatsText ignores 12 and -1, and GetMonatsText
    // returns null for them.
    for (int i = 0; i < 12; ++i)
        feld->SetMonatsText(i, MonatsText(QString::number(i)));
    feld->SetMonatsText(12, MonatsText(QStringLiteral("x")));
    feld->SetMonatsText(-1, MonatsText(QStringLiteral("x")));
    EXPECT_EQ(feld->GetMonatsText(12), nullptr);
    EXPECT_EQ(feld->GetMonatsText(-1), nullptr);

    // Exchange swaps just the two entries. Swapping again restores the order needed by the move
    // test.
    feld->ExchangeMonTexte(0, 11);
    EXPECT_EQ(feld->GetMonatsText(0)->mtText, QStringLiteral("11"));
    EXPECT_EQ(feld->GetMonatsText(11)->mtText, QStringLiteral("0"));
    EXPECT_EQ(feld->GetMonatsText(5)->mtText, QStringLiteral("5"));
    feld->ExchangeMonTexte(0, 11);

    // The move takes out the entry at 0 and inserts it at 11, so entries 1 to 11 each shift down
    // by one. The reverse move restores 0 to 11.
    feld->MoveMonTexte(0, 11);
    EXPECT_EQ(feld->GetMonatsText(11)->mtText, QStringLiteral("0"));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(feld->GetMonatsText(i)->mtText, QString::number(i + 1));
    feld->MoveMonTexte(11, 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(feld->GetMonatsText(i)->mtText, QString::number(i));

    // Month 3 is cleared to null, and month 4's font is changed, so the copy can be checked for
    // its own null entry and its own font.
    feld->SetMonatsText(3, nullptr);
    feld->GetMonatsText(4)->mtFontInfo->SetSize(33);
    // CreateCopy, with position 5, 5, returns a base pointer; the cast checks that it is a
    // TFeldText.
    auto kopie = TFeldText::CreateCopy(*feld, 5, 5);
    auto* text = dynamic_cast<TFeldText*>(kopie.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetMonatsText(3), nullptr);
    ASSERT_NE(text->GetMonatsText(4), nullptr);
    EXPECT_NE(text->GetMonatsText(4), feld->GetMonatsText(4)) << "a deep copy";
    EXPECT_FLOAT_EQ(text->GetMonatsText(4)->mtFontInfo->Size(), 33);

    auto ziel = NeuerText();
    ziel->SetMonatsText(3, MonatsText(QStringLiteral("weg")));
    // CopyValues follows the source entry by entry, including null entries.
    ziel->CopyValues(*feld);
    EXPECT_EQ(ziel->GetMonatsText(3), nullptr) << "an absent source record frees the target's";
}

TEST(KalTextTest, ShiftedMovesSetTheTextAlignment)
{
    auto feld = NeuerText();
    // With true, the move also sets the text alignment to the matching side, horizontally or
    // vertically; with false, only the frame moves.
    feld->MoveRight(true);
    EXPECT_EQ(feld->TextInfo().AktAlignmentH(), StringAlignmentFar);
    feld->MoveHCenter(false);
    EXPECT_EQ(feld->TextInfo().AktAlignmentH(), StringAlignmentFar) << "without Shift the frame keeps it";
    feld->MoveLeft(true);
    EXPECT_EQ(feld->TextInfo().AktAlignmentH(), StringAlignmentNear);
    feld->MoveBottom(true);
    EXPECT_EQ(feld->TextInfo().AlignmentV(), StringAlignmentFar);
    feld->MoveTop(true);
    EXPECT_EQ(feld->TextInfo().AlignmentV(), StringAlignmentNear);
}

TEST(KalTextTest, DateContext)
{
    struct TFall {
        uint16_t Monat;
        uint16_t Jahr;
        int32_t Offset;
        int ErwMonat;
        int ErwJahr;
    };
    const TFall faelle[] = {
        {1, 2024, -1, 12, 2023}, {10, 2024, 23, 9, 2026}, {1, 2024, -12, 1, 2023},
        {1, 2024, -30, 7, 2021}, {12, 2024, 1, 1, 2025},  {5, 2024, 0, 5, 2024},
    };
    auto feld = NeuerText();
    for (const TFall& f : faelle) {
        const TAktDatum datum(f.Jahr, f.Monat);
        feld->SetMonOffset(f.Offset);
        int monat = 0;
        int jahr = 0;
        feld->ObjektMonat(monat, jahr);
        EXPECT_EQ(monat, f.ErwMonat) << f.Offset;
        EXPECT_EQ(jahr, f.ErwJahr) << f.Offset;
    }

    // Month pages: the week of the first of the month; the offset moves it.
    feld->SetMonOffset(0);
    const TAktDatum datum(2024, 6);
    // 1 June 2024 is a Saturday, so its week begins on Monday 27 May.
    EXPECT_EQ(feld->WochenDatum(), EncodeDate(2024, 5, 27));
    feld->SetKWoOffset(2);
    int woche = 0;
    int jahr = 0;
    feld->ObjektWoche(woche, jahr);
    // The week of 27 May is week 22, and with the offset of 2 it becomes week 24.
    EXPECT_EQ(woche, 24);
    feld->SetKWoOffset(0);
    EXPECT_EQ(feld->KWocheText(), QStringLiteral("22. Woche"));
    feld->SetKWoTextVorKW(true);
    feld->SetKWoText(QStringLiteral("KW "));
    // With the text placed before the number and the format tfZahl0, the result is the text "KW "
    // followed by the number.
    feld->SetKWoFormat(tfZahl0);
    EXPECT_EQ(feld->KWocheText(), QStringLiteral("KW 22"));
}

TEST(KalTextTest, ListSpansOfWeekPages)
{
    auto kalender = NeuerKalender();
    kalender->SetSeitenZeitraum(sz1Woche);
    const TAktDatum datum(2024, 6, 23);
    auto feld = NeuerText();
    TDateTime von = 0;
    TDateTime bis = 0;
    // With true, the span starts on 3 June, the Monday of week 23, and covers 2 weeks, ending at
    // 17 June exclusive. With false, it covers 2 whole months from the first of the current month,
    // 1 June to 1 August.
    feld->ListenZeitraum(true, 2, von, bis);
    EXPECT_EQ(von, EncodeDate(2024, 6, 3));
    EXPECT_EQ(bis - 1, EncodeDate(2024, 6, 16)) << "the holiday list ends the day before";
    feld->ListenZeitraum(false, 2, von, bis);
    EXPECT_EQ(von, EncodeDate(2024, 6, 1));
    EXPECT_EQ(bis, EncodeDate(2024, 8, 1));
}

TEST(KalTextTest, PlaceholdersOfSeptember2024)
{
    auto kalender = NeuerKalender();
    // The calendar's span, starting with the year 2025, drives {ZR}, {VM}, {VJ}, {BM} and {BJ}.
    // The page date of September 2024 drives the other placeholders.
    kalender->SetAnfangJahr(2025);
    kalender->SetJahresanfang(true);
    kalender->UpdateKalenderEnde();
    const TAktDatum datum(2024, 9);
    auto feld = NeuerText();
    const std::vector<std::pair<QString, QString>> faelle = {
        {QStringLiteral("{M} {J}"), QStringLiteral("September 2024")},
        {QStringLiteral("{0m.}{RJ}"), QStringLiteral("09.MMXXIV")},
        {QStringLiteral("{M3}/{M2}/{M1}"), QStringLiteral("Sep/Se/S")},
        {QStringLiteral("{m}|{0m}|{m.}|{Rm}|{Rm.}"), QStringLiteral("9|09|9.|IX|IX.")},
        {QStringLiteral("{W} {0W} {RW}"), QStringLiteral("35 35 XXXV")},
        {QStringLiteral("ohne Platzhalter"), QStringLiteral("ohne Platzhalter")},
        {QStringLiteral("{ZR}"), QStringLiteral("2025")},
        {QStringLiteral("{VM} {VJ} - {BM} {BJ}"), QStringLiteral("Januar 2025 - Dezember 2025")},
    };
    for (const auto& [muster, text] : faelle) {
        feld->SetVarTextText(muster);
        EXPECT_EQ(feld->VariablerText(), text) << muster.toStdString();
    }

    kalender->SetJahresanfang(false);
    kalender->SetAnfangMonat(7);
    kalender->UpdateKalenderEnde();
    feld->SetVarTextText(QStringLiteral("{ZR}"));
    // With the span starting in July, {ZR} gives both months and both years. {ZR-} breaks the line
    // with \r\n after the dash.
    EXPECT_EQ(feld->VariablerText(), QStringLiteral("Juli 2025 - Juni 2026"));
    feld->SetVarTextText(QStringLiteral("{ZR-}"));
    EXPECT_EQ(feld->VariablerText(), QStringLiteral("Juli 2025 -\r\nJuni 2026"));

    EXPECT_EQ(VarTextWert(23, 1, 1, 2024), QString());
    EXPECT_EQ(VarTextWert(-1, 1, 1, 2024), QString());
    // Placeholder 11 with the year 2101 gives the year in digits. The two numbers above it give an
    // empty string.
    EXPECT_EQ(VarTextWert(11, 1, 1, 2101), QStringLiteral("2101"));

    feld->SetJahrRoem(true);
    // JahrText keeps 2101 in digits while 2024 becomes MMXXIV.
    EXPECT_EQ(feld->JahrText(2101), QStringLiteral("2101"));
    EXPECT_EQ(feld->JahrText(2024), QStringLiteral("MMXXIV"));

    TStringList liste;
    FuelleVarTextListe(liste);
    ASSERT_EQ(liste.Count(), VarTextPlatzhalterAnzahl);
    EXPECT_EQ(liste[0], QStringLiteral("Monatsname (\"September\")"));
    EXPECT_EQ(liste[22], QStringLiteral("Zeitraum des Kalenders (zwei Zeilen)"));
    // The Objects of each list entry carry its placeholder number, which VarTextNummer recovers;
    // null gives -1.
    EXPECT_EQ(VarTextNummer(liste.Objects(15)), 15);
    EXPECT_EQ(VarTextNummer(nullptr), -1);
}

TEST(KalTextTest, RecordRoundTrip)
{
    auto feld = NeuerText();
    const QByteArray neu = Record(*feld);
    ASSERT_GE(neu.size(), 6);
    EXPECT_EQ(neu.left(6), Bytes({0x09, 0x04, 0x01, 0xFF, 0x00, 0x00}));

    feld->SetTextType(ttVar);
    feld->SetVarText(vtLandName);
    feld->SetMonOffset(-3);
    feld->SetKWoOffset(-5);
    feld->SetFeierTrenner(QStringLiteral(" | "));
    feld->SetLNFuellRahmen(0x80FF0000);
    feld->SetLNFuellBreite(2.5f);
    feld->SetLNText(tlnNurName);
    feld->SetLNAnzeige(alnAnzeige);
    feld->SetFarbschema(false);
    feld->SetZTermZusammen(false);
    feld->SetMengenText(QStringLiteral("{\\rtf1 x}"));
    auto monat = MonatsText(QStringLiteral("Mai"));
    monat->mtUseParentFont = false;
    monat->mtFontInfo->SetSize(20);
    feld->SetMonatsText(4, std::move(monat));

    const QByteArray daten = Record(*feld);
    int64_t n = 0;
    // The body is read at the newest version, and n must equal the body's size.
    auto gelesen = Gelesen(daten.mid(6), NewestDateiVersion, &n);
    EXPECT_EQ(n, daten.size() - 6);
    EXPECT_EQ(gelesen->VarText(), vtLandName);
    EXPECT_EQ(gelesen->MonOffset(), -3);
    EXPECT_EQ(gelesen->KWoOffset(), -5);
    EXPECT_EQ(gelesen->LNFuellRahmen(), 0x80FF0000u);
    EXPECT_FALSE(gelesen->Farbschema());
    ASSERT_NE(gelesen->GetMonatsText(4), nullptr);
    EXPECT_FALSE(gelesen->GetMonatsText(4)->mtUseParentFont);
    EXPECT_FLOAT_EQ(gelesen->GetMonatsText(4)->mtFontInfo->Size(), 20);
    EXPECT_EQ(gelesen->GetMonatsText(3), nullptr);
    // Writing the field that was read gives the same bytes, so every value written is also read
    // back.
    EXPECT_EQ(Record(*gelesen), daten);
}

TEST(KalTextTest, OldRecords)
{
    // File version 13: no line break flag, no separator, no legend.
    const QByteArray v13 = AlterKopf(13) + Written([](TWriter& w) {
                               w.WriteInteger(int32_t(ttVar));
                               for (int i = 0; i < 12; ++i)
                                   w.WriteBoolean(false);
                               w.WriteInteger(int32_t(vtJahr));
                               w.WriteInteger(2);
                               w.WriteInteger(int32_t(tfZahl0));
                               w.WriteString(QStringLiteral(" KW"));
                               w.WriteBoolean(false);
                               w.WriteInteger(1);
                               w.WriteInteger(0);
                               w.WriteInteger(0);
                               w.WriteBoolean(false);
                               w.WriteBoolean(true);
                               w.WriteString(QStringLiteral("{J}"));
                               w.WriteInteger(2);
                               w.WriteBoolean(true);
                               w.WriteBoolean(true);
                               w.WriteBoolean(false);
                               w.WriteBoolean(true);
                               w.WriteInteger(3);
                               w.WriteBoolean(true);
                               w.WriteBoolean(false);
                               w.WriteString(QString());
                               w.WriteInteger(4);
                               for (int i = 0; i < 5; ++i)
                                   w.WriteBoolean(true);
                               w.WriteInteger(5);
                               for (int i = 0; i < 4; ++i)
                                   w.WriteBoolean(false);
                           });
    int64_t n = 0;
    // Read at version 13, the body must be consumed exactly. Values the version lacks, such as the
    // holiday separator, keep their defaults.
    auto alt = Gelesen(v13, 13, &n);
    EXPECT_EQ(n, v13.size());
    EXPECT_EQ(alt->Text(), QStringLiteral("alt"));
    EXPECT_FLOAT_EQ(alt->Abstand(), 7);
    EXPECT_EQ(alt->TextType(), ttVar);
    EXPECT_EQ(alt->VarText(), vtJahr);
    EXPECT_EQ(alt->KWoOffset(), 2);
    EXPECT_EQ(alt->KWoText(), QStringLiteral(" KW"));
    EXPECT_FALSE(alt->MonatGrossBst());
    EXPECT_TRUE(alt->JahrRoem());
    EXPECT_FALSE(alt->JahrNeueZeile());
    EXPECT_EQ(alt->VarTextText(), QStringLiteral("{J}"));
    EXPECT_EQ(alt->FeierAnzahl(), 2);
    EXPECT_FALSE(alt->ZeigeOrgEinh());
    EXPECT_FALSE(alt->DatumAuchMonat()) << "inverted from its Boolean";
    EXPECT_FALSE(alt->FeierZusammen());
    EXPECT_EQ(alt->FeierTrenner(), QStringLiteral(" \u2022 "));
    EXPECT_EQ(alt->FerienAnzahl(), 3);
    EXPECT_EQ(alt->SZAnzahl(), 4);
    EXPECT_EQ(alt->TermAnzahl(), 5);
    EXPECT_EQ(alt->LNAnzahl(), 1);
    EXPECT_TRUE(alt->LNFuellung());
    EXPECT_EQ(alt->LNFuellRahmen(), 0xFF000000u);
    EXPECT_EQ(alt->LNText(), tlnNameAbk);
    EXPECT_TRUE(alt->Farbschema());

    // File version 10: one Boolean for the month in dates.
    const QByteArray v10 = AlterKopf(10) + Written([](TWriter& w) {
                               w.WriteInteger(int32_t(ttFix));
                               for (int i = 0; i < 12; ++i)
                                   w.WriteBoolean(false);
                               w.WriteInteger(int32_t(vtMonat));
                               w.WriteInteger(0);
                               w.WriteInteger(0);
                               w.WriteInteger(0);
                               w.WriteBoolean(false);
                               w.WriteInteger(1);
                               w.WriteBoolean(true);
                               w.WriteBoolean(true);
                               w.WriteBoolean(false);
                               w.WriteBoolean(false);
                               w.WriteInteger(1);
                               w.WriteBoolean(true);
                               w.WriteBoolean(true);
                               w.WriteString(QString());
                               w.WriteInteger(1);
                               for (int i = 0; i < 5; ++i)
                                   w.WriteBoolean(true);
                               w.WriteInteger(1);
                               for (int i = 0; i < 4; ++i)
                                   w.WriteBoolean(true);
                           });
    alt = Gelesen(v10, 10, &n);
    EXPECT_EQ(n, v10.size());
    EXPECT_FLOAT_EQ(alt->Abstand(), 7);
    // Here the single Boolean, true, gives DatumAuchMonat true. The separate flags of later
    // versions do not apply.
    EXPECT_TRUE(alt->DatumAuchMonat());
    EXPECT_FALSE(alt->FeierZusammen());
    EXPECT_EQ(alt->KWoText(), QStringLiteral(". Woche"));

    // File version 6: one Boolean for the text type.
    for (bool variabel : {true, false}) {
        const QByteArray v6 = AlterKopf(6) + Written([&](TWriter& w) {
                                  w.WriteBoolean(variabel);
                                  w.WriteInteger(int32_t(vtMonatJahr));
                                  w.WriteInteger(0);
                                  w.WriteInteger(0);
                                  w.WriteInteger(0);
                                  w.WriteBoolean(false);
                                  w.WriteInteger(1);
                                  w.WriteBoolean(true);
                                  w.WriteBoolean(true);
                                  w.WriteBoolean(false);
                                  w.WriteBoolean(true);
                                  w.WriteInteger(1);
                                  w.WriteBoolean(true);
                                  w.WriteBoolean(true);
                              });
        alt = Gelesen(v6, 6, &n);
        EXPECT_EQ(n, v6.size());
        EXPECT_EQ(alt->TextType(), variabel ? ttVar : ttFix);
        EXPECT_EQ(alt->VarText(), vtMonatJahr);
    }
}

TEST(KalTextTest, DamagedRecordsEndInTheReadError)
{
    auto feld = NeuerText();
    const QByteArray daten = Record(*feld).mid(6);
    // Patch single values of the record at known positions from its end:
    // the legend's form, the text type.
    const TLayoutVersionScope scope(NewestLayoutVersion, NewestDateiVersion);
    QByteArray kaputt = daten;
    // The last Boolean is FFarbschema; before it Integer FLNAnzeige (2 bytes
    // with its small-integer tag).
    ASSERT_EQ(uint8_t(kaputt[kaputt.size() - 3]), 0x02);
    // Replacing the value of FLNAnzeige with 9 makes the read throw EReadError.
    kaputt[kaputt.size() - 2] = char(9);
    EXPECT_THROW(Gelesen(kaputt, NewestDateiVersion), EReadError);

    // Month offsets far outside the dialog's range still read, up to a
    // century; the week offset keeps the dialog's range.
    for (const auto& [monate, wochen, gut] : std::vector<std::tuple<int32_t, int32_t, bool>>{
             {-30, 0, true}, {1200, 53, true}, {1201, 0, false}, {0, 54, false}, {0, -54, false}}) {
        feld->SetMonOffset(monate);
        feld->SetKWoOffset(wochen);
        const QByteArray record = Record(*feld).mid(6);
        if (gut)
            EXPECT_EQ(Gelesen(record, NewestDateiVersion)->MonOffset(), monate);
        else
            EXPECT_THROW(Gelesen(record, NewestDateiVersion), EReadError) << monate << " " << wochen;
    }
}

TEST(KalTextTest, HolidayListsAndLegend)
{
    TFeiertagUmgebung umgebung(2024);
    const TAktDatum datum(2024, 12);
    auto feld = NeuerText();
    // The field is wide enough for the whole holiday list to fit on one line.
    feld->SetWidth(10000);
    TGPBitmap bild(10, 10);
    TMyGraphics g(&bild);
    const QString eineZeile = feld->FeiertagsText(g);
    // December 2024 has a holiday on the 25th, and the entries are joined by the bullet separator.
    EXPECT_TRUE(eineZeile.contains(QStringLiteral("25. ")));
    EXPECT_TRUE(eineZeile.contains(QStringLiteral(" \u2022 ")));
    feld->SetFeierZeile(true);
    // With FeierZeile set, each entry gets its own line split by ZeilenUmbruch, so the number of
    // lines is the number of separators plus one.
    const QStringList zeilen = feld->FeiertagsText(g).split(ZeilenUmbruch);
    ASSERT_GE(zeilen.size(), 2);
    for (const QString& zeile : zeilen)
        EXPECT_FALSE(zeile.contains(QStringLiteral(" \u2022 "))) << zeile.toStdString();
    EXPECT_EQ(zeilen.size(), eineZeile.count(QStringLiteral(" \u2022 ")) + 1);

    // One selection: Germany limited to Bavaria.
    umgebung.Kalender->Feiertage().SetNurOrgEinh(0, true);
    umgebung.Kalender->Feiertage().SetAnzOrgEinh(0, DE_BY);
    TStringList legende;
    feld->LegendenZeilen(legende);
    ASSERT_EQ(legende.Count(), 1);
    // With the fill, the line starts with "=" and carries the country's fill object for its
    // sample. Without the fill, the abbreviation comes first and no object is attached.
    EXPECT_EQ(legende[0], QStringLiteral("= Bayern (BY)"));
    EXPECT_EQ(legende.Objects(0), &umgebung.Kalender->Feiertage().FuelStaat(0));
    feld->SetLNFuellung(false);
    legende.Clear();
    feld->LegendenZeilen(legende);
    ASSERT_EQ(legende.Count(), 1);
    EXPECT_EQ(legende[0], QStringLiteral("BY = Bayern"));
    EXPECT_EQ(legende.Objects(0), nullptr);
}

namespace {

bool Bemalt(const TGPBitmap& Bild)
{
    for (uint32_t y = 0; y < Bild.GetHeight(); ++y)
        for (uint32_t x = 0; x < Bild.GetWidth(); ++x) {
            ARGB c = 0;
            Bild.GetPixel(int(x), int(y), c);
            // Any pixel with a non-zero alpha counts as painted.
            if (c >> 24)
                return true;
        }
    return false;
}

TGPRectF Umriss(const TFeldText& Feld)
{
    TGPRectF r;
    // Gives the bounds of the path built by the last paint.
    Feld.KalTextPath().GetBounds(r);
    return r;
}

}  // namespace

TEST(KalTextTest, PlainAndMonthTextsPaint)
{
    const TAktDatum datum(2024, 3);
    TTestArea area;
    auto feld = std::make_unique<TFeldText>(area.Bereich, nullptr, 0.0f, 0.0f);
    feld->SetWidth(300);
    feld->SetHeight(100);
    feld->UpdateRects();
    feld->UpdateRelRect();
    // Paints the text into a bitmap with the object's centre in its middle.
    auto male = [&] {
        // A fresh bitmap is made on each call, so a later paint cannot show the pixels of an
        // earlier one.
        auto bild = std::make_unique<TGPBitmap>(300, 100);
        TMyGraphics g(bild.get());
        g.TranslateTransform(150, 50);
        TGPRectF inner = feld->RelRect();
        feld->AdjustInnerRect(inner);
        feld->PaintText(g, feld->RelRect(), inner);
        return bild;
    };
    feld->SetText(QStringLiteral("Hallo"));
    EXPECT_TRUE(Bemalt(*male()));
    EXPECT_EQ(feld->OutText(), QStringLiteral("Hallo"));
    EXPECT_GT(feld->KalTextPath().GetPointCount(), 0);

    // A list kind without entries draws nothing and clears the outline.
    feld->SetTextType(ttVar);
    feld->SetVarText(vtZTermine);
    EXPECT_FALSE(Bemalt(*male()));
    EXPECT_EQ(feld->KalTextPath().GetPointCount(), 0);

    // The month's own text; a month without one draws nothing.
    feld->SetTextType(ttMon);
    feld->SetMonatsText(2, MonatsText(QStringLiteral("März")));
    EXPECT_TRUE(Bemalt(*male()));
    EXPECT_EQ(feld->OutText(), QStringLiteral("März"));
    // The offset of 1 moves to April, index 3, which has no text, so nothing is painted.
    feld->SetMonOffset(1);
    EXPECT_FALSE(Bemalt(*male()));
}

TEST(KalTextTest, LegendReservesTheSampleBlock)
{
    TFeiertagUmgebung umgebung(2024);
    const TAktDatum datum(2024, 5);
    auto feld = NeuerText();
    feld->SetTextType(ttVar);
    feld->SetVarText(vtLandName);
    // The text is left-aligned so that the legend starts at the left edge of the rect.
    feld->MoveLeft(true);
    const TGPRectF rect{20, 10, 500, 100};
    for (bool fuellung : {true, false}) {
        feld->SetLNFuellung(fuellung);
        TGPBitmap bild(600, 150);
        float block = 0;
        {
            TMyGraphics g(&bild);
            const auto font = feld->TextFont().CreateFont(g);
            const float H = g.TextSize(QStringLiteral("Xy"), font.get()).Height;
            // block is 0.8 H + H / 4, which is 1.05 H; for example, H = 20 gives 21 pixels. The
            // text skips this block even when the sample is not filled.
            block = H * 0.8f + H / 4;
            feld->PaintText(g, rect, rect);
        }
        EXPECT_TRUE(Bemalt(bild));
        const TGPRectF umriss = Umriss(*feld);
        if (fuellung)
            EXPECT_NEAR(umriss.X, rect.X, 0.01f) << "the sample";
        else
            EXPECT_GE(umriss.X, rect.X + block - 0.01f) << "the text behind the empty block";
    }
}

TEST(KalTextTest, CyclicAppointmentsDayByDayWithMarks)
{
    // The appointment repeats every 10 days from 1 May, in red with a pattern. BerechneTermine
    // fills in its dates for 2024, and DoneZTermine frees the list at the end.
    InitZTermine();
    TTerminGruppe* gruppe = TerminGruppen->Standard();
    auto info = std::make_unique<TZTerminInfo>(gruppe);
    info->SetText(QStringLiteral("Tonne"));
    info->SetArt(wtaAlleXTage);
    info->SetXValue(10);
    info->SetStartDatum(EncodeDate(2024, 5, 1));
    info->SetAltZeitraum(false);
    info->SetAusgFT(false);
    info->SetFarbe(0xFFFF0000);
    info->SetMuster(uint8_t(HatchStyleTotal));
    ZTermine->AddInfo(std::move(info));
    ZTermine->BerechneTermine(st_DE, OE_XY, gruppe, 2024, 2024);

    const TAktDatum datum(2024, 5);
    TTestArea area;
    auto feld = std::make_unique<TFeldText>(area.Bereich, nullptr, 0.0f, 0.0f);
    feld->SetWidth(1000);
    feld->SetHeight(300);
    feld->UpdateRects();
    feld->UpdateRelRect();
    feld->SetTextType(ttVar);
    feld->SetVarText(vtZTermine);
    int rotMitTagen = 0;
    for (bool einzeln : {true, false}) {
        // Listed singly, each date gets its own mark; otherwise the appointment gets one entry,
        // which gives fewer red pixels. rotMitTagen keeps the count from the first pass, so the
        // order true then false matters.
        feld->SetZTermEinzeln(einzeln);
        TGPBitmap bild(1000, 300);
        {
            TMyGraphics g(&bild);
            g.TranslateTransform(500, 150);
            TGPRectF inner = feld->RelRect();
            feld->AdjustInnerRect(inner);
            feld->PaintText(g, feld->RelRect(), inner);
        }
        int rot = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 1000; ++x) {
                ARGB c = 0;
                bild.GetPixel(x, y, c);
                // Only exact opaque red is counted, so blended edge pixels are not.
                if (c == 0xFFFF0000)
                    ++rot;
            }
        EXPECT_GT(rot, 0) << "the appointment's colour marks";
        EXPECT_GT(feld->KalTextPath().GetPointCount(), 0);
        if (einzeln)
            rotMitTagen = rot;
        else
            EXPECT_LT(rot, rotMitTagen) << "one entry for the appointment against one mark per day";
    }
    DoneZTermine();
}
