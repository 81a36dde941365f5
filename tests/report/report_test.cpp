// The printed practice report: what it draws where, over how many pages, and
// what the print run leaves on the practice window.
#include "app/app.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "platform/menubar.h"
#include "report/practicereport.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include "tests/report/printed.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx;
using vx::test::ts;
using namespace vx::test;
using Mode = vx::test::TestServices::PrintMode;

namespace {


// The colour every tick and cross mark is expected in, both beside a sum and in the note line.
const QColor Red(220, 0, 0);

// Each test starts from a reset Module1, recorded drawing and the window as it stands between
// sums, so one Push of the print button yields a report whose texts printedTexts() reads back in
// draw order.
class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        // Record mode keeps each drawing step in ts().printedOps instead of printing, and
        // printedTexts() turns those steps into Printed rows.
        ts().printMode = Mode::Record;
        // Every character 0.5 of the size wide: 5 points in Times 10, 6 in Times 12.
        ts().fixedCharWidth = 0.5;
        w = Window1::instance(); // opening picks the marks: Geneva, "√" and "X" here
        w->NameField->setText(QStringLiteral("Ann"));
        w->DateField->setText(QStringLiteral("13/12/2026"));
        Module1.L = QStringLiteral("Easy");
        // 200 is the sum limit; the cancel test runs exactly 200 sums to check that Continue stays
        // hidden once the limit is reached.
        Module1.MaxNo = 200;
        // 725 seconds prints as "0:12:5." and, over a single sum, as an average of 12 min. 5 s.
        Module1.TotalSec = 725;
        // These two values reach the RESULT line and the "Your Score: 85.7/100 Marks." text that
        // the window shows after a print run.
        Module1.SumsCorrect = 7.5;
        Module1.score1 = 85.7;
        // Between sums, as the answer check leaves the window.
        w->StartButton->setVisible(false);
        w->PrintButton->setVisible(true);
        w->PrintButton->setEnabled(true);
        w->ContinueButton->setVisible(true);
        w->QuitButton->setVisible(true);
        // Green is the colour the score text must still have after a print run or a cancelled one.
        w->RorWStaticText->setTextColor(QColor(0, 128, 0));
    }
    // Module1 holds the run globally, so it is cleared again to keep one test's sums out of the
    // next.
    void TearDown() override { Module1.reset(); }

    // A finished run of n sums, all as s.
    static void run(int n, const Sum& s = {})
    {
        // Questions are numbered from 1, and N tells the report how many of them to print.
        for (int k = 1; k <= n; ++k) setSum(k, s);
        Module1.N = n;
    }
    void print()
    {
        // Pushing the button goes through the whole print path: the dialog, the drawing and the
        // window changes afterwards.
        w->PrintButton->Push();
    }

    Window1* w = nullptr;
};

} // namespace

// ---------------------------------------------------------------- header and first sum

TEST_F(Report, HeaderPrintsNameTypeDateClassAndInstruction)
{
    // An empty class adds nothing to the type line; any other value, even blanks, adds "   Class:
    // " and the value.
    struct Row { const char* cls; const char* typeLine; };
    const Row rows[] = {
        {"", "Vantorix   Type: Easy    Date: 13/12/2026"},
        {"4B", "Vantorix   Type: Easy    Date: 13/12/2026   Class: 4B"},
        {"  ", "Vantorix   Type: Easy    Date: 13/12/2026   Class:   "}, // blanks are a class
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cls);
        // The single sum is rebuilt for each row before the class changes and the report is drawn
        // again.
        run(1);
        w->ClassField->setText(QString::fromLatin1(r.cls));
        print();
        // Texts come in draw order: the name line, the type line, the instruction, then the sums.
        const auto t = printedTexts();
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(t[0].text, "Name: Ann");
        // Header lines stand at x 32; the type line is 14 below the name and the instruction 23
        // below that.
        EXPECT_EQ(QPointF(t[0].x, t[0].y), QPointF(32, 36));
        EXPECT_EQ(t[1].text, QString::fromLatin1(r.typeLine));
        EXPECT_EQ(QPointF(t[1].x, t[1].y), QPointF(32, 50));
        // The name and type lines are bold, upright Times 12.
        for (int i : {0, 1}) {
            EXPECT_EQ(t[i].font, "Times");
            EXPECT_EQ(t[i].size, 12);
            EXPECT_TRUE(t[i].bold);
            EXPECT_FALSE(t[i].italic);
        }
        EXPECT_EQ(t[2].text, "Solve the quadratic equations.");
        EXPECT_EQ(QPointF(t[2].x, t[2].y), QPointF(32, 73));
        EXPECT_FALSE(t[2].bold);
        EXPECT_TRUE(t[2].italic);
        EXPECT_EQ(t[2].size, 12);
    }
}

