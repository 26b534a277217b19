/*
 * Edits a picture's source and its chain of filters and effects on a clone of the given
 * TImageInfos. A zoomable preview sits on the left, with one draggable panel per effect between
 * the original and output panels on the right. Bearbeiten runs the dialog modally and copies the
 * clone back only on "Übernehmen" (mrYes). Frame and panel events invalidate the clone and mark
 * the preview stale; PBBildPaint renders the chosen stage once into FPreview and copies from it.
 * In the original view the mouse draws and drags a section frame in picture pixels. While a
 * frame's colour picker is active, colours are sampled from the preview instead.
 */
#include "dialogs/pictures/dlg_bild_quelle.h"

#include "base/cursors.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/dragable_panel_groups.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "dialogs/pictures/fra_bf_ausgabe.h"
#include "dialogs/pictures/fra_bf_frames_farbwahl.h"
#include "dialogs/pictures/fra_bf_original.h"
#include "pictures/ext_clipboard.h"
#include "pictures/image_infos.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/modal_result.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The preview's paint box: it hands painting and the mouse to the dialog.
class TPreviewBox : public QWidget {
public:
    // Mouse tracking lets moves without a button reach PBBildMouseMove, which sets the frame
    // cursors and feeds the colour picker.
    explicit TPreviewBox(TDlgBildQuelle* Dialog) : FDialog(Dialog)
    {
        setMouseTracking(true);
        // The kept picture covers every pixel: nothing below needs painting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter canvas(this);
        // Only the exposed rectangle is passed on; PBBildPaint copies just that part of the kept
        // picture.
        FDialog->PBBildPaint(canvas, Event->rect());
    }
    void mouseMoveEvent(QMouseEvent* Event) override { FDialog->PBBildMouseMove(Event->pos(), Event->buttons()); }
    void mousePressEvent(QMouseEvent* Event) override { FDialog->PBBildMouseDown(Event->pos(), Event->button()); }
    void mouseReleaseEvent(QMouseEvent* Event) override { FDialog->PBBildMouseUp(Event->button()); }

private:
    TDlgBildQuelle* FDialog;
};

namespace {

constexpr int32_t BildQuelleHelpContext = 136;

// Builds a Yes/No question centred on the active window, one Info line per entry; ExecuteParams
// fills a line holding %s.
std::unique_ptr<TExtDialog> Question(QWidget* Owner, const QString& Title, std::initializer_list<QString> Lines)
{
    auto message = std::make_unique<TExtDialog>(Owner);
    message->DialogType = mtConfirmation;
    message->Title = Title;
    message->Position = poActiveCenter;
    message->SetBtnSystem(BtnSet({mbYes, mbNo}));
    for (const QString& line : Lines)
        message->Info.Add(line);
    return message;
}

// Null for a null panel or when its data is not a TBildFilterBasis.
TBildFilterBasis* PanelEffekt(const TDragablePanel* Panel)
{
    return Panel ? dynamic_cast<TBildFilterBasis*>(Panel->Data()) : nullptr;
}

}  // namespace

