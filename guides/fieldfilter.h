#pragma once
// Entry fields of the guides: what a key does and how the text is tidied.
// Shared by the four guides. A field is described by a FieldRule (its keys,
// the prompt a key in the empty field writes, the leading characters its text
// never keeps); each guide's table builds one per field with
//   rearrangeField()            the typed left side: digits, + - ^ blank, the letter
//   numberField(prompt, minus)  a whole number: digits, "-" unless minus is false
//   rootField(prompt, warning)  a root: digits, "-", the decimal separator
// decideKey() and tidyStep()/tidy() are the pure rules; filterKey() and
// filterText() apply them to a field, its step button and the message lines
// (KeyDown and TextChange handlers call them).
#include <QString>
#include <optional>

namespace vx {
class EditField;
class PushButton;
class StaticText;
}

namespace guide {

inline const QString CapsWarning = QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters.");

// The root fields' warning while a root of sum n is not whole; none otherwise.
std::optional<QString> twoDecimalWarning(int n);

struct FieldRule {
    QString extraKeys;          // accepted beyond the digits and editing keys
    bool digits = true;         // false: the digits are refused too (a sign field)
    bool letter = false;        // the sum's letter; its capital beeps and warns
    bool decimalPoint = false;  // Module1.DecPt
    QString prompt;             // written on a key in the empty field; empty: none
    std::optional<QString> promptWarning; // written on Warning with the prompt
    // Return in the empty field writes the prompt before it pushes the step
    // button; false: Return only pushes, so the step's own messages stand alone.
    bool promptOnReturn = true;
    QString leadingRefused;     // first characters the text filter removes
};

FieldRule rearrangeField();
FieldRule numberField(const QString& prompt, bool minus = true);
FieldRule rootField(const QString& prompt, const std::optional<QString>& warning);

// What the field knows when a key arrives (before it takes effect).
struct KeyContext {
    bool readOnly = false;
    bool empty = false;
    QString letter;   // the sum's letter, lower case
    QString decPt;
};

// In the order they happen.
struct KeyEffects {
    bool grey = false;        // text to typing grey
    bool prompt = false;      // the rule's prompt (and its warning)
    bool push = false;        // the step button
    bool capsWarning = false; // beep and CapsWarning
    bool swallow = false;     // the field does not get the key
};

// key: one character; Backspace 8, Tab 9, Return 13, arrows 28-31, Delete 127.
KeyEffects decideKey(const FieldRule& rule, const QString& key, const KeyContext& ctx);

// One rule of the text filter: a "?" mark with text beside it goes (the caret
// to the end); then a refused first character goes (the caret to the start).
// A lone "?" stays. Nothing to do: no value.
struct Rewrite {
    QString text;
    bool caretAtStart = false;
};
std::optional<Rewrite> tidyStep(const QString& text, const QString& leadingRefused);

// The text and caret once the filter has run to its end (each rewrite runs
// the filter again, nested, before its caret is placed).
struct Tidied {
    QString text;
    int caret = 0;
};
Tidied tidy(const QString& text, int caret, const QString& leadingRefused);

// A field with its step button and its window's two message lines.
struct FieldLink {
    vx::EditField* field;
    vx::PushButton* step;
    vx::StaticText* feedback;
    vx::StaticText* warning;
};

// KeyDown: true swallows the key.
bool filterKey(const FieldLink& link, const FieldRule& rule, const QString& key);
// TextChange: the step button becomes the default, then tidyStep.
void filterText(const FieldLink& link, const FieldRule& rule);
// The one default button of its window: the step of the field last changed.
void makeDefault(vx::PushButton* step);

} // namespace guide