TEST_F(Report, LongTextsWrapAtPageWidthLess52ButTheNameNever)
{
    ts().pageWidth = 200; // wrap width 148: 24 characters of Times 12
    const QString name = QStringLiteral("Annabel Mary Josephine Smith-Wetherby");
    w->NameField->setText(name);
    run(1);
    print();
    const auto t = printedTexts();
    EXPECT_EQ(t[0].text, "Name: Annabel Mary Josep"); // one line, cut at the same width
    // "Vantorix   Type: Easy" is 21 characters; adding the date part would pass 24, so the line
    // breaks before "Date:".
    EXPECT_EQ(t[1].text, "Vantorix   Type: Easy");
    EXPECT_EQ(QPointF(t[1].x, t[1].y), QPointF(32, 50));
    EXPECT_EQ(t[2].x, 32);
    EXPECT_GT(t[2].y, 50);
    EXPECT_TRUE(t[2].text.startsWith("Date: "));
    // The result and time lines wrap the same way.
    const Printed* result = find(t, "RESULT: Sums done: 1;");
    // "RESULT: Sums done: 1;" is 21 characters, and its next word would take the line past 24.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->x, 32);
}

TEST_F(Report, ANameTooLongForThePageIsCutOnEveryPage)
{
    // Set from code, so no field limit applies; 488 points hold 81 characters.
    const QString name = QString(200, QLatin1Char('W'));
    w->NameField->setText(name);
    // Sixty sums need more than one page, so the header and its cut name are drawn more than once.
    run(60);
    print();
    const auto t = printedTexts();
    int nameLines = 0;
    for (const Printed& p : t) {
        if (!p.text.startsWith(QLatin1String("Name: "))) continue;
        ++nameLines;
        // "Name: " and 75 characters of the name make the 81 characters that fit in 488 points at
        // 6 points each.
        EXPECT_EQ(p.text, "Name: " + name.left(75));
        EXPECT_EQ(QPointF(p.x, p.y), QPointF(32, 36));
    }
    EXPECT_GE(nameLines, 2);
}

TEST_F(Report, FirstSumLineHasNumberEquationRaisedTwoAnswersAndMarks)
{
    Sum s;
    s.indicator = QStringLiteral(" HG");
    run(1, s);
    print();
    const auto t = printedTexts();
    ASSERT_GE(t.size(), 11u);
    // Columns: AnswerX = 16·5 + 70 = 150; YourAnswerX = 150 + 20·5 + 5 = 255; FirstAnswerWidth = 14·5.
    struct Want { const char* text; double x, y; const char* font; double size; };
    const QString tick = Module1.Tik;
    const std::vector<Want> want = {
        {"1.", 32, 88, "Times", 10},
        {"x   + 5x + 6 = 0", 60, 88, "Times", 10},
        {"2", 65, 86, "Times", 9},                       // after the whole width of "x", 2 points up
        {"Answer: x = -2 or -3", 150, 88, "Times", 10},
        {" HG", 500, 88, "Times", 10},                    // page width − 40
        {"Your answer: x = -2", 255, 88, "Times", 10},
        {" or -3", 358, 88, "Times", 10},                 // 255 + 70 + 33
    };
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text);
        // The sum's texts start after the three header texts, at index 3.
        const Printed& p = t[3 + i];
        EXPECT_EQ(p.text, QString::fromUtf8(want[i].text));
        EXPECT_EQ(QPointF(p.x, p.y), QPointF(want[i].x, want[i].y));
        EXPECT_EQ(p.font, want[i].font);
        EXPECT_EQ(p.size, want[i].size);
        EXPECT_FALSE(p.bold);
        EXPECT_FALSE(p.italic);
        EXPECT_EQ(p.colour, QColor(0, 0, 0));
    }
    // The marks: 6 after the first typed text, 5 after the second, red in the marks' font.
    for (auto [i, x] : {std::pair{10, 356.0}, std::pair{11, 393.0}}) {
        // The first mark stands at 255 + 19 characters × 5 + 6 = 356, and the second at 358 + 6
        // characters × 5 + 5 = 393.
        EXPECT_EQ(t[i].text, tick);
        EXPECT_EQ(QPointF(t[i].x, t[i].y), QPointF(x, 88));
        EXPECT_EQ(t[i].font, Module1.Fon);
        EXPECT_EQ(t[i].size, 12);
        EXPECT_EQ(t[i].colour, Red);
    }
    // Count ends as the number of sums printed.
    EXPECT_EQ(Module1.Count, 1);
}

// ---------------------------------------------------------------- answer cases and moves

