/*
 * Builds a modal editor for one graphic font. A scroll box holds one TFraGraphicsFonts tile per
 * slot, and each tile keeps the picture's raw bytes, a decoded image and three line positions that
 * the user drags. Load fills the two inputs and the tiles from the font. SetCharInfo turns the
 * stored percent metrics into pixel lines through UpdateImgRect, and GetCharInfo turns them back
 * into percentages. Applying asks a new font for its name, then writes the inputs and every tile
 * into the font under its lock and saves the file. Closing without a save asks first if an input
 * or any tile changed.
 */
#include "dialogs/editors/text/dlg_graphic_fonts.h"

#include "base/basics_text.h"
#include "base/file_stuff.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/dlg_graphics_font_chars.h"
#include "dialogs/editors/text/graphics_font_chars_infos.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "text/graphic_font.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

namespace {

// Help context numbers chosen by Load: the first for a font that has a name, the second for a new
// one.
constexpr int HelpFont = 83;
constexpr int HelpNewFont = 89;
// Tiles are 146 pixels square and placed 150 apart, so neighbours keep a 4-pixel gap, with Columns
// tiles per row.
constexpr int TileStep = 150;
constexpr int TileSize = 146;
constexpr int Columns = 6;
// Inset of the picture area on the left, right and bottom of the paint box, which leaves room for
// the slider triangles drawn outside the picture.
constexpr int Margin = 10;
const QColor Grey(0x80, 0x80, 0x80);

// The last folder of the picture file dialog, for the whole run.
QString LastPictureFolder;

// Each entry of Lines becomes one line of the dialog's Info list, in the given order.
std::unique_ptr<TExtDialog> Message(QWidget* Owner, const QString& Title, TMsgDlgType Type,
                                    std::initializer_list<const char*> Lines)
{
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->Title = Title;
    dialog->DialogType = Type;
    for (const char* line : Lines)
        dialog->Info.Add(QString::fromUtf8(line));
    return dialog;
}

// Edges count as hits. For Rect(5, 10, 14, 18), the point (14, 18) is inside.
bool Inside(const TRect& R, QPoint P)
{
    return P.x() >= R.Left && P.x() <= R.Right && P.y() >= R.Top && P.y() <= R.Bottom;
}

// Returns the chosen existing files, or an empty list on cancel. Only an accepted dialog updates
// LastPictureFolder, so the next call opens in the last folder used.
QStringList AskPictureFiles(QWidget* Parent)
{
    QFileDialog dialog(Parent, QStringLiteral("Grafik laden ..."), LastPictureFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(QStringLiteral("wmf"));
    dialog.setNameFilters({
        QStringLiteral("Alle (*.tif *.tzg *.png *.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
        QStringLiteral("Tag Image File Format (*.tif)"),
        QStringLiteral("Portable Network Graphics (*.png)"),
        QStringLiteral("JPEG-Grafikdatei (*.jpg)"),
        QStringLiteral("JPEG-Grafikdatei (*.jpeg)"),
        QStringLiteral("Bitmaps (*.bmp)"),
        QStringLiteral("Erweiterte Metadateien (*.emf)"),
        QStringLiteral("Metadateien (*.wmf)"),
    });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    LastPictureFolder = dialog.directory().absolutePath();
    return dialog.selectedFiles();
}

// Inverts the pixels of the rectangle (right and bottom included).
void Invert(QPainter& Painter, int Left, int Top, int Right, int Bottom)
{
    // With the painter in RasterOp_NotDestination, filling with white flips each covered pixel. A
    // QRect built from two points includes both corners, so a call with Left equal to Right draws
    // a one-pixel vertical line.
    Painter.fillRect(QRect(QPoint(Left, Top), QPoint(Right, Bottom)), Qt::white);
}

}  // namespace

// --- TFraGraphicsFonts

TFraGraphicsFonts::TFraGraphicsFonts(TDlgGraphicFonts* Dialog, QWidget* Parent, int Index)
    : QWidget(Parent), FDialog(Dialog), FIndex(Index)
{
    resize(TileSize, TileSize);
    // The drop panel covers the whole tile, so files dropped anywhere on it reach this slot.
    DropFileTarget = new TDropFilesPanel(this);
    DropFileTarget->setGeometry(0, 0, TileSize, TileSize);
    TStringList kinds;
    for (const char* kind : {".wmf", ".emf", ".png", ".jpg", ".jpeg", ".bmp", ".tif"})
        kinds.Add(QString::fromUtf8(kind));
    DropFileTarget->SetAllowedFileExt(kinds);
    // Copies the panel's dropped names into a QStringList, so drops and the file button both go
    // through DropFiles.
    DropFileTarget->OnDropFiles = [this](TObject*) {
        QStringList files;
        for (int i = 0; i < DropFileTarget->DropedFiles().Count(); ++i)
            files << DropFileTarget->DropedFiles()[i];
        DropFiles(files);
    };
    AddLabel(DropFileTarget, QStringLiteral("Zeichen:"), 4, 4);
    LbZeichen = new QLabel(QString(GraphicFontChars[size_t(Index)]), DropFileTarget);
    LbZeichen->move(58, 4);
    QFont bold = LbZeichen->font();
    bold.setBold(true);
    LbZeichen->setFont(bold);
    BtnDatei = new TImgSpeedBtn(DropFileTarget);
    BtnDatei->SetCaption(QStringLiteral("…"));
    BtnDatei->setToolTip(QStringLiteral("Grafik laden ..."));
    BtnDatei->setGeometry(TileSize - 48, 2, 22, 20);
    BtnDatei->OnClick = [this](TObject*) { BtnDateiClick(); };
    BtnLoeschen = new TImgSpeedBtn(DropFileTarget);
    BtnLoeschen->SetCaption(QStringLiteral("×"));
    BtnLoeschen->setToolTip(QStringLiteral("Grafik entfernen"));
    BtnLoeschen->setGeometry(TileSize - 24, 2, 22, 20);
    // Starts disabled, because a fresh tile has no picture until SetCharInfo or LoadImage gives it
    // one.
    BtnLoeschen->setEnabled(false);
    BtnLoeschen->OnClick = [this](TObject*) { BtnLoeschenClick(); };
    // The paint box sits below the 24-pixel header row. The tile handles its paint, resize and
    // mouse events in eventFilter, and mouse tracking lets hovering change the cursor without a
    // pressed button.
    PBZeichen = new QWidget(DropFileTarget);
    PBZeichen->setGeometry(0, 24, TileSize, TileSize - 24);
    PBZeichen->setMouseTracking(true);
    PBZeichen->installEventFilter(this);

    DlgEntfernen = Message(this, QStringLiteral("Entfernen?"), mtConfirmation,
                           {"Soll die Grafik für das Zeichen %s", "wirklich entfernt werden?"});
    DlgEntfernen->SetBtnSystem(BtnSet({mbYes, mbNo}));
    // Lays out the empty picture area so that the first paint and the first hit tests have
    // rectangles to use.
    UpdateImgRect();
}

TFraGraphicsFonts::~TFraGraphicsFonts() = default;

// Drops the picture and its metrics but leaves FChanged and FFilename, which the callers set
// themselves.
void TFraGraphicsFonts::Clear()
{
    FBytes.clear();
    FImage.reset();
    FBaseLine = FLOffset = FROffset = 0;
}

// The image is decoded for the paint box's current size. Empty bytes leave FImage null, and
// UpdateImgRect then has no picture to fit.
void TFraGraphicsFonts::DecodeImage()
{
    FImage.reset();
    if (!FBytes.isEmpty())
        FImage = GraphicFontPicture(FBytes, PBZeichen->size());
}

void TFraGraphicsFonts::SetCharInfo(TGFCharInfo* CharInfo)
{
    // Clears first, so a null CharInfo shows an empty slot. The stored metrics are percentages,
    // which UpdateImgRect turns into pixel lines.
    Clear();
    if (CharInfo) {
        FChanged = CharInfo->Changed();
        FFilename = CharInfo->Filename();
        FBaseLine = CharInfo->BaseLine();
        FLOffset = CharInfo->LOffset();
        FROffset = CharInfo->ROffset();
        FBytes = CharInfo->Stream().Bytes();
        DecodeImage();
    } else {
        FChanged = false;
        FFilename.clear();
    }
    BtnLoeschen->setEnabled(CharInfo != nullptr);
    UpdateImgRect();
    PBZeichen->update();
}

void TFraGraphicsFonts::UpdateImgRect()
{
    // The picture is fitted into the inset area with its aspect ratio kept. When there is no
    // usable image, it fills the whole area.
    FOutRect = Rect(Margin, 0, PBZeichen->width() - Margin, PBZeichen->height() - Margin);
    FImgRect = FOutRect;
    if (FImage && FImage->GetWidth() > 0 && FImage->GetHeight() > 0)
        FImgRect = GPRectFToRect(FitRectFAspect(TGPRectF(0, 0, float(FImage->GetWidth()), float(FImage->GetHeight())),
                                                MakeRectF(FOutRect)));
    const TRect& r = FImgRect;
    // Percent metrics become pixel lines measured inward from the picture's edges. With Top 0,
    // Bottom 100 and FBaseLine 25, FBLine is 75. With Left 10, Right 126 and FLOffset 10, FLLine
    // is 10 + round(11.6) = 22.
    FBLine = r.Bottom - int(Round(double(r.Bottom - r.Top) * FBaseLine / 100));
    FLLine = r.Left + int(Round(double(r.Right - r.Left) * FLOffset / 100));
    FRLine = r.Right - int(Round(double(r.Right - r.Left) * FROffset / 100));
    // Each hit box spans 9 pixels. The base-line boxes sit just outside the left and right edges
    // at FBLine, and the side-line boxes sit just below the bottom edge. MouseMove rebuilds them
    // the same way.
    FBSliderL = Rect(r.Left - 10, FBLine - 4, r.Left - 1, FBLine + 4);
    FBSliderR = Rect(r.Right + 1, FBLine - 4, r.Right + 10, FBLine + 4);
    FLSlider = Rect(FLLine - 4, r.Bottom + 1, FLLine + 4, r.Bottom + 10);
    FRSlider = Rect(FRLine - 4, r.Bottom + 1, FRLine + 4, r.Bottom + 10);
}

// A file that cannot be opened leaves the tile as it was. A loaded picture resets all three
// metrics to 0, which puts the base line on the bottom edge and the side lines on the left and
// right edges.
void TFraGraphicsFonts::LoadImage(const QString& Filename)
{
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly))
        return;
    FBytes = file.readAll();
    DecodeImage();
    FBaseLine = FLOffset = FROffset = 0;
    UpdateImgRect();
    PBZeichen->update();
    FChanged = true;
    BtnLoeschen->setEnabled(true);
}

