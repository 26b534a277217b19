/*
 * Exercises TGraphicFont, a font whose characters are encoded pictures (PNG here) held in
 * TGFCharInfo slots. Cases cover its file format under GraphicFontsPath, refusal of damaged or
 * newer files, the pool that scans that folder, metrics and character-to-slot mapping. They also
 * cover the GFCharPool picture cache and laying out, drawing and previewing characters in
 * rectangles and along paths. GraphicFontTest empties the font folder and replaces the cache
 * before each case. GraphicLayoutTest adds a font of known pictures, so positions can be checked
 * with worked numbers, and the last case drives one font from two threads at once.
 */
#include "text/graphic_font.h"

#include "base/filer.h"
#include "drawing/gp_colors.h"
#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"
#include "text/graphic_font_layout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace {

// A W × H ARGB32 image filled with one colour, encoded as PNG in memory.
QByteArray PngBytes(int W, int H, QRgb Color)
{
    QImage Image(W, H, QImage::Format_ARGB32);
    Image.fill(Color);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

// A slot whose stream holds such a picture, with baseline and left and right offsets; the default
// colour is 0xFF0000FF.
std::unique_ptr<TGFCharInfo> MakeChar(int W, int H, QRgb Color = 0xFF0000FF, float BaseLine = 0, float LOffset = 0,
                                      float ROffset = 0)
{
    auto Char = std::make_unique<TGFCharInfo>();
    Char->Stream().WriteBytes(PngBytes(W, H, Color));
    Char->SetBaseLine(BaseLine);
    Char->SetLOffset(LOffset);
    Char->SetROffset(ROffset);
    return Char;
}

// Index of Ch in GraphicFontChars; a character not in the table yields the table's size, so
// callers pass only listed characters.
int Slot(QChar Ch)
{
    return int(std::find(GraphicFontChars.begin(), GraphicFontChars.end(), Ch) - GraphicFontChars.begin());
}

QString FontFile(const QString& Name)
{
    return GraphicFontsPath() + Name + QStringLiteral(".ubf");
}

// A file that cannot be opened gives an empty array, so comparisons fail instead of throwing.
QByteArray FileBytes(const QString& Path)
{
    QFile File(Path);
    File.open(QIODevice::ReadOnly);
    return File.readAll();
}

// A failed ASSERT here returns only from this helper, and the calling test goes on.
void WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
}

// A float as the filer stores it: the vaExtended tag plus 10 bytes, 11 in all, which the offsets
// below rely on.
QByteArray Ext(double Value)
{
    unsigned char Bytes[10];
    DoubleToExtended(Value, Bytes);
    return QByteArray(1, char(vaExtended)) + QByteArray(reinterpret_cast<const char*>(Bytes), 10);
}

// Tag, one length byte, then the text, so "@@UBF@@" takes 9 bytes.
QByteArray Str(const QByteArray& Text)
{
    return QByteArray(1, char(vaString)) + char(Text.size()) + Text;
}

// Every test starts with an empty font folder and gets its own picture
// cache, as after start-up.
class GraphicFontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing every .ubf keeps fonts saved by earlier cases out of the pool's folder scans.
        QDir Folder(GraphicFontsPath());
        for (const QString& Name : Folder.entryList({QStringLiteral("*.ubf")}, QDir::Files))
            Folder.remove(Name);
        GFCharPool = std::make_unique<TGFCharPool>();
    }
    // Releasing the cache after each case stops entries carrying over into the next one.
    void TearDown() override { GFCharPool.reset(); }
};

