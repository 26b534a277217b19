/*
 * Tests the print-order dialog TDlgDruckAuftrag: prices per format and page count, the input
 * filters of its fields, when the order button is enabled, server file names and order numbers,
 * and the upload and order requests. The fixture's Handler answers "/preise.txt" with Liste and
 * "/hochlad.php" with the byte count of the uploaded part. Every other request gets a scrambled
 * "ZOK=" reply that echoes its command, with status 500 when that command equals Abgelehnt.
 * OnOnlineMeldung records the title and text of each message and answers with the next queued
 * entry of Antworten, or mrOk once Antworten is empty.
 */
#include "calendar/layout_kalender.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "output/online/client_stuff.h"
#include "output/online/druck_auftrag_dlg.h"
#include "output/online/online_meldungen.h"
#include "output/online/tests/online_fixture.h"
#include "output/online/tests/preisliste.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/modal_result.h"
#include "platform/vcl/streams.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>


namespace {

// Types the text into the widget key by key, as a user would.
void Tippe(QWidget* Widget, const QString& Text)
{
    // Each character is sent as a key press that carries only text, so the field's input filters
    // see it as typed input. setText would bypass those filters.
    for (const QChar c : Text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Widget, &press);
    }
}

}  // namespace

class DruckAuftragTest : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        InitKalenderDruck();
        InitClientStuff();
        // The table below shows what these prices give: A4 with extra pages costs 19,90 + 1,50 and
        // A3 without them 29,90 − 2,50.
        Liste = Preisliste("19,90", "1,50", "29,90", "2,50");
        Handler = [this](const THttpRequest& Request) {
            if (Request.Target == "/preise.txt")
                return THttpResponse{200, Liste};
            if (Request.Target == "/hochlad.php")
                return THttpResponse{200, QByteArray::number(MultipartFile(Request.Body).size())};
            // The command is the six characters after the first four of the unscrambled query:
            // "CMD=ZKBEST" gives "ZKBEST".
            const QByteArray befehl = Unscramble(QueryOf(Request)).mid(4, 6);
            return THttpResponse{befehl == Abgelehnt ? 500 : 200, ScrambleAnswer("ZOK=" + befehl, 9)};
        };
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Meldungen.append(Dialog.Title);
            Texte.append(Dialog.Info.ToQStringList().join(u'\n'));
            return Antworten.isEmpty() ? mrOk : Antworten.takeFirst();
        };
    }
    void TearDown() override
    {
        // The callback is cleared first, so no later message reaches a fixture that is being torn
        // down.
        OnOnlineMeldung = nullptr;
        DoneClientStuff();
        DoneKalenderDruck();
        OnlineTest::TearDown();
    }
    TLayoutKalender& Kalender(TKalenderFormat Format, bool Extraseiten = true)
    {
        // Each call replaces the previous calendar, so an earlier reference is no longer valid.
        FKalender = std::make_unique<TLayoutKalender>(nullptr, Format);
        FKalender->SetKalenderArt(kaKlappKalender);
        FKalender->SetVerwTitelseite(Extraseiten);
        FKalender->SetVerwSonderseite(Extraseiten);
        return *FKalender;
    }
    std::unique_ptr<TDlgDruckAuftrag> Dialog(TKalenderFormat Format, bool Extraseiten = true)
    {
        // The price list must be loaded before the dialog is built. The dialog's print-file writer
        // puts Druckdatei into the stream.
        EXPECT_TRUE(DruckKosten()->Laden());
        return std::make_unique<TDlgDruckAuftrag>(Kalender(Format, Extraseiten), QStringLiteral("Mein Kalender"),
                                                  [this](TStream& S) { S.WriteBytes(Druckdatei); });
    }
    void Ausfuellen(TDlgDruckAuftrag& D)
    {
        D.RBFrau->setChecked(true);
        D.EdtVName->setText(QStringLiteral("Anna Maria"));
        D.EdtNName->setText(QStringLiteral("Meier"));
        D.EdtStrasse->setText(QStringLiteral("Hauptstraße 1"));
        D.EdtPLZ->setText(QStringLiteral("12345"));
        D.EdtOrt->setText(QStringLiteral("Köln"));
        D.EdtEMail->setText(QStringLiteral("anna@example.org"));
        D.CBSGBOK->setChecked(true);
        // The shipping zone is computed from the country field, which stays at its preset "D" (see
        // LAND=D below).
        D.ZoneBerechnen();
    }

    QByteArray Liste;
    QByteArray Abgelehnt;
    // 15 bytes repeated 5000 times gives 75,000 bytes. The order test joins every upload request
    // and compares the result with this.
    QByteArray Druckdatei = QByteArray("ZKP-Druckdatei ").repeated(5000);
    QStringList Meldungen;
    QStringList Texte;
    QList<int32_t> Antworten;
    std::unique_ptr<TLayoutKalender> FKalender;
};