void TFraGraphicsFonts::GetCharInfo(TGraphicFont& Font)
{
    // A tile without a picture removes the slot from the font.
    if (FBytes.isEmpty()) {
        if (Font.CharInfos(FIndex))
            Font.SetCharInfo(FIndex, nullptr);
        return;
    }
    TGFCharInfo* ch = Font.CharInfos(FIndex);
    // The slot's char info is replaced only when the bytes differ, so an unchanged picture keeps
    // its existing object and only its name and metrics are rewritten.
    if (!ch || ch->Stream().Bytes() != FBytes) {
        TMemoryStream bytes;
        bytes.WriteBytes(FBytes);
        // Rewinds after writing, so the new char info reads from the first byte and not from the
        // end.
        bytes.SetPosition(0);
        Font.SetCharInfo(FIndex, std::make_unique<TGFCharInfo>(bytes));
        ch = Font.CharInfos(FIndex);
    }
    ch->SetFilename(FFilename);
    const TRect& r = FImgRect;
    // An empty picture area is skipped to avoid dividing by zero. Otherwise this inverts
    // UpdateImgRect: with Top 0, Bottom 100 and FBLine 75, the base line is saved as 25.
    if (r.Bottom > r.Top && r.Right > r.Left) {
        ch->SetBaseLine(float(r.Bottom - FBLine) * 100 / float(r.Bottom - r.Top));
        ch->SetLOffset(float(FLLine - r.Left) * 100 / float(r.Right - r.Left));
        ch->SetROffset(float(r.Right - FRLine) * 100 / float(r.Right - r.Left));
    }
    ch->SetChanged(FChanged);
}

