// Checks every registered catalogue builder against the facts of its row in
// the conformance table; forms without a builder yet are listed as pending.
// A "?" in the table marks a fact the row does not state; it is not checked.
//
// Landmarks are named points the outline passes through, written
// "name@k=x,y~tol" and separated by ";": some end point of a part of outline k
// (1 when left out) lies within tol (0.0005, the last stated decimal, when
// left out) of (x, y). A name beginning with "on:" measures to the drawn
// curve instead, finely flattened: a point the outline merely passes.
// Two reserved names state extents as "x0,y0,x1,y1": "span" the smallest
// and largest coordinates of all points, control points included, exactly
// unless a tolerance is given; "drawn" those of the finely flattened curve.
// "smooth=deg" checks the turn at every joint between two parts, the end of
// part k to the start of part k + 1 (and the last back to the first): at
// most deg degrees, except at the joints after the parts listed in
// "corners=k,...", which turn by more; "k:a-b" has it turn by a to b degrees
// (each to the nearest degree), "k:a" by a.
// Fill probes, "+x,y" filled and "-x,y" empty, are checked on the path of a
// shape of the form in the alternate fill mode.
//
// A composite form states each outline as "outline@k=N/L|x,y|turn|x0,y0,x1,y1"
// with an optional "~tol" (0.0015 when left out): N parts of which L are
// straight, the start point, the turn ("cw" or "ccw") and the drawn bounds.
// Its parts must follow one another without a gap; "gaps=n" names how many
// joins of a form the path has to bridge with a straight segment.

#include "shapes/catalogue/catalogue_registry.h"
#include "shapes/catalogue/tests/catalogue_test_util.h"
#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using catalogue_test::PartPoints;
using catalogue_test::Single;

namespace {

enum Column {
    cOrdinal, cForm, cKind, cParts, cLines, cCurves, cKinds, cStartX, cStartY, cDirection,
    cInnerRect, cDeform, cTop, cRight, cBottom, cLeft, cOutlines, cText, cLandmarks, cFill, cColumnCount
};

using Row = std::vector<std::string>;

std::vector<Row> ReadTable()
{
    std::ifstream in(ZK_CONFORMANCE_TABLE);
    EXPECT_TRUE(in.good()) << ZK_CONFORMANCE_TABLE;
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        Row row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t'))
            row.push_back(field);
        EXPECT_EQ(row.size(), size_t(cColumnCount)) << line;
        if (row.size() == size_t(cColumnCount))
            rows.push_back(row);
    }
    return rows;
}

bool Stated(const std::string& Field)
{
    return Field != "?";
}

std::vector<std::string> Split(const std::string& Text, char Separator = ',')
{
    std::vector<std::string> items;
    std::stringstream in(Text);
    std::string item;
    while (std::getline(in, item, Separator))
        items.push_back(item);
    return items;
}

TGPPointF ParsePoint(const std::string& Text)
{
    const std::vector<std::string> xy = Split(Text);
    EXPECT_EQ(xy.size(), 2u) << Text;
    if (xy.size() != 2)
        return {};
    return {Single(xy[0]), Single(xy[1])};
}

TGPPointF BezierAt(const TGPPointF& P0, const TGPPointF& P1, const TGPPointF& P2, const TGPPointF& P3, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {float(a * P0.X + b * P1.X + c * P2.X + d * P3.X), float(a * P0.Y + b * P1.Y + c * P2.Y + d * P3.Y)};
}

// Points along every part of Outline, 512 steps to a curve.
std::vector<TGPPointF> FineCurve(const TGPExtPolygon& Outline)
{
    std::vector<TGPPointF> curve;
    for (int k = 0; k < Outline.PartCount(); ++k) {
        const std::vector<TGPPointF> p = PartPoints(*Outline.Part(k));
        if (p.size() == 2) {
            curve.insert(curve.end(), p.begin(), p.end());
            continue;
        }
        const TGPPointF& s1 = p[1];
        const TGPPointF& s2 = p.size() == 4 ? p[2] : p[1];
        for (int i = 0; i <= 512; ++i)
            curve.push_back(BezierAt(p.front(), s1, s2, p.back(), i / 512.0));
    }
    return curve;
}

