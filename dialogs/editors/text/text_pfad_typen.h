#pragma once

// The box of text-path kinds as the text editors show it: owner-drawn,
// each entry's "%d" standing for the number of curve points of the text
// being edited.

#include <QString>

#include <functional>

class TDataComboBox;
class TTextInfo;

// The text of Box's entry Index for Info (no text: no points); empty for
// an index outside the entries.
QString TextPfadTypText(const TDataComboBox& Box, int Index, const TTextInfo* Info);

// Makes Box draw its entries so; Info is asked for the text at each drawing.
void ZeichneTextPfadTypen(TDataComboBox& Box, std::function<const TTextInfo*()> Info);
