#pragma once

// The small non-modal window the text-path and text-rectangle editors
// share: it floats over the main window at its client point (412, 0),
// ends the editing mode when the program hides it, and drops its changes
// when the desktop closes it. Its closing buttons accept, discard or open
// the window's help.

#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QWidget>

class TImgSpeedBtn;

class TTextWerkzeugFenster : public QWidget, public TObject {
    Q_OBJECT
public:
    TTextWerkzeugFenster();

    // The main window's: the window hid (the editing mode ends).
    TNotifyEvent OnHide;

    TImgSpeedBtn* BtnUebernehmen = nullptr;
    TImgSpeedBtn* BtnVerwerfen = nullptr;
    TImgSpeedBtn* BtnHilfe = nullptr;

protected:
    // A button of the program's default pictures, as the windows use them.
    static TImgSpeedBtn* BildKnopf(QWidget* Parent, int Bild, const QString& Hinweis, int X, int Y);
    // The accepting, discarding and help buttons in a row from (X, Y).
    void ErzeugeSchlussKnoepfe(int X, int Y, int32_t HilfeKontext);
    // Shows the window over MainWindow and gives it the focus.
    void ZeigeUeber(QWidget* MainWindow);
    // An edit runs whose changes closing would drop.
    virtual bool Bearbeitet() const = 0;
    // Each ends the edit and hides the window.
    virtual void Uebernehmen() = 0;
    virtual void Verwerfen() = 0;

    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    QPointer<QWidget> FMainWindow;
};
