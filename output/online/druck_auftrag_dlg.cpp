/*
 * Runs the print order dialog. Execute checks that the print service is set up and that the
 * calendar is DIN A4 or A3, loads the current prices, then shows TDlgDruckAuftrag modally. The
 * dialog gathers customer, quantity and payment details, recomputes prices and shipping when the
 * quantity or country changes (PreiseBerechnen, ZoneBerechnen), and enables the order button
 * through AuftragPruefen. On ordering, BtnAuftragClick writes the print file into memory, uploads
 * it under a name from ServerDateiName and sends the order parameters; a refused order removes the
 * uploaded file again.
 */
#include "output/online/druck_auftrag_dlg.h"

#include "base/basics_system.h"
#include "base/hidden_texts.h"
#include "base/status.h"
#include "calendar/kalender_typen.h"
#include "calendar/layout_kalender.h"
#include "controls/app_help.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "output/online/client_stuff.h"
#include "output/online/http_upload_dlg.h"
#include "output/online/online_meldungen.h"
#include "output/online/php_stuff.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/format.h"
#include "platform/vcl/streams.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int32_t HilfeDruckAuftrag = 257;

// Parameter names of the order request.
const char* const ParamNamen[24] = {"DATUM", "AUFTRAGSNR", "KNDNR",   "ANREDE",  "TITEL",  "VNAME",
                                    "NNAME", "STRASSE",    "LAND",    "PLZ",     "ORT",    "EMAIL",
                                    "DATEINAME", "LAYOUTNAME", "KALENDER", "AUFLAGE", "SEITEN", "EPREIS",
                                    "GPREIS", "VERSAND",   "BETRAG",  "ZAHLART", "PAYPALKONTO", "ZUSATZFLD"};

// Nummer is 1-based: Name(1) gives DATUM and Name(24) gives ZUSATZFLD, and Parameter relies on
// this order.
QString Name(int Nummer) { return QString::fromLatin1(ParamNamen[Nummer - 1]); }

// The country: letters only, at most three, shown in upper case.
class TLandValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Upper-cases the input in place, so typing "de" yields "DE". Only A to Z pass, so umlauts and
    // digits are refused, while the empty text is acceptable.
    State validate(QString& Input, int&) const override
    {
        Input = Input.toUpper();
        if (Input.size() > 3)
            return Invalid;
        for (const QChar c : Input)
            if (c < u'A' || c > u'Z')
                return Invalid;
        return Acceptable;
    }
};

// Refuses the characters that have no place in a name or address.
QValidator* TextRegel(QObject* Parent)
{
    // Accepts any text without a double quote, asterisk, slash, colon, angle bracket, question
    // mark, backslash or vertical bar.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"*/:<>?\\\\|]*")), Parent);
}

// Only the four DIN A3 and A4 formats have a short name; an empty result means the print service
// does not take the format, which Execute checks before building the dialog.
QString FormatKuerzel(TKalenderFormat Format)
{
    switch (Format) {
    case kfDIN_A3_Hochformat:
    case kfDIN_A3_Querformat: return QStringLiteral("A3");
    case kfDIN_A4_Hochformat:
    case kfDIN_A4_Querformat: return QStringLiteral("A4");
    default: return QString();
    }
}

}  // namespace

// Every character outside A-Z, a-z, 0-9, underscore and hyphen becomes an underscore. For example,
// order number "K7M2P9QA" with first name "Anna Maria" and surname "Groß" gives
// "K7M2P9QA_Anna_Maria_Gro_.zkp".
QString ServerDateiName(const QString& AuftragsNr, const QString& VName, const QString& NName)
{
    const auto sicher = [](const QString& Text) {
        QString result = Text;
        for (QChar& c : result)
            if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                  c == u'-'))
                c = u'_';
        return result;
    };
    return AuftragsNr + u'_' + sicher(VName) + u'_' + sicher(NName) + QStringLiteral(".zkp");
}

