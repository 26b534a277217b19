// The picture assignment of graphic fonts: a folder of large JPEG files
// listed with their previews (the visible ones first, then the rest, one
// per turn of the event loop) against a bare loop that decodes the same
// files at 100 x 100 with QImageReader; the longest stall of the UI
// thread while the previews are made. Then the font editor opened on 90
// characters of 2000 x 2000 pixels against decoding those bare at the
// size the editor shows them.
//
// bench_graphic_font_pictures [files]: 300 files of 12 megapixels by default.

#include "bench/bench_common.h"
#include "controls/dir_tree_view.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "dialogs/editors/text/dlg_graphic_fonts.h"
#include "dialogs/editors/text/dlg_graphics_font_chars.h"
#include "drawing/gp_shared.h"
#include "text/graphic_font.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace zk::bench;

namespace {

// Hues derived from Seed make neighbouring files differ. For example, seed 2 gives hues 74 and
// 182. A white ring with a pen of width/40 is drawn inset by a fifth on every side, and the
// picture is encoded as JPEG quality 85 into memory.
QByteArray Jpeg(QSize Size, int Seed)
{
    QImage image(Size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, Size.width(), Size.height());
    gradient.setColorAt(0, QColor::fromHsv(Seed * 37 % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv(Seed * 91 % 360, 120, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, Size.width() / 40));
    painter.drawEllipse(image.rect().adjusted(Size.width() / 5, Size.height() / 5, -Size.width() / 5,
                                              -Size.height() / 5));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// The scaled size is the file's size fitted into Bounds with its aspect kept. For example, 4000 x
// 3000 into 100 x 100 gives 100 x 75, so the reader is asked for the small picture directly.
void DecodeBare(const QString& File, QSize Bounds)
{
    QImageReader reader(File);
    reader.setScaledSize(reader.size().scaled(Bounds, Qt::KeepAspectRatio));
    if (reader.read().isNull())
        std::printf("not decoded: %s\n", qPrintable(File));
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseHome(home.path());
    QApplication app(argc, argv);
    InitGPShared();
    InitStdImages();
    InitImageButtons();
    // The count is at least 1. A first argument that is not a number gives toInt 0 and thus 1
    // file.
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 300;

    QTemporaryDir pictures;
    const QString folder = pictures.path() + QStringLiteral("/");
    for (int i = 0; i < count; ++i) {
        // Zero padding to three digits keeps the order by name equal to the order of creation up
        // to 999 files, e.g. bild007.jpg.
        QFile file(folder + QStringLiteral("bild%1.jpg").arg(i, 3, 10, QChar(u'0')));
        file.open(QIODevice::WriteOnly);
        file.write(Jpeg(QSize(4000, 3000), i));
    }
    std::printf("%d files of 4000 x 3000\n", count);
    // The single volume points at the temporary picture folder.
    SetVolumeSource([&] {
        return std::vector<TVolumeInfo>{
            {pictures.path(), QStringLiteral("Bilder"), QStringLiteral("ext4"), QStringLiteral("/dev/sdz1")}};
    });

    TGraphicFont font;
    TDlgGraphicsFontChars dialog;
    dialog.Prepare(font);
    dialog.show();
    dialog.DirTreeView1->SetDirectory(folder);
    QApplication::processEvents();
    // Loading started by SetDirectory is stopped here. The timed wait then begins with
    // RebuildFileList and does not count that earlier work.
    dialog.StopLoading();
    // True only when the list is non-empty and every tile inside the visible rectangle has its
    // image, so an empty list never counts as done.
    const auto visibleLoaded = [&] {
        for (const TFraGraphicFontFile* tile : dialog.FileFrames())
            if (tile->InVisibleRect() && !tile->ImageLoaded())
                return false;
        return !dialog.FileFrames().empty();
    };
    const auto allLoaded = [&] { return !dialog.Loading(); };
    int visible = 0;
    const TEventWait first = WaitWithEvents([&] { dialog.RebuildFileList(); }, visibleLoaded);
    const TEventWait rest = WaitWithEvents([] {}, allLoaded);
    // The total time is the sum of both waits, and the longest stall is the larger of the two.
    const TEventWait all{first.Seconds + rest.Seconds, std::max(first.LongestGap, rest.LongestGap)};
    for (const TFraGraphicFontFile* tile : dialog.FileFrames())
        visible += tile->InVisibleRect();
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Decodes the first visible files in name order, one run only, because each file is 12
    // megapixels.
    const double bareVisible = Seconds(
        [&] {
            for (int i = 0; i < visible; ++i)
                DecodeBare(folder + files[i], QSize(100, 100));
        },
        1);
    const double bareAll = Seconds(
        [&] {
            for (const QString& file : files)
                DecodeBare(folder + file, QSize(100, 100));
        },
        1);
    std::printf("%d visible tiles\n", visible);
    Report("previews of the visible tiles", first.Seconds, bareVisible, 1.2);
    Report("previews of all tiles", all.Seconds, bareAll, 1.2);
    std::printf("longest stall of the UI thread: %.1f ms (target < 50 ms)\n", double(all.LongestGap) / 1e6);
    dialog.Finish(false);
    dialog.hide();

    TGraphicFont big;
    QStringList charFiles;
    // The character pictures are written into the same temporary folder, so they are removed with
    // it.
    for (int slot = 0; slot < GraphicFontCharCount; ++slot) {
        const QString name = folder + QStringLiteral("zeichen%1.jpg").arg(slot);
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write(Jpeg(QSize(2000, 2000), slot));
        file.close();
        charFiles << name;
        auto ch = std::make_unique<TGFCharInfo>();
        ch->SetFilename(name);
        big.SetCharInfo(slot, std::move(ch));
    }
    // The first lambda records the size of the editor's first character box. The bare lambda uses
    // 146 x 122 while box is still empty.
    QSize box;
    const TSideBySide opening = SecondsSideBySide(
        [&] {
            TDlgGraphicFonts editor;
            editor.Load(big);
            box = editor.Frame(0)->PBZeichen->size();
        },
        [&] {
            for (const QString& file : charFiles)
                DecodeBare(file, box.isEmpty() ? QSize(146, 122) : box);
        },
        3);
    Report("editor opened on 90 characters of 2000 x 2000", opening.Ours, opening.Bare, 1.5);
    // The volume source is cleared before the image services are torn down.
    SetVolumeSource(nullptr);
    DoneImageButtons();
    DoneStdImages();
    DoneGPShared();
    return 0;
}
