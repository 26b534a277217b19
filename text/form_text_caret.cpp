/*
 * Maps a caret or range end between a flat paragraph offset and the run, sub-part and character
 * indexes of the laid-out paragraph, and drives the caret's moves, screen geometry and change
 * notices. TMyFormTextPos treats only the paragraph index and offset as the truth. The paragraph
 * pointer is a cache that UpdateCurrentPos refreshes, and the run and sub-part indexes are
 * recomputed from the offset on each call. Most caret moves only change the offset and set the
 * width to -1. UpdatePos then measures the width again, and with Recalc it also finds the screen
 * position; UpdateCaret asks for that after a move or while the update flag is set.
 */
#include "text/form_text_caret.h"

#include "text/form_text_fonts.h"
#include "text/form_text_range.h"
#include "text/form_text_undo.h"

#include "base/filer.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

// --- positions ---

TMyFormTextPos::TMyFormTextPos(TMyFormText* FormText) : FFormText(FormText) {}

// Walks the runs, taking each run's text length off Offset until it fits, so an offset on a
// boundary stays at the end of the earlier run. With run lengths 3, 4 and 5, offset 3 gives run 0
// at offset 3, and offset 4 gives run 1 at offset 1. The last run is not walked but measured with
// CharCount. False comes back when the offset lies beyond it, or when the paragraph is missing or
// empty.
bool TMyFormTextPos::FindPartIdx(int& Offset, int& PartIdx) const
{
    PartIdx = 0;
    if (!FParagraph || FParagraph->PartsCount() == 0)
        return false;
    const int last = FParagraph->PartsCount() - 1;
    while (PartIdx < last) {
        const int len = FParagraph->GetPart(PartIdx)->GetTextLength();
        if (len >= Offset)
            return true;
        Offset -= len;
        ++PartIdx;
    }
    return FParagraph->GetPart(last)->CharCount() >= Offset;
}

// The same walk over the sub-parts of run PartIdx, leaving Offset inside the sub-part found.
bool TMyFormTextPos::FindSubPartIdx(int& Offset, int& PartIdx, int& SubPartIdx) const
{
    SubPartIdx = 0;
    if (!FParagraph || PartIdx < 0 || PartIdx >= FParagraph->PartsCount())
        return false;
    const TMyFormTextPart* part = FParagraph->GetPart(PartIdx);
    const bool lastPart = PartIdx == FParagraph->PartsCount() - 1;
    const int count = part->SubPartsCount();
    while (SubPartIdx < count) {
        const int len = part->GetSubPart(SubPartIdx)->GetTextLength();
        if (len >= Offset) {
            // With NextPart set, an offset at the very end of a run that is not the paragraph's
            // last moves to offset 0 of the next run's first sub-part, so the boundary then
            // belongs to the later run.
            if (FNextPart && Offset == len && SubPartIdx == count - 1 && !lastPart) {
                ++PartIdx;
                SubPartIdx = 0;
                Offset = 0;
            }
            return true;
        }
        Offset -= len;
        ++SubPartIdx;
    }
    // Past every sub-part, the index rests on the last one. Only in the paragraph's last run does
    // a leftover offset shorter than that sub-part become its end and count as found.
    SubPartIdx = std::max(0, count - 1);
    if (lastPart && count > 0 && Offset < part->GetSubPart(SubPartIdx)->GetTextLength()) {
        Offset = part->GetSubPart(SubPartIdx)->GetTextLength();
        return true;
    }
    return false;
}

// The results of the two searches are not checked, so an offset out of range yields the indexes
// where the walks stopped.
void TMyFormTextPos::GetPosIndexes(int& PartIdx, int& SubPartIdx, int& CharIdx, bool StepBehind) const
{
    int offset = FCharIdx;
    FindPartIdx(offset, PartIdx);
    FindSubPartIdx(offset, PartIdx, SubPartIdx);
    CharIdx = offset;
    // StepBehind turns the end of a run that is not the paragraph's last into the start of the
    // next. For example, run 0 of lengths 3 and 4 at offset 3 becomes run 1, sub-part 0, character
    // 0.
    if (StepBehind && IsBehindPart(PartIdx, SubPartIdx, CharIdx)) {
        ++PartIdx;
        SubPartIdx = 0;
        CharIdx = 0;
    }
}

