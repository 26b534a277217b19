/*
 * Edits the lines inside a day cell through a picture of the cell. TKalLinienBox is a plain
 * widget: on every paint it asks the frame to redraw FBmpBuffer and then copies the buffer to the
 * screen, and it passes left clicks to the frame. The frame fits the cell's proportions into the
 * box, minus Rand on each side, and lets TTagGitterLinien place its markers and lines there. A
 * click recomputes the line positions and picks the line under the pointer with FindLine. ShowLine
 * then loads that line into the group, whose edits write to FGitterLine and repaint.
 * FZellRectGemalt keeps picking disabled until a paint has placed the cell.
 */
#include "dialogs/calendar/fra_kal_linien_tag.h"

#include "calendar/feld_kalender.h"
#include "calendar/tag_gitter.h"
#include "controls/image_buttons.h"
#include "controls/line_style.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The cell keeps this distance to the box's edges for the markers.
constexpr float Rand = 20;

}  // namespace

TKalLinienBox::TKalLinienBox(TFraKalLinienTag* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

// The buffer is redrawn on every paint event, so any update() call shows the current state of the
// lines.
void TKalLinienBox::paintEvent(QPaintEvent*)
{
    FFrame->PBGitterPaint();
    QPainter painter(this);
    painter.drawImage(0, 0, FFrame->FBmpBuffer);
}

void TKalLinienBox::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    // Qt gives the position as a floating-point value, and it is rounded to the integer point that
    // TPoint holds.
    const QPoint p = Event->position().toPoint();
    FFrame->PBGitterMouseDown(TPoint{p.x(), p.y()});
}

TFraKalLinienTag::TFraKalLinienTag(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(420, 440);
    CPGitterLinien = new TLumCheckPanel(this);
    CPGitterLinien->SetCaption(QStringLiteral("Linien in Tagesfeld anzeigen:"));
    CPGitterLinien->setGeometry(8, 8, 404, 424);
    PBGitter = new TKalLinienBox(this, CPGitterLinien);
    PBGitter->setGeometry(8, 24, 388, 280);
    GBGitterLinie = new TLumGroupBox(CPGitterLinien);
    GBGitterLinie->SetCaption(QStringLiteral("Keine Linie ausgewählt"));
    GBGitterLinie->setGeometry(8, 310, 388, 106);
    LSBGLStil = new TLineStyleBox(GBGitterLinie);
    LSBGLStil->setGeometry(8, 22, 260, 24);
    LSBGLStil->OnBtnClick = ColorDialogClick();
    AddLabel(GBGitterLinie, QStringLiteral("Von:"), 8, 60);
    IIGLStartIdx = new TIntInput(GBGitterLinie);
    IIGLStartIdx->setGeometry(44, 56, 60, 22);
    IIGLStartIdx->SetMin(0);
    // These are only the starting limits. The handlers below narrow them so that the start index
    // always stays below the end index.
    IIGLStartIdx->SetMax(TagGitterLinien);
    AddLabel(GBGitterLinie, QStringLiteral("bis:"), 116, 60);
    IIGLEndeIdx = new TIntInput(GBGitterLinie);
    IIGLEndeIdx->setGeometry(148, 56, 60, 22);
    IIGLEndeIdx->SetMin(0);
    IIGLEndeIdx->SetMax(MaxTagEinheiten);
    BtnGLReset = AddPictureButton(
        GBGitterLinie, 0, QStringLiteral("Angaben zur Linie werden\nauf den Standard (= \"keine\")\nzurückgesetzt."),
        QRect(350, 20, 28, 28));

    CPGitterLinien->OnChange = [this](TObject*) { GruppeFreigabe(); };
    VerbindeCheckPanel(CPGitterLinien, [this](bool Wert) {
        FFeld->TagGitterLinien().SetAnzeigen(Wert);
        GruppeFreigabe();
        PBGitter->update();
    });
    // Without a picked line there is nothing to write to, so the change is dropped.
    LSBGLStil->OnChanged = [this](TObject*) {
        if (!FGitterLine)
            return;
        Aendere([this] {
            LSBGLStil->GetInfos(FGitterLine->LineStyle());
            PBGitter->update();
        });
    };
    VerbindeZahl(IIGLStartIdx, [this](int32_t Wert) {
        if (!FGitterLine)
            return;
        FGitterLine->SetStartIdx(Wert);
        // For example, a start of 2 raises the end's minimum to 3, so a line always spans at least
        // one unit.
        IIGLEndeIdx->SetMin(Wert + 1);
        PBGitter->update();
    });
    VerbindeZahl(IIGLEndeIdx, [this](int32_t Wert) {
        if (!FGitterLine)
            return;
        FGitterLine->SetEndeIdx(Wert);
        // This mirrors the start handler: an end of 5 caps the start at 4.
        IIGLStartIdx->SetMax(Wert - 1);
        PBGitter->update();
    });
    // After Reset, ShowLine reloads the group so it shows the values Reset left behind.
    BtnGLReset->OnClick = [this](TObject*) {
        if (!FGitterLine)
            return;
        Aendere([this] {
            FGitterLine->Reset();
            ShowLine(FGitterLine);
        });
    };
}