TEST_F(GraphicFontTest, FileBytesFollowTheLayoutAndReadBack)
{
    TGraphicFont Font;
    Font.SetFilename(QStringLiteral("Bytes"));
    Font.SetSpaceSize(80);
    Font.SetCharSpace(12.5f);
    auto Char = MakeChar(2, 3, 0xFFFF0000, 20, 5, 7.5f);
    Char->SetFilename(QStringLiteral("/gibt/es/nicht/a.png"));
    const QByteArray Picture = Char->Stream().Bytes();
    Font.SetCharInfo(0, std::move(Char));
    ASSERT_TRUE(Font.SaveToFile());

    // Layout: signature, a version pair, average width, max height, space size and spacing as
    // floats, then one record per slot and the end signature.
    QByteArray Expected = Str("@@UBF@@") + QByteArray("\x02\x01", 2);
    // Average width is 2, the only picture's width; max height is 3 × (1 − 20/100) = 2.4, the part
    // of the picture above its 20 % baseline.
    Expected += Ext(2) + Ext(3.0f - 3.0f * 20.0f / 100.0f) + Ext(80) + Ext(12.5);
    // A filled slot: true, the file name as stored (it need not exist), baseline and both offsets.
    Expected += char(vaTrue) + Str("/gibt/es/nicht/a.png") + Ext(20) + Ext(5) + Ext(7.5);
    // Under 128 bytes, the picture's byte count fits the one-byte signed integer tag.
    ASSERT_LT(Picture.size(), 128);
    Expected += char(vaInt8);
    Expected += char(Picture.size());
    Expected += Picture;
    // Each empty slot writes a single false, 89 of them after slot 0.
    Expected += QByteArray(89, char(vaFalse)) + Str("@@EOF@@");
    const QByteArray Saved = FileBytes(FontFile(QStringLiteral("Bytes")));
    EXPECT_EQ(Saved.toHex(), Expected.toHex());

    TGraphicFont Loaded(QStringLiteral("Bytes"));
    EXPECT_TRUE(Loaded.Loaded());
    EXPECT_FLOAT_EQ(Loaded.SpaceSize(), 80);
    EXPECT_FLOAT_EQ(Loaded.CharSpace(), 12.5f);
    ASSERT_NE(Loaded.CharInfos(0), nullptr);
    EXPECT_FLOAT_EQ(Loaded.CharInfos(0)->BaseLine(), 20);
    EXPECT_FLOAT_EQ(Loaded.CharInfos(0)->LOffset(), 5);
    EXPECT_FLOAT_EQ(Loaded.CharInfos(0)->ROffset(), 7.5f);
    EXPECT_EQ(Loaded.CharInfos(0)->Stream().Bytes(), Picture);
    for (int I = 1; I < GraphicFontCharCount; ++I)
        EXPECT_EQ(Loaded.CharInfos(I), nullptr);
    // Saving the loaded font reproduces the file byte for byte.
    ASSERT_TRUE(Loaded.SaveToFile());
    EXPECT_EQ(FileBytes(FontFile(QStringLiteral("Bytes"))), Saved);
}

TEST_F(GraphicFontTest, PictureCountTakesTheSmallestIntegerTag)
{
    struct TCase {
        int Bytes;
        char Tag;
    };
    // Each size needs the next wider tag: 100 fits int8, 300 needs int16, and 70000 needs int32.
    for (const TCase& Case : {TCase{100, vaInt8}, TCase{300, vaInt16}, TCase{70000, vaInt32}}) {
        TGFCharInfo Char;
        Char.SetFilename(QStringLiteral("x"));
        Char.Stream().WriteBytes(QByteArray(Case.Bytes, 'x'));
        TMemoryStream Stream;
        {
            TWriter Writer(Stream);
            Char.Write(Writer);
        }
        const QByteArray& Out = Stream.Bytes();
        // The name (3 bytes), three floats (11 bytes each), then the count.
        EXPECT_EQ(Out.at(3 + 33), Case.Tag) << Case.Bytes;
        // The picture bytes follow the count raw, at the end of the record.
        EXPECT_EQ(Out.right(Case.Bytes), QByteArray(Case.Bytes, 'x'));
        Stream.SetPosition(0);
        TReader Reader(Stream);
        // Reading back through the constructor restores the bytes whatever tag the count used.
        TGFCharInfo Back(Reader);
        EXPECT_EQ(Back.Stream().Bytes(), Char.Stream().Bytes());
    }
}

// A font file up to the first character's picture count, which says Count.
QByteArray FileWithCount(int64_t Count, int PictureBytes)
{
    TMemoryStream Stream;
    {
        TWriter Writer(Stream);
        Writer.WriteString(QStringLiteral("@@UBF@@"));
        Writer.WriteInteger(int32_t(1));
        for (int I = 0; I < 4; ++I)
            Writer.WriteFloat(1.0);
        Writer.WriteBoolean(true);
        Writer.WriteString(QString());
        for (int I = 0; I < 3; ++I)
            Writer.WriteFloat(0.0);
        // WriteInteger picks the tag from the value, so the negative and 2^40 counts reach the
        // reader as written.
        Writer.WriteInteger(Count);
        // Flushing first puts the buffered values in the stream ahead of the raw picture bytes.
        Writer.FlushBuffer();
        const QByteArray Picture(PictureBytes, 'p');
        Writer.Write(Picture.constData(), Picture.size());
    }
    return Stream.Bytes();
}

