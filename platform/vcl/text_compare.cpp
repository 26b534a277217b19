#include "platform/vcl/text_compare.h"

#include <QCollator>
#include <QLocale>

namespace {

// Collators are costly to build; each thread keeps one per case mode and
// renews it when the default locale changes.
int Collate(const QString& a, const QString& b, Qt::CaseSensitivity cs)
{
    thread_local QCollator collator[2];
    thread_local QString localeName[2];
    const int slot = cs == Qt::CaseSensitive ? 1 : 0;
    const QLocale locale;
    if (localeName[slot] != locale.name()) {
        collator[slot] = QCollator(locale);
        collator[slot].setCaseSensitivity(cs);
        localeName[slot] = locale.name();
    }
    const int c = collator[slot].compare(a, b);
    if (c != 0 || cs == Qt::CaseInsensitive)
        return c;
    // Texts equal to the collator but not identical still get a stable order.
    return a.compare(b);
}

}  // namespace

int AnsiCompareText(const QString& a, const QString& b)
{
    return Collate(a, b, Qt::CaseInsensitive);
}

int AnsiCompareStr(const QString& a, const QString& b)
{
    return Collate(a, b, Qt::CaseSensitive);
}

bool AnsiSameText(const QString& a, const QString& b)
{
    return AnsiCompareText(a, b) == 0;
}
