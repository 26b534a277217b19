/*
 * Holds the program's identity and current-date globals and fills them at start-up.
 * InitProgramIdentity sets the names and version first, because the desktop file name, the options
 * path and the version texts are built from them. It then takes today's date, registers the
 * clipboard format and sets up the font lists. DoneProgramIdentity undoes the font lists and
 * empties the strings. SetAktDate and SetAktMonatJahr can move the current date later on.
 */
#include "base/program_identity.h"

#include "base/basics_folders.h"
#include "base/font_lists.h"
#include "platform/win/clipboard_formats.h"

#include <QGuiApplication>

int32_t LayoutFileVersion = 0;
int32_t PrintFileVersion = 0;
QString ProgTitle;
QString ProgName;
QString ProgNotice;
QString ProgPrefix;
QString LayoutExt;
int32_t VersionMajor = 0;
int32_t VersionMinor = 0;
QString VersionText;
QString ProgTitleVersion;
uint8_t ProductKind = 0;
QString OptFileName;
QString VorlagenPath;
uint32_t ClipFormatSpecial = 0;

uint16_t AktJahr = 0;
uint16_t AktMonat = 0;
uint16_t AktTag = 0;
uint16_t AktWoche = 0;
uint16_t AktWochentag = 0;

bool MarkDruBereich = false;
bool MarkTrenner = false;
bool MarkAnschnitte = false;
bool MarkHeftung = false;

QString FesttageDatei;
QString ETermineDatei;
QString WTermineDatei;

QString AppUserModelID()
{
    // Depends on VersionMajor, so it only gives the right identity once InitProgramIdentity has
    // set the version; with major 7 the digit 7 is appended to the stem.
    return QStringLiteral("QMRLumak.ZKW") + QString::number(VersionMajor);
}

void SetAktDate(const QDate& Today)
{
    AktJahr = uint16_t(Today.year());
    AktMonat = uint16_t(Today.month());
    AktTag = uint16_t(Today.day());
    int weekYear = 0;
    AktWoche = uint16_t(Today.weekNumber(&weekYear));
    // The ISO week's year replaces the calendar year: 1 January 2021 lies in week 53 of 2020, so
    // AktWoche becomes 53 and AktJahr 2020, while AktMonat stays 1.
    AktJahr = uint16_t(weekYear);
    AktWochentag = uint16_t(Today.dayOfWeek());
}

void SetAktMonatJahr(int32_t Month, int32_t Year, int32_t Offset)
{
    int32_t year = Year;
    int32_t month = Month + Offset;
    // Carries whole years: Month 11, Year 2023, Offset 15 gives 26, then 14 with 2024, then 2 with
    // 2025. Results of 0 or below pass through unchanged.
    while (month > 12) {
        month -= 12;
        ++year;
    }
    AktJahr = uint16_t(year);
    AktMonat = uint16_t(month);
}

void InitProgramIdentity(const QDate& Today)
{
    LayoutFileVersion = 24;
    PrintFileVersion = 2;
    ProgTitle = QStringLiteral("Lumak") + QChar(0x0060) + QStringLiteral("s Zeitkorb");
    ProgName = QStringLiteral("LumZeitkorb");
    ProgNotice = QStringLiteral("Ein Programm von Lumak");
    ProgPrefix = QStringLiteral("ZKW");
    LayoutExt = QStringLiteral(".zkl");
    VersionMajor = ZK_VERSION_MAJOR;
    VersionMinor = ZK_VERSION_MINOR;
    // The minor part is padded to two digits: major 3 and minor 5 give "3.05".
    VersionText = QStringLiteral("%1.%2").arg(VersionMajor).arg(VersionMinor, 2, 10, QLatin1Char('0'));
    ProgTitleVersion = ProgTitle + QLatin1Char(' ') + VersionText;
    ProductKind = 5;
    // Called only when an application object exists, so the unit can also be set up without one.
    if (QGuiApplication::instance())
        QGuiApplication::setDesktopFileName(AppUserModelID());
    // Uses ProgPrefix, which must be set above this line.
    OptFileName = GetLocalDataFolder() + ProgPrefix + QStringLiteral(".opt");
    VorlagenPath = GetCommonDataFolder() + QStringLiteral("Zeitkorb Vorlagen") + PathDelim;
    SetAktDate(Today);
    ClipFormatSpecial = RegisterClipboardFormat(QStringLiteral("QMR: ZKW-Field"));
    InitFontLists();
}

void DoneProgramIdentity()
{
    DoneFontLists();
    // The numeric globals and the marks keep their values; only the font lists and the listed
    // strings are reset.
    for (QString* text : {&ProgTitle, &ProgName, &ProgNotice, &ProgPrefix, &LayoutExt, &VersionText,
                          &ProgTitleVersion, &OptFileName, &VorlagenPath, &FesttageDatei,
                          &ETermineDatei, &WTermineDatei})
        text->clear();
}
