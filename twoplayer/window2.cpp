// The two-player window: its layout, player 2's name, Start, and the ways out.
#include "twoplayer/window2.h"
#include "app/menu.h"
#include "app/quitdialogs.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"

namespace {

// setTag switches a player's tag between these two pairs. The literals in createWindow start
// player 2's tag with the active pair and player 1's with the idle pair, so player 2 is marked as
// the one to act while naming.
const QColor ActiveText(255, 0, 0), ActiveFill(255, 248, 241);
const QColor IdleText(240, 213, 195), IdleFill(248, 248, 248);
// Both players' notes (StaticText2 and StaticText13) show this text. Both start hidden, and dealTo
// shows a player's note only at levels 2 to 4.
const QString TwoDecimalNote = QStringLiteral("If an answer exceeds 2 decimal places,\rgive the answer correct to 2 decimal places.");

} // namespace

void Window2::createWindow()
{
    using namespace vx;
    Menu::instance(); // the shared bar exists before the window takes it

    // All control positions below are in this 733 by 550 window's coordinates. The grey rule at y
    // 281 splits player 1's half from player 2's.
    WindowDef def{QStringLiteral("Vantorix"), 733, 550, Frame::Document};
    def.backColor = QColor(0, 185, 0);
    def.menuBar = true;
    def.visible = false; // "2 Players" shows it

    const QString helv = QStringLiteral("Helvetica");
    const QString sys = QStringLiteral("System");
    auto whiteField = [](ControlDef d) { return d.colour(0, 0, 0).back(255, 255, 255); };
    // White rectangles frame a read-only text or canvas. The framed control names its rectangle
    // through inside() with the same string.
    auto box = [](const char* name, int l, int t, int w, int h) { return rectangle(name, l, t, w, h).fill(255, 255, 255); };
    // Each of the four answer fields is built alike: 106 by 22, at most 12 characters, and hidden
    // and disabled until dealTo shows and enables it. Every key passes through AnswerKeyDown. The
    // focus handlers come in as member pointers, so Answer1 and Answer1a share player 1's pair and
    // Answer2 and Answer2a share player 2's.
    auto answerField = [&](const char* name, int l, int t, EditField*& member, void (Window2::*got)(), void (Window2::*lost)()) {
        return whiteField(field(name, l, t, 106, 22)).withFont(helv, 15).bold().limit(12).hidden().disabled().into(member)
            .onKeyDown([](const QString& k) { return AnswerKeyDown(k); })
            .onGotFocus([this, got] { (this->*got)(); })
            .onLostFocus([this, lost] { (this->*lost)(); });
    };

    // build makes the controls in list order, and into() stores each pointer in its member.
    // Whatever starts hidden here (answers, labels, Continue, OK, Start, Print) is shown later by
    // the name, turn and judging handlers. PushButton5 is the default button for player 2's name.
    build(def, {
        whiteField(field("NameField2", 220, 295, 380, 24)).withFont(helv, 12).limit(40).into(NameField2)
            .onTextChange([this] { NameField2_TextChange(); }),
        whiteField(field("ClassField2", 220, 326, 120, 22)).withFont(helv, 12).limit(12).into(ClassField2),
        rectangle("P2Rectangle", 30, 294, 76, 26).fill(255, 248, 241).into(P2Rectangle),
        text("P2Text", 30, 298, 76, 20, "Player 2").withFont(helv, 15).bold().colour(255, 0, 0).centred().inside("P2Rectangle").into(P2Text),
        rectangle("P1Rectangle", 30, 34, 76, 26).fill(248, 248, 248).into(P1Rectangle),
        text("P1Text", 30, 38, 76, 20, "Player 1").withFont(helv, 15).bold().colour(240, 213, 195).centred().inside("P1Rectangle").into(P1Text),
        button("QuitButton", 633, 514, 76, 20, "Quit").into(QuitButton).onAction([this] { QuitButton_Action(); }),
        text("StaticText1", 265, 3, 201, 30, "Vantorix").withFont(helv, 16).bold().colour(255, 255, 0).centred(),
        button("PushButton2", 13, 248, 120, 20, "Back To 1 Player").into(PushButton2).onAction([this] { PushButton2_Action(); }),
        line("Line1", 0, 281, 733, 281).colour(204, 204, 204).pen(3),
        text("StaticText4", 148, 37, 66, 23, "Name:").withFont(helv, 14).rightAligned(),
        text("StaticText15", 138, 68, 75, 21, "Class:").withFont(helv, 14).rightAligned(),
        text("StaticText16", 347, 328, 111, 21, "(Optional)").withFont(helv, 12),
        text("StaticText5", 148, 296, 66, 23, "Name:").withFont(helv, 14).rightAligned(),
        box("Rectangle3", 220, 35, 380, 24),
        text("NameText1", 225, 38, 375, 21, "Name:").withFont(helv, 12).inside("Rectangle3").into(NameText1),
        text("StaticText7", 138, 327, 75, 21, "Class:").withFont(helv, 14).rightAligned(),
        box("Rectangle4", 220, 67, 120, 22),
        text("ClassText1", 223, 68, 115, 21, "Class:").withFont(helv, 12).inside("Rectangle4").into(ClassText1),
        box("Rectangle5", 265, 113, 266, 26),
        canvas("Canvas1", 269, 115, 261, 21).inside("Rectangle5").into(Canvas1)
            .onPaint([this](Graphics& g) { Canvas1_Paint(g); }),
        box("Rectangle6", 220, 113, 37, 26),
        text("EquationNumber1", 225, 117, 32, 20, QString()).withFont(helv, 16).bold().inside("Rectangle6").into(EquationNumber1),
        text("StaticText10", 58, 117, 155, 20, "Question Number:").withFont(helv, 14).rightAligned().hidden().into(StaticText10),
        box("Rectangle7", 265, 372, 266, 26),
        canvas("Canvas2", 269, 374, 261, 21).inside("Rectangle7").into(Canvas2)
            .onPaint([this](Graphics& g) { Canvas2_Paint(g); }),
        box("Rectangle8", 220, 372, 37, 26),
        text("EquationNumber2", 225, 376, 32, 20, QString()).withFont(helv, 16).bold().inside("Rectangle8").into(EquationNumber2),
        text("StaticText11", 57, 376, 155, 20, "Question Number:").withFont(helv, 14).rightAligned().hidden().into(StaticText11),
        text("StaticText12", 64, 187, 148, 23, "Player 1 answer:").withFont(helv, 14).bold().colour(236, 236, 0).rightAligned().hidden().into(StaticText12),
        text("StaticText14", 57, 444, 155, 23, "Player 2 answer:").withFont(helv, 14).bold().colour(236, 236, 0).rightAligned().hidden().into(StaticText14),
        text("RorWStaticText1", 52, 221, 631, 23, QString()).withFont(helv, 14).bold().centred().multiline().into(RorWStaticText1),
        text("RorWStaticText2", 52, 481, 631, 23, QString()).withFont(helv, 14).bold().centred().multiline().into(RorWStaticText2),
        button("ContinueButton1", 634, 187, 76, 20, "Continue").hidden().into(ContinueButton1).onAction([this] { ContinueButton1_Action(); }),
        button("OKButton1", 633, 186, 76, 20, "OK").hidden().into(OKButton1).onAction([this] { OKButton1_Action(); }),
        button("ContinueButton2", 634, 446, 76, 20, "Continue").hidden().into(ContinueButton2).onAction([this] { ContinueButton2_Action(); }),
        button("OKButton2", 633, 445, 76, 20, "OK").hidden().into(OKButton2).onAction([this] { OKButton2_Action(); }),
        button("PushButton5", 633, 296, 76, 20, "OK").isDefault().into(PushButton5).onAction([this] { PushButton5_Action(); }),
        rectangle("Rectangle11", 635, 98, 66, 29).fill(255, 255, 255).border(0, 0, 0, 2),
        text("ScoreText1", 642, 101, 51, 21, QString()).withFont(sys, 20).bold().rightAligned().multiline().inside("Rectangle11").into(ScoreText1),
        rectangle("Rectangle12", 635, 357, 66, 29).fill(255, 255, 255).border(0, 0, 0, 2),
        text("ScoreText2", 642, 360, 51, 21, QString()).withFont(sys, 20).bold().rightAligned().multiline().inside("Rectangle12").into(ScoreText2),
        text("StaticText20", 610, 76, 118, 21, "Scoreboard 1").withFont(helv, 14).colour(255, 204, 102).centred(),
        text("StaticText21", 610, 335, 118, 21, "Scoreboard 2").withFont(helv, 14).colour(255, 204, 102).centred(),
        button("StartButton", 633, 246, 76, 20, "Start").hidden().into(StartButton).onAction([this] { StartButton_Action(); }),
        text("StaticText3", 31, 8, 220, 19, QString()).withFont(helv, 12).into(StaticText3).onOpen([this] { StaticText3_Open(); }),
        text("StaticText6", 267, 95, 188, 21, "Solve").withFont(helv, 12).hidden().into(StaticText6),
        text("StaticText8", 267, 354, 188, 21, "Solve").withFont(helv, 12).hidden().into(StaticText8),
        button("PrintButton", 621, 271, 100, 20, "Print Reports").hidden().into(PrintButton)
            .onMouseExit([this] { PrintButton_MouseExit(); })
            .onMouseEnter([this] { PrintButton_MouseEnter(); })
            .onAction([this] { PrintButton_Action(); }),
        answerField("Answer1", 264, 186, Answer1, &Window2::Answer1_GotFocus, &Window2::Answer1_LostFocus),
        answerField("Answer1a", 406, 186, Answer1a, &Window2::Answer1_GotFocus, &Window2::Answer1_LostFocus),
        text("StaticText2", 268, 151, 332, 40, TwoDecimalNote).colour(102, 102, 102).multiline().hidden().into(StaticText2),
        text("StaticText9", 225, 185, 34, 24, "x =").withFont(sys, 14).bold().colour(236, 236, 0).rightAligned().hidden().into(StaticText9),
        text("StaticText19", 366, 185, 29, 24, "or").withFont(sys, 14).bold().colour(236, 236, 0).rightAligned().hidden().into(StaticText19),
        answerField("Answer2", 264, 443, Answer2, &Window2::Answer2_GotFocus, &Window2::Answer2_LostFocus),
        answerField("Answer2a", 406, 443, Answer2a, &Window2::Answer2_GotFocus, &Window2::Answer2_LostFocus),
        text("StaticText13", 268, 408, 332, 40, TwoDecimalNote).colour(102, 102, 102).multiline().hidden().into(StaticText13),
        text("StaticText17", 225, 442, 34, 23, "x =").withFont(sys, 14).bold().colour(236, 236, 0).rightAligned().hidden().into(StaticText17),
        text("StaticText18", 366, 442, 29, 24, "or").withFont(sys, 14).bold().colour(236, 236, 0).rightAligned().hidden().into(StaticText18),
    });

    // The window events are wired after build, once every control pointer is set.
    onOpen = [this] { Event_Open(); };
    onCancelClose = [this](bool quitting) { return Event_CancelClose(quitting); };
}

