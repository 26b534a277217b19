#pragma once

// The fonts of a layout: collecting the full names of the fonts it uses,
// copying their files into a folder, embedding them into print files and
// installing them from one; the style choice of font property pages and
// the pictures of the font family classes.

#include <QString>

#include <cstdint>

class QFont;
class TDataComboBox;
class TGPBitmap;
class TGPFontInfo;
class TMyComboBox;
class TReader;
class TStringList;
class TWriter;

// The unit's start-up: the family pictures.
void InitLayoutFonts();
void DoneLayoutFonts();

// The TrueType faces of the symbol character set, sorted, duplicates
// ignored. Found on the first call: only two dialogs list them, and
// looking at every installed face costs a start-up dozens of milliseconds.
const TStringList& SymbolFonts();

// The folder fonts are installed into: the user's font folder.
QString FontsFolder();
// The file of a used font (with its folder); empty when there is none.
QString UsedFontFile(const QString& FullName);

// Adds the full name of the font the description selects (face, size in
// whole points, style); fonts without outlines add nothing.
void AddUsedFontInfo(const TGPFontInfo& FontInfo);
void AddUsedFont(const QFont& Font);
// Copies the file of every used font into Folder (ending with a path
// delimiter), overwriting, except the files never passed on.
void ExportUsedFonts(const QString& Folder);

// The embedded-font block of print files: entries of True, full name,
// file name, size and the raw bytes, ended by False.
void WritePrintFileFonts(TWriter& Writer);
// Installs the block's fonts into the fonts folder: a plain font file name
// (folders dropped) with a font extension, at most 64 MiB, neither present
// there nor known by its full name; Qt registers the bytes first, and
// bytes it refuses are never written. UsedFonts names the fonts installed.
void ReadPrintFileFonts(TReader& Reader);

// The display names of the styles 0..3 the family offers, each with its
// number as object; "Standard" alone when it offers none.
void FillFontStyles(const QString& FamilyName, TStringList& Strings);
// The selected item's style (bits 0 and 1); 0 without selection.
int32_t ComboFontStyle(const TMyComboBox& ComboBox);
int32_t DataComboFontStyle(const TDataComboBox& Box);
// Selects the regular or bold item of Style's bold bit, then the item of
// the whole style when it lies above the first; else the first item.
int32_t SelectComboFontStyle(TMyComboBox& ComboBox, int32_t Style);
int32_t SelectDataComboFontStyle(TDataComboBox& Box, int32_t Style);

// The picture of a font's family class: the symbol picture for the symbol
// character set, else by the FF_ bits of the pitch-and-family byte; null
// before start-up.
TGPBitmap* FontFamilyPicture(uint8_t PitchAndFamily, uint8_t CharSet);
