#pragma once
// Page setups as text (what the program keeps between Page Setup and Print),
// and print jobs on a real printer.
#include "platform/services.h"
#include <QPageLayout>
#include <QString>

class QPrinter;

namespace vx {

// A page layout written as text and read back; an empty or unreadable text is the default layout.
QString pageSetupText(const QPageLayout& layout);
QPageLayout pageLayoutFrom(const QString& setupText);

// Starts a job on a printer the pupil confirmed; null when the printer refuses to begin.
std::unique_ptr<PrintJob> startPrintJob(std::unique_ptr<QPrinter> printer);

} // namespace vx
