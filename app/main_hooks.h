#pragma once

// The entry points of the subsystems that the main window's start-up and
// command state call but that are made elsewhere: the layout file, the page
// painter and the object list, the open-file dialog and the object
// overview, the splash, folder and help units, the online services, the
// property dialogs and panel, the text editors, the whole-calendar layout
// dialog and the main-window commands of the later command groups. Each
// owner sets its entries at start-up. While an entry is empty its step is
// skipped, its action stays disabled and its popup entries are hidden.

#include "document/feld_types.h"
#include "platform/vcl/date_time.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QWidget;
class TFeldBasis;
class TFrmMain;
class TLayoutKalender;
class TNotizInfo;

// The property dialog of one object kind.
struct TFeldDialogHooks {
    // Shows the kind's dialog for the current object on that page (-1: the
    // page last used); true when the user confirmed it (the dialog records
    // its own undo step then).
    std::function<bool(TFrmMain& Form, int32_t PageIndex)> Oeffnen;
    // The captions of the dialog's pages for that object (calendar objects
    // list those of their arrangement).
    std::function<QStringList(const TFeldBasis& Feld)> Seiten;
};

struct TMainHooks {
    // --- data-folder dialog
    // Shows the data-folder dialog on Root; Root is the chosen folder after.
    std::function<void(QString& Root)> DatenVerzeichnisWaehlen;

    // --- layout file, object list and page painter

    // --- open-file dialog and object overview
    // The open-file dialog in its start mode on the templates folder: 2 the
    // dialog was closed, 6 a file was chosen (FileName), 7 "Neues Layout ...".
    std::function<int32_t(const QString& Folder, QString& FileName)> DateiOeffnenStart;
    // Docks the object overview into Panel and gives it the main window's
    // selection.
    std::function<void(TFrmMain& Form, QWidget* Panel)> FeldInspektorAndocken;

    // --- forms made at program start beside the main window: the object
    // overview, the fill chooser, the text editors, the gallery preview
    std::function<void()> FormulareErzeugen;

    // --- online services
    // Asks for the update interval (stored in the options by the dialog).
    std::function<void()> UpdateIntervallFragen;
    // Whether the update server offers a version newer than Major.Minor.
    std::function<bool(int32_t Major, int32_t Minor)> NeueVersionSuchen;
    // Offers the update; true when it was started (the program then ends).
    std::function<bool()> UpdateStarten;

    // --- properties panel and property dialogs
    std::function<void(QWidget* Panel)> EigenschaftenAndocken;
    std::function<void()> EigenschaftenEinklappen;
    std::function<void(TFrmMain& Form)> EigenschaftenGruppenErzeugen;
    std::array<TFeldDialogHooks, FeldTypeCount> FeldDialoge;
    // Show the text-path and text-rectangle editors of the current object;
    // when the editor hides it calls Form.EndEditTextPath() or
    // Form.EndEditTextRect().
    std::function<void(TFrmMain& Form)> TextPfadBearbeiten;
    std::function<void(TFrmMain& Form)> TextRechteckBearbeiten;
    // The whole-calendar layout dialog, for a new calendar (Neu) or on the
    // open one; true when confirmed, ZeitraumGeaendert when a period
    // control was changed.
    std::function<bool(TLayoutKalender& Kalender, bool Neu, bool& ZeitraumGeaendert)> LayoutKalenderDialog;

    // --- main-window commands of the file, navigation, view and grid groups
    std::function<void(TFrmMain& Form, bool Fragen)> UpdateDrucker;
    std::function<void(TFrmMain& Form)> UpdateLayout;
    std::function<void(TFrmMain& Form)> InitAktDatum;
    std::function<void(TFrmMain& Form)> FillDruckerMenu;
    std::function<void(TFrmMain& Form)> UpdateScrollBars;
    std::function<void(TFrmMain& Form)> UpdateViewport;
    std::function<void(TFrmMain& Form)> GitterAktionenPruefen;
    std::function<void(TFrmMain& Form)> GeheZuMonat;
    std::function<void(TFrmMain& Form)> CheckMonatButtons;
    std::function<void(TFrmMain& Form, int32_t Index)> HistoryItemClick;
    // Switches the new-object mode: the next drag on the page draws an
    // object of Typ (ftKeins: back to selecting), with the mouse cursor
    // Cursor over the page.
    std::function<void(TFrmMain& Form, TFeldType Typ, int32_t Cursor)> NeuesFeldSetzen;
    // Brings the object overview's texts up to date (after the month shown
    // changed).
    std::function<void(TFrmMain& Form)> InspektorInfosAktualisieren;
    // The picture-source dialog of the current picture object.
    std::function<void(TFrmMain& Form)> BildQuelleBearbeiten;
    // --- calendar objects
    // The date of the day cell of a calendar object at (X, Y) of the page
    // view, 0 where there is none; the note of that date, null when none.
    std::function<TDateTime(const TFeldBasis& Feld, int32_t X, int32_t Y)> ZellDatum;
    std::function<TNotizInfo*(const TFeldBasis& Feld, TDateTime Datum)> ZellNotiz;
    // Adds an appointment or a note on the clicked day of a calendar object.
    std::function<void(TFrmMain& Form)> EinzelterminHinzufuegen;
    std::function<void(TFrmMain& Form)> NotizHinzufuegen;
    std::function<void(TFrmMain& Form)> NotizBearbeiten;
    // --- printing, print file and picture export
    std::function<void(TFrmMain& Form)> KalenderDrucken;
    std::function<void(TFrmMain& Form, int32_t Groesse)> BilderExportieren;
    std::function<void(TFrmMain& Form)> DruckExport;
    // --- print file and templates: offering to save the open layout
    // (false: the command stops) and the open-file dialog on the templates
    // (not in its start mode: 6 and the chosen file when one was chosen;
    // AlleDateien lists every file)
    std::function<bool(TFrmMain& Form)> CheckSave;
    std::function<int32_t(const QString& Folder, bool AlleDateien, QString& FileName)> VorlageWaehlen;
    // --- mouse editing, file, edit and extras commands
    // The text-path editor's point buttons: which of them is down; after a
    // point was added or deleted the editor releases the button and
    // repaints its path-type box.
    std::function<void(bool& AddPoint, bool& DelPoint)> TextPfadKnoepfe;
    std::function<void()> TextPfadPunktGeaendert;
    // The properties panel reloads position and size, or all its values.
    std::function<void()> LageGroesseAktualisieren;
    std::function<void()> EigenschaftenAktualisieren;
    // the properties panel reloads its text-formatting group
    std::function<void()> TextFormatierungAktualisieren;
    // The object overview's window in screen coordinates while it floats
    // beside the main window; empty while it is docked.
    std::function<QRect()> FeldInspektorFenster;
    // The update settings dialog.
    std::function<void()> UpdateEinstellungen;
};

TMainHooks& MainHooks();
