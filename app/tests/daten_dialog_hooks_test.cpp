#include "app/frm_main_einfuegen.h"
#include "app/tests/frm_main_fixture.h"

#include "app/dialogs/tests/dialog_test_util.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/dlg_feiertage.h"
#include "dialogs/calendar_data/dlg_termin_gruppen.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

using dialog_test::WhenModal;

namespace {

struct TDateiStand {
    bool Da;
    QByteArray Bytes;
    QDateTime Zeit;
    bool operator==(const TDateiStand&) const = default;
};

TDateiStand Stand(const QString& Pfad)
{
    return {QFileInfo::exists(Pfad), kalender_test::LeseDatei(Pfad), QFileInfo(Pfad).lastModified()};
}

void Setze(TIntInput* Input, int32_t Wert)
{
    Input->SetValue(Wert);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

}  // namespace

// The program's start-up connects the data commands to their dialogs:
// the holidays, written only after an accepted change, and the groups.
TEST_F(FrmMainTest, TheDataCommandsOpenTheHolidayAndGroupDialogs)
{
    std::unique_ptr<TFrmMain> form = Starte();
    AktJahr = 2024;
    auto* feiertage = form->findChild<QAction*>(QStringLiteral("MIVerwFeiertage"));
    ASSERT_NE(feiertage, nullptr);
    ASSERT_EQ(feiertage->text(), QStringLiteral("&Feier- und Sondertage ..."));
    ASSERT_TRUE(feiertage->isEnabled());
    bool ergebnis = false;
    DialogHooks().Feiertage = [&ergebnis, echt = DialogHooks().Feiertage] { return ergebnis = echt(); };
    const QString pfad = Feiertage->DateiPfad();
    const TDateiStand vorher = Stand(pfad);

    WhenModal<TDlgFeiertage>([](TDlgFeiertage& Dialog) {
        Dialog.BtnNeuClick();
        Dialog.BtnCancelClick();
        Dialog.BtnSchliessen->click();
    });
    feiertage->trigger();
    EXPECT_FALSE(ergebnis);
    EXPECT_EQ(Stand(pfad), vorher);

    QString zeile;
    WhenModal<TDlgFeiertage>([&zeile](TDlgFeiertage& Dialog) {
        EXPECT_EQ(Dialog.Staat(), st_DE);
        Dialog.BtnNeuClick();
        Dialog.EdtFTText->setText(QString::fromUtf8("Hof¬tag"));
        Dialog.RBDatumFest->setChecked(true);
        Setze(Dialog.IIFTMonat, 10);
        Setze(Dialog.IIFTTag, 3);
        Dialog.BtnOK->click();
        zeile = Dialog.LBListe->currentItem() ? Dialog.LBListe->currentItem()->text() : QString();
        Dialog.BtnSchliessen->click();
    });
    feiertage->trigger();
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(zeile, QStringLiteral("03.10.24: Hoftag"));
    EXPECT_NE(Stand(pfad), vorher);
    ASSERT_TRUE(Feiertage->Read());
    const TFeiertagInfo* hoftag = nullptr;
    for (int i = 0; i < Feiertage->Count(); ++i)
        if (Feiertage->Namen(i)->Name() == QStringLiteral("Hoftag"))
            hoftag = Feiertage->Namen(i);
    ASSERT_NE(hoftag, nullptr);
    EXPECT_EQ(hoftag->IntID(), 233);
    EXPECT_EQ(hoftag->Text(), QString::fromUtf8("Hof¬tag"));

    auto* gruppen = form->findChild<QAction*>(QStringLiteral("MIVerwTerminGruppen"));
    ASSERT_NE(gruppen, nullptr);
    bool geoeffnet = false;
    WhenModal<TDlgTerminGruppen>([&geoeffnet](TDlgTerminGruppen& Dialog) {
        geoeffnet = true;
        Dialog.BtnVerwerfen->click();
    });
    gruppen->trigger();
    EXPECT_TRUE(geoeffnet);
}
