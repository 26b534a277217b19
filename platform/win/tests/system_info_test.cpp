/*
 * Checks the /proc readers on the running machine: a user name, more than 64 MiB of memory, free
 * memory and swap within their totals, and a nonzero virtual size.
 */
#include "platform/win/system_info.h"

#include <gtest/gtest.h>

TEST(SystemInfoTest, UserNameAndMemory)
{
    EXPECT_FALSE(GetUserName().isEmpty());
    const uint64_t total = TotalPhysicalMemory();
    const uint64_t free = FreePhysicalMemory();
    EXPECT_GT(total, 64ull * 1024 * 1024);
    EXPECT_GT(free, 0u);
    EXPECT_LE(free, total);
    EXPECT_LE(FreeSwap(), TotalSwap());
    EXPECT_GT(ProcessVirtualSize(), 0u);
}
