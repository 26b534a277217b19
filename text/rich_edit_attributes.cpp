/*
 * Implements the character attributes of the rich edit control. Reads take a Qt character format:
 * the document's default format for default text, otherwise the first selected fragment (or the
 * caret's format), filled in with the defaults. That format is then mapped to TColor values, style
 * bits, points or screen pixels. Writes go through Change, which edits the default format, the
 * caret's format, or each selected fragment separately. ConsistentAttributes compares every
 * selected fragment with the first one.
 */
#include "text/rich_edit.h"

#include "platform/vcl/math_utils.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

TColor ToTColor(const QColor& C)
{
    // The alpha channel is dropped.
    return RGBColor(C.red(), C.green(), C.blue());
}

QColor ToQColor(TColor C)
{
    const TColor RGB = ColorToRGB(C);
    return QColor(GetRValue(RGB), GetGValue(RGB), GetBValue(RGB));
}

// The character formats of the selected fragments, each with the
// document's defaults filled in; the caret's format without a selection.
std::vector<QTextCharFormat> SelectedFormats(const TCustomRichEdit2& Edit)
{
    std::vector<QTextCharFormat> Formats;
    const QTextCursor Cursor = Edit.textCursor();
    if (Cursor.hasSelection()) {
        const int Start = Cursor.selectionStart();
        const int End = Cursor.selectionEnd();
        // Walks from the block holding Start and stops at the first block that begins at or after
        // End.
        for (QTextBlock Block = Edit.document()->findBlock(Start); Block.isValid() && Block.position() < End;
             Block = Block.next()) {
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                const QTextFragment F = It.fragment();
                // Keeps fragments that overlap the half-open range [Start, End); with a selection
                // 5..10, a fragment at 10..14 is left out because 10 < 10 fails.
                if (F.position() < End && F.position() + F.length() > Start)
                    Formats.push_back(F.charFormat());
            }
        }
    }
    // Without a selection, or when no fragment overlapped it, the caret's format is used instead,
    // so the result is never empty; front() in the callers relies on that.
    if (Formats.empty())
        Formats.push_back(Edit.currentCharFormat());
    for (QTextCharFormat& F : Formats) {
        // Properties set in the fragment override the defaults and the unset ones come from
        // DefaultFormat, so a fragment with no size of its own reports the default size.
        QTextCharFormat Full = Edit.DefaultFormat();
        Full.merge(F);
        F = Full;
    }
    return Formats;
}

QString Family(const QTextCharFormat& F)
{
    const QStringList Families = F.fontFamilies().toStringList();
    // When the format names no family list, the family of its font is used.
    return Families.isEmpty() ? F.font().family() : Families.first();
}

