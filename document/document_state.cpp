/*
 * Defines the program-wide editing state with its starting values: no current page, area, object,
 * grid, guide lines, pool, thread or painter, no text editing, sketch view, printing or changes,
 * and a keyboard step of 10. The layout is reached only through SetLayout and GetLayout.
 */
#include "document/document_state.h"

TLayoutBereich* AktBereich = nullptr;
TFeldBasis* AktFeld = nullptr;
TFeldBasis* LastHitFeld = nullptr;
bool TextPathEditing = false;
bool TextRectEditing = false;
float MoveSizeStep = 10;
bool MoveUndoDone = false;
bool SizeUndoDone = false;
bool FPreviewUpdate = false;
TGitter* AktGitter = nullptr;
TFuehrungslinien* AktFLinien = nullptr;
bool EntwurfAnzeige = false;
bool DruckAktiv = false;
bool LayoutGeaendert = false;

namespace {
TLayoutBasis* TheLayout = nullptr;
}

bool EntwurfAktiv() { return EntwurfAnzeige && !DruckAktiv; }

void SetLayout(TLayoutBasis* Layout) { TheLayout = Layout; }

TLayoutBasis* GetLayout() { return TheLayout; }

TLayoutSeite* AktSeite = nullptr;
TSeitenPool* SeitenPool = nullptr;
TZoomThread* ZoomThread = nullptr;
TPainter* LayoutPainter = nullptr;