// Each case at the widest page where its typed answers still stay (page width − 40 =
// their reach) and one point narrower, where they move 14 down to x 40.
TEST_F(Report, TypedAnswersOfEachCaseAndTheirMoveToALineOfTheirOwn)
{
    struct Drawn { QString text; double x; };
    // reach is the page width less 40 at which the row's typed answers still stay on the answer
    // line; shift moves the first typed text from YourAnswerX to x 40.
    struct Row {
        const char* name;
        Sum sum;
        int reach;
        std::vector<Drawn> stay;  // typed texts and marks after the indicator, in order
        int shift;                // 40 − YourAnswerX
    };
    auto sum = [](const char* an1, const char* an2, const char* y1, const char* y2, char r1, char r2) {
        Sum s;
        s.an1 = an1; s.an2 = an2; s.y1a = y1; s.y2a = y2; s.r1 = r1; s.r2 = r2;
        return s;
    };
    const QString T = Module1.Tik, X = Module1.Cros;
    // AnswerX 150 and YourAnswerX 245 throughout ("Answer: x = 3 or 3" is 90 wide).
    const Row rows[] = {
        {"A: double root, only the second typed", sum("3", "3", "", "3", ' ', 'T'), 351,
         {{"Your answer: x = 3", 245}, {T, 341}}, -205},
        {"B: double root, only the first typed", sum("3", "3", "3", "", 'T', ' '), 347,
         {{"Your answer: x = 3", 245}, {T, 341}}, -205},
        {"C: double root, both right", sum("3", "3", "3", "3", 'T', 'T'), 379,
         {{"Your answer: x = 3", 245}, {" or 3", 343}, {T, 341}, {T, 373}}, -205},
        {"D: double root, one right one wrong", sum("3", "3", "3", "4", ' ', 'X'), 469, // 90 + 373 + 6
         {{"Your answer: x = 3", 245}, {" or 4", 343}, {"", 341}, {X, 373}}, -205},
        {"D: double root, both wrong", sum("3", "3", "4", "5", 'X', 'X'), 469,
         {{"Your answer: x = 4", 245}, {" or 5", 343}, {X, 341}, {X, 373}}, -205},
        {"E: two roots, first left empty", sum("2", "5", "", "5", 'X', 'T'), 374,
         {{"Your answer: x = ", 245}, {" or 5", 338}, {X, 336}, {T, 368}}, -205},
    };
    for (const Row& r : rows) {
        for (int narrower : {0, 1}) {
            SCOPED_TRACE(std::string(r.name) + (narrower ? ", moved" : ", kept"));
            run(1, r.sum);
            // At reach + 40 the indicator column (page width − 40) equals reach, so the texts
            // stay; one point narrower, they move.
            ts().pageWidth = r.reach + 40 - narrower;
            print();
            const auto t = printedTexts();
            const Printed* note = find(t, "Note: ");
            ASSERT_NE(note, nullptr);
            // The typed answers and marks lie between the indicator, at index 7, and the "Note: "
            // text that opens the result block.
            std::vector<Printed> typed(t.begin() + 8, t.begin() + (note - t.data()));
            // Sizes must match exactly, including a blank mark, which is still drawn as an empty
            // text in the one-wrong row.
            ASSERT_EQ(typed.size(), r.stay.size());
            EXPECT_EQ(t[6].text.left(7), "Answer:"); // the answer text never moves here
            EXPECT_EQ(t[6].y, 88);
            for (size_t i = 0; i < typed.size(); ++i) {
                EXPECT_EQ(typed[i].text, r.stay[i].text);
                // A moved line keeps the spacing of its texts: each shifts by 40 − 245 = −205, so
                // "Your answer:" starts at x 40, and every text drops from 88 to 102.
                EXPECT_EQ(typed[i].x, r.stay[i].x + (narrower ? r.shift : 0));
                EXPECT_EQ(typed[i].y, narrower ? 102 : 88);
            }
        }
    }
}

