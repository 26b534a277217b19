#include "calendar/layout_kalender.h"
#include "calendar_data/termin_gruppen.h"
#include "document/document_services.h"
#include "document/layout_seiten.h"
#include "output/print/dlg_drucken.h"

#include <gtest/gtest.h>

namespace {

// The document services, the page pool, the appointment groups and the
// page templates exist for the whole run, as after start-up.
class PrintEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitLayoutSeiten();
        InitTerminGruppen();
        InitLayoutKalender();
    }
    void TearDown() override
    {
        FreeDlgDrucken();
        DoneLayoutKalender();
        DoneTerminGruppen();
        DoneLayoutSeiten();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new PrintEnvironment);

}  // namespace
