// The effects in the chain record, and the older picture record.

#include "pictures/bild_effekte.h"

#include "pictures/image_infos.h"
#include "pictures/tests/chain_test_helpers.h"
#include "pictures/tests/pixel_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace chain_tests;

namespace {

// Calls InitBildEffekte after the base setup and DoneBildEffekte before the base teardown. Chain
// is the parent passed to effects that are built or read here.
class EffektRecords : public ChainTest {
protected:
    void SetUp() override
    {
        ChainTest::SetUp();
        InitBildEffekte();
    }
    void TearDown() override
    {
        DoneBildEffekte();
        ChainTest::TearDown();
    }
    TImageInfos Chain;
};

// The bytes the effect writes for itself. As Expected shows, they begin with True and the effect's
// kind.
QByteArray Record(const TBildFilterBasis& Effekt)
{
    return Written([&](TWriter& w) { Effekt.Write(w); });
}

// Boolean True and the kind, then what Params writes.
QByteArray Expected(int32_t Typ, const std::function<void(TWriter&)>& Params)
{
    return Written([&](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(Typ);
        Params(w);
    });
}

// The parameters that follow the kind, read into a new effect.
std::unique_ptr<TBildFilterBasis> ReadBack(int32_t Typ, const QByteArray& Params, TImageInfos& Chain,
                                           int32_t FileVers = 36)
{
    // Only the parameters are read, since the kind is passed in. AtEnd checks that exactly the
    // written bytes were consumed.
    TBytesReader in(Params);
    // FileVers defaults to 36, the version the chain tests below read with.
    auto effekt = ReadEffekt(Typ, &Chain, *in.Reader, FileVers);
    EXPECT_TRUE(in.AtEnd());
    return effekt;
}

QByteArray Params(const std::function<void(TWriter&)>& Write)
{
    return Written(Write);
}

}  // namespace

TEST_F(EffektRecords, RecordsFollowTheirLayout)
{
    // Inverse, kind 21, writes nothing after its kind.
    EXPECT_EQ(Record(TBF_Inverse(&Chain)), Expected(21, [](TWriter&) {}));
    EXPECT_EQ(Record(TBF_StainedGlass(&Chain)), Expected(36, [](TWriter& w) {
                  w.WriteInteger(40);
                  w.WriteFloat(2.0);
                  w.WriteInteger(0);
                  w.WriteBoolean(false);
                  w.WriteInteger(5);
                  w.WriteInteger(int64_t(0xFF000000));
              }));
    EXPECT_EQ(Record(TBF_ColorSubstitution(&Chain)), Expected(26, [](TWriter& w) {
                  w.WriteInteger(25);
                  w.WriteInteger(int64_t(0xFFFFFFFF));
                  w.WriteInteger(int64_t(0xFFFFFFFF));
              }));
    // The strength given to the constructor is written after a filter type of 0.
    EXPECT_EQ(Record(TBF_GaussianBlur(&Chain, 7)), Expected(10, [](TWriter& w) {
                  w.WriteInteger(0);
                  w.WriteInteger(7);
              }));

    // The bitonal's dark colour as the Int64 of its unsigned value.
    const QByteArray bitonal = Record(TBF_Bitonal(&Chain));
    const QByteArray dark("\x13\x13\x45\x8B\xFF\x00\x00\x00\x00", 9);
    // Offset 3 skips the leading Boolean and the kind. The nine bytes compared are the colour
    // exactly as TWriter wrote it.
    EXPECT_EQ(bitonal.mid(3, 9), dark);
}

