/*
 * Tests the engine's equation text helpers on top of EngineTest, which resets Module1 and installs
 * counting services. displaySigns and spaceJoinedSigns turn typed signs into spaced en dashes,
 * spokenEquation puts a "²" into the three-space room, and plainSigns and signedText keep hyphens.
 * drawEquation draws the equation, then a smaller "2" above the baseline. It draws through a
 * RecordingGraphics that logs each text operation with its position, font, size, style and colour,
 * and the tests read those logs.
 */
#include "engine/equationdisplay.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "tests/engine/enginetest.h"

using namespace vx;
using namespace vx::test;

namespace {
// Converts UTF-8 literals so en dashes and "²" compare correctly as QStrings.
QString u(const char* text) { return QString::fromUtf8(text); }
}

class EquationDisplay : public EngineTest {};

TEST_F(EquationDisplay, DisplaySignsSpacesEverySignAndKeepsALeadingDashBare)
{
    // A leading "-" becomes a bare "–", and each later sign gets one space on either side. For
    // example, "2y  -3y+1 = 0" becomes "2y   – 3y + 1 = 0": the two spaces before the "-" plus the
    // added one make the three-space room.
    struct { const char *in, *out; } cases[] = {
        {"2y  -3y+1 = 0", "2y   – 3y + 1 = 0"},
        {"-x  +4 = 0", "–x   + 4 = 0"},
        {"-2x  +3x+5 = 0", "–2x   + 3x + 5 = 0"},
        {"x  +x-6 = 0", "x   + x – 6 = 0"},
    };
    for (auto& c : cases) EXPECT_EQ(displaySigns(u(c.in)), u(c.out)) << c.in;
}

TEST_F(EquationDisplay, SpaceJoinedSignsLeavesASignAtTheStart)
{
    // Only signs that have a space before them change, so "-3x" at the very start keeps its
    // hyphen.
    struct { const char *in, *out; } cases[] = {
        {"x   -5x +6 = 0", "x   – 5x + 6 = 0"},
        {"5 +4x -x   = 0", "5 + 4x – x   = 0"},
        {"2x   -5x = 3", "2x   – 5x = 3"},
        {"-3x   +2x -1 = 0", "-3x   + 2x – 1 = 0"},
    };
    for (auto& c : cases) EXPECT_EQ(spaceJoinedSigns(u(c.in)), u(c.out)) << c.in;
}

