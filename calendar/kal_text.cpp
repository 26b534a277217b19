/*
 * Handles calendar text fields whose text is fixed, derived from the current month, year or week
 * with offsets, one of twelve month texts, or RTF text (ttMenge). Copy constructors, clones and
 * CopyValues go through AssignKalText, but only when the source is itself a TFeldText;
 * AssignKalText gives the field its own copies of the month texts and then clears the cached text
 * characters. The month texts sit in a twelve-slot array indexed 0 to 11, which can be set,
 * swapped and moved. AktMonat, AktJahr and AktWoche together with FMonOffset and FKWoOffset set
 * the month, the week and the list periods.
 */
#include "calendar/kal_text.h"

#include "base/layout_fonts.h"
#include "base/program_identity.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/datum.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"
#include "text/char_paths.h"
#include "text/font_info.h"
#include "text/rtf_draw.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <QFont>

#include <algorithm>

namespace {

// Month text indices run from 0 to 11, and every other index is ignored.
bool MonatGueltig(int Index) { return Index >= 0 && Index < 12; }

// Floor division: a month far before January still names a month.
void NormiereMonat(int64_t Monat, int64_t Jahr, int& NeuMonat, int& NeuJahr)
{
    // Monat 0 of year J gives month 12 of J-1, and Monat 14 gives month 2 of J+1. Monat -12 gives
    // m0 -13 and jahre -2, which is month 12 of J-2.
    const int64_t m0 = Monat - 1;
    const int64_t jahre = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    NeuMonat = int(m0 - jahre * 12 + 1);
    NeuJahr = int(Jahr + jahre);
}

// AktMonat is clamped so that an out-of-range value still names a month from 1 to 12.
uint16_t AktMonatGeprueft() { return uint16_t(std::clamp<int>(AktMonat, 1, 12)); }

}  // namespace

// ------------------------------------------------------------ month text

TMonatsText::TMonatsText()
    : mtFontInfo(std::make_unique<TFontInfo>(QStringLiteral("Arial"), 10.0f, 0xFF000000)),
      mtSchriftInfo(std::make_unique<TSchriftInfo>()), mtTextInfo(std::make_unique<TTextInfo>())
{
}

// The copy owns its own font, script and text info objects; the last two are created empty and
// then filled through Assign.
TMonatsText::TMonatsText(const TMonatsText& Source)
    : mtUseParentFont(Source.mtUseParentFont), mtUseParentSInfo(Source.mtUseParentSInfo),
      mtUseParentTInfo(Source.mtUseParentTInfo), mtFontInfo(std::make_unique<TFontInfo>(*Source.mtFontInfo)),
      mtSchriftInfo(std::make_unique<TSchriftInfo>()), mtText(Source.mtText),
      mtTextInfo(std::make_unique<TTextInfo>())
{
    mtSchriftInfo->Assign(*Source.mtSchriftInfo);
    mtTextInfo->Assign(*Source.mtTextInfo);
}

TMonatsText::~TMonatsText() = default;

// ---------------------------------------------------------- construction

