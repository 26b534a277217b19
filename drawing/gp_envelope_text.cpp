/*
 * Lays text into a closed outline. The envelope is flattened into straight segments, and each text
 * line's top and baseline are intersected with every segment. The intervals lying inside the
 * outline on both of those scan lines become strips. GetEnvelopeText derives the line step and the
 * line count from the font metrics and the envelope's bounds, centres the block vertically, and
 * passes the strips to the block-text LayoutLines.
 */
#include "drawing/gp_envelope_text.h"

#include "platform/vcl/math_utils.h"

#include <algorithm>

void TPointsX::Add(float PosX, TETLineType Type)
{
    // upper_bound with this comparison inserts after every entry with the same rounded key. Since
    // GetStrips adds top crossings before bottom ones, a top crossing comes first when both share
    // a rounded x.
    const int64_t key = Round(PosX);
    const auto at = std::upper_bound(FScans.begin(), FScans.end(), key,
                                     [](int64_t k, const THorScan& s) { return k < Round(s.hcPosX); });
    FScans.insert(at, THorScan{PosX, Type});
}

TGPEnvelopeText::TGPEnvelopeText(const TGPGraphicsPath& pathEnvelope, float flatness)
    : FEnvelope(pathEnvelope.Clone())
{
    // After flattening, the path holds only line segments, so AddScanCrossings can find each
    // crossing by linear interpolation.
    FEnvelope->Flatten(nullptr, flatness);
}

void TGPEnvelopeText::AddScanCrossings(TPointsX& Scans, float Y, TETLineType Type) const
{
    const std::vector<TGPPointF>& pts = FEnvelope->Points();
    const std::vector<uint8_t>& types = FEnvelope->Types();
    auto crossing = [&](const TGPPointF& a, const TGPPointF& b) {
        // The half-open test counts a vertex shared by two segments once, and never matches a
        // horizontal segment, so b.Y - a.Y is never zero in the division. Example: Y = 10 on
        // (0,0)-(20,20) gives x = 0 + 10*20/20 = 10.
        if ((Y >= a.Y && Y < b.Y) || (Y >= b.Y && Y < a.Y))
            Scans.Add(a.X + (Y - a.Y) * (b.X - a.X) / (b.Y - a.Y), Type);
    };
    size_t start = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        // Remembers where the current figure began, so that its closing segment can lead back
        // there.
        if ((types[k] & PathPointTypePathTypeMask) == PathPointTypeStart)
            start = k;
        // A point ends its figure when it is the path's last point or the next point starts a new
        // figure; no segment joins two figures.
        const bool figureEnd = k + 1 == pts.size() ||
                               (types[k + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
        if (!figureEnd)
            crossing(pts[k], pts[k + 1]);
        else if (types[k] & PathPointTypeCloseSubpath)
            crossing(pts[k], pts[start]);
    }
}

TBTStrips TGPEnvelopeText::GetStrips(int Lines, float FirstTop, float Step, float Ascent, float Lift) const
{
    TBTStrips strips;
    float top = FirstTop;
    for (int line = 0; line < Lines; ++line, top += Step) {
        const float baseline = top + Ascent;
        TPointsX scans;
        AddScanCrossings(scans, top, lineTop);
        AddScanCrossings(scans, baseline, lineBottom);
        // Bit 1 toggles at each top crossing and bit 2 at each bottom crossing, so state 3 means
        // inside on both scan lines. Example: top crossings at 10 and 90 and bottom ones at 20 and
        // 80 open a strip at 20 and close it at 80, with length 60.
        int state = 0;
        float from = 0;
        for (int k = 0; k < scans.Count(); ++k) {
            const THorScan& scan = scans.Items(k);
            const bool wasInside = state == 3;
            state ^= scan.hcType == lineTop ? 1 : 2;
            if (state == 3 && !wasInside) {
                from = scan.hcPosX;
            } else if (wasInside && state != 3 && scan.hcPosX > from) {
                strips.push_back(TBTStrip{from, baseline - Lift, scan.hcPosX - from});
            }
        }
    }
    return strips;
}

int TGPEnvelopeText::GetEnvelopeText(TGPGraphicsPath* pathOutput, const QString& Text, bool HardBreaks,
                                     bool DoScale, bool TextFill, const QString& LFExChars, float& LineHeight)
{
    FJustification = HardBreaks ? btjustHard : btjustFull;
    const TTextMetric tm = FontMetrics();
    const float H = tm.tmHeight;
    const float A = tm.tmAscent;
    // b is the space below the ascent: descent, external leading and the extra from the LineHeight
    // factor. Example: H = 20 and factor 1.5 add Round(10) = 10.
    const float b = tm.tmDescent + tm.tmExternalLeading + float(Round(H * LineHeight - H));
    const float step = A + b;
    LineHeight = step;
    // LineHeight is written before the early exits, so the caller gets the step even when nothing
    // is laid out.
    if (!pathOutput || step <= 0)
        return 0;

    TGPRectF box;
    FEnvelope->GetBounds(box);
    // n lines take n*step - b, because the last line has no gap after it. Example: height 100, A =
    // 16, b = 8, step 24 gives Trunc(108/24) = 4 lines filling 88, and firstTop = box.Y + 6.
    const int lines = int(Trunc((box.Height + b) / step));
    if (lines <= 0)
        return 0;
    const float firstTop = box.Y + (box.Height - (float(lines) * step - b)) / 2;
    // The strips' baselines are lifted by the font's internal leading.
    const TBTStrips strips = GetStrips(lines, firstTop, step, A, tm.tmInternalLeading);
    if (strips.empty())
        return 0;

    TLayoutFrame frame;
    frame.Strips = &strips;
    bool lastDescends = false;
    return LayoutLines(pathOutput, Text, frame, DoScale, TextFill, LFExChars, lastDescends);
}
