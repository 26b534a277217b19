/*
 * Builds the page for the grid lines inside the date field: a check panel holding a preview of the
 * date cell and a group that edits the one line picked in it. A click goes through Klick, which
 * fits the cell with BerechneZelle, asks the object's GitterLinien for the line at that point and
 * hands it to SelectLine. SelectLine fills the group and stores the pointer that the style, index
 * and reset handlers write through. ShowInfos sets the panel and clears the selection, and
 * GruppeFreigabe keeps the group enabled only while the panel is on and a line is picked.
 */
#include "dialogs/calendar/fra_wo_kal_linien_datum.h"

#include "base/basics_rects.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/tag_gitter.h"
#include "calendar/wo_kal_inhalte.h"
#include "controls/image_buttons.h"
#include "controls/line_style.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar/linien_vorschau.h"
#include "dialogs/editors/editor_controls.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"

#include <QGroupBox>

#include <algorithm>

namespace {

// Margin in pixels kept free on each side of the preview before the cell is fitted in.
constexpr float Rand = 20;

}  // namespace

TFraWoKalLinienDatum::TFraWoKalLinienDatum(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(420, 420);
    CPDatGitterLinien = new TLumCheckPanel(this);
    CPDatGitterLinien->SetCaption(QStringLiteral("Linien in Datumsfeld anzeigen:"));
    CPDatGitterLinien->setGeometry(8, 8, 404, 404);
    PBDatGitter = new TLinienVorschau(CPDatGitterLinien);
    PBDatGitter->setGeometry(8, 24, 260, 260);
    GBDatGitterLinie = new QGroupBox(QStringLiteral("Keine Linie ausgewählt"), CPDatGitterLinien);
    GBDatGitterLinie->setGeometry(8, 290, 388, 106);
    LSBDatGLStil = new TLineStyleBox(GBDatGitterLinie);
    LSBDatGLStil->setGeometry(8, 22, 260, 24);
    LSBDatGLStil->OnBtnClick = ColorDialogClick();
    AddLabel(GBDatGitterLinie, QStringLiteral("Von:"), 8, 60);
    IIDatGLStartIdx = new TIntInput(GBDatGitterLinie);
    IIDatGLStartIdx->setGeometry(44, 56, 60, 22);
    IIDatGLStartIdx->SetMin(0);
    IIDatGLStartIdx->SetMax(TagGitterLinien);
    AddLabel(GBDatGitterLinie, QStringLiteral("bis:"), 116, 60);
    IIDatGLEndeIdx = new TIntInput(GBDatGitterLinie);
    IIDatGLEndeIdx->setGeometry(148, 56, 60, 22);
    IIDatGLEndeIdx->SetMin(0);
    IIDatGLEndeIdx->SetMax(MaxTagEinheiten);
    BtnDatGLReset = AddPictureButton(
        GBDatGitterLinie, 0,
        QStringLiteral("Angaben zur Linie werden\nauf den Standard (= \"keine\")\nzurückgesetzt."),
        QRect(350, 20, 28, 28));

    PBDatGitter->OnPaint = [this](TMyGraphics& Graphics) { PaintPreview(Graphics); };
    PBDatGitter->OnKlick = [this](const TPoint& P) { Klick(P); };
    // Re-run when the panel enables its controls again, so the line group stays off while no line
    // is picked.
    CPDatGitterLinien->OnChange = [this](TObject*) { GruppeFreigabe(); };
    VerbindeCheckPanel(CPDatGitterLinien, [this](bool Wert) {
        FFeld->GitterLinien().SetAnzeigen(Wert);
        GruppeFreigabe();
        PBDatGitter->update();
    });
    // Start and end limit each other: a start of 2 raises the end's minimum to 3, and an end of 7
    // lowers the start's maximum to 6, so start stays below end.
    VerbindeZahl(IIDatGLStartIdx, [this](int32_t Wert) {
        if (!FDatGitterLinie)
            return;
        FDatGitterLinie->SetStartIdx(Wert);
        IIDatGLEndeIdx->SetMin(Wert + 1);
        PBDatGitter->update();
    });
    VerbindeZahl(IIDatGLEndeIdx, [this](int32_t Wert) {
        if (!FDatGitterLinie)
            return;
        FDatGitterLinie->SetEndeIdx(Wert);
        IIDatGLStartIdx->SetMax(Wert - 1);
        PBDatGitter->update();
    });
    LSBDatGLStil->OnChanged = [this](TObject*) {
        Aendere([this] {
            if (!FDatGitterLinie)
                return;
            LSBDatGLStil->GetInfos(FDatGitterLinie->LineStyle());
            PBDatGitter->update();
        });
    };
    // After Reset the line is selected again so the group shows its reset values.
    BtnDatGLReset->OnClick = [this](TObject*) {
        Aendere([this] {
            if (!FDatGitterLinie)
                return;
            FDatGitterLinie->Reset();
            SelectLine(FDatGitterLinie);
        });
    };
}

