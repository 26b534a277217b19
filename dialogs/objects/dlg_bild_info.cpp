/*
 * Builds one kept dialog that holds the picture frame above accept, discard and help buttons, and
 * runs it modally on a working copy of the picture information. Execute clones the caller's
 * information, or starts an empty set and opens the picture source dialog on it, and hands the
 * copy to the frame. On accept the copy is assigned to the caller's object, or moved into the
 * caller's pointer when that is null. The frame is detached from the copy after the dialog closes,
 * before the copy goes away on return.
 */
#include "dialogs/objects/dlg_bild_info.h"

#include "controls/app_help.h"
#include "dialogs/objects/fra_bild.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "pictures/bild_infos.h"
#include "platform/vcl/modal_result.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t BildInfoHelpContext = 114;

// A function-local static: Instance creates the dialog on first use, FreeInstance destroys it.
std::unique_ptr<TDlgBildInfo>& Kept()
{
    static std::unique_ptr<TDlgBildInfo> dialog;
    return dialog;
}

}  // namespace

TDlgBildInfo::TDlgBildInfo() : TForm(nullptr)
{
    setWindowTitle(QStringLiteral("Eigenschaften des Bildes:"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetWidgetHelpContext(this, BildInfoHelpContext);
    FraBild = new TFraBild;
    // The frame's own size becomes its minimum, so the layout cannot shrink it, and the dialog is
    // fixed to the size the layout then asks for.
    FraBild->setMinimumSize(FraBild->size());
    BtnUebernehmen = new QPushButton(QStringLiteral("&Übernehmen"));
    BtnUebernehmen->setDefault(true);
    BtnVerwerfen = new QPushButton(QStringLiteral("&Verwerfen"));
    BtnHilfe = new QPushButton(QStringLiteral("&Hilfe"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnUebernehmen);
    knoepfe->addWidget(BtnVerwerfen);
    knoepfe->addWidget(BtnHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FraBild);
    layout->addLayout(knoepfe);
    setFixedSize(sizeHint());
    // Only mrYes counts as acceptance in Execute; discarding closes with mrNo.
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(BtnHilfe, &QPushButton::clicked, this, [] { HelpContext(BildInfoHelpContext); });
}

TDlgBildInfo::~TDlgBildInfo() = default;

TDlgBildInfo& TDlgBildInfo::Instance()
{
    if (!Kept())
        Kept() = std::make_unique<TDlgBildInfo>();
    return *Kept();
}

void TDlgBildInfo::FreeInstance() { Kept().reset(); }

bool TDlgBildInfo::Execute(bool InCache, std::unique_ptr<TBildInfos>& BildInfos)
{
    TDlgBildInfo& dialog = Instance();
    const bool ohneBild = !BildInfos || BildInfos->Empty();
    // Without information, or with empty information, the work starts on a new empty set;
    // otherwise on a clone, so the caller's data stays untouched until accepted.
    std::unique_ptr<TBildInfos> arbeit = ohneBild ? std::make_unique<TBildInfos>() : BildInfos->Clone();
    if (ohneBild)
        TDlgBildQuelle::Execute(*arbeit, InCache, false);
    dialog.FraBild->SetInfos(arbeit.get(), InCache);
    const bool angenommen = dialog.ShowModal() == mrYes;
    // The frame lets go of the working copy before it is destroyed at the end of the call.
    dialog.FraBild->SetInfos(nullptr, InCache);
    if (angenommen) {
        // An existing object takes the values in place; a null pointer takes ownership of the
        // working copy.
        if (BildInfos)
            BildInfos->Assign(*arbeit);
        else
            BildInfos = std::move(arbeit);
    }
    return angenommen;
}
