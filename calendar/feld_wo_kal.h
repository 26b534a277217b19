#pragma once

// The week calendar object: one week or half a week of the calendar with a
// date area for every day, a day body of rows with an optional time scale,
// and the day's appointments; the days side by side or one below the
// other, in one or two week columns. It holds its settings with their
// start values and the defaults of its arrangements, its stream record,
// and the layout and painting of its four arrangements.

#include "calendar/feld_kal_basis.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TFontInfo;
class TSpaltenInfo;
class TStringList;
class TTagGitterLinien;
class TTrennlinie;
class TWKVertLinien;
class TZeilenInfo;
class TZellInhalte;

enum TWoKalType : uint8_t { wktWocheHorz, wktWocheVert, wktHWocheHorz, wktHWocheVert };
constexpr int32_t WoKalTypeCount = wktHWocheVert + 1;
enum TWKVert2Spalten : uint8_t { wvsMoDo_FrSo, wvsMoMi_DoSo, wvs3Zeilen };
constexpr int32_t WKVert2SpaltenCount = wvs3Zeilen + 1;
enum TWKVertHalbeWo : uint8_t { whwMoDo, whwMoMi, whwFrSo, whwDoSo, whw3Zeilen };
constexpr int32_t WKVertHalbeWoCount = whw3Zeilen + 1;
enum TUZSchritte : uint8_t { uzsHStunde, uzsStunde, uzs2Stunden, uzs3Stunden };
constexpr int32_t UZSchritteCount = uzs3Stunden + 1;
// Hour only or hour and minutes, the hour with or without a leading zero;
// N the minutes in the label's size, K small.
enum TUZFormat : uint8_t {
    uzfNurStN,
    uzfNurStK,
    uzfNurSt0N,
    uzfNurSt0K,
    uzfStMinN,
    uzfStMinK,
    uzfSt0MinN,
    uzfSt0MinK
};
constexpr int32_t UZFormatCount = uzfSt0MinK + 1;

// Clears Strings and adds the names of the four arrangements in their
// order, each with its ordinal as number.
void GetWoKalTypeListe(TStringList& Strings);

// The hour and minute texts of a time label in a format.
QString UhrzeitStunde(int32_t H, TUZFormat Format);
QString UhrzeitMinute(int32_t M, TUZFormat Format);
// The label of a format whose minutes are not small: "8", "08", "8:00",
// "08:00", "8:30".
QString UhrzeitText(int32_t H, int32_t M, TUZFormat Format);

