#pragma once

// Formatted texts for mail-merge forms: a document of paragraphs, each a
// sequence of runs with their own character attributes, and placeholder
// runs (variables «name», functions {text}) whose visible text the host
// gives when the text is drawn. Lengths are tenths of a millimetre, font
// sizes points, colours ARGB. Layout turns runs into sub-parts (words and
// placeholder blocks with their glyph outlines) placed on lines; drawing
// fills the outlines. "Not set" values: an empty font name, a size of
// +infinity, bsIndefinite and the colour 0.

#include "base/basics_text.h"
#include "drawing/gp_envelope_text.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class TGPBrush;
class TGPFont;
class TGPFontInfo;
class TGPStringFormat;
class TMyFormEditRange;
class TMyFormParaAttributes;
class TMyFormText;
class TMyFormTextAttributes;
class TMyFormTextFont;
class TMyFormTextParagraph;
class TMyFormTextPart;
class TMyFormTextPos;
class TMyGraphics;
class TReader;
class TWriter;

// How a run or a laid-out piece ends; the ordinal is stored.
enum TMFTTerminator : uint8_t {
    mfttNone,
    mfttVarBreak,
    mfttHyphen,
    mfttSoftHyphen,
    mfttSpace,
    mfttLinefeed,
    mfttHyphenBreak,
    mfttCharBreak,
    mfttReturn,
    mfttParaEnd
};
inline constexpr int MFTTerminatorCount = 10;

enum TMyFormTextUnderline : uint8_t {
    mftuDifferent,
    mftuNone,
    mftuSingle,
    mftuDouble,
    mftuBoldLine,
    mftuDotted,
    mftuBoldDotted,
    mftuDashed,
    mftuBoldDashed
};
inline constexpr int MyFormTextUnderlineCount = 9;

enum TMyFormTextLineDistance : uint8_t {
    mftldDifferent,
    mftldEinzeilig,
    mftldAnderthalb,
    mftldZweizeilig,
    mftldProportional,
    mftldMindestens,
    mftldDurchschuss
};
inline constexpr int MyFormTextLineDistanceCount = 7;

inline constexpr float FormTextUnset = std::numeric_limits<float>::infinity();
inline constexpr QChar FormTextSoftHyphen = QChar(0x00A6);
inline constexpr QChar FormTextPlaceholder = QChar(0x00A4);

using TMFTVarRequest = std::function<void(TObject* Sender, const QString& VarName, QString& VarText)>;
using TMFTFuncRequest = std::function<void(TObject* Sender, const QString& FuncText, QString& FuncValue)>;
using TMFTFuncTextOK = std::function<void(TObject* Sender, const QString& FuncText, bool& IsFuncText)>;

// The editor shows the text at 150 % of its size on the screen.
int32_t MM10ToEditPixels(float x);
float EditPixelsToMM10(float x);

// Where the caret stands and how large it is, in tenths of a millimetre
// (position) and screen pixels (size); the caret asks with its mode.
struct TMyFormCaretInfo {
    TGPPointF Pos;
    int32_t Width = 1;
    int32_t Height = 0;
    bool InsertMode = true;
    TMyFormTextPart* Part = nullptr;
};

// One laid-out piece of a run: a word or a placeholder block.
class TMyFormTextSubPart : public TObject {
public:
    TMyFormTextSubPart(TMyFormTextPart* Parent, float SpaceWidth);

    TMyFormTextPart* Parent() const { return FParent; }
    const TGPGraphicsPath& Path() const { return FPath; }
    int CharCount() const { return int(FCharWidths.size()); }
    float Width() const { return FWidth; }
    float SpaceWidth() const { return FSpaceWidth; }
    float Kerning() const { return FKerning; }
    TGPPointF OutPos() const { return FOutPos; }
    TGPRectF TextRect() const { return FTextRect; }
    TMFTTerminator Terminator() const { return FTerminator; }
    // Only a soft end (up to mfttSpace) is replaced; a line end stays.
    void SetTerminator(TMFTTerminator Value);
    const QString& PartText() const { return FText; }