// Any number other than 1 gives player 2. The reference members bind to this window's own fields,
// so writes through a returned Player (p.sn, p.points, p.map) change Sn1, P1Score, P1N and the
// rest directly.
Window2::Player Window2::player(int number)
{
    if (number == 1)
        return {1, ContinueButton1, OKButton1, Canvas1, EquationNumber1, Answer1, Answer1a, RorWStaticText1, StaticText6,
                StaticText10, StaticText12, StaticText2, StaticText9, StaticText19, P1Text, P1Rectangle, ScoreText1,
                Name1, Class1, Sn1, P1N, P1Score, SumsCorrect1, SBoard1, P1Score1};
    return {2, ContinueButton2, OKButton2, Canvas2, EquationNumber2, Answer2, Answer2a, RorWStaticText2, StaticText8,
            StaticText11, StaticText14, StaticText13, StaticText17, StaticText18, P2Text, P2Rectangle, ScoreText2,
            Name2, Class2, Sn2, P2N, P2Score, SumsCorrect2, SBoard2, P2Score1};
}

// Active means red text on a warm fill; idle means pale text on grey. The method touches only the
// Player's controls, which is why it can be static.
void Window2::setTag(const Player& p, bool active)
{
    p.tag->setTextColor(active ? ActiveText : IdleText);
    p.tagBox->setFillColor(active ? ActiveFill : IdleFill);
}

