/*
 * Builds and reads the scrambled messages of the online services for a test server. Each payload
 * byte is XORed with a table entry that is derived from its index. The message carries the start
 * index, and the index wraps from 511 to 0. ScrambleAnswer and Unscramble share a percent-hex
 * form, while ScrambleStream writes raw bytes. WriteOnlineHiddenTexts writes the same table,
 * rendered in hex, into the hidden texts beside the server addresses.
 */
#include "testing/online_test_protocol.h"

#include <QFile>

namespace zk::testing {

// Entries repeat every 256 indices, because 37 times 256 is a multiple of 256, so the 512-long
// table holds that cycle twice.
uint8_t OnlineTableEntry(int Index) { return static_cast<uint8_t>((Index * 37 + 11) % 256); }

bool WriteOnlineHiddenTexts(const QString& Folder, const QString& ServerUrl, const QByteArray& Extra)
{
    QByteArray text = "[HiddenTexts]\n";
    if (!ServerUrl.isEmpty()) {
        QByteArray table;
        // Each entry becomes two uppercase hex digits: adding 256 forces a three-digit number
        // whose leading 1 is cut off, so 10 gives "10a" and then "0A"; 512 entries give 1024
        // characters.
        for (int i = 0; i < 512; ++i)
            table += QByteArray::number(OnlineTableEntry(i) + 256, 16).mid(1).toUpper();
        const QByteArray url = ServerUrl.toLatin1();
        text += "PhpScrambleTable=" + table + "\nOnlineServer=" + url + "\nOnlineAbfrage=/abfrage.php\n" +
                "OnlineTexturen=" + url + "/texturen/\nOnlineVorlagen=" + url + "/vorlagen/\n" +
                "DruckServer=" + url + "\nDruckAbfrage=/auftrag.php\nDruckUpload=/hochlad.php\n" +
                "DruckPreisliste=" + url + "/preise.txt\nDruckAGBSeite=" + url + "/agb.html\nDruckAGBPdf=" + url +
                "/agb.pdf\n";
    }
    text += Extra;
    // Folder is joined without a separator, so it must end in one.
    QFile file(Folder + QStringLiteral("hidden_texts.ini"));
    // Truncate replaces any earlier file; the result is false when opening fails or fewer bytes
    // were written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The six bytes after the first four of the unscrambled query.
QByteArray CommandOf(const THttpRequest& Request) { return Unscramble(QueryOf(Request)).mid(4, 6); }

QByteArray ScrambleAnswer(const QByteArray& Payload, int Start)
{
    // The start index leads as "%SS" in the same two-digit form; Unscramble reads it back from
    // offsets 1 and 2.
    QByteArray out = '%' + QByteArray::number(Start + 256, 16).mid(1).toUpper();
    int s = Start;
    for (const char c : Payload) {
        out += '%' + QByteArray::number((static_cast<uint8_t>(c) ^ OnlineTableEntry(s)) + 256, 16).mid(1).toUpper();
        // The table index advances once per byte and wraps from 511 to 0.
        s = s == 511 ? 0 : s + 1;
    }
    return out;
}

QByteArray ScrambleStream(const QByteArray& Payload, int Start)
{
    // The start index is one raw byte, followed by the XORed bytes with no hex form.
    QByteArray out(1, static_cast<char>(Start));
    int s = Start;
    for (const char c : Payload) {
        out += static_cast<char>(static_cast<uint8_t>(c) ^ OnlineTableEntry(s));
        s = s == 511 ? 0 : s + 1;
    }
    return out;
}

QByteArray Unscramble(const QByteArray& Scrambled)
{
    int s = Scrambled.mid(1, 2).toInt(nullptr, 16);
    QByteArray out;
    // Each byte is "%XX" at offsets 3, 6 and so on, so its digits start at 4, 7 and so on; the
    // loop stops when fewer than two characters remain.
    for (qsizetype p = 4; p + 1 < Scrambled.size(); p += 3) {
        out += static_cast<char>(Scrambled.mid(p, 2).toInt(nullptr, 16) ^ OnlineTableEntry(s));
        s = s == 511 ? 0 : s + 1;
    }
    return out;
}

std::vector<std::pair<QString, QString>> QueryParams(const QByteArray& Scrambled)
{
    std::vector<std::pair<QString, QString>> params;
    // The query is split on '&' only after unscrambling, and name and value are percent-decoded
    // separately, so an encoded '&' or '=' inside them does not split a pair.
    for (const QByteArray& pair : Unscramble(Scrambled).split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const auto decode = [](const QByteArray& Part) {
            return QString::fromLatin1(QByteArray::fromPercentEncoding(Part));
        };
        params.emplace_back(decode(pair.left(eq)), decode(pair.mid(eq + 1)));
    }
    return params;
}

QByteArray QueryOf(const THttpRequest& Request)
{
    // A POST carries the query as its whole body; a GET carries it after the first '?', and it is
    // empty when there is none.
    if (Request.Method == "POST")
        return Request.Body;
    const qsizetype q = Request.Target.indexOf('?');
    return q < 0 ? QByteArray() : Request.Target.mid(q + 1);
}

QByteArray MultipartFile(const QByteArray& Body, QByteArray* FileName, QByteArray* Field)
{
    // The boundary is the body's first line with CRLF in front, because every later delimiter
    // follows the previous part's data.
    const QByteArray boundary = "\r\n" + Body.left(Body.indexOf("\r\n"));
    QByteArray file;
    for (qsizetype from = 0;;) {
        const qsizetype head = Body.indexOf("Content-Disposition:", from);
        if (head < 0)
            break;
        // A part's data starts after the blank line that ends its headers and runs up to the next
        // delimiter.
        const qsizetype start = Body.indexOf("\r\n\r\n", head) + 4;
        const qsizetype end = Body.indexOf(boundary, start);
        const QByteArray kopf = Body.mid(head, start - head);
        const QByteArray inhalt = Body.mid(start, end - start);
        const qsizetype name = kopf.indexOf("filename=\"");
        // A part with filename= is the file; a later file part replaces an earlier one, and
        // likewise the last plain field wins.
        if (name >= 0) {
            file = inhalt;
            if (FileName)
                *FileName = kopf.mid(name + 10, kopf.indexOf('"', name + 10) - name - 10);
        } else if (Field) {
            *Field = kopf.mid(kopf.indexOf("name=\"") + 6, kopf.indexOf('"', kopf.indexOf("name=\"") + 6) -
                                                                kopf.indexOf("name=\"") - 6) +
                     '=' + inhalt;
        }
        // The search resumes at the delimiter, so the next Content-Disposition found belongs to
        // the following part.
        from = end;
    }
    return file;
}

}  // namespace zk::testing
