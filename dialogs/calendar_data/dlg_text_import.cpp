/*
 * Walks the user through reading appointments from a text file, one page of a stacked widget per
 * step. The steps are the format, then either the fixed-width breaks or the separator and
 * qualifier, then the field names, the source fields and the choice of appointments. Init reads
 * the file into FZeilen once and guesses the format. BtnWeiterClick and BtnZurueckClick then move
 * between pages and recompute what the next page needs. TImportVorschau serves both preview grids
 * straight from FZeilen and the field names. Konvertieren turns the lines into entries in
 * ETermineImport. Execute moves the ticked ones into ETermine and always empties ETermineImport.
 */
#include "dialogs/calendar_data/dlg_text_import.h"

#include "calendar_data/etermine.h"
#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/fra_termin_filter.h"
#include "dialogs/calendar_data/text_import_umbrueche.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>

namespace {

// The help topics of the pages, in page order.
constexpr int32_t SeitenHilfe[] = {187, 190, 189, 192, 193, 191};
// The preview's columns are as wide as their widest text in this many rows.
constexpr int BreitenZeilen = 500;

// The labels wrap, so a long text needs a rectangle high enough for its lines.
QLabel* Text(QWidget* Parent, const QString& Inhalt, const QRect& Rect)
{
    auto* label = new QLabel(Inhalt, Parent);
    label->setWordWrap(true);
    label->setGeometry(Rect);
    return label;
}

QRadioButton* Knopf(QWidget* Parent, const QString& Caption, const QRect& Rect, QButtonGroup* Gruppe)
{
    auto* button = new QRadioButton(Caption, Parent);
    button->setGeometry(Rect);
    Gruppe->addButton(button);
    return button;
}

// Left empty here. QuellenFuellen fills every source combo once the field names are known.
QComboBox* Quelle(QWidget* Parent, const QRect& Rect)
{
    auto* combo = new QComboBox(Parent);
    combo->setGeometry(Rect);
    return combo;
}

// Both headers are hidden because row 0 of the model shows the field names. The cells cannot be
// edited.
QTableView* Raster(QWidget* Parent, QAbstractItemModel* Model, const QRect& Rect)
{
    auto* view = new QTableView(Parent);
    view->setModel(Model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setGeometry(Rect);
    return view;
}

// Each column as wide as its widest text plus 8 pixels; each row as high
// as "X" with the grid line and 2 pixels.
void Abmessen(QTableView* View)
{
    const QFontMetrics metrics(View->font());
    QAbstractItemModel* model = View->model();
    // A font 16 pixels high gives rows 19 pixels high.
    View->verticalHeader()->setDefaultSectionSize(metrics.height() + 1 + 2);
    // Only the first 500 rows are measured. In a file of 2000 lines, texts wider than those in
    // rows 0 to 499 are cut.
    const int zeilen = std::min(model->rowCount(), BreitenZeilen);
    for (int spalte = 0; spalte < model->columnCount(); ++spalte) {
        int breite = 8;
        for (int zeile = 0; zeile < zeilen; ++zeile)
            breite = std::max(breite, metrics.horizontalAdvance(model->index(zeile, spalte).data().toString()));
        // An empty column still gets 8 + 8 = 16 pixels.
        View->setColumnWidth(spalte, breite + 8);
    }
}

// The column a source combo names; -1 for "<nicht importieren>" or none.
int Index(const QComboBox* Combo)
{
    // Index 0 is "<nicht importieren>" and gives -1. Index 3 gives column 2. An unset combo (-1)
    // gives max(-2, -1) = -1.
    return std::max(Combo->currentIndex() - 1, -1);
}

}  // namespace

// The model keeps only the pointer to the lines. They must outlive it, as the form's own FZeilen
// does. The reset makes both grids read rows and columns anew.
void TImportVorschau::Setze(const QStringList* Zeilen, const TImportAufteilung& Aufteilung, const QStringList& Namen)
{
    beginResetModel();
    FZeilen = Zeilen;
    FAufteilung = Aufteilung;
    FNamen = Namen;
    endResetModel();
}

void TImportVorschau::NameGeaendert(int Spalte)
{
    // Names are shown only in row 0, so only that cell needs repainting.
    emit dataChanged(index(0, Spalte), index(0, Spalte));
}

int TImportVorschau::rowCount(const QModelIndex& Parent) const
{
    if (Parent.isValid() || !FZeilen)
        return 0;
    return int(FZeilen->size()) + (FAufteilung.NamenZuerst ? 0 : 1);
}

int TImportVorschau::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FNamen.size());
}

