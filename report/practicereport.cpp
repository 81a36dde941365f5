/*
 * Builds the practice report's time and result lines and lays out its printed pages from the sums
 * stored in Module1. PracticeReport keeps the graphics, the page size and the heading. columnPass
 * must run before drawSumLine, since it fixes the answer columns answerX_, yourAnswerX_ and
 * firstAnswerWidth_ that every sum line reads. drawSums advances the shared Module1.Count and
 * starts continuation pages with a shorter heading when a page fills. drawResultBlock adds the
 * marks' note and up to three bold lines, moving to a new page when they do not fit.
 */
#include "report/practicereport.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include <algorithm>
#include <utility>

namespace vx::report {

namespace {
const QString Times = QStringLiteral("Times");
const QColor Black(0, 0, 0);
const QColor MarkRed(220, 0, 0);
} // namespace

TimeFigures timeFigures(double totalSec, int sums)
{
    TimeFigures t;
    // Zero sums give an average of 0 instead of dividing. Example: 125 s over 3 sums averages
    // 41.67, kept as 41.7 with aveMin 0; the total reads "0:2:5. ", unpadded.
    const double average = sums != 0 ? totalSec / sums : 0;
    const double aveSec = Round(average * 10) / 10;
    t.aveMin = int(aveSec / 60);
    // Kept to tenths: taking the minutes off can leave a binary tail (0.39999...).
    t.aveSec = Round((aveSec - 60.0 * t.aveMin) * 10) / 10;
    const int hours = int(totalSec / 60 / 60);
    // Fractions of a second in the total are dropped, not rounded.
    const int rest = int(totalSec - 3600.0 * hours);
    const int minutes = rest / 60;
    const int seconds = rest - 60 * minutes;
    t.totalText = QStringLiteral("%1:%2:%3. ").arg(hours).arg(minutes).arg(seconds);
    return t;
}

QString timeLine(const TimeFigures& t)
{
    QString line = QStringLiteral("Total time: ") + t.totalText + QStringLiteral("Average time per sum: ");
    // The minutes appear only when there is at least one whole minute.
    if (t.aveMin != 0) line += Str(t.aveMin) + QStringLiteral(" min. ");
    return line + Str(t.aveSec) + QStringLiteral(" s.");
}

QString resultLine(int sums, double sumsCorrect, double score1)
{
    return QStringLiteral("RESULT: Sums done: ") + Str(sums) + QStringLiteral("; Sums correct: ") + Str(sumsCorrect)
        + QStringLiteral("; Score: ") + Str(score1) + QStringLiteral("/100 Marks.");
}

QString scoreMessage(double score1)
{
    return QStringLiteral("Your Score: ") + Str(score1) + QStringLiteral("/100 Marks.");
}

PracticeReport::PracticeReport(Graphics& g, int pageWidth, int pageHeight, Heading heading)
    : g_(g), pageWidth_(pageWidth), pageHeight_(pageHeight), heading_(std::move(heading))
{
}

void PracticeReport::setTimes(double size, bool bold, bool italic)
{
    g_.TextFont = Times;
    g_.TextSize = size;
    g_.Bold = bold;
    g_.Italic = italic;
}

QString PracticeReport::nameLine() const
{
    // One line, never wrapped: a name too long for the page is cut where the
    // type line below would wrap, so it never runs off the page.
    const QString line = QStringLiteral("Name: ") + heading_.name;
    const double width = pageWidth_ - 52;
    // fits is a prefix length known to fit and over one known not to, the whole line plus one
    // standing for too long; halving the gap ends on the longest fitting prefix, the whole line if
    // it fits.
    qsizetype fits = 0, over = line.size() + 1;
    while (over - fits > 1) {
        const qsizetype mid = (fits + over) / 2;
        (g_.StringWidth(line.left(mid)) <= width ? fits : over) = mid;
    }
    return line.left(fits);
}

QString PracticeReport::typeLine(bool withClass) const
{
    // The class is added only when asked for and not empty; continuation pages leave it out.
    QString line = QStringLiteral("Vantorix   Type: ") + heading_.type + QStringLiteral("    Date: ") + heading_.date;
    if (withClass && !heading_.cls.isEmpty()) line += QStringLiteral("   Class: ") + heading_.cls;
    return line;
}

void PracticeReport::columnPass(int lastSum)
{
    // Widths enter the columns with their fractions dropped.
    int widestEq = 0;
    int widestAnswer = 0;
    firstAnswerWidth_ = 0;
    // Each sum from 1 to lastSum is measured at size 10; with widestEq 180 and widestAnswer 150
    // the answers start at x 250 and the typed answers at x 405.
    for (int k = 1; k <= lastSum; ++k) {
        setTimes(10);
        const QString lead = QStringLiteral("Answer: ") + Module1.V[k] + QStringLiteral(" = ");
        widestEq = std::max(widestEq, int(g_.StringWidth(Module1.Eq[k])));
        // Both roots for every sum, so a double root never narrows the column.
        widestAnswer = std::max(widestAnswer, int(g_.StringWidth(lead + Module1.An1[k] + QStringLiteral(" or ") + Module1.An2[k])));
        firstAnswerWidth_ = std::max(firstAnswerWidth_, int(g_.StringWidth(lead + Module1.Y1a[k])));
    }
    answerX_ = widestEq + 70;
    yourAnswerX_ = answerX_ + widestAnswer + 5;
}

void PracticeReport::drawHeader()
{
    setTimes(12, true);
    g_.ForeColor = Black;
    g_.DrawString(nameLine(), 32, 36);
    // The type line wraps at the page width less 52, and the instruction sits at y 73, where
    // continuation pages start their sums.
    g_.DrawString(typeLine(true), 32, 50, pageWidth_ - 52);
    g_.Bold = false;
    g_.Italic = true;
    g_.DrawString(QStringLiteral("Solve the quadratic equations."), 32, 73);
    g_.Italic = false;
}

void PracticeReport::startContinuationPage()
{
    g_.NextPage();
    setTimes(12, true);
    g_.ForeColor = Black;
    g_.DrawString(nameLine(), 32, 36);
    g_.DrawString(typeLine(false), 32, 50, pageWidth_ - 52);
    g_.Bold = false;
}

int PracticeReport::drawSums(int y, int last, const SumMap& sumAt)
{
    // A page the loop has just started takes the next sum whatever its height,
    // so a page too short for one sum cannot start pages without end.
    bool freshPage = false;
    // Module1.Count is the number of sums already drawn and is advanced here, so a later call
    // resumes after it; sumAt maps each printed number to the stored sum it shows.
    while (Module1.Count < last) {
        // A new page starts when fewer than 31 units remain above the 30-unit bottom margin: with
        // page height 792 and y 740 only 22 remain.
        if (pageHeight_ - y - 30 < 31 && !freshPage) {
            startContinuationPage();
            y = 73;
            freshPage = true;
            continue;
        }
        freshPage = false;
        ++Module1.Count;
        // drawSumLine returns the y of its last line, lower by 14 for each part it moved down.
        y = drawSumLine(Module1.Count, sumAt(Module1.Count), y);
        setTimes(10);
        g_.ForeColor = Black;
        if (Module1.Count == last) break; // no step and no page after the last sum
        y += 17;
    }
    return y;
}

int PracticeReport::drawSumLine(int n, int k, int y)
{
    setTimes(10);
    g_.ForeColor = Black;
    // The equation is drawn at x 60 with the printed width of its squared-term text, and the sum's
    // number at x 32.
    const int dw = wholeWidth(g_, Module1.dp1str[k], PrintedEquation);
    g_.DrawString(Str(n) + QStringLiteral("."), 32, y);
    drawEquation(g_, Module1.Eq[k], 60, y, dw, PrintedEquation);
    g_.TextSize = 10;

    // Answer part: a text that would reach the right margin moves to x 60 on a line of its own.
    const QString& v = Module1.V[k];
    const QString& an1 = Module1.An1[k];
    const QString& an2 = Module1.An2[k];
    const bool equalRoots = TextEq(an1, an2);
    const QString lead = QStringLiteral("Answer: ") + v + QStringLiteral(" = ");
    QString answer;
    double answerEnd = 0;
    if (equalRoots) {
        answer = lead + an1;
        // answerEnd estimates the right end of the answer text with a small allowance, to test it
        // against the indicator column at the page width less 40.
        answerEnd = answerX_ + g_.StringWidth(answer) + 10;
    } else {
        answer = lead + an1 + QStringLiteral(" or ") + an2;
        answerEnd = answerX_ + g_.StringWidth(lead + an1 + QStringLiteral(" or  ") + an2) + 6;
    }
    int answerShift = 0;
    if (pageWidth_ - 40 < answerEnd) {
        y += 14;
        // A moved answer starts at x 60 on the next line: with answerX_ 250 the shift is -190, and
        // the typed answers below take the same shift.
        answerShift = 60 - answerX_;
    }
    g_.DrawString(answer, answerX_ + answerShift, y);
    g_.DrawString(Module1.Indicator[k], pageWidth_ - 40, y);

    // Typed-answer part.
    const QString& y1a = Module1.Y1a[k];
    const QString& y2a = Module1.Y2a[k];
    const QString first = QStringLiteral("Your answer: ") + v + QStringLiteral(" = ") + y1a;
    const QString second = QStringLiteral(" or ") + y2a;
    const QString sole = QStringLiteral("Your answer: ") + v + QStringLiteral(" = ") + y2a;

    enum class Case { SoleSecond, SoleFirst, BothTicked, BothOther, TwoRoots };
    Case c = Case::TwoRoots;
    // Equal roots show one or both typed answers: only the second when the first is empty, only
    // the first when the second is empty, otherwise both, split by whether both marks are ticks.
    if (equalRoots) {
        if (y1a.isEmpty()) c = Case::SoleSecond;
        else if (y2a.isEmpty()) c = Case::SoleFirst;
        else if (TextEq(Module1.r1[k], Module1.Tik) && TextEq(Module1.r2[k], Module1.Tik)) c = Case::BothTicked;
        else c = Case::BothOther;
    }

    const int p = yourAnswerX_ + answerShift;
    // The second typed answer starts 33 past the widest first typed answer of all sums, so the
    // second parts line up down the page.
    const int q = p + firstAnswerWidth_ + 33;
    const double firstWidth = g_.StringWidth(first);
    const int mark1X = int(firstWidth + yourAnswerX_ + answerShift + 6);
    const int mark2X = c == Case::SoleSecond
        ? int(g_.StringWidth(sole) + yourAnswerX_ + answerShift + 6)
        : int(g_.StringWidth(second) + yourAnswerX_ + answerShift + firstAnswerWidth_ + 38);
    double typedEnd = 0;
    switch (c) {
    case Case::SoleSecond: typedEnd = mark2X + 10; break;
    case Case::SoleFirst: typedEnd = mark1X + 6; break;
    case Case::BothTicked:
    case Case::TwoRoots: typedEnd = mark2X + 6; break;
    case Case::BothOther: typedEnd = firstWidth + mark2X + 6; break;
    }
    int yourAnswerShift = 0;
    if (pageWidth_ - 40 < typedEnd) {
        y += 14;
        // Under a moved answer the typed answers keep their distance from it, but
        // never start left of the margin at x 40, wherever wide columns put them.
        const int startX = answerShift != 0 ? std::max(40, 206 - answerX_) : 40;
        // One shift moves the typed texts and both marks together.
        yourAnswerShift = startX - p;
    }

    const bool showFirst = c != Case::SoleSecond;
    const bool showSecond = c != Case::SoleFirst;
    if (c == Case::SoleSecond) {
        g_.DrawString(sole, p + yourAnswerShift, y);
    } else {
        g_.DrawString(first, p + yourAnswerShift, y);
        if (showSecond) g_.DrawString(second, q + yourAnswerShift, y);
    }

    g_.TextFont = Module1.Fon;
    g_.TextSize = 12;
    g_.ForeColor = MarkRed;
    // The marks are drawn in the mark font at size 12 in red, each just after its typed answer.
    if (showFirst) g_.DrawString(Module1.r1[k], mark1X + yourAnswerShift, y);
    if (showSecond) g_.DrawString(Module1.r2[k], mark2X + yourAnswerShift, y);
    return y;
}

void PracticeReport::drawResultBlock(int y, const QStringList& boldLines, const QString& legend)
{
    int noteY = y + 18;
    int rows[] = {y + 32, y + 56, y + 80};
    // The block needs y + 80 to stay within 36 of the page bottom: with page height 792 and y 700,
    // 780 passes 756, so a new page takes fixed rows 92, 118 and 144 under a note at 78.
    if (pageHeight_ - 36 < y + 80) {
        startContinuationPage();
        noteY = 78;
        rows[0] = 92;
        rows[1] = 118;
        rows[2] = 144;
    }

    // The marks' x positions are fixed; they do not follow the widths of the texts.
    setTimes(12);
    g_.DrawString(QStringLiteral("Note: "), 32, noteY);
    g_.TextFont = Module1.Fon;
    g_.ForeColor = MarkRed;
    g_.DrawString(Module1.Tik, 62, noteY);
    g_.DrawString(Module1.Cros, 134, noteY);
    g_.ForeColor = Black;
    g_.TextFont = Times;
    g_.DrawString(QStringLiteral("= correct; "), 77, noteY);
    g_.DrawString(QStringLiteral("= wrong."), 148, noteY);

    g_.Bold = true;
    // At most three bold lines are drawn, one per row.
    for (qsizetype i = 0; i < boldLines.size() && i < 3; ++i) g_.DrawString(boldLines[i], 32, rows[i], pageWidth_ - 52);
    g_.Bold = false;

    if (!legend.isEmpty()) {
        g_.Italic = true;
        g_.TextSize = 10;
        g_.DrawString(legend, 32, rows[2], pageWidth_ - 52);
        g_.Italic = false;
        g_.TextSize = 12;
    }
}

} // namespace vx::report