TEST_F(GraphicFontTest, DamagedFilesRaiseTheReadError)
{
    TGraphicFont Good;
    Good.SetFilename(QStringLiteral("Heil"));
    Good.SetCharInfo(0, MakeChar(4, 4));
    ASSERT_TRUE(Good.SaveToFile());
    const QByteArray Whole = FileBytes(FontFile(QStringLiteral("Heil")));

    struct TCase {
        const char* Name;
        QByteArray Bytes;
    };
    // The endless-float case replaces bytes 11 to 21 (the first float, after 9 signature bytes and
    // the 2-byte version pair) with an infinite value.
    const TCase Cases[] = {
        {"truncated", Whole.left(Whole.size() - 95)},
        {"count past the end", FileWithCount(1000, 10)},
        {"negative count", FileWithCount(-5, 10)},
        {"huge count", FileWithCount(int64_t(1) << 40, 10)},
        {"endless float", Whole.left(11) + Ext(std::numeric_limits<double>::infinity()) + Whole.mid(22)},
    };
    for (const TCase& Case : Cases) {
        WriteFile(FontFile(QStringLiteral("Kaputt")), Case.Bytes);
        TGraphicFont Font;
        try {
            // Every case must throw EReadError; reaching the next line counts as a failure.
            Font.LoadFromFile(QStringLiteral("Kaputt"));
            ADD_FAILURE() << Case.Name;
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Stream-Lesefehler")) << Case.Name;
        }
        // A load that threw leaves the font marked as not loaded.
        EXPECT_FALSE(Font.Loaded()) << Case.Name;
    }
}

TEST_F(GraphicFontTest, StartUpListsDamagedAndNewerFontsWithoutWritingOverThem)
{
    TGraphicFont Good;
    Good.SetFilename(QStringLiteral("Gut"));
    Good.SetCharInfo(0, MakeChar(4, 4));
    ASSERT_TRUE(Good.SaveToFile());
    const QByteArray Whole = FileBytes(FontFile(QStringLiteral("Gut")));
    const QByteArray Truncated = Whole.left(Whole.size() - 95);
    // The saved file's signature with the second byte of its version pair raised.
    const QByteArray Newer = Str("@@UBF@@") + QByteArray("\x02\x02", 2);
    WriteFile(FontFile(QStringLiteral("kaputt")), Truncated);
    WriteFile(FontFile(QStringLiteral("Neuer")), Newer);

    TGraphicFont Refused;
    // A newer file is refused through the return value, not an exception.
    EXPECT_FALSE(Refused.LoadFromFile(QStringLiteral("Neuer")));

    // The pool's constructor scans the folder and lists all three files, damaged and newer
    // included.
    TGraphicsFontsPool Pool;
    ASSERT_EQ(Pool.Count(), 3);
    TStringList Names;
    Pool.FillStrings(Names);
    // Names come in case-insensitive order, each followed by CR LF.
    EXPECT_EQ(Names.Text(), QStringLiteral("Gut\r\nkaputt\r\nNeuer\r\n"));
    // Lookups ignore case, and LoadFont on a name already listed returns the listed entry.
    EXPECT_EQ(Pool.First(), Pool.FindFont(QStringLiteral("gut")));
    EXPECT_EQ(Pool.FindFont(QStringLiteral("fehlt")), nullptr);
    EXPECT_EQ(Pool.LoadFont(QStringLiteral("GUT")), Pool.FindFont(QStringLiteral("Gut")));

    TGraphicFont* Usable = Pool.FindFont(QStringLiteral("GUT"));
    ASSERT_NE(Usable, nullptr);
    EXPECT_TRUE(Usable->Loaded());
    EXPECT_EQ(Usable->CreateTextChars(TGPRectF{0, 0, 100, 20}, QStringLiteral("AA"), 10, StringAlignmentNear,
                                      StringAlignmentNear, 0)
                  ->Count(),
              2);

    TGraphicFont* Damaged = Pool.FindFont(QStringLiteral("KAPUTT"));
    ASSERT_NE(Damaged, nullptr);
    EXPECT_FALSE(Damaged->Loaded());
    TGraphicFont* Newest = Pool.FindFont(QStringLiteral("neuer"));
    ASSERT_NE(Newest, nullptr);
    EXPECT_EQ(Newest->GetFirstChar(), nullptr);
    // SaveToFile refuses both the damaged and the newer font, so their files stay byte for byte as
    // written.
    EXPECT_FALSE(Damaged->SaveToFile());
    EXPECT_FALSE(Newest->SaveToFile());
    EXPECT_EQ(FileBytes(FontFile(QStringLiteral("kaputt"))), Truncated);
    EXPECT_EQ(FileBytes(FontFile(QStringLiteral("Neuer"))), Newer);
}

