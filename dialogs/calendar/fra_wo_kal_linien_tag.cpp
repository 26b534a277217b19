/*
 * Builds the page for lines inside the day field. The upper check panel edits the single style of
 * the horizontal lines and the days they skip. The lower one sets the number of equal columns and
 * shows a preview in which a click picks one vertical line. The group below it edits that line's
 * style and whether it also runs through the top and bottom date rows. Controls write to the
 * object through the handlers set up in the constructor, ShowInfos copies the object back into
 * them, and SelectLine fills the line group and holds the picked line that later edits change.
 */
#include "dialogs/calendar/fra_wo_kal_linien_tag.h"

#include "calendar/feld_wo_kal.h"
#include "calendar/tag_gitter.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/line_style.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/linien_vorschau.h"
#include "dialogs/editors/editor_controls.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"

#include <QGroupBox>

namespace {

// Margin in pixels between the preview's edge and the drawn day cell.
constexpr float Rand = 20;

}  // namespace

TFraWoKalLinienTag::TFraWoKalLinienTag(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(440, 560);
    CPTagHorzLinien = new TLumCheckPanel(this);
    CPTagHorzLinien->SetCaption(QStringLiteral("Horizontale Linien innerhalb des Tagesfeldes anzeigen:"));
    CPTagHorzLinien->setGeometry(8, 8, 424, 104);
    AddLabel(CPTagHorzLinien, QStringLiteral("Liniendicke:"), 8, 28);
    FITFLinienDicke = AddFloatInput(CPTagHorzLinien, QRect(90, 24, 60, 22), 0.1, 5.0, 0.1, 1, MsgRangeError.get());
    AddLabel(CPTagHorzLinien, QStringLiteral("mm"), 154, 28);
    AddLabel(CPTagHorzLinien, QStringLiteral("Linienfarbe:"), 200, 28);
    CBTFLinienFarbe = AddColorBox(CPTagHorzLinien, QRect(280, 24, 110, 24));
    CBTagHLNichtSa = AddCheckBox(CPTagHorzLinien, QStringLiteral("nicht am Samstag"), QRect(8, 56, 138, 20));
    CBTagHLNichtSo = AddCheckBox(CPTagHorzLinien, QStringLiteral("nicht am Sonntag"), QRect(150, 56, 138, 20));
    CBTagHLLeerFeld =
        AddCheckBox(CPTagHorzLinien, QStringLiteral("auch im \"leeren Feld\""), QRect(8, 78, 200, 20));

    CPTagGitterLinien = new TLumCheckPanel(this);
    CPTagGitterLinien->SetCaption(QStringLiteral("Vertikale Linien innerhalb des Tagesfeldes anzeigen:"));
    CPTagGitterLinien->setGeometry(8, 118, 424, 434);
    // The run of spaces in the text leaves room for IITagSpalten, placed at x 130 on the same
    // line.
    QLabel* spalten = AddLabel(
        CPTagGitterLinien, QStringLiteral("Das Tagesfeld wird in                gleich große Spalten unterteilt:"), 8, 28);
    IITagSpalten = new TIntInput(CPTagGitterLinien);
    IITagSpalten->setGeometry(130, 24, 50, 22);
    SplitLabelAroundInputs(spalten, {IITagSpalten});
    IITagSpalten->SetMin(1);
    IITagSpalten->SetMax(30);
    PBTagGitter = new TLinienVorschau(CPTagGitterLinien);
    PBTagGitter->setGeometry(8, 52, 300, 200);
    GBTagGitterLinie = new QGroupBox(QStringLiteral("Keine Linie ausgewählt"), CPTagGitterLinien);
    GBTagGitterLinie->setGeometry(8, 258, 408, 98);
    LSBTagGLStil = new TLineStyleBox(GBTagGitterLinie);
    LSBTagGLStil->setGeometry(8, 22, 260, 24);
    LSBTagGLStil->OnBtnClick = ColorDialogClick();
    CBInDatZeileOben =
        AddCheckBox(GBTagGitterLinie, QStringLiteral("auch in Datumszeile \"Oben\""), QRect(8, 52, 220, 20));
    CBInDatZeileUnten =
        AddCheckBox(GBTagGitterLinie, QStringLiteral("auch in Datumszeile \"Unten\""), QRect(8, 74, 220, 20));
    // Tristate so the boxes can show the greyed state while no line is picked; SelectLine switches
    // it for the current selection.
    CBInDatZeileOben->setTristate(true);
    CBInDatZeileUnten->setTristate(true);
    CBTagVLNichtSa = AddCheckBox(CPTagGitterLinien, QStringLiteral("nicht am Samstag"), QRect(8, 364, 138, 20));
    CBTagVLNichtSo = AddCheckBox(CPTagGitterLinien, QStringLiteral("nicht am Sonntag"), QRect(150, 364, 138, 20));
    CBTagVLLeerFeld =
        AddCheckBox(CPTagGitterLinien, QStringLiteral("auch im \"leeren Feld\""), QRect(8, 386, 200, 20));

    VerbindeCheckPanel(CPTagHorzLinien, [this](bool Wert) { FFeld->TagLinien().SetAnzeigen(Wert); });
    VerbindeLaenge(FITFLinienDicke, [this](float Wert) { FFeld->TagLinien().SetDicke(Wert); });
    VerbindeFarbe(CBTFLinienFarbe, [this](ARGB Wert) { FFeld->TagLinien().SetFarbe(Wert); });
    VerbindeCheckBox(CBTagHLNichtSa, [this](bool Wert) { FFeld->SetTagHLNichtSa(Wert); });
    VerbindeCheckBox(CBTagHLNichtSo, [this](bool Wert) { FFeld->SetTagHLNichtSo(Wert); });
    VerbindeCheckBox(CBTagHLLeerFeld, [this](bool Wert) { FFeld->SetTagHLLeerFeld(Wert); });
    VerbindeCheckBox(CBTagVLNichtSa, [this](bool Wert) { FFeld->SetTagVLNichtSa(Wert); });
    VerbindeCheckBox(CBTagVLNichtSo, [this](bool Wert) { FFeld->SetTagVLNichtSo(Wert); });
    VerbindeCheckBox(CBTagVLLeerFeld, [this](bool Wert) { FFeld->SetTagVLLeerFeld(Wert); });
    // Re-run when the panel enables its controls again, so the line group stays off while no line
    // is picked.
    CPTagGitterLinien->OnChange = [this](TObject*) { GruppeFreigabe(); };
    VerbindeCheckPanel(CPTagGitterLinien, [this](bool Wert) {
        FFeld->TagSpaLinien().SetAnzeigen(Wert);
        GruppeFreigabe();
        PBTagGitter->update();
    });
    // The preview shows the new columns before the host hears of them.
    VerbindeZahl(IITagSpalten, [this](int32_t Wert) {
        FFeld->SetTagSpalten(Wert);
        PBTagGitter->repaint();
    });
    LSBTagGLStil->OnChanged = [this](TObject*) {
        Aendere([this] {
            if (!FTagGitterLinie)
                return;
            LSBTagGLStil->GetInfos(FTagGitterLinie->LineStyle());
            PBTagGitter->update();
        });
    };
    // Hooks a date-row box to the picked line; Oben chooses which of the two flags a click writes.
    const auto inDatZeile = [this](TMyCheckBox* Box, bool Oben) {
        Box->OnClick = [this, Box, Oben](TObject*) {
            // Ignored while FUpdating is set or when no line is picked, so a greyed box never
            // writes.
            if (FUpdating || !FTagGitterLinie)
                return;
            // A click leaves the greyed state for good.
            OhneMeldung([Box] { Box->setTristate(false); });
            if (Oben)
                FTagGitterLinie->SetInDatZeileOben(Box->isChecked());
            else
                FTagGitterLinie->SetInDatZeileUnten(Box->isChecked());
            // The line is written directly, not through Aendere, and DoChanged is called after it.
            DoChanged();
        };
    };
    inDatZeile(CBInDatZeileOben, true);
    inDatZeile(CBInDatZeileUnten, false);

    PBTagGitter->OnPaint = [this](TMyGraphics& Graphics) { PaintPreview(Graphics); };
    // Only FFeld is checked because BerechneZelle here has no failure path; positions are
    // recomputed for the current preview size before FindLine hit-tests the point.
    PBTagGitter->OnKlick = [this](const TPoint& P) {
        if (!FFeld)
            return;
        BerechneZelle();
        SelectLine(FFeld->TagSpaLinien().FindLine(P));
    };
}

