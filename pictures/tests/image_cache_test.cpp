/*
 * Tests the picture store TImageCache and its TMemoryImage entries. Covered are the hash and
 * memory limit, temporary files for large pictures, finding a picture again by hash and size,
 * reference counting, private pictures, writing and reading store blocks in layout versions 35 and
 * 36, damaged blocks, and the store's temporary folder. The fixture saves the global
 * MaxMemImageSize, sets it to 1 MiB, gives each test a fresh store, and restores the limit
 * afterwards. References written with WriteID are resolved by GetBild after Read has loaded the
 * block.
 */
#include "pictures/image_cache.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "drawing/gp_shared.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdlib>

namespace {

QByteArray Pattern(int Size, char Seed)
{
    QByteArray bytes(Size, '\0');
    for (int i = 0; i < Size; ++i)
        bytes[i] = char(Seed + i * 7);
    return bytes;
}

std::unique_ptr<TMemoryStream> StreamOf(const QByteArray& Bytes)
{
    auto stream = std::make_unique<TMemoryStream>();
    stream->Write(Bytes.constData(), Bytes.size());
    // Rewinds the stream so that the store reads the bytes from the start.
    stream->Seek(0, TSeekOrigin::soBeginning);
    return stream;
}

QByteArray Png(int Width, int Height, QRgb Color)
{
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class PictureStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitGPShared();  // the PNG encoder
        // MaxMemImageSize is a global, so it is put back after each test.
        FSavedLimit = MaxMemImageSize;
        FCache = std::make_unique<TImageCache>();
        MaxMemImageSize = 1 << 20;
    }
    void TearDown() override
    {
        // The store is destroyed before the shared drawing support it uses is shut down.
        FCache.reset();
        MaxMemImageSize = FSavedLimit;
        DoneGPShared();
    }
    int64_t FSavedLimit = 0;
    std::unique_ptr<TImageCache> FCache;
};

