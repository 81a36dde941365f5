/*
 * Runs a quadratic equation guide through up to four steps: an optional rearrangement into "= 0"
 * form, a cross-method grid that finds the factors, typing the two factors, and typing the roots.
 * createWindow declares every control and wires its events. Event_Open copies Module1's values
 * into members and the grid configuration, then starts either the rearrange step or the grid step.
 * Each step's button handler checks the typed answers, marks wrong ones, and reveals the next
 * step's hidden controls; grid checks go to the grid object through a ControlGridView built fresh
 * on each call. On full success the roots are written into Window1's answer fields and Exit Guide
 * becomes Done.
 */
#include "guides/guide1.h"
#include "guides/gridview.h"
#include "guides/fieldfilter.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include <cmath>

using namespace vx;
using grid::Field;

namespace {

namespace colour = guide::colour;
// hoverLive compares a label's colour against exactly this value, so only labels set to kOrange
// give hover help.
const QColor kOrange(255, 145, 23);
const QString kFactorise = QStringLiteral("Factorise the left hand side of the equation.");
// Character 13, used inside the help strings to break them onto a second line.
const QChar CR(13);

// True only for a single-character key whose code equals code; this file tests 9 for Tab and 13
// for Return. Longer key strings never match.
bool isKey(const QString& key, int code) { return key.size() == 1 && key[0].unicode() == code; }

} // namespace

