#pragma once

// The link between the application's help requests (help contexts of
// widgets, F1, help buttons, topics and keywords) and the help viewer.
// The program's help is a document installed beside its data, named like
// the help file with ".html" or ".pdf" instead of ".wvd"; the desktop's
// viewer opens it. A topic, context or keyword inside that document
// cannot be addressed from outside, so every request opens the document.
// Without an installed document a request says "Es ist keine Hilfe
// installiert." and fails.

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

class QWidget;

// The request forms of the help file: a topic is the trimmed file joined
// by "::/" to the trimmed topic, with ".htm" appended unless the result
// ends exactly in ".htm".
QString HelpTopicPath(const QString& File, const QString& Topic);

// Opens a URL with the desktop's viewer; tests replace it.
using THelpUrlOpener = std::function<bool(const QUrl& Url)>;
void SetHelpUrlOpener(THelpUrlOpener Opener);

// The installed help document for the help file (its base name with
// ".html", else ".pdf", in the installed data folder); empty when none.
QString InstalledHelpDocument(const QString& HelpFileName);

class THTMLHelpViewer {
public:
    static QString GetViewerName() { return QStringLiteral("QdvCtrl"); }

    // Each opens the help document; false (after the message) when none
    // is installed.
    bool ShowTopic(const QString& File, const QString& Topic);
    bool ShowContext(const QString& File, int32_t ContextID);
    bool ShowKeyword(const QString& File, const QString& Keyword);
    bool ShowTableOfContents();
    // Name, or the application's help file when Name is empty.
    static QString HelpFile(const QString& Name);

    // The request of the last call: the topic path, the context number or
    // the keyword handed on.
    const QString& LastRequest() const { return FLastRequest; }

private:
    bool Open(const QString& File);

    QString FLastRequest;
};

// Registers the viewer for the application's help contexts and answers
// F1 with the help context of the focused widget or its nearest parent;
// DoneHelpLink takes both back.
void InitHelpLink();
void DoneHelpLink();
THTMLHelpViewer* HelpViewer();
