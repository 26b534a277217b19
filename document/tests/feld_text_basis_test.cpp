/*
 * Checks the text part shared by text kinds through TTextFeld, a minimal kind with a fixed square
 * text rectangle. Glyph paths are built lazily from a graphics context and cached on the object
 * until ResetTextChars, so every layout helper resets first. The tests cover that cache, font
 * registration, vertical layout, the cursors and clicks of text path editing, painting with and
 * without text, and the record, which follows the filled object's record with the font, text,
 * spacing and text info.
 */
#include "document/feld_text_basis.h"

#include "base/cursors.h"
#include "base/font_lists.h"
#include "decoration/fill_info.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/tests/test_document.h"
#include "text/char_paths.h"
#include "text/font_info.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A text kind 100 × 100 at the origin whose text rectangle is its own.
class TTextFeld : public TFeldTextBasis {
public:
    // The preview, when given, is the one that path edits invalidate.
    explicit TTextFeld(TLayoutBereich* Bereich, TPreviewBase* Preview = nullptr)
        : TFeldTextBasis(Bereich, Preview, 0, 0, ftForm)
    {
        SetWidth(100);
        SetHeight(100);
        SetTextRect({-50, -50, 100, 100});
    }
};

// Resets the cached glyph paths first, otherwise CreateTextCharsRot would keep the paths of the
// previous text. The 10 × 10 render exists only to supply a graphics context.
TGPRectF LaidOut(TTextFeld& Feld, const QString& Text)
{
    Feld.ResetTextChars();
    Feld.SetText(Text);
    Render(10, 10, [&](TMyGraphics& g) { Feld.CreateTextCharsRot(g, nullptr, 0); });
    return Feld.TextBounds();
}

TEST(FeldTextBasisTest, GlyphPathsAreBuiltOnceAndNotForBlankTexts)
{
    TTestArea area;
    TTextFeld feld(area.Bereich);
    const auto build = [&] { Render(10, 10, [&](TMyGraphics& g) { feld.CreateTextChars(g, nullptr); }); };
    // Text of blanks only builds no paths. A second build of "Ab" returns the same cached object.
    feld.SetText(QStringLiteral("   "));
    build();
    EXPECT_EQ(feld.TextChars(), nullptr);
    feld.SetText(QStringLiteral("Ab"));
    build();
    const TGPTextCharPaths* chars = feld.TextChars();
    ASSERT_NE(chars, nullptr);
    build();
    EXPECT_EQ(feld.TextChars(), chars);
    feld.ResetTextChars();
    EXPECT_EQ(feld.TextChars(), nullptr);
}

TEST(FeldTextBasisTest, ItsFontJoinsTheUsedFonts)
{
    // The global font lists are set up before use and torn down at the end, since UsedFonts is
    // program-wide.
    InitFontLists();
    TTestArea area;
    TTextFeld feld(area.Bereich);
    TFontInfo font;
    font.SetName(QStringLiteral("Liberation Sans"));
    feld.SetTextFont(font);
    feld.SetUseParentFont(false);
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter canvas(&image);
    feld.GetUsedFonts(canvas);
    EXPECT_GE(UsedFonts.IndexOf(QStringLiteral("Liberation Sans")), 0) << UsedFonts.Text().toStdString();
    DoneFontLists();
}

TEST(FeldTextBasisTest, AVerticalSingleLineStandsOneCharacterALine)
{
    TTestArea area;
    TTextFeld feld(area.Bereich);
    // In vertical direction a single line is laid out one character per line, so "AB" takes the
    // same box as "A", newline, "B" and is taller than wide.
    feld.TextInfo().SetTextRichtung(trSenkrecht);
    const TGPRectF single = LaidOut(feld, QStringLiteral("AB"));
    const TGPRectF lines = LaidOut(feld, QStringLiteral("A\r\nB"));
    EXPECT_FLOAT_EQ(single.Height, lines.Height);
    EXPECT_FLOAT_EQ(single.Width, lines.Width);
    EXPECT_GT(single.Height, single.Width);
    // Two lines are laid out as they are.
    const TGPRectF two = LaidOut(feld, QStringLiteral("AB\r\nCD"));
    const TGPRectF four = LaidOut(feld, QStringLiteral("A\r\nB\r\nC\r\nD"));
    EXPECT_LT(two.Height, four.Height);
}