    void AddCharPos(float RelPosX) { FCharPos.push_back(RelPosX); }
    void AddCharWidth(float CharWidth) { FCharWidths.push_back(CharWidth); }
    void AppendHyphen();

    TGPPointF GetCharPos(int Index) const;
    float GetCharWidth(int Index) const;
    TGPPointF StartPos(int Index) const;
    TGPPointF EndPos(int Index) const;
    int GetTextLength() const;
    bool IsLineEnd() const { return FTerminator > mfttSpace; }
    float SubPartWidth() const;
    TGPRectF SubPartRect() const;
    float FullLineHeight() const;
    int GetCharIdx(float PosX, int32_t& CaretWidth) const;
    int GetPartIdx() const;
    int GetSubPartIdx() const;
    // Fills the glyphs with Brush.
    void DrawText(TMyGraphics& Graphics, const TGPBrush& Brush, bool EditMode, bool Outline) const;

private:
    friend class TMyFormTextPart;
    friend class TMyFormTextParagraph;
    friend struct TFormTextLayout;

    TMyFormTextPart* FParent;
    TGPGraphicsPath FPath{FillModeWinding};
    float FWidth = 0;
    float FSpaceWidth;
    float FKerning = 0;
    TGPPointF FOutPos;
    std::vector<float> FCharPos;
    std::vector<float> FCharWidths;
    TGPRectF FTextRect;
    TMFTTerminator FTerminator = mfttNone;
    QString FText;
};

class TMyFormTextLine : public TObject {
public:
    void AddSubPart(TMyFormTextSubPart* SubPart);
    void Clear();
    bool HasSubPart(const TMyFormTextSubPart* SubPart) const;
    int Count() const { return int(FSubParts.size()); }
    TMyFormTextSubPart* SubPart(int Index) const { return FSubParts.at(size_t(Index)); }
    bool GetClickedPos(float PosX, float PosY, int& PartIdx, int& SubPartIdx, int& CharIdx,
                       int32_t& CaretWidth) const;

    TGPRectF LineRect() const { return FLineRect; }
    float LineHeight() const { return FLineHeight; }
    void SetLineHeight(float Value);
    float Leading() const { return FLeading; }
    void SetLeading(float Value) { FLeading = Value; }

private:
    std::vector<TMyFormTextSubPart*> FSubParts;
    TGPRectF FLineRect;
    float FLineHeight = 0;
    float FLeading = 0;
};

class TMyFormTextLines : public TObject {
public:
    TMyFormTextLine* AddLine();
    void Clear() { FLines.clear(); }
    int Count() const { return int(FLines.size()); }
    TMyFormTextLine* GetLine(int Index) const { return FLines.at(size_t(Index)).get(); }
    TMyFormTextLine* FindLine(const TMyFormTextSubPart* SubPart) const;
    int GetLineOfSubPart(const TMyFormTextSubPart* SubPart) const;
    bool GetClickedPos(float PosX, float PosY, int& PartIdx, int& SubPartIdx, int& CharIdx,
                       int32_t& CaretWidth) const;

private:
    std::vector<std::unique_ptr<TMyFormTextLine>> FLines;
};

// A text run.
class TMyFormTextPart : public TObject {
public:
    TMyFormTextPart(TMyFormTextParagraph* Parent, TMFTTerminator Terminator);
    // Terminator and character attributes of Source, no text.
    TMyFormTextPart(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source);
    // The tail of Source from its layout position (SubPartIdx, CharIdx) on;
    // Source keeps the text before it.
    TMyFormTextPart(TMyFormTextParagraph* Parent, TMyFormTextPart& Source, int SubPartIdx, int CharIdx);
    // Source's attributes; a space gives an empty text with mfttSpace.
    TMyFormTextPart(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source, QChar Ch);
    // Reads the run record after its item marker and kind.
    TMyFormTextPart(TMyFormTextParagraph* Parent, TReader& Reader);
    ~TMyFormTextPart() override;

