/*
 * Lets the user assign picture files from a chosen folder to the character slots of a graphic
 * font. File tiles (TFraGraphicFontFile) list the folder picked in the tree, and a zero-interval
 * timer decodes their previews in batches. Character tiles (TFraGraphicFontChar) each hold the
 * slot's picture, owned by the font, and a pending picture of their own; drags between tiles, or a
 * selected file plus a typed character, change these. File infos point back to their tiles, and
 * GraphicsFontCharsPath holds the folder for both tile kinds. Execute runs Prepare, then the modal
 * loop, then Finish, which hands the pending pictures to the font when accepted.
 */
#include "dialogs/editors/text/dlg_graphics_font_chars.h"

#include "base/options.h"
#include "base/status.h"
#include "controls/app_help.h"
#include "controls/dir_tree_view.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_scroll_box.h"
#include "dialogs/editors/text/graphics_font_chars_infos.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_image.h"
#include "text/graphic_font.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QThread>

// Set by RebuildFileList with a trailing "/" so a prefix test cannot match a sibling folder; read
// by the character tiles' colouring and saved to the options by Finish.
QString GraphicsFontCharsPath;

namespace {

constexpr int HelpDialog = 99;
// Character tiles sit on a grid of this size; file tiles step by their own size, which is the
// same.
constexpr int TileWidth = 112;
constexpr int TileHeight = 132;
// Slot i sits at column i % 8 and row i / 8: slot 19 is at (3*112+4, 2*132+4) = (340, 268).
constexpr int CharColumns = 8;
constexpr int FileColumns = 6;
constexpr int ScrollStep = 80;
// Frame colours: Grey for an empty or unassigned tile, Green for an assigned one (or a picture
// from the browsed folder), Blue for a picture from elsewhere, Red for the selected file.
const QColor Grey(0x80, 0x80, 0x80);
const QColor Green(0x00, 0x80, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);
// Tiles travel inside the program only: the drag names the tile kind, the
// tile itself is remembered here for the drop.
const QString TileMime = QStringLiteral("application/x-zeitkorb-graphic-font-tile");
// Set only while a drag runs. As a QPointer it becomes null if the tile is destroyed meanwhile.
QPointer<QWidget> DraggedTile;

// The one dialog, made by the first Execute and kept for later runs until FreeInstance.
std::unique_ptr<TDlgGraphicsFontChars> Dialog;

// Builds a Yes/No message dialog owned by the caller; each entry of Lines becomes one line of
// text.
std::unique_ptr<TExtDialog> Question(QWidget* Owner, const QString& Title, TMsgDlgType Type,
                                     std::initializer_list<const char*> Lines)
{
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->Title = Title;
    dialog->DialogType = Type;
    for (const char* line : Lines)
        dialog->Info.Add(QString::fromUtf8(line));
    dialog->SetBtnSystem(BtnSet({mbYes, mbNo}));
    return dialog;
}

// exec blocks until the drop or the cancel, so DraggedTile is valid for dragEnterEvent and
// dropEvent and is cleared afterwards.
void StartTileDrag(QWidget* Tile)
{
    DraggedTile = Tile;
    auto* drag = new QDrag(Tile);
    auto* data = new QMimeData;
    // The payload is empty: only the format tells the tile kind apart, and the tile comes from
    // DraggedTile.
    data->setData(TileMime, QByteArray());
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    DraggedTile = nullptr;
}

// Three cases: a picture with a width is drawn (as is when it already has the box's size, else
// scaled into the box); a picture without width leaves the box white; no picture draws Missing
// centred in grey.
void PaintThumbnail(QWidget* Box, const TGPImage* Image, const QString& Missing, const QFont& Font)
{
    QPainter painter(Box);
    painter.fillRect(Box->rect(), Qt::white);
    if (Image && Image->GetWidth() > 0) {
        // Previews are made at the box's size: drawn as they are.
        if (!Image->NativeImage().isNull() && Image->NativeImage().size() == Box->size()) {
            painter.drawImage(0, 0, Image->NativeImage());
            return;
        }
        TMyGraphics graphics(&painter, false, true);
        graphics.PaintImage(Image, TGPRectF(0, 0, float(Box->width()), float(Box->height())));
        return;
    }
    if (Image)
        return;
    painter.setFont(Font);
    painter.setPen(Grey);
    painter.drawText(Box->rect(), Qt::AlignCenter, Missing);
}

void PaintFrame(QWidget* Tile, const QColor& Color)
{
    QPainter painter(Tile);
    painter.setPen(QPen(Color, 3));
    // With a 3-pixel pen centred on the line, insetting by 1.5 keeps the whole stroke inside the
    // tile.
    painter.drawRect(QRectF(Tile->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// True while the left button is held and the pointer has moved the system drag distance from the
// press, e.g. a press at (10,10) and a move to (13,12) is 5 away and starts no drag when that
// distance is 10.
bool LeftDrag(QMouseEvent* Event, const QPoint& PressPos)
{
    return (Event->buttons() & Qt::LeftButton)
        && (Event->position().toPoint() - PressPos).manhattanLength() >= QApplication::startDragDistance();
}

}  // namespace

// --- TFraGraphicFontFile

TFraGraphicFontFile::TFraGraphicFontFile(QWidget* Parent) : QFrame(Parent)
{
    resize(TileWidth, TileHeight);
    // Focus on the tile lets a typed character reach the dialog.
    setFocusPolicy(Qt::ClickFocus);
    // The filter routes the preview box's paint and mouse events to eventFilter.
    PaintBox1 = new QWidget(this);
    PaintBox1->setGeometry(6, 6, 100, 100);
    PaintBox1->installEventFilter(this);
    InfoLabel1 = new QLabel(this);
    // Leaves room to the right for the assigned character label at x 84.
    InfoLabel1->setGeometry(6, 110, 76, 16);
    TxtChar = new QLabel(this);
    TxtChar->setGeometry(84, 108, 22, 20);
    TxtChar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = TxtChar->font();
    bold.setBold(true);
    TxtChar->setFont(bold);
    TxtChar->hide();
    UpdateColors();
}

// Reused tiles are rebound here. Selection and character mark are reset; MarkAssignedFiles marks
// the character again after a rebuild.
void TFraGraphicFontFile::SetInfo(int Index, TGraphicsFontCharsInfo* CharInfo)
{
    FIndex = Index;
    FCharInfo = CharInfo;
    // The back pointer lets info->Frame() find the tile, as MarkedFile and MarkAssignedFiles need.
    CharInfo->SetFrame(this);
    const QString name = QFileInfo(CharInfo->Filename()).fileName();
    // Eliding in the middle keeps the start and the extension readable; the tooltip shows the
    // whole name.
    InfoLabel1->setText(InfoLabel1->fontMetrics().elidedText(name, Qt::ElideMiddle, InfoLabel1->width()));
    InfoLabel1->setToolTip(name);
    FSelected = false;
    SetChar(QChar());
    PaintBox1->update();
}

// Must run before a tile is hidden for reuse or deleted, so that no file info keeps pointing at
// it. It does not repaint.
void TFraGraphicFontFile::ClearInfo()
{
    if (FCharInfo)
        FCharInfo->SetFrame(nullptr);
    FCharInfo = nullptr;
    FChar = QChar();
    FSelected = false;
}

// A null character hides the label and turns the frame grey unless the tile is selected.
void TFraGraphicFontFile::SetChar(QChar Ch)
{
    FChar = Ch;
    TxtChar->setText(Ch.isNull() ? QString() : QString(Ch));
    TxtChar->setVisible(!Ch.isNull());
    UpdateColors();
}

void TFraGraphicFontFile::SetSelected(bool Value)
{
    FSelected = Value;
    UpdateColors();
}

// Selection beats assignment: a selected assigned file shows red, and its character label turns
// red too.
void TFraGraphicFontFile::UpdateColors()
{
    QColor text = Qt::black;
    if (FSelected)
        FFrameColor = text = Red;
    else if (!FChar.isNull())
        FFrameColor = text = Green;
    else
        FFrameColor = Grey;
    QPalette palette = TxtChar->palette();
    palette.setColor(QPalette::WindowText, text);
    TxtChar->setPalette(palette);
    update();
}

bool TFraGraphicFontFile::ImageLoaded() const
{
    return FCharInfo && FCharInfo->GetImage();
}

// Takes the parent as the scroll content and the grandparent as the viewport, then tests whether
// the tile's rectangle, mapped into the viewport, overlaps it. For example, a tile at content y
// 528 with the content scrolled by 300 lands at y 228.
bool TFraGraphicFontFile::InVisibleRect() const
{
    const QWidget* viewport = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    if (!viewport || isHidden())
        return false;
    const QRect inViewport(mapTo(viewport, QPoint(0, 0)), size());
    return inViewport.intersects(viewport->rect());
}

void TFraGraphicFontFile::ShowImage()
{
    PaintBox1->update();
}

// Only the frame is drawn here; the preview box and labels paint themselves.
void TFraGraphicFontFile::paintEvent(QPaintEvent*)
{
    PaintFrame(this, FFrameColor);
}

void TFraGraphicFontFile::mousePressEvent(QMouseEvent* Event)
{
    // Runs before the base handler, so a press anywhere on the tile selects it, including presses
    // the preview box passes on.
    if (OnSelect)
        OnSelect(this);
    QFrame::mousePressEvent(Event);
}

void TFraGraphicFontFile::PaintBox1Paint()
{
    QFont font = QApplication::font();
    font.setPointSize(10);
    // A file without a decoded preview has no image yet and shows "?" until LoadNextImage reaches
    // it.
    PaintThumbnail(PaintBox1, FCharInfo ? FCharInfo->GetImage() : nullptr, QStringLiteral("?"), font);
}

bool TFraGraphicFontFile::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PaintBox1 && Event->type() == QEvent::Paint) {
        PaintBox1Paint();
        // Consuming the paint event keeps the box's own painting from running after the thumbnail.
        return true;
    }
    // A press on any part reaches the tile itself, which selects it.
    if (Watched == PaintBox1 && Event->type() == QEvent::MouseButtonPress) {
        // Press and move positions are both in preview-box coordinates, so LeftDrag compares like
        // with like.
        FPressPos = static_cast<QMouseEvent*>(Event)->position().toPoint();
    } else if (Watched == PaintBox1 && Event->type() == QEvent::MouseMove && FCharInfo
               && LeftDrag(static_cast<QMouseEvent*>(Event), FPressPos)) {
        // Only a tile bound to a file can be dragged; the move is consumed so no other handler
        // sees it.
        StartTileDrag(this);
        return true;
    }
    return QFrame::eventFilter(Watched, Event);
}

// --- TFraGraphicFontChar

TFraGraphicFontChar::TFraGraphicFontChar(QWidget* Parent) : QFrame(Parent)
{
    resize(TileWidth, TileHeight);
    setAcceptDrops(true);
    TxtChar = new QLabel(this);
    TxtChar->setGeometry(8, 6, 40, 18);
    QFont bold = TxtChar->font();
    bold.setBold(true);
    TxtChar->setFont(bold);
    PaintBox1 = new QWidget(this);
    PaintBox1->setGeometry(6, 26, 100, 100);
    PaintBox1->installEventFilter(this);
    BtnDelete = new TImgSpeedBtn(this);
    BtnDelete->SetCaption(QStringLiteral("×"));
    BtnDelete->setToolTip(QStringLiteral("Entfernt\ndie Grafik"));
    BtnDelete->setGeometry(TileWidth - 26, 4, 20, 20);
    BtnDelete->hide();
    // Empties the slot's pending and shown picture, and the file mark with them, then reports the
    // change; Clear itself reports nothing.
    BtnDelete->OnClick = [this](TObject*) {
        Clear();
        Changed();
    };
    UpdateColor();
}

TFraGraphicFontChar::~TFraGraphicFontChar() = default;

// Slot index and character stay fixed; CreateCharFrames sets them once per tile.
void TFraGraphicFontChar::SetInfo(int Index, QChar Ch)
{
    FIndex = Index;
    FChar = Ch;
    TxtChar->setText(QString(Ch));
}

// The pending picture is dropped before SetSource(nullptr), so the unmarked file is the one the
// old slot picture names. CharInfo is not owned: the font keeps it.
void TFraGraphicFontChar::SetCharInfo(TGFCharInfo* CharInfo)
{
    FreeNewInfo();
    SetSource(nullptr);
    FCharInfo = CharInfo;
    MakeImage();
    BtnDelete->setVisible(HasPicture());
    UpdateColor();
}

// The preview comes from the pending picture if any, else the slot's, decoded from its stream
// bytes; with neither, FImage stays null and the character is drawn instead.
void TFraGraphicFontChar::MakeImage()
{
    FImage.reset();
    TGFCharInfo* shown = FNewInfo ? FNewInfo.get() : FCharInfo;
    if (shown)
        FImage = GraphicFontThumbnail(shown->Stream().Bytes());
    PaintBox1->update();
}

// The pending picture is a new object carrying the file's name; the frame goes green directly,
// without UpdateColor's folder test.
void TFraGraphicFontChar::SetNewInfo(TGraphicsFontCharsInfo* CharInfo)
{
    FNewInfo = std::make_unique<TGFCharInfo>();
    FNewInfo->SetFilename(CharInfo->Filename());
    MakeImage();
    BtnDelete->show();
    FFrameColor = Green;
    update();
}

// A pending picture moves into the font, which then owns it; a cleared tile (no picture but a
// filled slot) empties the slot. Either way FCharInfo is read back from the font. For example,
// after the delete button both infos are null, so the slot is set to nullptr.
void TFraGraphicFontChar::GetNewInfo(TGraphicFont& Font)
{
    if (FNewInfo) {
        FNewInfo->SetChanged(true);
        Font.SetCharInfo(FIndex, std::move(FNewInfo));
    } else if (!FCharInfo && Font.CharInfos(FIndex)) {
        Font.SetCharInfo(FIndex, nullptr);
    }
    FCharInfo = Font.CharInfos(FIndex);
    FImage.reset();
    SetSource(nullptr);
}

// Does not repaint or recolour; callers do that.
void TFraGraphicFontChar::FreeNewInfo()
{
    FNewInfo.reset();
    FImage.reset();
}

void TFraGraphicFontChar::Clear()
{
    // Runs before FreeNewInfo so MarkedFile can still find the file through the pending picture's
    // name.
    SetSource(nullptr);
    FreeNewInfo();
    FCharInfo = nullptr;
    BtnDelete->hide();
    UpdateColor();
    PaintBox1->update();
}

QString TFraGraphicFontChar::CurrentFilename() const
{
    if (FNewInfo)
        return FNewInfo->Filename();
    return FCharInfo ? FCharInfo->Filename() : QString();
}

// Green needs a picture whose path starts, ignoring case, with the browsed folder and exists: with
// "/pics/", "/Pics/sub/a.png" is green and "/pics2/a.png" is blue.
void TFraGraphicFontChar::UpdateColor()
{
    const QString file = CurrentFilename();
    if (!HasPicture())
        FFrameColor = Grey;
    else if (!GraphicsFontCharsPath.isEmpty() && file.startsWith(GraphicsFontCharsPath, Qt::CaseInsensitive)
             && QFileInfo::exists(file))
        FFrameColor = Green;
    else
        FFrameColor = Blue;
    update();
}

// A listed file is found by path through GraphicsFontCharsInfos; an unlisted file, or one without
// a tile, gives nullptr.
TFraGraphicFontFile* TFraGraphicFontChar::MarkedFile() const
{
    if (FSource)
        return FSource;
    const QString file = CurrentFilename();
    TGraphicsFontCharsInfo* info =
        GraphicsFontCharsInfos && !file.isEmpty() ? GraphicsFontCharsInfos->FindInfo(file) : nullptr;
    return info ? info->Frame() : nullptr;
}

void TFraGraphicFontChar::SetSource(TFraGraphicFontFile* Value)
{
    // The file that showed this tile's character no longer does, whether
    // it was assigned here or is the slot's own picture.
    TFraGraphicFontFile* marked = MarkedFile();
    // The mark is cleared only if it still shows this tile's character, since another tile may
    // have marked that file since.
    if (marked && marked != Value && marked->Char() == FChar)
        marked->SetChar(QChar());
    FSource = Value;
    if (FSource)
        FSource->SetChar(FChar);
}

void TFraGraphicFontChar::Changed()
{
    if (OnChanged)
        OnChanged(this);
}

// Refuses a drop from itself, from a file tile without a file, or from a character tile without a
// picture. Replacing a shown picture needs OnDropAccept to say yes; without a handler it is
// refused.
void TFraGraphicFontChar::DropFrom(QWidget* Source)
{
    if (!Source || Source == this)
        return;
    auto* charTile = qobject_cast<TFraGraphicFontChar*>(Source);
    auto* fileTile = qobject_cast<TFraGraphicFontFile*>(Source);
    if (!charTile && !(fileTile && fileTile->CharInfo()))
        return;
    if (charTile && !charTile->HasPicture())
        return;
    if (HasPicture()) {
        bool accept = false;
        if (OnDropAccept)
            OnDropAccept(this, FChar, accept);
        if (!accept)
            return;
    }
    SetSource(nullptr);
    if (charTile) {
        // The file marked for the source tile moves with the picture: it is unmarked here and
        // marked again for this slot by SetSource(file).
        TFraGraphicFontFile* file = charTile->MarkedFile();
        charTile->FSource = nullptr;
        if (file)
            file->SetChar(QChar());
        FreeNewInfo();
        // A pending picture is moved over; a slot picture is copied, because the font owns the
        // original. Clearing the source tile then makes this a move, not a copy.
        FNewInfo = charTile->FNewInfo ? std::move(charTile->FNewInfo)
                                      : std::make_unique<TGFCharInfo>(*charTile->FCharInfo);
        charTile->Clear();
        SetSource(file);
        MakeImage();
        UpdateColor();
    } else {
        // A file drop makes a pending picture from the file and marks that file with this slot's
        // character.
        SetNewInfo(fileTile->CharInfo());
        SetSource(fileTile);
    }
    BtnDelete->show();
    // One change notice covers both tiles of a tile-to-tile move.
    Changed();
}

void TFraGraphicFontChar::paintEvent(QPaintEvent*)
{
    PaintFrame(this, FFrameColor);
}

void TFraGraphicFontChar::PaintBox1Paint()
{
    QFont font = QApplication::font();
    // With no preview the slot's character is drawn large as a placeholder.
    font.setPixelSize(60);
    PaintThumbnail(PaintBox1, FImage.get(), QString(FChar), font);
}

bool TFraGraphicFontChar::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PaintBox1) {
        if (Event->type() == QEvent::Paint) {
            PaintBox1Paint();
            return true;
        }
        if (Event->type() == QEvent::MouseButtonPress)
            FPressPos = static_cast<QMouseEvent*>(Event)->position().toPoint();
        // Only a tile that shows a picture can be dragged.
        if (Event->type() == QEvent::MouseMove && HasPicture()
            && LeftDrag(static_cast<QMouseEvent*>(Event), FPressPos)) {
            StartTileDrag(this);
            return true;
        }
    }
    return QFrame::eventFilter(Watched, Event);
}

