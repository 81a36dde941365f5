// The lesson's factor step, root step and New Sum.
#include "guides/stepcheck.h"
#include "platform/numtext.h"
#include "tutorial/revision5.h"

using namespace vx;
namespace colour = guide::colour;

namespace {

const QColor kFinished(186, 255, 125); // one step from the window's own green
// Text colour of the prompt shown when only one of the two roots is filled.
const QColor kOneEmpty(150, 120, 150);
const QString kHint = QStringLiteral("Place mouse pointer over the '?' for more information.");

void focusAtEnd(EditField* f)
{
    // Puts the caret after the last character before focusing, so the pupil can go straight on
    // editing the end of the text.
    f->setSelStart(int(f->text().size()));
    f->setFocus();
}

// "2x -7" as "2x - 7": blanks out, then one blank either side of each sign.
QString spacedFactor(QString t)
{
    t.remove(QLatin1Char(' '));
    // For example "2x-7" becomes "2x - 7" before it is compared with the stored factors.
    return lesson5::respaced(t);
}

} // namespace

// ---- Factor step ----

void Revision5::PushButton3_Action()
{
    // The expected factors of the current sum, which may be typed in either order.
    const QString a1 = An1[N1], a2 = An2[N1];
    if (EditField5->text().isEmpty() && EditField6->text().isEmpty()) {
        guide::say(StaticText13, QStringLiteral("Please key in your answers."), colour::PromptBlue);
        EditField5->setFocus();
        // A press with both fields empty does not count as an attempt, and it restarts the count
        // toward correction.
        co1 = 0;
    } else if (StaticText15->visible()) {
        guide::showAll({StaticText21, EditField8, EditField9});
        EditField8->setFocus();
        StaticText13->setText(QStringLiteral("Please type in the values of x."));
        PushButton3->setVisible(false);
        PushButton4->setVisible(true);
    } else {
        // The spacing is normalised in the fields themselves, so the pupil sees the form that is
        // compared.
        for (EditField* f : {EditField5, EditField6}) f->setText(spacedFactor(f->text()));
        ++co1;
        const QString f1 = EditField5->text(), f2 = EditField6->text();
        // The factors may be typed in either order, as (x + 3)(2x - 1) or as (2x - 1)(x + 3).
        const bool match = (TextEq(f1, a1) && TextEq(f2, a2)) || (TextEq(f1, a2) && TextEq(f2, a1));
        // A press after the factors were accepted copies them into the "Either … = 0" line and
        // shows the hint marker.
        if (co2 == 1 && match) {
            StaticText14->setText(f1);
            StaticText22->setText(f2);
            guide::showAll({StaticText14, StaticText15, StaticText22, StaticText24, StaticText32});
            StaticText13->setText(QStringLiteral("Click the Continue button to proceed."));
        } else if (match) {
            for (EditField* f : {EditField5, EditField6}) {
                f->setTextColor(colour::Black);
                f->setBackColor(kFinished);
            }
            guide::say(StaticText13, QStringLiteral("Good! You've got them right! Click Continue."), colour::RightGreen);
            for (EditField* f : {EditField5, EditField6}) f->setReadOnly(true);
            clearFocus();
            // Marks the factors as accepted and pairs the expected roots with the fields' order.
            co2 = 1;
            setExpectedRoots();
        } else {
            // A field holding either factor is right; the other field expects the other factor.
            QString want5 = a1, want6 = a2;
            bool right5 = false, right6 = false;
            // Only when the first field is wrong is the second examined on its own. For example,
            // with a1 "x + 3" and a2 "2x - 1", typing "2x - 1" first makes it right and the other
            // field then expects "x + 3".
            if (TextEq(f1, a1) || TextEq(f1, a2)) {
                right5 = true;
                want6 = TextEq(f1, a1) ? a2 : a1;
            } else if (TextEq(f2, a2) || TextEq(f2, a1)) {
                right6 = true;
                want5 = TextEq(f2, a2) ? a1 : a2;
            }
            // co1 was already incremented, so the fourth checking press without a match is the
            // first to correct instead of asking again.
            const bool correcting = co1 > 3;
            if (correcting) {
                guide::say(StaticText13, QStringLiteral("Wrong. The corrections are in pink. Click Continue."),
                           colour::CorrectionPurple);
                clearFocus();
                for (EditField* f : {EditField5, EditField6}) f->setBackColor(kFinished);
            }
            // A right field is the anchor and is left as typed. A wrong field is marked against
            // the factor it should hold, and when correcting, markField may replace its text.
            const std::pair<EditField*, grid::MarkStep> marks[] = {
                {EditField5, {grid::X1, right5 ? grid::Role::Anchor : grid::Role::Wrong, want5}},
                {EditField6, {grid::X2, right6 ? grid::Role::Anchor : grid::Role::Wrong, want6}}};
            for (const auto& [f, step] : marks) {
                const grid::FieldMark m = grid::markField(step, f->text(), correcting);
                f->setTextColor(m.colour);
                if (m.text != f->text()) f->setText(m.text);
            }
            if (correcting) {
                for (EditField* f : {EditField5, EditField6}) f->setReadOnly(true);
                co2 = 1;
                setExpectedRoots();
            } else {
                guide::say(StaticText13,
                           !right5 && !right6 ? QStringLiteral("Sorry, try again. The wrong answers are in red.")
                                              : QStringLiteral("Sorry, try again. The wrong answer is in red."),
                           colour::WrongGrey);
            }
        }
    }
    // Puts the caret at the end of the first field marked red.
    for (EditField* f : {EditField5, EditField6})
        if (f->textColor() == colour::Red) {
            focusAtEnd(f);
            break;
        }
    // Enter no longer presses Continue until a factor field is edited again.
    PushButton3->setDefault(false);
}

