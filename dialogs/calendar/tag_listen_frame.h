#pragma once

// The base of the pages that list a calendar object's entries by day
// (notes, day pictures): the list in date order, buttons to add, change
// and delete the picked entry and to delete every entry before today, the
// picked entry's date and a preview. A change made through the page
// refills the list, picks the entry again and raises one notice.

#include "dialogs/calendar/kalender_frame.h"
#include "platform/vcl/date_time.h"

#include <QStyledItemDelegate>

#include <memory>

class QListWidget;
class TFeldKalender;
class TImgButton;
class TInfoLabel;
class TStringList;

// One row of a day list: cleared, inset by 2 pixels on both sides, one
// line vertically centred and cut with an ellipsis; the rows of past days
// in the palette's disabled text colour unless selected.
class TTagZeilenDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The item data role that marks a row of a day before today.
    static constexpr int VergangenRole = Qt::UserRole + 1;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
};

// A box that a page paints itself.
class TVorschauBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(QPainter& Canvas)> OnPaint;
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};

class TTagListenFrame : public TKalenderFrame {
    Q_OBJECT
public:
    ~TTagListenFrame() override;

    void SetInfos(TFeldKalender* FeldKalender);
    // The picked entry, null when none is.
    TObject* Gewaehlt() const { return FAktEintrag; }

    void BtnNeuClick();
    void BtnAendernClick();
    void BtnLoeschenClick();
    void BtnDelOldClick();

    QListWidget* LBListe;
    TImgButton* BtnNeu;
    TImgButton* BtnAendern;
    TImgButton* BtnLoeschen;
    TImgButton* BtnDelOld;
    TInfoLabel* TxtDatum;
    TVorschauBox* PBVorschau;
    std::unique_ptr<TExtDialog> DlgLoeschen;
    std::unique_ptr<TExtDialog> DlgDeleteOld;

protected:
    struct TTexte {
        // "Alte Notizen löschen"
        QString DelOld;
        // "die markierte Notiz"
        QString Markiert;
        // "Sollen alle in der Liste angezeigten Notizen gelöscht werden,"
        QString DelOldFrage;
    };
    TTagListenFrame(QWidget* Parent, const TTexte& Texte);

    TFeldKalender* Feld() const { return FFeld; }

    // The rows with the entries as their objects, in date order.
    virtual void FillStrings(TStringList& Strings) const = 0;
    virtual TDateTime EintragDatum(const TObject* Eintrag) const = 0;
    // The dialog on a new entry (Eintrag null) or on Eintrag; true when
    // the list changed.
    virtual bool Bearbeite(TObject* Eintrag) = 0;
    virtual void Loesche(TObject* Eintrag) = 0;
    virtual void LoescheAlte() = 0;
    // The labels of the picked entry beyond its date.
    virtual void ZeigeEintrag(const TObject*) {}
    virtual void PaintVorschau(QPainter& Canvas, const QRect& Rect) = 0;

    void ShowInfos() override;
    // Refills the list, picks Eintrag again (none when it is gone) and
    // notifies.
    void Auffrischen(TObject* Eintrag);

private:
    void FillList();
    void Waehle(TObject* Eintrag);
    std::vector<TObject*> Eintraege() const;

    TFeldKalender* FFeld = nullptr;
    TObject* FAktEintrag = nullptr;
    QString FMarkiert;
};
