/*
 * Builds and runs a message window, or a balloon pointing at a control, from the settings of a
 * TExtDialog. Execute, ExecuteParams and ShowBalloon join the Info lines, format them if arguments
 * are given, and pass them to Run or RunBalloon. These start the auto-close timer, call
 * BuildWindow to lay out symbol, text, check box, buttons and bevel, place the window and show it
 * modally. A guard then calls Cleanup, which frees window and timer. The window paints itself
 * through PaintBalloon and PaintText, which read FTextRect, FStem and FPopAbove as set during
 * layout. InputQueryDlg shows a separate one-line input form.
 */
#include "controls/ext_dlg.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/my_button_controls.h"
#include "controls/std_images.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// Read by Beep for dialogs that have ModulSound set; dialogs without it use their own Sound flag.
bool DlgSoundEnabled = true;

namespace {

QFont Arial9()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    return font;
}

// Bit i of FBtnSystem creates a button of kind SystemKinds[i], so this order follows the bit
// positions of the mb values used below (mbCancel, mbNo).
const TImgButtonKind SystemKinds[] = {bkYes, bkNo, bkOK, bkCancel, bkAbort, bkRetry, bkIgnore, bkAll};

// Text is word-wrapped and top-aligned. With ShowAccelChar, '&' marks a mnemonic instead of being
// drawn.
int TextFlags(TAlignment Alignment, bool ShowAccelChar)
{
    int flags = Qt::TextWordWrap | Qt::AlignTop;
    switch (Alignment) {
    case taLeftJustify: flags |= Qt::AlignLeft; break;
    case taRightJustify: flags |= Qt::AlignRight; break;
    case taCenter: flags |= Qt::AlignHCenter; break;
    }
    if (ShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// A paint box that hands its painting to the dialog.
class TSymbolBox : public QWidget {
public:
    TSymbolBox(QWidget* Parent, std::function<void(QWidget*)> Painter) : QWidget(Parent), FPainter(std::move(Painter))
    {
        setObjectName(QStringLiteral("PaintBox"));
    }

protected:
    // Painting is handed to the stored function with this box as argument; the dialog passes
    // PaintSymbol.
    void paintEvent(QPaintEvent*) override { FPainter(this); }

private:
    std::function<void(QWidget*)> FPainter;
};

}  // namespace

// Used for both the window title and the balloon header when Title is empty. mtCustom and any
// other type get the last title.
QString DlgTypeTitle(TMsgDlgType Type)
{
    switch (Type) {
    case mtWarning: return QStringLiteral("Warnung!");
    case mtError: return QStringLiteral("Fehler!");
    case mtInformation: return QStringLiteral("Hinweis:");
    case mtConfirmation: return QStringLiteral("Bestätigung:");
    default: return QStringLiteral("Information:");
    }
}

// An index into the symbol image lists. A type without a stock symbol gets -1.
TExtDlgSymbolIndex DlgTypeSymbol(TMsgDlgType Type)
{
    switch (Type) {
    case mtWarning: return 25;
    case mtError: return 8;
    case mtInformation: return 19;
    case mtConfirmation: return 45;
    default: return -1;
    }
}

int32_t DlgSymbolSize(TExtDlgSymbSize Size, int32_t PixelsPerInch)
{
    switch (Size) {
    case ss32x32: return 32;
    case ss48x48: return 48;
    case ss64x64: return 64;
    // Automatic size by resolution. Example: 96 ppi gives 32, 144 gives 48, 150 gives 64.
    default: return PixelsPerInch >= 150 ? 64 : PixelsPerInch >= 120 ? 48 : 32;
    }
}

// ---- TExtDlgButtons ---------------------------------------------------------

TExtDlgButton* TExtDlgButtons::Add()
{
    // Items are owned through unique_ptr, so the returned pointer stays valid as the vector grows,
    // until Delete or Clear removes it.
    FItems.push_back(std::make_unique<TExtDlgButton>());
    Update();
    return FItems.back().get();
}

void TExtDlgButtons::Delete(int Index)
{
    FItems.erase(FItems.begin() + Index);
    Update();
}

void TExtDlgButtons::Clear()
{
    FItems.clear();
    Update();
}

void TExtDlgButtons::Assign(const TExtDlgButtons& Source)
{
    FItems.clear();
    // A deep copy: each item goes into a new unique_ptr, so the two collections share no item.
    for (const auto& item : Source.FItems)
        FItems.push_back(std::make_unique<TExtDlgButton>(*item));
    Update();
}

// ---- TExtDlgWindow ------------------------------------------------------------

TExtDlgWindow::TExtDlgWindow(TExtDialog* Parent, bool Balloon) : TForm(nullptr), FParent(Parent), FBalloon(Balloon)
{
    // An ordinary box is a fixed-size, on-top dialog with a title only. A balloon is a frameless
    // tool window with a translucent background, so the desktop shows around the rounded outline
    // and stem that PaintBalloon draws.
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint;
    if (Balloon) {
        flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    setWindowFlags(flags);
}

void TExtDlgWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The balloon shape is painted first, so the text lies on top of it.
    if (FBalloon)
        FParent->PaintBalloon(painter, rect());
    FParent->PaintText(painter);
}

// ---- TExtDialog ---------------------------------------------------------------

TExtDialog::TExtDialog(QWidget* Owner) : FOwner(Owner), FFont(Arial9()), FBtnFont(Arial9())
{
    // Only a top-level owner supplies the fonts. Otherwise both fonts stay Arial 9 and the
    // ParentFont flags stay false.
    if (Owner && Owner->isWindow()) {
        FFont = Owner->font();
        FBtnFont = Owner->font();
        FParentFont = true;
        FBtnParentFont = true;
    }
}

TExtDialog::~TExtDialog()
{
    Cleanup();
}

int32_t TExtDialog::ButtonCount() const
{
    // Counts the custom buttons plus one for each set bit among the lowest 8 bits of the system
    // set.
    int32_t count = FDlgButtons.Count();
    for (int i = 0; i < 8; ++i)
        if (FBtnSystem & (1u << i))
            ++count;
    return count;
}

void TExtDialog::SetBtnDefault(int32_t Value)
{
    // A 1-based position in the button row, clamped to 1..count and never below 1. Example: 5 with
    // 3 buttons becomes 3.
    FBtnDefault = std::clamp(Value, 1, std::max(ButtonCount(), 1));
}

void TExtDialog::SetBtnSystem(TBtnSystemSet Value)
{
    // An empty system set with no custom buttons becomes OK, so the box keeps a button to close
    // it.
    if (Value == 0 && FDlgButtons.Count() == 0)
        Value = BtnSet({mbOK});
    FBtnSystem = Value;
    // The default position is pulled back inside the new button count.
    if (FBtnDefault > ButtonCount())
        FBtnDefault = std::max(ButtonCount(), 1);
}

void TExtDialog::SetFont(const QFont& Value)
{
    FFont = Value;
    FParentFont = false;
}

void TExtDialog::SetBtnFont(const QFont& Value)
{
    FBtnFont = Value;
    FBtnParentFont = false;
}

void TExtDialog::SetParentFont(bool Value)
{
    // Only possible with a top-level owner. Switching off keeps the current font; switching on
    // copies the owner's font.
    if (!FOwner || !FOwner->isWindow() || Value == FParentFont)
        return;
    FParentFont = Value;
    if (Value)
        FFont = FOwner->font();
}

void TExtDialog::SetBtnParentFont(bool Value)
{
    if (!FOwner || !FOwner->isWindow() || Value == FBtnParentFont)
        return;
    FBtnParentFont = Value;
    if (Value)
        FBtnFont = FOwner->font();
}

void TExtDialog::AddButton(const QString& ACaption, bool ADefaultImages, int32_t AEnabledIndex,
                           int32_t ADisabledIndex)
{
    TExtDlgButton* button = FDlgButtons.Add();
    button->Caption = ACaption;
    button->DefaultImages = ADefaultImages;
    button->EnabledIndex = AEnabledIndex;
    button->DisabledIndex = ADisabledIndex;
}

void TExtDialog::BringToFront()
{
    if (FWindow) {
        FWindow->raise();
        FWindow->activateWindow();
    }
}

QString TExtDialog::JoinedInfo() const
{
    QString text;
    for (int i = 0; i < Info.Count(); ++i)
        text += Info[i] + QLatin1Char('\n');
    return text;
}

int32_t TExtDialog::Execute()
{
    return Run(JoinedInfo(), -1, -1, 0);
}

int32_t TExtDialog::ExecuteParams(std::initializer_list<TVarRec> Args)
{
    try {
        return Run(Format(JoinedInfo(), Args), -1, -1, 0);
    } catch (...) {
        // Format runs before Run exists and can throw. Cleanup here clears the timer and text on
        // that path as well.
        Cleanup();
        throw;
    }
}

int32_t TExtDialog::ExecuteParams(int32_t X, int32_t Y, std::initializer_list<TVarRec> Args, int32_t OffsetY)
{
    try {
        return Run(Format(JoinedInfo(), Args), X, Y, OffsetY);
    } catch (...) {
        Cleanup();
        throw;
    }
}

int32_t TExtDialog::ShowBalloon(QWidget* Control, int32_t Offset)
{
    return RunBalloon(JoinedInfo(), Control, Offset);
}

int32_t TExtDialog::ShowBalloon(QWidget* Control, int32_t Offset, std::initializer_list<TVarRec> Args)
{
    try {
        return RunBalloon(Format(JoinedInfo(), Args), Control, Offset);
    } catch (...) {
        Cleanup();
        throw;
    }
}

void TExtDialog::Cleanup()
{
    // The timer is stopped and freed before the window is deleted, so its timeout cannot reach a
    // deleted window. All pointers are reset, so repeated calls do nothing more.
    if (FTimer)
        FTimer->stop();
    FTimer.reset();
    delete FWindow;
    FWindow = nullptr;
    FText.clear();
}

void TExtDialog::StartTimer()
{
    // AutoClose is in seconds. Zero or a negative value starts no timer.
    if (AutoClose <= 0)
        return;
    FTimer = std::make_unique<QTimer>();
    FTimer->setSingleShot(true);
    FTimer->setInterval(AutoClose * 1000);
    // The timer starts before BuildWindow creates the window, so the handler checks FWindow first.
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
        if (FWindow)
            FWindow->close();
    });
    FTimer->start();
}