void Guide1::createWindow()
{
    // The close box is turned off, so among these controls CButton and PushButton5 are the ones
    // whose handlers Close the window.
    WindowDef def{QStringLiteral("Vantorix"), 680, 510, Frame::MovableModal};
    def.placement = Placement::CenterParentScreen;
    def.backColor = colour::Accepted;
    def.closeBox = false;

    const QString H = QStringLiteral("Helvetica");
    auto label = [&](const char* name, int l, int t, int w, int h, const QString& s, double size) {
        return text(QString::fromLatin1(name), l, t, w, h, s).withFont(H, size);
    };
    auto entry = [&](const char* name, int l, int t, int w, int h, int limit) {
        return field(QString::fromLatin1(name), l, t, w, h).withFont(H, 18).bold().limit(limit);
    };
    auto derived = [&](const char* name, int l, int t, int w) {
        return label(name, l, t, w, 24, QString(), 18).bold().colour(24, 34, 205).inside(QStringLiteral("Rectangle1"));
    };
    // member is captured by reference, so each handler reads the pointer at event time, after
    // into() has filled it, rather than the null it held while the list was being built.
    auto hovering = [&](ControlDef d, StaticText*& member) {
        return d.into(member).onMouseEnter([this, &member] { hover(member, true); })
            .onMouseExit([this, &member] { hover(member, false); });
    };
    // The two x-term fields: right-aligned, five characters at most, keys filtered with xTerm set,
    // and each change routed to gridChanged with its Field.
    auto xTerm = [&](const char* name, int t, EditField*& member, Field f) {
        return entry(name, 190, t, 62, 28, 5).rightAligned().inside(QStringLiteral("Rectangle1")).into(member)
            .onKeyDown([this, &member](const QString& k) { return gridKey(member, k, true); })
            .onTextChange([this, &member, f] { gridChanged(member, f); });
    };
    // The constant fields share the grid rectangle with the x-terms but use the constant key rule
    // and guide1::kConstantLimit.
    auto constant = [&](const char* name, int t, EditField*& member, Field f) {
        return entry(name, 324, t, 70, 28, guide1::kConstantLimit).rightAligned().inside(QStringLiteral("Rectangle1"))
            .into(member)
            .onKeyDown([this, &member](const QString& k) { return gridKey(member, k, false); })
            .onTextChange([this, &member, f] { gridChanged(member, f); });
    };
    // The factor fields start hidden; the grid's onRight shows them. Each edit makes PushButton3
    // the default and applies guide1::settleFactor.
    auto factor = [&](const char* name, int l, EditField*& member) {
        return entry(name, l, 365, 118, 24, 13).centred().borderless().hidden().into(member)
            .onKeyDown([this, &member](const QString& k) { return factorKey(member, k); })
            .onTextChange([this, &member] { settle(member, PushButton3, guide1::settleFactor); });
    };
    // The root fields also start hidden and are shown by PushButton3_Action; each edit makes
    // PushButton4 the default and applies guide1::settleRoot.
    auto root = [&](const char* name, int l, EditField*& member) {
        return entry(name, l, 419, 100, 24, 12).borderless().hidden().into(member)
            .onKeyDown([this, &member](const QString& k) { return rootKey(member, k); })
            .onTextChange([this, &member] { settle(member, PushButton4, guide1::settleRoot); });
    };
    auto bracket = [&](const char* name, int l, int t, int w, const char* s) {
        return label(name, l, t, w, 24, QString::fromLatin1(s), 18).bold().hidden();
    };
    auto liveLabel = [&](const char* name, int l, int t, int w, int h, const char* caption, StaticText*& member) {
        return hovering(label(name, l, t, w, h, QString::fromLatin1(caption), 14).colour(135, 135, 135), member);
    };

    // EditField8 is the rearrange field. Its keys and text go through the shared guide filters,
    // using the same link that PushButton1_Action checks.
    build(def, {
        entry("EditField8", 148, 83, 240, 24, 30).rightAligned().borderless().hidden().into(EditField8)
            .onKeyDown([this](const QString& k) { return guide::filterKey(rearrangeLink(), guide::rearrangeField(), k); })
            .onTextChange([this] { guide::filterText(rearrangeLink(), guide::rearrangeField()); }),
        button(QStringLiteral("PushButton4"), 585, 416, 79, 20, QStringLiteral("OK")).hidden().into(PushButton4)
            .onAction([this] { PushButton4_Action(); }),
        button(QStringLiteral("PushButton3"), 585, 361, 79, 20, QStringLiteral("OK")).hidden().into(PushButton3)
            .onAction([this] { PushButton3_Action(); }),
        rectangle(QStringLiteral("Rectangle1"), 149, 134, 388, 163).fill(231, 255, 201).border(0, 0, 0, 1),
        derived("StaticText31", 407, 249, 128).into(StaticText31),
        derived("StaticText25", 152, 249, 96).rightAligned().into(StaticText25),
        label("StaticText26", 249, 248, 19, 13, QStringLiteral("2"), 14).bold().colour(24, 34, 205).hidden()
            .inside(QStringLiteral("Rectangle1")).into(StaticText26),
        derived("StaticText28", 264, 249, 124).rightAligned().into(StaticText28),
        derived("StaticText29", 407, 162, 118).into(StaticText29),
        derived("StaticText30", 407, 212, 118).into(StaticText30),
        liveLabel("StaticText35", 265, 138, 84, 18, "Multiply", StaticText35).inside(QStringLiteral("Rectangle1")),
        liveLabel("StaticText36", 454, 140, 45, 19, "Add", StaticText36).inside(QStringLiteral("Rectangle1")),
        xTerm("EditField1", 161, EditField1, grid::X1).onGotFocus([this] { EditField1_GotFocus(); }),
        xTerm("EditField2", 210, EditField2, grid::X2),
        constant("EditField3", 160, EditField3, grid::C1),
        constant("EditField4", 210, EditField4, grid::C2),
        label("StaticText20", 28, 303, 626, 33, QString(), 14).centred().multiline().colour(218, 69, 107)
            .into(StaticText20),
        button(QStringLiteral("CButton"), 585, 476, 79, 20, QStringLiteral("Exit Guide")).into(CButton)
            .onAction([this] { CButton_Action(); }),
        label("StaticText1", 217, 10, 260, 20, QStringLiteral("Quadratic Equation Guide"), 18).bold().centred()
            .colour(50, 50, 61),
        label("StaticText3", 56, 36, 185, 18, QStringLiteral("Solution by factors:"), 16).bold().colour(24, 34, 205),
        line(QStringLiteral("Line5"), 258, 175, 318, 219).pen(2),
        line(QStringLiteral("Line6"), 258, 219, 318, 175).pen(2),
        line(QStringLiteral("Line7"), 150, 242, 535, 242).pen(2),
        line(QStringLiteral("Line8"), 401, 135, 401, 295).pen(2),
        liveLabel("StaticText39", 192, 281, 84, 18, "First Term", StaticText39),
        liveLabel("StaticText41", 306, 281, 78, 18, "Last Term", StaticText41).rightAligned(),
        liveLabel("StaticText43", 428, 281, 83, 18, "Middle Term", StaticText43),
        button(QStringLiteral("PushButton2"), 553, 273, 79, 20, QStringLiteral("Continue")).hidden().into(PushButton2)
            .onAction([this] { PushButton2_Action(); }),
        bracket("StaticText11", 192, 419, 48, "x =").rightAligned().into(StaticText11)
            .onOpen([this] { StaticText11->setText(letter() + QStringLiteral(" =")); }),
        bracket("StaticText12", 20, 394, 81, "Either").rightAligned().into(StaticText12),
        label("StaticText13", 35, 446, 611, 25, QString(), 16).bold().centred().multiline().colour(64, 128, 0)
            .into(StaticText13),
        label("StaticText16", 72, 63, 82, 20, QStringLiteral("Solve:"), 16).centred().colour(24, 34, 205),
        factor("EditField5", 86, EditField5).onGotFocus([this] { EditField5_GotFocus(); }),
        factor("EditField6", 217, EditField6),
        label("StaticText27", 225, 38, 463, 20,
              QStringLiteral("(Press tab to move the cursor to the next field. Click Continue when done.)"), 12)
            .multiline().colour(119, 119, 119),
        bracket("StaticText2", 393, 83, 40, "= 0").into(StaticText2),
        button(QStringLiteral("PushButton1"), 553, 107, 79, 20, QStringLiteral("Continue")).hidden().into(PushButton1)
            .onAction([this] { PushButton1_Action(); }),
        label("StaticText10", 40, 141, 98, 69, QStringLiteral("Factorise the expression on the left of the equal sign."), 14)
            .multiline().colour(24, 34, 205).hidden().into(StaticText10),
        bracket("StaticText21", 346, 365, 61, "= 0").into(StaticText21),
        label("StaticText23", 487, 419, 74, 24, QStringLiteral("(Answer)"), 16).hidden().into(StaticText23),
        bracket("StaticText17", 73, 363, 13, "(").rightAligned().into(StaticText17),
        bracket("StaticText18", 198, 363, 18, ")(").rightAligned().into(StaticText18),
        bracket("StaticText19", 322, 363, 18, ")").rightAligned().into(StaticText19),
        canvas(QStringLiteral("Canvas1"), 154, 60, 250, 22).into(Canvas1)
            .onPaint([this](Graphics& g) { Canvas1_Paint(g); }),
        canvas(QStringLiteral("Canvas2"), 122, 339, 250, 23).into(Canvas2),
        canvas(QStringLiteral("Canvas3"), 162, 108, 250, 22).into(Canvas3),
        canvas(QStringLiteral("Canvas4"), 475, 80, 143, 19).into(Canvas4)
            .onPaint([this](Graphics& g) { Canvas4_Paint(g); }),
        label("Warning", 105, 470, 470, 33, QString(), 12).centred().multiline().colour(255, 0, 0).into(Warning),
        bracket("StaticText5", 350, 419, 33, "or").into(StaticText5),
        root("EditField10", 247, EditField10),
        root("EditField7", 374, EditField7).centred(),
        bracket("StaticText7", 107, 394, 118, "(          )").rightAligned().into(StaticText7),
        bracket("StaticText8", 229, 394, 46, "= 0").into(StaticText8),
        bracket("StaticText14", 292, 394, 46, "or").into(StaticText14),
        bracket("StaticText15", 315, 394, 118, "(            )").rightAligned().into(StaticText15),
        bracket("StaticText22", 437, 394, 46, "= 0").into(StaticText22),
        button(QStringLiteral("PushButton5"), 553, 136, 109, 20, QStringLiteral("Do By Formula")).into(PushButton5)
            .onOpen([this] {
                // When Window1 exists and its PopupMenu1 shows index 1, the formula route is
                // disabled for this window.
                const Window1* w = Window1::existing();
                if (w && w->PopupMenu1->listIndex() == 1) PushButton5->setEnabled(false);
            })
            .onAction([this] { PushButton5_Action(); }),
    });
    // Set after build, so Event_Open runs against controls that already exist.
    onOpen = [this] { Event_Open(); };
}

