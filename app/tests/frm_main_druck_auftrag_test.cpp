/*
 * Tests the online print order from the main form against a local HTTP test server. The fixture's
 * server serves a price list, acknowledges uploads with the received part's size and answers every
 * other command with a scrambled "ZOK=" reply. It records every request so the tests can rebuild
 * what was sent. The hidden texts with the server address must be written before the base fixture
 * starts the form. The order dialog opens modally, so a zero-delay timer fills it in from inside
 * its event loop.
 */
#include "app/frm_main.h"
#include "app/frm_main_druck.h"
#include "app/tests/frm_main_fixture.h"
#include "calendar/layout_kalender.h"
#include "controls/prompt_editing.h"
#include "output/online/druck_auftrag_dlg.h"
#include "output/online/online_meldungen.h"
#include "output/online/texture_download_dlg.h"
#include "platform/vcl/modal_result.h"
#include "platform/vcl/streams.h"
#include "testing/online_test_protocol.h"
#include "testing/test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>

using namespace zk::testing;

namespace {

// Every price 1,00 but the A4 calendar and page.
QByteArray Preisliste()
{
    // Two A4 entries get their own prices. Then A4 and A3 each get GI, GA, VI-A to VI-E and VA-A1
    // to VA-G2 at 1,00, and A3 also gets 13 and ZS. That makes 2 + 21 + 23 = 46 CRLF-terminated
    // lines.
    QByteArray text = "A4-13=19,90\r\nA4-ZS=1,50\r\n";
    for (const QByteArray& format : {QByteArray("A4"), QByteArray("A3")}) {
        QList<QByteArray> keys{"GI", "GA"};
        if (format == "A3")
            keys += {"13", "ZS"};
        for (char k = 'A'; k <= 'E'; ++k)
            keys.append(QByteArray("VI-") + k);
        for (char k = 'A'; k <= 'G'; ++k)
            for (char z = '1'; z <= '2'; ++z)
                keys.append(QByteArray("VA-") + k + z);
        for (const QByteArray& key : keys)
            text += format + '-' + key + "=1,00\r\n";
    }
    return text;
}

struct FrmMainDruckAuftragTest : FrmMainTest {
    std::unique_ptr<THttpTestServer> Server;
    QStringList Meldungen;

    void SetUp() override
    {
        // The upload reply is the byte count of the multipart file part. Every request that is
        // neither the price list nor an upload is answered with its own command behind "ZOK=".
        Server = std::make_unique<THttpTestServer>([](const THttpRequest& Request) {
            if (Request.Target == "/preise.txt")
                return THttpResponse{200, Preisliste()};
            if (Request.Target == "/hochlad.php")
                return THttpResponse{200, QByteArray::number(MultipartFile(Request.Body).size())};
            return THttpResponse{200, ScrambleAnswer("ZOK=" + CommandOf(Request), 77)};
        });
        QDir().mkpath(GetUserDataFolder());
        // The online units read their addresses when they start.
        ASSERT_TRUE(WriteOnlineHiddenTexts(GetUserDataFolder(), Server->Url(),
                                           "DruckServiceName=Druckservice\nDruckServiceStrasse=Weg 1\n"
                                           "DruckServiceOrt=12345 Ort\n"));
        FrmMainTest::SetUp();
        // Installed after the base SetUp, so only messages from the tests land in Meldungen. Each
        // message is answered with 1.
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Meldungen.append(Dialog.Title);
            return 1;
        };
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before the form is torn down. The
        // server goes last because the base teardown may still send requests.
        OnOnlineMeldung = nullptr;
        FrmMainTest::TearDown();
        QFile::remove(GetUserDataFolder() + QStringLiteral("hidden_texts.ini"));
        Server.reset();
    }
};

