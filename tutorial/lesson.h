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
#include <functional>
#include <vector>

namespace vx::lesson {

WindowDef lessonFrame();

// The bottom row: Back 474, Close 540 (Escape), Next 606; none is the default.
ControlDef backButton(Window* self, const QString& previousLesson);
ControlDef closeButton(Window* self);
ControlDef nextButton(Window* self, const QString& nextLesson);
// Next whose destination is chosen at the press, after the lesson has closed.
ControlDef nextButton(Window* self, std::function<QString()> nextLesson);
// Closes the lesson, then shows the named window (none when empty).
void leaveFor(Window* self, const QString& className);

// A page text: Helvetica at `size`, multi-line; " / " is not special here, a
// line break is "\r".
ControlDef pageText(const QString& name, int l, int t, int w, int h, double size, const QString& text = {});

struct RevealStep {
    QStringList shows;     // made visible in this order: texts, their overlay labels, markers
    QString key = {};      // the step's working line, tested by the next press (none on the last step)
    QString instruction = {}; // new text for the instruction line, if any
    bool holds = false;    // leaves the button disabled until the page enables it again
};

// "StaticText<n>" and "Line<n>" names, in the order given.
QStringList staticTexts(std::initializer_list<int> numbers);
QStringList lineNames(std::initializer_list<int> numbers);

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
// order, leaving puts the "?" back and hides them; `also` then runs with true
// on entering and false on leaving.
ControlDef hintMarker(ControlDef row, Window* self, const QStringList& hints,
                      std::function<void(bool pointed)> also = {});

// The practice window's method code: 0 any method, 1 factors only, 2 formula only.
int practiceMethodCode();

// Pieces of a page's working, all hidden until a step shows them; n is the
// StaticText (or Line) number.
//  - working(): a bold black text of the working;
//  - exponent(): a raised bold "2" over the blanks its text leaves for it;
//  - marker(): a blue "?" hint marker, 12 x 14;
//  - hintText()/hintExponent(): a plain blue hint and a raised "2" in it;
//  - rule(): a black line (fraction bar or a root's bar).
ControlDef working(int n, int l, int t, int w, int h, double size, const QString& text);
ControlDef exponent(int n, int l, int t, int w = 11, int h = 15, double size = 12);
ControlDef marker(int n, int l, int t);
// A plain root sign, "√" or "±√", taller than the bold working beside it.
ControlDef rootSign(int n, int l, int t, int w, int h, double size, const QString& sign);
ControlDef hintText(int n, int l, int t, int w, int h, const QString& text);
ControlDef hintExponent(int n, int l, int t);
ControlDef rule(int n, int x1, int y1, int x2, int y2, int pen = 1);
// A hint's identity a² ± 2ab + b² = (a ± b)², blanks left for its raised 2s;
// the two breaks and blanks at the end lie below the label.
QString identityText(const QString& sign);
// The title line above the heading band.
ControlDef titleLine(int l, int t);
// A light-green band across the page, one pixel beyond each side.
ControlDef band(const QString& name, int t, int h, int r = 207, int g = 255, int b = 140);

// Shows or hides controls of the window by name.
void setShown(Window* w, const QStringList& names, bool shown);

} // namespace vx::lesson
