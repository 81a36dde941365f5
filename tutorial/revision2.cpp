/*
 * Lesson 2 of the tutorial: the pupil factorises x² + 8x - 20 by picking one of three factor pairs
 * of -20 and checking it in two Multiply/Add diagrams. Each radio button calls choose with its
 * row, which hands that row's two sign variants from kOptions, the radio's name and all three
 * radio names to tf.choosePair. The settings from checkerSetup go to tf once, at construction.
 * PushButton4 starts hidden; each press of it runs advance on solution() to uncover the next line
 * of the worked answer.
 */
#include "tutorial/revision2.h"

using namespace vx;
using namespace vx::lesson;

namespace {

// Filled afresh on each call. middleTerm "+ 8x" and correctSide Right agree with kOptions, where
// only row 1's right-hand entry sums to + 8x, so a different equation means changing both
// together.
CheckerSetup checkerSetup()
{
    CheckerSetup s;
    s.middleTerm = QStringLiteral("+ 8x");
    s.correctSide = Side::Right;
    s.correctFirstLine = QStringLiteral("The correct factors are (x - 2) and (x +10) as their product results in the correct");
    s.retryNote = QStringLiteral("StaticText58");
    // The same PushButton4 that solution() drives; firstSolutionLine StaticText3 is that chain's
    // first shown text and first key.
    s.continueButton = QStringLiteral("PushButton4");
    s.firstSolutionLine = QStringLiteral("StaticText3");
    // The same five controls solution() reveals, here with the marker StaticText50 after the
    // Answer line rather than beside StaticText3, where the chain shows it.
    s.solution = QStringList{QStringLiteral("StaticText3"), QStringLiteral("StaticText9"), QStringLiteral("StaticText49"),
                             QStringLiteral("StaticText50"), QStringLiteral("StaticText54")};
    s.activeLabels = QColor(23, 33, 204);
    s.restFill = QColor(255, 250, 191);
    return s;
}

// Left diagram: the pair as written first on its row; right: both signs changed.
const Pair kOptions[3][2] = {
    {{"+1", "- 20", "+ x", "- 20x", "-19x", "- 20"}, {"-1", "+20", "- x", "+20x", "+19x", "- 20"}},
    {{"+ 2", "-10", "+ 2x", "-10x", "- 8x", "- 20"}, {"- 2", "+10", "- 2x", "+10x", "+ 8x", "- 20"}},
    {{"+ 4", "- 5", "+ 4x", "- 5x", "- x", "-20"}, {"- 4", "+ 5", "- 4x", "+ 5x", "+ x", "- 20"}},
};

} // namespace

Revision2::Revision2() : tf(this, checkerSetup(), QStringLiteral("x"), QStringLiteral("x")) {}

