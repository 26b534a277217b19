#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "text/form_text.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, the libraries, the empty fill and pattern
// and the text-path texts and pens exist for the whole run, as after the
// program's start-up.
class TextEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitGPTextures();
        InitStrukturen();
        InitFillTypes();
        InitEmptyPattern();
        InitTextInfo();
        InitFormText();
    }
    void TearDown() override
    {
        DoneFormText();
        DoneTextInfo();
        DoneEmptyPattern();
        DoneFillTypes();
        DoneStrukturen();
        DoneGPTextures();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new TextEnvironment);

}  // namespace
