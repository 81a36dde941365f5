/*
 * Draws factorable quadratics for the fifth lesson and applies its input rules. drawSum turns five
 * random draws into one Sum by multiplying (x + dx1)(A1b·x + ex1) out and writing every text a
 * step compares; newSum repeats it until the left side is new. Field edits go through settle,
 * which reapplies one rule lambda built from markerRule and removed until it returns nothing. Each
 * lambda here returns a shorter text whenever it fires, so the loop ends.
 */
#include "tutorial/revision5rules.h"
#include "platform/numtext.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vx::lesson5 {
namespace {

// Positives get an explicit '+' so pieces join into a sum: 7 gives "+7", -3 keeps its own "-3",
// and 0 gives "0".
QString signedText(int n) { return n > 0 ? QLatin1Char('+') + QString::number(n) : QString::number(n); }
QString xTerm(int coefficient) { return coefficient == 1 ? QStringLiteral("x") : QString::number(coefficient) + QLatin1Char('x'); }
int rounded(double v) { return int(std::lround(v)); }

bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
bool isKey(const QString& key, int code) { return key.size() == 1 && key[0].unicode() == code; }

// Applies the first rule that changes the edit, again and again, until none does.
template <class Rule> Edit settle(Edit e, Rule rule)
{
    while (auto next = rule(e)) e = *next;
    return e;
}

Edit removed(const Edit& e, int index, int caret) { return {QString(e.text).remove(index, 1), caret}; }
Edit dropMarker(const QString& t) { return {t, int(t.size())}; }

// A lone "?" stays; otherwise a leading "?" goes first, so "?5?" becomes "5?" on one pass and "5"
// on the next.
std::optional<Edit> markerRule(const Edit& e)
{
    const QString& t = e.text;
    if (t.size() > 1 && t.startsWith(QLatin1Char('?'))) return dropMarker(t.mid(1));
    if (t.endsWith(QLatin1Char('?')) && !t.startsWith(QLatin1Char('?'))) return dropMarker(t.left(t.size() - 1));
    return std::nullopt;
}

} // namespace

QString respaced(QString t)
{
    t.replace(QLatin1Char('+'), QStringLiteral(" + "));
    t.replace(QLatin1Char('-'), QStringLiteral(" - "));
    return t;
}

Sum drawSum(const std::function<double()>& rnd)
{
    Sum s;
    s.rx = rnd();
    // Below 0.4 gives 1, above 0.5 gives 2, and 0.4 to 0.5 gives 5.
    s.A1 = s.rx < 0.4 ? 1 : s.rx > 0.5 ? 2 : 5;
    s.A1a = 1;
    s.A1b = s.A1;
    s.dx = 9 * rnd() + 1;
    s.dx1 = rounded(s.dx);
    s.ex = 9 * rnd() + 1;
    s.ex1 = rounded(s.ex);
    // A second factor with a common factor is divided down to x + ex1.
    if (s.A1b != 1 && s.ex1 % s.A1b == 0) {
        // E.g. with A1 = 2 and ex1 = 6, 2x + 6 shares the factor 2, so ex1 becomes 3 and A1
        // becomes 1, leaving (x + dx1)(x + 3).
        s.ex1 /= s.A1b;
        s.A1b = s.A1 = 1;
    }
    // Equal constants would give equal roots (or no middle term).
    if (s.A1 == 1 && s.dx1 == s.ex1) ++s.dx1;
    s.rx = rnd();
    if (s.rx > 0.5) s.dx1 = -s.dx1;
    s.rx = rnd();
    if (s.rx > 0.5) s.ex1 = -s.ex1;
    // E.g. A1 = 2, dx1 = 3, ex1 = -5: B1 = 3·2 + (-5)·1 = 1 and C1 = -15, so Q1 reads "2x^2 + x -
    // 15" and the roots are -3 and 2.5.
    s.B1 = s.dx1 * s.A1b + s.ex1 * s.A1a;
    s.C1 = s.dx1 * s.ex1;

    s.dxs = signedText(s.dx1);
    s.exs = signedText(s.ex1);
    s.A1as = xTerm(s.A1a);
    s.A1bs = xTerm(s.A1b);
    s.An1 = respaced(s.A1as + s.dxs);
    s.An2 = respaced(s.A1bs + s.exs);
    s.B1s = s.B1 == 1 ? QStringLiteral("+") : s.B1 == -1 ? QStringLiteral("-") : signedText(s.B1);
    s.C1s = signedText(s.C1);
    const QString square = s.A1 == 1 ? QStringLiteral("x^2") : QString::number(s.A1) + QStringLiteral("x^2");
    s.Q1 = respaced(square + s.B1s + QLatin1Char('x') + s.C1s);
    s.rest = respaced(s.B1s + QLatin1Char('x') + s.C1s + QStringLiteral(" = 0"));
    s.valx1 = -double(s.dx1) / s.A1a;
    s.valx2 = -double(s.ex1) / s.A1b;
    return s;
}

