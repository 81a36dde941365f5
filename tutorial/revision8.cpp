/*
 * Builds lesson 8's window and drives its worked example of the formula on 5x² + 2x - 5 = 0.
 * createWindow lays out the pieces, and Continue walks PushButton1Chain to show them group by
 * group. From the third stage on, each blue letter or '*' is a revealLabel tied to an entry of the
 * static reveals() table. Clicking it swaps in the value, and reveal_MouseUp enables Continue
 * again only once stageRevealed finds every entry of that stage uncovered. The sixth stage ends
 * with the closing words instead of Continue.
 */
#include "tutorial/revision8.h"
#include <algorithm>

using namespace vx;
using namespace vx::lesson;

namespace {
// Every control is reached by name, so n = 22 gives "StaticText22".
QString name(int n) { return QStringLiteral("StaticText%1").arg(n); }

const QString kHintLine = QStringLiteral("Place mouse pointer over a blue '?' for more information.");
// kLetterText suits stage 3, where letters are clicked; kStarText suits stages 4 to 6, whose
// values sit behind '*'.
const QString kLetterText = kHintLine + QStringLiteral("\rClick on each blue letter to reveal the value it represents.");
const QString kStarText = kHintLine + QStringLiteral("\rClick on each '*' to reveal the value it represents.");
// Colour of an uncovered value. Leaving any reveal label also restores it, whether or not the
// label is uncovered.
const QColor kRevealed(23, 33, 204);

// Shorthand for working() with 16 as its sixth argument, the same value revealLabel passes for the
// clickable labels.
ControlDef piece(int n, int l, int t, int w, int h, const QString& s) { return working(n, l, t, w, h, 16, s); }
} // namespace

// Returns a function-local static built once. revealLabel's handlers keep references to its
// entries, and those stay valid because the vector is never changed afterwards.
const std::vector<Revision8::Reveal>& Revision8::reveals()
{
    // Each entry holds the label number, the text shown before a click, the value behind it and
    // its stage. Stage 3 reads off b = 2, a = 5 and c = -5. Stage 4 gives -b = -2, b² - 4ac = 4 +
    // 100 = 104 and 2a = 10, and stage 5 repeats these for each answer. Stage 6 gives (-2 +
    // √104)/10 ≈ 0.82 and (-2 - √104)/10 ≈ -1.22.
    static const std::vector<Reveal> r = {
        {45, "b", "2", 3},    {46, "b", "2", 3},    {47, "a", "5", 3},   {48, "c", "-5", 3},  {49, "a", "5", 3},
        {35, "*", "-2", 4},   {31, "*", "104", 4},  {34, "*", "10", 4},  {39, "*", "-2", 5},  {27, "*", "104", 5},
        {38, "*", "10", 5},   {44, "*", "-2", 5},   {42, "*", "104", 5}, {43, "*", "10", 5},  {62, "*", "0.82", 6},
        {63, "*", "-1.22", 6},
    };
    return r;
}

const RevealChain& Revision8::PushButton1Chain()
{
    // Six groups in Continue order: the example, the coefficients, the substituted formula, the
    // simplified form, the two answers apart and the answer. The i-th group holds exactly the
    // reveal labels whose Reveal::stage is i, so the stage numbers in reveals() must follow any
    // reordering here. From the third group on, each group carries the instruction for what is
    // clicked at that point: letters, then '*'.
    static const RevealChain c{
        QStringLiteral("PushButton1"),
        {{staticTexts({16, 19}), name(16)},
         {staticTexts({3}), name(3)},
         {staticTexts({4, 5, 6, 7, 8, 9, 10, 11}) + lineNames({1, 2}) + staticTexts({12, 13, 14, 15, 17, 18, 20}) +
              lineNames({3, 4}) + staticTexts({45, 46, 47, 48, 49, 114, 22}),
          name(12), kLetterText, true},
         {staticTexts({28, 30, 31, 34, 35}) + lineNames({7, 8}) + staticTexts({53}), name(28), kStarText, true},
         {staticTexts({32, 24, 27, 36, 37, 38, 39, 41, 42, 43, 44}) + lineNames({6, 9, 10, 11}) + staticTexts({57}),
          name(32), kStarText, true},
         {staticTexts({51, 62, 63}), {}, kStarText}},
        {},
        {},
        QStringLiteral("StaticText22")};
    return c;
}

