/*
 * Implements the rich edit's paragraph-format get and set in terms of TParaFormat2 masks, over
 * every block the selection touches, and the TParaAttributes2 properties that build single-field
 * formats and send them. GetParaFormat reads the first selected block and clears the mask bit of
 * each field where a later block differs, so a set bit means all selected paragraphs agree.
 * SetParaFormat applies only the masked fields to every selected block within one edit block.
 * TParaAttributes2 converts between the control's units and twips through FRichEdit.
 */
#include "text/rich_edit.h"
#include "text/rich_edit_blocks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// These are the only fields a read can report as uniform.
constexpr uint32_t kReadMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS |
                               PFM_NUMBERING;

// Collects blocks from the one holding the selection start through the one holding the selection
// end, inclusive. With no selection, this is only the cursor's block.
std::vector<QTextBlock> SelectedBlocks(const TCustomRichEdit2& Edit)
{
    const QTextCursor Cursor = Edit.textCursor();
    std::vector<QTextBlock> Blocks;
    const QTextBlock Last = Edit.document()->findBlock(Cursor.selectionEnd());
    for (QTextBlock Block = Edit.document()->findBlock(Cursor.selectionStart()); Block.isValid();
         Block = Block.next()) {
        Blocks.push_back(Block);
        if (Block == Last)
            break;
    }
    return Blocks;
}

TParaFormat2 FormatOf(const QTextBlock& Block)
{
    TParaFormat2 F;
    const QTextBlockFormat B = Block.blockFormat();
    const TBlockIndents Indents = BlockIndents(B);
    F.dxStartIndent = Indents.StartIndent;
    F.dxOffset = Indents.Offset;
    F.dxRightIndent = Indents.RightIndent;
    // The PFA alignment codes sit one above TParaAlignment, so paaLeft (0) becomes 1, which is
    // PFA_LEFT.
    F.wAlignment = uint16_t(BlockAlignment(B) + 1);
    F.wNumbering = uint16_t(BlockNumbering(Block));
    const std::vector<uint32_t> Tabs = BlockTabs(B);
    F.cTabCount = int16_t(Tabs.size());
    std::copy(Tabs.begin(), Tabs.end(), F.rgxTabs.begin());
    // Numbered lists are created with a "." suffix, so their style is reported as period-suffixed,
    // starting at 1.
    if (F.wNumbering == nusNumbers) {
        F.wNumberingStyle = PFNS_PERIOD;
        F.wNumberingStart = 1;
    }
    return F;
}

bool SameTabs(const TParaFormat2& A, const TParaFormat2& B)
{
    // Only the first cTabCount entries are compared; any entries after those do not matter.
    return A.cTabCount == B.cTabCount && std::equal(A.rgxTabs.begin(), A.rgxTabs.begin() + A.cTabCount, B.rgxTabs.begin());
}

}  // namespace

TParaFormat2 TCustomRichEdit2::GetParaFormat() const
{
    const std::vector<QTextBlock> Blocks = SelectedBlocks(*this);
    TParaFormat2 Result = FormatOf(Blocks.front());
    // The result starts with every readable bit set, and each later block can only clear bits.
    Result.dwMask = kReadMask;
    for (size_t I = 1; I < Blocks.size(); ++I) {
        const TParaFormat2 F = FormatOf(Blocks[I]);
        if (F.dxStartIndent != Result.dxStartIndent)
            Result.dwMask &= ~PFM_STARTINDENT;
        if (F.dxOffset != Result.dxOffset)
            Result.dwMask &= ~PFM_OFFSET;
        if (F.dxRightIndent != Result.dxRightIndent)
            Result.dwMask &= ~PFM_RIGHTINDENT;
        if (F.wAlignment != Result.wAlignment)
            Result.dwMask &= ~PFM_ALIGNMENT;
        if (F.wNumbering != Result.wNumbering)
            Result.dwMask &= ~PFM_NUMBERING;
        if (!SameTabs(F, Result))
            Result.dwMask &= ~PFM_TABSTOPS;
    }
    return Result;
}

