/*
 * Tests the calendar picture field, which keeps one picture slot per month. Files fill the slots
 * by a two-digit month prefix, or in order when no name is numbered. The month shown follows the
 * global AktMonat plus the field's month offset. Slots can be swapped, moved and deep-copied. The
 * field is also written to and read from records, including an older file-version layout. It
 * paints a placeholder only on screen, and alignment edits can act on the month's picture instead
 * of the frame. The fixture gives each test a fresh picture cache and a temporary folder of small
 * green PNGs. TAktMonat and DruckAktiv change globals that each test puts back.
 */
#include "calendar/kal_bilder.h"

#include "base/program_identity.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/tests/test_document.h"
#include "objects/feld_bild.h"
#include "objects/feld_objekt.h"
#include "pictures/bild_infos.h"
#include "pictures/image_cache.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test starts with an empty picture store, and leaves a fresh one for
// the tests after it; the pictures are small PNG files in a folder of their
// own.
class KalBilderTest : public ::testing::Test {
protected:
    void SetUp() override { InitImageCache(); }
    void TearDown() override
    {
        DoneImageCache();
        InitImageCache();
    }

    // Writes a green W × H PNG into the test folder and returns its path. The default 4 × 2 gives
    // the 2:1 ratio the size tests depend on.
    QString Datei(const QString& Name, int W = 4, int H = 2)
    {
        const QString pfad = FOrdner.filePath(Name);
        QImage bild(W, H, QImage::Format_ARGB32);
        bild.fill(Qt::green);
        bild.save(pfad, "PNG");
        return pfad;
    }

    TStringList Liste(std::initializer_list<QString> Namen)
    {
        TStringList liste;
        for (const QString& name : Namen)
            liste.Add(Datei(name));
        return liste;
    }

    // The temporary folder and the PNG files in it are removed when the fixture is destroyed.
    QTemporaryDir FOrdner;
};

// Returns the zero-based indexes of the months that hold a picture, in ascending order.
std::vector<int> Belegt(const TFeldKalBilder& Feld)
{
    std::vector<int> monate;
    for (int i = 0; i < Feld.AnzBilder(); ++i)
        if (Feld.Bilder(i))
            monate.push_back(i);
    return monate;
}

// Sets the global AktMonat for one scope and puts the old value back in the destructor. Copying is
// deleted so that restore runs exactly once.
class TAktMonat {
public:
    explicit TAktMonat(uint16_t Monat) : FMonat(AktMonat) { AktMonat = Monat; }
    ~TAktMonat() { AktMonat = FMonat; }
    TAktMonat(const TAktMonat&) = delete;
    TAktMonat& operator=(const TAktMonat&) = delete;

private:
    uint16_t FMonat;
};

QByteArray Record(const TFeldKalBilder& Feld)
{
    return Written([&](TWriter& w) { Feld._Write(w); });
}

// Reads a record body into a new field while the layout version is set to V. If asked, it reports
// how many bytes the read consumed, so a test can check the whole record was used.
std::unique_ptr<TFeldKalBilder> Gelesen(const QByteArray& Daten, int32_t V, int64_t* Gelesen = nullptr)
{
    auto feld = std::make_unique<TFeldKalBilder>(nullptr, nullptr, 0.0f, 0.0f);
    const TLayoutVersionScope scope(NewestLayoutVersion, V);
    const int64_t n = ReadFrom(Daten, [&](TReader& r) { feld->_Read(r); });
    if (Gelesen)
        *Gelesen = n;
    return feld;
}

}  // namespace

