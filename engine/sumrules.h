#pragma once
// Rules about one sum that every window dealing, showing or marking sums
// applies the same way: the practice window, the two-player window, the help
// pages and the guides. None touches a widget. Each takes the question number
// n of the sum it works on (the practice window passes Module1.N, the
// two-player window its player's own question number) and reads or writes
// Module1's per-question arrays at n only; none reads Module1.N.
#include <QString>
#include <utility>

namespace sumrules {

// ---- Numbers ----

// x has a whole square root (x >= 0 and sqrt(x) is a whole number).
bool hasWholeSquareRoot(double x);

// Bc² − 4·Ac·Cc: the discriminant of the sum in lowest terms that
// Module1.SimplerEq left in Module1.Ac, Bc and Cc.
double simplifiedDiscriminant();

// The sum in lowest terms can be factorised: its discriminant has a whole square root.
bool simplifiedFactorable();

// ---- Generating ----

// Finishes a factor-form sum at level 1 to 3 whose factors (Aa(n)·x + d1) and
// (Ab(n)·x + e1) are set, d1 and e1 already signed: the roots Ans1(n), Ans2(n)
// to hundredths, B(n) and C(n) multiplied out, then the level's variation
// (negated at level 3, doubled or tripled when there is no x term), drawn with
// one random draw into Module1.d. The roots stay valid under every variation.
void finishFactorSum(int n, int level);

// Whether (A(n), B(n), C(n)) equals the coefficients of an earlier question
// 1 to n − 1, whoever had it; also written to Module1.Flag (1 or 0).
// A multiple or the negation of an earlier sum is no repeat.
bool repeatsEarlierSum(int n);

// Display text Eq(n), the text in front of the raised "2" dp1str(n), its
// offset dist1(n), the letter V(n) = "x" and the help-page code Module1.w of
// generated sum n, whose coefficients and roots are final. methodCode is the
// method popup's index (2: "By Formula Only"). Every a other than 1 takes one
// random draw for its form; the form with the constant on the right needs n > 8.
void composeEquation(int n, int level, int methodCode);

// ---- Help pages and guides ----

// Help-page code of sum n for the method code, once Module1.SimplerEq has
// reduced it: 85 square roots only, 9/10/11 formula, 4 constant on the right,
// 3/7 no x term, 25/26 perfect squares, 1/2 a = 1, 5/6 a > 1, 8 a < 0.
// 0 when no kind fits (a sum whose row is still being keyed in).
int helpPageCode(int n, int methodCode);

// Class name of the window the Help button opens for help-page code w: the
// worked example of that kind, or with no code yet (w = 0) the revision page
// of the method ("Revision6" for "By Formula Only", else "Revision").
QString helpPageWindow(int w, int methodCode);

// Class name of the guide for sum n, once Module1.SimplerEq has reduced it:
// "Guide2" (formula) at level 4, for "By Formula Only" or when it cannot be
// factorised; "Guide4" (square roots) when there is no x term; "Guide3" for a
// perfect square; otherwise "Guide1" (factors).
QString guideWindow(int n, int level, int methodCode);

// ---- Judging typed answers ----

// A typed answer without a single digit ("", "+", ".", "+.") is no answer:
// it matches no root and leaves the field to be filled.
bool noAnswer(const QString& typed);

// Blanks removed already: a leading "+" dropped (not before another sign), a
// bare decimal separator given its "0" (".5" -> "0.5", "-.5" -> "-0.5"; a
// separator with no digit at all gets none).
QString normalisedAnswer(const QString& typed);

// A normalised typed answer as it is compared with the root text expected:
// kept as typed when it is no plain number or has more than two decimals,
// else two decimals when not whole or when the root text ends in ".00",
// else the whole number.
QString comparedText(const QString& typed, const QString& root);

// Whether the typed answers are enough to judge: no answer in both fields, or
// in one while the sum has two different roots, is asked again; the missing
// one names the field that gets the caret.
enum class Entry { Complete, NoAnswer, FirstMissing, SecondMissing };
Entry answerEntry(const QString& typed1, const QString& typed2, const QString& root1, const QString& root2);

// The verdict on two typed answers against the two root texts of a sum.
enum class Verdict {
    BothRight,          // both roots, in either order ("correct.")
    OneRootRight,       // a double root typed once, the other field empty ("correct.")
    OneRootFirstRight,  // a double root typed right first, wrong second (no verdict word)
    OneRootSecondRight, // the same, the second right
    FirstRightOnly,     // two roots, the first answer right only ("only partly correct.")
    SecondRightOnly,    // the same, the second answer right
    Wrong,              // ("wrong.")
};

// Judges two normalised typed answers (normalisedAnswer) against the root
// texts of the sum. Each typed answer is compared with each root on its own,
// so their order never matters; no answer matches no root.
Verdict judgeAnswers(const QString& typed1, const QString& typed2, const QString& root1, const QString& root2);

// The verdict word kept in Module1.RorW: "correct.", "only partly correct.",
// "wrong." or empty.
QString verdictWord(Verdict v);

// The mark beside each typed answer.
enum class Mark { None, Tick, Cross };
std::pair<Mark, Mark> marksFor(Verdict v);

// Correct (BothRight, OneRootRight), partly correct (FirstRightOnly,
// SecondRightOnly), or neither (a double root typed once wrong, or wrong).
enum class Grade { Correct, Partly, None };
Grade gradeOf(Verdict v);

// The mark's text: Module1.Tik, Module1.Cros or empty.
QString markText(Mark mark);

// Keeps the verdict on sum k: its word in Module1.RorW, its marks in r1(k), r2(k).
void recordVerdict(int k, Verdict v);

// Points a grade earns: 2 correct, 1 partly correct; with a guide 1 and 0.6.
double pointsFor(Grade g, bool guided = false);
// Its share of correct sums: 1 correct, 0.5 partly correct.
double correctSumsFor(Grade g);

// The feedback sentence on a verdict, quoting the root texts (root1 first):
// a praise or a wrong-answer lead chosen by sentence number r (1 to 6, any other
// counts as 6), or the sentence of a double root by how many answers were typed.
QString feedbackSentence(Verdict v, const QString& typed1, const QString& typed2, const QString& root1,
                         const QString& root2, int r);

// Percentage of a score board over a number of sums (10 per sum), to one decimal.
double percentage(double board, int sums);

// The key filter of answer fields: only the keys of a signed decimal number
// (digits, the decimal point, "+", "-", blank) and the editing keys
// (backspace, Tab, Return, delete) pass; true drops the key.
bool refusedAnswerKey(const QString& key, const QString& decimalPoint);

} // namespace sumrules
