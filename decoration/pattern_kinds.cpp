#include "decoration/pattern_kinds.h"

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
}

void DonePatternKinds()
{
    UnregisterPatternKind(ptTartan);
    UnregisterPatternKind(ptVichy);
}
