/*
 * Holds the character and paragraph attribute records for a selection and moves values between
 * them, the text parts and paragraphs, and the owning range. SetAttributes copies the first part
 * or paragraph into a record, and AddAttributes merges each further one, so any field that differs
 * becomes its marker. Every setter goes through Assign: a marker or an unchanged value is dropped,
 * and any other value goes straight to FParent or is held until EndUpdate. Going the other way,
 * the two SetAttribute methods copy a record into a part or paragraph and skip every marker field.
 */
#include "text/form_text_attributes.h"

#include "text/form_text_range.h"

namespace {

// Maps a plain bool to one of the two definite states, so a value read from a part is never
// bsIndefinite.
TBoolState StateOf(bool Value)
{
    return Value ? bsTrue : bsFalse;
}

// One setter rule for every attribute: markers and equal values are
// ignored; while updating the value is kept, else the range applies it.
template <typename T, typename Apply>
void Assign(T& Field, T Value, bool IsMarker, bool Updating, Apply&& ApplyToRange)
{
    // The marker test comes first, so a marker can never overwrite a field. For example, with
    // FBold at bsFalse and no update running, SetBold(bsTrue) calls FParent->SetFontBold(bsTrue)
    // and leaves FBold at bsFalse, because only the updating path writes the field.
    if (IsMarker || Field == Value)
        return;
    if (Updating)
        Field = Value;
    else
        ApplyToRange(Value);
}

}  // namespace

// --- characters ---

void TMyFormTextAttributes::EndUpdate()
{
    // BeginUpdate sets a plain flag and does not count, so the first EndUpdate applies the whole
    // record once. The flag is cleared before the call, so a setter reached during that call
    // applies to the range at once instead of being stored.
    if (FUpdating) {
        FUpdating = false;
        FParent->SetTextAttribute(*this);
    }
    FUpdating = false;
}

void TMyFormTextAttributes::SetDefault()
{
    // Only the range is reset here; the values in this record stay as they were.
    FParent->SetTextDefault();
}

void TMyFormTextAttributes::SetAttributes(const TMyFormTextPart& TextPart)
{
    // Starts a summary from one part, using its current values, so every field is definite except
    // where the part itself returns a marker.
    FFontName = TextPart.AktFontName();
    FFontSize = TextPart.AktFontSize();
    FBold = StateOf(TextPart.AktBold());
    FItalic = StateOf(TextPart.AktItalic());
    FFontColor = TextPart.AktFontColor();
    FUppercase = StateOf(TextPart.Uppercase());
    FSmallCaps = StateOf(TextPart.SmallCaps());
    FUnderline = TextPart.Underline();
    FUnderWord = StateOf(TextPart.UnderWord());
    FUnderColor = TextPart.UnderColor();
    FBackColor = TextPart.BackColor();
    // Drops any pending BeginUpdate without applying it, because the record now mirrors the part.
    FUpdating = false;
}

void TMyFormTextAttributes::AddAttributes(const TMyFormTextPart& TextPart)
{
    // Folds one more part into the summary, and a field keeps its marker once it holds one.
    // Example: Bold true, then false, gives bsIndefinite; a third part with true still leaves
    // bsIndefinite, because bsIndefinite != bsTrue.
    if (FFontName != TextPart.AktFontName())
        FFontName.clear();
    if (FFontSize != TextPart.AktFontSize())
        FFontSize = FormTextUnset;
    if (FBold != StateOf(TextPart.AktBold()))
        FBold = bsIndefinite;
    if (FItalic != StateOf(TextPart.AktItalic()))
        FItalic = bsIndefinite;
    if (FUppercase != StateOf(TextPart.Uppercase()))
        FUppercase = bsIndefinite;
    if (FSmallCaps != StateOf(TextPart.SmallCaps()))
        FSmallCaps = bsIndefinite;
    if (FUnderWord != StateOf(TextPart.UnderWord()))
        FUnderWord = bsIndefinite;
    if (FUnderline != TextPart.Underline())
        FUnderline = mftuDifferent;
    // The three colours are not compared: each call overwrites them, so the last part added sets
    // them.
    FUnderColor = TextPart.UnderColor();
    FFontColor = TextPart.AktFontColor();
    FBackColor = TextPart.BackColor();
}

void TMyFormTextAttributes::SetFontName(const QString& Value)
{
    // An empty name is the marker, so an empty string never reaches the range.
    Assign(FFontName, Value, Value.isEmpty(), FUpdating, [this](const QString& v) { FParent->SetFontName(v); });
}

void TMyFormTextAttributes::SetFontSize(float Value)
{
    // IsUnsetLength makes both infinity and NaN markers. That also keeps NaN away from the ==
    // test, where it would never compare equal.
    Assign(FFontSize, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetFontSize(v); });
}