QString NeueAuftragsNr()
{
    static const QString Zeichen = QStringLiteral("ABCDEFGHJKLMNOPQRSTUVXWYZ123456789");
    QString nr;
    for (int i = 0; i < 8; ++i)
        nr += Zeichen.at(static_cast<qsizetype>(QRandomGenerator::system()->bounded(Zeichen.size())));
    return nr;
}

bool GueltigeEMail(const QString& Adresse)
{
    const qsizetype at = Adresse.indexOf(u'@');
    return at >= 0 && Adresse.indexOf(u'.', at + 1) >= 0;
}

TDlgDruckAuftrag::TDlgDruckAuftrag(const TLayoutKalender& Kalender, const QString& LayoutName,
                                   TDruckDateiSchreiber DruckDatei, QWidget* Parent)
    : TForm(Parent), FKalender(Kalender), FLayoutName(LayoutName), FDruckDatei(std::move(DruckDatei))
{
    Aufbauen();
    // Pages count the months plus one each for a title page and a special page, so 12 months with
    // a title page give 13.
    FSeiten = Kalender.ZeitraumMonate() + (Kalender.HatTitelseite() ? 1 : 0) + (Kalender.HatSonderseite() ? 1 : 0);
    TxtKalender->setText(KalenderFormatNamen[static_cast<size_t>(Kalender.KalenderFormat())]);
    FFormat = FormatKuerzel(Kalender.KalenderFormat());
    if (FFormat == QLatin1String("A3"))
        IIAuflage->SetMax(75);
    else if (FFormat == QLatin1String("A4"))
        IIAuflage->SetMax(150);
    else
        IIAuflage->SetMax(INT32_MAX);
    // Execute confirms that DruckKosten is set and loads its prices before building the dialog, so
    // these are the current prices.
    const TDruckKosten& kosten = *DruckKosten();
    const bool a4 = FFormat == QLatin1String("A4");
    FKalenderPreis = a4 ? kosten.FA4_Kalender : kosten.FA3_Kalender;
    FZusSeite = a4 ? kosten.FA4_Seite : kosten.FA3_Seite;
    // The base price covers 13 pages, and each page more or less shifts the unit price by
    // FZusSeite: 14 pages add one page price, 12 pages subtract one.
    FEPreis = FKalenderPreis + (FSeiten - 13) * FZusSeite;
    TxtEPreis->setText(Betragstext(FEPreis));
    // Computes the totals and the button state once, before the first ZoneBerechnen.
    PreiseBerechnen();
    AuftragPruefen();
}

TDlgDruckAuftrag::~TDlgDruckAuftrag() = default;

