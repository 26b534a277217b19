/*
 * Holds string layout settings behind range-checked setters; a failed setter records its status
 * through SetStatus and leaves the previous value in place, and GetLastStatus returns and clears
 * the last failure. The two generic formats are function-local statics built once on first use and
 * handed out as const pointers.
 */
#include "platform/gdiplus/gp_string_format.h"

TGPStringFormat::TGPStringFormat(int formatFlags) : FFlags(formatFlags) {}

const TGPStringFormat* TGPStringFormat::GenericDefault()
{
    static const TGPStringFormat format;
    return &format;
}

const TGPStringFormat* TGPStringFormat::GenericTypographic()
{
    // Built once by the lambda: the default settings plus three layout flags, no trimming and the
    // IsTypographic marker, which clones keep because copying is defaulted.
    static const TGPStringFormat format = [] {
        TGPStringFormat f(StringFormatFlagsNoFitBlackBox | StringFormatFlagsLineLimit | StringFormatFlagsNoClip);
        f.FTrimming = StringTrimmingNone;
        f.FTypographic = true;
        return f;
    }();
    return &format;
}

Status TGPStringFormat::SetStatus(Status s)
{
    if (s != Ok)
        FLastStatus = s;
    return s;
}

Status TGPStringFormat::GetLastStatus()
{
    const Status s = FLastStatus;
    FLastStatus = Ok;
    return s;
}

Status TGPStringFormat::SetFormatFlags(int flags)
{
    // Any int is accepted, bits beyond the listed flags included.
    FFlags = flags;
    return Ok;
}

// Stores an enumeration value when it lies between 0 and last.
template <typename E>
Status TGPStringFormat::SetChecked(E& field, E value, E last)
{
    // Assumes the enumerators run from 0 to last with no gaps, as each enum checked here does.
    if (int(value) < 0 || int(value) > int(last))
        return SetStatus(InvalidParameter);
    field = value;
    return Ok;
}

Status TGPStringFormat::SetAlignment(StringAlignment align)
{
    return SetChecked(FAlignment, align, StringAlignmentFar);
}

Status TGPStringFormat::SetLineAlignment(StringAlignment align)
{
    return SetChecked(FLineAlignment, align, StringAlignmentFar);
}

Status TGPStringFormat::SetTrimming(StringTrimming trimming)
{
    return SetChecked(FTrimming, trimming, StringTrimmingEllipsisPath);
}

Status TGPStringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix)
{
    return SetChecked(FHotkeyPrefix, hotkeyPrefix, HotkeyPrefixHide);
}

Status TGPStringFormat::SetTabStops(float firstTabOffset, int count, const float* tabStops)
{
    // Every argument is checked before anything is stored, so a bad stop keeps the old ones; a
    // count of 0 clears the stops.
    if (count < 0 || (count > 0 && !tabStops) || firstTabOffset < 0)
        return SetStatus(InvalidParameter);
    for (int i = 0; i < count; ++i)
        if (tabStops[i] < 0)
            return SetStatus(InvalidParameter);
    FFirstTabOffset = firstTabOffset;
    FTabStops.assign(tabStops, tabStops + count);
    return Ok;
}

Status TGPStringFormat::GetTabStops(int count, float* firstTabOffset, float* tabStops) const
{
    // Reports a bad argument without recording it, as the method is const; copies at most the
    // smaller of count and the stored stops and leaves the rest of the caller's array untouched.
    if (count < 0 || !firstTabOffset || (count > 0 && !tabStops))
        return InvalidParameter;
    *firstTabOffset = FFirstTabOffset;
    for (int i = 0; i < count && i < int(FTabStops.size()); ++i)
        tabStops[i] = FTabStops[i];
    return Ok;
}

Status TGPStringFormat::SetMeasurableCharacterRanges(int rangeCount, const TCharacterRange* ranges)
{
    if (rangeCount < 0 || (rangeCount > 0 && !ranges))
        return SetStatus(InvalidParameter);
    // More than MaxMeasurableCharacterRanges gives ValueOverflow and keeps the old ranges; the
    // ranges' own values are not checked.
    if (rangeCount > MaxMeasurableCharacterRanges)
        return SetStatus(ValueOverflow);
    FRanges.assign(ranges, ranges + rangeCount);
    return Ok;
}
