/*
 * Provides the caption and modal-result lookups from a per-kind table, builds and frees the two
 * shared 18-pixel picture lists and the popup notifier, and lays out and paints a button's face.
 * DrawButtonFace measures the caption and asks CalcButtonFaceLayout where picture and caption go.
 * It then draws the drop-down arrow, the picture and the caption, in that order. ApplyActionChange
 * copies an action's state into either button kind. DefaultImages18 returns null until
 * InitImageButtons has run and again after DoneImageButtons.
 */
#include "controls/image_buttons.h"

#include "base/basics_forms.h"
#include "controls/std_images.h"
#include "platform/vcl/colors.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

// One row of the kind table: the caption as UTF-8 (empty when the kind has none) and the modal
// result the kind sets.
struct TKindInfo {
    const char* Caption;
    TModalResult Result;
};

// Captions and modal results of the predefined kinds, in kind order.
const std::array<TKindInfo, ImgButtonKindCount> Kinds = {{
    {"", 0}, {"OK", 1}, {"Abbrechen", 2}, {"Hilfe", 9}, {"Ja", 6}, {"Nein", 7}, {"Schließen", 8},
    {"Abbrechen", 3}, {"Wiederholen", 4}, {"Ignorieren", 5}, {"Alle", 12}, {"Zurück", 15}, {"Beenden", 16},
    {"Entfernen", 17}, {"Löschen", 17}, {"Neu", 18}, {"Bearbeiten", 19}, {"Infos", 20}, {"Hilfe", 9},
    {"Farbe", 21}, {"Infos", 22}, {"", 23}, {"", 24}, {"", 25}, {"", 26}, {"", 27}, {"", 28},
    {"Drucken", 29}, {"Drucker auswählen", 30}, {"Drucker einrichten", 31}, {"Druck starten", 32},
    {"Optionen", 33}, {"Schrift auswählen", 34}, {"", 35}, {"", 36}, {"Neu", 37}, {"Öffnen... ", 38},
    {"Speichern", 39}, {"Speichern unter...", 40}, {"Rückgängig", 41}, {"Ausschneiden", 42},
    {"Kopieren", 43}, {"Einfügen", 44}, {"", 45}, {"", 46}, {"Löschen", 47}, {"Wiederholen", 48},
    {"Aktualisieren", 49}, {"Sortieren", 50}, {"Neuen Ordner", 51}, {"Ordner auswählen", 52},
    {"Hilfe-Inhalt", 53}, {"Optionen", 54}, {"Optionen", 55}, {"Zurück", 56}, {"Bild", 57},
    {"Bild hinzufügen", 58}, {"Bild entfernen", 59}, {"Bild bearbeiten", 60}, {"Scanner", 61}, {"", 62},
    {"", 63}, {"", 64}, {"", 65}, {"Hineinzoomen", 66}, {"Herauszoomen", 67}, {"", 68}, {"", 69},
    {"Aktualisieren", 70}, {"Aktualisieren", 71}, {"Ersetzen", 72}, {"", 73}, {"Download", 74},
    {"Download", 75}, {"Zustimmen", 76}, {"Ablehnen", 77}, {"Werkzeuge", 78}, {"Ausführen", 79},
    {"Weiter", 80}, {"Weiter", 81}, {"Weiter", 82}, {"Einstellungen", 83}, {"Piktogramm", 84},
    {"Piktogramm hinzufügen", 85}, {"Piktogramm entfernen", 86}, {"Piktogramm bearbeiten", 87},
    {"Piktogramm laden", 88}, {"Alles auswählen", 89},
}};

// Created by InitImageButtons and reset by DoneImageButtons; outside that span both are null.
std::unique_ptr<TCustomImageList> Images18Enabled;
std::unique_ptr<TCustomImageList> Images18Disabled;
// While it lives it is an application-wide event filter, so DoneImageButtons removes the filter
// before resetting it.
std::unique_ptr<TPopupListEx> PopupList;

}  // namespace

// The table is indexed directly by the enum value, so Kind must lie in 0..ImgButtonKindCount-1;
// fromUtf8 keeps the non-ASCII captions intact.
QString ImgButtonKindCaption(TImgButtonKind Kind)
{
    return QString::fromUtf8(Kinds[Kind].Caption);
}

TModalResult ImgButtonKindResult(TImgButtonKind Kind)
{
    return Kinds[Kind].Result;
}

// Kind k's picture lands at index k-1 of both lists, which is why the push button's face uses
// FKind - 1. The disabled list holds a desaturated copy of the same picture rather than a masked
// one.
void InitImageButtons()
{
    Images18Enabled = std::make_unique<TCustomImageList>(18, 18);
    Images18Disabled = std::make_unique<TCustomImageList>(18, 18);
    // Each picture is drawn when a button first shows it.
    for (int kind = 1; kind <= DefaultImages18Count; ++kind) {
        Images18Enabled->AddImageMaker([kind] { return RenderPicture(KindPictureResource(kind), 18); });
        Images18Disabled->AddImageMaker([kind] { return DesaturatedPicture(RenderPicture(KindPictureResource(kind), 18)); });
    }
    PopupList = std::make_unique<TPopupListEx>();
    qApp->installEventFilter(PopupList.get());
}

