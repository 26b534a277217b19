/*
 * Tests the fill kinds made by TFillBasic::Load: the shared empty fill, gradients, hatches,
 * textures, line fills and picture fills. Record writes a fill through Written, and LoadFrom reads
 * one at a chosen version and reports how many bytes it took. This lets the tests compare exact
 * records with fixtures, read them back and confirm that no byte after a record is consumed.
 * Colour conversion from old structures, Clone and Copy across kinds, solid-fill detection and
 * painting on Render bitmaps are covered as well. Picture fills need a TFakePictureChain to load.
 */
#include "decoration/fill_kinds.h"

#include "decoration/tests/fake_fill_picture.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_rects.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;

QByteArray Record(const TFillBasic& Fill)
{
    return Written([&](TWriter& w) { Fill.Write(w); });
}

// Version defaults to the newest layout. Consumed is optional and receives the number of bytes
// Load read.
TFillPtr LoadFrom(const QByteArray& Data, int64_t* Consumed = nullptr, int32_t Version = NewestLayoutVersion)
{
    TFillPtr fill;
    const int64_t n = ReadFrom(Data, [&](TReader& r) { fill = TFillBasic::Load(r); }, Version);
    if (Consumed)
        *Consumed = n;
    return fill;
}

}  // namespace

TEST(FillKinds, UnknownAndEmptyKindsGiveTheSharedEmptyFillAndReadOnlyTheirNumber)
{
    struct Case {
        QByteArray Data;
        int64_t Consumed;
    };
    // Each record is followed by a True that must stay unread.
    for (const Case& c : {Case{Bytes({2, 0, 9}), 2}, Case{Bytes({2, 5, 9}), 2}, Case{Bytes({3, 0xFF, 0, 9}), 3}}) {
        int64_t consumed = 0;
        TFillPtr fill = LoadFrom(c.Data, &consumed);
        EXPECT_EQ(fill.get(), EmptyFill);
        EXPECT_EQ(consumed, c.Consumed);
    }
    // EmptyFill writes only its kind, and its Clone is the shared object itself, not a copy.
    EXPECT_EQ(Record(*EmptyFill), Bytes({2, 0}));
    EXPECT_EQ(EmptyFill->Clone().get(), EmptyFill);
}

TEST(FillKinds, OldKindNumbers)
{
    // Old numbers 0 to 4 map to the current kinds, and 5, 7 and -1 fall back to ftNone.
    const std::pair<int, TFillType> cases[] = {{0, ftNone}, {1, ftBlending}, {2, ftTexture}, {3, ftImage},
                                               {4, ftHatched}, {5, ftNone}, {7, ftNone}, {-1, ftNone}};
    for (const auto& [old, kind] : cases)
        EXPECT_EQ(ConvertOldFillType(old), kind) << old;
}

TEST(FillKinds, GradientRecordMatchesTheFixtureAndReadsBack)
{
    const QByteArray fixture = Bytes({2, 2,                                    // kind
                                      19, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0,       // colour 1
                                      19, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0,    // colour 2
                                      2, 2});                                 // bfVert
    // The default gradient's record must match the fixture byte for byte.
    EXPECT_EQ(Record(TFillBlending()), fixture);
    // Colours stored as integers of other sizes must read back as the values checked below, and 16
    // gives bfCircular.
    TFillPtr fill = LoadFrom(Bytes({2, 2, 2, 0x7F, 19, 0x44, 0x33, 0x22, 0x81, 0, 0, 0, 0, 2, 16}));
    auto* blend = dynamic_cast<TFillBlending*>(fill.get());
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->BlendInfo().Color1(), 0x7Fu);
    EXPECT_EQ(blend->BlendInfo().Color2(), 0x81223344u);
    EXPECT_EQ(blend->BlendInfo().Fill(), bfCircular);
}

