#pragma once

// The page "Fäden" of the fill editor: a texture of straight or curved
// threads in a list of colours. Every change makes new threads.

#include "dialogs/editors/fill/fill_editor_page.h"

class TImgButton;
class TImgSpeedBtn;
class TListGrid;
class TLumPanel;
class TMyRadioButton;
class TPatternThreads;

// Builds the page into its tab sheet and registers its loader.
void CreateThreadsPage(TDlgFuellung& Dialog);

class TPageFaeden : public TFillEditorPage {
    Q_OBJECT
public:
    TPageFaeden(TDlgFuellung& Dialog, QWidget* Parent);

    // Rebuilds the threads, then repaints.
    void Refresh() override;

    TMyRadioButton* RBThreadsGerade;
    TMyRadioButton* RBThreadsGebogen;
    TIntInput* IIThreadsGroesse;
    TIntInput* IIThreadsLaenge;
    TIntInput* IIThreadsAnzahl;
    TLumPanel* PnThreadsGerade;
    TIntInput* IIThreadsDrehung;
    TIntInput* IIThreadsAbweichung;
    TIntInput* IIThreadsDicke;
    TMyCheckBox* CBThreadsQuer;
    TMyCheckBox* CBThreadsZufall;
    TLumPanel* PnThreadsGebogen;
    TIntInput* IIThreadsRundung;
    TListGrid* DGThreadsColors;
    TLumColorBox* CBThreadsCurrentColor;
    TImgSpeedBtn* BtnThreadsColorAppend;
    TImgSpeedBtn* BtnThreadsColorDelete;
    TImgButton* BtnThreadsUpdate;

    void BtnThreadsColorAppendClick();
    void BtnThreadsColorDeleteClick();

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternThreads* Threads() const;
    // The straight panel for straight threads, the curved one for curved.
    void EnablePanels();
    // Spreading needs threads of at least 2 pixels that deviate.
    void EnableZufall();
    void UpdateColumns();
};