// The equation's letter, taken from V at the current equation index N; the grid, key rules and
// prompts all use it.
QString Guide1::letter() const { return Module1.V[Module1.N]; }

// ---- Opening ----

void Guide1::Event_Open()
{
    const int n = Module1.N;
    // When both factors are the same text, the second grid row reuses the first factor's parts
    // (Aas, ds) instead of Abst and es.
    const bool doubleRoot = TextEq(Module1.Factor1, Module1.Factor2);
    A1as = Module1.Aas;
    dxs = Module1.ds;
    A1bs = doubleRoot ? Module1.Aas : Module1.Abst;
    exs = doubleRoot ? Module1.ds : Module1.es;
    // An1[0] and An2[0] are the expected factor texts that PushButton3_Action compares against, in
    // either order.
    Module1.An1[0] = plainSigns(Module1.Factor1);
    Module1.An2[0] = plainSigns(Module1.Factor2);
    Azs = Module1.Acs;
    C1s = Module1.Ccs;
    Qz = Module1.EqLeft;
    // Must follow the assignments above, since gridConfig copies these members into the grid
    // configuration.
    gridConfig();

    const guide::Opening o = guide::rearrangeOpening(n);
    // No rearrangement needed: the grid step starts at once with the factorise prompt.
    if (!o.rearrange) {
        startGridStep();
        StaticText13->setText(kFactorise);
        return;
    }
    // The grid fields stay disabled while the rearrange step is open; PushButton1_Action enables
    // them again.
    for (EditField* f : {EditField1, EditField2, EditField3, EditField4}) f->setEnabled(false);
    StaticText2->setVisible(true);
    StaticText13->setText(o.feedback);
    if (!o.warning.isEmpty()) Warning->setText(o.warning);
    Canvas4->setVisible(true);
    // StaticText2 was made visible first, so this refresh lets Canvas4_Paint draw the hint.
    Canvas4->Refresh();
    EditField8->setVisible(true);
    EditField8->setFocus();
    PushButton1->setVisible(true);
}

