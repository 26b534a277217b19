/*
 * Checks the picture chain's two stages. TBF_OriginalBild loads a file into a shared memory image
 * counted in ImageCache, clips its section, can hold an edit bitmap in place of the loaded
 * picture, and writes and reads its record. TBF_AusgabeBild writes and reads its output settings.
 * Stages is ChainTest under another name.
 */
#include "pictures/bild_stages.h"

#include "chain_test_helpers.h"

#include "base/environment.h"
#include "pictures/image_infos.h"

using namespace chain_tests;

namespace {

using Stages = ChainTest;

}  // namespace

TEST_F(Stages, SectionsAreClippedToThePicture)
{
    const QString file = SaveFile(Dir, QStringLiteral("bild.png"), Encoded(TwoColours(400, 300, 0xFF000000, 0xFFFFFFFF), "PNG"));
    struct TCase {
        TRect Section;
        int32_t Width, Height;
    };
    // Against the 400 × 300 picture, {10, 20, 110, 70} gives 100 × 50, and {-50, -50, 100, 100} is
    // cut to 0–100 on both axes, giving 100 × 100. A section far too large, wholly outside or
    // empty yields the whole picture.
    for (const TCase& c : {TCase{{10, 20, 110, 70}, 100, 50}, TCase{{0, 0, 100000, 100000}, 400, 300},
                           TCase{{-50, -50, 100, 100}, 100, 100}, TCase{{500, 0, 600, 10}, 400, 300},
                           TCase{{0, 0, 0, 0}, 400, 300}}) {
        // Two cases share Left 0, so the trace alone does not tell them apart.
        SCOPED_TRACE(c.Section.Left);
        TBF_OriginalBild stage(nullptr);
        stage.LoadFromFile(file, true);
        // Komplett off makes the stage use the section rather than the whole picture.
        stage.SetKomplett(false);
        stage.SetAusschnitt(c.Section);
        TGPBitmap* out = stage.GetOutBitmap();
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->GetWidth(), uint32_t(c.Width));
        EXPECT_EQ(out->GetHeight(), uint32_t(c.Height));
        EXPECT_EQ(stage.OutWidth(), c.Width);
        EXPECT_EQ(stage.OutHeight(), c.Height);
    }
}

TEST_F(Stages, BmpFilesAreKeptAsPngOthersWithTheirBytes)
{
    const QImage picture = TwoColours(8, 6, 0xFF0000FF, 0xFF00FF00);
    const QByteArray jpeg = Encoded(picture, "JPEG");
    const QString bmpFile = SaveFile(Dir, QStringLiteral("bild.BMP"), Encoded(picture, "BMP"));
    const QString jpegFile = SaveFile(Dir, QStringLiteral("bild.jpg"), jpeg);
    TBF_OriginalBild stage(nullptr);
    stage.LoadFromFile(bmpFile, true);
    ASSERT_NE(stage.MemImage(), nullptr);
    // The BMP file's bytes are stored re-encoded as PNG, and its section is set to the full 8 × 6.
    EXPECT_TRUE(stage.MemImage()->Bytes().startsWith("\x89PNG"));
    EXPECT_EQ(stage.Ausschnitt(), (TRect{0, 0, 8, 6}));
    EXPECT_EQ(stage.Datei(), QStringLiteral("bild.BMP"));
    // The path keeps a trailing slash, and the file name keeps its own case.
    EXPECT_EQ(stage.Pfad(), Dir.path() + QLatin1Char('/'));
    stage.LoadFromFile(jpegFile, true);
    EXPECT_EQ(stage.MemImage()->Bytes(), jpeg);
    EXPECT_EQ(stage.MemImage()->Width(), 8);
    // A JPEG keeps its bytes unchanged, and its section stays empty.
    EXPECT_EQ(stage.Ausschnitt(), (TRect{0, 0, 0, 0}));
    EXPECT_EQ(ImageCache->Count(), 1);  // the first picture went with its last reference
}

