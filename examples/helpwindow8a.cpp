// Page 11: equations without an x term whose roots are not whole, by square roots.
#include "examples/helpwindows.h"

// Returns the page's controls, built fresh on each call. Examples 26 and 27 both solve an equation
// with no x term by isolating x^2, taking the square root of each side and rounding to two decimal
// places.
std::vector<vx::ControlDef> HelpWindow8a::pageTable()
{
    using namespace examples;
    // Worked numbers: x^2 - 13 = 0 gives x = ±√13 = ±3.6056, shown as ±3.61. For 7x^2 - 23 = 0,
    // x^2 = 23 ÷ 7 = 3.2857, whose root 1.8127 is shown as ±1.81. Both key-in hints give the
    // positive and the negative value.
    return {
        closeButton(),
        backButton(),
        nextButton(),
        label("StaticText42", 50, 44, 427, 61, {
            "x   - 13 = 0",
            "       x   = 13",
            "         x = ±√13",
            "         x = ±3.61   (Correct to 2 decimal places)   (Answer)",
            "",
            "        ",
        }).multiline(),
        raised("StaticText45", 80, 54).inside(QStringLiteral("StaticText42")),
        raised("StaticText43", 57, 42),
        label("StaticText52", 78, 98, 191, 20, {"[Key in as x = 3.61 or -3.61.]", "", "        "})
            .withFont(QStringLiteral("Arial"), 12).multiline().colour(kBlue),
        firstHeading(28, 10, "Example 26"),
        label("StaticText1", 50, 170, 427, 45, {
            "7x   - 23 = 0",
            "       7x   = 23",
            "         x   = 23 ÷ 7",
            "",
            "        ",
        }).multiline(),
        raised("StaticText3", 86, 180).inside(QStringLiteral("StaticText1")),
        raised("StaticText7", 86, 192).inside(QStringLiteral("StaticText1")),
        raised("StaticText2", 63, 168),
        label("StaticText4", 85, 238, 191, 20, {"[Key in as x = 1.81 or -1.81.]", "", "        "})
            .withFont(QStringLiteral("Arial"), 12).multiline().colour(kBlue),
        heading("StaticText5", 28, 137, "Example 27"),
        rule("Separator2", 14, 129),
        label("StaticText6", 87, 196, 352, 40, {
            "",
            "x = ±√(23 ÷ 7)",
            "x = ±1.81    (Correct to 2 decimal places)    (Answer)",
        }).multiline(),
        rootBar("Line2", 120, 205, 160, 205),
        rootBar("Line3", 113, 65, 126, 65),
    };
}
