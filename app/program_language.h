#pragma once

// The program speaks German on every desktop: its own texts are German, so
// the numbers, dates, month and weekday names it formats and the texts Qt
// draws itself (file dialogs, standard buttons, context menus) are German
// as well, whatever language the desktop runs in.

#include <QLocale>

// The locale the program formats in: the system's when its language is
// German (Austria and Switzerland keep their own formats), else German
// (Germany).
QLocale ProgramLocale(const QLocale& System);

// Makes ProgramLocale of the system locale the default locale and installs
// Qt's German translations into the application. Runs once the application
// object exists and before anything formats a text.
void SetProgramLanguage();
