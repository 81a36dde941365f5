/*
 * Holds the rules for one quadratic sum, shared through the global Module1. finishFactorSum
 * multiplies a sum's factors out, stores the roots to hundredths and applies the level's
 * variation. repeatsEarlierSum then checks the sum against earlier ones, and composeEquation
 * writes its text and help-page code. The help-page and guide choosers read the reduced
 * coefficients Ac, Bc and Cc, so Module1.SimplerEq must run first. Typed answers go through
 * normalisedAnswer and then judgeAnswers; the verdict feeds recordVerdict, the grade, the points
 * and the feedback sentence.
 */
#include "engine/sumrules.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include <algorithm>
#include <cmath>

namespace sumrules {

// ---- Numbers ----

bool hasWholeSquareRoot(double x)
{
    // A negative number returns before sqrt is taken. For example, 49 gives 7 and passes, while 50
    // gives about 7.07 and fails.
    if (x < 0) return false;
    const double r = std::sqrt(x);
    return vx::Round(r) == r;
}

double simplifiedDiscriminant()
{
    const Module1_t& m = Module1;
    // For example, Ac = 2, Bc = 5, Cc = 2 gives 25 − 16 = 9, whose root 3 is whole, so the reduced
    // sum factorises.
    return m.Bc * m.Bc - 4 * m.Ac * m.Cc;
}

bool simplifiedFactorable() { return hasWholeSquareRoot(simplifiedDiscriminant()); }

// ---- Generating ----

namespace {

// A negated, doubled or tripled equation keeps its roots.
void varySum(int n, int level)
{
    Module1_t& m = Module1;
    m.d = vx::services().rnd();
    // One draw in m.d decides every branch. Negation needs level 3, an x term, a negative
    // constant, a draw below 0.2 and n > 5. At level 3 with no x term, a draw above 0.7 doubles a
    // and c, below 0.3 triples them, and in between leaves them alone.
    if (level == 3 && m.B[n] != 0 && m.C[n] < 0 && m.d < 0.2 && n > 5) {
        m.A[n] = -m.A[n];
        m.B[n] = -m.B[n];
        m.C[n] = -m.C[n];
    }
    if (level == 2 && m.d < 0.3 && m.B[n] == 0) {
        m.A[n] *= 2;
        m.C[n] *= 2;
    }
    if (level == 3 && m.B[n] == 0) {
        if (m.d > 0.7) {
            m.A[n] *= 2;
            m.C[n] *= 2;
        } else if (m.d < 0.3) {
            m.A[n] *= 3;
            m.C[n] *= 3;
        }
    }
}

} // namespace

void finishFactorSum(int n, int level)
{
    Module1_t& m = Module1;
    // The factor Aa·x + d1 is zero at x = −d1/Aa, rounded to hundredths. For example, d1 = 1 and
    // Aa = 3 give 33.33…, which rounds to 33, so j = 0.33 and Ans1 = −0.33.
    m.j = m.d1 / m.Aa[n] * 100;
    m.j1 = int(vx::Round(m.j));
    m.j = m.j1 / 100.0;
    m.Ans1[n] = -m.j;
    m.h = double(m.e1) / m.Ab[n] * 100;
    m.h1 = int(vx::Round(m.h));
    m.h = m.h1 / 100.0;
    m.Ans2[n] = -m.h;
    // These are the middle and last terms of (Aa·x + d1)(Ab·x + e1). For example, (2x + 1)(x − 3)
    // gives B = 1·1 + 2·(−3) = −5 and C = −3.
    m.B[n] = int(m.d1 * m.Ab[n] + m.Aa[n] * m.e1);
    m.C[n] = int(m.d1 * m.e1);
    varySum(n, level);
}

bool repeatsEarlierSum(int n)
{
    Module1_t& m = Module1;
    m.Flag = 0;
    // Only exact coefficient triples of questions 1 to n − 1 count, and the loop stops at the
    // first match.
    for (int i = 1; i < n; ++i) {
        vx::services().backgroundTask();
        if (m.A[i] == m.A[n] && m.B[i] == m.B[n] && m.C[i] == m.C[n]) {
            m.Flag = 1;
            break;
        }
    }
    return m.Flag == 1;
}

namespace {

const QString XTwo = QStringLiteral("x  "); // the blanks leave room for the raised "2"
const QString EqualsZero = QStringLiteral(" = 0");

enum class Form { Standard, ConstantRight, Reversed };

} // namespace

void composeEquation(int n, int level, int methodCode)
{
    Module1_t& m = Module1;
    const int a = m.A[n], b = m.B[n], c = m.C[n];
    const QString as = vx::Str(a);

    // A positive coefficient gets " +" before it, and a negative one shows its own minus. A
    // coefficient of ±1 is written as its sign alone, so the text reads "+x" and not "+1x".
    m.Bs = b > 0 ? QStringLiteral(" +") + vx::Str(b) : QStringLiteral(" ") + vx::Str(b);
    if (b == 1) m.Bs = QStringLiteral(" +");
    if (b == -1) m.Bs = QStringLiteral(" -");
    m.Cs = c > 0 ? QStringLiteral(" +") + vx::Str(c) : QStringLiteral(" ") + vx::Str(c);

    // Every a other than 1 takes its form draw, whichever form it then gets.
    const double r = a != 1 ? vx::services().rnd() : 0;
    // The roots were rounded to hundredths, so equal roots means equal after rounding.
    const bool equalRoots = m.Ans1[n] == m.Ans2[n];

    Form form = Form::Standard;
    QString& eq = m.Eq[n];
    // The branch order matters. a = 1 is handled first, then equal roots, then no x term, so the
    // constant-on-right and reversed forms only ever get sums with an x term and unequal roots.
    if (a == 1 && b != 0) {
        eq = XTwo + m.Bs + QStringLiteral("x") + m.Cs + EqualsZero;
        m.dp1str[n] = QStringLiteral("x");
        m.w = equalRoots ? 25 : c > 0 ? 1 : 2;
    } else if (a == 1) {
        eq = XTwo + m.Cs + EqualsZero;
        m.dp1str[n] = QStringLiteral("x");
        m.w = 3;
    } else if (equalRoots) {
        eq = as + XTwo + m.Bs + QStringLiteral("x") + m.Cs + EqualsZero;
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = 26;
    } else if (b == 0) {
        eq = as + XTwo + m.Cs + EqualsZero;
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = 7;
    } else if (c < 0 && r > 0.8 && n > 8 && a > 0) {
        form = Form::ConstantRight;
        eq = as + XTwo + m.Bs + QStringLiteral("x = ") + vx::Str(-c);
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = 4;
    } else if (a < 0) {
        form = Form::Reversed;
        // A negative constant in front keeps its sign, so the text shows the stored equation.
        const QString constant = c > 0 ? vx::Str(c) : QString(QChar(vx::EnDash)) + vx::Str(-c);
        const QString squared = a == -1 ? QStringLiteral("-x  ") : as + XTwo;
        eq = vx::spaceJoinedSigns(constant + m.Bs + QStringLiteral("x ") + squared + EqualsZero);
        m.dp1str[n] = eq.left(eq.size() - 6); // without the two blanks and " = 0"
        m.w = 8;
    } else {
        eq = as + XTwo + m.Bs + QStringLiteral("x") + m.Cs + EqualsZero;
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = c > 1 ? 5 : 6;
    }
    m.dist1[n] = vx::dist1For(m.dp1str[n]);

    // At level 4, or with the formula-only method, the code becomes a formula page (9, 10 or 11),
    // still keyed to the form chosen above.
    if (level == 4 || methodCode == 2) m.w = form == Form::ConstantRight ? 10 : form == Form::Reversed ? 11 : 9;

    m.V[n] = QStringLiteral("x");
    // Reversed text was joined already. Negative-a sums that took an earlier branch (equal roots
    // or no x term) are left as composed.
    if (form != Form::Reversed && a > 0) eq = vx::spaceJoinedSigns(eq);
}

// ---- Help pages and guides ----

int helpPageCode(int n, int methodCode)
{
    const Module1_t& m = Module1;
    const bool factorable = simplifiedFactorable();
    // A keyed equation still being entered has no text yet: its right side is empty.
    const bool constantOnRight = !vx::TextEq(vx::NthField(m.Eq[n], QStringLiteral("="), 2), QStringLiteral(" 0"));
    const int a = m.A[n], b = m.B[n], c = m.C[n];
    const bool equalRoots = m.Ans1[n] == m.Ans2[n];

    // The tests run in order, and the first match wins. For example, an unfactorable sum with no x
    // term gets 85 before the formula codes are reached.
    if (b == 0 && methodCode != 2 && !factorable) return 85;
    if (methodCode == 2 || !factorable) return constantOnRight ? 10 : a > 0 ? 9 : 11;
    if (constantOnRight) return 4;
    if ((a == 1 || a == -1) && b == 0) return 3;
    if (a != 1 && b == 0) return 7;
    // These tests use the reduced Ac and Cc, and a negative Cc fails the square-root test.
    if (a == 1 && hasWholeSquareRoot(m.Cc) && equalRoots) return 25;
    if (hasWholeSquareRoot(m.Ac) && hasWholeSquareRoot(m.Cc) && equalRoots) return 26;
    if (a == 1 && c < 0) return 2;
    if (a == 1 && c > 0) return 1;
    if (a > 1 && c > 0) return 5;
    if (a > 1 && c < 0) return 6;
    if (a < 1) return 8;
    return 0;
}

QString helpPageWindow(int w, int methodCode)
{
    const char* page = "HelpWindow1";
    switch (w) {
    case 0: page = methodCode == 2 ? "Revision6" : "Revision"; break;
    case 2: page = "HelpWindow2"; break;
    case 25: page = "HelpWindow2a"; break;
    case 26: page = "helpWindow2b"; break;
    case 3: page = "helpWindow3"; break;
    case 4: page = "HelpWindow4"; break;
    case 5: page = "HelpWindow5"; break;
    case 6: page = "HelpWindow6"; break;
    case 7: page = "HelpWindow7"; break;
    case 8: page = "HelpWindow8"; break;
    case 85: page = "HelpWindow8a"; break;
    case 9: page = "HelpWindow9"; break;
    case 10: page = "HelpWindow10"; break;
    case 11: page = "HelpWindow11"; break;
    default: break; // 1 and any unknown code
    }
    return QString::fromLatin1(page);
}

QString guideWindow(int n, int level, int methodCode)
{
    const Module1_t& m = Module1;
    const char* guide = "Guide1";
    // Level 4 overrides everything, and the no-x-term guide comes before the unfactorable case.
    if (level == 4) guide = "Guide2";
    else if (m.B[n] == 0 && methodCode != 2) guide = "Guide4";
    else if (methodCode == 2 || !simplifiedFactorable()) guide = "Guide2";
    else if (hasWholeSquareRoot(m.Ac) && hasWholeSquareRoot(m.Cc) && m.Ans1[n] == m.Ans2[n]) guide = "Guide3";
    return QString::fromLatin1(guide);
}

// ---- Judging typed answers ----

bool noAnswer(const QString& typed)
{
    // Only the ASCII digits 0–9 count as digits.
    return std::none_of(typed.begin(), typed.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString normalisedAnswer(const QString& typed)
{
    QString y = typed;
    const QString sep = Module1.DecPt;
    // The plus is kept when another sign follows, as in "+-5". For example, "+.5" becomes ".5" and
    // then "0.5".
    if (y.startsWith(QLatin1Char('+')) && !(y.size() > 1 && (y[1] == QLatin1Char('+') || y[1] == QLatin1Char('-'))))
        y.remove(0, 1);
    // A text with no digit returns here, so "." never becomes "0.".
    if (noAnswer(y)) return y;
    if (y.startsWith(sep)) y.prepend(QLatin1Char('0'));
    else if (y.startsWith(QLatin1Char('-') + sep)) y.replace(0, 1, QStringLiteral("-0"));
    return y;
}

QString comparedText(const QString& typed, const QString& root)
{
    const QString sep = Module1.DecPt;
    // Anything but a plain number keeps its own text, which no root text equals.
    if (!vx::IsNumber(typed)) return typed;
    const qsizetype at = typed.indexOf(sep);
    // For example, "0.333" has three decimals and stays as typed, so it cannot equal the root text
    // "0.33".
    if (at >= 0 && typed.size() - at - sep.size() > 2) return typed;
    const double v = vx::Val(typed);
    // For example, typed "3" against root "3.00" becomes "3.00", and typed "0.5" becomes "0.50".
    if (vx::Round(v) != v || vx::TextEq(root.right(3), sep + QStringLiteral("00")))
        return Module1_t::TwoDecimalPlaces(v);
    return vx::Str(v);
}

Entry answerEntry(const QString& typed1, const QString& typed2, const QString& root1, const QString& root2)
{
    const bool none1 = noAnswer(typed1), none2 = noAnswer(typed2);
    if (none1 && none2) return Entry::NoAnswer;
    // With a double root, one empty field is enough to judge.
    if ((none1 || none2) && !vx::TextEq(root1, root2)) return none1 ? Entry::FirstMissing : Entry::SecondMissing;
    return Entry::Complete;
}

Verdict judgeAnswers(const QString& typed1, const QString& typed2, const QString& root1, const QString& root2)
{
    const auto hits = [](const QString& typed, const QString& root) {
        return vx::TextEq(comparedText(typed, root), root);
    };
    const bool c1e1 = hits(typed1, root1), c1e2 = hits(typed1, root2);
    const bool c2e1 = hits(typed2, root1), c2e2 = hits(typed2, root2);
    const bool oneRoot = vx::TextEq(root1, root2);

    // With a double root, root1 equals root2, so the same answer typed in both fields counts as
    // both right.
    if ((c1e1 && c2e2) || (c2e1 && c1e2)) return Verdict::BothRight;
    if (oneRoot && c1e1 && noAnswer(typed2)) return Verdict::OneRootRight;
    if (oneRoot && c2e1 && noAnswer(typed1)) return Verdict::OneRootRight;
    if (oneRoot && c1e1 && !c2e1) return Verdict::OneRootFirstRight;
    if (oneRoot && !c1e1 && c2e1) return Verdict::OneRootSecondRight;
    // Here one typed answer matches a root while the other field does not match the remaining
    // root.
    if ((c1e1 && !c2e2) || (c1e2 && !c2e1)) return Verdict::FirstRightOnly;
    if ((c2e1 && !c1e2) || (c2e2 && !c1e1)) return Verdict::SecondRightOnly;
    return Verdict::Wrong;
}

Grade gradeOf(Verdict v)
{
    switch (v) {
    case Verdict::BothRight:
    case Verdict::OneRootRight: return Grade::Correct;
    case Verdict::FirstRightOnly:
    case Verdict::SecondRightOnly: return Grade::Partly;
    default: return Grade::None;
    }
}

QString verdictWord(Verdict v)
{
    switch (gradeOf(v)) {
    case Grade::Correct: return QStringLiteral("correct.");
    case Grade::Partly: return QStringLiteral("only partly correct.");
    case Grade::None: break;
    }
    // The two double-root verdicts with one wrong field get no verdict word.
    return v == Verdict::Wrong ? QStringLiteral("wrong.") : QString();
}

std::pair<Mark, Mark> marksFor(Verdict v)
{
    switch (v) {
    case Verdict::BothRight:
    case Verdict::OneRootRight: return {Mark::Tick, Mark::Tick};
    // The field holding the double root gets no mark, and the wrong field gets a cross.
    case Verdict::OneRootFirstRight: return {Mark::None, Mark::Cross};
    case Verdict::OneRootSecondRight: return {Mark::Cross, Mark::None};
    case Verdict::FirstRightOnly: return {Mark::Tick, Mark::Cross};
    case Verdict::SecondRightOnly: return {Mark::Cross, Mark::Tick};
    case Verdict::Wrong: break;
    }
    return {Mark::Cross, Mark::Cross};
}

QString markText(Mark mark)
{
    switch (mark) {
    case Mark::Tick: return Module1.Tik;
    case Mark::Cross: return Module1.Cros;
    case Mark::None: break;
    }
    return QString();
}

void recordVerdict(int k, Verdict v)
{
    Module1.RorW = verdictWord(v);
    const auto [mark1, mark2] = marksFor(v);
    Module1.r1[k] = markText(mark1);
    Module1.r2[k] = markText(mark2);
}

double pointsFor(Grade g, bool guided)
{
    switch (g) {
    // Using a guide halves a full answer's points, and cuts a partial answer's from 1 to 0.6.
    case Grade::Correct: return guided ? 1 : 2;
    case Grade::Partly: return guided ? 0.6 : 1;
    case Grade::None: break;
    }
    return 0;
}

double correctSumsFor(Grade g) { return g == Grade::Correct ? 1 : g == Grade::Partly ? 0.5 : 0; }

QString feedbackSentence(Verdict v, const QString& typed1, const QString& typed2, const QString& root1,
                         const QString& root2, int r)
{
    static const char* const praise[] = {
        "Congratulations! They're both correct!",
        "Good! You've got them right!",
        "Yes! Those are the correct answers.",
        "You're right! Excellent!",
        "You're absolutely right!",
        "Great! Your answers are correct!",
    };
    static const char* const wrong[] = {
        "Uh-oh. You're wrong. Answer: x = ",
        "Sorry, wrong answers. Answer: x = ",
        "Wrong. Correct answers: x = ",
        "Oh no! The answers are: x = ",
        "You're wrong.  Answer: x = ",
        "Check carefully!  Correct answers: x = ",
    };
    // Sentence numbers 1 to 5 map to indexes 0 to 4, and any other number, such as 0 or 7, picks
    // the sixth sentence.
    const int pick = r >= 1 && r <= 5 ? r - 1 : 5;
    const bool oneRoot = vx::TextEq(root1, root2);
    const QString both = root1 + QStringLiteral(" or ") + root2;
    switch (gradeOf(v)) {
    case Grade::Correct:
        if (!oneRoot) return QString::fromUtf8(praise[pick]);
        // The singular wording is used when the typed texts differ, as with one field empty or "3"
        // beside "3.00".
        if (!vx::TextEq(typed1, typed2)) return QStringLiteral("Your answer is correct!");
        return QStringLiteral("Your answers are correct!");
    case Grade::Partly:
        return QStringLiteral("Your answers are only partly correct. Ans: x = ") + both;
    case Grade::None:
        break;
    }
    if (!oneRoot) return QString::fromUtf8(wrong[pick]) + both;
    if (noAnswer(typed1) || noAnswer(typed2)) return QStringLiteral("Your answer is wrong. Answer: x = ") + root1;
    return QStringLiteral("Wrong! There is only one answer: x = ") + root1;
}

// The result is rounded to tenths. For example, a board of 17 over 3 sums gives 17/30 × 1000 =
// 566.67, which rounds to 567, so 56.7.
double percentage(double board, int sums) { return vx::Round(board / (10.0 * sums) * 1000) / 10; }

bool refusedAnswerKey(const QString& key, const QString& decimalPoint)
{
    // Only a single digit passes here. A longer key such as "12" falls through and is refused by
    // its first character.
    if (key.size() == 1 && key[0] >= QLatin1Char('0') && key[0] <= QLatin1Char('9')) return false;
    if (vx::TextEq(key, decimalPoint)) return false;
    // The codes are backspace, Tab, carriage return, space, "+", "-" and delete. An empty key maps
    // to 0 and is refused.
    switch (key.isEmpty() ? 0 : key[0].unicode()) {
    case 8: case 9: case 13: case 32: case 43: case 45: case 127: return false;
    default: return true;
    }
}

} // namespace sumrules
