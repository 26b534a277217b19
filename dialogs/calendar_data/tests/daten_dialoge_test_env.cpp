#include "dialogs/open_file/dlg_open_file.h"
#include "calendar/layout_kalender.h"
#include "document/document_services.h"
#include "document/layout_seiten.h"
#include "pictures/image_cache.h"

#include <gtest/gtest.h>

namespace {

// The document services, the picture store, the page pool, the page
// templates, the calendar's link to the calendar data and the file
// dialog's caches exist for the whole run, as after the start-up; each test makes the lists it needs.
class DatenDialogeEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitImageCache();
        InitLayoutSeiten();
        InitLayoutKalender();
        InitOpenFiles();
    }
    void TearDown() override
    {
        DoneOpenFiles();
        DoneLayoutKalender();
        DoneLayoutSeiten();
        DoneImageCache();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new DatenDialogeEnvironment);

}  // namespace
