/*
 * Builds the source panel's frame: three tab pages for a picture file or clipboard paste, a
 * serial-print folder and a gallery picture, plus whole-or-section radio buttons. SetValues copies
 * the stage's settings in and drops any pending picture. The buttons then gather a new picture as
 * file bytes, a clipboard image or gallery bytes, and UpdateEditBitmap previews it as the stage's
 * edit bitmap. GetValues writes the pending choice into the stage and clears it; SetValues must
 * have set FFilter before any button or radio handler runs, as only the tab handler checks it for
 * null.
 */
#include "dialogs/pictures/fra_bf_original.h"

#include "dialogs/common/dlg_select_directory.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "base/basics_text.h"
#include "base/environment.h"
#include "dialogs/pictures/picture_hooks.h"
#include "drawing/gp_pictures.h"
#include "pictures/bild_stages.h"
#include "pictures/ext_clipboard.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shown as the file name of a pasted picture, whose folder is left empty.
const QString ClipboardName = QStringLiteral("(über Zwischenablage)");

// The source kind of each page, in page order.
constexpr TBildQuelle PageQuelle[] = {bqDatei, bqSerDru, bqRFX};

// Inverse of PageQuelle: serial print is page 1, the gallery page 2 and every other source the
// file page 0.
int PageOf(TBildQuelle Quelle)
{
    return Quelle == bqSerDru ? 1 : Quelle == bqRFX ? 2 : 0;
}

QPushButton* MakeButton(const QString& Caption, const QString& Hint, QWidget* Parent)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setToolTip(Hint);
    return button;
}

// A label and its value in one row of a page.
QLabel* AddRow(QGridLayout* Grid, int Row, const QString& Caption)
{
    // The labels are made without a parent; adding them to the grid gives them the grid's widget
    // as parent.
    Grid->addWidget(new QLabel(Caption), Row, 0);
    auto* value = new QLabel;
    value->setFrameShape(QFrame::StyledPanel);
    Grid->addWidget(value, Row, 1);
    return value;
}

}  // namespace

