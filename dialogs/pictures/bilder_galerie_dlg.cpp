/*
 * Connects to the gallery server, reads the gallery's index and keeps it for later calls, and runs
 * one gallery dialog over it. WaehleGalerieBild checks that a gallery is set up and asks before
 * going online unless the options turn that off. It builds the index under a wait cursor and
 * status text, and on rfxOK hands control to TDlgBilderGalerie::Execute. Any other outcome frees
 * the index and the dialogs, so the next call starts over. The dialog fills its theme list from
 * the index and the grid per theme; the loader fetches the visible previews first, and "Laden"
 * copies the chosen picture's bytes into FStream, which Ausfuehren hands back.
 */
#include "dialogs/pictures/bilder_galerie_dlg.h"

#include "base/status.h"
#include "base/zkw_options.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/picture_view.h"
#include "dialogs/pictures/bilder_galerie_vorschau_dlg.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "output/online/galerie_vorschau_lader.h"
#include "output/online/http_client_stuff.h"
#include "output/online/online_meldungen.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/vcl/streams.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t GalerieHelpContext = 5002;
constexpr int32_t GalerieInternetHelpContext = 5010;
// The cells: their ground, the text band at their foot and its text.
constexpr ARGB GrundGewaehlt = 0xFFFFE4E1;
constexpr ARGB GrundNormal = 0xFFF8F8FF;
constexpr ARGB TextGewaehlt = 0xFFFF0000;
constexpr ARGB TextNormal = 0xFF808080;
// Height in pixels of the text band at each tile's foot; PVBilderPaintItem takes it off the
// picture area.
constexpr int32_t TextBand = 20;
// Passed to the grid as its picture size in the constructor.
constexpr int32_t Zellgroesse = 270;

// Non-null only after an index loaded with rfxOK; WaehleGalerieBild then skips reading it again on
// later calls.
std::unique_ptr<TBilderInfos> Index;
// Made by TDlgBilderGalerie::Execute on first use and freed together with the index.
std::unique_ptr<TDlgBilderGalerie> GalerieForm;

// The dialogs go with the index they show.
void IndexFreigeben()
{
    // Both dialogs are freed before the index, since the gallery dialog's grid and preview loader
    // hold TBildInfo pointers taken from it.
    TDlgBilderGalerie::FreeInstance();
    TDlgBilderGalerieVorschau::FreeInstance();
    Index.reset();
}

