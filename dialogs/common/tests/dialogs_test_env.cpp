#include "document/document_services.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, the empty fill and pattern and the undo
// manager's neighbours exist for the whole run, as after the start-up.
class DialogsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitDocumentServices(); }
    void TearDown() override { DoneDocumentServices(); }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new DialogsEnvironment);

}  // namespace
