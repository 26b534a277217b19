/*
 * Serializes a QTextDocument to RTF in two passes. CollectTables first walks every block and
 * fragment, so the font and colour tables, in order of first use, can be written into the header.
 * The second pass writes each block as a paragraph: it emits \pard and the paragraph words only
 * when alignment, indents or tabs differ from the previous block, and character words only for
 * what differs from the previous run, as held in FState. FSpace tracks whether the output ends in
 * a control word that a literal must be separated from, and FGroupEnd whether a bullet group just
 * closed. Each fragment format is merged over the default before comparison.
 */
#include "text/rich_edit.h"
#include "text/rich_edit_blocks.h"
#include "text/rich_edit_rtf.h"

#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/math_utils.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The bullet character is written in this font with the symbol charset.
const QString kBulletFont = QStringLiteral("Symbol");

// What a run needs of its character format, as table indices.
struct TRunState {
    // Font is an index into FFonts. Color and Highlight use 0 for automatic, and otherwise count
    // from 1 into FColors. HalfPoints is in RTF's \fs unit, so 24 means 12 pt.
    int Font = 0;
    int HalfPoints = 24;
    int Color = 0;
    int Highlight = 0;
    bool Bold = false, Italic = false, Strike = false;
    int Underline = 0;  // 0 none, 1 single, 2 dotted
    int SuperSub = 0;   // 0 normal, 1 super, 2 sub
};

// Block states are compared as a whole to decide whether a new \pard is written.
struct TParaState {
    TParaAlignment Alignment = paaLeft;
    TBlockIndents Indents;
    std::vector<uint32_t> Tabs;
    bool operator==(const TParaState& O) const
    {
        return Alignment == O.Alignment && Indents.StartIndent == O.Indents.StartIndent &&
               Indents.Offset == O.Indents.Offset && Indents.RightIndent == O.Indents.RightIndent && Tabs == O.Tabs;
    }
};

class TRTFWriter {
public:
    TRTFWriter(const QTextDocument& Document, const QTextCharFormat& Default) : FDoc(Document), FDefault(Default) {}

    QByteArray Write()
    {
        CollectTables();
        FOut = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl";
        for (size_t I = 0; I < FFonts.size(); ++I) {
            const bool Symbol = FFonts[I].second;
            // Fonts flagged as symbol get charset 2, and all others get 0.
            FOut += "{\\f" + QByteArray::number(qulonglong(I)) + "\\fnil\\fcharset" + (Symbol ? "2 " : "0 ") +
                    FontName(FFonts[I].first) + ";}";
        }
        FOut += "}\r\n";
        if (!FColors.empty()) {
            // The leading ";" is the empty entry 0, so colour index k names FColors[k − 1].
            FOut += "{\\colortbl ;";
            for (const QRgb C : FColors)
                FOut += "\\red" + QByteArray::number(qRed(C)) + "\\green" + QByteArray::number(qGreen(C)) + "\\blue" +
                        QByteArray::number(qBlue(C)) + ";";
            FOut += "}\r\n";
        }
        FOut += "\\viewkind4\\uc1";
        // The header ends in a control word, so the first literal needs a separating blank.
        FSpace = true;
        for (QTextBlock Block = FDoc.begin(); Block.isValid(); Block = Block.next())
            WriteBlock(Block);
        FOut += "}\r\n";
        return FOut;
    }

private:
    static QByteArray FontName(const QString& Name)
    {
        QString Clean = Name;
        // Semicolons, braces and backslashes are removed, because they would break the font
        // table's syntax.
        Clean.remove(QRegularExpression(QStringLiteral("[;{}\\\\]")));
        return StringToAnsi(Clean);
    }

    QTextCharFormat Effective(const QTextCharFormat& F) const
    {
        QTextCharFormat Full = FDefault;
        // Properties set on the fragment override the default, and unset ones come from the
        // default.
        Full.merge(F);
        return Full;
    }

    static QString Family(const QTextCharFormat& F)
    {
        const QStringList Families = F.fontFamilies().toStringList();
        const QString Name = Families.isEmpty() ? F.font().family() : Families.first();
        return Name.isEmpty() ? QStringLiteral("Arial") : Name;
    }

    int FontIndex(const QString& Name, bool Symbol)
    {
        // Fonts are looked up by name only, so the symbol flag given at a name's first use is the
        // one kept.
        for (size_t I = 0; I < FFonts.size(); ++I)
            if (FFonts[I].first == Name)
                return int(I);
        FFonts.emplace_back(Name, Symbol);
        return int(FFonts.size() - 1);
    }

    int ColorIndex(const QBrush& Brush, int Property, const QTextCharFormat& F)
    {
        // A property that is unset, or a brush with no style, gives 0, the automatic colour.
        if (!F.hasProperty(Property) || Brush.style() == Qt::NoBrush)
            return 0;
        // Alpha is forced opaque, so colours that differ only in alpha share one entry. The
        // returned index counts from 1.
        const QRgb C = Brush.color().rgb() | 0xFF000000u;
        const auto It = std::find(FColors.begin(), FColors.end(), C);
        if (It != FColors.end())
            return int(It - FColors.begin()) + 1;
        FColors.push_back(C);
        return int(FColors.size());
    }

