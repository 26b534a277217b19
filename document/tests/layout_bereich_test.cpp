/*
 * Tests how a layout area is set up, sized and read. They cover its default look, how its
 * rectangles follow size, offset, margins and bleed, and how fonts pass from area to page to
 * layout. They also check what a clone copies and how each old version of the area record is read.
 * Old records are built field by field with a writer and read back through a reader that carries
 * the version. A recording picture stands in for the fill picture, so a test can see which picture
 * read routine ran. Tests that read picture records must hold a picture maker while reading.
 */
#include "document/layout_basis.h"

#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/tests/fake_fill_picture.h"
#include "decoration/tests/stream_fixture.h"
#include "document/layout_lengths.h"
#include "document/tests/test_document.h"
#include "drawing/blend_info.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

namespace {

// The stand-in picture that also tells how the last picture was read.
QString LastPictureRead;

// After either read routine, copies the base picture's ReadWith into LastPictureRead, so a test
// can tell whether Read or ReadBis35 ran and with which version.
class TRecordingPicture : public TFakeFillPicture {
public:
    void Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool Vignetten, bool InCache) override
    {
        TFakeFillPicture::Read(Reader, FileVers, PicOwner, Vignetten, InCache);
        LastPictureRead = ReadWith;
    }
    // Old area records come through here; the tests expect "ReadBis35 <version>" for every old
    // version they read.
    void ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool Vignetten, bool InCache) override
    {
        TFakeFillPicture::ReadBis35(Reader, FileVers, PicOwner, Vignetten, InCache);
        LastPictureRead = ReadWith;
    }
};

// While alive, makes every fill picture a recording one. The destructor resets the maker with an
// empty function. Copying is deleted so the maker is reset only once.
class TRecordingPictures {
public:
    TRecordingPictures()
    {
        SetFillPictureMaker([] { return std::make_unique<TRecordingPicture>(); });
    }
    ~TRecordingPictures() { SetFillPictureMaker({}); }
    TRecordingPictures(const TRecordingPictures&) = delete;
    TRecordingPictures& operator=(const TRecordingPictures&) = delete;
};

// Compares each field on its own with EXPECT_FLOAT_EQ. Float sums such as 100 + 30 then pass, and
// a failure names the field that is off.
void ExpectRect(const TGPRectF& Actual, float X, float Y, float W, float H)
{
    EXPECT_FLOAT_EQ(Actual.X, X);
    EXPECT_FLOAT_EQ(Actual.Y, Y);
    EXPECT_FLOAT_EQ(Actual.Width, W);
    EXPECT_FLOAT_EQ(Actual.Height, H);
}

// A fresh area has margins of 100 and uses its parent's font while still holding a defined font.
// Its fill background is a horizontal blend, but DoFill is false. The page's default blend is of
// kind bfVertM.
TEST(LayoutBereichTest, NewAreaHasTheDefaultLook)
{
    TTestLayout layout(1, 0);
    const TLayoutBereich* bereich = layout.GetBereich(0);
    EXPECT_EQ(bereich->RandLinks(), 100);
    EXPECT_EQ(bereich->RandUnten(), 100);
    EXPECT_TRUE(bereich->UseParentFont());
    EXPECT_EQ(bereich->DefinedFontInfo().Name(), QStringLiteral("Arial"));
    EXPECT_EQ(bereich->DefinedFontInfo().Size(), 10);
    EXPECT_EQ(bereich->DefinedFontInfo().Color(), 0xFF000000u);
    EXPECT_FALSE(bereich->Fuellung().DoFill());
    const auto* blend = dynamic_cast<const TFillBlending*>(bereich->Fuellung().FillBG());
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->BlendInfo().Fill(), bfHorz);
    EXPECT_EQ(blend->BlendInfo().Color1(), 0xFF00FFFFu);
    EXPECT_EQ(blend->BlendInfo().Color2(), 0xFF0000FFu);
    EXPECT_TRUE(bereich->DlgIcon().isNull());
    // An icon name that names no file gives a null icon rather than an error.
    EXPECT_TRUE(TLayoutBereich(0, nullptr, 0, QStringLiteral("fehlt.svg"), QString()).DlgIcon().isNull());
    const auto* seitenBlend = dynamic_cast<const TFillBlending*>(layout.GetSeite(0)->Fuellung().FillBG());
    ASSERT_NE(seitenBlend, nullptr);
    EXPECT_EQ(seitenBlend->BlendInfo().Fill(), bfVertM);
}

