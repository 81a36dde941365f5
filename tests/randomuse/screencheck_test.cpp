/*
 * Tests two screen-checking helpers. badNumber must return the part of a text that shows a number
 * printed wrongly (a NaN or infinity, an exponent, a negative zero or a rounding tail) and an
 * empty string for clean text. firstBadText must pass over numbers that also appear in what the
 * pupil typed, as typedTexts() reads it from the window.
 */
#include "tests/support/screencheck.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "tests/support/testservices.h"
#include <gtest/gtest.h>

namespace {

TEST(ScreenCheck, FindsNumbersGoneWrongAndNothingElse)
{
    struct Row { const char* text; const char* bad; };
    const Row rows[] = {
        {"x = nan", "nan"}, {"Answer: x = INF or 2", "INF"}, {"-inf", "inf"}, {"Infinity", "Infinity"},
        {"x = 1e+20", "1e+2"}, {"2.5E-7", "5E-7"}, {"x = -0", "-0"}, {"Score: -0.00", "-0.00"}, {"-0,0 or 3", "-0,0"},
        {"0.30000000000000004", "0.30000000000000004"}, {"x = 2.9999999", "2.9999999"}, {"0.1000000002", "0.1000000002"},
        // Clean texts: words with the letters in them, dates, signed numbers, equations.
        {"Information", ""}, {"Infinite patience", ""}, {"Finance", ""}, {"x = -0.5 or 0", ""}, {"-0.05", ""},
        {"13-01-2026", ""}, {"x² - 10x + 25 = 0", ""}, {"85.7%", ""}, {"0:00", ""}, {"2.50", ""}, {"1 000 000", ""},
        {"ex 2", ""}, {"3e", ""}, {"-05", ""}, {"0.000000001", ""}, {"1.0000001", ""},
    };
    // Each row's text is passed along as the failure message, so a failing row names itself.
    for (const Row& r : rows)
        EXPECT_EQ(vx::test::badNumber(QString::fromUtf8(r.text)), QString::fromUtf8(r.bad)) << r.text;
}

TEST(ScreenCheck, ThePupilsOwnTypingShownBackIsNotTheProgramsFault)
{
    const QStringList shown = {"Name: 2e5", "Answer: x = 3e5"};
    // Before the name field holds 2e5, the first shown text is reported, with the quoted number
    // first.
    EXPECT_EQ(vx::test::firstBadText(shown, vx::test::typedTexts()), "\"2e5\" in Name: 2e5");
    Module1.reset();
    Window1* w = Window1::instance();
    w->NameField->setText(QStringLiteral("Ann 2e5"));
    // Once the name field holds the same number, it counts as typed and the search moves on to the
    // second text.
    EXPECT_EQ(vx::test::firstBadText(shown, vx::test::typedTexts()), "\"3e5\" in Answer: x = 3e5");
    // Typed fields are the pupil's; the rest of the window is the program's.
    for (const QString& t : vx::test::shownTexts(w)) EXPECT_FALSE(t.contains(QLatin1String("2e5"))) << t.toStdString();
}

} // namespace
