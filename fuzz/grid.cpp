// The grid fields of the factorisation guide and the fifth lesson, their root
// fields, and the grid's reading of a press.
#include "engine/gridcheck.h"
#include "fuzz/support.h"
#include "guides/guide1fields.h"
#include "tutorial/revision5rules.h"
#include <cmath>

using vx::fuzz::check;

namespace {

// A settled edit's caret may stand anywhere from 0 up to just past the last character.
void checkSettled(const vx::guide1::Edit& e, const char* promise, const QString& typed)
{
    check(e.caret >= 0 && e.caret <= e.text.size(), promise, typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    vx::fuzz::setUp();
    const QString text = vx::fuzz::typedText(data + 2, size - 2);
    // The caret runs from 0 to the text's length inclusive; for a three-character text, a first
    // byte of 9 gives 9 % 4 = 1.
    const int caret = data[0] % (int(text.size()) + 1);
    // Only the lowest bit of the second byte matters: odd picks the letter x, even picks t.
    const QString letter = (data[1] & 1) ? QStringLiteral("x") : QStringLiteral("t");
    const vx::guide1::Edit typed{text, caret};

    int ps = 0;
    checkSettled(vx::guide1::settleXTerm(typed, letter), "an x-term field's caret stays inside its text", text);
    checkSettled(vx::guide1::settleConstant(typed, letter, ps), "a constant field's caret stays inside its text", text);
    checkSettled(vx::guide1::settleFactor(typed), "a factor field's caret stays inside its text", text);
    checkSettled(vx::lesson5::settleXTerm(typed), "the lesson's x-term caret stays inside its text", text);
    checkSettled(vx::lesson5::settleConstant(typed), "the lesson's constant caret stays inside its text", text);

    // A root that reads at all must be finite and must rest on at least one digit of the typed
    // text.
    if (const auto root = vx::lesson5::readRoot(text)) {
        check(std::isfinite(*root), "a root read is a finite number", text);
        bool digit = false;
        for (QChar ch : text) digit = digit || ch.isDigit();
        check(digit, "a root read has a digit", text);
    }

    const qint64 lead = vx::grid::leadingNumber(text);
    // At most nine digits: the largest allowed is 999999999 on either side of zero.
    check(lead > -1000000000LL && lead < 1000000000LL, "a grid number has at most nine digits", text);
    const std::array<QString, 4> fields{text, text.left(caret), text.mid(caret), text};
    // The result is not checked; the call only has to return for the whole text and for the two
    // halves around the caret.
    vx::grid::readGrid(fields, letter);
    return 0;
}
