#include "app/layout_datei.h"
#include "app/tests/frm_main_fixture.h"
#include "calendar/feld_kalender.h"
#include "document/document_state.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"

namespace {

// The main window's side of the layout file as far as this test needs it:
// its captions, and the file the save dialog would give.
class TFensterForm : public TLayoutDateiForm {
public:
    TFensterForm(TFrmMain& Form, QString Datei) : FForm(Form), FDatei(std::move(Datei)) {}
    void UpdateCaptions() override { FForm.UpdateCaptions(); }
    QString SDLayout(const QString&, const QString&) override { return FDatei; }

private:
    TFrmMain& FForm;
    QString FDatei;
};

}  // namespace

TEST_F(FrmMainTest, ACalendarObjectIsSavedAndOpenedAgain)
{
    std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->WasVisible());
    ASSERT_TRUE(GetFelder());
    ASSERT_TRUE(GetAktLayer());
    auto kalender = std::make_unique<TFeldKalender>(form->AktBereich1(), form->Preview()->Preview(), 100.0f, 100.0f);
    kalender->SetWidth(1200);
    kalender->SetHeight(800);
    kalender->SetKalenderType(ktMonateHorz2);
    kalender->SetAnzMonate(4);
    GetAktLayer()->AddFeld(std::move(kalender), nullptr);
    LayoutGeaendert = true;

    const QString datei = Wurzel() + QStringLiteral("Layouts/Jahr.zkl");
    TFensterForm fenster(*form, datei);
    TLayoutDatei layoutDatei(&fenster);
    ASSERT_TRUE(layoutDatei.LayoutSpeichern(false));
    ASSERT_TRUE(QFile::exists(datei));

    ASSERT_TRUE(layoutDatei.LayoutLaden(datei, false));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(": Jahr"))) << form->windowTitle().toStdString();
    ASSERT_EQ(GetFelder()->Count(), 1);
    const auto* gelesen = dynamic_cast<const TFeldKalender*>(GetFelder()->Items(0));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->KalenderType(), ktMonateHorz2);
    EXPECT_EQ(gelesen->AnzMonate(), 4);
    EXPECT_FLOAT_EQ(gelesen->Width(), 1200);
}
