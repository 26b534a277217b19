/*
 * Tests choosing a picture from a gallery that a local HTTP test server provides. The picture is
 * stored in a picture object, the layout is saved, and the picture is painted from the saved file
 * after the server is gone. The fixture starts the server before the base setup so the online
 * units can read its address. It collects the titles of online messages instead of showing them,
 * and tears down in reverse order. Probe paints the page view and samples one pixel at a page
 * coordinate.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/tests/frm_main_form_fixture.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "controls/picture_view.h"
#include "dialogs/pictures/bilder_galerie_dlg.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "dialogs/pictures/fra_bf_original.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "objects/feld_bild.h"
#include "output/online/online_meldungen.h"
#include "output/online/tests/galerie_server.h"
#include "pictures/bild_infos.h"
#include "pictures/bild_stages.h"
#include "pictures/image_cache.h"
#include "testing/online_test_protocol.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace zk::testing;
using dialog_test::WhenModal;

namespace {

// The main window with the gallery on the local server.
struct FrmMainGalerieTest : FrmMainFormTest {
    // Answers every request the server receives.
    TGalerieServer Galerie;
    // Held by pointer so a test can stop the server early; resetting an empty pointer in TearDown
    // is harmless.
    std::unique_ptr<THttpTestServer> Server;
    QStringList Meldungen;

    void SetUp() override
    {
        // Created first because its Url is needed for the hidden texts written next.
        Server = std::make_unique<THttpTestServer>([this](const THttpRequest& Request) { return Galerie.Antwort(Request); });
        QDir().mkpath(GetUserDataFolder());
        // The online units read their addresses when they start.
        ASSERT_TRUE(WriteOnlineHiddenTexts(GetUserDataFolder(), Server->Url(), GalerieHiddenTexts(Server->Url())));
        // Must come after the hidden texts are written.
        FrmMainFormTest::SetUp();
        // Each online message is recorded by title and answered with 1 at once, without waiting
        // for the user.
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Meldungen.append(Dialog.Title);
            return 1;
        };
    }
    void TearDown() override
    {
        // Cleared before the base teardown closes the window, so no message reaches a lambda bound
        // to this fixture.
        OnOnlineMeldung = nullptr;
        FrmMainFormTest::TearDown();
        QFile::remove(GetUserDataFolder() + QStringLiteral("hidden_texts.ini"));
        Server.reset();
    }
    // The page's colour at a point of the first area, as the page view shows it.
    QColor Probe(float X, float Y)
    {
        TPreview* preview = Form->Preview()->Preview();
        // Painted first so the buffer holds the current page.
        preview->Paint();
        // Maps the page coordinate to a pixel of the buffer; the point is truncated to whole
        // pixels below.
        const QPointF p = preview->Mapping(nullptr).map(QPointF(X, Y));
        return QColor::fromRgb(preview->Buffer().pixel(int(p.x()), int(p.y())));
    }
};

TEST_F(FrmMainGalerieTest, AGalleryPictureIsChosenKeptInTheLayoutAndPaintedFromIt)
{
    // The probe point 1750,1000 lies inside this object: 1000 + 1500/2 and 500 + 1000/2.
    auto neu = std::make_unique<TFeldBild>(Form->AktBereich1(), nullptr, 1000, 500);
    neu->SetWidth(1500);
    neu->SetHeight(1000);
    neu->SetIstNeu(false);
    auto* feld = static_cast<TFeldBild*>(GetAktLayer()->AddFeld(std::move(neu), nullptr));
    Waehle(feld);

    QStringList themen;
    QString name;
    QString thema;
    // The handlers are queued before the menu trigger that opens the dialogs. The gallery's
    // handler is queued inside, before the button that opens the gallery.
    WhenModal<TDlgBildQuelle>([&](TDlgBildQuelle& Dialog) {
        TFraBFOriginal* quelle = Dialog.FraBFOriginal();
        quelle->PCBildQuelle->setCurrentIndex(2);
        // A failed assertion here leaves only the handler, not the test.
        ASSERT_TRUE(quelle->BtnRFXDatei->isEnabled());
        WhenModal<TDlgBilderGalerie>([&themen](TDlgBilderGalerie& Galerie) {
            for (int i = 0; i < Galerie.LBThemen->count(); ++i)
                themen << Galerie.LBThemen->item(i)->text();
            Galerie.LBThemen->setCurrentRow(0);
            for (void* item : Galerie.PVBilder->Items())
                if (static_cast<TBildInfo*>(item)->Name() == QStringLiteral("RFX000123"))
                    Galerie.PVBilder->SetSelectedItem(item);
            Galerie.BtnOK->click();
        });
        quelle->BtnRFXDatei->click();
        name = quelle->TxtBQRFXName->text();
        thema = quelle->TxtBQRFXThema->text();
        Dialog.BtnUebernehmen->click();
    });
    Form->PMBildEigenschaften->trigger();
    // Exactly one online message is expected on the way to the gallery.
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Bild auswählen ...")}) << "\"Weiter\"";
    // Each theme is listed with its picture count; row 0 is the theme chosen.
    EXPECT_EQ(themen, QStringList({QStringLiteral("Tiere (3)"), QStringLiteral("Zoo (1)")}));
    EXPECT_EQ(name, QStringLiteral("RFX000123"));
    EXPECT_EQ(thema, QStringLiteral("Tiere"));
    const TBF_OriginalBild& stufe = feld->BildInfos().OriginalBild();
    EXPECT_EQ(stufe.BildQuelle(), bqRFX);
    EXPECT_EQ(stufe.Pfad(), QStringLiteral("Tiere"));
    EXPECT_EQ(stufe.Datei(), QStringLiteral("RFX000123"));
    ASSERT_NE(stufe.MemImage(), nullptr);
    // The object keeps the bytes the server sent, not just a reference to them.
    EXPECT_EQ(stufe.MemImage()->Bytes(), Galerie.Themen[1].Bilder[0].Datei);

    AktLayoutName = QStringLiteral("Galerie");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Galerie");
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    // Neither the server nor a file of the picture's name is there to read.
    Server.reset();
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    const TFeldBasis* gelesen = GetFelder()->Items(GetFelder()->Count() - 1);
    ASSERT_EQ(gelesen->FeldType(), ftBild);
    const TBF_OriginalBild& gelesenStufe = static_cast<const TFeldBild*>(gelesen)->BildInfos().OriginalBild();
    EXPECT_EQ(gelesenStufe.BildQuelle(), bqRFX);
    EXPECT_EQ(gelesenStufe.Pfad() + gelesenStufe.Datei(), QStringLiteral("TiereRFX000123"));
    // The expected colour at the object's centre shows the picture was painted from the file.
    EXPECT_EQ(Probe(1750, 1000), QColor(255, 0, 0));
    QFile::remove(datei);
}

}  // namespace
