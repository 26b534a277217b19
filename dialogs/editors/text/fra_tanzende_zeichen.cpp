/*
 * Edits the lists of per-character rotation angles and offsets of either a TSchriftInfo or a
 * TFeldGrafikText. Each of the two SetInfos overloads binds one of these and clears the other
 * pointer. The getters, Rotates, Offsets and Apply then reach whichever one is bound. Each list
 * has a check panel, a maximum used for random values, an input for the selected value, edit
 * buttons and a grid that shows one entry per column. An edit copies the list, changes it, writes
 * it back through Apply and ends in Changed, which fires OnChangeZeichen. Load and the Show
 * methods set FChanging, so the input handlers they trigger do not write back.
 */
#include "dialogs/editors/text/fra_tanzende_zeichen.h"

#include "base/basics_forms.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/list_grid.h"
#include "objects/feld_grafik_text.h"
#include "platform/vcl/format.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/random.h"
#include "text/schrift_info.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

// Each list entry takes one column of this width; a row holds one value.
constexpr int GridColWidth = 40;

TImgButton* AddTextButton(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* button = new TImgButton(Parent);
    button->setText(Caption);
    button->setGeometry(Geometry);
    return button;
}

// Rows is 1 for angles and 2 for offsets (row 0 X, row 1 Y); lgmDragGrid lets the user drag
// columns, and the grid reports the move through OnColumnMoved.
TListGrid* AddValueGrid(QWidget* Parent, const QRect& Geometry, int32_t Rows)
{
    auto* grid = new TListGrid(Parent);
    grid->setGeometry(Geometry);
    grid->SetRowCount(Rows);
    grid->SetDefaultColWidth(GridColWidth);
    grid->SetMoves(lgmDragGrid);
    return grid;
}

}  // namespace

// Clamps Max to Limit, then returns Random(count)/10 - Max with count = 20*Max, so results step by
// 0.1 from -Max. For example, Max = 3 gives count 60 and values k/10 - 3. A NaN, infinite, zero or
// negative Max gives 0, and so does a Max under 0.025, because the count rounds to 0.
float RandomCharValue(float Max, float Limit)
{
    if (!std::isfinite(Max) || Max <= 0)
        return 0;
    Max = std::min(Max, Limit);
    const auto count = int32_t(Round(20.0 * Max));
    if (count <= 0)
        return 0;
    return float(Random(count)) / 10.0f - Max;
}

// The panels are placed in fixed design pixels within 470x310; ScaleFrameToDPI comes last, once
// both panels and their controls exist.
TFraTanzendeZeichen::TFraTanzendeZeichen(QWidget* Parent) : QWidget(Parent)
{
    resize(470, 310);
    CreateRotatePanel();
    CreateOffsetPanel();
    ScaleFrameToDPI(this);
}

// Besides the value handler that callers attach, every input reports raw text edits through
// InputTextChanged to OnChangeInput.
TFloatInput* TFraTanzendeZeichen::AddInput(QWidget* Parent, const QRect& Geometry, double Min, double Max,
                                           double Increment, int Precision)
{
    TFloatInput* input = AddFloatInput(Parent, Geometry, Min, Max, Increment, Precision, nullptr);
    input->OnChangeText = [this](TObject*) { InputTextChanged(); };
    return input;
}