TEST_F(GraphicFontTest, AddingAFontUnderAListedNameKeepsTheOldOneAlive)
{
    TGraphicsFontsPool Pool;
    auto First = std::make_unique<TGraphicFont>();
    First->SetFilename(QStringLiteral("Doppelt"));
    TGraphicFont* Old = First.get();
    Pool.AddNewFont(std::move(First));
    auto Second = std::make_unique<TGraphicFont>();
    Second->SetFilename(QStringLiteral("doppelt"));
    TGraphicFont* New = Second.get();
    // The name differs only in case, so the new font replaces the listed entry and the count stays
    // 1.
    Pool.AddNewFont(std::move(Second));
    EXPECT_EQ(Pool.Count(), 1);
    EXPECT_EQ(Pool.FindFont(QStringLiteral("DOPPELT")), New);
    // The replaced object can still be read through Old.
    EXPECT_EQ(Old->Filename(), QStringLiteral("Doppelt"));
}

TEST_F(GraphicFontTest, EmptyFontHasZeroMetrics)
{
    TGraphicFont Font;
    // With no pictures, both metrics are 0.
    Font.CalcMetrics();
    EXPECT_EQ(Font.AvgWidth(), 0);
    EXPECT_EQ(Font.MaxHeight(), 0);
    Font.SetCharInfo(3, MakeChar(10, 20, 0xFF000000, 25));
    Font.SetCharInfo(4, MakeChar(30, 8));
    // Average width (10 + 30) / 2 = 20; max height is the largest part above a baseline, 20 × (1 −
    // 25/100) = 15, which beats 8 × 1 = 8.
    Font.CalcMetrics();
    EXPECT_FLOAT_EQ(Font.AvgWidth(), 20);
    EXPECT_FLOAT_EQ(Font.MaxHeight(), 15);
}

TEST_F(GraphicFontTest, SlotsOfCharacters)
{
    TGraphicFont Full;
    for (int I = 0; I < GraphicFontCharCount; ++I)
        Full.SetCharInfo(I, std::make_unique<TGFCharInfo>());
    // Capitals start at slot 0 and small letters at 42; 'é' is not in the table, giving -1.
    const std::pair<QChar, int> Cases[] = {{u'A', 0},  {u'Ä', 26}, {u'@', 29}, {u'0', 30}, {u'(', 40},
                                           {u'a', 42}, {u'ß', 71}, {u'!', 72}, {u'?', 89}, {u'é', -1}};
    for (const auto& [Ch, Expected] : Cases)
        EXPECT_EQ(Full.GetIdxOfChar(Ch), Expected) << QString(Ch).toStdString();

    TGraphicFont Capitals;
    TGraphicFont Smalls;
    // One font has only capital pictures, the other only the small letters 42 slots later.
    for (QChar Ch : QStringLiteral("ABCÜ")) {
        Capitals.SetCharInfo(Slot(Ch), std::make_unique<TGFCharInfo>());
        Smalls.SetCharInfo(Slot(Ch) + 42, std::make_unique<TGFCharInfo>());
    }
    const QString Abc = QStringLiteral("Abcü");
    const QString ABC = QStringLiteral("ABCÜ");
    for (int I = 0; I < 4; ++I) {
        // A character without its own picture falls back to the other case's slot, in both
        // directions.
        EXPECT_EQ(Capitals.GetIdxOfChar(Abc[I]), Slot(ABC[I]));
        EXPECT_EQ(Smalls.GetIdxOfChar(ABC[I]), Slot(ABC[I]) + 42);
    }
    // 'ß' has no capital and 'D' no picture, so both give -1 until slot 89 ('?') is filled and
    // takes them; 'é', not in the table, stays -1.
    EXPECT_EQ(Capitals.GetIdxOfChar(u'ß'), -1);
    EXPECT_EQ(Capitals.GetIdxOfChar(u'D'), -1);
    Capitals.SetCharInfo(89, std::make_unique<TGFCharInfo>());
    EXPECT_EQ(Capitals.GetIdxOfChar(u'ß'), 89);
    EXPECT_EQ(Capitals.GetIdxOfChar(u'D'), 89);
    EXPECT_EQ(Capitals.GetIdxOfChar(u'é'), -1);
}

