// The main window's view: display modes and marks, the zoom slider and the
// wheel, the scroll bars and view port of the layout window, the form's
// key preview, the owner-drawn alignment entries and the collapsed strip
// of the properties panel.

#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/frm_main_einfuegen.h"
#include "app/main_hooks.h"
#include "app/menu_mit_titel.h"
#include "base/basics_forms.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "base/status.h"
#include "calendar/layout_kalender.h"
#include "controls/zoom_track_bar.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/fuehrungslinien.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/painter.h"
#include "document/preview.h"
#include "platform/vcl/string_list.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// The alignment menus draw their entries with the program's menu painter:
// caption, shortcut and picture, sunken when checked, raised when selected.
class TAusrichtungsMenueStil : public QProxyStyle {
public:
    // Eigen: whether the entry of that caption is drawn here.
    explicit TAusrichtungsMenueStil(std::function<bool(const QString& Text)> Eigen) : FEigen(std::move(Eigen)) {}
    // Draws the entry itself only for a non-separator menu item whose caption, the text before the
    // first tab, FEigen accepts. Anything else goes to the base style unchanged. The brush and pen
    // come from the palette: Highlight and HighlightedText when selected, Window and WindowText
    // otherwise.
    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override
    {
        // qstyleoption_cast yields null when Option is not a menu item option, so the test below
        // sends such options to the base style before any member is read.
        const auto* eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(Option);
        if (Element != CE_MenuItem || !eintrag || eintrag->menuItemType == QStyleOptionMenuItem::Separator ||
            !FEigen(eintrag->text.section(QLatin1Char('\t'), 0, 0))) {
            QProxyStyle::drawControl(Element, Option, Painter, Widget);
            return;
        }
        TMenuItemDrawInfo info;
        // Qt puts the shortcut after a tab in the item text. "Links\tCtrl+L" gives Caption "Links"
        // and ShortCut "Ctrl+L". Text without a tab becomes the whole caption with an empty
        // shortcut.
        const qsizetype tab = eintrag->text.indexOf(QLatin1Char('\t'));
        info.Caption = tab < 0 ? eintrag->text : eintrag->text.left(tab);
        info.ShortCut = tab < 0 ? QString() : eintrag->text.mid(tab + 1);
        info.Image = eintrag->icon.pixmap(16, 16);
        // The picture column is at least 16 wide, matching the pixmap. A wider maxIconWidth from
        // the menu is used as given.
        info.ImageWidth = std::max(16, eintrag->maxIconWidth);
        info.Checked = eintrag->checked;
        info.Enabled = eintrag->state.testFlag(State_Enabled);
        // The three flags are combined, so a selected, checked entry carries both odSelected and
        // odChecked.
        TOwnerDrawState zustand = 0;
        if (eintrag->state.testFlag(State_Selected))
            zustand |= odSelected;
        if (!info.Enabled)
            zustand |= odDisabled;
        if (info.Checked)
            zustand |= odChecked;
        // save and restore keep the brush and pen set here from reaching whatever the caller draws
        // next with the same painter.
        Painter->save();
        Painter->setBrush(eintrag->palette.brush(eintrag->state.testFlag(State_Selected) ? QPalette::Highlight
                                                                                        : QPalette::Window));
        Painter->setPen(eintrag->palette.color(eintrag->state.testFlag(State_Selected) ? QPalette::HighlightedText
                                                                                      : QPalette::WindowText));
        DrawMenuItemWithImage(*Painter, info, eintrag->rect, zustand);
        Painter->restore();
    }

private:
    // Called with the caption alone, never with the shortcut part.
    std::function<bool(const QString&)> FEigen;
};

// Overlap is strict: rectangles that only touch do not intersect. For A.Right 10 and B.Left 10,
// max left 10 < min right 10 is false.
bool Schneiden(const TRect& A, const TRect& B)
{
    return std::max(A.Left, B.Left) < std::min(A.Right, B.Right) &&
           std::max(A.Top, B.Top) < std::min(A.Bottom, B.Bottom);
}

// Text and number inputs keep Delete and Ctrl+Tab for themselves.
bool EingabeHatFokus()
{
    // With no focus widget every cast yields null and the result is false.
    QWidget* fokus = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(fokus) || qobject_cast<QAbstractSpinBox*>(fokus) ||
           qobject_cast<QTextEdit*>(fokus) || qobject_cast<QPlainTextEdit*>(fokus);
}

