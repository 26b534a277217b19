/*
 * Builds synthetic formatted text from ten cycled words. MakeFormTextRuns produces plain data:
 * paragraphs of styled runs plus variable placeholders. BuildFormTextDocument turns each list into
 * one TMyFormText paragraph that ends with a paragraph-end part. Because the runs are plain data,
 * the same lists can also feed a layout outside TMyFormText.
 */
#include "bench/form_text_bench_doc.h"

namespace zk::bench {

namespace {

const char* const kWords[] = {"Kalender", "Woche", "Montag", "Feiertag", "Termin", "Geburtstag", "Januar",
                              "Sommer", "Ferien", "Blatt"};

}  // namespace

// Words are added until total reaches Chars, so the result overshoots by less than one word. Each
// run's style follows its counter: run 0 is plain, 12 and black; run 1 is bold, 14 and 0xFFC00000;
// run 2 is plain, 14 and 0xFFC00000.
std::vector<std::vector<TFormTextRun>> MakeFormTextRuns(int Chars)
{
    std::vector<std::vector<TFormTextRun>> paras(1);
    int total = 0, inPara = 0, sinceVar = 0, word = 0, run = 0;
    QString current;
    auto flush = [&] {
        if (current.isEmpty())
            return;
        paras.back().push_back({current, run % 2 == 1, run % 3 == 0 ? 12.0f : 14.0f,
                                run % 4 == 0 ? 0xFF000000u : 0xFFC00000u, false});
        current.clear();
        ++run;
    };
    while (total < Chars) {
        const QString w = QString::fromLatin1(kWords[word++ % 10]) + QLatin1Char(' ');
        current += w;
        total += int(w.size());
        inPara += int(w.size());
        sinceVar += int(w.size());
        if (current.size() >= 50)
            flush();
        if (sinceVar >= 200) {
            flush();
            // The variable's text "Name" is not counted in total, inPara or sinceVar.
            paras.back().push_back({QStringLiteral("Name"), false, 12, 0xFF000000u, true});
            sinceVar = 0;
        }
        // The check total < Chars keeps an empty paragraph from being started after the last word.
        if (inPara >= 600 && total < Chars) {
            flush();
            paras.emplace_back();
            inPara = 0;
        }
    }
    flush();
    return paras;
}

std::unique_ptr<TMyFormText> BuildFormTextDocument(const std::vector<std::vector<TFormTextRun>>& Paras)
{
    auto doc = std::make_unique<TMyFormText>(QStringLiteral("Liberation Sans"), 12, false, false);
    doc->OnVarRequest = [](TObject*, const QString&, QString& value) { value = QStringLiteral("Müller"); };
    // The paragraph present after construction is dropped, so the document holds only the built
    // paragraphs.
    doc->DeletePara(0);
    for (const auto& runs : Paras) {
        auto para = std::make_unique<TMyFormTextParagraph>(doc.get(), false);
        TMyFormTextParagraph* p = doc->AddPara(std::move(para));
        for (const TFormTextRun& r : runs) {
            TMyFormTextPart base(p, mfttNone);
            std::unique_ptr<TMyFormTextPart> part;
            if (r.Variable) {
                part = std::make_unique<TMyFormTextVariable>(p, base, r.Text);
            } else {
                part = std::make_unique<TMyFormTextPart>(p, mfttNone);
                QString t = r.Text;
                // A trailing space is chopped from the text and passed as mfttSpace instead.
                const bool space = t.endsWith(QLatin1Char(' '));
                if (space)
                    t.chop(1);
                part->SetText(t, space ? mfttSpace : mfttNone);
            }
            part->SetBold(r.Bold ? bsTrue : bsFalse);
            part->SetFontSize(r.Size);
            part->SetFontColor(r.Color);
            p->AddPart(std::move(part));
        }
        p->AddPart(std::make_unique<TMyFormTextPart>(p, mfttParaEnd));
    }
    return doc;
}

}  // namespace zk::bench