void TExtDialog::Beep() const
{
    // With ModulSound, the global switch decides; without it, the dialog's own Sound flag decides.
    if ((ModulSound && DlgSoundEnabled) || (!ModulSound && Sound))
        QApplication::beep();
}

int32_t TExtDialog::ShowModal()
{
    Beep();
    const int32_t result = FWindow->ShowModal();
    // The check box state is copied back only when a caption created the box.
    if (!CheckBoxCaption.isEmpty() && FWindow->CheckBox)
        CheckBoxChecked = FWindow->CheckBox->isChecked();
    return result;
}

int32_t TExtDialog::Run(const QString& Text, int32_t X, int32_t Y, int32_t OffsetY)
{
    // The guard's destructor calls Cleanup on every exit, including exceptions, so no window
    // outlives the call.
    struct Guard {
        TExtDialog* Self;
        ~Guard() { Self->Cleanup(); }
    } guard{this};
    FText = Text;
    FBalloon = false;
    StartTimer();
    BuildWindow(false);
    // With X below 0, the window keeps the place BuildWindow gave it. Otherwise it goes 4 pixels
    // right of and below the point, and flips to the other side when it would leave the work area.
    // Example: work right 1919, X 1800, width 300 gives 2100 > 1920, so left = 1496. The vertical
    // flip also subtracts OffsetY.
    if (X >= 0) {
        const QWidget* main = MainForm();
        QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
        const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const int w = FWindow->width();
        const int h = FWindow->height();
        const int left = X + w > work.right() + 1 ? X - w - 4 : X + 4;
        const int top = Y + h + 4 > work.bottom() + 1 ? Y - OffsetY - h - 4 : Y + 4;
        FWindow->move(left, top);
    }
    return ShowModal();
}

