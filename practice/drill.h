#pragma once
// Pieces of the practice drill that a keyed-in sum shares with a generated one:
// drawing the sum on the equation canvas, opening the answer row, starting the
// sum clock, the root texts and the colours of the feedback line.
#include <QColor>
#include <QString>

class Window1;
namespace vx {
class Graphics;
}

namespace drill {

// Colours of the feedback line.
inline const QColor PromptYellow{255, 255, 0};      // "Type in your answers."
inline const QColor VerdictWhite{255, 255, 255};    // the sentence after a check
inline const QColor KeyInWhite{250, 250, 250};      // "Please key in a quadratic equation."
inline const QColor NoAnswerGrey{200, 200, 200};    // "Please key in your answers."
inline const QColor OneAnswerGold{220, 190, 0};     // "There are two answers. ..."
// Colours of the score board.
inline const QColor ScoreRed{255, 0, 0};
inline const QColor ScoreBlue{0, 0, 255};

// Question n's equation Eq(n) on g in Helvetica 16 bold at x 0, baseline 17, then
// the raised "2" in size 12 at x dist1(n), baseline 13 (left out when withTwo is
// false). The colour is g's own.
void drawSum(vx::Graphics& g, int n, bool withTwo = true);

// Draws the current question at once on Canvas1's own surface, over what it
// shows, without erasing. Kept until the canvas is next cleared.
void drawSumNow(Window1& w);

// Answer1 and Answer2 shown and enabled (their texts untouched); OK,
// "Equation Number:", "Your answer:  x =" and "or" shown.
void openAnswerRow(Window1& w);

// The feedback line turns yellow and reads "Type in your answers."; the
// focus goes into Answer1.
void askForAnswers(Window1& w);

// Starts the sum clock: TimerText shows clockText ("0:00" for a generated sum,
// "0 : 00" for a keyed one), the start second is taken and the elapsed time
// goes back to 0, so an answer before the first tick adds nothing.
void startSumClock(Window1& w, const QString& clockText);

// Number texts of the current question's roots into Ans1s and Ans2s (digits
// for a whole root, two decimals otherwise), and their copies An1(N), An2(N).
void storeRootTexts();

// The whole window is repainted (what is up to date is not drawn again); on
// this platform an erased and an unerased repaint look the same.
void repaintWindow(Window1& w);

} // namespace drill
