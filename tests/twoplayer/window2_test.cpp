// The two-player window: layout, opening, player 2's name, leaving, turns,
// the answer fields and their tags, judging, marks and score boards.
#include "app/app.h"
#include "app/quitdialogs.h"
#include "platform/menubar.h"
#include "tests/twoplayer/window2fixture.h"
#include <QTest>
#include <set>

using namespace vx;
using vx::test::ts;

namespace {
const QColor ActiveText(255, 0, 0), ActiveFill(255, 248, 241);
const QColor IdleText(240, 213, 195), IdleFill(248, 248, 248);

bool active(const Window2::Player& p)
{
    EXPECT_EQ(p.tag->textColor() == ActiveText, p.tagBox->fillColor() == ActiveFill); // set together
    return p.tag->textColor() == ActiveText && p.tagBox->fillColor() == ActiveFill;
}
// The field holding the keyboard focus of its window.
bool focusedIn(vx::EditField* f) { return f->window()->focusedField() == f; }
bool idle(const Window2::Player& p) { return p.tag->textColor() == IdleText && p.tagBox->fillColor() == IdleFill; }
} // namespace

// ---------------------------------------------------------------- layout and opening

TEST_F(Contest, FiftyNineControlsInTheirOrderHiddenUntilTwoPlayersShowsThem)
{
    // The expected order of w->controls(), 59 names compared as one list, so adding, removing or
    // moving any control anywhere in the window breaks this test even if every name is still
    // present.
    const QStringList order = {
        "NameField2", "ClassField2", "P2Rectangle", "P2Text", "P1Rectangle", "P1Text", "QuitButton", "StaticText1",
        "PushButton2", "Line1", "StaticText4", "StaticText15", "StaticText16", "StaticText5", "Rectangle3", "NameText1",
        "StaticText7", "Rectangle4", "ClassText1", "Rectangle5", "Canvas1", "Rectangle6", "EquationNumber1",
        "StaticText10", "Rectangle7", "Canvas2", "Rectangle8", "EquationNumber2", "StaticText11", "StaticText12",
        "StaticText14", "RorWStaticText1", "RorWStaticText2", "ContinueButton1", "OKButton1", "ContinueButton2",
        "OKButton2", "PushButton5", "Rectangle11", "ScoreText1", "Rectangle12", "ScoreText2", "StaticText20",
        "StaticText21", "StartButton", "StaticText3", "StaticText6", "StaticText8", "PrintButton", "Answer1",
        "Answer1a", "StaticText2", "StaticText9", "StaticText19", "Answer2", "Answer2a", "StaticText13",
        "StaticText17", "StaticText18",
    };
    // Level and L are set before the first reference because construction reads them: the heading
    // checked at the end of this test is built from L.
    Module1.Level = 2;
    Module1.L = QStringLiteral("Average");
    Window2* w = Window2::instance(); // a first reference builds it hidden
    EXPECT_FALSE(w->Visible());
    QStringList names;
    for (const auto& c : w->controls()) names << c->name();
    EXPECT_EQ(names, order);
    EXPECT_EQ(w->title(), QStringLiteral("Vantorix"));
    EXPECT_EQ(w->content()->size(), QSize(733, 550));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->backColor(), QColor(0, 185, 0));
    // NameText1 sits inside Rectangle3 as its parent control, so it moves and hides with that box.
    EXPECT_EQ(w->NameText1->parentControl(), w->control("Rectangle3"));
    // PushButton5 is the default button only while player 2 keys in a name; once the name is
    // accepted the default button is cleared.
    EXPECT_EQ(w->defaultButton(), w->PushButton5);

    // The set is checked in both directions by the loop below: a listed control must be hidden,
    // and every control not listed must be visible.
    const std::set<QString> hidden = {
        "StaticText10", "StaticText11", "StaticText12", "StaticText14", "ContinueButton1", "OKButton1",
        "ContinueButton2", "OKButton2", "StartButton", "StaticText6", "StaticText8", "PrintButton", "Answer1",
        "Answer1a", "StaticText2", "StaticText9", "StaticText19", "Answer2", "Answer2a", "StaticText13",
        "StaticText17", "StaticText18",
    };
    // The four answer fields start disabled as well as hidden; every other control must start
    // enabled.
    const std::set<QString> disabled = {"Answer1", "Answer1a", "Answer2", "Answer2a"};
    for (const auto& c : w->controls()) {
        EXPECT_EQ(c->visible(), !hidden.count(c->name())) << c->name().toStdString();
        EXPECT_EQ(c->enabled(), !disabled.count(c->name())) << c->name().toStdString();
    }
    // Before the contest starts only player 2's tag is lit, since player 2 is the one who has to
    // type a name.
    EXPECT_TRUE(active(w->player(2)));
    EXPECT_TRUE(idle(w->player(1)));
    EXPECT_EQ(w->NameField2->limitText(), 40);
    EXPECT_EQ(w->ClassField2->limitText(), 12);
    for (EditField* f : {w->Answer1, w->Answer1a, w->Answer2, w->Answer2a}) EXPECT_EQ(f->limitText(), 12);
    EXPECT_EQ(w->StaticText3->text(), QStringLiteral("Type of Sums: Average"));
    // Neither player's sum counter has moved before Start.
    EXPECT_EQ(w->Sn1 + w->Sn2, 0);
}

