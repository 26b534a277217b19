#pragma once

// The colour list of the confetti and squares pages: a one-row grid with
// one column per colour, the current colour in a colour box "Aktuell:"
// and buttons to insert, append and delete. Every change goes into the
// page's working pattern, which then colours its elements anew.

#include "base/color_names.h"
#include "drawing/gp_colors.h"

#include <QString>
#include <QWidget>

#include <functional>

class TFillEditorPage;
class TImgSpeedBtn;
class TListGrid;
class TLumColorBox;

// How the list reaches the colours of its pattern; every change colours
// the pattern's elements anew.
struct TColorListAccess {
    std::function<const TGPColors&()> Colors;
    std::function<void(const TGPColors&)> SetColors;
    std::function<void(ARGB)> Add;
    std::function<void(ARGB, int)> Insert;
    std::function<void(int)> Delete;
    std::function<void(int, int)> Move;
    // The range that new colours are drawn from.
    std::function<TRandomColorRange()> Range;
    // Whether the list is in use now; unset: always.
    std::function<bool()> InUse;
};

// The names of the controls on their page.
struct TColorListNames {
    QString Current;
    QString Grid;
    QString Insert;
    QString Append;
    QString Delete;
};

class TFraColorList : public QWidget {
    Q_OBJECT
public:
    TFraColorList(TFillEditorPage& Page, QWidget* Parent, const TColorListNames& Names, TColorListAccess Access);

    // One column per colour, the first current; the page is loading.
    void Load();
    // Opens the colour dialog with opacity on a random colour of the
    // range; a confirmed colour is appended (and becomes current) or
    // inserted before the current column.
    void AddColor(bool Insert);
    void DeleteColor();
    // Deleting needs a list in use with more than one colour.
    void EnableDelete();

    TLumColorBox* CBAktuell;
    TListGrid* Grid;
    TImgSpeedBtn* BtnInsert;
    TImgSpeedBtn* BtnAppend;
    TImgSpeedBtn* BtnDelete;

private:
    void UpdateColumns();
    void ShowCurrent();

    TFillEditorPage& FPage;
    TColorListAccess FAccess;
};