    TRunState StateOf(const QTextCharFormat& Raw)
    {
        const QTextCharFormat F = Effective(Raw);
        TRunState S;
        S.Font = FontIndex(Family(F), F.intProperty(RichPropCharset) == SYMBOL_CHARSET);
        // Sizes are clamped to 2..3276 half points; for example, 10.5 pt gives 21.
        S.HalfPoints = std::clamp(int(Round(F.fontPointSize() * 2)), 2, 3276);
        S.Color = ColorIndex(F.foreground(), QTextFormat::ForegroundBrush, F);
        S.Highlight = ColorIndex(F.background(), QTextFormat::BackgroundBrush, F);
        S.Bold = F.fontWeight() >= QFont::Bold;
        S.Italic = F.fontItalic();
        S.Strike = F.fontStrikeOut();
        S.Underline = F.underlineStyle() == QTextCharFormat::SingleUnderline ? 1
                      : F.underlineStyle() == QTextCharFormat::DotLine      ? 2
                                                                            : 0;
        S.SuperSub = F.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                     : F.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                : 0;
        return S;
    }

    // The tables in order of first use; the fonts and colours of the text
    // are made known before anything is written.
    void CollectTables()
    {
        for (QTextBlock Block = FDoc.begin(); Block.isValid(); Block = Block.next()) {
            // Registering the bullet font here gives it its place in first-use order.
            if (BlockNumbering(Block) == nusBullet)
                FontIndex(kBulletFont, true);
            // An empty paragraph is written with its mark's format.
            if (Block.length() <= 1)
                StateOf(Block.charFormat());
            for (auto It = Block.begin(); !It.atEnd(); ++It)
                StateOf(It.fragment().charFormat());
        }
        // A document with no fragments still gets one font, so that \deff0 and \f0 refer to an
        // entry.
        if (FFonts.empty())
            FontIndex(Family(Effective(QTextCharFormat())), false);
    }

    void Word(const char* Name)
    {
        FOut += '\\';
        FOut += Name;
        FSpace = true;
    }

    // For example, Word("fs", 24) writes \fs24.
    void Word(const char* Name, int Value)
    {
        Word(Name);
        FOut += QByteArray::number(Value);
    }

    // A literal byte: a blank first ends the control word before it.
    void Literal(const QByteArray& Bytes)
    {
        if (FSpace)
            FOut += ' ';
        FOut += Bytes;
        FSpace = false;
    }

    void WriteChar(QChar C)
    {
        const char16_t U = C.unicode();
        // Reading the flag also clears it, so only the first character after a bullet group is
        // affected.
        const bool GroupEnd = std::exchange(FGroupEnd, false);
        if (U == u'\t') {
            Word("tab");
        } else if (U == QChar::LineSeparator || U == u'\n') {
            Word("line");
        } else if (U == u'{' || U == u'}') {
            FOut += '\\';
            FOut += char(U);
            FSpace = false;
        } else if (U == u'\\') {
            // "\\" before an apostrophe would read as an escaped byte.
            FOut += "\\u92?";
            FSpace = false;
        } else if (U < 0x20 || U == QChar::ObjectReplacementCharacter) {
            // Other control characters and object replacement characters are not written.
            return;
        } else if (U == u' ' && GroupEnd) {
            // The program's reader drops a blank right after a group.
            FOut += "\\u32?";
        } else if (U < 0x80) {
            Literal(QByteArray(1, char(U)));
        } else if (IsAnsiText(QString(C))) {
            const uint8_t B = uint8_t(StringToAnsi(QString(C)).at(0));
            Literal("\\'" + QByteArray::number(B, 16).rightJustified(2, '0'));
        } else {
            FOut += "\\u" + QByteArray::number(int(int16_t(U))) + "?";
            FSpace = false;
        }
    }

    // Only what differs from FState is written; with no earlier state, every word is written
    // except a zero highlight.
    void WriteState(const TRunState& S, bool AfterPard)
    {
        const std::optional<TRunState>& Old = FState;
        if (!Old || Old->Font != S.Font)
            Word("f", S.Font);
        if (!Old || Old->HalfPoints != S.HalfPoints)
            Word("fs", S.HalfPoints);
        if (!Old || Old->Color != S.Color)
            Word("cf", S.Color);
        if (Old ? Old->Highlight != S.Highlight : S.Highlight != 0)
            Word("highlight", S.Highlight);
        // The program's reader clears the styles at \pard; they are written
        // again there.
        const auto Flag = [&](bool OldOn, bool NewOn, const char* On, const char* Off) {
            // After \pard, an on-flag is written again even if unchanged, while an off-word is
            // written only when the style was on before.
            if (NewOn && (!Old || !OldOn || AfterPard))
                Word(On);
            else if (!NewOn && Old && OldOn)
                Word(Off);
        };
        Flag(Old && Old->Bold, S.Bold, "b", "b0");
        Flag(Old && Old->Italic, S.Italic, "i", "i0");
        Flag(Old && Old->Strike, S.Strike, "strike", "strike0");
        Flag(Old && Old->Underline == 1, S.Underline == 1, "ul", "ulnone");
        Flag(Old && Old->Underline == 2, S.Underline == 2, "uld", "ulnone");
        Flag(Old && Old->SuperSub == 1, S.SuperSub == 1, "super", "nosupersub");
        Flag(Old && Old->SuperSub == 2, S.SuperSub == 2, "sub", "nosupersub");
        FState = S;
    }

