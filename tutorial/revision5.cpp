/*
 * Builds the lesson's window and runs its first two stages. Opening presses Start, which draws a
 * sum, records it under its number and hands its pieces to the shared grid checker through
 * configureGrid. Continue then runs the grid check through a view rebuilt from the named controls.
 * The checker's callbacks reveal the equation line and the factor fields, and switch to the factor
 * step's Continue button. Key presses in every field pass through keyDown, and edits are
 * normalised by settle. The grey live labels show their help text in StaticText20 while the mouse
 * is over them.
 */
#include "tutorial/revision5.h"
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "guides/stepcheck.h"
#include "platform/services.h"
#include "tutorial/lesson.h"

using namespace vx;
using namespace vx::lesson;
using grid::Field;

namespace {

const QString H = QStringLiteral("Helvetica");
// Character 13, a carriage return, splits each two-part live help text onto two lines of the
// multiline help label.
const QChar CR(13);
// Shared by the grid configuration and the live-label hover highlight, so both use the same
// orange.
const QColor kOrange(255, 105, 23);

// Every text control built by the helpers below goes through here and gets the Helvetica font at
// the given size.
ControlDef label(const char* name, int l, int t, int w, int h, const QString& s, double size)
{
    return text(QString::fromLatin1(name), l, t, w, h, s).withFont(H, size);
}
// The sum's texts, the derived labels, the sub-heading and the grid note.
ControlDef blue(const char* name, int l, int t, int w, int h, double size, const QString& s = {})
{
    // The text defaults to empty for labels whose content is set per sum through their member
    // pointer.
    return label(name, l, t, w, h, s, size).bold().colour(24, 34, 205);
}
ControlDef black(const char* name, int l, int t, int w, int h, const QString& s, double size = 18)
{
    // Bold and hidden: the bracket, "= 0" and answer texts of the later stages stay invisible
    // until a stage reveals them.
    return label(name, l, t, w, h, s, size).bold().hidden();
}
ControlDef raised2(const char* name, int l, int t, int w, int h)
{
    // A small raised "2" that sits after an x to show x².
    return raised(QString::fromLatin1(name), l, t, QStringLiteral("2"), w, h).textSize(14).bold().colour(24, 34, 205);
}
ControlDef entry(const char* name, int l, int t, int w, int h, int most)
{
    // limit caps how many characters the pupil can type in the field.
    return field(QString::fromLatin1(name), l, t, w, h).withFont(H, 18).bold().limit(most);
}
ControlDef step(const char* name, int t, const char* caption)
{
    // All step buttons share one slot at left 589 and start hidden, so only the button for the
    // current stage is shown.
    return button(QString::fromLatin1(name), 589, t, 70, 20, QString::fromLatin1(caption)).textSize(10).hidden();
}

} // namespace

