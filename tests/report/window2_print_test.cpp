// The printed two-player reports: both players' headers, their own sums in
// every entry case, page breaks, the result blocks with the winner line, and
// what a print run leaves on the window.
#include "app/app.h"
#include "platform/menubar.h"
#include "tests/report/printed.h"
#include "tests/twoplayer/window2fixture.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vx;
using vx::test::ts;
using namespace vx::test;
using Mode = vx::test::TestServices::PrintMode;

namespace {

// Texts of one page, in drawing order.
QStringList pageTexts(const std::vector<Printed>& texts, int page)
{
    // Keeps drawing order, so callers can compare a page's opening lines with mid(0, n); a page
    // with nothing drawn on it gives an empty list.
    QStringList out;
    for (const Printed& t : texts)
        if (t.page == page) out << t.text;
    return out;
}


// The tests read player 1's reports as Ann's and player 2's as Ben's, set by name2 below; each
// test deals questions, sets results, pushes Print and checks what the run drew.
class ContestReport : public Contest {
protected:
    void SetUp() override
    {
        Contest::SetUp();
        // In Record mode the run is read back through printedTexts and printedPages, so positions
        // can be checked by number.
        ts().printMode = Mode::Record;
        // Every character 0.5 of the size wide: 5 points in Times 10, 6 in Times 12.
        ts().fixedCharWidth = 0.5;
        // This date is the one every report header shows.
        Module1.DateS = QStringLiteral("13/12/2026");
        open(1);
        name2(QStringLiteral("Ben"));
        // With MaxNo at 200, the cancel case with N = 200 is the one where the Continue buttons
        // stay hidden after the dialog.
        Module1.MaxNo = 200;
    }

    // Questions dealt in turn: player 1 gets the numbers in ones, player 2 the others.
    void deal(const std::vector<int>& ones, const std::vector<int>& twos, const Sum& s = {})
    {
        // The counters are pre-incremented, so the maps fill from index 1: deal({1, 3}, {2}) gives
        // P1N[1] = 1, P1N[2] = 3, Sn1 = 2 and P2N[1] = 2, Sn2 = 1.
        for (int k : ones) w2->P1N[++w2->Sn1] = k;
        for (int k : twos) w2->P2N[++w2->Sn2] = k;
        // N counts both players' questions, and every question gets the same sum s; a test that
        // needs one question to differ calls setSum after deal.
        Module1.N = int(ones.size() + twos.size());
        for (int k = 1; k <= Module1.N; ++k) setSum(k, s);
        // As the answer checks leave the window once both players have answered.
        w2->PrintButton->setVisible(true);
        w2->QuitButton->setVisible(true);
        w2->ContinueButton1->setVisible(true);
        w2->ContinueButton2->setVisible(true);
    }
    // Each point scores 5: four points give "Score: 20" in the result line. The correct counts may
    // hold halves and the percentages tenths.
    void results(int points1, double correct1, double percent1, int points2, double correct2, double percent2)
    {
        w2->P1Score = points1;
        w2->SBoard1 = 5 * points1;
        w2->SumsCorrect1 = correct1;
        w2->P1Score1 = percent1;
        w2->P2Score = points2;
        w2->SBoard2 = 5 * points2;
        w2->SumsCorrect2 = correct2;
        w2->P2Score1 = percent2;
    }
    // Pushing the button is the print path here; the File-menu tests go through
    // App::_FilePrint_Action instead.
    void print() { w2->PrintButton->Push(); }
    // A contest of one sum each, both as s, with no points: what its print run draws.
    std::vector<Printed> printOneEach(const Sum& s)
    {
        // Question 1 goes to player 1 and question 2 to player 2.
        deal({1}, {2}, s);
        results(0, 0, 0, 0, 0, 0);
        print();
        return printedTexts();
    }
};

} // namespace

// ---------------------------------------------------------------- headers, entries, result blocks

