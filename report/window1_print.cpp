// The practice report: printing a run.
#include "app/window1.h"
#include "engine/module1.h"
#include "platform/services.h"
#include "report/practicereport.h"

void Window1::PrintButton_Action()
{
    using namespace vx::report;
    Module1.Count = 0;
    ContinueButton->setVisible(false);
    QuitButton->setVisible(false);

    // Worked out on every run, printed or not.
    const TimeFigures times = timeFigures(Module1.TotalSec, Module1.N);
    Module1.AveMin = times.aveMin;
    Module1.AveSec = times.aveSec;
    int y = 88;

    // No job comes back both when the pupil cancels and when the printer could
    // not start: either way nothing was printed.
    std::unique_ptr<vx::PrintJob> job = vx::services().printDialog(Module1.PageSetup);
    if (job) {
        PracticeReport report(job->graphics(), int(job->pageWidth()), int(job->pageHeight()),
                              Heading{NameField->text(), Module1.L, DateField->text(), ClassField->text()});
        report.columnPass(Module1.N);
        report.drawHeader();
        y = report.drawSums(y, Module1.QN[Module1.N], [](int n) { return n; });
        const bool helped = Module1.Helpmarks > 0 || Module1.GuideMarks > 0;
        report.drawResultBlock(y, {resultLine(Module1.N, Module1.SumsCorrect, Module1.score1), timeLine(times)},
                               helped ? QStringLiteral("(At the end of a sum, G = Guide used; H = Help used successfully.)") : QString());

        PrintButton->setEnabled(false);
        ContinueButton->setVisible(false);
        QuitButton->setVisible(true);
        Module1.flag2 = 1;
        job->finish();
    } else {
        PrintButton->setEnabled(true);
        ContinueButton->setVisible(!(Module1.N == Module1.MaxNo || Module1.flag2 == 1));
        QuitButton->setVisible(true);
    }

    RorWStaticText->setText(scoreMessage(Module1.score1));
}

// Once a report is printed the button stays disabled; the pointer on it says where printing went.
void Window1::PrintButton_MouseEnter()
{
    if (!PrintButton->enabled()) RorWStaticText->setText(QStringLiteral("Please print from the File Menu."));
}

void Window1::PrintButton_MouseExit()
{
    if (!PrintButton->enabled()) RorWStaticText->setText(vx::report::scoreMessage(Module1.score1));
}
