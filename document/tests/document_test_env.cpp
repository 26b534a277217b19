#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

namespace {

// The shared drawing objects, libraries, empty fill and pattern and the
// page tree's pens exist for the whole run, as after the program's start-up.
class DocumentEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitGPShared();
        InitGPTextures();
        InitStrukturen();
        InitFillTypes();
        InitEmptyPattern();
        InitTextInfo();
        InitLayoutBasis();
        InitFelderBasis();
    }
    void TearDown() override
    {
        DoneFelderBasis();
        DoneLayoutBasis();
        DoneTextInfo();
        DoneEmptyPattern();
        DoneFillTypes();
        DoneStrukturen();
        DoneGPTextures();
        DoneGPShared();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new DocumentEnvironment);

}  // namespace
