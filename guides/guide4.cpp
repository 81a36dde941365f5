/*
 * Builds and runs the difference-of-two-squares guide for a sum ax² + c = 0 whose −c ÷ a is not
 * negative. It offers two methods. Method 1 isolates the squared term, divides and takes the
 * square root. Method 2 writes the left side as ( a )² − ( b )², factors it and reads off both
 * roots. createWindow lays out the header formula, both methods' hidden rows and the message
 * lines. Event_Open works out the expected quotient and roots from Module1's sum N, then picks
 * which methods show and where the caret starts; the two buttons leave for Guide2 or exit.
 */
#include "guides/guide4.h"
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "engine/sumrules.h"
#include "guides/guidelayout.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"
#include <cmath>

namespace {

// Forwards to guide::label; 18 is the point size unless the caller passes one.
vx::ControlDef label(const QString& name, int l, int t, int w, int h, const QString& s, double size = 18)
{
    return guide::label(name, l, t, w, h, s, size);
}

// Applies the header blue, the same shade Guide3 uses for its headings.
vx::ControlDef blue(vx::ControlDef d) { return d.colour(24, 34, 205); }

} // namespace

void Guide4::createWindow()
{
    using namespace vx;
    WindowDef def = guide::windowDef();
    // Method 1's fields, then Method 2's: factors, square terms, rearrange, roots.
    def.focusOrder = QStringList{QStringLiteral("EditField3"), QStringLiteral("EditField4"), QStringLiteral("EditField5"),
                                 QStringLiteral("EditField6"), QStringLiteral("EditField1"), QStringLiteral("EditField10"),
                                 QStringLiteral("EditField12"), QStringLiteral("EditField13"), QStringLiteral("EditField9"),
                                 QStringLiteral("EditField2"), QStringLiteral("EditField7")};

    // Every entry field is hidden until its row shows, and filtered by its rule.
    const auto entryField = [this](const char* name, EditField*& member, int l, int t, int w, int limit) {
        // The handlers capture member by reference, so each call reads the member's current
        // pointer, not its value while these definitions are being made.
        return guide::entry(QString::fromLatin1(name), l, t, w, 24, limit).hidden().into(member)
            .onKeyDown([this, &member](const QString& k) { return field_KeyDown(member, k); })
            .onTextChange([this, &member] { field_TextChange(member); });
    };
    // The square-terms and factor fields hint on the Warning line when entered empty.
    const auto hintField = [&](const char* name, EditField*& member, int l, int t, int w, int limit) {
        // Width and limit come from the caller: 3 characters for the square terms, 10 for the
        // factors.
        return entryField(name, member, l, t, w, limit).centred().onGotFocus([this, &member] { hintField_GotFocus(member); });
    };
    // Both root fields sit on the root row (top 403), are 80 wide and take up to 10 characters;
    // rootField_GotFocus is told which one took focus.
    const auto rootField = [&](const char* name, EditField*& member, int l) {
        return entryField(name, member, l, 403, 80, 10).onGotFocus([this, &member] { rootField_GotFocus(member); });
    };
    // Both methods open with the same right-aligned blue "Solve" label at different positions;
    // binding it to a member lets Event_Open hide it.
    const auto solveLine = [&](const char* name, StaticText*& member, int l, int t) {
        return blue(label(QString::fromLatin1(name), l, t, 94, 19, QStringLiteral("Solve"), 16).rightAligned()).into(member);
    };

    // Method 1's rows sit above Separator1 at 233, Method 2's below it. StaticText40's opening
    // text is the coefficient and letter, dropping a coefficient of 1: A = 5 with letter x gives
    // "5x", and A = 1 gives "x".
    build(def, {
        // Header band: a² − b² = (a + b)(a − b).
        rectangle(QStringLiteral("Rectangle1"), -3, -3, 686, 88).fill(211, 255, 169).border(0, 0, 0, 1),
        blue(label(QStringLiteral("StaticText1"), 195, 8, 287, 20, QStringLiteral("Quadratic Equation Guide")).centred()),
        label(QStringLiteral("StaticText10"), 20, 32, 635, 23,
              QStringLiteral("Some equations can be solved by taking square roots or by using this formula:"), 16)
            .bold(false).into(StaticText10),
        blue(label(QStringLiteral("StaticText4"), 56, 56, 295, 20, QStringLiteral("Difference of Two Squares"), 16)).into(StaticText4),
        blue(label(QStringLiteral("StaticText30"), 287, 54, 303, 20, QStringLiteral("a   - b   = (a + b)(a - b)"))).into(StaticText30),
        blue(guide::raisedTwo(QStringLiteral("StaticText38"), 298, 51, 12, 15)).into(StaticText38),
        blue(guide::raisedTwo(QStringLiteral("StaticText37"), 335, 51, 12, 15)).into(StaticText37),

        // Frame.
        separator(QStringLiteral("Separator1"), 0, 233, 680, 1),
        button(QStringLiteral("PushButton5"), 550, 243, 109, 20, QStringLiteral("Do By Formula")).into(PushButton5)
            .onOpen([this] { PushButton5_Open(); }).onAction([this] { PushButton5_Action(); }),
        label(QStringLiteral("StaticText13"), 56, 441, 568, 24, QString(), 16).centred().colour(24, 117, 52).into(StaticText13),
        label(QStringLiteral("Warning"), 96, 469, 485, 33, QString(), 12).bold(false).centred().colour(255, 0, 0).into(Warning),
        button(QStringLiteral("CButton"), 585, 476, 79, 20, QStringLiteral("Exit Guide")).into(CButton)
            .onAction([this] { CButton_Action(); }),

        // Method 1: Solve line and label.
        solveLine("StaticText43", StaticText43, 59, 100),
        canvas(QStringLiteral("Canvas2"), 175, 96, 250, 23).into(Canvas2).onPaint([this](Graphics& g) { Canvas2_Paint(g); }),
        blue(label(QStringLiteral("StaticText9"), 20, 128, 94, 19, QStringLiteral("Method 1:"), 16)).into(StaticText9),
        // Constant row: ax² = [ ].
        label(QStringLiteral("StaticText40"), 146, 130, 91, 23, QStringLiteral("5x")).rightAligned().hidden().into(StaticText40)
            .onOpen([this] { StaticText40->setText((Module1.A[Module1.N] == 1 ? QString() : vx::Str(Module1.A[Module1.N]))
                                                   + Module1.V[Module1.N]); }),
        guide::raisedTwo(QStringLiteral("StaticText24"), 237, 128, 19, 13).hidden().into(StaticText24),
        label(QStringLiteral("StaticText16"), 247, 130, 28, 19, QStringLiteral(" =")).hidden().into(StaticText16),
        entryField("EditField3", EditField3, 272, 130, 80, 10).onGotFocus([this] { EditField3_GotFocus(); })
            .onLostFocus([this] { doneReminder(); }),
        guide::step(QStringLiteral("PushButton1"), 581, 127, QStringLiteral("Continue")).into(PushButton1)
            .onAction([this] { PushButton1_Action(); }),
        // Divisor row: x² = c ÷ [ ].
        label(QStringLiteral("StaticText19"), 145, 155, 91, 23, QStringLiteral("x")).rightAligned().hidden().into(StaticText19)
            .onOpen([this] { letterLabel_Open(StaticText19, QString()); }),
        guide::raisedTwo(QStringLiteral("StaticText26"), 236, 153, 19, 13).hidden().into(StaticText26),
        label(QStringLiteral("StaticText27"), 247, 155, 28, 19, QStringLiteral(" =")).hidden().into(StaticText27),
        label(QStringLiteral("StaticText45"), 274, 155, 150, 23, QStringLiteral("        ÷")).hidden().into(StaticText45),
        entryField("EditField5", EditField5, 362, 155, 80, 10).onGotFocus([this] { EditField5_GotFocus(); }),
        guide::step(QStringLiteral("PushButton2"), 580, 157, QStringLiteral("Continue")).into(PushButton2)
            .onAction([this] { PushButton2_Action(); }),
        // Square-root line: x = ±√ De.
        label(QStringLiteral("StaticText28"), 154, 181, 91, 23, QStringLiteral("x")).rightAligned().hidden().into(StaticText28)
            .onOpen([this] { letterLabel_Open(StaticText28, QStringLiteral(" ")); }),
        label(QStringLiteral("StaticText34"), 247, 181, 28, 19, QStringLiteral(" =")).hidden().into(StaticText34),
        text(QStringLiteral("StaticText32"), 272, 161, 28, 39, QString(QChar(13)) + QStringLiteral("±√"))
            .withFont(QStringLiteral("Symbol"), 20).multiline().hidden().into(StaticText32),
        label(QStringLiteral("StaticText31"), 293, 181, 220, 20, QStringLiteral("(                 )")).hidden().into(StaticText31),
        line(QStringLiteral("Line1"), 293, 181, 393, 181).pen(2).hidden().into(Line1),
        // Answer row: x = [ ] or [ ].
        label(QStringLiteral("StaticText33"), 154, 204, 91, 20, QStringLiteral("x")).rightAligned().hidden().into(StaticText33)
            .onOpen([this] { letterLabel_Open(StaticText33, QStringLiteral(" ")); }),
        label(QStringLiteral("StaticText29"), 247, 204, 28, 19, QStringLiteral(" =")).hidden().into(StaticText29),
        entryField("EditField4", EditField4, 272, 204, 80, 10),
        label(QStringLiteral("StaticText35"), 353, 204, 37, 23, QStringLiteral("or")).centred().hidden().into(StaticText35),
        entryField("EditField6", EditField6, 392, 204, 80, 10),
        label(QStringLiteral("StaticText36"), 489, 206, 80, 18, QStringLiteral("(Answer)"), 16).bold(false).hidden().into(StaticText36),
        guide::step(QStringLiteral("PushButton6"), 581, 199, QStringLiteral("OK")).into(PushButton6)
            .onAction([this] { PushButton6_Action(); }),

        // Method 2: Solve line and label.
        solveLine("StaticText47", StaticText47, 59, 252),
        canvas(QStringLiteral("Canvas3"), 175, 248, 250, 23).into(Canvas3).onPaint([this](Graphics& g) { Canvas3_Paint(g); }),
        blue(label(QStringLiteral("StaticText3"), 20, 277, 94, 19, QStringLiteral("Method 2:"), 16)).into(StaticText3),
        // Rearrange row.
        entryField("EditField9", EditField9, 189, 274, 155, 16).rightAligned()
            .onGotFocus([this] { EditField9_GotFocus(); }).onLostFocus([this] { doneReminder(); }),
        label(QStringLiteral("StaticText39"), 355, 276, 37, 16, QStringLiteral("= 0")).hidden().into(StaticText39),
        canvas(QStringLiteral("Canvas1"), 430, 276, 123, 19).into(Canvas1).onPaint([this](Graphics& g) { Canvas1_Paint(g); }),
        canvas(QStringLiteral("Canvas4"), 199, 299, 250, 22).into(Canvas4),
        guide::step(QStringLiteral("PushButton7"), 585, 299, QStringLiteral("Continue")).into(PushButton7)
            .onAction([this] { PushButton7_Action(); }),
        // Square-terms row: ( [ ] )² − ( [ ] )² = 0.
        label(QStringLiteral("StaticText18"), 249, 326, 210, 20, QStringLiteral("(          )       (          )"))
            .hidden().into(StaticText18),
        hintField("EditField12", EditField12, 255, 327, 50, 3),
        guide::raisedTwo(QStringLiteral("StaticText21"), 312, 323, 12, 16).hidden().into(StaticText21),
        label(QStringLiteral("StaticText41"), 330, 326, 16, 20, QStringLiteral("-"), 20).hidden().into(StaticText41),
        hintField("EditField13", EditField13, 352, 327, 50, 3),
        guide::raisedTwo(QStringLiteral("StaticText22"), 409, 323, 12, 16).hidden().into(StaticText22),
        label(QStringLiteral("StaticText17"), 424, 328, 36, 20, QStringLiteral("= 0")).hidden().into(StaticText17),
        guide::step(QStringLiteral("PushButton3"), 585, 325, QStringLiteral("Continue")).into(PushButton3)
            .onAction([this] { PushButton3_Action(); }),
        // Factor row: ( [ ] )( [ ] ) = 0.
        label(QStringLiteral("StaticText23"), 183, 355, 125, 20, QStringLiteral("(                     )")).hidden().into(StaticText23),
        hintField("EditField1", EditField1, 188, 355, 105, 10),
        label(QStringLiteral("StaticText46"), 301, 355, 130, 20, QStringLiteral("(                     )")).hidden().into(StaticText46),
        hintField("EditField10", EditField10, 308, 355, 105, 10),
        label(QStringLiteral("StaticText25"), 425, 357, 47, 18, QStringLiteral("= 0")).hidden().into(StaticText25),
        guide::step(QStringLiteral("PushButton4"), 585, 353, QStringLiteral("Continue")).into(PushButton4)
            .onAction([this] { PushButton4_Action(); }),
        // Either-or line and root row.
        label(QStringLiteral("StaticText7"), 82, 380, 105, 20, QStringLiteral("(          )")).rightAligned().hidden().into(StaticText7),
        label(QStringLiteral("StaticText8"), 194, 380, 46, 18, QStringLiteral("= 0")).hidden().into(StaticText8),
        label(QStringLiteral("StaticText14"), 288, 380, 46, 18, QStringLiteral("or")).hidden().into(StaticText14),
        label(QStringLiteral("StaticText15"), 313, 380, 105, 20, QStringLiteral("(            )")).rightAligned().hidden().into(StaticText15),
        label(QStringLiteral("StaticText2"), 425, 380, 46, 18, QStringLiteral("= 0")).hidden().into(StaticText2),
        label(QStringLiteral("StaticText12"), 20, 402, 81, 20, QStringLiteral("Either")).rightAligned().hidden().into(StaticText12),
        label(QStringLiteral("StaticText11"), 156, 403, 48, 19, QStringLiteral("x =")).rightAligned().hidden().into(StaticText11)
            .onOpen([this] { letterLabel_Open(StaticText11, QStringLiteral(" =")); }),
        rootField("EditField2", EditField2, 210),
        label(QStringLiteral("StaticText5"), 295, 403, 33, 19, QStringLiteral("or")).hidden().into(StaticText5),
        rootField("EditField7", EditField7, 320).centred(),
        label(QStringLiteral("StaticText20"), 430, 405, 80, 18, QStringLiteral("(Answer)"), 16).bold(false).hidden().into(StaticText20),
        guide::step(QStringLiteral("PushButton8"), 585, 403, QStringLiteral("OK")).into(PushButton8)
            .onAction([this] { PushButton8_Action(); }),
    });
    // Event_Open runs when the window opens, after every control above exists.
    onOpen = [this] { Event_Open(); };
}

