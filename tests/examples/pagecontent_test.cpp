// The content of the worked-example pages: control counts, exact texts, and the
// raised digits and root bars standing where the text leaves room for them in
// Helvetica 12 with lines 12 pixels apart.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "examples/helppage.h"
#include "examples/pagechain.h"
#include "platform/graphics.h"
#include "tests/support/ink.h"
#include "tests/support/testservices.h"
#include <gtest/gtest.h>

using namespace vx;

namespace {

struct Sample { const char* control; const char* text; };
// One page's expected total control count and a few labels whose whole text must match exactly.
struct PageCase {
    const char* page;
    int controls;
    std::vector<Sample> texts;
};

// Every blank and line break of these texts matters: the raised digits sit in the blanks.
const PageCase kPages[] = {
    {"HelpWindow1", 39, {
        {"StaticText41", "Example 1"},
        {"StaticText40", "   x   + 5x + 6 = 0\r(x + 2)(x + 3) = 0\rEither (x + 2) = 0 or (x + 3) = 0\r"
                         "                   x = - 2    or    x = - 3   (Answer)\r\r        "},
        {"StaticText14", "   x   - 5x + 6 = 0\r (x - 2)(x - 3) = 0\rEither (x - 2) = 0 or (x - 3) = 0\r"
                         "                  x = 2     or     x = 3    (Answer)\r\r        "},
        {"StaticText25", "- 5x"},
    }},
    {"HelpWindow2", 39, {
        {"StaticText41", "Example 3"},
        {"StaticText40", "       x   - x - 6 = 0\r (x + 2)(x - 3) = 0\rEither (x + 2) = 0 or (x - 3) = 0  \r"
                         "                   x = - 2    o r  x = 3   (Answer)"},
        {"StaticText2", "Example 4"},
        {"StaticText13", "- x"},
    }},
    {"HelpWindow2a", 60, {
        {"StaticText27", " x   + 8x + 16 = 0\r(x + 4)(x + 4) = 0\r          (x + 4) = 0 \r                   x = - 4    (Answer)"},
        {"StaticText39", "OR use formula: a   + 2ab + b   = (a + b)"},
    }},
    {"helpWindow2b", 52, {
        {"StaticText19", "       12x   - 36x\t+ 27 = 0\r           4x   - 12x + 9 = 0\r(2x)   - 2(2x)(3) + 3   = 0\r"
                         "                  (2x - 3)   = 0\r                    (2x - 3) = 0 \r                            2x = 3\r"
                         "                              x = 1.5     (Answer)\r"},
        {"StaticText11", "[Divide each side by (-1) or just change the signs.]\r\r        "},
    }},
    {"helpWindow3", 30, {
        {"StaticText15", "        x   - 25 = 0\r               x   = 25\r                 x = ±√25\r                    = ± 5     (Answer)\r\r        "},
        {"StaticText2", "[Key in as x = 5 or - 5.]\r\r        "},
        {"StaticText18", "[Divide each side of the equation by (-1) or just change the signs.]"},
    }},
    {"HelpWindow4", 45, {
        {"StaticText41", "Example 13"},
        {"StaticText40", "         3x   - 3x = 18\r  3x   - 3x - 18 = 0\r        x   - x - 6 = 0\r  (x + 2)(x - 3) = 0\r"
                         " Either (x + 2) = 0 or (x - 3) = 0\r                    x = - 2    or   x = 3    (Answer)"},
    }},
    {"HelpWindow5", 63, {
        {"StaticText41", "Example 14"},
        {"StaticText1", "Note: If no instructions are given, it is better to leave an answer like    in fraction because it is the "
                        "exact answer, rather than converting it to decimal."},
    }},
    {"HelpWindow6", 63, {{"StaticText41", "Example 17"}}},
    {"HelpWindow7", 55, {
        {"StaticText16", "9x   - 25 = 0\r       9x   = 25\r         3x = ±√25\r         3x = ±5  \r           x = ±1.67    (Answer)"},
        {"StaticText52", "[Key in as x = 1 or -1.]"},
    }},
    {"HelpWindow8", 69, {{"StaticText41", "Example 23"}}},
    {"HelpWindow8a", 18, {
        {"StaticText5", "Example 27"},
        {"StaticText6", "\rx = ±√(23 ÷ 7)\rx = ±1.81    (Correct to 2 decimal places)    (Answer)"},
    }},
    {"HelpWindow9", 48, {
        {"StaticText41", "Example 28"},
        {"StaticText17", "– (–1 )"},
        {"StaticText32", "x   =                        or"},
    }},
    {"HelpWindow10", 50, {{"StaticText21", "Re-arrange,           62x   – 61x – 19 = 0."}}},
    {"HelpWindow11", 48, {
        {"StaticText16", "Solve   27 + 8x - 3x   = 0, giving you answers correct to 2 decimal places."},
        {"StaticText51", "x   =   –1.95   or   4.62     (Correct to 2 decimal places)       (Answer)"},
    }},
};


// One drawn line of a label: its label, its top in window pixels, its left edge after alignment,
// and its text.
struct TextLine { StaticText* label; int top; double left; QString text; };

// The drawn lines of every label of a page, placed in the window; lines follow
// at a pitch of the text size.
std::vector<TextLine> textLines(Window* p)
{
    std::vector<TextLine> out;
    for (const auto& c : p->controls()) {
        auto* t = dynamic_cast<StaticText*>(c.get());
        if (!t) continue;
        // Line k is placed textSize * k below the label's top; with size 12 the third line (k = 2)
        // starts 24 pixels down.
        const QStringList lines = t->drawnLines();
        for (int k = 0; k < lines.size(); ++k) {
            // free is the label width that the line leaves unused.
            const double free = t->width() - vx::test::widthIn(t, lines[k]);
            // Right-aligned lines move by all of free and centred lines by half. A 60-pixel line
            // in a 100-pixel centred label starts 20 pixels in.
            const double shift = t->alignment() == Align::Right ? free : t->alignment() == Align::Center ? free / 2 : 0;
            out.push_back({t, t->top() + int(t->textSize()) * k, t->left() + shift, lines[k]});
        }
    }
    return out;
}

// A raised "2" stands where its base ends, over the blanks after it (or at the
// end of its text), its top 1 to 3 pixels above its line's top; it covers no character.
bool standsOverBlanks(StaticText* two, const std::vector<TextLine>& lines)
{
    for (const TextLine& l : lines) {
        // Only lines whose top is 1 to 3 pixels below the digit's top are searched, and never the
        // digit's own label.
        const int above = l.top - two->top();
        if (l.label == two || above < 1 || above > 3) continue;
        const QString& s = l.text;
        for (int i = 1; i <= s.size(); ++i) {
            // Position i is kept only where the character before it is not a blank and the next is
            // a blank or the end, that is, where a word ends. In "   x   + 5x" position 4, just
            // after the x, passes.
            if (s[i - 1] == QLatin1Char(' ') || (i < s.size() && s[i] != QLatin1Char(' '))) continue;
            const double x = l.left + vx::test::widthIn(l.label, s.left(i));
            // The digit must start within 2 pixels of where that word ends on screen.
            if (std::abs(x - two->left()) > 2) continue;
            int next = i;
            while (next < s.size() && s[next] == QLatin1Char(' ')) ++next;
            // The word fits when the blanks run to the line's end or reach at least the digit's
            // right edge, so the digit overlaps no character.
            if (next == s.size() || l.left + vx::test::widthIn(l.label, s.left(next)) >= two->left() + vx::test::widthIn(two, two->text()))
                return true;
        }
    }
    return false;
}

class Content : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        // Window1 is created before any page opens; the returned pointer is not kept.
        Window1::instance();
    }
    // Opens every page in turn for a check, and closes it again.
    template <class Check> static void forEachPage(Check check)
    {
        for (const QString& name : examples::chainOrder()) {
            SCOPED_TRACE(name.toStdString());
            Window* p = showWindowNamed(name);
            // A failed ASSERT here returns from forEachPage, so the remaining pages are skipped
            // for that test.
            ASSERT_NE(p, nullptr);
            check(p);
            p->Close();
        }
    }
};

} // namespace

