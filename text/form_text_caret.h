#pragma once

// Places in a formatted text and the caret. A position is a paragraph
// index and an offset in which every character, space, line break and
// whole placeholder counts one unit; at the boundary of two runs it belongs
// to the earlier one unless NextPart is set. The caret adds its screen
// geometry (the editor shows the text at 150 %), insert or overwrite mode,
// the moves, hit testing, the undo stack of its document and the events
// through which the edit control repaints and reports changes.

#include "text/form_text.h"

#include <QRect>

#include <functional>
#include <memory>

class QTimer;
class QWidget;
class TMFTUndoStack;
class TMyFormEditRange;

class TMyFormTextPos : public TObject {
public:
    explicit TMyFormTextPos(TMyFormText* FormText);

    TMyFormText* FormText() const { return FFormText; }
    TMyFormTextParagraph* Paragraph() const { return FParagraph; }
    TMyFormTextPart* TextPart() const;
    TMyFormTextSubPart* TextSubPart() const;
    int ParaIdx() const { return FParaIdx; }
    int PartIdx() const;
    int SubPartIdx() const;
    // The offset inside the sub-part at the position.
    int CharIdx() const;
    // The offset inside the paragraph.
    int ParaOffset() const { return FCharIdx; }
    bool NextPart() const { return FNextPart; }
    void SetNextPart(bool Value) { FNextPart = Value; }

    virtual void UpdatePos(bool Recalc);

    bool IsEqual(const TMyFormTextPos& TextPos) const;
    bool IsLessThen(const TMyFormTextPos& TextPos) const;
    bool IsLessOrEqual(const TMyFormTextPos& TextPos) const;
    bool IsGreaterThen(const TMyFormTextPos& TextPos) const;
    void MoveToPos(const TMyFormTextPos& Pos);
    // Paragraph index and offset; the cached paragraph follows.
    void SetPosition(int ParaIdx, int Offset);
    void SetNewPos(int PartIdx, int SubPartIdx, int CharIdx, bool NextPart);
    void SetNewPos(TMyFormTextParagraph* Paragraph, int PartIdx, int SubPartIdx, int CharIdx, bool NextPart);
    void UpdateCurrentPos();
    bool IsBehindPart(int PartIdx, int SubPartIdx, int CharIdx) const;
    void UndoWrite(TWriter& Writer) const;
    // The stored paragraph index and offset, clamped to what exists.
    void UndoRead(TReader& Reader);
    void GetPosIndexes(int& PartIdx, int& SubPartIdx, int& CharIdx, bool StepBehind) const;

protected:
    bool FindPartIdx(int& Offset, int& PartIdx) const;
    bool FindSubPartIdx(int& Offset, int& PartIdx, int& SubPartIdx) const;

    TMyFormText* FFormText;
    TMyFormTextParagraph* FParagraph = nullptr;
    int32_t FParaIdx = 0;
    int32_t FCharIdx = 0;
    bool FNextPart = false;
};

using TMFTVarSelected = std::function<void(TObject* Sender, TMyFormTextVariable* VarPart)>;
using TMFTFuncSelected = std::function<void(TObject* Sender, TMyFormTextFunction* FuncPart)>;

class TMyFormCaretPos : public TMyFormTextPos {
public:
    explicit TMyFormCaretPos(TMyFormText* FormText);
    ~TMyFormCaretPos() override;

    TGPPointF CurrentPos() const { return FCurrentPos; }
    QPoint CaretPos() const { return FCaretPos; }
    int32_t CaretWidth() const { return FCaretWidth; }
    int32_t CaretHeight() const { return FCaretHeight; }
    // The caret as last shown, in the control's pixels.
    QRect CaretRect() const { return FCaretRect; }
    TMyFormEditRange* SelRange() const { return FSelRange; }
    TMFTUndoStack* UndoStack() const { return FUndoStack.get(); }
    bool InsertMode() const { return FInsertMode; }
    void SetInsertMode(bool Value) { FInsertMode = Value; }
    void SetUpdateMode() { FUpdateMode = true; }
    void InvalidateWidth() { FCaretWidth = -1; }