// The collapsed properties panel: a vertical caption and the button that
// opens it again.
class TEigenschaftenStreifen : public QObject {
public:
    // The form is held by reference; the form owns this filter through FEigenschaftenStreifen.
    explicit TEigenschaftenStreifen(TFrmMain& Form) : FForm(Form) {}

protected:
    // Only events of PnEigenschaften are looked at. Resize keeps the open button in step. Paint
    // draws the vertical caption while the panel is narrow. The result is always false, so the
    // panel still receives and handles every event itself.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != FForm.PnEigenschaften)
            return false;
        if (Event->type() == QEvent::Resize)
            FForm.PnEigenschaftenResize();
        else if (Event->type() == QEvent::Paint && Schmal(*FForm.PnEigenschaften)) {
            QPainter painter(FForm.PnEigenschaften);
            QFont font(QStringLiteral("Tahoma"));
            font.setPixelSize(ScaleToDPI(12));
            painter.setFont(font);
            painter.setPen(Qt::black);
            QRect r = FForm.PnEigenschaften->rect();
            // The caption starts 24 scaled pixels below the top, leaving the corner at (0,0) to
            // BtnOpenEigenschaften.
            r.setTop(ScaleToDPI(24));
            // Moving the origin to the bottom-left and rotating by -90 makes text run upward. In
            // the rotated system x points up the panel, so width and height swap. A 28 by 400
            // panel with top 24 gives a text box 376 long and 28 high.
            painter.translate(r.left(), r.bottom());
            painter.rotate(-90);
            painter.drawText(QRect(0, 0, r.height(), r.width()), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Objekt-Eigenschaften"));
        }
        return false;
    }

public:
    // Narrow means under 30 pixels after DPI scaling. The same test decides both the caption and
    // the button.
    static bool Schmal(const QWidget& Panel) { return Panel.width() < ScaleToDPI(30); }

private:
    TFrmMain& FForm;
};

}  // namespace

// Runs the four setup steps in this order, ending with the view setup below.
void TFrmMain::BearbeitungsBefehleEinrichten()
{
    EinfuegenBefehleEinrichten();
    AnordnenBefehleEinrichten();
    NavigationEinrichten();
    AnsichtEinrichten();
}