int32_t TExtDialog::RunBalloon(const QString& Text, QWidget* Control, int32_t Offset)
{
    struct Guard {
        TExtDialog* Self;
        ~Guard() { Self->Cleanup(); }
    } guard{this};
    FText = Text;
    FBalloon = true;
    StartTimer();
    BuildWindow(true);

    const QPoint topLeft = Control->mapToGlobal(QPoint(0, 0));
    // Offset above 0 counts from the control's left edge, below 0 from its right edge, and 0 means
    // the middle. Example: width 100 with Offset -20 puts the stem 80 pixels from the left.
    int stemX = topLeft.x() + Control->width() / 2;
    if (Offset > 0)
        stemX = topLeft.x() + Offset;
    else if (Offset < 0)
        stemX = topLeft.x() + Control->width() + Offset;
    // The stem tip sits 4 pixels below the control.
    int stemY = topLeft.y() + Control->height() + 4;

    const QWidget* main = MainForm();
    QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int w = FWindow->width();
    const int h = FWindow->height();
    int top = stemY;
    // When the balloon would not fit below the control, it pops above. The stem moves to 4 pixels
    // above the control and the window ends at the stem.
    FPopAbove = stemY + h + 4 > work.bottom() + 1;
    if (FPopAbove) {
        stemY -= Control->height() + 8;
        top = stemY - h;
        // The body now leaves the stem band at its bottom instead of its top, so the children and
        // the painted text move up by the same 11 pixels.
        for (QWidget* child : FWindow->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->move(child->x(), child->y() - 11);
        FTextRect.Top -= 11;
        FTextRect.Bottom -= 11;
    }
    // The window is centred on the control's middle. If its right edge would pass the work area,
    // it ends 4 pixels left of the middle.
    const int middle = topLeft.x() + Control->width() / 2;
    int left = middle - w / 2;
    if (left + w > work.right() + 1)
        left = middle - w - 4;
    FWindow->move(left, top);
    // The stem is stored in window coordinates for PaintBalloon.
    FStem = QPoint(stemX - left, stemY - top);
    return ShowModal();
}

int32_t TExtDialog::Scaled(int32_t Value) const
{
    // Values are given for 96 ppi. Example: 8 at 144 ppi becomes 12.
    return FPPI == 96 ? Value : Value * FPPI / 96;
}

void TExtDialog::BuildWindow(bool Balloon)
{
    FWindow = new TExtDlgWindow(this, Balloon);
    TExtDlgWindow& window = *FWindow;
    // A balloon reserves a band above the text for its title, font height plus 15. An ordinary box
    // has none.
    FTitleBand = Balloon ? QFontMetrics(FFont).height() + 15 : 0;

    FPPI = PixelsPerInch;
    // PixelsPerInch of 0 or less means the screen's logical DPI, rounded, with 96 when no screen
    // is found.
    if (FPPI <= 0) {
        QScreen* screen = QGuiApplication::screenAt(window.pos() + QPoint(1, 1));
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        FPPI = screen ? static_cast<int32_t>(screen->logicalDotsPerInchX() + 0.5) : 96;
    }
    window.setWindowTitle(Title.isEmpty() ? DlgTypeTitle(DialogType) : Title);
    window.setFont(FFont);

    FSymbolSize = DlgSymbolSize(SymbolSize, FPPI);
    // A symbol box is made for a new-style index or image, a non-null icon, or any type other than
    // mtCustom.
    const bool hasSymbol = (NewStyle && SymbolIndex >= 0) || (NewStyle && !Symbol.Empty()) || !Icon.isNull() ||
                           DialogType != mtCustom;
    QWidget* box = nullptr;
    if (hasSymbol) {
        box = new TSymbolBox(&window, [this](QWidget* w) { PaintSymbol(w); });
        QSize size;
        // A new-style image keeps its own size. An indexed symbol is FSymbolSize scaled back to 96
        // ppi, e.g. 48 at 144 ppi gives 32. An icon uses its first available size, or 32x32.
        if (NewStyle && !Symbol.Empty())
            size = QSize(Symbol.Width(), Symbol.Height());
        else if ((NewStyle && SymbolIndex >= 0) || DialogType != mtCustom)
            size = QSize(FSymbolSize * 96 / FPPI, FSymbolSize * 96 / FPPI);
        else
            size = Icon.availableSizes().isEmpty() ? QSize(32, 32) : Icon.availableSizes().first();
        box->setGeometry(10, 0, size.width(), size.height());
        window.PaintBox = box;
    }

    // The text always ends with a line break, so one empty line is measured below it.
    const QFontMetrics metrics(FFont);
    QString measured = FText;
    if (!measured.endsWith(QLatin1Char('\n')))
        measured += QLatin1Char('\n');
    // The wrap width is half the primary screen's width; the measured height grows with the
    // wrapped lines.
    const int screenWidth = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 1024;
    const QRect textBox = metrics.boundingRect(QRect(0, 0, screenWidth / 2, 0),
                                               TextFlags(taLeftJustify, ShowAccelChar), measured + QLatin1Char(' '));
    // The rectangle starts at the origin with the title band added. It is moved into place further
    // down.
    FTextRect = Rect(0, 0, textBox.width(), textBox.height() + FTitleBand);

    if (!CheckBoxCaption.isEmpty()) {
        window.CheckBox = new TMyCheckBox(&window);
        window.CheckBox->setFont(FFont);
        window.CheckBox->setChecked(CheckBoxChecked);
        window.CheckBox->setText(CheckBoxCaption);
        window.CheckBox->resize(metrics.horizontalAdvance(CheckBoxCaption) + 19,
                                window.CheckBox->sizeHint().height());
        // The check box widens the text area if needed and adds its height plus an 8-pixel gap
        // below the text.
        FTextRect.Right = std::max(FTextRect.Right, FTextRect.Left + window.CheckBox->width());
        FTextRect.Bottom += window.CheckBox->height() + 8;
    }

    int contentHeight = FTextRect.Height() + 10;
    if (box)
        contentHeight = std::max(box->height() + 16, FTextRect.Height() + 10);
    int buttonsTop = 0;
    // If the symbol is taller than the text, it sits 8 below the title band and the text is
    // centred on it. Otherwise the text sits 10 below the band and the symbol is centred on the
    // text. The buttons start 8 or 12 pixels lower.
    if (box && box->height() > FTextRect.Height()) {
        box->move(box->x(), FTitleBand + 8);
        const int middle = box->y() + box->height() / 2;
        const int h = FTextRect.Height();
        FTextRect.Top = middle - h / 2;
        FTextRect.Bottom = FTextRect.Top + h;
        buttonsTop = box->y() + box->height() + 8;
    } else {
        FTextRect.Top = FTitleBand + 10;
        if (box)
            box->move(box->x(), FTextRect.Top + (FTextRect.Height() - box->height()) / 2);
        buttonsTop = FTextRect.Bottom + 12;
    }
    // The text moves right past the symbol with a 10-pixel gap, or 10 pixels from the edge when
    // there is no symbol.
    const int shift = box ? box->x() + box->width() + 10 : 10;
    FTextRect.Left += shift;
    FTextRect.Right += shift;
    // The check box is centred in the bottom of the text area, 4 pixels above its edge.
    if (window.CheckBox)
        window.CheckBox->move(FTextRect.Left + (FTextRect.Width() - window.CheckBox->width()) / 2,
                              FTextRect.Bottom - 4 - window.CheckBox->height());

    // Buttons.
    window.setFont(FBtnFont);
    const QFontMetrics btnMetrics(FBtnFont);
    std::vector<TImgButton*>& buttons = window.Buttons;
    const bool hasCancel = FBtnSystem & (1u << mbCancel);
    for (int i = 0; i < 8; ++i) {
        if (!(FBtnSystem & (1u << i)))
            continue;
        auto* button = new TImgButton(&window);
        button->SetKind(SystemKinds[i]);
        // When Cancel is present, the No button gives up its cancel role, so only the Cancel
        // button keeps it.
        if (i == mbNo && hasCancel)
            button->SetCancel(false);
        buttons.push_back(button);
    }
    for (int i = 0; i < FDlgButtons.Count(); ++i) {
        const TExtDlgButton* item = FDlgButtons.Items(i);
        auto* button = new TImgButton(&window);
        button->SetKind(item->Kind);
        if (item->Kind == bkCustom) {
            button->setText(item->Caption);
            button->SetImages(item->DefaultImages, EnabledImages, DisabledImages ? DisabledImages : EnabledImages,
                              item->EnabledIndex, item->DisabledIndex);
        }
        // A custom button without a modal result returns its 1-based position among the custom
        // buttons. Example: the second one returns 2.
        if (button->ModalResult() == 0)
            button->SetModalResult(i + 1);
        buttons.push_back(button);
    }
    if (buttons.empty()) {
        auto* button = new TImgButton(&window);
        button->SetKind(bkOK);
        buttons.push_back(button);
    }
    // The help button gets modal result 0, and its click calls the help for the captured context.
    if (HelpContext != 0) {
        auto* button = new TImgButton(&window);
        button->SetKind(bkHelp);
        button->SetModalResult(0);
        const int32_t context = HelpContext;
        button->OnClick = [context](TObject*) { ::HelpContext(context); };
        buttons.push_back(button);
    }
    // Kinds bring their own default flags; only the chosen one stays default.
    int height = 30;
    int widest = 0;
    int left = 15;
    for (size_t i = 0; i < buttons.size(); ++i) {
        TImgButton* button = buttons[i];
        button->SetDefaultSize(NewStyle ? dsImages22 : dsImages18);
        button->setFont(FBtnFont);
        // The default position counts over the whole row: system buttons first, then custom ones,
        // then the OK fallback, then Help.
        const bool isDefault = static_cast<int32_t>(i) + 1 == FBtnDefault;
        button->SetDefault(isDefault);
        // Sized from the picture the face paints: new-style boxes show the
        // 22-pixel set, wider than the 18-pixel list the kinds are measured by.
        const QSize image = button->FaceImageSize();
        height = std::max(height, image.height());
        // Width is the image width plus 8 scaled, or 4 scaled without an image. bsDefaultSize
        // replaces this with 75 or BtnMinWidth. Other sizes add the spacing, the caption width
        // without '&', and 16 scaled.
        int width = image.width() > 0 ? image.width() + Scaled(8) : Scaled(4);
        if (BtnSize == bsDefaultSize) {
            width = std::max(75, BtnMinWidth);
        } else {
            width += button->Spacing() + btnMetrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
                     Scaled(16);
            if (BtnSize == bsSameSize && width < widest)
                width = std::max(width, BtnMinWidth);
        }
        widest = std::max(widest, width);
        button->setGeometry(left, buttonsTop + 6, width, height);
        left += width + 6;
    }
    // With bsSameSize, a second pass gives every button the widest width, at least BtnMinWidth,
    // and lays them out again 6 apart from x 15.
    if (BtnSize == bsSameSize) {
        const int width = std::max(widest, BtnMinWidth);
        left = 15;
        for (TImgButton* button : buttons) {
            button->setGeometry(left, button->y(), width, height);
            left += width + 6;
        }
    }
    // The height grew during the loop, so earlier buttons are brought up to the final common
    // height here.
    for (TImgButton* button : buttons)
        button->resize(button->width(), height);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (static_cast<int32_t>(i) + 1 == FBtnDefault)
            buttons[i]->setFocus();

    // left ends 6 past the last button, so the row width is the last right edge plus a 15 margin.
    // Example: two 75-wide buttons give left 177 and row width 186.
    const int rowWidth = left - 6 + 15;
    FTextRect.Right = std::max(FTextRect.Right, rowWidth - 10);
    // The client area covers the text plus a 10-pixel margin, or the button row if wider. The
    // height is at least 55, and 41 is added below the content for the buttons.
    const int clientWidth = std::max(FTextRect.Right + 10, rowWidth);
    const int clientHeight = std::max(55, contentHeight + 41);
    // When the text is wider than the row, the buttons move right by half the difference.
    if (rowWidth < FTextRect.Right)
        for (TImgButton* button : buttons)
            button->move(button->x() + (clientWidth - rowWidth) / 2, button->y());

    // With bsAll and a symbol, the bevel frames the whole area above the buttons. Otherwise it
    // frames the text with a 5-pixel margin. Line shapes shrink to a 2-pixel strip at the bottom
    // or top. The frame is lowered beneath the other children.
    if (Bevel != TBevelSize::bsNone) {
        auto* bevel = new QFrame(&window);
        const bool line = BevelShape == TBevelShape::bsBottomLine || BevelShape == TBevelShape::bsTopLine;
        bevel->setFrameShape(line ? QFrame::HLine : QFrame::Box);
        bevel->setFrameShadow(BevelStyle == TBevelStyle::bsLowered ? QFrame::Sunken : QFrame::Raised);
        QRect area;
        if (box && Bevel == TBevelSize::bsAll)
            area = QRect(5, 5, clientWidth - 10, buttonsTop - 5);
        else
            area = QRect(FTextRect.Left - 5, FTextRect.Top - 5, FTextRect.Width() + 10, buttonsTop - (FTextRect.Top - 5));
        if (BevelShape == TBevelShape::bsBottomLine)
            area = QRect(area.left(), area.bottom() - 1, area.width(), 2);
        else if (BevelShape == TBevelShape::bsTopLine)
            area.setHeight(2);
        bevel->setGeometry(area);
        bevel->lower();
    }
    window.setFixedSize(clientWidth, clientHeight);

    if (!Balloon) {
        // Parent centring uses the frame of the owner's top-level window.
        if (Position == poParentCenter && FOwner) {
            const QRect owner = FOwner->window()->frameGeometry();
            window.move(owner.left() + (owner.width() - window.width()) / 2,
                        owner.top() + (owner.height() - window.height()) / 2);
        } else {
            // The main window is what the user sees as the program: a box
            // asked to centre on the screen comes up over it (on the screen
            // only while the main window does not show).
            PositionForm(window, Position == poParentCenter || Position == poScreenCenter ? poAppCenter : Position);
        }
    }
}

void TExtDialog::PaintText(QPainter& Painter) const
{
    Painter.setFont(FFont);
    // The text colour comes from the window's palette, or black when there is no window.
    Painter.setPen(FWindow ? FWindow->palette().color(QPalette::WindowText) : QColor(Qt::black));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawText(ToQRect(FTextRect), TextFlags(Alignment, ShowAccelChar), FText);
}

void TExtDialog::PaintSymbol(QWidget* Box) const
{
    QPainter painter(Box);
    // A new-style image is stretched to the box and no list symbol is drawn.
    if (NewStyle && !Symbol.Empty()) {
        TMyGraphics graphics(&painter, false, true);
        graphics.DrawImage(Symbol.Image(), TGPRectF{0, 0, float(Box->width()), float(Box->height())});
        return;
    }
    TMyImageList* list = nullptr;
    // The list matches FSymbolSize. Without the symbol data module, nothing is drawn from a list.
    if (DMExtDlgSymbols)
        list = FSymbolSize >= 64 ? &DMExtDlgSymbols->ExtDlgSymbols64
             : FSymbolSize >= 48 ? &DMExtDlgSymbols->ExtDlgSymbols48
                                 : &DMExtDlgSymbols->ExtDlgSymbols32;
    if (NewStyle && SymbolIndex >= 0) {
        if (list)
            list->Draw(painter, 0, 0, SymbolIndex);
    } else if (DialogType != mtCustom) {
        if (list)
            list->Draw(painter, 0, 0, DlgTypeSymbol(DialogType));
    } else if (!Icon.isNull()) {
        painter.drawPixmap(Box->rect(), Icon.pixmap(Box->size()));
    }
}

void TExtDialog::PaintBalloon(QPainter& Painter, const QRect& Client) const
{
    QRect body = Client;
    // The body leaves a 10-pixel band for the stem on the side facing the control.
    if (FPopAbove)
        body.setBottom(body.bottom() - 10);
    else
        body.setTop(body.top() + 10);
    const int stemX = FStem.x();
    // A stem within 40% of the width from either edge leans outward, with its tip at that corner
    // of its square. Otherwise it is symmetric. Example: body width 200 gives a reach of 80.
    const int reach = static_cast<int>(Round(0.4 * body.width()));
    enum { Left, Right, Centred } stemClass = Centred;
    if (stemX < body.left() + reach)
        stemClass = Left;
    else if (stemX > body.right() + 1 - reach)
        stemClass = Right;

    QPainterPath outline;
    outline.addRoundedRect(QRectF(body), 2, 2);
    // The stem: a triangle in a 10 x 10 square centred on the stem x.
    const qreal sx = stemX - 5;
    const qreal baseY = FPopAbove ? body.bottom() + 1 : body.top();
    const qreal tipY = FPopAbove ? baseY + 10 : baseY - 10;
    const qreal tipX = stemClass == Left ? sx : stemClass == Right ? sx + 10 : sx + 5;
    QPainterPath stem;
    stem.moveTo(sx, baseY);
    stem.lineTo(sx + 10, baseY);
    stem.lineTo(tipX, tipY);
    stem.closeSubpath();
    // The union makes one outline, so the border runs around the stem without a line across its
    // base.
    outline = outline.united(stem);

    QLinearGradient gradient(0, body.top(), 0, body.bottom());
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(1, QColor(227, 228, 239));
    Painter.save();
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(gradient);
    Painter.drawPath(outline);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(QColor(118, 118, 118), 1));
    Painter.drawPath(outline);
    QFont bold = FFont;
    bold.setBold(true);
    Painter.setFont(bold);
    Painter.setPen(QColor(87, 87, 87));
    // The title is drawn bold on one line, inset 8 by 4 from the body.
    Painter.drawText(body.adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     Title.isEmpty() ? DlgTypeTitle(DialogType) : Title);
    Painter.restore();
}