TEST_F(EffektRecords, HandBuiltRecordsAreRead)
{
    // Each stained glass parameter gets a non-default value, written by hand rather than by the
    // class.
    const auto glass = ReadBack(bft_StainedGlass, Params([](TWriter& w) {
                                    w.WriteInteger(12);
                                    w.WriteFloat(1.25);
                                    w.WriteInteger(2);
                                    w.WriteBoolean(true);
                                    w.WriteInteger(0x1FF);  // a byte keeps its low 8 bits
                                    w.WriteInteger(int64_t(0xFF8B4513));
                                }),
                                Chain);
    const auto& g = dynamic_cast<const TBF_StainedGlass&>(*glass);
    EXPECT_EQ(g.BlockSize(), 12);
    EXPECT_EQ(g.BlockFactor(), 1.25);
    // The written 2 is read as dftChebyshev.
    EXPECT_EQ(g.DistanceType(), dftChebyshev);
    EXPECT_TRUE(g.HighlightEdges());
    // 0x1FF is kept as 0xFF.
    EXPECT_EQ(g.EdgeThreshold(), 0xFF);
    // The colour, written as an Int64, comes back as the unsigned 32-bit value.
    EXPECT_EQ(g.EdgeColor(), 0xFF8B4513u);

    // The layout version is not consulted.
    const QByteArray helligkeit = Params([](TWriter& w) {
        w.WriteInteger(-30);
        w.WriteInteger(45);
    });
    // The same bytes must give contrast -30 and brightness 45 under versions 36, 50 and 1000.
    for (const int32_t version : {36, 50, 1000}) {
        const auto h = ReadBack(bft_Helligkeit, helligkeit, Chain, version);
        EXPECT_EQ(dynamic_cast<const TBF_Helligkeit&>(*h).Kontrast(), -30);
        EXPECT_EQ(dynamic_cast<const TBF_Helligkeit&>(*h).Helligkeit(), 45);
    }
}

