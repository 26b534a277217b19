#pragma once

// The protocol of a composite form's builder: each outline is created with
// the shape as parent and made the shape's current outline, receives its
// parts in order, builds its path at the shape's scale and is appended to the
// shape. The form's inner rectangle sits on the first outline the form
// appends, whatever that outline depicts, and decides whether the shape
// takes text: exactly when that rectangle is not empty.

#include "platform/gdiplus/gp_types.h"
#include "shapes/catalogue/exact_coords.h"

class TGPExtPolygons;
class TGPExtPolygon;

class TCompositeOutlines {
public:
    // Outlines the shape already holds stay before the new ones.
    explicit TCompositeOutlines(TGPExtPolygons& Shape);

    // A new outline of these parts, its path built, appended and current.
    TGPExtPolygon& Add(const TExactParts& Parts);

    // The three ways a form gives its inner rectangle; each also sets the
    // shape's text flag. All need the first outline.
    // Given as four numbers (an empty one for forms without text).
    void GivenInnerRect(float X, float Y, float Width, float Height);
    // Computed from the first outline's side lists, the whole unit square
    // where it has none; the shape takes text.
    void ComputedInnerRect();
    // Left as the first outline was created, empty; the shape takes no text.
    void InnerRectNotSet();

private:
    TGPExtPolygon& First() const;

    TGPExtPolygons& FShape;
    TGPExtPolygon* FFirst = nullptr;
};
