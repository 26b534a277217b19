/*
 * Lays out the parts shared by the group entry dialogs. The constructor sets caption, help context
 * and button captions and adds a colour box and a hatch box to the edit panel. SetzeFarbeMuster
 * later places these at a row the subclass chooses. The delete button passes on to the base delete
 * only for a free entry, and EintragEdit adds a captioned edit for a subclass's own fields.
 */
#include "dialogs/calendar_data/dlg_gruppen_eintraege.h"

#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/ext_dlg.h"
#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int LabelBreite = 90;

}  // namespace

TDlgGruppenEintraege::TDlgGruppenEintraege(QWidget* Parent, const QString& Caption, int32_t HelpContext)
    : TDatenDialog(Parent, TTeile{true, true, false, true})
{
    setWindowTitle(Caption);
    SetWidgetHelpContext(this, HelpContext);
    BtnNeu->SetCaption(QStringLiteral("&Neu"));
    BtnAendern->SetCaption(QStringLiteral("&Ändern"));
    BtnLoeschen->SetCaption(QStringLiteral("&Löschen"));
    BtnSchliessen->SetCaption(QStringLiteral("&Schließen"));
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    CBFarbe = NeueFarbBox(PnInfo);
    CBFarbe->setObjectName(QStringLiteral("CBFarbe"));
    HSBMuster = new TGPHatchStyleBox(PnInfo);
    HSBMuster->setObjectName(QStringLiteral("HSBMuster"));
    // The hatch samples take the chosen colour.
    CBFarbe->OnChanged = [this](TObject*) { HSBMuster->SetForeground(CBFarbe->GPColor()); };
}

void TDlgGruppenEintraege::SetzeFarbeMuster(int Y)
{
    auto* farbe = new QLabel(QStringLiteral("Farbe:"), PnInfo);
    // Captions sit 3 px below their input so they line up with its text. The hatch row is 30 px
    // under the colour row, so Y = 40 puts the colour box at 40 and the hatch box at 70.
    farbe->setGeometry(10, Y + 3, LabelBreite, 20);
    CBFarbe->setGeometry(10 + LabelBreite, Y, 120, 24);
    auto* muster = new QLabel(QStringLiteral("Schraffur:"), PnInfo);
    muster->setGeometry(10, Y + 33, LabelBreite, 20);
    HSBMuster->setGeometry(10 + LabelBreite, Y + 30, 160, 24);
}

void TDlgGruppenEintraege::BtnLoeschenClick()
{
    // Verwendet is asked last, so MsgUsed can only appear once every other reason to refuse has
    // been ruled out.
    if (FEditing || !FAktInfo || Gesperrt() || Verwendet(FAktInfo))
        return;
    TDatenDialog::BtnLoeschenClick();
}

// The caption takes the first LabelBreite pixels and the edit starts at x 100. Both are children
// of Panel, which Qt makes their owner.
QLineEdit* EintragEdit(QWidget* Panel, const QString& Label, int Y)
{
    auto* label = new QLabel(Label, Panel);
    label->setGeometry(10, Y + 3, LabelBreite, 20);
    auto* edit = new QLineEdit(Panel);
    edit->setGeometry(10 + LabelBreite, Y, 220, 22);
    return edit;
}
