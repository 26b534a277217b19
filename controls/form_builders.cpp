/*
 * Creates child widgets at fixed geometries on a parent and adjusts such layouts afterwards. Each
 * Add function gives the new widget Parent as its Qt parent, which then owns and deletes it.
 * ScaleFrameToDPI rescales every descendant of a finished frame. PlaceBeside and
 * SplitLabelAroundInputs push controls and text pieces to the right so that they do not overlap.
 */
#include "controls/form_builders.h"

#include "base/basics_forms.h"
#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"

#include <QLabel>
#include <QRegularExpression>

TLCBBtnClick ColorDialogClick()
{
    // The sender is ignored; Changed takes the dialog's return value, and Color and Alpha are
    // passed on as the references the box supplies.
    return [](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha);
    };
}

void ScaleFrameToDPI(QWidget* Frame)
{
    if (!DPIScaling)
        return;
    const auto scale = [](const QRect& r) {
        return QRect(ScaleToDPI(r.x()), ScaleToDPI(r.y()), ScaleToDPI(r.width()), ScaleToDPI(r.height()));
    };
    // findChildren is recursive, and each geometry is relative to its own parent, so scaling every
    // descendant once scales the whole layout consistently; windows are skipped because their
    // geometry is in screen coordinates.
    for (QWidget* child : Frame->findChildren<QWidget*>())
        if (!child->isWindow())
            child->setGeometry(scale(child->geometry()));
    Frame->resize(ScaleToDPI(Frame->width()), ScaleToDPI(Frame->height()));
}

QLabel* AddLabel(QWidget* Parent, const QString& Text, int X, int Y)
{
    auto* label = new QLabel(Text, Parent);
    label->move(X, Y);
    label->adjustSize();
    return label;
}

void PlaceBeside(const QWidget* Label, QWidget* Control)
{
    constexpr int Abstand = 4;
    // The first x clear of the label's text plus a 4 pixel gap: a label at x 10 with a hint width
    // of 50 gives 64.
    const int frei = Label->x() + Label->sizeHint().width() + Abstand;
    if (Control->x() >= frei)
        return;
    const QRect vorher = Control->geometry();
    // Only the left edge moves; the right edge stays, so the control gets narrower. For example, a
    // control spanning 40..120 with frei 64 becomes 64..120.
    Control->setGeometry(QRect(QPoint(frei, vorher.top()), vorher.bottomRight()));
}

QList<QLabel*> SplitLabelAroundInputs(QLabel* Label, const QList<QWidget*>& Inputs)
{
    constexpr int Abstand = 4;
    // A run of three or more spaces in the label text marks where an input sits, so "Width   mm"
    // splits into "Width" and "mm".
    static const QRegularExpression luecke(QStringLiteral(" {3,}"));
    const QStringList teile = Label->text().split(luecke);
    Label->setText(teile.value(0).trimmed());
    Label->adjustSize();
    QList<QLabel*> neu;
    int x = Label->x() + Label->width() + Abstand;
    for (qsizetype i = 0; i < Inputs.size(); ++i) {
        QWidget* input = Inputs[i];
        // x is a running cursor, and an input is only ever moved right, never left of where it was
        // placed.
        input->move(std::max(input->x(), x), input->y());
        x = input->x() + input->width() + Abstand;
        const QString rest = teile.value(i + 1).trimmed();
        if (rest.isEmpty())
            continue;
        // A text piece after input i becomes a new label on the same parent, at the original
        // label's y, just right of that input.
        QLabel* label = AddLabel(Label->parentWidget(), rest, x, Label->y());
        x += label->width() + Abstand;
        neu << label;
    }
    // Only the labels created here are returned. Pieces beyond the number of inputs are dropped,
    // and empty pieces create no label.
    return neu;
}

TMyRadioButton* AddRadio(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* radio = new TMyRadioButton(Parent);
    radio->setText(Caption);
    radio->setGeometry(Geometry);
    return radio;
}

TMyCheckBox* AddCheckBox(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* box = new TMyCheckBox(Parent);
    box->SetCaption(Caption);
    box->setGeometry(Geometry);
    return box;
}

TLumPanel* AddPanel(QWidget* Parent, const QRect& Geometry)
{
    auto* panel = new TLumPanel(Parent);
    panel->SetBevelOuter(bvNone);
    panel->setGeometry(Geometry);
    return panel;
}

TLumGroupBox* AddGroup(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* box = new TLumGroupBox(Parent);
    box->SetCaption(Caption);
    box->setGeometry(Geometry);
    return box;
}

TLumColorBox* AddColorBox(QWidget* Parent, const QRect& Geometry)
{
    auto* box = new TLumColorBox(Parent);
    box->setGeometry(Geometry);
    box->OnBtnClick = ColorDialogClick();
    return box;
}

TImgSpeedBtn* AddPictureButton(QWidget* Parent, int Kind, const QString& Hint, const QRect& Geometry)
{
    auto* button = new TImgSpeedBtn(Parent);
    button->SetKind(TImgButtonKind(Kind));
    button->setToolTip(Hint);
    button->setGeometry(Geometry);
    return button;
}

TImgButton* AddButton(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* button = new TImgButton(Parent);
    button->SetCaption(Caption);
    button->setGeometry(Geometry);
    return button;
}