// Sets captions, creates the refresh action and connects the display and mark actions. It also
// configures the zoom slider and its menu entries, gives the alignment menus their style and sets
// up the collapsed properties strip. Last, it registers the scroll-bar and viewport hooks.
void TFrmMain::AnsichtEinrichten()
{
    AcAnzeigeVorschau->setText(QStringLiteral("&Vorschau"));
    AcAnzeigeVorschau->setStatusTip(QStringLiteral("Vorschauansicht"));
    AcAnzeigeEntwurf->setText(QStringLiteral("&Entwurf"));
    AcAnzeigeEntwurf->setStatusTip(QStringLiteral("Entwurfsansicht"));
    AcAnzeigeMarkB->setText(QStringLiteral("&Unbedruckbarer Bereich"));
    AcAnzeigeMarkB->setStatusTip(QStringLiteral("Unbedruckbarer Bereich anzeigen"));
    AcAnzeigeMarkI->setText(QStringLiteral("&Innere Markierungen"));
    AcAnzeigeMarkI->setStatusTip(QStringLiteral("Innere Markierungen anzeigen"));
    AcAnzeigeAnschnitte->setText(QStringLiteral("Blattanschnitte"));
    AcAnzeigeAnschnitte->setToolTip(QStringLiteral("Zeigt die Schnittlinien des\nRandanschnittes an."));
    AcAnzeigeHeftung->setText(QStringLiteral("Daumenloch / Heftungslöcher"));
    AcAnzeigeHeftung->setToolTip(QStringLiteral("Zeigt Daumenloch und\nHeftungslöcher an"));
    AcAnzeigeFeld->setText(QStringLiteral("zum &aktuellen Objekt verschieben"));
    AcAnzeigeFeld->setStatusTip(QStringLiteral("Verschiebt die Anzeige zum aktuellen Objekt"));
    // Parented to the form, so the form deletes it.
    AcAnzeigeAktualisieren = new QAction(QStringLiteral("&Aktualisieren"), this);
    AcAnzeigeAktualisieren->setObjectName(QStringLiteral("AcAnzeigeAktualisieren"));
    AcAnzeigeAktualisieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // The checks start from the current flags, so the menu matches the state before any click.
    AcAnzeigeAnschnitte->setChecked(MarkAnschnitte);
    AcAnzeigeHeftung->setChecked(MarkHeftung);

    // Keeps Vorschau and Entwurf exclusive: one is checked and the other unchecked, then the
    // layout is redrawn.
    const auto ansicht = [this](bool Entwurf) {
        EntwurfAnzeige = Entwurf;
        AcAnzeigeVorschau->setChecked(!Entwurf);
        AcAnzeigeEntwurf->setChecked(Entwurf);
        LWPreview->LayoutUpdate();
    };
    connect(AcAnzeigeVorschau, &QAction::triggered, this, [ansicht] { ansicht(false); });
    connect(AcAnzeigeEntwurf, &QAction::triggered, this, [ansicht] { ansicht(true); });
    // Binds a checkable action to a bool member through a pointer into this form. triggered passes
    // the new checked state, which is written to the flag before the relayout.
    const auto marke = [this](QAction* Action, bool* Flag) {
        connect(Action, &QAction::triggered, this, [this, Flag](bool An) {
            *Flag = An;
            LWPreview->LayoutUpdate();
        });
    };
    marke(AcAnzeigeMarkB, &MarkDruBereich);
    marke(AcAnzeigeMarkT, &MarkTrenner);
    marke(AcAnzeigeMarkI, &ZeigeInnere);
    marke(AcAnzeigeAnschnitte, &MarkAnschnitte);
    marke(AcAnzeigeHeftung, &MarkHeftung);
    connect(AcAnzeigeFeld, &QAction::triggered, this, &TFrmMain::ScrollToFeld);
    // A shown status window is hidden before the layout is rebuilt.
    connect(AcAnzeigeAktualisieren, &QAction::triggered, this, [this] {
        if (FrmStatus)
            FrmStatus->Hide(true);
        LWPreview->LayoutUpdate();
    });

    // Zoom runs from 100 to 400 percent. The page size 50 is also the step of each wheel notch
    // below.
    ZTBZoom->SetMin(100);
    ZTBZoom->SetMax(400);
    ZTBZoom->SetPageSize(50);
    ZTBZoom->SetFrequency(50);
    // Seven labels for ticks at 100, 150, and so on up to 400. The empty strings leave 150, 250
    // and 350 unlabelled.
    TStringList labels;
    for (const char* label : {"100", "", "200", "", "300", "", "400"})
        labels.Add(QString::fromLatin1(label));
    ZTBZoom->SetLabels(labels);
    // The slider hands the position by reference; it is forwarded by value, so ZTBZoomScroll
    // cannot change it.
    ZTBZoom->OnScroll = [this](TObject*, TScrollCode ScrollCode, int32_t& ScrollPos) {
        ZTBZoomScroll(ScrollCode, ScrollPos);
    };
    // The label joins the toolbar only when the slider's parent is a QToolBar; otherwise it stays
    // a plain child of that parent.
    TxtZoom = new QLabel(QStringLiteral("100%"), ZTBZoom->parentWidget());
    TxtZoom->setObjectName(QStringLiteral("TxtZoom"));
    if (auto* leiste = qobject_cast<QToolBar*>(ZTBZoom->parentWidget()))
        leiste->addWidget(TxtZoom);

    // MenuMitTitel may return null. The zoom actions are still created then, but end up in no
    // menu.
    QMenu* anzeige = MenuMitTitel(*menuBar(), QStringLiteral("A&nzeige"));
    // Each zoom entry only moves the slider. Applying the zoom goes through the slider's scroll
    // handling.
    const auto zoom = [this](const char* Name, const QString& Caption, int32_t Tag) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(QString::fromLatin1(Name));
        connect(action, &QAction::triggered, this, [this, Tag] { ZTBZoom->SetPosition(Tag); });
        return action;
    };
    MIZoom100 = zoom("MIZoom100", QStringLiteral("&Normal (100% Zoom)"), 100);
    MIZoom150 = zoom("MIZoom150", QStringLiteral("Zoom: 1&50%"), 150);
    MIZoom200 = zoom("MIZoom200", QStringLiteral("Zoom: &200%"), 200);
    MIZoom300 = zoom("MIZoom300", QStringLiteral("Zoom: &300%"), 300);
    MIZoom400 = zoom("MIZoom400", QStringLiteral("Zoom: &400%"), 400);
    if (anzeige) {
        anzeige->addSeparator();
        anzeige->addActions({MIZoom100, MIZoom150, MIZoom200, MIZoom300, MIZoom400});
        anzeige->addSeparator();
        anzeige->addAction(AcAnzeigeAktualisieren);
    }
    // Added to the form as well, so Ctrl+A works even without the Anzeige menu.
    addAction(AcAnzeigeAktualisieren);

    // The vertical submenu draws all its entries so, the group menu only
    // the entry of the horizontal submenu.
    auto* vertikal = new TAusrichtungsMenueStil([](const QString&) { return true; });
    // QWidget::setStyle takes no ownership, so the form is made the style's parent to delete it.
    vertikal->setParent(this);
    MIGruppeV->setStyle(vertikal);
    // The title is copied once here. Only the entry whose caption equals it is drawn by the
    // program's painter; a later title change is not followed.
    if (QWidget* gruppe = MIGruppeH->parentWidget()) {
        const QString titel = MIGruppeH->title();
        auto* stil = new TAusrichtungsMenueStil([titel](const QString& Text) { return Text == titel; });
        stil->setParent(this);
        gruppe->setStyle(stil);
    }

    // A child of the panel placed at (0,0) by PnEigenschaftenResize. It does nothing when the
    // expand hook is unset.
    BtnOpenEigenschaften = new QToolButton(PnEigenschaften);
    BtnOpenEigenschaften->setObjectName(QStringLiteral("BtnOpenEigenschaften"));
    BtnOpenEigenschaften->setArrowType(Qt::LeftArrow);
    BtnOpenEigenschaften->setToolTip(QStringLiteral("Ausklappen"));
    connect(BtnOpenEigenschaften, &QToolButton::clicked, this, [] {
        if (DialogHooks().EigenschaftenAusklappen)
            DialogHooks().EigenschaftenAusklappen();
    });
    // After the filter is installed, the resize handler is called once, so the button fits the
    // panel's first width before any resize event.
    FEigenschaftenStreifen = std::make_unique<TEigenschaftenStreifen>(*this);
    PnEigenschaften->installEventFilter(FEigenschaftenStreifen.get());
    PnEigenschaftenResize();

    // Lets code that only reaches MainHooks update this form's scroll bars and viewport.
    MainHooks().UpdateScrollBars = [](TFrmMain& Form) { Form.UpdateScrollBars(); };
    MainHooks().UpdateViewport = [](TFrmMain& Form) { Form.UpdateViewport(); };
}

