/*
 * Exercises the main window under gtest with a Qt application. Each test takes the window from
 * Window1::instance(), drives it with the tests/support helpers (type, click, press, hover), then
 * checks control properties and the shared Module1 state the window writes. Table-driven tests
 * call reopen() for every row, so each row starts from a freshly opened window on a reset Module1.
 * The groups cover creation order and layout, the start state and styling of controls, the rule
 * for the first character of the name, how the type radios set Level and the method popup, hover
 * effects on the bold labels and the hint box, and picture loading through ts().resources. The
 * Pictures tests are plain TEST cases and do not use the fixture.
 */
#include "app/pictures.h"
#include "app/window1.h"
#include "info/infobox.h"
#include "engine/module1.h"
#include "platform/pictures.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace vx;
using vx::test::ts;

namespace {

// Fixture for the window tests. The window writes into the shared Module1, so the module is reset
// on both sides of every test to keep one test's Level, DecPt or RFresh from leaking into the
// next.
class Window1Test : public ::testing::Test {
protected:
    void SetUp() override { Module1.reset(); }
    void TearDown() override { Module1.reset(); }

    // A window opened afresh on a fresh run (for tables whose rows each need one).
    static Window1* reopen()
    {
        // The old window is closed and the event queue settled before Module1 is reset. Events
        // still queued for the old window are then handled against the old state, not the fresh
        // one.
        if (Window1* old = Window1::existing()) old->closeNow();
        test::settle();
        Module1.reset();
        // Clearing the requests means a later pendingRequests() check sees only what the new
        // window asked for.
        clearPendingRequests();
        return Window1::instance();
    }

    // Moves the pointer to a spot of the backdrop where no control lies.
    static void hoverNowhere(Window1* w) { test::hover(w, 5, 540); }

    // Collects the texts of the five type labels that are currently bold, always in the order
    // StaticText7, 8, 9, 10, 18. Tests compare the result with an empty or one-element list, which
    // proves that no label, or exactly one, is highlighted.
    static QStringList boldLabels(Window1* w)
    {
        QStringList out;
        for (StaticText* t : {w->StaticText7, w->StaticText8, w->StaticText9, w->StaticText10, w->StaticText18})
            if (t->bold()) out << t->text();
        return out;
    }
};

// ---------------------------------------------------------------- layout

TEST_F(Window1Test, ControlsAreCreatedInTheirOrderSoLaterOnesLieOnTop)
{
    // The list is the creation order, and later controls lie on top of earlier ones. ImageWell1
    // appears six times because each member of the control array counts as its own control.
    const QStringList order = {
        "Canvas1", "StaticText6", "StaticText7", "StaticText8", "StaticText9", "StaticText10", "ContinueButton",
        "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "OKButton", "NameField", "ClassField",
        "DateField", "Answer1", "Answer2", "ImageWell1", "ImageWell1", "ImageWell1", "ImageWell1", "ImageWell1",
        "ImageWell1", "HelpButton", "ScoreText", "Timer1", "TimerText", "RorWStaticText", "QuitButton",
        "PrintButton", "InfoButton", "StartButton", "StaticText4", "Rectangle1", "StaticText1", "StaticText5",
        "Rectangle3", "EquationNumber", "StaticText11", "StaticText35", "StaticText13", "StaticText12",
        "StaticText14", "StaticText15", "StaticText16", "StaticText17", "RadioButton5", "StaticText18",
        "PopupMenu1", "EditField5", "EditField2", "EditField6", "EditField1", "StaticText22", "StaticText23",
        "StaticText21", "EqButton", "GuideButton", "StaticText24", "StaticText19", "PushButton1",
    };
    Window1* w = Window1::instance();
    QStringList names;
    for (const auto& c : w->controls()) names << c->name();
    EXPECT_EQ(names, order);
    // Members are numbered 1 to 6, matching the six ImageWell1 entries in the list above.
    for (int i = 1; i <= 6; ++i) {
        ASSERT_NE(w->ImageWell1[i], nullptr);
        EXPECT_EQ(w->ImageWell1[i]->index(), i);
    }
    EXPECT_EQ(w->ImageWell1[0], nullptr); // there is no member 0
    // The hint box covers the info button's corner; the user equation row covers the canvas.
    EXPECT_EQ(w->controlAt(QPoint(50, 70)), w->InfoButton); // passive box lets the pointer through
    // The hint text sits inside Rectangle1 and the equation number inside Rectangle3. These parent
    // links are what make each rectangle and its text one unit.
    EXPECT_EQ(w->StaticText1->parentControl(), w->Rectangle1);
    EXPECT_EQ(w->EquationNumber->parentControl(), w->Rectangle3);
}

TEST_F(Window1Test, WindowIsAFixedDocumentWithTheMenuBarAndBackdrop)
{
    Window1* w = Window1::instance();
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->title(), QStringLiteral("Vantorix"));
    // The content is fixed at 733 by 550 and the minimum size equals the maximum, so the window
    // cannot be resized. Only a close button is offered, with no minimise button.
    EXPECT_EQ(w->content()->size(), QSize(733, 550));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_NE(w->findChild<QMenuBar*>(), nullptr);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // An invalid back colour means the window draws no solid fill of its own, which is why the
    // backdrop picture can show at (3, 3).
    EXPECT_FALSE(w->backColor().isValid());