// Tabs are added in PageQuelle's order, since the current tab index is used to look up the source.
TFraBFOriginal::TFraBFOriginal(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    PCBildQuelle = new QTabWidget(this);
    layout->addWidget(PCBildQuelle);

    // Pages are created without a parent; addTab takes them over.
    TSDatei = new QWidget;
    auto* datei = new QGridLayout(TSDatei);
    TxtBQDatei = AddRow(datei, 0, QStringLiteral("Bilddatei:"));
    TxtBQPfad = AddRow(datei, 1, QStringLiteral("Ordner:"));
    BtnBQDatei = MakeButton(QStringLiteral("Datei ..."), QStringLiteral("Laden einer Bilddatei"), TSDatei);
    BtnBQZwAblage =
        MakeButton(QStringLiteral("Einfügen"), QStringLiteral("Bild aus Zwischenablage einfügen"), TSDatei);
    datei->addWidget(BtnBQDatei, 0, 2);
    datei->addWidget(BtnBQZwAblage, 1, 2);
    PCBildQuelle->addTab(TSDatei, QStringLiteral("Datei"));

    TSSerDruck = new QWidget;
    auto* serDruck = new QGridLayout(TSSerDruck);
    TxtBQSerDVerz = AddRow(serDruck, 0, QStringLiteral("Ordner:"));
    serDruck->addWidget(new QLabel(QStringLiteral("Aus Feld:")), 1, 0);
    CBBQSerDFeld = new QComboBox(TSSerDruck);
    serDruck->addWidget(CBBQSerDFeld, 1, 1);
    BtnDQSerDVerzeichnis =
        MakeButton(QStringLiteral("Bildordner ..."), QStringLiteral("Bildordner auswählen"), TSSerDruck);
    serDruck->addWidget(BtnDQSerDVerzeichnis, 0, 2);
    PCBildQuelle->addTab(TSSerDruck, QStringLiteral("Seriendruck-Datei"));

    TSRFX = new QWidget;
    auto* rfx = new QGridLayout(TSRFX);
    TxtBQRFXName = AddRow(rfx, 0, QStringLiteral("Bildname:"));
    TxtBQRFXThema = AddRow(rfx, 1, QStringLiteral("Thema:"));
    BtnRFXDatei = MakeButton(QStringLiteral("Auswählen ..."), QString(), TSRFX);
    rfx->addWidget(BtnRFXDatei, 0, 2);
    PCBildQuelle->addTab(TSRFX, QStringLiteral("Lumak's Bilder-Galerie"));
    // The serial-print page is hidden here, and SetValues hides it again on every opening.
    PCBildQuelle->setTabVisible(1, false);

    // Both radio buttons share this parent, so Qt keeps exactly one of them checked.
    RBBildKomplett = new QRadioButton(QStringLiteral("Komplettes Bild"), this);
    RBBildAusschnitt = new QRadioButton(QStringLiteral("Nur markierten Bereich"), this);
    RBBildKomplett->setChecked(true);
    layout->addWidget(RBBildKomplett);
    layout->addWidget(RBBildAusschnitt);

    connect(BtnBQDatei, &QPushButton::clicked, this, [this] { BtnBQDateiClick(); });
    connect(BtnBQZwAblage, &QPushButton::clicked, this, [this] { BtnBQZwAblageClick(); });
    connect(BtnDQSerDVerzeichnis, &QPushButton::clicked, this, [this] { BtnDQSerDVerzeichnisClick(); });
    connect(BtnRFXDatei, &QPushButton::clicked, this, [this] { BtnRFXDateiClick(); });
    // currentChanged also fires on setCurrentIndex, which PCBildQuelleChange ignores while FUpdate
    // is set.
    connect(PCBildQuelle, &QTabWidget::currentChanged, this, [this] { PCBildQuelleChange(); });
    // clicked fires only on user action, so setChecked in SetValues does not write Komplett back.
    connect(RBBildKomplett, &QRadioButton::clicked, this, [this] { RBBildKomplettClick(); });
    connect(RBBildAusschnitt, &QRadioButton::clicked, this, [this] { RBBildAusschnittClick(); });
}

TFraBFOriginal::~TFraBFOriginal() = default;

void TFraBFOriginal::SetValues(TBF_OriginalBild* Filter, bool InCache)
{
    FUpdate = true;
    // Clears FUpdate on every way out of SetValues, including an exception.
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{FUpdate};
    FInCache = InCache;
    FFilter = Filter;
    // For a gallery source the stage's Pfad and Datei hold the theme and picture name, otherwise
    // the folder and file name; the labels of the other page are cleared.
    if (Filter->BildQuelle() == bqRFX) {
        FThema = Filter->Pfad();
        FBildName = Filter->Datei();
        TxtBQRFXThema->setText(FThema);
        TxtBQRFXName->setText(FBildName);
        TxtBQPfad->clear();
        TxtBQDatei->clear();
    } else {
        FPfad = Filter->Pfad();
        FDatei = Filter->Datei();
        ShowDatei();
        TxtBQRFXThema->clear();
        TxtBQRFXName->clear();
    }
    FSDFeld = Filter->SDFeld();
    FSDVerz = Filter->SDVerz();
    TxtBQSerDVerz->setText(RemoveTrailingDelimiter(FSDVerz, QLatin1Char('/')));
    // The browse folder is taken from the stage only when empty, so a folder chosen in an earlier
    // opening stays.
    if (FAktVerz.isEmpty())
        FAktVerz = Filter->AktVerz();
    (Filter->Komplett() ? RBBildKomplett : RBBildAusschnitt)->setChecked(true);
    PCBildQuelle->setTabVisible(1, false);
    // The gallery button is usable only when the picture hooks provide a chooser.
    BtnRFXDatei->setEnabled(bool(PictureHooks().GalerieBildWaehlen));
    // Runs while FUpdate is set, so the stage's source is not written back and no preview is made.
    PCBildQuelle->setCurrentIndex(PageOf(Filter->BildQuelle()));
    // Drops any pending picture of an earlier opening, so GetValues commits nothing left over from
    // it.
    FImgStream.Clear();
    FRFXStream.Clear();
    FClpbrdImage.reset();
}

