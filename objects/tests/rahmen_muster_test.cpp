#include "objects/rahmen_muster.h"

#include "base/filer.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_pictures.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float O = 25, U = 25, T = 2;

// One top run over a band of width W (x from 25 to 25 + W), base line at
// y = T + O.
std::vector<TGPPointF> TopRun(const TRMusterInfo& Info, float W)
{
    TGPGraphicsPath path;
    StartMusterPath(path, TGPPointF(O, T + O));
    Info.DrawMusterH(path, TGPRectF(0, 0, W + 2 * O, 200), false, O, U, Info.Laenge(), T);
    return path.Points();
}

int PointsAtLevel(const std::vector<TGPPointF>& Points, float Y)
{
    int n = 0;
    for (const TGPPointF& p : Points)
        n += std::fabs(p.Y - Y) < 1e-3f;
    return n;
}

TEST(RahmenMusterTest, Defaults)
{
    const TRMusterInfo info;
    EXPECT_EQ(info.Typ(), rmType1);
    EXPECT_EQ(info.Farbe(), 0xFF008000u);
    EXPECT_FLOAT_EQ(info.Dicke(), 2);
    EXPECT_FLOAT_EQ(info.Abstand(), 50);
    EXPECT_FLOAT_EQ(info.Laenge(), 100);
    EXPECT_FLOAT_EQ(info.AbschnittA(), 0.12f);
    EXPECT_FLOAT_EQ(info.AbschnittI(), 0.13f);
    EXPECT_EQ(info.Colors(), (TGPColors{0xFFFF0000, 0xFFFFFF00, 0xFF008000}));
    const TRMusterInfos infos;
    ASSERT_EQ(infos.Count(), 1);
    EXPECT_FLOAT_EQ(infos.Breite(), 2 + 50 + 2);
    EXPECT_THROW(infos.GetInfo(1), EListError);
}

TEST(RahmenMusterTest, ElementsFillTheBand)
{
    struct Case {
        float Width;
        bool Dynamisch;
        int Elements;
        float LeadIn;
        float Element;
    };
    for (const Case& c : {Case{1000, false, 10, 0, 100}, Case{1050, false, 10, 25, 100},
                          Case{1050, true, 10, 0, 105}, Case{90, false, 0, 0, 0}}) {
        SCOPED_TRACE(c.Width);
        TRMusterInfo info;
        info.SetDynamisch(c.Dynamisch);
        const auto points = TopRun(info, c.Width);
        // The square wave reaches the outer level (y = T) twice per element.
        EXPECT_EQ(PointsAtLevel(points, T), 2 * c.Elements);
        // The last point: the base line, one thickness before the band's end.
        EXPECT_FLOAT_EQ(points.back().X, O + c.Width - T);
        EXPECT_FLOAT_EQ(points.back().Y, T + O);
        if (c.Elements == 0) {
            EXPECT_EQ(points.size(), 3u);
            continue;
        }
        // The lead-in step, then section A of 12 % before the first rise.
        std::vector<float> rises;
        for (size_t i = 1; i < points.size(); ++i)
            if (std::fabs(points[i].Y - T) < 1e-3f && std::fabs(points[i - 1].Y - T) >= 1e-3f)
                rises.push_back(points[i].X);
        ASSERT_EQ(int(rises.size()), c.Elements);
        EXPECT_NEAR(rises.front(), O + c.LeadIn + 0.12f * c.Element, 1e-3);
        EXPECT_NEAR(rises[1] - rises[0], c.Element, 1e-3);
        // The last element ends the lead-in's length before the band's end.
        EXPECT_NEAR(rises.back() + 0.88f * c.Element, O + c.Width - c.LeadIn, 1e-3);
    }
}

TEST(RahmenMusterTest, HumpSidesFollowTheType)
{
    // Outer level y = 2, base 27, inner 52; the first hump comes first.
    struct Case {
        TRMusterType Typ;
        float First;
        float Second;
    };
    for (const Case& c : {Case{rmType1, 2, 52}, Case{rmType2, 52, 2}, Case{rmType3, 2, 2}, Case{rmType4, 52, 52}}) {
        TRMusterInfo info;
        info.SetTyp(c.Typ);
        std::vector<float> humps;
        const auto points = TopRun(info, 100);
        for (size_t i = 1; i < points.size(); ++i)
            if (std::fabs(points[i].Y - 27) > 1e-3f && std::fabs(points[i - 1].Y - 27) < 1e-3f)
                humps.push_back(points[i].Y);
        EXPECT_EQ(humps, (std::vector<float>{c.First, c.Second})) << int(c.Typ);
    }
}

