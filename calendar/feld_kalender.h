#pragma once

// The calendar object: one of twenty arrangements of the months, weeks and
// days of the current calendar page, drawn from the program-wide calendar
// data. It holds every setting of the arrangements with their start
// values and defaults, its stream record, the colour-scheme hooks, and the
// framework every arrangement paints through: the division into header
// row, header column and day cells with their gaps, the cell fills, the
// separators, grid lines and frame, and the texts in cells.

#include "calendar/color_scheme.h"
#include "calendar/feld_kal_basis.h"
#include "calendar/feld_kalender_typen.h"
#include "calendar/tag_inhalte.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/namenstage.h"
#include "calendar_data/sprachen.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/font_styles.h"

#include <QString>

#include <array>
#include <memory>

class TFamPlanerInfos;
class TKalPlanerInfos;
class TGPFont;
class TGPFontFamily;
class TGPStringFormat;
class THandLine;
class TKopfInfo;
class TKopfZeile;
struct TMondphase;
class TNotizen;
class TTagBilder;
class TTagFerienInfo;
class TTagFerienInfos;
class TTagGitterLinien;
class TTagPersonenInfos;
class TTagResInfos;
class TTextInfo;
class TZellFuellung;

// The free fields of the 5 x 5 design, A to M.
constexpr int32_t DK5x5Felder = 13;

// The colour of state Land in the school-holiday overview, at alpha 64.
ARGB SchulferienFarbe(int32_t Land);

