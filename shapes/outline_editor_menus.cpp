// The outline editor's two popup menus, shared by all shapes and bound to
// the shape right-clicked last, their commands and the copy buffers.

#include "shapes/outline_editor.h"

#include "controls/my_img_list.h"
#include "controls/std_images.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <array>

// Raw views of the menus owned by ThePartMenu and TheObjectMenu. They are null before
// CreateEditorMenus and after FreeEditorMenus.
QMenu* PartMenu = nullptr;
QMenu* ObjectMenu = nullptr;
// The shape that receives the popups and clicks of both menus. AttachMenus sets it, and the last
// caller wins. While it is null, TEditorMenus drops every event.
TGPExtPolygons* MenuShape = nullptr;
// Non-owning view of TheMenuImages. NewMenuItem only adds pictures to the list while this is set.
TMyImageList* MenuImages = nullptr;
// Copy buffer for one outline. CopyOutline builds it with a null parent, so it belongs to no
// shape. Each paste copies it again, so one copy can be pasted any number of times.
std::unique_ptr<TGPExtPolygon> CopiedOutline;
// Copy buffer for a whole shape, filled by EditCopy in select-all mode. It is replaced on each
// copy.
std::unique_ptr<TGPExtPolygons> CopiedShape;

namespace {

// Pixel size of each menu picture, used both for rendering and for the image list's width and
// height.
constexpr int MenuImageSize = 16;

std::unique_ptr<QMenu> ThePartMenu;
std::unique_ptr<QMenu> TheObjectMenu;
std::unique_ptr<TMyImageList> TheMenuImages;

// The commands of both menus, in menu order.
enum TEditorCommand : int {
    ecNewCtrlPoint,
    ecDelCtrlPoint,
    ecToLine,
    ecToBezier3,
    ecToBezier4,
    ecToCurve,
    ecSplitPart,
    ecDeletePart,
    ecHSpiegeln,
    ecVSpiegeln,
    ecLDrehen,
    ecRDrehen,
    ecDrehen,
    ecEditCut,
    ecEditCopy,
    ecEditPaste,
    ecEditDelete,
    // Must stay last. It sizes Items, and in the entry tables it marks a separator row.
    ecCount
};

struct TMenuEntry {
    // A row whose Command is ecCount gets a separator. Its Caption and ResName are ignored.
    TEditorCommand Command;  // ecCount: a separator
    const char* Caption;
    const char* ResName;
};

// Rows appear in menu order. PictureResource turns each ResName into a resource path.
constexpr TMenuEntry PartMenuEntries[] = {
    {ecNewCtrlPoint, "Stützpunkt einfügen", "BM_NEWCTRLPOINT"},
    {ecDelCtrlPoint, "Stützpunkt entfernen", "BM_DELCTRLPOINT"},
    {ecCount, "-", nullptr},
    {ecToLine, "Zur Linie umwandeln", "BM_CHANGETOLINE"},
    {ecToBezier3, "Zum Bogen umwandeln", "BM_CHANGETOBEZIER3"},
    {ecToBezier4, "Zur Beziérkurve umwandeln", "BM_CHANGETOBEZIER4"},
    {ecToCurve, "Zur Kurve umwandeln", "BM_CHANGETOCURVE"},
    {ecCount, "-", nullptr},
    {ecSplitPart, "Teilen", "BM_SPLITPART"},
    {ecDeletePart, "Löschen", "BM_DELETEPART"},
};

constexpr TMenuEntry ObjectMenuEntries[] = {
    {ecHSpiegeln, "Horizontal spiegeln", "BM_HSPIEGELN"},
    {ecVSpiegeln, "Vertikal spiegeln", "BM_VSPIEGELN"},
    {ecCount, "-", nullptr},
    {ecLDrehen, "Linksdrehung", "BM_LDREHEN"},
    {ecRDrehen, "Rechtsdrehung", "BM_RDREHEN"},
    {ecDrehen, "Freies Drehen", "BM_DREHEN"},
    {ecCount, "-", nullptr},
    {ecEditCut, "Ausschneiden", "BM_EDITCUT"},
    {ecEditCopy, "Kopieren", "BM_EDITCOPY"},
    {ecEditPaste, "Einfügen", "BM_EDITPASTE"},
    {ecEditDelete, "Löschen", "BM_EDITDELETE"},
};

// The action of each command, indexed by TEditorCommand and filled by FillMenu. The popups test
// one entry to tell whether the menus exist, and FreeEditorMenus resets every entry to null.
std::array<QAction*, ecCount> Items{};

// The picture resource of a bitmap name.
QString PictureResource(const QString& ResName)
{
    // "BM_NEWCTRLPOINT" gives ":/shapes/editor/bm_newctrlpoint.svg", because the name is
    // lower-cased first.
    return QStringLiteral(":/shapes/editor/%1.svg").arg(ResName.toLower());
}

}  // namespace

