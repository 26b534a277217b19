/*
 * Checks the stored record of the week calendar field TFeldWochenKal. Datensatz writes a field
 * with _Write, and Gelesen reads it back into a fresh field after checking a leading boolean and
 * the integer 0xFF0F. AllesGeaendert moves every item away from its start, so a round trip shows
 * that each item is written and read. For older files, AlterSatz builds the record body by hand,
 * with SchreibeInhalte and SchreibeLinie following the version gates. LiesAlt reads that body
 * through the protected ReadWochenKal, made callable by TLeser, under a TLayoutVersionScope.
 */
#include "calendar/feld_wo_kal.h"
#include "calendar/tag_gitter.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "calendar_data/urlaub.h"
#include "calendar_data/ferien_urlaub.h"
#include "decoration/fill_info.h"
#include "document/feld_kinds_registry.h"
#include "decoration/hand_line.h"
#include "decoration/tests/stream_fixture.h"
#include "platform/vcl/exceptions.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

namespace {

// Makes the protected ReadWochenKal callable, so hand-built older record bodies can be read
// directly.
class TLeser : public TFeldWochenKal {
public:
    TLeser() : TFeldWochenKal(nullptr, nullptr, 0, 0) {}
    using TFeldWochenKal::ReadWochenKal;
};

std::unique_ptr<TFeldWochenKal> NeuesFeld() { return std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0); }

QByteArray Datensatz(const TFeldWochenKal& Feld)
{
    return Written([&](TWriter& w) { Feld._Write(w); });
}

// The boolean and 0xFF0F must come first; _Read then reads the rest, and every byte must be
// consumed.
std::unique_ptr<TFeldWochenKal> Gelesen(const QByteArray& Bytes)
{
    auto feld = NeuesFeld();
    EXPECT_EQ(ReadFrom(Bytes,
                       [&](TReader& r) {
                           EXPECT_TRUE(r.ReadBoolean());
                           EXPECT_EQ(r.ReadInteger(), 0xFF0F);
                           feld->_Read(r);
                       }),
              Bytes.size());
    return feld;
}

// One setting or more of every item of the record away from its start.
void AllesGeaendert(TFeldWochenKal& k)
{
    k.DefinedFontInfo().SetName(QStringLiteral("Courier New"));
    k.SetUseParentFont(false);
    k.SetKalenderType(wktHWocheVert);
    k.SetWochenOffset(-5);
    k.SetKWPraefix(true);
    k.SetSaSoZusammen(true);
    k.SetSaSoDatOZeilen(3);
    k.SetSaSoDatUZeilen(4);
    k.SetZeigeDatOZeile(false);
    k.SetDatOAbstand(7);
    k.DatOZeile().SetFest(222);
    k.DatOInhalte().SetKWAnzWoTag(3);
    k.SetZeigeDatUZeile(true);
    k.SetDatUAbstand(8);
    k.DatUZeile().SetFesteHoehe(false);
    k.DatUInhalte().SetTageBisJahresEnde(true);
    k.SetWoHaelfte1(false);
    k.SetZweiSpalten(true);
    k.SetSaSoIn2Zeilen(true);
    k.SetSaSoHorizontal(true);
    k.SetSaSoGleichHoch(false);
    k.SetVert2Spalten(wvs3Zeilen);
    k.SetLeeresFeldOben(true);
    k.SetWoSpaAbstand(12);
    k.WoSpaTrLinie().SetDicke(3);
    k.SetNurDatumsfeld(false);
    k.SetDatLinksRechts(true);
    k.SetDatLSpalte1(false);
    k.SetDatLSpalte2(false);
    k.SetDatLAbstand(4);
    k.DatLSpalte().SetRelativ(17);
    k.DatLInhalte().SetNTDieErsten(2);
    k.SetDatRSpalte1(true);
    k.SetDatRSpalte2(true);
    k.SetDatRAbstand(5);
    k.DatRSpalte().SetGitter(false);
    k.DatRInhalte().SetMonatFormat(mfRoem);
    k.GitterLinien().SetAnzeigen(true);
    k.SetVertHalbeWo(whwFrSo);
    k.SetOhneLeereZelle(true);
    k.SetTagUhrzeiten(false);
    k.SetTagUZZeigen(4, false);
    k.SetTagUZBreite(false);
    k.SetTagUZFest(150);
    k.SetTagUZRelativ(9);
    k.SetTagUZFormat(uzfSt0MinK);
    k.TagUZFontInfo().SetSize(7);
    k.SetTagUZHorzAusr(StringAlignmentFar);
    k.SetTagUZVertAusr(StringAlignmentNear);
    k.SetTagUZVon(6);
    k.SetTagUZBis(20);
    k.SetTagUZSchritt(uzs3Stunden);
    k.SetTagZS2Zeiten(true);
    k.SetTagZeilenOben(2);
    k.SetTagZeilenMitte(9);
    k.SetTagZeilenUnten(3);
    k.TagLinien().SetFarbe(0xFF112233);
    k.SetTagSpalten(11);
    k.TagSpaLinien().SetAnzeigen(true);
    k.SetTagHLNichtSa(true);
    k.SetTagHLNichtSo(true);
    k.SetTagHLLeerFeld(true);
    k.SetTagVLNichtSa(true);
    k.SetTagVLNichtSo(true);
    k.SetTagVLLeerFeld(true);
    k.SetETermineZeigen(true);
    k.ETerminFont().SetSize(13);
    k.SetWTermineZeigen(false);
    k.WTerminFont().SetName(QStringLiteral("Arial"));
    k.SetTermMarkDauer(false);
    k.SetTermGTDrehen(false);
    k.SetTermGTPfeile(false);
    k.HGitter().SetDicke(3);
    k.VGitter().SetFarbe(0xFF123456);
    k.SetRaZeigen(false);
    k.SetRaFarbe(0xFF00FF00);
    k.SetRaDicke(4.5f);
    k.InfoTrenner().SetFesttageTrenner(QStringLiteral(" + "));
    k.SetSpAbstand(3);
    k.SetZeAbstand(6);
}