class TFeldKalender : public TFeldKalBasis {
public:
    // A new calendar with the start values; its font is the area's current
    // one when an area is given.
    TFeldKalender(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldKalender() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    // --- replaced operations of the object base
    // "Kalenderfeld".
    QString GetFeldTypeName() const override;
    // The filled object's inset, then the frame's thickness on every side
    // when the frame is shown around the whole calendar.
    void AdjustInnerRect(TGPRectF& Rect) const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    // "Kalender".
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void GetUsedFonts(QPainter& Canvas) override;
    // The structures of the header fills, of the fill of cells without a
    // day, of the planners, the inner fill, the content and note fills and
    // the design fills: the layout file keeps only registered ones.
    void UpdateUsedResources() override;
    bool DoPaintFlaeche() const override { return BitmapMitFlaeche(); }

    // Whether the filled object paints its own fill and outer line onto a
    // bitmap: not for the stripe design with a year that is cut out.
    bool BitmapMitFlaeche() const;

    // --- public operations
    void PaintKalender(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    // The date of the day cell under a point of the page view, 0 when none
    // was painted there.
    TDateTime GetCellDate(const TPoint& MousePos) const;
    // The default settings of the current arrangement.
    void StandardWerte();
    bool HatLeereZellen() const;
    bool HatSpKopf() const;
    bool HatZeKopf() const;
    void SetKomplett(int32_t Width, int32_t Height);
    void SetInhalt(TTagInhalt Index, bool Anzeigen, const TZellBereich& Zelle);
    void SetInhaltAusr(TTagInhalt Index, bool Anzeigen, const TZellBereich& Zelle, StringAlignment AlignH,
                       StringAlignment AlignV, int32_t Linien);
    // The first month and year shown: the program's current ones moved by
    // the offset; resolves that year's holidays.
    void BerechneAktMonat();
    // Copies every setting of Source; of the working values only the
    // frame's right and bottom edges.
    void AssignKalender(const TFeldKalender& Source);

    // --- colour-scheme hooks: the document's scheme when the object uses
    // it, else nothing, no fill, false or the colour given.
    void SchemaFillKomplett(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const;
    TFillInfo* SchemaFillTagesZelle(TDateTime Datum, int32_t NormWoTag, uint16_t Tag, uint16_t Monat,
                                    uint16_t Jahr) const;
    void SchemaFillLeereZellen(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const;
    void SchemaFillKopfZellen(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const;
    void SchemaFillMonatsName(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const;
    bool SchemaMustFillLeereZellen(int32_t Monat) const;
    ARGB SchemaTextTagesZelle(ARGB Color, int32_t Monat, int32_t NormWoTag, bool Feiertag) const;
    ARGB SchemaTextKopfZellen(ARGB Color, int32_t Monat) const;
    ARGB MonatsNameFarbe(int32_t Monat) const;

    // --- painting framework
    // The painting entry: the cell map emptied, the first month computed,
    // the inner rectangle laid out, the arrangement's painter called.
    void PaintKalenderType(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // The rectangle the calendar is laid out in: OutRect narrowed by
    // AdjustInnerRect.
    void UpdateInnerRect(const TGPRectF& OutRect);
    // A block of Spalten x Zeilen equal cells in Rect with the headers
    // asked for; R's top-left corner is the first cell's.
    void CalcZellGroessen(TGPRectF& R, const TGPRectF& Rect, int32_t Spalten, int32_t Zeilen, bool SpKopf,
                          bool ZeKopf, bool RahmenVert, bool RahmenHorz);
    // The size of one cell of an even division of Rect, at Rect's place.
    void CalcRaster(TGPRectF& R, const TGPRectF& Rect, int32_t Spalten, int32_t Zeilen, bool SpKopf, bool ZeKopf);
    float CalcSpKopfHoehe(float Hoehe, int32_t Zeilen);
    float CalcZeKopfBreite(float Breite, int32_t Spalten);
    TGPRectF GetSpKopfRect() const;
    TGPRectF GetZeKopfRect() const;
    // The part of a cell a content's unit rectangle gives, kept inside the
    // cell's grid.
    void GetInhaltRect(TGPRectF& R, const TGPRectF& Cell, const TZellBereich& Zelle) const;
    // 4, 5 or 6 week rows; ErsteSpalte the column of the 1st.
    static int32_t GetWochenZeilen(int32_t Monat, int32_t Jahr, int32_t& ErsteSpalte);
    // The most day columns any of the shown months needs.
    int32_t GetMaxSpalten() const;
    bool IstVertikal() const;

    // --- fills of header cells, the corner cell and cells without a day
    // The whole-cell or content fill of a date; NormWoTag < 0 skips the
    // fill by weekday.
    void FillInhaltRect(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t NormWoTag, TDateTime Datum,
                        uint16_t Tag, uint16_t Monat, uint16_t Jahr, TTagInhalt Inhalt, bool NurNormal) const;
    void FillZelleDatum(TMyGraphics& Graphics, const TGPRectF& Rect, const TZellFuellung& Fuellung, TDateTime Datum,
                        uint16_t Tag, uint16_t Monat, uint16_t Jahr, bool OhneDatum) const;
    void FillZelle(TMyGraphics& Graphics, const TGPRectF& Rect, const TZellFuellung& Fuellung) const;
    void FillZelleWoTag(TMyGraphics& Graphics, const TGPRectF& Rect, const TZellFuellung& Fuellung,
                        int32_t WoTag) const;
    void FillEckZelle(TMyGraphics& Graphics) const;

    // --- day cells and their contents
    // A complete day cell; ZusTag is a second day of the month shown in
    // the same cell, 0 for none.
    void PaintTagesZelle(TMyGraphics& Graphics, const TGPRectF& CellRect, TDateTime Datum, uint16_t Tag,
                         uint16_t Monat, uint16_t Jahr, uint16_t ZusTag);
    // The reduced cell of the week columns: fills, school-holiday and
    // vacation bands, the date.
    void PaintTagesZelleKurz(TMyGraphics& Graphics, const TGPRectF& CellRect, TDateTime Datum, uint16_t Tag,
                             uint16_t Monat, uint16_t Jahr);
    // One content of a day; Farbe, when not 0, replaces the text colour.
    // False when nothing was painted.
    bool PaintTagInhalt(TMyGraphics& Graphics, TTagInhalt Inhalt, const TGPRectF& CellRect, TDateTime Datum,
                        uint16_t Tag, uint16_t Monat, uint16_t Jahr, ARGB Farbe, uint16_t ZusTag);
    QString GetInhaltText(TTagInhalt Inhalt, uint16_t Tag, uint16_t Monat, uint16_t Jahr, uint16_t ZusTag,
                          bool KeinTerminText, bool& HatTermine) const;
    // The day number, or both numbers of a cell holding two days, the
    // smaller first.
    QString GetDatumText(uint16_t Tag, uint16_t ZusTag) const;
    QString GetNamenstagText(uint16_t Tag, uint16_t Monat) const;
    void PaintSchulferien(TMyGraphics& Graphics, const TGPRectF& CellRect, uint16_t Tag, uint16_t Monat,
                          uint16_t Jahr) const;
    void PaintUrlaub(TMyGraphics& Graphics, int32_t Kategorie, const TGPRectF& CellRect, uint16_t Tag,
                     uint16_t Monat, uint16_t Jahr) const;
    void PaintPersonen(TMyGraphics& Graphics, const TGPRectF& CellRect, uint16_t Tag, uint16_t Monat,
                       uint16_t Jahr) const;
    void PaintRessourcen(TMyGraphics& Graphics, const TGPRectF& CellRect, uint16_t Tag, uint16_t Monat,
                         uint16_t Jahr) const;
    // One line of runs: each phase's symbol in the symbol font, a blank
    // and its time "h:mm" in the text font, " / " between two phases.
    void PaintMondphasenZeit(TMyGraphics& Graphics, const TFontInfo& TextFont, const TFontInfo& SymbolFont,
                             const TMondphase* Phase1, const TMondphase* Phase2, const TGPRectF& Rect,
                             StringAlignment HorzAlignment, StringAlignment VertAlignment) const;

    // --- month building blocks
    // A month as one column (or row) of day cells in Rect; R is the cells'
    // rectangle.
    void PaintMonatSpalte(TGPRectF& R, TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat, int32_t Jahr,
                          bool SpKopf, bool ZeKopf, bool Immer31, bool Dyn, bool Linien);
    void PaintMonatZeile(TGPRectF& R, TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat, int32_t Jahr,
                         bool ZeKopf, bool Immer31, bool Dyn, bool Linien);
    // A month with its weeks as Spalten columns and its weekdays as rows.
    void PaintMonatWochenSpalten(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat, int32_t Jahr,
                                 int32_t ErsteSpalte, int32_t Wochen, int32_t Spalten);
    // The week numbers under a month's name.
    void PaintMB1KWZeile(TMyGraphics& Graphics, const TGPRectF& Rect, TDateTime Datum, int32_t Wochen,
                         int32_t Spalten);
    void PaintMB1KWListe(TMyGraphics& Graphics, const TGPRectF& Rect, const int32_t* Nummern, int32_t Hoechster);
    // The height of a weekday row of a year-overview block of height H;
    // also stored as the cell height.
    float CalcMB1ZellenHoehe(float H);

    // --- arrangements
    void PaintMonatBlock1(TMyGraphics& Graphics);
    void PaintMonatBlock2(TMyGraphics& Graphics);
    void PaintMonatSpalte1(TMyGraphics& Graphics);
    void PaintMonatSpalte2(TMyGraphics& Graphics);
    void PaintMonatZeile1(TMyGraphics& Graphics);
    void PaintMonatZeile2(TMyGraphics& Graphics);
    void PaintMonatZeile3(TMyGraphics& Graphics);
    void PaintMonateHorz1(TMyGraphics& Graphics);
    void PaintMonateHorz2(TMyGraphics& Graphics);
    void PaintMonateVert1(TMyGraphics& Graphics);
    void PaintMonateVert2(TMyGraphics& Graphics);
    void PaintMonateBlock(TMyGraphics& Graphics);
    void PaintMonateBlock1(TMyGraphics& Graphics);
    void PaintMonateBlock1Ueberlappend(TMyGraphics& Graphics);
    void PaintHalberMonat(TMyGraphics& Graphics);
    void PaintFamPlaner(TMyGraphics& Graphics);
    // The month, staff, booking and school-holiday planners.
    void PaintKalPlaner(TMyGraphics& Graphics);

    // --- design calendars: the twelve months of the year in a figure
    // The figure FDesignart names.
    void PaintDesign(TMyGraphics& Graphics);
    void PaintDKAnordnung(TMyGraphics& Graphics, int32_t Zeilen, int32_t Spalten);
    void PaintDKBlock4x4(TMyGraphics& Graphics);
    void PaintDKBlock5x5(TMyGraphics& Graphics);
    void PaintDKStreifen6u6(TMyGraphics& Graphics);
    void PaintDKUhr(TMyGraphics& Graphics);
    // One month square: the month fill (clipped to the inscribed circle
    // when Rund), then the month picture inside the inner distance.
    void PaintDKMonatsFeld(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat, int32_t Jahr, bool Rund);
    // Name band and the 7 x 7 grid of weekday names and days.
    void PaintDKMonat(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat, int32_t Jahr);
    // Digit Index (1 to 4) of the year as a large figure.
    void PaintDKJahrZiffer(TMyGraphics& Graphics, const TGPRectF& Rect, const TGPFontFamily& FontFamily, bool Rund,
                           int32_t Index);

    // --- separators, grid and frame
    void PaintSpKopfTrennlinie(TMyGraphics& Graphics, float Xs, float XsKurz, float Xe, float Y) const;
    void PaintSpKopfTrennlinieRect(TMyGraphics& Graphics, const TGPRectF& OuterRect, const TGPRectF& CellsRect) const;
    void PaintZeKopfTrennlinie(TMyGraphics& Graphics, const TGPRectF& OuterRect, const TGPRectF& CellsRect) const;
    void PaintMB1KWTrennlinie(TMyGraphics& Graphics, float Xs, float XsKurz, float Xe, float Y) const;
    void PaintGitterLinien(TMyGraphics& Graphics, const TGPRectF& OuterRect, const TGPRectF& CellsRect,
                           int32_t Spalten, int32_t Zeilen, bool SpKopf, bool ZeKopf);
    // Columns of their own widths Breiten[0 .. Spalten - 1].
    void PaintGitterLinienVar(TMyGraphics& Graphics, const TGPRectF& OuterRect, const TGPRectF& CellsRect,
                              int32_t Spalten, int32_t Zeilen, const float* Breiten, float ZeilenHoehe) const;
    void PaintRahmen(TMyGraphics& Graphics, const TGPRectF& CellsRect);

    // --- texts in cells
    TGPRectF DrawZellText(TMyGraphics& Graphics, const TGPFont* Font, ARGB Color, const QString& Text,
                          const TGPRectF& R, const TGPStringFormat* StringFormat, float Angle) const;
    TGPRectF PaintZellText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& R,
                           TTextInfo& TextInfo, ARGB Color) const;
    TGPRectF PaintKopfText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& R,
                           TTextInfo& TextInfo, int32_t Monat) const;
    // The text aligned in R, turned by Angle around R's centre; the result
    // is the text's width (at most R's) and the height of its lines.
    TGPSizeF PaintZellTextAusr(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                               const TGPRectF& R, StringAlignment HorzAlignment, StringAlignment VertAlignment,
                               float Angle) const;
    void PaintWoTagName(TMyGraphics& Graphics, const TGPRectF& R, int32_t Monat, int32_t Spalte) const;

    // --- arrangement and period
    TKalenderType KalenderType() const { return FKalenderType; }
    void SetKalenderType(TKalenderType Value) { FKalenderType = Value; }
    int32_t MonatOffset() const { return FMonatOffset; }
    void SetMonatOffset(int32_t Value) { FMonatOffset = Value; }
    int32_t AnzMonate() const { return FAnzMonate; }
    void SetAnzMonate(int32_t Value) { FAnzMonate = Value; }
    bool FarbSchema() const { return FFarbSchema; }
    void SetFarbSchema(bool Value) { FFarbSchema = Value; }

    // --- headers, frame and grid
    bool SpKopf() const { return FSpKopf; }
    void SetSpKopf(bool Value) { FSpKopf = Value; }
    TKopfInfo& SpKopfInfo() const { return *FSpKopfInfo; }
    bool ZeKopf() const { return FZeKopf; }
    void SetZeKopf(bool Value) { FZeKopf = Value; }
    TKopfInfo& ZeKopfInfo() const { return *FZeKopfInfo; }
    bool RaZeigen() const { return FRaZeigen; }
    void SetRaZeigen(bool Value) { FRaZeigen = Value; }
    bool RaKomplett() const { return FRaKomplett; }
    void SetRaKomplett(bool Value) { FRaKomplett = Value; }
    ARGB RaFarbe() const { return FRaFarbe; }
    void SetRaFarbe(ARGB Value) { FRaFarbe = Value; }
    float RaDicke() const { return FRaDicke; }
    void SetRaDicke(float Value) { FRaDicke = Value; }
    bool RaAlsHandLinie() const { return FRaAlsHandLinie; }
    void SetRaAlsHandLinie(bool Value) { FRaAlsHandLinie = Value; }
    THandLine& RaHandLinie() const { return *FRaHandLinie; }
    TTagGitterLinien& TagGitterLinien() const { return *FTagGitterLinien; }
    float RaRight() const { return FRaRight; }
    void SetRaRight(float Value) { FRaRight = Value; }
    float RaBottom() const { return FRaBottom; }
    void SetRaBottom(float Value) { FRaBottom = Value; }

    // --- day contents
    int32_t HorzEinheiten() const { return FHorzEinheiten; }
    void SetHorzEinheiten(int32_t Value) { FHorzEinheiten = Value; }
    int32_t VertEinheiten() const { return FVertEinheiten; }
    void SetVertEinheiten(int32_t Value) { FVertEinheiten = Value; }
    TTagInhaltInfos& TagInhaltInfos() const { return *FTagInhaltInfos; }
    TTagFerienInfos& TagFerienInfos() const { return *FTagFerienInfos; }
    TTagFerienInfo& TagSchulFerien() const { return *FTagSchulFerien; }
    TTagPersonenInfos& TagPersonenInfos() const { return *FTagPersonenInfos; }
    TTagResInfos& TagResInfos() const { return *FTagResInfos; }
    TNotizen& Notizen() const { return *FNotizen; }
    TTagBilder& Bilder() const { return *FBilder; }
    TNTArten NTArten() const { return FNTArten; }
    void SetNTArten(TNTArten Value) { FNTArten = Value; }
    TNTReihenfolge NTReihenfolge() const { return FNTReihenfolge; }
    void SetNTReihenfolge(TNTReihenfolge Value) { FNTReihenfolge = Value; }
    bool NTAlphabetisch() const { return FNTAlphabetisch; }
    void SetNTAlphabetisch(bool Value) { FNTAlphabetisch = Value; }
    int32_t NTDieErsten() const { return FNTDieErsten; }
    void SetNTDieErsten(int32_t Value) { FNTDieErsten = Value; }

    // --- cells without a day
    bool LZFuellen() const { return FLZFuellen; }
    void SetLZFuellen(bool Value) { FLZFuellen = Value; }
    TZellFuellung& LZFuellung() const { return *FLZFuellung; }
    bool LZFuelleKopf() const { return FLZFuelleKopf; }
    void SetLZFuelleKopf(bool Value) { FLZFuelleKopf = Value; }

    // --- month names, week numbers, weekday names, day numbers
    TMonatName MonatName() const { return FMonatName; }
    void SetMonatName(TMonatName Value) { FMonatName = Value; }
    TMonatFormat MonatFormat() const { return FMonatFormat; }
    void SetMonatFormat(TMonatFormat Value) { FMonatFormat = Value; }
    bool MonatGrossBst() const { return FMonatGrossBst; }
    void SetMonatGrossBst(bool Value) { FMonatGrossBst = Value; }
    TFontInfo& MonatFontInfo() const { return *FMonatFontInfo; }
    TTextInfo& MonatTextInfo() const { return *FMonatTextInfo; }
    bool KWPraefix() const { return FKWPraefix; }
    void SetKWPraefix(bool Value) { FKWPraefix = Value; }
    TFontInfo& KWFontInfo() const { return *FKWFontInfo; }
    TTextInfo& KWTextInfo() const { return *FKWTextInfo; }
    TWoTagName WoTagName() const { return FWoTagName; }
    void SetWoTagName(TWoTagName Value) { FWoTagName = Value; }
    bool WoTagGrossBst() const { return FWoTagGrossBst; }
    void SetWoTagGrossBst(bool Value) { FWoTagGrossBst = Value; }
    TFontInfo& WoTagFontInfo() const { return *FWoTagFontInfo; }
    TTextInfo& WoTagTextInfo() const { return *FWoTagTextInfo; }
    ARGB WoTagSaColor() const { return FWoTagSaColor; }
    void SetWoTagSaColor(ARGB Value) { FWoTagSaColor = Value; }
    ARGB WoTagSoColor() const { return FWoTagSoColor; }
    void SetWoTagSoColor(ARGB Value) { FWoTagSoColor = Value; }
    bool WoTagSaColorUse() const { return FWoTagSaColorUse; }
    void SetWoTagSaColorUse(bool Value) { FWoTagSaColorUse = Value; }
    bool WoTagSoColorUse() const { return FWoTagSoColorUse; }
    void SetWoTagSoColorUse(bool Value) { FWoTagSoColorUse = Value; }
    TFontStyles WoTagSaStyle() const { return FWoTagSaStyle; }
    void SetWoTagSaStyle(TFontStyles Value) { FWoTagSaStyle = Value; }
    TFontStyles WoTagSoStyle() const { return FWoTagSoStyle; }
    void SetWoTagSoStyle(TFontStyles Value) { FWoTagSoStyle = Value; }
    bool WoTagSaStyleUse() const { return FWoTagSaStyleUse; }
    void SetWoTagSaStyleUse(bool Value) { FWoTagSaStyleUse = Value; }
    bool WoTagSoStyleUse() const { return FWoTagSoStyleUse; }
    void SetWoTagSoStyleUse(bool Value) { FWoTagSoStyleUse = Value; }
    TTagFormat TagDaFormat() const { return FTagDaFormat; }
    void SetTagDaFormat(TTagFormat Value) { FTagDaFormat = Value; }
    TFontInfo& TagDaFontInfo() const { return *FTagDaFontInfo; }
    TTextInfo& TagDaTextInfo() const { return *FTagDaTextInfo; }

    // --- settings of single arrangements
    int32_t Zeilen() const { return FZeilen; }
    void SetZeilen(int32_t Value) { FZeilen = Value; }
    TTageDoppelt TageDoppelt() const { return FTageDoppelt; }
    void SetTageDoppelt(TTageDoppelt Value) { FTageDoppelt = Value; }
    bool DynZeilenHoehe() const { return FDynZeilenHoehe; }
    void SetDynZeilenHoehe(bool Value) { FDynZeilenHoehe = Value; }
    TMonSpalten MB2Spalten() const { return FMB2Spalten; }
    void SetMB2Spalten(TMonSpalten Value) { FMB2Spalten = Value; }
    bool NurMonat() const { return FNurMonat; }
    void SetNurMonat(bool Value) { FNurMonat = Value; }
    ARGB FremdFarbe() const { return FFremdFarbe; }
    void SetFremdFarbe(ARGB Value) { FFremdFarbe = Value; }
    bool Immer31() const { return FImmer31; }
    void SetImmer31(bool Value) { FImmer31 = Value; }
    bool DynGroesse() const { return FDynGroesse; }
    void SetDynGroesse(bool Value) { FDynGroesse = Value; }
    TM2SUmbruch M2SUmbruch() const { return FM2SUmbruch; }
    void SetM2SUmbruch(TM2SUmbruch Value) { FM2SUmbruch = Value; }
    bool M2SKastenFest() const { return FM2SKastenFest; }
    void SetM2SKastenFest(bool Value) { FM2SKastenFest = Value; }
    bool M2SZeilenFest() const { return FM2SZeilenFest; }
    void SetM2SZeilenFest(bool Value) { FM2SZeilenFest = Value; }
    TM2ZAusr M2ZAusr() const { return FM2ZAusr; }
    void SetM2ZAusr(TM2ZAusr Value) { FM2ZAusr = Value; }
    bool MH2Immer37() const { return FMH2Immer37; }
    void SetMH2Immer37(bool Value) { FMH2Immer37 = Value; }
    bool MV2Immer37() const { return FMV2Immer37; }
    void SetMV2Immer37(bool Value) { FMV2Immer37 = Value; }
    int32_t MB1AnzSpalten() const { return FMB1AnzSpalten; }
    void SetMB1AnzSpalten(int32_t Value) { FMB1AnzSpalten = Value; }
    TSpaBreiten MB1SpaBreiten() const { return FMB1SpaBreiten; }
    void SetMB1SpaBreiten(TSpaBreiten Value) { FMB1SpaBreiten = Value; }
    const QString& MB1KWText() const { return FMB1KWText; }
    void SetMB1KWText(const QString& Value) { FMB1KWText = Value; }
    float MB1KWAbstOben() const { return FMB1KWAbstOben; }
    void SetMB1KWAbstOben(float Value) { FMB1KWAbstOben = Value; }
    float MB1KWAbstUnten() const { return FMB1KWAbstUnten; }
    void SetMB1KWAbstUnten(float Value) { FMB1KWAbstUnten = Value; }
    TKopfZeile& MB1KWKopfZeile() const { return *FMB1KWKopfZeile; }
    // The week-number row of the year overview: the shown flag of the
    // week-number content.
    bool MB1KWZeigen() const;
    void SetMB1KWZeigen(bool Value);
    bool HMVertikal() const { return FHMVertikal; }
    void SetHMVertikal(bool Value) { FHMVertikal = Value; }
    bool HMDrehen() const { return FHMDrehen; }
    void SetHMDrehen(bool Value) { FHMDrehen = Value; }
    bool HMHaelfte2() const { return FHMHaelfte2; }
    void SetHMHaelfte2(bool Value) { FHMHaelfte2 = Value; }
    bool HM1Feb14() const { return FHM1Feb14; }
    void SetHM1Feb14(bool Value) { FHM1Feb14 = Value; }
    bool HM1Bis16() const { return FHM1Bis16; }
    void SetHM1Bis16(bool Value) { FHM1Bis16 = Value; }
    bool HM2Feb15() const { return FHM2Feb15; }
    void SetHM2Feb15(bool Value) { FHM2Feb15 = Value; }
    bool HM2Ab17() const { return FHM2Ab17; }
    void SetHM2Ab17(bool Value) { FHM2Ab17 = Value; }
    bool HM2Immer16() const { return FHM2Immer16; }
    void SetHM2Immer16(bool Value) { FHM2Immer16 = Value; }
    TFamPlanerInfos& FamPlaInfos() const { return *FFamPlaInfos; }
    TKalPlanerInfos& KalPlaInfos() const { return *FKalPlaInfos; }

    // --- design calendar
    TDesignarten Designart() const { return FDesignart; }
    void SetDesignart(TDesignarten Value) { FDesignart = Value; }
    TDesign4x4JahrPos DK4x4JahrPos() const { return FDK4x4JahrPos; }
    void SetDK4x4JahrPos(TDesign4x4JahrPos Value) { FDK4x4JahrPos = Value; }
    TDesign5x5JahrPos DK5x5JahrPos() const { return FDK5x5JahrPos; }
    void SetDK5x5JahrPos(TDesign5x5JahrPos Value) { FDK5x5JahrPos = Value; }
    bool DKAussenAbstRel() const { return FDKAussenAbstRel; }
    void SetDKAussenAbstRel(bool Value) { FDKAussenAbstRel = Value; }
    float DKAussenAbstFest() const { return FDKAussenAbstFest; }
    void SetDKAussenAbstFest(float Value) { FDKAussenAbstFest = Value; }
    float DKAussenAbstProz() const { return FDKAussenAbstProz; }
    void SetDKAussenAbstProz(float Value) { FDKAussenAbstProz = Value; }
    bool DKMonBlkAbstRel() const { return FDKMonBlkAbstRel; }
    void SetDKMonBlkAbstRel(bool Value) { FDKMonBlkAbstRel = Value; }
    float DKMonBlkAbstFest() const { return FDKMonBlkAbstFest; }
    void SetDKMonBlkAbstFest(float Value) { FDKMonBlkAbstFest = Value; }
    float DKMonBlkAbstProz() const { return FDKMonBlkAbstProz; }
    void SetDKMonBlkAbstProz(float Value) { FDKMonBlkAbstProz = Value; }
    bool DKFillRund() const { return FDKFillRund; }
    void SetDKFillRund(bool Value) { FDKFillRund = Value; }
    bool DKInnenAbstRel() const { return FDKInnenAbstRel; }
    void SetDKInnenAbstRel(bool Value) { FDKInnenAbstRel = Value; }
    float DKInnenAbstFest() const { return FDKInnenAbstFest; }
    void SetDKInnenAbstFest(float Value) { FDKInnenAbstFest = Value; }
    float DKInnenAbstProz() const { return FDKInnenAbstProz; }
    void SetDKInnenAbstProz(float Value) { FDKInnenAbstProz = Value; }
    const QString& DKJahrFontName() const { return FDKJahrFontName; }
    void SetDKJahrFontName(const QString& Value) { FDKJahrFontName = Value; }
    TFontStyles DKJahrFontStyle() const { return FDKJahrFontStyle; }
    void SetDKJahrFontStyle(TFontStyles Value) { FDKJahrFontStyle = Value; }
    bool DKJahrSizeRel() const { return FDKJahrSizeRel; }
    void SetDKJahrSizeRel(bool Value) { FDKJahrSizeRel = Value; }
    float DKJahrSizeFest() const { return FDKJahrSizeFest; }
    void SetDKJahrSizeFest(float Value) { FDKJahrSizeFest = Value; }
    float DKJahrSizeProz() const { return FDKJahrSizeProz; }
    void SetDKJahrSizeProz(float Value) { FDKJahrSizeProz = Value; }
    // Digits 1 to 4 of the year.
    TFillInfo& DKJahrTextFill(int32_t Ziffer) const { return *FDKJahrTextFill[size_t(Ziffer - 1)]; }
    TFillInfo& DKJahrHintergr(int32_t Ziffer) const { return *FDKJahrHintergr[size_t(Ziffer - 1)]; }
    bool DKJahrInUhr() const { return FDKJahrInUhr; }
    void SetDKJahrInUhr(bool Value) { FDKJahrInUhr = Value; }
    bool DK5x5FillEmpty() const { return FDK5x5FillEmpty; }
    void SetDK5x5FillEmpty(bool Value) { FDK5x5FillEmpty = Value; }
    // Fields A (0) to M (12).
    TFillInfo& DK5x5EmptyFill(int32_t Feld) const { return *FDK5x5EmptyFill[size_t(Feld)]; }
    bool DK5x5EmptyRund() const { return FDK5x5EmptyRund; }
    void SetDK5x5EmptyRund(bool Value) { FDK5x5EmptyRund = Value; }
    TFontInfo& DK5x5JahrFont() const { return *FDK5x5JahrFont; }
    bool DK6u6Vertikal() const { return FDK6u6Vertikal; }
    void SetDK6u6Vertikal(bool Value) { FDK6u6Vertikal = Value; }
    bool DK6u6InZeilen() const { return FDK6u6InZeilen; }
    void SetDK6u6InZeilen(bool Value) { FDK6u6InZeilen = Value; }
    const QString& DK6u6JahrFont() const { return FDK6u6JahrFont; }
    void SetDK6u6JahrFont(const QString& Value) { FDK6u6JahrFont = Value; }
    TFontStyles DK6u6JahrStyle() const { return FDK6u6JahrStyle; }
    void SetDK6u6JahrStyle(TFontStyles Value) { FDK6u6JahrStyle = Value; }
    TFillInfo& DK6u6JahrFill() const { return *FDK6u6JahrFill; }
    // Set while the property dialog is open: the 5 x 5 design labels its
    // free fields. A change invalidates the page view.
    bool DK5x5EmptyNames() const { return FDK5x5EmptyNames; }
    void SetDK5x5EmptyNames(bool Value);

    // --- working values of the last paint
    int32_t AktMonat() const { return FAktMonat; }
    int32_t AktJahr() const { return FAktJahr; }
    float ZeilenHoehe() const { return FZeilenHoehe; }
    float SpKAbstand() const { return FSpKAbstand; }
    float ZeKAbstand() const { return FZeKAbstand; }
    float EinhBreite() const { return FEinhBreite; }
    float EinhHoehe() const { return FEinhHoehe; }

protected:
    TFeldKalender(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    // Items 3 to 32 of the record, behind the filled object's part.
    void ReadKalender(TReader& Reader);

private:
    void CreateUnterobjekte();
    void Startwerte();
    // Every content hidden with the rectangle given.
    void AlleInhalte(const TZellBereich& Zelle);
    void StandardPlaner();
    void StandardPlanerZeilen();
    void StandardDesign();
    void WriteKalender(TWriter& Writer) const;
    void ReadGitterV12(TReader& Reader);
    void ReadDesign(TReader& Reader);
    // The cursor of the month block with weekdays in columns: the current
    // cell, its column, the completed week rows and the week numbers of
    // the row header (entry 0 unused).
    struct TMB1Cursor {
        TGPRectF Zelle;
        int32_t Spalte = 0;
        int32_t Zeile = 0;
        std::array<int32_t, 8> Wochen{-1, -1, -1, -1, -1, -1, -1, -1};
        int32_t NaechsteWoche = 1;
    };
    void PaintMB1Tag(TMyGraphics& Graphics, TMB1Cursor& Cursor, uint16_t Tag, uint16_t ZusTag);
    void PaintMB1LeereVorn(TMyGraphics& Graphics, const TGPRectF& ErsteZelle, int32_t Anzahl);
    void PaintMB1LeereHinten(TMyGraphics& Graphics, TMB1Cursor& Cursor);
    // Frame lines of a painted content along R's edges.
    void PaintInhaltLinien(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& R) const;
    // The text of a text content with its font and colour rules.
    void PaintInhaltText(TMyGraphics& Graphics, TTagInhalt Inhalt, const TTagInhaltInfo& Info, const TGPRectF& R,
                         const QString& Text, int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                         ARGB Farbe) const;
    bool PaintSternzeichen(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& Rect, uint16_t Tag,
                           uint16_t Monat) const;
    bool PaintMondphasenInhalt(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& R,
                               int32_t NormWoTag, TDateTime Datum, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                               ARGB Farbe, uint16_t ZusTag) const;
    // The shared steps of the arrangements.
    void FillKopfZelle(TMyGraphics& Graphics, const TGPRectF& R, const TKopfInfo& Kopf, int32_t WoTag, int32_t Monat,
                       bool NurWennGesetzt) const;
    void FillLeereZelle(TMyGraphics& Graphics, const TGPRectF& R, int32_t Monat, int32_t Tag, int32_t Jahr) const;
    bool LeereZellenFuellen(int32_t Monat) const;
    // The month's name in the month-name font; Farbe 0 keeps the font's
    // own colour.
    void PaintMonatsName(TMyGraphics& Graphics, const TGPRectF& R, int32_t Monat, ARGB Farbe = 0) const;
    void PaintTagesZahl(TMyGraphics& Graphics, const TGPRectF& R, int32_t Tag) const;
    void PaintKWText(TMyGraphics& Graphics, const TGPRectF& R, int32_t Woche) const;
    // The next month; a new year's holidays are resolved.
    static void NaechsterMonat(int32_t& Monat, int32_t& Jahr);
    // The day cell (c, r) of a block.
    TGPRectF BlockZelle(const TGPRectF& Block, int32_t Spalte, int32_t Zeile) const;
    void PaintMH2Monat(TMyGraphics& Graphics, const TGPRectF& Zeile, int32_t Monat, int32_t Jahr, int32_t Spalten);
    void PaintMV2Monat(TMyGraphics& Graphics, const TGPRectF& Spalte, int32_t Monat, int32_t Jahr, int32_t Zeilen);
    void PaintMonateKoepfe(TMyGraphics& Graphics, const TGPRectF& Block, bool Vertikal);
    // The design calendars' outer distance and distance between squares,
    // and the square of the 4 x 4 and 5 x 5 figures.
    float DKAussenAbst() const;
    float DKMonBlkAbst() const;
    TGPRectF DKBlockQuadrat() const;

    // The document's colour scheme when the object uses it, else null.
    Farbschema::TColorScheme* Schema() const;

    // Arrangement and period.
    TKalenderType FKalenderType = ktMonatBlock1;
    int32_t FMonatOffset = 0;
    int32_t FAnzMonate = 12;
    bool FFarbSchema = true;

    // Headers, frame and grid.
    bool FSpKopf = true;
    std::unique_ptr<TKopfInfo> FSpKopfInfo;
    bool FZeKopf = false;
    std::unique_ptr<TKopfInfo> FZeKopfInfo;
    bool FRaZeigen = true;
    bool FRaKomplett = true;
    ARGB FRaFarbe = 0xFF000000;
    float FRaDicke = 2.0f;
    bool FRaAlsHandLinie = false;
    std::unique_ptr<THandLine> FRaHandLinie;
    std::unique_ptr<TTagGitterLinien> FTagGitterLinien;
    float FRaRight = 0;
    float FRaBottom = 0;

    // Day contents.
    int32_t FHorzEinheiten = 7;
    int32_t FVertEinheiten = 7;
    std::unique_ptr<TTagInhaltInfos> FTagInhaltInfos;
    std::unique_ptr<TTagFerienInfos> FTagFerienInfos;
    std::unique_ptr<TTagFerienInfo> FTagSchulFerien;
    std::unique_ptr<TTagPersonenInfos> FTagPersonenInfos;
    std::unique_ptr<TTagResInfos> FTagResInfos;
    std::unique_ptr<TNotizen> FNotizen;
    std::unique_ptr<TTagBilder> FBilder;
    TNTArten FNTArten = ntaAlle;
    TNTReihenfolge FNTReihenfolge = ntrWieListe;
    bool FNTAlphabetisch = false;
    int32_t FNTDieErsten = 0;

    // Cells without a day.
    bool FLZFuellen = false;
    std::unique_ptr<TZellFuellung> FLZFuellung;
    bool FLZFuelleKopf = true;

    // Month names, week numbers, weekday names and day numbers.
    TMonatName FMonatName = mnKomplett;
    TMonatFormat FMonatFormat = mfName;
    bool FMonatGrossBst = false;
    std::unique_ptr<TFontInfo> FMonatFontInfo;
    std::unique_ptr<TTextInfo> FMonatTextInfo;
    bool FKWPraefix = false;
    std::unique_ptr<TFontInfo> FKWFontInfo;
    std::unique_ptr<TTextInfo> FKWTextInfo;
    TWoTagName FWoTagName = tnKurz2;
    bool FWoTagGrossBst = false;
    std::unique_ptr<TFontInfo> FWoTagFontInfo;
    std::unique_ptr<TTextInfo> FWoTagTextInfo;
    ARGB FWoTagSaColor = 0xFF808000;
    ARGB FWoTagSoColor = 0xFFFF0000;
    bool FWoTagSaColorUse = true;
    bool FWoTagSoColorUse = true;
    TFontStyles FWoTagSaStyle;
    TFontStyles FWoTagSoStyle;
    bool FWoTagSaStyleUse = false;
    bool FWoTagSoStyleUse = false;
    TTagFormat FTagDaFormat = tfZahl;
    std::unique_ptr<TFontInfo> FTagDaFontInfo;
    std::unique_ptr<TTextInfo> FTagDaTextInfo;

    // Settings of single arrangements.
    int32_t FZeilen = 5;
    TTageDoppelt FTageDoppelt = tdAutoA;
    bool FDynZeilenHoehe = false;
    TMonSpalten FMB2Spalten = msMindFuenf;
    bool FNurMonat = false;
    ARGB FFremdFarbe = 0xFFC0C0C0;
    bool FImmer31 = true;
    bool FDynGroesse = false;
    TM2SUmbruch FM2SUmbruch = m2sImmer16;
    bool FM2SKastenFest = true;
    bool FM2SZeilenFest = true;
    TM2ZAusr FM2ZAusr = m2zRechts;
    bool FMH2Immer37 = true;
    bool FMV2Immer37 = true;
    int32_t FMB1AnzSpalten = 3;
    TSpaBreiten FMB1SpaBreiten = sbNotwendig;
    QString FMB1KWText = QStringLiteral("Woche");
    float FMB1KWAbstOben = 0;
    float FMB1KWAbstUnten = 0;
    std::unique_ptr<TKopfZeile> FMB1KWKopfZeile;
    bool FHMVertikal = false;
    bool FHMDrehen = false;
    bool FHMHaelfte2 = false;
    bool FHM1Feb14 = false;
    bool FHM1Bis16 = false;
    bool FHM2Feb15 = false;
    bool FHM2Ab17 = false;
    bool FHM2Immer16 = false;
    std::unique_ptr<TFamPlanerInfos> FFamPlaInfos;
    std::unique_ptr<TKalPlanerInfos> FKalPlaInfos;

    // Design calendar.
    TDesignarten FDesignart = daBlock_4x4;
    TDesign4x4JahrPos FDK4x4JahrPos = d4jpOben;
    TDesign5x5JahrPos FDK5x5JahrPos = d5jpMitte;
    bool FDKAussenAbstRel = true;
    float FDKAussenAbstFest = 0;
    float FDKAussenAbstProz = 0.01f;
    bool FDKMonBlkAbstRel = true;
    float FDKMonBlkAbstFest = 20;
    float FDKMonBlkAbstProz = 0.01f;
    bool FDKFillRund = false;
    bool FDKInnenAbstRel = true;
    float FDKInnenAbstFest = 20;
    float FDKInnenAbstProz = 0.05f;
    QString FDKJahrFontName = QStringLiteral("Verdana");
    TFontStyles FDKJahrFontStyle;
    bool FDKJahrSizeRel = true;
    float FDKJahrSizeFest = 100;
    float FDKJahrSizeProz = 0.8f;
    std::array<std::unique_ptr<TFillInfo>, 4> FDKJahrTextFill;
    std::array<std::unique_ptr<TFillInfo>, 4> FDKJahrHintergr;
    bool FDKJahrInUhr = true;
    bool FDK5x5FillEmpty = true;
    std::array<std::unique_ptr<TFillInfo>, DK5x5Felder> FDK5x5EmptyFill;
    bool FDK5x5EmptyRund = false;
    std::unique_ptr<TFontInfo> FDK5x5JahrFont;
    bool FDK6u6Vertikal = false;
    bool FDK6u6InZeilen = false;
    QString FDK6u6JahrFont = QStringLiteral("Gautami");
    TFontStyles FDK6u6JahrStyle;
    std::unique_ptr<TFillInfo> FDK6u6JahrFill;
    bool FDK5x5EmptyNames = false;

    // Working values of painting.
    int32_t FAktMonat = 1;
    int32_t FAktJahr = 2000;
    float FZeilenHoehe = 0;
    float FSpKAbstand = 0;
    float FZeKAbstand = 0;
    float FEinhBreite = 0;
    float FEinhHoehe = 0;
};