TEST_F(Stages, OneReferenceAtATime)
{
    const QString a = SaveFile(Dir, QStringLiteral("a.png"), Encoded(TwoColours(4, 4, 0xFF000000, 0xFF0000FF), "PNG"));
    const QString b = SaveFile(Dir, QStringLiteral("b.png"), Encoded(TwoColours(4, 4, 0xFF00FF00, 0xFFFF0000), "PNG"));
    TBF_OriginalBild first(nullptr);
    TBF_OriginalBild second(nullptr);
    first.LoadFromFile(a, true);
    second.LoadFromFile(a, true);
    TMemoryImage* image = first.MemImage();
    EXPECT_EQ(image, second.MemImage());
    // Loading the same file twice shares one memory image with two references.
    EXPECT_EQ(image->RefCount(), 2);
    second.Assign(first);
    // Assigning a stage that holds the same image leaves the count unchanged.
    EXPECT_EQ(image->RefCount(), 2);

    TBF_OriginalBild third(nullptr);
    third.LoadFromFile(b, true);
    second.Assign(third);
    // Taking the other picture releases a and adds a reference to b, together with b's file name.
    EXPECT_EQ(image->RefCount(), 1);
    EXPECT_EQ(third.MemImage()->RefCount(), 2);
    EXPECT_EQ(second.Datei(), QStringLiteral("b.png"));
}

TEST_F(Stages, EditBitmapIsTheWholePictureAndSurvivesSections)
{
    TBF_OriginalBild stage(nullptr);
    stage.SetEditBitmap(std::make_unique<TGPBitmap>(QImage(TwoColours(20, 10, 0xFF000000, 0xFFFFFFFF))));
    TGPBitmap* edit = stage.EditBitmap();
    // Before any section is used, the edit bitmap itself is the output.
    EXPECT_EQ(stage.GetOutBitmap(), edit);
    stage.SetAusschnitt(TRect{10, 0, 20, 10});
    stage.SetKomplett(false);
    TGPBitmap* section = stage.GetOutBitmap();
    ASSERT_NE(section, nullptr);
    EXPECT_NE(section, edit);
    EXPECT_EQ(section->GetWidth(), 10u);
    // The section starts at x = 10, in the white right half.
    EXPECT_EQ(PixelAt(*section, 0, 0), 0xFFFFFFFFu);
    stage.Invalidate();
    EXPECT_EQ(stage.EditBitmap(), edit);
    // After Invalidate the edit bitmap is the same object, with its black left half intact.
    EXPECT_EQ(PixelAt(*edit, 0, 0), 0xFF000000u);
    stage.SetEditBitmap(nullptr);
    // With no edit bitmap and no file loaded there is nothing to output.
    EXPECT_EQ(stage.GetOutBitmap(), nullptr);
}

