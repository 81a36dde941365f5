/*
 * Builds the formula guide's window from one table of controls. The rows are laid out top down,
 * and each row stays hidden until a step shows it. Every entry field is sent to one shared KeyDown
 * handler and one shared TextChange handler, which pick the field's rule and step button. On
 * opening, the current sum Module1.N decides whether the pupil begins at the rearrange row or at
 * the coefficient row. The canvases and the letter labels read the sum's equation and letter from
 * Module1 each time they paint or open.
 */
#include "guides/guide2.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "guides/guidelayout.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"

namespace {

// The font of the raised "2" exponents in the formula box.
const QString Helvetica = QStringLiteral("Helvetica");

// Passes through to the shared guide label, with 16 as the usual text size of this window.
vx::ControlDef label(const QString& name, int l, int t, int w, int h, const QString& s, double size = 16)
{
    return guide::label(name, l, t, w, h, s, size);
}

// The "±√" of the formula rows: the signs on the second line.
vx::ControlDef rootSign(const QString& name, int l, int t)
{
    // Leading with a line break puts the signs on the second line, and multiline() lets the break
    // take effect. The control starts hidden because its row does.
    return vx::text(name, l, t, 29, 42, QString(QChar(13)) + QStringLiteral("±√"))
        .withFont(QStringLiteral("Symbol"), 22).multiline().hidden();
}


} // namespace