TEST(RahmenMusterTest, CurvedTransitionsUseTheirControlPoints)
{
    // One element of 100 at x 25; section B of 20 rises from the base line
    // (27) to the outer level (2); the midway level is 14.5.
    struct Case {
        TRSteigType Kind;
        TGPPointF C1;
        TGPPointF C2;
    };
    for (const Case& c : {Case{rstTypeD, {25, 14.5f}, {35, 2}}, Case{rstTypeE, {35, 27}, {45, 14.5f}},
                          Case{rstTypeH, {25, 2}, {45, 27}}, Case{rstTypeJ, {25, -23}, {45, 52}},
                          Case{rstTypeK, {65, 27}, {5, 2}}}) {
        SCOPED_TRACE(int(c.Kind));
        TRMusterInfo info;
        info.SetAbschnitt(0, 0);
        info.SetAbschnitt(1, 0.2f);
        info.SetSteigung(0, c.Kind);
        TGPGraphicsPath path;
        StartMusterPath(path, TGPPointF(O, T + O));
        info.DrawMusterH(path, TGPRectF(0, 0, 150, 200), false, O, U, 100, T);
        const auto& types = path.Types();
        const auto& points = path.Points();
        size_t i = 0;
        while (i < types.size() && (types[i] & 0x07) != 3)
            ++i;
        ASSERT_LT(i + 2, points.size());
        EXPECT_FLOAT_EQ(points[i].X, c.C1.X);
        EXPECT_FLOAT_EQ(points[i].Y, c.C1.Y);
        EXPECT_FLOAT_EQ(points[i + 1].X, c.C2.X);
        EXPECT_FLOAT_EQ(points[i + 1].Y, c.C2.Y);
        EXPECT_FLOAT_EQ(points[i + 2].X, 45);
        EXPECT_FLOAT_EQ(points[i + 2].Y, 2);
    }
}

TEST(RahmenMusterTest, VerticalRunsRunDownOnTheRightAndUpOnTheLeft)
{
    const TRMusterInfo info;
    const TGPRectF r(0, 0, 300, 1050);
    TGPGraphicsPath right;
    StartMusterPath(right, TGPPointF(300 - O - T, O + T));
    info.DrawMusterV(right, r, false, O, U, 100, T);
    // Outer level on the right: the band's right edge, 300 - T.
    int outer = 0;
    for (const TGPPointF& p : right.Points())
        outer += std::fabs(p.X - (300 - T)) < 1e-3f;
    EXPECT_EQ(outer, 20);
    EXPECT_FLOAT_EQ(right.Points().back().Y, O + 1000 - T);
    TGPGraphicsPath left;
    StartMusterPath(left, TGPPointF(O + T, 1050 - O - T));
    info.DrawMusterV(left, r, true, O, U, 100, T);
    EXPECT_FLOAT_EQ(left.Points().back().Y, O + T);
    EXPECT_FLOAT_EQ(left.Points().back().X, T + O);
    // The first rise on the left: 12 above the band's lower end, to the
    // outer level at the band's left edge.
    const auto& lp = left.Points();
    size_t rise = 1;
    while (rise < lp.size() && std::fabs(lp[rise].X - T) > 1e-3f)
        ++rise;
    ASSERT_LT(rise, lp.size());
    EXPECT_FLOAT_EQ(lp[rise].Y, O + 1000 - 12);
}

TEST(RahmenMusterTest, OscillatedBandsRunForwardsAndBack)
{
    TRMusterInfo info;
    EXPECT_EQ(info.BandColors(), (TGPColors{0xFFFF0000, 0xFFFFFF00, 0xFF008000, 0xFFFFFF00}));
    info.SetColors({0xFFFF0000, 0xFF0000FF});
    EXPECT_EQ(info.BandColors(), (TGPColors{0xFFFF0000, 0xFF0000FF}));
    info.SetColors({0xFFFF0000, 0xFFFFFF00, 0xFF008000});
    info.SetOszilated(false);
    EXPECT_EQ(info.BandColors().size(), 3u);
}

