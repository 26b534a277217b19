/*
 * Adapts the text editor's font frame to the area dialog's font-page interface. The constructor
 * builds a TFraSchrift under the given parent, and each override forwards to that frame or sets
 * and reads its parent-font radio button and area button captions. RegisterBereichFontFrame
 * installs a factory that creates this adapter.
 */
#include "dialogs/editors/text/bereich_font_frame.h"

#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"

TFraBereichSchrift::TFraBereichSchrift(QWidget* Parent) : FFrame(new TFraSchrift(Parent)) {}

// If the frame was already deleted with its parent, the QPointer reads null and the delete does
// nothing.
TFraBereichSchrift::~TFraBereichSchrift() { delete FFrame.data(); }

QWidget* TFraBereichSchrift::Widget() { return FFrame; }

void TFraBereichSchrift::SetInfos(TFontInfo& DefinedFont, const TFontInfo& ParentFont, bool UseParentFont,
                                  const QString& Text, const QString& DlgTitle)
{
    FFrame->SetInfos(DefinedFont, ParentFont, UseParentFont, Text, DlgTitle);
}

void TFraBereichSchrift::SetParentCaptions(const QString& RBFontParent, const QString& BtnBereich)
{
    FFrame->RBFontParent->setText(RBFontParent);
    FFrame->BtnBereich->SetCaption(BtnBereich);
}

QString TFraBereichSchrift::RBFontParentCaption() const { return FFrame->RBFontParent->text(); }

QString TFraBereichSchrift::BtnBereichCaption() const { return FFrame->BtnBereich->Caption(); }

bool TFraBereichSchrift::UseParentFont() const { return FFrame->UseParentFont(); }

void RegisterBereichFontFrame()
{
    SetBereichFontFrameFactory([](QWidget* Parent) { return std::make_unique<TFraBereichSchrift>(Parent); });
}
