#pragma once

// The contents of a week calendar's date area: the unit grid of the area,
// its inner lines, the settings of the 19 content kinds, the markers of the
// school holidays and the vacation categories, and the formats of the
// texts; and the painting of one content kind for a date.

#include "calendar/tag_inhalte.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/namenstage.h"
#include "calendar_data/sprachen.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <cstdint>
#include <memory>

class TFontInfo;
class TInfoTrenner;
class TMyGraphics;
class TReader;
class TTagFerienInfo;
class TTagFerienInfos;
class TTagGitterLinien;
class TWriter;
struct TMondphase;

// At most this many name-day names per day; more than any day has.
constexpr int32_t MaxNTDieErsten = 1000;

// The frame lines SetInhaltInfo switches on, by bit.
constexpr int32_t WKLinieLinks = LinieLinks;
constexpr int32_t WKLinieOben = LinieOben;
constexpr int32_t WKLinieRechts = LinieRechts;
constexpr int32_t WKLinieUnten = LinieUnten;

class TZellInhalte {
public:
    TZellInhalte();
    ~TZellInhalte();
    TZellInhalte(const TZellInhalte&) = delete;
    TZellInhalte& operator=(const TZellInhalte&) = delete;

    void Assign(const TZellInhalte& Source);
    // Only the four name-day settings.
    void CopyNTInfos(const TZellInhalte& Source);
    // The size of one unit for a date area of that size.
    void UpdateSize(float CellWidth, float CellHeight);
    // The part of OutRect a unit rectangle gives, cut at the grid's last
    // column and row.
    TGPRectF GetInhRect(const TGPRectF& OutRect, const TZellBereich& Zelle) const;
    TGPRectF GetInhRect(const TGPRectF& OutRect, const TRect& Zelle) const;
    TGPRectF GetInhRect(const TGPRectF& OutRect, TWKInhalt Inhalt) const;
    void SetInhaltInfo(TWKInhalt Inhalt, bool Anzeigen, const TZellBereich& Zelle);
    // Also the alignments, angle 0 and the frame lines by the bits of
    // Rahmen.
    void SetInhaltInfo(TWKInhalt Inhalt, bool Anzeigen, const TZellBereich& Zelle, StringAlignment HorzAlignment,
                       StringAlignment VertAlignment, int32_t Rahmen);

    // One content kind of the date area OutRect; Farbe, when not 0,
    // replaces the text colour.
    void PaintInhalt(TMyGraphics& Graphics, TWKInhalt Inhalt, const TGPRectF& OutRect, const TFontInfo& KalFont,
                     uint16_t Tag, uint16_t Monat, uint16_t Jahr, ARGB Farbe, const TInfoTrenner& InfoTrenner) const;
    void PaintFerien(TMyGraphics& Graphics, const TGPRectF& OutRect, uint16_t Tag, uint16_t Monat,
                     uint16_t Jahr) const;
    // Kategorie 0 to 9.
    void PaintUrlaub(TMyGraphics& Graphics, int32_t Kategorie, const TGPRectF& OutRect, uint16_t Tag, uint16_t Monat,
                     uint16_t Jahr) const;
    // The text of a text kind on a date; empty for the others.
    QString GetInhaltText(TWKInhalt Inhalt, const TInfoTrenner& InfoTrenner, uint16_t Tag, uint16_t Monat,
                          uint16_t Jahr) const;
    QString GetNamenstagText(uint16_t Tag, uint16_t Monat) const;

