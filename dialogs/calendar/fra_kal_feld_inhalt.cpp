/*
 * Builds the content page of a day field or of a week calendar's date field. A checkable list of
 * contents sits beside tabs for position, font, text, border, fill and picture alignment, and
 * these tabs edit the entry of the current row (FInhaltInfo). InitFrame runs first: it stores the
 * tab type, fills the list and hides tabs that the field kind lacks. SetInfos binds either the
 * calendar object or a week calendar with its cell contents, then calls Laden. ShowInfos sets the
 * check marks and the field-wide options and picks a row. Picking a row runs SetInhaltInfo, which
 * loads the controls and ends in FreigabeAnwenden.
 */
#include "dialogs/calendar/fra_kal_feld_inhalt.h"

#include "base/layout_fonts.h"
#include "controls/app_help.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/form_builders.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/up_down_edits.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "platform/vcl/string_list.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>

namespace {

// The help topics of the tabs, in their order; "Ausrichtung" has none.
constexpr std::array<int32_t, 6> TabHilfe = {2313, 2315, 2316, 2314, 2311, 0};
// Help topic attached to the content list itself.
constexpr int32_t ListeHilfe = 133;

// Convert between TRect and TZellBereich edge by edge, for the position frame and the stored cell.
TZellBereich AlsZelle(const TRect& R) { return {R.Left, R.Top, R.Right, R.Bottom}; }
TRect AlsRect(const TZellBereich& Z) { return {Z.Left, Z.Top, Z.Right, Z.Bottom}; }

// These are the picture kinds plus tiZTermin. CLBInhalteClick gives all of them the position tab,
// and gives every one except tiZTermin the border, fill and alignment tabs as well.
bool IstBildArt(TTagInhalt Kind)
{
    return Kind == tiBild || Kind == tiFesttagBild || Kind == tiZTermin || Kind == tiFeierBild ||
           Kind == tiSonderBild;
}

}  // namespace

TFraKalFeldInhalt::TFraKalFeldInhalt(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(650, 430);
    LbInhalte = AddLabel(this, QStringLiteral("Inhalte:"), 8, 8);
    Inhaltsliste = new QStandardItemModel(this);
    CLBInhalte = new QListView(this);
    CLBInhalte->setModel(Inhaltsliste);
    CLBInhalte->setGeometry(8, 28, 200, 394);
    SetWidgetHelpContext(CLBInhalte, ListeHilfe);
    connect(CLBInhalte->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Current) {
                // A change of the current row loads that row into the controls.
                if (!FUpdating && Current.isValid())
                    CLBInhalteClick(Current.row());
            });
    // Only the check marks: a row that is disabled changes its flags.
    connect(Inhaltsliste, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex& TopLeft, const QModelIndex&, const QList<int>& Roles) {
                if (!FUpdating && Roles.contains(Qt::CheckStateRole))
                    CLBInhalteClickCheck(TopLeft.row());
            });

    // The tabs are added in the order the tab index constants and TabHilfe assume, so inserting a
    // tab shifts both.
    PCFeldInhalt = new QTabWidget(this);
    PCFeldInhalt->setGeometry(216, 8, 426, 414);
    const auto seite = [this](const QString& Titel) {
        auto* tab = new QWidget;
        PCFeldInhalt->addTab(tab, Titel);
        return tab;
    };
    TSLage = seite(QStringLiteral("Lage"));
    TSTagSchrift = seite(QStringLiteral("Schrift"));
    TSTagText = seite(QStringLiteral("Text"));
    TSTagRahmen = seite(QStringLiteral("Rahmen"));
    TSFuellung = seite(QStringLiteral("Füllung"));
    TSBildAusr = seite(QStringLiteral("Ausrichtung"));
    FraKalFeldLage = new TFraKalFeldLage(TSLage);
    FraKalFeldLage->setGeometry(4, 4, 412, 376);

    // The Erzeuge calls come first because the Verbinde calls connect to the widgets they create.
    ErzeugeSchrift();
    ErzeugeText();
    ErzeugeRahmen();
    ErzeugeFuellung();
    ErzeugeBildAusr();
    VerbindeLage();
    VerbindeSchrift();
    VerbindeTextSeiten();

    PCFeldInhalt->setCurrentIndex(tabLage);
    connect(PCFeldInhalt, &QTabWidget::currentChanged, this, [this](int Index) {
        // Hidden tabs keep their index in QTabWidget, so an index picks the same TabHilfe entry
        // whichever tabs are shown.
        if (OnHelpContext && Index >= 0 && size_t(Index) < TabHilfe.size())
            OnHelpContext(this, TabHilfe[size_t(Index)]);
    });
}

