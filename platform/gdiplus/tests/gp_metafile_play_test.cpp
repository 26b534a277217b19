#include "metafile_bytes.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/gdiplus/gp_metafile_play.h"
#include "platform/vcl/picture_limit.h"
#include "platform/vcl/streams.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QTransform>
#include <QtEndian>

#include <cstdlib>
#include <functional>

using namespace metafile_bytes;

namespace {

constexpr uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, Magenta = 0xFFFF00FF,
                   Yellow = 0xFFFFFF00, Cyan = 0xFF00FFFF, White = 0xFFFFFFFF;
constexpr int32_t NullPen = int32_t(0x80000008);

// COLORREF of an ARGB colour.
int32_t Ref(uint32_t argb)
{
    return int32_t(((argb & 0xFF) << 16) | (argb & 0xFF00) | ((argb >> 16) & 0xFF));
}

void Brush(TEmf& e, int32_t slot, uint32_t argb)
{
    e.Record(39, {slot, 0, Ref(argb), 0});  // EMR_CREATEBRUSHINDIRECT
    e.Record(37, {slot});                   // EMR_SELECTOBJECT
}

QByteArray StretchDibits(int32_t x, int32_t y, int32_t w, int32_t h, const QByteArray& info, const QByteArray& bits,
                         int32_t dibWidth, int32_t dibHeight)
{
    TBytes p;
    p.I32s({x, y, x + w, y + h});
    p.I32s({x, y, 0, 0, dibWidth, dibHeight});
    p.U32(80).U32(uint32_t(info.size())).U32(uint32_t(80 + info.size())).U32(uint32_t(bits.size()));
    p.U32(0).U32(0x00CC0020).I32(w).I32(h);
    p.Append(info).Append(bits);
    return p.Data();
}

QByteArray TextOutW(int32_t x, int32_t y, const QString& text)
{
    TBytes p;
    p.I32s({x, y, x + 100, y + 40}).U32(1).F32(1).F32(1);
    p.I32(x).I32(y).U32(uint32_t(text.size())).U32(76).U32(0).I32s({0, 0, -1, -1}).U32(0);
    p.Utf16(text).Pad(4);
    return p.Data();
}

QByteArray FontW(int32_t slot, int32_t height)
{
    TBytes p;
    p.I32(slot).I32(height).I32s({0, 0, 0, 400}).U32(0).U32(0);
    p.Utf16("Arial");
    while (p.Size() < 4 + 92)
        p.U16(0);
    return p.Data();
}

// The EMF 20 x 10 mm: red rectangle, blue polyline, green path, a square
// under a saved world transform, a 2 x 2 bitmap and a text line.
QByteArray SceneEmf()
{
    TEmf e;
    Brush(e, 1, Red);
    e.Record(37, {NullPen});
    e.Record(43, {10, 10, 50, 40});  // EMR_RECTANGLE

    e.Record(38, {2, 0, 3, 0, Ref(Blue)});  // EMR_CREATEPEN, 3 units wide
    e.Record(37, {2});
    TBytes line;
    line.I32s({60, 18, 100, 22}).U32(2).I16s({60, 20, 100, 20});
    e.Record(87, line.Data());  // EMR_POLYLINE16

    Brush(e, 3, Green);
    e.Record(37, {NullPen});
    e.Record(59, {});  // BEGINPATH
    e.Record(27, {110, 10});
    for (auto [x, y] : {std::pair{150, 10}, {150, 40}, {110, 40}})
        e.Record(54, {x, y});
    e.Record(61, {});                     // CLOSEFIGURE
    e.Record(60, {});                     // ENDPATH
    e.Record(62, {110, 10, 150, 40});     // FILLPATH

    e.Record(33, {});  // SAVEDC
    TBytes xform;
    xform.F32s({2, 0, 0, 2, 160, 10});
    e.Record(35, xform.Data());  // SETWORLDTRANSFORM
    Brush(e, 4, Magenta);
    e.Record(43, {0, 0, 10, 10});
    e.Record(34, {-1});  // RESTOREDC

    const QByteArray bits = DibBits24(2, {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFF00}});
    e.Record(81, StretchDibits(10, 50, 40, 40, DibInfo(2, 2), bits, 2, 2));

    e.Record(82, FontW(5, -20));
    e.Record(37, {5});
    e.Record(24, {0});  // text colour black
    e.Record(18, {1});  // transparent background
    e.Record(84, TextOutW(100, 60, "Hg"));
    return e.Finish();
}

std::unique_ptr<TGPMetafile> Meta(const QByteArray& bytes)
{
    TMemoryStream s;
    s.WriteBytes(bytes);
    s.SetPosition(0);
    return std::make_unique<TGPMetafile>(s);
}

// The metafile's bytes read as a bitmap, which plays them.
std::unique_ptr<TGPBitmap> Played(const QByteArray& bytes)
{
    TMemoryStream s;
    s.WriteBytes(bytes);
    s.SetPosition(0);
    return std::make_unique<TGPBitmap>(s);
}

