/*
 * Maps each list and index to a named command picture and builds the icons for them. ImageListIcon
 * scans the Pictures table for the first entry with the same list and index, then passes that
 * entry's name to CommandIcon. CommandIcon keeps one icon per name in a static hash for the whole
 * run. Entries that share a name, such as "objekt_bild" in ILMenue22 and ILImages16, therefore
 * share one icon. On a cache miss, MakeIcon looks for the SVG resource and, at each of the four
 * sizes, adds a normal pixmap and a grey, half-transparent disabled pixmap.
 */
#include "dialogs/common/image_lists.h"

#include "controls/std_images.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPixmap>

#include <array>

namespace {

using enum TImageList;

// Which picture each list shows at each number. The numbers are those the
// main window, its panels and the dialogs ask for: the 16-pixel menu
// pictures of the layer bar and the area commands, the 22-pixel pictures of
// the object kinds, dialog pages and panel groups, the 16-pixel kind and
// area pictures of the object overview, its two tabs and the four shadow
// directions.
constexpr std::array Pictures = std::to_array<TImageListPicture>({
    {ILMenue, 22, "ebene_hoch"},
    {ILMenue, 23, "ebene_runter"},
    {ILMenue, 45, "ebene_ganz_oben"},
    {ILMenue, 46, "ebene_ganz_unten"},
    {ILMenue, 142, "druckbar"},
    {ILMenue, 143, "nicht_druckbar"},
    {ILMenue, 144, "sichtbar"},
    {ILMenue, 145, "unsichtbar"},
    {ILMenue, 146, "ebene_umbenennen"},
    {ILMenue, 147, "ebene_duplizieren"},
    {ILMenue, 148, "ebene_neu"},
    {ILMenue, ImgKnicklinie, "knicklinie"},
    {ILMenue, ImgBlattgrenze, "blattgrenze"},
    {ILMenue, 314, "layout_bereich1"},
    {ILMenue, 315, "layout_bereich2"},
    {ILMenue, 329, "nach_bereich1"},
    {ILMenue, 330, "nach_bereich2"},
    {ILMenue, 334, "seitenmitte"},
    {ILMenue, 335, "seitenmitte_buch"},
    {ILMenue, 338, "layout_bereich1_buch"},
    {ILMenue, 339, "layout_bereich2_buch"},
    {ILMenue, 340, "nach_bereich1_buch"},
    {ILMenue, 341, "nach_bereich2_buch"},

    {ILMenue22, 2, "objekt_bild"},
    {ILMenue22, 3, "objekt_clp_ghs"},
    {ILMenue22, 4, "objekt_flaeche"},
    {ILMenue22, 5, "objekt_form"},
    {ILMenue22, 6, "objekt_grafik"},
    {ILMenue22, 7, "objekt_grafiktext"},
    {ILMenue22, 8, "objekt_kalenderbilder"},
    {ILMenue22, 9, "objekt_kalender"},
    {ILMenue22, 10, "objekt_linie"},
    {ILMenue22, 11, "objekt_mengentext"},
    {ILMenue22, 12, "objekt_notiz"},
    {ILMenue22, 13, "objekt_ole"},
    {ILMenue22, 14, "objekt_rahmen"},
    {ILMenue22, 15, "objekt_sammelfeld"},
    {ILMenue22, 16, "objekt_shape"},
    {ILMenue22, 17, "objekt_strichcode"},
    {ILMenue22, 18, "objekt_2d_code"},
    {ILMenue22, 19, "objekt_tabelle"},
    {ILMenue22, 20, "objekt_text"},
    {ILMenue22, 21, "objekt_tuerchen"},
    {ILMenue22, 23, "objekt_wochenkalender"},
    {ILMenue22, 82, "objekt_gruppe"},
    {ILMenue22, 83, "tagesbilder"},
    {ILMenue22, 170, "punkt_hinzufuegen"},
    {ILMenue22, 171, "punkt_loeschen"},
    {ILMenue22, 265, "bildausrichtung"},
    {ILMenue22, 266, "einrastpunkt"},
    {ILMenue22, 267, "lage_groesse"},
    {ILMenue22, 269, "rahmen_fuellung"},
    {ILMenue22, 270, "schrift"},
    {ILMenue22, 271, "schrifteffekte"},
    {ILMenue22, 272, "tanzende_zeichen"},
    {ILMenue22, 273, "textformatierung"},
    {ILMenue22, 274, "schatten"},
    {ILMenue22, 280, "gitterlinien"},
    {ILMenue22, 295, "objekt_variabler_text"},
    {ILMenue22, 309, "tagesfeld"},
    {ILMenue22, 311, "feiertage"},
    {ILMenue22, 320, "ressourcen"},
    {ILMenue22, 324, "einsatztermine"},
    {ILMenue22, 326, "ferien"},
    {ILMenue22, 342, "tagesdatum"},
    {ILMenue22, 350, "linien_tagesfeld"},
    {ILMenue22, 351, "linien_tagesfeld_woche"},
    {ILMenue22, 352, "uhrzeiten"},
    {ILMenue22, 353, "monatsnamen"},
    {ILMenue22, 354, "wochentage"},
    {ILMenue22, 355, "kalenderwochen"},
    {ILMenue22, 356, "spaltenkoepfe"},
    {ILMenue22, 357, "zeilenkoepfe"},
    {ILMenue22, 358, "notizen"},
    {ILMenue22, 359, "leere_zellen"},
    {ILMenue22, 360, "planer_spalten"},
    {ILMenue22, 361, "planer_zeilen"},
    {ILMenue22, 386, "sondertage"},
    {ILMenue22, 388, "objekt_nw_tabelle"},
    {ILMenue22, 389, "objekt_nw_toennchen"},
    {ILMenue22, 399, "text_eigenschaften"},
    {ILMenue22, 400, "bild_vignette"},
    {ILMenue22, 420, "objekt_passepartout"},
    {ILMenue22, 421, "pp_aussen"},
    {ILMenue22, 422, "pp_innen"},
    {ILMenue22, 423, "pp_rand"},
    {ILMenue22, 424, "pp_fuellung"},

    {ILTabImages22, 0, "objektuebersicht"},
    {ILTabImages22, 1, "ebenen"},

    // A selected object's node shows picture 0, any other the picture of
    // its area: normal and book calendar side by side.
    {ILImages16, 0, "ausgewaehlt"},
    {ILImages16, 1, "objekt_bild"},
    {ILImages16, 2, "objekt_clp_ghs"},
    {ILImages16, 3, "objekt_flaeche"},
    {ILImages16, 4, "objekt_form"},
    {ILImages16, 5, "objekt_grafik"},
    {ILImages16, 6, "objekt_grafiktext"},
    {ILImages16, 7, "objekt_kalenderbilder"},
    {ILImages16, 8, "objekt_kalender"},
    {ILImages16, 9, "objekt_linie"},
    {ILImages16, 10, "objekt_mengentext"},
    {ILImages16, 11, "objekt_notiz"},
    {ILImages16, 12, "objekt_ole"},
    {ILImages16, 13, "objekt_rahmen"},
    {ILImages16, 14, "objekt_sammelfeld"},
    {ILImages16, 15, "objekt_shape"},
    {ILImages16, 16, "objekt_strichcode"},
    {ILImages16, 17, "objekt_2d_code"},
    {ILImages16, 18, "objekt_tabelle"},
    {ILImages16, 19, "objekt_text"},
    {ILImages16, 20, "objekt_tuerchen"},
    {ILImages16, 22, "objekt_wochenkalender"},
    {ILImages16, 23, "objekt_gruppe"},
    {ILImages16, 36, "objekt_variabler_text"},
    {ILImages16, 37, "kalenderseite_bereich1"},
    {ILImages16, 38, "kalenderseite_bereich1_buch"},
    {ILImages16, 39, "kalenderseite_bereich2"},
    {ILImages16, 40, "kalenderseite_bereich2_buch"},
    {ILImages16, 41, "titelseite_bereich1"},
    {ILImages16, 42, "titelseite_bereich1_buch"},
    {ILImages16, 43, "titelseite_bereich2"},
    {ILImages16, 44, "titelseite_bereich2_buch"},
    {ILImages16, 45, "sonderseite_bereich1"},
    {ILImages16, 46, "sonderseite_bereich1_buch"},
    {ILImages16, 47, "sonderseite_bereich2"},
    {ILImages16, 48, "sonderseite_bereich2_buch"},
    {ILImages16, 52, "objekt_nw_tabelle"},
    {ILImages16, 53, "objekt_nw_toennchen"},
    {ILImages16, 54, "objekt_passepartout"},

    {ILSchatten22, 0, "schatten_unten_links"},
    {ILSchatten22, 1, "schatten_oben_rechts"},
    {ILSchatten22, 2, "schatten_oben_links"},
    {ILSchatten22, 3, "schatten_unten_rechts"},
});

// Each picture is drawn at the two list sizes and twice as large for
// screens that scale by two.
constexpr std::array PictureSizes = {16, 22, 32, 44};

// Turns a picture name into its resource path, so "schatten" gives
// ":/app/command_pictures/schatten.svg". The name is read as Latin-1, so names are expected to
// stay plain ASCII as in the table.
QString PictureResource(const char* Picture)
{
    return QStringLiteral(":/app/command_pictures/%1.svg").arg(QLatin1String(Picture));
}

// The disabled form: the picture's brightness, lightened, at half its
// opacity.
QImage DisabledForm(const QImage& Picture)
{
    // Converting to 32-bit ARGB lets each scan line be walked as QRgb values. Writing through
    // scanLine detaches the image, so the caller's picture is left unchanged.
    QImage grau = Picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            // Maps grey 0..255 onto 96..255. Black gives 96 and white gives 96 + 255*5/8 = 96 +
            // 159 = 255, so the value never leaves the byte range and dark lines turn mid grey.
            const int hell = 96 + qGray(zeile[x]) * 5 / 8;
            // Opacity is halved with integer division: 255 gives 127 and 1 gives 0, so almost
            // transparent edges vanish.
            zeile[x] = qRgba(hell, hell, hell, qAlpha(zeile[x]) / 2);
        }
    }
    return grau;
}

