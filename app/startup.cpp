#include "app/startup.h"

// FStarted counts the units whose Init returned, including those with no Init. Shutdown walks back
// from there.
TStartupSequence::TStartupSequence(std::vector<TStartupUnit> units)
    : FUnits(std::move(units))
{
    try {
        // FStarted grows only after Init returns, so the Done of a throwing unit is not run.
        for (; FStarted < FUnits.size(); ++FStarted)
            if (FUnits[FStarted].Init)
                FUnits[FStarted].Init();
    } catch (...) {
        Shutdown();
        throw;
    }
}

TStartupSequence::~TStartupSequence()
{
    Shutdown();
}

void TStartupSequence::Shutdown()
{
    while (FStarted > 0) {
        --FStarted;
        if (FUnits[FStarted].Done)
            FUnits[FStarted].Done();
    }
}