void TFraGraphicsFonts::BtnDateiClick()
{
    const QStringList files = AskPictureFiles(this);
    if (!files.isEmpty())
        DropFiles(files);
}

void TFraGraphicsFonts::DropFiles(const QStringList& Files)
{
    // One file loads into this tile. Several files are spread by the dialog over this slot and the
    // ones after it. An empty list does nothing.
    if (Files.size() == 1)
        LoadImage(Files.front());
    else if (Files.size() > 1)
        FDialog->SetMultiChars(Files, FIndex);
}

void TFraGraphicsFonts::BtnLoeschenClick()
{
    // The slot's character is passed to the confirmation, and only a Yes removes the picture.
    if (DlgEntfernen->ExecuteParams({QString(GraphicFontChars[size_t(FIndex)])}) != mrYes)
        return;
    Clear();
    BtnLoeschen->setEnabled(false);
    UpdateImgRect();
    PBZeichen->update();
    // Clear leaves FChanged alone, so it is set here. That makes done ask before closing and lets
    // GetCharInfo remove the slot.
    FChanged = true;
}

// Draws into an offscreen image, so painting and callers of Render get the same picture. Without a
// picture, the slot's character is drawn large in grey instead.
QImage TFraGraphicsFonts::Render() const
{
    QImage image(PBZeichen->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(PBZeichen->palette().color(QPalette::Button));
    QPainter painter(&image);
    const TRect& r = FImgRect;
    if (!FBytes.isEmpty()) {
        // The picture rectangle's right and bottom are treated as exclusive here, hence the -1 for
        // QRect's inclusive corners.
        const QRect imgRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
        painter.fillRect(imgRect, Qt::white);
        if (FImage && FImage->GetWidth() > 0) {
            TMyGraphics graphics(&painter, false, true);
            graphics.DrawScaledImage(FImage.get(), MakeRectF(r));
        }
        // The lines invert what lies under them, so that they show on any
        // picture.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        Invert(painter, r.Left, FBLine, r.Right - 1, FBLine);
        Invert(painter, FLLine, r.Top, FLLine, r.Bottom - 1);
        Invert(painter, FRLine, r.Top, FRLine, r.Bottom - 1);
        // Back to normal drawing for the triangles. Each one points at its line from outside the
        // picture, where UpdateImgRect put its hit box.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygon({QPoint(r.Left - 1, FBLine), QPoint(r.Left - 10, FBLine - 5),
                                      QPoint(r.Left - 10, FBLine + 5)}));
        painter.drawPolygon(QPolygon({QPoint(r.Right + 1, FBLine), QPoint(r.Right + 10, FBLine - 5),
                                      QPoint(r.Right + 10, FBLine + 5)}));
        for (int x : {FLLine, FRLine})
            painter.drawPolygon(
                QPolygon({QPoint(x, r.Bottom + 1), QPoint(x - 5, r.Bottom + 10), QPoint(x + 5, r.Bottom + 10)}));
    } else {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(80);
        painter.setFont(font);
        painter.setPen(Grey);
        painter.drawText(QRect(QPoint(FOutRect.Left, FOutRect.Top), QPoint(FOutRect.Right - 1, FOutRect.Bottom - 1)),
                         Qt::AlignCenter, QString(GraphicFontChars[size_t(FIndex)]));
    }
    return image;
}