// Lays out the view bar, the scrolled preview and the filter pane, then wires the panel group, the
// frames and the buttons; the preview's paint and mouse events come in through TPreviewBox.
TDlgBildQuelle::TDlgBildQuelle(QWidget* Parent)
    : TForm(Parent),
      RBOriginal(new QRadioButton(QStringLiteral("Originalbild"), this)),
      RBEffekt(new QRadioButton(QStringLiteral("Ausgewählter Filter/Effekt"), this)),
      RBAusgabe(new QRadioButton(QStringLiteral("Endgültiges Bild"), this)),
      TxtZoom(new QLabel(this)),
      UDZoom(new QSpinBox(this)),
      SBBild(new QScrollArea(this)),
      PBBild(new TPreviewBox(this)),
      BtnHelp(new TImgSpeedBtn(this)),
      BtnAddEffekt(new TImgSpeedBtn(this)),
      DPGEffekte(new TDragablePanelGroup(this)),
      BtnUebernehmen(new QPushButton(QStringLiteral("Übernehmen"), this)),
      BtnVerwerfen(new QPushButton(QStringLiteral("Verwerfen"), this)),
      PMAddEffekt(new QMenu(this)),
      DlgDeleteFilter(Question(this, QStringLiteral("Filter / Effekt entfernen?"),
                               {QStringLiteral("Soll der Filter / Effekt"), QStringLiteral("\"%s\""),
                                QStringLiteral("wirklich entfernt werden?")})),
      DlgDoCancel(Question(this, QStringLiteral("Eingaben verwerfen?"),
                           {QStringLiteral("Sollen die Eingaben bzw. Änderungen verworfen werden?")})),
      FFraBFOriginal(new TFraBFOriginal(this)),
      FFraBFAusgabe(new TFraBFAusgabe(this))
{
    setWindowTitle(QStringLiteral("Informationen zum Bild:"));
    SetWidgetHelpContext(this, BildQuelleHelpContext);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Anzeige:"), this));
    top->addWidget(RBOriginal);
    top->addWidget(RBEffekt);
    top->addWidget(RBAusgabe);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    TxtZoom->setAlignment(Qt::AlignCenter);
    // Room for the largest zoom from the start: the bar, and with it the
    // window's fixed size, does not depend on the zoom shown.
    TxtZoom->setMinimumWidth(TxtZoom->fontMetrics().horizontalAdvance(QStringLiteral("1000%")));
    top->addWidget(TxtZoom);
    // 100 to 1000 in steps of 10; UpdateZoom turns this into a factor of 1.0 to 10.0.
    UDZoom->setRange(100, 1000);
    UDZoom->setSingleStep(10);
    UDZoom->setValue(100);
    UDZoom->setToolTip(QStringLiteral("Ändert die Vergrößerung\ndes angezeigten Bildes"));
    top->addWidget(UDZoom);
    // Small square buttons in the 28-pixel bars, as wide as they paint.
    BtnHelp->SetDefaultSize(dsImages18);
    BtnHelp->SetKind(bkHelp);
    BtnHelp->setToolTip(QStringLiteral("Hilfe"));
    BtnHelp->setFixedSize(28, 26);
    top->addWidget(BtnHelp);
    RBOriginal->setChecked(true);

    SBBild->setFrameShape(QFrame::NoFrame);
    SBBild->setWidget(PBBild);
    // Not resizable: UpdateZoom sizes the paint box itself, and the scroll bars appear once the
    // zoom passes 100 %.
    SBBild->setWidgetResizable(false);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(SBBild, 1);

    auto* titel = new QHBoxLayout;
    auto* filterLabel = new QLabel(QStringLiteral("Filter/Effekte:"), this);
    QFont bold = filterLabel->font();
    bold.setBold(true);
    filterLabel->setFont(bold);
    titel->addWidget(filterLabel);
    auto* verwendung = new QLabel(QStringLiteral("(Verwendung: von oben nach unten)"), this);
    QFont klein = verwendung->font();
    klein.setPixelSize(11);
    verwendung->setFont(klein);
    titel->addWidget(verwendung, 1);
    BtnAddEffekt->SetCaption(QStringLiteral("+"));
    BtnAddEffekt->setFont(bold);
    BtnAddEffekt->setToolTip(QStringLiteral("Filter / Effekt hinzufügen ..."));
    BtnAddEffekt->setFixedSize(28, 26);
    titel->addWidget(BtnAddEffekt);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnUebernehmen);
    buttons->addWidget(BtnVerwerfen);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(titel);
    right->addWidget(DPGEffekte, 1);
    right->addLayout(buttons);
    auto* rightPane = new QWidget(this);
    rightPane->setLayout(right);
    // 320 pixels wide, or what the title bar's captions need in a wider
    // face; the window, of fixed size, grows with what its panes need.
    rightPane->setFixedWidth(std::max(320, rightPane->minimumSizeHint().width()));

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(rightPane);
    // At least 922×630, larger when the layout's minimum needs more.
    setFixedSize(QSize(922, 630).expandedTo(minimumSizeHint()));

    // A new source picture also re-reads FOrgBitmap; other changes to the original only
    // invalidate.
    FFraBFOriginal->OnImageChanged = [this] { OrgImageChanged(); };
    FFraBFOriginal->OnPropsChanged = [this] { FrameChanged(); };
    DPGEffekte->SetHeaderFont(bold);
    DPGEffekte->SetHeaderHeight(28);
    // The first and last panels hold the fixed original and output frames; effect panels go
    // between them.
    DPGEffekte->Init(FFraBFOriginal, QStringLiteral("Originalbild"), FFraBFAusgabe, QStringLiteral("Ausgabebild"));
    // Each entry's data is a TBildFilterTyp value passed on to AddEffekt.
    CreatePopupMenu(*PMAddEffekt, [this](QAction* Action) { AddEffekt(Action->data().toInt()); });

    DPGEffekte->OnPanelSelected = [this](TDragablePanelGroup*, TDragablePanel* Panel) { PanelSelected(Panel); };
    // Asks first, with the panel's caption in the question; only Yes allows the deletion and marks
    // the edit changed.
    DPGEffekte->OnPanelCanDeleted = [this](TDragablePanelGroup*, TDragablePanel* Panel, bool& Allowed) {
        Allowed = DlgDeleteFilter->ExecuteParams({Panel->Caption()}) == mrYes;
        if (Allowed)
            FChanged = true;
    };
    // The current effect and the cached effect picture are let go before the effect is deleted
    // from the clone, since either may refer to it.
    DPGEffekte->OnPanelDelete = [this](TDragablePanelGroup*, TDragablePanel* Panel) {
        TBildFilterBasis* effekt = PanelEffekt(Panel);
        if (effekt == FAktEffekt)
            FAktEffekt = nullptr;
        FEffektBitmapOf = nullptr;
        FImageInfos->DeleteEffekt(effekt);
        InvalidatePreview();
    };
    DPGEffekte->OnPanelDraged = [this](TDragablePanelGroup*, TDragablePanel* Panel) {
        FEffektBitmapOf = nullptr;
        // PanelIndex counts the original panel as 0, so the effect's position in the list is one
        // less.
        FImageInfos->MoveEffekt(PanelEffekt(Panel), Panel->PanelIndex() - 1);
        InvalidatePreview();
    };

    connect(RBOriginal, &QRadioButton::clicked, this, [this] { SetShowImage(0); });
    connect(RBEffekt, &QRadioButton::clicked, this, [this] { SetShowImage(1); });
    connect(RBAusgabe, &QRadioButton::clicked, this, [this] { SetShowImage(2); });
    // A new zoom resizes the paint box; the kept preview no longer matches that size and is
    // redrawn on the next paint.
    connect(UDZoom, &QSpinBox::valueChanged, this, [this] { UpdateZoom(); });
    BtnHelp->OnClick = [](TObject*) { HelpContext(BildQuelleHelpContext); };
    BtnAddEffekt->OnClick = [this](TObject*) {
        PMAddEffekt->popup(BtnAddEffekt->mapToGlobal(QPoint(0, BtnAddEffekt->height() + 2)));
    };
    // mrYes is the only result Bearbeiten copies back.
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { SetModalResult(mrYes); });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { BtnVerwerfenClick(); });
    // Keeps the original frame's clipboard button in step with the clipboard for as long as the
    // dialog exists.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { FFraBFOriginal->BtnBQZwAblage->setEnabled(ExtClipboard().HasGraphic()); });
}

