#pragma once

// The builders of the catalogue forms, one per form, named after the form.
// Each appends its parts to a fresh outline whose form and inner rectangle
// (the whole unit square) the dispatcher has set, then sets the deformation
// kind and side lists where the form warps text, and last the inner rectangle.

class TGPExtPolygon;

// Card suits of the first kind, hearts and the first flower
void AddFormKarteKreuz1(TGPExtPolygon& Outline);
void AddFormKartePik1(TGPExtPolygon& Outline);
void AddFormKarteHerz1(TGPExtPolygon& Outline);
void AddFormKarteKaro1(TGPExtPolygon& Outline);
void AddFormHerz01(TGPExtPolygon& Outline);
void AddFormHerz02L(TGPExtPolygon& Outline);
void AddFormHerz02R(TGPExtPolygon& Outline);
void AddFormBlume01(TGPExtPolygon& Outline);

// The first arrow, rounded and jagged speech bubbles, the first shields
void AddFormPfeil01O(TGPExtPolygon& Outline);
void AddFormPfeil01R(TGPExtPolygon& Outline);
void AddFormPfeil01U(TGPExtPolygon& Outline);
void AddFormPfeil01L(TGPExtPolygon& Outline);
void AddFormSprechBlase01(TGPExtPolygon& Outline);
void AddFormSprechBlase02(TGPExtPolygon& Outline);
void AddFormSprechBlase05(TGPExtPolygon& Outline);
void AddFormSprechBlase06(TGPExtPolygon& Outline);
void AddFormSchild01(TGPExtPolygon& Outline);
void AddFormSchild02(TGPExtPolygon& Outline);

// Maple leaf, acorn, butterflies, the second club, spade and heart
void AddFormAhornblatt(TGPExtPolygon& Outline);
void AddFormEichel(TGPExtPolygon& Outline);
void AddFormSchmetterlingV(TGPExtPolygon& Outline);
void AddFormSchmetterlingH(TGPExtPolygon& Outline);
void AddFormKarteKreuz2(TGPExtPolygon& Outline);
void AddFormKartePik2(TGPExtPolygon& Outline);
void AddFormKarteHerz2(TGPExtPolygon& Outline);

// Fleur-de-lis, glasses, hand, fir tree, linden leaf, snowflakes
void AddFormLilie(TGPExtPolygon& Outline);
void AddFormWeinglas(TGPExtPolygon& Outline);
void AddFormHand(TGPExtPolygon& Outline);
void AddFormCoktailglas(TGPExtPolygon& Outline);
void AddFormTannenbaum(TGPExtPolygon& Outline);
void AddFormLindenblatt(TGPExtPolygon& Outline);
void AddFormSchneeflocke1(TGPExtPolygon& Outline);
void AddFormSchneeflocke2(TGPExtPolygon& Outline);
void AddFormSchneeflocke3(TGPExtPolygon& Outline);
void AddFormSchneeflocke4(TGPExtPolygon& Outline);

// Flared cross, signs, four-pointed star, frame, cloud, badges
void AddFormKreuz2(TGPExtPolygon& Outline);
void AddFormCancel(TGPExtPolygon& Outline);
void AddFormOK(TGPExtPolygon& Outline);
void AddFormDiamant1(TGPExtPolygon& Outline);
void AddFormRahmen01(TGPExtPolygon& Outline);
void AddFormWolke(TGPExtPolygon& Outline);
void AddFormAbzeichen01(TGPExtPolygon& Outline);
void AddFormAbzeichen02(TGPExtPolygon& Outline);
void AddFormAbzeichen03(TGPExtPolygon& Outline);
void AddFormAbzeichen04(TGPExtPolygon& Outline);
void AddFormAbzeichen05(TGPExtPolygon& Outline);
void AddFormAbzeichen06(TGPExtPolygon& Outline);
void AddFormAbzeichen07(TGPExtPolygon& Outline);

// Fan, cactus, cloverleaf
void AddFormFaecher(TGPExtPolygon& Outline);
void AddFormKaktus(TGPExtPolygon& Outline);
void AddFormKleeblatt(TGPExtPolygon& Outline);