void CheckExtent(const std::vector<TGPPointF>& Points, const std::string& Where, double Tolerance)
{
    const std::vector<std::string> bounds = Split(Where);
    ASSERT_EQ(bounds.size(), 4u);
    ASSERT_FALSE(Points.empty());
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const TGPPointF& p : Points) {
        x0 = std::min(x0, double(p.X));
        y0 = std::min(y0, double(p.Y));
        x1 = std::max(x1, double(p.X));
        y1 = std::max(y1, double(p.Y));
    }
    EXPECT_NEAR(x0, Single(bounds[0]), Tolerance) << "left";
    EXPECT_NEAR(y0, Single(bounds[1]), Tolerance) << "top";
    EXPECT_NEAR(x1, Single(bounds[2]), Tolerance) << "right";
    EXPECT_NEAR(y1, Single(bounds[3]), Tolerance) << "bottom";
}

// Every point of Outline, control points included.
std::vector<TGPPointF> AllPoints(const TGPExtPolygon& Outline)
{
    std::vector<TGPPointF> points;
    for (int k = 0; k < Outline.PartCount(); ++k) {
        const std::vector<TGPPointF> p = PartPoints(*Outline.Part(k));
        points.insert(points.end(), p.begin(), p.end());
    }
    return points;
}

// The direction in which Part leaves its start (Leaving) or reaches its end.
std::pair<double, double> PartTangent(const TGPPolyBasisPart& Part, bool Leaving)
{
    const std::vector<TGPPointF> p = PartPoints(Part);
    const size_t n = p.size();
    for (size_t i = 1; i < n; ++i) {
        const TGPPointF& a = Leaving ? p[0] : p[n - 1 - i];
        const TGPPointF& b = Leaving ? p[i] : p[n - 1];
        if (a.X != b.X || a.Y != b.Y)
            return {double(b.X) - a.X, double(b.Y) - a.Y};
    }
    return {0, 0};
}

// The angle in degrees by which the outline turns from the end of part K
// into the part after it.
double JointTurn(const TGPExtPolygon& Outline, int K)
{
    const auto [ax, ay] = PartTangent(*Outline.Part(K), false);
    const auto [bx, by] = PartTangent(*Outline.Part((K + 1) % Outline.PartCount()), true);
    return std::abs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / std::numbers::pi;
}

void CheckJoints(const TGPExtPolygon& Outline, double Limit, const std::string& Corners)
{
    std::map<int, std::pair<double, double>> corners;
    for (const std::string& entry : Split(Corners)) {
        const size_t colon = entry.find(':');
        std::pair<double, double> range{Limit, 180};
        if (colon != std::string::npos) {
            const std::string degrees = entry.substr(colon + 1);
            const size_t dash = degrees.find('-');
            range.first = std::stod(degrees.substr(0, dash)) - 0.5;
            range.second = std::stod(dash == std::string::npos ? degrees : degrees.substr(dash + 1)) + 0.5;
        }
        corners[std::stoi(entry.substr(0, colon))] = range;
    }
    for (int k = 0; k < Outline.PartCount(); ++k) {
        const double turn = JointTurn(Outline, k);
        if (const auto corner = corners.find(k); corner != corners.end()) {
            EXPECT_GT(turn, corner->second.first) << "corner after part " << k;
            EXPECT_LE(turn, corner->second.second) << "corner after part " << k;
        } else {
            EXPECT_LE(turn, Limit) << "joint after part " << k;
        }
    }
}

double SignedArea(const TGPExtPolygon& Outline);

