// The cross-method grid checker, in the guide's configuration and the fifth lesson's.
#include "engine/gridcheck.h"
#include <gtest/gtest.h>

using namespace vx::grid;

namespace {

// The factorisation guide's configuration for 2x^2 - 5x - 3 = (2x + 1)(x - 3).
GridConfig guideConfig()
{
    // P is (2x, +1) and Q is (x, −3). The first term is checked as 2x with its raised 2. threshold
    // keeps its default, under which the press tests find the 50th wrong press still red and the
    // 51st corrected.
    GridConfig c;
    c.leftSide = QStringLiteral("2x^2 - 5x - 3");
    c.px = QStringLiteral("2x");
    c.pc = QStringLiteral("+1");
    c.qx = QStringLiteral("x");
    c.qc = QStringLiteral("-3");
    c.firstTerm = QStringLiteral("2x");
    c.lastTerm = QStringLiteral("-3");
    return c;
}

// The fifth lesson's configuration for x^2 - 2x - 15 = (x + 3)(x - 5).
GridConfig lessonConfig()
{
    // Differs from the guide in five ways: threshold 5, judging the first term by the fields'
    // marks, writing a zero middle as 0x, taking a zero constant as a zero last term beside an
    // unreadable one, and accepting equal x-terms' constants in either order.
    GridConfig c;
    c.threshold = 5;
    c.leftSide = QStringLiteral("x^2 - 2x - 15");
    c.px = c.qx = QStringLiteral("x");
    c.pc = QStringLiteral("+3");
    c.qc = QStringLiteral("-5");
    c.lastTerm = QStringLiteral("-15");
    c.orange = QColor(255, 105, 23);
    c.derivedRed = QColor(225, 0, 0);
    c.firstTermRule = FirstTermRule::ByFieldMarks;
    c.collapseZeroX = false;
    c.lastTermZeroFromCross = true;
    c.equalXTermsMarking = true;
    c.rightText = QStringLiteral("Yes! All your answers are correct. Click Continue.");
    return c;
}

// upper is c1·x2, lower is x1·c2, first and raised come from x1·x2, last is c1·c2, and middle is
// upper + lower.
struct DisplayRow {
    const char *x1, *c1, *x2, *c2;         // EditField1, 3, 2, 4 as typed
    const char *upper, *lower, *first;     // StaticText29, 30, 25
    bool raised;
    const char *last, *middle;             // StaticText28, 31
};

void expectDisplay(const DisplayRow& r, const GridConfig& c)
{
    // readGrid takes the fields as X1, X2, C1, C2, and displayPass gets its rewritten texts.
    const GridReading g = readGrid({QString::fromUtf8(r.x1), QString::fromUtf8(r.x2), QString::fromUtf8(r.c1),
                                    QString::fromUtf8(r.c2)},
                                   c.letter);
    const DisplayTexts d = displayPass(g.values, g.texts, c);
    SCOPED_TRACE(QStringLiteral("%1 %2 | %3 %4").arg(r.x1, r.c1, r.x2, r.c2).toStdString());
    EXPECT_EQ(d.upper, QString::fromUtf8(r.upper));
    EXPECT_EQ(d.lower, QString::fromUtf8(r.lower));
    EXPECT_EQ(d.first, QString::fromUtf8(r.first));
    EXPECT_EQ(d.raised, r.raised);
    EXPECT_EQ(d.last, QString::fromUtf8(r.last));
    EXPECT_EQ(d.middle, QString::fromUtf8(r.middle));
}

} // namespace

