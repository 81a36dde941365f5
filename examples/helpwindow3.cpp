// Page 5: the difference of two squares, and taking square roots instead.
#include "examples/helpwindows.h"

// Returns the page's controls as a list built fresh on each call from the examples helpers. The
// list holds the three navigation buttons, then both worked examples, each control at the
// coordinates written in its entry.
std::vector<vx::ControlDef> helpWindow3::pageTable()
{
    using namespace examples;
    // Example 11 solves x^2 - 25 = 0 in two ways. The first is the difference of two squares with
    // a = x and b = 5, giving (x + 5)(x - 5) = 0 and so x = -5 or x = 5. The second adds 25 to
    // each side, giving x^2 = 25 and x = ±√25 = ±5. Example 11a starts from -x^2 + 25 = 0 and
    // changes every sign to reach the same equation and the same roots. The blue labels in square
    // brackets are the hints written beside each step.
    return {
        backButton(),
        closeButton(),
        nextButton(),
        firstHeading(23, 7, "Example 11", 79),
        label("StaticText40", 38, 51, 236, 75, {
            "          x   - 25 = 0",
            "          x   - 5   = 0",
            " (x + 5)(x - 5) = 0",
            "Either (x + 5) = 0 or (x - 5) = 0",
            "                   x = - 5    or   x = 5    (Answer)",
            "",
            "        ",
        }).multiline(),
        raised("StaticText4", 78, 61).inside(QStringLiteral("StaticText40")),
        raised("StaticText5", 102, 62).inside(QStringLiteral("StaticText40")),
        raised("StaticText3", 78, 49),
        label("StaticText21", 23, 29, 208, 15, {"Use formula: a   - b   = (a + b)(a - b)", "", "        "}).multiline().colour(kBlue),
        raised("StaticText22", 101, 27).colour(kBlue),
        raised("StaticText23", 126, 27).colour(kBlue),
        label("StaticText14", 23, 129, 175, 15, {"OR re-arrange.", "", "        "}).multiline().colour(kBlue),
        label("StaticText15", 17, 149, 187, 68, {
            "        x   - 25 = 0",
            "               x   = 25",
            "                 x = ±√25",
            "                    = ± 5     (Answer)",
            "",
            "        ",
        }).multiline(),
        raised("StaticText17", 73, 159).inside(QStringLiteral("StaticText15")),
        raised("StaticText16", 50, 147),
        rule("Separator2", 19, 231),
        label("StaticText50", 132, 173, 197, 15, {"[Take square root for both sides.]", "", "        "}).multiline().colour(kBlue),
        label("StaticText2", 41, 210, 192, 15, {"[Key in as x = 5 or - 5.]", "", "        "})
            .withFont(QStringLiteral("Arial"), 12).multiline().colour(kBlue),
        label("StaticText24", 132, 158, 252, 14, {"[Add 25 to each side of the equation.]"}).multiline().colour(kBlue),
        rootBar("Line1", 106, 171, 118, 171),
        heading("StaticText1", 23, 242, "Example 11a", 79),
        label("StaticText6", 38, 294, 236, 83, {
            "        -x   + 25 = 0",
            "          x   - 25 = 0",
            "          x   - 5   = 0",
            " (x + 5)(x - 5) = 0",
            "Either (x + 5) = 0 or (x - 5) = 0",
            "                   x = - 5    or   x = 5    (Answer)",
            "",
            "        ",
        }).multiline(),
        raised("StaticText8", 78, 304).inside(QStringLiteral("StaticText6")),
        raised("StaticText9", 102, 316).inside(QStringLiteral("StaticText6")),
        raised("StaticText13", 78, 316).inside(QStringLiteral("StaticText6")),
        raised("StaticText7", 75, 292),
        label("StaticText10", 23, 264, 208, 15, {"Use formula: a   - b   = (a + b)(a - b)", "", "        "}).multiline().colour(kBlue),
        raised("StaticText11", 101, 262).colour(kBlue),
        raised("StaticText12", 126, 262).colour(kBlue),
        label("StaticText18", 142, 306, 413, 23, {"[Divide each side of the equation by (-1) or just change the signs.]"})
            .multiline().colour(kBlue),
    };
}
