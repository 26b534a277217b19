/*
 * Init creates the program-wide character infos and installs the hook that opens the font list
 * dialog; Done removes the hook, frees both dialog instances, then drops the infos.
 */
#include "app/graphic_font_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "dialogs/editors/text/dlg_graphics_font_chars.h"
#include "dialogs/editors/text/dlg_graphics_font_verw.h"
#include "dialogs/editors/text/graphics_font_chars_infos.h"

#include <memory>

void InitGraphicFontHooks()
{
    GraphicsFontCharsInfos = std::make_unique<TGraphicsFontCharsInfos>();
    DialogHooks().GrafikSchriften = [] { TDlgGraphicsFontVerw::Execute(nullptr); };
}

void DoneGraphicFontHooks()
{
    DialogHooks().GrafikSchriften = nullptr;
    TDlgGraphicsFontVerw::FreeInstance();
    TDlgGraphicsFontChars::FreeInstance();
    GraphicsFontCharsInfos.reset();
}
