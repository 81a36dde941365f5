// Sums keyed in by the pupil: the entry row and accepting an equation.
#include "app/window1.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "engine/sumrules.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include "practice/drill.h"
#include "practice/normalisers.h"
#include <QRegularExpression>
#include <cmath>
#include <optional>

using keyed::Coefficient;

namespace {

const QColor RefusalColour(255, 225, 103);
const QColor LetterWarningColour(255, 222, 0);

const QString KeyInPrompt = QStringLiteral("Please key in a quadratic equation.");

// Pass lets the key into the field, Swallow drops it, and Accept drops it and pushes the equals
// button, as coefficientKeyDown maps them.
enum class KeyVerdict { Pass, Swallow, Accept };

bool isSign(const QString& s) { return s == QLatin1String("+") || s == QLatin1String("-"); }
bool startsWithSign(const QString& t) { return !t.isEmpty() && isSign(t.left(1)); }

// The filter shared by the three coefficient fields; the first row that
// matches decides. It reads the key, the text, the caret and the selection only.
KeyVerdict coefficientKey(Coefficient field, const QString& key, const QString& text, int caret, int selLength)
{
    // An empty key reads as code 0, which no row below passes, so it ends in Swallow.
    const ushort code = key.isEmpty() ? 0 : key[0].unicode();
    const bool b = field == Coefficient::B;
    const QString selText = text.mid(caret, selLength);
    const bool keySign = isSign(key);
    const bool keyDigit = key.size() == 1 && code >= '0' && code <= '9';
    const bool zero = key == QLatin1String("0");
    const int len = int(text.size());

    // These control codes pass untouched, and 13 accepts the row instead of entering the field.
    if (code == 8 || code == 9 || code == 28 || code == 29 || code == 127) return KeyVerdict::Pass;
    if (code == 13) return KeyVerdict::Accept;
    if (b && zero) {
        // b may be keyed as 0, +0 or -0, but no 0 goes in front of other digits.
        if (text.isEmpty()) return KeyVerdict::Pass;
        // Example: "+" with the caret at 1 passes, giving "+0"; "5" with the caret at 0, or "+5"
        // with the caret at 1, is swallowed below.
        if (vx::TextEq(selText, text) || (caret == 1 && caret + selLength == len)) return KeyVerdict::Pass;
        if (caret == 0 || (caret == 1 && (text.contains(QLatin1Char('+')) || text.contains(QLatin1Char('-')))))
            return KeyVerdict::Swallow;
    }
    // For a and c nothing is typed in front of a leading sign unless a selection is being
    // replaced.
    if (!b && caret == 0 && selLength == 0 && startsWithSign(text)) return KeyVerdict::Swallow;
    // A selected sign, or any selection starting at the front, may be overwritten by a sign or by
    // a nonzero digit, the digit only while the text is shorter than the field's character bound.
    const bool selectionReplaceable = isSign(selText) || (selLength > 0 && caret == 0);
    if (selectionReplaceable && keySign) return KeyVerdict::Pass;
    if (selectionReplaceable && len <= keyed::characterBound(field) - 1 && keyDigit && !zero) return KeyVerdict::Pass;
    // a and c take no leading zero, neither first nor just after a sign.
    if (!b && caret == 0 && zero) return KeyVerdict::Swallow;
    if (!b && caret == 1 && startsWithSign(text) && zero) return KeyVerdict::Swallow;
    // A digit elsewhere is not counted against the bound here; readCoefficient refuses an
    // over-long text when the row is accepted.
    if (keyDigit && !isSign(selText)) return KeyVerdict::Pass;
    // A sign enters an empty field, replaces a selected first character, or goes in front of an
    // unsigned text; any other key is swallowed.
    if (keySign && (text.isEmpty() || vx::TextEq(selText, text.left(1)))) return KeyVerdict::Pass;
    if (keySign && startsWithSign(text) && caret == 1) return KeyVerdict::Pass;
    if (keySign && caret == 0 && !startsWithSign(text)) return KeyVerdict::Pass;
    return KeyVerdict::Swallow;
}

void showFeedback(Window1& w, const QColor& colour, const QString& text)
{
    w.RorWStaticText->setTextColor(colour);
    w.RorWStaticText->setText(text);
}

void refuse(Window1& w, const QString& message, vx::EditField* focus)
{
    showFeedback(w, RefusalColour, message);
    vx::services().beep();
    // A null focus leaves the focus where it is, as for a repeated equation.
    if (focus) focus->setFocus();
}

// A field's text read strictly: an optional sign and digits within the field's
// bounds. Empty or a lone sign reads as the field says (a: ±1, b: ±1 or 0 when
// empty, c: 0). Nothing else is read at all.
std::optional<int> readCoefficient(Coefficient field, const QString& text)
{
    // The pattern is built once; it admits an optional sign followed only by digits, and the
    // character bound counts the sign too.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]*$"));
    if (!form.match(text).hasMatch() || text.size() > keyed::characterBound(field)) return std::nullopt;
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = startsWithSign(text) ? text.mid(1) : text;
    // Worked readings: for a, "" and "+" give 1 and "-" gives -1; for b, "" gives 0, "+" 1 and "-"
    // -1; for c all three give 0.
    if (digits.isEmpty()) {
        if (field == Coefficient::C || (field == Coefficient::B && text.isEmpty())) return 0;
        return negative ? -1 : 1;
    }
    // Leading zeros are read through, so "007" gives 7, and the size is checked against the
    // field's number bound before the sign is applied.
    const int size = digits.toInt();
    if (size > keyed::numberBound(field)) return std::nullopt;
    if (field == Coefficient::A && size == 0) return std::nullopt; // no squared term
    return negative ? -size : size;
}

// A root counts as whole when rounding leaves it unchanged: 2.0 is whole, 2.5 is not.
bool whole(double x) { return vx::Round(x) == x; }
} // namespace

