#pragma once

// The program's image lists: one picture per image number, drawn by the
// program. The main window, its panels and every dialog take their command
// and page pictures from here.

#include <QIcon>

#include <cstdint>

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

// The picture at Index of List; a number without a picture gives a null icon.
QIcon ImageListIcon(TImageList List, int32_t Index);

// Images of the menu list used by the main window's captions.
constexpr int32_t ImgKnicklinie = 238;
constexpr int32_t ImgBlattgrenze = 306;