    void WritePara(const TParaState& P)
    {
        // \pard resets every paragraph property, so each one that is not the default follows it.
        Word("pard");
        for (const uint32_t Entry : P.Tabs) {
            static const char* const Kinds[] = {nullptr, "tqc", "tqr", "tqdec", nullptr};
            static const char* const Leaders[] = {nullptr, "tldot", "tlhyph", "tlul", "tlth", "tleq"};
            // Left tabs and bar tabs have no kind word; bars are written as \tb, and all others as
            // \tx with their twips.
            if (const char* Kind = Kinds[TabJustify(Entry)])
                Word(Kind);
            if (const char* Leader = Leaders[TabFiller(Entry)])
                Word(Leader);
            Word(TabJustify(Entry) == tjLine ? "tb" : "tx", TabTwips(Entry));
        }
        // This is the inverse of the reader's mapping: StartIndent 360 and Offset 360 give
        // \fi-360\li720.
        if (P.Indents.Offset != 0)
            Word("fi", -P.Indents.Offset);
        if (P.Indents.StartIndent + P.Indents.Offset != 0)
            Word("li", P.Indents.StartIndent + P.Indents.Offset);
        if (P.Indents.RightIndent != 0)
            Word("ri", P.Indents.RightIndent);
        static const char* const Alignments[] = {nullptr, "qr", "qc", "qj"};
        // Left is the default after \pard, so nothing is written for it.
        if (const char* A = Alignments[P.Alignment])
            Word(A);
    }

    void WriteBullet(const QTextBlock& Block)
    {
        const TNumbStyle Style = BlockNumbering(Block);
        if (Style == nusNone)
            return;
        // The \pntext group carries the list item's visible text: a Symbol-font \'b7 for bullets,
        // or the item's number.
        FOut += "{";
        Word("pntext");
        if (Style == nusBullet) {
            Word("f", FontIndex(kBulletFont, true));
            Literal("\\'b7");
        } else {
            // The number uses the current run's font; any font change inside the group ends with
            // the group's braces.
            Word("f", FState ? FState->Font : 0);
            Literal(StringToAnsi(Block.textList()->itemText(Block)));
        }
        // A tab separates the bullet from the paragraph text.
        Word("tab");
        FOut += "}";
        FSpace = false;
        // The closing brace already ends the control word, so no blank is needed; the next blank
        // character is escaped instead.
        FGroupEnd = true;
    }

    void WriteBlock(const QTextBlock& Block)
    {
        const QTextBlockFormat BF = Block.blockFormat();
        const TParaState P{BlockAlignment(BF), BlockIndents(BF), BlockTabs(BF)};
        // The block's paragraph state is compared with the previous block's.
        const bool NewPara = !FPara || !(*FPara == P);
        if (NewPara) {
            WritePara(P);
            FPara = P;
        }
        bool AfterPard = NewPara;
        // An empty paragraph writes its mark's format and still writes its bullet.
        if (Block.length() <= 1) {
            WriteState(StateOf(Block.charFormat()), AfterPard);
            WriteBullet(Block);
        } else {
            bool First = true;
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                const QTextFragment Fragment = It.fragment();
                // The first run's state is written before the bullet, so a number takes that run's
                // font.
                WriteState(StateOf(Fragment.charFormat()), AfterPard);
                // Only the first run after a \pard repeats its on-flags.
                AfterPard = false;
                if (First)
                    WriteBullet(Block);
                First = false;
                for (const QChar C : Fragment.text())
                    WriteChar(C);
            }
        }
        // Every block, including the last, ends with \par.
        Word("par");
        FOut += "\r\n";
    }

    const QTextDocument& FDoc;
    QTextCharFormat FDefault;
    QByteArray FOut;
    std::vector<std::pair<QString, bool>> FFonts;
    std::vector<QRgb> FColors;
    std::optional<TRunState> FState;
    std::optional<TParaState> FPara;
    bool FSpace = false;
    bool FGroupEnd = false;
};

}  // namespace

QByteArray WriteRichRTF(const QTextDocument& Document, const QTextCharFormat& Default)
{
    return TRTFWriter(Document, Default).Write();
}