// SetValues(1000, 800, 0, 800) gives width 1000, height 800 and offsets 0 and 800, as BereichRect
// shows. MoveToOffset adds the y offset once more, so the paint rect starts at 800 + 800 = 1600.
TEST(LayoutBereichTest, RectanglesFollowSizeOffsetAndMargins)
{
    TTestLayout layout(1, 0);
    TLayoutBereich* bereich = layout.GetBereich(0);
    bereich->SetValues(1000, 800, 0, 800);
    ExpectRect(bereich->BereichRect(), 0, 800, 1000, 800);
    bereich->MoveToOffset();
    ExpectRect(bereich->PaintRect(), 0, 1600, 1000, 800);
    // Point (10, 900) lies above the moved rect, whose top is 1600. Point (1000, 2400) is exactly
    // its right and bottom edge, so edges count as inside.
    EXPECT_FALSE(bereich->PtIsInBereichRect({10, 900}));
    EXPECT_TRUE(bereich->PtIsInBereichRect({1000, 2400}));
    bereich->MoveBack();
    ExpectRect(bereich->PaintRect(), 0, 800, 1000, 800);
    // Each margin of 100 is taken off the inner rect: 0 + 100 = 100, 800 + 100 = 900, 1000 − 200 =
    // 800 and 800 − 200 = 600.
    ExpectRect(bereich->InnerRect(), 100, 900, 800, 600);
    ExpectRect(bereich->GetOrgInnerRect(), 100, 900, 800, 600);
    ExpectRect(bereich->OuterRect(), 0, 800, 1000, 800);
    EXPECT_EQ(layout.GetSeite(0)->GetBereich(500, 1000), bereich);
    // Even a point outside every area yields this area, the page's only area here.
    EXPECT_EQ(layout.GetSeite(0)->GetBereich(-5, -5), bereich);

    // With bleed on the left the inner and grid rectangles lose it; the
    // grid takes the opposite side when the area is shown turned.
    layout.SetAnschnitte(true);
    // With 30 of left bleed, the inner rect moves in by 30 (130, width 770). The grid rect starts
    // at 30 with width 970.
    layout.SetAnschnLinks(30);
    layout.SetAnschnRechts(20);
    bereich->SetAnschnSeiten({asLinks});
    ExpectRect(bereich->InnerRect(), 130, 900, 770, 600);
    ExpectRect(bereich->GitterRect(), 30, 800, 970, 800);
    // When shown turned, the grid keeps width 970 but starts at 0, so the bleed lies on the right.
    bereich->SetFlipShow(true);
    ExpectRect(bereich->GitterRect(), 0, 800, 970, 800);

    // With true, the two sizes are swapped, so 500, 300 gives width 300 and height 500.
    // BereichRect then starts at the origin, while OffsetY keeps its 800.
    bereich->ChangeSize(500, 300, true);
    EXPECT_EQ(bereich->Breite(), 300);
    EXPECT_EQ(bereich->Hoehe(), 500);
    ExpectRect(bereich->BereichRect(), 0, 0, 300, 500);
    EXPECT_EQ(bereich->OffsetY(), 800);
    bereich->SetOffsetX(40);
    ExpectRect(bereich->PaintRect(), 40, 800, 300, 500);

    TGPRectF win{10, 900, 50, 50};
    // The window's x of 10 lies left of the paint rect, which starts at 40, so it is moved to 40.
    // Its y of 900 lies within 800 to 1300 and stays.
    bereich->CorrectFieldPos(win);
    ExpectRect(win, 40, 900, 50, 50);
}

// The five-argument SetDefault returns the turned size 600 × 1000. It sets the left margin from
// its fourth argument and the top margin from its third. The named overload sets name, flip show,
// back side and bleed sides. The right margin keeps 100, and BereichRect is 900 × 700 unturned.
TEST(LayoutBereichTest, SetDefaultSetsSizeMarginsAndTurnedSizes)
{
    TTestLayout layout(1, 0);
    TLayoutBereich* bereich = layout.GetBereich(1);
    // The left margin is cleared first, to show that SetDefault writes 40 over it.
    bereich->SetRandLinks(0);
    const TGPSizeF size = bereich->SetDefault(1000, 600, 20, 40, true);
    EXPECT_EQ(size.Width, 600);
    EXPECT_EQ(size.Height, 1000);
    EXPECT_EQ(bereich->RandLinks(), 40);
    EXPECT_EQ(bereich->RandOben(), 20);
    bereich->SetDefault(QStringLiteral("Rückseite"), 900, 700, 5, 5, true, false, true, {asOben});
    EXPECT_EQ(bereich->Name(), QStringLiteral("Rückseite"));
    EXPECT_EQ(bereich->RandRechts(), 100);
    EXPECT_TRUE(bereich->FlipShow());
    EXPECT_TRUE(bereich->Rueckseite());
    EXPECT_EQ(bereich->AnschnSeiten(), TAnschnSeiten({asOben}));
    ExpectRect(bereich->BereichRect(), 0, 0, 900, 700);
}

