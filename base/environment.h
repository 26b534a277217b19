#pragma once

// The program-wide variables of the environment that many units share
// (folders, the versions of the data being read, the open layout, the
// status text) and the small routines that need nothing above this library.

#include "base/layout_version.h"

#include <QString>

#include <cstdint>

class QPainter;
class QWidget;
class TStringList;

// The file version of the layout or print file being read is the one the
// readers set beside the layout version (TLayoutVersionScope).
inline int32_t& ReadFileVersion = DateiVersion;
// The print-file version of the print file being read.
extern int32_t ReadPrintVersion;

extern QString AktLayoutName;  // the open layout's name without folder and extension
extern QString AktLayoutFile;  // its full name without extension

// The standard folders and the folders last used in the file dialogs.
extern QString RootPath;
extern QString DataPath;
extern QString PicturePath;
extern QString GraphicsPath;
extern QString TexturePath;
extern QString LayoutPath;
extern QString OldDataPath;
extern QString OldPicturePath;
extern QString OldGraphicsPath;
extern QString OldTexturePath;
extern QString OldSymbolPath;
extern QString OldLayoutPath;
extern QString ExportPath;  // RootPath + "Exports/"

// The installed shared data (read-only) and the user's copy of it.
extern QString InstallDataPath;
extern QString SharedDataPath;      // the user's data folder + "Gemeinsame Dateien/"
extern QString PatternPath;         // SharedDataPath + "Füllmuster/"
extern QString PatternTexturePath;  // PatternPath + "Texturen/"
extern QString StructurePath;       // SharedDataPath + "Strukturen/"
extern QString SymbolPath;          // SharedDataPath + "R-Symbole/"

extern int32_t ProgStart;    // start mode of the main window
extern bool DlgAutoUpdate;   // property dialogs apply every change at once
extern bool DesignerMode;    // the start switch shows the designers' aids

// The status panel of the main window (set by it) and the text it shows.
extern QWidget* StatusPanel;
extern QString StatusText;
// The clipboard format "QMR: RKT-Field" of copied layout objects.
extern uint32_t ClipFormatField;

// Stores Text, every CR a blank, and repaints the status panel.
void SetStatusText(const QString& Text);
// Paints StatusText into Panel: "~" toggles bold, starting normal.
void PaintStatusPanel(QWidget& Panel, QPainter& Painter);

// Whether 0.3 × red + 0.6 × green + 0.1 × blue, rounded, lies below 192.
bool IsDarkColor(uint8_t Red, uint8_t Green, uint8_t Blue);
// The panel's background becomes white under a dark font colour, else grey.
void SetContrastColor(QWidget& Panel);
// The background to show an ARGB colour on: 0xFFFFFFFF when dark, else 0xFF808080.
uint32_t ContrastGPColor(uint32_t Color);

// Clears both lists and sorts Files, last first, into pictures
// (".jpg.jpeg.png.tif.tiff.bmp") and graphics (".wmf.emf"); true when
// either got a name.
bool SplitPictureFiles(const TStringList& Files, TStringList& Pictures, TStringList& Graphics);

// The user's data folder (no sub-folder), created when missing.
void EnsureAppDataFolder();
