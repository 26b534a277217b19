/*
 * Builds the form for the whole calendar's layout from nine group boxes placed by coordinates,
 * each filled by its own Baue function, plus three buttons. The form gets a fixed size and is
 * scaled last by ScaleFrameToDPI. The handlers write into dialog state (FBreite, FHoehe,
 * FSelBlattFormat, FSeitenZeitraum, FLayoutSeiten, FLayoutMonate) and call the recomputing methods
 * ShowBereichsMasse, SetFormatGroesse, PruefePapierformat and ZeitraumGeaendert. Many handlers
 * return at once while FFuellen is set, so loading values does not start these chains; the two
 * height shares use FFuellen themselves to stay at 100 without re-entering. Two confirmation
 * dialogs are prepared in advance: one about the area heights of a booklet calendar, the other
 * about objects on pages that are no longer there.
 */
#include "dialogs/calendar/dlg_layout_kalender.h"

#include "dialogs/common/range_message.h"

#include "base/basics_forms.h"
#include "calendar_data/staaten.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/font_name_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Unscaled client size; BaueKnoepfe places the buttons from these values.
constexpr int ClientWidth = 860;
constexpr int ClientHeight = 640;

// The help topics of the form and of its groups.
constexpr int32_t HilfeFormular = 2510;
constexpr int32_t HilfeBereiche = 2511;
constexpr int32_t HilfeAnschnitte = 2512;
constexpr int32_t HilfeDruck = 2513;
constexpr int32_t HilfeArt = 2514;
constexpr int32_t HilfeFormat = 2515;
constexpr int32_t HilfeVarianten = 2516;
constexpr int32_t HilfeSchrift = 2517;
constexpr int32_t HilfeTermine = 2518;
constexpr int32_t HilfeZeitraum = 2519;

// The help topic is set on the box itself; the caption and geometry are used as given.
QGroupBox* Gruppe(QWidget* Parent, const QString& Caption, const QRect& Geometry, int32_t Hilfe)
{
    auto* box = new QGroupBox(Caption, Parent);
    box->setGeometry(Geometry);
    SetWidgetHelpContext(box, Hilfe);
    return box;
}

// Builds an integer input limited to Min..Max; a value out of range goes to RangeErrorHandler with
// the shared message dialog Meldung.
TIntInput* ZahlEingabe(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max, TExtDialog* Meldung)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Geometry);
    input->SetMin(Min);
    input->SetMax(Max);
    input->OnRangeError = RangeErrorHandler(Meldung);
    return input;
}

// A drop-down list with no free text entry.
TDataComboBox* Liste(QWidget* Parent, const QRect& Geometry)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Geometry);
    return box;
}

// A stack holding Seiten empty pages. Callers fill each page by index through widget(i), and the
// current index decides which page shows.
QStackedWidget* Notizbuch(QWidget* Parent, const QRect& Geometry, int Seiten)
{
    auto* stapel = new QStackedWidget(Parent);
    stapel->setGeometry(Geometry);
    for (int i = 0; i < Seiten; ++i)
        stapel->addWidget(new QWidget(stapel));
    return stapel;
}

// A confirmation dialog centred on the active window, with one info line per string; an empty
// string gives a blank line. The caller owns it.
std::unique_ptr<TExtDialog> Frage(QWidget* Owner, const QString& Titel, const QStringList& Zeilen)
{
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->DialogType = mtConfirmation;
    dialog->Title = Titel;
    dialog->Position = poActiveCenter;
    for (const QString& zeile : Zeilen)
        dialog->Info.Add(zeile);
    return dialog;
}

}  // namespace

