#include "shapes/catalogue/contact_sheet.h"

#include "shapes/ext_polygon.h"
#include "shapes/shape_forms.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// The colour at a point of a form's thumbnail, given in the unit square.
QColor ThumbPixel(const QImage& Sheet, int Form, double X, double Y)
{
    const QPoint origin = ContactSheetThumbOrigin(Form);
    return Sheet.pixelColor(origin.x() + int(X * ContactSheetThumb), origin.y() + int(Y * ContactSheetThumb));
}

TEST(ContactSheet, RegisteredFormsFilledAndPendingOnesAsEmptySquares)
{
    // The club's builder taken out for the sheet, so that it is pending.
    const TClipFormBuilder club = TGPExtPolygon::ClipFormBuilder(esfKarteKreuz1);
    ASSERT_NE(club, nullptr);
    TGPExtPolygon::RegisterClipFormBuilder(esfKarteKreuz1, nullptr);
    const QImage sheet = RenderContactSheet();
    TGPExtPolygon::RegisterClipFormBuilder(esfKarteKreuz1, club);
    ASSERT_FALSE(sheet.isNull());
    // The diamond is filled at its centre and empty in its corners.
    EXPECT_NE(ThumbPixel(sheet, esfKarteKaro1, 0.5, 0.5), QColor(Qt::white));
    EXPECT_EQ(ThumbPixel(sheet, esfKarteKaro1, 0.1, 0.1), QColor(Qt::white));
    // The left sickle fills its left edge, not the centre.
    EXPECT_NE(ThumbPixel(sheet, esfSichelLinks, 0.1, 0.5), QColor(Qt::white));
    EXPECT_EQ(ThumbPixel(sheet, esfSichelLinks, 0.6, 0.5), QColor(Qt::white));
    // A composite form cuts its holes: the star in the disc stays empty.
    EXPECT_EQ(ThumbPixel(sheet, esfSternSymbol1, 0.5, 0.5), QColor(Qt::white));
    EXPECT_NE(ThumbPixel(sheet, esfSternSymbol1, 0.5, 0.95), QColor(Qt::white));
    // A basic form is drawn too.
    EXPECT_NE(ThumbPixel(sheet, esfRectangle, 0.5, 0.5), QColor(Qt::white));
    // A form without its builder: a frame round an empty square.
    EXPECT_EQ(ThumbPixel(sheet, esfKarteKreuz1, 0.5, 0.5), QColor(Qt::white));
    EXPECT_NE(ThumbPixel(sheet, esfKarteKreuz1, 0, 0.5), QColor(Qt::white));
    // The last form has its place.
    const QPoint last = ContactSheetThumbOrigin(esfMaxForm - 1);
    EXPECT_LT(last.y() + ContactSheetThumb, sheet.height());

    const QString file = zk::testing::MakeTestDir(QStringLiteral("contact_sheet")) + QStringLiteral("/sheet.png");
    EXPECT_TRUE(sheet.save(file, "PNG"));
    EXPECT_FALSE(QImage(file).isNull());
}

}  // namespace