TEST(GridDisplay, GuideTable)
{
    // In the first row, upper is 3·x = +3x, lower is 2x·(−5) = −10x, first is 2x with its raised
    // 2, last is −15 and middle is −7x. A product of plain numbers is unsigned: 2·5 shows 10 while
    // last keeps +15. When only one cross product has the letter, middle stays empty. A bare sign
    // reads as no answer, but 0 or −0 makes its products 0 even beside an empty field, and −x
    // gives 0.
    const DisplayRow rows[] = {
        {"2x", "+3", "x", "-5", "+3x", "-10x", "2x", true, "-15", "-7x"},
        {"x", "+1", "x", "+1", "+x", "+x", "x", true, "+1", "+2x"},
        {"2x", "-1", "x", "+1", "-x", "+2x", "2x", true, "-1", "+x"},
        {"x", "-2", "3x", "-4", "-6x", "-4x", "3x", true, "+8", "-10x"},
        {"x", "+3", "x", "-3", "+3x", "-3x", "x", true, "-9", "0"},
        {"?", "+3", "x", "-5", "+3x", "", "", false, "-15", ""},
        {"", "+3", "x", "-5", "+3x", "", "", false, "-15", ""},
        {"2x", "", "x", "-5", "", "-10x", "2x", true, "", ""},
        {"2x", "+3", "x", "-", "+3x", "", "2x", true, "", ""},
        {"2x", "+3", "x", "0", "+3x", "0", "2x", true, "0", "+3x"},
        {"2x", "+3", "x", "-0", "+3x", "0", "2x", true, "0", "+3x"},
        {"x", "0", "x", "+3", "0", "+3x", "x", true, "0", "+3x"},
        {"", "+3", "x", "0", "+3x", "0", "", false, "0", "+3x"},
        {"2", "+3", "x", "-5", "+3x", "-10", "2x", false, "-15", ""},
        {"2", "+3", "x", "+5", "+3x", "10", "2x", false, "+15", ""},
        {"2", "+3", "3", "+5", "9", "10", "6", false, "+15", "19"},
        {"x", "?", "x", "?", "", "", "x", true, "", ""},
        {"-x", "+3", "x", "-5", "+3x", "0", "0", false, "-15", "+3x"},
        // Typed forms the reading rewrites, and a capital letter.
        {"1x", "3", "2X", "-5", "+6x", "-5x", "2x", true, "-15", "+x"},
    };
    for (const auto& r : rows) expectDisplay(r, guideConfig());
}

TEST(GridDisplay, LessonTable)
{
    // Here a zero middle is written 0x, not 0. With both x-terms plain numbers, middle is their
    // unsigned sum, 3 + 8 = 11.
    const DisplayRow rows[] = {
        {"x", "+2", "x", "+3", "+2x", "+3x", "x", true, "+6", "+5x"},
        {"x", "+1", "x", "-1", "+x", "-x", "x", true, "-1", "0x"},
        {"x", "+2", "x", "-2", "+2x", "-2x", "x", true, "-4", "0x"},
        {"1x", "3", "2x", "+1", "+6x", "+x", "2x", true, "+3", "+7x"},
        {"2X", "+1", "x", "+1", "+x", "+2x", "2x", true, "+1", "+3x"},
        {"2", "+1", "3", "+4", "3", "8", "6", false, "+4", "11"},
        {"2", "+2", "1", "-1", "2", "-2", "2", false, "-2", "0"},
        {"x", "+1", "3", "+4", "3", "+4x", "3x", false, "+4", ""},
        {"?", "+2", "x", "+3", "+2x", "", "", false, "+6", ""},
        {"x", "?", "x", "+3", "", "+3x", "x", true, "", ""},
        {"x", "-", "x", "+3", "", "+3x", "x", true, "", ""},
        {"", "+2", "x", "+3", "+2x", "", "", false, "+6", ""},
        {"x", "+3", "x", "0", "+3x", "0", "x", true, "0", "+3x"},
        {"x", "+3", "x", "-0", "+3x", "0", "x", true, "0", "+3x"},
    };
    for (const auto& r : rows) expectDisplay(r, lessonConfig());
}

TEST(GridDisplay, TheTwoLastTermRulesPartOnlyWhereAZeroMeetsAMissingConstant)
{
    // With constants ? and 0, the guide shows no last term because one factor is unreadable, while
    // lastTermZeroFromCross makes the lesson show 0.
    const GridReading g = readGrid({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("?"), QStringLiteral("0")},
                                   QStringLiteral("x"));
    EXPECT_EQ(displayPass(g.values, g.texts, guideConfig()).last, QString());
    EXPECT_EQ(displayPass(g.values, g.texts, lessonConfig()).last, QStringLiteral("0"));
}

