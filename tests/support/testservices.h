#pragma once
// Services for tests: scripted random draws, a hand-set clock, counted beeps,
// recorded addresses and quits, printing to a recording surface or a PDF file.
#include "platform/graphics.h"
#include "platform/services.h"
#include <QStringList>
#include <deque>
#include <functional>
#include <random>

#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vx::test {

class TestServices : public Services {
public:
    TestServices();

    // Random draws: scripted values first, then a fixed-seed generator.
    std::deque<double> draws;
    int drawsTaken = 0;
    void script(std::initializer_list<double> values) { draws.insert(draws.end(), values); }

    qint64 tickCount = 600;      // 10 s after start
    qint64 tickStep = 0;         // added at each reading: a clock that runs on by itself
    QDate day = QDate(2026, 12, 13);
    QString date = QStringLiteral("13/12/2026");
    QString decimalSep = QStringLiteral(".");
    QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    bool controlHeld = false;
    int beeps = 0;
    QStringList openedUrls;
    QList<int> quitCodes;
    QString resources;

    // Page setup dialog: what it answers (nothing = cancelled), and what it was given.
    std::optional<QString> pageSetupAnswer;
    QStringList pageSetupAsked;
    // Print dialog: cancelled, recorded, or to a PDF file.
    enum class PrintMode { Cancel, Record, Pdf } printMode = PrintMode::Record;
    QString pdfPath;
    double fixedCharWidth = 0; // for recorded prints
    double pageWidth = 540, pageHeight = 720;
    QStringList printSetupsAsked;
    std::function<void()> whilePrintDialogOpen; // what the pupil does while it is open
    RecordingGraphics* lastRecording = nullptr; // valid while the job lives
    std::vector<RecordingGraphics::Op> printedOps; // kept after the job ends
    int printedPages = 0;

    double rnd() override;
    qint64 ticks() override { return tickCount += tickStep; }
    QDate today() override { return day; }
    QString shortDate() override { return date; }
    void beep() override { ++beeps; }
    QString decimalSeparator() override { return decimalSep; }
    QStringList fontFamilies() override { return families; }
    bool controlKeyDown() override { return controlHeld; }
    void openUrl(const QString& url) override { openedUrls << url; }
    void quit(int exitCode) override { quitCodes << exitCode; }
    QString resourcesDir() override { return resources; }
    std::optional<QString> pageSetupDialog(const QString& setupText) override;
    std::unique_ptr<PrintJob> printDialog(const QString& setupText) override;

private:
    std::mt19937_64 gen_{12345};
};

// The services of the running test (installed by the test main, fresh per test).
TestServices& ts();

} // namespace vx::test
