/*
 * Implements the shared behaviour of the day-list pages: a list whose rows carry entry pointers, a
 * date label, a preview painted by the subclass, and buttons to create, change, delete and purge
 * old entries. Rows come from the subclass's FillStrings. Each row stores its entry pointer as
 * UserRole data and, as VergangenRole, whether the entry's day lies before today. Every change
 * goes through Auffrischen, which refills the list, picks the entry again through Waehle and then
 * calls DoChanged. Until SetInfos supplies a calendar, FFeld is null and the buttons return at
 * once.
 */
#include "dialogs/calendar/tag_listen_frame.h"

#include "calendar_data/datum.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/modal_result.h"
#include "platform/vcl/string_list.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

void TTagZeilenDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const bool gewaehlt = Option.state & QStyle::State_Selected;
    const QPalette& farben = Option.palette;
    // The view hands the same painter to every row; save and restore keep this row's pen and font
    // from leaking into the next.
    Painter->save();
    Painter->fillRect(Option.rect, gewaehlt ? farben.highlight() : farben.base());
    QColor schrift = farben.color(QPalette::Active, gewaehlt ? QPalette::HighlightedText : QPalette::Text);
    if (!gewaehlt && Index.data(VergangenRole).toBool())
        schrift = farben.color(QPalette::Disabled, QPalette::Text);
    Painter->setPen(schrift);
    Painter->setFont(Option.font);
    const QRect zeile = Option.rect.adjusted(2, 0, -2, 0);
    // Elided against the inset width, which is 4 pixels narrower than the row.
    const QString text = Option.fontMetrics.elidedText(Index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                       zeile.width());
    Painter->drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    Painter->restore();
}

void TVorschauBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // With no OnPaint set the box paints nothing.
    if (OnPaint)
        OnPaint(canvas);
}

void TVorschauBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // Only a left-button double click reaches OnDblClick.
    if (Event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

TTagListenFrame::TTagListenFrame(QWidget* Parent, const TTexte& Texte) : TKalenderFrame(Parent)
{
    resize(420, 330);
    LBListe = new QListWidget(this);
    LBListe->setGeometry(8, 8, 250, 240);
    LBListe->setItemDelegate(new TTagZeilenDelegate(LBListe));
    BtnNeu = AddButton(this, QStringLiteral("Neu"), QRect(266, 8, 146, 25));
    BtnAendern = AddButton(this, QStringLiteral("Ändern"), QRect(266, 38, 146, 25));
    BtnLoeschen = AddButton(this, QStringLiteral("Löschen"), QRect(266, 68, 146, 25));
    BtnDelOld = AddButton(this, Texte.DelOld, QRect(266, 110, 146, 25));
    BtnDelOld->setToolTip(QStringLiteral("Löscht alle Einträge der angezeigten Liste,\n"
                                         "die vor dem aktuellen Datum liegen."));
    AddLabel(this, QStringLiteral("Datum:"), 8, 258);
    TxtDatum = new TInfoLabel(this);
    TxtDatum->setGeometry(60, 256, 198, 20);
    PBVorschau = new TVorschauBox(this);
    PBVorschau->setGeometry(266, 150, 146, 126);
    // The preview draws through the subclass's PaintVorschau with the box's own rectangle, at
    // whatever size the box has.
    PBVorschau->OnPaint = [this](QPainter& Canvas) { PaintVorschau(Canvas, PBVorschau->rect()); };

    // The two %s are filled in BtnLoeschenClick with the marked-entry text and the entry's date.
    DlgLoeschen = NeueFrage(this, QStringLiteral("Löschen?"), {"Soll %s", "am %s", "wirklich gelöscht werden?"});
    // This question has no parameters; its two lines are the subclass's text and a fixed closing
    // line.
    DlgDeleteOld = NeueFrage(this, QStringLiteral("Alte Einträge löschen?"), {});
    DlgDeleteOld->Info.Add(Texte.DelOldFrage);
    DlgDeleteOld->Info.Add(QStringLiteral("deren Datum bereits in der Vergangenheit liegt?"));
    FMarkiert = Texte.Markiert;

    connect(LBListe, &QListWidget::currentRowChanged, this, [this](int Zeile) {
        // A row of -1 means no current row, for example after the list is cleared, and picks
        // nothing.
        QListWidgetItem* item = Zeile < 0 ? nullptr : LBListe->item(Zeile);
        Waehle(item ? reinterpret_cast<TObject*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr);
    });
    BtnNeu->OnClick = [this](TObject*) { BtnNeuClick(); };
    BtnAendern->OnClick = [this](TObject*) { BtnAendernClick(); };
    BtnLoeschen->OnClick = [this](TObject*) { BtnLoeschenClick(); };
    BtnDelOld->OnClick = [this](TObject*) { BtnDelOldClick(); };
}

TTagListenFrame::~TTagListenFrame() = default;

void TTagListenFrame::SetInfos(TFeldKalender* FeldKalender)
{
    FFeld = FeldKalender;
    InfosGesetzt();
}

// The list is shown with nothing picked, so Ändern and Löschen start disabled.
void TTagListenFrame::ShowInfos()
{
    FillList();
    Waehle(nullptr);
}

// Collects the entry pointers in FillStrings order; with no calendar the result is empty.
std::vector<TObject*> TTagListenFrame::Eintraege() const
{
    std::vector<TObject*> eintraege;
    if (!FFeld)
        return eintraege;
    TStringList zeilen;
    FillStrings(zeilen);
    for (int i = 0; i < zeilen.Count(); ++i)
        eintraege.push_back(zeilen.Objects(i));
    return eintraege;
}

void TTagListenFrame::FillList()
{
    // Clearing and adding would emit currentRowChanged and call Waehle on a half-built list. The
    // blocker suppresses that, and callers pick afterwards.
    const QSignalBlocker sperre(LBListe);
    LBListe->clear();
    if (!FFeld)
        return;
    TStringList zeilen;
    FillStrings(zeilen);
    // Compares whole day numbers, so an entry dated today is not marked as past.
    const int64_t heute = TagesNummer(Date());
    for (int i = 0; i < zeilen.Count(); ++i) {
        auto* item = new QListWidgetItem(zeilen[i], LBListe);
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(zeilen.Objects(i))));
        item->setData(TTagZeilenDelegate::VergangenRole, TagesNummer(EintragDatum(zeilen.Objects(i))) < heute);
    }
}