TFGFSilder TFraGraphicsFonts::SliderAt(QPoint Pos) const
{
    // Without a picture no slider can be grabbed. The boxes are checked in order, so where two
    // overlap, the first one wins.
    if (FBytes.isEmpty())
        return fgfsNone;
    if (Inside(FBSliderL, Pos))
        return fgfsBaseL;
    if (Inside(FBSliderR, Pos))
        return fgfsBaseR;
    if (Inside(FLSlider, Pos))
        return fgfsLeft;
    if (Inside(FRSlider, Pos))
        return fgfsRight;
    return fgfsNone;
}

void TFraGraphicsFonts::MouseDown(QPoint Pos)
{
    // FSlider was chosen by the last hover in MouseMove. The offset between the click and the
    // grabbed line is kept so that the line does not jump to the pointer when dragging starts.
    switch (FSlider) {
    case fgfsBaseL:
    case fgfsBaseR: FDelta = Pos.y() - FBLine; break;
    case fgfsLeft: FDelta = Pos.x() - FLLine; break;
    case fgfsRight: FDelta = Pos.x() - FRLine; break;
    case fgfsNone: break;
    }
}

void TFraGraphicsFonts::MouseMove(QPoint Pos, bool LeftDown)
{
    // Without the left button this is only a hover: it picks the slider under the pointer and sets
    // the cursor. That choice then stays fixed for the whole drag.
    if (!LeftDown) {
        FSlider = SliderAt(Pos);
        if (FSlider == fgfsBaseL || FSlider == fgfsBaseR)
            PBZeichen->setCursor(Qt::SplitVCursor);
        else if (FSlider != fgfsNone)
            PBZeichen->setCursor(Qt::SplitHCursor);
        else
            PBZeichen->unsetCursor();
        return;
    }
    const TRect& r = FImgRect;
    switch (FSlider) {
    case fgfsBaseL:
    // The base line stays in the lower half of the picture, the left line in the left half and the
    // right line in the right half. With Left 10 and Right 126, FLLine ranges over 10..68 and
    // FRLine over 68..126.
    case fgfsBaseR: FBLine = std::clamp(Pos.y() - FDelta, (r.Top + r.Bottom) / 2, r.Bottom); break;
    case fgfsLeft: FLLine = std::clamp(Pos.x() - FDelta, r.Left, (r.Left + r.Right) / 2); break;
    case fgfsRight: FRLine = std::clamp(Pos.x() - FDelta, (r.Left + r.Right) / 2, r.Right); break;
    case fgfsNone: return;
    }
    // The hit boxes move with the lines, so the next hover finds each slider at its new place.
    FBSliderL = Rect(r.Left - 10, FBLine - 4, r.Left - 1, FBLine + 4);
    FBSliderR = Rect(r.Right + 1, FBLine - 4, r.Right + 10, FBLine + 4);
    FLSlider = Rect(FLLine - 4, r.Bottom + 1, FLLine + 4, r.Bottom + 10);
    FRSlider = Rect(FRLine - 4, r.Bottom + 1, FRLine + 4, r.Bottom + 10);
    PBZeichen->update();
    // Every drag step marks the tile changed, even when clamping kept the line where it was.
    FChanged = true;
}