TEST_F(Content, EveryPageHasItsControlsAndExactTexts)
{
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.page);
        Window* p = showWindowNamed(QString::fromLatin1(c.page));
        ASSERT_NE(p, nullptr);
        // The count is exact, so adding or removing any control on a listed page fails here.
        EXPECT_EQ(int(p->controls().size()), c.controls);
        for (const Sample& s : c.texts)
            EXPECT_EQ(p->ctl<StaticText>(QString::fromLatin1(s.control))->text(), QString::fromUtf8(s.text)) << s.control;
        p->Close();
    }
}

TEST_F(Content, EveryRaisedTwoStandsOverTheBlanksLeftForIt)
{
    forEachPage([&](Window* p) {
        const std::vector<TextLine> lines = textLines(p);
        int raised = 0;
        for (const auto& c : p->controls()) {
            auto* t = dynamic_cast<StaticText*>(c.get());
            // Fraction digits are centred and underlined; raised exponents are neither.
            if (!t || t->textSize() > 10 || t->text() != QLatin1String("2") || t->alignment() != Align::Left || t->underline()) continue;
            ++raised;
            EXPECT_TRUE(standsOverBlanks(t, lines)) << t->name().toStdString() << " at " << t->left() << ", " << t->top();
        }
        // Every page must carry at least one raised two.
        EXPECT_GT(raised, 0);
    });
}

TEST_F(Content, EveryRootBarStartsWhereItsSignEnds)
{
    forEachPage([&](Window* p) {
        for (const TextLine& l : textLines(p)) {
            // 0x221A is the square-root sign.
            const int sign = l.text.indexOf(QChar(0x221A));
            if (sign < 0) continue;
            // end is the screen x where the sign ends on its line.
            const double end = l.left + vx::test::widthIn(l.label, l.text.left(sign + 1));
            bool barred = false;
            for (const auto& c : p->controls()) {
                auto* bar = dynamic_cast<LineControl*>(c.get());
                // A bar counts when it is a horizontal LineControl within 4 pixels of the line's
                // top whose start is within 2 pixels of end, such as under "x = ±√25".
                if (bar && bar->y1() == bar->y2() && std::abs(bar->y1() - l.top) <= 4
                    && std::abs(bar->x1() - end) <= 2)
                    barred = true;
            }
            EXPECT_TRUE(barred) << l.label->name().toStdString() << ": " << l.text.toStdString();
        }
    });
}

TEST_F(Content, KeyInNotesAreInArialAndEveryOtherTextInHelvetica)
{
    int notes = 0;
    forEachPage([&](Window* p) {
        for (const auto& c : p->controls())
            if (auto* t = dynamic_cast<StaticText*>(c.get())) {
                // A note counts only when its text begins with "[Key in as".
                const bool keyIn = t->text().startsWith(QLatin1String("[Key in as"));
                notes += keyIn;
                EXPECT_EQ(t->textFont(), QLatin1String(keyIn ? "Arial" : "Helvetica")) << t->name().toStdString();
            }
    });
    // Exactly six such notes are found across the whole chain.
    EXPECT_EQ(notes, 6);
}
