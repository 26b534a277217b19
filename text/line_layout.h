#pragma once

// Plain text laid out in a rectangle and drawn: lines at carriage returns,
// words at spaces, each word measured; too wide lines are broken by moving
// whole words or by breaking a word at a typed mark ("¦", "¬") or at
// punctuation, then placed by alignment and drawn clipped. Calendar cells
// and fields draw their texts with it.

#include "base/obj_pool.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>

class TGPBrush;
class TGPFont;
class TMyGraphics;
class TDTLineInfos;

enum TDrawTextAlignment : uint8_t { dtaNear, dtaFar, dtaCenter, dtaJustify };

// The marks a user types into a word stand in it as these characters.
constexpr QChar BreakMarkSoft = QChar(30);  // "¦"
constexpr QChar BreakMarkHard = QChar(31);  // "¬"

class TDTWordInfo : public TObject {
public:
    TDTWordInfo(const QString& Word, int32_t Spaces);
    // Splits Source: this word takes its first WordBreak characters, Source
    // keeps the rest; both are measured.
    TDTWordInfo(TDTLineInfos& Infos, TDTWordInfo& Source, int32_t WordBreak);
    explicit TDTWordInfo(const TDTWordInfo& Source);
    TDTWordInfo& operator=(const TDTWordInfo&) = delete;

    int32_t DelSpaces();
    float MeasureWord(const TDTLineInfos& Infos);
    // The number of characters that stay on the line when the word is
    // broken to fit MaxWidth, 0 for none; may put in a hyphen or an ellipsis.
    int32_t FindWordBreak(const TDTLineInfos& Infos, float MaxWidth, QChar BreakChar);
    void SetHorzPos(const TDTLineInfos& Infos, float SpaceWidth, float& PosX);
    void Dump(TStringList& Strings) const;

    const QString& Word() const { return FWord; }
    // The characters measured and drawn.
    QString Text() const { return FWord.left(FLength); }
    int32_t Length() const { return FLength; }
    int32_t Spaces() const { return FSpaces; }
    float Width() const { return FWidth; }
    float OutWidth() const { return FOutWidth; }
    float OutPosX() const { return FOutPosX; }

private:
    friend class TDTLineInfo;
    int32_t Fitted(const TDTLineInfos& Infos, const QString& Text, float MaxWidth) const;
    void CutWithEllipsis(const TDTLineInfos& Infos, int32_t Fitted, float MaxWidth);

    QString FWord;
    int32_t FLength = 0;
    int32_t FSpaces = 0;
    float FWidth = 0;
    float FOutWidth = 0;
    float FOutPosX = 0;
};

class TDTLineInfo : public TObject {
public:
    explicit TDTLineInfo(const QString& Line);
    // Takes over the words after FromIdx of Line.
    TDTLineInfo(TDTLineInfo& Line, int FromIdx);
    explicit TDTLineInfo(const TDTLineInfo& Source);
    TDTLineInfo& operator=(const TDTLineInfo&) = delete;

    void SplitWords(const QString& Line);
    void MeasureLine(const TDTLineInfos& Infos);
    void SumWidths();
    // The index of the first word whose text and trailing spaces overflow,
    // -1 for none; Width runs to the end of its text, Gaps counts the
    // spaces before it.
    int FindOverflow(const TDTLineInfos& Infos, float& Width, int& Gaps) const;
    float WidthBefore(int Count) const;
    // Break the line where needed (the overflow becomes line Idx + 1) and
    // place its words; true when an overflowing word was found.
    bool FormatLine(TDTLineInfos& Infos, int Idx);
    // The same for a text of one paragraph: words move whole where they can.
    bool FormatLine2(TDTLineInfos& Infos, int Idx);
    void DrawTextLine(const TDTLineInfos& Infos, float PosY) const;
    void Dump(TStringList& Strings, int LineIdx) const;

    int WordCount() const { return FWords.Count(); }
    TDTWordInfo* Words(int Index) const { return FWords.Items(Index); }
    float Width() const { return FWidth; }
    bool CanJustify() const { return FCanJustify; }

private:
    bool Format(TDTLineInfos& Infos, int Idx, bool SingleParagraph);
    // The sum of the words' widths, given up once it exceeds Limit.
    void SumWidthsUpTo(float Limit);
    void DeleteFrom(int Index);

