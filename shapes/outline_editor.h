#pragma once

// The outline editor's program-wide references: the shape the keyboard
// speaks to, and the outline or shape in free rotation. An outline or
// shape clears the references to itself when it is freed.

class TGPExtPolygon;
class TGPExtPolygons;

extern TGPExtPolygons* ActiveShape;
extern TGPExtPolygon* RotatingOutline;
extern TGPExtPolygons* RotatingShape;
