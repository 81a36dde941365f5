#pragma once
// The trial-factor checker of the tutorial's trial-factor lessons. A page has
// two cross-multiplication diagrams side by side (the left one with the chosen
// factor pair as written first, the right one with both signs changed), an
// info bar at its foot, factor-pair options and a Check pad. Every such page
// gives the same controls the same names, so the roles are fixed here and a
// lesson supplies only its data (CheckerSetup, Pair) and its page table:
//   left diagram:  factors StaticText24/25, products 29/30, sum 31 (frame
//                  Rectangle2), first column 22/23, first term 26 with its "2"
//                  27, last term 28, row labels 10/6, heads 35 "Multiply",
//                  36 "Add", feet 39 "First Term", 41 "Last Term", 43 "Middle Term";
//   right diagram: 14/15, 19/20, 21 (Rectangle3), 12/13, 16 with 17, 18,
//                  7/33, heads 37, 38, feet 40, 42, 44;
//   info bar StaticText48 over Rectangle4 (two lines) and Rectangle5 (one line);
//   Check pad RoundRectangle1 with its label StaticText8, check prompt
//   StaticText45, middle-term frame Rectangle1 behind the equation's middle term.
// Nothing is computed: every value is a stored text, and the page's progress
// is what its cells show ("   ?" until revealed).
#include "platform/window.h"
#include <QColor>
#include <QStringList>
#include <functional>
#include <utility>

namespace vx::lesson {

enum class Side { Left, Right };

// One diagram's texts: the left one is the window's A, B, C, D, E with the
// reveal flags N, N1; the right one A1 ... E1 with N2, N3. x, y, z are the
// first column (upper, lower) and the first-term product.
struct DiagramTexts {
    QString x, y, z;
    QString A, B, C, D, E;
    int upperFlag = 0, lowerFlag = 0;
    bool productsRevealed() const { return upperFlag == 1 && lowerFlag == 1; }
};

// What one option loads into one diagram: the pair, its cross products, the
// middle term, and the text of the last-term cell.
struct Pair {
    QString A, B, C, D, E, lastTerm;
};

struct CheckerSetup {
    QString middleTerm;       // the equation's middle term as the Correct sum cell shows it
    Side correctSide;         // the diagram whose sum cell the Correct verdict reads
    QString correctFirstLine; // first line of the Correct message
    QString retryNote;        // shown by Wrong
    QString continueButton;   // offered after a correct check
    QString firstSolutionLine;// once shown, the offer is not made again
    QStringList solution;     // hidden by every choice: solution lines, markers, hints, labels
    QColor activeLabels;      // heads and feet once a pair is chosen
    QColor restFill;          // the pad after the pointer leaves it
    QString instructionLine = QStringLiteral("StaticText4");
    // Hold 0n's message and whether it takes two lines.
    std::function<std::pair<QString, bool>()> holdOn = [] {
        return std::pair(QStringLiteral("Please click on a button above to select the factors."), false);
    };
};

class TrialFactorChecker {
public:
    TrialFactorChecker(Window* w, CheckerSetup setup, QString upperFirst = {}, QString lowerFirst = {});

    DiagramTexts left, right;
    DiagramTexts& diagram(Side s) { return s == Side::Left ? left : right; }

    // Row binders: a diagram row gets the hover handlers of its role (known by
    // its name), an option row the select prompt and its action, the pad row
    // its judgement and rest.
    ControlDef cell(ControlDef row);
    ControlDef option(ControlDef row, std::function<void()> choose);
    ControlDef pad(ControlDef row);

    // The info bar.
    void say(const QString& message, bool twoLines);
    void clearBar(bool oneLine, bool twoLines);

    // Loads a factor pair into both diagrams and puts the page back to its
    // unworked state. Deselects the other options of `group` (radio buttons on
    // other panels do not deselect one another).
    void choosePair(const QString& chosen, const QStringList& group, const Pair& l, const Pair& r,
                    const QString& instruction = {});
    // Lesson pages whose first column is chosen too: fills it, empties the
    // second column and hides the "   ?" cells (keeping their texts).
    void chooseFirstColumn(const QString& upper, const QString& lower, const QString& firstTerm,
                           const QString& instruction);

    // A pair of the current choice stands: the lower left factor shows text.
    bool pairChosen() const;
    // The Correct verdict's test, also the condition of the solution offer.
    bool correct() const;

    void judge();
    void rest();

private:
    struct Roles;
    static const Roles& roles(Side s);
    StaticText* st(const QString& name) const { return w_->ctl<StaticText>(name); }
    void resetCheck();
    void setLabelColours(const QColor& heads, const QColor& firstTermFeet);
    void loadDiagram(Side s, const Pair& p);

    void productEnter(Side s, bool upper);
    void sumEnter(Side s);
    void sumExit(Side s);
    void firstTermEnter(Side s);
    void lastTermEnter(Side s);
    void addEnter(Side s);
    void middleFootEnter(Side s);

    Window* w_;
    CheckerSetup setup_;
};

// The text of an unrevealed product or sum cell.
inline const QString kUnrevealed = QStringLiteral("   ?");

} // namespace vx::lesson