TREFontStyles StyleOf(const QTextCharFormat& F)
{
    TREFontStyles S = 0;
    // Any weight at or above Bold counts as bold, so Black does too.
    if (F.fontWeight() >= QFont::Bold)
        S |= REStyle(rfsBold);
    if (F.fontItalic())
        S |= REStyle(rfsItalic);
    if (F.fontStrikeOut())
        S |= REStyle(rfsStrikeOut);
    // Only single and dotted underlines map to style bits; any other underline style sets neither.
    if (F.underlineStyle() == QTextCharFormat::SingleUnderline)
        S |= REStyle(rfsUnderline);
    else if (F.underlineStyle() == QTextCharFormat::DotLine)
        S |= REStyle(rfsDotted);
    if (F.verticalAlignment() == QTextCharFormat::AlignSubScript)
        S |= REStyle(rfsSubScript);
    else if (F.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        S |= REStyle(rfsSuperScript);
    return S;
}

TColor ColorOf(const QTextCharFormat& F)
{
    // A format without a foreground brush reports clWindowText; SetColor maps clWindowText back to
    // a cleared foreground, so the round trip keeps the text on the default color.
    return F.hasProperty(QTextFormat::ForegroundBrush) && F.foreground().style() != Qt::NoBrush
               ? ToTColor(F.foreground().color())
               : clWindowText;
}

TColor BkColorOf(const QTextCharFormat& F)
{
    // Likewise, no background brush reads as clTransparentBack, and SetBkColor clears the brush
    // for that value.
    return F.hasProperty(QTextFormat::BackgroundBrush) && F.background().style() != Qt::NoBrush
               ? ToTColor(F.background().color())
               : clTransparentBack;
}

void ApplyStyle(QTextCharFormat& F, TREFontStyles Value)
{
    // Every style property is written explicitly, so a bit missing from Value switches that style
    // off; underline wins over dotted, and subscript over superscript, when both bits are set.
    F.setFontWeight(Value & REStyle(rfsBold) ? QFont::Bold : QFont::Normal);
    F.setFontItalic(Value & REStyle(rfsItalic));
    F.setFontStrikeOut(Value & REStyle(rfsStrikeOut));
    F.setUnderlineStyle(Value & REStyle(rfsUnderline) ? QTextCharFormat::SingleUnderline
                        : Value & REStyle(rfsDotted)  ? QTextCharFormat::DotLine
                                                      : QTextCharFormat::NoUnderline);
    F.setVerticalAlignment(Value & REStyle(rfsSubScript)     ? QTextCharFormat::AlignSubScript
                           : Value & REStyle(rfsSuperScript) ? QTextCharFormat::AlignSuperScript
                                                             : QTextCharFormat::AlignNormal);
}

}  // namespace

QTextCharFormat TTextAttributes2::Format() const
{
    if (FType == atDefaultText)
        return FRichEdit.DefaultFormat();
    // With a selection, the first selected fragment speaks for the whole selection.
    return SelectedFormats(FRichEdit).front();
}

void TTextAttributes2::Change(const std::function<void(QTextCharFormat&)>& Modify)
{
    // The copy is sent back through SetDefaultFormat, which also applies it to the document.
    if (FType == atDefaultText) {
        QTextCharFormat F = FRichEdit.DefaultFormat();
        Modify(F);
        FRichEdit.SetDefaultFormat(F);
        return;
    }
    QTextCursor Cursor = FRichEdit.textCursor();
    // Without a selection only the caret's format changes, and it affects the text typed next.
    if (!Cursor.hasSelection()) {
        QTextCharFormat F = FRichEdit.currentCharFormat();
        Modify(F);
        FRichEdit.setCurrentCharFormat(F);
        return;
    }
    // Fragment by fragment, so that a property can also be removed.
    const int Start = Cursor.selectionStart();
    const int End = Cursor.selectionEnd();
    // With a selection 3..8 and a fragment at 0..5, the piece is 3..5: each fragment is clipped to
    // the selection.
    struct TPiece {
        int From, To;
        QTextCharFormat Format;
    };
    std::vector<TPiece> Pieces;
    for (QTextBlock Block = FRichEdit.document()->findBlock(Start); Block.isValid() && Block.position() < End;
         Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            const int From = std::max(F.position(), Start);
            const int To = std::min(F.position() + F.length(), End);
            if (From < To)
                Pieces.push_back({From, To, F.charFormat()});
        }
    }
    // Pieces are applied only after all are gathered, since setting formats splits and merges the
    // fragments being walked. A separate cursor leaves the user's selection alone, setCharFormat
    // replaces the whole format (which is what lets a cleared property stay cleared), and the edit
    // block makes it one undo step.
    QTextCursor Edit(FRichEdit.document());
    Edit.beginEditBlock();
    for (TPiece& P : Pieces) {
        Modify(P.Format);
        Edit.setPosition(P.From);
        Edit.setPosition(P.To, QTextCursor::KeepAnchor);
        Edit.setCharFormat(P.Format);
    }
    Edit.endEditBlock();
}

TColor TTextAttributes2::BkColor() const
{
    return BkColorOf(Format());
}

