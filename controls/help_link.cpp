/*
 * Connects help requests to a document opened by the desktop. Topic, context and keyword requests
 * each record their request text, then open the same installed document. When none is installed,
 * they show an information dialog and fail. InitHelpLink creates the viewer, registers it as the
 * application's help-context handler and installs an F1 filter on the application; DoneHelpLink
 * undoes these in reverse order. URL opening can be replaced through SetHelpUrlOpener.
 */
#include "controls/help_link.h"

#include "base/basics_folders.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "platform/win/known_folders.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>

#include <memory>

namespace {

THelpUrlOpener& UrlOpener()
{
    // A function-local static, so the opener exists on first use; it stays empty until
    // SetHelpUrlOpener is called.
    static THelpUrlOpener opener;
    return opener;
}

bool OpenUrl(const QUrl& Url)
{
    // An empty opener falls back to QDesktopServices.
    if (UrlOpener())
        return UrlOpener()(Url);
    return QDesktopServices::openUrl(Url);
}

void ShowNoHelp()
{
    TExtDialog dialog;
    dialog.DialogType = mtInformation;
    dialog.Info.Add(QStringLiteral("Es ist keine Hilfe installiert."));
    dialog.Execute();
}

// F1 asks for the help context of the focused widget or its parents.
class THelpKeyFilter : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // An application filter sees each delivery of the press, including to parent widgets;
        // comparing against the focus widget answers F1 once.
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F1 &&
            Watched == QApplication::focusWidget()) {
            // A context of 0 means none found; the key then goes on as usual.
            if (const int32_t context = FindHelpContext(QApplication::focusWidget())) {
                HelpContext(context);
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }
};

std::unique_ptr<THTMLHelpViewer> Viewer;
std::unique_ptr<THelpKeyFilter> KeyFilter;

}  // namespace

QString HelpTopicPath(const QString& File, const QString& Topic)
{
    QString path = File.trimmed() + QStringLiteral("::/") + Topic.trimmed();
    // The suffix compare is case-sensitive: "x.wvd" with topic "intro" gives "x.wvd::/intro.htm",
    // but a topic "a.HTM" still gets ".htm" appended.
    if (QFileInfo(path).suffix() != QStringLiteral("htm"))
        path += QStringLiteral(".htm");
    return path;
}

void SetHelpUrlOpener(THelpUrlOpener Opener) { UrlOpener() = std::move(Opener); }

QString InstalledHelpDocument(const QString& HelpFileName)
{
    const QString base = QFileInfo(HelpFileName).completeBaseName();
    // A name without a base name finds no document.
    if (base.isEmpty())
        return QString();
    // ".html" is tried before ".pdf".
    for (const char* extension : {".html", ".pdf"}) {
        const QString document = InstalledDataPath() + u'/' + base + QLatin1String(extension);
        if (QFileInfo(document).isFile())
            return document;
    }
    return QString();
}

QString THTMLHelpViewer::HelpFile(const QString& Name)
{
    if (!Name.isEmpty())
        return Name;
    const QString file = ::HelpFile();
    return file.isEmpty() ? ExeBaseName + QStringLiteral(".wvd") : file;
}

bool THTMLHelpViewer::Open(const QString& File)
{
    const QString document = InstalledHelpDocument(HelpFile(File));
    if (document.isEmpty()) {
        ShowNoHelp();
        return false;
    }
    return OpenUrl(QUrl::fromLocalFile(document));
}

bool THTMLHelpViewer::ShowTopic(const QString& File, const QString& Topic)
{
    // Recorded before opening, so LastRequest holds it even when no document is found.
    FLastRequest = HelpTopicPath(HelpFile(File), Topic);
    return Open(File);
}

bool THTMLHelpViewer::ShowContext(const QString& File, int32_t ContextID)
{
    FLastRequest = QString::number(ContextID);
    return Open(File);
}

bool THTMLHelpViewer::ShowKeyword(const QString& File, const QString& Keyword)
{
    FLastRequest = Keyword;
    return Open(File);
}

bool THTMLHelpViewer::ShowTableOfContents()
{
    FLastRequest.clear();
    return Open(QString());
}

void InitHelpLink()
{
    Viewer = std::make_unique<THTMLHelpViewer>();
    SetHelpViewer([](int32_t Context) { return Viewer->ShowContext(QString(), Context); });
    KeyFilter = std::make_unique<THelpKeyFilter>();
    // Without an application object, no F1 filter is installed.
    if (qApp)
        qApp->installEventFilter(KeyFilter.get());
}

void DoneHelpLink()
{
    if (qApp && KeyFilter)
        qApp->removeEventFilter(KeyFilter.get());
    // The filter is removed before it is destroyed. The callback is cleared before Viewer is
    // reset, so no request can reach a deleted viewer.
    KeyFilter.reset();
    SetHelpViewer(nullptr);
    Viewer.reset();
}

THTMLHelpViewer* HelpViewer() { return Viewer.get(); }
