/*
 * Builds a price list text for A4 and then A3, one "key=value" line ended by CRLF per key. The
 * test's four values are placed at their keys, and the key named Ohne is left out.
 */
#include "output/online/tests/preisliste.h"
#include <QList>

QByteArray Preisliste(const QByteArray& A4_13, const QByteArray& A4_ZS, const QByteArray& A3_13,
                      const QByteArray& A3_ZS, const QByteArray& Ohne)
{
    QByteArray text;
    for (const QByteArray& format : {QByteArray("A4"), QByteArray("A3")}) {
        // Each format has 4 base keys, 5 VI keys and 14 VA keys (A1 to G2), so 23 keys in all.
        QList<QByteArray> keys{"13", "ZS", "GI", "GA"};
        for (char k = 'A'; k <= 'E'; ++k)
            keys.append(QByteArray("VI-") + k);
        for (char k = 'A'; k <= 'G'; ++k)
            for (char z = '1'; z <= '2'; ++z)
                keys.append(QByteArray("VA-") + k + z);
        for (int i = 0; i < keys.size(); ++i) {
            const QByteArray key = format + '-' + keys[i];
            if (key == Ohne)
                continue;
            // The filler is "1," plus 10 + index, so index 0 gives "1,10" and VA-G2 at index 22
            // gives "1,32".
            QByteArray value = "1," + QByteArray::number(10 + i);
            if (key == "A4-13")
                value = A4_13;
            else if (key == "A4-ZS")
                value = A4_ZS;
            else if (key == "A3-13")
                value = A3_13;
            else if (key == "A3-ZS")
                value = A3_ZS;
            text += key + '=' + value + "\r\n";
        }
    }
    return text;
}
