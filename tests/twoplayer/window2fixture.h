#pragma once
// A contest as the pupils reach it: player 1 set up in the practice window,
// "2 Players", player 2's name, and "Start".
#include "app/app.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include "twoplayer/window2.h"
#include <QTest>
#include <gtest/gtest.h>

class Contest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        _Startup(); // the application with its menus, and the practice window
        w1 = Window1::instance();
        w1->NameField->setText(QStringLiteral("Ann"));
        w1->ClassField->setText(QStringLiteral("4B"));
        w1->DateField->setText(QStringLiteral("13/12/2026"));
    }
    void TearDown() override { Module1.reset(); }

    // A new run for the next row of a table: every window closed, state reset.
    void restart()
    {
        vx::closeAllWindows();
        vx::test::settle();
        SetUp();
    }

    // "2 Players" at a type of sums.
    Window2* open(int level = 1)
    {
        Module1.Level = level;
        w1->Show();
        w1->PushButton1->Push();
        w2 = Window2::existing();
        // Focus events come only to the active window.
        w2->activateWindow();
        QTest::qWaitForWindowActive(w2, 1000);
        return w2;
    }
    // Player 2 types a name (and class) and presses "OK".
    void name2(const QString& name, const QString& cls = QString())
    {
        vx::test::type(w2->NameField2, name);
        if (!cls.isEmpty()) vx::test::type(w2->ClassField2, cls);
        w2->PushButton5->Push();
    }
    // Opened, named and started at a level.
    Window2* started(int level = 1)
    {
        open(level);
        name2(QStringLiteral("Ben"));
        w2->StartButton->Push();
        return w2;
    }
    // The player's current sum gets these root texts.
    void roots(int player, const QString& an1, const QString& an2)
    {
        const int k = w2->player(player).current();
        Module1.An1[k] = an1;
        Module1.An2[k] = an2;
    }
    // The player writes two answers and presses "OK".
    void answer(int player, const QString& y1, const QString& y2)
    {
        const Window2::Player p = w2->player(player);
        p.first->setText(y1);
        p.second->setText(y2);
        p.OK->Push();
    }

    Window1* w1 = nullptr;
    Window2* w2 = nullptr;
};
