/*
 * Builds a fixed type row over a scrolling column that holds the roundings frame, the bulge frame,
 * the line list and two check-box panels, and edits the frame-line stack bound through SetInfos.
 * Fill loads everything under the FUpdating lock, and ShowForm then shows only the sub-frames that
 * the chosen outline uses. Every edit, whether from a sub-frame or from this page's own controls,
 * ends in Changed, which stays silent while loading.
 */
#include "dialogs/objects/fra_rahmen_linien.h"

#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "decoration/rahmen_linien.h"
#include "dialogs/objects/fra_buchtung.h"
#include "dialogs/objects/fra_linien.h"
#include "dialogs/objects/fra_rundungen.h"
#include "dialogs/objects/frame_loading.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TFraRahmenLinien::TFraRahmenLinien(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PnRahmenTyp = AddPanel(this, QRect(0, 0, 440, 32));
    PnRahmenTyp->setFixedHeight(32);
    LbRahmenTyp = AddLabel(PnRahmenTyp, QStringLiteral("Rahmentyp:"), 8, 8);
    CBRahmenTyp = new TDataComboBox(PnRahmenTyp);
    CBRahmenTyp->SetStyle(csDropDownList);
    CBRahmenTyp->setGeometry(100, 4, 300, 22);
    layout->addWidget(PnRahmenTyp);

    SBInhalt = new QScrollArea(this);
    SBInhalt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SBInhalt->setWidgetResizable(true);
    SBInhalt->setFrameShape(QFrame::NoFrame);
    SBInhalt->verticalScrollBar()->setSingleStep(48);
    SBInhalt->verticalScrollBar()->setTracking(true);
    auto* inhalt = new QWidget;
    FInhalt = new QVBoxLayout(inhalt);
    FInhalt->setContentsMargins(0, 0, 0, 0);
    FInhalt->setSpacing(4);
    FInhalt->setAlignment(Qt::AlignTop);
    FraRundungen = new TFraRundungen(inhalt);
    FraBuchtung = new TFraBuchtung(inhalt);
    FraLinien = new TFraLinien(inhalt);
    PnLinienAnz = AddPanel(inhalt, QRect(0, 0, 440, 26));
    PnLinienAnz->setFixedHeight(26);
    CBLinienAnz = AddCheckBox(PnLinienAnz, QStringLiteral("Linien anzeigen:"), QRect(8, 4, 200, 20));
    PnAlteForm = AddPanel(inhalt, QRect(0, 0, 440, 26));
    PnAlteForm->setFixedHeight(26);
    CBAlteForm = AddCheckBox(PnAlteForm, QStringLiteral("Alte Form (wie in Vorgängerversion) ausgeben"),
                             QRect(8, 4, 400, 20));
    // The frames are laid out by hand: the column keeps their heights.
    for (QWidget* w : {static_cast<QWidget*>(FraRundungen), static_cast<QWidget*>(FraBuchtung),
                       static_cast<QWidget*>(FraLinien), static_cast<QWidget*>(PnLinienAnz),
                       static_cast<QWidget*>(PnAlteForm)}) {
        w->setMinimumHeight(w->height());
        FInhalt->addWidget(w);
    }
    SBInhalt->setWidget(inhalt);
    // Stretch 1 hands all spare height to the scroll area, while the type row stays at its fixed
    // 32 pixels.
    layout->addWidget(SBInhalt, 1);

    // Sub-frame edits pass through Changed, so they stay silent while this page loads.
    FraRundungen->OnChange = [this](TObject*) { Changed(); };
    FraBuchtung->OnChange = [this](TObject*) { Changed(); };
    FraLinien->OnChange = [this](TObject*) { Changed(); };
    CBRahmenTyp->OnChange = [this](TObject*) {
        if (FUpdating || !FInfos)
            return;
        // The combo's data is the form type itself. ShowForm runs before Changed, so the shown
        // sub-frames already match the new outline when the owner hears of it.
        FInfos->Form().SetForm(TFormTyp(CBRahmenTyp->Data()));
        ShowForm();
        Changed();
    };
    CBAlteForm->OnClick = [this](TObject*) {
        if (FUpdating || !FInfos)
            return;
        FInfos->Form().SetAlt6EckForm(CBAlteForm->Checked());
        Changed();
    };
    CBLinienAnz->OnClick = [this](TObject*) {
        if (FUpdating || !FInfos)
            return;
        FInfos->SetLinienAnz(CBLinienAnz->Checked());
        // The line list can be used only while its lines are shown.
        FraLinien->setEnabled(CBLinienAnz->Checked());
        Changed();
    };
}

