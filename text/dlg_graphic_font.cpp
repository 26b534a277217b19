/*
 * Builds a fixed-size dialog that reports a graphic font as missing, shows the text that uses it
 * and offers the pool's graphic fonts in an owner-drawn combo box. Execute fills that box from
 * GraphicsFontsPool, storing each TGraphicFont as its item's object, then shows the dialog modally
 * and returns the selected item's data. CBSchriftDrawItem reads the same stored object back to
 * paint each row, so the fill and the drawing depend on the same item layout.
 */
#include "text/dlg_graphic_font.h"

#include "text/graphic_font.h"

#include "base/basics_forms.h"
#include "controls/data_combo_box.h"
#include "controls/format_label.h"
#include "controls/image_buttons.h"
#include "controls/text_box.h"
#include "platform/vcl/string_list.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

#include <memory>

TDlgGraphicFont::TDlgGraphicFont(QWidget* Parent) : TForm(Parent)
{
    // The caption and the labels are fixed German texts, and the controls sit at absolute
    // positions in a fixed 326 by 292 client area.
    setWindowTitle(QStringLiteral("Grafikschrift nicht gefunden!"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(326, 292);

    FLSchrift = new TFormatLabel(this);
    // The "%s" is filled in by Execute through Values with the missing font's name.
    FLSchrift->SetFormat(QStringLiteral("Die Grafikschrift \"%s\" konnte auf diesem Rechner nicht gefunden werden!"));
    FLSchrift->setWordWrap(true);
    FLSchrift->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLSchrift->setGeometry(8, 8, 286, 32);

    Label1 = new QLabel(
        QStringLiteral("Diese Grafikschrift wird bei dem Grafiktext\nmit dem folgendem Text verwendet:"), this);
    Label1->move(8, 56);
    Label1->adjustSize();

    TBText = new TTextBox(this);
    TBText->setGeometry(8, 92, 310, 65);

    Label2 = new QLabel(
        QStringLiteral("Wählen Sie die Grafikschrift aus, die alternativ\nverwendet werden soll:"), this);
    Label2->move(8, 163);
    Label2->adjustSize();

    CBSchrift = new TDataComboBox(this);
    // Owner-drawn rows 40 pixels high leave room for the sample that each TGraphicFont paints in
    // CBSchriftDrawItem.
    CBSchrift->SetStyle(csOwnerDrawFixed);
    CBSchrift->SetItemHeight(40);
    CBSchrift->move(8, 199);
    CBSchrift->resize(310, CBSchrift->sizeHint().height());
    CBSchrift->OnDrawItem = [this](TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState State) {
        CBSchriftDrawItem(Control, Index, Rect, State);
    };

    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkOK);
    BtnOK->SetCaption(QStringLiteral("OK"));
    BtnOK->SetDefault(true);
    // Pressing OK closes the modal dialog with mrOk; Execute reads the selection whatever the
    // result is.
    BtnOK->SetModalResult(mrOk);
    BtnOK->setGeometry(110, 259, 105, 30);

    // Keyboard focus runs from the font box to OK and then to the text box.
    setTabOrder(CBSchrift, BtnOK);
    setTabOrder(BtnOK, TBText);
}

void TDlgGraphicFont::CBSchriftDrawItem(TMyComboBox* Control, int Index, const QRect& Rect, uint16_t State)
{
    // Drawing is skipped for indexes outside the list and when the control has no canvas to paint
    // on.
    if (Index < 0 || Index >= Control->Items().Count() || !Control->Canvas())
        return;
    // The item's object is the TGraphicFont that Execute stored; an item without one is left
    // blank.
    auto* font = reinterpret_cast<TGraphicFont*>(Control->Items().GetObject(Index));
    if (font)
        font->DrawListItem(*Control->Canvas(), Bounds(Rect.x(), Rect.y(), Rect.width(), Rect.height()), State);
}

TGraphicFont* TDlgGraphicFont::Execute(const QString& FontName, const QString& Text)
{
    QApplication::beep();
    // The dialog is owned by the unique_ptr and is destroyed when Execute returns, after its data
    // has been read.
    auto dialog = std::make_unique<TDlgGraphicFont>(MainForm());
    if (GraphicsFontsPool) {
        TStringList strings;
        GraphicsFontsPool->FillStrings(strings);
        for (int i = 0; i < strings.Count(); ++i)
            dialog->CBSchrift->Items().AddObject(strings.Get(i),
                                                 ItemValue(static_cast<TGraphicFont*>(strings.Objects(i))));
    }
    // The first font starts out selected, or nothing when the pool is absent or empty.
    dialog->CBSchrift->SetItemIndex(dialog->CBSchrift->Items().Count() > 0 ? 0 : -1);
    dialog->FLSchrift->Values({FontName});
    dialog->TBText->SetText(Text);
    CenterFormOnMainForm(*dialog);
    dialog->ShowModal();
    // The chosen font is the selected item's data, read after the modal loop ends, whichever way
    // the dialog was closed.
    return reinterpret_cast<TGraphicFont*>(dialog->CBSchrift->Data());
}