void TFraGraphicFontChar::dragEnterEvent(QDragEnterEvent* Event)
{
    // Accepts only tile drags from this program, and not a tile dropped on itself.
    if (Event->mimeData()->hasFormat(TileMime) && DraggedTile && DraggedTile != this)
        Event->acceptProposedAction();
}

void TFraGraphicFontChar::dropEvent(QDropEvent* Event)
{
    if (!Event->mimeData()->hasFormat(TileMime))
        return;
    Event->acceptProposedAction();
    // The drop is handled once the drag has ended, so that a question
    // asked about it does not run inside the drag.
    QPointer<QWidget> source = DraggedTile.data();
    QPointer<TFraGraphicFontChar> self = this;
    QMetaObject::invokeMethod(
        this,
        [self, source] {
            if (self && source)
                self->DropFrom(source);
        },
        Qt::QueuedConnection);
}

// --- TDlgGraphicsFontChars

TDlgGraphicsFontChars::TDlgGraphicsFontChars(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Grafiken zuordnen:"));
    SetWidgetHelpContext(this, HelpDialog);
    // Room for the vertical scroll bar plus a margin.
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // Eight tile columns plus margins and the scroll bar, e.g. a 16-pixel scroll bar gives 896 + 8
    // + 20 = 924.
    const int boxWidth = CharColumns * TileWidth + 8 + scroll;

    AddLabel(this, QStringLiteral("Suchen in :"), 8, 8);
    DirTreeView1 = new TDirTreeView(this);
    DirTreeView1->setGeometry(8, 26, 240, 2 * TileHeight + 8);
    DirTreeView1->SetDriveTypes({dtFloppy, dtFixed, dtNetwork, dtCDROM, dtRAM});
    SCGraphicFiles = new TLumScrollBox(this);
    // Starting at 256 with width boxWidth - 248, the file box's right edge is at boxWidth + 8,
    // level with the character box.
    SCGraphicFiles->setGeometry(256, 26, boxWidth - 248, 2 * TileHeight + 8);
    AddLabel(this,
             QStringLiteral("Ziehen Sie die gewünschte Grafik aus dem oberen Feld auf den entsprechenden Bereich "
                            "im unteren Feld:"),
             8, 2 * TileHeight + 42);
    SCGraphicChars = new TLumScrollBox(this);
    SCGraphicChars->setGeometry(8, 2 * TileHeight + 62, boxWidth, 3 * TileHeight + 8);
    for (TLumScrollBox* box : {SCGraphicFiles, SCGraphicChars}) {
        box->verticalScrollBar()->setSingleStep(ScrollStep);
        box->horizontalScrollBar()->setSingleStep(ScrollStep);
    }
    const int buttonTop = SCGraphicChars->geometry().bottom() + 10;
    // Three 104-wide buttons 112 apart, the last ending at boxWidth.
    BtnOK = AddButton(this, QStringLiteral("Übernehmen"), QRect(boxWidth - 3 * 112 + 8, buttonTop, 104, 30));
    BtnOK->SetDefault(true);
    BtnOK->OnClick = [this](TObject*) {
        // Loading stops before closing; done stops it again on every path.
        StopLoading();
        done(mrOk);
    };
    BtnCancel = AddButton(this, QStringLiteral("Verwerfen"), QRect(boxWidth - 2 * 112 + 8, buttonTop, 104, 30));
    BtnCancel->SetCancel(true);
    // Goes through done, which asks before discarding changes.
    BtnCancel->OnClick = [this](TObject*) { done(mrCancel); };
    BtnHelp = AddButton(this, QStringLiteral("Hilfe"), QRect(boxWidth - 112 + 8, buttonTop, 104, 30));
    BtnHelp->OnClick = [](TObject*) { HelpContext(HelpDialog); };
    resize(boxWidth + 16, buttonTop + 40);

    Timer1 = new QTimer(this);
    // Interval 0 runs LoadNextImage once per turn of the event loop, so the window keeps
    // responding between batches; the handler stops the timer when nothing is missing.
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!LoadNextImage())
            Timer1->stop();
    });

    DlgVerwerfen = Question(this, QStringLiteral("Verwerfen?"), mtConfirmation,
                            {"Wollen Sie alle Änderungen wirklich verwerfen?"});
    // "%s" is filled with the character by ExecuteParams in OnDropAccept.
    DlgDropOver = Question(this, QStringLiteral("Warnung!"), mtWarning,
                           {"Für das Zeichen \"%s\" gibt es bereits eine Grafik!", "",
                            "Soll die vorhandene Grafik ersetzt werden?"});

    // Character tiles are made once per dialog; file tiles change with every folder.
    CreateCharFrames();
    if (ProgOptionen && QFileInfo(ProgOptionen->GSPath()).isDir())
        DirTreeView1->SetDirectory(ProgOptionen->GSPath());
    // Connected after the first SetDirectory, so that call cannot reach the handler; Prepare
    // queues the first listing.
    DirTreeView1->OnChange = [this](TObject*) { DirTreeView1Change(); };
    // Scrolling shows other tiles: their previews come first.
    connect(SCGraphicFiles->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Starting the timer restarts the search with the tiles now in view.
        if (isVisible())
            StartLoading();
    });
}

