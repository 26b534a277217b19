/*
 * Edits the colour list of a gradient pattern strip in its own modal form. Execute loads the
 * colours, spacing and oscillation into the controls, and only an accepted dialog writes them back
 * through Apply. The grid shows one column per colour. Adding, inserting, removing, dragging heads
 * and picking a colour each change FColors first, then resize the grid if needed and repaint both
 * the grid and the band preview.
 */
#include "dialogs/editors/fill/dlg_farben_muster.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/list_grid.h"
#include "drawing/blend_info.h"
#include "drawing/my_graphics.h"
#include "objects/rahmen_muster.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/math_utils.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// This is the help topic number used both for the form and for its Hilfe button.
constexpr int HelpDialog = 175;
// AddColor refuses at MaxColors and RemoveColor at MinColors; a loaded list outside these bounds
// is taken as it is.
constexpr int MinColors = 2;
constexpr int MaxColors = 8;
// The colour a newly added or inserted column starts with.
constexpr ARGB NewColor = 0xFF000000;
// The band width the preview tries first, before BandWidth narrows it to fit.
constexpr int StartBandWidth = 40;
constexpr int PreviewMargin = 5;
// Applied twice in each cell: once for the highlight ring, then once more for the white border
// around the colour.
constexpr int CellMargin = 2;
// The two colours of the column heads' gradient, top to bottom.
const QColor HeaderTop(0xFF, 0xFF, 0xFF);
const QColor HeaderBottom(0xC8, 0xD0, 0xD8);

// A surface that hands its painting to the dialog.
class TVorschauBox : public QWidget {
public:
    // The dialog is both the parent and the painter, so the box never outlives the dialog.
    explicit TVorschauBox(TDlgFarbenMuster* Dialog) : QWidget(Dialog), FDialog(Dialog) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FDialog->PaintVorschau(painter, rect());
    }

private:
    TDlgFarbenMuster* FDialog;
};

// TMyGraphics calls take float rectangles, while the grid and the preview hand over integer Qt
// rectangles.
TGPRectF ToRectF(const QRect& R)
{
    return TGPRectF(float(R.x()), float(R.y()), float(R.width()), float(R.height()));
}

}  // namespace

// The form is a local and goes away on return. Only Übernehmen gives mrYes; Verwerfen, Escape or
// closing the window leaves MusterInfos untouched.
bool TDlgFarbenMuster::Execute(TRMusterInfo& MusterInfos)
{
    TDlgFarbenMuster dialog;
    dialog.Load(MusterInfos);
    if (dialog.ShowModal() != mrYes)
        return false;
    dialog.Apply(MusterInfos);
    return true;
}

