/*
 * Builds the fields of one single appointment on a parent widget and moves values between them and
 * a TETerminInfo. Zeigen fills the controls from an appointment or clears them, Uebernehmen writes
 * them back, and Pruefen runs the checks a host calls before it takes the values over. Date and
 * time of day sit in separate pickers; Beginn and Ende join the whole-day part of the date picker
 * with the fractional part of the time picker. Schalten stores the editable state in FAktiv, so
 * the checkbox handlers and Zeigen can apply it again after a box changes.
 */
#include "dialogs/calendar_data/etermin_felder.h"

#include "calendar_data/etermine.h"
#include "controls/color_stuff.h"
#include "controls/date_time_picker.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "dialogs/calendar_data/dlg_datum_monat.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/modal_result.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// Time pickers show only hours and minutes; date pickers keep the picker's own format.
TDateTimePicker* Picker(QWidget* Parent, TDateTimeKind Kind, const QRect& Rect)
{
    auto* picker = new TDateTimePicker(Parent);
    picker->SetKind(Kind);
    if (Kind == dtkTime)
        picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setGeometry(Rect);
    return picker;
}

// The whole-day part of a TDateTime, e.g. 45000.75 gives 45000, midnight of that day.
TDateTime Tag(TDateTime Wert)
{
    return std::floor(Wert);
}

// The fraction of the day, e.g. 45000.75 gives 0.75, which is 18:00.
TDateTime Uhrzeit(TDateTime Wert)
{
    return Wert - std::floor(Wert);
}

}  // namespace

// All controls are children of Parent at fixed positions, and this QObject is parented to Parent
// as well, so it lives as long as the controls whose signals it handles.
TETerminFelder::TETerminFelder(QWidget* Parent) : QObject(Parent)
{
    AddLabel(Parent, QStringLiteral("Text:"), 10, 12);
    EdtETText = new QLineEdit(Parent);
    EdtETText->setObjectName(QStringLiteral("EdtETText"));
    EdtETText->setGeometry(100, 10, 300, 22);
    CBETAnzeigen = new QCheckBox(QStringLiteral("Anzeigen:"), Parent);
    // Right-to-left puts the caption left of the box, in line with the labels of the left column.
    CBETAnzeigen->setLayoutDirection(Qt::RightToLeft);
    CBETAnzeigen->setGeometry(10, 40, 105, 20);
    CBETMarkieren = new QCheckBox(QStringLiteral("Markieren:"), Parent);
    CBETMarkieren->setLayoutDirection(Qt::RightToLeft);
    CBETMarkieren->setGeometry(10, 68, 105, 20);
    CBETFarbe = NeueFarbBox(Parent);
    CBETFarbe->setGeometry(124, 66, 110, 24);
    HSBETMuster = new TGPHatchStyleBox(Parent);
    HSBETMuster->setGeometry(242, 66, 158, 24);

    AddLabel(Parent, QStringLiteral("Beginn:"), 10, 104);
    DTPETBeginnDate = Picker(Parent, dtkDate, QRect(100, 100, 110, 24));
    BtnETBeginnDate = new TImgButton(Parent);
    BtnETBeginnDate->SetCaption(QStringLiteral("..."));
    BtnETBeginnDate->setGeometry(212, 101, 22, 22);
    DTPETBeginnTime = Picker(Parent, dtkTime, QRect(242, 100, 70, 24));
    AddLabel(Parent, QStringLiteral("Ende:"), 10, 134);
    DTPETEndeDate = Picker(Parent, dtkDate, QRect(100, 130, 110, 24));
    // The end button comes from DatumButton, while the begin button is wired by hand below so that
    // a chosen begin date also pulls the end date along.
    BtnETEndeDate = DatumButton(Parent, DTPETEndeDate);
    BtnETEndeDate->setGeometry(212, 131, 22, 22);
    DTPETEndeTime = Picker(Parent, dtkTime, QRect(242, 130, 70, 24));
    CBETGanztaegig = new QCheckBox(QStringLiteral("ganztägig"), Parent);
    CBETGanztaegig->setGeometry(100, 162, 100, 20);
    CBETEndeOffen = new QCheckBox(QStringLiteral("\"offen\""), Parent);
    CBETEndeOffen->setGeometry(320, 132, 80, 20);

    MsgNameLeer =
        NeueMeldung(Parent, QStringLiteral("Fehler!"), mtInformation, {"Das Feld \"Name\" darf nicht leer sein!"});
    // Pruefen fills the two %s with the end first, then the begin.
    MsgZeitraum = NeueMeldung(Parent, QStringLiteral("Falscher Zeitraum!"), mtError,
                              {"Das Ende (%s) muss nach", "dem Beginn (%s) liegen!"});
    DlgVergangenheit =
        NeueMeldung(Parent, QStringLiteral("Warnung!"), mtWarning,
                    {"Der Beginn des Termins liegt in der Vergangenheit!", "", "Trotzdem übernehmen?"});
    DlgVergangenheit->SetBtnSystem(BtnSet({mbYes, mbNo}));
    // The second button, No, is the default, so Enter alone does not accept a begin in the past.
    DlgVergangenheit->SetBtnDefault(2);

    BtnETBeginnDate->OnClick = [this](TObject*) {
        if (TDlgDatumMonat::Execute(DTPETBeginnDate))
            EndeNachziehen();
    };
    // A date typed straight into the picker also moves the end once the picker loses focus.
    DTPETBeginnDate->OnExit = [this](TObject*) { EndeNachziehen(); };
    // Both boxes change which controls are enabled; Schalten runs again with the stored FAktiv so
    // the overall editable state is kept.
    connect(CBETGanztaegig, &QCheckBox::clicked, this, [this] { Schalten(FAktiv); });
    connect(CBETMarkieren, &QCheckBox::clicked, this, [this] { Schalten(FAktiv); });
    CBETFarbe->OnChanged = [this](TObject*) { HSBETMuster->SetForeground(CBETFarbe->GPColor()); };
}

