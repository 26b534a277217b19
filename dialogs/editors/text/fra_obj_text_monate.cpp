// The month-text tab of the calendar text page: one row per calendar
// month, a change and a delete button per row, a menu and dragging to move
// or exchange texts between months.

#include "dialogs/editors/text/fra_obj_text.h"

#include "base/program_identity.h"
#include "calendar/kal_text.h"
#include "calendar_data/datum_texte.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/panels.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/editors/text/dlg_monats_text.h"
#include "text/font_info.h"

#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>

namespace {

// Rows 0..11 stand for months 1..12; the row count, both menu arrays and every range check in this
// file depend on this.
constexpr int32_t Monate = 12;
// Row height in pixels; the 24-pixel row buttons sit at y 3, which leaves 3 pixels above and
// below, and the list shows 8 rows in 8 * 30 + 4 = 244 pixels.
constexpr int32_t ZeilenHoehe = 30;
constexpr int HelpMonText = 2000;
// The list's own drag: the row dragged, understood by this list only.
const QString ZeilenMime = QStringLiteral("application/x-zeitkorb-monatstext-zeile");

// Menu caption for a 1-based month; "%.02d" pads to two digits, so 3 gives "03: " followed by the
// month's name.
QString MonatsEintrag(int32_t Monat)
{
    return QString::asprintf("%.02d: ", Monat) + MonatsnameDeutsch(Monat, false);
}

// One button column of the list, 24 pixels square at x Links, with its hint copied to every row's
// button by ZeilenBilder.
TMultiSpeedBtn* ZeilenKnopf(TPanels* Liste, int32_t Links, const QString& Hinweis)
{
    auto* knopf = new TMultiSpeedBtn(Liste);
    knopf->setGeometry(Links, 3, 24, 24);
    knopf->setToolTip(Hinweis);
    return knopf;
}

// Once the list has its rows.
void ZeilenBilder(TMultiSpeedBtn* Knopf, int Bild)
{
    // Buttons(i) exists only once the list has its twelve rows, so this must run after SetCount.
    for (int32_t i = 0; i < Monate; ++i) {
        Knopf->Buttons(i)->DefaultImages = true;
        Knopf->Buttons(i)->EnabledIndex = Bild - 1;
        Knopf->Buttons(i)->Hint = Knopf->toolTip();
    }
}

}  // namespace

