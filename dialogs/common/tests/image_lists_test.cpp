#include "dialogs/common/image_lists.h"

#include "document/feld_types.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <set>
#include <string>
#include <utility>

namespace {

// How many pixels of the picture are drawn (not transparent).
int Drawn(const QImage& Picture)
{
    int n = 0;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            n += qAlpha(Picture.pixel(x, y)) > 0;
    return n;
}

QImage At(const QIcon& Icon, int Size, QIcon::Mode Mode = QIcon::Normal)
{
    return Icon.pixmap(QSize(Size, Size), 1.0, Mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

std::string Name(const TImageListPicture& Eintrag)
{
    return "list " + std::to_string(int(Eintrag.List)) + ", index " + std::to_string(Eintrag.Index) + " (" +
           Eintrag.Picture + ")";
}

}  // namespace

// Every number of every list shows its own drawn picture at both list sizes,
// and its disabled form is grey and fainter: a number the table names but no
// picture answers fails here instead of showing blank.
TEST(ImageListsTest, EveryNumberedPictureIsDrawnAtBothSizesWithItsDisabledForm)
{
    std::set<std::pair<TImageList, int32_t>> gesehen;
    ASSERT_FALSE(ImageListPictures().empty());
    for (const TImageListPicture& eintrag : ImageListPictures()) {
        EXPECT_TRUE(gesehen.insert({eintrag.List, eintrag.Index}).second) << "twice: " << Name(eintrag);
        const QIcon icon = ImageListIcon(eintrag.List, eintrag.Index);
        ASSERT_FALSE(icon.isNull()) << Name(eintrag);
        for (const int size : {16, 22}) {
            const QImage normal = At(icon, size);
            ASSERT_EQ(normal.size(), QSize(size, size)) << Name(eintrag);
            EXPECT_GT(Drawn(normal), size * size / 8) << Name(eintrag) << " at " << size;
            const QImage grau = At(icon, size, QIcon::Disabled);
            ASSERT_EQ(grau.size(), normal.size()) << Name(eintrag);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb p = grau.pixel(x, y);
                    ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << Name(eintrag);
                    ASSERT_LE(qAlpha(p), qAlpha(normal.pixel(x, y)) / 2 + 1) << Name(eintrag);
                }
        }
    }
}

// The kind pictures the objects ask for (overview tree, layer list, panel
// caption) are all in the lists.
TEST(ImageListsTest, EveryObjectKindFindsItsPicturesInBothKindLists)
{
    for (int kind = ftGruppe; kind < FeldTypeCount; ++kind) {
        const auto typ = TFeldType(kind);
        const std::string name = FeldTypeName(typ).toStdString();
        EXPECT_FALSE(ImageListIcon(TImageList::ILImages16, FeldTypeImg16(typ)).isNull()) << name;
        EXPECT_FALSE(ImageListIcon(TImageList::ILMenue22, FeldTypeImg22(typ)).isNull()) << name;
    }
}

// A number no list holds, or a list without numbered pictures, answers a
// null icon; a command picture is found by its name.
TEST(ImageListsTest, UnknownNumbersAndNamesGiveNoPicture)
{
    EXPECT_TRUE(ImageListIcon(TImageList::ILMenue22, -1).isNull());
    EXPECT_TRUE(ImageListIcon(TImageList::ILSchatten22, 4).isNull());
    EXPECT_TRUE(ImageListIcon(TImageList::ILButtons, 0).isNull());
    EXPECT_TRUE(CommandIcon("kein_bild").isNull());
    EXPECT_FALSE(CommandIcon("datei_oeffnen").isNull());
}
