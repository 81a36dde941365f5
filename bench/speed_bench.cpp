// What the program costs beside the least the same work could cost, printed as
// ratios measured in one run (figures vary on a shared machine; ratios less so):
//   1. a 200-sum run per level, answers typed key by key and every change
//      painted, beside a bare loop painting the same 200 equations into an
//      image of the window (its backdrop, then the equation with its raised "2");
//   2. the 200-sum report printed to PDF beside a bare PDF writer drawing the
//      same lines;
//   3. start-up to the first painted practice window beside an empty window of
//      the same size, each in a fresh process.
// Run offscreen:  build/bench/speed_bench
#include "app/app.h"
#include "app/window1.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/pictures.h"
#include "platform/printing.h"
#include "platform/services.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

QElapsedTimer g_sinceMain;

// The machine's services, with a fixed seed, a silent beep and a printer that writes PDF.
class BenchServices : public vx::Services {
public:
    QString pdfPath;
    std::vector<vx::RecordingGraphics::Op> recorded; // filled when recording instead
    bool record = false;

    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    qint64 ticks() override { return clock_.elapsed() * 60 / 1000 + 1; }
    QDate today() override { return QDate(2026, 12, 13); }
    QString shortDate() override { return QStringLiteral("13/12/2026"); }
    void beep() override {}
    QString decimalSeparator() override { return QStringLiteral("."); }
    QStringList fontFamilies() override { return QFontDatabase::families(); }
    bool controlKeyDown() override { return false; }
    void openUrl(const QString&) override {}
    void quit(int) override {}
    QString resourcesDir() override { return QStringLiteral(VX_BENCH_RESOURCES); }
    std::optional<QString> pageSetupDialog(const QString&) override { return std::nullopt; }
    std::unique_ptr<vx::PrintJob> printDialog(const QString&) override
    {
        if (record) return std::make_unique<RecordJob>(*this);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
        return vx::startPrintJob(std::move(printer));
    }

    BenchServices() { clock_.start(); }

private:
    class RecordJob : public vx::PrintJob {
    public:
        explicit RecordJob(BenchServices& s) : s_(s) {}
        ~RecordJob() override { finish(); }
        vx::Graphics& graphics() override { return g_; }
        double pageWidth() const override { return kPageWidth; }
        double pageHeight() const override { return kPageHeight; }
        void finish() override { s_.recorded = g_.ops; }

    private:
        BenchServices& s_;
        vx::RecordingGraphics g_;
    };

    std::mt19937_64 gen_{20261213};
    QElapsedTimer clock_;

public:
    // The printable area of the default page (A4, 36 pt margins), as the real printer gives it.
    static constexpr double kPageWidth = 523.28;
    static constexpr double kPageHeight = 769.89;
};

void flush() { QCoreApplication::processEvents(); }

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

Window1* freshWindow()
{
    if (Window1* old = Window1::existing()) old->closeNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1.reset();
    Window1* w = Window1::instance();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) std::fprintf(stderr, "the practice window never became active\n");
    flush();
    return w;
}

void typeInto(vx::EditField* f, const QString& text)
{
    f->setFocus();
    flush();
    QTest::keyClicks(f->widget(), text);
    flush();
}

void click(vx::Control* c)
{
    QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(c->width() / 2, c->height() / 2));
    flush();
}

// A pupil's 200 sums at one level: each answered right, key by key, then Continue.
double pupilRun(int level)
{
    Window1* w = freshWindow();
    click(w->ctl<vx::RadioButton>(QStringLiteral("RadioButton%1").arg(level)));
    typeInto(w->NameField, QStringLiteral("Ann"));
    QElapsedTimer t;
    t.start();
    click(w->StartButton);
    for (int sum = 1; sum <= 200; ++sum) {
        typeInto(w->Answer1, Module1.An1[Module1.N]);
        typeInto(w->Answer2, Module1.An2[Module1.N]);
        QTest::keyClick(w->Answer2->widget(), Qt::Key_Return);
        flush();
        if (sum < 200) click(w->ContinueButton);
    }
    const double ms = msSince(t);
    if (Module1.N != 200 || Module1.SumsCorrect != 200)
        std::fprintf(stderr, "level %d: the run did not end as planned (%d sums, %g right)\n", level, Module1.N,
                     Module1.SumsCorrect);
    return ms;
}

