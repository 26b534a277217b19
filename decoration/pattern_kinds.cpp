/*
 * Registers each pattern class with the pattern factory under its kind and withdraws them again;
 * DonePatternKinds removes the same fifteen kinds that InitPatternKinds adds, in reverse order.
 */
#include "decoration/pattern_kinds.h"

#include "decoration/pattern_flower.h"
#include "decoration/pattern_konfetti.h"
#include "decoration/pattern_quadrate.h"
#include "decoration/pattern_rays.h"
#include "decoration/pattern_shapes.h"
#include "decoration/pattern_star.h"
#include "decoration/pattern_stripes.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_texture.h"
#include "decoration/pattern_tiles.h"
#include "decoration/pattern_vichy.h"
#include "decoration/pattern_xmas.h"

namespace {

// Gives RegisterPatternKind two factories for T, both through MakePattern<T>: one builds it from a
// stream, the other converts an existing pattern of any kind.
template <class T>
void Register(TPatternType Kind)
{
    RegisterPatternKind(
        Kind, [](TReader& Reader) { return MakePattern<T>(Reader); },
        [](const TPatternBasic& Source) { return MakePattern<T>(Source); });
}

}  // namespace

// Each kind is registered once; a kind added here needs a matching UnregisterPatternKind call in
// DonePatternKinds.
void InitPatternKinds()
{
    Register<TPatternFlower>(ptFlower);
    Register<TPatternStar>(ptStar);
    Register<TPatternCircles>(ptCircles);
    Register<TPatternRays>(ptRays);
    Register<TPatternStripes>(ptStripes);
    Register<TPatternThreads>(ptThreads);
    Register<TPatternTiles>(ptTiles);
    Register<TPatternVichy>(ptVichy);
    Register<TPatternTartan>(ptTartan);
    Register<TPatternKonfetti>(ptKonfetti);
    Register<TPatternQuadrate>(ptQuadrate);
    Register<TPatternShapes>(ptShapes);
    Register<TPatternRauten>(ptRauten);
    Register<TPatternXmasStar>(ptXmasStar);
    Register<TPatternTexture>(ptTexturen);
}

// Walks the kinds in the reverse of registration order, so the kind registered last is removed
// first.
void DonePatternKinds()
{
    UnregisterPatternKind(ptTexturen);
    UnregisterPatternKind(ptXmasStar);
    UnregisterPatternKind(ptRauten);
    UnregisterPatternKind(ptShapes);
    UnregisterPatternKind(ptQuadrate);
    UnregisterPatternKind(ptKonfetti);
    UnregisterPatternKind(ptTartan);
    UnregisterPatternKind(ptVichy);
    UnregisterPatternKind(ptTiles);
    UnregisterPatternKind(ptThreads);
    UnregisterPatternKind(ptStripes);
    UnregisterPatternKind(ptRays);
    UnregisterPatternKind(ptCircles);
    UnregisterPatternKind(ptStar);
    UnregisterPatternKind(ptFlower);
}