void TDlgDruckAuftrag::Aufbauen()
{
    setObjectName(QStringLiteral("DlgDruckAuftrag"));
    setWindowTitle(QStringLiteral("Druckauftrag erteilen ..."));
    SetWidgetHelpContext(this, HilfeDruckAuftrag);
    auto* layout = new QVBoxLayout(this);

    LbHinweis = new QLabel(
        QStringLiteral("Der Auftrag wird ausschließlich auf Grundlage der Sonderbedingungen für Druck und Bindung "
                       "angenommen. Diese können im Internet eingesehen und als PDF-Datei geladen werden."),
        this);
    LbHinweis->setWordWrap(true);
    LbHinweis->setAlignment(Qt::AlignCenter);
    layout->addWidget(LbHinweis);
    auto* links = new QHBoxLayout;
    LbShowSGB = new QLabel(QStringLiteral("<a href=\"sgb\">Internet eingesehen</a>"), this);
    LbShowPDF = new QLabel(QStringLiteral("<a href=\"pdf\">PDF-Datei</a>"), this);
    for (QLabel* link : {LbShowSGB, LbShowPDF}) {
        link->setCursor(Qt::PointingHandCursor);
        links->addWidget(link);
    }
    links->addStretch();
    layout->addLayout(links);
    connect(LbShowSGB, &QLabel::linkActivated, this,
            [] { OpenURL(BuildHiddenText(QStringLiteral("DruckAGBSeite"))); });
    connect(LbShowPDF, &QLabel::linkActivated, this,
            [] { OpenURL(BuildHiddenText(QStringLiteral("DruckAGBPdf"))); });

    // Builds a prompt edit. Regel adds the TextRegel validator, which is used for names, street,
    // e-mail and PayPal account but not for title, country, postcode or town.
    const auto edit = [this](const QString& Prompt, bool Regel) {
        auto* e = new TPromptEdit(this);
        e->SetPrompt(Prompt);
        if (Regel)
            e->setValidator(TextRegel(e));
        return e;
    };

    auto* gbKunde = new QGroupBox(QStringLiteral("Auftraggeber:"), this);
    auto* kunde = new QGridLayout(gbKunde);
    RBFrau = new QRadioButton(QStringLiteral("Frau"), gbKunde);
    RBHerr = new QRadioButton(QStringLiteral("Herr"), gbKunde);
    // The button group makes the two salutation buttons exclusive. Neither is checked at start, so
    // AuftragPruefen keeps the order button off until one is chosen.
    auto* anrede = new QButtonGroup(this);
    anrede->addButton(RBFrau);
    anrede->addButton(RBHerr);
    EdtTitel = edit(QStringLiteral("Hier ggf. Titel eingeben"), false);
    auto* zeile0 = new QHBoxLayout;
    zeile0->addWidget(RBFrau);
    zeile0->addWidget(RBHerr);
    zeile0->addWidget(EdtTitel);
    kunde->addLayout(zeile0, 0, 1);
    EdtVName = edit(QStringLiteral("Geben Sie hier Ihren Vornamen ein"), true);
    EdtNName = edit(QStringLiteral("Geben Sie hier Ihren Nach-/Familiennamen ein"), true);
    EdtStrasse = edit(QStringLiteral("Geben Sie hier Ihre Straße und Hausnummer ein"), true);
    EdtEMail = edit(QStringLiteral("Geben Sie hier Ihre E-Mail-Adresse ein"), true);
    kunde->addWidget(new QLabel(QStringLiteral("Vorname:"), gbKunde), 1, 0);
    kunde->addWidget(EdtVName, 1, 1);
    kunde->addWidget(new QLabel(QStringLiteral("Nachname:"), gbKunde), 2, 0);
    kunde->addWidget(EdtNName, 2, 1);
    kunde->addWidget(new QLabel(QStringLiteral("Straße:"), gbKunde), 3, 0);
    kunde->addWidget(EdtStrasse, 3, 1);
    EdtLand = edit(QStringLiteral("Land"), false);
    EdtLand->setMaxLength(3);
    EdtLand->setValidator(new TLandValidator(EdtLand));
    // Preset country; ZoneBerechnen turns it into the shipping zone once the dialog is shown.
    EdtLand->setText(QStringLiteral("D"));
    EdtLand->setMaximumWidth(50);
    EdtPLZ = edit(QStringLiteral("PLZ"), false);
    EdtPLZ->setMaxLength(5);
    EdtPLZ->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), EdtPLZ));
    EdtPLZ->setMaximumWidth(70);
    EdtOrt = edit(QStringLiteral("Geben Sie hier Ihren Ort ein"), false);
    auto* ort = new QHBoxLayout;
    ort->addWidget(EdtLand);
    ort->addWidget(new QLabel(QStringLiteral("-"), gbKunde));
    ort->addWidget(EdtPLZ);
    ort->addWidget(EdtOrt);
    kunde->addWidget(new QLabel(QStringLiteral("Land-PLZ Ort:"), gbKunde), 4, 0);
    kunde->addLayout(ort, 4, 1);
    kunde->addWidget(new QLabel(QStringLiteral("E-Mail:"), gbKunde), 5, 0);
    kunde->addWidget(EdtEMail, 5, 1);
    layout->addWidget(gbKunde);

    auto* gbKosten = new QGroupBox(QStringLiteral("Auftrag und Kosten:"), this);
    auto* kosten = new QGridLayout(gbKosten);
    TxtKalender = new QLabel(gbKosten);
    IIAuflage = new TIntInput(gbKosten);
    IIAuflage->SetMin(1);
    IIAuflage->SetValue(1);
    TxtEPreis = new QLabel(gbKosten);
    TxtGPreis = new QLabel(gbKosten);
    TxtVKosten = new QLabel(gbKosten);
    TxtBetrag = new QLabel(gbKosten);
    const std::pair<const char*, QWidget*> kostenZeilen[] = {
        {"Kalender:", TxtKalender},       {"Auflage:", IIAuflage}, {"E-Preis:", TxtEPreis},
        {"Gesamt:", TxtGPreis},           {"Versandkosten:", TxtVKosten},
        {"Gesamtbetrag (inkl. MWSt):", TxtBetrag}};
    int row = 0;
    for (const auto& [caption, control] : kostenZeilen) {
        kosten->addWidget(new QLabel(QString::fromUtf8(caption), gbKosten), row, 0);
        kosten->addWidget(control, row++, 1);
    }
    layout->addWidget(gbKosten);

    auto* gbZahlung = new QGroupBox(QStringLiteral("Zahlungsart:"), this);
    auto* zahlung = new QVBoxLayout(gbZahlung);
    RBUeberwBank = new QRadioButton(QStringLiteral("Überweisung auf Bank-Konto"), gbZahlung);
    RBUeberwPayPal = new QRadioButton(QStringLiteral("Überweisung auf PayPal-Konto"), gbZahlung);
    RBAnfordern = new QRadioButton(QStringLiteral("Betrag über Ihr PayPal angefordert"), gbZahlung);
    // Bank transfer is the default. The three payment buttons share gbZahlung as parent, so Qt's
    // auto-exclusivity keeps exactly one of them checked.
    RBUeberwBank->setChecked(true);
    PnAnforndern = new QWidget(gbZahlung);
    auto* paypal = new QHBoxLayout(PnAnforndern);
    paypal->setContentsMargins(20, 0, 0, 0);
    paypal->addWidget(new QLabel(QStringLiteral("Ihr PayPal-Konto:"), PnAnforndern));
    EdtPayPalKonto = edit(QString(), true);
    // Reparented into PnAnforndern, so disabling the panel also disables the account field
    // whenever a PayPal request is not chosen.
    EdtPayPalKonto->setParent(PnAnforndern);
    paypal->addWidget(EdtPayPalKonto);
    PnAnforndern->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{RBUeberwBank, RBUeberwPayPal, RBAnfordern, PnAnforndern})
        zahlung->addWidget(w);
    zahlung->addWidget(new QLabel(QStringLiteral("(Die notwendigen Kontodaten erhalten Sie mit der Bestätigungsmail.)"),
                                  gbZahlung));
    // Two fixed lines: a wrapped label gets too little height in the group.
    zahlung->addWidget(new QLabel(QStringLiteral("Der Druckauftrag gilt erst nach Gutschrift des Gesamtbetrages bzw. der\n"
                                                 "Zahlungsbestätigung durch PayPal als angenommen."),
                                  gbZahlung));
    layout->addWidget(gbZahlung);

    CBSGBOK = new QCheckBox(
        QStringLiteral("Die Sonderbedingungen für Druck und Bindung habe ich zur Kenntnis genommen."), this);
    layout->addWidget(CBSGBOK);

    auto* knoepfe = new QHBoxLayout;
    BtnAuftrag = new TButton(this);
    BtnAuftrag->setText(QStringLiteral("Auftrag erteilen"));
    BtnAuftrag->setEnabled(false);
    BtnAbbrechen = new TButton(this);
    BtnAbbrechen->setText(QStringLiteral("Vorgang abbrechen"));
    BtnAbbrechen->SetModalResult(mrCancel);
    BtnAbbrechen->SetCancel(true);
    BtnHilfe = new TButton(this);
    BtnHilfe->setText(QStringLiteral("Hilfe"));
    knoepfe->addStretch();
    for (TButton* b : {BtnAuftrag, BtnAbbrechen, BtnHilfe})
        knoepfe->addWidget(b);
    layout->addLayout(knoepfe);

    // Events.
    for (QRadioButton* rb : {RBFrau, RBHerr, RBUeberwBank, RBUeberwPayPal, RBAnfordern})
        connect(rb, &QRadioButton::toggled, this, [this] {
            // Every radio toggle, whether salutation or payment, re-evaluates the PayPal panel and
            // the order button.
            PnAnforndern->setEnabled(RBAnfordern->isChecked());
            AuftragPruefen();
        });
    connect(CBSGBOK, &QCheckBox::toggled, this, [this] { AuftragPruefen(); });
    // These edits re-check on each keystroke. Title and e-mail are not among them: the title is
    // optional and the e-mail address is only checked when ordering.
    for (TPromptEdit* e : {EdtVName, EdtNName, EdtStrasse, EdtPLZ, EdtOrt})
        connect(e, &QLineEdit::textChanged, this, [this] { AuftragPruefen(); });
    // The PayPal account and the country are checked only when their field loses focus.
    EdtPayPalKonto->OnExit = [this](TObject*) { AuftragPruefen(); };
    EdtLand->OnExit = [this](TObject*) {
        // Leaving the country field for the cancel button skips the zone check, so cancelling does
        // not first raise the country warning.
        if (QApplication::focusWidget() != BtnAbbrechen)
            ZoneBerechnen();
    };
    IIAuflage->OnChangeValue = [this](TObject*) { PreiseBerechnen(); };
    BtnAuftrag->OnClick = [this](TObject*) { BtnAuftragClick(); };
    BtnHilfe->OnClick = [](TObject*) { HelpContext(HilfeDruckAuftrag); };

    // Messages.
    MsgLand = NeueOnlineMeldung(
        this, QStringLiteral("Hinweis:"), mtWarning,
        {QStringLiteral("Die Lieferung der gedruckten Kalender kann nur innerhalb von"),
         QStringLiteral("Deutschland oder dem europäischen Ausland erfolgen."), QString(),
         QStringLiteral("Das angegebene Land (\"%s\") kann keinem"), QStringLiteral("europäischen Land zugeordnet werden.")});
    MsgEMail = NeueOnlineMeldung(
        this, QStringLiteral("Fehlende E-Mail-Adresse!"), mtWarning,
        {QStringLiteral("Der Druckauftrag kann nur abgewickelt werden, wenn Sie eine gültige"),
         QStringLiteral("E-Mail-Adresse angeben. An diese Adresse wird die Auftragsbestätigung"),
         QStringLiteral("mit den notwendigen Kontodaten gesendet."), QString(),
         QStringLiteral("Bitte geben Sie eine gültige E-Mail-Adresse an!")});
    DlgAuftrag = NeueOnlineMeldung(
        this, QStringLiteral("Auftrag erteilen ..."), mtConfirmation,
        {QStringLiteral("Mit \"Vorgang fortsetzen\" erteilen Sie den Druckauftrag."), QString(),
         QStringLiteral("Zuerst wird das Layout als Druckdatei an den Server des Druckservice gesendet."),
         QStringLiteral("Das kann je nach Verbindung Minuten bis Stunden dauern und kann jederzeit"),
         QStringLiteral("abgebrochen werden. Nach erfolgreicher Übertragung werden die eingegebenen"),
         QStringLiteral("Daten an den Druckservice gesendet."), QString(),
         QStringLiteral("Die Bestätigungsmail geht an: %s")});
    DlgAuftrag->AddButton(QStringLiteral("Vorgang fortsetzen"), false, -1, -1);
    DlgAuftrag->AddButton(QStringLiteral("Vorgang abbrechen"), false, -1, -1);
    DlgAuftrag->SetBtnSystem(0);
    MsgAuftragFehler = NeueOnlineMeldung(
        this, QStringLiteral("Fehler beim Auftrag!"), mtError,
        {QStringLiteral("Der Druckauftrag konnte nicht an den Druckservice gesendet werden."), QString(),
         QStringLiteral("Versuchen Sie es später erneut.")});
    MsgErteilt = NeueOnlineMeldung(this, QStringLiteral("Auftrag erteilen ..."), mtInformation, {});
}

