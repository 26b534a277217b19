// An EMF of 100,000 records (rectangles, polygons, polylines, pen and brush
// changes) made in memory and played onto a 2000 x 2000 bitmap, next to the
// same primitives as direct TGPGraphics calls and on bare QPainter.

#include "bench/bench_common.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/streams.h"

#include <QPainter>

#include <cstdio>
#include <random>
#include <vector>

using namespace zk::bench;

namespace {

// The bitmap, the image, the EMF frame and the point bounds all use this; main refuses to time a
// metafile whose read width differs from it.
constexpr int Size = 2000;
// The target count includes the header and the closing record that Finish adds.
constexpr int Records = 100000;

// One drawing step: a pen and brush change, or a primitive.
struct TStep {
    // Change uses only Color. Polygon and Polyline use all four points in P. Rect uses P[0..3] as
    // two corners.
    enum TKind { Change, Rect, Polygon, Polyline } Kind;
    uint32_t Color;
    int16_t P[8];
};

std::vector<TStep> Steps()
{
    // A fixed seed, so every run builds the same steps.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> at(0, Size - 60), extent(5, 60), kind(0, 2);
    std::uniform_int_distribution<uint32_t> color(0, 0xFFFFFF);
    std::vector<TStep> steps;
    int records = 0;
    // The loop stops two short, leaving room for the header and the closing record. A Change adds
    // four records at once, so the total can exceed Records by up to three.
    while (records < Records - 2) {
        // Every sixteenth step is a Change, starting with the first, so a brush and a pen are
        // always selected before any primitive.
        if (steps.size() % 16 == 0) {
            steps.push_back({TStep::Change, color(random), {}});
            records += 4;  // create and select a brush and a pen
            continue;
        }
        const int16_t x = int16_t(at(random)), y = int16_t(at(random));
        const int16_t w = int16_t(extent(random)), h = int16_t(extent(random));
        TStep s{TStep::TKind(1 + kind(random)), 0, {}};
        // Four corners of a skewed quad, e.g. x=100, y=200, w=40, h=30 gives (100,200), (140,210),
        // (120,230), (90,215). x - w/4 can be negative when x is below 15.
        const int16_t pts[8] = {x, y, int16_t(x + w), int16_t(y + h / 3), int16_t(x + w / 2), int16_t(y + h),
                                int16_t(x - w / 4), int16_t(y + h / 2)};
        std::copy(pts, pts + 8, s.P);
        // A Rect keeps (x,y) and puts the opposite corner into P[2..3]: with the example, 140,230.
        if (s.Kind == TStep::Rect) {
            s.P[2] = int16_t(x + w);
            s.P[3] = int16_t(y + h);
        }
        steps.push_back(s);
        ++records;
    }
    return steps;
}

class TEmfWriter {
public:
    // The size field counts the type and size words plus four bytes per value, so four values give
    // 24.
    void Record(uint32_t type, std::initializer_list<int32_t> values)
    {
        FBody.WriteNumber<uint32_t>(type);
        FBody.WriteNumber<uint32_t>(uint32_t(8 + 4 * values.size()));
        for (int32_t v : values)
            FBody.WriteNumber<int32_t>(v);
        ++FCount;
    }
    void Points16(uint32_t type, const int16_t* p, int n)
    {
        FBody.WriteNumber<uint32_t>(type);
        // 28 covers the type, the size, the four bound words and the count. Each point adds two
        // int16, so four points give 44.
        FBody.WriteNumber<uint32_t>(uint32_t(28 + 4 * n));
        for (int v : {0, 0, Size, Size})
            FBody.WriteNumber<int32_t>(v);
        FBody.WriteNumber<uint32_t>(uint32_t(n));
        for (int i = 0; i < 2 * n; ++i)
            FBody.WriteNumber<int16_t>(p[i]);
        ++FCount;
    }
    // The closing record must go into the body first, because the header stores the body's final
    // size and record count.
    QByteArray Finish()
    {
        Record(14, {0, 16, 20});
        TMemoryStream h;
        // The header's own size field is 88, which matches what is written here: fourteen words,
        // two halfwords and seven words.
        for (uint32_t v : {1u, 88u, 0u, 0u, uint32_t(Size - 1), uint32_t(Size - 1), 0u, 0u})
            h.WriteNumber<uint32_t>(v);
        // A frame of 2000 x 2000 pixels at 254 dpi: 200 x 200 mm.
        for (uint32_t v : {20000u, 20000u, 0x464D4520u, 0x10000u, uint32_t(88 + FBody.Size()), FCount})
            h.WriteNumber<uint32_t>(v);
        h.WriteNumber<uint16_t>(4);
        h.WriteNumber<uint16_t>(0);
        for (uint32_t v : {0u, 0u, 0u, 1000u, 1000u, 100u, 100u})
            h.WriteNumber<uint32_t>(v);
        return h.Bytes() + FBody.Bytes();
    }

private:
    TMemoryStream FBody;
    // Starts at one so the header written by Finish is counted.
    uint32_t FCount = 1;
};

// Swaps the outer bytes: 0x123456 becomes 0x563412.
int32_t Ref(uint32_t rgb) { return int32_t(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)); }