TDlgLayoutKalender::TDlgLayoutKalender(QWidget* Parent) : TForm(Parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Layout des kompletten Kalenders:"));
    // The font is set before any child exists, so every control built below inherits Tahoma at 13
    // px unless it sets its own.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    SetWidgetHelpContext(this, HilfeFormular);
    // Created before the Baue functions, since each ZahlEingabe takes its pointer.
    MsgRangeError = CreateMsgRangeError(this);
    DlgHeftMitte = Frage(this, QStringLiteral("Bereichshöhen bei einem Heftkalender"),
                         {QStringLiteral("Bei einem Heftkalender empfiehlt sich, die Höhen"),
                          QStringLiteral("der Bereiche 1 und 2 auf jeweils 50% zu setzen."), QString(),
                          QStringLiteral("Soll dies nun durchgeführt werden?")});
    DlgHeftMitte->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgWeinigerSeiten = Frage(this, QStringLiteral("Hinweis:"),
                              {QStringLiteral("Die aktuelle Seitenzahl wurde um %d Seiten verringert."), QString(),
                               QStringLiteral("Was soll mit ggf. vorhandenen Objekten auf den"),
                               QStringLiteral("nun nicht mehr vorhandenen Kalenderseiten geschehen?")});
    // Three custom buttons and no system buttons.
    for (const QString& caption :
         {QStringLiteral("Sonderseite zuordnen"), QStringLiteral("Löschen"), QStringLiteral("Aktion abbrechen")})
        DlgWeinigerSeiten->AddButton(caption, false, -1, -1);
    DlgWeinigerSeiten->SetBtnSystem(TBtnSystemSet{});
    DlgWeinigerSeiten->SetBtnDefault(3);

    // The left column sits at x = 8 with width 420 and the right column at x = 436 with width 416.
    // Each column is stacked from y = 8 with gaps of 6, and each group carries its own help topic.
    BaueFormat(Gruppe(this, QStringLiteral("Kalenderformat:"), QRect(8, 8, 420, 110), HilfeFormat));
    BaueArt(Gruppe(this, QStringLiteral("Kalenderart:"), QRect(8, 124, 420, 150), HilfeArt));
    BaueBereiche(Gruppe(this, QStringLiteral("Bereiche:"), QRect(8, 280, 420, 90), HilfeBereiche));
    BaueAnschnitte(Gruppe(this, QStringLiteral("Blattanschnitte:"), QRect(8, 376, 420, 66), HilfeAnschnitte));
    BaueSchrift(Gruppe(this, QStringLiteral(" Schrift: "), QRect(8, 448, 420, 140), HilfeSchrift));
    BaueDruck(Gruppe(this, QStringLiteral("Druckausgabe:"), QRect(436, 8, 416, 200), HilfeDruck));
    BaueZeitraum(Gruppe(this, QStringLiteral("Kalender-Zeitraum:"), QRect(436, 214, 416, 160), HilfeZeitraum));
    BaueVarianten(Gruppe(this, QStringLiteral("Layout-Varianten:"), QRect(436, 380, 416, 56), HilfeVarianten));
    BaueTermine(Gruppe(this, QStringLiteral("Termine und Schulferien:"), QRect(436, 442, 416, 90), HilfeTermine));
    BaueKnoepfe();
    // All geometry above is in unscaled pixels; ScaleFrameToDPI runs once, after every control
    // exists.
    setFixedSize(ClientWidth, ClientHeight);
    ScaleFrameToDPI(this);
}

TDlgLayoutKalender::~TDlgLayoutKalender() = default;

void TDlgLayoutKalender::BaueFormat(QWidget* Gruppe)
{
    CBKalenderFormat = Liste(Gruppe, QRect(10, 22, 300, 24));
    AddLabel(Gruppe, QStringLiteral("Breite:"), 10, 56);
    // Width and height are entered in mm, from 50 to 1189, and kept in tenths: 210 mm becomes
    // FBreite = 2100.
    IIBreite = ZahlEingabe(Gruppe, QRect(60, 52, 70, 22), 50, 1189, MsgRangeError.get());
    AddLabel(Gruppe, QStringLiteral("mm"), 134, 56);
    AddLabel(Gruppe, QStringLiteral("Höhe:"), 180, 56);
    IIHoehe = ZahlEingabe(Gruppe, QRect(224, 52, 70, 22), 50, 1189, MsgRangeError.get());
    AddLabel(Gruppe, QStringLiteral("mm"), 298, 56);
    CBAddAnschnitte = AddCheckBox(Gruppe, QStringLiteral("Angaben bei Blattanschnitte hinzuaddieren"),
                                  QRect(10, 82, 400, 20));

    // The entry under the mouse in the open list previews its size; only a
    // choice changes the calendar's size.
    connect(CBKalenderFormat, &QComboBox::highlighted, this, [this](int Index) {
        if (Index >= 0)
            SetFormatGroesse(TKalenderFormat(CBKalenderFormat->Values(Index)), false);
    });
    CBKalenderFormat->OnChange = [this](TObject*) { CBKalenderFormatChange(); };
    CBKalenderFormat->view()->window()->installEventFilter(this);
    IIBreite->OnChangeValue = [this](TObject*) {
        if (FFuellen)
            return;
        FBreite = IIBreite->Value() * 10;
        ShowBereichsMasse();
        // Only the free format (kfSonder) re-checks the paper format after a size is typed.
        if (FKalenderFormat == kfSonder)
            PruefePapierformat();
    };
    IIHoehe->OnChangeValue = [this](TObject*) {
        if (FFuellen)
            return;
        FHoehe = IIHoehe->Value() * 10;
        ShowBereichsMasse();
        if (FKalenderFormat == kfSonder)
            PruefePapierformat();
    };
    // The size is recomputed for the current format first, then the paper is checked and the area
    // sizes are shown.
    CBAddAnschnitte->OnClick = [this](TObject*) {
        if (FFuellen)
            return;
        SetFormatGroesse(FKalenderFormat);
        PruefePapierformat();
        ShowBereichsMasse();
    };
}

