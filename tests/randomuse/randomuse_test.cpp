// Seeded random use: every open window is clicked, typed into and closed at
// random, and what closes is opened again, through the window register and
// the directory only, so a new window is reached without a line here.
// VX_RANDOM_SEED and VX_RANDOM_EVENTS choose the run (README: long sessions).
#include "app/app.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "platform/menubar.h"
#include "tests/support/keys.h"
#include "tests/support/openable.h"
#include "tests/support/screencheck.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QApplication>
#include <QKeySequence>
#include <QSet>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <thread>

using namespace vx;
using vx::test::ts;

namespace {

quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// Ends the process when one event has not come back for `limit`: a hang is
// a failure too, and nothing inside the stuck event loop could report it.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, const std::function<QString()>& where)
        : thread_([this, limit, where] {
              std::unique_lock<std::mutex> lock(m_);
              while (!done_) {
                  const quint64 seen = beats_;
                  if (cv_.wait_for(lock, limit, [&] { return done_ || beats_ != seen; })) continue;
                  std::fprintf(stderr, "random use: no answer for %lld s at %s\n", qlonglong(limit.count()),
                               qPrintable(where()));
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    void beat()
    {
        std::lock_guard<std::mutex> lock(m_);
        ++beats_;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    quint64 beats_ = 0;
    bool done_ = false;
    std::thread thread_;
};

// Keys a pupil may press: digits, signs, separators, letters, Unicode and the editing keys.
struct Key {
    int code;
    QString text;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

const std::vector<Key>& keys()
{
    static const std::vector<Key> k = [] {
        std::vector<Key> out;
        for (QChar ch : QStringLiteral("0123456789+-.,  xyzaAeE/=*()²√é中"))
            out.push_back({0, QString(ch)});
        out.push_back({0, QString::fromUtf8("😀")});
        for (int code : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace,
                         Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                         Qt::Key_End})
            out.push_back({code, QString()});
        // Shortcuts: the menus' and the editing ones.
        for (int code : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_P, Qt::Key_Q, Qt::Key_I,
                         Qt::Key_T, Qt::Key_G, Qt::Key_H, Qt::Key_N, Qt::Key_Question, Qt::Key_Backslash,
                         Qt::Key_BracketRight})
            out.push_back({code, QString(), Qt::ControlModifier});
        return out;
    }();
    return k;
}

class RandomUse {
public:
    RandomUse(quint64 seed) : rng_(seed), seed_(seed) {}

    // One event; false (with a failure recorded) when the screen shows a bad number.
    bool step(int i)
    {
        event_ = i;
        openSomethingWhenNeeded();
        const std::vector<Window*> open = reachable();
        if (open.empty()) return true;
        Window* w = open[pick(open.size())];
        const int roll = int(pick(100));
        if (roll < 40) clickControl(w);
        else if (roll < 75) typeKey(w);
        else if (roll < 82) chooseMenuItem();
        else if (roll < 88) closeWindow(w);
        else if (roll < 94) openByName(leastSeen());
        else ts().controlHeld = !ts().controlHeld;
        vx::test::settle();
        return screenIsClean();
    }

    QString where() const
    {
        return QStringLiteral("event %1 of seed %2 after: %3").arg(event_).arg(seed_).arg(log_.join(QStringLiteral("; ")));
    }
    const std::map<QString, int>& opened() const { return seen_; }
    int starts() const { return starts_; }

private:
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    void note(const QString& what)
    {
        if (verbose_) std::printf("%d: %s\n", event_, qPrintable(what));
        log_ << what;
        if (log_.size() > 12) log_.removeFirst();
    }

    // A modal window takes every event while it is open, as on screen.
    std::vector<Window*> reachable() const
    {
        if (auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget()))
            if (!modal->isClosed()) return {modal};
        std::vector<Window*> out;
        for (Window* w : WindowRegister::all())
            if (w->Visible()) out.push_back(w);
        return out;
    }

    QStringList names() const { return vx::test::openableWindows(); }

    // The class that has been open for the fewest events, so every one gets its turn.
    QString leastSeen() const
    {
        QString best;
        for (const QString& n : names())
            if (best.isEmpty() || seen(n) < seen(best)) best = n;
        return best;
    }
    int seen(const QString& name) const
    {
        const auto it = seen_.find(name);
        return it == seen_.end() ? 0 : it->second;
    }

    void openByName(const QString& name)
    {
        note(QStringLiteral("open ") + name);
        if (name == QLatin1String("Window1")) {
            // The program's first window, as the start-up makes it.
            if (!App::instance()) _Startup();
            else _MakeDefaultView();
            if (Window* w = WindowRegister::find(name)) w->Show();
        } else {
            showWindowNamed(name);
        }
    }

    // A quit ends the process, so the pupil's next start is a new program: a
    // fresh run and no window of the old one, never the old run carried on.
    void startAfreshAfterAQuit()
    {
        if (ts().quitCodes.isEmpty()) return;
        note(QStringLiteral("quit: start afresh"));
        ts().quitCodes.clear();
        closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearPendingRequests();
        Module1.reset();
        _Startup();
        ++starts_;
        if (Window* w = WindowRegister::find(QStringLiteral("Window1"))) w->Show();
    }

    void openSomethingWhenNeeded()
    {
        startAfreshAfterAQuit();
        if (reachable().empty()) openByName(QStringLiteral("Window1"));
        for (Window* w : WindowRegister::all()) ++seen_[w->className()];
    }

    void clickControl(Window* w)
    {
        std::vector<Control*> live;
        for (const auto& c : w->controls())
            if (c->shownInWindow() && c->enabled() && c->widget() && c->takesPointer()) live.push_back(c.get());
        if (live.empty()) return;
        Control* c = live[pick(live.size())];
        note(QStringLiteral("click %1.%2").arg(w->className(), c->name()));
        if (auto* p = dynamic_cast<PopupMenu*>(c)) {
            if (p->listCount() > 0) p->setListIndex(int(pick(size_t(p->listCount()))));
            return;
        }
        vx::test::click(c);
    }

    void typeKey(Window* w)
    {
        const Key& k = keys()[pick(keys().size())];
        EditField* f = w->focusedField();
        std::vector<EditField*> fields;
        for (const auto& c : w->controls())
            if (auto* e = dynamic_cast<EditField*>(c.get()); e && e->shownInWindow() && e->enabled()) fields.push_back(e);
        if (!f && !fields.empty() && pick(2) == 0) {
            f = fields[pick(fields.size())];
            f->setFocus();
        }
        QWidget* target = f ? f->widget() : static_cast<QWidget*>(w);
        const QString name = k.text.isEmpty() ? QKeySequence(k.code).toString() : k.text;
        note(QStringLiteral("key %1%2 in %3.%4").arg(k.mods ? QStringLiteral("Ctrl+") : QString(), name, w->className(),
                                                    f ? f->name() : QString()));
        if (k.text.isEmpty()) QTest::keyClick(target, Qt::Key(k.code), k.mods);
        else vx::test::typeText(target, k.text, k.mods);
    }

    void chooseMenuItem()
    {
        MenuBar* bar = MenuBar::current();
        if (!bar) return;
        std::vector<QString> items;
        for (const MenuDef& r : bar->rows())
            if (r.type == MenuDef::Item) items.push_back(r.name);
        if (items.empty()) return;
        const QString name = items[pick(items.size())];
        note(QStringLiteral("menu ") + name);
        bar->choose(name);
    }

    void closeWindow(Window* w)
    {
        note(QStringLiteral("close ") + w->className());
        w->Close();
    }

    bool screenIsClean()
    {
        QStringList texts;
        for (Window* w : WindowRegister::all())
            for (const QString& t : vx::test::shownTexts(w)) texts << w->className() + QLatin1Char('.') + t;
        // Printed reports and the sum on the canvas are read as shown too.
        for (const auto& op : ts().printedOps)
            if (op.kind == RecordingGraphics::Op::Text) texts << QStringLiteral("printed: ") + op.text;
        ts().printedOps.clear();
        const int n = Module1.N;
        if (n >= 0 && n < int(std::size(Module1.Eq)))
            texts << QStringLiteral("sum: ") + Module1.Eq[n] << QStringLiteral("roots: ") + Module1.Ans1s + QStringLiteral(" or ") + Module1.Ans2s;
        // What the pupil typed may come back later (the printed answers), after the field is cleared.
        for (const QString& t : vx::test::typedTexts()) typedEver_.insert(t);
        const QString bad = vx::test::firstBadText(texts, QStringList(typedEver_.begin(), typedEver_.end()));
        if (bad.isEmpty()) return true;
        ADD_FAILURE() << "shown " << bad.toStdString() << "\n at " << where().toStdString();
        return false;
    }

    std::mt19937_64 rng_;
    quint64 seed_;
    int event_ = 0;
    const bool verbose_ = qEnvironmentVariableIsSet("VX_RANDOM_VERBOSE");
    QStringList log_;
    std::map<QString, int> seen_; // events each class was open for
    QSet<QString> typedEver_;
    int starts_ = 1;
};

TEST(RandomUse, EveryWindowSurvivesSeededRandomUse)
{
    const quint64 seed = envNumber("VX_RANDOM_SEED", 1);
    const int events = int(envNumber("VX_RANDOM_EVENTS", 1000));
    const auto limit = std::chrono::seconds(envNumber("VX_RANDOM_HANG_SECONDS", 60));
    Module1.reset();
    ts().printMode = test::TestServices::PrintMode::Record;
    RandomUse run(seed);
    Watchdog dog(limit, [&run] { return run.where(); });
    int reached = 0;
    for (; reached < events; ++reached) {
        dog.beat();
        if (!run.step(reached)) break;
    }
    // Every window of the program was open at some time in the run.
    for (const QString& name : vx::test::openableWindows())
        EXPECT_TRUE(run.opened().count(name)) << name.toStdString() << " never opened with seed " << seed;
    std::printf("random use: seed %llu, %d events, %d starts, %zu window classes opened\n",
                static_cast<unsigned long long>(seed), reached, run.starts(), run.opened().size());
}

} // namespace