// ------------------------------------------------- records of older files

void SchreibeLinie(TWriter& w, const TLinienInfo& l, int32_t Datei)
{
    // From file version 18 a line writes its own record; before that, the record was the shown
    // flag, the thickness as a float and the colour.
    if (Datei >= 18) {
        l.Write(w);
        return;
    }
    w.WriteBoolean(l.Anzeigen());
    w.WriteFloat(l.Dicke());
    w.WriteInteger(uint32_t(l.Farbe()));
}

void SchreibeInhalte(TWriter& w, const TZellInhalte& z, int32_t Datei)
{
    w.WriteInteger(z.HorzEinheiten());
    w.WriteInteger(z.VertEinheiten());
    z.GitterLinien().Write(w);
    // Files before version 22 hold contents only up to wkiZTermine; newer files hold all
    // WKInhaltCount items.
    const int32_t anzahl = Datei < 22 ? wkiZTermine + 1 : WKInhaltCount;
    for (int32_t i = 0; i < anzahl; ++i)
        z.InhaltInfos().Items(TWKInhalt(i)).Write(w);
    z.FerienInfos().Write(w);
    z.SchulFerien().Write(w);
    w.WriteBoolean(z.TageBisJahresEnde());
    w.WriteInteger(int32_t(z.KWFormat()));
    w.WriteInteger(z.KWAnzWoTag());
    w.WriteInteger(int32_t(z.MonatName()));
    w.WriteInteger(int32_t(z.MonatFormat()));
    w.WriteBoolean(z.MonatGrossBst());
    w.WriteInteger(int32_t(z.TagDaFormat()));
    w.WriteBoolean(z.TagDaMonat());
    w.WriteInteger(int32_t(z.WoTagName()));
    w.WriteBoolean(z.WoTagGrossBst());
    // The name-day settings sit in the contents only from file version 23.
    if (Datei >= 23) {
        w.WriteInteger(int32_t(z.NTArten()));
        w.WriteInteger(int32_t(z.NTReihenfolge()));
        w.WriteBoolean(z.NTAlphabetisch());
        w.WriteInteger(z.NTDieErsten());
    }
}

struct TAlteForm {
    // Defaults describe the newest form, so each test names only the fields that differ from it.
    int32_t Datei = NewestDateiVersion;
    // The stored numbers of the label alignments, -1 for the new form.
    int32_t AlteHorz = -1;
    int32_t AlteVert = -1;
    // Name-day values after the joining strings.
    bool NTNachTrennern = false;
    int32_t NTArten = ntaWeibliche;
    int32_t NTReihenfolge = ntrMdannW;
    bool NTAlphabetisch = true;
    int32_t NTDieErsten = 3;
};

