#pragma once

// Whether the captions of a window show whole: every visible label,
// button, group-box title and tab as wide as its text needs, not cut by
// the controls it lies in and not covered by a control drawn over it.

#include <QString>
#include <QStringList>

class QWidget;

namespace caption_check {

// One line per caption that does not show whole, naming the caption and
// what cuts it.
QStringList CutCaptions(const QWidget& Window);

}  // namespace caption_check