// ---- Accepting the row ----

void Window1::EqButton_Action()
{
    Module1_t& m = Module1;
    const int n = m.N;
    GuideButton->setEnabled(false);

    // An equation always has its letter: an empty field is put back to "x" as leaving it would.
    if (EditField2->text().isEmpty()) EditField2->setText(QStringLiteral("x"));
    // The fields are read in the order a, b, c; the first that fails is refused with focus on it,
    // and nothing of the row is stored.
    const std::optional<int> a = readCoefficient(Coefficient::A, EditField5->text());
    if (!a) {
        refuse(*this, QStringLiteral("The squared term's coefficient must be a whole number, not 0, up to 4 digits. Please change it."), EditField5);
        return;
    }
    const std::optional<int> b = readCoefficient(Coefficient::B, EditField6->text());
    if (!b) {
        refuse(*this, QStringLiteral("The middle term's coefficient must be a whole number, up to 5 digits. Please change it."), EditField6);
        return;
    }
    const std::optional<int> c = readCoefficient(Coefficient::C, EditField1->text());
    if (!c) {
        refuse(*this, QStringLiteral("The constant term must be a whole number, up to 5 digits. Please change it."), EditField1);
        return;
    }
    // From here sum n's coefficients, letter and text are overwritten even if a later check
    // refuses the row; the next press writes them again.
    m.A[n] = *a;
    m.B[n] = *b;
    m.C[n] = *c;
    m.V[n] = EditField2->text();
    const QString v = m.V[n];

    // The equation text, signs spaced and a minus drawn as an en dash.
    const QString lead = m.A[n] == 1 ? QString() : m.A[n] == -1 ? QStringLiteral("-") : vx::Str(m.A[n]);
    m.Bs = m.B[n] == 1 ? QStringLiteral("+") : m.B[n] == -1 ? QStringLiteral("-") : vx::signedText(m.B[n]);
    m.Cs = vx::signedText(m.C[n]);
    // A b of 0 drops the middle term entirely.
    const QString middle = m.B[n] != 0 ? m.Bs + v : QString();
    m.Eq[n] = vx::displaySigns(lead + v + vx::RaisedTwoRoom + middle + m.Cs + QStringLiteral(" = 0"));

    m.Flag = 0;
    // The new text is compared with questions 1 to n-1 only; Flag records a match.
    for (int i = 1; i < n; ++i) {
        if (vx::TextEq(m.Eq[n], m.Eq[i])) {
            m.Flag = 1;
            refuse(*this, QStringLiteral("The equation is the same as the one in Question No. ") + vx::Str(i)
                              + QStringLiteral(". Please change it."), nullptr);
            return;
        }
    }

    // The roots come from the simplified coefficients Ac and Bc and
    // sumrules::simplifiedDiscriminant, by the quadratic formula.
    m.SimplerEq();
    const double d = sumrules::simplifiedDiscriminant();
    if (d >= 0) {
        m.Ans1[n] = (-m.Bc + std::sqrt(d)) / (2 * m.Ac);
        m.Ans2[n] = (-m.Bc - std::sqrt(d)) / (2 * m.Ac);
        drill::storeRootTexts();
    } else {
        // No real roots: none are stored, and nothing of an earlier press is left standing.
        m.Ans1[n] = 0;
        m.Ans2[n] = 0;
        m.Ans1s.clear();
        m.Ans2s.clear();
        m.An1[n].clear();
        m.An2[n].clear();
    }

    // The checks run after the roots are stored, in a fixed order: constant Cc of 0, no real
    // roots, not factorisable under method 1, then roots too small.
    const int method = PopupMenu1->listIndex();
    if (m.Cc == 0) {
        refuse(*this, QStringLiteral("The constant term cannot be left blank. Please enter a value."), EditField1);
        return;
    }
    if (d < 0) {
        refuse(*this, QStringLiteral("This equation has no real roots. Please change it."), EditField5);
        return;
    }
    if (method == 1 && !sumrules::hasWholeSquareRoot(d)) {
        refuse(*this, QStringLiteral("This equation cannot be solved by factorisation. Please change it."), EditField5);
        return;
    }
    const auto twoDecimals = [](double r) { return vx::Val(Module1_t::TwoDecimalPlaces(r)); };
    // A root whose two-decimal value is under 0.01 in size is refused, the value read back from
    // its two-decimal text.
    if (std::fabs(twoDecimals(m.Ans1[n])) < 0.01 || std::fabs(twoDecimals(m.Ans2[n])) < 0.01) {
        refuse(*this, QStringLiteral("The answers are too small to be accurate to 2 decimal places. Please change the equation."), EditField5);
        return;
    }

    // Accepted: the sum is drawn and answered like a generated one.
    Canvas1->setVisible(true);
    // dp1str holds the squared term's text with minus as an en dash; dist1, derived from it,
    // places the drawing, and the report measures the same text.
    m.dp1str[n] = QString(lead + v).replace(QLatin1Char('-'), QChar(vx::EnDash));
    m.dist1[n] = vx::dist1For(m.dp1str[n]);
    EquationNumber->setText(vx::Str(n));
    drill::drawSumNow(*this);

    drill::openAnswerRow(*this);
    StaticText24->setVisible(false);
    StaticText4->setVisible(true);
    // StaticText11 appears only when either root is not whole.
    if (!whole(m.Ans1[n]) || !whole(m.Ans2[n])) StaticText11->setVisible(true);
    for (vx::Control* c : std::initializer_list<vx::Control*>{EditField5, EditField2, StaticText23, EditField6,
                                                              StaticText22, EditField1, StaticText21})
        c->setVisible(false);
    GuideButton->setEnabled(true);
    HelpButton->setEnabled(true);
    EqButton->setVisible(false);
    drill::askForAnswers(*this);
    // The keyed clock opens as "0 : 00"; Timer1_Action replaces it with its own m:ss text once it
    // runs.
    drill::startSumClock(*this, QStringLiteral("0 : 00"));
    // Only an equation with whole factors may still change its method.
    if (!sumrules::hasWholeSquareRoot(d)) PopupMenu1->setEnabled(false);
    m.w = sumrules::helpPageCode(n, method);
    m.RFresh = 1;
}

