#pragma once

// The dialog of one day picture of a calendar object: its date, its name
// and the picture, one picture per day. A picture chosen through the
// picture button is written into the day picture at once and stays, also
// when the dialog is then left with "&Verwerfen". Made on first use and
// kept.

#include "controls/forms.h"
#include "platform/vcl/date_time.h"

#include <memory>

class QLineEdit;
class QPainter;
class QRect;
class TDateTimePicker;
class TExtDialog;
class TFeldKalender;
class TImgButton;
class TImgSpeedBtn;
class TTagBildInfo;
class TVorschauBox;

// The day picture in preview quality, white behind it; without a picture
// a white box with a grey outline.
void PaintTagBild(QPainter& Canvas, const QRect& Rect, TTagBildInfo* Bild);

class TDlgBild : public TForm {
    Q_OBJECT
public:
    TDlgBild();
    ~TDlgBild() override;

    // With Bild its day picture is edited; without, a new one dated Datum
    // (today when 0) is made, its picture chosen first. True when taken
    // over; BildGeaendert tells whether the picture button changed the
    // picture of an existing day picture, which stays either way.
    static bool Execute(TFeldKalender& Feld, TTagBildInfo* Bild, TDateTime Datum, bool& BildGeaendert);
    static TDlgBild& Instance();
    static bool HasInstance();
    static void FreeInstance();

    // The picture dialog on the day picture's picture.
    void BtnBildEditClick();
    void BtnBildOKClick();

    TDateTimePicker* DTPBildDatum;
    TImgButton* BtnBildDatum;
    QLineEdit* EdtBildName;
    TVorschauBox* PBBild;
    TImgSpeedBtn* BtnBildEdit;
    TImgButton* BtnBildOK;
    TImgButton* BtnBildCancel;
    std::unique_ptr<TExtDialog> MsgDatumDoppelt;
    std::unique_ptr<TExtDialog> DlgInVergangenheit;

private:
    bool Bearbeite(TFeldKalender& Feld, TTagBildInfo* Bild, TDateTime Datum, bool& BildGeaendert);

    TFeldKalender* FFeld = nullptr;
    TTagBildInfo* FAktBild = nullptr;
    std::unique_ptr<TTagBildInfo> FNeuBild;
    bool FBildGeaendert = false;
};