// "N/L|x,y|turn|x0,y0,x1,y1": the outline's row in the form's table.
void CheckOutlineRow(const TGPExtPolygon& Outline, const std::string& Row, double Tolerance)
{
    const std::vector<std::string> fields = Split(Row, '|');
    ASSERT_EQ(fields.size(), 4u);
    const size_t slash = fields[0].find('/');
    ASSERT_NE(slash, std::string::npos);
    int lines = 0;
    for (int k = 0; k < Outline.PartCount(); ++k)
        lines += Outline.Part(k)->PartType() == pptLine;
    EXPECT_EQ(Outline.PartCount(), std::stoi(fields[0].substr(0, slash))) << "parts";
    EXPECT_EQ(lines, std::stoi(fields[0].substr(slash + 1))) << "straight parts";
    ASSERT_GT(Outline.PartCount(), 0);
    const TGPPointF start = ParsePoint(fields[1]);
    EXPECT_NEAR(Outline.Part(0)->Ps().X, start.X, Tolerance + 1e-6) << "start";
    EXPECT_NEAR(Outline.Part(0)->Ps().Y, start.Y, Tolerance + 1e-6) << "start";
    EXPECT_EQ(SignedArea(Outline) > 0 ? "cw" : "ccw", fields[2]);
    CheckExtent(FineCurve(Outline), fields[3], Tolerance + 1e-6);
}

// Joins where a part does not begin at the end of the part before it,
// the last part's end and the first part's start included.
int GapJoins(const TGPExtPolygon& Outline)
{
    int gaps = 0;
    for (int k = 0; k < Outline.PartCount(); ++k) {
        const TGPPointF& end = Outline.Part((k + Outline.PartCount() - 1) % Outline.PartCount())->Pe();
        const TGPPointF& start = Outline.Part(k)->Ps();
        gaps += end.X != start.X || end.Y != start.Y;
    }
    return gaps;
}

// Outlines[k - 1] is outline k of the form.
void CheckLandmarks(const std::vector<const TGPExtPolygon*>& Outlines, const std::string& Field)
{
    for (const std::string& entry : Split(Field, ';')) {
        SCOPED_TRACE(entry);
        const size_t equals = entry.find('=');
        ASSERT_NE(equals, std::string::npos);
        const std::string name = entry.substr(0, equals);
        std::string where = entry.substr(equals + 1);
        const std::string base = name.substr(0, name.find('@'));
        if (base == "gaps") {
            int gaps = 0;
            for (const TGPExtPolygon* outline : Outlines)
                gaps += GapJoins(*outline);
            EXPECT_EQ(gaps, std::stoi(where)) << "gap joins";
            continue;
        }
        double tolerance = base == "span" ? 0 : base == "outline" ? 0.0015 : 0.0005;
        if (const size_t tilde = where.find('~'); tilde != std::string::npos) {
            tolerance = Single(where.substr(tilde + 1));
            where.resize(tilde);
        }
        size_t outline = 1;
        if (const size_t at = name.find('@'); at != std::string::npos)
            outline = size_t(std::stoi(name.substr(at + 1)));
        ASSERT_GE(outline, 1u);
        ASSERT_LE(outline, Outlines.size());
        const TGPExtPolygon& polygon = *Outlines[outline - 1];
        if (base == "span") {
            CheckExtent(AllPoints(polygon), where, tolerance);
            continue;
        }
        if (base == "drawn") {
            CheckExtent(FineCurve(polygon), where, tolerance + 1e-6);
            continue;
        }
        if (base == "corners")
            continue;
        if (base == "smooth") {
            std::string corners;
            for (const std::string& other : Split(Field, ';'))
                if (other.starts_with(name == base ? "corners=" : "corners@" + name.substr(name.find('@') + 1) + "="))
                    corners = other.substr(other.find('=') + 1);
            CheckJoints(polygon, Single(where), corners);
            continue;
        }
        if (base == "outline") {
            CheckOutlineRow(polygon, where, tolerance);
            continue;
        }
        const TGPPointF target = ParsePoint(where);
        double nearest = 1e9;
        const bool onCurve = base.starts_with("on:");
        const std::vector<TGPPointF> candidates = onCurve ? FineCurve(polygon) : std::vector<TGPPointF>{};
        for (const TGPPointF& p : candidates)
            nearest = std::min(nearest, std::hypot(double(p.X) - target.X, double(p.Y) - target.Y));
        for (int k = 0; !onCurve && k < polygon.PartCount(); ++k)
            for (const TGPPointF& p : {polygon.Part(k)->Ps(), polygon.Part(k)->Pe()})
                nearest = std::min(nearest, std::hypot(double(p.X) - target.X, double(p.Y) - target.Y));
        EXPECT_LE(nearest, tolerance + 1e-6);
    }
}

