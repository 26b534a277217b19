#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

// Number formats of the user's locale (German: decimal ",", thousands ".").
struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QString CurrencyString = QStringLiteral("€");

    // Read from the default QLocale.
    static TFormatSettings FromLocale();
};

// The settings of the current default locale.
TFormatSettings FormatSettings();

// One argument of Format.
class TVarRec {
public:
    TVarRec(int v) : FValue(int64_t(v)) {}
    TVarRec(unsigned v) : FValue(int64_t(v)) {}
    TVarRec(long v) : FValue(int64_t(v)) {}
    TVarRec(unsigned long v) : FValue(int64_t(v)) {}
    TVarRec(long long v) : FValue(int64_t(v)) {}
    TVarRec(unsigned long long v) : FValue(int64_t(v)) {}
    TVarRec(double v) : FValue(v) {}
    TVarRec(float v) : FValue(double(v)) {}
    TVarRec(const QString& v) : FValue(v) {}
    TVarRec(const char* v) : FValue(QString::fromUtf8(v)) {}
    TVarRec(QChar v) : FValue(QString(v)) {}

    const std::variant<int64_t, double, QString>& Value() const { return FValue; }

private:
    std::variant<int64_t, double, QString> FValue;
};

// The class library's Format: "%" ["index:"] ["-"] [width] ["." precision]
// type, with type d, u, e, f, g, n, m, p, s or x, width and precision also
// as "*" taken from the arguments, and "%%" for a percent sign. A wrong or
// missing argument raises EConvertError.
QString Format(const QString& format, std::initializer_list<TVarRec> args);
QString Format(const QString& format, std::initializer_list<TVarRec> args,
               const TFormatSettings& settings);

// The class library's FormatFloat: sections "positive;negative;zero" with
// "0" and "#" digit places, "." decimal point, "," thousands grouping,
// "E+"/"E-" exponents and quoted literals.
QString FormatFloat(const QString& format, double value);
QString FormatFloat(const QString& format, double value, const TFormatSettings& settings);

// Shortest text of a number in the given format settings (FloatToStr).
QString FloatToStr(double value);
QString FloatToStr(double value, const TFormatSettings& settings);
