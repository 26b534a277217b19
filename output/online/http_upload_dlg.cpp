/*
 * Runs the upload of a print file in a dialog that shows progress and can be cancelled. Execute
 * resets the counters through Vorbereiten, shows the form and hands over to Senden, which reads
 * the stream in parts of UploadPartSize and passes each to the print client. The client's write
 * progress reaches UploadWork, which updates the bar and labels and processes pending events.
 * FAbgebrochen is set by the button or by reject and is checked only after a part has been sent.
 * Fehler removes the file on the server and shows the error message.
 */
#include "output/online/http_upload_dlg.h"

#include "base/basics_text.h"
#include "controls/progress.h"
#include "output/online/client_stuff.h"
#include "output/online/online_meldungen.h"
#include "platform/vcl/date_text.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

TDlgHTTPUpload::TDlgHTTPUpload(QWidget* Parent) : TForm(Parent)
{
    setObjectName(QStringLiteral("DlgHTTPUpload"));
    setWindowTitle(QStringLiteral("Upload der Druckdatei ..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    ProgressBar = new TExtProgressBar(this);
    ProgressBar->setMinimumSize(360, 18);
    layout->addWidget(ProgressBar);
    auto* grid = new QGridLayout;
    // Puts the caption in column 0 and an empty value label in column 1 of the given row, and
    // returns the value label so the caller can fill it later.
    const auto zeile = [this, grid](int Row, const QString& Caption) {
        grid->addWidget(new QLabel(Caption, this), Row, 0);
        auto* wert = new QLabel(this);
        grid->addWidget(wert, Row, 1);
        return wert;
    };
    LbGesMenge = zeile(0, QStringLiteral("Gesamtmenge:"));
    LbRestMenge = zeile(1, QStringLiteral("Restmenge:"));
    LbRestDauer = zeile(2, QStringLiteral("Restdauer:"));
    LbUebertragen = zeile(3, QStringLiteral("Übertragen:"));
    layout->addLayout(grid);
    BtnAbbrechen = new TButton(this);
    BtnAbbrechen->setText(QStringLiteral("Abbrechen"));
    BtnAbbrechen->SetCancel(true);
    // Only sets the flag; the running part is not interrupted, and Senden asks its question once
    // that part is done.
    BtnAbbrechen->OnClick = [this](TObject*) { FAbgebrochen = true; };
    layout->addWidget(BtnAbbrechen, 0, Qt::AlignHCenter);

    MsgUploadFehler = NeueOnlineMeldung(
        this, QStringLiteral("Fehler beim Upload !"), mtError,
        {QStringLiteral("Beim Upload der Druckdatei ist ein Fehler aufgetreten."), QString(),
         QStringLiteral("Ohne vollständige Druckdatei kann der Druckauftrag"), QStringLiteral("nicht ausgeführt werden."),
         QString(), QStringLiteral("Versuchen Sie den Upload später erneut um den"),
         QStringLiteral("Bestellvorgang abzuschließen.")});
    DlgAbbrechen = NeueOnlineMeldung(this, QStringLiteral("Abbrechen?"), mtConfirmation,
                                     {QStringLiteral("Soll der Upload der Druckdatei und damit"),
                                      QStringLiteral("der Bestellvorgang abgebrochen werden?")},
                                     BtnSet({mbYes, mbNo}));
    DlgAbbrechen->SetBtnDefault(2);
}

TDlgHTTPUpload::~TDlgHTTPUpload() = default;

bool TDlgHTTPUpload::Hochladen(TStream& Stream, const QString& ServerFilename, QWidget* Parent)
{
    // The dialog lives on the stack, so it is destroyed as soon as the upload returns.
    TDlgHTTPUpload dialog(Parent);
    return dialog.Execute(Stream, ServerFilename);
}

// Overridden so that Escape does not hide the form in the middle of an upload; it counts as a
// request to cancel.
void TDlgHTTPUpload::reject() { FAbgebrochen = true; }

void TDlgHTTPUpload::Vorbereiten(int64_t Size)
{
    LbGesMenge->setText(ByteSizeText(Size));
    LbUebertragen->clear();
    LbRestMenge->setText(QStringLiteral("Berechnung ..."));
    LbRestDauer->setText(QStringLiteral("Berechnung ..."));
    // The bar takes int32 values, so its maximum and every position are clipped to INT32_MAX in
    // the same way.
    ProgressBar->SetMax(static_cast<int32_t>(std::min<int64_t>(Size, INT32_MAX)));
    FUploadStart = Now();
    FUploadSize = Size;
    FUploadSend = 0;
}

bool TDlgHTTPUpload::Execute(TStream& Stream, const QString& ServerFilename)
{
    Vorbereiten(Stream.Size());
    FAbgebrochen = false;
    // show() does not block, so Execute keeps control; input is handled only through processEvents
    // in UploadWork.
    setWindowModality(Qt::ApplicationModal);
    show();
    bool ok = false;
    try {
        ok = Senden(Stream, ServerFilename);
    } catch (const Exception&) {
        Fehler(ServerFilename);
    }
    hide();
    return ok;
}

void TDlgHTTPUpload::Fehler(const QString& ServerFilename)
{
    DruckClient()->DeleteUploadFile(ServerFilename);
    OnlineMeldung(*MsgUploadFehler);
}

bool TDlgHTTPUpload::Senden(TStream& Stream, const QString& ServerFilename)
{
    order::THTTPClient& client = *DruckClient();
    Stream.SetPosition(0);
    while (Stream.Position() < Stream.Size()) {
        // A stream of 2.5 MiB, for example, is sent as parts of 1 MiB, 1 MiB and 0.5 MiB, all
        // under the same server file name.
        const int64_t teil = std::min(UploadPartSize, Stream.Size() - Stream.Position());
        FPartStream.SetBytes(Stream.ReadBytes(teil));
        // Read progress is ignored. Count refers to the current part only, so UploadWork adds it
        // to FUploadSend.
        const auto fortschritt = [this](order::THTTPClient*, TWorkMode Mode, int64_t Count) {
            if (Mode == TWorkMode::wmWrite)
                UploadWork(Count);
        };
        if (!client.Upload(FPartStream, ServerFilename, fortschritt)) {
            Fehler(ServerFilename);
            return false;
        }
        // Advanced only after the part succeeded, so FUploadSend + Count stays the total amount
        // sent.
        FUploadSend += teil;
        // Answering No leaves the flag set, so the question comes again after the next part. Yes
        // removes the file on the server without an error message.
        if (FAbgebrochen && OnlineMeldung(*DlgAbbrechen) == mrYes) {
            client.DeleteUploadFile(ServerFilename);
            return false;
        }
    }
    // The last progress callback may not reach the full size, so the bar is set to the final total
    // here.
    ProgressBar->SetPosition(static_cast<int32_t>(std::min<int64_t>(FUploadSend, INT32_MAX)));
    return true;
}

void TDlgHTTPUpload::UploadWork(int64_t Count)
{
    const int64_t v = FUploadSend + Count;
    ProgressBar->SetPosition(static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)));
    LbRestMenge->setText(ByteSizeText(FUploadSize - v));
    const TDateTime t = Now() - FUploadStart;
    // TDateTime counts days, so multiplying by 86400 gives seconds; the 1e-6 keeps a value just
    // below a whole second from being floored one too low. A rate is shown only after 10 s. For
    // example, 20 MiB after 20 s shows "1 MiB/s".
    const int64_t s = static_cast<int64_t>(std::floor(t * 86400.0 + 1e-6));
    if (s > 10)
        LbUebertragen->setText(QStringLiteral("%1 (%2/s)").arg(ByteSizeText(v), ByteSizeText(v / s)));
    else
        LbUebertragen->setText(ByteSizeText(v));
    if (v > 0) {
        // Remaining time is the elapsed time times (total/sent − 1). For example, 25 % sent after
        // 60 s gives 60 × 3 = 180 s, formatted as "ca. 00:03:00".
        const TDateTime rest = t * (static_cast<double>(FUploadSize) / static_cast<double>(v) - 1);
        LbRestDauer->setText(QStringLiteral("ca. ") + FormatDateTime(QStringLiteral("hh:nn:ss"), rest));
    }
    // Keeps the cancel button and the repainting working while the upload blocks this thread.
    QCoreApplication::processEvents();
}
