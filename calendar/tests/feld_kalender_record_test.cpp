/*
 * Tests the stored record of a calendar field: writing it and reading it back, its type tag,
 * copies and clones, and the way older file versions are read. Records of versions 12, 19 and 22
 * are written by hand, value by value, in the order the reader expects. They are read through
 * TLeser under a layout-version scope. Helpers compare fields and items by their serialized bytes
 * rather than getter by getter. Damaged values in a record must raise EReadError, while the
 * editors' extreme values must still read.
 */
#include "calendar/fam_planer_infos.h"
#include "calendar/feld_kalender.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/tag_gitter.h"
#include "calendar/tag_notizen.h"
#include "calendar/zell_infos.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/urlaub.h"
#include "decoration/fill_info.h"
#include "document/feld_kinds_registry.h"
#include "decoration/hand_line.h"
#include "decoration/tests/stream_fixture.h"
#include "platform/vcl/exceptions.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

namespace {

// Reads the calendar items of the record, behind the filled object's part.
class TLeser : public TFeldKalender {
public:
    // Passes a null owner and parent and zero for the other arguments, as NeuesFeld does; the
    // using line opens the protected ReadKalender to the tests.
    TLeser() : TFeldKalender(nullptr, nullptr, 0, 0) {}
    using TFeldKalender::ReadKalender;
};

// A calendar field with all start values and no owner or parent.
std::unique_ptr<TFeldKalender> NeuesFeld() { return std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0); }

// The whole record as _Write emits it, type tag included, so two fields can be compared byte for
// byte.
QByteArray Datensatz(const TFeldKalender& Feld)
{
    return Written([&](TWriter& w) { Feld._Write(w); });
}

// Reads a whole record as the object list does: the tag, then the object.
std::unique_ptr<TFeldKalender> Gelesen(const QByteArray& Bytes)
{
    auto feld = NeuesFeld();
    // ReadFrom returns the number of bytes taken, so comparing it with the size proves the record
    // was read exactly to its end.
    EXPECT_EQ(ReadFrom(Bytes,
                       [&](TReader& r) {
                           // The tag is a boolean True followed by the integer 0xFF0A; both are
                           // checked here before the object reads its own part.
                           EXPECT_TRUE(r.ReadBoolean());
                           EXPECT_EQ(r.ReadInteger(), 0xFF0A);
                           feld->_Read(r);
                       }),
              Bytes.size());
    return feld;
}

// An item's bytes from its own Write; the tests compare fonts, text layouts and fills this way
// instead of value by value.
template <typename T>
QByteArray Satz(const T& Objekt)
{
    return Written([&](TWriter& w) { Objekt.Write(w); });
}

