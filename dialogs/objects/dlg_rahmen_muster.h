#pragma once

// The editor of one strip of a pattern frame ("Rahmenmuster bearbeiten
// ..."): its pattern kind and length, the lengths of its sections, the
// heights of its two levels and the shapes of its four slopes, with a
// diagram of one period and a preview of the strip.

#include "controls/forms.h"

#include <array>
#include <memory>

class QLabel;
class QWidget;
class TDataComboBox;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TIntInput;
class TMyCheckBox;
class TRMusterInfo;

class TDlgRahmenMuster : public TForm {
    Q_OBJECT
public:
    explicit TDlgRahmenMuster(const TRMusterInfo& MusterInfo, QWidget* Parent = nullptr);
    ~TDlgRahmenMuster() override;

    // Edits a copy of the strip; "Übernehmen" copies it back and answers true.
    static bool Execute(TRMusterInfo& MusterInfo);

    // The copy being edited.
    const TRMusterInfo& Muster() const { return *FMuster; }
    void PaintDiagramm(QPainter& Canvas);
    void PaintVorschau(QPainter& Canvas, const QRect& Client);

    TDataComboBox* CBMusterTyp;
    TFloatInput* FILaenge;
    TMyCheckBox* CBDynamisch;
    TFloatInput* FIHoeheO;
    TFloatInput* FIHoeheU;
    QWidget* PBDiagramm;
    // Sections A to H.
    std::array<TIntInput*, 8> FIAbschnitt;
    QLabel* LbAbschnittI;
    // Slopes of B, D, F and H.
    std::array<TDataComboBox*, 4> CBSteigung;
    QWidget* PBVorschau;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void Fill();
    void AbschnittChanged(int Index);
    void ShowAbschnittI();
    void DrawSteigung(int Index, TDataComboBox* Box, int Item, const QRect& Rect);
    void DrawMusterTyp(int Item, const QRect& Rect);
    void Repaint();

    std::unique_ptr<TRMusterInfo> FMuster;
    bool FSetting = false;
};