TFraKalFeldInhalt::~TFraKalFeldInhalt() = default;

void TFraKalFeldInhalt::InitFrame(TKalFeldTabType ParentTabType, TFraSchrift* FraSchrift)
{
    FParentTabType = ParentTabType;
    FFraSchrift = FraSchrift;
    TStringList zeilen;
    if (IstTagesfeld()) {
        FraKalFeldLage->InitFrame(ParentTabType, QStringLiteral("Tagesfeld"));
        FillTagInhalte(zeilen);
    } else {
        // Date fields lose the alignment tab here, and ZeigeTabs never shows it for them either.
        PCFeldInhalt->setTabVisible(tabBildAusr, false);
        FraKalFeldLage->InitFrame(ParentTabType, QStringLiteral("Datumsfeld"));
        FillWKInhalte(zeilen);
    }
    // The model is cleared, refilled and row 0 selected without writes, so none of this reaches
    // the bound entries.
    OhneMeldung([&] {
        Inhaltsliste->clear();
        for (int i = 0; i < zeilen.Count(); ++i) {
            auto* zeile = new QStandardItem(zeilen[i]);
            zeile->setCheckable(true);
            zeile->setEditable(false);
            Inhaltsliste->appendRow(zeile);
        }
        CLBInhalte->setCurrentIndex(Inhaltsliste->index(0, 0));
    });
    // The week-number prefix option exists only for the day field.
    CBKWPraefix->setVisible(IstTagesfeld());
}

void TFraKalFeldInhalt::VerbindeLage()
{
    FraKalFeldLage->OnChanged = [this](TObject*, int32_t Spalten, int32_t Zeilen) {
        EinheitenGeaendert(Spalten, Zeilen);
    };
    // A new position is stored only on the day field and on the week calendar's upper and lower
    // date tabs; other tab types ignore it.
    FraKalFeldLage->OnLageChanged = [this](TObject*, const TRect& Lage) {
        if (!FInhaltInfo || (FParentTabType != kfttTagesfeld && FParentTabType != kfttDatumOben &&
                             FParentTabType != kfttDatumUnten))
            return;
        FInhaltInfo->SetZelle(AlsZelle(Lage));
        DoChanged();
    };
    // Same sizing rule as the holiday page: a week calendar's current upper or lower field,
    // otherwise the calendar object's cell, otherwise the caller's values are left unchanged.
    FraKalFeldLage->OnGetGroesse = [this](TObject*, float& Breite, float& Hoehe) {
        if ((FParentTabType == kfttDatumOben || FParentTabType == kfttDatumUnten) && FFeldWochenKal)
            FFeldWochenKal->GetAktFeldGroesse(FParentTabType == kfttDatumOben, Breite, Hoehe);
        else if (FFeldKalender) {
            Breite = FFeldKalender->ZellenBreite();
            Hoehe = FFeldKalender->ZellenHoehe();
        }
    };
    FraKalFeldLage->OnGetKomplett = [this](TObject*, TRect& Komplett) {
        if (FFeldKalender)
            Komplett = AlsRect(FFeldKalender->TagInhaltInfos().Items(tiKomplett).Zelle());
        else if (FZellInhalte)
            Komplett = AlsRect(FZellInhalte->InhaltInfos().Items(wkiKomplett).Zelle());
    };
}

void TFraKalFeldInhalt::EinheitenGeaendert(int32_t Spalten, int32_t Zeilen)
{
    if (FFeldKalender) {
        FFeldKalender->SetHorzEinheiten(Spalten);
        FFeldKalender->SetVertEinheiten(Zeilen);
    } else if (FZellInhalte) {
        FZellInhalte->SetHorzEinheiten(Spalten);
        FZellInhalte->SetVertEinheiten(Zeilen);
    } else
        return;
    if (OnEinhChanged)
        OnEinhChanged(this);
}

void TFraKalFeldInhalt::SetInfos(TFeldKalender* FeldKalender)
{
    // The unused pointers are nulled because later code tests FFeldKalender before FZellInhalte,
    // and a stale pointer would pick the wrong source.
    FFeldKalBasis = FeldKalender;
    FFeldKalender = FeldKalender;
    FFeldWochenKal = nullptr;
    FZellInhalte = nullptr;
    Laden();
}