void TMyFormTextAttributes::SetBold(TBoolState Value)
{
    Assign(FBold, Value, Value == bsIndefinite, FUpdating, [this](TBoolState v) { FParent->SetFontBold(v); });
}

void TMyFormTextAttributes::SetItalic(TBoolState Value)
{
    Assign(FItalic, Value, Value == bsIndefinite, FUpdating, [this](TBoolState v) { FParent->SetFontItalic(v); });
}

void TMyFormTextAttributes::SetUppercase(TBoolState Value)
{
    // The range takes a bool here, so any state other than bsTrue is passed as false.
    Assign(FUppercase, Value, Value == bsIndefinite, FUpdating,
           [this](TBoolState v) { FParent->SetUppercase(v == bsTrue); });
}

void TMyFormTextAttributes::SetSmallCaps(TBoolState Value)
{
    Assign(FSmallCaps, Value, Value == bsIndefinite, FUpdating,
           [this](TBoolState v) { FParent->SetSmallcaps(v == bsTrue); });
}

void TMyFormTextAttributes::SetUnderline(TMyFormTextUnderline Value)
{
    // mftuDifferent means the parts differ, so passing it in changes nothing.
    Assign(FUnderline, Value, Value == mftuDifferent, FUpdating,
           [this](TMyFormTextUnderline v) { FParent->SetUnderline(v); });
}

void TMyFormTextAttributes::SetUnderWord(TBoolState Value)
{
    Assign(FUnderWord, Value, Value == bsIndefinite, FUpdating,
           [this](TBoolState v) { FParent->SetUnderWord(v == bsTrue); });
}

void TMyFormTextAttributes::SetUnderColor(uint32_t Value)
{
    // Because FormTextNoColor is the marker, a colour with exactly that value cannot be set
    // through this setter or the other colour setters.
    Assign(FUnderColor, Value, Value == FormTextNoColor, FUpdating, [this](uint32_t v) { FParent->SetUnderColor(v); });
}

void TMyFormTextAttributes::SetFontColor(uint32_t Value)
{
    Assign(FFontColor, Value, Value == FormTextNoColor, FUpdating, [this](uint32_t v) { FParent->SetFontColor(v); });
}

void TMyFormTextAttributes::SetBackColor(uint32_t Value)
{
    Assign(FBackColor, Value, Value == FormTextNoColor, FUpdating, [this](uint32_t v) { FParent->SetBackColor(v); });
}

// --- paragraphs ---

void TMyFormParaAttributes::EndUpdate()
{
    // Same rule as the character record: the whole paragraph record is applied only if BeginUpdate
    // was called first.
    if (FUpdating) {
        FUpdating = false;
        FParent->SetParaAttribute(*this);
    }
}

void TMyFormParaAttributes::SetAttributes(const TMyFormTextParagraph& Para)
{
    FJustification = Para.Justification();
    FMarginTop = Para.MarginTop();
    FMarginBottom = Para.MarginBottom();
    FIndentFirst = Para.IndentFirst();
    FIndentLeft = Para.IndentLeft();
    FIndentRight = Para.IndentRight();
    FLineDistance = Para.LineDistance();
    FProportional = Para.Proportional();
    FMinLineHeight = Para.MinLineHeight();
    FLeading = Para.Leading();
    FBackColor = Para.BackColor();
    // Discards a pending update, as in the character SetAttributes.
    FUpdating = false;
}

void TMyFormParaAttributes::AddAttributes(const TMyFormTextParagraph& Para)
{
    // btjustHard is the paragraph record's "mixed" marker, so differing justifications collapse to
    // it.
    if (FJustification != Para.Justification())
        FJustification = btjustHard;
    // Example: margins of 2 and 2 keep 2; a third paragraph with 3 makes the field FormTextUnset,
    // and it stays there for every later paragraph.
    auto merge = [](float& field, float value) {
        if (field != value)
            field = FormTextUnset;
    };
    merge(FMarginTop, Para.MarginTop());
    merge(FMarginBottom, Para.MarginBottom());
    merge(FIndentFirst, Para.IndentFirst());
    merge(FIndentLeft, Para.IndentLeft());
    merge(FIndentRight, Para.IndentRight());
    merge(FProportional, Para.Proportional());
    merge(FMinLineHeight, Para.MinLineHeight());
    merge(FLeading, Para.Leading());
    if (FLineDistance != Para.LineDistance())
        FLineDistance = mftldDifferent;
    // Unlike the character record, the paragraph background colour is merged, and a difference
    // gives the no-colour marker.
    if (FBackColor != Para.BackColor())
        FBackColor = FormTextNoColor;
}

