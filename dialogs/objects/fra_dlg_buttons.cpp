/*
 * Builds the vertical button bar of an object dialog inside a panel that fills a fixed 40-pixel
 * width. Each button's click goes through Click to OnBtnClick along with its TFraDlgBtnType.
 * Assign and accept first make the focused number input take its typed text. Accept and discard
 * end the parent form with mrYes or mrNo before reporting. CanClose asks through DlgDoCancel
 * before unaccepted changes are thrown away.
 */
#include "dialogs/objects/fra_dlg_buttons.h"

#include "base/environment.h"
#include "controls/ext_dlg.h"
#include "controls/forms.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_edit.h"
#include "controls/num_input.h"

#include <QScreen>
#include <QVBoxLayout>

namespace {

// Bar width, corner-button side and main-button side, all in pixels.
constexpr int BarBreite = 40;
constexpr int EckGroesse = 12;
constexpr int KnopfGroesse = 30;

TImgSpeedBtn* Knopf(QWidget* Parent, int Bild, const QString& Hinweis, int Top)
{
    auto* knopf = new TImgSpeedBtn(Parent);
    knopf->SetDefaultImages(true);
    knopf->SetDefaultSize(dsImages18);
    knopf->SetEnabledIndex(Bild);
    knopf->setToolTip(Hinweis);
    // Centres the button in the bar: (40 − 30) / 2 puts each one at x 5.
    knopf->setGeometry((BarBreite - KnopfGroesse) / 2, Top, KnopfGroesse, KnopfGroesse);
    return knopf;
}

TImgSpeedBtn* EckKnopf(QWidget* Parent, const QString& Pfeil, int Left, int Top)
{
    auto* knopf = new TImgSpeedBtn(Parent);
    knopf->SetCaption(Pfeil);
    QFont schrift = knopf->font();
    schrift.setPixelSize(10);
    knopf->setFont(schrift);
    knopf->SetFlat(true);
    knopf->setToolTip(QStringLiteral("Verschiebt das Fenster\nin die entsprechende Ecke"));
    knopf->setGeometry(Left, Top, EckGroesse, EckGroesse);
    return knopf;
}

}  // namespace

void SendExitToFocus(QWidget* Window)
{
    // The focus widget is the edit inside the numeric input, and that edit's parent is the input
    // itself.
    QWidget* fokus = Window->focusWidget();
    auto* edit = dynamic_cast<TNumInputEdit*>(fokus);
    auto* input = edit ? qobject_cast<TCustomInput*>(edit->parentWidget()) : nullptr;
    // Nothing happens unless the focus is in such an edit and its input reports the text as
    // acceptable.
    if (input && input->CanExit())
        InputCanExit(fokus);
}