TDlgGraphicsFontChars::~TDlgGraphicsFontChars() = default;

void TDlgGraphicsFontChars::CreateCharFrames()
{
    for (int i = 0; i < GraphicFontCharCount; ++i) {
        auto* tile = new TFraGraphicFontChar(SCGraphicChars->Content());
        tile->move(TileWidth * (i % CharColumns) + 4, TileHeight * (i / CharColumns) + 4);
        tile->SetInfo(i, GraphicFontChars[size_t(i)]);
        tile->OnChanged = [this](TObject*) { CharChanged(); };
        tile->OnDropAccept = [this](TFraGraphicFontChar*, QChar Ch, bool& Accept) {
            // Only a Yes lets the drop replace the picture.
            Accept = DlgDropOver->ExecuteParams({QString(Ch)}) == mrYes;
        };
        FCharFrames.push_back(tile);
    }
    SCGraphicChars->UpdateScrollBars();
}

TDlgGraphicsFontChars* TDlgGraphicsFontChars::Instance()
{
    return Dialog.get();
}

void TDlgGraphicsFontChars::FreeInstance()
{
    Dialog.reset();
}

// Finish runs whatever the result, so the tiles let go of the font's pictures before Execute
// returns.
bool TDlgGraphicsFontChars::Execute(TGraphicFont& GraphicFont)
{
    if (!Dialog)
        Dialog = std::make_unique<TDlgGraphicsFontChars>();
    Dialog->Prepare(GraphicFont);
    const bool accepted = Dialog->ShowModal() == mrOk;
    Dialog->Finish(accepted);
    return accepted;
}

