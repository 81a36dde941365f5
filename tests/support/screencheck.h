#pragma once
// What a pupil reads on the screen, and number texts that must never be there.
#include "platform/window.h"
#include <QString>
#include <QStringList>

namespace vx::test {

// The part of text that is a number gone wrong: "nan", "inf", an exponent
// ("1e+20"), a negative zero ("-0", "-0.00") or binary noise ("0.30000000000000004",
// "2.9999999"). Empty when the text is clean.
QString badNumber(const QString& text);

// Every text a window shows but the pupil's own typing: its title, static
// texts, read-only field texts, button and radio captions and the chosen popup
// row, each as "Control: text".
QStringList shownTexts(const Window* w);

// What the pupil has typed: the texts of the editable fields of the open windows.
QStringList typedTexts();

// The first of texts with a number gone wrong that is not the pupil's own
// typing shown back (a name "2e5" on the report: part of one of typed), with
// what is wrong in it; empty when none.
QString firstBadText(const QStringList& texts, const QStringList& typed);

} // namespace vx::test
