#include "calendar/layout_kalender.h"
#include "calendar_data/termin_gruppen.h"
#include "document/document_services.h"
#include "document/layout_seiten.h"
#include "pictures/image_cache.h"

#include <gtest/gtest.h>

namespace {

// The document services, the picture store, the page pool, the appointment
// groups, the page templates and the mark pens exist for the whole run, as
// after start-up.
class CalendarEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitImageCache();
        InitLayoutSeiten();
        InitTerminGruppen();
        InitLayoutKalender();
    }
    void TearDown() override
    {
        DoneLayoutKalender();
        DoneTerminGruppen();
        DoneLayoutSeiten();
        DoneImageCache();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new CalendarEnvironment);

}  // namespace