TEST_F(EffektRecords, EveryKindRoundTripsThroughTheChainRecord)
{
    // A value other than the default for each parameter of each kind.
    const std::function<void(TBildFilterBasis&)> changes[] = {
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_Helligkeit&>(e);
            f.SetKontrast(-40);
            f.SetHelligkeit(77);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_Farben&>(e);
            f.SetGraustufen(true);
            f.SetAnteilRot(-12);
            f.SetAnteilGruen(34);
            f.SetAnteilBlau(56);
            f.SetSaettigung(400);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_Transparenz&>(e);
            f.SetTransAuto(false);
            f.SetTransColor(0xFF102030);
            f.SetTransSchwelle(17);
        },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Deckungsgrad&>(e).SetDeckungsgrad(99); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_SepiaMono&>(e).SetStaerke(1); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_SepiaColor&>(e).SetStaerke(2); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Emboss&>(e).SetFilterType(cftEmboss45); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_SplitBlur&>(e).SetStaerke(3); },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_GaussianBlur&>(e);
            f.SetFilterType(cftGaussian5x5);
            f.SetStaerke(4);
        },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_NoiseMono&>(e).SetStaerke(5); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_NoiseColor&>(e).SetStaerke(6); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Mosaik&>(e).SetStaerke(7); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Triangle&>(e).SetStaerke(8); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_RippleTri&>(e).SetStaerke(9); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_RippleTooth&>(e).SetStaerke(10); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_RippleRandom&>(e).SetStaerke(11); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Posterize&>(e).SetStaerke(12); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Solarise&>(e).SetStaerke(150); },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_Solarise3&>(e);
            f.SetBlue(10);
            f.SetGreen(20);
            f.SetRed(30);
        },
        [](TBildFilterBasis&) {},
        [](TBildFilterBasis& e) { dynamic_cast<TBF_EdgeDetection&>(e).SetFilterType(cftSobel3x3Filter); },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_Cartoon&>(e);
            f.SetSchwellwert(9);
            f.SetSmoothFilter(sftMedian7x7);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_OilPainting&>(e);
            f.SetSchwellwert(150);
            f.SetIntensitaet(99);
            f.SetFilterSize(7);
            f.SetCartoon(true);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_ColorAverage&>(e);
            f.SetMatrixSize(9);
            f.SetApplyGreen(false);
            f.SetShiftType(cstShiftRight);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_ColorSubstitution&>(e);
            f.SetSourceColor(0xFF123456);
            f.SetNewColor(0x80654321);
            f.SetSchwellwert(3);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_SwapColors&>(e);
            f.SetColorSwap(cwtSwapRedAndGreen);
            f.SetInvertColors(true);
            f.SetHalfColor(true);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_Bitonal&>(e);
            f.SetDarkColor(0xFF000010);
            f.SetLightColor(0xFFFFFF00);
            f.SetGrayscale(false);
            f.SetSchwellwert(200);
        },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Distortion&>(e).SetFaktor(33); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Blur&>(e).SetFilterType(cftBlur5x5); },
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Motion&>(e).SetFilterType(cftMotionLeftToRight); },
        [](TBildFilterBasis&) {},
        [](TBildFilterBasis& e) { dynamic_cast<TBF_Sharpen&>(e).SetFilterType(cftIntenseSharpen); },
        [](TBildFilterBasis&) {},
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_DilateAndErode&>(e);
            f.SetMatrixSize(5);
            f.SetApplyBlue(false);
            f.SetApplyRed(false);
            f.SetMorphology(TBF_DilateAndErode::Closed);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_StainedGlass&>(e);
            f.SetBlockSize(25);
            f.SetBlockFactor(0.75);
            f.SetDistanceType(dftManhattan);
            f.SetHighlightEdges(true);
            f.SetEdgeThreshold(44);
            f.SetEdgeColor(0xFFABCDEF);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_FuzzyBlur&>(e);
            f.SetFilterSize(11);
            f.SetEdgeFactor1(0.125);
            f.SetEdgeFactor2(3.0);
        },
        [](TBildFilterBasis& e) {
            auto& f = dynamic_cast<TBF_AbstractColors&>(e);
            f.SetFilterSize(15);
            f.SetApplyRed(false);
            f.SetShiftType(cstShiftLeft);
            f.SetEdgeType(ettColorInversion);
            f.SetSchwellwert(201);
        },
    };
    // There is one change per kind from bft_Helligkeit to bft_AbstractColors, in kind order, so
    // the table is indexed by typ - bft_Helligkeit. The count pins that range at 37.
    ASSERT_EQ(sizeof(changes) / sizeof(changes[0]), 37u);

    TImageInfos chain;
    // Each kind is added to chain, and its record is taken before and after its change.
    for (int32_t typ = bft_Helligkeit; typ <= bft_AbstractColors; ++typ) {
        TBildFilterBasis* effekt = chain.AddEffekt(TBildFilterTyp(typ));
        ASSERT_NE(effekt, nullptr) << typ;
        const QByteArray defaults = Record(*effekt);
        changes[typ - bft_Helligkeit](*effekt);
        // Inverse, HighPass and Soften have no parameters, so their records must stay equal. For
        // every other kind the record must differ, which proves the change really moved a value
        // away from its default.
        const bool parameterless = typ == bft_Inverse || typ == bft_HighPass || typ == bft_Soften;
        EXPECT_NE(Record(*effekt) == defaults, !parameterless) << typ;
    }
    const QByteArray written = Written([&](TWriter& w) { chain.Write(w); });
    TBytesReader in(written);
    TImageInfos read;
    // The chain is read back as version 36, with the flags as given, and the whole record must be
    // consumed.
    read.Read(*in.Reader, 36, false, false, true);
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(read.Count(), 37);
    // Writing the read chain gives the same bytes, so every parameter of every kind survives the
    // round trip.
    EXPECT_EQ(Written([&](TWriter& w) { read.Write(w); }), written);
    // A copy of the chain writes the same.
    EXPECT_EQ(Written([&](TWriter& w) { chain.Clone()->Write(w); }), written);
}