TFraWoKalLinienTag::~TFraWoKalLinienTag() = default;

void TFraWoKalLinienTag::SetInfos(TFeldWochenKal* Feld)
{
    FFeld = Feld;
    InfosGesetzt();
}

void TFraWoKalLinienTag::ShowInfos()
{
    if (!FFeld)
        return;
    const TLinienInfo& horz = FFeld->TagLinien();
    CPTagHorzLinien->SetChecked(horz.Anzeigen());
    CBTagHLNichtSa->SetChecked(FFeld->TagHLNichtSa());
    CBTagHLNichtSo->SetChecked(FFeld->TagHLNichtSo());
    CBTagHLLeerFeld->SetChecked(FFeld->TagHLLeerFeld());
    FITFLinienDicke->SetValue(LaengeAnzeige(horz.Dicke()));
    CBTFLinienFarbe->SetGPColor(horz.Farbe());
    CPTagGitterLinien->SetChecked(FFeld->TagSpaLinien().Anzeigen());
    IITagSpalten->SetValue(FFeld->TagSpalten());
    CBTagVLNichtSa->SetChecked(FFeld->TagVLNichtSa());
    CBTagVLNichtSo->SetChecked(FFeld->TagVLNichtSo());
    CBTagVLLeerFeld->SetChecked(FFeld->TagVLLeerFeld());
    // Clears the selection, which could point into the columns of an object shown before.
    SelectLine(nullptr);
}

