/*
 * Builds the lesson page for 6x² - 11x - 10 = 0, where the pupil picks a factor pair of 6 first
 * and a factor pair of -10 second. The -10 radios start disabled; chooseFactorsOf6 enables and
 * clears them and sets the diagrams' first column. chooseFactorsOf10 then looks up the cross
 * products for the current pair of 6 and hands both diagrams to the shared TrialFactorChecker.
 * checkerSetup names the correct middle term, side and solution widgets, and supplies a holdOn
 * message that depends on whether a pair of 6 has been chosen. Continue walks the chain from
 * solution().
 */
#include "tutorial/revision4.h"

using namespace vx;
using namespace vx::lesson;

namespace {

// The four buttons for the pairs of -10, in the order used by the rows of kPairs and kProducts.
// RadioButton1 and 2 are "1 x (-10)" and "2 x (-5)"; RadioButton3 and 4 are the reversed pairs.
// chooseFactorsOf6 resets all four, and chooseFactorsOf10 passes the whole list to choosePair.
const QStringList kSecondStage = {QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"),
                                  QStringLiteral("RadioButton3"), QStringLiteral("RadioButton4")};

// The pairs of -10 (left upper, left lower, right upper, right lower).
const char* const kPairs[4][4] = {
    {"+1", "-10", "- 1", "+10"},
    {"+ 2", "- 5", "- 2", "+ 5"},
    {"-10", "+1", "+10", "- 1"},
    {"- 5", "+ 2", "+ 5", "- 2"},
};

// Cross products and middle terms (C, D, E, C1, D1, E1) by the pair of 6 and the pair of -10.
const char* const kProducts[2][4][6] = {
    {{"+ 6x", "-10x", "- 4x", "- 6x", "+10x", "+ 4x"},
     {"+12x", "- 5x", "+7x", "-12x", "+ 5x", "-7x"},
     {"- 60x", "+ x", "- 59x", "+ 60x", "- x", "+ 59x"},
     {"- 30x", "+ 2x", "- 28x", "+ 30x", "- 2x", "+ 28x"}},
    {{"+ 3x", "- 20x", "-17x", "- 3x", "+ 20x", "+17x"},
     {"+ 6x", "-10x", "- 4x", "- 6x", "+10x", "+ 4x"},
     {"- 30x", "+ 2x", "- 28x", "+ 30x", "- 2x", "+ 28x"},
     {"-15x", "+ 4x", "-11x", "+15x", "- 4x", "+11x"}},
};

// Takes the page itself so holdOn can read its radio buttons later. The lambda captures only the
// pointer, so RadioButton5 and RadioButton6 must already be filled by createWindow whenever holdOn
// runs.
CheckerSetup checkerSetup(Revision4* self)
{
    CheckerSetup s;
    // -11x is reached only with 2x over 3x and the left pair -5 over +2. Then 3x × (-5) = -15x and
    // 2x × (+2) = +4x, which sum to -11x; that gives the (2x - 5)(3x + 2) of the answer. No other
    // left or right sum in kProducts equals -11x.
    s.middleTerm = QStringLiteral("-11x");
    s.correctSide = Side::Left;
    s.correctFirstLine = QStringLiteral("The correct factors are (2x - 5) && (3x + 2) as their product results in the correct");
    s.retryNote = QStringLiteral("StaticText68");
    s.continueButton = QStringLiteral("PushButton7");
    s.firstSolutionLine = QStringLiteral("StaticText3");
    // Every widget of the worked answer, including the hint markers 63 and 64 and the L.H.S. texts
    // 65 and 66. All are built hidden in createWindow.
    for (int n : {3, 9, 49, 2, 5, 56, 58, 59, 60, 61, 63, 64, 65, 66}) s.solution << QStringLiteral("StaticText%1").arg(n);
    s.activeLabels = QColor(24, 34, 205);
    s.restFill = QColor(255, 249, 191);
    // Returns a message and a flag. With neither pair of 6 chosen it asks for both choices and
    // gives true; otherwise it asks only for the pair of -10 and gives false. It never looks at
    // the -10 buttons, so the second message comes back even when one of them is set.
    s.holdOn = [self] {
        if (!self->RadioButton5->value() && !self->RadioButton6->value())
            return std::pair(QStringLiteral("Please click on a button above to select the factors of 6 and then click on another button \r"
                                            "to select the factors of (-10)."),
                             true);
        return std::pair(QStringLiteral("Please click on another button above to select the factors of (-10)."), false);
    };
    return s;
}

} // namespace