void TDlgGraphicsFontChars::Prepare(TGraphicFont& GraphicFont)
{
    FGraphicFont = &GraphicFont;
    // SelectFile(-1) drops the previous run's selection.
    SelectFile(-1);
    for (TFraGraphicFontChar* tile : FCharFrames)
        tile->SetCharInfo(GraphicFont.CharInfos(tile->Index()));
    // Queued, so the listing runs on the next turn of the event loop, once the modal dialog is
    // showing and the visibility checks pass.
    PostRebuild();
    // Stays off until a tile reports a change.
    BtnOK->setEnabled(false);
    FChanged = false;
}

void TDlgGraphicsFontChars::Finish(bool Accepted)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Hidden first, so the tiles' changes below are not shown.
    hide();
    for (TFraGraphicFontChar* tile : FCharFrames) {
        if (Accepted && FGraphicFont)
            tile->GetNewInfo(*FGraphicFont);
        else
            tile->FreeNewInfo();
        tile->SetCharInfo(nullptr);
    }
    if (ProgOptionen && !GraphicsFontCharsPath.isEmpty() && GraphicsFontCharsPath != ProgOptionen->GSPath())
        ProgOptionen->SetGSPath(GraphicsFontCharsPath);
    StopLoading();
    FSelIndex = -1;
    // Infos are detached before their tiles are deleted, so none keeps pointing at a deleted tile.
    for (TFraGraphicFontFile* tile : FFileFrames) {
        tile->ClearInfo();
        delete tile;
    }
    FFileFrames.clear();
    FGraphicFont = nullptr;
    QApplication::restoreOverrideCursor();
}