bool Revision8::stageRevealed(int stage) const
{
    // True when no entry of `stage` still shows its initial text. Stages with no entries, such as
    // 1 and 2, pass at once, because all_of is true when nothing matches.
    return std::ranges::all_of(reveals(), [this, stage](const Reveal& r) {
        return r.stage != stage || ctl<StaticText>(name(r.label))->text() != QLatin1String(r.initial);
    });
}

void Revision8::reveal_MouseUp(const Reveal& r)
{
    StaticText* label = ctl<StaticText>(name(r.label));
    // Only the click that uncovers a value may finish its stage: a second click
    // must not wake Continue for a later stage or undo the closing words.
    if (label->text() != QLatin1String(r.initial)) return;
    label->setText(QLatin1String(r.value));
    label->setTextColor(kRevealed);
    // Uncovering any "104" (labels 31, 27 or 42) shows the note that the roots are real only when
    // b² - 4ac ≥ 0, together with its raised 2, StaticText21.
    if (label->text() == QLatin1String("104")) setShown(this, staticTexts({21, 26}), true);
    // While any entry of this stage is still covered, Continue stays disabled and the instruction
    // line is left unchanged.
    if (!stageRevealed(r.stage)) return;
    // Stage 6 has no later group for Continue to show, so the "(Answer)" label StaticText25 and
    // the closing words take its place.
    if (r.stage == 6) {
        setShown(this, staticTexts({25}), true);
        StaticText22->setText(kHintLine + QStringLiteral("\rThe solution is complete."));
        return;
    }
    // While Continue is disabled, the hover handlers below rewrite the instruction line; enabling
    // it here switches them off.
    PushButton1->setEnabled(true);
    // Continue becomes the default button only after stage 3, the first stage with clicks.
    if (r.stage == 3) PushButton1->setDefault(true);
    // Drops the click instruction, leaving only the hint line.
    StaticText22->setText(kHintLine);
}

ControlDef Revision8::revealLabel(int n, int l, int t, int w, int h)
{
    // n must be a label listed in reveals(), because the entry found is dereferenced directly.
    const auto it = std::ranges::find(reveals(), n, &Reveal::label);
    const Reveal& r = *it;
    // Until clicked, the label shows the entry's initial letter or '*'. The handlers capture r by
    // reference into the static table.
    return working(n, l, t, w, h, 16, QLatin1String(r.initial))
        .colour(24, 34, 205)
        .centred()
        .onMouseDown([](int, int) { return true; })
        .onMouseUp([this, &r](int, int) { reveal_MouseUp(r); })
        .onMouseEnter([this, &r] {
            StaticText* label = ctl<StaticText>(name(r.label));
            // Red marks a value still to uncover; hovering over an uncovered label does not change
            // its colour.
            if (label->text() == QLatin1String(r.initial)) label->setTextColor(QColor(255, 0, 0));
        })
        .onMouseExit([this, &r] { ctl<StaticText>(name(r.label))->setTextColor(kRevealed); });
}

void Revision8::PushButton1_MouseEnter()
{
    // Over an enabled Continue the instruction line is left alone.
    if (PushButton1->enabled()) return;
    StaticText22->setTextColor(QColor(0, 0, 255));
    // StaticText28 appears with stage 4, so its visibility tells whether stars or letters remain
    // to be clicked. The line turns blue while the pointer is on Continue.
    StaticText22->setText(control(name(28))->visible()
                              ? QStringLiteral("Please click on each '*' to reveal the value it represents.")
                              : QStringLiteral("Please click on each blue letter to reveal the value it represents."));
}

