// Every window as it opens, and in the states that show its fractions, root
// bars and underlined headings, judged from grabs of the whole window.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "guides/guide1.h"
#include "guides/guide2.h"
#include "guides/guide3.h"
#include "guides/guide4.h"
#include "info/aboutbox.h"
#include "info/infobox.h"
#include "info/mainhelp.h"
#include "tests/guides/guidepaths.h"
#include "tests/practice/drillfixture.h"
#include "tests/support/drawcheck.h"
#include "tests/support/ink.h"
#include "tests/support/openable.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision.h"
#include "tutorial/revision2.h"
#include "tutorial/revision3.h"
#include "tutorial/revision4.h"
#include "tutorial/revision5.h"
#include "tutorial/revision6.h"
#include "tutorial/revision7.h"
#include "tutorial/revision8.h"
#include "twoplayer/window2.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vx::Window;

struct State {
    const char* name;
    std::function<Window*()> open;
};

Window* opened(const char* className)
{
    if (QLatin1String(className) == QLatin1String("Window1")) return Window1::instance();
    return vx::showWindowNamed(QString::fromLatin1(className));
}

void expectNothingDrawnWrong(const State& s)
{
    SCOPED_TRACE(s.name);
    Window* w = s.open();
    ASSERT_NE(w, nullptr);
    // VX_SHOT_DIR=folder keeps each state's grab, to look at.
    if (const QByteArray dir = qgetenv("VX_SHOT_DIR"); !dir.isEmpty())
        vx::test::windowShot(w).save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(s.name) + QStringLiteral(".png"));
    const QStringList faults = vx::test::drawingFaults(w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A clock that ticks at every turn of the event loop while the check reads the
// window (as a slow check on a busy machine meets a real one): what is judged is the
// window as it stood, not a tick between two grabs.
class TickingWindow : public vx::WindowClass<TickingWindow> {
public:
    static constexpr const char* kClassName = "TickingWindow";
    vx::StaticText* Clock = nullptr;

protected:
    void createWindow() override
    {
        using namespace vx;
        build(WindowDef{QStringLiteral("Ticking"), 200, 100, Frame::Document},
              {
                  text(QStringLiteral("Heading"), 10, 10, 120, 16, QStringLiteral("Timer")).withFont(QStringLiteral("System"), 16),
                  text(QStringLiteral("Clock"), 10, 28, 60, 16, QStringLiteral("0 : 00")).withFont(QStringLiteral("System"), 16).into(Clock),
                  timer(QStringLiteral("Timer1"), 2, 0).onAction([this] {
                      Clock->setText(Clock->text() == QStringLiteral("0:00") ? QStringLiteral("0 : 00") : QStringLiteral("0:00"));
                  }),
              });
    }
};

TEST(Drawing, TimersDoNotRunWhileTheCheckReadsTheWindow)
{
    TickingWindow* w = TickingWindow::instance();
    for (int i = 0; i < 3; ++i) {
        const QStringList faults = vx::test::drawingFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
    w->closeNow();
}

TEST(Drawing, EveryWindowAsItOpens)
{
    for (const QString& name : vx::test::openableWindows()) {
        Module1.reset();
        const QByteArray n = name.toLatin1();
        expectNothingDrawnWrong({n.constData(), [&] { return opened(n.constData()); }});
        vx::closeAllWindows();
        vx::test::settle();
    }
}

using drilltest::guideOn;
using guidetest::step;

MainHelp* helpAt(int page)
{
    MainHelp* h = MainHelp::instance();
    h->TabPanel1->setValue(page);
    return h;
}

// x² − x − 1 = 0 by the formula with every step done to the roots.
Guide2* formulaGuideDone()
{
    Guide2* g = guidetest::formulaGuideEvaluated(true);
    if (!g) return g;
    step({{g->EditField13, "1.62"}, {g->EditField14, "-0.62"}}, g->PushButton3);
    EXPECT_TRUE(g->StaticText12->visible()) << "the roots' (Answer)";
    return g;
}

// 4x² − 9 = 0 by either method of the square-roots guide, to its roots.
Guide4* rootsGuideDone(bool method1)
{
    Guide4* g = guidetest::rootsGuideAtTheRoots(method1);
    if (!g) return g;
    if (method1) step({{g->EditField4, "1.5"}, {g->EditField6, "-1.5"}}, g->PushButton6);
    else step({{g->EditField2, "-1.5"}, {g->EditField7, "1.5"}}, g->PushButton8);
    EXPECT_TRUE((method1 ? g->StaticText36 : g->StaticText20)->visible()) << "the method's (Answer)";
    return g;
}

Window2* contestStarted()
{
    Window1* w1 = Window1::instance();
    w1->NameField->setText(QStringLiteral("Ann"));
    Module1.Level = 1;
    w1->PushButton1->Push();
    Window2* w2 = Window2::existing();
    if (!w2) return w2;
    vx::test::type(w2->NameField2, QStringLiteral("Ben"));
    w2->PushButton5->Push();
    w2->StartButton->Push();
    return w2;
}

// The states that show the help centre's underlined headings, the about box's
// address, the guides' formula boxes and rows, and the sums on the practice
// and contest windows.
TEST(Drawing, GuidesHelpAndSumsAtTheirSteps)
{
    const State states[] = {
        {"MainHelp-Tutorial", [] { return helpAt(0); }},
        {"MainHelp-Practice", [] { return helpAt(1); }},
        {"MainHelp-Guide", [] { return helpAt(2); }},
        {"MainHelp-Help", [] { return helpAt(3); }},
        {"MainHelp-Equations", [] { return helpAt(4); }},
        {"MainHelp-Awards", [] { return helpAt(5); }},
        {"MainHelp-Support", [] { return helpAt(6); }},
        {"Aboutbox", [] { return Aboutbox::instance(); }},
        {"InfoBox", [] { return InfoBox::instance(); }},
        {"Window1-KeyedSum", [] { return drilltest::keyIn("2", "-7", "3"); }},
        {"Window2-Started", [] { return contestStarted(); }},
        {"Guide1-Opened", [] { return guideOn<Guide1>("1", "5", "6"); }},
        {"Guide2-Opened", [] { return guideOn<Guide2>("1", "-1", "-1"); }},
        {"Guide2-Evaluating", [] { return guidetest::formulaGuideEvaluated(false); }},
        {"Guide2-Done", [] { return formulaGuideDone(); }},
        {"Guide3-Opened", [] { return guideOn<Guide3>("1", "6", "9"); }},
        {"Guide4-Opened", [] { return guideOn<Guide4>("4", "0", "-9"); }},
        {"Guide4-Method1Done", [] { return rootsGuideDone(true); }},
        {"Guide4-Method2Done", [] { return rootsGuideDone(false); }},
    };
    for (const State& s : states) {
        Module1.reset();
        expectNothingDrawnWrong(s);
        vx::closeAllWindows();
        vx::test::settle();
    }
}

} // namespace

// ---- The lessons, at every stage that shows new labels ----

namespace {

using namespace vx::lessontest;

template <class L> L* lesson()
{
    return static_cast<L*>(vx::showWindowNamed(QString::fromLatin1(L::kClassName)));
}

// Presses whichever of the buttons shows, `presses` times (all the way when negative).
void pressOn(Window* w, const std::vector<const char*>& buttons, int presses = -1)
{
    for (int i = 0; presses < 0 || i < presses; ++i) {
        vx::PushButton* next = nullptr;
        for (const char* b : buttons)
            if (auto* p = w->ctl<vx::PushButton>(QString::fromLatin1(b)); p->visible() && p->enabled()) next = p;
        if (!next) return;
        vx::test::click(next);
    }
}

struct Row {
    std::string name;
    std::function<Window*()> open;
};

// A trial-factor lesson with a pair chosen, both diagrams worked and the pad
// pointed at: the verdict stands in the info bar.
Window* checked(Window* w, const std::vector<const char*>& options)
{
    for (const char* o : options) vx::test::click(w->control(QString::fromLatin1(o)));
    workDiagram(w, true);
    workDiagram(w, false);
    point(w, QStringLiteral("RoundRectangle1"));
    return w;
}

// The correct pair checked, then its solution uncovered to the end.
Window* solved(Window* w, const std::vector<const char*>& options, const char* cont)
{
    checked(w, options);
    pointAway(w);
    pressOn(w, {cont});
    return w;
}

// A trial-factor lesson: the pad pointed at too early, each pair checked, the
// info bar's messages (what pointing at each cell, head and foot says, before
// and after working), the solution and its markers.
void trialFactorRows(std::vector<Row>& rows, const char* name, std::function<Window*()> open,
                     const std::vector<std::vector<const char*>>& choices, const std::vector<const char*>& right,
                     const char* cont, const std::vector<int>& markers, const std::vector<int>& pointed)
{
    rows.push_back({std::string(name) + " checked at once", [open] {
                        Window* w = open();
                        point(w, QStringLiteral("RoundRectangle1"));
                        return w;
                    }});
    rows.push_back({std::string(name) + " checked unworked", [open, right] {
                        Window* w = open();
                        for (const char* o : right) vx::test::click(w->control(QString::fromLatin1(o)));
                        point(w, QStringLiteral("RoundRectangle1"));
                        return w;
                    }});
    for (size_t k = 0; k < choices.size(); ++k)
        rows.push_back({std::string(name) + " pair " + std::to_string(k + 1) + " checked",
                        [open, c = choices[k]] { return checked(open(), c); }});
    for (bool worked : {false, true})
        for (int n : pointed)
            rows.push_back({std::string(name) + (worked ? " worked" : " chosen") + ", pointing at " + std::to_string(n),
                            [open, right, n, worked] {
                                Window* w = open();
                                if (worked) checked(w, right);
                                else
                                    for (const char* o : right) vx::test::click(w->control(QString::fromLatin1(o)));
                                point(w, n);
                                return w;
                            }});
    rows.push_back({std::string(name) + " solved", [open, right, cont] { return solved(open(), right, cont); }});
    for (int m : markers)
        rows.push_back({std::string(name) + " solved, marker " + std::to_string(m), [open, right, cont, m] {
                            Window* w = solved(open(), right, cont);
                            point(w, m);
                            return w;
                        }});
}

// (x - 10)(5x - 9): the widest sum the lesson makes.
const std::initializer_list<double> kWideSum = {0.45, 1.0 - 1e-9, 8 / 9.0, 0.9, 0.9};

// Lesson 5 at its stages: 0 opened, 1 a wrong grid, 2 the grid right, 3 the
// factors right, 4 the either-or line, 5 the roots typed, 6 answered.
Revision5* lesson5At(int stage)
{
    vx::test::ts().script(kWideSum);
    auto* w = lesson<Revision5>();
    auto fill = [](vx::EditField* f, const char* t) {
        f->setText(QString());
        vx::test::type(f, QString::fromLatin1(t));
    };
    if (stage == 0) return w;
    if (stage == 1) { // a wrong grid, its red and the orange labels' help
        fill(w->EditField1, "x"), fill(w->EditField3, "9"), fill(w->EditField2, "5x"), fill(w->EditField4, "-10");
        w->PushButton2->Push();
        point(w, 43);
        return w;
    }
    fill(w->EditField1, "x"), fill(w->EditField3, "-10"), fill(w->EditField2, "5x"), fill(w->EditField4, "-9");
    w->PushButton2->Push();
    if (stage == 2) return w;
    w->PushButton2->Push();
    fill(w->EditField5, "x-10"), fill(w->EditField6, "5x-9");
    w->PushButton3->Push();
    if (stage == 3) return w;
    w->PushButton3->Push();
    if (stage == 4) {
        point(w, 24);
        return w;
    }
    w->PushButton3->Push();
    fill(w->EditField8, "10"), fill(w->EditField9, "1.8");
    if (stage == 5) return w;
    w->PushButton4->Push();
    return w;
}

std::vector<Row> lessonRows()
{
    std::vector<Row> rows;
    using Buttons = std::vector<const char*>;
    auto pressed = [&rows](const char* name, std::function<Window*()> open, Buttons buttons,
                           int presses) {
        for (int n = 1; n <= presses; ++n)
            rows.push_back({std::string(name) + " press " + std::to_string(n), [open, buttons, n] {
                                Window* w = open();
                                pressOn(w, buttons, n);
                                return w;
                            }});
    };
    auto pointedAtEnd = [&rows](const char* name, std::function<Window*()> open, Buttons buttons,
                                std::vector<int> markers) {
        for (int m : markers)
            rows.push_back({std::string(name) + " marker " + std::to_string(m), [open, buttons, m] {
                                Window* w = open();
                                pressOn(w, buttons);
                                point(w, m);
                                return w;
                            }});
    };

    pressed("Revision", lesson<Revision>, {"PushButton4", "PushButton1", "PushButton2"}, 14);
    pointedAtEnd("Revision", lesson<Revision>, {"PushButton4", "PushButton1", "PushButton2"}, {114, 27, 29, 30, 12});

    // The cells, heads and feet of both diagrams.
    const std::vector<int> said = {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 26, 16, 28, 18, 29, 30, 19, 20, 31, 21};
    trialFactorRows(rows, "Revision2", lesson<Revision2>, {{"RadioButton1"}, {"RadioButton2"}, {"RadioButton3"}},
                    {"RadioButton2"}, "PushButton4", {50}, said);
    trialFactorRows(rows, "Revision3", lesson<Revision3>,
                    {{"RadioButton1"}, {"RadioButton2"}, {"RadioButton3"}, {"RadioButton4"}}, {"RadioButton4"},
                    "PushButton5", {59}, [&said] { auto s = said; s.push_back(56); return s; }());
    // Lesson 4: every pair of -10 after each pair of 6, for every verdict its info bar gives.
    std::vector<std::vector<const char*>> pairs;
    for (const char* six : {"RadioButton5", "RadioButton6"})
        for (const char* ten : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) pairs.push_back({six, ten});
    trialFactorRows(rows, "Revision4", lesson<Revision4>, pairs, {"RadioButton6", "RadioButton4"}, "PushButton7",
                    {63, 64}, said);

    const char* const lesson5Stages[] = {"opened", "wrong grid", "grid right", "factors right", "either-or", "roots typed", "answered"};
    for (int s = 0; s < 7; ++s)
        rows.push_back({std::string("Revision5 ") + lesson5Stages[s], [s] { return lesson5At(s); }});

    pressed("Revision6", lesson<Revision6>, {"PushButton2", "PushButton1"}, 15);
    pointedAtEnd("Revision6", lesson<Revision6>, {"PushButton2", "PushButton1"}, {58, 59, 37, 31, 66, 62, 33, 43, 35, 68});

    pressed("Revision7", lesson<Revision7>, {"PushButton1"}, 10);
    pointedAtEnd("Revision7", lesson<Revision7>, {"PushButton1"}, {123, 95, 98, 102, 104, 106, 114});

    // Lesson 8: each stage as it opens, then with every value it hides uncovered.
    const std::vector<int> uncovered[7] = {{}, {}, {}, {45, 46, 47, 48, 49}, {35, 31, 34}, {39, 27, 38, 44, 42, 43}, {62, 63}};
    auto lesson8At = [uncovered](int stage, bool open) {
        auto* w = lesson<Revision8>();
        for (int s = 1; s <= stage; ++s) {
            vx::test::click(w->PushButton1);
            if (s < stage || !open)
                for (int n : uncovered[s]) vx::test::click(st(w, n));
        }
        return w;
    };
    for (int s = 1; s <= 6; ++s) {
        if (!uncovered[s].empty())
            rows.push_back({"Revision8 stage " + std::to_string(s) + " opened", [lesson8At, s] { return lesson8At(s, true); }});
        rows.push_back({"Revision8 stage " + std::to_string(s), [lesson8At, s] { return lesson8At(s, false); }});
    }
    for (int m : {114, 53, 57})
        rows.push_back({"Revision8 marker " + std::to_string(m), [lesson8At, m] {
                            Window* w = lesson8At(6, false);
                            point(w, m);
                            return w;
                        }});
    return rows;
}

// One test per lesson, so that the lessons are judged side by side.
class LessonDrawing : public ::testing::TestWithParam<const char*> {};

TEST_P(LessonDrawing, AtEveryStage)
{
    const std::string lesson = GetParam();
    int judged = 0;
    for (const Row& row : lessonRows()) {
        if (row.name.substr(0, row.name.find(' ')) != lesson) continue;
        Module1.reset();
        vx::closeAllWindows();
        vx::test::settle();
        expectNothingDrawnWrong({row.name.c_str(), row.open});
        ++judged;
    }
    EXPECT_GT(judged, 0);
    vx::closeAllWindows();
    vx::test::settle();
}

INSTANTIATE_TEST_SUITE_P(Drawing, LessonDrawing,
                         ::testing::Values("Revision", "Revision2", "Revision3", "Revision4", "Revision5", "Revision6",
                                           "Revision7", "Revision8"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
