#pragma once

// What identifies the program: its names and version, the extension and
// versions of its files, the options file, the folder of the calendar
// templates, the clipboard format of its special layout objects and today
// as the program's current date. Set once by InitProgramIdentity.

#include <QDate>
#include <QString>

#include <cstdint>

extern int32_t LayoutFileVersion;  // written into layout and print files
extern int32_t PrintFileVersion;   // of the print-file format written
extern QString ProgTitle;          // the display name
extern QString ProgName;           // one word, names the update files
extern QString ProgNotice;         // the maker's line of the about boxes
extern QString ProgPrefix;         // the product abbreviation
extern QString LayoutExt;          // the layout-file extension
extern int32_t VersionMajor;
extern int32_t VersionMinor;
extern QString VersionText;        // major, a point, minor with two digits
extern QString ProgTitleVersion;   // the caption of the program's windows
extern uint8_t ProductKind;        // the product's number in its family
extern QString OptFileName;        // the options file
extern QString VorlagenPath;       // the calendar templates
extern uint32_t ClipFormatSpecial; // layout objects of the special kinds

// The program's current date: the year is the one owning today's ISO week.
extern uint16_t AktJahr;
extern uint16_t AktMonat;
extern uint16_t AktTag;
extern uint16_t AktWoche;
extern uint16_t AktWochentag;  // 1 Monday .. 7 Sunday

// The calendar view marks of the page view, kept by the calendar options.
extern bool MarkDruBereich;
extern bool MarkTrenner;
extern bool MarkAnschnitte;
extern bool MarkHeftung;

// The personal calendar data files, named by the calendar options (the
// zodiac settings file is the calendar data's own SZeichenDatei).
extern QString FesttageDatei;
extern QString ETermineDatei;
extern QString WTermineDatei;

// The desktop identity under which the desktop groups the program's windows.
QString AppUserModelID();

// The unit's start-up, with Today as the program's current date; it also
// sets up the font lists. The shutdown empties them and clears the strings.
void InitProgramIdentity(const QDate& Today = QDate::currentDate());
void DoneProgramIdentity();

// Takes today's date: year, month and day, then the ISO week, whose year
// replaces the calendar year.
void SetAktDate(const QDate& Today);
// AktJahr := Year, AktMonat := Month + Offset, carried into the next years
// while above 12 (results below 1 are left as they are).
void SetAktMonatJahr(int32_t Month, int32_t Year, int32_t Offset);