TDlgFarbenMuster::TDlgFarbenMuster(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Verlaufs-Farbmuster bearbeiten ..."));
    setFixedSize(ScaleToDPI(470), ScaleToDPI(330));
    SetWidgetHelpContext(this, HelpDialog);
    // This must exist before FIAbstand is built, because AddFloatInput takes its pointer.
    MsgRangeError = CreateMsgRangeError(this);

    DGFarben = new TListGrid(this);
    DGFarben->setGeometry(10, 10, 450, 78);
    // Row 0 is the numbered head row, and row 1 holds the colour swatches.
    DGFarben->SetRowCount(2);
    DGFarben->SetHeaderRow(true);
    DGFarben->SetRowHeights(0, 20);
    DGFarben->SetRowHeights(1, DGFarben->FitRowHeight(52));
    DGFarben->SetDefaultColWidth(52);
    DGFarben->SetMoves(lgmHeader);
    // The grid's state flags are reduced to a single selected flag for DrawCell.
    DGFarben->OnDrawCell = [this](TListGrid*, int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect,
                                  TGridDrawState State) { DrawCell(ACol, ARow, Canvas, Rect, State & gdSelected); };
    DGFarben->OnSelectCell = [this](TListGrid*, int32_t, int32_t) { ShowCurrentColor(); };
    DGFarben->OnColumnMoved = [this](TListGrid*, int32_t FromIndex, int32_t ToIndex) {
        ColumnMoved(FromIndex, ToIndex);
    };

    AddLabel(this, QStringLiteral("Aktuell ausgewählte Farbe:"), 10, 102);
    CBFarbe = AddColorBox(this, QRect(200, 98, 110, 24));
    CBFarbe->OnChanged = [this](TObject*) { CurrentColorChanged(); };

    BtnHinzufuegen = AddButton(this, QStringLiteral("Farbe hinzufügen"), QRect(10, 132, 144, 26));
    BtnHinzufuegen->OnClick = [this](TObject*) { AddColor(false); };
    BtnEinfuegen = AddButton(this, QStringLiteral("Farbe einfügen"), QRect(163, 132, 144, 26));
    BtnEinfuegen->OnClick = [this](TObject*) { AddColor(true); };
    BtnEntfernen = AddButton(this, QStringLiteral("Farbe entfernen"), QRect(316, 132, 144, 26));
    BtnEntfernen->OnClick = [this](TObject*) { RemoveColor(); };

    AddLabel(this, QStringLiteral("Abstand der einzelnen Farben:"), 10, 174);
    // The spacing runs from 1 to 50 mm in steps of 1, with one decimal.
    FIAbstand = AddFloatInput(this, QRect(200, 170, 80, 24), 1, 50, 1, 1, MsgRangeError.get());
    AddLabel(this, QStringLiteral("mm"), 286, 174);
    CBOszilierend = AddCheckBox(this, QStringLiteral("Oszillierend"), QRect(340, 172, 120, 20));
    // Oscillation changes only the preview until Apply stores it.
    CBOszilierend->OnClick = [this](TObject*) { PBVorschau->update(); };

    PBVorschau = new TVorschauBox(this);
    PBVorschau->setGeometry(10, 204, 450, 80);

    BtnUebernehmen = AddButton(this, QStringLiteral("&Übernehmen"), QRect(132, 294, 104, 28));
    BtnUebernehmen->SetDefault(true);
    // A typed spacing outside its range keeps the dialog open with the
    // range message.
    BtnUebernehmen->OnClick = [this](TObject*) {
        if (InputCanExit(focusWidget()))
            SetModalResult(mrYes);
    };
    BtnVerwerfen = AddButton(this, QStringLiteral("&Verwerfen"), QRect(244, 294, 104, 28));
    // Execute treats every result other than mrYes as a cancel.
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->SetCancel(true);
    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(356, 294, 104, 28));
    BtnHilfe->OnClick = [](TObject*) { HelpContext(HelpDialog); };
}

TDlgFarbenMuster::~TDlgFarbenMuster() = default;

// ---- Loading and accepting

void TDlgFarbenMuster::Load(const TRMusterInfo& Info)
{
    // This is a copy, so editing never touches Info before Apply.
    FColors = Info.Colors();
    // The stored width is ten times the millimetres shown. Apply rounds on the way back, so a
    // typed 12.34 is stored as 123.
    FIAbstand->SetValue(Info.ColorWidth() / 10);
    CBOszilierend->SetChecked(Info.Oszilated());
    UpdateButtons();
    // The columns must exist before column 0 can be selected, and the colour box shows that colour
    // only afterwards.
    ColumnsChanged();
    DGFarben->SetCol(0);
    ShowCurrentColor();
}

void TDlgFarbenMuster::Apply(TRMusterInfo& Info) const
{
    // The spacing is the width of one colour band along the strip.
    Info.SetColors(FColors);
    Info.SetColorWidth(float(Round(FIAbstand->Value() * 10)));
    Info.SetOszilated(CBOszilierend->Checked());
    // An applied strip is always marked coloured, whatever it was before.
    Info.SetColored(true);
}

// ---- The colour list

