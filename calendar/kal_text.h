#pragma once

// The text object of a calendar layout. Besides a fixed text it shows a
// text that the calendar makes for the page it is painted on (month name,
// year, holidays, school holidays, zodiac signs, appointments, cyclic
// appointments, the week, a text with placeholders, a legend of the
// holiday countries) or one of twelve texts of its own, one per month.
// Month, year and week come from the page being painted.

#include "calendar_data/datum_texte.h"
#include "calendar_data/sprachen.h"
#include "document/feld_text_basis.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/date_time.h"

#include <array>
#include <memory>

class TFontInfo;
class TGPFont;
class TGPTextCharPaths;
class TSchriftInfo;
class TStringList;
class TTextInfo;

enum TTextType : uint8_t { ttFix, ttVar, ttMon, ttMenge };
constexpr int TextTypeCount = ttMenge + 1;
enum TVarText : uint8_t {
    vtMonat,
    vtJahr,
    vtMonatJahr,
    vtFeiertag,
    vtFerien,
    vtSZeichen,
    vtTermine,
    vtKWoche,
    vtVariable,
    vtZTermine,
    vtLandName
};
constexpr int VarTextCount = vtLandName + 1;
enum TTextLandName : uint8_t { tlnNameAbk, tlnAbkName, tlnNurAbk, tlnNurName };
constexpr int TextLandNameCount = tlnNurName + 1;
enum TAnzLandName : uint8_t { alnImmer, alnAlle, alnAnzeige };
constexpr int AnzLandNameCount = alnAnzeige + 1;

// The text of one month: its own font, font effects and text frame, each
// used only when the matching flag does not take the object's.
struct TMonatsText {
    // The object's font, effects and frame, Arial 10 in opaque black, an
    // empty text.
    TMonatsText();
    // A deep copy.
    TMonatsText(const TMonatsText& Source);
    ~TMonatsText();
    TMonatsText& operator=(const TMonatsText&) = delete;

    bool mtUseParentFont = true;
    bool mtUseParentSInfo = true;
    bool mtUseParentTInfo = true;
    std::unique_ptr<TFontInfo> mtFontInfo;
    std::unique_ptr<TSchriftInfo> mtSchriftInfo;
    QString mtText;
    std::unique_ptr<TTextInfo> mtTextInfo;
};
using PMonatsText = TMonatsText*;