TEST(GridReading, NumbersAndRewrites)
{
    // A letter alone reads as 1, and 1x or 1X is rewritten to x. An unsigned constant gains a +. A
    // bare sign, an empty field and ? all read 0 and keep their text.
    struct Row {
        const char *x1, *c1;
        qint64 vx, t;
        const char *x1After, *c1After;
    } rows[] = {
        {"x", "3", 1, 3, "x", "+3"},
        {"1x", "+3", 1, 3, "x", "+3"},
        {"1X", "-3", 1, -3, "x", "-3"},
        {"3x", "+", 3, 0, "3x", "+"},
        {"12", "-", 12, 0, "12", "-"},
        {"", "", 0, 0, "", ""},
        {"?", "?", 0, 0, "?", "?"},
        {"12x", "123456", 12, 123456, "12x", "+123456"},
        {"x", "-123456", 1, -123456, "x", "-123456"},
    };
    for (const auto& r : rows) {
        const GridReading g = readGrid({QString::fromUtf8(r.x1), QString(), QString::fromUtf8(r.c1), QString()},
                                       QStringLiteral("x"));
        EXPECT_EQ(g.values.x1, QString::fromUtf8(r.x1)) << r.x1;
        EXPECT_EQ(g.values.vx1, r.vx) << r.x1;
        EXPECT_EQ(g.values.t1, r.t) << r.c1;
        EXPECT_EQ(g.texts[X1], QString::fromUtf8(r.x1After)) << r.x1;
        EXPECT_EQ(g.texts[C1], QString::fromUtf8(r.c1After)) << r.c1;
    }
}

TEST(GridReading, LongNumbersStopAtTheDigitCapWithoutOverflow)
{
    // leadingNumber stops after nine digits and keeps the sign, so each field reads 999999999.
    // first is 999999999² = 999999998000000001, and middle adds two products of
    // −999999998000000001, still within a 64-bit integer.
    EXPECT_EQ(leadingNumber(QStringLiteral("99999999999999999999999")), 999999999);
    EXPECT_EQ(leadingNumber(QStringLiteral("-99999999999999999999999x")), -999999999);
    const GridReading g = readGrid({QStringLiteral("99999999999999x"), QStringLiteral("99999999999999x"),
                                    QStringLiteral("-99999999999999"), QStringLiteral("-99999999999999")},
                                   QStringLiteral("x"));
    const DisplayTexts d = displayPass(g.values, g.texts, guideConfig());
    EXPECT_EQ(d.first, QStringLiteral("999999998000000001x"));
    EXPECT_EQ(d.middle, QStringLiteral("-1999999996000000002x"));
}

namespace {

// A marking row: the four fields (EditField1, 2, 3, 4) and, per mode, each
// field's mark ('K' black, 'R' red, 'P' pink) and text afterwards.
struct MarkRow {
    const char* name;
    // in is indexed by Field, so its order X1, X2, C1, C2 is EditField1 to 4, and each marks
    // string has one letter per field in that order.
    std::array<const char*, 4> in;
    const char* redMarks;
    std::array<const char*, 4> redTexts;
    const char* pinkMarks;
    std::array<const char*, 4> pinkTexts;
};

// '?' shows a colour outside the three marking colours.
char markLetter(const QColor& c) { return c == kBlack ? 'K' : c == kRed ? 'R' : c == kPink ? 'P' : '?'; }

void expectMarking(const MarkRow& r, const GridConfig& c)
{
    // Each mode starts from fresh grey fields. The plan is built from the typed texts, each step
    // writes its text back, and a field no step reaches keeps '-' in the marks.
    for (bool correcting : {false, true}) {
        GridModel m;
        for (Field f : {X1, X2, C1, C2}) {
            m.text[f] = QString::fromUtf8(r.in[f]);
            m.colour[f] = QColor(150, 150, 150);
        }
        std::string marks(4, '-');
        for (const MarkStep& s : markingPlan(m.text, c)) {
            const FieldMark fm = markField(s, m.text[s.field], correcting);
            marks[s.field] = markLetter(fm.colour);
            m.text[s.field] = fm.text;
        }
        SCOPED_TRACE(std::string(r.name) + (correcting ? " corrections" : " red"));
        EXPECT_EQ(marks, correcting ? r.pinkMarks : r.redMarks);
        const auto& want = correcting ? r.pinkTexts : r.redTexts;
        for (Field f : {X1, X2, C1, C2}) EXPECT_EQ(m.text[f], QString::fromUtf8(want[f])) << f;
    }
}

} // namespace

