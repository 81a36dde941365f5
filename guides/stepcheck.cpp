/*
 * Implements the verdict and marking procedure shared by all guide steps. judge collects each
 * field's text and its expected text, and judgeTexts returns Prompt, Right or Wrong. markWrong and
 * accept then colour, lock and focus the fields, and check chains judging with the prompt or wrong
 * handling. The remaining helpers close a guide, reveal controls and write message lines.
 */
#include "guides/stepcheck.h"
#include "app/window1.h"
#include "platform/controls.h"
#include "platform/numtext.h"
#include <algorithm>

namespace guide {

Press judgeTexts(const std::vector<QString>& typed, const std::vector<QString>& expected)
{
    // A field holding "?" or blanks is not empty.
    if (std::all_of(typed.begin(), typed.end(), [](const QString& t) { return t.isEmpty(); })) return Press::Prompt;
    // More typed texts than expected ones is Wrong; extra expected texts are ignored, so 2 typed
    // against 3 expected compares only the first two.
    for (size_t i = 0; i < typed.size(); ++i)
        if (i >= expected.size() || !vx::TextEq(typed[i], expected[i])) return Press::Wrong;
    return Press::Right;
}

Press judge(const std::vector<Checked>& fields)
{
    std::vector<QString> typed, expected;
    for (const Checked& c : fields) {
        typed.push_back(c.field->text());
        expected.push_back(c.expected);
    }
    return judgeTexts(typed, expected);
}

bool isRight(const Checked& c) { return vx::TextEq(c.field->text(), c.expected); }

void markWrong(const std::vector<Checked>& fields)
{
    // Last to first, so the focus ends in the first wrong field.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        if (isRight(*it)) {
            it->field->setTextColor(colour::Black);
        } else {
            it->field->setTextColor(colour::Red);
            it->field->setFocus();
        }
    }
    // The "?" is written only after colouring, so an empty field was judged against its expected
    // text while still empty.
    for (const Checked& c : fields)
        if (c.field->text().isEmpty()) c.field->setText(QStringLiteral("?"));
}

void accept(const std::vector<Checked>& fields, bool acceptedBack)
{
    for (const Checked& c : fields) c.field->setTextColor(colour::Black);
    for (const Checked& c : fields) c.field->setReadOnly(true);
    if (acceptedBack)
        for (const Checked& c : fields) c.field->setBackColor(colour::Accepted);
}

Press check(const std::vector<Checked>& fields, vx::StaticText* feedback, const QString& prompt, const QString& wrong)
{
    const Press press = judge(fields);
    if (press == Press::Prompt) {
        say(feedback, prompt);
        // The fields must not be empty, since front() takes the first one.
        fields.front().field->setFocus();
    } else if (press == Press::Wrong) {
        say(feedback, wrong);
        markWrong(fields);
    }
    return press;
}

void exitGuide(vx::Window* guide, vx::PushButton* exit)
{
    // The caption is read before the window closes; the practice window's OK button is pushed only
    // after the close.
    const bool done = vx::TextEq(exit->caption(), QStringLiteral("Done"));
    guide->Close();
    if (done) Window1::instance()->OKButton->Push();
}

void showAll(std::initializer_list<vx::Control*> controls)
{
    for (vx::Control* c : controls) c->setVisible(true);
}

void say(vx::StaticText* line, const QString& text) { line->setText(text); }

void say(vx::StaticText* line, const QString& text, const QColor& colour)
{
    line->setTextColor(colour);
    line->setText(text);
}

} // namespace guide
