// Typing on the rich-text object page: one key at the end of texts of 1, 10
// and 50 formatted pages, each key going through the key event, the edit,
// the RTF written into the object and the paint of the edit. The bare
// reference is a plain QTextEdit holding the same document, typing the same
// keys.
//
// Prints milliseconds per key; target: under 16 at 50 pages.

#include "bench/bench_common.h"
#include "dialogs/editors/text/fra_obj_mengentext.h"
#include "drawing/gp_shared.h"
#include "objects/feld_mengen_text.h"
#include "text/my_rich_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdio>

using namespace zk::bench;

namespace {

constexpr int kKeys = 30;
// About one A4 page of running text at 10 points.
constexpr int kParagraphsPerPage = 12;

void TypeKey(QWidget* Widget, int Index)
{
    const QChar ch = Index % 6 == 5 ? QLatin1Char(' ') : QChar(u'a' + Index % 26);
    QKeyEvent press(QEvent::KeyPress, ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier,
                    QString(ch));
    QApplication::sendEvent(Widget, &press);
}

double PerKey(QWidget* Target, QWidget* Painted)
{
    for (int i = 0; i < 3; ++i) {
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

// Pages of paragraphs with bold, italic, coloured and larger words.
QByteArray MakeRtf(int Pages)
{
    TMyRichEdit edit;
    QTextCursor cursor(edit.document());
    const QString words = QStringLiteral(
        "Der Kalender zeigt jeden Monat auf einer Seite mit Feiertagen, Ferien und Geburtstagen der Familie ");
    for (int p = 0; p < Pages * kParagraphsPerPage; ++p) {
        for (int w = 0; w < 4; ++w) {
            QTextCharFormat format;
            format.setFontFamilies({QStringLiteral("Liberation Sans")});
            format.setFontPointSize(w == 2 ? 14 : 10);
            format.setFontWeight(w == 1 ? QFont::Bold : QFont::Normal);
            format.setFontItalic(w == 3);
            if (w == 2)
                format.setForeground(QColor(0xC0, 0x20, 0x20));
            cursor.insertText(words, format);
        }
        cursor.insertBlock();
    }
    return edit.FormatedText();
}

double Bare(const QTextDocument& Document)
{
    QTextEdit edit;
    edit.resize(700, 500);
    edit.setDocument(Document.clone(&edit));
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    edit.moveCursor(QTextCursor::End);
    QApplication::processEvents();
    return PerKey(&edit, edit.viewport());
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseHome(home.path());
    QApplication app(argc, argv);
    InitGPShared();
    double last = 0;
    for (const int pages : {1, 10, 50}) {
        TFeldMengenText feld(nullptr, nullptr, 0, 0);
        feld.SetOrgRect(TGPRectF(0, 0, 1800, 2500));
        feld.SetMengenText(MakeRtf(pages));
        TFraObjMengentext frame;
        frame.show();
        frame.SetInfos(feld);
        frame.activateWindow();
        frame.REText->setFocus();
        frame.REText->moveCursor(QTextCursor::End);
        QApplication::processEvents();
        const double ours = PerKey(frame.REText, frame.REText->viewport());
        const double bare = Bare(*frame.REText->document());
        char name[64];
        std::snprintf(name, sizeof name, "typing at the end of %d pages, per key", pages);
        Report(name, ours / 1000, bare / 1000, 0);
        last = ours;
    }
    std::printf("50 pages: %.2f ms per key, target < 16\n", last);
    DoneGPShared();
    return 0;
}
