/*
 * Builds and adapts the calendar pages of a layout sheet by one of ten page templates, maps a
 * month or a book page's parity to the index of the page that shows it, and lists the page tabs of
 * the editor. TLayoutVorlagen owns one template per type, and GetVorlage finds one by writing the
 * wanted type into a single search key before asking the pool. The program-wide instance exists
 * only between InitLayoutVorlagen and DoneLayoutVorlagen. The two per-month templates start with a
 * page count of 0, and CreateSeiten sets it from the month count.
 */
#include "calendar/layout_vorlagen.h"

#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "platform/vcl/string_list.h"

std::unique_ptr<TLayoutVorlagen> LayoutVorlagen;

namespace {

// The constructor indexes this by TLayoutType, so the names must stay in enum order.
const char* const Bezeichnungen[LayoutTypeCount] = {
    "Alle Monate gleich",
    "Ungerade und gerade Monate anders",
    "1. und 2. Halbjahr anders",
    "1 4 7 10 || 2 5 8 11 || 3 6 9 12",
    "1 5 9 || 2 6 10 || 3 7 11 || 4 8 12",
    "Quartale anders",
    "1 7 || 2 8 || 3 9 || 4 10 || 5 11 || 6 12",
    "jeder Monat anders",
    "jede Seite anders",
    "jede Seite anders, feste Reihenfolge",
};

// The names of the first two templates where pages are left and right
// pages rather than months.
const char* const SeitenBezeichnungen[2] = {"Alle Seiten gleich", "Ungerade und gerade Seiten anders"};

// Area images of calendar pages: 37 and 39 (38 and 40 in a book).
constexpr int32_t ImgBereich1 = 37;
constexpr int32_t ImgBereich2 = 39;

// Templates compare by type number alone, so the search key matches exactly the template of its
// type. For example, ltLayout2 against ltLayoutQ gives 1 - 5 = -4.
int CompareVorlagen(TLayoutVorlage* Item1, TLayoutVorlage* Item2)
{
    return int(Item1->LayoutType()) - int(Item2->LayoutType());
}

QString VorlagenName(TLayoutVorlage* Vorlage) { return Vorlage->Bezeichnung(); }

// Turns UTF-8 literals such as "März" into QStrings and keeps their order.
QStringList Texte(std::initializer_list<const char*> Liste)
{
    QStringList texte;
    for (const char* text : Liste)
        texte.append(QString::fromUtf8(text));
    return texte;
}

}  // namespace

// ----------------------------------------------------------------- template

TLayoutVorlage::TLayoutVorlage(TLayoutType LayoutType, int32_t Layouts, const QStringList& Tabs)
    : FLayoutType(LayoutType),
      FBezeichnung(QString::fromUtf8(Bezeichnungen[LayoutType])),
      FLayouts(Layouts),
      FTabs(Tabs)
{
}

// Appends one page for each index from Von up to FLayouts - 1, named one-based. For example, Von 2
// with FLayouts 4 adds "Layout 3" and "Layout 4". It adds nothing when Von >= FLayouts.
void TLayoutVorlage::AddSeiten(TLayoutKalender& Layout, TLayoutBlatt& Blatt, int32_t Von)
{
    for (int32_t i = Von; i < FLayouts; ++i)
        Blatt.AddSeite(std::make_unique<TKalenderSeite>(&Layout, &Blatt, i, ImgBereich1, ImgBereich2,
                                                        QStringLiteral("Layout %1").arg(i + 1)));
}

void TLayoutVorlage::CreateSeiten(TLayoutKalender& Layout, int32_t Monate, TLayoutBlatt& Blatt)
{
    // A per-month template takes its page count from the months before any page is built, so the
    // count is never left at 0 here.
    if (ProMonat())
        FLayouts = Monate;
    Blatt.ClearSeiten();
    // The single-page template gets one page named "Kalenderseite" rather than "Layout 1".
    if (FLayoutType == ltLayout1)
        Blatt.AddSeite(std::make_unique<TKalenderSeite>(&Layout, &Blatt, 0, ImgBereich1, ImgBereich2,
                                                        QStringLiteral("Kalenderseite")));
    else
        AddSeiten(Layout, Blatt, 0);
}

