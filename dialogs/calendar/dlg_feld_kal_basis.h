#pragma once

// What the property dialogs of the calendar and the week calendar share:
// the font, frame and fill, shadow, position and snap point pages that
// follow each one's own pages, how those pages reach the object, and the
// guard that keeps loading the frames from counting as a change.

#include "dialogs/objects/dlg_feld_basis.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class TFeldKalBasis;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;

class TDlgFeldKalBasis : public TDlgFeldBasis {
    Q_OBJECT
public:
    ~TDlgFeldKalBasis() override;

    TFraSchrift* FraSchrift;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    // One of the dialog's own pages: caption, picture, help topic, frame.
    struct TSeitenDaten {
        const char* Caption;
        int32_t ImageIndex;
        int32_t HelpContext;
        QWidget* Frame;
    };

    TDlgFeldKalBasis(std::unique_ptr<TFeldBasis> OldFeld, const QString& Caption, int32_t HelpContext);

    // The shared pages: font, frame and fill, shadow, position, snap point.
    static constexpr size_t GemeinsameSeiten = 5;

    // The dialog's own pages, then the shared ones, into Pages in page
    // order; the shared frames are made here.
    template <size_t N>
    void SeitenAnlegen(const TSeitenDaten (&Eigene)[N], TMyTabSheet* (&Pages)[N + GemeinsameSeiten])
    {
        SeitenAnlegen(Eigene, N, Pages);
    }
    // The page control's pages once made: the distance of the position
    // page hidden, the shared frames connected.
    void SeitenFertig();
    // Loads the shared frames; SchriftTitel is the font chooser's caption.
    void FillObjektSeiten(const QString& SchriftTitel);
    // After tabs were shown or hidden: the tab popup takes the captions and
    // a hidden page that was active gives way to the first.
    void TabsNachgefuehrt(int32_t Aktiv);
    int32_t MapPageIndex(int32_t Index) const override;

    TFeldKalBasis* OrgKalBasis() const;
    // A frame changed the object; loading the frames is no change.
    void Changed();

    bool FUpdating = false;

private:
    void SeitenAnlegen(const TSeitenDaten* Eigene, size_t Anzahl, TMyTabSheet** Pages);
};
