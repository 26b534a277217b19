/*
 * Keeps two global font lists: UsedFonts, which this code only clears and configures, and
 * NoEmbedFonts, the font files that are never passed on. InitFontLists fills NoEmbedFonts from two
 * fixed tables of file names, upper-cases them all and then sorts the list without regard to case,
 * so IsNoEmbedFont finds a file name in any spelling. DoneFontLists empties both lists, and a
 * later InitFontLists builds them again.
 */
#include "base/font_lists.h"

TStringList UsedFonts;
TStringList NoEmbedFonts;

namespace {

const char* const SystemFontFiles[] = {
    "ARCHITRN.TTF", "ARIAL.TTF",    "ARIBLK.TTF",   "ARBLI___.TTF", "ariblk.ttf",   "ARIALBD.TTF",
    "ARIALBI.TTF",  "ARIALI.TTF",   "Arialnb.ttf",  "Arialnbi.ttf", "ArialNb.TTF",  "ArialNbi.TTF",
    "Arialni.ttf",  "ArialNi.TTF",  "arialn.ttf",   "Arlrdbd.TTF",  "ARIALUNI.TTF", "brushscn.ttf",
    "Brushsci.TTF", "Comic.TTF",    "comicbd.ttf",  "Comicbd.TTF",  "COUR.TTF",     "COURBD.TTF",
    "COURBI.TTF",   "COURI.TTF",    "LUMESN__.TTF", "impact.ttf",   "sanss___.ttf", "sanssb__.ttf",
    "sanssbo_.ttf", "sansso__.ttf", "Scriptbl.TTF", "SYMBOL.TTF",   "TAHOMA.TTF",   "tahomabd.ttf",
    "TAHOMABD.TTF", "technic_.ttf", "TIMES.TTF",    "TIMESBD.TTF",  "TIMESBI.TTF",  "TIMESI.TTF",
    "trebuc.ttf",   "Trebucbd.ttf", "trebucbi.ttf", "trebucit.ttf", "verdana.TTF",  "verdanab.TTF",
    "verdanaz.TTF", "verdanai.TTF", "VERDREF.TTF",  "WINGDING.TTF", "WINGDNG2.TTF", "WINGDNG3.TTF",
};

// The faces that stand in for the Windows fonts on every installation.
const char* const StandInFontFiles[] = {
    "DejaVuSans-Bold.ttf",           "DejaVuSans.ttf",
    "DejaVuSansMono-Bold.ttf",       "DejaVuSansMono.ttf",
    "DejaVuSerif-Bold.ttf",          "DejaVuSerif.ttf",
    "LiberationMono-Bold.ttf",       "LiberationMono-BoldItalic.ttf",
    "LiberationMono-Italic.ttf",     "LiberationMono-Regular.ttf",
    "LiberationSans-Bold.ttf",       "LiberationSans-BoldItalic.ttf",
    "LiberationSans-Italic.ttf",     "LiberationSans-Regular.ttf",
    "LiberationSansNarrow-Bold.ttf", "LiberationSansNarrow-BoldItalic.ttf",
    "LiberationSansNarrow-Italic.ttf", "LiberationSansNarrow-Regular.ttf",
    "LiberationSerif-Bold.ttf",      "LiberationSerif-BoldItalic.ttf",
    "LiberationSerif-Italic.ttf",    "LiberationSerif-Regular.ttf",
};

}  // namespace

void InitFontLists()
{
    UsedFonts.SetCaseSensitive(false);
    UsedFonts.SetSorted(true);
    UsedFonts.SetDuplicates(TDuplicates::dupIgnore);
    // Sorting is switched off while filling, so the names are kept in table order, and Clear lets
    // a second call start from an empty list.
    NoEmbedFonts.SetSorted(false);
    NoEmbedFonts.Clear();
    for (const char* name : SystemFontFiles)
        NoEmbedFonts.Add(QString::fromLatin1(name));
    for (const char* name : StandInFontFiles)
        NoEmbedFonts.Add(QString::fromLatin1(name));
    // The whole list is turned into one text, upper-cased and split back, so that "ariblk.ttf" and
    // "ARIBLK.TTF" end up spelled the same.
    NoEmbedFonts.SetText(NoEmbedFonts.Text().toUpper());
    // The case setting is made before sorting, so sorting and lookups use the same comparison.
    NoEmbedFonts.SetCaseSensitive(false);
    NoEmbedFonts.SetSorted(true);
}

bool IsNoEmbedFont(const QString& FileName)
{
    // Relies on the case-insensitive setting from InitFontLists: "arial.ttf" matches "ARIAL.TTF".
    return NoEmbedFonts.IndexOf(FileName) >= 0;
}

void DoneFontLists()
{
    UsedFonts.Clear();
    NoEmbedFonts.Clear();
}