void Revision5::createWindow()
{
    // Container names used by inside() to place controls within the grid rectangles.
    const QString R1 = QStringLiteral("Rectangle1"), R2 = QStringLiteral("Rectangle2"), R3 = QStringLiteral("Rectangle3"),
                  R4 = QStringLiteral("Rectangle4");
    auto cell = [](const char* name, int l, int t, int w, int h, int r, int g, int b) {
        // A filled cell with a one-pixel black border.
        return rectangle(QString::fromLatin1(name), l, t, w, h).fill(r, g, b).border(0, 0, 0, 1);
    };
    auto derived = [](const char* name, int l, int t, int w, int h, StaticText*& member) {
        // These 18-point blue labels start empty; newSum clears them again for each sum.
        return blue(name, l, t, w, h, 18).into(member);
    };
    auto live = [this](const char* name, int l, int t, int w, int h, const char* caption, StaticText*& member) {
        // The handlers capture the member field by reference, so they read the pointer when the
        // mouse moves, after into() has stored it.
        return label(name, l, t, w, h, QString::fromLatin1(caption), 12).colour(136, 136, 136).into(member)
            .onMouseEnter([this, &member] { hover(member, true); })
            .onMouseExit([this, &member] { hover(member, false); });
    };
    auto gridEntry = [this, R1](const char* name, int l, int t, int w, int most, EditField*& member, Field f,
                                const QString* keys) {
        // Grid fields sit in Rectangle1. keys must outlive the handler, which is why only
        // addresses of the function-static strings are passed. Each text change reaches
        // gridChanged tagged with the field's grid position.
        return entry(name, l, t, w, 22, most).inside(R1).into(member)
            .onKeyDown([this, &member, keys](const QString& k) { return keyDown(member, k, *keys); })
            .onTextChange([this, &member, f] { gridChanged(member, f); });
    };
    auto factor = [this](const char* name, int l, EditField*& member) {
        // Factor fields hold at most 7 characters and stay hidden until the grid checker's entry
        // callback shows them.
        return entry(name, l, 347, 70, 18, 7).centred().borderless().hidden().into(member)
            .onKeyDown([this, &member](const QString& k) { return keyDown(member, k, lesson5::kFactorKeys); })
            .onTextChange([this, &member] {
                settle(member, guide1::settleFactor);
                // After an edit, pressing Enter triggers the factor step's Continue.
                PushButton3->setDefault(true);
            });
    };
    auto root = [this](const char* name, int l, EditField*& member) {
        // Root fields hold at most 6 characters. Any edit makes OK the default button.
        return entry(name, l, 401, 60, 18, 6).borderless().hidden().into(member)
            .onKeyDown([this, &member](const QString& k) { return keyDown(member, k, lesson5::kRootKeys); })
            .onTextChange([this] { PushButton4->setDefault(true); });
    };
    // Static, so the pointers handed to gridEntry stay valid for as long as the handlers can run.
    static const QString xKeys = lesson5::kXTermKeys, cKeys = lesson5::kConstantKeys;

    // Each container (the four rectangles, StaticText15 and StaticText21) is listed before the
    // controls placed inside it by name.
    build(lessonFrame(), {
        cell("Rectangle4", 203, 247, 187, 48, 206, 255, 183),
        derived("StaticText25", 204, 254, 47, 24, StaticText25).rightAligned().inside(R4),
        raised2("StaticText26", 251, 251, 19, 13).hidden().inside(R4).into(StaticText26),
        derived("StaticText28", 300, 254, 77, 24, StaticText28).rightAligned().inside(R4),
        live("StaticText41", 307, 277, 78, 13, "Last Term", StaticText41).rightAligned().inside(R4),
        cell("Rectangle3", 390, 247, 82, 48, 197, 255, 99),
        derived("StaticText31", 399, 254, 67, 21, StaticText31).inside(R3),
        cell("Rectangle2", 390, 142, 82, 106, 207, 255, 140),
        derived("StaticText29", 399, 172, 67, 23, StaticText29).inside(R2),
        derived("StaticText30", 399, 223, 67, 23, StaticText30).inside(R2),
        live("StaticText36", 398, 148, 45, 19, "Add", StaticText36).inside(R2),
        cell("Rectangle1", 203, 142, 187, 106, 185, 255, 142),
        live("StaticText35", 282, 146, 84, 18, "Multiply", StaticText35).inside(R1),
        gridEntry("EditField1", 224, 169, 33, 2, EditField1, grid::X1, &xKeys).onGotFocus([this] { EditField1_GotFocus(); }),
        gridEntry("EditField2", 224, 220, 33, 2, EditField2, grid::X2, &xKeys),
        gridEntry("EditField3", 329, 168, 48, 3, EditField3, grid::C1, &cKeys),
        gridEntry("EditField4", 330, 220, 48, 3, EditField4, grid::C2, &cKeys),
        label("StaticText13", 41, 438, 600, 32, QString(), 16).bold().centred().multiline().colour(206, 22, 2)
            .into(StaticText13),
        closeButton(this),
        nextButton(this, QString()).onAction([this] { NextButton_Action(); }),
        backButton(this, QStringLiteral("Revision4")),
        blue("StaticText2", 168, 38, 338, 20, 14, QStringLiteral("Guiding You to Solve by Factorisation")).centred(),
        label("StaticText3", 36, 64, 557, 19,
              QStringLiteral(" To factorise, enter the values in the spaces provided below:"), 16).bold().colour(50, 50, 61),
        line(QStringLiteral("Line5"), 262, 183, 322, 227).pen(2),
        line(QStringLiteral("Line6"), 262, 227, 322, 183).pen(2),
        line(QStringLiteral("Line7"), 205, 248, 470, 248).pen(2),
        line(QStringLiteral("Line8"), 390, 147, 390, 285).pen(2),
        live("StaticText39", 208, 278, 84, 18, "First Term", StaticText39),
        live("StaticText43", 397, 277, 83, 17, "Middle Term", StaticText43),
        blue("StaticText4", 90, 117, 45, 19, 16).rightAligned().into(StaticText4),
        blue("StaticText5", 222, 118, 25, 19, 18).rightAligned().into(StaticText5),
        step("PushButton1", 272, "Start").into(PushButton1).onAction([this] { PushButton1_Action(); }),
        step("PushButton2", 341, "Continue").into(PushButton2).onAction([this] { PushButton2_Action(); }),
        blue("StaticText6", 256, 118, 200, 24, 18).into(StaticText6),
        raised2("StaticText7", 247, 117, 16, 15),
        blue("StaticText8", 215, 320, 25, 19, 18).rightAligned().hidden().into(StaticText8),
        blue("StaticText9", 246, 320, 200, 19, 18).hidden().into(StaticText9),
        raised2("StaticText10", 240, 318, 16, 15).hidden().into(StaticText10),
        black("StaticText11", 334, 347, 43, 19, QStringLiteral("= 0")).into(StaticText11),
        factor("EditField5", 171, EditField5).onGotFocus([this] { EditField5_GotFocus(); }),
        black("StaticText12", 492, 402, 74, 20, QStringLiteral("(Answer)"), 16).into(StaticText12),
        step("PushButton3", 370, "Continue").into(PushButton3).onAction([this] { PushButton3_Action(); }),
        blue("StaticText16", 155, 117, 77, 20, 18, QStringLiteral("Solve:")),
        black("StaticText17", 157, 346, 13, 20, QStringLiteral("(")).rightAligned().into(StaticText17),
        black("StaticText18", 234, 346, 18, 20, QStringLiteral(")(")).rightAligned().into(StaticText18),
        factor("EditField6", 252, EditField6),
        black("StaticText19", 310, 346, 18, 20, QStringLiteral(")")).rightAligned().into(StaticText19),
        label("StaticText27", 40, 89, 622, 23,
              QStringLiteral("(Press tab key to move the cursor to the next field. Click Continue when done.)"), 14)
            .multiline().colour(119, 119, 119),
        label("StaticText1", 246, 8, 188, 20, QStringLiteral("Quadratic Equations"), 16).bold().centred().colour(50, 50, 61),
        black("StaticText15", 93, 375, 386, 19,
              QStringLiteral("Either") + QString(17, QLatin1Char(' ')) + QStringLiteral("= 0") + QString(10, QLatin1Char(' '))
                  + QStringLiteral("or") + QString(16, QLatin1Char(' ')) + QStringLiteral("= 0"))
            .into(StaticText15),
        black("StaticText14", 155, 375, 70, 19, QStringLiteral("x")).rightAligned().inside(QStringLiteral("StaticText15"))
            .into(StaticText14),
        black("StaticText22", 327, 375, 70, 19, QStringLiteral("x")).rightAligned().inside(QStringLiteral("StaticText15"))
            .into(StaticText22),
        black("StaticText21", 214, 401, 239, 19,
              QStringLiteral("x =") + QString(13, QLatin1Char(' ')) + QStringLiteral("or") + QString(13, QLatin1Char(' '))
                  + QStringLiteral("x =  "))
            .into(StaticText21),
        root("EditField8", 244, EditField8).inside(QStringLiteral("StaticText21"))
            .onGotFocus([this] { EditField8_GotFocus(); }),
        root("EditField9", 418, EditField9),
        step("PushButton4", 397, "OK").into(PushButton4).onAction([this] { PushButton4_Action(); }),
        blue("StaticText23", 93, 170, 112, 41, 12, QStringLiteral("Factorise the left hand side of the equation."))
            .multiline(),
        blue("StaticText24", 491, 376, 16, 15, 14, QStringLiteral(" ?")).hidden().into(StaticText24)
            .onMouseEnter([this] { StaticText24_MouseEnter(); })
            .onMouseExit([this] { StaticText24_MouseExit(); }),
        label("StaticText32", 6, 489, 407, 21, QStringLiteral("Place mouse pointer over the '?' for more information."), 12)
            .centred().colour(206, 22, 2).hidden().into(StaticText32),
        label("StaticText20", 73, 304, 520, 34, QString(), 14).bold().centred().multiline().colour(218, 69, 107)
            .into(StaticText20),
    });
    onOpen = [this] { Event_Open(); };
}

