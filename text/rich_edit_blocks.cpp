/*
 * Converts paragraph properties between twips, kept as custom block-format properties, and the
 * pixel margins, text indent and tab positions that Qt lays out with. Each setter stores the twips
 * first and then derives Qt's geometry from them at the given DPI, so the getters return the
 * stored twips and not values rounded through pixels. Alignment maps between Qt's flags and
 * TParaAlignment, and numbering maps list membership to TNumbStyle. SetBlockNumbering changes a
 * block's list membership and then reapplies its indents, because a list item indents its first
 * line differently.
 */
#include "text/rich_edit_blocks.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>

namespace {

qreal Pixels(int32_t Twips, int32_t Dpi)
{
    // There are 1440 twips to an inch, so 720 twips at 96 DPI gives 48 pixels.
    return qreal(Twips) * Dpi / 1440;
}

}  // namespace

TBlockIndents BlockIndents(const QTextBlockFormat& Format)
{
    return TBlockIndents{Format.intProperty(RichPropStartIndent), Format.intProperty(RichPropOffset),
                         Format.intProperty(RichPropRightIndent)};
}

void SetBlockIndents(QTextBlockFormat& Format, const TBlockIndents& Indents, int32_t Dpi, bool ListItem)
{
    Format.setProperty(RichPropStartIndent, Indents.StartIndent);
    Format.setProperty(RichPropOffset, Indents.Offset);
    Format.setProperty(RichPropRightIndent, Indents.RightIndent);
    // The left margin is where the following lines start. For example, StartIndent 360 and Offset
    // 360 give 720 twips, which is 48 px at 96 DPI; the text indent of -24 px then puts the first
    // line back at 360 twips.
    Format.setLeftMargin(Pixels(Indents.StartIndent + Indents.Offset, Dpi));
    // A list item gets no negative text indent, so its first line starts at the left margin.
    Format.setTextIndent(ListItem ? 0 : -Pixels(Indents.Offset, Dpi));
    Format.setRightMargin(Pixels(Indents.RightIndent, Dpi));
}

std::vector<uint32_t> BlockTabs(const QTextBlockFormat& Format)
{
    const QList<uint> Tabs = Format.property(RichPropTabs).value<QList<uint>>();
    return std::vector<uint32_t>(Tabs.begin(), Tabs.end());
}

void SetBlockTabs(QTextBlockFormat& Format, const std::vector<uint32_t>& Tabs, int32_t Dpi)
{
    QList<uint> Entries;
    QList<QTextOption::Tab> Positions;
    // Entries past MaxTabStops are dropped, both from the stored list and from Qt's stops.
    for (size_t I = 0; I < Tabs.size() && I < size_t(MaxTabStops); ++I) {
        const uint32_t Entry = Tabs[I];
        Entries.append(Entry);
        const qreal X = Pixels(TabTwips(Entry), Dpi);
        switch (TabJustify(Entry)) {
        case tjLeft: Positions.append(QTextOption::Tab(X, QTextOption::LeftTab)); break;
        case tjCenter: Positions.append(QTextOption::Tab(X, QTextOption::CenterTab)); break;
        case tjRight: Positions.append(QTextOption::Tab(X, QTextOption::RightTab)); break;
        case tjDecimal:
            // A decimal tab aligns on the current locale's decimal point character.
            Positions.append(QTextOption::Tab(X, QTextOption::DelimiterTab, QLocale().decimalPoint().at(0)));
            break;
        // A bar entry stays in the stored list but gives Qt no tab position.
        case tjLine: break;  // a bar, no stop
        }
    }
    // An empty list clears the property rather than storing an empty one.
    if (Entries.isEmpty())
        Format.clearProperty(RichPropTabs);
    else
        Format.setProperty(RichPropTabs, QVariant::fromValue(Entries));
    Format.setTabPositions(Positions);
}

TParaAlignment BlockAlignment(const QTextBlockFormat& Format)
{
    // Only the horizontal bits are tested; any combination not matched below, such as
    // AlignLeading, reads as left.
    const Qt::Alignment A = Format.alignment() & Qt::AlignHorizontal_Mask;
    if (A & Qt::AlignJustify)
        return paaJustify;
    if (A & Qt::AlignHCenter)
        return paaCenter;
    if (A & Qt::AlignRight)
        return paaRight;
    return paaLeft;
}

void SetBlockAlignment(QTextBlockFormat& Format, TParaAlignment Alignment)
{
    // The array is indexed by TParaAlignment, so its order must stay left, right, center, justify.
    // AlignAbsolute keeps left and right from mirroring in right-to-left text. The callers in this
    // code clamp the value to paaJustify first.
    static const Qt::Alignment Flags[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignRight | Qt::AlignAbsolute,
                                          Qt::AlignHCenter, Qt::AlignJustify};
    Format.setAlignment(Flags[Alignment]);
}

TNumbStyle BlockNumbering(const QTextBlock& Block)
{
    const QTextList* List = Block.textList();
    if (!List)
        return nusNone;
    // Every list style other than decimal counts as a bullet.
    return List->format().style() == QTextListFormat::ListDecimal ? nusNumbers : nusBullet;
}

void SetBlockNumbering(const QTextBlock& Block, TNumbStyle Style, int32_t Dpi)
{
    // When the style is unchanged, the block's margins are not recomputed either.
    if (BlockNumbering(Block) == Style)
        return;
    if (QTextList* Old = Block.textList())
        Old->remove(Block);
    const QTextBlock Previous = Block.previous();
    // Joining the previous block's list keeps the numbering running: three adjacent blocks set to
    // numbers one after another read 1, 2, 3 rather than 1, 1, 1.
    if (Style != nusNone && Previous.isValid() && BlockNumbering(Previous) == Style) {
        Previous.textList()->add(Block);
    } else if (Style != nusNone) {
        QTextListFormat Format;
        Format.setStyle(Style == nusNumbers ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
        // The list gets no indent of its own, so only the twips-based margins position the item.
        Format.setIndent(0);
        if (Style == nusNumbers)
            Format.setNumberSuffix(QStringLiteral("."));
        QTextCursor(Block).createList(Format);
    }
    QTextBlockFormat Margins = Block.blockFormat();
    // The block's Qt indent level is reset for the same reason.
    Margins.setIndent(0);
    // The pixel geometry is derived again with the new list flag; the stored twips stay as they
    // were.
    SetBlockIndents(Margins, BlockIndents(Margins), Dpi, Style != nusNone);
    QTextCursor(Block).setBlockFormat(Margins);
}