TFraWoKalLinienDatum::~TFraWoKalLinienDatum() = default;

void TFraWoKalLinienDatum::SetInfos(TFeldWochenKal* Feld)
{
    FFeld = Feld;
    InfosGesetzt();
}

void TFraWoKalLinienDatum::ShowInfos()
{
    if (!FFeld)
        return;
    CPDatGitterLinien->SetChecked(FFeld->GitterLinien().Anzeigen());
    // Drops the selection, which could point into the lines of an object shown before.
    SelectLine(nullptr);
}

void TFraWoKalLinienDatum::SelectLine(TTagGitterLinie* Linie)
{
    OhneMeldung([&] {
        FDatGitterLinie = Linie;
        if (Linie) {
            GBDatGitterLinie->setTitle(Linie->GetName());
            LSBDatGLStil->SetInfos(Linie->LineStyle());
            IIDatGLEndeIdx->SetMin(Linie->StartIdx() + 1);
            IIDatGLStartIdx->SetMax(Linie->EndeIdx() - 1);
            IIDatGLStartIdx->SetValue(Linie->StartIdx());
            IIDatGLEndeIdx->SetValue(Linie->EndeIdx());
        } else {
            GBDatGitterLinie->setTitle(QStringLiteral("Keine Linie ausgewählt"));
            LSBDatGLStil->SetLineUsed(false);
            IIDatGLStartIdx->SetText(QString());
            IIDatGLEndeIdx->SetText(QString());
        }
    });
    GruppeFreigabe();
    PBDatGitter->update();
}

void TFraWoKalLinienDatum::GruppeFreigabe()
{
    GBDatGitterLinie->setEnabled(CPDatGitterLinien->Enabled() && FDatGitterLinie);
}

bool TFraWoKalLinienDatum::BerechneZelle()
{
    if (!FFeld || FFeld->ZellenBreite() <= 0)
        return false;
    const float seite = FFeld->ZellenBreite();
    const TGPRectF box(Rand, Rand, float(PBDatGitter->width()) - 2 * Rand, float(PBDatGitter->height()) - 2 * Rand);
    if (box.Width <= 0 || box.Height <= 0)
        return false;
    // The scale cancels out, so the square's side is the smaller side of the box. For a 300 by 200
    // preview the box is 260 by 160 and the square 160, placed at x 20 + (260 - 160) / 2 = 70, y
    // 20.
    const float massstab = std::min(box.Width / seite, box.Height / seite);
    const float groesse = seite * massstab;
    FDatZellRect = TGPRectF(box.X + (box.Width - groesse) / 2, box.Y + (box.Height - groesse) / 2, groesse, groesse);
    const TZellInhalte& inhalte = FFeld->DatLInhalte();
    FFeld->GitterLinien().CalcLinePos(FDatZellRect, inhalte.HorzEinheiten(), inhalte.VertEinheiten(), 0, 0);
    return true;
}

void TFraWoKalLinienDatum::PaintPreview(TMyGraphics& Graphics)
{
    if (!BerechneZelle())
        return;
    const bool aktiv = PBDatGitter->isEnabled();
    TGPPen pen(aktiv ? 0xFF000000 : 0xFF808080, 1);
    Graphics.DrawRectangle(&pen, FDatZellRect);
    TTagGitterLinien& linien = FFeld->GitterLinien();
    linien.PaintHDreiecke(Graphics, FDatGitterLinie, aktiv);
    linien.PaintVDreiecke(Graphics, FDatGitterLinie, aktiv);
    linien.PaintLines(Graphics);
}

void TFraWoKalLinienDatum::Klick(const TPoint& P)
{
    // Line positions are recomputed for the current preview size before the hit test; without a
    // cell nothing can be hit, so the selection is cleared.
    if (!BerechneZelle()) {
        SelectLine(nullptr);
        return;
    }
    SelectLine(FFeld->GitterLinien().FindLine(P));
}