// With bleed on, the sheet width is the layout's full 2160, while the sheet height is 100 less
// than the layout's 3030.
TEST(LayoutBereichTest, SheetWidthIsFullButSheetHeightIsPrinted)
{
    TTestLayout layout(1, 0);
    layout.SetBreite(2160);
    layout.SetHoehe(3030);
    layout.SetAnschnitte(true);
    const TLayoutBereich* bereich = layout.GetBereich(0);
    EXPECT_EQ(bereich->BlattBreite(), 2160);
    EXPECT_EQ(bereich->BlattHoehe(), 2930);
}

// An area that uses its parent's font returns the layout's own FontInfo object. Giving the page a
// font leaves the page's UseParentFont on, so the area still sees the layout font. Only turning
// that flag off lets the page's font through.
TEST(LayoutBereichTest, FontsAreInheritedFromAreaToPageToLayout)
{
    TTestLayout layout(1, 0);
    layout.FontInfo().SetName(QStringLiteral("Verdana"));
    TLayoutBasisSeite* seite = layout.GetSeite(0);
    TLayoutBereich* bereich = seite->Bereiche(0);
    EXPECT_EQ(&bereich->CurrentFontInfo(), &layout.FontInfo());
    EXPECT_EQ(&bereich->ParentFontInfo(), &layout.FontInfo());

    TFontInfo seitenFont;
    seitenFont.SetName(QStringLiteral("Georgia"));
    seite->SetFontInfo(seitenFont);
    EXPECT_TRUE(seite->UseParentFont());
    EXPECT_EQ(&bereich->CurrentFontInfo(), &layout.FontInfo());
    seite->SetUseParentFont(false);
    EXPECT_EQ(bereich->CurrentFontInfo().Name(), QStringLiteral("Georgia"));

    TFontInfo eigen;
    eigen.SetName(QStringLiteral("Tahoma"));
    // Setting an area's own font turns its UseParentFont off. CurrentFontInfo is then the defined
    // font, while ParentFontInfo is the page's font.
    bereich->SetFontInfo(eigen);
    EXPECT_FALSE(bereich->UseParentFont());
    EXPECT_EQ(&bereich->CurrentFontInfo(), &bereich->DefinedFontInfo());
    EXPECT_EQ(bereich->CurrentFontInfo().Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(bereich->ParentFontInfo().Name(), QStringLiteral("Georgia"));
}

// A clone copies type, page, name, image index, margins, KeineFuellung, fill and bleed sides. It
// keeps size, offsets and FlipShow at their defaults. InBereich is true only for the area itself,
// never for another area or null.
TEST(LayoutBereichTest, CloneCopiesTheLookButNotTheSize)
{
    TTestLayout layout(1, 0);
    TLayoutBereich* bereich = layout.GetBereich(1);
    bereich->SetValues(1000, 800, 10, 20);
    bereich->SetRandOben(5);
    bereich->SetKeineFuellung(true);
    bereich->SetFlipShow(true);
    bereich->Fuellung().Reset(0xFF112233, true);
    bereich->SetAnschnSeiten({asLinks, asUnten});
    const std::unique_ptr<TLayoutBereich> clone = bereich->Clone();
    EXPECT_EQ(clone->BereichTyp(), 1);
    EXPECT_EQ(clone->Seite(), layout.GetSeite(0));
    EXPECT_EQ(clone->Name(), QStringLiteral("Bereich 2"));
    EXPECT_EQ(clone->ImageIdx(), 1);
    EXPECT_EQ(clone->Breite(), 0);
    EXPECT_EQ(clone->OffsetX(), 0);
    EXPECT_FALSE(clone->FlipShow());
    EXPECT_EQ(clone->RandOben(), 5);
    EXPECT_TRUE(clone->KeineFuellung());
    EXPECT_TRUE(clone->Fuellung().DoFill());
    EXPECT_EQ(clone->AnschnSeiten(), TAnschnSeiten({asLinks, asUnten}));
    EXPECT_TRUE(clone->InBereich(clone.get()));
    EXPECT_FALSE(clone->InBereich(bereich));
    EXPECT_FALSE(clone->InBereich(nullptr));

    // Passing null leaves the current fill in place, so DoFill stays true.
    bereich->SetFuellung(nullptr);
    EXPECT_TRUE(bereich->Fuellung().DoFill());

    TStringList namen;
    // FillBereiche lists the page's area names with each area pointer as the line's object.
    layout.FillBereiche(0, namen);
    ASSERT_EQ(namen.Count(), 2);
    EXPECT_EQ(namen[1], QStringLiteral("Bereich 2"));
    EXPECT_EQ(namen.Objects(1), bereich);
}

// An old area record (layout versions 3 to 12) as that version wrote it.
QByteArray OldAreaRecord(int32_t Version, int32_t FillNumber)
{
    // Fields in the order the old reader expects. First come size 1200 × 900, two zero offsets and
    // two flags; the test reads the second flag as Rueckseite. Then come four margins, of which
    // RandUnten is the fourth.
    return Written([&](TWriter& w) {
        w.WriteFloat(1200);
        w.WriteFloat(900);
        w.WriteFloat(0);
        w.WriteFloat(0);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        for (const int32_t rand : {10, 20, 30, 40})
            w.WriteInteger(rand);
        // The fill number picks the fill kind in the tests: 0 none, 1 blend, 3 picture and, from
        // version 10, 4 hatch.
        w.WriteInteger(FillNumber);
        // The colour info: two colours, in version 10 with their alphas,
        // and the blend kind.
        w.WriteInteger(int32_t(0x0000FF));
        w.WriteInteger(int32_t(0xFF0000));
        // From version 10 each colour has an alpha. The test expects Color1 with alpha 128 here,
        // and 255 when the alpha is absent.
        if (Version >= 10) {
            w.WriteInteger(128);
            w.WriteInteger(255);
        }
        w.WriteInteger(int32_t(bfVert));
        w.WriteString(QString());
        w.WriteBoolean(false);
        // The hatch record (style, colours and alphas) exists only from version 10 and is written
        // even when the fill is not a hatch.
        if (Version >= 10)
            for (const int32_t v : {int32_t(HatchStyleCross), 0x00FF00, 255, 0xFFFFFF, 0})
                w.WriteInteger(v);
        // The old font record.
        w.WriteString(QStringLiteral("Verdana"));
        w.WriteInteger(12);
        // The test expects this font colour to be read as 0xFFFF0000.
        w.WriteInteger(int32_t(0x0000FF));
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        // The picture record of the stand-in picture.
        w.WriteString(QStringLiteral("bild.jpg"));
    });
}

// Each case must be read to its last byte. In every case the picture is read through ReadBis35,
// even for a fill of none. Only the checks that depend on the fill kind vary.
TEST(LayoutBereichTest, OldAreaRecordsTakeTheFormOfTheirVersion)
{
    const TRecordingPictures pictures;
    struct Case {
        int32_t Version;
        int32_t FillNumber;
        TFillType Expected;
    };
    const Case cases[] = {
        {9, 1, ftBlending},
        {10, 1, ftBlending},
        {10, 4, ftHatched},
        {5, 3, ftImage},
        {5, 0, ftNone},
    };
    for (const Case& c : cases) {
        // The trace shows version × 10 + fill number, for example 104 for version 10 with a hatch.
        SCOPED_TRACE(c.Version * 10 + c.FillNumber);
        TTestLayout layout(1, 0);
        TLayoutBereich* bereich = layout.GetBereich(0);
        const QByteArray bytes = OldAreaRecord(c.Version, c.FillNumber);
        // ReadFrom returns the bytes consumed. Matching the record size shows that every field,
        // down to the trailing picture path, was read.
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { bereich->_Read(r); }, c.Version), bytes.size());
        EXPECT_EQ(bereich->Breite(), 1200);
        EXPECT_TRUE(bereich->Rueckseite());
        EXPECT_EQ(bereich->RandUnten(), 40);
        EXPECT_FALSE(bereich->UseParentFont());
        EXPECT_EQ(bereich->DefinedFontInfo().Name(), QStringLiteral("Verdana"));
        EXPECT_EQ(bereich->DefinedFontInfo().Color(), 0xFFFF0000u);
        EXPECT_EQ(bereich->Fuellung().FillBG()->FillType(), c.Expected);
        EXPECT_EQ(bereich->Fuellung().DoFill(), c.Expected != ftNone);
        EXPECT_EQ(LastPictureRead, QStringLiteral("ReadBis35 %1").arg(c.Version));
        if (c.Expected == ftBlending) {
            const auto& blend = static_cast<const TFillBlending&>(*bereich->Fuellung().FillBG()).BlendInfo();
            // Version 9 knows no alpha: both colours opaque.
            EXPECT_EQ(blend.Color1() >> 24, c.Version >= 10 ? 128u : 255u);
        }
        if (c.Expected == ftImage) {
            const auto& bild = static_cast<const TFakeFillPicture&>(
                static_cast<const TFillImage&>(*bereich->Fuellung().FillBG()).Bild());
            EXPECT_EQ(bild.Path, QStringLiteral("bild.jpg"));
        }
    }
}