TEST(PictureStoreValues, HashCoversTheFirst1024BytesAndTheLimitFollowsFreeMemory)
{
    const QByteArray bytes = Pattern(2000, 3);
    // The hash is the hex MD5 of the first 1024 bytes. Shorter input is hashed whole, so abc gives
    // the standard MD5 value.
    EXPECT_EQ(CalcImageHash(bytes),
              QString::fromLatin1(QCryptographicHash::hash(bytes.left(1024), QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(CalcImageHash(bytes).size(), 32);
    EXPECT_EQ(CalcImageHash(QByteArray("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));

    struct {
        int64_t freeMB;
        int64_t atStart;
        int64_t afterClear;
    } cases[] = {{8000, 33554432, 33226752}, {0, 1048576, 1038336}, {100, 1048576, 1038336}};
    for (const auto& c : cases) {
        EXPECT_EQ(MemImageLimit(c.freeMB, false), c.atStart) << c.freeMB;
        EXPECT_EQ(MemImageLimit(c.freeMB, true), c.afterClear) << c.freeMB;
    }
    EXPECT_GT(MemImageLimit(600000, false), 0);
    // With very large free memory the limit must stay positive, and after a clear it must go above
    // 2 GiB.
    EXPECT_GT(MemImageLimit(600000, true), int64_t(1) << 31);

    EXPECT_EQ(TMemoryImage::AddRef(nullptr), -1);
    EXPECT_EQ(TMemoryImage::Release(nullptr), -1);
    EXPECT_EQ(TMemoryImage::Clone(nullptr), nullptr);
}

TEST_F(PictureStore, LargePicturesWaitInTemporaryFilesUntilFreed)
{
    // The limit is inclusive: exactly 4096 bytes stay in memory and 4097 bytes move out to a file.
    MaxMemImageSize = 4096;
    auto exact = StreamOf(Pattern(4096, 1));
    TMemoryImage* inMemory = FCache->AddBild(*exact, 10, 10);
    EXPECT_FALSE(inMemory->MovedOut());
    EXPECT_FALSE(QFile::exists(inMemory->TempFileName()));

    const QByteArray largeBytes = Pattern(4097, 2);
    auto large = StreamOf(largeBytes);
    TMemoryImage* outside = FCache->AddBild(*large, 10, 10);
    ASSERT_TRUE(outside->MovedOut());
    const QString file = outside->TempFileName();
    EXPECT_TRUE(QFile::exists(file));
    // The folder of the temporary files must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(QFileInfo(file).path()) & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(outside->Bytes(), largeBytes);
    EXPECT_NE(outside->Filename(), inMemory->Filename());
    EXPECT_TRUE(outside->Filename().startsWith(QLatin1Char('~')));
    EXPECT_TRUE(outside->Filename().endsWith(QStringLiteral(".tmp")));

    // The same bytes again are the same picture, compared through the file.
    EXPECT_EQ(FCache->AddBild(*large, 10, 10), outside);
    EXPECT_EQ(outside->RefCount(), 2);
    FCache->RemoveImage(outside);
    EXPECT_TRUE(QFile::exists(file));
    FCache->RemoveImage(outside);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(FCache->Count(), 1);
}

TEST_F(PictureStore, PicturesAlikeInTheirFirstBytesStayTwo)
{
    QByteArray first = Pattern(3000, 5);
    QByteArray second = first;
    // The two pictures differ only at byte 2500, past the first 1024, so their short hashes are
    // equal. The second picture is then stored under the MD5 of all its bytes.
    second[2500] = char(second[2500] + 1);
    auto a = StreamOf(first);
    auto b = StreamOf(second);
    TMemoryImage* pa = FCache->AddBild(*a, 40, 30);
    TMemoryImage* pb = FCache->AddBild(*b, 40, 30);
    ASSERT_NE(pa, pb);
    EXPECT_NE(pa->HashCode(), pb->HashCode());
    EXPECT_EQ(pa->HashCode(), CalcImageHash(first));
    EXPECT_EQ(pb->HashCode(),
              QString::fromLatin1(QCryptographicHash::hash(second, QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(FCache->AddBild(*b, 40, 30), pb);  // found again under the whole hash
    EXPECT_EQ(pb->RefCount(), 2);
    EXPECT_EQ(FCache->Count(), 2);

    // The same bytes at another size are another picture.
    EXPECT_NE(FCache->AddBild(*a, 41, 30), pa);
}

TEST_F(PictureStore, OneFileTwiceIsOnePictureAndBitmapsBecomePng)
{
    auto png = StreamOf(Png(8, 6, 0xFF336699));
    // Without a given size, the picture is decoded to find its 8 x 6 size.
    TMemoryImage* first = FCache->AddBild(*png);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 8);
    EXPECT_EQ(first->Height(), 6);
    EXPECT_EQ(FCache->AddBild(*png), first);
    EXPECT_EQ(first->RefCount(), 2);
    EXPECT_EQ(FCache->Count(), 1);
    const std::unique_ptr<TGPBitmap> bitmap = first->CreateBitmap();
    ARGB pixel = 0;
    bitmap->GetPixel(3, 3, pixel);
    EXPECT_EQ(pixel, 0xFF336699u);

    // Bytes that do not decode as a picture give nullptr.
    auto junk = StreamOf("no picture");
    EXPECT_EQ(FCache->AddBild(*junk), nullptr);

    TGPBitmap drawn(5, 4);
    // A bitmap is stored as PNG bytes.
    TMemoryImage* fromBitmap = FCache->AddBild(drawn);
    EXPECT_TRUE(fromBitmap->Bytes().startsWith("\x89PNG"));
    EXPECT_EQ(fromBitmap->Width(), 5);
}

TEST_F(PictureStore, PrivatePicturesTravelWholeAndGoWithTheirLastHolder)
{
    auto bytes = StreamOf(Pattern(100, 9));
    // False makes a private picture. It has no hash code and is not counted in the store.
    TMemoryImage* own = FCache->AddImage(*bytes, 3, 2, false);
    EXPECT_TRUE(own->HashCode().isEmpty());
    EXPECT_EQ(FCache->Count(), 0);

    TMemoryStream record;
    {
        TWriter writer(record);
        // WriteID writes the whole private picture, so the record can be read after the picture
        // itself has been removed.
        own->WriteID(writer);
        writer.WriteBoolean(false);  // a nil reference
    }
    FCache->RemoveImage(own);
    record.Seek(0, TSeekOrigin::soBeginning);
    TReader reader(record);
    TMemoryImage* read = FCache->GetBild(reader, 36);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Bytes(), Pattern(100, 9));
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->RefCount(), 1);
    // The false written after the record reads back as a nil reference.
    EXPECT_EQ(FCache->GetBild(reader, 36), nullptr);
    FCache->RemoveImage(read);
}

TEST_F(PictureStore, StoreBlockLeavesOutUnreferencedPicturesAndResolvesReferences)
{
    auto a = StreamOf(Pattern(500, 1));
    auto b = StreamOf(Pattern(600, 2));
    TMemoryImage* pa = FCache->AddBild(*a, 20, 10);
    TMemoryImage* pb = FCache->AddBild(*b, 30, 10);
    // Removing pb drops its only reference, so Write leaves it out of the block.
    FCache->RemoveImage(pb);
    TMemoryStream stream;
    {
        TWriter writer(stream);
        FCache->Write(writer);
        pa->WriteID(writer);
    }
    FCache->Clear();
    stream.Seek(0, TSeekOrigin::soBeginning);
    TReader reader(stream);
    FCache->Read(reader, 36);
    ASSERT_EQ(FCache->Count(), 1);
    TMemoryImage* stored = FCache->Images()[0];
    // After Read the picture has no holder until GetBild resolves the reference written after the
    // block.
    EXPECT_EQ(stored->RefCount(), 0);
    EXPECT_EQ(FCache->GetBild(reader, 36), stored);
    EXPECT_EQ(stored->RefCount(), 1);
    EXPECT_EQ(stored->Bytes(), Pattern(500, 1));
}

TEST_F(PictureStore, APictureStillHeldOutlivesTheEmptiedStoreUntilItsLastHolderGivesItBack)
{
    // An undo step's copy of a picture object holds its picture while the
    // layout is emptied for the next file, and gives it back afterwards.
    for (const bool perLesen : {false, true}) {
        SCOPED_TRACE(perLesen ? "read over" : "cleared");
        auto bytes = StreamOf(Pattern(700, 4));
        TMemoryImage* held = FCache->AddBild(*bytes, 40, 20);
        ASSERT_NE(held, nullptr);
        if (perLesen) {
            TMemoryStream empty;
            {
                TWriter writer(empty);
                // A false on its own is an empty block. Reading it empties the store in the same
                // way as Clear.
                writer.WriteBoolean(false);
            }
            empty.Seek(0, TSeekOrigin::soBeginning);
            TReader reader(empty);
            FCache->Read(reader, 36);
        } else {
            FCache->Clear();
        }
        EXPECT_EQ(FCache->Count(), 0);
        // The held picture leaves the store but survives with its one reference and its bytes.
        EXPECT_EQ(held->RefCount(), 1);
        EXPECT_EQ(held->Bytes(), Pattern(700, 4));
        // No longer found: the same bytes make a new picture.
        TMemoryImage* again = FCache->AddBild(*bytes, 40, 20);
        EXPECT_NE(again, held);
        EXPECT_EQ(FCache->Count(), 1);
        FCache->RemoveImage(held);
        // Removing the held picture must not touch the new entry, and the count drops only when
        // the new picture goes.
        EXPECT_EQ(FCache->Count(), 1);
        FCache->RemoveImage(again);
        EXPECT_EQ(FCache->Count(), 0);
    }
}

// A store block as files of layout version 35 hold it: size, old hash,
// byte count, bytes; no hash code, no width and height.
void WriteOldPicture(TWriter& Writer, const QByteArray& Bytes, int64_t OldHash)
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int64_t(Bytes.size()));
    Writer.WriteInteger(OldHash);
    Writer.WriteInteger(int64_t(Bytes.size()));
    Writer.Write(Bytes.constData(), Bytes.size());
}

TEST_F(PictureStore, OlderBlocksGetHashesFromBytesAndSizesFromDecoding)
{
    const QByteArray red = Png(12, 7, 0xFFFF0000);
    const QByteArray blue = Png(3, 9, 0xFF0000FF);
    TMemoryStream file;
    {
        TWriter writer(file);
        WriteOldPicture(writer, red, 0x1111);
        WriteOldPicture(writer, blue, 0x2222);
        writer.WriteBoolean(false);
        // references: by size and old hash
        for (const auto& [bytes, old] : {std::pair{blue, 0x2222}, std::pair{red, 0x1111}, std::pair{red, 0x9999}}) {
            writer.WriteBoolean(true);
            writer.WriteInteger(int64_t(bytes.size()));
            writer.WriteInteger(int64_t(old));
        }
    }
    file.Seek(0, TSeekOrigin::soBeginning);
    TReader reader(file);
    // For version 35 the store hashes the bytes and decodes them to find width and height.
    FCache->Read(reader, 35);
    ASSERT_EQ(FCache->Count(), 2);
    TMemoryImage* blueImage = FCache->GetBild(reader, 35);
    TMemoryImage* redImage = FCache->GetBild(reader, 35);
    EXPECT_EQ(FCache->GetBild(reader, 35), nullptr);
    ASSERT_TRUE(blueImage && redImage);
    EXPECT_EQ(blueImage->Width(), 3);
    EXPECT_EQ(blueImage->Height(), 9);
    EXPECT_EQ(redImage->Width(), 12);
    EXPECT_EQ(redImage->HashCode(), CalcImageHash(red));

    // Written again: the version-36 forms, read back by hash.
    TMemoryStream again;
    {
        TWriter writer(again);
        // Written again, the block and the reference take the version-36 form and are found again
        // by hash.
        FCache->Write(writer);
        redImage->WriteID(writer);
    }
    FCache->Clear();
    again.Seek(0, TSeekOrigin::soBeginning);
    TReader reader36(again);
    FCache->Read(reader36, 36);
    EXPECT_EQ(FCache->Count(), 2);
    TMemoryImage* back = FCache->GetBild(reader36, 36);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Bytes(), red);
    EXPECT_EQ(back->Width(), 12);
}

TEST_F(PictureStore, DamagedBlocksRaiseTheReadError)
{
    struct TCase {
        const char* what;
        std::function<void(TWriter&)> write;
    };
    const std::vector<TCase> cases = {
        {"count past the end", [](TWriter& w) {
             w.WriteBoolean(true);
             w.WriteInteger(int64_t(10));
             w.WriteString(QStringLiteral("x"));
             // The byte count of 2 to the power 40 runs far past the end of the stream.
             w.WriteInteger(int64_t(1) << 40);
         }},
        {"count unlike the size", [](TWriter& w) {
             w.WriteBoolean(true);
             w.WriteInteger(int64_t(10));
             w.WriteString(QStringLiteral("x"));
             // The byte count of 2 disagrees with the stated size of 10.
             w.WriteInteger(int64_t(2));
             w.Write("ab", 2);
             w.WriteInteger(1);
             w.WriteInteger(1);
         }},
        {"negative width", [](TWriter& w) {
             w.WriteBoolean(true);
             w.WriteInteger(int64_t(2));
             w.WriteString(QStringLiteral("x"));
             w.WriteInteger(int64_t(2));
             w.Write("ab", 2);
             // A width of -1 must be rejected even though the bytes and size agree.
             w.WriteInteger(-1);
             w.WriteInteger(1);
         }},
    };
    for (const TCase& c : cases) {
        TMemoryStream stream;
        {
            TWriter writer(stream);
            c.write(writer);
        }
        stream.Seek(0, TSeekOrigin::soBeginning);
        TReader reader(stream);
        EXPECT_THROW(FCache->Read(reader, 36), EReadError) << c.what;
    }
}

}  // namespace

TEST_F(PictureStore, AStoreMadeAgainAfterShutdownGetsAFolderOfItsOwn)
{
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Each run makes the global store anew. A 64-byte picture over the 16-byte limit forces a
        // temporary file.
        InitImageCache();
        MaxMemImageSize = 16;
        auto large = StreamOf(Pattern(64, char(run)));
        TMemoryImage* image = ImageCache->AddBild(*large, 1, 1);
        ASSERT_TRUE(image->MovedOut());
        const QString folder = QFileInfo(image->TempFileName()).path();
        EXPECT_TRUE(QFile::exists(image->TempFileName()));
        // Shutting the store down must remove its folder with the file in it.
        DoneImageCache();
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

// Ends the process as the program does when it leaves without shutting the
// store down: the static objects go in the reverse order of their making.
TEST(PictureStoreAtExitDeathTest, PicturesLeftInTheStoreRemoveTheirFilesAndNoFolderStays)
{
    const QString temp = zk::testing::MakeTestDir(QStringLiteral("store-exit")) + QLatin1Char('/');
    // The child process replaces the store with one below TempPath. std::exit then runs the static
    // destructors without DoneImageCache being called.
    EXPECT_EXIT(
        {
            DoneImageCache();
            TempPath = temp;
            InitImageCache();
            MaxMemImageSize = 16;
            auto large = StreamOf(Pattern(64, 5));
            const TMemoryImage* image = ImageCache->AddBild(*large, 1, 1);
            // The picture waits in a file of the store's folder below TempPath.
            std::exit(image->MovedOut() && QFile::exists(image->TempFileName())
                              && image->TempFileName().startsWith(temp)
                          ? 0
                          : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Back in the parent, the test directory must be empty, which shows that the cleanup at exit
    // removed both the file and its folder.
    EXPECT_TRUE(QDir(temp).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