void TDlgFarbenMuster::AddColor(bool Insert)
{
    // This guards calls made while the buttons are still enabled; at MaxColors nothing changes.
    if (int(FColors.size()) >= MaxColors)
        return;
    const int32_t col = DGFarben->Col();
    // With a selected column, inserting puts the new colour before it, and adding always appends.
    // For example, with 3 colours and column 1 selected, insert gives index 1 and the old column 1
    // moves to 2, while add gives index 3.
    const int32_t at = Insert && col >= 0 ? col : int32_t(FColors.size());
    FColors.insert(FColors.begin() + at, NewColor);
    ColumnsChanged();
    // The new column is selected before the colour box is triggered. A colour picked there then
    // reaches FColors through CurrentColorChanged at this column.
    DGFarben->SetCol(at);
    ShowCurrentColor();
    Repaint();
    CBFarbe->BtnClick();
    UpdateButtons();
}

void TDlgFarbenMuster::RemoveColor()
{
    const int32_t col = DGFarben->Col();
    // At MinColors, or with no column selected, nothing is removed.
    if (int(FColors.size()) <= MinColors || col < 0)
        return;
    FColors.erase(FColors.begin() + col);
    ColumnsChanged();
    // The selection stays at the same index, clamped to the last column. Removing column 3 of 4
    // selects column 2, while removing column 1 selects the colour that moved into column 1.
    DGFarben->SetCol(std::min(col, int32_t(FColors.size()) - 1));
    ShowCurrentColor();
    UpdateButtons();
    Repaint();
}

void TDlgFarbenMuster::ColumnMoved(int32_t FromIndex, int32_t ToIndex)
{
    // The grid has already moved its column; FColors follows it so that each index still matches
    // its column. Moves that are empty or out of range are ignored.
    if (FromIndex == ToIndex || FromIndex < 0 || ToIndex < 0 || FromIndex >= int32_t(FColors.size())
        || ToIndex >= int32_t(FColors.size()))
        return;
    // For example, moving 0 to 2 in [a,b,c,d] erases a to give [b,c,d], then inserts it at 2 to
    // give [b,c,a,d].
    const ARGB moved = FColors[size_t(FromIndex)];
    FColors.erase(FColors.begin() + FromIndex);
    FColors.insert(FColors.begin() + ToIndex, moved);
    // The selected column may now hold another colour.
    ShowCurrentColor();
    Repaint();
}

void TDlgFarbenMuster::ShowCurrentColor()
{
    const int32_t col = DGFarben->Col();
    if (col < 0 || col >= int32_t(FColors.size()))
        return;
    // Showing the colour is no change of it.
    const TNotifyEvent changed = std::exchange(CBFarbe->OnChanged, nullptr);
    CBFarbe->SetGPColor(FColors[size_t(col)]);
    CBFarbe->OnChanged = changed;
}

void TDlgFarbenMuster::CurrentColorChanged()
{
    const int32_t col = DGFarben->Col();
    if (col < 0 || col >= int32_t(FColors.size()))
        return;
    // This is the only path that writes a picked colour into the list.
    FColors[size_t(col)] = CBFarbe->GPColor();
    Repaint();
}

void TDlgFarbenMuster::UpdateButtons()
{
    const int count = int(FColors.size());
    BtnHinzufuegen->setEnabled(count < MaxColors);
    BtnEinfuegen->setEnabled(count < MaxColors);
    BtnEntfernen->setEnabled(count > MinColors);
}

void TDlgFarbenMuster::ColumnsChanged()
{
    // The swatch row is fitted again each time the column count changes.
    DGFarben->SetColCount(int32_t(FColors.size()));
    DGFarben->SetRowHeights(1, DGFarben->FitRowHeight(52));
}

void TDlgFarbenMuster::Repaint()
{
    // The grid paints through its viewport, so updating the grid widget alone would not redraw the
    // cells.
    DGFarben->viewport()->update();
    PBVorschau->update();
}

// ---- Drawing

