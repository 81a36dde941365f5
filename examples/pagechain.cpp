/*
 * Navigates the worked-example pages. A fixed list of page class names is searched for a page's
 * position, which picks the window Back or Next opens, whether Next is offered and the formula
 * examples' headings. Method codes 1 and 2 change the answers only at the ends of the walk.
 */
#include "examples/pagechain.h"

namespace examples {
namespace {
constexpr int kByFactorsOnly = 1;
constexpr int kByFormulaOnly = 2;
}

const QStringList& chainOrder()
{
    static const QStringList pages = {
        QStringLiteral("HelpWindow1"), QStringLiteral("HelpWindow2"), QStringLiteral("HelpWindow2a"),
        QStringLiteral("helpWindow2b"), QStringLiteral("helpWindow3"), QStringLiteral("HelpWindow4"),
        QStringLiteral("HelpWindow5"), QStringLiteral("HelpWindow6"), QStringLiteral("HelpWindow7"),
        QStringLiteral("HelpWindow8"), QStringLiteral("HelpWindow8a"), QStringLiteral("HelpWindow9"),
        QStringLiteral("HelpWindow10"), QStringLiteral("HelpWindow11"),
    };
    return pages;
}

QString backFrom(const QString& page, int method)
{
    const int i = chainOrder().indexOf(page);
    // The first page leads back to Revision5 only under code 1; codes 0, 2 and any other go to
    // Revision8.
    if (i == 0) return method == kByFactorsOnly ? QStringLiteral("Revision5") : QStringLiteral("Revision8");
    if (page == QLatin1String("HelpWindow9") && method == kByFormulaOnly) return QStringLiteral("Revision8");
    // A name not in the list (indexOf gives -1) gets an empty result.
    return i > 0 ? chainOrder().at(i - 1) : QString();
}

QString nextFrom(const QString& page)
{
    const int i = chainOrder().indexOf(page);
    return i >= 0 && i + 1 < chainOrder().size() ? chainOrder().at(i + 1) : QString();
}

bool offersNext(const QString& page, int method)
{
    if (page == QLatin1String("HelpWindow8") && method == kByFactorsOnly) return false;
    return !nextFrom(page).isEmpty();
}

QString formulaHeading(const QString& page)
{
    // Offset from HelpWindow9: HelpWindow9, 10 and 11 give Example 1, 2 and 3. Earlier pages and
    // unknown names give a negative offset and an empty heading.
    const int i = chainOrder().indexOf(page) - chainOrder().indexOf(QStringLiteral("HelpWindow9"));
    return i >= 0 ? QStringLiteral("Example %1").arg(i + 1) : QString();
}

} // namespace examples