TEST(FillKinds, HatchRecordMatchesTheFixtureAndReadsBack)
{
    const QByteArray fixture = Bytes({2, 4, 2, 3,                               // kind, backward diagonal
                                      19, 0, 0xBF, 0xBF, 0xFF, 0, 0, 0, 0,      // fore
                                      19, 0x8C, 0xE6, 0xF0, 0xFF, 0, 0, 0, 0}); // back
    EXPECT_EQ(Record(TFillHatch()), fixture);
    // A hatch with colours that are not opaque must survive Write and Load unchanged, alpha
    // included.
    const TFillHatch source(HatchStyleCross, 0x80FF0000, 0x10203040);
    TFillPtr back = LoadFrom(Record(source));
    auto* hatch = dynamic_cast<TFillHatch*>(back.get());
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->HatchInfo().GetHatchStyle(), HatchStyleCross);
    EXPECT_EQ(hatch->HatchInfo().ForeColor(), 0x80FF0000u);
    EXPECT_EQ(hatch->HatchInfo().BackColor(), 0x10203040u);
}

TEST(FillKinds, OldRecordsMakeARGBColours)
{
    // Old structures hold a BGR-ordered TColor and a separate alpha, which the constructors turn
    // into ARGB: TColor 0x0000FF with alpha 0x80 becomes 0x80FF0000.
    const THatchInfo old{HatchStyleCross, TColor(0x0000FF), 0x80, TColor(0xFF0000), 0xFF};
    const TFillHatch hatch(old);
    EXPECT_EQ(hatch.HatchInfo().ForeColor(), 0x80FF0000u);
    EXPECT_EQ(hatch.HatchInfo().BackColor(), 0xFF0000FFu);
    TColorInfo info;
    info.ciColor1 = TColor(0x0000FF);
    info.ciAlpha1 = 0xFF;
    info.ciColor2 = TColor(0x00FF00);
    info.ciAlpha2 = 0x40;
    info.ciFill = bfHorz;
    const TFillBlending blend(info);
    EXPECT_EQ(blend.BlendInfo().Color1(), 0xFFFF0000u);
    EXPECT_EQ(blend.BlendInfo().Color2(), 0x4000FF00u);
    EXPECT_EQ(blend.BlendInfo().Fill(), bfHorz);

    // Below version 10 three Integers, the transparent marker colour
    // becoming white with alpha 0; from 10 on five Integers.
    TFillBlending v9;
    // The version passed to ReadFrom selects the layout that ReadV12 expects.
    ReadFrom(Bytes({4, 0xFF, 0xFF, 0xFF, 0x10, 2, 0x10, 2, 2}), [&](TReader& r) { v9.ReadV12(r); }, 9);
    EXPECT_EQ(v9.BlendInfo().Color1(), 0x00FFFFFFu);
    EXPECT_EQ(v9.BlendInfo().Color2(), 0xFF100000u);
    TFillBlending v10;
    ReadFrom(Bytes({2, 0x10, 2, 0x20, 2, 0x40, 3, 0xFF, 0, 2, 4}), [&](TReader& r) { v10.ReadV12(r); }, 10);
    EXPECT_EQ(v10.BlendInfo().Color1(), 0x40100000u);
    EXPECT_EQ(v10.BlendInfo().Color2(), 0xFF200000u);
    EXPECT_EQ(v10.BlendInfo().Fill(), bfHorz);
}

TEST(FillKinds, CloneAndCopyKeepToTheirKind)
{
    TFillBlending gradient(bfDiagTL, Red, Blue);
    // Clone gives a new object of the same kind with an equal record.
    TFillPtr clone = gradient.Clone();
    auto* copy = dynamic_cast<TFillBlending*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &gradient);
    EXPECT_EQ(Record(*copy), Record(gradient));

    // Another kind as source leaves the fill as it was, also in the
    // copying constructor.
    copy->Copy(TFillHatch(HatchStyleCross, 0xFF000000, 0xFFFFFFFF));
    EXPECT_EQ(Record(*copy), Record(gradient));
    EXPECT_EQ(Record(TFillBlending(TFillHatch())), Record(TFillBlending()));
    // A line fill of kind ftBlending is no gradient.
    TFillLine line(bfHorz, Red, Red, true);
    copy->Copy(line);
    EXPECT_EQ(Record(*copy), Record(gradient));
    // A hatch constructed from a line fill is also a default hatch.
    EXPECT_EQ(Record(TFillHatch(line)), Record(TFillHatch()));

    TFillHatch hatch;
    // Copy from the same kind takes over its values.
    hatch.Copy(TFillHatch(HatchStyleCross, Red, Blue));
    EXPECT_EQ(hatch.HatchInfo().GetHatchStyle(), HatchStyleCross);
    EXPECT_EQ(hatch.HatchInfo().BackColor(), Blue);
}