// The level given to open picks the "Type of Sums" heading. Player 1's name and class are taken
// from the practice window, which is hidden once the contest opens.
TEST_F(Contest, TwoPlayersHidesThePracticeWindowAndShowsPlayerOne)
{
    open(3);
    ASSERT_NE(w2, nullptr);
    EXPECT_TRUE(w2->Visible());
    EXPECT_FALSE(w1->Visible());
    EXPECT_EQ(w2->StaticText3->text(), QStringLiteral("Type of Sums: Challenging"));
    EXPECT_EQ(w2->NameText1->text(), QStringLiteral("Ann"));
    EXPECT_EQ(w2->ClassText1->text(), QStringLiteral("4B"));
    EXPECT_EQ(w2->RorWStaticText2->text(), QStringLiteral("Player 2: Please key in your name and click 'OK'."));
}

// ---------------------------------------------------------------- player 2's name

TEST_F(Contest, PlayerTwosNameMustBeginWithALetter)
{
    open();
    // A digit, a blank or an accented capital is dropped when it would be the first character, so
    // the field stays empty after each.
    test::type(w2->NameField2, "7");
    EXPECT_EQ(w2->NameField2->text(), QString());
    test::type(w2->NameField2, " ");
    EXPECT_EQ(w2->NameField2->text(), QString());
    test::type(w2->NameField2, QString::fromUtf8("\u00c9")); // an accent is no letter here
    EXPECT_EQ(w2->NameField2->text(), QString());

    // Once a letter leads, later digits are kept, and a non-empty name is enough to enable Start.
    test::type(w2->NameField2, "Ann2");
    EXPECT_TRUE(w2->StartButton->enabled());
    // Deleting only the leading "A" leaves "nn2", which still begins with a letter, so it is kept.
    w2->NameField2->setSelStart(0);
    w2->NameField2->setSelLength(1);
    w2->NameField2->setSelText(QString());
    EXPECT_EQ(w2->NameField2->text(), QStringLiteral("nn2"));
    w2->NameField2->setSelStart(0);
    w2->NameField2->setSelLength(2);
    w2->NameField2->setSelText(QString()); // the digit comes first: wiped whole
    EXPECT_EQ(w2->NameField2->text(), QString());
    // The field was wiped, so Start is disabled again.
    EXPECT_FALSE(w2->StartButton->enabled());
}

TEST_F(Contest, PlayerTwosNameIsRefusedWhenEmptyOrPlayerOnesAndAcceptedOtherwise)
{
    // A null message marks a row where the name is accepted; otherwise the text is the refusal
    // expected in RorWStaticText2.
    struct Row { const char* name; const char* cls; const char* message; };
    // The "ann" and "ANN" rows show that the comparison with player 1's name ignores case. The
    // "Ann " row shows that it does not ignore a trailing blank.
    const Row rows[] = {
        {"", "", "Please enter a name for Player 2."},
        {"ann", "", "The two names should not be the same. Please enter a different name."},
        {"ANN", "5C", "The two names should not be the same. Please enter a different name."},
        {"Ann ", "", nullptr}, // a trailing blank makes two names differ
        {"Bea", "", nullptr},  // no class: accepted, empty
        {"Bea", "5C", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a fresh window. The beep counter is zeroed before opening, so only a
        // refusal's beep is counted.
        restart();
        ts().beeps = 0;
        open();
        name2(QString::fromLatin1(r.name), QString::fromLatin1(r.cls));
        // Player 1's name and class stay as they were, whatever player 2 typed.
        EXPECT_EQ(w2->Name1, QStringLiteral("Ann"));
        EXPECT_EQ(w2->Class1, QStringLiteral("4B"));
        EXPECT_EQ(w2->Name2, QString::fromLatin1(r.name)); // copied before the tests
        EXPECT_EQ(w2->Class2, QString::fromLatin1(r.cls));
        // A refusal beeps once, puts the focus back in the name field and keeps both buttons,
        // while Start stays hidden so the player can retry.
        if (r.message) {
            EXPECT_EQ(ts().beeps, 1);
            EXPECT_EQ(w2->RorWStaticText2->text(), QString::fromLatin1(r.message));
            EXPECT_TRUE(focusedIn(w2->NameField2));
            EXPECT_TRUE(w2->PushButton5->visible());
            EXPECT_TRUE(w2->PushButton2->visible());
            EXPECT_FALSE(w2->StartButton->visible());
            continue;
        }
        // An accepted name locks both fields, swaps the two buttons for Start and hands the prompt
        // to RorWStaticText1.
        EXPECT_EQ(ts().beeps, 0);
        EXPECT_FALSE(w2->PushButton2->visible());
        EXPECT_FALSE(w2->PushButton5->visible());
        EXPECT_TRUE(w2->StartButton->visible());
        EXPECT_TRUE(w2->StartButton->enabled());
        EXPECT_FALSE(w2->NameField2->enabled());
        EXPECT_FALSE(w2->ClassField2->enabled());
        EXPECT_EQ(w2->RorWStaticText2->text(), QString());
        EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("When both players are ready, click 'Start' to begin."));
        EXPECT_TRUE(active(w2->player(1)));
        EXPECT_TRUE(active(w2->player(2))); // both until "Start"
        EXPECT_EQ(w2->defaultButton(), nullptr); // Return presses nothing any more
    }
}

