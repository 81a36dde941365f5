#pragma once
// The coefficient fields of the user equation row keep their text in a normal
// form: one sign at most and that in front, no letter, no zero where the field
// allows none, and no more characters or a larger number than the field takes.
// Here that work is done on a (text, caret) pair without touching any control,
// so the field handler can write the outcome once.
#include <QString>

namespace keyed {

enum class Coefficient { A, B, C };

// Longest text and largest size of the value a normal text of the field has.
int characterBound(Coefficient field);
int numberBound(Coefficient field);

struct Normalised {
    QString text;
    int caret = 0;          // selection start, 0 = in front of the first character
    int tem = 0;            // the caret store the limit and zero steps share
    bool rewritten = false; // some step rewrote the text; text and caret are then to be written
};

// Runs the field's steps on a text as it stands right after a change, with
// the caret where the change left it. Every rewrite is handled again at once,
// nested, before the step that made it places the caret, as a field whose
// text-change handler rewrites its own text would; a rewritten text has its
// caret at the end until a step places it. The outcome is always a text that
// no step changes, whatever its length.
// letter: the current question's letter, removed from the text; tem: the
// caret store as it was before.
Normalised normalise(Coefficient field, const QString& text, int caret, const QString& letter, int tem = 0);

// True when no step of the field acts on text.
bool isFinal(Coefficient field, const QString& text, const QString& letter);

} // namespace keyed