TEST_F(ContestReport, EachPlayersReportListsTheirOwnSumsOnPagesOfTheirOwn)
{
    Sum other;
    // Only question 3 differs, and it is player 2's only question, so its text shows which report
    // reads which mapped question.
    other.eq = QStringLiteral("x   \u2013 9 = 0");
    other.an1 = "3"; other.an2 = "-3"; other.y1a = "3"; other.y2a = "-3";
    deal({1, 3}, {2});
    setSum(2, other);
    // Four and two points give scores of 20 and 10.
    results(4, 2, 100, 2, 1, 100);
    print();
    const auto t = printedTexts();
    // One page per player, since each has few sums.
    ASSERT_EQ(ts().printedPages, 2);
    const QStringList p1 = pageTexts(t, 1), p2 = pageTexts(t, 2);
    ASSERT_GE(p1.size(), 3);
    // Player 1's header carries the class and player 2's does not.
    EXPECT_EQ(p1.mid(0, 3), QStringList({"Name: Ann", "Vantorix   Type: Easy    Date: 13/12/2026   Class: 4B",
                                         "Solve the quadratic equations."}));
    EXPECT_EQ(p2.mid(0, 3), QStringList({"Name: Ben", "Vantorix   Type: Easy    Date: 13/12/2026",
                                         "Solve the quadratic equations."}));
    // Numbered from 1 in each report; the texts are those of the mapped question.
    EXPECT_TRUE(p1.contains("2.") && !p1.contains("3."));
    EXPECT_FALSE(p1.contains(other.eq));
    EXPECT_TRUE(p2.contains("1.") && !p2.contains("2."));
    EXPECT_TRUE(p2.contains(other.eq));
    // Different roots an1 "3" and an2 "-3" print as "x = 3 or -3".
    EXPECT_TRUE(p2.contains("Answer: x = 3 or -3"));

    const QString ann = "Ann. RESULT: Sums done: 2; Sums correct: 2; Score: 20 (100/100 Marks).";
    const QString ben = "Ben. RESULT: Sums done: 1; Sums correct: 1; Score: 10 (100/100 Marks).";
    // The third argument picks the nth match in drawing order, counted from 0.
    const Printed* annFirst = find(t, ann, 0);
    const Printed* benSecond = find(t, ben, 0);
    ASSERT_TRUE(annFirst && benSecond);
    // The report's own player comes first, then the other; the winner closes both.
    EXPECT_EQ(annFirst->page, 1);
    EXPECT_EQ(benSecond->page, 1);
    // On player 1's page, Ben's result line stands 24 below Ann's.
    EXPECT_EQ(benSecond->y, annFirst->y + 24);
    const Printed* benFirst = find(t, ben, 1);
    const Printed* annSecond = find(t, ann, 1);
    ASSERT_TRUE(benFirst && annSecond);
    EXPECT_EQ(benFirst->page, 2);
    // On player 2's page the order is reversed: Ben's own line comes first.
    EXPECT_LT(benFirst->y, annSecond->y);
    for (int nth : {0, 1}) {
        const Printed* winner = find(t, "Winner: Ann", nth);
        ASSERT_NE(winner, nullptr);
        EXPECT_TRUE(winner->bold);
        EXPECT_EQ(winner->page, nth + 1);
    }
    EXPECT_EQ(t.back().text, "Winner: Ann"); // nothing after player 2's winner line
    // Count rises by one for a print run that completes; a cancelled run leaves it at 0 in the
    // button test below.
    EXPECT_EQ(Module1.Count, 1);
}

TEST_F(ContestReport, PointsDecideTheWinnerNotPercentages)
{
    struct Row { int p1; double pc1; int p2; double pc2; const char* winner; };
    // In each row the player with fewer or equal points has the higher percentage, so a
    // percentage-based choice would name the other player or break the draw.
    const Row rows[] = {
        {9, 75, 8, 100, "Winner: Ann"},
        {3, 50, 4, 66.7, "Winner: Ben"},
        {4, 66.7, 4, 100, "Winner: Draw (No Winner)"},
    };
    deal({1}, {2});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.winner);
        // Correct counts are half the points, e.g. 9 points give 4.5 correct.
        results(r.p1, r.p1 / 2.0, r.pc1, r.p2, r.p2 / 2.0, r.pc2);
        // A completed print leaves the button disabled, so each row enables it again before
        // pushing.
        w2->PrintButton->setEnabled(true);
        print();
        const auto t = printedTexts();
        EXPECT_NE(find(t, r.winner, 0), nullptr);
        EXPECT_NE(find(t, r.winner, 1), nullptr);
    }
}

TEST_F(ContestReport, ResultLineKeepsHalvesAndTenths)
{
    deal({1, 2, 3, 4, 5}, {6});
    // Seven points give 35 and 3.5 correct; the values print as set, not rounded.
    results(7, 3.5, 70, 1, 0.5, 50);
    print();
    const auto t = printedTexts();
    EXPECT_NE(find(t, "Ann. RESULT: Sums done: 5; Sums correct: 3.5; Score: 35 (70/100 Marks)."), nullptr);
    EXPECT_NE(find(t, "Ben. RESULT: Sums done: 1; Sums correct: 0.5; Score: 5 (50/100 Marks)."), nullptr);
}