// Sum 1 beside a sum with a 40-character equation: AnswerX 270, YourAnswerX 365,
// FirstAnswerWidth 65.
TEST_F(Report, AnswerTextPastTheMarginMovesToX60WithTheRestOfTheSum)
{
    struct Row {
        const char* name;
        const char* an1; const char* an2; const char* y1; const char* y2;
        int pageWidth;
        bool moved;
        const char* answer;
        double typedX, typedY;
    };
    const Row rows[] = {
        // Two roots: measured with two blanks after "or", plus 6: 270 + 95 + 6 = 371. Where the
        // answer stays, the typed answers still run past the margin and go to x 40 below it.
        {"two roots, kept", "2", "5", "", "5", 411, false, "Answer: x = 2 or 5", 40, 102},
        {"two roots, moved", "2", "5", "", "5", 410, true, "Answer: x = 2 or 5", 155, 102},
        // A double root: 270 + 65 + 10 = 345.
        {"double root, kept", "3", "3", "3", "", 385, false, "Answer: x = 3", 40, 102},
        {"double root, moved", "3", "3", "3", "", 384, true, "Answer: x = 3", 155, 102},
        // Typed answers past the margin on the moved line too, 14 lower: at 206 − AnswerX,
        // but never left of the margin at x 40 (here 206 − 270 would be −64, off the paper).
        {"both moved", "2", "5", "", "5", 328, true, "Answer: x = 2 or 5", 40, 116},
    };
    // A row keeps its answer while the page width less 40 reaches the measured end: 411 − 40 = 371
    // keeps the two-root answer at x 270, while 410 − 40 = 370 moves it.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ts().pageWidth = r.pageWidth;
        Sum first;
        first.an1 = r.an1; first.an2 = r.an2; first.y1a = r.y1; first.y2a = r.y2;
        first.indicator = QStringLiteral(" H");
        Sum wide;
        // A 40-character equation sets the answer column for both sums: 40 × 5 + 70 = 270.
        wide.eq = QString(40, QLatin1Char('w'));
        wide.an1 = "1"; wide.an2 = "2"; wide.y1a = "1"; wide.y2a = "2";
        setSum(1, first);
        setSum(2, wide);
        Module1.N = 2;
        print();
        const auto t = printedTexts();
        // The draw order stays the same whether or not the answer moves, so it is always the
        // seventh text.
        const Printed& answer = t[6];
        EXPECT_EQ(answer.text, r.answer);
        EXPECT_EQ(answer.x, r.moved ? 60 : 270);
        EXPECT_EQ(answer.y, r.moved ? 102 : 88);
        const Printed& indicator = t[7];
        EXPECT_EQ(indicator.text, " H");
        // The indicator always stands at page width − 40, on whichever line the answer ends up.
        EXPECT_EQ(QPointF(indicator.x, indicator.y), QPointF(r.pageWidth - 40, answer.y));
        EXPECT_TRUE(t[8].text.startsWith("Your answer: x = "));
        EXPECT_EQ(QPointF(t[8].x, t[8].y), QPointF(r.typedX, r.typedY));
        // The next sum stands 17 below the last line of this one.
        const Printed* two = find(t, "2.");
        ASSERT_NE(two, nullptr);
        // For example, typed answers at 102 put sum 2 at 119.
        EXPECT_EQ(two->y, r.typedY + 17);
    }
}

// ---------------------------------------------------------------- pages

// Page height 200: a sum fits while its baseline is at most 139.
TEST_F(Report, PageBreaksRepeatTheShortHeaderAndKeepTheColumns)
{
    // With height 200 the last allowed baseline is 139 (the height less 61), so four sums at 88,
    // 105, 122 and 139 fill the first page.
    ts().pageHeight = 200;
    w->ClassField->setText(QStringLiteral("4B"));
    run(9);
    Sum wide;
    wide.eq = QString(30, QLatin1Char('w')); // the widest equation sets the column on every page
    setSum(9, wide);
    print();
    // Eight sums take two pages; the ninth sum and the result block take the third.
    EXPECT_EQ(ts().printedPages, 3);
    const auto t = printedTexts();
    struct Where { int page; double y; };
    // Later pages start their sums at 73, where the first page had the instruction line.
    const Where sums[] = {{1, 88}, {1, 105}, {1, 122}, {1, 139}, {2, 73}, {2, 90}, {2, 107}, {2, 124}, {3, 73}};
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const Printed* n = find(t, QString::number(k) + ".");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->page, sums[k - 1].page);
        EXPECT_EQ(n->y, sums[k - 1].y);
        EXPECT_EQ(n->x, 32);
        const Printed* answer = find(t, "Answer: x = -2 or -3", k - 1);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->x, 220); // 30·5 + 70
        // Every answer stands on its sum's baseline in the same column.
        EXPECT_EQ(answer->y, n->y);
    }
    for (int page : {2, 3}) {
        SCOPED_TRACE(page);
        std::vector<Printed> top;
        for (const Printed& p : t)
            if (p.page == page && p.y <= 50) top.push_back(p);
        // Only texts at y 50 or above count as the header here.
        ASSERT_EQ(top.size(), 2u); // no class and no instruction line
        EXPECT_EQ(top[0].text, "Name: Ann");
        EXPECT_EQ(QPointF(top[0].x, top[0].y), QPointF(32, 36));
        EXPECT_EQ(top[1].text, "Vantorix   Type: Easy    Date: 13/12/2026");
        EXPECT_EQ(QPointF(top[1].x, top[1].y), QPointF(32, 50));
        EXPECT_TRUE(top[1].bold);
        EXPECT_EQ(top[1].size, 12);
    }
    // 73 + 80 ≤ 200 − 36: the result block follows the last sum on its page.
    const Printed* note = find(t, "Note: ");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->page, 3);
    // The note at 91 is 18 below the last sum at 73.
    EXPECT_EQ(note->y, 91);
    EXPECT_EQ(Module1.Count, 9);
}

