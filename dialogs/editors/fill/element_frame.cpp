/*
 * Shared plumbing of the element frames. The constructor gives each frame its own range message,
 * and Notify forwards to OnChange when one is set. AddElementColorBox connects a colour box to the
 * colour dialog and to Notify.
 */
#include "dialogs/editors/fill/element_frame.h"

#include "dialogs/common/range_message.h"
#include "controls/color_stuff.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "drawing/gp_colors.h"

TElementFrame::TElementFrame(QWidget* Parent) : QWidget(Parent), MsgRangeError(CreateMsgRangeError(this)) {}

TElementFrame::~TElementFrame() = default;

void TElementFrame::Notify()
{
    if (OnChange)
        OnChange(this);
}

TLumColorBox* TElementFrame::AddElementColorBox(QWidget* Parent, const QRect& Geometry,
                                                std::function<void(ARGB)> Store)
{
    auto* box = new TLumColorBox(Parent);
    box->setGeometry(Geometry);
    // Changed tells the box whether the dialog was confirmed, and Store runs only then. Store gets
    // the colour and the alpha packed into one ARGB.
    box->OnBtnClick = [Store = std::move(Store)](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha);
        if (Changed)
            Store(MakeARGB(Alpha, Color));
    };
    box->OnChanged = [this](TObject*) { Notify(); };
    return box;
}