// The grid's "Continue", its focus and its two live labels with help.
void Guide1::startGridStep()
{
    StaticText10->setVisible(true);
    PushButton2->setVisible(true);
    EditField1->setFocus();
    // Only First Term and Last Term turn orange here, so only they give hover help; the other live
    // labels keep their grey.
    StaticText39->setTextColor(kOrange);
    StaticText41->setTextColor(kOrange);
    StaticText20->setText(grid::kRestText);
}

void Guide1::gridConfig()
{
    grid::GridConfig& c = grid.config;
    c.letter = letter();
    c.leftSide = Qz;
    c.px = A1as;
    c.pc = dxs;
    c.qx = A1bs;
    c.qc = exs;
    c.firstTerm = Azs + letter();
    c.lastTerm = C1s;
    // Sets GuideUse to 1 on each press that the grid counts.
    c.onCountedPress = [] { Module1.GuideUse = 1; };
    // Once the grid is accepted, the factor brackets and "= 0" appear. The reduced equation is
    // drawn into Canvas2 so that it ends at 249, just inside the canvas's 250-pixel width.
    c.onAccepted = [this] {
        for (StaticText* t : {StaticText21, StaticText17, StaticText18, StaticText19}) t->setVisible(true);
        drawReduced(Canvas2, 249);
    };
    // A right grid answer swaps to the factor step: the hint and Continue go, the factor fields
    // and their OK appear, and focus moves to the first factor.
    c.onRight = [this] {
        StaticText10->setVisible(false);
        EditField5->setVisible(true);
        EditField6->setVisible(true);
        PushButton2->setVisible(false);
        PushButton3->setVisible(true);
        Warning->setText(QStringLiteral("Please key in the two factors."));
        EditField5->setFocus();
    };
}

// The reduced equation, drawn once; its end at rightEdge (0: its start at 0).
void Guide1::drawReduced(Canvas* c, double rightEdge)
{
    auto d = c->graphics();
    // x is the left edge: rightEdge minus the equation's width right-aligns it. With rightEdge 249
    // and a width of 120, drawing starts at 129. Canvas2 and Canvas3 have no paint handler, so
    // this drawing is not repeated on repaint.
    const double x = rightEdge > 0 ? rightEdge - wholeWidth(d->g(), Module1.Eq2, ReducedEquation) : 0;
    drawEquation(d->g(), Module1.Eq2, x, 17, Module1.dist2, ReducedEquation);
}

