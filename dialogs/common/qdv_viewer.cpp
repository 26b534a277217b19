/*
 * Looks for the installed help document once, at construction, and opens it on request through a
 * replaceable opener or the desktop shell. When the document is missing, FNoViewer stays set and
 * every show request returns false without trying to open anything.
 */
#include "dialogs/common/qdv_viewer.h"

#include "platform/win/known_folders.h"
#include "platform/win/shell.h"

#include <QDir>
#include <QFileInfo>

namespace {

THelpDocumentOpener& Opener()
{
    // Empty until SetHelpDocumentOpener is called, so by default StartViewer uses ShellOpen.
    static THelpDocumentOpener opener;
    return opener;
}

}  // namespace

std::unique_ptr<TQDV_Viewer> QDV_Viewer;

void SetHelpDocumentOpener(THelpDocumentOpener Opener_) { Opener() = std::move(Opener_); }

TQDV_Viewer::TQDV_Viewer(const QString& AppName)
{
    FindViewer();
    // The application name is kept only when the document was found.
    if (!FNoViewer)
        FAppName = AppName;
}

TQDV_Viewer::~TQDV_Viewer()
{
    if (!FNoViewer)
        Shutdown();
}

void TQDV_Viewer::FindViewer()
{
    FViewerPath = QDir(InstalledDataPath()).filePath(HelpDocumentName());
    FNoViewer = !QFileInfo(FViewerPath).isFile();
}

bool TQDV_Viewer::StartViewer()
{
    if (FNoViewer)
        return false;
    // A set opener replaces ShellOpen completely, and its result is passed back to the caller.
    return Opener() ? Opener()(FViewerPath) : ShellOpen(FViewerPath);
}

bool TQDV_Viewer::ShowHelp(uint16_t Command, intptr_t)
{
    if (FNoViewer)
        return false;
    // Only the context and command numbers open the document; HELP_QUIT and any other number give
    // false.
    if (Command == HELP_CONTEXT || Command == HELP_COMMAND)
        return StartViewer();
    return false;
}

bool TQDV_Viewer::ShowTopic(intptr_t)
{
    return StartViewer();
}

bool TQDV_Viewer::ShowKeyword(const QString&)
{
    return StartViewer();
}
