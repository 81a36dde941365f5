#pragma once
// The pieces of a printed report: headers, the aligned sum lines with their
// page breaks, and the result block. They draw on any surface and read the sums
// from Module1, so a print run only has to put them in order. The practice
// report lists questions 1 to N; the two-player report lists each player's own
// sums through the player's map of sum numbers to question numbers.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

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

    // The report's n-th entry is question sumAt(n).
    using SumMap = std::function<int(int n)>;

    // Fixes the answer columns from sums 1 to lastSum, so they line up on every page.
    void columnPass(int lastSum);
    // Whose report follows (a run may print several on one surface).
    void setHeading(Heading heading) { heading_ = std::move(heading); }
    // First page: name, type line with the class, and the instruction line.
    void drawHeader();
    // Entries Module1.Count + 1 to last, starting at baseline y; counts
    // Module1.Count up. Returns the last entry's last baseline.
    int drawSums(int y, int last, const SumMap& sumAt);
    // The result block below baseline y, on a new page when it does not fit: the
    // note on the marks, then up to three bold lines on the rows below it; a
    // legend, when given, stands in small italics on the last row.
    void drawResultBlock(int y, const QStringList& boldLines, const QString& legend = QString());

    // Entry number n (question k) at baseline y; returns its last baseline
    // (lower when texts moved down).
    int drawSumLine(int n, int k, int y);
    // New page with the short header; the first sum line then stands at 73.
    void startContinuationPage();

private:
    void setTimes(double size, bool bold = false, bool italic = false);
    QString nameLine() const;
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
