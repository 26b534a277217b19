/*
 * Keeps the single installed picture maker in a function-local static, created on first use, and
 * builds every fill picture through it.
 */
#include "decoration/fill_picture.h"

#include "platform/vcl/exceptions.h"

namespace {

TFillPictureMaker& Maker()
{
    static TFillPictureMaker maker;
    return maker;
}

}  // namespace

void SetFillPictureMaker(TFillPictureMaker Value)
{
    Maker() = std::move(Value);
}

bool HasFillPictureMaker()
{
    return bool(Maker());
}

std::unique_ptr<TFillPicture> NewFillPicture()
{
    if (!Maker())
        throw EInvalidGraphic(QStringLiteral("Bilder sind nicht verfügbar"));
    return Maker()();
}