TDlgBildQuelle::~TDlgBildQuelle() = default;

TDlgBildQuelle& TDlgBildQuelle::Instance()
{
    // Made on first use and never freed; every Execute reuses it.
    static TDlgBildQuelle* dialog = new TDlgBildQuelle;
    return *dialog;
}

bool TDlgBildQuelle::Execute(TImageInfos& ImageInfos, bool InCache, bool Seriendruck)
{
    return Instance().Bearbeiten(ImageInfos, InCache, Seriendruck);
}

// Works on a clone, so discarding leaves ImageInfos untouched. On mrYes the frames' values go into
// the clone, and the whole clone is assigned back. During the run the original's edit bitmap is
// its original bitmap; it is cleared afterwards. The Cleanup object clears the panels and releases
// the clone on every return path.
bool TDlgBildQuelle::Bearbeiten(TImageInfos& ImageInfos, bool InCache, bool Seriendruck)
{
    FZoom = 1.0;
    {
        const QSignalBlocker blocker(UDZoom);
        // Blocked so the reset does not run UpdateZoom here; it is called explicitly once the
        // picture is set up.
        UDZoom->setValue(100);
    }
    FFraBFOriginal->BtnBQZwAblage->setEnabled(ExtClipboard().HasGraphic());
    FImageInfos = ImageInfos.Clone();
    TBF_OriginalBild& original = FImageInfos->OriginalBild();
    original.SetEditBitmap(original.GetOrgBitmap());
    UpdateOrgBitmap();
    // The frame starts on the stored section: a mere click in the source
    // view stores the frame, which must not widen the section to the whole
    // picture.
    if (FOrgBitmap && !original.Komplett()) {
        const TRect stored = NormalizeRect(original.Ausschnitt());
        if (stored.Right > stored.Left && stored.Bottom > stored.Top)
            FBmpRect = stored;
    }
    FHitArea = haNoHit;
    UpdateZoom();
    DPGEffekte->FirstPanel()->SetData(&original);
    DPGEffekte->LastPanel()->SetData(&FImageInfos->AusgabeBild());
    FFraBFOriginal->SetValues(&original, InCache);
    FFraBFAusgabe->SetValues(FImageInfos->AusgabeBild(), Seriendruck);
    FFraBFAusgabe->CPFuellung->setEnabled(false);
    for (int i = 0; i < FImageInfos->Count(); ++i)
        CreateEffektPanel(FImageInfos->GetEffekt(i));
    FAktEffekt = nullptr;
    FEffektBitmapOf = nullptr;
    RBEffekt->setEnabled(FImageInfos->Count() > 0);
    // Set to -1 so SetShowImage below never returns early because the mode equals that of the last
    // run.
    FShowImage = -1;
    FPreviewStale = true;
    // An empty infos opens on the original, any other on the final picture.
    SetShowImage(FImageInfos->Empty() ? 0 : 2);
    // Cleared after the setup, so changes made while filling the frames do not count as edits.
    FChanged = false;

    TModalResult result = mrNone;
    struct Cleanup {
        TDlgBildQuelle& Dialog;
        ~Cleanup()
        {
            Dialog.DPGEffekte->Clear();
            Dialog.FEffektBitmapOf = nullptr;
            Dialog.FOrgBitmap = nullptr;
            Dialog.FImageInfos.reset();
        }
    } cleanup{*this};
    result = ShowModal();
    // Any colour pick still running is ended before the result is looked at.
    SetColPickEffekt(nullptr);
    original.SetEditBitmap(nullptr);
    if (result != mrYes)
        return false;
    // The frames' values reach the clone only on acceptance.
    FFraBFOriginal->GetValues(original);
    FFraBFAusgabe->GetValues(FImageInfos->AusgabeBild());
    ImageInfos.Assign(*FImageInfos);
    return true;
}

