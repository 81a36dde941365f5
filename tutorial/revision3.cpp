/*
 * Builds the lesson page for factorising 5x² - 13x - 6 by trial. Both cross-multiplication
 * diagrams keep x over 5x as their first column, and each of four radio options loads a factor
 * pair of -6 into the left diagram and its sign-flipped twin into the right. checkerSetup tells
 * the shared TrialFactorChecker which middle term and side count as correct, and which named
 * widgets are the retry note, the Continue button and the worked answer. createWindow registers
 * options, cells and the Check pad with that checker through tf.option, tf.cell and tf.pad. The
 * Continue button walks the fixed chain returned by solution().
 */
#include "tutorial/revision3.h"

using namespace vx;
using namespace vx::lesson;

namespace {

// Collects by widget name everything the checker needs for this page. The setup is given names
// such as "StaticText63", not widgets, so each name here must match one built in createWindow.
CheckerSetup checkerSetup()
{
    CheckerSetup s;
    // Only kOptions row 3 (RadioButton4) yields -13x, and only on the left. Its factors are -3
    // over +2, so 5x × (-3) = -15x and x × (+2) = +2x, which sum to -13x. The other rows give -x,
    // +7x and -29x on the left.
    s.middleTerm = QStringLiteral("-13x");
    // Left because the right twin of row 3 (+3 over -2) gives +13x, so the correct pair is (x -
    // 3)(5x + 2).
    s.correctSide = Side::Left;
    s.correctFirstLine = QStringLiteral("The correct factors are (x - 3) and (5x + 2) as their product results in the correct");
    // retryNote names the hidden "Try again" text. continueButton and firstSolutionLine name the
    // hidden Continue button and the first line of the worked answer.
    s.retryNote = QStringLiteral("StaticText63");
    s.continueButton = QStringLiteral("PushButton5");
    s.firstSolutionLine = QStringLiteral("StaticText3");
    // Every widget of the worked answer, including the hint marker StaticText59 and the L.H.S.
    // text and exponent attached to it (60, 61). All of them are built hidden in createWindow.
    for (int n : {3, 9, 49, 58, 59, 60, 61}) s.solution << QStringLiteral("StaticText%1").arg(n);
    // The same blue is used for the "?" cells and the "First Term" labels in createWindow.
    s.activeLabels = QColor(24, 34, 205);
    // Matches the Check pad's fill in createWindow (255, 249, 191).
    s.restFill = QColor(255, 249, 191);
    return s;
}

// Left diagram: the pair as written first on its line; right: both signs changed.
const Pair kOptions[4][2] = {
    {{"+1", "- 6", "+ 5x", "- 6x", "- x", "- 6"}, {"- 1", "+ 6", "- 5x", "+ 6x", "+ x", "- 6"}},
    {{"+ 2", "- 3", "+10x", "- 3x", "+7x", "- 6"}, {"- 2", "+ 3", "-10x", "+ 3x", "-7x", "- 6"}},
    {{"- 6", "+1", "- 30x", "+ x", "- 29x", "- 6"}, {"+ 6", "- 1", "+ 30x", "- x", "+ 29x", "- 6"}},
    {{"- 3", "+ 2", "-15x", "+ 2x", "-13x", "- 6"}, {"+ 3", "- 2", "+15x", "- 2x", "+13x", "- 6"}},
};

} // namespace

// Unlike Revision4, the first column x over 5x is handed to the checker once, here. The pupil
// therefore only ever chooses the pair of -6.
Revision3::Revision3() : tf(this, checkerSetup(), QStringLiteral("x"), QStringLiteral("5x")) {}

// k runs from 0 to 3, as wired by the four radio callbacks in createWindow. It indexes the rows of
// kOptions directly, so a larger k would read past the table.
void Revision3::choose(int k)
{
    // Each kOptions entry holds the upper factor, the lower factor, the two cross products, their
    // sum and the constant term. The upper factor multiplies 5x and the lower multiplies x.
    // Example, k = 1 ("2 x (-3)"): 5x × 2 = +10x and x × (-3) = -3x, so the left diagram shows +7x
    // against the needed -13x. The selected button name is rebuilt from k, so RadioButton(k + 1)
    // must remain the button whose callback passes k.
    tf.choosePair(QStringLiteral("RadioButton%1").arg(k + 1),
                  {QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"), QStringLiteral("RadioButton3"),
                   QStringLiteral("RadioButton4")},
                  kOptions[k][0], kOptions[k][1],
                  QStringLiteral("Place mouse pointer over each blue '?' and blue text for more information."));
}