void TFraTanzendeZeichen::CreateRotatePanel()
{
    CPRotate = new TLumCheckPanel(this);
    CPRotate->SetCaption(QStringLiteral("Zeichen einzeln drehen:"));
    CPRotate->setGeometry(4, 4, 462, 140);
    CPRotate->OnChecked = [this](TObject*) { CPRotateChecked(); };

    AddLabel(CPRotate, QStringLiteral("Max. zufällige Drehung"), 10, 28);
    // The maximum runs from 0 to MaxRandomRotate in whole degrees, while the selected angle may be
    // negative and shows one decimal.
    FIMaxRotate = AddInput(CPRotate, QRect(160, 24, 56, 22), 0, MaxRandomRotate, 1, 0);
    FIMaxRotate->OnChangeValue = [this](TObject*) { MaxRotateChange(); };
    AddLabel(CPRotate, QStringLiteral("Grad"), 220, 28);
    AddLabel(CPRotate, QStringLiteral("Aktuell:"), 300, 28);
    FIAktRotate = AddInput(CPRotate, QRect(360, 24, 64, 22), -MaxRandomRotate, MaxRandomRotate, 1, 1);
    FIAktRotate->OnChangeValue = [this](TObject*) { AktRotateChange(); };

    BtnRotAdd = AddPictureButton(CPRotate, bkNew, QStringLiteral("Fügt einen weiteren Wert hinzu"),
                                 QRect(10, 52, 22, 22));
    BtnRotAdd->OnClick = [this](TObject*) { RotAdd(false); };
    BtnRotInsert = AddPictureButton(CPRotate, bkPaste, QStringLiteral("Fügt einen Wert an der aktuellen Position ein"),
                                    QRect(33, 52, 22, 22));
    BtnRotInsert->OnClick = [this](TObject*) { RotAdd(true); };
    BtnRotDelete = AddPictureButton(CPRotate, bkEditDelete, QStringLiteral("Entfernt den aktuellen Wert"),
                                    QRect(56, 52, 22, 22));
    BtnRotDelete->OnClick = [this](TObject*) { RotDelete(); };
    BtnRotAnzahl = AddTextButton(CPRotate, QStringLiteral("Werteanzahl = Zeichenanzahl"), QRect(90, 50, 180, 26));
    BtnRotAnzahl->OnClick = [this](TObject*) { RotAnzahl(); };
    BtnRotZufall = AddTextButton(CPRotate, QStringLiteral("Zufällige Drehung"), QRect(276, 50, 176, 26));
    BtnRotZufall->OnClick = [this](TObject*) { RotZufall(); };

    DGRotates = AddValueGrid(CPRotate, QRect(10, 82, 442, 44), 1);
    // Selecting a column only shows its value in FIAktRotate; the column index is read back from
    // the grid in ShowRotate.
    DGRotates->OnSelectCell = [this](TListGrid*, int32_t ACol, int32_t) { RotSelect(ACol); };
    DGRotates->OnColumnMoved = [this](TListGrid*, int32_t FromIndex, int32_t ToIndex) { RotMoved(FromIndex, ToIndex); };
    DGRotates->OnDrawCell = [this](TListGrid*, int32_t ACol, int32_t, QPainter& Canvas, const QRect& Rect,
                                   TGridDrawState State) { DrawRotateCell(ACol, Canvas, Rect, State & gdSelected); };
}

void TFraTanzendeZeichen::CreateOffsetPanel()
{
    CPOffset = new TLumCheckPanel(this);
    CPOffset->SetCaption(QStringLiteral("Zeichen einzeln verschieben:"));
    CPOffset->setGeometry(4, 150, 462, 156);
    CPOffset->OnChecked = [this](TObject*) { CPOffsetChecked(); };

    AddLabel(CPOffset, QStringLiteral("Max. zufälliger Versatz"), 10, 22);
    AddLabel(CPOffset, QStringLiteral("(horiz./vert.):"), 10, 38);
    // X and Y maxima share one handler, which writes both each time.
    FIMaxOffsetX = AddInput(CPOffset, QRect(160, 28, 56, 22), 0, MaxRandomOffset, 0.1, 1);
    FIMaxOffsetY = AddInput(CPOffset, QRect(220, 28, 56, 22), 0, MaxRandomOffset, 0.1, 1);
    for (TFloatInput* input : {FIMaxOffsetX, FIMaxOffsetY})
        input->OnChangeValue = [this](TObject*) { MaxOffsetChange(); };
    AddLabel(CPOffset, QStringLiteral("Aktuell:"), 300, 32);
    FIAktOffsetX = AddInput(CPOffset, QRect(350, 28, 50, 22), -MaxRandomOffset, MaxRandomOffset, 0.1, 1);
    FIAktOffsetY = AddInput(CPOffset, QRect(402, 28, 50, 22), -MaxRandomOffset, MaxRandomOffset, 0.1, 1);
    for (TFloatInput* input : {FIAktOffsetX, FIAktOffsetY})
        input->OnChangeValue = [this](TObject*) { AktOffsetChange(); };

    BtnOffAdd = AddPictureButton(CPOffset, bkNew, QStringLiteral("Fügt einen weiteren Wert hinzu"),
                                 QRect(10, 58, 22, 22));
    BtnOffAdd->OnClick = [this](TObject*) { OffAdd(false); };
    BtnOffInsert = AddPictureButton(CPOffset, bkPaste, QStringLiteral("Fügt einen Wert an der aktuellen Position ein"),
                                    QRect(33, 58, 22, 22));
    BtnOffInsert->OnClick = [this](TObject*) { OffAdd(true); };
    BtnOffDelete = AddPictureButton(CPOffset, bkEditDelete, QStringLiteral("Entfernt den aktuellen Wert"),
                                    QRect(56, 58, 22, 22));
    BtnOffDelete->OnClick = [this](TObject*) { OffDelete(); };
    BtnOffAnzahl = AddTextButton(CPOffset, QStringLiteral("Werteanzahl = Zeichenanzahl"), QRect(90, 56, 180, 26));
    BtnOffAnzahl->OnClick = [this](TObject*) { OffAnzahl(); };
    BtnOffZufall = AddTextButton(CPOffset, QStringLiteral("Zufälliger Versatz"), QRect(276, 56, 176, 26));
    BtnOffZufall->OnClick = [this](TObject*) { OffZufall(); };

    DGOffsets = AddValueGrid(CPOffset, QRect(10, 86, 442, 68), 2);
    // Unlike the angle grid, the draw handler ignores the grid state: DrawOffsetCell highlights by
    // column, so both rows of the selected column light up.
    DGOffsets->OnSelectCell = [this](TListGrid*, int32_t ACol, int32_t) { OffSelect(ACol); };
    DGOffsets->OnColumnMoved = [this](TListGrid*, int32_t FromIndex, int32_t ToIndex) { OffMoved(FromIndex, ToIndex); };
    DGOffsets->OnDrawCell = [this](TListGrid*, int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect,
                                   TGridDrawState) { DrawOffsetCell(ACol, ARow, Canvas, Rect); };
}

