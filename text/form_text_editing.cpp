/*
 * Carries out the caret's edits in its paragraph: typing and overwriting, Backspace, Delete,
 * paragraph breaks, placeholders and one-character font changes. Each edit refreshes the caret
 * with UpdateCurrentPos and maps the paragraph offset FCharIdx to a run and a 1-based index with
 * TextIndexes. It then changes the runs, formats the whole text again and restarts the selection
 * at the caret. An undo step is pushed before the change: a text-only snapshot of one run for
 * plain typing and Backspace, and a complete one when runs or paragraphs are added, removed or
 * joined. FNextPart decides which run an offset on a run boundary belongs to.
 */
#include "text/form_text_caret.h"

#include "text/form_text_range.h"
#include "text/form_text_undo.h"

#include <algorithm>

namespace {

bool IsSeparatorEnd(TMFTTerminator Terminator)
{
    return Terminator == mfttSpace || Terminator == mfttLinefeed || Terminator == mfttReturn;
}

}  // namespace

// Subtracts run lengths from FCharIdx until the offset falls inside a run. An offset exactly at a
// run's end stays there (Index = length + 1) unless FNextPart moves it to the next run's start,
// and the last run takes whatever remains. With runs of 3 and 4 characters, offset 3 gives run 0,
// Index 4 (run 1, Index 1 with FNextPart), and offset 5 gives run 1, Index 3.
void TMyFormCaretPos::TextIndexes(int& PartIdx, int& Index, bool StepBehind) const
{
    PartIdx = 0;
    Index = 1;
    if (!FParagraph || FParagraph->PartsCount() == 0)
        return;
    const int last = FParagraph->PartsCount() - 1;
    int offset = std::max(0, FCharIdx);
    while (PartIdx < last) {
        const int len = FParagraph->GetPart(PartIdx)->GetTextLength();
        if (offset < len)
            break;
        if (offset == len) {
            if (FNextPart) {
                ++PartIdx;
                offset = 0;
            }
            break;
        }
        offset -= len;
        ++PartIdx;
    }
    Index = offset + 1;
    if (StepBehind && PartIdx < last && Index > FParagraph->GetPart(PartIdx)->GetTextLength()) {
        ++PartIdx;
        Index = 1;
    }
}

int TMyFormCaretPos::PartStart(int PartIdx) const
{
    int offset = 0;
    for (int i = 0; i < PartIdx && i < FParagraph->PartsCount(); ++i)
        offset += FParagraph->GetPart(i)->GetTextLength();
    return offset;
}

