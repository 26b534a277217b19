#pragma once

#include <QByteArray>

// A whole price list: every value 1,00 except those the test names, and
// without the key Ohne when it is given.
QByteArray Preisliste(const QByteArray& A4_13, const QByteArray& A4_ZS, const QByteArray& A3_13,
                      const QByteArray& A3_ZS, const QByteArray& Ohne = QByteArray());