    // (3, 3) lies under no control: what shows there is the backdrop.
    const QImage* back = x_VXBack5();
    ASSERT_NE(back, nullptr);
    // Grabbing the content renders it, so this checks the pixel that is actually painted rather
    // than a stored property.
    const QImage shot = w->content()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(3, 3), back->pixelColor(3, 3));
}

TEST_F(Window1Test, AtStartOnlyTheSetUpScoreClockAwardsAndHelpShow)
{
    // Every control not listed here must be visible, and every control not listed in disabled must
    // be enabled. A new control therefore has to be placed in these sets according to its start
    // state.
    const std::set<QString> hidden = {
        "ContinueButton", "OKButton", "Answer1", "Answer2", "QuitButton", "PrintButton", "StaticText4",
        "Rectangle1", "StaticText1", "StaticText11", "StaticText15", "StaticText16", "EditField5", "EditField2",
        "EditField6", "EditField1", "StaticText22", "StaticText23", "StaticText21", "EqButton", "StaticText24",
        "StaticText19",
    };
    // Answer1 and Answer2 are both hidden and disabled. StartButton, GuideButton and PushButton1
    // are shown but cannot be used at start.
    const std::set<QString> disabled = {"Answer1", "Answer2", "StartButton", "GuideButton", "PushButton1"};
    Window1* w = Window1::instance();
    for (const auto& c : w->controls()) {
        EXPECT_EQ(c->visible(), !hidden.count(c->name())) << c->name().toStdString();
        EXPECT_EQ(c->enabled(), !disabled.count(c->name())) << c->name().toStdString();
    }
    // No type is chosen at start, so none of the five type radios is set and no label is bold.
    for (RadioButton* r : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
        EXPECT_FALSE(r->value());
    EXPECT_TRUE(boldLabels(w).isEmpty());
    // Timer1 is set up at opening with mode 2 and a 1000 ms period, while the equation, score and
    // timer texts are still empty.
    EXPECT_EQ(w->Timer1->mode(), 2);
    EXPECT_EQ(w->Timer1->period(), 1000);
    EXPECT_EQ(w->EquationNumber->text(), QString());
    EXPECT_EQ(w->ScoreText->text(), QString());
    EXPECT_EQ(w->TimerText->text(), QString());
}

TEST_F(Window1Test, GeometryOfEveryKindOfControl)
{
    // An index of -1 looks up a single control, and the ImageWell1 rows give a member index. Only
    // members 1, 4 and 6 of the array are sampled.
    struct Row { const char* name; int index, l, t, w, h; };
    const Row rows[] = {
        {"Canvas1", -1, 264, 317, 252, 22},      {"StaticText6", -1, 73, 91, 95, 15},
        {"RadioButton5", -1, 57, 218, 18, 18},   {"NameField", -1, 214, 162, 380, 22},
        {"ClassField", -1, 325, 226, 120, 23},   {"DateField", -1, 210, 226, 92, 22},
        {"ImageWell1", 1, 208, 477, 32, 32},     {"ImageWell1", 4, 378, 477, 32, 32},
        {"ImageWell1", 6, 492, 477, 32, 32},     {"OKButton", -1, 601, 400, 76, 20},
        {"ContinueButton", -1, 600, 400, 76, 20}, {"EqButton", -1, 600, 399, 76, 20},
        {"PrintButton", -1, 588, 226, 100, 20},  {"StartButton", -1, 586, 224, 98, 20},
        {"PushButton1", -1, 486, 224, 89, 20},   {"PopupMenu1", -1, 44, 282, 134, 20},
        {"Rectangle1", -1, 39, 56, 54, 55},      {"StaticText1", -1, 40, 60, 53, 46},
        {"Rectangle3", -1, 209, 316, 37, 26},    {"EditField1", -1, 420, 318, 60, 22},
        {"StaticText22", -1, 407, 318, 16, 22},  {"StaticText23", -1, 332, 316, 12, 22},
        {"RorWStaticText", -1, 42, 439, 650, 23}, {"HelpButton", -1, 601, 497, 76, 20},
    };
    Window1* w = Window1::instance();
    for (const Row& r : rows) {
        // ASSERT stops the whole test at the first name that is not found, because the geometry
        // check after it would dereference null.
        Control* c = w->control(QString::fromLatin1(r.name), r.index);
        ASSERT_NE(c, nullptr) << r.name;
        // The rectangle is built from left, top, width and height, so all four values must match.
        // The name and index are streamed so a failure points to its row.
        EXPECT_EQ(QRect(c->left(), c->top(), c->width(), c->height()), QRect(r.l, r.t, r.w, r.h)) << r.name << r.index;
    }
}

TEST_F(Window1Test, TextsFontsAndColoursOfTheStaticTexts)
{
    // One row per static text: expected text, font family, point size, bold, alignment, text
    // colour and whether it wraps onto several lines.
    struct Row { const char* name; QString text; const char* font; double size; bool bold; Align align; QColor colour; bool multi; };
    // Near-identical colours such as (255, 254, 38) and (255, 254, 35) are distinct expected
    // values, so every colour must match exactly.
    const Row rows[] = {
        {"StaticText6", "SELECT TYPE:", "Chicago", 12, false, Align::Left, QColor(255, 254, 38), false},
        {"StaticText18", "Sums By User", "Helvetica", 12, false, Align::Left, QColor(255, 255, 255), false},
        {"StaticText5", "Please type in your name:", "System", 14, false, Align::Left, QColor(255, 254, 38), false},
        {"StaticText35", "Class: (Optional)", "System", 14, false, Align::Left, QColor(255, 254, 35), false},
        {"StaticText4", "Solve", "Helvetica", 14, true, Align::Left, QColor(0, 0, 0), true},
        {"EquationNumber", "", "Helvetica", 15, true, Align::Left, QColor(0, 0, 0), false},
        {"StaticText11", "If an answer exceeds 2 decimal places,\rgive the answer correct to 2 decimal places.",
         "System", 12, false, Align::Left, QColor(0, 0, 0), true},
        {"StaticText16", "Your answer:  x =", "System", 14, true, Align::Right, QColor(255, 254, 35), false},
        {"StaticText12", "Scoreboard", "Helvetica", 14, true, Align::Center, QColor(255, 204, 102), false},
        {"StaticText14", "Timer", "Helvetica", 14, false, Align::Center, QColor(255, 204, 102), false},
        {"ScoreText", "", "System", 20, false, Align::Right, QColor(0, 0, 0), true},
        {"TimerText", "", "System", 16, false, Align::Center, QColor(0, 0, 0), false},
        {"StaticText1", "Click a\rButton\rBelow", "System", 12, false, Align::Center, QColor(246, 63, 27), true},
        {"StaticText23", "2", "Helvetica", 12, true, Align::Left, QColor(0, 0, 0), false},
        {"StaticText21", "= 0", "Helvetica", 16, true, Align::Left, QColor(0, 0, 0), false},
        {"StaticText24", "Note: If there is no middle term, key in as 0x.", "Helvetica", 12, false, Align::Left,
         QColor(230, 230, 230), false},
        {"StaticText19", "or", "System", 14, true, Align::Right, QColor(255, 254, 35), false},
    };
    Window1* w = Window1::instance();
    for (const Row& r : rows) {
        // ctl<StaticText> fetches the named control as a StaticText. SCOPED_TRACE tags every
        // failed expectation below with the row's name.
        auto* t = w->ctl<StaticText>(QString::fromLatin1(r.name));
        SCOPED_TRACE(r.name);
        EXPECT_EQ(t->text(), r.text);
        EXPECT_EQ(t->textFont(), QString::fromLatin1(r.font));
        EXPECT_EQ(t->textSize(), r.size);
        EXPECT_EQ(t->bold(), r.bold);
        // No static text is italic or underlined, so this one check covers every row.
        EXPECT_FALSE(t->italic() || t->underline());
        EXPECT_EQ(t->alignment(), r.align);
        EXPECT_EQ(t->textColor(), r.colour);
        EXPECT_EQ(t->multiline(), r.multi);
    }
    // The carriage returns in the stored text act as line breaks: "Click a\rButton\rBelow" is
    // drawn as the three lines listed here.
    EXPECT_EQ(w->StaticText1->drawnLines(), QStringList({"Click a", "Button", "Below"}));
}

TEST_F(Window1Test, FieldsTheirLimitsFontsAndColours)
{
    struct Row { const char* name; QString text; int limit; const char* font; double size; bool bold; Align align; QColor back; };
    // limit is the most characters a field accepts. EditField2 holds a single character and starts
    // as x, and EditField6 and EditField1 start as +, with a green back that matches Rectangle3's
    // fill.
    const Row rows[] = {
        {"NameField", "", 40, "System", 12, false, Align::Left, QColor(255, 255, 255)},
        {"ClassField", "", 12, "System", 12, false, Align::Left, QColor(255, 255, 255)},
        {"Answer1", "", 12, "Helvetica", 15, true, Align::Left, QColor(255, 255, 255)},
        {"Answer2", "", 12, "Helvetica", 15, true, Align::Left, QColor(255, 255, 255)},
        {"EditField5", "", 5, "Helvetica", 16, true, Align::Right, QColor(209, 255, 191)},
        {"EditField2", "x", 1, "Helvetica", 16, true, Align::Left, QColor(209, 255, 191)},
        {"EditField6", "+", 7, "Helvetica", 16, true, Align::Right, QColor(209, 255, 191)},
        {"EditField1", "+", 7, "Helvetica", 16, true, Align::Center, QColor(209, 255, 191)},
    };
    Window1* w = Window1::instance();
    for (const Row& r : rows) {
        auto* f = w->ctl<EditField>(QString::fromLatin1(r.name));
        SCOPED_TRACE(r.name);
        EXPECT_EQ(f->text(), r.text);
        EXPECT_EQ(f->limitText(), r.limit);
        EXPECT_EQ(f->textFont(), QString::fromLatin1(r.font));
        EXPECT_EQ(f->textSize(), r.size);
        EXPECT_EQ(f->bold(), r.bold);
        EXPECT_EQ(f->alignment(), r.align);
        // Every field draws black text and none is read-only, so these are checked outside the
        // table.
        EXPECT_EQ(f->textColor(), QColor(0, 0, 0));
        EXPECT_EQ(f->backColor(), r.back);
        EXPECT_FALSE(f->readOnly());
    }
    // DateField is checked only for its limit of 11, not for its font or colours.
    EXPECT_EQ(w->DateField->limitText(), 11);
    // A 13th character is refused in the class field.
    test::type(w->ClassField, QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(w->ClassField->text(), QStringLiteral("ABCDEFGHIJKL"));
}

TEST_F(Window1Test, ButtonsPopupShapesAndAwardWells)
{
    Window1* w = Window1::instance();
    struct Row { PushButton* b; QString caption; bool isDefault; };
    // Captions are compared exactly, including the double space in "Print  Report". Only OKButton,
    // StartButton and EqButton are default buttons.
    const Row rows[] = {
        {w->ContinueButton, "Continue", false}, {w->OKButton, "OK", true},        {w->QuitButton, "Quit", false},
        {w->PrintButton, "Print  Report", false}, {w->InfoButton, "Info", false}, {w->StartButton, "Practise Now", true},
        {w->EqButton, "OK", true},              {w->GuideButton, "Guide Me", false}, {w->PushButton1, "2 Players", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.b->name().toStdString());
        EXPECT_EQ(r.b->caption(), r.caption);
        EXPECT_EQ(r.b->isDefault(), r.isDefault);
        EXPECT_FALSE(r.b->isCancel());
        EXPECT_EQ(r.b->textFont(), QStringLiteral("System"));
        EXPECT_EQ(r.b->textSize(), 12);
    }
    // Return does nothing at start: the only default button shown is disabled.
    EXPECT_EQ(w->defaultButton(), nullptr);

    // The popup offers three methods and starts on index 0, "Any Method".
    EXPECT_EQ(w->PopupMenu1->listCount(), 3);
    EXPECT_EQ(w->PopupMenu1->list(0), QStringLiteral("Any Method"));
    EXPECT_EQ(w->PopupMenu1->list(1), QStringLiteral("By Factors Only"));
    EXPECT_EQ(w->PopupMenu1->list(2), QStringLiteral("By Formula Only"));
    EXPECT_EQ(w->PopupMenu1->listIndex(), 0);
    EXPECT_EQ(w->PopupMenu1->helpTag(), QStringLiteral("Click to select the method(s)."));
    // PopupMenu1 is the only control with a help tag, so giving any other control a tag makes this
    // loop fail.
    for (const auto& c : w->controls()) {
        if (c.get() == w->PopupMenu1) continue;
        EXPECT_TRUE(c->helpTag().isEmpty()) << c->name().toStdString();
    }

    // Rectangle1's 3-pixel border uses the same colour as StaticText1's text, (246, 63, 27).
    EXPECT_EQ(w->Rectangle1->fillColor(), QColor(255, 255, 255));
    EXPECT_EQ(w->Rectangle1->borderColor(), QColor(246, 63, 27));
    EXPECT_EQ(w->Rectangle1->borderWidth(), 3);
    EXPECT_EQ(w->Rectangle3->fillColor(), QColor(209, 255, 191));
    EXPECT_EQ(w->Rectangle3->borderColor(), QColor(0, 0, 0));
    EXPECT_EQ(w->Rectangle3->borderWidth(), 1);

    // Well N shows the picture named colourN. hasPicture holds only when the resource is found,
    // which the test without pictures contrasts.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(w->ImageWell1[i]->pictureName(), QStringLiteral("colour%1").arg(i));
        EXPECT_TRUE(w->ImageWell1[i]->hasPicture()) << i;
    }
}

TEST_F(Window1Test, TabMovesAmongTheFieldsNameClassDateThenAnswersThenTheUserRow)
{
    Window1* w = Window1::instance();
    // These fields start hidden or disabled, so they are shown and enabled here to let them take
    // part in the Tab order.
    for (EditField* f : {w->Answer1, w->Answer2, w->EditField5, w->EditField2, w->EditField6, w->EditField1}) {
        f->setVisible(true);
        f->setEnabled(true);
    }
    w->NameField->setFocus();
    QStringList seen{w->focusedField()->name()};
    // Nine presses from NameField visit the other eight fields and come back to NameField, which
    // shows that the order closes into a loop.
    for (int i = 0; i < 9; ++i) {
        test::press(w->focusedField(), Qt::Key_Tab);
        // ASSERT stops the test if focus leaves the fields, because focusedField() would then be
        // null on the next press.
        ASSERT_NE(w->focusedField(), nullptr);
        seen << w->focusedField()->name();
    }
    EXPECT_EQ(seen, QStringList({"NameField", "ClassField", "DateField", "Answer1", "Answer2", "EditField5",
                                 "EditField2", "EditField6", "EditField1", "NameField"}));
}

// ---------------------------------------------------------------- opening

TEST_F(Window1Test, OpeningWritesDateCaptionAndThePrompt)
{
    // The date is set on the services before instance() opens the window, because the window
    // writes it into DateField at opening.
    ts().date = QStringLiteral("02.03.27");
    Window1* w = Window1::instance();
    EXPECT_EQ(w->DateField->text(), QStringLiteral("02.03.27"));
    // Opening also leaves Module1.da holding a valid value.
    EXPECT_TRUE(Module1.da.isValid());
    EXPECT_EQ(w->HelpButton->caption(), QStringLiteral("Vuror Iz"));
    EXPECT_EQ(w->RorWStaticText->text(), QStringLiteral("To begin, enter your name or click a button for more info."));
    EXPECT_EQ(w->RorWStaticText->textColor(), QColor(255, 255, 255));
    // Level 0 means no type is chosen yet, and opening the window queues no requests.
    EXPECT_EQ(Module1.Level, 0);
    EXPECT_TRUE(pendingRequests().isEmpty());

    // A date typed over it stays as typed; nothing checks it.
    w->DateField->setText(QString());
    // The field is emptied first so the typed text replaces the date. The limit of 11 still admits
    // the 10-character "1st of May".
    test::type(w->DateField, QStringLiteral("1st of May"));
    EXPECT_EQ(w->DateField->text(), QStringLiteral("1st of May"));
}

TEST_F(Window1Test, DecimalPointIsTheFormattersSeparator)
{
    // Each separator needs its own reopen, because Module1.DecPt is set when a window opens.
    for (const QString& sep : {QStringLiteral("."), QStringLiteral(",")}) {
        ts().decimalSep = sep;
        reopen();
        EXPECT_EQ(Module1.DecPt, sep);
    }
}

TEST_F(Window1Test, TickAndCrossComeFromTheLastSymbolFontInTheList)
{
    // tick and cross are the marks expected once a symbol font is found, and the rows without one
    // expect a different pair.
    const QString tick = QString(QChar(0x2713)), cross = QString(QChar(0x2717));
    struct Row { QStringList families; QString fon, tik, cros; };
    // Read from the rows: whichever of "Zapf Dingbats" and "Monotype Sorts" comes last in the
    // family list wins, and similar names such as "Zapf Dingbats Std" or "Sorts" do not count. For
    // example, {Monotype Sorts, Arial, Zapf Dingbats, Times} gives Zapf Dingbats because it comes
    // later. With no match, Fon is "Geneva" with the fallback pair.
    const Row rows[] = {
        {{"Liberation Sans", "DejaVu Sans"}, "Geneva", QString(QChar(0x221A)), "X"},
        {{}, "Geneva", QString(QChar(0x221A)), "X"},
        {{"Zapf Dingbats Std", "Sorts"}, "Geneva", QString(QChar(0x221A)), "X"},
        {{"Zapf Dingbats", "Liberation Sans"}, "Zapf Dingbats", tick, cross},
        {{"Liberation Sans", "Monotype Sorts"}, "Monotype Sorts", tick, cross},
        {{"Monotype Sorts", "Arial", "Zapf Dingbats", "Times"}, "Zapf Dingbats", tick, cross},
        {{"Zapf Dingbats", "Monotype Sorts"}, "Monotype Sorts", tick, cross},
        // Names compare as the program compares texts; the list's own spelling is kept.
        {{"zapf dingbats"}, "zapf dingbats", tick, cross},
    };
    for (const Row& r : rows) {
        ts().families = r.families;
        // The families are set before reopening, because the symbol font is chosen when the window
        // opens.
        reopen();
        SCOPED_TRACE(r.families.join(QStringLiteral(", ")).toStdString());
        EXPECT_EQ(Module1.Fon, r.fon);
        EXPECT_EQ(Module1.Tik, r.tik);
        EXPECT_EQ(Module1.Cros, r.cros);
        // In every row the two marks differ, so a right and a wrong answer always look different.
        EXPECT_NE(Module1.Tik, Module1.Cros);
    }
}

TEST_F(Window1Test, ActivationAndDeactivationAskForOneFullRepaint)
{
    Window1* w = Window1::instance();
    w->activateWindow();
    // The test waits until the window is really active, so the next switch is a genuine loss of
    // the front.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Losing the front to another window, then regaining it.
    QWidget other;
    other.show();
    // RFresh is zeroed just before each switch, so earlier repaints, such as those from the first
    // activation, are not counted. Exactly one is expected per change.
    Module1.RFresh = 0;
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(Module1.RFresh, 1);
    Module1.RFresh = 0;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(Module1.RFresh, 1);
}

// ---------------------------------------------------------------- name rule

TEST_F(Window1Test, NameMustBeginWithALetterOrTheFieldEmpties)
{
    // A kept name is one whose first character is an ASCII letter, and any other first character
    // empties the field. '@', '[', '`' and '{' lie right next to the letter ranges in ASCII, so
    // they test both edges of A–Z and a–z.
    struct Row { QString typed; QString kept; };
    const Row rows[] = {
        {"Ada", "Ada"}, {"z", "z"}, {"J", "J"}, {"A1 b!", "A1 b!"},
        {"7", ""}, {" ", ""}, {"'", ""}, {"@", ""}, {"[", ""}, {"`", ""}, {"{", ""},
        // The refused key goes, then the letters start a name afresh.
        {"7Ada", "Ada"}, {" Ada", "Ada"}, {"'Ada", "Ada"},
    };
    for (const Row& r : rows) {
        // Each row gets a fresh window with an empty name field and no type chosen, so both start
        // buttons must stay disabled whatever is typed.
        Window1* w = reopen();
        test::type(w->NameField, r.typed);
        SCOPED_TRACE(r.typed.toStdString());
        EXPECT_EQ(w->NameField->text(), r.kept);
        // No type chosen: both start buttons stay disabled whatever the name.
        EXPECT_FALSE(w->StartButton->enabled());
        EXPECT_FALSE(w->PushButton1->enabled());
    }
}

TEST_F(Window1Test, AnAccentedOrBlankFirstCharacterEmptiesTheWholeNameAlsoWhenWrittenAtOnce)
{
    Window1* w = Window1::instance();
    // Average is chosen first so that a valid name enables StartButton. That lets the test see a
    // bad name turn it off again.
    test::click(w->RadioButton2);
    for (const QString& name : {QStringLiteral("\u00C9lodie"), QStringLiteral(" Bo"), QStringLiteral("1Bo")}) {
        // Setting "Bo" before each bad name shows the button enabled, so the later disabled check
        // shows that the bad name changed it. Setting the whole text at once still tests only its
        // first character: É is not an ASCII letter.
        w->NameField->setText(QStringLiteral("Bo"));
        ASSERT_TRUE(w->StartButton->enabled());
        w->NameField->setText(name);
        EXPECT_EQ(w->NameField->text(), QString()) << name.toStdString();
        EXPECT_FALSE(w->StartButton->enabled());
        EXPECT_FALSE(w->PushButton1->enabled());
    }
}

TEST_F(Window1Test, EditingTheFrontOfANameTestsTheNewFirstCharacter)
{
    // Row: the starting name, the caret position, a key to press (0 for none), text to type at the
    // caret, and the expected result. For example, "A1x" with Backspace at caret 1 deletes the A
    // and leaves "1x", whose digit empties the whole field.
    struct Row { QString name; int caret; int key; QString typed; QString after; };
    const Row rows[] = {
        {"Ada", 0, 0, "1", ""},            // a digit in front empties all
        {"Ada", 1, Qt::Key_Backspace, "", "da"},
        {"A1x", 1, Qt::Key_Backspace, "", ""},
        {"A x", 1, Qt::Key_Backspace, "", ""},
        {"A", 1, Qt::Key_Backspace, "", ""},
    };
    for (const Row& r : rows) {
        Window1* w = reopen();
        test::click(w->RadioButton1);
        test::type(w->NameField, r.name);
        // setSelStart places the caret so the following key or typing edits at that point rather
        // than at the end.
        w->NameField->setSelStart(r.caret);
        if (r.key) test::press(w->NameField, r.key);
        if (!r.typed.isEmpty()) test::type(w->NameField, r.typed);
        SCOPED_TRACE((r.name + " -> " + r.after).toStdString());
        EXPECT_EQ(w->NameField->text(), r.after);
        // With Easy chosen, both start buttons are enabled exactly when some text remains after
        // the edit.
        EXPECT_EQ(w->StartButton->enabled(), !r.after.isEmpty());
        EXPECT_EQ(w->PushButton1->enabled(), !r.after.isEmpty());
    }
}

TEST_F(Window1Test, RefusingANameRunsTheRuleOnceMoreAndNoFurther)
{
    Window1* w = Window1::instance();
    int runs = 0;
    // The current TextChange handler is wrapped to count its runs. The digit triggers one run,
    // which empties the field, and that emptying triggers one more run that finds nothing to
    // refuse. A count of 2 shows the chain stops there.
    const auto rule = w->NameField->TextChange;
    w->NameField->TextChange = [&] { ++runs; rule(); };
    test::type(w->NameField, QStringLiteral("9"));
    EXPECT_EQ(runs, 2); // the digit, then the emptying
    EXPECT_EQ(w->NameField->text(), QString());
}

TEST_F(Window1Test, AFortyFirstCharacterOfTheNameIsRefused)
{
    Window1* w = Window1::instance();
    // Forty-five letters are typed, and the 40-character limit keeps exactly 40.
    test::type(w->NameField, QStringLiteral("A").repeated(45));
    EXPECT_EQ(w->NameField->text().size(), 40);
}

TEST_F(Window1Test, StartButtonsFollowNameAndTypeInEitherOrder)
{
    // From the rows: a name alone or a type alone enables nothing. Sums By User (level 5) enables
    // Start but not "2 Players", and levels 1 to 4 enable both.
    struct Row { QString name; int level; bool start, twoPlayers; };
    const Row rows[] = {
        {"", 0, false, false}, {"", 2, false, false}, {"", 5, false, false},
        {"Jo", 0, false, false}, {"Jo", 1, true, true}, {"Jo", 2, true, true},
        {"Jo", 3, true, true},  {"Jo", 4, true, true}, {"Jo", 5, true, false},
    };
    // The table runs in both orders, name then type and type then name, because the buttons must
    // be updated from either change.
    for (bool nameFirst : {true, false}) {
        for (const Row& r : rows) {
            Window1* w = reopen();
            // Level 0 means no radio is clicked. Otherwise RadioButtonN is looked up by name.
            RadioButton* radio = r.level ? w->ctl<RadioButton>(QStringLiteral("RadioButton%1").arg(r.level)) : nullptr;
            if (nameFirst) test::type(w->NameField, r.name);
            if (radio) test::click(radio);
            if (!nameFirst) test::type(w->NameField, r.name);
            SCOPED_TRACE(QStringLiteral("%1 level %2 %3").arg(r.name).arg(r.level).arg(nameFirst ? "name first" : "type first").toStdString());
            EXPECT_EQ(Module1.Level, r.level);
            EXPECT_EQ(w->StartButton->enabled(), r.start);
            EXPECT_EQ(w->PushButton1->enabled(), r.twoPlayers);
        }
    }
}

TEST_F(Window1Test, DeletingTheWholeNameDisablesBothStartButtons)
{
    Window1* w = Window1::instance();
    test::click(w->RadioButton3);
    test::type(w->NameField, QStringLiteral("Li"));
    ASSERT_TRUE(w->PushButton1->enabled());
    // Two backspaces remove both letters of "Li", leaving the field empty.
    test::press(w->NameField, Qt::Key_Backspace);
    test::press(w->NameField, Qt::Key_Backspace);
    EXPECT_EQ(w->NameField->text(), QString());
    EXPECT_FALSE(w->StartButton->enabled());
    EXPECT_FALSE(w->PushButton1->enabled());
}

// ---------------------------------------------------------------- type of sums

TEST_F(Window1Test, EachTypeSetsLevelMethodLabelAndFocus)
{
    // Row: the type level, the expected popup index, whether the popup stays enabled, and the
    // label expected to be bold. Every type except By Formula resets the popup to 0 even though
    // index 1 was selected before, while By Formula forces index 2 and locks the popup.
    struct Row { int level; int method; bool popupEnabled; QString label; };
    const Row rows[] = {
        {1, 0, true, "Easy"}, {2, 0, true, "Average"}, {3, 0, true, "Challenging"},
        {4, 2, false, "By Formula"}, {5, 0, true, "Sums By User"},
    };
    for (const Row& r : rows) {
        Window1* w = reopen();
        w->PopupMenu1->setListIndex(1); // "By Factors Only" before the choice
        // NameField is disabled beforehand to show that choosing a type enables it again and moves
        // focus there.
        w->NameField->setEnabled(false);
        test::click(w->ctl<RadioButton>(QStringLiteral("RadioButton%1").arg(r.level)));
        SCOPED_TRACE(r.label.toStdString());
        EXPECT_EQ(Module1.Level, r.level);
        EXPECT_EQ(w->PopupMenu1->listIndex(), r.method);
        EXPECT_EQ(w->PopupMenu1->enabled(), r.popupEnabled);
        EXPECT_EQ(boldLabels(w), QStringList({r.label}));
        EXPECT_TRUE(w->NameField->enabled());
        EXPECT_EQ(w->focusedField(), w->NameField);
        // An empty name keeps both start buttons as they were.
        EXPECT_FALSE(w->StartButton->enabled());
        EXPECT_FALSE(w->PushButton1->enabled());
        // A method change before the first sum leaves the help-page code alone.
        EXPECT_EQ(Module1.w, 0);
    }
}

TEST_F(Window1Test, ChoosingAnotherTypeAfterByFormulaUnlocksTheMethod)
{
    Window1* w = Window1::instance();
    test::type(w->NameField, QStringLiteral("Kim"));
    // After By Formula locks the popup on "By Formula Only", choosing Easy unlocks it, resets it
    // to "Any Method" and clears RadioButton4.
    test::click(w->RadioButton4);
    ASSERT_FALSE(w->PopupMenu1->enabled());
    ASSERT_EQ(w->PopupMenu1->text(), QStringLiteral("By Formula Only"));
    test::click(w->RadioButton1);
    EXPECT_EQ(Module1.Level, 1);
    EXPECT_TRUE(w->PopupMenu1->enabled());
    EXPECT_EQ(w->PopupMenu1->text(), QStringLiteral("Any Method"));
    EXPECT_FALSE(w->RadioButton4->value());

    // Sums By User, then Average: "2 Players" comes back.
    test::click(w->RadioButton5);
    // Sums By User keeps Start enabled but disables "2 Players". Switching to Average enables "2
    // Players" again, and only the Average label is bold.
    EXPECT_TRUE(w->StartButton->enabled());
    EXPECT_FALSE(w->PushButton1->enabled());
    test::click(w->RadioButton2);
    EXPECT_TRUE(w->StartButton->enabled());
    EXPECT_TRUE(w->PushButton1->enabled());
    EXPECT_EQ(boldLabels(w), QStringList({"Average"}));
}

TEST_F(Window1Test, ClickingATypesLabelChoosesNothing)
{
    Window1* w = Window1::instance();
    // Labels take no pointer input: hovering StaticText7 leaves hovered() null, and a point 10 by
    // 7 pixels inside StaticText8 hits no control, so no type gets chosen.
    test::hoverOver(w->StaticText7);
    EXPECT_EQ(w->hovered(), nullptr);
    EXPECT_EQ(w->controlAt(QPoint(w->StaticText8->left() + 10, w->StaticText8->top() + 7)), nullptr);
    EXPECT_EQ(Module1.Level, 0);
    EXPECT_TRUE(boldLabels(w).isEmpty());
}

// ---------------------------------------------------------------- hover

TEST_F(Window1Test, HoveredTypeLabelTurnsBoldAndTheChosenOneReturnsOnExit)
{
    Window1* w = Window1::instance();
    // Hovering a type radio bolds only its own label. Leaving restores the chosen label's bold, or
    // none when no type is chosen.
    test::hoverOver(w->RadioButton1);
    EXPECT_EQ(boldLabels(w), QStringList({"Easy"}));
    hoverNowhere(w);
    EXPECT_TRUE(boldLabels(w).isEmpty()); // no type chosen

    test::click(w->RadioButton2);
    test::hoverOver(w->RadioButton1);
    EXPECT_EQ(boldLabels(w), QStringList({"Easy"}));
    // Moving straight from one radio to another leaves only the new label bold, with no bold left
    // over from the first.
    test::hoverOver(w->RadioButton5); // straight from one button to the next
    EXPECT_EQ(boldLabels(w), QStringList({"Sums By User"}));
    hoverNowhere(w);
    EXPECT_EQ(boldLabels(w), QStringList({"Average"}));
}

TEST_F(Window1Test, DisabledTypeButtonsLeaveTheLabelsAlone)
{
    Window1* w = Window1::instance();
    // Challenging is chosen, then every radio is disabled. A disabled radio still counts as
    // hovered but leaves the labels alone. After StaticText9 is unbolded by hand, leaving does not
    // bring back the chosen label's bold.
    test::click(w->RadioButton3);
    for (RadioButton* r : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
        r->setEnabled(false);
    test::hoverOver(w->RadioButton1);
    EXPECT_EQ(w->hovered(), w->RadioButton1);
    EXPECT_EQ(boldLabels(w), QStringList({"Challenging"}));
    w->StaticText9->setBold(false);
    hoverNowhere(w);
    EXPECT_TRUE(boldLabels(w).isEmpty());
}

TEST_F(Window1Test, HintBoxShowsOnlyOnAStartButtonDisabledForWantOfAType)
{
    // The hint box (Rectangle1 with StaticText1) appears over a start button only when a name is
    // given but no type is chosen. With "J" and Sums By User, "2 Players" is disabled, yet no hint
    // shows.
    struct Row { QString name; int level; bool onStart, onTwoPlayers; };
    const Row rows[] = {
        {"J", 0, true, true},
        {"", 0, false, false},
        {"J", 2, false, false},
        {"J", 5, false, false}, // "2 Players" is disabled here but explains nothing
        {"", 5, false, false},
    };
    for (const Row& r : rows) {
        Window1* w = reopen();
        // Here the type is chosen before the name is typed.
        if (r.level) test::click(w->ctl<RadioButton>(QStringLiteral("RadioButton%1").arg(r.level)));
        test::type(w->NameField, r.name);
        SCOPED_TRACE(QStringLiteral("'%1' level %2").arg(r.name).arg(r.level).toStdString());
        // The casts give both pairs one type, so they fit in one initializer list.
        for (auto [button, expected] : {std::pair{static_cast<PushButton*>(w->StartButton), r.onStart},
                                        std::pair{static_cast<PushButton*>(w->PushButton1), r.onTwoPlayers}}) {
            test::hoverOver(button);
            EXPECT_EQ(w->hovered(), button);
            EXPECT_EQ(w->Rectangle1->visible(), expected) << button->name().toStdString();
            EXPECT_EQ(w->StaticText1->visible(), expected);
            // shownInWindow checks that the hint text is actually displayed, beyond its visible
            // flag.
            EXPECT_EQ(w->StaticText1->shownInWindow(), expected);
            hoverNowhere(w);
            EXPECT_FALSE(w->Rectangle1->visible());
            EXPECT_FALSE(w->StaticText1->visible());
        }
    }
}

TEST_F(Window1Test, HintBoxStaysUntilThePointerLeavesEvenIfTheButtonIsEnabledMeanwhile)
{
    Window1* w = Window1::instance();
    test::type(w->NameField, QStringLiteral("J"));
    test::hoverOver(w->StartButton);
    ASSERT_TRUE(w->Rectangle1->visible());
    // A type chosen by keyboard-free means while the pointer rests on the button.
    w->RadioButton2->setValue(true);
    w->RadioButton2->Action();
    ASSERT_TRUE(w->StartButton->enabled());
    // The hint stays although the button is now enabled. Only moving the pointer away hides it.
    EXPECT_TRUE(w->Rectangle1->visible());
    EXPECT_TRUE(w->StaticText1->visible());
    hoverNowhere(w);
    EXPECT_FALSE(w->Rectangle1->visible());
    EXPECT_FALSE(w->StaticText1->visible());
}

// ---------------------------------------------------------------- info

TEST_F(Window1Test, InfoOpensTheInformationWindow)
{
    Window1* w = Window1::instance();
    // Info opens the InfoBox window and leaves Level unchanged.
    test::click(w->InfoButton);
    ASSERT_NE(InfoBox::existing(), nullptr);
    EXPECT_TRUE(InfoBox::existing()->isVisible());
    EXPECT_EQ(Module1.Level, 0);
}

// ---------------------------------------------------------------- pictures

TEST(Pictures, EachIsReadOnceAndSharedBetweenUses)
{
    // Getting the same pointer back shows that the second call returns the image already read
    // rather than reading it again.
    const QImage* first = x_star();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(x_star(), first);
    EXPECT_NE(x_Medal(), nullptr);
    EXPECT_NE(x_Cup(), nullptr);
    EXPECT_NE(x_bomb(), nullptr);
    EXPECT_NE(x_VXicon(), nullptr);
    EXPECT_NE(x_colour1(), nullptr);
    EXPECT_NE(x_colour6(), nullptr);
}

TEST(Pictures, NamesAreExactAndAMissingFileIsTriedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The resources are pointed at an empty temporary directory. A file named "Cup.pict" does not
    // answer to the exact name "Cup".
    ts().resources = dir.path();
    // A cup stored with an extension is not the cup.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VX_SOURCE_DIR "/resources/Cup"), dir.filePath(QStringLiteral("Cup.pict"))));
    // The failed lookup is not remembered: after the exact name "Cup" is copied in, the next call
    // finds it.
    EXPECT_EQ(x_Cup(), nullptr);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VX_SOURCE_DIR "/resources/Cup"), dir.filePath(QStringLiteral("Cup"))));
    EXPECT_NE(x_Cup(), nullptr);
}

TEST_F(Window1Test, WithoutPicturesTheWindowOpensPlainWithBlankAwardSlots)
{
    QTemporaryDir empty;
    // A subdirectory that does not exist means no picture can be read. The window still opens, the
    // wells are blank and the backdrop is null.
    ts().resources = empty.path() + QStringLiteral("/none");
    Window1* w = Window1::instance();
    EXPECT_TRUE(w->Visible());
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(w->ImageWell1[i]->hasPicture()) << i;
    EXPECT_EQ(x_VXBack5(), nullptr);
    EXPECT_EQ(w->HelpButton->caption(), QStringLiteral("Vuror Iz"));
}

} // namespace
