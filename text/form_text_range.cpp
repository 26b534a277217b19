/*
 * Keeps a text selection as two positions and turns it into a marked region, merged attributes and
 * edits of the selected text. UpdateRange resolves the earlier (From) and later (To) position into
 * paragraph, run (part), piece (subpart) and character indexes, then builds the region line by
 * line and gathers the attributes. Attribute edits first split runs so the edit covers whole runs
 * (CollectParts for a selection, CollectWordParts for the word at the caret), then apply a
 * callback to each run. Every edit ends in Reformat, which lays the text out again and calls
 * UpdateRange. Character indexes inside a run are 1-based.
 */
#include "text/form_text_range.h"

#include "text/form_text_undo.h"
#include "text/region_outline.h"

#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_pen.h"
#include "drawing/my_graphics.h"

#include <algorithm>

namespace {

// Indexes of a position, resolved against the current layout.
struct TIdx {
    TMyFormTextParagraph* Para = nullptr;
    int ParaIdx = 0;
    int Part = 0;
    int Sub = 0;
    int Chr = 0;
};

// Refreshes Pos against the current layout before reading it. Part is clamped into the paragraph's
// runs; with no paragraph, Para is null and every index stays 0, which callers test.
TIdx Indexes(TMyFormTextPos& Pos, bool StepBehind)
{
    Pos.UpdateCurrentPos();
    TIdx i;
    i.Para = Pos.Paragraph();
    i.ParaIdx = Pos.ParaIdx();
    if (i.Para)
        Pos.GetPosIndexes(i.Part, i.Sub, i.Chr, StepBehind);
    if (i.Para && i.Para->PartsCount() > 0)
        i.Part = std::clamp(i.Part, 0, i.Para->PartsCount() - 1);
    return i;
}

// Null when the indexes lie past the paragraph's runs or outside the run's pieces; UpdateRange
// then adds no closing rectangle.
TMyFormTextSubPart* SubAt(const TIdx& i)
{
    if (!i.Para || i.Part >= i.Para->PartsCount())
        return nullptr;
    TMyFormTextPart* p = i.Para->GetPart(i.Part);
    return i.Sub >= 0 && i.Sub < p->SubPartsCount() ? p->GetSubPart(i.Sub) : nullptr;
}

}  // namespace

TMyFormEditRange::TMyFormEditRange(TMyFormText* FormText)
    : FFormText(FormText), FStartPos(FormText), FEndPos(FormText), FTextAttributes(this), FParaAttributes(this)
{
    FMarkedArea.MakeEmpty();
}

TMyFormEditRange::~TMyFormEditRange() = default;

// With equal positions FromPos gives FStartPos and ToPos gives FEndPos.
TMyFormTextPos& TMyFormEditRange::FromPos()
{
    return FEndPos.IsLessThen(FStartPos) ? FEndPos : FStartPos;
}

TMyFormTextPos& TMyFormEditRange::ToPos()
{
    return FEndPos.IsLessThen(FStartPos) ? FStartPos : FEndPos;
}

// Both positions move to Pos, collapsing the selection.
void TMyFormEditRange::SetStartPos(const TMyFormTextPos& Pos)
{
    FStartPos.MoveToPos(Pos);
    FEndPos.MoveToPos(Pos);
    UpdateRange();
}

// The start stays as the anchor, so the end may lie before it.
void TMyFormEditRange::SetEndPos(const TMyFormTextPos& Pos)
{
    FEndPos.MoveToPos(Pos);
    UpdateRange();
}

bool TMyFormEditRange::IsClicked(int MouseX, int MouseY) const
{
    return !IsEmpty() && FMarkedArea.IsVisible(EditPixelsToMM10(float(MouseX)), EditPixelsToMM10(float(MouseY)));
}

void TMyFormEditRange::AddMarkedRect(const TGPPointF& From, float Right, float Bottom)
{
    // Only rectangles with positive width and height are added. For example, From (10, 20) with
    // Right 100 and Bottom 35 adds the rectangle at 10, 20 sized 90 by 15.
    if (Right > From.X && Bottom > From.Y)
        FMarkedArea.Union(TGPRectF{From.X, From.Y, Right - From.X, Bottom - From.Y});
}