QVariant TImportVorschau::data(const QModelIndex& Index, int Role) const
{
    if (Role != Qt::DisplayRole || !FZeilen || !Index.isValid())
        return {};
    if (Index.row() == 0)
        return FNamen.value(Index.column());
    const int zeile = Index.row() - (FAufteilung.NamenZuerst ? 0 : 1);
    // value gives an empty text for columns a short line does not reach.
    return ImportFelder(FZeilen->at(zeile), FAufteilung).value(Index.column());
}

TFrmTextImport::TFrmTextImport(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Import von Terminen aus Textdateien ..."));
    Seiten = new QStackedWidget(this);
    Seiten->setGeometry(8, 8, 744, 440);
    // The order of the calls fixes each page's index. It must match TSeite and SeitenHilfe.
    auto seite = [this](const char* Name) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromUtf8(Name));
        Seiten->addWidget(widget);
        return widget;
    };

    // 1: the format.
    QWidget* dateiArt = seite("DateiArt");
    MMInhalt = new QPlainTextEdit(dateiArt);
    MMInhalt->setReadOnly(true);
    MMInhalt->setLineWrapMode(QPlainTextEdit::NoWrap);
    MMInhalt->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MMInhalt->setGeometry(0, 0, 744, 250);
    Text(dateiArt, QStringLiteral("Wählen Sie das Format aus, das Ihre Daten am besten beschreibt: "),
         QRect(0, 262, 744, 20));
    auto* formate = new QButtonGroup(this);
    RBMitTrennzeichen = Knopf(dateiArt,
                              QStringLiteral("Mit Trennzeichen - Die einzelnen Felder sind durch Trennzeichen, wie "
                                             "z.B. Komma oder Tabulator getrennt."),
                              QRect(10, 288, 730, 22), formate);
    RBFesteBreite = Knopf(dateiArt,
                          QStringLiteral("Feste Breite - Die Felder sind in Spalten angeordnet, die durch Leerzeichen "
                                         "unterteilt sind."),
                          QRect(10, 314, 730, 22), formate);
    CBNamesFirst = new QCheckBox(QStringLiteral("Die 1. Zeile enthält die Feldnamen"), dateiArt);
    CBNamesFirst->setGeometry(10, 350, 400, 22);
    CBNamesFirst->setChecked(true);

    // 2a: the breaks of fixed width.
    QWidget* festeLaenge = seite("FesteLaenge");
    Text(festeLaenge,
         QStringLiteral("Ein Feldwechsel wird durch eine rote Linien angegeben.\nUm einen neuen Feldwechsel zu "
                        "ERSTELLEN, klicken Sie einfach auf die gewünschte Position.\nUm einen bestehenden "
                        "Feldwechsel zu LÖSCHEN, doppelklicken Sie auf die entsprechende Linie.\nUm einen "
                        "bestehenden Feldwechsel zu  VERSCHIEBEN, klicken Sie auf die Linie und verschieben diese."),
         QRect(0, 0, 744, 80));
    PBUmbrueche = new TUmbruchEditor(festeLaenge);
    PBUmbrueche->setGeometry(0, 86, 744, 350);

    // 2b: separator and qualifier.
    QWidget* trennzeichen = seite("Trennzeichen");
    Text(trennzeichen,
         QStringLiteral("Welches Trennzeichen unterteilt die Felder und welches Zeichen begrenzt die Text-Felder?"),
         QRect(0, 0, 744, 20));
    // This grid and GridFeldNamen share FVorschau, so both always show the same split.
    GridTrennzeichen = Raster(trennzeichen, &FVorschau, QRect(0, 24, 744, 280));
    Text(trennzeichen, QStringLiteral("Trennzeichen: "), QRect(0, 314, 200, 20));
    auto* trenner = new QButtonGroup(this);
    RBTab = Knopf(trennzeichen, QStringLiteral("Tab(ulator)"), QRect(10, 336, 120, 20), trenner);
    RBSemikolon = Knopf(trennzeichen, QStringLiteral("Semikolon"), QRect(10, 358, 120, 20), trenner);
    RBKomma = Knopf(trennzeichen, QStringLiteral("Komma"), QRect(10, 380, 120, 20), trenner);
    RBLeerzeichen = Knopf(trennzeichen, QStringLiteral("Leerzeichen"), QRect(140, 336, 120, 20), trenner);
    RBAnderes = Knopf(trennzeichen, QStringLiteral("Anderes:"), QRect(140, 358, 90, 20), trenner);
    EdtAnderes = new QLineEdit(trennzeichen);
    EdtAnderes->setMaxLength(1);
    EdtAnderes->setGeometry(232, 356, 30, 22);
    Text(trennzeichen, QStringLiteral("Text wird begrenzt durch:"), QRect(380, 314, 300, 20));
    auto* begrenzer = new QButtonGroup(this);
    RBAnfuehrung = Knopf(trennzeichen, QStringLiteral("Anführungszeichen (\")"), QRect(390, 336, 180, 20), begrenzer);
    RBHochkomma = Knopf(trennzeichen, QStringLiteral("Anführungszeichen (')"), QRect(390, 358, 180, 20), begrenzer);
    RBDelAnderes = Knopf(trennzeichen, QStringLiteral("Anderes:"), QRect(580, 336, 90, 20), begrenzer);
    EdtDelAnderes = new QLineEdit(trennzeichen);
    EdtDelAnderes->setMaxLength(1);
    EdtDelAnderes->setGeometry(672, 334, 30, 22);
    RBNichts = Knopf(trennzeichen, QStringLiteral("Nichts"), QRect(580, 358, 90, 20), begrenzer);
    // With tab and no qualifier checked, TrennerGewaehlt has a choice to read even before the user
    // picks one.
    RBTab->setChecked(true);
    RBNichts->setChecked(true);

    // 3: the field names.
    QWidget* feldNamen = seite("FeldNamen");
    Text(feldNamen,
         QStringLiteral("Sie haben nun die Möglichkeit die übernommenen Feldnamen zu ändern, bzw. falls noch keine "
                        "Feldnamen angegeben sind, nun für jede Spalte einen Feldnamen festzulegen."),
         QRect(0, 0, 744, 40));
    Text(feldNamen,
         QStringLiteral("Klicken Sie einfach in die betreffende Spalte, der Feldnamen können Sie dann in dem "
                        "folgenden Eingabefeld ändern:"),
         QRect(0, 42, 744, 40));
    GridFeldNamen = Raster(feldNamen, &FVorschau, QRect(0, 86, 744, 310));
    // Clicks must not change the selection. MarkiereSpalte switches the mode only for a moment, to
    // show the marked column.
    GridFeldNamen->setSelectionMode(QAbstractItemView::NoSelection);
    Text(feldNamen, QStringLiteral("Feldname: "), QRect(0, 408, 80, 20));
    EdtFeldname = new QLineEdit(feldNamen);
    EdtFeldname->setGeometry(84, 406, 250, 22);

    // 4: the sources.
    QWidget* quellen = seite("Quellen");
    Text(quellen,
         QStringLiteral("Geben Sie nun an aus welchen Feldern die notwendigen Informationen zu den Terminen "
                        "importiert werden sollen:"),
         QRect(0, 0, 744, 40));
    Text(quellen, QStringLiteral("Text:"), QRect(0, 52, 100, 20));
    Text(quellen, QStringLiteral("aus Feld: "), QRect(110, 52, 90, 20));
    CBQuText1 = Quelle(quellen, QRect(200, 50, 180, 24));
    Text(quellen, QStringLiteral("und aus Feld: "), QRect(110, 80, 90, 20));
    CBQuText2 = Quelle(quellen, QRect(200, 78, 180, 24));
    Text(quellen, QStringLiteral("getrennt durch:"), QRect(390, 80, 110, 20));
    EdtQuTextTrenner = new QLineEdit(QStringLiteral(" / "), quellen);
    EdtQuTextTrenner->setMaxLength(3);
    EdtQuTextTrenner->setGeometry(500, 78, 50, 22);
    // Builds the two ways of giving the start or end: separate date and time fields, or one
    // combined field. The combined combo starts disabled because the separate way is checked, and
    // QuellenPruefen later keeps this in step.
    auto quellenPaar = [this, quellen](int Y, const QString& Titel, QRadioButton*& Getrennt, QRadioButton*& Kombi,
                                      QComboBox*& Am, QComboBox*& Um, QComboBox*& Beide) {
        Text(quellen, Titel, QRect(0, Y + 2, 100, 20));
        auto* art = new QButtonGroup(this);
        Getrennt = Knopf(quellen, QStringLiteral("Datum / Uhrzeit:"), QRect(110, Y, 130, 22), art);
        Am = Quelle(quellen, QRect(244, Y, 180, 24));
        Text(quellen, QStringLiteral("/"), QRect(430, Y + 2, 10, 20));
        Um = Quelle(quellen, QRect(444, Y, 180, 24));
        Kombi = Knopf(quellen, QStringLiteral("Datum + Uhrzeit:"), QRect(110, Y + 28, 130, 22), art);
        Beide = Quelle(quellen, QRect(244, Y + 28, 180, 24));
        Getrennt->setChecked(true);
        Beide->setEnabled(false);
    };
    quellenPaar(120, QStringLiteral("Beginn:"), RBBeginnGetrennt, RBBeginnKombiniert, CBQuBeginnAm, CBQuBeginnUm,
                CBQuBeginn);
    quellenPaar(190, QStringLiteral("Ende:"), RBEndeGetrennt, RBEndeKombiniert, CBQuEndeAm, CBQuEndeUm, CBQuEnde);
    Text(quellen, QStringLiteral("Termin ist ganztägig:"), QRect(0, 262, 200, 20));
    CBQuGanztaegig = Quelle(quellen, QRect(244, 260, 180, 24));
    Text(quellen, QStringLiteral("Ende offen:"), QRect(0, 292, 200, 20));
    CBQuEndeOffen = Quelle(quellen, QRect(244, 290, 180, 24));

    // 5: which appointments.
    QWidget* filter = seite("Filter");
    Text(filter,
         QStringLiteral("Geben Sie nun an, welche Termine aus der Textdatei in das Zeitkorb importiert werden "
                        "sollen:"),
         QRect(0, 0, 744, 20));
    FraTerminFilter = new TFraZKWTerminFilter(filter);
    FraTerminFilter->move(0, 24);
    FraTerminFilter->SetAktion(QStringLiteral("importiert"));
    // Empty until Konvertieren reports rejected lines.
    LbAbgelehnt = Text(filter, QString(), QRect(0, 360, 744, 20));

    auto knopf = [this](const QString& Caption, int X) {
        auto* button = new TImgButton(this);
        button->SetCaption(Caption);
        button->setGeometry(X, 456, 100, 27);
        return button;
    };
    BtnHilfe = knopf(QStringLiteral("&Hilfe"), 8);
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    BtnAbbrechen = knopf(QStringLiteral("&Abbrechen"), 436);
    BtnAbbrechen->SetKind(bkCancel);
    BtnAbbrechen->SetCaption(QStringLiteral("&Abbrechen"));
    BtnZurueck = knopf(QStringLiteral("&Zurück"), 542);
    BtnWeiter = knopf(QStringLiteral("&Weiter"), 648);
    setFixedSize(760, 492);
    ZeigeSeite(sDateiArt);

    // Init disables Weiter when no format was recognised. Picking a format by hand enables it.
    connect(formate, &QButtonGroup::buttonClicked, this, [this] { BtnWeiter->setEnabled(true); });
    for (QRadioButton* rb : {RBTab, RBSemikolon, RBKomma, RBLeerzeichen, RBAnderes, RBAnfuehrung, RBHochkomma,
                             RBDelAnderes, RBNichts})
        connect(rb, &QRadioButton::clicked, this, [this] { TrennerGewaehlt(); });
    for (auto [edit, button] : {std::pair{EdtAnderes, RBAnderes}, std::pair{EdtDelAnderes, RBDelAnderes}})
        connect(edit, &QLineEdit::textEdited, this, [this, button](const QString& Text) {
            button->setChecked(!Text.isEmpty());
            TrennerGewaehlt();
        });
    connect(GridFeldNamen, &QTableView::pressed, this, [this](const QModelIndex& Index) {
        MarkiereSpalte(Index.column());
    });
    connect(EdtFeldname, &QLineEdit::editingFinished, this, [this] {
        // The name applies to the column marked last. Without a valid mark the edit is ignored.
        if (FMarkiert < 0 || FMarkiert >= FVorschau.Namen().size())
            return;
        FVorschau.Namen()[FMarkiert] = EdtFeldname->text();
        FVorschau.NameGeaendert(FMarkiert);
    });
    // Only the combos that Weiter depends on are connected, together with the radio buttons that
    // switch the start and end mode.
    connect(CBQuText1, &QComboBox::currentIndexChanged, this, [this] { QuellenPruefen(); });
    for (QComboBox* combo : {CBQuBeginnAm, CBQuBeginn, CBQuEndeAm, CBQuEnde})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { QuellenPruefen(); });
    for (QRadioButton* rb : {RBBeginnGetrennt, RBBeginnKombiniert, RBEndeGetrennt, RBEndeKombiniert})
        connect(rb, &QRadioButton::toggled, this, [this] { QuellenPruefen(); });
    FraTerminFilter->FOnChange = [this](TObject*) {
        // Outside the last page the ticks do not decide over Weiter.
        if (Seite() == sFilter)
            BtnWeiter->setEnabled(FraTerminFilter->EinerGewaehlt());
    };
    BtnWeiter->OnClick = [this](TObject*) { BtnWeiterClick(); };
    BtnZurueck->OnClick = [this](TObject*) { BtnZurueckClick(); };
}