// Each control is bound to its member pointer with into(), and its events are bound to the
// matching member functions. onOpen is set only after build() has filled every pointer.
void Guide2::createWindow()
{
    using namespace vx;
    // The shared window definition gives all guides the same frame.
    const WindowDef def = guide::windowDef();

    // Every entry field is hidden until its row shows, and filtered by its rule.
    const auto entryField = [this](const char* name, EditField*& member, int l, int t, int w, int h, int limit) {
        // The lambdas capture the member itself by reference and not its value at this point, so
        // each handler reads the pointer that into() has set. The field's character limit is its
        // last argument: 7 for the coefficients, 5 for the a of 4ac and of 2a, and 10, 12 and 8 in
        // the evaluation row. The discriminant's limit of 12 can later be raised by the
        // substitution step.
        return guide::entry(QString::fromLatin1(name), l, t, w, h, limit).borderless().hidden().into(member)
            .onKeyDown([this, &member](const QString& k) { return field_KeyDown(member, k); })
            .onTextChange([this, &member] { field_TextChange(member); });
    };

    // The formula box at the top stays visible from the start. The hidden rows below it are shown
    // one at a time by the steps' buttons, and the buttons' own visibility is switched by those
    // same steps.
    build(def, {
        // Heading, formula box and equation line.
        label(QStringLiteral("StaticText1"), 212, 10, 260, 20, QStringLiteral("Quadratic Equation Guide"), 18)
            .centred().colour(50, 50, 61),
        rectangle(QStringLiteral("Rectangle1"), -1, 34, 682, 68).fill(211, 255, 169).border(0, 0, 0, 1),
        label(QStringLiteral("StaticText2"), 39, 42, 625, 21,
              QStringLiteral("Any quadratic equation in the form  ax   + bx + c = 0 can be solved using the formula:"), 14),
        raised(QStringLiteral("StaticText52"), 294, 41, QStringLiteral("2"), 11, 15).withFont(Helvetica, 12).bold(),
        label(QStringLiteral("StaticText90"), 251, 72, 53, 19, QStringLiteral("x  =  "), 18).rightAligned(),
        label(QStringLiteral("StaticText96"), 300, 66, 26, 16, QStringLiteral("- b")),
        text(QStringLiteral("StaticText100"), 321, 63, 24, 19, QStringLiteral("±√")).withFont(QStringLiteral("Symbol"), 21).multiline(),
        label(QStringLiteral("StaticText93"), 343, 67, 19, 14, QStringLiteral("b")),
        raised(QStringLiteral("StaticText94"), 353, 64, QStringLiteral("2"), 9, 14).withFont(Helvetica, 12).bold(),
        label(QStringLiteral("StaticText99"), 363, 67, 55, 14, QStringLiteral("- 4ac")),
        line(QStringLiteral("Line1"), 343, 64, 399, 64),
        line(QStringLiteral("Line23"), 300, 83, 398, 83),
        label(QStringLiteral("StaticText92"), 342, 84, 22, 17, QStringLiteral("2a")),
        label(QStringLiteral("StaticText48"), 34, 118, 94, 19, QStringLiteral("Solve")).rightAligned().colour(24, 34, 205),
        canvas(QStringLiteral("Canvas1"), 138, 113, 250, 23).onPaint([this](Graphics& g) { Canvas1_Paint(g); }),

        // Rearrange row.
        entryField("EditField8", EditField8, 139, 139, 240, 24, 30).rightAligned(),
        label(QStringLiteral("StaticText3"), 386, 139, 40, 24, QStringLiteral("= 0"), 18).hidden().into(StaticText3),
        canvas(QStringLiteral("Canvas4"), 459, 136, 143, 19).hidden().into(Canvas4)
            .onPaint([this](Graphics& g) { Canvas4_Paint(g); }),
        canvas(QStringLiteral("Canvas3"), 138, 164, 250, 22).into(Canvas3),
        guide::step(QStringLiteral("PushButton5"), 565, 165, QStringLiteral("Continue")).into(PushButton5)
            .onAction([this] { PushButton5_Action(); }),

        // Coefficient row.
        label(QStringLiteral("StaticText4"), 58, 195, 340, 20, QStringLiteral("Comparing with the general equation, a = "))
            .hidden().into(StaticText4),
        entryField("EditField10", EditField10, 377, 193, 60, 22, 7),
        label(QStringLiteral("StaticText5"), 439, 195, 43, 21, QStringLiteral(", b =")).hidden().into(StaticText5),
        entryField("EditField1", EditField1, 477, 193, 60, 22, 7),
        label(QStringLiteral("StaticText6"), 539, 195, 43, 21, QStringLiteral(", c =")).hidden().into(StaticText6),
        entryField("EditField2", EditField2, 576, 193, 60, 22, 7),
        guide::step(QStringLiteral("PushButton4"), 565, 231, QStringLiteral("Continue")).into(PushButton4)
            .onAction([this] { PushButton4_Action(); }),

        // Substitution row: −(b) ± √((b)² − 4(a)(c)) over 2(a).
        label(QStringLiteral("StaticText7"), 120, 242, 38, 17, QStringLiteral("x  =  ")).hidden().into(StaticText7)
            .onOpen([this] { letterLabel_Open(StaticText7); }),
        label(QStringLiteral("StaticText17"), 167, 228, 86, 22, QStringLiteral("- (            )"), 18).hidden().into(StaticText17),
        entryField("EditField6", EditField6, 184, 228, 60, 22, 7).centred(),
        rootSign(QStringLiteral("StaticText20"), 250, 204).into(StaticText20),
        line(QStringLiteral("Line4"), 274, 226, 510, 226).pen(2).hidden().into(Line4),
        label(QStringLiteral("StaticText14"), 270, 228, 86, 22, QStringLiteral(" (            )"), 18).hidden().into(StaticText14),
        entryField("EditField5", EditField5, 281, 228, 60, 22, 7).centred(),
        raised(QStringLiteral("StaticText15"), 348, 226, QStringLiteral("2"), 15, 15).withFont(Helvetica, 14).bold()
            .hidden().into(StaticText15),
        label(QStringLiteral("StaticText18"), 362, 228, 163, 22, QStringLiteral("- 4(         )(            )"), 18)
            .hidden().into(StaticText18),
        entryField("EditField4", EditField4, 390, 228, 43, 22, 5).centred(),
        entryField("EditField3", EditField3, 446, 228, 60, 22, 7).centred(),
        line(QStringLiteral("Line3"), 162, 251, 516, 251).pen(2).hidden().into(Line3),
        label(QStringLiteral("StaticText8"), 305, 257, 73, 22, QStringLiteral("2(         )"), 18).hidden().into(StaticText8),
        entryField("EditField7", EditField7, 322, 257, 43, 22, 5).centred(),
        guide::step(QStringLiteral("PushButton1"), 565, 257, QStringLiteral("Continue")).into(PushButton1)
            .onAction([this] { PushButton1_Action(); }),

        // Evaluation row: (−b) ± √(b² − 4ac) over (2a).
        label(QStringLiteral("StaticText28"), 120, 306, 42, 18, QStringLiteral("x  =  ")).hidden().into(StaticText28)
            .onOpen([this] { letterLabel_Open(StaticText28); }),
        entryField("EditField9", EditField9, 169, 290, 60, 22, 10).rightAligned(),
        rootSign(QStringLiteral("StaticText9"), 233, 269).into(StaticText9),
        entryField("EditField11", EditField11, 257, 290, 123, 22, 12),
        // Over the field's top edge, so the bar meets its sign and stands just above the typed radicand.
        line(QStringLiteral("Line8"), 257, 291, 369, 291).pen(2).hidden().into(Line8),
        line(QStringLiteral("Line7"), 164, 314, 370, 314).pen(2).hidden().into(Line7),
        entryField("EditField12", EditField12, 229, 320, 71, 22, 8).centred(),
        guide::step(QStringLiteral("PushButton2"), 565, 302, QStringLiteral("Continue")).into(PushButton2)
            .onAction([this] { PushButton2_Action(); }),

        // Numerator row.
        label(QStringLiteral("StaticText32"), 120, 363, 45, 21, QStringLiteral("x  = ")).hidden().into(StaticText32)
            .onOpen([this] { letterLabel_Open(StaticText32); }),
        canvas(QStringLiteral("Canvas2"), 159, 350, 185, 23).hidden().into(Canvas2)
            .onPaint([this](Graphics& g) { Canvas2_Paint(g); }),
        label(QStringLiteral("StaticText38"), 208, 375, 88, 18, QStringLiteral("*")).centred().hidden().into(StaticText38),
        label(QStringLiteral("StaticText10"), 350, 363, 45, 21, QStringLiteral("or")).hidden().into(StaticText10),
        canvas(QStringLiteral("Canvas5"), 374, 350, 185, 23).hidden().into(Canvas5)
            .onPaint([this](Graphics& g) { Canvas5_Paint(g); }),
        label(QStringLiteral("StaticText43"), 424, 375, 88, 18, QStringLiteral("*")).centred().hidden().into(StaticText43),

        // Root row.
        label(QStringLiteral("StaticText11"), 120, 410, 45, 21, QStringLiteral("x  = ")).hidden().into(StaticText11)
            .onOpen([this] { letterLabel_Open(StaticText11); }),
        entryField("EditField13", EditField13, 160, 408, 106, 22, 12),
        label(QStringLiteral("StaticText16"), 273, 410, 45, 21, QStringLiteral("or")).hidden().into(StaticText16),
        entryField("EditField14", EditField14, 295, 408, 106, 22, 12).centred(),
        label(QStringLiteral("StaticText12"), 416, 410, 74, 20, QStringLiteral("(Answer)")).bold(false).hidden().into(StaticText12),
        guide::step(QStringLiteral("PushButton3"), 585, 409, QStringLiteral("OK")).into(PushButton3)
            .onAction([this] { PushButton3_Action(); }),

        // Message lines and exit.
        label(QStringLiteral("StaticText13"), 34, 445, 611, 25, QString()).centred()
            .colour(64, 128, 0).into(StaticText13),
        label(QStringLiteral("Warning"), 105, 472, 470, 33, QString(), 12).bold(false).centred()
            .colour(255, 0, 0).into(Warning),
        button(QStringLiteral("CButton"), 585, 476, 79, 20, QStringLiteral("Exit Guide")).into(CButton)
            .onAction([this] { CButton_Action(); }),
    });
    // This runs after build(), so Event_Open can rely on every control pointer being set.
    onOpen = [this] { Event_Open(); };
}

