#pragma once

// The dialog "Bilder zu Feier- und Sondertagen verwalten:": the pictures
// the layout shows for single holidays and special days, each a picture
// with its settings or a symbol loaded from a vector graphic. It keeps the
// layout's holiday-picture list in the shape of the calendar data dialogs;
// the list is written with the layout, so nothing is written here.

#include "dialogs/calendar_data/daten_dialog.h"

#include <memory>

class QTabBar;
class TBildInfos;
class TFeierBild;
class TGPImage;
class TImgSpeedBtn;
class TMemoryStream;
class TMyRadioButton;

class TDlgFeiertagBilder : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgFeiertagBilder(QWidget* Parent = nullptr);
    ~TDlgFeiertagBilder() override;

    // True when a picture was added, changed or deleted.
    static bool Execute();
    // The filling of Execute without the run.
    void Oeffnen();

    // The symbol file as the file choice gives it: its bytes are taken,
    // and the symbol counts as loaded when a metafile can be made of them.
    void SymbolLaden(const QString& Datei);
    bool Sondertage() const { return FSondertage; }
    TBildInfos* AktBild() const { return FAktBild.get(); }
    TGPImage* AktImage() const { return FAktImage.get(); }

    void SetEditing(bool Editing) override;
    void BtnLoeschenClick() override;

    QTabBar* TCFeiertage;
    QLabel* LbArt;
    TDataComboBox* CBFeiertag;
    TMyRadioButton* RBBild;
    TImgSpeedBtn* BtnEditBild;
    TMyRadioButton* RBSymbol;
    TImgSpeedBtn* BtnFileOpen;
    QWidget* PBImage;

protected:
    TKalenderListe* Liste() const override { return nullptr; }
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    void NachUebernehmen() override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override { return nullptr; }
    QWidget* ErstesEdit() const override;
    bool EingabenPruefen() override;

private:
    void TabGewechselt(int Tab);
    void RBBildClick();
    void RBSymbolClick();
    void BtnEditBildClick();
    void BtnFileOpenClick();
    void UpdateOK();
    void PBImagePaint(QPainter& Canvas);

    TFeierBild* FFeiertag = nullptr;
    TFeierBild* FSondertag = nullptr;
    std::unique_ptr<TMemoryStream> FAktStream;
    std::unique_ptr<TGPImage> FAktImage;
    std::unique_ptr<TBildInfos> FAktBild;
    bool FSondertage = false;
    bool FLaden = false;
    std::unique_ptr<TExtDialog> DlgBildLoeschen;
};
