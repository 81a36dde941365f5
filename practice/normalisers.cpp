#include "practice/normalisers.h"
#include <QtGlobal>
#include <vector>

namespace keyed {

namespace {

enum class Step { SignInFront, DoubleSign, Letter, SignToFront, DoubledSign, Limit, LeadingZeros, ZerosAfterSign };

const std::vector<Step>& stepsOf(Coefficient field)
{
    static const std::vector<Step> a{Step::DoubleSign, Step::Letter, Step::SignToFront, Step::DoubledSign,
                                     Step::Limit, Step::LeadingZeros, Step::ZerosAfterSign};
    static const std::vector<Step> b{Step::SignInFront, Step::DoubleSign, Step::Letter, Step::SignToFront,
                                     Step::Limit, Step::ZerosAfterSign};
    static const std::vector<Step> c{Step::SignInFront, Step::DoubleSign, Step::Letter, Step::SignToFront,
                                     Step::ZerosAfterSign, Step::Limit};
    switch (field) {
    case Coefficient::A: return a;
    case Coefficient::B: return b;
    case Coefficient::C: break;
    }
    return c;
}

bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// Size of the number the text's digits spell; a text without digits is 0.
double valueSize(const QString& text)
{
    double v = 0;
    for (QChar ch : text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) v = v * 10 + (ch.unicode() - '0');
    return v;
}

// A rewrite runs the whole handler again before returning; a text that keeps
// changing is cut off here rather than recursing without end.
constexpr int MaxDepth = 32;
constexpr int MaxRewrites = 512;

class Pass {
public:
    Pass(Coefficient field, const QString& letter, Normalised& state) : field_(field), letter_(letter), s_(state) {}

    void run()
    {
        if (depth_ >= MaxDepth) return;
        ++depth_;
        for (Step step : stepsOf(field_)) apply(step);
        --depth_;
    }

private:
    // A program write: the caret goes to the end, then the handler runs nested.
    void write(const QString& text)
    {
        if (++rewrites_ > MaxRewrites) return;
        s_.text = text;
        s_.caret = int(text.size());
        s_.rewritten = true;
        run();
    }
    void place(int caret) { s_.caret = qBound(0, caret, int(s_.text.size())); }

    void apply(Step step)
    {
        const QString t = s_.text;
        const int len = int(t.size());
        switch (step) {
        case Step::SignInFront:
            if (len > 0 && !isSign(t[0])) {
                write(QLatin1Char('+') + t);
                place(2);
            }
            break;
        case Step::DoubleSign:
            if (len >= 2 && isSign(t[0]) && isSign(t[1])) {
                write(t.mid(1));
                place(1);
            }
            break;
        case Step::Letter:
            if (!letter_.isEmpty() && t.contains(letter_, Qt::CaseInsensitive)) {
                QString out = t;
                write(out.remove(letter_, Qt::CaseInsensitive));
            }
            break;
        case Step::SignToFront: {
            int p = -1; // 0-based
            for (int i = 1; i < len && p < 0; ++i)
                if (isSign(t[i])) p = i;
            if (p < 0) break;
            if (field_ == Coefficient::A) {
                write(t[p] + t.left(p) + t.mid(p + 1));
                place(p + 1);
            } else {
                // The old leading sign gives way to the later one.
                write(t[p] + t.mid(1, p - 1) + t.mid(p + 1));
                place(p);
            }
            break;
        }
        case Step::DoubledSign:
            if (t.startsWith(QLatin1String("++")) || t.startsWith(QLatin1String("--"))) write(t.mid(1));
            break;
        case Step::Limit:
            if ((len > characterBound(field_) || valueSize(t) > numberBound(field_)) && s_.caret > 0) {
                // The character just typed goes again; the caret returns to where it was.
                const int at = s_.caret - 1;
                s_.tem = at;
                write(QString(t).remove(at, 1));
                place(s_.tem);
            }
            break;
        case Step::LeadingZeros:
            for (const char* zeros : {"000", "00", "0"}) {
                if (t.startsWith(QLatin1String(zeros))) {
                    write(t.mid(int(qstrlen(zeros))));
                    place(0);
                    break;
                }
            }
            break;
        case Step::ZerosAfterSign:
            if (len < 2 || !isSign(t[0])) break;
            if (field_ == Coefficient::B) {
                // b may be 0 (+0, -0, +00); a 0 in front of other digits goes, one per pass.
                if (t[1] == QLatin1Char('0') && valueSize(t) != 0) {
                    s_.tem = s_.caret;
                    write(QString(t).remove(1, 1));
                    place(s_.tem);
                }
                break;
            }
            for (const char* zeros : {"0000", "000", "00", "0"}) {
                if (field_ == Coefficient::A && qstrlen(zeros) == 4) continue;
                if (t.mid(1).startsWith(QLatin1String(zeros))) {
                    write(QString(t).remove(1, int(qstrlen(zeros))));
                    place(1);
                    break;
                }
            }
            break;
        }
    }

    Coefficient field_;
    QString letter_;
    Normalised& s_;
    int depth_ = 0;
    int rewrites_ = 0;
};

} // namespace

int characterBound(Coefficient field) { return field == Coefficient::A ? 5 : 6; }
int numberBound(Coefficient field) { return field == Coefficient::A ? 9999 : 99999; }

Normalised normalise(Coefficient field, const QString& text, int caret, const QString& letter, int tem)
{
    Normalised s;
    s.text = text;
    s.caret = qBound(0, caret, int(text.size()));
    s.tem = tem;
    // Every rewrite already runs the steps again on its outcome, nested, so one
    // pass leaves a text that no step acts on.
    Pass(field, letter, s).run();
    return s;
}

bool isFinal(Coefficient field, const QString& text, const QString& letter)
{
    return !normalise(field, text, int(text.size()), letter).rewritten;
}

} // namespace keyed
