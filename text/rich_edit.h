#pragma once

// The program's rich edit control over QTextEdit: character attributes of
// the selection or of the default text, paragraph attributes with indents,
// tab stops (kinds and leaders) and numbering, units for lengths, RTF
// loading (through the program's RTF reader) and writing, and a strings
// adapter over the paragraphs.

#include "platform/gdi/gdi_fonts.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QTextBlock;
class QTextCursor;
class TCustomRichEdit2;
class TStream;

enum TRichEditUnits { reuTwips, reuPixel, reuMM };

enum TREFontStyle : uint8_t {
    rfsBold, rfsItalic, rfsUnderline, rfsStrikeOut, rfsDotted, rfsSubScript, rfsSuperScript
};
using TREFontStyles = uint8_t;
constexpr TREFontStyles REStyle(TREFontStyle Style) { return TREFontStyles(1u << Style); }

enum TConsistentAttribute2 : uint8_t {
    isBold, isBackColor, isColor, isFace, isItalic, isSize, isStrikeOut, isSubScript, isSuperScript,
    isUnderline, isProtected
};
using TConsistentAttributes2 = uint16_t;
constexpr TConsistentAttributes2 REAttr(TConsistentAttribute2 A) { return TConsistentAttributes2(1u << A); }

enum TParaAlignment { paaLeft, paaRight, paaCenter, paaJustify };
enum TNumbStyle { nusNone, nusBullet, nusNumbers };

enum TSameParaAttribute : uint8_t { isAlignment, isFirstIndent, isLeftIndent, isRightIndent, isNumbering, isTabs };
using TSameParaAttributes = uint8_t;
constexpr TSameParaAttributes REPara(TSameParaAttribute A) { return TSameParaAttributes(1u << A); }

enum TTabJustify { tjLeft, tjCenter, tjRight, tjDecimal, tjLine };
enum TTabFiller { tfNone, tfDotted, tfDashed, tfUnderline, tfThickLine, tfDoubleLine };

enum TSearchType : uint8_t { stWholeWord = 1, stMatchCase = 2 };
using TSearchTypes = uint8_t;

// The program's value for "no highlight".
constexpr TColor clTransparentBack = 0x10FFFFFF;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

struct TRETabInfo {
    int32_t Pos = 0;  // in the control's units
    TTabJustify Justify = tjLeft;
    TTabFiller Filler = tfNone;
};

// A tab entry: bits 0-23 the position in twips, 24-27 the kind, 28-31 the leader.
constexpr int32_t MaxTabTwips = (1 << 24) - 1;
uint32_t PackTab(int32_t Twips, TTabJustify Justify, TTabFiller Filler);
int32_t TabTwips(uint32_t Entry);
TTabJustify TabJustify(uint32_t Entry);
TTabFiller TabFiller(uint32_t Entry);

// Mask bits of a paragraph format.
enum : uint32_t {
    PFM_STARTINDENT = 0x1,
    PFM_RIGHTINDENT = 0x2,
    PFM_OFFSET = 0x4,
    PFM_ALIGNMENT = 0x8,
    PFM_TABSTOPS = 0x10,
    PFM_NUMBERING = 0x20,
    PFM_NUMBERINGSTYLE = 0x2000,
    PFM_NUMBERINGSTART = 0x8000,
    PFM_OFFSETINDENT = 0x80000000,
};
enum : uint16_t { PFA_LEFT = 1, PFA_RIGHT = 2, PFA_CENTER = 3, PFA_JUSTIFY = 4 };
constexpr uint16_t PFNS_PERIOD = 0x200;
constexpr int MaxTabStops = 32;

// The paragraph format of the selected paragraphs (lengths in twips). On
// reading, a mask bit is cleared where the paragraphs disagree; on
// writing, only the fields of the set bits change.
struct TParaFormat2 {
    uint32_t dwMask = 0;
    uint16_t wNumbering = 0;  // TNumbStyle
    int32_t dxStartIndent = 0;
    int32_t dxRightIndent = 0;
    int32_t dxOffset = 0;
    uint16_t wAlignment = PFA_LEFT;
    int16_t cTabCount = 0;
    std::array<uint32_t, MaxTabStops> rgxTabs{};
    uint16_t wNumberingStart = 0;
    uint16_t wNumberingStyle = 0;
};

// The screen's logical pixels per inch, as Qt reports them.
int32_t ScreenLogPixels();

class TTextAttributes2 : public TObject {
public:
    enum TAttributeType { atSelected, atDefaultText };
    TTextAttributes2(TCustomRichEdit2& RichEdit, TAttributeType Type) : FRichEdit(RichEdit), FType(Type) {}