void TMyFormEditRange::UpdateRange()
{
    FMarkedArea.MakeEmpty();
    FStartPos.UpdateCurrentPos();
    if (!FStartPos.Paragraph())
        return;
    FParaAttributes.SetAttributes(*FStartPos.Paragraph());
    // With nothing selected the text attributes come from the run at the caret alone, and the
    // region stays empty.
    if (IsEmpty()) {
        const TIdx s = Indexes(FStartPos, true);
        if (s.Part < s.Para->PartsCount())
            FTextAttributes.SetAttributes(*s.Para->GetPart(s.Part));
        return;
    }
    const TIdx f = Indexes(FromPos(), true);
    const TIdx t = Indexes(ToPos(), false);
    if (!f.Para || !t.Para || f.Part >= f.Para->PartsCount() || t.Part >= t.Para->PartsCount())
        return;
    const TGPRectF out = FFormText->OutRect();
    const float left = out.X;
    const float right = out.X + out.Width;
    // The first rectangle starts at the first selected character; when the piece index is out of
    // range it starts at the origin.
    TGPPointF p = f.Sub < f.Para->GetPart(f.Part)->SubPartsCount() ? f.Para->StartPos(f.Part, f.Sub, f.Chr)
                                                                   : TGPPointF{};
    // Each piece that ends a line closes a rectangle from p to the right edge of the output
    // rectangle and the line's bottom. p then moves to the left edge at the top of the next piece,
    // or to the start of the next run's first piece.
    for (int pi = f.ParaIdx; pi <= t.ParaIdx; ++pi) {
        TMyFormTextParagraph* para = FFormText->GetPara(pi);
        const bool first = pi == f.ParaIdx;
        const bool last = pi == t.ParaIdx;
        const int endPart = last ? t.Part : para->PartsCount() - 1;
        for (int k = first ? f.Part : 0; k <= endPart; ++k) {
            TMyFormTextPart* part = para->GetPart(k);
            const int count = part->SubPartsCount();
            for (int s = first && k == f.Part ? f.Sub : 0; s < count; ++s) {
                if (last && k == t.Part && s >= t.Sub)
                    break;
                const TMyFormTextSubPart* sp = part->GetSubPart(s);
                if (!sp->IsLineEnd())
                    continue;
                AddMarkedRect(p, right, sp->TextRect().Y + sp->FullLineHeight());
                if (s + 1 < count)
                    p = {left, part->GetSubPart(s + 1)->TextRect().Y};
                else if (k + 1 < para->PartsCount() && para->GetPart(k + 1)->SubPartsCount() > 0)
                    p = para->GetPart(k + 1)->GetSubPart(0)->StartPos(0);
            }
        }
        if (last)
            break;
        TMyFormTextParagraph* next = FFormText->GetPara(pi + 1);
        // In later paragraphs p jumps to the next paragraph's corner. From the first paragraph, p
        // moves on only when the start run is its last run and ends a line; otherwise p keeps its
        // value.
        if (!first) {
            p = {next->ParaRect().X, next->ParaRect().Y};
        } else if (f.Part == para->PartsCount() - 1 && para->GetPart(f.Part)->IsLineEnd() &&
                   next->PartsCount() > 0 && next->GetPart(0)->SubPartsCount() > 0) {
            p = next->GetPart(0)->GetSubPart(0)->StartPos(0);
        }
    }
    // The closing rectangle ends at the point EndPos gives for the character before the end (t.Chr
    // - 1), used as its right and bottom.
    if (const TMyFormTextSubPart* end = SubAt(t)) {
        const TGPPointF e = end->EndPos(t.Chr - 1);
        AddMarkedRect(p, e.X, e.Y);
    }

    // The attributes of every run with selected text: those of the run at
    // the start, merged with the others, so that a value just applied to
    // the whole selection shows as set.
    FTextAttributes.SetAttributes(*f.Para->GetPart(f.Part));
    // Within a single paragraph, runs f.Part to t.Part are merged. Across paragraphs, the first
    // adds the runs after f.Part and the last the runs before t.Part. Every paragraph after the
    // first is merged into the paragraph attributes set at the top.
    for (int pi = f.ParaIdx; pi <= t.ParaIdx; ++pi) {
        TMyFormTextParagraph* para = FFormText->GetPara(pi);
        const bool first = pi == f.ParaIdx;
        const bool last = pi == t.ParaIdx;
        int from = first ? f.Part : 0;
        int to = last ? t.Part : para->PartsCount() - 1;
        if (first && !last)
            from = f.Part + 1;
        if (last && !first)
            to = t.Part - 1;
        for (int k = std::max(from, 0); k <= to; ++k)
            FTextAttributes.AddAttributes(*para->GetPart(k));
        if (pi > f.ParaIdx)
            FParaAttributes.AddAttributes(*para);
    }
}