// The percent label follows every scroll step, but zoom is applied only on scEndScroll. Visibility
// of the current field is tested before SetZoom, while the window still shows the old extent. When
// zooming above 100 with the field in view, the view is recentred on it afterwards.
void TFrmMain::ZTBZoomScroll(TScrollCode ScrollCode, int32_t ScrollPos)
{
    if (ScrollCode == scEndScroll) {
        bool sichtbar = false;
        if (ScrollPos > 100 && AktFeld) {
            const TPreview& view = *LWPreview->Preview();
            // The window's pixel corners, converted to the same units as the field rectangle.
            const TRect fenster{view.MouseXToMM(0), view.MouseYToMM(0), view.MouseXToMM(view.width()),
                                view.MouseYToMM(view.height())};
            sichtbar = Schneiden(AktFeld->GetWinRect(), fenster);
        }
        LWPreview->SetZoom(ScrollPos);
        UpdateScrollBars();
        if (sichtbar)
            ScrollToFeld();
        // Tells the painter that the zoom has changed.
        if (LayoutPainter)
            LayoutPainter->SetZoomed(true);
    }
    TxtZoom->setText(QString::number(ScrollPos) + QLatin1Char('%'));
}

// Centres the view on the current field. Each position is the field's centre minus half a page.
// Left 400, Right 600 and PageSize 300 give (1000 - 300) / 2 = 350, so the page spans 350 to 650
// around 500. The view offsets are read back from the scroll bars, not from the computed values.
void TFrmMain::ScrollToFeld()
{
    if (!AktFeld)
        return;
    TPreview& view = *LWPreview->Preview();
    const TRect r = view.SheetRectToWinRect(AktFeld->GetWinRect());
    TScrollBar95& h = *LWPreview->HorzScrollBar();
    TScrollBar95& v = *LWPreview->VertScrollBar();
    h.SetPosition((r.Left + r.Right - h.PageSize()) / 2);
    v.SetPosition((r.Top + r.Bottom - v.PageSize()) / 2);
    view.SetOffsetH(h.Position());
    view.SetOffsetV(v.Position());
}