TETerminFelder::~TETerminFelder() = default;

void TETerminFelder::Zeigen(const TETerminInfo* Info)
{
    if (Info) {
        EdtETText->setText(Info->Text());
        CBETAnzeigen->setChecked(Info->Anzeigen());
        CBETMarkieren->setChecked(Info->Markieren());
        CBETFarbe->SetGPColor(Info->Farbe());
        HSBETMuster->SetForeground(Info->Farbe());
        HSBETMuster->SetValue(HatchStyle(Info->Muster()));
        // The time picker gets the full value; Beginn later takes only its fraction, so its date
        // part does not matter.
        DTPETBeginnDate->SetDateTime(Tag(Info->Beginn()));
        DTPETBeginnTime->SetDateTime(Info->Beginn());
        DTPETEndeDate->SetDateTime(Tag(Info->Ende()));
        DTPETEndeTime->SetDateTime(Info->Ende());
        CBETGanztaegig->setChecked(Info->Ganztaegig());
        CBETEndeOffen->setChecked(Info->EndeOffen());
    } else {
        EdtETText->clear();
        for (QCheckBox* box : {CBETAnzeigen, CBETMarkieren, CBETGanztaegig, CBETEndeOffen})
            box->setChecked(false);
        // The null case shows the button-face colour fully opaque and, with index -1, no hatch
        // selected.
        CBETFarbe->SetInnerColor(clBtnFace);
        CBETFarbe->SetInnerAlpha(255);
        HSBETMuster->setCurrentIndex(-1);
        for (TDateTimePicker* picker : {DTPETBeginnDate, DTPETBeginnTime, DTPETEndeDate, DTPETEndeTime})
            picker->SetDateTime(Date());
    }
    Schalten(FAktiv);
}

