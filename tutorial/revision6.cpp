/*
 * Builds the completing-the-square lesson page as one declarative control list and uncovers its
 * working step by step. createWindow hands build text, exponent, rule, root-sign, marker and
 * button definitions, wiring each Continue button to advance with its function-static RevealChain.
 * PushButton2's chain walks the first example. PushButton1 is built hidden and steps through the
 * second. Hint markers receive the StaticTexts they show. Event_Open, hooked to onOpen, uses the
 * BackButton pointer filled by into() during build.
 */
#include "tutorial/revision6.h"

using namespace vx;
using namespace vx::lesson;

namespace {
// Controls are found by these generated names, so the numbers in the chains, hint lists and
// .inside() calls must match those given to working and the other builders.
QString name(int n) { return QStringLiteral("StaticText%1").arg(n); }

// The "+ 9" and "+ 4" pieces laid over the "We get" lines are 16 pt working text in a colour of
// their own, so the term added to both sides stands apart from the rest of the line.
ControlDef addedTerm(int n, int l, int t, int w, int h, const QString& s)
{
    return working(n, l, t, w, h, 16, s).colour(24, 34, 205);
}
} // namespace

const RevealChain& Revision6::PushButton2Chain()
{
    // Seven steps for the first example. Each entry lists controls revealed together, and six of
    // them also name one StaticText of that step. Step 1 also reveals StaticText56, the pointer
    // note built hidden, and marker 58. The texts carry this arithmetic: half the x coefficient is
    // 6/2 = 3, squared 9. So x² - 6x + 9 = 2 + 9 gives (x - 3)² = 11, and x = 3 ± √11 ≈ 3 ±
    // 3.3166, i.e. 6.32 or -0.32. The last argument names PushButton1, which createWindow builds
    // hidden.
    static const RevealChain c{QStringLiteral("PushButton2"),
                               {{staticTexts({3, 4, 56, 58}), name(3)},
                                {staticTexts({6, 7, 8, 9, 59}), name(6)},
                                {staticTexts({5, 10, 51, 53}), name(5)},
                                {staticTexts({12, 13, 37}), name(12)},
                                {staticTexts({44, 31, 64}) + lineNames({3}), name(44)},
                                {staticTexts({14, 66, 70, 71}) + lineNames({2, 5}), name(14)},
                                {staticTexts({15, 50})}},
                               {},
                               QStringLiteral("PushButton1")};
    // A function-local static, built on the first call and shared by every Revision6 window.
    return c;
}

const RevealChain& Revision6::PushButton1Chain()
{
    // Eight steps for the second example. Seven entries name one StaticText of their step. The
    // third argument is StaticText15, the first example's closing note from PushButton2's last
    // step; PushButton2Chain passes an empty value there. Worked numbers: 3x² + 12x = -3 divided
    // by 3 gives x² + 4x = -1. Adding (4/2)² = 4 gives (x + 2)² = 3, so x = -2 ± √3 ≈ -2 ± 1.732,
    // i.e. -0.27 or -3.73.
    static const RevealChain c{QStringLiteral("PushButton1"),
                               {{staticTexts({16, 19}), name(16)},
                                {staticTexts({17, 18, 62}), name(17)},
                                {staticTexts({20, 26}), name(20)},
                                {staticTexts({22, 23, 24, 25, 33}), name(22)},
                                {staticTexts({21, 27, 54, 55}), name(21)},
                                {staticTexts({28, 29, 43}), name(28)},
                                {staticTexts({35, 49, 65}) + lineNames({4}), name(49)},
                                {staticTexts({30, 68, 72, 73}) + lineNames({6, 7})}},
                               name(15)};
    return c;
}

void Revision6::Event_Open()
{
    // When practiceMethodCode() returns 2 the Back button is hidden; any other value leaves it as
    // built.
    if (practiceMethodCode() == 2) BackButton->setVisible(false);
}

