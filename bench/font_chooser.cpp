// The font chooser: every installed family's list entry (class picture,
// the name in its own face, the bracketed name for hard-to-read faces)
// against bare QPainter::drawText of the same names in the same fonts, and
// choosing each family (faces, sample sizes, preview) against measuring the
// sample with QFontMetrics.

#include "bench/bench_common.h"
#include "controls/data_combo_box.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "drawing/gp_font_info.h"
#include "drawing/gp_shared.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace zk::bench;

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseHome(home.path());
    QApplication app(argc, argv);
    InitGPShared();

    // One list drives the combo box, the painted entries and the selections, so every measurement
    // covers the same families.
    const TStringList& names = TrueTypeFontNames();
    std::printf("%d families\n", names.Count());
    TDlgSchriften& dialog = TDlgSchriften::Instance();
    // Each item stores the family from GetFontFamily as its object, cast to intptr_t. DrawFontItem
    // is later given the item's index.
    for (int i = 0; i < names.Count(); ++i)
        dialog.CBFontname->Items().AddObject(names[i], intptr_t(GetFontFamily(names[i])));

    // A single 300 × 24 image is reused: each side repaints it once per family instead of keeping
    // every picture.
    QImage item(300, 24, QImage::Format_ARGB32_Premultiplied);
    const TSideBySide entries = SecondsSideBySide(
        [&] {
            QPainter painter(&item);
            for (int i = 0; i < names.Count(); ++i) {
                // Brush and pen are reset before every entry, so each DrawFontItem call starts
                // from white and black.
                painter.setBrush(Qt::white);
                painter.setPen(Qt::black);
                dialog.DrawFontItem(painter, i, item.rect());
            }
        },
        [&] {
            QPainter painter(&item);
            for (int i = 0; i < names.Count(); ++i) {
                // The bare entry clears the row, leaves 22 pixels free at the left, and draws the
                // name at 5 points, vertically centred on a single line.
                painter.fillRect(item.rect(), Qt::white);
                QFont font(names[i]);
                font.setPointSizeF(5);
                painter.setFont(font);
                painter.drawText(item.rect().adjusted(22, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, names[i]);
            }
        },
        5);
    Report("list entries of every family", entries.Ours, entries.Bare, 1.5);

    const QString sample = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXZY\nabcdefghijklmnopqrstuvwxyz\nÄÖÜ äöüß 0123456789\n"
        "@€°!\"§$%&/()=?`^{}[]\\´*+~'#<>|,.;:-_\n¡¿¢£¤¥¦©®™»«±×÷¹²³¼½‰¾\n"
        "ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝŸŒÞŠ\nàáâãåæçèéêëìíîïðñòóôõøùúûýÿœþš");
    const TSideBySide choosing = SecondsSideBySide(
        [&] {
            for (int i = 0; i < names.Count(); ++i)
                dialog.SelectFamily(names[i]);
        },
        [&] {
            for (int i = 0; i < names.Count(); ++i)
                for (int style = 0; style < 4; ++style) {
                    QFont font(names[i]);
                    font.setPointSizeF(6);
                    font.setBold(style & 1);
                    font.setItalic(style & 2);
                    // The 4000 × 4000 box bounds the multi-line sample. An empty result is
                    // reported on stdout.
                    const QRect box = QFontMetrics(font).boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, sample);
                    if (box.isEmpty())
                        std::printf("empty sample box\n");
                }
        },
        5);
    Report("choosing every family", choosing.Ours, choosing.Bare, 1.5);
    // The dialog created by Instance is freed before GPShared is shut down.
    TDlgSchriften::FreeInstance();
    DoneGPShared();
    return 0;
}
