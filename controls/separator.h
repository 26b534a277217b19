#pragma once

// A section heading of dialogs: an etched horizontal line with the caption
// set into a gap of it.

#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <cstdint>

// Where the caption and the line go: the caption's rectangle widened by
// two pixels on each side (the gap of the line) and the row of the shadow
// line; the highlight line lies one row below.
struct TSeparatorLayout {
    TRect Gap;
    int32_t LineY = 0;
};

// The layout in Client for a caption of TextSize (the size measured in
// the caption's rectangle).
TSeparatorLayout CalcSeparatorLayout(const TRect& Client, TSize TextSize, TAlignment Alignment, int32_t Indent);

class TSeparator : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TSeparator(QWidget* Parent = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

    // The layout for the current size, font and caption.
    TSeparatorLayout CurrentLayout() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    static constexpr int TextFlags = Qt::AlignCenter | Qt::TextSingleLine;

    TAlignment FAlignment = taCenter;
    int32_t FIndent = 10;
    QString FCaption;
};
