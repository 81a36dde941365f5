/*
 * Test versions of the platform services. rnd returns scripted draws before a fixed-seed
 * generator. The dialogs record what they were given and answer from preset fields. printDialog
 * returns either a RecordJob, which draws into a RecordingGraphics and copies its ops and page
 * count back when it finishes, or a PdfJob, which paints a PDF file whose units are points.
 */
#include "tests/support/testservices.h"
#include <QPainter>
#include <QPdfWriter>
#include <QPageSize>

namespace vx::test {

TestServices::TestServices()
    : resources(QStringLiteral(VX_SOURCE_DIR "/resources"))
{
}

double TestServices::rnd()
{
    // Counts scripted draws and generated draws alike.
    ++drawsTaken;
    if (!draws.empty()) {
        const double v = draws.front();
        draws.pop_front();
        return v;
    }
    // The generator is seeded the same in every TestServices, and the test main makes a fresh one
    // for each test, so unscripted draws repeat from run to run.
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

std::optional<QString> TestServices::pageSetupDialog(const QString& setupText)
{
    pageSetupAsked << setupText;
    return pageSetupAnswer;
}

namespace {

class RecordJob : public PrintJob {
public:
    // lastRecording points into g_ only while the job lives; finish sets it back to null.
    RecordJob(TestServices& s) : s_(s), g_(s.fixedCharWidth) { s_.lastRecording = &g_; }
    ~RecordJob() override { finish(); }
    Graphics& graphics() override { return g_; }
    double pageWidth() const override { return s_.pageWidth; }
    double pageHeight() const override { return s_.pageHeight; }
    void finish() override
    {
        // finish can be called by the caller and again by the destructor; done_ makes the copy and
        // the reset happen once.
        if (done_) return;
        done_ = true;
        s_.printedOps = g_.ops;
        s_.printedPages = g_.pages;
        s_.lastRecording = nullptr;
    }

private:
    TestServices& s_;
    RecordingGraphics g_;
    bool done_ = false;
};

class PdfGraphics : public PainterGraphics {
public:
    PdfGraphics(QPainter* p, QPdfWriter* w) : PainterGraphics(p), w_(w) {}
    void NextPage() override { w_->newPage(); }

private:
    QPdfWriter* w_;
};

class PdfJob : public PrintJob {
public:
    PdfJob(TestServices& s) : s_(s), writer_(s.pdfPath)
    {
        // At 72 dpi one device unit is one point, which matches the page size given in points
        // below.
        writer_.setResolution(72);
        writer_.setPageSize(QPageSize(QSizeF(s.pageWidth, s.pageHeight), QPageSize::Point));
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter_.begin(&writer_);
        g_ = std::make_unique<PdfGraphics>(&painter_, &writer_);
    }
    ~PdfJob() override { finish(); }
    Graphics& graphics() override { return *g_; }
    double pageWidth() const override { return s_.pageWidth; }
    double pageHeight() const override { return s_.pageHeight; }
    void finish() override
    {
        // The isActive check makes a second call, from the destructor after an explicit finish, do
        // nothing.
        if (painter_.isActive()) painter_.end();
    }

private:
    TestServices& s_;
    QPdfWriter writer_;
    QPainter painter_;
    std::unique_ptr<PdfGraphics> g_;
};

} // namespace

std::unique_ptr<PrintJob> TestServices::printDialog(const QString& setupText)
{
    printSetupsAsked << setupText;
    // The hook runs before printMode is read, so what it does can still change which job comes
    // back.
    if (whilePrintDialogOpen) whilePrintDialogOpen();
    switch (printMode) {
    case PrintMode::Cancel: return nullptr;
    case PrintMode::Record: return std::make_unique<RecordJob>(*this);
    case PrintMode::Pdf: return std::make_unique<PdfJob>(*this);
    }
    return nullptr;
}

} // namespace vx::test