void TDlgLayoutKalender::BaueArt(QWidget* Gruppe)
{
    RBKlappkalender = AddRadio(Gruppe, QStringLiteral("Klapp-/Spiralkalender"), QRect(10, 22, 180, 20));
    RBKlappkalender->setToolTip(QStringLiteral("Klappkalender oder Kalender\nmit Spiral- oder Drahtkammbindung"));
    RBHeftKalender = AddRadio(Gruppe, QStringLiteral("Heftkalender"), QRect(10, 44, 180, 20));
    RBHeftKalender->setToolTip(QStringLiteral("Ein Heftkalender wird horizontal in der Mitte des Blattes\n"
                                              "geheftet, die Blätter werden beidseitig bedruckt."));
    RBBuchKalender = AddRadio(Gruppe, QStringLiteral("Buchkalender"), QRect(10, 66, 180, 20));
    RBBuchKalender->setToolTip(QStringLiteral("Ein Buchkalender wird vertikal in der Mitte des Blattes\n"
                                              "geheftet, die Blätter werden beidseitig bedruckt."));
    RBUebersicht = AddRadio(Gruppe, QStringLiteral("Übersichtskalender"), QRect(10, 88, 180, 20));
    RBUebersicht->setToolTip(
        QStringLiteral("z.B. Jahres- oder Monatsübersichten,\ni.d.R. ohne Bindung oder Heftung"));

    // Three pages: page 0 is empty, page 1 holds the folding-calendar options (title page, extra
    // page and its place), and page 2 holds where a booklet's special pages go.
    NBKalenderArt = Notizbuch(Gruppe, QRect(192, 18, 224, 126), 3);
    QWidget* klapp = NBKalenderArt->widget(1);
    CBTitelSeite = AddCheckBox(klapp, QStringLiteral("hat Titelseite"), QRect(0, 4, 200, 20));
    CBSonderseite = AddCheckBox(klapp, QStringLiteral("hat zusätzliche Sonderseite ..."), QRect(0, 26, 224, 20));
    PnSonderLage = AddPanel(klapp, QRect(14, 48, 196, 48));
    RBSonderLageAnf = AddRadio(PnSonderLage, QStringLiteral("... hinter der Titelseite"), QRect(0, 2, 190, 20));
    RBSonderLageEnde = AddRadio(PnSonderLage, QStringLiteral("... als letzte Seite"), QRect(0, 24, 190, 20));
    QWidget* heft = NBKalenderArt->widget(2);
    RBSonderAnfang = AddRadio(heft, QStringLiteral("Sonderseite(n) am Anfang"), QRect(0, 4, 210, 20));
    RBSonderMitte = AddRadio(heft, QStringLiteral("Sonderseite(n) in der Mitte"), QRect(0, 26, 210, 20));
    RBSonderEnde = AddRadio(heft, QStringLiteral("Sonderseite(n) am Ende"), QRect(0, 48, 210, 20));
    RBSonderAnfang->setChecked(true);

    RBUebersicht->OnClick = [this](TObject*) { KalenderArtGewaehlt(kaUebersicht); };
    RBKlappkalender->OnClick = [this](TObject*) { KalenderArtGewaehlt(kaKlappKalender); };
    RBBuchKalender->OnClick = [this](TObject*) { KalenderArtGewaehlt(kaBuchKalender); };
    RBHeftKalender->OnClick = [this](TObject*) { KalenderArtGewaehlt(kaHeftKalender); };
    // The choice of place is enabled only while the extra page is checked.
    CBSonderseite->OnClick = [this](TObject*) { PnSonderLage->setEnabled(CBSonderseite->Checked()); };
}

