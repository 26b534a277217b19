#include "output/print/dialog_bausteine.h"

#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"

#include <QGridLayout>
#include <QLabel>

TLumGroupBox* Gruppe(const QString& Caption)
{
    auto* group = new TLumGroupBox;
    group->SetCaption(Caption);
    return group;
}

TMyRadioButton* Radio(const QString& Caption, QLayout* Layout)
{
    auto* button = new TMyRadioButton;
    button->setText(Caption);
    Layout->addWidget(button);
    return button;
}

TMyCheckBox* Check(const QString& Caption, QLayout* Layout)
{
    auto* box = new TMyCheckBox;
    box->SetCaption(Caption);
    box->SetChecked(true);
    Layout->addWidget(box);
    return box;
}

TInfoLabel* Info(QGridLayout* Grid, const QString& Caption)
{
    const int row = Grid->rowCount();
    Grid->addWidget(new QLabel(Caption), row, 0);
    auto* label = new TInfoLabel;
    label->SetAlignment(taLeftJustify);
    label->setMinimumWidth(200);
    Grid->addWidget(label, row, 1);
    return label;
}

TImgButton* Knopf(TImgButtonKind Kind, const QString& Caption, QWidget* Parent)
{
    auto* button = new TImgButton(Parent);
    button->SetKind(Kind);
    button->SetCaption(Caption);
    button->setFixedSize(105, 30);
    return button;
}
