/*
 * Tests the program-wide globals and drawing helpers. InitProgramIdentity fills the global names,
 * versions, extension, file paths, desktop file name and special clipboard format, and
 * DoneProgramIdentity empties them again. SetAktDate and SetAktMonatJahr write the shared Akt*
 * date globals. DrawHorzLine and DrawVertLine share one pen held by the caller. All of these are
 * process-wide state, so each check reads the globals right after the call that set them.
 */
#include "base/basics_folders.h"
#include "base/grid_lines.h"
#include "base/program_identity.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/win/clipboard_formats.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

TEST(ProgramIdentity, NamesVersionsAndFiles)
{
    InitProgramIdentity(QDate(2024, 5, 8));
    EXPECT_EQ(VersionText, QStringLiteral("6.04"));
    EXPECT_EQ(ProgTitle, QStringLiteral("Lumak`s Zeitkorb"));
    EXPECT_EQ(ProgTitleVersion, QStringLiteral("Lumak`s Zeitkorb 6.04"));
    EXPECT_EQ(ProgPrefix, QStringLiteral("ZKW"));
    EXPECT_EQ(ProgName, QStringLiteral("LumZeitkorb"));
    EXPECT_EQ(LayoutExt, QStringLiteral(".zkl"));
    EXPECT_EQ(LayoutFileVersion, 24);
    EXPECT_EQ(PrintFileVersion, 2);
    EXPECT_EQ(ProductKind, 5);
    EXPECT_EQ(OptFileName, GetLocalDataFolder() + "ZKW.opt");
    EXPECT_EQ(VorlagenPath, GetCommonDataFolder() + "Zeitkorb Vorlagen/");
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("QMRLumak.ZKW6"));
    EXPECT_EQ(ClipboardFormatMimeType(ClipFormatSpecial), QStringLiteral("QMR: ZKW-Field"));
    DoneProgramIdentity();
    EXPECT_TRUE(ProgTitle.isEmpty());
}

TEST(ProgramIdentity, CurrentDateTakesTheYearOfTheIsoWeek)
{
    // The year comes from the ISO week, not the calendar. 2019-12-30 is the Monday of ISO week 1
    // of 2020, so AktJahr is 2020 while month and day stay 12 and 30. 2021-01-03 is the Sunday of
    // week 53 of 2020, with weekday 7.
    struct Case {
        QDate today;
        uint16_t jahr, monat, tag, woche, wochentag;
    } const cases[] = {
        {QDate(2019, 12, 30), 2020, 12, 30, 1, 1},
        {QDate(2021, 1, 3), 2020, 1, 3, 53, 7},
        {QDate(2024, 5, 8), 2024, 5, 8, 19, 3},
    };
    for (const Case& c : cases) {
        SetAktDate(c.today);
        EXPECT_EQ(AktJahr, c.jahr) << c.today.toString().toStdString();
        EXPECT_EQ(AktMonat, c.monat);
        EXPECT_EQ(AktTag, c.tag);
        EXPECT_EQ(AktWoche, c.woche);
        EXPECT_EQ(AktWochentag, c.wochentag);
    }
}

TEST(ProgramIdentity, MonthOffsetCarriesIntoTheNextYears)
{
    // The offset is added to the month and carries into the year: month 11 plus 3 is month 14,
    // which gives February 2021. Month 1 plus 24 gives January 2022.
    struct Case {
        int32_t month, year, offset;
        uint16_t jahr, monat;
    } const cases[] = {
        {11, 2020, 3, 2021, 2},
        {12, 2020, 0, 2020, 12},
        {1, 2020, 24, 2022, 1},
    };
    for (const Case& c : cases) {
        SetAktMonatJahr(c.month, c.year, c.offset);
        EXPECT_EQ(AktJahr, c.jahr);
        EXPECT_EQ(AktMonat, c.monat);
    }
}

TEST(GridLines, OnePenServesManyLines)
{
    TGPBitmap bitmap(20, 20, PixelFormat32bppARGB);
    bitmap.NativeImage().fill(0xFFFFFFFFu);
    std::unique_ptr<TGPPen> pen;
    {
        TMyGraphics graphics(&bitmap);
        // The first call creates the pen in the empty holder. The pixel checks below show that
        // this call draws row 5.
        DrawHorzLine(graphics, pen, 2, 0xFFFF0000, 0, 20, 5);
        ASSERT_TRUE(pen);
        const TGPPen* first = pen.get();
        // The second call changes the colour but keeps the same pen object, which the pointer
        // comparison checks.
        DrawVertLine(graphics, pen, 2, 0xFF0000FF, 15, 0, 20);
        EXPECT_EQ(pen.get(), first);
    }
    // The pixels are read only after graphics has left its scope and been destroyed.
    ARGB c = 0;
    bitmap.GetPixel(3, 5, c);
    EXPECT_EQ(c, 0xFFFF0000u);
    bitmap.GetPixel(15, 12, c);
    EXPECT_EQ(c, 0xFF0000FFu);
    // This pixel lies on neither line, so it keeps the white fill.
    bitmap.GetPixel(3, 12, c);
    EXPECT_EQ(c, 0xFFFFFFFFu);
}

}  // namespace