bool TFraGraphicsFonts::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != PBZeichen)
        return QWidget::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::Paint: {
        QPainter painter(PBZeichen);
        painter.drawImage(0, 0, Render());
        // The paint is handled completely here and not passed on.
        return true;
    }
    case QEvent::Resize: UpdateImgRect(); break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() == Qt::LeftButton)
            MouseDown(mouse->position().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        MouseMove(mouse->position().toPoint(), mouse->buttons() & Qt::LeftButton);
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(Watched, Event);
}

// --- TDlgGraphicFonts

TDlgGraphicFonts::TDlgGraphicFonts(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Grafikschrift verwalten ..."));
    // The box is wide enough for Columns tiles, the padding and a vertical scroll bar, so no tile
    // hides behind the bar. The height shows three rows.
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const int boxWidth = Columns * TileStep + 8 + scroll;
    SCZeichen = new TLumScrollBox(this);
    SCZeichen->setGeometry(8, 8, boxWidth, 3 * TileStep + 8);
    SCZeichen->verticalScrollBar()->setSingleStep(TileStep / 2);
    for (int i = 0; i < GraphicFontCharCount; ++i) {
        auto* tile = new TFraGraphicsFonts(this, SCZeichen->Content(), i);
        // Slot 7 goes to column 1, row 1, at (154, 154).
        tile->move((i % Columns) * TileStep + 4, (i / Columns) * TileStep + 4);
        FFrames.push_back(tile);
    }
    // DPI scaling can resize the paint boxes, so each tile's layout is recomputed afterwards.
    ScaleFrameToDPI(SCZeichen->Content());
    SCZeichen->UpdateScrollBars();
    for (TFraGraphicsFonts* tile : FFrames)
        tile->UpdateImgRect();

    int top = SCZeichen->geometry().bottom() + 12;
    AddLabel(this, QStringLiteral("Breite des Leerzeichens in %*:"), 8, top + 3);
    FISpaceSize = AddFloatInput(this, QRect(330, top, 80, 22), 20, 150, 1, 1, nullptr);
    AddLabel(this, QStringLiteral("Größe des Abstandes zwischen zwei Zeichen in %*:"), 8, top + 31);
    FICharSpace = AddFloatInput(this, QRect(330, top + 28, 80, 22), 0, 100, 1, 1, nullptr);
    AddLabel(this, QStringLiteral("* der durchnittlichen Breite aller definierten Zeichen"), 8, top + 58);
    for (TFloatInput* input : {FISpaceSize, FICharSpace})
        input->OnChangeValue = [this](TObject*) {
            if (!FLoading)
                FChanged = true;
        };
    BtnZuordnen = AddButton(this, QStringLiteral("Grafiken zuordnen ..."), QRect(boxWidth - 170 + 8, top, 170, 30));
    BtnZuordnen->OnClick = [this](TObject*) { BtnZuordnenClick(); };
    top += 84;
    BtnUebernehmen = AddButton(this, QStringLiteral("&Übernehmen"), QRect(boxWidth - 3 * 112 + 8, top, 104, 30));
    BtnUebernehmen->OnClick = [this](TObject*) { BtnUebernehmenClick(); };
    BtnVerwerfen = AddButton(this, QStringLiteral("&Verwerfen"), QRect(boxWidth - 2 * 112 + 8, top, 104, 30));
    BtnVerwerfen->SetCancel(true);
    // Discarding goes through done, which asks before changes are dropped.
    BtnVerwerfen->OnClick = [this](TObject*) { done(mrNo); };
    BtnHelp = AddButton(this, QStringLiteral("Hilfe"), QRect(boxWidth - 112 + 8, top, 104, 30));
    BtnHelp->OnClick = [this](TObject*) { HelpContext(FindHelpContext(this)); };
    resize(boxWidth + 16, top + 40);

    MsgWrongPath = Message(this, QStringLiteral("Falscher Ordner!"), mtInformation,
                           {"Die Grafikschriften können nur in dem ", "Ordner \"%s\" verwaltet werden.", "",
                            "Bitte wählen Sie daher keinen anderen", "Ordern zum Speichern der Grafikschrift aus."});
    MsgSaveError = Message(this, QStringLiteral("Fehler beim Speichern!"), mtError,
                           {"Die Grafikschrift \"%s\" konnte nicht gespeichert werden."});
    DlgVerwerfen = Message(this, QStringLiteral("Verwerfen?"), mtConfirmation,
                           {"Sollen alle Änderungen wirklich verworfen werden?"});
    DlgVerwerfen->SetBtnSystem(BtnSet({mbYes, mbNo}));
}

