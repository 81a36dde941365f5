// The two-player reports: player 1's report, a new page, player 2's report,
// each ending with both players' results and the one winner line.
#include "twoplayer/window2.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include "report/practicereport.h"

namespace {

QString contestResultLine(const Window2::Player& p)
{
    return p.name + QStringLiteral(". RESULT: Sums done: ") + vx::Str(p.sn) + QStringLiteral("; Sums correct: ")
        + vx::Str(p.sumsCorrect) + QStringLiteral("; Score: ") + vx::Str(p.board) + QStringLiteral(" (")
        + vx::Str(p.percent) + QStringLiteral("/100 Marks).");
}

} // namespace

void Window2::PrintButton_Action()
{
    using namespace vx::report;
    // The print dialog runs its own event loop: a press or File > Print reaching
    // this button meanwhile must not start a second run inside the first.
    if (printing_) return;
    printing_ = true;

    // Points decide, not percentages.
    QString winner = QStringLiteral("Winner: Draw (No Winner)");
    if (P1Score < P2Score) winner = QStringLiteral("Winner: ") + Name2;
    else if (P2Score < P1Score) winner = QStringLiteral("Winner: ") + Name1;

    Module1.Count = 0;
    ContinueButton1->setVisible(false);
    ContinueButton2->setVisible(false);
    QuitButton->setVisible(false);
    int y = 88;

    // No job comes back both when the players cancel and when the printer could
    // not start: either way nothing was printed.
    std::unique_ptr<vx::PrintJob> job = vx::services().printDialog(Module1.PageSetup);
    if (job) {
        PracticeReport report(job->graphics(), int(job->pageWidth()), int(job->pageHeight()), Heading{});
        report.columnPass(Module1.N); // one set of columns for both reports
        for (int number : {1, 2}) {
            const Player me = player(number);
            const Player other = player(3 - number);
            if (number == 2) {
                Module1.Count = 0;
                y = 88;
                job->graphics().NextPage();
            }
            report.setHeading(Heading{me.name, Module1.L, Module1.DateS, me.cls});
            report.drawHeader();
            y = report.drawSums(y, me.sn, [&me](int n) { return me.map[n]; });
            report.drawResultBlock(y, {contestResultLine(me), contestResultLine(other), winner});
        }

        PrintButton->setEnabled(false);
        ContinueButton1->setVisible(false);
        ContinueButton2->setVisible(false);
        QuitButton->setVisible(true);
        Module1.flag2 = 1;
        job->finish();
    } else {
        PrintButton->setEnabled(true);
        const bool more = !(Module1.N == Module1.MaxNo || Module1.flag2 == 1);
        ContinueButton1->setVisible(more);
        ContinueButton2->setVisible(more);
        QuitButton->setVisible(true);
    }

    RorWStaticText1->setText(scoreMessage(P1Score1));
    RorWStaticText2->setText(scoreMessage(P2Score1));
    printing_ = false;
}

// Once the button is disabled the pointer on it says where printing went.
void Window2::PrintButton_MouseEnter()
{
    if (PrintButton->enabled()) return;
    RorWStaticText1->setText(QStringLiteral("Please print from the File Menu."));
    RorWStaticText2->setText(QStringLiteral("Please print from the File Menu."));
}

void Window2::PrintButton_MouseExit()
{
    if (PrintButton->enabled()) return;
    RorWStaticText1->setText(vx::report::scoreMessage(P1Score1));
    RorWStaticText2->setText(vx::report::scoreMessage(P2Score1));
}
