/*
 * Tests TImageInfos, an effect chain over a source stage and an output stage, through reading and
 * writing its stream record, cloning, building effect results, choosing what to paint, and reading
 * older fixed records through a converter hook. ChainRecord builds the byte layout that a chain
 * both reads and writes, so the same bytes serve as input and as the expected output.
 * TestEffektRecord appends the one effect record that is read back as a TTestEffekt. Tests that
 * read or add effects keep a TTestEffekte alive while they run.
 */
#include "pictures/image_infos.h"

#include "chain_test_helpers.h"

#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/exceptions.h"

using namespace chain_tests;

namespace {

using Chain = ChainTest;

// A chain record: serial-print source (no picture field), the output
// stage's defaults, then the given effect records.
QByteArray ChainRecord(const std::function<void(TWriter&)>& Effekte)
{
    // The field order must match what TImageInfos::Write emits, because the first test compares
    // the written bytes with this record.
    return Written([&](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(0);
        w.WriteInteger(int32_t(bqSerDru));
        w.WriteString(QStringLiteral("/bilder/"));
        w.WriteString(QStringLiteral("foto.jpg"));
        w.WriteString(QStringLiteral("Bild"));
        w.WriteString(QStringLiteral("/serie/"));
        w.WriteBoolean(true);
        for (int32_t v : {0, 0, 0, 0})
            w.WriteInteger(v);
        w.WriteBoolean(true);
        w.WriteInteger(1);
        // The mode here, the thickness 10.0 and the two colours below are the values that a newly
        // constructed chain reports, as the first test checks.
        w.WriteInteger(int32_t(iosMaxSize));
        w.WriteBoolean(false);
        w.WriteFloat(10.0);
        w.WriteInteger(int64_t(0xFF5F9EA0));
        w.WriteBoolean(false);
        w.WriteInteger(int64_t(0xFFFFDAB9));
        w.WriteBoolean(false);
        w.WriteInteger(0);
        // Effect records sit between the output stage and the closing flag.
        Effekte(w);
        // A false flag ends the list of effect records.
        w.WriteBoolean(false);
    });
}

// One effect record: a present flag, the kind, and the value that the read effect exposes as Wert.
void TestEffektRecord(TWriter& w)
{
    w.WriteBoolean(true);
    w.WriteInteger(int32_t(bft_Inverse));
    w.WriteInteger(42);
}

}  // namespace

TEST_F(Chain, RecordReadsPastForeignKindsAndWritesTheSameForm)
{
    TTestEffekte effekte;
    const QByteArray fixture = ChainRecord([](TWriter& w) {
        // These kinds are written with only their flag and kind, and no body. The reader skips
        // them, so only the inverse record after them becomes an effect and Count is 1.
        for (int32_t kind : {0, 1, 39, 255}) {
            w.WriteBoolean(true);
            w.WriteInteger(kind);
        }
        TestEffektRecord(w);
    });
    TBytesReader in(fixture);
    TImageInfos chain;
    chain.Read(*in.Reader, 36, false, false, true);
    // Reaching the end shows that the skipped kinds and the closing flag were all consumed.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_TRUE(chain.IsSerDruckImage());
    // FullName joins the directory and the file name: "/bilder/" + "foto.jpg".
    EXPECT_EQ(chain.FullName(), QStringLiteral("/bilder/foto.jpg"));
    EXPECT_EQ(chain.OriginalBild().SDVerz(), QStringLiteral("/serie/"));
    ASSERT_EQ(chain.Count(), 1);
    EXPECT_EQ(static_cast<TTestEffekt*>(chain.GetEffekt(0))->Wert, 42);
    EXPECT_EQ(chain.GetEffekt(0)->Parent(), &chain);

    // A new chain has the output stage's defaults; the serial-print source
    // writes its strings right after the kind.
    EXPECT_EQ(Written([&](TWriter& w) { chain.Write(w); }), ChainRecord(TestEffektRecord));
    const TImageInfos empty;
    EXPECT_EQ(empty.ImgOutSize(), iosMaxSize);
    EXPECT_EQ(empty.AusgabeBild().RahmenDicke(), 10.0f);
    EXPECT_EQ(empty.AusgabeBild().RahmenFarbe(), 0xFF5F9EA0u);
    EXPECT_EQ(empty.AusgabeBild().FuellFarbe(), 0xFFFFDAB9u);

    // A copy has its own effects.
    const std::unique_ptr<TImageInfos> clone = chain.Clone();
    ASSERT_EQ(clone->Count(), 1);
    EXPECT_EQ(clone->GetEffekt(0)->Parent(), clone.get());
    EXPECT_NE(clone->GetEffekt(0), chain.GetEffekt(0));
}