TEST_F(GraphicFontTest, CacheKeepsTheLastHundredPictures)
{
    std::vector<std::unique_ptr<TGFCharInfo>> Chars;
    for (int I = 0; I < 101; ++I)
        Chars.push_back(MakeChar(3, 2, qRgba(I, 255 - I, 7, 255)));
    // Each CharImage call moves the character to the front of GFCharPool, so after 100 different
    // calls the first sits at index 99.
    const std::shared_ptr<TGPImage> FirstImage = Chars[0]->CharImage();
    const QImage FirstPixels = FirstImage->NativeImage().copy();
    for (int I = 1; I < 100; ++I)
        Chars[size_t(I)]->CharImage();
    EXPECT_EQ(GFCharPool->IndexOfChar(Chars[0].get()), 99);
    // Using it again brings it to the front; then the second one drops out.
    Chars[0]->CharImage();
    EXPECT_EQ(GFCharPool->IndexOfChar(Chars[0].get()), 0);
    // The 101st picture evicts the least recently used one, Chars[1], keeping the count at 100.
    Chars[100]->CharImage();
    EXPECT_EQ(GFCharPool->Count(), 100);
    EXPECT_EQ(GFCharPool->IndexOfChar(Chars[1].get()), -1);

    for (int I = 2; I <= 100; ++I)
        Chars[size_t(I)]->CharImage();
    Chars[1]->CharImage();
    EXPECT_EQ(GFCharPool->IndexOfChar(Chars[0].get()), -1);
    // A picture handed out stays alive after it dropped out of the cache.
    EXPECT_EQ(FirstImage->GetWidth(), 3u);
    // After eviction a new image is decoded, a different object with the same pixels.
    const std::shared_ptr<TGPImage> Again = Chars[0]->CharImage();
    EXPECT_NE(Again, FirstImage);
    EXPECT_EQ(Again->NativeImage(), FirstPixels);
    EXPECT_EQ(GFCharPool->IndexOfChar(Chars[0].get()), 0);

    // Destroying a character removes its cache entry, taking the count from 100 to 99.
    Chars[0].reset();
    EXPECT_EQ(GFCharPool->Count(), 99);
}

// A font of square 10 x 10 pictures for A to H and a 20 x 40 one for Z:
// average width 100 / 9, space 100 %, spacing 10 %.
class GraphicLayoutTest : public GraphicFontTest {
protected:
    void SetUp() override
    {
        GraphicFontTest::SetUp();
        for (QChar Ch : QStringLiteral("ABCDEFGH"))
            Font.SetCharInfo(Slot(Ch), MakeChar(10, 10));
        Font.SetCharInfo(Slot(u'Z'), MakeChar(20, 40));
        Font.CalcMetrics();
        ASSERT_FLOAT_EQ(Font.AvgWidth(), 100.0f / 9);
    }

    // The top edge, from the centre and the output height.
    float Top(const TGraphicTextChar& Char) const { return Char.CenterY() - Char.OutRect().Height / 2; }

    TGraphicFont Font;
};

TEST_F(GraphicLayoutTest, LinesStackWithTheLineSpace)
{
    Font.SetCharInfo(Slot(u'B'), MakeChar(10, 10, 0xFF000000, 20));
    // Each picture is scaled so its part above the baseline equals size 10: A by 1.0 and B by 10 /
    // 8 = 1.25, making B 12.5 high with the same top. Line space 50 puts line two 10 + 5 = 15
    // lower, so the block is 25 high, and centring it in 45 gives a top of 10.
    const auto Chars = Font.CreateTextChars(TGPRectF{0, 0, 100, 45}, QStringLiteral("AB\r\nA"), 10,
                                            StringAlignmentNear, StringAlignmentCenter, 50);
    ASSERT_EQ(Chars->Count(), 3);
    EXPECT_FLOAT_EQ(Top(*(*Chars)[0]), 10);
    EXPECT_FLOAT_EQ(Top(*(*Chars)[1]), 10);
    EXPECT_FLOAT_EQ((*Chars)[1]->OutRect().Height, 12.5f);
    EXPECT_FLOAT_EQ(Top(*(*Chars)[2]), 25);

    // A lone LF also breaks the line; far alignment puts the 25-high block at 45 − 25 = 20.
    const auto Far = Font.CreateTextChars(TGPRectF{0, 0, 100, 45}, QStringLiteral("A\nA"), 10, StringAlignmentNear,
                                          StringAlignmentFar, 50);
    EXPECT_FLOAT_EQ(Top(*(*Far)[0]), 20);
    EXPECT_EQ(Font.CreateTextChars(TGPRectF{0, 0, 100, 45}, QString(), 10, StringAlignmentNear, StringAlignmentNear,
                                   50)
                  ->Count(),
              0);
}

TEST_F(GraphicLayoutTest, RightAlignedLineEndsOnTheEdgeLessTheLeftCut)
{
    // B and C get left and right offsets, and C is twice as wide.
    Font.SetCharInfo(Slot(u'B'), MakeChar(10, 10, 0xFF000000, 0, 10, 20));
    Font.SetCharInfo(Slot(u'C'), MakeChar(20, 10, 0xFF000000, 0, 15, 5));
    for (const QString& Text : {QStringLiteral("BC"), QStringLiteral("B C"), QStringLiteral("CBC")}) {
        const auto Chars = Font.CreateTextChars(TGPRectF{0, 0, 100, 45}, Text, 10, StringAlignmentFar,
                                                StringAlignmentNear, 0);
        const TGraphicTextChar& Last = *Chars->Items(Chars->Count() - 1);
        // For every text, the last picture's right side less its CharLeft lands on the right edge,
        // 100.
        EXPECT_NEAR(Last.RightSide() - Last.CharInfo()->CharLeft(), 100, 1e-4) << Text.toStdString();
    }
}

