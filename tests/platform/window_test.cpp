/*
 * Tests a small widget toolkit built on Qt, using a fixture window (TestWindow), a hidden window
 * (HiddenWindow) and several local window classes assembled from row tables. The window register
 * is checked first: one instance per class, open and close events, pending classes, and quitting
 * with vetoes. Later tests cover control behaviour, key handling in edit fields, colours under any
 * style, pointer routing past passive texts, accessibility, canvas repainting, and how static
 * texts lay out, wrap and underline their lines. Each test reaches its windows through instance(),
 * which builds a window on its first call. The first test expects no TestWindow to exist before it
 * asks for one.
 */
#include "testwindow.h"
#include "tests/support/testservices.h"
#include "tests/support/ink.h"
#include "tests/support/ui.h"
#include <QAccessible>
#include <QClipboard>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>
#include <map>
#include <gtest/gtest.h>

using namespace vx;
using vx::test::settle;

// instance() builds the window on the first call and hands back the same pointer afterwards, while
// existing() only reports what is registered. The log shows the Field control's open event running
// before the window's own open event.
TEST(WindowRegister, InstanceBuildsOnceAndRunsOpenEventsInOrder)
{
    // If existing() built the window, this would already be non-null and the ordering checks below
    // would be meaningless.
    EXPECT_EQ(TestWindow::existing(), nullptr);
    TestWindow* w = TestWindow::instance();
    EXPECT_EQ(TestWindow::instance(), w);
    EXPECT_EQ(TestWindow::existing(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->log, QStringList({"Field open", "window open"}));
}

// Close() returns true when nothing vetoes it, and the window leaves the register at once even
// though its deletion is deferred.
TEST(WindowRegister, ClosedWindowIsGoneAndTheNextOneIsFresh)
{
    TestWindow* w = TestWindow::instance();
    w->Field->setText(QStringLiteral("abc"));
    EXPECT_TRUE(w->Close());
    EXPECT_TRUE(w->log.contains("window close"));
    EXPECT_EQ(TestWindow::existing(), nullptr); // gone at once, before deletion
    // Lets the deferred deletion run, so the next instance() call builds a new window instead of
    // finding the old one.
    settle();
    TestWindow* again = TestWindow::instance();
    // The "abc" typed into the closed window's Field does not carry over to the fresh one.
    EXPECT_EQ(again->Field->text(), QString());
}

// HiddenWindow's layout keeps it invisible, and a second instance() call does not show it either.
// Setting veto makes Close() return false and leaves the window registered.
TEST(WindowRegister, HiddenLayoutStaysHiddenAndVetoKeepsItOpen)
{
    HiddenWindow* h = HiddenWindow::instance();
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(HiddenWindow::instance(), h);
    EXPECT_FALSE(h->isVisible());
    h->veto = true;
    EXPECT_FALSE(h->Close());
    EXPECT_EQ(HiddenWindow::existing(), h);
}

// Requesting a pending class only records its name in pendingRequests(). The register's window
// count stays what it was before.
TEST(WindowRegister, PendingClassRecordsTheRequestAndOpensNothing)
{
    const auto before = WindowRegister::all().size();
    requestPending(QStringLiteral("Guide1"));
    EXPECT_EQ(pendingRequests(), QStringList({"Guide1"}));
    EXPECT_EQ(WindowRegister::all().size(), before);
}

// quitApplication() asks every open window, hidden ones included. One veto makes it return false,
// record no quit code and leave the other windows open. Without the veto it returns true, records
// exit code 0 and unregisters them.
TEST(WindowRegister, QuitAsksHiddenWindowsAndStopsAtAVeto)
{
    TestWindow::instance();
    HiddenWindow* h = HiddenWindow::instance();
    h->veto = true;
    EXPECT_FALSE(quitApplication());
    EXPECT_TRUE(test::ts().quitCodes.isEmpty());
    EXPECT_NE(TestWindow::existing(), nullptr);
    h->veto = false;
    EXPECT_TRUE(quitApplication());
    EXPECT_EQ(test::ts().quitCodes, QList<int>({0}));
    EXPECT_EQ(TestWindow::existing(), nullptr);
}

// Push() runs the button's action directly, bypassing the enabled and visible flags, and it does
// not change visibility.
TEST(Controls, PushRunsTheActionEvenHiddenOrDisabled)
{
    TestWindow* w = TestWindow::instance();
    w->OKButton->setVisible(false);
    w->OKButton->setEnabled(false);
    w->OKButton->Push();
    EXPECT_EQ(w->log.count("OK"), 1);
    EXPECT_FALSE(w->OKButton->visible());
}

// visible() reports the control's own flag, not whether it is on screen. "T" sits in a hidden
// window yet reads true until its flag is cleared.
TEST(Controls, VisibleIsTheControlsOwnFlag)
{
    HiddenWindow* h = HiddenWindow::instance();
    auto* t = h->ctl<StaticText>(QStringLiteral("T"));
    EXPECT_TRUE(t->visible()); // its window is hidden, the flag is not
    t->setVisible(false);
    EXPECT_FALSE(t->visible());
}

// Unlike Push(), test::click goes through real mouse input, so a disabled button ignores it. Once
// the button is enabled again, one click logs exactly one "OK".
TEST(Controls, ClickOnDisabledButtonDoesNothing)
{
    TestWindow* w = TestWindow::instance();
    w->OKButton->setEnabled(false);
    test::click(w->OKButton);
    EXPECT_EQ(w->log.count("OK"), 0);
    w->OKButton->setEnabled(true);
    test::click(w->OKButton);
    EXPECT_EQ(w->log.count("OK"), 1);
}

// Return and Escape in a field press the window's default and cancel buttons. mid(2) skips the two
// open-event entries logged when the window was built.
TEST(Keys, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    TestWindow* w = TestWindow::instance();
    test::press(w->Field, Qt::Key_Return);
    test::press(w->Field, Qt::Key_Escape);
    EXPECT_EQ(w->log.mid(2), QStringList({"OK", "Cancel"}));
    // A hidden default button is not pressed.
    w->OKButton->setVisible(false);
    // Enter counts as Return, but with the default button hidden nothing is pressed, so "OK" still
    // appears only once.
    test::press(w->Field, Qt::Key_Enter);
    EXPECT_EQ(w->log.count("OK"), 1);
}

// KeyDown receives each key as a one-character string, and the table gives the character code
// expected for each Qt key, e.g. Enter arrives as 3 and Left as 28. A true return swallows the
// key, so typing "azb" leaves "ab".
TEST(Keys, KeyDownSeesTheKeyCodesAndCanSwallow)
{
    TestWindow* w = TestWindow::instance();
    QStringList seen;
    w->Field->KeyDown = [&](const QString& k) {
        // Records the code point of the first character, which is the whole key for these presses.
        seen << QString::number(k[0].unicode());
        return k == QStringLiteral("z");
    };
    struct { int key; int code; } keys[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 3},
        {Qt::Key_Left, 28}, {Qt::Key_Right, 29}, {Qt::Key_Up, 30}, {Qt::Key_Down, 31},
        {Qt::Key_Delete, 127}, {Qt::Key_Escape, 27},
    };
    for (auto& k : keys) {
        seen.clear();
        test::press(w->Field, k.key);
        // Streams the Qt key into the failure message, so a mismatch names the key that failed.
        EXPECT_EQ(seen, QStringList({QString::number(k.code)})) << k.key;
    }
    w->Field->setFocus();
    test::type(w->Field, QStringLiteral("azb"));
    EXPECT_EQ(w->Field->text(), QStringLiteral("ab"));
}