// ---- InputQueryDlg ------------------------------------------------------------

TDlgForm::TDlgForm(const QString& Caption, const QString& Prompt, const QString& Value, int32_t MinWidth,
                   int32_t MaxLength)
    : TForm(nullptr)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (QWidget* active = QApplication::activeWindow())
        setFont(active->font());
    setWindowTitle(Caption);
    const QFontMetrics metrics(font());
    // A prompt with line breaks is measured by its widest line; a single line is measured by its
    // advance.
    const int promptWidth = Prompt.contains(QLatin1Char('\n'))
                                ? metrics.boundingRect(QRect(0, 0, 100000, 0), 0, Prompt).width()
                                : metrics.horizontalAdvance(Prompt);
    // Width is the largest of MinWidth, the caption plus 70, two 110-pixel buttons plus 30, and
    // the prompt plus 20.
    const int clientWidth = std::max({MinWidth, metrics.horizontalAdvance(Caption) + 70, 2 * 110 + 30, promptWidth + 20});

    FPrompt = new QLabel(Prompt, this);
    FPrompt->setWordWrap(true);
    FPrompt->setTextFormat(Qt::PlainText);
    FPrompt->move(8, 8);
    FPrompt->setMaximumWidth(clientWidth - 16);
    // The label wraps within the client width less 16 pixels of margins and is as high as that
    // width needs.
    FPrompt->resize(std::min(FPrompt->sizeHint().width(), clientWidth - 16), FPrompt->heightForWidth(clientWidth - 16));

    FEdit = new QLineEdit(this);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    FEdit->setFont(arial);
    if (MaxLength > 0)
        FEdit->setMaxLength(MaxLength);
    FEdit->setGeometry(8, FPrompt->geometry().bottom() + 1 + 8, clientWidth - 16, FEdit->sizeHint().height());
    FEdit->setText(Value);
    FEdit->selectAll();

    const int buttonsTop = FEdit->geometry().bottom() + 1 + 8;
    // The two 110-pixel buttons, 8 apart, are centred in the client width.
    const int buttonsLeft = (clientWidth - (2 * 110 + 8)) / 2;
    FBtnOK = new TImgButton(this);
    FBtnOK->SetKind(bkOK);
    FBtnOK->setGeometry(buttonsLeft, buttonsTop, 110, 30);
    FBtnCancel = new TImgButton(this);
    FBtnCancel->SetKind(bkCancel);
    FBtnCancel->setGeometry(buttonsLeft + 118, buttonsTop, 110, 30);
    setFixedSize(clientWidth, buttonsTop + 30 + 8);

    // OK is enabled only while the text is not blank after trimming; it is checked at once and on
    // every edit.
    const auto update = [this] { FBtnOK->setEnabled(!FEdit->text().trimmed().isEmpty()); };
    update();
    connect(FEdit, &QLineEdit::textChanged, this, update);
    FEdit->setFocus();
    // The form is centred on the main window when one exists.
    if (QWidget* main = MainForm())
        move(main->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

bool InputQueryDlg(const QString& Caption, const QString& Prompt, QString& Value, int32_t MinWidth,
                   int32_t MaxLength)
{
    TDlgForm form(Caption, Prompt, Value, MinWidth, MaxLength);
    // Value stays unchanged unless the form closes with OK.
    if (form.ShowModal() != mrOk)
        return false;
    Value = form.FEdit->text();
    return true;
}
