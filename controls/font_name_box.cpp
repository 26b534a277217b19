/*
 * Fills a combo box with the installed TrueType family names and selects a name in it, inserting a
 * name the list lacks so that it still shows.
 */
#include "controls/font_name_box.h"

#include "controls/data_combo_box.h"
#include "drawing/gp_font_info.h"

void FillFontNameBox(TMyComboBox& Box)
{
    Box.Items().Clear();
    const TStringList& namen = TrueTypeFontNames();
    for (int i = 0; i < namen.Count(); ++i)
        Box.Items().AddObject(namen[i], i);
}

void SelectFontName(TMyComboBox& Box, const QString& Name)
{
    if (Name.isEmpty()) {
        Box.setCurrentIndex(-1);
        return;
    }
    int index = Box.Items().IndexOf(Name);
    if (index < 0) {
        index = 0;
        // Stops at the first item not below Name, case ignored, so the inserted name keeps the
        // list sorted.
        while (index < Box.Items().Count() && Box.Items().Get(index).compare(Name, Qt::CaseInsensitive) < 0)
            ++index;
        Box.Items().InsertObject(index, Name, -1);
    }
    Box.setCurrentIndex(index);
}