TEST_F(DruckAuftragTest, PricesOfTheCalendarAsATable)
{
    struct Case {
        TKalenderFormat Format;
        bool Extraseiten;
        int Seiten;
        double EPreis;
        int MaxAuflage;
    };
    const Case cases[] = {
        {kfDIN_A4_Querformat, true, 14, 19.90 + 1.50, 150},
        {kfDIN_A3_Hochformat, false, 12, 29.90 - 2.50, 75},
    };
    for (const Case& c : cases) {
        auto d = Dialog(c.Format, c.Extraseiten);
        EXPECT_EQ(d->Seiten(), c.Seiten);
        EXPECT_NEAR(d->EPreis(), c.EPreis, 1e-5);
        EXPECT_EQ(d->IIAuflage->Max(), c.MaxAuflage);
        // The unit price is shown in the locale's format with two decimals and "€", for example
        // "21,40 €".
        EXPECT_EQ(d->TxtEPreis->text(), QStringLiteral("%1 €").arg(QLocale().toString(c.EPreis, 'f', 2)));
        d->ZoneBerechnen();
        EXPECT_EQ(d->VersandZone(), vzInland);
        EXPECT_GE(d->Versand(), 0);
        // The button stays off because no customer data has been entered yet.
        EXPECT_FALSE(d->BtnAuftrag->isEnabled());
    }
}