// Puts the letter of sum N before the given suffix. StaticText19 gets it bare, with its small 2
// beside it; StaticText28 and StaticText33 add a space; StaticText11 adds " =".
void Guide4::letterLabel_Open(vx::StaticText* label, const QString& after)
{
    label->setText(Module1.V[Module1.N] + after);
}

void Guide4::PushButton5_Open()
{
    // "Do By Formula" is disabled when the practice window's PopupMenu1 is at index 1, the same
    // index that lets Event_Open show Method 2 alone.
    if (Window1::instance()->PopupMenu1->listIndex() == 1) PushButton5->setEnabled(false);
}

void Guide4::Event_Open()
{
    const int n = Module1.N;
    // C is negated as a double, so De = −C ÷ A is the value x² must equal.
    const double minusC = -double(Module1.C[n]);
    const double a = Module1.A[n];
    // For 4x² − 9 = 0, minusC is 9 and De is 2.25, so the roots are ±1.5.
    De = minusC / a;
    // DeterS is De as a number when vx::atMostDecimals(De, 3) holds; otherwise it is the bracketed
    // quotient of the magnitudes, as in 2 ÷ 3 for 3x² − 2 = 0.
    DeterS = vx::atMostDecimals(De, 3)
        ? vx::guideNumber(De)
        : QStringLiteral("(") + vx::Str(std::fabs(minusC)) + QStringLiteral(" ÷ ") + vx::Str(std::fabs(a)) + QStringLiteral(")");
    // A sum without real roots never reaches a guide.
    Q_ASSERT(De >= 0);
    // Q_ASSERT is compiled out in release builds, so std::max keeps sqrt from getting a negative
    // value there; with De = 2.25, SpA1 is 1.5.
    SpA1 = std::sqrt(std::max(De, 0.0));
    // The expected texts of both roots, positive then negative.
    SpA1s = vx::guideRootText(SpA1);
    SpA2s = vx::guideRootText(-SpA1);
    // The two factors, with plain signs, are kept in slot 0 of Module1's An1 and An2.
    Module1.An1[0] = vx::plainSigns(Module1.Factor1);
    Module1.An2[0] = vx::plainSigns(Module1.Factor2);

    // Method 2 needs whole a and b, so it drops out when −Cc or Ac has no whole square root: x² −
    // 5 = 0 gets Method 1 only, while 4x² − 9 = 0 can get both.
    const bool method1Only = !sumrules::hasWholeSquareRoot(-Module1.Cc) || !sumrules::hasWholeSquareRoot(Module1.Ac);
    // Method 2 shows alone only when both square roots are whole and PopupMenu1 is at index 1.
    const bool method2Only = !method1Only && Window1::instance()->PopupMenu1->listIndex() == 1;
    if (method2Only) {
        // Method 1's Solve line and equation go, and both "Method" labels with them, since only
        // one method is left.
        for (vx::Control* c : std::initializer_list<vx::Control*>{StaticText43, Canvas2, StaticText3, StaticText9})
            c->setVisible(false);
    } else {
        // Method 1 opens on its first row: the squared term equal to a field for the constant.
        guide::showAll({StaticText40, StaticText16, StaticText24, EditField3, PushButton1});
        EditField3->setFocus();
        // The window is shown after its opening: the focus given now reaches no handler.
        EditField3_GotFocus();
    }
    // With Method 1 alone, the header formula, both method labels and Method 2's Solve line go,
    // the intro line is reworded, and the early return keeps Method 2's rows hidden.
    if (method1Only) {
        for (vx::Control* c : std::initializer_list<vx::Control*>{StaticText4, StaticText30, StaticText37, StaticText38,
                                                                  StaticText9, StaticText3, StaticText47, Canvas3})
            c->setVisible(false);
        StaticText10->setText(QStringLiteral("This equation can be solved more easily using the method below:"));
        return;
    }
    // Method 2 starts at the square-terms row when Module1.Cf is 1, otherwise at the rearrange
    // row.
    if (Module1.Cf == 1)
        guide::showAll({StaticText17, StaticText18, StaticText21, StaticText22, StaticText41, EditField12, EditField13, PushButton3});
    else
        guide::showAll({StaticText39, EditField9, PushButton7});
    // With both methods showing, the caret stays in Method 1's EditField3.
    if (!method2Only) return;
    // Shown, the window puts the caret in Method 2's first field; its prompt
    // shows as Method 1's does, since that focus reaches no handler.
    if (Module1.Cf == 1) {
        EditField12->setFocus();
        hintField_GotFocus(EditField12);
    } else {
        // The rearrange field uses its own focus handler, not hintField_GotFocus.
        EditField9->setFocus();
        EditField9_GotFocus();
    }
}