void Revision5::setExpectedRoots()
{
    const QString f1 = EditField5->text(), f2 = EditField6->text();
    // Ansr1 and Ansr2 follow the field order, so each root answer pairs with the factor shown
    // beside it. If neither order matches, the values from before are kept.
    if (TextEq(f1, An1[N1]) && TextEq(f2, An2[N1])) {
        Ansr1 = sum.valx1;
        Ansr2 = sum.valx2;
    } else if (TextEq(f1, An2[N1]) && TextEq(f2, An1[N1])) {
        Ansr1 = sum.valx2;
        Ansr2 = sum.valx1;
    }
}

void Revision5::EditField5_GotFocus()
{
    // Once the factors are locked, tabbing into them jumps on to the first root field, or drops
    // focus before the root stage is shown.
    if (!EditField5->readOnly()) return;
    if (EditField8->visible()) EditField8->setFocus();
    else clearFocus();
}

void Revision5::EditField8_GotFocus()
{
    if (EditField8->readOnly()) clearFocus();
}

// ---- Hint marker ----

void Revision5::StaticText24_MouseEnter()
{
    // While hovering, the marker is blanked and the hint line explains the step using the pupil's
    // own factors.
    StaticText24->setText(QString());
    StaticText32->setText(QStringLiteral("Since (") + EditField5->text() + QStringLiteral(")(") + EditField6->text()
                          + QStringLiteral(") = 0, either factor must be equal to zero."));
}

void Revision5::StaticText24_MouseExit()
{
    StaticText24->setText(QStringLiteral("?"));
    StaticText32->setText(kHint);
}

// ---- Root step and New Sum ----

void Revision5::PushButton4_Action()
{
    // After the root step has ended, the button reads New Sum and starts the next sum.
    if (co4 == 1) newSum();
    else checkRoots();
    PushButton4->setDefault(false);
}