// One setting or more of every item of the record away from its start.
void AllesGeaendert(TFeldKalender& k)
{
    k.DefinedFontInfo().SetName(QStringLiteral("Courier New"));
    k.SetUseParentFont(false);
    k.SetKalenderType(ktMonatZeile2);
    k.SetMonatOffset(-3);
    k.SetAnzMonate(7);
    k.SetKWPraefix(true);
    k.KWFontInfo().SetSize(17);
    k.KWTextInfo().SetAlignmentV(StringAlignmentFar);
    k.HGitter().SetDicke(3);
    k.VGitter().SetFarbe(0xFF123456);
    k.SetSpKopf(false);
    k.SpKopfInfo().SetFest(77);
    k.SetZeKopf(true);
    k.ZeKopfInfo().SetGroesse(kgRelativ);
    k.SetRaZeigen(false);
    k.SetRaKomplett(false);
    k.SetRaFarbe(0xFF00FF00);
    k.SetRaDicke(4.5f);
    k.SetRaAlsHandLinie(true);
    k.RaHandLinie().SetSegments(7);
    k.SetHorzEinheiten(9);
    k.SetVertEinheiten(3);
    // These contents are switched on because tiNamenstag starts hidden.
    k.TagInhaltInfos().Items(tiNamenstag).SetAnzeigen(true);
    k.TagFerienInfos().GetItems(TUKategorie(2)).SetAnzeigen(true);
    k.InfoTrenner().SetETermineTrenner(QStringLiteral(" | "));
    k.SetNTArten(ntaWeibliche);
    k.SetNTReihenfolge(ntrMdannW);
    k.SetNTAlphabetisch(true);
    k.SetNTDieErsten(3);
    k.SetMonatName(mnKurz3);
    k.SetMonatFormat(mfRoem);
    k.SetMonatGrossBst(true);
    k.MonatFontInfo().SetUseColor(true);
    k.MonatTextInfo().SetWordBreak(true);
    k.SetTagDaFormat(tfZahl0);
    k.TagDaFontInfo().SetName(QStringLiteral("Tahoma"));
    k.TagDaTextInfo().SetAlignmentH(StringAlignmentNear);
    k.SetWoTagName(tnKomplett);
    k.SetWoTagGrossBst(true);
    k.WoTagFontInfo().SetBold(true);
    k.WoTagTextInfo().SetMultiLines(true);
    k.SetWoTagSaColor(0xFF010203);
    k.SetWoTagSoColor(0xFF040506);
    k.SetWoTagSaColorUse(false);
    k.SetWoTagSoColorUse(false);
    k.SetWoTagSaStyle(TFontStyles(fsBold));
    k.SetWoTagSoStyle(TFontStyles(fsItalic));
    k.SetWoTagSaStyleUse(true);
    k.SetWoTagSoStyleUse(true);
    k.SetZeilen(6);
    k.SetTageDoppelt(tdEnde);
    k.SetMB2Spalten(msImmerSechs);
    k.SetNurMonat(true);
    k.SetFremdFarbe(0xFF0A0B0C);
    k.SetImmer31(false);
    k.SetDynGroesse(true);
    k.SetM2SUmbruch(m2sAusgl);
    k.SetM2SKastenFest(false);
    k.SetM2SZeilenFest(false);
    k.SetM2ZAusr(m2zMitte);
    k.SetSpAbstand(12);
    k.SetZeAbstand(13);
    k.SetDynZeilenHoehe(true);
    k.SetLZFuellen(true);
    k.LZFuellung().SetFuellArt(zfaImmer);
    k.SetLZFuelleKopf(false);
    k.SetMH2Immer37(false);
    k.SetMV2Immer37(false);
    k.SetMB1AnzSpalten(4);
    k.SetMB1SpaBreiten(sbUeberlappend);
    k.SetMB1KWText(QStringLiteral("KW"));
    k.SetMB1KWAbstOben(5);
    k.SetMB1KWAbstUnten(6);
    k.MB1KWKopfZeile().SetTLKurz(true);
    k.TagGitterLinien().SetAnzeigen(true);
    k.TagSchulFerien().SetAnzeigen(true);
    // One note and one picture are added so the record holds non-empty lists; the round-trip test
    // expects Notizen().Count() to be 1.
    auto notiz = std::make_unique<TNotizInfo>();
    notiz->SetText(QStringLiteral("Zahnarzt"));
    k.Notizen().AddNotiz(std::move(notiz));
    auto bild = std::make_unique<TTagBildInfo>();
    bild->SetName(QStringLiteral("Urlaub"));
    k.Bilder().AddBild(std::move(bild));
    k.SetHMVertikal(true);
    k.SetHMDrehen(true);
    k.SetHMHaelfte2(true);
    k.SetHM1Feb14(true);
    k.SetHM1Bis16(true);
    k.SetHM2Feb15(true);
    k.SetHM2Ab17(true);
    k.SetHM2Immer16(true);
    k.FamPlaInfos().SetMonate(3);
    k.FamPlaInfos().SetCount(2);
    k.KalPlaInfos().SetKalPlanerInh(kpiSchulfereien);
    k.KalPlaInfos().SetCount(5);
    // The version-22 test places the last 200 bytes of this object's record behind a version-22
    // record, where those bytes must stay unread.
    k.SetFarbSchema(false);
    k.SetDesignart(daKalenderUhr);
    k.SetDK4x4JahrPos(d4jpMitte);
    k.SetDK5x5JahrPos(d5jpAussen);
    k.SetDKAussenAbstRel(false);
    k.SetDKAussenAbstFest(8);
    k.SetDKAussenAbstProz(0.2f);
    k.SetDKMonBlkAbstRel(false);
    k.SetDKMonBlkAbstFest(9);
    k.SetDKMonBlkAbstProz(0.3f);
    k.SetDKFillRund(true);
    k.SetDKInnenAbstRel(false);
    k.SetDKInnenAbstFest(11);
    k.SetDKInnenAbstProz(0.4f);
    k.SetDKJahrFontName(QStringLiteral("Arial"));
    k.SetDKJahrFontStyle(TFontStyles::FromBits(3));
    k.SetDKJahrSizeRel(false);
    k.SetDKJahrSizeFest(150);
    k.SetDKJahrSizeProz(0.5f);
    k.DKJahrTextFill(3).Reset(ARGB(0xFF332211), true);
    k.DKJahrHintergr(4).SetDoFill(false);
    k.SetDKJahrInUhr(false);
    k.SetDK5x5FillEmpty(false);
    k.DK5x5EmptyFill(2).Reset(ARGB(0xFF445566), true);
    k.SetDK5x5EmptyRund(true);
    k.DK5x5JahrFont().SetSize(44);
    k.SetDK6u6Vertikal(true);
    k.SetDK6u6InZeilen(true);
    k.SetDK6u6JahrFont(QStringLiteral("Verdana"));
    k.SetDK6u6JahrStyle(TFontStyles(fsBold));
    k.DK6u6JahrFill().SetDoFill(false);
}

