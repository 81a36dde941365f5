/*
 * Decides whether a guide opens with a rearrange step, rewrites the pupil's left side to the
 * spacing of Module1.EqLeft, and checks it. constantFirst and constantAlone read the text of Eq[n]
 * to find where the constant stands. rearrangeOpening and rearrangeHint combine those tests with
 * whether the common factor Cf differs from 1 to pick their messages. checkRearranged rewrites the
 * field through rearranged and then compares the result with EqLeft. Everything here reads Module1
 * state for sum n.
 */
#include "guides/rearrange.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "guides/fieldfilter.h"
#include "guides/stepcheck.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include <cmath>

namespace guide {
namespace {
// The constant's magnitude as text, so a C[n] of -3 gives "3".
QString constantText(int n) { return vx::Str(std::abs(double(Module1.C[n]))); }
QString cfText() { return vx::Str(Module1.Cf); }
const QString Divide = QStringLiteral("Divide both sides of the equation by ");
} // namespace

bool constantFirst(int n)
{
    // A negative constant in front keeps its sign ("–3 + 7x – 2x² = 0"): it still stands first.
    QString first = vx::NthField(Module1.Eq[n], QStringLiteral(" "), 1);
    // Only one leading en dash or hyphen is removed before the first field is compared with the
    // unsigned constant.
    if (first.startsWith(QChar(vx::EnDash)) || first.startsWith(QLatin1Char('-'))) first.remove(0, 1);
    return vx::TextEq(first, constantText(n));
}

bool constantAlone(int n)
{
    // The text after the first "=" must be exactly one blank followed by the constant's magnitude;
    // with C 5, "... = 5" matches, but a signed right side does not.
    return vx::TextEq(vx::NthField(Module1.Eq[n], QStringLiteral("="), 2), QStringLiteral(" ") + constantText(n));
}

Opening rearrangeOpening(int n)
{
    Opening o;
    const bool divide = Module1.Cf != 1;
    const bool arrange = constantFirst(n) || constantAlone(n);
    // Either reason alone makes the step needed. When neither applies, both messages stay empty.
    o.rearrange = divide || arrange;
    if (divide && arrange) {
        o.feedback = Divide + cfText() + QStringLiteral(". Re-arrange the equation.");
        o.warning = QStringLiteral("Equation should be in the form: ax^2 + bx + c = 0.");
    } else if (arrange) {
        o.feedback = QStringLiteral("Please re-arrange the equation in the form ax^2+ bx + c = 0.");
    } else if (divide) {
        o.feedback = Divide + cfText() + QStringLiteral(". Key in the answer.");
        o.warning = QStringLiteral("Dividing each side of the equation by the highest common factor makes it simpler.");
    }
    return o;
}

// Worked example with letter x: "1x+3" loses its blanks, becomes "1x + 3" and then "x + 3".
// "2x^2-1x" becomes "2x^2 - 1x" and then "2x^2 - x".
QString rearranged(const QString& typed, const QString& letter)
{
    // Each rewrite is written back into the field, whose filter drops a
    // leading blank (the one " - " puts in front of a leading minus).
    const QString refused = rearrangeField().leadingRefused;
    const auto write = [&](const QString& t) { return tidy(t, 0, refused).text; };
    QString t = write(QString(typed).remove(QLatin1Char(' ')));
    t = write(t.replace(QLatin1Char('+'), QStringLiteral(" + ")));
    t = write(t.replace(QLatin1Char('-'), QStringLiteral(" - ")));
    // Only a "1" directly before the letter is dropped, in either case: "12x" is left as it is.
    if (t.startsWith(QStringLiteral("1") + letter, Qt::CaseInsensitive)) t = write(t.mid(1));
    return write(vx::ReplaceAll(t, QStringLiteral(" 1") + letter, QStringLiteral(" ") + letter));
}

QString rearrangeHint(int n)
{
    const QString v = Module1.V[n];
    // The checks run in this order, so a constant that stands both first and alone gets the
    // descending-powers hint.
    if (Module1.Cf != 1 && constantFirst(n))
        return Divide + cfText() + QStringLiteral(" and arrange it in descending powers of ") + v + QStringLiteral(".");
    if (Module1.Cf != 1 && constantAlone(n))
        return Divide + cfText() + QStringLiteral(" and arrange it in the form: ax^2 + bx + c = 0.");
    if (Module1.Cf == 1) return QStringLiteral("Arrange the equation in the form: ax^2 + bx + c = 0.");
    return Divide + cfText() + QStringLiteral(".");
}

// Draws the entry hint with two blanks after the letter, and puts a smaller "2" there as a raised
// exponent.
void drawEntryHint(vx::Graphics& g, const QString& letter)
{
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 12;
    g.Bold = true;
    g.ForeColor = QColor(24, 24, 205);
    const QString front = QStringLiteral("[Enter ") + letter + QStringLiteral("^2 for ") + letter;
    g.DrawString(front + QStringLiteral("  .]"), 2, 17);
    const double w = g.StringWidth(front);
    g.TextSize = 10;
    // The "2" goes 3 pixels past the end of the front text and 3 pixels higher: with a front width
    // of 80, it is drawn at x 83, y 14.
    g.DrawString(QStringLiteral("2"), int(w + 3), 14);
}

bool checkRearranged(const FieldLink& link, int n, const std::optional<QString>& hint)
{
    vx::EditField* f = link.field;
    if (f->text().isEmpty()) {
        say(link.feedback, QStringLiteral("Please key in your answer."), colour::PromptBlue);
        return false;
    }
    // The guide is marked as used only once the field has text.
    Module1.GuideUse = 1;
    // The rewrite is written back before the comparison, so the pupil sees the tidied form whether
    // it is right or wrong.
    f->setText(rearranged(f->text(), Module1.V[n]));
    // A right answer returns with no colour or message change; the caller writes its own success
    // message.
    if (vx::TextEq(f->text(), Module1.EqLeft)) return true;
    f->setTextColor(colour::Red);
    say(link.feedback, QStringLiteral("Sorry your answer is wrong. Please try again."), colour::WrongGrey);
    say(link.warning, hint ? *hint : rearrangeHint(n));
    f->setFocus();
    return false;
}

} // namespace guide
