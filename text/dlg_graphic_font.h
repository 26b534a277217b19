#pragma once

// The question that comes up when a layout names a graphic font this
// computer lacks: it names the font, shows the text drawn with it and lets
// the user pick one of the installed graphic fonts instead.

#include "controls/forms.h"

#include <QString>

class QLabel;
class TDataComboBox;
class TFormatLabel;
class TGraphicFont;
class TImgButton;
class TMyComboBox;
class TTextBox;

class TDlgGraphicFont : public TForm {
    Q_OBJECT
public:
    explicit TDlgGraphicFont(QWidget* Parent = nullptr);

    // Beeps, lists the graphic-font pool's fonts with the first one chosen
    // and shows the dialog; however it closes, the chosen font (nullptr
    // with an empty list).
    static TGraphicFont* Execute(const QString& FontName, const QString& Text);

    TImgButton* BtnOK;
    TTextBox* TBText;
    TFormatLabel* FLSchrift;
    QLabel* Label1;
    QLabel* Label2;
    TDataComboBox* CBSchrift;

private:
    void CBSchriftDrawItem(TMyComboBox* Control, int Index, const QRect& Rect, uint16_t State);
};