TEST_F(GraphicLayoutTest, GapsAdvanceBySpaceAndSpacingOfTheLinesFirstPicture)
{
    struct TCase {
        const char16_t* Text;
        float Scale;  // output height per picture pixel of the line's first picture
    };
    // 'é' is not in the table and counts as a gap like a space; in "ZA A" the first picture Z is
    // 40 high, giving scale 10 / 40 = 0.25.
    for (const TCase& Case : {TCase{u"A A", 1.0f}, TCase{u"AéA", 1.0f}, TCase{u"ZA A", 0.25f}}) {
        const QString Text = QString::fromUtf16(Case.Text);
        const auto Chars = Font.CreateTextChars(TGPRectF{0, 0, 200, 45}, Text, 10, StringAlignmentNear,
                                                StringAlignmentNear, 0);
        // A gap is the average width at the line's first picture's scale, with one tenth of it as
        // spacing on each side. For "A A" the advance is 10 + 1.11 + 11.11 + 1.11 ≈ 23.33, and A
        // stays 10 wide at its own scale.
        const float Space = Font.AvgWidth() * Case.Scale;
        const float Spacing = Space / 10;
        const TGraphicTextChar& Before = *Chars->Items(Chars->Count() - 2);
        const TGraphicTextChar& After = *Chars->Items(Chars->Count() - 1);
        EXPECT_NEAR(After.LeftSide() - Before.LeftSide(), 10 + Spacing + Space + Spacing, 1e-4) << Text.toStdString();
    }
}

TEST_F(GraphicLayoutTest, DamagedPicturesCountAsGaps)
{
    // B's stream holds no picture, and C's baseline of 100 leaves nothing above it to scale by.
    auto Broken = std::make_unique<TGFCharInfo>();
    Broken->Stream().WriteBytes(QByteArray("kein Bild"));
    Font.SetCharInfo(Slot(u'B'), std::move(Broken));
    Font.SetCharInfo(Slot(u'C'), MakeChar(10, 0 + 10, 0xFF000000, 100));
    const auto Chars = Font.CreateTextChars(TGPRectF{0, 0, 200, 45}, QStringLiteral("ABCA"), 10, StringAlignmentNear,
                                            StringAlignmentNear, 0);
    // Both are dropped, so only the two A's are laid out, with finite coordinates.
    ASSERT_EQ(Chars->Count(), 2);
    for (int I = 0; I < 2; ++I) {
        EXPECT_TRUE(std::isfinite((*Chars)[I]->CenterX()));
        EXPECT_TRUE(std::isfinite((*Chars)[I]->OutRect().Width));
    }
    const auto Bitmap = Render(60, 30, [&](TMyGraphics& G) {
        Font.DrawText(G, TGPRectF{0, 0, 60, 30}, QStringLiteral("B"), 10, StringAlignmentNear, StringAlignmentNear, 0);
    });
    EXPECT_TRUE(AllTransparent(*Bitmap));
}

TEST_F(GraphicLayoutTest, DirectDrawingPlacesAndClipsThePictures)
{
    Font.SetCharInfo(Slot(u'A'), MakeChar(10, 10, 0xFFFF0000));
    const auto Bitmap = Render(100, 100, [&](TMyGraphics& G) {
        // Size 20 scales A to 20 × 20, so the first A spans 20 to 40; spacing 2 × (100/9) / 10 ≈
        // 2.22 puts the second at about 42.2 to 62.2, covering x 53.
        Font.DrawText(G, TGPRectF{20, 20, 60, 25}, QStringLiteral("AA\nA"), 20, StringAlignmentNear,
                      StringAlignmentNear, 0);
    });
    EXPECT_EQ(PixelAt(*Bitmap, 30, 30), 0xFFFF0000);
    EXPECT_EQ(PixelAt(*Bitmap, 53, 30), 0xFFFF0000);
    // The second line starts at y 40 but is cut at the rectangle's bottom.
    EXPECT_EQ(PixelAt(*Bitmap, 30, 42), 0xFFFF0000);
    EXPECT_EQ(AlphaAt(*Bitmap, 30, 50), 0);
}

