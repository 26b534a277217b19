/*
 * Checks the holiday picture collection FeierBilder: finding the picture for a day cell, for an ID
 * or for a special day, the lists it fills for choosing pictures and holidays, its stream format,
 * and how a symbol is painted into a rectangle. Each test builds its own collection through the
 * fixture, while the holiday data of 2027 stays up around it. Each picture is tied to a
 * TFeiertagInfo, and that link decides what is found, listed and written.
 */
#include "calendar/feier_bilder.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/tests/metafile_bytes.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

namespace {

// A 20 x 10 mm symbol, red all over.
QByteArray RotesSymbol()
{
    metafile_bytes::TEmf e;
    e.Record(39, {1, 0, 0x0000FF, 0});  // a red brush
    e.Record(37, {1});
    e.Record(37, {int32_t(0x80000008)});  // no pen
    e.Record(43, {-1, -1, 201, 101});
    return e.Finish();
}

// Wraps bytes in a memory stream for SetEMFImage.
TMemoryStream Bytes(const QByteArray& Daten)
{
    TMemoryStream s;
    s.WriteBytes(Daten);
    return s;
}

class FeierBilderTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so FUmgebung's holidays exist when
    // InitFeierBilder starts and outlive DoneFeierBilder.
    FeierBilderTest() { InitFeierBilder(); }
    ~FeierBilderTest() override { DoneFeierBilder(); }

    TFeiertagInfo* Feiertag(uint16_t Tag, uint16_t Monat) const { return Feiertage->GetFeiertag(st_DE, Tag, Monat); }
    // The collection takes ownership, and the returned pointer is the one stored in it.
    TFeierBild* BildFuer(const TFeiertagInfo* Info)
    {
        auto bild = std::make_unique<TFeierBild>();
        bild->SetFeiertag(Info);
        return FeierBilder->Add(std::move(bild));
    }

    TFeiertagUmgebung FUmgebung{2027};
};

TEST_F(FeierBilderTest, PicturesOfADayCell)
{
    TFeiertagInfo* heiligabend = Feiertag(24, 12);
    TFeiertagInfo* weihnachten = Feiertag(25, 12);
    ASSERT_NE(heiligabend, nullptr);
    ASSERT_NE(weihnachten, nullptr);
    TFeierBild* bild24 = BildFuer(heiligabend);
    // The third argument, 25, lets the picture of the 25th win over the 24th's once it exists.
    // With 0, only the 24th's own picture counts.
    EXPECT_EQ(FeierBilder->GetFeierBild(24, 12, 25, false), bild24);
    TFeierBild* bild25 = BildFuer(weihnachten);
    EXPECT_EQ(FeierBilder->GetFeierBild(24, 12, 25, false), bild25);
    EXPECT_EQ(FeierBilder->GetFeierBild(24, 12, 0, false), bild24);
    EXPECT_EQ(FeierBilder->GetFeierBild(heiligabend->IntID()), bild24);
    // The last flag asks for special days, and no special day has a picture yet.
    EXPECT_EQ(FeierBilder->GetFeierBild(24, 12, 25, true), nullptr);

    // A special day's picture is found only for special days.
    auto neu = std::make_unique<TFeiertagInfo>(st_DE, true);
    neu->SetText(QStringLiteral("Hoftag"));
    neu->SetArt(ftaFestesDatum);
    neu->SetTag(3);
    neu->SetMonat(3);
    TFeiertagInfo* sondertag = Feiertage->AddInfo(std::move(neu));
    // Recomputing the year's holidays gives the new special day the date AktTag and AktMonat
    // report.
    AktFeiertageBerechnen(2027, true);
    ASSERT_EQ(Feiertage->GetSondertag(st_DE, 3, 3), sondertag);
    ASSERT_NE(sondertag, nullptr);
    TFeierBild* sonderBild = BildFuer(sondertag);
    EXPECT_EQ(FeierBilder->GetFeierBild(sondertag->AktTag(), sondertag->AktMonat(), 0, true), sonderBild);
    EXPECT_EQ(FeierBilder->GetFeierBild(sondertag->AktTag(), sondertag->AktMonat(), 0, false), nullptr);

    TStringList liste;
    // Without the special flag two pictures are listed; with it, only the special day's, named by
    // its holiday.
    FeierBilder->FillBildInfos(liste, false);
    ASSERT_EQ(liste.Count(), 2);
    FeierBilder->FillBildInfos(liste, true);
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.Objects(0), sonderBild);
    EXPECT_EQ(liste[0], sondertag->Name());

    // Holidays still without a picture, and the one being edited.
    FeierBilder->FillFeiertage(liste, nullptr, false);
    const auto enthaelt = [&](const TFeiertagInfo* Info) {
        for (int i = 0; i < liste.Count(); ++i)
            if (liste.Objects(i) == Info)
                return true;
        return false;
    };
    EXPECT_FALSE(enthaelt(weihnachten));
    EXPECT_TRUE(enthaelt(Feiertag(1, 1)));
    EXPECT_FALSE(enthaelt(sondertag));
    FeierBilder->FillFeiertage(liste, weihnachten, false);
    EXPECT_TRUE(enthaelt(weihnachten));
}