TEST_F(Chain, AnEffectKindWithoutMakerIsAReadError)
{
    const QByteArray fixture = ChainRecord([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(bft_Blur));
        w.WriteInteger(3);
    });
    TBytesReader in(fixture);
    TImageInfos chain;
    // Reading stops with EReadError at a kind that has no maker.
    EXPECT_THROW(chain.Read(*in.Reader, 37, false, false, true), EReadError);
    // What was read before stays.
    EXPECT_EQ(chain.Datei(), QStringLiteral("foto.jpg"));
}

TEST_F(Chain, BuildsOnACopyAndShowsTheStepsBetweenEffects)
{
    TTestEffekte effekte;
    // A 4 × 2 picture with the first colour on the left and the second on the right, so pixel
    // (0,0) has the first colour and pixel (3,1) the second.
    const QString file = SaveFile(Dir, QStringLiteral("bild.png"), Encoded(TwoColours(4, 2, 0xFF102030, 0xFF405060), "PNG"));
    TImageInfos chain;
    chain.LoadFromFile(file, true);
    ASSERT_NE(chain.GetOutBitmap(), nullptr);
    EXPECT_EQ(PixelAt(*chain.GetOutBitmap(), 0, 0), 0xFF102030u);
    // The result is a separate bitmap object from the source stage's bitmap.
    EXPECT_NE(chain.GetOutBitmap(), chain.OriginalBild().GetOutBitmap());
    // Without effects the result shares the pixels until one of them is written.
    chain.GetOutBitmap()->SetPixel(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(PixelAt(*chain.OriginalBild().GetOutBitmap(), 0, 0), 0xFF102030u);

    TBildFilterBasis* first = chain.AddEffekt(bft_Inverse);
    TBildFilterBasis* second = chain.AddInverse();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PixelAt(*chain.GetOutBitmap(), 3, 1), 0xFF405060u);  // inverted twice
    // The first effect's own result holds one inversion: each channel becomes 255 − x, so 0x10,
    // 0x20, 0x30 become 0xEF, 0xDF, 0xCF, with alpha kept.
    EXPECT_EQ(PixelAt(*chain.GetEffektBitmap(first), 0, 0), 0xFFEFDFCFu);
    // The bitmap before the first effect is the unchanged source picture.
    EXPECT_EQ(PixelAt(*chain.GetBitmapBefore(first), 0, 0), 0xFF102030u);
    EXPECT_EQ(PixelAt(*chain.GetEffektBitmap(second), 0, 0), 0xFF102030u);
    // The source stage's picture is never changed by a filter.
    EXPECT_EQ(PixelAt(*chain.OriginalBild().GetOutBitmap(), 0, 0), 0xFF102030u);

    // After the second effect is removed, the output is the first effect's single inversion.
    chain.DeleteEffekt(second);
    EXPECT_EQ(PixelAt(*chain.GetOutBitmap(), 0, 0), 0xFFEFDFCFu);
    // An effect outside the chain is ignored by both DeleteEffekt and MoveEffekt, so the count
    // stays 1.
    TTestEffekt foreign(nullptr);
    chain.DeleteEffekt(&foreign);
    chain.MoveEffekt(&foreign, 5);
    EXPECT_EQ(chain.Count(), 1);
    chain.AddInverse();
    // With two effects, the valid indices are 0 and 1, so index 2 throws.
    EXPECT_THROW(chain.MoveEffekt(first, 2), EListError);
    chain.MoveEffekt(first, 1);
    EXPECT_EQ(chain.GetEffekt(1), first);
    EXPECT_EQ(chain.AddBlur(), nullptr);  // no maker for the kind
    EXPECT_EQ(chain.Count(), 2);
}

