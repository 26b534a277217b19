#pragma once

// The contact sheet: every shape form from 1 to the last as a thumbnail with
// its number, on one image, so the whole catalogue can be looked over at
// once. Forms with an outline of their own are filled; catalogue and
// composite forms whose builder is not there yet show as an empty square.

#include <QImage>
#include <QPoint>

constexpr int ContactSheetColumns = 20;
constexpr int ContactSheetThumb = 64;
constexpr int ContactSheetMargin = 6;
constexpr int ContactSheetLabel = 14;

QImage RenderContactSheet();

// Top-left corner of the thumbnail square of Form on the sheet.
QPoint ContactSheetThumbOrigin(int Form);
