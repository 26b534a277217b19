/*
 * Builds and fills the calendar object's layout page. The constructor creates the shared header
 * (arrangement list, month shift, defaults button, colour scheme) and then the stacked options
 * pages. SetInfos binds a calendar field and loads it. ShowInfos copies the field into the header
 * and every options page, and SelectPage then raises the page for the current arrangement. Edits
 * go straight to the bound field through the controls' callbacks. MonatOffsetText turns a month
 * shift into a month name and year for the "dies entspricht" label.
 */
#include "dialogs/calendar/fra_obj_kalender.h"

#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "calendar_data/datum_texte.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "platform/vcl/string_list.h"

#include <QLabel>
#include <QStackedWidget>


namespace {

// Bounds of IIOffset: up to twelve months back and up to twenty-three months forward.
constexpr int32_t MinOffset = -12;
constexpr int32_t MaxOffset = 23;

}  // namespace

// Counts from the global current month and year. Example: month 3 with Offset -5 gives -2, which
// wraps to 10 of the previous year. Month 12 with Offset 23 gives 35, which loops twice to 11, two
// years later.
QString MonatOffsetText(int32_t Offset)
{
    int32_t monat = AktMonat;
    int32_t jahr = AktJahr;
    if (Offset != 0) {
        monat += Offset;
        // A single wrap is enough for shifts no lower than MinOffset: month 1 with -12 gives -11
        // and then 1.
        if (monat < 1) {
            monat += 12;
            --jahr;
        }
        while (monat > 12) {
            monat -= 12;
            ++jahr;
        }
    }
    return MonatsnameDeutsch(monat, false) + QLatin1Char(' ') + QString::number(jahr);
}

TFraObjKalender::TFraObjKalender(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(520, 420);
    ErzeugeKopf();
    // The header comes first because the options pages go into PCKalInfos, which ErzeugeKopf
    // creates.
    ErzeugeSeiten();
}

TFraObjKalender::~TFraObjKalender() = default;

void TFraObjKalender::ErzeugeKopf()
{
    LbDarstArt = AddLabel(this, QStringLiteral("Darstellungsart:"), 8, 12);
    CBDarstArt = new TDataComboBox(this);
    CBDarstArt->SetStyle(csDropDownList);
    CBDarstArt->setGeometry(110, 8, 400, 22);
    TStringList arten;
    GetKalenderTypeListe(arten);
    // Each entry keeps its arrangement number as item data, so Value() can be cast straight to
    // TKalenderType.
    for (int i = 0; i < arten.Count(); ++i)
        CBDarstArt->Items().AddObject(arten[i], arten.Numbers(i));
    CBDarstArt->OnChange = [this](TObject*) {
        // Ignores changes made while the frame is loading the controls itself (FUpdating) or
        // before a field is bound.
        if (FUpdating || !FFeld)
            return;
        FFeld->SetKalenderType(TKalenderType(CBDarstArt->Value()));
        // The new type is stored before SelectPage runs, because SelectPage reads the arrangement
        // from the field. The event fires last, so listeners see the new page already in place.
        SelectPage();
        if (OnKalTypeChanged)
            OnKalTypeChanged(this);
    };

    AddLabel(this,
          QStringLiteral("Der Ausgabe-/Start-Monat\nfür dieses Kalender-Feld\nwird um die folgende Anzahl\nvon "
                         "Monaten verschoben:"),
          8, 40);
    IIOffset = new TIntInput(this);
    IIOffset->setGeometry(190, 76, 60, 22);
    IIOffset->SetMin(MinOffset);
    IIOffset->SetMax(MaxOffset);
    IIOffset->SetShowScrollbar(false);
    // Each value change is written to the field and redraws the equivalent month label from the
    // input's value.
    VerbindeZahl(IIOffset, [this](int32_t Offset) {
        FFeld->SetMonatOffset(Offset);
        ZeigeEntspricht();
    });
    AddLabel(this, QStringLiteral("dies entspricht:"), 262, 62);
    TxtEntspricht = AddLabel(this, QString(), 262, 80);
    TxtEntspricht->setMinimumWidth(120);

    BtnStandard = new TImgButton(this);
    BtnStandard->SetCaption(QStringLiteral("Standard-\nEinstellungen"));
    BtnStandard->SetWordWrap(true);
    BtnStandard->setGeometry(400, 40, 110, 40);
    BtnStandard->OnClick = [this](TObject*) {
        if (OnStandard)
            OnStandard(this);
    };
    CBFarbschema = new TMyCheckBox(this);
    CBFarbschema->SetCaption(QStringLiteral("Farbschema\nverwenden"));
    CBFarbschema->setGeometry(400, 86, 110, 36);
    VerbindeCheckBox(CBFarbschema, [this](bool Wert) { FFeld->SetFarbSchema(Wert); });

    PCKalInfos = new QStackedWidget(this);
    PCKalInfos->setGeometry(8, 130, 504, 282);
}