void TMyFormEditRange::DrawRange(TMyGraphics& Graphics) const
{
    if (IsEmpty() || FMarkedArea.IsEmpty())
        return;
    // A translucent fill (alpha 64) and an opaque outline of width 1 in the same colour mark the
    // region.
    const TGPSolidBrush brush(MakeARGB(64, 0xE6E0B0));
    Graphics.FillRegion(&brush, &FMarkedArea);
    const TGPPen pen(ColorToARGB(0xE6E0B0), 1);
    DrawRegionOutline(Graphics, pen, FMarkedArea);
}

void TMyFormEditRange::CollectParas()
{
    FSelParas.clear();
    const int from = FromPos().ParaIdx();
    const int to = ToPos().ParaIdx();
    for (int i = std::max(from, 0); i <= to && i < FFormText->ParaCount(); ++i)
        FSelParas.push_back(FFormText->GetPara(i));
}

void TMyFormEditRange::CollectParts()
{
    FSelParts.clear();
    TIdx f = Indexes(FromPos(), false);
    if (!f.Para)
        return;
    // A start inside a run splits the run, so the selection begins on a run boundary. The text is
    // laid out again before the end is resolved, because the split adds a run to the indexes.
    if (f.Sub != 0 || f.Chr != 0) {
        f.Para->InsertBeforePart(f.Part, f.Sub, f.Chr);
        FFormText->FormatText();
    }
    TIdx t = Indexes(ToPos(), false);
    if (!t.Para)
        return;
    // An end at a run's start selects nothing of it; an end inside a run
    // splits it, and the head is selected.
    bool endPartSelected = t.Sub != 0 || t.Chr != 0;
    TMyFormTextPart* endPart = t.Para->GetPart(t.Part);
    // The end run is split only when the end lies within its characters and is not behind the run.
    if (endPartSelected && endPart->CurrentIndex(t.Sub, t.Chr) <= endPart->CharCount() &&
        !ToPos().IsBehindPart(t.Part, t.Sub, t.Chr)) {
        int part = t.Part;
        int sub = t.Sub;
        int chr = t.Chr;
        t.Para->InsertAfterPart(part, sub, chr);
        FFormText->FormatText();
    }
    // In the last paragraph the end run is collected only when part of it is selected.
    for (int pi = f.ParaIdx; pi <= t.ParaIdx; ++pi) {
        TMyFormTextParagraph* para = FFormText->GetPara(pi);
        const int from = pi == f.ParaIdx ? f.Part : 0;
        const int to = pi == t.ParaIdx ? (endPartSelected ? t.Part : t.Part - 1) : para->PartsCount() - 1;
        for (int k = from; k <= to && k < para->PartsCount(); ++k)
            FSelParts.push_back(para->GetPart(k));
    }
    FromPos().UpdateCurrentPos();
    ToPos().UpdateCurrentPos();
}