// The same 200 equations, each painted into the window's image over its
// backdrop; the best of five loops, since one is over in a few milliseconds.
double barePainting()
{
    const QImage* backdrop = vx::Picture(QStringLiteral("VX Back5"));
    QImage screen(733, 550, QImage::Format_ARGB32_Premultiplied);
    const QFont eqFont = vx::makeFont(QStringLiteral("Helvetica"), 16, true);
    const QFont twoFont = vx::makeFont(QStringLiteral("Helvetica"), 12, true);
    double best = 1e9;
    for (int loop = 0; loop < 5; ++loop) {
        QElapsedTimer t;
        t.start();
        for (int n = 1; n <= 200; ++n) {
            QPainter p(&screen);
            if (backdrop) p.drawImage(0, 0, *backdrop);
            p.setFont(eqFont);
            p.drawText(QPointF(264, 317 + 17), Module1.Eq[n]);
            p.setFont(twoFont);
            p.drawText(QPointF(264 + Module1.dist1[n], 317 + 13), QStringLiteral("2"));
        }
        best = std::min(best, msSince(t));
    }
    return best;
}

// The lines the report drew, drawn again by a bare PDF writer at the printer's resolution.
double bareReport(const std::vector<vx::RecordingGraphics::Op>& ops, const QString& path)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    QPainter p(&writer);
    p.scale(1200 / 72.0, 1200 / 72.0);
    for (const auto& op : ops) {
        switch (op.kind) {
        case vx::RecordingGraphics::Op::Text: {
            QFont f(vx::familyFor(op.font));
            f.setPixelSize(qRound(op.size));
            f.setBold(op.bold);
            f.setItalic(op.italic);
            p.setFont(f);
            p.setPen(op.colour);
            p.drawText(QPointF(op.x, op.y), op.text);
            break;
        }
        case vx::RecordingGraphics::Op::Line:
            p.setPen(op.colour);
            p.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
            break;
        case vx::RecordingGraphics::Op::Page: writer.newPage(); break;
        default: break;
        }
    }
    p.end();
    return msSince(t);
}

// ---- start-up, each in its own process ----

class FirstPaint : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) seen = true;
        return false;
    }
};

int startupChild(int argc, char** argv, bool program)
{
    QApplication app(argc, argv);
    FirstPaint paint;
    app.installEventFilter(&paint);
    BenchServices services;
    std::unique_ptr<QWidget> empty;
    if (program) {
        vx::setServices(&services);
        Module1.reset();
        _Startup();
    } else {
        empty = std::make_unique<QWidget>();
        empty->setFixedSize(733, 550);
        empty->show();
    }
    while (!paint.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%.3f\n", msSince(g_sinceMain));
    std::fflush(stdout);
    std::_Exit(0); // the time to tear down is not start-up
}

double medianStartup(const QString& self, const char* what, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.start(self, {QStringLiteral("--startup"), QString::fromLatin1(what)});
        p.waitForFinished(60000);
        times.push_back(QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void line(const char* what, double mine, double bare, double target)
{
    std::printf("%-34s %9.1f ms  bare %8.1f ms  ratio %5.2f  (target %.1f)\n", what, mine, bare, mine / bare, target);
}

} // namespace

int main(int argc, char** argv)
{
    g_sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], "--startup") == 0)
        return startupChild(1, argv, std::strcmp(argv[2], "program") == 0);

    QApplication app(argc, argv);
    BenchServices services;
    vx::setServices(&services);
    _Startup(); // the menu bar and the application object, as the program has them

    std::printf("200 sums, answered key by key and painted, beside painting the same equations:\n");
    for (int level = 1; level <= 4; ++level) {
        const double run = pupilRun(level);
        const double bare = barePainting();
        line(qPrintable(QStringLiteral("  level %1").arg(level)), run, bare, 5);
    }

    // The last run (level 4) is printed: once recorded for the bare writer, then to PDF.
    QTemporaryDir dir;
    services.record = true;
    Window1::existing()->PrintButton_Action();
    services.record = false;
    const auto ops = services.recorded;
    std::vector<double> mine, bare;
    for (int i = 0; i < 5; ++i) {
        services.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
        QElapsedTimer t;
        t.start();
        Window1::existing()->PrintButton_Action();
        mine.push_back(msSince(t));
        bare.push_back(bareReport(ops, dir.filePath(QStringLiteral("bare.pdf"))));
    }
    std::sort(mine.begin(), mine.end());
    std::sort(bare.begin(), bare.end());
    std::printf("200-sum report to PDF (median of 5, %zu lines drawn):\n", ops.size());
    line("  report", mine[2], bare[2], 1.3);

    const QString self = QCoreApplication::applicationFilePath();
    const int runs = 9;
    double program = 0, empty = 0;
    program = medianStartup(self, "program", runs);
    empty = medianStartup(self, "empty", runs);
    std::printf("start-up to the first paint, offscreen (median of %d processes each):\n", runs);
    line("  practice window vs empty window", program, empty, 1.2);
    return 0;
}