    TObjPool<TDTWordInfo> FWords{true, false};
    float FWidth = 0;
    bool FCanJustify = false;
};

class TDTLineInfos : public TObject {
public:
    explicit TDTLineInfos(const QString& Text);
    TDTLineInfos(const TDTLineInfos&) = delete;
    TDTLineInfos& operator=(const TDTLineInfos&) = delete;
    ~TDTLineInfos() override;

    void SplitLines(const QString& Text);
    // Lays the text out in OutRect and draws it; the result holds the x and
    // width of OutRect, the top of the first line and the height of the
    // lines drawn.
    TGPRectF DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                         const TGPBrush* Brush, TDrawTextAlignment HorzAlignment,
                         TDrawTextAlignment VertAlignment, bool NoWrap, StringTrimming Trimming);
    TGPRectF DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                         const TGPRectF& ClipRect, const TGPBrush* Brush, TDrawTextAlignment HorzAlignment,
                         TDrawTextAlignment VertAlignment, bool NoWrap, StringTrimming Trimming);
    TGPRectF DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                         const TGPBrush* Brush, StringAlignment HorzAlignment, StringAlignment VertAlignment,
                         bool NoWrap, StringTrimming Trimming);
    // Laid out in OutRect as above, but drawn clipped to ClipRect: a text
    // whose rectangle is only part of the area it may cover.
    TGPRectF DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                         const TGPRectF& ClipRect, const TGPBrush* Brush, StringAlignment HorzAlignment,
                         StringAlignment VertAlignment, bool NoWrap, StringTrimming Trimming);
    // As DrawOneLine, without the single-paragraph layout.
    TGPRectF DrawText(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect, const TGPBrush* Brush,
                      TDrawTextAlignment HorzAlignment, TDrawTextAlignment VertAlignment, bool NoWrap,
                      StringTrimming Trimming);
    TGPRectF DrawText(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect, const TGPBrush* Brush,
                      StringAlignment HorzAlignment, StringAlignment VertAlignment, bool NoWrap,
                      StringTrimming Trimming);

    void PrepareDraw(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect, const TGPBrush* Brush,
                     TDrawTextAlignment HorzAlignment, TDrawTextAlignment VertAlignment, bool NoWrap,
                     StringTrimming Trimming);
    void FormatAllLines();
    void DrawAllLines(const TGPRectF& ClipRect);
    void Dump(TStringList& Strings) const;

    int LineCount() const { return FLines->Count(); }
    TDTLineInfo* Lines(int Index) const { return FLines->Items(Index); }
    TObjPool<TDTLineInfo>& LinePool() { return *FLines; }
    const TGPStringFormat& Format() const { return *FFormat; }
    const TGPFont* Font() const { return FFont; }
    TMyGraphics* Graphics() const { return FGraphics; }
    const TGPBrush* Brush() const { return FBrush; }
    const TGPRectF& OutRect() const { return FOutRect; }
    float SpaceWidth() const { return FSpaceWidth; }
    float Ellipsis() const { return FEllipsis; }
    float LineHeight() const { return FLineHeight; }
    TDrawTextAlignment HAlign() const { return FHAlign; }
    TDrawTextAlignment VAlign() const { return FVAlign; }
    bool NoWrap() const { return FNoWrap; }
    StringTrimming Trimming() const { return FTrimming; }
    const TGPRectF& Result() const { return FResult; }

private:
    // The top of a block of LineCount lines by the vertical alignment.
    void PlaceBlock(int LineCount);

    std::unique_ptr<TObjPool<TDTLineInfo>> FLines;
    std::unique_ptr<TGPStringFormat> FFormat;
    float FSpaceWidth = 0;
    float FEllipsis = 0;
    float FLineHeight = 0;
    TMyGraphics* FGraphics = nullptr;
    const TGPFont* FFont = nullptr;
    TGPRectF FOutRect;
    const TGPBrush* FBrush = nullptr;
    TDrawTextAlignment FHAlign = dtaNear;
    TDrawTextAlignment FVAlign = dtaNear;
    bool FNoWrap = false;
    StringTrimming FTrimming = StringTrimmingNone;
    TGPRectF FResult;
};

// The characters of Text one per line (joined by CR LF).
QString CharsToLines(const QString& Text);