// A #8 character is handled as Backspace. Undo false, as InsertText passes, pushes no step for a
// typed character and skips Change.
void TMyFormCaretPos::ProcessChar(QChar Ch, bool Undo)
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    if (Ch == QChar(8)) {
        DeletePrevChar();
    } else {
        bool recorded = false;
        int part = 0;
        int index = 1;
        // A caret at the end of a placeholder, or of a run whose terminator is mfttSpace or later
        // in the enum, types at the start of the following run instead.
        if (FSelRange->IsEmpty()) {
            TextIndexes(part, index, false);
            const TMyFormTextPart* p = FParagraph->GetPart(part);
            const bool behind = part < FParagraph->PartsCount() - 1 && index > p->GetTextLength();
            if (behind && (p->IsPlaceholder() || p->Terminator() >= mfttSpace)) {
                ++part;
                index = 1;
            }
        } else {
            // Typing over a selection: one step before the typing, one of
            // the deletion, both restoring the selected text.
            if (Undo)
                FUndoStack->UndoComplete();
            FSelRange->DeleteRange();
            UpdateCurrentPos();
            FNextPart = true;
            TextIndexes(part, index, false);
            recorded = true;
        }
        const int last = FParagraph->PartsCount() - 1;
        if (!FInsertMode && part < last && index > FParagraph->GetPart(part)->GetTextLength() &&
            FParagraph->GetPart(part + 1)->IsPlaceholder()) {
            ++part;
            index = 1;
        }
        TMyFormTextPart* p = FParagraph->GetPart(part);
        // A placeholder never takes characters. Overwrite replaces it by a new text run holding
        // Ch. Insert mode appends Ch to a preceding text run, or else puts a new run before the
        // placeholder, modelled on the run before it (or on the placeholder itself at index 0).
        if (p->IsPlaceholder()) {
            if (Undo && !recorded)
                FUndoStack->UndoComplete();
            std::unique_ptr<TMyFormTextPart> made;
            if (!FInsertMode) {
                made = std::make_unique<TMyFormTextPart>(FParagraph, *p, Ch);
                FParagraph->RemovePart(part);
            } else if (part > 0 && !FParagraph->GetPart(part - 1)->IsPlaceholder()) {
                TMyFormTextPart* prev = FParagraph->GetPart(part - 1);
                prev->InsertChar(prev->GetTextLength() + 1, Ch);
                FCharIdx = PartStart(part);
            } else {
                made = std::make_unique<TMyFormTextPart>(FParagraph, *FParagraph->GetPart(std::max(0, part - 1)), Ch);
            }
            if (made) {
                FParagraph->InsertPart(part, std::move(made));
                FCharIdx = PartStart(part) + 1;
                FParagraph->ReduceTextParts();
            }
        } else {
            // At the end of the run that closes the paragraph there is nothing to replace, so
            // overwrite falls back to inserting.
            const bool paraEnd = index > p->GetTextLength() && p->Terminator() == mfttParaEnd;
            const bool overwrite = !FInsertMode && !paraEnd;
            if (overwrite && index > p->GetTextLength() && p->Terminator() == mfttNone && part < last) {
                ++part;
                index = 1;
                p = FParagraph->GetPart(part);
            }
            // Recorded for the run that takes the character.
            if (Undo && !recorded)
                FUndoStack->UndoOnlyText(*p);
            p->InsertChar(index, Ch);
            // The caret goes just past Ch. In overwrite mode DeleteAt then removes the character
            // that followed, which lies in the next run when Ch ended its run.
            FCharIdx = PartStart(part) + index;
            if (overwrite)
                DeleteAt(part, index + 1);
        }
        FCaretWidth = -1;
        FFormText->FormatText();
        FSelRange->SetStartPos(*this);
        FNextPart = false;
        FUpdateMode = true;
    }
    if (Undo)
        Change(true);
}

// Deletes the selection if there is one, else the character before the caret. At a paragraph's
// start it joins this paragraph onto the previous one instead.
void TMyFormCaretPos::DeletePrevChar()
{
    FUpdateMode = true;
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    if (!FSelRange->IsEmpty()) {
        FSelRange->DeleteRange();
        return;
    }
    // The character before the caret belongs to the run that ends there,
    // also when the caret was put at the start of the next one.
    FNextPart = false;
    if (FCharIdx > 0) {
        int part = 0;
        int index = 1;
        TextIndexes(part, index, false);
        // A caret at a run's start takes the character from the end of the nearest earlier run
        // with text, stepping over empty runs.
        while (index <= 1 && part > 0) {
            --part;
            index = FParagraph->GetPart(part)->GetTextLength() + 1;
        }
        TMyFormTextPart* p = FParagraph->GetPart(part);
        if (p->IsPlaceholder()) {
            FUndoStack->UndoComplete();
            FParagraph->DeleteTextPart(part);
        } else {
            const QString oldText = p->Text();
            const TMFTTerminator oldTerm = p->Terminator();
            // Removes a space or return terminator when the caret is past the run's text, else the
            // text character before the caret. Returns true when the run is left empty, is not the
            // first run and had no such terminator.
            auto edit = [&] {
                if (index > p->GetTextLength()) {
                    if (oldTerm == mfttSpace || oldTerm == mfttReturn)
                        p->SetTerminator(mfttNone);
                    else
                        p->DeleteChar(index - 1);
                    return false;
                }
                p->DeleteChar(index - 1);
                return p->Text().isEmpty() && part > 0 && oldTerm != mfttSpace && oldTerm != mfttReturn;
            };
            FUndoStack->UndoOnlyText(*p);
            bool remove = edit();
            // A run that goes or merges changes the run indexes that a text
            // step restores by: such a Backspace keeps the whole text.
            if (remove || FParagraph->NeedsReduce()) {
                p->SetText(oldText, oldTerm);
                FUndoStack->DropLast();
                FUndoStack->UndoComplete();
                remove = edit();
            }
            if (remove)
                FParagraph->DeleteTextPart(part);
        }
        --FCharIdx;
    } else if (FParaIdx > 0) {
        // joint is the previous paragraph's length before the append and becomes the caret offset:
        // 12 characters there put the caret at 12, in front of the moved text.
        FUndoStack->UndoComplete();
        TMyFormTextParagraph* prev = FFormText->GetPara(FParaIdx - 1);
        const int joint = prev->CharCount();
        prev->Append(*FParagraph);
        FFormText->DeletePara(FParaIdx);
        --FParaIdx;
        FCharIdx = joint;
        UpdateCurrentPos();
    }
    FParagraph->ReduceTextParts();
    FCaretWidth = -1;
    FFormText->FormatText();
    FSelRange->SetStartPos(*this);
}

