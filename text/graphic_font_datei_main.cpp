// Builds the shipped graphic font "Zeitkorb Verlauf": the characters of
// the slot table drawn from an outline font file (DejaVu Sans Bold) at 96
// pixels to the em, filled from gold at the top to deep orange at the
// bottom and edged in dark brown.

#include "base/filer.h"
#include "base/safe_file.h"
#include "platform/vcl/streams.h"
#include "text/graphic_font.h"
#include "text/graphic_font_maker.h"

#include <QGuiApplication>
#include <QRawFont>

#include <cstdio>
#include <exception>

namespace {

constexpr qreal PixelSize = 96;
const QString FontName = QStringLiteral("Zeitkorb Verlauf");

int Fehler(const QString& Text)
{
    std::fprintf(stderr, "%s\n", qPrintable(Text));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Glyph outlines need the platform's font database; no screen is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        Fehler(QStringLiteral("Aufruf: zk_grafik_schrift_datei <Schriftdatei.ttf> <Zielordner/>"));
        return 2;
    }
    const QRawFont outline(QString::fromLocal8Bit(argv[1]), PixelSize);
    if (!outline.isValid())
        return Fehler(QStringLiteral("%1 ist keine lesbare Schriftdatei").arg(QString::fromLocal8Bit(argv[1])));
    TGraphicFontLook look;
    look.Top = QColor(0xFF, 0xD5, 0x4F);
    look.Bottom = QColor(0xE6, 0x51, 0x00);
    look.Outline = QColor(0x3E, 0x27, 0x23);
    try {
        const std::unique_ptr<TGraphicFont> font = MakeGraphicFont(outline, FontName, look);
        TMemoryStream stream;
        {
            TWriter writer(stream, 1024);
            font->WriteToFiler(writer);
        }
        SpeichereDateiSicher(QString::fromLocal8Bit(argv[2]) + FontName + QStringLiteral(".ubf"), stream.Bytes());
    } catch (const std::exception& e) {
        return Fehler(QString::fromUtf8(e.what()));
    }
    return 0;
}
