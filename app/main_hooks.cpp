/*
 * One hook table for the whole program, made on the first call.
 */
#include "app/main_hooks.h"

TMainHooks& MainHooks()
{
    static TMainHooks hooks;
    return hooks;
}
