#pragma once

// The font of every text-bearing thing of a layout. A complete font (of an
// area or a page) or a partial one whose use-flags say which attributes
// override those of a parent font; the font drawn with is made at paint
// time from the pair (current, parent).

#include "drawing/gp_font_info.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/colors.h"

#include <QFont>
#include <QString>

class QComboBox;
class TGPGraphicsPath;
class TReader;
class TWriter;

class TFontInfo : public TGPFontInfo {
public:
    TFontInfo() = default;
    // A copy of Source, flags included when Source is a TFontInfo.
    explicit TFontInfo(const TGPFontInfo& Source);
    explicit TFontInfo(const TFontInfo& Source);
    TFontInfo(const QString& FontName, float FontSize, ARGB FontColor);
    // The effective font: Parent with each attribute whose flag Current has
    // set taken from Current. The flags are the parent's.
    TFontInfo(const TFontInfo& Current, const TFontInfo& Parent);

    void Assign(const TGPFontInfo& FontInfo) override;
    void SetDefault() override;
    // The effective font made on this object.
    void Change(const TFontInfo& Current, const TFontInfo& Parent);
    // Writes the attributes whose flag is set into FontInfo through its
    // setters.
    void UpdateFontInfo(TGPFontInfo& FontInfo) const;
    ARGB CurrentColor(const TFontInfo& Parent) const;
    // The line-height factor of the older text layout: 1 plus the GDI
    // internal leading over the GDI cell height.
    float GetOldLineHeight() const;

    // The font record of the layout version being read; the family is not
    // rebuilt. A size outside the font dialog's range raises the filer's
    // read error, and a damaged record changes nothing.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // The record that came before the font record (no use-flags); checked
    // as Read is.
    void ReadAsFont(TReader& Reader);

    // From and to a widget font and its class-library colour.
    void Update(const QFont& Font, TColor FontColor);
    void UpdateFont(QFont& Font, TColor& FontColor) const;

    // The text's glyph outlines at a point or in a rectangle.
    void AddText(TGPGraphicsPath& Path, const QString& Text, const TGPPointF& origin, StringAlignment HAlignment,
                 StringAlignment VAlignment) const;
    void AddText(TGPGraphicsPath& Path, const QString& Text, const TGPRectF& layoutRect,
                 StringAlignment HAlignment, StringAlignment VAlignment) const;

    // A style box lists the styles a family offers, each item's data the
    // GDI+ style number (0 regular, 1 bold, 2 italic, 3 bold italic).
    static void GetStyles(const QComboBox& ComboBox, TFontStyles& Styles);
    void GetStyles(const QComboBox& ComboBox);
    // True when nothing matched and the first item was selected.
    bool SetStyles(QComboBox& ComboBox, TFontStyles Styles) const;
    bool SetStyles(QComboBox& ComboBox) const;
    // A new family name, keeping the style chosen in StyleBox where the
    // new family offers it.
    void ChangeFont(const QString& Name, QComboBox& StyleBox);

    bool UseName() const { return FUseName; }
    void SetUseName(bool Value) { FUseName = Value; }
    bool UseSize() const { return FUseSize; }
    void SetUseSize(bool Value) { FUseSize = Value; }
    bool UseStyle() const { return FUseStyle; }
    void SetUseStyle(bool Value) { FUseStyle = Value; }
    bool UseColor() const { return FUseColor; }
    void SetUseColor(bool Value) { FUseColor = Value; }

private:
    void Overlay(const TFontInfo& Current);

    bool FUseName = false;
    bool FUseSize = false;
    bool FUseStyle = false;
    bool FUseColor = false;
};

// Clears Box and lists the styles ("Standard", "Fett", "Kursiv",
// "Fett Kursiv") the family of Name offers, each with its style number;
// "Standard" alone when it offers none.
void FillFontStyles(const QString& Name, QComboBox& Box);
