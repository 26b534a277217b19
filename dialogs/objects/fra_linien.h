#pragma once

// The line list of a frame-line stack: one grid row per line, the
// outermost first, with its width, colour, gap to the next line, corner
// kind and corner size, and the buttons that add, insert, remove and move
// lines.

#include "controls/num_input.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

class TImgButton;
class TImgSpeedBtn;
class TInputGrid;
class TRahmenInfos;

class TFraLinien : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraLinien(QWidget* Parent = nullptr);
    ~TFraLinien() override;

    // Binds the grid to the lines of Infos and goes to the first row.
    void SetInfos(TRahmenInfos* Infos);
    // The corner columns show only on a rectangle.
    void ChangeFormTyp();

    TInputGrid* IGLinien;
    TImgButton* BtnHinzufuegen;
    TImgButton* BtnEinfuegen;
    TImgButton* BtnEntfernen;
    TImgSpeedBtn* BtnAnfang;
    TImgSpeedBtn* BtnHoeher;
    TImgSpeedBtn* BtnTiefer;
    TImgSpeedBtn* BtnEnde;

    TNotifyEvent OnChange;
    TInputRangeError OnRangeError;

protected:
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void NeueLinie(bool Anhaengen);
    void Entfernen();
    void Verschieben(int32_t Nach);
    // The grid follows the stack's count with Row current.
    void ZeigeZeile(int32_t Row);
    void UpdateButtons();
    void Changed();

    TRahmenInfos* FInfos = nullptr;
};
