#pragma once

// The page that marks school holidays and the ten vacation categories in
// each day cell: which rows are shown, the rectangle of cell units each
// occupies, and whether it uses a colour of its own. It serves the day
// field of a calendar object and the date fields of a week calendar, and
// loads at once when bound.

#include "dialogs/calendar/fra_kal_feld_lage.h"
#include "dialogs/calendar/kalender_frame.h"

#include <cstdint>

class QLabel;
class QListView;
class QStandardItemModel;
class TFeldKalender;
class TFeldWochenKal;
class TLumPanel;
class TTagFerienInfo;
class TTagFerienInfos;
class TZellInhalte;

class TFraKalFeldFerien : public TKalenderFrame {
    Q_OBJECT
public:
    // Row 0 the layout's school holidays, rows 1 to 10 the categories.
    static constexpr int Zeilen = 11;

    explicit TFraKalFeldFerien(QWidget* Parent = nullptr);
    ~TFraKalFeldFerien() override;

    void InitFrame(TKalFeldTabType ParentTabType, const QString& Feldname);
    void SetInfos(TFeldKalender* FeldKalender);
    void SetInfos(TFeldWochenKal* FeldWochenKal, TZellInhalte* ZellInhalte);
    // Shows the bound cell's unit counts again.
    void UpdateEinheiten();

    int32_t AktFerIndex() const { return FAktFerIndex; }
    TTagFerienInfo* FerienInfo() const { return FFerienInfo; }
    // Picks a row as a click does; writes nothing.
    void CLBTagFerienClick(int Row);

    QLabel* LbFerien;
    QListView* CLBTagFerien;
    QStandardItemModel* Zeilenliste;
    TLumPanel* PnTagFerien;
    TMyCheckBox* CBFerienFarbe;
    TLumColorBox* CBxFerienFarbe;
    TFraKalFeldLage* FraKalFeldLage;

    TNotifyEvent OnEinhChanged;

protected:
    void ShowInfos() override;

private:
    TTagFerienInfo* ZeilenInfo(int Row) const;
    void CLBTagFerienClickCheck(int Row);
    void EinheitenGeaendert(int32_t Spalten, int32_t Zeilen);

    TKalFeldTabType FParentTabType = kfttFerien;
    TFeldKalender* FFeldKalender = nullptr;
    TFeldWochenKal* FFeldWochenKal = nullptr;
    TZellInhalte* FZellInhalte = nullptr;
    TTagFerienInfos* FFerienInfos = nullptr;
    TTagFerienInfo* FSchulFerien = nullptr;
    TTagFerienInfo* FFerienInfo = nullptr;
    int32_t FAktFerIndex = 0;
};

// The holiday pages of the week calendar's upper and lower date rows in the
// properties panel; they add nothing and exist to be told apart.
class TFraFerienOben : public TFraKalFeldFerien {
    Q_OBJECT
public:
    using TFraKalFeldFerien::TFraKalFeldFerien;
};

class TFraFerienUnten : public TFraKalFeldFerien {
    Q_OBJECT
public:
    using TFraKalFeldFerien::TFraKalFeldFerien;
};
