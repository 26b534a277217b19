#pragma once

// GDI+'s 3x2 affine matrix. Points are row vectors: x' = x m11 + y m21 + dx,
// y' = x m12 + y m22 + dy. Prepend (the default order) makes the new
// operation act on points before the existing transform, append after it.
// Elements are kept as float, as GDI+ keeps them; products are formed in
// double.

#include "platform/gdiplus/gp_types.h"

#include <array>
#include <memory>

class QTransform;

class TGPMatrix {
public:
    TGPMatrix();
    TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy);

    std::unique_ptr<TGPMatrix> Clone() const;

    // m11, m12, m21, m22, dx, dy.
    Status GetElements(float* m) const;
    std::array<float, 6> GetElements() const { return FM; }
    Status SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    float OffsetX() const { return FM[4]; }
    float OffsetY() const { return FM[5]; }
    Status Reset();

    Status Multiply(const TGPMatrix& matrix, MatrixOrder order = MatrixOrderPrepend);
    Status Translate(float offsetX, float offsetY, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(float scaleX, float scaleY, MatrixOrder order = MatrixOrderPrepend);
    // Degrees; positive turns clockwise on the y-down page.
    Status Rotate(float angle, MatrixOrder order = MatrixOrderPrepend);
    Status RotateAt(float angle, const TGPPointF& center, MatrixOrder order = MatrixOrderPrepend);
    Status Shear(float shearX, float shearY, MatrixOrder order = MatrixOrderPrepend);
    // InvalidParameter (and no change) when the matrix is singular.
    Status Invert();

    bool IsIdentity() const;
    bool IsInvertible() const;
    bool Equals(const TGPMatrix& matrix) const { return FM == matrix.FM; }

    Status TransformPoints(TGPPointF* pts, int count = 1) const;
    Status TransformPoints(TGPPoint* pts, int count = 1) const;
    // Without the translation.
    Status TransformVectors(TGPPointF* pts, int count = 1) const;
    Status TransformVectors(TGPPoint* pts, int count = 1) const;

    // Maps one point in double precision; what the path code uses.
    void Map(double x, double y, double& ox, double& oy) const;
    QTransform ToQTransform() const;

    Status GetLastStatus();

private:
    using Elements = std::array<double, 6>;
    static Elements Product(const Elements& first, const Elements& then);
    Status Combine(const Elements& op, MatrixOrder order);
    Status SetStatus(Status s);

    std::array<float, 6> FM;
    Status FLastStatus = Ok;
};