// Hands the menus' events to the shape they are bound to.
class TEditorMenus {
public:
    // These static forwarders read MenuShape at the moment of the event, not when the menus were
    // made. A menu built once therefore serves whichever shape was attached last.
    static void PartPopup()
    {
        if (MenuShape)
            MenuShape->PartMenuPopup();
    }
    static void ObjectPopup()
    {
        if (MenuShape)
            MenuShape->ObjectMenuPopup();
    }
    static void Click(int Command)
    {
        if (MenuShape)
            MenuShape->MenuClick(Command);
    }
};

namespace {

// Walks the rows from First up to, but not including, Last. Each action's triggered signal
// captures the command number by value and goes through TEditorMenus::Click.
void FillMenu(QMenu* Menu, const TMenuEntry* First, const TMenuEntry* Last)
{
    for (const TMenuEntry* e = First; e != Last; ++e) {
        if (e->Command == ecCount) {
            Menu->addSeparator();
            continue;
        }
        QAction* item = NewMenuItem(Menu, QString::fromUtf8(e->Caption), QString::fromLatin1(e->ResName));
        // If a command appeared in two rows, the later action would replace the earlier one here.
        Items[size_t(e->Command)] = item;
        const int command = e->Command;
        QObject::connect(item, &QAction::triggered, [command] { TEditorMenus::Click(command); });
    }
}

}  // namespace

// ---------------------------------------------------------------- unit routines

void CopyOutline(const TGPExtPolygon& Source)
{
    // Replaces any earlier outline copy; the old one is destroyed by the unique_ptr.
    CopiedOutline = std::make_unique<TGPExtPolygon>(Source, nullptr);
}

void CopyShape(const TGPExtPolygons& Source)
{
    CopiedShape = std::make_unique<TGPExtPolygons>(Source);
}

// Returns null when nothing has been copied. Otherwise it returns a fresh copy with the given
// parent, owned by the caller, and the buffer stays filled.
std::unique_ptr<TGPExtPolygon> PasteOutline(TGPExtPolygonOwner* Parent)
{
    if (!CopiedOutline)
        return nullptr;
    return std::make_unique<TGPExtPolygon>(*CopiedOutline, Parent);
}

// Adds a captioned action to Owner. With a non-empty ResName it renders the picture once and uses
// it as the icon. When MenuImages exists, it also stores the picture there and keeps the
// image-list index returned by AddImage as the action's data.
QAction* NewMenuItem(QMenu* Owner, const QString& Caption, const QString& ResName)
{
    QAction* item = Owner->addAction(Caption);
    if (!ResName.isEmpty()) {
        const QImage picture = RenderPicture(PictureResource(ResName), MenuImageSize);
        item->setIcon(QIcon(QPixmap::fromImage(picture)));
        if (MenuImages)
            item->setData(MenuImages->AddImage(picture));
    }
    return item;
}

// Creates the image list before filling the menus, because NewMenuItem adds pictures only while
// MenuImages is set. A second call replaces, and so deletes, the earlier menus and image list.
void CreateEditorMenus()
{
    TheMenuImages = std::make_unique<TMyImageList>(MenuImageSize, MenuImageSize);
    MenuImages = TheMenuImages.get();
    ThePartMenu = std::make_unique<QMenu>();
    TheObjectMenu = std::make_unique<QMenu>();
    PartMenu = ThePartMenu.get();
    ObjectMenu = TheObjectMenu.get();
    FillMenu(PartMenu, std::begin(PartMenuEntries), std::end(PartMenuEntries));
    FillMenu(ObjectMenu, std::begin(ObjectMenuEntries), std::end(ObjectMenuEntries));
    // aboutToShow lets the bound shape hide, show or enable entries just before the menu appears.
    QObject::connect(PartMenu, &QMenu::aboutToShow, [] { TEditorMenus::PartPopup(); });
    QObject::connect(ObjectMenu, &QMenu::aboutToShow, [] { TEditorMenus::ObjectPopup(); });
}

