#include "document/document_services.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, libraries, empty fill and pattern and the
// page tree's pens exist for the whole run, as after the program's start-up.
class DocumentEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
    }
    void TearDown() override
    {
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new DocumentEnvironment);

}  // namespace