void TDlgLayoutKalender::BaueTermine(QWidget* Gruppe)
{
    QLabel* gruppe = AddLabel(Gruppe, QStringLiteral("Termine dieser Gruppe verwenden:"), 10, 26);
    CBTerminGruppe = Liste(Gruppe, QRect(220, 22, 186, 24));
    PlaceBeside(gruppe, CBTerminGruppe);
    CBSchulferien = AddCheckBox(Gruppe, QStringLiteral("Verwende Schulferien von:"), QRect(10, 56, 200, 20));
    CBBundesland = Liste(Gruppe, QRect(220, 54, 186, 24));
    TStringList laender;
    FuelleBundeslaender(laender);
    // Each state's name goes in with its object pointer, stored as an integer in the entry's data.
    for (int i = 0; i < laender.Count(); ++i)
        CBBundesland->Items().AddObject(laender.Get(i), reinterpret_cast<intptr_t>(laender.Objects(i)));
    CBSchulferien->OnClick = [this](TObject*) { CBBundesland->setEnabled(CBSchulferien->Checked()); };
}

void TDlgLayoutKalender::BaueBereiche(QWidget* Gruppe)
{
    LblHoehe1 = AddLabel(Gruppe, QStringLiteral("Höhe Bereich 1:"), 10, 26);
    IIProzHoehe1 = ZahlEingabe(Gruppe, QRect(120, 22, 56, 22), 0, 100, MsgRangeError.get());
    AddLabel(Gruppe, QStringLiteral("in % = "), 180, 26);
    TxtHoehe1 = new TInfoLabel(Gruppe);
    TxtHoehe1->setGeometry(230, 22, 100, 22);
    LblHoehe2 = AddLabel(Gruppe, QStringLiteral("Höhe Bereich 2:"), 10, 56);
    IIProzHoehe2 = ZahlEingabe(Gruppe, QRect(120, 52, 56, 22), 0, 100, MsgRangeError.get());
    AddLabel(Gruppe, QStringLiteral("in % = "), 180, 56);
    TxtHoehe2 = new TInfoLabel(Gruppe);
    TxtHoehe2->setGeometry(230, 52, 100, 22);
    BtnSeitenMitte = AddPictureButton(Gruppe, bkCustom, QStringLiteral("Bereichsgrenze\nauf Seitenmitte"),
                                      QRect(360, 30, 36, 36));

    // The two shares always add up to 100.
    const auto anteil = [this](TIntInput* Geaendert, TIntInput* Anderer) {
        if (FFuellen)
            return;
        FFuellen = true;
        Anderer->SetValue(100 - Geaendert->Value());
        FFuellen = false;
        ShowBereichsMasse();
    };
    IIProzHoehe1->OnChangeValue = [this, anteil](TObject*) { anteil(IIProzHoehe1, IIProzHoehe2); };
    IIProzHoehe2->OnChangeValue = [this, anteil](TObject*) { anteil(IIProzHoehe2, IIProzHoehe1); };
    // The first SetValue already moves area 2 to 50 through the share handler, and the second
    // SetValue confirms it.
    BtnSeitenMitte->OnClick = [this](TObject*) {
        IIProzHoehe1->SetValue(50);
        IIProzHoehe2->SetValue(50);
        ShowBereichsMasse();
    };
}

void TDlgLayoutKalender::BaueAnschnitte(QWidget* Gruppe)
{
    CPAnschnitte = new TLumCheckPanel(Gruppe);
    CPAnschnitte->setGeometry(6, 16, 408, 44);
    CPAnschnitte->SetChecked(true);
    // Each input follows its label, the next label the input.
    int x = 4;
    const auto eingabe = [this, &x](const QString& Caption, int X) {
        x = std::max(x, X);
        QLabel* label = AddLabel(CPAnschnitte, Caption, x, 20);
        TIntInput* input = ZahlEingabe(CPAnschnitte, QRect(x + 44, 16, 46, 22), 0, 30, MsgRangeError.get());
        PlaceBeside(label, input);
        input->resize(46, 22);
        x = input->geometry().right() + 10;
        // Every bleed value recomputes the format size, since SetFormatGroesse may add the bleed
        // to it.
        input->OnChangeValue = [this](TObject*) {
            if (FFuellen)
                return;
            SetFormatGroesse(FKalenderFormat);
            ShowBereichsMasse();
        };
        return input;
    };
    IILinks = eingabe(QStringLiteral("Links:"), 4);
    IIRechts = eingabe(QStringLiteral("Rechts:"), 104);
    IIOben = eingabe(QStringLiteral("Oben:"), 204);
    IIUnten = eingabe(QStringLiteral("Unten:"), 304);
    // Checking or unchecking the whole bleed panel goes to AnschnitteGeaendert.
    CPAnschnitte->OnChecked = [this](TObject*) {
        if (FFuellen)
            return;
        AnschnitteGeaendert();
    };
}

