#pragma once

#include <QString>

// Locale-aware comparison as the user's sort order has it: ignoring case
// (AnsiCompareText) or not (AnsiCompareStr). Negative, 0 or positive.
int AnsiCompareText(const QString& a, const QString& b);
int AnsiCompareStr(const QString& a, const QString& b);
bool AnsiSameText(const QString& a, const QString& b);