Sum newSum(const std::function<double()>& rnd, const QStringList& earlier)
{
    Sum s = drawSum(rnd);
    while (earlier.contains(s.Q1)) s = drawSum(rnd);
    return s;
}

bool swallows(const QString& key, const QString& admitted)
{
    // Escape goes on too, so that it always presses Close.
    for (int code : {8, 9, 13, 27, 28, 29, 127})
        if (isKey(key, code)) return false;
    // Any other key passes only if it is exactly one character found in admitted with case
    // ignored, so "X" passes kXTermKeys while an empty or longer key text is swallowed.
    return key.size() != 1 || !admitted.contains(key, Qt::CaseInsensitive);
}

bool greys(const QString& key) { return !isKey(key, 9) && !isKey(key, 13); }

Edit settleXTerm(Edit e)
{
    // After any "?" goes, a leading x in a longer text means a character was typed beside it, and
    // the caret tells which: "x5" with caret 1 (x typed in front) settles to "5", "x3" with caret
    // 2 settles to "x".
    return settle(e, [](const Edit& e) -> std::optional<Edit> {
        if (auto m = markerRule(e)) return m;
        if (e.text.size() > 1 && e.text[0].toLower() == QLatin1Char('x'))
            return e.caret == 1 ? removed(e, 0, 0) : Edit{e.text.left(1), 1};
        return std::nullopt;
    });
}

Edit settleConstant(Edit e)
{
    return settle(e, [](const Edit& e) -> std::optional<Edit> {
        if (auto m = markerRule(e)) return m;
        const QString& t = e.text;
        const int n = int(t.size());
        auto sign = [&](int i) { return i < n && isSign(t[i]); };
        auto at = [&](int i, char c) { return i < n && t[i] == QLatin1Char(c); };
        // A sign after a digit.
        if (n > 0 && !sign(0) && e.caret != 1) {
            if (sign(1)) return removed(e, 1, 1);
            if (sign(2)) return removed(e, 2, 2);
        }
        // A second sign in front.
        if (n == 2 && sign(0) && sign(1) && e.caret == 2) return Edit{t.mid(1), 1};
        // Whichever sign was just typed wins: "+-" with caret 2 keeps "-", and "-+5" with caret 1
        // becomes "-5".
        if (n >= 3 && sign(0) && sign(1) && e.caret == 1) return removed(e, 1, 1);
        if (sign(0) && sign(2) && e.caret == 3) return removed(e, 2, 2);
        // A character typed in front of a sign.
        if (n == 3 && sign(1)) return removed(e, 0, e.caret == 1 ? 0 : 1);
        if (n == 2 && sign(1) && e.caret == 1) return removed(e, 1, 1);
        // Leading zeros.
        if (at(0, '0') && at(1, '0')) return Edit{t.mid(2), 0};
        if (at(0, '0')) return removed(e, 0, 0);
        if (sign(0) && at(1, '0')) return removed(e, 1, 1);
        return std::nullopt;
    });
}

std::optional<double> readRoot(const QString& typed)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    QString t = typed;
    t.remove(QLatin1Char(' '));
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    // The C locale reads '.' as the decimal point whatever the system locale is.
    const double v = QLocale::c().toDouble(t.startsWith(QLatin1Char('+')) ? t.mid(1) : t, &ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace vx::lesson5
