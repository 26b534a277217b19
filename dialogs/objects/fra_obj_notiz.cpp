#include "dialogs/objects/fra_obj_notiz.h"

#include "dialogs/common/range_message.h"
#include "controls/color_stuff.h"
#include "controls/ext_dlg.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "objects/feld_notizen.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace {

TLumCheckPanel* AddCheckPanel(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* panel = new TLumCheckPanel(Parent);
    panel->SetCaption(Caption);
    panel->setGeometry(Geometry);
    panel->SetChecked(true);
    return panel;
}

// A length in millimetres with one decimal.
TFloatInput* AddMmInput(QWidget* Parent, const QRect& Geometry, double Min, double Max, double Increment,
                        TExtDialog* Message)
{
    TFloatInput* input = AddFloatInput(Parent, Geometry, Min, Max, Increment, 1, Message);
    AddLabel(Parent, QStringLiteral("mm"), Geometry.right() + 6, Geometry.y() + 4);
    return input;
}

// The object keeps lengths in tenths of a millimetre.
float Zehntel(double Millimeter) { return float(Millimeter * 10); }

}  // namespace

// ---- TFraObjNotiz -------------------------------------------------------

TFraObjNotiz::TFraObjNotiz(QWidget* Parent) : QWidget(Parent)
{
    resize(470, 440);
    MsgRangeError = CreateMsgRangeError(this);
    CreateUeberschrift();
    CreateLinien();
    ScaleFrameToDPI(this);
    ConnectHandlers();
}

TFraObjNotiz::~TFraObjNotiz() = default;

void TFraObjNotiz::CreateUeberschrift()
{
    CPUeberschrift = AddCheckPanel(this, QStringLiteral("Überschrift anzeigen:"), QRect(4, 4, 462, 196));
    LbText = AddLabel(CPUeberschrift, QStringLiteral("Text:"), 10, 28);
    EdtText = new QLineEdit(CPUeberschrift);
    EdtText->setGeometry(60, 24, 150, 22);
    LbLage = AddLabel(CPUeberschrift, QStringLiteral("Lage: "), 222, 28);
    RBLageOben = AddRadio(CPUeberschrift, QStringLiteral("Oben"), QRect(262, 26, 64, 20));
    RBLageLinks = AddRadio(CPUeberschrift, QStringLiteral("Links"), QRect(326, 26, 64, 20));
    RBLageRechts = AddRadio(CPUeberschrift, QStringLiteral("Rechts"), QRect(390, 26, 68, 20));

    GBUebGroesse = AddGroup(CPUeberschrift, QString(), QRect(8, 54, 446, 80));
    TLumPanel* groesse = AddPanel(GBUebGroesse, QRect(4, 18, 438, 58));
    RBUebRelativ = AddRadio(groesse, QString(), QRect(6, 4, 190, 20));
    IIUebRelativ = AddIntInput(groesse, QRect(200, 2, 60, 22), 1, 20, MsgRangeError.get());
    RBUebFest = AddRadio(groesse, QString(), QRect(6, 32, 190, 20));
    FIUebFest = AddFloatInput(groesse, QRect(200, 30, 60, 22), 1, 99, 1, 1, MsgRangeError.get());

    CPTrennlinie = AddCheckPanel(CPUeberschrift, QStringLiteral("Trennlinie:"), QRect(8, 140, 446, 50));
    AddLabel(CPTrennlinie, QStringLiteral("Liniendicke:"), 10, 24);
    FITLDicke = AddMmInput(CPTrennlinie, QRect(90, 20, 60, 22), 0.1, 5, 0.1, MsgRangeError.get());
    FITLDicke->SetShowScrollbar(false);
    AddLabel(CPTrennlinie, QStringLiteral("Linienfarbe:"), 220, 24);
    CBTLFarbe = AddColorBox(CPTrennlinie, QRect(310, 20, 90, 24));
}

