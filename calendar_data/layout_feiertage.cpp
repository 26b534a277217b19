/*
 * Holds a layout's holiday selection as four places. Each place is a country, an optional region
 * limit and two fills, read and written field by field in a fixed order. TLayoutFeiertage owns the
 * four places, reads them all or none, and answers questions that span all places. SetDefault
 * fills the places from the global standard country and region.
 */
#include "calendar_data/layout_feiertage.h"

#include "base/filer.h"
#include "decoration/fill_info.h"
#include "platform/vcl/exceptions.h"

std::function<TLayoutKalenderWahl()> OnLayoutKalenderWahl;

// SetDefault reads both values. They do not change places that already exist.
TStaat FeierStaat = st_DE;
TOrgEinheit FeierOEinh = OE_XY;

namespace {

// The colours of places 1 to 4 (ARGB).
constexpr std::array<ARGB, TLayoutFeiertage::PlatzAnzahl> StandardFarben{0xFFFA8072, 0xFFFFA500, 0xFFDAA520,
                                                                         0xFFDB7093};
// Wide upward diagonal.
constexpr HatchStyle AndereMuster = HatchStyle(23);

// Only these three countries count as having regions for MultiOE.
bool HatRegionen(TStaat Staat)
{
    return Staat == st_DE || Staat == st_AT || Staat == st_CH;
}

// Accepts 0 to Hoechster inclusive. For example, with Hoechster st_ZZ a stored -1 raises the
// filer's read error.
int32_t LeseBereich(TReader& Reader, int32_t Hoechster)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > Hoechster)
        RaiseReadError();
    return wert;
}

}  // namespace

// Both fills exist from construction on, so FuelStaat and FuelAndere never dereference null.
TLHFeiertagInfo::TLHFeiertagInfo()
    : FFuelStaat(std::make_unique<TFillInfo>(false, frtReadFirst)),
      FFuelAndere(std::make_unique<TFillInfo>(false, frtReadFirst))
{
}

TLHFeiertagInfo::~TLHFeiertagInfo() = default;

void TLHFeiertagInfo::Read(TReader& Reader)
{
    // Write uses the same field order, and any change must be made in both.
    FAnzStaat = TStaat(LeseBereich(Reader, st_ZZ));
    FNatName = Reader.ReadBoolean();
    FFuelStaat->Read(Reader);
    FNurOrgEinh = Reader.ReadBoolean();
    FAndereOE = Reader.ReadBoolean();
    FAnzOrgEinh = TOrgEinheit(LeseBereich(Reader, CH_ZH));
    FAnzAndere = Reader.ReadBoolean();
    FFuelAndere->Read(Reader);
}

void TLHFeiertagInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FAnzStaat);
    Writer.WriteBoolean(FNatName);
    FFuelStaat->Write(Writer);
    Writer.WriteBoolean(FNurOrgEinh);
    Writer.WriteBoolean(FAndereOE);
    Writer.WriteInteger(FAnzOrgEinh);
    Writer.WriteBoolean(FAnzAndere);
    FFuelAndere->Write(Writer);
}

TLayoutFeiertage::TLayoutFeiertage()
{
    for (auto& info : FInfos)
        info = std::make_unique<TLHFeiertagInfo>();
}

TLayoutFeiertage::~TLayoutFeiertage() = default;

TLHFeiertagInfo& TLayoutFeiertage::GetInfo(int Index) const
{
    // Only 0 to 3 are valid, so callers that count places from 1 must subtract one.
    if (Index < 0 || Index >= PlatzAnzahl)
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(Index));
    return *FInfos[size_t(Index)];
}

void TLayoutFeiertage::Read(TReader& Reader)
{
    // Reading into fresh places and swapping leaves the current places unchanged if any Read
    // raises. After the swap the old places are freed with gelesen.
    std::array<std::unique_ptr<TLHFeiertagInfo>, PlatzAnzahl> gelesen;
    for (auto& info : gelesen) {
        info = std::make_unique<TLHFeiertagInfo>();
        info->Read(Reader);
    }
    FInfos.swap(gelesen);
}

void TLayoutFeiertage::Write(TWriter& Writer) const
{
    for (const auto& info : FInfos)
        info->Write(Writer);
}

bool TLayoutFeiertage::MultiNat() const
{
    const TStaat erster = FInfos[0]->AnzStaat();
    for (int i = 1; i < PlatzAnzahl; ++i) {
        const TStaat staat = FInfos[size_t(i)]->AnzStaat();
        // Empty places (st_XY) are ignored, but place 0 is compared as it is. For example, {st_XY,
        // st_DE} gives true.
        if (staat != st_XY && staat != erster)
            return true;
    }
    return false;
}

bool TLayoutFeiertage::MultiOE() const
{
    int begrenzt = 0;
    for (const auto& info : FInfos)
        if (HatRegionen(info->AnzStaat()) && info->NurOrgEinh() && info->AnzOrgEinh() != OE_XY)
            ++begrenzt;
    return begrenzt > 1;
}

bool TLayoutFeiertage::AndereOE() const
{
    for (const auto& info : FInfos)
        if (info->AnzStaat() != st_XY && !info->NurOrgEinh() && info->AndereOE())
            return true;
    return false;
}

void TLayoutFeiertage::SetDefault()
{
    for (int i = 0; i < PlatzAnzahl; ++i) {
        TLHFeiertagInfo& info = *FInfos[size_t(i)];
        // NurOrgEinh is switched on only when a standard region is set.
        if (i == 0) {
            info.SetAnzStaat(FeierStaat);
            info.SetAnzOrgEinh(FeierOEinh);
            info.SetNurOrgEinh(FeierOEinh != OE_XY);
        } else {
            info.SetAnzStaat(st_XY);
            info.SetNurOrgEinh(false);
            info.SetAnzOrgEinh(OE_XY);
        }
        info.FuelStaat().Reset(StandardFarben[size_t(i)], false);
        info.FuelAndere().Reset(AndereMuster, StandardFarben[size_t(i)], 0, false);
    }
}