    virtual std::unique_ptr<TMyFormTextPart> Clone(TMyFormTextParagraph* Parent) const;
    // 0 text run, 1 variable, 2 function (the stored kind).
    virtual int32_t Kind() const { return 0; }
    bool IsPlaceholder() const { return FTerminator == mfttVarBreak; }

    virtual QString AsString() const;
    virtual bool HasSameAttributes(const TMyFormTextPart& TextPart) const;
    virtual void PrepareText(const TGPRectF& OutRect, int PartIdx, float& LinePosX, TMyFormTextPart* PrevPart,
                             TMyFormTextSubPart*& PrevSubPart, bool EditMode, bool ShowVarValue);
    // Lays the run out alone in the document's rectangle, in edit mode.
    void PrepareText();
    virtual void Write(TWriter& Writer) const;
    virtual void Write(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const;
    void WriteCharAttributes(TWriter& Writer) const;

    TMyFormTextParagraph* Parent() const { return FParent; }
    const QString& Text() const { return FText; }
    QString GetText() const;
    TMFTTerminator Terminator() const { return FTerminator; }
    void SetTerminator(TMFTTerminator Value) { FTerminator = Value; }
    void SetText(const QString& Text, TMFTTerminator Terminator);
    void SetDefault();
    // Every field of the record that is not its marker.
    void SetAttribute(const TMyFormTextAttributes& Attribute);

    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& Value);
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    TBoolState Bold() const { return FBold; }
    void SetBold(TBoolState Value);
    TBoolState Italic() const { return FItalic; }
    void SetItalic(TBoolState Value);
    uint32_t FontColor() const { return FFontColor; }
    void SetFontColor(uint32_t Value);
    bool Uppercase() const { return FUppercase; }
    void SetUppercase(bool Value) { FUppercase = Value; }
    bool SmallCaps() const { return FSmallCaps; }
    void SetSmallCaps(bool Value) { FSmallCaps = Value; }
    TMyFormTextUnderline Underline() const { return FUnderline; }
    void SetUnderline(TMyFormTextUnderline Value) { FUnderline = Value; }
    bool UnderWord() const { return FUnderWord; }
    void SetUnderWord(bool Value) { FUnderWord = Value; }
    uint32_t UnderColor() const { return FUnderColor; }
    void SetUnderColor(uint32_t Value) { FUnderColor = Value; }
    uint32_t BackColor() const { return FBackColor; }
    void SetBackColor(uint32_t Value) { FBackColor = Value; }
    TMyFormTextFont* Font() const { return FFont; }
    TMyFormTextFont* SmallFont() const { return FSmallFont; }
    // The union of the run's sub-part rectangles, built when first asked
    // after a layout.
    const TGPRegion& Region() const;

    int CharCount() const { return int(FText.size()); }
    int GetTextLength() const;
    int CurrentIndex(int SubPartIdx, int CharIdx) const;
    void InsertChar(int Index, QChar Ch);
    void DeleteChar(int Index);
    void DeleteChars(int IdxS, int IdxE);
    void Append(TMyFormTextPart& TextPart);
    void ChangeFont();

    QString AktFontName() const;
    float AktFontSize() const;
    bool AktBold() const;
    bool AktItalic() const;
    uint32_t AktFontColor() const;
    uint32_t AktUnderlineColor() const;

    void ResolveFont();
    bool HasGlyph(QChar Ch) const;
    QChar GetLastChar() const;
    QChar GetKerningChar(const TMyFormTextPart* NextPart) const;
    int GetMaxSubPart(int& CharIdx) const;