    void MoveLeft();
    void MoveRight();
    void MoveLineStart();
    void MoveLineEnd();
    void MoveTextStart();
    void MoveTextEnd();
    void MoveUp(bool Shift);
    void MoveDown(bool Shift);
    void SeletcAll();

    // Editing at the caret (the document is laid out). ProcessChar types
    // one character, 8 being Backspace; with Undo it records its own step
    // and announces the change delayed.
    void ProcessChar(QChar Ch, bool Undo);
    void DeletePrevChar();
    // The Delete key.
    void DeleteChar();
    // The character after the layout position, or the selection.
    void DeleteChar(int PartIdx, int SubPartIdx, int CharIdx);
    void InsertParagraph();
    // A character in a font of its own when Fontname is not the caret's.
    void InsertChar(QChar Ch, const QString& Fontname);
    // Character 13 breaks the line inside the paragraph.
    void InsertText(const QString& Text);
    void InsertVariable(const QString& VarName);
    void InsertFunction(const QString& FuncText);
    void ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName);
    void ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText);
    // The run at the caret and the one-based index in its text of the
    // character after the caret; StepBehind passes from behind a run that
    // is not the paragraph's last to the start of the next one.
    void TextIndexes(int& PartIdx, int& Index, bool StepBehind) const;

    void SetCurrentPos(float PosX, float PosY);
    void SetCurrentPos(QWidget* Handle, int MouseX, int MouseY, int OffsetX, int OffsetY, bool Shift);
    void UpdateCaret(QWidget* Handle, int OffsetX, int OffsetY, bool Moved, bool Shift);
    void TextPartSelected(TMyFormTextPart* Part);
    QString AktFontname() const;

    // Delayed: one notice 500 ms after the last delayed change.
    void Change(bool Delayed);
    bool CanUndo() const;
    bool CallUndo();

    void UpdatePos(bool Recalc) override;
    void UpdateSelection(bool Shift);
    void DoChange();
    void DoRedraw();
    void DoRepaint();
    void DoSelChange();

    TNotifyEvent OnChange;
    TNotifyEvent OnRedraw;
    TNotifyEvent OnRepaint;
    TNotifyEvent OnSelChange;
    TMFTVarSelected OnVarSelected;
    TMFTFuncSelected OnFuncSelected;

private:
    void ShowCaretAt(QWidget* Handle, int OffsetX, int OffsetY);
    // The text-index core of the indexed delete.
    void DeleteAt(int PartIdx, int Index);
    // Makes the placeholder with the attributes of the run at the caret.
    using TPlaceholderMaker =
        std::function<std::unique_ptr<TMyFormTextPart>(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source)>;
    void InsertPlaceholder(const TPlaceholderMaker& Make);
    // The caret's paragraph offset of the start of run PartIdx.
    int PartStart(int PartIdx) const;
    void ChangeTimerTick();
    void ApplyHit(int PartIdx, int SubPartIdx, int CharIdx);
    int32_t NextCharPixels(int PartIdx, int SubPartIdx) const;
    // The position under Pt in the current paragraph and the index of its
    // line there (-1 when it lies in no line).
    int LineAt(const TGPPointF& Pt, int& PartIdx, int& SubPartIdx, int& CharIdx);
    // Ends a move up or down at the position found, keeping the caret's x.
    void EndVerticalMove(int PartIdx, int SubPartIdx, int CharIdx, bool Shift);

    std::unique_ptr<TMFTUndoStack> FUndoStack;
    TMyFormEditRange* FSelRange = nullptr;
    TGPPointF FCurrentPos;
    QPoint FCaretPos;
    int32_t FCaretWidth = -1;
    int32_t FCaretHeight = 0;
    bool FInsertMode = true;
    bool FUpdateMode = true;
    std::unique_ptr<QTimer> FTimer;
    QRect FCaretRect;
};
