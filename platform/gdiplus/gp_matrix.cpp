/*
 * Keeps a GDI+ style affine matrix as six floats and builds every operation by widening them to
 * double, multiplying with Product and narrowing back to float in Combine, so each step rounds
 * once to float. Calls that change the matrix report through SetStatus, which keeps the last
 * failure until GetLastStatus reads and clears it; GetElements and the point mappers return their
 * status without recording it.
 */
#include "platform/gdiplus/gp_matrix.h"

#include <QTransform>

#include <cmath>
#include <numbers>

TGPMatrix::TGPMatrix() : FM{1, 0, 0, 1, 0, 0} {}

TGPMatrix::TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy)
    : FM{m11, m12, m21, m22, dx, dy}
{
}

std::unique_ptr<TGPMatrix> TGPMatrix::Clone() const
{
    return std::make_unique<TGPMatrix>(*this);
}

Status TGPMatrix::GetElements(float* m) const
{
    if (!m)
        return InvalidParameter;
    std::copy(FM.begin(), FM.end(), m);
    return Ok;
}

Status TGPMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy)
{
    FM = {m11, m12, m21, m22, dx, dy};
    return SetStatus(Ok);
}

Status TGPMatrix::Reset()
{
    FM = {1, 0, 0, 1, 0, 0};
    return SetStatus(Ok);
}

// The matrix that applies `first` and then `then` to a point.
TGPMatrix::Elements TGPMatrix::Product(const Elements& a, const Elements& b)
{
    // Row-vector product a·b: the 2x2 parts multiply as matrices, and a's offset is carried
    // through b's 2x2 part before b's offset is added. For a = translate (5, 0) and b = scale (2,
    // 2) the offset comes out (10, 0).
    return {a[0] * b[0] + a[1] * b[2],
            a[0] * b[1] + a[1] * b[3],
            a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3],
            a[4] * b[0] + a[5] * b[2] + b[4],
            a[4] * b[1] + a[5] * b[3] + b[5]};
}

Status TGPMatrix::Combine(const Elements& op, MatrixOrder order)
{
    const Elements self{FM[0], FM[1], FM[2], FM[3], FM[4], FM[5]};
    const Elements r = order == MatrixOrderPrepend ? Product(op, self) : Product(self, op);
    for (size_t i = 0; i < 6; ++i)
        FM[i] = static_cast<float>(r[i]);
    return SetStatus(Ok);
}

Status TGPMatrix::Multiply(const TGPMatrix& matrix, MatrixOrder order)
{
    const auto& m = matrix.FM;
    return Combine({m[0], m[1], m[2], m[3], m[4], m[5]}, order);
}

Status TGPMatrix::Translate(float offsetX, float offsetY, MatrixOrder order)
{
    return Combine({1, 0, 0, 1, offsetX, offsetY}, order);
}

Status TGPMatrix::Scale(float scaleX, float scaleY, MatrixOrder order)
{
    return Combine({scaleX, 0, 0, scaleY, 0, 0}, order);
}

namespace {
std::array<double, 6> Rotation(float angle)
{
    const double rad = double(angle) * std::numbers::pi / 180.0;
    double c = std::cos(rad);
    double s = std::sin(rad);
    // Whole quarter turns are exact, so rotated rectangles stay axis-parallel.
    if (std::fmod(double(angle), 90.0) == 0) {
        c = std::round(c);
        s = std::round(s);
    }
    return {c, s, -s, c, 0, 0};
}
}  // namespace

Status TGPMatrix::Rotate(float angle, MatrixOrder order)
{
    return Combine(Rotation(angle), order);
}

Status TGPMatrix::RotateAt(float angle, const TGPPointF& center, MatrixOrder order)
{
    // Shifting to the origin and back makes center the fixed point: with center (10, 0) and 90
    // degrees, (10, 0) goes to (0, 0), stays there under the turn and comes back to (10, 0).
    const Elements toOrigin{1, 0, 0, 1, -double(center.X), -double(center.Y)};
    const Elements back{1, 0, 0, 1, double(center.X), double(center.Y)};
    return Combine(Product(Product(toOrigin, Rotation(angle)), back), order);
}

