/*
 * Declares the builders of the composite forms; each one fills a TGPExtPolygons shape of several
 * outlines rather than a single TGPExtPolygon. A forward declaration of TGPExtPolygons is enough
 * because every builder takes the shape by reference; a file that calls members of Shape needs the
 * full class. catalogue_registry.cpp stores these functions as TCompositeFormBuilder values keyed
 * by form number. It registers them through TGPExtPolygons::RegisterCompositeFormBuilder.
 */
#pragma once

// The builders of the composite forms, one per form, named after the form.
// Each appends the form's outlines to the shape in order, sets the first
// outline's inner rectangle and the shape's text flag.

class TGPExtPolygons;

// This declaration and the eight after it are the only composite builders with a row in
// CompositeTable. Changing their parameter type therefore breaks those rows.
void AddFormSternSymbol1(TGPExtPolygons& Shape);
void AddFormAusrufeZchn1(TGPExtPolygons& Shape);
void AddFormSymbol02(TGPExtPolygons& Shape);
void AddFormRadioAktiv(TGPExtPolygons& Shape);
void AddFormMaennlich(TGPExtPolygons& Shape);
void AddFormSanduhr(TGPExtPolygons& Shape);
void AddFormWolkeBlitz(TGPExtPolygons& Shape);
void AddFormSiebenRauten(TGPExtPolygons& Shape);
void AddFormBlume08(TGPExtPolygons& Shape);
// From here to the end, no builder has a row in CompositeTable, so RegisterCatalogueForms does not
// install any of them. Adding a row there with the form's number makes it install that builder
// too.
void AddFormSmiley1(TGPExtPolygons& Shape);
void AddFormAusrufeZchn2(TGPExtPolygons& Shape);
void AddFormSymbol01(TGPExtPolygons& Shape);
void AddFormSprechBlase03(TGPExtPolygons& Shape);
void AddFormSprechBlase04(TGPExtPolygons& Shape);
void AddFormBaum02(TGPExtPolygons& Shape);
void AddFormBlume05(TGPExtPolygons& Shape);
void AddFormGlobus(TGPExtPolygons& Shape);
void AddFormWeiblich(TGPExtPolygons& Shape);
void AddFormSchloss(TGPExtPolygons& Shape);
void AddFormGlocke(TGPExtPolygons& Shape);
void AddFormBirne(TGPExtPolygons& Shape);
void AddFormSignalhorn(TGPExtPolygons& Shape);
void AddFormWagenrad(TGPExtPolygons& Shape);
void AddFormSaturn(TGPExtPolygons& Shape);
void AddFormApfel(TGPExtPolygons& Shape);
void AddFormAuge(TGPExtPolygons& Shape);
void AddFormHufeisen(TGPExtPolygons& Shape);
void AddFormKirschen(TGPExtPolygons& Shape);
void AddFormAngelhaken(TGPExtPolygons& Shape);
void AddFormAnker(TGPExtPolygons& Shape);
void AddFormBombe(TGPExtPolygons& Shape);
void AddFormPiratensymbol(TGPExtPolygons& Shape);
void AddFormSonne1(TGPExtPolygons& Shape);
void AddFormSonne2(TGPExtPolygons& Shape);
void AddFormKeltischesKreuz(TGPExtPolygons& Shape);
void AddFormSteuerrad(TGPExtPolygons& Shape);
void AddFormSkandSymbol(TGPExtPolygons& Shape);
void AddFormBlume06(TGPExtPolygons& Shape);
void AddFormBlume11(TGPExtPolygons& Shape);
void AddFormSchnoerkel01(TGPExtPolygons& Shape);
void AddFormSchnoerkel02(TGPExtPolygons& Shape);
void AddFormSchnoerkel03(TGPExtPolygons& Shape);
void AddFormSchnoerkel04(TGPExtPolygons& Shape);
void AddFormSchnoerkel05(TGPExtPolygons& Shape);
void AddFormSchnoerkel06(TGPExtPolygons& Shape);
void AddFormSchnoerkel07(TGPExtPolygons& Shape);
void AddFormSchnoerkel08(TGPExtPolygons& Shape);
void AddFormSchnoerkel09(TGPExtPolygons& Shape);
void AddFormSchnoerkel10(TGPExtPolygons& Shape);
void AddFormSchnoerkel11(TGPExtPolygons& Shape);
void AddFormSchnoerkel12(TGPExtPolygons& Shape);
void AddFormSchnoerkel13(TGPExtPolygons& Shape);
void AddFormSchnoerkel14(TGPExtPolygons& Shape);
void AddFormSchnoerkel15(TGPExtPolygons& Shape);
void AddFormSchnoerkel16(TGPExtPolygons& Shape);

// Clouds with snow and rain, the question mark, the drop star, the jagged seal
void AddFormWolkeSchnee(TGPExtPolygons& Shape);
// These declarations also lack CompositeTable rows, so each needs one before
// RegisterCatalogueForms installs it.
void AddFormWolkeRegen(TGPExtPolygons& Shape);
void AddFormFragezeichen(TGPExtPolygons& Shape);
void AddFormTropfenStern(TGPExtPolygons& Shape);
void AddFormForm21(TGPExtPolygons& Shape);