TEST(FillKinds, SolidFills)
{
    // A gradient counts as solid when set to one colour with bfColor1 or bfColor2, but not with
    // bfVert even when both colours are equal.
    EXPECT_TRUE(TFillBlending(bfColor1, Red, Blue).SolidFill());
    EXPECT_TRUE(TFillBlending(bfColor2, Red, Blue).SolidFill());
    EXPECT_FALSE(TFillBlending(bfVert, Red, Red).SolidFill());
    EXPECT_FALSE(TFillHatch().SolidFill());
    EXPECT_FALSE(TFillTexture().SolidFill());
    EXPECT_FALSE(EmptyFill->SolidFill());
    // A line fill reports solid as a one-colour gradient, but not once switched to hatching.
    TFillLine line(bfColor1, Red, Red, true);
    EXPECT_TRUE(line.SolidFill());
    line.SetFillType(ftHatched);
    EXPECT_FALSE(line.SolidFill());
}

TEST(FillKinds, UnknownTextureIsTheGreyPlaceholder)
{
    // An unknown texture name falls back to GPNoTexture, which writes its own ident. A reload
    // therefore gets it again, and it paints mid-grey.
    TFillTexture texture(QStringLiteral("Gibt es nicht"));
    EXPECT_EQ(texture.Texture(), GPNoTexture.get());
    EXPECT_EQ(texture.MusterName(), QStringLiteral("(Keine Textur)"));
    const QByteArray record = Record(texture);
    EXPECT_EQ(record, Bytes({2, 3}) + Written([](TWriter& w) { GPNoTexture->WriteIdent(w); }));
    TFillPtr back = LoadFrom(record);
    ASSERT_EQ(back->FillType(), ftTexture);
    EXPECT_EQ(static_cast<TFillTexture&>(*back).Texture(), GPNoTexture.get());

    auto bitmap = Render(20, 20, [&](TMyGraphics& g) { texture.Fill(g, MakeRectF(0, 0, 20, 20), false); });
    EXPECT_COLOUR(PixelAt(*bitmap, 10, 10), 0xFF808080, 2);
}

TEST(FillKinds, LineFillRecordAndPainting)
{
    TFillLine line(bfColor1, Red, Red, true);
    // A line fill keeps a gradient, a texture and a hatch side by side, and writes all three after
    // its kind and DoFill value.
    line.SetFillType(ftHatched);
    line.FillHatch().HatchInfo().SetForeColor(Blue);
    const QByteArray record = Written([&](TWriter& w) { line.Write(w); });
    EXPECT_EQ(record.left(3), Bytes({2, 4, 9}));
    EXPECT_EQ(record.mid(3), Record(line.FillBlending()) + Record(line.FillTexture()) + Record(line.FillHatch()));
    std::unique_ptr<TFillLine> back;
    ReadFrom(record, [&](TReader& r) { back = std::make_unique<TFillLine>(r); });
    EXPECT_EQ(back->FillType(), ftHatched);
    EXPECT_TRUE(back->DoFill());
    EXPECT_EQ(Written([&](TWriter& w) { back->Write(w); }), record);

    // A record of another kind in the gradient's place keeps a gradient.
    QByteArray odd = Bytes({2, 2, 8}) + Record(TFillHatch()) + Record(line.FillTexture()) + Record(line.FillHatch());
    ReadFrom(odd, [&](TReader& r) { back = std::make_unique<TFillLine>(r); });
    EXPECT_EQ(back->FillBlending().FillType(), ftBlending);
    EXPECT_FALSE(back->DoFill());

    line.SetFillType(ftBlending);
    auto painted = Render(10, 10, [&](TMyGraphics& g) { line.Fill(g, MakeRectF(0, 0, 10, 10), false); });
    EXPECT_COLOUR(PixelAt(*painted, 5, 5), Red, 2);
    // Nothing is painted when the kind is ftNone or ftImage, or when DoFill is off.
    for (const auto& [kind, doFill] : {std::pair{ftNone, true}, std::pair{ftImage, true}, std::pair{ftBlending, false}}) {
        line.SetFillType(kind);
        line.SetDoFill(doFill);
        auto bitmap = Render(10, 10, [&](TMyGraphics& g) { line.Fill(g, MakeRectF(0, 0, 10, 10), false); });
        EXPECT_TRUE(AllTransparent(*bitmap)) << int(kind);
    }
    // The copy constructor keeps all three sub-fills and both switches.
    TFillLine copy(line);
    EXPECT_EQ(Written([&](TWriter& w) { copy.Write(w); }), Written([&](TWriter& w) { line.Write(w); }));
}