TEST(RahmenMusterTest, ColouredStripPaintsItsBandsClockwise)
{
    // A flat strip (no humps) 10 thick: R = (10, 10, 1000, 500); 2900 of
    // perimeter hold 7 cycles of red, yellow, green, yellow; the top takes
    // 10 bands of 100 each.
    TRMusterInfos infos;
    TRMusterInfo& info = *infos.GetInfo(0);
    info.SetDicke(10);
    info.SetHoeheO(0);
    info.SetHoeheU(0);
    info.SetColored(true);
    TGPRectF inner;
    const auto bitmap = Render(1020, 520, [&](TMyGraphics& g) { inner = infos.Paint(g, TGPRectF(0, 0, 1020, 520)); });
    const ARGB r = 0xFFFF0000, y = 0xFFFFFF00, gr = 0xFF008000;
    const std::vector<ARGB> expected = {y, gr, y, r, y, gr, y, r, y};
    for (int i = 1; i <= 9; ++i)
        EXPECT_COLOUR(PixelAt(*bitmap, 10 + 100 * i + 8, 20), expected[size_t(i - 1)], 45) << i;
    // Drawn strips take their thickness and gap.
    EXPECT_FLOAT_EQ(inner.X, 10 + 60 + 10);
    EXPECT_FLOAT_EQ(inner.Width, 1000 - 120);
}

TEST(RahmenMusterTest, DegenerateLengthsDrawNothing)
{
    // An element that rounds to 0: no elements, only the base line.
    TRMusterInfo info;
    info.SetLaenge(0.4f);
    EXPECT_EQ(PointsAtLevel(TopRun(info, 1000), T), 0);
    // A band cycle that rounds to 0 skips the strip and keeps the rectangle.
    TRMusterInfos infos;
    infos.GetInfo(0)->SetColored(true);
    infos.GetInfo(0)->SetColorWidth(0.1f);
    TGPRectF inner;
    const auto bitmap = Render(200, 200, [&](TMyGraphics& g) { inner = infos.Paint(g, TGPRectF(0, 0, 200, 200)); });
    EXPECT_TRUE(AllTransparent(*bitmap));
    EXPECT_FLOAT_EQ(inner.X, 2);
    EXPECT_FLOAT_EQ(inner.Width, 196);
    // A cycle longer than the perimeter: skipped as well.
    infos.GetInfo(0)->SetColorWidth(1000);
    const auto none = Render(200, 200, [&](TMyGraphics& g) { inner = infos.Paint(g, TGPRectF(0, 0, 200, 200)); });
    EXPECT_TRUE(AllTransparent(*none));
}

TEST(RahmenMusterTest, PlainStripStrokesItsColour)
{
    TRMusterInfos infos;
    infos.GetInfo(0)->SetFarbe(0xFF0000FF);
    infos.GetInfo(0)->SetDicke(6);
    const auto bitmap = Render(400, 300, [&](TMyGraphics& g) { infos.Paint(g, TGPRectF(0, 0, 400, 300)); });
    // The top run's first rise: lead-in of (400 - 12 - 50) mod 100 / 2 = 19,
    // then 12 along the base line at y = 6 + 6 + 25.
    EXPECT_COLOUR(PixelAt(*bitmap, 6 + 25 + 19 + 5, 37), 0xFF0000FF, 20);
    EXPECT_EQ(AlphaAt(*bitmap, 200, 150), 0);
}

