/*
 * Lists the fonts held by GraphicsFontsPool in an owner-drawn list, with each row drawn by its
 * font, and paints the chosen font's characters on a plain child widget through an event filter.
 * FFonts mirrors the list row by row, so FillList always rebuilds both together and then resets
 * the choice through LBSchriftenChange. Execute creates the single dialog on first use, refills it
 * on every call and runs it modally. Adding goes through the font editor into the pool and then
 * refills the list; editing changes the chosen font in place and repaints it.
 */
#include "dialogs/editors/text/dlg_graphics_font_verw.h"

#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/editors/text/dlg_graphic_fonts.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/string_list.h"
#include "text/graphic_font.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

constexpr int HelpDialog = 103;

// Holds the one dialog between runs. Execute creates it, FreeInstance destroys it, and until then
// Instance returns null.
std::unique_ptr<TDlgGraphicsFontVerw> Dialog;

}  // namespace

TDlgGraphicsFontVerw::TDlgGraphicsFontVerw(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Verwaltung der Grafikschriften:"));
    SetWidgetHelpContext(this, HelpDialog);
    AddLabel(this, QStringLiteral("Verfügbare Grafikschriften:"), 8, 8);
    LBSchriften = new TMyListBox(this);
    LBSchriften->SetStyle(lbOwnerDrawFixed);
    LBSchriften->SetItemHeight(40);
    LBSchriften->setGeometry(8, 26, 260, 330);
    LBSchriften->OnDrawItem = [this](TMyListBox* Control, int Index, const QRect& Rect, TOwnerDrawState State) {
        // The index is checked against FFonts so that a draw request for a row without a font
        // pointer paints nothing.
        if (Control->Canvas() && Index >= 0 && Index < int(FFonts.size()))
            FFonts[size_t(Index)]->DrawListItem(*Control->Canvas(),
                                                Bounds(Rect.x(), Rect.y(), Rect.width(), Rect.height()), State);
    };
    // The selection, not the current row: a list that takes the focus gets a
    // current row without any entry being chosen.
    connect(LBSchriften, &QListWidget::itemSelectionChanged, this, [this] { LBSchriftenChange(); });

    GBSchrift = new TLumGroupBox(this);
    GBSchrift->SetCaption(QStringLiteral("Ausgewählte Schrift:"));
    GBSchrift->setGeometry(276, 8, 460, 348);
    PBSchrift = new QWidget(GBSchrift);
    PBSchrift->setGeometry(8, 20, 444, 320);
    // PBSchrift has no paint code of its own, so its paint events are caught here and routed to
    // PBSchriftPaint.
    PBSchrift->installEventFilter(this);

    BtnNeu = AddButton(this, QStringLiteral("&Hinzufügen"), QRect(8, 366, 120, 30));
    BtnNeu->OnClick = [this](TObject*) { BtnNeuClick(); };
    BtnAendern = AddButton(this, QStringLiteral("&Bearbeiten"), QRect(136, 366, 120, 30));
    BtnAendern->setEnabled(false);
    BtnAendern->OnClick = [this](TObject*) { BtnAendernClick(); };
    BtnSchliessen = AddButton(this, QStringLiteral("&Schließen"), QRect(488, 366, 120, 30));
    BtnSchliessen->SetCancel(true);
    // Closing ends the modal run with mrClose, which Execute turns into false.
    BtnSchliessen->SetModalResult(mrClose);
    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(616, 366, 120, 30));
    BtnHilfe->OnClick = [](TObject*) { HelpContext(HelpDialog); };
    resize(744, 404);
}

TDlgGraphicsFontVerw::~TDlgGraphicsFontVerw() = default;

TDlgGraphicsFontVerw* TDlgGraphicsFontVerw::Instance()
{
    return Dialog.get();
}

void TDlgGraphicsFontVerw::FreeInstance()
{
    Dialog.reset();
}

bool TDlgGraphicsFontVerw::Execute(TGraphicFont*)
{
    if (!Dialog)
        Dialog = std::make_unique<TDlgGraphicsFontVerw>(QApplication::activeWindow());
    Dialog->FillList();
    return Dialog->ShowModal() == mrYes;
}

void TDlgGraphicsFontVerw::FillList()
{
    // Both are cleared together so that list row i and FFonts[i] stay the same font.
    LBSchriften->clear();
    FFonts.clear();
    if (GraphicsFontsPool) {
        TStringList names;
        GraphicsFontsPool->FillStrings(names);
        for (int i = 0; i < names.Count(); ++i) {
            // The object slot of each name carries the pool's font pointer. FFonts only borrows
            // these pointers, because the pool keeps the fonts.
            FFonts.push_back(static_cast<TGraphicFont*>(names.Objects(i)));
            LBSchriften->AddItem(names[i]);
        }
    }
    // A refilled list has no selection, so this nulls FGraphicFont, disables Bearbeiten and greys
    // the preview.
    LBSchriftenChange();
}

void TDlgGraphicsFontVerw::LBSchriftenChange()
{
    const QList<QListWidgetItem*> selected = LBSchriften->selectedItems();
    // An empty selection gives row -1, which the range test below turns into no font.
    const int row = selected.isEmpty() ? -1 : LBSchriften->row(selected.front());
    FGraphicFont = row >= 0 && row < int(FFonts.size()) ? FFonts[size_t(row)] : nullptr;
    BtnAendern->setEnabled(FGraphicFont != nullptr);
    PBSchrift->update();
}

void TDlgGraphicsFontVerw::PBSchriftPaint()
{
    QPainter painter(PBSchrift);
    if (!FGraphicFont) {
        painter.fillRect(PBSchrift->rect(), QColor(0xC0, 0xC0, 0xC0));
        return;
    }
    painter.fillRect(PBSchrift->rect(), Qt::white);
    TMyGraphics graphics(&painter, false, true);
    FGraphicFont->DrawChars(graphics, Bounds(0, 0, PBSchrift->width(), PBSchrift->height()));
}

bool TDlgGraphicsFontVerw::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PBSchrift && Event->type() == QEvent::Paint) {
        PBSchriftPaint();
        // Returning true keeps the widget from running its own paint handling after the custom
        // drawing.
        return true;
    }
    return TForm::eventFilter(Watched, Event);
}

void TDlgGraphicsFontVerw::BtnNeuClick()
{
    auto font = std::make_unique<TGraphicFont>();
    // If the editor is cancelled or there is no pool, the unique_ptr deletes the new font on
    // return.
    if (!TDlgGraphicFonts::Execute(*font) || !GraphicsFontsPool)
        return;
    // The name is read before the move, because font is empty afterwards.
    const QString name = font->Filename();
    GraphicsFontsPool->AddNewFont(std::move(font));
    FillList();
    // FillList has just cleared the choice, so the new font is looked up in the pool by name and
    // then located in FFonts to find its row.
    const auto added = std::find(FFonts.begin(), FFonts.end(), GraphicsFontsPool->FindFont(name));
    if (added != FFonts.end())
        LBSchriften->setCurrentRow(int(added - FFonts.begin()));
}

void TDlgGraphicsFontVerw::BtnAendernClick()
{
    // The font is changed in place, so FFonts and the pool still point at the same object and only
    // the character view needs repainting.
    if (FGraphicFont && TDlgGraphicFonts::Execute(*FGraphicFont))
        PBSchrift->update();
}
