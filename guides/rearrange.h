#pragma once
// The rearrange step that opens a guide when the sum's equation is not yet in
// its simplest standard form. Shared by the guides that offer it:
//   rearrangeOpening(n)    whether the step is needed, with its two messages
//   rearranged(typed, v)   the pupil's left side rewritten to the spacing of
//                          Module1.EqLeft (as the rearrange field shows it)
//   rearrangeHint(n)       the hint a wrong left side gets on the Warning line
//   drawEntryHint(g, v)    the blue "[Enter x^2 for x².]" line beside the field
// The field's keys and text filter are guide::rearrangeField().
#include "guides/fieldfilter.h"
#include <QString>
#include <optional>

namespace vx {
class EditField;
class Graphics;
class StaticText;
}

namespace guide {

struct Opening {
    bool rearrange = false; // false: the guide starts on its own first step
    QString feedback;       // feedback line when rearrange
    QString warning;        // Warning line when rearrange; may be empty
};

// Reads Module1.Cf, Eq(n) and C(n).
Opening rearrangeOpening(int n);
// The constant stands first in Eq(n), signed or not / alone on its right side.
bool constantFirst(int n);
bool constantAlone(int n);

QString rearranged(const QString& typed, const QString& letter);

QString rearrangeHint(int n);

// The step's check up to its verdict: a prompt for an empty field; else the
// guide mark, the rewrite written back, and for a wrong left side the grey
// message, the hint (rearrangeHint(n) unless the guide gives its own), the
// red text and the focus. True when it is right.
bool checkRearranged(const FieldLink& link, int n, const std::optional<QString>& hint = std::nullopt);

void drawEntryHint(vx::Graphics& g, const QString& letter);

} // namespace guide