void Guide1::Canvas1_Paint(Graphics& g)
{
    const int n = Module1.N;
    // Canvas1 repaints the original equation Eq[N] with its spacing dist1[N], at height 17.
    drawEquation(g, Module1.Eq[n], 0, 17, Module1.dist1[n], ScreenEquation);
}

// The entry hint beside the rearrange field, while its "= 0" shows.
void Guide1::Canvas4_Paint(Graphics& g)
{
    // The hint shows only while StaticText2 is visible; PushButton1_Action hides the canvas once
    // the step is done.
    if (StaticText2->visible()) guide::drawEntryHint(g, letter());
}

// ---- Rearrange step ----

guide::FieldLink Guide1::rearrangeLink() { return {EditField8, PushButton1, StaticText13, Warning}; }

void Guide1::PushButton1_Action()
{
    // A failed check leaves the rearrange step as it is.
    if (!guide::checkRearranged(rearrangeLink(), Module1.N)) return;
    EditField8->setVisible(false);
    guide::say(StaticText13, QStringLiteral("Good! You've got it right!"), colour::RightGreen);
    EditField8->setTextColor(colour::Black);
    EditField8->setReadOnly(true);
    // The grid fields are enabled before startGridStep puts the focus on EditField1.
    for (EditField* f : {EditField1, EditField2, EditField3, EditField4}) f->setEnabled(true);
    startGridStep();
    Warning->setText(kFactorise);
    PushButton1->setVisible(false);
    // The rearrange field and its "= 0" are cleared, and the reduced equation is drawn from the
    // left edge of Canvas3.
    EditField8->setText(QString());
    StaticText2->setText(QString());
    Canvas4->setVisible(false);
    drawReduced(Canvas3, 0);
}

// ---- Exits ----

void Guide1::PushButton5_Action()
{
    // Window1's answers are cleared before switching to Guide2, so no answer from this guide is
    // kept.
    if (Window1* w = Window1::existing()) {
        w->Answer1->setText(QString());
        w->Answer2->setText(QString());
    }
    Close();
    showWindowNamed(QStringLiteral("Guide2"));
}

void Guide1::CButton_Action()
{
    // The caption is read before Close; it only reads Done after the root step succeeds, and only
    // then is Window1's OK pushed.
    const bool done = TextEq(CButton->caption(), QStringLiteral("Done"));
    Close();
    if (done) Window1::instance()->OKButton->Push();
}

// ---- Grid fields ----

// Every key but Tab and Return greys an editable field; Return presses the
// step's button (when there is one). True when Return was taken so.
bool Guide1::typing(EditField* f, const QString& key, PushButton* step)
{
    if (f->readOnly()) return false;
    // Tab and Return leave the colour as it is, so moving away from a marked field does not grey
    // its mark.
    if (!isKey(key, 9) && !isKey(key, 13)) f->setTextColor(colour::TypingGrey);
    // Without a step button, Return is never consumed here.
    if (!step || !isKey(key, 13)) return false;
    step->Push();
    return true;
}

bool Guide1::gridKey(EditField* f, const QString& key, bool xTerm)
{
    // nullptr means Return never presses a button from a grid field. The x-term fields also reset
    // both prompt lines on each key.
    typing(f, key, nullptr);
    if (!f->readOnly() && xTerm) {
        StaticText13->setText(kFactorise);
        Warning->setText(kFactorise);
    }
    // Snapshot of the text, caret and selection before the key lands, for the key rule to judge
    // against.
    const guide1::KeyState s{f->text(), f->selStart(), f->selText()};
    const guide1::Key k = xTerm ? guide1::xTermKey(s, key, letter()) : guide1::constantKey(s, key);
    if (k == guide1::Key::CapsWarning) {
        services().beep();
        Warning->setText(guide::CapsWarning);
    }
    // Returns false only for Key::Take; every other verdict, CapsWarning included, returns true.
    return k != guide1::Key::Take;
}