void TTextAttributes2::SetBkColor(TColor Value)
{
    Change([&](QTextCharFormat& F) {
        if (Value == clTransparentBack)
            F.clearBackground();
        else
            F.setBackground(ToQColor(Value));
    });
}

uint8_t TTextAttributes2::Charset() const
{
    const QTextCharFormat F = Format();
    return F.hasProperty(RichPropCharset) ? uint8_t(F.intProperty(RichPropCharset)) : uint8_t(DEFAULT_CHARSET);
}

void TTextAttributes2::SetCharset(uint8_t Value)
{
    Change([&](QTextCharFormat& F) { F.setProperty(RichPropCharset, int(Value)); });
}

TColor TTextAttributes2::Color() const
{
    return ColorOf(Format());
}

void TTextAttributes2::SetColor(TColor Value)
{
    Change([&](QTextCharFormat& F) {
        if (Value == clWindowText)
            F.clearForeground();
        else
            F.setForeground(ToQColor(Value));
    });
}

TConsistentAttributes2 TTextAttributes2::ConsistentAttributes() const
{
    if (FType == atDefaultText)
        return 0;
    const std::vector<QTextCharFormat> Formats = SelectedFormats(FRichEdit);
    const QTextCharFormat& First = Formats.front();
    // 0x7FF has a bit for each of the eleven attributes, isBold through isProtected; each fragment
    // that differs from the first clears the matching bits, so a uniform selection keeps them all.
    TConsistentAttributes2 Result = 0x7FF;
    for (const QTextCharFormat& F : Formats) {
        const TREFontStyles A = StyleOf(First), B = StyleOf(F);
        const auto Differs = [&](TREFontStyles Mask) { return (A & Mask) != (B & Mask); };
        const std::pair<TConsistentAttribute2, bool> Checks[] = {
            {isBold, Differs(REStyle(rfsBold))},
            {isItalic, Differs(REStyle(rfsItalic))},
            {isStrikeOut, Differs(REStyle(rfsStrikeOut))},
            {isUnderline, Differs(REStyle(rfsUnderline) | REStyle(rfsDotted))},
            {isSubScript, Differs(REStyle(rfsSubScript))},
            {isSuperScript, Differs(REStyle(rfsSuperScript))},
            {isBackColor, BkColorOf(First) != BkColorOf(F)},
            {isColor, ColorOf(First) != ColorOf(F)},
            {isFace, Family(First) != Family(F)},
            {isSize, First.fontPointSize() != F.fontPointSize()},
            {isProtected, First.boolProperty(RichPropProtected) != F.boolProperty(RichPropProtected)},
        };
        for (const auto& [Attribute, Different] : Checks)
            if (Different)
                Result &= TConsistentAttributes2(~REAttr(Attribute));
    }
    return Result;
}

QString TTextAttributes2::Name() const
{
    return Family(Format());
}

void TTextAttributes2::SetName(const QString& Value)
{
    // The face is cut to its first 31 characters.
    Change([&](QTextCharFormat& F) { F.setFontFamilies(QStringList{Value.left(31)}); });
}

TFontPitch TTextAttributes2::Pitch() const
{
    // A missing property reads as 0, which is fpDefault.
    return TFontPitch(Format().intProperty(RichPropPitch));
}

void TTextAttributes2::SetPitch(TFontPitch Value)
{
    Change([&](QTextCharFormat& F) { F.setProperty(RichPropPitch, int(Value)); });
}

bool TTextAttributes2::Protected() const
{
    // Unmarked text reads as not protected.
    return Format().boolProperty(RichPropProtected);
}

void TTextAttributes2::SetProtected(bool Value)
{
    Change([&](QTextCharFormat& F) { F.setProperty(RichPropProtected, Value); });
}

int32_t TTextAttributes2::Size() const
{
    // Kept in twips by the control: whole points, the fraction dropped.
    return int32_t(Round(Format().fontPointSize() * 20)) / 20;
}