TFraKalLinienTag::~TFraKalLinienTag() = default;

void TFraKalLinienTag::SetInfos(TFeldKalender* FeldKalender)
{
    FFeld = FeldKalender;
    // A new field makes the old cell rectangle meaningless until the next paint places the cell
    // again.
    FZellRectGemalt = false;
    InfosGesetzt();
}

void TFraKalLinienTag::ShowInfos()
{
    if (!FFeld)
        return;
    CPGitterLinien->SetChecked(FFeld->TagGitterLinien().Anzeigen());
    // Loading drops any picked line, because it could belong to the previous field.
    ShowLine(nullptr);
}

void TFraKalLinienTag::ShowLine(TTagGitterLinie* Linie)
{
    // The limits are set before the values so that the pair is accepted. For start 2 and end 5,
    // the end's minimum becomes 3 and the start's maximum becomes 4 before either value is placed.
    OhneMeldung([&] {
        FGitterLine = Linie;
        if (Linie) {
            GBGitterLinie->SetCaption(Linie->GetName());
            LSBGLStil->SetInfos(Linie->LineStyle());
            IIGLEndeIdx->SetMin(Linie->StartIdx() + 1);
            IIGLStartIdx->SetMax(Linie->EndeIdx() - 1);
            IIGLStartIdx->SetValue(Linie->StartIdx());
            IIGLEndeIdx->SetValue(Linie->EndeIdx());
        } else {
            GBGitterLinie->SetCaption(QStringLiteral("Keine Linie ausgewählt"));
            LSBGLStil->SetLineUsed(false);
            // The inputs are blanked rather than set to 0, so no index is shown while no line is
            // picked.
            IIGLStartIdx->SetText(QString());
            IIGLEndeIdx->SetText(QString());
        }
    });
    GruppeFreigabe();
    PBGitter->update();
}

void TFraKalLinienTag::GruppeFreigabe()
{
    // The group is usable only while the panel is enabled and a line is picked.
    GBGitterLinie->SetEnabled(CPGitterLinien->Enabled() && FGitterLine);
}

void TFraKalLinienTag::PBGitterPaint()
{
    // A new image is allocated only when the box's size changes, but it is cleared to white on
    // every paint.
    if (FBmpBuffer.size() != PBGitter->size())
        FBmpBuffer = QImage(PBGitter->size(), QImage::Format_ARGB32);
    FBmpBuffer.fill(Qt::white);
    // For a missing field or a zero-width cell the box stays blank, and FZellRectGemalt keeps its
    // previous value.
    if (!FFeld || FFeld->ZellenBreite() == 0)
        return;
    QPainter painter(&FBmpBuffer);
    TMyGraphics graphics(&painter, false, true);
    // For example, a box of 388 by 280 leaves an area of 348 by 240 at (20, 20). FitRectFAspect
    // fits the cell's width-to-height ratio into that area.
    const TGPRectF box(Rand, Rand, float(FBmpBuffer.width()) - 2 * Rand, float(FBmpBuffer.height()) - 2 * Rand);
    FZellRect = FitRectFAspect(TGPRectF(0, 0, FFeld->ZellenBreite(), FFeld->ZellenHoehe()), box);
    FZellRectGemalt = true;
    TTagGitterLinien& linien = FFeld->TagGitterLinien();
    // Positions are recomputed on every paint because the field's unit counts may have changed
    // since the last one.
    linien.CalcLinePos(FZellRect, FFeld->HorzEinheiten(), FFeld->VertEinheiten(), 0, 0);
    const bool aktiv = PBGitter->isEnabled();
    // The outline is black while the box is enabled and grey otherwise.
    TGPPen pen(aktiv ? 0xFF000000 : 0xFF808080, 1);
    graphics.DrawRectangle(&pen, FZellRect);
    // The markers receive the picked line, so its markers can be drawn differently from the rest.
    linien.PaintHDreiecke(graphics, FGitterLine, aktiv);
    linien.PaintVDreiecke(graphics, FGitterLine, aktiv);
    linien.PaintLines(graphics);
}

void TFraKalLinienTag::PBGitterMouseDown(const TPoint& P)
{
    // The markers have no place before the cell was drawn with a width.
    if (!FFeld || !FZellRectGemalt || FFeld->ZellenBreite() == 0) {
        ShowLine(nullptr);
        return;
    }
    TTagGitterLinien& linien = FFeld->TagGitterLinien();
    // Positions are recomputed against the stored rectangle before the hit test, so a click
    // matches what was last painted.
    linien.CalcLinePos(FZellRect, FFeld->HorzEinheiten(), FFeld->VertEinheiten(), 0, 0);
    // Whatever FindLine returns is shown; nullptr clears the group.
    ShowLine(linien.FindLine(P));
}