void TFraKalFeldInhalt::SetInfos(TFeldWochenKal* FeldWochenKal, TZellInhalte* ZellInhalte)
{
    FFeldKalBasis = FeldWochenKal;
    FFeldKalender = nullptr;
    FFeldWochenKal = FeldWochenKal;
    FZellInhalte = ZellInhalte;
    Laden();
}

void TFraKalFeldInhalt::ShowInfos()
{
    if (FFeldKalender) {
        const TTagInhaltInfos& infos = FFeldKalender->TagInhaltInfos();
        // Row r shows the entry of kind TagInhaltReihenfolge[r]; the loop stops at whichever is
        // shorter, the list or the count.
        for (int row = 0; row < Inhaltsliste->rowCount() && row < TagInhaltCount; ++row)
            Inhaltsliste->item(row)->setCheckState(
                infos.Items(TagInhaltReihenfolge[size_t(row)]).Anzeigen() ? Qt::Checked : Qt::Unchecked);
        FraKalFeldLage->UpdateInfos(FFeldKalender->HorzEinheiten(), FFeldKalender->VertEinheiten(),
                                    FTagInhaltIndex == tiKomplett);
        CobTagDaFormat->SetValue(FFeldKalender->TagDaFormat());
        CBNTArten->SetValue(FFeldKalender->NTArten());
        CBNTReihenfolge->SetValue(FFeldKalender->NTReihenfolge());
        CBNTSortierung->SetValue(FFeldKalender->NTAlphabetisch() ? 1 : 0);
        IIDieErsten->SetValue(FFeldKalender->NTDieErsten());
        CBKWPraefix->SetChecked(FFeldKalender->KWPraefix());
    } else if (FZellInhalte) {
        const TWKInhaltInfos& infos = FZellInhalte->InhaltInfos();
        for (int row = 0; row < Inhaltsliste->rowCount() && row < WKInhaltCount; ++row)
            Inhaltsliste->item(row)->setCheckState(
                infos.Items(WKInhaltReihenfolge[size_t(row)]).Anzeigen() ? Qt::Checked : Qt::Unchecked);
        SetZellInhalte(FZellInhalte, FWKInhaltIndex);
    } else
        return;
    NamenstagFreigabe();
    // After a load, row 1 is always selected and loaded, whichever row was current before.
    CLBInhalteClick(1);
    WoKalTypeChanged();
}

void TFraKalFeldInhalt::SetZellInhalte(TZellInhalte* ZellInhalte, TWKInhalt Inhalt)
{
    FZellInhalte = ZellInhalte;
    // A null source leaves the controls untouched.
    if (!ZellInhalte)
        return;
    FraKalFeldLage->UpdateInfos(ZellInhalte->HorzEinheiten(), ZellInhalte->VertEinheiten(), Inhalt == wkiKomplett);
    OhneMeldung([&] {
        CobTagDaFormat->SetValue(ZellInhalte->TagDaFormat());
        CBTagDaMonat->SetChecked(ZellInhalte->TagDaMonat());
        CoBMonatFormat->SetValue(ZellInhalte->MonatFormat());
        CoBMonatName->SetValue(ZellInhalte->MonatName());
        // The month-name choice is usable only when the month format is a name.
        PnMonatName->SetEnabled(ZellInhalte->MonatFormat() == mfName);
        CBMonatGrossBst->SetChecked(ZellInhalte->MonatGrossBst());
        CoBWoTagFormat->SetValue(ZellInhalte->WoTagName());
        CBWoTagGrossBst->SetChecked(ZellInhalte->WoTagGrossBst());
        CBKWFormat->SetValue(ZellInhalte->KWFormat());
        LUDKWAnzWoTag->SetItemIndex(ZellInhalte->KWAnzWoTag());
        CCBJTBisJahresEnde->SetChecked(ZellInhalte->TageBisJahresEnde());
        CBNTArten->SetValue(ZellInhalte->NTArten());
        CBNTReihenfolge->SetValue(ZellInhalte->NTReihenfolge());
        CBNTSortierung->SetValue(ZellInhalte->NTAlphabetisch() ? 1 : 0);
        IIDieErsten->SetValue(ZellInhalte->NTDieErsten());
    });
}