void TMyFormCaretPos::DeleteChar()
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    if (FSelRange->IsEmpty())
        FUndoStack->UndoComplete();
    int part = 0;
    int index = 1;
    TextIndexes(part, index, false);
    DeleteAt(part, index);
    Change(true);
}

// The run index is clamped into range and the sub-part position converted by CurrentIndex. No undo
// step is pushed and Change is not called.
void TMyFormCaretPos::DeleteChar(int PartIdx, int SubPartIdx, int CharIdx)
{
    UpdateCurrentPos();
    if (!FParagraph || FParagraph->PartsCount() == 0)
        return;
    const int part = std::clamp(PartIdx, 0, FParagraph->PartsCount() - 1);
    DeleteAt(part, FParagraph->GetPart(part)->CurrentIndex(SubPartIdx, CharIdx));
}

// The selection is deleted instead when there is one, and the caret does not move. Otherwise the
// cases run in order: a placeholder run goes whole; a character within CharCount is deleted; a
// separator terminator is cleared; the next run loses its placeholder, first character or
// separator terminator; at the last run the following paragraph is appended.
void TMyFormCaretPos::DeleteAt(int PartIdx, int Index)
{
    FUpdateMode = true;
    FCaretWidth = -1;
    if (!FSelRange->IsEmpty()) {
        FSelRange->DeleteRange();
        return;
    }
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    const int last = FParagraph->PartsCount() - 1;
    if (PartIdx < last && Index > FParagraph->GetPart(PartIdx)->GetTextLength()) {
        ++PartIdx;
        Index = 1;
    }
    TMyFormTextPart* p = FParagraph->GetPart(PartIdx);
    if (p->IsPlaceholder()) {
        FUndoStack->UndoComplete();
        FParagraph->RemovePart(PartIdx);
    } else if (Index >= 1 && Index <= p->CharCount()) {
        p->DeleteChar(Index);
    } else if (IsSeparatorEnd(p->Terminator())) {
        p->SetTerminator(mfttNone);
    } else if (PartIdx < last) {
        TMyFormTextPart* next = FParagraph->GetPart(PartIdx + 1);
        if (next->IsPlaceholder())
            FParagraph->DeleteTextPart(PartIdx + 1);
        else if (!next->Text().isEmpty())
            next->DeleteChar(1);
        else if (IsSeparatorEnd(next->Terminator()))
            next->SetTerminator(mfttNone);
    } else if (FParaIdx + 1 < FFormText->ParaCount()) {
        // The caret keeps its place at the joint, as after Backspace.
        FParagraph->Append(*FFormText->GetPara(FParaIdx + 1));
        FFormText->DeletePara(FParaIdx + 1);
    }
    FFormText->FormatText();
    FSelRange->SetStartPos(*this);
}

// StepBehind maps a caret at a run's end to the next run's start, so the new paragraph is built
// from that run and offset. The caret moves to the start of the paragraph inserted after the
// current one.
void TMyFormCaretPos::InsertParagraph()
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    FUndoStack->UndoComplete();
    int part = 0;
    int index = 1;
    TextIndexes(part, index, true);
    FFormText->InsertPara(FParaIdx + 1, std::make_unique<TMyFormTextParagraph>(*FParagraph, part, 0, index - 1));
    ++FParaIdx;
    FCharIdx = 0;
    FNextPart = false;
    UpdateCurrentPos();
    FFormText->FormatText();
    FUpdateMode = true;
    FCaretWidth = -1;
    Change(true);
}