// Draws sum n's equation in screen style, with its spacing dist1[n].
void Guide4::Canvas2_Paint(vx::Graphics& g)
{
    const int n = Module1.N;
    vx::drawEquation(g, Module1.Eq[n], 0, 17, Module1.dist1[n], vx::ScreenEquation);
}

// Method 2's Solve line repeats the same equation.
void Guide4::Canvas3_Paint(vx::Graphics& g) { Canvas2_Paint(g); }

void Guide4::Canvas1_Paint(vx::Graphics& g)
{
    // StaticText39, the rearrange row's "= 0", stands for the row: the hint draws only while it
    // shows.
    if (StaticText39->visible()) guide::drawEntryHint(g, Module1.V[Module1.N]);
}

// guide::exitGuide is passed the button too, so it can act on its caption.
void Guide4::CButton_Action() { guide::exitGuide(this, CButton); }

// Switches to Guide2 and empties the practice window's two answer boxes, so no root from this
// guide stays there.
void Guide4::PushButton5_Action()
{
    Close();
    vx::showWindowNamed(QStringLiteral("Guide2"));
    Window1* practice = Window1::instance();
    practice->Answer1->setText(QString());
    practice->Answer2->setText(QString());
}

// Runs when EditField3 or EditField9 loses focus: Method 1's first field, and the rearrange field
// that starts Method 2 when Cf is not 1.
void Guide4::doneReminder()
{
    // Nothing is said until the exit button's caption reads "Done".
    if (!vx::TextEq(CButton->caption(), QStringLiteral("Done"))) return;
    guide::say(StaticText13, QStringLiteral("Click 'Done', unless you want to try another method."));
    // The Warning line is cleared, so only the reminder shows.
    guide::say(Warning, QString());
}
