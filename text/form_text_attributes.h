/*
 * Declares the two attribute records, one for characters and one for paragraphs, plus the helpers
 * that recognise their markers. Each record holds a pointer to the range that owns it, keeps one
 * value per attribute and carries an updating flag. Read a selection's state with SetAttributes
 * followed by AddAttributes, and write it either through the setters or by wrapping them in
 * BeginUpdate and EndUpdate.
 */
#pragma once

// The character and paragraph attributes a selection carries. Mixed or not
// given values are markers: an empty name, an infinite size or length,
// bsIndefinite, mftuDifferent, mftldDifferent, btjustHard and the colour
// 0x00FFFFFF. A setter applies a value to the selection at once, or, between
// BeginUpdate and EndUpdate, keeps it until EndUpdate applies the record.

#include "text/form_text.h"

#include <cmath>

class TMyFormEditRange;

// This is a colour marker: none of the setters and neither SetAttribute method passes it on.
inline constexpr uint32_t FormTextNoColor = 0x00FFFFFF;

// Not a finite value: +infinity marks "not given", NaN is taken the same.
inline bool IsUnsetLength(float Value)
{
    // std::isfinite also rejects negative infinity, so that counts as unset as well.
    return !std::isfinite(Value);
}

// Character attributes for a selection. A field holding its marker means either that the parts
// differ or that no value was given.
class TMyFormTextAttributes : public TObject {
public:
    explicit TMyFormTextAttributes(TMyFormEditRange* Parent) : FParent(Parent) {}

    // Calls do not nest: a second BeginUpdate changes nothing, and the first EndUpdate ends the
    // batch.
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    void SetAttributes(const TMyFormTextPart& TextPart);
    void AddAttributes(const TMyFormTextPart& TextPart);
    void SetDefault();
    bool Updating() const { return FUpdating; }

    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& Value);
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    TBoolState Bold() const { return FBold; }
    void SetBold(TBoolState Value);
    TBoolState Italic() const { return FItalic; }
    void SetItalic(TBoolState Value);
    TBoolState Uppercase() const { return FUppercase; }
    void SetUppercase(TBoolState Value);
    TBoolState SmallCaps() const { return FSmallCaps; }
    void SetSmallCaps(TBoolState Value);
    TMyFormTextUnderline Underline() const { return FUnderline; }
    void SetUnderline(TMyFormTextUnderline Value);
    TBoolState UnderWord() const { return FUnderWord; }
    void SetUnderWord(TBoolState Value);
    uint32_t UnderColor() const { return FUnderColor; }
    void SetUnderColor(uint32_t Value);
    uint32_t FontColor() const { return FFontColor; }
    void SetFontColor(uint32_t Value);
    uint32_t BackColor() const { return FBackColor; }
    void SetBackColor(uint32_t Value);

private:
    // EndUpdate, SetDefault and every applying setter use this pointer without a null check, so it
    // must point at a live range whenever one of them runs.
    TMyFormEditRange* FParent;
    QString FFontName;
    // Every field starts at its marker, so a fresh record passed to TMyFormTextPart::SetAttribute
    // changes nothing.
    float FFontSize = FormTextUnset;
    TBoolState FBold = bsIndefinite;
    TBoolState FItalic = bsIndefinite;
    TBoolState FUppercase = bsIndefinite;
    TBoolState FSmallCaps = bsIndefinite;
    TMyFormTextUnderline FUnderline = mftuDifferent;
    TBoolState FUnderWord = bsIndefinite;
    uint32_t FUnderColor = FormTextNoColor;
    uint32_t FFontColor = FormTextNoColor;
    uint32_t FBackColor = FormTextNoColor;
    // While this is true, setters store values here instead of calling FParent; SetAttributes and
    // EndUpdate clear it.
    bool FUpdating = false;
};

// Paragraph attributes, with the same marker and update rules as the character record, applied
// through FParent->SetParaAttribute.
class TMyFormParaAttributes : public TObject {
public:
    explicit TMyFormParaAttributes(TMyFormEditRange* Parent) : FParent(Parent) {}

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    void SetAttributes(const TMyFormTextParagraph& Para);
    void AddAttributes(const TMyFormTextParagraph& Para);
    bool Updating() const { return FUpdating; }

    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value);
    float MarginTop() const { return FMarginTop; }
    void SetMarginTop(float Value);
    float MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(float Value);
    float IndentFirst() const { return FIndentFirst; }
    void SetIndentFirst(float Value);
    float IndentLeft() const { return FIndentLeft; }
    void SetIndentLeft(float Value);
    float IndentRight() const { return FIndentRight; }
    void SetIndentRight(float Value);
    TMyFormTextLineDistance LineDistance() const { return FLineDistance; }
    void SetLineDistance(TMyFormTextLineDistance Value);
    float Proportional() const { return FProportional; }
    void SetProportional(float Value);
    float MinLineHeight() const { return FMinLineHeight; }
    void SetMinLineHeight(float Value);
    float Leading() const { return FLeading; }
    void SetLeading(float Value);
    uint32_t BackColor() const { return FBackColor; }
    void SetBackColor(uint32_t Value);

private:
    TMyFormEditRange* FParent;
    // Starts from markers as well, with btjustHard standing for justification not given or mixed.
    TBTJustification FJustification = btjustHard;
    float FMarginTop = FormTextUnset;
    float FMarginBottom = FormTextUnset;
    float FIndentFirst = FormTextUnset;
    float FIndentLeft = FormTextUnset;
    float FIndentRight = FormTextUnset;
    // mftldDifferent is the line-distance marker, which both AddAttributes and SetAttribute check.
    TMyFormTextLineDistance FLineDistance = mftldDifferent;
    float FProportional = FormTextUnset;
    float FMinLineHeight = FormTextUnset;
    float FLeading = FormTextUnset;
    uint32_t FBackColor = FormTextNoColor;
    bool FUpdating = false;
};