    TColor BkColor() const;
    void SetBkColor(TColor Value);
    uint8_t Charset() const;
    void SetCharset(uint8_t Value);
    TColor Color() const;
    void SetColor(TColor Value);
    TConsistentAttributes2 ConsistentAttributes() const;
    QString Name() const;
    // Keeps the character set: a face alone says nothing about it.
    void SetName(const QString& Value);
    TFontPitch Pitch() const;
    void SetPitch(TFontPitch Value);
    bool Protected() const;
    void SetProtected(bool Value);
    int32_t Size() const;  // points
    void SetSize(int32_t Value);
    TREFontStyles Style() const;
    void SetStyle(TREFontStyles Value);
    // Gives the styles in Mask their state in Value; every character keeps
    // its other styles, so a selection of mixed styles stays mixed in them.
    void ChangeStyle(TREFontStyles Value, TREFontStyles Mask);
    int32_t Height() const;  // screen pixels
    void SetHeight(int32_t Value);

    void Assign(const TTextAttributes2& Source);
    void Assign(const QFont& Source);
    void AssignTo(QFont& Dest) const;

private:
    QTextCharFormat Format() const;
    void Change(const std::function<void(QTextCharFormat&)>& Modify);

    TCustomRichEdit2& FRichEdit;
    TAttributeType FType;
};

class TParaAttributes2 : public TObject {
public:
    explicit TParaAttributes2(TCustomRichEdit2& RichEdit) : FRichEdit(RichEdit) {}

    TParaFormat2 ParaFormat() const;
    TParaAlignment Alignment() const;
    void SetAlignment(TParaAlignment Value);
    // Lengths in the control's units.
    int32_t FirstIndent() const;
    void SetFirstIndent(int32_t Value);
    int32_t LeftIndent() const;
    void SetLeftIndent(int32_t Value);
    int32_t RightIndent() const;
    void SetRightIndent(int32_t Value);
    TNumbStyle Numbering() const;
    void SetNumbering(TNumbStyle Value);
    int32_t TabCount() const;
    void SetTabCount(int32_t Value);
    TRETabInfo Tab(int Index) const;
    // Indices outside 0-31 are ignored.
    void SetTab(int Index, const TRETabInfo& Value);
    TSameParaAttributes SameParaAttributes() const;

    void Assign(const TParaAttributes2& Source);

private:
    void Send(const TParaFormat2& Format);

    TCustomRichEdit2& FRichEdit;
};

// The lines of the control: one per paragraph.
class TRichEditStrings : public TObject {
public:
    explicit TRichEditStrings(TCustomRichEdit2& RichEdit) : FRichEdit(RichEdit) {}

    int Count() const;
    QString Get(int Index) const;
    void Put(int Index, const QString& S);
    void Insert(int Index, const QString& S);
    int Add(const QString& S);
    void Delete(int Index);
    void Clear();
    // Paragraphs joined with CR LF; setting raises no change events.
    QString Text() const;
    void SetText(const QString& Value);
    void BeginUpdate();
    void EndUpdate();

    // RTF, or plain text while the control's PlainText is set; a failed RTF
    // load is retried as plain text. Files go through the conversion of
    // their extension.
    void LoadFromStream(TStream& Stream);
    void SaveToStream(TStream& Stream) const;
    void LoadFromFile(const QString& FileName);
    void SaveToFile(const QString& FileName) const;

private:
    TCustomRichEdit2& FRichEdit;
    int FUpdateCount = 0;
};

// Converts the bytes of a file on loading and saving; the plain
// conversion passes them unchanged.
class TConversion {
public:
    virtual ~TConversion() = default;
    virtual QByteArray ConvertRead(const QByteArray& Bytes) const { return Bytes; }
    virtual QByteArray ConvertWrite(const QByteArray& Bytes) const { return Bytes; }
};
using TConversionClass = const TConversion*;
TConversionClass PlainConversion();

using TRichEditResizeEvent = std::function<void(TObject* Sender, const TRect& Rect)>;
using TRichEditProtectChange = std::function<void(TObject* Sender, int32_t StartPos, int32_t EndPos, bool& AllowChange)>;
using TRichEditSaveClipboard = std::function<void(TObject* Sender, int32_t NumObjects, int32_t NumChars, bool& SaveClipboard)>;

class TCustomRichEdit2 : public QTextEdit, public TObject {
    Q_OBJECT
public:
    explicit TCustomRichEdit2(QWidget* Parent = nullptr);
    ~TCustomRichEdit2() override;