// ---- Binding

void TFraTanzendeZeichen::SetInfos(TSchriftInfo* Info)
{
    // Clearing FFeld matters: Changed and AktOffsetChange test FFeld to decide whether to reset or
    // invalidate a field.
    FInfo = Info;
    FFeld = nullptr;
    Load();
}

void TFraTanzendeZeichen::SetInfos(TFeldGrafikText* Feld)
{
    // Clearing FInfo is required, because every getter prefers FInfo whenever it is set.
    FFeld = Feld;
    FInfo = nullptr;
    Load();
}

void TFraTanzendeZeichen::Load()
{
    // FChanging stays true for the whole load and is restored on any exit, so SetChecked and
    // SetValue do not write the loaded values back.
    QScopedValueRollback<bool> changing(FChanging, true);
    // With nothing bound the controls keep their old contents, and row heights and delete buttons
    // are left as they were.
    if (!FInfo && !FFeld)
        return;
    CPRotate->SetChecked(GetCharRotate());
    DGRotates->SetColCount(int32_t(Rotates().size()));
    DGRotates->SetCol(0);
    ShowRotate();
    FIMaxRotate->SetValue(GetCharMaxRotate());

    CPOffset->SetChecked(GetCharOffset());
    DGOffsets->SetColCount(int32_t(Offsets().size()));
    DGOffsets->SetCol(0);
    ShowOffset();
    FIMaxOffsetX->SetValue(GetCharMaxOffsetX());
    FIMaxOffsetY->SetValue(GetCharMaxOffsetY());

    // Sizes the rows so that they fill the grid above its scroll bar; for example, with a 16-pixel
    // bar at 100%, each offset row is (64 - 16) / 2 = 24.
    DGRotates->SetRowHeights(0, ScaleToDPI(40) - TListGrid::ScrollBarHeight());
    const int32_t offsetRow = (ScaleToDPI(64) - TListGrid::ScrollBarHeight()) / 2;
    DGOffsets->SetRowHeights(0, offsetRow);
    DGOffsets->SetRowHeights(1, offsetRow);
    UpdateDeleteButtons();
}

int32_t TFraTanzendeZeichen::CharCount()
{
    // Without a handler, 4 is used, the same minimum that CountTextChars gives.
    return OnGetCharCount ? OnGetCharCount(this) : 4;
}

// ---- The bound object

bool TFraTanzendeZeichen::GetCharRotate() const { return FInfo ? FInfo->CharRotate() : FFeld->CharRotate(); }
// These getters need FInfo or FFeld to be bound; every caller checks that before reading.
float TFraTanzendeZeichen::GetCharMaxRotate() const
{
    return FInfo ? FInfo->CharMaxRotate() : FFeld->CharMaxRotate();
}
const std::vector<float>& TFraTanzendeZeichen::Rotates() const
{
    return FInfo ? FInfo->CharRotates() : FFeld->CharRotates();
}
bool TFraTanzendeZeichen::GetCharOffset() const { return FInfo ? FInfo->CharOffset() : FFeld->CharOffset(); }
float TFraTanzendeZeichen::GetCharMaxOffsetX() const
{
    return FInfo ? FInfo->CharMaxOffsetX() : FFeld->CharMaxOffsetX();
}
float TFraTanzendeZeichen::GetCharMaxOffsetY() const
{
    return FInfo ? FInfo->CharMaxOffsetY() : FFeld->CharMaxOffsetY();
}
const std::vector<TGPPointF>& TFraTanzendeZeichen::Offsets() const
{
    return FInfo ? FInfo->CharOffsets() : FFeld->CharOffsets();
}