// Factor P = (2x, +1), factor Q = (x, -3); fields EditField1, EditField2, EditField3, EditField4.
TEST(GridMarking, ThirteenOrientationCases)
{
    // In row 1, x1 2x and c1 +1 fit P, so row 2 must hold Q. Its 5x and empty field turn red, the
    // empty one written as ?, or turn pink with x and −3 when correcting. When nothing fits, as in
    // row 13, the corrections put P in row 1.
    const MarkRow rows[] = {
        {"1 row 1 is P", {"2x", "5x", "+1", ""}, "KRKR", {"2x", "5x", "+1", "?"}, "KPKP", {"2x", "x", "+1", "-3"}},
        {"2 row 1 is Q", {"x", "2x", "-3", "+3"}, "KKKR", {"x", "2x", "-3", "+3"}, "KKKP", {"x", "2x", "-3", "+1"}},
        {"3 row 2 is Q", {"7x", "x", "+5", "-3"}, "RKRK", {"7x", "x", "+5", "-3"}, "PKPK", {"2x", "x", "+1", "-3"}},
        {"4 row 2 is P", {"", "2x", "", "+1"}, "RKRK", {"?", "2x", "?", "+1"}, "PKPK", {"x", "2x", "-3", "+1"}},
        {"5 x1 is P's", {"2x", "x", "-3", "+1"}, "KKRR", {"2x", "x", "-3", "+1"}, "KKPP", {"2x", "x", "+1", "-3"}},
        {"6 x1 is Q's", {"x", "3x", "+7", "+1"}, "KRRK", {"x", "3x", "+7", "+1"}, "KPPK", {"x", "2x", "-3", "+1"}},
        {"7 c1 is P's", {"5x", "", "+1", ""}, "RRKR", {"5x", "?", "+1", "?"}, "PPKP", {"2x", "x", "+1", "-3"}},
        {"8 c1 is Q's", {"5x", "2x", "-3", "+9"}, "RKKR", {"5x", "2x", "-3", "+9"}, "PKKP", {"x", "2x", "-3", "+1"}},
        {"9 x2 is Q's", {"", "x", "", "+5"}, "RKRR", {"?", "x", "?", "+5"}, "PKPP", {"2x", "x", "+1", "-3"}},
        {"10 x2 is P's", {"4x", "2x", "+4", "-3"}, "RKRR", {"4x", "2x", "+4", "-3"}, "PKPP", {"x", "2x", "-3", "+1"}},
        {"11 c2 is Q's", {"4x", "6x", "+4", "-3"}, "RRRK", {"4x", "6x", "+4", "-3"}, "PPPK", {"2x", "x", "+1", "-3"}},
        {"12 c2 is P's", {"", "", "", "+1"}, "RRRK", {"?", "?", "?", "+1"}, "PPPK", {"x", "2x", "-3", "+1"}},
        {"13 nothing", {"9x", "9x", "+8", ""}, "RRRR", {"9x", "9x", "+8", "?"}, "PPPP", {"2x", "x", "+1", "-3"}},
        {"letter case", {"2X", "X", "+1", "-3"}, "KKKK", {"2X", "X", "+1", "-3"}, "KKKK", {"2X", "X", "+1", "-3"}},
        {"? kept", {"?", "x", "?", "-3"}, "RKRK", {"?", "x", "?", "-3"}, "PKPK", {"2x", "x", "+1", "-3"}},
    };
    for (const auto& r : rows) expectMarking(r, guideConfig());
}

