#pragma once

// The picture classes of this folder in the class library's registry:
// "TZG", "GIF" and "zkl" (the previews of layout files). Registered at
// start-up, unregistered at shutdown.
void InitPictureFormats();
void DonePictureFormats();