// True only at the text end of the last sub-part of a run that has another run after it; the
// paragraph's last run never counts.
bool TMyFormTextPos::IsBehindPart(int PartIdx, int SubPartIdx, int CharIdx) const
{
    if (!FParagraph || PartIdx < 0 || PartIdx >= FParagraph->PartsCount() - 1)
        return false;
    const TMyFormTextPart* part = FParagraph->GetPart(PartIdx);
    return part->SubPartsCount() > 0 && SubPartIdx == part->SubPartsCount() - 1 &&
           CharIdx == part->GetSubPart(SubPartIdx)->GetTextLength();
}

// This accessor and the two after it redo the search from the stored offset on each call and
// return 0 when it fails.
int TMyFormTextPos::PartIdx() const
{
    int offset = FCharIdx;
    int part = 0;
    return FindPartIdx(offset, part) ? part : 0;
}

int TMyFormTextPos::SubPartIdx() const
{
    int offset = FCharIdx;
    int part = 0;
    int sub = 0;
    return FindPartIdx(offset, part) && FindSubPartIdx(offset, part, sub) ? sub : 0;
}

int TMyFormTextPos::CharIdx() const
{
    int offset = FCharIdx;
    int part = 0;
    int sub = 0;
    return FindPartIdx(offset, part) && FindSubPartIdx(offset, part, sub) ? offset : 0;
}

TMyFormTextPart* TMyFormTextPos::TextPart() const
{
    if (!FParagraph || FParagraph->PartsCount() == 0)
        return nullptr;
    return FParagraph->GetPart(std::min(PartIdx(), FParagraph->PartsCount() - 1));
}

TMyFormTextSubPart* TMyFormTextPos::TextSubPart() const
{
    if (!FParagraph || FParagraph->PartsCount() == 0)
        return nullptr;
    int offset = FCharIdx;
    int part = 0;
    int sub = 0;
    // A failed search falls back to the first sub-part of the first run; a run without sub-parts
    // gives null.
    if (!FindPartIdx(offset, part) || !FindSubPartIdx(offset, part, sub)) {
        part = 0;
        sub = 0;
    }
    const TMyFormTextPart* p = FParagraph->GetPart(part);
    return sub < p->SubPartsCount() ? p->GetSubPart(sub) : nullptr;
}

// The plain position has no geometry, so Recalc is ignored and only the cached paragraph is
// refreshed.
void TMyFormTextPos::UpdatePos(bool)
{
    UpdateCurrentPos();
}

// Positions compare by paragraph index, then offset. NextPart plays no part, so the two sides of a
// run boundary compare equal.
bool TMyFormTextPos::IsEqual(const TMyFormTextPos& TextPos) const
{
    return FParaIdx == TextPos.FParaIdx && FCharIdx == TextPos.FCharIdx;
}

bool TMyFormTextPos::IsLessThen(const TMyFormTextPos& TextPos) const
{
    return FParaIdx < TextPos.FParaIdx || (FParaIdx == TextPos.FParaIdx && FCharIdx < TextPos.FCharIdx);
}

bool TMyFormTextPos::IsLessOrEqual(const TMyFormTextPos& TextPos) const
{
    return IsLessThen(TextPos) || IsEqual(TextPos);
}

bool TMyFormTextPos::IsGreaterThen(const TMyFormTextPos& TextPos) const
{
    return !IsLessOrEqual(TextPos);
}

// Copies the document, paragraph, index and offset, but not NextPart.
void TMyFormTextPos::MoveToPos(const TMyFormTextPos& Pos)
{
    FFormText = Pos.FFormText;
    FParagraph = Pos.FParagraph;
    FParaIdx = Pos.FParaIdx;
    FCharIdx = Pos.FCharIdx;
}

void TMyFormTextPos::SetPosition(int ParaIdx, int Offset)
{
    // The paragraph index is clamped by UpdateCurrentPos; the offset is stored as given.
    FParaIdx = ParaIdx;
    FCharIdx = Offset;
    UpdateCurrentPos();
}