void TFraObjNotiz::CreateLinien()
{
    CPLinien = AddCheckPanel(this, QStringLiteral("Linien anzeigen:"), QRect(4, 206, 462, 230));
    AddLabel(CPLinien, QStringLiteral("Liniendicke:"), 10, 28);
    FILinienDicke = AddMmInput(CPLinien, QRect(90, 24, 60, 22), 0.1, 5, 0.1, MsgRangeError.get());
    FILinienDicke->SetShowScrollbar(false);
    AddLabel(CPLinien, QStringLiteral("Linienfarbe:"), 220, 28);
    CBLinienFarbe = AddColorBox(CPLinien, QRect(310, 24, 90, 24));
    RBLinienAbstand = AddRadio(CPLinien, QStringLiteral("Fester Linienabstand:"), QRect(10, 58, 180, 20));
    FILinienAbstand = AddMmInput(CPLinien, QRect(200, 56, 60, 22), 1, 99, 1, MsgRangeError.get());
    RBLinienAnzahl = AddRadio(CPLinien, QStringLiteral("Anzahl der Linien:"), QRect(10, 86, 180, 20));
    IILinienAnzahl = AddIntInput(CPLinien, QRect(200, 84, 60, 22), 1, 100, MsgRangeError.get());

    GBAbstaende = AddGroup(CPLinien, QStringLiteral("Abstand des Linienbereiches:"), QRect(8, 114, 446, 108));
    AddLabel(GBAbstaende, QStringLiteral("Links:"), 10, 30);
    FIAbstLinks = AddMmInput(GBAbstaende, QRect(70, 26, 60, 22), 0, 20, 1, MsgRangeError.get());
    AddLabel(GBAbstaende, QStringLiteral("Rechts:"), 220, 30);
    FIAbstRechts = AddMmInput(GBAbstaende, QRect(280, 26, 60, 22), 0, 20, 1, MsgRangeError.get());
    AddLabel(GBAbstaende, QStringLiteral("Oben:"), 10, 66);
    FIAbstOben = AddMmInput(GBAbstaende, QRect(70, 62, 60, 22), 0, 20, 1, MsgRangeError.get());
    AddLabel(GBAbstaende, QStringLiteral("Unten:"), 220, 66);
    FIAbstUnten = AddMmInput(GBAbstaende, QRect(280, 62, 60, 22), 0, 20, 1, MsgRangeError.get());
}

void TFraObjNotiz::Aendere(bool Reset, const std::function<void(TFeldNotizen&)>& Setze)
{
    if (FUpdating || !FFeld)
        return;
    Setze(*FFeld);
    if (Reset)
        FFeld->ResetTextChars();
    if (OnNotizChanged)
        OnNotizChanged(this);
}

