/*
 * Gives the fuzz targets a Services object whose answers depend on nothing outside the process. It
 * has a seeded random source, a counting tick clock, a fixed date, a dot as decimal separator, and
 * beep, quit, URL and dialog calls that do nothing. setUp() installs one shared instance, and
 * setUpWindows() also creates one offscreen QApplication. check() prints the failed promise with
 * its text and aborts.
 */
#include "fuzz/support.h"
#include "platform/services.h"
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace vx::fuzz {
namespace {

class QuietServices : public Services {
public:
    // Seeded with 12345, so each process draws the same sequence of numbers.
    double rnd() override { return std::uniform_real_distribution<double>(0, 1)(gen_); }
    // Starts at 600, so the first call returns 601, the next 602, and so on.
    qint64 ticks() override { return ++ticks_; }
    QDate today() override { return QDate(2026, 12, 13); }
    QString shortDate() override { return QStringLiteral("13/12/2026"); }
    void beep() override {}
    QString decimalSeparator() override { return QStringLiteral("."); }
    QStringList fontFamilies() override { return {QStringLiteral("Liberation Sans")}; }
    bool controlKeyDown() override { return false; }
    void openUrl(const QString&) override {}
    void quit(int) override {}
    QString resourcesDir() override { return QString(); }
    std::optional<QString> pageSetupDialog(const QString&) override { return std::nullopt; }
    std::unique_ptr<PrintJob> printDialog(const QString&) override { return nullptr; }

private:
    std::mt19937_64 gen_{12345};
    qint64 ticks_ = 600;
};

} // namespace

void setUp()
{
    static QuietServices services;
    setServices(&services);
}

void setUpWindows()
{
    setUp();
    if (QApplication::instance()) return;
    // Set before the application is constructed, so Qt picks the offscreen platform and needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps the argc and argv it is given, so both are static and outlive it.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never deleted; it lasts for the rest of the fuzzing process.
    new QApplication(argc, argv);
}

QString typedText(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

void check(bool ok, const char* promise, const QString& text)
{
    if (ok) return;
    std::fprintf(stderr, "broken promise: %s\n  text: \"%s\"\n", promise, text.toUtf8().constData());
    std::abort();
}

} // namespace vx::fuzz
