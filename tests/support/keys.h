#pragma once
// Typing any character, Unicode too, as a key press the focused widget gets.
#include <QString>
#include <Qt>

class QWidget;

namespace vx::test {

// One key press and release a character: printable ASCII through its own key
// code, anything else as an unnamed key with that text (as an input method sends it).
void typeText(QWidget* target, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier);

} // namespace vx::test