TEST_F(DruckAuftragTest, OtherFormatsAndMissingServiceGetAMessageAndNoDialog)
{
    // A5 is not offered: the user gets a "Hinweis:" message and no dialog. Without hidden texts
    // there is a message and no request at all.
    TDlgDruckAuftrag::Execute(Kalender(kfDIN_A5_Hochformat), QString(), [](TStream&) {});
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Hinweis:")});
    HiddenTexts(false);
    TDlgDruckAuftrag::Execute(Kalender(kfDIN_A4_Querformat), QString(), [](TStream&) {});
    EXPECT_EQ(Meldungen.size(), 2);
    EXPECT_EQ(Texte.last(), QStringLiteral("Für diese Funktion ist kein Server eingerichtet."));
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(DruckAuftragTest, NoPriceListNoDialog)
{
    // A price list without the entries this calendar needs counts as no connection.
    Liste = "A4-13=1,00";
    TDlgDruckAuftrag::Execute(Kalender(kfDIN_A4_Querformat), QString(), [](TStream&) {});
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Keine Internet-Verbindung ...")});
}

TEST_F(DruckAuftragTest, CountryFieldTakesLettersInUpperCase)
{
    auto d = Dialog(kfDIN_A4_Querformat);
    Ausfuellen(*d);
    EXPECT_TRUE(d->BtnAuftrag->isEnabled());
    d->EdtLand->clear();
    // The country field keeps only letters and turns them to upper case: "c1h-x" becomes "CHX".
    // "CH" falls in zone 2. An unknown code is quoted in a message, turns the button off and
    // clears the shipping cost.
    Tippe(d->EdtLand, QStringLiteral("c1h-x"));
    EXPECT_EQ(d->EdtLand->text(), QStringLiteral("CHX"));
    d->EdtLand->clear();
    Tippe(d->EdtLand, QStringLiteral("ch"));
    d->ZoneBerechnen();
    EXPECT_EQ(d->VersandZone(), vzZone2);
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_TRUE(d->BtnAuftrag->isEnabled());

    d->EdtLand->setText(QStringLiteral("XY"));
    d->ZoneBerechnen();
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Hinweis:")});
    EXPECT_TRUE(Texte.last().contains(QStringLiteral("(\"XY\")")));
    EXPECT_FALSE(d->BtnAuftrag->isEnabled());
    EXPECT_TRUE(d->TxtVKosten->text().isEmpty());

    d->EdtPLZ->clear();
    // The postcode takes digits only, at most five: "12a34567" becomes "12345". The name field
    // drops "/", ":" and "*".
    Tippe(d->EdtPLZ, QStringLiteral("12a34567"));
    EXPECT_EQ(d->EdtPLZ->text(), QStringLiteral("12345"));
    Tippe(d->EdtVName, QStringLiteral("/x:y*"));
    EXPECT_EQ(d->EdtVName->text(), QStringLiteral("Anna Mariaxy"));
}

TEST_F(DruckAuftragTest, EnablingFollowsPayPalAndShippingWeight)
{
    auto d = Dialog(kfDIN_A4_Querformat);
    Ausfuellen(*d);
    d->RBAnfordern->setChecked(true);
    EXPECT_TRUE(d->PnAnforndern->isEnabled());
    d->EdtPayPalKonto->setText(QStringLiteral("a@b"));
    d->AuftragPruefen();
    EXPECT_FALSE(d->BtnAuftrag->isEnabled());
    d->EdtPayPalKonto->setText(QStringLiteral("a@b.de"));
    d->AuftragPruefen();
    EXPECT_TRUE(d->BtnAuftrag->isEnabled());
    d->RBUeberwBank->setChecked(true);
    EXPECT_FALSE(d->PnAnforndern->isEnabled());

    // At 150 copies Versand() is below zero and the total stays blank, though Betrag still holds
    // 150 × 21,40, and the order button turns off.
    d->IIAuflage->SetValue(150);
    d->PreiseBerechnen();
    d->AuftragPruefen();
    EXPECT_LT(d->Versand(), 0);
    EXPECT_TRUE(d->TxtBetrag->text().isEmpty());
    EXPECT_NEAR(d->Betrag(), 150 * (19.90 + 1.50), 1e-3);
    EXPECT_FALSE(d->BtnAuftrag->isEnabled());
}

TEST(DruckAuftragNamenTest, ServerFileNamesKeepOnlySafeCharacters)
{
    EXPECT_EQ(ServerDateiName(QStringLiteral("ABCD1234"), QStringLiteral("Anna Maria"), QStringLiteral("Meier")),
              QStringLiteral("ABCD1234_Anna_Maria_Meier.zkp"));
    EXPECT_EQ(ServerDateiName(QStringLiteral("ABCD1234"), QStringLiteral("../x"), QStringLiteral("Meier")),
              QStringLiteral("ABCD1234____x_Meier.zkp"));
    EXPECT_EQ(ServerDateiName(QStringLiteral("N"), QStringLiteral("Jörg"), QStringLiteral("a\\b")),
              QStringLiteral("N_J_rg_a_b.zkp"));
    const QString nr = NeueAuftragsNr();
    EXPECT_EQ(nr.size(), 8);
    for (const QChar c : nr)
        EXPECT_TRUE(QStringLiteral("ABCDEFGHJKLMNOPQRSTUVXWYZ123456789").contains(c)) << nr.toStdString();
    EXPECT_FALSE(GueltigeEMail(QStringLiteral("a.b@c")));
    EXPECT_TRUE(GueltigeEMail(QStringLiteral("a@b.c")));
}

TEST_F(DruckAuftragTest, OrderUploadsThePrintFileAndPostsTheParametersInOrder)
{
    auto d = Dialog(kfDIN_A4_Querformat);
    Ausfuellen(*d);
    d->IIAuflage->SetValue(2);
    d->PreiseBerechnen();
    // Cleared so that only the order's own requests are counted, not the earlier price-list load.
    Server->ClearRequests();
    // The 1 answers the confirmation question. The second message is the report that the order
    // went out.
    Antworten = {1};
    d->BtnAuftragClick();
    EXPECT_EQ(Meldungen, (QStringList{QStringLiteral("Auftrag erteilen ..."), QStringLiteral("Auftrag erteilen ...")}));
    EXPECT_TRUE(Texte.last().contains(QStringLiteral("anna@example.org")));
    EXPECT_TRUE(Texte.last().contains(QStringLiteral("Der Druckauftrag wird erst nach Eingang der Zahlung ausgeführt.")));
    EXPECT_EQ(d->ModalResult(), mrOk);

    QByteArray joined;
    std::vector<THttpRequest> posts;
    QByteArray name;
    for (const THttpRequest& r : Server->Requests()) {
        if (r.Target == "/hochlad.php")
            joined += MultipartFile(r.Body, &name);
        else
            posts.push_back(r);
    }
    EXPECT_EQ(joined, Druckdatei);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Method, QByteArray("POST"));
    EXPECT_EQ(posts[0].Target, QByteArray("/auftrag.php"));
    const auto params = Params(posts[0].Body);
    // The order is one POST with 25 parameters in a fixed order. EPREIS 21,40 is 19,90 + 1,50 and
    // GPREIS 42,80 is 2 × 21,40.
    ASSERT_EQ(params.size(), 25u);
    // The order number is the third parameter, and the upload's file name starts with it.
    const QString nr = params[2].second;
    EXPECT_EQ(QString::fromLatin1(name), nr + QStringLiteral("_Anna_Maria_Meier.zkp"));
    const QStringList erwartet = {
        QStringLiteral("CMD=ZKBEST"), QStringLiteral("DATUM=") + DateToStr(Date()), QStringLiteral("AUFTRAGSNR=") + nr,
        QStringLiteral("KNDNR=0"), QStringLiteral("ANREDE=F"), QStringLiteral("TITEL="),
        QStringLiteral("VNAME=Anna Maria"), QStringLiteral("NNAME=Meier"), QStringLiteral("STRASSE=Hauptstraße 1"),
        QStringLiteral("LAND=D"), QStringLiteral("PLZ=12345"), QStringLiteral("ORT=Köln"),
        QStringLiteral("EMAIL=anna@example.org"), QStringLiteral("DATEINAME=") + QString::fromLatin1(name),
        QStringLiteral("LAYOUTNAME=Mein Kalender"), QStringLiteral("KALENDER=") + d->TxtKalender->text(),
        QStringLiteral("AUFLAGE=2"), QStringLiteral("SEITEN=14"), QStringLiteral("EPREIS=21,40"),
        QStringLiteral("GPREIS=42,80"), QStringLiteral("VERSAND=") + QLocale().toString(d->Versand(), 'f', 2),
        QStringLiteral("BETRAG=") + QLocale().toString(d->Betrag(), 'f', 2), QStringLiteral("ZAHLART=VK"),
        QStringLiteral("PAYPALKONTO="), QStringLiteral("ZUSATZFLD=-")};
    QStringList got;
    for (const auto& [n, v] : params)
        got.append(n + u'=' + v);
    EXPECT_EQ(got, erwartet);
}