// Turns indexes into a paragraph offset by adding the text lengths of the runs before PartIdx and
// of the sub-parts before SubPartIdx in that run. For example, runs of length 3 and 4 with run 1,
// sub-part 0, character 2 give 5. It uses the cached paragraph as it stands. Indexes past the end
// add only what exists, and without a paragraph the offset is CharIdx itself.
void TMyFormTextPos::SetNewPos(int PartIdx, int SubPartIdx, int CharIdx, bool NextPart)
{
    int offset = CharIdx;
    if (FParagraph) {
        for (int i = 0; i < PartIdx && i < FParagraph->PartsCount(); ++i)
            offset += FParagraph->GetPart(i)->GetTextLength();
        if (PartIdx >= 0 && PartIdx < FParagraph->PartsCount()) {
            const TMyFormTextPart* part = FParagraph->GetPart(PartIdx);
            for (int i = 0; i < SubPartIdx && i < part->SubPartsCount(); ++i)
                offset += part->GetSubPart(i)->GetTextLength();
        }
    }
    FCharIdx = offset;
    FNextPart = NextPart;
}

void TMyFormTextPos::SetNewPos(TMyFormTextParagraph* Paragraph, int PartIdx, int SubPartIdx, int CharIdx,
                               bool NextPart)
{
    FParagraph = Paragraph;
    SetNewPos(PartIdx, SubPartIdx, CharIdx, NextPart);
}

// Clamps the paragraph index into the document and reloads the cached paragraph; for example,
// index 7 in five paragraphs becomes 4. A missing or empty document leaves the cache null and the
// index untouched.
void TMyFormTextPos::UpdateCurrentPos()
{
    if (!FFormText || FFormText->ParaCount() == 0) {
        FParagraph = nullptr;
        return;
    }
    FParaIdx = std::clamp(FParaIdx, 0, FFormText->ParaCount() - 1);
    FParagraph = FFormText->GetPara(FParaIdx);
}

void TMyFormTextPos::UndoWrite(TWriter& Writer) const
{
    // Undo records hold just the paragraph index and then the offset, the order UndoRead reads
    // them in.
    Writer.WriteInteger(FParaIdx);
    Writer.WriteInteger(FCharIdx);
}

void TMyFormTextPos::UndoRead(TReader& Reader)
{
    FParaIdx = Reader.ReadInteger();
    FCharIdx = Reader.ReadInteger();
    UpdateCurrentPos();
    // The offset is clamped once the paragraph is known, so a record taken from a longer paragraph
    // lands at its end.
    FCharIdx = FParagraph ? std::clamp(FCharIdx, 0, FParagraph->CharCount()) : 0;
}

// --- caret ---

TMyFormCaretPos::TMyFormCaretPos(TMyFormText* FormText)
    : TMyFormTextPos(FormText), FSelRange(FormText->SelRange()), FTimer(std::make_unique<QTimer>())
{
    FUndoStack = std::make_unique<TMFTUndoStack>(FormText, this);
    // The selection range comes from the document and learns its caret here. The destructor undoes
    // this only while the range still points to this caret.
    FSelRange->SetCaretPos(this);
    // A single shot of 500 ms, restarted by each delayed Change. The caret owns the timer, so the
    // callback capturing this cannot fire after the caret is gone.
    FTimer->setSingleShot(true);
    FTimer->setInterval(500);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { ChangeTimerTick(); });
}

TMyFormCaretPos::~TMyFormCaretPos()
{
    if (FSelRange && FSelRange->CaretPos() == this)
        FSelRange->SetCaretPos(nullptr);
}

int32_t TMyFormCaretPos::NextCharPixels(int PartIdx, int SubPartIdx) const
{
    // Pixel width of the first character at the given run and sub-part; 0 without a paragraph.
    return FParagraph ? MM10ToEditPixels(FParagraph->NextCharWidth(PartIdx, SubPartIdx)) : 0;
}