TEST_F(GraphicLayoutTest, CharactersAlongAPath)
{
    const TGPRectF TextRect{0, 0, 200, 100};
    auto Layout = [&](const QString& Text, float X1, float X2, StringAlignment Alignment) {
        TGPGraphicsPath Path;
        Path.AddLine(X1, 50.0f, X2, 50.0f);
        return Font.CreateTextChars(nullptr, Path, TextRect, Text, 10, true, Alignment);
    };
    // A single character centred on a 200-long horizontal path.
    const auto One = Layout(QStringLiteral("A"), 0, 200, StringAlignmentCenter);
    ASSERT_EQ(One->Count(), 1);
    EXPECT_NEAR((*One)[0]->CenterX(), 100, 0.01);
    EXPECT_NEAR((*One)[0]->CenterY(), 50, 0.01);

    // The first picture would reach 3 into the strip left of the rectangle;
    // it moves on until it clears the strip (to within what a region's
    // scans resolve).
    const auto Strip = Layout(QStringLiteral("AB"), -8, 200, StringAlignmentNear);
    ASSERT_EQ(Strip->Count(), 2);
    EXPECT_GT((*Strip)[0]->LeftSide(), -1);
    EXPECT_LT((*Strip)[0]->LeftSide(), 0.2);

    // Eight characters 11.1 apart on a path of 50.
    struct TCase {
        StringAlignment Alignment;
        const char* Kept;
    };
    for (const TCase& Case : {TCase{StringAlignmentNear, "ABCDE"}, TCase{StringAlignmentFar, "EFGH"},
                              TCase{StringAlignmentCenter, "CDEF"}}) {
        // The path is only 50 long; which characters stay depends on the alignment, and those kept
        // never overlap.
        const auto Chars = Layout(QStringLiteral("ABCDEFGH"), 0, 50, Case.Alignment);
        QString Kept;
        for (int I = 0; I < Chars->Count(); ++I)
            for (QChar Ch : QStringLiteral("ABCDEFGH"))
                if (Font.CharInfos(Slot(Ch)) == (*Chars)[I]->CharInfo())
                    Kept += Ch;
        EXPECT_EQ(Kept, QString::fromLatin1(Case.Kept)) << int(Case.Alignment);
        for (int I = 1; I < Chars->Count(); ++I)
            EXPECT_GE((*Chars)[I]->LeftSide(), (*Chars)[I - 1]->RightSide() - 0.01);
    }

    // Along a vertical path the pictures turn with it.
    TGPGraphicsPath Down;
    Down.AddLine(100.0f, 0.0f, 100.0f, 100.0f);
    const auto Turned = Font.CreateTextChars(nullptr, Down, TextRect, QStringLiteral("AB"), 10, true,
                                             StringAlignmentNear);
    ASSERT_EQ(Turned->Count(), 2);
    EXPECT_FLOAT_EQ((*Turned)[0]->Rotate(), -90);
    // Along the path, each step is A's 10 plus the spacing of one tenth of the average width.
    EXPECT_NEAR((*Turned)[1]->CenterY() - (*Turned)[0]->CenterY(), 10 + Font.AvgWidth() / 10, 0.2);
}