TFrmTextImport::~TFrmTextImport() = default;

bool TFrmTextImport::Execute(TTerminGruppe* Gruppe, const QString& TextFileName)
{
    TFrmTextImport form;
    form.Init(Gruppe, TextFileName);
    const bool fertig = form.ShowModal() != mrCancel;
    // The entries are taken over only when the wizard was finished, not when it was cancelled.
    if (fertig)
        form.Uebernehmen();
    // The import store is emptied on either outcome, so no converted entries are left behind.
    ETermineImport->Clear();
    return fertig;
}

void TFrmTextImport::Init(TTerminGruppe* Gruppe, const QString& TextFileName)
{
    FGruppe = Gruppe;
    FZeilen = LeseImportDatei(TextFileName);
    ETermineImport->Clear();
    MMInhalt->setPlainText(FZeilen.join(u'\n'));
    const TImportFormat format = ErkenneFormat(FZeilen);
    // A fixed-width file only checks its button. A file with separators also records the separator
    // found.
    if (format.Erkannt && format.Art == fk_Fix) {
        RBFesteBreite->setChecked(true);
    } else if (format.Erkannt) {
        RBMitTrennzeichen->setChecked(true);
        FSeparator = format.Trenner;
        // A separator other than ';', ',' or space shows as tab. TrennerGewaehlt, called on
        // Weiter, then sets FSeparator to tab.
        QRadioButton* knopf = FSeparator == u';'   ? RBSemikolon
                              : FSeparator == u',' ? RBKomma
                              : FSeparator == u' ' ? RBLeerzeichen
                                                   : RBTab;
        knopf->setChecked(true);
    }
    // With no recognised format no button is checked, and Weiter waits until one is clicked.
    BtnWeiter->setEnabled(format.Erkannt);
}