void TMyFormCaretPos::UpdatePos(bool Recalc)
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    int part = 0;
    int sub = 0;
    int chr = 0;
    GetPosIndexes(part, sub, chr, false);
    const TMyFormTextPart* p = part < FParagraph->PartsCount() ? FParagraph->GetPart(part) : nullptr;
    const TMyFormTextSubPart* sp = p && sub < p->SubPartsCount() ? p->GetSubPart(sub) : nullptr;
    // A negative width means it must be measured again, which the horizontal, line and text moves
    // and undo request.
    if (FCaretWidth < 0 && sp) {
        // At the end of a sub-part, the width depends on what ends it. A plain or character break
        // shows the next sub-part's or next run's first character, and a space shows the space
        // width. Any other end shows 0, unless the run is a placeholder, which shows the next
        // run's first character.
        if (chr == sp->CharCount()) {
            switch (sp->Terminator()) {
            case mfttNone:
            case mfttCharBreak:
                FCaretWidth = sub + 1 < p->SubPartsCount() ? NextCharPixels(part, sub + 1)
                                                           : NextCharPixels(part + 1, 0);
                break;
            case mfttSpace:
                FCaretWidth = MM10ToEditPixels(sp->SpaceWidth());
                break;
            default:
                FCaretWidth = p->IsPlaceholder() ? NextCharPixels(part + 1, 0) : 0;
                break;
            }
        } else if (chr >= sp->GetTextLength()) {
            FCaretWidth = NextCharPixels(part, sub + 1);
        } else {
            FCaretWidth = MM10ToEditPixels(sp->GetCharWidth(chr));
        }
    }
    // Recalc asks the paragraph for the caret's position and height in 1/10 mm and reports the run
    // at the caret to the variable and function listeners. It converts the position to pixels, and
    // a placeholder takes the width the layout gives. Clearing the update flag stops UpdateCaret
    // from recalculating until the next move or SetUpdateMode.
    if (Recalc) {
        TMyFormCaretInfo info;
        info.InsertMode = FInsertMode;
        info.Width = FCaretWidth;
        FParagraph->GetCaretPos(part, sub, chr, info);
        TextPartSelected(info.Part);
        if (info.Part && info.Part->IsPlaceholder())
            FCaretWidth = info.Width;
        FCaretHeight = info.Height;
        FCurrentPos = info.Pos;
        FCaretPos = QPoint(MM10ToEditPixels(FCurrentPos.X), MM10ToEditPixels(FCurrentPos.Y));
        FUpdateMode = false;
    }
}

void TMyFormCaretPos::UpdateCaret(QWidget* Handle, int OffsetX, int OffsetY, bool Moved, bool Shift)
{
    // The order matters: the position is measured before the selection end is taken from it, and
    // the caret is shown last.
    UpdatePos(Moved || FUpdateMode);
    if (Moved)
        UpdateSelection(Shift);
    ShowCaretAt(Handle, OffsetX, OffsetY);
}

void TMyFormCaretPos::ShowCaretAt(QWidget* Handle, int OffsetX, int OffsetY)
{
    // A block in overwrite mode, a flat bar under a placeholder in insert
    // mode, else a bar one pixel wide; painted by the control while it has
    // the focus.
    const bool block = (!FInsertMode && FCaretWidth != 0) || FCaretHeight <= 1;
    const int width = block ? std::max(FCaretWidth, 1) : 1;
    // The old rectangle is kept so the repaint covers both where the caret was and where it is
    // now.
    const QRect old = FCaretRect;
    FCaretRect = QRect(OffsetX + FCaretPos.x(), OffsetY + FCaretPos.y(), width, std::max(FCaretHeight, 1));
    if (Handle && Handle->hasFocus())
        Handle->update(old.united(FCaretRect));
}

void TMyFormCaretPos::UpdateSelection(bool Shift)
{
    // A repaint is asked first whenever a visible selection may change. Shift moves only the
    // selection's end to the caret; otherwise the start is set to the caret.
    if (Shift || !FSelRange->IsEmpty())
        DoRepaint();
    if (Shift)
        FSelRange->SetEndPos(*this);
    else
        FSelRange->SetStartPos(*this);
    DoSelChange();
}