TEST_F(FeierBilderTest, RecordsKeepSymbolsAndDropUnknownHolidays)
{
    const int32_t id = Feiertag(25, 12)->IntID();
    const QByteArray symbol("kein Metafile");
    const auto record = [&](int32_t Id) {
        // Each record holds the holiday ID as the writer puts it and three fixed bytes. Then come
        // the symbol length in four little-endian bytes, the bytes themselves and one more byte;
        // 13 symbol bytes give 0D 00 00 00.
        QByteArray b = Written([&](TWriter& w) { w.WriteInteger(Id); });
        b += QByteArray("\x09\x09\x0A", 3);
        const int32_t n = int32_t(symbol.size());
        for (int i = 0; i < 4; ++i)
            b += char((n >> (8 * i)) & 0xFF);
        return b + symbol + QByteArray("\x08", 1);
    };
    // The second record names an ID that no holiday has.
    const QByteArray liste = QByteArray("\x02\x02", 2) + record(id) + record(987654);
    // The read consumes the whole input, the unknown record included, but keeps only the known
    // one.
    EXPECT_EQ(ReadFrom(liste, [&](TReader& r) { FeierBilder->Read(r); }), liste.size());
    ASSERT_EQ(FeierBilder->Count(), 1);
    const TFeierBild& bild = FeierBilder->Items(0);
    EXPECT_TRUE(bild.Symbol());
    ASSERT_NE(bild.EMFImage(), nullptr);
    EXPECT_EQ(bild.EMFImage()->Bytes(), symbol);
    // The bytes are kept even though no image can be made from them.
    EXPECT_EQ(bild.Image(), nullptr);
    EXPECT_EQ(Written([&](TWriter& w) { FeierBilder->Write(w); }), QByteArray("\x02\x01", 2) + record(id));

    // A picture whose holiday was deleted is not written.
    BildFuer(nullptr);
    EXPECT_EQ(Written([&](TWriter& w) { FeierBilder->Write(w); }), QByteArray("\x02\x01", 2) + record(id));

    // "Symbol present" with anything but a block of bytes is damaged.
    QByteArray kaputt = QByteArray("\x02\x01", 2) + Written([&](TWriter& w) { w.WriteInteger(id); });
    kaputt += QByteArray("\x09\x09\x08\x08", 4);
    EXPECT_THROW(ReadFrom(kaputt, [&](TReader& r) { FeierBilder->Read(r); }), EReadError);
}

TEST_F(FeierBilderTest, ASymbolIsFittedByItsAspectAndAligned)
{
    TFeierBild* bild = BildFuer(Feiertag(25, 12));
    bild->SetSymbol(true);
    TMemoryStream bytes = Bytes(RotesSymbol());
    bild->SetEMFImage(&bytes);
    ASSERT_NE(bild->Image(), nullptr);
    struct TFall {
        TRectAlign V;
        int RotY, LeerY;
    };
    // The 20 x 10 symbol fitted into a 100 square is 100 wide and 50 high. raNear puts it at the
    // top (red at 25, empty at 75), raCenter in the middle (red at 50, empty at 10), and raFar at
    // the bottom.
    for (const TFall& f : {TFall{raNear, 25, 75}, TFall{raCenter, 50, 10}, TFall{raFar, 75, 25}}) {
        SCOPED_TRACE(int(f.V));
        TGPBitmap bitmap(100, 100);
        {
            TMyGraphics g(&bitmap);
            bild->PaintBild(g, TGPRectF(0, 0, 100, 100), raNear, f.V);
        }
        ARGB c = 0;
        bitmap.GetPixel(50, f.RotY, c);
        EXPECT_EQ(c, 0xFFFF0000u);
        bitmap.GetPixel(50, f.LeerY, c);
        // Alpha 0 means the pixel was never painted.
        EXPECT_EQ(c >> 24, 0u);
    }
    // A copy has its own image and the same bytes.
    const TFeierBild kopie(*bild);
    EXPECT_NE(kopie.Image(), nullptr);
    EXPECT_EQ(kopie.EMFImage()->Bytes(), bytes.Bytes());

    // Without the symbol flag only a picture would be painted.
    bild->SetSymbol(false);
    TGPBitmap bitmap(100, 100);
    {
        TMyGraphics g(&bitmap);
        bild->PaintBild(g, TGPRectF(0, 0, 100, 100), raNear, raNear);
    }
    ARGB c = 0;
    bitmap.GetPixel(50, 25, c);
    EXPECT_EQ(c >> 24, 0u);
    // Clearing the bytes clears the image too.
    bild->SetEMFImage(nullptr);
    EXPECT_EQ(bild->Image(), nullptr);
}

}  // namespace
