// The perfect-square guide's steps: rearrange, pattern, squared factor and
// root; the entry fields' filters and focus prompts.
#include "app/window1.h"
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "guides/fieldfilter.h"
#include "guides/guide3.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"
#include <QScopedValueRollback>

using guide::Checked;
using guide::Press;
namespace colour = guide::colour;

namespace {

// Colour of the focus prompts, kept apart from GoodGreen, which marks right answers.
const QColor FocusGreen(23, 117, 51);
const QColor GoodGreen(43, 162, 64);
// Put on the Warning line while the pattern row is being filled in.
const QString WritePattern = QStringLiteral("Now write the left hand side of the equation in the format of the formula.");
const QString UseFormulas = QStringLiteral("Use one of the formulas above to find the right answer.");

// The letter of sum N, in the case the sum uses.
QString letter() { return Module1.V[Module1.N]; }

// True only for a carriage return, the Return key's text.
bool isReturn(const QString& key) { return key == QString(QChar(13)); }

} // namespace

namespace perfectsquare {

// Applies every rule in one pass and repeats until a pass changes nothing. Traced with v = "x":
// "3xx" ends in x twice and loses its last x; "3x5" has the letter second and is cut to "3x"; "x3"
// starts with the letter and is cut to "x"; "05x" loses its zero. Matching is case-insensitive, so
// "3X" stands.
QString settledA(const QString& text, const QString& v)
{
    const auto startsV = [&](const QString& t) { return t.startsWith(v, Qt::CaseInsensitive); };
    const auto endsV = [&](const QString& t) { return t.endsWith(v, Qt::CaseInsensitive); };
    // Every rule shortens the text, so the rules settle.
    QString t = text;
    for (;;) {
        const QString before = t;
        // When guide::tidyStep returns a value, its text replaces t; otherwise t is left as it is.
        if (const auto mark = guide::tidyStep(t, QString())) t = mark->text;
        if (t.size() >= 2 && endsV(t) && endsV(t.left(t.size() - 1))) t.chop(1);
        if (t.size() > 2 && startsV(t) && endsV(t)) t.remove(0, 1);
        if (t.size() > 2 && startsV(t.mid(1))) t.truncate(2);
        if (t.size() > 1 && startsV(t)) t.truncate(1);
        // One zero goes per pass, so "00x" takes two passes to become "x".
        if (t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
        if (t == before) return t;
    }
}

// Collapses runs of signs so the last sign typed wins. "+-+" becomes "-+" and then "+" within one
// pass. Text that is not a sign pair is left alone, so "+/-" comes back unchanged.
QString settledSign(const QString& text)
{
    QString t = text;
    for (;;) {
        const QString before = t;
        t.replace(QStringLiteral("++"), QStringLiteral("+"));
        t.replace(QStringLiteral("--"), QStringLiteral("-"));
        t.replace(QStringLiteral("+-"), QStringLiteral("-"));
        t.replace(QStringLiteral("-+"), QStringLiteral("+"));
        if (t == before) break;
    }
    // An emptied field gets its placeholder back.
    return t.isEmpty() ? QStringLiteral("+/-") : t;
}

} // namespace perfectsquare

// ---- Field filters: each field's rule and step button ----

bool Guide3::field_KeyDown(vx::EditField* f, const QString& key)
{
    // editable is false once the field is read-only, and then no prompts are written for keys
    // pressed there.
    const bool editable = !f->readOnly();
    guide::FieldRule rule;
    // Unless a branch below replaces them, the key is judged by a default FieldRule and the row's
    // step button is PushButton1.
    vx::PushButton* step = PushButton1;
    if (f == EditField11) {
        rule = guide::rearrangeField();
        step = PushButton3;
    } else if (f == EditField2 || f == EditField4) {
        // Any key but Return restates the pattern instruction on the Warning line.
        if (editable && !isReturn(key)) guide::say(Warning, WritePattern);
        rule.letter = true;
    } else if (f == EditField3) {
        rule.extraKeys = QStringLiteral("+-");
        // The sign field takes only + and -, no digits.
        rule.digits = false;
    } else if (f == EditField7) {
        if (editable && !isReturn(key)) {
            guide::say(StaticText13, QStringLiteral("Please key in the answer and click 'Continue'."));
            guide::say(Warning, UseFormulas);
        }
        // The factor may hold signs, spaces and the letter, as in "3x + 2".
        rule.extraKeys = QStringLiteral("-+ ");
        rule.letter = true;
        step = PushButton2;
    } else if (f == EditField1) {
        rule = guide::rootField(QStringLiteral("Please key in the final answer and click OK."), guide::twoDecimalWarning(Module1.N));
        // The letter passes in either case, without the caps warning.
        rule.extraKeys += letter() + letter().toUpper();
        // Return here gives no prompt of its own.
        rule.promptOnReturn = false;
        step = PushButton7;
    }
    // EditField5 and EditField6 take digits only.
    return guide::filterKey({f, step, StaticText13, Warning}, rule, key);
}

void Guide3::field_TextChange(vx::EditField* f)
{
    // The a fields skip filterText: settledA is their whole text rule.
    if (f == EditField2 || f == EditField4) {
        const QString settled = perfectsquare::settledA(f->text(), letter());
        if (settled != f->text()) f->setText(settled);
        // Digits typed after the letter land in front of it.
        const bool endsV = settled.endsWith(letter(), Qt::CaseInsensitive);
        // For "3x" the caret goes to 1, so the next digit gives "34x"; with no trailing letter it
        // goes to the end.
        f->setSelStart(int(settled.size()) - (endsV ? 1 : 0));
        // Editing a pattern field makes Continue the default button; PushButton1_Action turns that
        // off again after each check.
        guide::makeDefault(PushButton1);
        return;
    }
    guide::FieldRule rule;
    vx::PushButton* step = PushButton1;
    if (f == EditField11) {
        rule = guide::rearrangeField();
        step = PushButton3;
    } else if (f == EditField7) {
        // A factor may not start with 0, a sign or a space.
        rule.leadingRefused = QStringLiteral("0+- ");
        step = PushButton2;
    } else if (f == EditField1) {
        step = PushButton7;
    }
    // EditField5 and EditField6 reach here with the default rule and PushButton1.
    guide::filterText({f, step, StaticText13, Warning}, rule);
}

void Guide3::EditField3_TextChange()
{
    guide::makeDefault(PushButton1);
    const QString typed = EditField3->text();
    const QString settled = perfectsquare::settledSign(typed);
    if (settled != typed) EditField3->setText(settled);
    // The caret goes after the first character. When the pupil has emptied the field, the restored
    // "+/-" is selected whole, so the next sign typed replaces it.
    EditField3->setSelStart(1);
    if (typed.isEmpty()) EditField3->setSelLength(3);
}

void Guide3::patternField_GotFocus(vx::EditField* f)
{
    // No prompt while a check runs, on a read-only field, or once the field has text.
    if (checking_ || f->readOnly() || !f->text().isEmpty()) return;
    // EditField6 is the last field of the row, so its prompt points at Continue rather than Tab.
    guide::say(StaticText13, f == EditField6 ? QStringLiteral("Please key in the answer and click Continue.")
                                             : QStringLiteral("Please key in the answer and press Tab."), FocusGreen);
}

void Guide3::EditField3_GotFocus()
{
    const bool unset = EditField3->text() == QStringLiteral("+/-");
    if (!checking_ && !EditField3->readOnly() && unset)
        guide::say(StaticText13, QStringLiteral("Please key in the answer and press Tab."), FocusGreen);
    // The first sign typed replaces the "+/-".
    if (unset) EditField3->setSelStart(0);
    EditField3->setSelLength(3);
}

void Guide3::EditField7_GotFocus()
{
    if (!EditField7->readOnly()) return;
    // Once EditField7 is read-only, focus passes on to the root field, or is cleared when that is
    // read-only too, so focus moving through the fields does not stop on the accepted factor.
    if (EditField1->readOnly()) clearFocus();
    else EditField1->setFocus();
}

// ---- Rearrange ----

void Guide3::PushButton3_Action()
{
    // checking_ stays true until the function returns on any path, so the focus moves made during
    // the check give no prompts.
    const QScopedValueRollback<bool> checking(checking_, true);
    if (EditField11->text().isEmpty()) EditField11->setFocus();
    // guide::checkRearranged writes its own messages; a false result leaves the rearrange row up
    // for another try.
    if (!guide::checkRearranged({EditField11, PushButton3, StaticText13, Warning}, Module1.N)) return;
    EditField11->setVisible(false);
    StaticText47->setVisible(false);
    guide::say(StaticText13, QStringLiteral("Good! You've got it right!"), colour::RightGreen);
    guide::say(Warning, WritePattern);
    guide::showAll({StaticText5, StaticText7, StaticText8, StaticText6, StaticText11,
                    EditField2, EditField3, EditField4, EditField5, EditField6});
    EditField2->setFocus();
    PushButton1->setVisible(true);
    PushButton3->setVisible(false);
    EditField11->setText(QString());
    // Canvas5 is hidden together with StaticText47, so the entry hint goes with the row.
    Canvas5->setVisible(false);
    // Drawn once; the canvas keeps it over repaints.
    vx::drawEquation(Canvas3->graphics()->g(), Module1.Eq2, 0, 17, Module1.dist2, vx::ReducedEquation);
}

// ---- Pattern ----

void Guide3::PushButton1_Action()
{
    // As in PushButton3_Action, the focus set by this check raises no prompt.
    const QScopedValueRollback<bool> checking(checking_, true);
    const QString v = letter();
    for (vx::EditField* f : {EditField2, EditField3, EditField4, EditField5, EditField6}) {
        // Spaces are removed from all five fields before judging, and the cleaned text is written
        // back so the fields show what was judged.
        const QString t = QString(f->text()).remove(QLatin1Char(' '));
        if (t != f->text()) f->setText(t);
    }
    // A written coefficient of 1 is dropped, since Ars leaves it out: "1x" becomes "x", while
    // "12x" is kept.
    for (vx::EditField* f : {EditField2, EditField4})
        if (f->text().startsWith(QStringLiteral("1") + v, Qt::CaseInsensitive)) f->setText(f->text().mid(1));
    // Each field is paired with its expected text, in screen order: a, sign, a, b, b.
    const std::vector<Checked> fields{
        {EditField2, Ars}, {EditField3, BSign}, {EditField4, Ars}, {EditField5, Crs}, {EditField6, Crs}};
    // Red left from an earlier wrong try is cleared before judging.
    for (const Checked& c : fields) c.field->setTextColor(colour::Black);
    // The sign field always holds something; the a and b fields decide.
    const bool noEntry = EditField2->text().isEmpty() && EditField4->text().isEmpty()
        && EditField5->text().isEmpty() && EditField6->text().isEmpty();
    if (noEntry) {
        guide::say(StaticText13, QStringLiteral("Please key in your answers."), colour::PromptRed);
        EditField2->setFocus();
    } else {
        // GuideUse is set to 1 whenever anything has been entered, right or wrong.
        Module1.GuideUse = 1;
        if (guide::judge(fields) == Press::Right) {
            // In the green of the guide's other right answers, whatever the line showed before.
            guide::say(StaticText13, QStringLiteral("Excellent! All your answers are correct!"), GoodGreen);
            guide::say(Warning, UseFormulas);
            guide::accept(fields, true);
            // Accepting the pattern opens the factor row and moves the caret into it.
            guide::showAll({StaticText9, StaticText12, StaticText4, PushButton2});
            PushButton1->setVisible(false);
            EditField7->setVisible(true);
            EditField7->setFocus();
        } else {
            guide::say(StaticText13, QStringLiteral("The wrong answers are in red. Try again."), colour::WrongGrey);
            guide::markWrong(fields);
        }
    }
    // Continue stops being the default until a pattern field is edited again.
    PushButton1->setDefault(false);
}

// ---- Squared factor ----

void Guide3::PushButton2_Action()
{
    const QString v = letter();
    // guide::rearranged rewrites the entry with the letter v before it is compared with Qu, and
    // the field keeps the rewritten form.
    EditField7->setText(guide::rearranged(EditField7->text(), v));
    EditField7->setTextColor(colour::Black);
    const QString typed = EditField7->text();
    if (typed.isEmpty()) {
        guide::say(StaticText13, QStringLiteral("Please key in your answer."), colour::PromptRed);
        EditField7->setFocus();
    } else if (!vx::TextEq(typed, Qu)) {
        EditField7->setTextColor(colour::Red);
        guide::say(StaticText13, QStringLiteral("Oh no! Your answer is wrong. Please try again."), colour::WrongGrey);
        EditField7->setFocus();
    } else {
        guide::say(StaticText13, QStringLiteral("Good. Your answer is correct."), GoodGreen);
        guide::accept({{EditField7, Qu}}, true);
        StaticText14->setText(QStringLiteral("(") + typed + QStringLiteral(") = 0"));
        StaticText14->setVisible(true);
        // When Ar is 1, the factor is the bare letter plus a constant, so the term line is skipped
        // and the root row follows the factor line.
        if (Ar != 1) {
            // The constant moved over: "3x + 2" leaves 3x = -2.
            StaticText15->setText(vx::Str(Ar) + v + QStringLiteral(" ="));
            StaticText15->setVisible(true);
            // The sign and the constant are the second and third space-separated parts of the
            // factor, and the sign flips: "2x - 5" gives "-5" and then "5", so the line reads 2x =
            // 5.
            QString moved = vx::NthField(typed, QStringLiteral(" "), 2) + vx::NthField(typed, QStringLiteral(" "), 3);
            if (moved.startsWith(QLatin1Char('+'))) moved.replace(QLatin1Char('+'), QLatin1Char('-'));
            else if (moved.startsWith(QLatin1Char('-'))) moved.remove(QLatin1Char('-'));
            StaticText16->setText(moved);
            StaticText16->setVisible(true);
        }
        guide::showAll({StaticText2, PushButton7});
        guide::say(Warning, QStringLiteral("Now calculate the value of ") + v + QStringLiteral("."));
        PushButton2->setVisible(false);
        EditField1->setVisible(true);
        EditField1->setFocus();
    }
    // Repaints the window whichever branch ran.
    update();
}

// ---- Root ----

void Guide3::PushButton7_Action()
{
    // StAns is the root text Event_Open worked out from the sum.
    if (vx::TextEq(EditField1->text(), StAns)) {
        EditField1->setTextColor(colour::Black);
        guide::say(StaticText13, QStringLiteral("Good. You've got it! Click 'Done'"), GoodGreen);
        CButton->setCaption(QStringLiteral("Done"));
        guide::say(Warning, QString());
        StaticText19->setVisible(true);
        Window1* practice = Window1::instance();
        // The accepted root goes into the practice window's first answer box.
        practice->Answer1->setText(EditField1->text());
        // The sum has one root: a second answer left from before would spoil it.
        practice->Answer2->setText(QString());
        EditField1->setBackColor(colour::Accepted);
        // The root field is locked and the OK button goes, so the answer can't be changed after it
        // is sent.
        EditField1->setReadOnly(true);
        PushButton7->setVisible(false);
        clearFocus();
    } else {
        guide::say(StaticText13, QStringLiteral("No, that's not the answer. Please try again."));
        EditField1->setTextColor(colour::Red);
        EditField1->setFocus();
    }
    // OK stops being the default after each press, right or wrong.
    PushButton7->setDefault(false);
}
