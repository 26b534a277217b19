/*
 * Loads a calendar layout into the calendar layout dialog and writes the accepted values back.
 * Execute builds the form, Fuellen fills the lists and controls from the layout (or, for a new
 * calendar, from a freshly built default calendar), and after a Yes result Schreiben copies the
 * controls and the kept F fields back into the layout. Fuellen runs with FFuellen set, so change
 * handlers firing during the load do not mark the period as changed. Fields such as FKalenderArt,
 * FSeitenZeitraum, FSelBlattFormat and the two template pointers carry the user's choices from the
 * load to the write.
 */
#include "dialogs/calendar/dlg_layout_kalender.h"

#include "base/basics_forms.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/font_name_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "document/document_state.h"
#include "drawing/gp_colors.h"
#include "output/printer/lum_printers.h"
#include "platform/gdiplus/gp_font.h"
#include "text/font_info.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

#include <cmath>

bool TDlgLayoutKalender::Execute(TLayoutKalender& Layout, bool Neu, bool& ZeitraumGeaendert)
{
    TDlgLayoutKalender form;
    // A new calendar starts from the values of a default calendar; the
    // document itself stays as it is until the user accepts.
    std::unique_ptr<TLayoutKalender> vorgabe;
    if (Neu)
        vorgabe = std::make_unique<TLayoutKalender>(Layout.Preview(), kfUnbekannt);
    form.Fuellen(vorgabe ? *vorgabe : Layout, Neu);
    // The default calendar is only a source for Fuellen and is dropped before the dialog is shown;
    // for a new calendar, Schreiben later resets Layout with SetDefault.
    vorgabe.reset();
    CenterFormOnMainForm(form);
    // Only a Yes result writes into Layout; on any other result the layout stays as it was, but
    // ZeitraumGeaendert still reports whether the period was edited.
    const bool uebernommen = form.ShowModal() == mrYes;
    if (uebernommen)
        form.Schreiben(Layout, Neu);
    ZeitraumGeaendert = form.FDateChanged;
    return uebernommen;
}

