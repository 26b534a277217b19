/*
 * Loads a layout template chosen through the VorlageWaehlen hook and sets it up as a new, unnamed
 * calendar for next year. The save check runs first. Cancelling, or an empty file name, leaves
 * FAutoNew set. After loading, the start year and calendar end are reset, the title names the
 * format and template, and the current date and command states are refreshed.
 */
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "calendar/kalender_typen.h"
#include "calendar/layout_kalender.h"

#include <QDate>
#include <QFileInfo>

void TFrmMain::ACDateiVorlagenExecute()
{
    TMainHooks& hooks = MainHooks();
    if (!hooks.VorlageWaehlen)
        return;
    if (hooks.CheckSave && !hooks.CheckSave(*this))
        return;
    QString datei;
    // Any answer other than 6 counts as no choice.
    if (hooks.VorlageWaehlen(VorlagenPath, AktLayoutName.isEmpty(), datei) != 6 || datei.isEmpty()) {
        FAutoNew = true;
        return;
    }
    FLayoutDatei->LayoutLaden(datei, true);
    // A template starts next year and has no name of its own, so that the
    // next save asks for one.
    FLayoutKalender->SetAnfangJahr(uint16_t(QDate::currentDate().year() + 1));
    FLayoutKalender->UpdateKalenderEnde();
    const TKalenderFormat format = FLayoutKalender->KalenderFormat();
    // A format outside the name table gives an empty name rather than an out-of-range read.
    const QString formatName = format < KalenderFormatCount ? KalenderFormatNamen[size_t(format)] : QString();
    setWindowTitle(ProgTitleVersion + QStringLiteral(" - ") + formatName + QStringLiteral(": [Vorlage = ") +
                   QFileInfo(datei).completeBaseName() + QLatin1Char(']'));
    AktLayoutName.clear();
    AktLayoutFile.clear();
    if (hooks.InitAktDatum)
        hooks.InitAktDatum(*this);
    FAutoNew = false;
    CheckItems();
}
