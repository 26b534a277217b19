/*
 * Implements the shared object property dialog: a page control with a tab pop-up menu beside a
 * button bar, and a modal run that edits the object live against a reference copy. Run places the
 * window, copies the object into the reference, lets the kind fill its frames and opens the
 * remembered page; on accept it records an undo step, on discard it copies the reference back.
 * Assign and reset on the button bar move the reference during a run, and DoChange and ChangeInput
 * enable the bar whenever frames change the object or hold typed input. A kind adds all its pages
 * and then calls FormCreate before its first Run.
 */
#include "dialogs/objects/dlg_feld_basis.h"

#include "dialogs/common/image_lists.h"
#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/editors/dlg_image_lists.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/layout_basis.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

TDlgFeldBasis::TDlgFeldBasis(std::unique_ptr<TFeldBasis> OldFeld, const QString& Caption, int32_t HelpContext)
    : TForm(nullptr), FOldFeld(std::move(OldFeld))
{
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetWidgetHelpContext(this, HelpContext);
    PageControl1 = new TMyPageControl(this);
    FraDlgButtons = new TFraDlgButtons(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(FraDlgButtons);
    PMTabSheets = new QMenu(this);
}

TDlgFeldBasis::~TDlgFeldBasis() = default;

// The frame fills the sheet without margins; SetPageControl appends the sheet, so page indices
// follow the order of the AddPage calls.
TMyTabSheet* TDlgFeldBasis::AddPage(const QString& Caption, int32_t ImageIndex, int32_t HelpContext, QWidget* Frame)
{
    auto* sheet = new TMyTabSheet;
    sheet->SetCaption(Caption);
    sheet->SetImageIndex(ImageIndex);
    SetWidgetHelpContext(sheet, HelpContext);
    auto* layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame);
    sheet->SetPageControl(PageControl1);
    return sheet;
}

void TDlgFeldBasis::SetPageVisible(int32_t Index, bool Visible)
{
    // Menu entries carry their page index as data, so the right entry is found even though the
    // menu skips pages that were hidden when it was built.
    PageControl1->Pages(Index)->SetTabVisible(Visible);
    for (QAction* eintrag : PMTabSheets->actions())
        if (eintrag->data().toInt() == Index)
            eintrag->setVisible(Visible);
}

void TDlgFeldBasis::FormCreate()
{
    int32_t bilder = 0;
    // The image list is sized for the highest image index plus one: indices 2, 265, 274, 267 and
    // 266 ask for 275 images.
    for (int32_t i = 0; i < PageControl1->PageCount(); ++i)
        bilder = std::max(bilder, PageControl1->Pages(i)->ImageIndex() + 1);
    PageControl1->SetImages(DlgImageList(TImageList::ILMenue22, bilder));
    // The menu is built once, here, and only for tabs visible at this moment; a page hidden now
    // gets no entry that SetPageVisible could show later.
    CreateTabSheetMenu();
    PageControl1->TabBar()->installEventFilter(this);
    PageControl1->OnChange = [this](TObject*) { PageControl1Change(); };
    FraDlgButtons->OnBtnClick = [this](TObject*, TFraDlgBtnType BtnType) { DlgButtonClick(BtnType); };
    // ActivatePage also runs PageControl1Change, so the dialog's help topic is page 0's from the
    // start.
    ActivatePage(0);
}

void TDlgFeldBasis::CreateTabSheetMenu()
{
    for (int32_t i = 0; i < PageControl1->PageCount(); ++i) {
        const TMyTabSheet* sheet = PageControl1->Pages(i);
        if (!sheet->TabVisible())
            continue;
        QAction* eintrag =
            PMTabSheets->addAction(ImageListIcon(TImageList::ILMenue22, sheet->ImageIndex()), sheet->Caption());
        eintrag->setData(i);
        connect(eintrag, &QAction::triggered, this, [this, i] { TabSheetMenuClick(i); });
    }
}

std::vector<TDlgSeite> TDlgFeldBasis::BuildPageList() const
{
    std::vector<TDlgSeite> seiten;
    for (int32_t i = 0; i < PageControl1->PageCount(); ++i)
        seiten.push_back({PageControl1->Pages(i)->Caption(), PageControl1->Pages(i)->ImageIndex()});
    return seiten;
}