void TFraObjNotiz::ConnectHandlers()
{
    CPUeberschrift->OnChecked = [this](TObject*) {
        Aendere(false, [this](TFeldNotizen& F) { F.SetZeigeUeberschrift(CPUeberschrift->Checked()); });
    };
    connect(EdtText, &QLineEdit::textChanged, this, [this](const QString& Text) {
        Aendere(true, [&Text](TFeldNotizen& F) { F.SetText(Text.trimmed()); });
    });
    const auto lage = [this](TMyRadioButton* Knopf, TUberschriftLage Lage) {
        Knopf->OnClick = [this, Lage](TObject*) {
            Aendere(true, [Lage](TFeldNotizen& F) { F.SetUeberSchriftLage(Lage); });
            GroesseTexte();
        };
    };
    lage(RBLageOben, ulOben);
    lage(RBLageLinks, ulLinks);
    lage(RBLageRechts, ulRechts);
    RBUebRelativ->OnClick = [this](TObject*) {
        GroesseFreigeben();
        Aendere(true, [](TFeldNotizen& F) { F.SetFesteGroesse(false); });
    };
    RBUebFest->OnClick = [this](TObject*) {
        GroesseFreigeben();
        Aendere(true, [](TFeldNotizen& F) { F.SetFesteGroesse(true); });
    };
    GBUebGroesse->OnChange = [this](TObject*) { GroesseFreigeben(); };
    IIUebRelativ->OnChangeValue = [this](TObject*) {
        Aendere(true, [this](TFeldNotizen& F) { F.SetRelativ(float(IIUebRelativ->Value()) / 100); });
    };
    FIUebFest->OnChangeValue = [this](TObject*) {
        Aendere(true, [this](TFeldNotizen& F) { F.SetFest(Zehntel(FIUebFest->Value())); });
    };
    CPTrennlinie->OnChecked = [this](TObject*) {
        Aendere(true, [this](TFeldNotizen& F) { F.SetTLAnzeigen(CPTrennlinie->Checked()); });
    };
    FITLDicke->OnChangeValue = [this](TObject*) {
        Aendere(true, [this](TFeldNotizen& F) { F.SetTLDicke(Zehntel(FITLDicke->Value())); });
    };
    CBTLFarbe->OnChanged = [this](TObject*) {
        Aendere(false, [this](TFeldNotizen& F) { F.SetTLFarbe(CBTLFarbe->GPColor()); });
    };
    CPLinien->OnChecked = [this](TObject*) {
        Aendere(false, [this](TFeldNotizen& F) { F.SetLinienAnzeigen(CPLinien->Checked()); });
    };
    CPLinien->OnChange = [this](TObject*) { LinienFreigeben(); };
    RBLinienAbstand->OnClick = [this](TObject*) {
        LinienFreigeben();
        Aendere(false, [](TFeldNotizen& F) { F.SetFesterAbstand(true); });
    };
    RBLinienAnzahl->OnClick = [this](TObject*) {
        LinienFreigeben();
        Aendere(false, [](TFeldNotizen& F) { F.SetFesterAbstand(false); });
    };
    FILinienAbstand->OnChangeValue = [this](TObject*) {
        Aendere(false, [this](TFeldNotizen& F) { F.SetLinienFest(Zehntel(FILinienAbstand->Value())); });
    };
    IILinienAnzahl->OnChangeValue = [this](TObject*) {
        Aendere(false, [this](TFeldNotizen& F) { F.SetLinienAnzahl(IILinienAnzahl->Value()); });
    };
    FILinienDicke->OnChangeValue = [this](TObject*) {
        Aendere(false, [this](TFeldNotizen& F) { F.SetLinienDicke(Zehntel(FILinienDicke->Value())); });
    };
    CBLinienFarbe->OnChanged = [this](TObject*) {
        Aendere(false, [this](TFeldNotizen& F) { F.SetLinienFarbe(CBLinienFarbe->GPColor()); });
    };
    const auto rand = [this](TFloatInput* Input, void (TFeldNotizen::*Setze)(float)) {
        Input->OnChangeValue = [this, Input, Setze](TObject*) {
            Aendere(false, [Input, Setze](TFeldNotizen& F) { (F.*Setze)(Zehntel(Input->Value())); });
        };
    };
    rand(FIAbstLinks, &TFeldNotizen::SetAbstLinks);
    rand(FIAbstOben, &TFeldNotizen::SetAbstOben);
    rand(FIAbstRechts, &TFeldNotizen::SetAbstRechts);
    rand(FIAbstUnten, &TFeldNotizen::SetAbstUnten);
}

void TFraObjNotiz::GroesseTexte()
{
    const bool oben = !FFeld || FFeld->UeberSchriftLage() == ulOben;
    GBUebGroesse->SetCaption(oben ? QStringLiteral("Höhe des Bereiches:") : QStringLiteral("Breite des Bereiches:"));
    RBUebRelativ->setText(oben ? QStringLiteral("Relative Höhe (in %):") : QStringLiteral("Relative Breite (in %):"));
    RBUebFest->setText(oben ? QStringLiteral("Feste Höhe (in mm):") : QStringLiteral("Feste Breite (in mm):"));
}

void TFraObjNotiz::GroesseFreigeben()
{
    const bool an = GBUebGroesse->Enabled() && CPUeberschrift->Enabled();
    IIUebRelativ->setEnabled(an && RBUebRelativ->isChecked());
    FIUebFest->setEnabled(an && RBUebFest->isChecked());
}

void TFraObjNotiz::LinienFreigeben()
{
    const bool an = CPLinien->Enabled();
    FILinienAbstand->setEnabled(an && RBLinienAbstand->isChecked());
    IILinienAnzahl->setEnabled(an && RBLinienAnzahl->isChecked());
}

