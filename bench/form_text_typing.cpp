// Typing in the formatted-text edit control: 50 keys at the end of texts of
// 1k, 10k and 100k characters, each key going through the key event, the
// layout of the text and the paint of the control. The bare reference is
// Qt's own rich-text edit typing the same keys at the end of the same text.
//
// Prints milliseconds per key (target at most 16 at 100k characters) and
// the growth from 1k to 100k characters (target at most 5 times).

#include "bench/bench_common.h"
#include "bench/form_text_bench_doc.h"
#include "drawing/gp_shared.h"
#include "text/form_text_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdio>

namespace {

constexpr int kKeys = 50;

void TypeKey(QWidget* Widget, int Index)
{
    const QChar ch = Index % 6 == 5 ? QLatin1Char(' ') : QChar(u'a' + Index % 26);
    QKeyEvent press(QEvent::KeyPress, ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier,
                    QString(ch));
    QApplication::sendEvent(Widget, &press);
}

// Milliseconds per key; every key is followed by a synchronous paint.
double PerKey(QWidget* Target, QWidget* Painted)
{
    for (int i = 0; i < 5; ++i) {
        TypeKey(Target, i);
        Painted->repaint();
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kKeys; ++i) {
        TypeKey(Target, i);
        Painted->repaint();
    }
    return double(timer.nsecsElapsed()) / 1e6 / kKeys;
}

double Ours(const std::vector<std::vector<zk::bench::TFormTextRun>>& Runs)
{
    auto doc = zk::bench::BuildFormTextDocument(Runs);
    TMyFormTextEdit edit;
    edit.resize(900, 700);
    edit.SetEditSize(1700, 0);
    edit.SetFormText(doc.get());
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    QApplication::processEvents();
    edit.viewport()->repaint();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&edit, &end);
    edit.viewport()->repaint();
    return PerKey(&edit, edit.viewport());
}

double Bare(const std::vector<std::vector<zk::bench::TFormTextRun>>& Runs)
{
    QTextEdit edit;
    edit.resize(900, 700);
    QTextCursor cursor(edit.document());
    for (const auto& runs : Runs) {
        for (const zk::bench::TFormTextRun& r : runs) {
            QTextCharFormat format;
            format.setFontFamilies({QStringLiteral("Liberation Sans")});
            format.setFontPointSize(r.Size * 1.5);
            format.setFontWeight(r.Bold ? QFont::Bold : QFont::Normal);
            format.setForeground(QColor::fromRgba(r.Color));
            cursor.insertText(r.Variable ? QStringLiteral("«Name»") : r.Text, format);
        }
        cursor.insertBlock();
    }
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    edit.moveCursor(QTextCursor::End);
    QApplication::processEvents();
    edit.viewport()->repaint();
    return PerKey(&edit, edit.viewport());
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    InitGPShared();
    InitFormText();
    double first = 0;
    double last = 0;
    for (const int chars : {1000, 10000, 100000}) {
        const auto runs = zk::bench::MakeFormTextRuns(chars);
        const double ours = Ours(runs);
        const double bare = Bare(runs);
        char name[64];
        std::snprintf(name, sizeof name, "typing at the end of %dk characters, per key", chars / 1000);
        zk::bench::Report(name, ours / 1000, bare / 1000, 0);
        if (chars == 1000)
            first = ours;
        last = ours;
    }
    std::printf("100k characters: %.2f ms per key, target <= 16\n", last);
    std::printf("growth 1k -> 100k: %.1f times, target <= 5\n", last / first);
    DoneFormText();
    DoneGPShared();
    return 0;
}