QIcon MakeIcon(const char* Picture)
{
    const QString resource = PictureResource(Picture);
    // A name with no resource returns a null icon at once, without rendering anything.
    if (!QFile::exists(resource))
        return QIcon();
    QIcon icon;
    // Both forms go in at every size, so QIcon can choose the nearest pixmap for the normal and
    // the disabled state at 16 and 22 pixels and at their doubled sizes.
    for (const int size : PictureSizes) {
        const QImage bild = RenderPicture(resource, size);
        icon.addPixmap(QPixmap::fromImage(bild), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(DisabledForm(bild)), QIcon::Disabled);
    }
    return icon;
}

}  // namespace

// Hands out the constant table without copying it. The span stays valid for the whole run because
// the table lives at namespace scope.
std::span<const TImageListPicture> ImageListPictures() { return Pictures; }

QIcon CommandIcon(const char* Picture)
{
    // Filled on the first request for each name and never cleared. A missing resource is stored as
    // a null icon too, so its file is not looked for again.
    static QHash<QString, QIcon> icons;
    const QString name = QLatin1String(Picture);
    auto it = icons.find(name);
    // Insert returns an iterator to the new entry, so both paths end by returning the cached icon.
    if (it == icons.end())
        it = icons.insert(name, MakeIcon(Picture));
    return *it;
}

// Linear search over the whole table; the first entry whose list and index both match wins. A
// number with no entry gives a null icon and leaves the cache untouched.
QIcon ImageListIcon(TImageList List, int32_t Index)
{
    for (const TImageListPicture& eintrag : Pictures)
        if (eintrag.List == List && eintrag.Index == Index)
            return CommandIcon(eintrag.Picture);
    return QIcon();
}