// Builds the frame for one effect and hooks its changes into the dialog. A colour-choosing frame
// also gets its picker hooked. The frame is released to AddPanel, and the new panel carries the
// effect as its data.
TDragablePanel* TDlgBildQuelle::CreateEffektPanel(TBildFilterBasis* Effekt)
{
    std::unique_ptr<TFraBFEffekt> frame = CreateEffektFrame(*Effekt);
    frame->OnChanged = [this] { FrameChanged(); };
    if (auto* farbwahl = dynamic_cast<TFraBFFarbwahl*>(frame.get()))
        farbwahl->OnColorPicker = [this](TImgSpeedBtn* Button, TLumColorBox* Box, TBildFilterBasis* Filter) {
            FrameColorPicker(Button, Box, Filter);
        };
    TDragablePanel* panel = DPGEffekte->AddPanel(frame.release());
    panel->SetCaption(EffektCaption(Effekt->FilterTyp()));
    panel->SetData(Effekt);
    return panel;
}

void TDlgBildQuelle::AddEffekt(int Typ)
{
    // AddEffekt may give null, and then nothing changes.
    TBildFilterBasis* effekt = FImageInfos->AddEffekt(TBildFilterTyp(Typ));
    if (!effekt)
        return;
    FEffektBitmapOf = nullptr;
    // The new panel becomes current.
    DPGEffekte->SetCurrentPanel(CreateEffektPanel(effekt));
    InvalidatePreview();
    FChanged = true;
}