void TFraKalFeldInhalt::UpdateEinheiten()
{
    if (FFeldKalender)
        FraKalFeldLage->UpdateInfos(FFeldKalender->HorzEinheiten(), FFeldKalender->VertEinheiten(),
                                    FTagInhaltIndex == tiKomplett);
    else if (FZellInhalte)
        FraKalFeldLage->UpdateInfos(FZellInhalte->HorzEinheiten(), FZellInhalte->VertEinheiten(),
                                    FWKInhaltIndex == wkiKomplett);
}

void TFraKalFeldInhalt::WoKalTypeChanged()
{
    // Needs a bound week calendar and a list long enough to have the appointments row.
    if (!FFeldWochenKal || Inhaltsliste->rowCount() <= LPWKTermine)
        return;
    const TWoKalType art = FFeldWochenKal->KalenderType();
    const bool horizontal = art == wktWocheHorz || art == wktHWocheHorz;
    // The appointments row is disabled for horizontal week layouts. For example, wktWocheHorz
    // disables it whatever NurDatumsfeld returns; other layouts enable it only when NurDatumsfeld
    // is true.
    Inhaltsliste->item(LPWKTermine)->setEnabled(!horizontal && FFeldWochenKal->NurDatumsfeld());
}

void TFraKalFeldInhalt::SetEinhSelected(const TRect& Value) { FraKalFeldLage->SetEinhSelected(Value); }

void TFraKalFeldInhalt::SetLageEnabled(bool Value) { FraKalFeldLage->SetEnabled(Value); }

// Returns −1 when no row is current.
int32_t TFraKalFeldInhalt::ZeileGewaehlt() const { return CLBInhalte->currentIndex().row(); }

bool TFraKalFeldInhalt::ZeileAngezeigt() const
{
    const int row = ZeileGewaehlt();
    // Returns false when no row is current.
    return row >= 0 && row < Inhaltsliste->rowCount() && Inhaltsliste->item(row)->checkState() == Qt::Checked;
}

void TFraKalFeldInhalt::CLBInhalteClick(int Row)
{
    // An out-of-range row changes nothing, and FInhaltInfo keeps the previous entry.
    if (Row < 0 || Row >= Inhaltsliste->rowCount())
        return;
    // The row is selected quietly because this method also runs from ShowInfos and
    // CLBInhalteClickCheck, not only from a click.
    OhneMeldung([&] { CLBInhalte->setCurrentIndex(Inhaltsliste->index(Row, 0)); });
    if (IstTagesfeld()) {
        if (!FFeldKalender || Row >= TagInhaltCount)
            return;
        const TTagInhalt kind = TagInhaltReihenfolge[size_t(Row)];
        FTagInhaltIndex = kind;
        FInhaltInfo = &FFeldKalender->TagInhaltInfos().Items(kind);
        SetInhaltInfo();
        OhneMeldung([&] { ShowTrennerInfos(); });
        // For a picture kind the position tab is made current first. For example, tiZTermin keeps
        // only that tab, while tiBild also gets border, fill and alignment.
        if (IstBildArt(kind)) {
            PCFeldInhalt->setCurrentIndex(tabLage);
            const bool bild = kind != tiZTermin;
            ZeigeTabs(false, false, bild, bild, bild);
        } else
            ZeigeTabs(true, true, true, true, false);
        FraKalFeldLage->UpdateInfos(FFeldKalender->HorzEinheiten(), FFeldKalender->VertEinheiten(),
                                    kind == tiKomplett);
    } else {
        if (!FZellInhalte || Row >= WKInhaltCount)
            return;
        const TWKInhalt kind = WKInhaltReihenfolge[size_t(Row)];
        FWKInhaltIndex = kind;
        FInhaltInfo = &FZellInhalte->InhaltInfos().Items(kind);
        SetInhaltInfo();
        OhneMeldung([&] { ShowTrennerInfos(); });
        FraKalFeldLage->UpdateInfos(FZellInhalte->HorzEinheiten(), FZellInhalte->VertEinheiten(),
                                    kind == wkiKomplett);
    }
}

void TFraKalFeldInhalt::CLBInhalteClickCheck(int Row)
{
    // The row is picked first so that FInhaltInfo is that row's entry before its shown flag is
    // written.
    CLBInhalteClick(Row);
    if (!FInhaltInfo)
        return;
    FInhaltInfo->SetAnzeigen(Inhaltsliste->item(Row)->checkState() == Qt::Checked);
    DoChanged();
}

