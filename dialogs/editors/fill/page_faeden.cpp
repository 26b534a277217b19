/*
 * Builds the fill-editor page for the threads pattern: straight or curved threads, their size,
 * length, count and shape, and a list of thread colours edited through a grid and a colour box.
 * Every control writes into the dialog's threads pattern inside Changed. Refresh rebuilds the
 * pattern's texture before the base refresh, and one button runs Changed without any edit. Two
 * panels hold the straight and the curved settings, and only the one matching the pattern's Bezier
 * flag is enabled. The grid shows one column per colour, and its current column is the one the
 * colour box and the delete button act on.
 */
#include "dialogs/editors/fill/page_faeden.h"

#include "base/basics_forms.h"
#include "controls/color_stuff.h"
#include "controls/dlg_colors.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_stripes.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/list_grid.h"
#include "drawing/gp_colors.h"

#include <QFont>

#include <cmath>

namespace {

// Puts the caption at x 8, four pixels below Y. With Pixels set, it adds a "Px" unit 6 pixels
// right of the input. Returning the input lets the call wrap the input's creation in one
// expression.
TIntInput* WithLabel(QWidget* Parent, const QString& Caption, int Y, TIntInput* Input, bool Pixels)
{
    AddLabel(Parent, Caption, 8, Y + 4);
    if (Pixels)
        AddLabel(Parent, QStringLiteral("Px"), Input->geometry().right() + 6, Y + 4);
    return Input;
}

}  // namespace

void CreateThreadsPage(TDlgFuellung& Dialog)
{
    // The page is built into the dialog's tab for the threads pattern. The registered loader lets
    // the dialog call the page's Load for that pattern.
    auto* page = new TPageFaeden(Dialog, Dialog.PatternPage(ptThreads));
    Dialog.SetPatternLoader(ptThreads, [page](TDlgFuellung&) { page->Load(); });
}