void TMyFormCaretPos::MoveLeft()
{
    // Moves change only the offset and width; the selection and screen position follow in
    // UpdateCaret with Moved.
    FNextPart = false;
    UpdateCurrentPos();
    if (FCharIdx > 0) {
        --FCharIdx;
    } else if (FParaIdx > 0) {
        --FParaIdx;
        UpdateCurrentPos();
        FCharIdx = FParagraph ? FParagraph->CharCount() : 0;
    }
    FCaretWidth = -1;
    DoSelChange();
}

void TMyFormCaretPos::MoveRight()
{
    FNextPart = false;
    UpdateCurrentPos();
    if (FParagraph && FCharIdx < FParagraph->CharCount()) {
        ++FCharIdx;
    } else if (FParaIdx < FFormText->ParaCount() - 1) {
        ++FParaIdx;
        FCharIdx = 0;
        UpdateCurrentPos();
    }
    FCaretWidth = -1;
    DoSelChange();
}

void TMyFormCaretPos::MoveTextStart()
{
    FNextPart = false;
    FParaIdx = 0;
    FCharIdx = 0;
    UpdateCurrentPos();
    FCaretWidth = -1;
    // The update flag makes the next UpdateCaret recalculate even without Moved.
    FUpdateMode = true;
    DoSelChange();
}

void TMyFormCaretPos::MoveTextEnd()
{
    FNextPart = false;
    // An empty document gives paragraph 0 and offset 0. The cached paragraph is not refreshed
    // here.
    FParaIdx = std::max(0, FFormText->ParaCount() - 1);
    FCharIdx = FFormText->ParaCount() > 0 ? FFormText->GetPara(FParaIdx)->CharCount() : 0;
    FCaretWidth = -1;
    DoSelChange();
}

void TMyFormCaretPos::MoveLineEnd()
{
    FNextPart = false;
    FCaretWidth = -1;
    UpdateCurrentPos();
    if (FParagraph) {
        int part = 0;
        int sub = 0;
        int chr = 0;
        GetPosIndexes(part, sub, chr, false);
        bool found = false;
        // Searches forward from the caret's sub-part, across runs, for the first sub-part ended by
        // a line feed, return or paragraph end. The caret goes to the end of its text, before the
        // break; if none is found the offset is unchanged.
        for (int p = part; p < FParagraph->PartsCount() && !found; ++p) {
            const TMyFormTextPart* tp = FParagraph->GetPart(p);
            for (int s = p == part ? sub : 0; s < tp->SubPartsCount(); ++s) {
                const TMFTTerminator t = tp->GetSubPart(s)->Terminator();
                if (t == mfttLinefeed || t == mfttReturn || t == mfttParaEnd) {
                    SetNewPos(p, s, tp->GetSubPart(s)->GetTextLength(), false);
                    found = true;
                    break;
                }
            }
        }
    }
    DoSelChange();
}

void TMyFormCaretPos::MoveLineStart()
{
    FNextPart = false;
    FCaretWidth = -1;
    UpdateCurrentPos();
    if (FParagraph) {
        int part = 0;
        int sub = 0;
        int chr = 0;
        GetPosIndexes(part, sub, chr, false);
        auto isBreak = [](const TMyFormTextSubPart* sp) {
            const TMFTTerminator t = sp->Terminator();
            return t == mfttLinefeed || t == mfttReturn || t == mfttParaEnd;
        };
        bool found = false;
        if (part != 0 || sub != 0) {
            // Nearest line end before the caret's sub-part; the line starts
            // behind it.
            for (int p = part; p >= 0 && !found; --p) {
                const TMyFormTextPart* tp = FParagraph->GetPart(p);
                for (int s = (p == part ? sub : tp->SubPartsCount()) - 1; s >= 0; --s) {
                    if (isBreak(tp->GetSubPart(s))) {
                        // A break at a run's last sub-part puts the line start at offset 0 of the
                        // next run.
                        if (s + 1 < tp->SubPartsCount())
                            SetNewPos(p, s + 1, 0, false);
                        else
                            SetNewPos(p + 1, 0, 0, false);
                        found = true;
                        break;
                    }
                }
            }
        }
        // No break before the caret's sub-part means the caret is on the paragraph's first line.
        if (!found)
            FCharIdx = 0;
    }
    DoSelChange();
}

