#pragma once

// The page on which the text of a text-bearing object is typed, with a row
// of buttons for its font style, special and symbol characters and the
// soft hyphen. It writes into the object directly and keeps the host's
// font page and text-formatting page up to date.

#include "document/feld_ende.h"
#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QWidget>

class QTimer;
class TFeldTextBasis;
class TFraSchrift;
class TFraTextInfos;
class TImgSpeedBtn;
class TLumGroupBox;
class TPromptMemo;

class TFraText : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraText(QWidget* Parent = nullptr);

    // Loads the page for OrgFeld, which it then edits; FraSchrift and
    // FraTextInfos are the host's pages to keep current (either may be
    // null). A text notice still pending for the previous object is
    // delivered first.
    void SetInfos(TFeldTextBasis& OrgFeld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos,
                  const QString& Prompt);

    TFeldTextBasis* OrgFeld() const { return FOrgFeld; }
    // The family the memo shows its text in.
    const QString& FontName() const { return FFontName; }

    TNotifyEvent OnChange;

    TLumGroupBox* GBText;
    TImgSpeedBtn* BtnFSSchrift;
    TImgSpeedBtn* BtnFSNormal;
    TImgSpeedBtn* BtnFSFett;
    TImgSpeedBtn* BtnFSKursiv;
    TImgSpeedBtn* BtnFSUnterstrichen;
    TImgSpeedBtn* BtnFSDurchgestrichen;
    TImgSpeedBtn* BtnFSSonderzeichen;
    TImgSpeedBtn* BtnFSSymbole;
    TImgSpeedBtn* BtnTrennstelle;
    TImgSpeedBtn* BtnFSBereichSchrift;
    TPromptMemo* MmText;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void MmTextChange();
    void Timer1Timer();
    void Notify();
    void BtnFSSchriftClick();
    // One of the four style toggles sets its bit of the own font.
    void StyleClick(TImgSpeedBtn* Button);
    void BtnFSNormalClick();
    void SonderzeichenClick(bool Symbole);
    void BtnFSBereichSchriftClick();
    void InsertTrennstelle();
    // After a change of the object's font: reload the font page, notify
    // and show the font.
    void FontChanged();
    void ReloadFraSchrift();
    void UpdateStyleButtons();
    void UpdateMemoFont();
    void FeldEnde(const TFeldBasis* Feld);

    TFeldTextBasis* FOrgFeld = nullptr;
    TFraSchrift* FFraSchrift = nullptr;
    TFraTextInfos* FFraTextInfos = nullptr;
    bool FUpdating = false;
    QString FFontName;
    // A notice pending for an object that ends is dropped with it.
    TFeldEndeWaechter FFeldEnde{[this](const TFeldBasis* Feld) { FeldEnde(Feld); }};
};