struct TCanvas {
    TCanvas(int w, int h) : Bitmap(w, h, PixelFormat32bppARGB), Graphics(&Bitmap)
    {
        const TGPSolidBrush white(White);
        Graphics.FillRectangle(&white, 0, 0, float(w), float(h));
    }
    ARGB At(double x, double y)
    {
        ARGB c = 0;
        Bitmap.GetPixel(int(x), int(y), c);
        return c;
    }
    TGPBitmap Bitmap;
    TGPGraphics Graphics;
};

struct TProbe {
    double X, Y;
    ARGB Color;
};

// Where the scene's colours lie in its own pixels.
const std::vector<TProbe> SceneProbes = {
    {30, 25, Red},     {80, 20, Blue},   {80, 23, White},  {130, 25, Green},  {170, 20, Magenta},
    {185, 20, White},  {20, 60, Red},    {40, 60, Green},  {20, 80, Blue},    {40, 80, Yellow},
    {5, 5, White},
};

// Black pixels of the text line.
QRect TextInk(TGPBitmap& bitmap, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            if ((c & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

}  // namespace

TEST(MetafilePlayTest, EmfRecordsDrawWhereTheirGeometryPutsThem)
{
    const auto meta = Meta(SceneEmf());
    ASSERT_EQ(meta->GetLastStatus(), Ok);
    ASSERT_EQ(meta->GetWidth(), 200u);
    TCanvas canvas(200, 100);
    ASSERT_EQ(canvas.Graphics.DrawImage(meta.get(), TGPRectF{0, 0, 200, 100}), Ok);
    for (const TProbe& p : SceneProbes)
        EXPECT_EQ(canvas.At(p.X, p.Y), p.Color) << p.X << "," << p.Y;
    // The polyline is 3 units wide: rows 19 to 21.
    EXPECT_EQ(canvas.At(80, 19), Blue);
    EXPECT_EQ(canvas.At(80, 21), Blue);

    const QRect ink = TextInk(canvas.Bitmap, QRect(60, 45, 140, 55));
    EXPECT_GT(ink.width() * ink.height(), 100);
    EXPECT_TRUE(QRect(98, 58, 50, 30).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                      << ink.height();
}

TEST(MetafilePlayTest, PlaceableWmfReusesTheLowestFreeObjectSlot)
{
    TWmf w;
    w.Record(0x020B, {0, 0});      // window origin
    w.Record(0x020C, {100, 200});  // window extent (y, x)
    auto brush = [&](uint32_t argb) {
        TBytes p;
        p.U16(0).U32(uint32_t(Ref(argb))).U16(0);
        w.Record(0x02FC, p.Data());  // CREATEBRUSHINDIRECT
    };
    brush(Red);                   // slot 0
    brush(Green);                 // slot 1
    w.Record(0x02FA, {5, 0, 0, 0, 0});  // null pen, slot 2
    w.Record(0x01F0, {1});        // delete slot 1
    brush(Blue);                  // takes slot 1
    w.Record(0x012D, {1});
    w.Record(0x012D, {2});
    w.Record(0x041B, {40, 50, 10, 10});  // rectangle: bottom, right, top, left
    w.Record(0x012D, {0});
    w.Record(0x0418, {90, 50, 60, 10});  // ellipse (10,60)-(50,90)
    brush(Cyan);                  // slot 3
    w.Record(0x012D, {3});
    w.Record(0x0324, {3, 100, 10, 180, 10, 140, 90});  // triangle
    const auto meta = Meta(w.Finish(true, 200, 100, 96, 4));
    ASSERT_EQ(meta->GetLastStatus(), Ok);
    TCanvas canvas(200, 100);
    ASSERT_EQ(canvas.Graphics.DrawImage(meta.get(), TGPRectF{0, 0, 200, 100}), Ok);
    EXPECT_EQ(canvas.At(30, 25), Blue);
    EXPECT_EQ(canvas.At(30, 75), Red);
    EXPECT_EQ(canvas.At(12, 62), White) << "outside the ellipse, inside its box";
    EXPECT_EQ(canvas.At(140, 40), Cyan);
    EXPECT_EQ(canvas.At(105, 80), White);
}

TEST(MetafilePlayTest, DualEmfPlusDrawsItsOwnRecordsAndGdiOnlyAfterGetDC)
{
    TEmf e;
    e.Plus(PlusHeader(true));
    // A green fill in EMF+, with its GDI fallback in red after it.
    TBytes fill;
    fill.U32(Green).U32(1).F32s({0, 0, 200, 60});
    e.Plus(PlusRecord(0x400A, 0x8000, fill.Data()));
    Brush(e, 1, Red);
    e.Record(43, {0, 0, 200, 60});

    // A blue pen 4 units wide, split over two continued object records.
    TBytes pen;
    pen.U32(0xDBC01002).U32(0).U32(0).U32(0).F32(4);
    pen.U32(0xDBC01002).U32(0).U32(Blue);
    const QByteArray penData = pen.Data();
    for (int part = 0; part < 2; ++part) {
        TBytes chunk;
        chunk.U32(uint32_t(penData.size())).Append(penData.mid(part * 16, part == 0 ? 16 : -1));
        e.Plus(PlusRecord(0x4008, uint16_t(0x8000 | (2 << 8) | 0), chunk.Data()));
    }
    TBytes lines;
    lines.U32(2).F32s({10, 80, 190, 80});
    e.Plus(PlusRecord(0x400D, 0, lines.Data()));

    // After GetDC the GDI records draw.
    e.Plus(PlusRecord(0x4004, 0, {}));
    Brush(e, 2, Magenta);
    e.Record(37, {NullPen});
    e.Record(43, {180, 90, 200, 100});
    e.Plus(PlusRecord(0x4002, 0, {}));
    const auto meta = Meta(e.Finish());
    MetafileHeader header;
    ASSERT_EQ(meta->GetMetafileHeader(header), Ok);
    ASSERT_EQ(header.Type, MetafileTypeEmfPlusDual);
    TCanvas canvas(200, 100);
    ASSERT_EQ(canvas.Graphics.DrawImage(meta.get(), TGPRectF{0, 0, 200, 100}), Ok);
    EXPECT_EQ(canvas.At(100, 30), Green);
    EXPECT_EQ(canvas.At(100, 79), Blue);
    EXPECT_EQ(canvas.At(100, 81), Blue);
    EXPECT_EQ(canvas.At(100, 84), White);
    EXPECT_EQ(canvas.At(190, 95), Magenta);
}

TEST(MetafilePlayTest, DrawingFollowsTheWorldTransformAndMirroring)
{
    const auto meta = Meta(SceneEmf());
    TCanvas canvas(200, 200);
    TGPGraphics& g = canvas.Graphics;
    g.TranslateTransform(100, 100);
    g.RotateTransform(90);
    // Halved, mirrored by a negative width, centred on the origin.
    ASSERT_EQ(g.DrawImage(meta.get(), TGPRectF{50, -25, -100, 50}), Ok);
    QTransform map = QTransform::fromScale(-0.5, 0.5) * QTransform::fromTranslate(50, -25);
    QTransform turn;
    turn.rotate(90);
    map = map * turn * QTransform::fromTranslate(100, 100);
    for (const TProbe& p : {TProbe{30, 25, Red}, TProbe{130, 25, Green}, TProbe{170, 20, Magenta},
                            TProbe{20, 60, Red}, TProbe{40, 80, Yellow}}) {
        const QPointF at = map.map(QPointF(p.X, p.Y));
        EXPECT_EQ(canvas.At(at.x(), at.y()), p.Color) << p.X << "," << p.Y << " -> " << at.x() << "," << at.y();
    }
    EXPECT_EQ(canvas.At(20, 20), White);
}

TEST(MetafilePlayTest, BitmapsOfMetafilesArePlayedAtTheirOwnSize)
{
    TMemoryStream s;
    s.WriteBytes(SceneEmf());
    s.SetPosition(0);
    TGPBitmap bitmap(s);
    ASSERT_EQ(bitmap.GetLastStatus(), Ok);
    EXPECT_EQ(bitmap.GetType(), ImageTypeBitmap);
    EXPECT_EQ(bitmap.GetWidth(), 200u);
    EXPECT_EQ(bitmap.GetHeight(), 100u);
    EXPECT_FLOAT_EQ(bitmap.GetHorizontalResolution(), 254);
    for (const TProbe& p : SceneProbes) {
        ARGB c = 0;
        bitmap.GetPixel(int(p.X), int(p.Y), c);
        EXPECT_EQ(c, p.Color == White ? 0u : p.Color) << p.X << "," << p.Y << ": unpainted pixels stay clear";
    }

    TGUID png;
    ASSERT_TRUE(FindEncoderClsid("image/png", png));
    s.SetPosition(0);
    TGPImage image(s);
    TMemoryStream out;
    ASSERT_EQ(image.Save(out, png), Ok);
    out.SetPosition(0);
    TGPBitmap back(out);
    ASSERT_EQ(back.GetWidth(), 200u);
    ARGB c = 0;
    back.GetPixel(130, 25, c);
    EXPECT_EQ(c, Green);
    const auto thumb = image.GetThumbnailImage(20, 10);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetWidth(), 20u);
}

TEST(MetafilePlayTest, AnA4PageIsPlayedAndSavedAtItsOwnSize)
{
    // 210 x 297 mm on the builder's reference device of 254 dpi.
    TEmf e(21000, 29700);
    Brush(e, 1, Red);
    e.Record(37, {NullPen});
    e.Record(43, {1000, 1400, 1100, 1500});  // EMR_RECTANGLE
    TMemoryStream s;
    s.WriteBytes(e.Finish());
    s.SetPosition(0);
    TGPImage page(s);
    ASSERT_EQ(page.GetLastStatus(), Ok);
    EXPECT_EQ(page.GetWidth(), 2100u);
    EXPECT_EQ(page.GetHeight(), 2970u);

    TGUID bmp;
    ASSERT_TRUE(FindEncoderClsid("image/bmp", bmp));
    TMemoryStream out;
    ASSERT_EQ(page.Save(out, bmp), Ok);
    out.SetPosition(0);
    TGPBitmap back(out);
    ASSERT_EQ(back.GetLastStatus(), Ok);
    EXPECT_EQ(back.GetWidth(), 2100u);
    EXPECT_EQ(back.GetHeight(), 2970u);
    ARGB c = 0;
    back.GetPixel(1050, 1450, c);
    EXPECT_EQ(c | 0xFF000000u, Red);
}

TEST(MetafilePlayTest, HeadersMakingHugeBitmapsAreRefusedBeforeAnythingIsPlayed)
{
    TGUID png;
    ASSERT_TRUE(FindEncoderClsid("image/png", png));
    for (const char* name : {"emf-huge-device-size.emf", "wmf-huge-placeable-box.wmf"}) {
        for (const QByteArray& bytes : zk::testing::ReproducerContents(name)) {
            SCOPED_TRACE(name);
            ASSERT_FALSE(bytes.isEmpty());
            TMemoryStream s;
            s.WriteBytes(bytes);
            s.SetPosition(0);
            TGPImage image(s);
            EXPECT_EQ(image.GetLastStatus(), UnknownImageFormat);
            EXPECT_NE(image.GetType(), ImageTypeMetafile);
            TMemoryStream out;
            EXPECT_NE(image.Save(out, png), Ok);
            EXPECT_EQ(out.Size(), 0);
            s.SetPosition(0);
            TGPBitmap bitmap(s);
            EXPECT_NE(bitmap.GetLastStatus(), Ok);
            EXPECT_EQ(bitmap.GetWidth(), 0u);
        }
    }
}

TEST(MetafilePlayTest, DamagedFilesEndInAnErrorWithoutHarm)
{
    const QByteArray scene = SceneEmf();
    MetafileHeader header;
    ASSERT_TRUE(ParseMetafileHeader(scene, header));
    TWmf w;
    w.Record(0x020C, {100, 200});
    w.Record(0x0324, {3, 10, 10, 180, 10, 100, 90});
    const QByteArray wmf = w.Finish(false, 0, 0, 0, 2);
    MetafileHeader wmfHeader;
    ASSERT_TRUE(ParseMetafileHeader(wmf, wmfHeader));

    TCanvas canvas(200, 100);
    const TGPPointF dest[3] = {{0, 0}, {200, 0}, {0, 100}};
    auto play = [&](const QByteArray& bytes, const MetafileHeader& h) {
        return PlayMetafile(canvas.Graphics, bytes, h, dest, TGPRectF{0, 0, float(h.Width), float(h.Height)});
    };
    // Every truncation, against the header of the whole file.
    for (const auto& [bytes, h] : {std::pair{scene, header}, std::pair{wmf, wmfHeader}}) {
        ASSERT_EQ(play(bytes, h), Ok);
        for (qsizetype n = 0; n < bytes.size(); ++n)
            EXPECT_EQ(play(bytes.left(n), h), GenericError) << n;
    }

    // Record sizes that cannot be, at every record.
    for (uint32_t bad : {0u, 4u, 6u, 0xFFFFFFF0u}) {
        qsizetype at = 88;
        while (at + 8 <= scene.size()) {
            QByteArray damaged = scene;
            const uint32_t size = *reinterpret_cast<const uint32_t*>(scene.constData() + at + 4);
            std::memcpy(damaged.data() + at + 4, &bad, 4);
            EXPECT_EQ(play(damaged, header), GenericError) << at << " size " << bad;
            at += size;
        }
    }

    // Counts past their record, an object index outside the table, a
    // bitmap claiming far more pixels than it holds.
    auto single = [&](uint32_t type, const QByteArray& params) {
        TEmf e;
        e.Record(type, params);
        return e.Finish();
    };
    TBytes polyline;
    polyline.I32s({0, 0, 10, 10}).U32(0x40000000).I16s({1, 1, 5, 5});
    TBytes polyPolygon;
    polyPolygon.I32s({0, 0, 10, 10}).U32(2).U32(0x80000001u).U32(2).U32(0x7FFFFFFF).I16s({1, 1, 5, 5});
    TBytes select;
    select.U32(0xFFFF);
    QByteArray longText = TextOutW(10, 10, "ab");
    const uint32_t many = 0x7FFFFFFF;
    std::memcpy(longText.data() + 44 - 8, &many, 4);
    const QByteArray huge = StretchDibits(0, 0, 10, 10, DibInfo(30000, 30000), QByteArray(16, '\0'), 30000, 30000);
    const QByteArray cases[] = {single(87, polyline.Data()), single(91, polyPolygon.Data()),
                                single(37, select.Data()),   single(40, select.Data()),
                                single(84, longText),        single(81, huge)};
    for (const QByteArray& bytes : cases) {
        MetafileHeader h;
        ASSERT_TRUE(ParseMetafileHeader(bytes, h));
        EXPECT_EQ(play(bytes, h), GenericError) << &bytes - cases;
    }
    // What came before a damaged record stays drawn.
    EXPECT_EQ(canvas.At(30, 25), Red);
}

TEST(MetafilePlayTest, EmfPlusObjectsClipsAndTransforms)
{
    TEmf e;
    e.Plus(PlusHeader(false));
    // Path object 1: the rectangle (120, 10)-(190, 50).
    TBytes path;
    path.U32(0xDBC01002).U32(4).U32(0).F32s({120, 10, 190, 10, 190, 50, 120, 50}).U8(0).U8(1).U8(1).U8(0x81);
    e.Plus(PlusRecord(0x4008, uint16_t((3 << 8) | 1), path.Data()));
    // Brush object 2: solid blue.
    TBytes brush;
    brush.U32(0xDBC01002).U32(0).U32(Blue);
    e.Plus(PlusRecord(0x4008, uint16_t((1 << 8) | 2), brush.Data()));
    TBytes fillPath;
    fillPath.U32(2);
    e.Plus(PlusRecord(0x4014, 1, fillPath.Data()));
    // Red over everything, clipped to the left quarter.
    TBytes clip;
    clip.F32s({0, 0, 50, 100});
    e.Plus(PlusRecord(0x4032, 0, clip.Data()));
    TBytes red;
    red.U32(Red).U32(1).F32s({0, 0, 200, 100});
    e.Plus(PlusRecord(0x400A, 0x8000, red.Data()));
    e.Plus(PlusRecord(0x4031, 0, {}));
    // Saved state: translated and in millimetres (10 pixels each at 254 dpi).
    TBytes save;
    save.U32(7);
    e.Plus(PlusRecord(0x4025, 0, save.Data()));
    TBytes page;
    page.F32(1);
    e.Plus(PlusRecord(0x4030, UnitMillimeter, page.Data()));
    TBytes move;
    move.F32s({6, 6});
    e.Plus(PlusRecord(0x402D, 0, move.Data()));
    TBytes green;
    green.U32(Green).U32(1).F32s({0, 0, 2, 2});
    e.Plus(PlusRecord(0x400A, 0x8000, green.Data()));
    e.Plus(PlusRecord(0x4026, 0, save.Data()));
    e.Plus(PlusRecord(0x400A, 0x8000, [] {
        TBytes b;
        b.U32(Yellow).U32(1).F32s({100, 90, 10, 10});
        return b.Data();
    }()));
    // An EMF+-only file never plays its GDI records, not even after GetDC.
    e.Plus(PlusRecord(0x4004, 0, {}));
    Brush(e, 1, Magenta);
    e.Record(43, {0, 0, 200, 100});
    e.Plus(PlusRecord(0x4002, 0, {}));

    const auto meta = Meta(e.Finish());
    TCanvas canvas(200, 100);
    ASSERT_EQ(canvas.Graphics.DrawImage(meta.get(), TGPRectF{0, 0, 200, 100}), Ok);
    EXPECT_EQ(canvas.At(150, 30), Blue);
    EXPECT_EQ(canvas.At(195, 30), White);
    EXPECT_EQ(canvas.At(25, 50), Red);
    EXPECT_EQ(canvas.At(55, 50), White);
    EXPECT_EQ(canvas.At(70, 70), Green) << "(6, 6)-(8, 8) mm";
    EXPECT_EQ(canvas.At(85, 70), White);
    EXPECT_EQ(canvas.At(105, 95), Yellow) << "the restored state draws in pixels again";
}

TEST(MetafilePlayTest, StateRecordsOutsideTheirEnumerationsAreSkipped)
{
    // Each EMF+ state record with its mode one past the last the graphics
    // knows, and far beyond; the fill after it still draws.
    struct TCase {
        const char* Name;
        uint16_t Type;
        uint16_t Last;
        uint16_t Shift;
    };
    const TCase cases[] = {
        {"smoothing", 0x401E, SmoothingModeAntiAlias8x8, 1},
        {"text rendering", 0x401F, TextRenderingHintClearTypeGridFit, 0},
        {"interpolation", 0x4021, InterpolationModeHighQualityBicubic, 0},
        {"pixel offset", 0x4022, PixelOffsetModeHalf, 0},
        {"compositing", 0x4023, CompositingModeSourceCopy, 0},
        {"compositing quality", 0x4024, CompositingQualityAssumeLinear, 0},
    };
    auto play = [](uint16_t type, uint16_t flags) {
        TEmf e;
        e.Plus(PlusHeader(false));
        e.Plus(PlusRecord(type, flags, {}));
        TBytes fill;
        fill.U32(Green).U32(1).F32s({0, 0, 200, 100});
        e.Plus(PlusRecord(0x400A, 0x8000, fill.Data()));
        e.Plus(PlusRecord(0x4002, 0, {}));
        const auto meta = Meta(e.Finish());
        TCanvas canvas(200, 100);
        const Status status = canvas.Graphics.DrawImage(meta.get(), TGPRectF{0, 0, 200, 100});
        return std::pair{status, canvas.At(100, 50)};
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const uint16_t mode : {uint16_t(c.Last + 1), uint16_t(67), uint16_t(0x7F)}) {
            SCOPED_TRACE(mode);
            const auto [status, pixel] = play(c.Type, uint16_t(mode << c.Shift));
            EXPECT_EQ(status, GenericError);
            EXPECT_EQ(pixel, Green);
        }
        const auto [status, pixel] = play(c.Type, uint16_t(c.Last << c.Shift));
        EXPECT_EQ(status, Ok);
        EXPECT_EQ(pixel, Green);
    }
}

TEST(MetafilePlayTest, DrawingRecordsBeyondTheTargetsReachAreSkipped)
{
    // A blue shape over the whole frame, its coordinates stretched to far
    // beyond 2^23 pixels of the 40 x 28 target; the red square drawn after
    // it still lands.
    struct TCase {
        const char* Name;
        std::function<void(TEmf&, int32_t)> Draw;  // the far coordinate, or a near one
        bool Plus = false;
    };
    const TCase cases[] = {
        {"ellipse", [](TEmf& e, int32_t far) { e.Record(42, {-far, -far, far, far}); }},
        {"rectangle", [](TEmf& e, int32_t far) { e.Record(43, {-far, -far, far, far}); }},
        {"polygon",
         [](TEmf& e, int32_t far) {
             TBytes p;
             p.I32s({0, 0, 0, 0}).U32(3).I32s({-far, -far, far, -far, 0, far});
             e.Record(3, p.Data());
         }},
        {"path",
         [](TEmf& e, int32_t far) {
             e.Record(59, {});
             e.Record(27, {-far, -far});
             e.Record(54, {far, -far});
             e.Record(54, {far, far});
             e.Record(54, {-far, far});
             e.Record(60, {});
             e.Record(62, {0, 0, 0, 0});
         }},
        {"world transform",
         [](TEmf& e, int32_t far) {
             TBytes xform;
             const float scale = far == 1000000000 ? 1e7f : 1;
             xform.F32s({scale, 0, 0, scale, 0, 0});
             e.Record(35, xform.Data());
             e.Record(43, {-1000, -1000, 1000, 1000});
             e.Record(35, QByteArray(TBytes().F32s({1, 0, 0, 1, 0, 0}).Data()));
         }},
        {"EMF+ ellipse",
         [](TEmf& e, int32_t far) {
             TBytes fill;
             fill.U32(Blue).F32s({-float(far), -float(far), 2 * float(far), 2 * float(far)});
             e.Plus(PlusRecord(0x400E, 0x8000, fill.Data()));
             e.Plus(PlusRecord(0x4004, 0, {}));  // the GDI records after it draw
         },
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const int32_t far : {1000000000, 1000}) {
            SCOPED_TRACE(far);
            TEmf e;
            if (c.Plus)
                e.Plus(PlusHeader(true));
            Brush(e, 1, Blue);
            c.Draw(e, far);
            Brush(e, 2, Red);
            e.Record(37, {NullPen});
            e.Record(43, {0, 0, 50, 50});
            const auto meta = Meta(e.Finish());
            TCanvas canvas(40, 28);
            const Status status = canvas.Graphics.DrawImage(meta.get(), TGPRectF{0, 0, 40, 28});
            EXPECT_EQ(canvas.At(5, 5), Red);
            if (far == 1000) {
                EXPECT_EQ(status, Ok);
                EXPECT_EQ(canvas.At(30, 20), Blue);
            } else {
                EXPECT_EQ(status, GenericError);
                EXPECT_EQ(canvas.At(30, 20), White);
            }
        }
    }
}

TEST(MetafilePlayTest, ADottedEllipseMillionsOfUnitsTallIsStrokedOnlyWhereItsGeometryLies)
{
    // An ellipse 60 units wide and 16,777,266 tall (from (60, 10)), its pen
    // dotted and 3 units wide, played so that the frame (200 x 100 pixels of
    // the reference device) lands on the sliver (1, 1), (9, 3), (2, 1) of a
    // 48 x 48 picture: x' = 1 + 0.04x + 0.01y, y' = 1 + 0.01x. The sliver
    // holds two pixel centres, (3.5, 1.5) and (7.5, 2.5); nothing is drawn
    // outside it. The pen is a hairline there, and the ellipse folds into a
    // U of two arms 83,900 pixels long, its turn at (4.7, 1.9): a corner of
    // the flattened outline, whose miter, cut five pixels from it, reaches
    // back over (3.5, 1.5). (7.5, 2.5) lies 1.2 pixels beside the U. Dotted,
    // the U would be 84,000 dashes, more than a widening makes: it is
    // stroked solid. The last record claims more bytes than the file holds.
    for (const QByteArray& bytes : zk::testing::ReproducerContents("emf-dotted-ellipse.emf")) {
        ASSERT_EQ(bytes.size(), 596);
        MetafileHeader header;
        ASSERT_TRUE(ParseMetafileHeader(bytes, header));
        const TGPRectF frame{float(header.X), float(header.Y), float(header.Width), float(header.Height)};
        EXPECT_EQ(frame, (TGPRectF{0, 0, 200, 100}));
        TCanvas canvas(48, 48);
        const TGPPointF dest[3] = {{1, 1}, {9, 3}, {2, 1}};
        EXPECT_EQ(PlayMetafile(canvas.Graphics, bytes, header, dest, frame), GenericError);
        std::vector<std::pair<int, int>> inked;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (canvas.At(x, y) != White)
                    inked.emplace_back(x, y);
        EXPECT_EQ(inked, (std::vector<std::pair<int, int>>{{3, 1}}));
        EXPECT_EQ(canvas.At(3, 1), Blue);
    }
}

TEST(MetafilePictureTest, FramesBeyondTenMetresAreTheReadError)
{
    // The frame of an EMF in hundredths of a millimetre; the placeable
    // WMF's in units of its own, here one an inch.
    auto emf = [](int32_t right, int32_t bottom) {
        TEmf e(right, bottom);
        Brush(e, 1, Red);
        e.Record(43, {0, 0, 50, 50});
        return e.Finish();
    };
    auto wmf = [](int16_t right, int16_t bottom) {
        TWmf w;
        w.Record(0x041B, {10, 10, 0, 0});
        return w.Finish(true, right, bottom, 1, 1);
    };
    const std::pair<const char*, QByteArray> damaged[] = {
        {"EMF 141 m wide", emf(14160640, 1000)},
        {"EMF 10 m and a hundredth of a millimetre wide", emf(1000001, 1000)},
        {"EMF 10 m and a hundredth of a millimetre high", emf(1000, 1000001)},
        {"EMF frame as far as it goes", emf(INT32_MAX, INT32_MAX)},
        {"placeable WMF 394 inches wide", wmf(394, 10)},
        {"placeable WMF 394 inches high", wmf(10, 394)},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        MetafileHeader header;
        EXPECT_FALSE(ParseMetafileHeader(bytes, header));
        const auto image = Meta(bytes);
        EXPECT_EQ(image->GetLastStatus(), UnknownImageFormat);
        EXPECT_EQ(image->GetWidth(), 0u);
        const auto bitmap = Played(bytes);
        EXPECT_NE(bitmap->GetLastStatus(), Ok);
        EXPECT_EQ(bitmap->GetWidth(), 0u);
    }
    // 10 m exactly: 100000 pixels of the 254 dpi reference device.
    const auto wide = Meta(emf(1000000, 1000));
    ASSERT_EQ(wide->GetLastStatus(), Ok);
    EXPECT_EQ(wide->GetWidth(), 100000u);
    EXPECT_EQ(wide->GetHeight(), 100u);
    const auto inches = Meta(wmf(393, 10));
    ASSERT_EQ(inches->GetLastStatus(), Ok);
    EXPECT_EQ(inches->GetWidth(), 393u);
}

TEST(MetafilePictureTest, ThumbnailsArePlayedAtTheThumbnailsSize)
{
    // 10 m by 50 cm: the frame's 100000 x 5000 pixels are more than a
    // picture may have, so its picture is smaller; the thumbnail takes its
    // own 20 x 10. Red covers the left half of the frame.
    TEmf e(1000000, 50000);
    Brush(e, 1, Red);
    e.Record(37, {NullPen});
    e.Record(43, {0, 0, 50000, 5000});
    const auto image = Meta(e.Finish());
    ASSERT_EQ(image->GetLastStatus(), Ok);
    ASSERT_LT(image->GetWidth(), 100000u);
    EXPECT_NEAR(double(image->GetWidth()) / image->GetHeight(), 20, 20.0 / image->GetHeight());
    const auto thumb = image->GetThumbnailImage(20, 10);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetWidth(), 20u);
    EXPECT_EQ(thumb->GetHeight(), 10u);
    auto& pixels = static_cast<TGPBitmap&>(*thumb);
    ARGB c = 0;
    pixels.GetPixel(4, 5, c);
    EXPECT_EQ(c, Red);
    pixels.GetPixel(15, 5, c);
    EXPECT_EQ(c, 0u) << "unpainted pixels stay clear";
}