bool TDlgFeldBasis::Run(TFeldBasis& Feld, TLayoutWindow* Preview, int32_t PageIndex, TDlgFeldZustand& Zustand,
                        bool Undo)
{
    PlaceWindow(Zustand);
    // The page list is built only on the first run of a kind and then kept in the state.
    if (!Zustand.Seiten)
        Zustand.Seiten = BuildPageList();
    FPreview = Preview;
    FOrgFeld = &Feld;
    // The reference takes the object's values as they are when the dialog opens.
    FOldFeld->CopyValues(Feld);
    FillFrames();
    // A new object may be accepted at once; an existing one enables the bar only after a change.
    FraDlgButtons->SetEnabled(Feld.IstNeu());
    // A negative PageIndex opens the remembered page; the kind may redirect it, and ActivatePage
    // falls back to page 0 when it is out of range.
    ActivatePage(MapPageIndex(PageIndex >= 0 ? PageIndex : Zustand.PageIndex));
    BeforeShow();
    Feld.FreeShowBitmap();
    const bool angenommen = ShowModal() == mrYes;
    AfterShow();
    // The page shown is remembered whatever the result, for the next run with a negative
    // PageIndex.
    Zustand.PageIndex = PageControl1->currentIndex();
    // With Undo off an accept records nothing and leaves the new flag as it is.
    if (angenommen && Undo) {
        if (Feld.IstNeu()) {
            if (UndoRedo)
                UndoRedo->AddUndoNew(QStringLiteral("neu"), Feld, true);
            Feld.SetIstNeu(false);
        } else if (UndoRedo) {
            // The changed step gets the reference values, which after an assign are the assigned
            // ones, not those at opening.
            UndoRedo->AddUndoChanged(QStringLiteral("geändert"), *FOldFeld, true);
        }
        Feld.UpdateInspektorNode();
        LayoutGeaendert = true;
    } else if (!angenommen) {
        BeforeDiscard();
        Feld.CopyValues(*FOldFeld);
        AfterDiscard();
    }
    // PlaceWindow only uses a Left above 0, so a window that closed at x 0 or further left opens
    // by the default rule next time.
    Zustand.Left = x();
    Zustand.Top = y();
    // Cleared so that frame handlers firing outside a run find no object and change nothing.
    FOrgFeld = nullptr;
    FPreview = nullptr;
    return angenommen;
}

void TDlgFeldBasis::PlaceWindow(const TDlgFeldZustand& Zustand)
{
    if (Zustand.Left > 0) {
        QPoint ort(Zustand.Left, Zustand.Top);
        // A place on a screen that is no longer there moves onto the
        // primary screen.
        if (!QGuiApplication::screenAt(ort)) {
            if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
                const QRect bereich = bildschirm->availableGeometry();
                // The place is clamped into the primary screen's free area: a right edge of 1919
                // and a width of 560 turn x 2500 into 1359; max keeps the left edge when the
                // dialog is wider than the area.
                ort.setX(std::clamp(ort.x(), bereich.left(), std::max(bereich.left(), bereich.right() - width())));
                ort.setY(std::clamp(ort.y(), bereich.top(), std::max(bereich.top(), bereich.bottom() - height())));
            }
        }
        move(ort);
        return;
    }
    // Without a saved place the dialog is centred over the active window, if that is another
    // window.
    if (const QWidget* hauptfenster = QApplication::activeWindow(); hauptfenster && hauptfenster != this)
        move(hauptfenster->geometry().center() - QPoint(width() / 2, height() / 2));
}

void TDlgFeldBasis::ActivatePage(int32_t Index)
{
    // Any index outside the pages opens page 0.
    if (Index < 0 || Index >= PageControl1->PageCount())
        Index = 0;
    PageControl1->setCurrentIndex(Index);
    PageControl1Change();
}

int32_t TDlgFeldBasis::ActivePageHelpContext() const { return WidgetHelpContext(PageControl1->currentWidget()); }

void TDlgFeldBasis::PageControl1Change()
{
    // The dialog's help context and keyword follow the page now shown.
    SetWidgetHelpContext(this, ActivePageHelpContext());
    SetWidgetHelpKeyword(this, WidgetHelpKeyword(PageControl1->currentWidget()));
    PageChanged();
}

void TDlgFeldBasis::TabSheetMenuClick(int32_t PageIndex)
{
    PageControl1->setCurrentIndex(PageIndex);
    PageControl1Change();
}

bool TDlgFeldBasis::eventFilter(QObject* Watched, QEvent* Event)
{
    // A right-button release over a tab pops up the page menu and consumes the event; releases
    // elsewhere go the usual way.
    if (Watched == PageControl1->TabBar() && Event->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(Event);
        if (maus->button() == Qt::RightButton && PageControl1->TabBar()->tabAt(maus->position().toPoint()) >= 0) {
            PMTabSheets->popup(maus->globalPosition().toPoint());
            return true;
        }
    }
    return TForm::eventFilter(Watched, Event);
}

void TDlgFeldBasis::DoChange(bool Repaint)
{
    // The page view is repainted only when asked and when there is one; the bar is enabled in any
    // case.
    if (Repaint && FPreview)
        FPreview->LayoutUpdate();
    FraDlgButtons->SetEnabled(true);
}

void TDlgFeldBasis::ChangeInput() { FraDlgButtons->SetEnabled(true); }

