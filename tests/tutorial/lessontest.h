#pragma once
// Reading and pointing at a lesson page by control name.
#include "platform/window.h"
#include "tests/support/ui.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace vx::lessontest {

inline QString nameOf(int n) { return QStringLiteral("StaticText%1").arg(n); }
inline StaticText* st(Window* w, int n) { return w->ctl<StaticText>(nameOf(n)); }
inline QString textOf(Window* w, int n) { return st(w, n)->text(); }
inline bool shown(Window* w, const QString& name) { return w->control(name)->visible(); }
inline bool shown(Window* w, int n) { return shown(w, nameOf(n)); }

// The names of the controls whose own Visible flag is set.
inline std::set<QString> visibleNames(Window* w)
{
    std::set<QString> s;
    for (const auto& c : w->controls())
        if (c->visible()) s.insert(c->name());
    return s;
}

inline void point(Window* w, int n) { test::hoverOver(st(w, n)); }
inline void point(Window* w, const QString& name) { test::hoverOver(w->control(name)); }
// Moves the pointer to a corner where nothing answers it.
inline void pointAway(Window* w) { test::hover(w, 2, 2); }

} // namespace vx::lessontest

namespace vx::lessontest {

inline QString info(Window* w) { return textOf(w, 48); }
inline QString padLabel(Window* w) { return textOf(w, 8); }
inline QColor padFill(Window* w) { return w->ctl<RectangleControl>("RoundRectangle1")->fillColor(); }
inline QColor colourOf(Window* w, int n) { return st(w, n)->textColor(); }

// Points at both cross products of a diagram, then its sum, then away.
inline void workDiagram(Window* w, bool left)
{
    const int cells[2][3] = {{19, 20, 21}, {29, 30, 31}};
    for (int n : cells[left ? 1 : 0]) point(w, n);
    pointAway(w);
}

// Pointing at a marker empties its "?" and shows its hints; leaving undoes both.
inline void expectHintMarker(Window* w, int marker, const std::vector<int>& hints)
{
    SCOPED_TRACE(marker);
    point(w, marker);
    EXPECT_EQ(textOf(w, marker), "");
    for (int h : hints) EXPECT_TRUE(shown(w, h)) << h;
    pointAway(w);
    EXPECT_EQ(textOf(w, marker), "?");
    for (int h : hints) EXPECT_FALSE(shown(w, h)) << h;
}

// As expectHintMarker, and nothing else on the page changes, on every entry.
inline void expectOnlyItsHints(Window* w, int marker, const std::vector<int>& hints)
{
    SCOPED_TRACE(marker);
    const std::set<QString> page = visibleNames(w);
    std::set<QString> pointed = page;
    for (int h : hints) pointed.insert(nameOf(h));
    for (int round = 0; round < 2; ++round) {
        point(w, marker);
        EXPECT_EQ(textOf(w, marker), "");
        EXPECT_EQ(visibleNames(w), pointed);
        pointAway(w);
        EXPECT_EQ(textOf(w, marker), "?");
        EXPECT_EQ(visibleNames(w), page);
    }
}

inline const QString kUnrevealed = QStringLiteral("   ?");
inline const QColor kBlue(24, 34, 205);
inline const QColor kGrey(136, 136, 136);

// Points at the Check pad and reads its verdict.
inline QString check(Window* w)
{
    point(w, QStringLiteral("RoundRectangle1"));
    return padLabel(w);
}

} // namespace vx::lessontest
