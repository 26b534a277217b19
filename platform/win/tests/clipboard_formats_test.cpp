/*
 * Registers two names and checks that their numbers start at 0xC000, differ per name, repeat for
 * the same name in any letter case and map back to the name, while 1 and 0xFFFF stay unknown.
 */
#include "platform/win/clipboard_formats.h"

#include <gtest/gtest.h>

TEST(ClipboardFormatsTest, NamesGetStableNumbersAndTheirMimeType)
{
    const uint32_t rkt = RegisterClipboardFormat(QStringLiteral("QMR: RKT-Field"));
    const uint32_t zkw = RegisterClipboardFormat(QStringLiteral("QMR: ZKW-Field"));
    EXPECT_GE(rkt, 0xC000u);
    EXPECT_NE(rkt, zkw);
    EXPECT_EQ(RegisterClipboardFormat(QStringLiteral("QMR: RKT-Field")), rkt);
    EXPECT_EQ(RegisterClipboardFormat(QStringLiteral("qmr: rkt-field")), rkt);
    EXPECT_EQ(ClipboardFormatMimeType(zkw), QStringLiteral("QMR: ZKW-Field"));
    EXPECT_EQ(ClipboardFormatMimeType(1), QString());
    EXPECT_EQ(ClipboardFormatMimeType(0xFFFF), QString());
}
