/*
 * Keeps the one hook table shared by all editors; a page is shown again only when its hook is set.
 */
#include "dialogs/editors/editor_hooks.h"

#include "base/program_identity.h"

TEditorHooks& EditorHooks()
{
    static TEditorHooks hooks;
    return hooks;
}

TAktSeite TAktSeite::Jetzt() { return {AktWoche, AktMonat, AktJahr}; }

void TAktSeite::Zeigen() const
{
    if (EditorHooks().AktSeiteSetzen)
        EditorHooks().AktSeiteSetzen(*this);
}
