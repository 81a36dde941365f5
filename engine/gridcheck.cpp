/*
 * Checks one press of the two-row factor grid. A press reads the four field texts into values and
 * rewrites some of them (read), then turns those values into the derived label texts (display). It
 * compares the expression those labels spell with config.leftSide, marks a wrong grid by following
 * a step plan, and accepts rows that hold P and Q in either order. It then colours the labels
 * (finish). GridCheck keeps three pieces of state between presses: values, which read fills and
 * display uses; co, which decides correction mode; and cx1, which sends later presses to the entry
 * hook.
 */
#include "engine/gridcheck.h"
#include "platform/numtext.h"
#include <algorithm>

namespace vx::grid {
namespace {

// "?" is what markField leaves in an empty red field, so a field marked that way also counts as
// missing.
bool missing(const QString& t) { return t.isEmpty() || t == QLatin1String("?"); }
bool zeroText(const QString& t)
{
    return t == QLatin1String("0") || t == QLatin1String("-0") || t == QLatin1String("+0");
}
bool loneSign(const QString& t) { return t == QLatin1String("+") || t == QLatin1String("-"); }

// The last character is matched against the letter by TextEq, and empty text never ends in it.
bool endsInLetter(const QString& t, const QString& letter)
{
    return !t.isEmpty() && TextEq(t.right(1), letter);
}

QString plain(qint64 n) { return QString::number(n); }
// A positive number gains "+", a negative one already carries "-", and zero stays "0".
QString signedText(qint64 n) { return n > 0 ? QLatin1Char('+') + plain(n) : plain(n); }

// A signed product with the letter, a coefficient 1 left out: "+x", "-x", "+3x".
QString signedLetterTerm(qint64 n, const QString& letter)
{
    if (n == 1) return QLatin1Char('+') + letter;
    if (n == -1) return QLatin1Char('-') + letter;
    return signedText(n) + letter;
}

// With collapseZeroX set, a product written "0x" becomes "0". Any other text is left unchanged.
void collapse(QString& label, const GridConfig& c)
{
    if (c.collapseZeroX && TextEq(label, QLatin1Char('0') + c.letter)) label = QStringLiteral("0");
}

// For example, p = 2·(-3) with xRead "2x" gives "-6x". The text is emptied when either field is
// missing, or when the constant reads 0 but is not the text "0". A zero constant in any sign form
// then forces "0", even after that emptying.
QString crossProduct(qint64 p, const QString& xRead, const QString& xField, const QString& cField,
                     qint64 t, const GridConfig& c)
{
    QString s = endsInLetter(xRead, c.letter) ? signedLetterTerm(p, c.letter) : plain(p);
    if (missing(xField) || missing(cField) || (t == 0 && cField != QLatin1String("0"))) s.clear();
    if (zeroText(cField)) s = QStringLiteral("0");
    collapse(s, c);
    return s;
}

} // namespace

// For example, "+12x" gives 12 and "abc" gives 0. At most kDigitCap digits are read, so
// "1234567890" gives 123456789, and non-ASCII digits stop the scan.
qint64 leadingNumber(const QString& text)
{
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 n = 0;
    for (int digits = 0; i < text.size() && digits < kDigitCap && text[i].isDigit() && text[i].unicode() < 128;
         ++i, ++digits)
        n = n * 10 + (text[i].unicode() - '0');
    return negative ? -n : n;
}

GridReading readGrid(const std::array<QString, 4>& texts, const QString& letter)
{
    // r.texts starts as a copy of the input, so only the rewrites below make it differ from the
    // fields.
    GridReading r{{}, texts};
    GridValues& v = r.values;
    auto readX = [&](Field f, QString& x, qint64& vx) {
        x = texts[f];
        // A bare letter counts as coefficient 1; any other text is read by leadingNumber.
        vx = TextEq(x, letter) ? 1 : leadingNumber(x);
        if (TextEq(x, QLatin1Char('1') + letter)) r.texts[f] = letter;
    };
    auto readC = [&](Field f, qint64& t) {
        t = leadingNumber(texts[f]);
        // A positive constant gains its "+": "3" and "03" both become "+3". Zero and negative
        // constants keep their text.
        if (t > 0) r.texts[f] = QLatin1Char('+') + QString::number(t);
    };
    readX(X1, v.x1, v.vx1);
    readX(X2, v.x2, v.vx2);
    readC(C1, v.t1);
    readC(C2, v.t2);
    // The lower product is row 1's x-term times row 2's constant, and the upper is the reverse.
    // For rows "2x","-1" and "x","+3": p1 = 2·3 = 6 and p2 = 1·(-1) = -1.
    v.p1 = v.vx1 * v.t2;
    v.p2 = v.vx2 * v.t1;
    return r;
}

DisplayTexts displayPass(const GridValues& v, const std::array<QString, 4>& f, const GridConfig& c)
{
    DisplayTexts d;
    d.lower = crossProduct(v.p1, v.x1, f[X1], f[C2], v.t2, c);
    d.upper = crossProduct(v.p2, v.x2, f[X2], f[C1], v.t1, c);

    // The first term is the product of both x coefficients. The letter is added if either x-term
    // ends in it, and a product of 1 shows the letter alone: "2x" and "x" give "2x".
    const bool e1 = endsInLetter(v.x1, c.letter), e2 = endsInLetter(v.x2, c.letter);
    const qint64 a = v.vx1 * v.vx2;
    if (e1 || e2) d.first = a == 1 ? c.letter : plain(a) + c.letter;
    else d.first = plain(a);
    d.raised = e1 && e2;
    if (missing(v.x1) || missing(v.x2)) d.first.clear();
    // A collapsed "0x" also hides the raised "2".
    if (c.collapseZeroX && TextEq(d.first, QLatin1Char('0') + c.letter)) {
        d.first = QStringLiteral("0");
        d.raised = false;
    }

    // For example, t1 = -1 and t2 = 3 give "-3".
    d.last = signedText(v.t1 * v.t2);
    if (missing(f[C1]) || missing(f[C2])) d.last.clear();
    // In this mode, a constant that reads 0 without being "0" empties the last term. A cross
    // product of "0" then sets the last term to "0", which overrides that emptying.
    if (c.lastTermZeroFromCross) {
        if ((v.t1 == 0 && f[C1] != QLatin1String("0")) || (v.t2 == 0 && f[C2] != QLatin1String("0"))) d.last.clear();
        if (d.upper == QLatin1String("0") || d.lower == QLatin1String("0")) d.last = QStringLiteral("0");
    } else if (loneSign(f[C1]) || loneSign(f[C2])) {
        d.last.clear();
    }

    // Letter terms on both sides give a signed letter sum: "-x" and "+6x" give "+5x". Two plain
    // texts give an unsigned sum. A mix leaves the middle empty. A "0" side makes the middle a
    // copy of the other side.
    const qint64 sum = v.p1 + v.p2;
    const bool u = endsInLetter(d.upper, c.letter), l = endsInLetter(d.lower, c.letter);
    if (u && l) d.middle = signedLetterTerm(sum, c.letter);
    else if (!u && !l && !d.upper.isEmpty() && !d.lower.isEmpty()) d.middle = plain(sum);
    if (d.upper == QLatin1String("0") && d.lower != QLatin1String("0")) d.middle = d.lower;
    else if (d.lower == QLatin1String("0") && d.upper != QLatin1String("0")) d.middle = d.upper;
    collapse(d.middle, c);
    return d;
}

QString gridExpression(const QString& first, const QString& middle, const QString& last)
{
    // "+" is spaced before "-", and each sign gets a space on both sides. An empty middle joins
    // the first and last terms directly.
    QString e = first + QStringLiteral("^2") + middle + last;
    e.replace(QLatin1Char('+'), QStringLiteral(" + "));
    e.replace(QLatin1Char('-'), QStringLiteral(" - "));
    return e;
}

namespace {

// The orientation search: the first of thirteen cases whose condition holds.
// Whole rows first (row 1, then row 2), then single fields (row 1's x-term and
// constant, row 2's x-term and constant), each tried as P/Q before Q/P.
std::vector<MarkStep> orientationPlan(const std::array<QString, 4>& f, const GridConfig& c)
{
    const std::array<QString, 4> pq{c.px, c.qx, c.pc, c.qc}; // row 1 as P, row 2 as Q
    const std::array<QString, 4> qp{c.qx, c.px, c.qc, c.pc}; // row 1 as Q, row 2 as P
    auto eq = [&](Field x, const std::array<QString, 4>& o) { return TextEq(f[x], o[x]); };
    // Anchors first, then the other fields in the order given.
    auto plan = [](const std::array<QString, 4>& o, std::initializer_list<std::pair<Field, Role>> steps) {
        std::vector<MarkStep> s;
        for (const auto& [field, role] : steps) s.push_back({field, role, o[field]});
        return s;
    };
    const auto A = Role::Anchor, K = Role::Compared, W = Role::Wrong;
    for (const auto* o : {&pq, &qp})
        if (eq(X1, *o) && eq(C1, *o)) return plan(*o, {{X1, A}, {C1, A}, {X2, K}, {C2, K}});
    for (const auto* o : {&pq, &qp})
        if (eq(X2, *o) && eq(C2, *o)) return plan(*o, {{X2, A}, {C2, A}, {X1, K}, {C1, K}});
    // The whole-row cases have already failed, so the field sharing the anchor's row cannot match
    // and is marked Wrong.
    for (const auto* o : {&pq, &qp})
        if (eq(X1, *o)) return plan(*o, {{X1, A}, {X2, K}, {C1, W}, {C2, K}});
    for (const auto* o : {&pq, &qp})
        if (eq(C1, *o)) return plan(*o, {{C1, A}, {X1, W}, {X2, K}, {C2, K}});
    for (const auto* o : {&pq, &qp})
        if (eq(X2, *o)) return plan(*o, {{X2, A}, {C2, W}, {X1, K}, {C1, K}});
    for (const auto* o : {&pq, &qp})
        if (eq(C2, *o)) return plan(*o, {{C2, A}, {X2, W}, {X1, K}, {C1, K}});
    // Neither orientation matches any field, so every field is Wrong against the P/Q texts.
    return plan(pq, {{X2, W}, {X1, W}, {C1, W}, {C2, W}});
}

// Both x-terms are the same letter term: each is judged alone, and the
// constants are taken in either order, one anchoring the other.
std::vector<MarkStep> equalXPlan(const std::array<QString, 4>& f, const GridConfig& c)
{
    std::vector<MarkStep> s{{X1, Role::Compared, c.px}, {X2, Role::Compared, c.qx}};
    // If C2 anchors, C1 has already failed to equal both pc and qc, so it is Wrong rather than
    // Compared.
    if (TextEq(f[C1], c.pc)) s.insert(s.end(), {{C1, Role::Anchor, c.pc}, {C2, Role::Compared, c.qc}});
    else if (TextEq(f[C1], c.qc)) s.insert(s.end(), {{C1, Role::Anchor, c.qc}, {C2, Role::Compared, c.pc}});
    else if (TextEq(f[C2], c.qc)) s.insert(s.end(), {{C2, Role::Anchor, c.qc}, {C1, Role::Wrong, c.pc}});
    else if (TextEq(f[C2], c.pc)) s.insert(s.end(), {{C2, Role::Anchor, c.pc}, {C1, Role::Wrong, c.qc}});
    else s.insert(s.end(), {{C1, Role::Wrong, c.pc}, {C2, Role::Wrong, c.qc}});
    return s;
}

} // namespace

std::vector<MarkStep> markingPlan(const std::array<QString, 4>& fields, const GridConfig& c)
{
    return c.equalXTermsMarking ? equalXPlan(fields, c) : orientationPlan(fields, c);
}

FieldMark markField(const MarkStep& s, const QString& text, bool correcting)
{
    // Anchors stay black with their own text, whatever it is. A Compared field stays black only
    // when TextEq matches its expected text.
    if (s.role == Role::Anchor || (s.role == Role::Compared && TextEq(text, s.expected))) return {kBlack, text};
    // In correction mode, the expected text replaces the pupil's.
    if (correcting) return {kPink, s.expected};
    return {kRed, text.isEmpty() ? QStringLiteral("?") : text};
}

LabelColours labelColours(const LabelInputs& in, const GridConfig& c)
{
    LabelColours out;
    auto live = [&](bool on) { return on ? c.orange : kLiveGrey; };
    auto derived = [&](bool wrong) { return wrong ? c.derivedRed : kDerivedBlue; };
    const bool xRed = in.red[X1] || in.red[X2], cRed = in.red[C1] || in.red[C2];
    // With ByProduct, the first term is wrong when its label differs from firstTerm or the raised
    // "2" is hidden. With ByFieldMarks, it is wrong when either x-term field is red.
    const bool firstWrong = c.firstTermRule == FirstTermRule::ByProduct
                                ? !TextEq(in.first, c.firstTerm) || !in.raised
                                : xRed;
    // With ByProduct, the label turns orange only when both x-terms hold text.
    const bool firstLive = c.firstTermRule == FirstTermRule::ByProduct ? !in.x1Empty && !in.x2Empty && firstWrong
                                                                        : xRed;
    const bool lastWrong = !TextEq(in.last, c.lastTerm);
    // These pairs match the fields that crossProduct uses for the upper and lower labels.
    const bool upper = in.red[X2] || in.red[C1], lower = in.red[X1] || in.red[C2];
    out.live[FirstTerm] = live(firstLive);
    out.live[LastTerm] = live(cRed && lastWrong);
    out.live[Multiply] = live(xRed || cRed);
    out.live[Add] = out.live[MiddleTerm] = live(upper || lower);
    out.derived[First] = out.derived[Raised2] = derived(firstWrong);
    out.derived[Last] = derived(lastWrong);
    out.derived[Upper] = derived(upper);
    out.derived[Lower] = derived(lower);
    out.derived[Middle] = derived(upper || lower);
    // The rest text is shown if any live label came out orange.
    for (const QColor& l : out.live) out.restText = out.restText || l == c.orange;
    return out;
}

std::vector<Derived> labelsFedBy(Field f)
{
    // Each field feeds the first or last label of its kind, the cross product that uses it, and
    // the middle term.
    switch (f) {
    case X1: return {First, Lower, Middle};
    case X2: return {First, Upper, Middle};
    case C1: return {Last, Upper, Middle};
    case C2: return {Last, Lower, Middle};
    }
    return {};
}

void GridModel::setFieldText(Field f, const QString& t)
{
    // The normaliser, when set, runs before the text is stored.
    text[f] = normalise ? normalise(f, t) : t;
    for (Derived d : labelsFedBy(f)) derived[d].clear();
    if (f == X1 || f == X2) raised = false;
    // Every write sets continueDefault, and finish clears it at the end of each press.
    continueDefault = true;
}

namespace {
std::array<QString, 4> textsOf(const GridView& v)
{
    return {v.fieldText(X1), v.fieldText(X2), v.fieldText(C1), v.fieldText(C2)};
}
} // namespace

void GridCheck::press(GridView& v)
{
    // Once rows are accepted and an entry hook is set, the press runs the hook instead of a check.
    // It still resets the count and colours the labels.
    if (cx1 == 1 && config.entry) {
        co = 0;
        config.entry();
        finish(v);
        return;
    }
    ++co;
    const auto texts = textsOf(v);
    // An all-empty grid prompts the pupil and resets co, so the correction threshold starts its
    // count again.
    if (std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); })) {
        v.setFeedbackColour(kPrompt);
        v.setFeedbackText(QStringLiteral("Please key in your answers."));
        v.focusField(X1, false);
        co = 0;
        finish(v);
        return;
    }
    if (config.onCountedPress) config.onCountedPress();
    // read must come before display, because display uses the values that read stores.
    read(v);
    display(v);
    const bool wrong = !TextEq(gridExpression(v.derivedText(First), v.derivedText(Middle), v.derivedText(Last)),
                               config.leftSide);
    if (wrong) {
        mark(v);
        v.setFeedbackColour(kWrongGrey);
        v.setHelpText(QString());
        v.setFeedbackText(QStringLiteral("The wrong answers are in red. Try again."));
        // The focus goes to the first red field in Field order.
        for (Field f : {X1, X2, C1, C2})
            if (v.fieldColour(f) == kRed) {
                v.focusField(f, true);
                break;
            }
    }
    // In correction mode, mark has already written the expected texts, so the rows match and
    // accept runs with corrected true.
    if (rowsAccepted(v)) accept(v, wrong);
    finish(v);
}

