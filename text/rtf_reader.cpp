/*
 * Turns RTF bytes into a TRTFDocument of paragraphs, each a list of character formats holding
 * text, plus the font and colour tables, tab stops, indents and bullet text. ReadRTFDocument
 * starts a TRTFReader just after the first "{"; ReadRTFGroup walks the input with NextChar,
 * gathers plain text in FPending and sends control words through ReadControlWord and LookUp to
 * DoWord and DoPlainWord. Pending text is stored in the newest format when a formatting word, a
 * blank or the end arrives, and a text-free copy of that format is then appended, so later words
 * change only what follows. Braces only count depth: formats are not saved or restored at group
 * boundaries. The table and bullet-text readers consume their group's closing brace and report it
 * through FGroupClosed, so the main loop still lowers its depth.
 */
#include "text/rtf_reader.h"

#include "platform/gdiplus/gp_font.h"
#include "platform/vcl/ansi_codec.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// The control words the reader knows, numbered as the rich edit control's
// subset lists them; 0 for any other word.
enum TRTFWord {
    kwNone, kwRtf, kwAnsi, kwAnsicpg, kwDeff, kwDeflang, kwFonttbl, kwF, kwFnil, kwFcharset, kwColortbl,
    kwRed, kwGreen, kwBlue, kwViewkind, kwUc, kwLine, kwPar, kwPard, kwLang, kwFs, kwPlain, kwCf, kwB, kwI,
    kwUl, kwUld, kwUlnone, kwSuper, kwSub, kwNosupersub, kwStrike, kwHighlight, kwQl, kwQr, kwQc, kwQj,
    kwPntext, kwPnlvlblt, kwPnlvlbody, kwFi, kwLi, kwRi, kwTab, kwTx, kwTqr, kwTqc, kwTqdec, kwTb, kwTldot,
    kwTlhyph, kwTlul, kwTlth, kwTleq, kwBullet, kwLquote, kwRquote, kwLdblquote, kwRdblquote, kwEmdash,
    kwEndash, kwU,
    // Groups of pictures and embedded objects are skipped whole.
    kwPict, kwObject,
    // "\\", "\{" or "\}": the character itself, as text.
    kwLiteral,
};

struct TKeyword {
    const char* Name;
    TRTFWord Word;
};

// Built once on first use and kept sorted by strcmp, which LookUp's binary search relies on.
const std::vector<TKeyword>& Keywords()
{
    static const std::vector<TKeyword> Table = [] {
        std::vector<TKeyword> Words{
            {"rtf", kwRtf}, {"ansi", kwAnsi}, {"ansicpg", kwAnsicpg}, {"deff", kwDeff}, {"deflang", kwDeflang},
            {"fonttbl", kwFonttbl}, {"f", kwF}, {"fnil", kwFnil}, {"fcharset", kwFcharset},
            {"colortbl", kwColortbl}, {"red", kwRed}, {"green", kwGreen}, {"blue", kwBlue},
            {"viewkind", kwViewkind}, {"uc", kwUc}, {"line", kwLine}, {"par", kwPar}, {"pard", kwPard},
            {"lang", kwLang}, {"fs", kwFs}, {"plain", kwPlain}, {"cf", kwCf}, {"b", kwB}, {"i", kwI},
            {"ul", kwUl}, {"uld", kwUld}, {"ulnone", kwUlnone}, {"super", kwSuper}, {"sub", kwSub},
            {"nosupersub", kwNosupersub}, {"strike", kwStrike}, {"highlight", kwHighlight}, {"ql", kwQl},
            {"qr", kwQr}, {"qc", kwQc}, {"qj", kwQj}, {"pntext", kwPntext}, {"pnlvlblt", kwPnlvlblt},
            {"pnlvlbody", kwPnlvlbody}, {"fi", kwFi}, {"li", kwLi}, {"ri", kwRi}, {"tab", kwTab}, {"tx", kwTx},
            {"tqr", kwTqr}, {"tqc", kwTqc}, {"tqdec", kwTqdec}, {"tb", kwTb}, {"tldot", kwTldot},
            {"tlhyph", kwTlhyph}, {"tlul", kwTlul}, {"tlth", kwTlth}, {"tleq", kwTleq}, {"bullet", kwBullet},
            {"lquote", kwLquote}, {"rquote", kwRquote}, {"ldblquote", kwLdblquote}, {"rdblquote", kwRdblquote},
            {"emdash", kwEmdash}, {"endash", kwEndash}, {"u", kwU}, {"pict", kwPict}, {"object", kwObject},
        };
        // The list above is not in strcmp order ("rtf" comes before "ansi"), so without this sort
        // lower_bound would miss words.
        std::sort(Words.begin(), Words.end(),
                  [](const TKeyword& A, const TKeyword& B) { return std::strcmp(A.Name, B.Name) < 0; });
        return Words;
    }();
    return Table;
}

