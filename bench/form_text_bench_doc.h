#pragma once

// The formatted texts the form-text benchmarks share: paragraphs of about
// 600 characters, runs of about 50 that alternate bold, size and colour,
// and a variable every 200 characters.

#include "text/form_text.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zk::bench {

struct TFormTextRun {
    QString Text;
    bool Bold;
    float Size;
    uint32_t Color;
    bool Variable;
};

std::vector<std::vector<TFormTextRun>> MakeFormTextRuns(int Chars);
// A document of the runs in Liberation Sans 12; variables read "Müller".
std::unique_ptr<TMyFormText> BuildFormTextDocument(const std::vector<std::vector<TFormTextRun>>& Paras);

}  // namespace zk::bench