void GridCheck::read(GridView& v)
{
    const GridReading r = readGrid(textsOf(v), config.letter);
    values = r.values;
    for (Field f : {X1, X2, C1, C2})
        if (r.texts[f] != v.fieldText(f)) v.setFieldText(f, r.texts[f]);
}

void GridCheck::display(GridView& v) const
{
    const DisplayTexts d = displayPass(values, textsOf(v), config);
    v.setDerivedText(Lower, d.lower);
    v.setDerivedText(Upper, d.upper);
    v.setDerivedText(First, d.first);
    v.showRaised(d.raised);
    v.setDerivedText(Last, d.last);
    v.setDerivedText(Middle, d.middle);
}

void GridCheck::mark(GridView& v) const
{
    // For example, with threshold 5 the sixth counted press shows corrections.
    const bool correcting = co > config.threshold;
    for (const MarkStep& s : markingPlan(textsOf(v), config)) {
        const FieldMark m = markField(s, v.fieldText(s.field), correcting);
        v.setFieldColour(s.field, m.colour);
        // The text is written only when it changed, because each write empties the labels that
        // field feeds.
        if (m.text != v.fieldText(s.field)) v.setFieldText(s.field, m.text);
    }
}

bool GridCheck::rowsAccepted(const GridView& v) const
{
    const auto f = textsOf(v);
    auto rows = [&](const QString& x1, const QString& c1, const QString& x2, const QString& c2) {
        return TextEq(f[X1], x1) && TextEq(f[C1], c1) && TextEq(f[X2], x2) && TextEq(f[C2], c2);
    };
    // The rows are accepted with P over Q or with Q over P.
    return rows(config.px, config.pc, config.qx, config.qc) || rows(config.qx, config.qc, config.px, config.pc);
}