// Ignored while no clone exists. A running colour pick is ended and its box reset before the
// selection moves. The original and output panels switch to their own view and disable the effect
// button.
void TDlgBildQuelle::PanelSelected(TDragablePanel* Panel)
{
    if (!FImageInfos)
        return;
    if (FColorPicker) {
        FColorBox->SetGPColor(0);
        SetColPickEffekt(nullptr);
    }
    FAktEffekt = PanelEffekt(Panel);
    if (Panel == DPGEffekte->FirstPanel()) {
        RBEffekt->setEnabled(false);
        SetShowImage(0);
    } else if (Panel == DPGEffekte->LastPanel()) {
        RBEffekt->setEnabled(false);
        SetShowImage(2);
    } else {
        RBEffekt->setEnabled(true);
        SetShowImage(1);
        // The effect view depends on FAktEffekt, which just changed, so it is redrawn even when
        // the mode was already 1.
        InvalidatePreview();
    }
}

void TDlgBildQuelle::BtnVerwerfenClick()
{
    // Asks only when something changed; No keeps the dialog open.
    if (FChanged && DlgDoCancel->Execute() != mrYes)
        return;
    SetModalResult(mrNo);
}

void TDlgBildQuelle::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() != Qt::Key_Escape) {
        TForm::keyPressEvent(Event);
        return;
    }
    // Esc ends a picking; otherwise it discards like the button.
    if (FColorPicker)
        EndPicking();
    else
        BtnVerwerfenClick();
}

void TDlgBildQuelle::showEvent(QShowEvent* Event)
{
    TForm::showEvent(Event);
    // The scroll box has its size only now that the form is laid out: the
    // first opening would otherwise size the paint box from the unshown
    // form's default.
    UpdateZoom();
}

// 0 shows the original, 1 an effect, 2 the output. Checking a radio button from code does not emit
// clicked, so this does not call itself.
void TDlgBildQuelle::SetShowImage(int Mode)
{
    if (Mode == FShowImage)
        return;
    FShowImage = Mode;
    (Mode == 0 ? RBOriginal : Mode == 1 ? RBEffekt : RBAusgabe)->setChecked(true);
    InvalidatePreview();
}

// Sizes the paint box to the viewport less a 4-pixel margin on each side, times the zoom. Example:
// a 600×500 viewport at 150 % gives 592×1.5 by 492×1.5, that is 888×738.
void TDlgBildQuelle::UpdateZoom()
{
    FZoom = UDZoom->value() / 100.0;
    // Shrunk first, so scroll bars needed by the old size do not reduce the viewport size read
    // next.
    PBBild->setGeometry(4, 4, 100, 100);
    const QSize client = SBBild->viewport()->size();
    PBBild->setGeometry(4, 4, int(std::lround((client.width() - 8) * FZoom)),
                        int(std::lround((client.height() - 8) * FZoom)));
    TxtZoom->setText(QStringLiteral("%1%").arg(std::lround(FZoom * 100)));
}

// FBmpRect is reset to the whole picture whenever the edit bitmap is re-read, so a new source
// drops an earlier section.
void TDlgBildQuelle::UpdateOrgBitmap()
{
    FOrgBitmap = FImageInfos->OriginalBild().EditBitmap();
    if (FOrgBitmap)
        FBmpRect = TRect{0, 0, int32_t(FOrgBitmap->GetWidth()), int32_t(FOrgBitmap->GetHeight())};
}

void TDlgBildQuelle::FrameChanged()
{
    // Any frame edit marks the whole chain for recomputation and drops the cached effect picture.
    FImageInfos->Invalidate();
    FEffektBitmapOf = nullptr;
    InvalidatePreview();
    FChanged = true;
}

void TDlgBildQuelle::OrgImageChanged()
{
    FImageInfos->Invalidate();
    FEffektBitmapOf = nullptr;
    UpdateOrgBitmap();
    // The output's fill colour can be edited only when the source is bqSerDru.
    FFraBFAusgabe->CPFuellung->setEnabled(FImageInfos->BildQuelle() == bqSerDru);
    InvalidatePreview();
    FChanged = true;
}