// Default page 540 x 720: a block after a last line at y fits while 684 >= y + 80.
TEST_F(ContestReport, ResultBlockStaysBelowTheLastSumOrMovesToAPageOfItsOwn)
{
    struct Row { int pageHeight; bool newPage; };
    // One sum on the first page at 88: the block needs page height − 36 >= 168.
    const Row rows[] = {{204, false}, {203, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pageHeight);
        restart();
        ts().pageHeight = r.pageHeight;
        deal({1}, {2});
        results(2, 1, 100, 0, 0, 0);
        print();
        const auto t = printedTexts();
        const Printed* note = find(t, "Note: ");
        const Printed* own = find(t, "Ann. RESULT: Sums done: 1; Sums correct: 1; Score: 10 (100/100 Marks).");
        const Printed* winner = find(t, "Winner: Ann");
        ASSERT_TRUE(note && own && winner);
        if (r.newPage) {
            EXPECT_EQ(note->page, 2);
            // On the new page the block starts at 78; the winner stands 66 below the note, as it
            // does on page 1 (106 to 168).
            EXPECT_EQ(QList<double>({note->y, own->y, winner->y}), QList<double>({78, 92, 144}));
            // The new page carries only the name and the type line above the block.
            EXPECT_EQ(pageTexts(t, 2).mid(0, 2), QStringList({"Name: Ann", "Vantorix   Type: Easy    Date: 13/12/2026"}));
            // Player 2's report breaks the same way, giving two pages per player.
            EXPECT_EQ(ts().printedPages, 4);
        } else {
            EXPECT_EQ(note->page, 1);
            EXPECT_EQ(QList<double>({note->y, own->y, winner->y}), QList<double>({106, 120, 168}));
            EXPECT_EQ(ts().printedPages, 2);
        }
        // The third tick in drawing order, once the sum's own two marks are passed; it stands at x
        // 62, level with the note.
        const Printed* tick = find(t, Module1.Tik, 2); // after the sum's two marks
        ASSERT_NE(tick, nullptr);
        EXPECT_EQ(QPointF(tick->x, tick->y), QPointF(62, note->y));
        EXPECT_EQ(tick->colour, QColor(220, 0, 0));
    }
}

TEST_F(ContestReport, SumsRunOnToPagesWithAShortHeader)
{
    // With this height the 35th sum is the last at y 666 on page 1, and page 2 starts its sums at
    // 73 under a two-line header.
    ts().pageHeight = 734; // 35 sums on the first page, 36 on each further one
    std::vector<int> ones;
    for (int k = 1; k <= 40; ++k) ones.push_back(k);
    deal(ones, {41});
    results(0, 0, 0, 0, 0, 0);
    print();
    const auto t = printedTexts();
    const Printed* s35 = find(t, "35.");
    const Printed* s36 = find(t, "36.");
    ASSERT_TRUE(s35 && s36);
    // QPointF serves here as a pair of y and page.
    EXPECT_EQ(QPointF(s35->y, s35->page), QPointF(666, 1));
    EXPECT_EQ(QPointF(s36->y, s36->page), QPointF(73, 2));
    EXPECT_EQ(pageTexts(t, 2).mid(0, 3), QStringList({"Name: Ann", "Vantorix   Type: Easy    Date: 13/12/2026", "36."}));
    // Player 1's 40 sums take two pages and player 2's single sum takes one.
    EXPECT_EQ(ts().printedPages, 3); // player 2 on a page of their own
}

TEST_F(ContestReport, PagesTooShortForASumStillPrintEverySumOnce)
{
    // 100 is too short for even one sum below the header; the run must still end and print each of
    // player 1's sums.
    ts().pageHeight = 100;
    deal({1, 2, 3}, {4});
    results(0, 0, 0, 0, 0, 0);
    print();
    const auto t = printedTexts();
    for (const char* n : {"1.", "2.", "3."}) {
        EXPECT_NE(find(t, n, 0), nullptr) << n;
    }
    // Player 2's only question, number 4, is printed as "1.", so "4." never appears.
    EXPECT_EQ(find(t, "4."), nullptr);
    // A bound on the page count shows the run did not go on adding empty pages.
    EXPECT_LT(ts().printedPages, 20);
}

