/*
 * Converts line breaks between the memo's LF and the object's CR LF, maps a text's horizontal
 * alignment to the memo's alignment, and builds the row of four style toggles that sits above the
 * memo.
 */
#include "dialogs/editors/text/text_memo.h"

#include "controls/image_buttons.h"

// The string is taken by value, so replace changes only the copy and the caller's text stays as it
// was.
QString MemoToText(QString MemoText) { return MemoText.replace(QChar(u'\n'), QStringLiteral("\r\n")); }

QString TextToMemo(QString Text)
{
    // CR LF pairs are replaced first, so each pair gives one LF; a lone CR left over then becomes
    // LF too, e.g. "a\r\nb\rc" gives "a\nb\nc".
    return Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(u'\r'), QChar(u'\n'));
}

TAlignment MemoAlignment(StringAlignment Alignment)
{
    switch (Alignment) {
    case StringAlignmentCenter: return taCenter;
    case StringAlignmentFar: return taRightJustify;
    // Near, and any other value, gives left-justified.
    default: return taLeftJustify;
    }
}

TImgSpeedBtn* AddStyleButton(QWidget* Parent, const QString& Caption, const QString& Hint, int Left, int Top)
{
    auto* button = new TImgSpeedBtn(Parent);
    button->SetCaption(Caption);
    button->setToolTip(Hint);
    button->setGeometry(Left, Top, 26, 26);
    return button;
}

void AddStyleToggles(QWidget* Parent, int Top, const TStyleButtons& Buttons,
                     const std::function<void(TImgSpeedBtn*, int)>& Click)
{
    static const std::array<std::pair<const char*, const char*>, 4> texts = {{
        {"F", "Fett"},
        {"K", "Kursiv"},
        {"U", "Unterstrichen"},
        {"D", "Durchgestrichen"},
    }};
    // The buttons sit 28 pixels apart, leaving 2 pixels between 26-wide buttons: x 70, 98, 126 and
    // 154.
    for (int style = 0; style < 4; ++style) {
        TImgSpeedBtn* button =
            AddStyleButton(Parent, QString::fromUtf8(texts[size_t(style)].first),
                           QString::fromUtf8(texts[size_t(style)].second), 70 + 28 * style, Top);
        button->SetGroupIndex(style + 1);
        button->SetAllowAllUp(true);
        // The lambda captures button and style by value, so each click reports its own button and
        // its number.
        button->OnClick = [Click, button, style](TObject*) { Click(button, style); };
        *Buttons[size_t(style)] = button;
    }
}

void OnlyBoldItalicToggles(const TStyleButtons& Buttons)
{
    TImgSpeedBtn* fett = *Buttons[0];
    // The font is a value: it is copied, changed and set back on each button.
    QFont font = fett->font();
    font.setBold(true);
    fett->setFont(font);
    TImgSpeedBtn* kursiv = *Buttons[1];
    font = kursiv->font();
    font.setItalic(true);
    kursiv->setFont(font);
    (*Buttons[2])->hide();
    (*Buttons[3])->hide();
}