    TMyFormTextSubPart* GetSubPart(int Index) const { return FSubParts.at(size_t(Index)).get(); }
    int SubPartsCount() const { return int(FSubParts.size()); }
    int GetPartIdx() const;
    bool IsLineEnd() const;
    void UpdateRegion() const;
    // The caret point of a layout position and the caret's size.
    void GetCaretPos(int SubPartIdx, int CharIndex, TMyFormCaretInfo& CaretPos) const;
    bool GetLineParts(int& Idx, std::vector<TMyFormTextSubPart*>& SubParts, float& LineWidth, float& LineHeight,
                      float& LineLeading, float& ULinePos, float& ULineWidth) const;
    void DrawWordUnderline(TMyGraphics& Graphics, const TGPPointF& OutPos, float Width) const;

protected:
    // Text, attributes and terminator of Source.
    void CopyFrom(const TMyFormTextPart& Source);
    void CopyAttributes(const TMyFormTextPart& Source);
    void ReadRun(TReader& Reader);
    void LayoutText(const QString& Text, const TGPRectF& OutRect, int PartIdx, float& LinePosX,
                    TMyFormTextPart* PrevPart, TMyFormTextSubPart*& PrevSubPart, bool EditMode);
    // A placeholder block from the characters shown in edit mode.
    void LayoutBlock(const QString& Shown, bool Guillemets, const TGPRectF& OutRect, float& LinePosX,
                     TMyFormTextSubPart*& PrevSubPart);
    void WriteRun(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const;
    TMyFormText* Document() const;

private:
    friend class TMyFormText;
    friend class TMyFormTextSubPart;
    friend class TMyFormTextParagraph;
    friend struct TFormTextLayout;

    TMyFormTextParagraph* FParent;
    QString FText;
    TMFTTerminator FTerminator = mfttNone;
    TMyFormTextFont* FFont = nullptr;
    TMyFormTextFont* FSmallFont = nullptr;
    std::vector<std::unique_ptr<TMyFormTextSubPart>> FSubParts;
    mutable TGPRegion FRegion;
    mutable bool FRegionValid = false;
    QString FFontName;
    float FFontSize = FormTextUnset;
    TBoolState FBold = bsIndefinite;
    TBoolState FItalic = bsIndefinite;
    uint32_t FFontColor = 0;
    bool FUppercase = false;
    bool FSmallCaps = false;
    TMyFormTextUnderline FUnderline = mftuNone;
    bool FUnderWord = false;
    uint32_t FUnderColor = 0;
    uint32_t FBackColor = 0;
};

class TMyFormTextVariable : public TMyFormTextPart {
public:
    TMyFormTextVariable(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source, const QString& VarName);
    TMyFormTextVariable(TMyFormTextParagraph* Parent, TReader& Reader);

    std::unique_ptr<TMyFormTextPart> Clone(TMyFormTextParagraph* Parent) const override;
    int32_t Kind() const override { return 1; }
    QString AsString() const override;
    bool HasSameAttributes(const TMyFormTextPart&) const override { return false; }
    void PrepareText(const TGPRectF& OutRect, int PartIdx, float& LinePosX, TMyFormTextPart* PrevPart,
                     TMyFormTextSubPart*& PrevSubPart, bool EditMode, bool ShowVarValue) override;
    void Write(TWriter& Writer) const override;
    void Write(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const override;

    const QString& VarName() const { return FVarName; }
    void SetVarName(const QString& Value) { FVarName = Value; }
    const QString& VarText() const { return FVarText; }

private:
    QString FVarName;
    QString FVarText;
};

class TMyFormTextFunction : public TMyFormTextPart {
public:
    TMyFormTextFunction(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source, const QString& FuncText);
    TMyFormTextFunction(TMyFormTextParagraph* Parent, TReader& Reader);

