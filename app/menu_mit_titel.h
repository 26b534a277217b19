#pragma once

// The main window's menus are found by their captions, as the commands
// that add entries to them know them.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

// The menu of the bar's entry captioned Titel; null when there is none.
inline QMenu* MenuMitTitel(QMenuBar& Leiste, const QString& Titel)
{
    for (QAction* eintrag : Leiste.actions())
        if (eintrag->menu() && eintrag->text() == Titel)
            return eintrag->menu();
    return nullptr;
}