TEST_F(Report, ShortPagesStillPrintEverySumAndEnd)
{
    // Sums fit while their baseline is at most the page height less 61. At 151 the limit is 90, so
    // sum 2 at 105 goes over, but sum 3 at 90 fits under it on page 2. At 148 the limit of 87 is
    // below the first sum's 88, and below 134 even 73 is over the limit.
    struct Row { int pageHeight; std::vector<std::pair<int, double>> sums; int pages; };
    const Row rows[] = {
        {151, {{1, 88}, {2, 73}, {2, 90}}, 3},
        {149, {{1, 88}, {2, 73}, {3, 73}}, 4},       // the first sum just fits under the header
        {148, {{2, 73}, {3, 73}, {4, 73}}, 5},       // no sum on the first page
        {100, {{2, 73}, {3, 73}, {4, 73}}, 5},       // below 134: one sum per page, drawn anyway
        {40, {{2, 73}, {3, 73}, {4, 73}}, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pageHeight);
        ts().pageHeight = r.pageHeight;
        run(3);
        print();
        const auto t = printedTexts();
        for (int k = 1; k <= 3; ++k) {
            const Printed* n = find(t, QString::number(k) + ".");
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->page, r.sums[k - 1].first);
            EXPECT_EQ(n->y, r.sums[k - 1].second);
        }
        EXPECT_EQ(ts().printedPages, r.pages);
        // Even when pages are too short for any sum, the run counts as printed.
        EXPECT_EQ(Module1.flag2, 1);
    }
}

// ---------------------------------------------------------------- result block

TEST_F(Report, ResultBlockStaysWhileItFitsAndOtherwiseTakesANewPage)
{
    // A help mark makes the legend the last of the eight result texts.
    Module1.Helpmarks = 1;
    // The only sum stands at 88: the block fits while 88 + 80 ≤ page height − 36.
    struct Row { int pageHeight; int page; double note, result, time, legend; };
    // At 204 the block fits, since 88 + 80 = 168 = 204 − 36; at 203 it misses by one point and
    // starts a new page.
    const Row rows[] = {
        {204, 1, 106, 120, 144, 168},
        {203, 2, 78, 92, 118, 144},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pageHeight);
        ts().pageHeight = r.pageHeight;
        w->ClassField->setText(QStringLiteral("4B"));
        run(1);
        print();
        EXPECT_EQ(ts().printedPages, r.page);
        const auto t = printedTexts();
        const Printed* note = find(t, "Note: ");
        ASSERT_NE(note, nullptr);
        const size_t i = note - t.data();
        // There are exactly eight texts from the note on, so nothing is drawn after the legend.
        ASSERT_EQ(t.size(), i + 8);
        struct Want { QString text; double x, y; QString font; QColor colour; bool bold, italic; double size; };
        // The two marks are drawn before their labels, each in Module1.Fon and in red.
        const Want want[] = {
            {"Note: ", 32, r.note, "Times", QColor(0, 0, 0), false, false, 12},
            {Module1.Tik, 62, r.note, Module1.Fon, Red, false, false, 12},
            {Module1.Cros, 134, r.note, Module1.Fon, Red, false, false, 12},
            {"= correct; ", 77, r.note, "Times", QColor(0, 0, 0), false, false, 12},
            {"= wrong.", 148, r.note, "Times", QColor(0, 0, 0), false, false, 12},
            {"RESULT: Sums done: 1; Sums correct: 7.5; Score: 85.7/100 Marks.", 32, r.result, "Times",
             QColor(0, 0, 0), true, false, 12},
            {"Total time: 0:12:5. Average time per sum: 12 min. 5 s.", 32, r.time, "Times", QColor(0, 0, 0), true,
             false, 12},
            {"(At the end of a sum, G = Guide used; H = Help used successfully.)", 32, r.legend, "Times",
             QColor(0, 0, 0), false, true, 10},
        };
        for (size_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(want[k].text.toStdString());
            const Printed& p = t[i + k];
            EXPECT_EQ(p.text, want[k].text);
            EXPECT_EQ(QPointF(p.x, p.y), QPointF(want[k].x, want[k].y));
            EXPECT_EQ(p.page, r.page);
            EXPECT_EQ(p.font, want[k].font);
            EXPECT_EQ(p.colour, want[k].colour);
            EXPECT_EQ(p.bold, want[k].bold);
            EXPECT_EQ(p.italic, want[k].italic);
            EXPECT_EQ(p.size, want[k].size);
        }
        if (r.page == 2) { // under the short header, never with the class
            EXPECT_EQ(t[i - 2].text, "Name: Ann");
            EXPECT_EQ(t[i - 2].page, 2);
            EXPECT_EQ(t[i - 1].text, "Vantorix   Type: Easy    Date: 13/12/2026");
            EXPECT_EQ(QPointF(t[i - 1].x, t[i - 1].y), QPointF(32, 50));
        }
    }
}