TFraRahmenLinien::~TFraRahmenLinien() = default;

// This variant has no check-box panel: the panel is hidden and, by Fill's last enabling rule, the
// line list stays enabled whatever LinienAnz holds.
void TFraRahmenLinien::SetInfos(TRahmenInfos* Infos) { Fill(Infos, false, false, false); }

void TFraRahmenLinien::SetInfos(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten)
{
    Fill(Infos, NurAusbuchtung, NurObenUndUnten, true);
}

void TFraRahmenLinien::SetOnRangeError(TInputRangeError Value)
{
    FraRundungen->SetOnRangeError(Value);
    FraBuchtung->SetOnRangeError(Value);
    FraLinien->OnRangeError = std::move(Value);
}

void TFraRahmenLinien::Fill(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten, bool MitLinienAnz)
{
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    // A null stack is still stored, so every handler returns early, and the controls keep what
    // they showed before.
    if (!Infos)
        return;
    TRahmenForm& form = Infos->Form();
    CBRahmenTyp->SetData(form.Form());
    // The title reads " Rundungen: " only for a rounded rectangle and " Abflachungen: " for any
    // other type.
    FraRundungen->SetInfos(&form.Rundungen(), form.Form() == ftRoundRect);
    FraBuchtung->SetInfos(&form.Buchtungen(), NurAusbuchtung, NurObenUndUnten);
    FraLinien->SetInfos(Infos);
    CBAlteForm->SetChecked(form.Alt6EckForm());
    PnLinienAnz->setVisible(MitLinienAnz);
    CBLinienAnz->SetChecked(Infos->LinienAnz());
    // Example: with the panel shown and LinienAnz false the list is disabled; with the panel
    // hidden it is enabled either way.
    FraLinien->setEnabled(!MitLinienAnz || Infos->LinienAnz());
    ShowForm();
}

void TFraRahmenLinien::ShowForm()
{
    // Needs a bound stack; both callers check FInfos before calling.
    const TFormTyp typ = FInfos->Form().Form();
    FraRundungen->ChangeTyp(typ == ftRoundRect);
    FraLinien->ChangeFormTyp();
    // Hidden widgets take no room in the column, so the outline frame that is shown ends up above
    // the line list. The roundings frame never moves and was added before the list, while the
    // bulge frame and the old-form panel are lifted to the top. Types not listed leave visibility
    // as it was.
    switch (typ) {
    case ftRechteck:
    case ftOval:
    case ftEllipse:
        FraRundungen->hide();
        FraBuchtung->hide();
        PnAlteForm->hide();
        break;
    case ftRoundRect:
    case ftAchteck:
        FraRundungen->show();
        FraBuchtung->hide();
        PnAlteForm->hide();
        break;
    case ftSechseckH:
    case ftSechseckV:
        FraRundungen->hide();
        FraBuchtung->hide();
        PnAlteForm->show();
        NachOben(PnAlteForm);
        break;
    case ftKissen:
    case ftZylinder:
        FraRundungen->hide();
        FraBuchtung->show();
        PnAlteForm->hide();
        NachOben(FraBuchtung);
        break;
    default:
        break;
    }
}

void TFraRahmenLinien::NachOben(QWidget* Widget)
{
    // The widget keeps its parent; only its place in the column changes.
    FInhalt->removeWidget(Widget);
    FInhalt->insertWidget(0, Widget);
}

void TFraRahmenLinien::Changed()
{
    if (!FUpdating && OnChange)
        OnChange(this);
}