TDlgGraphicFonts::~TDlgGraphicFonts() = default;

bool TDlgGraphicFonts::Execute(TGraphicFont& GraphicFont)
{
    // Runs a dialog on the stack, owned by the active window. It returns true only when
    // BtnUebernehmenClick saved and closed with mrYes.
    TDlgGraphicFonts dialog(QApplication::activeWindow());
    dialog.Load(GraphicFont);
    return dialog.ShowModal() == mrYes;
}

void TDlgGraphicFonts::Load(TGraphicFont& GraphicFont)
{
    // Keeps a pointer to the font, which must outlive the dialog because applying writes into it.
    FGraphicFont = &GraphicFont;
    if (!GraphicFont.Filename().isEmpty()) {
        setWindowTitle(QStringLiteral("Grafikschrift \"%1\" verwalten ...").arg(GraphicFont.Filename()));
        SetWidgetHelpContext(this, HelpFont);
    } else {
        setWindowTitle(QStringLiteral("Neue Grafikschrift festlegen ..."));
        SetWidgetHelpContext(this, HelpNewFont);
    }
    // SetCharInfo on each tile resets that tile's change flag from the font. FChanged, FSaved and
    // FLoading are reset afterwards, so a freshly loaded dialog closes without asking.
    FLoading = true;
    FISpaceSize->SetValue(GraphicFont.SpaceSize());
    FICharSpace->SetValue(GraphicFont.CharSpace());
    for (TFraGraphicsFonts* tile : FFrames)
        tile->SetCharInfo(GraphicFont.CharInfos(tile->Index()));
    FLoading = false;
    FChanged = false;
    FSaved = false;
}

