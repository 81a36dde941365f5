/*
 * Builds the page that derives the quadratic formula from ax² + bx + c = 0 by completing the
 * square, as one control list passed to build. Each algebra line is a working string with gaps.
 * Fractions, brackets, exponents, rules and root signs are separate controls laid over those gaps
 * by coordinates. One Continue button advances through PushButton1Chain, whose steps reveal the
 * lines in order and end with the formula box. Marker 98 also calls StaticText98_Highlight to
 * recolour the terms its hint describes.
 */
#include "tutorial/revision7.h"

using namespace vx;
using namespace vx::lesson;

namespace {
// Every control is found by this generated name, so numbers in the chain, the highlight list and
// .inside() calls must match those given to the builders.
QString name(int n) { return QStringLiteral("StaticText%1").arg(n); }

// A letter or number of a fraction (14 pt), underlined as a numerator.
ControlDef term(int n, int l, int t, int w, int h, const QString& s) { return working(n, l, t, w, h, 14, s); }
// A fraction is a numerator placed about 12 px above its term, with the underline acting as the
// bar: b at top 96 over a at top 108 reads b/a.
ControlDef numerator(int n, int l, int t, int w, int h, const QString& s) { return term(n, l, t, w, h, s).underline(); }
// Brackets have a fixed 7 × 21 box at 16 pt, so only their position varies.
ControlDef bracket(int n, int l, int t, const QString& s) { return working(n, l, t, 7, 21, 16, s); }
} // namespace

const RevealChain& Revision7::PushButton1Chain()
{
    // Ten steps behind the one button. Each reveals one derivation line with all its pieces:
    // fraction terms, brackets, exponents, the rules listed by lineNames, and the line's '?'
    // marker where it has one. Step 1 also brings StaticText116, the pointer note built hidden.
    // Nine entries name one StaticText of their step. The last has no name and reveals the formula
    // box's contents, its two rules and marker 114.
    static const RevealChain c{
        QStringLiteral("PushButton1"),
        {{staticTexts({3, 4, 5, 6, 8, 9, 123, 116}), name(3)},
         {staticTexts({7, 10, 12, 13, 14, 15, 95}), name(7)},
         {staticTexts({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 30, 98}), name(16)},
         {staticTexts({32, 33, 34, 35, 36, 38, 39, 42, 43, 44, 46, 47, 102}), name(32)},
         {staticTexts({37, 40, 41, 45, 48, 49, 50, 51, 53, 54, 55, 56}), name(37)},
         {staticTexts({57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 70, 104}), name(57)},
         {staticTexts({69, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81}) + lineNames({1}), name(69)},
         {staticTexts({80, 85, 86, 82, 83, 84, 88, 91, 106}) + lineNames({20, 22}), name(80)},
         {staticTexts({87, 89, 108, 109, 110, 111, 112, 113}) + lineNames({24, 27}), name(87)},
         {staticTexts({90, 92, 93, 94, 96, 99, 100, 114}) + lineNames({23, 25})}}};
    // Built once on the first call and shared by every Revision7 window.
    return c;
}

// pointed chooses red or black for b/a in step 2 (StaticTexts 10 and 12) and for every piece of
// the two (b/2a)² terms in step 3 (22 to 31), the terms the marker's hint about halving and
// squaring refers to. Leaving always sets black rather than restoring an earlier colour, so any
// other colour given to these texts would be lost after the first hover.
void Revision7::StaticText98_Highlight(bool pointed)
{
    const QColor c = pointed ? QColor(255, 0, 0) : QColor(0, 0, 0);
    // The names are listed explicitly; a piece added to these terms is highlighted only if it is
    // added here too.
    for (const QString& n : staticTexts({10, 12, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}))
        ctl<StaticText>(n)->setTextColor(c);
}