// Pressing Start at once shows the first sum without a click.
void Revision5::Event_Open() { PushButton1->Push(); }

void Revision5::NextButton_Action()
{
    leaveFor(this, QString());
    const Window1* w = Window1::existing();
    // If Window1 does not exist, the pupil goes on to Revision6. HelpWindow1 is chosen only when
    // Window1's PopupMenu1 is at index 1.
    const bool byFactorsOnly = w && w->PopupMenu1->listIndex() == 1;
    showWindowNamed(byFactorsOnly ? QStringLiteral("HelpWindow1") : QStringLiteral("Revision6"));
}

// ---- Start ----

void Revision5::PushButton1_Action()
{
    // Clears the finished-green backgrounds left on the factor and root fields by the previous
    // sum.
    for (EditField* f : {EditField5, EditField6, EditField8, EditField9}) f->setBackColor(QColor(255, 255, 255));
    // Once kMostSums sums have been made, Start only shows this message. N1 no longer grows, so
    // the arrays are never indexed past their end.
    if (N1 == lesson5::kMostSums) {
        StaticText13->setText(QStringLiteral("Enough practice. Move on..."));
        return;
    }
    // Sums are numbered from 1, so slot 0 of Q1, An1 and An2 is never used.
    ++N1;
    // The left sides already used in this opening: for N1 = 3 this holds Q1[1] and Q1[2]. They are
    // passed to lesson5::newSum along with the random source.
    const QStringList earlier(Q1.begin() + 1, Q1.begin() + N1);
    sum = lesson5::newSum([] { return services().rnd(); }, earlier);
    Flag1 = 0;
    // Recorded under the sum's number so the factor step can compare against An1[N1] and An2[N1].
    Q1[N1] = sum.Q1;
    An1[N1] = sum.An1;
    An2[N1] = sum.An2;
    // Numbering such as "3." before the question.
    StaticText4->setText(QString::number(N1) + QLatin1Char('.'));
    // The same texts fill both the question line and the equation line shown after the grid is
    // accepted.
    StaticText5->setText(sum.A1bs);
    StaticText8->setText(sum.A1bs);
    StaticText6->setText(sum.rest);
    StaticText9->setText(sum.rest);
    // The grid must be configured for the new sum before Continue can run the grid check.
    configureGrid();
    PushButton1->setVisible(false);
    PushButton2->setVisible(true);
    StaticText13->setText(QStringLiteral("Please type in your answers."));
}

