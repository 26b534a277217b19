/*
 * Holds the application's hint settings and the global text pool. TTextPool is a sorted string
 * list whose entries carry TPoolText objects with the registered texts, owned by the pool's FTexts
 * vector. InitTexte creates the pool, remembers and changes the hint colour and hide pause, and
 * sets the tool tip background to the new colour. DoneTexte destroys the pool and puts both values
 * back.
 */
#include "controls/texte.h"

#include "drawing/gp_colors.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

TColor ApplicationHintColor = clInfoBk;
int32_t ApplicationHintPause = 500;
int32_t ApplicationHintShortPause = 50;
int32_t ApplicationHintHidePause = 2500;

std::unique_ptr<TTextPool> TextPool;

namespace {

// The settings before InitTexte, given back by DoneTexte.
TColor SavedHintColor = clInfoBk;
int32_t SavedHintHidePause = 2500;

// A registered text, attached to its identifier in the list.
class TPoolText : public TObject {
public:
    explicit TPoolText(const QString& Text) : FText(Text) {}
    const QString& Text() const { return FText; }

private:
    QString FText;
};

}  // namespace

TTextPool::TTextPool() { SetSorted(true); }

TTextPool::~TTextPool() = default;

void TTextPool::AddText(const QString& ID, const QString& Text)
{
    auto text = std::make_unique<TPoolText>(Text);
    // The list keeps only the raw pointer; the vector owns the object for the pool's lifetime.
    AddObject(ID, text.get());
    FTexts.push_back(std::move(text));
}

QString TTextPool::GetText(const QString& ID) const
{
    int index = 0;
    // Find searches the sorted list, which the constructor made sorted.
    if (!Find(ID, index))
        return QStringLiteral("<\?\?\?>");
    return static_cast<const TPoolText*>(Objects(index))->Text();
}

void TTextPool::ShowHint(QString& HintStr) const
{
    // The whole hint, "#" included, is the identifier looked up.
    if (HintStr.startsWith(u'#'))
        HintStr = GetText(HintStr);
    HintStr.replace(u'~', QChar(13));
}

void InitTexte()
{
    TextPool = std::make_unique<TTextPool>();
    SavedHintColor = ApplicationHintColor;
    SavedHintHidePause = ApplicationHintHidePause;
    ApplicationHintColor = 0xE0FFFF;
    // With the default 2500 ms the hide pause becomes 12500.
    ApplicationHintHidePause *= 5;
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor::fromRgba(ColorToARGB(ApplicationHintColor)));
    QToolTip::setPalette(palette);
}

void DoneTexte()
{
    TextPool.reset();
    ApplicationHintColor = SavedHintColor;
    ApplicationHintHidePause = SavedHintHidePause;
}