// ---------------------------------------------------------------- leaving and quitting

TEST_F(Contest, BackToOnePlayerClosesTheWindowAndAFreshOneOpensNext)
{
    open();
    test::type(w2->NameField2, "Bea");
    // PushButton2 returns to one player. settle lets the close finish before anything is checked.
    w2->PushButton2->Push();
    test::settle();
    // Once closed, Window2 has no existing instance. open(2) below therefore builds a fresh window
    // with an empty name field, not the old one holding "Bea".
    EXPECT_EQ(Window2::existing(), nullptr);
    EXPECT_TRUE(w1->Visible());
    // Module1.switch_ is back to 0 after leaving.
    EXPECT_EQ(Module1.switch_, 0);

    // The new contest shows whatever name is now in the practice window.
    w1->NameField->setText(QStringLiteral("Cy"));
    open(2);
    EXPECT_EQ(w2->NameText1->text(), QStringLiteral("Cy"));
    EXPECT_EQ(w2->NameField2->text(), QString());
    EXPECT_EQ(w2->StaticText3->text(), QStringLiteral("Type of Sums: Average"));
    EXPECT_EQ(w2->RorWStaticText2->text(), QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    EXPECT_TRUE(active(w2->player(2)));
}

TEST_F(Contest, CloseBoxAndQuitAskFirst)
{
    open();
    // Close returns false, so the window stays. It beeps and shows QuitDialogBox2 instead.
    EXPECT_FALSE(w2->Close());
    EXPECT_EQ(ts().beeps, 1);
    auto* d = QuitDialogBox2::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->StaticText1->visible()); // no sum yet: no print reminder
    // DonQuitButton leaves the very same window open and visible.
    d->DonQuitButton->Push();
    EXPECT_EQ(Window2::existing(), w2);
    EXPECT_TRUE(w2->Visible());

    // The Quit button takes the same path, raising the beep count to 2. Quit1 then ends the
    // application, which records exit code 0.
    w2->QuitButton->Push();
    EXPECT_EQ(ts().beeps, 2);
    ASSERT_NE(QuitDialogBox2::existing(), nullptr);
    QuitDialogBox2::existing()->Quit1->Push();
    EXPECT_EQ(ts().quitCodes, QList<int>({0}));
}

// ---------------------------------------------------------------- start and turns