void TFraObjText::CreateMonText()
{
    TSMonText = new QWidget(PCText);
    PCText->addTab(TSMonText, QStringLiteral("Monatstexte"));
    SetWidgetHelpContext(TSMonText, HelpMonText);

    PnMonatsTexte = new TPanels(TSMonText);
    // Eight of the twelve rows in view, below the month offset.
    PnMonatsTexte->setGeometry(10, 52, 470, 8 * ZeilenHoehe + 4);
    PnMonatsTexte->SetPanelsHeight(ZeilenHoehe);
    PnMonatsTexte->SetFramed(true);
    PnMonatsTexte->SetRightClickSelect(true);
    // The filter routes the list's drag and drop events to eventFilter; setAcceptDrops is needed
    // before any DragEnter arrives.
    PnMonatsTexte->installEventFilter(this);
    PnMonatsTexte->setAcceptDrops(true);

    LbMonat = new TMultiLabel(PnMonatsTexte);
    // The month is plain text; the text beside it looks like a read-only field.
    LbMonat->SetTransparent(true);
    LbMonat->setGeometry(6, 8, 80, 16);
    TxtText = new TMultiLabel(PnMonatsTexte);
    TxtText->SetAutoSize(false);
    TxtText->SetTransparent(false);
    TxtText->SetColor(clWhite);
    TxtText->SetShowEllipsis(true);
    TxtText->setGeometry(90, 6, 310, 18);
    BtnAendern = ZeilenKnopf(PnMonatsTexte, 408, QString());
    BtnLoeschen = ZeilenKnopf(PnMonatsTexte, 434, QString());
    // SetCount creates the per-row labels and buttons, so the captions and images below can only
    // be set after it.
    PnMonatsTexte->SetCount(Monate);
    // A label placed on the list shows its rows only once it is made visible.
    LbMonat->SetVisible(true);
    TxtText->SetVisible(true);
    ZeilenBilder(BtnAendern, bkEdit);
    ZeilenBilder(BtnLoeschen, bkDelete);
    for (int32_t i = 0; i < Monate; ++i)
        LbMonat->Labels(i)->Caption = MonatsnameDeutsch(i + 1, false) + u':';
    // The Tag of the multi-button that fired is taken as the row the click belongs to.
    const auto zeile = [](TObject* Sender) { return static_cast<TMultiSpeedBtn*>(Sender)->Tag(); };
    BtnAendern->OnClick = [this, zeile](TObject* Sender) { BtnAendernClick(zeile(Sender)); };
    BtnLoeschen->OnClick = [this, zeile](TObject* Sender) { BtnLoeschenClick(zeile(Sender)); };
    // IndexAt gives a negative value off the rows, which is ignored; only a left press arms
    // dragging, but any press selects the row.
    PnMonatsTexte->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
        const int32_t row = PnMonatsTexte->IndexAt(X, Y);
        if (row < 0)
            return;
        FClicked = Button == mbLeft;
        PnMonatsTexteClick(row);
    };
    PnMonatsTexte->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { FClicked = false; };
    // A drag starts only while a left press is armed and the cursor reaches a row other than the
    // selected one, which the press just made the pressed row. Clearing FClicked allows one drag
    // per press. The source is the list itself so eventFilter can recognise it, and exec blocks
    // until the drop ends.
    PnMonatsTexte->OnMouseMove = [this](TObject*, TShiftState, int X, int Y) {
        const int32_t row = PnMonatsTexte->IndexAt(X, Y);
        if (!FClicked || row < 0 || row == FShowIndex)
            return;
        FClicked = false;
        auto* drag = new QDrag(PnMonatsTexte);
        auto* daten = new QMimeData;
        daten->setData(ZeilenMime, QByteArray::number(FShowIndex));
        drag->setMimeData(daten);
        drag->exec(Qt::MoveAction);
    };

    // Each submenu entry passes its 0-based month; MenuOeffnen disables the selected row's own
    // entries each time the menu opens.
    PMMonate = new QMenu(this);
    QMenu* verschieben = PMMonate->addMenu(QStringLiteral("Verschieben nach "));
    QMenu* tauschen = PMMonate->addMenu(QStringLiteral("Tauschen mit"));
    for (int32_t i = 0; i < Monate; ++i) {
        FPMMoveSubs[size_t(i)] = verschieben->addAction(MonatsEintrag(i + 1));
        FPMMoveSubs[size_t(i)]->setObjectName(QString::asprintf("PMVerschieben%.02d", i + 1));
        connect(FPMMoveSubs[size_t(i)], &QAction::triggered, this, [this, i] { Verschieben(i); });
        FPMExchSubs[size_t(i)] = tauschen->addAction(MonatsEintrag(i + 1));
        FPMExchSubs[size_t(i)]->setObjectName(QString::asprintf("PMTauschen%.02d", i + 1));
        connect(FPMExchSubs[size_t(i)], &QAction::triggered, this, [this, i] { Tauschen(i); });
    }
    connect(PMMonate, &QMenu::aboutToShow, this, [this] { MenuOeffnen(); });
    PnMonatsTexte->SetPopupMenu(PMMonate);

    DlgLoeschen = std::make_unique<TExtDialog>(this);
    DlgLoeschen->Title = QStringLiteral("Bestätigung?");
    DlgLoeschen->DialogType = mtConfirmation;
    DlgLoeschen->Position = poActiveCenter;
    DlgLoeschen->Info.Add(QStringLiteral("Soll der Text und alle dazugehörigen Informationen"));
    // "%s" is filled with the month's name by ExecuteParams in BtnLoeschenClick.
    DlgLoeschen->Info.Add(QStringLiteral("für den Monat %s wirklich entfernt werden?"));
    DlgLoeschen->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgLoeschen->SetBtnDefault(2);
}

void TFraObjText::LadeMonatsTexte()
{
    // The double modulo keeps the row within 0..11 even for a negative offset. For example, month
    // 2 with offset -3 gives (1 - 3) % 12 = -2, and (-2 + 12) % 12 = 10, which is November.
    FShowIndex = ((::AktMonat - 1 + FFeld->MonOffset()) % Monate + Monate) % Monate;
    for (int32_t i = 0; i < Monate; ++i)
        ZeileAktualisieren(i);
    // Scrolls by the difference so the row for the shown month becomes the top visible row.
    PnMonatsTexte->ScrollBy(FShowIndex - PnMonatsTexte->TopPanel());
    BtnLoeschen->UpdateButtons();
    BtnAendern->UpdateButtons();
}

void TFraObjText::ZeileAktualisieren(int32_t Row)
{
    // The month's name is bold only in the selected row.
    const PMonatsText text = FFeld->GetMonatsText(Row);
    TMultiLabelInfo& zeile = *TxtText->Labels(Row);
    QFont schrift = font();
    schrift.setBold(Row == FShowIndex);
    LbMonat->Labels(Row)->Font = schrift;
    QString familie = QStringLiteral("Arial");
    // The text is drawn in Arial unless its font is a symbol font, which is the object's font when
    // mtUseParentFont is set and the text's own font otherwise; a symbol font is used itself so
    // the symbols show.
    if (text) {
        const TFontInfo& f = text->mtUseParentFont ? FFeld->TextFont() : *text->mtFontInfo;
        if (f.FontClass() == ffSymbol)
            familie = f.Name();
    }
    schrift.setFamily(familie);
    zeile.Font = schrift;
    // Line breaks become spaces for the single-line field, and the hint repeats the caption; an
    // empty month shows nothing.
    zeile.Caption = text ? QString(text->mtText).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) : QString();
    zeile.Hint = zeile.Caption;
    // Only enables the row's delete button; callers must call UpdateButtons to redraw it.
    BtnLoeschen->Buttons(Row)->Enabled = text != nullptr;
    PnMonatsTexte->update();
}