// A null entry clears the date label and disables Ändern and Löschen. The preview is repainted
// either way.
void TTagListenFrame::Waehle(TObject* Eintrag)
{
    FAktEintrag = Eintrag;
    TxtDatum->SetCaption(Eintrag ? DateToStr(EintragDatum(Eintrag)) : QString());
    ZeigeEintrag(Eintrag);
    BtnAendern->setEnabled(Eintrag);
    BtnLoeschen->setEnabled(Eintrag);
    PBVorschau->update();
}

void TTagListenFrame::Auffrischen(TObject* Eintrag)
{
    FillList();
    TObject* gefunden = nullptr;
    // Matching is by pointer identity. A deleted or null entry matches no row, so gefunden stays
    // null.
    for (int i = 0; i < LBListe->count(); ++i)
        if (reinterpret_cast<TObject*>(LBListe->item(i)->data(Qt::UserRole).value<quintptr>()) == Eintrag) {
            // Signals are blocked so selecting the row does not call Waehle; Waehle runs once
            // below with the result.
            const QSignalBlocker sperre(LBListe);
            LBListe->setCurrentRow(i);
            gefunden = Eintrag;
        }
    Waehle(gefunden);
    // Notifies once per refresh, whether or not the entry was found.
    DoChanged();
}

void TTagListenFrame::BtnNeuClick()
{
    if (!FFeld)
        return;
    // The snapshot taken before the dialog lets the new entry be found as the pointer that was
    // absent before.
    const std::vector<TObject*> vorher = Eintraege();
    if (!Bearbeite(nullptr))
        return;
    TObject* neu = nullptr;
    // If several pointers are new, the last one in list order is picked; if none is, nothing is
    // picked.
    for (TObject* eintrag : Eintraege())
        if (std::find(vorher.begin(), vorher.end(), eintrag) == vorher.end())
            neu = eintrag;
    Auffrischen(neu);
}

void TTagListenFrame::BtnAendernClick()
{
    if (!FFeld || !FAktEintrag)
        return;
    TObject* eintrag = FAktEintrag;
    if (Bearbeite(eintrag))
        Auffrischen(eintrag);
}

void TTagListenFrame::BtnLoeschenClick()
{
    if (!FFeld || !FAktEintrag)
        return;
    // Only a Yes answer deletes.
    if (DlgLoeschen->ExecuteParams({FMarkiert, DateToStr(EintragDatum(FAktEintrag))}) != mrYes)
        return;
    Loesche(FAktEintrag);
    Auffrischen(nullptr);
}

void TTagListenFrame::BtnDelOldClick()
{
    if (!FFeld || DlgDeleteOld->Execute() != mrYes)
        return;
    // The picked entry is kept for reselection only if its day is today or later. It uses the same
    // day comparison as the list's past marker.
    TObject* bleibt =
        FAktEintrag && TagesNummer(EintragDatum(FAktEintrag)) >= TagesNummer(Date()) ? FAktEintrag : nullptr;
    LoescheAlte();
    Auffrischen(bleibt);
}
