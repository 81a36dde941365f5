/*
 * Builds the perfect-square guide's window and runs its opening. createWindow lays out the header
 * identities, the equation line and the hidden rearrange, pattern, factor and root rows, and wires
 * every entry field to the shared key, text and focus handlers. Event_Open works out the expected
 * pattern parts, factor and root once from Module1's sum N, then shows either the rearrange row or
 * the pattern row. The paint handlers draw the sum and an entry hint. Exit hands the window to
 * guide::exitGuide; Other Methods empties the practice window's two answers and switches to
 * Guide1.
 */
#include "guides/guide3.h"
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "guides/guidelayout.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"
#include <cmath>

namespace {

// Forwards to guide::label, using 18 as the point size when the caller gives none; the intro line
// and the message lines pass their own smaller sizes.
vx::ControlDef label(const QString& name, int l, int t, int w, int h, const QString& s, double size = 18)
{
    return guide::label(name, l, t, w, h, s, size);
}

} // namespace

void Guide3::createWindow()
{
    using namespace vx;
    // Starts from the shared guide window definition; only the focus order is changed here.
    WindowDef def = guide::windowDef();
    // Buttons take no focus; of the fields the pattern row comes first.
    def.focusOrder = QStringList{QStringLiteral("EditField2"), QStringLiteral("EditField3"), QStringLiteral("EditField4"),
                                 QStringLiteral("EditField5"), QStringLiteral("EditField6"), QStringLiteral("EditField11"),
                                 QStringLiteral("EditField1"), QStringLiteral("EditField7")};

    // Every entry field is hidden until its row shows, and filtered by its rule.
    const auto entryField = [this](const char* name, EditField*& member, int l, int t, int w, int limit,
                                   const QString& initial = QString()) {
        // The handlers capture member by reference, so each call reads the member's current
        // pointer rather than the null it holds while these definitions are being made. The shared
        // filters then pick the field's rule by comparing that pointer.
        return guide::entry(QString::fromLatin1(name), l, t, w, 24, limit, initial).borderless().hidden().into(member)
            .onKeyDown([this, &member](const QString& k) { return field_KeyDown(member, k); })
            .onTextChange([this, &member] { field_TextChange(member); });
    };
    // Pattern fields sit on the pattern row (top 284), take at most 3 characters, and send their
    // focus prompt through patternField_GotFocus with their own pointer.
    const auto patternField = [&](const char* name, EditField*& member, int l, int w) {
        return entryField(name, member, l, 284, w, 3).centred().onGotFocus([this, &member] { patternField_GotFocus(member); });
    };
    // The title, the formula name and both identities share this blue.
    const QColor blue(24, 34, 205);
    // blueLabel colours a definition and returns it, so it can wrap any label or raisedTwo call in
    // the list.
    const auto blueLabel = [&](ControlDef d) { return d.colour(blue.red(), blue.green(), blue.blue()); };

    // The identities in the header are plain text with gaps, and each raisedTwo label puts a small
    // 2 over a gap to make the squares. EditField3 starts out holding "+/-", which settledSign and
    // EditField3_GotFocus treat as the unset sign.
    build(def, {
        // Header band: the two identities, their exponents over the blanks.
        rectangle(QStringLiteral("Rectangle1"), -2, -1, 683, 145).fill(211, 255, 169).border(0, 0, 0, 1),
        blueLabel(label(QStringLiteral("StaticText1"), 197, 8, 287, 20, QStringLiteral("Quadratic Equation Guide")).centred()),
        label(QStringLiteral("StaticText10"), 56, 40, 571, 23,
              QStringLiteral("Some equations can be solved by factorisation using these formulas:"), 16).bold(false),
        blueLabel(label(QStringLiteral("StaticText3"), 65, 70, 163, 20, QStringLiteral("Perfect Squares"), 16)),
        blueLabel(label(QStringLiteral("StaticText28"), 212, 69, 256, 20, QStringLiteral("1.  a   + 2ab + b   =  (a + b)"))),
        blueLabel(label(QStringLiteral("StaticText29"), 212, 101, 256, 20, QStringLiteral("2.  a   - 2ab + b   =  (a - b) "))),
        blueLabel(guide::raisedTwo(QStringLiteral("StaticText31"), 247, 67, 12, 15)),
        blueLabel(guide::raisedTwo(QStringLiteral("StaticText32"), 341, 67, 12, 15)),
        blueLabel(guide::raisedTwo(QStringLiteral("StaticText33"), 430, 67, 12, 15)),
        blueLabel(guide::raisedTwo(QStringLiteral("StaticText34"), 247, 99, 12, 15)),
        blueLabel(guide::raisedTwo(QStringLiteral("StaticText35"), 336, 99, 12, 15)),
        blueLabel(guide::raisedTwo(QStringLiteral("StaticText36"), 420, 99, 12, 15)),

        // Equation line.
        blueLabel(label(QStringLiteral("StaticText48"), 15, 195, 94, 19, QStringLiteral("Solve"), 16).rightAligned()),
        canvas(QStringLiteral("Canvas1"), 119, 190, 250, 23).onPaint([this](Graphics& g) { Canvas1_Paint(g); }),
        button(QStringLiteral("PushButton5"), 556, 194, 109, 20, QStringLiteral("Other Methods")).into(PushButton5)
            .onAction([this] { PushButton5_Action(); }),

        // Rearrange row.
        entryField("EditField11", EditField11, 117, 226, 220, 30).rightAligned(),
        label(QStringLiteral("StaticText47"), 344, 227, 38, 24, QStringLiteral("= 0")).hidden().into(StaticText47),
        canvas(QStringLiteral("Canvas5"), 413, 225, 123, 19).into(Canvas5).onPaint([this](Graphics& g) { Canvas5_Paint(g); }),
        guide::step(QStringLiteral("PushButton3"), 585, 249, QStringLiteral("Continue")).into(PushButton3)
            .onAction([this] { PushButton3_Action(); }),
        canvas(QStringLiteral("Canvas3"), 119, 251, 250, 23).into(Canvas3),

        // Pattern row: ( a )² ± 2( a )( b ) + ( b )² = 0.
        label(QStringLiteral("StaticText8"), 56, 284, 342, 24,
              QStringLiteral("(          )           (          )(          ) + (          )")).hidden().into(StaticText8),
        patternField("EditField2", EditField2, 61, 50),
        guide::raisedTwo(QStringLiteral("StaticText11"), 118, 282, 15, 16).hidden().into(StaticText11),
        entryField("EditField3", EditField3, 129, 284, 30, 3, QStringLiteral("+/-")).centred()
            .onTextChange([this] { EditField3_TextChange(); }).onGotFocus([this] { EditField3_GotFocus(); }),
        label(QStringLiteral("StaticText5"), 162, 285, 18, 20, QStringLiteral("2")).hidden().into(StaticText5),
        patternField("EditField4", EditField4, 180, 50),
        patternField("EditField5", EditField5, 241, 50),
        patternField("EditField6", EditField6, 324, 50),
        guide::raisedTwo(QStringLiteral("StaticText6"), 381, 282, 15, 16).hidden().into(StaticText6),
        label(QStringLiteral("StaticText7"), 397, 284, 45, 24, QStringLiteral("= 0")).hidden().into(StaticText7),
        guide::step(QStringLiteral("PushButton1"), 585, 284, QStringLiteral("Continue")).into(PushButton1)
            .onAction([this] { PushButton1_Action(); }),

        // Factor row: ( factor )² = 0.
        label(QStringLiteral("StaticText12"), 263, 318, 130, 21, QStringLiteral("(                     )")).hidden().into(StaticText12),
        entryField("EditField7", EditField7, 268, 319, 105, 10).centred().onGotFocus([this] { EditField7_GotFocus(); }),
        guide::raisedTwo(QStringLiteral("StaticText9"), 381, 315, 12, 16).colour(50, 50, 61).hidden().into(StaticText9),
        label(QStringLiteral("StaticText4"), 397, 319, 35, 24, QStringLiteral("= 0")).hidden().into(StaticText4),
        guide::step(QStringLiteral("PushButton2"), 585, 318, QStringLiteral("Continue")).into(PushButton2)
            .onAction([this] { PushButton2_Action(); }),

        // Factor line, term line and root row.
        label(QStringLiteral("StaticText14"), 222, 347, 200, 24, QStringLiteral("x = 0")).rightAligned().hidden().into(StaticText14)
            .onOpen([this] { letterLabel_Open(StaticText14); }),
        label(QStringLiteral("StaticText15"), 207, 371, 200, 24, QStringLiteral("x =")).rightAligned().hidden().into(StaticText15)
            .onOpen([this] { letterLabel_Open(StaticText15); }),
        label(QStringLiteral("StaticText16"), 413, 371, 151, 24, QStringLiteral("0")).hidden().into(StaticText16)
            .onOpen([this] { letterLabel_Open(StaticText16); }),
        label(QStringLiteral("StaticText2"), 361, 394, 46, 24, QStringLiteral("x =")).rightAligned().hidden().into(StaticText2)
            .onOpen([this] { letterLabel_Open(StaticText2); }),
        entryField("EditField1", EditField1, 415, 394, 80, 10),
        guide::step(QStringLiteral("PushButton7"), 586, 393, QStringLiteral("OK")).into(PushButton7)
            .onAction([this] { PushButton7_Action(); }),
        label(QStringLiteral("StaticText19"), 507, 397, 75, 24, QStringLiteral("(Answer)"), 16).bold(false).hidden().into(StaticText19),

        // Message lines and exit.
        label(QStringLiteral("StaticText13"), 48, 435, 585, 25, QString(), 14).centred().colour(24, 117, 52).into(StaticText13),
        label(QStringLiteral("Warning"), 94, 465, 490, 33, QString(), 12).bold(false).centred().colour(255, 0, 0).into(Warning),
        button(QStringLiteral("CButton"), 585, 476, 79, 20, QStringLiteral("Exit Guide")).into(CButton)
            .onAction([this] { CButton_Action(); }),
    });
    // Event_Open runs when the window opens, after every control above exists, so it can show rows
    // and move the focus.
    onOpen = [this] { Event_Open(); };
}