void TDlgGraphicsFontChars::done(int Result)
{
    // Any result other than mrOk, with changes made, asks first; a No keeps the dialog open.
    if (Result != mrOk && FChanged && DlgVerwerfen->Execute() != mrYes)
        return;
    StopLoading();
    TForm::done(Result);
}

void TDlgGraphicsFontChars::DirTreeView1Change()
{
    // Changes while hidden are ignored; Prepare queues a listing for the next run.
    if (!isVisible())
        return;
    StopLoading();
    PostRebuild();
}

void TDlgGraphicsFontChars::PostRebuild()
{
    // Queued so the work runs after the current event is handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (TFraGraphicFontChar* tile : FCharFrames)
                tile->UpdateColor();
            RebuildFileList();
        },
        Qt::QueuedConnection);
}

void TDlgGraphicsFontChars::RebuildFileList()
{
    StopLoading();
    GraphicsFontCharsPath = DirTreeView1->Directory();
    // The trailing slash keeps the prefix test in UpdateColor from matching sibling folders.
    if (!GraphicsFontCharsPath.isEmpty() && !GraphicsFontCharsPath.endsWith(u'/'))
        GraphicsFontCharsPath += u'/';
    SelectFile(-1);
    SCGraphicFiles->verticalScrollBar()->setValue(0);
    // Old tiles are unbound and hidden first; on an empty path or a failed scan the list stays
    // empty.
    for (TFraGraphicFontFile* tile : FFileFrames) {
        tile->ClearInfo();
        tile->hide();
    }
    if (!GraphicsFontCharsInfos)
        GraphicsFontCharsInfos = std::make_unique<TGraphicsFontCharsInfos>();
    if (GraphicsFontCharsPath.isEmpty() || !GraphicsFontCharsInfos->CreateInfos(GraphicsFontCharsPath))
        return;
    const int count = GraphicsFontCharsInfos->Count();
    if (FrmStatus)
        FrmStatus->ShowStatus(QStringLiteral("Durchsuchen von \"%1\" ...").arg(GraphicsFontCharsPath), count);
    // Surplus tiles are deleted; the rest are reused and rebound below.
    while (int(FFileFrames.size()) > count) {
        delete FFileFrames.back();
        FFileFrames.pop_back();
    }
    for (int i = 0; i < count; ++i) {
        if (i >= int(FFileFrames.size())) {
            auto* tile = new TFraGraphicFontFile(SCGraphicFiles->Content());
            // Six per row, e.g. the 14th file (i = 13) goes to (112, 264).
            tile->move(tile->width() * (i % FileColumns), tile->height() * (i / FileColumns));
            // Index is read at click time, so a reused tile selects its current position.
            tile->OnSelect = [this, tile](TObject*) { SelectFile(tile->Index()); };
            FFileFrames.push_back(tile);
        }
        FFileFrames[size_t(i)]->SetInfo(i, GraphicsFontCharsInfos->GetItem(i));
        FFileFrames[size_t(i)]->show();
        if (FrmStatus)
            FrmStatus->OneStep();
    }
    if (FrmStatus)
        FrmStatus->Hide();
    SCGraphicFiles->UpdateScrollBars();
    // Marks listed files already assigned to a slot, matched by path.
    MarkAssignedFiles();
    // Background loading restarts from the first file.
    FLoadIndex = 0;
    StartLoading();
}