// Tree, second diamond, moons, game piece, lightning bolts, shields
void AddFormBaum01(TGPExtPolygon& Outline);
void AddFormKarteKaro2(TGPExtPolygon& Outline);
void AddFormMondAb(TGPExtPolygon& Outline);
void AddFormMondZu(TGPExtPolygon& Outline);
void AddFormSpielfigur(TGPExtPolygon& Outline);
void AddFormBlitzR(TGPExtPolygon& Outline);
void AddFormBlitzL(TGPExtPolygon& Outline);
void AddFormSchild09(TGPExtPolygon& Outline);
void AddFormSchild13(TGPExtPolygon& Outline);

// Eggs of the first two kinds
void AddFormEi1Oben(TGPExtPolygon& Outline);
void AddFormEi1Rechts(TGPExtPolygon& Outline);
void AddFormEi1Unten(TGPExtPolygon& Outline);
void AddFormEi1Links(TGPExtPolygon& Outline);
void AddFormEi2Oben(TGPExtPolygon& Outline);
void AddFormEi2Rechts(TGPExtPolygon& Outline);
void AddFormEi2Unten(TGPExtPolygon& Outline);
void AddFormEi2Links(TGPExtPolygon& Outline);

// The drops and the third egg
void AddFormTropfen(TGPExtPolygon& Outline);
void AddFormEi3Oben(TGPExtPolygon& Outline);
void AddFormEi3Rechts(TGPExtPolygon& Outline);
void AddFormEi3Unten(TGPExtPolygon& Outline);
void AddFormEi3Links(TGPExtPolygon& Outline);
void AddFormTropfen2(TGPExtPolygon& Outline);

// Mirror pairs: the airliner and the second lightning bolt
void AddFormFlugzeug1R(TGPExtPolygon& Outline);
void AddFormFlugzeug1L(TGPExtPolygon& Outline);
void AddFormBlitz2L(TGPExtPolygon& Outline);
void AddFormBlitz2R(TGPExtPolygon& Outline);

// Ice-cream cones and chord pentagons
void AddFormEisTueteO(TGPExtPolygon& Outline);
void AddFormEisTueteR(TGPExtPolygon& Outline);
void AddFormEisTueteU(TGPExtPolygon& Outline);
void AddFormEisTueteL(TGPExtPolygon& Outline);
void AddFormSehnen5EckO(TGPExtPolygon& Outline);
void AddFormSehnen5EckR(TGPExtPolygon& Outline);
void AddFormSehnen5EckU(TGPExtPolygon& Outline);
void AddFormSehnen5EckL(TGPExtPolygon& Outline);

// Slim arrows and the cushion
void AddFormPfeil02O(TGPExtPolygon& Outline);
void AddFormPfeil02R(TGPExtPolygon& Outline);
void AddFormPfeil02U(TGPExtPolygon& Outline);
void AddFormPfeil02L(TGPExtPolygon& Outline);
void AddFormKissen(TGPExtPolygon& Outline);

// Corner arrows and the broad straight arrows
void AddFormPfeil02OR(TGPExtPolygon& Outline);
void AddFormPfeil02UR(TGPExtPolygon& Outline);
void AddFormPfeil02UL(TGPExtPolygon& Outline);
void AddFormPfeil02OL(TGPExtPolygon& Outline);
void AddFormPfeil03O(TGPExtPolygon& Outline);
void AddFormPfeil03OR(TGPExtPolygon& Outline);
void AddFormPfeil03R(TGPExtPolygon& Outline);
void AddFormPfeil03UR(TGPExtPolygon& Outline);
void AddFormPfeil03U(TGPExtPolygon& Outline);
void AddFormPfeil03UL(TGPExtPolygon& Outline);
void AddFormPfeil03L(TGPExtPolygon& Outline);
void AddFormPfeil03OL(TGPExtPolygon& Outline);
void AddFormKreuzX(TGPExtPolygon& Outline);