TEST(GridMarking, OrientationHandlesAnchorsFirstThenTheCasesOrder)
{
    auto order = [](std::array<QString, 4> in) {
        std::string s;
        for (const MarkStep& m : markingPlan(in, guideConfig())) s += "1234"[m.field == X1 ? 0 : m.field == X2 ? 1 : m.field == C1 ? 2 : 3];
        return s;
    };
    // Orders are EditField numbers. A fitting x1 gives the plain order. x2 x anchors Q in row 2,
    // so its constant follows before row 1. A fitting c2 alone comes first, then its x-term. With
    // nothing to anchor, the order is 2, 1, 3, 4.
    EXPECT_EQ(order({QStringLiteral("2x"), QString(), QStringLiteral("+7"), QString()}), "1234");
    EXPECT_EQ(order({QString(), QStringLiteral("x"), QString(), QStringLiteral("+7")}), "2413");
    EXPECT_EQ(order({QString(), QStringLiteral("7x"), QString(), QStringLiteral("-3")}), "4213");
    EXPECT_EQ(order({QString(), QString(), QString(), QString()}), "2134");
}

// Both x-terms x: factor P = (x, +3), factor Q = (x, -5).
TEST(GridMarking, EqualXTermsTakeTheConstantsInEitherOrder)
{
    // The equal x-terms can't tell the rows apart, so the constants decide. In B, −5 and +3 both
    // stay black in swapped order. A duplicate +3 leaves the second constant to become −5.
    const MarkRow rows[] = {
        {"A", {"x", "2x", "+3", "+7"}, "KRKR", {"x", "2x", "+3", "+7"}, "KPKP", {"x", "x", "+3", "-5"}},
        {"B", {"2x", "X", "-5", "+3"}, "RKKK", {"2x", "X", "-5", "+3"}, "PKKK", {"x", "X", "-5", "+3"}},
        {"C", {"x", "x", "+9", "-5"}, "KKRK", {"x", "x", "+9", "-5"}, "KKPK", {"x", "x", "+3", "-5"}},
        {"D", {"x", "x", "", "+3"}, "KKRK", {"x", "x", "?", "+3"}, "KKPK", {"x", "x", "-5", "+3"}},
        {"E", {"", "x", "", ""}, "RKRR", {"?", "x", "?", "?"}, "PKPP", {"x", "x", "+3", "-5"}},
        {"both P's", {"x", "x", "+3", "+3"}, "KKKR", {"x", "x", "+3", "+3"}, "KKKP", {"x", "x", "+3", "-5"}},
    };
    for (const auto& r : rows) expectMarking(r, lessonConfig());
}

namespace {

struct ColourRow {
    const char* name;
    const char* red;          // fields EditField1, 2, 3, 4 that are red: 'R'
    bool x1Empty, x2Empty;
    const char *first;
    bool raised;
    const char* last;
    const char* live;         // First Term, Last Term, Multiply, Add, Middle Term: 'O' orange, 'G' grey
    const char* derived;      // lower, upper, first, raised 2, last, middle: 'R' red, 'B' blue
    bool rest;
};

void expectColours(const ColourRow& r, const GridConfig& c)
{
    LabelInputs in;
    for (int i = 0; i < 4; ++i) in.red[static_cast<std::size_t>(i)] = r.red[i] == 'R';
    in.x1Empty = r.x1Empty;
    in.x2Empty = r.x2Empty;
    in.first = QString::fromUtf8(r.first);
    in.raised = r.raised;
    in.last = QString::fromUtf8(r.last);
    const LabelColours out = labelColours(in, c);
    std::string live, derived;
    for (const QColor& l : out.live) live += l == c.orange ? 'O' : l == kLiveGrey ? 'G' : '?';
    for (const QColor& d : out.derived) derived += d == c.derivedRed ? 'R' : d == kDerivedBlue ? 'B' : '?';
    SCOPED_TRACE(r.name);
    EXPECT_EQ(live, r.live);
    EXPECT_EQ(derived, r.derived);
    EXPECT_EQ(out.restText, r.rest);
}

} // namespace

