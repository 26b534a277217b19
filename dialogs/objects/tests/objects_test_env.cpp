#include "dialogs/open_file/dlg_open_file.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "dialogs/objects/objekt_dialoge.h"
#include "document/document_services.h"
#include "objects/feld_kinds.h"
#include "objects/passepartout_formen.h"
#include "pictures/bild_effekte.h"
#include "pictures/ext_clipboard.h"
#include "pictures/image_cache.h"
#include "pictures/image_infos.h"

#include <gtest/gtest.h>

namespace {

// The document's shared objects, the object kinds (an undo step clones
// through them), the picture store and effects, the clipboard, the file
// dialog's caches and the button pictures exist for the whole run, as
// after the start-up; the kept dialogs go at its end.
class ObjectsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitDocumentServices();
        InitObjectKinds();
        InitPassepartoutFormen();
        InitBildFilter();
        InitBildEffekte();
        InitImageCache();
        InitExtClipboard();
        InitOpenFiles();
        InitStdImages();
        InitImageButtons();
    }
    void TearDown() override
    {
        DoneObjektDialoge();
        DonePassepartoutFormen();
        DoneImageButtons();
        DoneStdImages();
        DoneOpenFiles();
        DoneExtClipboard();
        DoneImageCache();
        DoneBildEffekte();
        DoneBildFilter();
        DoneObjectKinds();
        DoneDocumentServices();
    }
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new ObjectsEnvironment);

}  // namespace
