#pragma once

// The choice of the font character a symbol frame repeats ("Rahmen-Zeichen
// festlegen ..."): symbol font, size, colour and character, with a grid of
// the font's characters and a preview.

#include "controls/forms.h"
#include "drawing/gp_colors.h"

#include <QChar>
#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TDataComboBox;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TLumColorBox;
class TRSFontChar;

// Ten cells of 34 × 34 pixels a row, one per character; a click on a cell
// with a character selects it.
class TZeichenGitter : public QWidget {
    Q_OBJECT
public:
    explicit TZeichenGitter(QWidget* Parent = nullptr);

    // Every code from 33 to 255 that has a width in FontName.
    void Fill(const QString& FontName, QChar Selected);
    const std::vector<QChar>& Zeichen() const { return FZeichen; }
    // -1 without selection.
    int Auswahl() const { return FAuswahl; }
    QRect CellRect(int Index) const;

    std::function<void(QChar)> OnSelect;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    std::vector<QChar> FZeichen;
    int FAuswahl = -1;
    QFont FFont;
    QString FFontName;
};

class TDlgRahmenZeichen : public TForm {
    Q_OBJECT
public:
    explicit TDlgRahmenZeichen(const TRSFontChar& Zeichen, QWidget* Parent = nullptr);
    ~TDlgRahmenZeichen() override;

    // Edits the character on a dialog of its own; "Übernehmen" writes name,
    // size, colour and character back and answers true.
    static bool Execute(TRSFontChar& RSFontChar);

    // The em size of the preview in millimetres: half the symbol size, at
    // most 20.
    float VorschauGroesse() const;
    // White, or mid grey under a light colour.
    ARGB VorschauGrund() const;
    const QString& Schrift() const { return FName; }
    float Groesse() const { return FSize; }
    ARGB Farbe() const { return FColor; }
    QChar Zeichen() const { return FChar; }
    void PaintVorschau(QPainter& Canvas, const QRect& Client);

    TDataComboBox* CBSchrift;
    TLumColorBox* CBFarbe;
    TFloatInput* FIGroesse;
    TZeichenGitter* DGZeichen;
    QWidget* PBVorschau;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    QString FName;
    float FSize = 20;
    ARGB FColor = 0xFF000000;
    QChar FChar;
    QString FVorschauText;
};