void TFraKalFeldInhalt::ZeigeTabs(bool Schrift, bool Text, bool Rahmen, bool Fuellung, bool BildAusr)
{
    PCFeldInhalt->setTabVisible(tabSchrift, Schrift);
    PCFeldInhalt->setTabVisible(tabText, Text);
    PCFeldInhalt->setTabVisible(tabRahmen, Rahmen);
    PCFeldInhalt->setTabVisible(tabFuellung, Fuellung);
    PCFeldInhalt->setTabVisible(tabBildAusr, BildAusr && IstTagesfeld());
    // If the current tab has just been hidden, the page falls back to the position tab, which
    // ZeigeTabs never hides. For example, picking tiZTermin while the fill tab is current shows
    // the position tab.
    if (!PCFeldInhalt->isTabVisible(PCFeldInhalt->currentIndex()))
        PCFeldInhalt->setCurrentIndex(tabLage);
}

void TFraKalFeldInhalt::ZeigeTextSeite(QWidget* Seite, bool MitAusrichtung)
{
    // One alignment group is shared by several text pages and moved to the page being shown, 8 px
    // above its bottom. show() is needed because Qt hides a widget when it is reparented. The
    // zodiac page passes false and leaves the group where it was.
    if (MitAusrichtung && GBAusrichtung->parentWidget() != Seite) {
        GBAusrichtung->setParent(Seite);
        GBAusrichtung->move(8, Seite->height() - GBAusrichtung->height() - 8);
        GBAusrichtung->show();
    }
    PCTextInfos->setCurrentWidget(Seite);
}