QString TDlgDruckAuftrag::Betragstext(double Wert) const { return Format(QStringLiteral("%.02f €"), {Wert}); }

void TDlgDruckAuftrag::showEvent(QShowEvent* Event)
{
    TForm::showEvent(Event);
    // Deferred to the event loop, so the zone calculation and a possible country warning come
    // after the dialog has appeared.
    QTimer::singleShot(0, this, [this] { ZoneBerechnen(); });
}

void TDlgDruckAuftrag::ZoneBerechnen()
{
    // A country GetVersandZone cannot place gives vzSonstiges: shipping stays unset, the order
    // button goes off, and MsgLand shows the trimmed country in its %s before focus returns to the
    // field.
    FVersandZone = GetVersandZone(EdtLand->text().trimmed());
    PreiseBerechnen();
    AuftragPruefen();
    if (FVersandZone == vzSonstiges) {
        OnlineMeldung(*MsgLand, {EdtLand->text().trimmed()});
        EdtLand->setFocus();
    }
}

void TDlgDruckAuftrag::PreiseBerechnen()
{
    // FAuflage and FAnzahl hold the same quantity; FAuflage feeds the weight class and the order
    // parameters, FAnzahl the total price.
    FAuflage = FAnzahl = IIAuflage->Value();
    const TDruckKosten& kosten = *DruckKosten();
    const bool a4 = FFormat == QLatin1String("A4");
    // -1 marks shipping as unknown. It stays so for vzSonstiges and for weight classes beyond the
    // tables (5 or more inland, 7 or more abroad).
    FVersand = -1;
    if (FVersandZone == vzInland) {
        const int32_t klasse = GetGewichtsklasseInland(FFormat, FSeiten, FAuflage);
        if (klasse < 5)
            FVersand = (a4 ? kosten.FA4_VersandI : kosten.FA3_VersandI)[klasse];
    } else if (FVersandZone == vzZone1 || FVersandZone == vzZone2) {
        const int32_t klasse = GetGewichtsklasseAusland(FFormat, FSeiten, FAuflage);
        if (klasse < 7)
            FVersand = (a4 ? kosten.FA4_VersandA : kosten.FA3_VersandA)[2 * klasse + FVersandZone - 2];
    }
    FGPreis = FAnzahl * FEPreis;
    TxtGPreis->setText(Betragstext(FGPreis));
    // Without shipping, the goods total is still shown, but the shipping and grand total texts
    // stay empty and FBetrag holds the goods total alone.
    if (FVersand < 0) {
        FBetrag = FGPreis;
        TxtVKosten->clear();
        TxtBetrag->clear();
    } else {
        FBetrag = FGPreis + FVersand;
        TxtVKosten->setText(Betragstext(FVersand));
        TxtBetrag->setText(Betragstext(FBetrag));
    }
}

