// Card suits of the first kind.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/ext_polygon.h"

void AddFormKarteKaro1(TGPExtPolygon& Outline)
{
    // The dent is stored with the outline but does not shape a polygon.
    Outline.SetDellung(0.2f);
    Outline.AddRegularPolygon(4, 0);
    Outline.SetInnerRect(TGPRectF{0.25f, 0.25f, 0.5f, 0.5f});
}