void TFrmTextImport::Uebernehmen()
{
    for (int i = 0; i < FraTerminFilter->Anzahl(); ++i)
        if (FraTerminFilter->Angehakt(i))
            ETermine->AddInfo(ETermineImport->RemoveInfo(FraTerminFilter->Termin(i)));
    ETermineImport->Clear();
    // The list's rows pointed into the import store just emptied.
    FraTerminFilter->FillListBox(nullptr, nullptr);
}

int TFrmTextImport::Seite() const
{
    return Seiten->currentIndex();
}

void TFrmTextImport::ZeigeSeite(TSeite Seite)
{
    Seiten->setCurrentIndex(Seite);
    // The help topic is taken from SeitenHilfe by the page's index.
    SetWidgetHelpContext(this, SeitenHilfe[Seite]);
    BtnZurueck->setEnabled(Seite != sDateiArt);
    BtnWeiter->SetCaption(Seite == sFilter ? QStringLiteral("&Importieren") : QStringLiteral("&Weiter"));
    // On the last page Weiter reads "Importieren" and closes the form with mrOk.
    BtnWeiter->SetModalResult(Seite == sFilter ? mrOk : mrNone);
}

TImportAufteilung TFrmTextImport::Aufteilung() const
{
    TImportAufteilung aufteilung;
    aufteilung.Art = RBFesteBreite->isChecked() ? fk_Fix : fk_Var;
    aufteilung.NamenZuerst = CBNamesFirst->isChecked();
    aufteilung.Trenner = FSeparator;
    aufteilung.Begrenzer = FDelimiter;
    aufteilung.Umbrueche = FUmbrueche;
    // Three breaks give four columns. A separated file counts its columns in the first line, and
    // an empty file gets one column.
    aufteilung.Spalten = aufteilung.Art == fk_Fix ? int(FUmbrueche.size()) + 1
                         : FZeilen.isEmpty()      ? 1
                                                  : ImportSpalten(FZeilen.first(), FSeparator, FDelimiter);
    return aufteilung;
}