// Scale 1000 makes the hit test follow the curves and not their chords.
void CheckFill(const TGPExtPolygons& Shape, const std::string& Field, float Scale = 1)
{
    TGPGraphicsPath path;
    Shape.GetPath(path, TGPRectF{0, 0, Scale, Scale});
    for (const std::string& entry : Split(Field, ';')) {
        SCOPED_TRACE(entry);
        ASSERT_FALSE(entry.empty());
        const TGPPointF p = ParsePoint(entry.substr(1));
        EXPECT_EQ(path.IsVisible(TGPPointF{Scale * p.X, Scale * p.Y}), entry[0] == '+');
    }
}

// Run-length kinds: L line, C cubic curve, B curve with one control point.
std::string KindSequence(const TGPExtPolygon& Outline)
{
    std::string result;
    char current = 0;
    int run = 0;
    auto flush = [&] {
        if (!run)
            return;
        if (!result.empty())
            result += ' ';
        result += current;
        if (run > 1)
            result += std::to_string(run);
    };
    for (int k = 0; k < Outline.PartCount(); ++k) {
        const TGPPolyPartType type = Outline.Part(k)->PartType();
        const char kind = type == pptLine ? 'L' : type == pptBezier3 ? 'B' : 'C';
        if (kind != current) {
            flush();
            current = kind;
            run = 0;
        }
        ++run;
    }
    flush();
    return result;
}


// Twice the enclosed area, positive for an outline that runs clockwise on
// the page (y downwards).
double SignedArea(const TGPExtPolygon& Outline)
{
    std::vector<TGPPointF> polygon;
    for (int k = 0; k < Outline.PartCount(); ++k) {
        const std::vector<TGPPointF> p = PartPoints(*Outline.Part(k));
        if (p.size() == 2) {
            polygon.push_back(p[0]);
            continue;
        }
        const TGPPointF& s1 = p[1];
        const TGPPointF& s2 = p.size() == 4 ? p[2] : p[1];
        for (int i = 0; i < 16; ++i)
            polygon.push_back(BezierAt(p.front(), s1, s2, p.back(), i / 16.0));
    }
    double sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const TGPPointF& a = polygon[i];
        const TGPPointF& b = polygon[(i + 1) % polygon.size()];
        sum += double(a.X) * b.Y - double(b.X) * a.Y;
    }
    return sum;
}

std::string SideList(const TIntegerDynArray& List)
{
    if (List.empty())
        return "-";
    std::string text;
    for (const int32_t index : List)
        text += (text.empty() ? "" : ",") + std::to_string(index);
    return text;
}

const char* DeformName(TGPExtDeformKind Kind)
{
    switch (Kind) {
    case edkNone:
        return "edkNone";
    case edkHorz:
        return "edkHorz";
    case edkVert:
        return "edkVert";
    case edkBoth:
        return "edkBoth";
    }
    return "?";
}

