#pragma once

// The frame object's kind and everything the kind draws: the line frame,
// the bevelled picture frame, the symbol frame with characters, metafile
// graphics or shapes, and the pattern frame's strips.

#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QPainter;
class TDataComboBox;
class TExtDialog;
class TFeldRahmen;
class TFloatInput;
class TFraInnereFuellung;
class TFraRahmenLinien;
class TGPHatchBrush;
class TGPMetafile;
class TGPMusterBox;
class TImgButton;
class TImgSpeedBtn;
class TInputGrid;
class TIntInput;
class TLumCheckPanel;
class TLumColorBox;
class TLumPanel;
class TMyCheckBox;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TRMusterInfo;

using THelpContextEvent = std::function<void(TObject* Sender, int32_t HelpContext)>;

class TFraObjRahmen : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjRahmen(QWidget* Parent = nullptr);
    ~TFraObjRahmen() override;

    // Binds the object and fills every control; InnereFuellung (may be nil)
    // follows changes of the kind.
    void SetInfos(TFeldRahmen* Feld, TFraInnereFuellung* InnereFuellung);

    // A metafile for the horizontal or vertical symbol, as "Auswählen ..."
    // on "Grafiken" loads it after the file dialog; false with a message
    // when the file is no readable graphic.
    bool LoadSymbolGrafik(bool Vertikal, const QString& FileName);

    TMyPageControl* PCRahmen;
    TMyTabSheet* TSRaLinien;
    TMyTabSheet* TSRaBild;
    TMyTabSheet* TSSymbol;
    TMyTabSheet* TSRaMuster;

    TFraRahmenLinien* FraRahmenLinien;

    TMyRadioButton* RBFlach;
    TMyRadioButton* RBErhoben;
    TMyRadioButton* RBVertieft;
    TFloatInput* FIBRaBreite;
    TMyRadioButton* RBKeine;
    TMyRadioButton* RBFarbe;
    TMyRadioButton* RBMuster;
    TLumColorBox* CBBRaFarbe;
    TGPMusterBox* MBBRaMuster;

    // The symbol kinds: characters, graphics, shapes; index 0 horizontal,
    // 1 vertical.
    TMyPageControl* PCSymbole;
    TMyTabSheet* TSZeichen;
    TMyTabSheet* TSGrafiken;
    TMyTabSheet* TSShapes;
    std::array<TImgButton*, 2> BtnZeichen;
    std::array<QWidget*, 2> PBZeichen;
    TLumCheckPanel* CPZeichenV;
    std::array<TImgButton*, 2> BtnGrafik;
    std::array<QWidget*, 2> PBGrafik;
    std::array<TFloatInput*, 2> FIGrafikBreite;
    std::array<TFloatInput*, 2> FIGrafikHoehe;
    TLumCheckPanel* CPGrafikV;
    std::array<TImgButton*, 2> BtnShape;
    std::array<QWidget*, 2> PBShape;
    TLumCheckPanel* CPShapeV;
    TMyCheckBox* CBSRSpiegeln;
    TFloatInput* FISMinAbstand;
    TMyRadioButton* RBAbstaendeVergroessern;
    TMyRadioButton* RBRahmenVerkleinern;
    TDataComboBox* CBSymbolGroesse;
    TLumPanel* PnVerkleinerung;
    TIntInput* FIVerkleinerung;

    TInputGrid* IGMuster;
    TImgButton* BtnMusterHinzufuegen;
    TImgButton* BtnMusterEinfuegen;
    TImgButton* BtnMusterEntfernen;
    TImgSpeedBtn* BtnMusterAnfang;
    TImgSpeedBtn* BtnMusterHoeher;
    TImgSpeedBtn* BtnMusterTiefer;
    TImgSpeedBtn* BtnMusterEnde;

    std::unique_ptr<TExtDialog> MsgRangeError;
    std::unique_ptr<TExtDialog> MsgGrafikFehler;

    TNotifyEvent OnRahmenChanged;
    THelpContextEvent OnHelpContext;

private:
    void BuildLinienPage();
    void BuildBildPage();
    void BuildSymbolPage();
    void BuildMusterPage();
    void FillBild();
    void FillSymbole();
    void PageChange();
    void SymbolPageChange();
    void BildFuellungClick();
    void GrafikAuswaehlen(bool Vertikal);
    void GrafikVChecked();
    // The width and height inputs of a graphic show its size and are
    // enabled exactly when the object has it.
    void ShowGrafikGroesse(bool Vertikal);
    void DrawZeichen(QPainter& Canvas, const QRect& Client, bool Vertikal);
    void DrawGrafik(QPainter& Canvas, const QRect& Client, bool Vertikal);
    void DrawShape(QPainter& Canvas, const QRect& Client, bool Vertikal);
    void DrawGroesse(int Index, const QRect& Rect);
    void DrawMusterFarbe(QPainter& Canvas, const QRect& Rect, const TRMusterInfo& Info);
    void MusterNeu(bool Anhaengen);
    void MusterEntfernen();
    void MusterVerschieben(int32_t Nach);
    void ZeigeMuster(int32_t Row);
    void UpdateMusterButtons();
    // Runs Action unless the frame is loading, then reports the change.
    void Write(const std::function<void()>& Action);
    void Changed();

    TFeldRahmen* FFeld = nullptr;
    TFraInnereFuellung* FInnereFuellung = nullptr;
    std::array<std::unique_ptr<TGPMetafile>, 2> FGrafik;
    std::unique_ptr<TGPHatchBrush> FBkgrBrush;
    bool FUpdating = false;
};