void TDlgBildQuelle::FrameColorPicker(TImgSpeedBtn* Button, TLumColorBox* Box, TBildFilterBasis* Effekt)
{
    // A null button means the frame's pick ended.
    if (!Button) {
        FColorPicker = nullptr;
        FColorBox = nullptr;
        SetColPickEffekt(nullptr);
        return;
    }
    if (FColorPicker && FColorPicker != Button) {
        TImgSpeedBtn* previous = FColorPicker;
        // Cleared before SetDown(false), so whatever that call sets off does not see the old
        // button as the current picker.
        FColorPicker = nullptr;
        previous->SetDown(false);
    }
    FColorPicker = Button;
    FColorBox = Box;
    SetColPickEffekt(Effekt);
}

// While a pick runs for an effect, the output view is disabled and ModeBitmap shows the picture
// before that effect. Ending the pick raises the picker button. A change of effect drops the
// cached effect picture and redraws.
void TDlgBildQuelle::SetColPickEffekt(TBildFilterBasis* Effekt)
{
    if (!Effekt && FColorPicker) {
        TImgSpeedBtn* button = FColorPicker;
        FColorPicker = nullptr;
        FColorBox = nullptr;
        button->SetDown(false);
    }
    if (FColPickEffekt != Effekt) {
        FEffektBitmapOf = nullptr;
        FPreviewStale = true;
        PBBild->update();
    }
    FColPickEffekt = Effekt;
    RBAusgabe->setEnabled(!Effekt);
}

void TDlgBildQuelle::InvalidatePreview()
{
    FPreviewStale = true;
    PBBild->update();
}

void TDlgBildQuelle::EndPicking()
{
    SetColPickEffekt(nullptr);
    InvalidatePreview();
}

// 0 gives the original, and 2 or an empty chain gives the output. Otherwise the effect shown is
// the picked one, else FAktEffekt when IsEffektTyp accepts its type, else the last one. While
// picking, the picture before it is shown; otherwise its result is shown and cached per effect.
TGPBitmap* TDlgBildQuelle::ModeBitmap()
{
    if (!FOrgBitmap)
        return nullptr;
    if (FShowImage == 0)
        return FOrgBitmap;
    if (FShowImage == 2 || FImageInfos->Count() == 0)
        return FImageInfos->GetOutBitmap();
    const TBildFilterBasis* effekt = FColPickEffekt;
    if (!effekt)
        effekt = FAktEffekt && IsEffektTyp(FAktEffekt->FilterTyp()) ? FAktEffekt
                                                                    : FImageInfos->GetEffekt(FImageInfos->Count() - 1);
    if (FColPickEffekt) {
        // Cleared so the next view without a pick computes the effect picture again.
        FEffektBitmapOf = nullptr;
        return FImageInfos->GetBitmapBefore(effekt);
    }
    if (FEffektBitmapOf != effekt) {
        FEffektBitmap = FImageInfos->GetEffektBitmap(effekt);
        FEffektBitmapOf = effekt;
    }
    return FEffektBitmap;
}

// Renders into FPreview only when it is stale or resized, then copies the exposed part. In the
// original view it also records where the picture landed and the picture pixels per screen pixel,
// which BildPunkt uses. Example: a 2000-pixel-wide picture drawn 500 pixels wide gives FFaktorX
// 4.0.
void TDlgBildQuelle::PBBildPaint(QPainter& Canvas, const QRect& Exposed)
{
    if (!FImageInfos)
        return;
    // The picture is drawn at the paint box's size only when it changed:
    // scrolling a zoomed view copies the visible part of the kept one.
    if (FPreviewStale || FPreview.size() != PBBild->size()) {
        FPreviewStale = false;
        FPreview = QImage(PBBild->size(), QImage::Format_ARGB32_Premultiplied);
        FPreview.fill(palette().color(QPalette::Window));
        QPainter painter(&FPreview);
        struct WaitCursor {
            WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
            ~WaitCursor() { QApplication::restoreOverrideCursor(); }
        } wait;
        QRect dest;
        DrawPreviewBitmapRect(painter, FPreview.rect(), ModeBitmap(), dest, nullptr);
        if (FShowImage == 0 && FOrgBitmap) {
            FPicRect = dest;
            // The max with 1 keeps a zero-sized destination from dividing by zero.
            FFaktorX = double(FOrgBitmap->GetWidth()) / std::max(dest.width(), 1);
            FFaktorY = double(FOrgBitmap->GetHeight()) / std::max(dest.height(), 1);
        }
    }
    // Clipped to FPreview, so no area outside the kept picture is read.
    const QRect exposed = Exposed.intersected(FPreview.rect());
    Canvas.drawImage(exposed.topLeft(), FPreview, exposed);
    // The section frame is an overlay over the kept picture.
    if (FShowImage == 0 && FOrgBitmap && !FImageInfos->OriginalBild().Komplett()) {
        const double w = FOrgBitmap->GetWidth();
        const double h = FOrgBitmap->GetHeight();
        // Maps a picture edge to the screen. Example: edge 500 of a 2000-wide picture in a
        // 400-wide FPicRect at x 10 gives 10 + 100 = 110.
        const auto x = [&](int32_t Edge) { return FPicRect.left() + int32_t(std::nearbyint(Edge / w * FPicRect.width())); };
        const auto y = [&](int32_t Edge) { return FPicRect.top() + int32_t(std::nearbyint(Edge / h * FPicRect.height())); };
        // Kept for SetHitCursor, which tests the mouse against the frame as last drawn.
        FPicFrame = TRect{x(FBmpRect.Left), y(FBmpRect.Top), x(FBmpRect.Right), y(FBmpRect.Bottom)};
        Canvas.setPen(QPen(Qt::red, 3));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(QRect(QPoint(FPicFrame.Left, FPicFrame.Top), QPoint(FPicFrame.Right, FPicFrame.Bottom)));
    }
}