// ---- Opening ----

void Window2::StaticText3_Open() { StaticText3->setText(QStringLiteral("Type of Sums: ") + Module1.L); }

// Player 1's name and class are taken from Module1.Name and the practice window's class field as
// they stand when this window opens. Player 2 is prompted on the lower feedback line.
void Window2::Event_Open()
{
    NameText1->setText(Module1.Name);
    ClassText1->setText(Window1::instance()->ClassField->text());
    RorWStaticText2->setText(QStringLiteral("Player 2: Please key in your name and click 'OK'."));
}

// A name must begin with a letter A to Z; anything else wipes the field.
void Window2::NameField2_TextChange()
{
    // Start is disabled first so that every change decides afresh. Only a text whose first
    // character is an ASCII letter enables it again.
    StartButton->setEnabled(false);
    const QString t = NameField2->text();
    // An empty text gives code 0, which is in neither range, so Start stays disabled and nothing
    // is written. For "bob", 'b' is 98, inside 'a' to 'z', so Start is enabled. For "7am", '7' is
    // 55, so the field is wiped, which fires this handler once more with empty text.
    const ushort code = t.isEmpty() ? 0 : t[0].unicode();
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) StartButton->setEnabled(true);
    else if (!t.isEmpty()) NameField2->setText(QString()); // an empty text is not written again: no loop
}

