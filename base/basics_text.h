#pragma once

#include "platform/vcl/format.h"

#include <QChar>
#include <QString>

#include <bitset>
#include <cstdint>
#include <vector>

class TStringList;

// Fixed number formats: "." decimal and "," thousands for numbers written
// for machines; "," decimal and "." thousands for German number texts that
// come from outside. Everything shown to the user uses the user's locale.
extern TFormatSettings FmtPoint;
extern TFormatSettings FmtComma;
// Fills both from the user's locale and sets their separators.
void InitNumberFormats();

enum TBoolState { bsFalse, bsTrue, bsIndefinite };

using TIntArray = std::vector<int32_t>;
// A set of 8-bit characters.
using TCharSet = std::bitset<256>;

// "10.239 Bytes", "10,0 KB", "1,5 MB" in the user's locale.
QString ByteSizeText(int64_t bytes);
// The digits of |n| grouped by the locale's thousands separator, "-" in front when negative.
QString IntToThousands(int64_t n);
// n with at least digits digits, filled with leading zeros.
QString IntToZeroStr(int32_t n, int32_t digits);
// The number at the start of s ("-" and digits, thousands separators skipped);
// defaultValue when there is none.
int32_t LeadingIntDef(const QString& s, int32_t defaultValue);
// The ";"-separated item from pos (1-based), trimmed; pos moves behind the ";".
QString NextListItem(const QString& s, int32_t& pos);
// The next item of the list that is an integer other than defaultValue, or defaultValue.
int32_t NextIntFromList(const QString& s, int32_t& pos, int32_t defaultValue);

// The i-th character (1-based); the character 0 outside the text.
QChar CharAt(const QString& s, int32_t i);
bool IsDigit(QChar c);
// True for the empty text.
bool IsAllDigits(const QString& s);
// s without the characters of chars (only their low bytes count; characters
// of s above 255 are always kept).
QString RemoveChars(const QString& s, const QString& chars);
QString RemoveCharsInSet(const QString& s, const TCharSet& set);
// Every occurrence of oldText replaced, case-sensitively, left to right.
QString ReplaceAll(const QString& s, const QString& oldText, const QString& newText);
QString AddTrailingDelimiter(const QString& s, QChar delim);
QString RemoveTrailingDelimiter(const QString& s, QChar delim);
// Sorts by the locale's case-insensitive order; objects stay with their strings.
void SortStrings(TStringList& strings);

inline QString IfThenStr(bool cond, const QString& a, const QString& b) { return cond ? a : b; }
inline int32_t IfThenInt(bool cond, int32_t a, int32_t b) { return cond ? a : b; }
inline int32_t IMax(int32_t a, int32_t b) { return a > b ? a : b; }
inline int32_t IMin(int32_t a, int32_t b) { return a < b ? a : b; }
inline float IncFloat(float& f, float x) { return f += x; }
inline float DecFloat(float& f, float x) { return f -= x; }
