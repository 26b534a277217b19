#pragma once

// When a calendar data dialog may not change its lists: while a print
// file's data is loaded, and while one of its lists could not be read
// whole (its file is never written over then, so edits would vanish at
// close). The second case shows the warning of the start-up again.

#include <vector>

class QWidget;
class TKalenderListe;

bool DatenGesperrt(const std::vector<const TKalenderListe*>& Listen);
// The start-up warning of every list that could not be read whole.
void ZeigeLeseWarnungen(QWidget* Owner, const std::vector<const TKalenderListe*>& Listen);
