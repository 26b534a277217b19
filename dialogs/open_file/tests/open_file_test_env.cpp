#include "dialogs/open_file/dlg_open_file.h"
#include "base/options.h"
#include "base/program_identity.h"

#include <gtest/gtest.h>

namespace {

// The caches, the view and the thumbnail thread exist for the whole run,
// with options that keep no file, as after the start-up.
class OpenFileEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        LayoutExt = QStringLiteral(".zkl");
        InitOptionPictures();
        ProgOptionen = std::make_unique<TProgOptionen>();
        InitOpenFiles();
    }
    void TearDown() override
    {
        DoneOpenFiles();
        ProgOptionen.reset();
        DoneOptionPictures();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new OpenFileEnvironment);

}  // namespace
