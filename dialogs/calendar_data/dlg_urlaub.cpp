/*
 * Manages the vacation entries of an appointment group, one category at a time, on top of the
 * generic data dialog. The base dialog drives the list, copy, paste and delete-old flow and calls
 * the overridden hooks. These hooks cast its TObject pointers to TUrlaubInfo and forward to the
 * Urlaube store for the current group and FAktKategorie. Switching the category refills the list,
 * and the category is locked while an entry is being edited. After fields are taken over, start
 * and end are recomputed from FeierStaat and FeierOEinh, and the store is sorted.
 */
#include "dialogs/calendar_data/dlg_urlaub.h"

#include "base/basics_forms.h"
#include "calendar_data/layout_feiertage.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace {

constexpr int32_t UrlaubHelpContext = 2407;
constexpr int Rand = 8;
// Each control below the group moves down by ZeilenHoehe + Rand, 31 + 8 = 39 pixels, and the
// dialog grows by the same amount.
constexpr int ZeilenHoehe = 31;
// The period's line at the foot of a list row.
constexpr int ZeitraumHoehe = 16;

// Unchecked static casts: every TObject reaching these hooks must be a TUrlaubInfo, as
// NeuerEintrag and KopieEintrag create them; null stays null.
TUrlaubInfo* Urlaub(TObject* Info)
{
    return static_cast<TUrlaubInfo*>(Info);
}

const TUrlaubInfo* Urlaub(const TObject* Info)
{
    return static_cast<const TUrlaubInfo*>(Info);
}

}  // namespace

// The lambda reads FeierStaat and FeierOEinh each time Felder asks, not once at construction.
TDlgUrlaub::TDlgUrlaub(QWidget* Parent)
    : TDatenDialog(Parent, TTeile{.Gruppen = true, .Kopieren = true, .AlteLoeschen = true, .DoppelklickAendern = false}),
      Felder(PnInfo, [] { return std::pair(FeierStaat, FeierOEinh); })
{
    setWindowTitle(QStringLiteral("Verwaltung der Urlaube"));
    SetWidgetHelpContext(this, UrlaubHelpContext);
    BtnPaste->setToolTip(BtnPaste->toolTip() + QStringLiteral("\nund in der angezeigten Kategorie."));

    // Created without geometry; it is placed only after SetzeGroesse has fixed the group panel's
    // position.
    PnKategorie = AddPanel(this, QRect());
    PnKategorie->setObjectName(QStringLiteral("PnKategorie"));
    AddLabel(PnKategorie, QStringLiteral("Kategorie:"), 0, 6);
    CBKategorie = new TDataComboBox(PnKategorie);
    CBKategorie->SetStyle(csDropDownList);
    CBKategorie->setGeometry(92, 3, 220, 24);
    // Each item carries its index k, which CBKategorieChange casts back to TUKategorie.
    for (int k = 0; k < UKategorieAnzahl; ++k)
        CBKategorie->Items().AddObject(UKategorieName(static_cast<TUKategorie>(k)), k);
    CBKategorie->SetValue(FAktKategorie);

    // Though hidden, the boxes are still filled and read back, so the entry's name flags keep
    // their values.
    GBName = new QGroupBox(QStringLiteral("Name in markiertem Bereiche ausgeben:"), PnInfo);
    CBNameStart = new QCheckBox(QStringLiteral("Am Anfang des markierten Bereiches"), GBName);
    CBNameMonat = new QCheckBox(QStringLiteral("Am Anfang eines neuen Monats"), GBName);
    CBNameEnde = new QCheckBox(QStringLiteral("Am Ende des markierten Bereiches"), GBName);
    GBName->hide();

    LBListe->SetItemHeight(ScaleToDPI(34));
    LBListe->OnDrawItem = [this](TMyListBox*, int Index, const QRect& Rect, TOwnerDrawState State) {
        ZeichneEintrag(Index, Rect, State & odSelected);
    };

    // The category stands in a row of its own below the group.
    SetzeGroesse(580, TZeitraumFelder::Hoehe());
    // Everything below the group shifts down to make room for the category row inserted at its
    // foot.
    for (QWidget* w : std::initializer_list<QWidget*>{LBListe, BtnNeu, BtnAendern, BtnLoeschen, BtnCopy, BtnPaste,
                                                      BtnDeleteOld, PnInfo, BtnSchliessen, BtnHilfe})
        w->move(w->x(), w->y() + ZeilenHoehe + Rand);
    PnKategorie->setGeometry(Rand, PnGruppe->y() + PnGruppe->height() + Rand, PnGruppe->width(), ZeilenHoehe);
    setFixedSize(width(), height() + ZeilenHoehe + Rand);

    DlgDeleteOld = NeueFrage(this, QStringLiteral("Alte Einträge löschen?"),
                             {"Sollen alle in der Liste angezeigten Einträge gelöscht werden,",
                              "deren letzter Tag bereits in der Vergangenheit liegt?"});
    // Hooked up after the initial SetValue, so setting the start category cannot trigger
    // CBKategorieChange.
    CBKategorie->OnChange = [this](TObject*) { CBKategorieChange(); };
}

