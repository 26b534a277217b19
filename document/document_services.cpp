/*
 * InitDocumentServices makes the layout objects' shared services one after another, from the
 * shared drawing objects and textures up to the page tree's object basis. DoneDocumentServices
 * frees them in mirror order, the object basis first and the shared drawing objects last.
 */
#include "document/document_services.h"

#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_kinds.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "text/text_info.h"

void InitDocumentServices()
{
    InitGPShared();
    InitGPTextures();
    InitStrukturen();
    InitFillTypes();
    InitEmptyPattern();
    InitPatternKinds();
    InitTextInfo();
    InitLayoutBasis();
    InitFelderBasis();
}

void DoneDocumentServices()
{
    DoneFelderBasis();
    DoneLayoutBasis();
    DoneTextInfo();
    DonePatternKinds();
    DoneEmptyPattern();
    DoneFillTypes();
    DoneStrukturen();
    DoneGPTextures();
    DoneGPShared();
}
