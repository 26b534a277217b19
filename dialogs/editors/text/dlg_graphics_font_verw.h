#pragma once

// The list of the program's graphic fonts: each drawn with its own
// pictures, the characters of the chosen one, and the buttons that add a
// new font or edit the chosen one in the font editor.

#include "controls/forms.h"

#include <vector>

class QWidget;
class TGraphicFont;
class TImgButton;
class TLumGroupBox;
class TMyListBox;

class TDlgGraphicsFontVerw : public TForm {
    Q_OBJECT
public:
    explicit TDlgGraphicsFontVerw(QWidget* Parent = nullptr);
    ~TDlgGraphicsFontVerw() override;

    // Shows the list of the pool's fonts; the font argument is not used.
    // True only for a close with Yes, which no button gives.
    static bool Execute(TGraphicFont* GraphicFont);
    static TDlgGraphicsFontVerw* Instance();
    static void FreeInstance();

    // The list filled from the pool, nothing chosen.
    void FillList();
    void BtnNeuClick();
    void BtnAendernClick();

    TGraphicFont* GraphicFont() const { return FGraphicFont; }

    TMyListBox* LBSchriften;
    TLumGroupBox* GBSchrift;
    QWidget* PBSchrift;
    TImgButton* BtnNeu;
    TImgButton* BtnAendern;
    TImgButton* BtnSchliessen;
    TImgButton* BtnHilfe;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LBSchriftenChange();
    void PBSchriftPaint();

    TGraphicFont* FGraphicFont = nullptr;
    // The pool's fonts in the order of the list.
    std::vector<TGraphicFont*> FFonts;
};
