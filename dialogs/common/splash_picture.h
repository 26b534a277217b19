#pragma once

// The program's picture of the splash screen and the info box: a PNG
// stored under the resource number 105, and the paint box that draws it
// fitted into its client area.

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class TGPBitmap;

inline constexpr int32_t SplashPictureResID = 105;

std::unique_ptr<TGPBitmap> LoadSplashPicture();

// The labels that lie on the picture: the version text (Arial, 33 pixels,
// bold, navy, vertically centred at 369, 215, 79 x 54) and the notice
// line (Tahoma, 13 pixels, bold, yellow, at 8, 397 with the given width).
QLabel* CreateVersionLabel(QWidget* Parent);
QLabel* CreateNoticeLabel(QWidget* Parent, int Width);

class TPicturePaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPicturePaintBox(QWidget* Parent = nullptr);
    // Not owned; null draws nothing.
    void SetGraphic(TGPBitmap* Graphic);
    // A one-pixel frame in the window frame colour round the picture.
    void SetFramed(bool Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TGPBitmap* FGraphic = nullptr;
    bool FFramed = false;
};