// One sum per report, both alike; each case by what it draws and where its marks stand.
TEST_F(ContestReport, EveryEntryCaseDrawsItsTextsAndMarks)
{
    struct Row {
        // r1 and r2 are the marks kept for the two typed answers: 'T' a tick, 'X' a cross, ' '
        // none.
        const char* what; const char* an1; const char* an2; const char* y1; const char* y2; char r1, r2;
        QStringList texts; // typed texts drawn, in order
        QStringList marks; // marks drawn, in order
    };
    const Row rows[] = {
        {"E1 second field only", "3", "3", "", "3", 'T', 'T', {"Your answer: x = 3"}, {Module1.Tik}},
        {"E2 first field only", "3", "3", "3", "", 'T', 'T', {"Your answer: x = 3"}, {Module1.Tik}},
        {"E3 twice right", "3", "3", "3", "3", 'T', 'T', {"Your answer: x = 3", " or 3"}, {Module1.Tik, Module1.Tik}},
        {"E4 one right one wrong", "3", "3", "3", "4", ' ', 'X', {"Your answer: x = 3", " or 4"}, {"", Module1.Cros}},
        {"E4 both wrong", "3", "3", "5", "4", 'X', 'X', {"Your answer: x = 5", " or 4"}, {Module1.Cros, Module1.Cros}},
        {"T partly", "2", "-5", "2", "", 'T', 'X', {"Your answer: x = 2", " or "}, {Module1.Tik, Module1.Cros}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        Sum s;
        s.an1 = r.an1; s.an2 = r.an2; s.y1a = r.y1; s.y2a = r.y2; s.r1 = r.r1; s.r2 = r.r2;
        const auto t = printOneEach(s);
        // Player 1's entry on its line (the raised "2" stands 2 higher): number,
        // equation, answer, indicator, then the typed texts and marks.
        std::vector<Printed> entry;
        // y 88 is player 1's single entry line on page 1; every part of that entry is drawn at
        // that y.
        for (const Printed& p : t)
            if (p.page == 1 && p.y == 88) entry.push_back(p);
        ASSERT_GE(entry.size(), 5u);
        // Equal roots print once: an1 = an2 = "3" gives "Answer: x = 3".
        const bool equal = QString(r.an1) == QString(r.an2);
        EXPECT_EQ(entry[2].text, equal ? QStringLiteral("Answer: x = 3") : QStringLiteral("Answer: x = 2 or -5"));
        // The indicator slot is drawn with empty text in a contest.
        EXPECT_EQ(entry[3].text, QString()); // no help or guide in a contest
        QStringList typed, marks;
        std::vector<Printed> typedOps, markOps;
        for (size_t i = 4; i < entry.size(); ++i) {
            // Typed answers are drawn in Times, and marks in another font, which is how the two
            // are told apart.
            if (entry[i].font == QStringLiteral("Times")) { typed << entry[i].text; typedOps.push_back(entry[i]); }
            else { marks << entry[i].text; markOps.push_back(entry[i]); }
        }
        EXPECT_EQ(typed, r.texts);
        EXPECT_EQ(marks, r.marks);
        // The first mark stands 6 after its text; the second 5 after the second text.
        ASSERT_FALSE(markOps.empty());
        // Each character is 5 wide at Times 10: "Your answer: x = 3" has 18 characters, so its
        // tick stands at x + 90 + 6.
        EXPECT_EQ(markOps[0].x, int(typedOps[0].x + 5 * typedOps[0].text.size() + 6));
        if (typedOps.size() == 2) EXPECT_EQ(markOps[1].x, int(typedOps[1].x + 5 * typedOps[1].text.size() + 5));
        for (const Printed& m : markOps) {
            EXPECT_EQ(m.colour, QColor(220, 0, 0));
            // Marks are red and drawn at size 12, whichever case they belong to.
            EXPECT_EQ(m.size, 12);
        }
    }
}

TEST_F(ContestReport, AnswersMovedDownOnNarrowPaperStayRightOfTheMargin)
{
    // typedX is where the typed answers land once moved down to the line below the equation.
    struct Row { const char* what; int eqLength; int pageWidth; double typedX; };
    const Row rows[] = {
        // Eq of 16 characters: AnswerX 150, so the typed answers go to 206 − 150.
        {"short equation", 16, 240, 56},
        // Eq of 40 characters: AnswerX 270; 206 − 270 would be off the paper.
        {"long equation", 40, 330, 40},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        ts().pageWidth = r.pageWidth;
        Sum s;
        // The equation is made only of 'w' characters, so its length alone sets the answer's x.
        s.eq = QString(r.eqLength, QLatin1Char('w'));
        const auto t = printOneEach(s);
        const Printed* answer = find(t, "Answer: x = -2 or -3");
        const Printed* typed = find(t, "Your answer: x = -2");
        ASSERT_TRUE(answer && typed);
        // The model answer moves to the line below the equation at x 60, and the typed answers go
        // one line further down at 116.
        EXPECT_EQ(QPointF(answer->x, answer->y), QPointF(60, 102));
        // A 16-character equation gives 206 − 150 = 56; with 40 characters 206 − 270 is negative,
        // so the answers stop at 40.
        EXPECT_EQ(QPointF(typed->x, typed->y), QPointF(r.typedX, 116));
        const Printed* next = find(t, "Note: ");
        ASSERT_NE(next, nullptr);
        // The next line follows 18 below the moved answers.
        EXPECT_EQ(next->y, 116 + 18);
    }
}

// ---------------------------------------------------------------- the run and the window

TEST_F(ContestReport, PrintingAndCancellingSetTheButtonsAndScoreLines)
{
    // flag2 is 1 when a print has already completed; continues is whether the Continue buttons
    // show again after the dialog.
    struct Row { const char* what; Mode mode; int n; int flag2; bool printed; bool continues; };
    const Row rows[] = {
        {"printed", Mode::Record, 2, 0, true, false},
        {"cancelled", Mode::Cancel, 2, 0, false, true},
        {"cancelled at the limit", Mode::Cancel, 200, 0, false, false},
        {"cancelled after a print", Mode::Cancel, 2, 1, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        deal({1}, {2});
        Module1.N = r.n;
        Module1.flag2 = r.flag2;
        results(2, 1, 87.5, 0, 0, 100);
        // White is set before the run so the check can show that the run leaves the score line's
        // colour alone.
        w2->RorWStaticText1->setTextColor(QColor(255, 255, 255));
        bool hiddenDuringDialog = false;
        // Runs while the dialog is open and records that Continue and Quit were hidden at that
        // moment.
        ts().whilePrintDialogOpen = [&] {
            hiddenDuringDialog = !w2->ContinueButton1->visible() && !w2->ContinueButton2->visible() && !w2->QuitButton->visible();
        };
        ts().printMode = r.mode;
        print();
        EXPECT_TRUE(hiddenDuringDialog);
        // Only a completed print disables the button; a cancel leaves it enabled.
        EXPECT_EQ(w2->PrintButton->enabled(), !r.printed);
        // The Continue buttons return only on a cancel with N below MaxNo and no earlier print.
        EXPECT_EQ(w2->ContinueButton1->visible(), r.continues);
        EXPECT_EQ(w2->ContinueButton2->visible(), r.continues);
        EXPECT_TRUE(w2->QuitButton->visible());
        EXPECT_EQ(Module1.flag2, r.printed ? 1 : r.flag2);
        EXPECT_EQ(Module1.Count, r.printed ? 1 : 0);
        // Both score lines show the percentages, 87.5 and 100, after a print or a cancel.
        EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("Your Score: 87.5/100 Marks."));
        EXPECT_EQ(w2->RorWStaticText2->text(), QStringLiteral("Your Score: 100/100 Marks."));
        EXPECT_EQ(w2->RorWStaticText1->textColor(), QColor(255, 255, 255));
        // Cleared so the next row's run does not call into this row's captures.
        ts().whilePrintDialogOpen = nullptr;
    }
}

TEST_F(ContestReport, FilePrintDuringTheDialogStartsNoSecondRun)
{
    deal({1}, {2});
    results(2, 1, 100, 0, 0, 0);
    Module1.Que = 2;
    int dialogs = 0;
    ts().whilePrintDialogOpen = [&] {
        // Only the first dialog calls File > Print; if that started a second run, dialogs would
        // reach 2 and the pages would count double.
        if (++dialogs == 1) App::instance()->_FilePrint_Action();
    };
    print();
    ts().whilePrintDialogOpen = nullptr;
    EXPECT_EQ(dialogs, 1);
    // Two pages are those of the single run, one per player.
    EXPECT_EQ(ts().printedPages, 2);
}

TEST_F(ContestReport, FilePrintPressesTheContestsButtonAndLeavesItDisabled)
{
    deal({1}, {2});
    results(2, 1, 100, 0, 0, 0);
    Module1.Que = 1;
    ts().printMode = Mode::Cancel;
    App::instance()->_FilePrint_Action();
    // The File-menu path goes through one print setup, which is cancelled here.
    EXPECT_EQ(ts().printSetupsAsked.size(), 1);
    // Unlike a cancel from the button itself, this path leaves the button disabled.
    EXPECT_FALSE(w2->PrintButton->enabled());
    // Cancelled, so the contest goes on with Continue shown.
    EXPECT_TRUE(w2->ContinueButton1->visible()); // cancelled: the contest goes on
}

TEST_F(ContestReport, DisabledPrintButtonSendsThePlayersToTheFileMenu)
{
    deal({1}, {2});
    results(2, 1, 100, 1, 0.5, 87.5);
    w2->RorWStaticText1->setText("verdict 1");
    w2->RorWStaticText2->setText("verdict 2");
    test::hoverOver(w2->PrintButton);
    // (5, 540) lies away from the button, so this is leaving it.
    test::hover(w2, 5, 540);
    EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("verdict 1")); // enabled: no hints

    // Only a disabled button gives the hint; the colour set here must survive it.
    w2->PrintButton->setEnabled(false);
    w2->RorWStaticText1->setTextColor(QColor(1, 2, 3));
    test::hoverOver(w2->PrintButton);
    EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("Please print from the File Menu."));
    EXPECT_EQ(w2->RorWStaticText2->text(), QStringLiteral("Please print from the File Menu."));
    test::hover(w2, 5, 540);
    // Leaving the button brings back both score lines from the percentages, with the colour
    // unchanged.
    EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("Your Score: 100/100 Marks."));
    EXPECT_EQ(w2->RorWStaticText2->text(), QStringLiteral("Your Score: 87.5/100 Marks."));
    EXPECT_EQ(w2->RorWStaticText1->textColor(), QColor(1, 2, 3));
}