void Guide1::gridChanged(EditField* f, Field which)
{
    // X1 and X2 are settled with settleXTerm; the constants use settleConstant with Ps.
    const guide1::Edit before{f->text(), f->selStart()};
    const guide1::Edit after = which == grid::X1 || which == grid::X2 ? guide1::settleXTerm(before, letter())
                                                                      : guide1::settleConstant(before, letter(), Ps);
    // Writing only when the text differs matters because a write goes through the field and fires
    // this handler again; the second pass ends once the settle rule leaves the text unchanged.
    if (after.text != before.text) {
        f->setText(after.text);
        f->setSelStart(after.caret);
    }
    // A view is built fresh from the controls by name for each change, so fieldChanged clears the
    // labels fed by this field.
    grid::ControlGridView(grid::namedGridControls(this)).fieldChanged(which);
}

void Guide1::EditField1_GotFocus()
{
    // An editable EditField1 keeps the focus. A read-only one passes it to EditField5 if shown,
    // else the focus is cleared.
    if (!EditField1->readOnly()) return;
    if (EditField5->visible()) EditField5->setFocus();
    else clearFocus();
}

// ---- Hover help ----

QString Guide1::liveHelp(const StaticText* label)
{
    const QString l = Module1.V[Module1.N];
    const QString name = label->name();
    const QString product = QStringLiteral("The product of the two terms above the line must be equal to") + CR;
    // The label is picked by control name. Any other name, StaticText43 here, gets the middle-term
    // text. With Acs "2" and letter x, StaticText39's text ends "which is 2x^2.".
    if (name == QLatin1String("StaticText35"))
        return QStringLiteral("Multiply vertically down each column and diagonally along the lines.");
    if (name == QLatin1String("StaticText36"))
        return QStringLiteral("Add the two terms vertically down to get the Middle Term.");
    if (name == QLatin1String("StaticText39"))
        return product + QStringLiteral("the First Term of the expression which is ") + Module1.Acs + l + QStringLiteral("^2.");
    if (name == QLatin1String("StaticText41"))
        return product + QStringLiteral("the Last Term of the expression, that is ") + Module1.Ccs + QStringLiteral(".");
    return QStringLiteral("The sum of the two terms above the line must be equal to") + CR
           + QStringLiteral("the Middle Term on the left side of the equation, that is ") + Module1.Bcs + l
           + QStringLiteral(".");
}

void Guide1::hover(StaticText* label, bool entering)
{
    // The lambda defers liveHelp, so the help text is built only when an orange label is entered.
    grid::hoverLive(label, StaticText20, kOrange, entering, [label] { return liveHelp(label); });
}

// ---- Grid check ----

void Guide1::PushButton2_Action()
{
    grid::ControlGridView view(grid::namedGridControls(this));
    grid.press(view);
}

// ---- Factor and root fields ----

void Guide1::settle(EditField* f, PushButton* step, guide1::Edit (*rule)(guide1::Edit))
{
    // The step button becomes the default on every edit, even when the rule leaves the text
    // unchanged.
    step->setDefault(true);
    const guide1::Edit before{f->text(), f->selStart()};
    const guide1::Edit after = rule(before);
    if (after.text == before.text) return;
    f->setText(after.text);
    f->setSelStart(after.caret);
}

bool Guide1::factorKey(EditField* f, const QString& key)
{
    // Return in a factor field presses PushButton3 and the key goes no further.
    if (typing(f, key, PushButton3)) return true;
    if (!f->readOnly()) {
        // The second factor counts as still open while it is empty or marked red, which decides
        // whether to ask for Tab or OK.
        const bool secondOpen = EditField6->text().isEmpty() || EditField6->textColor() == colour::Red;
        StaticText13->setText(secondOpen ? QStringLiteral("Please key in the factor and press Tab.")
                                         : QStringLiteral("Please key in the factor and click OK."));
        Warning->setText(QStringLiteral("Please key in the two factors."));
    }
    const guide1::Key k = guide1::factorKey(key, letter());
    if (k == guide1::Key::CapsWarning) {
        services().beep();
        Warning->setText(guide::CapsWarning);
    }
    return k != guide1::Key::Take;
}

bool Guide1::rootKey(EditField* f, const QString& key)
{
    if (typing(f, key, PushButton4)) return true;
    if (!f->readOnly()) {
        StaticText13->setText(QStringLiteral("Please key in your answers and click OK."));
        if (const auto warning = guide::twoDecimalWarning(Module1.N)) Warning->setText(*warning);
    }
    // Roots are filtered with the decimal-point setting DecPt; only Key::Take returns false.
    return guide1::rootKey(key, Module1.DecPt) != guide1::Key::Take;
}