void TFraObjText::PnMonatsTexteClick(int32_t Row)
{
    // Clicking the row that is already selected does nothing, and without a bound object no click
    // does anything.
    if (!FFeld || Row < 0 || Row >= Monate || Row == FShowIndex)
        return;
    const int32_t alt = FShowIndex;
    FShowIndex = Row;
    // Both the old and the new row are redrawn so the bold month follows the selection.
    ZeileAktualisieren(alt);
    ZeileAktualisieren(Row);
    SetMonatDerZeile(Row);
    DoTextChanged();
}

void TFraObjText::BtnAendernClick(int32_t Row)
{
    if (!FFeld)
        return;
    // The row is selected first, so the main window shows that month while the dialog is open.
    PnMonatsTexteClick(Row);
    bool ok = false;
    {
        const bool sichtbar = isVisible();
        hide();
        // The page stays hidden while the dialog runs, and the guard restores its previous
        // visibility however Execute returns.
        const auto zeigen = qScopeGuard([this, sichtbar] { setVisible(sichtbar); });
        ok = TDlgMonatsText::Execute(*FFeld, Row, FPreview);
    }
    if (!ok)
        return;
    ZeileAktualisieren(Row);
    BtnLoeschen->UpdateButtons();
    DoTextChanged();
}

void TFraObjText::BtnLoeschenClick(int32_t Row)
{
    if (!FFeld)
        return;
    PnMonatsTexteClick(Row);
    // The confirmation appears only when the month has a text; declining it, or an empty month,
    // changes nothing.
    if (!FFeld->GetMonatsText(Row) || DlgLoeschen->ExecuteParams({MonatsnameDeutsch(Row + 1, false)}) != mrYes)
        return;
    FFeld->SetMonatsText(Row, nullptr);
    ZeileAktualisieren(Row);
    DoTextChanged();
    BtnLoeschen->UpdateButtons();
}

void TFraObjText::MenuOeffnen()
{
    for (int32_t i = 0; i < Monate; ++i) {
        FPMMoveSubs[size_t(i)]->setEnabled(i != FShowIndex);
        FPMExchSubs[size_t(i)]->setEnabled(i != FShowIndex);
    }
}

void TFraObjText::Verschieben(int32_t Ziel)
{
    if (!FFeld || Ziel == FShowIndex || Ziel < 0 || Ziel >= Monate)
        return;
    // MoveMonTexte shifts the months in between, so every row from the lower to the higher index
    // is redrawn; moving from 2 to 5 redraws rows 2 to 5. FShowIndex stays on the source row.
    FFeld->MoveMonTexte(FShowIndex, Ziel);
    for (int32_t i = std::min(FShowIndex, Ziel); i <= std::max(FShowIndex, Ziel); ++i)
        ZeileAktualisieren(i);
    BtnLoeschen->UpdateButtons();
    DoTextChanged();
}

void TFraObjText::Tauschen(int32_t Ziel)
{
    if (!FFeld || Ziel == FShowIndex || Ziel < 0 || Ziel >= Monate)
        return;
    // Only the two exchanged rows change, so only they are redrawn.
    FFeld->ExchangeMonTexte(FShowIndex, Ziel);
    ZeileAktualisieren(FShowIndex);
    ZeileAktualisieren(Ziel);
    BtnLoeschen->UpdateButtons();
    DoTextChanged();
}

bool TFraObjText::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PnMonatsTexte) {
        if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(Event);
            const QPoint at = drag->position().toPoint();
            const int32_t row = PnMonatsTexte->IndexAt(at.x(), at.y());
            // The list accepts only its own row drag, and only over a row other than the selected
            // one; all other drags are refused, and the event is consumed either way.
            if (drag->source() == PnMonatsTexte && drag->mimeData()->hasFormat(ZeilenMime) && row >= 0 &&
                row != FShowIndex)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        if (Event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(Event);
            const QPoint at = drop->position().toPoint();
            if (drop->source() == PnMonatsTexte && drop->mimeData()->hasFormat(ZeilenMime)) {
                drop->acceptProposedAction();
                // The target is the row under the cursor and the source is the selected row;
                // Verschieben ignores an off-row target or the selected row itself.
                Verschieben(PnMonatsTexte->IndexAt(at.x(), at.y()));
            }
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
