#pragma once
// The factorisation guide's entry fields as pure rules on a field's text and
// caret: which key a field takes, and how a change of its text is settled.
// A settling rule that writes the text runs a whole nested settling at once
// (as the field's change event would) before it places the caret; after a
// write the caret stands at the end, as a field's own text write leaves it.
#include <QString>

namespace vx::guide1 {

enum class Key { Take, Swallow, CapsWarning };

struct KeyState {
    QString text;
    int caret = 0;       // selection start
    QString selected;
};

struct Edit {
    QString text;
    int caret = 0;
};

// Grid x-term fields: a number of up to four digits and the letter at its end.
Key xTermKey(const KeyState& s, const QString& key, const QString& letter);
Edit settleXTerm(Edit e, const QString& letter);

// Grid constant fields: an optional sign in front and up to six digits.
inline constexpr int kConstantDigits = 6;
inline constexpr int kConstantLimit = kConstantDigits + 1;
Key constantKey(const KeyState& s, const QString& key);
// ps: the caret saved while a sign is moved to the front (one for both fields).
Edit settleConstant(Edit e, const QString& letter, int& ps);

// Factor fields: digits, signs, blanks and the letter; never a leading 0, sign or blank.
Key factorKey(const QString& key, const QString& letter);
Edit settleFactor(Edit e);

// Root fields: digits, "-" and the decimal separator.
Key rootKey(const QString& key, const QString& decimalPoint);
Edit settleRoot(Edit e);

} // namespace vx::guide1
