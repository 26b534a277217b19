#pragma once

// The undo steps of the formatted-text editor: before an edit a snapshot of
// what it will change (one run's text, the attributes of paragraphs or the
// whole document) is written into a memory stream with the selection and
// the caret; undo writes the newest snapshot back and drops it. At most 50
// steps are kept; there is no redo.

#include "text/form_text.h"

#include "platform/vcl/streams.h"

#include <memory>
#include <vector>

class TMyFormCaretPos;
class TMyFormEditRange;

enum TMFTUndoAction { mftaOnlyText, mftaParaAttr, mftaComplete };

class TMFTUndoItem : public TObject {
public:
    explicit TMFTUndoItem(TMFTUndoAction Action) : FUndoAction(Action) {}

    TMFTUndoAction UndoAction() const { return FUndoAction; }
    TMemoryStream& Stream() { return FStream; }

private:
    TMFTUndoAction FUndoAction;
    TMemoryStream FStream;
};

class TMFTUndoStack : public TObject {
public:
    static constexpr int MaxSteps = 50;

    TMFTUndoStack(TMyFormText* FormText, TMyFormCaretPos* CaretPos);
    ~TMFTUndoStack() override;

    void UndoOnlyText(const TMyFormTextPart& TextPart);
    void UndoParaAttr(const std::vector<TMyFormTextParagraph*>& Paras);
    void UndoComplete();
    bool Empty() const { return FStack.empty(); }
    int Count() const { return int(FStack.size()); }
    // Restores the newest step and drops it. A step that no longer fits the
    // document (its paragraph or run is gone) is dropped without a change
    // and answers False, like an empty stack.
    bool PullFormStack();
    void Clear() { FStack.clear(); }
    // Forgets the newest step without restoring it.
    void DropLast()
    {
        if (!FStack.empty())
            FStack.pop_back();
    }
    // A new empty step on top (the oldest goes beyond 50); the recorders
    // write into its stream.
    TMFTUndoItem& Push(TMFTUndoAction Action);

private:
    void WriteTail(TWriter& Writer) const;
    void ReadTail(TReader& Reader);

    TMyFormText* FFormText;
    TMyFormCaretPos* FCaretPos;
    TMyFormEditRange* FEditRange;
    std::vector<std::unique_ptr<TMFTUndoItem>> FStack;
};