// lower_bound yields the first name not less than Name, and the equality test rejects near misses:
// "fo" lands on "fonttbl" and gives kwNone. An empty name also gives kwNone.
TRTFWord LookUp(const QByteArray& Name)
{
    const auto& Table = Keywords();
    const auto It = std::lower_bound(Table.begin(), Table.end(), Name, [](const TKeyword& K, const QByteArray& N) {
        return std::strcmp(K.Name, N.constData()) < 0;
    });
    return It != Table.end() && Name == It->Name ? It->Word : kwNone;
}

// Bytes of the system code page (Windows-1252) as characters.
const std::array<QChar, 256>& AnsiChars()
{
    // All 256 bytes get an entry, so ReadRTFGroup can index the table with any byte without a
    // range check.
    static const std::array<QChar, 256> Table = [] {
        std::array<QChar, 256> Chars{};
        for (int B = 0; B < 256; ++B)
            Chars[size_t(B)] = AnsiToString(QByteArray(1, char(B))).at(0);
        return Chars;
    }();
    return Table;
}

// Returns -1 for a non-hex byte, which NextChar turns into "?".
int HexDigit(uint8_t C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// Clamps in 64 bits before the cast, so the narrowing never truncates.
template <typename T>
T Clamped(int64_t Value, int64_t Low, int64_t High)
{
    return T(std::clamp(Value, Low, High));
}

// Longer words are read to their end but treated as unknown.
constexpr int kMaxWordLength = 32;
// The largest int32_t; ReadParameter stops growing at one above it and clamps both signs to this
// bound, e.g. "-99999999999" gives -2147483647.
constexpr int64_t kMaxParameter = 2147483647;

// One reading: the input, the current character and everything the words
// change; nothing is shared with other readings.
class TRTFReader {
public:
    // FText is held by reference, so RTF must outlive the reader; Start indexes the byte after the
    // opening brace.
    explicit TRTFReader(const QByteArray& RTF, int Start) : FText(RTF), FPos(Start)
    {
        FDoc = std::make_unique<TRTFDocument>();
    }

    // Hands the document over, so a reader reads once.
    std::unique_ptr<TRTFDocument> Read()
    {
        ReadRTFGroup();
        // Text up to the last brace or the end belongs to the document too.
        EndPendingText();
        return std::move(FDoc);
    }

private:
    // Para and Format are always the newest paragraph and its newest format; Format needs that
    // paragraph to hold at least one format.
    TRTFParagraph& Para() { return *FDoc->Paragraphs.back(); }
    TRTFCharFormat& Format() { return Para().Formats.back(); }
    // Looks at the byte after the current one without skipping line breaks; -1 at the end.
    int Peek() const { return FPos < FText.size() ? uint8_t(FText.at(FPos)) : -1; }

    // The next byte, line breaks and tabs of the file skipped, "\'hh"
    // turned into the byte it stands for; 0 at the end.
    void NextChar()
    {
        // Tabs and line breaks of the file never become text; a tab in the text comes only from
        // "\tab".
        while (FPos < FText.size() && (FText.at(FPos) == '\t' || FText.at(FPos) == '\n' || FText.at(FPos) == '\r'))
            ++FPos;
        FCurEscaped = false;
        if (FPos >= FText.size()) {
            FCur = 0;
            return;
        }
        FCur = uint8_t(FText.at(FPos++));
        if (FCur != '\\' || Peek() != '\'')
            return;
        // FPos is on the apostrophe, so two more bytes must follow it; a cut-off "\'h" ends the
        // reading.
        if (FPos + 2 >= FText.size()) {
            FPos = FText.size();
            FCur = 0;
            return;
        }
        const int High = HexDigit(uint8_t(FText.at(FPos + 1)));
        const int Low = HexDigit(uint8_t(FText.at(FPos + 2)));
        FPos += 3;
        // "\'e9" gives byte 0xE9, "\'zz" gives "?"; three bytes are consumed either way.
        FCur = High < 0 || Low < 0 ? uint8_t('?') : uint8_t(High * 16 + Low);
        FCurEscaped = true;
    }

    // The letters after a backslash, then the delimiter as current. A
    // backslash, brace or closing brace right after the backslash is that
    // character (kwLiteral, current, not a delimiter); it is taken as it
    // stands, so "\\'" is a backslash and an apostrophe.
    TRTFWord ReadControlWord()
    {
        // On entry FCur is the backslash and FPos the byte after it.
        if (FPos < FText.size() && (FText.at(FPos) == '\\' || FText.at(FPos) == '{' || FText.at(FPos) == '}')) {
            FCur = uint8_t(FText.at(FPos++));
            FCurEscaped = true;
            return kwLiteral;
        }
        QByteArray Name;
        // Only lowercase letters form a name; the name keeps at most 33 letters, enough for the
        // length test below to reject it.
        while (FPos < FText.size() && FText.at(FPos) >= 'a' && FText.at(FPos) <= 'z') {
            if (Name.size() <= kMaxWordLength)
                Name += FText.at(FPos);
            ++FPos;
        }
        // The delimiter (digit, "-", blank or next backslash) becomes current for ReadParameter.
        NextChar();
        return Name.size() > kMaxWordLength ? kwNone : LookUp(Name);
    }

    // A backslash gives -1 and stays (also the one of an escaped byte,
    // which then stays as that byte), a blank gives -1 and is consumed;
    // else an optional "-" and the digits (0 without any), saturated.
    int32_t ReadParameter()
    {
        // "\b\\" or "\b" followed by an escaped byte yields -1, and kwB then turns bold on, since
        // -1 is nonzero.
        if (FCur == '\\' || FCurEscaped)
            return -1;
        if (FCur == ' ') {
            NextChar();
            return -1;
        }
        const bool Negative = FCur == '-';
        if (Negative)
            NextChar();
        int64_t Value = 0;
        while (FCur >= '0' && FCur <= '9') {
            // Once Value passes the bound it stays at bound + 1, so "\fs" with many digits cannot
            // overflow.
            Value = std::min(Value * 10 + (FCur - '0'), kMaxParameter + 1);
            NextChar();
        }
        return Clamped<int32_t>(Negative ? -Value : Value, -kMaxParameter, kMaxParameter);
    }

    // A word without a parameter drops the number that follows it directly.
    void DropParameter()
    {
        // "\bullet2" drops the "2"; an escaped digit stays as text.
        if (!FCurEscaped && (FCur == '-' || (FCur >= '0' && FCur <= '9')))
            ReadParameter();
    }

    // Text is only stored when there is some, so words in a row do not leave empty formats.
    void EndPendingText()
    {
        if (FPending.isEmpty())
            return;
        Format().Text = FPending;
        FPending.clear();
        NewFormat();
    }

    // The copy keeps every attribute but has no text (Copy).
    void NewFormat() { Para().Formats.push_back(Format().Copy()); }

    // Skips to the "}" that brings Count to 0, which stays current.
    void SkipGroup(int Count)
    {
        // Ends at the end of input too, with FCur 0. Escaped braces from "\'7b" count as braces
        // here.
        while (FCur != 0) {
            if (FCur == '{') {
                ++Count;
            } else if (FCur == '}' && --Count <= 0) {
                return;
            }
            NextChar();
        }
    }

    // Flag may hold several bits, as kwUlnone and kwNosupersub pass.
    void SetFlag(uint8_t Flag, bool On)
    {
        Format().Flags = On ? uint8_t(Format().Flags | Flag) : uint8_t(Format().Flags & ~Flag);
    }

    // Depth starts at 1 for the group whose brace ReadRTFDocument already passed.
    void ReadRTFGroup()
    {
        int Depth = 1;
        NextChar();
        while (FCur != 0) {
            if (FCur == '\\') {
                // A "\*" group is dropped whole: SkipGroup(1) stops on its "}", which the "}"
                // branch below then closes.
                if (Peek() == '*') {
                    EndPendingText();
                    SkipGroup(1);
                    continue;
                }
                const TRTFWord Word = ReadControlWord();
                if (Word == kwLiteral) {
                    FPending += QChar(char16_t(FCur));
                    NextChar();
                    continue;
                }
                DoWord(Word);
                // The flag is cleared here so it reports only the word just done.
                if (std::exchange(FGroupClosed, false)) {
                    // The table or bullet text ended the group it stood in;
                    // what follows the brace is text, a blank included.
                    if (--Depth == 0)
                        return;
                } else if (FCur == ' ' && !FCurEscaped) {
                    NextChar();
                }
            } else if (FCur == '{') {
                // A group past RTFMaxGroupDepth is skipped with its contents and Depth is left as
                // it was, so it never exceeds the limit.
                if (Depth >= RTFMaxGroupDepth) {
                    SkipGroup(0);
                    NextChar();
                } else {
                    ++Depth;
                    NextChar();
                }
            } else if (FCur == '}') {
                NextChar();
                if (--Depth == 0)
                    return;
            } else {
                // A blank ends a text piece: "ab cd" becomes a format holding "ab " and then one
                // holding "cd".
                FPending += AnsiChars()[FCur];
                if (FCur == ' ')
                    EndPendingText();
                NextChar();
            }
        }
    }

    void DoWord(TRTFWord Word)
    {
        switch (Word) {
        // These characters join the pending text, so they stay in the same run as the text around
        // them.
        case kwBullet: DropParameter(); FPending += QChar(0x2022); return;
        case kwLquote: DropParameter(); FPending += QChar(0x2018); return;
        case kwRquote: DropParameter(); FPending += QChar(0x2019); return;
        case kwLdblquote: DropParameter(); FPending += QChar(0x201C); return;
        case kwRdblquote: DropParameter(); FPending += QChar(0x201D); return;
        case kwEmdash: DropParameter(); FPending += QChar(0x2014); return;
        case kwEndash: DropParameter(); FPending += QChar(0x2013); return;
        case kwU: {
            const int32_t N = ReadParameter();
            FPending += FCur == '?' ? QChar(char16_t(uint16_t(N))) : QChar(u'?');
            NextChar();
            return;
        }
        default: break;
        }
        // Text before the word keeps the format it was typed in.
        EndPendingText();
        switch (Word) {
        // Words whose number is read and ignored.
        case kwRtf: case kwAnsicpg: case kwDeff: case kwDeflang: case kwViewkind: case kwUc: case kwLang:
            ReadParameter();
            break;
        // The table follows the word; its reader consumes the group's closing brace.
        case kwFonttbl: DropParameter(); ReadFontTable(); break;
        case kwColortbl: DropParameter(); ReadColorTable(); break;
        case kwF: Format().FontIndex = ReadParameter(); break;
        case kwFs:
            // Half-points: "\fs24" gives 12 points; a missing number (-1) gives -0.5 and is raised
            // to RTFMinFontSize.
            Format().Size = std::clamp(float(ReadParameter()) / 2, RTFMinFontSize, RTFMaxFontSize);
            break;
        // An index outside the colour table draws opaque black (TextColor); for highlights, opaque
        // white.
        case kwCf: Format().ColorIndex = ReadParameter(); break;
        case kwHighlight: Format().HighlightIndex = ReadParameter(); break;
        case kwB: SetFlag(rtfBold, ReadParameter() != 0); break;
        case kwI: SetFlag(rtfItalic, ReadParameter() != 0); break;
        case kwStrike: SetFlag(rtfStrikeOut, ReadParameter() != 0); break;
        case kwUl:
            SetFlag(rtfDottedUnderline, false);
            SetFlag(rtfUnderline, ReadParameter() != 0);
            break;
        case kwFi: Para().FirstIndent = Twips(ReadParameter()); break;
        case kwLi: Para().LeftIndent = Twips(ReadParameter()); break;
        case kwRi: Para().RightIndent = Twips(ReadParameter()); break;
        case kwTx:
        case kwTb: {
            // A bar tab is kept, so that it survives a reading back; the
            // layout passes over it.
            const int32_t Pos = Twips(ReadParameter());
            // "\tqr" and "\tldot" before a "\tx" apply to that stop only; kind and leader are
            // reset even when the stop is dropped for RTFMaxTabs.
            const uint8_t Kind = Word == kwTb ? RTFBarTab : FTabKind;
            if (Para().Tabs.size() < size_t(RTFMaxTabs))
                Para().Tabs.push_back(TRTFTab{Pos, Kind, FTabLeader});
            FTabKind = 0;
            FTabLeader = 0;
            break;
        }
        default:
            DropParameter();
            DoPlainWord(Word);
            break;
        }
    }

    // Keeps every position and indent within plus or minus RTFMaxTwips.
    static int32_t Twips(int32_t Value) { return std::clamp(Value, -RTFMaxTwips, RTFMaxTwips); }

    void DoPlainWord(TRTFWord Word)
    {
        switch (Word) {
        case kwUld: SetFlag(rtfUnderline, false); SetFlag(rtfDottedUnderline, true); break;
        case kwUlnone: SetFlag(rtfUnderline | rtfDottedUnderline, false); break;
        case kwSuper: SetFlag(rtfSuperscript, true); SetFlag(rtfSubscript, false); break;
        case kwSub: SetFlag(rtfSubscript, true); SetFlag(rtfSuperscript, false); break;
        case kwNosupersub: SetFlag(rtfSuperscript | rtfSubscript, false); break;
        // Only the flags go; font, size and colours stay.
        case kwPlain: Format().Flags = 0; break;
        // Resets the current paragraph itself; its bullet text and bullet font stay.
        case kwPard:
            Format().Flags = 0;
            Para().Alignment = 0;
            Para().FirstIndent = 0;
            Para().LeftIndent = 0;
            Para().RightIndent = 0;
            Para().Tabs.clear();
            break;
        case kwPar: {
            // The new paragraph inherits alignment, indents, tabs and a text-free copy of the
            // current format, but not the bullet text.
            auto Next = std::make_unique<TRTFParagraph>();
            Next->Alignment = Para().Alignment;
            Next->FirstIndent = Para().FirstIndent;
            Next->LeftIndent = Para().LeftIndent;
            Next->RightIndent = Para().RightIndent;
            Next->Tabs = Para().Tabs;
            Next->Formats = {Format().Copy()};
            FDoc->Paragraphs.push_back(std::move(Next));
            break;
        }
        // A line break or tab is a format entry of its own, holding just that character; pending
        // text was already stored by DoWord.
        case kwLine: Format().Text = QStringLiteral("\n"); NewFormat(); break;
        case kwTab: Format().Text = QStringLiteral("\t"); NewFormat(); break;
        // Alignment: 0 left, 1 right, 2 centred, 3 justified.
        case kwQl: Para().Alignment = 0; break;
        case kwQr: Para().Alignment = 1; break;
        case kwQc: Para().Alignment = 2; break;
        case kwQj: Para().Alignment = 3; break;
        case kwTqc: FTabKind = 1; break;
        case kwTqr: FTabKind = 2; break;
        case kwTqdec: FTabKind = 3; break;
        case kwTldot: FTabLeader = 1; break;
        case kwTlhyph: FTabLeader = 2; break;
        case kwTlul: FTabLeader = 3; break;
        case kwTlth: FTabLeader = 4; break;
        case kwTleq: FTabLeader = 5; break;
        case kwPntext: ReadBulletText(); break;
        // Skips to the enclosing group's "}", which stays current so the main loop closes the
        // group.
        case kwPict: case kwObject: SkipGroup(1); break;
        default: break;
        }
    }

    // Entered with the delimiter after "\fonttbl" current; each entry must stand in its own
    // braces, e.g. "{\f0\fnil Arial;}" adds "Arial".
    void ReadFontTable()
    {
        while (FCur == '{') {
            NextChar();
            QString Name;
            while (FCur != 0) {
                // The name runs from a blank up to ";", with each byte taken as its code unit, not
                // through AnsiChars.
                if (FCur == ' ') {
                    NextChar();
                    Name.clear();
                    while (FCur != 0 && FCur != ';') {
                        Name += QChar(char16_t(FCur));
                        NextChar();
                    }
                    if (FCur == ';')
                        NextChar();
                } else if (FCur == '\\') {
                    const TRTFWord Word = ReadControlWord();
                    // Only "\f" and "\fcharset" consume their numbers; other digits are skipped as
                    // bytes.
                    if (Word == kwF || Word == kwFcharset)
                        ReadParameter();
                    else if (Word == kwLiteral)
                        NextChar();
                } else if (FCur == '}') {
                    // An entry is added at its "}" even without a name, keeping table positions
                    // matched to "\f" numbers.
                    AddFont(Name);
                    NextChar();
                    break;
                } else {
                    NextChar();
                }
            }
        }
        // The current byte is the table's own closing brace after its last entry.
        CloseGroup();
    }

    // A table or bullet text ends with the brace of its group.
    void CloseGroup()
    {
        // Without the brace the group stays open for the main loop.
        if (FCur != '}')
            return;
        NextChar();
        FGroupClosed = true;
    }

    void AddFont(const QString& Name)
    {
        // Entries beyond the cap are dropped; "\f" numbers past the end then fall back to the
        // first entry (Entry).
        if (FDoc->Fonts.size() >= size_t(RTFMaxTableEntries))
            return;
        // Tables repeat names; the installed fonts are looked up once per name.
        if (const auto Known = FFontByName.constFind(Name); Known != FFontByName.cend()) {
            const TRTFFontEntry& Entry = FDoc->Fonts[*Known];
            FDoc->Fonts.push_back(TRTFFontEntry{Name, Entry.Family->Clone(), Entry.Substituted});
            return;
        }
        FFontByName.insert(Name, FDoc->Fonts.size());
        auto Family = std::make_unique<TGPFontFamily>(Name);
        // The table's name is kept even when Arial is drawn, so FontName can tell the two apart.
        const bool Substituted = !Family->IsAvailable();
        if (Substituted)
            Family = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
        FDoc->Fonts.push_back(TRTFFontEntry{Name, std::move(Family), Substituted});
    }

    void ReadColorTable()
    {
        // Each ";" ends an entry: "\red255\green0\blue0;" gives 0xFFFF0000, and a bare ";" gives
        // opaque black.
        uint32_t Red = 0, Green = 0, Blue = 0;
        while (FCur != 0 && FCur != '}') {
            if (FCur == ';') {
                if (FDoc->Colors.size() < size_t(RTFMaxTableEntries))
                    FDoc->Colors.push_back(0xFF000000u | (Red << 16) | (Green << 8) | Blue);
                Red = Green = Blue = 0;
                NextChar();
            } else if (FCur == '\\') {
                const TRTFWord Word = ReadControlWord();
                // Only the low byte counts: "\red256" gives 0, a missing number (-1) gives 255.
                if (Word == kwRed)
                    Red = uint32_t(ReadParameter()) & 0xFF;
                else if (Word == kwGreen)
                    Green = uint32_t(ReadParameter()) & 0xFF;
                else if (Word == kwBlue)
                    Blue = uint32_t(ReadParameter()) & 0xFF;
                else if (Word == kwLiteral)
                    NextChar();
            } else {
                NextChar();
            }
        }
        CloseGroup();
    }

    void ReadBulletText()
    {
        // An escaped byte enters as its value as a code unit, so "\'b7" gives U+00B7.
        while (FCur != 0 && FCur != '}') {
            if (FCur == '\\') {
                const TRTFWord Word = ReadControlWord();
                if (Word == kwLiteral) {
                    Para().BulletText += QChar(char16_t(FCur));
                    NextChar();
                    continue;
                }
                // "\f" names the bullet's font; no other word inside the group is acted on.
                if (Word == kwF)
                    Para().BulletFont = ReadParameter();
                if (FCur == ' ' && !FCurEscaped)
                    NextChar();
            } else {
                Para().BulletText += QChar(char16_t(FCur));
                NextChar();
            }
        }
        CloseGroup();
    }

    // The input, not a copy; FPos indexes the next byte to read.
    const QByteArray& FText;
    int FPos;
    uint8_t FCur = 0;
    // The current character came from "\'hh" or stands for itself after a
    // backslash: it is no delimiter of a word.
    bool FCurEscaped = false;
    // A table or bullet text consumed the closing brace of its group.
    bool FGroupClosed = false;
    // Text read but not yet stored in a format.
    QString FPending;
    // Tab kind and leader waiting for the next "\tx" or "\tb".
    uint8_t FTabKind = 0;
    uint8_t FTabLeader = 0;
    std::unique_ptr<TRTFDocument> FDoc;
    // Table name to the index of its first entry.
    QHash<QString, size_t> FFontByName;
};

}  // namespace

