/*
 * Builds the fields for a marked period inside a given panel: name, first and last day, display
 * switch, colour and widening switch. It also moves values between those fields and a
 * TFerienUrlaub. Zeigen fills or empties the fields, Uebernehmen writes them back, and
 * ZeitraumZeigen rebuilds the marked-period text from both days, the widening switch and the
 * region callback. Each date change first passes both pickers to ErsterTagGeaendert or
 * LetzterTagGeaendert, and only then is the text refreshed.
 */
#include "dialogs/calendar_data/zeitraum_felder.h"

#include "calendar_data/ferien_urlaub.h"
#include "controls/color_stuff.h"
#include "controls/date_time_picker.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "platform/vcl/date_time.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// Left edge of the input controls; the labels start at x 10.
constexpr int EingabeX = 110;

// The period's day, or 1 January of its year where the fields give no day.
TDateTime TagOderJahresanfang(TDateTime Datum, uint16_t Jahr)
{
    // A zero date counts as no day, so the year gives 1 January; if TryEncodeDate rejects the
    // year, the result is 0.
    if (Datum != 0)
        return Datum;
    TDateTime anfang = 0;
    return TryEncodeDate(Jahr, 1, 1, anfang) ? anfang : 0;
}

}  // namespace

TZeitraumFelder::TZeitraumFelder(QWidget* Panel, TRegion Region) : FRegion(std::move(Region))
{
    AddLabel(Panel, QStringLiteral("Name:"), 10, 14);
    EdtName = new QLineEdit(Panel);
    EdtName->setObjectName(QStringLiteral("EdtName"));
    EdtName->setGeometry(EingabeX, 10, 300, 22);
    AddLabel(Panel, QStringLiteral("Erster Tag:"), 10, 44);
    DTPStart = new TDateTimePicker(Panel);
    DTPStart->setGeometry(EingabeX, 40, 110, 22);
    BtnStart = DatumButton(Panel, DTPStart);
    BtnStart->move(EingabeX + 114, 40);
    AddLabel(Panel, QStringLiteral("Letzter Tag:"), 10, 74);
    DTPEnde = new TDateTimePicker(Panel);
    DTPEnde->setGeometry(EingabeX, 70, 110, 22);
    BtnEnde = DatumButton(Panel, DTPEnde);
    BtnEnde->move(EingabeX + 114, 70);
    // Zeigen puts this box in the partly checked state when no period is shown, and Uebernehmen
    // treats only a full check as on.
    CBAnzeigen = GrauerHaken(Panel, QStringLiteral("Anzeigen:"), QRect(10, 102, 120, 20));
    // Right-to-left puts the caption before the box, in line with the labels of the other fields.
    CBAnzeigen->setLayoutDirection(Qt::RightToLeft);
    AddLabel(Panel, QStringLiteral("Farbe:"), 150, 104);
    CBFarbe = NeueFarbBox(Panel);
    CBFarbe->setGeometry(200, 100, 160, 24);
    CBBrutto = GrauerHaken(Panel,
                           QStringLiteral("Direkt anschließende Samstage, Sonntage und Feiertage\n"
                                          "werden automatisch mitmarkiert:"),
                           QRect(10, 130, 560, 36));
    AddLabel(Panel, QStringLiteral("Markierter Zeitraum:"), 10, 172);
    TxtZeitraum = new QLabel(Panel);
    TxtZeitraum->setObjectName(QStringLiteral("TxtZeitraum"));
    TxtZeitraum->setGeometry(150, 172, 300, 18);

    // The first-day rule runs before the text is rebuilt, so the text shows whatever that rule
    // left in both pickers.
    DTPStart->OnChange = [this](TObject*) {
        ErsterTagGeaendert(DTPStart, DTPEnde);
        ZeitraumZeigen();
    };
    DTPEnde->OnChange = [this](TObject*) {
        LetzterTagGeaendert(DTPStart, DTPEnde);
        ZeitraumZeigen();
    };
    // The panel is the context object, so the connection ends when the panel is destroyed.
    QObject::connect(CBBrutto, &QCheckBox::stateChanged, Panel, [this] { ZeitraumZeigen(); });
}

int TZeitraumFelder::Hoehe()
{
    // The last row, the marked-period text, sits at y 172 with height 18, which gives 190.
    return 190;
}

void TZeitraumFelder::Zeigen(const TFerienUrlaub* Info)
{
    // With null, both switches become partly checked and the colour becomes none at full alpha.
    if (!Info) {
        EdtName->clear();
        DTPStart->SetDateTime(0);
        DTPEnde->SetDateTime(0);
        CBAnzeigen->setCheckState(Qt::PartiallyChecked);
        CBFarbe->SetInnerColor(clNone);
        CBFarbe->SetInnerAlpha(255);
        CBBrutto->setCheckState(Qt::PartiallyChecked);
        TxtZeitraum->clear();
        return;
    }
    EdtName->setText(Info->Name());
    // A period stored as a year alone shows 1 January of its start and end year.
    DTPStart->SetDateTime(TagOderJahresanfang(Info->StartDate(), Info->StartJahr()));
    DTPEnde->SetDateTime(TagOderJahresanfang(Info->EndeDate(), Info->EndeJahr()));
    SetzeHaken(CBAnzeigen, Info->Anzeigen());
    CBFarbe->SetGPColor(Info->Farbe());
    SetzeHaken(CBBrutto, Info->Brutto());
    // The text is rebuilt last, once both days and the widening switch hold their new values.
    ZeitraumZeigen();
}

void TZeitraumFelder::Uebernehmen(TFerienUrlaub& Info) const
{
    Info.SetName(EdtName->text());
    Info.SetAnzeigen(CBAnzeigen->checkState() == Qt::Checked);
    Info.SetFarbe(CBFarbe->GPColor());
    Info.SetBrutto(CBBrutto->checkState() == Qt::Checked);
    // trunc drops the time part, so only whole days are stored.
    Info.SetStartDate(std::trunc(DTPStart->DateTime()));
    Info.SetEndeDate(std::trunc(DTPEnde->DateTime()));
}

void TZeitraumFelder::ZeitraumZeigen()
{
    // The region is asked on every refresh, so a changed country or region takes effect at once.
    const auto [staat, region] = FRegion();
    TxtZeitraum->setText(ZeitraumText(staat, region, std::trunc(DTPStart->DateTime()),
                                      std::trunc(DTPEnde->DateTime()), CBBrutto->checkState() == Qt::Checked));
}