// Items 3 to 22 of the record in the form of an older file, from k.
QByteArray AlterSatz(const TFeldWochenKal& k, const TAlteForm& f)
{
    // The writes must follow ReadWochenKal field by field; a single misplaced value shifts every
    // later one.
    return Written([&](TWriter& w) {
        k.DefinedFontInfo().Write(w);
        w.WriteBoolean(k.UseParentFont());
        w.WriteInteger(int32_t(k.KalenderType()));
        w.WriteInteger(k.WochenOffset());
        w.WriteBoolean(k.KWPraefix());
        w.WriteBoolean(k.SaSoZusammen());
        w.WriteInteger(k.SaSoDatOZeilen());
        w.WriteInteger(k.SaSoDatUZeilen());
        w.WriteBoolean(k.ZeigeDatOZeile());
        w.WriteFloat(k.DatOAbstand());
        k.DatOZeile().Write(w);
        SchreibeInhalte(w, k.DatOInhalte(), f.Datei);
        w.WriteBoolean(k.ZeigeDatUZeile());
        w.WriteFloat(k.DatUAbstand());
        k.DatUZeile().Write(w);
        SchreibeInhalte(w, k.DatUInhalte(), f.Datei);
        for (const bool b : {k.WoHaelfte1(), k.ZweiSpalten(), k.SaSoIn2Zeilen(), k.SaSoHorizontal(), k.SaSoGleichHoch()})
            w.WriteBoolean(b);
        w.WriteInteger(int32_t(k.Vert2Spalten()));
        w.WriteBoolean(k.LeeresFeldOben());
        w.WriteFloat(k.WoSpaAbstand());
        k.WoSpaTrLinie().Write(w);
        for (const bool b : {k.NurDatumsfeld(), k.DatLinksRechts(), k.DatLSpalte1(), k.DatLSpalte2()})
            w.WriteBoolean(b);
        w.WriteFloat(k.DatLAbstand());
        k.DatLSpalte().Write(w);
        SchreibeInhalte(w, k.DatLInhalte(), f.Datei);
        w.WriteBoolean(k.DatRSpalte1());
        w.WriteBoolean(k.DatRSpalte2());
        w.WriteFloat(k.DatRAbstand());
        k.DatRSpalte().Write(w);
        SchreibeInhalte(w, k.DatRInhalte(), f.Datei);
        k.GitterLinien().Write(w);
        w.WriteInteger(int32_t(k.VertHalbeWo()));
        w.WriteBoolean(k.OhneLeereZelle());
        w.WriteBoolean(k.TagUhrzeiten());
        for (int32_t i = 0; i < 7; ++i)
            w.WriteBoolean(k.TagUZZeigen(i));
        w.WriteBoolean(k.TagUZBreite());
        w.WriteFloat(k.TagUZFest());
        w.WriteFloat(k.TagUZRelativ());
        w.WriteInteger(int32_t(k.TagUZFormat()));
        k.TagUZFontInfo().Write(w);
        w.WriteInteger(f.AlteHorz >= 0 ? f.AlteHorz : int32_t(k.TagUZHorzAusr()));
        w.WriteInteger(f.AlteVert >= 0 ? f.AlteVert : int32_t(k.TagUZVertAusr()));
        w.WriteInteger(k.TagUZVon());
        w.WriteInteger(k.TagUZBis());
        w.WriteInteger(int32_t(k.TagUZSchritt()));
        w.WriteBoolean(k.TagZS2Zeiten());
        w.WriteInteger(k.TagZeilenOben());
        if (f.Datei >= 15)
            w.WriteInteger(k.TagZeilenMitte());
        w.WriteInteger(k.TagZeilenUnten());
        SchreibeLinie(w, k.TagLinien(), f.Datei);
        w.WriteInteger(k.TagSpalten());
        k.TagSpaLinien().Write(w);
        for (const bool b : {k.TagHLNichtSa(), k.TagHLNichtSo(), k.TagHLLeerFeld(), k.TagVLNichtSa(), k.TagVLNichtSo(),
                             k.TagVLLeerFeld(), k.ETermineZeigen()})
            w.WriteBoolean(b);
        k.ETerminFont().Write(w);
        w.WriteBoolean(k.WTermineZeigen());
        k.WTerminFont().Write(w);
        w.WriteBoolean(k.TermMarkDauer());
        w.WriteBoolean(k.TermGTDrehen());
        w.WriteBoolean(k.TermGTPfeile());
        SchreibeLinie(w, k.HGitter(), f.Datei);
        SchreibeLinie(w, k.VGitter(), f.Datei);
        w.WriteBoolean(k.RaZeigen());
        w.WriteInteger(uint32_t(k.RaFarbe()));
        w.WriteFloat(k.RaDicke());
        k.InfoTrenner().Write(w);
        if (f.NTNachTrennern) {
            w.WriteInteger(f.NTArten);
            w.WriteInteger(f.NTReihenfolge);
            w.WriteBoolean(f.NTAlphabetisch);
            w.WriteInteger(f.NTDieErsten);
        }
        w.WriteFloat(k.SpAbstand());
        w.WriteFloat(k.ZeAbstand());
    });
}