// ---- Grid ----

void Revision5::configureGrid()
{
    grid::GridConfig& c = grid.config;
    c.threshold = 5;
    c.letter = QStringLiteral("x");
    // The question and its expected factor pieces: x coefficients (px, qx), constants (pc, qc) and
    // the last term.
    c.leftSide = Q1[N1];
    c.px = sum.A1as;
    c.pc = sum.dxs;
    c.qx = sum.A1bs;
    c.qc = sum.exs;
    c.lastTerm = sum.C1s;
    c.orange = kOrange;
    c.derivedRed = QColor(225, 0, 0);
    c.firstTermRule = grid::FirstTermRule::ByFieldMarks;
    c.collapseZeroX = false;
    c.lastTermZeroFromCross = true;
    // When a is 1, both x terms are equal, so the checker is told to mark them that way.
    c.equalXTermsMarking = sum.A1 == 1;
    c.rightText = QStringLiteral("Yes! All your answers are correct. Click Continue.");
    // Runs when the grid is accepted. It reveals the equation line beneath the grid: the sum's
    // texts, the raised 2, the brackets and "= 0".
    c.onAccepted = [this] {
        for (Control* t : std::initializer_list<Control*>{StaticText8, StaticText9, StaticText10, StaticText17,
                                                          StaticText18, StaticText19, StaticText11})
            t->setVisible(true);
    };
    // Moves the pupil to the factor stage by showing the two factor fields and swapping the grid's
    // Continue for the factor step's Continue.
    c.entry = [this] {
        EditField5->setVisible(true);
        EditField6->setVisible(true);
        StaticText13->setText(QStringLiteral("Please type in the two factors."));
        PushButton2->setVisible(false);
        PushButton3->setVisible(true);
        EditField5->setFocus();
    };
}