TFraDlgButtons::TFraDlgButtons(QWidget* Parent) : QWidget(Parent)
{
    setFixedWidth(BarBreite);
    PnButtons = new TLumPanel(this);
    PnButtons->SetBevelOuter(bvNone);
    PnButtons->SetParentBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PnButtons);

    // The four corner buttons form a 24-pixel square centred in the bar, with columns at x 8 and
    // 20 and rows at y 4 and 16.
    const int links = BarBreite / 2 - EckGroesse;
    BtnTopLeft = EckKnopf(PnButtons, QStringLiteral("\u2196"), links, 4);
    BtnTopRight = EckKnopf(PnButtons, QStringLiteral("\u2197"), links + EckGroesse, 4);
    BtnButtomLeft = EckKnopf(PnButtons, QStringLiteral("\u2199"), links, 4 + EckGroesse);
    BtnButtonRight = EckKnopf(PnButtons, QStringLiteral("\u2198"), links + EckGroesse, 4 + EckGroesse);

    // The numbers are image indices into the default image set. The larger gaps before accept and
    // before help split the buttons into groups.
    BtnVorschau = Knopf(PnButtons, 8, QStringLiteral("Vorschau"), 36);
    BtnZuweisen = Knopf(PnButtons, 3, QStringLiteral("Zuweisen"), 68);
    BtnReset = Knopf(PnButtons, 38, QStringLiteral("Zurücksetzen"), 100);
    BtnUebernehmen = Knopf(PnButtons, 9, QStringLiteral("Übernehmen und\nFenster schließen"), 144);
    BtnVerwerfen = Knopf(PnButtons, 4, QStringLiteral("Verwerfen und\nFenster schließen"), 176);
    BtnHilfe = Knopf(PnButtons, 2, QStringLiteral("Hilfe"), 220);

    DlgDoCancel = std::make_unique<TExtDialog>(this);
    DlgDoCancel->DialogType = mtConfirmation;
    DlgDoCancel->Title = QStringLiteral("Verwerfen?");
    DlgDoCancel->Info.Add(QStringLiteral("Möchten Sie die Änderungen wirklich verwerfen?"));
    DlgDoCancel->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgDoCancel->SetBtnDefault(2);

    BtnTopLeft->OnClick = [this](TObject*) { MoveToCorner(false, false); };
    BtnTopRight->OnClick = [this](TObject*) { MoveToCorner(true, false); };
    BtnButtomLeft->OnClick = [this](TObject*) { MoveToCorner(false, true); };
    BtnButtonRight->OnClick = [this](TObject*) { MoveToCorner(true, true); };
    BtnVorschau->OnClick = [this](TObject*) { Click(fdbPreview); };
    BtnZuweisen->OnClick = [this](TObject*) {
        // The typed but unconfirmed value in the focused input is taken first, so the assignment
        // includes it.
        SendExitToFocus(window());
        Click(fdbOpenChange);
    };
    BtnReset->OnClick = [this](TObject*) { Click(fdbReset); };
    BtnUebernehmen->OnClick = [this](TObject*) {
        SendExitToFocus(window());
        // The form is ended with mrYes before the report. Without a parent form, only the report
        // happens.
        if (TForm* form = GetParentForm(this))
            form->done(mrYes);
        Click(fdbCloseChange);
    };
    BtnVerwerfen->OnClick = [this](TObject*) {
        // Discarding takes no typed text from the focused input.
        if (TForm* form = GetParentForm(this))
            form->done(mrNo);
        Click(fdbCancel);
    };
    BtnHilfe->OnClick = [this](TObject*) { Click(fdbHelp); };
}

TFraDlgButtons::~TFraDlgButtons() = default;

void TFraDlgButtons::SetEnabled(bool Enabled)
{
    BtnZuweisen->setEnabled(Enabled);
    BtnReset->setEnabled(Enabled);
    BtnUebernehmen->setEnabled(Enabled);
    // Preview stays off while DlgAutoUpdate is set, whatever Enabled is.
    BtnVorschau->setEnabled(Enabled && !DlgAutoUpdate);
}

bool TFraDlgButtons::CanClose()
{
    // A disabled accept button counts as nothing to lose, so closing goes ahead without asking.
    if (!BtnUebernehmen->isEnabled())
        return true;
    return DlgDoCancel->Execute() == mrYes;
}

void TFraDlgButtons::MoveToCorner(bool Right, bool Bottom)
{
    QWidget* fenster = window();
    const QScreen* bildschirm = fenster->screen();
    // Without a screen, the window stays where it is.
    if (!bildschirm)
        return;
    // The right and bottom edges of the work area, so that a screen that
    // does not start at the origin keeps the window on it.
    const QRect bereich = bildschirm->availableGeometry();
    // Uses the frame size, with title bar and borders, so the whole window fits. For example, a
    // work area starting at x 1920 and 1920 wide, with a 600-wide window, gives x 3240 for a right
    // corner.
    const QSize groesse = fenster->frameGeometry().size();
    const int x = Right ? bereich.x() + bereich.width() - groesse.width() : bereich.x();
    const int y = Bottom ? bereich.y() + bereich.height() - groesse.height() : bereich.y();
    fenster->move(x, y);
}

void TFraDlgButtons::Click(TFraDlgBtnType BtnType)
{
    if (OnBtnClick)
        OnBtnClick(this, BtnType);
}
