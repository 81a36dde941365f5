/*
 * Holds the factorisation guide's field rules as pure functions on a field's text, caret and
 * selection. Each key rule looks at the key and the field's state and answers Take, Swallow or
 * CapsWarning, trying its tests in a fixed order so the first match decides. Each settling rule
 * rewrites a changed text and caret. The settling rules recurse through a Pass that calls the same
 * rule again, so every write is settled in full before the outer rule goes on; a rule that finds
 * nothing to change makes no write, which ends the recursion.
 */
#include "guides/guide1fields.h"
#include "guides/fieldfilter.h"
#include "platform/numtext.h"
#include <functional>

namespace vx::guide1 {
namespace {

// Only a one-character key can match; longer key names such as "Enter" always give false.
bool isOneOf(const QString& key, std::initializer_list<int> codes)
{
    if (key.size() != 1) return false;
    for (int c : codes)
        if (key[0].unicode() == c) return true;
    return false;
}

// Backspace, Tab, the left and right arrows, Return and Delete.
bool editingKey(const QString& key) { return isOneOf(key, {8, 9, 28, 29, 13, 127}); }
// Only the ASCII digits 0 to 9 count; other Unicode digits are refused.
bool digit(const QString& key) { return key.size() == 1 && key[0] >= QLatin1Char('0') && key[0] <= QLatin1Char('9'); }
bool sign(const QString& key) { return key == QLatin1String("+") || key == QLatin1String("-"); }
// Tested before the plain letter match in the key rules, so an uppercase A–Z key that TextEq
// matches to the letter gives CapsWarning and not Take.
bool capitalOf(const QString& key, const QString& letter)
{
    return key.size() == 1 && key[0] >= QLatin1Char('A') && key[0] <= QLatin1Char('Z') && TextEq(key, letter);
}
bool startsWithSign(const QString& t) { return t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')); }

using Pass = std::function<Edit(Edit)>;

// A rule's write: the text changes, the caret goes to the end, and the
// change runs a nested settling before the rule goes on.
Edit write(const QString& t, const Pass& pass) { return pass(Edit{t, static_cast<int>(t.size())}); }

// The "?" a check leaves in an empty wrong field goes as soon as something
// stands beside it (the guides' own text filter, with no refused first character).
Edit dropMarker(Edit e, const Pass& pass)
{
    // When tidyStep has nothing to change, the edit comes back untouched and no nested settling
    // runs.
    const auto r = guide::tidyStep(e.text, QString());
    if (!r) return e;
    e = write(r->text, pass);
    // The nested settling may have moved the caret, so it is set back to the end of the settled
    // text.
    e.caret = static_cast<int>(e.text.size());
    return e;
}

Edit removeAll(Edit e, QChar c, const Pass& pass)
{
    // Returning early when the character is absent ends the recursion: the nested settling reaches
    // this point again and makes no further write.
    if (!e.text.contains(c, Qt::CaseInsensitive)) return e;
    QString t = e.text;
    t.remove(c, Qt::CaseInsensitive);
    return write(t, pass);
}

// Leading zeros dropped in one step of up to `most`, the caret then at `at`
// (the nested settling takes any zeros left).
Edit dropZeros(Edit e, int from, int most, const Pass& pass)
{
    // Example: "007x" with from 0 and most 3 gives n = 2, the text "7x" and the caret at 0.
    int n = 0;
    while (n < most && from + n < e.text.size() && e.text[from + n] == QLatin1Char('0')) ++n;
    if (n == 0) return e;
    e = write(e.text.left(from) + e.text.mid(from + n), pass);
    e.caret = from;
    return e;
}

} // namespace

// The tests run in order, so the first match decides. The letter is taken only when the selection
// ends at the end of the text. Without the letter, four digits fill the field; with it, five
// characters do. Once the letter is there, nothing can be typed after it: for "12x" with the caret
// at 3, any key is swallowed.
Key xTermKey(const KeyState& s, const QString& key, const QString& letter)
{
    const int len = static_cast<int>(s.text.size());
    const bool holds = s.text.contains(letter, Qt::CaseInsensitive);
    const bool isLetter = TextEq(key, letter);
    if (capitalOf(key, letter)) return Key::CapsWarning;
    if (editingKey(key)) return Key::Take;
    if (key == QLatin1String("0") && s.caret == 0) return Key::Swallow;
    if (isLetter && s.caret != len - s.selected.size()) return Key::Swallow;
    if (!holds && len == 4 && s.selected.isEmpty() && !isLetter) return Key::Swallow;
    if (holds && len == 5 && !isLetter && (s.selected.isEmpty() || TextEq(s.selected, letter))) return Key::Swallow;
    if (holds && s.caret == len) return Key::Swallow;
    if (digit(key) || isLetter) return Key::Take;
    return Key::Swallow;
}

// Example: "1x2" has the letter at 1, before the last place, so it becomes "12" + "x" = "12x".
// Removing every copy of the letter also merges duplicates into the single letter at the end.
Edit settleXTerm(Edit e, const QString& letter)
{
    const Pass pass = [&](Edit x) { return settleXTerm(x, letter); };
    e = dropMarker(e, pass);
    e = removeAll(e, QLatin1Char('+'), pass);
    e = removeAll(e, QLatin1Char('-'), pass);
    const int at = static_cast<int>(e.text.indexOf(letter, 0, Qt::CaseInsensitive));
    if (at >= 0 && at < e.text.size() - 1) {
        QString t = e.text;
        t.remove(letter, Qt::CaseInsensitive);
        e = write(t + letter, pass);
        e.caret = static_cast<int>(e.text.size());
    }
    return dropZeros(e, 0, 3, pass);
}

// A sign is taken only at the caret 0. A second sign is taken only when it replaces a selection
// that starts at 0. A zero is refused as the first digit, whether or not a sign stands before it.
// Six digits fill an unsigned field, and seven characters fill a signed one.
Key constantKey(const KeyState& s, const QString& key)
{
    const int len = static_cast<int>(s.text.size());
    const bool signed_ = s.text.contains(QLatin1Char('+')) || s.text.contains(QLatin1Char('-'));
    if (editingKey(key)) return Key::Take;
    if (key == QLatin1String("0") && (s.caret == 0 || (signed_ && s.caret == 1))) return Key::Swallow;
    if (!startsWithSign(s.text) && len == kConstantDigits && s.selected.isEmpty() && !sign(key)) return Key::Swallow;
    if (len == kConstantLimit && sign(s.selected) && !sign(key)) return Key::Swallow;
    if (sign(key) && s.caret != 0) return Key::Swallow;
    if (startsWithSign(s.text) && s.selected.isEmpty() && s.caret == 0) return Key::Swallow;
    if (signed_ && sign(key)) return !s.selected.isEmpty() && s.caret == 0 ? Key::Take : Key::Swallow;
    if (digit(key) || sign(key)) return Key::Take;
    return Key::Swallow;
}

// The search for a sign starts at 1, so a sign already in front does not trigger the move.
// Example: "12-" with the caret at 3 sets ps = 3 and gives "12" and then "-12", with the caret at
// min(4, 3) = 3. For "-12+", the "+" is removed and, as a sign already leads, it is not put in
// front.
Edit settleConstant(Edit e, const QString& letter, int& ps)
{
    const Pass pass = [&](Edit x) { return settleConstant(x, letter, ps); };
    e = dropMarker(e, pass);
    if (!letter.isEmpty()) e = removeAll(e, letter[0], pass);
    for (QChar s : {QLatin1Char('+'), QLatin1Char('-')}) {
        if (e.text.indexOf(s, 1) < 1) continue;
        ps = e.caret;
        e = removeAll(e, s, pass);
        if (!startsWithSign(e.text)) {
            e = write(s + e.text, pass);
            e.caret = std::min(ps + 1, static_cast<int>(e.text.size()));
        }
        break;
    }
    // Zeros are dropped at the very front, and then again just after a leading sign.
    e = dropZeros(e, 0, 4, pass);
    if (startsWithSign(e.text)) e = dropZeros(e, 1, 4, pass);
    return e;
}

Key factorKey(const QString& key, const QString& letter)
{
    if (capitalOf(key, letter)) return Key::CapsWarning;
    if (digit(key) || sign(key) || key == QLatin1String(" ") || TextEq(key, letter) || isOneOf(key, {8, 9, 28, 29, 127}))
        return Key::Take;
    return Key::Swallow;
}

Edit settleFactor(Edit e)
{
    // Following the header's rule, the listed characters ("0", the signs and the blank) are the
    // ones tidy refuses as the first character.
    const guide::Tidied t = guide::tidy(e.text, e.caret, QStringLiteral("0+- "));
    return {t.text, t.caret};
}

// The decimal separator is passed in, so the caller decides which character counts as the point.
Key rootKey(const QString& key, const QString& decimalPoint)
{
    if (digit(key) || key == QLatin1String("-") || key == decimalPoint || isOneOf(key, {8, 9, 28, 29, 127}))
        return Key::Take;
    return Key::Swallow;
}

Edit settleRoot(Edit e)
{
    // Tidied with no refused first characters, so a leading "-" or "." is kept.
    const guide::Tidied t = guide::tidy(e.text, e.caret, QString());
    return {t.text, t.caret};
}

} // namespace vx::guide1