// The preview button's glyph: a magnifying glass.
QIcon VorschauGlyph()
{
    QPixmap glyph(20, 20);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    painter.setBrush(QColor(0xCC, 0xE6, 0xFF));
    painter.drawEllipse(QRectF(2, 2, 11, 11));
    painter.setPen(QPen(QColor(0x80, 0x50, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
    return QIcon(glyph);
}

// The status window shows a text and the hourglass while it lives.
class TWarten {
public:
    // Sets the wait cursor and, when the status window exists, shows Text in it; the destructor
    // undoes both, so leaving the scope on any path restores the cursor.
    explicit TWarten(const QString& Text)
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (FrmStatus)
            FrmStatus->ShowStatus(Text, true);
    }
    ~TWarten()
    {
        if (FrmStatus)
            FrmStatus->Hide();
        // Each instance pushes exactly one override cursor, so this single restore keeps the
        // cursor stack balanced.
        QGuiApplication::restoreOverrideCursor();
    }
    // Not copyable: a copy would hide the status window and restore the cursor a second time.
    TWarten(const TWarten&) = delete;
    TWarten& operator=(const TWarten&) = delete;

    // Changes the status text while the same wait cursor stays.
    void Text(const QString& Text)
    {
        if (FrmStatus)
            FrmStatus->ChangeText(Text);
    }
};

// Used when the connection check fails or the index did not load.
void MsgNoConnect(QWidget* Owner)
{
    const auto meldung = NeueOnlineMeldung(
        Owner, QStringLiteral("Keine Verbindung!"), mtWarning,
        {QStringLiteral("Es konnte keine Verbindung zum Internet-Server des Herstellers hergestellt werden."),
         QString(), QStringLiteral("Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es ggf. später noch einmal.")});
    OnlineMeldung(*meldung);
}

// True for "Weiter"; NichtMehr tells whether the check box was ticked.
bool DlgGalerieInternet(QWidget* Owner, bool& NichtMehr)
{
    const auto frage = NeueOnlineMeldung(
        Owner, QStringLiteral("Bild auswählen ..."), mtConfirmation,
        {QStringLiteral("Die Bilder von Lumak's Bilder-Galerie liegen auf dem Internet-Server des Herstellers."),
         QStringLiteral("Um sie auswählen und laden zu können, wird eine Internetverbindung benötigt."), QString(),
         QStringLiteral("Wenn Sie \"Abbrechen\" wählen, können keine Bilder der Galerie verwendet werden.")});
    // Clears the standard buttons so only the two added below show; the check below treats result
    // 1 as "Weiter".
    frage->SetBtnSystem(TBtnSystemSet{});
    frage->AddButton(QStringLiteral("Weiter"), true, -1, -1);
    frage->AddButton(QStringLiteral("Abbrechen"), true, -1, -1);
    frage->CheckBoxCaption = QStringLiteral("Dieses Meldungsfenster in Zukunft nicht mehr anzeigen.");
    frage->CheckBoxChecked = false;
    frage->HelpContext = GalerieInternetHelpContext;
    const bool weiter = OnlineMeldung(*frage) == 1;
    // Read even after "Abbrechen"; WaehleGalerieBild only acts on the tick after "Weiter".
    NichtMehr = frage->CheckBoxChecked;
    return weiter;
}

// Shown when the index loaded but its result is neither rfxOK nor rfxWrongVers.
void MsgRFXReadError(QWidget* Owner)
{
    const auto meldung = NeueOnlineMeldung(
        Owner, QStringLiteral("Fehler!"), mtError,
        {QStringLiteral("Beim Lesen der Informationen von Lumak's Bilder-Galerie"),
         QStringLiteral("ist ein allgemeiner Lesefehler aufgetreten."), QString(),
         QStringLiteral("Sollte dieser Fehler wiederholt auftreten, teilen Sie dies"),
         QStringLiteral("bitte dem Hersteller per E-Mail mit.")});
    OnlineMeldung(*meldung);
}

// Shown when the index reports rfxWrongVers.
void MsgRFXWrongVers(QWidget* Owner)
{
    const auto meldung = NeueOnlineMeldung(Owner, QStringLiteral("Fehler!"), mtError,
                                           {QStringLiteral("Um Lumak's Bilder-Galerie nutzen zu können"),
                                            QStringLiteral("benötigen Sie eine aktuellere Version dieses Programms!")});
    OnlineMeldung(*meldung);
}

}  // namespace

// Null until WaehleGalerieBild has loaded an index with rfxOK, and again after any failure or
// DoneBilderGalerie.
TBilderInfos* BilderInfos() { return Index.get(); }

// True only when the gallery dialog ended with a loaded picture; BildStream, Thema and BildName
// then hold what Execute copied. With an index already in memory only the connection is checked.
// Otherwise the user is asked first, the index is read, and its LastResult chooses between the
// dialog and an error message.
bool WaehleGalerieBild(TMemoryStream& BildStream, QString& Thema, QString& BildName)
{
    QWidget* owner = QApplication::activeWindow();
    // Without a configured gallery nothing is attempted.
    if (!GalerieEingerichtet()) {
        MsgKeinServer(owner);
        return false;
    }
    // May be null; each use below checks it, and a null client counts as no connection.
    online::THTTPClient* client = HTTPClient();
    // The index stays loaded from an earlier call, but picture downloads still need the server, so
    // the connection is checked each time.
    if (Index) {
        if (client && client->CheckConnection())
            return TDlgBilderGalerie::Execute(BildStream, Thema, BildName);
        MsgNoConnect(owner);
        return false;
    }
    // Without an options object the question is always asked, and the tick cannot be stored.
    if (TZKWOptionen* optionen = Optionen(); !optionen || optionen->GalerieConfirm()) {
        bool nichtMehr = false;
        if (!DlgGalerieInternet(owner, nichtMehr))
            return false;
        if (nichtMehr && optionen)
            optionen->SetGalerieConfirm(false);
    }
    bool verbunden = false;
    {
        // The status window and wait cursor last only for this block: both are gone before any
        // message or the dialog opens.
        TWarten warten(QStringLiteral("Internetverbindung wird hergestellt ... "));
        verbunden = client && client->CheckConnection();
        if (verbunden) {
            warten.Text(QStringLiteral("Bilder werden gesucht ... "));
            // Built only after a successful check; Geladen and LastResult report how the reading
            // went.
            Index = std::make_unique<TBilderInfos>(client);
        }
    }
    // An index that did not come is not kept: the next call asks again.
    if (!verbunden || !Index->Geladen()) {
        IndexFreigeben();
        MsgNoConnect(owner);
        return false;
    }
    // Only rfxOK keeps the index; a wrong version and every other result free it, so a later call
    // reads it afresh.
    switch (Index->LastResult()) {
    case rfxOK:
        return TDlgBilderGalerie::Execute(BildStream, Thema, BildName);
    case rfxWrongVers:
        IndexFreigeben();
        MsgRFXWrongVers(owner);
        return false;
    default:
        IndexFreigeben();
        MsgRFXReadError(owner);
        return false;
    }
}

void DoneBilderGalerie() { IndexFreigeben(); }

// ---- TDlgBilderGalerie

TDlgBilderGalerie::TDlgBilderGalerie(QWidget* Parent)
    : TForm(Parent),
      LbKategorien(new QLabel(QStringLiteral("Themen"), this)),
      LBThemen(new QListWidget(this)),
      Label1(new QLabel(QStringLiteral("Bilder zum ausgewählten Thema:"), this)),
      PVBilder(new TPictureView(this)),
      Label2(new QLabel(QStringLiteral("Aktuell ausgewählt:"), this)),
      TxtAktuell(new QLabel(this)),
      BtnVorschau(new QToolButton(this)),
      BtnOK(new TButton(this)),
      BtnCancel(new TButton(this)),
      BtnHilfe(new TButton(this)),
      MsgLoadError(NeueOnlineMeldung(this, QStringLiteral("Fehler beim Download!"), mtError,
                                     {QStringLiteral("Beim Download des Bildes kam es zu einem Fehler."),
                                      QStringLiteral("Error-Code: %d"), QString(),
                                      QStringLiteral("Es wurde kein Bild geladen."), QString(),
                                      QStringLiteral("Versuchen Sie es ggf. später noch einmal.")})),
      MsgWrongVers(NeueOnlineMeldung(this, QStringLiteral("Falsche Dateiversion!"), mtError,
                                     {QStringLiteral("Damit das ausgewählte Bild geladen werden kann,"),
                                      QStringLiteral("benötigen Sie eine aktuellere Version dieses Programms.")})),
      FLader(std::make_unique<TGalerieVorschauLader>())
{
    // The theme list is filled from the index once, below; the grid, the loader and the buttons
    // are wired to the dialog's handlers.
    setWindowTitle(QStringLiteral("Lumak's Bilder-Galerie:"));
    SetWidgetHelpContext(this, GalerieHelpContext);
    setMinimumSize(840, 400);
    resize(856, 487);

    LBThemen->setFixedWidth(253);
    PVBilder->SetHorizontal(false);
    PVBilder->SetPictureSize(Zellgroesse);
    PVBilder->SetCanDrag(false);
    PVBilder->SetMultiSelect(false);
    BtnVorschau->setIcon(VorschauGlyph());
    BtnVorschau->setToolTip(QStringLiteral("Vorschau"));
    BtnVorschau->setAutoRaise(true);
    // Preview and "Laden" stay off until PVBilderSelectItem sees a picture selected.
    BtnVorschau->setEnabled(false);
    BtnOK->setText(QStringLiteral("Laden"));
    BtnOK->SetDefault(true);
    BtnOK->setEnabled(false);
    BtnCancel->setText(QStringLiteral("Abbrechen"));
    // Cancel ends the modal loop with mrCancel, which Ausfuehren treats as no picture.
    BtnCancel->SetModalResult(mrCancel);
    BtnCancel->SetCancel(true);
    BtnHilfe->setText(QStringLiteral("Hilfe"));

    auto* links = new QVBoxLayout;
    links->addWidget(LbKategorien);
    links->addWidget(LBThemen, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Label1);
    rechts->addWidget(PVBilder, 1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(Label2);
    unten->addWidget(TxtAktuell, 1);
    unten->addWidget(BtnVorschau);
    unten->addSpacing(12);
    unten->addWidget(BtnOK);
    unten->addWidget(BtnCancel);
    unten->addWidget(BtnHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addLayout(unten);

    // Filled only here, once per dialog. Row i matches Index->Themen(i), and this holds because
    // IndexFreigeben frees the dialog whenever the index goes.
    TStringList themen;
    if (Index)
        Index->FillStrings(themen);
    for (int32_t i = 0; i < themen.Count(); ++i)
        LBThemen->addItem(themen[i]);

    // Both signals lead to LBThemenClick. Keyboard moves change the row, while a click on the
    // current row fires only itemClicked; LBThemenClick ignores the theme already shown.
    connect(LBThemen, &QListWidget::currentRowChanged, this, [this] { LBThemenClick(); });
    connect(LBThemen, &QListWidget::itemClicked, this, [this] { LBThemenClick(); });
    PVBilder->OnPaintItem = [this](TPictureView*, TRect OutRect, void* Item, bool Selected) {
        PVBilderPaintItem(OutRect, Item, Selected);
    };
    PVBilder->OnSelectItem = [this](TPictureView*, int32_t, void* Item) { PVBilderSelectItem(Item); };
    // A double click loads the picture like the "Laden" button.
    PVBilder->OnDblClick = [this](TPictureView*, int32_t, void*) { BtnOKClick(); };
    // Each preview that arrives repaints the whole grid.
    FLader->OnVorschau = [this](TBildInfo*) { PVBilder->update(); };
    BtnOK->OnClick = [this](TObject*) { BtnOKClick(); };
    connect(BtnVorschau, &QToolButton::clicked, this, [this] { BtnVorschauClick(); });
    BtnHilfe->OnClick = [](TObject*) { HelpContext(GalerieHelpContext); };
}

TDlgBilderGalerie::~TDlgBilderGalerie() = default;

TDlgBilderGalerie* TDlgBilderGalerie::Instance() { return GalerieForm.get(); }

void TDlgBilderGalerie::FreeInstance() { GalerieForm.reset(); }

// The dialog is reused on later calls until IndexFreigeben frees it.
bool TDlgBilderGalerie::Execute(TMemoryStream& BildStream, QString& Thema, QString& BildName)
{
    if (!GalerieForm)
        GalerieForm = std::make_unique<TDlgBilderGalerie>();
    return GalerieForm->Ausfuehren(BildStream, Thema, BildName);
}

bool TDlgBilderGalerie::Ausfuehren(TMemoryStream& BildStream, QString& Thema, QString& BildName)
{
    // Every opening starts from the choice given, not from the last one.
    {
        // Blocked so clearing the row does not run LBThemenClick.
        const QSignalBlocker block(LBThemen);
        LBThemen->setCurrentRow(-1);
    }
    PVBilder->Clear();
    // Reset so the row set below counts as new and LBThemenClick fills the grid again.
    FOldIndex = -1;
    TxtAktuell->clear();
    BtnVorschau->setEnabled(false);
    BtnOK->setEnabled(false);
    // Only a non-empty theme name with a loaded index is looked up; an unknown name leaves no
    // theme selected.
    if (TBilderThema* thema = Thema.isEmpty() || !Index ? nullptr : Index->FindThema(Thema)) {
        // Rows follow the index order, so the theme's row is found by comparing pointers.
        for (int32_t i = 0; i < Index->Count(); ++i)
            if (Index->Themen(i) == thema)
                LBThemen->setCurrentRow(i);
        // Harmless when the row change already filled the grid: LBThemenClick returns at once when
        // the row equals FOldIndex.
        LBThemenClick();
        // An unknown or empty picture name gives null, and then nothing is selected.
        if (TBildInfo* bild = thema->FindBild(BildName)) {
            PVBilder->SetSelectedItem(bild);
            PVBilder->MakeVisible(bild);
        }
    }
    // Centred over the active window when that is another window.
    if (QWidget* haupt = QApplication::activeWindow(); haupt && haupt != this)
        move(haupt->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    // True only for mrOk with a downloaded stream and a selected picture; FOldIndex still names
    // the theme shown, which holds that picture.
    const bool ok = ShowModal() == mrOk && FStream && AktBild();
    if (ok) {
        BildStream.SetBytes(FStream->Bytes());
        Thema = Index->Themen(FOldIndex)->Name();
        BildName = AktBild()->Name();
    }
    // The download is dropped after each run, on cancel too, so none carries into the next
    // opening.
    FStream.reset();
    return ok;
}

TBildInfo* TDlgBilderGalerie::AktBild() const { return static_cast<TBildInfo*>(PVBilder->SelectedItem()); }

// Fills the grid with the current row's theme unless that theme is already shown; -1 or a row past
// the index is ignored. The picture text and the buttons are reset, because no picture of the new
// theme is chosen yet.
void TDlgBilderGalerie::LBThemenClick()
{
    const int32_t row = LBThemen->currentRow();
    if (row < 0 || row == FOldIndex || !Index || row >= Index->Count())
        return;
    // Stopped before FillView replaces the items, as the loader works on TBildInfo pointers from
    // the old theme.
    FLader->Anhalten();
    Index->Themen(row)->FillView(*PVBilder);
    FOldIndex = row;
    TxtAktuell->clear();
    BtnVorschau->setEnabled(false);
    BtnOK->setEnabled(false);
    VorschauenLaden();
}

// Splits the grid's items into those whose cell overlaps the visible area vertically and the rest,
// each in grid order, and gives the loader the visible ones first. Example: with cells 0–3 in view
// the order is 0…9. After scrolling so 5–8 are in view it becomes 5,6,7,8,0,1,2,3,4,9.
void TDlgBilderGalerie::VorschauenLaden()
{
    std::vector<TBildInfo*> bilder;
    std::vector<TBildInfo*> spaeter;
    const TRect sichtbar = PVBilder->ClientRect();
    for (int32_t i = 0; i < PVBilder->Count(); ++i) {
        const TRect zelle = PVBilder->ItemRect(i);
        // Strict comparisons: a cell that only touches the visible area's edge counts as out of
        // view.
        const bool imBild = zelle.Bottom > sichtbar.Top && zelle.Top < sichtbar.Bottom;
        (imBild ? bilder : spaeter).push_back(static_cast<TBildInfo*>(PVBilder->Item(i)));
    }
    bilder.insert(bilder.end(), spaeter.begin(), spaeter.end());
    FLader->Laden(bilder);
}

// Fills the tile's ground and insets by 3 pixels. The preview is fitted by aspect into the inset
// minus the text band, and the info text is centred in the band. Example: a 270×270 OutRect gives
// a 264×264 inset, a 264×244 picture area and a 20-pixel band below it.
void TDlgBilderGalerie::PVBilderPaintItem(TRect OutRect, void* Item, bool Selected)
{
    QPainter* canvas = PVBilder->Canvas();
    auto* bild = static_cast<TBildInfo*>(Item);
    if (!canvas || !bild)
        return;
    TMyGraphics graphics(canvas, false, true);
    const TGPSolidBrush grund(Selected ? GrundGewaehlt : GrundNormal);
    graphics.FillRectangle(&grund, TGPRect(OutRect.Left, OutRect.Top, OutRect.Width(), OutRect.Height()));
    const TGPRect innen(OutRect.Left + 3, OutRect.Top + 3, OutRect.Width() - 6, OutRect.Height() - 6);
    const TGPRect bildFlaeche(innen.X, innen.Y, innen.Width, innen.Height - TextBand);
    // A preview not yet loaded, or one with an empty rect, is skipped; only the text is drawn.
    if (const TGPImage* vorschau = bild->GetJpgImage(); vorschau && !bild->GetJpgImageRect().IsEmptyArea())
        graphics.DrawImage(vorschau, FitGPRectAspect(bild->GetJpgImageRect(), bildFlaeche));
    graphics.SetTextRenderingHint(TextRenderingHintSystemDefault);
    const TGPFont schrift(QStringLiteral("Arial"), 12, FontStyleRegular, UnitPixel);
    graphics.DrawString(bild->GetInfos(), &schrift, Selected ? TextGewaehlt : TextNormal,
                        TGPRectF(float(innen.X), float(innen.Y + innen.Height - TextBand), float(innen.Width),
                                 float(TextBand)),
                        StringAlignmentCenter, StringAlignmentCenter);
    // A tile still waiting for its preview is fetched before those out of view.
    if (!bild->VorschauDa() && !FNeuOrdnen) {
        // Set so only one reordering is queued per paint pass, however many tiles still wait.
        FNeuOrdnen = true;
        // A zero timer runs the reordering once after the current paint pass ends, instead of once
        // per waiting tile.
        QTimer::singleShot(0, this, [this] {
            FNeuOrdnen = false;
            VorschauenLaden();
        });
    }
}

// Null items are ignored, so a cleared selection leaves the text and buttons as they were.
void TDlgBilderGalerie::PVBilderSelectItem(void* Item)
{
    auto* bild = static_cast<TBildInfo*>(Item);
    if (!bild)
        return;
    TxtAktuell->setText(bild->GetInfos());
    BtnVorschau->setEnabled(true);
    BtnOK->setEnabled(true);
}

// hecWrongVers gets its own message; every other failure shows the load error, with the code
// filled into its "%d" line.
bool TDlgBilderGalerie::Geladen(TTzgErrorCode Ergebnis)
{
    if (Ergebnis == hecOK)
        return true;
    if (Ergebnis == hecWrongVers)
        OnlineMeldung(*MsgWrongVers);
    else
        OnlineMeldung(*MsgLoadError, {int(Ergebnis)});
    return false;
}

// The picture's kept Tzg stream is used when there is one; otherwise the picture is downloaded
// into FStream. Only hecOK closes the dialog with mrOk. After a failure the dialog stays open for
// another try.
void TDlgBilderGalerie::BtnOKClick()
{
    TBildInfo* bild = AktBild();
    if (!bild)
        return;
    // A fresh stream each try, so nothing from an earlier attempt remains in it.
    FStream = std::make_unique<TMemoryStream>();
    TTzgErrorCode ergebnis = hecOK;
    if (bild->TzgStream())
        FStream->SetBytes(bild->TzgStream()->Bytes());
    else
        ergebnis = bild->LoadBitmap(*FStream);
    if (Geladen(ergebnis))
        SetModalResult(mrOk);
}

// A failed download of the large picture gets the same messages as "Laden".
void TDlgBilderGalerie::BtnVorschauClick()
{
    if (TBildInfo* bild = AktBild())
        Geladen(TDlgBilderGalerieVorschau::Execute(*bild));
}

// However the dialog closes, the preview loader stops, so downloads do not go on for a grid no
// longer shown.
void TDlgBilderGalerie::hideEvent(QHideEvent* Event)
{
    FLader->Anhalten();
    TForm::hideEvent(Event);
}