void TCustomRichEdit2::SetParaFormat(const TParaFormat2& Format)
{
    // A separate cursor leaves the control's own selection where it is, and the edit block makes
    // all the blocks' changes one undo step.
    QTextCursor Edit(document());
    Edit.beginEditBlock();
    for (const QTextBlock& Block : SelectedBlocks(*this)) {
        QTextBlockFormat B = Block.blockFormat();
        TBlockIndents Indents = BlockIndents(B);
        // PFM_STARTINDENT sets the indent outright, while PFM_OFFSETINDENT adds to it; for
        // example, 360 plus a dxStartIndent of 180 gives 540. When both bits are set, the absolute
        // value wins.
        if (Format.dwMask & PFM_STARTINDENT)
            Indents.StartIndent = Format.dxStartIndent;
        else if (Format.dwMask & PFM_OFFSETINDENT)
            Indents.StartIndent += Format.dxStartIndent;
        if (Format.dwMask & PFM_OFFSET)
            Indents.Offset = Format.dxOffset;
        if (Format.dwMask & PFM_RIGHTINDENT)
            Indents.RightIndent = Format.dxRightIndent;
        // The indents are reapplied even when no indent bit is set, which also refreshes the pixel
        // geometry at FScreenLogPixels.
        SetBlockIndents(B, Indents, FScreenLogPixels, Block.textList() != nullptr);
        if (Format.dwMask & PFM_ALIGNMENT)
            SetBlockAlignment(B, TParaAlignment(std::clamp<int>(Format.wAlignment, PFA_LEFT, PFA_JUSTIFY) - 1));
        if (Format.dwMask & PFM_TABSTOPS) {
            // A negative count gives no tabs, which clears the block's tab stops; a count above
            // MaxTabStops is cut to MaxTabStops.
            const int Count = std::clamp<int>(Format.cTabCount, 0, MaxTabStops);
            SetBlockTabs(B, std::vector<uint32_t>(Format.rgxTabs.begin(), Format.rgxTabs.begin() + Count),
                         FScreenLogPixels);
        }
        // This moves the cursor to the block's start without a selection, so setBlockFormat
        // affects only this block.
        Edit.setPosition(Block.position());
        Edit.setBlockFormat(B);
        // Numbering must come after setBlockFormat, because SetBlockNumbering reads the block's
        // format back and reapplies its indents with the list flag. Styles above nusNumbers are
        // treated as nusNumbers.
        if (Format.dwMask & PFM_NUMBERING)
            SetBlockNumbering(Block, TNumbStyle(std::min<int>(Format.wNumbering, nusNumbers)), FScreenLogPixels);
    }
    Edit.endEditBlock();
}

TParaFormat2 TParaAttributes2::ParaFormat() const
{
    return FRichEdit.GetParaFormat();
}

void TParaAttributes2::Send(const TParaFormat2& Format)
{
    FRichEdit.SetParaFormat(Format);
}

TParaAlignment TParaAttributes2::Alignment() const
{
    // Reads the first selected block's alignment even when the selection is mixed.
    return TParaAlignment(std::clamp<int>(ParaFormat().wAlignment, PFA_LEFT, PFA_JUSTIFY) - 1);
}

void TParaAttributes2::SetAlignment(TParaAlignment Value)
{
    TParaFormat2 F;
    F.dwMask = PFM_ALIGNMENT;
    F.wAlignment = uint16_t(Value + 1);
    Send(F);
}

int32_t TParaAttributes2::FirstIndent() const
{
    // The first indent is dxStartIndent, converted from twips to the control's units.
    return FRichEdit.TwipsToUnits(ParaFormat().dxStartIndent);
}

void TParaAttributes2::SetFirstIndent(int32_t Value)
{
    TParaFormat2 F;
    F.dwMask = PFM_STARTINDENT;
    F.dxStartIndent = FRichEdit.UnitsToTwips(Value);
    Send(F);
}

int32_t TParaAttributes2::LeftIndent() const
{
    // The left indent corresponds to dxOffset, the following lines' distance from the first line.
    return FRichEdit.TwipsToUnits(ParaFormat().dxOffset);
}

void TParaAttributes2::SetLeftIndent(int32_t Value)
{
    TParaFormat2 F;
    F.dwMask = PFM_OFFSET;
    F.dxOffset = FRichEdit.UnitsToTwips(Value);
    Send(F);
}

int32_t TParaAttributes2::RightIndent() const
{
    return FRichEdit.TwipsToUnits(ParaFormat().dxRightIndent);
}