void TFrmTextImport::FuelleVorschau()
{
    const TImportAufteilung aufteilung = Aufteilung();
    QStringList namen;
    if (aufteilung.NamenZuerst && !FZeilen.isEmpty()) {
        namen = ImportFelder(FZeilen.first(), aufteilung);
    } else {
        for (int i = 1; i <= aufteilung.Spalten; ++i)
            namen << QStringLiteral("Feld-%1").arg(i);
    }
    FVorschau.Setze(&FZeilen, aufteilung, namen);
    Abmessen(GridTrennzeichen);
    Abmessen(GridFeldNamen);
}

void TFrmTextImport::TrennerGewaehlt()
{
    // With no separator button checked, FSeparator keeps its value. "Anderes" with an empty edit
    // gives a null QChar.
    if (RBTab->isChecked())
        FSeparator = u'\t';
    else if (RBSemikolon->isChecked())
        FSeparator = u';';
    else if (RBKomma->isChecked())
        FSeparator = u',';
    else if (RBLeerzeichen->isChecked())
        FSeparator = u' ';
    else if (RBAnderes->isChecked())
        FSeparator = EdtAnderes->text().isEmpty() ? QChar() : EdtAnderes->text().at(0);
    // "Nichts" and an empty "Anderes" both leave no qualifier, as a null QChar.
    if (RBAnfuehrung->isChecked())
        FDelimiter = u'"';
    else if (RBHochkomma->isChecked())
        FDelimiter = u'\'';
    else if (RBDelAnderes->isChecked())
        FDelimiter = EdtDelAnderes->text().isEmpty() ? QChar() : EdtDelAnderes->text().at(0);
    else
        FDelimiter = QChar();
    FuelleVorschau();
}