// Runs Change on whichever object is bound and does nothing when neither is, so both classes must
// offer the same setter names for the generic lambdas.
template <class F>
void TFraTanzendeZeichen::Apply(F Change)
{
    if (FInfo)
        Change(*FInfo);
    else if (FFeld)
        Change(*FFeld);
}

float TFraTanzendeZeichen::RandomRotate() const { return RandomCharValue(GetCharMaxRotate(), MaxRandomRotate); }

// Each axis uses its own maximum, so a zero X maximum gives offsets that only move vertically.
TGPPointF TFraTanzendeZeichen::RandomOffset() const
{
    const float x = RandomCharValue(GetCharMaxOffsetX(), MaxRandomOffset);
    const float y = RandomCharValue(GetCharMaxOffsetY(), MaxRandomOffset);
    return {x, y};
}

// ---- Switches and maxima

void TFraTanzendeZeichen::CPRotateChecked()
{
    // The repaint and button update come before the FChanging check, because cell colours and the
    // delete buttons depend on Checked even while loading.
    DGRotates->viewport()->update();
    UpdateDeleteButtons();
    if (FChanging || (!FInfo && !FFeld))
        return;
    Apply([this](auto& o) { o.SetCharRotate(CPRotate->Checked()); });
    Changed(true, false);
}

void TFraTanzendeZeichen::CPOffsetChecked()
{
    DGOffsets->viewport()->update();
    UpdateDeleteButtons();
    if (FChanging || (!FInfo && !FFeld))
        return;
    Apply([this](auto& o) { o.SetCharOffset(CPOffset->Checked()); });
    Changed(false, true);
}

void TFraTanzendeZeichen::MaxRotateChange()
{
    if (FChanging || (!FInfo && !FFeld))
        return;
    Apply([this](auto& o) { o.SetCharMaxRotate(float(FIMaxRotate->Value())); });
    // Changes only the range for later random values; existing entries stay, and Changed is not
    // called.
    if (OnChangeZeichen)
        OnChangeZeichen(this);
}

void TFraTanzendeZeichen::MaxOffsetChange()
{
    if (FChanging || (!FInfo && !FFeld))
        return;
    Apply([this](auto& o) {
        o.SetCharMaxOffsetX(float(FIMaxOffsetX->Value()));
        o.SetCharMaxOffsetY(float(FIMaxOffsetY->Value()));
    });
    if (OnChangeZeichen)
        OnChangeZeichen(this);
}

// ---- The angle list

void TFraTanzendeZeichen::RotAdd(bool Insert)
{
    if (!FInfo && !FFeld)
        return;
    // New entries get a random value within the current maximum. Inserting puts it at the selected
    // column and leaves that column selected; appending selects the new last column (for example,
    // 3 entries become 4 with column 3 selected).
    const float value = RandomRotate();
    int32_t col = DGRotates->Col();
    if (Insert && col >= 0) {
        Apply([&](auto& o) { o.CharRotatesInsert(value, col); });
    } else {
        Apply([&](auto& o) { o.CharRotatesAdd(value); });
        col = int32_t(Rotates().size()) - 1;
    }
    DGRotates->SetColCount(int32_t(Rotates().size()));
    DGRotates->SetCol(col);
    ShowRotate();
    Changed(true, false);
}

void TFraTanzendeZeichen::RotDelete()
{
    // The last value is never deleted.
    if ((!FInfo && !FFeld) || Rotates().size() <= 1 || DGRotates->Col() < 0)
        return;
    // Reads the column again inside the lambda; it was checked to be non-negative above.
    Apply([this](auto& o) { o.CharRotatesDelete(DGRotates->Col()); });
    DGRotates->SetColCount(int32_t(Rotates().size()));
    ShowRotate();
    Changed(true, false);
}

