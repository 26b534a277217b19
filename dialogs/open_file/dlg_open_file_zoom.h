#pragma once

// The zoomed preview of the open-file dialog: a file's picture (a layout's
// stored preview) in a borderless window centred on the screen, from which
// the file can be chosen.

#include "platform/gdiplus/gp_image.h"

#include <QDialog>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
class QPushButton;

// The zoomed preview of a file, borderless, centred on the screen.
class TDlgOpenFileZoom : public QDialog {
public:
    explicit TDlgOpenFileZoom(QWidget* Parent = nullptr);
    ~TDlgOpenFileZoom() override;

    // Each of opening and closing takes this long when animated.
    static constexpr int AnimationMs = 200;

    // Shows the file's picture large (a layout: its stored preview); true
    // when the user chose it, false also when there is no picture.
    static bool Execute(const QString& Filename, bool Layout);
    static TDlgOpenFileZoom& Instance();

    // Loads the picture and sizes the window; false without a picture.
    bool Vorbereiten(const QString& Filename, bool Layout);
    // The window's size for a picture of Width × Height with room for
    // MaxWidth × MaxHeight (both with the border).
    static QSize FensterGroesse(int32_t Width, int32_t Height, int32_t MaxWidth, int32_t MaxHeight);
    const TGPImage* Image() const { return FImage.get(); }

    QWidget* PaintBox1;
    QPushButton* BtnSelect;
    QPushButton* BtnClose;

    void done(int Result) override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void PaintBox1Paint(QPainter& Painter);

    QString FFilename;
    std::unique_ptr<TGPImage> FImage;
    int32_t FMaxWidth = 0;
    int32_t FMaxheight = 0;
    bool FClosing = false;
    // The window's place when open, and its running animation.
    QRect FZiel;
    QPointer<QPropertyAnimation> FAnimation;
};

// The preview picture of a layout file for the zoom; set by the main
// window (null: layouts show no zoom).
extern std::function<std::unique_ptr<TGPImage>(const QString& FileName)> LayoutVorschauHook;

// Makes the zoom window of the run; DoneOpenFiles frees it.
void FreeDlgOpenFileZoom();
