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

// A rewrite is handled again at once, nested, and only then does the step that
// made it place the caret. Every step that acts either shortens the text or
// (the sign steps) brings a sign to the front, so the chain of rewrites ends by
// itself. Whether a step acts never depends on the caret, so once a nested run
// has settled the text the outer runs' later steps find nothing to do: the
// nesting is a chain, walked here as a loop so no text is too long for it.
class Pass {
public:
    Pass(Coefficient field, const QString& letter, Normalised& state) : field_(field), letter_(letter), s_(state) {}

    void run()
    {
        while (firstActing()) {}
        // The caret placements run as the nesting unwinds: innermost first.
        for (auto it = placements_.rbegin(); it != placements_.rend(); ++it)
            if (*it != NotPlaced) place(*it == FromStore ? s_.tem : *it);
    }

private:
    static constexpr int NotPlaced = -1;
    static constexpr int FromStore = -2;

    bool firstActing()
    {
        for (Step step : stepsOf(field_))
            if (apply(step)) return true;
        return false;
    }
    // A program write: the caret goes to the end; `caret` is where the step
    // puts it once the rewritten text has been handled.
    void write(const QString& text, int caret)
    {
        s_.text = text;
        s_.caret = int(text.size());
        s_.rewritten = true;
        placements_.push_back(caret);
    }
    void place(int caret) { s_.caret = qBound(0, caret, int(s_.text.size())); }

    bool apply(Step step)
    {
        const QString t = s_.text;
        const int len = int(t.size());
        switch (step) {
        case Step::SignInFront:
            if (len == 0 || isSign(t[0])) return false;
            write(QLatin1Char('+') + t, 2);
            return true;
        case Step::DoubleSign:
            if (len < 2 || !isSign(t[0]) || !isSign(t[1])) return false;
            write(t.mid(1), 1);
            return true;
        case Step::Letter: {
            if (letter_.isEmpty() || !t.contains(letter_, Qt::CaseInsensitive)) return false;
            QString out = t;
            write(out.remove(letter_, Qt::CaseInsensitive), NotPlaced);
            return true;
        }
        case Step::SignToFront: {
            int p = -1; // 0-based
            for (int i = 1; i < len && p < 0; ++i)
                if (isSign(t[i])) p = i;
            if (p < 0) return false;
            if (field_ == Coefficient::A) write(t[p] + t.left(p) + t.mid(p + 1), p + 1);
            // The old leading sign gives way to the later one.
            else write(t[p] + t.mid(1, p - 1) + t.mid(p + 1), p);
            return true;
        }
        case Step::DoubledSign:
            if (!t.startsWith(QLatin1String("++")) && !t.startsWith(QLatin1String("--"))) return false;
            write(t.mid(1), NotPlaced);
            return true;
        case Step::Limit: {
            if (len <= characterBound(field_) && valueSize(t) <= numberBound(field_)) return false;
            // The character just typed goes again and the caret returns to where
            // it was; with the caret in front of everything, the text is cut at its end.
            const int at = s_.caret > 0 ? s_.caret - 1 : len - 1;
            s_.tem = s_.caret > 0 ? at : 0;
            write(QString(t).remove(at, 1), FromStore);
            return true;
        }
        case Step::LeadingZeros:
            for (const char* zeros : {"000", "00", "0"}) {
                if (t.startsWith(QLatin1String(zeros))) {
                    write(t.mid(int(qstrlen(zeros))), 0);
                    return true;
                }
            }
            return false;
        case Step::ZerosAfterSign:
            if (len < 2 || !isSign(t[0])) return false;
            if (field_ == Coefficient::B) {
                // b may be 0 (+0, -0, +00); a 0 in front of other digits goes, one per pass.
                if (t[1] != QLatin1Char('0') || valueSize(t) == 0) return false;
                s_.tem = s_.caret;
                write(QString(t).remove(1, 1), FromStore);
                return true;
            }
            for (const char* zeros : {"0000", "000", "00", "0"}) {
                if (field_ == Coefficient::A && qstrlen(zeros) == 4) continue;
                if (t.mid(1).startsWith(QLatin1String(zeros))) {
                    write(QString(t).remove(1, int(qstrlen(zeros))), 1);
                    return true;
                }
            }
            return false;
        }
        return false;
    }

    Coefficient field_;
    QString letter_;
    Normalised& s_;
    std::vector<int> placements_;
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
    // One pass leaves a text that no step acts on.
    Pass(field, letter, s).run();
    return s;
}

bool isFinal(Coefficient field, const QString& text, const QString& letter)
{
    return !normalise(field, text, int(text.size()), letter).rewritten;
}

} // namespace keyed