class TFeldText : public TFeldTextBasis {
public:
    TFeldText(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldText() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    QString GetFeldTypeName() const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void GetUsedFonts(QPainter& Canvas) override;
    bool IsSpecial() const override;
    void MoveLeft(bool Shift) override;
    void MoveHCenter(bool Shift) override;
    void MoveRight(bool Shift) override;
    void MoveTop(bool Shift) override;
    void MoveVCenter(bool Shift) override;
    void MoveBottom(bool Shift) override;
    // Fill and border go into the cached bitmap only for a text with a
    // fill of its own.
    bool DoPaintFlaeche() const override;
    void PaintText(TMyGraphics& Graphics, const TGPRectF& FldRect, const TGPRectF& TxtRect) override;
    void ResetTextChars() override;
    void DrawFocusRect(bool Scaling) override;

    // --- month texts (Index 0 = January)
    PMonatsText GetMonatsText(int Index) const;
    // Outside 0..11 nothing; a different record replaces (frees) the old.
    void SetMonatsText(int Index, std::unique_ptr<TMonatsText> Value);
    void ExchangeMonTexte(int Source, int Target);
    void MoveMonTexte(int Source, int Target);
    bool HatMengenText() const { return FTextType == ttMenge; }

    // --- date context of the page being painted
    // The object's month 1..12 and its month-bound year.
    void ObjektMonat(int& Monat, int& Jahr) const;
    // The week base date moved by the week offset, its ISO week and year.
    TDateTime WochenDatum() const;
    void ObjektWoche(int& Woche, int& Jahr) const;
    // The first day of a list span (the week date with Wochen, else the
    // first of the object's month) and its end: start + Anzahl weeks or
    // months.
    void ListenZeitraum(bool Wochen, int Anzahl, TDateTime& Von, TDateTime& Bis) const;
    // A date of the lists: "d." or "dd.", with FDatumAuchMonat followed by
    // "m." or "mm.".
    QString ListenDatum(TDateTime Datum) const;

    // --- the texts the kinds paint, also for the dialog and its preview
    QString MonatText() const;
    QString JahrText(int Jahr) const;
    QString KWocheText() const;
    // FVarTextText with every placeholder replaced.
    QString VariablerText() const;
    // The holiday lines of the span, joined to fit the object's width.
    QString FeiertagsText(TMyGraphics& Graphics) const;
    // The legend's lines, each with its fill (a TFillInfo) as object, the
    // fills owned by the selection.
    void LegendenZeilen(TStringList& Zeilen) const;

    // --- properties
    TTextType TextType() const { return FTextType; }
    void SetTextType(TTextType Value) { FTextType = Value; }
    bool Farbschema() const { return FFarbschema; }
    void SetFarbschema(bool Value) { FFarbschema = Value; }
    const QString& MengenText() const { return FMengenText; }
    void SetMengenText(const QString& Value) { FMengenText = Value; }
    const QString& OutText() const { return FOutText; }
    TVarText VarText() const { return FVarText; }
    void SetVarText(TVarText Value) { FVarText = Value; }
    int32_t KWoOffset() const { return FKWoOffset; }
    void SetKWoOffset(int32_t Value) { FKWoOffset = Value; }
    TTagFormat KWoFormat() const { return FKWoFormat; }
    void SetKWoFormat(TTagFormat Value) { FKWoFormat = Value; }
    const QString& KWoText() const { return FKWoText; }
    void SetKWoText(const QString& Value) { FKWoText = Value; }
    bool KWoTextVorKW() const { return FKWoTextVorKW; }
    void SetKWoTextVorKW(bool Value) { FKWoTextVorKW = Value; }
    int32_t MonOffset() const { return FMonOffset; }
    void SetMonOffset(int32_t Value) { FMonOffset = Value; }
    TMonatName MonatName() const { return FMonatName; }
    void SetMonatName(TMonatName Value) { FMonatName = Value; }
    TMonatFormat MonatFormat() const { return FMonatFormat; }
    void SetMonatFormat(TMonatFormat Value) { FMonatFormat = Value; }
    bool MonatGrossBst() const { return FMonatGrossBst; }
    void SetMonatGrossBst(bool Value) { FMonatGrossBst = Value; }
    bool JahrRoem() const { return FJahrRoem; }
    void SetJahrRoem(bool Value) { FJahrRoem = Value; }
    bool JahrNeueZeile() const { return FJahrNeueZeile; }
    void SetJahrNeueZeile(bool Value) { FJahrNeueZeile = Value; }
    const QString& VarTextText() const { return FVarTextText; }
    void SetVarTextText(const QString& Value) { FVarTextText = Value; }
    bool DatumAuchMonat() const { return FDatumAuchMonat; }
    void SetDatumAuchMonat(bool Value) { FDatumAuchMonat = Value; }
    bool DatumVornullen() const { return FDatumVornullen; }
    void SetDatumVornullen(bool Value) { FDatumVornullen = Value; }
    int32_t FeierAnzahl() const { return FFeierAnzahl; }
    void SetFeierAnzahl(int32_t Value) { FFeierAnzahl = Value; }
    bool FeierWochen() const { return FFeierWochen; }
    void SetFeierWochen(bool Value) { FFeierWochen = Value; }
    bool FeierTage() const { return FFeierTage; }
    void SetFeierTage(bool Value) { FFeierTage = Value; }
    bool ZeigeOrgEinh() const { return FZeigeOrgEinh; }
    void SetZeigeOrgEinh(bool Value) { FZeigeOrgEinh = Value; }
    bool SonderTage() const { return FSonderTage; }
    void SetSonderTage(bool Value) { FSonderTage = Value; }
    bool FestTage() const { return FFestTage; }
    void SetFestTage(bool Value) { FFestTage = Value; }
    bool FeierZusammen() const { return FFeierZusammen; }
    void SetFeierZusammen(bool Value) { FFeierZusammen = Value; }
    bool FeierZeile() const { return FFeierZeile; }
    void SetFeierZeile(bool Value) { FFeierZeile = Value; }
    const QString& FeierTrenner() const { return FFeierTrenner; }
    void SetFeierTrenner(const QString& Value) { FFeierTrenner = Value; }
    int32_t FerienAnzahl() const { return FFerienAnzahl; }
    void SetFerienAnzahl(int32_t Value) { FFerienAnzahl = Value; }
    bool FerienWochen() const { return FFerienWochen; }
    void SetFerienWochen(bool Value) { FFerienWochen = Value; }
    bool FerienMark() const { return FFerienMark; }
    void SetFerienMark(bool Value) { FFerienMark = Value; }
    bool FerienZeit() const { return FFerienZeit; }
    void SetFerienZeit(bool Value) { FFerienZeit = Value; }
    int32_t SZAnzahl() const { return FSZAnzahl; }
    void SetSZAnzahl(int32_t Value) { FSZAnzahl = Value; }
    bool SZWochen() const { return FSZWochen; }
    void SetSZWochen(bool Value) { FSZWochen = Value; }
    bool SZMarkierung() const { return FSZMarkierung; }
    void SetSZMarkierung(bool Value) { FSZMarkierung = Value; }
    bool SZSymbol() const { return FSZSymbol; }
    void SetSZSymbol(bool Value) { FSZSymbol = Value; }
    bool SZBezeichnung() const { return FSZBezeichnung; }
    void SetSZBezeichnung(bool Value) { FSZBezeichnung = Value; }
    bool SZZeitraum() const { return FSZZeitraum; }
    void SetSZZeitraum(bool Value) { FSZZeitraum = Value; }
    bool SZTrenner() const { return FSZTrenner; }
    void SetSZTrenner(bool Value) { FSZTrenner = Value; }
    int32_t TermAnzahl() const { return FTermAnzahl; }
    void SetTermAnzahl(int32_t Value) { FTermAnzahl = Value; }
    bool TermWochen() const { return FTermWochen; }
    void SetTermWochen(bool Value) { FTermWochen = Value; }
    bool TermWTermine() const { return FTermWTermine; }
    void SetTermWTermine(bool Value) { FTermWTermine = Value; }
    bool TermETermine() const { return FTermETermine; }
    void SetTermETermine(bool Value) { FTermETermine = Value; }
    bool TermWTEinzeln() const { return FTermWTEinzeln; }
    void SetTermWTEinzeln(bool Value) { FTermWTEinzeln = Value; }
    bool TermWTNeueZ() const { return FTermWTNeueZ; }
    void SetTermWTNeueZ(bool Value) { FTermWTNeueZ = Value; }
    int32_t ZTermAnzahl() const { return FZTermAnzahl; }
    void SetZTermAnzahl(int32_t Value) { FZTermAnzahl = Value; }
    bool ZTermWochen() const { return FZTermWochen; }
    void SetZTermWochen(bool Value) { FZTermWochen = Value; }
    bool ZTermEinzeln() const { return FZTermEinzeln; }
    void SetZTermEinzeln(bool Value) { FZTermEinzeln = Value; }
    bool ZTermZusammen() const { return FZTermZusammen; }
    void SetZTermZusammen(bool Value) { FZTermZusammen = Value; }
    int32_t LNAnzahl() const { return FLNAnzahl; }
    void SetLNAnzahl(int32_t Value) { FLNAnzahl = Value; }
    bool LNWochen() const { return FLNWochen; }
    void SetLNWochen(bool Value) { FLNWochen = Value; }
    bool LNFeierTage() const { return FLNFeierTage; }
    void SetLNFeierTage(bool Value) { FLNFeierTage = Value; }
    bool LNSonderTage() const { return FLNSonderTage; }
    void SetLNSonderTage(bool Value) { FLNSonderTage = Value; }
    bool LNUebrige() const { return FLNUebrige; }
    void SetLNUebrige(bool Value) { FLNUebrige = Value; }
    bool LNFuellung() const { return FLNFuellung; }
    void SetLNFuellung(bool Value) { FLNFuellung = Value; }
    float LNFuellBreite() const { return FLNFuellBreite; }
    void SetLNFuellBreite(float Value) { FLNFuellBreite = Value; }
    ARGB LNFuellRahmen() const { return FLNFuellRahmen; }
    void SetLNFuellRahmen(ARGB Value) { FLNFuellRahmen = Value; }
    float LNFuellRDicke() const { return FLNFuellRDicke; }
    void SetLNFuellRDicke(float Value) { FLNFuellRDicke = Value; }
    TTextLandName LNText() const { return FLNText; }
    void SetLNText(TTextLandName Value) { FLNText = Value; }
    TAnzLandName LNAnzeige() const { return FLNAnzeige; }
    void SetLNAnzeige(TAnzLandName Value) { FLNAnzeige = Value; }
    // The outline of what the object last laid out or drew.
    const TGPGraphicsPath& KalTextPath() const { return *FKalTextPath; }

protected:
    TFeldText(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);

private:
    void AssignKalText(const TFeldText& Source);
    void ReadAlterKopf(TReader& Reader, int32_t V);
    void ReadMonatsTexte(TReader& Reader, int32_t V);
    void WriteMonatsTexte(TWriter& Writer) const;
    void MoveAlign(bool Shift, bool Horizontal, StringAlignment Alignment);

    // Painting of the kinds.
    void PaintPlainText(TMyGraphics& Graphics, const QString& Text, int Monat);
    void PaintMonatsText(TMyGraphics& Graphics);
    void PaintVarText(TMyGraphics& Graphics);
    void PaintFerien(TMyGraphics& Graphics);
    void PaintSternzeichen(TMyGraphics& Graphics);
    void PaintTermine(TMyGraphics& Graphics);
    void PaintZTermine(TMyGraphics& Graphics);
    void PaintLegende(TMyGraphics& Graphics);
    // Joins Eintraege into lines no wider than Breite: Trenner between
    // entries of a line (its width measured as TrennerMass), a line break
    // where the next would not fit or with Zeilenweise.
    QString VerbindeZeilen(TMyGraphics& Graphics, const QStringList& Eintraege, const QString& Trenner,
                           const QString& TrennerMass, float Breite, bool Zeilenweise, bool Knapp) const;
    // The text rectangle inset once more by the spacing, for the lists.
    TGPRectF ListenRect();
    void ClearKalTextPath();

    QString FMengenText;
    QString FOutText;
    TTextType FTextType = ttFix;
    bool FFarbschema = true;
    std::array<std::unique_ptr<TMonatsText>, 12> FMonatsTexte;
    TVarText FVarText = vtMonat;
    int32_t FKWoOffset = 0;
    TTagFormat FKWoFormat = tfZahl;
    QString FKWoText = QStringLiteral(". Woche");
    bool FKWoTextVorKW = false;
    int32_t FMonOffset = 0;
    TMonatName FMonatName = mnKomplett;
    TMonatFormat FMonatFormat = mfName;
    bool FMonatGrossBst = false;
    bool FJahrRoem = false;
    bool FJahrNeueZeile = false;
    QString FVarTextText;
    bool FDatumAuchMonat = false;
    bool FDatumVornullen = true;
    int32_t FFeierAnzahl = 1;
    bool FFeierWochen = false;
    bool FFeierTage = true;
    bool FZeigeOrgEinh = true;
    bool FSonderTage = true;
    bool FFestTage = false;
    bool FFeierZusammen = true;
    bool FFeierZeile = false;
    QString FFeierTrenner = QStringLiteral(" \u2022 ");
    int32_t FFerienAnzahl = 1;
    bool FFerienWochen = false;
    bool FFerienMark = true;
    bool FFerienZeit = true;
    int32_t FSZAnzahl = 1;
    bool FSZWochen = false;
    bool FSZMarkierung = true;
    bool FSZSymbol = true;
    bool FSZBezeichnung = true;
    bool FSZZeitraum = false;
    bool FSZTrenner = false;
    int32_t FTermAnzahl = 1;
    bool FTermWochen = false;
    bool FTermWTermine = true;
    bool FTermETermine = true;
    bool FTermWTEinzeln = false;
    bool FTermWTNeueZ = true;
    int32_t FZTermAnzahl = 1;
    bool FZTermWochen = false;
    bool FZTermEinzeln = false;
    bool FZTermZusammen = true;
    int32_t FLNAnzahl = 1;
    bool FLNWochen = false;
    bool FLNFeierTage = true;
    bool FLNSonderTage = false;
    bool FLNUebrige = false;
    bool FLNFuellung = true;
    float FLNFuellBreite = 1.0f;
    ARGB FLNFuellRahmen = 0xFF000000;
    float FLNFuellRDicke = 1.0f;
    TTextLandName FLNText = tlnNameAbk;
    TAnzLandName FLNAnzeige = alnImmer;

    // The glyph paths of the text last laid out, its outline and bounds.
    std::unique_ptr<TGPTextCharPaths> FKalChars;
    std::unique_ptr<TGPGraphicsPath> FKalTextPath;
    TGPRectF FKalTextBounds;
};


// The placeholder value: Nr 0..22 for the given week, month and year; an
// empty text for any other number.
QString VarTextWert(int Nr, int Woche, int Monat, int Jahr);
// The placeholders in their order ("{M}", "{M3}" .. "{ZR-}").
constexpr int VarTextPlatzhalterAnzahl = 23;
QString VarTextPlatzhalter(int Nr);
// Fills Strings with the 23 descriptions, each with the object that stands
// for its number (VarTextNummer gives it back, -1 for any other object).
void FuelleVarTextListe(TStringList& Strings);
int VarTextNummer(const TObject* Objekt);
