/*
 * Finds numbers drawn wrongly in screen texts, using one shared case-insensitive pattern.
 * shownTexts collects what a window displays as "name: text" lines. typedTexts collects the
 * contents of the editable fields of all registered windows. firstBadText reports the first match
 * in the shown texts that no typed text contains.
 */
#include "tests/support/screencheck.h"
#include <QRegularExpression>

namespace vx::test {

namespace {
const QRegularExpression& badPattern()
{
    // Built once, on the first call. For "-0", the lookbehind rejects a word character, dot or
    // comma before the minus, so "5-0" does not match. The lookahead rejects "-0.5" after
    // backtracking, yet accepts "-0.00". For noise, "0.30000000000000004" matches through 3, then
    // the zeros, then 4.
    static const QRegularExpression bad(QStringLiteral(
        "\\b(?:nan|inf|infinity)\\b"                 // not a number, overflow
        "|\\d[eE][+-]?\\d"                           // exponent
        "|(?<![\\w.,])-0(?:[.,]0*)?(?![\\d.,])"      // negative zero
        "|\\d[.,]\\d*(?:[1-9]0{6,}[1-9]|9{6,})"),    // binary noise
        QRegularExpression::CaseInsensitiveOption);
    return bad;
}
} // namespace

QString badNumber(const QString& text)
{
    const QRegularExpressionMatch m = badPattern().match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

QStringList shownTexts(const Window* w)
{
    QStringList out{QStringLiteral("title: ") + w->title()};
    for (const auto& c : w->controls()) {
        QString t;
        // An editable field gives an empty string, so the pupil's own typing is never listed;
        // empty texts are skipped below.
        if (auto* s = dynamic_cast<StaticText*>(c.get())) t = s->text();
        else if (auto* f = dynamic_cast<EditField*>(c.get())) t = f->readOnly() ? f->text() : QString();
        else if (auto* b = dynamic_cast<PushButton*>(c.get())) t = b->caption();
        else if (auto* r = dynamic_cast<RadioButton*>(c.get())) t = r->caption();
        else if (auto* p = dynamic_cast<PopupMenu*>(c.get())) t = p->text();
        if (!t.isEmpty()) out << c->name() + QStringLiteral(": ") + t;
    }
    return out;
}

QStringList typedTexts()
{
    QStringList out;
    for (Window* w : WindowRegister::all())
        for (const auto& c : w->controls())
            if (auto* f = dynamic_cast<EditField*>(c.get()); f && !f->readOnly() && !f->text().isEmpty()) out << f->text();
    return out;
}

QString firstBadText(const QStringList& texts, const QStringList& typed)
{
    for (const QString& t : texts) {
        for (auto it = badPattern().globalMatch(t); it.hasNext();) {
            const QString bad = it.next().captured(0);
            // A match is excused when any typed text contains it: a typed "2e5" shown back in a
            // label is not reported.
            const bool echoed = std::any_of(typed.begin(), typed.end(), [&](const QString& y) { return y.contains(bad); });
            if (!echoed) return QStringLiteral("\"%1\" in %2").arg(bad, t);
        }
    }
    return QString();
}

} // namespace vx::test