// No first column is passed here, unlike Revision3. It arrives only when a pair of 6 is chosen,
// through chooseFactorsOf6.
Revision4::Revision4() : tf(this, checkerSetup(this)) {}

// k is 0 for "1 x 6" (RadioButton5) and 1 for "2 x 3" (RadioButton6).
void Revision4::chooseFactorsOf6(int k)
{
    // Any chosen pair of -10 had its products looked up for the old pair of 6. So all four -10
    // buttons are enabled and cleared, and the pupil must pick again.
    for (const QString& n : kSecondStage) {
        auto* b = ctl<RadioButton>(n);
        b->setEnabled(true);
        b->setValue(false);
    }
    (k == 0 ? RadioButton6 : RadioButton5)->setValue(false);
    // The first column is x over 6x for 1 x 6 and 2x over 3x for 2 x 3. Both multiply to 6x², so
    // the same "6x" goes in as the third argument either way.
    tf.chooseFirstColumn(k == 0 ? QStringLiteral("x") : QStringLiteral("2x"), k == 0 ? QStringLiteral("6x") : QStringLiteral("3x"),
                         QStringLiteral("6x"), QStringLiteral("Place mouse pointer over the blue text for more information."));
}

// k runs from 0 to 3, as wired by the four -10 radio callbacks. It is the row in kPairs and
// kProducts and the index into kSecondStage.
void Revision4::chooseFactorsOf10(int k)
{
    // A kPairs row gives the left upper, left lower, right upper and right lower factors. The
    // right pair is the left with both signs changed.
    const auto* pair = kPairs[k];
    // Without a pair of 6 (the page never allows it) the products stay as they were.
    Pair l{pair[0], pair[1], tf.left.C, tf.left.D, tf.left.E, QStringLiteral("-10")};
    Pair r{pair[2], pair[3], tf.right.C, tf.right.D, tf.right.E, QStringLiteral("-10")};
    // first is 0 for 1 x 6, 1 for 2 x 3 and -1 when neither is set; it selects the outer index of
    // kProducts.
    const int first = RadioButton5->value() ? 0 : RadioButton6->value() ? 1 : -1;
    if (first >= 0) {
        // A kProducts row holds the left cross products and their sum, then the right ones. The
        // upper factor of -10 multiplies the lower first-column term, and the lower factor
        // multiplies the upper term. Example, first = 0 and k = 0 (x over 6x, +1 over -10): 6x × 1
        // = +6x and x × (-10) = -10x, sum -4x. The right side is the same with every sign changed.
        const auto* p = kProducts[first][k];
        l.C = p[0]; l.D = p[1]; l.E = p[2];
        r.C = p[3]; r.D = p[4]; r.E = p[5];
    }
    // The second pair's instruction has always had two blanks before "text".
    tf.choosePair(kSecondStage[k], kSecondStage, l, r,
                  k == 1 ? QStringLiteral("Place mouse pointer over each blue '?' and blue  text for more information.")
                         : QStringLiteral("Place mouse pointer over each blue '?' and blue text for more information."));
}

// Gives Continue's reveal order, built once as a function-local static. The names helper turns a
// list of numbers into "StaticText" names.
const RevealChain& Revision4::solution()
{
    auto names = [](std::initializer_list<int> ns) {
        QStringList l;
        for (int n : ns) l << QStringLiteral("StaticText%1").arg(n);
        return l;
    };
    // Steps: the factorised equation with hint marker 63, then the "Either" line, then "2x = 5 or
    // 3x = -2", then the exact answers with marker 64, then the decimal answer with its note. Each
    // step except the last names a second widget of its own.
    static const RevealChain c{QStringLiteral("PushButton7"),
                               {{names({3, 63}), QStringLiteral("StaticText3")},
                                {names({9}), QStringLiteral("StaticText9")},
                                {names({2}), QStringLiteral("StaticText2")},
                                {names({56, 58, 59, 60, 61, 64}), QStringLiteral("StaticText56")},
                                {names({5, 49})}}};
    return c;
}

