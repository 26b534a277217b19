#pragma once

// The font group "Schrift:" of the week calendar pages: name, size, style
// and colour of a partial font, each with the check box of its use flag.
// An attribute whose box is clear comes from the object's font.

#include <QGroupBox>

#include <functional>

class TDataComboBox;
class TFloatInput;
class TExtDialog;
class TFontInfo;
class TLumColorBox;
class TMyCheckBox;
class TMyComboBox;

class TWoKalSchrift : public QGroupBox {
    Q_OBJECT
public:
    // Aendere runs a write as the page's handlers do: nothing while the
    // page loads, else the write and the page's notice.
    using TAendere = std::function<void(const std::function<void()>& Schreiben)>;

    TWoKalSchrift(QWidget* Parent, TExtDialog* MsgRangeError);

    void SetAendere(TAendere Aendere) { FAendere = std::move(Aendere); }
    // Shows Font; the caller loads under its updating flag.
    void Zeigen(TFontInfo* Font);
    // The value controls follow their use boxes while Aktiv, else are off.
    void Freigabe(bool Aktiv);

    TMyCheckBox* CBFontName;
    TMyComboBox* CoBFontName;
    TMyCheckBox* CBFontSize;
    TFloatInput* FIFontSize;
    TMyCheckBox* CBFontStyle;
    TDataComboBox* CoBFontStyle;
    TMyCheckBox* CBFontColor;
    TLumColorBox* CoBFontColor;

private:
    void NameGeaendert();

    TFontInfo* FFont = nullptr;
    TAendere FAendere;
    bool FAktiv = true;
};
