/*
 * Tests TFeldGrafikText, text drawn with picture fonts from the global GraphicsFontsPool: defaults
 * and records that find their font by name, editing the per-character rotate and offset lists,
 * applying those lists cyclically in the layout, asking for a missing font once per file read,
 * alignment shifts, deleting text-path points, and laying characters out again after a picture
 * changes. The fixture fills the pool with one font, Alpha, registers the object kinds, and in
 * TearDown removes both and clears OnGraphicFontMissing so no handler outlives its test. Layout
 * paints with DruckAktiv set, since the tests read the character layout only after such a paint.
 */
#include "objects/feld_grafik_text.h"

#include "base/cursors.h"
#include "decoration/fill_info.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/tests/test_document.h"
#include "drawing/gp_rects.h"
#include "objects/feld_kinds.h"
#include "text/graphic_font.h"
#include "text/graphic_font_layout.h"
#include "text/text_info.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray Png(int W, int H)
{
    // A solid red PNG of the given size, used as a character picture.
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(0xFFFF0000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A pool with one font whose capitals A to E are red boxes.
class FeldGrafikTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GraphicsFontsPool = std::make_unique<TGraphicsFontsPool>();
        // A new pool is also cleared, so the one font added below is its first and only font.
        GraphicsFontsPool->ClearFonts();
        auto font = std::make_unique<TGraphicFont>();
        font->SetFilename(QStringLiteral("Alpha"));
        // Slots 0 to 4 are filled, one 20 x 40 picture each.
        for (int slot = 0; slot < 5; ++slot) {
            auto ch = std::make_unique<TGFCharInfo>();
            ch->Stream().WriteBytes(Png(20, 40));
            font->SetCharInfo(slot, std::move(ch));
        }
        // The metrics are computed only after every slot has its picture.
        font->CalcMetrics();
        GraphicsFontsPool->AddNewFont(std::move(font));
        InitObjectKinds();
    }
    void TearDown() override
    {
        DoneObjectKinds();
        OnGraphicFontMissing = nullptr;
        GraphicsFontsPool.reset();
    }
    std::unique_ptr<TFeldGrafikText> Text(const TTestArea& Area, const QString& Text)
    {
        auto feld = std::make_unique<TFeldGrafikText>(Area.Bereich, nullptr, 0.0f, 0.0f);
        feld->SetWidth(800);
        feld->SetHeight(300);
        // The rectangles are updated after sizing and before the text is set.
        feld->UpdateRects();
        feld->SetText(Text);
        return feld;
    }
};

QByteArray Record(const TFeldGrafikText& Feld)
{
    // The first 6 bytes, the list-entry prefix, are cut off.
    return Written([&](TWriter& w) { Feld._Write(w); }).mid(6);
}

// Lays the characters out by painting the object while printing.
void Layout(TFeldGrafikText& Feld)
{
    // DruckAktiv is a global switch; it is cleared again right after the paint so other tests see
    // it off.
    DruckAktiv = true;
    Render(80, 30, [&](TMyGraphics& g) { Feld.Paint(g); });
    DruckAktiv = false;
}

}  // namespace