void TDlgLayoutKalender::Fuellen(TLayoutKalender& Werte, bool Neu)
{
    // Stays true until the end of Fuellen; ZeitraumGeaendert ignores calls while it is set, so
    // loading the period controls does not count as a user change.
    FFuellen = true;
    // 1. printers and appointment groups
    const TStringList& drucker = Printer().Printers();
    for (int i = 0; i < drucker.Count(); ++i)
        CBDrucker->Items().Add(drucker.Get(i));
    // Sorted on column 0 after filling, so the list is alphabetical whatever order Printers()
    // returns.
    CBDrucker->model()->sort(0);
    FDateChanged = false;
    if (TerminGruppen) {
        TStringList gruppen;
        TerminGruppen->FillStrings(gruppen, false);
        // Only entries whose object is a TTerminGruppe are listed; each carries its group's IntID
        // as data, which Schreiben uses to look the group up again.
        for (int i = 0; i < gruppen.Count(); ++i)
            if (auto* gruppe = dynamic_cast<TTerminGruppe*>(gruppen.Objects(i)))
                CBTerminGruppe->Items().AddObject(gruppen.Get(i), gruppe->IntID());
    }

    // 2. font and start values
    int32_t stil = FontStyleRegular;
    if (Neu) {
        FAuchMonate = true;
        FKalenderFormat = kfUnbekannt;
        SelectFontName(*CBFontName, PnFontPreview->font().family());
        FIFontSize->SetValue(PnFontPreview->font().pointSize());
        CBFontColor->SetGPColor(ColorToARGB(clBlack));
    } else {
        const TZKWFelder* felder = GetZKWFelder();
        // Month periods are offered unless week-calendar fields exist; with no field set at all
        // they are offered.
        FAuchMonate = !(felder && felder->HatWoKalFelder());
        const TFontInfo& schrift = Werte.FontInfo();
        SelectFontName(*CBFontName, schrift.Name());
        // Rebuilds the style bits from the stored flags, e.g. bold and italic give FontStyleBold |
        // FontStyleItalic; a new calendar stays at FontStyleRegular.
        stil = (schrift.Bold() ? FontStyleBold : 0) | (schrift.Italic() ? FontStyleItalic : 0);
        FIFontSize->SetValue(schrift.Size());
        CBFontColor->SetGPColor(schrift.Color());
        FKalenderFormat = Werte.KalenderFormat();
    }
    CBFontNameChange();
    SelectFontStyle(stil);
    UpdatePreviewFont();

    // 3. kind and templates
    FKalenderArt = Werte.KalenderArt();
    TLayoutVorlage* erste = LayoutVorlagen ? LayoutVorlagen->GetVorlage(ltLayout1) : nullptr;
    // The layout stores one selected template. For a book calendar it is the page template and the
    // month template starts at the first ltLayout1 template; for the other kinds the roles swap.
    // Schreiben writes back only the one matching the kind.
    FLayoutSeiten = FKalenderArt == kaBuchKalender ? Werte.SelLayout() : erste;
    FLayoutMonate = FKalenderArt == kaBuchKalender ? erste : Werte.SelLayout();
    FAktiveVorlage = Werte.AktLayout();
    if (const TLayoutVorlage* akt = Werte.AktLayout())
        FAlteSeiten = akt->Layouts() > 0 ? akt->Layouts() : Werte.ZeitraumMonate();

    // 4. size
    FBreite = int32_t(std::lround(Werte.Breite()));
    // Width and height are kept as whole numbers, rounded to nearest, e.g. 148.5 becomes 149.
    FHoehe = int32_t(std::lround(Werte.Hoehe()));

    // 5. printer, paper, periods and templates
    CBOnlyAvailSheetSize->setChecked(Werte.AvailSheetSizes());
    if (!Werte.SelDrucker().isEmpty())
        Printer().SetPrinterName(Werte.SelDrucker());
    FSelBlattFormat = Werte.SelBlattFormat();
    FSeitenZeitraum = Werte.SeitenZeitraum();
    // FillZeitraeume reads FKalenderArt, FAuchMonate and FSeitenZeitraum, and FillSeitenLayouts
    // reads the two template pointers, so those are set before these calls.
    FillDruckformate();
    FillZeitraeume();
    FillSeitenLayouts();

    // 6. areas
    IIProzHoehe1->SetValue(int32_t(std::lround(Werte.ProzHoehe1() * 100)));
    IIProzHoehe2->SetValue(100 - IIProzHoehe1->Value());

    // 7., 8. formats and bleed
    FillKalenderFormate();
    CBKalenderFormat->SetValue(FKalenderFormat);
    CBAddAnschnitte->setChecked(Werte.AddAnschnitte());
    CPAnschnitte->SetChecked(Werte.Anschnitte());
    // The bleed controls show the stored value divided by ten and Schreiben multiplies by ten
    // again, so a stored value that is not a multiple of ten comes back as one.
    IILinks->SetValue(int32_t(std::lround(Werte.AnschnLinks() / 10)));
    IIRechts->SetValue(int32_t(std::lround(Werte.AnschnRechts() / 10)));
    IIOben->SetValue(int32_t(std::lround(Werte.AnschnOben() / 10)));
    IIUnten->SetValue(int32_t(std::lround(Werte.AnschnUnten() / 10)));

    // 9. print output
    CBDrucker->SetText(Werte.SelDrucker());
    CBDruckformat->SetValue(FSelBlattFormat);
    CBSchnittmarken->setChecked(Werte.Schnittmarken());
    CBSchnittMFarbe->SetGPColor(Werte.SchnittmFarbe());

    // 10.
    UpdateAddAnschnitte();
    SetFormatGroesse(FKalenderFormat);
    PruefePapierformat();
    ShowBereichsMasse();
    UpdateGroesseEnabled();

    // 11. kind
    switch (FKalenderArt) {
    case kaUebersicht:
        RBUebersicht->setChecked(true);
        NBKalenderArt->setCurrentIndex(0);
        NBZeitraum->setCurrentIndex(0);
        break;
    case kaKlappKalender:
        RBKlappkalender->setChecked(true);
        NBKalenderArt->setCurrentIndex(1);
        NBZeitraum->setCurrentIndex(0);
        break;
    case kaHeftKalender:
        RBHeftKalender->setChecked(true);
        NBKalenderArt->setCurrentIndex(2);
        NBZeitraum->setCurrentIndex(1);
        break;
    case kaBuchKalender:
        RBBuchKalender->setChecked(true);
        NBKalenderArt->setCurrentIndex(1);
        NBZeitraum->setCurrentIndex(0);
        break;
    }
    UpdateBereichsTexte();
    UpdateKalenderArten();

    // 12. title and special page
    CBTitelSeite->setChecked(Werte.VerwTitelseite());
    CBSonderseite->setChecked(Werte.VerwSonderseite());
    PnSonderLage->setEnabled(Werte.VerwSonderseite());
    // The position of the special page is shown only for kaKlappKalender, and its panel is enabled
    // only while a special page is used.
    PnSonderLage->setVisible(FKalenderArt == kaKlappKalender);
    (Werte.SonderLage() == slAnfang ? RBSonderLageAnf : RBSonderLageEnde)->setChecked(true);
    TMyRadioButton* heft[] = {RBSonderAnfang, RBSonderMitte, RBSonderEnde};
    // HeftKalType is used as an index, so it has to lie in 0 to 2; the array order start, middle,
    // end matches the mapping in Schreiben.
    heft[Werte.HeftKalType()]->setChecked(true);

    // 13. period
    CBZeitraum->SetValue(FSeitenZeitraum);
    // Runs after CBZeitraum is set, so the start and duration pages fit the period kind before the
    // start values are loaded.
    UpdateAnfangSeite();
    IIAnfangJahr->SetValue(Werte.AnfangJahr());
    // Months are stored 1 to 12, while the combo box is indexed from 0.
    CBAnfangMonat->setCurrentIndex(Werte.AnfangMonat() - 1);
    IIAnfangWoche->SetValue(Werte.AnfangWoche());
    IIMonate->SetValue(Werte.ZeitraumMonate());
    IIWochen->SetValue(Werte.ZeitraumWochen());
    (Werte.Jahresanfang() ? RBJahresanfang : RBSonstAnfang)->setChecked(true);
    CBAnfangMonat->setEnabled(!Werte.Jahresanfang());
    IIAnfangWoche->setEnabled(!Werte.Jahresanfang());

    // 14. appointments and school holidays
    CBTerminGruppe->SetValue(Werte.TerminGruppeID());
    // A stored group that is not in the list falls back to the first group, when there is one.
    if (CBTerminGruppe->currentIndex() < 0 && CBTerminGruppe->count() > 0)
        CBTerminGruppe->setCurrentIndex(0);
    CBSchulferien->setChecked(Werte.Schulferien());
    CBBundesland->SetValue(Werte.Bundesland());
    CBBundesland->setEnabled(Werte.Schulferien());

    // 15.
    UpdateSeitenLayout();
    ShowZeitraum();
    FFuellen = false;
}