// A version 8 layout record is three area records in a row. The first gives the layout's size and
// font and the page's fill and font. The second and third become the page's areas 0 and 1.
TEST(LayoutBereichTest, OldLayoutRecordReadsThroughATemporaryArea)
{
    const TFakePictureChain pictures;
    TTestLayout layout(1, 0);
    QByteArray bytes = OldAreaRecord(8, 1);
    bytes += OldAreaRecord(8, 0);
    bytes += OldAreaRecord(8, 3);
    bool ok = false;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { ok = layout._Read(r); }, 8), bytes.size());
    ASSERT_TRUE(ok);
    EXPECT_EQ(layout.Breite(), 1200);
    EXPECT_EQ(layout.Hoehe(), 900);
    EXPECT_EQ(layout.FontInfo().Name(), QStringLiteral("Verdana"));
    const TLayoutBasisSeite* seite = layout.GetSeite(0);
    EXPECT_TRUE(seite->Fuellung().DoFill());
    EXPECT_EQ(seite->Fuellung().FillBG()->FillType(), ftBlending);
    EXPECT_EQ(seite->FontInfo().Name(), QStringLiteral("Verdana"));
    EXPECT_EQ(seite->Bereiche(0)->Fuellung().FillBG()->FillType(), ftNone);
    EXPECT_EQ(seite->Bereiche(1)->Fuellung().FillBG()->FillType(), ftImage);
}

