/*
 * Handles the format, size, kind, areas and font parts of the calendar layout dialog. The stored
 * size FBreite/FHoehe is in tenths of a millimetre, while the inputs show whole millimetres. Each
 * handler that refills a list or sets an input raises FFuellen, so that the change handlers ignore
 * those programmatic changes. A change of format or kind runs a fixed chain: the bleed option,
 * then the size, then the kinds or lists, then the paper check, then the area texts. The event
 * filter undoes a size preview when the format list closes.
 */
#include "dialogs/calendar/dlg_layout_kalender.h"

#include "base/environment.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/font_name_box.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_font_info.h"
#include "platform/gdiplus/gp_font.h"
#include "text/font_info.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>

#include <cmath>

namespace {

// The test relies on the DIN formats lying together in the enum, from A1 portrait to A6 landscape.
bool IstDIN(TKalenderFormat Format) { return Format >= kfDIN_A1_Hochformat && Format <= kfDIN_A6_Querformat; }

// The picture of the area-border button for pages split by width or by height.
constexpr int BildBreiteTeilen = 335;
constexpr int BildHoeheTeilen = 334;

}  // namespace

// --- calendar format and size

void TDlgLayoutKalender::FillKalenderFormate()
{
    // Booklet and book calendars are offered only the DIN formats and the special format kfSonder.
    const bool nurDIN = FKalenderArt == kaHeftKalender || FKalenderArt == kaBuchKalender;
    // The guard is restored rather than cleared, so a nested call does not end an outer fill's
    // guard early.
    const bool vorher = FFuellen;
    FFuellen = true;
    CBKalenderFormat->clear();
    // Each enum value from kfUnbekannt to kfSonder is also the index of its name in
    // KalenderFormatNamen.
    for (int f = kfUnbekannt; f <= kfSonder; ++f) {
        const auto format = TKalenderFormat(f);
        if (!nurDIN || IstDIN(format) || format == kfSonder)
            CBKalenderFormat->Items().AddObject(KalenderFormatNamen[size_t(f)], f);
    }
    CBKalenderFormat->SetValue(FKalenderFormat);
    FFuellen = vorher;
}

void TDlgLayoutKalender::SetFormatGroesse(TKalenderFormat Format, bool Uebernehmen)
{
    // With no format, the inputs are blanked and the stored size is kept.
    if (Format == kfUnbekannt) {
        const bool vorher = FFuellen;
        FFuellen = true;
        IIBreite->SetText(QString());
        IIHoehe->SetText(QString());
        FFuellen = vorher;
    } else if (Format == kfSonder) {
        // The special format keeps its own size; integer division drops the tenths, so 2105 shows
        // as 210 mm.
        SetGroesse(FBreite / 10, FHoehe / 10, Uebernehmen);
    } else {
        const TKalenderGroesse groesse = KalenderFormatGroesse(Format);
        SetGroesse(groesse.Breite / 10, groesse.Hoehe / 10, Uebernehmen);
    }
}

void TDlgLayoutKalender::SetGroesse(int32_t Breite, int32_t Hoehe, bool Uebernehmen)
{
    // With bleed added, the shown and stored size include it: 210 + 3 + 3 shows as 216 and is
    // stored as 2160.
    if (AddAnschnitteAktiv()) {
        Breite += IILinks->Value() + IIRechts->Value();
        Hoehe += IIOben->Value() + IIUnten->Value();
    }
    const bool vorher = FFuellen;
    FFuellen = true;
    IIBreite->SetValue(Breite);
    IIHoehe->SetValue(Hoehe);
    FFuellen = vorher;
    // A preview passes false here, so the stored size survives it.
    if (Uebernehmen) {
        FBreite = Breite * 10;
        FHoehe = Hoehe * 10;
    }
}

void TDlgLayoutKalender::CBKalenderFormatChange()
{
    if (FFuellen)
        return;
    FKalenderFormat = TKalenderFormat(CBKalenderFormat->Value());
    // The add-bleed state must be known before SetFormatGroesse adds bleed, and the paper check
    // needs the new size.
    UpdateAddAnschnitte();
    SetFormatGroesse(FKalenderFormat);
    UpdateKalenderArten();
    UpdateBtnUebernehmen();
    UpdateGroesseEnabled();
    PruefePapierformat();
    ShowBereichsMasse();
}

void TDlgLayoutKalender::UpdateGroesseEnabled()
{
    IIBreite->setEnabled(FKalenderFormat == kfSonder);
    IIHoehe->setEnabled(FKalenderFormat == kfSonder);
}

void TDlgLayoutKalender::UpdateAddAnschnitte()
{
    // The option exists only while bleed is on and the format lies in the range A1 to A4.
    CBAddAnschnitte->setVisible(CPAnschnitte->Checked() && FKalenderFormat >= kfDIN_A1_Hochformat &&
                                FKalenderFormat <= kfDIN_A4_Querformat);
}

bool TDlgLayoutKalender::AddAnschnitteAktiv() const
{
    // isHidden is true only for an explicit hide, so this still works before the dialog itself is
    // shown.
    return !CBAddAnschnitte->isHidden() && CBAddAnschnitte->Checked();
}

void TDlgLayoutKalender::AnschnitteGeaendert()
{
    UpdateAddAnschnitte();
    SetFormatGroesse(FKalenderFormat);
    PruefePapierformat();
    ShowBereichsMasse();
}

bool TDlgLayoutKalender::eventFilter(QObject* Watched, QEvent* Event)
{
    // The list closed without a choice: the chosen format's size again.
    if (Event->type() == QEvent::Hide && Watched == CBKalenderFormat->view()->window())
        SetFormatGroesse(FKalenderFormat, false);
    return TForm::eventFilter(Watched, Event);
}