void TDlgLayoutKalender::BaueSchrift(QWidget* Gruppe)
{
    AddLabel(Gruppe, QStringLiteral("Schriftart:"), 10, 26);
    CBFontName = Liste(Gruppe, QRect(80, 22, 200, 24));
    FillFontNameBox(*CBFontName);
    AddLabel(Gruppe, QStringLiteral("Schnitt:"), 290, 26);
    CBFontStyle = new QComboBox(Gruppe);
    CBFontStyle->setGeometry(290, 44, 120, 24);
    AddLabel(Gruppe, QStringLiteral("Größe:"), 10, 56);
    // Font size from 6 to 72.
    FIFontSize = AddFloatInput(Gruppe, QRect(80, 52, 70, 22), 6.0, 72.0, 1, 1, MsgRangeError.get());
    AddLabel(Gruppe, QStringLiteral("Farbe:"), 160, 56);
    CBFontColor = AddColorBox(Gruppe, QRect(204, 52, 76, 22));
    BtnSchrift = AddPictureButton(Gruppe, bkFont, QString(), QRect(380, 80, 30, 30));
    // The sample starts in Arial 12 pt, black; UpdatePreviewFont changes it to the chosen font.
    PnFontPreview = new QLabel(QStringLiteral("AaBbCc ÄäÖöÜüß 01234"), Gruppe);
    PnFontPreview->setGeometry(10, 82, 360, 50);
    PnFontPreview->setAlignment(Qt::AlignCenter);
    QFont vorschau(QStringLiteral("Arial"));
    vorschau.setPointSize(12);
    PnFontPreview->setFont(vorschau);
    QPalette palette = PnFontPreview->palette();
    palette.setColor(PnFontPreview->foregroundRole(), Qt::black);
    PnFontPreview->setPalette(palette);

    CBFontName->OnChange = [this](TObject*) { CBFontNameChange(); };
    // Only the style change is ignored while FFuellen is set; size and colour changes always
    // update the preview.
    connect(CBFontStyle, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FFuellen)
            UpdatePreviewFont();
    });
    FIFontSize->OnChangeValue = [this](TObject*) { UpdatePreviewFont(); };
    CBFontColor->OnChanged = [this](TObject*) { UpdatePreviewFont(); };
    BtnSchrift->OnClick = [this](TObject*) { BtnSchriftClick(); };
}

