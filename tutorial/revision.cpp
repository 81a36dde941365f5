/*
 * Lesson 1 of the tutorial, the zero-product property, as a page table and three reveal chains,
 * one per Continue button. PushButton4 is visible from the start; its single step uncovers section
 * 2's opening and brings up PushButton1, whose last step brings up PushButton2, so the sections
 * open in order. Each chain is built once into a function-local static and passed to advance on
 * every press, which finds the next step from the visible texts alone.
 */
#include "tutorial/revision.h"

using namespace vx;
using namespace vx::lesson;

namespace {
// Turns StaticText numbers into names. key 0 leaves the key empty, as on each chain's last step,
// whose key advance never tests; holds stays false, so no step built here disables a button.
RevealStep step(std::initializer_list<int> shows, int key = 0, const QString& instruction = {})
{
    RevealStep s;
    for (int n : shows) s.shows << QStringLiteral("StaticText%1").arg(n);
    if (key) s.key = QStringLiteral("StaticText%1").arg(key);
    s.instruction = instruction;
    return s;
}
} // namespace

// The static is initialised on the first call and shared by every Revision window. Positional
// fields: button, one step, no entry, then PushButton1 as the next button, so the first press
// shows StaticText3 and 31, hides PushButton4 and shows PushButton1 at once.
const RevealChain& Revision::PushButton4Chain()
{
    static const RevealChain c{QStringLiteral("PushButton4"), {step({3, 31})}, {}, QStringLiteral("PushButton1")};
    return c;
}

const RevealChain& Revision::PushButton1Chain()
{
    // Entry StaticText3 is what PushButton4's chain shows, so this chain cannot start before
    // section 1 is continued. Step 1 also changes StaticText28 from "the" to "each" '?'. Trace:
    // after three presses StaticText4 is visible; the next press tests keys StaticText20 and 19,
    // finds 4 and runs step 4, showing StaticText29 and 19. The keyless sixth step shows
    // StaticText5 with its raised 2 StaticText6, then PushButton2.
    static const RevealChain c{
        QStringLiteral("PushButton1"),
        {step({1, 27}, 1, QStringLiteral("Place mouse pointer over each '?' for more information.")), step({18}, 18),
         step({4}, 4), step({29, 19}, 19), step({20}, 20), step({5, 6})},
        QStringLiteral("StaticText3"), QStringLiteral("PushButton2"), QStringLiteral("StaticText28")};
    return c;
}

const RevealChain& Revision::PushButton2Chain()
{
    // Entry StaticText5 is shown by PushButton1's last step. Step 4 keys on StaticText7, not the
    // raised 2 StaticText8 shown with it; step 5 brings up the hint marker StaticText12 beside
    // StaticText24. With no next button the last step only hides PushButton2, and as no step sets
    // an instruction the empty instructionLine is never read.
    static const RevealChain c{
        QStringLiteral("PushButton2"),
        {step({30, 21}, 21), step({22}, 22), step({23}, 23), step({7, 8}, 7), step({24, 12}, 24), step({25}, 25), step({26})},
        QStringLiteral("StaticText5")};
    return c;
}