void TFraObjNotiz::SetInfos(TFeldNotizen* Feld)
{
    QScopedValueRollback sperre(FUpdating, true);
    FFeld = Feld;
    CPUeberschrift->SetChecked(Feld->ZeigeUeberschrift());
    EdtText->setText(Feld->Text());
    switch (Feld->UeberSchriftLage()) {
    case ulOben:
        RBLageOben->SetChecked(true);
        break;
    case ulLinks:
        RBLageLinks->SetChecked(true);
        break;
    case ulRechts:
        RBLageRechts->SetChecked(true);
        break;
    }
    (Feld->FesteGroesse() ? RBUebFest : RBUebRelativ)->SetChecked(true);
    IIUebRelativ->SetValue(int32_t(std::lround(Feld->Relativ() * 100)));
    FIUebFest->SetValue(Feld->Fest() / 10);
    GroesseFreigeben();
    CPTrennlinie->SetChecked(Feld->TLAnzeigen());
    FITLDicke->SetValue(Feld->TLDicke() / 10);
    CBTLFarbe->SetGPColor(Feld->TLFarbe());
    CPLinien->SetChecked(Feld->LinienAnzeigen());
    (Feld->FesterAbstand() ? RBLinienAbstand : RBLinienAnzahl)->SetChecked(true);
    FILinienAbstand->SetValue(Feld->LinienFest() / 10);
    IILinienAnzahl->SetValue(Feld->LinienAnzahl());
    LinienFreigeben();
    FILinienDicke->SetValue(Feld->LinienDicke() / 10);
    CBLinienFarbe->SetGPColor(Feld->LinienFarbe());
    FIAbstLinks->SetValue(Feld->AbstLinks() / 10);
    FIAbstRechts->SetValue(Feld->AbstRechts() / 10);
    FIAbstOben->SetValue(Feld->AbstOben() / 10);
    FIAbstUnten->SetValue(Feld->AbstUnten() / 10);
    GroesseTexte();
}

// ---- TFraNotizAbstand ---------------------------------------------------

TFraNotizAbstand::TFraNotizAbstand(QWidget* Parent) : QWidget(Parent)
{
    resize(470, 90);
    MsgRangeError = CreateMsgRangeError(this);
    GBUebAbstand = AddGroup(this, QStringLiteral("Abstand des Textes zum Rand des Überschriftenbereiches:"),
                            QRect(4, 4, 462, 82));
    AddLabel(GBUebAbstand, QStringLiteral("Horizontaler Abstand:"), 10, 28);
    FIUebHorzAbstand = AddMmInput(GBUebAbstand, QRect(160, 24, 60, 22), 0, 20, 1, MsgRangeError.get());
    AddLabel(GBUebAbstand, QStringLiteral("Vertikaler Abstand:"), 10, 56);
    FIUebVertAbstand = AddMmInput(GBUebAbstand, QRect(160, 52, 60, 22), 0, 20, 1, MsgRangeError.get());
    ScaleFrameToDPI(this);
    FIUebHorzAbstand->OnChangeValue = [this](TObject*) {
        Aendere([this](TFeldNotizen& F) { F.SetUebHorzAbstand(Zehntel(FIUebHorzAbstand->Value())); });
    };
    FIUebVertAbstand->OnChangeValue = [this](TObject*) {
        Aendere([this](TFeldNotizen& F) { F.SetUebVertAbstand(Zehntel(FIUebVertAbstand->Value())); });
    };
}

TFraNotizAbstand::~TFraNotizAbstand() = default;

void TFraNotizAbstand::Aendere(const std::function<void(TFeldNotizen&)>& Setze)
{
    if (FUpdating || !FFeld)
        return;
    Setze(*FFeld);
    FFeld->ResetTextChars();
    if (OnAbstandChanged)
        OnAbstandChanged(this);
}

void TFraNotizAbstand::SetInfos(TFeldNotizen* Feld)
{
    QScopedValueRollback sperre(FUpdating, true);
    FFeld = Feld;
    FIUebHorzAbstand->SetValue(Feld->UebHorzAbstand() / 10);
    FIUebVertAbstand->SetValue(Feld->UebVertAbstand() / 10);
}

// ---- TFraObjNotizen -----------------------------------------------------

TFraObjNotizen::TFraObjNotizen(QWidget* Parent) : QWidget(Parent)
{
    FraObjNotiz = new TFraObjNotiz;
    FraNotizAbstand = new TFraNotizAbstand;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* frame : {static_cast<QWidget*>(FraObjNotiz), static_cast<QWidget*>(FraNotizAbstand)}) {
        frame->setMinimumSize(frame->size());
        layout->addWidget(frame);
    }
    layout->addStretch(1);
    const TNotifyEvent weiter = [this](TObject*) {
        if (OnChanged)
            OnChanged(this);
    };
    FraObjNotiz->OnNotizChanged = weiter;
    FraNotizAbstand->OnAbstandChanged = weiter;
}

void TFraObjNotizen::SetInfos(TFeldNotizen* Feld)
{
    FraObjNotiz->SetInfos(Feld);
    FraNotizAbstand->SetInfos(Feld);
}
