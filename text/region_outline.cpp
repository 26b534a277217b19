/*
 * Builds a region's outline from its scan rectangles, each of which adds four directed edges.
 * RemoveInnerLines then cancels the shared part of a bottom edge and a later top edge at the same
 * y, keeping only the pieces that stick out. The remaining segments are either drawn one by one,
 * or chained end to start into closed figures by GetPath, which consumes the list.
 */
#include "text/region_outline.h"

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"

#include <algorithm>

TLine::TLine(float Sx, float Sy, float Ex, float Ey)
    : FStartX(Sx), FStartY(Sy), FEndeX(Ex), FEndeY(Ey), FHorizontal(Ey == Sy)
{
    if (FHorizontal)
        FDirection = Ex > Sx ? ldRight : ldLeft;
    else
        FDirection = Ey > Sy ? ldDown : ldUp;
}

// Neither change touches FHorizontal; only the direction follows the new ends.
void TLine::ChangeHorzLine(float Sx, float Ex)
{
    FStartX = Sx;
    FEndeX = Ex;
    FDirection = Ex > Sx ? ldRight : ldLeft;
}

void TLine::ChangeVertLine(float Sy, float Ey)
{
    FStartY = Sy;
    FEndeY = Ey;
    FDirection = Ey > Sy ? ldDown : ldUp;
}

void TLines::AddHorzLine(float Sx, float Ex, float Y)
{
    FLines.push_back(std::make_unique<TLine>(Sx, Y, Ex, Y));
}

void TLines::AddVertLine(float X, float Sy, float Ey)
{
    FLines.push_back(std::make_unique<TLine>(X, Sy, X, Ey));
}

void TLines::AddRect(const TGPRectF& Rect)
{
    const float x = Rect.X;
    const float y = Rect.Y;
    const float r = x + Rect.Width;
    const float b = y + Rect.Height;
    // With y growing downwards the order is clockwise, so the top edge is ldRight and the bottom
    // edge ldLeft. RemoveInnerLines depends on these two directions.
    AddHorzLine(x, r, y);
    AddVertLine(r, y, b);
    AddHorzLine(r, x, b);
    AddVertLine(x, b, y);
}

void TLines::AddRegion(const TGPRegion& Region)
{
    std::vector<TGPRectF> scans;
    // When the scans cannot be read, nothing is added.
    if (Region.GetRegionScans(nullptr, scans) != Ok)
        return;
    for (const TGPRectF& r : scans)
        AddRect(r);
    RemoveInnerLines();
}

int TLines::FindOverlap(int Index, float Sx, float Ex, float Y) const
{
    // Only lines after Index are searched, and only top edges lying at exactly Y.
    for (int i = Index + 1; i < Count(); ++i) {
        const TLine& r = *FLines[size_t(i)];
        if (r.Direction() != ldRight || r.StartY() != Y)
            continue;
        // Sx is the bottom edge's right end and Ex its left end; the third test catches a top edge
        // that lies wholly between them.
        if ((r.StartX() <= Sx && Sx <= r.EndeX()) || (r.StartX() <= Ex && Ex <= r.EndeX()) ||
            (r.StartX() >= Ex && r.EndeX() <= Sx))
            return i;
    }
    return -1;
}

