// The square-root guide's entry fields: what each key does, how a change of
// text makes the field's own step button the default, and the focus prompts.
#include "engine/module1.h"
#include "guides/fieldfilter.h"
#include "guides/guide4.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"

namespace colour = guide::colour;

namespace {

QString letter() { return Module1.V[Module1.N]; }
// True when the key is the one character with that code; the callers use 9 for Tab and 13 for
// Return.
bool is(const QString& key, int code) { return key == QString(QChar(code)); }
// Shared by the KeyDown prompts and by hintField_GotFocus, which wraps each one in parentheses.
const QString SquareHint = QStringLiteral("This term must be in the form of a perfect square.");
const QString FactorHint = QStringLiteral("Factorise the left hand side using the formula above.");

} // namespace

// Picks, from the field that has the key, the text rule and the step button Return should press,
// shows that field's prompts, and returns guide::filterKey's decision.
bool Guide4::field_KeyDown(vx::EditField* f, const QString& key)
{
    const bool editable = !f->readOnly();
    const bool tabOrReturn = is(key, 9) || is(key, 13);
    guide::FieldRule rule;
    // The default rule allows a minus sign, and the constant and divisor fields use it unchanged.
    rule.extraKeys = QStringLiteral("-");
    vx::PushButton* step = nullptr;
    if (f == EditField3 || f == EditField5) {
        step = f == EditField3 ? PushButton1 : PushButton2;
    } else if (f == EditField4 || f == EditField6) {
        // Every key but Return in an open field prompts; the hint shows even when done.
        if (!(is(key, 13) && editable)) {
            // A read-only root field still gets the decimal hint below, but not the positive or
            // negative prompt.
            if (editable)
                guide::say(StaticText13, f == EditField4 ? QStringLiteral("Key in the positive value here.")
                                                         : QStringLiteral("Key in the negative value here."));
            if (const auto hint = guide::twoDecimalWarning(Module1.N)) guide::say(Warning, *hint);
        }
        rule.decimalPoint = true;
        step = PushButton6;
    } else if (f == EditField9) {
        rule = guide::rearrangeField();
        step = PushButton7;
    } else if (f == EditField12 || f == EditField13) {
        // The Tab prompt while the second term is still to come or red.
        if (editable && !is(key, 13)) {
            // Tab is asked for while EditField13 is empty, or while it is red and the key is
            // either in EditField12 or is Tab itself; otherwise the first field asks to press
            // Continue and the second to click it.
            const bool pending = EditField13->text().isEmpty()
                || (EditField13->textColor() == colour::Red && (f == EditField12 || is(key, 9)));
            guide::say(StaticText13, pending ? QStringLiteral("Please key in the answer and press Tab.")
                                   : f == EditField12 ? QStringLiteral("Please key in the answer and press Continue.")
                                                      : QStringLiteral("Please key in the answer and click Continue."));
            guide::say(Warning, SquareHint);
        }
        // The square terms take no extra keys, and only the first term may take the letter.
        rule.extraKeys.clear();
        rule.letter = f == EditField12;
        step = PushButton3;
    } else if (f == EditField1 || f == EditField10) {
        vx::EditField* other = f == EditField1 ? EditField10 : EditField1;
        // Typing in one factor greys both: the other's red only lasts until a key.
        if (!other->readOnly() && !tabOrReturn) other->setTextColor(colour::TypingGrey);
        if (editable && !is(key, 13)) {
            const bool pending = other->text().isEmpty() || other->textColor() == colour::Red;
            guide::say(StaticText13, pending ? QStringLiteral("Please key in the factor and press Tab.")
                                             : QStringLiteral("Please key in the factor and click OK."));
            guide::say(Warning, FactorHint);
        }
        rule.extraKeys = QStringLiteral("-+ ");
        rule.letter = true;
        step = PushButton4;
    } else {
        // Any other field, which is Method 2's root row, uses the shared root rule with the
        // final-answers prompt and the same two-decimal hint as Method 1's roots.
        rule = guide::rootField(QStringLiteral("Please key in the final answers and click OK."),
                                guide::twoDecimalWarning(Module1.N));
        rule.promptOnReturn = false;
        step = PushButton8;
    }
    return guide::filterKey({f, step, StaticText13, Warning}, rule, key);
}

// The Method 2 fields have their text refiltered under their rule and their step button made the
// default; every other field only has its step button made the default.
void Guide4::field_TextChange(vx::EditField* f)
{
    guide::FieldRule rule;
    vx::PushButton* step = nullptr;
    if (f == EditField9) {
        rule = guide::rearrangeField();
        step = PushButton7;
    } else if (f == EditField12 || f == EditField13) {
        step = PushButton3;
    } else if (f == EditField1 || f == EditField10) {
        // A factor may not begin with 0, +, - or a space.
        rule.leadingRefused = QStringLiteral("0+- ");
        step = PushButton4;
    }
    if (step) {
        guide::filterText({f, step, StaticText13, Warning}, rule);
        return;
    }
    // The fields of the constant, divisor and root steps keep their text as typed.
    guide::makeDefault(f == EditField3 ? PushButton1
                       : f == EditField5 ? PushButton2
                       : (f == EditField4 || f == EditField6) ? PushButton6
                       : PushButton8);
}

// Prompts only for an open, empty field; the hint names the constant negated, so a constant of −9
// asks the pupil to add 9.
void Guide4::EditField3_GotFocus()
{
    if (EditField3->readOnly() || !EditField3->text().isEmpty()) return;
    guide::say(StaticText13, QStringLiteral("Please key in the answer and click 'Continue'."));
    guide::say(Warning, QStringLiteral("(Add ") + vx::Str(-double(Module1.C[Module1.N]))
               + QStringLiteral(" to each side of the equation.)"));
}

// Uses the same open-and-empty guard as EditField3; the hint names the letter of the squared term.
void Guide4::EditField5_GotFocus()
{
    if (EditField5->readOnly() || !EditField5->text().isEmpty()) return;
    guide::say(StaticText13, QStringLiteral("Please key in the divisor and click 'Continue'."));
    guide::say(Warning, QStringLiteral("(Divide both sides by the coefficient of ") + letter() + QStringLiteral("^2.)"));
}

void Guide4::EditField9_GotFocus()
{
    if (EditField9->readOnly() || !EditField9->text().isEmpty()) return;
    guide::say(StaticText13, QStringLiteral("Divide both sides of the equation by ") + vx::Str(Module1.Cf)
               + QStringLiteral(". Key in the answer."));
    guide::say(Warning, QStringLiteral("Dividing each side of the equation by the highest common factor makes it simpler."));
}

// Shared by the square-term and factor fields. Only the warning line changes: the square hint for
// EditField12 and EditField13, the factor hint for the rest.
void Guide4::hintField_GotFocus(vx::EditField* f)
{
    if (f->readOnly() || !f->text().isEmpty()) return;
    const bool term = f == EditField12 || f == EditField13;
    guide::say(Warning, QStringLiteral("(") + (term ? SquareHint : FactorHint) + QStringLiteral(")"));
}

// A root field that is already read-only lets the focus go at once, so the focus does not stay in
// a finished answer.
void Guide4::rootField_GotFocus(vx::EditField* f)
{
    if (f->readOnly()) clearFocus();
}