void TDlgDruckAuftrag::AuftragPruefen()
{
    const auto gefuellt = [](const TPromptEdit* Edit) { return !Edit->text().trimmed().isEmpty(); };
    // Requires accepted conditions, a salutation, a known zone with shipping, a filled name,
    // street, postcode and town, and, for a PayPal request, an account with an @ and a later dot.
    // The e-mail field is checked in BtnAuftragClick instead.
    BtnAuftrag->setEnabled(CBSGBOK->isChecked() && (RBFrau->isChecked() || RBHerr->isChecked()) &&
                           FVersandZone != vzSonstiges && FVersand >= 0 && gefuellt(EdtVName) &&
                           gefuellt(EdtNName) && gefuellt(EdtStrasse) && gefuellt(EdtPLZ) && gefuellt(EdtOrt) &&
                           (!RBAnfordern->isChecked() || GueltigeEMail(EdtPayPalKonto->text().trimmed())));
}

// These codes are sent as ZAHLART; bank transfer is the fallback when neither PayPal option is
// checked.
QString TDlgDruckAuftrag::Zahlungsart() const
{
    if (RBUeberwPayPal->isChecked())
        return QStringLiteral("ÜP");
    if (RBAnfordern->isChecked())
        return QStringLiteral("PP");
    return QStringLiteral("VK");
}