void TLayoutVorlage::CreateSeiten(TLayoutKalender& Layout, int32_t Monate, TLayoutBlatt& Blatt, TLayer* CopyUnusedTo)
{
    if (ProMonat())
        FLayouts = Monate;
    const int32_t n = Blatt.AnzSeiten();
    // There are more pages than the template has, so only the first FLayouts pages stay. When the
    // counts are equal, nothing is touched, names included.
    if (FLayouts < n) {
        if (CopyUnusedTo)
            Blatt.ClearSeiten(FLayouts, CopyUnusedTo);
        else
            Blatt.ClearSeiten(FLayouts);
        // The one page that remains may be called "Layout 1", so it is renamed. The check covers a
        // sheet left with no page.
        if (FLayoutType == ltLayout1 && Blatt.Seiten(0))
            Blatt.Seiten(0)->SetName(QStringLiteral("Kalenderseite"));
    } else if (n < FLayouts) {
        if (n > 0) {
            // Going from one page to several, the first page may carry the name "Kalenderseite",
            // so it is renamed to match the numbered pages appended after it.
            Blatt.Seiten(0)->SetName(QStringLiteral("Layout 1"));
            AddSeiten(Layout, Blatt, n);
        } else {
            AddSeiten(Layout, Blatt, 0);
        }
    }
}

// Calendar-page tabs come first, then the extra pages with the negative indexes of TSeitenTab. A
// book calendar gets two parity tabs under every template except the single-page one.
TSeitenTabs TLayoutVorlage::CreateTabs(TKalenderArt KalenderArt, bool Titelseite, bool Sonderseite) const
{
    TSeitenTabs tabs;
    if (FLayoutType == ltLayout1) {
        tabs.push_back({QStringLiteral("Kalenderseite(n)"), 0});
    } else if (KalenderArt == kaBuchKalender) {
        tabs.push_back({QStringLiteral("Ungerade Seiten (Vorderseite / rechts)"), 0});
        tabs.push_back({QStringLiteral("Gerade Seiten (Rückseite / links)"), 1});
    } else if (ProMonat()) {
        for (int32_t i = 0; i < FLayouts; ++i)
            tabs.push_back({QStringLiteral("Seite %1").arg(i + 1), i});
    } else {
        // The number of tabs is bounded by both the page count and the captions given.
        for (int32_t i = 0; i < FLayouts && i < FTabs.size(); ++i)
            tabs.push_back({FTabs[i], i});
    }
    // A booklet always gets title, back and special tabs, whatever the two flags say.
    if (KalenderArt == kaHeftKalender) {
        tabs.push_back({QStringLiteral("Titelseite"), -2});
        tabs.push_back({QStringLiteral("Rückseite"), -4});
        tabs.push_back({QStringLiteral("Sonderseite"), -3});
    } else {
        if (Titelseite)
            tabs.push_back({QStringLiteral("Titelseite"), -2});
        if (Sonderseite)
            tabs.push_back({QStringLiteral("Sonderseite"), -3});
    }
    return tabs;
}

// Only the odd/even template tells the two apart. For example, an even page under ltLayout2 gives
// 1, and every other template gives 0.
int32_t TLayoutVorlage::GetSeitenIdx(bool Gerade) const { return FLayoutType == ltLayout2 && Gerade ? 1 : 0; }

int32_t TLayoutVorlage::GetSeitenIdx(int32_t Monat, int32_t DeltaJahr) const
{
    // These expect Monat from 1 to 12. For example, month 8 gives 1 under ltLayout3 (7 % 3), 3
    // under ltLayout4, 2 under ltLayoutQ (7 / 3) and 1 under ltLayoutH.
    switch (FLayoutType) {
    case ltLayout1: return 0;
    case ltLayout2: return Monat % 2 == 1 ? 0 : 1;
    case ltLayoutH: return Monat <= 6 ? 0 : 1;
    case ltLayout3: return (Monat - 1) % 3;
    case ltLayout4: return (Monat - 1) % 4;
    case ltLayoutQ: return (Monat - 1) / 3;
    case ltLayout6: return (Monat - 1) % 6;
    case ltLayout12: return Monat - 1;
    case ltLayoutJS:
    case ltLayoutFR: {
        // Before any pages are built there is no page count to map onto.
        if (FLayouts <= 0)
            return 0;
        // Months are counted across the years so the pages cycle on. For example, March of the
        // second year (DeltaJahr 1) is m = 15, and with 14 pages that gives 14 % 14 = 0. A
        // DeltaJahr of 0 or less uses Monat unchanged.
        const int32_t m = DeltaJahr > 0 ? Monat + 12 * DeltaJahr : Monat;
        return (m - 1) % FLayouts;
    }
    }
    // Reached only for a type value outside the enum.
    return 0;
}