    std::unique_ptr<TMyFormTextPart> Clone(TMyFormTextParagraph* Parent) const override;
    int32_t Kind() const override { return 2; }
    QString AsString() const override { return FFuncText; }
    bool HasSameAttributes(const TMyFormTextPart&) const override { return false; }
    void PrepareText(const TGPRectF& OutRect, int PartIdx, float& LinePosX, TMyFormTextPart* PrevPart,
                     TMyFormTextSubPart*& PrevSubPart, bool EditMode, bool ShowVarValue) override;
    void Write(TWriter& Writer) const override;
    void Write(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const override;

    const QString& FuncText() const { return FFuncText; }
    void SetFuncText(const QString& Value) { FFuncText = Value; }
    const QString& FuncValue() const { return FFuncValue; }

private:
    QString FFuncText;
    QString FFuncValue;
};

class TMyFormTextParagraph : public TObject {
public:
    TMyFormTextParagraph(TMyFormText* Parent, bool CreatePart);
    // Same parent and formatting as Source, no runs.
    explicit TMyFormTextParagraph(const TMyFormTextParagraph& Source);
    // Splits Source at a layout position: the tail becomes this paragraph.
    TMyFormTextParagraph(TMyFormTextParagraph& Source, int PartIdx, int SubPartIdx, int CharIdx);
    // Reads a paragraph record after its item marker.
    TMyFormTextParagraph(TMyFormText* Parent, TReader& Reader);
    ~TMyFormTextParagraph() override;

    static std::unique_ptr<TMyFormTextParagraph> Clone(TMyFormText* Parent, const TMyFormTextParagraph& Source);
    void CopyAttributes(const TMyFormTextParagraph& Source);

    TMyFormText* Parent() const { return FParent; }
    TMyFormTextPart* GetPart(int Index) const { return FParts.at(size_t(Index)).get(); }
    int PartsCount() const { return int(FParts.size()); }
    int GetParaIdx() const;
    // Appends a run (owned from now on) and sets its parent.
    TMyFormTextPart* AddPart(std::unique_ptr<TMyFormTextPart> Part);
    TMyFormTextPart* InsertPart(int Index, std::unique_ptr<TMyFormTextPart> Part);
    QString AsString() const;
    int CharCount() const;

    void Append(TMyFormTextParagraph& Paragraph);
    void DeleteRange(int& FromPartIdx, int FromTextIdx, int ToPartIdx, int ToTextIdx);
    void DeleteTextPart(int Index);
    // Takes any run out, the first one included.
    std::unique_ptr<TMyFormTextPart> RemovePart(int Index);
    // The index of the run that starts at the paragraph offset, a run being
    // split there when the offset lies inside its text; PartsCount() at the
    // end. Placeholders are never split.
    int SplitAtOffset(int Offset);
    // Whether ReduceTextParts would change anything.
    bool NeedsReduce() const;
    void InsertAfterPart(int& PartIdx, int& SubPartIdx, int& CharIdx);
    void InsertBeforePart(int& PartIdx, int& SubPartIdx, int& CharIdx);
    void ReduceTextParts();
    void SeparateTextPart(int& PartIdx, int& SubPartIdx);
    // Every field of the record that is not its marker.
    void SetAttribute(const TMyFormParaAttributes& Attribute);

    // Layout and hit testing.
    void PrepareText(const TGPRectF& OutRect, bool EditMode, bool ShowVarValues);
    void FormatText(const TGPRectF& OutRect, TGPPointF& Pos);
    // Sub-parts that reach into Top .. Bottom only (tenths of a millimetre).
    void DrawText(TMyGraphics& Graphics, bool EditMode, float Top = -std::numeric_limits<float>::infinity(),
                  float Bottom = std::numeric_limits<float>::infinity()) const;
    TGPRectF IndentedRect(const TGPRectF& OutRect) const;
    float CurrentLineHeight(float LineHeight, float LineLeading) const;
    void FindPrevSpace(int PartIdx, TMyFormTextSubPart* PrevSubPart, float& LinePosX);
    void GetCaretPos(int PartIdx, int SubPartIdx, int CharIndex, TMyFormCaretInfo& CaretPos) const;
    void GetClickedPos(float PosX, float PosY, int& PartIdx, int& SubPartIdx, int& CharIdx,
                       int32_t& CaretWidth) const;
    bool IsClicked(float PosY) const;
    TGPPointF StartPos(int PartIdx, int SubPartIdx, int CharIdx) const;
    float NextCharWidth(int PartIdx, int SubPartIdx) const;