TEST(RahmenMusterTest, RecordsRoundTripAndReadOldForms)
{
    TRMusterInfos infos;
    TRMusterInfo& a = *infos.GetInfo(0);
    a.SetTyp(rmType3);
    a.SetFarbe(0x80123456);
    a.SetAbschnitt(8, 0.5f);
    a.SetSteigung(2, rstTypeK);
    a.SetColors({0xFF000001, 0xFF000002});
    auto second = std::make_unique<TRMusterInfo>();
    second->SetColored(true);
    second->SetColorWidth(33.5f);
    infos.Add(std::move(second));
    const QByteArray bytes = Written([&](TWriter& w) { infos.Write(w); });
    TRMusterInfos back;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back.Read(r); }), bytes.size());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetInfo(0)->Typ(), rmType3);
    EXPECT_EQ(back.GetInfo(0)->Farbe(), 0x80123456u);
    EXPECT_FLOAT_EQ(back.GetInfo(0)->AbschnittI(), 0.5f);
    EXPECT_EQ(back.GetInfo(0)->Steigung(2), rstTypeK);
    EXPECT_EQ(back.GetInfo(0)->Colors(), (TGPColors{0xFF000001, 0xFF000002}));
    EXPECT_TRUE(back.GetInfo(1)->Colored());
    EXPECT_FLOAT_EQ(back.GetInfo(1)->ColorWidth(), 33.5f);

    // Version 32: integers, a class-library colour, sections in hundredths.
    const QByteArray old = Written([](TWriter& w) {
        w.WriteInteger(1);
        w.WriteInteger(1);
        w.WriteInteger(int32_t(0x0000FF));
        w.WriteInteger(3);
        w.WriteInteger(40);
        w.WriteBoolean(true);
        for (const int v : {20, 30, 80, 12, 0, 25, 0, 25, 0, 25, 0, 13})
            w.WriteInteger(v);
        for (const int v : {1, 2, 3, 4})
            w.WriteInteger(v);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteInteger(1);
        w.WriteInteger(int32_t(0x7F00FF00));
        w.WriteInteger(60);
    });
    TRMusterInfos v32;
    EXPECT_EQ(ReadFrom(old, [&](TReader& r) { v32.Read(r); }, 32), old.size());
    const TRMusterInfo& o = *v32.GetInfo(0);
    EXPECT_EQ(o.Farbe(), 0xFFFF0000u);
    EXPECT_FLOAT_EQ(o.Dicke(), 3);
    EXPECT_FLOAT_EQ(o.Laenge(), 80);
    EXPECT_FLOAT_EQ(o.AbschnittA(), 0.12f);
    EXPECT_FLOAT_EQ(o.AbschnittI(), 0.13f);
    EXPECT_EQ(o.Steigung(3), rstTypeE);
    EXPECT_EQ(o.Colors(), TGPColors{0x7F00FF00});
    EXPECT_FLOAT_EQ(o.ColorWidth(), 60);
}

TEST(RahmenMusterTest, DamagedRecordsAreReadErrors)
{
    TRMusterInfos infos;
    const QByteArray negative = Written([](TWriter& w) { w.WriteInteger(-1); });
    EXPECT_THROW(ReadFrom(negative, [&](TReader& r) { infos.Read(r); }), EReadError);
    const QByteArray empty = Written([](TWriter& w) { w.WriteInteger(0); });
    ReadFrom(empty, [&](TReader& r) { infos.Read(r); });
    EXPECT_EQ(infos.Count(), 0);
    EXPECT_FLOAT_EQ(infos.Breite(), 0);
    TGPRectF inner;
    const auto bitmap = Render(100, 100, [&](TMyGraphics& g) { inner = infos.Paint(g, TGPRectF(5, 5, 90, 90)); });
    EXPECT_TRUE(AllTransparent(*bitmap));
    EXPECT_FLOAT_EQ(inner.X, 5);
    EXPECT_FLOAT_EQ(inner.Width, 90);

    TRMusterInfo good;
    good.SetTyp(rmType2);
    QByteArray bytes = Written([&](TWriter& w) { good.Write(w); });
    // The type is the first value: 7 is no type.
    bytes[1] = 7;
    EXPECT_THROW(ReadFrom(bytes, [&](TReader& r) { TRMusterInfo bad(r); }), EReadError);
}

}  // namespace

namespace {

// The strip list's editing: inserting, moving and deleting keep the order
// the editor's grid shows.
TEST(RahmenMusterTest, StripsAreInsertedMovedAndDeletedInPlace)
{
    TRMusterInfos infos;
    const auto breiten = [&infos] {
        std::vector<float> b;
        for (int i = 0; i < infos.Count(); ++i)
            b.push_back(infos.GetInfo(i)->Dicke());
        return b;
    };
    for (float dicke : {3.0f, 4.0f}) {
        auto strip = std::make_unique<TRMusterInfo>();
        strip->SetDicke(dicke);
        infos.Add(std::move(strip));
    }
    auto erste = std::make_unique<TRMusterInfo>();
    erste->SetDicke(1);
    infos.Insert(0, std::move(erste));
    EXPECT_EQ(breiten(), (std::vector<float>{1, 2, 3, 4}));
    infos.Move(0, 3);
    EXPECT_EQ(breiten(), (std::vector<float>{2, 3, 4, 1}));
    infos.Delete(1);
    EXPECT_EQ(breiten(), (std::vector<float>{2, 4, 1}));
    EXPECT_EQ(&infos.Infos(), &static_cast<const TRMusterInfos&>(infos).Infos());
}

}  // namespace