// A word is bounded by pieces whose Terminator is not mfttNone. Runs are split so the word starts
// and ends on run boundaries. A paragraph with one run of at most one piece is taken whole, with
// no split.
void TMyFormEditRange::CollectWordParts()
{
    FSelParts.clear();
    TIdx c = Indexes(FStartPos, false);
    TMyFormTextParagraph* para = c.Para;
    if (!para || para->PartsCount() == 0)
        return;
    if (para->PartsCount() == 1 && para->GetPart(0)->SubPartsCount() <= 1) {
        FSelParts.push_back(para->GetPart(0));
        return;
    }
    auto subsOf = [&](int k) { return para->GetPart(k)->SubPartsCount(); };
    // Backwards to the nearest end before the caret's piece.
    int wp = 0;
    int ws = 0;
    {
        int k = c.Part;
        // The scan starts at the piece before the caret's; with no terminator found, the word
        // starts at the paragraph's first piece. For example, with pieces 0 to 4 in run 0,
        // terminators on pieces 1 and 3 and the caret on piece 2, the scan sets wp 0 and ws 2.
        int s = c.Sub - 1;
        bool found = false;
        while (k >= 0 && !found) {
            if (s < 0) {
                if (--k < 0)
                    break;
                s = subsOf(k) - 1;
                continue;
            }
            if (para->GetPart(k)->GetSubPart(s)->Terminator() != mfttNone) {
                found = true;
                if (s + 1 < subsOf(k)) {
                    wp = k;
                    ws = s + 1;
                } else {
                    wp = k + 1;
                    ws = 0;
                }
            } else {
                --s;
            }
        }
    }
    // Forwards to the first end from the caret's piece on.
    int ep = c.Part;
    int es = c.Sub;
    while (ep < para->PartsCount()) {
        if (es >= subsOf(ep)) {
            if (ep + 1 >= para->PartsCount()) {
                es = std::max(0, subsOf(ep) - 1);
                break;
            }
            ++ep;
            es = 0;
            continue;
        }
        if (para->GetPart(ep)->GetSubPart(es)->Terminator() != mfttNone)
            break;
        ++es;
    }
    // The end is split first, at the start of the piece after it (piece 4 in the example), so wp
    // and ws still name the same piece.
    if (ep < para->PartsCount() && es + 1 < subsOf(ep)) {
        int part = ep;
        int sub = es + 1;
        int chr = 0;
        para->InsertAfterPart(part, sub, chr);
    }
    // Splitting the start inserts a run before the end run, hence ++ep; wp is read back from part
    // after the call.
    if (wp < para->PartsCount() && ws > 0) {
        int part = wp;
        int sub = ws;
        int chr = 0;
        para->InsertBeforePart(part, sub, chr);
        wp = part;
        ++ep;
    }
    FFormText->FormatText();
    for (int k = wp; k <= ep && k < para->PartsCount(); ++k)
        FSelParts.push_back(para->GetPart(k));
}

void TMyFormEditRange::ChangeText(const std::function<void(TMyFormTextPart&)>& Change)
{
    if (FCaretPos)
        FCaretPos->UndoStack()->UndoComplete();
    bool once = false;
    FSelParts.clear();
    // With nothing selected and the caret behind its run, only the run after it can be collected,
    // as the placeholder checks decide, and once skips the second reformat. With the caret inside
    // a run, the word there is changed. A selection is first split into whole runs by
    // CollectParts.
    if (IsEmpty()) {
        TIdx c = Indexes(FStartPos, false);
        if (c.Para && FStartPos.IsBehindPart(c.Part, c.Sub, c.Chr)) {
            once = true;
            TMyFormTextPart* next = c.Para->GetPart(c.Part + 1);
            TMyFormTextPart* own = c.Para->GetPart(c.Part);
            if (next->IsPlaceholder())
                FSelParts.push_back(next);
            else if (own->IsPlaceholder() && c.Part > 0)
                FSelParts.push_back(next);
        } else {
            CollectWordParts();
        }
    } else {
        CollectParts();
    }
    for (TMyFormTextPart* part : FSelParts)
        Change(*part);
    // The first Reformat lays out the changed runs and rebuilds the region and attributes. Unless
    // once is set, the caret is put into update mode and a second Reformat follows.
    Reformat();
    if (!once) {
        if (FCaretPos)
            FCaretPos->SetUpdateMode();
        Reformat();
    }
    if (FCaretPos)
        FCaretPos->SetUpdateMode();
    RangeChanged();
}

void TMyFormEditRange::SetFontName(const QString& Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetFontName(Value); });
}

void TMyFormEditRange::SetFontSize(float Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetFontSize(Value); });
}

void TMyFormEditRange::SetFontBold(TBoolState Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetBold(Value); });
}

void TMyFormEditRange::SetFontItalic(TBoolState Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetItalic(Value); });
}

