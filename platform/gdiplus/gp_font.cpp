/*
 * Maps requested family names to installed Qt families: an exact match first, then fontconfig's
 * strong aliases, then a small substitute table. It also reports which bold and italic faces a
 * family has, and reads Windows-style design metrics from the OpenType tables. Name, style and
 * metric answers share one process-wide, mutex-guarded cache, which ForgetResolvedNames empties
 * whenever a private collection adds or removes fonts. FontGeneration counts those events together
 * with the application's fontDatabaseChanged signal. Families hold a resolved name and a status,
 * fonts copy a family and turn their em size into pixels by unit and dpi, and collections list the
 * family names they expose.
 */
#include "platform/gdiplus/gp_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QtEndian>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace {

// Windows faces whose substitutes fontconfig's configuration does not name.
struct TFaceSubstitute {
    const char* Face;
    const char* Substitute;
};
constexpr TFaceSubstitute kFaceSubstitutes[] = {
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
};

// Matching ignores case, but the database's own spelling is returned; an empty string means no
// match. Each call scans every family.
QString InstalledFamily(const QString& name)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return {};
}

// The strongly bound (metric-compatible) aliases fontconfig gives a name,
// in its order of preference. Weak bindings are the generic fallbacks that
// every unknown name also gets, so they do not count.
QStringList StrongAliases(const QString& name)
{
    QStringList result;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return result;
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcValue value;
        FcValueBinding binding;
        for (int i = 1; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
            if (value.type == FcTypeString && binding != FcValueBindingWeak)
                result << QString::fromUtf8(reinterpret_cast<const char*>(value.u.s));
        }
    }
    // The pattern is destroyed whether or not the substitution succeeded.
    FcPatternDestroy(pattern);
    return result;
}

// Bytes beyond the table read as 0, so a short table yields zeros instead of a read past its end.
quint16 Be16(const QByteArray& table, int offset)
{
    if (offset + 2 > table.size())
        return 0;
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// A reference size large enough that Qt's metrics carry no rounding.
constexpr qreal kDesignPixelSize = 2048;

}  // namespace

// Pixels per unit: a point is 1/72 inch, a document unit 1/300 inch. World, display and pixel
// units give 1. For example, 12 points at 96 dpi is 12 × 96 / 72 = 16 pixels.
float GPUnitToPixels(Unit unit, float dpi)
{
    switch (unit) {
    case UnitPoint: return dpi / 72.0f;
    case UnitInch: return dpi;
    case UnitDocument: return dpi / 300.0f;
    case UnitMillimeter: return dpi / 25.4f;
    case UnitWorld:
    case UnitDisplay:
    case UnitPixel: break;
    }
    return 1.0f;
}

// --- TGPFontFamily ---

TGPFontFamily::TGPFontFamily() = default;

// With a collection, only that collection's families match, case ignored, and its spelling is
// kept. When nothing matches, the constructor returns without setting FName or FStatus. Without a
// collection, the name goes through ResolveFamilyName, and an empty result means
// FontFamilyNotFound.
TGPFontFamily::TGPFontFamily(const QString& name, const TGPFontCollection* fontCollection)
{
    if (fontCollection) {
        for (const QString& f : fontCollection->Families())
            if (f.compare(name, Qt::CaseInsensitive) == 0) {
                FName = f;
                FStatus = Ok;
                return;
            }
        return;
    }
    FName = ResolveFamilyName(name);
    FStatus = FName.isEmpty() ? FontFamilyNotFound : Ok;
}

namespace {

// The answers of ResolveFamilyName, IsStyleAvailable and DesignMetrics:
// asking fontconfig, the font database and the font files costs far more
// than drawing the text set in the font, and every font made anew asks
// again. Emptied whenever the program adds or removes fonts.
struct TResolvedNames {
    QMutex Lock;
    // Trimmed requested names mapped to resolved families. An empty value records a failed lookup,
    // so a failure is cached too.
    QHash<QString, QString> Names;
    // Whether a family has a face of the bold and italic bits (0 .. 3).
    QHash<QString, std::array<int8_t, 4>> Styles;
    // The design metrics of a family's four faces.
    QHash<QString, std::array<std::optional<TGPFontDesignMetrics>, 4>> Metrics;
};

// Raised by ForgetResolvedNames and by the database-changed signal, so a changed value tells
// callers that fonts changed.
std::atomic<int> FontChanges{0};

TResolvedNames& ResolvedNames()
{
    static TResolvedNames names;
    return names;
}

QString ResolveUncached(const QString& trimmed)
{
    // Once a name appears in the substitute table, that substitute's lookup ends the search, even
    // when it is not installed.
    QString found = InstalledFamily(trimmed);
    if (!found.isEmpty())
        return found;
    for (const QString& alias : StrongAliases(trimmed)) {
        found = InstalledFamily(alias);
        if (!found.isEmpty())
            return found;
    }
    for (const auto& s : kFaceSubstitutes)
        if (trimmed.compare(QLatin1String(s.Face), Qt::CaseInsensitive) == 0)
            return InstalledFamily(QLatin1String(s.Substitute));
    return {};
}

}  // namespace