void TDlgGraphicsFontChars::MarkAssignedFiles()
{
    for (TFraGraphicFontChar* tile : FCharFrames) {
        const QString file = tile->CurrentFilename();
        if (file.isEmpty())
            continue;
        // Only files listed in the current folder with a tile get a mark.
        if (TGraphicsFontCharsInfo* info = GraphicsFontCharsInfos->FindInfo(file); info && info->Frame())
            info->Frame()->SetChar(tile->Char());
    }
}

void TDlgGraphicsFontChars::StartLoading()
{
    // With no file tiles the timer stays off.
    if (!FFileFrames.empty())
        Timer1->start();
}

void TDlgGraphicsFontChars::StopLoading()
{
    Timer1->stop();
}

bool TDlgGraphicsFontChars::LoadNextImage()
{
    // A turn decodes as many files side by side as there are processors,
    // so it stalls the window no longer than one file does.
    const size_t batch = size_t(std::max(1, QThread::idealThreadCount()));
    std::vector<TGraphicsFontCharsInfo*> infos;
    std::vector<TFraGraphicFontFile*> tiles;
    const auto take = [&](TFraGraphicFontFile* Tile) {
        infos.push_back(Tile->CharInfo());
        tiles.push_back(Tile);
    };
    // A tile needs loading when it has a file but no decoded picture yet.
    const auto missing = [](const TFraGraphicFontFile* Tile) { return Tile->CharInfo() && !Tile->ImageLoaded(); };
    // Tiles in view come first. If any were found, only they are decoded this turn: with 4
    // processors and 2 visible tiles missing, the batch holds 2.
    for (TFraGraphicFontFile* tile : FFileFrames)
        if (infos.size() < batch && missing(tile) && tile->InVisibleRect())
            take(tile);
    // FLoadIndex only moves forward, skipping tiles already loaded while in view; RebuildFileList
    // resets it to 0.
    if (infos.empty())
        for (; FLoadIndex < int(FFileFrames.size()) && infos.size() < batch; ++FLoadIndex)
            if (missing(FFileFrames[size_t(FLoadIndex)]))
                take(FFileFrames[size_t(FLoadIndex)]);
    // Nothing missing: the timer's handler stops the timer.
    if (infos.empty())
        return false;
    TGraphicsFontCharsInfo::LoadImages(infos);
    for (TFraGraphicFontFile* tile : tiles)
        tile->ShowImage();
    return true;
}