// ---------------------------------------------------- older files by hand

// The font record before use-flags.
void AlteSchrift(TWriter& w, const QString& Name)
{
    w.WriteString(Name);
    w.WriteInteger(11);
    w.WriteInteger(int32_t(0x0000FF));
    w.WriteBoolean(true);
    w.WriteBoolean(false);
}

// A part font of an older layout: whole points and a class-library colour.
void AlteTeilSchrift(TWriter& w, const QString& Name)
{
    w.WriteString(Name);
    w.WriteInteger(11);
    w.WriteBoolean(true);
    w.WriteBoolean(false);
    w.WriteInteger(int32_t(0x0000FF));
    for (int i = 0; i < 4; ++i)
        w.WriteBoolean(i == 0);
}

// An older text layout with fixed values except the second, which the caller gives: 2 after the
// month font and 0 after the day and weekday fonts.
void AlterText(TWriter& w, int32_t AlignV)
{
    w.WriteInteger(0);
    w.WriteInteger(AlignV);
    w.WriteBoolean(true);
    w.WriteBoolean(false);
    w.WriteInteger(0);
    w.WriteBoolean(false);
    w.WriteBoolean(false);
    w.WriteInteger(0);
    w.WriteFloat(0);
    w.WriteFloat(0);
    w.WriteBoolean(false);
}

// One day-content item in its older form, with fixed values; Version12 writes tiSZeichen + 1 of
// them.
void AltesItem(TWriter& w)
{
    w.WriteBoolean(false);
    for (const int32_t v : {0, 0, 1, 1})
        w.WriteInteger(v);
    w.WriteBoolean(false);
    w.WriteString(QStringLiteral("Arial"));
    w.WriteBoolean(false);
    w.WriteInteger(10);
    for (int i = 0; i < 4; ++i) {
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
    }
    for (int i = 0; i < 4; ++i) {
        w.WriteBoolean(false);
        w.WriteInteger(0);
    }
    w.WriteInteger(0);
    w.WriteInteger(0);
    w.WriteInteger(0);
    for (int i = 0; i < 4; ++i) {
        w.WriteBoolean(false);
        w.WriteFloat(1);
        w.WriteInteger(uint32_t(0xFF808080));
    }
    for (int i = 0; i < 4; ++i) {
        w.WriteBoolean(false);
        w.WriteInteger(0);
    }
    for (int i = 0; i < 4; ++i)
        w.WriteBoolean(false);
    w.WriteBoolean(false);
}

