#pragma once

// What the text pages and the month-text dialog build their text memo
// and its style buttons from.

#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;
class TImgSpeedBtn;

// The memo separates lines by LF, the object's text by CR LF.
QString MemoToText(QString MemoText);
QString TextToMemo(QString Text);
// The memo's alignment for a text's horizontal alignment.
TAlignment MemoAlignment(StringAlignment Alignment);

// A style button of 26 x 26 at Left, Top with its caption and hint.
TImgSpeedBtn* AddStyleButton(QWidget* Parent, const QString& Caption, const QString& Hint, int Left, int Top);

// The places of the bold, italic, underline and strike-out buttons.
using TStyleButtons = std::array<TImgSpeedBtn**, 4>;
// The four toggles "F", "K", "U", "D" side by side from x 70 on, each in a
// group of its own and allowed up; Click gets the button and its style
// number, 0 to 3.
void AddStyleToggles(QWidget* Parent, int Top, const TStyleButtons& Buttons,
                     const std::function<void(TImgSpeedBtn*, int)>& Click);
// Bold and italic show their style on the button; underline and
// strike-out are hidden, the font page sets them.
void OnlyBoldItalicToggles(const TStyleButtons& Buttons);