void TLines::RemoveInnerLines()
{
    int i = 0;
    while (i < Count()) {
        const TLine& l = *FLines[size_t(i)];
        // Only bottom edges start a search.
        const int j = l.Direction() == ldLeft ? FindOverlap(i, l.StartX(), l.EndeX(), l.StartY()) : -1;
        if (j < 0) {
            ++i;
            continue;
        }
        // A bottom edge L runs from its start (right) to its end (left); a
        // top edge R from its start (left) to its end (right).
        const std::unique_ptr<TLine> r = std::move(FLines[size_t(j)]);
        FLines.erase(FLines.begin() + j);
        const float y = l.StartY();
        std::vector<std::unique_ptr<TLine>> pieces;
        auto piece = [&](float sx, float ex) {
            if (sx != ex)
                pieces.push_back(std::make_unique<TLine>(sx, y, ex, y));
        };
        // Each side keeps the part of whichever edge sticks out, in that edge's direction. A
        // bottom edge 10 to 0 against a top edge 5 to 15 leaves 5 to 0 (leftward) and 10 to 15
        // (rightward). Equal ends leave nothing.
        if (r->StartX() < l.EndeX())
            piece(r->StartX(), l.EndeX());
        else if (l.EndeX() < r->StartX())
            piece(r->StartX(), l.EndeX());
        if (l.StartX() > r->EndeX())
            piece(l.StartX(), r->EndeX());
        else if (r->EndeX() > l.StartX())
            piece(l.StartX(), r->EndeX());
        // The pieces take r's place, which lies after i, so a leftover bottom piece is tested
        // again later. l is erased last because it is still read above; i then points at the next
        // line.
        FLines.insert(FLines.begin() + j, std::make_move_iterator(pieces.begin()),
                      std::make_move_iterator(pieces.end()));
        FLines.erase(FLines.begin() + i);
    }
}

void TLines::DrawOutline(TGPGraphics& Graphics, const TGPPen& Pen) const
{
    for (const auto& l : FLines)
        Graphics.DrawLine(&Pen, l->StartX(), l->StartY(), l->EndeX(), l->EndeY());
}

void TLines::DrawTestLines(TGPGraphics& Graphics) const
{
    TGPPen pen(0xFFFF0000, 3);
    pen.SetEndCap(LineCapArrowAnchor);
    DrawOutline(Graphics, pen);
}

int TLines::FindConnected(int Index, const TGPPointF& Pt) const
{
    // Ends must match exactly. Either end counts, so a segment may be walked backwards.
    for (int i = std::max(Index, 0); i < Count(); ++i) {
        const TLine& l = *FLines[size_t(i)];
        if ((l.StartX() == Pt.X && l.StartY() == Pt.Y) || (l.EndeX() == Pt.X && l.EndeY() == Pt.Y))
            return i;
    }
    return -1;
}

void TLines::GetPath(const TGPBitmap& Bitmap, TGPGraphicsPath& Path)
{
    Path.Reset();
    const float w = float(Bitmap.GetWidth());
    const float h = float(Bitmap.GetHeight());
    while (!FLines.empty()) {
        // Each pass traces the loop that begins with the first segment left.
        std::unique_ptr<TLine> first = std::move(FLines.front());
        FLines.erase(FLines.begin());
        Path.StartFigure();
        // Coordinates are divided by the bitmap's size, so the path runs from 0 to 1 on both axes.
        Path.AddLine(first->StartX() / w, first->StartY() / h, first->EndeX() / w, first->EndeY() / h);
        TGPPointF pt{first->EndeX(), first->EndeY()};
        for (;;) {
            const int i = FindConnected(0, pt);
            // When no segment touches the present point, the figure is closed and the next pass
            // starts with the first segment left.
            if (i < 0)
                break;
            const TLine& l = *FLines[size_t(i)];
            TGPPointF from{l.StartX(), l.StartY()};
            TGPPointF to{l.EndeX(), l.EndeY()};
            // A segment met at its end is walked from end to start.
            if (!(from.X == pt.X && from.Y == pt.Y))
                std::swap(from, to);
            Path.AddLine(from.X / w, from.Y / h, to.X / w, to.Y / h);
            pt = to;
            FLines.erase(FLines.begin() + i);
        }
        Path.CloseFigure();
    }
}

void DrawRegionOutline(TMyGraphics& Graphics, const TGPPen& Pen, const TGPRegion& Region)
{
    TLines lines;
    lines.AddRegion(Region);
    lines.DrawOutline(Graphics, Pen);
}
