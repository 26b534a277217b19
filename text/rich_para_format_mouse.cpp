/*
 * Turns mouse actions on the ruler into paragraph-format changes in the edit. A press hit-tests
 * the regions and rects of the last paint and chooses what is dragged. Moves snap to the scale
 * raster and keep the positions in the ruler's fields, so paints show them live. A release
 * converts the pixels to twips and writes them to the edit. A dotted guide line in the edit's
 * viewport follows the dragged position, and mouse x is shifted by FOffset so that every position
 * is in buffer pixels.
 */
#include "text/rich_para_format.h"

#include "platform/vcl/math_utils.h"
#include "text/my_rich_edit.h"

#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A dotted vertical line over the edit's text while a marker is dragged.
class TGuideLine final : public QWidget {
public:
    // A child of the edit's viewport that lets clicks reach the edit and paints no background, so
    // only the dotted line covers the text.
    explicit TGuideLine(QWidget* Parent) : QWidget(Parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    // Line x in viewport pixels, set by MoveGuideLine.
    int X = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter Canvas(this);
        Canvas.setPen(QPen(Qt::black, 1, Qt::DotLine));
        Canvas.drawLine(X, 0, X, height() - 1);
    }
};

bool Contains(const TRect& R, int32_t X, int32_t Y)
{
    // Half-open test: Right and Bottom lie outside.
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

}  // namespace

int32_t TRichParaFormat::Snap(int32_t X) const
{
    // A negative x or an empty raster gives the ruler's left end. Outside the raster, x clamps to
    // its first or last tick.
    if (FRaster.empty() || X < 0)
        return FRulerRect.Left;
    if (FRaster.size() == 1 || X <= FRaster.front())
        return FRaster.front();
    if (X >= FRaster.back())
        return FRaster.back();
    const auto Right = std::upper_bound(FRaster.begin(), FRaster.end(), X);
    const int32_t R = *Right, L = *(Right - 1);
    // The nearer neighbour wins, and ties go right. With raster 6, 15, 25, x = 10 gives 6 and x =
    // 20 gives 25.
    return X - L < R - X ? L : R;
}

void TRichParaFormat::mousePressEvent(QMouseEvent* Event)
{
    // Widget x plus the scroll offset gives buffer x, the space the regions were recorded in.
    const int32_t X = int32_t(Event->position().x()) + FOffset;
    const int32_t Y = int32_t(Event->position().y());
    const QPoint P(X, Y);
    FDownObj = doNone;
    // The test order settles overlaps: the left-indent box wins over the first-line and
    // following-lines markers.
    if (FRgnLeft.contains(P)) {
        FDownObj = doLeft;
        FLinePos = FPosLeft;
    } else if (FRgnFirst.contains(P)) {
        FDownObj = doFirst;
        FLinePos = FPosFirst;
    } else if (FRgnNext.contains(P)) {
        FDownObj = doNext;
        FLinePos = FPosLeft;
    } else if (FRgnRight.contains(P)) {
        FDownObj = doRight;
        FLinePos = FPosRight;
    } else if (Contains(FTabRect, X, Y)) {
        // Takes the first stop whose rect holds the point.
        FTabIndex = -1;
        for (size_t I = 0; I < FTabInfos.size(); ++I)
            if (Contains(FTabInfos[I].Rect, X, Y)) {
                FTabIndex = int32_t(I);
                break;
            }
        const bool RightButton = Event->button() == Qt::RightButton;
        if (FTabIndex < 0) {
            // A press on empty strip makes a stop at the snapped spot, with the kind and leader
            // last chosen for new stops.
            FLinePos = Snap(X);
            if (RightButton)
                OpenTabsPopup(FLinePos, FNewJustify, FNewFiller);
            FTabInfos.push_back(MakeMarker(FLinePos, FNewJustify, FNewFiller));
            FTabIndex = int32_t(FTabInfos.size() - 1);
            if (RightButton) {
                // A right-button stop is placed at once: sorted, sent to the edit, and not
                // dragged.
                std::stable_sort(FTabInfos.begin(), FTabInfos.end(),
                                 [](const TTabMarker& A, const TTabMarker& B) { return A.Pos < B.Pos; });
                SendTabs();
                FTabIndex = -1;
                update();
                return;
            }
            FDownObj = doTabs;
        } else if (RightButton) {
            const TTabMarker& Marker = FTabInfos[size_t(FTabIndex)];
            // FTabIndex stays set, so a menu choice edits this stop's entry in the edit.
            OpenTabsPopup(Marker.Pos, Marker.Justify, Marker.Filler);
            return;
        } else {
            TTabMarker& Marker = FTabInfos[size_t(FTabIndex)];
            FLinePos = Marker.Pos;
            if (Event->button() == Qt::MiddleButton)
                Marker.Justify = TTabJustify((Marker.Justify + 1) % (tjDecimal + 1));
            FDownObj = doTabs;
        }
    }
    if (FDownObj != doNone) {
        StartGuideLine();
        update();
    }
}

