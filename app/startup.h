#pragma once

#include <functional>
#include <vector>

// One unit of the program's start-up: Init runs at start in list order,
// Done at shutdown in reverse order.
struct TStartupUnit {
    const char* Name;
    std::function<void()> Init;
    std::function<void()> Done;
};

// Runs the units' Init in order and, on destruction, the Done of every unit
// whose Init completed, last first. When an Init throws, the units started
// so far are shut down before the exception leaves the constructor.
class TStartupSequence {
public:
    explicit TStartupSequence(std::vector<TStartupUnit> units);
    ~TStartupSequence();
    TStartupSequence(const TStartupSequence&) = delete;
    TStartupSequence& operator=(const TStartupSequence&) = delete;

private:
    void Shutdown();

    std::vector<TStartupUnit> FUnits;
    size_t FStarted = 0;
};

// The program's start-up units in their order.
std::vector<TStartupUnit> ProgramStartupUnits();
