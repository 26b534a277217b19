#include "decoration/rahmen_form.h"
#include "decoration/rahmen_linien.h"
#include "drawing/gp_paths.h"

#include "rect_checks.h"
#include "stream_fixture.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

const TGPRectF Box{0, 0, 100, 50};

TEST(RahmenForm, DrehungQuadrant)
{
    const struct {
        float Angle;
        int Quadrant;
    } Cases[] = {{45, 0}, {45.5f, 1}, {135, 1}, {225, 2}, {-135, 3}, {-180, 2}, {315, 3}, {360, 0}, {0, 0}, {-45, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(DrehungQuadrant(C.Angle), C.Quadrant) << C.Angle;
}

TEST(RahmenForm, ChangesVoidTheParentsPaths)
{
    TFormBasis Parent;
    TRahmenForm Form(&Parent, ftRechteck);
    const auto Built = [&Parent] {
        Parent.GetFormPath()->AddRectangle(Box);
        return Parent.GetFormPath();
    };
    Built();
    Form.SetForm(ftEllipse);
    EXPECT_EQ(Parent.GetFormPath()->GetPointCount(), 0);
    Built();
    Form.FormInfos().SetEcken(7);
    EXPECT_EQ(Parent.GetFormPath()->GetPointCount(), 0);
    Built();
    Form.Buchtungen().SetBuchtungL(3);
    EXPECT_EQ(Parent.GetFormPath()->GetPointCount(), 0);
    Built();
    Form.SetAlt6EckForm(true);
    EXPECT_EQ(Parent.GetFormPath()->GetPointCount(), 0);
    Built();
    TRahmenForm Other(nullptr, ftKissen);
    Form.Copy(Other);
    EXPECT_EQ(Form.Form(), ftKissen);
    EXPECT_EQ(Parent.GetFormPath()->GetPointCount(), 0);
}

TEST(RahmenForm, RecordAndOldHexagons)
{
    TRahmenForm Form(nullptr, ftSechseckH);
    Form.FormInfos().SetEcken(9);
    Form.Rundungen().SetRundungA(12);
    Form.Buchtungen().SetBuchtungR(-4);
    const QByteArray Data = Written([&](TWriter& W) { Form.Write(W); });

    TRahmenForm Now(nullptr, ftRechteck);
    ReadFrom(Data, [&](TReader& R) { Now.Read(R); });
    EXPECT_EQ(Now.Form(), ftSechseckH);
    EXPECT_EQ(Now.FormInfos().Ecken(), 9);
    EXPECT_EQ(Now.Rundungen().RundungA(), 12);
    EXPECT_EQ(Now.Buchtungen().BuchtungR(), -4);
    EXPECT_FALSE(Now.Alt6EckForm());

    // Before version 36 the flag is not stored: the hexagons are old ones.
    TRahmenForm Old(nullptr, ftRechteck);
    const int64_t Used = ReadFrom(Data.left(Data.size() - 1), [&](TReader& R) { Old.Read(R); }, 35);
    EXPECT_EQ(Used, Data.size() - 1);
    EXPECT_TRUE(Old.Alt6EckForm());
    TGPGraphicsPath Path;
    Old.CreateFormPath(Path, Box, Box);
    ASSERT_EQ(Path.GetPointCount(), 6);
    EXPECT_EQ(Path.Points()[1].X, 25);  // a 45-degree bevel of half the height
    EXPECT_EQ(Path.Points()[1].Y, 0);

    // A kind beyond the last one, as older records hold, is kept (and
    // draws nothing), so such a layout reads back once it is saved again;
    // what the enumeration cannot carry is damage.
    ASSERT_EQ(Data[0], char(vaInt8));
    QByteArray Beyond = Data;
    Beyond[1] = char(31);  // vaInt8 holding the kind
    TRahmenForm Kept(nullptr, ftRechteck);
    ReadFrom(Beyond, [&](TReader& R) { Kept.Read(R); });
    EXPECT_EQ(int(Kept.Form()), 31);
    EXPECT_EQ(Written([&](TWriter& W) { Kept.Write(W); }), Beyond);
    TGPGraphicsPath Nothing;
    Kept.CreateFormPath(Nothing, Box, Box);
    EXPECT_EQ(Nothing.GetPointCount(), 0);

    QByteArray Bad = Data;
    Bad[1] = char(32);
    TRahmenForm Damaged(nullptr, ftRechteck);
    EXPECT_THROW(ReadFrom(Bad, [&](TReader& R) { Damaged.Read(R); }), Exception);
}

TEST(RahmenForm, FormPaths)
{
    TRahmenForm Form(nullptr, ftErhTafel);
    for (const TFormTyp Kind : {ftErhTafel, ftVertTafel, ftDiagStreifen}) {
        Form.SetForm(Kind);
        TGPGraphicsPath Path;
        Form.CreateFormPath(Path, Box, Box);
        EXPECT_EQ(Path.GetPointCount(), 0) << Kind;
    }

    // A cross empties the path first; other kinds only add.
    TGPGraphicsPath Path;
    Path.AddRectangle(Box);
    Form.SetForm(ftKreuz1);
    Form.CreateFormPath(Path, Box, Box);
    EXPECT_EQ(Path.GetPointCount(), 12);
    Form.SetForm(ftEllipse);
    Form.CreateFormPath(Path, Box, Box);
    EXPECT_GT(Path.GetPointCount(), 12);

    Form.SetForm(ftTrapez);
    Form.FormInfos().SetRelValue(100);
    TGPGraphicsPath Trapez;
    Form.CreateFormPath(Trapez, Box, {10, 10, 80, 30});
    ExpectRect(Bounds(Trapez), {10, 10, 80, 30});
    ASSERT_EQ(Trapez.GetPointCount(), 4);
    // With RelValue 0 the narrow top shrinks to one point above the middle.
    Form.FormInfos().SetRelValue(0);
    TGPGraphicsPath Point;
    Form.CreateFormPath(Point, Box, Box);
    EXPECT_EQ(Point.Points()[1].X, 50);
    EXPECT_EQ(Point.Points()[2].X, 50);
    // Turned by 90 degrees the slant runs along the height.
    Form.SetForm(ftParallel);
    Form.FormInfos().SetRelValue(80);
    Form.FormInfos().SetDrehung(90);
    TGPGraphicsPath Parallel;
    Form.CreateFormPath(Parallel, Box, Box);
    EXPECT_EQ(Parallel.Points()[1].Y, 10);

    Form.SetForm(ftStern3D);
    TGPGraphicsPath Facets;
    Form.CreateFormPath(Facets, Box, Box);
    EXPECT_EQ(Facets.GetPointCount(), 2 * 5 * 3);

    Form.SetForm(ftSternAbger);
    TGPGraphicsPath Rounded;
    Form.CreateFormPath(Rounded, Box, Box);
    EXPECT_EQ(Rounded.GetPointCount(), 1 + 5 * 2 * 3);
}

TEST(RahmenForm, DeflateRect)
{
    TRahmenForm Form(nullptr, ftKissen);
    Form.Buchtungen().SetBuchtungO(-20);
    Form.Buchtungen().SetBuchtungU(0);
    ExpectRect(Form.DeflateRect(Box), {0, 20, 100, 30});
    Form.SetForm(ftEllipse);
    ExpectRect(Form.DeflateRect(Box), Box);

    // Nested cushions: bulges of the same sign overlap.
    TRahmenInfos Outer(ftKissen, 0xFF000000, 1, 0, 30, 0, -10, 0);
    TRahmenInfos Inner(ftZylinder, 0xFF000000, 1, 0, 20, 0, 5, 0);
    TRahmenInfos Plain(ftEllipse, 0xFF000000, 1);
    EXPECT_EQ(Outer.Form().DeltaO(Inner), 10);
    EXPECT_EQ(Outer.Form().DeltaU(Inner), 10);
    ExpectRect(Outer.Form().DeflateRect(Box, &Inner), {0, 10, 100, 30});
    ExpectRect(Outer.Form().DeflateRect(Box, &Plain), {0, 30, 100, 10});
    EXPECT_EQ(Outer.Form().GapBottom(Inner), 10);  // the depth of the inward bottom
    EXPECT_EQ(Outer.Form().GapTop(Inner), 0);
}

TEST(FormBasis, InnerAndOuterPaths)
{
    TFormBasis Basis;
    Basis.SetInnerPath(0, false);
    Basis.SetOuterPath(4, true);
    EXPECT_EQ(Basis.GetInnerPath()->GetPointCount(), 0);
    EXPECT_EQ(Basis.GetOuterPath()->GetPointCount(), 0);

    Basis.GetFormPath()->AddRectangle(Box);
    Basis.SetInnerPath(0, false);
    EXPECT_EQ(Basis.GetInnerPath()->Points(), Basis.GetFormPath()->Points());
    Basis.VoidPaths();

    TRahmenForm Form(&Basis, ftRechteck);
    Form.SetForm(ftEllipse);
    Form.CreateEllipse(Box, Box, 4, 10);
    ExpectRect(Bounds(*Basis.GetInnerPath()), {5, 5, 90, 40}, 0.3f);
    Form.CreateRechteck({0, 0, 100, 50}, {2, 2, 96, 46}, 4, 10);
    ExpectRect(Bounds(*Basis.GetFormPath()), {2, 2, 96, 46});
    ExpectRect(Bounds(*Basis.GetInnerPath()), {10, 10, 80, 30});
}

// Offset contours are traced when first asked for and kept for the same
// form: each must still be the contour of the form path as it was when set,
// and a changed form or offset must never get the kept one.
TEST(FormBasis, OffsetContoursFollowTheFormTheyWereSetFrom)
{
    const auto Expected = [](const TGPRectF& R, float Offset, bool Inner) {
        TGPGraphicsPath Form;
        Form.AddEllipse(R);
        TGPGraphicsPath Result;
        if (Inner)
            GetInnerOffsetPath(Form, Result, Offset, false);
        else
            GetOuterOffsetPath(Form, Result, Offset, true);
        return Result.Points();
    };
    TFormBasis Basis;
    const auto Set = [&Basis](const TGPRectF& R, float Outer, float Inner) {
        Basis.VoidPaths();
        Basis.GetFormPath()->AddEllipse(R);
        Basis.SetOuterPath(Outer, true);
        Basis.SetInnerPath(Inner, false);
    };
    const TGPRectF Other{10, 10, 60, 30};
    const struct {
        TGPRectF Rect;
        float Outer;
        float Inner;
    } Steps[] = {{Box, 4, 10}, {Other, 4, 10}, {Box, 4, 10}, {Box, 4, 10}, {Box, 6, 12}, {Box, 4, 10}};
    for (const auto& Step : Steps) {
        Set(Step.Rect, Step.Outer, Step.Inner);
        // A form path changed after the contours were set does not change them.
        Basis.GetFormPath()->AddRectangle(Other);
        EXPECT_EQ(Basis.GetInnerPath()->Points(), Expected(Step.Rect, Step.Inner, true)) << Step.Inner;
        EXPECT_EQ(Basis.GetOuterPath()->Points(), Expected(Step.Rect, Step.Outer, false)) << Step.Outer;
    }
    // Set again but voided before use: nothing is owed any more.
    Set(Box, 4, 10);
    Basis.VoidPaths();
    EXPECT_EQ(Basis.GetInnerPath()->GetPointCount(), 0);
    EXPECT_EQ(Basis.GetOuterPath()->GetPointCount(), 0);
}

}  // namespace