// Follows the same pattern as Revision3, except that the first-term cells StaticText26 and
// StaticText16 start empty and their "2" exponents start hidden. There is no first column until a
// pair of 6 is picked.
void Revision4::createWindow()
{
    build(lessonFrame(), {
        rectangle(QStringLiteral("Rectangle7"), 30, 178, 620, 110).fill(200, 255, 153),
        rectangle(QStringLiteral("Rectangle3"), 565, 246, 42, 16).fill(255, 255, 255).border(255, 117, 24).hidden(),
        rectangle(QStringLiteral("Rectangle2"), 235, 246, 40, 16).fill(255, 255, 255).border(255, 117, 24).hidden(),
        pageText(QStringLiteral("StaticText12"), 463, 198, 19, 19, 16, QStringLiteral("")).rightAligned(),
        pageText(QStringLiteral("StaticText13"), 464, 227, 19, 19, 16, QStringLiteral("")).rightAligned(),
        pageText(QStringLiteral("StaticText14"), 530, 199, 30, 19, 16, QStringLiteral("")),
        pageText(QStringLiteral("StaticText15"), 530, 226, 30, 19, 16, QStringLiteral("")),
        tf.cell(pageText(QStringLiteral("StaticText16"), 464, 248, 19, 19, 16, QStringLiteral("")).colour(24, 34, 205).rightAligned()),
        pageText(QStringLiteral("StaticText17"), 484, 246, 10, 15, 12, QStringLiteral("2")).colour(24, 34, 205).hidden(),
        tf.cell(pageText(QStringLiteral("StaticText18"), 530, 248, 30, 19, 16, QStringLiteral("")).colour(24, 34, 205)),
        pageText(QStringLiteral("StaticText22"), 138, 198, 19, 19, 16, QStringLiteral("")).rightAligned(),
        pageText(QStringLiteral("StaticText23"), 139, 227, 19, 19, 16, QStringLiteral("")).rightAligned(),
        pageText(QStringLiteral("StaticText24"), 203, 199, 30, 19, 16, QStringLiteral("")),
        pageText(QStringLiteral("StaticText25"), 203, 226, 30, 19, 16, QStringLiteral("")),
        tf.cell(pageText(QStringLiteral("StaticText26"), 139, 248, 19, 19, 16, QStringLiteral("")).colour(24, 34, 205).rightAligned()),
        pageText(QStringLiteral("StaticText27"), 159, 246, 11, 15, 12, QStringLiteral("2")).colour(24, 34, 205).hidden(),
        tf.cell(pageText(QStringLiteral("StaticText28"), 203, 248, 30, 19, 16, QStringLiteral("")).colour(24, 34, 205)),
        tf.cell(pageText(QStringLiteral("StaticText35"), 165, 182, 45, 15, 12, QStringLiteral("Multiply")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText36"), 240, 182, 27, 15, 12, QStringLiteral("Add")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText37"), 490, 184, 44, 15, 12, QStringLiteral("Multiply")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText38"), 569, 184, 28, 15, 12, QStringLiteral("Add")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText39"), 112, 274, 60, 15, 12, QStringLiteral("First Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText40"), 442, 274, 60, 15, 12, QStringLiteral("First Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText41"), 175, 274, 58, 15, 12, QStringLiteral("Last Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText42"), 505, 274, 58, 15, 12, QStringLiteral("Last Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText43"), 239, 274, 68, 15, 12, QStringLiteral("Middle Term")).colour(136, 136, 136)),
        tf.cell(pageText(QStringLiteral("StaticText44"), 570, 274, 68, 15, 12, QStringLiteral("Middle Term")).colour(136, 136, 136)),
        pageText(QStringLiteral("StaticText7"), 346, 199, 118, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned(),
        pageText(QStringLiteral("StaticText33"), 346, 228, 118, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned(),
        tf.cell(pageText(QStringLiteral("StaticText21"), 567, 248, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText31"), 238, 248, 38, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText19"), 567, 199, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText20"), 567, 226, 40, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText29"), 238, 199, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        tf.cell(pageText(QStringLiteral("StaticText30"), 238, 226, 36, 19, 16, QStringLiteral("   ?")).colour(24, 34, 205).hidden()),
        rectangle(QStringLiteral("Rectangle9"), 30, 84, 110, 59).fill(223, 255, 109),
        pageText(QStringLiteral("StaticText50"), 40, 87, 98, 17, 14, QStringLiteral("Factors of 6")).bold().underline(),
        pageText(QStringLiteral("StaticText51"), 49, 107, 56, 17, 14, QStringLiteral("1 x 6")).bold().colour(85, 85, 85),
        pageText(QStringLiteral("StaticText69"), 49, 126, 56, 17, 14, QStringLiteral("2 x 3")).bold().colour(85, 85, 85),
        tf.option(radio(QStringLiteral("RadioButton5"), 113, 104, 18, 18).inside(QStringLiteral("Rectangle9")).into(RadioButton5), [this] { chooseFactorsOf6(0); }),
        tf.option(radio(QStringLiteral("RadioButton6"), 113, 122, 18, 18).inside(QStringLiteral("Rectangle9")).into(RadioButton6), [this] { chooseFactorsOf6(1); }),
        rectangle(QStringLiteral("Rectangle8"), 419, 84, 230, 59).fill(212, 255, 145),
        pageText(QStringLiteral("StaticText53"), 441, 107, 155, 19, 14, QStringLiteral("(-10 ) x 1  or  10 x (-1)")).bold().colour(85, 85, 85),
        pageText(QStringLiteral("StaticText71"), 442, 126, 155, 17, 14, QStringLiteral("(-5) x 2     or    5 x (-2)")).bold().colour(85, 85, 85),
        tf.option(radio(QStringLiteral("RadioButton3"), 617, 104, 18, 18).disabled().inside(QStringLiteral("Rectangle8")).into(RadioButton3), [this] { chooseFactorsOf10(2); }),
        tf.option(radio(QStringLiteral("RadioButton4"), 617, 122, 18, 18).disabled().inside(QStringLiteral("Rectangle8")).into(RadioButton4), [this] { chooseFactorsOf10(3); }),
        rectangle(QStringLiteral("Rectangle6"), 175, 84, 210, 59).fill(212, 255, 145),
        pageText(QStringLiteral("StaticText47"), 189, 107, 156, 16, 14, QStringLiteral("1 x (-10 )  or  (-1) x 10\r")).bold().colour(85, 85, 85),
        pageText(QStringLiteral("StaticText57"), 189, 87, 145, 17, 14, QStringLiteral("Factors of (-10)")).bold().underline(),
        pageText(QStringLiteral("StaticText70"), 189, 126, 156, 16, 14, QStringLiteral("2 x (-5)     or   (-2) x 5\r")).bold().colour(85, 85, 85),
        tf.option(radio(QStringLiteral("RadioButton1"), 357, 104, 18, 18).disabled().inside(QStringLiteral("Rectangle6")).into(RadioButton1), [this] { chooseFactorsOf10(0); }),
        tf.option(radio(QStringLiteral("RadioButton2"), 357, 122, 18, 18).disabled().inside(QStringLiteral("Rectangle6")).into(RadioButton2), [this] { chooseFactorsOf10(1); }),
        rectangle(QStringLiteral("Rectangle1"), 75, 318, 39, 16).fill(255, 234, 24).border(24, 34, 205).hidden(),
        pageText(QStringLiteral("StaticText45"), 28, 300, 539, 18, 14, QStringLiteral("Check whether the factors selected are correct:")).bold(),
        rectangle(QStringLiteral("Rectangle4"), 32, 440, 610, 35).fill(220, 255, 181).hidden(),
        rectangle(QStringLiteral("Rectangle5"), 32, 441, 612, 20).fill(220, 255, 181).hidden(),
        text(QStringLiteral("StaticText1"), 241, 8, 188, 20, QStringLiteral("Quadratic Equations")).withFont(QStringLiteral("Helvetica"), 16).bold().colour(50, 50, 61).centred(),
        pageText(QStringLiteral("StaticText11"), 30, 29, 620, 36, 14, QStringLiteral("When the coefficient of x   has more than 2 factors, select one pair at a time.\rFor example: Solve 6x   - 11x - 10 = 0, giving your answers correct to 2 decimal places.")).bold(),
        pageText(QStringLiteral("StaticText32"), 178, 41, 11, 15, 12, QStringLiteral("2")).bold(),
        line(QStringLiteral("Line1"), 483, 205, 524, 231),
        line(QStringLiteral("Line2"), 484, 231, 522, 204),
        line(QStringLiteral("Line3"), 467, 243, 606, 243),
        line(QStringLiteral("Line4"), 562, 194, 562, 263),
        line(QStringLiteral("Line5"), 158, 205, 199, 231),
        line(QStringLiteral("Line6"), 159, 231, 197, 204),
        line(QStringLiteral("Line7"), 141, 243, 275, 243),
        line(QStringLiteral("Line8"), 232, 194, 232, 263),
        pageText(QStringLiteral("StaticText34"), 30, 66, 495, 22, 12, QStringLiteral("Select the factors of 6 followed by factors of (-10). Factorise by trial and error.")).bold().colour(237, 24, 30),
        closeButton(this),
        nextButton(this, QStringLiteral("Revision5")),
        pageText(QStringLiteral("StaticText46"), 63, 318, 11, 15, 12, QStringLiteral("2")).bold(),
        pageText(QStringLiteral("StaticText48"), 35, 445, 604, 31, 12, QStringLiteral("")).colour(24, 34, 205).centred(),
        backButton(this, QStringLiteral("Revision3")),
        pageText(QStringLiteral("StaticText4"), 23, 487, 440, 20, 12, QStringLiteral("")).colour(237, 24, 30),
        pageText(QStringLiteral("StaticText10"), 28, 199, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned(),
        pageText(QStringLiteral("StaticText6"), 29, 228, 110, 15, 12, QStringLiteral("")).bold().colour(108, 24, 176).rightAligned(),
        pageText(QStringLiteral("StaticText3"), 37, 339, 152, 19, 16, QStringLiteral("(2x - 5)(3x + 2) = 0")).bold().hidden(),
        pageText(QStringLiteral("StaticText9"), 43, 359, 257, 19, 16, QStringLiteral("Either (2x - 5) = 0 or (3x + 2) = 0")).bold().hidden(),
        tf.pad(roundRectangle(QStringLiteral("RoundRectangle1"), 600, 300, 50, 18).fill(255, 249, 191).border(0, 0, 0, 2).oval(16, 16)),
        pageText(QStringLiteral("StaticText8"), 604, 304, 42, 13, 10, QStringLiteral("Check")).centred(),
        pageText(QStringLiteral("StaticText52"), 196, 27, 11, 15, 12, QStringLiteral("2")).bold(),
        pageText(QStringLiteral("StaticText54"), 26, 156, 585, 19, 12, QStringLiteral("(Note: Reversing the factors of (-10) will result in a different value for the middle term.)")).bold(),
        pageText(QStringLiteral("StaticText55"), 418, 87, 235, 17, 14, QStringLiteral("Factors of (-10) in reverse order")).bold().underline().centred(),
        pageText(QStringLiteral("StaticText2"), 127, 376, 180, 19, 16, QStringLiteral("2x = 5      or    3x = -2")).bold().hidden(),
        pageText(QStringLiteral("StaticText5"), 136, 416, 507, 19, 16, QStringLiteral("x = 2.5   or      x = -0.67                                                  (Answer.)")).bold().hidden(),
        pageText(QStringLiteral("StaticText49"), 320, 417, 327, 17, 14, QStringLiteral("(Correct to 2 decimal places.)")).bold().hidden(),
        pageText(QStringLiteral("StaticText56"), 136, 395, 165, 19, 16, QStringLiteral("x = 2      or      x = - ")).bold().hidden(),
        pageText(QStringLiteral("StaticText58"), 173, 402, 14, 15, 12, QStringLiteral("2")).bold().hidden(),
        pageText(QStringLiteral("StaticText59"), 173, 390, 18, 15, 12, QStringLiteral("1")).bold().underline().hidden(),
        pageText(QStringLiteral("StaticText60"), 281, 390, 11, 15, 12, QStringLiteral("2")).bold().underline().hidden(),
        pageText(QStringLiteral("StaticText61"), 281, 402, 11, 15, 12, QStringLiteral("3")).bold().hidden(),
        pageText(QStringLiteral("StaticText65"), 326, 342, 308, 18, 14, QStringLiteral(" L.H.S: 6x   - 11x - 10 = (2x - 5)(3x + 2).")).colour(85, 85, 85).hidden(),
        pageText(QStringLiteral("StaticText66"), 388, 340, 10, 15, 12, QStringLiteral("2")).colour(85, 85, 85).hidden(),
        pageText(QStringLiteral("StaticText67"), 329, 385, 331, 27, 12, QStringLiteral("Give these exact answers if not required to give answers correct to 2 decimal places.")).colour(85, 85, 85).hidden(),
        button(QStringLiteral("PushButton7"), 592, 323, 70, 18, QStringLiteral("Continue")).textSize(10).hidden().onAction([this] { advance(this, solution()); }),
        hintMarker(pageText(QStringLiteral("StaticText63"), 299, 340, 14, 17, 14, QStringLiteral("?")).colour(24, 34, 205).hidden(), this, {QStringLiteral("StaticText65"), QStringLiteral("StaticText66")}),
        hintMarker(pageText(QStringLiteral("StaticText64"), 301, 395, 15, 17, 14, QStringLiteral("?")).colour(24, 34, 205).hidden(), this, {QStringLiteral("StaticText67")}),
        pageText(QStringLiteral("StaticText62"), 46, 320, 141, 19, 16, QStringLiteral("6x   - 11x - 10 = 0")).bold(),
        pageText(QStringLiteral("StaticText68"), 408, 299, 187, 28, 12, QStringLiteral("Try  again.\rChoose a different combination.")).colour(237, 24, 30).hidden(),
    });
}
