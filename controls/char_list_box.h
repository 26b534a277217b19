#pragma once

// A grid of the 224 characters 32 to 255 of a font, 32 to a row in 7
// rows, with the selected character shown magnified (the special-character
// dialog uses it). The control keeps its one size.

#include "platform/vcl/vcl_object.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

class TCharListBox : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TCharListBox(QWidget* Parent = nullptr);

    // Below 32: none selected.
    QChar SelChar() const { return FSelChar; }
    void SetSelChar(QChar Value);
    const QString& Fontname() const { return FFontName; }
    void SetFontname(const QString& Value);
    int32_t CellWidth() const { return FCellWidth; }
    int32_t CellHeight() const { return FCellHeight; }
    // The picture painted last.
    const QImage& Buffer() const { return FBuffer; }

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void PaintBuffer();
    QSize FixedSize() const;

    QImage FBuffer;
    QChar FSelChar;
    QString FFontName = QStringLiteral("Arial");
    int32_t FCellWidth;
    int32_t FCellHeight;
};
