// The document's operations on the objects of its pages: switching the
// page template and filling the object overview.

#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"

#include <QStandardItemModel>

#include <utility>
#include <vector>

void TLayoutKalender::ChangeAktLayout(TLayoutVorlage* Layout, bool DelUnused)
{
    if (!Layout || Layout == FAktLayout)
        return;
    FAktLayout = Layout;
    TLayer* ziel = nullptr;
    // The area types of the objects of the calendar pages, taken before
    // dropped pages free their areas.
    std::vector<std::pair<TFeldBasis*, TBereichTyp>> herkunft;
    // This runs only when unused objects are kept and the special page has a layer. Its first
    // layer becomes the target handed to CreateSeiten, and every object on the first sheet's pages
    // is recorded with its area type, or 0 when it has no area.
    if (!DelUnused && FSonderseite->Layers() && FSonderseite->Layers()->Count() > 0) {
        ziel = FSonderseite->Layers()->GetLayer(0);
        const TLayoutBlatt* blatt = GetBlatt(0);
        for (int32_t i = 0; i < blatt->AnzSeiten(); ++i) {
            const auto* seite = dynamic_cast<const TLayoutSeite*>(blatt->Seiten(i));
            if (!seite || !seite->Layers())
                continue;
            for (int32_t l = 0; l < seite->Layers()->Count(); ++l)
                for (TFeldBasis* feld : seite->Layers()->GetLayer(l)->Felder())
                    herkunft.emplace_back(feld, feld->Bereich() ? feld->Bereich()->BereichTyp() : 0);
        }
    }
    Layout->CreateSeiten(*this, FZeitraumMonate, *GetBlatt(0), ziel);
    if (ziel) {
        TLayoutBereich* sonder1 = FSonderseite->Bereich1();
        TLayoutBereich* sonder2 = FSonderseite->Bereich2();
        // Each object on the target that is not already in one of the special page's two areas is
        // placed by its recorded type. Type 1 goes to the second area; anything else goes to the
        // first, including an object with no record. Among duplicate records, the last one wins.
        for (TFeldBasis* feld : ziel->Felder()) {
            if (feld->Bereich() == sonder1 || feld->Bereich() == sonder2)
                continue;
            TBereichTyp typ = 0;
            for (const auto& [f, t] : herkunft)
                if (f == feld)
                    typ = t;
            feld->SetBereich(typ == 1 ? sonder2 : sonder1);
        }
    }
    // Area sizes and object rectangles are redone for the new pages.
    UpdateBereichGroessen();
    RestoreAllRects();
}

void TLayoutKalender::FillInspektorTree() const
{
    QStandardItemModel* model = InspektorModel();
    if (!model)
        return;
    // The tree is rebuilt from empty each time, page by page, and pages without layers are
    // skipped.
    ClearInspektorTree(*model);
    ForAllPages([](TKalenderSeite& Seite) {
        if (Seite.Layers())
            Seite.Layers()->AppendInspektorTree();
    });
}
