#pragma once

// GDI+'s string format: layout flags, alignments, trimming, hotkey prefix,
// tab stops and the character ranges to measure. GenericTypographic differs
// from GenericDefault also in what no flag shows: it lays text out without
// the 1/6 em that the default format adds on each side of a line.

#include "platform/gdiplus/gp_types.h"

#include <memory>
#include <vector>

enum StringFormatFlags {
    StringFormatFlagsDirectionRightToLeft = 0x0001,
    StringFormatFlagsDirectionVertical = 0x0002,
    StringFormatFlagsNoFitBlackBox = 0x0004,
    StringFormatFlagsDisplayFormatControl = 0x0020,
    StringFormatFlagsNoFontFallback = 0x0400,
    StringFormatFlagsMeasureTrailingSpaces = 0x0800,
    StringFormatFlagsNoWrap = 0x1000,
    StringFormatFlagsLineLimit = 0x2000,
    StringFormatFlagsNoClip = 0x4000
};

enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

enum StringTrimming {
    StringTrimmingNone = 0,
    StringTrimmingCharacter = 1,
    StringTrimmingWord = 2,
    StringTrimmingEllipsisCharacter = 3,
    StringTrimmingEllipsisWord = 4,
    StringTrimmingEllipsisPath = 5
};

enum HotkeyPrefix { HotkeyPrefixNone = 0, HotkeyPrefixShow = 1, HotkeyPrefixHide = 2 };

struct TCharacterRange {
    int32_t First = 0;
    int32_t Length = 0;
};

// GDI+ measures at most this many ranges in one call.
constexpr int MaxMeasurableCharacterRanges = 32;

class TGPStringFormat {
public:
    explicit TGPStringFormat(int formatFlags = 0);
    TGPStringFormat(const TGPStringFormat&) = default;
    TGPStringFormat& operator=(const TGPStringFormat&) = default;

    // Shared, read-only formats; Clone them to change anything.
    static const TGPStringFormat* GenericDefault();
    static const TGPStringFormat* GenericTypographic();

    std::unique_ptr<TGPStringFormat> Clone() const { return std::make_unique<TGPStringFormat>(*this); }

    Status SetFormatFlags(int flags);
    int GetFormatFlags() const { return FFlags; }
    bool HasFlag(StringFormatFlags flag) const { return (FFlags & flag) != 0; }

    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment() const { return FAlignment; }
    Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment() const { return FLineAlignment; }

    Status SetTrimming(StringTrimming trimming);
    StringTrimming GetTrimming() const { return FTrimming; }

    Status SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix);
    HotkeyPrefix GetHotkeyPrefix() const { return FHotkeyPrefix; }

    // Tab stop i lies tabStops[i] after stop i - 1; the first after
    // firstTabOffset. Beyond the last, stops repeat at the last distance.
    Status SetTabStops(float firstTabOffset, int count, const float* tabStops);
    int GetTabStopCount() const { return int(FTabStops.size()); }
    Status GetTabStops(int count, float* firstTabOffset, float* tabStops) const;
    float FirstTabOffset() const { return FFirstTabOffset; }
    const std::vector<float>& TabStops() const { return FTabStops; }

    Status SetMeasurableCharacterRanges(int rangeCount, const TCharacterRange* ranges);
    int GetMeasurableCharacterRangeCount() const { return int(FRanges.size()); }
    const std::vector<TCharacterRange>& MeasurableCharacterRanges() const { return FRanges; }

    // No 1/6 em padding at the line ends (GenericTypographic and its clones).
    bool IsTypographic() const { return FTypographic; }

    Status GetLastStatus();

private:
    Status SetStatus(Status s);
    template <typename E>
    Status SetChecked(E& field, E value, E last);

    int FFlags = 0;
    StringAlignment FAlignment = StringAlignmentNear;
    StringAlignment FLineAlignment = StringAlignmentNear;
    StringTrimming FTrimming = StringTrimmingCharacter;
    HotkeyPrefix FHotkeyPrefix = HotkeyPrefixNone;
    float FFirstTabOffset = 0;
    std::vector<float> FTabStops;
    std::vector<TCharacterRange> FRanges;
    bool FTypographic = false;
    Status FLastStatus = Ok;
};
