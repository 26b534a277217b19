#pragma once

// Value types, status codes and the enumerations shared by the GDI+ object
// layer. Numbering and helper semantics follow GDI+, because stored
// geometry and point-type bytes depend on them.

#include <algorithm>
#include <type_traits>
#include <cstdint>
#include <vector>

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
    ProfileNotFound = 21,
};

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };

// Prepend applies the new operation before the existing transform; it is
// the default everywhere, as in GDI+.
enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum CombineMode {
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4,
    CombineModeComplement = 5
};

enum WarpMode { WarpModePerspective = 0, WarpModeBilinear = 1 };

enum PathPointType : uint8_t {
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeDashMode = 0x10,
    PathPointTypePathMarker = 0x20,
    PathPointTypeCloseSubpath = 0x80,
    PathPointTypeBezier3 = 3
};

// GDI+'s default flatness for flattening, widening and warping.
constexpr float FlatnessDefault = 0.25f;

// The smallest extent GDI+ treats as non-empty for float rectangles.
constexpr float REAL_EPSILON = 1.192092896e-07f;

struct TGPPointF {
    float X = 0;
    float Y = 0;

    bool Equals(const TGPPointF& p) const { return X == p.X && Y == p.Y; }
    friend TGPPointF operator+(const TGPPointF& a, const TGPPointF& b) { return {a.X + b.X, a.Y + b.Y}; }
    friend TGPPointF operator-(const TGPPointF& a, const TGPPointF& b) { return {a.X - b.X, a.Y - b.Y}; }
    friend bool operator==(const TGPPointF& a, const TGPPointF& b) { return a.Equals(b); }
};

struct TGPPoint {
    int32_t X = 0;
    int32_t Y = 0;

    bool Equals(const TGPPoint& p) const { return X == p.X && Y == p.Y; }
    friend TGPPoint operator+(const TGPPoint& a, const TGPPoint& b) { return {a.X + b.X, a.Y + b.Y}; }
    friend TGPPoint operator-(const TGPPoint& a, const TGPPoint& b) { return {a.X - b.X, a.Y - b.Y}; }
    friend bool operator==(const TGPPoint& a, const TGPPoint& b) { return a.Equals(b); }
};

struct TGPSizeF {
    float Width = 0;
    float Height = 0;

    bool Empty() const { return Width == 0 && Height == 0; }
    bool Equals(const TGPSizeF& s) const { return Width == s.Width && Height == s.Height; }
    friend TGPSizeF operator+(const TGPSizeF& a, const TGPSizeF& b) { return {a.Width + b.Width, a.Height + b.Height}; }
    friend TGPSizeF operator-(const TGPSizeF& a, const TGPSizeF& b) { return {a.Width - b.Width, a.Height - b.Height}; }
    friend bool operator==(const TGPSizeF& a, const TGPSizeF& b) { return a.Equals(b); }
};

struct TGPSize {
    int32_t Width = 0;
    int32_t Height = 0;

    bool Empty() const { return Width == 0 && Height == 0; }
    bool Equals(const TGPSize& s) const { return Width == s.Width && Height == s.Height; }
    friend TGPSize operator+(const TGPSize& a, const TGPSize& b) { return {a.Width + b.Width, a.Height + b.Height}; }
    friend TGPSize operator-(const TGPSize& a, const TGPSize& b) { return {a.Width - b.Width, a.Height - b.Height}; }
    friend bool operator==(const TGPSize& a, const TGPSize& b) { return a.Equals(b); }
};

// Rectangle helpers with GDI+'s rules: Contains is half-open (the right and
// bottom edges are outside), IntersectsWith needs a proper overlap, and
// Intersect and Union report whether the result has an area.
template <typename T, typename TPoint, typename TSize>
struct TGPRectT {
    T X = 0;
    T Y = 0;
    T Width = 0;
    T Height = 0;

    T GetLeft() const { return X; }
    T GetTop() const { return Y; }
    T GetRight() const { return X + Width; }
    T GetBottom() const { return Y + Height; }
    TPoint GetLocation() const { return {X, Y}; }
    TSize GetSize() const { return {Width, Height}; }

    bool IsEmptyArea() const
    {
        if constexpr (std::is_floating_point_v<T>)
            return Width <= REAL_EPSILON || Height <= REAL_EPSILON;
        else
            return Width <= 0 || Height <= 0;
    }
    bool Equals(const TGPRectT& r) const
    {
        return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height;
    }
    friend bool operator==(const TGPRectT& a, const TGPRectT& b) { return a.Equals(b); }

    bool Contains(T x, T y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    bool Contains(const TPoint& p) const { return Contains(p.X, p.Y); }
    bool Contains(const TGPRectT& r) const
    {
        return X <= r.X && r.GetRight() <= GetRight() && Y <= r.Y && r.GetBottom() <= GetBottom();
    }
    bool IntersectsWith(const TGPRectT& r) const
    {
        return GetLeft() < r.GetRight() && GetTop() < r.GetBottom() && GetRight() > r.GetLeft()
            && GetBottom() > r.GetTop();
    }

    void Inflate(T dx, T dy)
    {
        X -= dx;
        Y -= dy;
        Width += 2 * dx;
        Height += 2 * dy;
    }
    void Inflate(const TPoint& p) { Inflate(p.X, p.Y); }
    void Offset(T dx, T dy)
    {
        X += dx;
        Y += dy;
    }
    void Offset(const TPoint& p) { Offset(p.X, p.Y); }

    // c becomes the common part of a and b; true when it has an area.
    static bool Intersect(TGPRectT& c, const TGPRectT& a, const TGPRectT& b)
    {
        const T right = std::min(a.GetRight(), b.GetRight());
        const T bottom = std::min(a.GetBottom(), b.GetBottom());
        const T left = std::max(a.GetLeft(), b.GetLeft());
        const T top = std::max(a.GetTop(), b.GetTop());
        c = {left, top, right - left, bottom - top};
        return !c.IsEmptyArea();
    }
    bool Intersect(const TGPRectT& r) { return Intersect(*this, *this, r); }

    // c becomes the smallest rectangle holding a and b; true when it has an area.
    static bool Union(TGPRectT& c, const TGPRectT& a, const TGPRectT& b)
    {
        const T right = std::max(a.GetRight(), b.GetRight());
        const T bottom = std::max(a.GetBottom(), b.GetBottom());
        const T left = std::min(a.GetLeft(), b.GetLeft());
        const T top = std::min(a.GetTop(), b.GetTop());
        c = {left, top, right - left, bottom - top};
        return !c.IsEmptyArea();
    }
};

using TGPRectF = TGPRectT<float, TGPPointF, TGPSizeF>;
using TGPRect = TGPRectT<int32_t, TGPPoint, TGPSize>;

// The program's dynamic array of points, as outlines and text paths store them.
using TPointFDynArray = std::vector<TGPPointF>;