TPageFaeden::TPageFaeden(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    RBThreadsGerade = AddRadio(this, QStringLiteral("Gerade Fäden"), QRect(8, 6, 130, 20));
    RBThreadsGerade->setObjectName(QStringLiteral("RBThreadsGerade"));
    RBThreadsGebogen = AddRadio(this, QStringLiteral("Gebogene Fäden"), QRect(150, 6, 140, 20));
    RBThreadsGebogen->setObjectName(QStringLiteral("RBThreadsGebogen"));
    // Both radio buttons share one handler. Curved threads are on exactly when "Gebogene Fäden" is
    // checked, and the panels are re-enabled to match.
    for (TMyRadioButton* radio : {RBThreadsGerade, RBThreadsGebogen})
        radio->OnClick = [this](TObject*) {
            Changed([this] {
                Threads()->SetBezier(RBThreadsGebogen->Checked());
                EnablePanels();
            });
        };

    // Pattern size runs from 64 to 1024 pixels. It starts at the top of that range until
    // LoadControls sets the pattern's own value.
    IIThreadsGroesse = WithLabel(this, QStringLiteral("Mustergröße:"), 32,
                                 AddCountInput(this, QStringLiteral("IIThreadsGroesse"), QRect(120, 32, 70, 22), 64,
                                               1024, [this](int32_t Value) { Threads()->SetPatternSize(Value); }),
                                 true);
    IIThreadsGroesse->SetValue(1024);
    IIThreadsLaenge = WithLabel(this, QStringLiteral("max. Fadenlänge:"), 60,
                                AddCountInput(this, QStringLiteral("IIThreadsLaenge"), QRect(120, 60, 70, 22), 50,
                                              1000, [this](int32_t Value) { Threads()->SetLaenge(Value); }),
                                true);
    IIThreadsAnzahl = WithLabel(this, QStringLiteral("Anzahl Fäden:"), 88,
                                AddCountInput(this, QStringLiteral("IIThreadsAnzahl"), QRect(120, 88, 70, 22), 50,
                                              10000, [this](int32_t Value) { Threads()->SetAnzahl(Value); }),
                                false);
    // The count moves in steps of 10 and starts at the lowest allowed value, 50.
    IIThreadsAnzahl->SetIncrement(10);
    IIThreadsAnzahl->SetValue(50);

    PnThreadsGerade = AddPanel(this, QRect(230, 28, 220, 150));
    PnThreadsGerade->setObjectName(QStringLiteral("PnThreadsGerade"));
    IIThreadsDrehung = WithLabel(PnThreadsGerade, QStringLiteral("Drehung:"), 4,
                                 AddCountInput(PnThreadsGerade, QStringLiteral("IIThreadsDrehung"),
                                               QRect(100, 4, 70, 22), 0, 360,
                                               [this](int32_t Value) { Threads()->SetDrehung(Value); }),
                                 false);
    // Deviation and thickness together decide whether spreading is allowed, so each one calls
    // EnableZufall after storing its value.
    IIThreadsAbweichung = WithLabel(PnThreadsGerade, QStringLiteral("Abweichung:"), 32,
                                    AddCountInput(PnThreadsGerade, QStringLiteral("IIThreadsAbweichung"),
                                                  QRect(100, 32, 70, 22), 0, 45, [this](int32_t Value) {
                                                      Threads()->SetAbweichung(Value);
                                                      EnableZufall();
                                                  }),
                                    false);
    IIThreadsDicke = WithLabel(PnThreadsGerade, QStringLiteral("Fadendicke:"), 60,
                               AddCountInput(PnThreadsGerade, QStringLiteral("IIThreadsDicke"), QRect(100, 60, 70, 22),
                                             1, 10,
                                             [this](int32_t Value) {
                                                 Threads()->SetDicke(Value);
                                                 EnableZufall();
                                             }),
                               true);
    CBThreadsQuer = AddFlagBox(PnThreadsGerade, QStringLiteral("CBThreadsQuer"), QStringLiteral("Querfäden"),
                               QRect(8, 90, 200, 20), [this](bool Value) { Threads()->SetQuer(Value); });
    CBThreadsZufall = AddFlagBox(PnThreadsGerade, QStringLiteral("CBThreadsZufall"), QStringLiteral("Spreizung"),
                                 QRect(8, 114, 200, 20), [this](bool Value) { Threads()->SetZufall(Value); });

    // Roundness is the only curved-thread setting. It has its own panel so EnablePanels can switch
    // it against the straight-thread panel.
    PnThreadsGebogen = AddPanel(this, QRect(460, 28, 200, 40));
    PnThreadsGebogen->setObjectName(QStringLiteral("PnThreadsGebogen"));
    IIThreadsRundung = WithLabel(PnThreadsGebogen, QStringLiteral("Rundung:"), 4,
                                 AddCountInput(PnThreadsGebogen, QStringLiteral("IIThreadsRundung"),
                                               QRect(100, 4, 70, 22), 0, 360,
                                               [this](int32_t Value) { Threads()->SetRundung(Value); }),
                                 false);

    auto* colors = new TLumGroupBox(this);
    colors->setGeometry(4, 180, 650, 104);
    colors->SetCaption(QStringLiteral("Fädenfarbe(n):"));
    DGThreadsColors = new TListGrid(colors);
    DGThreadsColors->setObjectName(QStringLiteral("DGThreadsColors"));
    DGThreadsColors->setGeometry(8, 22, 360, 76);
    // Row 0 is the header and row 1 shows the colour. The column count is set later by
    // UpdateColumns.
    DGThreadsColors->SetRowCount(2);
    DGThreadsColors->SetHeaderRow(true);
    DGThreadsColors->SetDefaultColWidth(36);
    // Columns can be dragged by their header, and OnColumnMoved then reorders the pattern's
    // colours the same way.
    DGThreadsColors->SetMoves(lgmHeader);
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSize(8);
    DGThreadsColors->setFont(gridFont);
    DGThreadsColors->OnDrawCell = [this](TListGrid* Grid, int32_t ACol, int32_t ARow, QPainter& Canvas,
                                         const QRect& Rect, TGridDrawState State) {
        // The column index is the colour index. Nothing is drawn while no pattern is bound.
        if (Bound())
            DrawColorListCell(*Grid, ACol, ARow, Canvas, Rect, State & gdSelected, Threads()->GetFarbe(ACol));
    };
    DGThreadsColors->OnSelectCell = [this](TListGrid*, int32_t ACol, int32_t) {
        if (Bound())
            CBThreadsCurrentColor->SetGPColor(Threads()->GetFarbe(ACol));
    };
    // A double click opens the colour box's dialog. Its result then goes through OnChanged into
    // the current column.
    DGThreadsColors->OnDblClick = [this](TObject*) { CBThreadsCurrentColor->BtnClick(); };
    DGThreadsColors->OnColumnMoved = [this](TListGrid*, int32_t FromIndex, int32_t ToIndex) {
        Changed([&] { Threads()->MoveFarbe(FromIndex, ToIndex); });
    };
    AddLabel(colors, QStringLiteral("Aktuell ausgewählte Farbe:"), 380, 26);
    CBThreadsCurrentColor = AddColorBox(colors, QRect(380, 46, 120, 24));
    CBThreadsCurrentColor->setObjectName(QStringLiteral("CBThreadsCurrentColor"));
    // Threads are opaque: the colour dialog offers no opacity.
    CBThreadsCurrentColor->OnBtnClick = [](TObject*, TColor& Color, uint8_t& Alpha, bool& Confirmed) {
        Confirmed = TDlgColors::Execute(Color, false);
        Alpha = 255;
    };
    // The chosen colour replaces the one at the grid's current column, and the grid is repainted
    // to show it.
    CBThreadsCurrentColor->OnChanged = [this](TObject*) {
        Changed([this] {
            Threads()->SetFarbe(DGThreadsColors->Col(), ColorToARGB(CBThreadsCurrentColor->InnerColor()));
            DGThreadsColors->viewport()->update();
        });
    };
    BtnThreadsColorAppend = AddPictureButton(colors, bkNew, QStringLiteral("Hinzufügen einer weiteren Farbe"),
                                             QRect(510, 46, 24, 24));
    BtnThreadsColorAppend->OnClick = [this](TObject*) { BtnThreadsColorAppendClick(); };
    BtnThreadsColorDelete = AddPictureButton(colors, bkEditDelete, QStringLiteral("Entfernt die aktuelle Farbe"),
                                             QRect(538, 46, 24, 24));
    BtnThreadsColorDelete->OnClick = [this](TObject*) { BtnThreadsColorDeleteClick(); };

    BtnThreadsUpdate = AddButton(this, QStringLiteral("Muster neu erzeugen"), QRect(670, 250, 160, 30));
    // Calls Changed with an empty action. The pattern is left as it is, and only what Changed
    // itself does around the action takes place.
    BtnThreadsUpdate->OnClick = [this](TObject*) { Changed([] {}); };
}

