#pragma once

// The cells and columns of the colour scheme dialog: a cell shows and
// edits the fill and the text colour of one kind of cell of one month; a
// month's column holds its eight cells. Both edit the scheme in place and
// report every change.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <array>

namespace Farbschema {
class TColorInfo;
class TMonthColors;
}  // namespace Farbschema

class TImgSpeedBtn;
class TLumColorBox;
class TFuellungsVorschau;
class QPainter;

class TFraFS_ColorInfo : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraFS_ColorInfo(QWidget* Parent = nullptr);

    // Binds the cell, shows its text colour, repaints and notifies.
    void SetInfos(Farbschema::TColorInfo* ColorInfo);
    void EnableFuellung(bool Enable);
    void EnableTextColor(bool Enable);
    Farbschema::TColorInfo* ColorInfo() const { return FColorInfo; }

    // Opens the fill editor on the cell's fill; a confirmed edit notifies.
    void BtnFuellungClick();

    TFuellungsVorschau* PBFuellung;
    TImgSpeedBtn* BtnFuellung;
    QWidget* PBColorInfo;
    TLumColorBox* CBTextColor;

    TNotifyEvent OnChanged;

private:
    void Changed();
    void PBColorInfoPaint(QPainter& Canvas);

    Farbschema::TColorInfo* FColorInfo = nullptr;
};

class TFraFS_MonthColors : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraFS_MonthColors(QWidget* Parent = nullptr);

    // Binds the eight cells to the month's entries.
    void SetInfos(Farbschema::TMonthColors* MonthColors);
    Farbschema::TMonthColors* MonthColors() const { return FMonthColors; }

    void EnableFillKomplett(bool Enable);
    void EnableTextKomplett(bool Enable);
    void EnableFillTagNo(bool Enable);
    void EnableTextTagNo(bool Enable);
    void EnableFillTagSa(bool Enable);
    void EnableTextTagSa(bool Enable);
    void EnableFillTagSo(bool Enable);
    void EnableTextTagSo(bool Enable);
    void EnableFillTagFe(bool Enable);
    void EnableTextTagFe(bool Enable);
    void EnableFillLeere(bool Enable);
    void EnableTextLeere(bool Enable);
    void EnableFillKopf(bool Enable);
    void EnableTextKopf(bool Enable);
    void EnableFillMonat(bool Enable);
    void EnableTextMonat(bool Enable);

    // The cells in the order of the dialog's rows.
    TFraFS_ColorInfo* Zelle(int Zeile) const { return FZellen[size_t(Zeile)]; }

    TFraFS_ColorInfo* FraKomplett;
    TFraFS_ColorInfo* FraTagZelleNo;
    TFraFS_ColorInfo* FraTagZelleSa;
    TFraFS_ColorInfo* FraTagZelleSo;
    TFraFS_ColorInfo* FraTagZelleFe;
    TFraFS_ColorInfo* FraLeereZelle;
    TFraFS_ColorInfo* FraKopfZellen;
    TFraFS_ColorInfo* FraMonatsname;

    // A cell changed; the cell is the sender.
    TNotifyEvent OnChanged;

    static constexpr int ZeilenHoehe = 80;
    static constexpr int Breite = 186;

private:
    Farbschema::TMonthColors* FMonthColors = nullptr;
    std::array<TFraFS_ColorInfo*, 8> FZellen{};
};