void CheckFixedRow(const Row& row)
{
    const auto form = TGPExtShapeForm(std::stoi(row[cOrdinal]));
    const TGPExtPolygon outline(form);

    if (Stated(row[cParts])) {
        EXPECT_EQ(outline.PartCount(), std::stoi(row[cParts]));
    }
    int lines = 0;
    for (int k = 0; k < outline.PartCount(); ++k)
        lines += outline.Part(k)->PartType() == pptLine;
    if (Stated(row[cLines])) {
        EXPECT_EQ(lines, std::stoi(row[cLines]));
    }
    if (Stated(row[cCurves])) {
        EXPECT_EQ(outline.PartCount() - lines, std::stoi(row[cCurves]));
    }
    if (Stated(row[cKinds])) {
        EXPECT_EQ(KindSequence(outline), row[cKinds]);
    }
    if (Stated(row[cStartX]) && outline.PartCount() > 0) {
        // Start points are given to three decimals.
        EXPECT_NEAR(outline.Part(0)->Ps().X, Single(row[cStartX]), 5e-4);
        EXPECT_NEAR(outline.Part(0)->Ps().Y, Single(row[cStartY]), 5e-4);
    }
    if (Stated(row[cDirection])) {
        EXPECT_EQ(SignedArea(outline) > 0 ? "cw" : "ccw", row[cDirection]);
    }
    if (Stated(row[cInnerRect])) {
        const std::vector<std::string> r = Split(row[cInnerRect]);
        ASSERT_EQ(r.size(), 4u);
        const TGPRectF& inner = outline.InnerRect();
        EXPECT_NEAR(inner.X, Single(r[0]), 1e-6);
        EXPECT_NEAR(inner.Y, Single(r[1]), 1e-6);
        EXPECT_NEAR(inner.Width, Single(r[2]), 1e-6);
        EXPECT_NEAR(inner.Height, Single(r[3]), 1e-6);
    }
    if (Stated(row[cDeform])) {
        EXPECT_EQ(DeformName(outline.DeformKind()), row[cDeform]);
    }
    if (Stated(row[cTop])) {
        EXPECT_EQ(SideList(outline.TLParts()), row[cTop]);
    }
    if (Stated(row[cRight])) {
        EXPECT_EQ(SideList(outline.RLParts()), row[cRight]);
    }
    if (Stated(row[cBottom])) {
        EXPECT_EQ(SideList(outline.BLParts()), row[cBottom]);
    }
    if (Stated(row[cLeft])) {
        EXPECT_EQ(SideList(outline.LLParts()), row[cLeft]);
    }
    if (Stated(row[cText])) {
        EXPECT_EQ(outline.InnerRect().Width > 0 ? "yes" : "no", row[cText]);
    }
    if (Stated(row[cLandmarks])) {
        CheckLandmarks({&outline}, row[cLandmarks]);
    }
    if (Stated(row[cFill])) {
        CheckFill(TGPExtPolygons(form), row[cFill]);
    }
}