TEST(GridLabels, GuideColouring)
{
    // Derived labels redden with their fields: upper with c1 or x2, lower with x1 or c2, first and
    // raised with an x-term, middle with any red field, and last when the product is wrong or
    // missing. In each row restText is set exactly when some live label is orange. Empty x-terms
    // redden first and raised but, with nothing red, leave the live labels grey.
    const ColourRow rows[] = {
        {"right grid", "----", false, false, "2x", true, "-3", "GGGGG", "BBBBBB", false},
        {"all empty", "----", true, true, "", false, "", "GGGGG", "BBRRRB", false},
        {"constants swapped", "--RR", false, false, "2x", true, "-3", "GGOOO", "RRBBBR", true},
        {"constant red, last wrong", "--R-", false, false, "2x", true, "+3", "GOOOO", "BRBBRR", true},
        {"? in an x-term", "R---", false, false, "", false, "-3", "OGOOO", "RBRRBR", true},
        {"first term without its 2", "----", false, false, "2x", false, "-3", "OGGGG", "BBRRBB", true},
        {"one x-term empty", "----", true, false, "", false, "-3", "GGGGG", "BBRRBB", false},
        {"pink corrections", "----", false, false, "2x", true, "-3", "GGGGG", "BBBBBB", false},
    };
    for (const auto& r : rows) expectColours(r, guideConfig());
}

TEST(GridLabels, LessonColouring)
{
    // Under ByFieldMarks, first and raised follow the x-terms' marks only, so 2x with nothing red
    // stays blue, and all-empty fields redden only last.
    const ColourRow rows[] = {
        {"only x1 red", "R---", false, false, "x", true, "-15", "OGOOO", "RBRRBR", true},
        {"constants red, product right", "--RR", false, false, "x", true, "-15", "GGOOO", "RRBBBR", true},
        {"constant red, product empty", "---R", false, false, "x", true, "", "GOOOO", "RBBBRR", true},
        {"all empty", "----", true, true, "", false, "", "GGGGG", "BBBBRB", false},
        {"first product wrong, nothing red", "----", false, false, "2x", false, "-15", "GGGGG", "BBBBBB", false},
    };
    for (const auto& r : rows) expectColours(r, lessonConfig());
}

namespace {

// The hooks capture this, so a Pressing has to stay where it was built for the counts to land in
// it.
struct Pressing {
    GridModel m;
    GridCheck check;
    int counted = 0, accepted = 0, right = 0, entered = 0;
    explicit Pressing(GridConfig c)
    {
        check.config = std::move(c);
        check.config.onCountedPress = [this] { ++counted; };
        check.config.onAccepted = [this] { ++accepted; };
        check.config.onRight = [this] { ++right; };
    }
    // Colours go back to grey so that a mark left from an earlier press can't pass for a new one.
    void type(std::array<const char*, 4> texts)
    {
        for (Field f : {X1, X2, C1, C2}) {
            m.setFieldText(f, QString::fromUtf8(texts[f]));
            m.colour[f] = QColor(150, 150, 150);
        }
    }
    void press() { check.press(m); }
};

} // namespace

TEST(GridPress, AllEmptyPromptsAndStartsTheCountAgain)
{
    // Two counted presses raise co to 2. The all-empty press returns it to 0 without calling
    // onCountedPress, prompts, focuses x1 and clears continueDefault.
    Pressing p(guideConfig());
    p.type({"9x", "", "", ""});
    p.press();
    p.press();
    EXPECT_EQ(p.check.co, 2);
    p.type({"", "", "", ""});
    p.m.continueDefault = true;
    p.press();
    EXPECT_EQ(p.check.co, 0);
    EXPECT_EQ(p.counted, 2);
    EXPECT_EQ(p.m.feedback, QStringLiteral("Please key in your answers."));
    EXPECT_EQ(p.m.feedbackColour, kPrompt);
    EXPECT_EQ(p.m.focus, X1);
    EXPECT_FALSE(p.m.continueDefault);
    EXPECT_EQ(p.m.live[FirstTerm], kLiveGrey);
}