// Meaningful only after the original view was painted, since FPicRect and the factors come from
// that paint.
QPoint TDlgBildQuelle::BildPunkt(QPoint Pos) const
{
    return QPoint(int(std::nearbyint((Pos.x() - FPicRect.left()) * FFaktorX)),
                  int(std::nearbyint((Pos.y() - FPicRect.top()) * FFaktorY)));
}

bool TDlgBildQuelle::EditsSection() const
{
    return FShowImage == 0 && FOrgBitmap && !FImageInfos->OriginalBild().Komplett();
}

// The right button starts a new frame of zero size at the point; later moves stretch its lower
// right corner. A left press only records the point for dragging.
void TDlgBildQuelle::PBBildMouseDown(QPoint Pos, Qt::MouseButton Button)
{
    if (FColorPicker || FShowImage != 0 || !FOrgBitmap)
        return;
    FMouse = BildPunkt(Pos);
    if (Button == Qt::RightButton && EditsSection()) {
        FBmpRect = TRect{FMouse.x(), FMouse.y(), FMouse.x(), FMouse.y()};
        PBBild->setCursor(ScreenCursor(crDrag));
        PBBild->update();
    }
}

// Moves the edges named by FHitArea by the mouse's movement in picture pixels. Left and top stay
// at least 1, right and bottom at most the picture size plus 5. Example: Left 3 with dx −5 gives
// max(−2, 1) = 1.
void TDlgBildQuelle::MoveFrame(QPoint Punkt)
{
    const int32_t dx = Punkt.x() - FMouse.x();
    const int32_t dy = Punkt.y() - FMouse.y();
    if (dx == 0 && dy == 0)
        return;
    const int32_t maxRight = int32_t(FOrgBitmap->GetWidth()) + 5;
    const int32_t maxBottom = int32_t(FOrgBitmap->GetHeight()) + 5;
    const auto left = [&] { FBmpRect.Left = std::max(FBmpRect.Left + dx, 1); };
    const auto top = [&] { FBmpRect.Top = std::max(FBmpRect.Top + dy, 1); };
    const auto right = [&] { FBmpRect.Right = std::min(FBmpRect.Right + dx, maxRight); };
    const auto bottom = [&] { FBmpRect.Bottom = std::min(FBmpRect.Bottom + dy, maxBottom); };
    switch (FHitArea) {
    case haTLeft: top(); left(); break;
    case haTop: top(); break;
    case haTRight: top(); right(); break;
    case haLeft: left(); break;
    case haRight: right(); break;
    case haBLeft: bottom(); left(); break;
    case haBottom: bottom(); break;
    case haBRight: bottom(); right(); break;
    case haCenter:
        // The whole frame moves along an axis only while it stays inside
        // the bounds on that axis.
        if (FBmpRect.Left + dx >= 1 && FBmpRect.Right + dx <= maxRight) {
            FBmpRect.Left += dx;
            FBmpRect.Right += dx;
        }
        if (FBmpRect.Top + dy >= 1 && FBmpRect.Bottom + dy <= maxBottom) {
            FBmpRect.Top += dy;
            FBmpRect.Bottom += dy;
        }
        break;
    default: break;
    }
    // Taken as the reference even when a clamp held an edge, so the edge follows the mouse again
    // as soon as it turns back.
    FMouse = Punkt;
    PBBild->update();
}

