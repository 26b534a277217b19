#pragma once

// The one selection of a formatted text: two positions (start where it
// began, end where the caret took it), the region that marks the selected
// text, the attributes the selection carries and the operations on the
// selected text as a whole: applying attributes (to the selection, or to the
// word at the caret when nothing is selected), deleting and its plain text.

#include "text/form_text_attributes.h"
#include "text/form_text_caret.h"

class TStream;

#include <memory>
#include <vector>

class TMyFormEditRange : public TObject {
public:
    explicit TMyFormEditRange(TMyFormText* FormText);
    ~TMyFormEditRange() override;

    TMyFormCaretPos* CaretPos() const { return FCaretPos; }
    void SetCaretPos(TMyFormCaretPos* Value) { FCaretPos = Value; }
    const TMyFormTextPos& StartPos() const { return FStartPos; }
    const TMyFormTextPos& EndPos() const { return FEndPos; }
    TMyFormTextPos& FromPos();
    TMyFormTextPos& ToPos();
    TMyFormTextAttributes& TextAttributes() { return FTextAttributes; }
    TMyFormParaAttributes& ParaAttributes() { return FParaAttributes; }
    const TGPRegion& MarkedArea() const { return FMarkedArea; }
    const std::vector<TMyFormTextPart*>& SelParts() const { return FSelParts; }
    const std::vector<TMyFormTextParagraph*>& SelParas() const { return FSelParas; }

    void SetStartPos(const TMyFormTextPos& Pos);
    void SetEndPos(const TMyFormTextPos& Pos);
    bool IsEmpty() const { return FStartPos.IsEqual(FEndPos); }
    // A point in editor pixels inside the marked text.
    bool IsClicked(int MouseX, int MouseY) const;
    void DrawRange(TMyGraphics& Graphics) const;
    void UpdateRange();
    void DeleteRange();
    QString SelText() { return GetRangeText(); }
    // Types the text at the caret.
    void SetSelText(const QString& Value);

    // The selection as Unicode text and as a fragment under
    // "QMR: FormText"; paste prefers the fragment.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void WriteRange(TStream& Stream);
    // Reads the whole fragment, then inserts it at the run start PartIdx
    // of the caret's paragraph. False (nothing inserted) when it does not
    // read.
    bool ReadRange(TStream& Stream, int PartIdx, int SubPartIdx, int CharIdx);
    // Character 13 (or a lone 10) starts a new paragraph.
    void InsertPlainText(const QString& Text, int PartIdx, int SubPartIdx, int CharIdx);
    QString GetRangeText();

    void SetFontName(const QString& Value);
    void SetFontSize(float Value);
    void SetFontBold(TBoolState Value);
    void SetFontItalic(TBoolState Value);
    void SetUppercase(bool Value);
    void SetSmallcaps(bool Value);
    void SetUnderline(TMyFormTextUnderline Value);
    void SetUnderWord(bool Value);
    void SetUnderColor(uint32_t Value);
    void SetFontColor(uint32_t Value);
    void SetBackColor(uint32_t Value);
    void SetTextAttribute(const TMyFormTextAttributes& Attribute);
    void SetTextDefault();

    void SetJustification(TBTJustification Value);
    void SetMarginTop(float Value);
    void SetMarginBottom(float Value);
    void SetIndentFirst(float Value);
    void SetIndentLeft(float Value);
    void SetIndentRight(float Value);
    void SetLineDistance(TMyFormTextLineDistance Value);
    void SetProportional(float Value);
    void SetMinLineHeight(float Value);
    void SetLeading(float Value);
    void SetParaBackColor(uint32_t Value);
    void SetParaAttribute(const TMyFormParaAttributes& Attribute);

    void UndoWrite(TWriter& Writer) const;
    void UndoRead(TReader& Reader);

    void CollectParas();
    void CollectParts();
    void CollectWordParts();
    void ReduceRangeParts();
    void Reformat();
    void RangeChanged();

private:
    void AddMarkedRect(const TGPPointF& From, float Right, float Bottom);
    void ChangeText(const std::function<void(TMyFormTextPart&)>& Change);
    void ChangeParas(const std::function<void(TMyFormTextParagraph&)>& Change, bool RecordUndo);

    TMyFormText* FFormText;
    TMyFormCaretPos* FCaretPos = nullptr;
    TMyFormTextPos FStartPos;
    TMyFormTextPos FEndPos;
    TMyFormTextAttributes FTextAttributes;
    TMyFormParaAttributes FParaAttributes;
    TGPRegion FMarkedArea;
    std::vector<TMyFormTextPart*> FSelParts;
    std::vector<TMyFormTextParagraph*> FSelParas;
};