    void Write(TWriter& Writer) const;
    void WriteAttributes(TWriter& Writer) const;

    const TMyFormTextLines& Lines() const { return FLines; }
    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value) { FJustification = Value; }
    float MarginTop() const { return FMarginTop; }
    void SetMarginTop(float Value) { FMarginTop = Value; }
    float MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(float Value) { FMarginBottom = Value; }
    float IndentFirst() const { return FIndentFirst; }
    void SetIndentFirst(float Value) { FIndentFirst = Value; }
    float IndentLeft() const { return FIndentLeft; }
    void SetIndentLeft(float Value) { FIndentLeft = Value; }
    float IndentRight() const { return FIndentRight; }
    void SetIndentRight(float Value) { FIndentRight = Value; }
    TMyFormTextLineDistance LineDistance() const { return FLineDistance; }
    void SetLineDistance(TMyFormTextLineDistance Value) { FLineDistance = Value; }
    float Proportional() const { return FProportional; }
    void SetProportional(float Value) { FProportional = Value; }
    float MinLineHeight() const { return FMinLineHeight; }
    void SetMinLineHeight(float Value) { FMinLineHeight = Value; }
    float Leading() const { return FLeading; }
    void SetLeading(float Value) { FLeading = Value; }
    uint32_t BackColor() const { return FBackColor; }
    void SetBackColor(uint32_t Value) { FBackColor = Value; }
    TGPRectF ParaRect() const { return FParaRect; }
    float ParaHeight() const { return FParaHeight; }
    // Counts the layouts of the runs (not those only placing the lines).
    uint32_t LayoutStamp() const { return FLayoutStamp; }

private:
    friend class TMyFormText;
    friend struct TFormTextLayout;

    std::unique_ptr<TMyFormTextPart> TakePart(int Index);
    void BuildLine(const TGPRectF& R, TGPPointF& Pos, std::vector<TMyFormTextSubPart*>& SubParts, float LineWidth,
                   float LineHeight, float LineLeading);

    TMyFormText* FParent;
    std::vector<std::unique_ptr<TMyFormTextPart>> FParts;
    TMyFormTextLines FLines;
    TBTJustification FJustification = btjustLeft;
    float FMarginTop = 0;
    float FMarginBottom = 0;
    float FIndentFirst = 0;
    float FIndentLeft = 0;
    float FIndentRight = 0;
    TMyFormTextLineDistance FLineDistance = mftldEinzeilig;
    float FProportional = 1.0f;
    float FMinLineHeight = 0;
    float FLeading = 0;
    uint32_t FBackColor = 0;
    TGPRectF FParaRect;
    float FParaHeight = 0;
    // What the runs were last laid out from; an equal key keeps their
    // sub-parts.
    size_t FLayoutKey = 0;
    bool FLayoutValid = false;
    uint32_t FLayoutStamp = 0;
    // What the lines were last placed from.
    size_t FLineKey = 0;
    bool FLinesValid = false;

    size_t LayoutKey(const TGPRectF& OutRect, bool EditMode) const;
};

class TMyFormText : public TObject {
public:
    // Empty: no paragraph and no default font.
    TMyFormText();
    explicit TMyFormText(const TGPFontInfo& FontInfo);
    TMyFormText(const QString& FontName, float FontSize, bool Bold, bool Italic);
    explicit TMyFormText(const TGPFont& Font);
    ~TMyFormText() override;

    TMyFormText(const TMyFormText&) = delete;
    TMyFormText& operator=(const TMyFormText&) = delete;

    void Assign(const TMyFormText& Source);
    void SetOrgFormText(TMyFormText* OrgFormText);
    void UpdateOrgFormText();
    TMyFormText* OrgFormText() const { return FOrgFormText; }