void TMyFormEditRange::SetUppercase(bool Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetUppercase(Value); });
}

void TMyFormEditRange::SetSmallcaps(bool Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetSmallCaps(Value); });
}

void TMyFormEditRange::SetUnderline(TMyFormTextUnderline Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetUnderline(Value); });
}

void TMyFormEditRange::SetUnderWord(bool Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetUnderWord(Value); });
}

void TMyFormEditRange::SetUnderColor(uint32_t Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetUnderColor(Value); });
}

void TMyFormEditRange::SetFontColor(uint32_t Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetFontColor(Value); });
}

void TMyFormEditRange::SetBackColor(uint32_t Value)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetBackColor(Value); });
}

void TMyFormEditRange::SetTextAttribute(const TMyFormTextAttributes& Attribute)
{
    ChangeText([&](TMyFormTextPart& p) { p.SetAttribute(Attribute); });
}

void TMyFormEditRange::SetTextDefault()
{
    ChangeText([](TMyFormTextPart& p) { p.SetDefault(); });
}

// Every paragraph from From to To gets the change; with nothing selected, that is the start
// position's paragraph alone. Only SetJustification passes RecordUndo true, so only it records the
// paragraphs for undo here.
void TMyFormEditRange::ChangeParas(const std::function<void(TMyFormTextParagraph&)>& Change, bool RecordUndo)
{
    CollectParas();
    if (RecordUndo && FCaretPos)
        FCaretPos->UndoStack()->UndoParaAttr(FSelParas);
    for (TMyFormTextParagraph* para : FSelParas)
        Change(*para);
    Reformat();
    RangeChanged();
}

void TMyFormEditRange::SetJustification(TBTJustification Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetJustification(Value); }, true);
}

void TMyFormEditRange::SetMarginTop(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetMarginTop(Value); }, false);
}

void TMyFormEditRange::SetMarginBottom(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetMarginBottom(Value); }, false);
}

void TMyFormEditRange::SetIndentFirst(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetIndentFirst(Value); }, false);
}

void TMyFormEditRange::SetIndentLeft(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetIndentLeft(Value); }, false);
}

void TMyFormEditRange::SetIndentRight(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetIndentRight(Value); }, false);
}

void TMyFormEditRange::SetLineDistance(TMyFormTextLineDistance Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetLineDistance(Value); }, false);
}

void TMyFormEditRange::SetProportional(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetProportional(Value); }, false);
}

void TMyFormEditRange::SetMinLineHeight(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetMinLineHeight(Value); }, false);
}

void TMyFormEditRange::SetLeading(float Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetLeading(Value); }, false);
}

void TMyFormEditRange::SetParaBackColor(uint32_t Value)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetBackColor(Value); }, false);
}

void TMyFormEditRange::SetParaAttribute(const TMyFormParaAttributes& Attribute)
{
    ChangeParas([&](TMyFormTextParagraph& p) { p.SetAttribute(Attribute); }, false);
}

void TMyFormEditRange::DeleteRange()
{
    if (IsEmpty())
        return;
    if (FCaretPos)
        FCaretPos->UndoStack()->UndoComplete();
    const TIdx f = Indexes(FromPos(), true);
    const TIdx t = Indexes(ToPos(), false);
    if (!f.Para || !t.Para)
        return;
    const int idxS = f.Part < f.Para->PartsCount() ? f.Para->GetPart(f.Part)->CurrentIndex(f.Sub, f.Chr) : 1;
    const int idxE = t.Para->GetPart(t.Part)->CurrentIndex(t.Sub, t.Chr);
    // The start offset is read before deleting; the new caret position is rebuilt from it and the
    // start paragraph's index.
    const int startOffset = FromPos().ParaOffset();
    TMyFormTextParagraph* para = f.Para;
    if (f.ParaIdx == t.ParaIdx && f.Part == t.Part) {
        para->GetPart(f.Part)->DeleteChars(idxS, idxE);
    } else {
        int fromPart = f.Part;
        if (f.ParaIdx == t.ParaIdx)
            para->DeleteRange(fromPart, idxS, t.Part, idxE);
        else
            FFormText->DeleteRange(f.ParaIdx, f.Part, idxS, t.ParaIdx, t.Part, idxE);
    }
    int offset = startOffset;
    // A paragraph left with a single run gets mfttParaEnd as that run's terminator.
    if (para->PartsCount() == 1)
        para->GetPart(0)->SetTerminator(mfttParaEnd);
    para->ReduceTextParts();
    TMyFormTextPos start(FFormText);
    // The offset is clamped into the shortened paragraph: for example, offset 12 in a paragraph
    // now 8 characters long becomes 8.
    start.SetPosition(f.ParaIdx, std::clamp(offset, 0, para->CharCount()));
    if (FCaretPos) {
        FCaretPos->MoveToPos(start);
        FCaretPos->InvalidateWidth();
        FCaretPos->SetUpdateMode();
    }
    FFormText->FormatText();
    SetStartPos(start);
}

