#pragma once
// The pieces of a printed practice report: headers, the aligned sum lines with
// their page breaks, and the result block. They draw on any surface and read the
// sums from Module1, so a print run only has to put them in order.
#include <QString>

namespace vx {
class Graphics;
}

namespace vx::report {

// Average time per sum, split into whole minutes and tenths of seconds, and the
// total time as "h:m:s. ".
struct TimeFigures {
    int aveMin = 0;
    double aveSec = 0;
    QString totalText;
};
TimeFigures timeFigures(double totalSec, int sums);
QString timeLine(const TimeFigures& t);
QString resultLine(int sums, double sumsCorrect, double score1);
QString scoreMessage(double score1);

// What the headers print about the pupil and the run. An empty class is left out.
struct Heading {
    QString name;
    QString type;
    QString date;
    QString cls;
};

class PracticeReport {
public:
    // Page size in whole points of the printable area.
    PracticeReport(Graphics& g, int pageWidth, int pageHeight, Heading heading);

    // Fixes the answer columns from sums 1 to lastSum, so they line up on every page.
    void columnPass(int lastSum);
    // First page: name, type line with the class, and the instruction line.
    void drawHeader();
    // Every sum from Module1.Count + 1 to QN(N), starting at baseline y; counts
    // Module1.Count up. Returns the last sum's last baseline.
    int drawSums(int y);
    // The result block below baseline y, on a new page when it does not fit.
    void drawResultBlock(int y, const QString& result, const QString& time, bool legend);

    // One sum's line at baseline y; returns its last baseline (lower when texts moved down).
    int drawSumLine(int k, int y);
    // New page with the short header; the first sum line then stands at 73.
    void startContinuationPage();

private:
    void setTimes(double size, bool bold = false, bool italic = false);
    QString typeLine(bool withClass) const;

    Graphics& g_;
    int pageWidth_;
    int pageHeight_;
    Heading heading_;
    int answerX_ = 0;
    int yourAnswerX_ = 0;
    int firstAnswerWidth_ = 0;
};

} // namespace vx::report
