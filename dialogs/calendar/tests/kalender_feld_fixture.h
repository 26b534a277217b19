#pragma once

// A calendar object of kind TFeld on the test layout of the object
// dialogs, with the calendar program's object list and kinds (undo steps
// clone the object) and the main window's month at March 2021.

#include "base/program_identity.h"
#include "calendar/zkw_felder.h"
#include "calendar/zkw_felder_kinds.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_kinds.h"

template <class TFeld>
struct KalenderFeldFixture : FeldFixture<TFeld> {
    void SetUp() override
    {
        InitObjectKinds();
        InitKalenderFeldKinds();
        AktJahr = 2021;
        AktMonat = 3;
        FeldFixture<TFeld>::SetUp();
        SetFelder(&KalenderFelder);
    }
    void TearDown() override
    {
        FeldFixture<TFeld>::TearDown();
        DoneKalenderFeldKinds();
        DoneObjectKinds();
    }

    TZKWFelder KalenderFelder{nullptr};
};