// Stops the shared repeat timer before the lists it may still be drawing from are freed.
void DoneImageButtons()
{
    if (PopupList)
        qApp->removeEventFilter(PopupList.get());
    PopupList.reset();
    SpeedBtnRepeatTimer().Stop();
    Images18Disabled.reset();
    Images18Enabled.reset();
}

TCustomImageList* DefaultImages18(bool Enabled)
{
    return Enabled ? Images18Enabled.get() : Images18Disabled.get();
}

// Lays out along one axis and centres across the other. The cross-axis formula adds 1 before
// halving, so an odd leftover puts the extra pixel above or left: client 30 high, glyph 18 gives
// (30-18+1)/2 = 6.
TButtonFaceLayout CalcButtonFaceLayout(const TRect& Client, TPoint Offset, TSize GlyphSize, TSize TextSize,
                                       TButtonLayout Layout, int32_t Margin, int32_t Spacing)
{
    const TSize clientSize{Client.Width(), Client.Height()};
    TPoint glyphPos;
    TPoint textPos;
    const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    if (horizontal) {
        glyphPos.Y = (clientSize.cy - GlyphSize.cy + 1) / 2;
        textPos.Y = (clientSize.cy - TextSize.cy + 1) / 2;
    } else {
        glyphPos.X = (clientSize.cx - GlyphSize.cx + 1) / 2;
        textPos.X = (clientSize.cx - TextSize.cx + 1) / 2;
    }
    // With only a picture or only a caption there is nothing to separate. The width is tested even
    // for vertical layouts.
    if (TextSize.cx == 0 || GlyphSize.cx == 0)
        Spacing = 0;
    const int32_t c = horizontal ? clientSize.cx : clientSize.cy;
    const int32_t g = horizontal ? GlyphSize.cx : GlyphSize.cy;
    const int32_t t = horizontal ? TextSize.cx : TextSize.cy;
    // Margin -1 centres the pair. Example: client 100 wide, glyph 18, text 40, Spacing 4 gives
    // Margin (100-62+1)/2 = 19. With Spacing -1 as well, the three gaps are equal: (100-58)/3 =
    // 14.
    if (Margin == -1) {
        if (Spacing == -1) {
            Margin = (c - (g + t)) / 3;
            Spacing = Margin;
        } else {
            Margin = (c - (g + Spacing + t) + 1) / 2;
        }
    } else if (Spacing == -1) {
        // With a fixed margin, Spacing -1 centres the caption in the room left after margin and
        // picture.
        Spacing = ((c - (Margin + g)) - t) / 2;
    } else if (Spacing == -2) {
        // Spacing -2 centres the caption in the whole client. Example: Margin 4, glyph 18, text 40
        // in 100 gives (60)/2-4-18 = 8, so the text starts at 30 = (100-40)/2.
        Spacing = (c - t) / 2 - Margin - g;
    }
    int32_t glyphAlong = 0;
    int32_t textAlong = 0;
    if (Layout == blGlyphLeft || Layout == blGlyphTop) {
        glyphAlong = Margin;
        textAlong = Margin + g + Spacing;
    } else {
        // Right and bottom layouts measure the margin from the far edge and put the caption before
        // the picture.
        glyphAlong = c - Margin - g;
        textAlong = glyphAlong - Spacing - t;
    }
    (horizontal ? glyphPos.X : glyphPos.Y) = glyphAlong;
    (horizontal ? textPos.X : textPos.Y) = textAlong;

    // Converts to canvas coordinates; Offset is the one-pixel shift a pressed classic button
    // passes.
    const int32_t dx = Client.Left + Offset.X;
    const int32_t dy = Client.Top + Offset.Y;
    TButtonFaceLayout result;
    result.GlyphPos = {glyphPos.X + dx, glyphPos.Y + dy};
    result.TextBounds = Bounds(textPos.X + dx, textPos.Y + dy, TextSize.cx, TextSize.cy);
    return result;
}