// Nothing happens without a layout calendar. The viewport is set first, then the layout window
// updates its scroll bars.
void TFrmMain::UpdateScrollBars()
{
    if (!FLayoutKalender)
        return;
    UpdateViewport();
    LWPreview->UpdateScrollBars();
}

// Breite and Hoehe are divided by 10. For a Heft calendar whose current tab carries -4 or -2, only
// half the height is shown: -4 starts at 0, -2 at half the height. Hoehe 2970 with tab -2 gives a
// viewport 148.5 high starting at 148.5. No current tab counts as 0.
void TFrmMain::UpdateViewport()
{
    if (!FLayoutKalender)
        return;
    const double breite = FLayoutKalender->Breite() / 10.0;
    const double hoehe = FLayoutKalender->Hoehe() / 10.0;
    const int32_t tab = TCPreview->currentIndex() >= 0 ? TCPreview->tabData(TCPreview->currentIndex()).toInt() : 0;
    if (FLayoutKalender->KalenderArt() == kaHeftKalender && (tab == -4 || tab == -2))
        LWPreview->SetViewport(breite, hoehe / 2, 0, tab == -2 ? hoehe / 2 : 0);
    else
        LWPreview->SetViewport(breite, hoehe, 0, 0);
}

// Deltas are summed and each full 120 fires one step; the rest is kept for the next event. Three
// events of 40, 40 and 50 give 130, so one step up with 10 left over. Negative sums step down.
void TFrmMain::FormWheel(int32_t AngleDelta, Qt::KeyboardModifiers Modifiers)
{
    FWheelRest += AngleDelta;
    for (; FWheelRest <= -120; FWheelRest += 120)
        FormMouseWheelDown(Modifiers);
    for (; FWheelRest >= 120; FWheelRest -= 120)
        FormMouseWheelUp(Modifiers);
}