TEST_F(EffektRecords, ParametersThatWouldBreakTheirOperationAreRaisedToOne)
{
    // Matrix size 0, all three channels and shift type 0.
    const auto average = ReadBack(bft_ColorAverage, Params([](TWriter& w) {
                                      w.WriteInteger(0);
                                      for (int i = 0; i < 3; ++i)
                                          w.WriteBoolean(true);
                                      w.WriteInteger(0);
                                  }),
                                  Chain);
    // The zero matrix size is read as 1.
    EXPECT_EQ(dynamic_cast<const TBF_ColorAverage&>(*average).MatrixSize(), 1);
    const auto oil = ReadBack(bft_OilPainting, Params([](TWriter& w) {
                                  w.WriteInteger(100);
                                  w.WriteInteger(256);  // low byte 0
                                  w.WriteInteger(0);
                                  w.WriteBoolean(false);
                              }),
                              Chain);
    // Intensity 256 keeps only its low byte 0 and, like filter size 0, is raised to 1.
    EXPECT_EQ(dynamic_cast<const TBF_OilPainting&>(*oil).Intensitaet(), 1);
    EXPECT_EQ(dynamic_cast<const TBF_OilPainting&>(*oil).FilterSize(), 1);
    const auto glass = ReadBack(bft_StainedGlass, Params([](TWriter& w) {
                                    w.WriteInteger(-3);
                                    w.WriteFloat(2.0);
                                    w.WriteInteger(0);
                                    w.WriteBoolean(false);
                                    w.WriteInteger(5);
                                    w.WriteInteger(int64_t(0xFF000000));
                                }),
                                Chain);
    // The negative block size -3 is raised to 1.
    EXPECT_EQ(dynamic_cast<const TBF_StainedGlass&>(*glass).BlockSize(), 1);

    // A chain holding the raised colour average builds its picture.
    TImageInfos chain;
    TMemoryStream stream;
    // A 6 by 4 picture in two colours, encoded as PNG in memory.
    const QByteArray png = Encoded(TwoColours(6, 4, 0xFF0000FF, 0xFFFF0000), "PNG");
    stream.Write(png.constData(), png.size());
    // The chain's source is the PNG in the stream, and the raised effect is applied to it.
    chain.SetMemImage(stream);
    chain.AddEffekt(average->Clone());
    ASSERT_NE(chain.GetOutBitmap(), nullptr);
    // The effect must run to an output bitmap, and that output keeps the width of 6.
    EXPECT_EQ(chain.GetOutBitmap()->GetWidth(), 6u);
}

TEST_F(EffektRecords, DamagedParametersAreReadErrors)
{
    struct TCase {
        const char* Name;
        int32_t Typ;
        std::function<void(TWriter&)> Write;
    };
    const auto channels = [](TWriter& w) {
        for (int i = 0; i < 3; ++i)
            w.WriteBoolean(true);
    };
    // For each case, ReadEffekt must throw EReadError rather than clamp the value.
    const TCase cases[] = {
        {"matrix size beyond the frames", bft_DilateAndErode,
         [&](TWriter& w) {
             w.WriteInteger(1001);
             channels(w);
             w.WriteInteger(0);
         }},
        {"morphology out of range", bft_DilateAndErode,
         [&](TWriter& w) {
             w.WriteInteger(3);
             channels(w);
             w.WriteInteger(4);
         }},
        {"fuzzy size beyond the frames", bft_FuzzyBlur,
         [](TWriter& w) {
             // 1 << 20 is 1048576, far outside any filter size.
             w.WriteInteger(1 << 20);
             w.WriteFloat(0.5);
             w.WriteFloat(2.0);
         }},
        {"edge factor not finite", bft_FuzzyBlur,
         [](TWriter& w) {
             w.WriteInteger(3);
             // NaN as the first edge factor; the second stays finite.
             w.WriteFloat(std::numeric_limits<double>::quiet_NaN());
             w.WriteFloat(2.0);
         }},
        {"block factor infinite", bft_StainedGlass,
         [](TWriter& w) {
             w.WriteInteger(40);
             w.WriteFloat(std::numeric_limits<double>::infinity());
             w.WriteInteger(0);
             w.WriteBoolean(false);
             w.WriteInteger(5);
             w.WriteInteger(int64_t(0xFF000000));
         }},
        {"strength far beyond the maximum", bft_GaussianBlur,
         [](TWriter& w) {
             w.WriteInteger(0);
             // 2000000000 as the blur strength.
             w.WriteInteger(2000000000);
         }},
        {"swap type out of range", bft_SwapColors,
         [](TWriter& w) {
             w.WriteInteger(5);
             w.WriteBoolean(false);
             w.WriteBoolean(false);
         }},
        {"smoothing filter out of range", bft_Cartoon,
         [](TWriter& w) {
             w.WriteInteger(80);
             // -1 as the smoothing filter, after a threshold of 80.
             w.WriteInteger(-1);
         }},
        {"oil filter size beyond the frames", bft_OilPainting,
         [](TWriter& w) {
             w.WriteInteger(100);
             w.WriteInteger(25);
             w.WriteInteger(255);
             w.WriteBoolean(false);
         }},
    };
    // Every case is read as version 36, and SCOPED_TRACE names the case when an expectation fails.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBytesReader in(Params(c.Write));
        EXPECT_THROW(ReadEffekt(c.Typ, &Chain, *in.Reader, 36), EReadError);
    }
}

