/*
 * Adds to the base rich edit a default context menu whose Cut and Delete go through ProtectChange,
 * Ctrl and minus for a soft hyphen, RTF load and save, sizing from the control's units and a ruler
 * update on each selection change. One hidden instance, held in a QPointer, serves DrawRichText.
 * The RTF is loaded into it and laid out at the target rectangle's width in screen pixels. It is
 * then painted through a translated and scaled painter, and the document is reset and emptied
 * afterwards.
 */
#include "text/my_rich_edit.h"

#include "base/basics_forms.h"
#include "platform/vcl/math_utils.h"
#include "text/rich_para_format.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

TMyRichEdit::TMyRichEdit(QWidget* Parent) : TCustomRichEdit2(Parent)
{
    FDefaultPopup = new QMenu(this);
    FDefaultPopup->setObjectName(QStringLiteral("RichEditDefaultPopup"));
    FMIUndo = FDefaultPopup->addAction(QStringLiteral("&Rückgängig"), this, [this] { undo(); });
    FDefaultPopup->addSeparator();
    FMICut = FDefaultPopup->addAction(QStringLiteral("&Ausschneiden"), this, [this] {
        if (ProtectChange(SelStart(), SelStart() + SelLength()))
            cut();
    });
    FMICopy = FDefaultPopup->addAction(QStringLiteral("&Kopieren"), this, [this] { copy(); });
    // Paste is not checked here, because insertFromMimeData runs the protection test itself.
    FMIPaste = FDefaultPopup->addAction(QStringLiteral("&Einfügen"), this, [this] { paste(); });
    FMIDelete = FDefaultPopup->addAction(QStringLiteral("&Löschen"), this, [this] {
        if (ProtectChange(SelStart(), SelStart() + SelLength()))
            textCursor().removeSelectedText();
    });
    FDefaultPopup->addSeparator();
    FMISelAll = FDefaultPopup->addAction(QStringLiteral("Alles &markieren"), this, [this] { selectAll(); });
    // Only the default menu refreshes its items before opening; a menu set with SetPopupMenu keeps
    // whatever state it has.
    connect(FDefaultPopup, &QMenu::aboutToShow, this, &TMyRichEdit::PopupOpening);
}

TMyRichEdit::~TMyRichEdit()
{
    // Hands the associated ruler a null associate while this control still exists.
    if (FRichParaFormat)
        FRichParaFormat->SetAssociate(nullptr);
}

QByteArray TMyRichEdit::FormatedText()
{
    return SaveRTF();
}

void TMyRichEdit::SetFormatedText(const QByteArray& Value)
{
    LoadRTF(Value);
    // Loading is not an undoable edit; without the clear, Undo would step back to the previous
    // content.
    document()->clearUndoRedoStacks();
}

void TMyRichEdit::ChangeClientWidth(int32_t NewWidth)
{
    int32_t Pixels = NewWidth;
    // Twips are divided by 20, and millimetres become pixels at the screen resolution, rounded up.
    // The 1e-9 stops an exact result from rising by one: 254 mm at 96 dpi gives 960, not 961 from
    // a rounding error. Any other unit is taken as pixels.
    if (Units() == reuTwips)
        Pixels = NewWidth / 20;
    else if (Units() == reuMM)
        Pixels = int32_t(std::ceil(double(NewWidth) * FScreenLogPixels / 25.4 - 1e-9));
    // Adds the frame and scroll bar width (width minus client width) and 2 more pixels, then gives
    // the ruler the new client width.
    resize(Pixels + (width() - ClientWidth()) + 2, height());
    if (FRichParaFormat)
        FRichParaFormat->SetTextWidth(ClientWidth());
}

void TMyRichEdit::SetTransparent(bool Value)
{
    FTransparent = Value;
    QPalette Palette = palette();
    Palette.setColor(QPalette::Base, Value ? QColor(Qt::transparent) : QApplication::palette(this).color(QPalette::Base));
    setPalette(Palette);
    // With the viewport not filling its background, whatever lies behind the control shows
    // through.
    viewport()->setAutoFillBackground(!Value);
}

void TMyRichEdit::SelectionChange()
{
    // The base runs first, so the OnSelectionChange handler has run before the ruler repaints.
    TCustomRichEdit2::SelectionChange();
    if (FRichParaFormat)
        FRichParaFormat->update();
}

void TMyRichEdit::keyPressEvent(QKeyEvent* Event)
{
    // Ctrl and minus inserts U+00AD. The key is accepted even when protection refuses, so the base
    // never sees it. In read-only mode the key goes to the base.
    if (Event->key() == Qt::Key_Minus && (Event->modifiers() & Qt::ControlModifier) && !isReadOnly()) {
        if (ProtectChange(SelStart(), SelStart() + SelLength()))
            textCursor().insertText(QString(QChar(0x00AD)));
        Event->accept();
        return;
    }
    TCustomRichEdit2::keyPressEvent(Event);
}

void TMyRichEdit::contextMenuEvent(QContextMenuEvent* Event)
{
    QMenu* Menu = FPopupMenu ? FPopupMenu : FDefaultPopup;
    Menu->popup(Event->globalPos());
    Event->accept();
}