// Sets the cursor for the frame part under the mouse and keeps that part in FHitArea for a
// following left drag. Off the frame the cursor is reset unless the right-drag cursor shows.
void TDlgBildQuelle::SetHitCursor(QPoint Pos)
{
    FHitArea = GetHitArea(FPicFrame, Pos.x(), Pos.y(), 3, 5);
    switch (FHitArea) {
    case haTLeft:
    case haBRight: PBBild->setCursor(Qt::SizeFDiagCursor); break;
    case haTop:
    case haBottom: PBBild->setCursor(Qt::SizeVerCursor); break;
    case haTRight:
    case haBLeft: PBBild->setCursor(Qt::SizeBDiagCursor); break;
    case haLeft:
    case haRight: PBBild->setCursor(Qt::SizeHorCursor); break;
    case haCenter: PBBild->setCursor(Qt::SizeAllCursor); break;
    default:
        if (PBBild->cursor().shape() != ScreenCursor(crDrag).shape())
            PBBild->unsetCursor();
        break;
    }
}

// Outside the visible viewport or the preview, the box is reset to 0 and FMouse set to (-1,-1), so
// the next move inside samples again.
void TDlgBildQuelle::PickColour(QPoint Pos)
{
    if (Pos == FMouse)
        return;
    const QPoint inViewport = PBBild->mapTo(SBBild->viewport(), Pos);
    if (!SBBild->viewport()->rect().contains(inViewport) || !FPreview.rect().contains(Pos)) {
        FColorBox->SetGPColor(0);
        PBBild->unsetCursor();
        FMouse = QPoint(-1, -1);
        return;
    }
    FMouse = Pos;
    // The box's own alpha is kept; an alpha of 0 becomes fully opaque. Example: pixel 0xFF336699
    // gives 0xFF336699 with alpha 0, 0x80336699 with alpha 0x80.
    const uint8_t alpha = FColorBox->InnerAlpha() ? FColorBox->InnerAlpha() : 255;
    FColorBox->SetGPColor((ARGB(alpha) << 24) | (FPreview.pixel(Pos) & 0xFFFFFF));
    PBBild->setCursor(ScreenCursor(crPipette));
}

void TDlgBildQuelle::PBBildMouseMove(QPoint Pos, Qt::MouseButtons Buttons)
{
    // While a colour box is set, every move samples a colour and the frame is left alone.
    if (FColorBox) {
        PickColour(Pos);
        return;
    }
    if (!EditsSection())
        return;
    // A right drag stretches the lower right corner, and a left drag moves the part hit at press
    // time. Without a button only the cursor changes.
    if (Buttons & Qt::RightButton) {
        const QPoint punkt = BildPunkt(Pos);
        FBmpRect.Right = punkt.x();
        FBmpRect.Bottom = punkt.y();
        PBBild->update();
    } else if ((Buttons & Qt::LeftButton) && FHitArea != haNoHit) {
        MoveFrame(BildPunkt(Pos));
    } else {
        SetHitCursor(Pos);
    }
}

void TDlgBildQuelle::PBBildMouseUp(Qt::MouseButton Button)
{
    if (!FColorPicker) {
        // The section is stored in picture pixels; it marks nothing changed.
        if (FShowImage == 0 && FOrgBitmap) {
            // Normalised because a right drag up or to the left leaves Right below Left or Bottom
            // above Top.
            FBmpRect = NormalizeRect(FBmpRect);
            FImageInfos->OriginalBild().SetAusschnitt(FBmpRect);
            FImageInfos->Invalidate();
            FEffektBitmapOf = nullptr;
        }
        return;
    }
    // With a pick running, only a left release ends it; the box keeps the colour last sampled.
    if (Button != Qt::LeftButton)
        return;
    PBBild->unsetCursor();
    EndPicking();
}
