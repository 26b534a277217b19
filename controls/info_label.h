#pragma once

// A read-only information field: white, with a small inner margin and
// vertically centred text that ends in an ellipsis when it does not fit;
// a file path is shortened inside its folders so the file name stays.

#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <cstdint>

class TInfoLabel : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TInfoLabel(QWidget* Parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The width follows the text plus both indents; nothing is shortened.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // The caption as an integer, 0 when it is no number.
    int32_t Value() const;
    void SetValue(int32_t Value);

    // Sets the caption and fits the height to it (one line + 2 for an
    // empty text); the change of height.
    int32_t AutoSizeText(const QString& Value);

    // Whether a text is shortened as a path.
    static bool IsPath(const QString& Text);
    // The text as it is shown in the current width.
    QString DisplayText() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    int TextFlags() const;
    void AdjustBounds();

    QString FCaption;
    int32_t FIndent = 2;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlCenter;
    bool FWordWrap = false;
    bool FAutoSize = false;
    bool FShowAccelChar = false;
    bool FTransparent = false;
    TColor FColor = clWhite;
};
