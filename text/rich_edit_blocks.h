#pragma once

// Paragraph properties of the rich edit's document: the twips the control
// works in are kept in the block format beside Qt's pixel margins and tab
// positions, which follow them for the display.

#include "text/rich_edit.h"

#include <QTextBlockFormat>

#include <vector>

class QTextBlock;
class QTextCursor;

struct TBlockIndents {
    int32_t StartIndent = 0;  // first line, from the left edge
    int32_t Offset = 0;       // following lines, from the first line
    int32_t RightIndent = 0;
};

TBlockIndents BlockIndents(const QTextBlockFormat& Format);
// A list item starts its first line with the following lines: its bullet
// stands in the indent before them.
void SetBlockIndents(QTextBlockFormat& Format, const TBlockIndents& Indents, int32_t Dpi, bool ListItem);
std::vector<uint32_t> BlockTabs(const QTextBlockFormat& Format);
// At most 32 entries are kept.
void SetBlockTabs(QTextBlockFormat& Format, const std::vector<uint32_t>& Tabs, int32_t Dpi);
TParaAlignment BlockAlignment(const QTextBlockFormat& Format);
void SetBlockAlignment(QTextBlockFormat& Format, TParaAlignment Alignment);
TNumbStyle BlockNumbering(const QTextBlock& Block);
// Puts the block into a list of that style (joining the previous block's
// list of the same style) or out of its list.
void SetBlockNumbering(const QTextBlock& Block, TNumbStyle Style, int32_t Dpi);