void TMyFormCaretPos::ApplyHit(int PartIdx, int SubPartIdx, int CharIdx)
{
    SetNewPos(PartIdx, SubPartIdx, CharIdx, false);
}

int TMyFormCaretPos::LineAt(const TGPPointF& Pt, int& PartIdx, int& SubPartIdx, int& CharIdx)
{
    // Hit-tests the point in the cached paragraph; the line is looked up from the sub-part hit,
    // and a sub-part index outside the run gives -1.
    FParagraph->GetClickedPos(Pt.X, Pt.Y, PartIdx, SubPartIdx, CharIdx, FCaretWidth);
    const TMyFormTextSubPart* hit =
        PartIdx >= 0 && SubPartIdx >= 0 && SubPartIdx < FParagraph->GetPart(PartIdx)->SubPartsCount()
            ? FParagraph->GetPart(PartIdx)->GetSubPart(SubPartIdx)
            : nullptr;
    return hit ? FParagraph->Lines().GetLineOfSubPart(hit) : -1;
}

void TMyFormCaretPos::EndVerticalMove(int PartIdx, int SubPartIdx, int CharIdx, bool Shift)
{
    // Only y is taken from the new run, and the x in FCurrentPos stays as it was. Repeated moves
    // up or down therefore aim at the same column, even across shorter lines.
    SetNewPos(PartIdx, SubPartIdx, CharIdx, false);
    UpdatePos(false);
    TMyFormCaretInfo info;
    info.InsertMode = FInsertMode;
    FParagraph->GetPart(std::clamp(PartIdx, 0, FParagraph->PartsCount() - 1))->GetCaretPos(SubPartIdx, CharIdx, info);
    FCaretPos = QPoint(MM10ToEditPixels(FCurrentPos.X), MM10ToEditPixels(info.Pos.Y));
    FCurrentPos.Y = info.Pos.Y;
    UpdateSelection(Shift);
}

void TMyFormCaretPos::MoveDown(bool Shift)
{
    FNextPart = false;
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    const TGPPointF pt = FCurrentPos;
    int part = 0;
    int sub = 0;
    int chr = 0;
    // The caret's own point is hit-tested first to learn its line. The next line is then hit at
    // the same x, with y moved down by the current line's height.
    const int line = LineAt(pt, part, sub, chr);
    const TMyFormTextLines& lines = FParagraph->Lines();
    if (line >= 0 && line + 1 < lines.Count()) {
        const TMyFormTextLine* l = lines.GetLine(line);
        lines.GetLine(line + 1)->GetClickedPos(pt.X, pt.Y + FParagraph->CurrentLineHeight(l->LineHeight(), l->Leading()),
                                               part, sub, chr, FCaretWidth);
    } else if (FParaIdx + 1 < FFormText->ParaCount()) {
        ++FParaIdx;
        UpdateCurrentPos();
        FParagraph->GetClickedPos(pt.X, FParagraph->ParaRect().Y, part, sub, chr, FCaretWidth);
    }
    EndVerticalMove(part, sub, chr, Shift);
}

void TMyFormCaretPos::MoveUp(bool Shift)
{
    FNextPart = false;
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    const TGPPointF pt = FCurrentPos;
    int part = 0;
    int sub = 0;
    int chr = 0;
    const int line = LineAt(pt, part, sub, chr);
    const TMyFormTextLines& lines = FParagraph->Lines();
    // From the first line, the caret goes to the bottom edge of the previous paragraph at the same
    // x.
    if (line > 0) {
        const TMyFormTextLine* prev = lines.GetLine(line - 1);
        prev->GetClickedPos(pt.X, pt.Y - FParagraph->CurrentLineHeight(prev->LineHeight(), prev->Leading()), part,
                            sub, chr, FCaretWidth);
    } else if (FParaIdx > 0) {
        --FParaIdx;
        UpdateCurrentPos();
        const TGPRectF r = FParagraph->ParaRect();
        FParagraph->GetClickedPos(pt.X, r.Y + r.Height, part, sub, chr, FCaretWidth);
    }
    EndVerticalMove(part, sub, chr, Shift);
}