void TFraKalFeldInhalt::SetInhaltInfo()
{
    // Needs a non-null FInhaltInfo; CLBInhalteClick sets it just before each call.
    TTagInhaltInfo& info = *FInhaltInfo;
    OhneMeldung([&] {
        FraKalFeldLage->SetEinhSelected(AlsRect(info.Zelle()));
        // An uninstalled family shows the host font page's; the stored
        // name stays.
        CBTagSchriftArt->SetChecked(info.SArtEigen());
        CoBTagSchriftArt->setCurrentIndex(CoBTagSchriftArt->findText(info.SArt()));
        if (CoBTagSchriftArt->currentIndex() < 0 && FFraSchrift)
            CoBTagSchriftArt->setCurrentIndex(CoBTagSchriftArt->findText(FFraSchrift->CBFontName->currentText()));
        // The style list is filled only after the fallback, so it matches the family that is
        // actually shown.
        StileFuellen(CoBTagSchriftArt->currentText());
        CBTagSchriftGroesse->SetChecked(info.SGroesseEigen());
        FITagSchriftGroesse->SetValue(info.SGroesse());
        // Each GBTag index is a TFillType, and each has its own style and colour pair.
        for (size_t art = 0; art < GBTag.size(); ++art) {
            const auto typ = Farbschema::TFillType(art);
            CBTagStyle[art]->SetChecked(info.SStyleEigen(typ));
            SelectDataComboFontStyle(*CoBTagStyle[art], info.SStyle(typ).Bits());
            CBTagFarbe[art]->SetChecked(info.SFarbeEigen(typ));
            CoBTagFarbe[art]->SetGPColor(info.SFarbe(typ));
        }
        // An angle of 90 means upward and 270 downward; any other angle, such as 0 or 180, shows
        // as normal.
        if (info.Angle() == 90)
            RBRichtNachOben->setChecked(true);
        else if (info.Angle() == 270)
            RBRichtNachUnten->setChecked(true);
        else
            RBRichtNormal->setChecked(true);
        CBHorzAusrichtung->SetValue(info.AlignmentH());
        CBVertAusrichtung->SetValue(info.AlignmentV());
        CBKeinTerminText->SetChecked(info.KeinTerminText());
        ZeigeRadio({RBHAlign.begin(), RBHAlign.end()}, info.BildHAlign());
        ZeigeRadio({RBVAlign.begin(), RBVAlign.end()}, info.BildVAlign());

        if (IstTagesfeld()) {
            if (FTagInhaltIndex == tiSZeichen)
                ZeigeTextSeite(TSSternzeichen, false);
            else if (FTagInhaltIndex == tiKalWoche)
                ZeigeTextSeite(TSKalWocheMK, true);
            else if (FTagInhaltIndex == tiNamenstag)
                ZeigeTextSeite(TSNamenstage, true);
            else
                ZeigeTextSeite(TSNormal, true);
            CBSZSymbol->SetChecked(info.SternZchnContains(szaoSymbol));
            CBSZBezeichnung->SetChecked(info.SternZchnContains(szaoBezeichng));
            CBSZBisDatum->SetChecked(info.SternZchnContains(szaoBisDatum));
        } else {
            switch (FWKInhaltIndex) {
            case wkiDatum: ZeigeTextSeite(TSTagesdatum, true); break;
            case wkiWoTag: ZeigeTextSeite(TSWochentag, true); break;
            case wkiMonat: ZeigeTextSeite(TSMonat, true); break;
            case wkiKalWoche: ZeigeTextSeite(TSKalWocheWK, true); break;
            case wkiJahresTag: ZeigeTextSeite(TSJahrestag, true); break;
            case wkiNamenstag: ZeigeTextSeite(TSNamenstage, true); break;
            default: ZeigeTextSeite(TSNormal, true); break;
            }
            // Week-field tabs per kind: the complete cell and the fill kinds get border and fill,
            // the appointments get border only, and timed appointments get position only.
            switch (FWKInhaltIndex) {
            case wkiKomplett:
            case wkiFuellungSa:
            case wkiFuellungSo:
            case wkiFuellungFe: ZeigeTabs(false, false, true, true, false); break;
            case wkiTermine: ZeigeTabs(false, false, true, false, false); break;
            case wkiZTermine: ZeigeTabs(false, false, false, false, false); break;
            default: ZeigeTabs(true, true, true, true, false); break;
            }
        }

        // The four sides are filled in order; a line's thickness is shown through LaengeAnzeige.
        const std::array<TSeite, 4> seiten = {sLinks, sOben, sRechts, sUnten};
        for (const TSeite seite : seiten) {
            const TRahmenLinie& linie = Linie(seite);
            CBTagRahmen[seite]->SetChecked(linie.Zeigen());
            FITagRahmen[seite]->SetValue(LaengeAnzeige(linie.Dicke()));
            CBxTagRahmen[seite]->SetGPColor(linie.Farbe());
        }
        // Each fill frame edits the fill of the type that matches its index.
        for (size_t art = 0; art < FraTagFuellung.size(); ++art)
            FraTagFuellung[art]->SetFillInfo(&info.Fuellung(Farbschema::TFillType(art)).Fuellung(), false, nullptr);
        // Runs last, once every control holds the new row's values, since the enable rules read
        // checkbox states.
        FreigabeAnwenden();
    });
    // The border preview and the position grid are repainted once the controls hold the new
    // values.
    PnTagRahmenVorschau->update();
    FraKalFeldLage->PBGitter->update();
}