void TFrmTextImport::MarkiereSpalte(int Spalte)
{
    FMarkiert = Spalte;
    // selectColumn has no effect under NoSelection, so the mode is switched for the call and then
    // restored.
    GridFeldNamen->setSelectionMode(QAbstractItemView::MultiSelection);
    GridFeldNamen->clearSelection();
    if (Spalte >= 0)
        GridFeldNamen->selectColumn(Spalte);
    GridFeldNamen->setSelectionMode(QAbstractItemView::NoSelection);
    // A negative column only clears the selection and the name edit.
    EdtFeldname->setText(Spalte >= 0 ? FVorschau.Namen().value(Spalte) : QString());
}

void TFrmTextImport::QuellenFuellen()
{
    // Blocks QuellenPruefen while the combos are cleared and refilled. It runs once at the end
    // instead.
    FSetzen = true;
    const QStringList namen = FVorschau.Namen();
    const QComboBox* alle[] = {CBQuText1,  CBQuText2,  CBQuBeginnAm, CBQuBeginnUm,   CBQuBeginn,
                               CBQuEndeAm, CBQuEndeUm, CBQuEnde,     CBQuGanztaegig, CBQuEndeOffen};
    for (const QComboBox* konst : alle) {
        // The array holds const pointers, but the combos themselves belong to the form and may be
        // changed.
        auto* combo = const_cast<QComboBox*>(konst);
        combo->clear();
        combo->addItem(QStringLiteral("<nicht importieren>"));
        // With "<nicht importieren>" at index 0, column i sits at index i + 1.
        combo->addItems(namen);
        combo->setCurrentIndex(0);
    }
    auto waehle = [&namen](QComboBox* Combo, std::initializer_list<const char*> Namen) {
        // When no name matches, the combo stays unset (-1). Index then maps it to -1, and
        // QuellenPruefen does not count it as chosen.
        Combo->setCurrentIndex(-1);
        // The names are tried in the order given, and the first match wins, so "Betreff" is taken
        // over "Text". The comparison ignores case.
        for (const char* name : Namen) {
            for (int i = 0; i < namen.size(); ++i)
                if (namen[i].compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) {
                    Combo->setCurrentIndex(i + 1);
                    return;
                }
        }
    };
    waehle(CBQuText1, {"Betreff", "Text"});
    waehle(CBQuBeginnAm, {"Beginnt am"});
    waehle(CBQuBeginnUm, {"Beginnt um"});
    waehle(CBQuEndeAm, {"Endet am"});
    waehle(CBQuEndeUm, {"Endet um"});
    waehle(CBQuGanztaegig, {"Ganztägiges Ereignis"});
    FSetzen = false;
    QuellenPruefen();
}

