#pragma once

// The event by which a frame reports one changed value (an angle, a text
// distance) to its dialog.

#include <functional>

class QWidget;

using TFrameValueChanged = std::function<void(QWidget* Sender, float Value)>;