TEST(FillKinds, FillWithinAPathKeepsTheClip)
{
    TFillBlending red(Red);
    TGPGraphicsPath path;
    path.AddRectangle(MakeRectF(10, 10, 20, 20));
    // The clip must be restored after the path fill: the blue square drawn afterwards at 35,35
    // lies outside the path and must still appear.
    auto bitmap = Render(40, 40, [&](TMyGraphics& g) {
        red.Fill(g, MakeRectF(0, 0, 40, 40), path);
        TGPSolidBrush blue(Blue);
        g.FillRectangle(&blue, MakeRectF(35, 35, 5, 5));
    });
    EXPECT_COLOUR(PixelAt(*bitmap, 20, 20), Red, 2);
    EXPECT_EQ(AlphaAt(*bitmap, 5, 5), 0);
    EXPECT_COLOUR(PixelAt(*bitmap, 37, 37), Blue, 2);
}

TEST(FillKinds, PictureFillsGoThroughThePictureChain)
{
    // Without the chain no picture can be made, so Load throws.
    EXPECT_THROW(LoadFrom(Bytes({2, 1, 6, 1, 'a'})), EReadError);
    TFakePictureChain chain;
    // Up to version 35 the picture is read with ReadBis35, and from 36 on with Read. Both must be
    // told they read into the cache.
    for (const auto& [version, reader] : {std::pair{35, "ReadBis35 35"}, std::pair{36, "Read 36"}}) {
        TFillPtr fill = LoadFrom(Bytes({2, 1, 6, 3, 'a', '/', 'b'}), nullptr, version);
        auto* image = dynamic_cast<TFillImage*>(fill.get());
        ASSERT_NE(image, nullptr);
        auto& picture = static_cast<TFakeFillPicture&>(image->Bild());
        EXPECT_EQ(picture.ReadWith, QString::fromLatin1(reader));
        EXPECT_TRUE(picture.Cached);
        EXPECT_EQ(picture.Path, QStringLiteral("a/b"));
        EXPECT_EQ(Record(*image), Bytes({2, 1, 6, 3, 'a', '/', 'b'}));
        TFillPtr clone = image->Clone();
        EXPECT_EQ(Record(*clone), Record(*image));
        // RemoveImagePathInfos must clear the picture's source path.
        image->RemoveImagePathInfos();
        EXPECT_TRUE(picture.Path.isEmpty());
    }
    // Constructing from a file name loads the picture through LoadFromFile.
    TFillImage loaded(QStringLiteral("x.png"));
    EXPECT_EQ(static_cast<TFakeFillPicture&>(loaded.Bild()).Path, QStringLiteral("x.png"));
    // The picture paints only its target rectangle 2..6, so 4,4 has its colour and 8,8 stays
    // clear.
    auto bitmap = Render(10, 10, [&](TMyGraphics& g) { loaded.Fill(g, MakeRectF(2, 2, 4, 4), false); });
    EXPECT_COLOUR(PixelAt(*bitmap, 4, 4), TFakeFillPicture::Colour, 2);
    EXPECT_EQ(AlphaAt(*bitmap, 8, 8), 0);
}
