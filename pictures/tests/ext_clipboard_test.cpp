/*
 * Tests the extended clipboard over the Qt clipboard: dropped file names, telling pictures and
 * metafiles apart by extension, finding bitmaps or metafiles, byte streams under registered
 * formats, and adding text or HTML beside existing content. The fixture starts the clipboard
 * wrapper and clears the system clipboard before each test, and clears it again before shutting
 * the wrapper down, so no test sees another's data. PutFiles places file URLs, and optionally an
 * image, as one QMimeData.
 */
#include "pictures/ext_clipboard.h"

#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/win/clipboard_formats.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace {

struct ExtClipboardTest : ::testing::Test {
    void SetUp() override
    {
        InitExtClipboard();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        DoneExtClipboard();
    }

    // Puts local file URLs (and an image) on the clipboard.
    static void PutFiles(const QStringList& Names, bool WithImage = false)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& name : Names)
            urls.append(QUrl::fromLocalFile(QStringLiteral("/bilder/") + name));
        data->setUrls(urls);
        if (WithImage)
            data->setImageData(QImage(4, 4, QImage::Format_ARGB32));
        // The clipboard takes ownership of the mime data, so the unique_ptr gives it up.
        QGuiApplication::clipboard()->setMimeData(data.release());
    }

    static QStringList Names(const TStringList& List)
    {
        QStringList names;
        for (int i = 0; i < List.Count(); ++i)
            names.append(List[i].section(QLatin1Char('/'), -1));
        return names;
    }
};

}  // namespace

TEST_F(ExtClipboardTest, FileNamesComeWithTheFirstOneLast)
{
    PutFiles({"a.png", "b.png", "c.png"});
    TStringList files;
    ExtClipboard().ReadDroppedFiles(files);
    // With several files, the first is expected at the end and the rest keep their order. A single
    // name comes back unchanged.
    EXPECT_EQ(Names(files), QStringList({"b.png", "c.png", "a.png"}));

    PutFiles({"only.bmp"});
    ExtClipboard().ReadDroppedFiles(files);
    EXPECT_EQ(Names(files), QStringList({"only.bmp"}));
}

TEST_F(ExtClipboardTest, OnlyWholePictureExtensionsCount)
{
    struct Case {
        const char* Name;
        bool Graphic;
        bool Meta;
    };
    // Only a complete extension counts, in any case. A dot that appears only in a folder part, as
    // in a.b/datei, gives no extension.
    const Case cases[] = {
        {"y.png", true, false},  {"Y.JPEG", true, false}, {"t.tif", true, false},  {"t.tiff", true, false},
        {"x.gif", false, false}, {"z.jp", false, false},  {"w.", false, false},    {"ohne", false, false},
        {"p.pn", false, false},  {"m.wmf", false, true},  {"m.EMF", false, true},  {"a.b/datei", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TExtClipboard::IsGraphicFile(QString::fromLatin1(c.Name)), c.Graphic) << c.Name;
        EXPECT_EQ(TExtClipboard::IsMetaFile(QString::fromLatin1(c.Name)), c.Meta) << c.Name;
    }

    PutFiles({"x.gif", "y.png"});
    TStringList files;
    // The gif name is dropped and only y.png is returned. GetMetaFiles finds nothing, returns
    // false and leaves the list empty.
    EXPECT_TRUE(ExtClipboard().GetGraphicFiles(files));
    EXPECT_EQ(Names(files), QStringList({"y.png"}));
    EXPECT_FALSE(ExtClipboard().GetMetaFiles(files));
    EXPECT_EQ(files.Count(), 0);

    PutFiles({"z.jp", "w."});
    int32_t count = -1;
    // Count is set to 0, not left at -1, when no picture is found.
    EXPECT_FALSE(ExtClipboard().HasGraphic(count));
    EXPECT_EQ(count, 0);
}