QString TMyFormEditRange::GetRangeText()
{
    if (IsEmpty())
        return QString();
    const TIdx f = Indexes(FromPos(), false);
    const TIdx t = Indexes(ToPos(), false);
    if (!f.Para || !t.Para)
        return QString();
    TMyFormTextPart* fp = f.Para->GetPart(f.Part);
    TMyFormTextPart* tp = t.Para->GetPart(t.Part);
    // Indexes are 1-based: in the run "Hello" with idxS 2 and idxE 4, mid(1, 2) gives "el".
    const int idxS = fp->CurrentIndex(f.Sub, f.Chr);
    const int idxE = tp->CurrentIndex(t.Sub, t.Chr);
    if (f.ParaIdx == t.ParaIdx && f.Part == t.Part) {
        // An end past the run's characters takes the rest of the run. A run ending in mfttReturn
        // or mfttParaEnd also adds a CRLF for its terminator.
        if (idxE <= fp->CharCount())
            return fp->Text().mid(idxS - 1, idxE - idxS);
        QString s = fp->Text().mid(idxS - 1);
        if (fp->Terminator() == mfttReturn || fp->Terminator() == mfttParaEnd)
            s += QStringLiteral("\r\n");
        return s;
    }
    QString s;
    // Across runs the text is the tail of the first run from idxS, every whole run in between, and
    // the head of the end run before idxE. For example, idxE 3 adds its first two characters.
    if (idxS <= fp->GetTextLength() || idxS - 1 <= fp->CharCount()) {
        const QString head = fp->GetText();
        s += head.mid(std::max(idxS - 1, 0));
    }
    for (int pi = f.ParaIdx; pi <= t.ParaIdx; ++pi) {
        const TMyFormTextParagraph* para = FFormText->GetPara(pi);
        const int from = pi == f.ParaIdx ? f.Part + 1 : 0;
        const int to = pi == t.ParaIdx ? t.Part - 1 : para->PartsCount() - 1;
        for (int k = from; k <= to; ++k)
            s += para->GetPart(k)->GetText();
    }
    s += tp->Text().left(std::max(idxE - 1, 0));
    return s;
}

void TMyFormEditRange::ReduceRangeParts()
{
    if (IsEmpty())
        return;
    for (int i = FromPos().ParaIdx(); i <= ToPos().ParaIdx() && i < FFormText->ParaCount(); ++i)
        FFormText->GetPara(i)->ReduceTextParts();
}

void TMyFormEditRange::Reformat()
{
    // The region and attributes are rebuilt only after layout, because UpdateRange reads the new
    // positions of the runs.
    FFormText->FormatText();
    UpdateRange();
    if (FCaretPos)
        FCaretPos->SetUpdateMode();
}

void TMyFormEditRange::RangeChanged()
{
    ReduceRangeParts();
    if (FCaretPos) {
        FCaretPos->DoRedraw();
        FCaretPos->Change(false);
    }
}

void TMyFormEditRange::UndoWrite(TWriter& Writer) const
{
    FStartPos.UndoWrite(Writer);
    FEndPos.UndoWrite(Writer);
}

void TMyFormEditRange::UndoRead(TReader& Reader)
{
    FStartPos.UndoRead(Reader);
    FEndPos.UndoRead(Reader);
    // Reformat rebuilds the region and attributes for the restored positions.
    Reformat();
}
