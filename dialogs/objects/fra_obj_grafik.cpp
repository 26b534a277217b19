#include "dialogs/objects/fra_obj_grafik.h"

#include "dialogs/open_file/dlg_open_file.h"
#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "objects/feld_grafik.h"
#include "pictures/ext_clipboard.h"

#include <QApplication>
#include <QClipboard>

namespace {

constexpr int32_t GrafikHelpContext = 59;

}  // namespace

TFraObjGrafik::TFraObjGrafik(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, GrafikHelpContext);
    resize(430, 300);
    BtnDatei = AddButton(this, QStringLiteral("Grafik aus Datei laden ..."), QRect(16, 16, 240, 28));
    BtnZwischenablage = AddButton(this, QStringLiteral("Grafik aus Zwischenablage"), QRect(16, 52, 240, 28));
    BtnZwischenablage->setEnabled(false);
    GBAnzeige = new TLumGroupBox(this);
    GBAnzeige->SetCaption(QStringLiteral("Anzeige der Grafik:"));
    GBAnzeige->setGeometry(16, 96, 300, 80);
    RBScale = AddRadio(GBAnzeige, QStringLiteral("Seitenverhältnis beibehalten"), QRect(12, 24, 270, 20));
    RBStretch = AddRadio(GBAnzeige, QStringLiteral("Komplett ausfüllend"), QRect(12, 48, 270, 20));

    BtnDatei->OnClick = [this](TObject*) { BtnDateiClick(); };
    BtnZwischenablage->OnClick = [this](TObject*) {
        if (!FFeld || !ExtClipboard().HasMetafile())
            return;
        FFeld->LoadFromClipboard();
        Changed();
    };
    for (TMyRadioButton* knopf : {RBScale, RBStretch})
        knopf->OnClick = [this, knopf](TObject*) {
            if (FUpdating || !FFeld || !knopf->Checked())
                return;
            FFeld->SetStretch(RBStretch->Checked());
            Changed();
        };
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { BtnZwischenablage->setEnabled(ExtClipboard().HasMetafile()); });
}

TFraObjGrafik::~TFraObjGrafik() = default;

void TFraObjGrafik::SetInfos(TFeldGrafik* Feld)
{
    FFeld = Feld;
    BtnZwischenablage->setEnabled(ExtClipboard().HasMetafile());
    if (!Feld)
        return;
    TLadeSperre sperre(FUpdating);
    (Feld->Stretch() ? RBStretch : RBScale)->SetChecked(true);
}

void TFraObjGrafik::BtnDateiClick()
{
    if (!FFeld)
        return;
    QString ordner = OldGraphicsPath;
    if (!TDlgOpenFile::Execute(bfftGraphic, ordner, GraphicsPath, QStringLiteral("Grafik auswählen ...")))
        return;
    FFeld->LoadFromFile(TDlgOpenFile::Instance().Filename());
    OldGraphicsPath = FFeld->Pfad();
    Changed();
}

void TFraObjGrafik::Changed()
{
    if (OnGrafikChanged)
        OnGrafikChanged(this);
}