    TRichEditUnits Units() const { return FUnits; }
    void SetUnits(TRichEditUnits Value) { FUnits = Value; }
    int32_t ScreenLogPixels() const { return FScreenLogPixels; }
    int32_t TwipsToUnits(int32_t Value) const;
    int32_t UnitsToTwips(int32_t Value) const;

    TTextAttributes2& SelAttributes() { return *FSelAttributes; }
    void SetSelAttributes(const TTextAttributes2& Value) { FSelAttributes->Assign(Value); }
    TTextAttributes2& DefAttributes() { return *FDefAttributes; }
    void SetDefAttributes(const TTextAttributes2& Value) { FDefAttributes->Assign(Value); }
    TParaAttributes2& Paragraph() { return *FParagraph; }
    TRichEditStrings& Lines() { return *FRichEditStrings; }

    // Raises the selection change as the control does after a numbering
    // change (an associated ruler repaints).
    void NotifySelectionChange() { SelectionChange(); }

    TParaFormat2 GetParaFormat() const;
    void SetParaFormat(const TParaFormat2& Format);

    bool PlainText() const { return FPlainText; }
    void SetPlainText(bool Value) { FPlainText = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    bool HideScrollBars() const { return FHideScrollBars; }
    void SetHideScrollBars(bool Value);
    bool Modified() const;
    void SetModified(bool Value);
    TRect PageRect() const { return FPageRect; }
    void SetPageRect(const TRect& Value) { FPageRect = Value; }
    TConversionClass DefaultConverter() const { return FDefaultConverter; }
    void SetDefaultConverter(TConversionClass Value) { FDefaultConverter = Value; }

    int32_t SelStart() const;
    void SetSelStart(int32_t Value);
    int32_t SelLength() const;
    void SetSelLength(int32_t Value);
    QString SelText() const;
    void SetSelText(const QString& Value);
    int32_t ClientWidth() const;

    // The position of the first match within StartPos .. StartPos + Length
    // (to the end for a negative length), else -1.
    int32_t FindText(const QString& SearchStr, int32_t StartPos, int32_t Length, TSearchTypes Options) const;

    // The whole content as RTF, and replacing it; a text that is no RTF is
    // taken as plain text.
    QByteArray SaveRTF() const;
    void LoadRTF(const QByteArray& RTF);

    static void RegisterConversionFormat(const QString& AExtension, TConversionClass AConversionClass);
    // The conversion registered for an extension (without its dot), else nullptr.
    static TConversionClass ConversionFor(const QString& AExtension);

    // The default character format (DefAttributes) and its application to
    // the document.
    const QTextCharFormat& DefaultFormat() const { return FDefaultFormat; }
    void SetDefaultFormat(const QTextCharFormat& Format);

    TNotifyEvent OnSelectionChange;
    TRichEditResizeEvent OnResizeRequest;
    TRichEditProtectChange OnProtectChange;
    TRichEditSaveClipboard OnSaveClipboard;

protected:
    virtual void RequestSize(const TRect& Rect);
    virtual void SelectionChange();
    // Asks OnProtectChange when the range touches protected text.
    bool ProtectChange(int32_t StartPos, int32_t EndPos);

    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    void insertFromMimeData(const QMimeData* Source) override;
    QMimeData* createMimeDataFromSelection() const override;

    int32_t FScreenLogPixels;

private:
    void CheckSelectionChange();
    // The range a key changes, or false for a key that changes nothing.
    bool KeyRange(QKeyEvent* Event, int32_t& StartPos, int32_t& EndPos) const;

    std::unique_ptr<TTextAttributes2> FSelAttributes;
    std::unique_ptr<TTextAttributes2> FDefAttributes;
    std::unique_ptr<TParaAttributes2> FParagraph;
    std::unique_ptr<TRichEditStrings> FRichEditStrings;
    QTextCharFormat FDefaultFormat;
    TRichEditUnits FUnits = reuMM;
    TConversionClass FDefaultConverter;
    TRect FPageRect;
    TRect FRequestedSize;
    bool FPlainText = false;
    bool FHideSelection = true;
    bool FHideScrollBars = true;
    mutable const QMimeData* FClipboardData = nullptr;
    int32_t FLastAnchor = -1;
    int32_t FLastPosition = -1;
};

// Block and character properties the control keeps beside Qt's own: the
// exact twips of a paragraph, its tab entries (with leaders and bar tabs)
// and the attributes Qt has no field for.
enum : int {
    RichPropStartIndent = QTextFormat::UserProperty + 1,
    RichPropOffset,
    RichPropRightIndent,
    RichPropTabs,
    RichPropProtected,
    RichPropCharset,
    RichPropPitch,
};