void TDlgGraphicFonts::SetMultiChars(QStringList Files, int StartIdx)
{
    TStringList sorted;
    for (const QString& file : Files)
        sorted.Add(file);
    // Sorted by name, the files fill consecutive slots. If StartIdx is the last slot, only the
    // first sorted file is loaded.
    SortStrings(sorted);
    for (int k = 0; k < sorted.Count() && StartIdx + k < GraphicFontCharCount; ++k)
        FFrames[size_t(StartIdx + k)]->LoadImage(sorted[k]);
}

void TDlgGraphicFonts::BtnZuordnenClick()
{
    // Works on a temporary font filled from the tiles, so the edited font stays untouched until it
    // is saved. Only a confirmed assignment reloads the tiles from the result.
    TGraphicFont font;
    for (TFraGraphicsFonts* tile : FFrames)
        tile->GetCharInfo(font);
    if (!TDlgGraphicsFontChars::Execute(font))
        return;
    for (TFraGraphicsFonts* tile : FFrames)
        tile->SetCharInfo(font.CharInfos(tile->Index()));
}

bool TDlgGraphicFonts::AskFontName()
{
    // Loops until a file in the graphic-fonts folder is chosen or the dialog is cancelled. Folders
    // are compared by canonical path, so different spellings of the same folder match.
    const QString folder = GraphicFontsPath();
    const QString canonical = QDir(folder).canonicalPath();
    for (;;) {
        QFileDialog dialog(this, QStringLiteral("Grafikschrift speichern unter ..."), folder,
                           QStringLiteral("Grafik-Schriften (*.ubf)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("ubf"));
        dialog.setSidebarUrls({QUrl::fromLocalFile(folder)});
        // The fonts live in one folder: a folder the user opens is left
        // again at once.
        connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, canonical, folder](const QString& Dir) {
            if (QDir(Dir).canonicalPath() != canonical)
                dialog.setDirectory(folder);
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QFileInfo chosen(dialog.selectedFiles().front());
        if (QDir(chosen.absolutePath()).canonicalPath() != canonical) {
            // A file outside the folder is refused with a message, and the save dialog opens
            // again.
            MsgWrongPath->ExecuteParams({folder});
            continue;
        }
        // Only the base name without its extension is stored as the font's name.
        FGraphicFont->SetFilename(FileNameWithoutExt(chosen.fileName()));
        return true;
    }
}

void TDlgGraphicFonts::BtnUebernehmenClick()
{
    if (!FGraphicFont)
        return;
    // A new font must get its name first. Cancelling the name dialog leaves everything unsaved and
    // the editor open.
    if (FGraphicFont->Filename().isEmpty() && !AskFontName())
        return;
    bool saved = false;
    {
        // Texts in the font may be painted meanwhile on the zoom thread.
        const auto lock = FGraphicFont->Lock();
        FGraphicFont->SetSpaceSize(float(FISpaceSize->Value()));
        FGraphicFont->SetCharSpace(float(FICharSpace->Value()));
        for (TFraGraphicsFonts* tile : FFrames)
            tile->GetCharInfo(*FGraphicFont);
        // The inputs and every tile are written into the font before it is saved, all under the
        // one lock.
        saved = FGraphicFont->SaveToFile();
    }
    // Only a written file counts as saved: the editor stays open otherwise.
    if (!saved) {
        MsgSaveError->ExecuteParams({FGraphicFont->Filename()});
        return;
    }
    FSaved = true;
    done(mrYes);
}

void TDlgGraphicFonts::done(int Result)
{
    // Every way of closing ends here. After a save nothing is asked. Otherwise a changed input or
    // any changed tile needs a Yes, and a No keeps the dialog open.
    if (!FSaved) {
        bool changed = FChanged;
        for (const TFraGraphicsFonts* tile : FFrames)
            changed = changed || tile->Changed();
        if (changed && DlgVerwerfen->Execute() != mrYes)
            return;
    }
    TForm::done(Result);
}
