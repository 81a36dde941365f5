// The coefficient normalisers of the keyed equation row.
#include "fuzz/support.h"
#include "practice/normalisers.h"
#include <algorithm>

using keyed::Coefficient;
using vx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    vx::fuzz::setUp();
    // Field, caret and letter first, then the text right after a change.
    const auto field = Coefficient(data[0] % 3);
    // The caret is the raw byte, 0 to 255, and is often past the end of the text, so normalise()
    // is also run with carets beyond it.
    const int caret = data[1];
    // The empty letter stands for a question without one; the letter check below then passes on
    // its own.
    static const char* const letters[] = {"", "x", "y", "a", "t"};
    const QString letter = QString::fromLatin1(letters[data[2] % 5]);
    const QString text = vx::fuzz::typedText(data + 3, size - 3);

    const keyed::Normalised r = keyed::normalise(field, text, caret, letter);
    check(keyed::isFinal(field, r.text, letter), "one pass ends in a text no step changes", text);
    check(r.caret >= 0 && r.caret <= r.text.size(), "the caret stays inside the text", text);
    // A settled text stays settled, wherever the caret stands.
    check(!keyed::normalise(field, r.text, caret % (int(r.text.size()) + 1), letter).rewritten,
          "a settled text stays settled", r.text);
    check(r.text.size() <= keyed::characterBound(field), "the text keeps within the field's length", r.text);
    const auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); };
    // The search starts at index 1 so that a leading sign is allowed; qMin keeps the start at 0
    // for an empty text.
    check(std::none_of(r.text.begin() + qMin<qsizetype>(1, r.text.size()), r.text.end(), isSign),
          "one sign at most, and that in front", r.text);
    check(letter.isEmpty() || !r.text.contains(letter, Qt::CaseInsensitive), "the question's letter is removed", r.text);
    return 0;
}