// Runs while the pointer rests on "(The order is fixed.)". The mouse-exit handler in createWindow
// clears the bar again with tf.clearBar.
void Revision3::orderNote()
{
    tf.say(QStringLiteral("Either place x above 5x as shown or 5x above x. Do not re-arrange after that. Try out various "
                          "combinations of the factors of (-6) to get the right middle term."),
           true);
}

// Gives the fixed order in which Continue uncovers the worked answer. It is built once as a
// function-local static, so every press of PushButton5 hands advance the same object.
const RevealChain& Revision3::solution()
{
    // Four steps: the factorised equation with its hint marker, then the "Either ... = 0" line,
    // then "x = 3 or 5x = -2", then the final answer. Each step except the last also repeats its
    // first widget name as a second element.
    static const RevealChain c{QStringLiteral("PushButton5"),
                               {{{QStringLiteral("StaticText3"), QStringLiteral("StaticText59")}, QStringLiteral("StaticText3")},
                                {{QStringLiteral("StaticText9")}, QStringLiteral("StaticText9")},
                                {{QStringLiteral("StaticText49")}, QStringLiteral("StaticText49")},
                                {{QStringLiteral("StaticText58")}}}};
    return c;
}

// Lays out the page and wires it to tf. checkerSetup, solution and choose refer to widgets only by
// the names given here, so renaming a widget means renaming it in those places too.
void Revision3::createWindow()
{
    // Each exponent is a separate small "2" placed over a gap of spaces in the main text, e.g.
    // StaticText46 above "5x   - 13x - 6 = 0", so moving a line means moving its exponent as well.
    // The option radios fill RadioButton1 to RadioButton4 through into. The hidden orange-bordered
    // Rectangle2 and Rectangle3 sit at the two middle-term cells. The hint marker StaticText59 is
    // given StaticText60 and StaticText61.
    build(lessonFrame(), {
        text(QStringLiteral("StaticText1"), 245, 6, 188, 20, QStringLiteral("Quadratic Equations")).withFont(QStringLiteral("Helvetica"), 16).bold().colour(50, 50, 61).centred(),
        pageText(QStringLiteral("StaticText11"), 28, 30, 638, 36, 14, QStringLiteral("When the coefficient of x   is not 1, then more combinations are possible.\rFor example, to solve 5x   - 13x - 6 = 0, we write down the factors of 5 and (-6):")).bold(),
        pageText(QStringLiteral("StaticText52"), 193, 28, 11, 15, 12, QStringLiteral("2")).bold(),
        pageText(QStringLiteral("StaticText32"), 190, 42, 11, 15, 12, QStringLiteral("2")).bold(),
        pageText(QStringLiteral("StaticText34"), 29, 70, 586, 20, 12, QStringLiteral("[Click the button next to the factors you think are most likely to be correct.]")).bold().colour(237, 24, 30),
        rectangle(QStringLiteral("Rectangle9"), 27, 87, 128, 60).fill(235, 255, 127),
        pageText(QStringLiteral("StaticText50"), 40, 90, 108, 17, 14, QStringLiteral("Factors of 5")).bold().underline(),
        pageText(QStringLiteral("StaticText51"), 49, 108, 76, 17, 14, QStringLiteral("5 = 1 x 5")).bold().colour(85, 85, 85),
        pageText(QStringLiteral("StaticText56"), 39, 129, 109, 15, 12, QStringLiteral("(The order is fixed.)")).colour(24, 34, 205)
            .onMouseEnter([this] { orderNote(); }).onMouseExit([this] { tf.clearBar(false, true); }),
        rectangle(QStringLiteral("Rectangle6"), 182, 87, 210, 60).fill(212, 255, 145),
        pageText(QStringLiteral("StaticText57"), 198, 90, 145, 17, 14, QStringLiteral("Factors of (-6)")).bold().underline(),
        pageText(QStringLiteral("StaticText47"), 198, 109, 160, 17, 14, QStringLiteral("-6 = 1 x (-6 )  or  (-1) x 6")).bold().colour(85, 85, 85),
        pageText(QStringLiteral("StaticText64"), 202, 130, 160, 16, 14, QStringLiteral("   = 2 x (-3)   or  (-2) x 3\r")).bold().colour(85, 85, 85),
        tf.option(radio(QStringLiteral("RadioButton1"), 363, 106, 18, 18).inside(QStringLiteral("Rectangle6")).into(RadioButton1), [this] { choose(0); }),
        tf.option(radio(QStringLiteral("RadioButton2"), 363, 126, 18, 18).inside(QStringLiteral("Rectangle6")).into(RadioButton2), [this] { choose(1); }),
        rectangle(QStringLiteral("Rectangle8"), 420, 87, 226, 60).fill(212, 255, 145),
        pageText(QStringLiteral("StaticText55"), 431, 90, 214, 22, 14, QStringLiteral("Factors of (-6) in reverse order")).bold().underline(),
        pageText(QStringLiteral("StaticText53"), 435, 109, 167, 20, 14, QStringLiteral("-6 = (-6 ) x 1  or  6 x (-1)")).bold().colour(85, 85, 85),
        pageText(QStringLiteral("StaticText65"), 447, 130, 156, 18, 14, QStringLiteral(" =  (-3) x 2  or  3 x (-2)")).bold().colour(85, 85, 85),
        tf.option(radio(QStringLiteral("RadioButton3"), 617, 106, 18, 18).inside(QStringLiteral("Rectangle8")).into(RadioButton3), [this] { choose(2); }),
        tf.option(radio(QStringLiteral("RadioButton4"), 617, 126, 18, 18).inside(QStringLiteral("Rectangle8")).into(RadioButton4), [this] { choose(3); }),
        pageText(QStringLiteral("StaticText54"), 28, 157, 627, 15, 12, QStringLiteral("(Note: Reversing the factors of (-6) will result in a different value for the middle term.)")).bold(),
        pageText(QStringLiteral("StaticText2"), 29, 184, 414, 20, 12, QStringLiteral("Next we write down the factors of 5x   and -6 in two columns:")).bold(),
        pageText(QStringLiteral("StaticText5"), 236, 181, 11, 15, 10, QStringLiteral("2")).bold(),
        rectangle(QStringLiteral("Rectangle7"), 27, 201, 620, 120).fill(199, 255, 117),
        rectangle(QStringLiteral("Rectangle2"), 257, 278, 40, 16).fill(255, 255, 255).border(255, 117, 24).hidden(),
        rectangle(QStringLiteral("Rectangle3"), 565, 278, 43, 16).fill(255, 255, 255).border(255, 117, 24).hidden(),
        pageText(QStringLiteral("StaticText22"), 156, 221, 19, 19, 16, QStringLiteral("x")).rightAligned(),
        pageText(QStringLiteral("StaticText12"), 462, 221, 19, 19, 16, QStringLiteral("x")).rightAligned(),
        pageText(QStringLiteral("StaticText23"), 156, 252, 19, 19, 16, QStringLiteral("5x")).rightAligned(),
        pageText(QStringLiteral("StaticText13"), 462, 252, 19, 19, 16, QStringLiteral("5x")).rightAligned(),
        pageText(QStringLiteral("StaticText24"), 220, 222, 30, 19, 16, QStringLiteral("")),
        pageText(QStringLiteral("StaticText14"), 528, 222, 30, 19, 16, QStringLiteral("")),
        pageText(QStringLiteral("StaticText25"), 222, 251, 30, 19, 16, QStringLiteral("")),
        pageText(QStringLiteral("StaticText15"), 528, 251, 30, 19, 16, QStringLiteral("")),
        line(QStringLiteral("Line5"), 176, 228, 217, 254),
        line(QStringLiteral("Line1"), 482, 228, 523, 254),
        line(QStringLiteral("Line6"), 177, 254, 215, 227),
        line(QStringLiteral("Line2"), 483, 254, 521, 227),
        line(QStringLiteral("Line7"), 161, 272, 296, 272),
        line(QStringLiteral("Line3"), 467, 272, 606, 272),
        line(QStringLiteral("Line8"), 254, 217, 254, 295),
        line(QStringLiteral("Line4"), 562, 218, 562, 295),
        tf.cell(pageText(QStringLiteral("StaticText29"), 260, 222, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText19"), 567, 222, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText30"), 260, 251, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText20"), 567, 251, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText26"), 156, 280, 19, 19, 16, QStringLiteral("5x")).colour(24, 34, 205).rightAligned()),
        tf.cell(pageText(QStringLiteral("StaticText16"), 462, 279, 19, 19, 16, QStringLiteral("5x")).colour(24, 34, 205).rightAligned()),
        pageText(QStringLiteral("StaticText27"), 176, 278, 19, 15, 12, QStringLiteral("2")).colour(24, 34, 205),
        pageText(QStringLiteral("StaticText17"), 482, 277, 20, 15, 12, QStringLiteral("2")).colour(24, 34, 205),
        tf.cell(pageText(QStringLiteral("StaticText28"), 222, 280, 30, 19, 16, QStringLiteral("")).colour(24, 34, 205)),
        tf.cell(pageText(QStringLiteral("StaticText18"), 528, 280, 30, 19, 16, QStringLiteral("")).colour(24, 34, 205)),
        tf.cell(pageText(QStringLiteral("StaticText31"), 260, 280, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText21"), 567, 280, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText35"), 183, 206, 45, 15, 12, QStringLiteral("Multiply")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText37"), 489, 207, 44, 15, 12, QStringLiteral("Multiply")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText36"), 262, 206, 27, 15, 12, QStringLiteral("Add")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText38"), 569, 207, 28, 15, 12, QStringLiteral("Add")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText39"), 127, 304, 60, 15, 12, QStringLiteral("First Term")).colour(24, 34, 205)),
        tf.cell(pageText(QStringLiteral("StaticText40"), 439, 304, 60, 15, 12, QStringLiteral("First Term")).colour(24, 34, 205)),
        tf.cell(pageText(QStringLiteral("StaticText41"), 193, 304, 58, 15, 12, QStringLiteral("Last Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText42"), 502, 304, 58, 15, 12, QStringLiteral("Last Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText43"), 257, 304, 68, 15, 12, QStringLiteral("Middle Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText44"), 564, 304, 72, 15, 12, QStringLiteral("Middle Term")).colour(136, 136, 136)),
        pageText(QStringLiteral("StaticText10"), 43, 223, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned(),
        pageText(QStringLiteral("StaticText7"), 352, 223, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned(),
        pageText(QStringLiteral("StaticText6"), 41, 253, 110, 15, 12, QStringLiteral("")).bold().colour(129, 84, 209).rightAligned(),
        pageText(QStringLiteral("StaticText33"), 349, 253, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned(),
        rectangle(QStringLiteral("Rectangle1"), 149, 351, 40, 16).fill(255, 234, 24).border(24, 34, 205).hidden(),
        pageText(QStringLiteral("StaticText45"), 27, 333, 539, 18, 14, QStringLiteral("Check whether the factors selected are correct:")).bold(),
        pageText(QStringLiteral("StaticText62"), 120, 353, 147, 19, 16, QStringLiteral("5x   - 13x - 6 = 0")).bold(),
        pageText(QStringLiteral("StaticText46"), 138, 351, 11, 15, 12, QStringLiteral("2")).bold(),
        pageText(QStringLiteral("StaticText63"), 432, 339, 168, 26, 12, QStringLiteral("Try  again.\rClick a different button.")).colour(237, 24, 30).hidden(),
        tf.pad(roundRectangle(QStringLiteral("RoundRectangle1"), 599, 340, 50, 18).fill(255, 249, 191).border(0, 0, 0, 2).oval(16, 16)),
        pageText(QStringLiteral("StaticText8"), 603, 344, 42, 13, 10, QStringLiteral("Check")).centred(),
        pageText(QStringLiteral("StaticText3"), 113, 370, 187, 19, 16, QStringLiteral("(x - 3)(5x + 2) = 0")).bold().hidden(),
        hintMarker(pageText(QStringLiteral("StaticText59"), 266, 371, 12, 17, 14, QStringLiteral("?")).colour(24, 34, 205).hidden(), this, {QStringLiteral("StaticText60"), QStringLiteral("StaticText61")}),
        pageText(QStringLiteral("StaticText60"), 287, 371, 268, 18, 14, QStringLiteral(" L.H.S: 5x   - 13x - 6 = (x - 3)(5x + 2).")).colour(85, 85, 85).hidden(),
        pageText(QStringLiteral("StaticText61"), 349, 369, 8, 16, 12, QStringLiteral("2")).colour(85, 85, 85).hidden(),
        pageText(QStringLiteral("StaticText9"), 119, 387, 249, 19, 16, QStringLiteral("Either (x - 3) = 0 or (5x + 2) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText49"), 202, 403, 204, 19, 16, QStringLiteral("x = 3     or     5x  = -2")).bold().hidden(),
        pageText(QStringLiteral("StaticText58"), 202, 419, 366, 19, 16, QStringLiteral("x = 3     or       x  = -0.4     (Answer)")).bold().hidden(),
        button(QStringLiteral("PushButton5"), 590, 366, 70, 18, QStringLiteral("Continue")).textSize(10).hidden().onAction([this] { advance(this, solution()); }),
        rectangle(QStringLiteral("Rectangle4"), 32, 438, 619, 35).fill(220, 255, 181).hidden(),
        rectangle(QStringLiteral("Rectangle5"), 32, 439, 620, 20).fill(220, 255, 181).hidden(),
        pageText(QStringLiteral("StaticText48"), 35, 443, 611, 31, 12, QStringLiteral("")).colour(24, 34, 205).centred(),
        pageText(QStringLiteral("StaticText4"), 30, 487, 440, 19, 12, QStringLiteral("Place mouse pointer over the blue text for more information.")).colour(237, 24, 30),
        backButton(this, QStringLiteral("Revision2")),
        closeButton(this),
        nextButton(this, QStringLiteral("Revision4")),
    });
}