TEST_F(KalBilderTest, FilesGoToTheirMonths)
{
    // Numbered names go to the month of their prefix, 03 to index 2 and 01 to index 0. The
    // unnumbered x.png gets no month.
    TFeldKalBilder nummeriert(Liste({QStringLiteral("03-Maerz.png"), QStringLiteral("01-Januar.png"),
                                     QStringLiteral("x.png")}),
                              nullptr, nullptr, 0, 0);
    EXPECT_EQ(Belegt(nummeriert), (std::vector<int>{0, 2}));
    EXPECT_FALSE(nummeriert.IstNeu());
    EXPECT_EQ(nummeriert.Bilder(2)->FeldType(), ftBild);

    // With no numbered name at all, the files fill the months in list order.
    TFeldKalBilder folge(Liste({QStringLiteral("a.png"), QStringLiteral("b.png")}), nullptr, nullptr, 0, 0);
    EXPECT_EQ(Belegt(folge), (std::vector<int>{0, 1}));

    // Only two digits of 01 or more, followed by a dash, count as a month index, and the folder
    // part of the path is ignored.
    EXPECT_TRUE(TFeldKalBilder::IsIndexed(QStringLiteral("/x/01-Januar.jpg")));
    EXPECT_FALSE(TFeldKalBilder::IsIndexed(QStringLiteral("00-nichts.jpg")));
    EXPECT_FALSE(TFeldKalBilder::IsIndexed(QStringLiteral("1-Januar.jpg")));
    EXPECT_FALSE(TFeldKalBilder::IsIndexed(QStringLiteral("ab-Januar.jpg")));

    // Only the exact extensions qualify.
    TFeldKalBilder feld(nullptr, nullptr, 0, 0);
    // 13-nie has no month 13, and the other three names lack an exact picture extension, so only
    // May is filled.
    TStringList dateien = Liste({QStringLiteral("05-Mai.png"), QStringLiteral("13-nie.png")});
    for (const QString& name : {QStringLiteral("02-x.pn"), QStringLiteral("04-x.g"), QStringLiteral("06-x.txt")})
        dateien.Add(Datei(name));
    feld.LoadFromFiles(dateien);
    EXPECT_EQ(Belegt(feld), (std::vector<int>{4}));

    std::vector<int> frei;
    EXPECT_TRUE(feld.GetUnusedMonths(frei));
    EXPECT_EQ(frei.size(), 11u);
    // When target months are given, only those months are filled. The third file has no slot left.
    feld.LoadFromFiles(Liste({QStringLiteral("a.png"), QStringLiteral("b.txt.png"), QStringLiteral("c.png")}),
                       std::vector<int>{4, 9});
    EXPECT_EQ(Belegt(feld), (std::vector<int>{4, 9}));
    auto* c = dynamic_cast<TFeldBild*>(feld.Bilder(9));
    ASSERT_NE(c, nullptr);

    std::vector<int> bisOktober;
    for (int i = 0; i <= 10; ++i)
        bisOktober.push_back(i);
    // Lists, one-based and comma-separated, the months not among the given indexes.
    EXPECT_EQ(feld.ShowUsed(bisOktober), QStringLiteral("12"));
    EXPECT_EQ(feld.ShowUsed({}), QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"));
}

TEST_F(KalBilderTest, MonthsAreSwappedMovedAndFollowTheOffset)
{
    TFeldKalBilder feld(Liste({QStringLiteral("01-a.png"), QStringLiteral("12-b.png")}), nullptr, nullptr, 0, 0);
    TFeldBasis* januar = feld.Bilder(0);
    {
        const TAktMonat monat(12);
        EXPECT_EQ(feld.BildMonat(), 12);
        // The offset wraps around the year: 12 + 1 gives 1, and 12 − 30 = −18 gives 6 after adding
        // 24.
        feld.SetMonOffset(1);
        EXPECT_EQ(feld.BildMonat(), 1) << "the December page shows January";
        EXPECT_TRUE(feld.HasImage());
        feld.SetMonOffset(-30);
        EXPECT_EQ(feld.BildMonat(), 6);
        // The offset goes back to 0 before the scope restores AktMonat, so later checks read the
        // plain slots.
        feld.SetMonOffset(0);
    }
    auto* erstes = dynamic_cast<TFeldBild*>(feld.Bilder(0));
    ASSERT_NE(erstes, nullptr);
    erstes->SetHAlign(raFar);
    erstes->SetAlignPic(false);
    // Copies month 0's alignment settings to the other months' pictures, which December's picture
    // shows below.
    feld.UpdateAlleBilder(0);
    auto* letztes = dynamic_cast<TFeldBild*>(feld.Bilder(11));
    ASSERT_NE(letztes, nullptr);
    EXPECT_EQ(letztes->HAlign(), raFar);
    EXPECT_FALSE(letztes->AlignPic());
    feld.UpdateAlleBilder(5);

    feld.ExchangeBilder(0, 11);
    EXPECT_EQ(feld.Bilder(11), januar);
    // Moving inserts at the target and shifts the others, so after the swap, moving from 11 to 0
    // puts January back first and December second.
    feld.MoveBilder(11, 0);
    EXPECT_EQ(feld.Bilder(0), januar);
    EXPECT_EQ(Belegt(feld), (std::vector<int>{0, 1}));
    EXPECT_EQ(feld.Bilder(12), nullptr);
    EXPECT_EQ(feld.Bilder(-1), nullptr);

    // The copy holds new picture objects in the same months, not shared pointers.
    auto kopie = TFeldKalBilder::CreateCopy(feld, 10, 10);
    auto* bilder = dynamic_cast<TFeldKalBilder*>(kopie.get());
    ASSERT_NE(bilder, nullptr);
    EXPECT_EQ(Belegt(*bilder), (std::vector<int>{0, 1}));
    EXPECT_NE(bilder->Bilder(0), feld.Bilder(0));
    feld.SetBilder(1, nullptr);
    bilder->CopyValues(feld);
    EXPECT_EQ(Belegt(*bilder), (std::vector<int>{0})) << "an empty source month frees the target's";
}

TEST_F(KalBilderTest, RecordRoundTripAndOldForms)
{
    TFeldKalBilder feld(Liste({QStringLiteral("01-a.png")}), nullptr, nullptr, 0, 0);
    feld.SetMonOffset(-2);
    // A slot may also hold an embedded object field, which makes the field report that it uses
    // such objects.
    auto ole = std::make_unique<TFeldObjekt>(nullptr, nullptr, 0.0f, 0.0f);
    QByteArray bytes(12, '\0');
    bytes[8] = 3;
    bytes.append("abc");
    ole->SetOLEObject(bytes);
    feld.SetBilder(2, std::move(ole));
    EXPECT_TRUE(feld.UseOLEObjects());

    const QByteArray daten = Record(feld);
    // The record opens with a 6-byte header. Only the bytes after it are handed to the reader, and
    // all of them must be consumed.
    EXPECT_EQ(daten.left(6), Bytes({0x09, 0x04, 0x0B, 0xFF, 0x00, 0x00}));
    int64_t n = 0;
    auto gelesen = Gelesen(daten.mid(6), NewestDateiVersion, &n);
    EXPECT_EQ(n, daten.size() - 6);
    EXPECT_EQ(gelesen->MonOffset(), -2);
    EXPECT_EQ(Belegt(*gelesen), (std::vector<int>{0, 2}));
    auto* eingebettet = dynamic_cast<TFeldObjekt*>(gelesen->Bilder(2));
    ASSERT_NE(eingebettet, nullptr);
    EXPECT_EQ(eingebettet->OLEObject(), bytes);
    // Writing the read field again must give back exactly the original bytes.
    EXPECT_EQ(Record(*gelesen), daten);

    // File version 23: the tags alone, an unknown tag leaves its month empty.
    TFeldBild bild(nullptr, nullptr, 0, 0);
    // Builds a version-23 body by hand: the base area, the offset 3, then one tagged value per
    // month. Month 0 carries the picture's record without its 6-byte header. Month 1 carries an
    // unknown tag, and months 2 to 11 carry zeros.
    const QByteArray v23 = Written([&](TWriter& w) {
        TFeldKalBilder leer(nullptr, nullptr, 0, 0);
        leer.TFeldFlaeche::_Write(w);
        w.WriteInteger(3);
        w.WriteInteger(0xFF03);
        // The picture record is built twice, once for its bytes and once for their length.
        w.Write(Written([&](TWriter& b) { bild._Write(b); }).mid(6).constData(),
                Written([&](TWriter& b) { bild._Write(b); }).size() - 6);
        w.WriteInteger(0x1234);
        for (int i = 2; i < 12; ++i)
            w.WriteInteger(0);
    });
    gelesen = Gelesen(v23, 23, &n);
    EXPECT_EQ(n, v23.size());
    EXPECT_EQ(gelesen->MonOffset(), 3);
    EXPECT_EQ(Belegt(*gelesen), (std::vector<int>{0}));
}

TEST_F(KalBilderTest, EmptyMonthPlaceholderOnScreenOnly)
{
    TTestArea area;
    // The field has no picture in March, the month set below, so it paints the empty-month
    // placeholder.
    TFeldKalBilder feld(area.Bereich, nullptr, 0, 0);
    feld.SetWidth(400);
    feld.SetHeight(200);
    feld.UpdateRects();
    feld.UpdateRelRect();
    const TAktMonat monat(3);
    TGPRectF rect;
    // One pixel per tenth of a millimetre: 254 dots per inch.
    const auto bild = feld.RenderBitmap(1, 1, rect);
    ASSERT_TRUE(bild);
    const int w = int(bild->GetWidth());
    const int h = int(bild->GetHeight());
    // The placeholder's two grey diagonals cross at the centre. The point at a quarter of width
    // and height lies on one of them.
    EXPECT_COLOUR(PixelAt(*bild, w / 2, h / 2), 0xFF808080, 40);
    EXPECT_COLOUR(PixelAt(*bild, w / 4, h / 4), 0xFF808080, 40) << "on the diagonal";
    EXPECT_EQ(AlphaAt(*bild, w / 2, h / 4), 0) << "off the diagonals";
    // Five wide: about 2.8 pixels above and below the line of slope 1/2.
    EXPECT_COLOUR(PixelAt(*bild, 3 * w / 4, 3 * h / 4 + 2), 0xFF808080, 60);
    EXPECT_COLOUR(PixelAt(*bild, 3 * w / 4, 3 * h / 4 - 2), 0xFF808080, 60);
    EXPECT_EQ(AlphaAt(*bild, 3 * w / 4, 3 * h / 4 + 5), 0);
    int rot = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ColourNear(PixelAt(*bild, x, y), 0xFFFF0000, 60))
                ++rot;
    EXPECT_GT(rot, 20) << "the red notice";

    // In print mode the placeholder is not drawn at all. The flag is reset before the assertion so
    // that a failure cannot leave it set for later tests.
    DruckAktiv = true;
    const auto druck = feld.RenderBitmap(1, 1, rect);
    DruckAktiv = false;
    ASSERT_TRUE(druck);
    EXPECT_TRUE(AllTransparent(*druck));
}