void TDlgFeldBasis::ConnectLagePages(TFraLageGroesse* Lage, TFraEinrastpunkt* Einrastpunkt)
{
    Lage->OnBereichChanged = [this](TObject* Sender) {
        // Only an area sent as a TLayoutBereich is set on the object; the change is reported
        // either way.
        if (auto* bereich = dynamic_cast<TLayoutBereich*>(Sender); bereich && OrgFeld())
            OrgFeld()->SetBereich(bereich);
        DoChange(DlgAutoUpdate);
    };
    Lage->OnDrehungChanged = [this](QWidget*, float Value) {
        if (OrgFeld())
            OrgFeld()->SetFldAngle(Value);
        DoChange(DlgAutoUpdate);
    };
    Lage->OnGroesseChanged = [this, Lage](TObject*) {
        if (OrgFeld())
            Lage->GetInfos(*OrgFeld());
        DoChange(DlgAutoUpdate);
    };
    Lage->OnLageChanged = [this, Lage](TObject*) {
        if (OrgFeld())
            Lage->GetLage(*OrgFeld());
        DoChange(DlgAutoUpdate);
    };
    Lage->OnChangeInput = [this](TObject*) { ChangeInput(); };
    Einrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };
}

void TDlgFeldBasis::ConnectLageGroesse(TFraLageGroesse* Lage, const bool& Laden,
                                       const std::function<void()>& Geaendert)
{
    // Laden is captured by reference, so the flag must live as long as Lage's handlers; area and
    // snap point are not connected here.
    Lage->OnDrehungChanged = [this, &Laden, Geaendert](QWidget*, float Value) {
        if (!Laden && OrgFeld())
            OrgFeld()->SetFldAngle(Value);
        Geaendert();
    };
    Lage->OnGroesseChanged = [this, &Laden, Geaendert, Lage](TObject*) {
        if (!Laden && OrgFeld())
            Lage->GetInfos(*OrgFeld());
        Geaendert();
    };
    Lage->OnLageChanged = [this, &Laden, Geaendert, Lage](TObject*) {
        if (!Laden && OrgFeld())
            Lage->GetLage(*OrgFeld());
        Geaendert();
    };
    Lage->OnChangeInput = [this](TObject*) { ChangeInput(); };
}

void TDlgFeldBasis::DlgButtonClick(TFraDlgBtnType BtnType)
{
    // The widget focused when the button was used goes to the input checks around each step.
    QWidget* aktiv = focusWidget();
    switch (BtnType) {
    case fdbPreview:
        DoChange(true);
        break;
    case fdbOpenChange:
        // Without an object, as outside Run, assign does nothing, and neither does it while the
        // focused input cannot be left.
        if (!FOrgFeld || !InputCanExit(aktiv))
            return;
        // The assign is where a new object's creation becomes a step of
        // its own: discarding later keeps the object, and undo can still
        // take it away. A later accept records the change from here.
        if (FOrgFeld->IstNeu()) {
            if (UndoRedo)
                UndoRedo->AddUndoNew(QStringLiteral("neu"), *FOrgFeld, true);
            FOrgFeld->SetIstNeu(false);
        }
        FOrgFeld->UpdateInspektorNode();
        // The object's current values become the reference, and the bar is disabled until the next
        // change.
        FOldFeld->CopyValues(*FOrgFeld);
        LayoutGeaendert = true;
        FraDlgButtons->SetEnabled(false);
        InputReenter(aktiv);
        break;
    case fdbReset:
        if (!FOrgFeld)
            return;
        InputEscape(aktiv);
        // The reference is copied into the object, the frames reload from it and the page view
        // repaints.
        FOrgFeld->CopyValues(*FOldFeld);
        FillFrames();
        DoChange(true);
        FraDlgButtons->SetEnabled(false);
        InputReenter(aktiv);
        break;
    case fdbHelp:
        // A page with a help keyword is shown by its keyword.
        if (const QString keyword = WidgetHelpKeyword(PageControl1->currentWidget()); !keyword.isEmpty())
            HelpKeyword(keyword);
        else
            HelpContext(ActivePageHelpContext());
        break;
    // Closing and cancelling are not handled by this switch.
    case fdbCloseChange:
    case fdbCancel:
        break;
    }
}

bool TDlgFeldBasis::FormCloseQuery(int Result)
{
    // mrNo closes without checks; any other result needs the focused input to be leavable, and
    // mrCancel also needs CanDiscard.
    if (Result == mrNo)
        return true;
    if (!InputCanExit(focusWidget()))
        return false;
    return Result != mrCancel || CanDiscard();
}

bool TDlgFeldBasis::CanDiscard() { return FraDlgButtons->CanClose(); }

void TDlgFeldBasis::done(int Result)
{
    // A refused close query leaves the dialog open, for every result that reaches done.
    if (!FormCloseQuery(Result))
        return;
    TForm::done(Result);
}

void TDlgFeldBasis::keyPressEvent(QKeyEvent* Event)
{
    // Escape counts as the close box.
    if (Event->key() == Qt::Key_Escape && !(Event->modifiers() & ~Qt::KeypadModifier)) {
        // reject goes through done, so Escape is checked like the close box.
        reject();
        return;
    }
    TForm::keyPressEvent(Event);
}
