// The outline editor's start-up and end: cursors, key filter, and the order
// in which the shape module makes and frees its program-wide objects.

#include "shapes/outline_editor.h"

#include "base/cursors.h"
#include "controls/std_images.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"
#include "shapes/poly_parts.h"
#include "shapes/shape_thumbnails.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>

namespace {

constexpr int CursorSize = 32;

struct TCursorEntry {
    int32_t Number;
    const char* ResName;
    int HotX;
    int HotY;
};

// The pictures are 32 × 32; the hot spot is the arrow's tip or the centre.
constexpr TCursorEntry EditorCursors[] = {
    {crEPMove, "cr_epmove", 16, 16},         {crEPSizeH, "cr_epsizeh", 16, 16},
    {crEPSizeV, "cr_epsizev", 16, 16},       {crEPSizeNOSW, "cr_epsizenosw", 16, 16},
    {crEPSizeNWSO, "cr_epsizenwso", 16, 16}, {crEPMovePoint, "cr_epmovepoint", 1, 1},
    {crEPNewPoint, "cr_epnewpoint", 1, 1},   {crEPDelPoint, "cr_epdelpoint", 1, 1},
    {crEPAddPart, "cr_epaddpart", 1, 1},     {crEPRotate1, "cr_eprotate1", 16, 16},
    {crEPRotate2, "cr_eprotate2", 16, 16},
};

// Passes every event on; a press or release of Shift or Ctrl that is no
// auto-repeat also goes to the shape the mouse moved over last.
class TPolygonKeyboardHook : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type type = Event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && ActiveShape) {
            const auto* key = static_cast<const QKeyEvent*>(Event);
            uint32_t vk = 0;
            if (key->key() == Qt::Key_Shift)
                vk = VK_SHIFT;
            else if (key->key() == Qt::Key_Control)
                vk = VK_CONTROL;
            if (vk && !key->isAutoRepeat())
                ActiveShape->KeybordEvent(vk, type == QEvent::KeyRelease);
        }
        return QObject::eventFilter(Watched, Event);
    }
};

std::unique_ptr<TPolygonKeyboardHook> KeyboardHookHandle;

}  // namespace

void LoadEditorCursors()
{
    if (!qGuiApp)
        return;  // pixmaps need the GUI application
    for (const TCursorEntry& c : EditorCursors) {
        const QImage picture =
            RenderPicture(QStringLiteral(":/shapes/editor/%1.svg").arg(QLatin1String(c.ResName)), CursorSize);
        SetScreenCursor(c.Number, QCursor(QPixmap::fromImage(picture), c.HotX, c.HotY));
    }
}

void InstallPolygonKeyboardHook()
{
    if (KeyboardHookHandle || !QCoreApplication::instance())
        return;
    KeyboardHookHandle = std::make_unique<TPolygonKeyboardHook>();
    QCoreApplication::instance()->installEventFilter(KeyboardHookHandle.get());
}

void RemovePolygonKeyboardHook()
{
    if (!KeyboardHookHandle)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(KeyboardHookHandle.get());
    KeyboardHookHandle.reset();
}

void InitOutlineEditor()
{
    InitOutlinePens();
    LoadEditorCursors();
    InitPolygonBitmaps();
    CreateEditorMenus();
    InstallPolygonKeyboardHook();
}

void DoneOutlineEditor()
{
    RemovePolygonKeyboardHook();
    CopiedOutline.reset();
    CopiedShape.reset();
    FreeEditorMenus();
    DonePolygonBitmaps();
    DoneOutlinePens();
}