QString TGPFontFamily::ResolveFamilyName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    TResolvedNames& cache = ResolvedNames();
    {
        // The lookup happens under the lock, but resolution runs outside it so slow fontconfig
        // work does not block other threads. Two threads may resolve the same name at once, and
        // both then insert the same answer.
        const QMutexLocker lock(&cache.Lock);
        const auto it = cache.Names.constFind(trimmed);
        if (it != cache.Names.constEnd())
            return *it;
    }
    const QString found = ResolveUncached(trimmed);
    const QMutexLocker lock(&cache.Lock);
    cache.Names.insert(trimmed, found);
    return found;
}

void TGPFontFamily::ForgetResolvedNames()
{
    TResolvedNames& cache = ResolvedNames();
    {
        const QMutexLocker lock(&cache.Lock);
        cache.Names.clear();
        cache.Styles.clear();
        cache.Metrics.clear();
    }
    // Raised after the caches are emptied, so a caller that sees the new generation also finds the
    // caches empty.
    ++FontChanges;
}

int TGPFontFamily::FontGeneration()
{
    static std::mutex lock;
    static QPointer<QGuiApplication> watched;
    const std::lock_guard guard(lock);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Connects once per application instance. The QPointer turns null when that application is
    // destroyed, so a later one is connected again. Each new connection raises the generation, and
    // the direct connection raises it in the emitting thread.
    if (app && watched != app) {
        watched = app;
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { ++FontChanges; },
                         Qt::DirectConnection);
        ++FontChanges;
    }
    return FontChanges;
}

namespace {
// Returns the first candidate that is available; when none is, a default-built family.
std::unique_ptr<const TGPFontFamily> FirstFamily(std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        auto family = std::make_unique<const TGPFontFamily>(QLatin1String(n));
        if (family->IsAvailable())
            return family;
    }
    return std::make_unique<const TGPFontFamily>();
}
}  // namespace

// The generic families live for the whole program, as GDI+'s do.
const TGPFontFamily* TGPFontFamily::GenericSansSerif()
{
    // The static is built once, on first call, and that initialization is thread-safe.
    static const std::unique_ptr<const TGPFontFamily> family = FirstFamily({"Microsoft Sans Serif", "Arial", "DejaVu Sans"});
    return family.get();
}

const TGPFontFamily* TGPFontFamily::GenericSerif()
{
    static const std::unique_ptr<const TGPFontFamily> family = FirstFamily({"Times New Roman", "DejaVu Serif"});
    return family.get();
}

const TGPFontFamily* TGPFontFamily::GenericMonospace()
{
    static const std::unique_ptr<const TGPFontFamily> family = FirstFamily({"Courier New", "DejaVu Sans Mono"});
    return family.get();
}

Status TGPFontFamily::GetFamilyName(QString& name) const
{
    name = FName;
    return FStatus;
}

bool TGPFontFamily::IsStyleAvailable(int style) const
{
    if (FStatus != Ok)
        return false;
    const bool bold = style & FontStyleBold;
    const bool italic = style & FontStyleItalic;
    // The face index puts bold in bit 0 and italic in bit 1, so bold italic is 3. A face counts as
    // bold from DemiBold weight upwards.
    const size_t face = (bold ? 1 : 0) + (italic ? 2 : 0);
    TResolvedNames& cache = ResolvedNames();
    {
        const QMutexLocker lock(&cache.Lock);
        const auto it = cache.Styles.constFind(FName);
        if (it != cache.Styles.constEnd() && (*it)[face] >= 0)
            return (*it)[face] != 0;
    }
    bool found = false;
    for (const QString& s : QFontDatabase::styles(FName)) {
        const bool faceBold = QFontDatabase::weight(FName, s) >= QFont::DemiBold;
        const bool faceItalic = QFontDatabase::italic(FName, s);
        if (faceBold == bold && faceItalic == italic) {
            found = true;
            break;
        }
    }
    const QMutexLocker lock(&cache.Lock);
    auto it = cache.Styles.find(FName);
    if (it == cache.Styles.end())
        it = cache.Styles.insert(FName, {-1, -1, -1, -1});
    (*it)[face] = found ? 1 : 0;
    return found;
}

