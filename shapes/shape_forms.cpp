/*
 * Sorts a form number into a kind, testing in a fixed order. Numbers up to esfUserForm or from
 * esfMaxForm on are NoForm. A form that IsComposite matches is Composite even if it also lies in a
 * later range. The parametric ranges come next, then FixedBasic up to esfPfeilL. Everything left
 * over is Catalogue.
 */
#include "shapes/shape_forms.h"

namespace {

bool IsComposite(int Form)
{
    switch (Form) {
    case esfSternSymbol1:
    case esfSmiley1:
    case esfAusrufeZchn1:
    case esfAusrufeZchn2:
    case esfSymbol01:
    case esfSymbol02:
    case esfSprechBlase03:
    case esfSprechBlase04:
    case esfBaum02:
    case esfRadioAktiv:
    case esfSiebenRauten:
    case esfTropfenStern:
    case esfBlume06:
    case esfBlume08:
    case esfBlume11:
    case esfForm21:
        return true;
    default:
        // Besides the listed forms, the whole run from esfBlume05 to esfWolkeBlitz, both ends
        // included, is composite.
        return Form >= esfBlume05 && Form <= esfWolkeBlitz;
    }
}

}  // namespace

TShapeFormKind ShapeFormKind(int Form)
{
    if (Form <= esfUserForm || Form >= esfMaxForm)
        return TShapeFormKind::NoForm;
    if (IsComposite(Form))
        return TShapeFormKind::Composite;
    if (Form <= esfZwoelfeck || (Form >= esfStern03 && Form <= esfStern60) ||
        (Form >= esfZahnrad8 && Form <= esfSpitzeL))
        return TShapeFormKind::Parametric;
    if (Form <= esfPfeilL)
        return TShapeFormKind::FixedBasic;
    return TShapeFormKind::Catalogue;
}