void Guide1::EditField5_GotFocus()
{
    if (!EditField5->readOnly()) return;
    if (EditField10->visible()) EditField10->setFocus();
    else clearFocus();
}

// ---- Factor step ----

void Guide1::PushButton3_Action()
{
    // Both fields empty is a prompt, not a wrong answer, and it resets the check count co1.
    if (EditField5->text().isEmpty() && EditField6->text().isEmpty()) {
        StaticText13->setTextColor(colour::PromptBlue);
        StaticText13->setText(QStringLiteral("Please key in your answers."));
        EditField5->setFocus();
        co1 = 0;
    } else {
        // Each typed factor is rewritten through guide::rearranged before comparing, and the
        // rewritten text stays in the field.
        for (EditField* f : {EditField5, EditField6}) f->setText(guide::rearranged(f->text(), letter()));
        ++co1;
        const QString e1 = Module1.An1[0], e2 = Module1.An2[0];
        const QString f1 = EditField5->text(), f2 = EditField6->text();
        // Either order is accepted: f1 may match An2[0] as long as f2 matches An1[0].
        if ((TextEq(f1, e1) && TextEq(f2, e2)) || (TextEq(f1, e2) && TextEq(f2, e1))) {
            for (EditField* f : {EditField5, EditField6}) {
                f->setTextColor(colour::Black);
                f->setBackColor(colour::Accepted);
            }
            StaticText13->setTextColor(colour::RightGreen);
            StaticText13->setText(QStringLiteral("Good! You've got both of them right!"));
            for (EditField* f : {EditField5, EditField6}) f->setReadOnly(true);
            StaticText7->setText(f1);
            StaticText15->setText(f2);
            StaticText7->setVisible(true);
            StaticText8->setVisible(true);
            Warning->setText(QStringLiteral("Now calculate and key in the final answers."));
            PushButton3->setVisible(false);
            // The second "(...) = 0" line and EditField7 appear only for two distinct factors; a
            // repeated factor leaves one root to find.
            if (!TextEq(f1, f2))
                for (Control* c : std::initializer_list<Control*>{StaticText12, StaticText14, StaticText15, StaticText22,
                                                                  StaticText5, EditField7})
                    c->setVisible(true);
            EditField10->setVisible(true);
            EditField10->setFocus();
            StaticText11->setVisible(true);
            PushButton4->setVisible(true);
        } else {
            // Which field is wrong, and against which factor: a right field anchors its partner.
            EditField* wrong[2] = {EditField5, EditField6};
            QString expected[2] = {e1, e2};
            int count = 2;
            // A right field pins its partner's expected value. With e1 "x+2", e2 "x-3" and f1
            // "x-3", f1 matches e2, so only EditField6 is marked, against "x+2".
            if (TextEq(f1, e1) || TextEq(f1, e2)) {
                wrong[0] = EditField6;
                expected[0] = TextEq(f1, e1) ? e2 : e1;
                count = 1;
            } else if (TextEq(f2, e2) || TextEq(f2, e1)) {
                expected[0] = TextEq(f2, e2) ? e1 : e2;
                count = 1;
            }
            // After more than 50 checks, markField is asked for corrections, and both fields
            // become read-only with PushButton3 hidden.
            const bool correcting = co1 > 50;
            if (correcting) {
                StaticText13->setTextColor(colour::CorrectionPurple);
                StaticText13->setText(QStringLiteral("Wrong. The corrections are in pink."));
                clearFocus();
                PushButton3->setVisible(false);
            }
            for (EditField* f : {EditField5, EditField6}) f->setTextColor(colour::Black);
            for (int i = 0; i < count; ++i) {
                // markField returns the colour and text to put in the field; without correcting,
                // the field keeps the typed text.
                const grid::FieldMark m =
                    grid::markField({grid::X1, grid::Role::Wrong, expected[i]}, wrong[i]->text(), correcting);
                wrong[i]->setTextColor(m.colour);
                wrong[i]->setText(m.text);
            }
            if (correcting) {
                for (EditField* f : {EditField5, EditField6}) f->setReadOnly(true);
            } else {
                StaticText13->setTextColor(colour::WrongGrey);
                StaticText13->setText(count == 2 ? QStringLiteral("Sorry, try again. The wrong answers are in red.")
                                                 : QStringLiteral("Sorry, try again. The wrong answer is in red."));
            }
        }
    }
    // The first field left red gets the focus with its caret at the end, ready to be edited.
    for (EditField* f : {EditField5, EditField6})
        if (f->textColor() == colour::Red) {
            f->setSelStart(int(f->text().size()));
            f->setFocus();
            break;
        }
    // Return stops pressing OK until the next edit, when settle makes it the default again.
    PushButton3->setDefault(false);
}

