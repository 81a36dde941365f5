#include "platform/numtext.h"
#include "platform/services.h"
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vx {

double Round(double x)
{
    return std::round(x); // std::round rounds halves away from zero
}

QString Str(double value)
{
    if (value == 0 || std::isnan(value)) return QStringLiteral("0");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Fifteen significant digits, as much as a double holds reliably: sums of
    // tenths come out as people write them (0.1 + 0.2 gives "0.3").
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString s = QString::fromLatin1(buf);
    if (s.contains(QLatin1Char('e'))) {
        // Never an exponent: the same fifteen digits written out in full, the
        // point placed by the printed exponent (a logarithm can land on the
        // wrong side of a power of ten).
        std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
        const QString m = QString::fromLatin1(buf);
        const int e = m.indexOf(QLatin1Char('e'));
        const int exponent = m.mid(e + 1).toInt();
        QString digits = m.left(e).remove(QLatin1Char('.'));
        while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        if (exponent < 0) s = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
        else if (exponent + 1 >= digits.size()) s = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
        else s = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
        if (value < 0) s.prepend(QLatin1Char('-'));
    }
    if (s == QLatin1String("-0")) return QStringLiteral("0");
    return s.replace(QLatin1Char('.'), services().decimalSeparator());
}

QString Format(double value, const QString& pattern)
{
    const bool signShown = pattern.contains(QLatin1Char('-'));
    QString body = pattern;
    body.remove(QLatin1Char('-'));
    const int dot = body.indexOf(QLatin1Char('.'));
    const QString intPat = dot < 0 ? body : body.left(dot);
    const QString decPat = dot < 0 ? QString() : body.mid(dot + 1);
    const int decimals = int(decPat.size());
    const int requiredDecimals = int(decPat.count(QLatin1Char('0')));
    const int requiredInt = int(intPat.count(QLatin1Char('0')));

    const bool negative = value < 0;
    const double scale = std::pow(10.0, decimals);
    // Round half away from zero at the pattern's decimals, in whole units.
    const double units = std::round(std::fabs(value) * scale);
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, units, std::chars_format::fixed, 0);
    QString digits = QString::fromLatin1(buf, int(res.ptr - buf));
    while (digits.size() <= decimals) digits.prepend(QLatin1Char('0'));
    QString intPart = digits.left(digits.size() - decimals);
    QString decPart = digits.right(decimals);

    while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0'))) intPart.remove(0, 1);
    // "#" drops a zero whole part in front of decimals (".50"); with no decimals it stays "0".
    if (intPart == QLatin1String("0") && requiredInt == 0 && dot >= 0) intPart.clear();
    while (intPart.size() < requiredInt) intPart.prepend(QLatin1Char('0'));
    while (decPart.size() > requiredDecimals && decPart.endsWith(QLatin1Char('0'))) decPart.chop(1);

    QString out;
    const bool nonZero = units != 0;
    if (negative && signShown && nonZero) out += QLatin1Char('-');
    out += intPart;
    // A pattern with a point always writes the separator, even with no digits after it.
    if (dot >= 0) out += services().decimalSeparator() + decPart;
    return out;
}

namespace {
// Reads a number at the front of text from position i: an optional sign,
// digits and one decimal separator. Returns where it stopped; `num` gets the
// number in C form, `digits` whether any digit was read.
int scanNumber(const QString& text, int i, QString& num, bool& digits)
{
    const QString sep = services().decimalSeparator();
    const int n = int(text.size());
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) num += text[i++];
    bool seenSep = false;
    digits = false;
    while (i < n) {
        if (text[i].isDigit() && text[i].unicode() < 128) { num += text[i++]; digits = true; }
        else if (!seenSep && text.mid(i, sep.size()) == sep) { num += QLatin1Char('.'); i += int(sep.size()); seenSep = true; }
        else break;
    }
    return i;
}
} // namespace

double Val(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    QString num;
    bool digits = false;
    scanNumber(text, i, num, digits);
    return digits ? num.toDouble() : 0;
}

bool IsNumber(const QString& text)
{
    QString num;
    bool digits = false;
    // Too many digits overflow to infinity, which is no number to work with.
    return scanNumber(text, 0, num, digits) == text.size() && digits && std::isfinite(num.toDouble());
}

bool TextEq(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString ReplaceAll(const QString& text, const QString& what, const QString& with)
{
    if (what.isEmpty()) return text;
    QString out = text;
    return out.replace(what, with, Qt::CaseInsensitive);
}

QString NthField(const QString& text, const QString& sep, int n)
{
    if (n < 1 || sep.isEmpty()) return QString();
    const QStringList parts = text.split(sep, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return n <= parts.size() ? parts[n - 1] : QString();
}

} // namespace vx
