// Where Back and Next lead from each worked-example page, by the method code.
#include "examples/pagechain.h"
#include "tests/support/testservices.h"
#include <gtest/gtest.h>

using namespace examples;

TEST(PageChain, BackAndNextByPageAndMethod)
{
    struct Case { const char* page; int method; const char* back; const char* next; bool offersNext; };
    const Case cases[] = {
        {"HelpWindow1", 0, "Revision8", "HelpWindow2", true},
        {"HelpWindow1", 1, "Revision5", "HelpWindow2", true},
        {"HelpWindow1", 2, "Revision8", "HelpWindow2", true},
        {"HelpWindow2a", 0, "HelpWindow2", "helpWindow2b", true},
        {"helpWindow3", 1, "helpWindow2b", "HelpWindow4", true},
        {"HelpWindow8", 0, "HelpWindow7", "HelpWindow8a", true},
        {"HelpWindow8", 1, "HelpWindow7", "HelpWindow8a", false},
        {"HelpWindow8", 2, "HelpWindow7", "HelpWindow8a", true},
        {"HelpWindow9", 0, "HelpWindow8a", "HelpWindow10", true},
        {"HelpWindow9", 1, "HelpWindow8a", "HelpWindow10", true},
        {"HelpWindow9", 2, "Revision8", "HelpWindow10", true},
        {"HelpWindow11", 0, "HelpWindow10", "", false},
    };
    for (const Case& c : cases) {
        const QString page = QString::fromLatin1(c.page);
        SCOPED_TRACE(std::string(c.page) + " method " + std::to_string(c.method));
        EXPECT_EQ(backFrom(page, c.method), QString::fromLatin1(c.back));
        EXPECT_EQ(nextFrom(page), QString::fromLatin1(c.next));
        EXPECT_EQ(offersNext(page, c.method), c.offersNext);
    }
}

TEST(PageChain, OnlyTheFormulaPagesAreRenumbered)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HelpWindow1", ""}, {"HelpWindow8a", ""},
        {"HelpWindow9", "Example 1"}, {"HelpWindow10", "Example 2"}, {"HelpWindow11", "Example 3"},
    };
    for (const auto& [page, heading] : cases)
        EXPECT_EQ(formulaHeading(QString::fromLatin1(page)), QString::fromLatin1(heading)) << page;
}