// Field is limited to five characters when typing. Of "1234567", five are accepted with five
// TextChange calls, and the last two are refused without firing. setText ignores the limit and
// fires once more, making six.
TEST(Keys, LimitAppliesToTypingOnlyAndTextChangeToEveryWrite)
{
    TestWindow* w = TestWindow::instance();
    int changes = 0;
    w->Field->TextChange = [&] { ++changes; };
    test::type(w->Field, QStringLiteral("1234567"));
    EXPECT_EQ(w->Field->text(), QStringLiteral("12345"));
    EXPECT_EQ(changes, 5);
    w->Field->setText(QStringLiteral("123456789"));
    EXPECT_EQ(w->Field->text(), QStringLiteral("123456789"));
    EXPECT_EQ(changes, 6);
    // Typing over a selection counts what it replaces.
    w->Field->setText(QStringLiteral("1234"));
    w->Field->setSelStart(0);
    w->Field->setSelLength(2);
    test::type(w->Field, QStringLiteral("ab"));
    EXPECT_EQ(w->Field->text(), QStringLiteral("ab34"));
}

// A TextChange handler may call setText on its own field, and the change fires the handler again.
// setText("0012") strips one zero, giving "012", and the repeat call strips the second, giving
// "12". Typing "007" loses each "0" as it is typed.
TEST(Keys, HandlerMayRewriteItsOwnFieldAndTheCaretEndsUpAtTheEnd)
{
    TestWindow* w = TestWindow::instance();
    w->Field->TextChange = [&] {
        if (w->Field->text().startsWith(QLatin1Char('0'))) w->Field->setText(w->Field->text().mid(1));
    };
    test::type(w->Field, QStringLiteral("007"));
    EXPECT_EQ(w->Field->text(), QStringLiteral("7"));
    w->Field->setText(QStringLiteral("0012"));
    EXPECT_EQ(w->Field->text(), QStringLiteral("12"));
    // After the handler's rewrites the caret sits after the last character, at index 2 of "12".
    EXPECT_EQ(w->Field->selStart(), 2);
}