TEST_F(Report, HelpLegendOnlyWhenHelpOrAGuideWasUsed)
{
    const QString legend = QStringLiteral("(At the end of a sum, G = Guide used; H = Help used successfully.)");
    struct Row { int help, guide; bool shown; };
    // The legend shows when either Helpmarks or GuideMarks is non-zero; with both at zero, the
    // time line is the last text drawn.
    for (const Row& r : {Row{0, 0, false}, Row{2, 0, true}, Row{0, 1, true}}) {
        SCOPED_TRACE(testing::Message() << r.help << " " << r.guide);
        Module1.Helpmarks = r.help;
        Module1.GuideMarks = r.guide;
        run(1);
        print();
        const auto t = printedTexts();
        EXPECT_EQ(t.back().text == legend, r.shown);
        if (!r.shown) {
            EXPECT_TRUE(t.back().text.startsWith("Total time: "));
        }
    }
}

TEST(ReportTexts, TimeFiguresAndTheirLine)
{
    struct Row { double total; int sums; const char* totalText; int aveMin; double aveSec; const char* line; };
    // Total time is hours:minutes:seconds with no zero padding; the average is total / sums, with
    // seconds rounded to one decimal and minutes kept whole, never turned into hours.
    const Row rows[] = {
        {725, 12, "0:12:5. ", 1, 0.4, "Total time: 0:12:5. Average time per sum: 1 min. 0.4 s."},
        {90, 4, "0:1:30. ", 0, 22.5, "Total time: 0:1:30. Average time per sum: 22.5 s."},
        {3725, 50, "1:2:5. ", 1, 14.5, "Total time: 1:2:5. Average time per sum: 1 min. 14.5 s."},
        {0, 3, "0:0:0. ", 0, 0, "Total time: 0:0:0. Average time per sum: 0 s."},
        {1499, 25, "0:24:59. ", 1, 0, "Total time: 0:24:59. Average time per sum: 1 min. 0 s."}, // 59.96 s
        {65, 3, "0:1:5. ", 0, 21.7, "Total time: 0:1:5. Average time per sum: 21.7 s."},
        {7322, 1, "2:2:2. ", 122, 2, "Total time: 2:2:2. Average time per sum: 122 min. 2 s."},
    };
    // For example, 725 / 12 = 60.42 s gives 1 min. 0.4 s, while 90 / 4 = 22.5 s has no minutes and
    // drops "min." from the line; 1499 / 25 = 59.96 s rounds up into a whole minute.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        const report::TimeFigures f = report::timeFigures(r.total, r.sums);
        EXPECT_EQ(f.totalText, r.totalText);
        EXPECT_EQ(f.aveMin, r.aveMin);
        EXPECT_EQ(f.aveSec, r.aveSec);
        EXPECT_EQ(report::timeLine(f), r.line);
    }
    // Numbers print without trailing zeros: 7 and 100, not 7.0 and 100.0.
    EXPECT_EQ(report::resultLine(12, 7, 100), "RESULT: Sums done: 12; Sums correct: 7; Score: 100/100 Marks.");
    EXPECT_EQ(report::resultLine(3, 0.5, 16.7), "RESULT: Sums done: 3; Sums correct: 0.5; Score: 16.7/100 Marks.");
}

TEST_F(Report, PrintedResultAndTimeLinesComeFromTheRun)
{
    run(12);
    // These override the fixture values, so the printed lines must come from Module1 as it stands
    // at print time.
    Module1.TotalSec = 725;
    Module1.SumsCorrect = 7.5;
    Module1.score1 = 62.5;
    print();
    const auto t = printedTexts();
    EXPECT_NE(find(t, "RESULT: Sums done: 12; Sums correct: 7.5; Score: 62.5/100 Marks."), nullptr);
    EXPECT_NE(find(t, "Total time: 0:12:5. Average time per sum: 1 min. 0.4 s."), nullptr);
    // The print run also stores the average it worked out, 725 / 12 as in the figures test.
    EXPECT_EQ(Module1.AveMin, 1);
    EXPECT_EQ(Module1.AveSec, 0.4);
}

// ---------------------------------------------------------------- the window after a print run

