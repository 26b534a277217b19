/*
 * Keeps one picture slot per month in FBilder, indexed 0 to 11, and shows the slot chosen by
 * BildMonat from the current month plus FMonOffset. Slots are filled from file lists either by a
 * two-digit month prefix or in list order. Each slot holds a picture, a vector graphic or an
 * object field. Copies rebuild the slots through AssignKalBilder, reusing slot objects of the same
 * type. FAktBildFeld points into a slot, so the paths that replace slots in this file (SetBilder
 * and AssignKalBilder) clear it.
 */
#include "calendar/kal_bilder.h"

#include "base/program_identity.h"
#include "base/status.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"
#include "objects/feld_grafik.h"
#include "objects/feld_objekt.h"
#include "platform/vcl/string_list.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Valid slot indices are 0-based, 0 to 11.
bool MonatGueltig(int Index) { return Index >= 0 && Index < 12; }

// The extensions of the files that become pictures or vector graphics.
bool IstBildEndung(const QString& Endung)
{
    // Extensions are compared case-sensitively, which works because Endung lowercases the suffix
    // first.
    static const QStringList endungen{QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png"),
                                      QStringLiteral(".tif"), QStringLiteral(".tiff"), QStringLiteral(".bmp")};
    return endungen.contains(Endung);
}

bool IstGrafikEndung(const QString& Endung)
{
    return Endung == QStringLiteral(".wmf") || Endung == QStringLiteral(".emf");
}

QString Endung(const QString& FileName)
{
    // For example, "Foto.JPG" gives ".jpg". A name without a suffix gives an empty result, which
    // neither extension test accepts.
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

// The month number of the first two characters of the file's name; 0 when
// they are no number.
int MonatsNummer(const QString& FileName)
{
    bool ok = false;
    // For example, "03-Winter.jpg" gives 3. "3-Winter.jpg" gives 0, because "3-" is no number.
    // Values above 12, such as "45", are returned as they are, so callers check the range.
    const int nummer = QFileInfo(FileName).fileName().left(2).toInt(&ok);
    return ok ? nummer : 0;
}

void Fortschritt()
{
    if (FrmStatus)
        FrmStatus->OneStep();
}

}  // namespace