// A new shape of a composite form: its outlines, their parts, the first
// outline's inner rectangle as the text rectangle and the text flag.
void CheckCompositeRow(const Row& row)
{
    const auto form = TGPExtShapeForm(std::stoi(row[cOrdinal]));
    const TGPExtPolygons shape(form);
    std::vector<const TGPExtPolygon*> outlines;
    int parts = 0;
    int lines = 0;
    for (int i = 0; i < shape.Count(); ++i) {
        const TGPExtPolygon& outline = *shape.Polygon(i);
        outlines.push_back(&outline);
        parts += outline.PartCount();
        for (int k = 0; k < outline.PartCount(); ++k)
            lines += outline.Part(k)->PartType() == pptLine;
        if (i > 0) {
            EXPECT_EQ(outline.InnerRect().Width, 0) << "outline " << i + 1;
            EXPECT_EQ(outline.InnerRect().Height, 0) << "outline " << i + 1;
        }
        EXPECT_EQ(outline.DeformKind(), edkNone);
    }
    EXPECT_EQ(shape.Count(), std::stoi(row[cOutlines]));
    EXPECT_EQ(shape.Current(), outlines.back());
    EXPECT_EQ(parts, std::stoi(row[cParts]));
    EXPECT_EQ(lines, std::stoi(row[cLines]));
    EXPECT_EQ(parts - lines, std::stoi(row[cCurves]));
    const std::vector<std::string> r = Split(row[cInnerRect]);
    ASSERT_EQ(r.size(), 4u);
    const TGPRectF& inner = shape.Polygon(0)->InnerRect();
    const TGPRectF& text = shape.TextRect();
    EXPECT_EQ(inner.X, Single(r[0]));
    EXPECT_EQ(inner.Y, Single(r[1]));
    EXPECT_EQ(inner.Width, Single(r[2]));
    EXPECT_EQ(inner.Height, Single(r[3]));
    EXPECT_TRUE(text.X == inner.X && text.Y == inner.Y && text.Width == inner.Width && text.Height == inner.Height);
    EXPECT_EQ(shape.TextAllowed() ? "yes" : "no", row[cText]);
    EXPECT_FALSE(shape.CanDeform());
    if (!Stated(row[cLandmarks]) || row[cLandmarks].find("gaps=") == std::string::npos) {
        for (const TGPExtPolygon* outline : outlines)
            EXPECT_EQ(GapJoins(*outline), 0) << "a join without a named gap";
    }
    if (Stated(row[cLandmarks])) {
        CheckLandmarks(outlines, row[cLandmarks]);
    }
    if (Stated(row[cFill])) {
        CheckFill(shape, row[cFill], 1000);
    }
}

TEST(CatalogueConformance, TheTableCoversEveryCatalogueAndCompositeForm)
{
    const std::vector<Row> rows = ReadTable();
    ASSERT_EQ(rows.size(), 281u);
    int expected = 0;
    for (int form = 0; form < ShapeFormCount; ++form)
        expected += ShapeFormKind(form) == TShapeFormKind::Catalogue || ShapeFormKind(form) == TShapeFormKind::Composite;
    EXPECT_EQ(expected, 281);
    for (const Row& row : rows) {
        const int form = std::stoi(row[cOrdinal]);
        const TShapeFormKind kind = ShapeFormKind(form);
        EXPECT_EQ(row[cKind], kind == TShapeFormKind::Composite ? "composite" : "fixed") << form;
        EXPECT_TRUE(kind == TShapeFormKind::Catalogue || kind == TShapeFormKind::Composite) << form;
    }
}

TEST(CatalogueConformance, RegisteredBuildersKeepTheirRows)
{
    std::vector<std::string> pending;
    int checked = 0;
    for (const Row& row : ReadTable()) {
        const int form = std::stoi(row[cOrdinal]);
        const bool composite = row[cKind] == "composite";
        if (composite ? !TGPExtPolygons::CompositeFormBuilder(form) : !TGPExtPolygon::ClipFormBuilder(form)) {
            pending.push_back(row[cOrdinal] + " " + row[cForm]);
            continue;
        }
        SCOPED_TRACE(row[cOrdinal] + " " + row[cForm]);
        if (composite)
            CheckCompositeRow(row);
        else
            CheckFixedRow(row);
        ++checked;
    }
    EXPECT_EQ(size_t(checked), CatalogueBuilders().size() + CompositeBuilders().size());
    std::cout << checked << " forms checked, " << pending.size() << " pending:";
    for (const std::string& p : pending)
        std::cout << ' ' << p.substr(0, p.find(' '));
    std::cout << '\n';
    RecordProperty("pending", int(pending.size()));
}

TEST(CatalogueConformance, CardSuitsToSecondDropHaveEveryBuilder)
{
    for (int form = esfKarteKreuz1; form <= esfTropfen2; ++form)
        if (ShapeFormKind(form) == TShapeFormKind::Catalogue) {
            EXPECT_NE(TGPExtPolygon::ClipFormBuilder(form), nullptr) << form;
        }
}

}  // namespace