void TDlgLayoutKalender::Schreiben(TLayoutKalender& Layout, bool Neu)
{
    // For kaHeftKalender with a split other than 50, DlgHeftMitte asks first; Yes moves the border
    // to 50 and 50 before anything is written, and any other answer keeps the user's split.
    if (FKalenderArt == kaHeftKalender && IIProzHoehe1->Value() != 50 && DlgHeftMitte->Execute() == mrYes) {
        IIProzHoehe1->SetValue(50);
        IIProzHoehe2->SetValue(50);
    }
    // A new calendar is reset to defaults first, so the setters below start from default values
    // rather than from what Layout held.
    if (Neu)
        Layout.SetDefault();
    Layout.FontInfo().Update(PnFontPreview->font(), ARGBToColor(CBFontColor->GPColor()));
    // Area 1 goes back as a fraction, e.g. 60 becomes 0.6.
    Layout.SetFormat(FKalenderFormat, float(FBreite), float(FHoehe), float(IIProzHoehe1->Value()) / 100.0f);
    // A change of format applies the format's own size; a size with the
    // bleed added stays as the dialog showed it.
    if (FKalenderFormat != kfUnbekannt && (Layout.Breite() != FBreite || Layout.Hoehe() != FHoehe))
        Layout.SetSize(float(FBreite), float(FHoehe));
    Layout.SetAnschnitte(CPAnschnitte->Checked());
    Layout.SetAnschnLinks(float(IILinks->Value() * 10));
    Layout.SetAnschnRechts(float(IIRechts->Value() * 10));
    Layout.SetAnschnOben(float(IIOben->Value() * 10));
    Layout.SetAnschnUnten(float(IIUnten->Value() * 10));
    Layout.SetAddAnschnitte(CBAddAnschnitte->Checked());
    Layout.SetVerwTitelseite(CBTitelSeite->Checked());
    Layout.SetVerwSonderseite(CBSonderseite->Checked());
    Layout.SetSonderLage(RBSonderLageAnf->Checked() ? slAnfang : slEnde);
    // If neither the start nor the middle button is checked, hktEnde is written.
    Layout.SetHeftKalType(RBSonderAnfang->Checked() ? hktAnfang : RBSonderMitte->Checked() ? hktMitte : hktEnde);
    Layout.SetKalenderArt(FKalenderArt);
    Layout.SetSelDrucker(CBDrucker->Text());
    Layout.SetAvailSheetSizes(CBOnlyAvailSheetSize->Checked());
    Layout.SetSelBlattFormat(FSelBlattFormat);
    Layout.SetAktBlattFormat(FAktBlattFormat);
    Layout.SetSchnittmarken(CBSchnittmarken->Checked());
    Layout.SetSchnittmFarbe(CBSchnittMFarbe->GPColor());
    Layout.SetSeitenZeitraum(FSeitenZeitraum);
    Layout.SetAnfangJahr(uint16_t(IIAnfangJahr->Value()));
    // Combo index 0 is month 1.
    Layout.SetAnfangMonat(uint16_t(CBAnfangMonat->currentIndex() + 1));
    Layout.SetAnfangWoche(uint16_t(IIAnfangWoche->Value()));
    Layout.SetZeitraumMonate(uint16_t(IIMonate->Value()));
    Layout.SetZeitraumWochen(uint16_t(IIWochen->Value()));
    Layout.SetJahresanfang(RBJahresanfang->Checked());
    // Only the template matching the kind is stored as the selection; the other pointer is not
    // written.
    Layout.SetSelLayout(FKalenderArt == kaBuchKalender ? FLayoutSeiten : FLayoutMonate);
    // The chosen template is read back from the combo data, where FillSeitenLayouts stored it as a
    // pointer; FDelUnused carries the answer given in BtnUebernehmenClick.
    Layout.ChangeAktLayout(reinterpret_cast<TLayoutVorlage*>(CBSeitenLayout->Data()), FDelUnused);
    if (TerminGruppen)
        Layout.SetTerminGruppe(TerminGruppen->GetGruppe(int32_t(CBTerminGruppe->Data())));
    Layout.SetSchulferien(CBSchulferien->Checked());
    Layout.SetBundesland(TDE_Bundesland(CBBundesland->Value()));
    // Called after start, length and period kind are written, so it works on the new values.
    Layout.UpdateKalenderEnde();
    LayoutGeaendert = true;
}