TEST_F(FeldGrafikTextTest, DefaultsAndRecords)
{
    TTestArea area;
    auto feld = Text(area, QStringLiteral("ABC\r\nDE"));
    EXPECT_EQ(feld->FeldType(), ftGrafikText);
    // Defaults: the pool's first font, size 200, rotates -5 and 5, two offsets whose second has Y
    // -2, and no interior fill.
    EXPECT_EQ(feld->GraphicFont(), GraphicsFontsPool->First());
    EXPECT_FLOAT_EQ(feld->FontSize(), 200);
    EXPECT_EQ(feld->CharRotates(), (std::vector<float>{-5, 5}));
    ASSERT_EQ(feld->CharOffsets().size(), 2u);
    EXPECT_FLOAT_EQ(feld->CharOffsets()[1].Y, -2);
    EXPECT_FALSE(feld->InnerFill().DoFill());

    feld->SetCharRotate(true);
    feld->CharRotatesAdd(12.5f);
    feld->SetCharOffset(true);
    feld->CharOffsetsAdd(TGPPointF{3, 4});
    feld->SetLineSpace(25);
    feld->TextInfo().SetTextRichtung(trGeschwungen);
    const QByteArray bytes = Record(*feld);
    TFeldGrafikText back(area.Bereich, nullptr, 0, 0);
    // The font is cleared first, so finding it again proves the lookup by name.
    back.SetGraphicFont(nullptr);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }), bytes.size());
    EXPECT_EQ(back.GraphicFont(), GraphicsFontsPool->First()) << "found by its name";
    EXPECT_EQ(back.CharRotates(), (std::vector<float>{-5, 5, 12.5f}));
    EXPECT_EQ(Record(back), bytes);
    EXPECT_EQ(Record(static_cast<TFeldGrafikText&>(*TFeldGrafikText::CreateClone(*feld))), bytes);

    // No font: an empty name, and reading it keeps the font the object had.
    feld->SetGraphicFont(nullptr);
    const QByteArray none = Record(*feld);
    // A record with an empty font name must leave back's font unchanged.
    EXPECT_EQ(ReadFrom(none, [&](TReader& r) { back._Read(r); }), none.size());
    EXPECT_EQ(back.GraphicFont(), GraphicsFontsPool->First());
}

TEST_F(FeldGrafikTextTest, ListEditing)
{
    TTestArea area;
    auto feld = Text(area, QString());
    feld->SetCharRotates({1, 2, 3, 4});
    // Moving index 3 to 0 brings the last value to the front; moving 0 to 3 reverses this.
    feld->CharRotatesMove(3, 0);
    EXPECT_EQ(feld->CharRotates(), (std::vector<float>{4, 1, 2, 3}));
    feld->CharRotatesMove(0, 3);
    EXPECT_EQ(feld->CharRotates(), (std::vector<float>{1, 2, 3, 4}));
    // An index outside the list leaves it unchanged.
    feld->CharRotatesMove(0, 9);
    EXPECT_EQ(feld->CharRotates(), (std::vector<float>{1, 2, 3, 4})) << "outside the list: nothing";
    // The value 9 is inserted at index 1.
    feld->CharRotatesInsert(9, 1);
    EXPECT_EQ(feld->CharRotates(), (std::vector<float>{1, 9, 2, 3, 4}));
    // Index 4 removes the last value; index 7 lies outside and changes nothing.
    feld->CharRotatesDelete(4);
    feld->CharRotatesDelete(7);
    EXPECT_EQ(feld->CharRotates(), (std::vector<float>{1, 9, 2, 3}));
    // Growing the list pads it with zeros.
    feld->CharRotatesAnzahl(6);
    EXPECT_EQ(feld->CharRotates(), (std::vector<float>{1, 9, 2, 3, 0, 0}));

    // The default offsets have Y +2 and then -2; deleting index 1 leaves the +2 entry.
    feld->CharOffsetsDelete(1);
    ASSERT_EQ(feld->CharOffsets().size(), 1u);
    EXPECT_FLOAT_EQ(feld->CharOffsets()[0].Y, 2);
    feld->CharOffsetsInsert(TGPPointF{5, 6}, 0);
    // (5, 6) is inserted at index 0 and then moved to index 1.
    feld->CharOffsetsMove(0, 1);
    EXPECT_FLOAT_EQ(feld->CharOffsets()[1].X, 5);
    feld->CharOffsetsAnzahl(0);
    EXPECT_TRUE(feld->CharOffsets().empty());
}

