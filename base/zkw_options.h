#pragma once

// The options of the calendar program: the program options extended by the
// calendar settings of "Status\" and the place of "Lage".

#include "base/options.h"

#include <cstdint>

// The default federal state of the school-holiday dialog (0..15).
extern uint8_t Bundesland;

class TZKWOptionen : public TProgOptionen {
public:
    void ReadValues() override;
    void WriteOptions() override;

    // The appointment group chosen last; -1 when none is stored.
    int32_t ReadTerminGruppe() const;
    void WriteTerminGruppe(int32_t Value);
    // Stores the current place into "Lage" (saved with the next UpdateFile).
    void WriteOrtslage();
};

// The options object of the run; null outside start-up and shutdown.
TZKWOptionen* Optionen();

// Creates the options object; destroying it at shutdown saves the file and
// puts the settings it read back to their values before.
void InitZKWOptionen();
void DoneZKWOptionen();