TEST_F(EffektRecords, KernelTypesWithoutAFilterAreReadAsNone)
{
    // For blur, -1, 41 and 255 are read as cftNone with no filter object.
    for (const int32_t value : {-1, 41, 255}) {
        SCOPED_TRACE(value);
        const auto blur = ReadBack(bft_Blur, Params([&](TWriter& w) { w.WriteInteger(value); }), Chain);
        const auto& b = dynamic_cast<const TBF_Blur&>(*blur);
        EXPECT_EQ(b.FilterType(), cftNone);
        EXPECT_EQ(b.Filter(), nullptr);
        auto bitmap = pixel_tests::Photo(5, 5);
        TGPBitmap* passed = bitmap.get();
        // With no filter, Apply returns the very bitmap it was given.
        EXPECT_EQ(blur->Apply(std::move(bitmap)).get(), passed);
    }
}

// --- older layouts

namespace {

// Reads a whole chain record of the given version and requires that every byte is used.
std::unique_ptr<TImageInfos> ReadOld(const QByteArray& Record, int32_t Version)
{
    TBytesReader in(Record);
    auto chain = std::make_unique<TImageInfos>();
    chain->Read(*in.Reader, Version, false, false, true);
    EXPECT_TRUE(in.AtEnd());
    return chain;
}

}  // namespace

TEST_F(EffektRecords, OlderRecordsBecomeTheirEffects)
{
    // Contrast alone: exactly one brightness effect with that contrast.
    auto chain = ReadOld(OldRecord(35, false, 10), 35);
    // Version 35 with contrast 10 and no transparency.
    ASSERT_EQ(chain->Count(), 1);
    const auto* kontrast = dynamic_cast<const TBF_Helligkeit*>(chain->GetEffekt(0));
    ASSERT_NE(kontrast, nullptr);
    EXPECT_EQ(kontrast->Kontrast(), 10);
    EXPECT_EQ(kontrast->Helligkeit(), 0);

    // Version 7: no colours, no opacity, no older effect; only transparency,
    // its colour converted from the class library's and threshold 4.
    chain = ReadOld(OldRecord(7, true, 0), 7);
    // With transparency set, version 7 gives a single effect.
    ASSERT_EQ(chain->Count(), 1);
    const auto* transparenz = dynamic_cast<const TBF_Transparenz*>(chain->GetEffekt(0));
    ASSERT_NE(transparenz, nullptr);
    EXPECT_FALSE(transparenz->TransAuto());
    EXPECT_EQ(transparenz->TransColor(), 0xFF0000FFu);
    EXPECT_EQ(transparenz->TransSchwelle(), 4);

    // From version 17 colour and threshold are stored; transparency comes last.
    chain = ReadOld(OldRecord(35, true, 10, 13, 40), 35);
    // Contrast 10, older kind 13 with strength 40, and transparency give brightness, posterize and
    // transparency, in that order.
    ASSERT_EQ(chain->Count(), 3);
    EXPECT_NE(dynamic_cast<const TBF_Helligkeit*>(chain->GetEffekt(0)), nullptr);
    const auto* posterize = dynamic_cast<const TBF_Posterize*>(chain->GetEffekt(1));
    ASSERT_NE(posterize, nullptr);
    EXPECT_EQ(posterize->Staerke(), 40);
    transparenz = dynamic_cast<const TBF_Transparenz*>(chain->GetEffekt(2));
    ASSERT_NE(transparenz, nullptr);
    EXPECT_EQ(transparenz->TransColor(), 0xFF0000FFu);
    // Threshold 9 here, against 4 at version 7.
    EXPECT_EQ(transparenz->TransSchwelle(), 9);
    // The transparency effect is parented to the chain that read it.
    EXPECT_EQ(transparenz->Parent(), chain.get());

    // The older relief takes no strength; kinds beyond 14 add nothing.
    chain = ReadOld(OldRecord(20, false, 0, 3, 80), 20);
    ASSERT_EQ(chain->Count(), 1);
    // Older kind 3 becomes an emboss with filter type cftNone, and its strength of 80 is dropped.
    EXPECT_EQ(dynamic_cast<const TBF_Emboss&>(*chain->GetEffekt(0)).FilterType(), cftNone);
    // Older kind 15 adds no effect at all.
    EXPECT_EQ(ReadOld(OldRecord(20, false, 0, 15, 80), 20)->Count(), 0);
    // A strength far beyond the maximum is damaged.
    TBytesReader in(OldRecord(20, false, 0, 5, 5000));
    TImageInfos damaged;
    // The exception escapes the whole chain Read, not just the single effect.
    EXPECT_THROW(damaged.Read(*in.Reader, 20, false, false, true), EReadError);
}