TEST(MetafilePictureTest, FramesBeyondThePictureBoundMakeASmallerPictureOfTheWholeFrame)
{
    // 10 m by 5 m: 100000 x 50000 pixels of the 254 dpi reference device,
    // 287 times the bound. Red covers the frame's upper right quarter.
    TEmf e(1000000, 500000);
    Brush(e, 1, Red);
    e.Record(37, {NullPen});
    e.Record(43, {50000, 0, 100000, 25000});
    const auto image = Meta(e.Finish());
    ASSERT_EQ(image->GetLastStatus(), Ok);
    const uint32_t w = image->GetWidth(), h = image->GetHeight();
    EXPECT_LE(int64_t(w) * h, MaxMetafilePixels);
    EXPECT_GT(int64_t(w) * h, MaxMetafilePixels * 99 / 100);
    EXPECT_NEAR(double(w) / h, 2, 2.0 / h);
    // The same size on paper: the picture's resolution is lower by as much.
    EXPECT_NEAR(w / image->GetHorizontalResolution() * 25.4, 10000, 1);
    EXPECT_NEAR(h / image->GetVerticalResolution() * 25.4, 5000, 1);
    TGPRectF bounds;
    Unit unit = UnitWorld;
    ASSERT_EQ(image->GetBounds(bounds, unit), Ok);
    EXPECT_EQ(bounds.Width, float(w));
    EXPECT_EQ(bounds.Height, float(h));

    // Drawn by its size, the whole frame lands on the destination; a part
    // given in the picture's pixels is that part of the frame.
    TCanvas whole(200, 100);
    ASSERT_EQ(whole.Graphics.DrawImage(image.get(), TGPRectF{0, 0, 200, 100}), Ok);
    EXPECT_EQ(whole.At(150, 25), Red);
    EXPECT_EQ(whole.At(50, 25), White);
    EXPECT_EQ(whole.At(150, 75), White);
    TCanvas quarter(20, 10);
    ASSERT_EQ(quarter.Graphics.DrawImage(image.get(), TGPRectF{0, 0, 20, 10}, float(w / 2), 0, float(w / 2),
                                         float(h / 2), UnitPixel),
              Ok);
    EXPECT_EQ(quarter.At(1, 1), Red);
    EXPECT_EQ(quarter.At(18, 8), Red);
}

