#pragma once

// The wizard that imports single appointments from a text file: the
// format (delimited or fixed width), the separator and qualifier or the
// column breaks, the column names, which columns give text, begin, end,
// all-day and open end, and finally which of the appointments found are
// taken over. Nothing reaches the store before "Importieren".

#include "controls/forms.h"
#include "dialogs/calendar_data/termin_text_import.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTableView;
class TFraZKWTerminFilter;
class TImgButton;
class TTerminGruppe;
class TUmbruchEditor;

// The preview of the fields: row 0 the column names, then one row per
// record, split as the wizard's settings say at the time it is asked.
class TImportVorschau : public QAbstractTableModel {
    Q_OBJECT
public:
    void Setze(const QStringList* Zeilen, const TImportAufteilung& Aufteilung, const QStringList& Namen);
    QStringList& Namen() { return FNamen; }
    void NameGeaendert(int Spalte);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;

private:
    const QStringList* FZeilen = nullptr;
    TImportAufteilung FAufteilung;
    QStringList FNamen;
};

class TFrmTextImport : public TForm {
    Q_OBJECT
public:
    explicit TFrmTextImport(QWidget* Parent = nullptr);
    ~TFrmTextImport() override;

    // Reads the file (a refused one raises EFOpenError before anything is
    // shown) and runs the wizard; true when it was finished with
    // "Importieren" and the ticked appointments moved into the store.
    static bool Execute(TTerminGruppe* Gruppe, const QString& TextFileName);
    // Everything of Execute before the wizard shows.
    void Init(TTerminGruppe* Gruppe, const QString& TextFileName);
    // Moves the ticked appointments into the store, empties the import list.
    void Uebernehmen();

    enum TSeite { sDateiArt, sFesteLaenge, sTrennzeichen, sFeldNamen, sQuellen, sFilter };
    int Seite() const;
    void BtnWeiterClick();
    void BtnZurueckClick();
    // The separator or qualifier chosen on the separator page.
    void TrennerGewaehlt();
    int Abgelehnt() const { return FAbgelehnt; }
    const std::vector<int>& Umbrueche() const { return FUmbrueche; }
    TImportQuellen Quellen() const;
    TImportVorschau& Vorschau() { return FVorschau; }
    int MarkierteSpalte() const { return FMarkiert; }
    void MarkiereSpalte(int Spalte);

    QStackedWidget* Seiten;
    QPlainTextEdit* MMInhalt;
    QRadioButton* RBMitTrennzeichen;
    QRadioButton* RBFesteBreite;
    QCheckBox* CBNamesFirst;
    TUmbruchEditor* PBUmbrueche;
    QTableView* GridTrennzeichen;
    QRadioButton* RBTab;
    QRadioButton* RBSemikolon;
    QRadioButton* RBKomma;
    QRadioButton* RBLeerzeichen;
    QRadioButton* RBAnderes;
    QLineEdit* EdtAnderes;
    QRadioButton* RBAnfuehrung;
    QRadioButton* RBHochkomma;
    QRadioButton* RBDelAnderes;
    QLineEdit* EdtDelAnderes;
    QRadioButton* RBNichts;
    QTableView* GridFeldNamen;
    QLineEdit* EdtFeldname;
    QComboBox* CBQuText1;
    QComboBox* CBQuText2;
    QLineEdit* EdtQuTextTrenner;
    QRadioButton* RBBeginnGetrennt;
    QRadioButton* RBBeginnKombiniert;
    QComboBox* CBQuBeginnAm;
    QComboBox* CBQuBeginnUm;
    QComboBox* CBQuBeginn;
    QRadioButton* RBEndeGetrennt;
    QRadioButton* RBEndeKombiniert;
    QComboBox* CBQuEndeAm;
    QComboBox* CBQuEndeUm;
    QComboBox* CBQuEnde;
    QComboBox* CBQuGanztaegig;
    QComboBox* CBQuEndeOffen;
    TFraZKWTerminFilter* FraTerminFilter;
    QLabel* LbAbgelehnt;
    TImgButton* BtnAbbrechen;
    TImgButton* BtnZurueck;
    TImgButton* BtnWeiter;
    TImgButton* BtnHilfe;

private:
    void ZeigeSeite(TSeite Seite);
    TImportAufteilung Aufteilung() const;
    // The preview from the lines as split now, the names afresh.
    void FuelleVorschau();
    void QuellenFuellen();
    void QuellenPruefen();
    void Konvertieren();

    TTerminGruppe* FGruppe = nullptr;
    QStringList FZeilen;
    std::vector<int> FUmbrueche;
    QChar FSeparator = QChar(u'\t');
    QChar FDelimiter;
    TImportVorschau FVorschau;
    int FMarkiert = -1;
    int FAbgelehnt = 0;
    bool FSetzen = false;
};
