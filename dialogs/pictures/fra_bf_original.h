#pragma once

// The frame of the source panel: where the source stage takes its picture
// from (a file, the clipboard, the online gallery or a serial-print
// folder) and whether the whole picture or a marked section is used. While
// the dialog is open the frame only previews a new picture as the stage's
// edit bitmap; the picture enters the stage, and the picture store, when
// the dialog is confirmed (GetValues).

#include "platform/vcl/streams.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TBF_OriginalBild;

class TFraBFOriginal : public QWidget {
    Q_OBJECT
public:
    explicit TFraBFOriginal(QWidget* Parent = nullptr);
    ~TFraBFOriginal() override;

    // Fills the frame for one opening of the dialog; no pending picture of
    // an earlier opening is kept.
    void SetValues(TBF_OriginalBild* Filter, bool InCache);
    // Commits the pending choice into the stage (on confirmation only).
    void GetValues(TBF_OriginalBild& Filter);
    // The stage's preview picture from the pending choice; then
    // OnImageChanged.
    void UpdateEditBitmap();

    void BtnBQDateiClick();
    void BtnBQZwAblageClick();
    void BtnDQSerDVerzeichnisClick();
    void BtnRFXDateiClick();
    void PCBildQuelleChange();
    void RBBildKomplettClick();
    void RBBildAusschnittClick();

    std::function<void()> OnImageChanged;
    std::function<void()> OnPropsChanged;

    QTabWidget* PCBildQuelle;
    QWidget* TSDatei;
    QWidget* TSSerDruck;
    QWidget* TSRFX;
    QLabel* TxtBQDatei;
    QLabel* TxtBQPfad;
    QPushButton* BtnBQDatei;
    QPushButton* BtnBQZwAblage;
    QLabel* TxtBQSerDVerz;
    QComboBox* CBBQSerDFeld;
    QPushButton* BtnDQSerDVerzeichnis;
    QLabel* TxtBQRFXName;
    QLabel* TxtBQRFXThema;
    QPushButton* BtnRFXDatei;
    QRadioButton* RBBildKomplett;
    QRadioButton* RBBildAusschnitt;

private:
    // A chosen picture file: its bytes become the pending picture.
    void DateiGewaehlt(const QString& Filename);
    void ShowDatei();

    bool FUpdate = false;
    TBF_OriginalBild* FFilter = nullptr;
    QString FPfad;
    QString FDatei;
    QString FThema;
    QString FBildName;
    TMemoryStream FImgStream;
    TMemoryStream FRFXStream;
    // A bitmap pasted from the clipboard; null when none is held.
    std::unique_ptr<QImage> FClpbrdImage;
    bool FInCache = true;
    QString FSDFeld;
    QString FSDVerz;
    QString FAktVerz;
};
