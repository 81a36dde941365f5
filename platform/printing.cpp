/*
 * Converts a page layout to a semicolon-separated key=value text in points and back. It also turns
 * a confirmed QPrinter into a PrintJob whose painter is scaled so that one drawing unit is one
 * point. startPrintJob starts painting at once and drops the job if that fails. finish ends
 * painting, and the destructor calls it, so the pages go out even without an explicit finish.
 */
#include "platform/printing.h"
#include "platform/graphics.h"
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

namespace vx {

QString pageSetupText(const QPageLayout& l)
{
    const QMarginsF m = l.margins(QPageLayout::Point);
    const QSizeF s = l.pageSize().size(QPageSize::Point);
    // The size key is written but not read back; pageLayoutFrom rebuilds the page size from w and
    // h alone.
    return QStringLiteral("size=%1;w=%2;h=%3;orientation=%4;margins=%5,%6,%7,%8")
        .arg(l.pageSize().key())
        .arg(s.width()).arg(s.height())
        .arg(l.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
        .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

QPageLayout pageLayoutFrom(const QString& text)
{
    // Any key absent from the text keeps this default: A4, portrait, 36-point margins.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    double w = 0, h = 0;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        // Everything after the first '=' is the value; a part with no '=' has an empty value and
        // matches no key.
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("w")) w = value.toDouble();
        else if (key == QLatin1String("h")) h = value.toDouble();
        else if (key == QLatin1String("orientation"))
            layout.setOrientation(value == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait);
        else if (key == QLatin1String("margins")) {
            const QStringList m = value.split(QLatin1Char(','));
            // The margins are applied only when there are exactly four numbers, in left, top,
            // right, bottom order; unreadable numbers become 0.
            if (m.size() == 4)
                layout.setMargins(QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()));
        }
    }
    // A custom size needs both dimensions positive; the margins already read stay in place.
    if (w > 0 && h > 0) layout.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point), layout.margins());
    return layout;
}

namespace {

class PrinterGraphics : public PainterGraphics {
public:
    PrinterGraphics(QPainter* p, QPrinter* printer) : PainterGraphics(p), printer_(printer) {}
    // Page breaks asked of the graphics become real printer pages.
    void NextPage() override { printer_->newPage(); }

private:
    QPrinter* printer_;
};

class RealPrintJob : public PrintJob {
public:
    explicit RealPrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
    ~RealPrintJob() override { finish(); }
    // Returns false when the painter cannot start on the printer; startPrintJob then discards the
    // job.
    bool begin()
    {
        if (!painter_.begin(printer_.get())) return false;
        // Draw in points from the printable area's top left.
        const double scale = printer_->resolution() / 72.0;
        // With the printer at 1200 dpi the scale is 1200 / 72 = 16.67, so a drawn length of 72
        // comes out as one inch.
        painter_.scale(scale, scale);
        g_ = std::make_unique<PrinterGraphics>(&painter_, printer_.get());
        // The printable area in points, not the whole sheet, is what pageWidth and pageHeight
        // report.
        const QRectF paint = printer_->pageLayout().paintRect(QPageLayout::Point);
        width_ = paint.width();
        height_ = paint.height();
        return true;
    }
    Graphics& graphics() override { return *g_; }
    double pageWidth() const override { return width_; }
    double pageHeight() const override { return height_; }
    void finish() override
    {
        // The activity check makes a second call harmless, whether it comes from an explicit
        // finish followed by the destructor, or from a begin that never started.
        if (painter_.isActive()) painter_.end();
    }

private:
    // Members are destroyed in reverse order, so the printer, declared first, outlives the painter
    // and graphics that point to it.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    std::unique_ptr<PrinterGraphics> g_;
    double width_ = 0, height_ = 0;
};

} // namespace

std::unique_ptr<PrintJob> startPrintJob(std::unique_ptr<QPrinter> printer)
{
    auto job = std::make_unique<RealPrintJob>(std::move(printer));
    if (!job->begin()) return nullptr;
    return job;
}

} // namespace vx