// An older header record whose size kind is kgFest; Version12 writes it for both the column header
// and the row header.
void AlterKopf(TWriter& w)
{
    w.WriteInteger(int32_t(kgFest));
    w.WriteInteger(5);
    w.WriteInteger(100);
    w.WriteBoolean(true);
    w.WriteBoolean(true);
    w.WriteBoolean(false);
}

// The calendar items of a file of version 12: old font, grid, frame and
// colour forms, the week-number layout missing, True for the week columns.
QByteArray Version12()
{
    return Written([](TWriter& w) {
        AlteSchrift(w, QStringLiteral("Objektschrift"));
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(ktMonatBlock2));
        w.WriteInteger(0);
        w.WriteInteger(12);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        // Grid thicknesses come as integers, then grid colours in class-library form: the test
        // reads 2 as a horizontal thickness of 2.0 and 0x00FF00 as the vertical colour 0xFF00FF00.
        w.WriteInteger(2);
        w.WriteInteger(3);
        w.WriteInteger(int32_t(0x0000FF));
        w.WriteInteger(int32_t(0x00FF00));
        w.WriteBoolean(true);
        AlterKopf(w);
        w.WriteBoolean(true);
        AlterKopf(w);
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        // The frame colour and integer thickness. The class-library colour 0xFF0000 has its red
        // and blue bytes swapped and gains full alpha, so it is read as 0xFF0000FF; 4 becomes
        // 4.0f.
        w.WriteInteger(int32_t(0xFF0000));
        w.WriteInteger(4);
        w.WriteInteger(7);
        w.WriteInteger(7);
        // One old item for each content up to tiSZeichen, then one holiday-category record for
        // each of the UKategorieAnzahl categories.
        for (int i = 0; i < tiSZeichen + 1; ++i)
            AltesItem(w);
        for (int i = 0; i < UKategorieAnzahl; ++i) {
            w.WriteBoolean(false);
            for (const int32_t v : {0, 6, 6, 6})
                w.WriteInteger(v);
            w.WriteBoolean(false);
            w.WriteInteger(int32_t(0x32CD9A));
        }
        for (int i = 0; i < 5; ++i)
            w.WriteString(QStringLiteral("; "));
        w.WriteInteger(int32_t(mnKurz3));
        w.WriteInteger(int32_t(mfName));
        // The month font and, after the format, its text layout. This version has no week-number
        // layout, so the reader takes this font and layout for the week-number parts; the test
        // finds Courier New there.
        AlteTeilSchrift(w, QStringLiteral("Courier New"));
        AlterText(w, 2);
        w.WriteInteger(int32_t(tfZahl));
        AlteTeilSchrift(w, QStringLiteral("Tagesschrift"));
        AlterText(w, 0);
        w.WriteInteger(int32_t(tnKurz2));
        AlteTeilSchrift(w, QStringLiteral("Wochentagsschrift"));
        AlterText(w, 0);
        // The Saturday and Sunday weekday colours in class-library form: 0x008080 is read as
        // 0xFF808000.
        w.WriteInteger(int32_t(0x008080));
        w.WriteInteger(int32_t(0x0000FF));
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteInteger(5);
        w.WriteInteger(int32_t(tdAutoA));
        // The week-column switch is stored as a boolean here; True is read as msImmerSechs, while
        // newer records store the enum.
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteInteger(int32_t(0xC0C0C0));
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(m2sImmer16));
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        // The version-12 record stops here. The gaps and every later item are not read and keep a
        // new object's values, as the test checks with SpAbstand, ZeAbstand and FarbSchema.
        w.WriteInteger(int32_t(m2zRechts));
    });
}