void Revision5::checkRoots()
{
    for (EditField* f : {EditField8, EditField9}) f->setTextColor(colour::Black);
    // Blanks are removed before the roots are read.
    x1a = QString(EditField8->text()).remove(QLatin1Char(' '));
    x2a = QString(EditField9->text()).remove(QLatin1Char(' '));
    // Neither empty case counts as an attempt.
    if (x1a.isEmpty() && x2a.isEmpty()) {
        EditField8->setFocus();
        guide::say(StaticText13, QStringLiteral("Please key in your answers."), colour::PromptBlue);
        return;
    }
    if (x1a.isEmpty() || x2a.isEmpty()) {
        (x2a.isEmpty() ? EditField9 : EditField8)->setFocus();
        guide::say(StaticText13, QStringLiteral("There are two answers. Please key in both of them."), kOneEmpty);
        return;
    }
    // Counts presses with both roots filled. The third such press without two right answers ends
    // the step with corrections.
    ++co3;
    // A text that is no number matches no root.
    const auto r1 = lesson5::readRoot(x1a), r2 = lesson5::readRoot(x2a);
    // The comparison is exact, so a typed root must read as exactly the stored value.
    const bool wrong1 = !r1 || *r1 != Ansr1, wrong2 = !r2 || *r2 != Ansr2;
    // Ends the root step: the answer label appears, OK becomes New Sum, and both fields are locked
    // in the finished green.
    auto end = [this](const QString& message, const QColor& c) {
        StaticText12->setVisible(true);
        guide::say(StaticText13, message, c);
        PushButton4->setCaption(QStringLiteral("New Sum"));
        co4 = 1;
        for (EditField* f : {EditField8, EditField9}) {
            f->setBackColor(kFinished);
            f->setReadOnly(true);
        }
        clearFocus();
    };
    if (!wrong1 && !wrong2) {
        end(QStringLiteral("Good. Both your answers are correct."), colour::RightGreen);
    } else if (co3 < 3) {
        if (wrong2) {
            EditField9->setTextColor(colour::Red);
            focusAtEnd(EditField9);
        }
        // EditField8 is handled last, so when both roots are wrong the caret ends up in the first
        // root.
        if (wrong1) {
            EditField8->setTextColor(colour::Red);
            focusAtEnd(EditField8);
        }
        guide::say(StaticText13,
                   wrong1 && wrong2 ? QStringLiteral("The wrong answers are in red. Try again.")
                                    : QStringLiteral("The wrong answer is in red. Try again."),
                   colour::CorrectionPurple);
    } else {
        // Only wrong fields are overwritten, each with its expected root written as text.
        const std::pair<EditField*, double> corrections[] = {{EditField9, Ansr2}, {EditField8, Ansr1}};
        for (const auto& [f, want] : corrections)
            if (f == EditField9 ? wrong2 : wrong1) {
                f->setTextColor(colour::CorrectionPink);
                f->setText(Str(want));
            }
        end(QStringLiteral("Wrong. The corrections are in pink."), colour::CorrectionPurple);
    }
}

void Revision5::newSum()
{
    // The caption is restored so the next sum's root step starts with OK.
    PushButton4->setCaption(QStringLiteral("OK"));
    PushButton4->setVisible(false);
    for (EditField* f : {EditField1, EditField2, EditField3, EditField4, EditField5, EditField6, EditField8, EditField9})
        f->setText(QString());
    for (StaticText* t : {StaticText13, StaticText25, StaticText28, StaticText29, StaticText30, StaticText31})
        t->setText(QString());
    for (Control* c : std::initializer_list<Control*>{
             EditField5, EditField6, EditField8, EditField9, StaticText26, StaticText8, StaticText9, StaticText10,
             StaticText11, StaticText12, StaticText14, StaticText15, StaticText17, StaticText18, StaticText19,
             StaticText21, StaticText22, StaticText24, StaticText32})
        c->setVisible(false);
    // Every field is unlocked, including the factor and root fields locked by the earlier steps.
    for (EditField* f : {EditField1, EditField2, EditField3, EditField4, EditField5, EditField8, EditField9, EditField6})
        f->setReadOnly(false);
    for (EditField* f : {EditField5, EditField6}) f->setTextColor(colour::Black);
    EditField1->setFocus();
    // Clears the grid's acceptance flag and all step counters, so each new sum starts from the
    // first attempt.
    grid.cx1 = 0;
    co2 = co3 = co1 = co4 = 0;
    // Start draws the next sum. At the limit it only shows its message, over the cleared screen.
    PushButton1->Push();
    // The emptied fields made every step button the default; none stays so.
    for (PushButton* b : {PushButton2, PushButton3}) b->setDefault(false);
}