QFont TGPFontFamily::MakeQFont(int style, qreal pixelSize) const
{
    QFont font(FName);
    // The size is rounded, with 1 pixel as the floor; for example, 0.4 becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(style & FontStyleBold);
    font.setItalic(style & FontStyleItalic);
    font.setUnderline(style & FontStyleUnderline);
    font.setStrikeOut(style & FontStyleStrikeout);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QRawFont TGPFontFamily::RawFont(int style, qreal pixelSize) const
{
    if (FStatus != Ok)
        return {};
    // Only the bold and italic bits choose the face. The face is built at the design size and then
    // scaled, and NoFontMerging keeps Qt from borrowing glyphs from another font.
    QFont font = MakeQFont(style & FontStyleBoldItalic, kDesignPixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid())
        raw.setPixelSize(pixelSize);
    return raw;
}

TGPFontDesignMetrics TGPFontFamily::DesignMetrics(int style) const
{
    const size_t face = size_t(style & FontStyleBoldItalic);
    // The object's own cache comes first, then the shared cache by family name. Only a family
    // whose status is Ok writes to the shared entry, so a failed family never fills the entry
    // under its name.
    std::optional<TGPFontDesignMetrics>& cached = FMetrics[face];
    if (cached)
        return *cached;
    TResolvedNames& shared = ResolvedNames();
    {
        const QMutexLocker lock(&shared.Lock);
        const auto it = shared.Metrics.constFind(FName);
        if (it != shared.Metrics.constEnd() && (*it)[face]) {
            cached = (*it)[face];
            return *cached;
        }
    }
    cached = ReadDesignMetrics(style);
    if (FStatus == Ok) {
        const QMutexLocker lock(&shared.Lock);
        shared.Metrics[FName][face] = cached;
    }
    return *cached;
}

TGPFontDesignMetrics TGPFontFamily::ReadDesignMetrics(int style) const
{
    TGPFontDesignMetrics m;
    const QRawFont raw = RawFont(style, kDesignPixelSize);
    if (!raw.isValid())
        return m;
    m.EmHeight = quint16(std::lround(raw.unitsPerEm()));
    // The cell is what Windows gives: the OS/2 table's Windows ascent and
    // descent, and the line spacing of the horizontal header when larger.
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray hhea = raw.fontTable("hhea");
    const qreal toDesign = raw.unitsPerEm() / kDesignPixelSize;
    // The OS/2 table holds the Windows ascent at offset 74 and the Windows descent at offset 76,
    // so the table must have 78 bytes. Without them, Qt's metrics at the 2048-pixel size are
    // scaled back to design units by unitsPerEm / 2048.
    if (os2.size() >= 78) {
        m.CellAscent = Be16(os2, 74);
        m.CellDescent = Be16(os2, 76);
    } else {
        m.CellAscent = quint16(std::lround(raw.ascent() * toDesign));
        m.CellDescent = quint16(std::lround(raw.descent() * toDesign));
    }
    int spacing = m.CellAscent + m.CellDescent;
    if (hhea.size() >= 10) {
        const int ascender = qint16(Be16(hhea, 4));
        const int descender = qint16(Be16(hhea, 6));
        const int lineGap = qint16(Be16(hhea, 8));
        // The hhea descender is negative, so subtracting it adds the depth. For example, ascender
        // 1854, descender -434 and gap 67 give 2355.
        spacing = std::max(spacing, ascender - descender + lineGap);
    } else {
        spacing = std::max(spacing, int(std::lround((raw.ascent() + raw.descent() + raw.leading()) * toDesign)));
    }
    // Capped so the value fits in 16 bits.
    m.LineSpacing = quint16(std::min(spacing, 0xFFFF));
    return m;
}

// --- TGPFont ---

TGPFont::TGPFont(const TGPFontFamily* family, float emSize, int style, Unit unit)
    : FSize(emSize), FStyle(style), FUnit(unit)
{
    // Writing !(emSize > 0) also rejects NaN. The family is copied, so the font keeps no pointer
    // to it.
    if (!family || !(emSize > 0)) {
        FStatus = InvalidParameter;
        return;
    }
    FFamily = *family;
    FStatus = FFamily.GetLastStatus();
}

TGPFont::TGPFont(const QString& familyName, float emSize, int style, Unit unit,
                 const TGPFontCollection* fontCollection)
    : FFamily(familyName, fontCollection), FSize(emSize), FStyle(style), FUnit(unit)
{
    FStatus = !(emSize > 0) ? InvalidParameter : FFamily.GetLastStatus();
}

Status TGPFont::GetFamily(TGPFontFamily* family) const
{
    if (!family)
        return InvalidParameter;
    *family = FFamily;
    return FStatus;
}

float TGPFont::EmSizeInPixels(float dpi) const
{
    return FSize * GPUnitToPixels(FUnit, dpi);
}

float TGPFont::GetHeight(float dpi) const
{
    if (FStatus != Ok)
        return 0;
    const TGPFontDesignMetrics m = FFamily.DesignMetrics(FStyle);
    if (m.EmHeight == 0)
        return 0;
    // For example, 16 em pixels with LineSpacing 2355 and EmHeight 2048 give about 18.4 pixels.
    return EmSizeInPixels(dpi) * m.LineSpacing / m.EmHeight;
}

Status TGPFont::GetLogFont(float dpi, TGPLogFont& logFont) const
{
    return FillLogFont(EmSizeInPixels(dpi), logFont);
}

Status TGPFont::FillLogFont(float emPixels, TGPLogFont& logFont) const
{
    if (FStatus != Ok)
        return FStatus;
    logFont = TGPLogFont();
    // A negative height asks for that em height rather than the cell height. It is rounded, and
    // weights 700 and 400 mean bold and normal.
    logFont.lfHeight = -int32_t(std::lround(emPixels));
    logFont.lfWeight = (FStyle & FontStyleBold) ? 700 : 400;
    logFont.lfItalic = (FStyle & FontStyleItalic) ? 1 : 0;
    logFont.lfUnderline = (FStyle & FontStyleUnderline) ? 1 : 0;
    logFont.lfStrikeOut = (FStyle & FontStyleStrikeout) ? 1 : 0;
    logFont.lfOutPrecision = 4;  // OUT_TT_PRECIS
    logFont.lfQuality = 4;       // ANTIALIASED_QUALITY
    logFont.lfFaceName = FFamily.FamilyName();
    return Ok;
}

// --- collections ---

Status TGPFontCollection::GetFamilies(int numSought, TGPFontFamily* gpfamilies, int& numFound) const
{
    // numFound is reset first, so an error reports zero families. Copying stops at numSought, and
    // each family is built against this collection.
    numFound = 0;
    if (numSought < 0 || (numSought > 0 && !gpfamilies))
        return InvalidParameter;
    const QStringList names = Families();
    for (const QString& name : names) {
        if (numFound >= numSought)
            break;
        gpfamilies[numFound++] = TGPFontFamily(name, this);
    }
    return Ok;
}

bool TGPFontCollection::Contains(const QString& familyName) const
{
    return Families().contains(familyName, Qt::CaseInsensitive);
}

// Only scalable, non-private families are listed. They are sorted with case ignored, and exact
// duplicates are dropped.
QStringList TGPInstalledFontCollection::Families() const
{
    QStringList names;
    for (const QString& f : QFontDatabase::families())
        if (QFontDatabase::isScalable(f) && !QFontDatabase::isPrivateFamily(f))
            names << f;
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    return names;
}

TGPPrivateFontCollection::~TGPPrivateFontCollection()
{
    for (int id : FFontIds)
        QFontDatabase::removeApplicationFont(id);
    // The caches may name families that are now gone, so they are emptied, but only when this
    // collection registered any font.
    if (!FFontIds.empty())
        TGPFontFamily::ForgetResolvedNames();
}

Status TGPPrivateFontCollection::Register(int id)
{
    // A negative id means Qt could not load the font. A font that loads but yields no family is
    // removed again.
    if (id < 0)
        return FileNotFound;
    if (QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return NotTrueTypeFont;
    }
    FFontIds.push_back(id);
    TGPFontFamily::ForgetResolvedNames();
    return Ok;
}

Status TGPPrivateFontCollection::AddFontFile(const QString& filename)
{
    return Register(QFontDatabase::addApplicationFont(filename));
}

Status TGPPrivateFontCollection::AddMemoryFont(const void* memory, int length)
{
    if (!memory || length <= 0)
        return InvalidParameter;
    // The bytes are copied into a QByteArray before Qt gets them. A load failure here counts as
    // NotTrueTypeFont, not FileNotFound.
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(static_cast<const char*>(memory), length));
    return id < 0 ? NotTrueTypeFont : Register(id);
}

QStringList TGPPrivateFontCollection::Families() const
{
    QStringList names;
    for (int id : FFontIds)
        names << QFontDatabase::applicationFontFamilies(id);
    names.sort(Qt::CaseInsensitive);
    // Two files of one family give one name.
    names.removeDuplicates();
    return names;
}