    TMyFormTextFont* DefaultFont() const { return FDefaultFont; }
    void SetDefaultFont(TMyFormTextFont* Value);
    uint32_t DefaultColor() const { return FDefaultColor; }
    void SetDefaultColor(uint32_t Value);
    void ChangeDefaultFont(const TGPFontInfo& FontInfo);
    TGPRectF OutRect() const { return FOutRect; }
    TMyFormEditRange* SelRange() const { return FSelRange.get(); }
    bool HasSelRange() const;
    void SetStartPos(const TMyFormTextPos& CaretPos);
    void SetEndPos(const TMyFormTextPos& CaretPos);

    int ParaCount() const { return int(FParagraphs.size()); }
    TMyFormTextParagraph* GetPara(int Index) const { return FParagraphs.at(size_t(Index)).get(); }
    TMyFormTextParagraph* AddPara(std::unique_ptr<TMyFormTextParagraph> Para);
    TMyFormTextParagraph* InsertPara(int Index, std::unique_ptr<TMyFormTextParagraph> Para);
    void DeletePara(int Index);
    int IndexOfPara(const TMyFormTextParagraph* Para) const;

    QString AsString() const;
    QString FirstLineText() const;
    bool IsEmpty() const;
    void SetText(const QString& Text, TBTJustification Justification);
    // Deletes from (FromPara, FromPart, FromTextIdx) into a later paragraph
    // up to (ToPara, ToPart, ToTextIdx); text indexes are 1-based.
    void DeleteRange(int FromPara, int FromPart, int FromTextIdx, int ToPara, int ToPart, int ToTextIdx);

    QString VarRequest(const QString& VarName);
    QString FuncRequest(const QString& FuncText);
    bool IsFuncText(const QString& FuncText);

    void FormatText();
    void FormatText(float OutWidth, float OutHeight);
    void FormatText(TGPRectF& OutRect, bool EditMode, bool ShowVarValues);
    // VertAlignment: a string alignment (near, centre, far).
    void DrawText(TMyGraphics& Graphics, const TGPRectF& OutRect, int VertAlignment, bool ShowVarValues);
    void DrawEditText(TMyGraphics& Graphics);
    // Only the paragraphs that reach into Top .. Bottom (tenths of a
    // millimetre).
    void DrawEditText(TMyGraphics& Graphics, float Top, float Bottom);
    void DrawParagraphs(TMyGraphics& Graphics, bool EditMode) const;
    void DrawParagraphs(TMyGraphics& Graphics, bool EditMode, float Top, float Bottom) const;
    // Lays out every paragraph again on the next format, also those whose
    // runs did not change.
    void InvalidateLayout();
    float ContentHeight() const;

    void Write(TWriter& Writer) const;
    bool Read(TReader& Reader);

    TMFTVarRequest OnVarRequest;
    TMFTFuncRequest OnFuncRequest;
    TMFTFuncTextOK OnFuncTextOK;

private:
    void HookDefaultFont();
    void UnhookDefaultFont();
    void DefaultColorChanged(TObject* Sender);

    std::vector<std::unique_ptr<TMyFormTextParagraph>> FParagraphs;
    TMyFormTextFont* FDefaultFont = nullptr;
    uint32_t FDefaultColor = 0xFF000000;
    std::unique_ptr<TMyFormEditRange> FSelRange;
    TGPRectF FOutRect;
    TMyFormText* FOrgFormText = nullptr;
};

// The version of the document last read (0 before any read).
extern int32_t FormTextReadVersion;
// The clipboard format "QMR: FormText".
extern uint32_t FormTextClipboardFormat;

// One underline stroke from X1 to X2 at Y in the style's pen.
void DrawFormTextUnderline(TMyGraphics& Graphics, TMyFormTextUnderline Style, float Width, float Y, float X1,
                           float X2, uint32_t Color);

// The font cache, the edit-mark fonts and formats, the glyph matrix and
// the clipboard format; after the shared drawing objects.
void InitFormText();
void DoneFormText();