TEST_F(FeldGrafikTextTest, DancingCharactersTurnAndMoveCyclically)
{
    TTestArea area;
    auto feld = Text(area, QStringLiteral("ABCDE"));
    Layout(*feld);
    ASSERT_NE(feld->TextChars(), nullptr);
    ASSERT_EQ(feld->TextChars()->Count(), 5);
    std::vector<float> x0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(feld->TextChars()->Items(i)->Rotate(), 0);
        // x0 holds each character's CenterY without rotation or offset.
        x0.push_back(feld->TextChars()->Items(i)->CenterY());
    }
    EXPECT_NE(feld->CharBounds().GetPointCount(), 0);

    feld->SetCharRotate(true);
    feld->SetCharOffset(true);
    Layout(*feld);
    ASSERT_EQ(feld->TextChars()->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        // The two-entry lists repeat over the characters: character i takes entry i % 2, so
        // character 2 turns by -5 and moves by +2, character 3 by 5 and -2.
        EXPECT_FLOAT_EQ(feld->TextChars()->Items(i)->Rotate(), i % 2 ? 5.0f : -5.0f) << i;
        EXPECT_FLOAT_EQ(feld->TextChars()->Items(i)->CenterY() - x0[size_t(i)], i % 2 ? -2.0f : 2.0f) << i;
    }

    // Empty lists with their switches on change nothing.
    feld->SetCharRotates({});
    feld->SetCharOffsets({});
    Layout(*feld);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(feld->TextChars()->Items(i)->Rotate(), 0);
        EXPECT_FLOAT_EQ(feld->TextChars()->Items(i)->CenterY(), x0[size_t(i)]);
    }
}

TEST_F(FeldGrafikTextTest, AMissingFontIsAskedForOncePerFile)
{
    TTestArea area;
    TGraphicFont zauber;
    zauber.SetFilename(QStringLiteral("Zauber"));
    auto feld = Text(area, QStringLiteral("AB"));
    feld->SetGraphicFont(&zauber);
    // Each record keeps its list-entry prefix; the final false Boolean ends the list of two
    // objects.
    const QByteArray record = Written([&](TWriter& w) { feld->_Write(w); });
    const QByteArray list = record + record + Written([](TWriter& w) { w.WriteBoolean(false); });

    int calls = 0;
    // The handler answers with the pool's font and checks the missing name and the object's text.
    OnGraphicFontMissing = [&](const QString& Name, const QString& Text) {
        ++calls;
        EXPECT_EQ(Name, QStringLiteral("Zauber"));
        EXPECT_EQ(Text, QStringLiteral("AB"));
        return GraphicsFontsPool->First();
    };
    TFelder felder(nullptr);
    ReadFrom(list, [&](TReader& r) { felder._Read(r); });
    ASSERT_EQ(felder.Count(), 2);
    // One question serves both objects of the same file.
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<TFeldGrafikText*>(felder.Items(i))->GraphicFont(), GraphicsFontsPool->First());
    // A new read asks again instead of reusing the earlier answer.
    ReadFrom(list, [&](TReader& r) { felder._Read(r); });
    EXPECT_EQ(calls, 2) << "asked again for the next file";
}

TEST_F(FeldGrafikTextTest, ShiftAlignsTheTextWithTheObject)
{
    TTestArea area;
    auto feld = Text(area, QStringLiteral("AB"));
    // Without the switch the text stays centred; with it the text aligns with the moved edge: Near
    // for left, Far for bottom.
    feld->MoveLeft(false);
    EXPECT_EQ(feld->TextInfo().AlignmentH(), StringAlignmentCenter);
    feld->MoveLeft(true);
    EXPECT_EQ(feld->TextInfo().AlignmentH(), StringAlignmentNear);
    feld->MoveBottom(true);
    EXPECT_EQ(feld->TextInfo().AlignmentV(), StringAlignmentFar);
}

