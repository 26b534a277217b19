#pragma once

// A white box that shows a longer read-only text word-wrapped and scrolls
// it vertically when it is taller than the box.

#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QScrollArea>
#include <QString>

class QLabel;

class TTextBox : public QScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TTextBox(QWidget* AOwner = nullptr);

    QString Text() const;
    // A text other than the present one is measured for the box's width.
    void SetText(const QString& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

    // The child that holds and draws the text.
    QLabel* TextLabel() const { return FText; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    // The label takes the box's width less 2 on each side and the height
    // its text needs there.
    void AdaptLabel();

    TBorderStyle FBorderStyle = bsNone;
    TAlignment FAlignment = taLeftJustify;
    QWidget* FContent;
    QLabel* FText;
    bool FResizing = false;
};