TFeldText::TFeldText(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldTextBasis(Bereich, Preview, PosX, PosY, ftText), FKalTextPath(std::make_unique<TGPGraphicsPath>())
{
    SetAbstand(0);
}

TFeldText::TFeldText(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldTextBasis(Source, Copy, OffsetX, OffsetY), FKalTextPath(std::make_unique<TGPGraphicsPath>())
{
    // A source of another field kind passes on only the base field values.
    if (const auto* text = dynamic_cast<const TFeldText*>(&Source))
        AssignKalText(*text);
}

TFeldText::~TFeldText() = default;

std::unique_ptr<TFeldBasis> TFeldText::CreateClone(const TFeldBasis& Source)
{
    // A clone passes Copy false with no offset, while CreateCopy passes Copy true together with
    // the given offset.
    return std::unique_ptr<TFeldBasis>(new TFeldText(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldText::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldText(Source, true, OffsetX, OffsetY));
}

void TFeldText::AssignKalText(const TFeldText& Source)
{
    FMengenText = Source.FMengenText;
    FTextType = Source.FTextType;
    FFarbschema = Source.FFarbschema;
    // Every month text is copied into a new object and empty slots stay empty, so two fields never
    // share a month text.
    for (size_t i = 0; i < FMonatsTexte.size(); ++i)
        FMonatsTexte[i] = Source.FMonatsTexte[i] ? std::make_unique<TMonatsText>(*Source.FMonatsTexte[i]) : nullptr;
    FVarText = Source.FVarText;
    FKWoOffset = Source.FKWoOffset;
    FKWoFormat = Source.FKWoFormat;
    FKWoText = Source.FKWoText;
    FKWoTextVorKW = Source.FKWoTextVorKW;
    FMonOffset = Source.FMonOffset;
    FMonatName = Source.FMonatName;
    FMonatFormat = Source.FMonatFormat;
    FMonatGrossBst = Source.FMonatGrossBst;
    FJahrRoem = Source.FJahrRoem;
    FJahrNeueZeile = Source.FJahrNeueZeile;
    FVarTextText = Source.FVarTextText;
    FDatumAuchMonat = Source.FDatumAuchMonat;
    FDatumVornullen = Source.FDatumVornullen;
    FFeierAnzahl = Source.FFeierAnzahl;
    FFeierWochen = Source.FFeierWochen;
    FFeierTage = Source.FFeierTage;
    FZeigeOrgEinh = Source.FZeigeOrgEinh;
    FSonderTage = Source.FSonderTage;
    FFestTage = Source.FFestTage;
    FFeierZusammen = Source.FFeierZusammen;
    FFeierZeile = Source.FFeierZeile;
    FFeierTrenner = Source.FFeierTrenner;
    FFerienAnzahl = Source.FFerienAnzahl;
    FFerienWochen = Source.FFerienWochen;
    FFerienMark = Source.FFerienMark;
    FFerienZeit = Source.FFerienZeit;
    FSZAnzahl = Source.FSZAnzahl;
    FSZWochen = Source.FSZWochen;
    FSZMarkierung = Source.FSZMarkierung;
    FSZSymbol = Source.FSZSymbol;
    FSZBezeichnung = Source.FSZBezeichnung;
    FSZZeitraum = Source.FSZZeitraum;
    FSZTrenner = Source.FSZTrenner;
    FTermAnzahl = Source.FTermAnzahl;
    FTermWochen = Source.FTermWochen;
    FTermWTermine = Source.FTermWTermine;
    FTermETermine = Source.FTermETermine;
    FTermWTEinzeln = Source.FTermWTEinzeln;
    FTermWTNeueZ = Source.FTermWTNeueZ;
    FZTermAnzahl = Source.FZTermAnzahl;
    FZTermWochen = Source.FZTermWochen;
    FZTermEinzeln = Source.FZTermEinzeln;
    FZTermZusammen = Source.FZTermZusammen;
    FLNAnzahl = Source.FLNAnzahl;
    FLNWochen = Source.FLNWochen;
    FLNFeierTage = Source.FLNFeierTage;
    FLNSonderTage = Source.FLNSonderTage;
    FLNUebrige = Source.FLNUebrige;
    FLNFuellung = Source.FLNFuellung;
    FLNFuellBreite = Source.FLNFuellBreite;
    FLNFuellRahmen = Source.FLNFuellRahmen;
    FLNFuellRDicke = Source.FLNFuellRDicke;
    FLNText = Source.FLNText;
    FLNAnzeige = Source.FLNAnzeige;
    // The cache is cleared last so that the text characters are rebuilt from the copied settings.
    ResetTextChars();
}

void TFeldText::CopyValues(const TFeldBasis& Source)
{
    TFeldTextBasis::CopyValues(Source);
    if (const auto* text = dynamic_cast<const TFeldText*>(&Source))
        AssignKalText(*text);
}

QString TFeldText::GetFeldTypeName() const { return QStringLiteral("Textfeld"); }

bool TFeldText::IsSpecial() const { return true; }

bool TFeldText::DoPaintFlaeche() const { return SchriftInfo().TextFuellung() == tfFuellung; }

void TFeldText::ResetTextChars()
{
    // Both the field's own cached characters and those of the base class are dropped.
    FKalChars.reset();
    TFeldTextBasis::ResetTextChars();
}

// ----------------------------------------------------------- month texts

PMonatsText TFeldText::GetMonatsText(int Index) const
{
    return MonatGueltig(Index) ? FMonatsTexte[size_t(Index)].get() : nullptr;
}

void TFeldText::SetMonatsText(int Index, std::unique_ptr<TMonatsText> Value)
{
    if (!MonatGueltig(Index) || Value.get() == FMonatsTexte[size_t(Index)].get())
        return;
    FMonatsTexte[size_t(Index)] = std::move(Value);
}

void TFeldText::ExchangeMonTexte(int Source, int Target)
{
    if (MonatGueltig(Source) && MonatGueltig(Target))
        std::swap(FMonatsTexte[size_t(Source)], FMonatsTexte[size_t(Target)]);
}

void TFeldText::MoveMonTexte(int Source, int Target)
{
    if (!MonatGueltig(Source) || !MonatGueltig(Target) || Source == Target)
        return;
    // One entry moves to Target while those in between shift by one. With [a,b,c,d], Source 1 and
    // Target 3 give [a,c,d,b], and Source 3 and Target 1 give [a,d,b,c].
    auto first = FMonatsTexte.begin();
    if (Source < Target)
        std::rotate(first + Source, first + Source + 1, first + Target + 1);
    else
        std::rotate(first + Target, first + Source, first + Source + 1);
}

// ----------------------------------------------------------- list texts

QString TFeldText::GetText(int32_t, bool) const
{
    switch (FTextType) {
    case ttFix:
        return Text().isEmpty() ? QStringLiteral("<?\?\?>") : Text();
    case ttVar: {
        int monat = 0;
        int jahr = 0;
        // The month and year already include FMonOffset, normalised across year boundaries.
        ObjektMonat(monat, jahr);
        switch (FVarText) {
        case vtMonat:
            return MonatText();
        case vtJahr:
            return QString::number(jahr);
        case vtMonatJahr:
            return MonatText() + QLatin1Char(' ') + QString::number(jahr);
        case vtFeiertag:
            return QStringLiteral("Feier-/Sonder-/Festtage");
        case vtFerien:
            return QStringLiteral("Ferien / Urlaube");
        case vtSZeichen:
            return QStringLiteral("Sternzeichen");
        case vtTermine:
            return QStringLiteral("Termine");
        case vtKWoche:
            return QStringLiteral("Kalenderwoche");
        case vtVariable:
        case vtZTermine:
        case vtLandName:
            return QString();
        }
        return QString();
    }
    case ttMon: {
        // AktMonat is 1-based and the array is 0-based. A month without a text shows a
        // placeholder.
        const PMonatsText text = GetMonatsText(AktMonatGeprueft() - 1);
        return text ? text->mtText : QStringLiteral("<?Monats-Text?>");
    }
    case ttMenge:
        return QString();
    }
    return QString();
}

void TFeldText::GetUsedFonts(QPainter&)
{
    // For month texts each filled month adds either the parent font or its own. Every other kind
    // adds the field font, and ttMenge also adds the fonts named in its RTF text, read as Latin-1.
    if (FTextType == ttMon) {
        for (const auto& text : FMonatsTexte)
            if (text)
                AddUsedFontInfo(text->mtUseParentFont ? TextFont() : *text->mtFontInfo);
        return;
    }
    AddUsedFontInfo(TextFont());
    if (FTextType != ttMenge)
        return;
    TStringList namen;
    GetRTFUsedFonts(namen, FMengenText.toLatin1(), TGPRectF{0, 0, Width(), Height()});
    for (int i = 0; i < namen.Count(); ++i)
        AddUsedFont(QFont(namen[i]));
}

// ------------------------------------------------------------- aligning

void TFeldText::MoveAlign(bool Shift, bool Horizontal, StringAlignment Alignment)
{
    // The base move has already run in every case. Only with Shift does the text alignment change
    // as well, and the cached characters are rebuilt.
    if (!Shift)
        return;
    if (Horizontal)
        SetHorzAlignment(Alignment);
    else
        TextInfo().SetAlignmentV(Alignment);
    ResetTextChars();
}

void TFeldText::MoveLeft(bool Shift)
{
    TFeldTextBasis::MoveLeft(Shift);
    MoveAlign(Shift, true, StringAlignmentNear);
}

void TFeldText::MoveHCenter(bool Shift)
{
    TFeldTextBasis::MoveHCenter(Shift);
    MoveAlign(Shift, true, StringAlignmentCenter);
}

void TFeldText::MoveRight(bool Shift)
{
    TFeldTextBasis::MoveRight(Shift);
    MoveAlign(Shift, true, StringAlignmentFar);
}

void TFeldText::MoveTop(bool Shift)
{
    TFeldTextBasis::MoveTop(Shift);
    MoveAlign(Shift, false, StringAlignmentNear);
}

void TFeldText::MoveVCenter(bool Shift)
{
    TFeldTextBasis::MoveVCenter(Shift);
    MoveAlign(Shift, false, StringAlignmentCenter);
}

void TFeldText::MoveBottom(bool Shift)
{
    TFeldTextBasis::MoveBottom(Shift);
    MoveAlign(Shift, false, StringAlignmentFar);
}

// ---------------------------------------------------------- date context

void TFeldText::ObjektMonat(int& Monat, int& Jahr) const
{
    NormiereMonat(int64_t(AktMonatGeprueft()) + FMonOffset, AktJahr, Monat, Jahr);
}

TDateTime TFeldText::WochenDatum() const
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    TDateTime basis;
    // Without a layout calendar, or when it is based on months, the week starts at the date of the
    // 1st minus its weekday index. Otherwise it is the Monday of week AktWoche, and then
    // FKWoOffset whole weeks are added.
    if (!kalender || kalender->BasisIstMonat()) {
        const TDateTime erster = EncodeDate(AktJahr, AktMonatGeprueft(), 1);
        basis = erster - WochentagIndexDatum(erster);
    } else {
        basis = MontagDerKW(AktWoche, AktJahr);
    }
    return basis + 7.0 * FKWoOffset;
}

void TFeldText::ObjektWoche(int& Woche, int& Jahr) const
{
    // Woche and Jahr both come from the week result, so the year can differ from AktJahr around
    // the turn of the year.
    const TKW kw = IsoWoche(WochenDatum());
    Woche = kw.Woche;
    Jahr = kw.Jahr;
}

void TFeldText::ListenZeitraum(bool Wochen, int Anzahl, TDateTime& Von, TDateTime& Bis) const
{
    // Bis is the start of the period that follows: two weeks give Von + 14 days, and two months
    // run from the 1st of the object month to the 1st two months later.
    if (Wochen) {
        Von = WochenDatum();
        Bis = Von + 7.0 * Anzahl;
        return;
    }
    int monat = 0;
    int jahr = 0;
    ObjektMonat(monat, jahr);
    Von = EncodeDate(jahr, monat, 1);
    Bis = IncMonth(Von, Anzahl);
}

QString TFeldText::ListenDatum(TDateTime Datum) const
{
    uint16_t jahr = 0;
    uint16_t monat = 0;
    uint16_t tag = 0;
    DecodeDate(Datum, jahr, monat, tag);
    // The day, and the month when FDatumAuchMonat is set, are formatted with this field's
    // zero-padding option.
    return TagMonatText(tag, monat, FDatumAuchMonat, FDatumVornullen);
}
