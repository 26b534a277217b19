#pragma once

// The font page in the area dialog.

#include "dialogs/common/dlg_bereich_layout.h"

#include "dialogs/editors/text/fra_schrift.h"

#include <QPointer>

class TFraBereichSchrift : public TBereichFontFrame {
public:
    explicit TFraBereichSchrift(QWidget* Parent);
    ~TFraBereichSchrift() override;

    QWidget* Widget() override;
    void SetInfos(TFontInfo& DefinedFont, const TFontInfo& ParentFont, bool UseParentFont, const QString& Text,
                  const QString& DlgTitle) override;
    void SetParentCaptions(const QString& RBFontParent, const QString& BtnBereich) override;
    QString RBFontParentCaption() const override;
    QString BtnBereichCaption() const override;
    bool UseParentFont() const override;

    TFraSchrift* Frame() const { return FFrame; }

private:
    // Ours, also after the dialog made it its child; gone with a parent
    // that went first.
    QPointer<TFraSchrift> FFrame;
};

// Makes the area dialog take its font page from here.
void RegisterBereichFontFrame();
