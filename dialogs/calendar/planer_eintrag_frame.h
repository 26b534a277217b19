#pragma once

// The base of the pages that edit a planner's entries one at a time, rows
// or columns: the entry shown is chosen by its number, and an entry is
// inserted in front of the one shown or the one shown removed. The count
// has an upper limit, the most the layout page accepts, so both pages
// always agree.

#include "dialogs/calendar/kalender_frame.h"

#include <cstdint>
#include <functional>

class TFeldKalender;
class TImgButton;
class TIntInput;

using TOnPlanerAnzahl = std::function<void(TObject* Sender, int32_t Anzahl)>;

class TPlanerEintragFrame : public TKalenderFrame {
    Q_OBJECT
public:
    // Binds the object; loads now when visible, else when shown.
    void SetInfos(TFeldKalender* FeldKalender);
    TFeldKalender* Feld() const { return FFeld; }

    TIntInput* IINummer;
    TImgButton* BtnInsert;
    TImgButton* BtnRemove;

protected:
    // The number input with its label at the top left, the two buttons
    // at the right; Einheit names the entry ("Zeile", "Spalte").
    TPlanerEintragFrame(QWidget* Parent, const QString& Einheit, const QString& InsertHint,
                        const QString& RemoveHint, int32_t MaxAnzahl);

    virtual int32_t Anzahl() const = 0;
    virtual void Einfuegen(int32_t Index) = 0;
    virtual void Entfernen(int32_t Index) = 0;
    // Shows the entry Index; runs under FUpdating.
    virtual void ZeigeEintrag(int32_t Index) = 0;
    // After an insert or remove here, with the new count.
    virtual void AnzahlGeaendert(int32_t Anzahl) = 0;
    // Before the first entry is shown.
    virtual void VorDemLaden() {}

    void ShowInfos() override;
    // The count was changed elsewhere: the input's limit follows, a number
    // above it is pulled down and that entry is shown; nothing is raised.
    void UpdateAnzahl(int32_t Anzahl);

    TFeldKalender* FFeld = nullptr;

private:
    void Zeige();
    void Freigabe(int32_t Anzahl);
    void InsertClick();
    void RemoveClick();

    int32_t FMaxAnzahl;
};
