#pragma once

// The image lists the whole program shares: the standard button pictures
// (one per predefined button kind, at 22 and 32 pixels, and two small
// ones) and the message dialog's symbols at 32, 48 and 64 pixels. The
// pictures are the program's own SVG resources, each rendered when it is
// first shown.

#include "controls/my_img_list.h"

#include <QImage>
#include <QString>

#include <memory>

class TDMStdImages {
public:
    TDMStdImages();
    TMyImageList StdImages22{22, 22};  // 87 pictures, kind K at K - 1
    TMyImageList StdImages32{32, 32};
    TMyImageList StdImages16{16, 16};  // 2 pictures
};

class TDMExtDlgSymbols {
public:
    TDMExtDlgSymbols();
    TMyImageList ExtDlgSymbols32{32, 32};  // 50 symbols each
    TMyImageList ExtDlgSymbols48{48, 48};
    TMyImageList ExtDlgSymbols64{64, 64};
};

extern std::unique_ptr<TDMStdImages> DMStdImages;
extern std::unique_ptr<TDMExtDlgSymbols> DMExtDlgSymbols;

// Start-up and shutdown of both data modules.
void InitStdImages();
void DoneStdImages();

constexpr int StdImageCount = 87;
constexpr int ExtDlgSymbolCount = 50;

// The picture of button kind Kind (1..87) and the message symbol Index
// (0..49) as resource paths.
QString KindPictureResource(int Kind);
QString SymbolPictureResource(int Index);
// An SVG resource rendered into a Size x Size ARGB picture.
QImage RenderPicture(const QString& Resource, int Size);