TEST_F(Chain, PictureToPaintIsTheResultThePlaceholderOrNothing)
{
    TGPBitmap target(50, 40);
    TGPGraphics graphics(&target);
    TImageInfos chain;
    const TGPRectF rect{0, 0, 50, 40};
    // An empty chain asked for a picture to paint gives a placeholder sized to the rectangle, here
    // 50 wide, while the plain GetOutBitmap stays null.
    TGPBitmap* placeholder = chain.GetOutBitmap(graphics, rect, false, false);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetWidth(), 50u);
    EXPECT_EQ(chain.GetOutBitmap(), nullptr);
    chain.OriginalBild().SetBildQuelle(bqSerDru);
    // With a serial-print source there is no placeholder, so nothing is returned.
    EXPECT_EQ(chain.GetOutBitmap(graphics, rect, false, false), nullptr);
}

// --- the fixed record of older layouts

TEST_F(Chain, OlderRecordsAreReadWholeAndHandedToTheConverter)
{
    std::vector<TBildWerteBis35> seen;
    // Collects each value set the old-layout reader hands over, so the checks below can look at
    // it.
    SetBis35Converter([&](TImageInfos&, const TBildWerteBis35& w) { seen.push_back(w); });
    // Versions 35, 12 and 7, with and without transparency, all go through the same whole-record
    // path.
    for (const TOldRecord& c : {TOldRecord{35, false, 10}, TOldRecord{12, true, 0}, TOldRecord{7, true, 0}}) {
        SCOPED_TRACE(c.Version);
        TBytesReader in(OldRecord(c.Version, c.Transparenz, c.Kontrast));
        TImageInfos chain;
        chain.Read(*in.Reader, c.Version, false, false, true);
        EXPECT_TRUE(in.AtEnd());
        const TBF_AusgabeBild& out = chain.AusgabeBild();
        // Every version yields the same output-stage and cutout values from the helper's fixed
        // record.
        EXPECT_EQ(out.ImgOutSize(), iosFullWidth);
        EXPECT_EQ(out.StreifenNr(), 2);
        EXPECT_EQ(out.RahmenDicke(), 3.0f);
        EXPECT_EQ(out.RahmenFarbe(), 0xFFFF0000u);
        EXPECT_EQ(out.FuellFarbe(), 0xFF00FF00u);
        EXPECT_FALSE(chain.OriginalBild().Komplett());
        EXPECT_EQ(chain.OriginalBild().Ausschnitt(), (TRect{10, 20, 110, 70}));
        ASSERT_FALSE(seen.empty());
        const TBildWerteBis35& w = seen.back();
        EXPECT_EQ(w.Kontrast, c.Kontrast);
        EXPECT_EQ(w.Saettigung, 256);
        EXPECT_EQ(w.Deckung, 255);
        EXPECT_EQ(w.EffektTyp, 0);
        EXPECT_EQ(w.Transparenz, c.Transparenz);
        // The transparency colour and threshold are checked only when the record has transparency.
        if (c.Transparenz) {
            EXPECT_FALSE(w.TransAuto);
            EXPECT_EQ(w.TransColor, 0xFF0000FFu);
            EXPECT_EQ(w.TransSchwelle, 4);
        }
    }
    // Clears the hook so that later reads do not call a lambda that holds a reference to the
    // destroyed local vector.
    SetBis35Converter({});
}