Status TGPMatrix::Shear(float shearX, float shearY, MatrixOrder order)
{
    return Combine({1, shearY, shearX, 1, 0, 0}, order);
}

bool TGPMatrix::IsInvertible() const
{
    // An exact zero test, so a nearly singular matrix still counts as invertible.
    return double(FM[0]) * FM[3] - double(FM[1]) * FM[2] != 0;
}

Status TGPMatrix::Invert()
{
    // Inverse by the adjugate over the determinant, in double; a singular matrix leaves FM
    // untouched. For a pure translation (5, 7) det is 1 and the new offsets are (0*7 - 1*5, 0*5 -
    // 1*7) = (-5, -7).
    const double det = double(FM[0]) * FM[3] - double(FM[1]) * FM[2];
    if (det == 0)
        return SetStatus(InvalidParameter);
    const double a = FM[0], b = FM[1], c = FM[2], d = FM[3], e = FM[4], f = FM[5];
    FM = {float(d / det), float(-b / det), float(-c / det), float(a / det),
          float((c * f - d * e) / det), float((b * e - a * f) / det)};
    return SetStatus(Ok);
}

bool TGPMatrix::IsIdentity() const
{
    return FM == std::array<float, 6>{1, 0, 0, 1, 0, 0};
}

void TGPMatrix::Map(double x, double y, double& ox, double& oy) const
{
    ox = x * FM[0] + y * FM[2] + FM[4];
    oy = x * FM[1] + y * FM[3] + FM[5];
}

namespace {
float Store(double v, float)
{
    return float(v);
}

// GDI+ rounds integer results half up.
int32_t Store(double v, int32_t)
{
    // 2.5 becomes 3 and -2.5 becomes -2, unlike std::round, which takes halves away from zero.
    return int32_t(std::floor(v + 0.5));
}

template <typename TPoint>
Status MapPoints(const std::array<float, 6>& m, TPoint* pts, int count, bool withOffset)
{
    // Null pts or a count of 0 or less leave every point as it was.
    if (!pts || count <= 0)
        return InvalidParameter;
    // Vectors drop dx and dy, so only direction and length change.
    const double dx = withOffset ? m[4] : 0, dy = withOffset ? m[5] : 0;
    for (int i = 0; i < count; ++i) {
        const double x = double(pts[i].X) * m[0] + double(pts[i].Y) * m[2] + dx;
        const double y = double(pts[i].X) * m[1] + double(pts[i].Y) * m[3] + dy;
        pts[i] = {Store(x, pts[i].X), Store(y, pts[i].Y)};
    }
    return Ok;
}
}  // namespace

Status TGPMatrix::TransformPoints(TGPPointF* pts, int count) const
{
    return MapPoints(FM, pts, count, true);
}

Status TGPMatrix::TransformPoints(TGPPoint* pts, int count) const
{
    return MapPoints(FM, pts, count, true);
}

Status TGPMatrix::TransformVectors(TGPPointF* pts, int count) const
{
    return MapPoints(FM, pts, count, false);
}

Status TGPMatrix::TransformVectors(TGPPoint* pts, int count) const
{
    return MapPoints(FM, pts, count, false);
}

QTransform TGPMatrix::ToQTransform() const
{
    return QTransform(FM[0], FM[1], FM[2], FM[3], FM[4], FM[5]);
}

Status TGPMatrix::SetStatus(Status s)
{
    // Only failures are kept, so a later success does not hide an earlier error.
    if (s != Ok)
        FLastStatus = s;
    return s;
}

Status TGPMatrix::GetLastStatus()
{
    const Status s = FLastStatus;
    // Reading clears it, so each failure is reported once.
    FLastStatus = Ok;
    return s;
}
