/*
 * Keeps the order in which the pickers list the forms and one lazily drawn picture for each form.
 * ExpandRuns flattens DisplayRuns into ClipFormDisplayOrder while the program initialises. The
 * first Bitmap request runs FillBitmaps, which draws every form in turn on one reused shape
 * through CreateBitmap. FillClipForms passes that order to a callback, dropping form 0 unless a
 * user form is assigned. The program-wide instance exists only between InitPolygonBitmaps and
 * DonePolygonBitmaps; before Init or after Done, PolygonBitmaps returns null.
 */
#include "shapes/shape_thumbnails.h"

#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "shapes/ext_polygons.h"

#include <QPainter>

namespace {

struct TRun {
    // First and Last are both included: {92, 107} adds 16 forms.
    uint16_t First;
    uint16_t Last;
};

// The picker order as runs of consecutive form numbers: the user form, the
// rectangles and rounded rectangles, the rectangles with rounded or arched
// sides, the rhombus and polygons, the eggs, and so on.
constexpr TRun DisplayRuns[] = {
    {0, 11},    {92, 107},  {12, 21},   {204, 215}, {22, 91},   {405, 411}, {425, 432}, {108, 112}, {359, 359},
    {236, 236}, {255, 255}, {392, 399}, {113, 128}, {318, 334}, {413, 413}, {129, 158}, {171, 174}, {237, 252},
    {309, 316}, {159, 162}, {200, 203}, {306, 306}, {166, 168}, {317, 317}, {164, 165}, {378, 378}, {307, 308},
    {170, 170}, {335, 338}, {414, 421}, {176, 176}, {221, 221}, {169, 169}, {175, 175}, {163, 163}, {177, 190},
    {382, 391}, {194, 195}, {229, 229}, {193, 193}, {197, 197}, {230, 230}, {220, 220}, {422, 422}, {198, 199},
    {196, 196}, {218, 219}, {222, 223}, {228, 228}, {224, 225}, {261, 261}, {379, 381}, {226, 227}, {258, 259},
    {233, 235}, {438, 438}, {231, 232}, {304, 305}, {253, 254}, {256, 257}, {260, 260}, {262, 268}, {303, 303},
    {269, 271}, {191, 192}, {272, 302}, {424, 424}, {339, 342}, {404, 404}, {343, 343}, {345, 347}, {344, 344},
    {348, 348}, {352, 352}, {349, 351}, {353, 356}, {360, 361}, {423, 423}, {436, 437}, {357, 358}, {433, 435},
    {216, 217}, {400, 403}, {412, 412}, {362, 377},
};

constexpr std::array<uint16_t, esfMaxForm> ExpandRuns()
{
    std::array<uint16_t, esfMaxForm> order{};
    // Entries are written one after another, run by run. A slot past the runs' total length keeps
    // the 0 it was given by the value initialisation.
    size_t n = 0;
    for (const TRun& run : DisplayRuns)
        for (int form = run.First; form <= run.Last; ++form)
            order[n++] = uint16_t(form);
    return order;
}

std::unique_ptr<TGPPolygonBitmaps> TheBitmaps;

}  // namespace

const std::array<uint16_t, esfMaxForm> ClipFormDisplayOrder = ExpandRuns();

std::unique_ptr<TGPBitmap> TGPExtPolygons::CreateBitmap(int BmpWidth, int BmpHeight, const TGPBrush& Brush) const
{
    // Each picture is a 32-bit ARGB bitmap of the requested size.
    auto bitmap = std::make_unique<TGPBitmap>(BmpWidth, BmpHeight, PixelFormat32bppARGB);
    TGPGraphicsPath fillPath(FillModeAlternate);
    GetBitmapPath(fillPath, BmpWidth, BmpHeight);
    TGPGraphics graphics(bitmap.get());
    graphics.SetPageUnit(UnitPixel);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    // An opaque white background is drawn first, and the anti-aliased fill is painted over it.
    graphics.Clear(0xFFFFFFFF);
    graphics.FillPath(&Brush, &fillPath);
    return bitmap;
}

TGPPolygonBitmaps::TGPPolygonBitmaps() = default;

TGPPolygonBitmaps::~TGPPolygonBitmaps() = default;

void TGPPolygonBitmaps::FillBitmaps() const
{
    // A fresh shape, so the parametric forms show their default adjustment;
    // the forms are drawn in turn on the one shape.
    TGPExtPolygons shape;
    const TGPSolidBrush brush(ThumbnailFillColor);
    FBitmaps.reserve(esfMaxForm - 1);
    for (int form = 1; form < esfMaxForm; ++form) {
        // Clear comes before Add, so each picture holds only the current form.
        shape.Clear();
        shape.Add(TGPExtShapeForm(form));
        // Form f goes into slot f - 1, which is the index that Bitmap reads.
        FBitmaps.push_back(shape.CreateBitmap(FBmpWidth, FBmpHeight, brush));
    }
}

const TGPBitmap* TGPPolygonBitmaps::Bitmap(int ClipForm) const
{
    // Form 0, the user form, and anything above Count() give null. The test comes before the fill,
    // so a bad number never starts the drawing.
    if (ClipForm < 1 || ClipForm > Count())
        return nullptr;
    // The first valid request draws all 438 pictures at once. FBitmaps is mutable so that this can
    // happen in a const method.
    if (FBitmaps.empty())
        FillBitmaps();
    return FBitmaps[size_t(ClipForm - 1)].get();
}

void TGPPolygonBitmaps::DrawClipForm(QPainter& Canvas, const QRect& OutRect, int ClipForm) const
{
    if (const TGPBitmap* bitmap = Bitmap(ClipForm))
        Canvas.drawImage(OutRect, bitmap->NativeImage());
}

void TGPPolygonBitmaps::FillClipForms(const TDrawBmpFillProc& FillProc) const
{
    if (!FillProc)
        return;
    // The order begins with the run {0, 11}, so skipping its first entry drops exactly the user
    // form.
    const size_t first = FUserClipForm ? 0 : 1;
    // The uint16_t form numbers are widened into the int array that the callback receives.
    TIntegerDynArray values(ClipFormDisplayOrder.begin() + first, ClipFormDisplayOrder.end());
    FillProc(values);
}

TGPPolygonBitmaps* PolygonBitmaps()
{
    return TheBitmaps.get();
}

void InitPolygonBitmaps()
{
    TheBitmaps = std::make_unique<TGPPolygonBitmaps>();
}

void DonePolygonBitmaps()
{
    TheBitmaps.reset();
}
