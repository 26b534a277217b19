#pragma once

// The splash screen: the program's picture with its version and notice
// line, frameless, on top of every window and centred on the screen while
// the program starts. Where the desktop animates tool tips it opens from
// its centre and fades out.

#include <QDialog>

#include <memory>

class QLabel;
class QPropertyAnimation;
class TGPBitmap;
class TPicturePaintBox;

class TFrmWillkommen : public QDialog {
    Q_OBJECT
public:
    explicit TFrmWillkommen(QWidget* Parent = nullptr);
    ~TFrmWillkommen() override;

    // Each of opening and fading out takes this long.
    static constexpr int AnimationMs = 200;
    // Whether showing and hiding are animated.
    static bool Animated();

    // Hides the form, fading it out first when animated.
    void DoHide();

    TPicturePaintBox* PaintBox1;
    QLabel* LbVersion;
    QLabel* LbCopyright;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    std::unique_ptr<TGPBitmap> FGraphic;
    QPropertyAnimation* FAnimation = nullptr;
};

// The splash screen of the program's start, null when none is shown.
extern TFrmWillkommen* FrmWillkommen;
// Makes and shows it centred on the screen (nothing when it exists).
void ShowFrmWillkommen();
// Hides it (fading out when animated); it stays until freed.
void HideFrmWillkommen();
// Frees it.
void FreeFrmWillkommen();
