#pragma once

// The user's side of the update search: the offer of a new version with
// its release notes, the first-run question for the search interval and
// the update settings. The offer stores the installer in the download
// folder and, when asked, opens that folder; it never runs the file.

#include "controls/forms.h"
#include "platform/vcl/date_time.h"

#include <QDate>
#include <QTextBrowser>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class TExtDialog;
class TFormatLabel;
class TMyCheckBox;
class TMyRadioGroup;

// Opens a folder through the desktop; a test records the call instead.
extern std::function<bool(const QString& Folder)> OnDownloadOrdnerOeffnen;
// The folder chooser (Info, OldPath, CanCreate, NewPath): true when a
// folder was chosen, NewPath ending with a delimiter. Set at start-up;
// while empty the download folder's buttons are hidden.
extern std::function<bool(const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath)>
    OnDownloadVerzeichnis;

// A note browser that loads nothing: a note can neither reach the network
// nor show a local file.
class TNotesBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int Type, const QUrl& Name) override;
};

// The radio group of the search interval; item index + 1 is the interval.
TMyRadioGroup* NewIntervallGroup(QWidget* Parent);

class TDlgProgUpdate : public TForm {
    Q_OBJECT
public:
    explicit TDlgProgUpdate(QWidget* Parent = nullptr);
    ~TDlgProgUpdate() override;

    // True when the installer was stored and its folder opened. A version
    // that is not one digit, a point and two digits shows nothing.
    bool Execute(const QString& NewVersion);

    TNotesBrowser* WebBrowser1;
    TFormatLabel* FLbText;
    QLabel* TxtDownloadPath;
    TButton* BtnDownloadPath;
    TMyCheckBox* CBAutoSetup;
    TButton* BtnUpdate;
    TButton* BtnCancel;
    TButton* BtnHelp;
    std::unique_ptr<TExtDialog> MsgDownloadBeendet;

private:
    void ZeigeNotizen();
    void UpdateLaden();
    void VerzeichnisWaehlen();

    QString FNewVersion;
    int32_t FNewMajor = 0;
    int32_t FNewMinor = 0;
    int64_t FCountMax = 0;
};

class TDlgProgUpdateStart : public TForm {
    Q_OBJECT
public:
    explicit TDlgProgUpdateStart(QWidget* Parent = nullptr);

    // However the dialog closes, the chosen interval is stored.
    void Execute();

    TMyRadioGroup* RGIntervall;
    TButton* BtnOK;
};

// "Noch nie", "Heute", "Gestern" or the date in the short date format.
QString LetzteSucheText(TDateTime LetzteSuche, const QDate& Heute);

class TDlgProgUpdateEinst : public TForm {
    Q_OBJECT
public:
    explicit TDlgProgUpdateEinst(QWidget* Parent = nullptr);

    // "Übernehmen" stores interval and folder; "Verwerfen" nothing.
    void Execute(const QDate& Heute = QDate::currentDate());

    QLabel* TxtLastSearch;
    QLabel* TxtDownloadPath;
    TMyRadioGroup* RGIntervall;
    TButton* BtnDownloadPath;
    TButton* BtnUebernehmen;
    TButton* BtnCancel;
    TButton* BtnHelp;
};