void TFraBFOriginal::ShowDatei()
{
    TxtBQDatei->setText(FDatei);
    TxtBQPfad->setText(FPfad);
}

void TFraBFOriginal::UpdateEditBitmap()
{
    // The file source prefers a pasted image, then chosen file bytes, then the stage's own
    // picture; the gallery source uses its bytes or no edit bitmap; serial print leaves the edit
    // bitmap unchanged. OnImageChanged is called after each case.
    switch (FFilter->BildQuelle()) {
    case bqDatei:
        if (FClpbrdImage)
            FFilter->SetEditBitmap(std::make_unique<TGPBitmap>(*FClpbrdImage));
        else if (FImgStream.Size() > 0) {
            // Rewound before decoding because the same stream is read again here or in GetValues.
            FImgStream.SetPosition(0);
            FFilter->SetEditBitmap(GPBitmapFromStream(FImgStream));
        } else {
            // The stage's own picture: its copy is made without an edit
            // bitmap in the way.
            FFilter->SetEditBitmap(nullptr);
            FFilter->SetEditBitmap(FFilter->GetOrgBitmap());
        }
        break;
    case bqRFX:
        if (FRFXStream.Size() > 0) {
            FRFXStream.SetPosition(0);
            FFilter->SetEditBitmap(GPBitmapFromStream(FRFXStream));
        } else
            FFilter->SetEditBitmap(nullptr);
        break;
    case bqSerDru:
        break;
    }
    if (OnImageChanged)
        OnImageChanged();
}

void TFraBFOriginal::BtnBQDateiClick()
{
    // A copy, so OldPicturePath itself changes only once a file has been read.
    QString ordner = OldPicturePath;
    if (!TDlgOpenFile::Execute(bfftImage, ordner, PicturePath, QStringLiteral("Bilddatei auswählen ...")))
        return;
    DateiGewaehlt(TDlgOpenFile::Instance().Filename());
}

void TFraBFOriginal::DateiGewaehlt(const QString& Filename)
{
    // Read first: an unreadable file leaves the pending picture as it was.
    TMemoryStream bytes;
    bytes.LoadFromFile(Filename);
    // The clipboard image is dropped because it takes precedence over file bytes in
    // UpdateEditBitmap and GetValues.
    FClpbrdImage.reset();
    FImgStream.Clear();
    FImgStream.Write(bytes.Memory(), bytes.Size());
    const QFileInfo info(Filename);
    FDatei = info.fileName();
    // The folder keeps a trailing '/' and becomes the start folder of the next file dialog.
    FPfad = AddTrailingDelimiter(info.path(), QLatin1Char('/'));
    OldPicturePath = FPfad;
    ShowDatei();
    // Lets the new labels be painted before the picture is decoded.
    QApplication::processEvents();
    UpdateEditBitmap();
}

void TFraBFOriginal::BtnBQZwAblageClick()
{
    int32_t fileCount = 0;
    // A graphic on the clipboard with no files is pasted as an image; otherwise the first picture
    // file listed on the clipboard is loaded as if chosen in the file dialog.
    if (ExtClipboard().HasGraphic(fileCount) && fileCount == 0) {
        // FImgStream is left as it was; the pasted image wins over it until a file is chosen.
        FClpbrdImage = std::make_unique<QImage>(QApplication::clipboard()->image());
        FPfad.clear();
        FDatei = ClipboardName;
        ShowDatei();
        QApplication::processEvents();
        UpdateEditBitmap();
        return;
    }
    TStringList files;
    if (ExtClipboard().GetGraphicFiles(files) && files.Count() > 0)
        DateiGewaehlt(files[0]);
}