void Revision6::createWindow()
{
    // Runs of blanks inside the working strings are slots for separate exponent, bracket,
    // root-sign and rule controls placed by absolute coordinates. Editing a string or moving a
    // line means moving those overlays too: StaticText3 at (39, 94) gets its '2' from exponent 4
    // at (154, 93). Exponent 52 is set hidden(false) and appears in neither chain, so the
    // question's square shows from the start. Hint texts appear in no chain; each is reached only
    // through the hintMarker that lists it.
    build(lessonFrame(), {
        band(QStringLiteral("Rectangle1"), 238, 30),
        exponent(50, 169, 245).inside(QStringLiteral("Rectangle1")),
        band(QStringLiteral("Rectangle2"), 29, 38),
        pageText(name(11), 27, 35, 644, 30, 14,
                 QStringLiteral("When a quadratic equation cannot be solved by factorisation, we may use a method called "
                                "\"Completing the Squares\"."))
            .bold()
            .inside(QStringLiteral("Rectangle2")),
        working(9, 82, 111, 14, 15, 14, QStringLiteral("6")).underline(),
        pageText(name(2), 28, 72, 615, 21, 14,
                 QStringLiteral("For example, solve x   - 6x - 2 = 0, giving your answers correct to 2 decimal places."))
            .bold(),
        closeButton(this),
        nextButton(this, QStringLiteral("Revision7")),
        backButton(this, QStringLiteral("Revision5")).into(BackButton),
        titleLine(243, 7),
        exponent(52, 165, 71).hidden(false),
        working(3, 39, 94, 284, 21, 16, QStringLiteral("Re-arrange,    x   - 6x = 2 ")),
        exponent(4, 154, 93),
        working(5, 39, 142, 215, 21, 16, QStringLiteral("We get,  x   - 6x        =  2 ")),
        addedTerm(51, 159, 142, 34, 17, QStringLiteral("+ 9")).inside(name(5)),
        working(6, 39, 117, 376, 21, 16, QStringLiteral("Add (   )   i.e. 9 to both sides of the equation.")),
        hintMarker(marker(59, 383, 119).inside(name(6)), this, staticTexts({39})),
        exponent(7, 98, 111),
        working(8, 82, 124, 11, 15, 14, QStringLiteral("2")),
        exponent(10, 113, 141),
        working(12, 107, 163, 215, 18, 16, QStringLiteral("      (x - 3)   = 11")),
        exponent(13, 176, 160),
        working(14, 145, 200, 441, 40, 16,
                QStringLiteral("      x  = 3 +    11   or  3 -   11\r      x  = 6.32  or  -0.32   (2 decimal places)  (Answer)")),
        hintMarker(marker(66, 383, 200).inside(name(14)), this, staticTexts({67})),
        working(15, 33, 247, 648, 22, 14,
                QStringLiteral("If the coefficient of x   is not 1 then the whole equation has to be divided by the coefficient first.")),
        hintMarker(marker(31, 383, 183), this, staticTexts({32})),
        hintMarker(marker(37, 383, 162), this, staticTexts({57, 38, 45, 46, 47})),
        working(44, 149, 182, 114, 19, 16, QStringLiteral("x - 3  =      11")),
        addedTerm(53, 220, 142, 35, 18, QStringLiteral("+ 9")),
        pageText(name(56), 22, 487, 401, 18, 12, QStringLiteral("Place mouse pointer over each '?' for more information."))
            .colour(237, 24, 30)
            .hidden(),
        button(QStringLiteral("PushButton2"), 593, 85, 70, 18, QStringLiteral("Continue")).textSize(10).into(PushButton2)
            .onAction([this] { advance(this, PushButton2Chain()); }),
        button(QStringLiteral("PushButton1"), 599, 294, 70, 18, QStringLiteral("Continue")).textSize(10).hidden().into(PushButton1)
            .onAction([this] { advance(this, PushButton1Chain()); }),
        hintMarker(marker(58, 383, 97), this, staticTexts({60})),
        rule(3, 224, 181, 241, 181, 2),
        rootSign(64, 204, 181, 21, 16, 18, QStringLiteral("±√")),
        rootSign(70, 233, 198, 21, 16, 18, QStringLiteral("√")),
        rootSign(71, 321, 198, 21, 16, 18, QStringLiteral("√")),
        rule(2, 243, 199, 260, 199, 2),
        rule(5, 331, 199, 348, 199, 2),

        // The second example.
        working(16, 31, 278, 618, 26, 14,
                QStringLiteral("For example, solve 3x   + 12x + 3 = 0, giving your answers correct to 2 decimal places.")),
        exponent(19, 176, 277),
        working(17, 39, 304, 277, 20, 16, QStringLiteral("Re-arrange,    3x   + 12x = -3 ")),
        exponent(18, 163, 303),
        hintMarker(marker(62, 383, 304), this, staticTexts({63})),
        working(20, 39, 324, 274, 27, 16, QStringLiteral("Divide by 3,        x   + 4x = -1 ")),
        exponent(26, 172, 323),
        working(22, 39, 348, 373, 21, 16, QStringLiteral("Add (   )   i.e. 4 to both sides of the equation.")),
        exponent(23, 98, 341),
        working(24, 82, 355, 11, 15, 14, QStringLiteral("2")),
        working(25, 82, 341, 11, 17, 14, QStringLiteral("4")).underline(),
        hintMarker(marker(33, 383, 347), this, staticTexts({34})),
        working(21, 39, 372, 245, 20, 16, QStringLiteral("We get   x   + 4x        = -1 ")),
        addedTerm(54, 164, 372, 38, 20, QStringLiteral("+ 4")).inside(name(21)),
        addedTerm(55, 226, 372, 32, 20, QStringLiteral("+ 4")).inside(name(21)),
        exponent(27, 113, 371),
        working(28, 134, 391, 182, 22, 16, QStringLiteral("(x + 2)   = 3")),
        exponent(29, 181, 389),
        hintMarker(marker(43, 383, 389), this, staticTexts({61, 40, 41, 42, 48})),
        hintMarker(marker(35, 383, 406), this, staticTexts({36})),
        working(49, 149, 409, 127, 21, 16, QStringLiteral("x + 2  =       3")),
        rule(4, 233, 408, 244, 408, 2),
        rootSign(65, 213, 407, 26, 16, 18, QStringLiteral("±√")),
        working(30, 123, 425, 484, 54, 16,
                QStringLiteral("            x  =  -2 +    3  or  -2 -    3\r"
                               "            x  ≈  -0.27    or  -3.73   (2 decimal places)  (Answer)")),
        hintMarker(marker(68, 383, 425).inside(name(30)), this, staticTexts({69})),
        rootSign(72, 247, 422, 26, 16, 18, QStringLiteral("√")),
        rootSign(73, 331, 422, 26, 16, 18, QStringLiteral("√")),
        rule(6, 257, 424, 268, 424, 2),
        rule(7, 341, 424, 353, 424, 2),

        // What the markers show.
        hintText(60, 398, 99, 207, 14, QStringLiteral("Add 2 to each side of the equation.")),
        hintText(39, 399, 119, 195, 32, QStringLiteral("Divide the coefficient of x by 2 \rand then square the result.")),
        hintText(38, 399, 172, 223, 15, identityText(QStringLiteral("-"))),
        hintExponent(45, 567, 170),
        hintExponent(46, 457, 170),
        hintExponent(47, 514, 170),
        hintText(57, 399, 160, 240, 14, QStringLiteral("Factorise the left hand side of the equation.")),
        hintText(32, 399, 185, 278, 18, QStringLiteral("Take the square root of each side of the equation.")),
        hintText(67, 399, 200, 269, 19, QStringLiteral("Add 3 to each side of the equation.")),
        hintText(63, 399, 306, 168, 30, QStringLiteral("Subtract 3 from each side of the equation.")),
        hintText(34, 399, 348, 243, 29, QStringLiteral("Divide the coefficient of x by 2 and then square the result.")),
        hintText(41, 400, 394, 269, 20, identityText(QStringLiteral("+"))),
        hintExponent(42, 519, 392),
        hintExponent(40, 574, 392),
        hintExponent(48, 458, 392),
        hintText(61, 400, 381, 293, 14, QStringLiteral("Factorise the left hand side of the equation.")),
        hintText(36, 399, 408, 362, 22, QStringLiteral("Take the square root of each side of the equation.")),
        hintText(69, 399, 426, 254, 23, QStringLiteral("Subtract 2 from each side.")),
    });
    // Event_Open reads BackButton, so this hook depends on build having stored that pointer.
    onOpen = [this] { Event_Open(); };
}