// k is the radio's row, 0 to 2, and indexes kOptions directly, so the three radio lambdas pass
// only those values. Each entry holds the factor pair, each factor times x, their sum and the
// constant; the right entry flips both signs. Example: k = 1 is RadioButton2, beside "= 2 x (-10)
// or (-2) x 10"; its left entry + 2x - 10x sums to - 8x, its right - 2x + 10x to + 8x, the only
// entry in the table matching middleTerm.
void Revision2::choose(int k)
{
    tf.choosePair(QStringLiteral("RadioButton%1").arg(k + 1),
                  {QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"), QStringLiteral("RadioButton3")},
                  kOptions[k][0], kOptions[k][1]);
}

// Positional steps: shows, then key. The first press shows the factored equation StaticText3 with
// its '?' StaticText50; later presses, found by scanning keys StaticText49, 9 and 3 from the back,
// add the Either line, the Answer line and finally the note StaticText54, after which PushButton4
// is hidden. No entry is set, so a press with no key visible runs the first step, and no next
// button or instruction line is named.
const RevealChain& Revision2::solution()
{
    static const RevealChain c{QStringLiteral("PushButton4"),
                               {{{QStringLiteral("StaticText3"), QStringLiteral("StaticText50")}, QStringLiteral("StaticText3")},
                                {{QStringLiteral("StaticText9")}, QStringLiteral("StaticText9")},
                                {{QStringLiteral("StaticText49")}, QStringLiteral("StaticText49")},
                                {{QStringLiteral("StaticText54")}}}};
    return c;
}

// Rectangle7 holds two matching diagrams, left from x 139 and right from x 468, each child placed
// with inside(). In each, the crossing lines (Line5/6, Line1/2) join the x column to the empty
// factor column, Line7/Line3 at y 256 rules off the bottom row, and the vertical Line8/Line4 sets
// off the Add column. The bottom rows show x with a raised 2 (StaticText26/27, 16/17) as the first
// term; each '?' cell starts hidden, and StaticText31 and 21 sit 2 pixels inside the white,
// orange-bordered Rectangle2 and Rectangle3.
void Revision2::createWindow()
{
    // Radios at y 91, 110 and 129 sit on the rows of StaticText47, 55 and 56, so RadioButtonN is
    // beside the Nth pair, 1 x (-20), 2 x (-10), 4 x (-5), matching kOptions row N - 1. Cells pass
    // through tf.cell, radios through tf.option with their choose lambda, and the Check rounded
    // rectangle through tf.pad, with its label StaticText8 inside it. Raised 2s StaticText32, 5,
    // 46 and 53 fill the blanks after x in StaticText11, 2, 51 and 52. The retry note StaticText58
    // and the solution texts start hidden; both are named in checkerSetup.
    build(lessonFrame(), {
        rectangle(QStringLiteral("Rectangle4"), 31, 437, 620, 35).fill(221, 255, 181).hidden(),
        rectangle(QStringLiteral("Rectangle7"), 29, 183, 620, 120).fill(201, 255, 147),
        rectangle(QStringLiteral("Rectangle3"), 569, 259, 38, 16).fill(255, 255, 255).border(255, 117, 24).inside(QStringLiteral("Rectangle7")).hidden(),
        tf.cell(pageText(QStringLiteral("StaticText21"), 571, 261, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")).hidden()),
        rectangle(QStringLiteral("Rectangle2"), 242, 259, 36, 16).fill(255, 255, 255).border(255, 117, 24).inside(QStringLiteral("Rectangle7")).hidden(),
        tf.cell(pageText(QStringLiteral("StaticText31"), 244, 261, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")).hidden()),
        pageText(QStringLiteral("StaticText12"), 468, 205, 19, 19, 16, QStringLiteral("x")).rightAligned().inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText13"), 468, 235, 19, 19, 16, QStringLiteral("x")).rightAligned().inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText14"), 535, 206, 30, 19, 16, QStringLiteral("")).inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText15"), 534, 234, 30, 19, 16, QStringLiteral("")).inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText17"), 488, 258, 20, 15, 12, QStringLiteral("2")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")),
        tf.cell(pageText(QStringLiteral("StaticText18"), 535, 261, 30, 19, 16, QStringLiteral("")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText19"), 571, 206, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText20"), 571, 234, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")).hidden()),
        pageText(QStringLiteral("StaticText22"), 139, 205, 19, 19, 16, QStringLiteral("x")).rightAligned().inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText23"), 139, 235, 19, 19, 16, QStringLiteral("x")).rightAligned().inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText24"), 205, 206, 30, 19, 16, QStringLiteral("")).inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText25"), 205, 234, 30, 19, 16, QStringLiteral("")).inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText27"), 159, 259, 19, 15, 12, QStringLiteral("2")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")),
        tf.cell(pageText(QStringLiteral("StaticText28"), 205, 261, 30, 19, 16, QStringLiteral("")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText29"), 244, 206, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText30"), 244, 234, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7")).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText35"), 166, 189, 45, 15, 12, QStringLiteral("Multiply")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText36"), 246, 189, 27, 15, 12, QStringLiteral("Add")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText37"), 495, 191, 44, 15, 12, QStringLiteral("Multiply")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText38"), 572, 191, 28, 15, 12, QStringLiteral("Add")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText39"), 114, 284, 60, 15, 12, QStringLiteral("First Term")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText40"), 445, 284, 60, 15, 12, QStringLiteral("First Term")).colour(24, 34, 205).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText41"), 180, 284, 58, 15, 12, QStringLiteral("Last Term")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText42"), 511, 284, 58, 15, 12, QStringLiteral("Last Term")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText43"), 247, 284, 71, 15, 12, QStringLiteral("Middle Term")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText44"), 573, 284, 71, 15, 12, QStringLiteral("Middle Term")).colour(136, 136, 136).inside(QStringLiteral("Rectangle7"))),
        pageText(QStringLiteral("StaticText10"), 33, 207, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned().inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText6"), 33, 236, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned().inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText7"), 362, 207, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned().inside(QStringLiteral("Rectangle7")),
        pageText(QStringLiteral("StaticText33"), 364, 236, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned().inside(QStringLiteral("Rectangle7")),
        tf.cell(pageText(QStringLiteral("StaticText26"), 139, 261, 19, 19, 16, QStringLiteral("x")).colour(24, 34, 205).rightAligned().inside(QStringLiteral("Rectangle7"))),
        tf.cell(pageText(QStringLiteral("StaticText16"), 474, 260, 13, 19, 16, QStringLiteral("x")).colour(24, 34, 205).rightAligned().inside(QStringLiteral("Rectangle7"))),
        rectangle(QStringLiteral("Rectangle6"), 103, 86, 471, 66).fill(204, 255, 160),
        pageText(QStringLiteral("StaticText47"), 161, 95, 302, 25, 14, QStringLiteral("Factorise:   -20 = 1 x (-20)   or    (-1) x 20")).bold().colour(85, 85, 85).inside(QStringLiteral("Rectangle6")),
        tf.option(radio(QStringLiteral("RadioButton1"), 500, 91, 18, 18).inside(QStringLiteral("Rectangle6")).into(RadioButton1), [this] { choose(0); }),
        tf.option(radio(QStringLiteral("RadioButton2"), 500, 110, 18, 18).inside(QStringLiteral("Rectangle6")).into(RadioButton2), [this] { choose(1); }),
        tf.option(radio(QStringLiteral("RadioButton3"), 500, 129, 18, 18).inside(QStringLiteral("Rectangle6")).into(RadioButton3), [this] { choose(2); }),
        pageText(QStringLiteral("StaticText55"), 264, 114, 216, 18, 14, QStringLiteral("= 2 x (-10)   or    (-2) x 10")).bold().colour(85, 85, 85).inside(QStringLiteral("Rectangle6")),
        pageText(QStringLiteral("StaticText56"), 264, 132, 216, 18, 14, QStringLiteral("= 4 x (-5)     or    (-4) x 5")).bold().colour(85, 85, 85).inside(QStringLiteral("Rectangle6")),
        rectangle(QStringLiteral("Rectangle5"), 31, 438, 621, 20).fill(221, 255, 181).hidden(),
        pageText(QStringLiteral("StaticText48"), 36, 442, 608, 34, 12, QStringLiteral("")).colour(24, 34, 205).centred(),
        rectangle(QStringLiteral("Rectangle1"), 156, 337, 35, 16).fill(230, 230, 88).border(24, 34, 205).hidden(),
        pageText(QStringLiteral("StaticText45"), 35, 319, 539, 26, 14, QStringLiteral("Check whether the factors selected are correct:\r")).bold(),
        closeButton(this),
        nextButton(this, QStringLiteral("Revision3")),
        backButton(this, QStringLiteral("Revision")),
        pageText(QStringLiteral("StaticText11"), 32, 30, 620, 33, 14, QStringLiteral("The following method is a more systematic way to solve quadratic equations such as this one:  x   + 8x - 20 = 0.  First, write down the factors of (-20):")).bold(),
        pageText(QStringLiteral("StaticText32"), 77, 42, 11, 15, 12, QStringLiteral("2")).bold().inside(QStringLiteral("StaticText11")),
        line(QStringLiteral("Line1"), 488, 212, 529, 238),
        line(QStringLiteral("Line2"), 489, 238, 527, 211),
        line(QStringLiteral("Line3"), 478, 256, 605, 256),
        line(QStringLiteral("Line4"), 565, 202, 565, 279),
        line(QStringLiteral("Line5"), 159, 212, 200, 238),
        line(QStringLiteral("Line6"), 160, 238, 198, 211),
        line(QStringLiteral("Line7"), 150, 256, 278, 256),
        line(QStringLiteral("Line8"), 238, 201, 238, 279),
        pageText(QStringLiteral("StaticText34"), 89, 69, 501, 17, 12, QStringLiteral("[Click the button next to the factors you think are most likely  to be correct.]")).bold().colour(239, 31, 29).centred(),
        pageText(QStringLiteral("StaticText46"), 144, 337, 11, 15, 12, QStringLiteral("2")).bold(),
        pageText(QStringLiteral("StaticText2"), 35, 163, 441, 23, 14, QStringLiteral("Then write down the factors of x   and -20 in two columns:")).bold(),
        pageText(QStringLiteral("StaticText4"), 33, 486, 440, 20, 12, QStringLiteral("Place mouse pointer over each \"?\" and blue text for more information.")).colour(237, 24, 30),
        pageText(QStringLiteral("StaticText5"), 250, 161, 11, 15, 12, QStringLiteral("2")).bold(),
        pageText(QStringLiteral("StaticText3"), 123, 359, 165, 19, 16, QStringLiteral("(x - 2)(x + 10) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText9"), 129, 378, 262, 20, 16, QStringLiteral("Either (x - 2) = 0 or (x + 10) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText49"), 212, 395, 288, 19, 16, QStringLiteral("x = 2      or      x  = -10     (Answer)")).bold().hidden(),
        hintMarker(pageText(QStringLiteral("StaticText50"), 286, 360, 12, 17, 14, QStringLiteral("?")).colour(24, 34, 205).hidden(), this, {QStringLiteral("StaticText52"), QStringLiteral("StaticText53")}),
        pageText(QStringLiteral("StaticText52"), 312, 360, 252, 22, 14, QStringLiteral(" L.H.S:  x   + 8x - 20 = (x - 2)(x +  10).")).colour(85, 85, 85).hidden(),
        pageText(QStringLiteral("StaticText53"), 370, 358, 14, 15, 12, QStringLiteral("2")).colour(85, 85, 85).hidden(),
        pageText(QStringLiteral("StaticText54"), 125, 420, 423, 16, 12, QStringLiteral("Note:  Some quadratic equations cannot be solved by factorisation.")).colour(119, 119, 119).centred().hidden(),
        text(QStringLiteral("StaticText1"), 252, 3, 178, 25, QStringLiteral("Quadratic Equations")).withFont(QStringLiteral("Helvetica"), 16).bold().colour(51, 51, 51).centred(),
        tf.pad(roundRectangle(QStringLiteral("RoundRectangle1"), 600, 318, 50, 18).fill(255, 249, 191).border(0, 0, 0, 2).oval(16, 16)),
        pageText(QStringLiteral("StaticText8"), 604, 322, 42, 13, 10, QStringLiteral("Check")).centred().inside(QStringLiteral("RoundRectangle1")),
        button(QStringLiteral("PushButton4"), 591, 343, 70, 18, QStringLiteral("Continue")).textSize(10).hidden().onAction([this] { advance(this, solution()); }),
        pageText(QStringLiteral("StaticText51"), 131, 339, 130, 19, 16, QStringLiteral(" x   + 8x - 20 = 0")).bold(),
        pageText(QStringLiteral("StaticText58"), 447, 318, 145, 27, 12, QStringLiteral("Try  again.\rClick a different button.")).colour(237, 24, 30).hidden(),
    });
}