// In a version 2 record, margins come first, and the third margin is read as RandOben. The fill is
// a blend when DoFill is set, a picture when Bild is set, and none otherwise. DoFill is kept as
// written.
TEST(LayoutBereichTest, RecordsOfTheFirstVersionsHoldMarginsFillAndFont)
{
    const TFakePictureChain pictures;
    const auto record = [](bool DoFill, bool Bild) {
        return Written([&](TWriter& w) {
            for (const int32_t rand : {1, 2, 3, 4})
                w.WriteInteger(rand);
            w.WriteBoolean(DoFill);
            w.WriteInteger(int32_t(0x00FF00));
            w.WriteInteger(int32_t(0x0000FF));
            w.WriteInteger(2);
            w.WriteBoolean(Bild);
            w.WriteBoolean(true);
            w.WriteString(QStringLiteral("Arial"));
            w.WriteInteger(8);
            w.WriteInteger(0);
            w.WriteBoolean(false);
            w.WriteBoolean(true);
            w.WriteString(QStringLiteral("alt.bmp"));
        });
    };
    struct Case {
        bool DoFill;
        bool Bild;
        TFillType Expected;
    };
    for (const Case& c : {Case{true, false, ftBlending}, Case{false, true, ftImage}, Case{false, false, ftNone}}) {
        TTestLayout layout(1, 0);
        TLayoutBereich* bereich = layout.GetBereich(0);
        const QByteArray bytes = record(c.DoFill, c.Bild);
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { bereich->_Read(r); }, 2), bytes.size());
        EXPECT_EQ(bereich->RandOben(), 3);
        EXPECT_TRUE(bereich->DefinedFontInfo().Italic());
        EXPECT_EQ(bereich->Fuellung().FillBG()->FillType(), c.Expected);
        EXPECT_EQ(bereich->Fuellung().DoFill(), c.DoFill);
    }
}

// A margin of twice MaxLayoutLength writes, but reading it back throws.
TEST(LayoutBereichTest, DamagedAreaRecordsRaiseTheReadError)
{
    TTestLayout layout(1, 0);
    TLayoutBereich* bereich = layout.GetBereich(0);
    bereich->SetRandLinks(2 * MaxLayoutLength);
    const QByteArray bytes = Written([&](TWriter& w) { bereich->_Write(w); });
    EXPECT_THROW(ReadFrom(bytes, [&](TReader& r) { bereich->_Read(r); }), Exception);
    // Without a picture maker an old record cannot be read.
    EXPECT_THROW(ReadFrom(OldAreaRecord(8, 3), [&](TReader& r) { bereich->_Read(r); }, 8), Exception);
}

}  // namespace
