/*
 * Turns the compact outline notation into parts of a TGPExtPolygon, and side-list text into four
 * index arrays. AddOutline splits the text into tokens, reads each point with ParsePoint, and
 * starts every part at the end point of the part before it. Every malformed input ends in
 * RaiseBadOutline, which throws EConvertError quoting the whole text. Parts are gathered in a
 * local vector and handed to the outline only after the last token has parsed, so a throw leaves
 * the outline as it was.
 */
#include "shapes/outline_notation.h"

#include "platform/vcl/exceptions.h"

#include <QString>
#include <QStringList>

namespace {

// The message quotes the whole notation text, not the token that failed.
[[noreturn]] void RaiseBadOutline(const QString& Text)
{
    throw EConvertError(QStringLiteral("Ungültige Umrissbeschreibung: %1").arg(Text));
}

// A point token must hold exactly one comma: "0.2,0" gives {0.2, 0}, while "1,2,3" or "1" raise.
// Because the comma separates the coordinates, decimals must use a point.
TGPPointF ParsePoint(const QString& Token, const QString& Text)
{
    const QStringList xy = Token.split(QLatin1Char(','));
    bool okX = false;
    bool okY = false;
    if (xy.size() != 2)
        RaiseBadOutline(Text);
    const double x = xy[0].toDouble(&okX);
    const double y = xy[1].toDouble(&okY);
    if (!okX || !okY)
        RaiseBadOutline(Text);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Empty items are skipped and spaces trimmed, so " 7, 0,,1" gives {7, 0, 1}. Any item that is not
// an integer raises, quoting Whole.
TIntegerDynArray ParseIndexes(const QString& Text, const QString& Whole)
{
    TIntegerDynArray indexes;
    for (const QString& item : Text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int index = item.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadOutline(Whole);
        indexes.push_back(index);
    }
    return indexes;
}

}  // namespace

void AddOutline(TGPExtPolygon& Outline, const char* Text)
{
    const QString text = QString::fromLatin1(Text);
    QString spaced = text;
    // Brackets are padded with spaces so a control group splits into tokens: "A[0.5,0.2] 1,0"
    // becomes "A", "[", "0.5,0.2", "]", "1,0".
    spaced.replace(QLatin1Char('['), QStringLiteral(" [ ")).replace(QLatin1Char(']'), QStringLiteral(" ] "));
    const QStringList tokens = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        RaiseBadOutline(text);

    std::vector<std::unique_ptr<TGPPolyBasisPart>> parts;
    qsizetype pos = 0;
    // Running out of tokens raises, so a truncated text such as "0,0 L" fails instead of reading
    // past the end.
    auto next = [&]() -> const QString& {
        if (pos >= tokens.size())
            RaiseBadOutline(text);
        return tokens[pos++];
    };
    TGPPointF current = ParsePoint(next(), text);
    while (pos < tokens.size()) {
        const QString kind = next();
        std::vector<TGPPointF> controls;
        // The bracket group is optional. Every token inside it, up to the closing "]", is read as
        // a control point.
        if (pos < tokens.size() && tokens[pos] == QLatin1String("[")) {
            ++pos;
            for (QString token = next(); token != QLatin1String("]"); token = next())
                controls.push_back(ParsePoint(token, text));
        }
        const TGPPointF end = ParsePoint(next(), text);
        // Only these kind and control-count pairs are accepted: L with none, A with none or one, B
        // with two. "L[1,1] 2,2" or an unknown kind such as "C 1,1" raises.
        if (kind == QLatin1String("L") && controls.empty())
            parts.push_back(std::make_unique<TGPPolyLinePart>(current, end, &Outline));
        else if (kind == QLatin1String("A") && controls.empty())
            parts.push_back(std::make_unique<TGPPolyBezier3Part>(current, end, &Outline));
        else if (kind == QLatin1String("A") && controls.size() == 1)
            parts.push_back(std::make_unique<TGPPolyBezier3Part>(current, controls[0], end, &Outline));
        else if (kind == QLatin1String("B") && controls.size() == 2)
            parts.push_back(std::make_unique<TGPPolyBezier4Part>(current, controls[0], controls[1], end, &Outline));
        else
            RaiseBadOutline(text);
        // The next part starts at this part's end, so the parts form one chain.
        current = end;
    }
    // Reached only when every part parsed, which gives the all-or-nothing behaviour.
    for (auto& part : parts)
        Outline.Add(std::move(part));
}

// "-", "none" and an empty text all give four empty lists. Entries are split on ';', and the name
// ends at the first space. "top 7, 0, 1; right 1, 2" gives Top {7, 0, 1} and Right {1, 2}, with
// Bottom and Left empty. A repeated name keeps its last list, and an unknown name raises.
TSideLists ParseSideLists(const char* Text)
{
    const QString text = QString::fromLatin1(Text);
    TSideLists sides;
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("-") || trimmed == QLatin1String("none"))
        return sides;
    for (const QString& entry : trimmed.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString e = entry.trimmed();
        const qsizetype space = e.indexOf(QLatin1Char(' '));
        if (space < 0)
            RaiseBadOutline(text);
        const QString name = e.left(space);
        TIntegerDynArray indexes = ParseIndexes(e.mid(space + 1), text);
        if (name == QLatin1String("top"))
            sides.Top = std::move(indexes);
        else if (name == QLatin1String("right"))
            sides.Right = std::move(indexes);
        else if (name == QLatin1String("bottom"))
            sides.Bottom = std::move(indexes);
        else if (name == QLatin1String("left"))
            sides.Left = std::move(indexes);
        else
            RaiseBadOutline(text);
    }
    return sides;
}
