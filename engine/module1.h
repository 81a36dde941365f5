#pragma once
// The shared state of a practice run and the equation engine that fills it.
// There is one global object, Module1; every window reads and writes its
// members directly by name (Module1.N, Module1.A[Module1.N]).
#include <QDate>
#include <QString>
#include <array>

struct Module1_t {
    // Per-question arrays have room for questions 1 to 200; index 0 is never a question.
    static constexpr int MaxIndex = 200;
    template <typename T>
    using PerQuestion = std::array<T, MaxIndex + 1>;

    // ---- Per-question arrays, used at index N ----
    PerQuestion<int> A{};              // coefficient of the squared term
    PerQuestion<int> B{};              // coefficient of the letter term
    PerQuestion<int> C{};              // constant
    PerQuestion<int> Aa{};             // letter coefficient of the first factor (Aa·x + d1)
    PerQuestion<int> Ab{};             // letter coefficient of the second factor (Ab·x + e1)
    PerQuestion<double> Ans1{};        // first root
    PerQuestion<double> Ans2{};        // second root
    PerQuestion<QString> An1{};        // root texts kept for the report; element 0 is guide scratch
    PerQuestion<QString> An2{};
    PerQuestion<QString> V{};          // the equation's letter
    PerQuestion<QString> Eq{};         // display text of the equation
    PerQuestion<QString> dp1str{};     // the part of Eq in front of the raised "2"
    PerQuestion<int> dist1{};          // x offset of the raised "2" on an equation canvas
    PerQuestion<int> QN{};             // the question's own number
    PerQuestion<QString> Y1a{};        // answers as typed, for the report
    PerQuestion<QString> Y2a{};
    PerQuestion<QString> r1{};         // tick, cross or empty
    PerQuestion<QString> r2{};
    PerQuestion<QString> Indicator{};  // " HG", " H", " G" or empty

    // ---- Question counter and limit ----
    int N = 0;
    int MaxNo = 0;

    // ---- The current sum and its generation ----
    int w = 0;             // help-page code
    int Flag = 0;          // 1 = the new equation repeats an earlier question
    double d = 0;          // draw stores of the generators
    double e = 0;
    double j = 0;
    double f = 0;          // sign draw of d1
    double g = 0;          // sign draw of e1
    double h = 0;          // e1/Ab(N) to hundredths
    int j1 = 0;            // Round(100·d1/Aa(N))
    int h1 = 0;            // Round(100·e1/Ab(N))
    double d1 = 0;         // constant of the first factor
    int e1 = 0;            // constant of the second factor
    QString Bs;            // scratch texts of b and c while an equation text is built
    QString Cs;
    QString Ans1s;         // root texts of the sum dealt last
    QString Ans2s;

    // ---- Answer checking ----
    QString Y1;
    QString Y2;
    int R = 0;
    QString RW;
    QString RorW;

    // ---- Score, awards and time of a one-player run ----
    double Score = 0;
    double SumsCorrect = 0;
    double SBoard = 0;
    double score1 = 0;     // score percentage; the generators draw larger numbers from 50 on
    double Hold = 0;
    int Score2 = 0;
    int NAwards = 0;
    int NBombs = 0;
    int Wrong = 0;
    int NQ = 0;
    int NQ1 = 0;
    int NQ2 = 0;
    double TotalSec = 0;
    int s = 0;
    int s1 = 0;
    int m = 0;
    double AveSec = 0;
    int AveMin = 0;

    // ---- Help and guide use ----
    int HelpUse = 0;
    int GuideUse = 0;
    int Helpmarks = 0;
    int GuideMarks = 0;

    // ---- Set-up ----
    int Level = 0;         // 1 Easy, 2 Average, 3 Challenging, 4 By Formula, 5 Sums By User
    QString L;
    QString Name;
    QString DateS;
    QDate da;              // null until the practice window sets it

    // ---- Display and print values ----
    QString DecPt;
    QString Fon;
    QString Tik;
    QString Cros;
    QString PageSetup;
    int RFresh = 0;
    int Tem = 0;
    int Count = 0;

    // ---- Flags between windows ----
    int flag2 = 0;
    int switch_ = 0;       // "switch" is a keyword
    int Que = 0;

    // ---- Results of SimplerEq ----
    double Ac = 0;
    double Bc = 0;
    double Cc = 0;
    int Cf = 0;
    QString Acs;
    QString Bcs;
    QString Ccs;
    QString Eq2;
    QString EqLeft;
    int dist2 = 0;

    // ---- Results of GenerateFactors ----
    double Abx = 0;
    double ex1 = 0;
    QString Aas;
    QString Abst;
    QString ds;
    QString es;
    QString Factor1;
    QString Factor2;

    // ---- Routines ----
    // x with exactly two decimals, a third decimal 5 rounded away from zero ("2.50", "-0.33").
    static QString TwoDecimalPlaces(double x);
    // Generators of question N: factor form at levels 1 to 3, coefficients and roots at level 4.
    void Level1Sums();
    void Level2Sums();
    void Level3Sums();
    void Level4Sums();
    // Question N in lowest terms with a positive leading coefficient, and its texts.
    void SimplerEq();
    // Factor form of the equation SimplerEq left; needs a whole square root of its discriminant.
    void GenerateFactors();

    // Every member back to its initial value (tests).
    void reset();
};

extern Module1_t Module1;

namespace vx {
// Text of a root: digits alone when it is whole, else two decimals.
QString rootText(double r);
}
