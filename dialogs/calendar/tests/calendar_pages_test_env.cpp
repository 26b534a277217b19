#include "calendar/layout_kalender.h"
#include "document/document_services.h"
#include "document/layout_seiten.h"
#include "pictures/image_cache.h"

#include <gtest/gtest.h>

namespace {

// The document services, the picture store, the page pool, the page
// templates and the calendar's link to the calendar data exist for the
// whole run, as after the start-up.
class CalendarPagesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitImageCache();
        InitLayoutSeiten();
        InitLayoutKalender();
    }
    void TearDown() override
    {
        DoneLayoutKalender();
        DoneLayoutSeiten();
        DoneImageCache();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new CalendarPagesEnvironment);

}  // namespace