// Reads under the given layout and file version, and every byte must be consumed.
std::unique_ptr<TLeser> LiesAlt(const QByteArray& Bytes, int32_t Layout, int32_t Datei)
{
    auto leser = std::make_unique<TLeser>();
    const TLayoutVersionScope scope(Layout, Datei);
    EXPECT_EQ(ReadFrom(Bytes, [&](TReader& r) { leser->ReadWochenKal(r); }, Layout), Bytes.size());
    return leser;
}

std::array<const TZellInhalte*, 4> Vier(const TFeldWochenKal& k)
{
    // The four content blocks in the order DatO, DatU, DatL, DatR.
    return {&k.DatOInhalte(), &k.DatUInhalte(), &k.DatLInhalte(), &k.DatRInhalte()};
}

// ------------------------------------------------------------------ tests

TEST(WoKalRecord, BeginsWithTagAndRoundTripsEveryItem)
{
    auto k = NeuesFeld();
    const QByteArray neu = Datensatz(*k);
    EXPECT_EQ(neu.left(6), Bytes({0x09, 0x04, 0x0F, 0xFF, 0x00, 0x00}));
    // A start record that is read and written again gives the same bytes.
    EXPECT_EQ(Datensatz(*Gelesen(neu)), neu);

    AllesGeaendert(*k);
    const QByteArray geaendert = Datensatz(*k);
    EXPECT_NE(geaendert, neu);
    const auto gelesen = Gelesen(geaendert);
    EXPECT_EQ(Datensatz(*gelesen), geaendert);
    EXPECT_EQ(gelesen->TagZeilenMitte(), 9);
    EXPECT_EQ(gelesen->TagUZHorzAusr(), StringAlignmentFar);
    EXPECT_EQ(gelesen->DatLInhalte().NTDieErsten(), 2);
    EXPECT_EQ(gelesen->InfoTrenner().FesttageTrenner(), QStringLiteral(" + "));
}

TEST(WoKalRecord, OlderFilesByTheirGates)
{
    auto k = NeuesFeld();
    AllesGeaendert(*k);
    // All four contents get a male name-day kind and a count of 1, so the file 23 cases show
    // whether the values after the joining strings replace them.
    for (TZellInhalte* z : {&k->DatOInhalte(), &k->DatUInhalte(), &k->DatLInhalte(), &k->DatRInhalte()}) {
        z->SetNTArten(ntaMaennlich);
        z->SetNTDieErsten(1);
    }

    // Up to file version 14 the middle rows are not stored.
    auto v14 = LiesAlt(AlterSatz(*k, {.Datei = 14}), NewestLayoutVersion, 14);
    // The middle rows fall back to 5, while the bottom rows and the gaps still come out right, so
    // the rest of the record stays aligned.
    EXPECT_EQ(v14->TagZeilenMitte(), 5);
    EXPECT_EQ(v14->TagZeilenUnten(), 3);
    EXPECT_EQ(v14->SpAbstand(), 3.0f);
    EXPECT_EQ(LiesAlt(AlterSatz(*k, {.Datei = 15}), NewestLayoutVersion, 15)->TagZeilenMitte(), 9);

    // Layout version 21 numbers the label alignments its own way.
    struct TAusr {
        int32_t Horz, Vert;
        StringAlignment H, V;
    };
    for (const TAusr& a : {TAusr{1, 2, StringAlignmentFar, StringAlignmentFar},
                           TAusr{2, 1, StringAlignmentCenter, StringAlignmentCenter},
                           TAusr{0, 0, StringAlignmentNear, StringAlignmentNear}}) {
        // Layout 21 maps code 1 to Far, 2 to Center and 0 to Near for both alignments; code 3 is
        // rejected below.
        auto alt = LiesAlt(AlterSatz(*k, {.Datei = 21, .AlteHorz = a.Horz, .AlteVert = a.Vert}), 21, 21);
        EXPECT_EQ(alt->TagUZHorzAusr(), a.H) << a.Horz;
        EXPECT_EQ(alt->TagUZVertAusr(), a.V) << a.Vert;
    }
    EXPECT_THROW(LiesAlt(AlterSatz(*k, {.Datei = 21, .AlteHorz = 3}), 21, 21), EReadError);

    // File version 23: the values after the joining strings win over the
    // contents' own and reach all four.
    auto v23 = LiesAlt(AlterSatz(*k, {.Datei = 23, .NTNachTrennern = true}), NewestLayoutVersion, 23);
    for (const TZellInhalte* z : Vier(*v23)) {
        EXPECT_EQ(z->NTArten(), ntaWeibliche);
        EXPECT_EQ(z->NTReihenfolge(), ntrMdannW);
        EXPECT_TRUE(z->NTAlphabetisch());
        EXPECT_EQ(z->NTDieErsten(), 3);
    }
    EXPECT_EQ(v23->ZeAbstand(), 6.0f);
    // Without them the gaps follow the joining strings directly.
    auto ohne = LiesAlt(AlterSatz(*k, {.Datei = 23}), NewestLayoutVersion, 23);
    for (const TZellInhalte* z : Vier(*ohne))
        EXPECT_EQ(z->NTArten(), ntaMaennlich);
    EXPECT_EQ(ohne->SpAbstand(), 3.0f);
    EXPECT_EQ(ohne->ZeAbstand(), 6.0f);
    // File version 22 holds no name-day settings in the contents.
    auto v22 = LiesAlt(AlterSatz(*k, {.Datei = 22}), NewestLayoutVersion, 22);
    for (const TZellInhalte* z : Vier(*v22)) {
        EXPECT_EQ(z->NTArten(), ntaAlle);
        EXPECT_EQ(z->NTReihenfolge(), ntrWieListe);
        EXPECT_FALSE(z->NTAlphabetisch());
        EXPECT_EQ(z->NTDieErsten(), 0);
    }
    // The month format of the last contents still reads as mfRoem, so the shorter contents stay
    // aligned right to their end.
    EXPECT_EQ(v22->DatRInhalte().MonatFormat(), mfRoem);
}