void TDlgLayoutKalender::BaueDruck(QWidget* Gruppe)
{
    AddLabel(Gruppe, QStringLiteral("Bevorzugter Drucker:"), 10, 26);
    CBDrucker = Liste(Gruppe, QRect(160, 22, 246, 24));
    CBOnlyAvailSheetSize = AddCheckBox(
        Gruppe, QStringLiteral("Nur vom Drucker unterstützte Papierformate anzeigen:"), QRect(10, 52, 396, 20));
    QLabel* papier = AddLabel(Gruppe, QStringLiteral("Ausgewähltes Papierformat:"), 10, 82);
    CBDruckformat = Liste(Gruppe, QRect(180, 78, 226, 24));
    PlaceBeside(papier, CBDruckformat);
    AddLabel(Gruppe, QStringLiteral("Aktuelles Papierformat: "), 10, 112);
    TxtAktBlattformat = new TInfoLabel(Gruppe);
    TxtAktBlattformat->setGeometry(180, 108, 226, 22);
    AddLabel(Gruppe, QStringLiteral("Kalenderseiten pro Blatt:"), 10, 138);
    TxtSeitenProBlatt = new TInfoLabel(Gruppe);
    TxtSeitenProBlatt->setGeometry(180, 134, 60, 22);
    PnSchnittmarken = AddPanel(Gruppe, QRect(10, 162, 396, 30));
    CBSchnittmarken = AddCheckBox(PnSchnittmarken, QStringLiteral("Schnittmarken"), QRect(0, 4, 140, 20));
    CBSchnittmarken->setToolTip(QStringLiteral("Zwischen den Kalenderseiten auf einem Blatt\n"
                                               "werden Schnittmarken in der angegebenen\nFarbe ausgegeben."));
    CBSchnittMFarbe = AddColorBox(PnSchnittmarken, QRect(150, 2, 76, 22));

    CBDrucker->OnChange = [this](TObject*) {
        if (FFuellen)
            return;
        CBDruckerChange();
    };
    CBOnlyAvailSheetSize->OnClick = [this](TObject*) {
        if (FFuellen)
            return;
        FillDruckformate();
        PruefePapierformat();
    };
    CBDruckformat->OnChange = [this](TObject*) {
        if (FFuellen)
            return;
        // The chosen paper is stored before PruefePapierformat checks it.
        FSelBlattFormat = TSheetSize(CBDruckformat->Value());
        PruefePapierformat();
    };
    CBSchnittmarken->OnClick = [this](TObject*) { UpdateSchnittmarken(); };
}

void TDlgLayoutKalender::BaueZeitraum(QWidget* Gruppe)
{
    // Page 0 is editable. Page 1 shows only fixed texts (one month per page, twelve months), and
    // NBZeitraumPageChanged runs on each switch.
    NBZeitraum = Notizbuch(Gruppe, QRect(6, 16, 404, 138), 2);
    QWidget* seite = NBZeitraum->widget(0);
    QLabel* proSeite = AddLabel(seite, QStringLiteral("Zeitraum pro Kalenderseite: "), 4, 6);
    CBZeitraum = Liste(seite, QRect(182, 2, 180, 24));
    PlaceBeside(proSeite, CBZeitraum);
    QLabel* beginnt = AddLabel(seite, QStringLiteral("Kalender beginnt: "), 4, 36);
    RBJahresanfang = AddRadio(seite, QStringLiteral("Jahresanfang"), QRect(120, 34, 120, 20));
    RBSonstAnfang = AddRadio(seite, QStringLiteral("mit dem"), QRect(120, 58, 60, 20));
    // The start's month (or week) and year follow the choice's caption,
    // which names a week as "mit der".
    for (TMyRadioButton* wahl : {RBJahresanfang, RBSonstAnfang}) {
        PlaceBeside(beginnt, wahl);
        wahl->resize(std::max(wahl->width(), wahl->sizeHint().width()), wahl->height());
    }
    // The month/week stack starts right of the "mit dem" choice, at x = 182 or more: a right edge
    // of 190 gives anfang = 192 and puts the year at 310.
    const int anfang = std::max(182, RBSonstAnfang->geometry().right() + 2);
    // Page 0 holds the month list and page 1 the week input; NBDauer is split the same way into
    // months and weeks.
    NBAnfang = Notizbuch(seite, QRect(anfang, 56, 110, 24), 2);
    CBAnfangMonat = Liste(NBAnfang->widget(0), QRect(0, 0, 110, 24));
    for (const char* monat : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                              "Oktober", "November", "Dezember"})
        CBAnfangMonat->Items().Add(QString::fromUtf8(monat));
    IIAnfangWoche = ZahlEingabe(NBAnfang->widget(1), QRect(0, 0, 50, 22), 1, 52, MsgRangeError.get());
    AddLabel(NBAnfang->widget(1), QStringLiteral(". Woche"), 54, 4);
    // Years before the Gregorian reform are refused by the date computations.
    IIAnfangJahr = ZahlEingabe(seite, QRect(anfang + 118, 56, 64, 22), 1583, 2099, MsgRangeError.get());
    IIAnfangJahr->SetValue(2000);
    AddLabel(seite, QStringLiteral("Kalender umfasst:"), 4, 90);
    NBDauer = Notizbuch(seite, QRect(182, 86, 120, 24), 2);
    IIMonate = ZahlEingabe(NBDauer->widget(0), QRect(0, 0, 50, 22), 1, 24, MsgRangeError.get());
    AddLabel(NBDauer->widget(0), QStringLiteral("Monate"), 54, 4);
    IIWochen = ZahlEingabe(NBDauer->widget(1), QRect(0, 0, 50, 22), 1, 54, MsgRangeError.get());
    AddLabel(NBDauer->widget(1), QStringLiteral("Wochen"), 54, 4);
    TxtZeitraum = new TInfoLabel(seite);
    TxtZeitraum->setGeometry(182, 112, 220, 22);
    TxtZeitraum->SetCaption(QStringLiteral("00.00.0000 - 00.00.0000"));
    QWidget* heft = NBZeitraum->widget(1);
    AddLabel(heft, QStringLiteral("Zeitraum pro Kalenderseite: "), 4, 6);
    AddLabel(heft, QStringLiteral("1 Monat"), 182, 6);
    AddLabel(heft, QStringLiteral("Kalender beginnt mit dem: "), 4, 36);
    AddLabel(heft, QStringLiteral("Kalender umfasst:"), 4, 90);
    AddLabel(heft, QStringLiteral("12 Monate"), 182, 90);

    // The period is stored first, then the start page, the layout variants and the shown period
    // are updated in that order.
    CBZeitraum->OnChange = [this](TObject*) {
        if (FFuellen)
            return;
        FSeitenZeitraum = TSeitenZeitraum(CBZeitraum->Value());
        UpdateAnfangSeite();
        UpdateSeitenLayout();
        ZeitraumGeaendert();
    };
    // Each radio acts only when it has become checked, so the click on the one losing its check
    // does nothing. The month list and week input are enabled or disabled together.
    RBJahresanfang->OnClick = [this](TObject*) {
        if (!RBJahresanfang->Checked())
            return;
        CBAnfangMonat->setEnabled(false);
        IIAnfangWoche->setEnabled(false);
        ZeitraumGeaendert();
    };
    RBSonstAnfang->OnClick = [this](TObject*) {
        if (!RBSonstAnfang->Checked())
            return;
        CBAnfangMonat->setEnabled(true);
        IIAnfangWoche->setEnabled(true);
        ZeitraumGeaendert();
    };
    for (TIntInput* input : {IIAnfangJahr, IIAnfangWoche, IIMonate, IIWochen})
        input->OnChangeValue = [this](TObject*) { ZeitraumGeaendert(); };
    CBAnfangMonat->OnChange = [this](TObject*) { ZeitraumGeaendert(); };
    connect(NBZeitraum, &QStackedWidget::currentChanged, this, [this](int Seite) { NBZeitraumPageChanged(Seite); });
}

