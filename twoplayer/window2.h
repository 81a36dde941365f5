#pragma once
// The two-player contest: player 1 (set up in the practice window) above the
// grey rule, player 2 below it, each with their own sums, answers, feedback
// line and score board. Both players' sums share Module1's question counter;
// P1N and P2N map each player's own sum numbers to question numbers.
//
// Where the handlers live:
//   window2.cpp        layout, opening, player 2's name, Start, leaving and quitting
//   window2_turns.cpp  Continue, dealing a sum (GetSums) and the equation canvases
//   window2_check.cpp  answer fields, judging, marks, score board and feedback
//   report/window2_print.cpp the printed reports and the hints on "Print Reports"
#include "platform/window.h"
#include <array>

class Window2 : public vx::WindowClass<Window2> {
public:
    static constexpr const char* kClassName = "Window2";

    // ---- Controls the code uses, in creation order ----
    vx::EditField* NameField2 = nullptr;
    vx::EditField* ClassField2 = nullptr;
    vx::RectangleControl* P2Rectangle = nullptr;
    vx::StaticText* P2Text = nullptr;            // "Player 2" tag
    vx::RectangleControl* P1Rectangle = nullptr;
    vx::StaticText* P1Text = nullptr;            // "Player 1" tag
    vx::PushButton* QuitButton = nullptr;
    vx::PushButton* PushButton2 = nullptr;       // "Back To 1 Player"
    vx::StaticText* NameText1 = nullptr;
    vx::StaticText* ClassText1 = nullptr;
    vx::Canvas* Canvas1 = nullptr;
    vx::StaticText* EquationNumber1 = nullptr;
    vx::StaticText* StaticText10 = nullptr;      // "Question Number:" (1)
    vx::Canvas* Canvas2 = nullptr;
    vx::StaticText* EquationNumber2 = nullptr;
    vx::StaticText* StaticText11 = nullptr;      // "Question Number:" (2)
    vx::StaticText* StaticText12 = nullptr;      // "Player 1 answer:"
    vx::StaticText* StaticText14 = nullptr;      // "Player 2 answer:"
    vx::StaticText* RorWStaticText1 = nullptr;   // player 1's feedback line
    vx::StaticText* RorWStaticText2 = nullptr;   // player 2's feedback line
    vx::PushButton* ContinueButton1 = nullptr;
    vx::PushButton* OKButton1 = nullptr;
    vx::PushButton* ContinueButton2 = nullptr;
    vx::PushButton* OKButton2 = nullptr;
    vx::PushButton* PushButton5 = nullptr;       // "OK" for player 2's name
    vx::StaticText* ScoreText1 = nullptr;
    vx::StaticText* ScoreText2 = nullptr;
    vx::PushButton* StartButton = nullptr;
    vx::StaticText* StaticText3 = nullptr;       // "Type of Sums: ..."
    vx::StaticText* StaticText6 = nullptr;       // "Solve" (1)
    vx::StaticText* StaticText8 = nullptr;       // "Solve" (2)
    vx::PushButton* PrintButton = nullptr;       // "Print Reports"
    vx::EditField* Answer1 = nullptr;
    vx::EditField* Answer1a = nullptr;
    vx::StaticText* StaticText2 = nullptr;       // two-decimal note (1)
    vx::StaticText* StaticText9 = nullptr;       // "x =" (1)
    vx::StaticText* StaticText19 = nullptr;      // "or" (1)
    vx::EditField* Answer2 = nullptr;
    vx::EditField* Answer2a = nullptr;
    vx::StaticText* StaticText13 = nullptr;      // two-decimal note (2)
    vx::StaticText* StaticText17 = nullptr;      // "x =" (2)
    vx::StaticText* StaticText18 = nullptr;      // "or" (2)

    // ---- The contest: per-player state of this window's life ----
    static constexpr int MapSize = 201;
    QString Name1, Name2, Class1, Class2;
    std::array<int, MapSize> P1N{};   // player 1's k-th sum -> question number
    std::array<int, MapSize> P2N{};
    int Sn1 = 0, Sn2 = 0;             // sums dealt to each player
    int P1Score = 0, P2Score = 0;     // points: 2 a correct sum, 1 a partly correct one
    int SBoard1 = 0, SBoard2 = 0;     // score boards: 5 per point
    double P1Score1 = 0, P2Score1 = 0; // percentages, one decimal
    double SumsCorrect1 = 0, SumsCorrect2 = 0;

    // ---- Window events ----
    void Event_Open();
    bool Event_CancelClose(bool appQuitting);
    void StaticText3_Open();

    // ---- Opening, leaving, quitting ----
    void NameField2_TextChange();
    void PushButton5_Action();
    void StartButton_Action();
    void PushButton2_Action();
    void QuitButton_Action();

    // ---- Turns ----
    void ContinueButton1_Action();
    void ContinueButton2_Action();
    void GetSums();
    void Canvas1_Paint(vx::Graphics& g);
    void Canvas2_Paint(vx::Graphics& g);

    // ---- Answers ----
    // The one key filter of all four answer fields: true drops the key.
    static bool AnswerKeyDown(const QString& key);
    void Answer1_GotFocus();
    void Answer1_LostFocus();
    void Answer2_GotFocus();
    void Answer2_LostFocus();
    void OKButton1_Action();
    void OKButton2_Action();

    // ---- Reports ----
    void PrintButton_Action();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();

    // One player's controls and results: every per-player handler runs on these.
    struct Player {
        int number;
        vx::PushButton* Continue;
        vx::PushButton* OK;
        vx::Canvas* canvas;
        vx::StaticText* equationNumber;
        vx::EditField* first;
        vx::EditField* second;
        vx::StaticText* feedback;
        vx::StaticText* solve;
        vx::StaticText* questionNumber;
        vx::StaticText* answerLabel;
        vx::StaticText* note;
        vx::StaticText* xEquals;
        vx::StaticText* orLabel;
        vx::StaticText* tag;
        vx::RectangleControl* tagBox;
        vx::StaticText* scoreText;
        QString& name;
        QString& cls;
        int& sn;
        std::array<int, MapSize>& map;
        int& points;
        double& sumsCorrect;
        int& board;
        double& percent;
        // The question number of the player's current sum.
        int current() const { return map[sn]; }
    };
    Player player(int number);

protected:
    void createWindow() override;

private:
    void dealTo(int number);
    void judge(int number);
    void drawCurrentSum(vx::Graphics& g, int number);
    static void setTag(const Player& p, bool active);
    bool printing_ = false;
};