TEST_F(Contest, StartDealsBothFirstSumsNestedAtLevelOne)
{
    // Per sum: sign and size of d1, sign and size of e1, the variation draw.
    ts().script({0.7, 1.0 / 11, 0.7, 1.0 / 11, 0.5,  // player 1: d1 = 2, e1 = 3
                 0.2, 3.0 / 11, 0.9, 5.0 / 11, 0.5}); // player 2: d1 = -4, e1 = 7
    // With roots −d1 and −e1, player 1's d1 = 2, e1 = 3 give b = 5, c = 6, so x² + 5x + 6 with
    // roots -2 and -3. Player 2's d1 = -4, e1 = 7 give b = 3, c = -28, so roots 4 and -7.
    started(1);
    // Module1.N counts sums dealt to both players together. The first sum of each player takes the
    // shared numbers 1 and 2, as P1N[1] and P2N[1] show.
    EXPECT_EQ(Module1.N, 2);
    EXPECT_EQ(w2->Sn1, 1);
    EXPECT_EQ(w2->Sn2, 1);
    EXPECT_EQ(w2->P1N[1], 1);
    EXPECT_EQ(w2->P2N[1], 2);
    EXPECT_EQ(Module1.Que, 2);
    EXPECT_EQ(Module1.MaxNo, 200);
    EXPECT_FALSE(w2->StartButton->visible());
    EXPECT_TRUE(focusedIn(w2->Answer1));
    EXPECT_TRUE(active(w2->player(1)));
    EXPECT_TRUE(idle(w2->player(2)));
    EXPECT_EQ(w2->EquationNumber1->text(), QStringLiteral("1"));
    EXPECT_EQ(w2->EquationNumber2->text(), QStringLiteral("1"));

    // The blanks after the first x leave room for the exponent, which the canvas paints as a
    // separate "2". The minus in the second equation is an en dash, not an ASCII hyphen.
    struct Want { int k; const char* eq; int a, b, c; const char* an1; const char* an2; };
    const Want want[] = {
        {1, "x   + 5x + 6 = 0", 1, 5, 6, "-2", "-3"},
        {2, "x   + 3x \u2013 28 = 0", 1, 3, -28, "4", "-7"},
    };
    for (const Want& s : want) {
        EXPECT_EQ(Module1.Eq[s.k], QString::fromUtf8(s.eq));
        EXPECT_EQ(Module1.A[s.k], s.a);
        EXPECT_EQ(Module1.B[s.k], s.b);
        EXPECT_EQ(Module1.C[s.k], s.c);
        EXPECT_EQ(Module1.An1[s.k], QString::fromLatin1(s.an1));
        EXPECT_EQ(Module1.An2[s.k], QString::fromLatin1(s.an2));
        EXPECT_EQ(Module1.V[s.k], QStringLiteral("x"));
    }
    EXPECT_EQ(Module1.w, 2); // the last sum dealt: a = 1, c < 0
    // Exactly ten draws are used, five per sum. A sixth draw anywhere in dealing would shift every
    // scripted value after it.
    EXPECT_EQ(ts().drawsTaken, 10);
    for (int p : {1, 2}) {
        const Window2::Player pl = w2->player(p);
        EXPECT_TRUE(pl.OK->visible());
        EXPECT_TRUE(pl.first->enabled() && pl.second->enabled());
        EXPECT_EQ(pl.feedback->text(), QStringLiteral("Type in your answers."));
        EXPECT_EQ(pl.feedback->textColor(), QColor(255, 255, 0));
        EXPECT_FALSE(pl.note->visible()); // never at "Easy"
        for (StaticText* t : {pl.solve, pl.questionNumber, pl.answerLabel, pl.xEquals, pl.orLabel}) EXPECT_TRUE(t->visible());
    }
    // Quit and Print stay hidden while either sum is unanswered.
    EXPECT_FALSE(w2->QuitButton->visible());
    EXPECT_FALSE(w2->PrintButton->visible());
}

TEST_F(Contest, EachPlayerMovesAtTheirOwnPaceThroughTheSharedQuestionNumbers)
{
    started(2);
    EXPECT_TRUE(w2->StaticText2->visible()); // the two-decimal note from "Average" on
    // Player 1 answers and continues three times while player 2 waits. StaticText2 hides while an
    // answer is judged and returns with the next sum.
    for (int i = 0; i < 3; ++i) {
        answer(1, "1", "2");
        EXPECT_FALSE(w2->StaticText2->visible());
        w2->ContinueButton1->Push();
        EXPECT_TRUE(w2->StaticText2->visible());
    }
    // Shared number 2 went to player 2 at Start, so player 1's next three sums got 3, 4 and 5.
    // Player 2's second sum then gets 6, while its own counter only reads 2.
    EXPECT_EQ(w2->Sn1, 4);
    EXPECT_EQ((std::vector<int>(w2->P1N.begin() + 1, w2->P1N.begin() + 5)), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(w2->EquationNumber1->text(), QStringLiteral("4"));
    answer(2, "1", "2");
    w2->ContinueButton2->Push();
    EXPECT_EQ(w2->P2N[2], 6);
    EXPECT_EQ(w2->EquationNumber2->text(), QStringLiteral("2"));
    // No two questions of the run share their coefficients.
    for (int i = 1; i <= Module1.N; ++i)
        for (int j = 1; j < i; ++j)
            EXPECT_FALSE(Module1.A[i] == Module1.A[j] && Module1.B[i] == Module1.B[j] && Module1.C[i] == Module1.C[j]);
}

TEST_F(Contest, EveryLevelDealsSumsOfItsKind)
{
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        restart();
        // After the first pair, ten rounds of both players deal 20 more sums, giving 22.
        started(level);
        for (int i = 0; i < 10; ++i)
            for (int p : {1, 2}) {
                answer(p, "1", "2");
                w2->player(p).Continue->Push();
            }
        ASSERT_EQ(Module1.N, 22);
        for (int k = 1; k <= Module1.N; ++k) {
            // An1 and An2 must be exactly the rootText rendering of the numeric roots Ans1 and
            // Ans2.
            EXPECT_EQ(Module1.An1[k], vx::rootText(Module1.Ans1[k])) << k;
            EXPECT_EQ(Module1.An2[k], vx::rootText(Module1.Ans2[k])) << k;
            EXPECT_FALSE(Module1.Eq[k].isEmpty());
            if (level == 1) {
                // x² + (d1 + e1)x + d1·e1 with whole roots −d1 and −e1; e1 from 2 to 13 in size.
                EXPECT_EQ(Module1.A[k], 1);
                // Level-1 roots are whole numbers, so substituting them is exact in double. For x²
                // + 5x + 6 and r = -2 that is 4 − 10 + 6 = 0.
                for (double r : {Module1.Ans1[k], Module1.Ans2[k]})
                    EXPECT_EQ(r * r + Module1.B[k] * r + Module1.C[k], 0) << Module1.Eq[k].toStdString();
                // Ans2 holds −e1, so its size is the range of e1.
                EXPECT_GE(std::abs(Module1.Ans2[k]), 2);
                EXPECT_LE(std::abs(Module1.Ans2[k]), 13);
            }
            if (level == 3 && k <= 5) EXPECT_GT(Module1.A[k], 0); // no negated sum among the first five
        }
        // At level 4 the last sum dealt leaves Module1.w at 9, 10 or 11.
        if (level == 4) EXPECT_TRUE(Module1.w == 9 || Module1.w == 10 || Module1.w == 11) << Module1.w;
    }
}