TEST_F(DruckAuftragTest, FailedOrderRemovesTheUploadAndKeepsTheDialogOpen)
{
    auto d = Dialog(kfDIN_A4_Querformat);
    Ausfuellen(*d);
    // A status of 500 on ZKBEST makes the dialog report an error, send ZKDELE to remove the
    // uploaded file and stay open with mrNone.
    Abgelehnt = "ZKBEST";
    Antworten = {1};
    d->BtnAuftragClick();
    EXPECT_EQ(Meldungen, (QStringList{QStringLiteral("Auftrag erteilen ..."), QStringLiteral("Fehler beim Auftrag!")}));
    EXPECT_EQ(d->ModalResult(), mrNone);
    const auto params = Params(QueryOf(Server->Requests().back()));
    EXPECT_EQ(params.at(0).second, QStringLiteral("ZKDELE"));

    Meldungen.clear();
    d->EdtEMail->setText(QStringLiteral("keine-adresse"));
    d->BtnAuftragClick();
    // A bad address is refused before anything is asked or sent.
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Fehlende E-Mail-Adresse!")});
    Antworten = {2};
    d->EdtEMail->setText(QStringLiteral("a@b.de"));
    const size_t vorher = Server->Requests().size();
    d->BtnAuftragClick();
    // Answering the confirmation with 2 sends no request.
    EXPECT_EQ(Server->Requests().size(), vorher);
}