void TFraWoKalLinienTag::SelectLine(TTagGitterLinie* Linie)
{
    OhneMeldung([&] {
        FTagGitterLinie = Linie;
        if (Linie) {
            GBTagGitterLinie->setTitle(Linie->GetName());
            LSBTagGLStil->SetInfos(Linie->LineStyle());
            // Tristate is switched off before the values go in, so each box shows plain checked or
            // unchecked for the line.
            CBInDatZeileOben->setTristate(false);
            CBInDatZeileUnten->setTristate(false);
            CBInDatZeileOben->SetChecked(Linie->InDatZeileOben());
            CBInDatZeileUnten->SetChecked(Linie->InDatZeileUnten());
        } else {
            GBTagGitterLinie->setTitle(QStringLiteral("Keine Linie ausgewählt"));
            LSBTagGLStil->SetLineUsed(false);
            // With no line picked, both boxes show the greyed middle state.
            CBInDatZeileOben->setTristate(true);
            CBInDatZeileUnten->setTristate(true);
            CBInDatZeileOben->setCheckState(Qt::PartiallyChecked);
            CBInDatZeileUnten->setCheckState(Qt::PartiallyChecked);
        }
    });
    GruppeFreigabe();
    PBTagGitter->update();
}

void TFraWoKalLinienTag::GruppeFreigabe()
{
    GBTagGitterLinie->setEnabled(CPTagGitterLinien->Enabled() && FTagGitterLinie);
}

void TFraWoKalLinienTag::BerechneZelle()
{
    // Unlike the date page, the cell is not kept square: it fills the preview less Rand on every
    // side. A 300 by 200 preview gives the rectangle 20, 20, 260 by 160, split into TagSpalten
    // columns.
    FTagZellRect = TGPRectF(Rand, Rand, float(PBTagGitter->width()) - 2 * Rand,
                            float(PBTagGitter->height()) - 2 * Rand);
    FFeld->TagSpaLinien().CalcLinePos(FTagZellRect, FFeld->TagSpalten());
}

void TFraWoKalLinienTag::PaintPreview(TMyGraphics& Graphics)
{
    if (!FFeld)
        return;
    // Positions are recomputed on every paint so they follow a changed column count or preview
    // size.
    BerechneZelle();
    const bool aktiv = PBTagGitter->isEnabled();
    TGPPen pen(aktiv ? 0xFF000000 : 0xFF808080, 1);
    Graphics.DrawRectangle(&pen, FTagZellRect);
    TWKVertLinien& linien = FFeld->TagSpaLinien();
    linien.PaintHDreiecke(Graphics, FTagGitterLinie, aktiv);
    // The vertical lines are drawn from the cell's top edge to its bottom edge.
    linien.PaintLines(Graphics, FTagZellRect.Y, FTagZellRect.Y + FTagZellRect.Height);
}
