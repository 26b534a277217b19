/*
 * Exercises TFraBFOriginal, the frame that edits a picture stage of a TImageInfos chain, using a
 * real picture file in a temporary folder. The fixture saves a 3 × 2 PNG, loads it into the
 * chain's stage and fills the frame with SetValues. Each test then drives the clipboard button,
 * the source tabs or the section buttons, and calls GetValues to write the result back. Together
 * the tests check four things: a clipboard choice only previews through EditBitmap until GetValues
 * stores it as PNG, refilling the frame drops a pending choice, each source page keeps or clears
 * particular stage fields, and section clicks write the stage at once.
 */
#include "dialogs/pictures/fra_bf_original.h"

#include "base/environment.h"
#include "pictures/image_cache.h"
#include "pictures/image_infos.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The first four bytes of the PNG signature, used to tell that stored bytes were encoded as PNG.
const QByteArray PngMagic("\x89PNG", 4);

QImage Filled(int Width, int Height, QRgb Color)
{
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Color);
    return image;
}

// QClipboard takes ownership of the mime data, so the pointer is released rather than deleted
// here.
void ClipboardImage(const QImage& Image)
{
    auto data = std::make_unique<QMimeData>();
    data->setImageData(Image);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

// Puts local file URLs on the clipboard in the given order; one test relies on that order by
// putting a non-picture file first.
void ClipboardFiles(const QStringList& Files)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& file : Files)
        urls << QUrl::fromLocalFile(file);
    data->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

// A chain holding a 3 × 2 picture named "alt.png" in "/bilder/", as the
// dialog's clone; the frame filled from it.
class FraBFOriginalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        QString alt = Dir.filePath(QStringLiteral("alt.png"));
        // The 3 × 2 size is what the later width checks use to tell the stored picture apart from
        // pasted ones.
        ASSERT_TRUE(Filled(3, 2, 0xFF00FF00).save(alt));
        Chain.OriginalBild().LoadFromFile(alt, true);
        Chain.OriginalBild().SetPfad(QStringLiteral("/bilder/"));
        Chain.OriginalBild().SetSDFeld(QStringLiteral("Foto"));
        Chain.OriginalBild().SetSDVerz(QStringLiteral("/serie/"));
        // Counted so the tests can see when the frame reports a new preview picture.
        Frame.OnImageChanged = [this] { ++ImageChanged; };
        Frame.SetValues(&Stage(), true);
    }

    TBF_OriginalBild& Stage() { return Chain.OriginalBild(); }
    // Empty when the stage holds no picture, so byte comparisons still work after a source page
    // has released it.
    QByteArray StoredBytes() { return Stage().MemImage() ? Stage().MemImage()->Bytes() : QByteArray(); }

    QTemporaryDir Dir;
    TImageInfos Chain;
    TFraBFOriginal Frame;
    int ImageChanged = 0;
};

TEST_F(FraBFOriginalTest, FillsFromTheStageWithNothingPending)
{
    EXPECT_EQ(Frame.TxtBQDatei->text(), QStringLiteral("alt.png"));
    EXPECT_EQ(Frame.TxtBQPfad->text(), QStringLiteral("/bilder/"));
    // The folder shows without its trailing slash while the stage keeps it, as the serial print
    // test checks.
    EXPECT_EQ(Frame.TxtBQSerDVerz->text(), QStringLiteral("/serie"));
    EXPECT_TRUE(Frame.RBBildKomplett->isChecked());
    EXPECT_FALSE(Frame.PCBildQuelle->isTabVisible(1));
    EXPECT_EQ(Frame.PCBildQuelle->currentIndex(), 0);
    EXPECT_EQ(ImageChanged, 0);
    // Confirming without a choice keeps the stored picture.
    const QByteArray before = StoredBytes();
    Frame.GetValues(Stage());
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(Stage().Datei(), QStringLiteral("alt.png"));
}

TEST_F(FraBFOriginalTest, PastedBitmapPreviewsAndIsStoredAsPngOnConfirmation)
{
    ClipboardImage(Filled(5, 4, 0xFF204080));
    const QByteArray before = StoredBytes();
    Frame.BtnBQZwAblageClick();
    EXPECT_EQ(ImageChanged, 1);
    ASSERT_NE(Stage().EditBitmap(), nullptr);
    EXPECT_EQ(Stage().EditBitmap()->GetWidth(), 5u);
    EXPECT_EQ(StoredBytes(), before) << "the store changes only on confirmation";
    EXPECT_EQ(Frame.TxtBQDatei->text(), QStringLiteral("(über Zwischenablage)"));
    Frame.GetValues(Stage());
    EXPECT_EQ(Stage().Datei(), QStringLiteral("(über Zwischenablage)"));
    EXPECT_TRUE(Stage().Pfad().isEmpty());
    EXPECT_TRUE(StoredBytes().startsWith(PngMagic));
    EXPECT_EQ(Stage().MemImage()->Width(), 5);
}

