#pragma once

// The builders of the composite forms, one per form, named after the form.
// Each appends the form's outlines to the shape in order, sets the first
// outline's inner rectangle and the shape's text flag.

class TGPExtPolygons;

void AddFormSternSymbol1(TGPExtPolygons& Shape);
void AddFormAusrufeZchn1(TGPExtPolygons& Shape);
void AddFormSymbol02(TGPExtPolygons& Shape);
void AddFormRadioAktiv(TGPExtPolygons& Shape);
void AddFormMaennlich(TGPExtPolygons& Shape);
void AddFormSanduhr(TGPExtPolygons& Shape);
void AddFormWolkeBlitz(TGPExtPolygons& Shape);
void AddFormSiebenRauten(TGPExtPolygons& Shape);
void AddFormBlume08(TGPExtPolygons& Shape);