TEST(WoKalRecord, DamagedValuesAreReadErrors)
{
    struct TFall {
        const char* Name;
        std::function<void(TFeldWochenKal&)> Setze;
    };
    // Each value lies just outside what the reader accepts; writing it succeeds and only reading
    // throws.
    const std::vector<TFall> faelle = {
        {"Spalten 0", [](TFeldWochenKal& k) { k.SetTagSpalten(0); }},
        {"Spalten 31", [](TFeldWochenKal& k) { k.SetTagSpalten(31); }},
        {"Einheiten 0", [](TFeldWochenKal& k) { k.DatOInhalte().SetHorzEinheiten(0); }},
        {"Einheiten 36", [](TFeldWochenKal& k) { k.DatRInhalte().SetVertEinheiten(36); }},
        {"Zeilen 13", [](TFeldWochenKal& k) { k.SetTagZeilenOben(13); }},
        {"Stunde 24", [](TFeldWochenKal& k) { k.SetTagUZBis(24); }},
        {"Art", [](TFeldWochenKal& k) { k.SetKalenderType(TWoKalType(4)); }},
    };
    for (const TFall& f : faelle) {
        auto k = NeuesFeld();
        f.Setze(*k);
        EXPECT_THROW(Gelesen(Datensatz(*k)), EReadError) << f.Name;
    }
}

TEST(WoKalObjekt, CopiesKeepEverySetting)
{
    auto k = NeuesFeld();
    AllesGeaendert(*k);
    const QByteArray satz = Datensatz(*k);
    // A clone and a CopyValues target must both write the same record as the original, which shows
    // that every setting was carried over.
    EXPECT_EQ(Datensatz(static_cast<TFeldWochenKal&>(*TFeldWochenKal::CreateClone(*k))), satz);
    auto ziel = NeuesFeld();
    ziel->CopyValues(*k);
    EXPECT_EQ(Datensatz(*ziel), satz);
    // The registry entry for TFeldWochenKal creates a field of that class, and its Copy, given two
    // extra numbers, still keeps the column count, the joining string and the gap.
    const TFeldKindEntry eintrag = FeldKindEntryOf<TFeldWochenKal>();
    auto neu = eintrag.Create(nullptr);
    ASSERT_NE(dynamic_cast<TFeldWochenKal*>(neu.get()), nullptr);
    auto kopie = eintrag.Copy(*k, 10, 20);
    EXPECT_EQ(static_cast<TFeldWochenKal&>(*kopie).TagSpalten(), 11);
    EXPECT_EQ(static_cast<TFeldWochenKal&>(*kopie).InfoTrenner().FesttageTrenner(), QStringLiteral(" + "));
    EXPECT_FLOAT_EQ(static_cast<TFeldWochenKal&>(*kopie).ZeAbstand(), 6.0f);
}

}  // namespace