void TMyRichEdit::PopupOpening()
{
    const bool Selected = textCursor().hasSelection();
    const QMimeData* Clipboard = QApplication::clipboard()->mimeData();
    FMIUndo->setEnabled(document()->isUndoAvailable());
    FMICut->setEnabled(Selected);
    FMICopy->setEnabled(Selected);
    FMIDelete->setEnabled(Selected);
    // Paste is enabled only for clipboard data with text, and Select All only for a non-empty
    // document.
    FMIPaste->setEnabled(Clipboard && Clipboard->hasText());
    FMISelAll->setEnabled(!document()->isEmpty());
}

namespace {

QPointer<TMyRichEdit>& Hidden()
{
    // A QPointer becomes null when its widget is deleted, for instance together with its parent,
    // so the next call builds a new one.
    static QPointer<TMyRichEdit> Instance;
    return Instance;
}

}  // namespace

TMyRichEdit* GetHiddenRichEdit()
{
    QPointer<TMyRichEdit>& Instance = Hidden();
    if (!Instance) {
        Instance = new TMyRichEdit(MainForm());
        Instance->hide();
        Instance->SetTransparent(true);
    }
    return Instance;
}

void DoneHiddenRichEdit()
{
    QPointer<TMyRichEdit>& Instance = Hidden();
    // A parented instance is left for its parent to delete; the pointer is reset in both cases.
    if (Instance && !Instance->parent())
        delete Instance.data();
    Instance = nullptr;
}

int32_t DrawRichText(QPainter& Canvas, const QByteArray& RTF, const TRect& Rect, uint8_t VAlign, int32_t Resolution)
{
    TMyRichEdit* Edit = GetHiddenRichEdit();
    const QPaintDevice* Device = Canvas.device();
    // An explicit Resolution wins, then the painter device's logical DPI, then 96.
    const int32_t ResX = Resolution > 0 ? Resolution : (Device ? Device->logicalDpiX() : 96);
    const int32_t ResY = Resolution > 0 ? Resolution : (Device ? Device->logicalDpiY() : 96);
    // Converts the rectangle to twips at 1440 per inch: Left 96 at 96 dpi is 1440 twips.
    const int32_t Left = Rect.Left * 1440 / ResX, Right = Rect.Right * 1440 / ResX;
    int32_t Top = Rect.Top * 1440 / ResY, Bottom = Rect.Bottom * 1440 / ResY;

    QTextDocument* Doc = Edit->document();
    const qreal Screen = Edit->ScreenLogPixels();
    // Whatever happens, the painter, the document's layout settings and the
    // emptied text are as before.
    struct TRestore {
        QPainter& Canvas;
        TMyRichEdit* Edit;
        qreal Margin, Width;
        ~TRestore()
        {
            Canvas.restore();
            Edit->document()->setDocumentMargin(Margin);
            Edit->document()->setTextWidth(Width);
            Edit->clear();
        }
    };
    Canvas.save();
    const TRestore Restore{Canvas, Edit, Doc->documentMargin(), Doc->textWidth()};
    Edit->SetFormatedText(RTF);
    Doc->setDocumentMargin(0);
    // The layout width is in screen pixels: 2880 twips on a 96 dpi screen give 192.
    Doc->setTextWidth(std::max(Right - Left, 0) * Screen / 1440);
    // The laid-out height in twips, capped at the rectangle's height.
    const auto UsedTwips = [&] {
        const qreal Height = Doc->documentLayout()->documentSize().height();
        return std::min(int32_t(Round(Height * 1440 / Screen)), std::max(Bottom - Top, 0));
    };
    if (VAlign != 0) {
        // Middle alignment with Top 0, Bottom 1440 and H 720 gives Top 360 and Bottom 1080. Any
        // VAlign other than 0 and 1 aligns to the bottom.
        const int32_t H = UsedTwips();
        if (VAlign == 1)
            Top = (Top + Bottom - H) / 2;
        else
            Top = Bottom - H;
        Bottom = Top + H;
    }
    const int32_t H = UsedTwips();
    // The origin moves in device pixels. The scale then maps document screen pixels to the target:
    // at 300 dpi on a 96 dpi screen, one document pixel spans 3.125 device pixels.
    Canvas.translate(qreal(Left) * ResX / 1440, qreal(Top) * ResY / 1440);
    Canvas.scale(ResX / Screen, ResY / Screen);
    QAbstractTextDocumentLayout::PaintContext Context;
    Context.clip = QRectF(0, 0, Doc->textWidth(), qreal(Bottom - Top) * Screen / 1440);
    Context.palette.setColor(QPalette::Text, Edit->palette().color(QPalette::Text));
    // The clip is in document coordinates, applied after the translate and scale, so drawing stays
    // inside the possibly shortened rectangle.
    Canvas.setClipRect(Context.clip, Qt::IntersectClip);
    Doc->documentLayout()->draw(&Canvas, Context);
    // Converts the height from twips back to device pixels; on return, TRestore restores the
    // painter and empties the edit.
    return H * ResY / 1440;
}