TEST_F(Contest, TheTwoHundredthQuestionIsTheLastOfBothPlayers)
{
    started(1);
    // Setting N to 199 makes player 1's next deal the 200th, which equals Module1.MaxNo.
    Module1.N = 199;
    answer(1, "1", "2");
    answer(2, "1", "2");
    // Player 1's Continue takes number 200. Player 2's Continue then finds the limit reached,
    // beeps and deals nothing. Player 2's counter, question number and P2N entry stay as they
    // were, and its Continue button is hidden.
    w2->ContinueButton1->Push();
    EXPECT_EQ(Module1.N, 200);
    EXPECT_EQ(w2->P1N[2], 200);
    const int before = ts().beeps;
    const int last = w2->P2N[1];
    w2->ContinueButton2->Push();
    EXPECT_EQ(ts().beeps, before + 1);
    EXPECT_EQ(Module1.Que, 2); // set although nothing was dealt
    EXPECT_EQ(w2->Sn2, 1);
    EXPECT_EQ(w2->P2N[1], last);
    EXPECT_EQ(w2->EquationNumber2->text(), QStringLiteral("1"));
    EXPECT_EQ(w2->RorWStaticText2->text(), QStringLiteral("Maximum number of sums reached. Please print reports if Player 1 is ready."));
    EXPECT_FALSE(w2->ContinueButton2->visible());
    EXPECT_EQ(Module1.N, 200);
}

TEST_F(Contest, EachCanvasShowsItsPlayersCurrentSum)
{
    // A window built before any sum still paints, but every text it draws is empty.
    Module1.Level = 1;
    Window2* w = Window2::instance();
    RecordingGraphics before;
    w->Canvas1_Paint(before);
    for (const auto& op : before.texts()) EXPECT_TRUE(op.text.isEmpty()) << op.text.toStdString();

    started(1);
    RecordingGraphics g1, g2;
    w2->Canvas1_Paint(g1);
    w2->Canvas2_Paint(g2);
    // Each canvas draws two texts: the equation of its player's current sum, then the exponent "2"
    // at x = dist1 of that sum and y = 13.
    ASSERT_EQ(g1.texts().size(), 2u);
    EXPECT_EQ(g1.texts()[0].text, Module1.Eq[1]);
    EXPECT_EQ(g2.texts()[0].text, Module1.Eq[2]);
    EXPECT_EQ(g2.texts()[1].text, QStringLiteral("2"));
    EXPECT_EQ(g2.texts()[1].x, Module1.dist1[2]);
    EXPECT_EQ(g2.texts()[1].y, 13);
    EXPECT_EQ(g1.texts()[0].font, QStringLiteral("Helvetica"));
    EXPECT_TRUE(g1.texts()[0].bold);
}

// ---------------------------------------------------------------- answer fields

TEST_F(Contest, AnswerFieldsTakeOnlyTheKeysOfANumber)
{
    // dropped is what AnswerKeyDown returns for the key. Digits, the point, both signs, the blank
    // and the listed control codes 8, 9, 13 and 127 pass. The comma, letters, other symbols and
    // codes 28, 31 and 3 are dropped.
    struct Row { QString key; bool dropped; };
    const Row rows[] = {
        {"0", false}, {"9", false}, {".", false}, {",", true}, {"+", false}, {"-", false}, {" ", false},
        {QString(QChar(8)), false}, {QString(QChar(9)), false}, {QString(QChar(13)), false}, {QString(QChar(127)), false},
        {"e", true}, {"x", true}, {"(", true}, {"/", true}, {"*", true}, {"=", true},
        {QString(QChar(28)), true}, {QString(QChar(31)), true}, {QString(QChar(3)), true},
    };
    started(1);
    for (const Row& r : rows) EXPECT_EQ(Window2::AnswerKeyDown(r.key), r.dropped) << int(r.key[0].unicode());
    // Typing through the field drops a, b and e and keeps the rest, leaving "1-.5+".
    test::type(w2->Answer1, "a1-b.5e+");
    EXPECT_EQ(w2->Answer1->text(), QStringLiteral("1-.5+"));
    // Thirteen digits are typed, and the twelfth is the last one kept.
    test::type(w2->Answer2a, "1234567890123");
    EXPECT_EQ(w2->Answer2a->text(), QStringLiteral("123456789012")); // the field's limit
}

