/*
 * Each builder creates its control with new and adds it to the layout that is passed, where one is
 * passed; the others return controls for the caller to place. The period helpers derive the end
 * month from the calendar's period length and write the print range into the calendar.
 */
#include "output/print/dialog_bausteine.h"

#include "calendar/layout_kalender.h"
#include "calendar_data/datum_texte.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "platform/vcl/date_time.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace {

// The least width of an information field.
constexpr int InfoBreite = 200;

}  // namespace

TLumGroupBox* Gruppe(const QString& Caption)
{
    auto* group = new TLumGroupBox;
    group->SetCaption(Caption);
    return group;
}

TMyRadioButton* Radio(const QString& Caption, QLayout* Layout)
{
    auto* button = new TMyRadioButton;
    button->setText(Caption);
    Layout->addWidget(button);
    return button;
}

TMyCheckBox* Check(const QString& Caption, QLayout* Layout)
{
    auto* box = new TMyCheckBox;
    box->SetCaption(Caption);
    box->SetChecked(true);
    Layout->addWidget(box);
    return box;
}

TInfoLabel* InfoFeld()
{
    auto* label = new TInfoLabel;
    label->SetAlignment(taLeftJustify);
    label->setMinimumWidth(InfoBreite);
    return label;
}

TInfoLabel* Info(QGridLayout* Grid, const QString& Caption)
{
    // Each call places its caption and field in a new row below the rows already in use.
    const int row = Grid->rowCount();
    Grid->addWidget(new QLabel(Caption), row, 0);
    TInfoLabel* label = InfoFeld();
    Grid->addWidget(label, row, 1);
    return label;
}

void ZeigeGanz(TInfoLabel& Label, const QString& Text)
{
    Label.SetCaption(Text);
    // The width is the text's advance plus the indent on both sides, never below 200: a 260-pixel
    // text with indent 4 gives 268.
    Label.setMinimumWidth(std::max(InfoBreite, Label.fontMetrics().horizontalAdvance(Text) + 2 * Label.Indent()));
}

TImgButton* Knopf(TImgButtonKind Kind, const QString& Caption, QWidget* Parent)
{
    auto* button = new TImgButton(Parent);
    button->SetKind(Kind);
    button->SetCaption(Caption);
    button->setFixedSize(105, 30);
    return button;
}

QHBoxLayout* Knopfzeile(QWidget* Parent, const QString& OKCaption, TImgButton*& OK, TImgButton*& Abbrechen,
                        TImgButton*& Hilfe)
{
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    OK = Knopf(bkOK, OKCaption, Parent);
    // mrNone keeps a click from closing the dialog; the click handler sets the result itself when
    // its checks pass.
    OK->SetModalResult(mrNone);
    OK->SetDefault(true);
    Abbrechen = Knopf(bkCancel, QStringLiteral("Abbrechen"), Parent);
    Abbrechen->SetModalResult(mrCancel);
    Abbrechen->SetCancel(true);
    Hilfe = Knopf(bkHelp, QStringLiteral("Hilfe"), Parent);
    for (TImgButton* button : {OK, Abbrechen, Hilfe})
        zeile->addWidget(button);
    return zeile;
}

QList<int32_t> MarkierteSeiten(const QListWidget& Liste)
{
    QList<int32_t> keys;
    for (int i = 0; i < Liste.count(); ++i) {
        const QListWidgetItem* item = Liste.item(i);
        if (item->checkState() == Qt::Checked)
            keys.append(item->data(Qt::UserRole).toInt());
    }
    return keys;
}

QString AndererZeitraum(const TLayoutKalender& Kalender, int32_t SMonat, int32_t SJahr, int32_t& EMonat,
                        int32_t& EJahr)
{
    // Adds the period to the first day of the start month and steps back one day: starting at
    // month 3 with a 12-month period gives the last day of month 2 of the next year.
    const TDateTime ende = IncMonth(EncodeDate(SJahr, SMonat, 1), Kalender.ZeitraumMonate()) - 1;
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(ende, jahr, monat, tag);
    EMonat = monat;
    EJahr = jahr;
    return QStringLiteral("%1 %2 - %3 %4")
        .arg(MonatsnameDeutsch(SMonat, false))
        .arg(SJahr)
        .arg(MonatsnameDeutsch(EMonat, false))
        .arg(EJahr);
}

void SetzeDruckbereich(TLayoutKalender& Kalender, bool AndererStart, int32_t SMonat, int32_t SJahr, int32_t EMonat,
                       int32_t EJahr)
{
    // Only kaKlappKalender uses the chosen start; every other kind, and kaKlappKalender without
    // it, prints the calendar's own start-to-end period.
    if (Kalender.KalenderArt() == kaKlappKalender && AndererStart) {
        Kalender.SetDruStartJahr(uint16_t(SJahr));
        Kalender.SetDruStartMonat(uint16_t(SMonat));
        Kalender.SetDruEndeJahr(uint16_t(EJahr));
        Kalender.SetDruEndeMonat(uint16_t(EMonat));
    } else {
        Kalender.SetDruStartJahr(Kalender.StartJahr());
        Kalender.SetDruStartMonat(Kalender.StartMonat());
        Kalender.SetDruEndeJahr(Kalender.EndeJahr());
        Kalender.SetDruEndeMonat(Kalender.EndeMonat());
    }
}