void TDlgLayoutKalender::BaueVarianten(QWidget* Gruppe)
{
    CBSeitenLayout = Liste(Gruppe, QRect(10, 22, 396, 24));
    CBSeitenLayout->OnChange = [this](TObject*) {
        if (FFuellen)
            return;
        // The item's data holds the layout template. Book calendars store it in FLayoutSeiten and
        // all others in FLayoutMonate, so each kind keeps its own choice.
        auto* vorlage = reinterpret_cast<TLayoutVorlage*>(CBSeitenLayout->Data());
        if (FKalenderArt == kaBuchKalender)
            FLayoutSeiten = vorlage;
        else
            FLayoutMonate = vorlage;
    };
}

void TDlgLayoutKalender::BaueKnoepfe()
{
    // The buttons are 27 high with 12 below them: top is 640 − 39 = 601. Left edges are 528, 644
    // and 752 with width 100, so the last one ends 8 from the right edge.
    const int oben = ClientHeight - 27 - 12;
    BtnUebernehmen = AddButton(this, QStringLiteral("&Übernehmen"), QRect(ClientWidth - 3 * 108 - 8, oben, 100, 27));
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->OnClick = [this](TObject*) { BtnUebernehmenClick(); };
    BtnVerwerfen = AddButton(this, QStringLiteral("&Verwerfen"), QRect(ClientWidth - 2 * 108 - 8, oben, 100, 27));
    // Verwerfen is the cancel button and closes with mrNo. Übernehmen is the default button and
    // leaves the outcome to BtnUebernehmenClick.
    BtnVerwerfen->SetCancel(true);
    BtnVerwerfen->SetModalResult(mrNo);
    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(ClientWidth - 108 - 8, oben, 100, 27));
    BtnHilfe->OnClick = [](TObject*) { HelpContext(HilfeFormular); };
}
