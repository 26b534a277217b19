/*
 * Shows the program's picture over the whole client area with the version and notice labels on it;
 * Execute makes a new form under the main form, places it, shows it modally and frees it on
 * return.
 */
#include "dialogs/common/frm_infobox.h"

#include "dialogs/common/splash_picture.h"

#include "base/basics_forms.h"
#include "base/program_identity.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QApplication>
#include <QScreen>

namespace {

constexpr int ClientWidth = 600;
constexpr int ClientHeight = 420;

}  // namespace

TFrmInfobox::TFrmInfobox(QWidget* Parent) : TForm(Parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(ProgTitleVersion);
    setFixedSize(ClientWidth, ClientHeight);

    FGraphic = LoadSplashPicture();
    PaintBox1 = new TPicturePaintBox(this);
    PaintBox1->setGeometry(0, 0, ClientWidth, ClientHeight);
    PaintBox1->SetGraphic(FGraphic.get());

    LbVersion = CreateVersionLabel(this);
    LbRechte = CreateNoticeLabel(this, ClientWidth - 16);
}

TFrmInfobox::~TFrmInfobox() = default;

void TFrmInfobox::Execute()
{
    auto form = std::make_unique<TFrmInfobox>(MainForm());
    // Over the main window whenever it shows: a desktop need not report it
    // active while its menu closes.
    if (QApplication::activeWindow() || (MainForm() && MainForm()->isVisible())) {
        CenterFormOnMainForm(*form);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centre on centre: a 600×420 form on a screen area of 1920×1040 at the origin goes to
        // (959,519) − (299,209) = (660,310).
        form->move(screen->availableGeometry().center() - form->rect().center());
    }
    form->ShowModal();
}
