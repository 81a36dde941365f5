#pragma once
// The fifth lesson's sums and entry fields as pure rules: the sum an attempt
// draws, the keys each field takes and how a change of its text settles, and
// how a typed root is read.
#include "guides/guide1fields.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vx::lesson5 {

inline constexpr int kMostSums = 50;

// One sum: (x + dx1)(A1b·x + ex1) multiplied out, with every text the steps compare.
struct Sum {
    double rx = 0, dx = 0, ex = 0;       // the last decision draw, the unrounded constants
    int A1 = 0, A1a = 0, A1b = 0, dx1 = 0, ex1 = 0, B1 = 0, C1 = 0;
    QString A1as, A1bs, dxs, exs, B1s, C1s;
    QString Q1, An1, An2;                // left side and the two factors, re-spaced
    QString rest;                        // the equation after its squared term, " + 7x + 12 = 0"
    double valx1 = 0, valx2 = 0;         // the factors' roots
};

// Every "+" to " + ", then every "-" to " - ".
QString respaced(QString t);

// One attempt, five draws in turn: the x² coefficient, the two constants, the two signs.
Sum drawSum(const std::function<double()>& rnd);

// Attempts until the left side is none of `earlier` (the sums already made).
Sum newSum(const std::function<double()>& rnd, const QStringList& earlier);

// Keys a field lets through beside the editing keys (Backspace, Tab, Return,
// the left and right arrows, Delete, and Escape, which presses Close); letters
// in either case.
inline const QString kXTermKeys = QStringLiteral("123456789x");
inline const QString kConstantKeys = QStringLiteral("0123456789+-");
inline const QString kFactorKeys = QStringLiteral("0123456789x+- ");
inline const QString kRootKeys = QStringLiteral("0123456789+-. ");
bool swallows(const QString& key, const QString& admitted);
// Any key but Tab and Return turns an editable field's text typing grey.
bool greys(const QString& key);

using guide1::Edit;

// Grid x-term: a "?" beside a character goes, and an x stands in front of nothing.
Edit settleXTerm(Edit e);
// Grid constant: one sign, only in front; no "0" first or right after the sign.
Edit settleConstant(Edit e);
// Factor fields settle as the factorisation guide's do (guide1::settleFactor).

// A typed root with its blanks removed: an optional sign, digits and at most
// one ".", correctly rounded; anything else is no number and matches no root.
std::optional<double> readRoot(const QString& typed);

} // namespace vx::lesson5