void TFraObjKalender::SetInfos(TFeldKalender* Feld)
{
    // OffeneTextMeldung runs before FFeld is replaced.
    OffeneTextMeldung();
    FFeld = Feld;
    Laden();
}

void TFraObjKalender::ShowInfos()
{
    if (!FFeld)
        return;
    CBDarstArt->SetValue(FFeld->KalenderType());
    IIOffset->SetValue(FFeld->MonatOffset());
    ZeigeEntspricht();
    CBFarbschema->SetChecked(FFeld->FarbSchema());
    // The options pages are filled before SelectPage, so the page that gets raised already shows
    // the field's values.
    ZeigeEinzelmonat();
    ZeigeMonate();
    ZeigeFamPlaner();
    ZeigeKalPlaner();
    ZeigeDesign();
    SelectPage();
}

void TFraObjKalender::ZeigeEntspricht() { TxtEntspricht->setText(MonatOffsetText(IIOffset->Value())); }

int32_t TFraObjKalender::AktHelpContext() const
{
    // On the several-months page, the inner page's help context takes precedence. A zero there
    // falls back to the outer page's context.
    if (PCKalInfos->currentWidget() == TSMonate && WidgetHelpContext(PCMonate->currentWidget()) != 0)
        return WidgetHelpContext(PCMonate->currentWidget());
    return WidgetHelpContext(PCKalInfos->currentWidget());
}

void TFraObjKalender::SelectPage()
{
    if (!FFeld)
        return;
    // Arrangements without options, and any value not listed below, show the empty page.
    QWidget* seite = TSLeer;
    switch (FFeld->KalenderType()) {
    case ktMonatBlock1: seite = TSMBlock1; break;
    case ktMonatBlock2: seite = TSMBlock2; break;
    case ktMonatSpalte1:
    // One column and one row share a page; the captions set further down adapt its two check boxes
    // to the arrangement.
    case ktMonatZeile1: seite = TSMSpZe1; break;
    case ktMonatSpalte2: seite = TSMSpalte2; break;
    case ktMonatZeile2: seite = TSMZeile2; break;
    case ktMonatZeile3: seite = TSLeer; break;
    case ktMonateHorz1:
    case ktMonateHorz2:
    case ktMonateVert1:
    case ktMonateVert2:
    case ktMonateBlock1: seite = TSMonate; break;
    case ktHalberMonat: seite = TSHMonat; break;
    case ktFamPlaner: seite = TSFamPlaner; break;
    case ktMonPlaner:
    case ktEinsatzplan:
    case ktPersBelegung:
    case ktResBelegung:
    case ktSchulferien: seite = TSKalPlaner; break;
    case ktDesign: seite = TSDesign; break;
    }
    PCKalInfos->setCurrentWidget(seite);
    // The several-months page also has to pick its inner page, which depends on the exact
    // arrangement.
    if (seite == TSMonate)
        WaehleMonateSeite();
    if (FFeld->KalenderType() == ktMonatSpalte1) {
        CBImmer31->SetCaption(QStringLiteral("Es werden immer 31 Zeilen ausgegeben, auch wenn der\n"
                                             "betreffende Ausgabemonat weniger Tage hat."));
        CBDynGroesse->SetCaption(QStringLiteral("Die Zeilenhöhe ist variabel."));
    } else if (FFeld->KalenderType() == ktMonatZeile1) {
        CBImmer31->SetCaption(QStringLiteral("Es werden immer 31 Spalten ausgegeben, auch wenn der\n"
                                             "betreffende Ausgabemonat weniger Tage hat."));
        CBDynGroesse->SetCaption(QStringLiteral("Die Spaltenbreite ist variabel."));
    }
    // Every planner but the month planner can show abbreviations only; the
    // stored choice stays while the box is disabled.
    CBKPZeigeKuerzel->setEnabled(FFeld->KalenderType() != ktMonPlaner);
}
