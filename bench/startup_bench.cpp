// How long the program takes from start to the practice window on screen, and
// how long the practice window takes to build again. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/startup_bench
#include "app/app.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "platform/systemservices.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QElapsedTimer total;
    total.start();
    QApplication app(argc, argv);
    vx::installSystemServices();
    Module1.reset();
    _Startup();
    QCoreApplication::processEvents();
    std::printf("start-up to practice window: %.1f ms\n", total.nsecsElapsed() / 1e6);

    std::vector<double> rebuilds;
    for (int i = 0; i < 20; ++i) {
        Window1::existing()->closeNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer t;
        t.start();
        Window1::instance();
        QCoreApplication::processEvents();
        rebuilds.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(rebuilds.begin(), rebuilds.end());
    std::printf("practice window build (median of %zu): %.1f ms\n", rebuilds.size(), rebuilds[rebuilds.size() / 2]);
    return 0;
}
