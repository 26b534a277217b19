#include "decoration/pattern_kinds.h"

#include "decoration/pattern_konfetti.h"
#include "decoration/pattern_quadrate.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_vichy.h"

void InitPatternKinds()
{
    RegisterPatternKind(
        ptVichy, [](TReader& Reader) { return MakePattern<TPatternVichy>(Reader); },
        [](const TPatternBasic& Source) { return MakePattern<TPatternVichy>(Source); });
    RegisterPatternKind(
        ptTartan, [](TReader& Reader) { return MakePattern<TPatternTartan>(Reader); },
        [](const TPatternBasic& Source) { return MakePattern<TPatternTartan>(Source); });
    RegisterPatternKind(
        ptKonfetti, [](TReader& Reader) { return MakePattern<TPatternKonfetti>(Reader); },
        [](const TPatternBasic& Source) { return MakePattern<TPatternKonfetti>(Source); });
    RegisterPatternKind(
        ptQuadrate, [](TReader& Reader) { return MakePattern<TPatternQuadrate>(Reader); },
        [](const TPatternBasic& Source) { return MakePattern<TPatternQuadrate>(Source); });
}

void DonePatternKinds()
{
    UnregisterPatternKind(ptQuadrate);
    UnregisterPatternKind(ptKonfetti);
    UnregisterPatternKind(ptTartan);
    UnregisterPatternKind(ptVichy);
}