TEST_F(FrmMainDruckAuftragTest, OrderFromTheFileMenuUploadsThePrintFileAndSendsTheOrder)
{
    auto form = Starte();
    ASSERT_TRUE(form->AcDateiKalDruck);
    // Hidden, as the form has it; Qt greys out what it hides, and the
    // command runs all the same.
    EXPECT_FALSE(form->AcDateiKalDruck->isVisible());
    EXPECT_TRUE(AusgabeHooks().DruckAuftrag);
    const TLayoutKalender* kalender = form->LayoutKalender();
    ASSERT_TRUE(kalender);
    ASSERT_EQ(kalender->KalenderFormat(), kfDIN_A4_Querformat);
    ASSERT_EQ(kalender->ZeitraumMonate(), 12);
    ASSERT_TRUE(kalender->HatTitelseite() && kalender->HatSonderseite());

    QString ePreis;
    bool gezeigt = false;
    // The command blocks in the dialog's modal loop, so this callback runs inside that loop and
    // finds the dialog as the active modal widget.
    QTimer::singleShot(0, zk::testing::TestContext(), [&] {
        auto* d = qobject_cast<TDlgDruckAuftrag*>(QApplication::activeModalWidget());
        if (!d)
            return;
        gezeigt = true;
        ePreis = d->TxtEPreis->text();
        d->RBHerr->setChecked(true);
        d->EdtVName->setText(QStringLiteral("Hans"));
        d->EdtNName->setText(QStringLiteral("Muster"));
        d->EdtStrasse->setText(QStringLiteral("Weg 2"));
        d->EdtPLZ->setText(QStringLiteral("54321"));
        d->EdtOrt->setText(QStringLiteral("Bonn"));
        d->EdtEMail->setText(QStringLiteral("hans@example.org"));
        d->CBSGBOK->setChecked(true);
        // The zone is computed after the address is filled in. If the order button is still
        // disabled, the dialog is cancelled so that trigger() returns and the assertions report
        // the failure.
        d->ZoneBerechnen();
        if (d->BtnAuftrag->isEnabled())
            d->BtnAuftrag->click();
        if (d->isVisible())
            d->SetModalResult(mrCancel);
    });
    form->AcDateiKalDruck->trigger();
    ASSERT_TRUE(gezeigt);
    // The unit price is the A4-13 entry plus the A4-ZS entry: 19,90 + 1,50 = 21,40, formatted with
    // the test locale and followed by " €".
    EXPECT_EQ(ePreis, QLocale().toString(19.90 + 1.50, 'f', 2) + QStringLiteral(" €"));
    EXPECT_EQ(Meldungen, (QStringList{QStringLiteral("Auftrag erteilen ..."), QStringLiteral("Auftrag erteilen ...")}));

    TMemoryStream druckDatei;
    // Generating the print file again must give the same bytes as the uploaded parts joined in
    // request order, so the file is sent in sequence and is built deterministically.
    form->DruckDateiErzeugen(druckDatei);
    QByteArray joined;
    std::vector<THttpRequest> auftraege;
    for (const THttpRequest& r : Server->Requests()) {
        if (r.Target == "/hochlad.php")
            joined += MultipartFile(r.Body);
        else if (r.Target == "/auftrag.php")
            auftraege.push_back(r);
    }
    EXPECT_EQ(joined, druckDatei.Bytes());
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0].Method, QByteArray("POST"));
    const auto params = QueryParams(auftraege[0].Body);
    // The order is posted as 25 form fields. ANREDE comes from the radio button chosen, and SEITEN
    // is 12 months plus the title page plus the special page, 14 in all.
    ASSERT_EQ(params.size(), 25u);
    EXPECT_EQ(params[4], std::make_pair(QStringLiteral("ANREDE"), QStringLiteral("H")));
    EXPECT_EQ(params[17], std::make_pair(QStringLiteral("SEITEN"), QStringLiteral("14")));
    EXPECT_EQ(params[24], std::make_pair(QStringLiteral("ZUSATZFLD"), QStringLiteral("-")));
}

TEST_F(FrmMainDruckAuftragTest, WithoutHiddenTextsNothingIsSent)
{
    // Rewriting the hidden texts with an empty address before the start leaves the online units
    // without a server.
    ASSERT_TRUE(WriteOnlineHiddenTexts(GetUserDataFolder(), QString()));
    auto form = Starte();
    // The package check of the start asked the fixture's server; only what
    // the order sends counts here.
    DoneTextureCheck();
    Server->ClearRequests();
    form->AcDateiKalDruck->trigger();
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Kein Server")});
    for (const THttpRequest& r : Server->Requests())
        ADD_FAILURE() << "sent " << r.Target.toStdString();
}

}  // namespace

TEST_F(FrmMainTest, ThePrintOrderIsOpenForFlipCalendarsInA3AndA4Only)
{
    int auftraege = 0;
    // Replaces the real order hook with a counter, so an enabled action only adds one to the count
    // and contacts no server.
    AusgabeHooks().DruckAuftrag = [&auftraege](TLayoutKalender&, const QString&, QWidget*) { ++auftraege; };
    auto form = Starte();
    TLayoutKalender& kalender = *form->LayoutKalender();
    struct TFall {
        TKalenderArt Art;
        TKalenderFormat Format;
        bool Offen;
    };
    const std::vector<TFall> faelle = {
        {kaKlappKalender, kfDIN_A4_Querformat, true},  {kaKlappKalender, kfDIN_A4_Hochformat, true},
        {kaKlappKalender, kfDIN_A3_Querformat, true},  {kaKlappKalender, kfDIN_A3_Hochformat, true},
        {kaKlappKalender, kfDIN_A5_Hochformat, false}, {kaKlappKalender, kfDIN_A2_Querformat, false},
        {kaHeftKalender, kfDIN_A4_Hochformat, false},  {kaBuchKalender, kfDIN_A4_Querformat, false},
    };
    for (const TFall& fall : faelle) {
        kalender.SetKalenderArt(fall.Art);
        kalender.SetFormat(fall.Format, -1);
        form->UpdateLayout();
        // The action stays hidden as on the form; a disabled one ignores
        // even its trigger.
        const int vorher = auftraege;
        form->AcDateiKalDruck->trigger();
        // UpdateLayout re-evaluates the action for each kind and format. Only flip calendars in A3
        // or A4, in either orientation, may reach the hook.
        EXPECT_EQ(auftraege - vorher, fall.Offen ? 1 : 0) << int(fall.Art) << ' ' << int(fall.Format);
    }
    AusgabeHooks().DruckAuftrag = nullptr;
}