// The calendar items of a file of version 19 or 22 in their current forms
// from a new object, the half-month switches all True.
QByteArray Version19Oder22(int32_t V)
{
    // The items come from a new object, so only the fixed values written around them decide what
    // the test reads back.
    const auto k = NeuesFeld();
    return Written([&](TWriter& w) {
        k->DefinedFontInfo().Write(w);
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(ktHalberMonat));
        w.WriteInteger(0);
        w.WriteInteger(12);
        w.WriteBoolean(false);
        k->KWFontInfo().Write(w);
        k->KWTextInfo().Write(w);
        k->HGitter().Write(w);
        k->VGitter().Write(w);
        w.WriteBoolean(true);
        k->SpKopfInfo().Write(w);
        w.WriteBoolean(false);
        k->ZeKopfInfo().Write(w);
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteInteger(uint32_t(0xFF000000));
        w.WriteFloat(2.0);
        w.WriteBoolean(false);
        k->RaHandLinie().Write(w);
        w.WriteInteger(7);
        w.WriteInteger(7);
        // Before version 22, only the contents up to tiSonderBild were stored; from 22 on, all
        // TagInhaltCount of them are stored.
        const int32_t inhalte = V < 22 ? tiSonderBild + 1 : TagInhaltCount;
        for (int i = 0; i < inhalte; ++i)
            k->TagInhaltInfos().Items(TTagInhalt(i)).Write(w);
        k->TagFerienInfos().Write(w);
        k->InfoTrenner().Write(w);
        // Version 22 adds these four values after the separators; a version-19 reader must not
        // expect them, or every later value would shift.
        if (V >= 22) {
            for (int i = 0; i < 2; ++i)
                w.WriteInteger(0);
            w.WriteBoolean(false);
            w.WriteInteger(0);
        }
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        k->MonatFontInfo().Write(w);
        k->MonatTextInfo().Write(w);
        w.WriteInteger(0);
        k->TagDaFontInfo().Write(w);
        k->TagDaTextInfo().Write(w);
        w.WriteInteger(int32_t(tnKurz2));
        w.WriteBoolean(false);
        k->WoTagFontInfo().Write(w);
        k->WoTagTextInfo().Write(w);
        w.WriteInteger(uint32_t(0xFF808000));
        w.WriteInteger(uint32_t(0xFFFF0000));
        for (int i = 0; i < 2; ++i)
            w.WriteBoolean(true);
        WriteFontStyleFlags(w, TFontStyles());
        WriteFontStyleFlags(w, TFontStyles());
        for (int i = 0; i < 2; ++i)
            w.WriteBoolean(false);
        w.WriteInteger(5);
        w.WriteInteger(0);
        w.WriteInteger(int32_t(msMindFuenf));
        w.WriteBoolean(false);
        w.WriteInteger(uint32_t(0xFFC0C0C0));
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(m2zRechts));
        // The column and row gaps, 10 each; version 19 holds them, unlike version 12, and the test
        // finds SpAbstand at 10.
        w.WriteFloat(10);
        w.WriteFloat(10);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        k->LZFuellung().Write(w);
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteInteger(3);
        w.WriteInteger(int32_t(sbNotwendig));
        w.WriteString(QStringLiteral("Woche"));
        w.WriteFloat(0);
        w.WriteFloat(0);
        k->MB1KWKopfZeile().Write(w);
        k->TagGitterLinien().Write(w);
        k->TagSchulFerien().Write(w);
        k->TagPersonenInfos().Write(w);
        k->TagResInfos().Write(w);
        k->Notizen().Write(w);
        k->Bilder().Write(w);
        // The half-month switches: eight from version 20 on, seven before. At version 19,
        // HM2Immer16 is therefore not read and stays False, while HM2Ab17 reads True.
        for (int i = 0; i < (V >= 20 ? 8 : 7); ++i)
            w.WriteBoolean(true);
        k->FamPlaInfos().Write(w);
        // The record ends with the planner infos; the design items of newer versions are not
        // written.
        k->KalPlaInfos().Write(w);
    });
}