QString TDlgDruckAuftrag::Parameter(const QString& ServerDatei) const
{
    // Builds the order text in the order of ParamNamen, with today's date. The customer fields
    // come from the copies BtnAuftragClick takes, so this must run after those copies are made.
    QString p = PhpAddParam(QString(), Name(1), DateToStr(Date()));
    p = PhpAddParam(p, Name(2), FAuftragsNr);
    // FKndNr goes as an integer; QString::toInt yields 0 for empty or non-numeric text.
    p = PhpAddIntParam(p, Name(3), FKndNr.toInt());
    p = PhpAddParam(p, Name(4), FAnrede);
    p = PhpAddParam(p, Name(5), FTitel);
    p = PhpAddParam(p, Name(6), FVName);
    p = PhpAddParam(p, Name(7), FNName);
    p = PhpAddParam(p, Name(8), FStrasse);
    p = PhpAddParam(p, Name(9), FLand);
    p = PhpAddParam(p, Name(10), FPLZ);
    p = PhpAddParam(p, Name(11), FOrt);
    p = PhpAddParam(p, Name(12), FEMail);
    p = PhpAddParam(p, Name(13), ServerDatei);
    p = PhpAddParam(p, Name(14), FLayoutName);
    p = PhpAddParam(p, Name(15), TxtKalender->text());
    p = PhpAddIntParam(p, Name(16), FAuflage);
    p = PhpAddIntParam(p, Name(17), FSeiten);
    p = PhpAddFloatParam(p, Name(18), static_cast<float>(FEPreis), true);
    p = PhpAddFloatParam(p, Name(19), static_cast<float>(FGPreis), true);
    p = PhpAddFloatParam(p, Name(20), static_cast<float>(FVersand), true);
    p = PhpAddFloatParam(p, Name(21), static_cast<float>(FBetrag), true);
    p = PhpAddParam(p, Name(22), Zahlungsart());
    // The PayPal account is sent only for a PayPal request; otherwise the parameter is empty.
    p = PhpAddParam(p, Name(23), RBAnfordern->isChecked() ? EdtPayPalKonto->text().trimmed() : QString());
    return PhpAddParam(p, Name(24), QStringLiteral("-"));
}

