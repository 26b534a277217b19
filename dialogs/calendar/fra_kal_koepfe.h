#pragma once

// The pages of a calendar object's head strips: the column heads above the
// day cells and the row heads beside them. Both edit the same settings of
// their own head: shown or not, the strip's size, its separator line and
// its fill. The fill by kind of day offers no holiday row here.

#include "dialogs/calendar/kalender_frame.h"

#include <memory>

class TFeldKalender;
class TKopfInfo;
struct TGroesseGruppe;
struct TLinienGruppe;
struct TTagFuellGruppe;

enum TKopfArt { kaSpalten, kaZeilen };

class TFraKalKoepfe : public TKalenderFrame {
    Q_OBJECT
public:
    TFraKalKoepfe(TKopfArt Art, QWidget* Parent);
    ~TFraKalKoepfe() override;

    void SetInfos(TFeldKalender* FeldKalender);
    TKopfArt Art() const { return FArt; }

    // "Spaltenköpfe anzeigen:" or "Zeilenköpfe anzeigen:".
    TMyCheckBox* CBKopf;
    std::unique_ptr<TGroesseGruppe> Groesse;
    TLumCheckPanel* CPTrennLinie;
    std::unique_ptr<TLinienGruppe> TrennLinie;
    TMyCheckBox* CBKopfTrennKurz;
    std::unique_ptr<TTagFuellGruppe> Fuellung;

protected:
    void ShowInfos() override;

private:
    bool KopfAnzeigen() const;
    TKopfInfo& Kopf() const;
    // The size group, the separator and the fill follow the heads' switch.
    void KopfFreigabe(bool Anzeigen);

    TKopfArt FArt;
    TFeldKalender* FFeld = nullptr;
};

class TFraKalSpaltenKoepfe : public TFraKalKoepfe {
    Q_OBJECT
public:
    explicit TFraKalSpaltenKoepfe(QWidget* Parent = nullptr) : TFraKalKoepfe(kaSpalten, Parent) {}
};

class TFraKalZeilenKoepfe : public TFraKalKoepfe {
    Q_OBJECT
public:
    explicit TFraKalZeilenKoepfe(QWidget* Parent = nullptr) : TFraKalKoepfe(kaZeilen, Parent) {}
};