void TRichParaFormat::mouseMoveEvent(QMouseEvent* Event)
{
    if (FDownObj == doNone)
        return;
    const int32_t X = int32_t(Event->position().x()) + FOffset;
    const int32_t Y = int32_t(Event->position().y());
    int32_t P = Snap(X);
    // Half an inch in pixels, e.g. 48 at 96 pixels per inch.
    const double HalfInch = PixelsPerInch() / 2;
    switch (FDownObj) {
    case doFirst:
    case doNext:
    case doLeft:
        // Half an inch stays free before the right indent.
        if (P + HalfInch >= FPosRight)
            P = FLinePos;
        break;
    case doRight:
        if (X > FRulerRect.Right)
            P = FRulerRect.Right;
        else if (std::max(FPosFirst, FPosLeft) >= P - HalfInch)
            P = FLinePos;
        break;
    default: break;
    }
    // Tab drags continue even at the same position, so leaving or re-entering the strip is still
    // noticed.
    if (P == FLinePos && FDownObj != doTabs)
        return;
    FLinePos = P;
    switch (FDownObj) {
    case doFirst: FPosFirst = P; break;
    case doNext: FPosLeft = P; break;
    case doLeft:
        // The left box moves the first-line marker by the same delta, which keeps the hanging
        // offset.
        FPosFirst += P - FPosLeft;
        FPosLeft = P;
        break;
    case doRight: FPosRight = P; break;
    case doTabs: {
        TTabMarker& Marker = FTabInfos[size_t(FTabIndex)];
        if (Contains(FTabRect, X, Y))
            MoveMarker(Marker, P);
        else
            Marker.Pos = -1;
        break;
    }
    default: break;
    }
    update();
    MoveGuideLine();
}

void TRichParaFormat::mouseReleaseEvent(QMouseEvent* Event)
{
    if (FDownObj == doNone)
        return;
    const int32_t X = int32_t(Event->position().x()) + FOffset;
    const int32_t Y = int32_t(Event->position().y());
    EndGuideLine();
    const int32_t Left = FRulerRect.Left;
    // F holds the format read at the last paint before the drag. Only the fields named in the mask
    // set below take effect.
    TParaFormat2& F = FParaFormat;
    switch (FDownObj) {
    case doFirst:
        F.dwMask = PFM_STARTINDENT | PFM_OFFSET;
        F.dxStartIndent = ToTwips(FLinePos - Left);
        // The offset is recomputed so following lines keep their place. With first at 100 and left
        // at 150 pixels, offset = twips(150 - Left) - twips(100 - Left).
        F.dxOffset = ToTwips(FPosLeft - Left) - F.dxStartIndent;
        break;
    case doNext:
        F.dwMask = PFM_OFFSET;
        F.dxOffset = ToTwips(FLinePos - FPosFirst);
        break;
    case doLeft:
        F.dwMask = PFM_STARTINDENT | PFM_OFFSET;
        // FLinePos equals FPosLeft after the moves, so this is the first-line marker's new
        // position less the ruler's left end.
        F.dxStartIndent = ToTwips(FLinePos + FPosFirst - Left - FPosLeft);
        F.dxOffset = ToTwips(FLinePos - Left) - F.dxStartIndent;
        break;
    case doRight:
        F.dwMask = PFM_RIGHTINDENT;
        // The right indent is measured back from the end of the edit's text width.
        F.dxRightIndent = ToTwips((FRichEdit ? FRichEdit->ClientWidth() : 0) + Left - FLinePos);
        break;
    case doTabs: {
        const int32_t Pos = FTabInfos[size_t(FTabIndex)].Pos;
        bool Taken = false;
        for (size_t I = 0; I < FTabInfos.size(); ++I)
            Taken = Taken || (int32_t(I) != FTabIndex && FTabInfos[I].Pos == Pos);
        // The stop is kept, and the list sorted, only if it is released on the strip at a position
        // no other stop holds; otherwise it is erased.
        if (Contains(FTabRect, X, Y) && !Taken)
            std::stable_sort(FTabInfos.begin(), FTabInfos.end(),
                             [](const TTabMarker& A, const TTabMarker& B) { return A.Pos < B.Pos; });
        else
            FTabInfos.erase(FTabInfos.begin() + FTabIndex);
        FTabIndex = -1;
        SendTabs();
        break;
    }
    default: break;
    }
    // Tab changes already went out through SendTabs; indent drags are sent here.
    if (FDownObj != doTabs && FRichEdit)
        FRichEdit->SetParaFormat(F);
    // Resetting before update makes the next paint read the edit's format back.
    FDownObj = doNone;
    update();
}

