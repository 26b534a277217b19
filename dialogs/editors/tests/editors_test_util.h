#pragma once

// Answering the colour dialog the editors open, as the user would.

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"

#include <QComboBox>

#include <memory>
#include <optional>

namespace editors_test {

// The next colour dialog is confirmed with Color or, without one,
// cancelled; the returned counter tells whether it showed.
inline std::shared_ptr<int> AnswerColorDialog(std::optional<ARGB> Color)
{
    auto shown = std::make_shared<int>(0);
    dialog_test::WhenModal<TDlgColors>([Color, shown](TDlgColors& Dialog) {
        ++*shown;
        if (!Color) {
            Dialog.BtnCancel->Click();
            return;
        }
        Dialog.SetCurrentColor(*Color);
        Dialog.BtnOK->Click();
    });
    return shown;
}

// The user picks the item the box shows now.
inline void ChooseCurrent(QComboBox* Box)
{
    emit Box->activated(Box->currentIndex());
}

}  // namespace editors_test