// Clears MenuShape, Items and the raw pointers before destroying the objects they point to. The
// image list goes last, after the menus whose actions were built from it.
void FreeEditorMenus()
{
    MenuShape = nullptr;
    Items = {};
    PartMenu = nullptr;
    ObjectMenu = nullptr;
    ThePartMenu.reset();
    TheObjectMenu.reset();
    MenuImages = nullptr;
    TheMenuImages.reset();
}

// ---------------------------------------------------------------- the shape's side

void TGPExtPolygons::AttachMenus()
{
    // Binding is a single global, so the menus act on whichever shape called this most recently.
    MenuShape = this;
}

void TGPExtPolygons::PartMenuPopup()
{
    // A null action means CreateEditorMenus has not run, or FreeEditorMenus has run.
    if (!Items[ecNewCtrlPoint])
        return;
    const float x = float(FMouseX);
    const float y = float(FMouseY);
    bool newPoint = false;
    bool delPoint = false;
    // Only a curve part, clicked away from its start and end, offers control-point commands. A
    // miss on every control point (index below 0) offers insertion; a hit offers removal. Any
    // other part type hides both entries.
    if (CurrentPartTypeIs(pptCurve) && !FCurrent->HitStartOrEnd(x, y, FPartIdx)) {
        newPoint = FCurrent->HitCtrlPtIndex(x, y, FPartIdx) < 0;
        delPoint = !newPoint;
    }
    Items[ecNewCtrlPoint]->setVisible(newPoint);
    Items[ecDelCtrlPoint]->setVisible(delPoint);
    // Each conversion entry hides itself for the type the current part already has.
    Items[ecToLine]->setVisible(!CurrentPartTypeIs(pptLine));
    Items[ecToBezier3]->setVisible(!CurrentPartTypeIs(pptBezier3));
    Items[ecToBezier4]->setVisible(!CurrentPartTypeIs(pptBezier4));
    Items[ecToCurve]->setVisible(!CurrentPartTypeIs(pptCurve));
    Items[ecSplitPart]->setVisible(CurrentPartTypeIs(TGPPolyPartTypes{pptLine, pptCurve}));
    // Deleting needs more than three parts: four parts shows the entry, three hides it.
    Items[ecDeletePart]->setVisible(FCurrent && FCurrent->PartCount() > 3);
}

void TGPExtPolygons::ObjectMenuPopup()
{
    // Only the edit entries change state here. Mirroring and rotating entries are never disabled
    // by this method.
    if (!Items[ecEditCut])
        return;
    Items[ecEditCut]->setEnabled(CanCutOrDelete());
    Items[ecEditDelete]->setEnabled(CanCutOrDelete());
    Items[ecEditPaste]->setEnabled(CanPaste());
}

