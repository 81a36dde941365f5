// The guides' entry fields: the keys each kind of field takes, and the tidying
// of its text.
#include "fuzz/support.h"
#include "guides/fieldfilter.h"

using vx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    vx::fuzz::setUp();
    // Kind of field, caret and the field's state first, then the keys typed.
    const guide::FieldRule rules[] = {guide::rearrangeField(), guide::numberField(QStringLiteral("Type a number.")),
                                      guide::numberField(QStringLiteral("Type a number."), false),
                                      guide::rootField(QStringLiteral("Type a root."), std::nullopt)};
    // The four rules cover each kind a guide builds; the second and third differ only in whether
    // "-" is taken.
    const guide::FieldRule& rule = rules[data[0] % 4];
    const QString text = vx::fuzz::typedText(data + 3, size - 3);
    const int caret = data[1] % (int(text.size()) + 1);
    guide::KeyContext ctx;
    // Bit 0 of the third byte makes the field read-only and bit 1 marks it empty. Neither changes
    // which keys are swallowed, only the other effects.
    ctx.readOnly = data[2] & 1;
    ctx.empty = data[2] & 2;
    ctx.letter = QStringLiteral("x");
    ctx.decPt = QStringLiteral(".");

    for (QChar ch : text) {
        const guide::KeyEffects e = guide::decideKey(rule, QString(ch), ctx);
        // Control characters and Delete are passed over because editing keys are taken by every
        // field. A swallowed key needs no test.
        if (e.swallow || ch.unicode() < 32 || ch.unicode() == 127) continue;
        // toLower lets a capital X pass this test as well as a small one.
        const bool own = (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || rule.extraKeys.contains(ch) ||
                         (rule.letter && ch.toLower() == QLatin1Char('x')) || (rule.decimalPoint && ch == QLatin1Char('.'));
        check(own, "a field takes only its own keys", QString(ch));
    }

    const guide::Tidied t = guide::tidy(text, caret, rule.leadingRefused);
    check(!guide::tidyStep(t.text, rule.leadingRefused), "the filter runs to a text it leaves alone", text);
    check(t.caret >= 0 && t.caret <= t.text.size(), "the caret stays inside the text", text);
    // The caret is brought back inside the tidied text before the second run, since tidying may
    // have shortened the text.
    check(guide::tidy(t.text, caret % (int(t.text.size()) + 1), rule.leadingRefused).text == t.text,
          "a tidied text stays tidied", t.text);
    return 0;
}