TEST(GridPress, RightGridInEitherRowOrderIsAcceptedAtOnce)
{
    for (std::array<const char*, 4> grid : {std::array<const char*, 4>{"2x", "x", "1", "-3"},
                                            std::array<const char*, 4>{"1x", "2x", "-3", "+1"}}) {
        // 2x, x, 1, −3 puts P in row 1 and the second grid puts Q there, and both pass on the
        // first press. help is set first so that its clearing shows.
        Pressing p(guideConfig());
        p.m.help = QStringLiteral("help");
        p.type(grid);
        p.press();
        EXPECT_EQ(p.check.cx1, 1);
        EXPECT_EQ(p.accepted, 1);
        EXPECT_EQ(p.right, 1);
        EXPECT_EQ(p.m.feedback, QStringLiteral("Yes! All your answers are correct."));
        EXPECT_EQ(p.m.feedbackColour, kRight);
        EXPECT_EQ(p.m.help, QString());
        EXPECT_EQ(p.m.focus, -1);
        for (Field f : {X1, X2, C1, C2}) {
            EXPECT_EQ(p.m.colour[f], kBlack);
            EXPECT_TRUE(p.m.readOnly[f]);
        }
        EXPECT_TRUE(p.m.text[C1] == QStringLiteral("+1") || p.m.text[C2] == QStringLiteral("+1"));
        // In the first grid, upper 1·x plus lower 2x·(−3) gives −5x.
        EXPECT_EQ(p.m.derived[Middle], QStringLiteral("-5x"));
        EXPECT_EQ(p.m.derivedColour[Middle], kDerivedBlue);
    }
}

TEST(GridPress, WrongGridIsMarkedRedWithTheFocusOnTheFirstRedField)
{
    Pressing p(guideConfig());
    // The x-terms fit but the constants are swapped, so C1 is the first red field in EditField
    // order.
    p.type({"2x", "x", "-3", "+1"});
    p.press();
    EXPECT_EQ(p.check.cx1, 0);
    EXPECT_EQ(p.m.feedback, QStringLiteral("The wrong answers are in red. Try again."));
    EXPECT_EQ(p.m.feedbackColour, kWrongGrey);
    EXPECT_EQ(p.m.focus, C1);
    EXPECT_TRUE(p.m.caretAtEnd);
    EXPECT_EQ(p.m.help, kRestText);
    EXPECT_EQ(p.m.live[Multiply], p.check.config.orange);
    EXPECT_EQ(p.m.live[LastTerm], kLiveGrey); // the product of the constants is still right
    EXPECT_FALSE(p.m.readOnly[X1]);
}

TEST(GridPress, FiftiethWrongPressIsRedTheFiftyFirstShowsTheCorrections)
{
    Pressing p(guideConfig());
    // Fifty presses stay red. The 51st writes the terms in pink, sets cx1 and redraws the derived
    // labels, while onRight waits for the next press, which is counted as the 52nd.
    for (int i = 1; i <= 50; ++i) {
        p.type({"5x", "", "", ""});
        p.press();
    }
    EXPECT_EQ(p.m.colour[X1], kRed);
    EXPECT_EQ(p.check.cx1, 0);
    p.type({"5x", "", "", ""});
    p.press();
    EXPECT_EQ(p.check.co, 51);
    EXPECT_EQ(p.check.cx1, 1);
    EXPECT_EQ(p.m.colour[X1], kPink);
    EXPECT_EQ(p.m.text[X1], QStringLiteral("2x"));
    EXPECT_EQ(p.m.text[C2], QStringLiteral("-3"));
    EXPECT_EQ(p.m.feedback, QStringLiteral("Wrong. The corrections are in pink. Click Continue."));
    EXPECT_EQ(p.m.feedbackColour, kCorrections);
    EXPECT_EQ(p.right, 0);
    EXPECT_EQ(p.m.derived[First], QStringLiteral("2x")); // shown again for the corrected grid
    EXPECT_EQ(p.m.live[Multiply], kLiveGrey);
    EXPECT_EQ(p.m.help, QString());
    // The next press goes through the corrected grid to the factor step.
    p.press();
    EXPECT_EQ(p.right, 1);
    EXPECT_EQ(p.m.feedback, QStringLiteral("Yes! All your answers are correct."));
    EXPECT_EQ(p.counted, 52);
}

