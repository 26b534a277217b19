#pragma once

// The online picture gallery: WaehleGalerieBild connects to the makers'
// server, loads the gallery's index once per run and opens the gallery
// dialog, with the themes on the left and a grid of preview tiles on the
// right; "Laden" hands the chosen picture's bytes back.

#include "controls/forms.h"
#include "output/online/bilder_galerie.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <cstdint>
#include <memory>

class QLabel;
class QListWidget;
class QToolButton;
class TExtDialog;
class TGalerieVorschauLader;
class TMemoryStream;
class TPictureView;

class TDlgBilderGalerie : public TForm {
    Q_OBJECT
public:
    explicit TDlgBilderGalerie(QWidget* Parent = nullptr);
    ~TDlgBilderGalerie() override;

    // The dialog of the run on the index of the run (made on first use):
    // true when a picture was loaded; BildStream then holds its bytes,
    // Thema and BildName its theme and name. A theme and picture given on
    // entry are selected.
    static bool Execute(TMemoryStream& BildStream, QString& Thema, QString& BildName);
    // Null before the first use.
    static TDlgBilderGalerie* Instance();
    static void FreeInstance();

    void LBThemenClick();
    void PVBilderPaintItem(TRect OutRect, void* Item, bool Selected);
    void PVBilderSelectItem(void* Item);
    void BtnOKClick();
    void BtnVorschauClick();

    // The theme shown; -1 for none.
    int32_t OldIndex() const { return FOldIndex; }
    // The picture selected in the grid.
    TBildInfo* AktBild() const;

    QLabel* LbKategorien;
    QListWidget* LBThemen;
    QLabel* Label1;
    TPictureView* PVBilder;
    QLabel* Label2;
    QLabel* TxtAktuell;
    QToolButton* BtnVorschau;
    TButton* BtnOK;
    TButton* BtnCancel;
    TButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgLoadError;
    std::unique_ptr<TExtDialog> MsgWrongVers;

protected:
    void hideEvent(QHideEvent* Event) override;

private:
    bool Ausfuehren(TMemoryStream& BildStream, QString& Thema, QString& BildName);
    // The previews of the theme shown, those in view first.
    void VorschauenLaden();
    // The message of a failed download; false after one.
    bool Geladen(TTzgErrorCode Ergebnis);

    int32_t FOldIndex = -1;
    // A reordering of the waiting previews is queued.
    bool FNeuOrdnen = false;
    std::unique_ptr<TMemoryStream> FStream;
    std::unique_ptr<TGalerieVorschauLader> FLader;
};

// The gallery's index of the run; null before it was read.
TBilderInfos* BilderInfos();

bool WaehleGalerieBild(TMemoryStream& BildStream, QString& Thema, QString& BildName);

// Frees the dialogs and the index.
void DoneBilderGalerie();