void TFraTanzendeZeichen::RotAnzahl()
{
    if (!FInfo && !FFeld)
        return;
    // Makes the list as long as the host's character count, at least 1. For example, 3 entries
    // with 5 characters gain two random ones, and 7 entries are cut to the first 5.
    const int32_t n = std::max(CharCount(), 1);
    const auto old = int32_t(Rotates().size());
    if (old == n)
        return;
    std::vector<float> values = Rotates();
    values.resize(size_t(n));
    for (int32_t i = old; i < n; ++i)
        values[size_t(i)] = RandomRotate();
    Apply([&values](auto& o) { o.SetCharRotates(values); });
    DGRotates->SetColCount(n);
    ShowRotate();
    Changed(true, false);
}

void TFraTanzendeZeichen::RotZufall()
{
    if (!FInfo && !FFeld)
        return;
    std::vector<float> values = Rotates();
    for (float& value : values)
        value = RandomRotate();
    Apply([&values](auto& o) { o.SetCharRotates(values); });
    DGRotates->viewport()->update();
    ShowRotate();
    // The length is unchanged, so Changed skips the delete-button update.
    Changed(false, false);
}

void TFraTanzendeZeichen::RotSelect(int32_t)
{
    if (FInfo || FFeld)
        ShowRotate();
}

void TFraTanzendeZeichen::AktRotateChange()
{
    const int32_t col = DGRotates->Col();
    // Ignores the SetValue calls that ShowRotate makes, and any selected column outside the list.
    if (FChanging || (!FInfo && !FFeld) || col < 0 || col >= int32_t(Rotates().size()))
        return;
    std::vector<float> values = Rotates();
    values[size_t(col)] = float(FIAktRotate->Value());
    Apply([&values](auto& o) { o.SetCharRotates(values); });
    DGRotates->viewport()->update();
    Changed(false, false);
}

void TFraTanzendeZeichen::RotMoved(int32_t FromIndex, int32_t ToIndex)
{
    if (!FInfo && !FFeld)
        return;
    // Applies the move the grid has already made to the stored list.
    Apply([=](auto& o) { o.CharRotatesMove(FromIndex, ToIndex); });
    DGRotates->viewport()->update();
    Changed(false, false);
}

// ---- The offset list

void TFraTanzendeZeichen::OffAdd(bool Insert)
{
    if (!FInfo && !FFeld)
        return;
    const TGPPointF value = RandomOffset();
    int32_t col = DGOffsets->Col();
    if (Insert && col >= 0) {
        Apply([&](auto& o) { o.CharOffsetsInsert(value, col); });
    } else {
        Apply([&](auto& o) { o.CharOffsetsAdd(value); });
        col = int32_t(Offsets().size()) - 1;
    }
    DGOffsets->SetColCount(int32_t(Offsets().size()));
    DGOffsets->SetCol(col);
    ShowOffset();
    Changed(false, true);
}

void TFraTanzendeZeichen::OffDelete()
{
    if ((!FInfo && !FFeld) || Offsets().size() <= 1 || DGOffsets->Col() < 0)
        return;
    Apply([this](auto& o) { o.CharOffsetsDelete(DGOffsets->Col()); });
    DGOffsets->SetColCount(int32_t(Offsets().size()));
    ShowOffset();
    Changed(false, true);
}

void TFraTanzendeZeichen::OffAnzahl()
{
    if (!FInfo && !FFeld)
        return;
    const int32_t n = std::max(CharCount(), 1);
    const auto old = int32_t(Offsets().size());
    if (old == n)
        return;
    std::vector<TGPPointF> values = Offsets();
    values.resize(size_t(n));
    for (int32_t i = old; i < n; ++i)
        values[size_t(i)] = RandomOffset();
    Apply([&values](auto& o) { o.SetCharOffsets(values); });
    DGOffsets->SetColCount(n);
    ShowOffset();
    Changed(false, true);
}

void TFraTanzendeZeichen::OffZufall()
{
    if (!FInfo && !FFeld)
        return;
    std::vector<TGPPointF> values = Offsets();
    for (TGPPointF& value : values)
        value = RandomOffset();
    Apply([&values](auto& o) { o.SetCharOffsets(values); });
    DGOffsets->viewport()->update();
    ShowOffset();
    Changed(false, false);
}

void TFraTanzendeZeichen::OffSelect(int32_t)
{
    if (!FInfo && !FFeld)
        return;
    ShowOffset();
    DGOffsets->viewport()->update();
}