void Revision7::createWindow()
{
    // The box name is shared by band and every .inside(box) call for the formula pieces and their
    // hint, so a rename stays in one place.
    const QString box = QStringLiteral("Rectangle2");
    // Derivation lines run down the left side, with markers near x = 285 and hint texts in a
    // column from about x = 300. Changing a working string's text or size misaligns the overlays
    // filling its gaps. Exponent 52 is set visible and is in no chain, so the equation being
    // solved shows from the start. Some hints carry their own overlays: c over a (117, 118) fills
    // the gap in "Subtract from each side". The algebra: halving b/a gives b/2a; -c/a becomes
    // -4ac/4a² by multiplying top and bottom by 4a; √(4a²) = 2a gives the 2a of step 8.
    build(lessonFrame(), {
        // The formula box, empty until the last step.
        band(box, 424, 48, 193, 255, 132),
        rootSign(100, 188, 432, 24, 18, 20, QStringLiteral("±√")).inside(box),
        working(90, 116, 441, 53, 19, 18, QStringLiteral("x  =  ")).rightAligned().inside(box),
        working(92, 207, 453, 22, 17, 16, QStringLiteral("2a")).inside(box),
        working(93, 210, 436, 19, 14, 16, QStringLiteral("b")).inside(box),
        exponent(94, 220, 433, 9, 14).inside(box),
        working(96, 167, 435, 26, 16, 16, QStringLiteral("- b")).inside(box),
        working(99, 230, 436, 55, 14, 16, QStringLiteral("- 4ac")).inside(box),
        hintMarker(marker(114, 285, 440).inside(box), this, staticTexts({115})),
        hintText(115, 301, 441, 316, 20, QStringLiteral("Combine the two fractions on the right to get the formula.")).inside(box),
        band(QStringLiteral("Rectangle1"), 28, 30),
        rule(23, 167, 452, 265, 452),
        rule(25, 209, 433, 266, 433),
        titleLine(243, 8),
        pageText(name(11), 28, 37, 636, 22, 14,
                 QStringLiteral("A general formula can be derived from the \"Completing the Squares\" method."))
            .bold(),
        pageText(name(2), 31, 68, 490, 21, 16, QStringLiteral("We solve the equation:   ax   + bx + c = 0.")).bold(),
        exponent(52, 236, 66).hidden(false),
        button(QStringLiteral("PushButton1"), 596, 397, 70, 18, QStringLiteral("Continue")).textSize(10).into(PushButton1)
            .onAction([this] { advance(this, PushButton1Chain()); }),

        // Step 1: x² + (b/a)x + c/a = 0.
        working(3, 42, 100, 176, 21, 16, QStringLiteral("x   +     x +     = 0")),
        term(8, 84, 108, 11, 15, QStringLiteral("a")),
        numerator(9, 84, 96, 11, 15, QStringLiteral("b")),
        term(4, 124, 108, 11, 15, QStringLiteral("a")),
        numerator(5, 124, 96, 11, 15, QStringLiteral("c")),
        exponent(6, 51, 98),
        pageText(name(116), 38, 489, 447, 25, 12, QStringLiteral("Place mouse pointer over each '?' for more information."))
            .colour(237, 24, 30)
            .hidden(),
        hintMarker(marker(123, 284, 101), this, staticTexts({124, 125})),

        // Step 2: x² + (b/a)x = -c/a.
        working(7, 71, 129, 143, 18, 16, QStringLiteral("x   +     x  =  -")),
        term(10, 114, 137, 11, 15, QStringLiteral("a")),
        numerator(12, 114, 125, 11, 15, QStringLiteral("b")),
        term(13, 171, 137, 10, 13, QStringLiteral("a")),
        numerator(14, 171, 125, 11, 15, QStringLiteral("c")),
        exponent(15, 80, 127),
        hintMarker(marker(95, 285, 130), this, staticTexts({97, 117, 118})),

        // Step 3: x² + (b/a)x + (b/2a)² = -c/a + (b/2a)².
        working(16, 35, 162, 196, 21, 16, QStringLiteral("x   +   x +         =  -    +")),
        bracket(26, 200, 162, QStringLiteral("(")).inside(name(16)),
        bracket(27, 222, 162, QStringLiteral(")")).inside(name(16)),
        term(17, 71, 170, 11, 15, QStringLiteral("a")),
        numerator(18, 71, 158, 11, 15, QStringLiteral("b")),
        term(19, 169, 169, 11, 15, QStringLiteral("a")),
        numerator(20, 169, 158, 11, 15, QStringLiteral("c")),
        exponent(21, 44, 160),
        term(24, 206, 169, 16, 15, QStringLiteral("2a")),
        numerator(25, 206, 156, 14, 15, QStringLiteral(" b ")),
        exponent(28, 226, 155, 7, 12),
        term(22, 113, 170, 16, 15, QStringLiteral("2a")),
        numerator(23, 113, 157, 17, 15, QStringLiteral(" b ")),
        bracket(29, 107, 163, QStringLiteral("(")),
        bracket(30, 129, 164, QStringLiteral(")")),
        exponent(31, 132, 156, 15, 11),
        hintMarker(marker(98, 285, 160), this, staticTexts({101}), [this](bool pointed) { StaticText98_Highlight(pointed); }),

        // Step 4: (x + b/2a)² = -c/a + b²/4a².
        working(32, 86, 199, 131, 18, 16, QStringLiteral("x +        =  -    +")),
        term(35, 170, 205, 11, 15, QStringLiteral("a")),
        numerator(36, 170, 193, 11, 15, QStringLiteral("c")),
        term(38, 202, 206, 16, 15, QStringLiteral("4a")),
        numerator(39, 202, 192, 25, 18, QStringLiteral(" b  ")),
        exponent(42, 214, 190, 7, 12, 10),
        term(43, 113, 206, 16, 15, QStringLiteral("2a")),
        numerator(44, 114, 192, 14, 15, QStringLiteral(" b ")),
        bracket(46, 130, 200, QStringLiteral(")")),
        exponent(47, 134, 193, 11, 11),
        bracket(33, 80, 200, QStringLiteral("(")),
        exponent(34, 217, 205, 7, 12, 10),
        hintMarker(marker(102, 285, 197), this, staticTexts({103, 119, 120, 121, 122})),

        // Step 5: (x + b/2a)² = b²/4a² - c/a.
        working(37, 87, 237, 167, 19, 16, QStringLiteral("x +        =        -")),
        term(40, 206, 244, 11, 15, QStringLiteral("a")),
        numerator(41, 206, 232, 11, 15, QStringLiteral("c")),
        term(45, 162, 247, 16, 15, QStringLiteral("4a")),
        numerator(48, 162, 231, 20, 15, QStringLiteral(" b   ")),
        exponent(49, 174, 229, 11, 13, 10),
        term(50, 116, 245, 18, 15, QStringLiteral("2a")),
        numerator(51, 117, 231, 14, 20, QStringLiteral(" b ")),
        bracket(53, 132, 238, QStringLiteral(")")),
        exponent(54, 136, 231, 15, 11),
        bracket(55, 82, 238, QStringLiteral("(")),
        exponent(56, 177, 245, 7, 12, 10),

        // Step 6: (x + b/2a)² = b²/4a² - 4ac/4a².
        working(57, 87, 276, 147, 22, 16, QStringLiteral("x +        =        -")),
        bracket(65, 130, 277, QStringLiteral(")")).inside(name(57)),
        exponent(68, 178, 284, 7, 12, 10).inside(name(57)),
        exponent(70, 220, 284, 7, 12, 10).inside(name(57)),
        term(60, 163, 286, 16, 15, QStringLiteral("4a")),
        numerator(61, 163, 271, 20, 15, QStringLiteral(" b    ")),
        exponent(62, 175, 269, 7, 12, 10),
        term(63, 113, 285, 16, 15, QStringLiteral("2a")),
        numerator(64, 113, 271, 19, 15, QStringLiteral(" b ")),
        exponent(66, 134, 270, 11, 11),
        bracket(67, 82, 277, QStringLiteral("(")),
        term(58, 205, 286, 16, 15, QStringLiteral("4a")),
        numerator(59, 204, 271, 31, 15, QStringLiteral("4ac")),
        hintMarker(marker(104, 285, 277), this, staticTexts({105})),

        // Step 7: (x + b/2a)² = (b² - 4ac)/4a².
        working(69, 86, 317, 81, 17, 16, QStringLiteral("x +        =  ")),
        term(71, 177, 328, 18, 16, QStringLiteral("4a")),
        term(72, 163, 312, 13, 13, QStringLiteral("b")),
        exponent(73, 172, 309, 7, 12, 10),
        term(74, 113, 326, 16, 15, QStringLiteral("2a")),
        numerator(75, 113, 313, 22, 15, QStringLiteral(" b ")),
        bracket(76, 129, 318, QStringLiteral(")")),
        exponent(77, 133, 311, 12, 13),
        bracket(78, 81, 318, QStringLiteral("(")),
        exponent(79, 192, 326, 7, 12, 10),
        term(81, 181, 312, 50, 14, QStringLiteral("- 4ac")),
        rule(1, 162, 326, 212, 326),

        // Step 8: x + b/2a = ±√(b² - 4ac)/2a.
        rootSign(88, 166, 350, 28, 16, 18, QStringLiteral("±√")),
        working(80, 94, 358, 84, 14, 16, QStringLiteral("x +       =  ")),
        rule(20, 165, 368, 239, 368),
        term(82, 200, 368, 21, 17, QStringLiteral("2a")),
        term(83, 188, 353, 15, 13, QStringLiteral("b")),
        exponent(84, 196, 351, 7, 12, 10),
        term(85, 125, 368, 16, 15, QStringLiteral("2a")),
        numerator(86, 125, 354, 20, 16, QStringLiteral(" b ")),
        term(91, 202, 353, 71, 18, QStringLiteral(" - 4ac")),
        rule(22, 185, 351, 237, 351),
        hintMarker(marker(106, 285, 355), this, staticTexts({107})),

        // Step 9: x = ±√(b² - 4ac)/2a - b/2a.
        rootSign(113, 166, 388, 28, 16, 18, QStringLiteral("±√")),
        working(87, 131, 396, 152, 21, 16, QStringLiteral("x  =                     -")),
        rule(24, 165, 406, 238, 406),
        term(89, 201, 406, 22, 14, QStringLiteral("2a")),
        term(108, 188, 391, 13, 13, QStringLiteral("b")),
        exponent(109, 196, 389, 7, 12, 10),
        term(110, 266, 406, 23, 15, QStringLiteral("2a")),
        numerator(111, 266, 392, 16, 20, QStringLiteral(" b ")),
        term(112, 205, 391, 45, 17, QStringLiteral("- 4ac")),
        rule(27, 185, 389, 238, 389),

        // What the markers show.
        hintText(124, 300, 102, 360, 21, QStringLiteral("Divide each term by 'a' to make the coefficient of x   = 1.")),
        hintExponent(125, 567, 100),
        hintText(97, 301, 131, 255, 14, QStringLiteral("Subtract     from each side of the equation.")),
        hintText(117, 351, 124, 11, 15, QStringLiteral("c")).underline(),
        hintText(118, 351, 135, 10, 12, QStringLiteral("a")),
        hintText(101, 301, 161, 299, 28,
                 QStringLiteral("Divide the coefficient of x by 2 and square the result. Add the final result to each side of the equation.")),
        hintText(103, 301, 198, 255, 14, QStringLiteral("Factorise the left side of the equation.")),
        hintText(119, 301, 215, 200, 16, identityText(QStringLiteral("+"))),
        hintExponent(120, 420, 212),
        hintExponent(121, 474, 212),
        hintExponent(122, 359, 212),
        hintText(105, 301, 278, 349, 19, QStringLiteral("Make the denominator of each fraction on the right the same.")),
        hintText(107, 301, 356, 316, 21, QStringLiteral("Take the square root of each side of the equation.")),

        closeButton(this),
        nextButton(this, QStringLiteral("Revision8")),
        backButton(this, QStringLiteral("Revision6")),
    });
}