// Banners and shields 03 to 20
void AddFormBanner01(TGPExtPolygon& Outline);
void AddFormBanner02(TGPExtPolygon& Outline);
void AddFormBanner03(TGPExtPolygon& Outline);
void AddFormSchild03(TGPExtPolygon& Outline);
void AddFormSchild04(TGPExtPolygon& Outline);
void AddFormSchild05(TGPExtPolygon& Outline);
void AddFormSchild06(TGPExtPolygon& Outline);
void AddFormSchild07(TGPExtPolygon& Outline);
void AddFormSchild08(TGPExtPolygon& Outline);
void AddFormSchild10(TGPExtPolygon& Outline);
void AddFormSchild11(TGPExtPolygon& Outline);
void AddFormSchild12(TGPExtPolygon& Outline);
void AddFormSchild19(TGPExtPolygon& Outline);
void AddFormSchild20(TGPExtPolygon& Outline);
void AddFormSchild14(TGPExtPolygon& Outline);
void AddFormSchild15(TGPExtPolygon& Outline);
void AddFormSchild16(TGPExtPolygon& Outline);
void AddFormSchild17(TGPExtPolygon& Outline);
void AddFormSchild18(TGPExtPolygon& Outline);

// Ornamental plaques, cartouches and the heraldic shield
void AddFormSchild21(TGPExtPolygon& Outline);
void AddFormSchild22(TGPExtPolygon& Outline);
void AddFormSchild23(TGPExtPolygon& Outline);
void AddFormSchild24(TGPExtPolygon& Outline);
void AddFormSchild25(TGPExtPolygon& Outline);
void AddFormSchild26(TGPExtPolygon& Outline);
void AddFormSchild34(TGPExtPolygon& Outline);

// Bracket plaques
void AddFormSchild27(TGPExtPolygon& Outline);
void AddFormSchild28(TGPExtPolygon& Outline);
void AddFormSchild29(TGPExtPolygon& Outline);
void AddFormSchild30(TGPExtPolygon& Outline);
void AddFormSchild31(TGPExtPolygon& Outline);
void AddFormSchild32(TGPExtPolygon& Outline);
void AddFormSchild33(TGPExtPolygon& Outline);

// Speech bubbles 07 to 16
void AddFormSprechBlase07(TGPExtPolygon& Outline);
void AddFormSprechBlase08(TGPExtPolygon& Outline);
void AddFormSprechBlase09(TGPExtPolygon& Outline);
void AddFormSprechBlase10(TGPExtPolygon& Outline);
void AddFormSprechBlase11(TGPExtPolygon& Outline);
void AddFormSprechBlase12(TGPExtPolygon& Outline);
void AddFormSprechBlase13(TGPExtPolygon& Outline);
void AddFormSprechBlase14(TGPExtPolygon& Outline);
void AddFormSprechBlase15(TGPExtPolygon& Outline);
void AddFormSprechBlase16(TGPExtPolygon& Outline);

// Crosses and sickles
void AddFormKreuz03(TGPExtPolygon& Outline);
void AddFormKreuz04(TGPExtPolygon& Outline);
void AddFormKreuz05(TGPExtPolygon& Outline);
void AddFormKreuz06(TGPExtPolygon& Outline);
void AddFormKreuz07(TGPExtPolygon& Outline);
void AddFormKreuz08(TGPExtPolygon& Outline);
void AddFormKreuz09(TGPExtPolygon& Outline);
void AddFormKreuz10(TGPExtPolygon& Outline);
void AddFormSichelLinks(TGPExtPolygon& Outline);
void AddFormSichelRechts(TGPExtPolygon& Outline);
void AddFormSichelOben(TGPExtPolygon& Outline);
void AddFormSichelUnten(TGPExtPolygon& Outline);

// The four-engined aeroplane
void AddFormFlugzeug2R(TGPExtPolygon& Outline);
void AddFormFlugzeug2L(TGPExtPolygon& Outline);