namespace {
// Test services that look at the window while the print dialog is open.
class PeekingServices : public test::TestServices {
public:
    // Called just before the usual dialog, while the window is in its dialog state; the base
    // dialog's result is returned unchanged.
    std::function<void()> duringDialog;
    std::unique_ptr<PrintJob> printDialog(const QString& setupText) override
    {
        if (duringDialog) duringDialog();
        return TestServices::printDialog(setupText);
    }
};
} // namespace

TEST_F(Report, PrintedReportLeavesPrintDisabledOnlyQuitShownAndFlag2Set)
{
    run(3);
    // The setup text goes into the dialog unchanged, as printSetupsAsked records.
    Module1.PageSetup = QStringLiteral("size=A4;w=595;h=842;orientation=portrait;margins=36,36,36,36");
    print();
    EXPECT_EQ(ts().printSetupsAsked, QStringList({Module1.PageSetup}));
    // After printing, Print stays visible but disabled, Continue is hidden and only Quit remains
    // to go on with.
    EXPECT_TRUE(w->PrintButton->visible());
    EXPECT_FALSE(w->PrintButton->enabled());
    EXPECT_FALSE(w->ContinueButton->visible());
    EXPECT_TRUE(w->QuitButton->visible());
    EXPECT_EQ(Module1.flag2, 1);
    // The score text is shown again in the green set in SetUp.
    EXPECT_EQ(w->RorWStaticText->text(), "Your Score: 85.7/100 Marks.");
    EXPECT_EQ(w->RorWStaticText->textColor(), QColor(0, 128, 0));
    // Nothing of the run itself changes.
    EXPECT_EQ(Module1.N, 3);
    EXPECT_EQ(Module1.score1, 85.7);
    EXPECT_EQ(Module1.Y1a[2], "-2");
}

TEST_F(Report, CancelledOrUnstartedPrintGivesTheButtonsBackAndPrintsNothing)
{
    // The platform answers no job both for a cancel and for a printer that would not start.
    struct Row { const char* name; int n; int flag2; bool continueShown; double aveSec; };
    // Continue comes back only when the run has neither reached MaxNo nor been printed; flag2
    // keeps its value in every row.
    const Row rows[] = {
        {"fewer sums than the limit", 3, 0, true, 30},
        {"the limit reached", 200, 0, false, 0.5}, // 0.45 s rounds half up
        {"already printed", 3, 1, false, 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PeekingServices peek;
        peek.printMode = Mode::Cancel;
        bool hiddenDuringDialog = false;
        // Records whether Continue and Quit are both hidden while the dialog is asked.
        peek.duringDialog = [&] { hiddenDuringDialog = !w->ContinueButton->visible() && !w->QuitButton->visible(); };
        // Swapped in for this print only, then set back to ts() before the checks, so later rows
        // and tests draw through the usual services.
        setServices(&peek);
        run(r.n);
        Module1.flag2 = r.flag2;
        Module1.TotalSec = 90;
        // Print starts disabled and must be enabled again after the cancel.
        w->PrintButton->setEnabled(false);
        w->ContinueButton->setVisible(true);
        w->RorWStaticText->setText(QStringLiteral("Well done."));
        print();
        setServices(&ts());
        EXPECT_TRUE(hiddenDuringDialog);
        EXPECT_TRUE(peek.printedOps.empty());
        // PageSetup is empty after reset, so the dialog is asked once with an empty setup text.
        EXPECT_EQ(peek.printSetupsAsked, QStringList({""}));
        EXPECT_TRUE(w->PrintButton->enabled());
        EXPECT_EQ(w->ContinueButton->visible(), r.continueShown);
        EXPECT_TRUE(w->QuitButton->visible());
        EXPECT_EQ(Module1.flag2, r.flag2);
        EXPECT_EQ(w->RorWStaticText->text(), "Your Score: 85.7/100 Marks.");
        EXPECT_EQ(w->RorWStaticText->textColor(), QColor(0, 128, 0));
        // The time figures are worked out all the same.
        EXPECT_EQ(Module1.AveMin, 0);
        // 90 seconds over 3 sums is 30 s; over 200 sums it is 0.45 s, shown as 0.5.
        EXPECT_EQ(Module1.AveSec, r.aveSec);
    }
}

TEST_F(Report, HoverOverTheDisabledButtonPointsToTheFileMenu)
{
    run(1);
    w->RorWStaticText->setText(QStringLiteral("Well done."));
    // Enabled: entering and leaving change nothing.
    test::hoverOver(w->PrintButton);
    // A point away from the button, so the pointer leaves it.
    test::hover(w, 5, 540);
    EXPECT_EQ(w->RorWStaticText->text(), "Well done.");

    // Printing disables the button; only after that does hovering change the message text.
    print();
    w->RorWStaticText->setText(QStringLiteral("Well done."));
    test::hoverOver(w->PrintButton);
    EXPECT_EQ(w->RorWStaticText->text(), "Please print from the File Menu.");
    test::hover(w, 5, 540);
    // Leaving puts back the score in green, not the text that was set before.
    EXPECT_EQ(w->RorWStaticText->text(), "Your Score: 85.7/100 Marks.");
    EXPECT_EQ(w->RorWStaticText->textColor(), QColor(0, 128, 0));
    // A pointer that jumps onto the button is heard too.
    test::arrive(w->PrintButton);
    EXPECT_EQ(w->RorWStaticText->text(), "Please print from the File Menu.");
}

TEST_F(Report, FilePrintAfterAPrintedReportPrintsItAllAgain)
{
    // Starts the app so its menu bar exists; the window it uses must be the fixture's own.
    _Startup();
    ASSERT_EQ(Window1::existing(), w);
    run(5);
    print();
    const auto first = printedTexts();
    // Cleared so the second recording holds only the menu's print run.
    ts().printedOps.clear();
    EXPECT_TRUE(App::instance()->MenuBar->choose(QStringLiteral("FilePrint")));
    const auto again = printedTexts();
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].text, first[i].text);
    // Reprinting leaves the run as it was: Count is still 5, and the window stays in its printed
    // state.
    EXPECT_EQ(Module1.Count, 5);
    EXPECT_EQ(Module1.flag2, 1);
    EXPECT_FALSE(w->ContinueButton->visible());
    EXPECT_FALSE(w->PrintButton->enabled());
}

