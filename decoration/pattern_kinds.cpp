#include "decoration/pattern_kinds.h"

#include "decoration/pattern_vichy.h"

void InitPatternKinds()
{
    RegisterPatternKind(
        ptVichy, [](TReader& Reader) { return MakePattern<TPatternVichy>(Reader); },
        [](const TPatternBasic& Source) { return MakePattern<TPatternVichy>(Source); });
}

void DonePatternKinds() { UnregisterPatternKind(ptVichy); }