// Neither Ctrl+V nor Shift+Insert pastes the clipboard's "999", and the field has no context menu
// that could offer a paste.
TEST(Keys, NoPasteIntoFields)
{
    TestWindow* w = TestWindow::instance();
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    test::press(w->Field, Qt::Key_V, Qt::ControlModifier);
    test::press(w->Field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w->Field->text(), QString());
    EXPECT_EQ(w->Field->widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

// A start beyond the text is clamped to the length, 3 for "abc", with an empty selection.
// setSelText then replaces the selected "b" with "XY".
TEST(Selection, StartPastTheEndLeavesTheCaretAtTheEnd)
{
    TestWindow* w = TestWindow::instance();
    w->Field->setText(QStringLiteral("abc"));
    w->Field->setSelStart(10);
    EXPECT_EQ(w->Field->selStart(), 3);
    EXPECT_EQ(w->Field->selLength(), 0);
    w->Field->setSelStart(1);
    w->Field->setSelLength(1);
    EXPECT_EQ(w->Field->selText(), QStringLiteral("b"));
    w->Field->setSelText(QStringLiteral("XY"));
    EXPECT_EQ(w->Field->text(), QStringLiteral("aXYc"));
}

// Colours are stored as given, so each getter returns exactly the RGB value set.
TEST(Colours, ReadBackExactlyAsSet)
{
    TestWindow* w = TestWindow::instance();
    w->Field->setTextColor(QColor(255, 112, 214));
    w->Field->setBackColor(QColor(186, 255, 125));
    w->Label->setTextColor(QColor(23, 33, 204));
    EXPECT_EQ(w->Field->textColor(), QColor(255, 112, 214));
    EXPECT_EQ(w->Field->backColor(), QColor(186, 255, 125));
    EXPECT_EQ(w->Label->textColor(), QColor(23, 33, 204));
}

namespace {
// Paints read-only fields in a look of its own, as some desktop styles do.
class ReadOnlyLookStyle : public QProxyStyle {
public:
    // Fills a read-only line-edit panel plain white instead of letting the base style draw it.
    // Every other element is passed on to the proxied style.
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        if (e == PE_PanelLineEdit && (o->state & State_ReadOnly)) {
            p->fillRect(o->rect, Qt::white);
            return;
        }
        QProxyStyle::drawPrimitive(e, o, p, w);
    }
};

// Grabs the control's widget into an image and reads one pixel, with x and y measured within the
// widget.
QColor pixel(EditField* f, int x, int y) { return f->widget()->grab().toImage().pixelColor(x, y); }
}

// Even under a style that paints read-only panels white, the centre pixel of both Field and Plain
// must show their back colour, read-only or not.
TEST(Colours, ReadOnlyFieldsKeepTheirBackColourWhateverTheStyle)
{
    TestWindow* w = TestWindow::instance();
    ReadOnlyLookStyle style;
    for (EditField* f : {w->Field, w->Plain}) {
        // Names the field in any failure, since both fields run through the same checks.
        SCOPED_TRACE(f->name().toStdString());
        f->widget()->setStyle(&style);
        f->setBackColor(QColor(185, 255, 124));
        for (bool readOnly : {false, true}) {
            f->setReadOnly(readOnly);
            EXPECT_EQ(pixel(f, f->width() / 2, f->height() / 2), QColor(185, 255, 124)) << readOnly;
        }
        // Returns the widget to the application style before the local style object is destroyed
        // at the end of the test.
        f->widget()->setStyle(nullptr);
    }
}

// Field has a border and Plain does not. While Field holds the focus, Plain's left-edge pixel
// already shows its back colour and Field's does not. Once Plain takes the focus, that same pixel
// turns the palette's Highlight colour.
TEST(Fields, BorderlessFieldShowsItsBackColourToTheEdgeAndARingOnlyWithTheFocus)
{
    TestWindow* w = TestWindow::instance();
    EXPECT_TRUE(w->Field->hasBorder());
    EXPECT_FALSE(w->Plain->hasBorder());
    for (EditField* f : {w->Field, w->Plain}) f->setBackColor(QColor(186, 255, 125));
    w->Field->setFocus();
    // Lets the focus change and the repaint finish before any pixel is grabbed.
    settle();
    EXPECT_NE(pixel(w->Field, 0, 11), QColor(186, 255, 125));
    EXPECT_EQ(pixel(w->Plain, 0, 11), QColor(186, 255, 125));
    w->Plain->setFocus();
    settle();
    EXPECT_EQ(pixel(w->Plain, 0, 11), w->Plain->widget()->palette().color(QPalette::Highlight));
}

// The point (20, 20) is covered by the passive Label, which is transparent to the mouse, so hover
// reaches the disabled HintButton below it. Moving to HoverLabel and then to empty space produces
// matching exit and enter entries in order.
TEST(Pointer, PassiveTextsLetThePointerThroughAndDisabledButtonsStillHearIt)
{
    TestWindow* w = TestWindow::instance();
    // Drops the open-event entries, so the log holds only hover events.
    w->log.clear();
    // (20, 20) lies under the passive Label and on the disabled HintButton.
    test::hover(w, 20, 20);
    EXPECT_EQ(w->hovered(), w->HintButton);
    test::hover(w, 160, 40); // HoverLabel, below Label's box
    test::hover(w, 290, 190); // nothing
    EXPECT_EQ(w->log, QStringList({"enter Hint", "exit Hint", "enter HoverLabel", "exit HoverLabel"}));
    EXPECT_TRUE(w->Label->widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Once HintButton is hidden, the same point hovers over nothing and no enter or exit is logged.
TEST(Pointer, HiddenControlsGetNoPointerEvents)
{
    TestWindow* w = TestWindow::instance();
    w->HintButton->setVisible(false);
    w->log.clear();
    test::hover(w, 20, 20);
    EXPECT_EQ(w->hovered(), nullptr);
    EXPECT_TRUE(w->log.isEmpty());
}

// Setting a radio's value from code runs no action. Clicking Radio1 runs it and clears Radio2. A
// second click leaves Radio1 chosen but runs the action again, giving two entries.
TEST(Controls, RadioActionOnlyOnClickAndTheGroupStaysExclusive)
{
    TestWindow* w = TestWindow::instance();
    w->Radio2->setValue(true);
    EXPECT_TRUE(w->log.filter("Radio1").isEmpty());
    test::click(w->Radio1);
    EXPECT_TRUE(w->Radio1->value());
    EXPECT_FALSE(w->Radio2->value());
    test::click(w->Radio1); // a chosen button stays chosen
    EXPECT_TRUE(w->Radio1->value());
    EXPECT_EQ(w->log.count("Radio1"), 2);
}

// setListIndex fires Change only when the index actually changes, so the repeated call to 1 logs
// nothing. text() follows the index, giving "Two" at index 1.
TEST(Controls, PopupChangeFiresOnCodeChangesOnly)
{
    TestWindow* w = TestWindow::instance();
    w->log.clear();
    w->Popup->setListIndex(1);
    w->Popup->setListIndex(1);
    EXPECT_EQ(w->log, QStringList({"Change 1"}));
    EXPECT_EQ(w->Popup->text(), QStringLiteral("Two"));
}

// Label's initial "a  b" is drawn with both blanks. A "\r" stays in text() but splits the drawn
// lines.
TEST(StaticTexts, KeepBlanksBreakAtCarriageReturnsAndWrapInTheirWidth)
{
    TestWindow* w = TestWindow::instance();
    EXPECT_EQ(w->Label->drawnLines(), QStringList({"a  b"}));
    w->Label->setText(QStringLiteral("one\rtwo"));
    EXPECT_EQ(w->Label->text(), QStringLiteral("one\rtwo"));
    EXPECT_EQ(w->Label->drawnLines(), QStringList({"one", "two"}));
}

// The accessible name follows the label's current text and the button's caption, and a disabled
// control reports the disabled state.
TEST(Accessibility, ControlsTellTheirTextAndState)
{
    TestWindow* w = TestWindow::instance();
    auto name = [](Control* c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->widget());
        return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    EXPECT_EQ(name(w->Label), QStringLiteral("a  b"));
    w->Label->setText(QStringLiteral("Score: 5"));
    EXPECT_EQ(name(w->Label), QStringLiteral("Score: 5"));
    EXPECT_EQ(name(w->OKButton), QStringLiteral("OK"));
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(w->HintButton->widget());
    EXPECT_TRUE(hint->state().disabled);
}

namespace {

// A window whose rows bind their own members and handlers.
class BoundWindow : public vx::WindowClass<BoundWindow> {
public:
    static constexpr const char* kClassName = "BoundWindow";
    vx::PushButton* Go = nullptr;
    vx::EditField* Entry = nullptr;
    QStringList log;

protected:
    void createWindow() override
    {
        using namespace vx;
        // The field's initial "start" is set during the build, and the test expects this to run no
        // onTextChange handler.
        build(WindowDef{QStringLiteral("Bound"), 200, 100}, {
            field(QStringLiteral("Entry"), 10, 10, 80, 22, QStringLiteral("start")).into(Entry)
                .onTextChange([this] { log << QStringLiteral("change ") + Entry->text(); }),
            button(QStringLiteral("Go"), 10, 40, 60, 20, QStringLiteral("Go")).into(Go)
                .onAction([this] { log << QStringLiteral("Go"); }),
        });
    }
};

// Binds a button row into an EditField member, a mismatch that the build is expected to reject by
// throwing std::logic_error.
class WrongKindWindow : public vx::WindowClass<WrongKindWindow> {
public:
    static constexpr const char* kClassName = "WrongKindWindow";
    vx::EditField* Entry = nullptr;

protected:
    void createWindow() override
    {
        using namespace vx;
        build(WindowDef{QStringLiteral("Wrong"), 200, 100}, {
            button(QStringLiteral("Entry"), 10, 10, 60, 20, QStringLiteral("x")).into(Entry),
        });
    }
};

} // namespace

// After the build, Push and setText fire the bound handlers in call order. closeNow ends the test
// with the window closed.
TEST(WindowBinding, RowsSetMembersAndHandlersWithoutFiringWhileBuilt)
{
    BoundWindow* w = BoundWindow::instance();
    ASSERT_NE(w->Go, nullptr);
    ASSERT_NE(w->Entry, nullptr);
    EXPECT_TRUE(w->log.isEmpty()); // the initial text ran no handler
    w->Go->Push();
    w->Entry->setText(QStringLiteral("x"));
    EXPECT_EQ(w->log, (QStringList{QStringLiteral("Go"), QStringLiteral("change x")}));
    w->closeNow();
}

// closeAllWindows clears any window left registered by the failed build.
TEST(WindowBinding, MemberOfTheWrongKindIsATableFault)
{
    EXPECT_THROW(WrongKindWindow::instance(), std::logic_error);
    vx::closeAllWindows();
}

// Control chords that no menu takes reach KeyDown. A letter arrives as its control character
// (Ctrl+Y as 25, Ctrl+V as 22), and other keys arrive as their own character. None of them inserts
// text, and Ctrl+V does not paste.
TEST(Keys, ControlChordsThatNoMenuTakesReachKeyDownAndTypeNothing)
{
    TestWindow* w = TestWindow::instance();
    QStringList seen;
    w->Field->KeyDown = [&](const QString& k) {
        seen << k;
        return false;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    const struct {
        Qt::Key key;
        QString heard;
    } chords[] = {
        {Qt::Key_Y, QString(QChar(25))}, // a letter: its control character
        {Qt::Key_V, QString(QChar(22))}, // heard, but nothing is pasted
        {Qt::Key_Backslash, QStringLiteral("\\")},
        {Qt::Key_BracketRight, QStringLiteral("]")},
        {Qt::Key_1, QStringLiteral("1")},
    };
    for (const auto& c : chords) {
        seen.clear();
        test::press(w->Field, c.key, Qt::ControlModifier);
        EXPECT_EQ(seen, QStringList({c.heard})) << c.key;
    }
    EXPECT_EQ(w->Field->text(), QString());
}

TEST(Controls, ARadioButtonAnswersAClickAnywhereInItsBox)
{
    TestWindow* w = TestWindow::instance();
    // Radio1 is 18 x 18; its circle is drawn smaller, at the left.
    QTest::mouseClick(w->Radio1->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 9));
    EXPECT_TRUE(w->Radio1->value());
    EXPECT_EQ(w->log.count("Radio1"), 1);
}

// Radio1 reports the RadioButton role and is checkable, and its checked state mirrors value().
// Pressing it through the accessibility action behaves like a click: Radio1 becomes chosen, Radio2
// is cleared and the action runs once.
TEST(Accessibility, RadioButtonsAreAnnouncedAsRadioButtons)
{
    TestWindow* w = TestWindow::instance();
    w->Radio2->setValue(true);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Radio1->widget());
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(w->Radio2->widget());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    EXPECT_TRUE(b->state().checked);
    // Pressing it through assistive technology chooses it as a click does.
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(w->Radio1->value());
    EXPECT_FALSE(b->state().checked);
    EXPECT_EQ(w->log.count("Radio1"), 1);
}

// test::arrive places the pointer straight on the disabled HintButton with no path there. It is
// still found as hovered and its enter event is logged.
TEST(Pointer, APointerThatJumpsOntoADisabledButtonIsFoundThere)
{
    TestWindow* w = TestWindow::instance();
    w->log.clear();
    test::arrive(w->HintButton);
    EXPECT_EQ(w->hovered(), w->HintButton);
    EXPECT_EQ(w->log, QStringList({"enter Hint"}));
}

// The toolkit keeps the empty title as set, but the native window receives a non-empty title made
// only of blanks.
TEST(WindowRegister, AnEmptyTitleReachesTheWindowSystemAsABlank)
{
    HiddenWindow* h = HiddenWindow::instance();
    h->setTitle(QString());
    EXPECT_EQ(h->title(), QString());
    h->Show();
    // Given an empty title the window system would write the program's name instead.
    ASSERT_NE(h->windowHandle(), nullptr);
    EXPECT_FALSE(h->windowHandle()->title().isEmpty());
    EXPECT_TRUE(h->windowHandle()->title().trimmed().isEmpty());
}

namespace {

// A canvas whose Paint draws a word, and a label beside it.
class CanvasWindow : public vx::WindowClass<CanvasWindow> {
public:
    static constexpr const char* kClassName = "CanvasWindow";
    vx::Canvas* Pad = nullptr;
    vx::StaticText* Note = nullptr;
    int paints = 0;

    // Static, so a test can draw the same word outside a paint and compare the two pictures.
    static void word(Graphics& g)
    {
        g.TextFont = QStringLiteral("Helvetica");
        g.TextSize = 16;
        g.Bold = true;
        g.DrawString(QStringLiteral("x + 5"), 0, 17);
    }

protected:
    void createWindow() override
    {
        using namespace vx;
        build(WindowDef{QStringLiteral("Canvas"), 200, 100}, {
            canvas(QStringLiteral("Pad"), 10, 10, 80, 22).into(Pad).onPaint([this](Graphics& g) {
                ++paints;
                word(g);
            }),
            text(QStringLiteral("Note"), 10, 50, 100, 20, QStringLiteral("note")).multiline().into(Note),
        });
    }
};

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

} // namespace

// The word is first drawn at once through graphics(), and then Refresh runs Paint, which draws the
// same word again. The two grabs match only if the canvas is cleared before Paint draws, because
// otherwise the word would land on top of itself.
TEST(Canvas, APaintedCanvasIsClearedBeforeEachPaintSoNothingShowsTwice)
{
    CanvasWindow* w = CanvasWindow::instance();
    {
        auto drawing = w->Pad->graphics(); // the same picture drawn at once, as a sum is
        CanvasWindow::word(drawing->g());
    }
    const QImage afterDrawingAtOnce = w->Pad->widget()->grab().toImage();
    w->Pad->Refresh();
    const QImage paintOnly = w->Pad->widget()->grab().toImage();
    EXPECT_EQ(afterDrawingAtOnce, paintOnly);
}

// Refreshing the window runs Pad's Paint exactly once and sends no paint to Note. Setters given
// the value a control already has cause no repaint either.
TEST(Canvas, RefreshingTheWindowRepaintsWhatTheProgramDrawsAndNothingElse)
{
    CanvasWindow* w = CanvasWindow::instance();
    // Flushes pending paints, so the counts start from a quiet window.
    settle();
    PaintCounter note(w->Note->widget());
    const int before = w->paints;
    w->Refresh();
    settle();
    EXPECT_EQ(w->paints, before + 1);
    EXPECT_EQ(note.count, 0);
    w->Note->setBold(false); // no change, no paint
    w->Note->setTextColor(w->Note->textColor());
    settle();
    EXPECT_EQ(note.count, 0);
}

// Note wraps within its 100-pixel width, so the line count follows the text size, width, font and
// text. A "\r" forces a break, giving two lines for "aaaa\rbb".
TEST(StaticTexts, LinesFollowTheirTextFontAndSize)
{
    StaticText* t = CanvasWindow::instance()->Note; // multi-line, 100 wide
    t->setText(QStringLiteral("aaaa bbbb cccc"));
    EXPECT_EQ(t->drawnLines().size(), 1);
    const struct {
        const char* what;
        std::function<void()> change;
        int lines;
    } steps[] = {
        {"bigger", [t] { t->setTextSize(40); }, 3},
        {"wider", [t] { t->setWidth(1000); }, 1},
        {"narrower", [t] { t->setWidth(100); }, 3},
        {"smaller", [t] { t->setTextSize(12); }, 1},
        {"another face", [t] { t->setTextFont(QStringLiteral("Times")); t->setTextSize(30); }, 3},
        {"other text", [t] { t->setText(QStringLiteral("aaaa\rbb")); }, 2},
    };
    for (const auto& s : steps) {
        s.change();
        EXPECT_EQ(t->drawnLines().size(), s.lines) << s.what;
    }
}

namespace {

// Labels away from the window's left edge, as fractions and headings stand.
class LabelWindow : public vx::WindowClass<LabelWindow> {
public:
    static constexpr const char* kClassName = "LabelWindow";
    vx::StaticText* Numerator = nullptr;
    vx::StaticText* Heading = nullptr;
    vx::StaticText* Spaced = nullptr;
    vx::StaticText* Aligned = nullptr;

protected:
    void createWindow() override
    {
        using namespace vx;
        build(WindowDef{QStringLiteral("Labels"), 500, 200}, {
            text(QStringLiteral("Numerator"), 300, 20, 19, 16, QStringLiteral("2")).withFont(QStringLiteral("Helvetica"), 10)
                .underline().centred().into(Numerator),
            text(QStringLiteral("Heading"), 100, 50, 120, 18, QStringLiteral("Factors of 5")).withFont(QStringLiteral("Helvetica"), 14)
                .bold().underline().into(Heading),
            text(QStringLiteral("Spaced"), 200, 80, 19, 16, QStringLiteral(" b ")).withFont(QStringLiteral("Helvetica"), 10)
                .underline().centred().into(Spaced),
            text(QStringLiteral("Aligned"), 150, 120, 120, 20, QString()).withFont(QStringLiteral("Helvetica"), 16).into(Aligned),
        });
    }
};

// The control's own box in window coordinates, used as the area inside which ink is measured.
QRect boxOf(const Control* c) { return QRect(c->left(), c->top(), c->width(), c->height()); }

} // namespace

// For each label, the glyph ink is measured with the underline off and then the bar's ink with it
// on. The bar must lie below the glyphs, inside the box, and span the text's full width including
// blanks. For example, a text 13 pixels wide centred in Numerator's 19-pixel box at x 300 would
// start at 303.
TEST(StaticTexts, AnUnderlineShowsUnderTheWholeTextWhereverTheLabelStands)
{
    using vx::test::inkOf;
    LabelWindow* w = LabelWindow::instance();
    for (StaticText* t : {w->Numerator, w->Heading, w->Spaced}) {
        SCOPED_TRACE(t->name().toStdString());
        const QRect box = boxOf(t);
        t->setUnderline(false);
        const QRect glyphs = inkOf(w, box, [t] { t->setVisible(false); }, [t] { t->setVisible(true); });
        t->setUnderline(true);
        const QRect bar = inkOf(w, box, [t] { t->setUnderline(false); }, [t] { t->setUnderline(true); });
        ASSERT_FALSE(bar.isEmpty());
        EXPECT_GT(bar.top(), glyphs.bottom());
        EXPECT_LE(bar.bottom(), box.bottom());
        // The bar runs under the text with its blanks, where the text stands.
        const double width = vx::test::widthIn(t, t->text());
        const double left = t->alignment() == Align::Center ? box.left() + (box.width() - width) / 2 : box.left();
        EXPECT_NEAR(bar.left(), left, 1.0);
        EXPECT_NEAR(bar.right() + 1, left + width, 1.0);
    }
}

// Each row measures the ink left-aligned, then with the row's alignment, and expects a shift of
// all the free space for Right, half of it for Center and none for Left. Trailing blanks count in
// the width, so "x  =  " aligned right ends short of the box's right edge by the width of its
// blanks.
TEST(StaticTexts, BlanksAtTheEndOfALineKeepTheirRoomWhateverTheAlignment)
{
    using vx::test::inkOf;
    LabelWindow* w = LabelWindow::instance();
    StaticText* t = w->Aligned;
    const QRect box = boxOf(t);
    const auto ink = [&] { return inkOf(w, box, [t] { t->setVisible(false); }, [t] { t->setVisible(true); }); };
    const struct { const char* text; Align align; } rows[] = {
        {"x  =  ", Align::Right}, {"x  =  ", Align::Center}, {"x ", Align::Right},
        {"  - b", Align::Right}, {"x = 3   ", Align::Center}, {"x  =  ", Align::Left},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        t->setText(QString::fromUtf8(r.text));
        t->setAlignment(Align::Left);
        const QRect flush = ink();
        t->setAlignment(r.align);
        // Free space is the box width minus the text's width, and that width includes the text's
        // leading and trailing blanks.
        const double free = box.width() - vx::test::widthIn(t, t->text());
        const double shift = r.align == Align::Right ? free : r.align == Align::Center ? free / 2 : 0;
        const QRect placed = ink();
        EXPECT_NEAR(placed.left(), flush.left() + shift, 1.0);
        EXPECT_NEAR(placed.right(), flush.right() + shift, 1.0);
    }
}