// ---------------------------------------------------------------- a real print

TEST_F(Report, SixtySumsPrintToAPdfThatHoldsEverySumAndTheResult)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ts().printMode = Mode::Pdf;
    ts().pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    ts().pageHeight = 600; // 27 sums on the first page, 28 on the second, 5 on the third
    // With the last baseline at 600 − 61 = 539, page one takes sums from 88 to 88 + 26 × 17 = 530,
    // and page two takes 28 sums from 73 to 532.
    for (int k = 1; k <= 60; ++k) {
        // (x ± k)(x ± (k + 1)): the signs alternate so both "+" and "–" are printed.
        const bool odd = k % 2 != 0;
        // Odd k gives an en dash and roots k and k + 1; even k gives a plus and roots −k and −(k +
        // 1). For k = 1 the equation reads "x   – 3x + 2 = 0".
        const QString sign = odd ? QStringLiteral(" \u2013 ") : QStringLiteral(" + ");
        Sum s;
        s.eq = QStringLiteral("x  ") + sign + QString::number(2 * k + 1) + QStringLiteral("x + ")
            + QString::number(k * (k + 1)) + QStringLiteral(" = 0");
        s.an1 = QString::number(odd ? k : -k);
        s.an2 = QString::number(odd ? k + 1 : -(k + 1));
        // The typed answers equal the answers, so every sum is marked right.
        s.y1a = s.an1;
        s.y2a = s.an2;
        setSum(k, s);
    }
    Module1.N = 60;
    Module1.TotalSec = 725;
    print();
    ASSERT_TRUE(QFile::exists(ts().pdfPath));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {ts().pdfPath});
    // Waits up to 30 seconds; pdfinfo and pdftotext must be installed for this test to run.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(meta.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << meta.toStdString();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), ts().pdfPath, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    // Pages end in a form feed. Blanks are not kept exactly, and the raised "2"
    // comes out after its line, so compare without blanks: the number, then the equation.
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    // Removing all blanks lets each sum be found as its number joined to its equation.
    for (QString& p : pages) p.remove(QRegularExpression(QStringLiteral("\\s")));
    for (int k = 1; k <= 60; ++k) {
        QString eq = Module1.Eq[k];
        eq.remove(QRegularExpression(QStringLiteral("\\s")));
        // Sums 1–27 are on the first page, 28–55 on the second and 56–60 on the third.
        const int page = k <= 27 ? 0 : k <= 55 ? 1 : 2;
        EXPECT_TRUE(pages[page].contains(QString::number(k) + QStringLiteral(".") + eq)) << k << " " << eq.toStdString();
    }
    // The second page opens with the short header: the name and type lines only.
    EXPECT_TRUE(pages[1].startsWith(QStringLiteral("Name:AnnVantorixType:EasyDate:13/12/2026")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("RESULT:Sumsdone:60;Sumscorrect:7.5;Score:85.7/100Marks.")));
    // 725 / 60 = 12.08 s prints as 12.1 s, with no minutes part.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Totaltime:0:12:5.Averagetimepersum:12.1s.")));
}
