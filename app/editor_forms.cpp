/*
 * Registers the editors' fill and font frames and adds the pattern-fill chooser to the start-up
 * hook, chaining whatever entry was there before. DoneEditorForms undoes this and gives the
 * earlier hook back, so it is meant to run after InitEditorForms.
 */
#include "app/editor_forms.h"

#include "app/main_hooks.h"
#include "dialogs/common/dlg_bereich_layout.h"
#include "dialogs/editors/fill/bereich_fill_frame.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"
#include "dialogs/editors/text/bereich_font_frame.h"

#include <functional>

namespace {

// The entry that was set before ours, given back at shutdown.
std::function<void()>& VorherigeFormulare()
{
    static std::function<void()> vorherige;
    return vorherige;
}

}  // namespace

void InitEditorForms()
{
    RegisterBereichFillFrame();
    RegisterBereichFontFrame();
    VorherigeFormulare() = MainHooks().FormulareErzeugen;
    MainHooks().FormulareErzeugen = [] {
        // The earlier entry runs first and may be empty, hence the check.
        if (VorherigeFormulare())
            VorherigeFormulare()();
        CreateFrmPatternFill();
    };
}

void DoneEditorForms()
{
    // The frame factories are reset so that no area dialog made later creates a frame.
    SetBereichFillFrameFactory(nullptr);
    SetBereichFontFrameFactory(nullptr);
    TDlgFuellung::FreeInstance();
    FreeFrmPatternFill();
    // The saved entry is moved back, and the saved copy is then cleared so that a later
    // InitEditorForms starts from the hook's current value.
    MainHooks().FormulareErzeugen = std::move(VorherigeFormulare());
    VorherigeFormulare() = nullptr;
}
