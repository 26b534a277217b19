#include "document/document_services.h"
#include "objects/barcode_stuff.h"
#include "objects/passepartout_formen.h"
#include "pictures/image_cache.h"

#include <gtest/gtest.h>

namespace {

// The document's shared objects, the picture store and the barcode adapter
// exist for the whole run, as after the program's start-up.
class ObjectsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitImageCache();
        InitBarcodeStuff();
        InitPassepartoutFormen();
    }
    void TearDown() override
    {
        DonePassepartoutFormen();
        DoneBarcodeStuff();
        DoneImageCache();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new ObjectsEnvironment);

}  // namespace
