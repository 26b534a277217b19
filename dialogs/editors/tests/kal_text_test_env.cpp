#include "calendar/layout_kalender.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "document/document_services.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "document/layout_seiten.h"
#include "pictures/image_cache.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

namespace {

// The document services, the page pool, the calendar's link to the
// calendar data, the text defaults and the button pictures exist for the
// whole run, as after the start-up.
class KalTextEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitImageCache();
        InitLayoutSeiten();
        InitLayoutKalender();
        InitTextInfo();
        InitLayoutBasis();
        InitFelderBasis();
        InitStdImages();
        InitImageButtons();
    }
    void TearDown() override
    {
        DoneImageButtons();
        DoneStdImages();
        DoneFelderBasis();
        DoneLayoutBasis();
        DoneTextInfo();
        DoneLayoutKalender();
        DoneLayoutSeiten();
        DoneImageCache();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new KalTextEnvironment);

}  // namespace