void TRichParaFormat::SendTabs()
{
    FParaFormat.dwMask = PFM_TABSTOPS;
    // Markers past MaxTabStops are not written. Each position is converted to twips from the
    // strip's left and packed with its kind and leader.
    const size_t Count = std::min(FTabInfos.size(), size_t(MaxTabStops));
    FParaFormat.cTabCount = int16_t(Count);
    for (size_t I = 0; I < Count; ++I) {
        const TTabMarker& M = FTabInfos[I];
        FParaFormat.rgxTabs[I] = PackTab(ToTwips(M.Pos - FTabRect.Left), M.Justify, M.Filler);
    }
    if (FRichEdit)
        FRichEdit->SetParaFormat(FParaFormat);
}

void TRichParaFormat::ExecTabsPopup(const QPoint& Global)
{
    // Blocks until an item is chosen or the menu is dismissed.
    FTabsPopup->exec(Global);
}

void TRichParaFormat::OpenTabsPopup(int32_t X, TTabJustify Justify, TTabFiller Filler)
{
    // The menu is built once. Each item's tag is its index: kinds 0-3 in group 0 and leaders 0-5
    // in group 1, each group exclusive.
    if (!FTabsPopup) {
        FTabsPopup = new QMenu(this);
        FTabsPopup->setObjectName(QStringLiteral("RichParaFormatTabPopup"));
        const auto AddGroup = [this](std::initializer_list<const char*> Captions, int Group,
                                     std::vector<QAction*>& Items) {
            auto* Actions = new QActionGroup(FTabsPopup);
            Actions->setExclusive(true);
            int Tag = 0;
            for (const char* Caption : Captions) {
                QAction* Item = FTabsPopup->addAction(QString::fromUtf8(Caption));
                Item->setCheckable(true);
                Item->setData(Tag);
                Actions->addAction(Item);
                connect(Item, &QAction::triggered, this, [this, Group, Tag] { TabsPopupClick(Group, Tag); });
                Items.push_back(Item);
                ++Tag;
            }
        };
        AddGroup({"Tabstop &links", "Tabstop &zentriert", "Tabstop &rechts", "Tabstop &dezimal"}, 0,
                 FJustifyItems);
        FTabsPopup->addSeparator();
        AddGroup({"Füllzeichen: &Keine", "Füllzeichen: &Punkte", "Füllzeichen: &Striche", "Füllzeichen: L&inie",
                  "Füllzeichen: Di&cke Linie", "Füllzeichen: D&oppelte Linie"},
                 1, FFillerItems);
    }
    // Checks the current kind and leader; kinds past decimal check the decimal item.
    FJustifyItems[size_t(std::min<int>(Justify, tjDecimal))]->setChecked(true);
    FFillerItems[size_t(Filler)]->setChecked(true);
    // Opens just right of the stop and below the strip; subtracting FOffset maps buffer x back to
    // panel x.
    ExecTabsPopup(mapToGlobal(QPoint(X + 5 - FOffset, FTabRect.Bottom + 2)));
}

void TRichParaFormat::TabsPopupClick(int Group, int Tag)
{
    if (!FRichEdit)
        return;
    // With no stop grabbed, the choice becomes the default for new stops.
    if (FTabIndex < 0) {
        if (Group == 0)
            FNewJustify = TTabJustify(Tag);
        else
            FNewFiller = TTabFiller(Tag);
        return;
    }
    // The grabbed marker's entry: markers skip the bar entries.
    TParaFormat2 F = FRichEdit->GetParaFormat();
    int Marker = -1;
    for (int I = 0; I < std::clamp<int>(F.cTabCount, 0, MaxTabStops); ++I) {
        uint32_t& Entry = F.rgxTabs[size_t(I)];
        // ++Marker counts only non-bar entries, matching the indices ReadTabMarkers gave the
        // markers.
        if (TabJustify(Entry) == tjLine || ++Marker != FTabIndex)
            continue;
        // The kind replaces bits 24-27 and the leader replaces bits 28-31; the lower bits stay.
        Entry = Group == 0 ? (Entry & 0xF0FFFFFFu) | uint32_t(Tag) << 24 : (Entry & 0x0FFFFFFFu) | uint32_t(Tag) << 28;
        F.dwMask = PFM_TABSTOPS;
        FRichEdit->SetParaFormat(F);
        break;
    }
    update();
}

void TRichParaFormat::StartGuideLine()
{
    if (!FRichEdit)
        return;
    // Made lazily; after SetAssociate deletes it, the QPointer is null and a new one is made.
    if (!FGuide)
        FGuide = new TGuideLine(FRichEdit->viewport());
    // Spans the whole viewport so the line runs the full visible text height.
    FGuide->setGeometry(FRichEdit->viewport()->rect());
    MoveGuideLine();
    FGuide->show();
    FGuide->raise();
}

void TRichParaFormat::MoveGuideLine()
{
    if (!FGuide)
        return;
    // The ruler's left end maps to viewport x 0.
    static_cast<TGuideLine*>(FGuide.data())->X = FLinePos - FRulerRect.Left;
    FGuide->update();
}

void TRichParaFormat::EndGuideLine()
{
    if (FGuide)
        FGuide->hide();
}
