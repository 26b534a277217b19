#pragma once

// The calendar templates the program ships: finished layouts of each kind
// of calendar, built into the program's calendar document through its own
// objects and written by the layout writer, so that they always read in
// the current format. The templates folder of the installed data holds
// them; "Kalender-Vorlage auswählen ..." and the open-file dialog's
// templates view list them.

#include <QString>

#include <vector>

class TLayoutKalender;

struct TKalenderVorlage {
    // The file name without extension, as the open dialog shows it.
    QString Name;
    // Fills an empty document of the default kind with the template's
    // kind, format, period, pages and objects.
    void (*Bauen)(TLayoutKalender& Kalender);
};

// Every shipped template in the order they are written.
const std::vector<TKalenderVorlage>& KalenderVorlagen();

// Writes every template as Name.zkl into Ordner (ending with "/") through
// the program's layout writer, each built into a fresh program-wide
// calendar document; the program's units must be started and an object
// list set. The names of the templates that could not be written, empty
// when all were.
QStringList SchreibeKalenderVorlagen(const QString& Ordner);
