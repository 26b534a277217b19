#include "app/frm_main.h"

#include "dialogs/common/image_lists.h"
#include "document/feld_types.h"

#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

// Tool bar buttons show their picture alone at this size.
constexpr int LeistenBildGroesse = 22;

void Nummer(QAction* Aktion, int32_t Bild)
{
    Aktion->setIcon(ImageListIcon(TImageList::ILMenue, Bild));
    Aktion->setProperty("ImageIndex", Bild);
}

}  // namespace

void TFrmMain::BereichsBilderSetzen(bool Buch)
{
    Nummer(AcPosBereich1, Buch ? 340 : 329);
    Nummer(AcPosBereich2, Buch ? 341 : 330);
    Nummer(AcLayoutBereich1, Buch ? 338 : 314);
    Nummer(AcLayoutBereich2, Buch ? 339 : 315);
}

void TFrmMain::MarkTBildSetzen(int32_t Bild) { Nummer(AcAnzeigeMarkT, Bild); }

// The area commands and the sheet-border mark show their numbered menu
// pictures, the insertion commands the 22-pixel pictures of their kinds and
// the tool bar's other commands a picture of their own. Tool bars show the
// pictures alone, with the caption as tool tip.
void TFrmMain::BefehlsBilderEinrichten()
{
    BereichsBilderSetzen(false);
    MarkTBildSetzen(ImgBlattgrenze);

    const std::pair<QAction*, TFeldType> arten[] = {
        {AcFelderText, ftText},
        {AcFelderRahmen, ftDynRahmen},
        {AcFelderPassepartout, ftPassepartout},
        {AcFelderBild, ftBild},
        {AcFelderGrafik, ftGrafik},
        {AcFelderFlaeche, ftFlaeche},
        {AcFelderForm, ftForm},
        {AcFelderLinie, ftLinie},
        {AcFelderObjekt, ftObjekt},
        {AcFelderKalender, ftKalender},
        {AcFelderKalBilder, ftKalBilder},
        {AcFelderMengentext, ftMengenText},
        {AcFelderGrafikText, ftGrafikText},
        {AcFelderShape, ftShape},
        {AcFelderWochenKal, ftWochenKal},
        {AcFelderStrichcode, ftStrichCode},
        {AcFelderNotizen, ftNotizen},
    };
    for (const auto& [aktion, art] : arten)
        aktion->setIcon(ImageListIcon(TImageList::ILMenue22, FeldTypeImg22(art)));

    const std::pair<QAction*, const char*> eigene[] = {
        {AcDateiNeu, "datei_neu"},
        {AcDateiOeffnen, "datei_oeffnen"},
        {AcDateiSpeichern, "datei_speichern"},
        {AcDateiSpeichernUnter, "datei_speichern_unter"},
        {AcDateiDrucken, "drucken"},
        {AcEditUndo, "rueckgaengig"},
        {AcEditRedo, "wiederherstellen"},
        {AcEditCut, "ausschneiden"},
        {AcEditCopy, "kopieren"},
        {AcEditPaste, "einfuegen"},
        {AcEditDelete, "loeschen"},
        {AcPosBereichLeft, "bereich_links"},
        {AcPosBereichHCenter, "bereich_hmitte"},
        {AcPosBereichRight, "bereich_rechts"},
        {AcPosBereichTop, "bereich_oben"},
        {AcPosBereichVCenter, "bereich_vmitte"},
        {AcPosBereichBottom, "bereich_unten"},
        {AcLayoutKalender, "kalender_layout"},
        {AcLayoutSeite, "seite_layout"},
        {ACDateiVorlagen, "kalender_vorlage"},
        {AcWZZehntel, "schritt_zehntel"},
        {AcWZHundertstel, "schritt_hundertstel"},
        {AcGitterAnzeigen, "gitter_anzeigen"},
        {AcFLinienAnzeigen, "fuehrungslinien_anzeigen"},
        {AcFelderPfeil, "auswahlmodus"},
        {AcFelderEigenschaft, "eigenschaften"},
    };
    for (const auto& [aktion, bild] : eigene)
        aktion->setIcon(CommandIcon(bild));

    BtnFelderPfeil->setIcon(AcFelderPfeil->icon());
    BtnFelderPfeil->setIconSize(QSize(LeistenBildGroesse, LeistenBildGroesse));
    BtnFelderPfeil->setToolTip(AcFelderPfeil->toolTip());
    BtnFelderPfeil->setText(QString());

    const QSize groesse(LeistenBildGroesse, LeistenBildGroesse);
    for (QToolBar* leiste : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
        leiste->setIconSize(groesse);
        for (QToolButton* knopf : leiste->findChildren<QToolButton*>())
            knopf->setIconSize(groesse);
    }
}

// Two rows of tool bars above the page, so that a 1280 pixels wide window
// shows every button: files, layout and object kinds; then positions, the
// keyboard step, grid and guide lines, and the calendar navigation.
void TFrmMain::LeistenAnordnen()
{
    auto* objekte = findChild<QToolBar*>(QStringLiteral("GBObjekte"));
    auto* werkzeuge = findChild<QToolBar*>(QStringLiteral("TBWerkzeuge"));
    auto* navigation = findChild<QToolBar*>(QStringLiteral("TBNavigation"));
    if (!objekte || !werkzeuge || !navigation)
        return;
    for (QToolBar* leiste : {TBDatei, TBLayout, objekte, TBPosSeite, werkzeuge, navigation})
        removeToolBar(leiste);
    for (QToolBar* leiste : {TBDatei, TBLayout, objekte})
        addToolBar(Qt::TopToolBarArea, leiste);
    addToolBarBreak(Qt::TopToolBarArea);
    for (QToolBar* leiste : {TBPosSeite, werkzeuge, navigation})
        addToolBar(Qt::TopToolBarArea, leiste);
    for (QToolBar* leiste : {TBDatei, TBLayout, objekte, TBPosSeite, werkzeuge, navigation})
        leiste->show();
}