void TETerminFelder::Uebernehmen(TETerminInfo& Info) const
{
    Info.SetText(EdtETText->text());
    Info.SetAnzeigen(CBETAnzeigen->isChecked());
    Info.SetMarkieren(CBETMarkieren->isChecked());
    Info.SetFarbe(CBETFarbe->GPColor());
    Info.SetMuster(uint8_t(HSBETMuster->Value()));
    Info.SetBeginn(Beginn());
    Info.SetEnde(Ende());
    Info.SetGanztaegig(CBETGanztaegig->isChecked());
    Info.SetEndeOffen(CBETEndeOffen->isChecked());
}

void TETerminFelder::Schalten(bool Aktiv)
{
    FAktiv = Aktiv;
    // Example: active but all day disables both times and the open end; marking alone decides
    // colour and hatch.
    const bool zeiten = Aktiv && !CBETGanztaegig->isChecked();
    DTPETBeginnTime->setEnabled(zeiten);
    DTPETEndeTime->setEnabled(zeiten);
    CBETEndeOffen->setEnabled(zeiten);
    const bool farbe = Aktiv && CBETMarkieren->isChecked();
    CBETFarbe->SetEnabled(farbe);
    HSBETMuster->setEnabled(farbe);
}

TDateTime TETerminFelder::Beginn() const
{
    // Example: date picker 45000.0 and time picker 44990.5 give 45000.5, noon on the chosen date.
    return Tag(DTPETBeginnDate->DateTime()) + Uhrzeit(DTPETBeginnTime->DateTime());
}

TDateTime TETerminFelder::Ende() const
{
    return Tag(DTPETEndeDate->DateTime()) + Uhrzeit(DTPETEndeTime->DateTime());
}

bool TETerminFelder::Pruefen(bool OffenBefreit, TDateTime Jetzt)
{
    // A text of only spaces counts as empty.
    if (EdtETText->text().trimmed().isEmpty()) {
        MsgNameLeer->Execute();
        EdtETText->setFocus();
        return false;
    }
    // Days are compared first so that this message shows dates without times.
    const TDateTime beginnTag = Tag(DTPETBeginnDate->DateTime());
    const TDateTime endeTag = Tag(DTPETEndeDate->DateTime());
    if (endeTag < beginnTag) {
        MsgZeitraum->ExecuteParams({FormatDateTime(QStringLiteral("ddddd"), endeTag),
                                    FormatDateTime(QStringLiteral("ddddd"), beginnTag)});
        DTPETEndeDate->setFocus();
        return false;
    }
    const TDateTime beginn = Beginn(), ende = Ende();
    // All day always exempts from the time check; open end only when the caller passes
    // OffenBefreit.
    const bool befreit = CBETGanztaegig->isChecked() || (OffenBefreit && CBETEndeOffen->isChecked());
    // Equal values fail as well, e.g. 10:00 to 10:00 on the same day.
    if (!befreit && !(beginn < ende)) {
        MsgZeitraum->ExecuteParams({FormatDateTime(QStringLiteral("ddddd t"), ende),
                                    FormatDateTime(QStringLiteral("ddddd t"), beginn)});
        DTPETEndeTime->setFocus();
        return false;
    }
    // The past-begin question comes last, only after every other check passed; any answer but Yes
    // stops with the focus on the begin date.
    if (beginn < Jetzt && DlgVergangenheit->Execute() != mrYes) {
        DTPETBeginnDate->setFocus();
        return false;
    }
    return true;
}

void TETerminFelder::EndeNachziehen()
{
    // Only pulls a too-early end day up to the begin day, keeping the end time; an end day on or
    // after the begin stays.
    const TDateTime beginnTag = Tag(DTPETBeginnDate->DateTime());
    if (Tag(DTPETEndeDate->DateTime()) < beginnTag)
        DTPETEndeDate->SetDateTime(beginnTag);
}
