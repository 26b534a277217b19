#pragma once

// The appointment dialogs over the German holidays of the built-in tables,
// in a data folder of the test's own, with the clock in June 2030 and a
// group of their own.

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "controls/date_time_picker.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "platform/vcl/clock.h"

#include <QDate>
#include <QStandardItemModel>

namespace termin_dialog_test {

inline TDateTime D(int Tag, int Monat, int Jahr)
{
    return EncodeDate(uint16_t(Jahr), uint16_t(Monat), uint16_t(Tag));
}

// A number set as the user does: the input takes it and reports it.
inline void Setze(TIntInput* Input, int32_t Wert)
{
    Input->SetValue(Wert);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

// A number typed into the input and confirmed with Enter.
inline void Tippe(TIntInput* Input, int32_t Wert)
{
    Input->Edit()->setText(QString::number(Wert));
    zk::testing::SendKey(Input->Edit(), Qt::Key_Return, QStringLiteral("\r"));
}

// A date or time chosen in the picker as the user does.
inline void Waehle(TDateTimePicker* Picker, TDateTime Wert)
{
    Picker->SetDateTime(Wert);
    if (Picker->OnChange)
        Picker->OnChange(Picker);
}

// The row of the check list whose text begins with the date.
inline int Zeile(const QStandardItemModel& Liste, const QString& Datum)
{
    for (int i = 0; i < Liste.rowCount(); ++i)
        if (Liste.item(i)->text().startsWith(Datum))
            return i;
    return -1;
}

class TerminDialogTest : public ::testing::Test {
protected:
    TerminDialogTest() : FOrdner(QStringLiteral("termin_dialoge"))
    {
        FixNow(D(1, 6, 2030) + 0.5);
        FeierStaat = st_DE;
        FeierOEinh = OE_XY;
        InitTerminGruppen();
        InitFeiertage();
        Feiertage->Read();
        InitFeiertageHelper();
        InitWTermine();
        InitZTermine();
        Gruppe = TerminGruppen->AddGruppe(QStringLiteral("Verein"));
    }
    ~TerminDialogTest() override
    {
        DoneZTermine();
        DoneWTermine();
        DoneFeiertageHelper();
        DoneFeiertage();
        DoneTerminGruppen();
        FixNow(0);
    }

    kalender_test::TDatenOrdner FOrdner;
    TTerminGruppe* Gruppe = nullptr;
};

}  // namespace termin_dialog_test
