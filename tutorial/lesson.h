#pragma once
// What every lesson window of the tutorial shares; each lesson's own file only
// gives its page table and its data.
//  - lessonFrame(): the lesson window's properties (680 x 510, movable modal, green);
//  - backButton/closeButton/nextButton: the three bottom buttons. Each closes the
//    lesson first, so a lesson shown again always starts afresh, then Back and
//    Next show the neighbouring lesson by its class name;
//  - pageText(): a Helvetica static text of a page, wrapping within its box;
//  - RevealChain: a Continue button that uncovers a section one step per press.
//    It keeps no counter: which key controls are visible is its whole state;
//  - hintMarker(): a blue "?" that shows its hint texts while the pointer rests on it.
#include "platform/window.h"
#include <QStringList>
#include <vector>

namespace vx::lesson {

WindowDef lessonFrame();

// The bottom row: Back 474, Close 540 (Escape), Next 606; none is the default.
ControlDef backButton(Window* self, const QString& previousLesson);
ControlDef closeButton(Window* self);
ControlDef nextButton(Window* self, const QString& nextLesson);
// Closes the lesson, then shows the named window (none when empty).
void leaveFor(Window* self, const QString& className);

// A page text: Helvetica at `size`, multi-line; " / " is not special here, a
// line break is "\r".
ControlDef pageText(const QString& name, int l, int t, int w, int h, double size, const QString& text = {});

struct RevealStep {
    QStringList shows;     // made visible in this order: texts, their overlay labels, markers
    QString key = {};      // the step's working line, tested by the next press (none on the last step)
    QString instruction = {}; // new text for the instruction line, if any
};

struct RevealChain {
    QString button;               // the Continue button
    std::vector<RevealStep> steps;
    QString entry = {};           // when set, step 1 runs only while this is visible
    QString nextButton = {};      // the next section's Continue, shown after the last step
    QString instructionLine = {};
};

// One press: performs step k when the key of step k - 1 is visible, testing
// from the last step back; else step 1 (guarded by the entry control).
void advance(Window* w, const RevealChain& chain);

// Makes a row a hint marker: entering empties its "?" and shows the hints in
// order, leaving puts the "?" back and hides them.
ControlDef hintMarker(ControlDef row, Window* self, const QStringList& hints);

// Shows or hides controls of the window by name.
void setShown(Window* w, const QStringList& names, bool shown);

} // namespace vx::lesson