int64_t LiesKalender(TLeser& Leser, const QByteArray& Bytes, int32_t Version)
{
    // Versions before 17 are read with their own layout version, later ones with the newest. The
    // scope holds both versions while ReadFrom runs and returns the bytes taken: version 12 reads
    // under layout 12, and version 22 reads under NewestLayoutVersion.
    const int32_t layout = Version < 17 ? Version : NewestLayoutVersion;
    const TLayoutVersionScope scope(layout, Version);
    return ReadFrom(Bytes, [&](TReader& r) { Leser.ReadKalender(r); }, layout);
}

// ------------------------------------------------------------------ tests

TEST(FeldKalenderRecord, BeginsWithTheTypeTag)
{
    const QByteArray bytes = Datensatz(*NeuesFeld());
    // The first six bytes are the type tag that Gelesen skips; a copy's record opens with the same
    // bytes.
    EXPECT_EQ(bytes.left(6), Bytes({0x09, 0x04, 0x0A, 0xFF, 0x00, 0x00}));
}

TEST(FeldKalenderRecord, KindEntryMakesClonesAndCopies)
{
    const TFeldKindEntry entry = FeldKindEntryOf<TFeldKalender>();
    // All three factories must be set before they are called below.
    ASSERT_TRUE(entry.Create && entry.Clone && entry.Copy);
    const auto neu = entry.Create(nullptr);
    ASSERT_TRUE(dynamic_cast<TFeldKalender*>(neu.get()));
    EXPECT_EQ(neu->FeldType(), ftKalender);
    neu->SetID(7);
    static_cast<TFeldKalender&>(*neu).SetAnzMonate(5);
    const auto klon = entry.Clone(*neu);
    EXPECT_EQ(klon->ID(), 7);
    EXPECT_EQ(static_cast<TFeldKalender&>(*klon).AnzMonate(), 5);
    // A copy starts with ID 0 instead of the source's 7, while the clone keeps 7; the copy's
    // record still opens with the calendar tag.
    const auto kopie = entry.Copy(*neu, 10, 0);
    EXPECT_EQ(kopie->ID(), 0);
    EXPECT_EQ(kopie->FeldType(), ftKalender);
    EXPECT_EQ(Datensatz(static_cast<TFeldKalender&>(*kopie)).left(6), Bytes({0x09, 0x04, 0x0A, 0xFF, 0x00, 0x00}));
}

TEST(FeldKalenderRecord, EveryItemChangedRoundTrips)
{
    auto k = NeuesFeld();
    AllesGeaendert(*k);
    const QByteArray bytes = Datensatz(*k);
    // Guards the test itself: a change that did not reach the bytes would leave the round trip
    // proving nothing for it.
    ASSERT_NE(bytes, Datensatz(*NeuesFeld()));
    const auto gelesen = Gelesen(bytes);
    // Writing the read object again must give the same bytes, so no item is lost or moved in
    // reading.
    EXPECT_EQ(Datensatz(*gelesen), bytes);
    EXPECT_EQ(gelesen->KalenderType(), ktMonatZeile2);
    EXPECT_EQ(gelesen->MonatOffset(), -3);
    EXPECT_EQ(gelesen->Notizen().Count(), 1);
    EXPECT_EQ(gelesen->KalPlaInfos().Count(), 5);
    EXPECT_FALSE(gelesen->FarbSchema());
    EXPECT_EQ(gelesen->Designart(), daKalenderUhr);
    EXPECT_TRUE(gelesen->HM2Immer16());
}