void TDlgDruckAuftrag::BtnAuftragClick()
{
    // For a PayPal request, the account doubles as the confirmation address and was already
    // checked by AuftragPruefen; otherwise the e-mail field must pass GueltigeEMail.
    if (RBAnfordern->isChecked()) {
        FEMail = EdtPayPalKonto->text().trimmed();
    } else {
        FEMail = EdtEMail->text().trimmed();
        if (!GueltigeEMail(FEMail)) {
            OnlineMeldung(*MsgEMail);
            EdtEMail->setFocus();
            return;
        }
    }
    // Only answer 1 from the confirmation goes on; the address fills the message's %s.
    if (OnlineMeldung(*DlgAuftrag, {FEMail}) != 1)
        return;
    FAnrede = RBFrau->isChecked() ? QStringLiteral("F") : QStringLiteral("H");
    FTitel = EdtTitel->text().trimmed();
    FVName = EdtVName->text().trimmed();
    FNName = EdtNName->text().trimmed();
    FStrasse = EdtStrasse->text().trimmed();
    FLand = EdtLand->text().trimmed();
    FPLZ = EdtPLZ->text().trimmed();
    FOrt = EdtOrt->text().trimmed();
    // Each attempt gets a fresh order number, so a retry after a failed upload uses a new server
    // file name.
    FAuftragsNr = NeueAuftragsNr();
    const QString serverDatei = ServerDateiName(FAuftragsNr, FVName, FNName);

    TMemoryStream druckDatei;
    if (FrmStatus)
        FrmStatus->ShowStatus(QStringLiteral("Druckdatei erzeugen ..."), true);
    try {
        // The print file is built in memory before any upload. If writing it throws, the status
        // window is hidden and the exception passes on to the caller.
        FDruckDatei(druckDatei);
    } catch (...) {
        if (FrmStatus)
            FrmStatus->Hide();
        throw;
    }
    if (FrmStatus)
        FrmStatus->Hide();
    // A false result from the upload returns with the dialog still open, so the user can try
    // again.
    if (!TDlgHTTPUpload::Hochladen(druckDatei, serverDatei, this))
        return;
    order::THTTPClient& client = *DruckClient();
    // If the order is refused after the upload, the uploaded file is deleted, so no print file
    // stays on the server without an order.
    if (!client.SendBestellung(Parameter(serverDatei))) {
        client.DeleteUploadFile(serverDatei);
        OnlineMeldung(*MsgAuftragFehler);
        return;
    }
    // Info is rebuilt from scratch with the current address and amount.
    MsgErteilt->Info.Clear();
    for (const QString& zeile :
         {QStringLiteral("Der Upload der Druckdatei wurde erfolgreich beendet."), QString(),
          QStringLiteral("Sie werden in Kürze eine Bestätigungsmail an die folgende Adresse erhalten:"), FEMail,
          QString()})
        MsgErteilt->Info.Add(zeile);
    // Payment lines appear only for a positive total; a zero amount reports prompt execution
    // instead.
    if (FBetrag > 0) {
        MsgErteilt->Info.Add(QStringLiteral("In dieser Mail stehen auch die notwendigen Informationen zur Zahlung."));
        MsgErteilt->Info.Add(QStringLiteral("Der Druckauftrag wird erst nach Eingang der Zahlung ausgeführt."));
    } else {
        MsgErteilt->Info.Add(QStringLiteral("Der Druckauftrag wird in Kürze ausgeführt."));
    }
    MsgErteilt->Info.Add(QString());
    MsgErteilt->Info.Add(QStringLiteral("Vielen Dank für Ihren Auftrag."));
    for (const char* key : {"DruckServiceName", "DruckServiceStrasse", "DruckServiceOrt"})
        MsgErteilt->Info.Add(BuildHiddenText(QString::fromLatin1(key)));
    OnlineMeldung(*MsgErteilt);
    // mrOk ends the modal dialog after a completed order.
    SetModalResult(mrOk);
}

