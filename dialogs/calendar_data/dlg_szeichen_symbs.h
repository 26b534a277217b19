#pragma once

// The symbols of the zodiac signs: a font of symbols and, in a grid of
// the characters it draws, the character of one chosen sign; the signs
// after it (wrapping from Sagittarius to Capricorn) take the characters
// after it, as symbol fonts keep their zodiac signs in sign order.

#include "controls/forms.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QTableWidget;
class TImgButton;

class TDlgSZeichenSymbs : public TForm {
    Q_OBJECT
public:
    explicit TDlgSZeichenSymbs(QWidget* Parent = nullptr);

    // Runs the chooser on the font, the symbol string and the sign chosen
    // first (1..12); true and the new values when accepted.
    static bool Execute(QString& FontName, QString& Symbole, int32_t& Start);

    // The chooser's state before the run.
    void Oeffnen(const QString& FontName, const QString& Symbole, int32_t Start);
    const QString& FontName() const { return FFontName; }
    const QString& Symbole() const { return FSymbole; }
    int32_t Start() const { return FStart; }
    // The character code of the chosen cell, 0 when none is.
    int32_t ZchnIdx() const { return FZchnIdx; }

    void SGZeichenClick(int Zeile, int Spalte);
    void CBSternzeichenChange();
    void CBFontNameChange();

    QComboBox* CBSternzeichen;
    QComboBox* CBFontName;
    QTableWidget* SGZeichen;
    QLabel* PnPreview;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;

private:
    // The characters 33 to 255 that the font draws, ten a row.
    void FuelleGitter();
    // The cells and the preview in the font.
    void ZeigeFont();
    void BaueSymbole();

    QString FFontName;
    QString FSymbole;
    int32_t FStart = 1;
    int32_t FZchnIdx = 0;
    bool FUpdate = false;
};

// Twelve consecutive character codes from Code on for the signs from
// Start (1..12) on, wrapping from sign 12 to sign 1 and from code 255 to
// 33, the first the grid offers. A string shorter than twelve is padded
// with blanks first.
QString SternzeichenSymbole(QString Symbole, int32_t Start, int32_t Code);
