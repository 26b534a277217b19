/*
 * Keeps pictures of one motif for each sub-pixel position of its centre and lays them onto the
 * device. Draw first calls Prepare, which checks that the graphics can take device pictures with
 * smoothing and an affine transform. Prepare also drops and resizes the pictures whenever the
 * transform's scale, rotation or shear changes. Draw then counts how many centres share each phase
 * and uses a picture only for phases that occur more than once. Picture renders the motif into a
 * premultiplied bitmap with the graphics' quality settings. Every centre whose picture cannot be
 * made or laid is painted in place.
 */
#include "decoration/motif_stamp.h"

#include "decoration/graphics_state_guard.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <cmath>

namespace {

// Pictures kept at most, and their largest side: a large motif comes few
// times onto a page, and its pictures cost more memory than they save.
constexpr size_t MostPictures = 256;
constexpr int LargestPicture = 512;

// Only the scale, rotation and shear part is compared. A change of translation moves where the
// pictures land but not what they show.
bool SameLinearPart(const QTransform& A, const QTransform& B)
{
    return A.m11() == B.m11() && A.m12() == B.m12() && A.m21() == B.m21() && A.m22() == B.m22();
}

// Pictures are used only when anti-aliasing is on.
bool Smoothed(SmoothingMode Mode)
{
    return Mode == SmoothingModeAntiAlias || Mode == SmoothingModeAntiAlias8x8 || Mode == SmoothingModeHighQuality;
}

}  // namespace

TMotifStamp::TMotifStamp(const TGPRectF& Bounds) : FBounds(Bounds) {}

TMotifStamp::~TMotifStamp() = default;

bool TMotifStamp::Prepare(const TMyGraphics& Graphics)
{
    const QTransform toDevice = Graphics.WorldToDevice();
    if (!Graphics.LaysDevicePictures() || !Smoothed(Graphics.GetSmoothingMode()) || !toDevice.isAffine())
        return false;
    // Pictures drawn under another linear part no longer match, so they are all discarded and the
    // size is worked out again.
    if (!FKept || !SameLinearPart(toDevice, FLinear)) {
        FPictures.clear();
        FKept = true;
        // The motif's bounds under the linear part only: a box around the centre's device
        // position.
        const QRectF box = QTransform(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0)
                               .mapRect(QRectF(FBounds.X, FBounds.Y, FBounds.Width, FBounds.Height));
        // Two pixels to spare on every side for the phase and the rim;
        // no picture for a motif too large (or of no finite size).
        FSize = QSize();
        if (std::abs(box.left()) < LargestPicture && std::abs(box.top()) < LargestPicture
            && box.width() < LargestPicture && box.height() < LargestPicture) {
            // For example, a box running from -10.3 to 9.6 across gives a corner x of floor(-10.3)
            // - 2 = -13 and a width of ceil(9.6) + 3 + 13 = 26.
            FCorner = QPoint(int(std::floor(box.left())) - 2, int(std::floor(box.top())) - 2);
            FSize = QSize(int(std::ceil(box.right())) + 3 - FCorner.x(), int(std::ceil(box.bottom())) + 3 - FCorner.y());
        }
    }
    // The full transform, translation included, is kept for PlaceOf; only its linear part decides
    // whether the pictures are reused.
    FLinear = toDevice;
    // A default QSize is invalid, so a motif that is too large makes Prepare fail.
    return FSize.isValid();
}

std::optional<TPixelPhase> TMotifStamp::PlaceOf(const TGPPointF& Center) const
{
    const QPointF at = FLinear.map(QPointF(Center.X, Center.Y));
    // A centre mapped 1e6 or more pixels away, or to NaN, fails this test and is painted in place.
    if (!(std::abs(at.x()) < 1e6) || !(std::abs(at.y()) < 1e6))
        return std::nullopt;
    return PixelPhase(at);
}

void TMotifStamp::Draw(TMyGraphics& Graphics, const std::vector<TGPPointF>& Centers,
                       const std::function<void(TMyGraphics&)>& Paint)
{
    // When Prepare fails, every place stays empty, so every centre is painted in place.
    std::vector<std::optional<TPixelPhase>> places(Centers.size());
    std::map<std::pair<int, int>, int> comes;
    if (Prepare(Graphics))
        for (size_t i = 0; i < Centers.size(); ++i)
            if ((places[i] = PlaceOf(Centers[i])))
                ++comes[places[i]->Phase];
    for (size_t i = 0; i < Centers.size(); ++i) {
        const std::optional<TPixelPhase>& place = places[i];
        // A place the clip cuts into is painted in place.
        if (place && comes[place->Phase] > 1)
            if (const TGPBitmap* picture = Picture(Graphics, place->Phase, Paint);
                picture && Graphics.DrawDevicePicture(picture->NativeImage(), place->Pixel + FCorner) == Ok)
                continue;
        // The guard restores the transform after each centre has been translated to and painted.
        const TGraphicsStateGuard guard(Graphics);
        Graphics.TranslateTransform(Centers[i].X, Centers[i].Y);
        Paint(Graphics);
    }
}

const TGPBitmap* TMotifStamp::Picture(const TMyGraphics& Graphics, const std::pair<int, int>& Phase,
                                      const std::function<void(TMyGraphics&)>& Paint)
{
    const auto found = FPictures.find(Phase);
    if (found != FPictures.end())
        return found->second.get();
    // Once 256 pictures exist, new phases are painted in place, while the pictures already made
    // are still used.
    if (FPictures.size() >= MostPictures)
        return nullptr;
    auto picture = std::make_unique<TGPBitmap>(FSize.width(), FSize.height(), PixelFormat32bppPARGB);
    if (picture->GetLastStatus() != Ok)
        return nullptr;
    {
        // The painter lives in its own block, so it is gone before the picture is stored and
        // handed out.
        TMyGraphics painter(picture.get());
        painter.SetSmoothingMode(Graphics.GetSmoothingMode());
        painter.SetPixelOffsetMode(Graphics.GetPixelOffsetMode());
        painter.SetInterpolationMode(Graphics.GetInterpolationMode());
        painter.SetCompositingQuality(Graphics.GetCompositingQuality());
        painter.SetPageUnit(UnitPixel);
        painter.SetPageScale(1);
        // The translation puts the centre at the phase's fraction of a pixel, offset by -FCorner
        // so that the box's corner becomes pixel (0, 0). With a corner of (-13, -13) and a phase
        // of zero, the centre sits at (13, 13).
        const TGPMatrix place(float(FLinear.m11()), float(FLinear.m12()), float(FLinear.m21()), float(FLinear.m22()),
                              float(double(Phase.first) / PixelPhaseSteps - FCorner.x()),
                              float(double(Phase.second) / PixelPhaseSteps - FCorner.y()));
        painter.SetTransform(&place);
        Paint(painter);
    }
    return FPictures.emplace(Phase, std::move(picture)).first->second.get();
}

// The union of the filled and the outlined bounds, grown by half the pen width on each side. If
// the outlined bounds cannot be found, only the filled bounds are grown.
TGPRectF MotifBounds(const TGPGraphicsPath& Path, const TGPPen* Pen)
{
    TGPRectF bounds;
    Path.GetBounds(bounds);
    if (!Pen)
        return bounds;
    TGPRectF outlined;
    if (Path.GetBounds(outlined, nullptr, Pen) == Ok)
        TGPRectF::Union(bounds, TGPRectF(bounds), outlined);
    const float spare = Pen->GetWidth() / 2;
    return {bounds.X - spare, bounds.Y - spare, bounds.Width + 2 * spare, bounds.Height + 2 * spare};
}
