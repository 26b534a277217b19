#pragma once

// Page templates: how many distinct calendar pages a calendar keeps and
// which of them shows a month. The ten templates live in one program-wide
// list made at start-up; documents and dialogs refer to its entries.

#include "base/obj_pool.h"
#include "calendar/kalender_typen.h"
#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TLayer;
class TLayoutBlatt;
class TLayoutKalender;
class TStringList;

enum TLayoutType : uint8_t {
    ltLayout1,
    ltLayout2,
    ltLayoutH,
    ltLayout3,
    ltLayout4,
    ltLayoutQ,
    ltLayout6,
    ltLayout12,
    ltLayoutJS,
    ltLayoutFR,
};
constexpr int32_t LayoutTypeCount = ltLayoutFR + 1;

// A page tab: its caption and the page index it opens (0 and above for
// calendar pages, -2 title page, -3 special page, -4 back of a booklet's
// title page).
struct TSeitenTab {
    QString Caption;
    int32_t SeitenIdx;
    bool operator==(const TSeitenTab&) const = default;
};
using TSeitenTabs = std::vector<TSeitenTab>;

class TLayoutVorlage : public TObject {
public:
    TLayoutVorlage(TLayoutType LayoutType, int32_t Layouts, const QStringList& Tabs);

    // Builds the calendar pages of the sheet kind anew, deleting the old
    // ones with their objects.
    void CreateSeiten(TLayoutKalender& Layout, int32_t Monate, TLayoutBlatt& Blatt);
    // Adapts the existing pages to this template: pages beyond its count
    // go (their objects onto CopyUnusedTo when given, else deleted),
    // missing ones are appended; the remaining pages keep their objects.
    void CreateSeiten(TLayoutKalender& Layout, int32_t Monate, TLayoutBlatt& Blatt, TLayer* CopyUnusedTo);
    TSeitenTabs CreateTabs(TKalenderArt KalenderArt, bool Titelseite, bool Sonderseite) const;
    // The page of even (Gerade) or odd pages of a book calendar.
    int32_t GetSeitenIdx(bool Gerade) const;
    // The page of month Monat (1..12) DeltaJahr years after the start year.
    int32_t GetSeitenIdx(int32_t Monat, int32_t DeltaJahr) const;

    TLayoutType LayoutType() const { return FLayoutType; }
    const QString& Bezeichnung() const { return FBezeichnung; }
    int32_t Layouts() const { return FLayouts; }

private:
    // The search key of the template list takes each type in turn.
    friend class TLayoutVorlagen;

    // The templates that have one page per month of the calendar.
    bool ProMonat() const { return FLayoutType == ltLayoutJS || FLayoutType == ltLayoutFR; }
    void AddSeiten(TLayoutKalender& Layout, TLayoutBlatt& Blatt, int32_t Von);

    TLayoutType FLayoutType;
    QString FBezeichnung;
    int32_t FLayouts;
    QStringList FTabs;
};

class TLayoutVorlagen {
public:
    TLayoutVorlagen();
    ~TLayoutVorlagen();
    TLayoutVorlagen(const TLayoutVorlagen&) = delete;
    TLayoutVorlagen& operator=(const TLayoutVorlagen&) = delete;

    // Every template's name with the template as object, in type order;
    // without Monate only the first two, named in page wording.
    void FillStrings(TStringList& Strings, bool Monate) const;
    // The template of that type; the first one for any other value.
    TLayoutVorlage* GetVorlage(int32_t LayoutType) const;

private:
    TObjPool<TLayoutVorlage> FVorlagen;
    std::unique_ptr<TLayoutVorlage> FKey;
};

// The program-wide templates, made by InitLayoutVorlagen and freed by
// DoneLayoutVorlagen.
extern std::unique_ptr<TLayoutVorlagen> LayoutVorlagen;
void InitLayoutVorlagen();
void DoneLayoutVorlagen();
