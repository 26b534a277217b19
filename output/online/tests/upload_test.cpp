/*
 * Tests the print-file upload dialog against a local server. Uploads to /hochlad.php are answered
 * with the byte count of the file part received, and other requests with a scrambled ZOK answer.
 * Online messages are recorded by title and answered from Antworten. The tests cover splitting
 * into parts of 1 MiB, an empty file, a wrong confirmation or server error, cancelling between
 * parts, and the shown rate and remaining time.
 */
#include "base/basics_text.h"
#include "controls/progress.h"
#include "output/online/client_stuff.h"
#include "output/online/http_upload_dlg.h"
#include "output/online/online_meldungen.h"
#include "output/online/tests/online_fixture.h"
#include "platform/vcl/clock.h"
#include "platform/vcl/modal_result.h"

#include <QLabel>
#include <QTimer>


class UploadTest : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        InitClientStuff();
        Handler = [this](const THttpRequest& Request) {
            if (Request.Target == "/hochlad.php")
                return THttpResponse{UploadStatus, QByteArray::number(MultipartFile(Request.Body).size() + Zugabe)};
            // Every other request gets "ZOK=" plus six characters taken from index 4 of its own
            // unscrambled query.
            return THttpResponse{200, ScrambleAnswer("ZOK=" + Unscramble(QueryOf(Request)).mid(4, 6), 3)};
        };
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Meldungen.append(Dialog.Title);
            // Takes the queued answers in order; once they run out, every further message is
            // answered Ok.
            return Antworten.isEmpty() ? mrOk : Antworten.takeFirst();
        };
    }
    void TearDown() override
    {
        OnOnlineMeldung = nullptr;
        DoneClientStuff();
        OnlineTest::TearDown();
    }
    std::vector<THttpRequest> Uploads() const
    {
        std::vector<THttpRequest> uploads;
        for (const THttpRequest& r : Server->Requests())
            if (r.Target == "/hochlad.php")
                uploads.push_back(r);
        return uploads;
    }
    // The names of the files whose removal was asked for.
    QStringList Geloescht() const
    {
        QStringList namen;
        for (const THttpRequest& r : Server->Requests())
            if (r.Target != "/hochlad.php") {
                const auto params = Params(QueryOf(r));
                // A removal request has ZKDELE as the value of its first parameter and the file
                // name as the value of its second.
                if (params.at(0).second == QLatin1String("ZKDELE"))
                    namen.append(params.at(1).second);
            }
        return namen;
    }

    int UploadStatus = 200;
    int Zugabe = 0;
    QStringList Meldungen;
    QList<int32_t> Antworten;
};

TEST_F(UploadTest, PrintFileGoesInPartsOfOneMebibyte)
{
    // 2.5 MiB gives two full parts of 1 MiB and one half part.
    QByteArray daten(5 * 512 * 1024, '\0');
    for (qsizetype i = 0; i < daten.size(); ++i)
        daten[i] = static_cast<char>(i * 7 + i / 4096);
    TMemoryStream stream;
    stream.WriteBytes(daten);
    TDlgHTTPUpload dialog;
    ASSERT_TRUE(dialog.Execute(stream, QStringLiteral("ABCD1234_Anna_Meier.zkp")));
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 3u);
    QByteArray joined;
    std::vector<qsizetype> sizes;
    for (const THttpRequest& r : uploads) {
        QByteArray name, field;
        const QByteArray teil = MultipartFile(r.Body, &name, &field);
        EXPECT_EQ(name, QByteArray("ABCD1234_Anna_Meier.zkp"));
        EXPECT_EQ(field, QByteArray("ZKFORM=zkdruk"));
        sizes.push_back(teil.size());
        joined += teil;
    }
    EXPECT_EQ(sizes, (std::vector<qsizetype>{1048576, 1048576, 524288}));
    EXPECT_EQ(joined, daten);
    EXPECT_TRUE(Meldungen.isEmpty());
    // The progress ends at the full size, and the dialog is hidden after a success.
    EXPECT_EQ(dialog.ProgressBar->Position(), daten.size());
    EXPECT_EQ(dialog.LbGesMenge->text(), ByteSizeText(daten.size()));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(UploadTest, EmptyFileSendsNothing)
{
    TMemoryStream leer;
    TDlgHTTPUpload dialog;
    // Zero bytes need no upload; this counts as success with no request at all.
    EXPECT_TRUE(dialog.Execute(leer, QStringLiteral("x.zkp")));
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(UploadTest, WrongConfirmationOrTransportErrorRemovesThePartialFile)
{
    // First comes a server that confirms one byte more than it got, then a server error. Each must
    // end with one error message and a removal request for the file.
    for (const auto& [status, zugabe] : {std::pair{200, 1}, std::pair{500, 0}}) {
        Server->ClearRequests();
        Meldungen.clear();
        UploadStatus = status;
        Zugabe = zugabe;
        TMemoryStream stream;
        stream.WriteBytes(QByteArray(1000, 'x'));
        TDlgHTTPUpload dialog;
        EXPECT_FALSE(dialog.Execute(stream, QStringLiteral("Teil.zkp"))) << status;
        EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Fehler beim Upload !")}) << status;
        EXPECT_EQ(Geloescht(), QStringList{QStringLiteral("Teil.zkp")}) << status;
    }
}

TEST_F(UploadTest, CancelAsksAfterEveryFurtherPart)
{
    TMemoryStream stream;
    stream.WriteBytes(QByteArray(3 * 1048576, 'z'));
    TDlgHTTPUpload dialog;
    // The first "Abbrechen?" is answered No, the second Yes.
    Antworten = {mrNo, mrYes};
    // The click is queued, so it lands once the dialog is running its upload.
    QTimer::singleShot(0, dialog.BtnAbbrechen, &QPushButton::click);
    EXPECT_FALSE(dialog.Execute(stream, QStringLiteral("Stop.zkp")));
    EXPECT_EQ(Meldungen, (QStringList{QStringLiteral("Abbrechen?"), QStringLiteral("Abbrechen?")}));
    // No lets a second part go, then Yes stops before the third, and the partial file is removed.
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Geloescht(), QStringList{QStringLiteral("Stop.zkp")});
}

TEST_F(UploadTest, RateShowsOnlyAfterTenSeconds)
{
    // Noon of a fixed day, given as days with a fraction; FixNow pins the clock the dialog reads.
    const TDateTime start = EncodeDate(2026, 3, 1) + 0.5;
    FixNow(start);
    TDlgHTTPUpload dialog;
    dialog.Vorbereiten(4 * 1048576);
    EXPECT_EQ(dialog.LbRestDauer->text(), QStringLiteral("Berechnung ..."));
    FixNow(start + 10.0 / 86400);
    dialog.UploadWork(1048576);
    EXPECT_EQ(dialog.LbUebertragen->text(), QStringLiteral("1,0 MB"));
    EXPECT_EQ(dialog.LbRestMenge->text(), QStringLiteral("3,0 MB"));
    // 3 MiB remain at 1 MiB per 10 s, so about 30 s; at ten seconds the rate is not shown yet.
    EXPECT_EQ(dialog.LbRestDauer->text(), QStringLiteral("ca. 00:00:30"));
    FixNow(start + 11.0 / 86400);
    dialog.UploadWork(2 * 1048576);
    // 2 MiB in 11 s is 2097152 / 11 ≈ 190650 B/s, and divided by 1024 that is about 186.2 KB/s.
    EXPECT_EQ(dialog.LbUebertragen->text(), QStringLiteral("2,0 MB (186,2 KB/s)"));
    // Sets the fixed clock back to 0 at the end.
    FixNow(0);
}
