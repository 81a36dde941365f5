// Every window as it opens, and in the states that show its fractions, root
// bars and underlined headings, judged from grabs of the whole window.
#include "app/window1.h"
#include "engine/module1.h"
#include "guides/guide2.h"
#include "guides/guide4.h"
#include "info/aboutbox.h"
#include "info/infobox.h"
#include "info/mainhelp.h"
#include "tests/support/drawcheck.h"
#include "tests/support/ink.h"
#include "tests/support/openable.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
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

// A fresh run in which the pupil keys in a x² + b x + c = 0 as their own sum.
Window1* keyedSum(const char* a, const char* b, const char* c)
{
    Window1* w = Window1::instance();
    vx::test::click(w->RadioButton5);
    vx::test::type(w->NameField, QStringLiteral("Ann"));
    vx::test::click(w->StartButton);
    w->EditField5->setFocus();
    QTest::keyClicks(w->EditField5->widget(), QString::fromLatin1(a));
    vx::test::press(w->EditField5, Qt::Key_Tab);
    vx::test::press(w->EditField2, Qt::Key_Tab);
    QTest::keyClicks(w->EditField6->widget(), QString::fromLatin1(b));
    vx::test::press(w->EditField6, Qt::Key_Tab);
    QTest::keyClicks(w->EditField1->widget(), QString::fromLatin1(c));
    vx::test::press(w->EditField1, Qt::Key_Return);
    return w;
}

// "Guide Me" on that sum.
template <class G> G* guideOn(const char* a, const char* b, const char* c)
{
    keyedSum(a, b, c)->GuideButton->Push();
    vx::test::settle();
    return G::existing();
}

void fill(vx::EditField* f, const char* text)
{
    f->setText(QString());
    vx::test::type(f, QString::fromUtf8(text));
}

// Right answers typed into a step's fields, then its button.
void step(std::initializer_list<std::pair<vx::EditField*, const char*>> entries, vx::PushButton* button)
{
    for (const auto& [f, t] : entries) fill(f, t);
    button->Push();
}

MainHelp* helpAt(int page)
{
    MainHelp* h = MainHelp::instance();
    h->TabPanel1->setValue(page);
    return h;
}

// x² − x − 1 = 0 through the formula guide's steps: the evaluation typed but
// not yet checked, or every step done to the roots.
Guide2* formulaGuide(bool toTheRoots)
{
    Guide2* g = guideOn<Guide2>("1", "-1", "-1");
    if (!g) return g;
    step({{g->EditField10, "1"}, {g->EditField1, "-1"}, {g->EditField2, "-1"}}, g->PushButton4);
    step({{g->EditField6, "-1"}, {g->EditField5, "-1"}, {g->EditField4, "1"}, {g->EditField3, "-1"}, {g->EditField7, "1"}},
         g->PushButton1);
    for (const auto& [f, t] : {std::pair{g->EditField9, "1"}, {g->EditField11, "5"}, {g->EditField12, "2"}}) fill(f, t);
    if (!toTheRoots) return g;
    g->PushButton2->Push();
    step({{g->EditField13, "1.62"}, {g->EditField14, "-0.62"}}, g->PushButton3);
    EXPECT_TRUE(g->StaticText12->visible()) << "the roots' (Answer)";
    return g;
}

// 4x² − 9 = 0 by the square-roots guide's first method (the constant, the
// divisor, the roots) or its second (square terms, factors, roots).
Guide4* rootsGuideByMethod1()
{
    Guide4* g = guideOn<Guide4>("4", "0", "-9");
    if (!g) return g;
    step({{g->EditField3, "9"}}, g->PushButton1);
    step({{g->EditField5, "4"}}, g->PushButton2);
    step({{g->EditField4, "1.5"}, {g->EditField6, "-1.5"}}, g->PushButton6);
    EXPECT_TRUE(g->StaticText36->visible()) << "the first method's (Answer)";
    return g;
}

Guide4* rootsGuideByMethod2()
{
    Guide4* g = guideOn<Guide4>("4", "0", "-9");
    if (!g) return g;
    step({{g->EditField12, "2x"}, {g->EditField13, "3"}}, g->PushButton3);
    step({{g->EditField1, "2x+3"}, {g->EditField10, "2x-3"}}, g->PushButton4);
    step({{g->EditField2, "-1.5"}, {g->EditField7, "1.5"}}, g->PushButton8);
    EXPECT_TRUE(g->StaticText20->visible()) << "the second method's (Answer)";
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
        {"Window1-KeyedSum", [] { return keyedSum("2", "-7", "3"); }},
        {"Window2-Started", [] { return contestStarted(); }},
        {"Guide2-Opened", [] { return guideOn<Guide2>("1", "-1", "-1"); }},
        {"Guide2-Evaluating", [] { return formulaGuide(false); }},
        {"Guide2-Done", [] { return formulaGuide(true); }},
        {"Guide4-Opened", [] { return guideOn<Guide4>("4", "0", "-9"); }},
        {"Guide4-Method1Done", [] { return rootsGuideByMethod1(); }},
        {"Guide4-Method2Done", [] { return rootsGuideByMethod2(); }},
    };
    for (const State& s : states) {
        Module1.reset();
        expectNothingDrawnWrong(s);
        vx::closeAllWindows();
        vx::test::settle();
    }
}

} // namespace
