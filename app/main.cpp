/*
 * Starts the program: a Qt application with guarded event delivery that outlives its last window,
 * system services installed and Module1 reset, then _Main runs start-up and the loop, whose status
 * main returns.
 */
#include "app/app.h"
#include "engine/module1.h"
#include "platform/systemservices.h"
#include <QApplication>
#include <cstdio>
#include <exception>

namespace {
// An exception that escapes a handler ends the program with a failure status.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "vantorix: unhandled error: %s\n", ex.what());
        } catch (...) {
            std::fprintf(stderr, "vantorix: unhandled error\n");
        }
        std::fflush(stderr);
        // _Exit ends the process at once, without destructors or exit handlers; 70 is also the
        // status _Main gives an exception it catches.
        std::_Exit(70);
    }
};
}

int main(int argc, char** argv)
{
    GuardedApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorix"));
    QApplication::setQuitOnLastWindowClosed(false);
    vx::installSystemServices();
    Module1.reset();
    _Main();
    return exitStatus();
}
