#pragma once

// The small window that floats over the main window while the user drags
// the points of a curved text's path on the page: it chooses the path
// kind, turns the characters along the path or not, and switches the
// modes that add or delete control points. It edits the text description
// itself; discarding gives back the values it had when the window showed.
// It is not modal and ends by hiding itself. One instance serves the whole
// program.

#include "dialogs/objects/text_werkzeug_fenster.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class TDataComboBox;
class TImgSpeedBtn;
class TLayoutWindow;
class TLumPanel;
class TMyCheckBox;
class TTextInfo;

constexpr int32_t EditTextPathHelpContext = 121;

class TFrmEditTextPath : public TTextWerkzeugFenster {
    Q_OBJECT
public:
    TFrmEditTextPath();
    ~TFrmEditTextPath() override;

    // Starts editing TextInfo, shown on Preview; the window shows at the
    // client point (412, 0) of MainWindow.
    void ShowForm(TTextInfo& TextInfo, TLayoutWindow* Preview, QWidget* MainWindow);
    // A point was added or deleted on the page: the mode's button goes up
    // and the kind box shows the new number of points.
    void PunktGeaendert();
    // The text of the kind box's item Index, with the point count filled in.
    QString TextPfadItemText(int Index) const;

    QLabel* LbMaus;
    QLabel* LbVerlauf;
    TDataComboBox* CBTextPfadTyp;
    TMyCheckBox* CBRotateChars;
    TLumPanel* PnAnkerpunkte;
    TImgSpeedBtn* BtnPointAdd;
    TImgSpeedBtn* BtnPointDel;

    // The main window's: a point button went down or up (it recomputes the
    // mouse cursor for the new mode); the changes were kept (the properties
    // panel reloads its text formatting).
    TNotifyEvent OnPunktModus;
    TNotifyEvent OnUebernommen;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool Bearbeitet() const override { return bool(FOldTextInfo); }
    void Uebernehmen() override;
    void Verwerfen() override;

private:
    void FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    void FormKeyUp(int Key);
    void TextPfadTypChange();
    void RotateCharsClick();
    void UpdateAnkerpunkte();
    void Repaint();

    TTextInfo* FOrgTextInfo = nullptr;
    std::unique_ptr<TTextInfo> FOldTextInfo;
    TLayoutWindow* FPreview = nullptr;
    bool FUpdating = false;
};

// The program's one text-path editor, made by CreateFrmEditTextPath at
// start-up and freed by FreeFrmEditTextPath at shutdown; null outside that
// time.
extern TFrmEditTextPath* FrmEditTextPath;
void CreateFrmEditTextPath();
void FreeFrmEditTextPath();