TFeldKalBilder::TFeldKalBilder(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TBildAusrichtung(Bereich, Preview, PosX, PosY, ftKalBilder)
{
}

// Only the first file decides the mode. If it is indexed, every file goes to the month of its
// prefix, the first file per month wins, and files with no valid month are skipped but still
// counted for progress. Otherwise the first 12 files fill the months in list order. Both paths
// always create TFeldBild, without the extension check of BildAusDatei.
TFeldKalBilder::TFeldKalBilder(const TStringList& Files, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX,
                               float PosY)
    : TFeldKalBilder(Bereich, Preview, PosX, PosY)
{
    if (Files.Count() > 0 && IsIndexed(Files[0])) {
        for (int i = 0; i < Files.Count(); ++i) {
            const int monat = MonatsNummer(Files[i]);
            if (monat >= 1 && monat <= 12 && !FBilder[size_t(monat - 1)])
                FBilder[size_t(monat - 1)] = std::make_unique<TFeldBild>(Files[i], nullptr, Preview, 0.0f, 0.0f);
            Fortschritt();
        }
    } else {
        for (int i = 0; i < std::min(Files.Count(), 12); ++i) {
            FBilder[size_t(i)] = std::make_unique<TFeldBild>(Files[i], nullptr, Preview, 0.0f, 0.0f);
            Fortschritt();
        }
    }
    SetIstNeu(false);
}

TFeldKalBilder::TFeldKalBilder(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TBildAusrichtung(Source, Copy, OffsetX, OffsetY)
{
    // Slots are copied only when Source is also a calendar picture field; other sources set only
    // the base part.
    if (const auto* bilder = dynamic_cast<const TFeldKalBilder*>(&Source))
        AssignKalBilder(*bilder);
}

TFeldKalBilder::~TFeldKalBilder() = default;

std::unique_ptr<TFeldBasis> TFeldKalBilder::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldKalBilder(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldKalBilder::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldKalBilder(Source, true, OffsetX, OffsetY));
}

// A source slot that is empty clears the target slot. An existing target object is kept when its
// field type matches, so only its values are copied. Otherwise a blank object of the source's type
// is created first: graphic, object, or picture for any other type.
void TFeldKalBilder::AssignKalBilder(const TFeldKalBilder& Source)
{
    FMonOffset = Source.FMonOffset;
    for (size_t i = 0; i < FBilder.size(); ++i) {
        const TFeldBasis* quelle = Source.FBilder[i].get();
        if (!quelle) {
            FBilder[i].reset();
            continue;
        }
        if (!FBilder[i] || FBilder[i]->FeldType() != quelle->FeldType()) {
            switch (quelle->FeldType()) {
            case ftGrafik:
                FBilder[i] = std::make_unique<TFeldGrafik>(nullptr, Preview(), 0.0f, 0.0f);
                break;
            case ftObjekt:
                FBilder[i] = std::make_unique<TFeldObjekt>(nullptr, Preview(), 0.0f, 0.0f);
                break;
            default:
                FBilder[i] = std::make_unique<TFeldBild>(nullptr, Preview(), 0.0f, 0.0f);
                break;
            }
        }
        FBilder[i]->CopyValues(*quelle);
    }
    FAlleBilder = Source.FAlleBilder;
    // Slot objects may have been replaced above, so the current picture pointer is cleared rather
    // than left pointing at a destroyed object.
    FAktBildFeld = nullptr;
}

void TFeldKalBilder::CopyValues(const TFeldBasis& Source)
{
    // The base values are copied before the slots.
    TFeldFlaeche::CopyValues(Source);
    if (const auto* bilder = dynamic_cast<const TFeldKalBilder*>(&Source))
        AssignKalBilder(*bilder);
}

QString TFeldKalBilder::GetFeldTypeName() const { return QStringLiteral("Kalender-Bilder"); }

QString TFeldKalBilder::GetText(int32_t, bool) const { return QStringLiteral("K-Bilder"); }

// ---------------------------------------------------------------- months

int TFeldKalBilder::BildMonat() const
{
    // Works in 64 bits so that a large FMonOffset cannot overflow. For example, AktMonat 11 with
    // offset 3 gives 13 % 12 = 1, which is month 2. AktMonat 1 with offset -2 gives a remainder of
    // -2, moved up to 10, which is month 11.
    const int64_t m0 = int64_t(std::clamp<int>(AktMonat, 1, 12)) - 1 + FMonOffset;
    const int64_t rest = m0 % 12;
    return int(rest < 0 ? rest + 12 : rest) + 1;
}

TFeldBasis* TFeldKalBilder::Bilder(int Index) const
{
    return MonatGueltig(Index) ? FBilder[size_t(Index)].get() : nullptr;
}

void TFeldKalBilder::SetBilder(int Index, std::unique_ptr<TFeldBasis> Value)
{
    if (!MonatGueltig(Index))
        return;
    // FAktBildFeld is cleared before the old object is destroyed by the assignment below.
    if (FAktBildFeld == FBilder[size_t(Index)].get())
        FAktBildFeld = nullptr;
    FBilder[size_t(Index)] = std::move(Value);
}

bool TFeldKalBilder::Empty() const
{
    return std::none_of(FBilder.begin(), FBilder.end(), [](const auto& Bild) { return bool(Bild); });
}

// Unused receives the 0-based indices of the empty slots; the result is true when at least one
// slot is empty.
bool TFeldKalBilder::GetUnusedMonths(std::vector<int>& Unused) const
{
    Unused.clear();
    for (int i = 0; i < 12; ++i)
        if (!FBilder[size_t(i)])
            Unused.push_back(i);
    return !Unused.empty();
}

// Lists the 1-based numbers of the months not in Unused. For example, Unused {0, 1} gives "3, 4,
// 5, 6, 7, 8, 9, 10, 11, 12".
QString TFeldKalBilder::ShowUsed(const std::vector<int>& Unused) const
{
    QStringList nummern;
    for (int i = 0; i < 12; ++i)
        if (std::find(Unused.begin(), Unused.end(), i) == Unused.end())
            nummern << QString::number(i + 1);
    return nummern.join(QStringLiteral(", "));
}

void TFeldKalBilder::ExchangeBilder(int Source, int Target)
{
    if (MonatGueltig(Source) && MonatGueltig(Target))
        std::swap(FBilder[size_t(Source)], FBilder[size_t(Target)]);
}

// Moves one slot and shifts the ones between. For example, Source 1 and Target 4 puts slot 1 at 4
// and moves slots 2 to 4 down to 1 to 3. Source 4 and Target 1 puts slot 4 at 1 and moves slots 1
// to 3 up to 2 to 4.
void TFeldKalBilder::MoveBilder(int Source, int Target)
{
    if (!MonatGueltig(Source) || !MonatGueltig(Target) || Source == Target)
        return;
    auto first = FBilder.begin();
    if (Source < Target)
        std::rotate(first + Source, first + Source + 1, first + Target + 1);
    else
        std::rotate(first + Target, first + Source, first + Source + 1);
}

// Copies the properties of the picture in slot From to every other picture slot. Nothing happens
// when From holds no TFeldBild, and graphics and objects are skipped.
void TFeldKalBilder::UpdateAlleBilder(int From)
{
    const auto* quelle = dynamic_cast<const TFeldBild*>(Bilder(From));
    if (!quelle)
        return;
    for (int i = 0; i < 12; ++i)
        if (auto* bild = dynamic_cast<TFeldBild*>(FBilder[size_t(i)].get()); bild && i != From)
            bild->CopyProperties(*quelle);
}

bool TFeldKalBilder::IsIndexed(const QString& FileName)
{
    const QString name = QFileInfo(FileName).fileName();
    // A name counts as indexed when its third character is '-' and its first two form a positive
    // number, as in "07-Sommer.png".
    return name.size() > 2 && name[2] == QLatin1Char('-') && MonatsNummer(name) > 0;
}

// Returns nullptr for any extension that is neither a picture nor a vector graphic, and callers
// skip such files.
std::unique_ptr<TFeldBasis> TFeldKalBilder::BildAusDatei(const QString& FileName) const
{
    const QString endung = Endung(FileName);
    if (IstBildEndung(endung))
        return std::make_unique<TFeldBild>(FileName, nullptr, Preview(), 0.0f, 0.0f);
    if (IstGrafikEndung(endung))
        return std::make_unique<TFeldGrafik>(FileName, nullptr, Preview(), 0.0f, 0.0f);
    return nullptr;
}

// Places each file by its month prefix. Unlike the constructor, a later file for the same month
// replaces the earlier one.
void TFeldKalBilder::LoadFromFiles(const TStringList& Files)
{
    for (int i = 0; i < Files.Count(); ++i) {
        const int monat = MonatsNummer(Files[i]);
        if (monat < 1 || monat > 12)
            continue;
        if (auto bild = BildAusDatei(Files[i]))
            SetBilder(monat - 1, std::move(bild));
    }
}

// Fills the months listed in Unused in order, or months 0 to 11 when Unused is empty. Files of an
// unknown type use up no month. For example, Unused {2, 5} with three pictures fills slots 2 and 5
// and ignores the third.
void TFeldKalBilder::LoadFromFiles(const TStringList& Files, const std::vector<int>& Unused)
{
    size_t naechster = 0;
    const size_t grenze = Unused.empty() ? 12 : Unused.size();
    for (int i = 0; i < Files.Count() && naechster < grenze; ++i) {
        auto bild = BildAusDatei(Files[i]);
        if (!bild)
            continue;
        const int monat = Unused.empty() ? int(naechster) : Unused[naechster];
        ++naechster;
        SetBilder(monat, std::move(bild));
    }
}

void TFeldKalBilder::UpdatePicRects()
{
    for (auto& objekt : FBilder)
        if (auto* bild = dynamic_cast<TFeldBild*>(objekt.get()))
            bild->UpdatePicRect(OrgRect());
}

bool TFeldKalBilder::UseOLEObjects() const
{
    return std::any_of(FBilder.begin(), FBilder.end(),
                       [](const auto& Bild) { return Bild && Bild->FeldType() == ftObjekt; });
}

bool TFeldKalBilder::HasImage() const { return bool(FBilder[size_t(BildMonat() - 1)]); }

// On the field's own page the picture of the month being shown keeps its data. Every other picture
// slot has its BildInfos invalidated. On any other page aktuell is -1, so all picture slots are
// invalidated.
void TFeldKalBilder::FreeImages(TLayoutBasisSeite* AktSeite)
{
    const int aktuell = AktSeite == Seite() ? BildMonat() - 1 : -1;
    for (int i = 0; i < 12; ++i)
        if (auto* bild = dynamic_cast<TFeldBild*>(FBilder[size_t(i)].get()); bild && i != aktuell)
            bild->BildInfos().Invalidate();
}
