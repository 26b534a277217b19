#pragma once

// The content page of a calendar-pictures object: one row per month slot
// with what the slot holds and its buttons (new picture, new graphic,
// change, delete, paste), a row menu and dragging to move or swap slots,
// and the month offset between slots and pages. Unlike the other calendar
// pages it makes and frees the slots' objects; it fills at once.

#include "dialogs/calendar/kalender_frame.h"

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QMimeData;
class TFeldKalBilder;
class TIntInput;
class TLayoutWindow;
class TMultiLabel;
class TMultiSpeedBtn;
class TPanels;

class TFraObjKalBilder : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraObjKalBilder(QWidget* Parent = nullptr);
    ~TFraObjKalBilder() override;

    // Binds the object and fills the rows; ParentDlg is the hosting dialog
    // or null in the properties panel.
    void SetInfos(TFeldKalBilder* Feld, TLayoutWindow* Preview, QWidget* ParentDlg);
    // The paste buttons follow the clipboard; the hosts call this when it
    // changes.
    void UpdateBtnPaste();

    int32_t ShowIndex() const { return FShowIndex; }

    // The row's actions as its buttons and menu run them.
    void ZeileZeigen(int32_t Row);
    void BtnNeuBildClick(int32_t Row);
    void BtnNeuGrafikClick(int32_t Row);
    void BtnAendernClick(int32_t Row);
    void BtnLoeschenClick(int32_t Row);
    void BtnPasteClick(int32_t Row);
    // The shown slot's object to slot Ziel, the slots between shifted.
    void Verschieben(int32_t Ziel);
    // The shown slot's object exchanged with slot Ziel's.
    void Tauschen(int32_t Ziel);
    // The row a drag from Quelle carrying Daten would move the shown slot
    // to when let go at At (in the list): -1 for another list's drag,
    // outside the rows and on the shown row itself.
    int32_t DropZiel(const QObject* Quelle, const QMimeData* Daten, QPoint At) const;

    TPanels* PnMonate;
    TMultiLabel* LbMonat;
    TMultiLabel* TxtName;
    TMultiSpeedBtn* BtnNeuBild;
    TMultiSpeedBtn* BtnNeuGrafik;
    TMultiSpeedBtn* BtnAendern;
    TMultiSpeedBtn* BtnLoeschen;
    TMultiSpeedBtn* BtnPaste;
    TIntInput* IIOffset;
    QLabel* TxtEntspricht;
    QMenu* PMMonate;
    std::array<QAction*, 12> FPMMoveSubs{};
    std::array<QAction*, 12> FPMExchSubs{};
    std::unique_ptr<TExtDialog> DlgLoeschen;
    std::unique_ptr<TExtDialog> DlgMultiPaste;
    std::unique_ptr<TExtDialog> MsgPasteFehler;

protected:
    void ShowInfos() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void MonatsHinweise();
    void ZeileAktualisieren(int32_t Row);
    void KnoepfeAktualisieren();
    // The month on whose page slot Row is drawn, 1..12.
    int32_t SeitenMonat(int32_t Row) const;
    // Opens the month-picture or graphic dialog on slot Row's object; true
    // when it was confirmed.
    bool Bearbeite(int32_t Row);
    void NeuesObjekt(int32_t Row, bool Bild);
    void MenuOeffnen();

    TFeldKalBilder* FFeld = nullptr;
    TLayoutWindow* FPreview = nullptr;
    QWidget* FParentDlg = nullptr;
    int32_t FShowIndex = 0;
    bool FClicked = false;
    int32_t FDragStart = -1;
};
