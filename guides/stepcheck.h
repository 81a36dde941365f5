#pragma once
// The one procedure every guide step button runs, shared by the four guides.
// A press is judged (judge): all fields empty is a prompt, every field equal
// to its expected text (TextEq, nothing trimmed) is right, anything else is
// wrong. The window then writes its own messages and calls:
//   markWrong(fields)        red text on wrong fields, black on right ones, the
//                            focus in the first wrong one (nothing selected,
//                            the caret after its text), "?" in empty ones
//   accept(fields, back)     black, read-only, and the window's colour as back
//                            colour in the steps that take it
//   check(fields, line, prompt, wrong)  the above in one: a prompt press writes
//                            the prompt and puts the focus in the first field,
//                            a wrong one writes the wrong message and marks
// Colours of the feedback line and the fields are in guide::colour.
#include <QColor>
#include <QString>
#include <initializer_list>
#include <vector>

namespace vx {
class Control;
class EditField;
class PushButton;
class StaticText;
class Window;
}

namespace guide {

namespace colour {
inline const QColor PromptBlue(0, 0, 240);
inline const QColor PromptRed(240, 0, 0);
inline const QColor RightGreen(10, 160, 44);
inline const QColor WrongGrey(130, 130, 130);
inline const QColor CorrectionPurple(130, 52, 200);
inline const QColor TypingGrey(150, 150, 150);
inline const QColor Black(0, 0, 0);
inline const QColor Red(255, 0, 0);
inline const QColor CorrectionPink(255, 112, 214);
// Back colour of an accepted field: the guide windows' own background.
inline const QColor Accepted(185, 255, 124);
// The feedback line's colour until a step sets another.
inline const QColor FeedbackStart(64, 128, 0);
} // namespace colour

enum class Press { Prompt, Right, Wrong };

// The verdict on typed texts against expected ones (same length, screen order).
Press judgeTexts(const std::vector<QString>& typed, const std::vector<QString>& expected);

// A step's field and the text it expects at this press.
struct Checked {
    vx::EditField* field;
    QString expected;
};

Press judge(const std::vector<Checked>& fields);
bool isRight(const Checked& c);
void markWrong(const std::vector<Checked>& fields);
void accept(const std::vector<Checked>& fields, bool acceptedBack);
// The messages keep the line's colour; the caller goes on when Right.
Press check(const std::vector<Checked>& fields, vx::StaticText* feedback, const QString& prompt, const QString& wrong);

// The exit button: closes the guide, then, once it reads "Done", marks the
// answers the guide wrote into the practice window.
void exitGuide(vx::Window* guide, vx::PushButton* exit);

// Shows a row's controls, in the order given.
void showAll(std::initializer_list<vx::Control*> controls);

// A message line's text, and its colour in the steps that set one.
void say(vx::StaticText* line, const QString& text);
void say(vx::StaticText* line, const QString& text, const QColor& colour);

} // namespace guide
