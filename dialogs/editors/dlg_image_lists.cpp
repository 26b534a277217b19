/*
 * Hands the list controls one image list per program picture list. DlgImageList creates it on the
 * first request and adds transparent placeholder numbers until the requested count is reached.
 * Drawing a number fetches the real picture from ImageListIcon at that moment. DoneDlgImageLists
 * destroys every list, so any pointer handed out before that call must not be used afterwards.
 */
#include "dialogs/editors/dlg_image_lists.h"

#include "controls/my_img_list.h"

#include <QIcon>
#include <QPainter>

#include <map>
#include <memory>

namespace {

constexpr int32_t BildGroesse = 22;

// Each number is a transparent place holder; drawing asks the program's
// list for the picture, so pictures added to it later show as well.
class TIconImageList : public TCustomImageList {
public:
    explicit TIconImageList(TImageList List) : TCustomImageList(BildGroesse, BildGroesse), FList(List) {}

    // Grow only adds numbers and never removes any. For example, a list holding 5 that is asked
    // for 3 stays at 5, and one holding 3 that is asked for 5 gets two more placeholders.
    void Grow(int32_t Count)
    {
        if (Count <= this->Count())
            return;
        QImage leer(BildGroesse, BildGroesse, QImage::Format_ARGB32);
        leer.fill(Qt::transparent);
        while (this->Count() < Count)
            AddImage(leer);
    }

protected:
    // Each number is drawn from the picture list at the moment of drawing. A null icon draws
    // nothing, and a disabled control paints the icon in its disabled look.
    void DoDraw(QPainter& Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled) override
    {
        const QIcon bild = ImageListIcon(FList, Index);
        if (!bild.isNull())
            bild.paint(&Canvas, QRect(X, Y, BildGroesse, BildGroesse), Qt::AlignCenter,
                       Enabled ? QIcon::Normal : QIcon::Disabled);
    }

private:
    TImageList FList;
};

std::map<TImageList, std::unique_ptr<TIconImageList>>& Listen()
{
    // This is a function-local static, so the map exists from its first use to the end of the run.
    static std::map<TImageList, std::unique_ptr<TIconImageList>> listen;
    return listen;
}

}  // namespace

TCustomImageList* DlgImageList(TImageList List, int32_t Count)
{
    // For a list not seen before, operator[] inserts an empty pointer, which the next line fills.
    std::unique_ptr<TIconImageList>& liste = Listen()[List];
    if (!liste)
        liste = std::make_unique<TIconImageList>(List);
    liste->Grow(Count);
    return liste.get();
}

// Clearing the map destroys every list.
void DoneDlgImageLists() { Listen().clear(); }
