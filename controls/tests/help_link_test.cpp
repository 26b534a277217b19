/*
 * Tests the help link. Topic paths are built from a help file name and a topic, and help requests
 * are sent to an installed HTML document through a replaceable URL opener. The fixture points the
 * data folder at a temporary directory, sets the help file name, installs an opener that records
 * each URL, and reverses all of this in its destructor. Without a document a request shows a
 * message and fails. With one, every kind of request opens the same local file, and the viewer
 * remembers the last request.
 */
#include "controls/help_link.h"

#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(HelpLinkTest, TopicPaths)
{
    struct TCase {
        const char* File;
        const char* Topic;
        const char* Path;
    };
    // File and topic are trimmed, and ".htm" is added unless the topic already ends in lower-case
    // ".htm". So "a.html" and "a.HTM" both get it, and an empty topic gives "/.htm".
    const TCase cases[] = {
        {"x.wvd", " seite ", "x.wvd::/seite.htm"}, {"x.wvd", "a.htm", "x.wvd::/a.htm"},
        {"x.wvd", "a.html", "x.wvd::/a.html.htm"}, {"x.wvd", "a.HTM", "x.wvd::/a.HTM.htm"},
        {" y.wvd ", "", "y.wvd::/.htm"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HelpTopicPath(QString::fromLatin1(c.File), QString::fromLatin1(c.Topic)),
                  QString::fromLatin1(c.Path))
            << c.Topic;
}

// An installed data folder of our own, the help file "zeitkorb.wvd" and a
// recording URL opener.
struct THelpFixture : ::testing::Test {
    THelpFixture()
    {
        qputenv("ZEITKORB_DATA_DIR", Data.path().toUtf8());
        SetHelpFile(QStringLiteral("zeitkorb.wvd"));
        SetHelpUrlOpener([this](const QUrl& Url) {
            Opened << Url;
            return true;
        });
        // Runs after the data folder, the file name and the opener are set, since the link is set
        // up from them.
        InitHelpLink();
    }
    ~THelpFixture() override
    {
        DoneHelpLink();
        SetHelpUrlOpener(nullptr);
        SetHelpFile(QString());
        qunsetenv("ZEITKORB_DATA_DIR");
    }

    QTemporaryDir Data;
    QList<QUrl> Opened;
};

TEST_F(THelpFixture, WithoutADocumentTheMessageAndFalse)
{
    QString shown;
    // The zero timer runs inside the modal loop of the message, reads the message's title and
    // closes it, so HelpContext can return.
    QTimer::singleShot(0, zk::testing::TestContext(), [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown = w->windowTitle();
            w->close();
        }
    });
    // With no document in the data folder the request fails, after the message has been shown.
    EXPECT_FALSE(HelpContext(12));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(Opened.isEmpty());
    // The viewer still records the failed request as the context number in text form.
    EXPECT_EQ(HelpViewer()->LastRequest(), QStringLiteral("12"));
}

TEST_F(THelpFixture, TheInstalledDocumentOpensForEveryRequest)
{
    // An empty file is enough: the document only has to exist in the data folder, with the help
    // file's base name and the ending .html.
    QFile html(Data.filePath(QStringLiteral("zeitkorb.html")));
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.close();
    const QUrl expected = QUrl::fromLocalFile(Data.filePath(QStringLiteral("zeitkorb.html")));

    EXPECT_TRUE(HelpContext(7));
    EXPECT_TRUE(HelpViewer()->ShowTopic(QString(), QStringLiteral("kapitel")));
    EXPECT_EQ(HelpViewer()->LastRequest(), QStringLiteral("zeitkorb.wvd::/kapitel.htm"));
    // Keyword requests are answered by the same document.
    EXPECT_TRUE(HelpViewer()->ShowKeyword(QString(), QStringLiteral("Feiertage")));

    // A help button reaches it with its context.
    QWidget form;
    SetWidgetHelpContext(&form, 33);
    TImgButton button(&form);
    button.SetKind(bkHelp);
    // The help button takes its context from the form it sits on.
    button.Click();
    EXPECT_EQ(HelpViewer()->LastRequest(), QStringLiteral("33"));
    // The four requests were context 7, the topic, the keyword and the button, and each one opened
    // the same local file.
    ASSERT_EQ(Opened.size(), 4);
    for (const QUrl& url : Opened)
        EXPECT_EQ(url, expected);
}

}  // namespace