TEST_F(EffektRecords, OlderValuesAppendTheirEffectsInOrder)
{
    TBildWerteBis35 werte;
    werte.FileVers = 35;
    werte.Transparenz = true;
    werte.Grau = true;
    werte.Kontrast = -20;
    werte.Helligkeit = 30;
    werte.Saettigung = 300;
    werte.Deckung = 128;
    werte.EffektTyp = 5;
    werte.Staerke = 60;
    // Each older value becomes its own effect, appended to Chain: grey, brightness, saturation,
    // contrast, the older effect, opacity and transparency.
    AppendBis35Effekte(Chain, werte);
    const int32_t kinds[] = {bft_Farben,   bft_Helligkeit,   bft_Farben,     bft_Helligkeit,
                             bft_GaussianBlur, bft_Deckungsgrad, bft_Transparenz};
    ASSERT_EQ(Chain.Count(), int(std::size(kinds)));
    for (int i = 0; i < Chain.Count(); ++i)
        EXPECT_EQ(Chain.GetEffekt(i)->FilterTyp(), kinds[i]) << i;
    const auto& grau = dynamic_cast<const TBF_Farben&>(*Chain.GetEffekt(0));
    EXPECT_TRUE(grau.Graustufen());
    // The grey step gets saturation 256, while the stored 300 goes to the separate colours effect
    // at index 2.
    EXPECT_EQ(grau.Saettigung(), 256);
    EXPECT_EQ(dynamic_cast<const TBF_Helligkeit&>(*Chain.GetEffekt(1)).Helligkeit(), 30);
    const auto& saettigung = dynamic_cast<const TBF_Farben&>(*Chain.GetEffekt(2));
    EXPECT_FALSE(saettigung.Graustufen());
    EXPECT_EQ(saettigung.Saettigung(), 300);
    EXPECT_EQ(dynamic_cast<const TBF_Helligkeit&>(*Chain.GetEffekt(3)).Kontrast(), -20);
    const auto& gauss = dynamic_cast<const TBF_GaussianBlur&>(*Chain.GetEffekt(4));
    // Older kind 5 becomes a Gaussian blur with cftNone and the stored strength of 60.
    EXPECT_EQ(gauss.FilterType(), cftNone);
    EXPECT_EQ(gauss.Staerke(), 60);
    // Opacity 128 is carried over unchanged.
    EXPECT_EQ(dynamic_cast<const TBF_Deckungsgrad&>(*Chain.GetEffekt(5)).Deckungsgrad(), 128);
}