// Only StaticText2 keeps this text on screen: PushButton2_Action rewrites StaticText14, 15 and 16
// before it first shows them.
void Guide3::letterLabel_Open(vx::StaticText* label)
{
    // Module1.N is the sum the guide works on, and V holds each sum's letter.
    label->setText(Module1.V[Module1.N] + QStringLiteral(" ="));
}

void Guide3::Event_Open()
{
    const int n = Module1.N;
    const QString v = Module1.V[n];
    // "Guide Me" sends only sums whose Ac and Cc are perfect squares here.
    Ar = int(vx::Round(std::sqrt(Module1.Ac)));
    // Rounding before the int cast keeps a result such as 2.9999… from truncating to 2.
    Cr = int(vx::Round(std::sqrt(Module1.Cc)));
    // For 9x² + 12x + 4, Ar = 3 gives "3x". For x² + 6x + 9, Ar = 1 gives just "x", since the
    // pupil writes no leading 1.
    Ars = Ar == 1 ? v : vx::Str(Ar) + v;
    Crs = vx::Str(Cr);
    // Only the first character of Bcs is kept, as the middle term's sign that EditField3 is judged
    // against.
    BSign = Module1.Bcs.left(1);
    // Qu is the factor text that PushButton2_Action compares the pupil's entry with.
    Qu = vx::plainSigns(Module1.Factor1);
    // This is the root of (Ar·v ± Cr)² = 0. For 4x² − 12x + 9, BSign "-" and Crs "3" give −(−3)/2
    // = 1.5; for 9x² + 12x + 4, "+2" gives −2/3.
    TheAns = -vx::Val(BSign + Crs) / Ar;
    // StAns is the text PushButton7_Action compares the pupil's root against.
    StAns = vx::guideRootText(TheAns);

    // guide::rearrangeOpening decides from sum n whether the rearrange row comes first, and
    // supplies both of its messages.
    const guide::Opening o = guide::rearrangeOpening(n);
    if (o.rearrange) {
        guide::say(StaticText13, o.feedback);
        guide::say(Warning, o.warning);
        // The pattern row stays hidden on this path until PushButton3_Action accepts the
        // rearranged equation.
        guide::showAll({StaticText47, Canvas5, EditField11});
        EditField11->setFocus();
        PushButton3->setVisible(true);
        return;
    }
    // Otherwise the pattern row shows at once and PushButton3 stays hidden.
    guide::showAll({StaticText7, StaticText8, StaticText6, StaticText5, StaticText11,
                    EditField2, EditField3, EditField4, EditField5, EditField6});
    guide::say(Warning, QStringLiteral("Re-write the left hand side of the equation in the format of the formula."));
    EditField2->setFocus();
    // The window is shown after its opening: the focus given now reaches no handler.
    patternField_GotFocus(EditField2);
    PushButton1->setVisible(true);
}

// Both the equation line and any repaint draw sum n's equation in screen style, with its spacing
// dist1[n].
void Guide3::Canvas1_Paint(vx::Graphics& g)
{
    const int n = Module1.N;
    vx::drawEquation(g, Module1.Eq[n], 0, 17, Module1.dist1[n], vx::ScreenEquation);
}

void Guide3::Canvas5_Paint(vx::Graphics& g)
{
    // StaticText47 stands for the whole rearrange row: once PushButton3_Action hides it, the hint
    // stops drawing even if Canvas5 repaints.
    if (StaticText47->visible()) guide::drawEntryHint(g, Module1.V[Module1.N]);
}

// guide::exitGuide is passed the button as well, whose caption PushButton7_Action changes to
// "Done" once the root is accepted.
void Guide3::CButton_Action() { guide::exitGuide(this, CButton); }

// The pupil leaves this guide for Guide1. The practice window's answer boxes are emptied first, so
// a root copied there by PushButton7_Action does not go with them.
void Guide3::PushButton5_Action()
{
    Window1* practice = Window1::instance();
    practice->Answer1->setText(QString());
    practice->Answer2->setText(QString());
    Close();
    vx::showWindowNamed(QStringLiteral("Guide1"));
}