TEST_F(Contest, TagsFollowTheFocusBetweenThePlayersFields)
{
    started(1);
    // Tab moves within player 1's row, so player 1's tag stays lit. Clicking player 2's field
    // moves both tags.
    test::press(w2->Answer1, Qt::Key_Tab);
    EXPECT_TRUE(focusedIn(w2->Answer1a));
    EXPECT_TRUE(active(w2->player(1)));
    test::click(w2->Answer2a);
    EXPECT_TRUE(focusedIn(w2->Answer2a));
    EXPECT_TRUE(idle(w2->player(1)));
    EXPECT_TRUE(active(w2->player(2)));
    // Return in an answer field presses no "OK".
    test::press(w2->Answer2a, Qt::Key_Return);
    // OK2 still showing means Return did not judge the answer.
    EXPECT_TRUE(w2->OKButton2->visible());
}

// ---------------------------------------------------------------- judging, marks and scores

TEST_F(Contest, IncompleteAnswersAreAskedForAgain)
{
    started(1);
    // roots fixes player 1's current sum to the roots 2 and -5, so the answers below are judged
    // against them.
    roots(1, "2", "-5");
    // Fields holding only blanks count as empty. A grey prompt appears, the focus goes to the
    // first field and nothing is stored in Y1a.
    answer(1, "  ", "");
    EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("Please key in your answers."));
    EXPECT_EQ(w2->RorWStaticText1->textColor(), QColor(200, 200, 200));
    EXPECT_TRUE(focusedIn(w2->Answer1));
    EXPECT_TRUE(w2->OKButton1->visible());
    EXPECT_EQ(Module1.Y1a[1], QString());

    // With one answer missing, an amber prompt appears and the focus goes to the empty field.
    answer(1, "2", "");
    EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("There are two answers. Please key in both of them."));
    EXPECT_EQ(w2->RorWStaticText1->textColor(), QColor(220, 190, 0));
    EXPECT_TRUE(focusedIn(w2->Answer1a));
    // The refused answer is still stored: Y2a keeps the "2" typed in the second field.
    answer(1, "", "2");
    EXPECT_TRUE(focusedIn(w2->Answer1));
    EXPECT_EQ(Module1.Y2a[1], QStringLiteral("2"));
    // A sign or a separator without a digit is no answer: the caret goes to it.
    const struct { const char *y1, *y2; bool second; } missing[] = {
        {"2", "+", true}, {"2", "-", true}, {"2", ".", true}, {"-", "2", false}, {"+.", "-5", false},
    };
    for (const auto& c : missing) {
        answer(1, c.y1, c.y2);
        EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("There are two answers. Please key in both of them."));
        EXPECT_TRUE(focusedIn(c.second ? w2->Answer1a : w2->Answer1)) << c.y1 << " | " << c.y2;
    }
    // After every refusal the row stays open and no points are given.
    EXPECT_TRUE(w2->OKButton1->visible());
    EXPECT_EQ(w2->P1Score, 0);
    EXPECT_EQ(w2->ScoreText1->text(), QString());
}