    // The name-day settings from file version 23.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    int32_t HorzEinheiten() const { return FHorzEinheiten; }
    void SetHorzEinheiten(int32_t Value) { FHorzEinheiten = Value; }
    int32_t VertEinheiten() const { return FVertEinheiten; }
    void SetVertEinheiten(int32_t Value) { FVertEinheiten = Value; }
    float EinhBreite() const { return FEinhBreite; }
    float EinhHoehe() const { return FEinhHoehe; }
    TTagGitterLinien& GitterLinien() const { return *FGitterLinien; }
    TWKInhaltInfos& InhaltInfos() const { return *FInhaltInfos; }
    TTagFerienInfos& FerienInfos() const { return *FFerienInfos; }
    TTagFerienInfo& SchulFerien() const { return *FSchulFerien; }
    bool TageBisJahresEnde() const { return FTageBisJahresEnde; }
    void SetTageBisJahresEnde(bool Value) { FTageBisJahresEnde = Value; }
    TKWFormat KWFormat() const { return FKWFormat; }
    void SetKWFormat(TKWFormat Value) { FKWFormat = Value; }
    int32_t KWAnzWoTag() const { return FKWAnzWoTag; }
    void SetKWAnzWoTag(int32_t Value) { FKWAnzWoTag = Value; }
    TMonatName MonatName() const { return FMonatName; }
    void SetMonatName(TMonatName Value) { FMonatName = Value; }
    TMonatFormat MonatFormat() const { return FMonatFormat; }
    void SetMonatFormat(TMonatFormat Value) { FMonatFormat = Value; }
    bool MonatGrossBst() const { return FMonatGrossBst; }
    void SetMonatGrossBst(bool Value) { FMonatGrossBst = Value; }
    TTagFormat TagDaFormat() const { return FTagDaFormat; }
    void SetTagDaFormat(TTagFormat Value) { FTagDaFormat = Value; }
    bool TagDaMonat() const { return FTagDaMonat; }
    void SetTagDaMonat(bool Value) { FTagDaMonat = Value; }
    TWoTagName WoTagName() const { return FWoTagName; }
    void SetWoTagName(TWoTagName Value) { FWoTagName = Value; }
    bool WoTagGrossBst() const { return FWoTagGrossBst; }
    void SetWoTagGrossBst(bool Value) { FWoTagGrossBst = Value; }
    TNTArten NTArten() const { return FNTArten; }
    void SetNTArten(TNTArten Value) { FNTArten = Value; }
    TNTReihenfolge NTReihenfolge() const { return FNTReihenfolge; }
    void SetNTReihenfolge(TNTReihenfolge Value) { FNTReihenfolge = Value; }
    bool NTAlphabetisch() const { return FNTAlphabetisch; }
    void SetNTAlphabetisch(bool Value) { FNTAlphabetisch = Value; }
    int32_t NTDieErsten() const { return FNTDieErsten; }
    void SetNTDieErsten(int32_t Value) { FNTDieErsten = Value; }

private:
    void FillInhaltRect(TMyGraphics& Graphics, const TGPRectF& R, int32_t NormWoTag, uint16_t Tag, uint16_t Monat,
                        uint16_t Jahr, TWKInhalt Inhalt, bool NurNormal) const;
    void PaintRahmenLinien(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& R) const;
    void PaintMondphasenZeit(TMyGraphics& Graphics, const TFontInfo& TextFont, const TFontInfo& SymbolFont,
                             const TMondphase& Phase, const TGPRectF& R, StringAlignment HorzAlignment,
                             StringAlignment VertAlignment) const;

    int32_t FHorzEinheiten = 7;
    int32_t FVertEinheiten = 7;
    float FEinhBreite = 0;
    float FEinhHoehe = 0;
    std::unique_ptr<TTagGitterLinien> FGitterLinien;
    std::unique_ptr<TWKInhaltInfos> FInhaltInfos;
    std::unique_ptr<TTagFerienInfos> FFerienInfos;
    std::unique_ptr<TTagFerienInfo> FSchulFerien;
    bool FTageBisJahresEnde = false;
    TKWFormat FKWFormat = kwfKW;
    int32_t FKWAnzWoTag = 0;
    TMonatName FMonatName = mnKomplett;
    TMonatFormat FMonatFormat = mfName;
    bool FMonatGrossBst = false;
    TTagFormat FTagDaFormat = tfZahl;
    bool FTagDaMonat = false;
    TWoTagName FWoTagName = tnKurz2;
    bool FWoTagGrossBst = false;
    TNTArten FNTArten = ntaAlle;
    TNTReihenfolge FNTReihenfolge = ntrWieListe;
    bool FNTAlphabetisch = false;
    int32_t FNTDieErsten = 0;
};