TEST_F(KalBilderTest, ShiftedMoveAlignsTheVisiblePicture)
{
    TTestArea area;
    TFeldKalBilder feld(area.Bereich, nullptr, 0, 0);
    feld.SetWidth(800);
    feld.SetHeight(200);
    feld.SetAbsPosX(300);
    feld.UpdateRects();
    auto bild = std::make_unique<TFeldBild>(nullptr, nullptr, 0.0f, 0.0f);
    // A 40 × 20 bitmap keeps its 2:1 ratio inside the 800 × 200 frame, giving a 400 × 200 picture.
    // Centred, its left edge is 300 + 200 = 500.
    TGPBitmap breit(40, 20);
    bild->BildInfos().LoadBitmap(breit);
    bild->BildInfos().SetImgOutSize(iosMaxSize);
    TFeldBild* monatsBild = bild.get();
    const TAktMonat monat(1);
    feld.SetBilder(0, std::move(bild));
    monatsBild->UpdatePicRect(feld.OrgRect());
    EXPECT_FLOAT_EQ(feld.GetAlignLeft(), 500) << "a centred picture narrower than its frame";
    EXPECT_EQ(feld.AktBildFeld(), monatsBild);

    // The shifted move sets the picture's own alignment to near and places it at the left of the
    // area's inner rectangle.
    feld.MoveLeft(true);
    EXPECT_EQ(monatsBild->HAlign(), raNear);
    EXPECT_FLOAT_EQ(feld.GetAlignLeft(), area.Bereich->InnerRect().X);
    EXPECT_FLOAT_EQ(monatsBild->PicRect().X, area.Bereich->InnerRect().X);
}