// ---------------------------------------------------------------- templates

TLayoutVorlagen::TLayoutVorlagen()
    : FVorlagen(CompareVorlagen, VorlagenName, true, false),
      FKey(std::make_unique<TLayoutVorlage>(ltLayout1, 0, QStringList()))
{
    // The templates are added in enum order, each with as many pages as it has tab captions.
    // ltLayoutQ has four pages like ltLayout4, but groups consecutive months.
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(ltLayout1, 1, QStringList()));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(
        ltLayout2, 2,
        Texte({"Januar / März /Mai / Juli /September / November",
               "Februar / April / Juni / August / Oktober / Dezember"})));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(ltLayoutH, 2, Texte({"Januar - Juni", "Juli - Dezember"})));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(
        ltLayout3, 3,
        Texte({"Januar / April / Juli / Oktober", "Februar / Mai / August / November",
               "März / Juni / September / Dezember"})));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(
        ltLayout4, 4,
        Texte({"Januar / Mai / September", "Februar / Juni / Oktober", "März / Juli / November",
               "April / August / Dezember"})));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(
        ltLayoutQ, 4, Texte({"Januar - März", "April - Juni", "Juli - September", "Oktober - Dezember"})));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(
        ltLayout6, 6,
        Texte({"Januar / Juli", "Februar / August", "März / September", "April / Oktober", "Mai / November",
               "Juni / Dezember"})));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(
        ltLayout12, 12,
        Texte({"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
               "November", "Dezember"})));
    // The per-month templates have no captions, and CreateTabs numbers their tabs instead.
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(ltLayoutJS, 0, QStringList()));
    FVorlagen.Add(std::make_unique<TLayoutVorlage>(ltLayoutFR, 0, QStringList()));
}

TLayoutVorlagen::~TLayoutVorlagen() = default;

void TLayoutVorlagen::FillStrings(TStringList& Strings, bool Monate) const
{
    Strings.Clear();
    if (Monate) {
        for (int i = 0; i < FVorlagen.Count(); ++i)
            Strings.AddObject(FVorlagen[i]->Bezeichnung(), FVorlagen[i]);
        return;
    }
    // For the page wording, the first two templates are listed under the names from
    // SeitenBezeichnungen but still carry the template objects.
    for (int i = 0; i < 2 && i < FVorlagen.Count(); ++i)
        Strings.AddObject(QString::fromUtf8(SeitenBezeichnungen[i]), FVorlagen[i]);
}

TLayoutVorlage* TLayoutVorlagen::GetVorlage(int32_t LayoutType) const
{
    if (LayoutType >= 0 && LayoutType < LayoutTypeCount) {
        // GetVorlage is const yet overwrites the key's type. This compiles because only the
        // pointer member is const, not the template it points to.
        FKey->FLayoutType = TLayoutType(LayoutType);
        if (TLayoutVorlage* vorlage = FVorlagen.FindItem(FKey.get()))
            return vorlage;
    }
    // Values such as -1 or 10, and a type not found, all give the first template added, the
    // single-page one.
    return FVorlagen[0];
}

void InitLayoutVorlagen()
{
    // Repeated calls keep the existing instance, so template pointers handed out earlier stay
    // valid.
    if (!LayoutVorlagen)
        LayoutVorlagen = std::make_unique<TLayoutVorlagen>();
}

// Frees every template, so any TLayoutVorlage pointers held elsewhere must no longer be used.
void DoneLayoutVorlagen() { LayoutVorlagen.reset(); }
