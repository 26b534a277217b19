/*
 * Keeps a table of makers indexed by filter kind, through which effects are created with their
 * defaults or read from a chain record. Registration fills the table; lookup hands out a maker
 * only for an effect kind that can create or read. The file also gives the base filter its default
 * behaviour: it reads nothing, writes true and the kind, and returns the source unchanged. One
 * alphabetical table feeds both the Qt popup menu of effects and the caption lookup. A placeholder
 * bitmap is drawn for a missing picture.
 */
#include "pictures/bild_filter.h"

#include "base/filer.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>

namespace {

// A function-local static exists from its first use, whatever order the other files' static
// objects are set up in. It holds one slot per TBildFilterTyp, including the two stages, which
// EffektMaker never hands out.
std::array<TEffektMaker, BildFilterTypCount>& Makers()
{
    static std::array<TEffektMaker, BildFilterTypCount> makers;
    return makers;
}

struct TMenuEntry {
    const char* Caption;
    TBildFilterTyp Typ;
};

// The effects as the menu lists them, alphabetically by their German names.
constexpr TMenuEntry MenuEntries[] = {
    {"Abschwächen", bft_Soften},
    {"Abstrakte Farben", bft_AbstractColors},
    {"Bewegung", bft_Motion},
    {"Buntglas Mosaik", bft_StainedGlass},
    {"Cartoon-artig", bft_Cartoon},
    {"Deckungsgrad", bft_Deckungsgrad},
    {"Dilatation (Ausdehnung) und Erosion", bft_DilateAndErode},
    {"Dreiecks-Kräuselung", bft_RippleTri},
    {"Farbe ersetzen", bft_ColorSubstitution},
    {"Farben / Graustufen", bft_Farben},
    {"Farbige Alterung (Sepia)", bft_SepiaColor},
    {"Farbiges Rauschen", bft_NoiseColor},
    {"Farbenmittelwert", bft_ColorAverage},
    {"Farbkanäle tauschen / verschieben", bft_SwapColors},
    {"Farbverfälschung", bft_Posterize},
    {"Gaußsche Unschärfe", bft_GaussianBlur},
    {"Graues Rauschen", bft_NoiseMono},
    {"Helligkeit / Kontrast", bft_Helligkeit},
    {"Hochpass-Filter", bft_HighPass},
    {"Kanten hervorheben", bft_EdgeDetection},
    {"Monochrome Alterung (Sepia)", bft_SepiaMono},
    {"Mosaik", bft_Mosaik},
    {"Negativ (invertieren)", bft_Inverse},
    {"Ölgemälde", bft_OilPainting},
    {"Relief", bft_Emboss},
    {"Sägezahn-Kräuselung", bft_RippleTooth},
    {"Schärfen", bft_Sharpen},
    {"Solarisation", bft_Solarise},
    {"Solarisation (je Farbkanal)", bft_Solarise3},
    {"Transparenz", bft_Transparenz},
    {"Unscharfe Weichzeichnung", bft_FuzzyBlur},
    {"Verschmiert", bft_Triangle},
    {"Verwackelt", bft_SplitBlur},
    {"Verwischt", bft_Blur},
    {"Verzeichnung", bft_Distortion},
    {"Zufällige Kräuselung", bft_RippleRandom},
    {"Zweifarbig", bft_Bitonal},
};

}  // namespace

void TBildFilterBasis::Read(TReader& /*Reader*/, int32_t /*FileVers*/) {}

void TBildFilterBasis::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FFilterTyp));
}

std::unique_ptr<TGPBitmap> TBildFilterBasis::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return Source;
}

void TBildFilterBasis::Assign(const TBildFilterBasis& Source)
{
    FFilterTyp = Source.FFilterTyp;
}

void RegisterEffektMaker(TBildFilterTyp Typ, TEffektMaker Maker)
{
    // An empty maker clears the slot, so a later lookup gives null.
    Makers()[Typ] = std::move(Maker);
}

