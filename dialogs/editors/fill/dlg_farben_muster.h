#pragma once

// The colours of a pattern strip that flow into each other: two to eight
// colours in a row, reordered by dragging their column heads, the width of
// one colour band along the strip, and whether the colours run back and
// forth. A preview shows the bands the strip is drawn with.

#include "controls/forms.h"
#include "drawing/gp_colors.h"

#include <memory>

class QPainter;
class QWidget;
class TExtDialog;
class TFloatInput;
class TGPHatchBrush;
class TImgButton;
class TListGrid;
class TLumColorBox;
class TMyCheckBox;
class TRMusterInfo;

class TDlgFarbenMuster : public TForm {
    Q_OBJECT
public:
    explicit TDlgFarbenMuster(QWidget* Parent = nullptr);
    ~TDlgFarbenMuster() override;

    // Edits the strip's colours on a dialog of its own; on "Übernehmen"
    // writes them back, marks the strip coloured and answers true.
    static bool Execute(TRMusterInfo& MusterInfos);

    // The working list, in the grid's order.
    const TGPColors& Colors() const { return FColors; }

    // The width of one band in the preview: 40 pixels, less one pixel at a
    // time while Count bands are wider than InnerWidth.
    static int BandWidth(int InnerWidth, int Count);
    // The preview as the paint box shows it.
    void PaintVorschau(QPainter& Canvas, const QRect& Client);

    TListGrid* DGFarben;
    TLumColorBox* CBFarbe;
    TImgButton* BtnHinzufuegen;
    TImgButton* BtnEinfuegen;
    TImgButton* BtnEntfernen;
    TFloatInput* FIAbstand;
    TMyCheckBox* CBOszilierend;
    QWidget* PBVorschau;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void Load(const TRMusterInfo& Info);
    void Apply(TRMusterInfo& Info) const;
    void DrawCell(int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect, bool Selected);
    // Paints Rect with the checkerboard that shows through colours that
    // are not fully opaque.
    void FillCheckerboard(QPainter& Canvas, const QRect& Rect);
    void AddColor(bool Insert);
    void RemoveColor();
    void ColumnMoved(int32_t FromIndex, int32_t ToIndex);
    void ShowCurrentColor();
    void CurrentColorChanged();
    void UpdateButtons();
    void ColumnsChanged();
    void Repaint();

    TGPColors FColors;
    std::unique_ptr<TGPHatchBrush> FBkgrBrush;
};