TRTFCharFormat TRTFCharFormat::Copy() const
{
    // Every attribute but the text, so a copy can start a new run.
    TRTFCharFormat Result = *this;
    Result.Text.clear();
    return Result;
}

TRTFDocument::TRTFDocument()
{
    // One paragraph from the start, so Para is valid before any "\par".
    Paragraphs.push_back(std::make_unique<TRTFParagraph>());
}

TRTFDocument::~TRTFDocument() = default;

ARGB TRTFDocument::TextColor(int32_t Index) const
{
    // Negative or too large indexes give opaque black.
    return Index >= 0 && size_t(Index) < Colors.size() ? Colors[size_t(Index)] : 0xFF000000;
}

ARGB TRTFDocument::HighlightColor(int32_t Index) const
{
    // Negative or too large indexes give opaque white.
    return Index >= 0 && size_t(Index) < Colors.size() ? Colors[size_t(Index)] : 0xFFFFFFFF;
}

const TRTFFontEntry* TRTFDocument::Entry(int32_t Index) const
{
    // Falls back to the first entry; null only when the table is empty.
    if (Index >= 0 && size_t(Index) < Fonts.size())
        return &Fonts[size_t(Index)];
    return Fonts.empty() ? nullptr : &Fonts.front();
}

const TGPFontFamily* TRTFDocument::FontFamily(int32_t Index) const
{
    if (const TRTFFontEntry* Font = Entry(Index))
        return Font->Family.get();
    // Without a font table an Arial family is made on first need and kept for later calls.
    if (!FArial)
        FArial = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
    return FArial.get();
}

QString TRTFDocument::FontName(int32_t Index) const
{
    const TRTFFontEntry* Font = Entry(Index);
    // A missing or substituted entry reports "Arial", the family actually used.
    return Font && !Font->Substituted ? Font->Name : QStringLiteral("Arial");
}

std::unique_ptr<TRTFDocument> ReadRTFDocument(const QByteArray& RTF)
{
    // Anything before the first brace is ignored; no brace gives null.
    const int Start = RTF.indexOf('{');
    if (Start < 0)
        return nullptr;
    return TRTFReader(RTF, Start + 1).Read();
}
