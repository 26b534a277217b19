#pragma once

// The program-wide state of the one layout document being edited. Later
// parts of the document model add their own values here.

class TFeldBasis;
class TFuehrungslinien;
class TGitter;
class TLayoutBasis;
class TLayoutBereich;

// The area to which editing of the current object is limited; null when
// editing is not limited. The editing code sets it, the main window clears
// it when the shown page changes.
extern TLayoutBereich* AktBereich;

// The current object: the one being moved, sized or edited, normally the
// first selected one; null when none. The objects below it on its layer
// paint as background, those above it as foreground.
extern TFeldBasis* AktFeld;

// The text path or the text rectangle of the current object is being
// edited; the painter then greys the page behind it.
extern bool TextPathEditing;
extern bool TextRectEditing;

// The step of a keyboard move or resize, in layout units (1 mm unless the
// options say otherwise).
extern float MoveSizeStep;

// A drag or keyboard sequence records one undo step: set when its move
// (size) step has been recorded, cleared by the main window when the mouse
// button, Ctrl (moves) or Shift (sizes) is released.
extern bool MoveUndoDone;
extern bool SizeUndoDone;
// The main window's live preview of changes: focus frames follow the
// objects instead of their handles.
extern bool FPreviewUpdate;

// The object a click on a stack of objects hit last, from which the next
// click goes on downwards; null when the click hit no current object.
extern TFeldBasis* LastHitFeld;

// The grid and the guide lines of the page shown in the editor; the main
// window sets them when the page changes; null while no page is shown.
extern TGitter* AktGitter;
extern TFuehrungslinien* AktFLinien;

// The sketch view chosen in the main window: backgrounds are left out and
// objects show as named boxes.
extern bool EntwurfAnzeige;

// True while the layout is printed or exported (preview pictures and page
// pictures included).
extern bool DruckAktiv;

// The document has unsaved changes.
extern bool LayoutGeaendert;

// The sketch view in effect: chosen, and nothing printed or exported.
bool EntwurfAktiv();

// The one layout document; the document registers itself when it is made
// and unregisters (null) when it is freed. Object records and undo steps
// find their areas through it.
void SetLayout(TLayoutBasis* Layout);
TLayoutBasis* GetLayout();

class TLayoutSeite;
class TPainter;
class TSeitenPool;
class TZoomThread;

// The page shown in the editor; the main window sets it when the page
// changes; null while none is shown.
extern TLayoutSeite* AktSeite;
// The pool of every live layout page and the thread that re-renders the
// objects' cached pictures after a zoom change; made and freed by
// InitLayoutSeiten and DoneLayoutSeiten (document/layout_seiten.h).
extern TSeitenPool* SeitenPool;
extern TZoomThread* ZoomThread;

// The painter of the layout window, made by the main window; null before
// and after. A painter unregisters itself when it is freed.
extern TPainter* LayoutPainter;