void TDlgDruckAuftrag::Execute(const TLayoutKalender& Kalender, const QString& LayoutName,
                               TDruckDateiSchreiber DruckDatei, QWidget* Parent)
{
    // The dialog needs the service addresses, the price object and the client from
    // InitClientStuff; if any is missing, the no-server message is shown.
    if (!DruckServiceEingerichtet() || !DruckKosten() || !DruckClient()) {
        MsgKeinServer(Parent);
        return;
    }
    if (FormatKuerzel(Kalender.KalenderFormat()).isEmpty()) {
        const auto meldung =
            NeueOnlineMeldung(Parent, QStringLiteral("Hinweis:"), mtInformation,
                              {QStringLiteral("Druckaufträge können nur für Kalender in den Formaten"),
                               QStringLiteral("DIN A4 und DIN A3 erteilt werden.")});
        OnlineMeldung(*meldung);
        return;
    }
    if (FrmStatus)
        FrmStatus->ShowStatus(QStringLiteral("Die aktuellen Preise werden aus dem Internet geladen. Bitte warten ..."),
                              true);
    // Prices are fetched before the dialog exists, because its constructor computes the unit price
    // from them; if loading fails, no dialog is shown.
    const bool geladen = DruckKosten()->Laden();
    if (FrmStatus)
        FrmStatus->Hide();
    if (!geladen) {
        const auto meldung = NeueOnlineMeldung(
            Parent, QStringLiteral("Keine Internet-Verbindung ..."), mtWarning,
            {QStringLiteral("Die aktuellen Preise des Druckservice konnten nicht geladen werden."),
             QStringLiteral("Prüfen Sie bitte Ihre Internet-Verbindung.")});
        OnlineMeldung(*meldung);
        return;
    }
    TDlgDruckAuftrag dialog(Kalender, LayoutName, std::move(DruckDatei), Parent);
    dialog.ShowModal();
}