void GridCheck::accept(GridView& v, bool corrected)
{
    // Setting cx1 sends the next press to the entry hook, if one is set.
    cx1 = 1;
    if (config.onAccepted) config.onAccepted();
    if (corrected) {
        // mark's pink writes emptied the labels, so read and display run again to refill them from
        // the corrected texts.
        read(v);
        display(v);
        v.setFeedbackColour(kCorrections);
        v.setFeedbackText(QStringLiteral("Wrong. The corrections are in pink. Click Continue."));
        v.clearFocus();
    } else {
        for (Field f : {X1, X2, C1, C2}) v.setFieldColour(f, kBlack);
        v.setFeedbackColour(kRight);
        v.clearFocus();
        v.setHelpText(QString());
        v.setFeedbackText(config.rightText);
        if (config.onRight) config.onRight();
    }
    // All four fields become read-only in both branches.
    for (Field f : {X1, X2, C1, C2}) v.setFieldReadOnly(f);
}

void GridCheck::finish(GridView& v) const
{
    LabelInputs in;
    // Only exactly red counts; pink corrections and black fields do not.
    for (Field f : {X1, X2, C1, C2}) in.red[f] = v.fieldColour(f) == kRed;
    in.x1Empty = v.fieldText(X1).isEmpty();
    in.x2Empty = v.fieldText(X2).isEmpty();
    in.first = v.derivedText(First);
    in.last = v.derivedText(Last);
    in.raised = v.raisedShown();
    const LabelColours out = labelColours(in, config);
    for (Live l : {FirstTerm, LastTerm, Multiply, Add, MiddleTerm}) v.setLiveColour(l, out.live[l]);
    for (Derived d : {First, Raised2, Last, Upper, Lower, Middle}) v.setDerivedColour(d, out.derived[d]);
    if (out.restText) v.setHelpText(kRestText);
    v.setContinueDefault(false);
}

} // namespace vx::grid
