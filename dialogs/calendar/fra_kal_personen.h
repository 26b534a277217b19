#pragma once

// The persons page and the resources page of a calendar object's day
// field: which persons' schedules or resources' bookings are drawn into
// each day cell, and the rectangle of cell units they occupy. Both list
// the items of the layout's appointment group; an item without an entry
// in the object gets a hidden one. They load when shown.

#include "dialogs/calendar/fra_kal_feld_lage.h"
#include "dialogs/calendar/kalender_frame.h"

class QLabel;
class QListView;
class QStandardItemModel;
class TFeldKalender;
class TTagPersonInfo;
class TTagPersonenInfos;
class TTagResInfo;
class TTagResInfos;

// What the two pages share; TInfo is the object's entry of one item,
// TInfos the object's list of them.
template <class TInfo, class TInfos>
class TFraKalAnzeigen : public TKalenderFrame {
public:
    void InitFrame(TKalFeldTabType ParentTabType);
    void SetInfos(TFeldKalender* FeldKalender);
    void UpdateEinheiten();

    // The entry of the picked row; nullptr until one is picked.
    TInfo* AktInfo() const { return FAktInfo; }
    // Picks a row as a click does; writes nothing.
    void ZeileClick(int Row);

    QLabel* LbListe;
    QListView* CLBListe;
    QStandardItemModel* Liste;
    TFraKalFeldLage* FraKalFeldLage;

    TNotifyEvent OnEinhChanged;

protected:
    TFraKalAnzeigen(const QString& Beschriftung, QWidget* Parent);
    // The object's list of entries.
    virtual TInfos& ObjektInfos() const = 0;
    void ShowInfos() override;

    TFeldKalender* FFeldKalender = nullptr;

private:
    TInfo* ZeilenInfo(int Row) const;
    void ZeileClickCheck(int Row);

    TKalFeldTabType FParentTabType = kfttPersonen;
    TInfos* FInfos = nullptr;
    TInfo* FAktInfo = nullptr;
};

class TFraKalPersonen : public TFraKalAnzeigen<TTagPersonInfo, TTagPersonenInfos> {
    Q_OBJECT
public:
    explicit TFraKalPersonen(QWidget* Parent = nullptr);
    ~TFraKalPersonen() override;

    QLabel* Label7;
    QListView* CLBPersonen;

protected:
    TTagPersonenInfos& ObjektInfos() const override;
};

class TFraKalRessourcen : public TFraKalAnzeigen<TTagResInfo, TTagResInfos> {
    Q_OBJECT
public:
    explicit TFraKalRessourcen(QWidget* Parent = nullptr);
    ~TFraKalRessourcen() override;

    QLabel* Label8;
    QListView* CLBRessourcen;

protected:
    TTagResInfos& ObjektInfos() const override;
};