void TFraBFOriginal::BtnRFXDateiClick()
{
    // Without the hook, or when it returns false, labels and preview stay as they were.
    if (!PictureHooks().GalerieBildWaehlen || !PictureHooks().GalerieBildWaehlen(FRFXStream, FThema, FBildName))
        return;
    TxtBQRFXName->setText(FBildName);
    TxtBQRFXThema->setText(FThema);
    UpdateEditBitmap();
}

void TFraBFOriginal::BtnDQSerDVerzeichnisClick()
{
    QString verz;
    if (!TDlgSelectDirectory::Execute(QStringLiteral("Bilddateien sind im Verzeichnis ..."), FAktVerz, true, verz))
        return;
    // The chosen folder is also the start folder of the next directory dialog.
    FSDVerz = verz;
    FAktVerz = verz;
    TxtBQSerDVerz->setText(RemoveTrailingDelimiter(verz, QLatin1Char('/')));
    // For the serial-print source this changes no bitmap but still calls OnImageChanged.
    UpdateEditBitmap();
}

void TFraBFOriginal::PCBildQuelleChange()
{
    if (FUpdate || !FFilter)
        return;
    // The page index maps to its source through PageQuelle; the stage's source changes at once,
    // not on confirmation.
    FFilter->SetBildQuelle(PageQuelle[PCBildQuelle->currentIndex()]);
    UpdateEditBitmap();
}

void TFraBFOriginal::RBBildKomplettClick()
{
    // Written to the stage at once, like the source tab, rather than held until GetValues.
    FFilter->SetKomplett(true);
    if (OnPropsChanged)
        OnPropsChanged();
}

void TFraBFOriginal::RBBildAusschnittClick()
{
    FFilter->SetKomplett(false);
    if (OnPropsChanged)
        OnPropsChanged();
}

void TFraBFOriginal::GetValues(TBF_OriginalBild& Filter)
{
    // Uses the stage's current source, which the tab handler has already written.
    switch (Filter.BildQuelle()) {
    case bqDatei:
        Filter.SetPfad(FPfad);
        Filter.SetDatei(FDatei);
        if (FClpbrdImage) {
            // A pasted image is loaded as a bitmap; its recorded file name is ClipboardName with
            // an empty folder.
            TGPBitmap bitmap(*FClpbrdImage);
            Filter.LoadBitmap(bitmap);
        } else if (FImgStream.Size() > 0) {
            // A ".bmp" is kept as PNG, as loading the file into the stage
            // does; other pictures with their own bytes.
            const std::unique_ptr<TGPBitmap> bitmap =
                QFileInfo(FDatei).suffix().toLower() == QStringLiteral("bmp")
                    ? (FImgStream.SetPosition(0), GPBitmapFromStream(FImgStream))
                    : nullptr;
            TMemoryStream png;
            // Falls back to the raw bytes when decoding or saving as PNG fails.
            if (bitmap && bitmap->GetLastStatus() == Ok && SaveGPBitmapAsPng(*bitmap, png) == Ok)
                Filter.SetMemImage(&png, int32_t(bitmap->GetWidth()), int32_t(bitmap->GetHeight()), FInCache);
            else {
                FImgStream.SetPosition(0);
                Filter.SetMemImage(FImgStream, FInCache);
            }
        }
        break;
    case bqRFX:
        Filter.SetPfad(FThema);
        Filter.SetDatei(FBildName);
        // Without gallery bytes only the theme and picture name change.
        if (FRFXStream.Size() > 0) {
            FRFXStream.SetPosition(0);
            Filter.SetMemImage(FRFXStream, FInCache);
        }
        break;
    case bqSerDru:
        Filter.SetPfad(QString());
        Filter.SetDatei(QString());
        // For serial print the stage keeps no path, file name or memory image; only the field and
        // folder written below apply.
        Filter.SetMemImage(nullptr, 0, 0, FInCache);
        break;
    }
    Filter.SetSDFeld(FSDFeld);
    Filter.SetSDVerz(FSDVerz);
    // Pending pictures are cleared after each commit, so a second GetValues stores only the
    // settings and no picture.
    FImgStream.Clear();
    FRFXStream.Clear();
    FClpbrdImage.reset();
}