TEST_F(Contest, JudgingComparesEachAnswerWithEachRootWhateverTheOrder)
{
    // rorw is the verdict in Module1.RorW. r1 and r2 are the marks per field: 'T' for Tik, 'X' for
    // Cros, a blank for no mark. points and correct are player 2's score and SumsCorrect2.
    struct Row {
        const char* what; const char* an1; const char* an2; const char* y1; const char* y2;
        const char* rorw; char r1, r2; int points; double correct;
    };
    // The "one root twice" row earns only one mark, because a root matched once is not matched
    // again. "2.500" fails against "2.50", so comparison is by text after tidying, not by value.
    // The mixed double-root rows leave the verdict empty and one field unmarked.
    const Row rows[] = {
        {"both", "2", "-5", "2", "-5", "correct.", 'T', 'T', 2, 1},
        {"reversed", "2", "-5", "-5", "2", "correct.", 'T', 'T', 2, 1},
        {"one root twice", "2", "-5", "2", "2", "only partly correct.", 'T', 'X', 1, 0.5},
        {"second right", "2", "-5", "7", "-5", "only partly correct.", 'X', 'T', 1, 0.5},
        {"wrong", "2", "-5", "7", "8", "wrong.", 'X', 'X', 0, 0},
        {"signs and blanks", "2", "-5", "+ 2", "- 5", "correct.", 'T', 'T', 2, 1},
        {"decimals of a whole root", "2", "-5", "2.00", "-5.0", "correct.", 'T', 'T', 2, 1},
        {"three decimals", "2.50", "-5", "2.500", "-5", "only partly correct.", 'X', 'T', 1, 0.5},
        {"bare separator", "0.50", "-0.50", "+.5", "-.5", "correct.", 'T', 'T', 2, 1},
        {"malformed", "2", "-5", "2-", "--5", "wrong.", 'X', 'X', 0, 0},
        // A root that reads .00: a whole number matches it in either field.
        {"root ending .00", "2.00", "3", "3", "2", "correct.", 'T', 'T', 2, 1},
        {"double root once", "3", "3", "3", "", "correct.", 'T', 'T', 2, 1},
        {"double root second", "3", "3", "", "3", "correct.", 'T', 'T', 2, 1},
        {"double root twice", "3", "3", "3", "3.0", "correct.", 'T', 'T', 2, 1},
        {"double root mixed", "3", "3", "3", "4", "", ' ', 'X', 0, 0},
        {"double root mixed 2", "3", "3", "4", "3", "", 'X', ' ', 0, 0},
        {"double root wrong", "3", "3", "4", "", "wrong.", 'X', 'X', 0, 0},
        {"lone plus", "3", "3", "+", "3", "correct.", 'T', 'T', 2, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        started(1);
        // The roots are set on player 2's sum, and k is that sum's shared number, where the marks
        // are stored.
        roots(2, QString::fromLatin1(r.an1), QString::fromLatin1(r.an2));
        answer(2, QString::fromLatin1(r.y1), QString::fromLatin1(r.y2));
        const int k = w2->P2N[1];
        auto mark = [](char c) { return c == 'T' ? Module1.Tik : c == 'X' ? Module1.Cros : QString(); };
        EXPECT_EQ(Module1.RorW, QString::fromLatin1(r.rorw));
        EXPECT_EQ(Module1.r1[k], mark(r.r1));
        EXPECT_EQ(Module1.r2[k], mark(r.r2));
        EXPECT_EQ(Module1.r1[1], QString()); // player 1's sum is untouched
        EXPECT_EQ(w2->P2Score, r.points);
        EXPECT_EQ(w2->SumsCorrect2, r.correct);
        EXPECT_EQ(w2->P1Score, 0);
        // remove strips typed1 in place, so "+ 2" is expected in Y1a as "+2".
        QString typed1 = QString::fromLatin1(r.y1);
        EXPECT_EQ(Module1.Y1a[k], typed1.remove(' ')); // as typed, blanks removed
    }
}

TEST_F(Contest, FeedbackSentencesQuoteTheRootsInTheirOrder)
{
    // r is the single scripted draw that picks the wording. The same correct answers give one
    // praise for 0.0 and another for 0.99. The roots are quoted in An1, An2 order even when they
    // were typed reversed. A double root takes the singular wording.
    struct Row { const char* an1; const char* an2; const char* y1; const char* y2; double r; const char* sentence; };
    const Row rows[] = {
        {"2", "-5", "-5", "2", 0.0, "Congratulations! They're both correct!"},
        {"2", "-5", "-5", "2", 0.99, "Great! Your answers are correct!"},
        {"2", "-5", "7", "8", 0.5, "Oh no! The answers are: x = 2 or -5"},
        {"2", "-5", "7", "8", 0.7, "You're wrong.  Answer: x = 2 or -5"},
        {"2", "-5", "-5", "8", 0.5, "Your answers are only partly correct. Ans: x = 2 or -5"},
        {"3", "3", "3", "", 0.5, "Your answer is correct!"},
        {"3", "3", "3", "3", 0.5, "Your answers are correct!"},
        {"4", "4", "4", "4.0", 0.5, "Your answer is correct!"},
        {"3", "3", "3", "4", 0.5, "Wrong! There is only one answer: x = 3"},
        {"3", "3", "4", "", 0.5, "Your answer is wrong. Answer: x = 3"},
        {"3", "3", "4", "5", 0.5, "Wrong! There is only one answer: x = 3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sentence);
        restart();
        started(1);
        roots(1, QString::fromLatin1(r.an1), QString::fromLatin1(r.an2));
        // The script is set after roots and started, so its one value is the draw made while
        // judging.
        ts().script({r.r});
        answer(1, QString::fromLatin1(r.y1), QString::fromLatin1(r.y2));
        EXPECT_EQ(w2->RorWStaticText1->text(), QString::fromUtf8(r.sentence));
        EXPECT_EQ(w2->RorWStaticText1->textColor(), QColor(255, 255, 255));
    }
}

TEST_F(Contest, PointsScoreBoardAndPercentageOfAPlayer)
{
    // board is the score board value, percent the P1Score1 percentage, and red whether ScoreText1
    // turns red.
    struct Row { const char* what; std::vector<std::pair<const char*, const char*>> answers; int board; double percent; bool red; };
    // A correct sum adds 10 to the board and a partly correct one 5, and P1Score is board / 5. Two
    // correct out of three is 20 of 30 board points, shown as 66.7 percent. One partly correct out
    // of three gives 16.7. The red rows are the ones at 0 and 16.7 percent.
    const Row rows[] = {
        {"one correct", {{"2", "-5"}}, 10, 100, false},
        {"one partly", {{"2", "8"}}, 5, 50, false},
        {"one wrong", {{"7", "8"}}, 0, 0, true},
        {"two correct, one wrong", {{"2", "-5"}, {"2", "-5"}, {"7", "8"}}, 20, 66.7, false},
        {"one partly, two wrong", {{"2", "8"}, {"7", "8"}, {"7", "8"}}, 5, 16.7, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        started(1);
        bool first = true;
        for (const auto& [y1, y2] : r.answers) {
            // Every answer after the first needs Continue, which deals a new sum, so the roots are
            // set again each time.
            if (!first) w2->ContinueButton1->Push();
            first = false;
            roots(1, "2", "-5");
            answer(1, y1, y2);
        }
        EXPECT_EQ(w2->SBoard1, r.board);
        EXPECT_EQ(w2->P1Score, r.board / 5);
        EXPECT_DOUBLE_EQ(w2->P1Score1, r.percent);
        EXPECT_EQ(w2->ScoreText1->text(), QString::number(r.board));
        EXPECT_EQ(w2->ScoreText1->textColor(), r.red ? QColor(255, 0, 0) : QColor(0, 0, 255));
        // Player 2's board stays at 0 and its text stays empty.
        EXPECT_EQ(w2->SBoard2, 0);
        EXPECT_EQ(w2->ScoreText2->text(), QString());
    }
}

TEST_F(Contest, AnAnswerClosesThePlayersRowAndHandsTheFocusOn)
{
    started(1);
    // Answering closes player 1's row: the fields are disabled, OK gives way to Continue, and the
    // focus and lit tag move to player 2's first field.
    answer(1, "1", "2");
    EXPECT_FALSE(w2->OKButton1->visible());
    EXPECT_FALSE(w2->Answer1->enabled());
    EXPECT_FALSE(w2->Answer1a->enabled());
    EXPECT_TRUE(w2->ContinueButton1->visible());
    EXPECT_FALSE(w2->PrintButton->visible()); // player 2 still has a sum to answer
    EXPECT_FALSE(w2->QuitButton->visible());
    EXPECT_TRUE(focusedIn(w2->Answer2));
    EXPECT_TRUE(idle(w2->player(1)));
    EXPECT_TRUE(active(w2->player(2)));

    // Only when both rows are answered do Print and Quit appear, with neither tag lit.
    answer(2, "1", "2");
    EXPECT_TRUE(w2->PrintButton->visible());
    EXPECT_TRUE(w2->QuitButton->visible());
    EXPECT_TRUE(w2->ContinueButton2->visible());
    EXPECT_TRUE(idle(w2->player(1)));
    EXPECT_TRUE(idle(w2->player(2)));

    // Player 2's Continue hides Print and Quit again and clears its own first field. HelpUse stays
    // 0.
    w2->ContinueButton2->Push();
    EXPECT_FALSE(w2->PrintButton->visible());
    EXPECT_FALSE(w2->QuitButton->visible());
    EXPECT_EQ(w2->Answer2->text(), QString());
    EXPECT_EQ(Module1.HelpUse, 0);
}

// ---------------------------------------------------------------- the menus during a contest

TEST_F(Contest, FilePrintWaitsUntilBothPlayersHaveAnswered)
{
    started(1);
    MenuBar* bar = App::instance()->MenuBar;
    // runEnabling refreshes the menu before the FilePrint item is read, so each call reflects the
    // current state.
    auto printable = [bar] {
        bar->runEnabling();
        return bar->itemEnabled(QStringLiteral("FilePrint"));
    };
    EXPECT_FALSE(printable());
    answer(1, "1", "2");
    EXPECT_FALSE(printable()); // player 2's sum still waits
    answer(2, "1", "2");
    EXPECT_TRUE(printable());
    // The menu prints the contest, whose button it leaves disabled.
    ts().printMode = vx::test::TestServices::PrintMode::Cancel;
    EXPECT_TRUE(bar->choose(QStringLiteral("FilePrint")));
    EXPECT_EQ(ts().printSetupsAsked.size(), 1);
    EXPECT_FALSE(w2->PrintButton->enabled());
    EXPECT_EQ(w2->RorWStaticText1->text(), QStringLiteral("Your Score: 0/100 Marks."));
}