class TFeldWochenKal : public TFeldKalBasis {
public:
    TFeldWochenKal(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldWochenKal() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    // --- replaced operations of the object base
    // "Wochenkalenderfeld".
    QString GetFeldTypeName() const override;
    // The filled object's inset, then the frame's thickness when shown.
    void AdjustInnerRect(TGPRectF& Rect) const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    // The arrangement's name.
    QString GetText(int32_t AufnNr, bool Edit) const override;
    // The object font, the time-label font, both appointment fonts and the
    // fonts of the shown text contents of the four date areas.
    void GetUsedFonts(QPainter& Canvas) override;
    // The fills of the date rows and columns, the inner fill and the fills
    // of the four date areas' contents.
    void UpdateUsedResources() override;

    // --- public operations
    void AssignWochenKal(const TFeldWochenKal& Source);
    void PaintKalender(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    // The default settings of the current arrangement.
    void StandardWerte();
    // Always 0: the week calendar records no cells.
    TDateTime GetCellDate(const TPoint& MousePos) const;
    void GetAktFeldGroesse(bool Oben, float& Breite, float& Hoehe) const;
    // Whether the left (right) date column shows in week column WoSpalte;
    // -1 asks for either.
    bool ZeigeDatLSpalte(int32_t WoSpalte) const;
    bool ZeigeDatRSpalte(int32_t WoSpalte) const;

    // --- painting: entry and week shown
    void PaintWochenKal(TMyGraphics& Graphics, const TGPRectF& OutRect);
    void BerechneAktWoche();
    // The Monday of the week painted with the shift Offset: on month-based
    // layouts from the week holding the current month's first day, else
    // from the current week.
    TDateTime AusgabeMontag(int32_t Offset) const;

    // --- derived sizes
    float GetSpaltenAbstand() const;
    float GetDatOAbstand() const;
    float GetDatUAbstand() const;
    float GetZeilenAbstand() const;
    float GetDatLAbstand() const;
    float GetDatRAbstand() const;
    // The rows of a day body.
    int32_t GetTagZeilen() const;
    // The rows of the time scale: each row's time and the time half a
    // step later; Ende is the time reached after the last row.
    struct TUhrzeit {
        int32_t H = 0;
        int32_t M = 0;
    };
    struct TUZZeile {
        TUhrzeit Zeit;
        TUhrzeit Halb;
    };
    std::vector<TUZZeile> UhrzeitZeilen(TUhrzeit& Ende) const;
    int32_t GetUhrzeitZeilen() const;
    // The appointments' range of a body with time scale, in fractions of
    // the day: its first hour to the time after its last row (1 or more
    // for the next day).
    void UhrzeitBereich(double& Von, double& Bis) const;
    bool ZeigeTagHLinien(int32_t WoTag) const;
    bool ZeigeTagVLinien(int32_t WoTag) const;
    // Advances a time by a step of the time scale, by half a step when
    // Halb.
    static void NaechsteZeit(int32_t& H, int32_t& M, TUZSchritte Schritt, bool Halb);
    // The body part of a day row, and of a mirrored one.
    TGPRectF GetTagRect(const TGPRectF& Cell, bool MitL, bool MitR) const;
    TGPRectF GetTagRectGespiegelt(const TGPRectF& Cell, bool MitL, bool MitR) const;
    // The rows of half a week one below the other, the empty field
    // included.
    int32_t HWocheVertZeilen() const;

    // --- building blocks
    void PaintDatumsfeld(TMyGraphics& Graphics, const TGPRectF& Cell, const TFontInfo& Font, uint16_t Tag,
                         uint16_t Monat, uint16_t Jahr, int32_t WoTag, const TZellInhalte& Inhalte, bool MitGitter);
    void PaintUhrzeit(TMyGraphics& Graphics, const TGPRectF& Rect, const TFontInfo& Font, int32_t H, int32_t M,
                      TUZFormat Format, StringAlignment HorzAusr, StringAlignment VertAusr) const;
    float PaintTagesfeld(TMyGraphics& Graphics, const TGPRectF& Body, const TFontInfo& Font, int32_t WoTag,
                         uint16_t Tag, uint16_t Monat, uint16_t Jahr);
    void PaintTermine(TMyGraphics& Graphics, const TGPRectF& Rect, TDateTime Von, TDateTime Bis, uint16_t Tag,
                      uint16_t Monat, uint16_t Jahr) const;
    void PaintVGitter(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Spalten) const;
    void PaintDatZeilenTrenner(TMyGraphics& Graphics) const;
    void PaintAussenRahmen(TMyGraphics& Graphics) const;

    // --- working values of the last paint
    int32_t AktWoche() const { return FAktWoche; }
    int32_t AktJahr() const { return FAktJahr; }

    // --- arrangement, period and frame
    TWoKalType KalenderType() const { return FKalenderType; }
    void SetKalenderType(TWoKalType Value) { FKalenderType = Value; }
    int32_t WochenOffset() const { return FWochenOffset; }
    void SetWochenOffset(int32_t Value) { FWochenOffset = Value; }
    bool KWPraefix() const { return FKWPraefix; }
    void SetKWPraefix(bool Value) { FKWPraefix = Value; }
    bool RaZeigen() const { return FRaZeigen; }
    void SetRaZeigen(bool Value) { FRaZeigen = Value; }
    ARGB RaFarbe() const { return FRaFarbe; }
    void SetRaFarbe(ARGB Value) { FRaFarbe = Value; }
    float RaDicke() const { return FRaDicke; }
    void SetRaDicke(float Value) { FRaDicke = Value; }

    // --- date rows
    bool ZeigeDatOZeile() const { return FZeigeDatOZeile; }
    void SetZeigeDatOZeile(bool Value) { FZeigeDatOZeile = Value; }
    bool ZeigeDatUZeile() const { return FZeigeDatUZeile; }
    void SetZeigeDatUZeile(bool Value) { FZeigeDatUZeile = Value; }
    float DatOAbstand() const { return FDatOAbstand; }
    void SetDatOAbstand(float Value) { FDatOAbstand = Value; }
    float DatUAbstand() const { return FDatUAbstand; }
    void SetDatUAbstand(float Value) { FDatUAbstand = Value; }
    TZeilenInfo& DatOZeile() const { return *FDatOZeile; }
    TZeilenInfo& DatUZeile() const { return *FDatUZeile; }
    TZellInhalte& DatOInhalte() const { return *FDatOInhalte; }
    TZellInhalte& DatUInhalte() const { return *FDatUInhalte; }
    bool SaSoZusammen() const { return FSaSoZusammen; }
    void SetSaSoZusammen(bool Value) { FSaSoZusammen = Value; }
    int32_t SaSoDatOZeilen() const { return FSaSoDatOZeilen; }
    void SetSaSoDatOZeilen(int32_t Value) { FSaSoDatOZeilen = Value; }
    int32_t SaSoDatUZeilen() const { return FSaSoDatUZeilen; }
    void SetSaSoDatUZeilen(int32_t Value) { FSaSoDatUZeilen = Value; }
    bool WoHaelfte1() const { return FWoHaelfte1; }
    void SetWoHaelfte1(bool Value) { FWoHaelfte1 = Value; }

    // --- date columns
    bool NurDatumsfeld() const { return FNurDatumsfeld; }
    void SetNurDatumsfeld(bool Value) { FNurDatumsfeld = Value; }
    bool DatLSpalte1() const { return FDatLSpalte1; }
    void SetDatLSpalte1(bool Value) { FDatLSpalte1 = Value; }
    bool DatLSpalte2() const { return FDatLSpalte2; }
    void SetDatLSpalte2(bool Value) { FDatLSpalte2 = Value; }
    float DatLAbstand() const { return FDatLAbstand; }
    void SetDatLAbstand(float Value) { FDatLAbstand = Value; }
    TSpaltenInfo& DatLSpalte() const { return *FDatLSpalte; }
    TZellInhalte& DatLInhalte() const { return *FDatLInhalte; }
    bool DatRSpalte1() const { return FDatRSpalte1; }
    void SetDatRSpalte1(bool Value) { FDatRSpalte1 = Value; }
    bool DatRSpalte2() const { return FDatRSpalte2; }
    void SetDatRSpalte2(bool Value) { FDatRSpalte2 = Value; }
    float DatRAbstand() const { return FDatRAbstand; }
    void SetDatRAbstand(float Value) { FDatRAbstand = Value; }
    TSpaltenInfo& DatRSpalte() const { return *FDatRSpalte; }
    TZellInhalte& DatRInhalte() const { return *FDatRInhalte; }
    bool DatLinksRechts() const { return FDatLinksRechts; }
    void SetDatLinksRechts(bool Value) { FDatLinksRechts = Value; }
    bool ZweiSpalten() const { return FZweiSpalten; }
    void SetZweiSpalten(bool Value) { FZweiSpalten = Value; }
    TWKVert2Spalten Vert2Spalten() const { return FVert2Spalten; }
    void SetVert2Spalten(TWKVert2Spalten Value) { FVert2Spalten = Value; }
    bool LeeresFeldOben() const { return FLeeresFeldOben; }
    void SetLeeresFeldOben(bool Value) { FLeeresFeldOben = Value; }
    float WoSpaAbstand() const { return FWoSpaAbstand; }
    void SetWoSpaAbstand(float Value) { FWoSpaAbstand = Value; }
    TTrennlinie& WoSpaTrLinie() const { return *FWoSpaTrLinie; }
    bool SaSoIn2Zeilen() const { return FSaSoIn2Zeilen; }
    void SetSaSoIn2Zeilen(bool Value) { FSaSoIn2Zeilen = Value; }
    bool SaSoHorizontal() const { return FSaSoHorizontal; }
    void SetSaSoHorizontal(bool Value) { FSaSoHorizontal = Value; }
    bool SaSoGleichHoch() const { return FSaSoGleichHoch; }
    void SetSaSoGleichHoch(bool Value) { FSaSoGleichHoch = Value; }
    TWKVertHalbeWo VertHalbeWo() const { return FVertHalbeWo; }
    void SetVertHalbeWo(TWKVertHalbeWo Value) { FVertHalbeWo = Value; }
    bool OhneLeereZelle() const { return FOhneLeereZelle; }
    void SetOhneLeereZelle(bool Value) { FOhneLeereZelle = Value; }

    // --- day body
    int32_t TagZeilenOben() const { return FTagZeilenOben; }
    void SetTagZeilenOben(int32_t Value) { FTagZeilenOben = Value; }
    int32_t TagZeilenMitte() const { return FTagZeilenMitte; }
    void SetTagZeilenMitte(int32_t Value) { FTagZeilenMitte = Value; }
    int32_t TagZeilenUnten() const { return FTagZeilenUnten; }
    void SetTagZeilenUnten(int32_t Value) { FTagZeilenUnten = Value; }
    bool TagUhrzeiten() const { return FTagUhrzeiten; }
    void SetTagUhrzeiten(bool Value) { FTagUhrzeiten = Value; }
    int32_t TagUZVon() const { return FTagUZVon; }
    void SetTagUZVon(int32_t Value) { FTagUZVon = Value; }
    int32_t TagUZBis() const { return FTagUZBis; }
    void SetTagUZBis(int32_t Value) { FTagUZBis = Value; }
    TUZSchritte TagUZSchritt() const { return FTagUZSchritt; }
    void SetTagUZSchritt(TUZSchritte Value) { FTagUZSchritt = Value; }
    bool TagZS2Zeiten() const { return FTagZS2Zeiten; }
    void SetTagZS2Zeiten(bool Value) { FTagZS2Zeiten = Value; }
    bool TagUZZeigen(int32_t Index) const { return FTagUZZeigen[size_t(Index)]; }
    void SetTagUZZeigen(int32_t Index, bool Value) { FTagUZZeigen[size_t(Index)] = Value; }
    bool TagUZBreite() const { return FTagUZBreite; }
    void SetTagUZBreite(bool Value) { FTagUZBreite = Value; }
    float TagUZFest() const { return FTagUZFest; }
    void SetTagUZFest(float Value) { FTagUZFest = Value; }
    float TagUZRelativ() const { return FTagUZRelativ; }
    void SetTagUZRelativ(float Value) { FTagUZRelativ = Value; }
    TUZFormat TagUZFormat() const { return FTagUZFormat; }
    void SetTagUZFormat(TUZFormat Value) { FTagUZFormat = Value; }
    TFontInfo& TagUZFontInfo() const { return *FTagUZFontInfo; }
    StringAlignment TagUZHorzAusr() const { return FTagUZHorzAusr; }
    void SetTagUZHorzAusr(StringAlignment Value) { FTagUZHorzAusr = Value; }
    StringAlignment TagUZVertAusr() const { return FTagUZVertAusr; }
    void SetTagUZVertAusr(StringAlignment Value) { FTagUZVertAusr = Value; }
    TLinienInfo& TagLinien() const { return *FTagLinien; }
    bool TagHLNichtSa() const { return FTagHLNichtSa; }
    void SetTagHLNichtSa(bool Value) { FTagHLNichtSa = Value; }
    bool TagHLNichtSo() const { return FTagHLNichtSo; }
    void SetTagHLNichtSo(bool Value) { FTagHLNichtSo = Value; }
    bool TagHLLeerFeld() const { return FTagHLLeerFeld; }
    void SetTagHLLeerFeld(bool Value) { FTagHLLeerFeld = Value; }
    int32_t TagSpalten() const { return FTagSpalten; }
    void SetTagSpalten(int32_t Value) { FTagSpalten = Value; }
    TWKVertLinien& TagSpaLinien() const { return *FTagSpaLinien; }
    bool TagVLNichtSa() const { return FTagVLNichtSa; }
    void SetTagVLNichtSa(bool Value) { FTagVLNichtSa = Value; }
    bool TagVLNichtSo() const { return FTagVLNichtSo; }
    void SetTagVLNichtSo(bool Value) { FTagVLNichtSo = Value; }
    bool TagVLLeerFeld() const { return FTagVLLeerFeld; }
    void SetTagVLLeerFeld(bool Value) { FTagVLLeerFeld = Value; }
    TTagGitterLinien& GitterLinien() const { return *FGitterLinien; }
    bool ETermineZeigen() const { return FETermineZeigen; }
    void SetETermineZeigen(bool Value) { FETermineZeigen = Value; }
    TFontInfo& ETerminFont() const { return *FETerminFont; }
    bool WTermineZeigen() const { return FWTermineZeigen; }
    void SetWTermineZeigen(bool Value) { FWTermineZeigen = Value; }
    TFontInfo& WTerminFont() const { return *FWTerminFont; }
    bool TermMarkDauer() const { return FTermMarkDauer; }
    void SetTermMarkDauer(bool Value) { FTermMarkDauer = Value; }
    bool TermGTDrehen() const { return FTermGTDrehen; }
    void SetTermGTDrehen(bool Value) { FTermGTDrehen = Value; }
    bool TermGTPfeile() const { return FTermGTPfeile; }
    void SetTermGTPfeile(bool Value) { FTermGTPfeile = Value; }

protected:
    TFeldWochenKal(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    // Items 3 to 22 of the record, behind the filled object's part.
    void ReadWochenKal(TReader& Reader);

private:
    void CreateUnterobjekte();
    void StandardHorz();
    void StandardVert();

    // Days side by side.
    void PaintWocheHorz(TMyGraphics& Graphics);
    void PaintHWocheHorz(TMyGraphics& Graphics);
    void PaintTagSpalte(TMyGraphics& Graphics, const TGPRectF& Column, const TFontInfo& Font, int32_t WoTag,
                        uint16_t Tag, uint16_t Monat, uint16_t Jahr);
    void PaintSaSoSpalte(TMyGraphics& Graphics, const TGPRectF& Column, const TFontInfo& Font, uint16_t Tag,
                         uint16_t Monat, uint16_t Jahr);
    // The date rows sized by rows of the body, as the shared weekend
    // column and the half week need them.
    void DatZeilenNachZeilen(float Hoehe, float Breite);
    // The Monday of the week shown.
    void Montag(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr) const;
    // A day body; without contents (the empty field) only its lines.
    float PaintTagesKoerper(TMyGraphics& Graphics, const TGPRectF& Body, const TFontInfo& Font, int32_t WoTag,
                            uint16_t Tag, uint16_t Monat, uint16_t Jahr, bool MitInhalt);

    // Days one below the other.
    void PaintWocheVert(TMyGraphics& Graphics);
    void PaintWocheVert1(TMyGraphics& Graphics);
    void PaintWocheVert2(TMyGraphics& Graphics);
    void PaintHWocheVert(TMyGraphics& Graphics);
    // The date columns of a week column sized for rows of height Z.
    void DatSpaltenGroessen(bool MitL, bool MitR, float Breite, float Z);
    void PaintWochenSpalte(TMyGraphics& Graphics, const TGPRectF& Column, float ZellHoehe, const TFontInfo& Font,
                           int32_t Von, int32_t Bis, uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr, bool MitL,
                           bool MitR, bool MitLeeremFeld);
    // A day row; the mirrored one has the date columns swapped.
    void PaintTagZeile(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Cell, const TFontInfo& Font,
                       int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr, bool MitL, bool MitR, bool Erste,
                       bool SaSoRechts);
    void PaintTagZeileGespiegelt(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Cell,
                                 const TFontInfo& Font, int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                                 bool MitL, bool MitR, bool Erste, bool SaSoRechts);
    void PaintTagZeileSeiten(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Cell,
                             const TFontInfo& Font, int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                             bool MitL, bool MitR, bool Erste, bool SaSoRechts, bool Gespiegelt);
    // The weekend cell from Saturday's date; Gespiegelt in a mirrored week
    // column.
    void PaintSaSoZelle(TMyGraphics& Graphics, const TGPRectF& Cell, const TFontInfo& Font, uint16_t Tag,
                        uint16_t Monat, uint16_t Jahr, bool MitL, bool MitR, float HoeheSa, float HoeheSo,
                        bool Gespiegelt);
    // A date area beside the body with its separator over LinienRect.
    void PaintDatumsspalte(TMyGraphics& Graphics, const TGPRectF& LinienRect, const TGPRectF& Bereich,
                           const TFontInfo& Font, int32_t WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                           const TZellInhalte& Inhalte, const TSpaltenInfo& Spalte, float TrennX);
    float PaintLeeresFeld(TMyGraphics& Graphics, const TGPRectF& Body);
    // Positions the date-area lines for a cell when they are shown.
    void GitterFuerZelle(const TGPRectF& Cell);
    // A line with the pen of the horizontal grid.
    void PaintHLinie(TMyGraphics& Graphics, float X1, float X2, float Y) const;

    // Arrangement, period and frame.
    TWoKalType FKalenderType = wktWocheHorz;
    int32_t FWochenOffset = 0;
    bool FKWPraefix = false;
    bool FRaZeigen = true;
    ARGB FRaFarbe = 0xFF000000;
    float FRaDicke = 2.0f;

    // Date rows.
    bool FZeigeDatOZeile = true;
    bool FZeigeDatUZeile = false;
    float FDatOAbstand = 0;
    float FDatUAbstand = 0;
    std::unique_ptr<TZeilenInfo> FDatOZeile;
    std::unique_ptr<TZeilenInfo> FDatUZeile;
    std::unique_ptr<TZellInhalte> FDatOInhalte;
    std::unique_ptr<TZellInhalte> FDatUInhalte;
    bool FSaSoZusammen = false;
    int32_t FSaSoDatOZeilen = 2;
    int32_t FSaSoDatUZeilen = 1;
    bool FWoHaelfte1 = true;

    // Date columns.
    bool FNurDatumsfeld = true;
    bool FDatLSpalte1 = true;
    bool FDatLSpalte2 = true;
    float FDatLAbstand = 0;
    std::unique_ptr<TSpaltenInfo> FDatLSpalte;
    std::unique_ptr<TZellInhalte> FDatLInhalte;
    bool FDatRSpalte1 = false;
    bool FDatRSpalte2 = false;
    float FDatRAbstand = 0;
    std::unique_ptr<TSpaltenInfo> FDatRSpalte;
    std::unique_ptr<TZellInhalte> FDatRInhalte;
    bool FDatLinksRechts = false;
    bool FZweiSpalten = false;
    TWKVert2Spalten FVert2Spalten = wvsMoDo_FrSo;
    bool FLeeresFeldOben = false;
    float FWoSpaAbstand = 0;
    std::unique_ptr<TTrennlinie> FWoSpaTrLinie;
    bool FSaSoIn2Zeilen = false;
    bool FSaSoHorizontal = false;
    bool FSaSoGleichHoch = true;
    TWKVertHalbeWo FVertHalbeWo = whwMoDo;
    bool FOhneLeereZelle = false;

    // Day body.
    int32_t FTagZeilenOben = 0;
    int32_t FTagZeilenMitte = 5;
    int32_t FTagZeilenUnten = 0;
    bool FTagUhrzeiten = true;
    int32_t FTagUZVon = 8;
    int32_t FTagUZBis = 18;
    TUZSchritte FTagUZSchritt = uzsStunde;
    bool FTagZS2Zeiten = false;
    std::array<bool, 7> FTagUZZeigen{true, true, true, true, true, true, true};
    bool FTagUZBreite = true;
    float FTagUZFest = 100;
    float FTagUZRelativ = 5;
    TUZFormat FTagUZFormat = uzfStMinK;
    std::unique_ptr<TFontInfo> FTagUZFontInfo;
    StringAlignment FTagUZHorzAusr = StringAlignmentNear;
    StringAlignment FTagUZVertAusr = StringAlignmentCenter;
    std::unique_ptr<TLinienInfo> FTagLinien;
    bool FTagHLNichtSa = false;
    bool FTagHLNichtSo = false;
    bool FTagHLLeerFeld = false;
    int32_t FTagSpalten = 4;
    std::unique_ptr<TWKVertLinien> FTagSpaLinien;
    bool FTagVLNichtSa = false;
    bool FTagVLNichtSo = false;
    bool FTagVLLeerFeld = false;
    std::unique_ptr<TTagGitterLinien> FGitterLinien;
    bool FETermineZeigen = false;
    std::unique_ptr<TFontInfo> FETerminFont;
    bool FWTermineZeigen = true;
    std::unique_ptr<TFontInfo> FWTerminFont;
    bool FTermMarkDauer = true;
    bool FTermGTDrehen = true;
    bool FTermGTPfeile = true;

    // Working values of painting.
    int32_t FAktWoche = 1;
    int32_t FAktJahr = 2000;
};

