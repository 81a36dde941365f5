#pragma once
// Everything the program asks of the machine goes through here, so tests can
// replace it: random draws, the clock, the beep, the printer, quitting.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vx {

class Graphics;

// A print run: the drawing surface of the job and the printable page size in points.
struct PrintJob {
    virtual ~PrintJob() = default;
    virtual Graphics& graphics() = 0;
    // Printable area of the confirmed printer, points, origin at its top left.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    // Ends the job (the pages go to the printer). Also done by the destructor.
    virtual void finish() = 0;
};

class Services {
public:
    virtual ~Services() = default;

    // One uniform random source in [0, 1) for the whole program.
    virtual double rnd() = 0;
    // Sixtieths of a second since the system started; never 0 while running.
    virtual qint64 ticks() = 0;
    // Today's date, and as a short date text.
    virtual QDate today() = 0;
    virtual QString shortDate() = 0;
    virtual void beep() = 0;
    // The locale's decimal separator.
    virtual QString decimalSeparator() = 0;
    virtual QStringList fontFamilies() = 0;
    // Live key state: is Control held right now.
    virtual bool controlKeyDown() = 0;
    virtual void openUrl(const QString& url) = 0;
    // Ends the event loop; the process exits with this code.
    virtual void quit(int exitCode) = 0;
    // Folder the pictures are read from.
    virtual QString resourcesDir() = 0;
    // Page setup dialog: starts from the given setup text (empty: the default)
    // and returns the new one, or nothing when cancelled.
    virtual std::optional<QString> pageSetupDialog(const QString& setupText) = 0;
    // Print dialog on the given page setup; nothing when cancelled or when the
    // printer could not start the job.
    virtual std::unique_ptr<PrintJob> printDialog(const QString& setupText) = 0;
    // Called once per pass of long loops; may run other cooperative tasks.
    virtual void backgroundTask() {}
};

Services& services();
// Installs a replacement (tests); the caller keeps ownership. Null restores the default.
void setServices(Services* s);
// The default for this build (set by the widgets layer at start-up).
void setDefaultServices(Services* s);

} // namespace vx