void Revision5::PushButton2_Action()
{
    // The view is rebuilt from the named controls on each press, so it always reflects the
    // window's current controls.
    grid::ControlGridView view(grid::namedGridControls(this));
    grid.press(view);
}

bool Revision5::keyDown(EditField* f, const QString& key, const QString& admitted)
{
    // Read-only fields keep their colour; only editable ones turn to the typing grey.
    if (!f->readOnly() && lesson5::greys(key)) f->setTextColor(guide::colour::TypingGrey);
    // The return value tells the platform whether to drop the key, as decided by lesson5::swallows
    // against the field's admitted key set.
    return lesson5::swallows(key, admitted);
}

// A field's own rewrite runs its change handler again, which then finds nothing to do.
void Revision5::settle(EditField* f, guide1::Edit (*rule)(guide1::Edit))
{
    // The rule sees both the text and the caret, so it can move the caret along with the text it
    // rewrites.
    const guide1::Edit before{f->text(), f->selStart()};
    const guide1::Edit after = rule(before);
    if (after.text != before.text) {
        f->setText(after.text);
        f->setSelStart(after.caret);
    }
}

void Revision5::gridChanged(EditField* f, Field which)
{
    // X-term fields (X1, X2) and constant fields (C1, C2) have different normalising rules. The
    // grid view is told of the change after the text has settled.
    settle(f, which == grid::X1 || which == grid::X2 ? lesson5::settleXTerm : lesson5::settleConstant);
    grid::ControlGridView(grid::namedGridControls(this)).fieldChanged(which);
}

void Revision5::EditField1_GotFocus()
{
    // Once the grid is locked, tabbing into its first field jumps on to the factor fields, or
    // drops focus if they are still hidden.
    if (!EditField1->readOnly()) return;
    if (EditField5->visible()) EditField5->setFocus();
    else clearFocus();
}

// ---- Live labels ----

QString Revision5::liveHelp(const StaticText* l) const
{
    // Shared first half of the First Term help.
    const QString terms = QStringLiteral("The product of the two terms above the line must be equal to") + CR;
    if (l == StaticText35) return QStringLiteral("Multiply vertically down each column and diagonally along the lines.");
    if (l == StaticText36) return QStringLiteral("Add the two terms vertically down to get the Middle Term.");
    // For a = 1 the coefficient is left out, giving "x^2"; for a = 5 it gives "5x^2".
    if (l == StaticText39)
        return terms + QStringLiteral("the First Term of the question which is ")
               + (sum.A1 == 1 ? QString() : QString::number(sum.A1)) + QStringLiteral("x^2.");
    if (l == StaticText41)
        return QStringLiteral("The product of the two numbers above the line must be equal to") + CR
               + QStringLiteral("the Last Term on the left of the equation, that is ") + sum.C1s + QLatin1Char('.');
    // Any other label, which here is only the Middle Term caption, gets the Middle Term help.
    return QStringLiteral("The sum of the two terms above the line must be equal to") + CR
           + QStringLiteral("the Middle Term on the left of the equation, that is ") + sum.B1s + QStringLiteral("x.");
}

void Revision5::hover(StaticText* l, bool entering)
{
    // The help text is built only through the callback, so it always reflects the sum currently on
    // screen.
    grid::hoverLive(l, StaticText20, kOrange, entering, [this, l] { return liveHelp(l); });
}