TEST(FeldKalenderRecord, Version12TakesTheOldForms)
{
    TLeser k;
    const QByteArray bytes = Version12();
    ASSERT_EQ(LiesKalender(k, bytes, 12), bytes.size());
    EXPECT_EQ(k.DefinedFontInfo().Name(), QStringLiteral("Objektschrift"));
    EXPECT_EQ(k.KalenderType(), ktMonatBlock2);
    EXPECT_EQ(k.KWFontInfo().Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(Satz(k.KWFontInfo()), Satz(k.MonatFontInfo()));
    EXPECT_EQ(Satz(k.KWTextInfo()), Satz(k.MonatTextInfo()));
    EXPECT_EQ(k.MB2Spalten(), msImmerSechs);
    EXPECT_EQ(k.HGitter().Dicke(), 2.0f);
    EXPECT_EQ(k.VGitter().Farbe(), 0xFF00FF00u);
    EXPECT_EQ(k.RaFarbe(), 0xFF0000FFu);
    EXPECT_EQ(k.RaDicke(), 4.0f);
    EXPECT_EQ(k.WoTagSaColor(), 0xFF808000u);
    // Everything from the gaps on keeps its start value.
    EXPECT_EQ(k.SpAbstand(), 0.0f);
    EXPECT_EQ(k.ZeAbstand(), 0.0f);
    EXPECT_TRUE(k.FarbSchema());
}

TEST(FeldKalenderRecord, Version19And22GateTheLateItems)
{
    {
        TLeser k;
        const QByteArray bytes = Version19Oder22(19);
        ASSERT_EQ(LiesKalender(k, bytes, 19), bytes.size());
        EXPECT_TRUE(k.HM2Ab17());
        EXPECT_FALSE(k.HM2Immer16());
        EXPECT_EQ(k.SpAbstand(), 10.0f);
    }
    {
        // The design part of a changed object stands behind the record;
        // a file of version 22 does not hold it.
        auto geaendert = NeuesFeld();
        AllesGeaendert(*geaendert);
        const QByteArray bytes = Version19Oder22(22);
        // The last 200 bytes of a changed record stand behind the version-22 bytes. The reader
        // must stop before them, so the design items keep a new object's values, such as
        // daBlock_4x4 and 0.05.
        const QByteArray dahinter = Datensatz(*geaendert).right(200);
        TLeser k;
        ASSERT_EQ(LiesKalender(k, bytes + dahinter, 22), bytes.size());
        EXPECT_TRUE(k.HM2Immer16());
        EXPECT_TRUE(k.FarbSchema());
        EXPECT_EQ(k.Designart(), daBlock_4x4);
        EXPECT_EQ(k.DK5x5JahrPos(), d5jpMitte);
        EXPECT_FLOAT_EQ(k.DKInnenAbstProz(), 0.05f);
        EXPECT_EQ(k.DK6u6JahrFont(), QStringLiteral("Gautami"));
    }
}

TEST(FeldKalenderRecord, DamagedCountsAreReadErrors)
{
    // Each case writes a value the reader refuses. Together with the checks at the end, they show
    // that the month offset reads only from -12 to 23; arrangement 20 lies one past the
    // KalenderTypeCount arrangements.
    const std::vector<std::pair<const char*, std::function<void(TFeldKalender&)>>> faelle = {
        {"no units across", [](TFeldKalender& k) { k.SetHorzEinheiten(0); }},
        {"36 units down", [](TFeldKalender& k) { k.SetVertEinheiten(36); }},
        {"no months", [](TFeldKalender& k) { k.SetAnzMonate(0); }},
        {"no blocks side by side", [](TFeldKalender& k) { k.SetMB1AnzSpalten(0); }},
        {"no planner columns", [](TFeldKalender& k) { k.FamPlaInfos().SetCount(0); }},
        {"no planner rows", [](TFeldKalender& k) { k.KalPlaInfos().SetCount(0); }},
        {"state 16", [](TFeldKalender& k) { k.KalPlaInfos().Zeile(0).SetBundesland(TDE_Bundesland(16)); }},
        {"arrangement 20", [](TFeldKalender& k) { k.SetKalenderType(TKalenderType(20)); }},
        {"month offset 24", [](TFeldKalender& k) { k.SetMonatOffset(24); }},
        {"month offset -13", [](TFeldKalender& k) { k.SetMonatOffset(-13); }},
        {"month offset at the 32-bit end", [](TFeldKalender& k) { k.SetMonatOffset(INT32_MAX); }},
    };
    for (const auto& [name, aendern] : faelle) {
        SCOPED_TRACE(name);
        auto k = NeuesFeld();
        aendern(*k);
        const QByteArray bytes = Datensatz(*k);
        auto ziel = NeuesFeld();
        EXPECT_THROW(ReadFrom(bytes,
                              [&](TReader& r) {
                                  // The tag is read and dropped without checks, so only _Read can
                                  // be the source of the exception.
                                  r.ReadBoolean();
                                  r.ReadInteger();
                                  ziel->_Read(r);
                              }),
                     EReadError);
    }
    // The editors' far ends still read.
    auto k = NeuesFeld();
    // -12 and 23 are the outermost offsets that still read, one step inside the failing -13 and
    // 24.
    k->SetMonatOffset(-12);
    EXPECT_EQ(Gelesen(Datensatz(*k))->MonatOffset(), -12);
    k->SetMonatOffset(23);
    EXPECT_EQ(Gelesen(Datensatz(*k))->MonatOffset(), 23);
}

// Only fields 1 to 4 of the five-by-five empty fills are in the record, and every other field
// reads back with a new object's fill. CopyValues and CreateClone, in contrast, carry all fields.
TEST(FeldKalenderRecord, FiveByFiveFillsKeepFieldsBToE)
{
    auto k = NeuesFeld();
    for (int i = 0; i < DK5x5Felder; ++i)
        k->DK5x5EmptyFill(i).Reset(ARGB(0xFF000000u + uint32_t(i)), true);
    const auto gelesen = Gelesen(Datensatz(*k));
    const auto neu = NeuesFeld();
    for (int i = 0; i < DK5x5Felder; ++i) {
        SCOPED_TRACE(i);
        const bool imDatensatz = i >= 1 && i <= 4;
        EXPECT_EQ(Satz(gelesen->DK5x5EmptyFill(i)), Satz(imDatensatz ? k->DK5x5EmptyFill(i) : neu->DK5x5EmptyFill(i)));
    }
    // The start fill of field 0, which a read object therefore shows.
    EXPECT_EQ(Satz(neu->DK5x5EmptyFill(0)),
              Satz(TFillInfo(bfToOuter, ARGB(0xFFF5F5F5), ARGB(0xFFD3D3D3), true, frtReadFirst)));

    auto kopie = NeuesFeld();
    kopie->CopyValues(*k);
    const auto klon = TFeldKalender::CreateClone(*k);
    for (int i = 0; i < DK5x5Felder; ++i) {
        EXPECT_EQ(Satz(kopie->DK5x5EmptyFill(i)), Satz(k->DK5x5EmptyFill(i)));
        EXPECT_EQ(Satz(static_cast<TFeldKalender&>(*klon).DK5x5EmptyFill(i)), Satz(k->DK5x5EmptyFill(i)));
    }
}

TEST(FeldKalenderRecord, CopiesTakeEverySetting)
{
    auto k = NeuesFeld();
    AllesGeaendert(*k);
    // Two settings beyond AllesGeaendert; besides the byte comparison, the copy is checked for
    // them through their getters.
    k->SetDK5x5EmptyNames(true);
    k->SetRaRight(123);
    auto kopie = NeuesFeld();
    kopie->CopyValues(*k);
    EXPECT_EQ(Datensatz(*kopie), Datensatz(*k));
    EXPECT_TRUE(kopie->DK5x5EmptyNames());
    EXPECT_EQ(kopie->RaRight(), 123.0f);
    // CreateCopy keeps the source's planner rows and week-number text.
    const auto klon = TFeldKalender::CreateCopy(*k, 10, 20);
    EXPECT_EQ(static_cast<TFeldKalender&>(*klon).KalPlaInfos().Count(), 5);
    EXPECT_EQ(static_cast<TFeldKalender&>(*klon).MB1KWText(), QStringLiteral("KW"));
}

}  // namespace