// --- calendar kind

void TDlgLayoutKalender::UpdateKalenderArten()
{
    const bool din = IstDIN(FKalenderFormat) || FKalenderFormat == kfSonder;
    RBBuchKalender->setEnabled(din);
    // The booklet kind also needs FAuchMonate.
    RBHeftKalender->setEnabled(din && FAuchMonate);
}

void TDlgLayoutKalender::KalenderArtGewaehlt(TKalenderArt Art)
{
    if (FFuellen)
        return;
    // The template list is refilled only when the kind switches into or out of book calendar.
    const bool buchWechsel = (Art == kaBuchKalender) != (FKalenderArt == kaBuchKalender);
    FKalenderArt = Art;
    // Overview uses page 0, booklet page 2, and wall and book calendars share page 1.
    NBKalenderArt->setCurrentIndex(Art == kaUebersicht ? 0 : Art == kaHeftKalender ? 2 : 1);
    NBZeitraum->setCurrentIndex(Art == kaHeftKalender ? 1 : 0);
    PnSonderLage->setVisible(Art == kaKlappKalender);
    if (buchWechsel)
        FillSeitenLayouts();
    // Booklet calendars use their own period page, so the period list is refilled only for the
    // other kinds.
    if (Art != kaHeftKalender)
        FillZeitraeume();
    // The kind decides the DIN filter, so the format list is refilled after every change of kind.
    FillKalenderFormate();
    UpdateBereichsTexte();
    UpdateSeitenLayout();
    // A booklet or book calendar needs a whole sheet per page; the check
    // follows the kind.
    PruefePapierformat();
}

// --- areas

void TDlgLayoutKalender::UpdateBereichsTexte()
{
    // Book calendars split the page by width, all others by height.
    const bool buch = FKalenderArt == kaBuchKalender;
    LblHoehe1->setText(buch ? QStringLiteral("Breite Bereich 1:") : QStringLiteral("Höhe Bereich 1:"));
    LblHoehe2->setText(buch ? QStringLiteral("Breite Bereich 2:") : QStringLiteral("Höhe Bereich 2:"));
    LblHoehe1->adjustSize();
    LblHoehe2->adjustSize();
    BtnSeitenMitte->SetEnabledIndex(buch ? BildBreiteTeilen : BildHoeheTeilen);
    ShowBereichsMasse();
}

void TDlgLayoutKalender::ShowBereichsMasse()
{
    const bool buch = FKalenderArt == kaBuchKalender;
    // The base is in tenths of a millimetre, and the bleed on that axis is taken off whenever
    // bleed is on; 2970 less 3 + 3 mm gives 2910, and a 40 percent share shows as 116.4 mm.
    double basis = buch ? FBreite : FHoehe;
    if (CPAnschnitte->Checked())
        basis -= 10.0 * (buch ? IILinks->Value() + IIRechts->Value() : IIOben->Value() + IIUnten->Value());
    const QLocale locale;
    const auto text = [&](int32_t Anteil) {
        return locale.toString(basis * Anteil / 1000.0, 'f', 1) + QStringLiteral(" mm");
    };
    TxtHoehe1->SetCaption(text(IIProzHoehe1->Value()));
    TxtHoehe2->SetCaption(text(IIProzHoehe2->Value()));
}

// --- font

void TDlgLayoutKalender::CBFontNameChange()
{
    // The style is remembered before the refill, and is regular when none is selected.
    const int32_t alt = CBFontStyle->currentIndex() >= 0 ? CBFontStyle->currentData().toInt() : FontStyleRegular;
    const bool vorher = FFuellen;
    FFuellen = true;
    FillFontStyles(CBFontName->Text(), *CBFontStyle);
    FFuellen = vorher;
    SelectFontStyle(alt);
    UpdatePreviewFont();
}

void TDlgLayoutKalender::SelectFontStyle(int32_t Stil)
{
    const int index = CBFontStyle->findData(Stil);
    // If the new font lacks that style, the first entry is chosen.
    CBFontStyle->setCurrentIndex(index >= 0 ? index : 0);
}

void TDlgLayoutKalender::UpdatePreviewFont()
{
    QFont font = PnFontPreview->font();
    font.setFamily(CBFontName->Text());
    const int32_t stil = CBFontStyle->currentData().toInt();
    font.setBold((stil & FontStyleBold) != 0);
    font.setItalic((stil & FontStyleItalic) != 0);
    // The preview rounds the size to whole points, with a minimum of 1.
    font.setPointSize(std::max(1, int(std::lround(FIFontSize->Value()))));
    PnFontPreview->setFont(font);
    QPalette palette = PnFontPreview->palette();
    palette.setColor(PnFontPreview->foregroundRole(), QColor::fromRgba(CBFontColor->GPColor()));
    PnFontPreview->setPalette(palette);
    SetContrastColor(*PnFontPreview);
}

void TDlgLayoutKalender::BtnSchriftClick()
{
    TFontInfo schrift;
    // The font dialog starts from the preview's current font and colour.
    schrift.Update(PnFontPreview->font(), ARGBToColor(CBFontColor->GPColor()));
    if (!TDlgSchriften::Execute(QStringLiteral("Generelle Kalenderschrift auswählen:"), schrift, QString()))
        return;
    SelectFontName(*CBFontName, schrift.Name());
    // The styles of the new font must be loaded before the chosen style can be selected.
    CBFontNameChange();
    SelectFontStyle((schrift.Bold() ? FontStyleBold : 0) | (schrift.Italic() ? FontStyleItalic : 0));
    FIFontSize->SetValue(schrift.Size());
    CBFontColor->SetGPColor(schrift.Color());
    UpdatePreviewFont();
}