void Revision8::PushButton1_MouseExit()
{
    if (PushButton1->enabled()) return;
    // Back to red, with the hint line restored in front of the matching instruction.
    StaticText22->setTextColor(QColor(255, 0, 0));
    StaticText22->setText(control(name(28))->visible() ? kStarText : kLetterText);
}

void Revision8::createWindow()
{
    // The real-roots note sits in Rectangle2 and the formula box in Rectangle1; pieces placed
    // inside() them name these bands.
    const QString note = QStringLiteral("Rectangle2");
    const QString box = QStringLiteral("Rectangle1");
    // Runs of spaces in texts such as "5x   + 2x" and "- 4(     )(     )" leave gaps where
    // exponent pieces and reveal labels sit at the listed coordinates. The step-4 marker also
    // shows StaticText21 and StaticText26, the same note that uncovering 104 shows. Next opens
    // HelpWindow9 when practiceMethodCode() is 2, and HelpWindow1 otherwise.
    build(lessonFrame(), {
        band(note, 433, 30),
        pageText(name(26), 53, 443, 607, 19, 14,
                 QStringLiteral("Note:  The roots of the equation are real only if (b   - 4ac) is greater than or equal to 0."))
            .bold()
            .colour(24, 34, 205)
            .inside(note)
            .hidden(),
        exponent(21, 380, 440).colour(24, 34, 205).inside(note),

        // The formula box.
        band(box, 30, 68),
        pageText(name(2), 35, 38, 625, 21, 14,
                 QStringLiteral("Any quadratic equation in the form  ax   + bx + c = 0 can be solved using the formula:"))
            .bold()
            .inside(box),
        exponent(52, 290, 37).inside(box).hidden(false),
        rootSign(100, 317, 59, 24, 18, 20, QStringLiteral("±√")).inside(box).hidden(false),
        working(90, 247, 68, 53, 19, 18, QStringLiteral("x  =  ")).rightAligned().inside(box).hidden(false),
        piece(92, 338, 80, 22, 17, QStringLiteral("2a")).inside(box).hidden(false),
        piece(93, 339, 63, 19, 14, QStringLiteral("b")).inside(box).hidden(false),
        exponent(94, 349, 60, 9, 14).inside(box).hidden(false),
        piece(96, 296, 62, 26, 16, QStringLiteral("- b")).inside(box).hidden(false),
        piece(99, 359, 63, 55, 14, QStringLiteral("- 4ac")).inside(box).hidden(false),

        closeButton(this),
        nextButton(this, [] { return QString::fromLatin1(practiceMethodCode() == 2 ? "HelpWindow9" : "HelpWindow1"); }),
        backButton(this, QStringLiteral("Revision7")),
        titleLine(240, 8),

        // Stage 1: the example; stage 2: a, b and c read off.
        working(16, 33, 110, 643, 21, 14,
                QStringLiteral("For example, solve   5x   + 2x - 5 = 0, giving your answers correct to 2 decimal places.")),
        exponent(19, 186, 109),
        piece(3, 33, 135, 622, 21, QStringLiteral("Comparing with the general equation above, we get  a = 5, b = 2 and c = -5."))
            .colour(108, 24, 176),

        // Stage 3: the formula, then the values put into it.
        working(4, 33, 162, 403, 17, 14, QStringLiteral("Substitute the values into the formula.")),
        piece(5, 51, 199, 38, 17, QStringLiteral("x   =  ")),
        piece(9, 91, 192, 33, 17, QStringLiteral("- b")),
        rootSign(11, 112, 187, 29, 21, 20, QStringLiteral("±√")),
        piece(7, 134, 192, 18, 18, QStringLiteral("b")),
        exponent(8, 145, 190, 7, 12),
        piece(10, 156, 192, 37, 17, QStringLiteral("- 4ac")),
        rule(2, 132, 189, 193, 189),
        rule(1, 92, 208, 193, 208),
        piece(6, 140, 209, 36, 17, QStringLiteral("2a")),
        piece(12, 52, 247, 38, 17, QStringLiteral("x   =  ")),
        piece(17, 93, 240, 40, 18, QStringLiteral("- (    )")),
        revealLabel(45, 107, 240, 19, 17),
        rootSign(20, 133, 238, 29, 22, 20, QStringLiteral("±√")),
        piece(14, 154, 240, 32, 18, QStringLiteral("(    )")),
        revealLabel(46, 158, 240, 19, 17),
        exponent(15, 183, 239, 7, 12),
        piece(18, 194, 240, 94, 18, QStringLiteral("- 4(     )(     )")),
        revealLabel(47, 218, 240, 19, 17),
        revealLabel(48, 251, 240, 19, 17),
        rule(4, 154, 239, 276, 239),
        rule(3, 93, 259, 276, 259),
        piece(13, 167, 260, 53, 18, QStringLiteral("2(    )")),
        revealLabel(49, 175, 260, 31, 18),

        // Stage 4: simplified.
        piece(28, 53, 299, 119, 17, QStringLiteral("x   =  ")),
        revealLabel(35, 93, 293, 32, 17),
        rootSign(30, 119, 291, 36, 25, 20, QStringLiteral("±√")),
        revealLabel(31, 138, 293, 32, 17),
        rule(8, 141, 293, 171, 293),
        rule(7, 99, 311, 172, 311),
        revealLabel(34, 117, 312, 32, 17),

        // Stage 5: the two answers apart.
        piece(32, 53, 342, 200, 21, QStringLiteral("x   =                         or")),
        revealLabel(39, 91, 336, 32, 17),
        piece(36, 119, 336, 11, 17, QStringLiteral("+ ")),
        rootSign(24, 134, 335, 36, 25, 20, QStringLiteral("√")),
        revealLabel(27, 141, 337, 32, 17),
        rule(6, 145, 337, 176, 337),
        rule(9, 98, 354, 182, 354),
        revealLabel(38, 121, 354, 32, 17),
        revealLabel(44, 222, 336, 32, 17),
        piece(41, 252, 336, 10, 17, QStringLiteral("- ")),
        rootSign(37, 266, 333, 36, 25, 20, QStringLiteral("√")),
        revealLabel(42, 273, 335, 32, 17),
        rule(10, 276, 335, 306, 335),
        rule(11, 229, 354, 309, 354),
        revealLabel(43, 252, 354, 32, 17),

        // Stage 6: the answer.
        piece(51, 53, 384, 454, 18, QStringLiteral("x   =                or                 (Correct to 2 decimal places.) ")),
        revealLabel(62, 96, 384, 51, 17),
        revealLabel(63, 176, 384, 51, 17),

        hintMarker(marker(114, 348, 250), this, staticTexts({115})),
        hintText(115, 364, 251, 226, 27, QStringLiteral("Substitute each value into the formula.\r(Be careful with negative signs.)")),
        hintMarker(marker(53, 348, 296), this, staticTexts({54, 21, 26})),
        hintText(54, 364, 297, 185, 17, QStringLiteral("Simplify.")),
        hintMarker(marker(57, 348, 342), this, staticTexts({23})),
        pageText(name(22), 50, 475, 423, 27, 12, QStringLiteral("Place mouse pointer over each '?' for more information.\r"
                                                                                       "Click on each blue letter to reveal the value it represents."))
            .colour(237, 24, 30)
            .hidden()
            .into(StaticText22),
        button(QStringLiteral("PushButton1"), 597, 407, 70, 18, QStringLiteral("Continue")).textSize(10).into(PushButton1)
            .onAction([this] { advance(this, PushButton1Chain()); })
            .onMouseEnter([this] { PushButton1_MouseEnter(); })
            .onMouseExit([this] { PushButton1_MouseExit(); }),
        hintText(23, 367, 344, 281, 22, QStringLiteral("Separate the two answers for calculation.")),
        piece(25, 492, 384, 126, 18, QStringLiteral("(Answer)")),
        rule(23, 296, 79, 394, 79).hidden(false),
        rule(25, 338, 60, 395, 60).hidden(false),
    });
}