void TParaAttributes2::SetRightIndent(int32_t Value)
{
    TParaFormat2 F;
    F.dwMask = PFM_RIGHTINDENT;
    F.dxRightIndent = FRichEdit.UnitsToTwips(Value);
    Send(F);
}

TNumbStyle TParaAttributes2::Numbering() const
{
    return TNumbStyle(std::min<int>(ParaFormat().wNumbering, nusNumbers));
}

void TParaAttributes2::SetNumbering(TNumbStyle Value)
{
    // Turning numbering off resets the offset to 0. Turning it on raises the offset to at least
    // 360 twips, so the bullet has room in the hanging first line. This goes out as a send of its
    // own, before the numbering send.
    if (Value == nusNone)
        SetLeftIndent(0);
    else if (LeftIndent() < FRichEdit.TwipsToUnits(360))
        SetLeftIndent(FRichEdit.TwipsToUnits(360));
    TParaFormat2 F;
    F.dwMask = PFM_NUMBERING;
    F.wNumbering = uint16_t(Value);
    if (Value == nusNumbers) {
        F.dwMask |= PFM_NUMBERINGSTYLE | PFM_NUMBERINGSTART;
        F.wNumberingStyle = PFNS_PERIOD;
        F.wNumberingStart = 1;
    }
    Send(F);
    // Listeners are told after the change, since the list and indents have changed.
    FRichEdit.NotifySelectionChange();
}

int32_t TParaAttributes2::TabCount() const
{
    return ParaFormat().cTabCount;
}

void TParaAttributes2::SetTabCount(int32_t Value)
{
    // The current entries are read from the first selected block and sent to every selected block;
    // only the count changes, so shrinking it drops the trailing stops.
    TParaFormat2 F = ParaFormat();
    F.dwMask = PFM_TABSTOPS;
    F.cTabCount = int16_t(std::clamp(Value, 0, MaxTabStops));
    Send(F);
}

TRETabInfo TParaAttributes2::Tab(int Index) const
{
    // An index outside the table gives a default TRETabInfo.
    if (Index < 0 || Index >= MaxTabStops)
        return {};
    const uint32_t Entry = ParaFormat().rgxTabs[size_t(Index)];
    return TRETabInfo{FRichEdit.TwipsToUnits(TabTwips(Entry)), TabJustify(Entry), TabFiller(Entry)};
}

void TParaAttributes2::SetTab(int Index, const TRETabInfo& Value)
{
    if (Index < 0 || Index >= MaxTabStops)
        return;
    TParaFormat2 F = ParaFormat();
    F.dwMask = PFM_TABSTOPS;
    F.rgxTabs[size_t(Index)] = PackTab(FRichEdit.UnitsToTwips(Value.Pos), Value.Justify, Value.Filler);
    // Setting a stop past the count extends it: with 2 stops, SetTab(4, …) gives a count of 5, and
    // entries 2 and 3 are sent as they were read.
    F.cTabCount = int16_t(std::max<int>(F.cTabCount, Index + 1));
    Send(F);
}

TSameParaAttributes TParaAttributes2::SameParaAttributes() const
{
    // A flag is set only where every selected paragraph agrees.
    const uint32_t Mask = ParaFormat().dwMask;
    TSameParaAttributes Result = 0;
    if (Mask & PFM_ALIGNMENT)
        Result |= REPara(isAlignment);
    if (Mask & PFM_STARTINDENT)
        Result |= REPara(isFirstIndent);
    if (Mask & (PFM_OFFSET | PFM_OFFSETINDENT))
        Result |= REPara(isLeftIndent);
    if (Mask & PFM_RIGHTINDENT)
        Result |= REPara(isRightIndent);
    if (Mask & PFM_NUMBERING)
        Result |= REPara(isNumbering);
    if (Mask & PFM_TABSTOPS)
        Result |= REPara(isTabs);
    return Result;
}

void TParaAttributes2::Assign(const TParaAttributes2& Source)
{
    TParaFormat2 F = Source.ParaFormat();
    // The mask is replaced so that all six fields are applied, even those where the source
    // selection was mixed; in that case the source's first block supplies the values.
    F.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_NUMBERING | PFM_TABSTOPS;
    Send(F);
}