void TMyFormCaretPos::SeletcAll()
{
    MoveTextStart();
    // Each end is brought in line with its paragraph before the range copies it.
    UpdateCurrentPos();
    FSelRange->SetStartPos(*this);
    MoveTextEnd();
    UpdateCurrentPos();
    FSelRange->SetEndPos(*this);
    DoSelChange();
}

void TMyFormCaretPos::SetCurrentPos(float PosX, float PosY)
{
    if (FFormText->ParaCount() == 0)
        return;
    // Takes the first paragraph whose bottom edge is at or below PosY, or the last paragraph when
    // the point lies below all of them; coordinates are in 1/10 mm.
    int idx = FFormText->ParaCount() - 1;
    for (int i = 0; i < FFormText->ParaCount(); ++i) {
        const TGPRectF r = FFormText->GetPara(i)->ParaRect();
        if (r.Y + r.Height >= PosY) {
            idx = i;
            break;
        }
    }
    FParaIdx = idx;
    UpdateCurrentPos();
    FCaretWidth = -1;
    int part = 0;
    int sub = 0;
    int chr = 0;
    FParagraph->GetClickedPos(PosX, PosY, part, sub, chr, FCaretWidth);
    // The width is reset after the hit, so UpdatePos measures it at the new position.
    FCaretWidth = -1;
    ApplyHit(part, sub, chr);
    DoSelChange();
}

void TMyFormCaretPos::SetCurrentPos(QWidget* Handle, int MouseX, int MouseY, int OffsetX, int OffsetY, bool Shift)
{
    // Mouse pixels become 1/10 mm for the hit. The caret is then shown as moved, extending the
    // selection when Shift is held.
    SetCurrentPos(EditPixelsToMM10(float(MouseX)), EditPixelsToMM10(float(MouseY)));
    UpdateCaret(Handle, OffsetX, OffsetY, true, Shift);
}

void TMyFormCaretPos::TextPartSelected(TMyFormTextPart* Part)
{
    // Listeners get the variable or function at the caret only while nothing is selected.
    // Otherwise they get null, and also when the run is of another kind.
    const bool empty = FSelRange->IsEmpty();
    if (OnVarSelected)
        OnVarSelected(this, empty ? dynamic_cast<TMyFormTextVariable*>(Part) : nullptr);
    if (OnFuncSelected)
        OnFuncSelected(this, empty ? dynamic_cast<TMyFormTextFunction*>(Part) : nullptr);
}

QString TMyFormCaretPos::AktFontname() const
{
    const TMyFormTextPart* part = TextPart();
    return part ? part->AktFontName() : QString();
}

void TMyFormCaretPos::Change(bool Delayed)
{
    if (Delayed) {
        // Restarting drops a pending notice, so only the last of several delayed changes is
        // announced.
        FTimer->stop();
        FTimer->start();
    } else {
        DoChange();
    }
}

void TMyFormCaretPos::ChangeTimerTick()
{
    FTimer->stop();
    DoChange();
}

bool TMyFormCaretPos::CanUndo() const
{
    return !FUndoStack->Empty();
}

bool TMyFormCaretPos::CallUndo()
{
    // When nothing is pulled from the undo stack, nothing changes. After a restore, the next
    // UpdateCaret recomputes the caret and both notices go out.
    if (!FUndoStack->PullFormStack())
        return false;
    FUpdateMode = true;
    FCaretWidth = -1;
    DoChange();
    DoSelChange();
    return true;
}

void TMyFormCaretPos::DoChange()
{
    // The document's UpdateOrgFormText runs before listeners hear of the change.
    FFormText->UpdateOrgFormText();
    if (OnChange)
        OnChange(this);
}

void TMyFormCaretPos::DoRedraw()
{
    if (OnRedraw)
        OnRedraw(this);
}

void TMyFormCaretPos::DoRepaint()
{
    if (OnRepaint)
        OnRepaint(this);
}

void TMyFormCaretPos::DoSelChange()
{
    if (OnSelChange)
        OnSelChange(this);
}
