/*
 * Tests the picture pool: sharing equal picture bytes with reference counts, moving large or
 * unused pictures into temporary files, writing and reading the pool's records, processed images
 * shared by their settings, and the previews and temporary file list. Each test gets a fresh pool
 * from SetUp.
 */
#include "document/bilder_pool.h"

#include "base/filer.h"
#include "decoration/tests/stream_fixture.h"
#include "document/felder.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Size bytes of Fill with the 64-bit key word at 128..135 set to Key.
QByteArray Picture(int Size, char Fill, int64_t Key)
{
    QByteArray b(Size, Fill);
    // Only pictures of at least 136 bytes have room for the key word; shorter ones stay all Fill.
    if (Size >= 136)
        std::memcpy(b.data() + 128, &Key, 8);
    return b;
}

void Fill(TMemoryStream& S, const QByteArray& Bytes)
{
    S.WriteBytes(Bytes);
    S.SetPosition(0);
}

// A 4 × 2 picture, red with a white bottom-left pixel.
std::unique_ptr<TGPBitmap> RedPicture()
{
    auto bmp = std::make_unique<TGPBitmap>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            bmp->SetPixel(x, y, 0xFFFF0000);
    bmp->SetPixel(0, 1, 0xFFFFFFFF);
    return bmp;
}

class BilderPoolTest : public ::testing::Test {
protected:
    void SetUp() override { InitBilderPool(); }
    void TearDown() override
    {
        DoneBilderPool();
        // Tests lower the limit for pictures kept in memory; a large limit keeps the next test's
        // pictures in memory.
        MaxMemBildSize = int64_t(1) << 40;
    }
};

}  // namespace

TEST_F(BilderPoolTest, EqualKeysShareOnlyWithEqualBytes)
{
    // A picture too short to hold the key word hashes to 0; a longer one hashes to its key word.
    EXPECT_EQ(StreamHashCode(Picture(135, 'x', 0)), 0);
    EXPECT_EQ(StreamHashCode(Picture(200, 'x', 0x1122334455667788)), 0x1122334455667788);

    TMemoryStream first;
    Fill(first, Picture(300, 'a', 77));
    TMemoryStream other;
    Fill(other, Picture(300, 'b', 77));
    TMemoryStream again;
    Fill(again, Picture(300, 'a', 77));
    TMemBild* a = MemBilder->AddBild(first);
    TMemBild* b = MemBilder->AddBild(other);
    // a and b have equal key word and size, so the pool must compare bytes to keep them apart.
    EXPECT_NE(a, b) << "same size and key word, different bytes";
    EXPECT_EQ(MemBilder->Count(), 2);
    TMemBild* c = MemBilder->AddBild(again);
    // Equal bytes reuse the first picture and raise its count instead of adding a third.
    EXPECT_EQ(c, a);
    EXPECT_EQ(a->RefCount(), 2);
    EXPECT_EQ(MemBilder->Count(), 2);
    EXPECT_EQ(MemBilder->FindBild(other), b);
    EXPECT_EQ(b->RefCount(), 1) << "finding keeps the count";
}

TEST_F(BilderPoolTest, LargePicturesLiveInTemporaryFilesThatTheEndDeletes)
{
    MaxMemBildSize = 1000;
    TMemoryStream big;
    // 1500 bytes exceed the limit of 1000, so the picture goes straight to a file.
    Fill(big, Picture(1500, 'q', 5));
    TMemBild* bild = MemBilder->AddBild(big);
    ASSERT_TRUE(bild->InFile());
    const QString file = bild->Filename();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QLatin1Char('~')));
    EXPECT_EQ(bild->Bytes(), Picture(1500, 'q', 5));

    // A second picture made in the same millisecond gets its own file.
    TMemoryStream other;
    Fill(other, Picture(1500, 'r', 5));
    EXPECT_NE(MemBilder->AddBild(other)->Filename(), file);

    // The last user moves small pictures out as well; the next one brings
    // them back.
    TMemoryStream small;
    Fill(small, Picture(200, 's', 9));
    TMemBild* s = MemBilder->AddBild(small);
    EXPECT_FALSE(s->InFile());
    // Release returns the count left; at 0 the picture moves to a file, yet AddRef can take it up
    // again.
    EXPECT_EQ(TMemBild::Release(s), 0);
    EXPECT_TRUE(s->InFile());
    EXPECT_EQ(TMemBild::AddRef(s), 1);
    EXPECT_FALSE(s->InFile());
    EXPECT_EQ(s->Bytes(), Picture(200, 's', 9));
    EXPECT_EQ(TMemBild::AddRef(nullptr), -1);
    EXPECT_EQ(TMemBild::Release(nullptr), -1);

    // Ending the pool deletes its temporary files; a new pool is started for TearDown to end.
    DoneBilderPool();
    EXPECT_FALSE(QFile::exists(file));
    InitBilderPool();
}

