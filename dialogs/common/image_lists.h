#pragma once

// The program's image lists: one picture per image number, drawn by the
// program. The main window, its panels and every dialog take their command
// and page pictures from here.

#include <QIcon>

#include <cstdint>
#include <span>

enum class TImageList : uint8_t {
    ILMenue,
    IMNavIconsN,
    IMNavIconsD,
    ILButtons,
    IKButtons16,
    ILMeTxtButtons,
    ILMenue22,
    ILTabImages22,
    ILImages16,
    ILSchatten22,
};

// The picture at Index of List, at 16 and 22 pixels with its disabled form;
// a number without a picture gives a null icon.
QIcon ImageListIcon(TImageList List, int32_t Index);

// One picture of a list: the command picture named Picture shows at Index.
struct TImageListPicture {
    TImageList List;
    int32_t Index;
    const char* Picture;
};

// Every numbered picture of the lists.
std::span<const TImageListPicture> ImageListPictures();

// A command picture by its name, for the commands whose picture has no
// number in a list; a name without a picture gives a null icon.
QIcon CommandIcon(const char* Picture);

// Images of the menu list used by the main window's captions.
constexpr int32_t ImgKnicklinie = 238;
constexpr int32_t ImgBlattgrenze = 306;
