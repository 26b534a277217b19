/*
 * Tests TLayoutFeiertage's four holiday places: the MultiNat and MultiOE queries, SetDefault
 * driven by the globals FeierStaat and FeierOEinh, and the Write and Read round trip. Fills and
 * whole records are compared by their written bytes, through the two Bytes overloads.
 */
#include "calendar_data/layout_feiertage.h"

#include "base/filer.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Fills need the shared drawing objects, libraries and empty fill of the
// program's start-up.
class LayoutFeiertage : public ::testing::Test {
protected:
    // The teardown below undoes these steps in reverse order.
    static void SetUpTestSuite()
    {
        InitGPShared();
        InitGPTextures();
        InitStrukturen();
        InitFillTypes();
        InitEmptyPattern();
    }
    static void TearDownTestSuite()
    {
        DoneEmptyPattern();
        DoneFillTypes();
        DoneStrukturen();
        DoneGPTextures();
        DoneGPShared();
    }
};

QByteArray Bytes(const TLayoutFeiertage& L)
{
    TMemoryStream s;
    {
        // The inner scope ends the writer before s.Bytes() is taken, so whatever it does on
        // destruction is already in the stream.
        TWriter w(s);
        L.Write(w);
    }
    return s.Bytes();
}

QByteArray Bytes(const TFillInfo& F)
{
    TMemoryStream s;
    {
        TWriter w(s);
        F.Write(w);
    }
    return s.Bytes();
}

void Setze(TLayoutFeiertage& L, std::array<TStaat, 4> Staaten)
{
    for (int i = 0; i < 4; ++i)
        L.SetAnzStaat(i, Staaten[size_t(i)]);
}

TEST_F(LayoutFeiertage, MultiNatAndMultiOE)
{
    struct Fall {
        std::array<TStaat, 4> Staaten;
        bool MultiNat;
    };
    // With DE at place 0, the later XY and DE places leave MultiNat false. With XY at place 0, a
    // DE at place 1 makes it true.
    for (const Fall& f : {Fall{{st_DE, st_XY, st_DE, st_XY}, false}, Fall{{st_DE, st_AT, st_XY, st_XY}, true},
                          Fall{{st_XY, st_DE, st_XY, st_XY}, true}}) {
        TLayoutFeiertage l;
        Setze(l, f.Staaten);
        EXPECT_EQ(l.MultiNat(), f.MultiNat);
    }

    TLayoutFeiertage l;
    Setze(l, {st_DE, st_DE, st_XY, st_XY});
    // Two DE places limited to different units make MultiOE true.
    l.SetNurOrgEinh(0, true);
    l.SetAnzOrgEinh(0, DE_BY);
    l.SetNurOrgEinh(1, true);
    l.SetAnzOrgEinh(1, DE_BE);
    EXPECT_TRUE(l.MultiOE());
    EXPECT_TRUE(l.SonstigeOE());
    // Moving place 1 to AT without a unit leaves only one restricted place.
    l.SetAnzStaat(1, st_AT);
    l.SetNurOrgEinh(1, false);
    EXPECT_FALSE(l.MultiOE());
    EXPECT_FALSE(l.AndereOE());
    l.SetAndereOE(1, true);
    EXPECT_TRUE(l.AndereOE());
    // Places run from 0 to 3, so index 4 throws.
    EXPECT_THROW(l.GetInfo(4), EListError);
}

TEST_F(LayoutFeiertage, SetDefaultAndRecordRoundTrip)
{
    TLayoutFeiertage l;
    l.SetNatName(2, true);
    FeierStaat = st_DE;
    FeierOEinh = DE_BY;
    l.SetDefault();
    EXPECT_EQ(l.AnzStaat(0), st_DE);
    EXPECT_TRUE(l.NurOrgEinh(0));
    EXPECT_EQ(l.AnzOrgEinh(0), DE_BY);
    EXPECT_EQ(l.AnzStaat(3), st_XY);
    EXPECT_TRUE(l.NatName(2));
    // Expected colours for places 0 to 3. Each place gets a plain fill and a hatch of style 23 in
    // that colour.
    const std::array<ARGB, 4> farben{0xFFFA8072, 0xFFFFA500, 0xFFDAA520, 0xFFDB7093};
    for (int i = 0; i < 4; ++i) {
        TFillInfo staat(false, frtReadFirst);
        staat.Reset(farben[size_t(i)], false);
        TFillInfo andere(false, frtReadFirst);
        andere.Reset(HatchStyle(23), farben[size_t(i)], 0, false);
        EXPECT_EQ(Bytes(l.FuelStaat(i)), Bytes(staat)) << i;
        EXPECT_EQ(Bytes(l.FuelAndere(i)), Bytes(andere)) << i;
    }
    // With OE_XY, SetDefault leaves place 0 unrestricted.
    FeierOEinh = OE_XY;
    l.SetDefault();
    EXPECT_FALSE(l.NurOrgEinh(0));

    // Written and read back: the same four places, fills included.
    l.SetAnzStaat(2, st_CH);
    l.SetAnzOrgEinh(2, CH_ZH);
    l.SetAnzAndere(2, true);
    const QByteArray bytes = Bytes(l);
    TMemoryStream s;
    s.WriteBuffer(bytes.constData(), bytes.size());
    // Without the rewind, the reader would start at the end of the stream.
    s.SetPosition(0);
    TLayoutFeiertage gelesen;
    {
        TReader r(s);
        gelesen.Read(r);
    }
    // Writing the record that was read gives the same bytes, so every field made the trip.
    EXPECT_EQ(Bytes(gelesen), bytes);
    EXPECT_EQ(gelesen.AnzOrgEinh(2), CH_ZH);

    // A damaged record raises and keeps the places as they were.
    TMemoryStream kurz;
    // Only half of the record is written, so Read runs out of data.
    kurz.WriteBuffer(bytes.constData(), bytes.size() / 2);
    kurz.SetPosition(0);
    TReader r(kurz);
    EXPECT_THROW(gelesen.Read(r), EReadError);
    EXPECT_EQ(Bytes(gelesen), bytes);
    // FeierStaat is restored for later tests, but FeierOEinh stays OE_XY.
    FeierStaat = st_DE;
}

}  // namespace