TEST_F(GraphicLayoutTest, OffsetsRotatesAndBoxes)
{
    auto Chars = Font.CreateTextChars(TGPRectF{0, 0, 200, 45}, QStringLiteral("ABC"), 10, StringAlignmentNear,
                                      StringAlignmentNear, 0);
    const float X0 = (*Chars)[0]->CenterX();
    const float X2 = (*Chars)[2]->CenterX();
    // Empty lists leave positions and angles unchanged.
    ApplyCharOffsets(*Chars, {});
    ApplyCharRotates(*Chars, {});
    EXPECT_EQ((*Chars)[0]->CenterX(), X0);
    EXPECT_EQ((*Chars)[1]->Rotate(), 0);
    // Shorter lists repeat from their start, so the third character gets the first offset and
    // angle again; character 1's centre moves from 5 to 9.
    ApplyCharOffsets(*Chars, {TGPPointF{1, 2}, TGPPointF{3, 4}});
    ApplyCharRotates(*Chars, {10, 20});
    EXPECT_FLOAT_EQ((*Chars)[0]->CenterX(), X0 + 1);
    EXPECT_FLOAT_EQ((*Chars)[2]->CenterX(), X2 + 1);
    EXPECT_FLOAT_EQ((*Chars)[1]->CenterY(), 5 + 4);
    EXPECT_FLOAT_EQ((*Chars)[1]->Rotate(), 20);
    EXPECT_FLOAT_EQ((*Chars)[2]->Rotate(), 10);

    // A character centred at (20, 30) from the rectangle's origin: in {100, 100, 50, 50} its 10 ×
    // 10 picture starts at 115, 125.
    TGraphicTextChar Upright((*Chars)[0]->CharInfo(), 20, 30);
    TGPGraphicsPath Path;
    Upright.AddChar(Path, TGPRectF{100, 100, 50, 50});
    TGPRectF Bounds;
    Path.GetBounds(Bounds);
    EXPECT_FLOAT_EQ(Bounds.X, 115);
    EXPECT_FLOAT_EQ(Bounds.Y, 125);
    EXPECT_FLOAT_EQ(Bounds.Width, 10);
    // Moved to centre (150, 150) and turned 45°, the bounds widen to 10√2 ≈ 14.14, centred on x
    // 150.
    Upright.MoveAndRotate(TGPRectF{100, 100, 50, 50}, TGPPointF{150, 150}, 45);
    TGPGraphicsPath Turned;
    Upright.AddChar(Turned, TGPRectF{100, 100, 50, 50});
    Turned.GetBounds(Bounds);
    EXPECT_NEAR(Bounds.Width, 10 * std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(Bounds.X + Bounds.Width / 2, 150, 1e-3);
}

TEST_F(GraphicLayoutTest, PreviewCellsRunInRows)
{
    TGraphicFont Preview;
    for (int I = 0; I < 7; ++I)
        Preview.SetCharInfo(I, MakeChar(10, 10, 0xFF00FF00));
    // Seven 10 × 10 pictures in a 140 × 100 preview; the cells are 44 apart, with each picture 20
    // in from its cell's corner.
    const auto Bitmap = Render(200, 200, [&](TMyGraphics& G) { Preview.DrawChars(G, TRect{0, 0, 140, 100}); });
    // Three columns and two rows hold six cells; x + 42 lies past each picture.
    for (const auto& [X, Y] : {std::pair{4, 4}, {48, 4}, {92, 4}, {4, 48}, {48, 48}, {92, 48}}) {
        EXPECT_EQ(PixelAt(*Bitmap, X + 20, Y + 20), 0xFF00FF00) << X << "," << Y;
        EXPECT_EQ(AlphaAt(*Bitmap, X + 42, Y + 20), 0) << X << "," << Y;
    }
    // The room below the second row ends the preview.
    EXPECT_TRUE(AlphaAt(*Bitmap, 24, 112) == 0 && AlphaAt(*Bitmap, 136, 24) == 0);
}

TEST_F(GraphicLayoutTest, ListItemShowsFirstPictureOnTheHighlight)
{
    Font.SetFilename(QStringLiteral("Liste"));
    QImage Image(200, 30, QImage::Format_ARGB32);
    Image.fill(0);
    {
        QPainter Painter(&Image);
        // A selected item is painted on the highlight colour, with the first picture (A,
        // 0xFF0000FF) drawn at 15, 15.
        Font.DrawListItem(Painter, TRect{0, 0, 200, 30}, odSelected);
    }
    EXPECT_EQ(Image.pixel(1, 1), QColor::fromRgba(ColorToARGB(clHighlight)).rgba());
    EXPECT_EQ(Image.pixel(15, 15), 0xFF0000FFu);
}

TEST_F(GraphicLayoutTest, TwoThreadsLayOutAndDrawOneFont)
{
    Font.SetCharInfo(Slot(u'A'), MakeChar(10, 10, 0xFFFF0000));
    Font.SetCharInfo(Slot(u'B'), MakeChar(10, 10, 0xFF00FF00));
    // Lays out and draws "AB" 1000 times, alternating sizes 20 and 10, while another thread does
    // the same through the shared font and GFCharPool.
    auto Work = [&](std::vector<ARGB>& Seen) {
        for (int I = 0; I < 1000; ++I) {
            const float Size = I % 2 ? 10.0f : 20.0f;
            const auto Chars = Font.CreateTextChars(TGPRectF{0, 0, 60, 30}, QStringLiteral("AB"), Size,
                                                    StringAlignmentNear, StringAlignmentNear, 0);
            const auto Bitmap = Render(60, 30, [&](TMyGraphics& G) {
                for (int K = 0; K < Chars->Count(); ++K)
                    (*Chars)[K]->DrawChar(G, TGPRectF{0, 0, 60, 30});
            });
            // 5, 5 falls in A; Size × 1.6 (32 at size 20, 16 at size 10) falls in B, after A's
            // width and spacing. The XOR equals red ^ green only when both pixels are right.
            Seen.push_back(PixelAt(*Bitmap, 5, 5) ^ PixelAt(*Bitmap, int(Size * 1.6f), 5));
        }
    };
    std::vector<ARGB> One;
    std::vector<ARGB> Two;
    std::thread Other(Work, std::ref(Two));
    Work(One);
    Other.join();
    for (size_t I = 0; I < One.size(); ++I) {
        // Every iteration in both threads must see the correct pair.
        ASSERT_EQ(One[I], 0xFFFF0000 ^ 0xFF00FF00) << I;
        ASSERT_EQ(Two[I], One[I]) << I;
    }
}

}  // namespace