void TDlgFarbenMuster::FillCheckerboard(QPainter& Canvas, const QRect& Rect)
{
    // The brush is made on first use and then reused for every cell and for the preview.
    if (!FBkgrBrush)
        FBkgrBrush = std::make_unique<TGPHatchBrush>(HatchStyleLargeCheckerBoard, 0xFF808080, 0xFFFFFFFF);
    TMyGraphics graphics(&Canvas, false, true);
    graphics.SetSmoothingMode(SmoothingModeNone);
    graphics.FillRectangle(FBkgrBrush.get(), ToRectF(Rect));
}

void TDlgFarbenMuster::DrawCell(int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect, bool Selected)
{
    // Columns beyond the list draw nothing.
    if (ACol < 0 || ACol >= int32_t(FColors.size()))
        return;
    // The head row shows a gradient with the column's number, for example 1. and 2. for the first
    // two colours.
    if (ARow == 0) {
        QLinearGradient gradient(Rect.topLeft(), Rect.bottomLeft());
        gradient.setColorAt(0, HeaderTop);
        gradient.setColorAt(1, HeaderBottom);
        Canvas.fillRect(Rect, gradient);
        DrawEdge(Canvas, Rect, true);
        Canvas.setPen(DGFarben->palette().buttonText().color());
        Canvas.drawText(Rect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("%1.").arg(ACol + 1));
        return;
    }
    // The outer ring shows the selection, then comes a white border, and then the colour inset by
    // a further margin.
    Canvas.fillRect(Rect, ColorToQColor(Selected ? clHighlight : DGFarben->Color()));
    const QRect white = Rect.adjusted(CellMargin, CellMargin, -CellMargin, -CellMargin);
    Canvas.fillRect(white, Qt::white);
    const QRect inner = white.adjusted(CellMargin, CellMargin, -CellMargin, -CellMargin);
    const ARGB color = FColors[size_t(ACol)];
    // A colour whose alpha byte is below full gets the checkerboard underneath, so its
    // transparency can be seen.
    if ((color >> 24) != 0xFF)
        FillCheckerboard(Canvas, inner);
    Canvas.fillRect(inner, QColor::fromRgba(color));
}

int TDlgFarbenMuster::BandWidth(int InnerWidth, int Count)
{
    int width = StartBandWidth;
    // For example, 12 bands in 440 pixels start at 40 times 12, which is 480 and too wide, and the
    // loop stops at 36 because 36 times 12 is 432. With more bands than pixels it reaches 0, and
    // with no bands it returns 40. The product is taken in 64 bits so that it cannot overflow.
    while (width > 0 && int64_t(Count) * width > InnerWidth)
        --width;
    return width;
}

void TDlgFarbenMuster::PaintVorschau(QPainter& Canvas, const QRect& Client)
{
    Canvas.fillRect(Client, Qt::white);
    DrawEdge(Canvas, Client, false);
    const QRect inner = Client.adjusted(PreviewMargin, PreviewMargin, -PreviewMargin, -PreviewMargin);
    // These are the bands the strip is drawn with, built from the current colours and the
    // oscillation box.
    const TGPColors bands = BandColorList(FColors, CBOszilierend->Checked());
    if (bands.empty() || inner.width() <= 0 || inner.height() <= 0)
        return;
    // The list twice, so that the preview shows how it repeats.
    const int count = 2 * int(bands.size());
    const int width = BandWidth(inner.width(), count);
    // A width of 0 means more bands than pixels, and then nothing beyond the frame is drawn.
    if (width <= 0)
        return;
    // The strip is only count times width wide, so any rest of the inner area on the right stays
    // white.
    const QRect area(inner.left(), inner.top(), count * width, inner.height());
    FillCheckerboard(Canvas, area);
    TMyGraphics graphics(&Canvas, false, true);
    int colorIndex = 0;
    FillColorBandsH(graphics, ToRectF(area), bands, width, count, colorIndex);
}
