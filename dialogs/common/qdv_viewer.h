#pragma once

// The program's help link. The help is a document installed with the
// program's data ("Hilfe/index.html" in the installed data folder); the
// desktop opens it. Topics and keywords inside it cannot be addressed
// from outside, so every request opens the document at its start. There
// is no separate viewer process to find, address or close.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The help command numbers: a topic number, a keyword, closing the viewer.
inline constexpr uint16_t HELP_CONTEXT = 1;
inline constexpr uint16_t HELP_QUIT = 2;
inline constexpr uint16_t HELP_COMMAND = 258;

// Opens a file with the desktop's program for it; tests replace it (none
// restores the desktop's).
using THelpDocumentOpener = std::function<bool(const QString& FileName)>;
void SetHelpDocumentOpener(THelpDocumentOpener Opener);

class TQDV_Viewer {
public:
    explicit TQDV_Viewer(const QString& AppName);
    ~TQDV_Viewer();
    TQDV_Viewer(const TQDV_Viewer&) = delete;
    TQDV_Viewer& operator=(const TQDV_Viewer&) = delete;

    // The help document's path inside the installed data folder.
    static QString HelpDocumentName() { return QStringLiteral("Hilfe/index.html"); }

    // Commands 1 and 258 open the document; whether it opened. Data (the
    // topic number, or a QString* keyword) cannot be addressed.
    bool ShowHelp(uint16_t Command, intptr_t Data);
    bool ShowTopic(intptr_t TopicNr);
    bool ShowKeyword(const QString& Keyword);
    // No viewer process runs beside the program, so none is closed.
    bool ViewerRunning() const { return false; }
    void Shutdown() {}

    // The document looked for, and whether it is missing.
    const QString& ViewerPath() const { return FViewerPath; }
    bool NoViewer() const { return FNoViewer; }
    const QString& AppName() const { return FAppName; }

private:
    void FindViewer();
    bool StartViewer();

    QString FViewerPath;
    bool FNoViewer = true;
    QString FAppName;
};

// The program-wide instance the main form makes at start; freed at the end.
extern std::unique_ptr<TQDV_Viewer> QDV_Viewer;
