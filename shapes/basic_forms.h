#pragma once

// The table of the basic forms with a fixed outline.

#include "shapes/ext_polygon.h"

// A fixed text rectangle, or one derived from the side lists.
struct TFixedInnerRect {
    float Left;
    float Top;
    float Right;
    float Bottom;
    bool FromSides;
};

struct TFixedBasicForm {
    TGPExtShapeForm Form;
    const char* Outline;  // in the outline notation
    TGPExtDeformKind DeformKind;
    const char* Sides;  // side lists, "-" for none
    TFixedInnerRect InnerRect;
};

// The row of Form; null when Form is no fixed basic form.
const TFixedBasicForm* FindFixedBasicForm(int Form);
