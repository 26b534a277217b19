#pragma once

// The central data module: the shared image lists of the main window and
// its dialogs, the message dialogs other parts use, and the application-
// wide hooks that move or resize the selection by the keyboard while the
// main window is active and pass hints to the status bar.

#include "dialogs/common/image_lists.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QKeyEvent;
class TExtDialog;

// Shows a message dialog modally and returns its result. Every dialog of the
// main window goes through here; a test sets OnDialogAusfuehren to answer
// in place of the user.
int32_t DialogAusfuehren(TExtDialog& Dialog);
extern std::function<int32_t(TExtDialog& Dialog)> OnDialogAusfuehren;

class TDMZentral : public QObject {
public:
    TDMZentral();
    ~TDMZentral() override;

    std::unique_ptr<TExtDialog> DlgVorlagenInternet;
    std::unique_ptr<TExtDialog> MsgRangeError;

    // Keyboard handling while the main window is active; true when the key
    // was handled. Keys it leaves go to the form's key preview; the wheel
    // over the form, except over its number and list inputs, goes to the form.
    bool ApplicationEvents1Message(const QKeyEvent& Event, bool Pressed);
    // The hint of the control under the mouse pointer.
    void ApplicationEvents1Hint(QWidget* Control, const QString& Hint);

    bool KeyPosChange() const { return FKeyPosChange; }
    bool KeySizeChange() const { return FKeySizeChange; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Ctrl and Shift still held for the main window, released as their key
    // releases would be.
    void GehalteneTastenLoslassen();

    bool FKeyPosChange = false;
    bool FKeySizeChange = false;
};

// The one data module, while it exists.
extern TDMZentral* DMZentral;

// The unit's start-up: the keyboard step of 10 tenths of a millimetre.
void InitZentralDM();