void TFrmTextImport::QuellenPruefen()
{
    if (FSetzen)
        return;
    const bool beginnGetrennt = RBBeginnGetrennt->isChecked();
    CBQuBeginnAm->setEnabled(beginnGetrennt);
    CBQuBeginnUm->setEnabled(beginnGetrennt);
    CBQuBeginn->setEnabled(!beginnGetrennt);
    const bool endeGetrennt = RBEndeGetrennt->isChecked();
    CBQuEndeAm->setEnabled(endeGetrennt);
    CBQuEndeUm->setEnabled(endeGetrennt);
    CBQuEnde->setEnabled(!endeGetrennt);
    // A second text field makes sense only once a first one is chosen.
    CBQuText2->setEnabled(CBQuText1->currentIndex() > 0);
    if (Seite() != sQuellen)
        return;
    const QComboBox* beginn = beginnGetrennt ? CBQuBeginnAm : CBQuBeginn;
    const QComboBox* ende = endeGetrennt ? CBQuEndeAm : CBQuEnde;
    // Weiter needs a text field plus a date or a combined field for both start and end. The time
    // fields and the remaining ones may stay unset.
    BtnWeiter->setEnabled(CBQuText1->currentIndex() > 0 && beginn->currentIndex() > 0 && ende->currentIndex() > 0);
}