void TGPExtPolygons::MenuClick(int Item)
{
    // "one" requires single-selection mode and a current outline. "all" is select-all mode. The
    // commands that reach the closing Edited call via break are the ones that change the shape.
    // Commands that return skip it: control-point commands get FEditBox themselves, copy changes
    // nothing, free rotation completes later, and guarded cases did nothing.
    const bool one = FSelMode == esmSelOne && FCurrent;
    const bool all = FSelMode == esmSelAll;
    switch (Item) {
    case ecNewCtrlPoint:
        AddCurveCtrlPoint(FEditBox);
        return;
    case ecDelCtrlPoint:
        DelCurveCtrlPoint(FEditBox);
        return;
    case ecToLine:
        ChangeCurrentPartTo(pptLine);
        break;
    case ecToBezier3:
        ChangeCurrentPartTo(pptBezier3);
        break;
    case ecToBezier4:
        ChangeCurrentPartTo(pptBezier4);
        break;
    case ecToCurve:
        ChangeCurrentPartTo(pptCurve);
        break;
    case ecSplitPart:
        SplitCurrentPart();
        break;
    case ecDeletePart:
        // After DeletePart the stored part index no longer names a valid part, so it is reset to
        // -1.
        if (!FCurrent || FPartIdx < 0)
            return;
        FCurrent->DeletePart(FPartIdx);
        FPartIdx = -1;
        break;
    case ecHSpiegeln:
    case ecVSpiegeln:
    case ecLDrehen:
    case ecRDrehen:
        // One selected outline is mirrored or turned by itself; in select-all mode the whole shape
        // is. Left turns by -90 and right by +90.
        if (!one && !all)
            return;
        if (Item == ecHSpiegeln)
            one ? FCurrent->SpiegelnHorz() : SpiegelnHorz();
        else if (Item == ecVSpiegeln)
            one ? FCurrent->SpiegelnVert() : SpiegelnVert();
        else
            one ? FCurrent->Rotate(Item == ecLDrehen ? -90 : 90) : Rotate(Item == ecLDrehen ? -90 : 90);
        break;
    // These calls only enter a rotation mode that mouse moves complete, so Edited is not called
    // yet.
    case ecDrehen:
        if (one)
            FCurrent->Drehen();
        else if (all)
            StartFreeRotation();
        return;
    case ecEditCut:
        EditCut();
        break;
    case ecEditCopy:
        EditCopy();
        return;
    case ecEditPaste:
        EditPaste();
        break;
    case ecEditDelete:
        EditDelete();
        break;
    default:
        return;
    }
    Edited(FEditBox);
}

// ---------------------------------------------------------------- copy, cut, paste, delete

bool TGPExtPolygons::CanCutOrDelete() const
{
    // Requires a current outline in single-selection mode and at least two outlines. With one
    // outline left, cut and delete stay disabled, so a shape never loses its last outline this
    // way.
    return FSelMode == esmSelOne && FCurrent && Count() >= 2;
}

bool TGPExtPolygons::CanPaste() const
{
    // Unlike cut, paste needs no current outline, only single-selection mode and a filled outline
    // buffer.
    return FSelMode == esmSelOne && CopiedOutline;
}

void TGPExtPolygons::RemoveCurrent()
{
    // The outline is held in a local before the selection is cleared. Its index in FPolygons is
    // looked up only afterwards.
    TGPExtPolygon* outline = FCurrent;
    SelectPolygon(nullptr);
    FPartIdx = -1;
    // 255 is the no-anchor value, the same one HitAllAnchors returns on a miss.
    FHitAnchor = 255;
    FPolygons.Delete(FPolygons.IndexOf(outline));
    SetUserForm();
}

void TGPExtPolygons::EditCut()
{
    if (!CanCutOrDelete())
        return;
    // The copy is taken while the outline still exists, because RemoveCurrent deletes it.
    CopyOutline(*FCurrent);
    RemoveCurrent();
}

void TGPExtPolygons::EditCopy()
{
    // Select-all copies the whole shape into CopiedShape, single selection copies the current
    // outline, and any other state copies nothing. No outline-count check applies here, unlike
    // cut.
    if (FSelMode == esmSelAll)
        CopyShape(*this);
    else if (FSelMode == esmSelOne && FCurrent)
        CopyOutline(*FCurrent);
}

void TGPExtPolygons::EditPaste()
{
    if (!CanPaste())
        return;
    std::unique_ptr<TGPExtPolygon> pasted = PasteOutline(this);
    // The raw pointer is taken before ownership moves into FPolygons, so the new outline can still
    // be selected and moved afterwards.
    TGPExtPolygon* outline = pasted.get();
    FPolygons.Add(std::move(pasted));
    SelectPolygon(outline);
    FPartIdx = -1;
    // The pasted outline is placed at the last mouse position rather than where it was copied
    // from.
    outline->MoveTo(float(FMouseX), float(FMouseY));
    SetUserForm();
}

void TGPExtPolygons::EditDelete()
{
    // Same checks as cut, but the copy buffer is left untouched.
    if (CanCutOrDelete())
        RemoveCurrent();
}