// Rhombus, arrows with a rounded foot or a dented head, heart
void AddFormKaro(TGPExtPolygon& Outline);
void AddFormGeschwKlammerL(TGPExtPolygon& Outline);
void AddFormGeschwKlammerR(TGPExtPolygon& Outline);
void AddFormRunderPfeilO(TGPExtPolygon& Outline);
void AddFormRunderPfeilR(TGPExtPolygon& Outline);
void AddFormRunderPfeilU(TGPExtPolygon& Outline);
void AddFormRunderPfeilL(TGPExtPolygon& Outline);
void AddFormGedellterPfeilO(TGPExtPolygon& Outline);
void AddFormGedellterPfeilR(TGPExtPolygon& Outline);
void AddFormGedellterPfeilU(TGPExtPolygon& Outline);
void AddFormGedellterPfeilL(TGPExtPolygon& Outline);
void AddFormHerz(TGPExtPolygon& Outline);

// Flowers of one turned petal or scallop, the flower of five round petals
void AddFormBlume02(TGPExtPolygon& Outline);
void AddFormBlume03(TGPExtPolygon& Outline);
void AddFormBlume04(TGPExtPolygon& Outline);

// Flowers of many two-curve petals
void AddFormBlume09(TGPExtPolygon& Outline);
void AddFormBlume10(TGPExtPolygon& Outline);

// Flowers of named joints
void AddFormBlume07(TGPExtPolygon& Outline);
void AddFormBlume12(TGPExtPolygon& Outline);
void AddFormBlume13(TGPExtPolygon& Outline);

// Stars given corner for corner or part for part
void AddFormStern105(TGPExtPolygon& Outline);
void AddFormStern106(TGPExtPolygon& Outline);
void AddFormStern107(TGPExtPolygon& Outline);
void AddFormStern108(TGPExtPolygon& Outline);
void AddFormStern109(TGPExtPolygon& Outline);
void AddFormStern110(TGPExtPolygon& Outline);
void AddFormStern111(TGPExtPolygon& Outline);
void AddFormStern112(TGPExtPolygon& Outline);
void AddFormStern113(TGPExtPolygon& Outline);
void AddFormStern114(TGPExtPolygon& Outline);
void AddFormStern116(TGPExtPolygon& Outline);
void AddFormStern117(TGPExtPolygon& Outline);

// Stars of one turned arm, lobe or point
void AddFormStern101(TGPExtPolygon& Outline);
void AddFormStern102(TGPExtPolygon& Outline);
void AddFormStern103(TGPExtPolygon& Outline);
void AddFormStern104(TGPExtPolygon& Outline);
void AddFormStern115(TGPExtPolygon& Outline);

// The light bulb
void AddFormGluehbirne(TGPExtPolygon& Outline);

// Text envelopes: lens, dome, bowl, half lenses and crescents
void AddFormForm11(TGPExtPolygon& Outline);
void AddFormForm12(TGPExtPolygon& Outline);
void AddFormForm13(TGPExtPolygon& Outline);
void AddFormForm14(TGPExtPolygon& Outline);
void AddFormForm15(TGPExtPolygon& Outline);
void AddFormForm16(TGPExtPolygon& Outline);
void AddFormForm17(TGPExtPolygon& Outline);

// The leaves and the candle
void AddFormBlaetter01(TGPExtPolygon& Outline);
void AddFormKerze01(TGPExtPolygon& Outline);

// The label shield and the plain curved frames
void AddFormSchild35(TGPExtPolygon& Outline);
void AddFormForm18(TGPExtPolygon& Outline);
void AddFormForm23(TGPExtPolygon& Outline);
void AddFormForm24(TGPExtPolygon& Outline);
void AddFormForm25(TGPExtPolygon& Outline);
void AddFormForm22(TGPExtPolygon& Outline);
void AddFormForm19(TGPExtPolygon& Outline);
void AddFormForm20(TGPExtPolygon& Outline);

// Suns
void AddFormSonne3(TGPExtPolygon& Outline);
void AddFormSonne4(TGPExtPolygon& Outline);
void AddFormSonne5(TGPExtPolygon& Outline);

// Galaxies
void AddFormGalaxie01(TGPExtPolygon& Outline);
void AddFormGalaxie02(TGPExtPolygon& Outline);