TEST_F(BilderPoolTest, RecordsRoundTripAndRefuseDamagedCounts)
{
    TMemoryStream one;
    Fill(one, Picture(300, 'a', 1));
    TMemoryStream two;
    Fill(two, Picture(140, 'b', 2));
    TMemBild* a = MemBilder->AddBild(one);
    TMemBild* b = MemBilder->AddBild(two);
    const QByteArray bytes = Written([&](TWriter& w) {
        MemBilder->Write(w);
        // After the pool's records come two picture IDs, one of them null, which GetBild reads
        // back in that order.
        TMemBild::WriteID(a, w);
        TMemBild::WriteID(nullptr, w);
    });

    TMemBilder back;
    ReadFrom(bytes, [&](TReader& r) {
        back.Read(r);
        EXPECT_EQ(back.Count(), 2);
        TMemBild* found = back.GetBild(r);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Bytes(), Picture(300, 'a', 1));
        // Of the two read pictures only the one named by an ID is in use, so only it is written
        // again below.
        EXPECT_EQ(found->RefCount(), 1);
        EXPECT_EQ(back.GetBild(r), nullptr);
    });
    // Only the picture in use is written again, as it was.
    EXPECT_EQ(Written([&](TWriter& w) { back.Write(w); }), Written([&](TWriter& w) {
                  a->Write(w);
                  w.WriteBoolean(false);
              }));
    EXPECT_NE(b, nullptr);

    // A byte count beyond the file, or other than the size.
    const QByteArray damaged = Written([](TWriter& w) {
        w.WriteBoolean(true);
        // The record claims 1000 bytes though the stream ends right after its header.
        w.WriteInteger(int64_t(1000));
        w.WriteInteger(int64_t(0));
        w.WriteInteger(int64_t(1000));
    });
    EXPECT_THROW(ReadFrom(damaged, [&](TReader& r) { back.Read(r); }), EReadError);
    const QByteArray mismatch = Written([](TWriter& w) {
        w.WriteBoolean(true);
        // Here the header says 3 while only the 2 bytes "ab" follow.
        w.WriteInteger(int64_t(3));
        w.WriteInteger(int64_t(0));
        w.WriteInteger(int64_t(2));
        w.Write("ab", 2);
    });
    EXPECT_THROW(ReadFrom(mismatch, [&](TReader& r) { back.Read(r); }), EReadError);
}

TEST_F(BilderPoolTest, ProcessedPicturesAreSharedBySettings)
{
    auto picture = RedPicture();
    // A 4 × 2 bitmap is added as a picture; its processed images come from MemImages, keyed by
    // TImageInfo.
    TMemBild* bild = MemBilder->AddBild(*picture);
    TImageInfo info;
    info.MemBild = bild;
    TMemImage* plain = MemImages->GetImage(info);
    // Asking again with equal settings returns the same image and raises its count to 2.
    EXPECT_EQ(MemImages->GetImage(info), plain);
    EXPECT_EQ(plain->RefCount(), 2);

    // A picture part counts only for pictures that are not full.
    TImageInfo part = info;
    part.PicPart = TRect{1, 0, 3, 2};
    EXPECT_EQ(CompareImageInfo(info, part), 0);
    part.PicFull = false;
    EXPECT_NE(CompareImageInfo(info, part), 0);
    // Transparency details count only when both are transparent.
    TImageInfo trans = info;
    trans.TransSchwelle = 9;
    EXPECT_EQ(CompareImageInfo(info, trans), 0);
    trans.Transparent = true;
    TImageInfo trans2 = trans;
    trans2.TransSchwelle = 4;
    EXPECT_NE(CompareImageInfo(trans, trans2), 0);

    // trans2 differs from info by its transparency, so it gets an image of its own.
    TMemImage* t = MemImages->GetImage(trans2);
    EXPECT_NE(t, plain);
    EXPECT_EQ(MemImages->Count(), 2);
    TGPBitmap* out = t->OutBitmap();
    ASSERT_NE(out, nullptr);
    ARGB corner = 0;
    ARGB red = 0;
    out->GetPixel(0, 1, corner);
    out->GetPixel(3, 0, red);
    // Only the white bottom-left pixel turns transparent; the red ones keep full alpha.
    EXPECT_EQ(corner >> 24, 0u) << "the bottom-left colour became transparent";
    EXPECT_EQ(red, 0xFFFF0000u);

    TImageInfo cut = info;
    cut.PicFull = false;
    cut.PicPart = TRect{1, 0, 3, 2};
    cut.Graustufen = true;
    TGPBitmap* grey = MemImages->GetImage(cut)->OutBitmap();
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->GetWidth(), 2u);
    ARGB g = 0;
    grey->GetPixel(0, 0, g);
    EXPECT_EQ((g >> 16) & 0xFF, g & 0xFF) << "grey";

    // An image whose count reaches 0 leaves the pool: t goes, while plain and the grey cut stay.
    EXPECT_EQ(TMemImage::Release(t), 0);
    EXPECT_EQ(MemImages->Count(), 2);
    EXPECT_EQ(TMemImage::Release(plain), 1);
    EXPECT_EQ(TMemImage::Release(plain), 0);
    // plain held two counts; after both releases only the grey cut, never released, is left.
    EXPECT_EQ(MemImages->Count(), 1);
}

TEST_F(BilderPoolTest, PreviewsAndTemporaryFiles)
{
    ASSERT_NE(ImgPrevL(), nullptr);
    ASSERT_NE(ImgPrevP(), nullptr);
    EXPECT_GT(ImgPrevL()->GetWidth(), ImgPrevL()->GetHeight());
    EXPECT_LT(ImgPrevP()->GetWidth(), ImgPrevP()->GetHeight());
    EXPECT_TRUE(PrevImages().empty());

    const QString name = QDir::tempPath() + QStringLiteral("/zk-pool-list.tmp");
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A registered temporary file is deleted when the pool ends, and the list is emptied.
    AddTempFile(name);
    DoneBilderPool();
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_TRUE(TempFiles().empty());
    InitBilderPool();
}
