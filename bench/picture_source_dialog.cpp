// The picture source dialog on a picture of 24 megapixels with three
// effects: the first paint of the effect view against the chain's own
// computing of the effect's picture, then 20 scroll steps of the view at
// 1000 % against a plain widget in a scroll area of the same size that
// draws the kept picture with QPainter::drawImage alone.

#include "bench/bench_common.h"
#include "controls/dlg_colors.h"
#include "controls/dragable_panel_groups.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "controls/used_colors.h"
#include "decoration/fill_kinds.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "drawing/gp_shared.h"
#include "drawing/texture_library.h"
#include "pictures/bild_effekte.h"
#include "pictures/ext_clipboard.h"
#include "pictures/image_cache.h"
#include "pictures/image_infos.h"
#include "platform/vcl/modal_result.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace zk::bench;

namespace {

QString MakePicture(const QTemporaryDir& Folder)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor(230, 120, 40));
    gradient.setColorAt(1, QColor(30, 90, 200));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 40));
    painter.drawEllipse(image.rect().adjusted(800, 600, -800, -600));
    painter.end();
    const QString file = Folder.filePath(QStringLiteral("bild.jpg"));
    image.save(file, "JPEG", 90);
    return file;
}

class TBareView : public QWidget {
public:
    explicit TBareView(const QImage& Image) : FImage(Image)
    {
        resize(Image.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter painter(this);
        painter.drawImage(Event->rect().topLeft(), FImage, Event->rect());
    }

private:
    QImage FImage;
};

void Measure(TDlgBildQuelle& Dialog)
{
    // The bare side asks the dialog's own chain; each turn of ours starts
    // with the dialog dropping what it kept, as after a change.
    TImageInfos* chain = Dialog.ImageInfos();
    const TBildFilterBasis* last = chain->GetEffekt(chain->Count() - 1);
    Dialog.DPGEffekte->SetCurrentPanel(Dialog.DPGEffekte->Panels(Dialog.DPGEffekte->Count() - 2));
    QApplication::processEvents();
    const TSideBySide first = SecondsSideBySide(
        [&] {
            Dialog.FrameChanged();
            Dialog.SBBild->widget()->repaint();
        },
        [&] {
            chain->Invalidate();
            chain->GetEffektBitmap(last);
        },
        5);
    Report("first paint of the effect view", first.Ours, first.Bare, 1.1);
    Dialog.FrameChanged();

    Dialog.UDZoom->setValue(1000);
    Dialog.SBBild->widget()->repaint();
    QScrollBar* bar = Dialog.SBBild->horizontalScrollBar();
    const int step = std::max(1, bar->maximum() / 40);
    // The same picture in a plain scroll area of the same size, drawn by
    // QPainter::drawImage alone.
    QScrollArea bareArea;
    bareArea.setFrameShape(QFrame::NoFrame);
    auto* bareView = new TBareView(Dialog.PreviewImage());
    bareArea.setWidget(bareView);
    bareArea.resize(Dialog.SBBild->size());
    bareArea.show();
    QApplication::processEvents();
    QScrollBar* bareBar = bareArea.horizontalScrollBar();
    const TSideBySide scroll = SecondsSideBySide(
        [&] {
            for (int i = 1; i <= 20; ++i) {
                bar->setValue(i * step);
                Dialog.SBBild->widget()->repaint();
            }
            bar->setValue(0);
        },
        [&] {
            for (int i = 1; i <= 20; ++i) {
                bareBar->setValue(i * step);
                bareView->repaint();
            }
            bareBar->setValue(0);
        });
    Report("20 scroll repaints at 1000 %", scroll.Ours, scroll.Bare, 1.5);
    Dialog.SetModalResult(mrNo);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseHome(home.path());
    QApplication app(argc, argv);
    InitGPShared();
    InitGPTextures();
    InitFillTypes();
    InitBildFilter();
    InitBildEffekte();
    InitImageCache();
    InitExtClipboard();
    InitStdImages();
    InitImageButtons();
    BuildColorSpaceBitmap();
    UsedColors = DefaultUsedColors();

    QTemporaryDir pictures;
    TImageInfos chain;
    chain.LoadFromFile(MakePicture(pictures), true);
    chain.AddHelligkeit();
    chain.AddSepiaMono();
    chain.AddSharpen();
    std::printf("6000 x 4000 picture, three effects\n");

    TDlgBildQuelle& dialog = TDlgBildQuelle::Instance();
    QTimer::singleShot(0, &dialog, [&dialog] { Measure(dialog); });
    dialog.Bearbeiten(chain, true, false);
    return 0;
}