TEST_F(FraBFOriginalTest, CopiedFilesGiveTheFirstPictureAndBmpIsStoredAsPng)
{
    const QString text = Dir.filePath(QStringLiteral("notiz.txt"));
    // An empty text file listed before the picture; the click is expected to skip it and take
    // neu.bmp.
    QFile(text).open(QIODevice::WriteOnly);
    const QString bmp = Dir.filePath(QStringLiteral("neu.bmp"));
    ASSERT_TRUE(Filled(7, 3, 0xFFFF0000).save(bmp, "BMP"));
    ClipboardFiles({text, bmp});
    // OldPicturePath is shared state, so clearing it first proves that the click sets it to the
    // picture's folder.
    OldPicturePath.clear();
    Frame.BtnBQZwAblageClick();
    EXPECT_EQ(Frame.TxtBQDatei->text(), QStringLiteral("neu.bmp"));
    EXPECT_EQ(OldPicturePath, Dir.path() + QLatin1Char('/'));
    Frame.GetValues(Stage());
    EXPECT_EQ(Stage().Datei(), QStringLiteral("neu.bmp"));
    EXPECT_EQ(Stage().Pfad(), Dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(StoredBytes().startsWith(PngMagic));
    EXPECT_EQ(Stage().MemImage()->Width(), 7);
}

TEST_F(FraBFOriginalTest, APendingFileIsDroppedWhenTheFrameIsFilledAgain)
{
    const QString neu = Dir.filePath(QStringLiteral("neu.png"));
    ASSERT_TRUE(Filled(9, 9, 0xFF0000FF).save(neu));
    ClipboardFiles({neu});
    Frame.BtnBQZwAblageClick();
    const QByteArray before = StoredBytes();
    // Refilling from the same stage discards the pending file, yet the folder remembered by the
    // click stays set.
    Frame.SetValues(&Stage(), true);
    Frame.GetValues(Stage());
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(OldPicturePath, Dir.path() + QLatin1Char('/'));
}

TEST_F(FraBFOriginalTest, SerialPrintSourceReleasesThePictureAndKeepsFolderAndField)
{
    TMemoryImage* image = Stage().MemImage();
    ASSERT_NE(image, nullptr);
    // An extra reference keeps the image alive so its count can still be read after the stage lets
    // go. The stage's own release should bring the count back to refs, and the final Release
    // returns the extra reference.
    const int32_t refs = image->RefCount();
    TMemoryImage::AddRef(image);
    // Page 1 is the serial print source; setCurrentIndex switches to it even though SetValues hid
    // its tab.
    Frame.PCBildQuelle->setCurrentIndex(1);
    EXPECT_EQ(Stage().BildQuelle(), bqSerDru);
    EXPECT_EQ(ImageChanged, 1);
    Frame.GetValues(Stage());
    EXPECT_EQ(Stage().MemImage(), nullptr);
    EXPECT_EQ(image->RefCount(), refs);
    EXPECT_TRUE(Stage().Datei().isEmpty());
    EXPECT_TRUE(Stage().Pfad().isEmpty());
    EXPECT_EQ(Stage().SDVerz(), QStringLiteral("/serie/"));
    EXPECT_EQ(Stage().SDFeld(), QStringLiteral("Foto"));
    TMemoryImage::Release(image);
}

TEST_F(FraBFOriginalTest, GalleryPageWithoutChoiceShowsNoPictureAndBackShowsTheStored)
{
    // Page 2 is the gallery; with nothing chosen there the stage has no edit bitmap until page 0
    // brings back the stored 3 × 2 picture.
    Frame.PCBildQuelle->setCurrentIndex(2);
    EXPECT_EQ(Stage().BildQuelle(), bqRFX);
    EXPECT_EQ(Stage().EditBitmap(), nullptr);
    Frame.PCBildQuelle->setCurrentIndex(0);
    ASSERT_NE(Stage().EditBitmap(), nullptr);
    EXPECT_EQ(Stage().EditBitmap()->GetWidth(), 3u);
    EXPECT_FALSE(Frame.BtnRFXDatei->isEnabled()) << "no gallery choice is set";
}

TEST_F(FraBFOriginalTest, SectionChoiceWritesTheStageAtOnce)
{
    int props = 0;
    // Each click should report one property change, giving two in all.
    Frame.OnPropsChanged = [&props] { ++props; };
    Frame.RBBildAusschnitt->click();
    EXPECT_FALSE(Stage().Komplett());
    Frame.RBBildKomplett->click();
    EXPECT_TRUE(Stage().Komplett());
    EXPECT_EQ(props, 2);
}

}  // namespace