TImportQuellen TFrmTextImport::Quellen() const
{
    TImportQuellen quellen;
    quellen.Text1 = Index(CBQuText1);
    // Without a first text field the second is ignored.
    quellen.Text2 = quellen.Text1 >= 0 ? Index(CBQuText2) : -1;
    quellen.Trenner = EdtQuTextTrenner->text();
    // Only the fields of the chosen mode are set. The others keep the defaults of TImportQuellen.
    if (RBBeginnGetrennt->isChecked()) {
        quellen.BeginnAm = Index(CBQuBeginnAm);
        quellen.BeginnUm = Index(CBQuBeginnUm);
    } else {
        quellen.Beginn = Index(CBQuBeginn);
    }
    if (RBEndeGetrennt->isChecked()) {
        quellen.EndeAm = Index(CBQuEndeAm);
        quellen.EndeUm = Index(CBQuEndeUm);
    } else {
        quellen.Ende = Index(CBQuEnde);
    }
    quellen.Ganztaegig = Index(CBQuGanztaegig);
    quellen.EndeOffen = Index(CBQuEndeOffen);
    return quellen;
}

void TFrmTextImport::Konvertieren()
{
    // Converting again, after going back, replaces the earlier result instead of adding to it.
    ETermineImport->Clear();
    FAbgelehnt = ImportiereSaetze(FZeilen, Aufteilung(), Quellen(), FGruppe);
    // ImportiereSaetze returns the number of lines it could not use. For 3 it shows "3 Zeilen
    // wurden nicht übernommen.", and for 0 the label stays empty.
    LbAbgelehnt->setText(FAbgelehnt > 0 ? QStringLiteral("%1 Zeilen wurden nicht übernommen.").arg(FAbgelehnt)
                                        : QString());
    FraTerminFilter->FillListBox(ETermineImport.get(), FGruppe);
}

void TFrmTextImport::BtnWeiterClick()
{
    switch (Seite()) {
    case sDateiArt:
        if (RBFesteBreite->isChecked()) {
            int laenge = 0;
            // ErkenneUmbrueche also returns the line length in laenge, which the break editor is
            // given together with the breaks.
            FUmbrueche = ErkenneUmbrueche(FZeilen, CBNamesFirst->isChecked(), laenge);
            PBUmbrueche->Setze(&FZeilen, &FUmbrueche, laenge);
            ZeigeSeite(sFesteLaenge);
        } else if (RBMitTrennzeichen->isChecked()) {
            // Builds the preview for the chosen separator before its page is shown.
            TrennerGewaehlt();
            ZeigeSeite(sTrennzeichen);
        }
        break;
    case sFesteLaenge:
        // The fixed-width preview is built only now, once the breaks are final.
        FuelleVorschau();
        ZeigeSeite(sFeldNamen);
        MarkiereSpalte(0);
        break;
    // The preview is already current, because TrennerGewaehlt rebuilds it on every change of the
    // choice.
    case sTrennzeichen:
        ZeigeSeite(sFeldNamen);
        MarkiereSpalte(0);
        break;
    case sFeldNamen:
        ZeigeSeite(sQuellen);
        QuellenFuellen();
        break;
    case sQuellen:
        // The entries are built before the last page is shown, and Weiter then depends on whether
        // any is ticked.
        Konvertieren();
        ZeigeSeite(sFilter);
        BtnWeiter->setEnabled(FraTerminFilter->EinerGewaehlt());
        break;
    case sFilter:
        if (FraTerminFilter->EinerGewaehlt())
            SetModalResult(mrOk);
        break;
    }
}

void TFrmTextImport::BtnZurueckClick()
{
    switch (Seite()) {
    case sFesteLaenge:
    case sTrennzeichen:
        ZeigeSeite(sDateiArt);
        BtnWeiter->setEnabled(true);
        break;
    case sFeldNamen:
        if (RBFesteBreite->isChecked()) {
            ZeigeSeite(sFesteLaenge);
        } else {
            // Rebuilding the preview resets the field names. The mark is dropped, since the
            // columns may change.
            FuelleVorschau();
            FMarkiert = -1;
            ZeigeSeite(sTrennzeichen);
        }
        // Every earlier page can go on without another check, so Weiter is enabled on the way
        // back.
        BtnWeiter->setEnabled(true);
        break;
    case sQuellen:
        ZeigeSeite(sFeldNamen);
        BtnWeiter->setEnabled(true);
        break;
    case sFilter:
        ZeigeSeite(sQuellen);
        BtnWeiter->setEnabled(true);
        break;
    default:
        break;
    }
}
