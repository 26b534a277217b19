/*
 * Tells a calendar data dialog whether its lists may be changed and shows the read warning again.
 * A print file's data locks every list; otherwise only a list read incompletely does, and null
 * entries in the list vector are skipped.
 */
#include "dialogs/calendar_data/daten_sperre.h"

#include "calendar_data/kalender_dateien.h"
#include "controls/ext_dlg.h"

bool DatenGesperrt(const std::vector<const TKalenderListe*>& Listen)
{
    if (DruckdateiGeladen())
        return true;
    for (const TKalenderListe* liste : Listen)
        if (liste && liste->Stand() == TListenStand::lsUnvollstaendig)
            return true;
    return false;
}

void ZeigeLeseWarnungen(QWidget* Owner, const std::vector<const TKalenderListe*>& Listen)
{
    for (const TKalenderListe* liste : Listen) {
        if (!liste || liste->Stand() != TListenStand::lsUnvollstaendig)
            continue;
        // Each incomplete list gets its own modal warning, so several such lists show one after
        // another.
        TExtDialog warnung(Owner);
        warnung.Title = KalenderWarnungTitel();
        warnung.DialogType = mtWarning;
        warnung.Position = poActiveCenter;
        for (const QString& zeile : KalenderWarnungZeilen(liste->Art()))
            warnung.Info.Add(zeile);
        warnung.Execute();
    }
}
