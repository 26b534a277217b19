/*
 * Defines the shared environment variables and the helpers for the status panel, contrast colours,
 * picture sorting and the data folder. SetStatusText only stores the text and asks the panel to
 * repaint. The panel's painting then calls PaintStatusPanel, which reads StatusText. The contrast
 * helpers share IsDarkColor's weighted brightness test.
 */
#include "base/environment.h"

#include "base/basics_folders.h"
#include "base/basics_forms.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/string_list.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

int32_t ReadPrintVersion = 0;
QString AktLayoutName;
QString AktLayoutFile;
QString RootPath;
QString DataPath;
QString PicturePath;
QString GraphicsPath;
QString TexturePath;
QString LayoutPath;
QString OldDataPath;
QString OldPicturePath;
QString OldGraphicsPath;
QString OldTexturePath;
QString OldSymbolPath;
QString OldLayoutPath;
QString ExportPath;
QString InstallDataPath;
QString SharedDataPath;
QString PatternPath;
QString PatternTexturePath;
QString StructurePath;
QString SymbolPath;
int32_t ProgStart = 0;
bool DlgAutoUpdate = false;
bool DesignerMode = false;
// Null until the main window sets it; SetStatusText then only stores the text.
QWidget* StatusPanel = nullptr;
QString StatusText;
uint32_t ClipFormatField = 0;

void SetStatusText(const QString& Text)
{
    StatusText = Text;
    // A CR becomes a blank because the panel draws a single line.
    StatusText.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (StatusPanel)
        StatusPanel->update();
}

namespace {

// One piece drawn from Left on one vertically centred line, elided when
// it does not fit; returns its width.
int DrawPiece(QPainter& Painter, const QRect& Area, int Left, const QString& Text)
{
    const QRect rect(Left, Area.top(), Area.right() - Left + 1, Area.height());
    const QString shown = Painter.fontMetrics().elidedText(Text, Qt::ElideRight, rect.width());
    Painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    // The elided text is drawn, but the full text's width is returned, so after an elided piece
    // the next left lies past the area and the pieces before the last are skipped.
    return Painter.fontMetrics().horizontalAdvance(Text);
}

}  // namespace

void PaintStatusPanel(QWidget& Panel, QPainter& Painter)
{
    const QRect area = Panel.rect().adjusted(4, 2, -4, -2);
    Painter.fillRect(area, Panel.palette().brush(Panel.backgroundRole()));
    if (StatusText.isEmpty())
        return;
    const QFont saved = Painter.font();
    QFont font = Panel.font();
    // A font sized in pixels reports a point size of −1 and is left as it is; only point sizes are
    // scaled.
    if (font.pointSize() > 0)
        font.setPointSize(ScaleToDPI(font.pointSize()));
    font.setBold(false);
    Painter.setFont(font);
    Painter.setPen(Panel.palette().color(Panel.foregroundRole()));
    if (!StatusText.contains(QLatin1Char('~'))) {
        DrawPiece(Painter, area, area.left(), StatusText);
    } else {
        // Example: "Saved ~layout~ now" gives "Saved " normal, "layout" bold and " now" normal,
        // each starting where the previous width ended.
        const QStringList pieces = StatusText.split(QLatin1Char('~'));
        int left = area.left();
        bool bold = false;
        for (int i = 0; i < pieces.size(); ++i) {
            // The rest after the last "~" is drawn whatever room is left.
            if (left >= area.right() && i < pieces.size() - 1)
                continue;
            font.setBold(bold);
            Painter.setFont(font);
            left += DrawPiece(Painter, area, left, pieces[i]);
            bold = !bold;
        }
    }
    Painter.setFont(saved);
}

bool IsDarkColor(uint8_t Red, uint8_t Green, uint8_t Blue)
{
    // Green weighs most: white gives 255 and is light; (200, 150, 100) gives 60 + 90 + 10 = 160
    // and is dark.
    return Round(0.3 * Red + 0.6 * Green + 0.1 * Blue) < 192;
}

void SetContrastColor(QWidget& Panel)
{
    const QColor font = Panel.palette().color(Panel.foregroundRole());
    QPalette palette = Panel.palette();
    const bool dark = IsDarkColor(uint8_t(font.red()), uint8_t(font.green()), uint8_t(font.blue()));
    palette.setColor(Panel.backgroundRole(), dark ? QColor(255, 255, 255) : QColor(128, 128, 128));
    Panel.setPalette(palette);
    Panel.setAutoFillBackground(true);
}

uint32_t ContrastGPColor(uint32_t Color)
{
    // Red is bits 16 to 23, green 8 to 15 and blue 0 to 7; the conversions to uint8_t drop the
    // alpha byte.
    const bool dark = IsDarkColor(uint8_t(Color >> 16), uint8_t(Color >> 8), uint8_t(Color));
    return dark ? 0xFFFFFFFFu : 0xFF808080u;
}

bool SplitPictureFiles(const TStringList& Files, TStringList& Pictures, TStringList& Graphics)
{
    // Whole extensions: a part of one (".p", ".jp") names no picture.
    static const QStringList pictureExts = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                            QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("bmp")};
    static const QStringList graphicExts = {QStringLiteral("wmf"), QStringLiteral("emf")};
    Pictures.Clear();
    Graphics.Clear();
    // Because the loop runs from the last name, each list holds its names in the reverse order of
    // Files; names of other types are dropped.
    for (int i = Files.Count() - 1; i >= 0; --i) {
        const QString suffix = QFileInfo(Files[i]).suffix().toLower();
        if (pictureExts.contains(suffix))
            Pictures.Add(Files[i]);
        else if (graphicExts.contains(suffix))
            Graphics.Add(Files[i]);
    }
    return Pictures.Count() > 0 || Graphics.Count() > 0;
}

void EnsureAppDataFolder()
{
    // Sets no sub-folder, then creates AppDataPath with every missing parent; an existing folder
    // is left as it is.
    SetUserDataSubFolder(QString());
    QDir().mkpath(AppDataPath);
}

