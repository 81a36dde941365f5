#pragma once
// A practice run driven as a pupil drives it: choose a type, type a name,
// start, type answers, press Return.
#include "app/window1.h"
#include "engine/module1.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace drilltest {

using vx::test::ts;

// A draw that makes Round(Rnd·k + 1) come out as value.
inline double pick(int value, int k) { return (value - 1 + 0.1) / k; }

// The window opened afresh on a fresh run.
inline Window1* reopen()
{
    if (Window1* old = Window1::existing()) old->closeNow();
    vx::test::settle();
    Module1.reset();
    vx::clearPendingRequests();
    return Window1::instance();
}

// Type of sums chosen, a name typed, and the method (-1: as the type leaves it).
inline Window1* openRun(int level, int method = -1)
{
    Window1* w = reopen();
    vx::test::click(w->ctl<vx::RadioButton>(QStringLiteral("RadioButton%1").arg(level)));
    vx::test::type(w->NameField, QStringLiteral("Ann"));
    if (method >= 0) w->PopupMenu1->setListIndex(method);
    return w;
}

inline void start(Window1* w) { vx::test::click(w->StartButton); }
inline void next(Window1* w) { vx::test::click(w->ContinueButton); }

// Both answers typed, then Return in the second field.
inline void answer(Window1* w, const QString& first, const QString& second)
{
    w->Answer1->setText(QString());
    w->Answer2->setText(QString());
    if (!first.isEmpty()) vx::test::type(w->Answer1, first);
    if (!second.isEmpty()) vx::test::type(w->Answer2, second);
    vx::test::press(w->Answer2, Qt::Key_Return);
}

// The roots of the sum on the screen as stored, or two that never are.
inline void answerRight(Window1* w) { answer(w, Module1.An1[Module1.N], Module1.An2[Module1.N]); }
inline void answerWrong(Window1* w) { answer(w, QStringLiteral("1000"), QStringLiteral("1001")); }

// A fresh run in which the pupil keys in a·x² + b·x + c = 0 as their own sum:
// each coefficient typed, the letter left as it is, Return in the last field.
inline Window1* keyIn(const char* a, const char* b, const char* c)
{
    Window1* w = openRun(5);
    start(w);
    vx::test::type(w->EditField5, QString::fromLatin1(a));
    vx::test::press(w->EditField5, Qt::Key_Tab);
    vx::test::press(w->EditField2, Qt::Key_Tab);
    vx::test::type(w->EditField6, QString::fromLatin1(b));
    vx::test::press(w->EditField6, Qt::Key_Tab);
    vx::test::type(w->EditField1, QString::fromLatin1(c));
    vx::test::press(w->EditField1, Qt::Key_Return);
    return w;
}

// "Guide Me" on that sum: the guide it opens, or null when it opens another.
template <class G> G* guideOn(const char* a, const char* b, const char* c)
{
    keyIn(a, b, c)->GuideButton->Push();
    vx::test::settle();
    return G::existing();
}

class DrillTest : public ::testing::Test {
protected:
    void SetUp() override { Module1.reset(); }
    void TearDown() override { Module1.reset(); }
};

} // namespace drilltest
