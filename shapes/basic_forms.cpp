// The basic forms with a fixed outline: ellipse and ovals, flags, trapezoids,
// double arrows, zigzag bands, houses, troughs, cylinders, waves, half
// circles, rectangles with round or bowed ends, crosses, star symbols,
// triangles, corners and block arrows. None follows the alter values.

#include "shapes/basic_forms.h"

#include "shapes/outline_notation.h"

#include <algorithm>
#include <iterator>

namespace {

// Marks rows whose inner rectangle is computed rather than given. Only the FromSides flag counts:
// when it is set, AddFormFixed calls CalcInnerRect and never reads the four zero coordinates, so
// they carry no meaning.
constexpr TFixedInnerRect FromSides{0, 0, 0, 0, true};

// Builds an explicit inner rectangle, given as Left, Top, Right, Bottom on the same scale as the
// outline strings, with FromSides false. AddFormFixed passes it to SetInnerRect as the top-left
// and bottom-right points. Example: Rect(0.25f, 0.5f, 0.75f, 1.0f) in the esfDreieckO row becomes
// the points (0.25, 0.5) and (0.75, 1.0). Being constexpr, it lets the whole table below be built
// at compile time.
constexpr TFixedInnerRect Rect(float Left, float Top, float Right, float Bottom)
{
    return {Left, Top, Right, Bottom, false};
}

// One row per form, holding: the form value FindFixedBasicForm compares against, the outline text
// that AddOutline reads, the deform kind, the side text that ParseSideLists reads, and the inner
// rectangle. In this table the side text names top and bottom for edkHorz rows, right and left for
// edkVert rows, and all four sides for edkBoth rows; it is "-" for edkNone rows. A row edited by
// hand should keep its kind and its side text matching. Rows are searched front to back, so a form
// listed twice is served by its first row.
constexpr TFixedBasicForm FixedBasicForms[] = {
    {esfEllipse, "0.5,0 B[0.776142,0 1,0.223858] 1,0.5 B[1,0.776142 0.776142,1] 0.5,1 B[0.223858,1 0,0.776142] 0,0.5 B[0,0.223858 0.223858,0] 0.5,0", edkHorz, "top 3, 0; bottom 1, 2", Rect(0.1464466f, 0.1464466f, 0.8535534f, 0.8535534f)},
    {esfOvalH, "0.25,0 A 0.75,0 B[0.888071,0 1,0.223858] 1,0.5 B[1,0.776142 0.888071,1] 0.75,1 A 0.25,1 B[0.111929,1 0,0.776142] 0,0.5 B[0,0.223858 0.111929,0] 0.25,0", edkBoth, "top 0; right 1, 2; bottom 3; left 4, 5", FromSides},
    {esfOvalV, "0,0.25 B[0,0.111929 0.223858,0] 0.5,0 B[0.776142,0 1,0.111929] 1,0.25 A 1,0.75 B[1,0.888071 0.776142,1] 0.5,1 B[0.223858,1 0,0.888071] 0,0.75 A 0,0.25", edkBoth, "top 0, 1; right 2; bottom 3, 4; left 5", FromSides},
    {esfFahne1, "0,0 B[0.25,0.3 0.75,-0.2] 1,0.1 A 1,1 B[0.75,0.7 0.25,1.2] 0,0.9 A 0,0", edkBoth, "top 0; right 1; bottom 2; left 3", FromSides},
    {esfFahne2, "0,0.1 B[0.25,-0.2 0.75,0.3] 1,0 A 1,0.9 B[0.75,1.2 0.25,0.7] 0,1 A 0,0.1", edkBoth, "top 0; right 1; bottom 2; left 3", FromSides},
    {esfFahne3, "0,0 A 0.9,0 B[1.2,0.25 0.6,0.75] 1,1 A 0.1,1 B[-0.2,0.75 0.3,0.25] 0,0", edkBoth, "top 0; right 1; bottom 2; left 3", FromSides},
    {esfFahne4, "0.1,0 A 1,0 B[0.6,0.25 1.2,0.75] 0.9,1 A 0,1 B[0.3,0.75 -0.2,0.25] 0.1,0", edkBoth, "top 0; right 1; bottom 2; left 3", FromSides},
    {esfForm1, "0.05,0.05 B[0.3,0.15 0.7,-0.05] 0.95,0.05 B[0.85,0.3 1.05,0.7] 0.95,0.95 B[0.7,0.75 0.3,1.05] 0.05,0.95 B[0.15,0.7 -0.05,0.3] 0.05,0.05", edkBoth, "top 0; right 1; bottom 2; left 3", FromSides},
    {esfForm2, "0.05,0.05 B[0.3,-0.05 0.7,0.15] 0.95,0.05 B[1.05,0.3 0.85,0.7] 0.95,0.95 B[0.7,1.05 0.3,0.75] 0.05,0.95 B[-0.05,0.7 0.15,0.3] 0.05,0.05", edkBoth, "top 0; right 1; bottom 2; left 3", FromSides},
    {esfTrapezO, "0.25,0 A 0.75,0 A 1,1 A 0,1 A 0.25,0", edkVert, "right 1; left 3", FromSides},
    {esfTrapezU, "0,0 A 1,0 A 0.75,1 A 0.25,1 A 0,0", edkVert, "right 1; left 3", FromSides},
    {esfTrapezR, "0,0 A 1,0.25 A 1,0.75 A 0,1 A 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfTrapezL, "0,0.25 A 1,0 A 1,1 A 0,0.75 A 0,0.25", edkHorz, "top 0; bottom 2", FromSides},
    {esfParalleloR, "0.3,0 A 1,0 A 0.7,1 A 0,1 A 0.3,0", edkVert, "right 1; left 3", FromSides},
    {esfParalleloL, "0,0 A 0.7,0 A 1,1 A 0.3,1 A 0,0", edkVert, "right 1; left 3", FromSides},
    {esfParalleloO, "0,0.3 A 1,0 A 1,0.7 A 0,1 A 0,0.3", edkHorz, "top 0; bottom 2", FromSides},
    {esfParalleloU, "0,0 A 1,0.3 A 1,1 A 0,0.7 A 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfVerjuengendRO, "0,0.25 A 1,0 A 1,0.25 A 0,1 A 0,0.25", edkHorz, "top 0; bottom 2", Rect(0.25f, 0.1875f, 0.75f, 0.4375f)},
    {esfVerjuengendLO, "0,0 A 1,0.25 A 1,1 A 0,0.25 A 0,0", edkHorz, "top 0; bottom 2", Rect(0.25f, 0.1875f, 0.75f, 0.4375f)},
    {esfVerjuengendRU, "0,0 A 1,0.75 A 1,1 A 0,0.75 A 0,0", edkHorz, "top 0; bottom 2", Rect(0.25f, 0.5625f, 0.75f, 0.8125f)},
    {esfVerjuengendLU, "0,0.75 A 1,0 A 1,0.75 A 0,1 A 0,0.75", edkHorz, "top 0; bottom 2", Rect(0.25f, 0.5625f, 0.75f, 0.8125f)},
    {esfDoppelpfeilO, "0,0.25 A 0.5,0 A 1,0.25 A 1,1 A 0.5,0.75 A 0,1 A 0,0.25", edkBoth, "top 0, 1; right 2; bottom 3, 4; left 5", FromSides},
    {esfDoppelpfeilR, "0,0 A 0.75,0 A 1,0.5 A 0.75,1 A 0,1 A 0.25,0.5 A 0,0", edkBoth, "top 0; right 1, 2; bottom 3; left 4, 5", FromSides},
    {esfDoppelpfeilU, "0,0 A 0.5,0.25 A 1,0 A 1,0.75 A 0.5,1 A 0,0.75 A 0,0", edkBoth, "top 0, 1; right 2; bottom 3, 4; left 5", FromSides},
    {esfDoppelpfeilL, "0.25,0 A 1,0 A 0.75,0.5 A 1,1 A 0.25,1 A 0,0.5 A 0.25,0", edkBoth, "top 0; right 1, 2; bottom 3; left 4, 5", FromSides},
    {esfZickZack1, "0,0.2 L 0.33,0 L 0.67,0.2 L 1,0 A 1,0.8 L 0.67,1 L 0.33,0.8 L 0,1 A 0,0.2", edkBoth, "top 0, 1, 2; right 3; bottom 4, 5, 6; left 7", FromSides},
    {esfZickZack2, "0,0 L 0.33,0.2 L 0.67,0 L 1,0.2 A 1,1 L 0.67,0.8 L 0.33,1 L 0,0.8 A 0,0", edkBoth, "top 0, 1, 2; right 3; bottom 4, 5, 6; left 7", FromSides},
    {esfZickZack3, "0,0 A 0.8,0 L 1,0.33 L 0.8,0.67 L 1,1 A 0.2,1 L 0,0.67 L 0.2,0.33 L 0,0", edkBoth, "top 0; right 1, 2, 3; bottom 4; left 5, 6, 7", FromSides},
    {esfZickZack4, "0.2,0 A 1,0 L 0.8,0.33 L 1,0.67 L 0.8,1 A 0,1 L 0.2,0.67 L 0,0.33 L 0.2,0", edkBoth, "top 0; right 1, 2, 3; bottom 4; left 5, 6, 7", FromSides},
    {esfZickZack5, "0,0.2 L 0.25,0 L 0.5,0.2 L 0.75,0 L 1,0.2 A 1,1 L 0.75,0.8 L 0.5,1 L 0.25,0.8 L 0,1 A 0,0.2", edkBoth, "top 0, 1, 2, 3; right 4; bottom 5, 6, 7, 8; left 9", FromSides},
    {esfZickZack6, "0,0 L 0.25,0.2 L 0.5,0 L 0.75,0.2 L 1,0 A 1,0.8 L 0.75,1 L 0.5,0.8 L 0.25,1 L 0,0.8 A 0,0", edkBoth, "top 0, 1, 2, 3; right 4; bottom 5, 6, 7, 8; left 9", FromSides},
    {esfZickZack7, "0,0 A 0.8,0 L 1,0.25 L 0.8,0.5 L 1,0.75 L 0.8,1 A 0,1 L 0.2,0.75 L 0,0.5 L 0.2,0.25 L 0,0", edkBoth, "top 0; right 1, 2, 3, 4; bottom 5; left 6, 7, 8, 9", FromSides},
    {esfZickZack8, "0.2,0 A 1,0 L 0.8,0.25 L 1,0.5 L 0.8,0.75 L 1,1 A 0.2,1 L 0,0.75 L 0.2,0.5 L 0,0.25 L 0.2,0", edkBoth, "top 0; right 1, 2, 3, 4; bottom 5; left 6, 7, 8, 9", FromSides},
    {esfForm3, "0,0 L 0.5,0.2 L 1,0 L 1,1 L 0.5,0.8 L 0,1 L 0,0", edkHorz, "top 0, 1; bottom 3, 4", FromSides},
    {esfForm4, "0,0.2 L 0.33,0 L 0.67,0 L 1,0.2 L 1,1 L 0.67,0.8 L 0.33,0.8 L 0,1 L 0,0.2", edkHorz, "top 0, 1, 2; bottom 4, 5, 6", FromSides},
    {esfForm5, "0,0 L 0.33,0.2 L 0.67,0.2 L 1,0 L 1,0.8 L 0.67,1 L 0.33,1 L 0,0.8 L 0,0", edkHorz, "top 0, 1, 2; bottom 4, 5, 6", FromSides},
    {esfForm6, "0,0 L 0.33,0.2 L 0.67,0.2 L 1,0 L 1,1 L 0.67,0.8 L 0.33,0.8 L 0,1 L 0,0", edkHorz, "top 0, 1, 2; bottom 4, 5, 6", FromSides},
    {esfForm7, "0,0 L 1,0 L 0.8,0.5 L 1,1 L 0,1 L 0.2,0.5 L 0,0", edkVert, "right 1, 2; left 4, 5", FromSides},
    {esfForm8, "0.2,0 L 1,0 L 0.8,0.33 L 0.8,0.67 L 1,1 L 0.2,1 L 0,0.67 L 0,0.33 L 0.2,0", edkVert, "right 1, 2, 3; left 5, 6, 7", FromSides},
    {esfForm9, "0,0 L 0.8,0 L 1,0.33 L 1,0.67 L 0.8,1 L 0,1 L 0.2,0.67 L 0.2,0.33 L 0,0", edkVert, "right 1, 2, 3; left 5, 6, 7", FromSides},
    {esfForm10, "0,0 L 1,0 L 0.8,0.33 L 0.8,0.67 L 1,1 L 0,1 L 0.2,0.67 L 0.2,0.33 L 0,0", edkVert, "right 1, 2, 3; left 5, 6, 7", FromSides},
    {esfHaus1O, "0,0.4 L 0.5,0 L 1,0.4 L 1,1 L 0,1 L 0,0.4", edkHorz, "top 0, 1; bottom 3", FromSides},
    {esfHaus1R, "0,0 L 0.6,0 L 1,0.5 L 0.6,1 L 0,1 L 0,0", edkVert, "right 1, 2; left 4", FromSides},
    {esfHaus1U, "0,0 L 1,0 L 1,0.6 L 0.5,1 L 0,0.6 L 0,0", edkHorz, "top 0; bottom 2, 3", FromSides},
    {esfHaus1L, "0.4,0 L 1,0 L 1,1 L 0.4,1 L 0,0.5 L 0.4,0", edkVert, "right 1; left 3, 4", FromSides},
    {esfHaus2O, "0,0.4 L 0.33,0 L 0.67,0 L 1,0.4 L 1,1 L 0,1 L 0,0.4", edkHorz, "top 0, 1, 2; bottom 4", FromSides},
    {esfHaus2R, "0,0 L 0.6,0 L 1,0.33 L 1,0.67 L 0.6,1 L 0,1 L 0,0", edkVert, "right 1, 2, 3; left 5", FromSides},
    {esfHaus2U, "0,0 L 1,0 L 1,0.6 L 0.67,1 L 0.33,1 L 0,0.6 L 0,0", edkHorz, "top 0; bottom 2, 3, 4", FromSides},
    {esfHaus2L, "0.4,0 L 1,0 L 1,1 L 0.4,1 L 0,0.67 L 0,0.33 L 0.4,0", edkVert, "right 1; left 3, 4, 5", FromSides},
    {esfTrog1O, "0,0 L 0.5,0.4 L 1,0 L 1,1 L 0,1 L 0,0", edkHorz, "top 0, 1; bottom 3", FromSides},
    {esfTrog1R, "0,0 L 1,0 L 0.6,0.5 L 1,1 L 0,1 L 0,0", edkVert, "right 1, 2; left 4", FromSides},
    {esfTrog1U, "0,0 L 1,0 L 1,1 L 0.5,0.6 L 0,1 L 0,0", edkHorz, "top 0; bottom 2, 3", FromSides},
    {esfTrog1L, "0,0 L 1,0 L 1,1 L 0,1 L 0.4,0.5 L 0,0", edkVert, "right 1; left 3, 4", FromSides},
    {esfTrog2O, "0,0 L 0.33,0.4 L 0.67,0.4 L 1,0 L 1,1 L 0,1 L 0,0", edkHorz, "top 0, 1, 2; bottom 4", FromSides},
    {esfTrog2R, "0,0 L 1,0 L 0.6,0.33 L 0.6,0.67 L 1,1 L 0,1 L 0,0", edkVert, "right 1, 2, 3; left 5", FromSides},
    {esfTrog2U, "0,0 L 1,0 L 1,1 L 0.67,0.6 L 0.33,0.6 L 0,1 L 0,0", edkHorz, "top 0; bottom 2, 3, 4", FromSides},
    {esfTrog2L, "0,0 L 1,0 L 1,1 L 0,1 L 0.4,0.67 L 0.4,0.33 L 0,0", edkVert, "right 1; left 3, 4, 5", FromSides},
    {esfGekruemmt1, "0,0 B[0.25,0.3 0.5,0.4] 1,0.5 A 1,0.9 A[0.5,1] 0,0.9 A 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfGekruemmt2, "0,0.5 B[0.5,0.4 0.75,0.3] 1,0 A 1,0.9 A[0.5,1] 0,0.9 A 0,0.5", edkHorz, "top 0; bottom 2", FromSides},
    {esfGekruemmt3, "0,0 B[0.5,0.1 0.75,0.2] 1,0.5 A 1,1 A[0.5,0.9] 0,1 A 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfGekruemmt4, "0,0.5 B[0.25,0.2 0.5,0.1] 1,0 A 1,1 A[0.5,0.9] 0,1 A 0,0.5", edkHorz, "top 0; bottom 2", FromSides},
    {esfZylinderO, "0,0.2 A[0.5,0] 1,0.2 A 1,1 A[0.5,0.8] 0,1 A 0,0.2", edkHorz, "top 0; bottom 2", FromSides},
    {esfZylinderU, "0,0 A[0.5,0.2] 1,0 A 1,0.8 A[0.5,1] 0,0.8 A 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfZylinderR, "0,0 A 0.8,0 A[1,0.5] 0.8,1 A 0,1 A[0.2,0.5] 0,0", edkVert, "right 1; left 3", FromSides},
    {esfZylinderL, "0.2,0 A 1,0 A[0.8,0.5] 1,1 A 0.2,1 A[0,0.5] 0.2,0", edkVert, "right 1; left 3", FromSides},
    {esfWelle1, "0,0.1 A[0.165,0] 0.33,0.1 A[0.5,0.2] 0.67,0.1 A[0.835,0] 1,0.1 A 1,0.9 A[0.835,0.8] 0.67,0.9 A[0.5,1] 0.33,0.9 A[0.165,0.8] 0,0.9 A 0,0.1", edkHorz, "top 0, 1, 2; bottom 4, 5, 6", FromSides},
    {esfWelle2, "0,0.1 A[0.165,0.2] 0.33,0.1 A[0.5,0] 0.67,0.1 A[0.835,0.2] 1,0.1 A 1,0.9 A[0.835,1] 0.67,0.9 A[0.5,0.8] 0.33,0.9 A[0.165,1] 0,0.9 A 0,0.1", edkHorz, "top 0, 1, 2; bottom 4, 5, 6", FromSides},
    {esfWelle3, "0.1,0 A 0.9,0 A[1,0.165] 0.9,0.33 A[0.8,0.5] 0.9,0.67 A[1,0.835] 0.9,1 A 0.1,1 A[0.2,0.835] 0.1,0.67 A[0,0.5] 0.1,0.33 A[0.2,0.165] 0.1,0", edkVert, "right 1, 2, 3; left 5, 6, 7", FromSides},
    {esfWelle4, "0.1,0 A 0.9,0 A[0.8,0.165] 0.9,0.33 A[1,0.5] 0.9,0.67 A[0.8,0.835] 0.9,1 A 0.1,1 A[0,0.835] 0.1,0.67 A[0.2,0.5] 0.1,0.33 A[0,0.165] 0.1,0", edkVert, "right 1, 2, 3; left 5, 6, 7", FromSides},
    {esfHalbkreisO, "0,0.5 B[0,0.223858 0.223858,0] 0.5,0 B[0.776142,0 1,0.223858] 1,0.5 A 0,0.5", edkHorz, "top 0, 1; bottom 2", Rect(0.1464466f, 0.1464466f, 0.8535534f, 0.5f)},
    {esfHalbkreisR, "0.5,0 B[0.776142,0 1,0.223858] 1,0.5 B[1,0.776142 0.776142,1] 0.5,1 A 0.5,0", edkVert, "right 0, 1; left 2", Rect(0.5f, 0.1464466f, 0.8535534f, 0.8535534f)},
    {esfHalbkreisU, "1,0.5 B[1,0.776142 0.776142,1] 0.5,1 B[0.223858,1 0,0.776142] 0,0.5 A 1,0.5", edkHorz, "top 2; bottom 0, 1", Rect(0.1464466f, 0.5f, 0.8535534f, 0.8535534f)},
    {esfHalbkreisL, "0.5,1 B[0.223858,1 0,0.776142] 0,0.5 B[0,0.223858 0.223858,0] 0.5,0 A 0.5,1", edkVert, "right 2; left 0, 1", Rect(0.1464466f, 0.1464466f, 0.5f, 0.8535534f)},
    {esfRectRundO, "0,0.5 B[0,0.223858 0.223858,0] 0.5,0 B[0.776142,0 1,0.223858] 1,0.5 L 1,1 L 0,1 L 0,0.5", edkHorz, "top 0, 1; bottom 3", FromSides},
    {esfRectRundR, "0,0 L 0.5,0 B[0.776142,0 1,0.223858] 1,0.5 B[1,0.776142 0.776142,1] 0.5,1 L 0,1 L 0,0", edkVert, "right 1, 2; left 4", FromSides},
    {esfRectRundU, "0,0 L 1,0 L 1,0.5 B[1,0.776142 0.776142,1] 0.5,1 B[0.223858,1 0,0.776142] 0,0.5 L 0,0", edkHorz, "top 0; bottom 2, 3", FromSides},
    {esfRectRundL, "0.5,0 L 1,0 L 1,1 L 0.5,1 B[0.223858,1 0,0.776142] 0,0.5 B[0,0.223858 0.223858,0] 0.5,0", edkVert, "right 1; left 3, 4", FromSides},
    {esfRectBogenO, "0,0.2 A[0.5,0] 1,0.2 L 1,1 L 0,1 L 0,0.2", edkHorz, "top 0; bottom 2", FromSides},
    {esfRectBogenR, "0,0 L 0.8,0 A[1,0.5] 0.8,1 L 0,1 L 0,0", edkVert, "right 1; left 3", FromSides},
    {esfRectBogenU, "0,0 L 1,0 L 1,0.8 A[0.5,1] 0,0.8 L 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfRectBogenL, "0.2,0 L 1,0 L 1,1 L 0.2,1 A[0,0.5] 0.2,0", edkVert, "right 1; left 3", FromSides},
    {esfRectInvRundO, "0,0 B[0,0.276142 0.223858,0.5] 0.5,0.5 B[0.776142,0.5 1,0.276142] 1,0 L 1,1 L 0,1 L 0,0", edkHorz, "top 0, 1; bottom 3", FromSides},
    {esfRectInvRundR, "0,0 L 1,0 B[0.723858,0 0.5,0.223858] 0.5,0.5 B[0.5,0.776142 0.723858,1] 1,1 L 0,1 L 0,0", edkVert, "right 1, 2; left 4", FromSides},
    {esfRectInvRundU, "0,0 L 1,0 L 1,1 B[1,0.723858 0.776142,0.5] 0.5,0.5 B[0.223858,0.5 0,0.723858] 0,1 L 0,0", edkHorz, "top 0; bottom 2, 3", FromSides},
    {esfRectInvRundL, "0,0 L 1,0 L 1,1 L 0,1 B[0.276142,1 0.5,0.776142] 0.5,0.5 B[0.5,0.223858 0.276142,0] 0,0", edkVert, "right 1; left 3, 4", FromSides},
    {esfRectInvBogenO, "0,0 A[0.5,0.2] 1,0 L 1,1 L 0,1 L 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfRectInvBogenR, "0,0 L 1,0 A[0.8,0.5] 1,1 L 0,1 L 0,0", edkVert, "right 1; left 3", FromSides},
    {esfRectInvBogenU, "0,0 L 1,0 L 1,1 A[0.5,0.8] 0,1 L 0,0", edkHorz, "top 0; bottom 2", FromSides},
    {esfRectInvBogenL, "0,0 L 1,0 L 1,1 L 0,1 A[0.2,0.5] 0,0", edkVert, "right 1; left 3", FromSides},
    {esfKreuz, "0.33,0 A 0.67,0 A 0.67,0.33 A 1,0.33 A 1,0.67 A 0.67,0.67 A 0.67,1 A 0.33,1 A 0.33,0.67 A 0,0.67 A 0,0.33 A 0.33,0.33 A 0.33,0", edkHorz, "top 10, 0, 2; bottom 4, 6, 8", Rect(0.0f, 0.33f, 1.0f, 0.67f)},
    {esfKreuzKonvex, "0.33,0 A 0.67,0 B[0.67,0.1822537 0.8177463,0.33] 1,0.33 A 1,0.67 B[0.8177463,0.67 0.67,0.8177463] 0.67,1 A 0.33,1 B[0.33,0.8177463 0.1822537,0.67] 0,0.67 A 0,0.33 B[0.1822537,0.33 0.33,0.1822537] 0.33,0", edkVert, "right 1, 2, 3; left 5, 6, 7", Rect(0.0f, 0.33f, 1.0f, 0.67f)},
    {esfKreuzRund, "0.33,0.165 B[0.33,0.073873 0.408873,0] 0.5,0 B[0.591127,0 0.67,0.073873] 0.67,0.165 A 0.67,0.33 A 0.835,0.33 B[0.926127,0.33 1,0.408873] 1,0.5 B[1,0.591127 0.926127,0.67] 0.835,0.67 A 0.67,0.67 A 0.67,0.835 B[0.67,0.926127 0.591127,1] 0.5,1 B[0.408873,1 0.33,0.926127] 0.33,0.835 A 0.33,0.67 A 0.165,0.67 B[0.073873,0.67 0,0.591127] 0,0.5 B[0,0.408873 0.073873,0.33] 0.165,0.33 A 0.33,0.33 A 0.33,0.165", edkHorz, "top 13, 14, 0, 1, 3, 4; bottom 5, 6, 8, 9, 11, 12", Rect(0.165f, 0.33f, 0.835f, 0.67f)},
    {esfEisernesKreuz, "0.4,0.4 A[0.4,0.2] 0.3,0 A 0.7,0 A[0.6,0.2] 0.6,0.4 A[0.8,0.4] 1,0.3 A 1,0.7 A[0.8,0.6] 0.6,0.6 A[0.6,0.8] 0.7,1 A 0.3,1 A[0.4,0.8] 0.4,0.6 A[0.2,0.6] 0,0.7 A 0,0.3 A[0.2,0.4] 0.4,0.4", edkNone, "-", Rect(0.0f, 0.4f, 1.0f, 0.6f)},
    {esfMalteserKreuz, "0.4,0.4 A 0.3,0 A 0.5,0.2 A 0.7,0 A 0.6,0.4 A 1,0.3 A 0.8,0.5 A 1,0.7 A 0.6,0.6 A 0.7,1 A 0.5,0.8 A 0.3,1 A 0.4,0.6 A 0,0.7 A 0.2,0.5 A 0,0.3 A 0.4,0.4", edkNone, "-", Rect(0.2f, 0.4f, 0.8f, 0.6f)},
    {esfSternSymbol2R, "1,0.609 L 0.513,0.718 L 0.631,0.966 L 0.426,0.834 L 0.255,1 L 0.272,0.806 L 0.088,0.797 L 0.21,0.626 L 0,0.47 L 0.271,0.397 L 0.275,0.192 L 0.374,0.352 L 0.637,0 L 0.543,0.391 L 1,0.609", edkNone, "-", Rect(0.21f, 0.41f, 0.59f, 0.7f)},
    {esfSternSymbol2L, "0,0.609 L 0.457,0.391 L 0.363,0 L 0.626,0.352 L 0.725,0.192 L 0.729,0.397 L 1,0.47 L 0.79,0.626 L 0.912,0.797 L 0.728,0.806 L 0.745,1 L 0.574,0.834 L 0.369,0.966 L 0.487,0.718 L 0,0.609", edkNone, "-", Rect(0.4f, 0.41f, 0.79f, 0.7f)},
    {esfDreieckO, "0.5,0 A 1,1 A 0,1 A 0.5,0", edkHorz, "top 2, 0; bottom 1", Rect(0.25f, 0.5f, 0.75f, 1.0f)},
    {esfDreieckR, "0,0 A 1,0.5 A 0,1 A 0,0", edkVert, "right 0, 1; left 2", Rect(0.0f, 0.25f, 0.5f, 0.75f)},
    {esfDreieckU, "0,0 A 1,0 A 0.5,1 A 0,0", edkHorz, "top 0; bottom 1, 2", Rect(0.25f, 0.0f, 0.75f, 0.5f)},
    {esfDreieckL, "1,0 A 1,1 A 0,0.5 A 1,0", edkVert, "right 0; left 1, 2", Rect(0.5f, 0.25f, 1.0f, 0.75f)},
    {esfEckeOL, "0,0 A 1,0 A 0,1 A 0,0", edkHorz, "top 0; bottom 1", Rect(0.0f, 0.0f, 0.5f, 0.5f)},
    {esfEckeOR, "0,0 A 1,0 A 1,1 A 0,0", edkHorz, "top 0; bottom 2", Rect(0.5f, 0.0f, 1.0f, 0.5f)},
    {esfEckeUL, "0,0 A 1,1 A 0,1 A 0,0", edkHorz, "top 0; bottom 1", Rect(0.0f, 0.5f, 0.5f, 1.0f)},
    {esfEckeUR, "1,0 A 1,1 A 0,1 A 1,0", edkHorz, "top 2; bottom 1", Rect(0.5f, 0.5f, 1.0f, 1.0f)},
    {esfPfeilO, "0,0.5 A 0.5,0 A 1,0.5 A 0.75,0.5 A 0.75,1 A 0.25,1 A 0.25,0.5 A 0,0.5", edkNone, "-", Rect(0.25f, 0.25f, 0.75f, 1.0f)},
    {esfPfeilR, "0.5,0 A 1,0.5 A 0.5,1 A 0.5,0.75 A 0,0.75 A 0,0.25 A 0.5,0.25 A 0.5,0", edkNone, "-", Rect(0.0f, 0.25f, 0.75f, 0.75f)},
    {esfPfeilU, "0.25,0.5 A 0.25,0 A 0.75,0 A 0.75,0.5 A 1,0.5 A 0.5,1 A 0,0.5 A 0.25,0.5", edkNone, "-", Rect(0.25f, 0.0f, 0.75f, 0.75f)},
    {esfPfeilL, "0.5,0.25 A 1,0.25 A 1,0.75 A 0.5,0.75 A 0.5,1 A 0,0.5 A 0.5,0 A 0.5,0.25", edkNone, "-", Rect(0.25f, 0.25f, 1.0f, 0.75f)},
};

// Pins the table at 108 rows, so a row added or dropped by mistake stops the build until this
// count is changed along with it.
static_assert(std::size(FixedBasicForms) == 108);

}  // namespace

// Finds a form's row by a linear search over the table. The result points into the static array:
// it stays valid for the whole run and must not be freed. When no row has that form value, the
// result is nullptr.
const TFixedBasicForm* FindFixedBasicForm(int Form)
{
    // find_if stops at the first row whose Form equals the argument, which is why a duplicated
    // form value would hide its later rows.
    const auto* row = std::find_if(std::begin(FixedBasicForms), std::end(FixedBasicForms),
                                   [Form](const TFixedBasicForm& r) { return r.Form == Form; });
    // The end iterator becomes nullptr, so callers test a plain pointer and need not know the
    // table's bounds.
    return row == std::end(FixedBasicForms) ? nullptr : row;
}

// Builds the outline of a fixed form in order: look up the row for FClipForm, add the row's
// outline, set the deform kind and the side lists, then set or compute the inner rectangle.
// Example for esfTrapezO: the outline text "0.25,0 A 0.75,0 A 1,1 A 0,1 A 0.25,0" goes to
// AddOutline, edkVert and the side text "right 1; left 3" go to SetRectSides, and CalcInnerRect
// runs because the row uses FromSides.
void TGPExtPolygon::AddFormFixed()
{
    // FClipForm is the key into the table; it is compared as an int against each row's Form.
    const TFixedBasicForm* row = FindFixedBasicForm(FClipForm);
    // A form with no row falls back to AddFormRectangle and returns at once, so no side list or
    // inner rectangle from the table is applied.
    if (!row) {
        AddFormRectangle();
        return;
    }
    // Passes this polygon and the row's outline text to AddOutline; this happens before the sides
    // and the inner rectangle are set.
    AddOutline(*this, row->Outline);
    // ParseSideLists turns the side text into four lists, Top, Right, Bottom and Left. For a row
    // such as esfDreieckO the text is "top 2, 0; bottom 1", so only Top and Bottom come from named
    // entries.
    const TSideLists sides = ParseSideLists(row->Sides);
    // The lists go in clockwise order, top, right, bottom, left, matching SetRectSides'
    // parameters; swapping two arguments would give their lists to the wrong sides.
    SetRectSides(row->DeformKind, sides.Top, sides.Right, sides.Bottom, sides.Left);
    // Rows built with FromSides get CalcInnerRect, called last, after the outline and the side
    // lists are in place. All other rows take their fixed rectangle: esfEckeUR, for example, sets
    // (0.5, 0.5) to (1.0, 1.0).
    if (row->InnerRect.FromSides)
        CalcInnerRect();
    else
        SetInnerRect({row->InnerRect.Left, row->InnerRect.Top}, {row->InnerRect.Right, row->InnerRect.Bottom});
}

// Sets the deform kind and the four side lists in one call, with parameters ordered top, right,
// bottom, left as AddFormFixed passes them.
void TGPExtPolygon::SetRectSides(TGPExtDeformKind Kind, const TIntegerDynArray& Top, const TIntegerDynArray& Right,
                                 const TIntegerDynArray& Bottom, const TIntegerDynArray& Left)
{
    FDeformKind = Kind;
    // Each list goes to its own field: Top to FTLParts, Right to FRLParts, Bottom to FBLParts and
    // Left to FLLParts.
    SetSideList(FTLParts, Top);
    SetSideList(FRLParts, Right);
    SetSideList(FBLParts, Bottom);
    SetSideList(FLLParts, Left);
}