void TTextAttributes2::SetSize(int32_t Value)
{
    Change([&](QTextCharFormat& F) { F.setFontPointSize(Value); });
}

int32_t TTextAttributes2::Height() const
{
    // Points to pixels at the screen's resolution: 12 pt at 96 pixels per inch gives 12 * 96 / 72
    // = 16.
    return MulDiv(Size(), FRichEdit.ScreenLogPixels(), 72);
}

void TTextAttributes2::SetHeight(int32_t Value)
{
    // The inverse of Height: 16 pixels at 96 per inch gives 12 pt.
    SetSize(MulDiv(Value, 72, FRichEdit.ScreenLogPixels()));
}

TREFontStyles TTextAttributes2::Style() const
{
    return StyleOf(Format());
}

void TTextAttributes2::SetStyle(TREFontStyles Value)
{
    Change([&](QTextCharFormat& F) { ApplyStyle(F, Value); });
}

void TTextAttributes2::ChangeStyle(TREFontStyles Value, TREFontStyles Mask)
{
    Change([&](QTextCharFormat& F) {
        // Merging in the defaults lets a fragment that only inherits bold still count as bold.
        // Only the bits in Mask are replaced: Value bold with Mask bold|italic turns an italic
        // fragment into bold, not italic.
        QTextCharFormat Full = FRichEdit.DefaultFormat();
        Full.merge(F);
        ApplyStyle(F, TREFontStyles((StyleOf(Full) & ~Mask) | (Value & Mask)));
    });
}

void TTextAttributes2::Assign(const TTextAttributes2& Source)
{
    // Source is read once before any change, so every piece gets the same values even when Source
    // reads the very selection being changed.
    const QTextCharFormat S = Source.Format();
    const TREFontStyles Styles = Source.Style();
    Change([&](QTextCharFormat& F) {
        F.setFontFamilies(QStringList{Family(S)});
        F.setFontPointSize(S.fontPointSize());
        for (const int Property : {int(RichPropCharset), int(RichPropPitch)})
            F.setProperty(Property, S.property(Property));
        // A source on the default color leaves the target on the default color rather than fixing
        // it to a value.
        if (ColorOf(S) == clWindowText)
            F.clearForeground();
        else
            F.setForeground(S.foreground());
    });
    // Styles go in a second pass; background and protection are not copied.
    SetStyle(Styles);
}

void TTextAttributes2::Assign(const QFont& Source)
{
    Change([&](QTextCharFormat& F) {
        F.setFontFamilies(QStringList{Source.family()});
        // A font sized in pixels reports a non-positive point size, and 10 pt is used then.
        F.setFontPointSize(Source.pointSizeF() > 0 ? Source.pointSizeF() : 10);
        // A fixed pitch maps to fpFixed and anything else to fpDefault, never fpVariable.
        F.setProperty(RichPropPitch, int(Source.fixedPitch() ? fpFixed : fpDefault));
        F.setFontWeight(Source.bold() ? QFont::Bold : QFont::Normal);
        F.setFontItalic(Source.italic());
        F.setFontStrikeOut(Source.strikeOut());
        F.setUnderlineStyle(Source.underline() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    });
}

void TTextAttributes2::AssignTo(QFont& Dest) const
{
    const QTextCharFormat F = Format();
    Dest.setFamily(Family(F));
    // A format without a point size leaves the size of Dest unchanged.
    if (F.fontPointSize() > 0)
        Dest.setPointSizeF(F.fontPointSize());
    Dest.setFixedPitch(Pitch() == fpFixed);
    const TREFontStyles S = StyleOf(F);
    Dest.setBold(S & REStyle(rfsBold));
    Dest.setItalic(S & REStyle(rfsItalic));
    Dest.setStrikeOut(S & REStyle(rfsStrikeOut));
    // Dotted underline and sub- or superscript have no QFont counterpart here; dotted text does
    // not set underline.
    Dest.setUnderline(S & REStyle(rfsUnderline));
}