void TMyFormParaAttributes::SetJustification(TBTJustification Value)
{
    // Passing btjustHard is ignored, so it cannot be applied as a justification through this
    // setter.
    Assign(FJustification, Value, Value == btjustHard, FUpdating,
           [this](TBTJustification v) { FParent->SetJustification(v); });
}

void TMyFormParaAttributes::SetMarginTop(float Value)
{
    Assign(FMarginTop, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetMarginTop(v); });
}

void TMyFormParaAttributes::SetMarginBottom(float Value)
{
    Assign(FMarginBottom, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetMarginBottom(v); });
}

void TMyFormParaAttributes::SetIndentFirst(float Value)
{
    Assign(FIndentFirst, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetIndentFirst(v); });
}

void TMyFormParaAttributes::SetIndentLeft(float Value)
{
    Assign(FIndentLeft, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetIndentLeft(v); });
}

void TMyFormParaAttributes::SetIndentRight(float Value)
{
    Assign(FIndentRight, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetIndentRight(v); });
}

void TMyFormParaAttributes::SetLineDistance(TMyFormTextLineDistance Value)
{
    Assign(FLineDistance, Value, Value == mftldDifferent, FUpdating,
           [this](TMyFormTextLineDistance v) { FParent->SetLineDistance(v); });
}

void TMyFormParaAttributes::SetProportional(float Value)
{
    Assign(FProportional, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetProportional(v); });
}

void TMyFormParaAttributes::SetMinLineHeight(float Value)
{
    Assign(FMinLineHeight, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetMinLineHeight(v); });
}

void TMyFormParaAttributes::SetLeading(float Value)
{
    Assign(FLeading, Value, IsUnsetLength(Value), FUpdating, [this](float v) { FParent->SetLeading(v); });
}

void TMyFormParaAttributes::SetBackColor(uint32_t Value)
{
    Assign(FBackColor, Value, Value == FormTextNoColor, FUpdating, [this](uint32_t v) { FParent->SetParaBackColor(v); });
}

// --- applying whole records ---

void TMyFormTextPart::SetAttribute(const TMyFormTextAttributes& Attribute)
{
    // Applies only the fields the record defines, so a merged summary changes just the attributes
    // all parts shared or the user set. The first five go through the part's setters, and the rest
    // are written straight to fields.
    if (!Attribute.FontName().isEmpty())
        SetFontName(Attribute.FontName());
    if (!IsUnsetLength(Attribute.FontSize()))
        SetFontSize(Attribute.FontSize());
    if (Attribute.Bold() != bsIndefinite)
        SetBold(Attribute.Bold());
    if (Attribute.Italic() != bsIndefinite)
        SetItalic(Attribute.Italic());
    if (Attribute.FontColor() != FormTextNoColor)
        SetFontColor(Attribute.FontColor());
    if (Attribute.Uppercase() != bsIndefinite)
        FUppercase = Attribute.Uppercase() == bsTrue;
    if (Attribute.SmallCaps() != bsIndefinite)
        FSmallCaps = Attribute.SmallCaps() == bsTrue;
    if (Attribute.UnderWord() != bsIndefinite)
        FUnderWord = Attribute.UnderWord() == bsTrue;
    if (Attribute.Underline() != mftuDifferent)
        FUnderline = Attribute.Underline();
    if (Attribute.UnderColor() != FormTextNoColor)
        FUnderColor = Attribute.UnderColor();
    if (Attribute.BackColor() != FormTextNoColor)
        FBackColor = Attribute.BackColor();
}

void TMyFormTextParagraph::SetAttribute(const TMyFormParaAttributes& Attribute)
{
    if (Attribute.Justification() != btjustHard)
        FJustification = Attribute.Justification();
    // Each length is copied only if it is finite, so infinite or NaN entries leave the paragraph's
    // current value.
    auto length = [](float& field, float value) {
        if (!IsUnsetLength(value))
            field = value;
    };
    length(FMarginTop, Attribute.MarginTop());
    length(FMarginBottom, Attribute.MarginBottom());
    length(FIndentFirst, Attribute.IndentFirst());
    length(FIndentLeft, Attribute.IndentLeft());
    length(FIndentRight, Attribute.IndentRight());
    length(FProportional, Attribute.Proportional());
    length(FMinLineHeight, Attribute.MinLineHeight());
    length(FLeading, Attribute.Leading());
    if (Attribute.LineDistance() != mftldDifferent)
        FLineDistance = Attribute.LineDistance();
    if (Attribute.BackColor() != FormTextNoColor)
        FBackColor = Attribute.BackColor();
}
