/*
 * Hands out the single hooks record, built on the first call.
 */
#include "dialogs/pictures/picture_hooks.h"

TPictureHooks& PictureHooks()
{
    static TPictureHooks hooks;
    return hooks;
}