TEST_F(Stages, RecordsRoundTripAndNamedFilesMustBePictures)
{
    const QString file = SaveFile(Dir, QStringLiteral("bild.png"), Encoded(TwoColours(4, 4, 0xFF000000, 0xFF0000FF), "PNG"));
    TBF_OriginalBild stage(nullptr);
    stage.LoadFromFile(file, true);
    stage.SetKomplett(false);
    stage.SetAusschnitt(TRect{1, 1, 3, 3});
    const QByteArray record = Written([&](TWriter& w) { stage.Write(w); });
    {
        TBytesReader in(record);
        // A stage record opens with a boolean, read here before Read takes the rest.
        ASSERT_TRUE(in.Reader->ReadBoolean());
        TBF_OriginalBild read(nullptr);
        read.Read(*in.Reader, 37);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(read.MemImage(), stage.MemImage());
        // The read stage shares the stored image, raising its count to 2.
        EXPECT_EQ(stage.MemImage()->RefCount(), 2);
        EXPECT_EQ(read.Ausschnitt(), (TRect{1, 1, 3, 3}));
        EXPECT_EQ(read.Pfad() + read.Datei(), file);
    }

    // A picture outside the store travels whole with its stage.
    TBF_OriginalBild own(nullptr);
    own.LoadFromFile(file, false);
    // Loaded with false, the picture has no hash code, and its bytes go into the record.
    ASSERT_TRUE(own.MemImage()->HashCode().isEmpty());
    {
        TBytesReader in(Written([&](TWriter& w) { own.Write(w); }));
        ASSERT_TRUE(in.Reader->ReadBoolean());
        TBF_OriginalBild read(nullptr);
        read.Read(*in.Reader, 37);
        ASSERT_NE(read.MemImage(), nullptr);
        // Reading gives a new image with equal bytes, not the one held by own.
        EXPECT_NE(read.MemImage(), own.MemImage());
        EXPECT_EQ(read.MemImage()->Bytes(), own.MemImage()->Bytes());
        EXPECT_EQ(read.OutWidth(), 4);
    }

    // A layout without the picture's bytes: the named file is loaded only
    // when it is a picture.
    const QString text = SaveFile(Dir, QStringLiteral("geheim.txt"), "not a picture");
    const QString fake = SaveFile(Dir, QStringLiteral("fake.png"), "not a picture either");
    struct TCase {
        QString Name;
        bool Loaded;
    };
    for (const TCase& c : {TCase{file, true}, TCase{text, false}, TCase{fake, false}}) {
        SCOPED_TRACE(c.Name.toStdString());
        const QFileInfo info(c.Name);
        // A hand-built record for bqDatei that names the file by path and name and carries no
        // picture bytes.
        const QByteArray named = Written([&](TWriter& w) {
            w.WriteInteger(0);
            w.WriteInteger(int32_t(bqDatei));
            w.WriteBoolean(false);
            w.WriteString(info.path() + QLatin1Char('/'));
            w.WriteString(info.fileName());
            w.WriteString(QString());
            w.WriteString(QString());
            w.WriteBoolean(true);
            for (int32_t v : {0, 0, 0, 0})
                w.WriteInteger(v);
        });
        TBytesReader in(named);
        TBF_OriginalBild read(nullptr);
        read.Read(*in.Reader, 37);
        // Only the real PNG loads; a text file and text saved under a .png name are refused.
        EXPECT_EQ(read.MemImage() != nullptr, c.Loaded);
    }
}

TEST_F(Stages, OutputStageRecords)
{
    TBF_AusgabeBild stage(nullptr);
    stage.SetImgOutSize(iosFullSize);
    stage.SetRahmen(true);
    stage.SetRahmenDicke(25.0f);
    stage.SetStreifen(true);
    stage.SetStreifenNr(3);
    const QByteArray record = Written([&](TWriter& w) { stage.Write(w); });
    TBytesReader in(record);
    ASSERT_TRUE(in.Reader->ReadBoolean());
    TBF_AusgabeBild read(nullptr);
    read.Read(*in.Reader, 37);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(read.ImgOutSize(), iosFullSize);
    EXPECT_TRUE(read.Rahmen());
    EXPECT_EQ(read.RahmenDicke(), 25.0f);
    EXPECT_EQ(read.StreifenNr(), 3);
    // FuellFarbe was never set and reads back as 0xFFFFDAB9.
    EXPECT_EQ(read.FuellFarbe(), 0xFFFFDAB9u);

    // A mode or frame width outside what the editors allow is a read error.
    for (const auto& bad : {std::pair{7, 10.0}, std::pair{3, 1e9}}) {
        // Mode 7 with width 10 fails on the mode, and mode 3 with width 1e9 fails on the width.
        const QByteArray damaged = Written([&](TWriter& w) {
            w.WriteInteger(1);
            w.WriteInteger(bad.first);
            w.WriteBoolean(false);
            w.WriteFloat(bad.second);
        });
        TBytesReader bin(damaged);
        EXPECT_THROW(read.Read(*bin.Reader, 37), EReadError);
    }
}