TRect DrawButtonFace(QPainter& Canvas, TCustomImageList* Images, int32_t ImageIndex, const TRect& Client,
                     TPoint Offset, const QString& Caption, TButtonLayout Layout, int32_t Margin, int32_t Spacing,
                     bool WordWrap, bool DropDown, TButtonState State, bool Enabled,
                     const QStyleOption* Details)
{
    // The drop-down arrow takes a strip off the right of the face before anything is laid out.
    const int32_t arrowStrip = ScaleToDPI(14);
    TRect face = Client;
    if (DropDown)
        face.Right -= arrowStrip;

    TSize glyphSize;
    // Without a list, an index above 4 reserves a square of that side for the picture but nothing
    // is drawn there.
    if (Images && ImageIndex >= 0)
        glyphSize = {Images->Width(), Images->Height()};
    else if (!Images && ImageIndex > 4)
        glyphSize = {ImageIndex, ImageIndex};

    const int textFlags = Qt::TextShowMnemonic | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    TSize textSize;
    if (!Caption.isEmpty()) {
        // When wrapping next to a picture, the wrap width leaves room for it; the measured height
        // then reflects the wrapped lines.
        int width = face.Width();
        if (WordWrap && Images)
            width -= Images->Width();
        const QRect measured =
            Canvas.fontMetrics().boundingRect(QRect(0, 0, std::max(width, 0), 0), textFlags, Caption);
        textSize = {measured.width(), measured.height()};
    }
    const TButtonFaceLayout layout = CalcButtonFaceLayout(face, Offset, glyphSize, textSize, Layout, Margin, Spacing);

    // This colour is used only for the arrow; the caption picks its own colour below.
    const QColor textColor = Details ? Details->palette.color(Enabled && State != TButtonState::bsDisabled
                                                                   ? QPalette::Active : QPalette::Disabled,
                                                               QPalette::ButtonText)
                                     : ColorToQColor(State == TButtonState::bsDisabled ? clBtnShadow : clBtnText);
    if (DropDown) {
        const int32_t size = arrowStrip / 4;
        // A downward triangle: with a 14-pixel strip, size is 3 and x is width-10, so it is 6 wide
        // and 3 tall.
        const int32_t x = Client.Width() - arrowStrip / 2 - arrowStrip / 4;
        const int32_t y = Client.Height() / 2;
        const QPoint triangle[3] = {{x, y}, {x + size * 2, y}, {x + size, y + size}};
        Canvas.save();
        Canvas.setPen(textColor);
        Canvas.setBrush(textColor);
        Canvas.drawPolygon(triangle, 3);
        Canvas.restore();
    }

    if (Images && ImageIndex >= 0 && Images->Width() > 0 && Images->Height() > 0) {
        // TMyImageList and enabled pictures are drawn by the list itself. Other lists show a
        // disabled picture as a shadow-coloured mask, with a highlight copy one pixel lower-right
        // underneath in the classic look.
        if (dynamic_cast<TMyImageList*>(Images) || Enabled) {
            Images->Draw(Canvas, layout.GlyphPos.X, layout.GlyphPos.Y, ImageIndex, Enabled);
        } else {
            const QImage picture = Images->Image(ImageIndex);
            if (!StyleServicesEnabled())
                DrawImageMask(Canvas, picture, layout.GlyphPos.X + 1, layout.GlyphPos.Y + 1,
                              ColorToQColor(clBtnHighlight));
            DrawImageMask(Canvas, picture, layout.GlyphPos.X, layout.GlyphPos.Y, ColorToQColor(clBtnShadow));
        }
    }

    const TRect& tb = layout.TextBounds;
    const QRect textRect(tb.Left, tb.Top, tb.Width(), tb.Height());
    const int drawFlags = Qt::AlignHCenter | Qt::AlignTop | textFlags;
    Canvas.save();
    Canvas.setBrush(Qt::NoBrush);
    // Styled buttons let the style pick the enabled or disabled caption colour; classic ones etch
    // a disabled caption.
    if (Details) {
        QApplication::style()->drawItemText(&Canvas, textRect, drawFlags, Details->palette,
                                            Enabled && State != TButtonState::bsDisabled, Caption,
                                            QPalette::ButtonText);
    } else if (State == TButtonState::bsDisabled) {
        DrawEtchedText(Canvas, Caption, textRect, drawFlags);
    } else {
        Canvas.setPen(ColorToQColor(clBtnText));
        Canvas.drawText(textRect, drawFlags, Caption);
    }
    Canvas.restore();
    return tb;
}

// With CheckDefaults, a value is taken from the action only while the button still has its
// default: enabled, visible, an empty tooltip, no click handler. Without it, everything is
// overwritten.
void ApplyActionChange(QWidget& Button, TNotifyEvent& OnClick, TEnabledIndex& EnabledIndex,
                       TDisabledIndex& DisabledIndex, QAction* Action, bool CheckDefaults)
{
    if (!CheckDefaults || Button.isEnabled())
        Button.setEnabled(Action->isEnabled());
    if (!CheckDefaults || Button.toolTip().isEmpty())
        Button.setToolTip(Action->toolTip());
    if (!CheckDefaults || Button.isVisible())
        Button.setVisible(Action->isVisible());
    // The handler holds a QPointer, so after the action is deleted a click does nothing.
    if (!CheckDefaults || !OnClick)
        OnClick = [action = QPointer<QAction>(Action)](TObject*) {
            if (action)
                action->trigger();
        };
    // The image index is taken whenever the property exists, and both indices get the same value.
    const QVariant index = Action->property(ActionImageIndexProperty);
    if (index.isValid()) {
        EnabledIndex = index.toInt();
        DisabledIndex = EnabledIndex;
    }
    Button.update();
}