QByteArray MakeEmf(const std::vector<TStep>& steps)
{
    TEmfWriter w;
    int slot = 0;
    for (const TStep& s : steps) {
        switch (s.Kind) {
        case TStep::Change:
            // Alternates between handles 1 and 2 (pens use 3 and 4), so a new object is never
            // created at the handle that is currently selected.
            slot = slot == 1 ? 2 : 1;
            w.Record(39, {slot, 0, Ref(s.Color), 0});          // brush
            w.Record(37, {slot});
            // The pen colour is the complement of the brush colour, e.g. 0x123456 gives 0xEDCBA9.
            w.Record(38, {slot + 2, 0, 1, 0, Ref(~s.Color & 0xFFFFFF)});  // pen
            w.Record(37, {slot + 2});
            break;
        case TStep::Rect: w.Record(43, {s.P[0], s.P[1], s.P[2], s.P[3]}); break;
        case TStep::Polygon: w.Points16(86, s.P, 4); break;
        case TStep::Polyline: w.Points16(87, s.P, 4); break;
        }
    }
    return w.Finish();
}

void Direct(TGPGraphics& g, const std::vector<TStep>& steps)
{
    std::unique_ptr<TGPSolidBrush> brush = std::make_unique<TGPSolidBrush>(0xFFFFFFFF);
    std::unique_ptr<TGPPen> pen = std::make_unique<TGPPen>(0xFF000000, 1.0f);
    for (const TStep& s : steps) {
        TGPPointF pts[4];
        for (int i = 0; i < 4; ++i)
            pts[i] = TGPPointF{float(s.P[2 * i]), float(s.P[2 * i + 1])};
        switch (s.Kind) {
        case TStep::Change:
            // Opaque alpha is added here, while the EMF colours carry none.
            brush = std::make_unique<TGPSolidBrush>(0xFF000000 | s.Color);
            pen = std::make_unique<TGPPen>(0xFF000000 | (~s.Color & 0xFFFFFF), 1.0f);
            break;
        case TStep::Rect: {
            // The width and height come from the two corners, e.g. 140 - 100 = 40.
            const TGPRectF r{float(s.P[0]), float(s.P[1]), float(s.P[2] - s.P[0]), float(s.P[3] - s.P[1])};
            g.FillRectangle(brush.get(), r);
            g.DrawRectangle(pen.get(), r);
            break;
        }
        case TStep::Polygon:
            // Each polygon and rectangle is filled and then outlined. A polyline is only stroked.
            g.FillPolygon(brush.get(), pts, 4);
            g.DrawPolygon(pen.get(), pts, 4);
            break;
        case TStep::Polyline: g.DrawLines(pen.get(), pts, 4); break;
        }
    }
}

void Bare(QPainter& p, const std::vector<TStep>& steps)
{
    for (const TStep& s : steps) {
        QPointF pts[4];
        for (int i = 0; i < 4; ++i)
            pts[i] = QPointF(s.P[2 * i], s.P[2 * i + 1]);
        switch (s.Kind) {
        case TStep::Change:
            // The same colour choice as MakeEmf and Direct, but painted without antialiasing.
            p.setBrush(QColor::fromRgb(s.Color));
            p.setPen(QPen(QColor::fromRgb(~s.Color & 0xFFFFFF), 1));
            break;
        case TStep::Rect: p.drawRect(QRectF(s.P[0], s.P[1], s.P[2] - s.P[0], s.P[3] - s.P[1])); break;
        case TStep::Polygon: p.drawPolygon(pts, 4); break;
        case TStep::Polyline: p.drawPolyline(pts, 4); break;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    const std::vector<TStep> steps = Steps();
    const QByteArray emf = MakeEmf(steps);
    TMemoryStream stream;
    stream.WriteBytes(emf);
    stream.SetPosition(0);
    const TGPMetafile metafile(stream);
    // A zero or other width means the bytes were not parsed as a metafile, so nothing would be
    // timed.
    if (metafile.GetWidth() != Size) {
        std::printf("the benchmark's metafile was not read\n");
        return 1;
    }

    TGPBitmap page(Size, Size);
    Status played = Ok;
    const double ours = Seconds([&] {
        // A fresh graphics is made on the same page for each timed run. The page is never cleared
        // between runs or between the two paths.
        TGPGraphics g(&page);
        played = g.DrawImage(&metafile, TGPRectF{0, 0, Size, Size});
    });
    if (played != Ok) {
        std::printf("playing the metafile failed: %d\n", int(played));
        return 1;
    }
    const double direct = Seconds([&] {
        TGPGraphics g(&page);
        Direct(g, steps);
    });
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    const double bare = Seconds([&] {
        QPainter p(&image);
        Bare(p, steps);
    });
    Report("EMF of 100000 records against direct TGPGraphics calls", ours, direct, 1.5);
    Report("EMF of 100000 records against bare QPainter", ours, bare, 0);
    Report("direct TGPGraphics calls against bare QPainter", direct, bare, 0);
    return 0;
}