void TFraTanzendeZeichen::AktOffsetChange()
{
    const int32_t col = DGOffsets->Col();
    if (FChanging || (!FInfo && !FFeld) || col < 0 || col >= int32_t(Offsets().size()))
        return;
    std::vector<TGPPointF> values = Offsets();
    values[size_t(col)] = {float(FIAktOffsetX->Value()), float(FIAktOffsetY->Value())};
    Apply([&values](auto& o) { o.SetCharOffsets(values); });
    // Only an info binding repaints the grid here; a field binding invalidates the field instead.
    if (FInfo)
        DGOffsets->viewport()->update();
    else
        FFeld->Invalidate();
    Changed(false, false);
}

void TFraTanzendeZeichen::OffMoved(int32_t FromIndex, int32_t ToIndex)
{
    if (!FInfo && !FFeld)
        return;
    Apply([=](auto& o) { o.CharOffsetsMove(FromIndex, ToIndex); });
    DGOffsets->viewport()->update();
    Changed(false, false);
}

// ---- Showing and the common end

void TFraTanzendeZeichen::ShowRotate()
{
    // Guards against SetValue reaching AktRotateChange; a column outside the list shows 0.
    QScopedValueRollback<bool> changing(FChanging, true);
    const int32_t col = DGRotates->Col();
    const std::vector<float>& values = Rotates();
    FIAktRotate->SetValue(col >= 0 && col < int32_t(values.size()) ? values[size_t(col)] : 0.0);
}

void TFraTanzendeZeichen::ShowOffset()
{
    QScopedValueRollback<bool> changing(FChanging, true);
    const int32_t col = DGOffsets->Col();
    const std::vector<TGPPointF>& values = Offsets();
    const TGPPointF value = col >= 0 && col < int32_t(values.size()) ? values[size_t(col)] : TGPPointF{0, 0};
    FIAktOffsetX->SetValue(value.X);
    FIAktOffsetY->SetValue(value.Y);
}

// The flags say whether the angle or offset list changed length, which is the only case where
// delete buttons must change. A bound field must also rebuild its characters.
void TFraTanzendeZeichen::Changed(bool RotLength, bool OffLength)
{
    if (FFeld)
        FFeld->ResetTextChars();
    if (RotLength || OffLength)
        UpdateDeleteButtons();
    if (OnChangeZeichen)
        OnChangeZeichen(this);
}

void TFraTanzendeZeichen::UpdateDeleteButtons()
{
    const bool bound = FInfo || FFeld;
    // Keeps the same rule as RotDelete and OffDelete: the last entry is never removed, and a panel
    // that is off or disabled allows no deletion.
    BtnRotDelete->setEnabled(CPRotate->Checked() && CPRotate->Enabled() && bound && Rotates().size() > 1);
    BtnOffDelete->setEnabled(CPOffset->Checked() && CPOffset->Enabled() && bound && Offsets().size() > 1);
}

void TFraTanzendeZeichen::InputTextChanged()
{
    if (OnChangeInput)
        OnChangeInput(this);
}

// ---- Drawing the grids

void TFraTanzendeZeichen::DrawValue(QPainter& Canvas, const QRect& Rect, float Value, bool Highlight, bool Enabled)
{
    // Highlights only when the panel is active; values are drawn right-aligned with one decimal,
    // so 12.34 shows as "12.3".
    Canvas.fillRect(Rect, ColorToQColor(Highlight && Enabled ? clHighlight : clWindow));
    Canvas.setPen(ColorToQColor(!Enabled ? clGrayText : Highlight ? clHighlightText : clWindowText));
    Canvas.drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                    Format(QStringLiteral("%.01f"), {double(Value)}));
}

void TFraTanzendeZeichen::DrawRotateCell(int32_t ACol, QPainter& Canvas, const QRect& Rect, bool Selected)
{
    // Columns past the end of the list stay unpainted.
    if ((!FInfo && !FFeld) || ACol >= int32_t(Rotates().size()))
        return;
    const bool enabled = CPRotate->Checked() && CPRotate->Enabled();
    DrawValue(Canvas, Rect, Rotates()[size_t(ACol)], Selected, enabled);
}

void TFraTanzendeZeichen::DrawOffsetCell(int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect)
{
    if ((!FInfo && !FFeld) || ACol >= int32_t(Offsets().size()))
        return;
    const bool enabled = CPOffset->Checked() && CPOffset->Enabled();
    const TGPPointF value = Offsets()[size_t(ACol)];
    // Row 0 shows X and row 1 shows Y; the highlight follows the grid's current column, not the
    // cell state.
    DrawValue(Canvas, Rect, ARow == 0 ? value.X : value.Y, ACol == DGOffsets->Col(), enabled);
}