// Each row label is filled when it opens, so it shows the letter of whichever sum is current at
// that time.
void Guide2::letterLabel_Open(vx::StaticText* label)
{
    // V is indexed by the current sum number N, and the text reads the letter followed by "  =".
    label->setText(Module1.V[Module1.N] + QStringLiteral("  ="));
}

void Guide2::Event_Open()
{
    // rearrangeOpening decides from the sum alone whether the rearrange row is needed, and it also
    // supplies that row's feedback and warning text.
    const guide::Opening o = guide::rearrangeOpening(Module1.N);
    // When rearranging is needed, only the rearrange row is shown. Returning early keeps the
    // coefficient row hidden until PushButton5's check passes.
    if (o.rearrange) {
        guide::say(StaticText13, o.feedback);
        guide::say(Warning, o.warning);
        StaticText3->setVisible(true);
        Canvas4->setVisible(true);
        EditField8->setVisible(true);
        // Focus goes to the rearrange field so that the pupil can type at once.
        EditField8->setFocus();
        PushButton5->setVisible(true);
        return;
    }
    // The equation is already reduced, so the guide starts straight at a, b and c, with that row's
    // step button shown.
    guide::showAll({StaticText4, StaticText5, StaticText6, EditField10, EditField1, EditField2, PushButton4});
    EditField10->setFocus();
    guide::say(StaticText13, QStringLiteral("Please enter the values of a, b and c."));
}

// Draws the sum as it was set, using that sum's dist1 entry and the on-screen equation style, at
// baseline 17.
void Guide2::Canvas1_Paint(vx::Graphics& g)
{
    const int n = Module1.N;
    vx::drawEquation(g, Module1.Eq[n], 0, 17, Module1.dist1[n], vx::ScreenEquation);
}

// The hint is drawn with the current sum's letter, so it follows the letter of whichever sum is
// open.
void Guide2::Canvas4_Paint(vx::Graphics& g) { guide::drawEntryHint(g, Module1.V[Module1.N]); }