TEST_F(ExtClipboardTest, BitmapGoesBeforeFileNames)
{
    PutFiles({"a.png", "b.jpg"}, true);
    int32_t count = -1;
    // When an image is present it is preferred: HasGraphic is true with count 0, even though
    // picture file names are also on the clipboard.
    EXPECT_TRUE(ExtClipboard().HasGraphic(count));
    EXPECT_EQ(count, 0);

    PutFiles({"a.png", "m.emf", "b.jpg"});
    EXPECT_TRUE(ExtClipboard().HasGraphic(count));
    // Without an image the counts are those of the matching names: two picture files and one
    // metafile.
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(ExtClipboard().HasMetafile(count));
    EXPECT_EQ(count, 1);

    auto data = std::make_unique<QMimeData>();
    // Data under image/x-wmf counts as a metafile and is read back as CF_METAFILEPICT, but it is
    // not a graphic.
    data->setData(QStringLiteral("image/x-wmf"), QByteArray("wmf"));
    QGuiApplication::clipboard()->setMimeData(data.release());
    EXPECT_TRUE(ExtClipboard().HasMetafile(count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(ExtClipboard().HasGraphic());
    TMemoryStream stream;
    EXPECT_TRUE(ExtClipboard().GetMemoryStream(CF_METAFILEPICT, stream));
    EXPECT_EQ(stream.Bytes(), QByteArray("wmf"));
}

TEST_F(ExtClipboardTest, StreamsTravelUnderRegisteredFormats)
{
    const auto format = uint16_t(RegisterClipboardFormat(QStringLiteral("Test: Streams")));
    const auto other = uint16_t(RegisterClipboardFormat(QStringLiteral("Test: Other")));
    TMemoryStream stream;
    stream.WriteBytes(QByteArray("\x01\x02\x00\x03", 4));
    ExtClipboard().SetMemoryStream(format, stream);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("Test: Streams")));

    TMemoryStream read;
    // The stream is filled first to show that GetMemoryStream replaces its contents and rewinds it
    // to position 0.
    read.WriteBytes(QByteArray("old"));
    ASSERT_TRUE(ExtClipboard().GetMemoryStream(format, read));
    EXPECT_EQ(read.Bytes(), QByteArray("\x01\x02\x00\x03", 4));
    EXPECT_EQ(read.Position(), 0);

    // An unknown format returns false and leaves the stream empty.
    EXPECT_FALSE(ExtClipboard().GetMemoryStream(other, read));
    EXPECT_EQ(read.Size(), 0);

    // Setting a stream replaces what was there.
    PutFiles({"a.png"}, true);
    ExtClipboard().SetMemoryStream(format, stream);
    EXPECT_FALSE(ExtClipboard().HasGraphic());
}

TEST_F(ExtClipboardTest, TextIsAddedBesideARegisteredFormat)
{
    const auto format = uint16_t(RegisterClipboardFormat(QStringLiteral("Test: Beside Text")));
    EXPECT_FALSE(ExtClipboard().HasText());
    EXPECT_EQ(ExtClipboard().AsText(), QString());
    TMemoryStream stream;
    stream.WriteBytes(QByteArray("xy"));
    ExtClipboard().SetMemoryStream(format, stream);
    // AddText keeps the registered stream, which is read back unchanged below.
    ExtClipboard().AddText(QStringLiteral("Grüße"));
    EXPECT_TRUE(ExtClipboard().HasText());
    EXPECT_EQ(ExtClipboard().AsText(), QStringLiteral("Grüße"));
    TMemoryStream read;
    ASSERT_TRUE(ExtClipboard().GetMemoryStream(format, read));
    EXPECT_EQ(read.Bytes(), QByteArray("xy"));
}

TEST_F(ExtClipboardTest, HtmlTextIsAddedBesideAndReadToItsZero)
{
    PutFiles({"a.png"}, true);
    ExtClipboard().AddHtmlText(QStringLiteral("ab"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->hasUrls());
    // HTML is stored under its own format as UTF-16LE with a two-byte zero at the end. For
    // example, ab becomes 61 00 62 00 00 00, and AsHtmlText reads up to that zero.
    EXPECT_EQ(data->data(QStringLiteral("QMR: HTML-Text")), QByteArray("\x61\x00\x62\x00\x00\x00", 6));
    EXPECT_EQ(ExtClipboard().AsHtmlText(), QStringLiteral("ab"));

    // SetAsHtmlText replaces the clipboard, unlike AddHtmlText, so the image is gone afterwards.
    ExtClipboard().SetAsHtmlText(QStringLiteral("Grüße"));
    EXPECT_FALSE(ExtClipboard().HasGraphic());
    EXPECT_EQ(ExtClipboard().AsHtmlText(), QStringLiteral("Grüße"));

    ExtClipboard().Clear();
    EXPECT_EQ(ExtClipboard().AsHtmlText(), QString());
}
