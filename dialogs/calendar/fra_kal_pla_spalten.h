#pragma once

// The columns page of the family planner: one column at a time, its
// heading's text, font and fill, the font of its day cells, whether it
// shows the entries of an appointment group, and for each of the ten kinds
// of entry whether it is shown and which units of the day cell it takes,
// marked with the mouse on the cell drawn to scale. Columns are inserted
// and removed here too.

#include "dialogs/calendar/einheiten_raster.h"
#include "dialogs/calendar/planer_eintrag_frame.h"
#include "dialogs/calendar/planer_gruppen.h"

#include <memory>

class QLineEdit;
class QListWidget;
class TFamPlaSpalte;
class TFamPlaZellInfo;
class TFraKalPlaSpalten;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;

// The drawn day cell; the frame paints it and follows the mouse on it.
class TFPGitterBox : public QWidget {
    Q_OBJECT
public:
    TFPGitterBox(TFraKalPlaSpalten* Frame, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TFraKalPlaSpalten* FFrame;
};

class TFraKalPlaSpalten : public TPlanerEintragFrame {
    Q_OBJECT
public:
    // The most columns the layout page accepts.
    static constexpr int32_t MaxSpalten = 10;

    explicit TFraKalPlaSpalten(QWidget* Parent = nullptr);
    ~TFraKalPlaSpalten() override;

    // The column count was changed on the layout page.
    void UpdateSpalten(int32_t Spalten) { UpdateAnzahl(Spalten); }
    TFamPlaSpalte* AktFPSpalte() const { return FAktFPSpalte; }
    TFamPlaZellInfo* AktFPZellInfo() const { return FAktFPZellInfo; }
    // The grid as last fitted: on painting, on picking a kind and on
    // pressing the mouse, whether or not the grid is enabled.
    const TEinheitenRaster& Raster() const { return FRaster; }
    const TRect& EinhSelected() const { return FFPEinhSelected; }

    TIntInput*& IIFPSpalte = IINummer;
    TImgButton*& BtnFPSpalteInsert = BtnInsert;
    TImgButton*& BtnFPSpalteRemove = BtnRemove;
    TLumGroupBox* GBFPUeberschrift;
    QLineEdit* EdtFPUebText;
    std::unique_ptr<TSchriftGruppe> FPUebFont;
    TMyCheckBox* CBFPUebFuellen;
    TLumPanel* PnFPUebFuellung;
    TFuellKnopf FPUebFuellung;
    TMyCheckBox* CBFPGruppe;
    TDataComboBox* CoBFPGruppe;
    TLumGroupBox* GBFPZellInfo;
    QListWidget* CLBFPInfoTypes;
    TLumPanel* PnFPInfoLage;
    TIntInput* IIFPInfoBreite;
    TIntInput* IIFPInfoHoehe;
    TFPGitterBox* PBFPGitter;
    TMyCheckBox* CBFPGitterAnzeigen;
    std::unique_ptr<TSchriftGruppe> FPZellFont;

    TOnPlanerAnzahl OnSpalten;

protected:
    int32_t Anzahl() const override;
    void Einfuegen(int32_t Index) override;
    void Entfernen(int32_t Index) override;
    void ZeigeEintrag(int32_t Index) override;
    void AnzahlGeaendert(int32_t Anzahl) override;
    void VorDemLaden() override;

private:
    friend class TFPGitterBox;

    void GruppenRegel();
    void InfoTypClick();
    void InfoTypClickCheck(int Row);
    void RasterEinpassen();
    void PBFPGitterPaint(QPainter& Canvas);
    void MausDown(int X, int Y);
    void MausMove(int X, int Y);
    void MausUp();

    TFamPlaSpalte* FAktFPSpalte = nullptr;
    TFamPlaZellInfo* FAktFPZellInfo = nullptr;
    TEinheitenRaster FRaster;
    TRect FFPEinhSelected;
};
