#pragma once

// The appointment groups: their names edited in place in a sorted list,
// new groups and removed ones collected, and everything applied only when
// the user confirms. The standard group is not listed. A removed group's
// entries in every list move to the standard group, and so do the layout
// and the program's current group when they used it.

#include "controls/forms.h"

#include <memory>
#include <vector>

class QListView;
class QStandardItem;
class QStandardItemModel;
class TExtDialog;
class TImgButton;
class TTerminGruppe;

class TDlgTerminGruppen : public TForm {
    Q_OBJECT
public:
    explicit TDlgTerminGruppen(QWidget* Parent = nullptr);
    ~TDlgTerminGruppen() override;

    // Shows the groups with Gruppe selected. After "Übernehmen" the group
    // then selected (null when none is), otherwise Gruppe.
    static TTerminGruppe* Execute(TTerminGruppe* Gruppe);

    void Init(TTerminGruppe* Gruppe);
    TTerminGruppe* AktGruppe() const { return FAktGruppe; }
    bool Changed() const { return FChanged; }
    // Applies the removals and names (after "Übernehmen").
    void Anwenden();

    void BtnNeuClick();
    void BtnAendernClick();
    void BtnLoeschenClick();
    void BtnUebernehmenClick();
    void BtnVerwerfenClick();
    // The end of a caption edit.
    void LVGruppenEdited(QStandardItem* Item);

    QListView* LVGruppen;
    QStandardItemModel* Gruppen;
    TImgButton* BtnNeu;
    TImgButton* BtnAendern;
    TImgButton* BtnLoeschen;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgDoppelterName;
    std::unique_ptr<TExtDialog> DlgLoeschen;
    std::unique_ptr<TExtDialog> DlgVerwerfen;
    std::unique_ptr<TExtDialog> MsgNichtSchreibbar;

private:
    QStandardItem* AktItem() const;
    void UpdateButtons();
    void Sortiere();
    QString ErsterFreierName() const;
    bool NameVergeben(const QString& Name, const QStandardItem* Ausser) const;
    // The lists that "Übernehmen" would write, the groups' own first.
    bool AlleSchreibbar();

    TTerminGruppe* FAktGruppe = nullptr;
    std::vector<TTerminGruppe*> FDelGruppen;
    bool FChanged = false;
    bool FGesperrt = false;
    bool FUpdating = false;
};