// ---- Root step ----

void Guide1::PushButton4_Action()
{
    const int n = Module1.N;
    // Each root is minus a constant over a coefficient: with d1 = 6 and Aa[N] = 2, first is -3.
    const double first = -Module1.d1 / double(Module1.Aa[n]), second = -Module1.ex1 / Module1.Abx;
    // The roots follow the typed factor order: if EditField5 holds An1[0], EditField10 must give
    // first and EditField7 second; otherwise they swap.
    const bool firstTypedFirst = TextEq(EditField5->text(), Module1.An1[0]);
    const QString want10 = guideRootText(firstTypedFirst ? first : second);
    const QString want7 = guideRootText(firstTypedFirst ? second : first);
    const bool oneRoot = TextEq(Module1.Factor1, Module1.Factor2);
    const QString r10 = EditField10->text(), r7 = EditField7->text();
    auto prompt = [&](const QString& text) {
        StaticText13->setTextColor(colour::PromptBlue);
        StaticText13->setText(text);
        EditField10->setFocus();
    };
    auto succeed = [&](const QString& message, bool both) {
        std::vector<EditField*> fields{EditField10};
        if (both) fields.push_back(EditField7);
        for (EditField* f : fields) {
            f->setTextColor(colour::Black);
            f->setBackColor(colour::Accepted);
        }
        StaticText13->setTextColor(colour::RightGreen);
        StaticText13->setText(message);
        StaticText23->setVisible(true);
        for (EditField* f : fields) f->setReadOnly(true);
        Window1* w = Window1::instance();
        w->Answer1->setText(r10);
        if (both) w->Answer2->setText(r7);
        CButton->setCaption(QStringLiteral("Done"));
        Warning->setText(QString());
        PushButton4->setVisible(false);
        clearFocus();
    };
    // Empty fields are prompted for before any check. With one root, only EditField10 is checked.
    if (r10.isEmpty() && oneRoot) prompt(QStringLiteral("Please key in the answer."));
    else if (r10.isEmpty() && r7.isEmpty()) prompt(QStringLiteral("Please key in your answers."));
    else if (oneRoot && TextEq(r10, want10)) succeed(QStringLiteral("Good! That's the correct answer! Click 'Done'."), false);
    else if (TextEq(r10, want10) && TextEq(r7, want7)) succeed(QStringLiteral("Good! You've got them right! Click 'Done'."), true);
    else if (!oneRoot) {
        // Both fields are marked by guide::markWrong against their expected roots, and the message
        // counts how many are wrong.
        const bool wrong10 = !TextEq(r10, want10), wrong7 = !TextEq(r7, want7);
        guide::markWrong({{EditField10, want10}, {EditField7, want7}});
        guide::say(StaticText13, wrong10 && wrong7 ? QStringLiteral("Sorry, try again. The wrong answers are in red.")
                                                   : QStringLiteral("Sorry, try again. The wrong answer is in red."),
                   colour::WrongGrey);
        // Focus goes to EditField10 if it is wrong, otherwise to EditField7, with the caret at the
        // end.
        EditField* first = wrong10 ? EditField10 : EditField7;
        first->setSelStart(int(first->text().size()));
        first->setFocus();
    } else {
        // A wrong single root gets only this message and the focus; the field is not marked.
        StaticText13->setText(QStringLiteral("Sorry, your answer is wrong. Please try again."));
        EditField10->setFocus();
    }
    // As in the factor step, Return stops pressing OK until the next edit makes it the default
    // again.
    PushButton4->setDefault(false);
}