TEST(FeldTextBasisTest, TextPathCursorsAndClicks)
{
    TTestArea area;
    TTestPreview preview;
    TTextFeld feld(area.Bereich, &preview);
    TTextInfo& info = feld.TextInfo();
    info.SetTextPfadTyp(tptKurve);
    // Curve points are in 0–1 units of the 100 × 100 object, so the point (0.5, 0.5) lies at area
    // point (50, 50).
    const TPointFDynArray three = {{0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}};
    const TPointFDynArray four = {{0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}};
    // Area coordinates: the object's centre is at (50, 50).
    struct TCase {
        const TPointFDynArray* Points;
        TGPPointF Mouse;
        bool AddPoint;
        bool DelPoint;
        int32_t Cursor;
    };
    // With three points, deleting the middle one is refused, so the move cursor shows. With four
    // points, the point at 25 shows the delete cursor. Between points, AddPoint gives the add
    // cursor, and off the curve nothing is offered. End points always show the vertical cursor.
    const TCase cases[] = {
        {&three, {50, 50}, false, true, crMoveCtrlPtr},
        {&four, {25, 50}, false, true, crDelCtrlPtr},
        {&four, {25, 50}, false, false, crMoveCtrlPtr},
        {&three, {75, 50}, true, false, crAddCtrlPtr},
        {&three, {75, 50}, false, false, 0},
        {&three, {75, 80}, true, false, 0},
        {&three, {0, 50}, false, false, crVertCtrlPtr},
        {&three, {100, 50}, false, true, crVertCtrlPtr},
    };
    for (const TCase& c : cases) {
        info.SetCurvePts(*c.Points);
        EXPECT_EQ(feld.EditTextPathMouseMove(c.Mouse, c.AddPoint, c.DelPoint), c.Cursor)
            << c.Mouse.X << "," << c.Mouse.Y << " " << c.Points->size();
    }

    // Deleting leaves a curve at least three points.
    info.SetCurvePts(three);
    feld.EditTextPathMouseMove({50, 50}, false, true);
    EXPECT_FALSE(feld.EditTextPathMouseDown({50, 50}, false, true));
    EXPECT_EQ(info.CurvePts().size(), 3u);
    info.SetCurvePts(four);
    feld.EditTextPathMouseMove({25, 50}, false, true);
    const int before = preview.Invalidated;
    EXPECT_TRUE(feld.EditTextPathMouseDown({25, 50}, false, true));
    EXPECT_EQ(info.CurvePts().size(), 3u);
    EXPECT_GT(preview.Invalidated, before);
    // AddPoint on an existing point adds nothing.
    feld.EditTextPathMouseMove({50, 50}, true, false);
    EXPECT_FALSE(feld.EditTextPathMouseDown({50, 50}, true, false));
    EXPECT_EQ(info.CurvePts().size(), 3u);
    // Beside the curve a click adds a point.
    feld.EditTextPathMouseMove({75, 50}, true, false);
    EXPECT_TRUE(feld.EditTextPathMouseDown({75, 50}, true, false));
    EXPECT_EQ(info.CurvePts().size(), 4u);

    // A Bezier path shows the move cursor on inner points and loses none.
    info.SetTextPfadTyp(tptBezier3);
    const TPointFDynArray bezier = info.Bezier3Pts();
    ASSERT_GE(bezier.size(), 3u);
    // Bezier points use the same 0–1 units and are scaled by 100 into area coordinates.
    const TGPPointF inner{bezier[1].X * 100, bezier[1].Y * 100};
    EXPECT_EQ(feld.EditTextPathMouseMove(inner, false, true), crMoveCtrlPtr);
    EXPECT_FALSE(feld.EditTextPathMouseDown(inner, false, true));
    EXPECT_EQ(info.Bezier3Pts().size(), bezier.size());
    EXPECT_EQ(info.CurvePts().size(), 4u);
}

TEST(FeldTextBasisTest, WithoutTextNothingIsPainted)
{
    TTestArea area;
    TTextFeld feld(area.Bereich);
    feld.InnerFill().SetDoFill(true);
    // The fill is on, so even without text the object paints something until drawing is switched
    // off.
    const auto paint = [&] {
        return Render(120, 120, [&](TMyGraphics& g) {
            g.TranslateTransform(10, 10);
            feld.Paint(g);
        });
    };
    EXPECT_FALSE(AllTransparent(*paint()));
    feld.SetDrawText(false);
    EXPECT_TRUE(AllTransparent(*paint()));
}

TEST(FeldTextBasisTest, RecordAndText)
{
    TTestArea area;
    TTextFeld feld(area.Bereich);
    feld.SetText(QStringLiteral("Zeile\rZwei"));
    EXPECT_TRUE(feld.TextInfo().MultiLines());
    feld.TextInfo().SetMultiLines(false);
    // Setting an unchanged text skips the step that sets MultiLines.
    feld.SetText(QStringLiteral("Zeile\rZwei"));
    EXPECT_FALSE(feld.TextInfo().MultiLines());  // the same text touches nothing
    feld.SetUseParentFont(false);
    feld.SetAbstand(25);
    feld.TextInfo().SetZeilenhoehe(0);
    const QByteArray bytes = Written([&](TWriter& w) { feld._Write(w); });
    // No marker and tag: the kind writes them.
    EXPECT_EQ(bytes, Written([&](TWriter& w) {
        feld.TFeldFlaeche::_Write(w);
        feld.DefinedFontInfo().Write(w);
        w.WriteBoolean(false);
        feld.SchriftInfo().Write(w);
        w.WriteString(QStringLiteral("Zeile\rZwei"));
        w.WriteFloat(25.0);
        feld.TextInfo().Write(w);
    }));

    TTextFeld back(area.Bereich);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }), bytes.size());
    EXPECT_EQ(back.Text(), QStringLiteral("Zeile\rZwei"));
    EXPECT_FALSE(back.UseParentFont());
    EXPECT_FLOAT_EQ(back.Abstand(), 25);
    // A line height of 0 takes the font's height of the older files.
    EXPECT_FLOAT_EQ(back.TextInfo().Zeilenhoehe(), back.DefinedFontInfo().GetOldLineHeight());
    EXPECT_GT(back.TextInfo().Zeilenhoehe(), 0);

    // Clones carry the text.
    TTextFeld copy(area.Bereich);
    // CopyValues carries the text and the font choice over.
    copy.CopyValues(back);
    EXPECT_EQ(copy.Text(), back.Text());
    EXPECT_FALSE(copy.UseParentFont());
}

}  // namespace
