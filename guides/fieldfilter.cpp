/*
 * Builds the key and text rules of the guides' entry fields and applies them. decideKey() and
 * tidyStep() decide from plain values only. filterKey() gathers those values from the field and
 * Module1 (the letter of sum Module1.N, the decimal separator) and turns the decided effects into
 * widget calls. filterText() makes the field's step button the default and applies one tidy step
 * per text change, and its own write starts the next step. tidy() runs the same sequence as a pure
 * recursion, reaching the text and caret that the nested changes reach.
 */
#include "guides/fieldfilter.h"
#include "engine/module1.h"
#include "guides/stepcheck.h"
#include "platform/controls.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include "platform/window.h"

namespace guide {

FieldRule rearrangeField()
{
    // Typed left side: digits, -, +, blank, ^ and the letter are taken; a leading 0, + or blank is
    // later removed by the text filter.
    FieldRule r;
    r.extraKeys = QStringLiteral("-+ ^");
    r.letter = true;
    r.leadingRefused = QStringLiteral("0+ ");
    return r;
}

FieldRule numberField(const QString& prompt, bool minus)
{
    FieldRule r;
    if (minus) r.extraKeys = QStringLiteral("-");
    r.prompt = prompt;
    return r;
}

FieldRule rootField(const QString& prompt, const std::optional<QString>& warning)
{
    // A root field is a number field (so "-" is taken) that also takes the decimal separator.
    FieldRule r = numberField(prompt);
    r.decimalPoint = true;
    r.promptWarning = warning;
    return r;
}

// Warns when either root of sum n has a fraction: roots 3 and -2 give no warning, while 2.5 and 1
// give the message. A carriage return, QChar(13), joins its two sentences.
std::optional<QString> twoDecimalWarning(int n)
{
    const auto whole = [](double r) { return vx::Round(r) == r; };
    if (whole(Module1.Ans1[n]) && whole(Module1.Ans2[n])) return std::nullopt;
    return QStringLiteral("If an answer exceeds 2 decimal places, give the answer correct to 2 decimal places.") + QChar(13)
        + QStringLiteral("E.g. 2.995 must be entered as 3.00; not 3.");
}

namespace {
// Codes 8, 9, 28, 29 and 127 are taken by every field, whatever its rule.
bool editingKey(ushort code)
{
    switch (code) {
    case 8: case 9: case 28: case 29: case 127: return true;
    default: return false;
    }
}

bool accepted(const FieldRule& rule, const QString& key, const KeyContext& ctx)
{
    const ushort code = key[0].unicode();
    if (editingKey(code) || (rule.digits && code >= '0' && code <= '9')) return true;
    if (rule.extraKeys.contains(key[0])) return true;
    if (rule.letter && vx::TextEq(key, ctx.letter)) return true;
    // An empty separator never matches, so no decimal point is taken while it is empty.
    return rule.decimalPoint && !ctx.decPt.isEmpty() && key == ctx.decPt;
}
} // namespace

KeyEffects decideKey(const FieldRule& rule, const QString& key, const KeyContext& ctx)
{
    KeyEffects e;
    // Anything but a single character is swallowed, with no other effect.
    if (key.size() != 1) {
        e.swallow = true;
        return e;
    }
    const ushort code = key[0].unicode();
    const bool editable = !ctx.readOnly;
    // Tab and Return leave the colour alone; any other key in an editable field turns the text
    // grey, even one swallowed below.
    e.grey = editable && code != 9 && code != 13;
    e.prompt = editable && ctx.empty && !rule.prompt.isEmpty() && (code != 13 || rule.promptOnReturn);
    // Return is never typed into the field; it pushes the step button only when the field is
    // editable.
    if (code == 13) {
        e.push = editable;
        e.swallow = true;
        return e;
    }
    // Only a capital that TextEq matches to the sum's letter lands here. In a rearrange field with
    // letter x, X greys the text, beeps, warns and is swallowed.
    if (rule.letter && code >= 'A' && code <= 'Z' && vx::TextEq(key, ctx.letter)) {
        e.capsWarning = true;
        e.swallow = true;
        return e;
    }
    e.swallow = !accepted(rule, key, ctx);
    return e;
}

std::optional<Rewrite> tidyStep(const QString& text, const QString& leadingRefused)
{
    const QChar mark = QLatin1Char('?');
    // Order matters: a leading ? goes first, so ?5? becomes 5? and then 5. A trailing ? goes only
    // when the text does not also start with one, and a lone ? matches neither rule, so it stays.
    if (text.size() > 1 && text.startsWith(mark)) return Rewrite{text.mid(1), false};
    if (text.endsWith(mark) && !text.startsWith(mark)) return Rewrite{text.left(text.size() - 1), false};
    if (!text.isEmpty() && leadingRefused.contains(text[0])) return Rewrite{text.mid(1), true};
    return std::nullopt;
}

Tidied tidy(const QString& text, int caret, const QString& leadingRefused)
{
    const auto step = tidyStep(text, leadingRefused);
    // With nothing to rewrite the given caret is kept; it plays no part otherwise.
    if (!step) return {text, caret};
    // The nested pass settles the text; this rule then places the caret.
    Tidied t = tidy(step->text, int(step->text.size()), leadingRefused);
    // The outermost rewrite places the caret. In a rearrange field, ?05 becomes 05 and then 5, and
    // ends with the caret at 1, the end, because the first rewrite removed a ?.
    t.caret = step->caretAtStart ? 0 : int(t.text.size());
    return t;
}

bool filterKey(const FieldLink& link, const FieldRule& rule, const QString& key)
{
    KeyContext ctx;
    ctx.readOnly = link.field->readOnly();
    ctx.empty = link.field->text().isEmpty();
    ctx.letter = Module1.V[Module1.N];
    ctx.decPt = Module1.DecPt;
    const KeyEffects e = decideKey(rule, key, ctx);
    // Effects are applied in KeyEffects order, so the prompt is written before Return pushes the
    // step, and the step's own messages come after it.
    if (e.grey) link.field->setTextColor(colour::TypingGrey);
    if (e.prompt) {
        say(link.feedback, rule.prompt);
        if (rule.promptWarning) say(link.warning, *rule.promptWarning);
    }
    if (e.push) link.step->Push();
    if (e.capsWarning) {
        vx::services().beep();
        say(link.warning, CapsWarning);
    }
    return e.swallow;
}

void makeDefault(vx::PushButton* step)
{
    // Every other default button of the window is cleared first, so only one default is left.
    for (const auto& c : step->window()->controls())
        if (auto* b = dynamic_cast<vx::PushButton*>(c.get()); b && b != step && b->isDefault()) b->setDefault(false);
    step->setDefault(true);
}

void filterText(const FieldLink& link, const FieldRule& rule)
{
    makeDefault(link.step);
    const auto step = tidyStep(link.field->text(), rule.leadingRefused);
    if (!step) return;
    // The write runs this filter again, nested; the caret is placed after it.
    link.field->setText(step->text);
    // The caret is placed by the field's text after the nested filter, not by step->text, so it
    // lands at the end of the fully tidied text.
    link.field->setSelStart(step->caretAtStart ? 0 : int(link.field->text().size()));
}

} // namespace guide