// Gives null for the stages and for values outside the effect range. It also gives null for a slot
// with neither Create nor CreateRead; a CreateStaerke alone does not count.
const TEffektMaker* EffektMaker(int32_t Typ)
{
    if (!IsEffektTyp(Typ))
        return nullptr;
    const TEffektMaker& maker = Makers()[size_t(Typ)];
    return maker.Create || maker.CreateRead ? &maker : nullptr;
}

std::unique_ptr<TBildFilterBasis> CreateEffekt(int32_t Typ, TImageInfos* Parent)
{
    const TEffektMaker* maker = EffektMaker(Typ);
    // Null both without a maker and for a maker that can only read.
    return maker && maker->Create ? maker->Create(Parent) : nullptr;
}

// Raises an error instead of returning null, because the parameters that follow in the stream
// could not be skipped.
std::unique_ptr<TBildFilterBasis> ReadEffekt(int32_t Typ, TImageInfos* Parent, TReader& Reader, int32_t FileVers)
{
    const TEffektMaker* maker = EffektMaker(Typ);
    if (!maker || !maker->CreateRead)
        RaiseReadError();
    return maker->CreateRead(Parent, Reader, FileVers);
}

// Each action carries the kind as an int in its data, so a handler can get the kind back from
// action->data(). The lambda holds its own copy of ClickProc. The connection uses action as its
// context, so it ends when the action is destroyed.
void CreatePopupMenu(QMenu& Items, const std::function<void(QAction*)>& ClickProc)
{
    for (const TMenuEntry& entry : MenuEntries) {
        QAction* action = Items.addAction(QString::fromUtf8(entry.Caption));
        action->setData(int(entry.Typ));
        if (ClickProc)
            QObject::connect(action, &QAction::triggered, action, [action, ClickProc] { ClickProc(action); });
    }
}

// Searches the menu table in order. The two stages have no entry, so they give an empty string.
QString EffektCaption(int32_t Typ)
{
    for (const TMenuEntry& entry : MenuEntries)
        if (entry.Typ == Typ)
            return QString::fromUtf8(entry.Caption);
    return QString();
}

// Width and height are raised to at least 1, so an empty Rect still gives a bitmap. The frame and
// cross are drawn 4 pixels inside each edge.
std::unique_ptr<TGPBitmap> MissingPictureBitmap(const TGPRect& Rect, bool PixelUnits, bool Preview)
{
    const int32_t width = std::max(Rect.Width, 1);
    const int32_t height = std::max(Rect.Height, 1);
    auto bitmap = std::make_unique<TGPBitmap>(width, height, PixelFormat32bppARGB);
    TGPGraphics graphics(bitmap.get());
    const TGPRectF area(4.0f, 4.0f, float(width - 8), float(height - 8));
    const TGPPen pen(0xFF808080, 3.0f);
    graphics.DrawLine(&pen, area.X, area.Y, area.X + area.Width, area.Y + area.Height);
    graphics.DrawLine(&pen, area.X + area.Width, area.Y, area.X, area.Y + area.Height);
    graphics.DrawRectangle(&pen, area);

    // In pixels the font is a fifth of the shorter inner side, at most 30; otherwise a tenth, at
    // most 12 millimetres. Example: a 208 x 108 rect has inner sides 200 x 100, giving 20 pixels
    // or 10 mm. With an inner side under 5 (or under 10), the size drops to 0 or below and only
    // the crossed frame is returned.
    const int32_t side = std::min(width - 8, height - 8);
    const float size = PixelUnits ? float(std::min(side / 5, 30)) : float(std::min(side / 10, 12));
    if (size <= 0)
        return bitmap;
    const TGPFont font(QStringLiteral("Arial"), size, FontStyleRegular, PixelUnits ? UnitPixel : UnitMillimeter);
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    const TGPSolidBrush brush(Preview ? 0xFF808080 : 0xFFFF0000);
    graphics.DrawString(Preview ? QStringLiteral("?") : QStringLiteral("Hier fehlt Ihr Bild"), -1, &font, area,
                        &format, &brush);
    return bitmap;
}