TEST_F(FeldGrafikTextTest, PathPointsAreDeletedOnlyWhereTheCursorOffersIt)
{
    TTestArea area;
    auto feld = Text(area, QStringLiteral("ABC"));
    feld->TextInfo().SetTextRichtung(trGeschwungen);
    feld->TextInfo().SetTextPfadTyp(tptKurve);
    feld->TextInfo().SetCurvePts({{0, 0.5f}, {0.5f, 0.2f}, {1, 0.5f}});
    EXPECT_TRUE(feld->CanEditTextPath());
    // The edit path is drawn once before the mouse calls below.
    Render(80, 30, [&](TMyGraphics& g) { feld->DrawEditTextPath(g, 1, true); });

    // The page position of a curve point (fractions of the text rectangle,
    // which lies inside the border line around the object's centre).
    TGPRectF r = feld->RelRect();
    feld->TFeldFlaeche::AdjustInnerRect(r);
    const TGPPointF c = RectFCenter(feld->OrgRect());
    // Maps fractions of the inner rectangle to page coordinates around the centre of OrgRect.
    const auto at = [&](float X, float Y) { return TGPPointF{c.X + r.X + X * r.Width, c.Y + r.Y + Y * r.Height}; };

    // With only three points an inner point offers the move cursor, and the mouse-down deletes
    // nothing.
    EXPECT_EQ(feld->EditTextPathMouseMove(at(0.5f, 0.2f), false, true), crMoveCtrlPtr) << "three points stay";
    EXPECT_FALSE(feld->EditTextPathMouseDown(at(0.5f, 0.2f), false, true));
    EXPECT_EQ(feld->TextInfo().CurvePts().size(), 3u);
    // An end point offers the vertical cursor; a place away from the curve gives 0.
    EXPECT_EQ(feld->EditTextPathMouseMove(at(0, 0.5f), false, true), crVertCtrlPtr);
    EXPECT_EQ(feld->EditTextPathMouseMove(at(0.5f, 0.9f), false, false), 0);

    feld->TextInfo().SetCurvePts({{0, 0.5f}, {0.3f, 0.2f}, {0.7f, 0.2f}, {1, 0.5f}});
    // With four points an inner point offers the delete cursor, and the mouse-down removes it,
    // leaving three.
    EXPECT_EQ(feld->EditTextPathMouseMove(at(0.3f, 0.2f), false, true), crDelCtrlPtr);
    EXPECT_TRUE(feld->EditTextPathMouseDown(at(0.3f, 0.2f), false, true));
    EXPECT_EQ(feld->TextInfo().CurvePts().size(), 3u);
}

TEST_F(FeldGrafikTextTest, ReplacedCharactersAreLaidOutAgain)
{
    TTestArea area;
    auto feld = Text(area, QStringLiteral("ABA"));
    Layout(*feld);
    TGraphicFont* font = feld->GraphicFont();
    ASSERT_NE(font, nullptr);
    // ChangeCount is kept to show that SetCharInfo changes it.
    const uint32_t count = font->ChangeCount();
    // The editor writes a new picture into the pool's font; the old
    // character is freed while the object still holds its layout.
    QImage blue(40, 40, QImage::Format_ARGB32);
    blue.fill(0xFF0000FF);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blue.save(&buffer, "PNG");
    auto ch = std::make_unique<TGFCharInfo>();
    ch->Stream().WriteBytes(bytes);
    font->SetCharInfo(0, std::move(ch));
    EXPECT_NE(font->ChangeCount(), count);
    // The next paint shows the new picture.
    const auto bluePixels = [&] {
        DruckAktiv = true;
        const auto bitmap = Render(800, 300, [&](TMyGraphics& g) { feld->Paint(g); });
        DruckAktiv = false;
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 800; ++x) {
                const ARGB c = PixelAt(*bitmap, x, y);
                // Counts pixels whose blue channel exceeds 0x80 and whose red channel stays below
                // 0x40; the red pictures of the other characters never count.
                n += (c & 0xFF) > 0x80 && ((c >> 16) & 0xFF) < 0x40;
            }
        return n;
    };
    EXPECT_GT(bluePixels(), 0);
    ASSERT_NE(feld->TextChars(), nullptr);
    ASSERT_EQ(feld->TextChars()->Count(), 3);
    // Both "A" characters, items 0 and 2, must now refer to the new CharInfo of slot 0, not to the
    // freed one.
    EXPECT_EQ(feld->TextChars()->Items(0)->CharInfo(), font->CharInfos(0));
    EXPECT_EQ(feld->TextChars()->Items(2)->CharInfo(), font->CharInfos(0));
}