// PushButton4, PushButton1, PushButton2 and StaticText28 are bound to the class's pointers with
// into(); each button passes its own chain to advance. Texts such as StaticText5 and StaticText7
// leave blanks after x that the raised 2s StaticText6 and 8, placed over them, fill.
void Revision::createWindow()
{
    // Each hintMarker wraps a blue '?' text and names the hints it shows; StaticText12 shows the
    // check StaticText9 together with its raised 2s, StaticText10 and 11. StaticText114 is the
    // only marker visible at first; 27 and 29 come from PushButton1's chain, 30 and 12 from
    // PushButton2's. Close has no Back beside it here, and Next leads to Revision2.
    build(lessonFrame(), {
        rectangle(QStringLiteral("Rectangle3"), -1, 297, 682, 25).fill(207, 255, 140),
        rectangle(QStringLiteral("Rectangle1"), -1, 139, 682, 28).fill(207, 255, 140),
        rectangle(QStringLiteral("Rectangle2"), -1, 29, 682, 33).fill(207, 255, 140),
        pageText(QStringLiteral("StaticText19"), 154, 258, 273, 22, 16, QStringLiteral("Either (x + 2) = 0 or (x - 7) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText16"), 416, 244, 260, 37, 14, QStringLiteral("If (x + 2) = 0, then zero times (x - 7) = 0;\rIf (x - 7) = 0, then (x + 2 ) times zero = 0.")).colour(24, 34, 205).hidden(),
        text(QStringLiteral("StaticText17"), 251, 4, 178, 25, QStringLiteral("Quadratic Equations")).withFont(QStringLiteral("Helvetica"), 16).bold().centred(),
        pageText(QStringLiteral("StaticText2"), 20, 32, 661, 37, 14, QStringLiteral("Quadratic equations can be solved by making use of the fact that if the product of two factors is 0, then either factor must be equal to 0.")).bold(),
        pageText(QStringLiteral("StaticText3"), 20, 146, 646, 26, 14, QStringLiteral("Quadratic equations expressed as factors can be solved easily using the above reasoning.")).bold().hidden(),
        pageText(QStringLiteral("StaticText4"), 132, 238, 243, 23, 16, QStringLiteral("2.  Solve (x + 2)(x - 7) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText5"), 20, 303, 519, 54, 16, QStringLiteral("Some quadratic equations can be solved by factorisation.\r\rFor example:   1.  Solve x   - 8x = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText6"), 211, 332, 16, 18, 14, QStringLiteral("2")).bold().hidden(),
        hintMarker(pageText(QStringLiteral("StaticText30"), 333, 337, 12, 17, 14, QStringLiteral("?")).colour(24, 34, 205).centred().hidden(), this, {QStringLiteral("StaticText13")}),
        pageText(QStringLiteral("StaticText7"), 133, 412, 234, 19, 16, QStringLiteral("2.  Solve x   + 8x + 7 = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText8"), 211, 409, 14, 18, 14, QStringLiteral("2")).bold().hidden(),
        closeButton(this),
        nextButton(this, QStringLiteral("Revision2")),
        pageText(QStringLiteral("StaticText9"), 361, 415, 291, 46, 14, QStringLiteral("Factorise the left hand side by inspection.\rCheck:      (x + 1)(x + 7) = x   + 7x + x + 7\r                                       = x   + 8x  + 7")).colour(24, 34, 205).hidden(),
        pageText(QStringLiteral("StaticText10"), 530, 428, 10, 15, 12, QStringLiteral("2")).colour(24, 34, 205).hidden(),
        pageText(QStringLiteral("StaticText11"), 532, 441, 10, 15, 12, QStringLiteral("2")).colour(24, 34, 205).hidden(),
        hintMarker(pageText(QStringLiteral("StaticText12"), 333, 429, 13, 17, 14, QStringLiteral("?")).colour(24, 34, 205).hidden(), this, {QStringLiteral("StaticText9"), QStringLiteral("StaticText10"), QStringLiteral("StaticText11")}),
        pageText(QStringLiteral("StaticText28"), 28, 490, 322, 18, 12, QStringLiteral("Place mouse pointer over the '?' for more information.")).colour(237, 24, 30).into(StaticText28),
        pageText(QStringLiteral("StaticText13"), 361, 337, 274, 20, 14, QStringLiteral("Factorise: Divide by common factor x.")).colour(24, 34, 205).hidden(),
        pageText(QStringLiteral("StaticText14"), 310, 101, 366, 31, 14, QStringLiteral("If a = 0, then 0 x b = 0 or if b = 0, then a x 0 = 0.\r[Zero multiplied by any number will result in zero.]")).colour(24, 34, 205).hidden(),
        pageText(QStringLiteral("StaticText15"), 390, 184, 256, 31, 14, QStringLiteral("If x = 0, then zero times (x - 5) = 0 or\rif (x - 5) = 0, then x times zero = 0.")).colour(24, 34, 205).hidden(),
        button(QStringLiteral("PushButton4"), 593, 69, 70, 18, QStringLiteral("Continue")).textSize(10).into(PushButton4)
            .onAction([this] { advance(this, PushButton4Chain()); }),
        button(QStringLiteral("PushButton1"), 593, 216, 70, 18, QStringLiteral("Continue")).textSize(10).hidden().into(PushButton1)
            .onAction([this] { advance(this, PushButton1Chain()); }),
        button(QStringLiteral("PushButton2"), 593, 357, 70, 18, QStringLiteral("Continue")).textSize(10).hidden().into(PushButton2)
            .onAction([this] { advance(this, PushButton2Chain()); }),
        pageText(QStringLiteral("StaticText1"), 155, 195, 210, 19, 16, QStringLiteral("Either x = 0 or (x - 5) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText18"), 204, 212, 240, 25, 16, QStringLiteral("x = 0     or     x = 5   (Answer)")).bold().hidden(),
        pageText(QStringLiteral("StaticText20"), 241, 277, 238, 20, 16, QStringLiteral("x = -2    or    x = 7   (Answer)")).bold().hidden(),
        pageText(QStringLiteral("StaticText21"), 196, 353, 96, 19, 16, QStringLiteral(" x(x - 8) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText22"), 151, 370, 214, 19, 16, QStringLiteral(" Either x = 0 or (x - 8) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText23"), 205, 387, 248, 19, 16, QStringLiteral("x = 0     or     x = 8   (Answer)")).bold().hidden(),
        pageText(QStringLiteral("StaticText24"), 190, 430, 193, 19, 16, QStringLiteral("(x + 1)(x + 7) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText25"), 154, 447, 273, 19, 16, QStringLiteral("Either (x + 1) = 0 or (x + 7) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText26"), 242, 462, 281, 22, 16, QStringLiteral("x = -1    or     x = -7   (Answer)")).bold().hidden(),
        hintMarker(pageText(QStringLiteral("StaticText114"), 274, 116, 20, 22, 14, QStringLiteral("?")).colour(24, 34, 205).centred(), this, {QStringLiteral("StaticText14")}),
        hintMarker(pageText(QStringLiteral("StaticText27"), 354, 195, 19, 17, 14, QStringLiteral("?")).colour(24, 34, 205).centred().hidden(), this, {QStringLiteral("StaticText15")}),
        hintMarker(pageText(QStringLiteral("StaticText29"), 390, 257, 12, 17, 14, QStringLiteral("?")).colour(24, 34, 205).hidden(), this, {QStringLiteral("StaticText16")}),
        pageText(QStringLiteral("StaticText31"), 20, 176, 646, 26, 16, QStringLiteral("For example:   1.  Solve x(x - 5) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText32"), 20, 69, 310, 70, 16, QStringLiteral("For example,  3 x 0 = 0\r                        0 x 5 = 0\rTherefore,  if  a x b = 0\rthen,          either  a = 0 or b = 0.")).bold(),
    });
}