TEST_F(KalBilderTest, SizeAndEdgesFollowTheMonthsPicture)
{
    // January's picture from a file, twice as wide as high, in a frame four
    // times as wide: 400 x 200 in the middle. February's holds no bitmap.
    TTestArea area;
    TFeldKalBilder feld(Liste({QStringLiteral("01-Januar.png")}), area.Bereich, nullptr, 0, 0);
    // The frame is 800 × 200 at x = 300. The 4 × 2 picture fills it at 400 × 200, centred at x =
    // 500.
    feld.ChangeWinRect(300, 0, 800, 200);
    auto* januar = dynamic_cast<TFeldBild*>(feld.Bilder(0));
    ASSERT_NE(januar, nullptr);
    januar->BildInfos().SetImgOutSize(iosMaxSize);
    auto leer = std::make_unique<TFeldBild>(nullptr, nullptr, 0.0f, 0.0f);
    leer->BildInfos().SetImgOutSize(iosFullWidth);
    feld.SetBilder(1, std::move(leer));
    const TAktMonat monat(1);
    feld.ChangePos(0, 0, false);
    EXPECT_FLOAT_EQ(feld.GetAlignLeft(), 500);
    EXPECT_FLOAT_EQ(feld.GetAlignWidth(), 400);
    EXPECT_FLOAT_EQ(feld.GetAlignHeight(), 200);

    // The picture is narrower than its frame: its height keeps its ratio.
    feld.SetAlignWidth(200);
    EXPECT_FLOAT_EQ(feld.Width(), 200);
    EXPECT_FLOAT_EQ(feld.Height(), 100);
    EXPECT_FLOAT_EQ(januar->PicRect().Width, 200) << "the pictures are placed anew";

    // Moving the right edge moves the visible picture, so its right edge lands on 1000.
    feld.SetAlignRight(1000);
    EXPECT_FLOAT_EQ(feld.GetAlignRight(), 1000);
    EXPECT_FLOAT_EQ(januar->PicRect().X + januar->PicRect().Width, 1000);
    feld.SetAlignCenterV(400);
    EXPECT_FLOAT_EQ(feld.GetAlignCenterV(), 400);

    // With the switch off, the frame answers.
    januar->SetAlignPic(false);
    feld.SetAlignWidth(300);
    EXPECT_FLOAT_EQ(feld.Width(), 300);
    EXPECT_FLOAT_EQ(feld.Height(), 100);
    EXPECT_FLOAT_EQ(feld.GetAlignWidth(), 300);

    // Without a bitmap there is no ratio: one side only.
    const TAktMonat februar(2);
    // February's picture has no bitmap, so setting the height leaves the width at 300.
    feld.SetAlignHeight(150);
    EXPECT_FLOAT_EQ(feld.Height(), 150);
    EXPECT_FLOAT_EQ(feld.Width(), 300);
}
