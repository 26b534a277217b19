/*
 * Combines an owner-drawn list of textures from the shared texture library with a button beside it
 * that can copy a picture file into the texture folder and add it to the list. Each item's object
 * is the texture itself, so selecting by texture, by name or by index all go through the list.
 * FItemIndex holds the last selection the box knows, letting ComboClick tell a real change from a
 * repeat; the setters store it before selecting, so should the list report that selection,
 * ComboClick finds no change and OnChange does not fire.
 */
#include "controls/gp_muster_box.h"

#include "base/basics_forms.h"
#include "base/basics_folders.h"
#include "base/file_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>

namespace {

TGPTexture* TextureOf(const TMyComboBox& Box, int Index)
{
    // The object slot holds the texture pointer as an integer, set through ItemValue when items
    // are added.
    return reinterpret_cast<TGPTexture*>(Box.Items().GetObject(Index));
}

}  // namespace

TGPMusterBox::TGPMusterBox(QWidget* Parent)
    : TLumPanel(Parent), FComboBox(new TMyComboBox(this)), FImgButton(new TImgButton(this))
{
    resize(241, 33);
    SetCaption(QString());
    FComboBox->setGeometry(4, 4, 154, 25);
    FComboBox->SetItemHeight(19);
    FComboBox->SetStyle(csOwnerDrawVariable);
    FComboBox->OnChange = [this](TObject*) { ComboClick(); };
    FComboBox->OnDrawItem = [this](TMyComboBox*, int index, const QRect& rect, TOwnerDrawState) {
        DrawTextureItem(index, rect);
    };
    FImgButton->SetCaption(QStringLiteral("Hinzufügen ..."));
    FImgButton->setGeometry(83, 4, 75, 25);
    FImgButton->OnClick = [this](TObject*) { BtnClick(); };
    Layout();
    FDoNotify = true;
}

void TGPMusterBox::SetItemIndex(int32_t Value)
{
    // Negative indexes are ignored; ClearSelection is the way to deselect.
    if (Value < 0 || Value == FComboBox->ItemIndex())
        return;
    FItemIndex = Value;
    FComboBox->SetItemIndex(Value);
}

void TGPMusterBox::ClearSelection()
{
    FItemIndex = -1;
    FComboBox->SetItemIndex(-1);
}

QString TGPMusterBox::Text() const
{
    const int index = FComboBox->ItemIndex();
    return index >= 0 ? FComboBox->Items().Get(index) : QString();
}

void TGPMusterBox::SetText(const QString& Value)
{
    const int index = FComboBox->Items().IndexOf(Value);
    if (index < 0)
        return;
    FItemIndex = index;
    FComboBox->SetItemIndex(index);
}

TGPTexture* TGPMusterBox::Texture() const
{
    const int index = FComboBox->ItemIndex();
    // Without a selection the shared no-texture object is returned, not null.
    return index >= 0 ? TextureOf(*FComboBox, index) : GPNoTexture.get();
}

void TGPMusterBox::SetTexture(TGPTexture* Value)
{
    const int index = FComboBox->Items().IndexOfObject(ItemValue(Value));
    if (index < 0)
        return;
    FItemIndex = index;
    FComboBox->SetItemIndex(index);
}

int32_t TGPMusterBox::BtnWidth() const
{
    return FImgButton->width();
}

void TGPMusterBox::SetBtnWidth(int32_t Value)
{
    FImgButton->resize(Value, FImgButton->height());
    Layout();
}

void TGPMusterBox::Layout()
{
    // The panel is at least 162 and exactly 34 pixels high at 96 DPI, scaled to the screen.
    const int w = std::max(width(), ScaleToDPI(162));
    const int h = ScaleToDPI(34);
    if (w != width() || h != height())
        resize(w, h);
    // The button keeps the room its caption needs; the list takes the rest.
    const int buttonWidth = std::max(FImgButton->width(), FImgButton->sizeHint().width());
    FImgButton->resize(buttonWidth, FImgButton->height());
    // The button is right-aligned with a 4-pixel margin and the list ends 8 pixels before it: at
    // 96 DPI a 241 wide panel with a 75 wide button puts the button at 162 and makes the list 154
    // wide.
    FImgButton->move(w - buttonWidth - ScaleToDPI(4), FImgButton->y());
    FComboBox->resize(w - buttonWidth - ScaleToDPI(12), FComboBox->height());
}