void Window2::PushButton5_Action()
{
    // All four values are copied before the checks, so a refused attempt still leaves Name2 and
    // Class2 holding what was typed. The class is optional and is never checked.
    Name2 = NameField2->text();
    Class2 = ClassField2->text();
    Name1 = NameText1->text();
    Class1 = ClassText1->text();
    // The text-change filter keeps any non-empty name that starts with a letter, so empty is the
    // only case left to refuse here.
    if (NameField2->text().isEmpty()) {
        vx::services().beep();
        RorWStaticText2->setText(QStringLiteral("Please enter a name for Player 2."));
        NameField2->setFocus();
        return;
    }
    // Player 2 may not reuse player 1's name as vx::TextEq compares them. The field keeps its text
    // and takes the focus for editing.
    if (vx::TextEq(Name1, Name2)) {
        vx::services().beep();
        RorWStaticText2->setText(QStringLiteral("The two names should not be the same. Please enter a different name."));
        NameField2->setFocus();
        return;
    }
    // Once the name is accepted, the way back to one player disappears, player 2's name and class
    // are locked, and OK gives way to Start. Player 1's tag turns active.
    PushButton2->setVisible(false);
    RorWStaticText2->setText(QString());
    RorWStaticText1->setText(QStringLiteral("When both players are ready, click 'Start' to begin."));
    setTag(player(1), true);
    NameField2->setEnabled(false);
    ClassField2->setEnabled(false);
    PushButton5->setVisible(false);
    StartButton->setVisible(true);
}

void Window2::StartButton_Action()
{
    // Caps the shared question counter at 200. Each player's sn never exceeds Module1.N, so
    // indexes 1 to 200 fit the 201 entries of P1N and P2N, with entry 0 left at 0 for before the
    // first sum.
    Module1.MaxNo = 200;
    // Pushing runs dealTo(1). Question 1 goes to player 1, then the nested push gives question 2
    // to player 2 before player 1's field takes the focus.
    ContinueButton1->Push(); // deals player 2's first sum too, nested
    // Player 2's answer field held the focus during the nested deal, so its tag is set idle here
    // whatever the focus events left.
    setTag(player(2), false);
    StartButton->setVisible(false);
}

// ---- Leaving and quitting ----

void Window2::PushButton2_Action()
{
    // Window1 is shown before this window closes. Module1.switch_ is 1 only while Close runs and
    // is back to 0 afterwards.
    Window1::instance()->Show();
    Module1.switch_ = 1;
    Close();
    Module1.switch_ = 0;
}

// Quit only beeps and shows the quit dialog; nothing closes here.
void Window2::QuitButton_Action()
{
    vx::services().beep();
    QuitDialogBox2::instance()->Show();
}

// The quitting flag is ignored. Whether the close goes ahead rests wholly on askBeforeClosing.
bool Window2::Event_CancelClose(bool) { return askBeforeClosing(); }
