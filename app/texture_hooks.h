#pragma once

// The texture package download: the check at start and the menu's entry
// "Download: Füllmuster ...".

void InitTextureHooks();
void DoneTextureHooks();