TEST(GridPress, AnEmptyPressBetweenStartsFiftyRedPressesAgain)
{
    Pressing p(guideConfig());
    for (int i = 1; i <= 30; ++i) {
        p.type({"5x", "", "", ""});
        p.press();
    }
    // The empty press resets co, so the 50 presses after it stay red although 80 wrong presses
    // were made in all.
    p.type({"", "", "", ""});
    p.press();
    for (int i = 1; i <= 50; ++i) {
        p.type({"5x", "", "", ""});
        p.press();
    }
    EXPECT_EQ(p.m.colour[X1], kRed);
    EXPECT_EQ(p.check.cx1, 0);
}

TEST(GridPress, AConstantFieldThatRefusesZeroNeverAcceptsTheGrid)
{
    GridConfig c = guideConfig();
    c.leftSide = QStringLiteral("2x^2 + x");
    c.pc = QStringLiteral("+1");
    c.qc = QStringLiteral("0");
    Pressing p(c);
    // normalise blanks a 0, so C2's correction of 0 ends as an empty pink field, and cx1 stays 0
    // after the 51st press.
    p.m.normalise = [](Field, const QString& t) { return t == QLatin1String("0") ? QString() : t; };
    for (int i = 1; i <= 51; ++i) {
        p.type({"2x", "x", "+1", ""});
        p.press();
    }
    EXPECT_EQ(p.m.colour[C2], kPink);
    EXPECT_EQ(p.m.text[C2], QString());
    EXPECT_EQ(p.check.cx1, 0);
}

TEST(GridPress, LessonSixthPressCorrectsAndTheNextRunsTheEntryHook)
{
    Pressing p(lessonConfig());
    // With threshold 5 the sixth press corrects: C2 becomes −5 and the middle is 3·x + x·(−5) =
    // −2x. The next press runs entry once, returns co to 0 and isn't counted, so counted stays 6.
    p.check.config.entry = [&p] { ++p.entered; };
    for (int i = 1; i <= 5; ++i) {
        p.type({"x", "x", "+3", "+3"});
        p.press();
        EXPECT_EQ(p.m.colour[C2], kRed);
    }
    p.type({"x", "x", "+3", "+3"});
    p.press();
    EXPECT_EQ(p.m.colour[C2], kPink);
    EXPECT_EQ(p.m.text[C2], QStringLiteral("-5"));
    EXPECT_EQ(p.check.cx1, 1);
    EXPECT_EQ(p.m.derived[Middle], QStringLiteral("-2x"));
    p.press();
    EXPECT_EQ(p.entered, 1);
    EXPECT_EQ(p.check.co, 0);
    EXPECT_EQ(p.counted, 6);
    EXPECT_FALSE(p.m.continueDefault);
}

TEST(GridPress, LessonRightGridShowsItsOwnMessage)
{
    Pressing p(lessonConfig());
    // The fields show 1x and 3 rewritten to x and +3, while check.values keeps x2 as typed. The
    // lesson's rightText replaces the guide's message.
    p.type({"x", "1x", "-5", "3"});
    p.press();
    EXPECT_EQ(p.m.feedback, QStringLiteral("Yes! All your answers are correct. Click Continue."));
    EXPECT_EQ(p.m.text[X2], QStringLiteral("x"));
    EXPECT_EQ(p.m.text[C2], QStringLiteral("+3"));
    EXPECT_EQ(p.check.values.x2, QStringLiteral("1x"));
}