TEST(MetafilePictureTest, AnA4FrameOfAFinerDeviceIsPlayedAt300Dpi)
{
    // A4 upright on a device of 4724 pixels in 100 mm (1200 dpi): 9920 x
    // 14030 device pixels, red in the lower right quarter.
    TEmf e(21000, 29700);
    e.Device(4724);
    Brush(e, 1, Red);
    e.Record(37, {NullPen});
    e.Record(43, {4960, 7015, 9920, 14030});
    const auto played = Played(e.Finish());
    ASSERT_EQ(played->GetLastStatus(), Ok);
    EXPECT_EQ(played->GetWidth(), 2480u);
    EXPECT_EQ(played->GetHeight(), 3508u);
    EXPECT_NEAR(played->GetHorizontalResolution(), 300, 0.1);
    EXPECT_NEAR(played->GetVerticalResolution(), 300, 0.1);
    ARGB c = 0;
    played->GetPixel(1300, 1800, c);
    EXPECT_EQ(c, Red);
    played->GetPixel(1180, 1800, c);
    EXPECT_EQ(c >> 24, 0u);
    played->GetPixel(1300, 1700, c);
    EXPECT_EQ(c >> 24, 0u);
}

TEST(MetafilePictureTest, AFiveMetreFrameIsPlayedAndSavedWithinTheBound)
{
    const QList<QByteArray> copies = zk::testing::ReproducerContents("emf-five-metre-frame.emf");
    for (const QByteArray& bytes : copies) {
        ASSERT_EQ(bytes.size(), 254);
        // The frame: 5293.68 x 2618.88 mm at 100 x 110.6 dpi.
        MetafileHeader header;
        ASSERT_TRUE(ParseMetafileHeader(bytes, header));
        EXPECT_GT(int64_t(header.Width) * header.Height, MaxPicturePixels);
        const auto image = Meta(bytes);
        ASSERT_EQ(image->GetLastStatus(), Ok);
        const uint32_t w = image->GetWidth(), h = image->GetHeight();
        EXPECT_LE(int64_t(w) * h, MaxMetafilePixels);
        EXPECT_NEAR(double(w) / h, double(header.Width) / header.Height, 2.0 * header.Width / header.Height / h);
    }
    // Played into a bitmap and saved as a picture, once: the copies are the
    // same bytes, and a picture at the bound is some 17 megapixels.
    TMemoryStream file;
    file.WriteBytes(copies.first());
    file.SetPosition(0);
    const TGPBitmap played(file);
    const auto image = Meta(copies.first());
    EXPECT_EQ(played.GetWidth(), image->GetWidth());
    EXPECT_EQ(played.GetHeight(), image->GetHeight());
    TGUID bmp;
    ASSERT_TRUE(FindEncoderClsid("image/bmp", bmp));
    TMemoryStream out;
    ASSERT_EQ(image->Save(out, bmp), Ok);
    const QByteArray& saved = out.Bytes();
    ASSERT_GE(saved.size(), 26);
    EXPECT_EQ(qFromLittleEndian<qint32>(saved.constData() + 18), qint32(image->GetWidth()));
    EXPECT_EQ(std::abs(qFromLittleEndian<qint32>(saved.constData() + 22)), qint32(image->GetHeight()));
}