void TDlgGraphicsFontChars::SelectFile(int Index)
{
    if (FSelIndex >= 0 && FSelIndex < int(FFileFrames.size()))
        FFileFrames[size_t(FSelIndex)]->SetSelected(false);
    // Out-of-range indexes select nothing, e.g. 5 with 3 tiles gives -1.
    FSelIndex = Index >= 0 && Index < int(FFileFrames.size()) ? Index : -1;
    if (FSelIndex >= 0)
        FFileFrames[size_t(FSelIndex)]->SetSelected(true);
}

int TDlgGraphicsFontChars::SlotOfChar(QChar Ch) const
{
    constexpr int CaseDistance = 42;
    const auto it = std::find(GraphicFontChars.begin(), GraphicFontChars.end(), Ch);
    if (it == GraphicFontChars.end())
        return -1;
    // Ch's own slot is used when it already shows a picture.
    const int slot = int(it - GraphicFontChars.begin());
    const auto shows = [this](int Slot) { return FCharFrames[size_t(Slot)]->HasPicture(); };
    if (shows(slot))
        return slot;
    const bool small = Ch.isLower() && Ch != u'ß';
    const bool capital = Ch.isUpper();
    // An empty lower-case slot falls back to the slot CaseDistance before it, an upper-case one to
    // the slot CaseDistance after; 'ß' takes no case fallback.
    if (small && shows(slot - CaseDistance))
        return slot - CaseDistance;
    if (capital && shows(slot + CaseDistance))
        return slot + CaseDistance;
    // Then the font's slot for characters without their own picture, if that shows one.
    if (shows(GraphicFontNoCharSlot))
        return GraphicFontNoCharSlot;
    // Nothing shows the character yet: its own slot takes the file.
    return slot;
}

void TDlgGraphicsFontChars::TypeChar(QChar Ch)
{
    if (FSelIndex < 0)
        return;
    const int slot = SlotOfChar(Ch);
    if (slot < 0)
        return;
    TFraGraphicFontChar* target = FCharFrames[size_t(slot)];
    // Scrolls the target into view before a possible replace question.
    SCGraphicChars->ensureWidgetVisible(target);
    // Same path as a drag, so replacing a picture asks first.
    target->DropFrom(FFileFrames[size_t(FSelIndex)]);
}

void TDlgGraphicsFontChars::keyPressEvent(QKeyEvent* Event)
{
    const QString text = Event->text();
    // Only a single printable non-space character counts, and only with a file selected; Enter,
    // Escape and space keep their form behaviour.
    if (FSelIndex >= 0 && text.size() == 1 && text.at(0).isPrint() && text.at(0) != u' ') {
        TypeChar(text.at(0));
        return;
    }
    TForm::keyPressEvent(Event);
}

void TDlgGraphicsFontChars::CharChanged()
{
    // Stays set until the next Prepare, so Cancel asks even if the changes were undone.
    FChanged = true;
    BtnOK->setEnabled(true);
}