TDlgUrlaub::~TDlgUrlaub() = default;

bool TDlgUrlaub::Execute(TTerminGruppe* AktGruppe)
{
    TDlgUrlaub form;
    form.Ausfuehren(AktGruppe);
    // The result does not depend on anything done in the dialog.
    return true;
}

void TDlgUrlaub::ZeichneEintrag(int Index, const QRect& Rect, bool Ausgewaehlt)
{
    QPainter& canvas = *LBListe->Canvas();
    canvas.fillRect(Rect, canvas.brush());
    const TUrlaubInfo* info = Urlaub(ListenObjekt(Index));
    if (!info)
        return;
    // Past entries are greyed only when unselected, so a selected row keeps the selection's text
    // colour.
    if (EintragVergangen(info) && !Ausgewaehlt)
        canvas.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    // Name area: 2 pixels in from each side and the bottom 16 pixels left free; in a 34-pixel row
    // the name gets 18 and the period sits 16 lower.
    const QRect name = Rect.adjusted(2, 0, -2, -ZeitraumHoehe);
    canvas.drawText(name, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    canvas.fontMetrics().elidedText(info->Name(), Qt::ElideRight, name.width()));
    const QString zeitraum =
        QStringLiteral("[") + DateToStr(info->StartDate()) + QStringLiteral(" - ") + DateToStr(info->EndeDate()) + u']';
    canvas.drawText(name.translated(0, ZeitraumHoehe), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                    zeitraum);
}

void TDlgUrlaub::CBKategorieChange()
{
    FAktKategorie = static_cast<TUKategorie>(CBKategorie->Value());
    FillList();
}

void TDlgUrlaub::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    // Locking the category keeps the edited entry in the category the list shows.
    PnKategorie->SetEnabled(!Editing);
}

TKalenderListe* TDlgUrlaub::Liste() const
{
    return Urlaube.get();
}

void TDlgUrlaub::FuelleListe(TStringList& Strings)
{
    Urlaube->FillStrings(Strings, FAktGruppe, FAktKategorie);
}

std::unique_ptr<TObject> TDlgUrlaub::NeuerEintrag()
{
    return std::make_unique<TUrlaubInfo>(FAktGruppe, FAktKategorie);
}

std::unique_ptr<TObject> TDlgUrlaub::KopieEintrag(const TObject& Quelle)
{
    return std::make_unique<TUrlaubInfo>(FAktGruppe, FAktKategorie, *Urlaub(&Quelle));
}

void TDlgUrlaub::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes to the store; the pointer must be a TUrlaubInfo.
    Urlaube->AddInfo(std::unique_ptr<TUrlaubInfo>(Urlaub(Info.release())));
}

void TDlgUrlaub::EintragLoeschen(TObject* Info)
{
    Urlaube->DeleteInfo(Urlaub(Info));
}

QString TDlgUrlaub::EintragName(const TObject* Info) const
{
    return Urlaub(Info)->Name();
}

bool TDlgUrlaub::EintragAlt(const TObject* Info) const
{
    // Comparing whole days only: an entry ending today is not old, one ending yesterday is.
    return std::trunc(Urlaub(Info)->EndeDate()) < std::trunc(Date());
}

bool TDlgUrlaub::EintragVergangen(const TObject* Info) const
{
    // Null-tolerant form used when drawing rows.
    return Info && EintragAlt(Info);
}

void TDlgUrlaub::NachUebernehmen()
{
    Urlaube->Sort();
}

void TDlgUrlaub::FelderZeigen(const TObject* Info)
{
    const TUrlaubInfo* urlaub = Urlaub(Info);
    Felder.Zeigen(urlaub);
    // With no entry all three boxes are cleared.
    CBNameStart->setChecked(urlaub && urlaub->NameStart());
    CBNameMonat->setChecked(urlaub && urlaub->NameMonat());
    CBNameEnde->setChecked(urlaub && urlaub->NameEnde());
}

void TDlgUrlaub::FelderUebernehmen(TObject* Info)
{
    TUrlaubInfo* urlaub = Urlaub(Info);
    Felder.Uebernehmen(*urlaub);
    urlaub->SetNameStart(CBNameStart->isChecked());
    urlaub->SetNameMonat(CBNameMonat->isChecked());
    urlaub->SetNameEnde(CBNameEnde->isChecked());
    // Runs after all fields are set, so the recomputed start and end see the new values.
    urlaub->UpdateStartEnde(FeierStaat, FeierOEinh);
}

QLineEdit* TDlgUrlaub::NameEdit() const
{
    return Felder.EdtName;
}
