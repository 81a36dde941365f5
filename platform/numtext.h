#pragma once
// Numbers as text and text as numbers, the way the whole program writes and reads them.
#include <QString>

namespace vx {

// Default number-to-text conversion: a whole value as plain digits, any other
// value in its shortest decimal form to 15 significant digits (never an
// exponent); -0 gives "0".
// Uses the locale's decimal separator.
QString Str(double value);

// Number formatter. Patterns: '-' shows a minus sign before a negative value,
// '#' an optional digit, '0' a required digit, the '.' the decimal separator
// (written as the locale's). Rounds half away from zero to the pattern's decimals.
// Examples: Format(-0.5, "-#.00") == "-.50", Format(8, "-#.#") == "8.", Format(7, "00") == "07".
QString Format(double value, const QString& pattern);

// Text-to-number: skips leading blanks, reads an optional sign, digits and one
// decimal separator, and ignores the rest; a text with no number gives 0.
double Val(const QString& text);

// The whole text is a number as Val reads it, and nothing else: an optional
// sign, digits and at most one decimal separator (".5" and "5." count), whose
// value is finite.
bool IsNumber(const QString& text);

// Whole number nearest to x, halves away from zero.
double Round(double x);

// Text equality as the program means it: letter case is ignored, nothing trimmed.
bool TextEq(const QString& a, const QString& b);

// Every occurrence of `what` in `text` replaced, case-insensitively like TextEq.
QString ReplaceAll(const QString& text, const QString& what, const QString& with);

// The n-th (1-based) field of text split at sep; empty when there is none.
QString NthField(const QString& text, const QString& sep, int n);

} // namespace vx
