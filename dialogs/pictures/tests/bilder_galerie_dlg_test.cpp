/*
 * Drives the gallery choice end to end against a local HTTP test server that plays the gallery,
 * with the program's online messages answered by the fixture instead of a user. Each test calls
 * WaehleGalerieBild through Waehlen, can act on the modal gallery dialog once it shows, and then
 * checks the messages raised, the requests the server counted by kind, the loaded index and what
 * came back. The fixture points AppDataPath at a fresh directory and writes the hidden texts there
 * before the HTTP client starts. TearDown undoes each step in reverse order.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "base/basics_folders.h"
#include "base/zkw_options.h"
#include "controls/picture_view.h"
#include "dialogs/pictures/bilder_galerie_dlg.h"
#include "dialogs/pictures/bilder_galerie_vorschau_dlg.h"
#include "output/online/http_client_stuff.h"
#include "output/online/online_meldungen.h"
#include "output/online/tests/galerie_server.h"
#include "platform/vcl/streams.h"
#include "testing/online_test_protocol.h"
#include "testing/test_env.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

using namespace zk::testing;
using dialog_test::WhenModal;

namespace {

// The gallery on the local server, the program's client on it and the
// online messages answered in place of the user.
class BilderGalerieDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldAppData = AppDataPath;
        AppDataPath = MakeTestDir(QStringLiteral("galerie")) + u'/';
        // Every request is answered by the fixture's gallery model, so changing Galerie's fields
        // between calls changes the server's replies.
        Server = std::make_unique<THttpTestServer>([this](const THttpRequest& Request) { return Galerie.Antwort(Request); });
        // The hidden texts must be written before InitHTTPClientStuff, which Einrichten calls
        // last.
        Einrichten(true);
        InitZKWOptionen();
        // Each online message is recorded by title and joined info lines, its check box is set to
        // Ankreuzen and the button number Antwort is returned as the user's answer.
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Meldungen.append(Dialog.Title);
            Texte.append(Dialog.Info.ToQStringList().join(u'\n'));
            Dialog.CheckBoxChecked = Ankreuzen;
            return Antwort;
        };
    }
    void TearDown() override
    {
        OnOnlineMeldung = nullptr;
        // Torn down in the reverse order of SetUp: the server goes last and the path is restored
        // after it.
        DoneBilderGalerie();
        DoneZKWOptionen();
        DoneHTTPClientStuff();
        Server.reset();
        AppDataPath = FOldAppData;
    }
    // The hidden texts with or without the gallery's; the client reads them
    // when it starts.
    void Einrichten(bool MitGalerie)
    {
        // The client is stopped first because it reads the hidden texts only when it starts, so
        // rewritten texts take effect at the next InitHTTPClientStuff.
        DoneHTTPClientStuff();
        ASSERT_TRUE(WriteOnlineHiddenTexts(AppDataPath, Server->Url(),
                                           MitGalerie ? GalerieHiddenTexts(Server->Url()) : QByteArray()));
        InitHTTPClientStuff();
    }
    int Anzahl(TGalerieAnfrage Art) const { return TGalerieServer::Anzahl(*Server, Art); }
    // A call of the gallery; Act runs on the dialog when it shows.
    bool Waehlen(std::function<void(TDlgBilderGalerie&)> Act = nullptr, const QString& Thema = QString(),
                 const QString& Bild = QString())
    {
        // The handler is registered before the call because WaehleGalerieBild blocks in the
        // dialog's modal loop; without Act no handler is set, which suits calls that end before
        // any dialog shows.
        if (Act)
            WhenModal<TDlgBilderGalerie>(std::move(Act));
        // Theme and picture name are passed by reference and written back on a choice, so they are
        // kept in fields the tests read afterwards.
        FThema = Thema;
        FBildName = Bild;
        return WaehleGalerieBild(Stream, FThema, FBildName);
    }
    static void Abbrechen(TDlgBilderGalerie& Dialog) { Dialog.BtnCancel->click(); }
    static void WaehleThema(TDlgBilderGalerie& Dialog, int Zeile)
    {
        Dialog.LBThemen->setCurrentRow(Zeile);
        // The theme handler is called directly after the row is set, as a click would run it.
        Dialog.LBThemenClick();
    }
    static TBildInfo* Bild(TDlgBilderGalerie& Dialog, int Nr)
    {
        // The picture view holds untyped items; each is a TBildInfo matched by picture number, and
        // nullptr comes back when none matches.
        for (void* item : Dialog.PVBilder->Items())
            if (static_cast<TBildInfo*>(item)->BildNr() == Nr)
                return static_cast<TBildInfo*>(item);
        return nullptr;
    }
    static QStringList Themen(const TDlgBilderGalerie& Dialog)
    {
        QStringList texte;
        for (int i = 0; i < Dialog.LBThemen->count(); ++i)
            texte << Dialog.LBThemen->item(i)->text();
        return texte;
    }

    TGalerieServer Galerie;
    std::unique_ptr<THttpTestServer> Server;
    QStringList Meldungen;
    QStringList Texte;
    // Button number the message hook answers with: 1 goes on, 2 stops before any connection.
    int Antwort = 1;
    // Check box state the hook leaves in each message; ticked on the confirm question it turns
    // GalerieConfirm off.
    bool Ankreuzen = false;
    TMemoryStream Stream;
    QString FThema;
    QString FBildName;

private:
    QString FOldAppData;
};

TEST_F(BilderGalerieDlgTest, FirstCallAsksAndLoadsTheIndexTheSecondOnlyChecksTheConnection)
{
    QStringList gezeigt;
    // The first call asks the confirm question once, then shows the index's themes with their
    // picture counts.
    EXPECT_FALSE(Waehlen([&gezeigt](TDlgBilderGalerie& Dialog) {
        gezeigt = Themen(Dialog);
        Abbrechen(Dialog);
    }));
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Bild auswählen ...")});
    EXPECT_EQ(gezeigt, QStringList({QStringLiteral("Tiere (3)"), QStringLiteral("Zoo (1)")}));
    EXPECT_EQ(Anzahl(TGalerieAnfrage::Index), 1);
    EXPECT_EQ(Anzahl(TGalerieAnfrage::Abfrage), 1);

    // The second call reuses the loaded index: no question and no new index request, only one more
    // Abfrage, which the test name reads as a connection check.
    Meldungen.clear();
    EXPECT_FALSE(Waehlen(Abbrechen));
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_EQ(Anzahl(TGalerieAnfrage::Index), 1);
    EXPECT_EQ(Anzahl(TGalerieAnfrage::Abfrage), 2);
}

TEST_F(BilderGalerieDlgTest, TheQuestionDecidesAndItsTickTurnsItOff)
{
    // Answer 2 cancels at the question, so no request reaches the server and GalerieConfirm stays
    // on.
    Antwort = 2;
    EXPECT_FALSE(Waehlen());
    EXPECT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Server->Requests().empty()) << "\"Abbrechen\" connects to nothing";
    EXPECT_TRUE(Optionen()->GalerieConfirm());

    // Answer 1 with the box ticked goes on and turns GalerieConfirm off.
    Antwort = 1;
    Ankreuzen = true;
    EXPECT_FALSE(Waehlen(Abbrechen));
    EXPECT_FALSE(Optionen()->GalerieConfirm());

    // DoneBilderGalerie drops the loaded index, so the next call fetches it again (count 2) and,
    // with the option off, asks nothing.
    DoneBilderGalerie();
    Meldungen.clear();
    EXPECT_FALSE(Waehlen(Abbrechen));
    EXPECT_TRUE(Meldungen.isEmpty()) << "with \"GalerieConfirm\" off nothing is asked";
    EXPECT_EQ(Anzahl(TGalerieAnfrage::Index), 2);
}

TEST_F(BilderGalerieDlgTest, AnIndexThatFailsIsDroppedAndFetchedAgain)
{
    // The confirm question is off, so the only message recorded is the error.
    Optionen()->SetGalerieConfirm(false);
    const struct {
        const char* Fall;
        std::function<void(TGalerieServer&)> Server;
        const char* Titel;
        const char* Text;
    } faelle[] = {
        {"no index", [](TGalerieServer& S) { S.IndexFehlt = true; }, "Keine Verbindung!", "keine Verbindung"},
        {"wrong tag", [](TGalerieServer& S) { S.IndexTag = QStringLiteral("FALSCH!!"); }, "Fehler!", "Lesefehler"},
        {"version 2", [](TGalerieServer& S) { S.IndexVersion = 2; }, "Fehler!", "aktuellere Version"},
    };
    int index = 0;
    for (const auto& fall : faelle) {
        // Normal resets the server before each case sets up its one failure.
        Galerie.Normal();
        fall.Server(Galerie);
        Meldungen.clear();
        Texte.clear();
        // No Act is given because a failed index ends the call before the gallery dialog shows.
        EXPECT_FALSE(Waehlen()) << fall.Fall;
        EXPECT_EQ(Meldungen, QStringList{QString::fromUtf8(fall.Titel)}) << fall.Fall;
        EXPECT_TRUE(Texte.value(0).contains(QString::fromUtf8(fall.Text))) << fall.Fall;
        // The failed index is not kept, so each case's call counts one more index request.
        EXPECT_EQ(BilderInfos(), nullptr) << fall.Fall;
        EXPECT_EQ(Anzahl(TGalerieAnfrage::Index), ++index) << fall.Fall;
    }
    // After the failures a sound index is fetched on the next call and kept.
    Galerie.Normal();
    EXPECT_FALSE(Waehlen(Abbrechen));
    EXPECT_EQ(Anzahl(TGalerieAnfrage::Index), ++index) << "the next call fetches the index again";
    ASSERT_NE(BilderInfos(), nullptr);
}

TEST_F(BilderGalerieDlgTest, WithoutTheHiddenTextsNoServerIsAsked)
{
    // Without the gallery's hidden texts the call reports "Kein Server" before any request.
    Einrichten(false);
    EXPECT_FALSE(Waehlen());
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Kein Server")});
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(BilderGalerieDlgTest, ThePictureShownLargeIsLoadedWithoutASecondDownload)
{
    Optionen()->SetGalerieConfirm(false);
    QSize client;
    EXPECT_TRUE(Waehlen([this, &client](TDlgBilderGalerie& Dialog) {
        // Row 0 is the theme "Tiere", which holds picture 123.
        WaehleThema(Dialog, 0);
        Dialog.PVBilder->SetSelectedItem(Bild(Dialog, 123));
        EXPECT_TRUE(Dialog.BtnOK->isEnabled());
        EXPECT_EQ(Dialog.TxtAktuell->text(), QStringLiteral("400 x 300  (ca. 0,98 MB)"));
        // The preview is fitted into 80 % of the screen: 800 x 800 gives a 640 x 640 limit, and
        // 400 x 300 scaled by min(640/400, 640/300) = 1.6 becomes 640 x 480.
        WhenModal<TDlgBilderGalerieVorschau>([&client](TDlgBilderGalerieVorschau& Vorschau) {
            client = Vorschau.size();
            EXPECT_NE(Vorschau.Image(), nullptr);
            Vorschau.reject();
        });
        Dialog.BtnVorschau->click();
        // Opening the preview downloaded picture 123 once.
        EXPECT_EQ(Anzahl(TGalerieAnfrage::Bild), 1);
        Dialog.BtnOK->click();
    }));
    EXPECT_EQ(client, QSize(640, 480)) << "400 x 300 fitted into 80 % of the 800 x 800 screen";
    // OK takes the bytes already downloaded for the preview instead of fetching the picture again.
    EXPECT_EQ(Anzahl(TGalerieAnfrage::Bild), 1);
    // The stream holds the server's file of that picture, and theme and name come back in the
    // reference arguments.
    EXPECT_EQ(Stream.Bytes(), Galerie.Themen[1].Bilder[0].Datei);
    EXPECT_EQ(FThema, QStringLiteral("Tiere"));
    EXPECT_EQ(FBildName, QStringLiteral("RFX000123"));
}

TEST_F(BilderGalerieDlgTest, ReopeningSelectsTheFormerChoiceAndTheShownThemeStays)
{
    Optionen()->SetGalerieConfirm(false);
    // Entering with theme "Tiere" and picture RFX000123 preselects both and enables OK.
    EXPECT_FALSE(Waehlen(
        [this](TDlgBilderGalerie& Dialog) {
            EXPECT_EQ(Dialog.LBThemen->currentRow(), 0);
            ASSERT_NE(Dialog.AktBild(), nullptr);
            EXPECT_EQ(Dialog.AktBild()->Name(), QStringLiteral("RFX000123"));
            EXPECT_TRUE(Dialog.BtnOK->isEnabled());
            // The theme shown, clicked again: nothing is refilled.
            WaehleThema(Dialog, 0);
            EXPECT_EQ(Dialog.AktBild(), Bild(Dialog, 123));
            EXPECT_TRUE(Dialog.BtnOK->isEnabled());
            EXPECT_TRUE(Dialog.BtnVorschau->isEnabled());
            // Another theme clears the current picture and disables OK and the preview.
            WaehleThema(Dialog, 1);
            EXPECT_EQ(Dialog.AktBild(), nullptr);
            EXPECT_FALSE(Dialog.BtnOK->isEnabled());
            EXPECT_FALSE(Dialog.BtnVorschau->isEnabled());
            Abbrechen(Dialog);
        },
        QStringLiteral("Tiere"), QStringLiteral("RFX000123")));
    // An unknown theme selects no row and leaves the picture view empty, even with a known picture
    // name.
    EXPECT_FALSE(Waehlen(
        [](TDlgBilderGalerie& Dialog) {
            EXPECT_EQ(Dialog.LBThemen->currentRow(), -1);
            EXPECT_EQ(Dialog.PVBilder->Count(), 0);
            EXPECT_FALSE(Dialog.BtnOK->isEnabled());
            Abbrechen(Dialog);
        },
        QStringLiteral("Affen"), QStringLiteral("RFX000123")));
}

TEST_F(BilderGalerieDlgTest, FailedDownloadsKeepTheDialogOpen)
{
    Optionen()->SetGalerieConfirm(false);
    const struct {
        const char* Fall;
        std::function<void(TGalerieServer&)> Server;
        const char* Titel;
        const char* Text;
    } faelle[] = {
        {"10 bytes", [](TGalerieServer& S) { S.BildAntwort = "0123456789"; }, "Fehler beim Download!", "Error-Code: 1"},
        {"version 2", [](TGalerieServer& S) { S.ContainerVersion = 2; }, "Falsche Dateiversion!", "aktuellere Version"},
    };
    for (const auto& fall : faelle) {
        Galerie.Normal();
        fall.Server(Galerie);
        // Each case starts from dropped gallery state, so the index is fetched again from the
        // reset server.
        DoneBilderGalerie();
        Meldungen.clear();
        Texte.clear();
        bool offen = false;
        EXPECT_FALSE(Waehlen([this, &offen](TDlgBilderGalerie& Dialog) {
            WaehleThema(Dialog, 0);
            Dialog.PVBilder->SetSelectedItem(Bild(Dialog, 7));
            // A failed download on OK shows one message and leaves the dialog open for another
            // choice; the test then cancels it.
            Dialog.BtnOK->click();
            offen = Dialog.isVisible();
            Abbrechen(Dialog);
        })) << fall.Fall;
        EXPECT_TRUE(offen) << fall.Fall;
        EXPECT_EQ(Meldungen, QStringList{QString::fromUtf8(fall.Titel)}) << fall.Fall;
        EXPECT_TRUE(Texte.value(0).contains(QString::fromUtf8(fall.Text))) << fall.Fall;
    }
}

// The ground of a cell beside its corner and the middle of its picture area.
QRgb Grund(const QImage& Bild, const TRect& Zelle) { return Bild.pixel(Zelle.Left + 1, Zelle.Top + 1) & 0xFFFFFF; }
// The vertical middle leaves out the cell's bottom 20 pixels: a cell from Top 0 to Bottom 120 is
// sampled at y = 50. Both helpers mask off alpha.
QRgb Mitte(const QImage& Bild, const TRect& Zelle)
{
    return Bild.pixel((Zelle.Left + Zelle.Right) / 2, (Zelle.Top + Zelle.Bottom - 20) / 2) & 0xFFFFFF;
}

TEST_F(BilderGalerieDlgTest, TilesPaintAtOnceAndFillAsTheirPreviewsArrive)
{
    Optionen()->SetGalerieConfirm(false);
    // An extra theme of twenty small blue pictures, enough tiles for previews to be pending while
    // the view paints.
    TGalerieThema viele{QStringLiteral("Viele"), QStringLiteral("viele"), {}};
    for (int nr = 1; nr <= 20; ++nr)
        viele.Bilder.push_back({nr, 10, QStringLiteral("10 x 10"), {}, PngBild(40, 30, Qt::blue)});
    Galerie.Themen.push_back(viele);
    // Each preview reply is held back 1000 ms, so painting can be timed against it.
    Galerie.VorschauVerzoegerungMs = 1000;
    EXPECT_FALSE(Waehlen([this](TDlgBilderGalerie& Dialog) {
        // Row 1 holds the new theme, as the count of 20 confirms.
        WaehleThema(Dialog, 1);
        ASSERT_EQ(Dialog.PVBilder->Count(), 20);
        // Tile 1 is selected so the selected and unselected grounds can be compared.
        Dialog.PVBilder->SetSelectedItem(Dialog.PVBilder->Item(1));
        QElapsedTimer uhr;
        uhr.start();
        const QImage vorher = Dialog.PVBilder->grab().toImage();
        // A grab well under the 1000 ms delay shows that the view paints before any preview
        // arrives.
        EXPECT_LT(uhr.elapsed(), 500) << "painting waits for no preview";
        const TRect erste = Dialog.PVBilder->ItemRect(0);
        EXPECT_EQ(Grund(vorher, erste), 0xF8F8FFu);
        EXPECT_EQ(Grund(vorher, Dialog.PVBilder->ItemRect(1)), 0xFFE4E1u);
        EXPECT_EQ(Mitte(vorher, erste), 0xF8F8FFu) << "without its preview a tile shows only its text band";

        // Events are pumped until the first preview arrives, for at most ten seconds.
        while (!static_cast<TBildInfo*>(Dialog.PVBilder->Item(0))->VorschauDa() && uhr.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(Mitte(Dialog.PVBilder->grab().toImage(), erste), 0x0000FFu);
        // The last tile's preview is still missing when the first is shown, so the previews do not
        // all arrive together.
        EXPECT_FALSE(static_cast<TBildInfo*>(Dialog.PVBilder->Item(19))->VorschauDa());
        // The delay is dropped before cancelling, so the replies still outstanding come back at
        // once.
        Galerie.VorschauVerzoegerungMs = 0;
        Abbrechen(Dialog);
    }));
}

}  // namespace
