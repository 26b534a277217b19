#pragma once

// Hint texts: every hint the program shows passes through the pool, which
// replaces an identifier ("#name") by its registered text and each "~" by
// a line break. Beside it the application's hint settings, which the
// tool tips and the hint window read.

#include "platform/vcl/colors.h"
#include "platform/vcl/string_list.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The application's hint colour and pauses in milliseconds: the wait
// before a first hint, before a hint following another, and how long a
// hint stays.
extern TColor ApplicationHintColor;
extern int32_t ApplicationHintPause;
extern int32_t ApplicationHintShortPause;
extern int32_t ApplicationHintHidePause;

class TTextPool : public TStringList {
public:
    TTextPool();
    ~TTextPool() override;

    void AddText(const QString& ID, const QString& Text);
    // "<???>" for an identifier that is not registered.
    QString GetText(const QString& ID) const;
    // A hint beginning with "#" becomes the text of that identifier; then
    // every "~" becomes a carriage return.
    void ShowHint(QString& HintStr) const;

private:
    std::vector<std::unique_ptr<TObject>> FTexts;
};

extern std::unique_ptr<TTextPool> TextPool;

// Makes the pool, sets the hint colour to $E0FFFF (pale yellow) for the
// hints and the tool tips and lets hints stay five times as long.
void InitTexte();
void DoneTexte();
