#pragma once

// The texture chooser: a sorted list of the texture library, each item
// drawn with the texture's fill beside its name, and a button that adds a
// picture file to the library's folder and to the list.

#include "controls/lum_panel.h"

#include <QString>

#include <cstdint>
#include <memory>

class QFileDialog;
class TGPTexture;
class TImgButton;
class TMyComboBox;

class TGPMusterBox : public TLumPanel {
    Q_OBJECT
public:
    explicit TGPMusterBox(QWidget* Parent = nullptr);

    // The last selection the box has reported; negative values and the
    // current selection are ignored, others select without OnChange.
    int32_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int32_t Value);
    // Selects nothing, without OnChange; the next choice in the list is
    // reported whichever item it is.
    void ClearSelection();
    // The texture folder, ending with a path delimiter.
    QString Path() const { return FPath; }
    void SetPath(const QString& Value) { FPath = Value; }
    // The selected texture's name; empty without selection. Setting
    // selects the item of that name when there is one, without OnChange.
    QString Text() const;
    void SetText(const QString& Value);
    // The selected texture; the placeholder without selection.
    TGPTexture* Texture() const;
    void SetTexture(TGPTexture* Value);
    // The button opens the file dialog itself.
    bool AutoLoad() const { return FAutoLoad; }
    void SetAutoLoad(bool Value) { FAutoLoad = Value; }
    int32_t BtnWidth() const;
    void SetBtnWidth(int32_t Value);

    // Adds the file's texture to the library and to the list, selects it
    // and raises OnChange.
    void LoadAndAddBitmap(const QString& FileName);
    // Refills the list from the library and selects its first item.
    void Reload();
    // The file dialog of the button; an accepted file goes to AddPictureFile.
    void AddFile();
    // A file from another folder is copied into Path first, under the first
    // free numbered name when its own is taken.
    void AddPictureFile(const QString& FileName);
    // The dialog AddFile shows.
    static std::unique_ptr<QFileDialog> CreateAddFileDialog(QWidget* Parent);

    TMyComboBox* ComboBox() const { return FComboBox; }
    TImgButton* Button() const { return FImgButton; }

    // The box's own change event; the panel's is not raised by it.
    TNotifyEvent OnChange;
    TNotifyEvent OnBtnClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Layout();
    void DoChange();
    void ComboClick();
    void BtnClick();
    void DrawTextureItem(int Index, const QRect& Rect);

    TMyComboBox* FComboBox;
    TImgButton* FImgButton;
    int32_t FItemIndex = -1;
    bool FAutoLoad = false;
    bool FDoNotify = false;
    QString FPath;
};
