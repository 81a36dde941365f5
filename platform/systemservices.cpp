/*
 * Implements Services on the real machine with Qt and the standard library: the system locale for
 * dates and separators, the steady clock for ticks, Qt dialogs for page setup and printing.
 * installSystemServices registers one static instance as the program default; a replacement set
 * with setServices still takes precedence.
 */
#include "platform/systemservices.h"
#include "platform/printing.h"
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <chrono>
#include <random>

namespace vx {
namespace {

class SystemServices : public Services {
public:
    // The distribution's half-open range gives values from 0 up to, but never, 1.
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    qint64 ticks() override
    {
        using namespace std::chrono;
        const auto since = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        // Milliseconds become sixtieths by multiplying by 60 and dividing by 1000, so 1000 ms
        // gives 60, plus 1 makes 61. The added 1 keeps the result above 0 even at the clock's
        // origin.
        return since * 60 / 1000 + 1; // never 0
    }
    QDate today() override { return QDate::currentDate(); }
    QString shortDate() override { return QLocale::system().toString(today(), QLocale::ShortFormat); }
    void beep() override { QApplication::beep(); }
    QString decimalSeparator() override { return QLocale::system().decimalPoint(); }
    QStringList fontFamilies() override { return QFontDatabase::families(); }
    // Asks for the modifiers held at this moment rather than those recorded with the last input
    // event.
    bool controlKeyDown() override { return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier; }
    void openUrl(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
    void quit(int exitCode) override { QCoreApplication::exit(exitCode); }
    QString resourcesDir() override { return QCoreApplication::applicationDirPath() + QStringLiteral("/resources"); }

    std::optional<QString> pageSetupDialog(const QString& setupText) override
    {
        // A temporary printer only carries the layout through the dialog; on acceptance its layout
        // is written back as text.
        QPrinter printer;
        printer.setPageLayout(pageLayoutFrom(setupText));
        QPageSetupDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return pageSetupText(printer.pageLayout());
    }

    std::unique_ptr<PrintJob> printDialog(const QString& setupText) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // With an empty setup the printer keeps its own default layout instead of the fixed A4
        // default of pageLayoutFrom.
        if (!setupText.isEmpty()) printer->setPageLayout(pageLayoutFrom(setupText));
        QPrintDialog dialog(printer.get(), QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        // Null can also come from here, when the printer refuses to begin after the dialog was
        // accepted.
        return startPrintJob(std::move(printer));
    }

private:
    // Seeded once per process from random_device, so every run draws a different sequence.
    std::mt19937_64 gen_{std::random_device{}()};
};

} // namespace

void installSystemServices()
{
    // A function-local static lives until program exit, and calling this twice installs the same
    // object again.
    static SystemServices s;
    setDefaultServices(&s);
}

} // namespace vx
