#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "dialogs/objects/objekt_dialoge.h"
#include "document/document_services.h"

#include <gtest/gtest.h>

namespace {

// The document's shared objects and the button pictures exist for the
// whole run, as after the start-up; the kept dialogs go at its end.
class ObjectsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitStdImages();
        InitImageButtons();
    }
    void TearDown() override
    {
        DoneObjektDialoge();
        DoneImageButtons();
        DoneStdImages();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new ObjectsEnvironment);

}  // namespace
