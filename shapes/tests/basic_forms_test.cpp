/*
 * Checks, for every fixed basic form listed in a table, that building a TGPExtPolygon for that
 * form gives the expected part kinds, a closed chain of parts, the deform kind, the four side
 * lists and the inner rectangle. Each Row holds one form's expectations, and one test walks all
 * rows with the same four constructor values, so the results depend only on the form. An Inner
 * value says how the inner rectangle is judged: against exact numbers, against hand-worked numbers
 * with a looser tolerance, or against a second outline that recomputes it with CalcInnerRect. Two
 * further tests check the control points that arc and wave parts get from their ends, and the text
 * notation that AddOutline and ParseSideLists read for outlines and side lists.
 */
#include "shapes/ext_polygon.h"

#include "platform/vcl/exceptions.h"
#include "shapes/outline_notation.h"
#include "shapes/tests/form_test_util.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace shapes_test;

namespace {

// Selects how a row's inner rectangle is checked: FixedRect within 1e-7, HandRect within 1e-3,
// SidesRect by recomputing it from the side lists.
enum InnerKind { FixedRect, HandRect, SidesRect };

// The expected rectangle is given by its left, top, right and bottom edges in unit coordinates,
// not as x, y, width and height. The four edges are ignored when kind is SidesRect.
struct Inner {
    InnerKind kind;
    double l, t, r, b;
};

// Exact expectation, compared within 1e-7 by ExpectInnerRect in the table test.
constexpr Inner Fixed(double l, double t, double r, double b)
{
    return {FixedRect, l, t, r, b};
}

// Derived from the sides; the values are worked out by hand from the outline.
constexpr Inner Hand(double l, double t, double r, double b)
{
    // Hand-worked values carry rounding, so the table test compares them only within 1e-3.
    return {HandRect, l, t, r, b};
}

// The edges are zero and never read. For such rows the test builds a second outline, calls
// CalcInnerRect and requires the same rectangle the constructor produced.
constexpr Inner FromSides{SidesRect, 0, 0, 0, 0};

// One form's expected construction result. The length of kinds must equal the form's part count,
// or the ASSERT in the table test ends the whole test.
struct Row {
    TGPExtShapeForm form;
    const char* kinds;  // L straight, A arc, B Bezier; one letter per part
    // Expected value of DeformKind() for the built outline.
    TGPExtDeformKind deform;
    // Expected side lists, compared as whole arrays, so their order matters. For example, esfKreuz
    // expects top {10, 0, 2}, wrapping from a late part back to part 0. An empty list means no
    // part is assigned to that side.
    TIntegerDynArray top, right, bottom, left;
    Inner inner;
};

// The table test asserts 108 rows, so adding or removing a form means updating that count too.
const Row Rows[] = {
    {esfEllipse, "BBBB", edkHorz, {3, 0}, {}, {1, 2}, {}, Fixed(0.1464466f, 0.1464466f, 0.8535534f, 0.8535534f)},
    {esfOvalH, "ABBABB", edkBoth, {0}, {1, 2}, {3}, {4, 5}, Hand(0.25f, 0.0f, 0.75f, 1.0f)},
    {esfOvalV, "BBABBA", edkBoth, {0, 1}, {2}, {3, 4}, {5}, FromSides},
    {esfFahne1, "BABA", edkBoth, {0}, {1}, {2}, {3}, FromSides},
    {esfFahne2, "BABA", edkBoth, {0}, {1}, {2}, {3}, FromSides},
    {esfFahne3, "ABAB", edkBoth, {0}, {1}, {2}, {3}, FromSides},
    {esfFahne4, "ABAB", edkBoth, {0}, {1}, {2}, {3}, FromSides},
    {esfForm1, "BBBB", edkBoth, {0}, {1}, {2}, {3}, FromSides},
    {esfForm2, "BBBB", edkBoth, {0}, {1}, {2}, {3}, FromSides},
    {esfTrapezO, "AAAA", edkVert, {}, {1}, {}, {3}, Hand(0.25f, 0.0f, 0.75f, 1.0f)},
    {esfTrapezU, "AAAA", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfTrapezR, "AAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfTrapezL, "AAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfParalleloR, "AAAA", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfParalleloL, "AAAA", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfParalleloO, "AAAA", edkHorz, {0}, {}, {2}, {}, Hand(0.0f, 0.3f, 1.0f, 0.7f)},
    {esfParalleloU, "AAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfVerjuengendRO, "AAAA", edkHorz, {0}, {}, {2}, {}, Fixed(0.25f, 0.1875f, 0.75f, 0.4375f)},
    {esfVerjuengendLO, "AAAA", edkHorz, {0}, {}, {2}, {}, Fixed(0.25f, 0.1875f, 0.75f, 0.4375f)},
    {esfVerjuengendRU, "AAAA", edkHorz, {0}, {}, {2}, {}, Fixed(0.25f, 0.5625f, 0.75f, 0.8125f)},
    {esfVerjuengendLU, "AAAA", edkHorz, {0}, {}, {2}, {}, Fixed(0.25f, 0.5625f, 0.75f, 0.8125f)},
    {esfDoppelpfeilO, "AAAAAA", edkBoth, {0, 1}, {2}, {3, 4}, {5}, FromSides},
    {esfDoppelpfeilR, "AAAAAA", edkBoth, {0}, {1, 2}, {3}, {4, 5}, Hand(0.25f, 0.0f, 0.75f, 1.0f)},
    {esfDoppelpfeilU, "AAAAAA", edkBoth, {0, 1}, {2}, {3, 4}, {5}, FromSides},
    {esfDoppelpfeilL, "AAAAAA", edkBoth, {0}, {1, 2}, {3}, {4, 5}, FromSides},
    {esfZickZack1, "LLLALLLA", edkBoth, {0, 1, 2}, {3}, {4, 5, 6}, {7}, Hand(0.0f, 0.2f, 1.0f, 0.8f)},
    {esfZickZack2, "LLLALLLA", edkBoth, {0, 1, 2}, {3}, {4, 5, 6}, {7}, FromSides},
    {esfZickZack3, "ALLLALLL", edkBoth, {0}, {1, 2, 3}, {4}, {5, 6, 7}, FromSides},
    {esfZickZack4, "ALLLALLL", edkBoth, {0}, {1, 2, 3}, {4}, {5, 6, 7}, FromSides},
    {esfZickZack5, "LLLLALLLLA", edkBoth, {0, 1, 2, 3}, {4}, {5, 6, 7, 8}, {9}, FromSides},
    {esfZickZack6, "LLLLALLLLA", edkBoth, {0, 1, 2, 3}, {4}, {5, 6, 7, 8}, {9}, FromSides},
    {esfZickZack7, "ALLLLALLLL", edkBoth, {0}, {1, 2, 3, 4}, {5}, {6, 7, 8, 9}, FromSides},
    {esfZickZack8, "ALLLLALLLL", edkBoth, {0}, {1, 2, 3, 4}, {5}, {6, 7, 8, 9}, FromSides},
    {esfForm3, "LLLLLL", edkHorz, {0, 1}, {}, {3, 4}, {}, FromSides},
    {esfForm4, "LLLLLLLL", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, FromSides},
    {esfForm5, "LLLLLLLL", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, FromSides},
    {esfForm6, "LLLLLLLL", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, FromSides},
    {esfForm7, "LLLLLL", edkVert, {}, {1, 2}, {}, {4, 5}, Hand(0.2f, 0.0f, 0.8f, 1.0f)},
    {esfForm8, "LLLLLLLL", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, FromSides},
    {esfForm9, "LLLLLLLL", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, FromSides},
    {esfForm10, "LLLLLLLL", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, FromSides},
    {esfHaus1O, "LLLLL", edkHorz, {0, 1}, {}, {3}, {}, Hand(0.0f, 0.4f, 1.0f, 1.0f)},
    {esfHaus1R, "LLLLL", edkVert, {}, {1, 2}, {}, {4}, FromSides},
    {esfHaus1U, "LLLLL", edkHorz, {0}, {}, {2, 3}, {}, FromSides},
    {esfHaus1L, "LLLLL", edkVert, {}, {1}, {}, {3, 4}, FromSides},
    {esfHaus2O, "LLLLLL", edkHorz, {0, 1, 2}, {}, {4}, {}, FromSides},
    {esfHaus2R, "LLLLLL", edkVert, {}, {1, 2, 3}, {}, {5}, FromSides},
    {esfHaus2U, "LLLLLL", edkHorz, {0}, {}, {2, 3, 4}, {}, FromSides},
    {esfHaus2L, "LLLLLL", edkVert, {}, {1}, {}, {3, 4, 5}, FromSides},
    {esfTrog1O, "LLLLL", edkHorz, {0, 1}, {}, {3}, {}, FromSides},
    {esfTrog1R, "LLLLL", edkVert, {}, {1, 2}, {}, {4}, FromSides},
    {esfTrog1U, "LLLLL", edkHorz, {0}, {}, {2, 3}, {}, FromSides},
    {esfTrog1L, "LLLLL", edkVert, {}, {1}, {}, {3, 4}, FromSides},
    {esfTrog2O, "LLLLLL", edkHorz, {0, 1, 2}, {}, {4}, {}, FromSides},
    {esfTrog2R, "LLLLLL", edkVert, {}, {1, 2, 3}, {}, {5}, FromSides},
    {esfTrog2U, "LLLLLL", edkHorz, {0}, {}, {2, 3, 4}, {}, FromSides},
    {esfTrog2L, "LLLLLL", edkVert, {}, {1}, {}, {3, 4, 5}, FromSides},
    {esfGekruemmt1, "BAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfGekruemmt2, "BAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfGekruemmt3, "BAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfGekruemmt4, "BAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfZylinderO, "AAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfZylinderU, "AAAA", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfZylinderR, "AAAA", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfZylinderL, "AAAA", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfWelle1, "AAAAAAAA", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, FromSides},
    {esfWelle2, "AAAAAAAA", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, FromSides},
    {esfWelle3, "AAAAAAAA", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, FromSides},
    {esfWelle4, "AAAAAAAA", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, FromSides},
    {esfHalbkreisO, "BBA", edkHorz, {0, 1}, {}, {2}, {}, Fixed(0.1464466f, 0.1464466f, 0.8535534f, 0.5f)},
    {esfHalbkreisR, "BBA", edkVert, {}, {0, 1}, {}, {2}, Fixed(0.5f, 0.1464466f, 0.8535534f, 0.8535534f)},
    {esfHalbkreisU, "BBA", edkHorz, {2}, {}, {0, 1}, {}, Fixed(0.1464466f, 0.5f, 0.8535534f, 0.8535534f)},
    {esfHalbkreisL, "BBA", edkVert, {}, {2}, {}, {0, 1}, Fixed(0.1464466f, 0.1464466f, 0.5f, 0.8535534f)},
    {esfRectRundO, "BBLLL", edkHorz, {0, 1}, {}, {3}, {}, FromSides},
    {esfRectRundR, "LBBLL", edkVert, {}, {1, 2}, {}, {4}, Hand(0.0f, 0.0f, 0.5f, 1.0f)},
    {esfRectRundU, "LLBBL", edkHorz, {0}, {}, {2, 3}, {}, FromSides},
    {esfRectRundL, "LLLBB", edkVert, {}, {1}, {}, {3, 4}, FromSides},
    {esfRectBogenO, "ALLL", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfRectBogenR, "LALL", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfRectBogenU, "LLAL", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfRectBogenL, "LLLA", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfRectInvRundO, "BBLLL", edkHorz, {0, 1}, {}, {3}, {}, FromSides},
    {esfRectInvRundR, "LBBLL", edkVert, {}, {1, 2}, {}, {4}, FromSides},
    {esfRectInvRundU, "LLBBL", edkHorz, {0}, {}, {2, 3}, {}, FromSides},
    {esfRectInvRundL, "LLLBB", edkVert, {}, {1}, {}, {3, 4}, FromSides},
    {esfRectInvBogenO, "ALLL", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfRectInvBogenR, "LALL", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfRectInvBogenU, "LLAL", edkHorz, {0}, {}, {2}, {}, FromSides},
    {esfRectInvBogenL, "LLLA", edkVert, {}, {1}, {}, {3}, FromSides},
    {esfKreuz, "AAAAAAAAAAAA", edkHorz, {10, 0, 2}, {}, {4, 6, 8}, {}, Fixed(0.0f, 0.33f, 1.0f, 0.67f)},
    {esfKreuzKonvex, "ABABABAB", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, Fixed(0.0f, 0.33f, 1.0f, 0.67f)},
    {esfKreuzRund, "BBAABBAABBAABBAA", edkHorz, {13, 14, 0, 1, 3, 4}, {}, {5, 6, 8, 9, 11, 12}, {}, Fixed(0.165f, 0.33f, 0.835f, 0.67f)},
    {esfEisernesKreuz, "AAAAAAAAAAAA", edkNone, {}, {}, {}, {}, Fixed(0.0f, 0.4f, 1.0f, 0.6f)},
    {esfMalteserKreuz, "AAAAAAAAAAAAAAAA", edkNone, {}, {}, {}, {}, Fixed(0.2f, 0.4f, 0.8f, 0.6f)},
    {esfSternSymbol2R, "LLLLLLLLLLLLLL", edkNone, {}, {}, {}, {}, Fixed(0.21f, 0.41f, 0.59f, 0.7f)},
    {esfSternSymbol2L, "LLLLLLLLLLLLLL", edkNone, {}, {}, {}, {}, Fixed(0.4f, 0.41f, 0.79f, 0.7f)},
    {esfDreieckO, "AAA", edkHorz, {2, 0}, {}, {1}, {}, Fixed(0.25f, 0.5f, 0.75f, 1.0f)},
    {esfDreieckR, "AAA", edkVert, {}, {0, 1}, {}, {2}, Fixed(0.0f, 0.25f, 0.5f, 0.75f)},
    {esfDreieckU, "AAA", edkHorz, {0}, {}, {1, 2}, {}, Fixed(0.25f, 0.0f, 0.75f, 0.5f)},
    {esfDreieckL, "AAA", edkVert, {}, {0}, {}, {1, 2}, Fixed(0.5f, 0.25f, 1.0f, 0.75f)},
    {esfEckeOL, "AAA", edkHorz, {0}, {}, {1}, {}, Fixed(0.0f, 0.0f, 0.5f, 0.5f)},
    {esfEckeOR, "AAA", edkHorz, {0}, {}, {2}, {}, Fixed(0.5f, 0.0f, 1.0f, 0.5f)},
    {esfEckeUL, "AAA", edkHorz, {0}, {}, {1}, {}, Fixed(0.0f, 0.5f, 0.5f, 1.0f)},
    {esfEckeUR, "AAA", edkHorz, {2}, {}, {1}, {}, Fixed(0.5f, 0.5f, 1.0f, 1.0f)},
    {esfPfeilO, "AAAAAAA", edkNone, {}, {}, {}, {}, Fixed(0.25f, 0.25f, 0.75f, 1.0f)},
    {esfPfeilR, "AAAAAAA", edkNone, {}, {}, {}, {}, Fixed(0.0f, 0.25f, 0.75f, 0.75f)},
    {esfPfeilU, "AAAAAAA", edkNone, {}, {}, {}, {}, Fixed(0.25f, 0.0f, 0.75f, 0.75f)},
    {esfPfeilL, "AAAAAAA", edkNone, {}, {}, {}, {}, Fixed(0.25f, 0.25f, 1.0f, 0.75f)},
};

// Maps a letter of Row::kinds to a part type: 'L' to pptLine, 'A' to pptBezier3, and any other
// letter to pptBezier4. A mistyped letter is therefore read as 'B'.
TGPPolyPartType KindOf(char letter)
{
    return letter == 'L' ? pptLine : letter == 'A' ? pptBezier3 : pptBezier4;
}

}  // namespace

// Builds each form's outline and compares everything the row records. SCOPED_TRACE tags each
// failure with the form's numeric value.
TEST(FixedBasicForms, EveryRowOfTheTable)
{
    // Keeps the table and this count in step, so a dropped or extra row is noticed.
    EXPECT_EQ(std::size(Rows), 108u);
    for (const Row& row : Rows) {
        SCOPED_TRACE(int(row.form));
        EXPECT_EQ(ShapeFormKind(row.form), TShapeFormKind::FixedBasic);
        FormOwner owner(row.form);
        // The four values 0.3 are the same for every row, so the expected parts, side lists and
        // rectangles belong to this setting.
        TGPExtPolygon outline(&owner, row.form, 0.3f, 0.3f, 0.3f, 0.3f);
        EXPECT_EQ(outline.ClipForm(), row.form);
        const int count = int(std::strlen(row.kinds));
        // ASSERT_EQ returns from the test function itself, not just from this iteration, so a
        // wrong part count hides every later row.
        ASSERT_EQ(outline.PartCount(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(outline.Part(i)->PartType(), KindOf(row.kinds[i])) << "part " << i;
        // Requires each part to end where the next one starts, with the last part ending at the
        // start of part 0.
        ExpectClosedChain(outline, 0);
        EXPECT_EQ(outline.DeformKind(), row.deform);
        EXPECT_EQ(outline.TLParts(), row.top);
        EXPECT_EQ(outline.RLParts(), row.right);
        EXPECT_EQ(outline.BLParts(), row.bottom);
        EXPECT_EQ(outline.LLParts(), row.left);
        // For SidesRect rows, the rectangle set by the constructor must equal, exactly, the one
        // CalcInnerRect derives from the side lists of an identically built outline. An area below
        // 1 shows the rectangle was actually computed.
        if (row.inner.kind == SidesRect) {
            const TGPRectF built = outline.InnerRect();
            TGPExtPolygon derived(&owner, row.form, 0.3f, 0.3f, 0.3f, 0.3f);
            derived.CalcInnerRect();
            EXPECT_EQ(built.X, derived.InnerRect().X);
            EXPECT_EQ(built.Y, derived.InnerRect().Y);
            EXPECT_EQ(built.Width, derived.InnerRect().Width);
            EXPECT_EQ(built.Height, derived.InnerRect().Height);
            // Not the untouched unit square of the fresh outline.
            EXPECT_LT(double(built.Width) * built.Height, 1.0);
        } else {
            // Fixed rows are compared within 1e-7 and hand-worked rows within 1e-3.
            ExpectInnerRect(outline, row.inner.l, row.inner.t, row.inner.r, row.inner.b,
                            row.inner.kind == HandRect ? 1e-3 : 1e-7);
        }
    }
}

// Every part of esfTrapezO is an 'A' part in the table, so each reference cast succeeds. A control
// point at the midpoint of the ends makes each arc a straight segment.
TEST(FixedBasicForms, ArcPartsFromTheirEndsStartStraight)
{
    const TGPExtPolygon trapez{esfTrapezO};
    for (int i = 0; i < trapez.PartCount(); ++i) {
        const auto& arc = dynamic_cast<const TGPPolyBezier3Part&>(*trapez.Part(i));
        EXPECT_EQ(arc.SP(), MidPoint(arc.Ps(), arc.Pe()));
    }
    const TGPExtPolygon cylinder{esfZylinderO};
    // The first arc of esfZylinderO gets its control point at (0.5, 0), the middle of the top
    // edge.
    EXPECT_EQ(dynamic_cast<const TGPPolyBezier3Part&>(*cylinder.Part(0)).SP(), (TGPPointF{0.5f, 0}));
    const TGPExtPolygon flag{esfFahne1};
    // The first part of esfFahne1 is a 'B' part. Its two control points sit at the given
    // coordinates, and its end lies within 1e-7 of (1, 0.1).
    const auto& wave = dynamic_cast<const TGPPolyBezier4Part&>(*flag.Part(0));
    EXPECT_EQ(wave.SP1(), (TGPPointF{0.25f, 0.3f}));
    EXPECT_EQ(wave.SP2(), (TGPPointF{0.75f, -0.2f}));
    ExpectNearPoint(flag.Part(0)->Pe(), 1, 0.1, 1e-7);
}

// Reads the outline notation: a start point, then for each part a kind letter, optional bracketed
// control points, and an end point.
TEST(OutlineNotation, ReadsEveryPartKindAndRefusesMalformedText)
{
    FormOwner owner;
    TGPExtPolygon outline(&owner);
    // An 'A' without brackets takes its control point from its ends. Part 3, from (0,1) to (0,0),
    // gets (0, 0.5).
    AddOutline(outline, "0,0 L 1,0 A[1.2,0.5] 1,1 B[0.5,1.2 -0.2,0.9] 0,1 A 0,0");
    ASSERT_EQ(outline.PartCount(), 4);
    EXPECT_EQ(outline.Part(0)->PartType(), pptLine);
    EXPECT_EQ(dynamic_cast<const TGPPolyBezier3Part&>(*outline.Part(1)).SP(), (TGPPointF{1.2f, 0.5f}));
    EXPECT_EQ(dynamic_cast<const TGPPolyBezier4Part&>(*outline.Part(2)).SP2(), (TGPPointF{-0.2f, 0.9f}));
    EXPECT_EQ(dynamic_cast<const TGPPolyBezier3Part&>(*outline.Part(3)).SP(), (TGPPointF{0, 0.5f}));
    // The last end point (0,0) equals the first start point, so the chain closes.
    ExpectClosedChain(outline, 0);

    // Each malformed text must throw EConvertError and leave the outline without parts. This
    // includes the last string, whose leading line is well formed, so nothing is added until the
    // whole text parses.
    for (const char* bad : {"", "0,0 L", "0,0 L 1", "0,0 X 1,1", "0,0 A[1,1 2,2] 0,1", "0,0 B[1,1] 0,1",
                            "0,0 L 1,0 A[0.5,0.5 0,0"}) {
        // A fresh outline per case, so the part-count check sees only this text's effect.
        TGPExtPolygon empty(&owner);
        EXPECT_THROW(AddOutline(empty, bad), EConvertError) << bad;
        EXPECT_EQ(empty.PartCount(), 0) << bad;
    }

    // Side-list notation: a side name followed by comma-separated part indexes, with sides
    // separated by semicolons. The index order is kept and unnamed sides stay empty.
    const TSideLists sides = ParseSideLists("top 13, 14, 0; left 5");
    EXPECT_EQ(sides.Top, (TIntegerDynArray{13, 14, 0}));
    EXPECT_EQ(sides.Left, TIntegerDynArray{5});
    EXPECT_TRUE(sides.Right.empty());
    // A lone "-" yields no indexes.
    EXPECT_TRUE(ParseSideLists("-").Bottom.empty());
    // An unknown side name or a non-numeric index throws EConvertError.
    EXPECT_THROW(ParseSideLists("middle 1"), EConvertError);
    EXPECT_THROW(ParseSideLists("top x"), EConvertError);
}
