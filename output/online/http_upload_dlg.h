#pragma once

// The upload of the print file: parts of at most 1 MiB sent in order under
// one server file name, with the amount sent, the rest, the rate and the
// remaining time. While it shows, only "Abbrechen" takes input; pressing
// it asks after each further part whether to stop.

#include "controls/forms.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/streams.h"

#include <cstdint>
#include <memory>

class QLabel;
class TButton;
class TExtDialog;
class TExtProgressBar;
class TStream;

constexpr int64_t UploadPartSize = 1024 * 1024;

class TDlgHTTPUpload : public TForm {
    Q_OBJECT
public:
    explicit TDlgHTTPUpload(QWidget* Parent = nullptr);
    ~TDlgHTTPUpload() override;

    // Creates the form, uploads and frees it; true when every part arrived.
    static bool Hochladen(TStream& Stream, const QString& ServerFilename, QWidget* Parent = nullptr);

    // True when every part arrived. A failed part or transport error
    // removes the partial file and says "Fehler beim Upload !"; a cancelled
    // upload removes it silently.
    bool Execute(TStream& Stream, const QString& ServerFilename);

    // The start of an upload of Size bytes: labels, bar and clock.
    void Vorbereiten(int64_t Size);
    // Progress of the current part: Count of its bytes are sent.
    void UploadWork(int64_t Count);

    TExtProgressBar* ProgressBar;
    TButton* BtnAbbrechen;
    QLabel* LbGesMenge;
    QLabel* LbRestMenge;
    QLabel* LbRestDauer;
    QLabel* LbUebertragen;
    std::unique_ptr<TExtDialog> MsgUploadFehler;
    std::unique_ptr<TExtDialog> DlgAbbrechen;

protected:
    // Escape and the close box count as "Abbrechen"; the form stays.
    void reject() override;

private:
    bool Senden(TStream& Stream, const QString& ServerFilename);
    void Fehler(const QString& ServerFilename);

    TMemoryStream FPartStream;
    int64_t FUploadSize = 0;
    int64_t FUploadSend = 0;
    TDateTime FUploadStart = 0;
    // "Abbrechen" was pressed; the question comes after every further part.
    bool FAbgebrochen = false;
};