void TFraKalFeldInhalt::FreigabeAnwenden()
{
    const bool shown = ZeileAngezeigt();
    const bool tag = IstTagesfeld();
    const int32_t k = tag ? int32_t(FTagInhaltIndex) : int32_t(FWKInhaltIndex);
    const bool komplett = tag ? k == tiKomplett : k == wkiKomplett;
    const bool wochenende =
        tag ? (k == tiDatum || k == tiWoTag || k == tiJahresTag) : (k == wkiDatum || k == wkiWoTag || k == wkiJahresTag);
    const bool mond = tag ? k == tiMPhasen : k == wkiMPhasen;

    // Text controls need a shown row that is not the complete cell.
    const bool text = shown && !komplett;
    GBTag[0]->SetEnabled(text);
    GBRichtung->SetEnabled(text);
    PnTagSchrift->SetEnabled(text);
    GBAusrichtung->SetEnabled(text);
    PnTrenner->SetEnabled(text);
    // The extra style and colour groups apply only to date, weekday and year-day kinds.
    for (size_t art = 1; art < GBTag.size(); ++art)
        GBTag[art]->SetEnabled(shown && wochenende);
    // The font family is also locked for moon phases.
    PnTagSchriftArt->SetEnabled(shown && !komplett && !mond);
    PnTagSchriftGroesse->SetEnabled(shown && !komplett);
    PnTagRahmen->SetEnabled(shown);
    FraKalFeldLage->SetEnabled(shown);
    PnTagesdatum->SetEnabled(shown);
    PnWochentage->SetEnabled(shown);
    PnNamenstage->SetEnabled(shown);
    GBMonatAnzeige->SetEnabled(shown);
    PnKalWoche->SetEnabled(shown);
    CCBJTBisJahresEnde->setEnabled(shown);
    CBKeinTerminText->setEnabled(shown);
    if (tag) {
        // On the day field the first fill is off for the zodiac sign, and the other fills need the
        // complete cell or a date-like kind.
        FraTagFuellung[0]->SetEnabled(shown && k != tiSZeichen);
        for (size_t art = 1; art < FraTagFuellung.size(); ++art)
            FraTagFuellung[art]->SetEnabled(shown && (komplett || wochenende));
        GBSternzeichen->SetEnabled(shown && k == tiSZeichen);
    } else {
        // A fill kind's own fill stays editable while its row is unchecked.
        FraTagFuellung[0]->SetEnabled(shown && k != wkiFuellungSa && k != wkiFuellungSo && k != wkiFuellungFe);
        // On the week field, for example, an unchecked wkiFuellungSo row still enables
        // FraTagFuellung[2], while the first fill is off for every fill kind.
        const bool alle = shown && (komplett || wochenende);
        FraTagFuellung[1]->SetEnabled(alle || k == wkiFuellungSa);
        FraTagFuellung[2]->SetEnabled(alle || k == wkiFuellungSo);
        FraTagFuellung[3]->SetEnabled(alle || k == wkiFuellungFe);
    }
    // These helpers read the panel states set above, so they must run after them.
    SchriftFreigabe();
    RahmenFreigabe();
    TrennerFreigabe();
    NamenstagFreigabe();
    // Only week fields have a month format to test.
    if (FZellInhalte)
        PnMonatName->SetEnabled(GBMonatAnzeige->Enabled() && FZellInhalte->MonatFormat() == mfName);
}

void TFraKalFeldInhalt::SchriftFreigabe()
{
    // Each combo needs its group enabled and its own override box checked.
    CoBTagSchriftArt->setEnabled(PnTagSchriftArt->Enabled() && CBTagSchriftArt->isChecked());
    FITagSchriftGroesse->setEnabled(PnTagSchriftGroesse->Enabled() && CBTagSchriftGroesse->isChecked());
    for (size_t art = 0; art < GBTag.size(); ++art) {
        CoBTagStyle[art]->setEnabled(GBTag[art]->Enabled() && CBTagStyle[art]->isChecked());
        CoBTagFarbe[art]->SetEnabled(GBTag[art]->Enabled() && CBTagFarbe[art]->isChecked());
    }
}

void TFraKalFeldInhalt::RahmenFreigabe()
{
    // Each side's panel follows the border group and that side's checkbox.
    for (size_t seite = 0; seite < CBTagRahmen.size(); ++seite)
        PnTagRahmenSeite[seite]->SetEnabled(PnTagRahmen->Enabled() && CBTagRahmen[seite]->isChecked());
}

void TFraKalFeldInhalt::TrennerFreigabe()
{
    // PnTrennerCH is enabled only when RBTrennerCH is chosen and the separator panel is enabled.
    PnTrennerCH->SetEnabled(PnTrenner->Enabled() && RBTrennerCH->isChecked());
}

int32_t TFraKalFeldInhalt::NTArten() const
{
    if (FFeldKalender)
        return FFeldKalender->NTArten();
    // With no source bound, ntaAlle is returned.
    return FZellInhalte ? int32_t(FZellInhalte->NTArten()) : int32_t(ntaAlle);
}

void TFraKalFeldInhalt::NamenstagFreigabe()
{
    // The order choice applies only when all name-day kinds are shown.
    const bool alle = PnNamenstage->Enabled() && NTArten() == ntaAlle;
    LbNTReihenfolge->setEnabled(alle);
    CBNTReihenfolge->setEnabled(alle);
}

TRahmenLinie& TFraKalFeldInhalt::Linie(TSeite Seite) const
{
    // Needs FInhaltInfo; sUnten, and any value not listed, returns the bottom line.
    switch (Seite) {
    case sLinks: return FInhaltInfo->LinieLinks();
    case sOben: return FInhaltInfo->LinieOben();
    case sRechts: return FInhaltInfo->LinieRechts();
    case sUnten: break;
    }
    return FInhaltInfo->LinieUnten();
}