// ---- Key filters ----

bool Window1::coefficientKeyDown(vx::EditField* f, Coefficient field, const QString& key)
{
    // Returning true tells the field the key was handled and must not be entered; an Accept pushes
    // the equals button first.
    switch (coefficientKey(field, key, f->text(), f->selStart(), f->selLength())) {
    case KeyVerdict::Pass: return false;
    case KeyVerdict::Swallow: return true;
    case KeyVerdict::Accept: break;
    }
    EqButton->Push();
    return true;
}

bool Window1::EditField2_KeyDown(const QString& key)
{
    const ushort code = key.isEmpty() ? 0 : key[0].unicode();
    // Any key but Return first puts back the key-in prompt, clearing a warning left by an earlier
    // key.
    if (code != 13) showFeedback(*this, drill::KeyInWhite, KeyInPrompt);
    if (code == 8 || code == 9 || code == 28 || code == 29 || code == 127) return false;
    if (code == 13) {
        EqButton->Push();
        return true;
    }
    // Capitals A to Z are refused with a warning and d to z pass; a, b and c are refused since
    // they name the general formula's constants.
    if (code >= 65 && code <= 90) {
        vx::services().beep();
        showFeedback(*this, LetterWarningColour,
                     QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters."));
        return true;
    }
    if (key.size() == 1 && QStringLiteral("defghijklmnopqrstuvwxyz").contains(key)) return false;
    if (key.size() == 1 && QStringLiteral("abc").contains(key)) {
        vx::services().beep();
        showFeedback(*this, LetterWarningColour,
                     QStringLiteral("Please avoid using a, b or c which are constants in the general formula."));
        return true;
    }
    // Control with backslash or right bracket is swallowed without a sound.
    const bool quietCombination =
        vx::services().controlKeyDown() && (key == QLatin1String("\\") || key == QLatin1String("]"));
    if (!quietCombination) vx::services().beep();
    return true;
}

// ---- Normalisers ----

// Reentrant by design: writing the outcome runs this again on it, which then finds nothing to do.
void Window1::normaliseCoefficient(vx::EditField* f, Coefficient field)
{
    // Tem carries state between calls and is saved before the text is written, so the reentrant
    // call started by setText already sees the new value.
    const keyed::Normalised r = keyed::normalise(field, f->text(), f->selStart(), Module1.V[Module1.N], Module1.Tem);
    Module1.Tem = r.tem;
    if (r.rewritten) {
        // An unchanged outcome is not written back, so it sets no text again.
        if (r.text != f->text()) f->setText(r.text);
        f->setSelStart(r.caret);
    }
}

void Window1::EditField2_TextChange()
{
    // The letter is copied at once to sum N's V, to StaticText22 in the entry row, to the hint
    // about a missing middle term and to the answer label.
    const QString letter = EditField2->text();
    StaticText22->setText(letter);
    Module1.V[Module1.N] = letter;
    StaticText24->setText(QStringLiteral("Note: If there is no middle term, key in as 0") + letter + QStringLiteral("."));
    StaticText16->setText(QStringLiteral("Your answer:  ") + letter + QStringLiteral(" ="));
}

// ---- Focus ----

void Window1::EditField2_GotFocus()
{
    // With the caret in front of the letter the letter is selected, so the next one replaces it.
    EditField2->setSelLength(1);
}

void Window1::EditField6_GotFocus()
{
    // A field holding only its default "+" gets the caret past the sign, so typed digits follow
    // it.
    if (vx::TextEq(EditField6->text(), QStringLiteral("+"))) EditField6->setSelStart(2);
}

void Window1::EditField1_GotFocus()
{
    if (vx::TextEq(EditField1->text(), QStringLiteral("+"))) EditField1->setSelStart(2);
}

void Window1::EditField2_LostFocus()
{
    // An empty letter field is put back to "x", as EqButton_Action does, and StaticText22 echoes
    // the letter.
    if (EditField2->text().isEmpty()) EditField2->setText(QStringLiteral("x"));
    StaticText22->setText(EditField2->text());
    drill::repaintWindow(*this);
}

void Window1::EditField6_LostFocus()
{
    // An empty coefficient field goes back to its default "+", which readCoefficient reads as 1
    // for b and 0 for c.
    if (EditField6->text().isEmpty()) EditField6->setText(QStringLiteral("+"));
    drill::repaintWindow(*this);
}

void Window1::EditField1_LostFocus()
{
    if (EditField1->text().isEmpty()) EditField1->setText(QStringLiteral("+"));
    drill::repaintWindow(*this);
}