// ---------------------------------------------------------------- a real print

TEST_F(ContestReport, AContestPrintsToAPdfWithBothReports)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ts().printMode = Mode::Pdf;
    ts().pdfPath = dir.filePath(QStringLiteral("contest.pdf"));
    // A height of 400 fits 15 sums on player 1's first page.
    ts().pageHeight = 400;
    std::vector<int> ones, twos;
    // Every third question goes to player 2: 10 for Ben and 20 for Ann.
    for (int k = 1; k <= 30; ++k) (k % 3 == 0 ? twos : ones).push_back(k);
    deal(ones, twos);
    for (int k = 1; k <= 30; ++k) {
        Sum s;
        // The coefficients 2k + 1 and k(k + 1) give roots −k and −(k + 1); for k = 30 the equation
        // reads "x + 61x + 930 = 0", player 2's tenth sum.
        s.eq = QStringLiteral("x   + ") + QString::number(2 * k + 1) + QStringLiteral("x + ") + QString::number(k * (k + 1))
            + QStringLiteral(" = 0");
        s.an1 = QString::number(-k);
        s.an2 = QString::number(-(k + 1));
        s.y1a = s.an1;
        // The second typed answer is right for odd k and "7", marked wrong, for even k.
        s.y2a = k % 2 ? s.an2 : QStringLiteral("7");
        s.r2 = k % 2 ? 'T' : 'X';
        setSum(k, s);
    }
    results(30, 15, 75, 16, 8, 80);
    print();
    ASSERT_TRUE(QFile::exists(ts().pdfPath));
    QProcess text;
    // pdftotext must be on the path; -raw writes the text in content order to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), ts().pdfPath, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    // pdftotext ends each page with a form feed, so splitting on it gives one string per page and
    // a trailing empty one.
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    // All whitespace is removed, so the checks do not depend on how the PDF text is spaced.
    for (QString& p : pages) p.remove(QRegularExpression(QStringLiteral("\\s")));
    while (!pages.isEmpty() && pages.back().isEmpty()) pages.removeLast();
    // Player 1's 20 sums fill two pages (15, then 5 and the block); player 2's 10 fit on one.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Name:AnnVantorixType:EasyDate:13/12/2026Class:4B")));
    EXPECT_TRUE(pages[1].startsWith(QStringLiteral("Name:AnnVantorixType:EasyDate:13/12/2026")));
    EXPECT_TRUE(pages[2].startsWith(QStringLiteral("Name:BenVantorixType:EasyDate:13/12/2026Solve")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("10.x+61x+930=0")));
    // Pages 1 and 2 close the two reports, and each ends with the winner line.
    for (int p : {1, 2}) EXPECT_TRUE(pages[p].endsWith(QStringLiteral("Winner:Ann"))) << pages[p].toStdString();
}
