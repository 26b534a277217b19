#pragma once

// The print order: prices of the open calendar from the print service's
// list, shipping by the delivery country, the customer's address, e-mail
// and payment kind; "Auftrag erteilen" writes the print file into memory,
// uploads it and sends the order.

#include "controls/forms.h"
#include "output/online/zkw_kalender_druck.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class TButton;
class TExtDialog;
class TIntInput;
class TLayoutKalender;
class TPromptEdit;
class TStream;

// Writes the print file of the current layout into the stream.
using TDruckDateiSchreiber = std::function<void(TStream& Stream)>;

// The print file's name on the server: order number, first and last name
// joined by "_", ".zkp"; in the names every character but letters, digits,
// "_" and "-" becomes "_".
QString ServerDateiName(const QString& AuftragsNr, const QString& VName, const QString& NName);
// A new order number of 8 characters without I and 0.
QString NeueAuftragsNr();
// Contains "@" and, after the first "@", a ".".
bool GueltigeEMail(const QString& Adresse);

class TDlgDruckAuftrag : public TForm {
    Q_OBJECT
public:
    TDlgDruckAuftrag(const TLayoutKalender& Kalender, const QString& LayoutName, TDruckDateiSchreiber DruckDatei,
                     QWidget* Parent = nullptr);
    ~TDlgDruckAuftrag() override;

    // The whole order for the calendar: without a configured service
    // MsgKeinServer, for formats other than A3 and A4 a message, without
    // a price list the no-connection message; else the dialog.
    static void Execute(const TLayoutKalender& Kalender, const QString& LayoutName, TDruckDateiSchreiber DruckDatei,
                        QWidget* Parent = nullptr);

    // Zone from the country field, prices, enabled state; the "Hinweis:"
    // message for a country outside the zones.
    void ZoneBerechnen();
    void PreiseBerechnen();
    void AuftragPruefen();
    // "Auftrag erteilen".
    void BtnAuftragClick();

    TVersandZone VersandZone() const { return FVersandZone; }
    int32_t Seiten() const { return FSeiten; }
    double EPreis() const { return FEPreis; }
    double Versand() const { return FVersand; }
    double Betrag() const { return FBetrag; }

    QLabel* LbHinweis;
    QLabel* LbShowSGB;
    QLabel* LbShowPDF;
    QRadioButton* RBFrau;
    QRadioButton* RBHerr;
    TPromptEdit* EdtTitel;
    TPromptEdit* EdtVName;
    TPromptEdit* EdtNName;
    TPromptEdit* EdtStrasse;
    TPromptEdit* EdtEMail;
    TPromptEdit* EdtLand;
    TPromptEdit* EdtPLZ;
    TPromptEdit* EdtOrt;
    QLabel* TxtKalender;
    TIntInput* IIAuflage;
    QLabel* TxtEPreis;
    QLabel* TxtGPreis;
    QLabel* TxtVKosten;
    QLabel* TxtBetrag;
    QRadioButton* RBUeberwBank;
    QRadioButton* RBUeberwPayPal;
    QRadioButton* RBAnfordern;
    QWidget* PnAnforndern;
    TPromptEdit* EdtPayPalKonto;
    QCheckBox* CBSGBOK;
    TButton* BtnAuftrag;
    TButton* BtnAbbrechen;
    TButton* BtnHilfe;

    std::unique_ptr<TExtDialog> MsgLand;
    std::unique_ptr<TExtDialog> MsgEMail;
    std::unique_ptr<TExtDialog> DlgAuftrag;
    std::unique_ptr<TExtDialog> MsgAuftragFehler;
    std::unique_ptr<TExtDialog> MsgErteilt;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Aufbauen();
    QString Zahlungsart() const;
    QString Parameter(const QString& ServerDatei) const;
    QString Betragstext(double Wert) const;

    const TLayoutKalender& FKalender;
    QString FLayoutName;
    TDruckDateiSchreiber FDruckDatei;

    int32_t FSeiten = 0;
    QString FFormat;
    QString FKndNr = QStringLiteral("0");
    TVersandZone FVersandZone = vzSonstiges;
    double FKalenderPreis = 0;
    double FZusSeite = 0;
    double FVersand = -1;
    double FEPreis = 0;
    double FGPreis = 0;
    double FBetrag = 0;
    int32_t FAuflage = 1;
    int32_t FAnzahl = 1;
    QString FAnrede, FTitel, FVName, FNName, FStrasse, FLand, FPLZ, FOrt, FEMail;
    QString FAuftragsNr;
};