void TGPMusterBox::resizeEvent(QResizeEvent* Event)
{
    TLumPanel::resizeEvent(Event);
    Layout();
}

void TGPMusterBox::DoChange()
{
    if (FDoNotify && OnChange)
        OnChange(this);
}

void TGPMusterBox::ComboClick()
{
    const int index = FComboBox->ItemIndex();
    if (index == FItemIndex)
        return;
    FItemIndex = index;
    DoChange();
}

void TGPMusterBox::LoadAndAddBitmap(const QString& FileName)
{
    TGPTexture* texture = GPTextures->AddItem(FileName);
    // The list is kept in name order, as the library's name list is.
    int index = 0;
    const int count = FComboBox->Items().Count();
    // Insertion goes after every name that compares lower or equal, case-insensitively, so a
    // duplicate name lands after its equals.
    while (index < count && AnsiCompareText(FComboBox->Items().Get(index), texture->Name()) <= 0)
        ++index;
    FComboBox->Items().InsertObject(index, texture->Name(), ItemValue(texture));
    FItemIndex = index;
    FComboBox->SetItemIndex(index);
    DoChange();
}

void TGPMusterBox::Reload()
{
    TStringList items;
    GPTextures->FillItems(items);
    FComboBox->Items().Clear();
    for (int i = 0; i < items.Count(); ++i)
        FComboBox->Items().AddObject(items[i], ItemValue(items.Objects(i)));
    // Reload selects the first texture but leaves FItemIndex, so the next change from the list is
    // compared against the old index.
    if (FComboBox->Items().Count() > 0)
        FComboBox->SetItemIndex(0);
}

std::unique_ptr<QFileDialog> TGPMusterBox::CreateAddFileDialog(QWidget* Parent)
{
    auto dialog = std::make_unique<QFileDialog>(Parent, QStringLiteral("Musterdatei hinzufügen:"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setSizeGripEnabled(true);
    dialog->setNameFilters({
        QStringLiteral("Alle Dateien (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)"),
        QStringLiteral("Bitmaps (*.bmp)"),
        QStringLiteral("Portable Network Graphics (*.png)"),
        QStringLiteral("JPEG Bilddateien (*.jpg *.jpeg)"),
        QStringLiteral("GIF Bilddateien (*.gif)"),
        QStringLiteral("TIFF Bilddateien (*.tif *.tiff)"),
    });
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("&Hinzufügen"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("&Abbrechen"));
    return dialog;
}

void TGPMusterBox::AddFile()
{
    const std::unique_ptr<QFileDialog> dialog = CreateAddFileDialog(this);
    // A cancelled dialog or one without a selected file adds nothing.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    AddPictureFile(dialog->selectedFiles().constFirst());
}

void TGPMusterBox::AddPictureFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    QString name = info.fileName();
    // A file already in the texture folder is used in place; any other is copied there under the
    // name CopyFileUnique leaves in name, and a failed copy adds nothing.
    if (info.path() + PathDelim != FPath && !CopyFileUnique(FileName, FPath, name))
        return;
    LoadAndAddBitmap(FPath + name);
}

void TGPMusterBox::BtnClick()
{
    // Without AutoLoad or a folder the button only raises OnBtnClick; with both, the file is added
    // before OnBtnClick runs.
    if (FAutoLoad && !FPath.isEmpty())
        AddFile();
    if (OnBtnClick)
        OnBtnClick(this);
}

void TGPMusterBox::DrawTextureItem(int Index, const QRect& Rect)
{
    QPainter* canvas = FComboBox->Canvas();
    if (!canvas)
        return;
    canvas->fillRect(Rect, canvas->brush());
    if (Index < 0)
        return;
    TGPTexture* texture = TextureOf(*FComboBox, Index);
    {
        // The graphics object is scoped so it is closed before the caption is drawn on the same
        // canvas.
        TMyGraphics graphics(canvas, false, true);
        graphics.TranslateTransform(float(Rect.left()), float(Rect.top()));
        // The sample is 57 pixels wide at the item's left; the text starts 3 pixels after it and
        // is elided to the rest of the row.
        texture->Fill(graphics, MakeRectF(0, 0, 57, float(Rect.height())), false);
    }
    const QRect textRect = Rect.adjusted(60, 0, 0, 0);
    canvas->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     canvas->fontMetrics().elidedText(FComboBox->Items().Get(Index), Qt::ElideRight,
                                                      textRect.width()));
}