void TMyFormCaretPos::InsertPlaceholder(const TPlaceholderMaker& Make)
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    FUndoStack->UndoComplete();
    if (!FSelRange->IsEmpty()) {
        FSelRange->DeleteRange();
        UpdateCurrentPos();
    }
    int part = 0;
    int index = 1;
    TextIndexes(part, index, false);
    TMyFormTextPart* p = FParagraph->GetPart(part);
    std::unique_ptr<TMyFormTextPart> placeholder = Make(FParagraph, *p);
    int at = part;
    // At the end of a run that is not the last, the placeholder goes before the next run. Inside a
    // text run past its first character, InsertAfterPart is called at the offset before the caret
    // first.
    if (part < FParagraph->PartsCount() - 1 && index > p->GetTextLength()) {
        at = part + 1;
    } else if (!p->IsPlaceholder() && index > 1) {
        int sub = 0;
        int chr = index - 1;
        FParagraph->InsertAfterPart(part, sub, chr);
        at = part;
    }
    FParagraph->InsertPart(at, std::move(placeholder));
    FFormText->FormatText();
    FCharIdx = PartStart(at) + 1;
    FNextPart = false;
    FSelRange->SetStartPos(*this);
    FUpdateMode = true;
    FCaretWidth = -1;
    UpdatePos(true);
    Change(false);
}

void TMyFormCaretPos::InsertVariable(const QString& VarName)
{
    InsertPlaceholder([&](TMyFormTextParagraph* Parent, const TMyFormTextPart& Source) {
        return std::make_unique<TMyFormTextVariable>(Parent, Source, VarName);
    });
}

void TMyFormCaretPos::InsertFunction(const QString& FuncText)
{
    InsertPlaceholder([&](TMyFormTextParagraph* Parent, const TMyFormTextPart& Source) {
        return std::make_unique<TMyFormTextFunction>(Parent, Source, FuncText);
    });
}

void TMyFormCaretPos::ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName)
{
    if (!VarPart)
        return;
    FUndoStack->UndoComplete();
    VarPart->SetVarName(VarName);
    FFormText->FormatText();
    FUpdateMode = true;
    FCaretWidth = -1;
    UpdatePos(true);
    DoChange();
}

void TMyFormCaretPos::ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText)
{
    if (!FuncPart)
        return;
    FUndoStack->UndoComplete();
    FuncPart->SetFuncText(FuncText);
    FFormText->FormatText();
    FUpdateMode = true;
    FCaretWidth = -1;
    UpdatePos(true);
    DoChange();
}

// One complete step covers the whole text, since ProcessChar runs with Undo false for each
// character. DoChange is called once at the end.
void TMyFormCaretPos::InsertText(const QString& Text)
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    FUndoStack->UndoComplete();
    for (const QChar ch : Text)
        ProcessChar(ch, false);
    FFormText->FormatText();
    FUpdateMode = true;
    DoChange();
}

void TMyFormCaretPos::InsertChar(QChar Ch, const QString& Fontname)
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    FUndoStack->UndoComplete();
    int part = 0;
    int index = 1;
    TextIndexes(part, index, false);
    const QString font = FParagraph->GetPart(part)->AktFontName();
    ProcessChar(Ch, false);
    UpdateCurrentPos();
    if (Fontname != font && FCharIdx > 0) {
        const int end = FCharIdx;
        // Splits at the offsets before and after Ch, so first is the run holding only Ch: with the
        // caret at 5, the splits fall at 4 and 5.
        const int first = FParagraph->SplitAtOffset(end - 1);
        FParagraph->SplitAtOffset(end);
        if (first < FParagraph->PartsCount())
            FParagraph->GetPart(first)->SetFontName(Fontname);
        FFormText->FormatText();
        FCharIdx = end;
        // With FNextPart the caret, at the end of the one-character run, maps to the start of the
        // run after it.
        FNextPart = true;
        FUpdateMode = true;
    }
    DoChange();
}