TEST_F(EquationDisplay, SpokenEquationPutsTheSquareInTheRoomOfTheRaisedTwo)
{
    // The three spaces after the first term become "²", wherever that term stands, and an empty
    // text stays empty.
    struct { const char *in, *out; } cases[] = {
        {"x   – 5x + 6 = 0", "x² – 5x + 6 = 0"},
        {"2y   – 3y + 1 = 0", "2y² – 3y + 1 = 0"},
        {"5 + 4x – x   = 0", "5 + 4x – x² = 0"},
        {"2x   – 5x = 3", "2x² – 5x = 3"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(spokenEquation(u(c.in)), u(c.out)) << c.in;
}

TEST_F(EquationDisplay, PlainSignsUseAHyphen)
{
    // signedText puts "+" on positive numbers and no sign on zero.
    EXPECT_EQ(plainSigns(u("2x^2-3x-5")), u("2x^2 - 3x - 5"));
    EXPECT_EQ(plainSigns(u("x^2+x+2")), u("x^2 + x + 2"));
    EXPECT_EQ(signedText(6), u("+6"));
    EXPECT_EQ(signedText(-5), u("-5"));
    EXPECT_EQ(signedText(0), u("0"));
}

TEST_F(EquationDisplay, OffsetsAreMeasuredInTheDrawnFont)
{
    // dist1For is the width in 16-point bold Helvetica plus one. dist2For is the width in 18-point
    // bold Helvetica, truncated to an int.
    const QFont screen = makeFont(u("Helvetica"), 16, true);
    const QFont reduced = makeFont(u("Helvetica"), 18, true);
    EXPECT_EQ(dist1For(u("x")), int(textWidth(screen, u("x")) + 1));
    EXPECT_EQ(dist1For(u("2 – 5x – 3x")), int(textWidth(screen, u("2 – 5x – 3x")) + 1));
    EXPECT_GT(dist1For(u("10x")), dist1For(u("2x")));
    EXPECT_EQ(dist2For(u("9x")), int(textWidth(reduced, u("9x"))));
}

namespace {
// Compares one recorded text operation with the expected text, position, font, size and bold.
// Italic must always be off.
void expectText(const RecordingGraphics::Op& op, const char* text, double x, double y,
                const char* font, double size, bool bold)
{
    EXPECT_EQ(op.text, u(text));
    EXPECT_EQ(op.x, x);
    EXPECT_EQ(op.y, y);
    EXPECT_EQ(op.font, u(font));
    EXPECT_EQ(op.size, size);
    EXPECT_EQ(op.bold, bold);
    EXPECT_FALSE(op.italic);
}
}

TEST_F(EquationDisplay, OnACanvasTheTwoStandsFourPixelsAboveTheBaseline)
{
    RecordingGraphics g;
    g.ForeColor = QColor(10, 20, 30);
    // With the base at y 17 and an offset of 9, the "2" goes to x 9, y 13 (four above), at size
    // 12, in the surface's ForeColor.
    drawEquation(g, u("x   + 5x + 6 = 0"), 0, 17, 9, ScreenEquation);
    const auto ops = g.texts();
    ASSERT_EQ(ops.size(), 2u);
    expectText(ops[0], "x   + 5x + 6 = 0", 0, 17, "Helvetica", 16, true);
    expectText(ops[1], "2", 9, 13, "Helvetica", 12, true);
    EXPECT_EQ(ops[1].colour, QColor(10, 20, 30));  // drawn in the surface's colour
}

TEST_F(EquationDisplay, WithoutTheTwoOnlyTheTextIsDrawn)
{
    RecordingGraphics g;
    // The final false skips the "2", so only the equation text is drawn.
    drawEquation(g, QString(), 0, 17, 0, ScreenEquation, false);
    const auto ops = g.texts();
    ASSERT_EQ(ops.size(), 1u);
    expectText(ops[0], "", 0, 17, "Helvetica", 16, true);
    EXPECT_EQ(g.TextSize, 12);  // the canvas is left at the size of the "2"
}

TEST_F(EquationDisplay, TheReducedEquationRightAlignedAt249)
{
    // At scale 0.5, 17 characters of 9 pixels give 153, so the text starts at 249 − 153 = 96. The
    // "2" goes 18 pixels further along at y 13, size 14.
    RecordingGraphics g(0.5);  // every character 9 pixels wide at size 18
    const QString eq2 = u("2x   – 3x – 5 = 0");
    const int x0 = 249 - wholeWidth(g, eq2, ReducedEquation);
    drawEquation(g, eq2, x0, 17, 18, ReducedEquation);
    const auto ops = g.texts();
    ASSERT_EQ(ops.size(), 2u);
    expectText(ops[0], "2x   – 3x – 5 = 0", 249 - 17 * 9, 17, "Helvetica", 18, true);
    expectText(ops[1], "2", 249 - 17 * 9 + 18, 13, "Helvetica", 14, true);
}

TEST_F(EquationDisplay, OnPaperTheTwoStandsTwoPointsAboveAfterTheMeasuredPrefix)
{
    // At 4.5 points per character, "2x" measures 9, so the "2" lands at 60 + 9 = 69 and y 200 − 2
    // = 198 in 9-point Times. The surface's italic is not used, and "x" at 4.5 measures 4.
    RecordingGraphics g(0.45);  // 4.5 points a character at size 10
    g.Italic = true;
    const int offset = wholeWidth(g, u("2x"), PrintedEquation);  // 9
    drawEquation(g, u("2x   – 3x – 5 = 0"), 60, 200, offset, PrintedEquation);
    const auto ops = g.texts();
    ASSERT_EQ(ops.size(), 2u);
    expectText(ops[0], "2x   – 3x – 5 = 0", 60, 200, "Times", 10, false);
    expectText(ops[1], "2", 69, 198, "Times", 9, false);
    EXPECT_EQ(wholeWidth(g, u("x"), PrintedEquation), 4);  // the fraction is dropped
}