// With Ctrl or Shift the layout window takes the notch. Otherwise zoom drops by one page, 50
// points.
void TFrmMain::FormMouseWheelDown(Qt::KeyboardModifiers Modifiers)
{
    if (Modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        LWPreview->MouseWheelDown(ShiftStateOf(Modifiers));
    else
        ZTBZoom->SetPosition(ZTBZoom->Position() - ZTBZoom->PageSize());
}

// The mirror of the down handler: Ctrl or Shift go to the layout window, otherwise zoom rises by
// one page.
void TFrmMain::FormMouseWheelUp(Qt::KeyboardModifiers Modifiers)
{
    if (Modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        LWPreview->MouseWheelUp(ShiftStateOf(Modifiers));
    else
        ZTBZoom->SetPosition(ZTBZoom->Position() + ZTBZoom->PageSize());
}

// Acts only on the first press of Ctrl or Shift; FCtrlDown and FShiftDown absorb auto-repeat until
// release. Both status hints need a selection. With no EditHelper, auswahl is 0, so EditHelper is
// never used.
bool TFrmMain::FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    const int32_t auswahl = EditHelper ? EditHelper->SelCount() : 0;
    if (Key == Qt::Key_Control && !FCtrlDown) {
        // While Ctrl is held, a move cursor becomes the hand.
        if (ScreenCursorNumber() == crSizeAll)
            SetFeldCursor(crHandPoint);
        // Unlike a guide line, the selection moves by the arrow keys.
        if (!(DMZentral && DMZentral->KeySizeChange()) && auswahl > 0)
            SetStatusText(QStringLiteral("~Strg~: ") + EditHelper->SelectedObjekte() +
                          QStringLiteral(" mit Pfeiltasten verschieben."));
        FCtrlDown = true;
    } else if (Key == Qt::Key_Shift && !FShiftDown) {
        // The Shift hint is left out while a keyboard position or size change is active, or when
        // the guide lines claim the Shift press.
        const bool tastatur = DMZentral && (DMZentral->KeyPosChange() || DMZentral->KeySizeChange());
        if (!tastatur && !(AktFLinien && AktFLinien->ShiftKeyDown()) && auswahl > 0)
            SetStatusText(QStringLiteral("~Umschalt~: ") + EditHelper->SelectedObjekte() +
                          QStringLiteral(" mit Pfeiltasten Größe verändern. ~Klick~ auf Objekt erweitert "
                                         "Auswahl bzw. entfernt Objekt daraus."));
        FShiftDown = true;
    }
    // Ctrl+Tab steps through the layer's objects on release; the focus
    // chain must not take it first.
    return (Key == Qt::Key_Tab || Key == Qt::Key_Backtab) && (Modifiers & Qt::ControlModifier) &&
           !EingabeHatFokus();
}

// Order matters. Flags are cleared first, then the painter sees the key. A hand cursor with Ctrl
// no longer held is restored and ends the handling, so Delete and Ctrl+Tab are not processed on
// that release. After that come Delete and Ctrl+Tab, and last the pending preview change.
bool TFrmMain::FormKeyUp(int Key, Qt::KeyboardModifiers Modifiers)
{
    if (Key == Qt::Key_Control)
        FCtrlDown = false;
    if (Key == Qt::Key_Shift) {
        FShiftDown = false;
        // On Shift release the guide lines come first; the status is refreshed only when they do
        // not take the release.
        if (!(AktFLinien && AktFLinien->ShiftKeyUp()) && EditHelper)
            EditHelper->UpdateStatus();
    }
    if (LayoutPainter)
        LayoutPainter->KeyUp(Key, ShiftStateOf(Modifiers));
    // The release of Ctrl itself may still carry its modifier.
    const bool strg = (Modifiers & Qt::ControlModifier) && Key != Qt::Key_Control;
    if (ScreenCursorNumber() == crHandPoint && !strg) {
        // While a new object type is being placed, the cursor goes back to default; otherwise it
        // follows what is under the mouse.
        if (FNeuesFeld != ftKeins)
            SetFeldCursor(crDefault);
        else
            UpdateHitCursor(false);
        return false;
    }
    const bool tab = (Key == Qt::Key_Tab || Key == Qt::Key_Backtab) && (Modifiers & Qt::ControlModifier);
    // A focused text or number input keeps both keys, and false lets it handle them.
    if ((Key == Qt::Key_Delete || tab) && EingabeHatFokus())
        return false;
    if (Key == Qt::Key_Delete) {
        // Delete removes the current guide line on the current page. Only when no guide line is
        // removed, or there is no guide-line set or page, does the general delete action run.
        if (!(AktFLinien && AktSeite && AktFLinien->DeleteAktLinie(AktSeite->SeitenID())))
            AcEditDelete->trigger();
        LWPreview->LayoutUpdate();
        return true;
    }
    if (tab) {
        // Qt delivers Shift+Tab as Backtab; both step backward.
        if (Key == Qt::Key_Backtab || (Modifiers & Qt::ShiftModifier))
            PrevFeld();
        else
            NextFeld();
        return true;
    }
    // A pending edit is closed with ChangeEnd before the layout is redrawn.
    if (FPreviewUpdate && EditHelper) {
        EditHelper->ChangeEnd();
        LWPreview->LayoutUpdate();
    }
    return false;
}

// The button shows only while the panel is narrow and the expand hook is set.
void TFrmMain::PnEigenschaftenResize()
{
    const bool schmal = TEigenschaftenStreifen::Schmal(*PnEigenschaften);
    BtnOpenEigenschaften->setVisible(schmal && bool(DialogHooks().EigenschaftenAusklappen));
    if (schmal)
        BtnOpenEigenschaften->move(0, 0);
}