TPatternThreads* TPageFaeden::Threads() const { return Dialog().FPatternThreads.get(); }

bool TPageFaeden::Bound() const { return Threads() != nullptr; }

// The texture is rebuilt from the current settings before the base class refreshes, so the refresh
// shows the new threads.
void TPageFaeden::Refresh()
{
    Threads()->CreateTexture();
    TFillEditorPage::Refresh();
}

void TPageFaeden::EnablePanels()
{
    PnThreadsGerade->setEnabled(!Threads()->Bezier());
    PnThreadsGebogen->setEnabled(Threads()->Bezier());
}

void TPageFaeden::EnableZufall()
{
    // Spreading needs threads at least 2 thick and a deviation above zero. Thickness 1 with
    // deviation 10 leaves it disabled, while thickness 3 with deviation 10 enables it.
    CBThreadsZufall->setEnabled(Threads()->Dicke() >= 2 && Threads()->Abweichung() > 0);
}

void TPageFaeden::UpdateColumns()
{
    // One grid column per colour.
    DGThreadsColors->SetColCount(Threads()->FarbenAnzahl());
    DGThreadsColors->SetRowHeights(0, ScaleToDPI(16));
    DGThreadsColors->SetRowHeights(1, DGThreadsColors->FitRowHeight(ScaleToDPI(32)));
    // With only one colour left, the delete button is disabled. Together with the check in
    // BtnThreadsColorDeleteClick, this keeps the colour list from becoming empty.
    BtnThreadsColorDelete->setEnabled(Threads()->FarbenAnzahl() > 1);
    DGThreadsColors->viewport()->update();
}

void TPageFaeden::LoadControls()
{
    // Expects a bound threads pattern, since the reference is taken without a check.
    const TPatternThreads& threads = *Threads();
    IIThreadsAnzahl->SetValue(threads.Anzahl());
    IIThreadsDicke->SetValue(threads.Dicke());
    IIThreadsLaenge->SetValue(threads.Laenge());
    IIThreadsGroesse->SetValue(threads.PatternSize());
    // The rotation is rounded to the nearest whole degree for the integer input.
    IIThreadsDrehung->SetValue(int32_t(std::lround(threads.Drehung())));
    IIThreadsAbweichung->SetValue(threads.Abweichung());
    IIThreadsRundung->SetValue(threads.Rundung());
    CBThreadsQuer->SetChecked(threads.Quer());
    CBThreadsZufall->SetChecked(threads.Zufall());
    (threads.Bezier() ? RBThreadsGebogen : RBThreadsGerade)->setChecked(true);
    // Called directly so that the panels match the loaded curve setting.
    EnablePanels();
    UpdateColumns();
    // Selects the first colour, or no column when the list is empty. The colour box below shows
    // colour 0 to match.
    DGThreadsColors->SetCol(threads.FarbenAnzahl() > 0 ? 0 : -1);
    CBThreadsCurrentColor->SetGPColor(threads.GetFarbe(0));
    EnableZufall();
}

void TPageFaeden::BtnThreadsColorAppendClick()
{
    if (!Bound())
        return;
    TColor color = clBlack;
    // The colour dialog opens on black. Cancelling it leaves the colours unchanged.
    if (!TDlgColors::Execute(color, false))
        return;
    Changed([this, color] {
        Threads()->AddFarbe(ColorToARGB(color));
        UpdateColumns();
        // The new colour is appended last, so its column becomes current. With three colours
        // before the append, that is column 3.
        DGThreadsColors->SetCol(Threads()->FarbenAnzahl() - 1);
        CBThreadsCurrentColor->SetGPColor(ColorToARGB(color));
    });
}

void TPageFaeden::BtnThreadsColorDeleteClick()
{
    // The last remaining colour is never deleted.
    if (!Bound() || Threads()->FarbenAnzahl() <= 1)
        return;
    Changed([this] {
        Threads()->DeleteFarbe(DGThreadsColors->Col());
        UpdateColumns();
        // After the column count has shrunk, the colour box shows whichever column the grid now
        // reports as current.
        CBThreadsCurrentColor->SetGPColor(Threads()->GetFarbe(DGThreadsColors->Col()));
    });
}
